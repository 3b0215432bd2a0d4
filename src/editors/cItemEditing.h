#pragma once
// What every item editor shares, without a window: the backup copy and the
// change test, the values of lookup drop-downs, dates, lengths and cover
// file names as the controls show them.

#include "Shared/cData.h"

#include <QDate>
#include <memory>
#include <optional>
#include <vector>

// The backup copy an editor takes when it opens and the change test against it.
class TItemBackup
{
public:
    // Takes the copy of item (no parent, no list, a new identifier), or none.
    void Take(const TDataItem* item);
    const TDataItem* Get() const { return FBackup.get(); }
    // Whether item differs from the copy. Lookup entries renamed meanwhile
    // are shared by both, so the editor reports them through NoteLookupRenamed.
    bool Changed(const TDataItem& item) const;
    void NoteLookupRenamed() { FLookupRenamed = true; }
    bool LookupRenamed() const { return FLookupRenamed; }

private:
    std::unique_ptr<TDataItem> FBackup;
    bool FLookupRenamed = false;
};

// A lookup drop-down's value: the chosen entry, or the typed text.
struct TLookupChoice
{
    TLookupItem* Entry = nullptr;
    QString Text;

    static TLookupChoice Of(TLookupItem* entry);
    bool operator==(const TLookupChoice&) const = default;
};

// The entry a choice stands for: the chosen one; none for empty text; else
// the list's entry of that name or sort name, added when there is none.
TLookupItem* ResolveLookup(const TLookupChoice& choice, TLookupList* list);

// The entry of the n-th (from 0) credit of field fieldID, or none: the
// editors show a field held as credits (the genres) in several drop-downs.
TLookupItem* NthCredit(const TCreditList& credits, int fieldID, int n);

// Moves an editor's values into an item: only those that differ from what
// was loaded, so that what the user left alone keeps the item's own value.
// Typed lookup text is found or added in root's lookup lists.
class TChangedValues
{
public:
    explicit TChangedValues(const TRootItem* root) : FRoot(root) {}

    TLookupList* List(int fieldID) const;
    template <class S>  // QString or TText
    void Text(S& member, const QString& now, const QString& was) const
    {
        if (now != was)
            member = now;
    }
    void Lookup(TLookupItem*& member, const TLookupChoice& now, const TLookupChoice& was, int fieldID) const;
    template <class T, class V>
    void Value(T& member, const V& now, const V& was) const
    {
        if (now != was)
            member = now;
    }
    // When any drop-down of a field held as credits changed, its credits are
    // replaced by the entries of the drop-downs in their order (each once).
    void Credits(TCreditList& credits, int fieldID, const std::vector<TLookupChoice>& now,
                 const std::vector<TLookupChoice>& was) const;

private:
    const TRootItem* FRoot;
};

// Dates of the date pickers: none for 0 (and for a value that is no date).
std::optional<QDate> DaysToDate(double days);
double DateToDays(const std::optional<QDate>& date);

// Lengths typed as "mm:ss" (seconds may exceed 59: "03:75" is 255) or as
// plain seconds; no value for anything else.
std::optional<int> ParseLengthText(const QString& text);

// The folder of covers from the preferences (the data folder's Covers when unset).
QString CoversFolder();
