/*
 * Encodes and decodes the tagged values of the collection file. TCryptWriter packs each value as a
 * tag byte and a little-endian body into its buffer, and hands full buffers to the device.
 * TCryptReader takes bytes through ReadTag and Take, which call Refill to slide the device window
 * forward whenever a value runs past the bytes held. Scrambled texts XOR byte i with Mask[(i + 1)
 * & 7] in both directions, so one loop serves writing and reading. Every mismatch on the reading
 * side ends in Fail, which throws EReadError with the absolute offset.
 */
#include "Shared/cCryptStream.h"

#include "platform/cFloatCodec.h"
#include "platform/cTextCodec.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Indexed by (i + 1) & 7, so the first byte of a text uses the second entry and the cycle repeats
// every eight bytes.
constexpr uint8_t Mask[8] = {0x5A, 0xE3, 0x71, 0x0F, 0xC2, 0x98, 0x4B, 0x36};

// Assembles four bytes least significant first, whatever the host byte order; the bytes are read
// as unsigned so high bytes do not sign-extend.
uint32_t LoadLE32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24;
}

} // namespace

// The mask position counts from the start of data, so a text must be scrambled whole in one call;
// WriteScrambled and ReadScrambled inline the same indexing and must stay in step with it.
void ScrambleBytes(char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char(uint8_t(data[i]) ^ Mask[(i + 1) & 7]);
}

// Takes the bytes by value and returns them scrambled; an empty array comes back unchanged.
QByteArray ScrambleString(QByteArray bytes)
{
    ScrambleBytes(bytes.data(), bytes.size());
    return bytes;
}

// ---------------------------------------------------------------- writer

TCryptWriter::TCryptWriter(QIODevice& device, int bufferSize)
    : FDevice(device), FBufferSize(bufferSize > 0 ? bufferSize : DefaultBufferSize)
{
    // A bufferSize of zero or less falls back to DefaultBufferSize, so the buffer is never empty
    // and PutByte always has room after a Flush.
    FBuffer = std::make_unique<char[]>(size_t(FBufferSize));
}

TCryptWriter::~TCryptWriter()
{
    // Flush throws EData through WriteFailed, and an exception leaving a destructor during
    // unwinding would terminate the program.
    try {
        Flush();
    } catch (...) {
        // The caller that cares calls Flush itself and sees the error.
    }
}

void TCryptWriter::WriteFailed()
{
    // The buffer is dropped before the throw, so the destructor's Flush does not send the same
    // bytes again.
    FLength = 0;
    throw EData(FDevice.errorString().isEmpty() ? QCoreApplication::translate("TCryptWriter", "Write error") : FDevice.errorString());
}

void TCryptWriter::Flush()
{
    if (FLength == 0)
        return;
    // A short write counts as a failure just as -1 does.
    if (FDevice.write(FBuffer.get(), FLength) != FLength)
        WriteFailed();
    FLength = 0;
}

void TCryptWriter::PutLarge(const char* data, qsizetype size)
{
    // Reached from Put only when the data does not fit the free space; the buffered bytes go out
    // first to keep the order. Example: a 100-byte buffer holding 90 and a put of 30 flushes the
    // 90 and leaves FLength at 30.
    Flush();
    if (size >= FBufferSize) {
        if (FDevice.write(data, size) != size)
            WriteFailed();
        return;
    }
    std::memcpy(FBuffer.get(), data, size_t(size));
    FLength = size;
}

void TCryptWriter::WriteInteger(int32_t value)
{
    // The smallest form that holds the value: 100 takes Int8 (2 bytes), 1000 takes Int16 with
    // bytes E8 03, 70000 takes Int32 (5 bytes).
    if (value >= -128 && value <= 127) {
        const char b[2] = {char(TValueTag::Int8), char(int8_t(value))};
        Put(b, 2);
    } else if (value >= -32768 && value <= 32767) {
        // Going through int16_t keeps the two's complement bits, so -2 is stored as FE FF.
        const uint16_t u = uint16_t(int16_t(value));
        const char b[3] = {char(TValueTag::Int16), char(u & 0xFF), char(u >> 8)};
        Put(b, 3);
    } else {
        const uint32_t u = uint32_t(value);
        const char b[5] = {char(TValueTag::Int32), char(u & 0xFF), char((u >> 8) & 0xFF),
                           char((u >> 16) & 0xFF), char(u >> 24)};
        Put(b, 5);
    }
}

void TCryptWriter::WriteBoolean(bool value)
{
    PutByte(uint8_t(value ? TValueTag::True : TValueTag::False));
}

void TCryptWriter::WriteFloat(double value)
{
    // The Extended tag and a 10-byte body, 11 bytes in all; ReadFloat takes the same 10 bytes
    // back.
    const auto ext = FloatCodec::EncodeExtended(value);
    char b[11];
    b[0] = char(TValueTag::Extended);
    std::memcpy(b + 1, ext.data(), 10);
    Put(b, 11);
}

void TCryptWriter::WriteDate(double days)
{
    char b[9];
    b[0] = char(TValueTag::Date);
    // The double's raw bits, stored little-endian whatever the host order, in the order ReadDate
    // reassembles them.
    uint64_t bits;
    std::memcpy(&bits, &days, 8);
    for (int i = 0; i < 8; ++i)
        b[1 + i] = char((bits >> (8 * i)) & 0xFF);
    Put(b, 9);
}

void TCryptWriter::WriteCurrency(int64_t tenThousandths)
{
    // Uses the same Extended tag as WriteFloat, so ReadFloat and ReadCurrency both accept it.
    const auto ext = FloatCodec::EncodeExtendedScaled(tenThousandths, 10000);
    char b[11];
    b[0] = char(TValueTag::Extended);
    std::memcpy(b + 1, ext.data(), 10);
    Put(b, 11);
}

void TCryptWriter::WriteDateTime(const QDateTime& value)
{
    WriteDate(FloatCodec::DateTimeToDays(value));
}

void TCryptWriter::WriteRawString(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    // A length of 0 to 255 takes String and one length byte; 300 bytes take LString with 2C 01 00
    // 00.
    if (n <= 255) {
        const char b[2] = {char(TValueTag::String), char(uint8_t(n))};
        Put(b, 2);
    } else {
        // The reader takes this length as int32 and fails on a negative value, so longer texts are
        // refused here.
        if (n > INT32_MAX)
            throw EData(QCoreApplication::translate("TCryptWriter", "Text too long to be stored"));
        const uint32_t u = uint32_t(n);
        const char b[5] = {char(TValueTag::LString), char(u & 0xFF), char((u >> 8) & 0xFF),
                           char((u >> 16) & 0xFF), char(u >> 24)};
        Put(b, 5);
    }
    Put(bytes.constData(), n);
}

void TCryptWriter::WriteString(const QString& text)
{
    WriteRawString(TextCodec::EncodeFileText(text));
}

void TCryptWriter::WriteScrambled(const QString& text)
{
    // Fast path: text that Windows-1252 holds is encoded and scrambled
    // straight into the buffer; anything else takes the general path.
    const qsizetype n = text.size();
    // An empty text gives the same two bytes as an empty raw string; scrambling would change
    // nothing.
    if (n == 0) {
        const char empty[2] = {char(TValueTag::String), 0};
        Put(empty, 2);
        return;
    }
    const qsizetype head = n <= 255 ? 2 : 5;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    // ReadScrambled treats the unscrambled bytes EF BB BF at the start as a UTF-8 mark, so text
    // beginning with those code units takes the general path.
    const bool markLookalike = n >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF;
    // The fast path is used only when the whole value fits an empty buffer; flushing first when
    // the free space is short keeps the value contiguous for writing in place.
    if (n + head <= FBufferSize && !markLookalike) {
        if (FLength + head + n > FBufferSize)
            Flush();
        const qsizetype start = FLength;
        char* p = FBuffer.get() + start;
        if (n <= 255) {
            p[0] = char(TValueTag::String);
            p[1] = char(uint8_t(n));
        } else {
            p[0] = char(TValueTag::LString);
            for (int i = 0; i < 4; ++i)
                p[1 + i] = char((uint32_t(n) >> (8 * i)) & 0xFF);
        }
        p += head;
        qsizetype i = 0;
        for (; i < n; ++i) {
            const char16_t c = s[i];
            // ASCII passes unchanged; other characters take their Windows-1252 byte, and a
            // negative result (no such byte) abandons the fast path.
            int b = c < 0x80 ? int(c) : TextCodec::AnsiByteOf(c);
            if (b < 0)
                break;
            p[i] = char(uint8_t(b) ^ Mask[(i + 1) & 7]);
        }
        // After a break nothing is committed: FLength still equals start, so the general path
        // overwrites the partly written bytes.
        if (i == n) {
            FLength = start + head + n;
            return;
        }
    }
    // The encoded bytes are scrambled as a whole, so the mask index counts encoded bytes, not
    // characters.
    WriteRawString(ScrambleString(TextCodec::EncodeFileText(text)));
}

void TCryptWriter::WriteListBegin()
{
    PutByte(uint8_t(TValueTag::List));
}

void TCryptWriter::WriteListEnd()
{
    // Lists carry no count; this Null tag is what EndOfList and SkipValue look for.
    PutByte(uint8_t(TValueTag::Null));
}

void TCryptWriter::WriteRaw(const char* data, qsizetype size)
{
    // No tag or length is written, so the reader must know the size from elsewhere.
    Put(data, size);
}

// ---------------------------------------------------------------- reader

TCryptReader::TCryptReader(const char* data, qsizetype size)
    : FData(data), FSize(size < 0 ? 0 : size), FTotal(FSize)
{
}

// The window starts empty, so the first read calls Refill; a window of zero or less becomes one
// byte.
TCryptReader::TCryptReader(QIODevice& device, qsizetype size, qsizetype window)
    : FData(nullptr), FSize(0), FTotal(size < 0 ? 0 : size), FDevice(&device), FWindowSize(std::max<qsizetype>(window, 1))
{
}

TCryptReader::~TCryptReader() = default;

void TCryptReader::Fail() const
{
    // Position adds FBase, so the offset counts bytes already slid out of the window.
    throw EReadError(QStringLiteral("Read error at offset %1").arg(Position()));
}

void TCryptReader::Refill(qsizetype size) const
{
    // A reader over memory has no device and already holds every byte, so any refill it needs is a
    // read past the end.
    if (size < 0 || size > Remaining() || !FDevice)
        Fail();
    // Keep the bytes not yet read, then fill the window up from the device:
    // a whole window, or more when one value is larger.
    const qsizetype kept = FSize - FPos;
    // Example: a 1 MiB window and a 3 MiB value make want 3 MiB, unless fewer bytes remain, in
    // which case the last window holds only what is left.
    const qsizetype want = std::min(std::max(size, FWindowSize), Remaining());
    // The vector only grows; a later smaller want reuses it, and memmove is needed because the
    // unread tail and its new place may overlap.
    if (FWindow.size() < size_t(want)) {
        std::vector<char> larger(static_cast<size_t>(want));
        if (kept > 0)
            std::memcpy(larger.data(), FData + FPos, size_t(kept));
        FWindow.swap(larger);
    } else if (kept > 0) {
        std::memmove(FWindow.data(), FData + FPos, size_t(kept));
    }
    // FBase advances by the consumed bytes, so Position is the same before and after a refill.
    FBase += FPos;
    FPos = 0;
    FData = FWindow.data();
    FSize = kept;
    while (FSize < want) {
        const qint64 got = FDevice->read(FWindow.data() + FSize, want - FSize);
        // A read giving 0 or -1 before want bytes are held counts as truncated data.
        if (got <= 0)
            Fail();
        FSize += got;
    }
}


int32_t TCryptReader::ReadIntegerBody(uint8_t tag)
{
    switch (TValueTag(tag)) {
    case TValueTag::Int8:
        // The int8_t cast sign-extends, so byte FF reads as -1.
        return int8_t(*Take(1));
    case TValueTag::Int16: {
        const auto* u = reinterpret_cast<const unsigned char*>(Take(2));
        return int16_t(uint16_t(u[0] | (u[1] << 8)));
    }
    case TValueTag::Int32:
        return int32_t(LoadLE32(Take(4)));
    default:
        // Fail is [[noreturn]], so the switch needs no return after it.
        Fail();
    }
}

int32_t TCryptReader::ReadInteger()
{
    return ReadIntegerBody(ReadTag());
}

bool TCryptReader::ReadBoolean()
{
    // Only the True tag gives true; any other tag byte is consumed and read as false.
    return ReadTag() == uint8_t(TValueTag::True);
}

double TCryptReader::ReadFloat()
{
    // The tag is consumed by hand only when it is Extended; otherwise ReadInteger reads tag and
    // body, so a value stored as an integer also reads as a float.
    if (NextValue() == TValueTag::Extended) {
        ++FPos;
        return FloatCodec::DecodeExtended(reinterpret_cast<const uint8_t*>(Take(10)));
    }
    return double(ReadInteger());
}

int64_t TCryptReader::ReadCurrency()
{
    if (NextValue() == TValueTag::Extended) {
        ++FPos;
        int64_t v = 0;
        // A false result from DecodeExtendedScaled is treated as a read error.
        if (!FloatCodec::DecodeExtendedScaled(reinterpret_cast<const uint8_t*>(Take(10)), 10000, v))
            Fail();
        return v;
    }
    return int64_t(ReadInteger()) * 10000;
}

double TCryptReader::ReadDate()
{
    if (NextValue() == TValueTag::Date) {
        ++FPos;
        const char* p = Take(8);
        uint64_t bits = 0;
        // The same little-endian assembly as LoadLE32, widened to the eight bytes of a double.
        for (int i = 0; i < 8; ++i)
            bits |= uint64_t(uint8_t(p[i])) << (8 * i);
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    return double(ReadInteger());
}

QByteArrayView TCryptReader::ReadStringBytes()
{
    const uint8_t tag = ReadTag();
    qsizetype n;
    if (tag == uint8_t(TValueTag::String)) {
        n = uint8_t(*Take(1));
    } else if (tag == uint8_t(TValueTag::LString)) {
        // Read as signed, so a length with the top bit set fails here; Take also fails on a length
        // beyond the bytes remaining.
        const int32_t len = int32_t(LoadLE32(Take(4)));
        if (len < 0)
            Fail();
        n = len;
    } else {
        Fail();
    }
    // The view points into the window or the caller's data and holds only until the next read.
    return QByteArrayView(Take(n), n);
}

QString TCryptReader::ReadString()
{
    const QByteArrayView b = ReadStringBytes();
    return TextCodec::DecodeFileText(b.data(), b.size());
}

QByteArray TCryptReader::ReadRawString()
{
    return ReadStringBytes().toByteArray();
}

QString TCryptReader::ReadScrambled()
{
    const QByteArrayView b = ReadStringBytes();
    const qsizetype n = b.size();
    if (n == 0)
        return QString();
    if (!Scrambled)
        return TextCodec::DecodeFileText(b.data(), n);
    const auto* src = reinterpret_cast<const uint8_t*>(b.data());
    // The first three bytes are unscrambled only to test for the UTF-8 mark, using Mask[1] to
    // Mask[3] as ScrambleBytes does.
    const bool markedUtf8 = n >= 3 && (src[0] ^ Mask[1]) == 0xEF && (src[1] ^ Mask[2]) == 0xBB &&
                            (src[2] ^ Mask[3]) == 0xBF;
    if (markedUtf8) {
        // The view's bytes are copied into a per-thread buffer that is reused across calls, then
        // unscrambled there before decoding.
        thread_local std::vector<char> plain;
        plain.assign(b.begin(), b.end());
        ScrambleBytes(plain.data(), n);
        return TextCodec::DecodeFileText(plain.data(), n);
    }
    // Windows-1252 text: unscrambled and decoded in one pass.
    QString out(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    // Each byte is unscrambled and mapped through TextCodec::AnsiTable straight into the string,
    // one character per byte.
    for (qsizetype i = 0; i < n; ++i)
        d[i] = TextCodec::AnsiTable[src[i] ^ Mask[(i + 1) & 7]];
    return out;
}

void TCryptReader::ReadListBegin()
{
    if (ReadTag() != uint8_t(TValueTag::List))
        Fail();
}

void TCryptReader::ReadListEnd()
{
    if (ReadTag() != uint8_t(TValueTag::Null))
        Fail();
}

QByteArrayView TCryptReader::ReadRaw(qsizetype size)
{
    return QByteArrayView(Take(size), size);
}

void TCryptReader::SkipValue()
{
    SkipValue(0);
}

void TCryptReader::SkipValue(int depth)
{
    // Nested lists recurse, so the depth is capped to bound the stack on crafted data.
    if (depth > MaxSkipDepth)
        Fail();
    switch (NextValue()) {
    case TValueTag::Int8:
    case TValueTag::Int16:
    case TValueTag::Int32:
        // Integers have bodies of varying length, so ReadInteger consumes them.
        ReadInteger();
        break;
    case TValueTag::Extended:
        // The tag and a 10-byte body; Date below is the tag and 8 bytes.
        Take(11);
        break;
    case TValueTag::Date:
        Take(9);
        break;
    case TValueTag::String:
    case TValueTag::LString:
        ReadStringBytes();
        break;
    case TValueTag::False:
    case TValueTag::True:
        // Booleans are a bare tag with no body.
        Take(1);
        break;
    case TValueTag::List:
        // Tag, values until the Null, then the Null itself; data that ends without a Null runs
        // into Fail.
        Take(1);
        while (!EndOfList())
            SkipValue(depth + 1);
        Take(1);
        break;
    default:
        Fail();
    }
}
