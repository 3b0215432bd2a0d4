#pragma once
// Portable codecs for the binary values of the collection file: the 80-bit x87
// extended float (no reliance on long double) and the 8-byte date (days since
// 1899-12-30, the time as fraction).

#include <QDateTime>
#include <array>
#include <cstdint>

namespace FloatCodec {

// 10 bytes: 64-bit significand with explicit integer bit (little-endian), then
// 2 bytes holding the sign bit and the 15-bit exponent (bias 16383).
std::array<uint8_t, 10> EncodeExtended(double value);
// Rounds to the nearest double; too large magnitudes give infinity, too small zero.
double DecodeExtended(const uint8_t* bytes);

// Exact scaled amounts (prices are whole ten-thousandths): value / scale
// rounded correctly to the 64-bit significand, and back, rounded half to even
// to a whole number of 1/scale. The decoder answers false for values that are
// not finite or do not fit in 64 bits.
std::array<uint8_t, 10> EncodeExtendedScaled(int64_t value, int64_t scale);
bool DecodeExtendedScaled(const uint8_t* bytes, int64_t scale, int64_t& value);

// Date values: -1.0 and 0 mean "no date" to the model; conversions use local time.
double DateTimeToDays(const QDateTime& dt);
QDateTime DaysToDateTime(double days);

} // namespace FloatCodec
