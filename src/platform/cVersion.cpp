/*
 * Builds version strings from the build's version macros, and reads the product web address once
 * from the machine settings file.
 */
#include "platform/cVersion.h"

#include "Version.h"
#include "platform/cSettingsStore.h"

QString GetVersionString(bool withRelease, const QString& suffix)
{
    // Version 3.2.0 gives "3.2" even withRelease, 3.2.1 gives "3.2.1", and a suffix "beta" appends
    // " beta".
    QString v = (withRelease && ALMANAC_VERSION_PATCH != 0)
                    ? QStringLiteral("%1.%2.%3").arg(ALMANAC_VERSION_MAJOR).arg(ALMANAC_VERSION_MINOR).arg(ALMANAC_VERSION_PATCH)
                    : QStringLiteral("%1.%2").arg(ALMANAC_VERSION_MAJOR).arg(ALMANAC_VERSION_MINOR);
    if (!suffix.isEmpty())
        v += u' ' + suffix;
    return v;
}

QString PackageVersionString() { return QStringLiteral(ALMANAC_VERSION_STRING); }

QString ProductWebAddress()
{
    // Read once per process, on the first call, so later edits to the machine file go unseen; a
    // blank value falls back to the built-in address.
    static const QString address = [] {
        const TSettingsStore machine(TSettingsStore::DefaultMachinePath(), true);
        const QString set = machine.ReadString(QStringLiteral("Product"), QStringLiteral("WebAddress")).trimmed();
        return set.isEmpty() ? QStringLiteral("https://www.quirlbeckworks.example/musicalmanac/") : set;
    }();
    return address;
}
