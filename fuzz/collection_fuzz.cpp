// Fuzzes the collection file reader: any bytes must end in a loaded collection
// or in the format's own error, never a crash, a hang or an unbounded allocation.

#include "Shared/cObjectCollection.h"

#include <QByteArray>
#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TObjectFieldList catalogue;
    static TObjectRoot root;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        root.LoadFromBytes(bytes);
    } catch (const EAlmanacError&) {
    }
    root.Clear();
    return 0;
}
