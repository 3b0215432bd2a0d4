#include "editors/cLookupItemEdit.h"

#include "platform/cUserInterface.h"

#include <QCoreApplication>

TLookupItemEdit::TLookupItemEdit(TLookupItem& item, TLookupList* list) : FItem(item), FList(list)
{
    Names = {item.Name, item.LastName, item.FirstName, item.The};
}

void TLookupItemEdit::ToScratch() const
{
    FScratch.Name = Names.Name;
    FScratch.LastName = Names.LastName;
    FScratch.FirstName = Names.FirstName;
    FScratch.The = Names.The;
}

QString TLookupItemEdit::SortName() const
{
    ToScratch();
    return FScratch.SortName();
}

void TLookupItemEdit::GenerateNamePartsFromName()
{
    // The parts come from the name alone: a part the name does not give is
    // emptied, so that a first name typed for an earlier name cannot remain
    // beside a new name's article ("The Blue Dancers" after "Blue Dance").
    ToScratch();
    FScratch.FirstName.clear();
    FScratch.LastName.clear();
    FScratch.The.clear();
    FScratch.GenerateNamePartsFromName();
    Names = {FScratch.Name, FScratch.LastName, FScratch.FirstName, FScratch.The};
}

void TLookupItemEdit::GenerateNameFromNameParts()
{
    ToScratch();
    FScratch.GenerateNameFromNameParts();
    Names = {FScratch.Name, FScratch.LastName, FScratch.FirstName, FScratch.The};
}

TLookupItem* TLookupItemEdit::Duplicate() const
{
    if (!FList)
        return nullptr;
    TLookupItem* found = FList->FindByName(Names.Name);
    return found == &FItem ? nullptr : found;
}

QString TLookupItemEdit::DuplicateMessage(const QString& name)
{
    return QCoreApplication::translate("TLookupItemEdit", "%1 is already in the list.").arg(name);
}

bool TLookupItemEdit::Accept()
{
    if (Duplicate()) {
        UserInterface().ShowInfo(DuplicateMessage(Names.Name));
        return false;
    }
    FItem.Name = Names.Name;
    FItem.LastName = Names.LastName;
    FItem.FirstName = Names.FirstName;
    FItem.The = Names.The;
    if (FList) {
        try {
            FList->ItemChanged(&FItem);
        } catch (const EData&) {
            // An entry that is not (or no longer) in the list keeps its names all the same.
        }
    }
    return true;
}
