// Fuzzes the reader of disc-database entries (xmcd text from the network or
// the local cache): any bytes give an entry whose tracks stay within the
// disc's track count, never a crash or a hang, and that writes back in
// lines the protocol allows.

#include "cd/cDiscDbControl.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int trackCount = data[0] % 101;  // 0: not known
    const TDiscDbEntryPtr e =
        TDiscDbControl::ParseXmcd(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)), trackCount);
    if (e->Tracks.size() > size_t(trackCount > 0 ? trackCount : 99))
        __builtin_trap();
    // What was read writes back to text that reads to the same tracks, in
    // lines of at most 256 bytes, each whole UTF-8 and ending on a whole escape.
    const QByteArray written = TDiscDbControl::WriteXmcd(*e);
    for (const QByteArray& line : written.split('\n')) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)utf8.decode(line);
        qsizetype backslashes = 0;
        while (backslashes < line.size() && line.at(line.size() - 1 - backslashes) == '\\')
            ++backslashes;
        if (line.size() > TDiscDbControl::MaxXmcdLineSize || utf8.hasError() || backslashes % 2 != 0)
            __builtin_trap();
    }
    if (TDiscDbControl::ParseXmcd(written, trackCount)->Tracks.size() != e->Tracks.size())
        __builtin_trap();
    return 0;
}
