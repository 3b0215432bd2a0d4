// Fuzzes what the scanner reads itself of files other than MP3: the reader
// chosen by the first bytes (behind ID3v2 tags), the audio track of an MP4
// file, whose boxes are walked, and the walk over the file's tags that
// leaves out pictures and oversized items before TagLib reads the file. Any
// bytes must end in a reader (or none), a codec with figures and a view of
// the file that reads alike in one go and in small steps, never a crash, a
// hang or an unbounded read.

#include "mp3/cAudioFormats.h"
#include "mp3/cMp3Reader.h"
#include "mp3/cTagWalk.h"

#include <cstring>
#include <vector>

namespace {

// Every way of walking: a scan (no picture kept), a cover within a small
// limit, small limits on everything.
void Walk(AudioFormats::TKind kind, const Mp3::TSource& source)
{
    for (int mode = 0; mode < 3; ++mode) {
        AudioFormats::TTagLimits limits;
        limits.KeepPicture = mode > 0;
        if (mode == 2) {
            limits.MaxPicture = 64;
            limits.MaxItem = 16;
            limits.MaxKept = 64;
            limits.MaxItems = 3;
        }
        AudioFormats::TTagView view(source);
        AudioFormats::WalkTags(kind, source, limits, view);
        const qint64 size = view.Size();
        if (size < 0 || size > source.Size() + 4096 || view.HiddenPictures < 0 || view.HiddenItems < 0)
            __builtin_trap();
        std::vector<char> whole(static_cast<size_t>(size)), steps(static_cast<size_t>(size));
        if (view.ReadAt(0, whole.data(), size) != size)
            __builtin_trap();
        for (qint64 at = 0; at < size;) {
            const qint64 n = view.ReadAt(at, steps.data() + at, std::min<qint64>(7, size - at));
            if (n <= 0)
                __builtin_trap();
            at += n;
        }
        if (whole != steps || view.ReadAt(size, whole.data(), 1) != 0)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Mp3::TMemorySource source(data, qint64(size));
    const AudioFormats::TKind kind = AudioFormats::KindOfContent(source, AudioFormats::TKind::Mp4);
    if (kind == AudioFormats::TKind::Mp3)
        __builtin_trap();
    AudioFormats::TMp4Audio audio;
    if (AudioFormats::ReadMp4Audio(source, audio) && (audio.Channels < 0 || audio.SampleRate < 0 || audio.Codec.size() > 6))
        __builtin_trap();
    if (kind != AudioFormats::TKind::None)
        Walk(kind, source);
    return 0;
}
