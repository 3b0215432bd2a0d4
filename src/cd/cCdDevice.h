#pragma once
// The CD drive as the program sees it: the drive's state, the table of
// contents of the disc in it, and the tray. Two drives exist: a Linux CD-ROM
// device (/dev/sr0 ...) read through the kernel's CD-ROM ioctls, and a virtual
// drive "vdrive:<file>" whose small text file holds the state or the TOC,
// for trying the CD commands without a drive and for tests.
//
// Virtual drive file: one of the words "empty", "open", "busy" or "error",
// or the disc's track starts followed by its lead-out, in frames (75 a
// second) as absolute positions ("150 17912 34077 52003 241322"). Lines
// starting with '#' are comments.

#include "platform/cErrors.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// The drive cannot be read; the message is meant for the user.
class ECdScanner : public EAlmanacError
{
public:
    using EAlmanacError::EAlmanacError;
};
// No disc, tray open, or a read error of the medium.
class EDriveOpen : public ECdScanner
{
public:
    EDriveOpen();
};
// Another program holds the drive.
class EDriveInUse : public ECdScanner
{
public:
    EDriveInUse();
};
// Any other failure of the drive.
class EDriveError : public ECdScanner
{
public:
    EDriveError();
    // The same, with what went wrong after it.
    explicit EDriveError(const QString& detail);
};

// A disc's table of contents: absolute track starts and lead-out in frames.
struct TCdToc
{
    std::vector<int> Starts;
    int LeadOut = 0;

    bool operator==(const TCdToc&) const = default;
};

namespace CdToc {
inline constexpr int FramesPerSecond = 75;
inline constexpr int MaxTracks = 99;
// The largest position a disc can have: 99:59:74.
inline constexpr int MaxFrames = (99 * 60 + 59) * 75 + 74;

// Raises ECdScanner "The CD has no tracks." or "The CD's table of contents is
// not valid." unless toc has 1 to 99 tracks with increasing starts from 0 and
// a lead-out after the last start, all within MaxFrames.
void Validate(const TCdToc& toc);
// "START... LEADOUT" as a TOC (validated); raises ECdScanner on bad text.
TCdToc Parse(const QString& text);
// The identity the drive reports for the disc: the sum of every track's start
// as (minutes << 16) + (seconds << 8) + frames; with fewer than three tracks
// plus the disc's length in frames and, with exactly two, the first start's frames.
uint32_t MediaIdentity(const TCdToc& toc);
} // namespace CdToc

enum class TDriveStatus { DiscOk, NoDisc, TrayOpen, NotReady, Busy };

class ICdDevice
{
public:
    virtual ~ICdDevice() = default;
    // The drive's state, without touching the disc. Raises EDriveError when
    // the drive cannot be asked at all.
    virtual TDriveStatus Status() = 0;
    // Whether the disc may have changed since this was last asked (of this
    // drive by anyone, for a real drive); true when the drive cannot tell.
    // Cheaper than ReadToc: it does not touch the disc.
    virtual bool MediaChanged() = 0;
    // The disc's TOC; raises an ECdScanner.
    virtual TCdToc ReadToc() = 0;
    // Opens the tray; raises an ECdScanner.
    virtual void Eject() = 0;
};

// The device for a drive string (a device path or "vdrive:<file>"); raises an
// ECdScanner when it cannot be opened.
std::unique_ptr<ICdDevice> OpenCdDevice(const QString& drive);
// Raises the ECdScanner that a drive state other than DiscOk means.
void RaiseForStatus(TDriveStatus status);

// The CD drives of this machine (/dev/sr0, /dev/sr1 ... as /sys/class/block
// lists them), followed by current when it is a drive the list lacks.
QStringList CdDrives(const QString& current = QString());
