/*
 * Converts between text and Windows-1252 bytes using one 32-entry table for the bytes 0x80 to
 * 0x9F; every other byte below 0x100 stands for the code point of the same value. EncodeFileText
 * and DecodeFileText build the collection string form on top of this. The form is plain
 * Windows-1252 when every character fits, and otherwise a UTF-8 mark followed by UTF-8; the
 * decoder accepts the UTF-8 form only where the encoder would have produced it. CompareTextAZ and
 * SortCodeAZ order text by the same byte codes with only A to Z compared without case, and FoldAZ
 * lower-cases just those letters.
 */
#include "platform/cTextCodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the undefined ones map to
// the C1 control of the same value.
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int AnsiByte(char16_t c)
{
    // These ranges map to themselves, so only the rest need the table search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // A linear search over the 32 entries. The C1 controls standing for undefined bytes are in the
    // table, so they map back to their bytes.
    for (int i = 0; i < 32; ++i)
        if (HighTable[i] == c)
            return 0x80 + i;
    return -1;
}

const QByteArray Bom("\xEF\xBB\xBF", 3);
// The mark's three bytes read as Windows-1252 characters; used to spot text whose Windows-1252
// form would begin with the mark.
const QString BomAsAnsi = QStringLiteral(u"\u00EF\u00BB\u00BF");

} // namespace

namespace TextCodec {

namespace {
struct TAnsiTable
{
    char16_t Chars[256];
    constexpr TAnsiTable() : Chars()
    {
        for (int b = 0; b < 256; ++b)
            Chars[b] = (b >= 0x80 && b < 0xA0) ? HighTable[size_t(b - 0x80)] : char16_t(b);
    }
};
constexpr TAnsiTable AnsiTableData;
} // namespace

// The macro copies the compile-time table into the exported array, 16 entries per use.
const char16_t AnsiTable[256] = {
#define R16(n) AnsiTableData.Chars[n], AnsiTableData.Chars[n + 1], AnsiTableData.Chars[n + 2], AnsiTableData.Chars[n + 3], \
               AnsiTableData.Chars[n + 4], AnsiTableData.Chars[n + 5], AnsiTableData.Chars[n + 6], AnsiTableData.Chars[n + 7], \
               AnsiTableData.Chars[n + 8], AnsiTableData.Chars[n + 9], AnsiTableData.Chars[n + 10], AnsiTableData.Chars[n + 11], \
               AnsiTableData.Chars[n + 12], AnsiTableData.Chars[n + 13], AnsiTableData.Chars[n + 14], AnsiTableData.Chars[n + 15]
    R16(0), R16(16), R16(32), R16(48), R16(64), R16(80), R16(96), R16(112),
    R16(128), R16(144), R16(160), R16(176), R16(192), R16(208), R16(224), R16(240)
#undef R16
};

int AnsiByteOf(char16_t c)
{
    return AnsiByte(c);
}

QString DecodeAnsi(const char* data, qsizetype size)
{
    // One character per byte, so the output has as many characters as the input has bytes.
    QString out(size, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? HighTable[b - 0x80] : char16_t(b);
    }
    return out;
}

QByteArray EncodeAnsi(const QString& text, bool* ok)
{
    // One byte per UTF-16 unit, with '?' wherever AnsiByte gives -1.
    QByteArray out(text.size(), Qt::Uninitialized);
    bool allOk = true;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = AnsiByte(s[i]);
        if (b < 0) {
            allOk = false;
            out[i] = '?';
        } else {
            out[i] = static_cast<char>(b);
        }
    }
    if (ok)
        *ok = allOk;
    return out;
}

QByteArray EncodeFileText(const QString& text)
{
    bool ok = true;
    QByteArray ansi = EncodeAnsi(text, &ok);
    // A text that itself starts with the mark's three Windows-1252 characters
    // takes the UTF-8 form too, so that reading it back cannot mistake it.
    if (ok && !text.startsWith(BomAsAnsi))
        return ansi;
    return Bom + text.toUtf8();
}

QString DecodeFileText(const char* data, qsizetype size)
{
    if (size >= 3 && data[0] == '\xEF' && data[1] == '\xBB' && data[2] == '\xBF') {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The whole buffer is decoded in one call, and hasError then reports any invalid sequence
        // in it.
        QString text = decoder(QByteArrayView(data + 3, size - 3));
        // Only what the encoder would have written in this form is read as UTF-8;
        // anything else is Windows-1252 text that happens to start with these bytes.
        if (!decoder.hasError()) {
            bool ok = true;
            EncodeAnsi(text, &ok);
            // Windows-1252 text made of the mark's three characters followed by "ABC" decodes here
            // as UTF-8 "ABC". That fits Windows-1252 and lacks the mark, so it falls through and
            // is read whole as Windows-1252.
            if (!ok || text.startsWith(BomAsAnsi))
                return text;
        }
    }
    return DecodeAnsi(data, size);
}

namespace {

inline int SortCode(char16_t c)
{
    // Lower-case ASCII compares as upper case: 'a' (0x61) gives 0x41.
    if (c >= u'a' && c <= u'z')
        return c - 32;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    const int b = AnsiByte(c);
    // Characters outside Windows-1252 get 0x100 + c, which sorts after every byte code; the
    // largest is 0x100FF.
    return b >= 0 ? b : 0x100 + c;
}

} // namespace

int CompareTextAZ(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        // Equal units skip SortCode.
        if (pa[i] == pb[i])
            continue;
        const int ca = SortCode(pa[i]), cb = SortCode(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter sorts first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int SortCodeAZ(char16_t c)
{
    return SortCode(c);
}

QString FoldAZ(QStringView s)
{
    QString out = s.toString();
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < out.size(); ++i)
        if (d[i] >= u'A' && d[i] <= u'Z')
            d[i] = char16_t(d[i] + 32);
    return out;
}

} // namespace TextCodec
