// The quick search: folded texts of the collection and the search over them.

#include "explorer/cQuickSearch.h"

#include "Music/cCollectorDesk.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <cstring>

namespace {

constexpr char Separator = '\x1f';  // ends every field; folded text never holds it

// Letters without a canonical decomposition, spelled as the search compares them.
QStringView PlainSpelling(char32_t c)
{
    switch (c) {
    case U'ß': return u"ss";
    case U'æ': return u"ae";
    case U'œ': return u"oe";
    case U'ø': return u"o";
    case U'ł': return u"l";
    case U'đ': return u"d";
    case U'ð': return u"d";
    case U'ħ': return u"h";
    case U'ı': return u"i";
    case U'þ': return u"th";
    default: return {};
    }
}

bool IsMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return true;
    default: return false;
    }
}

// Appends the folded form of text to out as UTF-8.
void AppendFolded(QStringView text, std::string& out)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Most text is ASCII: lower-cased byte by byte.
    for (; i < n && p[i] < 0x80; ++i) {
        char c = char(p[i]);
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
        else if (c < 0x20 || c == 0x7f)
            c = ' ';
        out += c;
    }
    if (i == n)
        return;
    const QString decomposed = text.mid(i).toString().normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    folded.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        if (IsMark(c))
            continue;
        if (const QStringView plain = PlainSpelling(c); !plain.isEmpty())
            folded += plain;
        else if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || QChar::isSpace(c))
            folded += u' ';
        else
            folded += QString::fromUcs4(&c, 1);
    }
    out += folded.toStdString();
}

size_t HashOf(const void* item)
{
    uint64_t v = uint64_t(reinterpret_cast<uintptr_t>(item));
    v ^= v >> 29;
    v *= 0xbf58476d1ce4e5b9ULL;
    v ^= v >> 32;
    return size_t(v);
}

} // namespace

QString FoldForSearch(QStringView text)
{
    std::string folded;
    AppendFolded(text, folded);
    return QString::fromStdString(folded);
}

// ---------------------------------------------------------------- folding the collection

void TQuickSearch::Invalidate()
{
    FBuilt = false;
    FChars = std::string();
    FStarts = {};
    FAlbums = {};
    FTracks = {};
    FAlbumTracks = {};
    FInherited = {};
    FSlots = {};
    FByID = {};
    FMatch = {};
    FBarcodes = {};
}

void TQuickSearch::AddField(QStringView text)
{
    if (text.isEmpty())
        return;
    // Segment starts are 32-bit: a field that would pass 4 GiB of folded text is left out.
    const size_t before = FChars.size();
    AppendFolded(text, FChars);
    FChars += Separator;
    if (FChars.size() > UINT32_MAX)
        FChars.resize(before);
}

void TQuickSearch::AddItemTexts(const TMusicItem& item)
{
    AddLookup(item.Year);
    AddLookup(item.Studio());
    AddLookup(item.Producer());
    AddLookup(item.Engineer());
    AddLookup(item.Conductor());
    AddLookup(item.Orchestra());
    for (int i = 0; i < item.Credits().Count(); ++i)  // genres and the other credits
        AddLookup(item.Credits().Credit(i)->LookupItem);
    AddField(item.Notes());
}

// The values a track shows of the items above it: for each field that a track
// takes from its parents when it has none of its own, the nearest item above
// it that has one. The album's title, artist and album-only fields are shared
// by all its tracks and are not part of it.
struct TInheritedValues
{
    enum : int { Year, Artist, Studio, Producer, Engineer, Conductor, Orchestra, Genre, Songwriter, TrackLookup1,
                 TrackText1, Count };
    std::array<const void*, Count> Values{};
    bool operator==(const TInheritedValues&) const = default;
    bool IsEmpty() const
    {
        return std::all_of(Values.begin(), Values.end(), [](const void* v) { return v == nullptr; });
    }
};

namespace {

struct TInheritedValuesHash
{
    size_t operator()(const TInheritedValues& v) const
    {
        size_t h = 0;
        for (const void* p : v.Values)
            h = h * 31 + HashOf(p);
        return h;
    }
};

using TFieldValues = std::array<const void*, TInheritedValues::Count>;

// The item's own value of each field: a lookup item, the item itself for its
// genres, the text for the track text; none when it has none. track is item
// when it is a disc, header or track.
TFieldValues OwnValues(const TMusicItem& item, const TCustomTrack* track)
{
    TFieldValues v{};
    v[TInheritedValues::Year] = item.Year;
    v[TInheritedValues::Artist] = item.Artist;
    if (item.HasExtras()) {
        v[TInheritedValues::Studio] = item.Studio();
        v[TInheritedValues::Producer] = item.Producer();
        v[TInheritedValues::Engineer] = item.Engineer();
        v[TInheritedValues::Conductor] = item.Conductor();
        v[TInheritedValues::Orchestra] = item.Orchestra();
        v[TInheritedValues::Genre] = item.Credits().HasNoCredit(MusicField::Genre) ? nullptr : &item;
        if (track) {
            v[TInheritedValues::Songwriter] = track->Songwriter();
            v[TInheritedValues::TrackLookup1] = track->TrackLookup1();
            v[TInheritedValues::TrackText1] = track->TrackText1().isEmpty() ? nullptr : &track->TrackText1();
        }
    }
    return v;
}

// What the items from parent up to the album give a track below them that
// has no value of its own, by the rules of the model: a field an item has no
// value of comes from its parent, and so on up; a disc does not pass the
// songwriter and the track lookup on from its album; the album's artist is
// shared by all its tracks anyway.
TFieldValues ContextOf(const TMusicItem* parent, const TAlbum& album)
{
    constexpr int count = TInheritedValues::Count;
    TFieldValues context{};
    std::array<bool, count> open;
    open.fill(true);
    for (const TMusicItem* item = parent; item && item != &album;) {
        const auto* node = dynamic_cast<const TCustomTrack*>(item);
        const TFieldValues values = OwnValues(*item, node);
        for (int f = 0; f < count; ++f)
            if (open[size_t(f)] && values[size_t(f)]) {
                context[size_t(f)] = values[size_t(f)];
                open[size_t(f)] = false;
            }
        if (node && node->RecordType() == 2)  // a disc
            open[TInheritedValues::Songwriter] = open[TInheritedValues::TrackLookup1] = false;
        item = dynamic_cast<const TMusicItem*>(item->Parent);
    }
    const TFieldValues values = OwnValues(album, nullptr);
    for (int f = 0; f < TInheritedValues::Songwriter; ++f)
        if (open[size_t(f)] && f != TInheritedValues::Artist)
            context[size_t(f)] = values[size_t(f)];
    return context;
}

} // namespace

void TQuickSearch::AddInherited(const TInheritedValues& inherited)
{
    for (int f = 0; f < TInheritedValues::Count; ++f) {
        const void* v = inherited.Values[size_t(f)];
        if (!v)
            continue;
        if (f == TInheritedValues::Genre) {
            const TCreditList& credits = static_cast<const TMusicItem*>(v)->Credits();
            for (int i = 0; i < credits.Count(); ++i)
                if (credits.Credit(i)->FieldID == MusicField::Genre)
                    AddLookup(credits.Credit(i)->LookupItem);
        } else if (f == TInheritedValues::TrackText1) {
            AddField(*static_cast<const QString*>(v));
        } else {
            AddLookup(static_cast<const TLookupItem*>(v));
        }
    }
}

void TQuickSearch::AddNodeTexts(const TCustomTrack& item)
{
    AddField(item.Title);
    AddLookup(item.Artist);
    AddItemTexts(item);
    AddLookup(item.Songwriter());
    AddLookup(item.TrackLookup1());
    AddField(item.TrackText1());
}

void TQuickSearch::Build(const TMusicRoot& root)
{
    Invalidate();
    const int albums = root.MainList->Count();
    FAlbums.reserve(size_t(albums));
    FAlbumTracks.reserve(size_t(albums) + 1);
    FAlbumTracks.push_back(0);
    for (int i = 0; i < albums; ++i) {
        const TAlbum* a = root.Album(i);
        FAlbums.push_back(a);
        for (int d = 0; d < a->DiscCount(); ++d)
            FTracks.insert(FTracks.end(), a->Disc(d)->Tracks.begin(), a->Disc(d)->Tracks.end());
        FAlbumTracks.push_back(uint32_t(FTracks.size()));
    }
    FStarts.reserve(2 * FAlbums.size() + FTracks.size() + 1);
    FStarts.push_back(0);
    for (size_t ordinal = 0; ordinal < FAlbums.size(); ++ordinal) {
        const TAlbum* a = FAlbums[ordinal];
        // What every track of the album shows too: its title, artist and album-only fields.
        AddField(a->Title);
        AddLookup(a->Artist);
        for (const TLookupItem* l : {a->Format, a->Label, a->Owner, a->Store, a->AlbumLookup1, a->AlbumLookup2})
            AddLookup(l);
        for (const QString* s : {&a->LabelNumber, &a->Location.Str(), &a->Soloists.Str(), &a->Tourname.Str(),
                                 &a->AlbumText1.Str(), &a->AlbumText2.Str()})
            AddField(*s);
        if (const QString& barcode = a->Collector().Barcode; !barcode.isEmpty()) {
            AddField(barcode);
            FBarcodes.push_back({BarcodeKey(barcode), uint32_t(ordinal)});
        }
        EndSegment();
        // The album's other fields, and the discs, headers and sub-tracks of its tree.
        AddItemTexts(*a);
        const std::function<void(const TMusicItem&)> addNodes = [&](const TMusicItem& parent) {
            for (int i = 0; i < parent.Children.Count(); ++i) {
                const auto* node = dynamic_cast<const TCustomTrack*>(parent.Child(i));
                if (!node || dynamic_cast<const TTrack*>(node))
                    continue;  // tracks are searched in their own segments
                AddNodeTexts(*node);
                addNodes(*node);
            }
        };
        addNodes(*a);
        EndSegment();
    }
    for (const TTrack* t : FTracks) {
        AddNodeTexts(*t);
        // The header it stands under, and its sub-tracks.
        if (const auto* header = dynamic_cast<const THeader*>(t->Parent))
            AddField(header->Title);
        for (int i = 0; i < t->Children.Count(); ++i)
            if (const auto* sub = dynamic_cast<const TSubTrack*>(t->Child(i)))
                AddNodeTexts(*sub);
        EndSegment();
    }
    // The values tracks take from the items above them: one segment for each
    // different set, which most tracks of a disc share.
    FInherited.assign(FTracks.size(), NoSegment);
    std::unordered_map<TInheritedValues, uint32_t, TInheritedValuesHash> segments;
    TInheritedValues last;
    uint32_t lastSegment = NoSegment;
    const TDataObject* contextOf = nullptr;  // the parent the context is of
    TFieldValues context{};
    for (size_t a = 0; a < FAlbums.size(); ++a)
        for (uint32_t t = FAlbumTracks[a]; t < FAlbumTracks[a + 1]; ++t) {
            const TTrack& track = *FTracks[t];
            if (track.Parent != contextOf) {  // the tracks of a disc share one
                contextOf = track.Parent;
                context = ContextOf(dynamic_cast<const TMusicItem*>(contextOf), *FAlbums[a]);
            }
            const TFieldValues own = OwnValues(track, &track);
            TInheritedValues inherited;
            for (size_t f = 0; f < own.size(); ++f)
                inherited.Values[f] = own[f] ? nullptr : context[f];
            if (inherited.IsEmpty())
                continue;
            if (lastSegment == NoSegment || !(inherited == last)) {
                auto [it, added] = segments.try_emplace(inherited, uint32_t(FStarts.size() - 1));
                if (added) {
                    AddInherited(inherited);
                    EndSegment();
                }
                last = inherited;
                lastSegment = it->second;
            }
            FInherited[t] = lastSegment;
        }
    FChars.shrink_to_fit();
    FStarts.shrink_to_fit();
    const size_t entries = FAlbums.size() + FTracks.size();
    if (IndexByID(entries)) {
        FBuilt = true;
        return;
    }
    // Else the ordinals by item address, at most 70 % full.
    size_t capacity = 16;
    while (capacity * 7 < entries * 10)
        capacity *= 2;
    FSlots.assign(capacity, 0);
    for (size_t o = 0; o < entries; ++o) {
        size_t s = HashOf(Entry(o)) & (capacity - 1);
        while (FSlots[s] != 0)
            s = (s + 1) & (capacity - 1);
        FSlots[s] = uint32_t(o + 1);
    }
    FBuilt = true;
}

bool TQuickSearch::IndexByID(size_t entries)
{
    int highest = -1;
    for (size_t o = 0; o < entries; ++o) {
        const int id = Entry(o)->ID;
        if (id < 0)
            return false;  // not given yet (identifiers are given when first asked for, not here)
        highest = std::max(highest, id);
    }
    if (size_t(highest) >= 4 * entries + 1024)
        return false;  // too sparse to be worth a table
    FByID.assign(size_t(highest) + 1, 0);
    for (size_t o = 0; o < entries; ++o) {
        uint32_t& slot = FByID[size_t(Entry(o)->ID)];
        if (slot != 0) {
            FByID = {};  // two items with one identifier (a damaged file)
            return false;
        }
        slot = uint32_t(o + 1);
    }
    return true;
}

long TQuickSearch::Find(const TDataItem* item) const
{
    if (!FByID.empty()) {
        const int id = item->ID;
        return id >= 0 && size_t(id) < FByID.size() ? long(FByID[size_t(id)]) - 1 : -1;
    }
    if (FSlots.empty())
        return -1;
    // The items are mostly asked for in the order they were folded in.
    if (const size_t next = FLastFound + 1; next < FAlbums.size() + FTracks.size() && Entry(next) == item)
        return long(FLastFound = next);
    const size_t mask = FSlots.size() - 1;
    for (size_t s = HashOf(item) & mask; FSlots[s] != 0; s = (s + 1) & mask)
        if (Entry(FSlots[s] - 1) == item)
            return long(FLastFound = FSlots[s] - 1);
    return -1;
}

size_t TQuickSearch::MemoryUsage() const
{
    return FChars.capacity() + FStarts.capacity() * sizeof(uint32_t) + FAlbums.capacity() * sizeof(void*) +
           FTracks.capacity() * sizeof(void*) + (FAlbumTracks.capacity() + FInherited.capacity()) * sizeof(uint32_t) +
           (FSlots.capacity() + FByID.capacity()) * sizeof(uint32_t) + FMatch.capacity() / 8 +
           FBarcodes.capacity() * sizeof(FBarcodes[0]);
}

// ---------------------------------------------------------------- searching

bool TQuickSearch::SetText(const TMusicRoot& root, const QString& text)
{
    std::vector<std::string> words;
    for (const QString& w : FoldForSearch(text).split(u' ', Qt::SkipEmptyParts)) {
        std::string word = w.toStdString();
        if (std::find(words.begin(), words.end(), word) == words.end())
            words.push_back(std::move(word));
    }
    const bool changed = words != FWords || (!FBuilt && !words.empty());
    if (changed)
        FNarrowed = std::all_of(FWords.begin(), FWords.end(), [&words](const std::string& before) {
            return std::any_of(words.begin(), words.end(),
                               [&before](const std::string& w) { return w.find(before) != std::string::npos; });
        });
    FWords = std::move(words);
    if (FWords.empty()) {
        FMatch = {};
        return changed;
    }
    if (!FBuilt)
        Build(root);
    else if (!changed)
        return false;
    FMatch.assign(FAlbums.size() + FTracks.size(), true);
    for (size_t first = 0; first < FWords.size(); first += 64)
        MatchWords(first, std::min<size_t>(64, FWords.size() - first));
    if (!FBarcodes.empty() && MatchBarcode(text))
        FNarrowed = false;  // albums the words before need not have found
    return changed;
}

bool TQuickSearch::MatchBarcode(const QString& text)
{
    // Only a text that is one barcode as a whole (a scanner's digits) is compared by barcode.
    const TBarcodeResult check = CheckBarcode(text);
    if (check.Kind.isEmpty())
        return false;
    const QString key = BarcodeKey(text);
    bool added = false;
    for (const auto& [barcode, a] : FBarcodes) {
        if (barcode != key || FMatch[a])
            continue;
        FMatch[a] = true;
        for (uint32_t t = FAlbumTracks[a]; t < FAlbumTracks[a + 1]; ++t)
            FMatch[FAlbums.size() + t] = true;
        added = true;
    }
    return added;
}

void TQuickSearch::MatchWords(size_t first, size_t count)
{
    // The words each segment holds, one bit per word.
    std::vector<uint64_t> found(FStarts.size() - 1, 0);
    const char* chars = FChars.data();
    const size_t size = FChars.size();
    for (size_t w = 0; w < count; ++w) {
        const std::string& word = FWords[first + w];
        const uint64_t bit = uint64_t(1) << w;
        size_t segment = 0, at = 0;
        while (at < size) {
            const void* hit = word.size() == 1 ? std::memchr(chars + at, word[0], size - at)
                                               : memmem(chars + at, size - at, word.data(), word.size());
            if (!hit)
                break;
            const size_t offset = size_t(static_cast<const char*>(hit) - chars);
            // The segment of the hit; the rest of it need not be searched.
            while (FStarts[segment + 1] <= offset)
                ++segment;
            found[segment] |= bit;
            at = FStarts[segment + 1];
        }
    }
    const uint64_t all = count == 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1;
    const size_t albums = FAlbums.size();
    for (size_t a = 0; a < albums; ++a) {
        const uint64_t shared = found[2 * a];
        uint64_t album = shared | found[2 * a + 1];
        for (size_t t = FAlbumTracks[a]; t < FAlbumTracks[a + 1]; ++t) {
            uint64_t track = found[2 * albums + t];
            if (FInherited[t] != NoSegment)
                track |= found[FInherited[t]];
            album |= track;
            if ((track | shared) != all)
                FMatch[albums + t] = false;
        }
        if (album != all)
            FMatch[a] = false;
    }
}

bool TQuickSearch::Passes(const TDataItem& item) const
{
    if (FWords.empty())
        return true;
    const long ordinal = Find(&item);
    return ordinal < 0 || FMatch[size_t(ordinal)];
}
