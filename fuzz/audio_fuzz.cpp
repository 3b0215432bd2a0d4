// Fuzzes what the scanner reads itself of files other than MP3: the reader
// chosen by the first bytes (behind ID3v2 tags) and the audio track of an
// MP4 file, whose boxes are walked. Any bytes must end in a reader (or none)
// and a codec with figures, never a crash, a hang or an unbounded read.

#include "mp3/cAudioFormats.h"
#include "mp3/cMp3Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Mp3::TMemorySource source(data, qint64(size));
    const AudioFormats::TKind kind = AudioFormats::KindOfContent(source, AudioFormats::TKind::Mp4);
    if (kind == AudioFormats::TKind::Mp3)
        __builtin_trap();
    AudioFormats::TMp4Audio audio;
    if (AudioFormats::ReadMp4Audio(source, audio) && (audio.Channels < 0 || audio.SampleRate < 0 || audio.Codec.size() > 6))
        __builtin_trap();
    return 0;
}
