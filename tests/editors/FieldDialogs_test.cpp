// The field names dialog (rows, sorting, renaming and what a rename reaches)
// and the field defaults dialog (values, price check, the store, new albums).

#include "editors/cFieldEditors.h"
#include "editors/fAlbum.h"
#include "editors/fFieldDefaults.h"
#include "editors/fFieldNames.h"
#include "explorer/MainWindowFixture.h"
#include "ModalDialog.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

namespace {

// Adds two helpers that read TFieldNameRows in its current row order, so the tests can compare
// orders and find a field's row again after a sort.
struct FieldNamesFixture : MusicFixture
{
    // Collects each row's Caption in row order; the sort checks compare this list with a re-sorted
    // copy of itself.
    QStringList Captions(const TFieldNameRows& rows) const
    {
        QStringList out;
        for (const auto& r : rows.Rows())
            out << r.Caption;
        return out;
    }
    // Scans the rows for the one whose field has the given ID and returns -1 when none does; an
    // index found this way only holds until the rows are sorted again.
    int RowOf(const TFieldNameRows& rows, int fieldID) const
    {
        for (size_t i = 0; i < rows.Rows().size(); ++i)
            if (rows.Rows()[i].Field->ID == fieldID)
                return int(i);
        return -1;
    }
};

TEST_F(FieldNamesFixture, RowsSortByEitherColumnWithoutRegardToCase)
{
    // Giving Notes a user name that starts with "aa" puts it ahead of "Album ID", so the caption
    // column sorts by the user's name and not the built-in one.
    catalogue.FieldByID(MusicField::Notes)->SetUserName("aardvark");
    TFieldNameRows rows(catalogue);
    ASSERT_EQ(int(rows.Rows().size()), catalogue.Count());
    // Reference order: a stable, case-insensitive sort where order 1 is ascending and -1
    // descending, since multiplying the compare result by -1 flips its sign. The rows start out
    // equal to the ascending caption order.
    const auto sortedBy = [](QStringList texts, int order) {
        std::stable_sort(texts.begin(), texts.end(), [order](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) * order < 0;
        });
        return texts;
    };
    const QStringList captions = Captions(rows);
    EXPECT_LT(captions.indexOf("aardvark"), captions.indexOf("Album ID"));  // by the user's name
    EXPECT_EQ(captions, sortedBy(captions, 1));

    // Clicking the column that is already sorted flips the order to -1. Clicking the other column
    // switches to it with order 1 and sorts by each field's Name.
    rows.ClickColumn(0);
    EXPECT_EQ(rows.SortOrder(), -1);
    EXPECT_EQ(Captions(rows), sortedBy(captions, -1));

    rows.ClickColumn(1);
    EXPECT_EQ(rows.SortColumn(), 1);
    EXPECT_EQ(rows.SortOrder(), 1);
    QStringList names;
    for (const auto& r : rows.Rows())
        names << r.Field->Name;
    EXPECT_EQ(names, sortedBy(names, 1));
}

TEST_F(FieldNamesFixture, RenamingRefusesANameAnotherRowShows)
{
    TFieldNameRows rows(catalogue);
    const int notes = RowOf(rows, MusicField::Notes);
    const int title = RowOf(rows, MusicField::Title);

    // "title" differs from the existing "Title" only in case, yet it is refused with a message and
    // the caption stays as it was, so the check for a name shown in another row ignores case.
    EXPECT_FALSE(rows.Rename(notes, "title"));
    EXPECT_EQ(ui.Messages(), QStringList{"Fieldname \"title\" already exists"});
    EXPECT_EQ(rows.Rows()[size_t(notes)].Caption, "Notes");

    ui.ClearCalls();
    // Renaming a row to its own caption is accepted without a message, because the row being
    // renamed is left out of the check.
    EXPECT_TRUE(rows.Rename(title, "Title"));  // unchanged: no message
    EXPECT_TRUE(rows.Rename(notes, "&Remarks"));
    EXPECT_TRUE(rows.Rename(title, "&Name"));
    EXPECT_TRUE(ui.Messages().isEmpty());
    // Renames only reach the catalogue's fields on Apply. GetName keeps the ampersand, while
    // GetDisplayName drops it, so "&Name" shows as "Name".
    rows.Apply();
    EXPECT_EQ(F(MusicField::Notes).GetName(), "&Remarks");
    EXPECT_EQ(F(MusicField::Title).GetDisplayName(), "Name");

    // Back to the built-in name (typed, or left empty): no user name.
    TFieldNameRows again(catalogue);
    // A name equal to the built-in one, or one made only of spaces, clears UserName on Apply
    // instead of storing it.
    EXPECT_TRUE(again.Rename(RowOf(again, MusicField::Title), "Title"));
    EXPECT_TRUE(again.Rename(RowOf(again, MusicField::Notes), "  "));
    again.Apply();
    EXPECT_EQ(F(MusicField::Title).UserName, "");
    EXPECT_EQ(F(MusicField::Notes).UserName, "");
}

TEST_F(FieldNamesFixture, DefaultsTakeTheTypedValuesAndCheckThePrice)
{
    // A price of 0 loads as "0.00". An empty price text stores 0 and loads back as "0.00", while
    // every other typed value comes back unchanged.
    TMusicDefaults defaults;
    TDefaultsValues v = LoadDefaultsValues(defaults);
    EXPECT_EQ(v.PriceText, "0.00");
    v.Year = "19";
    v.Format = "LP";
    v.PriceText = "";
    v.Live = 1;
    v.AD = 0;
    v.Rating = 85;
    ASSERT_TRUE(StoreDefaultsValues(v, defaults));
    EXPECT_EQ(defaults.DefaultYear, "19");
    EXPECT_EQ(defaults.DefaultPrice, 0);
    EXPECT_EQ(LoadDefaultsValues(defaults), [&] {
        TDefaultsValues shown = v;
        shown.PriceText = "0.00";
        return shown;
    }());

    // "12.5" is stored as 125000, a whole number scaled by 10000 (12.5 × 10000). The dialog test
    // below gets 99900 from "9.99" the same way.
    v.PriceText = "12.5";
    ASSERT_TRUE(StoreDefaultsValues(v, defaults));
    EXPECT_EQ(defaults.DefaultPrice, 125000);

    // One bad price fails the whole store: the year typed with it is not written, and the message
    // quotes the text exactly as typed.
    v.PriceText = "12,5x";
    v.Year = "2001";
    EXPECT_FALSE(StoreDefaultsValues(v, defaults));
    EXPECT_EQ(ui.Messages(), QStringList{"\"12,5x\" is not a valid currency value"});
    EXPECT_EQ(defaults.DefaultYear, "19");  // nothing stored
    EXPECT_EQ(defaults.DefaultPrice, 125000);
}

// ---------------------------------------------------------------- the dialogs on the main window

struct FieldDialogsFixture : TMainWindowBase
{
    // The defaults the dialogs edit. Their address is handed to SetMusicDefaults before the window
    // is shown, and the destructor passes nullptr so nothing still points at this member once the
    // fixture is gone.
    TMusicDefaults defaults;
    FieldDialogsFixture()
    {
        SetMusicDefaults(&defaults);
        ShowWindow();
    }
    ~FieldDialogsFixture() override { SetMusicDefaults(nullptr); }

    // Finds a child by object name and records a failure naming any control that is missing; the
    // null pointer is still returned to the caller.
    template <class T>
    static T* Find(QWidget* dialog, const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(FieldDialogsFixture, ARenamedFieldShowsInTheHeadersTheStoreAndTheFile)
{
    ASSERT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "Artist/Composer");
    // The handler is set up before the action is triggered, because triggering opens the modal
    // dialog and returns only once it has closed.
    WhenModal<TfmFieldNamesBase>([](TfmFieldNamesBase* d) {
        auto* fields = Find<QTreeWidget>(d, "lvFields");
        const auto found = fields->findItems("Artist/Composer", Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1);
        found.front()->setText(0, "&Performer");  // as the in-place editor leaves it
        EXPECT_EQ(found.front()->text(0), "&Performer");
        Find<QPushButton>(d, "btOk")->click();
    });
    window->Action("acFieldNames")->trigger();

    // After OK the new name reaches three places: the field, with its ampersand; the list header,
    // without it; and the store, under "FieldNames\\" keyed by the built-in name.
    EXPECT_EQ(F(MusicField::Artist).GetName(), "&Performer");
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "Performer");
    EXPECT_EQ(store.ReadString("FieldNames\\", "Artist/Composer"), "&Performer");

    // The album editor labels its control with the new name.
    const QModelIndex rootIndex = tree->model()->index(0, 0);
    // Selects the first child of the first tree root and the first list row, so that acEditItem
    // has an album to open.
    tree->setCurrentIndex(tree->model()->index(0, 0, rootIndex));
    list->setCurrentIndex(list->model()->index(0, 0));
    bool edited = false;
    WhenModal<TfmAlbum>([&edited](TfmAlbum* d) {
        EXPECT_EQ(Find<QLabel>(d, "laArtist")->text(), "&Performer:");
        edited = true;
        Find<QPushButton>(d, "btCancel")->click();
    });
    window->Action("acEditItem")->trigger();
    EXPECT_TRUE(edited);

    // The saved file carries the name.
    catalogue.FieldByID(MusicField::Artist)->SetUserName(QString());
    TMusicRoot reread;
    ASSERT_TRUE(reread.LoadFromFile(path));
    EXPECT_EQ(F(MusicField::Artist).GetName(), "&Performer");
}

TEST_F(FieldDialogsFixture, CancelledRenameChangesNothing)
{
    WhenModal<TfmFieldNamesBase>([](TfmFieldNamesBase* d) {
        auto* fields = Find<QTreeWidget>(d, "lvFields");
        QTreeWidgetItem* title = fields->findItems("Title", Qt::MatchExactly, 0).front();
        fields->setCurrentItem(title);
        // The title text is changed while the in-place editor is open, then Cancel is clicked; an
        // empty UserName afterwards shows that nothing is applied on cancel.
        Find<QPushButton>(d, "btRename")->click();  // opens the in-place editor
        EXPECT_NE(fields->viewport()->findChild<QLineEdit*>(), nullptr);
        title->setText(0, "Name");
        Find<QPushButton>(d, "btCancel")->click();
    });
    window->Action("acFieldNames")->trigger();
    EXPECT_EQ(F(MusicField::Title).UserName, "");
}

TEST_F(FieldDialogsFixture, DefaultsStayOpenOnABadPriceAndApplyToANewAlbum)
{
    WhenModal<TfmFieldDefaults>([this](TfmFieldDefaults* d) {
        EXPECT_EQ(d->windowTitle(), "Field Defaults");
        EXPECT_EQ(Find<QLabel>(d, "laYear")->text(), "Year");
        // The genre list holds the two genres in the catalogue.
        EXPECT_EQ(Find<QComboBox>(d, "cbGenre")->count(), 2);  // Pop, Rock
        Find<QLineEdit>(d, "edYear")->setText("1999");
        Find<QComboBox>(d, "cbGenre")->setEditText("Rock");
        Find<QSlider>(d, "tbRating")->setValue(40);
        EXPECT_EQ(Find<QLabel>(d, "pnRating")->text(), "40 %");
        Find<QLineEdit>(d, "edPrice")->setText("ten");
        // The first OK, with "ten" as the price, leaves the dialog open with a message; the second
        // OK, with a valid price, closes it.
        Find<QPushButton>(d, "btOk")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(ui.Messages(), QStringList{"\"ten\" is not a valid currency value"});
        Find<QLineEdit>(d, "edPrice")->setText("9.99");
        Find<QPushButton>(d, "btOk")->click();
        EXPECT_FALSE(d->isVisible());
    });
    window->Action("acFieldDefaults")->trigger();

    // The accepted values are written to the store's "Defaults" section as well as to the defaults
    // object.
    EXPECT_EQ(store.ReadString("Defaults", "Year"), "1999");
    EXPECT_EQ(store.ReadInteger("Defaults", "Rating", 0), 40);
    auto* fresh = static_cast<TAlbum*>(window->Root()->Albums()->AddNew());
    // A new album picks up the defaults only when ApplyDefaults is called, and the year, genre,
    // price and rating all come from the dialog.
    fresh->ApplyDefaults();
    EXPECT_EQ(fresh->Year->Name, "1999");
    EXPECT_EQ(fresh->Credits().GetText(MusicField::Genre), "Rock");
    EXPECT_EQ(fresh->Price, 99900);
    EXPECT_EQ(fresh->Rating, 40);
}

} // namespace
