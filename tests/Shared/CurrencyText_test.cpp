#include "Shared/cCurrencyText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TParseCase
{
    const char* Locale;
    const char* Text;
    std::optional<qint64> Amount;
};

TEST(CurrencyText, ParsesExactAmounts)
{
    const TParseCase cases[] = {
        {"en_US", "19.99", 199900},
        {"en_US", " 1,234.5 ", 12345000},
        {"en_US", "-0.5", -5000},
        {"en_US", "+3", 30000},
        {"en_US", "0.00005", 1},          // the fifth decimal rounds half away from zero
        {"en_US", "-0.00005", -1},
        {"en_US", "0.99995", 10000},
        {"en_US", "$12.10", 121000},
        {"en_US", "922337203685477.5807", std::numeric_limits<qint64>::max()},
        {"en_US", "-922337203685477.5808", std::numeric_limits<qint64>::min()},
        {"en_US", "922337203685477.5808", std::nullopt},
        {"en_US", "99999999999999999999", std::nullopt},
        {"en_US", "", std::nullopt},
        {"en_US", ".", std::nullopt},
        {"en_US", "12.3.4", std::nullopt},
        {"en_US", "1e3", std::nullopt},
        {"en_US", "abc", std::nullopt},
        {"en_US", ",5", std::nullopt},
        {"de_DE", "19,99", 199900},
        {"de_DE", "1.234,50", 12345000},  // the point groups digits here
        {"fr_FR", "19.99", 199900},       // the point is a decimal separator where it groups nothing
        // A separator that is not the decimal one, in the decimal position, is refused, never a group.
        {"C", "19,99", std::nullopt},
        {"en_US", "19,99", std::nullopt},
        {"en_US", "1,2345", std::nullopt},
        {"en_US", "1,234,5", std::nullopt},
        {"en_US", "1,234,567.89", 12345678900},
        {"de_DE", "19.99", std::nullopt},
        // Both notations of a thousand by the locale's rules only.
        {"en_US", "1,234.56", 12345600},
        {"en_US", "1.234,56", std::nullopt},
        {"de_DE", "1.234,56", 12345600},
        {"de_DE", "1,234.56", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCurrencyText(QString::fromUtf8(c.Text), QLocale(QString::fromLatin1(c.Locale))), c.Amount)
            << c.Locale << " " << c.Text;
}

TEST(CurrencyText, FormatsTwoDecimalsThatReadBack)
{
    const QLocale en(QStringLiteral("en_US")), de(QStringLiteral("de_DE"));
    EXPECT_EQ(FormatCurrencyText(199900, en), "19.99");
    EXPECT_EQ(FormatCurrencyText(12345000, en), "1234.50");
    EXPECT_EQ(FormatCurrencyText(199950, en), "20.00");
    EXPECT_EQ(FormatCurrencyText(-5000, en), "-0.50");
    EXPECT_EQ(FormatCurrencyText(-49, en), "0.00");
    EXPECT_EQ(FormatCurrencyText(199900, de), "19,99");
    EXPECT_EQ(FormatCurrencyText(std::numeric_limits<qint64>::min(), en), "-922337203685477.58");
    for (qint64 v : {qint64(0), qint64(100), qint64(-123400), qint64(99999999900)})
        EXPECT_EQ(ParseCurrencyText(FormatCurrencyText(v, de), de), v);
}

} // namespace
