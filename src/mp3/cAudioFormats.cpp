#include "mp3/cAudioFormats.h"

#include "Music/cMusicMp3.h"

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/opusfile.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>

#include <memory>
#include <strings.h>
#include <vector>

namespace AudioFormats {

namespace {

// TagLib's complaints about broken files go nowhere: the scan shows what it read.
class TQuiet : public TagLib::DebugListener
{
public:
    void printMessage(const TagLib::String&) override {}
};

void Silence()
{
    static TQuiet quiet;
    static const bool once = (TagLib::setDebugListener(&quiet), true);
    (void)once;
}

std::unique_ptr<TagLib::File> Open(TKind kind, const QByteArray& path, bool properties)
{
    Silence();
    const char* name = path.constData();
    constexpr auto style = TagLib::AudioProperties::Average;
    switch (kind) {
    case TKind::Flac: return std::make_unique<TagLib::FLAC::File>(name, properties, style);
    case TKind::Vorbis: return std::make_unique<TagLib::Ogg::Vorbis::File>(name, properties, style);
    case TKind::Opus: return std::make_unique<TagLib::Ogg::Opus::File>(name, properties, style);
    case TKind::Mp4: return std::make_unique<TagLib::MP4::File>(name, properties, style);
    case TKind::WavPack: return std::make_unique<TagLib::WavPack::File>(name, properties, style);
    case TKind::Ape: return std::make_unique<TagLib::APE::File>(name, properties, style);
    case TKind::Wav: return std::make_unique<TagLib::RIFF::WAV::File>(name, properties, style);
    case TKind::Aiff: return std::make_unique<TagLib::RIFF::AIFF::File>(name, properties, style);
    default: return nullptr;
    }
}

QString Text(const TagLib::String& s)
{
    return QString::fromStdString(s.to8Bit(true)).trimmed();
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
    if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(&file)) {
        XiphPictures(flac->pictureList(), pictures);
        if (flac->hasXiphComment())
            XiphPictures(flac->xiphComment()->pictureList(), pictures);
    } else if (auto* vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File*>(&file)) {
        XiphPictures(vorbis->tag()->pictureList(), pictures);
    } else if (auto* opus = dynamic_cast<TagLib::Ogg::Opus::File*>(&file)) {
        XiphPictures(opus->tag()->pictureList(), pictures);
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
        Id3v2Pictures(aiff->hasID3v2Tag() ? aiff->tag() : nullptr, pictures);
    }
    return pictures;
}

QString FormatName(TKind kind, TagLib::File& file)
{
    switch (kind) {
    case TKind::Flac: return QStringLiteral("FLAC");
    case TKind::Vorbis: return QStringLiteral("Ogg Vorbis");
    case TKind::Opus: return QStringLiteral("Opus");
    case TKind::Mp4: {
        const auto* properties = static_cast<TagLib::MP4::File&>(file).audioProperties();
        return properties && properties->codec() == TagLib::MP4::Properties::ALAC ? QStringLiteral("ALAC")
                                                                                 : QStringLiteral("AAC");
    }
    case TKind::WavPack: return QStringLiteral("WavPack");
    case TKind::Ape: return QStringLiteral("APE");
    case TKind::Wav: return QStringLiteral("WAV");
    case TKind::Aiff: return QStringLiteral("AIFF");
    default: return QString();
    }
}

// The leading number of a text ("3/12" gives 3), 0 when none; a "/n" total
// goes to total.
int Number(const QString& text, int* total = nullptr)
{
    const qsizetype slash = text.indexOf(u'/');
    if (total && slash >= 0)
        *total = Number(text.mid(slash + 1));
    int n = 0;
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
    } Kinds[] = {{".mp3", TKind::Mp3}, {".flac", TKind::Flac}, {".ogg", TKind::Vorbis}, {".oga", TKind::Vorbis},
                 {".opus", TKind::Opus}, {".m4a", TKind::Mp4}, {".wv", TKind::WavPack}, {".ape", TKind::Ape},
                 {".wav", TKind::Wav}, {".aif", TKind::Aiff}, {".aiff", TKind::Aiff}};
    for (const auto& k : Kinds) {
        const size_t n = strlen(k.Extension);
        if (length > n && strcasecmp(name + length - n, k.Extension) == 0)
            return k.Kind;
    }
    return TKind::None;
}

bool Read(TKind kind, const QByteArray& path, TMP3File& file)
{
    const std::unique_ptr<TagLib::File> f = Open(kind, path, true);
    if (!f || !f->isValid())
        return false;
    file.Format = FormatName(kind, *f);
    if (const TagLib::AudioProperties* p = f->audioProperties()) {
        file.Bitrate = p->bitrate();
        file.SampleRate = p->sampleRate();
        file.Channels = p->channels();
        file.DurationMs = p->lengthInMilliseconds();
    }
    if (const TagLib::Tag* tag = f->tag()) {
        file.Title = Text(tag->title());
        file.Artist = Text(tag->artist());
        file.Album = Text(tag->album());
        file.Comment = Text(tag->comment());
        file.SetGenreName(Text(tag->genre()));
        if (tag->year() > 0)
            file.Year = QString::number(tag->year());
    }
    const TagLib::PropertyMap properties = f->properties();
    const auto value = [&](const char* key) {
        const auto it = properties.find(key);
        return it == properties.end() || it->second.isEmpty() ? QString() : Text(it->second.front());
    };
    if (const QString date = value("DATE"); !date.isEmpty())
        file.Year = date.left(4);
    file.AlbumArtist = value("ALBUMARTIST");
    file.Track = Number(value("TRACKNUMBER"), &file.TrackTotal);
    file.Disc = Number(value("DISCNUMBER"), &file.DiscTotal);
    for (const char* key : {"TRACKTOTAL", "TOTALTRACKS"})
        if (const int n = Number(value(key)); n > 0)
            file.TrackTotal = n;
    for (const char* key : {"DISCTOTAL", "TOTALDISCS"})
        if (const int n = Number(value(key)); n > 0)
            file.DiscTotal = n;
    file.Compilation = Number(value("COMPILATION")) > 0;
    file.Pictures = int(Pictures(*f).size());
    return true;
}

QByteArray ReadPicture(TKind kind, const QByteArray& path, qint64 maxSize)
{
    const std::unique_ptr<TagLib::File> f = Open(kind, path, false);
    if (!f || !f->isValid())
        return {};
    const std::vector<TPicture> pictures = Pictures(*f);
    const TPicture* chosen = nullptr;
    for (const TPicture& p : pictures)
        if (!chosen || (p.Type == 3 && chosen->Type != 3))
            chosen = &p;
    if (!chosen || qint64(chosen->Data.size()) > maxSize)
        return {};
    return QByteArray(chosen->Data.data(), qsizetype(chosen->Data.size()));
}

} // namespace AudioFormats
