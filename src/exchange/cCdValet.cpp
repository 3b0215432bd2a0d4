/*
 * Reads and writes the CD Valet database with Qt file classes and turns its records into albums or
 * albums into records. An import locates the folder, locks it, reads the index and data files as
 * lines, then walks the data file record by record alongside the index lines and adds each new,
 * intact CD as an album with its tracks. An export locks the folder, appends the new records to
 * the data file in buffered writes, and only then rewrites the whole index, so the index never
 * names a record the data file lacks. ReadRecord and WriteRecord use the same line layout, and
 * TRecordReader keeps each read inside one record.
 */
#include "exchange/cCdValet.h"

#include "Music/cMusicData.h"
#include "exchange/cCdPlayer.h"
#include "platform/cTextCodec.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>

namespace {

// A line holding only this character ends each record; ReadRecord searches for it and WriteRecord
// writes it last.
const QString FormFeed = QStringLiteral("\f");

// The Windows-1252 characters whose bytes are 128 to 159, as ASCII.
QString AsciiPunctuation(char16_t c)
{
    // Maps each character to a fixed ASCII spelling; U+2026, for example, becomes "...".
    // Characters not listed give an empty string, so Cleaned drops them.
    switch (c) {
    case 0x20AC: return QStringLiteral("EUR");
    case 0x201A: return QStringLiteral(",");
    case 0x0192: return QStringLiteral("f");
    case 0x201E: case 0x201C: case 0x201D: return QStringLiteral("\"");
    case 0x2026: return QStringLiteral("...");
    case 0x2020: case 0x2021: return QStringLiteral("+");
    case 0x02C6: return QStringLiteral("^");
    case 0x2030: return QStringLiteral("%o");
    case 0x0160: return QStringLiteral("S");
    case 0x2039: return QStringLiteral("<");
    case 0x0152: return QStringLiteral("OE");
    case 0x017D: return QStringLiteral("Z");
    case 0x2018: case 0x2019: return QStringLiteral("'");
    case 0x2022: return QStringLiteral("*");
    case 0x2013: case 0x2014: return QStringLiteral("-");
    case 0x02DC: return QStringLiteral("~");
    case 0x2122: return QStringLiteral("(TM)");
    case 0x0161: return QStringLiteral("s");
    case 0x203A: return QStringLiteral(">");
    case 0x0153: return QStringLiteral("oe");
    case 0x017E: return QStringLiteral("z");
    case 0x0178: return QStringLiteral("Y");
    default: return QString();
    }
}

// Texts in the data file hold no control characters and no byte from 127 to
// 159: the Windows-1252 punctuation there is written as ASCII.
QString Cleaned(const QString& text)
{
    // Each character whose Windows-1252 byte is 127 to 159 is replaced by its ASCII spelling,
    // which may be empty. Other characters below 32 or from 127 to 159 are dropped, and all other
    // characters are kept. The text is then a single line, so the length written before it matches
    // what TRecordReader::Text counts.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int byte = TextCodec::AnsiByteOf(c.unicode());
        if (byte >= 127 && byte <= 159)
            out += AsciiPunctuation(c.unicode());
        else if (c.unicode() >= 32 && (c.unicode() < 127 || c.unicode() > 159))
            out += c;
    }
    return out;
}

// An integer line, with blanks around it allowed; empty or non-numeric text gives nullopt.
std::optional<int> Number(const QString& line)
{
    bool ok = false;
    const int v = line.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Reads the lines of one record, never past its end.
class TRecordReader
{
public:
    // FEnd is exclusive, usually the form feed line. The reader keeps a reference to lines, so the
    // list must outlive it.
    TRecordReader(const QStringList& lines, qsizetype from, qsizetype end) : FLines(lines), FAt(from), FEnd(end) {}

    // Returns false at the record's end and leaves out untouched, so a short record fails instead
    // of reading into the next one.
    bool Line(QString& out)
    {
        if (FAt >= FEnd)
            return false;
        out = FLines.at(FAt++);
        return true;
    }
    bool Skip(int count)
    {
        QString dummy;
        for (int i = 0; i < count; ++i)
            if (!Line(dummy))
                return false;
        return true;
    }
    bool Integer(int& out)
    {
        QString line;
        if (!Line(line))
            return false;
        const auto v = Number(line);
        if (!v)
            return false;
        out = *v;
        return true;
    }
    // A length, then lines joined by blanks until the text has that length
    // (at least one line: a text is written on a line even when empty).
    // With exact (notes), the text is cut to that length.
    bool Text(QString& out, bool exact = false)
    {
        // The length must be read and non-negative, and at least one line must follow. For
        // example, with length 11 and the lines "Hello" and "world", the loop gives "Hello world"
        // (size 11) and stops. A shorter joined text is still accepted when the record runs out of
        // lines.
        int length = 0;
        if (!Integer(length) || length < 0 || !Line(out))
            return false;
        QString more;
        while (out.size() < length && Line(more))
            out += u' ' + more;
        if (exact)
            out.truncate(length);
        return true;
    }

private:
    const QStringList& FLines;
    qsizetype FAt;
    qsizetype FEnd;
};

} // namespace

// ---------------------------------------------------------------- TCdValet

TCdValet::TCdValet(const QString& folder) : FFolder(folder) {}

// Defined here rather than in the header because FLock's QLockFile is only forward-declared there,
// and the unique_ptr needs the complete type to delete it.
TCdValet::~TCdValet() = default;

QString TCdValet::IndexPath() const
{
    return QDir(FFolder).filePath(IndexFileName);
}

QString TCdValet::DataPath() const
{
    return QDir(FFolder).filePath(DataFileName);
}

TCdValet::TLock TCdValet::Lock(int timeoutMs, bool readOnly)
{
    // Leaves FLock holding the lock file only when the lock was taken. LockFailedError means
    // another process holds the lock (Held); any other error means the file could not be made
    // (Denied).
    const auto tryLock = [this, timeoutMs](const QString& path) {
        FLock = std::make_unique<QLockFile>(path);
        FLock->setStaleLockTime(0);
        if (FLock->tryLock(timeoutMs))
            return TLock::Taken;
        const TLock result = FLock->error() == QLockFile::LockFailedError ? TLock::Held : TLock::Denied;
        FLock.reset();
        return result;
    };
    // A folder that cannot be written is never tried and is reported as Denied at once.
    const bool writable = QFileInfo(FFolder).isWritable();
    const TLock lock = writable ? tryLock(QDir(FFolder).filePath(LockFileName)) : TLock::Denied;
    // The temporary-folder fallback applies only to a readOnly lock that was Denied; Held and
    // Taken are returned as they are.
    if (lock != TLock::Denied || !readOnly)
        return lock;
    // The name comes from the first 16 hex digits of the SHA-1 of the folder's absolute path.
    // Every reader of the same folder therefore computes the same lock file, and different folders
    // get different ones.
    const QByteArray folder = QFileInfo(FFolder).absoluteFilePath().toUtf8();
    const QString name = QStringLiteral("CDValet-%1.lock")
                             .arg(QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16)));
    return tryLock(QDir(QDir::tempPath()).filePath(name));
}

QString TCdValet::LockMessage(TLock lock) const
{
    // Any other result is reported as the database being in use, so callers pass only results
    // other than Taken.
    if (lock == TLock::Denied)
        return QCoreApplication::translate(
                   "CdValet",
                   "The CDValet database cannot be locked: Music Almanac may not write to the folder \"%1\".")
            .arg(QDir::toNativeSeparators(FFolder));
    return LockedMessage();
}

QString TCdValet::LockedMessage()
{
    return QCoreApplication::translate("CdValet", "Another application is currently using the CDValet database.");
}

void TCdValet::Unlock()
{
    // Destroying the QLockFile releases the lock. An early return in Run gets the same effect when
    // db goes out of scope.
    FLock.reset();
}

QString TCdValet::NotFoundMessage(bool import)
{
    return import ? QCoreApplication::translate("CdValet",
                                                "Music Almanac could not find the CDValet application on this machine.")
                  : QCoreApplication::translate("CdValet",
                                                "Music Almanac could not find the CDValet application on this system.");
}

QString TCdValet::MainDirectoryFromRegistry(const QString& registryText)
{
    static const QString key = QStringLiteral("Software\\GHL Software\\CDValet\\CurrentVersion\\Options");
    // A backslash followed by another character is dropped and that character kept as it is, so
    // "\\\\" becomes "\\". A backslash at the very end is kept.
    const auto unescape = [](QStringView s) {
        QString out;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] == u'\\' && i + 1 < s.size())
                ++i;
            out += s[i];
        }
        return out;
    };
    bool inKey = false;
    for (const QStringView line : QStringView(registryText).split(u'\n')) {
        const QStringView t = line.trimmed();
        // Each bracketed header switches inKey on or off. The name is taken up to the last ']' and
        // compared, after unescaping, with key regardless of case.
        if (t.startsWith(u'[')) {
            const qsizetype close = t.lastIndexOf(u']');
            inKey = close > 0 && unescape(t.mid(1, close - 1)).compare(key, Qt::CaseInsensitive) == 0;
            continue;
        }
        static const QString name = QStringLiteral("\"MainDirectory\"=\"");
        // Only a quoted value on a "MainDirectory" line inside the options key is taken; the first
        // one found is returned.
        if (inKey && t.startsWith(name, Qt::CaseInsensitive) && t.endsWith(u'"') && t.size() > name.size())
            return unescape(t.mid(name.size(), t.size() - name.size() - 1));
    }
    return {};
}

QString TCdValet::UnixPath(const QString& prefix, const QString& windowsPath)
{
    // Needs a drive letter and a colon. "C:\Music\CDValet" becomes prefix +
    // "/dosdevices/c:/Music/CDValet" after cleanPath, and an empty path gives an empty result.
    if (windowsPath.size() < 2 || windowsPath[1] != u':' || !windowsPath[0].isLetter())
        return {};
    QString rest = windowsPath.mid(2);
    rest.replace(u'\\', u'/');
    return QDir::cleanPath(prefix + QStringLiteral("/dosdevices/") + windowsPath[0].toLower() + u':' + u'/' + rest);
}

QString TCdValet::Locate(const QString& folder)
{
    QString found = folder;
    // Only an empty folder falls back to the registry; a given folder is used as it is and only
    // checked to be a directory.
    if (found.isEmpty()) {
        const QString prefix = Catalogues::WinePrefix();
        QFile reg(QDir(prefix).filePath(QStringLiteral("system.reg")));
        // A missing system.reg has size 0 and then fails to open, which gives an empty result.
        if (reg.size() > MaxFileSize || !reg.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = reg.read(MaxFileSize);
        // Wine writes the registry as text with \x escapes for what is not ASCII.
        found = UnixPath(prefix, MainDirectoryFromRegistry(QString::fromUtf8(bytes)));
    }
    return !found.isEmpty() && QFileInfo(found).isDir() ? found : QString();
}

bool TCdValet::ReadLines(const QString& path, QStringList& lines, QString& error)
{
    lines.clear();
    QFile file(path);
    // The size is checked before reading. The read is also capped at MaxFileSize in case the file
    // grows after the check.
    if (file.size() > MaxFileSize) {
        error = QCoreApplication::translate("CdValet", "The file \"%1\" is larger than %2 MB.")
                    .arg(path)
                    .arg(MaxFileSize >> 20);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.read(MaxFileSize);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    lines = Catalogues::SplitLines(bytes);
    return true;
}

bool TCdValet::ReadRecord(const QStringList& lines, qsizetype& at, TCdValetRecord& record)
{
    // Reset first, so a damaged record leaves no fields from the previous one.
    record = TCdValetRecord();
    const qsizetype from = at;
    qsizetype end = from;
    while (end < lines.size() && lines.at(end) != FormFeed)
        ++end;
    // `at` moves past the form feed even when the record turns out damaged, so the caller's next
    // read starts at the next record.
    at = end < lines.size() ? end + 1 : end;

    TRecordReader in(lines, from, end);
    if (!in.Line(record.Identity))
        return false;
    record.Identity = record.Identity.trimmed();
    // The four skipped lines are the three fixed lines and the artist's length line that
    // WriteRecord writes, so the artist is read as a single line. The trailing line after LeadOut
    // is never read.
    int count = 0;
    if (!in.Skip(4) || !in.Line(record.Artist) || !in.Text(record.Title) || !in.Text(record.Notes, true) ||
        !in.Integer(count) || count < 0 || count > MaxTracks)
        return false;
    // count was checked to be 0 to MaxTracks before the resize.
    record.Tracks.resize(size_t(count));
    for (TCdValetRecord::TTrack& track : record.Tracks)
        if (!in.Integer(track.StartFrame) || !in.Text(track.Text) || !in.Text(track.Notes, true))
            return false;
    return in.Integer(record.LeadOut);
}

void TCdValet::WriteRecord(const TCdValetRecord& record, QString& out)
{
    // Every line gets CR LF, the form feed line included.
    const auto line = [&out](const QString& text) {
        out += text;
        out += QLatin1StringView("\r\n");
    };
    // The length is taken after cleaning, so it matches the text actually written.
    const auto text = [&line](const QString& value) {
        const QString clean = Cleaned(value);
        line(QString::number(clean.size()));
        line(clean);
    };
    line(Cleaned(record.Identity));
    line(QStringLiteral("0"));
    line(QStringLiteral("1"));
    line(QStringLiteral("0"));
    text(record.Artist);
    text(record.Title);
    // Album and track notes are always written empty, whatever the record holds.
    text(QString());
    line(QString::number(record.Tracks.size()));
    for (const TCdValetRecord::TTrack& track : record.Tracks) {
        line(QString::number(track.StartFrame));
        text(track.Text);
        text(QString());
    }
    line(QString::number(record.LeadOut));
    line(QStringLiteral("0"));
    line(FormFeed);
}

void TCdValet::SplitTrackText(const QString& text, QString& artist, QString& title)
{
    // Splits at the first " / " only: "A / B / C" gives artist "A" and title "B / C". Without a
    // separator the artist is empty. The export's "artist / title" track texts split back this
    // way.
    const qsizetype at = text.indexOf(QLatin1StringView(" / "));
    if (at < 0) {
        artist.clear();
        title = text.trimmed();
        return;
    }
    artist = text.left(at).trimmed();
    title = text.mid(at + 3).trimmed();
}

// ---------------------------------------------------------------- TImportFromCdValet

TImportFromCdValet::TImportFromCdValet(TMusicRoot& root, QObject* owner) : TProcess(owner), FRoot(root) {}

bool TImportFromCdValet::Run()
{
    // Resets the counts so that a repeated Run reports only its own results.
    FImported = FSkipped = FDamaged = 0;
    const QString folder = TCdValet::Locate(Folder);
    if (folder.isEmpty()) {
        ShowInfo(TCdValet::NotFoundMessage(true));
        return false;
    }
    TCdValet db(folder);
    // Locked readOnly, so a folder that cannot be written can still be imported through the
    // temporary lock.
    if (const TCdValet::TLock lock = db.Lock(LockTimeoutMs, true); lock != TCdValet::TLock::Taken) {
        ShowInfo(db.LockMessage(lock));
        return false;
    }
    if (!QFileInfo(db.IndexPath()).isFile() || !QFileInfo(db.DataPath()).isFile()) {
        ShowInfo(QCoreApplication::translate("CdValet", "CDValet database is empty"));
        return false;
    }
    QStringList index, data;
    QString error;
    if (!TCdValet::ReadLines(db.IndexPath(), index, error) || !TCdValet::ReadLines(db.DataPath(), data, error)) {
        ShowInfo(QCoreApplication::translate("CdValet", "Error reading CDValet database\n%1").arg(error));
        return false;
    }
    QStringList ids;
    // Blank index lines are ignored, and the remaining lines give both the progress maximum and
    // the order in which records are expected.
    for (const QString& line : std::as_const(index))
        if (!line.trimmed().isEmpty())
            ids << line.trimmed();
    Max = int(ids.size());
    SetCaption(QCoreApplication::translate("CdValet", "Import from CDValet"));
    SetMessage(QCoreApplication::translate("CdValet", "Importing CDs..."));
    if (!AskYesNo(QCoreApplication::translate("CdValet", "%1 CDs found in your CDValet database. Do you want to import "
                                                         "these into your Music Almanac database now?")
                      .arg(ids.size())))
        return false;

    // Identities added during this run are inserted too, so an identity listed twice in the
    // database is skipped the second time.
    QSet<uint32_t> known = Catalogues::MediaIdentities(FRoot);
    bool readError = false;
    {
        TRun run(*this);
        qsizetype at = 0;
        TCdValetRecord record;
        for (qsizetype i = 0; i < ids.size() && !Cancelled(); ++i) {
            // Reading goes on after a damaged record, because ReadRecord has already moved `at`
            // past it.
            const bool whole = TCdValet::ReadRecord(data, at, record);
            // A mismatch means the data file and the index are out of step, and every later record
            // would be paired with the wrong identity, so the import stops. Albums added before
            // that point stay.
            if (record.Identity.compare(ids.at(i), Qt::CaseInsensitive) != 0) {
                readError = true;
                Abort();
                break;
            }
            const auto id = TBigIniFile::ParseIdentity(ids.at(i));
            // An incomplete record, or an index line that is not a valid identity, counts as
            // damaged and adds nothing.
            if (!whole || !id) {
                ++FDamaged;
            } else if (known.contains(*id)) {
                ++FSkipped;
            } else {
                known.insert(*id);
                TDisc* disc = Catalogues::AddAlbum(FRoot, *id, record.Artist, record.Title);
                disc->GetAlbum()->SetNotes(record.Notes);
                disc->LeadOut = std::max(0, record.LeadOut);
                for (size_t t = 0; t < record.Tracks.size(); ++t) {
                    const TCdValetRecord::TTrack& in = record.Tracks[t];
                    QString artist, title;
                    TCdValet::SplitTrackText(in.Text, artist, title);
                    TTrack* track = Catalogues::AddTrack(*disc, int(t + 1), title, artist);
                    track->SetNotes(in.Notes);
                    track->StartFrame = std::max(0, in.StartFrame);
                    // A track ends where the next one starts, and the last one ends at the
                    // lead-out. Frames are divided by 75, the CD rate per second: start 150 and
                    // next 15150 give 200 seconds. A negative difference gives 0.
                    const qint64 next = t + 1 < record.Tracks.size() ? record.Tracks[t + 1].StartFrame : record.LeadOut;
                    track->Length = int(std::max<qint64>(0, (next - in.StartFrame) / 75));
                }
                // Called once, after all of the disc's tracks have been added.
                disc->RebuildTrackList();
                ++FImported;
            }
            SetPosition(int(i + 1));
        }
    }
    // The lock is released before the reports are shown, so the database is not held while a
    // message is open.
    db.Unlock();
    if (readError)
        ShowInfo(QCoreApplication::translate("CdValet", "Error reading CDValet database"));
    QString text = Catalogues::ImportedMessage(FImported, FSkipped);
    if (FDamaged > 0)
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate("CdValet",
                                            "Skipped %1 CDs because their records in the CDValet database are damaged.")
                    .arg(FDamaged);
    ShowInfo(text);
    return FImported > 0;
}

// ---------------------------------------------------------------- TExportToCdValet

TExportToCdValet::TExportToCdValet(QObject* owner) : TProcess(owner) {}

bool TExportToCdValet::Run()
{
    // Resets the counts so that a repeated Run reports only its own results.
    FAdded = FPresent = FNoScanInfo = 0;
    const QString folder = TCdValet::Locate(Folder);
    if (folder.isEmpty()) {
        ShowInfo(TCdValet::NotFoundMessage(false));
        return false;
    }
    Max = int(Albums.size());
    TCdValet db(folder);
    // Not readOnly: writing needs the lock beside the files, so the temporary fallback is not
    // used.
    if (const TCdValet::TLock lock = db.Lock(LockTimeoutMs); lock != TCdValet::TLock::Taken) {
        ShowInfo(db.LockMessage(lock));
        return false;
    }
    QStringList index;
    QString error;
    // A missing index is read as empty, so the export then starts a new database.
    if (QFileInfo::exists(db.IndexPath()) && !TCdValet::ReadLines(db.IndexPath(), index, error)) {
        ShowInfo(QCoreApplication::translate("CdValet", "Error reading CDValet database\n%1").arg(error));
        return false;
    }
    QSet<QString> present;
    // Upper case matches IdentityName, so an identity written in lower case in the index still
    // counts as present.
    for (const QString& line : std::as_const(index))
        present.insert(line.trimmed().toUpper());
    QFile data(db.DataPath());
    // Append creates a missing data file. New records always go after the existing ones, whose
    // order the index already lists.
    if (!data.open(QIODevice::Append | QIODevice::Unbuffered)) {
        ShowInfo(QCoreApplication::translate("CdValet", "Could not write \"%1\"\n%2")
                     .arg(db.DataPath(), data.errorString()));
        return false;
    }
    // The size before writing, to which the file is cut back when any later step fails.
    const qint64 oldSize = data.size();
    SetCaption(QCoreApplication::translate("CdValet", "Export to CDValet"));
    SetMessage(QCoreApplication::translate("CdValet", "Exporting CDs..."));

    QString pending;
    bool written = true;
    // After the first failed write, nothing more is written, but pending is still cleared so it
    // cannot grow.
    const auto write = [&] {
        const QByteArray bytes = TextCodec::EncodeAnsi(pending);
        if (written && data.write(bytes) != bytes.size()) {
            written = false;
            Abort();
        }
        pending.resize(0);
    };
    {
        TRun run(*this);
        TCdValetRecord record;
        for (size_t i = 0; i < Albums.size() && !Cancelled(); ++i) {
            const TAlbum& album = *Albums[i];
            for (int d = 0; d < album.DiscCount(); ++d) {
                const TDisc& disc = *album.Disc(d);
                // A disc without an identity or a lead-out cannot be placed in the database and is
                // counted as NoScanInfo.
                if (disc.MsId == 0 || disc.LeadOut <= 0) {
                    ++FNoScanInfo;
                    continue;
                }
                record.Identity = TBigIniFile::IdentityName(disc.MsId);
                if (present.contains(record.Identity)) {
                    ++FPresent;
                    continue;
                }
                // Added to present at once, so the same identity on a later disc of this export
                // counts as present.
                present.insert(record.Identity);
                index << record.Identity;
                record.Artist = Catalogues::DiscArtist(disc, album);
                record.Title = Catalogues::DiscTitle(disc, album);
                // Tracks beyond MaxTracks are left out, which keeps the record within ReadRecord's
                // limit.
                const size_t n = std::min<size_t>(disc.Tracks.size(), TCdValet::MaxTracks);
                record.Tracks.resize(n);
                for (size_t t = 0; t < n; ++t) {
                    const TTrack& track = *disc.Tracks[t];
                    const QString artist = Catalogues::LookupName(track.Artist);
                    record.Tracks[t].StartFrame = track.StartFrame;
                    // The track artist is written only when it differs from the disc's artist, as
                    // "artist / title", which SplitTrackText parses back.
                    record.Tracks[t].Text = !artist.isEmpty() && artist != record.Artist
                                                ? artist + QStringLiteral(" / ") + track.Title
                                                : track.Title;
                }
                record.LeadOut = disc.LeadOut;
                TCdValet::WriteRecord(record, pending);
                ++FAdded;
            }
            // Writes in chunks once more than 1 << 18 (262144) characters are pending, and once
            // more after the loop.
            if (pending.size() > (1 << 18))
                write();
            SetPosition(int(i + 1));
        }
    }
    write();
    if (!written || !data.flush()) {
        error = data.errorString();
        data.resize(oldSize);  // the index never names a record that is not all there
        ShowInfo(QCoreApplication::translate("CdValet", "Could not write \"%1\"\n%2").arg(db.DataPath(), error));
        return false;
    }
    data.close();
    // When nothing was added the index is not rewritten, but the counts are still reported.
    if (FAdded == 0)
        return Report();
    // QSaveFile replaces the index only on commit, so a failed write leaves the old index in
    // place.
    QSaveFile toc(db.IndexPath());
    const QByteArray bytes = TextCodec::EncodeAnsi(index.join(QLatin1StringView("\r\n")) + QLatin1StringView("\r\n"));
    if (!toc.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || toc.write(bytes) != bytes.size() || !toc.commit()) {
        // The data file goes back to the records the old index names.
        QFile::resize(db.DataPath(), oldSize);
        ShowInfo(QCoreApplication::translate("CdValet", "Could not write \"%1\"\n%2")
                     .arg(db.IndexPath(), toc.errorString()));
        return false;
    }
    return Report();
}

bool TExportToCdValet::Report()
{
    // Always returns true: the skipped counts are shown but do not count as failure.
    QString text = QCoreApplication::translate("CdValet", "Added %1 CDs to CDValet database").arg(FAdded);
    if (FPresent > 0)
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate("CdValet", "Skipped %1 CDs because they were already there").arg(FPresent);
    if (FNoScanInfo > 0)
        text +=
            QStringLiteral("\r\n") +
            QCoreApplication::translate("CdValet", "Skipped %1 CDs because they did not have the necessary scan info")
                .arg(FNoScanInfo);
    ShowInfo(text);
    return true;
}
