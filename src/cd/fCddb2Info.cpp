/*
 * Reads one CD and looks it up through TCDDB2, then shows each returned record as a tab with
 * panels and a track table, followed by a last "Only Scan Info" tab that has no record. The
 * caller's TScanDisc is edited in place: TabChange writes the current tab and the three radio
 * choices into it, so after OK the caller finds the chosen record and layout there. The static
 * helpers run the dialog and use the disc. ScanQueryDisc applies it to a disc of the album being
 * edited, and AddAlbumByScanning and AddAlbumFromDisc make a new album from it. Install hooks
 * ScanQueryDisc into the album editor, sets the registration prompt and, when TCDDB2::Instance()
 * is null, creates a TCDDB2 held by owner.
 */
#include "cd/fCddb2Info.h"

#include "Music/cMusicPrefs.h"
#include "cd/cCddb2.h"
#include "cd/cCddb2Info.h"
#include "cd/cMusicBrainz.h"
#include "cd/fCddbPanels.h"
#include "cd/fCddbRegistration.h"
#include "editors/fAlbum.h"
#include "explorer/cExplorerCommands.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"
#include "shell/fListViews.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTreeView>

namespace {

// The settings section for the track columns, the cover choice and the window placement.
const QString Section = QStringLiteral("fmCddb2Info");
// The smallest size the window is fitted to, also used when fitting the panels.
const QSize DesignedSize(611, 450);
// The starting widths of the nine track columns; the first, unnamed one holds the track number.
const int DesignWidths[TfmCddb2Info::ColumnCount] = {30, 50, 180, 120, 120, 45, 80, 80, 40};

} // namespace

TfmCddb2Info::TfmCddb2Info(QWidget* owner, TScanDisc& disc, const QString& drive, TCDDB2* client)
    : QDialog(owner), FDisc(disc), FClient(client), FScanner(drive)
{
    setObjectName(QStringLiteral("fmCddb2Info"));
    setWindowTitle(tr("Scan and Query CD"));
    setSizeGripEnabled(true);

    tcCddbCD = new QTabBar(this);
    tcCddbCD->setObjectName(QStringLiteral("tcCddbCD"));
    tcCddbCD->setExpanding(false);
    // Many matches: each tab says whose record it is, cut to a readable width
    // (the whole text is its tool tip), and the bar scrolls.
    tcCddbCD->setElideMode(Qt::ElideRight);
    tcCddbCD->setUsesScrollButtons(true);

    const auto [titleGroup, artistGroup] = CddbWindow::RecordGroups(
        this, {pnTitle, pnTitleSort, pnTitleThe, pnArtistName, pnArtistLastName, pnArtistFirstName, pnArtistThe});
    auto* other = new QFormLayout;
    other->addRow(tr("Year"), pnYear = CddbWindow::Panel(this, QStringLiteral("pnYear")));
    other->addRow(tr("Label"), pnLabel = CddbWindow::Panel(this, QStringLiteral("pnLabel")));
    other->addRow(tr("Genre"), pnGenre = CddbWindow::Panel(this, QStringLiteral("pnGenre")));
    other->addRow(tr("Secondary Genre"),
                  pnSecondaryGenre = CddbWindow::Panel(this, QStringLiteral("pnSecondaryGenre")));
    mmNotes = new QPlainTextEdit(this);
    mmNotes->setObjectName(QStringLiteral("mmNotes"));
    mmNotes->setReadOnly(true);
    mmNotes->setMaximumHeight(60);
    other->addRow(tr("Notes"), mmNotes);
    mmLog = new QPlainTextEdit(this);
    mmLog->setObjectName(QStringLiteral("mmLog"));
    mmLog->setReadOnly(true);
    mmLog->setAccessibleName(tr("Lookup log"));
    mmLog->hide();

    laTracks = new QLabel(tr("0 tracks"), this);
    laTracks->setObjectName(QStringLiteral("laTracks"));
    FTrackModel = new QStandardItemModel(0, ColumnCount, this);
    FTrackModel->setHorizontalHeaderLabels({QString(), tr("Length"), tr("Title"), tr("Artist"), tr("Notes"), tr("Year"),
                                            tr("Genre"), tr("Secondary Genre"), tr("BPM")});
    lvTracks = new QTreeView(this);
    lvTracks->setObjectName(QStringLiteral("lvTracks"));
    lvTracks->setAccessibleName(tr("Tracks"));
    lvTracks->setModel(FTrackModel);
    WidenColumnsToCaptions(*lvTracks);  // each caption whole, whatever the language
    lvTracks->setRootIsDecorated(false);
    lvTracks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTracks->setUniformRowHeights(true);

    // Four layouts in one column. The ids of the buttons follow the list order, and TabChange
    // stores them in the disc.
    rgTitleContent = RadioGroup(
        QStringLiteral("rgTitleContent"), tr("Track Title Contains: "),
        {tr("Title only"), tr("Artist, then Title"), tr("Title, then Artist"), tr("Artist only")}, 1, FContent);
    // Eight separators in two columns, four rows each.
    rgTitleSeparator =
        RadioGroup(QStringLiteral("rgTitleSeparator"), tr("Separator between Artist and Title"),
                   {tr("/ (Slash)"), tr("\\ (Backslash)"), tr("- (Dash)"), tr(": (Colon)"), tr("; (Semicolon)"),
                    tr("( (Left Parenthesis)"), tr("' (Single Quote)"), tr("\" (Double Quote)")},
                   2, FSeparator);
    rgUseTrackNotes = RadioGroup(QStringLiteral("rgUseTrackNotes"), tr("Use Track Notes"),
                                 {tr("As Comments"), tr("As Artist"), tr("Don't Use")}, 1, FNotes);
    auto* laExample = new QLabel(tr("Track Title Format :"), this);
    pnCddbTitleExample = CddbWindow::Panel(this, QStringLiteral("pnCddbTitleExample"));

    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    // Enter presses the button that has the focus; elsewhere it is OK.
    btScan = button(QStringLiteral("btScan"), tr("Scan/Query"));
    btOk = button(QStringLiteral("btOk"), tr("OK"));
    btOk->setDefault(true);
    btCancel = button(QStringLiteral("btCancel"), tr("Cancel"));
    btAllInfo = button(QStringLiteral("btAllInfo"), tr("Show &All Info"));
    btMusicBrowser = button(QStringLiteral("btMusicBrowser"), tr("Music &Browser"));
    cbFetchCover = new QCheckBox(tr("Fetch cover picture"), this);
    cbFetchCover->setObjectName(QStringLiteral("cbFetchCover"));
    cbFetchCover->setToolTip(tr("MusicBrainz only: fetch each match's front cover from the Cover Art Archive"));
    imCover = new QLabel(this);
    imCover->setObjectName(QStringLiteral("imCover"));
    imCover->setAccessibleName(tr("Cover"));
    imCover->setAccessibleDescription(tr("The cover picture of the chosen match"));
    imCover->setFixedSize(96, 96);
    imCover->setAlignment(Qt::AlignCenter);
    imCover->setFrameShape(QFrame::StyledPanel);
    pnMessage = new QLabel(this);
    pnMessage->setObjectName(QStringLiteral("pnMessage"));
    pnMessage->setTextFormat(Qt::PlainText);
    pnMessage->setAlignment(Qt::AlignCenter);
    QFont bold = pnMessage->font();
    bold.setBold(true);
    pnMessage->setFont(bold);

    // The title and artist boxes share the width with the other values.
    auto* info = new QHBoxLayout;
    info->addWidget(titleGroup, 2);
    info->addWidget(artistGroup, 2);
    info->addLayout(other, 1);
    auto* radios = new QHBoxLayout;
    radios->addWidget(rgTitleContent);
    radios->addWidget(rgTitleSeparator);
    radios->addWidget(rgUseTrackNotes);
    auto* example = new QHBoxLayout;
    example->addWidget(laExample);
    example->addWidget(pnCddbTitleExample, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(tcCddbCD);
    left->addLayout(info);
    left->addWidget(laTracks);
    left->addWidget(lvTracks, 1);
    left->addLayout(radios);
    left->addLayout(example);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btScan, btOk, btCancel, btAllInfo, btMusicBrowser})
        buttons->addWidget(b);
    buttons->addWidget(cbFetchCover);
    buttons->addWidget(imCover);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addWidget(pnMessage);
    main->addWidget(mmLog);

    connect(btScan, &QPushButton::clicked, this, &TfmCddb2Info::btScanClick);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Shows everything the selected record's source entry holds. Nothing happens on the Only Scan
    // Info tab or without a client.
    connect(btAllInfo, &QPushButton::clicked, this, [this] {
        if (const TQorCddbDisc* rec = FDisc.SelectedRecord(); rec && FClient)
            FClient->ShowAllInfo(std::const_pointer_cast<TDiscDbEntry>(rec->ControlDisc));
    });
    connect(btMusicBrowser, &QPushButton::clicked, this, [this] {
        if (const TQorCddbDisc* rec = FDisc.SelectedRecord(); rec && FClient)
            FClient->MusicBrowser(std::const_pointer_cast<TDiscDbEntry>(rec->ControlDisc));
    });
    // Any change of tab or of a radio button stores the choices in the disc and redraws.
    connect(tcCddbCD, &QTabBar::currentChanged, this, [this] { TabChange(); });
    for (QButtonGroup* g : {FContent, FSeparator, FNotes})
        connect(g, &QButtonGroup::idClicked, this, [this] { TabChange(); });

    // Show.
    const bool ready = FClient && FClient->Initialized();
    // Stored settings are read only when the client is ready. The cover choice is enabled only for
    // the MusicBrainz service.
    if (ready) {
        if (const TSettingsStore* store = CddbWindow::Store()) {
            CddbWindow::RestoreColumns(lvTracks, *store, Section, DesignWidths, ColumnCount);
            cbFetchCover->setChecked(store->ReadBool(Section, QStringLiteral("FetchCover"), false));
        }
        cbFetchCover->setEnabled(FClient->Control()->Settings.Service == TDiscDbSettings::MusicBrainz);
    } else {
        cbFetchCover->setEnabled(false);
        btScan->setEnabled(false);
        pnMessage->setText(CddbWindow::NotInitializedText());
    }
    // "CD %1" names the records the disc already had before any scan.
    BuildTabs(tr("CD %1"));
    // Every dialog starts with the first choice of each group, whatever the disc held before. The
    // buttons are checked so TabChange reads 0 from each group.
    FDisc.TitleContent = FDisc.TitleSeparator = FDisc.TrackNotesMode = 0;
    for (QButtonGroup* g : {FContent, FSeparator, FNotes})
        g->button(0)->setChecked(true);
    TabChange();
    // OK needs a ready client and a disc with tracks.
    btOk->setEnabled(ready && FDisc.TrackCount() > 0);
    // Enter scans a new CD, or takes the one given.
    (btOk->isEnabled() ? btOk : btScan)->setFocus();
    // The window is never smaller than the designed size.
    CddbWindow::FitMinimumSize(this, DesignedSize);
    CddbWindow::Place(this, owner);
}

TfmCddb2Info::~TfmCddb2Info() = default;

// Lays the items out column by column over ceil(items / columns) rows, giving each button its
// index as its id. For example, 8 items in 2 columns give 4 rows, and item 5 goes to row 1 of
// column 1.
QGroupBox* TfmCddb2Info::RadioGroup(const QString& name, const QString& caption, const QStringList& items,
                                    int columns, QButtonGroup*& group)
{
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    // group is an out parameter: the caller's member pointer is set to the new group, which is
    // owned by the box.
    group = new QButtonGroup(box);
    const int rows = int((items.size() + columns - 1) / columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items.at(i), box);
        r->setObjectName(QStringLiteral("%1Item%2").arg(name).arg(i));
        group->addButton(r, i);
        grid->addWidget(r, i % rows, i / rows);
    }
    return box;
}

namespace {

// A tab's text of at most 48 characters, the cut marked.
QString Shortened(const QString& text)
{
    constexpr qsizetype most = 48;
    if (text.size() <= most)
        return text;
    // For example, a 60-character text keeps 47 characters plus the ellipsis, 48 in all.
    qsizetype cut = most - 1;
    // When character 47 is the low half of a pair, the high half at 46 is dropped too, so no half
    // pair is left.
    if (text.at(cut).isLowSurrogate())
        --cut;
    // Spaces before the cut are trimmed so the ellipsis follows a word directly.
    return text.left(cut).trimmed() + QChar(0x2026);
}

} // namespace

// The tabs of the disc's current records, then "Only Scan Info"; tab 0 shown.
void TfmCddb2Info::BuildTabs(const QString& format)
{
    // Removing and adding tabs fires currentChanged. The signal is blocked so TabChange does not
    // run on a half-built bar; callers run it afterwards.
    const QSignalBlocker block(tcCddbCD);
    while (tcCddbCD->count() > 0)
        tcCddbCD->removeTab(0);
    for (int i = 0; i < FDisc.MatchCount(); ++i) {
        const TQorCddbDisc& rec = *FDisc.Match(i);
        QStringList details;
        for (const QString& detail : {rec.Year, rec.Label})
            if (!detail.isEmpty())
                details << detail;
        if (const auto& entry = rec.ControlDisc; entry && !entry->CatalogNumber.isEmpty())
            details << entry->CatalogNumber;
        QStringList names;
        for (const QString& name : {rec.ArtistName, rec.Title})
            if (!name.isEmpty())
                names << name;
        // For example, format "Match %1", index 0, artist "A", title "T" and year "1990" give
        // "Match 1: A - T (1990)".
        QString text = format.arg(i + 1);
        if (!names.isEmpty())
            text += QStringLiteral(": ") + names.join(QStringLiteral(" - "));
        if (!details.isEmpty())
            text += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + u')';
        // The tab shows the shortened text and its tool tip the whole text.
        const int tab = tcCddbCD->addTab(Shortened(text));
        tcCddbCD->setTabToolTip(tab, text);
    }
    tcCddbCD->addTab(tr("Only Scan Info"));
    tcCddbCD->setCurrentIndex(0);
}

void TfmCddb2Info::btScanClick()
{
    if (!FClient || !FClient->Initialized() || FRunning)
        return;
    // The disc is read only when it has no tracks yet. A disc already scanned is looked up again
    // without reading the drive.
    if (FDisc.TrackCount() == 0) {
        try {
            TBusyCursor busy;
            FScanner.ReadDisc(FDisc, FClient);
        } catch (const ECdScanner& e) {
            UserInterface().ShowInfo(e.Message());
            return;
        }
    }
    mmLog->appendPlainText(QStringLiteral("TOC string: %1 (Music Almanac)").arg(FDisc.TocString()));
    // The client's log sink is swapped for one that writes into mmLog, and the old one is restored
    // after the lookup.
    auto sink = FClient->LogSink;
    FClient->LogSink = [this](const QString& line) { mmLog->appendPlainText(line); };
    TDiscDbControl& control = *FClient->Control();
    const bool musicBrainz = control.Settings.Service == TDiscDbSettings::MusicBrainz;
    // Covers are fetched only for MusicBrainz with the box checked, and the flag is reset after
    // this one lookup.
    control.FetchCovers = musicBrainz && cbFetchCover->isChecked();
    // FRunning spans the Lookup call; meanwhile done and closeEvent refuse to close and a second
    // scan returns at once.
    FRunning = true;
    const bool ok = FClient->Lookup(FDisc);
    FRunning = false;
    control.FetchCovers = false;
    FClient->LogSink = sink;
    if (ok) {
        pnMessage->setText(FClient->FoundText(FDisc, true));
    } else {
        pnMessage->setText(tr("%1 Query failed").arg(control.Settings.ServiceName()));
        // The records of a failed query are not offered.
        FDisc.ClearMatches();
        UserInterface().ShowInfo(FClient->ErrorText());
    }
    // The tabs are rebuilt after every outcome, now numbered "Match %1", and tab 0 is shown again.
    BuildTabs(tr("Match %1"));
    TabChange();
    // After a scan, Enter goes to OK when the disc can be taken.
    if (btOk->isEnabled())
        btOk->setFocus();
}

void TfmCddb2Info::TabChange()
{
    FDisc.SelectMatch(tcCddbCD->currentIndex());
    // checkedId gives -1 when no button is checked; qMax turns that into 0.
    FDisc.TitleContent = qMax(0, FContent->checkedId());
    FDisc.TitleSeparator = qMax(0, FSeparator->checkedId());
    FDisc.TrackNotesMode = qMax(0, FNotes->checkedId());
    UpdateExample();
    ShowTab();
}

void TfmCddb2Info::ShowTab()
{
    const TQorCddbDisc* rec = FDisc.SelectedRecord();
    // Without a record, as on the Only Scan Info tab, every panel is emptied.
    const std::pair<QLabel*, QString> panels[] = {
        {pnTitle, rec ? rec->Title : QString()},
        {pnTitleSort, rec ? rec->SortTitle : QString()},
        {pnTitleThe, rec ? rec->TitleThe : QString()},
        {pnArtistName, rec ? rec->ArtistName : QString()},
        {pnArtistLastName, rec ? rec->ArtistLastName : QString()},
        {pnArtistFirstName, rec ? rec->ArtistFirstName : QString()},
        {pnArtistThe, rec ? rec->ArtistThe : QString()},
        {pnLabel, rec ? rec->Label : QString()},
        {pnGenre, rec ? rec->Genre : QString()},
        {pnSecondaryGenre, rec ? rec->SecondaryGenre : QString()},
        {pnYear, rec ? rec->Year : QString()},
    };
    for (const auto& [panel, text] : panels)
        panel->setText(text);
    // The panels are fitted after their texts change.
    CddbWindow::FitPanels(this, DesignedSize);
    mmNotes->setPlainText(rec ? rec->Notes : QString());
    QImage cover;
    // A null image, whether there is no record, no source entry or no cover, clears the picture.
    if (rec && rec->ControlDisc)
        cover = MusicBrainz::DecodeCover(rec->ControlDisc->Cover);
    imCover->setPixmap(cover.isNull() ? QPixmap()
                                      : QPixmap::fromImage(cover.scaled(imCover->size(), Qt::KeepAspectRatio,
                                                                        Qt::SmoothTransformation)));

    // The table always has one row per scanned track. Record columns are filled only for tracks
    // the record has: with 12 tracks and a record of 10, tracks 11 and 12 get empty cells.
    FTrackModel->setRowCount(0);
    for (int i = 0; i < FDisc.TrackCount(); ++i) {
        QList<QStandardItem*> row{new QStandardItem(QString::number(i + 1)),
                                  new QStandardItem(FDisc.Tracks[size_t(i)].LengthText())};
        if (rec && i < int(rec->Tracks.size())) {
            const TQorCddbTrack& t = rec->Tracks[size_t(i)];
            for (const QString& text :
                 {TitleOf(t, FDisc.TitleContent, FDisc.TitleSeparator),
                  ArtistOf(t, FDisc.TitleContent, FDisc.TitleSeparator, FDisc.TrackNotesMode),
                  NotesOf(t, FDisc.TrackNotesMode), t.Year, t.Genre, t.SecondaryGenre, QString::number(t.Bpm)})
                row << new QStandardItem(text);
        } else {
            for (int c = 2; c < ColumnCount; ++c)
                row << new QStandardItem();
        }
        FTrackModel->appendRow(row);
    }
    laTracks->setText(FDisc.TrackCount() == 0
                          ? tr("0 tracks")
                          : tr("%1 tracks (total length: %2)").arg(FDisc.TrackCount()).arg(FDisc.TotalLengthText()));
    const bool control = rec && rec->ControlDisc;
    btAllInfo->setEnabled(control);
    // Music Browser is enabled only when the entry has a page. The tool tip explains why CDDB
    // entries have none.
    const bool page = control && TCDDB2::HasMusicBrowserPage(*rec->ControlDisc);
    btMusicBrowser->setEnabled(page);
    btMusicBrowser->setToolTip(page      ? tr("Open the page of this release in your browser")
                               : control ? tr("CDDB has no music browser page for its discs")
                                         : QString());
    btOk->setEnabled(FClient && FClient->Initialized() && FDisc.TrackCount() > 0);
}

void TfmCddb2Info::UpdateExample()
{
    pnCddbTitleExample->setText(TitleLayout::Example(FDisc.TitleContent, FDisc.TitleSeparator));
    // The separator matters only for the two layouts that hold both artist and title (ids 1 and
    // 2).
    rgTitleSeparator->setEnabled(FDisc.TitleContent == 1 || FDisc.TitleContent == 2);
}

void TfmCddb2Info::SaveSettings()
{
    TSettingsStore* store = CddbWindow::Store();
    if (!store)
        return;
    TSettingsStore::TBatch batch(*store);
    CddbWindow::SaveColumns(lvTracks, *store, Section, ColumnCount);
    TFormPlacement::SavePlacement(this, *store);
    // The cover choice is written only while the box is enabled, so a session on another service
    // keeps the stored choice.
    if (cbFetchCover->isEnabled())
        store->WriteBool(Section, QStringLiteral("FetchCover"), cbFetchCover->isChecked());
}

void TfmCddb2Info::done(int result)
{
    if (FRunning)
        return;  // the window closes only after the run ends
    // Accepting a disc with no tracks is refused and the window stays open.
    if (result == QDialog::Accepted && FDisc.TrackCount() == 0)
        return;
    SaveSettings();
    QDialog::done(result);
}

void TfmCddb2Info::closeEvent(QCloseEvent* event)
{
    if (FRunning)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// true only on OK. The disc is edited in place either way.
bool TfmCddb2Info::LookupDialog(QWidget* owner, TScanDisc& disc, const QString& drive)
{
    TfmCddb2Info dialog(owner, disc, drive, TCDDB2::Instance());
    return dialog.exec() == QDialog::Accepted;
}

void TfmCddb2Info::ScanQueryDisc(TfmAlbum& editor, TDisc& disc)
{
    // Looks up into a fresh disc, so the disc being edited is changed only once the dialog is
    // accepted.
    TScanDisc scan;
    TMusicPrefs* prefs = MusicPrefs();
    if (!LookupDialog(&editor, scan, prefs ? prefs->GetCdDrive() : QString()))
        return;
    TAlbum* album = editor.Album();
    auto* root = album ? dynamic_cast<TMusicRoot*>(album->GetRoot()) : nullptr;
    if (!album || !root)
        return;
    // Asks only when the scanned identity differs from this disc's own MsId and some album already
    // has it.
    if (scan.MediaIdentity != disc.MsId && root->FindAlbumByMsId(scan.MediaIdentity) &&
        !UserInterface().AskYesNo(
            tr("This CD is already in your database, do you still want to update the selected Disc?")))
        return;
    // The disc's position in the album tells ApplyScanDisc which disc to update.
    const int position = album->Children.IndexOf(&disc);
    editor.ChangeAlbum([&](TAlbum& a) { ApplyScanDisc(a, scan, position, false); });
}

bool TfmCddb2Info::AddAlbumByScanning(QWidget* owner, TExplorerCommands& commands)
{
    TScanDisc scan;
    TMusicPrefs* prefs = MusicPrefs();
    // An album is added only after OK in the dialog.
    return LookupDialog(owner, scan, prefs ? prefs->GetCdDrive() : QString()) && AddAlbumFromDisc(commands, scan);
}

bool TfmCddb2Info::AddAlbumFromDisc(TExplorerCommands& commands, const TScanDisc& scan)
{
    // The callback fills the new item. It returns false when the item isn't an album in a music
    // root, or when the user declines to add a CD that is already in the database.
    return commands.AddItem([&](TDataItem& item) {
        auto* album = dynamic_cast<TAlbum*>(&item);
        auto* root = dynamic_cast<TMusicRoot*>(item.GetRoot());
        if (!album || !root)
            return false;
        if (root->FindAlbumByMsId(scan.MediaIdentity) &&
            !UserInterface().AskYesNo(
                tr("This CD is already in your database, do you still want to add it as a new Album?")))
            return false;
        ApplyScanDisc(*album, scan, 0, true);
        return true;
    });
}

namespace {

// Keeps the client for the lifetime of its owner window.
class TClientHolder : public QObject
{
public:
    // The holder is a child of owner, so Qt deletes it with owner, and the client goes with it.
    TClientHolder(QObject* owner, TSettingsStore* store) : QObject(owner), Client(owner, store) {}
    TCDDB2 Client;
};

} // namespace

void TfmCddb2Info::Install(QObject* owner, TSettingsStore* store)
{
    // From now on the album editor's Scan/Query runs ScanQueryDisc.
    TfmAlbum::ScanQuery = &TfmCddb2Info::ScanQueryDisc;
    TDiscDbControl::SetRegistrationHandler([](QString& nickName, QString& email) {
        // The registration prompt opens over whatever window is active at the time.
        return TfmCddbRegistration::Execute(QApplication::activeWindow(), nickName, email);
    });
    // Creates a client only when there is an owner and no instance yet. The holder isn't stored,
    // because owner keeps it.
    if (owner && !TCDDB2::Instance())
        new TClientHolder(owner, store);
}
