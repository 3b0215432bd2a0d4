#pragma once
// The Windows CD Player's catalogue "CdPlayer.ini": one section per CD, named
// by the CD's media identity in hexadecimal, holding the artist, the title and
// one key per track. TImportMsCdPlayer adds the catalogue's CDs as albums,
// TExportMsCdPlayer writes albums into it.
//
// TBigIniFile keeps the whole file in memory and changes only the lines it is
// asked to write: every other line (other programs' sections, comments, odd
// lines) is written back as it was read. The file is Windows-1252 text with
// CR LF line ends.

#include "shell/cProcess.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TAlbum;
class TDisc;
class TLookupItem;
class TTrack;
class TMusicRoot;

class TBigIniFile
{
public:
    // Files larger than this are refused rather than read.
    static constexpr qint64 MaxFileSize = 64 << 20;

    // Reads fileName; a missing file reads as empty. Error() tells why a file
    // that exists could not be read (it is then never written).
    explicit TBigIniFile(const QString& fileName);
    // Parses text as the file's content (tests, fuzzing).
    static TBigIniFile FromBytes(const QByteArray& bytes);

    QString FileName() const { return FFileName; }
    QString Error() const { return FError; }
    bool Changed() const { return FChanged; }

    // The section names in file order (the first section of each name only).
    QStringList SectionNames() const;
    bool HasSection(const QString& section) const { return Find(section) >= 0; }
    bool HasKey(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& def = QString()) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // Line breaks are removed from key and value; a missing section is appended.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value) { WriteString(section, key, QString::number(value)); }

    QByteArray ToBytes() const;
    // Writes the file when it changed: the previous file is kept as
    // FileName + ".bak" and the new one put in place atomically. False with
    // Error() set when that failed.
    bool Save();

    // A section name as a media identity: 1 to 8 hexadecimal digits, not 0.
    static std::optional<uint32_t> ParseIdentity(QStringView name);
    // A media identity as a section name: upper-case hexadecimal without leading zeros.
    static QString IdentityName(uint32_t id) { return QString::number(id, 16).toUpper(); }

private:
    TBigIniFile() = default;
    struct TSection
    {
        QString Name;       // as in the file
        QStringList Lines;  // as in the file, empty lines included
        bool Added = false;   // by a write, not read from the file
        bool Repeat = false;  // a later section of a name read before
    };
    void Parse(const QByteArray& bytes);
    // The key a section is found by: the identity for hexadecimal names, else the name in lower case.
    static QString IndexKey(const QString& name);
    int Find(const QString& section) const;
    // Position of key's line in section, or -1.
    static int FindKey(const TSection& section, QStringView key);

    QString FFileName;
    QString FError;
    bool FChanged = false;
    QStringList FPreamble;  // lines before the first section
    std::vector<TSection> FSections;
    QHash<QString, int> FIndex;
};

// The CD Player's catalogue.
class TMsCdPlayerIniFile : public TBigIniFile
{
public:
    using TBigIniFile::TBigIniFile;
    static constexpr int MaxTracks = 99;
    static inline const QString FileTitle = QStringLiteral("CdPlayer.ini");
    // The catalogue in windowsFolder, else in the Wine prefix's drive_c/windows
    // (an existing file of that name in any case); empty when neither folder exists.
    static QString Locate(const QString& windowsFolder);
};

class TImportMsCdPlayer : public TProcess
{
public:
    TImportMsCdPlayer(TMusicRoot& root, QObject* owner = nullptr);

    QString FileName;  // the catalogue

    // Asks, then adds the catalogue's new CDs as albums and reports the
    // counts. True when at least one album was added (the caller saves).
    bool Run();
    int Imported() const { return FImported; }
    int Skipped() const { return FSkipped; }

private:
    TMusicRoot& FRoot;
    int FImported = 0;
    int FSkipped = 0;
};

class TExportMsCdPlayer : public TProcess
{
public:
    explicit TExportMsCdPlayer(QObject* owner = nullptr);

    QString FileName;  // the catalogue
    std::vector<const TAlbum*> Albums;

    // Writes every disc with a media identity and reports the counts; false
    // when the catalogue could not be read or written (after a message).
    bool Run();
    int Added() const { return FAdded; }
    int Updated() const { return FUpdated; }
    int Skipped() const { return FSkipped; }

private:
    int FAdded = 0;
    int FUpdated = 0;
    int FSkipped = 0;
};

// Shared by the catalogue imports and exports.
namespace Catalogues {
// $WINEPREFIX, else ~/.wine.
QString WinePrefix();
// The question put before an export of count albums: of all albums, or of the current list.
QString ExportQuestion(int count, bool allAlbums, bool cdValet);
// Windows-1252 text split at CR LF, LF or CR.
QStringList SplitLines(const QByteArray& bytes);
// "Imported %d CDs", and the skipped ones when there are any.
QString ImportedMessage(int imported, int skipped);
// The name of a lookup entry (empty for none).
QString LookupName(const TLookupItem* item);
// The artist a disc is catalogued under: its own, else its album's.
QString DiscArtist(const TDisc& disc, const TAlbum& album);
// The title a disc is catalogued under: the album's, with " (disc n)" when the album has several.
QString DiscTitle(const TDisc& disc, const TAlbum& album);
// Every media identity of root's discs.
QSet<uint32_t> MediaIdentities(const TMusicRoot& root);
// A new album at the end of root's album list with its index, Format "CD",
// artist and title, and one disc (index 1) with id and the album's title.
TDisc* AddAlbum(TMusicRoot& root, uint32_t id, const QString& artist, const QString& title);
// A track at the end of disc: number as index and position, title and artist.
TTrack* AddTrack(TDisc& disc, int number, const QString& title, const QString& artist = QString());
} // namespace Catalogues
