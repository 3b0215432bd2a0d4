/*
 * Converts between text and amounts held as whole ten-thousandths in qint64. ParseCurrencyText
 * strips the locale's currency symbol and a sign, then reads ASCII digits, one decimal separator
 * and group separators, keeping four fraction digits and rounding on the fifth; any other
 * character, a misplaced group separator or overflow gives nullopt. FormatCurrencyText rounds to
 * hundredths and writes the locale's sign and decimal point, with no symbol or grouping.
 */
#include "Shared/cCurrencyText.h"

#include <limits>

std::optional<qint64> ParseCurrencyText(const QString& text, const QLocale& locale)
{
    QString s = text.trimmed();
    const QString symbol = locale.currencySymbol();
    if (!symbol.isEmpty()) {
        if (s.startsWith(symbol))
            s = s.mid(symbol.size()).trimmed();
        else if (s.endsWith(symbol))
            s.chop(symbol.size()), s = s.trimmed();
    }
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'-' || s.startsWith(locale.negativeSign()))) {
        negative = true;
        s = s.mid(s.front() == u'-' ? 1 : locale.negativeSign().size());
    } else if (!s.isEmpty() && s.front() == u'+') {
        s = s.mid(1);
    }
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A point is read as the decimal separator too, unless it groups digits here.
    const bool pointIsDecimal = point == QStringLiteral(".") || group != QStringLiteral(".");

    // Magnitudes are gathered as negative numbers, which reach the 64-bit minimum.
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    qint64 whole = 0;
    int fraction = 0, fractionDigits = 0;
    bool roundUp = false, inFraction = false, anyDigit = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            const int d = c.unicode() - u'0';
            anyDigit = true;
            if (!inFraction) {
                // Checks that whole * 10 - d stays at or above the minimum by dividing, so the
                // check itself cannot overflow.
                if (whole < (min + d) / 10)
                    return std::nullopt;
                whole = whole * 10 - d;
            } else if (fractionDigits < 4) {
                fraction = fraction * 10 + d;
                ++fractionDigits;
            } else if (fractionDigits++ == 4) {
                // Only the fifth digit decides rounding and later ones are ignored: "1.23456"
                // keeps 2345 and rounds to 2346.
                roundUp = d >= 5;
            }
        } else if (!inFraction && (s.mid(i, point.size()) == point || (pointIsDecimal && c == u'.'))) {
            inFraction = true;
            // A plain '.' accepted in place of a longer locale point is one character, so no extra
            // skip applies.
            if (s.mid(i, point.size()) == point)
                i += point.size() - 1;
        } else if (!inFraction && !group.isEmpty() && anyDigit && s.mid(i, group.size()) == group) {
            // A group separator stands before exactly three digits: "19,99"
            // where the decimal separator is "." is a mistyped decimal, never 1999.
            qsizetype j = i + group.size();
            while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128)
                ++j;
            // Example with ',' grouping: "1,234.5" passes, "1,23" fails; anyDigit above also
            // rejects a leading separator.
            if (j - (i + group.size()) != 3)
                return std::nullopt;
            i += group.size() - 1;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // Pads to four digits: ".5" gives 5000.
    for (int k = fractionDigits; k < 4; ++k)
        fraction *= 10;
    if (roundUp)
        ++fraction;
    // The same division check as in the loop, for whole * 10000 - fraction.
    if (whole < (min + fraction) / 10000)
        return std::nullopt;
    const qint64 amount = whole * 10000 - fraction;  // negative magnitude
    if (negative)
        return amount;
    // The minimum has no positive counterpart, so only a negative text may reach it.
    if (amount == min)
        return std::nullopt;
    return -amount;
}

QString FormatCurrencyText(qint64 tenThousandths, const QLocale& locale)
{
    const bool negative = tenThousandths < 0;
    // Work on the negative magnitude, which holds every value.
    const qint64 m = negative ? tenThousandths : -tenThousandths;
    qint64 cents = m / 100;
    // Rounds half away from zero: 12345 gives m = -12345, remainder -45 and 1.23, while 12350 has
    // remainder -50 and gives 1.24.
    if (m % 100 <= -50)
        --cents;
    // Unsigned subtraction turns the negative cents into their magnitude without a signed
    // negation.
    const quint64 magnitude = quint64(0) - quint64(cents);
    QString whole = QString::number(magnitude / 100);
    QString decimals = QString::number(magnitude % 100).rightJustified(2, u'0');
    // An amount that rounds to 0.00 gets no sign, so -40 ten-thousandths shows as 0.00.
    return (negative && magnitude != 0 ? locale.negativeSign() : QString()) + whole + locale.decimalPoint() + decimals;
}
