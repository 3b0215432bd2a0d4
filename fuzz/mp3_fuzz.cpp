// Fuzzes the MP3 frame header and tag readers (compressed frames, plain 2.4
// frame sizes) and the embedded picture reader: any bytes must end in
// technical data (found or the defaults), tag texts and a picture within its
// bound, never a crash, a hang or an unbounded allocation.

#include "mp3/cMp3Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Mp3::TInfo info = Mp3::Read(Mp3::TMemorySource(data, qint64(size)));
    if (info.AudioStart < 0 || info.AudioEnd > qint64(size) || info.DurationMs < 0 || info.Bitrate <= 0)
        __builtin_trap();
    const Mp3::TPicture picture = Mp3::ReadPicture(Mp3::TMemorySource(data, qint64(size)));
    if (picture.Data.size() > Mp3::MaxPicture || info.Pictures < 0 || info.Track < 0 || info.Disc < 0)
        __builtin_trap();
    if (size >= 4) {
        Mp3::TFrameHeader header;
        if (Mp3::DecodeFrameHeader(data, header) && header.FrameLength < 4)
            __builtin_trap();
    }
    return 0;
}
