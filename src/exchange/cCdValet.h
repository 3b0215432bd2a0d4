#pragma once
// The database of the CD Valet catalogue program: the index "CDValet.toc"
// (one media identity per line) and the data file "CDValet.dat" (one record
// per index line, in the same order, each ended by a line holding only a form
// feed). Both are Windows-1252 text with CR LF line ends. TImportFromCdValet
// adds its CDs as albums; TExportToCdValet appends the collection's discs.
// Both files are used only while the lock "CDValet.lock" beside them is held
// (a database only read, in a folder that cannot be written, is locked
// through a file in the temporary folder).

#include "shell/cProcess.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QLockFile;
class TAlbum;
class TMusicRoot;

// One record of the data file.
struct TCdValetRecord
{
    struct TTrack
    {
        int StartFrame = 0;
        QString Text;
        QString Notes;
    };
    QString Identity;  // as in the index
    QString Artist;
    QString Title;
    QString Notes;
    std::vector<TTrack> Tracks;
    int LeadOut = 0;
};

class TCdValet
{
public:
    static constexpr int MaxTracks = 99;
    // Files larger than this are refused rather than read.
    static constexpr qint64 MaxFileSize = 256 << 20;
    static inline const QString IndexFileName = QStringLiteral("CDValet.toc");
    static inline const QString DataFileName = QStringLiteral("CDValet.dat");
    static inline const QString LockFileName = QStringLiteral("CDValet.lock");

    // The folder of CD Valet's database: folder when it is set, else the one
    // recorded in the Wine prefix's registry; empty when none is found.
    static QString Locate(const QString& folder);
    // The "MainDirectory" of CD Valet's options in a system.reg text, or empty.
    static QString MainDirectoryFromRegistry(const QString& registryText);
    // A Windows path ("C:\...") as a path under the prefix's dosdevices; empty without a drive.
    static QString UnixPath(const QString& prefix, const QString& windowsPath);

    explicit TCdValet(const QString& folder);
    ~TCdValet();
    QString Folder() const { return FFolder; }
    QString IndexPath() const;
    QString DataPath() const;
    enum class TLock { Taken, Held, Denied };
    // Takes the lock, waiting at most timeoutMs: Held when another program
    // holds it, Denied when the lock file cannot be made. To read only, a
    // folder that cannot be written is locked through a lock file in the
    // temporary folder, named after the database's folder.
    TLock Lock(int timeoutMs, bool readOnly = false);
    void Unlock();
    // The message of a lock that was not taken.
    QString LockMessage(TLock lock) const;

    // The record starting at line `at` of lines; `at` is left after its form
    // feed line (or at the end). False when the record is damaged.
    static bool ReadRecord(const QStringList& lines, qsizetype& at, TCdValetRecord& record);
    // Appends the record's lines (CR LF after each) to out. Texts lose
    // characters below 32 and from 127 to 159.
    static void WriteRecord(const TCdValetRecord& record, QString& out);
    // A file's text split into lines; false when it is too large or unreadable.
    static bool ReadLines(const QString& path, QStringList& lines, QString& error);
    // A track text as artist and title: split at the first " / ", both trimmed.
    static void SplitTrackText(const QString& text, QString& artist, QString& title);

    static QString NotFoundMessage(bool import);
    static QString LockedMessage();

private:
    QString FFolder;
    std::unique_ptr<QLockFile> FLock;
};

class TImportFromCdValet : public TProcess
{
public:
    TImportFromCdValet(TMusicRoot& root, QObject* owner = nullptr);

    QString Folder;           // the preference; empty for the registry's
    int LockTimeoutMs = 3000;

    // Asks, then adds the database's new CDs as albums and reports the
    // counts. True when at least one album was added (the caller saves).
    bool Run();
    int Imported() const { return FImported; }
    int Skipped() const { return FSkipped; }
    int Damaged() const { return FDamaged; }

private:
    TMusicRoot& FRoot;
    int FImported = 0;
    int FSkipped = 0;
    int FDamaged = 0;
};

class TExportToCdValet : public TProcess
{
public:
    explicit TExportToCdValet(QObject* owner = nullptr);

    QString Folder;  // the preference; empty for the registry's
    int LockTimeoutMs = 3000;
    std::vector<const TAlbum*> Albums;

    // Appends every disc that is not there yet and reports the counts; false
    // when the database could not be found, locked, read or written.
    bool Run();
    int Added() const { return FAdded; }
    int Present() const { return FPresent; }
    int NoScanInfo() const { return FNoScanInfo; }

private:
    bool Report();

    int FAdded = 0;
    int FPresent = 0;
    int FNoScanInfo = 0;
};
