// The records of music collection files: the root data block, albums, discs,
// headers, tracks and sub-tracks, and the album thumbnails.

#include "Music/cMusicData.h"

#include "Shared/cCryptStream.h"

#include <QtEndian>

using namespace MusicField;

namespace {

void WriteReference(TCryptWriter& writer, const TLookupItem* item)
{
    writer.WriteInteger(item ? item->GetID() : -1);
}

// A number that must lie within lo..hi, else the file is refused.
int ReadRanged(TCryptReader& reader, int lo, int hi)
{
    // The bounds are inclusive: with lo -1 and hi 100, both -1 and 100 pass, while 101 throws
    // before anything is assigned.
    const int v = reader.ReadInteger();
    if (v < lo || v > hi)
        throw EData(QStringLiteral("Range check error"));
    return v;
}

// Reads the children of a record one level deeper; a child below the
// reader's cap is refused (deep recursion would overflow the stack).
class TDepthGuard
{
public:
    // Each constructed guard raises the reader's shared Depth by one, and the destructor lowers it
    // again, so the count also comes back down when a nested read throws.
    explicit TDepthGuard(TCryptReader& reader) : FReader(reader) { ++FReader.Depth; }
    ~TDepthGuard() { --FReader.Depth; }
    void CheckChild() const
    {
        // Depth counts the guards alive at once, so this refuses a child once the nesting of track
        // lists has gone past MaxDepth.
        if (FReader.Depth > TCustomTrack::MaxDepth)
            throw EReadError(QStringLiteral("Records nested too deeply"));
    }

private:
    TCryptReader& FReader;
};

} // namespace

// ---------------------------------------------------------------- common parts

TLookupItem* TMusicItem::ReadReference(TCryptReader& reader, int fieldID, int fileVersion) const
{
    // -1 always means no reference; in files older than version 100, zero and negative IDs mean
    // none as well.
    const int id = reader.ReadInteger();
    if (id == -1 || (fileVersion < 100 && id <= 0))
        return nullptr;
    // When the reader carries a Context, that is taken as the root in place of GetRoot(); a
    // missing root or a missing list gives a null reference.
    const TRootItem* root = reader.Context ? static_cast<const TRootItem*>(reader.Context) : GetRoot();
    const TLookupList* list = root ? root->LookupListByID(fieldID) : nullptr;
    return list ? list->FindLookupByID(id) : nullptr;
}

void TMusicItem::WriteCommon(TCryptWriter& writer) const
{
    // The write order here must be the read order of ReadCommon for data version 410 and above.
    // Genres go out as plain integers, but the other lookups go out as IDs through WriteReference.
    WritePrefix(writer);
    writer.WriteScrambled(Title);
    const TMusicExtras& extras = Extras();
    writer.WriteScrambled(extras.TitleSort);
    writer.WriteScrambled(extras.TitleThe);
    WriteReference(writer, Year);
    WriteReference(writer, Artist);
    extras.Credits.SaveToStream(writer);
    writer.WriteInteger(extras.GenreId);
    writer.WriteInteger(extras.Genre2Id);
    WriteReference(writer, extras.Studio);
    WriteReference(writer, extras.Producer);
    WriteReference(writer, extras.Engineer);
    WriteReference(writer, extras.Conductor);
    WriteReference(writer, extras.Orchestra);
    writer.WriteScrambled(extras.Notes);
    writer.WriteInteger(Rating);
    writer.WriteInteger(Live);
}

void TMusicItem::ReadCommon(TCryptReader& reader, int fileVersion, int dataVersion)
{
    if (dataVersion < 410)
        Index = reader.ReadInteger();  // no identifier: it stays unallocated
    else
        ReadPrefix(reader, fileVersion);
    Title = reader.ReadScrambled();
    // The sort title and the "the" title exist only from data version 320.
    if (dataVersion >= 320) {
        SetTitleSort(reader.ReadScrambled());
        SetTitleThe(reader.ReadScrambled());
    }
    if (dataVersion >= 410) {
        Year = ReadReference(reader, MusicField::Year, fileVersion);
    } else {
        // Older files name the year; a year not yet in the list is added.
        const QString year = reader.ReadScrambled();
        const TRootItem* root = reader.Context ? static_cast<const TRootItem*>(reader.Context) : GetRoot();
        TLookupList* years = root ? root->LookupListByID(MusicField::Year) : nullptr;
        Year = years ? years->FindOrAdd(year) : nullptr;
    }
    Artist = ReadReference(reader, MusicField::Artist, fileVersion);
    if (dataVersion >= 400) {
        // Most items have no genre of their own: an empty list makes no block.
        reader.ReadListBegin();
        if (!reader.EndOfList())
            EditCredits().LoadEntries(reader, fileVersion, dataVersion);
        reader.ReadListEnd();
        SetGenreId(reader.ReadInteger());
        SetGenre2Id(reader.ReadInteger());
    } else {
        // Older files hold plain genre references and not credits. With data version 350 the loop
        // runs for i = 2 and 1 and reads two references, while below 320 it reads one. A reference
        // that resolves to null adds no credit.
        for (int i = dataVersion >= 320 ? 2 : 1; i > 0; --i)
            if (TLookupItem* genre = ReadReference(reader, Genre, fileVersion))
                EditCredits().AddCredit(Genre, genre);
    }
    SetStudio(ReadReference(reader, MusicField::Studio, fileVersion));
    SetProducer(ReadReference(reader, MusicField::Producer, fileVersion));
    SetEngineer(ReadReference(reader, MusicField::Engineer, fileVersion));
    SetConductor(ReadReference(reader, MusicField::Conductor, fileVersion));
    SetOrchestra(ReadReference(reader, MusicField::Orchestra, fileVersion));
    SetNotes(reader.ReadScrambled());
    // The range check runs before the narrowing, so the int8_t cast cannot wrap; Live likewise
    // takes only 0, 1 or 2.
    Rating = int8_t(ReadRanged(reader, -1, 100));
    Live = int8_t(ReadRanged(reader, 0, 2));
    DropEmptyExtras();  // credits that could not be resolved
}

void TMusicItem::SaveToStream(TCryptWriter& writer) const
{
    // A plain item's record holds only the common part; the track and album kinds add their own
    // fields after it.
    WriteCommon(writer);
}

void TMusicItem::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    ReadCommon(reader, fileVersion, dataVersion);
}

void TCustomTrack::WriteTrackCommon(TCryptWriter& writer) const
{
    const TMusicExtras& extras = Extras();
    WriteReference(writer, extras.Songwriter);
    writer.WriteScrambled(extras.LyricsFile);
    writer.WriteScrambled(extras.TrackText1);
    WriteReference(writer, extras.TrackLookup1);
    writer.WriteInteger(extras.BPM);
    writer.WriteScrambled(AudioFile);
    // Each child is preceded by its RecordType, which is the number ReadTrackCommon switches on to
    // pick the class to build.
    writer.WriteListBegin();
    for (int i = 0; i < Children.Count(); ++i) {
        const auto* child = static_cast<const TCustomTrack*>(Child(i));
        writer.WriteInteger(child->RecordType());
        child->SaveToStream(writer);
    }
    writer.WriteListEnd();
}

void TCustomTrack::ReadTrackCommon(TCryptReader& reader, int fileVersion, int dataVersion)
{
    SetSongwriter(ReadReference(reader, MusicField::Songwriter, fileVersion));
    SetLyricsFile(reader.ReadScrambled());
    SetTrackText1(reader.ReadScrambled());
    SetTrackLookup1(ReadReference(reader, MusicField::TrackLookup1, fileVersion));
    SetBPM(reader.ReadInteger());
    AudioFile = reader.ReadScrambled();
    reader.ReadListBegin();
    // The guard is made once per list, so every child read from this list, and through it every
    // deeper list, counts one level deeper than this record.
    TDepthGuard depth(reader);
    while (!reader.EndOfList()) {
        depth.CheckChild();
        std::unique_ptr<TCustomTrack> child;
        // Kind 0 builds a track, 1 a header and 3 a sub-track. A disc (2) is refused because discs
        // are read only from an album's list, and any other number stops the read.
        switch (reader.ReadInteger()) {
        case 0: child = std::make_unique<TTrack>(this, Children.List()); break;
        case 1: child = std::make_unique<THeader>(this, Children.List()); break;
        case 2: throw EData(QStringLiteral("TCustomTrack.LoadFromStream: detail is disc"));
        case 3: child = std::make_unique<TSubTrack>(this, Children.List()); break;
        default: throw EReadError(QStringLiteral("Unknown kind of track record"));
        }
        TCustomTrack* raw = child.get();
        // Children owns the child before it loads, so a child that throws partway through stays in
        // the list with whatever it read up to that point.
        Children.Add(std::move(child));
        raw->LoadFromStream(reader, fileVersion, dataVersion);
    }
    reader.ReadListEnd();
    // The list is trimmed to its final count once the end marker has been read.
    Children.SetCapacity(Children.Count());
}

void TCustomTrack::SaveToStream(TCryptWriter& writer) const
{
    // A track-like record is the common part, then the track part with its nested children; the
    // subclasses append their own fields after both.
    WriteCommon(writer);
    WriteTrackCommon(writer);
}

void TCustomTrack::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    ReadCommon(reader, fileVersion, dataVersion);
    ReadTrackCommon(reader, fileVersion, dataVersion);
}

// ---------------------------------------------------------------- tracks and discs

void TTrack::SaveToStream(TCryptWriter& writer) const
{
    TCustomTrack::SaveToStream(writer);
    // Length, StartFrame and Position follow the track's children in the stream, so they are read
    // back only after the whole subtree.
    writer.WriteInteger(Length);
    writer.WriteInteger(StartFrame);
    writer.WriteInteger(Position);
}

void TTrack::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    TCustomTrack::LoadFromStream(reader, fileVersion, dataVersion);
    Length = reader.ReadInteger();
    StartFrame = reader.ReadInteger();
    Position = reader.ReadInteger();
}

void TSubTrack::SaveToStream(TCryptWriter& writer) const
{
    TCustomTrack::SaveToStream(writer);
    // A sub-track adds only its Length after the common track part.
    writer.WriteInteger(Length);
}

void TSubTrack::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    TCustomTrack::LoadFromStream(reader, fileVersion, dataVersion);
    Length = reader.ReadInteger();
}

void TDisc::SaveToStream(TCryptWriter& writer) const
{
    TCustomTrack::SaveToStream(writer);
    // The unsigned IDs are written as their 32-bit patterns; LoadFromStream casts them back with
    // uint32_t, which restores values above INT32_MAX unchanged.
    writer.WriteInteger(int32_t(MsId));
    writer.WriteInteger(int32_t(CddbId));
    writer.WriteInteger(CddbRevision);
    writer.WriteInteger(LeadOut);
    // The four strings are always written, but they are read only from data version 320 on.
    writer.WriteScrambled(DiscDbId1);
    writer.WriteScrambled(DiscDbId2);
    writer.WriteScrambled(DiscDbId3);
    writer.WriteScrambled(TocString);
}

void TDisc::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    // The disc's Tracks is emptied before the children load and is rebuilt from them once the
    // fields are in.
    Tracks.clear();
    TCustomTrack::LoadFromStream(reader, fileVersion, dataVersion);
    MsId = uint32_t(reader.ReadInteger());
    CddbId = uint32_t(reader.ReadInteger());
    CddbRevision = reader.ReadInteger();
    LeadOut = reader.ReadInteger();
    if (dataVersion >= 320) {
        DiscDbId1 = reader.ReadScrambled();
        DiscDbId2 = reader.ReadScrambled();
        DiscDbId3 = reader.ReadScrambled();
        TocString = reader.ReadScrambled();
    }
    RebuildTrackList();
    // A file below version 320, or one with an empty TOC, gets the TOC computed from the loaded
    // tracks.
    if (TocString.isEmpty())
        TocString = ComputeTocString();
}

// ---------------------------------------------------------------- albums

void TAlbum::SaveToStream(TCryptWriter& writer) const
{
    WriteCommon(writer);
    WriteReference(writer, Format);
    WriteReference(writer, Label);
    writer.WriteScrambled(LabelNumber);
    WriteReference(writer, Owner);
    writer.WriteScrambled(Location);
    writer.WriteDate(PurchaseDate);
    writer.WriteCurrency(Price);
    WriteReference(writer, Store);
    writer.WriteScrambled(Soloists);
    writer.WriteScrambled(Tourname);
    writer.WriteDate(RecordingDate);
    writer.WriteInteger(AD);
    writer.WriteBoolean(Mono);
    writer.WriteBoolean(Rare);
    writer.WriteBoolean(InCollection);
    writer.WriteScrambled(AlbumText1);
    writer.WriteScrambled(AlbumText2);
    WriteReference(writer, AlbumLookup1);
    WriteReference(writer, AlbumLookup2);
    // The flag goes out only once the picture is in hand.
    QByteArray bitmap;
    // Index 0 means no thumbnail. An index outside 1..size-1, or a root that is not a TMusicRoot,
    // leaves bitmap empty, so the flag is written as false and no bytes follow.
    if (ThumbnailIndex != 0) {
        const auto* root = dynamic_cast<const TMusicRoot*>(GetRoot());
        if (root && ThumbnailIndex > 0 && size_t(ThumbnailIndex) < root->Thumbnails.size()) {
            const TThumbnail& t = root->Thumbnails[size_t(ThumbnailIndex)];
            // The stored bitmap bytes are written as they are; only a thumbnail held as an image
            // alone is encoded again.
            bitmap = !t.Bitmap.isEmpty() ? t.Bitmap : ThumbnailCodec::Encode(t.Image);
        }
    }
    writer.WriteBoolean(!bitmap.isEmpty());
    if (!bitmap.isEmpty())
        writer.WriteRaw(bitmap.constData(), bitmap.size());
    writer.WriteScrambled(CoverFile);
    writer.WriteListBegin();
    for (int i = 0; i < Children.Count(); ++i)
        Disc(i)->SaveToStream(writer);
    writer.WriteListEnd();
}

void TAlbum::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    ReadCommon(reader, fileVersion, dataVersion);
    Format = ReadReference(reader, MusicField::Format, fileVersion);
    Label = ReadReference(reader, MusicField::Label, fileVersion);
    LabelNumber = reader.ReadScrambled();
    Owner = ReadReference(reader, MusicField::Owner, fileVersion);
    Location = reader.ReadScrambled();
    PurchaseDate = reader.ReadDate();
    Price = reader.ReadCurrency();
    Store = ReadReference(reader, MusicField::Store, fileVersion);
    Soloists = reader.ReadScrambled();
    Tourname = reader.ReadScrambled();
    RecordingDate = reader.ReadDate();
    AD = ReadRanged(reader, 0, 4);
    Mono = reader.ReadBoolean();
    Rare = reader.ReadBoolean();
    InCollection = reader.ReadBoolean();
    AlbumText1 = reader.ReadScrambled();
    AlbumText2 = reader.ReadScrambled();
    AlbumLookup1 = ReadReference(reader, MusicField::AlbumLookup1, fileVersion);
    AlbumLookup2 = ReadReference(reader, MusicField::AlbumLookup2, fileVersion);
    // The bitmap bytes are always consumed when the flag is set, so that the stream stays in step.
    // The picture is kept only when it is usable and the root is a TMusicRoot; otherwise
    // ThumbnailIndex stays 0.
    ThumbnailIndex = 0;
    if (reader.ReadBoolean()) {
        QByteArray bitmap;
        const bool usable = ThumbnailCodec::Read(reader, bitmap);
        auto* root = reader.Context ? static_cast<TRootItem*>(reader.Context) : GetRoot();
        if (auto* music = dynamic_cast<TMusicRoot*>(root); music && usable) {
            music->Thumbnails.push_back({QImage(), bitmap});
            // The new thumbnail is the last entry, so its index is the vector's size minus one at
            // this point.
            ThumbnailIndex = int(music->Thumbnails.size()) - 1;
        }
    }
    CoverFile = reader.ReadScrambled();
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        auto disc = std::make_unique<TDisc>(this, Children.List());
        TDisc* raw = disc.get();
        Children.Add(std::move(disc));
        raw->LoadFromStream(reader, fileVersion, dataVersion);
    }
    reader.ReadListEnd();
    Children.SetCapacity(Children.Count());
}

// ---------------------------------------------------------------- root data block

void TMusicRoot::SaveRootData(TCryptWriter& writer) const
{
    // The root block is each lookup list in FLookupLists order, with no count or separator, so
    // LoadRootData has to walk the same lists in the same order.
    for (const auto& list : FLookupLists)
        list->SaveToStream(writer);
}

void TMusicRoot::LoadRootData(TCryptReader& reader, int fileVersion, int dataVersion)
{
    for (const auto& list : FLookupLists) {
        // Before 410 the year list keeps its defaults and gains the years the items name.
        if (list->FieldID == MusicField::Year && dataVersion < 410)
            continue;
        list->LoadFromStream(reader, fileVersion, dataVersion);
    }
}

// ---------------------------------------------------------------- merging helpers

void TMusicItem::RemapLookups(const QHash<const TLookupItem*, TLookupItem*>& map)
{
    // Only members that are set and found in the map are replaced; a pointer missing from the map
    // is left unchanged. The extras members are visited only when FExtras exists.
    std::vector<TLookupItem**> members = {&Artist, &Year};
    if (FExtras)
        members.insert(members.end(), {&FExtras->Studio, &FExtras->Producer, &FExtras->Engineer, &FExtras->Conductor,
                                       &FExtras->Orchestra, &FExtras->Songwriter, &FExtras->TrackLookup1});
    for (TLookupItem** member : members)
        if (*member)
            if (TLookupItem* m = map.value(*member))
                *member = m;
    TCreditList* credits = FExtras ? &FExtras->Credits : nullptr;
    // The credits are walked from the end so that Delete(i) shifts only entries already visited.
    // For example, with credits for artists A and B and a map of B to A, i = 1 finds A already
    // credited and deletes the duplicate.
    for (int i = credits ? credits->Count() - 1 : -1; i >= 0; --i) {
        TCreditItem* c = credits->Credit(i);
        TLookupItem* m = c->LookupItem ? map.value(c->LookupItem) : nullptr;
        if (!m)
            continue;
        if (credits->HasCredit(c->FieldID, m))
            credits->Delete(i);  // the value is there already: never twice
        else
            c->LookupItem = m;
    }
    // Remapping goes down the whole subtree, so one call on an album covers its discs, tracks and
    // sub-tracks.
    for (int i = 0; i < Children.Count(); ++i)
        Child(i)->RemapLookups(map);
}

void TAlbum::RemapLookups(const QHash<const TLookupItem*, TLookupItem*>& map)
{
    TMusicItem::RemapLookups(map);
    // On top of the common members, these are the album's own lookups and, when the collector
    // block exists, its four collector lookups.
    for (TLookupItem** member : {&Format, &Label, &Owner, &Store, &AlbumLookup1, &AlbumLookup2})
        if (*member)
            if (TLookupItem* m = map.value(*member))
                *member = m;
    if (FCollector)
        for (TLookupItem** member : {&FCollector->Status, &FCollector->LoanedTo, &FCollector->MediaCondition,
                                     &FCollector->SleeveCondition})
            if (*member)
                if (TLookupItem* m = map.value(*member))
                    *member = m;
}

void TMusicItem::ResetIDs()
{
    // The item, each of its credits and every descendant are set to -1 through the recursion
    // below.
    ID = -1;
    for (int i = 0; i < Credits().Count(); ++i)
        Credits().Credit(i)->ID = -1;
    for (int i = 0; i < Children.Count(); ++i)
        Child(i)->ResetIDs();
}

// ---------------------------------------------------------------- thumbnails

namespace ThumbnailCodec {

namespace {

uint32_t U32(const char* p)
{
    // The values are read little-endian from possibly unaligned bytes, as the bitmap format stores
    // them.
    return qFromLittleEndian<quint32>(p);
}

uint16_t U16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

bool Read(TCryptReader& reader, QByteArray& bytes)
{
    // The reader's bytes are valid only until its next read: the headers are
    // copied out as they come.
    bytes = reader.ReadRaw(18).toByteArray();
    if (bytes[0] != 'B' || bytes[1] != 'M')
        throw EReadError(QStringLiteral("Thumbnail is not a bitmap"));
    // offBits, at offset 10, is where the pixels start, counted from the beginning of the file
    // header.
    const uint32_t offBits = U32(bytes.constData() + 10);
    const uint32_t infoSize = U32(bytes.constData() + 14);
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124)
        throw EReadError(QStringLiteral("Unknown bitmap header"));
    // The rest of the info header is infoSize minus the 4 size bytes already read, so `info`
    // points at the start of the info header.
    bytes.append(reader.ReadRaw(qsizetype(infoSize) - 4));
    const char* info = bytes.constData() + 14;
    qint64 width, height;
    uint16_t planes, depth;
    uint32_t compression = 0, clrUsed = 0;
    qint64 paletteEntry = 4;
    // A 12-byte core header has 16-bit width and height, no compression field and 3-byte palette
    // entries; the larger headers use 32-bit fields and 4-byte entries.
    if (infoSize == 12) {
        width = U16(info + 4);
        height = qint16(U16(info + 6));
        planes = U16(info + 8);
        depth = U16(info + 10);
        paletteEntry = 3;
    } else {
        width = qint32(U32(info + 4));
        height = qint32(U32(info + 8));
        planes = U16(info + 12);
        depth = U16(info + 14);
        compression = U32(info + 16);
        clrUsed = U32(info + 32);
    }
    if (planes != 1 || width <= 0 || height == 0 ||
        (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32))
        throw EReadError(QStringLiteral("Inconsistent bitmap header"));
    // A negative height marks rows stored top-down, so the row count is its absolute value.
    const qint64 rows = height < 0 ? -height : height;
    if (width > 65535 || rows > 65535)  // such a picture cannot be in a collection file
        throw EReadError(QStringLiteral("Bitmap too large"));
    // At 8 bits or fewer, a colours-used value of 0 means the full palette, 1 << depth (256 at
    // depth 8); deeper pictures have a palette only when clrUsed says so.
    qint64 paletteCount = depth <= 8 ? (clrUsed ? qint64(clrUsed) : (qint64(1) << depth)) : qint64(clrUsed);
    if (paletteCount > 256)
        throw EReadError(QStringLiteral("Bitmap palette too large"));
    // Compression 3 with a 40-byte header is followed by three 4-byte colour masks, which count as
    // 12 bytes of headers.
    const qint64 masks = (compression == 3 && infoSize == 40) ? 12 : 0;
    const qint64 headers = 14 + qint64(infoSize) + masks + paletteCount * paletteEntry;
    if (qint64(offBits) < headers)
        throw EReadError(QStringLiteral("Inconsistent bitmap offsets"));
    // Each row is padded to a multiple of 4 bytes. For width 32 at depth 24, (768 + 31) / 32 * 4 =
    // 96 bytes, so 32 rows make 3072 pixel bytes.
    const qint64 stride = ((width * depth + 31) / 32) * 4;
    // For compressed data the image-size field at info offset 20 gives the byte count. A core
    // header always has compression 0, so this path never reads past its 12 bytes.
    const qint64 pixelBytes = (compression == 0 || compression == 3) ? stride * rows : qint64(U32(info + 20));
    const qint64 total = qint64(offBits) + pixelBytes;
    const qint64 consumed = 14 + qint64(infoSize);
    // Continuing the 32 x 32 x 24 case: offBits 54 gives a total of 3126, and with 54 bytes
    // consumed, 3072 more must remain before they are read.
    if (total - consumed > reader.Remaining())
        throw EReadError(QStringLiteral("Bitmap larger than the file"));
    bytes.append(reader.ReadRaw(total - consumed));
    // Only uncompressed 32 x 32 pictures are usable as thumbnails.
    return compression == 0 && width == 32 && rows == 32;
}

QByteArray Encode(const QImage& image)
{
    // The output is a 24-bit bitmap with the 14-byte file header and 40-byte info header, 54 bytes
    // in all. The array starts zeroed, so compression, palette and resolution fields stay 0, as do
    // the row padding bytes.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    // Rows are padded to 4 bytes: width 5 needs 15 bytes and gets a stride of 16, while width 32
    // gets exactly 96.
    const int stride = ((w * 24 + 31) / 32) * 4;
    const int pixels = stride * h;
    QByteArray out(54 + pixels, '\0');
    char* p = out.data();
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(quint32(out.size()), p + 2);
    qToLittleEndian<quint32>(54, p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(w, p + 18);
    qToLittleEndian<qint32>(h, p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(24, p + 28);
    qToLittleEndian<quint32>(quint32(pixels), p + 34);
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(h - 1 - y));  // bottom-up
        char* row = p + 54 + y * stride;
        for (int x = 0; x < w; ++x) {
            // Pixels are stored blue, green, red, in the bitmap's byte order.
            row[3 * x] = char(qBlue(src[x]));
            row[3 * x + 1] = char(qGreen(src[x]));
            row[3 * x + 2] = char(qRed(src[x]));
        }
    }
    return out;
}

} // namespace ThumbnailCodec
