#pragma once
// Prices as the user types and reads them. A price is a fixed-point amount
// in ten-thousandths of the currency unit; texts use the locale's decimal
// separator, so "19.99" is 199900 in an English locale.

#include <QLocale>
#include <QString>

#include <optional>

// The amount of a text: digits with an optional sign, group separators in
// the whole part (each before exactly three digits) and up to four decimals (more are rounded half away from
// zero). The locale's currency symbol may stand before or after the number.
// Empty text and anything else give no value, as does an amount beyond the
// 64-bit range.
std::optional<qint64> ParseCurrencyText(const QString& text, const QLocale& locale = QLocale());

// Fixed notation with two decimals and no group separators, so that the text
// reads back through ParseCurrencyText.
QString FormatCurrencyText(qint64 tenThousandths, const QLocale& locale = QLocale());
