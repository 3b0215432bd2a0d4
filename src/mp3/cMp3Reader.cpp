#include "mp3/cMp3Reader.h"

#include "Music/cMusicMp3.h"
#include "platform/cTextCodec.h"

#include <QStringDecoder>
#include <zlib.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace Mp3 {

qint64 TMemorySource::ReadAt(qint64 offset, void* data, qint64 count) const
{
    if (offset < 0 || count <= 0 || offset >= FSize)
        return 0;
    const qint64 n = std::min(count, FSize - offset);
    std::memcpy(data, FData + offset, size_t(n));
    return n;
}

qint64 TFileSource::ReadAt(qint64 offset, void* data, qint64 count) const
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::pread(FFd, static_cast<char*>(data) + done, size_t(count - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

// ---------------------------------------------------------------- frame headers

namespace {

// kbit/s by [MPEG 1 | MPEG 2 and 2.5][layer - 1][index]
constexpr int BitrateTable[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}}};
constexpr int SampleRateTable[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};

} // namespace

bool DecodeFrameHeader(const uint8_t* b, TFrameHeader& h)
{
    if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return false;
    const int versionBits = (b[1] >> 3) & 3, layerBits = (b[1] >> 1) & 3;
    const int bitrateIndex = b[2] >> 4, rateIndex = (b[2] >> 2) & 3;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return false;
    h.Version = versionBits == 3 ? 0 : versionBits == 2 ? 1 : 2;
    h.Layer = 4 - layerBits;
    h.Bitrate = BitrateTable[h.Version == 0 ? 0 : 1][h.Layer - 1][bitrateIndex];
    h.SampleRate = SampleRateTable[h.Version][rateIndex];
    h.Padding = (b[2] >> 1) & 1;
    h.ChannelMode = b[3] >> 6;
    const qint64 bits = qint64(h.Bitrate) * 1000;
    if (h.Layer == 1) {
        h.SamplesPerFrame = 384;
        h.FrameLength = int((12 * bits / h.SampleRate + h.Padding) * 4);
    } else if (h.Layer == 3 && h.Version != 0) {
        h.SamplesPerFrame = 576;
        h.FrameLength = int(72 * bits / h.SampleRate + h.Padding);
    } else {
        h.SamplesPerFrame = 1152;
        h.FrameLength = int(144 * bits / h.SampleRate + h.Padding);
    }
    return true;
}

namespace {

quint32 BigEndian32(const uint8_t* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }
quint32 LittleEndian32(const uint8_t* p) { return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0]; }

// A 28-bit synchsafe integer; false when a byte has its top bit set.
bool Synchsafe(const uint8_t* p, quint32& value)
{
    if ((p[0] | p[1] | p[2] | p[3]) & 0x80)
        return false;
    value = quint32(p[0]) << 21 | quint32(p[1]) << 14 | quint32(p[2]) << 7 | p[3];
    return true;
}

// The bytes of a source with its first HeadSize bytes kept; other ranges are
// read on demand into one window.
class TBytes
{
public:
    explicit TBytes(const TSource& source) : FSource(source), FSize(std::max<qint64>(0, source.Size()))
    {
        FHeadLength = FSource.ReadAt(0, FHead, std::min(HeadSize, FSize));
    }

    qint64 Size() const { return FSize; }

    // count bytes at offset, or nullptr when they are not all there.
    const uint8_t* At(qint64 offset, qint64 count, qint64 readAhead = 16 * 1024)
    {
        if (offset < 0 || count < 0 || count > MaxTagRead || offset > FSize - count)
            return nullptr;
        if (offset + count <= FHeadLength)
            return FHead + offset;
        if (offset >= FWindowStart && offset + count <= FWindowStart + qint64(FWindow.size()))
            return FWindow.data() + (offset - FWindowStart);
        const qint64 want = std::min(std::max(count, readAhead), FSize - offset);
        FWindow.resize(size_t(want));
        const qint64 got = FSource.ReadAt(offset, FWindow.data(), want);
        FWindow.resize(size_t(std::max<qint64>(0, got)));
        FWindowStart = offset;
        return got >= count ? FWindow.data() : nullptr;
    }

    // Copies count bytes at offset into out (larger ranges than At takes, up
    // to MaxPicture); false when they are not all there.
    bool Copy(qint64 offset, qint64 count, std::vector<uint8_t>& out)
    {
        if (count <= MaxTagRead) {
            const uint8_t* p = At(offset, count, 0);
            if (p)
                out.assign(p, p + count);
            return p;
        }
        if (offset < 0 || count > MaxPicture || offset > FSize - count)
            return false;
        out.resize(size_t(count));
        return FSource.ReadAt(offset, out.data(), count) == count;
    }

private:
    const TSource& FSource;
    qint64 FSize;
    uint8_t FHead[HeadSize];
    qint64 FHeadLength = 0;
    std::vector<uint8_t> FWindow;
    qint64 FWindowStart = 0;
};

// ---------------------------------------------------------------- text

// Blanks, control characters and stray byte-order marks at either end are
// no part of a value; a value is cut at limit characters.
QString TrimmedText(QString s, qsizetype limit = MaxTextLength)
{
    const auto blank = [](QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0xFEFF || c.unicode() == 0xFFFE; };
    qsizetype begin = 0, end = s.size();
    while (begin < end && blank(s.at(begin)))
        ++begin;
    while (end > begin && blank(s.at(end - 1)))
        --end;
    return s.mid(begin, std::min<qsizetype>(end - begin, limit));
}

// An ID3v1 text: Windows-1252, ending at its first zero byte.
QString Id3v1Text(const uint8_t* p, int size)
{
    const auto* end = static_cast<const uint8_t*>(std::memchr(p, 0, size_t(size)));
    return TrimmedText(TextCodec::DecodeAnsi(reinterpret_cast<const char*>(p), end ? end - p : size));
}

// The first text of an ID3v2 text field in the given encoding; used receives
// the bytes it took with its terminator.
QString Id3v2Text(int encoding, const uint8_t* p, qint64 size, qint64* used = nullptr)
{
    // Byte-order marks where the encoding byte says there are none: UTF-16
    // behind a Latin-1 encoding byte, a UTF-8 or UTF-16BE mark before the text.
    if (encoding == 0 && size >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF)))
        encoding = 1;
    qint64 skipped = 0;
    if (encoding == 3 && size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        skipped = 3;
    else if (encoding == 2 && size >= 2 && p[0] == 0xFE && p[1] == 0xFF)
        skipped = 2;
    if (skipped) {
        const QString text = Id3v2Text(encoding, p + skipped, size - skipped, used);
        if (used)
            *used += skipped;
        return text;
    }
    const bool wide = encoding == 1 || encoding == 2;
    qint64 end = 0;
    if (wide) {
        while (end + 1 < size && (p[end] || p[end + 1]))
            end += 2;
    } else {
        while (end < size && p[end])
            ++end;
    }
    if (used)
        *used = std::min(size, end + (wide ? 2 : 1));
    const QByteArrayView bytes(reinterpret_cast<const char*>(p), end);
    switch (encoding) {
    case 0: return QString::fromLatin1(bytes);
    case 3: return QString::fromUtf8(bytes);
    case 2: return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
    case 1: {
        // A byte-order mark, big-endian when it is missing.
        if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xFE)
            return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
        if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFE && uint8_t(bytes[1]) == 0xFF)
            return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
    }
    default: return QString();
    }
}

// Removes the unsynchronisation (every 0xFF 0x00 becomes 0xFF).
void Resynchronise(std::vector<uint8_t>& data)
{
    size_t out = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        data[out++] = data[i];
        if (data[i] == 0xFF && i + 1 < data.size() && data[i + 1] == 0)
            ++i;
    }
    data.resize(out);
}

// A leading decimal number of a text ("3/12" gives 3), 0 when none.
int LeadingNumber(const QString& text)
{
    qint64 n = 0;
    for (QChar c : text.trimmed()) {
        if (!c.isDigit() || c.unicode() > '9')
            break;
        n = std::min<qint64>(n * 10 + (c.unicode() - '0'), 1000000);
    }
    return int(n);
}

void AddValue(QString& field, const QString& value);

// A genre frame's first genre: of "(nn)" references (and "(RX)" Remix,
// "(CR)" Cover) the first, else the name that follows them, or a plain number.
void SetGenre(TInfo& info, const QString& raw)
{
    QString text = raw.trimmed();
    int number = -1;
    QString name;
    while (text.startsWith(u'(') && !text.startsWith(QLatin1String("(("))) {
        const qsizetype close = text.indexOf(u')');
        if (close < 0)
            break;
        const QString inner = text.mid(1, close - 1);
        bool ok = false;
        const int n = inner.toInt(&ok);
        if (!ok && inner != QLatin1String("RX") && inner != QLatin1String("CR"))
            break;  // a name that starts with a bracket
        if (number < 0 && name.isEmpty()) {
            if (ok)
                number = n;
            else
                name = inner == QLatin1String("RX") ? QStringLiteral("Remix") : QStringLiteral("Cover");
        }
        text = text.mid(close + 1).trimmed();
    }
    if (number < 0 && name.isEmpty()) {
        bool ok = false;
        const int n = text.toInt(&ok);
        if (ok)
            number = n;
        else
            name = text.startsWith(QLatin1String("((")) ? text.mid(1) : text;
    }
    const QStringList& genres = GenreList();
    info.GenreText.clear();
    if (number >= 0) {
        // 255 is ID3v1's "no genre"; another number the list lacks is "Other".
        info.Genre = number < genres.size() ? number : number == 255 ? -1 : GenreOther;
        return;
    }
    const auto it = std::find_if(genres.begin(), genres.end(),
                                 [&](const QString& g) { return g.compare(name, Qt::CaseInsensitive) == 0; });
    info.Genre = it != genres.end() ? int(it - genres.begin()) : name.isEmpty() ? -1 : GenreOther;
    if (it == genres.end())
        info.GenreText = name;
}

// The genres of a genre frame's values: one sets the number (and a name the
// list lacks); several are named all, joined, with the first one's number.
void SetGenres(TInfo& info, const QStringList& values)
{
    SetGenre(info, values.front());
    if (values.size() < 2)
        return;
    QString names;
    for (const QString& value : values) {
        TInfo one;
        SetGenre(one, value);
        AddValue(names, one.GenreText.isEmpty() ? GenreList().value(one.Genre) : one.GenreText);
    }
    if (names.contains(TagValueSeparator))
        info.GenreText = names;
}

// ---------------------------------------------------------------- ID3v2

struct TId3v2Frames
{
    QString Title, Artist, Album, Year, Track, Comment, AlbumArtist, Disc, Compilation;
    QStringList Genres;
    bool CommentHasDescription = true;
};

// The numbers of "3/12": 3 and 12; a missing total stays as it is.
void NumberPair(const QString& text, int& number, int& total)
{
    number = LeadingNumber(text);
    if (const qsizetype slash = text.indexOf(u'/'); slash >= 0)
        total = LeadingNumber(text.mid(slash + 1));
}

// Adds value to a field that may hold several: "A; B", the first first.
void AddValue(QString& field, const QString& value)
{
    if (value.isEmpty() || field.size() >= MaxTextLength)
        return;
    field = field.isEmpty() ? value : (field + TagValueSeparator + value).left(MaxTextLength);
}

void TakeFrame(const QByteArray& id, const uint8_t* p, qint64 size, TId3v2Frames& f)
{
    if (size < 1)
        return;
    const int encoding = p[0];
    if (encoding > 3)
        return;
    auto text = [&] { return TrimmedText(Id3v2Text(encoding, p + 1, size - 1)); };
    // Every value of the frame (2.4 separates them by zero characters),
    // joined; a frame that repeats a field adds its values after the first.
    auto values = [&] {
        QString joined;
        for (qint64 pos = 1, used = 0; pos < size && joined.size() < MaxTextLength; pos += used) {
            AddValue(joined, TrimmedText(Id3v2Text(encoding, p + pos, size - pos, &used)));
            if (used <= 0)
                break;
        }
        return joined;
    };
    if (id == "TIT2" || id == "TT2")
        AddValue(f.Title, values());
    else if (id == "TPE1" || id == "TP1")
        AddValue(f.Artist, values());
    else if (id == "TALB" || id == "TAL")
        AddValue(f.Album, values());
    else if (id == "TYER" || id == "TYE" || id == "TDRC") {
        if (f.Year.isEmpty() || id == "TDRC")
            f.Year = text().left(4);
    } else if (id == "TRCK" || id == "TRK")
        f.Track = text();
    else if (id == "TPE2" || id == "TP2")
        AddValue(f.AlbumArtist, values());
    else if (id == "TPOS" || id == "TPA")
        f.Disc = text();
    else if (id == "TCMP" || id == "TCP")
        f.Compilation = text();
    else if (id == "TCON" || id == "TCO") {
        for (qint64 pos = 1, used = 0; pos < size && f.Genres.size() < 16; pos += used) {
            if (const QString g = TrimmedText(Id3v2Text(encoding, p + pos, size - pos, &used)); !g.isEmpty())
                f.Genres << g;
            if (used <= 0)
                break;
        }
    }
    else if (id == "COMM" || id == "COM") {
        // encoding, language (3 bytes), description, text; the first comment
        // without a description wins, else the first other one.
        if (size < 4 || !f.CommentHasDescription)
            return;
        qint64 used = 0;
        const QString description = Id3v2Text(encoding, p + 4, size - 4, &used);
        if (description.startsWith(QLatin1String("iTun")))
            return;  // iTunes' own data (iTunNORM, iTunSMPB ...), never a comment
        const QString value = TrimmedText(Id3v2Text(encoding, p + 4 + used, size - 4 - used), MaxCommentLength);
        if (f.Comment.isEmpty() || description.isEmpty()) {
            f.Comment = value;
            f.CommentHasDescription = !description.isEmpty();
        }
    }
}

bool WantedFrame(const char* id, int idLength)
{
    static const char* const Wanted[] = {"TIT2", "TPE1", "TALB", "TYER", "TDRC", "TRCK", "TCON", "COMM", "TPE2", "TPOS",
                                         "TCMP", "TT2",  "TP1",  "TAL",  "TYE",  "TRK",  "TCO",  "COM",  "TP2",  "TPA",
                                         "TCP"};
    for (const char* w : Wanted)
        if (int(std::strlen(w)) == idLength && std::memcmp(w, id, size_t(idLength)) == 0)
            return true;
    return false;
}

// An APIC (2.3, 2.4) or PIC (2.2) frame: encoding, MIME type (2.2: a
// three-letter format), picture type, description, data. The front cover
// replaces an earlier picture of another type.
void TakePicture(int major, const std::vector<uint8_t>& data, TPicture& picture)
{
    const qint64 size = qint64(data.size());
    if (size < 2 || data[0] > 3 || picture.Type == 3)
        return;
    const uint8_t* p = data.data();
    qint64 pos = 1;
    QString mime;
    if (major == 2) {
        if (size < 5)
            return;
        const QByteArray format = QByteArray(reinterpret_cast<const char*>(p + 1), 3).toLower();
        mime = QStringLiteral("image/") + QString::fromLatin1(format == "jpg" ? QByteArray("jpeg") : format);
        pos = 4;
    } else {
        qint64 used = 0;
        mime = Id3v2Text(0, p + 1, size - 1, &used).toLower();
        pos += used;
    }
    if (pos >= size)
        return;
    const int type = p[pos++];
    qint64 used = 0;
    Id3v2Text(data[0], p + pos, size - pos, &used);
    pos += used;
    if (!picture.Data.isEmpty() && type != 3)
        return;
    picture.Data = QByteArray(reinterpret_cast<const char*>(p + pos), size - pos);
    picture.Mime = mime;
    picture.Type = type;
}

// Inflates zlib data into out, at most limit bytes; false when the data is
// broken or inflates to more.
bool Inflate(const std::vector<uint8_t>& in, qint64 limit, std::vector<uint8_t>& out)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    out.resize(size_t(std::min<qint64>(limit, std::max<qint64>(4096, qint64(in.size()) * 4))));
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    int result = Z_OK;
    while (result == Z_OK) {
        if (z.total_out == out.size()) {
            if (qint64(out.size()) >= limit)
                break;
            out.resize(size_t(std::min<qint64>(limit, qint64(out.size()) * 2)));
        }
        z.next_out = out.data() + z.total_out;
        z.avail_out = uInt(out.size() - z.total_out);
        result = inflate(&z, Z_NO_FLUSH);
    }
    out.resize(z.total_out);
    inflateEnd(&z);
    return result == Z_STREAM_END;
}

// Turns a 2.3 or 2.4 frame's bytes into its content: drops the group byte
// and the sizes in front, resynchronises, decompresses (bounded). False for
// an encrypted frame or broken compressed data.
bool FrameContent(int major, int flags, bool tagUnsync, std::vector<uint8_t>& data)
{
    if (major < 3)
        return true;
    const bool v3 = major == 3;
    const bool compressed = flags & (v3 ? 0x0080 : 0x0008);
    if (flags & (v3 ? 0x0040 : 0x0004))  // encrypted
        return false;
    // 2.3: decompressed size, group; 2.4: group, data length indicator.
    const int front = v3 ? (compressed ? 4 : 0) + (flags & 0x0020 ? 1 : 0)
                         : (flags & 0x0040 ? 1 : 0) + (flags & 0x0001 ? 4 : 0);
    if (data.size() < size_t(front))
        return false;
    data.erase(data.begin(), data.begin() + front);
    if (!v3 && (flags & 0x0002 || tagUnsync))
        Resynchronise(data);
    if (!compressed)
        return true;
    std::vector<uint8_t> inflated;
    if (!Inflate(data, MaxInflated, inflated))
        return false;
    data.swap(inflated);
    return true;
}

// Reads the text frames of the tag whose 10-byte header is at 0. A frame
// that does not fit ends the reading; the frames before it are kept.
// With picture, the front cover (else the first picture) goes there.
void ReadId3v2(TBytes& bytes, const uint8_t* header, quint32 tagSize, TInfo& info, TPicture* picture = nullptr)
{
    const int major = header[3];
    const int flags = header[5];
    if (major < 2 || major > 4 || (major == 2 && (flags & 0x40)))  // 2.2 compression: unreadable
        return;
    const bool tagUnsync = flags & 0x80;
    const qint64 end = std::min<qint64>(qint64(tagSize), bytes.Size() - 10);
    if (end <= 0)
        return;
    // The bytes of the tag body at pos. A tag unsynchronised as a whole
    // (before 2.4) is read and resynchronised at once (bounded); otherwise
    // only the frame headers and the wanted frames are read, so a large
    // picture costs nothing.
    std::vector<uint8_t> resynced;
    if (tagUnsync && major < 4) {
        const uint8_t* raw = bytes.At(10, std::min(end, MaxTagRead));
        if (!raw)
            return;
        resynced.assign(raw, raw + std::min(end, MaxTagRead));
        Resynchronise(resynced);
    }
    const qint64 bodyEnd = resynced.empty() ? end : qint64(resynced.size());
    auto at = [&](qint64 pos, qint64 count) -> const uint8_t* {
        if (pos < 0 || count < 0 || pos > bodyEnd - count)
            return nullptr;
        return resynced.empty() ? bytes.At(10 + pos, count) : resynced.data() + pos;
    };
    TId3v2Frames frames;
    const int idLength = major == 2 ? 3 : 4, headerLength = major == 2 ? 6 : 10;
    const auto isFrameId = [&](const uint8_t* id) {
        return std::all_of(id, id + idLength, [](uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
    };
    qint64 pos = 0;
    if (major >= 3 && (flags & 0x40)) {
        // The extended header the flag announces; taggers set the flag without
        // writing one, or write a size that makes no sense: then the frames
        // start right after the tag header, as other readers take them.
        const uint8_t* ext = at(0, 4);
        quint32 size = 0;
        qint64 skip = -1;
        if (ext && !isFrameId(ext)) {
            if (major == 3)
                skip = qint64(BigEndian32(ext)) + 4;  // 6 or 10 after the size
            else if (Synchsafe(ext, size))
                skip = size;                           // 6 and more, the size included
        }
        const bool sensible = major == 3 ? skip == 10 || skip == 14 : skip >= 6 && skip <= 64;
        const auto frameAt = [&](qint64 p) {
            const uint8_t* f = at(p, headerLength);
            return f && isFrameId(f);
        };
        if (sensible && frameAt(skip)) {
            pos = skip;
        } else {
            // The first frame within the room an extended header can take.
            pos = 0;
            for (qint64 p = 0; p <= 64 && !frameAt(p); ++p)
                pos = p + 1;
            if (!frameAt(pos))
                pos = sensible ? skip : 0;
        }
    }
    // Whether a frame may end at p: the tag's end, padding or the next frame.
    const auto frameBoundary = [&](qint64 p) {
        const qint64 n = std::min<qint64>(idLength, bodyEnd - p);
        const uint8_t* next = at(p, n);
        return n == 0 || (next && (std::all_of(next, next + n, [](uint8_t c) { return c == 0; }) ||
                                   (n == idLength && isFrameId(next))));
    };
    for (int n = 0; n < MaxId3v2Frames; ++n) {
        const uint8_t* f = at(pos, headerLength);
        if (!f || f[0] == 0)
            break;  // padding
        if (!isFrameId(f))
            break;
        // Taken before the boundary checks below, which may move the read window.
        const int frameFlags = major > 2 ? f[8] << 8 | f[9] : 0;
        const QByteArray id(reinterpret_cast<const char*>(f), idLength);
        const qint64 dataStart = pos + headerLength;
        quint32 size = 0;
        if (major == 2) {
            size = quint32(f[3]) << 16 | quint32(f[4]) << 8 | f[5];
        } else if (major == 3) {
            size = BigEndian32(f + 4);
        } else {
            // Some taggers write 2.4 frame sizes as plain numbers: the plain
            // reading is taken when the synchsafe one does not end on a frame
            // boundary and the plain one does.
            const quint32 plain = BigEndian32(f + 4);
            const bool synchsafe = Synchsafe(f + 4, size);
            const auto ends = [&](quint32 n) { return qint64(n) <= bodyEnd - dataStart && frameBoundary(dataStart + n); };
            if (!(synchsafe && ends(size)) && ends(plain))
                size = plain;
            else if (!synchsafe)
                break;
        }
        if (qint64(size) > bodyEnd - dataStart)
            break;
        pos = dataStart + size;
        const bool isPicture = id == "APIC" || id == "PIC";
        info.Pictures += isPicture;
        if (isPicture ? !picture || size > MaxPicture : !WantedFrame(id.constData(), idLength) || size > MaxFrameText)
            continue;
        std::vector<uint8_t> data;
        if (!resynced.empty())
            data.assign(resynced.data() + dataStart, resynced.data() + dataStart + size);
        else if (!bytes.Copy(10 + dataStart, size, data))
            break;
        if (!FrameContent(major, frameFlags, tagUnsync, data))
            continue;
        if (isPicture)
            TakePicture(major, data, *picture);
        else
            TakeFrame(id, data.data(), qint64(data.size()), frames);
    }
    info.HasId3v2 = true;
    auto take = [](QString& field, const QString& value) {
        if (!value.isEmpty())
            field = value;
    };
    take(info.Title, frames.Title);
    take(info.Artist, frames.Artist);
    take(info.Album, frames.Album);
    take(info.Year, frames.Year);
    take(info.Comment, frames.Comment);
    take(info.AlbumArtist, frames.AlbumArtist);
    if (!frames.Track.isEmpty())
        NumberPair(frames.Track, info.Track, info.TrackTotal);
    if (!frames.Disc.isEmpty())
        NumberPair(frames.Disc, info.Disc, info.DiscTotal);
    info.Compilation = LeadingNumber(frames.Compilation) > 0;
    if (!frames.Genres.isEmpty())
        SetGenres(info, frames.Genres);
}

// ---------------------------------------------------------------- ID3v1 and trailing tags

void ReadId3v1(const uint8_t* b, TInfo& info)
{
    info.HasId3v1 = true;
    info.Title = Id3v1Text(b + 3, 30);
    info.Artist = Id3v1Text(b + 33, 30);
    info.Album = Id3v1Text(b + 63, 30);
    info.Year = Id3v1Text(b + 93, 4);
    if (b[125] == 0) {
        info.Comment = Id3v1Text(b + 97, 28);
        info.Track = b[126];
    } else {
        info.Comment = Id3v1Text(b + 97, 30);
    }
    // 255 is "no genre"; another number the list lacks is "Other".
    info.Genre = b[127] < GenreList().size() ? b[127] : b[127] == 255 ? -1 : GenreOther;
}

// Moves end before an APE tag or a Lyrics3 v2 tag that ends there; answers
// whether one was found.
bool SkipTrailingTag(TBytes& bytes, qint64 start, qint64& end)
{
    if (end - start >= 32) {
        const uint8_t* footer = bytes.At(end - 32, 32);
        if (footer && std::memcmp(footer, "APETAGEX", 8) == 0) {
            qint64 size = LittleEndian32(footer + 12);  // items and footer
            if (LittleEndian32(footer + 20) & 0x80000000u)
                size += 32;                             // a header as well
            if (size >= 32 && size <= end - start) {
                end -= size;
                return true;
            }
        }
    }
    if (end - start >= 15) {
        const uint8_t* marker = bytes.At(end - 15, 15);
        if (marker && std::memcmp(marker + 6, "LYRICS200", 9) == 0) {
            qint64 size = 0;
            for (int i = 0; i < 6; ++i) {
                if (marker[i] < '0' || marker[i] > '9')
                    return false;
                size = size * 10 + (marker[i] - '0');
            }
            if (size + 15 <= end - start) {
                end -= size + 15;
                return true;
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------- the audio stream

// The first frame header at or after start, within the search window, that
// the next frame header confirms (same version, layer and sample rate) or
// that the audio's end follows.
bool FindFrame(TBytes& bytes, qint64 start, qint64 end, qint64& at, TFrameHeader& header)
{
    const qint64 last = std::min(end - 4, start + SyncWindow);
    for (qint64 p = start; p <= last; ++p) {
        const uint8_t* b = bytes.At(p, 4);
        if (!b)
            return false;
        if (b[0] != 0xFF || !DecodeFrameHeader(b, header))
            continue;
        const qint64 next = p + header.FrameLength;
        TFrameHeader second;
        const uint8_t* n = next + 4 <= end ? bytes.At(next, 4) : nullptr;
        const bool confirmed = n ? DecodeFrameHeader(n, second) && second.Version == header.Version &&
                                       second.Layer == header.Layer && second.SampleRate == header.SampleRate
                                 : next >= end;
        if (confirmed) {
            at = p;
            return true;
        }
    }
    return false;
}

// kbit/s of bytes over frames, rounded.
int AverageKbps(qint64 bytes, qint64 frames, const TFrameHeader& h)
{
    const qint64 bitsPerSecond = (bytes * 8 * h.SampleRate + frames * h.SamplesPerFrame / 2) / (frames * h.SamplesPerFrame);
    return int((bitsPerSecond + 500) / 1000);
}

// A Xing/Info or VBRI frame count in the first frame: the length from it
// (less the encoder's delay and padding when a LAME tag gives them), and the
// average bitrate.
void ReadVbrHeader(TBytes& bytes, qint64 frameStart, const TFrameHeader& h, TInfo& info)
{
    if (h.Layer != 3)
        return;
    const qint64 xingOffset = h.Version == 0 ? (h.ChannelMode == 3 ? 21 : 36) : (h.ChannelMode == 3 ? 13 : 21);
    qint64 frames = -1, streamBytes = -1, delay = 0;
    bool vbr = false;
    if (const uint8_t* x = bytes.At(frameStart + xingOffset, 8);
        x && (std::memcmp(x, "Xing", 4) == 0 || std::memcmp(x, "Info", 4) == 0)) {
        vbr = x[0] == 'X';
        const quint32 flags = BigEndian32(x + 4);
        qint64 pos = frameStart + xingOffset + 8;
        // The optional counts, each when its flag is set.
        for (auto [flag, field] : {std::pair{1u, &frames}, std::pair{2u, &streamBytes}}) {
            if (!(flags & flag))
                continue;
            const uint8_t* v = bytes.At(pos, 4);
            if (!v)
                return;
            *field = BigEndian32(v);
            pos += 4;
        }
        pos += (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
        const uint8_t* lame = bytes.At(pos, 24);
        if (lame && std::memcmp(lame, "LAME", 4) == 0)
            delay = (qint64(lame[21]) << 4 | lame[22] >> 4) + ((lame[22] & 0x0F) << 8 | lame[23]);
        if (frames < 0)
            return;
        // The average of a VBR stream, without the first frame (not counted in frames).
        if (vbr && streamBytes >= 0 && frames > 0)
            info.Bitrate = AverageKbps(std::max<qint64>(0, streamBytes - h.FrameLength), frames, h);
    } else if (const uint8_t* v = bytes.At(frameStart + 36, 18); v && std::memcmp(v, "VBRI", 4) == 0) {
        vbr = true;
        streamBytes = BigEndian32(v + 10);
        frames = BigEndian32(v + 14);
        if (frames > 0)
            info.Bitrate = AverageKbps(streamBytes, frames, h);
    } else {
        return;
    }
    const qint64 samples = std::max<qint64>(0, frames * h.SamplesPerFrame - delay);
    info.DurationMs = samples * 1000 / h.SampleRate;
    info.Vbr = vbr;
    if (info.Bitrate <= 0)
        info.Bitrate = h.Bitrate;
}

} // namespace

TInfo Read(const TSource& source)
{
    TInfo info;
    TBytes bytes(source);
    const qint64 size = bytes.Size();

    // The ID3v1 block first, so that ID3v2 values override its cut copies.
    qint64 end = size;
    const qint64 tailStart = std::max<qint64>(0, size - TailSize);
    bytes.At(tailStart, size - tailStart, 0);  // the ID3v1 block and an APE footer in one read
    if (const uint8_t* v1 = bytes.At(size - 128, 128); v1 && std::memcmp(v1, "TAG", 3) == 0) {
        ReadId3v1(v1, info);
        end -= 128;
    }
    // ID3v2 tags at the start: the first is read, any that follow it skipped.
    qint64 start = 0;
    for (int n = 0; n < MaxId3v2Tags; ++n) {
        const uint8_t* h = bytes.At(start, 10);
        quint32 tagSize = 0;
        if (!h || std::memcmp(h, "ID3", 3) != 0 || !Synchsafe(h + 6, tagSize))
            break;
        const int major = h[3], flags = h[5];
        if (n == 0) {
            uint8_t header[10];
            std::memcpy(header, h, sizeof header);
            ReadId3v2(bytes, header, tagSize, info);
        }
        start += 10 + qint64(tagSize) + (major == 4 && (flags & 0x10) ? 10 : 0);
    }
    start = std::min(start, end);
    for (int n = 0; n < 4 && SkipTrailingTag(bytes, start, end); ++n) {
    }
    info.AudioStart = start;
    info.AudioEnd = end;

    qint64 frameAt = 0;
    TFrameHeader h;
    if (FindFrame(bytes, start, end, frameAt, h)) {
        info.HeaderFound = true;
        info.Version = h.Version;
        info.Layer = h.Layer;
        info.Bitrate = h.Bitrate;
        info.SampleRate = h.SampleRate;
        info.ChannelMode = h.ChannelMode;
        info.AudioStart = frameAt;
        ReadVbrHeader(bytes, frameAt, h, info);
        if (info.Vbr || info.DurationMs > 0)
            return info;
    }
    // The audio bytes at the (first frame's or default) bitrate.
    info.DurationMs = (info.AudioEnd - info.AudioStart) * 8 / info.Bitrate;
    return info;
}

TPicture ReadPicture(const TSource& source)
{
    TPicture picture;
    TBytes bytes(source);
    const uint8_t* h = bytes.At(0, 10);
    quint32 tagSize = 0;
    if (h && std::memcmp(h, "ID3", 3) == 0 && Synchsafe(h + 6, tagSize)) {
        uint8_t header[10];
        std::memcpy(header, h, sizeof header);
        TInfo info;
        ReadId3v2(bytes, header, tagSize, info, &picture);
    }
    return picture;
}

} // namespace Mp3
