/*
 * Exercises the tagged value stream: TCryptWriter buffers values and writes them to a device, and
 * TCryptReader reads them back from bytes. Each value starts with a tag byte. Integers use the
 * shortest of three widths, strings a short or a long length form, and scrambled text is XORed
 * with a repeating mask. Malformed input raises EReadError and a failing device raises EData.
 */
#include "Shared/cCryptStream.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Runs fn against a writer into memory and returns the bytes.
template <class Fn>
QByteArray Written(Fn fn)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    {
        TCryptWriter w(buffer, 16);  // a small buffer, so values cross its edges
        fn(w);
        // Values wait in the buffer until Flush, and the writer's scope ends before out is
        // returned.
        w.Flush();
    }
    return out;
}

} // namespace

TEST(CryptStream, IntegersTakeTheShortestForm)
{
    struct Case { int value; QByteArray bytes; };
    // 127 and -128 fit one byte, 128 and -129 need two, and 40000 jumps to four bytes because
    // there is no three-byte form. The bytes are little-endian: 40000 is 0x9C40, written 0x40,
    // 0x9C.
    const Case cases[] = {
        {127, Bytes({0x02, 0x7F})},
        {128, Bytes({0x03, 0x80, 0x00})},
        {-128, Bytes({0x02, 0x80})},
        {-129, Bytes({0x03, 0x7F, 0xFF})},
        {32767, Bytes({0x03, 0xFF, 0x7F})},
        {40000, Bytes({0x04, 0x40, 0x9C, 0x00, 0x00})},
        {-1, Bytes({0x02, 0xFF})},
        {INT32_MIN, Bytes({0x04, 0x00, 0x00, 0x00, 0x80})},
    };
    for (const Case& c : cases) {
        const QByteArray b = Written([&](TCryptWriter& w) { w.WriteInteger(c.value); });
        EXPECT_EQ(Hex(b), Hex(c.bytes)) << c.value;
        TCryptReader r(b);
        EXPECT_EQ(r.ReadInteger(), c.value);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(CryptStream, StringsScramblingAndOtherValues)
{
    const QString s255(255, u'x'), s256(256, u'y');
    const QByteArray b = Written([&](TCryptWriter& w) {
        w.WriteString(s255);
        w.WriteString(s256);
        w.WriteScrambled(QString());
        w.WriteScrambled(QStringLiteral("ABCDEFGHI"));
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteDate(36526.25);
        w.WriteFloat(1.0);
        w.WriteListBegin();
        w.WriteListEnd();
    });
    EXPECT_EQ(uint8_t(b[0]), 0x06);
    EXPECT_EQ(uint8_t(b[1]), 255);
    EXPECT_EQ(Hex(b.mid(257, 5)), Hex(Bytes({0x0C, 0x00, 0x01, 0x00, 0x00})));
    // s255 takes 2 + 255 = 257 bytes. s256 needs the long form, a tag and four length bytes, so
    // the scrambled values start at 257 + 5 + 256 = 518.
    qsizetype p = 257 + 5 + 256;
    EXPECT_EQ(Hex(b.mid(p, 2)), Hex(Bytes({0x06, 0x00})));  // empty scrambled text
    // Byte i (from 1) XOR mask[i mod 8]: the first byte with 0xE3, the eighth with 0x5A, the ninth with 0xE3.
    EXPECT_EQ(Hex(b.mid(p + 2, 11)),
              Hex(Bytes({0x06, 9, 'A' ^ 0xE3, 'B' ^ 0x71, 'C' ^ 0x0F, 'D' ^ 0xC2, 'E' ^ 0x98, 'F' ^ 0x4B, 'G' ^ 0x36,
                         'H' ^ 0x5A, 'I' ^ 0xE3})));
    // Two bytes for the empty text and 2 + 9 for "ABCDEFGHI" make 13.
    p += 13;
    // True is written as tag 0x09 and false as 0x08, with no further byte.
    EXPECT_EQ(Hex(b.mid(p, 2)), Hex(Bytes({0x09, 0x08})));
    EXPECT_EQ(Hex(b.mid(p + 2, 9)), Hex(Bytes({0x11, 0, 0, 0, 0, 0xC8, 0xD5, 0xE1, 0x40})));
    EXPECT_EQ(Hex(b.mid(p + 11, 11)), Hex(Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})));
    EXPECT_EQ(Hex(b.mid(p + 22)), Hex(Bytes({0x01, 0x00})));

    TCryptReader r(b);
    EXPECT_EQ(r.ReadString(), s255);
    EXPECT_EQ(r.ReadString(), s256);
    EXPECT_EQ(r.ReadScrambled(), QString());
    EXPECT_EQ(r.ReadScrambled(), QStringLiteral("ABCDEFGHI"));
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    // Exact comparisons work here because 36526.25 and 1.0 survive the stored form unchanged.
    EXPECT_EQ(r.ReadDate(), 36526.25);
    EXPECT_EQ(r.ReadFloat(), 1.0);
    r.ReadListBegin();
    EXPECT_TRUE(r.EndOfList());
    r.ReadListEnd();
    EXPECT_TRUE(r.AtEnd());
}

TEST(CryptStream, ReadingRules)
{
    // A float or a date stored as an integer is converted; unscrambling can be
    // switched off (legacy files).
    const QByteArray bytes = Bytes({0x02, 0x05, 0x03, 0x10, 0x27, 0x08, 0x06, 0x01, 0xA2});
    TCryptReader r(bytes);
    EXPECT_EQ(r.ReadFloat(), 5.0);
    EXPECT_EQ(r.ReadDate(), 10000.0);
    EXPECT_FALSE(r.ReadBoolean());
    r.Scrambled = false;
    // With unscrambling off, each stored byte becomes the character with that code: 0xA2 reads as
    // U+00A2.
    EXPECT_EQ(r.ReadScrambled(), QStringLiteral(u"\u00a2"));
    // Any tag but true reads as false, and only the tag is consumed.
    const QByteArray tags = Bytes({0x07, 0x09});
    TCryptReader b(tags);
    EXPECT_FALSE(b.ReadBoolean());
    EXPECT_TRUE(b.ReadBoolean());
    EXPECT_TRUE(b.AtEnd());
}

TEST(CryptStream, EveryMalformedValueIsAReadError)
{
    struct Case { const char* what; QByteArray bytes; int op; };  // 0 integer, 1 string, 2 list begin, 3 list end, 4 float, 5 skip
    const Case cases[] = {
        {"empty", QByteArray(), 0},
        {"string tag as integer", Bytes({0x06, 0x00}), 0},
        {"truncated 32-bit integer", Bytes({0x04, 0x01, 0x02}), 0},
        {"integer tag as string", Bytes({0x02, 0x01}), 1},
        {"short string past the end", Bytes({0x06, 0x05, 'a'}), 1},
        {"long string past the end", Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), 1},
        {"negative long string length", Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0xFF}), 1},
        {"not a list", Bytes({0x00}), 2},
        {"not a list end", Bytes({0x01}), 3},
        {"truncated extended", Bytes({0x05, 0x00, 0x00}), 4},
        {"unknown tag", Bytes({0x07}), 5},
        {"unterminated list", Bytes({0x01, 0x02, 0x01}), 5},
    };
    for (const Case& c : cases) {
        TCryptReader r(c.bytes);
        auto read = [&] {
            switch (c.op) {
            case 0: r.ReadInteger(); break;
            case 1: r.ReadString(); break;
            case 2: r.ReadListBegin(); break;
            // A list end can only be checked after its begin has been read.
            case 3: r.ReadListBegin(); r.ReadListEnd(); break;
            case 4: r.ReadFloat(); break;
            default: r.SkipValue(); break;
            }
        };
        EXPECT_THROW(read(), EReadError) << c.what;
    }
    // Nesting deeper than the reader allows is refused, not recursed into.
    QByteArray deep(10000, char(0x01));
    TCryptReader r(deep);
    EXPECT_THROW(r.SkipValue(), EReadError);
}

TEST(CryptStream, WriteFailureIsReported)
{
    QBuffer closed;  // never opened: every write fails
    // Four bytes is less than the string, so the writer has to go to the device. Because Flush is
    // inside the block, the failure is reported whether it happens on overflow or on the flush.
    TCryptWriter w(closed, 4);
    EXPECT_THROW({ w.WriteString(QStringLiteral("more than four bytes")); w.Flush(); }, EData);
}
