/*
 * Provides the window-free pieces that item editors share. These are a backup copy for the change
 * test, the resolving of drop-down choices into lookup entries, writing back only the edited
 * values, and conversions for dates, lengths and the covers folder. TChangedValues compares each
 * control's current value with the value loaded and touches the item only where they differ. It
 * resolves lookups and credits through the root's lookup lists.
 */
#include "editors/cItemEditing.h"

#include "Music/cMusicPrefs.h"
#include "Shared/cDataLookups.h"
#include "platform/cFloatCodec.h"
#include "platform/cPaths.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>

// ---------------------------------------------------------------- TItemBackup

void TItemBackup::Take(const TDataItem* item)
{
    // A new Take replaces any earlier copy and clears the renamed note, so each session starts
    // unchanged.
    FBackup = item ? item->Copy(nullptr, nullptr, false) : nullptr;
    FLookupRenamed = false;
}

bool TItemBackup::Changed(const TDataItem& item) const
{
    // With no copy taken, every item counts as changed.
    return FLookupRenamed || !FBackup || !item.IsEqual(*FBackup);
}

// ---------------------------------------------------------------- lookups

TLookupChoice TLookupChoice::Of(TLookupItem* entry)
{
    return {entry, entry ? entry->SortName() : QString()};
}

TLookupItem* ResolveLookup(const TLookupChoice& choice, TLookupList* list)
{
    // A chosen entry wins over any text, and no list is consulted.
    if (choice.Entry)
        return choice.Entry;
    if (choice.Text.isEmpty() || !list)
        return nullptr;
    return list->FindOrAdd(choice.Text);
}

TLookupItem* NthCredit(const TCreditList& credits, int fieldID, int n)
{
    for (int i = 0; i < credits.Count(); ++i)
        if (credits.Credit(i)->FieldID == fieldID && n-- == 0)
            return credits.Credit(i)->LookupItem;
    return nullptr;
}

// ---------------------------------------------------------------- TChangedValues

TLookupList* TChangedValues::List(int fieldID) const
{
    return FRoot ? FRoot->LookupListByID(fieldID) : nullptr;
}

void TChangedValues::Lookup(TLookupItem*& member, const TLookupChoice& now, const TLookupChoice& was,
                            int fieldID) const
{
    // The member is reset only when the choice differs, and an empty typed text then sets it to
    // null.
    if (!(now == was))
        member = ResolveLookup(now, List(fieldID));
}

void TChangedValues::Credits(TCreditList& credits, int fieldID, const std::vector<TLookupChoice>& now,
                             const std::vector<TLookupChoice>& was) const
{
    if (now == was)
        return;
    // The loop runs backwards so that a deletion does not shift the credits still to be visited.
    for (int i = credits.Count() - 1; i >= 0; --i)
        if (credits.Credit(i)->FieldID == fieldID)
            credits.Delete(i);
    for (const TLookupChoice& choice : now)
        if (TLookupItem* entry = ResolveLookup(choice, List(fieldID)); entry && !credits.HasCredit(fieldID, entry))
            credits.AddCredit(fieldID, entry);
}

// ---------------------------------------------------------------- dates and lengths

std::optional<QDate> DaysToDate(double days)
{
    // 0 is the pickers' blank date, and NaN or infinity is refused before any conversion.
    if (days == 0 || !std::isfinite(days))
        return std::nullopt;
    const QDateTime dt = FloatCodec::DaysToDateTime(days);
    if (!dt.isValid())
        return std::nullopt;
    return dt.date();
}

double DateToDays(const std::optional<QDate>& date)
{
    // A missing or invalid date goes back to 0, the reverse of DaysToDate. A valid date is
    // converted at midnight.
    if (!date || !date->isValid())
        return 0;
    return FloatCodec::DateTimeToDays(QDateTime(*date, QTime(0, 0)));
}

std::optional<int> ParseLengthText(const QString& text)
{
    // Each part takes up to five digits. " 3:75 " gives 3 * 60 + 75 = 255, and "90" gives 90
    // seconds.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(?:(\\d{1,5}):)?(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int minutes = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
    return minutes * 60 + m.captured(2).toInt();
}

// ---------------------------------------------------------------- file names

QString CoversFolder()
{
    // An empty folder preference counts as unset.
    if (TMusicPrefs* prefs = MusicPrefs(); prefs && !prefs->CoversFolder.isEmpty())
        return prefs->CoversFolder;
    return Paths::DataRoot() + QStringLiteral("Data/Covers/");
}
