/*
 * Imports and exports CD records through a Windows CD Player INI file, keeping the file
 * byte-for-byte where nothing changed. TBigIniFile reads the file once into a preamble and ordered
 * sections, indexes the first section of each name, edits lines in place and writes everything
 * back with a backup. The Catalogues helpers split decoded lines, build albums, discs and tracks
 * in the music root, and phrase the user messages. TImportMsCdPlayer turns each section whose name
 * is a disc identity into a new album, skipping identities already held. TExportMsCdPlayer writes
 * each disc with an identity into its section and saves once at the end.
 */
#include "exchange/cCdPlayer.h"

#include "Music/cMusicData.h"
#include "Shared/cDataLookups.h"
#include "platform/cTextCodec.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Stripping CR and LF keeps a written key, value or section name from breaking into extra lines,
// which would otherwise be read back as other keys or sections.
QString WithoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

} // namespace

// ---------------------------------------------------------------- TBigIniFile

TBigIniFile::TBigIniFile(const QString& fileName) : FFileName(fileName)
{
    // A missing file is not an error: the object stays empty, and Save later creates the file.
    QFile file(fileName);
    if (!file.exists())
        return;
    if (file.size() > MaxFileSize) {
        FError = QCoreApplication::translate("CdPlayer", "The file is larger than %1 MB.").arg(MaxFileSize >> 20);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        FError = file.errorString();
        return;
    }
    // Reading one byte past the limit catches a file that grew after the size check.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFileSize) {
        FError = file.errorString();
        return;
    }
    Parse(bytes);
}

TBigIniFile TBigIniFile::FromBytes(const QByteArray& bytes)
{
    TBigIniFile ini;
    // Bytes past the limit are cut off rather than refused.
    ini.Parse(bytes.left(MaxFileSize));
    return ini;
}

std::optional<uint32_t> TBigIniFile::ParseIdentity(QStringView name)
{
    name = name.trimmed();
    // At most eight hex digits, so the value always fits in 32 bits.
    if (name.isEmpty() || name.size() > 8)
        return std::nullopt;
    uint32_t id = 0;
    for (const QChar c : name) {
        const int digit = c.isDigit() ? c.unicode() - u'0'
                          : (c.toLower() >= u'a' && c.toLower() <= u'f') ? c.toLower().unicode() - u'a' + 10
                                                                           : -1;
        // Checking the code point rejects digits from other scripts that isDigit accepts but that
        // the arithmetic above would misread.
        if (digit < 0 || c.unicode() > 0x7F)
            return std::nullopt;
        id = id << 4 | uint32_t(digit);
    }
    // Zero is refused because a disc identity of 0 means the disc has none.
    if (id == 0)
        return std::nullopt;
    return id;
}

QString TBigIniFile::IndexKey(const QString& name)
{
    // Identity names are normalised, so "00ABC123" and "abc123" share a key; any other name is
    // matched trimmed and case-insensitively.
    if (const auto id = ParseIdentity(name))
        return IdentityName(*id);
    return QStringLiteral("\x01") + name.trimmed().toLower();  // never a hexadecimal text
}

void TBigIniFile::Parse(const QByteArray& bytes)
{
    TSection* current = nullptr;
    for (const QString& line : Catalogues::SplitLines(bytes)) {
        // A bracketed line starts a section. Lines before the first section go to the preamble so
        // they are written back unchanged.
        if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
            const QString name = line.mid(1, line.size() - 2);
            const QString key = IndexKey(name);
            // Only the first section of a name counts; a repeat is written
            // back as it was but never read or changed.
            const bool repeat = FIndex.contains(key);
            if (!repeat)
                FIndex.insert(key, int(FSections.size()));
            FSections.push_back({name, {}, false, repeat});
            current = &FSections.back();
        } else if (current) {
            current->Lines << line;
        } else {
            FPreamble << line;
        }
    }
}

QStringList TBigIniFile::SectionNames() const
{
    QStringList names;
    names.reserve(qsizetype(FSections.size()));
    for (const TSection& s : FSections)
        if (!s.Repeat)
            names << s.Name;
    return names;
}

int TBigIniFile::Find(const QString& section) const
{
    return FIndex.value(IndexKey(section), -1);
}

// Matches the part before the first '=' trimmed and case-insensitively; lines without '=' are
// skipped, and the first match wins.
int TBigIniFile::FindKey(const TSection& section, QStringView key)
{
    for (qsizetype i = 0; i < section.Lines.size(); ++i) {
        const QString& line = section.Lines.at(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && QStringView(line).left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

bool TBigIniFile::HasKey(const QString& section, const QString& key) const
{
    const int s = Find(section);
    return s >= 0 && FindKey(FSections[size_t(s)], key) >= 0;
}

QString TBigIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const int s = Find(section);
    if (s < 0)
        return def;
    const TSection& sec = FSections[size_t(s)];
    const int k = FindKey(sec, key);
    if (k < 0)
        return def;
    const QString& line = sec.Lines.at(k);
    // The value is everything after the first '=', untrimmed, so it may itself contain '='.
    return line.mid(line.indexOf(u'=') + 1);
}

int TBigIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    bool ok = false;
    // An absent key or a non-numeric value gives def.
    const int v = ReadString(section, key).trimmed().toInt(&ok);
    return ok ? v : def;
}

void TBigIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    int s = Find(section);
    // A new section is marked as added, which makes ToBytes put an empty line before it.
    if (s < 0) {
        s = int(FSections.size());
        FIndex.insert(IndexKey(section), s);
        FSections.push_back({WithoutLineBreaks(section), {}, true});
        FChanged = true;
    }
    TSection& sec = FSections[size_t(s)];
    const QString cleanKey = WithoutLineBreaks(key);
    const QString line = cleanKey + u'=' + WithoutLineBreaks(value);
    const int k = FindKey(sec, cleanKey);
    if (k >= 0) {
        // Rewriting an identical line leaves FChanged false, so an export that changes nothing
        // does not rewrite the file.
        if (sec.Lines.at(k) != line) {
            sec.Lines[k] = line;
            FChanged = true;
        }
        return;
    }
    // New keys go after the section's last non-empty line, so the empty line
    // that parts it from the next section stays last.
    qsizetype at = sec.Lines.size();
    // Example: lines "a=1", "", "" with a new "b=2" become "a=1", "b=2", "", "".
    while (at > 0 && sec.Lines.at(at - 1).isEmpty())
        --at;
    sec.Lines.insert(at, line);
    FChanged = true;
}

QByteArray TBigIniFile::ToBytes() const
{
    QString text;
    const auto add = [&text](const QString& line) {
        text += line;
        text += QLatin1StringView("\r\n");
    };
    // Every line is ended with CRLF, and the text is encoded with the same ANSI codec SplitLines
    // decodes with.
    for (const QString& line : FPreamble)
        add(line);
    for (const TSection& s : FSections) {
        // Sections read keep their lines as they were; an added one is parted
        // from what precedes it by an empty line.
        if (s.Added && !text.isEmpty() && !text.endsWith(QLatin1StringView("\r\n\r\n")))
            add(QString());
        add(u'[' + s.Name + u']');
        for (const QString& line : s.Lines)
            add(line);
    }
    return TextCodec::EncodeAnsi(text);
}

bool TBigIniFile::Save()
{
    // A read or write error makes every later Save fail without touching the file.
    if (!FError.isEmpty())
        return false;
    if (!FChanged)
        return true;
    const QByteArray bytes = ToBytes();
    // The existing file is copied to ".bak" before being replaced; if reading it or writing the
    // backup fails, the original is left untouched.
    if (QFileInfo::exists(FFileName)) {
        QFile old(FFileName);
        QSaveFile backup(FFileName + QStringLiteral(".bak"));
        QByteArray previous;
        if (!old.open(QIODevice::ReadOnly) || (previous = old.readAll(), old.error() != QFileDevice::NoError)) {
            FError = old.errorString();
            return false;
        }
        if (!backup.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || backup.write(previous) != previous.size() || !backup.commit()) {
            FError = backup.errorString();
            return false;
        }
    }
    QSaveFile file(FFileName);
    // QSaveFile replaces the target only on commit, so a failed write leaves the previous file in
    // place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit()) {
        FError = file.errorString();
        return false;
    }
    FChanged = false;
    return true;
}

QString TMsCdPlayerIniFile::Locate(const QString& windowsFolder)
{
    QString folder = windowsFolder;
    if (folder.isEmpty())
        folder = QDir(Catalogues::WinePrefix()).filePath(QStringLiteral("drive_c/windows"));
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    // QDir name filters match case-insensitively here, so an existing file is found whatever its
    // case; otherwise the path uses FileTitle.
    const QStringList names = dir.entryList({FileTitle}, QDir::Files | QDir::Hidden);
    return dir.filePath(names.isEmpty() ? FileTitle : names.first());
}

// ---------------------------------------------------------------- shared by the imports

namespace Catalogues {

QString WinePrefix()
{
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    // Without WINEPREFIX, Wine's default prefix under the home folder is used.
    return prefix.isEmpty() ? QDir::home().filePath(QStringLiteral(".wine")) : prefix;
}

QString ExportQuestion(int count, bool allAlbums, bool cdValet)
{
    // QT_TRANSLATE_NOOP only marks the strings for extraction; translate looks them up at run time
    // under the same "CdPlayer" context.
    const char* text =
        cdValet
            ? (allAlbums
                   ? QT_TRANSLATE_NOOP("CdPlayer", "%1 Albums in database. Export these to the CDValet database now?")
                   : QT_TRANSLATE_NOOP("CdPlayer", "%1 Albums in list. Export these to the CDValet database now?"))
            : (allAlbums ? QT_TRANSLATE_NOOP("CdPlayer", "%1 Albums in database. Do you want to export these to your "
                                                         "CDPLAYER.INI file now?")
                         : QT_TRANSLATE_NOOP("CdPlayer", "%1 Albums in list. Do you want to export these to your "
                                                         "CDPLAYER.INI file now?"));
    return QCoreApplication::translate("CdPlayer", text).arg(count);
}

QStringList SplitLines(const QByteArray& bytes)
{
    const QString text = TextCodec::DecodeAnsi(bytes);
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    // CRLF, a lone CR and a lone LF each end one line; a final line break adds no empty line, and
    // empty bytes give an empty list. Example: "a\r\n\r\nb" gives "a", "", "b".
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines << text.mid(start, end - start);
        start = end;
        if (start < n && text[start] == u'\r')
            ++start;
        if (start < n && text[start] == u'\n')
            ++start;
    }
    return lines;
}


QString ImportedMessage(int imported, int skipped)
{
    QString text = QCoreApplication::translate("CdPlayer", "Imported %1 CDs").arg(imported);
    if (skipped > 0)
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate("CdPlayer",
                                            "Skipped %1 CDs because they were already in your Music Almanac database.")
                    .arg(skipped);
    return text;
}

QString LookupName(const TLookupItem* item)
{
    return item ? item->Name : QString();
}

QString DiscArtist(const TDisc& disc, const TAlbum& album)
{
    // A disc's own artist overrides the album's; when neither is set the result is empty.
    return LookupName(disc.Artist ? disc.Artist : album.Artist);
}

QString DiscTitle(const TDisc& disc, const TAlbum& album)
{
    // Example: disc 2 of a two-disc album "Live" is titled "Live (disc 2)".
    if (album.DiscCount() <= 1)
        return album.Title;
    return album.Title + QStringLiteral(" (disc ") + QString::number(disc.Index) + u')';
}

QSet<uint32_t> MediaIdentities(const TMusicRoot& root)
{
    QSet<uint32_t> ids;
    for (int i = 0; i < root.Albums()->Count(); ++i) {
        const TAlbum* album = root.Album(i);
        for (int d = 0; d < album->DiscCount(); ++d)
            if (album->Disc(d)->MsId != 0)
                ids.insert(album->Disc(d)->MsId);
    }
    return ids;
}

TDisc* AddAlbum(TMusicRoot& root, uint32_t id, const QString& artist, const QString& title)
{
    TAlbumList& list = *root.Albums();
    // Both the album list and the root advance their indexes, so the next album added gets a fresh
    // number.
    auto* album = static_cast<TAlbum*>(list.AddNew());
    list.AssignNextIndex(*album);
    root.AdvanceIndex();
    album->Artist = root.LookupListByID(MusicField::Artist)->FindOrAdd(artist.trimmed());
    album->Title = title;
    album->Format = root.LookupListByID(MusicField::Format)->FindOrAdd(QStringLiteral("CD"));
    // The album's Children takes ownership of the disc through the unique_ptr; the raw pointer
    // returned stays owned by the album.
    auto* disc = new TDisc(album, album->Children.List());
    album->Children.Add(std::unique_ptr<TDataObject>(disc));
    disc->Index = 1;
    disc->MsId = id;
    disc->Title = title;
    return disc;
}

TTrack* AddTrack(TDisc& disc, int number, const QString& title, const QString& artist)
{
    auto* track = new TTrack(&disc, disc.Children.List());
    disc.Children.Add(std::unique_ptr<TDataObject>(track));
    track->Index = number;
    track->Position = number;
    track->Title = title;
    // An empty artist, or a disc that is not under a music root, leaves the track artist unset.
    if (!artist.isEmpty())
        if (auto* root = dynamic_cast<TMusicRoot*>(disc.GetRoot()))
            track->Artist = root->LookupListByID(MusicField::Artist)->FindOrAdd(artist);
    return track;
}

} // namespace Catalogues

// ---------------------------------------------------------------- TImportMsCdPlayer

TImportMsCdPlayer::TImportMsCdPlayer(TMusicRoot& root, QObject* owner) : TProcess(owner), FRoot(root) {}

bool TImportMsCdPlayer::Run()
{
    FImported = FSkipped = 0;
    SetCaption(QCoreApplication::translate("CdPlayer", "Import from MS CD Player"));
    SetMessage(QCoreApplication::translate("CdPlayer", "Importing CDs..."));
    const TMsCdPlayerIniFile ini(FileName);
    if (!ini.Error().isEmpty()) {
        ShowInfo(QCoreApplication::translate("CdPlayer", "Could not read \"%1\"\n%2").arg(FileName, ini.Error()));
        return false;
    }
    const QStringList sections = ini.SectionNames();
    Max = int(sections.size());
    if (!AskYesNo(QCoreApplication::translate("CdPlayer",
                                              "%1 CDs found in your CDPLAYER.INI file. Do you want to import "
                                              "these into your Music Almanac database now?")
                      .arg(sections.size())))
        return false;

    // known grows as albums are added, so an identity met twice in one run is imported only once.
    QSet<uint32_t> known = Catalogues::MediaIdentities(FRoot);
    {
        TRun run(*this);
        for (qsizetype i = 0; i < sections.size() && !Cancelled(); ++i) {
            const QString& section = sections.at(i);
            const auto id = TBigIniFile::ParseIdentity(section);
            // Sections whose names are not identities are passed over without being counted as
            // imported or skipped.
            if (id) {
                if (known.contains(*id)) {
                    ++FSkipped;
                } else {
                    known.insert(*id);
                    const QString title = ini.ReadString(section, QStringLiteral("title"));
                    TDisc* disc = Catalogues::AddAlbum(FRoot, *id, ini.ReadString(section, QStringLiteral("artist")), title);
                    // numtracks is clamped to 0..MaxTracks, so a missing, negative or huge count
                    // cannot create unbounded tracks.
                    const int count = std::clamp(ini.ReadInteger(section, QStringLiteral("numtracks"), 0), 0,
                                                 TMsCdPlayerIniFile::MaxTracks);
                    for (int t = 1; t <= count; ++t)
                        Catalogues::AddTrack(*disc, t, ini.ReadString(section, QString::number(t - 1)));
                    // RebuildTrackList runs once after every track has been added to the disc.
                    disc->RebuildTrackList();
                    ++FImported;
                }
            }
            SetPosition(int(i + 1));
        }
    }
    ShowInfo(Catalogues::ImportedMessage(FImported, FSkipped));
    // Answers true only when at least one album was added; the summary is shown either way.
    return FImported > 0;
}

// ---------------------------------------------------------------- TExportMsCdPlayer

TExportMsCdPlayer::TExportMsCdPlayer(QObject* owner) : TProcess(owner) {}

bool TExportMsCdPlayer::Run()
{
    FAdded = FUpdated = FSkipped = 0;
    SetCaption(QCoreApplication::translate("CdPlayer", "Export to MS CD Player"));
    SetMessage(QCoreApplication::translate("CdPlayer", "Exporting CDs..."));
    // Progress counts albums, not discs.
    Max = int(Albums.size());
    TMsCdPlayerIniFile ini(FileName);
    if (!ini.Error().isEmpty()) {
        ShowInfo(QCoreApplication::translate("CdPlayer", "Could not read \"%1\"\n%2").arg(FileName, ini.Error()));
        return false;
    }
    {
        TRun run(*this);
        for (size_t i = 0; i < Albums.size() && !Cancelled(); ++i) {
            const TAlbum& album = *Albums[i];
            for (int d = 0; d < album.DiscCount(); ++d) {
                const TDisc& disc = *album.Disc(d);
                // A disc without an identity has no section to write, so it is counted as skipped.
                if (disc.MsId == 0) {
                    ++FSkipped;
                    continue;
                }
                const QString section = TBigIniFile::IdentityName(disc.MsId);
                // A section counts as updated only when it already holds numtracks; a section that
                // exists without that key still counts as added.
                if (ini.HasKey(section, QStringLiteral("numtracks")))
                    ++FUpdated;
                else
                    ++FAdded;
                ini.WriteInteger(section, QStringLiteral("EntryType"), 1);
                ini.WriteString(section, QStringLiteral("artist"), Catalogues::DiscArtist(disc, album));
                ini.WriteString(section, QStringLiteral("title"), Catalogues::DiscTitle(disc, album));
                // The CD Player numbers tracks by their place on the disc, from 0.
                const int n = int(std::min<size_t>(disc.Tracks.size(), TMsCdPlayerIniFile::MaxTracks));
                QString order;
                for (int t = 0; t < n; ++t) {
                    const TTrack& track = *disc.Tracks[size_t(t)];
                    // A track with its own artist is written as "Artist - Title".
                    const QString title = track.Artist
                                              ? Catalogues::LookupName(track.Artist) + QStringLiteral(" - ") + track.Title
                                              : track.Title;
                    ini.WriteString(section, QString::number(t), title);
                    // Example: three tracks give the order "0 1 2 " with a trailing space.
                    order += QString::number(t) + u' ';
                }
                ini.WriteString(section, QStringLiteral("order"), order);
                ini.WriteInteger(section, QStringLiteral("numplay"), n);
                ini.WriteInteger(section, QStringLiteral("numtracks"), n);
            }
            SetPosition(int(i + 1));
        }
    }
    // The file is saved once, after the loop, so a cancelled run still writes the discs handled so
    // far.
    if (!ini.Save()) {
        ShowInfo(QCoreApplication::translate("CdPlayer", "Could not write \"%1\"\n%2").arg(FileName, ini.Error()));
        return false;
    }
    QString text = QCoreApplication::translate("CdPlayer", "Added %1 CDs to CDPLAYER.INI").arg(FAdded);
    if (FUpdated > 0)
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate("CdPlayer", "Updated %1 CDs because they were already there").arg(FUpdated);
    if (FSkipped > 0)
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate("CdPlayer", "Skipped %1 CDs because they had no valid MS Disc ID")
                    .arg(FSkipped);
    ShowInfo(text);
    return true;
}
