// The frame header and tag readers on hand-made bytes: the rules, and hostile files.

#include "Mp3Files.h"
#include "Music/cMusicMp3.h"
#include "mp3/cMp3Reader.h"

#include <gtest/gtest.h>

using namespace Mp3Files;

namespace {

// Every reader test goes through this helper, so each case runs Mp3::Read over an in-memory buffer
// instead of a file on disk.
Mp3::TInfo ReadBytes(const QByteArray& bytes)
{
    return Mp3::Read(Mp3::TMemorySource(bytes.constData(), bytes.size()));
}

// These are the values a read gives when no frame header is found: MPEG 1 (version 0), layer 3,
// 128 kbit/s, 44100 Hz and joint stereo (mode 1).
void ExpectDefaults(const Mp3::TInfo& info)
{
    EXPECT_FALSE(info.HeaderFound);
    EXPECT_EQ(info.Version, 0);
    EXPECT_EQ(info.Layer, 3);
    EXPECT_EQ(info.Bitrate, 128);
    EXPECT_EQ(info.SampleRate, 44100);
    EXPECT_EQ(info.ChannelMode, 1);
    // The duration is taken as if the whole audio span were 128 kbit/s: bytes times 8 over 128
    // gives milliseconds. For example, 1000 bytes give 8000 / 128 = 62 ms after integer division.
    EXPECT_EQ(info.DurationMs, (info.AudioEnd - info.AudioStart) * 8 / 128);
}

} // namespace

// The second byte's top three bits finish the sync, then come two version bits and two layer bits.
// The third byte holds the bitrate index, the rate index and the padding bit. The fourth byte's
// top two bits hold the channel mode. Lengths follow from the rates: 144 × 128000 / 44100 = 417,
// plus 1 when padded; layer 2 gives 144 × 384000 / 48000 = 1152; MPEG 2 layer 3 gives 72 × 80000 /
// 24000 = 240.
TEST(Mp3FrameHeader, DecodesAndRejectsReservedValues)
{
    struct Case
    {
        uint8_t b1, b2, b3;
        bool valid;
        int version, layer, bitrate, rate, mode, length;
    };
    // Invalid rows set only the bytes and false. 0xEB has version bits 01 and 0xF9 has layer bits
    // 00. 0xF0 and 0x00 are bitrate indexes 15 and 0, 0x9C is rate index 3, and 0x1B lacks the
    // three sync bits.
    const Case cases[] = {
        {0xFB, 0x90, 0x40, true, 0, 3, 128, 44100, 1, 417},   // MPEG 1 layer 3, joint stereo
        {0xFB, 0x92, 0xC0, true, 0, 3, 128, 44100, 3, 418},   // padded, single channel
        {0xFD, 0xE4, 0x00, true, 0, 2, 384, 48000, 0, 1152},  // layer 2
        {0xFF, 0x18, 0x80, true, 0, 1, 32, 32000, 2, 48},     // layer 1, dual channel
        {0xF3, 0x94, 0x00, true, 1, 3, 80, 24000, 0, 240},    // MPEG 2
        {0xE3, 0x48, 0xC0, true, 2, 3, 32, 8000, 3, 288},     // MPEG 2.5
        {0xEB, 0x90, 0x40, false},                            // reserved version
        {0xF9, 0x90, 0x40, false},                            // reserved layer
        {0xFB, 0xF0, 0x40, false},                            // bitrate index 15
        {0xFB, 0x00, 0x40, false},                            // free format
        {0xFB, 0x9C, 0x40, false},                            // reserved sample rate
        {0x1B, 0x90, 0x40, false},                            // no sync
    };
    for (const Case& c : cases) {
        // The first byte is fixed at 0xFF, the first eight of the eleven sync bits.
        const uint8_t bytes[4] = {0xFF, c.b1, c.b2, c.b3};
        Mp3::TFrameHeader h;
        // ASSERT stops the case before the fields of a wrongly accepted or rejected header are
        // read. The stream prints the two bytes in hex to name the failing row.
        ASSERT_EQ(Mp3::DecodeFrameHeader(bytes, h), c.valid) << std::hex << int(c.b1) << ' ' << int(c.b2);
        if (!c.valid)
            continue;
        EXPECT_EQ(h.Version, c.version);
        EXPECT_EQ(h.Layer, c.layer);
        EXPECT_EQ(h.Bitrate, c.bitrate);
        EXPECT_EQ(h.SampleRate, c.rate);
        EXPECT_EQ(h.ChannelMode, c.mode);
        EXPECT_EQ(h.FrameLength, c.length);
    }
}

// Each ID3v2.3 frame adds a 10-byte header: the picture takes 19010 bytes and the title (encoding
// byte plus "Song") takes 15. The 975 bytes of padding make the body 20000, and the tag header
// brings the total to 20010.
TEST(Mp3Reader, StreamAfterLargeId3v2TagAndFalseSync)
{
    // A 20,000-byte tag: the stream starts at 20,010. Its title follows a
    // picture, beyond the first read.
    QByteArray tag = Id3v2(3, {{"APIC", QByteArray(19000, 'p')}, {"TIT2", Text(0, "Song")}}, 0, 20000 - 19010 - 15);
    ASSERT_EQ(tag.size(), 20010);
    // Twenty frames are 8340 bytes, so the expected length is 8340 × 8 / 128 = 521 ms.
    const Mp3::TInfo info = ReadBytes(tag + Stream(20));
    EXPECT_TRUE(info.HeaderFound);
    EXPECT_EQ(info.AudioStart, 20010);
    EXPECT_EQ(info.Title, "Song");
    EXPECT_EQ(info.DurationMs, 20 * 417 * 8 / 128);

    // A header-like pattern that the next frame does not confirm is passed over.
    const QByteArray junk = QByteArray("\xFF\xFB\x90\x40", 4) + QByteArray(100, 'x');
    // The fake header would put the next frame 417 bytes on, but the real stream starts only 104
    // bytes in. The reader must therefore reject it and sync at 104.
    const Mp3::TInfo synced = ReadBytes(junk + Stream(10));
    EXPECT_EQ(synced.AudioStart, junk.size());
}

// Each input is built to break one assumption: no data, no sync, a reserved bitrate, a cut-off tag
// header, a tag size of 2^28 − 1 covering the frames behind it, size bytes with the top bit set,
// and a frame size of 0x7FFFFFFF in a tag that claims 20 bytes but holds 11.
TEST(Mp3Reader, HostileFilesGetTheDefaults)
{
    const QByteArray stream = Stream(8);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"all zero", QByteArray(100000, '\0')},
        {"all 0xFF", QByteArray(5000, '\xFF')},
        {"bitrate index 15", Frame(0xFB, 0x90, 0x40).replace(2, 1, "\xF0") + QByteArray(2000, '\0')},
        {"truncated tag header", QByteArray("ID3\x03\x00\x00\x7F", 7)},
        {"huge ID3v2 size", QByteArray("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10) + stream},
        {"tag size bytes with top bit", QByteArray("ID3\x03\x00\x00\x80\x80\x80\x80", 10) + QByteArray(300, '\x01')},
        {"frame size past the tag", QByteArray("ID3\x03\x00\x00\x00\x00\x00\x14TIT2\x7F\xFF\xFF\xFF\x00\x00\x00", 21)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Mp3::TInfo info = ReadBytes(c.bytes);
        ExpectDefaults(info);
        EXPECT_TRUE(info.Title.isEmpty());
        // Genre −1 means none was found; 12 would be the "Other" genre.
        EXPECT_EQ(info.Genre, -1);  // no genre, not "Other"
        // Whatever the size fields claim, the audio end must stay within the bytes given.
        EXPECT_LE(info.AudioEnd, c.bytes.size());
    }
}

// Windows-1252 maps 0xE9 to é and 0x80 to €, and the trailing blanks are dropped. Genre 200 lies
// outside the list and is expected to read as 12.
TEST(Mp3Reader, Id3v1AndTrailingTagsAreKeptApartFromTheAudio)
{
    // ID3v1.1: comment of 28 characters, a zero byte and track 7; genre 200
    // is out of the list; Windows-1252 text with trailing blanks.
    const QByteArray v1 = Id3v1("Caf\xE9 \x80  ", "Artist", "Album", "1999", QByteArray(28, 'c'), 7, 200);
    // The APE footer follows 40 bytes of items. Its fields are "APETAGEX", a version, the size
    // 0x48 = 72 = 40 + 32 (items plus footer), the item count, the flags and reserved bytes.
    QByteArray ape = QByteArray(40, 'a') + "APETAGEX" + QByteArray(4, '\0');
    ape += QByteArray("\x48\x00\x00\x00", 4) + QByteArray(4, '\0') + QByteArray(4, '\0') + QByteArray(8, '\0');
    // In Lyrics3v2 the six-digit size, 000021, counts the 21 bytes from LYRICSBEGIN through the
    // IND field.
    const QByteArray lyrics = QByteArray("LYRICSBEGIN") + "IND00002" + "10" + "000021LYRICS200";
    const QByteArray audio = Stream(30);
    // The trailers are stacked as APE, then Lyrics3, then ID3v1 after the audio. The audio end
    // must land exactly on the 30 × 417 = 12510 audio bytes, which gives 12510 × 8 / 128 = 781 ms.
    const Mp3::TInfo info = ReadBytes(audio + ape + lyrics + v1);
    EXPECT_TRUE(info.HasId3v1);
    EXPECT_EQ(info.Title, QString::fromUtf8("Café €"));
    EXPECT_EQ(info.Track, 7);
    EXPECT_EQ(info.Comment, QString(28, u'c'));
    EXPECT_EQ(info.Genre, 12);
    EXPECT_EQ(info.AudioEnd, audio.size());
    EXPECT_EQ(info.DurationMs, audio.size() * 8 / 128);

    // The tag is kept when the audio cannot be read.
    const Mp3::TInfo odd = ReadBytes(QByteArray(3000, '\x11') + Id3v1("T", "A", "B", "2001", "x", 0, 17));
    EXPECT_FALSE(odd.HeaderFound);
    EXPECT_EQ(odd.Artist, "A");
    EXPECT_EQ(odd.Genre, 17);
    EXPECT_EQ(odd.Track, 0);
}

TEST(Mp3Reader, Id3v2FramesOverrideId3v1)
{
    struct Case
    {
        const char* name;
        QByteArray tag;
    };
    // The title has characters outside Latin-1, so the artist frames always use a Unicode
    // encoding: UTF-16 with a byte-order mark, UTF-16BE without one, or UTF-8.
    const QString title = QString::fromUtf8("Ein Lied über Æ — ☃");
    // The three cases use ID3v2.2 three-letter ids, then 2.3 and 2.4 ids. Track "4/12" and "4/9"
    // must give 4, and the 2.4 date "1987-05-01" must give the year 1987.
    const Case cases[] = {
        {"2.2", Id3v2(2, {{"TT2", Text(0, "Ein Lied")}, {"TP1", Text(1, title)}, {"TCO", Text(0, "(17)")},
                          {"TRK", Text(0, "4/12")}, {"TYE", Text(0, "1987")}})},
        {"2.3 UTF-16", Id3v2(3, {{"TIT2", Text(1, title)}, {"TPE1", Text(1, title)}, {"TCON", Text(0, "(9)Metal")},
                                 {"TRCK", Text(0, "4")}, {"TYER", Text(0, "1987")}})},
        {"2.4 UTF-8", Id3v2(4, {{"TIT2", Text(3, title)}, {"TPE1", Text(2, title)}, {"TCON", Text(3, "Jazz+Funk")},
                                {"TRCK", Text(3, "4/9")}, {"TDRC", Text(3, "1987-05-01")},
                                {"COMM", QByteArray("\x03") + "eng" + "desc" + '\0' + "other"},
                                {"COMM", QByteArray("\x03") + "eng" + '\0' + "Note"}})},
    };
    // Title and artist in the ID3v1 block differ from the ID3v2 values, so a passing check shows
    // the ID3v2 frame took precedence.
    const QByteArray v1 = Id3v1("cut title", "cut artist", "Album One", "2000", "v1 note", 2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mp3::TInfo info = ReadBytes(c.tag + Stream(5) + v1);
        EXPECT_TRUE(info.HasId3v2);
        EXPECT_TRUE(info.HeaderFound);
        EXPECT_EQ(info.AudioStart, c.tag.size());
        EXPECT_EQ(info.Artist, title);
        EXPECT_EQ(info.Album, "Album One");  // not in the ID3v2 tag: the ID3v1 value stays
        EXPECT_EQ(info.Track, 4);
        EXPECT_EQ(info.Year, "1987");
    }
    // Genres come from the tags alone: "(17)" gives 17, "(9)Metal" gives 9, and the name
    // "Jazz+Funk" gives 29.
    EXPECT_EQ(ReadBytes(cases[0].tag).Genre, 17);
    EXPECT_EQ(ReadBytes(cases[1].tag).Genre, 9);
    EXPECT_EQ(ReadBytes(cases[2].tag).Genre, 29);
    // Of the two comment frames, the one with an empty description is chosen even though it comes
    // second.
    EXPECT_EQ(ReadBytes(cases[2].tag).Comment, "Note");
}

TEST(Mp3Reader, GenreFrames)
{
    const struct
    {
        const char* text;
        int genre;
        const char* name;
    } cases[] = {
        {"(17)", 17, ""},     {"(17)Blah", 17, ""}, {"(9)Metal", 9, ""},     {"17", 17, ""},
        {"jazz", 8, ""},      {"(200)", 12, ""},    {"(RX)(17)", 12, "Remix"}, {"((Hidden)", 12, "(Hidden)"},
        {"Krautrock", 169, ""},  {"Zeuhl", 12, "Zeuhl"},
    };
    for (const auto& c : cases) {
        const Mp3::TInfo info = ReadBytes(Id3v2(4, {{"TCON", Text(3, c.text)}}));
        EXPECT_EQ(info.Genre, c.genre) << c.text;
        EXPECT_EQ(info.GenreText, c.name) << c.text;
    }
}

TEST(Mp3Reader, UnsynchronisationAndExtendedHeader)
{
    // ID3v2.3 with the whole tag unsynchronised: 0xFF 0x00 in the bytes stands for 0xFF.
    const QByteArray frame = QByteArray("TPE1") + QByteArray("\x00\x00\x00\x04\x00\x00", 6) + QByteArray(1, '\0') + "A\xFF" "B";
    QByteArray unsynced = frame;
    // Only the frame is unsynchronised; its 0xFF becomes 0xFF 0x00, and its size bytes hold no
    // 0xFF to alter.
    unsynced.replace(QByteArray("\xFF", 1), QByteArray("\xFF\x00", 2));
    // A 2.3 extended header gives a size of 6, not counting its own four size bytes, and then six
    // bytes of flags and padding size.
    QByteArray ext = QByteArray("\x00\x00\x00\x06", 4) + QByteArray(6, '\0');  // a 2.3 extended header
    QByteArray body = ext + unsynced;
    // Only the two low synchsafe bytes are filled, which holds while the body stays under 16384
    // bytes. Here it is 10 + 15 = 25 bytes.
    const char size[4] = {0, 0, char(body.size() >> 7), char(body.size() & 0x7F)};
    // Flag 0x80 marks unsynchronisation and 0x40 marks the extended header.
    const QByteArray tag = QByteArray("ID3\x03\x00\xC0", 6) + QByteArray(size, 4) + body;
    const Mp3::TInfo info = ReadBytes(tag + Stream(3));
    EXPECT_EQ(info.Artist, QString::fromLatin1("A\xFF" "B"));
    EXPECT_EQ(info.AudioStart, tag.size());
}

TEST(Mp3Reader, VbrLengthFromTheFrameCount)
{
    // A Xing frame counting 1000 frames, then frames at an unrelated bitrate:
    // the length is the count's, not a guess from the first frame.
    QByteArray first = Frame(0xFB, 0x90, 0x40);
    // For MPEG 1 with two channels, the Xing header sits at byte 36, after the 4-byte header and
    // 32 bytes of side information. Its flags 3 announce a frame count of 0x3E8 = 1000 and a byte
    // count of 0x61A80 = 400000.
    first.replace(36, 16, QByteArray("Xing\x00\x00\x00\x03\x00\x00\x03\xE8\x00\x06\x1A\x80", 16));
    const Mp3::TInfo xing = ReadBytes(first + Stream(4));
    EXPECT_TRUE(xing.Vbr);
    // 1000 × 1152 samples at 44100 Hz gives 26122 ms.
    EXPECT_EQ(xing.DurationMs, 1000LL * 1152 * 1000 / 44100);
    // (400000 − 417) × 8 bits over 26.122 s is about 122372 bit/s.
    EXPECT_EQ(xing.Bitrate, 122);  // (400,000 - 417) bytes over 1000 frames of 1152 samples at 44.1 kHz

    QByteArray vbri = Frame(0xFB, 0x90, 0x40);
    // After the VBRI id come a version of 1, the delay and the quality (both 0), the byte count
    // 400000 and the frame count 0x7D0 = 2000, which gives 52244 ms.
    vbri.replace(36, 18, QByteArray("VBRI\x00\x01\x00\x00\x00\x00\x00\x06\x1A\x80\x00\x00\x07\xD0", 18));
    const Mp3::TInfo fhg = ReadBytes(vbri + Stream(4));
    EXPECT_TRUE(fhg.Vbr);
    EXPECT_EQ(fhg.DurationMs, 2000LL * 1152 * 1000 / 44100);
}

TEST(Mp3Reader, ITunesCommentsGiveWayToTheRealOne)
{
    // Each comment body holds an encoding byte, a three-letter language, a NUL-ended description
    // and the text.
    const QByteArray norm = QByteArray("\x00", 1) + "eng" + "iTunNORM" + '\0' + " 00000A2B 00000C1F";
    const QByteArray smpb = QByteArray("\x00", 1) + "eng" + "iTunSMPB" + '\0' + " 00000000 00000210";
    const QByteArray plain = QByteArray("\x00", 1) + "eng" + '\0' + "Live take";
    const QByteArray v1 = Id3v1("T", "A", "B", "2001", "v1 note", 0, 17);
    // Only iTunes data: the ID3v1 comment stands.
    EXPECT_EQ(ReadBytes(Id3v2(3, {{"COMM", norm}, {"COMM", smpb}}) + Stream(3) + v1).Comment, "v1 note");
    // A comment without a description wins wherever it stands.
    EXPECT_EQ(ReadBytes(Id3v2(3, {{"COMM", norm}, {"COMM", plain}}) + Stream(3) + v1).Comment, "Live take");
}

TEST(Mp3Reader, CompressedFramesAreInflated)
{
    // The body is 1 + 13 + 300 = 314 bytes, long enough that its compressed form is clearly
    // shorter.
    const QByteArray title = Text(0, "Packed title ") + QByteArray(300, 'z');
    const QByteArray zlib = qCompress(title).mid(4);  // without Qt's length prefix
    // In 2.3 the four-byte decompressed size comes before the zlib data: 314 is written as 0, 0,
    // 1, 58.
    const QByteArray size = Bytes({0, 0, int(title.size()) >> 8, int(title.size()) & 0xFF});
    const struct
    {
        const char* name;
        QByteArray tag;
    } cases[] = {
        // 2.3: the decompressed size, then the zlib stream.
        {"2.3", Id3v2Tag(3, Id3v2Frame(3, "TIT2", size + zlib, 0x0080) + Id3v2Frame(3, "TPE1", Text(0, "After")))},
        // 2.4: compressed with its data length indicator, and grouped.
        {"2.4", Id3v2Tag(4, Id3v2Frame(4, "TIT2", "\x07" + Synchsafe(quint32(title.size())) + zlib, 0x0049) +
                                Id3v2Frame(4, "TPE1", Text(0, "After")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Mp3::TInfo info = ReadBytes(c.tag + Stream(3));
        // mid(1) drops the encoding byte, leaving the text the frame should decode to.
        EXPECT_EQ(info.Title, QString::fromLatin1(title.mid(1)));
        EXPECT_EQ(info.Artist, "After");
        EXPECT_EQ(info.AudioStart, c.tag.size());
    }
    // Broken zlib data loses that frame only; a bomb stops at the cap.
    const QByteArray broken = Id3v2Tag(3, Id3v2Frame(3, "TIT2", size + "garbage", 0x0080) +
                                              Id3v2Frame(3, "TPE1", Text(0, "After")));
    // A frame whose data will not inflate is dropped, and reading goes on with the next frame.
    EXPECT_EQ(ReadBytes(broken).Title, "");
    EXPECT_EQ(ReadBytes(broken).Artist, "After");
    // This data inflates past Mp3::MaxInflated. The expected empty title shows the frame is
    // dropped rather than cut short.
    const QByteArray bomb = qCompress(Text(0, "") + QByteArray(Mp3::MaxInflated + 10, 'b'), 9).mid(4);
    const Mp3::TInfo capped = ReadBytes(Id3v2Tag(3, Id3v2Frame(3, "TIT2", size + bomb, 0x0080)));
    EXPECT_EQ(capped.Title, "");
}

TEST(Mp3Reader, Id3v24PlainFrameSizesAreDetected)
{
    // 256 bytes written plainly (00 00 01 00) read 128 as synchsafe, which
    // lands inside the title; the plain size lands on the next frame.
    const QByteArray longTitle(255, 'x');
    // The 255 characters plus the encoding byte make 256 bytes, written plainly as 00 00 01 00.
    // Read as synchsafe, that is 1 << 7 = 128, which points into the title. The 20 zero bytes of
    // padding follow the frames.
    const QByteArray plain = Id3v2Tag(4, Id3v2Frame(4, "TIT2", Text(0, longTitle), 0, true) +
                                             Id3v2Frame(4, "TPE1", Text(0, "Artist"), 0, true) + QByteArray(20, '\0'));
    const Mp3::TInfo info = ReadBytes(plain + Stream(3));
    EXPECT_EQ(info.Title, longTitle);
    EXPECT_EQ(info.Artist, "Artist");
    // Proper synchsafe sizes of the same frames stay as they are, also at the tag's end.
    const QByteArray safe = Id3v2Tag(4, Id3v2Frame(4, "TPE1", Text(0, "Artist")) + Id3v2Frame(4, "TIT2", Text(0, longTitle)));
    EXPECT_EQ(ReadBytes(safe).Title, longTitle);
    EXPECT_EQ(ReadBytes(safe).Artist, "Artist");
}

TEST(Mp3Reader, Id3v1GenreNumbersFollowTheId3List)
{
    const struct
    {
        int byte;
        const char* name;
    } cases[] = {{84, "Fast-Fusion"}, {86, "Latin"}, {114, "Samba"}, {115, "Folklore"}, {191, "Psybient"}, {192, "Other"}};
    for (const auto& c : cases) {
        const Mp3::TInfo info = ReadBytes(Stream(3) + Id3v1("T", "A", "B", "2001", "", 0, c.byte));
        EXPECT_EQ(GenreList().value(info.Genre), c.name) << c.byte;
    }
}

TEST(Mp3Reader, ValuesTheFileDoesNotHoldStayEmpty)
{
    EXPECT_EQ(ReadBytes(Stream(3)).Genre, -1);
    // ID3v1: 255 is "no genre"; a number the list lacks stays "Other".
    EXPECT_EQ(ReadBytes(Stream(3) + Id3v1("T", "A", "B", "", "", 0, 255)).Genre, -1);
    EXPECT_EQ(ReadBytes(Stream(3) + Id3v1("T", "A", "B", "", "", 0, 200)).Genre, 12);
    // A "(255)" genre in ID3v2 also means no genre.
    EXPECT_EQ(ReadBytes(Id3v2(4, {{"TCON", Text(0, "(255)")}}) + Stream(3)).Genre, -1);
    // Year frames holding nothing but a byte-order mark, under each encoding byte.
    const QByteArray boms[] = {QByteArray("\x00\xFE\xFF", 3), QByteArray("\x00\xFF\xFE", 3),
                               QByteArray("\x00\xFF\xFE\x00\x00", 5), QByteArray("\x01\xFF\xFE", 3),
                               QByteArray("\x02\xFE\xFF", 3), QByteArray("\x03\xEF\xBB\xBF", 4)};
    for (const QByteArray& bom : boms) {
        for (const char* id : {"TYER", "TDRC"}) {
            const Mp3::TInfo info = ReadBytes(Id3v2(3, {{id, bom}, {"TIT2", Text(0, "T")}}) + Stream(3));
            EXPECT_EQ(info.Year, "") << id << " " << bom.toHex().constData();
            EXPECT_EQ(info.Title, "T");
        }
    }
    // A mark before the year's digits is no part of it; ID3v1's year stays where ID3v2 has none.
    EXPECT_EQ(ReadBytes(Id3v2(3, {{"TYER", QByteArray("\x03\xEF\xBB\xBF" "1987", 8)}}) + Stream(3)).Year, "1987");
    // Because the ID3v2 year comes out empty, the ID3v1 year is kept.
    EXPECT_EQ(ReadBytes(Id3v2(3, {{"TYER", QByteArray("\x00\xFE\xFF", 3)}}) + Stream(3) +
                        Id3v1("T", "A", "B", "1999", "", 0, 1)).Year,
              "1999");
}

TEST(Mp3Reader, AnExtendedHeaderFlagWithoutASensibleHeaderKeepsTheFrames)
{
    const QByteArray frames = Id3v2Frame(4, "TIT2", Text(0, "Title")) + Id3v2Frame(4, "TPE1", Text(0, "Artist"));
    const QByteArray frames3 = Id3v2Frame(3, "TIT2", Text(0, "Title")) + Id3v2Frame(3, "TPE1", Text(0, "Artist"));
    const struct
    {
        const char* name;
        QByteArray tag;
    } cases[] = {
        {"2.4 flag, no header", Id3v2Tag(4, frames + QByteArray(20, '\0'), 0x40)},
        {"2.4 header of a size past the tag", Id3v2Tag(4, Synchsafe(5000) + QByteArray("\x01\x00", 2) + frames, 0x40)},
        {"2.4 header of a size too small", Id3v2Tag(4, Synchsafe(2) + QByteArray("\x01\x00", 2) + frames, 0x40)},
        {"2.4 sound header", Id3v2Tag(4, Synchsafe(6) + QByteArray("\x01\x00", 2) + frames, 0x40)},
        {"2.3 flag, no header", Id3v2Tag(3, frames3, 0x40)},
        {"2.3 header of a wrong size", Id3v2Tag(3, QByteArray("\x00\x00\x01\x00", 4) + QByteArray(6, '\0') + frames3, 0x40)},
        {"2.3 sound header", Id3v2Tag(3, QByteArray("\x00\x00\x00\x06", 4) + QByteArray(6, '\0') + frames3, 0x40)},
    };
    for (const auto& c : cases) {
        const Mp3::TInfo info = ReadBytes(c.tag + Stream(3));
        EXPECT_EQ(info.Title, "Title") << c.name;
        EXPECT_EQ(info.Artist, "Artist") << c.name;
        EXPECT_EQ(info.AudioStart, c.tag.size()) << c.name;
    }
}

TEST(Mp3Reader, SeveralValuesAreJoinedFirstFirstAndBounded)
{
    // The second UTF-16 value follows a two-byte terminator and carries its own byte-order mark;
    // mid(1) strips its encoding byte.
    const QByteArray utf16Pair = Text(1, "Ann") + QByteArray(2, '\0') + Text(1, "Bo").mid(1);
    const struct
    {
        const char* name;
        QByteArray tag;
        const char* artist;
    } cases[] = {
        {"two frames", Id3v2(3, {{"TPE1", Text(0, "Ann")}, {"TPE1", Text(0, "Bo")}}), "Ann; Bo"},
        {"2.4 values in one frame", Id3v2(4, {{"TPE1", Text(3, "Ann") + '\0' + "Bo" + '\0'}}), "Ann; Bo"},
        {"UTF-16 values, each with its mark", Id3v2(4, {{"TPE1", utf16Pair}}), "Ann; Bo"},
        {"an empty value between", Id3v2(4, {{"TPE1", Text(3, "Ann") + '\0' + '\0' + "Bo"}}), "Ann; Bo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadBytes(c.tag + Stream(3)).Artist, c.artist) << c.name;

    const Mp3::TInfo genres = ReadBytes(Id3v2(4, {{"TCON", Text(3, "Rock") + '\0' + "Zeuhl"}}) + Stream(3));
    // The first value decides the genre number, while the text joins all values.
    EXPECT_EQ(genres.Genre, 17);
    EXPECT_EQ(genres.GenreText, "Rock; Zeuhl");

    const Mp3::TInfo longTitle = ReadBytes(Id3v2(3, {{"TIT2", Text(0, QString(5000, u'x'))}}) + Stream(3));
    // A 5000-character title is cut to Mp3::MaxTextLength characters.
    EXPECT_EQ(longTitle.Title.size(), Mp3::MaxTextLength);
}
