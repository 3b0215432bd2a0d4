// Fuzzes the reader of the earlier program's databases: any bytes must end in
// an imported collection or in the format's own error, never a crash, a hang
// or an unbounded allocation; and what was imported must save as a collection
// file that reads back.

#include "Music/cMusicData.h"
#include "Shared/cCryptStream.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TMusicGlobalDataFieldList catalogue;
    static TMusicRoot root;
    static TMusicRoot again;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    root.Clear();
    root.FileName = QStringLiteral("fuzz.qor");
    bool imported = false;
    try {
        root.LoadFromBytes(bytes);
        imported = true;
    } catch (const EAlmanacError&) {
    }
    if (imported) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            TCryptWriter writer(buffer);
            root.SaveToStream(writer);
        }
        again.Clear();
        try {
            again.LoadFromBytes(buffer.data());
        } catch (const EAlmanacError&) {
            std::abort();  // an import that cannot be saved and read back loses the user's data
        }
        if (again.MainList->Count() != root.MainList->Count())
            std::abort();
    }
    root.Clear();
    again.Clear();
    return 0;
}
