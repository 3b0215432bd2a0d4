#pragma once
// What the music window's own commands do to the collection and the view,
// apart from their windows: finding the album of the CD in the drive,
// playing a track's audio file, repairing the cover thumbnails, and what the
// information panel shows for the current album or track.

#include "cd/cCddb2.h"
#include "explorer/cMusicExplorerView.h"
#include "shell/cProcess.h"

#include <QString>

// ---- Find CD by Scanning

enum class TFindCdOutcome
{
    NotFound,        // no album has a disc with the CD's media identity
    Selected,        // the disc's node is selected
    NotInList,       // the album's folder or its own node is not in the tree (grouping or filter)
};

struct TFindCdResult
{
    TFindCdOutcome Outcome = TFindCdOutcome::NotFound;
    TAlbum* Album = nullptr;
    int DiscIndex = -1;
};

// Finds the first album (in album-list order) with a disc of media identity
// msId and selects that disc's node, inside the album's folder when the view
// has a folder field. Identity 0 never matches. The view must be album view.
TFindCdResult SelectCdInView(TMusicExplorerView& view, uint32_t msId);
// The message the user is shown for result; empty when the disc was selected.
QString FindCdMessage(const TFindCdResult& result);

inline const QString SwitchToAlbumViewQuestion =
    QStringLiteral("Finding a CD by Scanning is only possible in Album View.\r\n"
                   "Do you want Music Almanac to switch to Album View now?");
// The question as the window asks it: in the program's language.
QString SwitchToAlbumViewText();

// ---- Play Audio File

// The full name of the current track's audio file; empty without a current
// track or when it names none.
QString CurrentAudioFile(const TMusicExplorerView& view);

// ---- the list's large images

// An album list shown as icons shows the collection's cover thumbnails as its
// large images; every other list the 32-by-32 pictures.
inline bool ListShowsThumbnails(const TExplorerView& view)
{
    return view.ListMode == ListModeItems && view.ListViewStyle == ListStyleIcons;
}

// ---- information panel

struct TInfoPanelContent
{
    bool HasAlbum = false;
    QString Notes;      // the track's lyrics, or else the album's notes
    QString CoverFile;  // full name of the album's cover when the file exists
};

// What "Cover / Notes" shows for the view's current album and track.
TInfoPanelContent InfoPanelContent(const TMusicExplorerView& view);

// The table of contents "CDDB Music Browser" looks the album up by: its first
// disc's TOC string when that is a CD's table of contents, else empty (no
// disc, or a disc that was never read from a CD).
QString MusicBrowserToc(const TAlbum* album);
// What "CDDB Music Browser" shows for the disc database's answer about the
// album's first disc: the disc as plain text (title, artist, year, genre, the
// extended data and the track list), or what the answer says instead.
QString MusicBrowserText(const TCDDB2::TInfoAnswer& answer);
// The English texts; MusicBrowserWords gives them in the program's language.
inline const QString MusicBrowserNoToc = QString::fromUtf8(
    QT_TRANSLATE_NOOP("MusicBrowser", "The first disc of this album has no disc id (no table of contents): "
                                      "there is nothing to look up."));
inline const QString MusicBrowserLookingUp =
    QString::fromUtf8(QT_TRANSLATE_NOOP("MusicBrowser", "Looking up the disc information..."));
inline const QString MusicBrowserNoMatch = QString::fromUtf8(
    QT_TRANSLATE_NOOP("MusicBrowser", "The disc database knows no disc with this table of contents."));
inline const QString MusicBrowserFailed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("MusicBrowser", "The disc information could not be looked up:\n%1"));
QString MusicBrowserWords(const QString& english);

// ---- Repair Cover Thumbnails

// Makes every album's thumbnail again from its cover file, album by album.
// A cover that cannot be read clears the album's thumbnail; an album whose
// cover file is missing keeps its own. A cancel keeps what was made so far.
class TRepairThumbnailsProcess : public TProcess
{
public:
    TRepairThumbnailsProcess(TMusicRoot& root, QObject* owner = nullptr) : TProcess(owner), FRoot(root) {}
    // Answers the number of albums whose thumbnail was made or cleared.
    int Execute();

private:
    TMusicRoot& FRoot;
};
