#pragma once
// Text in collection files: Windows-1252 bytes. Text that Windows-1252 cannot
// hold is stored as UTF-8 behind a UTF-8 byte-order mark inside the same
// string, so nothing typed is lost while plain Windows-1252 text stays
// byte-identical to the format.

#include <QByteArray>
#include <QString>

namespace TextCodec {

// The character of each Windows-1252 byte.
extern const char16_t AnsiTable[256];
// The Windows-1252 byte of a character, or -1 when it has none.
int AnsiByteOf(char16_t c);

// Windows-1252 to text. The five bytes Windows-1252 leaves undefined map to
// the C1 controls of the same value, so every byte sequence survives a round trip.
QString DecodeAnsi(const char* data, qsizetype size);
inline QString DecodeAnsi(const QByteArray& bytes) { return DecodeAnsi(bytes.constData(), bytes.size()); }

// Text to Windows-1252; ok is false when some character has no Windows-1252 byte
// (it is then written as '?').
QByteArray EncodeAnsi(const QString& text, bool* ok = nullptr);

// The collection file's string encoding, both ways.
QByteArray EncodeFileText(const QString& text);
QString DecodeFileText(const char* data, qsizetype size);
inline QString DecodeFileText(const QByteArray& bytes) { return DecodeFileText(bytes.constData(), bytes.size()); }

// Compares two texts ignoring the case of the letters A to Z only; other
// characters compare by their Windows-1252 byte code (characters Windows-1252
// cannot hold sort after all of those). A prefix sorts first. Answers -1, 0 or 1.
int CompareTextAZ(QStringView a, QStringView b);
// The code a character compares by in CompareTextAZ (0 .. 0x100FF).
int SortCodeAZ(char16_t c);
// The letters A to Z lower-cased, everything else unchanged.
QString FoldAZ(QStringView s);

} // namespace TextCodec
