/*
 * Answers whether a barcode is already in the collection, and runs a stack of barcodes through a
 * collection check, a web look-up and the creation of albums. OwnedMessage handles one text: it
 * checks the barcode, asks FindByBarcode, and builds the answer together with any check-digit
 * warning. A stack is used in this order: SetText splits and merges the lines into entries;
 * CheckCollection marks the owned ones and remembers the root; LookUp searches each waiting entry
 * through the release client; AddChosen reads every chosen release before it creates any album.
 * Each entry's Result decides what ResultText and Summary say, and Chosen indexes that entry's
 * Releases.
 */
#include "cd/cBarcodeLookup.h"

#include "Music/cMusicData.h"
#include "platform/cTextCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>

// ---------------------------------------------------------------- do I own this?

QString AlbumsText(const std::vector<TAlbum*>& albums)
{
    // Each album reads as its caption, with the trimmed location added after a comma only when the
    // location is not blank; for example, two albums give "A, Shelf 2; B".
    QStringList names;
    for (const TAlbum* a : albums) {
        const QString location = a->Location.Str().trimmed();
        names << (location.isEmpty() ? a->GetCaption() : a->GetCaption() + QStringLiteral(", ") + location);
    }
    return names.join(QStringLiteral("; "));
}

namespace {

// The albums of found that answer says: held ones for Owned, wanted or
// ordered ones for Wanted.
std::vector<TAlbum*> AnswerAlbums(const TOwnedResult& found)
{
    std::vector<TAlbum*> albums;
    for (TAlbum* a : found.Albums) {
        // An Owned answer keeps the albums held in the collection. Every other answer keeps the
        // albums whose status kind is Wanted or OnOrder; AnswerText calls this only for Owned and
        // Wanted.
        const int kind = TStatusLookupList::KindOf(a->GetStatus());
        const bool wanted = kind == int(TAlbumStatus::Wanted) || kind == int(TAlbumStatus::OnOrder);
        if (found.Answer == TOwnedAnswer::Owned ? a->InCollection : wanted)
            albums.push_back(a);
    }
    return albums;
}

QString AnswerText(const TOwnedResult& found)
{
    // None, and any value outside the cases, falls through to the "Not in your collection." text.
    switch (found.Answer) {
    case TOwnedAnswer::Owned:
        return QCoreApplication::translate("BarcodeStack", "In your collection: %1")
            .arg(AlbumsText(AnswerAlbums(found)));
    case TOwnedAnswer::Wanted:
        return QCoreApplication::translate("BarcodeStack", "On your wanted list: %1")
            .arg(AlbumsText(AnswerAlbums(found)));
    case TOwnedAnswer::None: break;
    }
    return QCoreApplication::translate("BarcodeStack", "Not in your collection.");
}

QString CheckWarning(const TBarcodeResult& check)
{
    // Only a wrong check digit warns; every other check result gives an empty string.
    if (check.Check != TBarcodeCheck::WrongCheckDigit)
        return QString();
    return QCoreApplication::translate("BarcodeStack", "The check digit of this %1 is wrong (it should be %2).")
        .arg(check.Kind)
        .arg(check.Expected);
}

} // namespace

QString OwnedMessage(const TMusicRoot& root, const QString& text)
{
    const TBarcodeResult check = CheckBarcode(text);
    // An empty Kind means the text is no recognised barcode, so the caller gets an empty message
    // rather than a "not in your collection" answer.
    if (check.Kind.isEmpty())
        return QString();
    // FindByBarcode is given the text as typed, not the digits taken from it.
    QString message = AnswerText(FindByBarcode(root, text));
    // A warning is appended after the answer, separated by one blank.
    if (const QString warning = CheckWarning(check); !warning.isEmpty())
        message += u' ' + warning;
    return message;
}

// ---------------------------------------------------------------- the text of a file

namespace BarcodeStack {

QString TextOfBytes(const QByteArray& bytes)
{
    // The input is cut first, so a caller passing more bytes still decodes at most MaxFileSize.
    // NUL bytes are removed everywhere, before the byte-order-mark test.
    QByteArray b = bytes.left(MaxFileSize);
    b.replace('\0', QByteArray());
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    // The decoder is stateless and the whole buffer is decoded in one call. If hasError reports
    // any invalid UTF-8, the entire buffer is decoded again as ANSI, not only the bad part.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(b);
    if (!utf8.hasError())
        return text;
    return TextCodec::DecodeAnsi(b);
}

bool ReadFile(const QString& path, QString& text, QString& error)
{
    // Both outputs are cleared, so a false return leaves text empty.
    text.clear();
    error.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("BarcodeStack", "The file \"%1\" cannot be read: %2")
                    .arg(path, file.errorString());
        return false;
    }
    // The reported size is tested before reading, so a large file is refused without being read.
    if (file.size() > MaxFileSize) {
        error = QCoreApplication::translate(
                    "BarcodeStack", "The file \"%1\" is larger than %2 KiB; a list of barcodes is much smaller.")
                    .arg(path, QString::number(MaxFileSize / 1024));
        return false;
    }
    // Reading one byte past the limit and testing again catches a file that delivers more bytes
    // than its reported size, for example one that grew after the first check.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        error = QCoreApplication::translate(
                    "BarcodeStack", "The file \"%1\" is larger than %2 KiB; a list of barcodes is much smaller.")
                    .arg(path, QString::number(MaxFileSize / 1024));
        return false;
    }
    text = TextOfBytes(bytes);
    return true;
}

} // namespace BarcodeStack

// ---------------------------------------------------------------- entries

namespace {

// 6 to 20 digits with blanks and hyphens between them, as the release search takes a barcode.
QString SearchDigits(const QString& text)
{
    // Any character other than a digit, blank, hyphen or tab rejects the whole line. For example,
    // "0 12345-67890 5" gives the 12 digits "012345678905", "12345" (5 digits) gives empty, and
    // "ABC123" gives empty.
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c != u' ' && c != u'-' && c != u'\t')
            return QString();
    }
    return digits.size() >= 6 && digits.size() <= 20 ? digits : QString();
}

QString ReleaseLine(const TReleaseSummary& r)
{
    // For example, title "X", artist "Y", year "1999" and format "CD" give "X / Y (1999, CD)".
    // Empty artist and detail fields are skipped.
    QStringList parts{r.Title};
    if (!r.Artist.isEmpty())
        parts << r.Artist;
    QStringList details;
    for (const QString& d : {r.Year, r.Country, r.Format, r.Label})
        if (!d.isEmpty())
            details << d;
    QString text = parts.join(QStringLiteral(" / "));
    if (!details.isEmpty())
        text += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + u')';
    return text;
}

} // namespace

QString TStackEntry::Warning() const
{
    return CheckWarning(Check);
}

QString TStackEntry::ResultText() const
{
    // Found breaks out of the switch and builds its text from the front release. A Found result
    // comes from LookUp with exactly one release.
    switch (Result) {
    case TStackResult::Waiting: return QCoreApplication::translate("BarcodeStack", "Not looked up");
    case TStackResult::NotABarcode: return QCoreApplication::translate("BarcodeStack", "Not a barcode");
    case TStackResult::Owned: return AnswerText(Owned);
    case TStackResult::Found: break;
    case TStackResult::Several: return QCoreApplication::translate("BarcodeStack", "%1 releases").arg(Releases.size());
    case TStackResult::None: return QCoreApplication::translate("BarcodeStack", "No release found");
    case TStackResult::Failed: return Error;
    }
    QString text = QCoreApplication::translate("BarcodeStack", "Found: %1").arg(ReleaseLine(Releases.front()));
    // A wanted album leaves the Result at Found, so the wanted answer is appended to the release
    // line.
    if (Owned.Answer == TOwnedAnswer::Wanted)
        text += QStringLiteral(" - ") + AnswerText(Owned);
    return text;
}

// ---------------------------------------------------------------- the stack

void TBarcodeStack::SetText(const QString& text)
{
    // Everything is reset, FRoot included, so CheckCollection must be called again after new text
    // before LookUp can match releases against the collection.
    FEntries.clear();
    FLeftOut = 0;
    FRoot = nullptr;
    // Maps each key to the index of its entry. Indices stay valid when the vector reallocates;
    // pointers would not.
    QHash<QString, size_t> seen;  // by digits, or by text when it is no barcode
    for (QStringView line : QStringView(text).split(u'\n')) {
        // The line is cut at MaxLineLength before it is trimmed, so leading blanks count toward
        // the limit.
        const QString given = line.left(BarcodeStack::MaxLineLength).trimmed().toString();
        if (given.isEmpty())
            continue;
        const QString digits = SearchDigits(given);
        // Barcodes are keyed by BarcodeKey of their digits, so differently written forms with the
        // same key merge. Non-barcode lines merge only when their text is identical.
        const QString key = digits.isEmpty() ? given : BarcodeKey(digits);
        // The duplicate test comes before the MaxLines test. Once the limit is reached, repeats of
        // kept entries still raise Count, while only new lines go to FLeftOut.
        if (const auto it = seen.constFind(key); it != seen.constEnd()) {
            ++FEntries[*it].Count;
            continue;
        }
        if (int(FEntries.size()) >= BarcodeStack::MaxLines) {
            ++FLeftOut;
            continue;
        }
        TStackEntry& e = FEntries.emplace_back();
        e.Text = given;
        e.Digits = digits;
        // Non-barcode lines pass empty digits to CheckBarcode.
        e.Check = CheckBarcode(digits);
        e.Result = digits.isEmpty() ? TStackResult::NotABarcode : TStackResult::Waiting;
        seen.insert(key, FEntries.size() - 1);
    }
}

void TBarcodeStack::CheckCollection(const TMusicRoot& root)
{
    // The pointer is kept, so root must outlive the later LookUp call.
    FRoot = &root;
    for (TStackEntry& e : FEntries) {
        // Non-barcode entries keep NotABarcode.
        if (e.Digits.isEmpty())
            continue;
        e.Owned = FindByBarcode(root, e.Digits);
        // An owned entry drops its releases and its choice, so AddChosen never adds it.
        if (e.Owned.Answer == TOwnedAnswer::Owned) {
            e.Result = TStackResult::Owned;
            e.Releases.clear();
            e.Chosen = -1;
        } else if (e.Result == TStackResult::Owned) {
            e.Result = TStackResult::Waiting;
        }
    }
}

int TBarcodeStack::WaitingCount() const
{
    return int(std::count_if(FEntries.begin(), FEntries.end(),
                             [](const TStackEntry& e) { return e.Result == TStackResult::Waiting; }));
}

int TBarcodeStack::ChosenCount() const
{
    return int(std::count_if(FEntries.begin(), FEntries.end(), [](const TStackEntry& e) {
        // Only a Chosen that indexes Releases counts: -1 or an index out of range does not.
        // AddChosen uses the same test.
        return e.Chosen >= 0 && size_t(e.Chosen) < e.Releases.size();
    }));
}

QString TBarcodeStack::QueryOf(const TStackEntry& entry)
{
    const QString& d = entry.Digits;
    QStringList forms{d};
    // For example, "0123456789012" gives "barcode:0123456789012 OR barcode:123456789012", and a
    // 12-digit code gains the form with a leading 0. Every other length gives a single term.
    if (d.size() == 13 && d.startsWith(u'0'))
        forms << d.mid(1);
    else if (d.size() == 12)
        forms << u'0' + d;
    QStringList terms;
    for (const QString& f : forms)
        terms << QStringLiteral("barcode:") + f;
    return terms.join(QStringLiteral(" OR "));
}

bool TBarcodeStack::LookUp(TReleaseClient& client)
{
    // The vector is not resized during the loop, so these pointers stay valid.
    std::vector<TStackEntry*> waiting;
    for (TStackEntry& e : FEntries)
        if (e.Result == TStackResult::Waiting)
            waiting.push_back(&e);
    if (waiting.empty())
        return true;
    // The run is held for the whole loop, so every look-up belongs to one progress.
    TProcess::TRun run(client);
    client.Max = int(waiting.size());
    for (size_t i = 0; i < waiting.size(); ++i) {
        TStackEntry& e = *waiting[i];
        client.SetMessage(QCoreApplication::translate("BarcodeStack", "Looking up %1 of %2: %3")
                              .arg(i + 1)
                              .arg(waiting.size())
                              .arg(e.Text));
        std::vector<TReleaseSummary> found;
        const bool ok = client.Search(QueryOf(e), found);
        // Cancellation is tested before the result. Returning here leaves this entry and all later
        // ones Waiting.
        if (client.Cancelled())
            return false;
        // A failure is recorded on its own entry, and the loop goes on with the next one.
        if (!ok) {
            e.Result = TStackResult::Failed;
            e.Error = client.ErrorText();
        } else {
            // The search matches words of the barcode field; only releases of this barcode count.
            const QString key = BarcodeKey(e.Digits);
            e.Releases.clear();
            // Releases that give no barcode are kept as well.
            for (TReleaseSummary& r : found)
                if (r.Barcode.isEmpty() || BarcodeKey(r.Barcode) == key)
                    e.Releases.push_back(std::move(r));
            e.Result = e.Releases.empty()       ? TStackResult::None
                       : e.Releases.size() == 1 ? TStackResult::Found
                                                : TStackResult::Several;
            // A single release is chosen automatically only when the collection gave no answer.
            // Wanted entries get -1.
            e.Chosen = e.Result == TStackResult::Found && e.Owned.Answer == TOwnedAnswer::None ? 0 : -1;
            // A release the collection came from (before barcodes were kept) is owned too.
            if (FRoot && e.Result == TStackResult::Found && e.Owned.Answer == TOwnedAnswer::None)
                if (TAlbum* album = FindReleaseAlbum(*FRoot, e.Releases.front().Id)) {
                    const int kind = TStatusLookupList::KindOf(album->GetStatus());
                    const bool wanted = kind == int(TAlbumStatus::Wanted) || kind == int(TAlbumStatus::OnOrder);
                    if (album->InCollection || wanted) {
                        e.Owned.Answer = album->InCollection ? TOwnedAnswer::Owned : TOwnedAnswer::Wanted;
                        e.Owned.Albums = {album};
                        e.Chosen = -1;
                        if (album->InCollection)
                            e.Result = TStackResult::Owned;
                    }
                }
        }
        // The position advances after each entry, failed ones included.
        client.SetPosition(int(i) + 1);
    }
    return true;
}

bool TBarcodeStack::AddChosen(TMusicRoot& root, TReleaseClient& client, const QString& coversFolder,
                              std::vector<TAlbum*>& added, QStringList& warnings, QString& error)
{
    // warnings is appended to, not cleared, so a caller's earlier warnings stay.
    added.clear();
    error.clear();
    struct TChosen
    {
        const TStackEntry* Entry;
        TRelease Release;
    };
    std::vector<TChosen> chosen;
    for (const TStackEntry& e : FEntries)
        if (e.Chosen >= 0 && size_t(e.Chosen) < e.Releases.size())
            chosen.push_back({&e, {}});
    if (chosen.empty())
        return true;
    {
        TProcess::TRun run(client);
        client.Max = int(chosen.size());
        for (size_t i = 0; i < chosen.size(); ++i) {
            const TReleaseSummary& r = chosen[i].Entry->Releases[size_t(chosen[i].Entry->Chosen)];
            client.SetMessage(QCoreApplication::translate("BarcodeStack", "Reading %1 of %2: %3")
                                  .arg(i + 1)
                                  .arg(chosen.size())
                                  .arg(r.Title));
            // Any failed read or cancellation returns before the first album is added, so either
            // every chosen release is added or none is.
            if (!client.Fetch(r.Id, chosen[i].Release)) {
                error = client.Cancelled()
                            ? QCoreApplication::translate("BarcodeStack", "Cancelled; no album was added.")
                            : QCoreApplication::translate("BarcodeStack", "The release of %1 could not be read: %2")
                                  .arg(chosen[i].Entry->Text, client.ErrorText());
                return false;
            }
            client.SetPosition(int(i) + 1);
        }
    }
    TAlbumList& list = *root.Albums();
    for (TChosen& c : chosen) {
        // Each album is created, given the next index, filled with the personal defaults and then
        // the release, and only after that is the root's index advanced.
        auto* album = static_cast<TAlbum*>(list.AddNew());
        list.AssignNextIndex(*album);
        album->ApplyPersonalDefaults(true);
        QStringList lacking;
        // A cover error joins the lacking items, so it becomes a warning too.
        if (const QString coverError = ApplyRelease(*album, c.Release, coversFolder, false, &lacking);
            !coverError.isEmpty())
            lacking << coverError;
        // The scanned digits are stored only when the release left the barcode empty.
        if (album->Collector().Barcode.isEmpty())
            album->EditCollector().Barcode = c.Entry->Digits;
        for (const QString& w : lacking)
            warnings << album->Title + QStringLiteral(": ") + w;
        root.AdvanceIndex();
        added.push_back(album);
    }
    return true;
}

QString TBarcodeStack::Summary() const
{
    // There is one counter for each of the seven TStackResult values, indexed by the enum's int
    // value; a new enum value needs a larger array.
    int counts[7] = {};
    for (const TStackEntry& e : FEntries)
        ++counts[int(e.Result)];
    const auto count = [&counts](TStackResult r) { return counts[int(r)]; };
    QStringList parts;
    const auto add = [&parts](int n, const QString& text) {
        if (n > 0)
            parts << text.arg(n);
    };
    // The order of the parts is fixed, and zero counts are omitted. For example, two Found and one
    // NotABarcode give "3 barcodes: 2 found, 1 not a barcode".
    add(count(TStackResult::Found), QCoreApplication::translate("BarcodeStack", "%1 found"));
    add(count(TStackResult::Several), QCoreApplication::translate("BarcodeStack", "%1 with several releases"));
    add(count(TStackResult::None), QCoreApplication::translate("BarcodeStack", "%1 not found"));
    add(count(TStackResult::Owned), QCoreApplication::translate("BarcodeStack", "%1 in your collection"));
    add(count(TStackResult::NotABarcode), QCoreApplication::translate("BarcodeStack", "%1 not a barcode"));
    add(count(TStackResult::Failed), QCoreApplication::translate("BarcodeStack", "%1 failed"));
    add(count(TStackResult::Waiting), QCoreApplication::translate("BarcodeStack", "%1 not looked up"));
    QString text = FEntries.size() == 1
                       ? QCoreApplication::translate("BarcodeStack", "1 barcode")
                       : QCoreApplication::translate("BarcodeStack", "%1 barcodes").arg(FEntries.size());
    if (!parts.isEmpty())
        text += QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    // The left-out note follows the counts and names the limit.
    if (FLeftOut > 0)
        text += u' ' + QCoreApplication::translate("BarcodeStack", "(%1 more left out: at most %2 at once)")
                           .arg(FLeftOut)
                           .arg(BarcodeStack::MaxLines);
    return text;
}
