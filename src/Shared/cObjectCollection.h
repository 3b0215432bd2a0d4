#pragma once
// The generic collection kind ("Object", extension "col"): plain data items
// in the main list and no lookup lists. It exercises the framework on its own.

#include "Shared/cData.h"

class TObjectList : public TMainDataList
{
public:
    using TMainDataList::TMainDataList;
    TDataObject* AddNew() override;
};

class TObjectRoot : public TRootItem
{
public:
    TObjectRoot();

    // The root data block of this kind is an empty list.
    void LoadRootData(TCryptReader& reader, int fileVersion, int dataVersion) override;
    void SaveRootData(TCryptWriter& writer) const override;
    bool MergeFile(const QString& path) override;
    void MergeLookupLists(TRootItem&) override {}
    TLookupList* GetLookupList(const TDataField&) const override { return nullptr; }
};

// The generic catalogue: just the framework's two fields.
class TObjectFieldList : public TGlobalDataFieldList
{
public:
    TObjectFieldList() { Initialise(); }
};
