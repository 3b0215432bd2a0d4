#pragma once
// Editing one lookup entry: its display name and name parts as typed, the sort
// name that follows from them, the two generate operations, and the check
// against the other entries of its list before the entry takes the new names.

#include "Shared/cData.h"

// The four texts the user edits.
struct TLookupNames
{
    QString Name;
    QString LastName;
    QString FirstName;
    QString The;

    bool operator==(const TLookupNames&) const = default;
};

class TLookupItemEdit
{
public:
    // item is an entry of list (not owned); list may be none (no duplicate check).
    TLookupItemEdit(TLookupItem& item, TLookupList* list);

    TLookupItem& Item() const { return FItem; }
    TLookupList* List() const { return FList; }

    // What the boxes hold; starts as the entry's names.
    TLookupNames Names;

    // The sort name of the names as typed.
    QString SortName() const;
    // A display name is required.
    bool CanAccept() const { return !Names.Name.isEmpty(); }
    // Fill the name parts from the display name, or the display name from the parts.
    void GenerateNamePartsFromName();
    void GenerateNameFromNameParts();

    // Another entry of the list whose display name or sort name is the typed
    // display name, ignoring case; none when there is none.
    TLookupItem* Duplicate() const;
    static QString DuplicateMessage(const QString& name);

    // Stores the names into the entry and puts it in its place in the list;
    // false (after the duplicate message) when another entry has that name.
    bool Accept();

private:
    void ToScratch() const;
    TLookupItem& FItem;
    TLookupList* FList;
    mutable TLookupItem FScratch{nullptr, nullptr};
};
