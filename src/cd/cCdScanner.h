#pragma once
// TCdScanner reads the table of contents of the CD in the configured drive
// into a TScanDisc, ejects the disc, and watches the drive for a new disc.
//
// The watch asks the drive's state and whether its medium changed every
// 200 ms, and reads the TOC only when a disc has come since the last look or
// the medium changed; a disc whose media identity differs from the last one
// seen fires OnDiscChange. The drive stays open while it is watched. A tick
// never runs inside another one, and the timer is stopped while OnDiscChange
// runs.

#include "cd/cCdDevice.h"

#include <QTimer>
#include <functional>

class TScanDisc;
class TCDDB2;

class TCdScanner
{
public:
    static constexpr int WatchIntervalMs = 200;

    explicit TCdScanner(const QString& drive = QString());
    ~TCdScanner();
    TCdScanner(const TCdScanner&) = delete;
    TCdScanner& operator=(const TCdScanner&) = delete;

    QString Drive;
    // Opens the device of a drive string (tests replace it).
    std::function<std::unique_ptr<ICdDevice>(const QString& drive)> OpenDevice = OpenCdDevice;
    // Called with the new disc's media identity.
    std::function<void(TCdScanner& sender, uint32_t mediaIdentity)> OnDiscChange;

    // Fills disc from the CD in the drive. With a client, the client's TOC
    // string is stored in the disc. Raises ECdScanner (an empty drive string:
    // "No CD-ROM drive found." and how to use a virtual drive instead); after
    // a failure the disc holds no tracks, matches, identity or disc id.
    void ReadDisc(TScanDisc& disc, TCDDB2* client = nullptr);
    // Opens the tray; every error is ignored.
    void Eject();

    bool Watching() const { return FWatching; }
    void SetWatching(bool on);

private:
    void Open();
    void Close() { FDevice.reset(); }
    void Tick();

    std::unique_ptr<ICdDevice> FDevice;
    QTimer FTimer;
    bool FWatching = false;
    bool FInTick = false;
    int64_t FLastIdentity = -1;
    bool FTocRead = false;  // of the disc in the drive, since it came
};
