#pragma once
// The pocket catalogue: a folder holding a web page of the albums that works
// from the file system, offline, on any phone or desktop browser. The folder
// holds index.html, pocket.css and pocket.js (the same for every export),
// catalogue.js (the albums as data) and covers/N.jpg (cover thumbnails).
//
// The folder is written beside the destination under a temporary name and
// then swapped in, so the destination always holds either the previous
// catalogue or the new one, never a mixture; the previous one is removed
// after the swap. A destination that holds anything other than a pocket
// catalogue is never replaced.

#include "shell/cProcess.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

class TAlbum;
class TDataField;
class TSettingsStore;

namespace WebCatalogue {

// The first line of catalogue.js: how a folder is known as a pocket catalogue.
inline constexpr char Signature[] = "/* Music Almanac pocket catalogue */";
inline constexpr int DefaultCoverSize = 160;
inline constexpr int MinCoverSize = 16;
inline constexpr int MaxCoverSize = 1024;

// The album fields the page shows besides title, artist, year, format and
// genres (those have their own places), in catalogue order; and whether the
// page's search looks at each, as the program's quick search does.
struct TPageField
{
    const TDataField* Field;
    bool Searched;
};
std::vector<TPageField> PageFields();
// The field the collector keeps barcodes in: the first album field named
// "Barcode", "UPC", "EAN" or "UPC/EAN" (its own or its display name), or none.
const TDataField* BarcodeField();

// The text of catalogue.js for albums; hasCover[i] tells whether album i
// has covers/i.jpg: the signature line, then the data as JSON text inside
// one single-quoted script string (backslashes and quotes escaped) handed to
// JSON.parse. Every text is written as a JSON string.
QByteArray CatalogueScript(const std::vector<const TAlbum*>& albums, const std::vector<bool>& hasCover,
                           const QString& title, const QString& date);
// text as a JSON string literal, safe inside a script: quotes, backslashes,
// control characters, '<', '>', '&' and the line and paragraph separators
// escaped; a lone surrogate becomes U+FFFD.
void AppendJsonString(QByteArray& out, QStringView text);

// The page's own files: name and bytes (index.html, pocket.css, pocket.js).
std::vector<std::pair<QString, QByteArray>> PageFiles();

// Whether folder is a pocket catalogue written by this program.
bool IsCatalogueFolder(const QString& folder);
// The picture an album's page shows: its cover file (relative names are
// looked up in coversFolder) or else its 32 x 32 thumbnail, fitted into
// side x side pixels (never enlarged); null when it has neither.
QImage CoverOf(const TAlbum& album, const QString& coversFolder, int side);

} // namespace WebCatalogue

class TWebExport : public TProcess
{
public:
    explicit TWebExport(QObject* owner = nullptr);

    // The albums in the order the page lists them first (not owned).
    std::vector<const TAlbum*> Albums;
    // The destination folder.
    QString Folder;
    // Where relative cover file names are looked up.
    QString CoversFolder;
    // The page's heading (the collection's name).
    QString Title;
    bool Covers = true;
    int CoverSize = WebCatalogue::DefaultCoverSize;

    // Writes the folder. An existing pocket catalogue is replaced after the
    // user agreed (AskYesNo); an empty folder is used; a file or a folder
    // holding anything else is refused. Failures and refusals are shown
    // (ShowInfo) and answer false, leaving the destination as it was; a
    // cancel answers false without a message.
    bool Run();

    int Count() const { return FCount; }
    int CoverCount() const { return FCoverCount; }
    // "Exported N albums (M covers) to FOLDER."
    QString DoneMessage() const;

    static QString ReplaceQuestion(const QString& folder);
    static QString NotCatalogueMessage(const QString& folder);

private:
    bool Write(const QString& staging);
    int FCount = 0;
    int FCoverCount = 0;
};

// What the export dialog keeps between runs (section fmExportWeb).
struct TWebExportOptions
{
    static inline const QString Section = QStringLiteral("fmExportWeb");
    QString Folder;
    bool Covers = true;
    int CoverSize = WebCatalogue::DefaultCoverSize;

    // A size out of range reads as the default.
    void Load(const TSettingsStore& store);
    void Save(TSettingsStore& store) const;
    void ApplyTo(TWebExport& process) const;
};
