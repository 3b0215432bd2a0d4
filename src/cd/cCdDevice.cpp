/*
 * Turns a drive string into an ICdDevice, and checks, parses and fingerprints disc tables of
 * contents. OpenCdDevice picks a virtual drive for a "vdrive:" prefix and a kernel CD-ROM device
 * otherwise. Both devices report status, a media-changed flag, the TOC and eject, and both pass
 * every TOC through CdToc::Validate before returning it. Kernel errno values and the virtual
 * file's keywords map onto the three ECdScanner subclasses, so callers get one family of
 * user-facing messages. The virtual drive keeps a file time-and-size stamp between MediaChanged
 * calls.
 */
#include "cd/cCdDevice.h"

#include "editors/cPrefsEditor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Defined once here; the scanner declares the same category to log its watch and eject failures.
Q_LOGGING_CATEGORY(lcCdDrive, "almanac.cd")

EDriveOpen::EDriveOpen()
    : ECdScanner(QCoreApplication::translate(
          "ECdScanner", "Music Almanac cannot read from the CD-ROM drive. Maybe it is open or empty."))
{
}

EDriveInUse::EDriveInUse()
    : ECdScanner(QCoreApplication::translate(
          "ECdScanner",
          "Music Almanac cannot read from the CD-ROM drive, because it is already in use by another program."))
{
}

EDriveError::EDriveError()
    : ECdScanner(QCoreApplication::translate("ECdScanner", "Music Almanac cannot read from the CD-ROM drive."))
{
}

EDriveError::EDriveError(const QString& detail)
    : ECdScanner(
          QCoreApplication::translate("ECdScanner", "Music Almanac cannot read from the CD-ROM drive: %1").arg(detail))
{
}

namespace CdToc {

// Checks run in order: at least one track, at most MaxTracks, a first start not below zero, a
// lead-out within MaxFrames and past the last start, then strictly increasing starts. Starts {150,
// 150} fail at i = 1, and starts {150} with lead-out 150 fail the lead-out check.
void Validate(const TCdToc& toc)
{
    if (toc.Starts.empty())
        throw ECdScanner(QCoreApplication::translate("ECdScanner", "The CD has no tracks."));
    bool valid = toc.Starts.size() <= size_t(MaxTracks) && toc.Starts.front() >= 0 && toc.LeadOut <= MaxFrames &&
                 toc.LeadOut > toc.Starts.back();
    // The loop stops at the first failed pair. A first start of zero or more plus increasing
    // starts means no start is negative.
    for (size_t i = 1; valid && i < toc.Starts.size(); ++i)
        valid = toc.Starts[i] > toc.Starts[i - 1];
    if (!valid)
        throw ECdScanner(QCoreApplication::translate("ECdScanner", "The CD's table of contents is not valid."));
}

// The last number is the lead-out and the rest are starts. "150 17912 241322" gives starts {150,
// 17912} and lead-out 241322. Empty text, or a single number, leaves Starts empty, so Validate
// raises "The CD has no tracks."
TCdToc Parse(const QString& text)
{
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    // Too many words are refused before any conversion, so huge inputs cost no parsing.
    if (words.size() > MaxTracks + 1)
        throw ECdScanner(QCoreApplication::translate("ECdScanner", "The CD's table of contents is not valid."));
    std::vector<int> numbers;
    for (const QString& w : words) {
        bool ok = false;
        // toInt accepts a sign, so "-5" parses here and is rejected later by Validate.
        const int n = w.toInt(&ok);
        if (!ok)
            throw ECdScanner(QCoreApplication::translate("ECdScanner", "The CD's table of contents is not valid."));
        numbers.push_back(n);
    }
    TCdToc toc;
    if (!numbers.empty()) {
        toc.LeadOut = numbers.back();
        numbers.pop_back();
        toc.Starts = std::move(numbers);
    }
    Validate(toc);
    return toc;
}

// Worked example with starts {150, 17912} and lead-out 241322. 150 is 0 min, 2 s, 0 frames, which
// gives 512. 17912 is 3 min, 58 s, 62 frames, which gives 196608 + 14848 + 62 = 211518. The sum is
// 212030. With two tracks the length 241172 is added, giving 453202, and then 150 % 75 = 0.
uint32_t MediaIdentity(const TCdToc& toc)
{
    uint32_t id = 0;
    for (int start : toc.Starts) {
        const uint32_t minutes = uint32_t(start) / (60 * FramesPerSecond);
        const uint32_t seconds = uint32_t(start) / FramesPerSecond % 60;
        const uint32_t frames = uint32_t(start) % FramesPerSecond;
        id += (minutes << 16) + (seconds << 8) + frames;
    }
    // Only discs of one or two tracks get the length term, and only two-track discs get the first
    // start's frames.
    if (!toc.Starts.empty() && toc.Starts.size() < 3) {
        id += uint32_t(toc.LeadOut - toc.Starts.front());
        if (toc.Starts.size() == 2)
            id += uint32_t(toc.Starts.front()) % FramesPerSecond;
    }
    return id;
}

} // namespace CdToc

// NoDisc, TrayOpen, NotReady and any other non-OK state all become EDriveOpen. Only Busy becomes
// EDriveInUse.
void RaiseForStatus(TDriveStatus status)
{
    switch (status) {
    case TDriveStatus::DiscOk: return;
    case TDriveStatus::Busy: throw EDriveInUse();
    default: throw EDriveOpen();
    }
}

namespace {

// Every path throws, which is what [[noreturn]] promises. Callers such as Status can therefore end
// a branch with this call and no return.
[[noreturn]] void RaiseForErrno(int error, const QString& path)
{
    switch (error) {
    case ENOMEDIUM:
    case EIO:
        throw EDriveOpen();
    case EBUSY:
        throw EDriveInUse();
    case EACCES:
    case EPERM:
        // Permission errors get a hint in the log, while the user only sees the generic
        // EDriveError.
        qCWarning(lcCdDrive, "%s: access denied; is the user in the cdrom group?", qUtf8Printable(path));
        throw EDriveError();
    default:
        qCWarning(lcCdDrive, "%s: %s", qUtf8Printable(path), std::strerror(error));
        throw EDriveError();
    }
}

// Holds one read-only descriptor for the object's lifetime. Each call issues a Linux CD-ROM ioctl
// on it and maps failures through RaiseForErrno.
class TLinuxCdDevice : public ICdDevice
{
public:
    explicit TLinuxCdDevice(const QString& path) : FPath(path)
    {
        // O_NONBLOCK lets a Linux CD-ROM device open with no disc or with the tray open, so Status
        // can report that state instead of the open failing.
        FFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (FFd < 0)
            RaiseForErrno(errno, FPath);
    }
    // The constructor throws when open fails, so a destroyed object always holds a descriptor it
    // opened.
    ~TLinuxCdDevice() override { ::close(FFd); }

    TDriveStatus Status() override
    {
        const int s = ::ioctl(FFd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
        if (s < 0) {
            if (errno == ENOSYS || errno == ENOTTY)
                return TDriveStatus::DiscOk;  // the drive cannot tell; the TOC read will
            RaiseForErrno(errno, FPath);
        }
        // CDS_DISC_OK and any unlisted code become DiscOk, which leaves the final word to ReadToc.
        switch (s) {
        case CDS_NO_DISC: return TDriveStatus::NoDisc;
        case CDS_TRAY_OPEN: return TDriveStatus::TrayOpen;
        case CDS_DRIVE_NOT_READY: return TDriveStatus::NotReady;
        default: return TDriveStatus::DiscOk;
        }
    }

    bool MediaChanged() override
    {
        // 1: changed, 0: not changed, -1: the drive cannot tell.
        return ::ioctl(FFd, CDROM_MEDIA_CHANGED, CDSL_CURRENT) != 0;
    }

    // Reads the header for the first and last track numbers, then one LBA entry per track and a
    // final entry for the lead-out.
    TCdToc ReadToc() override
    {
        cdrom_tochdr header{};
        if (::ioctl(FFd, CDROMREADTOCHDR, &header) < 0)
            RaiseForErrno(errno, FPath);
        // The range is checked before the loop, so at most MaxTracks + 1 entries are read and
        // every track number fits the uint8_t field.
        if (header.cdth_trk0 < 1 || header.cdth_trk1 < header.cdth_trk0 || header.cdth_trk1 > CdToc::MaxTracks)
            throw ECdScanner(QCoreApplication::translate("ECdScanner", "The CD's table of contents is not valid."));
        TCdToc toc;
        // The pass one beyond the last track asks for CDROM_LEADOUT. With tracks 1 to 3, passes 1,
        // 2 and 3 read starts and pass 4 reads the lead-out.
        for (int t = header.cdth_trk0; t <= header.cdth_trk1 + 1; ++t) {
            cdrom_tocentry entry{};
            entry.cdte_track = uint8_t(t > header.cdth_trk1 ? CDROM_LEADOUT : t);
            entry.cdte_format = CDROM_LBA;
            if (::ioctl(FFd, CDROMREADTOCENTRY, &entry) < 0)
                RaiseForErrno(errno, FPath);
            // The drive's absolute positions count the two seconds before the first track.
            const int position = entry.cdte_addr.lba + 2 * CdToc::FramesPerSecond;
            if (t > header.cdth_trk1)
                toc.LeadOut = position;
            else
                toc.Starts.push_back(position);
        }
        // Drive data meets the same rules as parsed text, so both devices hand out only TOCs that
        // pass Validate.
        CdToc::Validate(toc);
        return toc;
    }

    void Eject() override
    {
        if (::ioctl(FFd, CDROMEJECT, 0) < 0)
            RaiseForErrno(errno, FPath);
    }

private:
    QString FPath;
    int FFd = -1;
};

// Re-reads its text file on every call and caches nothing except the stamp used by MediaChanged.
class TVirtualCdDevice : public ICdDevice
{
public:
    // Reads are capped at 64 KiB, and anything beyond that is ignored.
    static constexpr qint64 MaxFileSize = 64 * 1024;

    // Only existence is checked here. An unreadable file fails later, in Read, as EDriveError.
    explicit TVirtualCdDevice(const QString& file) : FFile(file)
    {
        if (!QFile::exists(FFile))
            throw EDriveError(
                QCoreApplication::translate("ECdScanner", "the virtual drive file \"%1\" does not exist.").arg(FFile));
    }

    // Reading the file is the status check. The "error" keyword throws here instead of returning a
    // state.
    TDriveStatus Status() override
    {
        QString toc;
        return Read(toc);
    }

    // The file's time and size stand for the disc.
    bool MediaChanged() override
    {
        const QFileInfo info(FFile);
        const std::pair stamp{info.lastModified().toMSecsSinceEpoch(), info.size()};
        // The first call has no stamp yet, so it always reports a change. After that a change in
        // either modification time or size counts.
        const bool changed = !FStamp || *FStamp != stamp;
        FStamp = stamp;
        return changed;
    }

    TCdToc ReadToc() override
    {
        QString text;
        // The keywords raise their matching exception before the text is parsed, so "open" is not
        // reported as a bad TOC.
        RaiseForStatus(Read(text));
        return CdToc::Parse(text);
    }

    void Eject() override
    {
        // QSaveFile writes a temporary file and replaces the original on commit, so readers never
        // see half a file. The new content makes later Status calls return TrayOpen and changes
        // the stamp.
        QSaveFile f(FFile);
        if (!f.open(QIODevice::WriteOnly) || f.write("open\n") < 0 || !f.commit())
            throw EDriveError();
    }

private:
    // Drops lines whose trimmed text starts with '#', joins the rest with spaces and collapses
    // whitespace. "# disc\n150 17912\n241322\n" becomes "150 17912 241322". A keyword counts only
    // when it is the whole remaining text.
    TDriveStatus Read(QString& toc) const
    {
        QFile f(FFile);
        if (!f.open(QIODevice::ReadOnly))
            throw EDriveError();
        const QByteArray bytes = f.read(MaxFileSize);
        QStringList lines;
        for (const QByteArray& line : bytes.split('\n'))
            if (!line.trimmed().startsWith('#'))
                lines << QString::fromLatin1(line);
        toc = lines.join(u' ').simplified();
        if (toc == QLatin1String("empty"))
            return TDriveStatus::NoDisc;
        if (toc == QLatin1String("open"))
            return TDriveStatus::TrayOpen;
        if (toc == QLatin1String("busy"))
            return TDriveStatus::Busy;
        if (toc == QLatin1String("error"))
            throw EDriveError();
        return TDriveStatus::DiscOk;
    }

    QString FFile;
    std::optional<std::pair<qint64, qint64>> FStamp;
};

} // namespace

// "vdrive:" has seven characters, so "vdrive:disc.txt" opens "disc.txt". Both constructors throw
// on failure, so the result is never null.
std::unique_ptr<ICdDevice> OpenCdDevice(const QString& drive)
{
    if (drive.startsWith(QLatin1String("vdrive:")))
        return std::make_unique<TVirtualCdDevice>(drive.mid(7));
    return std::make_unique<TLinuxCdDevice>(drive);
}

QStringList CdDrives(const QString& current)
{
    return FindCdDrives(current);
}
