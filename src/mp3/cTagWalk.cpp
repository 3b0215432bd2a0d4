/*
 * Shrinks the tags of non-MP3 audio files to given limits without touching the file itself.
 * WalkTags picks a walker by format; the walker reads the tag structures through TIn, with every
 * offset bounds-checked against the file and one budget of entries for the whole file, and
 * collects the tag's items. Choose then decides which items stay: at most one picture, and the
 * other items in order within counts and byte limits. The walker records removals and rewritten
 * sizes, counts, flags and page checksums as edits on the TTagView. Finish turns these edits into
 * pieces, file stretches and literal bytes, which ReadAt serves as a TSource of the edited file.
 */
#include "mp3/cTagWalk.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <strings.h>

namespace AudioFormats {

// ---------------------------------------------------------------- the view

TTagView::TTagView(const Mp3::TSource& file) : FFile(file), FSize(std::max<qint64>(0, file.Size()))
{
    // Before Finish the view is the whole file unchanged, so it can already be read.
    FPieces.push_back({0, Range(0, FSize)});
}

TTagView::TPart TTagView::Bytes(const QByteArray& bytes)
{
    // All literal bytes share one buffer; a literal part is an offset and length into it, and
    // later appends leave that offset valid.
    const TPart part{FLiterals.size(), bytes.size(), true};
    FLiterals += bytes;
    return part;
}

bool TTagView::Replace(qint64 offset, qint64 length, std::vector<TPart> with)
{
    const qint64 fileSize = FFile.Size();
    // The test offset > fileSize - length cannot overflow the way offset + length could. Edits are
    // in file coordinates and are only recorded here; Finish makes them.
    if (offset < 0 || length < 0 || offset > fileSize - length)
        return false;
    FEdits.push_back({offset, length, std::move(with)});
    return true;
}

void TTagView::Finish()
{
    // Edits go by offset, shorter first, so at one offset an insertion (length 0) comes before a
    // removal or overwrite there.
    std::sort(FEdits.begin(), FEdits.end(),
              [](const TEdit& a, const TEdit& b) { return a.Offset != b.Offset ? a.Offset < b.Offset : a.Length < b.Length; });
    FPieces.clear();
    qint64 at = 0, cursor = 0;
    // Zero-length parts add no piece, so each piece starts after the one before and the first
    // starts at 0, as the search in ReadAt needs.
    const auto add = [&](const TPart& part) {
        if (part.Length > 0) {
            FPieces.push_back({at, part});
            at += part.Length;
        }
    };
    for (const TEdit& e : FEdits) {
        // An edit that overlaps the one before (or a second insertion at one
        // place) is never made.
        if (e.Offset < cursor || (e.Length == 0 && e.Offset == cursor && &e != &FEdits.front() && (&e - 1)->Length == 0 &&
                                  (&e - 1)->Offset == e.Offset))
            continue;
        // The unchanged stretch from the end of the last edit made up to this one comes first,
        // then the replacement. Example: a 100-byte file with bytes 10..20 removed and 4 literal
        // bytes put at 50..54 gives the pieces 0..10, 20..50, the 4 literals and 54..100, so FSize
        // is 90.
        add(Range(cursor, e.Offset - cursor));
        for (const TPart& part : e.With)
            add(part);
        cursor = e.Offset + e.Length;
    }
    add(Range(cursor, FFile.Size() - cursor));
    // FSize becomes the edited length; reads beyond it answer 0.
    FSize = at;
}

qint64 TTagView::ReadAt(qint64 offset, void* data, qint64 count) const
{
    if (offset < 0 || count <= 0 || offset >= FSize)
        return 0;
    count = std::min(count, FSize - offset);
    // upper_bound finds the first piece that starts after offset, and the piece before it holds
    // offset. Since offset < FSize and the first piece starts at 0, that step back never leaves
    // the list.
    auto it = std::upper_bound(FPieces.begin(), FPieces.end(), offset,
                               [](qint64 o, const TPiece& p) { return o < p.At; });
    qint64 done = 0;
    for (--it; done < count && it != FPieces.end(); ++it) {
        const qint64 inPiece = offset + done - it->At;
        const qint64 n = std::min(count - done, it->Part.Length - inPiece);
        char* out = static_cast<char*>(data) + done;
        if (it->Part.Literal) {
            std::memcpy(out, FLiterals.constData() + it->Part.From + inPiece, size_t(n));
        } else if (FFile.ReadAt(it->Part.From + inPiece, out, n) != n) {
            return done;
        }
        done += n;
    }
    return done;
}

namespace {

using TPart = TTagView::TPart;

// Bounded reads of numbers.
struct TIn
{
    const Mp3::TSource& S;
    int* Budget;  // entries a file's walk may still look at
    qint64 Size() const { return S.Size(); }
    // The post-decrement answers whether any budget was left before this take. The count goes on
    // below zero, which keeps every later Take false. WalkTags gives one budget to all walks of a
    // file, so nested lists cannot each use the full cap.
    bool Take() const { return (*Budget)-- > 0; }
    bool Read(qint64 at, void* data, qint64 n) const
    {
        // Succeeds only when all n bytes lie inside the source and are read; writing the test as
        // at <= Size - n keeps at + n from overflowing.
        return at >= 0 && n >= 0 && at <= S.Size() - n && S.ReadAt(at, data, n) == n;
    }
    bool Le(qint64 at, int bytes, quint64& v) const
    {
        // bytes must be at most 8, the buffer's size; every caller passes 1, 2, 4 or 8.
        uint8_t b[8];
        if (!Read(at, b, bytes))
            return false;
        v = 0;
        // Little-endian, so the last byte read is the most significant: the bytes 34 12 read with
        // bytes 2 give 0x1234.
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | b[i];
        return true;
    }
    bool Be(qint64 at, int bytes, quint64& v) const
    {
        uint8_t b[8];
        if (!Read(at, b, bytes))
            return false;
        v = 0;
        for (int i = 0; i < bytes; ++i)
            v = v << 8 | b[i];
        return true;
    }
    bool Is(qint64 at, const char* magic, qint64 n) const
    {
        char b[16];
        // Magic strings of more than 16 bytes never match.
        return n <= 16 && Read(at, b, n) && std::memcmp(b, magic, size_t(n)) == 0;
    }
};

// Writes the low bytes of v, least significant first: 0x1234 in 2 bytes gives 34 12. Higher bits
// are dropped.
QByteArray Le(quint64 v, int bytes)
{
    QByteArray b(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

// Writes the most significant byte first: 0x1234 in 4 bytes gives 00 00 12 34.
QByteArray Be(quint64 v, int bytes)
{
    QByteArray b(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        b[bytes - 1 - i] = char(v >> (8 * i));
    return b;
}

// The ID3v2 size form: 28 bits, seven to a byte, with each byte's high bit zero. 300 = 2*128 + 44
// gives 00 00 02 2C, and bits above the 28th are lost.
QByteArray Synchsafe(quint64 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[3 - i] = char((v >> (7 * i)) & 0x7F);
    return b;
}

// Entries walked in one list, and in one file, at most; the rest is left out.
constexpr int MaxWalked = 65536;

// One item of a tag: a picture, a text value, a block.
struct TItem
{
    qint64 Start = 0, Length = 0;  // where it is, headers included
    bool Picture = false;
    bool Counted = false;  // a picture the reader counts and may show
    int Type = 0;          // the picture's type (3 the front cover)
    qint64 Payload = 0;    // the picture's bytes, or the item's
    int Rank = 0;          // pictures of a lower rank come first
    // Choose sets Keep; each walker then reads it to decide what to remove.
    bool Keep = true;
};

// Decides which items stay: the picture a cover is read from, and the other
// items within the limits, in order.
void Choose(std::vector<TItem*> items, const TTagLimits& limits, TTagView& view)
{
    // Items go in rank order, then in file order. The sort is stable, so items with equal keys
    // (Ogg FLAC blocks, all with Start 0) keep the order they were given in.
    std::stable_sort(items.begin(), items.end(), [](const TItem* a, const TItem* b) {
        return a->Rank != b->Rank ? a->Rank < b->Rank : a->Start < b->Start;
    });
    const TItem* chosen = nullptr;
    // The cover is the first counted picture within MaxPicture, replaced once by the first front
    // cover (type 3) after it. Example: pictures of types 0, 3, 3 in that order keep the first
    // type-3 picture. With KeepPicture off no picture is chosen and all of them go.
    if (limits.KeepPicture)
        for (const TItem* p : items)
            if (p->Picture && p->Counted && p->Payload <= limits.MaxPicture && (!chosen || (p->Type == 3 && chosen->Type != 3)))
                chosen = p;
    qint64 kept = 0;
    int count = 0;
    for (TItem* i : items) {
        if (i->Picture) {
            i->Keep = i == chosen;
            // Only counted pictures add to HiddenPictures; an uncounted one, such as one in an
            // ID3v2 tag in front of FLAC, goes without being counted.
            view.HiddenPictures += !i->Keep && i->Counted;
            continue;
        }
        // Greedy in order: an item that is too large is skipped, but smaller ones after it may
        // still fit, and MaxKept - kept cannot overflow. Example: with MaxKept 1000, items of 600,
        // 500 and 300 bytes keep the first and the third.
        i->Keep = i->Payload <= limits.MaxItem && count < limits.MaxItems && i->Length <= limits.MaxKept - kept;
        if (i->Keep) {
            ++count;
            kept += i->Length;
        } else {
            ++view.HiddenItems;
        }
    }
}

// An edit in the space of one structure (a packet of an Ogg stream is not
// one stretch of the file).
struct TLocalEdit
{
    // Offset and length are in the structure's own coordinates; an empty With means the stretch is
    // removed.
    qint64 Offset, Length;
    QByteArray With;
};

// ---------------------------------------------------------------- Vorbis comments

// The comment list of FLAC and Ogg streams: a vendor string, a count, and
// entries of a length and "KEY=value".
struct TComments
{
    qint64 Begin = 0, End = 0;  // the region holding the list
    quint64 VendorLength = 0;
    qint64 CountAt = 0;
    quint64 Count = 0;
    std::vector<TItem> Items;
    qint64 Walked = 0;  // where the walk stopped
};

// The picture type of a base64 METADATA_BLOCK_PICTURE value (its first
// eight characters hold the first four bytes).
int Base64PictureType(const char* text, qint64 n)
{
    static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (n < 8)
        return 0;
    quint64 bits = 0;
    // Eight characters carry 48 bits, that is six bytes, and the big-endian type is the first four
    // of them. Example: "AAAAAwAA" gives bits 48 << 12 = 0x30000, and 0x30000 >> 16 = 3, the front
    // cover. Under 8 characters, or a character outside the alphabet, answers 0.
    for (int i = 0; i < 8; ++i) {
        const char* at = std::strchr(Alphabet, text[i]);
        // strchr also finds the string's terminating zero, so a zero byte in the text has to be
        // rejected through !*at.
        if (!at || !*at)
            return 0;
        bits = bits << 6 | quint64(at - Alphabet);
    }
    return int(bits >> 16 & 0xFFFFFFFF);  // 48 bits: the type is the first 32
}

bool WalkComments(const TIn& in, qint64 begin, qint64 end, int rank, TComments& c)
{
    c.Begin = begin;
    c.End = end;
    // The vendor length must leave room for its own 4-byte field and the 4-byte count within the
    // region; written as a subtraction, the test cannot overflow on a huge length.
    if (!in.Le(begin, 4, c.VendorLength) || qint64(c.VendorLength) > end - begin - 8)
        return false;
    c.CountAt = begin + 4 + qint64(c.VendorLength);
    if (!in.Le(c.CountAt, 4, c.Count))
        return false;
    qint64 pos = c.CountAt + 4;
    static const char PictureKey[] = "METADATA_BLOCK_PICTURE=";
    const qint64 keyLength = qint64(sizeof PictureKey) - 1;
    // The walk ends at the stated count, at MaxWalked, when no room is left for another length
    // field, or when the shared budget runs out. A length that runs past end also stops it, and
    // everything after that point is the gap at Walked.
    for (quint64 i = 0; i < c.Count && i < MaxWalked && pos <= end - 4 && in.Take(); ++i) {
        quint64 length = 0;
        if (!in.Le(pos, 4, length) || qint64(length) > end - pos - 4)
            break;
        TItem item;
        item.Start = pos;
        item.Length = 4 + qint64(length);
        item.Payload = qint64(length);
        item.Rank = rank;
        // head holds the key and the eight base64 characters that carry the picture type.
        char head[keyLength + 8];
        const qint64 n = std::min<qint64>(qint64(length), qint64(sizeof head));
        // strncasecmp matches the key in any case.
        if (n >= keyLength && in.Read(pos + 4, head, n) && strncasecmp(head, PictureKey, size_t(keyLength)) == 0) {
            item.Picture = item.Counted = true;
            item.Type = Base64PictureType(head + keyLength, n - keyLength);
            // The decoded size of the base64 value, 4 characters to 3 bytes: a 4000-character
            // value gives 3000.
            item.Payload = (qint64(length) - keyLength) / 4 * 3;
        }
        c.Items.push_back(item);
        pos += item.Length;
    }
    // Walked marks the end of the walked entries; the bytes from there to End were not walked as
    // entries.
    c.Walked = pos;
    return true;
}

// The edits that leave out what is not kept: entries, a vendor string too
// long, entries beyond the walk (with a Vorbis framing byte, keepLast bytes
// at the end stay).
std::vector<TLocalEdit> CommentEdits(const TComments& c, const TTagLimits& limits, TTagView& view, qint64 keepLast = 0)
{
    // The edits are in the list's own coordinates (a FLAC block's or an Ogg packet's); the caller
    // places them in the file.
    std::vector<TLocalEdit> edits;
    if (qint64(c.VendorLength) > limits.MaxItem) {
        // A vendor string over MaxItem gives way to a zero length: its 4+V bytes become 00 00 00
        // 00, a net removal of V bytes.
        edits.push_back({c.Begin, 4 + qint64(c.VendorLength), Le(0, 4)});
        ++view.HiddenItems;
    }
    quint64 kept = 0;
    for (const TItem& i : c.Items)
        kept += i.Keep;
    // The bytes after the walk, less keepLast (the Vorbis framing byte), and never below 0.
    const qint64 rest = std::max<qint64>(0, c.End - keepLast - c.Walked);
    // The count is rewritten when entries were dropped or when the rest is dropped. Example: 12
    // walked entries with 3 dropped give a count of 9.
    if (kept != c.Count || rest > limits.MaxItem)
        edits.push_back({c.CountAt, 4, Le(kept, 4)});
    for (const TItem& i : c.Items)
        if (!i.Keep)
            edits.push_back({i.Start, i.Length, {}});
    if (rest > limits.MaxItem) {
        edits.push_back({c.Walked, rest, {}});
        view.TagsLeftOut = true;
    }
    return edits;
}

// The net bytes the edits take out: a removal counts its length, a replacement its length less the
// new bytes. The vendor edit above counts V.
qint64 Removed(const std::vector<TLocalEdit>& edits)
{
    qint64 removed = 0;
    for (const TLocalEdit& e : edits)
        removed += e.Length - e.With.size();
    return removed;
}

void Apply(const std::vector<TLocalEdit>& edits, TTagView& view)
{
    // The local edits land at the same offsets in the file, which fits only where the list's
    // coordinates are the file's, as in FLAC; Ogg packets go through Edited instead.
    for (const TLocalEdit& e : edits)
        view.Replace(e.Offset, e.Length, e.With.isEmpty() ? std::vector<TPart>{} : std::vector<TPart>{view.Bytes(e.With)});
}

// ---------------------------------------------------------------- ID3v2

struct TId3
{
    qint64 At = -1;
    int Major = 0, Flags = 0;
    qint64 BodySize = 0;
    qint64 Total = 0;      // header, body and footer
    bool Whole = false;    // cannot be walked: kept or left out whole
    std::vector<TItem> Frames;
    qint64 Walked = 0;     // where the frames end (padding or bytes that are no frame follow)
};

// The ID3v2 tag at at, within limit bytes.
bool WalkId3v2(const TIn& in, qint64 at, qint64 limit, bool counted, TId3& t)
{
    uint8_t h[10];
    // Accepted: "ID3", a major version from 2 to 4, and a size whose four bytes each have the high
    // bit clear.
    if (!in.Read(at, h, 10) || std::memcmp(h, "ID3", 3) != 0 || h[3] < 2 || h[3] > 4 || ((h[6] | h[7] | h[8] | h[9]) & 0x80))
        return false;
    t.At = at;
    t.Major = h[3];
    t.Flags = h[5];
    // The size is synchsafe, 7 bits from each byte: 00 00 02 01 is 2*128 + 1 = 257.
    t.BodySize = qint64(h[6]) << 21 | qint64(h[7]) << 14 | qint64(h[8]) << 7 | h[9];
    // A v2.4 tag with the footer flag (0x10) ends in a 10-byte copy of its header.
    t.Total = 10 + t.BodySize + (t.Major == 4 && (t.Flags & 0x10) ? 10 : 0);
    const qint64 bodyEnd = at + 10 + t.BodySize;
    // The tag is taken whole in three cases: when it runs past limit; when a v2.2 or v2.3 tag is
    // unsynchronised as a whole (0x80), since its frames cannot be walked byte for byte; or when a
    // v2.2 tag sets 0x40. Total is then cut to what lies within limit.
    if (t.Total > limit - at || (t.Major < 4 && (t.Flags & 0x80)) || (t.Major == 2 && (t.Flags & 0x40))) {
        t.Whole = true;  // beyond its container, or unsynchronised as a whole
        t.Total = std::min(t.Total, limit - at);
        return true;
    }
    qint64 pos = at + 10;
    // The extended header (flag 0x40, v2.3 on): v2.4 stores a synchsafe size that counts its own 4
    // bytes, while v2.3 stores a plain size without them, hence the +4. A size under 6 or beyond
    // the body makes the tag whole.
    if (t.Major > 2 && (t.Flags & 0x40)) {
        quint64 size = 0;
        if (!in.Be(pos, 4, size)) {
            t.Whole = true;
            return true;
        }
        if (t.Major == 4)
            size = (size >> 24 & 0x7F) << 21 | (size >> 16 & 0x7F) << 14 | (size >> 8 & 0x7F) << 7 | (size & 0x7F);
        else
            size += 4;
        if (size < 6 || qint64(size) > t.BodySize) {
            t.Whole = true;
            return true;
        }
        pos += qint64(size);
    }
    const int headerLength = t.Major == 2 ? 6 : 10;
    // Frames end at padding, at an id with a byte outside A-Z and 0-9, at a frame that overruns
    // the body, or at a cap; from there on is the gap at Walked.
    for (int i = 0; i < MaxWalked && pos <= bodyEnd - headerLength && in.Take(); ++i) {
        uint8_t f[10];
        if (!in.Read(pos, f, headerLength))
            break;
        const int idLength = t.Major == 2 ? 3 : 4;
        bool id = true;
        for (int k = 0; k < idLength; ++k)
            id = id && ((f[k] >= 'A' && f[k] <= 'Z') || (f[k] >= '0' && f[k] <= '9'));
        if (!id)
            break;
        qint64 size;
        if (t.Major == 2)
            size = qint64(f[3]) << 16 | qint64(f[4]) << 8 | f[5];
        else if (t.Major == 3 || ((f[4] | f[5] | f[6] | f[7]) & 0x80))
            size = qint64(f[4]) << 24 | qint64(f[5]) << 16 | qint64(f[6]) << 8 | f[7];
        else
            size = qint64(f[4]) << 21 | qint64(f[5]) << 14 | qint64(f[6]) << 7 | f[7];
        if (size > bodyEnd - pos - headerLength)
            break;
        TItem item;
        item.Start = pos;
        item.Length = headerLength + size;
        item.Payload = size;
        if ((t.Major == 2 && std::memcmp(f, "PIC", 3) == 0) || (t.Major > 2 && std::memcmp(f, "APIC", 4) == 0)) {
            item.Picture = true;
            item.Counted = counted;
            // APIC: encoding, MIME type and its zero, picture type; PIC:
            // encoding, a three-letter format, picture type.
            char data[80];
            const qint64 n = std::min<qint64>(size, qint64(sizeof data));
            if (in.Read(pos + headerLength, data, n)) {
                if (t.Major == 2) {
                    item.Type = n > 4 ? uint8_t(data[4]) : 0;
                } else if (const void* zero = std::memchr(data + 1, 0, size_t(std::max<qint64>(0, n - 1)))) {
                    const qint64 k = static_cast<const char*>(zero) - data + 1;
                    item.Type = k < n ? uint8_t(data[k]) : 0;
                }
            }
        }
        t.Frames.push_back(item);
        pos += item.Length;
    }
    t.Walked = pos;
    return true;
}

// Leaves out what is not kept of the tag; the bytes it no longer takes.
qint64 Id3v2Edits(const TIn& in, const TId3& t, const TTagLimits& limits, TTagView& view)
{
    // A tag that cannot be walked has no frames to choose among: it stays whole while it fits
    // MaxKept, and otherwise goes whole.
    if (t.Whole) {
        if (t.Total <= limits.MaxKept)
            return 0;
        view.Remove(t.At, t.Total);
        view.TagsLeftOut = true;
        return t.Total;
    }
    qint64 removed = 0;
    for (const TItem& f : t.Frames)
        if (!f.Keep) {
            view.Remove(f.Start, f.Length);
            removed += f.Length;
        }
    const qint64 bodyEnd = t.At + 10 + t.BodySize;
    // The gap after the last frame goes only when it exceeds MaxItem; a smaller gap stays.
    if (bodyEnd - t.Walked > limits.MaxItem) {  // padding, or bytes that are no frame
        view.Remove(t.Walked, bodyEnd - t.Walked);
        removed += bodyEnd - t.Walked;
    }
    if (removed == 0)
        return 0;
    // The header's size field at offset 6 gets the new body size, and so does the footer's field
    // in a v2.4 tag with a footer. Example: a body of 5000 bytes with 1200 bytes of frames removed
    // gets 3800, written as 00 00 1D 58.
    view.Put(t.At + 6, Synchsafe(quint64(t.BodySize - removed)));
    if (t.Major == 4 && (t.Flags & 0x10))
        view.Put(bodyEnd + 6, Synchsafe(quint64(t.BodySize - removed)));
    return removed;
}

// The pointers stay valid only while items is not resized, so each walker fills its vectors first
// and takes pointers after.
std::vector<TItem*> Pointers(std::vector<TItem>& items)
{
    std::vector<TItem*> p;
    for (TItem& i : items)
        p.push_back(&i);
    return p;
}

void Append(std::vector<TItem*>& to, std::vector<TItem>& items)
{
    for (TItem& i : items)
        to.push_back(&i);
}

// Where the stream starts behind the ID3v2 tags in front of it.
qint64 BehindId3v2(const TIn& in)
{
    // Up to MaxId3v2Tags tags in a row are skipped by their headers alone, and a footer flag adds
    // 10 bytes whatever the version. Example: one tag with size bytes 00 00 02 01 and no footer
    // puts the stream at 10 + 257 = 267.
    qint64 at = 0;
    for (int n = 0; n < Mp3::MaxId3v2Tags; ++n) {
        uint8_t b[10];
        if (!in.Read(at, b, 10) || std::memcmp(b, "ID3", 3) != 0 || ((b[6] | b[7] | b[8] | b[9]) & 0x80))
            break;
        at += 10 + (qint64(b[6]) << 21 | qint64(b[7]) << 14 | qint64(b[8]) << 7 | b[9]) + (b[5] & 0x10 ? 10 : 0);
    }
    return at;
}

// ---------------------------------------------------------------- FLAC

struct TFlacBlock
{
    qint64 At = 0, Length = 0;
    int Type = 0;
    bool Last = false;
    bool HasItem = false, HasComments = false;
    TItem Item;
    TComments Comments;
};

void WalkFlac(const TIn& in, const TTagLimits& limits, TTagView& view)
{
    // An ID3v2 tag in front: TagLib reads it (its pictures are no cover of the file).
    TId3 id3;
    // Only the first ID3v2 tag is walked, and its pictures are uncounted: Choose never keeps them
    // and they are not counted as hidden.
    const bool hasId3 = WalkId3v2(in, 0, in.Size(), false, id3);
    qint64 pos = BehindId3v2(in);
    // Unless "fLaC" follows the ID3v2 tags, the file is left as it is.
    if (!in.Is(pos, "fLaC", 4))
        return;
    pos += 4;
    std::vector<TFlacBlock> blocks;
    bool comments = false;
    for (int n = 0; n < 4096 && in.Take(); ++n) {
        quint64 header = 0;
        if (!in.Be(pos, 4, header))
            break;
        TFlacBlock b;
        b.At = pos;
        // Example of a block header: 84 00 00 28 is the last block, of type 4 and 40 bytes.
        b.Type = int(header >> 24 & 0x7F);
        b.Last = header >> 31;
        b.Length = qint64(header & 0xFFFFFF);
        if (b.Length > in.Size() - pos - 4)
            break;
        // Only the first comment block is walked entry by entry. A later comment block, or one
        // whose list does not parse, falls to the next branch and is kept or left out whole.
        // STREAMINFO (type 0) is no item, so it always stays.
        if (b.Type == 4 && !comments && WalkComments(in, pos + 4, pos + 4 + b.Length, 1, b.Comments)) {
            b.HasComments = comments = true;
        } else if (b.Type != 0) {
            b.HasItem = true;
            b.Item.Start = pos;
            b.Item.Length = 4 + b.Length;
            b.Item.Payload = b.Length;
            if (b.Type == 6) {
                // Type, MIME type, description, four figures, the data's length.
                b.Item.Picture = b.Item.Counted = true;
                quint64 type = 0, mime = 0, description = 0, data = 0;
                // Fields of a picture block: the type at +4, the MIME length at +8, the
                // description length after the MIME type, then the description, 16 bytes of width,
                // height, depth and colour count, and the data length at +32 plus both string
                // lengths. If any read fails, Payload stays the whole block.
                if (in.Be(pos + 4, 4, type) && in.Be(pos + 8, 4, mime) && qint64(mime) < b.Length &&
                    in.Be(pos + 12 + qint64(mime), 4, description) && qint64(description) < b.Length &&
                    in.Be(pos + 32 + qint64(mime + description), 4, data) && qint64(data) <= b.Length)
                    b.Item.Payload = qint64(data);
                b.Item.Type = int(type);
            }
        }
        blocks.push_back(b);
        pos += 4 + b.Length;
        if (b.Last)
            break;
    }
    std::vector<TItem*> items;
    if (hasId3)
        Append(items, id3.Frames);
    for (TFlacBlock& b : blocks)
        if (b.HasItem)
            items.push_back(&b.Item);
        else if (b.HasComments)
            Append(items, b.Comments.Items);
    // Comment entries have rank 1, so the ID3v2 frames and the whole blocks take up the limits
    // first.
    Choose(items, limits, view);
    if (hasId3)
        Id3v2Edits(in, id3, limits, view);
    // The last block kept carries the last-block flag.
    const TFlacBlock* lastKept = nullptr;
    // Comment and STREAMINFO blocks are never removed, so they count as kept here.
    for (const TFlacBlock& b : blocks)
        if (!b.HasItem || b.Item.Keep)
            lastKept = &b;
    // The last-block flag moves only when the walk reached the file's real last block. If the walk
    // stopped early, the last block it walked is not the last of the file, so each block keeps its
    // own flag.
    const bool lastWalked = !blocks.empty() && blocks.back().Last;
    for (const TFlacBlock& b : blocks) {
        if (b.HasItem && !b.Item.Keep) {
            view.Remove(b.At, 4 + b.Length);
            continue;
        }
        qint64 length = b.Length;
        if (b.HasComments) {
            const std::vector<TLocalEdit> edits = CommentEdits(b.Comments, limits, view);
            Apply(edits, view);
            length -= Removed(edits);
        }
        const bool last = lastWalked ? &b == lastKept : b.Last;
        // The header is rewritten when the length shrank or the flag moved. Example: a comment
        // block of 1000 bytes that loses 300 gets type 4 and length 700, with 0x80 added only if
        // it is now the last block.
        if (length != b.Length || last != b.Last)
            view.Put(b.At, Be(quint64(b.Type | (last ? 0x80 : 0)) << 24 | quint64(length), 4));
    }
}

// ---------------------------------------------------------------- APE

void WalkApe(const TIn& in, const TTagLimits& limits, TTagView& view)
{
    const qint64 size = in.Size();
    // The APE footer is the last 32 bytes of the file, or lies just before a 128-byte ID3v1 tag.
    qint64 footer = size - 32;
    if (!in.Is(footer, "APETAGEX", 8)) {
        footer = size - 128 - 32;
        if (!in.Is(size - 128, "TAG", 3) || !in.Is(footer, "APETAGEX", 8))
            return;
    }
    quint64 tagSize = 0, count = 0, flags = 0;
    // The footer holds the tag size at +12 (items and footer, without the header), the item count
    // at +16 and the flags at +20. The size must cover at least the footer and must not reach back
    // past the start of the file.
    if (!in.Le(footer + 12, 4, tagSize) || !in.Le(footer + 16, 4, count) || !in.Le(footer + 20, 4, flags) ||
        tagSize < 32 || qint64(tagSize) > footer + 32)
        return;
    const qint64 itemsAt = footer + 32 - qint64(tagSize);
    // Flag bit 31 says there is a header, but the header is rewritten only when its magic is
    // really there.
    const bool header = (flags & 0x80000000u) && in.Is(itemsAt - 32, "APETAGEX", 8);
    std::vector<TItem> items;
    qint64 pos = itemsAt;
    // An item is a 4-byte value size, 4 bytes of flags, a zero-ended key and the value, so 11
    // bytes (with a 2-character key) is the least an item can take before the footer.
    for (quint64 i = 0; i < count && i < MaxWalked && pos <= footer - 11 && in.Take(); ++i) {
        quint64 valueSize = 0, itemFlags = 0;
        char key[257];
        const qint64 n = std::min<qint64>(footer - pos - 8, qint64(sizeof key));
        if (!in.Le(pos, 4, valueSize) || !in.Le(pos + 4, 4, itemFlags) || !in.Read(pos + 8, key, n))
            break;
        const void* zero = std::memchr(key, 0, size_t(n));
        const qint64 keyLength = zero ? static_cast<const char*>(zero) - key : 0;
        // A key with no zero in the bytes read, or shorter than 2, ends the walk, and so does a
        // value that runs into the footer.
        if (keyLength < 2 || qint64(valueSize) > footer - pos - 9 - keyLength)
            break;
        TItem item;
        item.Start = pos;
        item.Length = 9 + keyLength + qint64(valueSize);
        item.Payload = qint64(valueSize);
        const qint64 valueAt = pos + 9 + keyLength;
        // Flag bits 1-2 equal to 1 mark binary data. With a key that starts COVER ART, the item is
        // a picture, and it is a front cover only under the key COVER ART (FRONT), in any case.
        if (((itemFlags >> 1) & 3) == 1 && strncasecmp(key, "COVER ART", 9) == 0) {
            // A description, a zero byte, the picture.
            char head[1024];
            const qint64 h = std::min<qint64>(qint64(valueSize), qint64(sizeof head));
            const void* end = in.Read(valueAt, head, h) ? std::memchr(head, 0, size_t(h)) : nullptr;
            if (end) {
                item.Picture = item.Counted = true;
                item.Type = strcasecmp(key, "COVER ART (FRONT)") == 0 ? 3 : 0;
                // Payload is the picture alone, the value less the description and its zero: a
                // 5000-byte value with a 9-byte description gives 4990.
                item.Payload = qint64(valueSize) - (static_cast<const char*>(end) - head) - 1;
            }
        }
        items.push_back(item);
        pos += item.Length;
    }
    Choose(Pointers(items), limits, view);
    qint64 removed = 0;
    quint64 kept = 0;
    for (const TItem& i : items)
        if (!i.Keep) {
            view.Remove(i.Start, i.Length);
            removed += i.Length;
        } else {
            ++kept;
        }
    // A gap between the last walked item and the footer goes when it exceeds MaxItem.
    if (footer - pos > limits.MaxItem) {
        view.Remove(pos, footer - pos);
        removed += footer - pos;
        view.TagsLeftOut = true;
    }
    if (removed == 0 && kept == count)
        return;
    // The footer, and the header when there is one, are read back whole, and only their size and
    // count fields change. Example: tag size 5032, with 2000 bytes removed and 7 of 9 items kept,
    // gives size 3032 and count 7.
    QByteArray block(32, '\0');
    for (const qint64 at : {footer, header ? itemsAt - 32 : qint64(-1)}) {
        if (at < 0 || !in.Read(at, block.data(), 32))
            continue;
        block.replace(12, 4, Le(tagSize - quint64(removed), 4));
        block.replace(16, 4, Le(kept, 4));
        view.Put(at, block);
    }
}

// ---------------------------------------------------------------- MP4

struct TBox
{
    // Header is 8 bytes, or 16 with a 64-bit size; ToEnd marks a stored size of 0, which means the
    // box runs to its container's end.
    qint64 At = 0, Size = 0, Header = 8;
    bool ToEnd = false;
    char Type[4] = {};
    qint64 Body() const { return At + Header; }
    qint64 End() const { return At + Size; }
    bool Is(const char* type) const { return std::memcmp(Type, type, 4) == 0; }
};

bool ReadBox(const TIn& in, qint64 pos, qint64 end, TBox& b)
{
    uint8_t h[16];
    // A box starts with a 32-bit big-endian size and a 4-character type. Size 1 means a 64-bit
    // size follows; size 0 means the box runs to end.
    if (pos > end - 8 || !in.Read(pos, h, 8))
        return false;
    b = {};
    b.At = pos;
    b.Size = qint64(quint32(h[0]) << 24 | quint32(h[1]) << 16 | quint32(h[2]) << 8 | h[3]);
    std::memcpy(b.Type, h + 4, 4);
    if (b.Size == 1) {
        quint64 large = 0;
        if (!in.Be(pos + 8, 8, large) || large > quint64(end - pos))
            return false;
        b.Size = qint64(large);
        b.Header = 16;
    } else if (b.Size == 0) {
        b.Size = end - pos;
        b.ToEnd = true;
    }
    // A size below the box's own header, or running past end, makes no box, and that ends any walk
    // over it.
    return b.Size >= b.Header && b.Size <= end - pos;
}

bool FindBox(const TIn& in, qint64 begin, qint64 end, const char* type, TBox& box)
{
    qint64 pos = begin;
    TBox b;
    // At most 512 siblings are looked at.
    for (int n = 0; n < 512 && ReadBox(in, pos, end, b); ++n) {
        if (b.Is(type)) {
            box = b;
            return true;
        }
        pos = b.End();
    }
    return false;
}

void ResizeBox(const TBox& b, qint64 removed, TTagView& view)
{
    // A box that runs to its end has no size to change. A 64-bit size is written after the type, a
    // 32-bit size in place.
    if (removed == 0 || b.ToEnd)
        return;
    if (b.Header == 16)
        view.Put(b.At + 8, Be(quint64(b.Size - removed), 8));
    else
        view.Put(b.At, Be(quint64(b.Size - removed), 4));
}

void WalkMp4(const TIn& in, const TTagLimits& limits, TTagView& view)
{
    TBox moov, udta, meta, ilst;
    // Tags live in moov/udta/meta/ilst; meta is a full box, so its children start 4 bytes into its
    // body.
    if (!FindBox(in, 0, in.Size(), "moov", moov) || !FindBox(in, moov.Body(), moov.End(), "udta", udta) ||
        !FindBox(in, udta.Body(), udta.End(), "meta", meta) ||
        !FindBox(in, meta.Body() + 4, meta.End(), "ilst", ilst))  // meta has a version and flags
        return;
    struct TEntry
    {
        TBox Box;
        TItem Item;                // an item other than covr
        std::vector<TItem> Covers; // the data boxes of covr
    };
    std::vector<TEntry> entries;
    qint64 pos = ilst.Body();
    TBox b;
    // Each child of ilst is one tag item, except covr, which is split into its data boxes, one
    // picture each.
    for (int n = 0; n < 4096 && in.Take() && ReadBox(in, pos, ilst.End(), b); ++n) {
        TEntry e;
        e.Box = b;
        if (b.Is("covr")) {
            TBox d;
            qint64 at = b.Body();
            for (int k = 0; k < 256 && in.Take() && ReadBox(in, at, b.End(), d); ++k) {
                if (d.Is("data")) {
                    TItem p;
                    p.Start = d.At;
                    p.Length = d.Size;
                    p.Picture = p.Counted = true;
                    // In a data box, 8 bytes of type and locale fields come between the header and
                    // the payload.
                    p.Payload = std::max<qint64>(0, d.Size - d.Header - 8);
                    e.Covers.push_back(p);
                }
                at = d.End();
            }
        } else {
            e.Item.Start = b.At;
            e.Item.Length = e.Item.Payload = b.Size;
        }
        entries.push_back(std::move(e));
        pos = b.End();
    }
    // covr holds no picture types: the first picture of the file is its front cover.
    std::vector<TItem*> items;
    bool first = true;
    for (TEntry& e : entries) {
        if (e.Box.Is("covr")) {
            for (TItem& p : e.Covers) {
                p.Type = first ? 3 : 0;
                first = false;
                items.push_back(&p);
            }
        } else {
            items.push_back(&e.Item);
        }
    }
    Choose(items, limits, view);
    qint64 removed = 0;
    for (const TEntry& e : entries) {
        if (!e.Box.Is("covr")) {
            if (!e.Item.Keep) {
                view.Remove(e.Box.At, e.Box.Size);
                removed += e.Box.Size;
            }
            continue;
        }
        // A covr box that loses every picture goes whole; one that keeps some loses only the
        // dropped data boxes and shrinks by their bytes.
        qint64 gone = 0;
        bool any = false;
        for (const TItem& p : e.Covers)
            if (!p.Keep)
                gone += p.Length;
            else
                any = true;
        if (gone == 0)
            continue;
        if (!any) {
            view.Remove(e.Box.At, e.Box.Size);
            removed += e.Box.Size;
            continue;
        }
        for (const TItem& p : e.Covers)
            if (!p.Keep)
                view.Remove(p.Start, p.Length);
        ResizeBox(e.Box, gone, view);
        removed += gone;
    }
    // Every byte removed inside ilst shrinks ilst and each box around it by the same amount; the
    // covr box's own shrink was written above.
    for (const TBox* box : {&ilst, &meta, &udta, &moov})
        ResizeBox(*box, removed, view);
}

// ---------------------------------------------------------------- ASF

const uint8_t AsfHeaderGuid[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                   0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const uint8_t AsfExtendedContentGuid[16] = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                                            0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};
const uint8_t AsfHeaderExtensionGuid[16] = {0xB5, 0x03, 0xBF, 0x5F, 0x2E, 0xA9, 0xCF, 0x11,
                                            0x8E, 0xE3, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const uint8_t AsfMetadataGuid[16] = {0xEA, 0xCB, 0xF8, 0xC5, 0xAF, 0x5B, 0x77, 0x48,
                                     0x84, 0x67, 0xAA, 0x8C, 0x44, 0xFA, 0x4C, 0xCA};
const uint8_t AsfMetadataLibraryGuid[16] = {0x94, 0x1C, 0x23, 0x44, 0x98, 0x94, 0xD1, 0x49,
                                            0xA1, 0x41, 0x1D, 0x13, 0x4E, 0x45, 0x70, 0x54};

// The name WM/Picture in UTF-16LE, its terminating zero left out.
bool IsAsfPictureName(const TIn& in, qint64 at, qint64 length)
{
    static const char Name[] = "W\0M\0/\0P\0i\0c\0t\0u\0r\0e\0";
    // The name takes 20 bytes, and a length of 22 allows for the UTF-16 terminator. The 20 bytes
    // are compared as 16 and 4 because Is takes at most 16.
    return length >= 20 && length <= 22 && in.Is(at, Name, 16) && in.Is(at + 16, Name + 16, 4);
}

// An object of the header or of its extension, with the items it holds
// (descriptors or records) where it is a list of them.
struct TAsfObject
{
    qint64 At = 0, Size = 0;
    bool List = false;
    int CountBytes = 2;  // the list's count
    quint64 Count = 0;
    qint64 Walked = 0;   // where the walk of the list stopped
    TItem Item;          // the object itself where it is no list
    std::vector<TItem> Items;
};

// The descriptors (extended) or records (metadata) of a list object.
void WalkAsfList(const TIn& in, bool records, TAsfObject& o)
{
    o.List = true;
    const qint64 end = o.At + o.Size;
    // A list object's 2-byte count follows its 24 bytes of GUID and size.
    qint64 pos = o.At + 24;
    if (!in.Le(pos, 2, o.Count))
        return;
    pos += 2;
    for (quint64 i = 0; i < o.Count && i < MaxWalked && in.Take(); ++i) {
        TItem item;
        item.Start = pos;
        quint64 nameLength = 0, valueLength = 0;
        qint64 nameAt;
        if (records) {  // language, stream, name length, type, data length, name, data
            if (!in.Le(pos + 4, 2, nameLength) || !in.Le(pos + 8, 4, valueLength))
                break;
            nameAt = pos + 12;
            item.Length = 12 + qint64(nameLength) + qint64(valueLength);
        } else {  // name length, name, type, value length, value
            if (!in.Le(pos, 2, nameLength) || !in.Le(pos + 4 + qint64(nameLength), 2, valueLength))
                break;
            nameAt = pos + 2;
            item.Length = 6 + qint64(nameLength) + qint64(valueLength);
        }
        // An item that runs past its object ends the walk; from there on is the gap at Walked.
        if (item.Length > end - pos)
            break;
        item.Payload = qint64(valueLength);
        if (IsAsfPictureName(in, nameAt, qint64(nameLength))) {
            // The value: the picture type, the data's size, MIME type, description, data.
            quint64 type = 0;
            item.Picture = item.Counted = true;
            // The picture type is the value's first byte.
            if (valueLength > 0 && in.Le(item.Start + item.Length - qint64(valueLength), 1, type))
                item.Type = int(type);
        }
        o.Items.push_back(item);
        pos += item.Length;
    }
    o.Walked = pos;
}

// The objects from begin to end, at most count of them.
std::vector<TAsfObject> WalkAsfObjects(const TIn& in, qint64 begin, qint64 end, quint64 count)
{
    std::vector<TAsfObject> objects;
    qint64 pos = begin;
    // The walk looks at no more than count objects and no more than 1024, and stops when the
    // shared budget runs out. Each object needs 24 bytes of GUID and size, and a size below 24 or
    // past end stops the walk.
    for (quint64 i = 0; i < count && i < 1024 && pos <= end - 24 && in.Take(); ++i) {
        uint8_t guid[16];
        quint64 size = 0;
        if (!in.Read(pos, guid, 16) || !in.Le(pos + 16, 8, size) || size < 24 || size > quint64(end - pos))
            break;
        TAsfObject o;
        o.At = pos;
        o.Size = qint64(size);
        if (std::memcmp(guid, AsfExtendedContentGuid, 16) == 0) {
            WalkAsfList(in, false, o);
        } else if (std::memcmp(guid, AsfMetadataGuid, 16) == 0 || std::memcmp(guid, AsfMetadataLibraryGuid, 16) == 0) {
            WalkAsfList(in, true, o);
        } else if (std::memcmp(guid, AsfHeaderExtensionGuid, 16) != 0) {
            o.Item.Start = pos;
            o.Item.Length = o.Item.Payload = o.Size;
        }
        objects.push_back(std::move(o));
        pos += qint64(size);
    }
    return objects;
}

// Leaves out what is not kept of the objects; the bytes and objects gone.
qint64 AsfObjectEdits(std::vector<TAsfObject>& objects, const TTagLimits& limits, TTagView& view, quint64& objectsGone)
{
    qint64 removed = 0;
    for (const TAsfObject& o : objects) {
        if (!o.List) {
            // objectsGone counts the whole objects removed, so that the header's object count can
            // drop by them.
            if (o.Item.Length > 0 && !o.Item.Keep) {
                view.Remove(o.At, o.Size);
                removed += o.Size;
                ++objectsGone;
            }
            continue;
        }
        qint64 gone = 0;
        quint64 kept = 0;
        for (const TItem& i : o.Items)
            if (!i.Keep) {
                view.Remove(i.Start, i.Length);
                gone += i.Length;
            } else {
                ++kept;
            }
        const qint64 rest = o.At + o.Size - o.Walked;
        if (rest > limits.MaxItem) {
            view.Remove(o.Walked, rest);
            gone += rest;
            view.TagsLeftOut = true;
        }
        if (gone == 0 && kept == o.Count)
            continue;
        // A changed list gets its new 8-byte size at +16 and its count of kept items at +24.
        view.Put(o.At + 16, Le(quint64(o.Size - gone), 8));
        view.Put(o.At + 24, Le(kept, 2));
        removed += gone;
    }
    return removed;
}

void WalkAsf(const TIn& in, const TTagLimits& limits, TTagView& view)
{
    uint8_t guid[16];
    quint64 size = 0, count = 0;
    // The header object is a GUID, an 8-byte size, a 4-byte object count and two reserved bytes,
    // so its objects start at 30.
    if (!in.Read(0, guid, 16) || std::memcmp(guid, AsfHeaderGuid, 16) != 0 || !in.Le(16, 8, size) || !in.Le(24, 4, count) ||
        size < 30 || size > quint64(in.Size()))
        return;
    std::vector<TAsfObject> objects = WalkAsfObjects(in, 30, qint64(size), count);
    // The header extension: a reserved GUID and number, the size of its objects, its objects.
    struct TExtension
    {
        const TAsfObject* Object;
        quint64 DataSize;
        std::vector<TAsfObject> Objects;
    };
    std::vector<TExtension> extensions;
    std::vector<TItem*> items;
    for (TAsfObject& o : objects) {
        if (o.List) {
            Append(items, o.Items);
        } else if (o.Item.Length > 0) {
            items.push_back(&o.Item);
        } else {
            quint64 dataSize = 0;
            // The extension is GUID and size (24 bytes), a reserved GUID and 2 reserved bytes (18
            // bytes), the data size at +42, then its objects from +46. A data size beyond the
            // object leaves the extension unwalked.
            if (in.Le(o.At + 42, 4, dataSize) && dataSize <= quint64(o.Size - 46))
                extensions.push_back({&o, dataSize, WalkAsfObjects(in, o.At + 46, o.At + 46 + qint64(dataSize), MaxWalked)});
        }
    }
    for (TExtension& x : extensions)
        for (TAsfObject& o : x.Objects)
            if (o.List)
                Append(items, o.Items);
            else
                items.push_back(&o.Item);
    Choose(items, limits, view);
    // Objects removed inside an extension (inner) are not top-level objects, so only gone lowers
    // the header's count.
    quint64 gone = 0, inner = 0;
    qint64 removed = AsfObjectEdits(objects, limits, view, gone);
    for (TExtension& x : extensions) {
        const qint64 r = AsfObjectEdits(x.Objects, limits, view, inner);
        if (r == 0)
            continue;
        // An extension that shrank gets its object size and its data size lowered by the same
        // bytes, and these bytes then shrink the header too.
        view.Put(x.Object->At + 16, Le(quint64(x.Object->Size - r), 8));
        view.Put(x.Object->At + 42, Le(x.DataSize - quint64(r), 4));
        removed += r;
    }
    if (removed == 0)
        return;
    // Example: a header of 60000 bytes with 12000 removed and 2 of 9 objects gone is written with
    // size 48000 and count 7.
    view.Put(16, Le(size - quint64(removed), 8));
    if (gone > 0)
        view.Put(24, Le(count - gone, 4));
}

// ---------------------------------------------------------------- RIFF (WAV, AIFF) and TrueAudio

void WalkRiff(const TIn& in, bool bigEndian, const TTagLimits& limits, TTagView& view)
{
    quint64 riffSize = 0;
    // The form size is little-endian in WAV and big-endian in AIFF, and the chunks start after the
    // 12-byte form header.
    if (!(bigEndian ? in.Be(4, 4, riffSize) : in.Le(4, 4, riffSize)))
        return;
    struct TChunk
    {
        qint64 At, Size;
        TId3 Id3;
        bool List;
        TItem Item;
    };
    std::vector<TChunk> chunks;
    qint64 pos = 12;
    // Each chunk is a 4-byte id, a 4-byte size, the data, and a pad byte when the size is odd.
    for (int n = 0; n < 1024 && pos <= in.Size() - 8 && in.Take(); ++n) {
        char id[4];
        quint64 size = 0;
        if (!in.Read(pos, id, 4) || !(bigEndian ? in.Be(pos + 4, 4, size) : in.Le(pos + 4, 4, size)) ||
            qint64(size) > in.Size() - pos - 8)
            break;
        TChunk c{pos, qint64(size), {}, false, {}};
        // The id is compared without regard to case; only chunks that hold a valid ID3v2 tag are
        // kept in the list.
        if (strncasecmp(id, "ID3 ", 4) == 0) {
            if (WalkId3v2(in, pos + 8, pos + 8 + c.Size, true, c.Id3))
                chunks.push_back(std::move(c));
        } else if (!bigEndian && std::memcmp(id, "LIST", 4) == 0) {
            // An INFO list, read whole.
            c.List = true;
            c.Item.Start = pos;
            c.Item.Length = c.Item.Payload = c.Size;
            chunks.push_back(std::move(c));
        }
        pos += 8 + qint64(size) + qint64(size & 1);
    }
    // LIST chunks are not passed to Choose: they stay unless they exceed MaxKept, below.
    std::vector<TItem*> items;
    for (TChunk& c : chunks)
        if (!c.List)
            Append(items, c.Id3.Frames);
    Choose(items, limits, view);
    qint64 removed = 0;
    for (const TChunk& c : chunks) {
        const qint64 end = c.At + 8 + c.Size;
        // The pad byte exists when the size is odd and the file goes on after the chunk.
        const bool pad = c.Size & 1 && end < in.Size();
        if (c.List) {
            if (c.Size > limits.MaxKept) {
                view.Remove(c.At, 8 + c.Size + pad);
                removed += 8 + c.Size + pad;
                ++view.HiddenItems;
            }
            continue;
        }
        if (c.Id3.Whole && c.Id3.Total > limits.MaxKept) {
            view.Remove(c.At, 8 + c.Size + pad);
            removed += 8 + c.Size + pad;
            view.TagsLeftOut = true;
            continue;
        }
        const qint64 gone = Id3v2Edits(in, c.Id3, limits, view);
        if (gone == 0)
            continue;
        const qint64 size = c.Size - gone;
        view.Put(c.At + 4, bigEndian ? Be(quint64(size), 4) : Le(quint64(size), 4));
        qint64 change = gone;
        // The pad byte follows the new size: it goes when the size turns even and is added as a
        // zero when it turns odd. Example: a 1001-byte chunk with its pad, losing 201 bytes,
        // becomes 800 and loses the pad too, 202 bytes in all; losing 200 leaves 801 and keeps the
        // pad.
        if (pad && !(size & 1)) {
            view.Remove(end, 1);
            ++change;
        } else if (!pad && (size & 1)) {
            view.Replace(end, 0, {view.Bytes(QByteArray(1, '\0'))});
            --change;
        }
        // change is negative when a pad byte was added.
        removed += change;
    }
    // A negative total still works: quint64 arithmetic wraps, so subtracting -1 adds 1 to the size
    // before its low 4 bytes are written.
    if (removed != 0 && qint64(riffSize) >= removed)
        view.Put(4, bigEndian ? Be(riffSize - quint64(removed), 4) : Le(riffSize - quint64(removed), 4));
}

void WalkTrueAudio(const TIn& in, const TTagLimits& limits, TTagView& view)
{
    TId3 id3;
    // Only an ID3v2 tag at the start is walked, and its pictures are counted.
    if (!WalkId3v2(in, 0, in.Size(), true, id3))
        return;
    Choose(Pointers(id3.Frames), limits, view);
    Id3v2Edits(in, id3, limits, view);
}

// ---------------------------------------------------------------- Ogg

// The bytes of a packet, in stretches of the file or of the view's own bytes.
struct TPacket
{
    std::vector<TPart> Parts;
    qint64 Length = 0;
    // Complete means the packet ended with a lacing value below 255.
    bool Complete = false;
};

// Where each part starts in the packet.
std::vector<qint64> Starts(const std::vector<TPart>& parts)
{
    std::vector<qint64> starts;
    starts.reserve(parts.size());
    qint64 at = 0;
    for (const TPart& p : parts) {
        starts.push_back(at);
        at += p.Length;
    }
    return starts;
}

// The part holding offset (parts.size() past the end).
size_t PartAt(const std::vector<qint64>& starts, qint64 offset)
{
    // Answers the last part that starts at or before offset; an offset past the end gives the last
    // part, from which Slice then takes nothing.
    const auto it = std::upper_bound(starts.begin(), starts.end(), offset);
    return it == starts.begin() ? 0 : size_t(it - starts.begin() - 1);
}

// A packet as a source of bytes, for the comment walk.
class TPacketSource : public Mp3::TSource
{
public:
    TPacketSource(const TPacket& packet, const Mp3::TSource& file)
        : FPacket(packet), FFile(file), FStarts(Starts(packet.Parts))
    {
    }
    qint64 Size() const override { return FPacket.Length; }
    // Every part is read from the file, since the walk builds its packets only of file ranges;
    // each part is entered at offset's position within it.
    qint64 ReadAt(qint64 offset, void* data, qint64 count) const override
    {
        if (offset < 0 || count <= 0 || offset >= FPacket.Length)
            return 0;
        qint64 done = 0;
        for (size_t i = PartAt(FStarts, offset); i < FPacket.Parts.size() && done < count; ++i) {
            const TPart& p = FPacket.Parts[i];
            const qint64 in = std::max<qint64>(0, offset + done - FStarts[i]);
            const qint64 n = std::min(count - done, p.Length - in);
            if (n <= 0)
                continue;
            if (FFile.ReadAt(p.From + in, static_cast<char*>(data) + done, n) != n)
                return done;
            done += n;
        }
        return done;
    }

private:
    const TPacket& FPacket;
    const Mp3::TSource& FFile;
    std::vector<qint64> FStarts;
};

// The parts of a packet (starting at starts) from offset on, length bytes.
std::vector<TPart> Slice(const std::vector<TPart>& parts, const std::vector<qint64>& starts, qint64 offset, qint64 length)
{
    std::vector<TPart> out;
    // Cuts the parts to [offset, offset + length), keeping literal parts literal. Example: parts
    // of 100 and 50 bytes, with offset 80 and length 40, give 20 bytes of the first part from its
    // 80th byte and 20 bytes of the second.
    for (size_t i = PartAt(starts, offset); i < parts.size() && starts[i] < offset + length; ++i) {
        const TPart& p = parts[i];
        const qint64 begin = std::max(offset, starts[i]), end = std::min(offset + length, starts[i] + p.Length);
        if (begin < end)
            out.push_back({p.From + (begin - starts[i]), end - begin, p.Literal});
    }
    return out;
}

// The packet with the edits (in its own space) made.
TPacket Edited(const TPacket& packet, std::vector<TLocalEdit> edits, TTagView& view)
{
    // The edits are in packet coordinates, sorted by offset; an edit that starts inside one
    // already made is dropped.
    std::sort(edits.begin(), edits.end(), [](const TLocalEdit& a, const TLocalEdit& b) { return a.Offset < b.Offset; });
    TPacket out;
    out.Complete = true;
    const std::vector<qint64> starts = Starts(packet.Parts);
    qint64 cursor = 0;
    const auto add = [&](std::vector<TPart> parts) {
        for (const TPart& p : parts) {
            out.Parts.push_back(p);
            out.Length += p.Length;
        }
    };
    for (const TLocalEdit& e : edits) {
        if (e.Offset < cursor)
            continue;  // overlapping: never made
        add(Slice(packet.Parts, starts, cursor, e.Offset - cursor));
        if (!e.With.isEmpty())
            add({view.Bytes(e.With)});
        cursor = e.Offset + e.Length;
    }
    add(Slice(packet.Parts, starts, cursor, packet.Length - cursor));
    return out;
}

// The Ogg page checksum: CRC-32 with polynomial 0x04C11DB7, most significant bit first, starting
// at 0 and not inverted. It can be fed in pieces by passing the last result back in.
quint32 OggCrc(quint32 crc, const uint8_t* data, qint64 n)
{
    // The table is built once, on first use; the initialisation of a static local is thread-safe
    // in C++11.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    for (qint64 i = 0; i < n; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

void WalkOgg(TKind kind, const TIn& in, const TTagLimits& limits, TTagView& view)
{
    // The first page holds the first packet alone; the header packets after
    // it are walked by their pages' lacing values, never read whole.
    const qint64 start = BehindId3v2(in);
    // packets begins with the first packet, and each completed packet opens the next.
    std::vector<TPacket> packets(1);
    qint64 pos = start, firstAt = -1;
    uint8_t last[27 + 255] = {};  // the page the last header packet ends on
    qint64 lastAt = -1;
    int lastSegment = 0;  // its segments up to that packet's end
    int wanted = 2;       // header packets walked: the first and the comments
    // maxParts caps how many file ranges a stream of tiny, scattered segments can create.
    const qint64 maxParts = 1 << 16;
    qint64 parts = 0;
    for (int page = 0; page < (1 << 16); ++page) {
        uint8_t h[27 + 255];
        // A page header is "OggS", the version, the type flags (5), the granule (6-13), the serial
        // (14-17), the sequence number (18-21), the checksum (22-25) and the segment count (26),
        // followed by that many lacing values. A page that cannot be read ends the walk with no
        // edits.
        if (!in.Read(pos, h, 27) || std::memcmp(h, "OggS", 4) != 0 || !in.Read(pos + 27, h + 27, h[26]))
            return;
        const int segments = h[26];
        qint64 data = pos + 27 + segments;
        // The rewrite starts on the second page, so the first page must hold exactly the first
        // packet and nothing of the second.
        if (page == 1) {
            if (packets.size() != 2 || !packets[0].Complete || packets[1].Length != 0)
                return;  // the second packet starts on the first page
            firstAt = pos;
        }
        for (int s = 0; s < segments; ++s) {
            const int lace = h[27 + s];
            TPacket& p = packets.back();
            if (lace > 0) {
                // A segment right after the previous one in the file extends the same part; at a
                // page boundary a page header lies between them, so a new part starts.
                if (!p.Parts.empty() && !p.Parts.back().Literal && p.Parts.back().From + p.Parts.back().Length == data)
                    p.Parts.back().Length += lace;
                else if (++parts < maxParts)
                    p.Parts.push_back(TTagView::Range(data, lace));
                else
                    return;
                p.Length += lace;
            }
            data += lace;
            // A lacing value of 255 continues the packet, and any smaller value, 0 included, ends
            // it: 255, 255, 90 is a 600-byte packet.
            if (lace == 255)
                continue;
            p.Complete = true;
            const int index = int(packets.size()) - 1;
            if (kind == TKind::OggFlac && index == 0) {
                // The mapping header (nine bytes), "fLaC", then STREAMINFO's block header.
                quint64 header = 0;
                TPacketSource ps(p, in.S);
                // Offset 13 is STREAMINFO's block header; when its last flag is set there is no
                // other metadata, so nothing is trimmed.
                if (!TIn{ps, in.Budget}.Be(13, 1, header) || (header & 0x80))
                    return;  // no other metadata block
            }
            if (kind == TKind::OggFlac && index >= 1) {
                // Metadata blocks follow the first packet up to the last one.
                quint64 header = 0;
                TPacketSource ps(p, in.S);
                // Each further metadata block whose last flag is clear asks for one more packet,
                // up to 64 header packets.
                if (TIn{ps, in.Budget}.Be(0, 1, header) && !(header & 0x80) && wanted < 64)
                    ++wanted;
            }
            // When the last wanted packet ends, its page is saved with the number of segments used
            // so far; the remaining segments belong to later packets and are copied unchanged.
            if (index + 1 >= wanted) {
                std::memcpy(last, h, size_t(27 + segments));
                lastAt = pos;
                lastSegment = s + 1;
                break;
            }
            packets.emplace_back();
        }
        if (lastAt >= 0)
            break;
        pos = data;
    }
    // Nothing changes unless the first packet fits its page and every wanted packet ended within
    // the 65536 pages.
    if (lastAt < 0 || firstAt < 0)
        return;
    // The items of the comment packet and the pictures of an Ogg FLAC stream.
    struct THeaderPacket
    {
        bool Comments = false;
        TComments List;
        qint64 Prefix = 0;  // bytes before the list
        TItem Item;         // a metadata block other than the comments
        bool Block = false;
    };
    std::vector<THeaderPacket> headers(packets.size());
    std::vector<TItem*> items;
    for (size_t i = 1; i < packets.size(); ++i) {
        THeaderPacket& hp = headers[i];
        const TPacketSource source(packets[i], in.S);
        const TIn pin{source, in.Budget};
        quint64 first = 0;
        // In Ogg FLAC each header packet after the first is one metadata block. Comments (type 4)
        // have a 4-byte block header before the list; any other block is one whole item with its
        // Start left at 0.
        if (kind == TKind::OggFlac) {
            if (!pin.Be(0, 1, first))
                continue;
            if ((first & 0x7F) == 4) {
                hp.Prefix = 4;
            } else {
                hp.Block = true;
                hp.Item.Length = hp.Item.Payload = packets[i].Length;
                hp.Item.Picture = (first & 0x7F) == 6;
                items.push_back(&hp.Item);
                continue;
            }
        } else if (i == 1) {
            // The Vorbis comment packet starts with a 7-byte header and the Opus one with the
            // 8-byte "OpusTags"; the Speex comment packet starts with the list itself.
            hp.Prefix = kind == TKind::Vorbis ? 7 : kind == TKind::Opus ? 8 : 0;
        } else {
            continue;
        }
        if (WalkComments(pin, hp.Prefix, packets[i].Length, 0, hp.List)) {
            hp.Comments = true;
            Append(items, hp.List.Items);
        }
    }
    Choose(items, limits, view);
    bool changed = false;
    std::vector<TPacket> rebuilt(packets.size());
    for (size_t i = 1; i < packets.size(); ++i) {
        THeaderPacket& hp = headers[i];
        rebuilt[i] = packets[i];
        if (hp.Block && !hp.Item.Keep) {
            // A padding block of no length in its place keeps the count of blocks.
            quint64 first = 0;
            const TPacketSource source(packets[i], in.S);
            TIn{source, in.Budget}.Be(0, 1, first);
            rebuilt[i] = {};
            // Example: a removed block that was the last one becomes 81 00 00 00, a padding block
            // of length 0.
            rebuilt[i].Parts.push_back(view.Bytes(Be(quint64((first & 0x80) | 1) << 24, 4)));
            rebuilt[i].Length = 4;
            changed = true;
        } else if (hp.Comments) {
            // The Vorbis framing byte stays at the end.
            const qint64 framing = kind == TKind::Vorbis ? 1 : 0;
            std::vector<TLocalEdit> edits = CommentEdits(hp.List, limits, view, framing);
            if (edits.empty())
                continue;
            if (kind == TKind::OggFlac) {
                quint64 header = 0;
                const TPacketSource source(packets[i], in.S);
                TIn{source, in.Budget}.Be(0, 4, header);
                // The block header keeps its flag and type byte and gets the list's new length:
                // the packet length less the 4-byte header and the bytes removed. A 1004-byte
                // packet that loses 300 gets length 700.
                edits.push_back({0, 4, Be((header & 0xFF000000u) | quint64(packets[i].Length - 4 - Removed(edits)), 4)});
            }
            rebuilt[i] = Edited(packets[i], edits, view);
            changed = true;
        }
    }
    if (!changed)
        return;
    // New pages for the header packets, then the rest of the last page's segments.
    std::vector<TPart> out;
    std::vector<uint8_t> lacing;
    std::vector<TPart> body;
    quint64 sequence = 0;
    // The new pages are numbered on from the second page's sequence number.
    in.Le(firstAt + 18, 4, sequence);
    bool continued = false;
    const auto flush = [&](bool final) {
        if (lacing.empty())
            return;
        QByteArray page(27, '\0');
        std::memcpy(page.data(), "OggS", 4);
        // Flag 1 marks a page that continues a packet from the page before; only the final page
        // keeps the saved page's end-of-stream flag (4).
        page[5] = char((continued ? 1 : 0) | (final ? last[5] & 4 : 0));
        const bool ends = lacing.back() != 255;
        // The final page takes the saved page's granule position. An earlier page gets 0 when a
        // packet ends on it, and all ones when none does.
        page.replace(6, 8, final ? QByteArray(reinterpret_cast<const char*>(last + 6), 8) : Le(ends ? 0 : ~quint64(0), 8));
        page.replace(14, 4, QByteArray(reinterpret_cast<const char*>(last + 14), 4));
        page.replace(18, 4, Le(sequence++, 4));
        page[26] = char(lacing.size());
        page += QByteArray(reinterpret_cast<const char*>(lacing.data()), qsizetype(lacing.size()));
        // The checksum covers the header with its checksum field still zero, then the body bytes
        // in order; file bytes that cannot be read are summed as zeros.
        quint32 crc = OggCrc(0, reinterpret_cast<const uint8_t*>(page.constData()), page.size());
        uint8_t buffer[4096];
        for (const TPart& p : body)
            for (qint64 done = 0; done < p.Length;) {
                const qint64 n = std::min<qint64>(p.Length - done, sizeof buffer);
                if (p.Literal)
                    view.ReadLiteral(p.From + done, buffer, n);
                else if (!in.Read(p.From + done, buffer, n))
                    std::memset(buffer, 0, size_t(n));
                crc = OggCrc(crc, buffer, n);
                done += n;
            }
        page.replace(22, 4, Le(crc, 4));
        out.push_back(view.Bytes(page));
        out.insert(out.end(), body.begin(), body.end());
        // A page that ends on lacing value 255 leaves its packet open, so the next page is marked
        // continued.
        continued = lacing.back() == 255;
        lacing.clear();
        body.clear();
    };
    for (size_t i = 1; i < rebuilt.size(); ++i) {
        const TPacket& p = rebuilt[i];
        const std::vector<qint64> starts = Starts(p.Parts);
        qint64 offset = 0;
        while (true) {
            // A packet needs length / 255 + 1 lacing values, all 255 but the last, which is length
            // % 255: 600 bytes need 255, 255, 90, and exactly 510 bytes need 255, 255, 0. When
            // fewer values than that fit in the page, the page is filled with 255s and flushed,
            // and the packet goes on in the next page.
            const qint64 room = 255 - qint64(lacing.size());
            const qint64 need = (p.Length - offset) / 255 + 1;
            const qint64 take = std::min(room, need);
            const qint64 bytes = take == need ? p.Length - offset : take * 255;
            for (qint64 k = 0; k < take; ++k)
                lacing.push_back(k + 1 == need ? uint8_t((p.Length - offset) % 255) : 255);
            const std::vector<TPart> slice = Slice(p.Parts, starts, offset, bytes);
            body.insert(body.end(), slice.begin(), slice.end());
            offset += bytes;
            if (take == need)
                break;
            flush(false);
        }
        // A page that reached 255 lacing values is flushed before the next packet.
        if (lacing.size() == 255)
            flush(false);
    }
    // The rest of the last page: segments of packets after the header packets.
    qint64 tailAt = lastAt + 27 + last[26];
    // tailAt steps past the saved page's header, its lacing and the segments of the header
    // packets, to the first tail segment.
    for (int s = 0; s < lastSegment; ++s)
        tailAt += last[27 + s];
    for (int s = lastSegment; s < last[26]; ++s) {
        if (lacing.size() == 255)
            flush(false);
        lacing.push_back(last[27 + s]);
        if (last[27 + s] > 0)
            body.push_back(TTagView::Range(tailAt, last[27 + s]));
        tailAt += last[27 + s];
    }
    flush(true);
    // One replacement covers everything from the second page to the end of the saved page; the
    // pages after it stay as they are.
    view.Replace(firstAt, tailAt - firstAt, out);
}

} // namespace

void TTagView::ReadLiteral(qint64 from, void* data, qint64 count) const
{
    // from and count must lie within the literal buffer, as they do for the parts that Bytes made.
    std::memcpy(data, FLiterals.constData() + from, size_t(count));
}

void WalkTags(TKind kind, const Mp3::TSource& file, const TTagLimits& limits, TTagView& view)
{
    // One budget of MaxWalked entries covers the whole file and is shared by every list walked.
    int budget = MaxWalked;
    const TIn in{file, &budget};
    switch (kind) {
    case TKind::Flac: WalkFlac(in, limits, view); break;
    case TKind::Vorbis:
    case TKind::Opus:
    case TKind::Speex:
    case TKind::OggFlac: WalkOgg(kind, in, limits, view); break;
    case TKind::Mp4: WalkMp4(in, limits, view); break;
    case TKind::WavPack:
    case TKind::Ape:
    case TKind::Mpc: WalkApe(in, limits, view); break;
    case TKind::Asf: WalkAsf(in, limits, view); break;
    case TKind::Wav: WalkRiff(in, false, limits, view); break;
    case TKind::Aiff: WalkRiff(in, true, limits, view); break;
    case TKind::TrueAudio: WalkTrueAudio(in, limits, view); break;
    default: break;
    }
    // Finish runs even when no edit was made, so the view is always ready to read.
    view.Finish();
}

} // namespace AudioFormats
