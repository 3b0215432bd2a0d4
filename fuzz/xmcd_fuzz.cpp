// Fuzzes the reader of disc-database entries (xmcd text from the network or
// the local cache): any bytes give an entry whose tracks stay within the
// disc's track count, never a crash or a hang.

#include "cd/cDiscDbControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int trackCount = data[0] % 101;  // 0: not known
    const TDiscDbEntryPtr e =
        TDiscDbControl::ParseXmcd(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)), trackCount);
    if (e->Tracks.size() > size_t(trackCount > 0 ? trackCount : 99))
        __builtin_trap();
    // What was read writes back to text that reads to the same tracks.
    if (TDiscDbControl::ParseXmcd(TDiscDbControl::WriteXmcd(*e), trackCount)->Tracks.size() != e->Tracks.size())
        __builtin_trap();
    return 0;
}
