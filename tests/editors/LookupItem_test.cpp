// The lookup item editor: names as typed, the sort name that follows, the
// generate operations and the duplicate check, then the dialog.

#include "EditorsFixture.h"
#include "editors/fLookupItem.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace MusicField;

namespace {

struct LookupItemFixture : EditorsFixture
{
    // The artist lookup list the tests edit, and the "Jo Rivers" entry the constructor adds to it.
    TLookupList& artists = List(Artist);
    TLookupItem* rivers = nullptr;

    LookupItemFixture()
    {
        // Sets last and first names on "Jo Rivers" directly, then calls ItemChanged; the tests
        // later expect its sort name "Rivers, Jo" to be found as a duplicate.
        rivers = Named(Artist, "Jo Rivers");
        rivers->LastName = QStringLiteral("Rivers");
        rivers->FirstName = QStringLiteral("Jo");
        artists.ItemChanged(rivers);
    }
    QStringList SortNames() const
    {
        // Lists each entry's sort name in list order; the acceptance test expects this to come out
        // alphabetical.
        QStringList out;
        for (int i = 0; i < artists.Count(); ++i)
            out << artists.Lookup(i)->SortName();
        return out;
    }
};

} // namespace

TEST_F(LookupItemFixture, SortNameFollowsTheNamesAsTypedAndGenerateFillsThem)
{
    // The edit starts from a copy of the entry's name, last name, first name and article, and
    // nothing is written to the entry until Accept.
    TLookupItemEdit edit(*abba, &artists);
    EXPECT_EQ(edit.Names, (TLookupNames{"Abba", "", "", ""}));
    edit.Names = {"The Lanterns", "", "", ""};
    // With no name parts filled in, the sort name is just the name.
    EXPECT_EQ(edit.SortName(), "The Lanterns");
    edit.GenerateNamePartsFromName();
    // Generating splits a leading "The" into the article and keeps the rest as the last name. The
    // sort name then puts the article after a comma.
    EXPECT_EQ(edit.Names, (TLookupNames{"The Lanterns", "Lanterns", "", "The"}));
    EXPECT_EQ(edit.SortName(), "Lanterns, The");
    edit.Names.FirstName = QStringLiteral("Bright");
    // The name is rebuilt as article, first name and last name.
    edit.GenerateNameFromNameParts();
    EXPECT_EQ(edit.Names.Name, "The Bright Lanterns");
    // Parts generated again come from the new name alone: no first name of
    // the earlier parts stays beside the article, nor an article beside a first name.
    edit.Names = {"The Blue Dancers", "Dance", "Blue", ""};
    edit.GenerateNamePartsFromName();
    EXPECT_EQ(edit.Names, (TLookupNames{"The Blue Dancers", "Blue Dancers", "", "The"}));
    EXPECT_EQ(edit.SortName(), "Blue Dancers, The");
    edit.Names.Name = QStringLiteral("Anna Berg");
    // A two-word name with no article becomes first and last name.
    edit.GenerateNamePartsFromName();
    EXPECT_EQ(edit.Names, (TLookupNames{"Anna Berg", "Berg", "Anna", ""}));
    EXPECT_EQ(abba->Name, "Abba");  // nothing reaches the entry before OK
    edit.Names.Name.clear();
    // An empty name cannot be accepted.
    EXPECT_FALSE(edit.CanAccept());
}

TEST_F(LookupItemFixture, AnotherEntrysNameOrSortNameIsRefused)
{
    TLookupItem* added = static_cast<TLookupItem*>(artists.AddNew());
    TLookupItemEdit edit(*added, &artists);
    // The sort name of Jo Rivers, typed in other case.
    edit.Names.Name = QStringLiteral("rivers, jo");
    // A refused Accept shows a message quoting the typed text, and the new entry's name stays
    // empty.
    EXPECT_FALSE(edit.Accept());
    EXPECT_EQ(ui.Messages(), QStringList({"rivers, jo is already in the list."}));
    EXPECT_TRUE(added->Name.isEmpty());
    edit.Names.Name = QStringLiteral("BEATLES");
    // "BEATLES" matches another entry's name apart from case, so it is refused as well.
    EXPECT_FALSE(edit.Accept());

    // An entry keeping its own name is no duplicate; accepting puts it in its place.
    TLookupItemEdit own(*rivers, &artists);
    own.Names.FirstName = QStringLiteral("Al");
    // Accept writes the new first name to the entry, and the list puts the entry in its place for
    // its new sort name, as the sorted list below shows.
    EXPECT_TRUE(own.Accept());
    EXPECT_EQ(rivers->SortName(), "Rivers, Al");
    edit.Names = {"Aardvark", "", "", ""};
    EXPECT_TRUE(edit.Accept());
    EXPECT_EQ(SortNames(), QStringList({"Aardvark", "Abba", "Beatles", "Cream", "Rivers, Al", "Zappa"}));
}

TEST_F(LookupItemFixture, DialogKeepsOkForAUsableNameAndStaysOpenOnADuplicate)
{
    TfmLookupItemBase dialog(nullptr, *abba, &artists);
    dialog.show();
    // Looks up the name, last name, article and sort name edits and the OK button by object name.
    auto* name = dialog.findChild<QLineEdit*>("edName");
    auto* last = dialog.findChild<QLineEdit*>("edLastName");
    auto* the = dialog.findChild<QLineEdit*>("edThe");
    auto* sortName = dialog.findChild<QLineEdit*>("edSortName");
    auto* ok = dialog.findChild<QPushButton*>("btOK");
    ASSERT_TRUE(name && last && the && sortName && ok);
    EXPECT_EQ(name->text(), "Abba");
    EXPECT_EQ(name->maxLength(), 255);
    // The sort name edit is read-only, so it can only change through the other edits.
    EXPECT_TRUE(sortName->isReadOnly());
    EXPECT_TRUE(ok->isEnabled());

    name->clear();
    // OK is enabled only while the name is not empty.
    EXPECT_FALSE(ok->isEnabled());
    name->setText(QStringLiteral("The Lanterns"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("btGenerateNamePartsFromName"), Qt::LeftButton);
    EXPECT_EQ(last->text(), "Lanterns");
    EXPECT_EQ(the->text(), "The");
    EXPECT_EQ(sortName->text(), "Lanterns, The");
    the->clear();
    // Clearing the article updates the sort name at once.
    EXPECT_EQ(sortName->text(), "Lanterns");
    QTest::mouseClick(dialog.findChild<QPushButton*>("btGenerateNameFromNameParts"), Qt::LeftButton);
    EXPECT_EQ(name->text(), "Lanterns");

    name->setText(QStringLiteral("rivers, jo"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(ui.Messages(), QStringList({"rivers, jo is already in the list."}));
    // On a duplicate the dialog stays open with a message, and the entry keeps its name.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(abba->Name, "Abba");

    name->setText(QStringLiteral("ABBA"));
    // "ABBA" is the entry's own name in another case, so it is accepted. The name parts left by
    // the earlier edits are written along with it.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(abba->Name, "ABBA");
    EXPECT_EQ(abba->LastName, "Lanterns");  // the parts as they were left
}

TEST_F(LookupItemFixture, CancelLeavesTheEntryAlone)
{
    // The handler changes the name and clicks Cancel, so Execute returns false and the entry keeps
    // "Abba".
    OnModal<TfmLookupItemBase>([](TfmLookupItemBase* d) {
        EXPECT_EQ(d->windowTitle(), "Edit Artist/Composer");
        d->findChild<QLineEdit*>("edName")->setText(QStringLiteral("Changed"));
        QTest::mouseClick(d->findChild<QPushButton*>("btCancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(TfmLookupItemBase::Execute(nullptr, *abba, "Edit Artist/Composer", &artists));
    EXPECT_EQ(abba->Name, "Abba");
}
