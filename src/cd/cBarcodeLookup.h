#pragma once
// "Do I own this?" by barcode, and a stack of barcodes looked up at once.
//
// A barcode typed or scanned (a USB scanner types the digits and Enter) is
// answered from the collection before anything is asked of the web: "In your
// collection: <album>, <location>", "On your wanted list: <album>" or "Not in
// your collection.". Barcodes compare by their digits: a UPC-A equals the
// EAN-13 with a leading 0, blanks and hyphens do not count.
//
// A stack is many barcodes, one a line (pasted, scanned, or read from a text
// file): each is checked against the collection, the others are looked up in
// MusicBrainz through the release client (one request a second, with
// progress and Cancel), and the releases chosen are added as new albums in
// one go. The text file comes from outside: at most MaxFileSize bytes are
// read, at most MaxLines barcodes kept, each line cut at MaxLineLength.

#include "Music/cCollectorDesk.h"
#include "cd/cReleaseSearch.h"

#include <QString>
#include <QStringList>
#include <vector>

class TAlbum;
class TMusicRoot;

// The answer to text typed or scanned; empty when text is no EAN-13, UPC-A,
// EAN-8 or UPC-E barcode (blanks and hyphens aside). A wrong check digit is
// told after the answer.
QString OwnedMessage(const TMusicRoot& root, const QString& text);
// The albums of an answer as it names them: "<album>, <location>", joined by "; ".
QString AlbumsText(const std::vector<TAlbum*>& albums);

namespace BarcodeStack {

inline constexpr qint64 MaxFileSize = qint64(1) << 20;
inline constexpr int MaxLines = 1000;
inline constexpr int MaxLineLength = 100;

// The text of a file's bytes: UTF-8 (a byte-order mark dropped), else
// Windows-1252; NUL bytes end nothing and are dropped. At most MaxFileSize
// bytes are taken.
QString TextOfBytes(const QByteArray& bytes);
// Reads a text file of barcodes; false, with error set, when it cannot be
// read or is larger than MaxFileSize.
bool ReadFile(const QString& path, QString& text, QString& error);

} // namespace BarcodeStack

enum class TStackResult {
    Waiting,      // not looked up yet (or the look-up was cancelled)
    NotABarcode,  // not 6 to 20 digits: never looked up
    Owned,        // the collection holds it: not looked up
    Found,        // one release
    Several,      // more than one release: the user chooses
    None,         // no release
    Failed        // the look-up failed (Error says why)
};

struct TStackEntry
{
    QString Text;    // the line as given, trimmed
    QString Digits;  // the digits (blanks and hyphens left out); empty when not a barcode
    int Count = 1;   // how often the stack holds it
    TBarcodeResult Check;
    TOwnedResult Owned;
    TStackResult Result = TStackResult::Waiting;
    std::vector<TReleaseSummary> Releases;
    QString Error;
    // The release to add (an index into Releases), or -1 for none.
    int Chosen = -1;

    // The check-digit warning, or empty.
    QString Warning() const;
    // What the look-up answered, in a few words: "Found", "2 releases", "No release",
    // "In your collection: ...", "On your wanted list: ...", "Not a barcode", the error.
    QString ResultText() const;
};

class TBarcodeStack
{
public:
    // The barcodes of text, one a line: blank lines are skipped, a barcode
    // given again (by its digits) counts once with its count raised, lines
    // beyond MaxLines are left out (LeftOut() tells how many).
    void SetText(const QString& text);
    int LeftOut() const { return FLeftOut; }

    std::vector<TStackEntry>& Entries() { return FEntries; }
    const std::vector<TStackEntry>& Entries() const { return FEntries; }

    // Answers each barcode from root: owned ones are not looked up; wanted
    // ones are looked up but not chosen. Remembers root for LookUp.
    void CheckCollection(const TMusicRoot& root);
    // Looks up every waiting barcode through client, under one progress of
    // all of them ("Looking up 3 of 30"). A barcode of one release chooses
    // it; several choose none. A release the collection came from already
    // counts as owned. False when the user cancelled: the rest stay waiting.
    bool LookUp(TReleaseClient& client);
    // How many entries are waiting to be looked up.
    int WaitingCount() const;
    // The chosen releases.
    int ChosenCount() const;

    // Reads each chosen release (with its cover) and adds it to root as a
    // new album (personal defaults, then the release; the barcode as scanned
    // when MusicBrainz gives none). Nothing is added when a read fails or the
    // user cancels (false, error set); warnings receive what the releases
    // lack. The added albums are answered in added.
    bool AddChosen(TMusicRoot& root, TReleaseClient& client, const QString& coversFolder, std::vector<TAlbum*>& added,
                   QStringList& warnings, QString& error);

    // "30 barcodes: 25 found, 1 with several releases, 1 not found, 2 owned, 1 not a barcode".
    QString Summary() const;

    // The search query of a barcode's digits: a 13-digit code with a leading
    // 0 is also asked for as the 12-digit UPC-A it stands for, and back.
    static QString QueryOf(const TStackEntry& entry);

private:
    std::vector<TStackEntry> FEntries;
    int FLeftOut = 0;
    const TMusicRoot* FRoot = nullptr;
};
