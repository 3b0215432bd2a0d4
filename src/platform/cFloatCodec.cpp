/*
 * Converts doubles and scaled integers to and from the 10-byte x87 extended layout using only
 * integer arithmetic, and dates to and from a day count with the time as fraction. EncodeExtended
 * and DecodeExtended move the IEEE double fields into a 15-bit exponent with an explicit integer
 * bit. The scaled pair divides and multiplies exactly in 128 bits, so 15000 at scale 10000 is
 * stored as exactly 1.5 and read back as 15000.
 */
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
    // Infinity keeps a zero fraction, while a NaN's payload moves up 11 bits with the quiet bit
    // forced, so any NaN decodes back as NaN.
    if (exp == 0x7FF) {  // infinity or NaN
        extExp = 0x7FFF;
        significand = (uint64_t(1) << 63) | (mant << 11);
        if (mant != 0)
            significand |= uint64_t(1) << 62;  // quiet NaN
    } else if (exp == 0) {
        if (mant != 0) {  // subnormal double: normal in the wider format
            // Example: the smallest subnormal has mant 1 and p 0, so extExp is 15309 and the
            // significand is 2^63, which is 2^-1074.
            const int p = 63 - std::countl_zero(mant);  // highest set bit, 0..51
            extExp = p - 1074 + 16383;
            significand = mant << (63 - p);
        }
    } else {
        // The bias changes from 1023 to 16383 and the hidden leading 1 becomes explicit.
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
        // Only the integer bit set (or no bit) means infinity; any fraction bit means NaN.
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

using u128 = unsigned __int128;

int BitLength(u128 v)
{
    int n = 0;
    while (v) {
        v >>= 1;
        ++n;
    }
    return n;
}

std::array<uint8_t, 10> Pack(bool negative, int exp, uint64_t significand)
{
    std::array<uint8_t, 10> out{};
    for (int i = 0; i < 8; ++i)
        out[i] = uint8_t(significand >> (8 * i));
    const uint16_t se = uint16_t(exp & 0x7FFF) | (negative ? 0x8000 : 0);
    out[8] = uint8_t(se);
    out[9] = uint8_t(se >> 8);
    return out;
}

} // namespace

std::array<uint8_t, 10> EncodeExtendedScaled(int64_t value, int64_t scale)
{
    if (value == 0 || scale <= 0)
        return Pack(false, 0, 0);
    const bool negative = value < 0;
    // Negating value + 1 first keeps INT64_MIN from overflowing on its way to 128 bits.
    const u128 n = negative ? u128(-(value + 1)) + 1 : u128(value);
    const u128 d = u128(scale);
    // Scale the numerator up so that the quotient has at least 64 bits.
    const int k = 64 + BitLength(d) - BitLength(n) + 1;
    // Example: 15000 over 10000 have bit length 14 each, so k is 65 and q is 1.5·2^65 with 66
    // bits. That makes s 2, mant 1.5·2^63 and exp 16383: exactly 1.5.
    const u128 num = n << k;
    const u128 q = num / d;
    const u128 r = num % d;
    const int s = BitLength(q) - 64;  // >= 1 by the choice of k
    uint64_t mant = uint64_t(q >> s);
    const u128 low = q & ((u128(1) << s) - 1);
    // Round to nearest, ties to even: compare low + r/d with 2^(s-1).
    const u128 lhs = low * d + r;
    const u128 half = (u128(1) << (s - 1)) * d;
    int exp = (s - k) + 63 + 16383;
    if (lhs > half || (lhs == half && (mant & 1))) {
        // A carry out of all 64 bits means rounding reached the next power of two, so the
        // significand restarts at 2^63 one exponent higher.
        if (++mant == 0) {
            mant = uint64_t(1) << 63;
            ++exp;
        }
    }
    return Pack(negative, exp, mant);
}

bool DecodeExtendedScaled(const uint8_t* bytes, int64_t scale, int64_t& value)
{
    uint64_t m = 0;
    for (int i = 0; i < 8; ++i)
        m |= uint64_t(bytes[i]) << (8 * i);
    const uint16_t se = uint16_t(bytes[8] | (bytes[9] << 8));
    const bool negative = se & 0x8000;
    const int expField = se & 0x7FFF;
    // Infinity, NaN or a non-positive scale cannot give an amount.
    if (expField == 0x7FFF || scale <= 0)
        return false;
    if (m == 0) {
        value = 0;
        return true;
    }
    // The value times scale is p·2^e; for the bytes of 1.5 at scale 10000, e is -63 and q becomes
    // 15000.
    const int e = (expField == 0 ? 1 : expField) - 16383 - 63;
    const u128 p = u128(m) * u128(scale);  // below 2^(64 + 63)
    u128 q;
    if (e >= 0) {
        if (e > 63 || BitLength(p) + e > 64)
            return false;
        q = p << e;
    } else {
        const int sh = -e;
        if (sh >= 127) {
            q = 0;
        } else {
            q = p >> sh;
            const u128 rem = p & ((u128(1) << sh) - 1);
            const u128 half = u128(1) << (sh - 1);
            if (rem > half || (rem == half && (q & 1)))
                ++q;
        }
    }
    // A negative amount may reach 2^63, because INT64_MIN has no positive counterpart. The next
    // line negates q - 1 and then subtracts one to build it without overflow.
    const u128 limit = negative ? (u128(1) << 63) : (u128(1) << 63) - 1;
    if (q > limit)
        return false;
    value = negative ? int64_t(-(q - 1)) - 1 : int64_t(q);
    if (negative && q == 0)
        value = 0;
    return true;
}

namespace {
// Day 0 of the date values.
const QDate Epoch(1899, 12, 30);
constexpr double MsPerDay = 86400000.0;
}

double DateTimeToDays(const QDateTime& dt)
{
    // An invalid date gives 0.0, one of the model's no-date values.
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
    // The whole part counts days and the fraction's magnitude is the time of day. For example,
    // -1.25 gives day -1 and 21600000 ms, which is 1899-12-29 06:00, the inverse of
    // DateTimeToDays.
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
