/*
 * Reads the figures, text fields and embedded pictures of non-MP3 audio files with TagLib. TagLib
 * does not read the file itself: it reads a read-only stream over the byte view that the tag walk
 * builds. A file's kind is chosen from its content first (KindOfContent), and from its extension
 * (KindOfName) only where the content cannot tell. TOpened owns the descriptor, byte source, view,
 * stream and TagLib file, and frees them in the reverse of that order. Read fills a TMP3File, and
 * for MP4 walks the boxes itself to learn the codec; ReadPicture reopens the file so that one
 * picture within a size bound is kept.
 */
#include "mp3/cAudioFormats.h"

#include "Music/cMusicMp3.h"

#include "mp3/cMp3Reader.h"
#include "mp3/cTagWalk.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpcfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/speexfile.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tiostream.h>
#include <taglib/tpropertymap.h>
#include <taglib/trueaudiofile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>

#include <fcntl.h>
#include <memory>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcMp3)

namespace AudioFormats {

namespace {

// TagLib's complaints about broken files go nowhere: the scan shows what it read.
class TQuiet : public TagLib::DebugListener
{
public:
    // Every message is dropped.
    void printMessage(const TagLib::String&) override {}
};

void Silence()
{
    static TQuiet quiet;
    // The static initializer installs the listener once per process; later calls do nothing.
    static const bool once = (TagLib::setDebugListener(&quiet), true);
    (void)once;
}

// TagLib reads through this stream the file as the tag walk left it: what
// is no larger than the limits (cTagWalk).
class TViewStream : public TagLib::IOStream
{
public:
    // The stream holds a reference to the view, which must outlive it; TOpened's member and
    // destruction order ensures this.
    TViewStream(const Mp3::TSource& source, const QByteArray& name) : FSource(source), FName(name) {}
    TagLib::FileName name() const override { return FName.constData(); }
    TagLib::ByteVector readBlock(unsigned long length) override
    {
        // A ByteVector holds at most 4 GiB.
        const qint64 n = std::min<qint64>(qint64(std::min<unsigned long>(length, 0xFFFFFFFFul)), FSource.Size() - FPos);
        // A position past the end, or before the start after a seek, reads nothing.
        if (n <= 0 || FPos < 0)
            return {};
        TagLib::ByteVector block(static_cast<unsigned int>(n), '\0');
        // A short read shrinks the block to what was read; a negative result counts as 0.
        const qint64 got = std::max<qint64>(0, FSource.ReadAt(FPos, block.data(), n));
        block.resize(static_cast<unsigned int>(got));
        FPos += got;
        return block;
    }
    // Writes are ignored and readOnly reports true, so TagLib never saves through this stream.
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return true; }
    void seek(long offset, Position p) override
    {
        // The new position is not bounded here; readBlock handles positions outside the view.
        FPos = (p == Beginning ? 0 : p == Current ? FPos : FSource.Size()) + offset;
    }
    long tell() const override { return long(FPos); }
    long length() override { return long(FSource.Size()); }
    void truncate(long) override {}

private:
    const Mp3::TSource& FSource;
    QByteArray FName;
    qint64 FPos = 0;
};

// A file opened by TagLib through the tag walk's view of it.
class TOpened
{
public:
    TOpened() = default;
    TOpened(const TOpened&) = delete;
    TOpened& operator=(const TOpened&) = delete;
    // The TagLib file goes first, then the stream it reads, then the view, then the source, and
    // the descriptor last.
    ~TOpened()
    {
        File.reset();
        Stream.reset();
        View.reset();
        Source.reset();
        if (FFd >= 0)
            close(FFd);
    }

    // Returns false when the path cannot be opened or is not a regular file, when the kind has no
    // case below, or when TagLib finds the file invalid. properties decides whether TagLib reads
    // the audio properties. A descriptor opened before a failure is still closed by the
    // destructor.
    bool Open(TKind kind, const QByteArray& path, const TTagLimits& limits, bool properties)
    {
        Silence();
        FFd = open(path.constData(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (FFd < 0 || fstat(FFd, &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        Source = std::make_unique<Mp3::TFileSource>(FFd, st.st_size);
        View = std::make_unique<TTagView>(*Source);
        // WalkTags builds the view according to limits; TagLib sees only that view, never the
        // file's own bytes.
        WalkTags(kind, *Source, limits, *View);
        Stream = std::make_unique<TViewStream>(*View, path);
        TagLib::IOStream* s = Stream.get();
        constexpr auto style = TagLib::AudioProperties::Average;
        switch (kind) {
        case TKind::Flac:
            // The FLAC reader gets the ID3v2 frame factory for the ID3v2 tags a FLAC stream may
            // carry.
            File = std::make_unique<TagLib::FLAC::File>(s, TagLib::ID3v2::FrameFactory::instance(), properties, style);
            break;
        case TKind::Vorbis: File = std::make_unique<TagLib::Ogg::Vorbis::File>(s, properties, style); break;
        case TKind::Opus: File = std::make_unique<TagLib::Ogg::Opus::File>(s, properties, style); break;
        case TKind::Speex: File = std::make_unique<TagLib::Ogg::Speex::File>(s, properties, style); break;
        case TKind::OggFlac: File = std::make_unique<TagLib::Ogg::FLAC::File>(s, properties, style); break;
        case TKind::Mp4: File = std::make_unique<TagLib::MP4::File>(s, properties, style); break;
        case TKind::WavPack: File = std::make_unique<TagLib::WavPack::File>(s, properties, style); break;
        case TKind::Ape: File = std::make_unique<TagLib::APE::File>(s, properties, style); break;
        case TKind::Wav: File = std::make_unique<TagLib::RIFF::WAV::File>(s, properties, style); break;
        case TKind::Aiff: File = std::make_unique<TagLib::RIFF::AIFF::File>(s, properties, style); break;
        case TKind::Asf: File = std::make_unique<TagLib::ASF::File>(s, properties, style); break;
        case TKind::Mpc: File = std::make_unique<TagLib::MPC::File>(s, properties, style); break;
        case TKind::TrueAudio: File = std::make_unique<TagLib::TrueAudio::File>(s, properties, style); break;
        // Kinds without a case here, Mp3 and None among them, fail.
        default: return false;
        }
        return File->isValid();
    }

    std::unique_ptr<Mp3::TFileSource> Source;
    std::unique_ptr<TTagView> View;
    std::unique_ptr<TViewStream> Stream;
    std::unique_ptr<TagLib::File> File;

private:
    int FFd = -1;
};

// Runs read on the file at path as a byte source; false when it cannot be opened.
template <class F> bool WithSource(const QByteArray& path, F read)
{
    // read gets a temporary source over the descriptor, which is closed as soon as read returns;
    // read is not called for anything that is not a regular file.
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok)
        read(Mp3::TFileSource(fd, st.st_size));
    close(fd);
    return ok;
}

// The reader for the file at path: the one its bytes name, else its name's.
TKind KindOfFile(const QByteArray& path, TKind byName)
{
    TKind kind = TKind::None;
    // The result stays None when the file cannot be opened.
    WithSource(path, [&](const Mp3::TSource& source) { kind = KindOfContent(source, byName); });
    return kind;
}

// A value without blanks or stray byte-order marks at its ends, bounded as
// the MP3 reader bounds its values.
QString Text(const TagLib::String& s, qsizetype limit = Mp3::MaxTextLength)
{
    QString text = QString::fromStdString(s.to8Bit(true));
    const auto blank = [](QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0xFEFF || c.unicode() == 0xFFFE; };
    qsizetype begin = 0, end = text.size();
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, std::min(end - begin, limit));
}

// Every value of a field, first first, joined by "; ", bounded.
QString Joined(const TagLib::StringList& values, qsizetype limit = Mp3::MaxTextLength)
{
    QString joined;
    // Empty values are skipped. Once the text reaches limit it is cut there, and the remaining
    // values are not read.
    for (const TagLib::String& v : values) {
        const QString value = Text(v, limit);
        if (value.isEmpty())
            continue;
        joined = joined.isEmpty() ? value : joined + TagValueSeparator + value;
        if (joined.size() >= limit)
            return joined.left(limit);
    }
    return joined;
}

// One embedded picture: its ID3 picture type (3 front cover) and bytes.
struct TPicture
{
    int Type;
    TagLib::ByteVector Data;
};

void Id3v2Pictures(TagLib::ID3v2::Tag* tag, std::vector<TPicture>& pictures)
{
    if (!tag)
        return;
    // Only APIC frames that are attached-picture frames count.
    for (TagLib::ID3v2::Frame* frame : tag->frameList("APIC"))
        if (auto* apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame))
            pictures.push_back({int(apic->type()), apic->picture()});
}

void ApePictures(TagLib::APE::Tag* tag, std::vector<TPicture>& pictures)
{
    if (!tag)
        return;
    // "Cover Art (Front)" and the like: a description, a zero byte, the picture.
    for (const auto& [key, item] : tag->itemListMap()) {
        // Only binary items whose key starts with "COVER ART", in any case, count. "Cover Art
        // (Front)" gets type 3, every other key 0, and an item without a zero byte is skipped.
        if (item.type() != TagLib::APE::Item::Binary || !key.upper().startsWith("COVER ART"))
            continue;
        const TagLib::ByteVector value = item.binaryData();
        const int zero = value.find('\0');
        if (zero >= 0)
            pictures.push_back({key.upper() == "COVER ART (FRONT)" ? 3 : 0, value.mid(uint(zero) + 1)});
    }
}

void XiphPictures(const TagLib::List<TagLib::FLAC::Picture*>& list, std::vector<TPicture>& pictures)
{
    for (const TagLib::FLAC::Picture* p : list)
        pictures.push_back({int(p->type()), p->data()});
}

std::vector<TPicture> Pictures(TagLib::File& file)
{
    std::vector<TPicture> pictures;
    // Dispatch is by the file's dynamic type. The order in which pictures are added decides which
    // one ReadPicture picks when none is a front cover.
    if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(&file)) {
        XiphPictures(flac->pictureList(), pictures);
        // A FLAC file's pictures come from its picture blocks first, then from the pictures inside
        // its Xiph comment.
        if (flac->hasXiphComment())
            XiphPictures(flac->xiphComment()->pictureList(), pictures);
    } else if (auto* vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File*>(&file)) {
        XiphPictures(vorbis->tag()->pictureList(), pictures);
    } else if (auto* opus = dynamic_cast<TagLib::Ogg::Opus::File*>(&file)) {
        XiphPictures(opus->tag()->pictureList(), pictures);
    } else if (auto* speex = dynamic_cast<TagLib::Ogg::Speex::File*>(&file)) {
        XiphPictures(speex->tag()->pictureList(), pictures);
    } else if (auto* oggFlac = dynamic_cast<TagLib::Ogg::FLAC::File*>(&file)) {
        if (oggFlac->tag())
            XiphPictures(oggFlac->tag()->pictureList(), pictures);
    } else if (auto* asf = dynamic_cast<TagLib::ASF::File*>(&file)) {
        if (asf->tag())
            for (const TagLib::ASF::Attribute& a : asf->tag()->attribute("WM/Picture")) {
                const TagLib::ASF::Picture p = a.toPicture();
                if (p.isValid())
                    pictures.push_back({int(p.type()), p.picture()});
            }
    } else if (auto* mpc = dynamic_cast<TagLib::MPC::File*>(&file)) {
        ApePictures(mpc->hasAPETag() ? mpc->APETag() : nullptr, pictures);
    } else if (auto* tta = dynamic_cast<TagLib::TrueAudio::File*>(&file)) {
        Id3v2Pictures(tta->hasID3v2Tag() ? tta->ID3v2Tag() : nullptr, pictures);
    } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(&file)) {
        // covr holds no picture types: the first is the front cover.
        if (mp4->tag() && mp4->tag()->contains("covr"))
            for (const TagLib::MP4::CoverArt& art : mp4->tag()->item("covr").toCoverArtList())
                pictures.push_back({pictures.empty() ? 3 : 0, art.data()});
    } else if (auto* wavpack = dynamic_cast<TagLib::WavPack::File*>(&file)) {
        ApePictures(wavpack->APETag(), pictures);
    } else if (auto* ape = dynamic_cast<TagLib::APE::File*>(&file)) {
        ApePictures(ape->APETag(), pictures);
    } else if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(&file)) {
        Id3v2Pictures(wav->hasID3v2Tag() ? wav->ID3v2Tag() : nullptr, pictures);
    } else if (auto* aiff = dynamic_cast<TagLib::RIFF::AIFF::File*>(&file)) {
        // For AIFF files, the ID3v2 tag is what tag() returns.
        Id3v2Pictures(aiff->hasID3v2Tag() ? aiff->tag() : nullptr, pictures);
    }
    return pictures;
}

QString FormatName(TKind kind, TagLib::File& file)
{
    switch (kind) {
    case TKind::Flac:
    case TKind::OggFlac: return QStringLiteral("FLAC");
    case TKind::Vorbis: return QStringLiteral("Ogg Vorbis");
    case TKind::Opus: return QStringLiteral("Opus");
    case TKind::Speex: return QStringLiteral("Speex");
    case TKind::Mp4: {
        // For MP4, AAC and ALAC are told apart by TagLib's codec; Read replaces this name with the
        // codec from the sample description when that is known.
        const auto* properties = static_cast<TagLib::MP4::File&>(file).audioProperties();
        if (properties && properties->codec() == TagLib::MP4::Properties::ALAC)
            return QStringLiteral("ALAC");
        return properties && properties->codec() == TagLib::MP4::Properties::AAC ? QStringLiteral("AAC")
                                                                                : QStringLiteral("MP4");
    }
    case TKind::WavPack: return QStringLiteral("WavPack");
    case TKind::Ape: return QStringLiteral("APE");
    case TKind::Wav: return QStringLiteral("WAV");
    case TKind::Aiff: {
        const auto* properties = static_cast<TagLib::RIFF::AIFF::File&>(file).audioProperties();
        return properties && properties->isAiffC() ? QStringLiteral("AIFF-C") : QStringLiteral("AIFF");
    }
    case TKind::Asf: return QStringLiteral("WMA");
    case TKind::Mpc: return QStringLiteral("Musepack");
    case TKind::TrueAudio: return QStringLiteral("TrueAudio");
    default: return QString();
    }
}

// The leading number of a text ("3/12" gives 3), 0 when none; a "/n" total
// goes to total.
int Number(const QString& text, int* total = nullptr)
{
    // Whatever follows the first slash is parsed the same way into total. "/5" gives 0 with a
    // total of 5.
    const qsizetype slash = text.indexOf(u'/');
    if (total && slash >= 0)
        *total = Number(text.mid(slash + 1));
    int n = 0;
    // Digits are read from the start of the trimmed text until the first non-digit, so " 07" gives
    // 7 and "x3" gives 0. Digits stop being added once n passes 100000, which keeps n far below
    // int's range.
    for (QChar c : text.trimmed()) {
        if (c < u'0' || c > u'9' || n > 100000)
            break;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

} // namespace

TKind KindOfName(const char* name, size_t length)
{
    static const struct
    {
        const char* Extension;
        TKind Kind;
    } Kinds[] = {{".mp3", TKind::Mp3},   {".flac", TKind::Flac},     {".ogg", TKind::Vorbis}, {".oga", TKind::Vorbis},
                 {".opus", TKind::Opus}, {".spx", TKind::Speex},     {".m4a", TKind::Mp4},    {".m4b", TKind::Mp4},
                 {".mp4", TKind::Mp4},   {".3g2", TKind::Mp4},       {".wma", TKind::Asf},    {".asf", TKind::Asf},
                 {".mpc", TKind::Mpc},   {".tta", TKind::TrueAudio}, {".wv", TKind::WavPack}, {".ape", TKind::Ape},
                 {".wav", TKind::Wav},   {".aif", TKind::Aiff},      {".aiff", TKind::Aiff},  {".aifc", TKind::Aiff}};
    for (const auto& k : Kinds) {
        const size_t n = strlen(k.Extension);
        // Extensions are compared case-insensitively. The name must be longer than the extension,
        // so ".mp3" alone matches nothing, and the first row that matches wins.
        if (length > n && strcasecmp(name + length - n, k.Extension) == 0)
            return k.Kind;
    }
    return TKind::None;
}

TKind KindOfContent(const Mp3::TSource& source, TKind byName)
{
    const qint64 size = source.Size();
    // ID3v2 tags in front of FLAC, TrueAudio, Musepack and APE streams.
    qint64 start = 0;
    uint8_t b[64];
    // Up to MaxId3v2Tags ID3v2 tags are skipped. Each has a 10-byte header and a size of four
    // 7-bit bytes, each of which must have its high bit clear, plus 10 more bytes when the footer
    // flag 0x10 is set. Size bytes 00 00 02 01 give 2·128+1 = 257, so the next tag or stream
    // starts 267 bytes on.
    for (int n = 0; n < Mp3::MaxId3v2Tags; ++n) {
        if (source.ReadAt(start, b, 10) != 10 || std::memcmp(b, "ID3", 3) != 0 || ((b[6] | b[7] | b[8] | b[9]) & 0x80))
            break;
        const qint64 tagSize = qint64(b[6]) << 21 | qint64(b[7]) << 14 | qint64(b[8]) << 7 | b[9];
        start += 10 + tagSize + (b[5] & 0x10 ? 10 : 0);
        // Tags that reach the end of the file leave nothing to identify, so the name decides.
        if (start >= size)
            return byName;
    }
    // Fewer than 64 bytes may be read; has never looks past the n bytes that were read.
    const qint64 n = source.ReadAt(start, b, sizeof b);
    const auto has = [&](qint64 at, const char* magic) {
        const qint64 length = qint64(std::strlen(magic));
        return at + length <= n && std::memcmp(b + at, magic, size_t(length)) == 0;
    };
    static const uint8_t AsfHeader[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                          0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
    if (has(0, "OggS")) {
        // The first page's first packet names the codec.
        if (n < 27)
            return TKind::None;
        // An Ogg page header is 27 bytes long and its last byte counts the segment-table bytes;
        // the first packet follows that table.
        const int segments = b[26];
        uint8_t packet[8];
        if (source.ReadAt(start + 27 + segments, packet, 8) != 8)
            return TKind::None;
        if (std::memcmp(packet, "\x01vorbis", 7) == 0)
            return TKind::Vorbis;
        if (std::memcmp(packet, "OpusHead", 8) == 0)
            return TKind::Opus;
        if (std::memcmp(packet, "\x7F" "FLAC", 5) == 0)
            return TKind::OggFlac;
        if (std::memcmp(packet, "Speex   ", 8) == 0)
            return TKind::Speex;
        return TKind::None;
    }
    if (has(0, "fLaC"))
        return TKind::Flac;
    if (has(4, "ftyp"))
        return TKind::Mp4;
    // The 16-byte identifier of an ASF header object.
    if (n >= 16 && std::memcmp(b, AsfHeader, 16) == 0)
        return TKind::Asf;
    if (has(0, "MPCK") || has(0, "MP+"))
        return TKind::Mpc;
    if (has(0, "TTA1"))
        return TKind::TrueAudio;
    if (has(0, "wvpk"))
        return TKind::WavPack;
    if (has(0, "MAC "))
        return TKind::Ape;
    // Both RIFF and RF64 containers count, but only with the WAVE form type at offset 8.
    if ((has(0, "RIFF") || has(0, "RF64")) && has(8, "WAVE"))
        return TKind::Wav;
    if (has(0, "FORM") && (has(8, "AIFF") || has(8, "AIFC")))
        return TKind::Aiff;
    // Older MP4 files start with another box than "ftyp"; Musepack streams
    // before version 7 have no mark. Every other format starts with its own.
    if (byName == TKind::Mp4 && (has(4, "moov") || has(4, "mdat") || has(4, "wide") || has(4, "free") || has(4, "skip")))
        return TKind::Mp4;
    // A Musepack name is trusted without a mark; any other unmarked content is None.
    return byName == TKind::Mpc ? byName : TKind::None;
}

namespace {

// One MP4 box: where it starts, its length with its header, the header's
// length and its type.
struct TBox
{
    // Header is 8 bytes, or 16 when a 64-bit size follows the type.
    qint64 Start = 0, Size = 0, Header = 8;
    char Type[4] = {};
    qint64 Body() const { return Start + Header; }
    qint64 End() const { return Start + Size; }
    bool Is(const char* type) const { return std::memcmp(Type, type, 4) == 0; }
};

// The first box of the type among the boxes from begin to end, looking at
// no more than a bounded number of boxes.
bool FindBox(const Mp3::TSource& source, qint64 begin, qint64 end, const char* type, TBox& box, int skip = 0)
{
    // Walks sibling boxes from begin, at most 512 of them, and returns the box at index skip among
    // those of the type (0 = the first). It fails on a short read, on a size smaller than its
    // header or running past end, and when no such box is found.
    qint64 pos = begin;
    for (int n = 0; n < 512 && pos + 8 <= end; ++n) {
        uint8_t h[16];
        if (source.ReadAt(pos, h, 8) != 8)
            return false;
        TBox b;
        b.Start = pos;
        b.Size = qint64(quint32(h[0]) << 24 | quint32(h[1]) << 16 | quint32(h[2]) << 8 | h[3]);
        std::memcpy(b.Type, h + 4, 4);
        if (b.Size == 1) {  // a 64-bit size follows
            if (source.ReadAt(pos + 8, h + 8, 8) != 8)
                return false;
            b.Size = 0;
            for (int i = 8; i < 16; ++i)
                b.Size = (b.Size << 8) | h[i];
            b.Header = 16;
            // A 64-bit size with its top bit set reads as negative and is rejected.
            if (b.Size < 0)
                return false;
        } else if (b.Size == 0) {  // to the end
            // A size of 0 means the box runs to end.
            b.Size = end - pos;
        }
        if (b.Size < b.Header || b.Size > end - pos)
            return false;
        if (b.Is(type) && skip-- == 0) {
            box = b;
            return true;
        }
        pos += b.Size;
    }
    return false;
}

// The box at the end of a path of box types below parent.
bool FindPath(const Mp3::TSource& source, const TBox& parent, std::initializer_list<const char*> path, TBox& box)
{
    TBox at = parent;
    // Each type is searched within the body of the box found for the type before it, and the first
    // match is taken at each level.
    for (const char* type : path)
        if (!FindBox(source, at.Body(), at.End(), type, at))
            return false;
    box = at;
    return true;
}

} // namespace

bool ReadMp4Audio(const Mp3::TSource& source, TMp4Audio& audio)
{
    // The whole file acts as a parent box with no header, so its body starts at offset 0.
    TBox file;
    file.Size = source.Size();
    file.Header = 0;
    TBox moov;
    if (!FindBox(source, 0, file.Size, "moov", moov))
        return false;
    // Tracks are taken in order, at most 64 of them. Running out of tracks fails, and the first
    // sound track decides the result.
    for (int i = 0; i < 64; ++i) {
        TBox trak, hdlr, stsd;
        if (!FindBox(source, moov.Body(), moov.End(), "trak", trak, i))
            return false;
        uint8_t handler[4];
        // The handler type sits 8 bytes into the hdlr body, after version, flags and a 4-byte
        // field; tracks whose handler is not "soun" are passed over.
        if (!FindPath(source, trak, {"mdia", "hdlr"}, hdlr) || hdlr.Size < hdlr.Header + 12 ||
            source.ReadAt(hdlr.Body() + 8, handler, 4) != 4 || std::memcmp(handler, "soun", 4) != 0)
            continue;
        // The first sample description: version and flags, a count, then the entry.
        if (!FindPath(source, trak, {"mdia", "minf", "stbl", "stsd"}, stsd))
            return false;
        uint8_t e[36];
        // The first entry starts 8 bytes into the stsd body. Its type is at entry offset 4, the
        // channel count at 24, and the sample rate at 32.
        if (stsd.Size < stsd.Header + 8 + 36 || source.ReadAt(stsd.Body() + 8, e, 36) != 36)
            return false;
        static const struct
        {
            const char* Type;
            const char* Codec;
        } Codecs[] = {{"mp4a", "AAC"}, {"alac", "ALAC"}, {"ac-3", "AC-3"}, {"ec-3", "E-AC-3"}, {"fLaC", "FLAC"},
                      {"Opus", "Opus"}};
        // A codec type missing from the table leaves Codec empty, so FormatName's name stands.
        audio = {};
        for (const auto& c : Codecs)
            if (std::memcmp(e + 4, c.Type, 4) == 0)
                audio.Codec = QString::fromLatin1(c.Codec);
        audio.Channels = e[24] << 8 | e[25];
        // Only the integer half is read: bytes AC 44 00 00 give 0xAC44 = 44100 Hz.
        audio.SampleRate = e[32] << 8 | e[33];  // 16.16 fixed point
        return true;
    }
    return false;
}

bool Read(TKind kind, const QByteArray& path, TMP3File& file)
{
    // The content decides the kind; the kind that was passed in only serves as the name's guess.
    kind = KindOfFile(path, kind);
    // Pictures are counted, never read: the walk leaves them all out.
    TOpened opened;
    // Default limits and audio properties are used; a file TagLib gives no audio properties for is
    // refused.
    if (!opened.Open(kind, path, TTagLimits{}, true) || !opened.File->audioProperties())
        return false;
    TagLib::File* const f = opened.File.get();
    file.Format = FormatName(kind, *f);
    const TagLib::AudioProperties* p = f->audioProperties();
    file.Bitrate = p->bitrate();
    file.SampleRate = p->sampleRate();
    file.Channels = p->channels();
    file.DurationMs = p->lengthInMilliseconds();
    // Version, layer and channel mode are MPEG figures and stay 0 for these formats.
    file.Version = 0;
    file.Layer = 0;
    file.ChannelMode = 0;
    if (kind == TKind::Mp4) {
        // TagLib knows AAC and ALAC only: the codec and its figures from the
        // sample description.
        TMp4Audio audio;
        bool sound = false;
        WithSource(path, [&](const Mp3::TSource& source) { sound = ReadMp4Audio(source, audio); });
        // An MP4 file with no sound track and no duration is refused.
        if (!sound && file.DurationMs <= 0)
            return false;  // a video without sound, or no track at all
        if (!audio.Codec.isEmpty())
            file.Format = audio.Codec;
        // TagLib's figures win; the sample description only fills those that are missing.
        if (file.Channels <= 0)
            file.Channels = audio.Channels;
        if (file.SampleRate <= 0)
            file.SampleRate = audio.SampleRate;
    }
    if (file.Bitrate <= 0 && file.DurationMs > 0)  // the average over the whole file
        file.Bitrate = int(qint64(file.Size) * 8 / file.DurationMs);
    const TagLib::PropertyMap properties = f->properties();
    // values joins every value of a field, while value takes only the first.
    const auto values = [&](const char* key, qsizetype limit = Mp3::MaxTextLength) {
        const auto it = properties.find(key);
        return it == properties.end() ? QString() : Joined(it->second, limit);
    };
    const auto value = [&](const char* key) {
        const auto it = properties.find(key);
        return it == properties.end() || it->second.isEmpty() ? QString() : Text(it->second.front());
    };
    file.Title = values("TITLE");
    file.Artist = values("ARTIST");
    file.Album = values("ALBUM");
    file.AlbumArtist = values("ALBUMARTIST");
    file.Comment = values("COMMENT", Mp3::MaxCommentLength);
    // When no COMMENT property exists, the tag's own comment is used.
    if (file.Comment.isEmpty() && f->tag())
        file.Comment = Text(f->tag()->comment(), Mp3::MaxCommentLength);
    file.SetGenreName(values("GENRE"));
    // The year a date holds ("1999", "1999-03-01", "03/1999"); none when it holds none.
    static const QRegularExpression yearIn(QStringLiteral("(?:^|\\D)(\\d{4})(?:\\D|$)"));
    file.Year = yearIn.match(value("DATE")).captured(1);
    if (file.Year.isEmpty() && f->tag() && f->tag()->year() >= 1000 && f->tag()->year() <= 9999)
        file.Year = QString::number(f->tag()->year());
    // "3/12" gives track 3 with a total of 12. The separate total fields below replace a total
    // only when they hold a positive number.
    file.Track = Number(value("TRACKNUMBER"), &file.TrackTotal);
    file.Disc = Number(value("DISCNUMBER"), &file.DiscTotal);
    for (const char* key : {"TRACKTOTAL", "TOTALTRACKS"})
        if (const int n = Number(value(key)); n > 0)
            file.TrackTotal = n;
    for (const char* key : {"DISCTOTAL", "TOTALDISCS"})
        if (const int n = Number(value(key)); n > 0)
            file.DiscTotal = n;
    // Any positive number marks a compilation.
    file.Compilation = Number(value("COMPILATION")) > 0;
    // The count is the pictures TagLib saw plus those the walk left out of the view.
    file.Pictures = int(Pictures(*f).size()) + opened.View->HiddenPictures;
    if (opened.View->TagsLeftOut)
        qCWarning(lcMp3, "Tags left out, larger than the scan reads: %s", path.constData());
    return true;
}

QByteArray ReadPicture(TKind kind, const QByteArray& path, qint64 maxSize)
{
    // Only the picture to be shown is read, and only when it is within maxSize.
    TTagLimits limits;
    limits.KeepPicture = true;
    limits.MaxPicture = maxSize;
    TOpened opened;
    // Audio properties are not read, since only the pictures are needed.
    if (!opened.Open(KindOfFile(path, kind), path, limits, false))
        return {};
    const std::vector<TPicture> pictures = Pictures(*opened.File);
    const TPicture* chosen = nullptr;
    // The first picture is taken unless a front cover (type 3) exists, in which case the first
    // front cover is.
    for (const TPicture& p : pictures)
        if (!chosen || (p.Type == 3 && chosen->Type != 3))
            chosen = &p;
    // The size is checked against maxSize again, on the bytes TagLib returned.
    if (!chosen || qint64(chosen->Data.size()) > maxSize)
        return {};
    // The bytes are copied out because the TagLib objects holding them are destroyed along with
    // opened.
    return QByteArray(chosen->Data.data(), qsizetype(chosen->Data.size()));
}

} // namespace AudioFormats
