/*
 * Keeps one window's geometry record as base64 text in the settings store; reading gives an empty
 * array for anything absent, too long or undecodable, and writing answers false instead of
 * throwing.
 */
#include "shell/cFormPlacement.h"

#include "platform/cErrors.h"

namespace PlacementStore {

QByteArray Read(const TSettingsStore& store, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString text = store.ReadString(Section, name);
    // base64 takes 4 characters for 3 bytes.
    if (text.isEmpty() || text.size() > (MaxRecordSize / 3 + 1) * 4)
        return {};
    // Aborting on a bad character makes damaged text decode to nothing, never to part of a record.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return *decoded;
}

bool Write(TSettingsStore& store, const QString& name, const QByteArray& record) noexcept
{
    if (name.isEmpty() || record.isEmpty())
        return false;
    try {
        store.WriteString(Section, name, QString::fromLatin1(record.toBase64()));
        return true;
    } catch (const EAlmanacError&) {
        // A placement that cannot be kept is not worth a message.
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace PlacementStore
