#pragma once
// The audio formats the scanner reads besides MP3, through TagLib: FLAC, Ogg
// Vorbis, Opus, MP4 (AAC and ALAC), WavPack, APE, WAV and AIFF. MP3 files go
// through our own reader (cMp3Reader), which is several times faster.
//
// TagLib reads the technical data (codec, sample rate, channels, bitrate,
// length) and the tags (title, artist, album, album artist, track and disc
// numbers with totals, date, genre, comment, compilation flag, pictures).

#include <QByteArray>
#include <QString>
#include <cstddef>

class TMP3File;

namespace AudioFormats {

enum class TKind { None, Mp3, Flac, Vorbis, Opus, Mp4, WavPack, Ape, Wav, Aiff };

// The format a file name's extension names (any case): .mp3, .flac, .ogg,
// .oga, .opus, .m4a, .wv, .ape, .wav, .aif, .aiff; None for any other.
TKind KindOfName(const char* name, size_t length);

// Reads the file at path (not MP3) into file: format, technical data and
// tags; false, leaving file as it is, when TagLib cannot read it. Safe on
// any thread.
bool Read(TKind kind, const QByteArray& path, TMP3File& file);

// The file's front cover (else its first picture): ID3 APIC type 3,
// FLAC/Vorbis METADATA_BLOCK_PICTURE, MP4 covr, APE "Cover Art (Front)".
// Empty when it has none or it is larger than maxSize.
QByteArray ReadPicture(TKind kind, const QByteArray& path, qint64 maxSize);

} // namespace AudioFormats
