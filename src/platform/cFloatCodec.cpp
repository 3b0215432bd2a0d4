#include "platform/cFloatCodec.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace FloatCodec {

std::array<uint8_t, 10> EncodeExtended(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 63;
    const int exp = int((bits >> 52) & 0x7FF);
    const uint64_t mant = bits & ((uint64_t(1) << 52) - 1);

    uint64_t significand = 0;
    int extExp = 0;
    if (exp == 0x7FF) {  // infinity or NaN
        extExp = 0x7FFF;
        significand = (uint64_t(1) << 63) | (mant << 11);
        if (mant != 0)
            significand |= uint64_t(1) << 62;  // quiet NaN
    } else if (exp == 0) {
        if (mant != 0) {  // subnormal double: normal in the wider format
            const int p = 63 - std::countl_zero(mant);  // highest set bit, 0..51
            extExp = p - 1074 + 16383;
            significand = mant << (63 - p);
        }
    } else {
        extExp = exp - 1023 + 16383;
        significand = (uint64_t(1) << 63) | (mant << 11);
    }

    std::array<uint8_t, 10> out{};
    for (int i = 0; i < 8; ++i)
        out[i] = uint8_t(significand >> (8 * i));
    const uint16_t se = uint16_t(extExp) | (negative ? 0x8000 : 0);
    out[8] = uint8_t(se);
    out[9] = uint8_t(se >> 8);
    return out;
}

double DecodeExtended(const uint8_t* bytes)
{
    uint64_t significand = 0;
    for (int i = 0; i < 8; ++i)
        significand |= uint64_t(bytes[i]) << (8 * i);
    const uint16_t se = uint16_t(bytes[8] | (bytes[9] << 8));
    const bool negative = se & 0x8000;
    const int exp = se & 0x7FFF;

    double value;
    if (exp == 0x7FFF) {
        value = (significand << 1) == 0 ? INFINITY : NAN;
    } else if (significand == 0) {
        value = 0.0;
    } else {
        // value = significand * 2^(exp - 16383 - 63); an exponent field of 0 has
        // the scale of 1 (pseudo-denormals).
        const int scale = (exp == 0 ? 1 : exp) - 16383 - 63;
        value = std::ldexp(double(significand), scale);
    }
    return negative ? -value : value;
}

namespace {
const QDate Epoch(1899, 12, 30);
constexpr double MsPerDay = 86400000.0;
}

double DateTimeToDays(const QDateTime& dt)
{
    if (!dt.isValid())
        return 0.0;
    const qint64 days = Epoch.daysTo(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / MsPerDay;
    // Before the epoch the fraction still counts forward from midnight.
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

QDateTime DaysToDateTime(double days)
{
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return QDateTime();
    const double whole = std::trunc(days);
    qint64 ms = qint64(std::llround(std::fabs(days - whole) * MsPerDay));
    qint64 dayCount = qint64(whole);
    if (ms >= qint64(MsPerDay)) {  // rounding reached the next midnight
        ms -= qint64(MsPerDay);
        dayCount += days >= 0 ? 1 : -1;
    }
    return QDateTime(Epoch.addDays(dayCount), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace FloatCodec
