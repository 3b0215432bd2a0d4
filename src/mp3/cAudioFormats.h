#pragma once
// The audio formats the scanner reads besides MP3, through TagLib: FLAC, Ogg
// (Vorbis, Opus, FLAC, Speex), MP4 (AAC, ALAC, AC-3, E-AC-3, FLAC, Opus),
// WMA/ASF, Musepack, TrueAudio, WavPack, APE, WAV and AIFF (AIFF-C). MP3
// files go through our own reader (cMp3Reader), which is several times
// faster.
//
// The extension says that a file is audio; the file's first bytes say which
// reader opens it (an .ogg holding Opus is read as Opus). TagLib reads the
// technical data (sample rate, channels, bitrate, length) and the tags
// (title, artist, album, album artist, track and disc numbers with totals,
// date, genre, comment, compilation flag, pictures). A field holding several
// values shows them all, first first, joined by "; ", as the MP3 reader does.

#include <QByteArray>
#include <QString>
#include <cstddef>

class TMP3File;

namespace Mp3 {
class TSource;
}

namespace AudioFormats {

enum class TKind { None, Mp3, Flac, Vorbis, Opus, Mp4, WavPack, Ape, Wav, Aiff, Asf, Mpc, TrueAudio, Speex, OggFlac };

// The format a file name's extension names (any case): .mp3, .flac, .ogg,
// .oga, .opus, .spx, .m4a, .m4b, .mp4, .3g2, .wma, .asf, .mpc, .tta, .wv,
// .ape, .wav, .aif, .aiff, .aifc; None for any other.
TKind KindOfName(const char* name, size_t length);

// The format the bytes of a file say it is (behind ID3v2 tags, bounded):
// Ogg by its first packet (Vorbis, Opus, FLAC, Speex; None for another
// codec), FLAC, MP4, ASF, Musepack, TrueAudio, WavPack, APE, WAV, AIFF.
// None where the bytes name none of these, except for an MP4 file that
// starts with another box and a Musepack file of an old version (byName).
TKind KindOfContent(const Mp3::TSource& source, TKind byName);

// The audio track of an MP4 file: its codec ("AAC", "ALAC", "AC-3",
// "E-AC-3", "FLAC", "Opus"; empty for another), channels and sample rate
// from its sample description. False when the file has no audio track.
// Bounded: boxes are walked, never read whole.
struct TMp4Audio
{
    QString Codec;
    int Channels = 0;
    int SampleRate = 0;
};
bool ReadMp4Audio(const Mp3::TSource& source, TMp4Audio& audio);

// Reads the file at path (not MP3; kind from its name, the reader from its
// content) into file: format, technical data and tags; false, leaving file
// as it is, when no reader can read it. TagLib opens the file through the
// tag walk (cTagWalk): embedded pictures are counted, never read, and items
// larger than the MP3 reader takes are left out; a tag that had to be left
// out whole is named in the log. Safe on any thread.
bool Read(TKind kind, const QByteArray& path, TMP3File& file);

// The file's front cover (else its first picture): ID3 APIC type 3,
// FLAC/Vorbis METADATA_BLOCK_PICTURE, MP4 covr, APE "Cover Art (Front)",
// WM/Picture. Empty when it has none or it is larger than maxSize. Of
// pictures larger than maxSize nothing is read: the next one is taken.
QByteArray ReadPicture(TKind kind, const QByteArray& path, qint64 maxSize);

} // namespace AudioFormats
