// The music window's own commands and its information panel.

#include "explorer/fMain.h"

#include "Music/cMusicPrefs.h"
#include "cd/cCddb2.h"
#include "cd/cCdScanner.h"
#include "cd/cDiscDbControl.h"
#include "cd/cScanDisc.h"
#include "editors/cCoverPicture.h"
#include "editors/cTrackEditing.h"
#include "exchange/cExport.h"
#include "exchange/fExport.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/cLending.h"
#include "explorer/cMusicExplorerCommands.h"
#include "explorer/fExplorerModels.h"
#include "explorer/fLend.h"
#include "reports/fPrintList.h"
#include "platform/cUserInterface.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QUrl>

namespace {

// Kept untranslated so that InitializedClient and ShowMusicBrowser show the same words; tr()
// translates it under the "TfmMain" context only when it is shown.
const char* const InitErrorMessage = QT_TRANSLATE_NOOP(
    "TfmMain", "Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.");

// The program's disc-database client when it started, else null after the message.
TCDDB2* InitializedClient()
{
    // A client that exists but reports itself uninitialized counts as missing. The message is
    // shown on every such call, so each caller only has to test for null.
    TCDDB2* client = TCDDB2::Instance();
    if (client && client->Initialized())
        return client;
    UserInterface().ShowInfo(TfmMain::tr(InitErrorMessage));
    return nullptr;
}

// The cover of the information panel. It never asks for room: the panel's
// size decides the picture's, never the other way round (a picture that asked
// for its own size would make the panel, then the window, grow with it).
class TCoverLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // Set by ShowCover to the scaled picture's width with a height of 0; an empty size when no
    // picture is shown.
    QSize Wanted;  // the width the fitted picture takes; no height of its own

    // Gives the layout the picture's width. The zero height, together with the Ignored vertical
    // policy set in BuildInfoPanel, leaves the height to the panel.
    QSize sizeHint() const override { return Wanted; }
    // A zero minimum lets the layout shrink the label below the picture's width when the panel
    // narrows.
    QSize minimumSizeHint() const override { return {0, 0}; }
};

QString CdDrive()
{
    // Without a preferences object the drive is empty: acStartDefaultCdPlayer then does nothing,
    // and the scanner gets an empty drive.
    TMusicPrefs* prefs = MusicPrefs();
    return prefs ? prefs->GetCdDrive() : QString();
}

// The printed loans list keeps columns, order and title of its own.
TListReportProfile LoansReportProfile()
{
    return {QStringLiteral("Loans"), TfmMain::tr("Loans"), LoansReportColumns()};
}

} // namespace

// A replaceable function object. It returns an empty string once a player has been started, else
// the words to show. It asks xdg-mime for the desktop file registered for audio CDs, finds that
// file among the application directories, and launches it detached through gio with the drive as
// its argument.
std::function<QString(const QString& drive)> TfmMain::StartCdPlayer = [](const QString& drive) -> QString {
    if (drive.startsWith(QLatin1String("vdrive:")))
        return TfmMain::tr("The CD drive \"%1\" is a virtual drive: there is no CD player to start for it.")
            .arg(drive);
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-content/audio-cdda")});
    // If xdg-mime has not finished within 5000 ms, the handler stays empty, which ends in the "No
    // CD player is registered" message.
    const bool answered = query.waitForFinished(5000);
    const QString handler = answered ? QString::fromUtf8(query.readAllStandardOutput()).trimmed() : QString();
    const QString desktopFile =
        handler.isEmpty() ? QString() : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, handler);
    if (desktopFile.isEmpty())
        return TfmMain::tr("No CD player is registered for audio CDs on this desktop.");
    if (!QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("launch"), desktopFile, drive}))
        return TfmMain::tr("The CD player \"%1\" could not be started.").arg(handler);
    return QString();
};

void TfmMain::SetMusicCommands()
{
    // Each action name is bound to its handler. The optional second callable is the enabled test:
    // acPlayAudioFile is enabled only while the view's current item has an audio file.
    SetCommand(QStringLiteral("acFindCdByScanning"), [this] { FindCdByScanning(); });
    SetCommand(QStringLiteral("acPlayAudioFile"), [this] { PlayAudioFile(); },
               [this] { return !CurrentAudioFile(MusicView()).isEmpty(); });
    SetCommand(QStringLiteral("acRepairCoverThumbnails"), [this] {
        if (!UserInterface().AskYesNo(tr("Repair Cover Thumbnails now?")))
            return;
        TRepairThumbnailsProcess process(*FRoot, this);
        Commands().NameStep(tr("Repair Cover Thumbnails"));
        // ReloadCycle is given the repair work first and the save second; the step is named before
        // either runs.
        FView.ReloadCycle([&] { process.Execute(); }, [this] { Commands().Save(); });
    });
    // The text and HTML exports of every track, in the track sort order.
    const auto allTracks = [this](auto execute) {
        execute(AllTracksForExport(*FRoot, MusicView().TrackSortFields.Keys()), LevelTrack, this, &FStore);
    };
    SetCommand(QStringLiteral("acExportAsciiAllTracks"), [=] { allTracks(&TfmExportAsciiBase::Execute); });
    SetCommand(QStringLiteral("acExportHtmlAllTracks"), [=] { allTracks(&TfmExportHtmlBase::Execute); });

    SetCommand(QStringLiteral("acStartDefaultCdPlayer"), [] {
        const QString drive = CdDrive();
        if (drive.isEmpty())
            return;
        // An empty answer means the player started; any other answer is the reason it did not.
        const QString problem = StartCdPlayer(drive);
        if (!problem.isEmpty())
            UserInterface().ShowInfo(problem);
    });
    SetCommand(QStringLiteral("acAboutCddbControl"), [] {
        if (TCDDB2* client = InitializedClient())
            UserInterface().ShowInfo(client->AboutDialog());
    });
    SetCommand(QStringLiteral("acCddbStatus"), [] {
        if (TCDDB2* client = InitializedClient()) {
            const QString status = client->ServerStatus();
            // A server that gives no status text gets a message of its own rather than an empty
            // box.
            UserInterface().ShowInfo(status.isEmpty() ? tr("The CDDB server did not answer.") : status);
        }
    });
    SetCommand(QStringLiteral("acCddbWebsite"), [] {
        // Unlike the other disc-database commands, this one needs no initialized client: it uses
        // the active server URL when a control exists, else the default server.
        TCDDB2* client = TCDDB2::Instance();
        const QUrl server(client && client->Control() ? client->Control()->Settings.ActiveUrl()
                                                      : TDiscDbSettings::DefaultServer);
        OpenWebSite(server.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment));
    });
    SetCommand(QStringLiteral("acUpdateCddbControl"), [this] {
        TCDDB2* client = InitializedClient();
        if (!client)
            return;
        // UpdateCheck(false) only asks whether a newer version exists. UpdateCheck(true) performs
        // the update, and the window closes after it.
        if (!client->UpdateCheck(false)) {
            UserInterface().ShowInfo(tr("You have the latest version of the CDDB Control"));
            return;
        }
        if (UserInterface().AskYesNo(
                tr("A newer version of the CDDB control is available. Would you like to update it now?") +
                QStringLiteral("\r\n") + tr("If you choose 'Yes', Music Almanac will shutdown for the upgrade."))) {
            client->UpdateCheck(true);
            close();
        }
    });
}

// ---------------------------------------------------------------- lending

std::vector<TAlbum*> TfmMain::SelectedAlbums() const
{
    std::vector<int> rows;
    // Rows are taken only in the item and music list modes; any other mode falls straight to the
    // current item.
    if (lvMain && lvMain->selectionModel() && (FView.ListMode == ListModeItems || FView.ListMode == ListModeMusic))
        for (const QModelIndex& index : lvMain->selectionModel()->selectedRows())
            rows.push_back(index.row());
    // Sorting makes the albums follow row order rather than the order in which rows were selected.
    std::sort(rows.begin(), rows.end());
    std::vector<TAlbum*> albums = AlbumsOfRows(FView, rows);
    // With no selected album, the current item is used if it is an album; the result can still be
    // empty.
    if (albums.empty())
        if (auto* album = dynamic_cast<TAlbum*>(FView.CurrentItem()))
            albums.push_back(album);
    return albums;
}

void TfmMain::SetLendingCommands()
{
    // Several albums may be lent or taken back at once.
    lvMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvMainIcons->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Re-running UpdateActions on each selection change re-evaluates the enabled tests of acLend
    // and acReturn.
    connect(lvMain->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });
    SetCommand(
        QStringLiteral("acLend"),
        [this] {
            // Only the selected albums that LendableAlbums accepts are lent; if none are left,
            // nothing opens.
            const std::vector<TAlbum*> albums = LendableAlbums(SelectedAlbums());
            if (albums.empty())
                return;
            TLendForm form(*FRoot, albums, LendingToday());
            // A false result means the form was cancelled; nothing is lent.
            if (!TfmLend::Execute(form, this))
                return;
            try {
                // A data error raised while lending is shown as a message instead of leaving the
                // command.
                LendAlbums(Commands(), *FRoot, albums, form.Person, form.Due, form.Today());
            } catch (const EData& e) {
                UserInterface().ShowInfo(e.Message());
            }
        },
        [this] { return !LendableAlbums(SelectedAlbums()).empty(); });
    SetCommand(
        QStringLiteral("acReturn"), [this] { ReturnAlbums(Commands(), SelectedAlbums()); },
        [this] { return AnyOnLoan(SelectedAlbums()); });
    SetCommand(QStringLiteral("acLoansList"), [this] {
        // The rows are computed for today's date. An empty list gets a message instead of an empty
        // report.
        std::vector<TDataObject*> rows = LoansReportRows(*FRoot, LendingToday());
        if (rows.empty()) {
            UserInterface().ShowInfo(tr("No album is on loan."));
            return;
        }
        TfmPrintListBase::Execute(rows, LevelAlbum, this, FStore, LoansReportProfile());
    });
    // After the view's filter is set, UpdateActions brings the enabled states and the information
    // panel in line with the filtered view.
    const auto ready = [this](TReadyFilter which) {
        SetReadyFilter(MusicView(), which, LendingToday());
        UpdateActions();
    };
    SetCommand(QStringLiteral("acFilterOnLoan"), [=] { ready(TReadyFilter::OnLoan); });
    SetCommand(QStringLiteral("acFilterOverdue"), [=] { ready(TReadyFilter::Overdue); });
    SetCommand(QStringLiteral("acFilterWanted"), [=] { ready(TReadyFilter::Wanted); });
}

// A replaceable function object; by default the URL is handed to the desktop's browser.
std::function<void(const QUrl& url)> TfmMain::OpenWebSite = [](const QUrl& url) { QDesktopServices::openUrl(url); };

void TfmMain::FindCdByScanning()
{
    // Scanning only works at album level; the user may decline the switch, which ends the command.
    if (FView.ViewLevel != LevelAlbum) {
        if (!UserInterface().AskOkCancel(SwitchToAlbumViewText()))
            return;
        MusicView().SetViewLevel(LevelAlbum);
    }
    TScanDisc disc;
    try {
        // The busy cursor lives only inside the try block. It is destroyed before any message
        // appears, both on success and when the scanner throws.
        TBusyCursor busy;
        TCdScanner scanner(CdDrive());
        scanner.ReadDisc(disc);
    } catch (const ECdScanner& e) {
        UserInterface().ShowInfo(e.Message());
        return;
    }
    // The scanned media identity selects the matching album in the view; an empty message means
    // there is nothing to report.
    const QString message = FindCdMessage(SelectCdInView(MusicView(), disc.MediaIdentity));
    if (!message.isEmpty())
        UserInterface().ShowInfo(message);
}

void TfmMain::PlayAudioFile()
{
    const QString path = CurrentAudioFile(MusicView());
    if (path.isEmpty())
        return;
    // A path that no longer names a file is reported with the path on its own line.
    if (!QFileInfo(path).isFile()) {
        UserInterface().ShowInfo(tr("File not found:") + QStringLiteral("\r\n") + path);
        return;
    }
    // ConfirmPlayable may decline the file, in which case nothing is opened.
    if (!TrackEditing::ConfirmPlayable(path))
        return;
    TrackEditing::OpenDocument(path);
}

// ---------------------------------------------------------------- information panel

void TfmMain::BuildInfoPanel()
{
    auto* layout = new QHBoxLayout(pnInfo);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tab order matters: index 0 is Cover / Notes and index 1 is the music browser, and
    // UpdateInfoPanel tests these indexes.
    pcInfoPanel = new QTabWidget(pnInfo);
    pcInfoPanel->setObjectName(QStringLiteral("pcInfoPanel"));
    QFont small = pcInfoPanel->font();
    // 85% of the default point size, e.g. 10 pt becomes 8.5 pt.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    pcInfoPanel->setFont(small);
    layout->addWidget(pcInfoPanel);

    auto* tsCoverNotes = new QWidget;
    tsCoverNotes->setObjectName(QStringLiteral("tsCoverNotes"));
    auto* coverNotes = new QHBoxLayout(tsCoverNotes);
    coverNotes->setContentsMargins(2, 2, 2, 2);
    imCover = new TCoverLabel(tsCoverNotes);
    imCover->setObjectName(QStringLiteral("imCover"));
    imCover->setAccessibleName(tr("Cover"));
    imCover->setAccessibleDescription(tr("The cover picture of the selected album"));
    // With the Ignored vertical policy the label's height comes from the layout, never from its
    // pixmap; the width follows sizeHint.
    imCover->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    imCover->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mmNotes = new QPlainTextEdit(tsCoverNotes);
    mmNotes->setObjectName(QStringLiteral("mmNotes"));
    mmNotes->setAccessibleName(tr("Notes"));
    mmNotes->setReadOnly(true);
    mmNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The album's loan in words, above its notes.
    lbLoan = new QLabel(tsCoverNotes);
    lbLoan->setObjectName(QStringLiteral("lbLoan"));
    lbLoan->setTextFormat(Qt::PlainText);
    lbLoan->setWordWrap(true);
    lbLoan->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbLoan->setAccessibleName(tr("Loan"));
    // Hidden until UpdateInfoPanel has loan text to show.
    lbLoan->hide();
    auto* notesColumn = new QVBoxLayout;
    notesColumn->setContentsMargins(0, 0, 0, 0);
    notesColumn->addWidget(lbLoan);
    // Stretch 1 gives the notes all the height the loan label leaves, and in the row below all the
    // width the cover leaves.
    notesColumn->addWidget(mmNotes, 1);
    coverNotes->addWidget(imCover);
    coverNotes->addLayout(notesColumn, 1);
    // The event filter sees the page's resizes, so the cover is refitted whenever the page's size
    // changes.
    tsCoverNotes->installEventFilter(this);
    pcInfoPanel->addTab(tsCoverNotes, tr("Cover / Notes"));

    auto* tsMusicBrowser = new QWidget;
    tsMusicBrowser->setObjectName(QStringLiteral("tsMusicBrowser"));
    auto* browser = new QHBoxLayout(tsMusicBrowser);
    browser->setContentsMargins(0, 0, 0, 0);
    pnMusicBrowser = new QPlainTextEdit(tsMusicBrowser);
    pnMusicBrowser->setObjectName(QStringLiteral("pnMusicBrowser"));
    pnMusicBrowser->setAccessibleName(tr("CDDB Music Browser"));
    pnMusicBrowser->setReadOnly(true);
    browser->addWidget(pnMusicBrowser);
    pcInfoPanel->addTab(tsMusicBrowser, tr("CDDB Music Browser"));

    // A tab change refreshes the panel; showing tab 1 starts a lookup.
    connect(pcInfoPanel, &QTabWidget::currentChanged, this, [this] { UpdateInfoPanel(); });
}

void TfmMain::UpdateInfoPanel()
{
    // Nothing to show before the panel is made or once the controls are gone.
    if (!pcInfoPanel || !lvMain || !FView.Root())
        return;
    const TInfoPanelContent content = InfoPanelContent(MusicView());
    // The remembered table of contents is dropped whenever the browser is not being shown, so
    // showing it again looks the disc up anew.
    if (!content.HasAlbum || pcInfoPanel->currentIndex() != 1)
        FBrowserToc.clear();  // the music browser asks again when it is shown
    const auto* album = static_cast<const TAlbum*>(MusicView().CurrentItem());
    const QString loan = album ? CollectorStateText(*album, LendingToday()) : QString();
    // The text is set only when it differs, because UpdateInfoPanel runs on every resize and every
    // action update.
    if (lbLoan->text() != loan)
        lbLoan->setText(loan);
    lbLoan->setVisible(!loan.isEmpty());
    // With no album, the cover tab is forced and both cover and notes are hidden. FShownCover is
    // cleared so that the next album's cover is loaded again even if its key matches.
    if (!content.HasAlbum) {
        pcInfoPanel->setCurrentIndex(0);
        imCover->hide();
        mmNotes->hide();
        FShownCover.clear();
        return;
    }
    // On the browser tab, the cover and notes keep whatever they last showed.
    if (pcInfoPanel->currentIndex() == 1) {
        ShowMusicBrowser();
        return;
    }
    if (mmNotes->toPlainText() != content.Notes)
        mmNotes->setPlainText(content.Notes);
    mmNotes->show();
    ShowCover(content.CoverFile);
}

void TfmMain::ShowCover(const QString& path)
{
    // The room the page has: its height, and at most half its width (the notes keep the rest).
    const QRect room = imCover->parentWidget()->contentsRect();
    // 4 pixels of height are left for the margins; the max with 1 keeps both sides positive on a
    // collapsed page.
    const int height = std::max(1, room.height() - 4);
    const int width = std::max(1, room.width() / 2);
    // The key holds the room as well as the path, e.g. a 300×400 page gives "path|296x200"; the
    // same picture in the same room is not decoded again.
    const QString key = path.isEmpty() ? QString()
                                       : path + QLatin1Char('|') + QString::number(height) + QLatin1Char('x') +
                                             QString::number(width);
    if (key == FShownCover)
        return;
    FShownCover = key;
    // Decoded near the panel's size: a large cover costs no more than a small one.
    const qint64 enough = std::max<qint64>(qint64(height) * height * 16, 256 * 256);
    const CoverPicture::TLoaded loaded =
        path.isEmpty() ? CoverPicture::TLoaded() : CoverPicture::Load(path, std::min(enough, CoverPicture::MaxDecodedPixels));
    auto* cover = static_cast<TCoverLabel*>(imCover);
    // A missing or unreadable file, like an empty path, leaves the label hidden and empty, and it
    // asks for no width.
    if (loaded.Image.isNull()) {
        imCover->hide();
        imCover->clear();
        cover->Wanted = QSize();
        return;
    }
    // The picture keeps its proportions inside the room it has.
    const QImage scaled = loaded.Image.scaled(QSize(width, height), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    cover->Wanted = QSize(scaled.width(), 0);
    // The maximum width stops the layout from widening the label past the picture. updateGeometry
    // makes the layout read the new sizeHint.
    imCover->setMaximumWidth(scaled.width());
    imCover->updateGeometry();
    imCover->setPixmap(QPixmap::fromImage(scaled));
    imCover->show();
}

void TfmMain::ShowMusicBrowser()
{
    // An empty table of contents never matches, so its words are always set again.
    const QString toc = MusicBrowserToc(static_cast<const TAlbum*>(MusicView().CurrentItem()));
    // One lookup per disc shown: its answer, or the lookup still running, stays.
    if (!toc.isEmpty() && toc == FBrowserToc)
        return;
    FBrowserToc = toc;
    // Resetting the request id makes the callback drop an answer that is still on its way for the
    // previous disc.
    FBrowserRequest = 0;  // an answer still to come is not shown
    TCDDB2* client = TCDDB2::Instance();
    if (toc.isEmpty() || !client) {
        pnMusicBrowser->setPlainText(toc.isEmpty() ? MusicBrowserWords(MusicBrowserNoToc) : tr(InitErrorMessage));
        return;
    }
    pnMusicBrowser->setPlainText(MusicBrowserWords(MusicBrowserLookingUp));
    // The callback holds a QPointer, so an answer that arrives after the window is gone is
    // ignored. Only an answer whose request id matches the one stored below is shown.
    client->OnInfoAnswer = [self = QPointer<TfmMain>(this)](const TCDDB2::TInfoAnswer& answer) {
        if (self && answer.Request == self->FBrowserRequest)
            self->pnMusicBrowser->setPlainText(MusicBrowserText(answer));
    };
    FBrowserRequest = client->InfoLookup(toc);
}

void TfmMain::UpdateActions()
{
    // The panel is refreshed before the base class updates the actions.
    UpdateInfoPanel();
    TfmMainBase::UpdateActions();
    const bool thumbnails = ListShowsThumbnails(FView);
    // The model is told that its images changed only when thumbnails are switched on or off and a
    // list model exists.
    if (thumbnails != FThumbnailImages && ListModel()) {
        FThumbnailImages = thumbnails;
        ListModel()->ImagesChanged();
    }
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The cover follows the panel's height, whatever changes it: the window or either splitter.
    if (event->type() == QEvent::Resize && imCover && watched == imCover->parentWidget())
        UpdateInfoPanel();
    return TfmMainBase::eventFilter(watched, event);
}
