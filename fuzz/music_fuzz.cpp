// Fuzzes the music collection reader: any bytes must end in a loaded
// collection or in the format's own error, never a crash, a hang or an
// unbounded allocation.

#include "Music/cMusicData.h"

#include "Shared/cCryptStream.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdlib>

namespace {

// The collection as the file would hold it, or "refused".
QByteArray Outcome(TMusicRoot& root, TCryptReader& reader)
{
    try {
        root.LoadFromReader(reader);
    } catch (const EAlmanacError&) {
        return QByteArrayLiteral("refused");
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        TCryptWriter writer(out);
        root.SaveToStream(writer);
        writer.Flush();
    }
    return out.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TMusicGlobalDataFieldList catalogue;
    static TMusicRoot root;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        root.LoadFromBytes(bytes);
        // Whatever was read must also write and compare.
        if (root.MainList->Count() > 0) {
            TAlbum* a = root.Album(0);
            (void)a->GetCaption();
            (void)a->GetTrackCount();
            if (a->HasThumbnail())
                (void)a->GetThumbnail();
        }
    } catch (const EAlmanacError&) {
    }
    root.Clear();

    // Read through a small window (as files are read, with its edges
    // everywhere), the same bytes give the same collection or the same refusal.
    TCryptReader whole(bytes);
    const QByteArray expected = Outcome(root, whole);
    root.Clear();
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    TCryptReader windowed(device, bytes.size(), 61);
    if (Outcome(root, windowed) != expected)
        abort();
    root.Clear();
    return 0;
}
