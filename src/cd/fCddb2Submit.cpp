/*
 * Builds a disc-database submission for one disc of an album and walks it through scanning,
 * checking and sending. The constructor lays out the controls and adds one tab per disc. When the
 * album has discs, it then calls Rebuild, which turns the current tab and options into the record
 * held in FScan, and ShowRecord, which copies that record into the panels and the track list.
 * Scan/Check reads the drive into FScan, rebuilds and shows the record, then checks it. Only a
 * check that passes enables Submit, and changing the tab disables it again. The genre menus are
 * filled from the client's genre tree the first time either is opened, and a chosen genre lives on
 * the panel as a name plus an id tag that Rebuild prefers over the built record.
 */
#include "cd/fCddb2Submit.h"

#include "Music/cMusicData.h"
#include "Music/cMusicPrefs.h"
#include "cd/cCddb2.h"
#include "cd/cCddb2Submit.h"
#include "cd/fCddbPanels.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

namespace {

// Settings section under which the track list's column widths are restored and saved; the window
// placement is stored without it.
const QString Section = QStringLiteral("fmCddb2Submit");
// Dynamic property on both genre panels that holds the shown genre's id; 0 means none, and Rebuild
// only overrides the record's genre when it is nonzero.
const char* const GenreTag = "genreId";
// Designed widths of the eight track columns, in the order of the header labels below;
// RestoreColumns widens any of them that is narrower than its caption.
const int DesignWidths[TfmCddb2Submit::ColumnCount] = {30, 180, 120, 120, 45, 80, 80, 40};

} // namespace

// The client pointer may be null; Ready reports that case, and ShowRecord and both click handlers
// test it before talking to the client.
TfmCddb2Submit::TfmCddb2Submit(QWidget* owner, TAlbum& album, const QString& drive, TCDDB2* client)
    : QDialog(owner), FAlbum(album), FClient(client), FScanner(drive)
{
    setObjectName(QStringLiteral("fmCddb2Submit"));
    setWindowTitle(tr("Submit Album to CDDB"));
    setSizeGripEnabled(true);

    tcSubmit = new QTabBar(this);
    tcSubmit->setObjectName(QStringLiteral("tcSubmit"));
    tcSubmit->setExpanding(false);
    auto radio = [this](const QString& name, const QString& caption) {
        auto* r = new QRadioButton(caption, this);
        r->setObjectName(name);
        return r;
    };
    rbUseAlbumTitle = radio(QStringLiteral("rbUseAlbumTitle"), tr("Album-Title"));
    rbUseDiscTitle = radio(QStringLiteral("rbUseDiscTitle"), tr("Disc-Title"));
    rbUseAlbumAndDiscTitle = radio(QStringLiteral("rbUseAlbumAndDiscTitle"), tr("Album- and Disc-Title"));
    auto* titleMode = new QButtonGroup(this);
    // The group's ids are the SubmitTitle values, but Rebuild reads the radio buttons directly;
    // the group only serves to report clicks to OptionChange.
    titleMode->addButton(rbUseAlbumTitle, SubmitTitle::AlbumTitle);
    titleMode->addButton(rbUseDiscTitle, SubmitTitle::DiscTitle);
    titleMode->addButton(rbUseAlbumAndDiscTitle, SubmitTitle::AlbumAndDiscTitle);
    rbUseAlbumTitle->setChecked(true);

    // TRecordPanels holds references to the seven member pointers, so RecordGroups assigns them
    // and they are set once this returns.
    const auto [titleGroup, artistGroup] = CddbWindow::RecordGroups(
        this, {pnTitle, pnTitleSort, pnTitleThe, pnArtistName, pnArtistLastName, pnArtistFirstName, pnArtistThe});

    // Each genre row is a panel that starts with id tag 0, beside an arrow button whose menu stays
    // empty until it is first opened.
    auto genreRow = [this](QLabel*& panel, QToolButton*& button, const QString& name, QMenu*& menu,
                           const QString& caption, const QString& tip) {
        panel = CddbWindow::Panel(this, QStringLiteral("pn") + name);
        panel->setProperty(GenreTag, 0);
        panel->setAccessibleName(caption);
        button = new QToolButton(this);
        button->setObjectName(QStringLiteral("bt") + name);
        // An arrow only: its tooltip and name say what it chooses.
        button->setToolTip(tip);
        button->setAccessibleName(button->toolTip());
        button->setArrowType(Qt::DownArrow);
        button->setPopupMode(QToolButton::InstantPopup);
        menu = new QMenu(button);
        button->setMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            // FillGenreMenus fills both menus at once, so opening either one also fills the other;
            // Retry empties both so the next opening refills them from the new tree.
            if (menu->isEmpty())
                FillGenreMenus();
        });
        auto* row = new QHBoxLayout;
        row->addWidget(panel, 1);
        row->addWidget(button);
        return row;
    };
    auto* other = new QFormLayout;
    other->addRow(tr("Year"), pnYear = CddbWindow::Panel(this, QStringLiteral("pnYear")));
    other->addRow(tr("Label"), pnLabel = CddbWindow::Panel(this, QStringLiteral("pnLabel")));
    other->addRow(tr("Genre"),
                  genreRow(pnGenre, btGenre, QStringLiteral("Genre"), FGenreMenu, tr("Genre"), tr("Choose the Genre")));
    other->addRow(tr("Secondary Genre"),
                  genreRow(pnSecondaryGenre, btSecondaryGenre, QStringLiteral("SecondaryGenre"), FSecondaryGenreMenu,
                           tr("Secondary Genre"), tr("Choose the Secondary Genre")));
    mmNotes = new QPlainTextEdit(this);
    mmNotes->setObjectName(QStringLiteral("mmNotes"));
    mmNotes->setReadOnly(true);
    mmNotes->setMaximumHeight(60);
    other->addRow(tr("Notes"), mmNotes);

    auto check = [this](const QString& name, const QString& caption, bool on) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(name);
        c->setChecked(on);
        // Each option toggle rebuilds and redisplays the record; Submit is left enabled because
        // btSubmitClick rebuilds and checks again before sending.
        connect(c, &QCheckBox::toggled, this, [this] { OptionChange(); });
        return c;
    };
    ckSubmitNotes = check(QStringLiteral("ckSubmitNotes"), tr("Submit &Notes"), false);
    ckSubmitTrackNotes = check(QStringLiteral("ckSubmitTrackNotes"), tr("Submit &Track Notes"), false);
    ckSubmitHeaders = check(QStringLiteral("ckSubmitHeaders"), tr("Submit &Header Info"), true);

    laTracks = new QLabel(this);
    laTracks->setObjectName(QStringLiteral("laTracks"));
    FTrackModel = new QStandardItemModel(0, ColumnCount, this);
    FTrackModel->setHorizontalHeaderLabels(
        {QString(), tr("Title"), tr("Artist"), tr("Notes"), tr("Year"), tr("Genre"), tr("Secondary Genre"), tr("BPM")});
    lvTracks = new QTreeView(this);
    lvTracks->setObjectName(QStringLiteral("lvTracks"));
    lvTracks->setAccessibleName(tr("Tracks"));
    lvTracks->setModel(FTrackModel);
    lvTracks->setRootIsDecorated(false);
    lvTracks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTracks->setUniformRowHeights(true);

    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    // Enter presses the button that has the focus (Submit after a good
    // check); elsewhere it is Scan/Check.
    btScanCheck = button(QStringLiteral("btScanCheck"), tr("Scan/Check"));
    btScanCheck->setDefault(true);
    btSubmit = button(QStringLiteral("btSubmit"), tr("Submit"));
    // Enabled only at the end of a Scan/Check that threw nothing.
    btSubmit->setEnabled(false);
    btCancel = button(QStringLiteral("btCancel"), tr("Close"));
    btRetryGenres = button(QStringLiteral("btRetryGenres"), tr("&Retry Genre List"));
    // FetchGenres shows it only while the genre tree could not be fetched.
    btRetryGenres->hide();
    pnStatus = new QLabel(this);
    pnStatus->setObjectName(QStringLiteral("pnStatus"));
    pnStatus->setTextFormat(Qt::PlainText);
    pnStatus->setFrameShape(QFrame::StyledPanel);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(tr("Title ="), this));
    for (QRadioButton* r : {rbUseAlbumTitle, rbUseDiscTitle, rbUseAlbumAndDiscTitle})
        titleRow->addWidget(r);
    titleRow->addStretch();
    titleRow->addWidget(ckSubmitNotes);
    auto* info = new QHBoxLayout;
    info->addWidget(titleGroup);
    info->addWidget(artistGroup);
    info->addLayout(other);
    auto* checks = new QHBoxLayout;
    checks->addWidget(ckSubmitTrackNotes);
    checks->addWidget(ckSubmitHeaders);
    checks->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(tcSubmit);
    left->addLayout(titleRow);
    left->addLayout(info);
    left->addWidget(laTracks);
    left->addWidget(lvTracks, 1);
    left->addLayout(checks);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btScanCheck, btSubmit, btCancel, btRetryGenres})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addWidget(pnStatus);

    connect(btScanCheck, &QPushButton::clicked, this, &TfmCddb2Submit::btScanCheckClick);
    connect(btSubmit, &QPushButton::clicked, this, &TfmCddb2Submit::btSubmitClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // On success, clears the error from the status panel, empties both menus so they refill from
    // the new tree, and rebuilds and redisplays. On failure, FetchGenres has already shown the
    // error and left this button visible.
    connect(btRetryGenres, &QPushButton::clicked, this, [this] {
        FetchGenres();
        if (!FClient->GenreTreeFetched())
            return;
        pnStatus->clear();
        FGenreMenu->clear();
        FSecondaryGenreMenu->clear();
        OptionChange();
    });
    connect(titleMode, &QButtonGroup::idClicked, this, [this] { OptionChange(); });
    connect(tcSubmit, &QTabBar::currentChanged, this, [this] { TabChange(); });

    // Show.
    if (const TSettingsStore* store = CddbWindow::Store())
        CddbWindow::RestoreColumns(lvTracks, *store, Section, DesignWidths, ColumnCount);
    {
        // Adding the first tab moves the current index from -1 to 0, which emits currentChanged;
        // blocking it keeps TabChange from rebuilding before the controls are enabled, and the
        // record is built once below instead.
        const QSignalBlocker block(tcSubmit);
        for (int i = 0; i < FAlbum.DiscCount(); ++i)
            tcSubmit->addTab(tr("Disc %1").arg(i + 1));
    }
    // The layout's own minimum wins where it is larger than 603 by 450, so no caption is cut.
    CddbWindow::FitMinimumSize(this, QSize(603, 450));
    CddbWindow::Place(this, owner);
    const bool hasDiscs = FAlbum.DiscCount() > 0;
    // An album without discs has nothing to submit.
    btScanCheck->setEnabled(hasDiscs);
    // Without discs there are no tabs and Rebuild has no disc to build, so every control that
    // would start a rebuild is disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{rbUseAlbumTitle, rbUseDiscTitle, rbUseAlbumAndDiscTitle,
                                                      ckSubmitNotes, ckSubmitTrackNotes, ckSubmitHeaders, btGenre,
                                                      btSecondaryGenre})
        w->setEnabled(hasDiscs);
    if (hasDiscs) {
        Rebuild();
        ShowRecord();
    }
}

TfmCddb2Submit::~TfmCddb2Submit() = default;

// False when there is no client or the client is not initialized.
bool TfmCddb2Submit::Ready() const
{
    return FClient && FClient->Initialized();
}

// Reads the current options, then has BuildSubmissionRecord build the record of the current tab's
// disc into FScan.
void TfmCddb2Submit::Rebuild()
{
    TSubmissionOptions options;
    options.Headers = ckSubmitHeaders->isChecked();
    // Album-Title is the fallback when neither of the other two radio buttons is checked.
    options.TitleMode = rbUseDiscTitle->isChecked()           ? SubmitTitle::DiscTitle
                        : rbUseAlbumAndDiscTitle->isChecked() ? SubmitTitle::AlbumAndDiscTitle
                                                              : SubmitTitle::AlbumTitle;
    options.TrackNotes = ckSubmitTrackNotes->isChecked();
    options.Notes = ckSubmitNotes->isChecked();
    BuildSubmissionRecord(FAlbum, FScan, tcSubmit->currentIndex(), options);
    // With no match there is no record to put a genre into.
    if (FScan.MatchCount() == 0)
        return;
    // A genre the panels hold (looked up or chosen from the menu) stays.
    TQorCddbDisc& rec = *FScan.Match(0);
    // For each genre panel with a nonzero id tag, the panel's name and id replace the built ones.
    // For example, after choosing a genre with id 12 from the menu, pnGenre holds tag 12, so a
    // rebuild caused by toggling an option still sends genre 12.
    for (auto [panel, name, id] : {std::tuple{pnGenre, &rec.Genre, &rec.GenreId},
                                   std::tuple{pnSecondaryGenre, &rec.SecondaryGenre, &rec.SecondaryGenreId}})
        if (const int tag = panel->property(GenreTag).toInt(); tag != 0) {
            *name = panel->text();
            *id = tag;
        }
}

// Name and id are kept together because Rebuild reads both back from the panel.
void TfmCddb2Submit::SetGenre(QLabel* panel, const QString& name, int id)
{
    panel->setText(name);
    panel->setProperty(GenreTag, id);
}

void TfmCddb2Submit::ShowRecord()
{
    // Not ready: only the status panel changes, and the panels keep their texts.
    if (!Ready()) {
        pnStatus->setText(CddbWindow::NotInitializedText());
        return;
    }
    // Without a match the panels and track list keep what they showed before.
    const TQorCddbDisc* rec = FScan.MatchCount() > 0 ? FScan.Match(0) : nullptr;
    if (!rec)
        return;
    const std::pair<QLabel*, QString> panels[] = {
        {pnTitle, rec->Title},          {pnTitleSort, rec->SortTitle},
        {pnTitleThe, rec->TitleThe},    {pnArtistName, rec->ArtistName},
        {pnArtistLastName, rec->ArtistLastName}, {pnArtistFirstName, rec->ArtistFirstName},
        {pnArtistThe, rec->ArtistThe},  {pnLabel, rec->Label},
        {pnYear, rec->Year},
    };
    for (const auto& [panel, text] : panels)
        panel->setText(text);
    mmNotes->setPlainText(rec->Notes);
    // The tree is requested at most once through this path; after a failure only Retry asks again.
    if (!FGenresAsked && !FClient->GenreTreeFetched())
        FetchGenres();
    QString genre = rec->Genre;
    // The id GenreIdByName returns for the record's genre becomes the panel's tag, and Rebuild
    // later copies that tag back into the record.
    int id = FClient->GenreIdByName(genre, rec->GenreId, false);
    SetGenre(pnGenre, genre, id);
    QString secondary = rec->SecondaryGenre;
    id = FClient->GenreIdByName(secondary, rec->SecondaryGenreId, false);
    SetGenre(pnSecondaryGenre, secondary, id);

    // Clears the previous disc's rows before the new ones are added.
    FTrackModel->setRowCount(0);
    for (size_t i = 0; i < rec->Tracks.size(); ++i) {
        const TQorCddbTrack& t = rec->Tracks[i];
        QList<QStandardItem*> row;
        // The first column is the 1-based track number, and the last is the BPM printed as a
        // number.
        for (const QString& text : {QString::number(i + 1), t.Title, t.ArtistName, t.Notes, t.Year, t.Genre,
                                    t.SecondaryGenre, QString::number(t.Bpm)})
            row << new QStandardItem(text);
        FTrackModel->appendRow(row);
    }
    laTracks->setText(tr("%1 tracks (total length: %2)").arg(FScan.TrackCount()).arg(FScan.TotalLengthText()));
    // Widens each panel to its new text, sets its tool tip, and grows the window's minimum size
    // when needed.
    CddbWindow::FitPanels(this, QSize(603, 450));
}

// With no discs the tab bar's current index is -1 and there is nothing to rebuild.
void TfmCddb2Submit::OptionChange()
{
    if (FAlbum.DiscCount() == 0)
        return;
    Rebuild();
    ShowRecord();
}

// Runs when the user picks another disc's tab.
void TfmCddb2Submit::TabChange()
{
    OptionChange();
    btSubmit->setEnabled(false);  // the new disc must pass Scan/Check first
}

// Reads the drive into FScan under a busy cursor, rebuilds and shows the record, then has the
// client check it. An EAlmanacError from any of these steps is reported, and Submit stays
// disabled.
void TfmCddb2Submit::btScanCheckClick()
{
    if (FAlbum.DiscCount() == 0)
        return;
    if (!Ready()) {
        UserInterface().ShowInfo(CddbWindow::NotInitializedText());
        btSubmit->setEnabled(false);
        return;
    }
    // Submit is disabled up front, so a failure midway leaves it off.
    pnStatus->clear();
    btSubmit->setEnabled(false);
    try {
        {
            // The inner scope ends the busy cursor once the drive has been read, before the record
            // is rebuilt.
            TBusyCursor busy;
            FScanner.ReadDisc(FScan, FClient);
        }
        Rebuild();
        ShowRecord();
        // If the check throws, the catch below reports it and the function returns before Submit
        // is enabled.
        FClient->CheckSubmission(FScan);
    } catch (const EAlmanacError& e) {
        UserInterface().ShowInfo(e.Message());
        pnStatus->setText(tr("Scan / Check failed."));
        return;
    }
    btSubmit->setEnabled(true);
    // Focus on Submit lets Enter send right after a check passes.
    btSubmit->setFocus();
}

// Rebuilds and checks the record again, lets the user confirm the prepared entry, then sends it
// and reports the result in the status panel.
void TfmCddb2Submit::btSubmitClick()
{
    // Also stops a call made while Submit is disabled, that is, before a Scan/Check has passed.
    if (!Ready() || !btSubmit->isEnabled())
        return;
    // When the configured service is MusicBrainz, nothing is sent: the client is asked to open the
    // service's submission page for FScan instead.
    if (FClient->Control()->Settings.Service == TDiscDbSettings::MusicBrainz) {
        const bool opened = FClient->OpenSubmissionPage(FScan);
        UserInterface().ShowInfo(
            opened ? tr("MusicBrainz takes no direct submissions. Its page for adding this disc's id to a "
                        "release has been opened in your browser; log in there to attach it.")
                   : tr("MusicBrainz takes no direct submissions, and its page for adding this disc's id "
                        "could not be opened in a browser."));
        pnStatus->setText(opened ? tr("MusicBrainz submission page opened.")
                                 : tr("MusicBrainz submission page not opened."));
        return;
    }
    // Picks up options changed since the check, so the record that is sent matches the dialog as
    // it is now.
    Rebuild();
    try {
        // The options may have changed since the check: what is sent is checked again.
        FClient->CheckSubmission(FScan);
    } catch (const ESubmit& e) {
        // Only ESubmit is caught here.
        UserInterface().ShowInfo(e.Message());
        pnStatus->setText(tr("CDDB submission failed."));
        // After a failed check, Submit stays off until the next Scan/Check passes.
        btSubmit->setEnabled(false);
        return;
    }
    const TDiscDbEntryPtr prepared = FClient->PrepareSubmission(FScan);
    // A null entry, or EditDisc returning false, ends the submission without changing the status
    // panel.
    if (!prepared || !FClient->EditDisc(prepared))
        return;
    if (FClient->Submit(prepared)) {
        pnStatus->setText(tr("CDDB submission complete."));
    } else {
        UserInterface().ShowInfo(FClient->ErrorText());
        pnStatus->setText(tr("CDDB submission failed."));
    }
}

// The genre list is fetched once per dialog: after a failure the panels show
// the record's own genres, and only Retry asks the server again.
void TfmCddb2Submit::FetchGenres()
{
    // Set before the request, so a failed request is not repeated when ShowRecord runs again.
    FGenresAsked = true;
    const bool fetched = FClient->FetchGenreTree();
    // The Retry button is visible exactly while the last fetch failed.
    btRetryGenres->setVisible(!fetched);
    // CRLF pairs in the client's error become "; " so a multi-line message fits the one-line
    // status panel.
    if (!fetched)
        pnStatus->setText(tr("The genre list could not be retrieved: %1")
                              .arg(FClient->ErrorText().replace(QStringLiteral("\r\n"), QStringLiteral("; "))));
}

// Refills both menus from the client's genre tree. A meta genre with more than one genre gets its
// own submenu, while a single genre is added straight to the top menu.
void TfmCddb2Submit::FillGenreMenus()
{
    if (!Ready())
        return;
    for (auto [menu, panel] : {std::pair{FGenreMenu, pnGenre}, std::pair{FSecondaryGenreMenu, pnSecondaryGenre}}) {
        menu->clear();
        for (const TDiscDbMetaGenre& meta : FClient->GenreTree()) {
            QMenu* sub = meta.Genres.size() > 1 ? menu->addMenu(meta.Name) : menu;
            for (const TDiscDbGenre& g : meta.Genres)
                sub->addAction(g.Name, this, [this, panel, g] { SetGenre(panel, g.Name, g.Id); });
        }
    }
}

// Runs for Close, Escape and closing the window alike, so column widths and placement are saved in
// one batch however the dialog ends.
void TfmCddb2Submit::done(int result)
{
    if (TSettingsStore* store = CddbWindow::Store()) {
        TSettingsStore::TBatch batch(*store);
        CddbWindow::SaveColumns(lvTracks, *store, Section, ColumnCount);
        TFormPlacement::SavePlacement(this, *store);
    }
    QDialog::done(result);
}

void TfmCddb2Submit::Execute(QWidget* owner, TAlbum& album)
{
    TMusicPrefs* prefs = MusicPrefs();
    // Without preferences the drive is an empty string.
    TfmCddb2Submit dialog(owner, album, prefs ? prefs->GetCdDrive() : QString(), TCDDB2::Instance());
    dialog.exec();
}
