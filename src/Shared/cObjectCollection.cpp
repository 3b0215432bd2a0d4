/*
 * Implements the generic collection kind. New items are plain data items appended to the main
 * list, and the root data block is read and written as an empty list. Merging loads the other file
 * into a separate root, then takes its lookup lists and items.
 */
#include "Shared/cObjectCollection.h"

#include "Shared/cCryptStream.h"

TDataObject* TObjectList::AddNew()
{
    auto item = std::make_unique<TDataItem>(this, this);
    TDataItem* raw = item.get();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
    Add(std::move(item));
    return raw;
}

TObjectRoot::TObjectRoot()
{
    SetMainList(std::make_unique<TObjectList>(this));
}

void TObjectRoot::LoadRootData(TCryptReader& reader, int, int)
{
    reader.ReadListBegin();
    reader.ReadListEnd();
}

void TObjectRoot::SaveRootData(TCryptWriter& writer) const
{
    writer.WriteListBegin();
    writer.WriteListEnd();
}

bool TObjectRoot::MergeFile(const QString& path)
{
    TObjectRoot other;
    // A file that fails to load returns false before any merge, so this collection stays
    // unchanged.
    if (!other.LoadFromFile(path))
        return false;
    MergeLookupLists(other);
    MergeItems(other);
    return true;
}
