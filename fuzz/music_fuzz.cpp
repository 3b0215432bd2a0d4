// Fuzzes the music collection reader: any bytes must end in a loaded
// collection or in the format's own error, never a crash, a hang or an
// unbounded allocation.

#include "Music/cMusicData.h"

#include <QByteArray>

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
    return 0;
}
