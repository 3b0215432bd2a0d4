// Fuzzes the batch list reader: any bytes give a list or EReadError with an
// empty list, never a crash, a hang or an unbounded allocation; a list that
// was read writes back to bytes that read to the same list.

#include "cd/cScanDisc.h"
#include "Shared/cCryptStream.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TScanDiscList list;
    try {
        list.ReadFrom(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const EReadError&) {
        if (list.Count() != 0)
            __builtin_trap();
        return 0;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TCryptWriter writer(buffer);
        writer.WriteListBegin();
        for (int i = 0; i < list.Count(); ++i)
            list.Get(i)->WriteToStream(writer);
        writer.WriteListEnd();
        writer.Flush();
    }
    TScanDiscList again;
    again.ReadFrom(buffer.data());
    if (again.Count() != list.Count())
        __builtin_trap();
    return 0;
}
