// Databases of the earlier program (QoR Music 3.x, extension "qor"): the
// collection file's layout in an older form, with its own header, no field
// names block, no counters and unscrambled texts. They are read through the
// same record readers, steered by the file's data version and the layout
// version 90, into a new collection without a file name.

#include "Music/cMusicData.h"

#include "Shared/cCryptStream.h"
#include "platform/cUserInterface.h"

#include <QFileInfo>
#include <QCoreApplication>

namespace {

QString NotQoRMusic()
{
    return QCoreApplication::translate("TMusicRoot", "This is not a valid QoR Music 3.x database");
}

} // namespace

bool TMusicRoot::IsLegacyFileName() const
{
    // A collection read from memory, without a file name, is a collection file.
    return !FileName.isEmpty() && QFileInfo(FileName).suffix().toLower() != GetFileExtension();
}

void TMusicRoot::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    // A database of the earlier program becomes a new collection, with the
    // defaults it was given when made; a collection file that stores no list
    // of its own means the English defaults, whatever the user's language.
    if (IsLegacyFileName()) {
        LoadLegacy(reader);
        return;
    }
    for (const int id : CollectorLookupFieldIDs())
        if (TLookupList* list = LookupListByID(id))
            list->Reset(TLookupList::TDefaults::FileNames);
    TRootItem::LoadFromStream(reader, fileVersion, dataVersion);
}

void TMusicRoot::LoadLegacy(TCryptReader& reader)
{
    reader.Context = this;
    try {
        if (reader.ReadString() != QLatin1String("QoR"))
            throw EData(NotQoRMusic());
        if (reader.ReadString() != QLatin1String("Music"))
            throw EData(NotQoRMusic());
        const int dataVersion = reader.ReadInteger();
        // No layout is known outside these versions: the records would be misread.
        if (dataVersion < OldestLegacyDataVersion || dataVersion > GetDataVersion())
            throw EReadError(QStringLiteral("Unknown data version"));
        // The message breaks its line with CR LF, as it always has.
        UserInterface().ShowInfo(QCoreApplication::translate("TMusicRoot",
                                                            "This database was created with QoR Music.\n"
                                                            "It will be imported into a NEW Music Almanac database now.")
                                     .replace(u'\n', QLatin1String("\r\n")));
        // A new collection: saving asks for a name, and the old file is never written.
        FileName.clear();
        FileDate = QDateTime();
        reader.Scrambled = false;
        // Every identifier read is registered, so NextID ends above all of them.
        LoadRootData(reader, LegacyFileVersion, dataVersion);
        MainList->LoadFromStream(reader, LegacyFileVersion, dataVersion);
    } catch (const EReadError&) {
        throw EData(QCoreApplication::translate("TMusicRoot", "This is not a valid QoR database"));
    }
    MainList->SetCapacity(MainList->Count());
    // The file has no counters: new albums are numbered after the highest one read.
    for (int i = 0; i < MainList->Count(); ++i)
        if (const int index = MainList->Item(i)->Index; index >= NextIndex && index < INT32_MAX)
            NextIndex = index + 1;
}
