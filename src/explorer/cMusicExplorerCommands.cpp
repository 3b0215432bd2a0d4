/*
 * Carries out the music window's commands apart from their windows: finding and selecting the disc
 * of a scanned CD in the explorer tree, finding the current track's audio and lyrics files and the
 * album's cover for the information panel, turning a disc database answer into plain text for the
 * browser, and remaking cover thumbnails as a cancellable process. A file name stored on a track
 * or album goes through ResolveFile against its folder before use, and lyrics and covers are shown
 * only when QFileInfo finds a file there. The CD search expands tree nodes as it goes, so it
 * changes which nodes exist and which one is selected.
 */
#include "explorer/cMusicExplorerCommands.h"

#include "cd/cCdDevice.h"
#include "editors/cCoverPicture.h"
#include "editors/cItemEditing.h"
#include "editors/cTrackEditing.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QFileInfo>

TFindCdResult SelectCdInView(TMusicExplorerView& view, uint32_t msId)
{
    TFindCdResult result;
    // FindAlbumByMsId fills DiscIndex through the pointer; a null album returns with Outcome still
    // at its default, NotFound.
    result.Album = view.MusicRoot()->FindAlbumByMsId(msId, &result.DiscIndex);
    if (!result.Album)
        return result;
    TExplorerNode* parent = view.RootNode();
    // With a folder field the album sits under the node of its value; an album holding no value
    // sits under the view's None item, so a null lookup item is mapped to NoneItem.
    if (view.FolderField) {
        TLookupItem* value = result.Album->GetValueAsLookupItem(*view.FolderField, true);
        parent = view.ExpandToChild(parent, value ? static_cast<TDataObject*>(value) : view.NoneItem());
    }
    // No folder for it, or no node of its own there: the grouping or the filter leaves it out.
    TExplorerNode* albumNode = parent ? view.ExpandToChild(parent, result.Album) : nullptr;
    if (!albumNode) {
        result.Outcome = TFindCdOutcome::NotInList;
        return result;
    }
    view.ExpandToChild(albumNode, nullptr);  // opens the album: its disc nodes are made
    // When the album node has fewer disc children than DiscIndex + 1, the album node itself is
    // selected instead of a disc.
    const bool hasDisc = result.DiscIndex < albumNode->ChildCount();
    view.SelectAndShow(hasDisc ? albumNode->Child(result.DiscIndex) : albumNode);
    result.Outcome = TFindCdOutcome::Selected;
    return result;
}

QString FindCdMessage(const TFindCdResult& result)
{
    // Only NotFound and NotInList give a text; the final return covers any value outside the
    // switch.
    switch (result.Outcome) {
    case TFindCdOutcome::NotFound:
        return QCoreApplication::translate("TMusicExplorerCommands", "CD not found in database.");
    case TFindCdOutcome::Selected: return QString();
    case TFindCdOutcome::NotInList:
        return QCoreApplication::translate("TMusicExplorerCommands",
                                           "CD was found in database, but is not in the current list, because of "
                                           "the current grouping or filter.");
    }
    return QString();
}

QString SwitchToAlbumViewText()
{
    // Line by line: the line break stays out of the texts to translate.
    return QCoreApplication::translate("TMusicExplorerCommands",
                                       "Finding a CD by Scanning is only possible in Album View.") +
           QStringLiteral("\r\n") +
           QCoreApplication::translate("TMusicExplorerCommands",
                                       "Do you want Music Almanac to switch to Album View now?");
}

QString CurrentAudioFile(const TMusicExplorerView& view)
{
    const TCustomTrack* track = view.CurrentTrack();
    if (!track || track->AudioFile.isEmpty())
        return QString();
    return ResolveFile(track->AudioFile, TrackEditing::AudioFolder()).FullPath;
}

TInfoPanelContent InfoPanelContent(const TMusicExplorerView& view)
{
    TInfoPanelContent content;
    // The music view's CurrentItem already maps a track row to its album, so this cast sees an
    // album or null.
    const auto* album = static_cast<const TAlbum*>(view.CurrentItem());
    if (!album)
        return content;
    content.HasAlbum = true;
    const TCustomTrack* track = view.CurrentTrack();
    // Lyrics replace the album's notes only when the track names a lyrics file and that file
    // exists; otherwise, including album rows with no current track, the album's notes are shown.
    const QString lyrics = track && !track->LyricsFile().isEmpty()
                               ? ResolveFile(track->LyricsFile(), TrackEditing::LyricsFolder()).FullPath
                               : QString();
    content.Notes = !lyrics.isEmpty() && QFileInfo(lyrics).isFile() ? TrackEditing::ReadLyrics(lyrics) : album->Notes();
    if (!album->CoverFile.isEmpty()) {
        const QString cover = ResolveFile(album->CoverFile, CoversFolder()).FullPath;
        if (QFileInfo(cover).isFile())
            content.CoverFile = cover;
    }
    return content;
}

QString MusicBrowserToc(const TAlbum* album)
{
    const TDisc* disc = album && album->DiscCount() > 0 ? album->Disc(0) : nullptr;
    if (!disc)
        return QString();
    // Parse serves only as a check: a TOC string it rejects with ECdScanner counts as no TOC, and
    // an accepted one is returned with its runs of whitespace collapsed by simplified.
    try {
        CdToc::Parse(disc->TocString);
        return disc->TocString.simplified();
    } catch (const ECdScanner&) {
        return QString();
    }
}

QString MusicBrowserWords(const QString& english)
{
    // The English text's UTF-8 bytes are the source key, so translation matches the
    // QT_TRANSLATE_NOOP texts marked in the MusicBrowser context.
    return QCoreApplication::translate("MusicBrowser", english.toUtf8().constData());
}

QString MusicBrowserText(const TCDDB2::TInfoAnswer& answer)
{
    if (answer.Kind == TCDDB2::TInfoAnswer::Failed)
        return MusicBrowserWords(MusicBrowserFailed).arg(answer.Error);
    if (answer.Kind == TCDDB2::TInfoAnswer::NoMatch || !answer.Disc)
        return MusicBrowserWords(MusicBrowserNoMatch);
    const TDiscDbEntry& disc = *answer.Disc;
    // Four heading lines, then the extended data after a blank line if any, a blank line, and one
    // numbered line per track: index 0 with artist "X" and title "Y" gives "1. X / Y", without an
    // artist "1. Y", and Extra follows indented by four spaces.
    QStringList lines{QCoreApplication::translate("TMusicExplorerCommands", "Title: %1").arg(disc.Title),
                      QCoreApplication::translate("TMusicExplorerCommands", "Artist: %1").arg(disc.Artist),
                      QCoreApplication::translate("TMusicExplorerCommands", "Year: %1").arg(disc.Year),
                      QCoreApplication::translate("TMusicExplorerCommands", "Genre: %1").arg(disc.Genre)};
    if (!disc.Extended.isEmpty())
        lines << QString() << disc.Extended;
    lines << QString();
    for (size_t i = 0; i < disc.Tracks.size(); ++i) {
        const TDiscDbTrack& t = disc.Tracks[i];
        lines << QStringLiteral("%1. %2%3").arg(i + 1).arg(t.Artist.isEmpty() ? QString() : t.Artist + QStringLiteral(" / "), t.Title);
        if (!t.Extra.isEmpty())
            lines << QStringLiteral("    ") + t.Extra;
    }
    return lines.join(u'\n');
}

int TRepairThumbnailsProcess::Execute()
{
    int changed = 0;
    SetCaption(QCoreApplication::translate("TMusicExplorerCommands", "Repair Cover Thumbnails"));
    SetMessage(QCoreApplication::translate("TMusicExplorerCommands", "Repairing cover thumbnails..."));
    // Max is the album count and SetPosition(i + 1) runs after each album, so the progress reaches
    // Max when every album has been visited.
    Max = FRoot.MainList->Count();
    TRun run(*this);
    const QString folder = CoversFolder();
    // Cancelled is checked before each album, so a cancel stops between albums and keeps the
    // thumbnails already changed.
    for (int i = 0; i < FRoot.MainList->Count() && !Cancelled(); ++i) {
        TAlbum* album = FRoot.Album(i);
        const QString cover = album->CoverFile.isEmpty() ? QString() : ResolveFile(album->CoverFile, folder).FullPath;
        if (!cover.isEmpty() && QFileInfo(cover).isFile()) {
            const CoverPicture::TLoaded loaded = CoverPicture::Load(cover);
            if (loaded.Thumbnail.isNull())
                album->ClearThumbnail();
            else
                album->SetThumbnail(loaded.Thumbnail);
            // Counts an album whose cover file exists, whether its thumbnail was set or cleared;
            // albums without an existing cover are neither touched nor counted.
            ++changed;
        }
        SetPosition(i + 1);
    }
    return changed;
}
