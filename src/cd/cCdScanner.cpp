/*
 * Runs one ICdDevice for single disc reads, ejects and a timer-driven watch for new discs. Open
 * creates the device lazily through the replaceable OpenDevice, and Close drops it. ReadDisc
 * closes it afterwards only if it opened it, Eject always closes it, and a failed tick closes it
 * so the next tick reopens. The watch state lives in FLastIdentity and FTocRead, which SetWatching
 * resets when watching starts.
 */
#include "cd/cCdScanner.h"

#include "cd/cCddb2.h"
#include "cd/cScanDisc.h"

#include <QCoreApplication>
#include <QLoggingCategory>

// The category is defined in cCdDevice.cpp.
Q_DECLARE_LOGGING_CATEGORY(lcCdDrive)

TCdScanner::TCdScanner(const QString& drive) : Drive(drive)
{
    FTimer.setInterval(WatchIntervalMs);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Tick(); });
}

TCdScanner::~TCdScanner() = default;

void TCdScanner::Open()
{
    if (!FDevice)
        FDevice = OpenDevice(Drive);
}

void TCdScanner::ReadDisc(TScanDisc& disc, TCDDB2* client)
{
    if (Drive.isEmpty())
        throw ECdScanner(QCoreApplication::translate("TCdScanner", "No CD-ROM drive found.") + QStringLiteral("\r\n") +
                         QCoreApplication::translate("TCdScanner",
                                                     "Without one, a virtual drive can stand in: a text file holding "
                                                     "the track starts and the lead-out in frames (\"150 17912 34077 "
                                                     "241322\"), chosen under Preferences, \"Virtual drive...\"."));
    // The guard runs on every exit path, exceptions included. It closes the device only if this
    // call opened it, so a read made while watching leaves the watched device open.
    struct TCloser
    {
        TCdScanner& Scanner;
        bool WasOpen;
        ~TCloser()
        {
            if (!WasOpen)
                Scanner.Close();
        }
    } closer{*this, FDevice != nullptr};
    try {
        Open();
        RaiseForStatus(FDevice->Status());
        const TCdToc toc = FDevice->ReadToc();
        if (client)
            disc.ControlToc = client->TocFromDevice(toc);
        disc.SetToc(toc, CdToc::MediaIdentity(toc));
    } catch (...) {
        // The disc is emptied before the exception goes on, so a failed read never leaves a
        // half-filled disc.
        disc.ClearScan();
        throw;
    }
}

void TCdScanner::Eject()
{
    try {
        Open();
        FDevice->Eject();
    } catch (const std::exception& e) {
        qCDebug(lcCdDrive, "eject: %s", e.what());
    }
    // The device is closed even while watching; the next tick reopens it.
    Close();
}

void TCdScanner::SetWatching(bool on)
{
    if (on == FWatching)
        return;
    FWatching = on;
    if (on) {
        // The reset makes the disc already in the drive fire OnDiscChange at the first tick.
        FLastIdentity = -1;
        FTocRead = false;
        FTimer.start();
    } else {
        FTimer.stop();
        Close();
    }
}

void TCdScanner::Tick()
{
    // OnDiscChange can run an event loop. This flag keeps a timeout arriving during it from
    // starting a nested tick.
    if (FInTick)
        return;
    FInTick = true;
    try {
        Open();
        // The state and the change flag first: they do not touch the disc, and
        // the TOC is read only when a disc has come or changed.
        const bool present = FDevice->Status() == TDriveStatus::DiscOk;
        const bool changed = FDevice->MediaChanged();
        if (!present) {
            FTocRead = false;
        } else if (!FTocRead || changed) {
            const uint32_t identity = CdToc::MediaIdentity(FDevice->ReadToc());
            FTocRead = true;
            // An identity of 0 is never reported. Because FLastIdentity starts at -1, which no
            // uint32_t equals, the first real disc always fires.
            if (identity != 0 && int64_t(identity) != FLastIdentity) {
                FLastIdentity = identity;
                FTimer.stop();
                if (OnDiscChange)
                    OnDiscChange(*this, identity);
                // The timer restarts only if the callback did not turn watching off.
                if (FWatching)
                    FTimer.start();
            }
        }
    } catch (const std::exception& e) {
        qCDebug(lcCdDrive, "watch: %s", e.what());
        FTocRead = false;
        Close();  // opened again at the next tick
    }
    FInTick = false;
}
