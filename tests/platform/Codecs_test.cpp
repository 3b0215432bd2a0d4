#include "platform/cFloatCodec.h"
#include "platform/cTextCodec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace TextCodec;

TEST(TextCodec, Windows1252BothWaysAndUtf8Fallback)
{
    // Plain Windows-1252 text is stored as its bytes.
    EXPECT_EQ(EncodeFileText(QStringLiteral(u"Caf\u00e9 \u20ac5 \u201cq\u201d")), Bytes({'C', 'a', 'f', 0xE9, ' ', 0x80, '5', ' ', 0x93, 'q', 0x94}));
    // Text outside Windows-1252 goes as UTF-8 behind a byte-order mark.
    const QString cyrillic = QStringLiteral(u"\u041c\u0438\u0440 \u20ac");
    const QByteArray stored = EncodeFileText(cyrillic);
    EXPECT_TRUE(stored.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(DecodeFileText(stored), cyrillic);
    // Every byte survives a round trip, the undefined ones included.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(EncodeFileText(DecodeFileText(all)), all);
    // Windows-1252 text that happens to begin with the mark's bytes stays itself.
    const QString lookalike = DecodeAnsi(QByteArray("\xEF\xBB\xBF" "abc"));
    EXPECT_EQ(DecodeFileText(EncodeFileText(lookalike)), lookalike);
    EXPECT_EQ(DecodeFileText(QByteArray("\xEF\xBB\xBF" "abc")), lookalike);  // as a foreign file holds it
    EXPECT_EQ(DecodeFileText(QByteArray("\xEF\xBB\xBF\xFF")), DecodeAnsi(QByteArray("\xEF\xBB\xBF\xFF")));
}

TEST(TextCodec, CompareIgnoresOnlyAsciiCase)
{
    struct Case { QString a, b; int expected; };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("ABC"), 0},
        {QStringLiteral("ab"), QStringLiteral("abc"), -1},
        {QStringLiteral("_"), QStringLiteral("a"), 1},  // 'a' compares as 'A' (0x41) < '_' (0x5F)
        {QStringLiteral(u"\u00e9"), QStringLiteral(u"\u00c9"), 1},  // no folding outside A to Z
        {QStringLiteral(u"\u20ac"), QStringLiteral(u"\u00a0"), -1},  // byte 0x80 before 0xA0
        {QStringLiteral(u"\u0416"), QStringLiteral(u"\u00ff"), 1},  // not in Windows-1252: after all bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareTextAZ(c.a, c.b), c.expected) << c.a.toStdString() << " vs " << c.b.toStdString();
    EXPECT_EQ(FoldAZ(QStringLiteral(u"The \u00c9T\u00c9")), QStringLiteral(u"the \u00c9t\u00c9"));
}

TEST(FloatCodec, ExtendedBytesAndRoundTrip)
{
    struct Case { double value; std::array<uint8_t, 10> bytes; };
    const Case cases[] = {
        {1.0, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {-2.0, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
        {0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {19.99, {0x00, 0xE8, 0x51, 0xB8, 0x1E, 0x85, 0xEB, 0x9F, 0x03, 0x40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatCodec::EncodeExtended(c.value), c.bytes) << c.value;
        EXPECT_EQ(FloatCodec::DecodeExtended(c.bytes.data()), c.value);
    }
    for (double v : {std::numeric_limits<double>::denorm_min(), -1e-310, 1e308, 12345.6789, -0.1})
        EXPECT_EQ(FloatCodec::DecodeExtended(FloatCodec::EncodeExtended(v).data()), v) << v;
    EXPECT_TRUE(std::isinf(FloatCodec::DecodeExtended(FloatCodec::EncodeExtended(INFINITY).data())));
    EXPECT_TRUE(std::isnan(FloatCodec::DecodeExtended(FloatCodec::EncodeExtended(NAN).data())));
    // Magnitudes beyond a double saturate instead of wrapping.
    const uint8_t huge[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F};
    EXPECT_TRUE(std::isinf(FloatCodec::DecodeExtended(huge)));
    const uint8_t tiny[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00};
    EXPECT_EQ(FloatCodec::DecodeExtended(tiny), 0.0);
}

TEST(FloatCodec, DatesCountDaysFrom1899)
{
    EXPECT_EQ(FloatCodec::DateTimeToDays(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_EQ(FloatCodec::DateTimeToDays(QDateTime(QDate(2000, 1, 1), QTime(6, 0))), 36526.25);
    EXPECT_EQ(FloatCodec::DateTimeToDays(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(FloatCodec::DaysToDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(FloatCodec::DaysToDateTime(36526.5), QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
    EXPECT_FALSE(FloatCodec::DaysToDateTime(NAN).isValid());
    EXPECT_FALSE(FloatCodec::DaysToDateTime(1e300).isValid());
}
