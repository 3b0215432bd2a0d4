/*
 * Edits the items of the album editor's track tree in a modal dialog whose work is done by a
 * TTrackSession: Start creates the session on the album editor's track model and mode and loads
 * its first item. LoadControls fills the five pages from the item's TTrackValues and keeps a copy
 * in FLoaded. Done, Next and Previous commit ReadValues against that copy, refresh the album
 * editor's tree, and Next and Previous then step and reload. The frame's own OK and Cancel
 * handlers are unhooked, and done runs its cleanup only once: the album editor's lookup lists are
 * refilled, renames are reported and settings are saved. Lyrics and audio files are stored by
 * names relative to their folders.
 */
#include "editors/fTrack.h"

#include "Shared/cPrefs.h"
#include "editors/fAlbum.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

using namespace MusicField;
using namespace TrackEditing;

namespace {

// RestoreSettings and SaveSettings keep the file dialogs' last folders and the audio filter index
// under this section.
const QString SettingsSection = QStringLiteral("fmTrack");
// Translated in the TfmTrack context, so these strings are looked up with the class's other texts;
// the Create and Browse dialogs both use this filter.
QString LyricsFilter()
{
    return QCoreApplication::translate("TfmTrack", "Text Files (*.txt);;All Files (*)");
}

// FAudioFilterIndex counts from 0 into this list and is stored, so reordering the entries changes
// which filter a stored index selects.
QString AudioFilter()
{
    return QCoreApplication::translate("TfmTrack", "MP3 Files (*.mp3);;Real Audio Files (*.ra *.rmx);;"
                                                   "Liquid Audio Files (*.lqt);;a2b Music Files (*.mes);;"
                                                   "Wave Files (*.wav);;All Files (*)");
}

// The label's text is the stored value itself, since ReadValues reads the file name back from it.
// The ignored horizontal size policy keeps a long path from widening the dialog.
QLabel* NewPanel(const QString& name)
{
    auto* panel = new QLabel;
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return panel;
}

// With autoDefault off, Enter is not taken by whichever button has focus and stays with btNext,
// the one default button.
QPushButton* NewButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfmTrack::TfmTrack(TfmAlbum* owner) : TfmDataItemBase(owner), FOwner(owner)
{
    setObjectName(QStringLiteral("fmTrack"));
    // Room for every tab caption of the page control.
    resize(640, 400);

    BuildMainPage();
    BuildRecordingPage();
    BuildPersonalPage();
    BuildLyricsPage();
    BuildAudioPage();

    // The right-hand panel: Next (the default button, so Enter means Next),
    // Previous, Done, Cancel and, lower down, Clear Disc IDs.
    btNext = NewButton(QStringLiteral("btNext"), tr("&Next"));
    btPrevious = NewButton(QStringLiteral("btPrevious"), tr("&Previous"));
    btClearIDs = NewButton(QStringLiteral("btClearIDs"), tr("Clear Disc IDs"));
    btOk->setText(tr("&Done"));
    btOk->setDefault(false);
    btOk->setAutoDefault(false);
    btCancel->setAutoDefault(false);
    btNext->setDefault(true);
    // Clear Disc IDs gets 8 pixels of extra room; for example, with hints of 100 for it and 80 for
    // Done, widest is 108. The panel never gets narrower than it already is.
    int widest = btClearIDs->sizeHint().width() + 8;
    for (const QPushButton* b : {btNext, btPrevious, btOk, btCancel})
        widest = std::max(widest, b->sizeHint().width());
    pnButtons->setFixedWidth(std::max(pnButtons->width(), widest));
    // Next and Previous go above the frame's buttons and Clear Disc IDs goes at the end; if the
    // layout is not a QVBoxLayout, the three buttons are not placed.
    if (auto* buttons = qobject_cast<QVBoxLayout*>(pnButtons->layout())) {
        buttons->insertWidget(0, btNext);
        buttons->insertWidget(1, btPrevious);
        buttons->addWidget(btClearIDs);
    }
    // The frame's OK and Cancel work on one item: these work on the session.
    btOk->disconnect(this);
    // disconnect(this) drops every connection from the button to this dialog, so a click runs only
    // the session handler below and not the frame's handler as well.
    btCancel->disconnect(this);
    connect(btOk, &QPushButton::clicked, this, &TfmTrack::btDoneClick);
    connect(btCancel, &QPushButton::clicked, this, &TfmTrack::btCancelClick);
    connect(btNext, &QPushButton::clicked, this, &TfmTrack::btNextClick);
    connect(btPrevious, &QPushButton::clicked, this, &TfmTrack::btPreviousClick);
    connect(btClearIDs, &QPushButton::clicked, this, &TfmTrack::btClearIDsClick);

    // The disc identifiers below the pages.
    auto* status = new QStatusBar;
    status->setObjectName(QStringLiteral("sbDiscIds"));
    status->setSizeGripEnabled(false);
    // Each pane gets stretch 1, so the three identifiers share the bar's width equally; pane
    // points at the member, which is assigned through it.
    for (auto [pane, name] : {std::pair{&pnMsId, QStringLiteral("pnMsId")},
                              std::pair{&pnCddbId, QStringLiteral("pnCddbId")},
                              std::pair{&pnCddbRevision, QStringLiteral("pnCddbRevision")}}) {
        *pane = new QLabel;
        (*pane)->setObjectName(name);
        status->addWidget(*pane, 1);
    }
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    // replaceWidget hands back the layout item that held PageControl, and that item is deleted
    // here. PageControl then goes into the column with stretch 1, so the status bar stays below
    // the pages at its own height.
    delete layout()->replaceWidget(PageControl, column);
    columnLayout->addWidget(PageControl, 1);
    columnLayout->addWidget(status);
}

TfmTrack::~TfmTrack() = default;

// Shows nothing and returns false unless owner is the album editor or Start fails.
// SetItem(nullptr, mode) stores the mode first, because Start reads Mode() to create the session.
bool TfmTrack::Execute(QWidget* owner, TDataItem*, int mode)
{
    auto* album = qobject_cast<TfmAlbum*>(owner);
    if (!album)
        return false;
    TfmTrack dialog(album);
    dialog.SetItem(nullptr, mode);
    if (!dialog.Start())
        return false;
    return dialog.exec() == QDialog::Accepted;
}

// Fails when the album editor has no track model or album, or when the session cannot start on the
// tree's selected item.
bool TfmTrack::Start()
{
    if (!FOwner->TrackModel() || !FOwner->Album())
        return false;
    FSession = std::make_unique<TTrackSession>(*FOwner->TrackModel(), Mode());
    // Names typed in the album editor but not yet committed are offered here.
    FOwner->AddTypedLookups();
    if (!FSession->Start(FOwner->SelectedTrackItem()))
        return false;
    SyncItem();
    return true;
}

// Reads the backup's rename flag before SetItem takes the session's current item, so
// FLookupRenamed records a rename seen on any item visited.
void TfmTrack::SyncItem()
{
    if (Backup().LookupRenamed())
        FLookupRenamed = true;
    SetItem(FSession->Item(), Mode());
}

// Null when there is no owner or the owner has no album.
TRootItem* TfmTrack::Root() const
{
    TAlbum* album = FOwner ? FOwner->Album() : nullptr;
    return album ? album->GetRoot() : nullptr;
}

// ---------------------------------------------------------------- building the pages

void TfmTrack::BuildMainPage()
{
    tsMain = NewPage(QStringLiteral("tsMain"), tr("Main"));
    QGridLayout* grid = NewGrid(tsMain);
    int row = 0;
    edTitle = AddEdit(grid, row++, QStringLiteral("edTitle"), Title);
    edTitleSort = AddEdit(grid, row++, QStringLiteral("edTitleSort"), TitleSort);
    edTitleThe = AddEdit(grid, row++, QStringLiteral("edTitleThe"), TitleThe);
    cbYear = AddLookup(grid, row++, QStringLiteral("cbYear"), QString(), Year);
    cbArtist = AddLookup(grid, row++, QStringLiteral("cbArtist"), QStringLiteral("btArtist"), Artist);

    // "mm:ss"; three digits of minutes hold lengths of 100 minutes and more.
    edLength = NewEdit(QStringLiteral("edLength"));
    // Accepts optional spaces, up to three digits of minutes, then an optional colon with up to
    // two digits; "105:07" and "3" pass, "1234" does not, and empty is allowed so the length can
    // be cleared.
    edLength->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*\\d{0,3}\\s*(:\\s*\\d{0,2}\\s*)?")), edLength));
    // Sized for "0000:000" plus 12 pixels, a little wider than the longest text the validator
    // accepts.
    edLength->setFixedWidth(edLength->fontMetrics().horizontalAdvance(QStringLiteral("0000:000")) + 12);
    grid->addWidget(FieldLabel(QStringLiteral("laLength"), Length, edLength), row, 0);
    grid->addWidget(edLength, row++, 1, Qt::AlignLeft);
    connect(edLength, &QLineEdit::editingFinished, this, &TfmTrack::edLengthExit);

    cbSongwriter = AddLookup(grid, row++, QStringLiteral("cbSongwriter"), QStringLiteral("btSongWriter"), Songwriter);
    cbConductor = AddLookup(grid, row++, QStringLiteral("cbConductor"), QStringLiteral("btConductor"), Conductor);
    cbOrchestra = AddLookup(grid, row++, QStringLiteral("cbOrchestra"), QStringLiteral("btOrchestra"), Orchestra);
    grid->setRowStretch(row, 1);
    // The window title follows the title as it is typed.
    connect(edTitle, &QLineEdit::textChanged, this, &TfmTrack::UpdateCaption);
}

void TfmTrack::BuildRecordingPage()
{
    tsRecording = NewPage(QStringLiteral("tsRecording"), tr("Recording"));
    QGridLayout* grid = NewGrid(tsRecording);
    int row = 0;
    cbStudio = AddLookup(grid, row++, QStringLiteral("cbStudio"), QStringLiteral("btStudio"), Studio);
    cbProducer = AddLookup(grid, row++, QStringLiteral("cbProducer"), QStringLiteral("btProducer"), Producer);
    cbEngineer = AddLookup(grid, row++, QStringLiteral("cbEngineer"), QStringLiteral("btEngineer"), Engineer);
    edBPM = new QSpinBox;
    edBPM->setObjectName(QStringLiteral("edBPM"));
    edBPM->setRange(0, 1000);
    grid->addWidget(FieldLabel(QStringLiteral("laBPM"), BPM, edBPM), row, 0);
    grid->addWidget(edBPM, row++, 1, Qt::AlignLeft);
    ckLive = NewFieldCheck(QStringLiteral("ckLive"), Live);
    // The third state stands for Live value 2; WriteValues and ReadValues map 0 to unchecked and 1
    // to checked.
    ckLive->setTristate(true);
    grid->addWidget(ckLive, row++, 1, 1, 2);
    grid->setRowStretch(row, 1);
}

void TfmTrack::BuildPersonalPage()
{
    TabSheet1 = NewPage(QStringLiteral("TabSheet1"), tr("Personal / User Defined"));
    QGridLayout* grid = NewGrid(TabSheet1);
    int row = 0;
    cbGenre = AddLookup(grid, row++, QStringLiteral("cbGenre"), QStringLiteral("btGenre"), Genre);
    // The secondary genre uses the Genre field too, so its label repeats Genre's; the accessible
    // name tells the two apart.
    cbSecondaryGenre =
        AddLookup(grid, row++, QStringLiteral("cbSecondaryGenre"), QStringLiteral("btSecondaryGenre"), Genre);
    cbSecondaryGenre->setAccessibleName(tr("Secondary Genre"));
    edNotes = AddEdit(grid, row++, QStringLiteral("edNotes"), Notes);
    // row - 1 is the Notes row, because AddEdit's row++ has already moved on.
    if (auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row - 1, 0)->widget()))
        label->setText(tr("&Comments"));
    edTrackText1 = AddEdit(grid, row++, QStringLiteral("edTrackText1"), TrackText1);
    cbTrackLookup1 =
        AddLookup(grid, row++, QStringLiteral("cbTrackLookup1"), QStringLiteral("btTrackLookup1"), TrackLookup1);
    // NewRating creates both the slider and the label that shows its percentage.
    NewRating(tbRating, pnRating);
    grid->addWidget(FieldLabel(QStringLiteral("laRating"), Rating, tbRating), row, 0);
    grid->addWidget(tbRating, row, 1);
    grid->addWidget(pnRating, row++, 2);
    grid->setRowStretch(row, 1);
}

void TfmTrack::BuildLyricsPage()
{
    tsLyrics = NewPage(QStringLiteral("tsLyrics"), tr("Lyrics"));
    auto* layout = new QVBoxLayout(tsLyrics);
    pnLyricsFile = NewPanel(QStringLiteral("pnLyricsFile"));
    pnLyricsFile->setAccessibleName(tr("Lyrics File"));
    layout->addWidget(pnLyricsFile);
    btCreateLyricsFile = NewButton(QStringLiteral("btCreateLyricsFile"), tr("Create"));
    btBrowseLyricsFile = NewButton(QStringLiteral("btBrowseLyricsFile"), tr("Browse..."));
    btEditLyricsFile = NewButton(QStringLiteral("btEditLyricsFile"), tr("Edit"));
    btRefreshLyrics = NewButton(QStringLiteral("btRefreshLyrics"), tr("Refresh"));
    btClearLyricsFile = NewButton(QStringLiteral("btClearLyricsFile"), tr("Clear"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btCreateLyricsFile, btBrowseLyricsFile, btEditLyricsFile, btRefreshLyrics,
                           btClearLyricsFile})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    mmLyrics = new QPlainTextEdit;
    mmLyrics->setObjectName(QStringLiteral("mmLyrics"));
    mmLyrics->setAccessibleName(tr("Lyrics"));
    // The memo is a read-only preview of the file, painted in button colours so that it does not
    // look editable; the Edit button opens the file itself.
    mmLyrics->setReadOnly(true);
    mmLyrics->setBackgroundRole(QPalette::Button);
    QPalette palette = mmLyrics->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    mmLyrics->setPalette(palette);
    layout->addWidget(mmLyrics, 1);

    connect(btCreateLyricsFile, &QPushButton::clicked, this, &TfmTrack::btCreateLyricsFileClick);
    connect(btBrowseLyricsFile, &QPushButton::clicked, this, &TfmTrack::btBrowseLyricsFileClick);
    connect(btEditLyricsFile, &QPushButton::clicked, this, &TfmTrack::btEditLyricsFileClick);
    connect(btRefreshLyrics, &QPushButton::clicked, this, &TfmTrack::RefreshLyrics);
    connect(btClearLyricsFile, &QPushButton::clicked, this, &TfmTrack::btClearLyricsFileClick);
}

void TfmTrack::BuildAudioPage()
{
    tsAudioFile = NewPage(QStringLiteral("tsAudioFile"), tr("Audio File"));
    auto* layout = new QVBoxLayout(tsAudioFile);
    pnAudioFile = NewPanel(QStringLiteral("pnAudioFile"));
    pnAudioFile->setAccessibleName(tr("Audio File"));
    layout->addWidget(pnAudioFile);
    btBrowseAudioFile = NewButton(QStringLiteral("btBrowseAudioFile"), tr("Browse..."));
    btPlayAudioFile = NewButton(QStringLiteral("btPlayAudioFile"), tr("Play"));
    btClearAudioFile = NewButton(QStringLiteral("btClearAudioFile"), tr("Clear"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btBrowseAudioFile, btPlayAudioFile, btClearAudioFile})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The final stretch keeps the file name and the buttons at the top of the page.
    layout->addStretch();

    connect(btBrowseAudioFile, &QPushButton::clicked, this, &TfmTrack::btBrowseAudioFileClick);
    connect(btPlayAudioFile, &QPushButton::clicked, this, &TfmTrack::btPlayAudioFileClick);
    connect(btClearAudioFile, &QPushButton::clicked, this, &TfmTrack::btClearAudioFileClick);
}

// ---------------------------------------------------------------- hooks

void TfmTrack::RestoreSettings()
{
    // The defaults are LyricsFolder() and AudioFolder(); stored values override them, and a
    // negative stored filter index becomes 0.
    TfmDataItemBase::RestoreSettings();
    // The dialogs start in the folders of lyrics and audio files: files
    // chosen there are stored by relative names.
    FLyricsFolder = LyricsFolder();
    FAudioFolder = AudioFolder();
    FAudioFilterIndex = 0;
    if (TAlmanacPrefs* prefs = AlmanacPrefs()) {
        const TSettingsStore& store = prefs->Store();
        FLyricsFolder = store.ReadString(SettingsSection, QStringLiteral("LyricsOpenInitialFolder"), FLyricsFolder);
        FAudioFolder = store.ReadString(SettingsSection, QStringLiteral("AudioFileOpenInitialFolder"), FAudioFolder);
        FAudioFilterIndex =
            std::max(0, store.ReadInteger(SettingsSection, QStringLiteral("AudioFileOpenFilterIndex"), 0));
    }
}

// Called from done, whose FClosing guard lets it run only once per dialog.
void TfmTrack::SaveSettings()
{
    TfmDataItemBase::SaveSettings();
    if (TAlmanacPrefs* prefs = AlmanacPrefs()) {
        TSettingsStore& store = prefs->Store();
        store.WriteString(SettingsSection, QStringLiteral("LyricsOpenInitialFolder"), FLyricsFolder);
        store.WriteString(SettingsSection, QStringLiteral("AudioFileOpenInitialFolder"), FAudioFolder);
        store.WriteInteger(SettingsSection, QStringLiteral("AudioFileOpenFilterIndex"), FAudioFilterIndex);
    }
}

// The lyrics tab takes the LyricsFile field's name; it keeps "Lyrics" when no such field is found.
void TfmTrack::SetFieldCaptions()
{
    TfmDataItemBase::SetFieldCaptions();
    if (const TDataField* lyrics = FieldOf(LyricsFile))
        SetPageCaption(tsLyrics, lyrics->GetName());
}

// An item that is not a TCustomTrack is ignored and the controls keep what they showed. FLoaded is
// taken last, after every control is filled, so that Commit and WouldChange compare against
// exactly what the user was shown.
void TfmTrack::LoadControls(TDataItem* item)
{
    auto* track = dynamic_cast<TCustomTrack*>(item);
    if (!track)
        return;
    const TTrackValues values = LoadTrackValues(*track);
    WriteValues(values);
    FDiscIds = values.DiscIds;
    // A disc's or header's length is the total of its tracks: shown, never stored.
    const bool ownLength = HasOwnLength(track);
    edLength->setReadOnly(!ownLength);
    QPalette palette;
    if (!ownLength) {
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    }
    // A default QPalette restores the normal colours when the item has its own length; otherwise
    // the box takes the read-only button colours.
    edLength->setPalette(palette);
    // Clear Disc IDs is usable only for items that carry disc identifiers of their own.
    btClearIDs->setEnabled(FDiscIds.has_value());
    ShowDiscIds();
    RefreshLyrics();
    // What the controls show now is "unchanged".
    FLoaded = ReadValues();
    UpdateButtons();
    UpdateCaption();
}

bool TfmTrack::StoreControls(TDataItem*)
{
    // The session stores (Done, Next, Previous); the frame's handlers are not used.
    return true;
}

// Uses the title as typed rather than as stored, so the caption changes while editing.
void TfmTrack::UpdateCaption()
{
    setWindowTitle(Caption(Mode(), FSession ? FSession->Item() : nullptr, edTitle->text()));
}

// Each time the dialog is shown, it opens on Main with the title selected for typing over.
void TfmTrack::showEvent(QShowEvent* event)
{
    TfmDataItemBase::showEvent(event);
    PageControl->setCurrentWidget(tsMain);
    edTitle->setFocus();
    edTitle->selectAll();
}

// A plain Escape goes through btCancelClick, so the cancel confirmation applies; with modifiers,
// the key is left to the base class.
void TfmTrack::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btCancelClick();
        return;
    }
    TfmDataItemBase::keyPressEvent(event);
}

// FClosing makes the cleanup run once even if done is called again; the base done always runs.
void TfmTrack::done(int result)
{
    if (!FClosing) {
        FClosing = true;
        // The album editor offers what was typed here; an entry renamed
        // through "..." changes the album under edit.
        FOwner->FillLookupLists();
        if (FLookupRenamed || Backup().LookupRenamed())
            FOwner->NoteLookupRenamed();
        SaveSettings();
    }
    TfmDataItemBase::done(result);
}

// ---------------------------------------------------------------- values

void TfmTrack::WriteValues(const TTrackValues& v)
{
    edTitle->setText(v.Title);
    edTitleSort->setText(v.TitleSort);
    edTitleThe->setText(v.TitleThe);
    SelectLookupItem(cbYear, v.Year.Entry);
    SelectLookupItem(cbArtist, v.Artist.Entry);
    edLength->setText(v.LengthText);
    SelectLookupItem(cbSongwriter, v.Songwriter.Entry);
    SelectLookupItem(cbConductor, v.Conductor.Entry);
    SelectLookupItem(cbOrchestra, v.Orchestra.Entry);
    SelectLookupItem(cbStudio, v.Studio.Entry);
    SelectLookupItem(cbProducer, v.Producer.Entry);
    SelectLookupItem(cbEngineer, v.Engineer.Entry);
    edBPM->setValue(v.BPM);
    // ckLive's third state covers every Live value other than 0 and 1.
    ckLive->setCheckState(v.Live == 0 ? Qt::Unchecked : v.Live == 1 ? Qt::Checked : Qt::PartiallyChecked);
    SelectLookupItem(cbGenre, v.Genre.Entry);
    SelectLookupItem(cbSecondaryGenre, v.Genre2.Entry);
    edNotes->setText(v.Notes);
    edTrackText1->setText(v.TrackText1);
    SelectLookupItem(cbTrackLookup1, v.TrackLookup1.Entry);
    tbRating->setValue(v.Rating);
    // Shows the value the slider actually took, which may differ from v.Rating if that lies
    // outside the slider's range.
    pnRating->setText(QStringLiteral("%1 %").arg(tbRating->value()));
    pnLyricsFile->setText(v.LyricsFile);
    pnAudioFile->setText(v.AudioFile);
}

// DiscIds comes from FDiscIds rather than from a control, so Clear Disc IDs counts as a change
// when the values are compared.
TTrackValues TfmTrack::ReadValues() const
{
    TTrackValues v;
    v.Title = edTitle->text();
    v.TitleSort = edTitleSort->text();
    v.TitleThe = edTitleThe->text();
    v.Year = LookupChoice(cbYear);
    v.Artist = LookupChoice(cbArtist);
    v.LengthText = edLength->text();
    v.Songwriter = LookupChoice(cbSongwriter);
    v.Conductor = LookupChoice(cbConductor);
    v.Orchestra = LookupChoice(cbOrchestra);
    v.Studio = LookupChoice(cbStudio);
    v.Producer = LookupChoice(cbProducer);
    v.Engineer = LookupChoice(cbEngineer);
    v.BPM = edBPM->value();
    v.Live = ckLive->checkState() == Qt::Unchecked ? 0 : ckLive->checkState() == Qt::Checked ? 1 : 2;
    v.Genre = LookupChoice(cbGenre);
    v.Genre2 = LookupChoice(cbSecondaryGenre);
    v.Notes = edNotes->text();
    v.TrackText1 = edTrackText1->text();
    v.TrackLookup1 = LookupChoice(cbTrackLookup1);
    v.Rating = tbRating->value();
    v.LyricsFile = pnLyricsFile->text();
    v.AudioFile = pnAudioFile->text();
    v.DiscIds = FDiscIds;
    return v;
}

void TfmTrack::ShowDiscIds()
{
    // Without identifiers of its own, the panes show those that DiscIdsOf derives for the
    // session's current item.
    const TDiscIds ids = FDiscIds ? *FDiscIds : DiscIdsOf(FSession ? FSession->Item() : nullptr);
    const auto show = [](QLabel* pane, int fieldID, const QString& value) {
        const TDataField* field = FieldOf(fieldID);
        // Each pane reads "Name: value"; when the field is not found, the name part is empty and
        // the pane reads ": value".
        pane->setText(QStringLiteral("%1: %2").arg(field ? field->GetDisplayName() : QString(), value));
    };
    show(pnMsId, MsId, MsIdText(ids.MsId));
    show(pnCddbId, CddbId, CddbIdText(ids.CddbId));
    show(pnCddbRevision, CddbRevision, CddbRevisionText(ids.CddbRevision));
}

void TfmTrack::UpdateButtons()
{
    // Both buttons stay disabled until a session exists.
    btNext->setEnabled(FSession && FSession->CanNext());
    btPrevious->setEnabled(FSession && FSession->CanPrevious());
}

// ---------------------------------------------------------------- Done, Next, Previous, Cancel

void TfmTrack::UpdateTreeAfterStore(TCustomTrack* committed)
{
    FOwner->UpdateTrackTree();
    // Only in add mode and after a non-null commit is the parent expanded and the new node
    // selected; the tree is refreshed in every case.
    if (FSession->AddMode() && committed) {
        // The new node shows under its parent, selected.
        if (const QModelIndex parent = FOwner->TrackModel()->IndexOf(FSession->Parent()); parent.isValid())
            FOwner->TrackTree()->expand(parent);
        FOwner->SelectTrackItem(committed);
    }
}

void TfmTrack::btDoneClick()
{
    const TTrackValues values = ReadValues();
    // Worked out from the values before Commit runs and compared with FLoaded. Execute returns the
    // Accepted/Rejected result, so true means something changed or the session added an item.
    const bool changed = Backup().LookupRenamed() || FSession->WouldChange(values, FLoaded);
    UpdateTreeAfterStore(FSession->Commit(values, FLoaded));
    done(changed || FSession->Added() ? QDialog::Accepted : QDialog::Rejected);
}

void TfmTrack::btNextClick()
{
    // With no next item, nothing is committed.
    if (!btNext->isEnabled())
        return;
    UpdateTreeAfterStore(FSession->Commit(ReadValues(), FLoaded));
    FSession->StepNext();
    // In add mode the next item is a new one that has no node yet, so nothing is selected in the
    // tree.
    if (!FSession->AddMode())
        FOwner->SelectTrackItem(FSession->Item());
    SyncItem();
    // Refilled after the commit so that names just stored are offered; LoadControls then takes a
    // new FLoaded for the next item.
    FillLookupLists();
    LoadControls(FSession->Item());
    if (FSession->AddMode()) {
        PageControl->setCurrentWidget(tsMain);
        edTitle->setFocus();
        edTitle->selectAll();
    }
}

void TfmTrack::btPreviousClick()
{
    if (!btPrevious->isEnabled())
        return;
    // Same order as Next, but the step always lands on an existing item, so it is always selected
    // in the tree.
    UpdateTreeAfterStore(FSession->Commit(ReadValues(), FLoaded));
    FSession->StepPrevious();
    FOwner->SelectTrackItem(FSession->Item());
    SyncItem();
    FillLookupLists();
    LoadControls(FSession->Item());
}

void TfmTrack::btCancelClick()
{
    // The item stays as it is: the values are tried on a copy of the backup.
    const TAlmanacPrefs* prefs = AlmanacPrefs();
    // Without preferences, the question is asked. It is asked only when something would change,
    // and answering No keeps the dialog open.
    const bool confirm = prefs ? prefs->ConfirmItemCancel : true;
    if (confirm && (Backup().LookupRenamed() || FSession->WouldChange(ReadValues(), FLoaded)) &&
        !UserInterface().AskYesNo(tr("Are you sure you want to cancel changes made to this item?")))
        return;
    done(QDialog::Rejected);
}

void TfmTrack::btClearIDsClick()
{
    if (!FDiscIds)
        return;
    // An empty TDiscIds rather than nullopt, so ReadValues carries identifiers that were
    // explicitly cleared and the comparison sees a change.
    FDiscIds = TDiscIds{};
    ShowDiscIds();
}

void TfmTrack::edLengthExit()
{
    // A round trip through parse and format puts the text into the standard form, only while the
    // box is editable.
    if (FSession && HasOwnLength(FSession->Item()))
        edLength->setText(FormatLengthBox(ParseLengthBox(edLength->text())));
}

// ---------------------------------------------------------------- lyrics

void TfmTrack::RefreshLyrics()
{
    const QString name = pnLyricsFile->text();
    // A relative name is resolved against LyricsFolder(), the same folder that Create and Browse
    // make names relative to.
    const QString path = ResolveFile(name, LyricsFolder()).FullPath;
    if (IsLyricsFile(path))
        mmLyrics->setPlainText(ReadLyrics(path));
    else if (name.isEmpty())
        mmLyrics->clear();
    else if (QFileInfo(path).isFile())
        mmLyrics->setPlainText(tr("[Not a text file]"));
    else
        mmLyrics->setPlainText(tr("[File not found]"));
    // Create is offered only while no file is named; Edit and Clear only when one is.
    btCreateLyricsFile->setEnabled(name.isEmpty());
    btEditLyricsFile->setEnabled(!name.isEmpty());
    btClearLyricsFile->setEnabled(!name.isEmpty());
}

void TfmTrack::btCreateLyricsFileClick()
{
    const TDataField* artistField = FieldOf(Artist);
    const TCustomTrack* item = FSession->Item();
    // The artist comes from the stored item, not from cbArtist, so an artist picked but not yet
    // committed does not go into the proposed name; the title does come from the edit box.
    const QString artist = artistField && item ? item->GetValueAsString(*artistField) : QString();
    const QString proposed = LyricsFileName(artist, edTitle->text());
    // The trailing slash makes sure the proposed name joins onto the folder instead of onto its
    // last part.
    const QString folder = FLyricsFolder.endsWith(u'/') ? FLyricsFolder : FLyricsFolder + u'/';
    const QString path = UserInterface().PickSaveFile(tr("Create Lyrics File"), folder + proposed,
                                                      LyricsFilter());
    if (path.isEmpty())
        return;
    // An existing file is taken as it is: never emptied, never removed.
    if (CreateEmptyFile(path) == TCreateResult::Failed) {
        UserInterface().ShowInfo(tr("Error creating file \"%1\"").arg(path));
        return;
    }
    if (IsLyricsFile(path))
        OpenDocument(path);
    // The name is stored relative to LyricsFolder(), not to FLyricsFolder, which is only where the
    // dialog starts.
    pnLyricsFile->setText(MakeRelative(path, LyricsFolder()));
    RefreshLyrics();
}

void TfmTrack::btBrowseLyricsFileClick()
{
    const QString path = UserInterface().PickOpenFile(tr("Open Lyrics File"), FLyricsFolder, LyricsFilter());
    if (path.isEmpty())
        return;
    TBusyCursor busy;
    // The busy cursor covers RefreshLyrics reading the file.
    pnLyricsFile->setText(MakeRelative(path, LyricsFolder()));
    RefreshLyrics();
    // The next dialog opens in the chosen file's folder, which SaveSettings stores.
    FLyricsFolder = QFileInfo(path).absolutePath();
}

void TfmTrack::btEditLyricsFileClick()
{
    const QString path = ResolveFile(pnLyricsFile->text(), LyricsFolder()).FullPath;
    // A missing file is ignored without a message.
    if (!QFileInfo(path).isFile())
        return;
    if (!IsLyricsFile(path)) {
        UserInterface().ShowInfo(tr("\"%1\" is not a text file").arg(path));
        return;
    }
    OpenDocument(path);
}

void TfmTrack::btClearLyricsFileClick()
{
    pnLyricsFile->clear();
    RefreshLyrics();
}

// ---------------------------------------------------------------- audio file

void TfmTrack::btBrowseAudioFileClick()
{
    const QString path = UserInterface().PickOpenFileFiltered(tr("Open Audio File"), FAudioFolder,
                                                              AudioFilter(), FAudioFilterIndex);
    if (path.isEmpty())
        return;
    // Stored relative to AudioFolder(); FAudioFolder only remembers where the next dialog starts.
    pnAudioFile->setText(MakeRelative(path, AudioFolder()));
    FAudioFolder = QFileInfo(path).absolutePath();
}

void TfmTrack::btPlayAudioFileClick()
{
    const QString name = pnAudioFile->text();
    if (name.isEmpty())
        return;
    const QString path = ResolveFile(name, AudioFolder()).FullPath;
    if (!QFileInfo(path).isFile()) {
        UserInterface().ShowInfo(tr("File not found:\n%1").arg(path));
        return;
    }
    // Plays nothing when ConfirmPlayable returns false.
    if (!ConfirmPlayable(path))
        return;
    OpenDocument(path);
}

void TfmTrack::btClearAudioFileClick()
{
    // Unlike the lyrics, the audio file has no preview to refresh.
    pnAudioFile->clear();
}
