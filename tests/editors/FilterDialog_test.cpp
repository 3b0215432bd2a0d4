// The filter editor: control values to conditions and back, and the dialog
// on the main window building a filter that selects albums.

#include "editors/cFilterEditor.h"
#include "editors/fFilter.h"
#include "explorer/MainWindowFixture.h"
#include "ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QSpinBox>
#include <QTest>

namespace {

// The position of a control in the table.
size_t At(const char* name)
{
    // Returns the named control's index in MusicFilterControls, the same index used into
    // TFilterControls::Values. An unknown name adds a failure and returns 0, so the test goes on
    // using the first control.
    const auto& defs = MusicFilterControls();
    for (size_t i = 0; i < defs.size(); ++i)
        if (QLatin1String(defs[i].Name) == QLatin1String(name))
            return i;
    ADD_FAILURE() << "no control " << name;
    return 0;
}

struct FilterEditorFixture : ExplorerFixture
{
    // The filter is bound to the fixture's root, and the controls start blank.
    TFilterFieldRefList filter{&root};
    TFilterControls controls = Blank();

    // Makes one default value for each control in the table; StoreFilterControls and
    // LoadFilterControls index by that count.
    static TFilterControls Blank()
    {
        TFilterControls c;
        c.Values.resize(MusicFilterControls().size());
        return c;
    }
    TFilterControlValue& V(const char* name) { return controls.Values[At(name)]; }
    // Writes the controls into the filter at the given level, album by default, and returns its
    // description, the text the tests compare.
    QString Stored(int level = LevelAlbum)
    {
        StoreFilterControls(controls, filter, level);
        return filter.GetDescription();
    }
};

TEST_F(FilterEditorFixture, EveryKindOfControlMakesItsConditionInTheFixedOrder)
{
    V("edNotes").Text = "live";
    V("edRating1").From = 50;
    V("edTitle").Text = "   ";  // spaces still make a condition
    V("clGenre").Checked = {rock->GetID(), pop->GetID()};
    V("cbArtist").Text = "Beat";
    V("ckInCollection").State = 0;
    V("edLength1").From = 75;
    V("edLength1").To = 600;
    V("cbAD").Text = "DDD";
    V("edPrice1").To = 19.99;
    controls.Combination = 1;
    controls.CaseSensitive = true;

    // The conditions follow the table's fixed order, not the order the values were set in, and
    // Combination 1 joins them with OR. Lengths of 75 and 600 seconds read 01:15 and 10:00. A
    // range with only From reads "at least" and one with only To "at most", and State 0 reads "is
    // No".
    EXPECT_EQ(Stored(), "(\"   \" in Title) OR (\"Beat\" in Artist/Composer) OR (In Collection is No) OR "
                        "(Length between 01:15 and 10:00) OR (\"DDD\" in A/D) OR (\"Rock\" OR \"Pop\" in Genre) OR "
                        "(\"live\" in Notes) OR (Rating at least 50) OR (Price at most 19.99)");
    EXPECT_EQ(filter.Count(), 9);  // two genres: one condition
    EXPECT_TRUE(filter.CaseSensitive);

    // Loading gives the same controls back.
    const TFilterControls loaded = LoadFilterControls(filter, LevelAlbum);
    EXPECT_EQ(loaded.Combination, 1);
    EXPECT_TRUE(loaded.CaseSensitive);
    EXPECT_EQ(loaded.Values, controls.Values);
}

TEST_F(FilterEditorFixture, BlankControlsMakeNoConditionAndReplaceTheOldOnes)
{
    V("edTitle").Text = "Road";
    Stored();
    ASSERT_EQ(filter.Count(), 1);
    // Storing blank controls removes the earlier Title condition, leaving "[None]": each store
    // replaces the filter's conditions rather than adding to them.
    controls = Blank();
    EXPECT_EQ(Stored(), "[None]");
}

TEST_F(FilterEditorFixture, RangesLeftBlankOnOneSideHaveNoLimitThere)
{
    // Dates are kept as day counts from DateToDays. This sets a purchase date lower bound and an
    // upper limit of 3 tracks, leaving each other end open.
    V("dtPurchaseDateFrom").From = DateToDays(QDate(2020, 1, 1));
    V("edNrTracks1").To = 3;
    TAlbum* bought = arrival;
    bought->PurchaseDate = DateToDays(QDate(2021, 5, 1));
    disraeli->PurchaseDate = DateToDays(QDate(2019, 5, 1));
    StoreFilterControls(controls, filter, LevelAlbum);
    ASSERT_EQ(filter.Count(), 2);
    // Of the four albums, only arrival is expected to pass both conditions; disraeli's 2019
    // purchase date is below the lower bound.
    EXPECT_EQ(filter.SelectItems(std::vector<TAlbum*>{arrival, abbeyRoad, disraeli, unknown}),
              std::vector<TAlbum*>{arrival});
}

TEST_F(FilterEditorFixture, ControlsOfTheOtherViewAreBlankAndDropTheirConditions)
{
    V("edBPM1").From = 100;
    V("edBPM1").To = 140;
    V("edNrDiscs1").From = 2;
    // Stored at track level, only the BPM condition appears, and the Nr. Discs value set beside it
    // makes none there.
    StoreFilterControls(controls, filter, LevelTrack);
    EXPECT_EQ(filter.GetDescription(), "(BPM between 100 and 140)");

    // The album view shows no BPM, and OK there drops the condition.
    const TFilterControls album = LoadFilterControls(filter, LevelAlbum);
    EXPECT_EQ(album.Values[At("edBPM1")], TFilterControlValue());
    EXPECT_EQ(LoadFilterControls(filter, LevelTrack).Values[At("edBPM1")].To, 140);
    StoreFilterControls(album, filter, LevelAlbum);
    EXPECT_EQ(filter.Count(), 0);
}

TEST(FilterLengthText, ReadsMinutesAndSeconds)
{
    // ParseLengthText reads "mm:ss" as minutes × 60 + seconds, so "01:15" gives 75 and "99:59"
    // gives 5999. Blank parts, a missing part, non-digits or a third part give no value, shown as
    // -1 here through value_or.
    const struct { const char* text; int seconds; } cases[] = {
        {"01:15", 75}, {"00:00", 0}, {"99:59", 5999}, {"  :  ", -1}, {":", -1}, {"1:x", -1}, {"", -1}, {"1:2:3", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLengthText(QString::fromLatin1(c.text)).value_or(-1), c.seconds) << c.text;
    EXPECT_EQ(LengthText(75), "01:15");
    // LengthText pads to two digits and gives an empty text for -1, the same value that stands for
    // no length.
    EXPECT_EQ(LengthText(-1), "");
}

// ---------------------------------------------------------------- the dialog

struct FilterDialogFixture : TMainWindowBase
{
    FilterDialogFixture()
    {
        // The window is shown first and the folder field is then cleared; the tests start from a
        // list of four albums.
        ShowWindow();
        window->MusicView().SetFolderField(nullptr);
    }
    QStringList Titles() const
    {
        // Reads column 0 of every list row, the albums that the current filter lets through.
        QStringList out;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            out << list->model()->index(r, 0).data().toString();
        return out;
    }
    QString FilterPane() const { return window->findChild<QLabel*>("pnFilter")->text(); }
    void SetFilter(const std::function<void(TfmFilter*)>& act)
    {
        // The handler is registered before acEditFilter is triggered, since the trigger opens the
        // modal dialog.
        WhenModal<TfmFilter>(act);
        window->Action("acEditFilter")->trigger();
    }
    template <class T>
    static T* Find(QWidget* dialog, const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Tick(QWidget* dialog, const char* list, const QString& entry)
    {
        // Requires exactly one matching entry before checking it; a failed ASSERT here returns
        // only from Tick, not from the test.
        const auto items = Find<QListWidget>(dialog, list)->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        items.front()->setCheckState(Qt::Checked);
    }
};

TEST_F(FilterDialogFixture, ABuiltFilterSelectsAlbumsAndNamesItselfInTheStatus)
{
    ASSERT_EQ(Titles().size(), 4);
    SetFilter([](TfmFilter* d) {
        EXPECT_EQ(d->windowTitle(), "Filter");
        EXPECT_FALSE(Find<QLineEdit>(d, "edHeaderTitle")->isEnabled());
        EXPECT_EQ(Find<QComboBox>(d, "cbArtist")->count(), 4);
        Tick(d, "clGenre", "Rock");
        Find<QSpinBox>(d, "edNrTracks1")->setValue(2);
        // Typed and erased again: blank, no upper limit.
        auto* upper = Find<QSpinBox>(d, "edNrTracks2");
        // Typing a digit and erasing it again leaves the value at -1 and the text empty, which the
        // filter takes as no upper limit.
        QTest::keyClicks(upper, "5");
        EXPECT_EQ(upper->value(), 5);
        QTest::keyClick(upper, Qt::Key_Backspace);
        EXPECT_EQ(upper->value(), -1);
        Find<QPushButton>(d, "btOk")->click();
    });
    // With AND, the Rock genre and at least 2 tracks leave only Abbey Road. The status label puts
    // "Filter: " before the filter's description.
    EXPECT_EQ(Titles(), (QStringList{"Abbey Road"}));
    EXPECT_EQ(FilterPane(), "Filter: (Nr. Tracks at least 2) AND (\"Rock\" in Genre)");
    EXPECT_TRUE(window->MusicView().FilterFor(LevelAlbum)->Enabled);

    // Opening again shows the filter; OR widens the selection.
    SetFilter([](TfmFilter* d) {
        EXPECT_EQ(Find<QSpinBox>(d, "edNrTracks1")->value(), 2);
        EXPECT_EQ(Find<QSpinBox>(d, "edNrTracks2")->text(), "");
        EXPECT_TRUE(Find<QRadioButton>(d, "rbAnd")->isChecked());
        // Switching to OR widens the selection to all four albums again, and the next opening
        // shows both OR and case sensitivity still set.
        Find<QRadioButton>(d, "rbOr")->setChecked(true);
        Find<QCheckBox>(d, "ckCaseSensitive")->setChecked(true);
        Find<QPushButton>(d, "btOk")->click();
    });
    EXPECT_EQ(Titles().size(), 4);
    EXPECT_EQ(FilterPane(), "Filter: (Nr. Tracks at least 2) OR (\"Rock\" in Genre)");
    SetFilter([](TfmFilter* d) {
        EXPECT_TRUE(Find<QRadioButton>(d, "rbOr")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(d, "ckCaseSensitive")->isChecked());
        d->reject();
    });
}

TEST_F(FilterDialogFixture, ANarrowSavedSizeStillShowsEveryTab)
{
    SetFilter([](TfmFilter* d) {
        d->resize(200, d->height());
        Find<QPushButton>(d, "btCancel")->click();  // the narrow size is saved
    });
    int width = 0;
    QStringList hidden;
    SetFilter([&](TfmFilter* d) {
        // On reopening, the dialog is wider than the 200 pixels it was saved at, and every tab
        // rectangle fits inside the tab bar.
        width = d->width();
        const QTabBar* bar = Find<QTabWidget>(d, "pcFilter")->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            if (!bar->rect().contains(bar->tabRect(i)))
                hidden << bar->tabText(i);
        Find<QPushButton>(d, "btCancel")->click();
    });
    EXPECT_GT(width, 200);
    EXPECT_TRUE(hidden.isEmpty()) << hidden.join(u", ").toStdString();
}

TEST_F(FilterDialogFixture, ThePersonalPageFitsWithoutAScrollBar)
{
    SetFilter([](TfmFilter* d) {
        auto* tabs = Find<QTabWidget>(d, "pcFilter");
        auto* page = Find<QScrollArea>(d, "tsPersonal");
        tabs->setCurrentWidget(page);
        // Processing events lets the newly shown page lay itself out before its scroll bars and
        // viewport size are checked.
        QApplication::processEvents();
        EXPECT_FALSE(page->verticalScrollBar()->isVisible());
        EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
        EXPECT_LE(page->widget()->sizeHint().height(), page->viewport()->height());
        d->reject();
    });
}

TEST_F(FilterDialogFixture, ClearFilterThenCancelKeepsTheFilter)
{
    SetFilter([](TfmFilter* d) {
        Find<QLineEdit>(d, "edTitle")->setText("ar");
        Find<QPushButton>(d, "btOk")->click();
    });
    const QStringList filtered = Titles();
    ASSERT_EQ(filtered, (QStringList{"Arrival", "Disraeli Gears"}));

    SetFilter([](TfmFilter* d) {
        // Clear All blanks the controls, but Cancel leaves the filter and the list just as they
        // were.
        Find<QPushButton>(d, "btClearAll")->click();
        EXPECT_EQ(Find<QLineEdit>(d, "edTitle")->text(), "");
        Find<QPushButton>(d, "btCancel")->click();
    });
    EXPECT_EQ(window->MusicView().FilterFor(LevelAlbum)->GetDescription(), "(\"ar\" in Title)");
    EXPECT_EQ(Titles(), filtered);

    // Clear Filter and OK: no condition left, the filter goes off.
    SetFilter([](TfmFilter* d) {
        // Clear All followed by OK stores no condition, so the filter is disabled and the status
        // reads "[None]".
        Find<QPushButton>(d, "btClearAll")->click();
        Find<QPushButton>(d, "btOk")->click();
    });
    EXPECT_FALSE(window->MusicView().FilterFor(LevelAlbum)->Enabled);
    EXPECT_EQ(Titles().size(), 4);
    EXPECT_EQ(FilterPane(), "Filter: [None]");
}

TEST_F(FilterDialogFixture, LabelsCarryTheUsersFieldNamesAndDatesCountWhenTicked)
{
    catalogue.FieldByID(MusicField::Title)->SetUserName("&Name");
    SetFilter([](TfmFilter* d) {
        const auto* title = Find<QLineEdit>(d, "edTitle");
        QLabel* label = nullptr;
        // Finds the label whose buddy is the Title edit; it shows the user's name with its
        // ampersand kept.
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->buddy() == title)
                label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "&Name");
        // A date edit counts only while its check is ticked: the ticked upper date becomes a
        // limit, and the unticked lower one leaves from at -1.
        Find<QDateEdit>(d, "dtRecordingDateTo")->setDate(QDate(2001, 2, 3));
        Find<QCheckBox>(d, "dtRecordingDateToCheck")->setChecked(true);
        Find<QDateEdit>(d, "dtRecordingDateFrom")->setDate(QDate(1990, 1, 1));  // not ticked
        Find<QPushButton>(d, "btOk")->click();
    });
    double from = 0, to = 0;
    // FindDateRange reports the recording date range, with -1.0 standing for no lower bound.
    ASSERT_TRUE(window->MusicView().FilterFor(LevelAlbum)->FindDateRange(&F(MusicField::RecordingDate), from, to));
    EXPECT_EQ(from, -1.0);
    EXPECT_EQ(DaysToDate(to), QDate(2001, 2, 3));
}

} // namespace
