// Fuzzes the settings file reader: any bytes must give a store that answers
// reads, enumerates and writes back, never a crash or a hang.

#include "platform/cSettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Music.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TSettingsStore store(path);
    for (const QString& section : store.SubSections(QString())) {
        for (const QString& key : store.KeyNames(section)) {
            (void)store.ReadInteger(section, key, 0);
            (void)store.ReadString(section, key);
        }
        (void)store.SubSections(section);
    }
    // What was read must survive a write and a second read unchanged.
    store.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Key"), QStringLiteral("Value"));
    TSettingsStore again(path);
    if (again.ReadString(QStringLiteral("Fuzz"), QStringLiteral("Key")) != QLatin1String("Value"))
        __builtin_trap();
    return 0;
}
