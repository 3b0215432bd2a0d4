#pragma once
// The placement store: where each remembered window was. Every window has one
// value under the section "WindowPlacement" of the settings store, named after
// the window's object name and holding the window system's geometry record as
// base64 text. The windows' half (TFormPlacement) applies and reads the record.

#include "platform/cSettingsStore.h"

#include <QByteArray>
#include <QString>

namespace PlacementStore {

inline const QString Section = QStringLiteral("WindowPlacement");
// Records larger than this are not placements; they are ignored when read.
constexpr int MaxRecordSize = 64 * 1024;

// The stored record of the named window; empty when there is none, or when the
// value is not valid base64 or is implausibly large.
QByteArray Read(const TSettingsStore& store, const QString& name);
// Stores the record under the window's name. Answers false when the name is
// empty or the store could not be written; never throws.
bool Write(TSettingsStore& store, const QString& name, const QByteArray& record) noexcept;

} // namespace PlacementStore
