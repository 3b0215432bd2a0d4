#pragma once
// Reads what the MP3 explorer shows of one MP3 file: the technical data of its
// MPEG audio stream (version, layer, bitrate, sample rate, channel mode,
// length) and its ID3 tags (ID3v2.2, 2.3 and 2.4 text frames over ID3v1;
// compressed frames are inflated, bounded).
//
// The bytes are hostile: every size, count and offset is checked against what
// is there and against caps, and a file that cannot be read or decoded gets
// the defaults (MPEG 1.0 layer 3, 128 kbit/s, 44100 Hz, Joint Stereo, its
// length from the audio bytes at 128 kbit/s), never a crash or a hang.
//
// A file costs two reads when it is an ordinary MP3: the first 4 KiB and the
// last 160 bytes. Only a larger ID3v2 tag, APE or Lyrics3 tag, or a stream
// that does not start where the tags end costs more (bounded).

#include <QString>
#include <cstdint>

namespace Mp3 {

// A source of bytes at offsets: a file or, for tests and fuzzing, memory.
class TSource
{
public:
    virtual ~TSource() = default;
    virtual qint64 Size() const = 0;
    // Reads up to count bytes at offset into data; answers the number read.
    virtual qint64 ReadAt(qint64 offset, void* data, qint64 count) const = 0;
};

class TMemorySource : public TSource
{
public:
    TMemorySource(const void* data, qint64 size) : FData(static_cast<const uint8_t*>(data)), FSize(size) {}
    qint64 Size() const override { return FSize; }
    qint64 ReadAt(qint64 offset, void* data, qint64 count) const override;

private:
    const uint8_t* FData;
    qint64 FSize;
};

// An open file descriptor (not owned); the size is given (from the listing).
class TFileSource : public TSource
{
public:
    TFileSource(int fd, qint64 size) : FFd(fd), FSize(size) {}
    qint64 Size() const override { return FSize; }
    qint64 ReadAt(qint64 offset, void* data, qint64 count) const override;

private:
    int FFd;
    qint64 FSize;
};

// One decoded MPEG audio frame header.
struct TFrameHeader
{
    int Version = 0;      // 0 MPEG 1.0, 1 MPEG 2.0, 2 MPEG 2.5
    int Layer = 3;        // 1, 2 or 3
    int Bitrate = 0;      // kbit/s
    int SampleRate = 0;   // Hz
    int ChannelMode = 0;  // 0 Stereo, 1 Joint Stereo, 2 Dual Channel, 3 Single Channel
    int Padding = 0;
    int FrameLength = 0;      // bytes, header included
    int SamplesPerFrame = 0;
};

// Decodes the four header bytes at b. False without the 11-bit sync, for the
// reserved version, layer, sample rate, and for bitrate index 0 (free format)
// or 15.
bool DecodeFrameHeader(const uint8_t* b, TFrameHeader& header);

struct TInfo
{
    // Technical data; the defaults stand when no frame header is found.
    bool HeaderFound = false;
    bool Vbr = false;  // the length comes from a Xing or VBRI frame count
    int Version = 0;
    int Layer = 3;
    int Bitrate = 128;
    int SampleRate = 44100;
    int ChannelMode = 1;
    qint64 DurationMs = 0;
    qint64 AudioStart = 0;  // the first frame (or the end of the ID3v2 tags)
    qint64 AudioEnd = 0;    // the end of the audio bytes (trailing tags excluded)

    // Tags: ID3v2 values where the file has them, else ID3v1.
    bool HasId3v1 = false;
    bool HasId3v2 = false;
    QString Title;
    QString Artist;
    QString Album;
    QString Year;
    QString Comment;
    int Track = 0;     // 0 when none
    int Genre = -1;    // the genre list's number; -1 when none, 12 ("Other") for a number the list lacks
    QString GenreText; // an ID3v2 genre that is not in the genre list, or several genres, else empty
    // ID3v2 only: TPE2, the totals of TRCK and TPOS, TPOS, TCMP, and the
    // number of APIC frames.
    QString AlbumArtist;
    int TrackTotal = 0;
    int Disc = 0;
    int DiscTotal = 0;
    bool Compilation = false;
    int Pictures = 0;
};

// Reads the file's technical data and tags. Never throws.
TInfo Read(const TSource& source);

// An embedded picture: its bytes, MIME type and ID3 picture type (3 for the
// front cover).
struct TPicture
{
    QByteArray Data;
    QString Mime;
    int Type = -1;
};

// The front cover of the file's ID3v2 tag, else its first picture; empty
// when it has none. At most MaxPicture bytes. Never throws.
TPicture ReadPicture(const TSource& source);

// Caps on what a hostile file can make the reader do.
inline constexpr qint64 HeadSize = 4096;         // read at once from the start
inline constexpr qint64 TailSize = 160;          // read at once from the end: ID3v1 and an APE footer
inline constexpr qint64 SyncWindow = 64 * 1024;  // searched for a confirmed frame header
inline constexpr qint64 MaxTagRead = 1 << 20;    // bytes read at once (an unsynchronised ID3v2 tag)
inline constexpr qint64 MaxFrameText = 64 * 1024;
inline constexpr qint64 MaxInflated = 16 << 20;    // a compressed frame's content
inline constexpr qint64 MaxPicture = 16 << 20;     // an embedded picture
inline constexpr int MaxId3v2Tags = 8;           // tags in a row skipped at the start
inline constexpr int MaxId3v2Frames = 1024;      // frames looked at in one tag
inline constexpr qsizetype MaxTextLength = 1024; // characters of one text value (several values joined)
inline constexpr qsizetype MaxCommentLength = 16384;  // characters of a comment

} // namespace Mp3
