// The explorer's view model: the caption sort of the tree's child lists, with
// ICU sort keys and the memo of the previous sort of a long list.

#include "explorer/cExplorerView.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cstring>

#include <unicode/ucol.h>

// ---------------------------------------------------------------- caption sort

namespace {

// The collator QCollator makes for the default locale, opened through ICU
// itself, so that the sort keys of many captions can be written into one
// buffer and compared as bytes. Invalid (fall back to QCollator) for the C
// locale and when ICU cannot open the locale.
class TCaptionCollator
{
public:
    TCaptionCollator()
    {
        const QLocale locale;
        if (locale.language() == QLocale::C)
            return;
        const QByteArray name = locale.bcp47Name().toLatin1().replace('-', '_');
        UErrorCode status = U_ZERO_ERROR;
        FCollator = ucol_open(name.constData(), &status);
        if (U_FAILURE(status)) {
            FCollator = nullptr;
            return;
        }
        // QCollator's defaults: normalisation on, the locale's strength, no
        // numeric collation, punctuation not ignored.
        ucol_setAttribute(FCollator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(FCollator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
        ucol_setAttribute(FCollator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(FCollator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status)) {
            ucol_close(FCollator);
            FCollator = nullptr;
        }
    }
    ~TCaptionCollator()
    {
        if (FCollator)
            ucol_close(FCollator);
    }
    TCaptionCollator(const TCaptionCollator&) = delete;
    TCaptionCollator& operator=(const TCaptionCollator&) = delete;

    bool IsValid() const { return FCollator != nullptr; }

    // Appends the sort key of text to keys, without its terminating zero byte
    // (a key holds no other zero byte); answers its length.
    size_t AppendKey(const QString& text, std::vector<uint8_t>& keys) const
    {
        const size_t at = keys.size();
        int32_t room = int32_t(16 + text.size() + (text.size() >> 2));
        keys.resize(at + size_t(room));
        const auto* source = reinterpret_cast<const UChar*>(text.utf16());
        int32_t length = ucol_getSortKey(FCollator, source, int32_t(text.size()), keys.data() + at, room);
        if (length > room) {
            room = length;
            keys.resize(at + size_t(room));
            length = ucol_getSortKey(FCollator, source, int32_t(text.size()), keys.data() + at, room);
        }
        const size_t n = length > 0 ? size_t(length) - 1 : 0;
        keys.resize(at + n);
        return n;
    }

private:
    UCollator* FCollator = nullptr;
};

// A caption's place in the sort: the first eight key bytes big-endian (zero
// padded, so a shorter key that begins another sorts first), where the whole
// key lies, and the node's position for equal keys.
struct TCaptionEntry
{
    uint64_t Prefix;
    size_t Offset;
    uint32_t Length;
    uint32_t Position;
};

} // namespace

namespace {

// Finds the keys a memo holds for the captions of a new sort: first in the
// same place shifted as the last match was (so that an insertion or removal
// costs one lookup, not one per caption after it), else, from the second
// caption in a row not found in its place, by the caption's text. Gives up
// looking when the captions are mostly new.
class TMemoMatcher
{
public:
    explicit TMemoMatcher(const TCaptionSortMemo* memo) : FMemo(memo) {}

    // The memo's position of a caption equal to caption (at position i of the new list), or -1.
    long Find(size_t i, const QString& caption)
    {
        const size_t count = FMemo ? FMemo->Count() : 0;
        if (count == 0)
            return -1;
        const long k = long(i) + FShift;
        if (k >= 0 && k < long(count) && FMemo->Text(size_t(k)) == caption) {
            ++FHits;
            FRun = 0;
            return k;
        }
        // A single caption that differs is taken for a changed one; the next
        // caption shows whether the places shifted.
        if (++FRun == 1)
            return -1;
        if (FMisses > 64 && FHits < FMisses / 4)
            return -1;  // mostly new captions: making keys is cheaper than looking
        if (FByText.isEmpty()) {
            FByText.reserve(qsizetype(count));
            for (size_t j = 0; j < count; ++j)
                FByText.insert(FMemo->Text(j), long(j));  // equal captions have equal keys: any will do
        }
        const auto it = FByText.constFind(QStringView(caption));
        if (it == FByText.constEnd()) {
            ++FMisses;
            return -1;
        }
        ++FHits;
        FShift = it.value() - long(i);
        return it.value();
    }

private:
    const TCaptionSortMemo* FMemo;
    QHash<QStringView, long> FByText;
    long FShift = 0;
    long FHits = 0;
    long FMisses = 0;
    long FRun = 0;  // captions in a row not found in their place
};

} // namespace

namespace {

// Puts the nodes in order (positions in sorted order) and numbers their rows.
void PlaceNodes(std::vector<TExplorerNode*>& nodes, const std::vector<size_t>& order)
{
    std::vector<TExplorerNode*> sorted(nodes.size());
    std::vector<int> rows(nodes.size());
    for (size_t row = 0; row < order.size(); ++row) {
        sorted[row] = nodes[order[row]];
        rows[order[row]] = int(row);
    }
    // The rows are written in the order the nodes came, which is the order
    // they lie in memory.
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->Row = rows[i];
    nodes.swap(sorted);
}

// The memo's texts afresh: the nodes' captions one after the other.
void WriteTexts(const std::vector<TExplorerNode*>& nodes, TCaptionSortMemo& memo)
{
    size_t total = 0;
    for (const TExplorerNode* node : nodes)
        total += size_t(node->Caption.size());
    memo.Texts.resize(total);
    memo.TextSpans.resize(nodes.size());
    size_t at = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const QString& caption = nodes[i]->Caption;
        std::copy_n(QStringView(caption).utf16(), caption.size(), memo.Texts.data() + at);
        memo.TextSpans[i] = {at, size_t(caption.size())};
        at += size_t(caption.size());
    }
}

// The sort of a list whose captions are the memo's in the same places, but
// for a few (a reload after an edit, or after none): the captions that
// changed get new keys and are put in among the others, which keep the
// memo's order. Answers false, leaving the memo as it was, for any other list.
bool SortChangedInPlace(const std::vector<TExplorerNode*>& nodes, TCaptionSortMemo& memo,
                        const TCaptionCollator& icu, const TCaptionCheck* check, std::vector<size_t>& order)
{
    const size_t count = nodes.size();
    if (memo.Count() != count || memo.Order.size() != count || (check && check->TooMany))
        return false;
    std::vector<uint32_t> changed;
    if (check) {
        changed = check->Changed;
    } else {
        for (size_t i = 0; i < count; ++i)
            if (memo.Text(i) != QStringView(nodes[i]->Caption)) {
                changed.push_back(uint32_t(i));
                if (changed.size() > count / 64)
                    return false;
            }
    }
    if (changed.empty()) {
        order.assign(memo.Order.begin(), memo.Order.end());
        return true;
    }
    // The new texts and keys after the buffers' ends; the old ones stay unused there.
    for (uint32_t i : changed) {
        const QString& caption = nodes[i]->Caption;
        const size_t at = memo.Texts.size();
        memo.Texts.insert(memo.Texts.end(), QStringView(caption).utf16(), QStringView(caption).utf16() + caption.size());
        memo.TextSpans[i] = {at, size_t(caption.size())};
        const size_t keyAt = memo.Keys.size();
        memo.KeySpans[i] = {keyAt, icu.AppendKey(caption, memo.Keys)};
    }
    const uint8_t* keys = memo.Keys.data();
    const auto before = [&](uint32_t a, uint32_t b) {
        const TCaptionSortMemo::TSpan ka = memo.KeySpans[a], kb = memo.KeySpans[b];
        const int c = std::memcmp(keys + ka.Start, keys + kb.Start, std::min(ka.Length, kb.Length));
        if (c != 0)
            return c < 0;
        if (ka.Length != kb.Length)
            return ka.Length < kb.Length;
        return a < b;
    };
    std::vector<bool> isChanged(count, false);
    for (uint32_t i : changed)
        isChanged[i] = true;
    std::sort(changed.begin(), changed.end(), before);
    // The others keep their order; each changed caption goes where a search among them puts it.
    std::vector<uint32_t> kept;
    kept.reserve(count - changed.size());
    for (uint32_t i : memo.Order)
        if (!isChanged[i])
            kept.push_back(i);
    order.clear();
    order.reserve(count);
    auto from = kept.begin();
    for (uint32_t i : changed) {
        const auto to = std::upper_bound(from, kept.end(), i, before);
        order.insert(order.end(), from, to);
        order.push_back(i);
        from = to;
    }
    order.insert(order.end(), from, kept.end());
    memo.Order.assign(order.begin(), order.end());
    // Written afresh once the unused stretches outgrow what is used.
    size_t usedKeys = 0;
    for (const TCaptionSortMemo::TSpan& k : memo.KeySpans)
        usedKeys += k.Length;
    if (memo.Keys.size() > 2 * usedKeys + 4096) {
        std::vector<uint8_t> compact;
        compact.reserve(usedKeys);
        for (TCaptionSortMemo::TSpan& k : memo.KeySpans) {
            const size_t at = compact.size();
            compact.insert(compact.end(), memo.Keys.begin() + ptrdiff_t(k.Start),
                           memo.Keys.begin() + ptrdiff_t(k.Start + k.Length));
            k.Start = at;
        }
        memo.Keys.swap(compact);
        WriteTexts(nodes, memo);
    }
    return true;
}

} // namespace

void TExplorerView::SortByCaption(std::vector<TExplorerNode*>& nodes, TCaptionSortMemo* memo,
                                  const TCaptionCheck* check)
{
    if (nodes.size() < 2)
        return;
    std::vector<size_t> order(nodes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const TCaptionCollator icu;
    if (nodes.size() > 64 && icu.IsValid()) {
        // Sort keys once per caption, in one buffer; most comparisons end in
        // the packed prefix, the rest compare the key bytes, equal keys keep
        // the nodes' order. Keys of captions the memo holds are copied.
        const QString locale = QLocale().bcp47Name();
        if (memo && memo->Locale != locale)
            *memo = TCaptionSortMemo();  // keys of another collator
        if (memo && SortChangedInPlace(nodes, *memo, icu, check, order)) {
            PlaceNodes(nodes, order);
            return;
        }
        std::vector<uint8_t> keys;
        keys.reserve(memo && !memo->Keys.empty() ? memo->Keys.size() + memo->Keys.size() / 8 : nodes.size() * 48);
        std::vector<size_t> starts(nodes.size() + 1, 0);
        // Whether every caption is the memo's in the same place: then so is the order.
        bool same = memo && memo->Count() == nodes.size() && memo->Order.size() == nodes.size();
        // Where each caption of the memo came again (-1: not), and whether
        // those places rise with the memo's: then the memo's order, less the
        // captions that did not come again, is the order of those that did.
        const bool ordered = memo && memo->Order.size() == memo->Count();
        std::vector<long> comeAgainAt(ordered ? memo->Count() : 0, -1);
        bool rising = ordered;
        size_t newCount = 0;
        {
            TMemoMatcher matcher(memo);
            long last = -1;
            for (size_t i = 0; i < nodes.size(); ++i) {
                const QString& caption = nodes[i]->Caption;
                const long j = matcher.Find(i, caption);
                if (j < 0) {
                    ++newCount;
                } else if (rising) {
                    rising = j > last;
                    last = j;
                    comeAgainAt[size_t(j)] = long(i);
                }
                if (j >= 0) {
                    const TCaptionSortMemo::TSpan key = memo->KeySpans[size_t(j)];
                    const uint8_t* from = memo->Keys.data() + key.Start;
                    keys.insert(keys.end(), from, from + key.Length);
                } else {
                    icu.AppendKey(caption, keys);
                }
                same = same && j == long(i);
                starts[i + 1] = keys.size();
            }
        }
        const uint8_t* base = keys.data();
        if (same) {
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = memo->Order[i];
        } else {
            std::vector<TCaptionEntry> entries(nodes.size());
            for (size_t i = 0; i < nodes.size(); ++i) {
                TCaptionEntry& e = entries[i];
                e.Offset = starts[i];
                e.Length = uint32_t(starts[i + 1] - starts[i]);
                e.Position = uint32_t(i);
                uint64_t prefix = 0;
                for (size_t b = 0; b < 8; ++b)
                    prefix = (prefix << 8) | (b < e.Length ? base[e.Offset + b] : 0u);
                e.Prefix = prefix;
            }
            const auto before = [base](const TCaptionEntry& a, const TCaptionEntry& b) {
                if (a.Prefix != b.Prefix)
                    return a.Prefix < b.Prefix;
                const int c = std::memcmp(base + a.Offset, base + b.Offset, std::min(a.Length, b.Length));
                if (c != 0)
                    return c < 0;
                if (a.Length != b.Length)
                    return a.Length < b.Length;
                return a.Position < b.Position;
            };
            if (rising && newCount <= nodes.size() / 8) {
                // A few captions changed, came or went: the others keep the
                // memo's order (equal keys, and their places rise as before),
                // the new ones are sorted on their own and merged in.
                std::vector<TCaptionEntry> kept, added;
                kept.reserve(nodes.size() - newCount);
                for (uint32_t j : memo->Order)
                    if (const long i = comeAgainAt[j]; i >= 0)
                        kept.push_back(entries[size_t(i)]);
                std::vector<bool> isKept(nodes.size(), false);
                for (const TCaptionEntry& e : kept)
                    isKept[e.Position] = true;
                for (const TCaptionEntry& e : entries)
                    if (!isKept[e.Position])
                        added.push_back(e);
                std::sort(added.begin(), added.end(), before);
                std::merge(kept.begin(), kept.end(), added.begin(), added.end(), entries.begin(), before);
            } else {
                std::sort(entries.begin(), entries.end(), before);
            }
            for (size_t i = 0; i < entries.size(); ++i)
                order[i] = entries[i].Position;
        }
        if (memo) {
            memo->Locale = locale;
            WriteTexts(nodes, *memo);
            memo->Keys.swap(keys);
            memo->KeySpans.resize(nodes.size());
            for (size_t i = 0; i < nodes.size(); ++i)
                memo->KeySpans[i] = {starts[i], starts[i + 1] - starts[i]};
            if (!same)
                memo->Order.assign(order.begin(), order.end());
        }
    } else {
        // Short lists, and locales ICU does not collate (the C locale compares
        // code units): the collator's comparison itself, whatever the length,
        // so that a long list sorts like a short one.
        QCollator collator;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return collator.compare(nodes[a]->Caption, nodes[b]->Caption) < 0;
        });
    }
    PlaceNodes(nodes, order);
}

void TExplorerView::SortChildrenByCaption(TExplorerNode* node)
{
    std::vector<TExplorerNode*>& nodes = node == FLoading ? FStaged : node->Children;
    // Only long lists are worth remembering; a few of them at most.
    TCaptionSortMemo* memo = nullptr;
    if (nodes.size() >= 1024) {
        const std::pair<const TDataObject*, int> key(node->Object, ViewLevel);
        if (FCaptionMemos.size() >= 4 && !FCaptionMemos.contains(key))
            FCaptionMemos.clear();
        memo = &FCaptionMemos[key];
    }
    const bool checked = node == FLoading && memo && memo == FLoadingMemo;
    SortByCaption(nodes, memo, checked ? &FLoadingCheck : nullptr);
}

TCaptionSortMemo* TExplorerView::MemoOf(const TExplorerNode* node)
{
    const auto it = FCaptionMemos.find({node->Object, ViewLevel});
    return it == FCaptionMemos.end() || it->second.Count() == 0 ? nullptr : &it->second;
}
