#pragma once
// The tagged binary values of the collection file and the scrambling of texts.
//
// TCryptWriter writes values into a device through a buffer; TCryptReader reads
// them from bytes held in memory or from a device through a window, and checks
// every tag, length and count against the bytes that remain. Every read error raises EReadError, which the root
// turns into the format's own message.

#include "platform/cErrors.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

enum class TValueTag : uint8_t {
    Null = 0x00,  // end of list
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    String = 0x06,
    False = 0x08,
    True = 0x09,
    LString = 0x0C,
    Date = 0x11,
};

// A value could not be read: wrong tag, truncated data, impossible length.
class EReadError : public EAlmanacError
{
public:
    using EAlmanacError::EAlmanacError;
};

// XORs byte i (counted from 1) with the fixed mask at i mod 8; its own inverse.
void ScrambleBytes(char* data, qsizetype size);
QByteArray ScrambleString(QByteArray bytes);

class TCryptWriter
{
public:
    static constexpr int DefaultBufferSize = 128000;

    explicit TCryptWriter(QIODevice& device, int bufferSize = DefaultBufferSize);
    ~TCryptWriter();  // writes out the buffer; call Flush first to see errors

    TCryptWriter(const TCryptWriter&) = delete;
    TCryptWriter& operator=(const TCryptWriter&) = delete;

    void WriteInteger(int32_t value);
    void WriteBoolean(bool value);
    void WriteFloat(double value);
    void WriteDate(double days);
    void WriteDateTime(const QDateTime& value);
    // An amount of whole ten-thousandths as an extended float, exactly as the
    // division by 10000 rounds.
    void WriteCurrency(int64_t tenThousandths);
    void WriteString(const QString& text);     // plain text
    void WriteScrambled(const QString& text);  // always scrambled
    void WriteRawString(const QByteArray& bytes);
    void WriteListBegin();
    void WriteListEnd();
    // Bytes written between two values (an album's thumbnail).
    void WriteRaw(const char* data, qsizetype size);

    // Writes the buffer out; raises EData with the device's reason on failure.
    void Flush();

private:
    void Put(const char* data, qsizetype size)
    {
        if (size <= FBufferSize - FLength) {
            std::memcpy(FBuffer.get() + FLength, data, size_t(size));
            FLength += size;
        } else {
            PutLarge(data, size);
        }
    }
    void PutLarge(const char* data, qsizetype size);
    void PutByte(uint8_t b)
    {
        if (FLength == FBufferSize)
            Flush();
        FBuffer[size_t(FLength++)] = char(b);
    }
    [[noreturn]] void WriteFailed();

    QIODevice& FDevice;
    std::unique_ptr<char[]> FBuffer;
    qsizetype FLength = 0;
    qsizetype FBufferSize;
};

class TCryptReader
{
public:
    // Reads from size bytes at data, which must outlive the reader.
    TCryptReader(const char* data, qsizetype size);
    explicit TCryptReader(const QByteArray& bytes) : TCryptReader(bytes.constData(), bytes.size()) {}
    TCryptReader(QByteArray&&) = delete;  // the bytes must outlive the reader
    // Reads the next size bytes of device through a window of about window
    // bytes, so that a whole file is never held in memory. A device that ends
    // early or fails raises EReadError like truncated data.
    TCryptReader(QIODevice& device, qsizetype size, qsizetype window = WindowSize);
    ~TCryptReader();
    TCryptReader(const TCryptReader&) = delete;
    TCryptReader& operator=(const TCryptReader&) = delete;

    static constexpr qsizetype WindowSize = qsizetype(1) << 20;

    // When true (on creation) ReadScrambled unscrambles; legacy files switch it off.
    bool Scrambled = true;
    // The root being read (set by the root), so that records need not search for it.
    void* Context = nullptr;
    // Nesting depth of the records being read, for the readers' own caps.
    int Depth = 0;

    TValueTag NextValue() const  // the next tag, not consumed
    {
        if (FPos >= FSize)
            Refill(1);
        return TValueTag(uint8_t(FData[FPos]));
    }
    bool EndOfList() const { return NextValue() == TValueTag::Null; }
    bool AtEnd() const { return Remaining() <= 0; }
    qsizetype Position() const { return FBase + FPos; }
    qsizetype Remaining() const { return FTotal - Position(); }

    int32_t ReadInteger();
    bool ReadBoolean();
    double ReadFloat();
    double ReadDate();  // days since 1899-12-30
    // An amount rounded to whole ten-thousandths (an integer tag counts whole units).
    int64_t ReadCurrency();
    QString ReadString();
    QString ReadScrambled();
    QByteArray ReadRawString();  // the stored bytes, neither unscrambled nor decoded
    void ReadListBegin();
    void ReadListEnd();
    void SkipValue();
    // Raw bytes between two values; raises EReadError when fewer remain. The
    // bytes stay valid until the next read.
    QByteArrayView ReadRaw(qsizetype size);

    static constexpr int MaxSkipDepth = 64;

private:
    [[noreturn]] void Fail() const;
    // Makes at least size bytes from the position lie in the window, reading
    // from the device; raises EReadError when the data has fewer.
    void Refill(qsizetype size) const;
    uint8_t ReadTag()
    {
        if (FPos >= FSize)
            Refill(1);
        return uint8_t(FData[FPos++]);
    }
    const char* Take(qsizetype size)
    {
        if (size < 0 || size > FSize - FPos)
            Refill(size);
        const char* p = FData + FPos;
        FPos += size;
        return p;
    }
    int32_t ReadIntegerBody(uint8_t tag);
    QByteArrayView ReadStringBytes();
    void SkipValue(int depth);

    // The window: FSize bytes at FData, the first of them at offset FBase of
    // the data; FTotal bytes in all.
    mutable const char* FData;
    mutable qsizetype FSize;
    mutable qsizetype FPos = 0;
    mutable qsizetype FBase = 0;
    qsizetype FTotal;
    QIODevice* FDevice = nullptr;
    qsizetype FWindowSize = 0;
    mutable std::vector<char> FWindow;
};
