/*
 * Checks the base data objects: identifiers drawn lazily from the root's NextID, ownership moving
 * through unique_ptr on insert and remove, sorting by key fields with an identifier tie-break, the
 * base value interface answering "no value" for fields it does not know, and tree building through
 * a recording sink. Field 1 of the object catalogue is the identifier field and field 2 is the
 * index field.
 */
#include "Shared/cObjectCollection.h"
#include "Shared/cPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct DataObjects : ::testing::Test
{
    TObjectFieldList catalogue;
    TObjectRoot root;
    const TDataField& idField = *catalogue.FieldByID(1);
    const TDataField& indexField = *catalogue.FieldByID(2);

    TDataItem* AddItem(int index)
    {
        auto* item = static_cast<TDataItem*>(root.MainList->AddNew());
        item->Index = index;
        return item;
    }
};

} // namespace

// An item keeps ID -1 until GetID is first called, and then takes the root's NextID. Here b is
// asked first, so b gets 0 and a gets 1, and NextID ends at 2.
TEST_F(DataObjects, IdentifiersAreAllocatedOnFirstUse)
{
    EXPECT_EQ(root.GetCaption(), QStringLiteral("[New Collection]"));
    TDataItem* a = AddItem(1);
    TDataItem* b = AddItem(2);
    EXPECT_EQ(a->ID, -1);
    EXPECT_EQ(b->GetID(), 0);
    EXPECT_EQ(a->GetID(), 1);
    EXPECT_EQ(a->GetID(), 1);
    EXPECT_EQ(root.NextID, 2);

    // A copy that keeps the identifier of an item without one has none either.
    TDataItem* c = AddItem(7);
    // A copy that keeps the identifier carries -1 over unchanged. A copy that does not keep it
    // starts at -1 and draws the next identifier (2) on first use.
    auto kept = c->Copy(&root, root.MainList.get(), true);
    EXPECT_EQ(kept->ID, -1);
    EXPECT_EQ(c->ID, -1);
    EXPECT_EQ(kept->Index, 7);
    auto fresh = a->Copy(&root, root.MainList.get(), false);
    EXPECT_EQ(fresh->ID, -1);
    EXPECT_EQ(fresh->GetID(), 2);
    EXPECT_EQ(a->Copy(&root, root.MainList.get(), true)->ID, 1);

    // RegisterID raises NextID above a registered identifier but never lowers it: 5 after 5 gives
    // 6, 9 after 5 stays 9, and -1 changes nothing.
    struct Case { int next, registered, expected; };
    for (const Case& k : {Case{5, 5, 6}, Case{9, 5, 9}, Case{0, -1, 0}}) {
        root.NextID = k.next;
        root.RegisterID(k.registered);
        EXPECT_EQ(root.NextID, k.expected);
    }
}

// InsertBefore returns -1 and leaves the pointer with the caller when the anchor is not in the
// list. On success it returns the position and takes ownership.
TEST_F(DataObjects, ListOperationsKeepOwnershipClear)
{
    TDataItem* a = AddItem(1);
    TDataItem* b = AddItem(2);
    TDataItem outside(nullptr, nullptr);
    std::unique_ptr<TDataObject> item = std::make_unique<TDataItem>(&root, root.MainList.get());
    EXPECT_EQ(root.MainList->InsertBefore(item, &outside), -1);
    ASSERT_TRUE(item);  // still the caller's
    root.NextIndex = 40;
    EXPECT_EQ(root.MainList->InsertBefore(item, b), 1);
    EXPECT_FALSE(item);
    // An inserted item gets the root's NextIndex (40 here).
    EXPECT_EQ(root.MainList->Item(1)->Index, 40);  // the main list assigns the next index
    EXPECT_EQ(root.MainList->IndexOfID(-1), -1);
    EXPECT_EQ(root.MainList->FindByID(b->GetID()), b);
    std::unique_ptr<TDataObject> taken = root.MainList->Remove(a);
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(root.MainList->Count(), 2);
    // A list built with no root asserts on AddNew.
    EXPECT_THROW(TDataList(nullptr).AddNew(), EAssertionFailed);
    try {
        TDataList(nullptr).AddNew();
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("TDataList.AddNew : Dummy function should not be called (Shared\\cData, line ")));
    }
    root.MainList->FreeAll();
    // After the list is emptied, Renumber resets NextIndex to 1.
    root.Renumber();
    EXPECT_EQ(root.NextIndex, 1);
}

// Identifiers 0 to 3 carry indexes 2, 1, 2, 1. Ascending by index gives 1, 3, 0, 2, and descending
// gives 0, 2, 1, 3, because with Sort the tied identifiers still ascend.
TEST_F(DataObjects, SortingUsesKeysThenIdentifiers)
{
    // Index values: 2, 1, 2, 1 with identifiers 0..3.
    for (int index : {2, 1, 2, 1})
        AddItem(index)->GetID();
    auto ids = [&] {
        QList<int> out;
        for (int i = 0; i < root.MainList->Count(); ++i)
            out << root.MainList->Item(i)->ID;
        return out;
    };
    root.MainList->Sort({{&indexField, 1}});
    EXPECT_EQ(ids(), (QList<int>{1, 3, 0, 2}));
    root.MainList->Sort({{&indexField, -1}});
    EXPECT_EQ(ids(), (QList<int>{0, 2, 1, 3}));  // ties still ascending by identifier
    root.MainList->Sort({});
    EXPECT_EQ(ids(), (QList<int>{0, 1, 2, 3}));
    // With SortByField the tied identifiers follow the direction too, giving 3, 1, 2, 0.
    root.MainList->SortByField(indexField, -1);
    EXPECT_EQ(ids(), (QList<int>{3, 1, 2, 0}));  // only the tie-break follows the direction
    root.MainList->Sort({{&idField, -1}});
    EXPECT_EQ(ids(), (QList<int>{3, 2, 1, 0}));
}

// For a field the item does not know, the base getters return their "no value" results: an empty
// string, -1, -1.0, 2 for yes/no, and nullptr. The lookup setters and queries throw EData, and the
// message shows the name with its ampersands dropped.
TEST_F(DataObjects, BaseValueInterfaceMeansNoValue)
{
    TDataItem* a = AddItem(12);
    EXPECT_EQ(a->GetValueAsString(indexField), QStringLiteral("12"));
    EXPECT_EQ(a->GetValueAsString(idField), QStringLiteral("0"));
    EXPECT_EQ(a->GetValueAsInteger(indexField), 12);
    TIntegerDataField other(99, QStringLiteral("Other && more"), MakeLevels({2}), 1, 50, false, -1);
    EXPECT_EQ(a->GetValueAsString(other), QString());
    EXPECT_EQ(a->GetValueAsInteger(other), -1);
    EXPECT_EQ(a->GetValueAsDate(other), -1.0);
    EXPECT_EQ(a->GetValueAsFloat(other), -1.0);
    EXPECT_EQ(a->GetValueAsBoolean(other), 2);
    EXPECT_EQ(a->GetValueAsLookupItem(other, true), nullptr);
    try {
        a->SetValueAsLookupItem(other, nullptr, 0, nullptr);
        FAIL();
    } catch (const EData& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid field \"Other  more\"in setValueAsLookupItem"));
    }
    EXPECT_THROW(a->LookupItemUsed(other, nullptr, false, false), EData);
    EXPECT_THROW(a->IsLookupFieldEmpty(other), EData);
}

namespace {

// Records each sink call as text. AddNode returns the handles 1, 2, 3 and so on, so the log shows
// which node each child was added under.
class TRecordingTree : public ITreeSink
{
public:
    QStringList Log;
    int Next = 1;
    TTreeNode AddNode(TTreeNode parent, const QString& caption, int image, int selected, TDataObject*) override
    {
        Log << QStringLiteral("%1>%2 %3/%4").arg(quintptr(parent)).arg(caption).arg(image).arg(selected);
        return reinterpret_cast<TTreeNode>(quintptr(Next++));
    }
    void SetHasChildren(TTreeNode node, bool has) override { Log << QStringLiteral("%1 children %2").arg(quintptr(node)).arg(has); }
    void SetStateImage(TTreeNode, int) override {}
};

} // namespace

// Each item is added under the given parent in list order, with image 2 and selected image 3. The
// parent is then marked as having children.
TEST_F(DataObjects, TreeBuildingAddsEveryChildInOrder)
{
    AddItem(1);
    AddItem(2);
    TRecordingTree tree;
    root.MainList->AddChildrenToTree(tree, reinterpret_cast<TTreeNode>(quintptr(99)));
    EXPECT_EQ(tree.Log, (QStringList{QStringLiteral("99>0 2/3"), QStringLiteral("99>1 2/3"),
                                     QStringLiteral("99 children 1")}));
    EXPECT_EQ(root.MainList->Item(0)->GetLargeImageIndex(), 0);
}
