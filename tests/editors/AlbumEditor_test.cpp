// The album editor driven through its controls, by object name, with the
// scripted port answering its questions.

#include "Music/cCollectorDesk.h"
#include "Music/MusicFixture.h"
#include "Music/cMusicPrefs.h"
#include "editors/cTrackEditing.h"
#include "editors/fAlbum.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace MusicField;

namespace {

// Each test gets preferences in a temporary folder, covers looked up in that folder, and an album
// with an artist, a year and no rating. The destructor resets the static editor hooks so a hook
// set in one test does not reach the next.
struct AlbumEditorFixture : MusicFixture
{
    TTempFolder folder;
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TAlbum* album = NewAlbum("Giant Stairs");
    // The lookup tip hook as it was before the test, kept so the destructor can put it back.
    const decltype(TfmDataItemBase::ShowLookupTip) tip = TfmDataItemBase::ShowLookupTip;

    AlbumEditorFixture()
    {
        prefs.CoversFolder = folder.Root() + u'/';
        album->Artist = Named(Artist, "John Coalfield");
        album->Year = Named(Year, "1960");
        album->Rating = -1;
    }
    ~AlbumEditorFixture() override
    {
        // LookupItemEditor and TrackEditor go back to nullptr, the state the tests treat as no
        // editor installed. ShowLookupTip is restored instead of cleared.
        TfmDataItemBase::LookupItemEditor = nullptr;
        TfmDataItemBase::ShowLookupTip = tip;
        TfmAlbum::TrackEditor = nullptr;
    }

    // Opens the editor on item and runs steps in it once it shows; the
    // steps are expected to close it.
    bool Run(TDataItem* item, int mode, const std::function<void(TfmAlbum&)>& steps)
    {
        // The zero-delay timer fires once Execute has entered the dialog's modal loop, so the
        // active modal widget is the editor. Capturing by reference works because Execute does not
        // return until the dialog closes.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfmAlbum*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
            // Steps that leave the editor open are reported and the dialog is rejected, so Execute
            // returns instead of waiting.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the editor is still open";
                dialog->done(QDialog::Rejected);
            }
        });
        // Execute's result is what the tests check: true after OK stores a change, false after
        // Cancel or after OK with nothing changed.
        return TfmAlbum::Execute(nullptr, item, mode);
    }
    // The explorer's way of editing: a copy in the album's place.
    std::unique_ptr<TAlbum> EditCopy() const
    {
        // The copy keeps the album's parent and owner list. Ownership moves from the returned
        // data-item pointer into a typed pointer that frees the copy when the test drops it.
        return std::unique_ptr<TAlbum>(static_cast<TAlbum*>(album->Copy(album->Parent, album->OwnerList(), true).release()));
    }
    QString WriteCover(const char* name, QSize size) const
    {
        // A solid-colour RGB32 image of the given size, so the editor's size label can be checked
        // against it.
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(30, 60, 120));
        return folder.Write(QString::fromLatin1(name), Encoded(image));
    }
    static void Choose(QComboBox* combo, const char* text)
    {
        // findText matches the whole item text. A missing item fails the assertion, which returns
        // from Choose without changing the selection.
        const int position = combo->findText(QString::fromUtf8(text));
        ASSERT_GE(position, 0) << text;
        combo->setCurrentIndex(position);
    }
    int Questions() const
    {
        // Counts only the YesNo calls the scripted port recorded, so messages and file pickers do
        // not count as questions.
        return int(std::count_if(ui.Calls().begin(), ui.Calls().end(),
                                 [](const auto& c) { return c.Kind == QLatin1String("YesNo"); }));
    }
};

TEST_F(AlbumEditorFixture, AddsAnAlbum)
{
    // Mode 0 opens the editor for adding, here on an album with no title yet, so the caption
    // starts with "Add Album".
    auto* added = NewAlbum("");
    Named(Label, "Blue Spot");
    Named(Genre, "Jazz");
    const QString cover = WriteCover("front.jpg", {40, 30});
    // The queued path is the answer the scripted port gives when the browse button asks for a
    // cover file.
    ui.QueuePath(cover);
    const size_t thumbnails = root.Thumbnails.size();

    ASSERT_TRUE(Run(added, 0, [&](TfmAlbum& d) {
        EXPECT_EQ(d.PageControl->currentWidget(), d.tsMain);
        // The editor has eight pages and opens on the main one.
        EXPECT_EQ(d.PageControl->count(), 8);
        EXPECT_EQ(d.tsMain->findChild<QLabel*>(QStringLiteral("laTitle"))->text(), QStringLiteral("Title:"));
        d.edTitle->setText(QStringLiteral("Blue Train Ride"));
        emit d.edTitle->editingFinished();  // names the untitled disc
        d.cbArtist->setEditText(QStringLiteral("Lee Morning"));
        Choose(d.cbLabel, "Blue Spot");
        d.cbYear->setEditText(QStringLiteral("1957"));
        Choose(d.cbGenre, "Jazz");
        // The known genre typed in other case as the secondary genre still leaves a single credit
        // after OK.
        d.cbSecondaryGenre->setEditText(QStringLiteral("jazz"));
        d.edPrice->setText(QStringLiteral("19.99"));
        d.dtPurchaseDate->Check->setChecked(true);
        d.dtPurchaseDate->Edit->setDate(QDate(2020, 5, 6));
        d.tbRating->setValue(90);
        // The rating label follows the slider as a percentage.
        EXPECT_EQ(d.pnRating->text(), QStringLiteral("90 %"));
        d.btBrowseCoverFile->click();
        // After browsing, the file label shows only the file name and the size label reads the
        // image's 40 x 30 pixels.
        EXPECT_EQ(d.pnCoverFile->text(), QStringLiteral("front.jpg"));
        EXPECT_EQ(d.pnSize->text(), QStringLiteral("40 x 30"));
        EXPECT_TRUE(d.btCopy->isEnabled());
        // The caption follows the typed title, artist and year while the editor is still open.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Add Album: Blue Train Ride - Lee Morning (1957)"));
        d.btOk->click();
    }));
    EXPECT_EQ(added->Title, QStringLiteral("Blue Train Ride"));
    ASSERT_NE(added->Artist, nullptr);
    EXPECT_EQ(added->Artist->Name, QStringLiteral("Lee Morning"));
    EXPECT_EQ(added->Label, Named(Label, "Blue Spot"));
    EXPECT_EQ(added->Year->Name, QStringLiteral("1957"));
    ASSERT_EQ(added->Credits().Count(), 1);
    EXPECT_EQ(added->Credits().Credit(0)->LookupItem, Named(Genre, "Jazz"));
    // 19.99 is stored with four implied decimals.
    EXPECT_EQ(added->Price, 199900);
    EXPECT_EQ(DaysToDate(added->PurchaseDate), QDate(2020, 5, 6));
    EXPECT_EQ(added->Rating, 90);
    EXPECT_EQ(added->CoverFile, QStringLiteral("front.jpg"));
    ASSERT_EQ(added->DiscCount(), 1);
    // The disc added for the new album took the title when editing of the title box finished.
    EXPECT_EQ(added->Disc(0)->Title, QStringLiteral("Blue Train Ride"));
    ASSERT_TRUE(added->HasThumbnail());
    // Storing the new cover adds exactly one thumbnail to the root, scaled to 32 x 32 from the 40
    // x 30 picture.
    EXPECT_EQ(root.Thumbnails.size(), thumbnails + 1);
    EXPECT_EQ(added->GetThumbnail().size(), QSize(32, 32));
    EXPECT_EQ(Questions(), 0);
    // The picture folder is remembered when the editor closes.
    EXPECT_EQ(prefs.Store().ReadString(QStringLiteral("fmAlbum"), QStringLiteral("PicOpenInitialFolder")),
              QFileInfo(cover).absolutePath());
}

TEST_F(AlbumEditorFixture, UnchangedEditIsNoCommitAndCancelAsksNothing)
{
    album->CoverFile = QFileInfo(WriteCover("kept.jpg", {20, 20})).fileName();
    // The album starts with a thumbnail so the test can show that neither OK nor Cancel replaces
    // it or adds another.
    album->SetThumbnail(QImage(32, 32, QImage::Format_RGB32));
    album->Price = 99900;
    const int thumbnail = album->ThumbnailIndex;
    const size_t thumbnails = root.Thumbnails.size();
    // The same unchanged edit is closed once with OK and once with Cancel. Both give false, and
    // Cancel asks nothing because nothing differs from the backup.
    for (const char* button : {"btOk", "btCancel"}) {
        auto copy = EditCopy();
        EXPECT_FALSE(Run(copy.get(), 1, [&](TfmAlbum& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Album: Giant Stairs - John Coalfield (1960)"));
            EXPECT_EQ(d.pnSize->text(), QStringLiteral("20 x 20"));
            d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        })) << button;
        // An album without discs got its disc before the backup was taken.
        EXPECT_EQ(copy->DiscCount(), 1);
        // The unrated -1 survives, though the editor shows ratings from 0.
        EXPECT_EQ(copy->Rating, -1);
        EXPECT_EQ(copy->ThumbnailIndex, thumbnail);
    }
    EXPECT_EQ(root.Thumbnails.size(), thumbnails);
    EXPECT_EQ(Questions(), 0);
}

TEST_F(AlbumEditorFixture, TitleNamesTheArtistAsHeIsCalled)
{
    album->Artist->FirstName = QStringLiteral("John");
    album->Artist->LastName = QStringLiteral("Coalfield");
    auto copy = EditCopy();
    Run(copy.get(), 1, [](TfmAlbum& d) {
        // Shown by the name the lists show (sorted by last name all the same).
        EXPECT_EQ(d.cbArtist->currentText(), QStringLiteral("John Coalfield"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Album: Giant Stairs - John Coalfield (1960)"));
        // The current indices are kept so both combos can be put back on their loaded entries.
        const int artist = d.cbArtist->currentIndex(), year = d.cbYear->currentIndex();
        d.cbArtist->setEditText(QStringLiteral("Someone New"));
        d.cbYear->setEditText(QString());
        // With the year emptied, the caption drops it along with its parentheses.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Album: Giant Stairs - Someone New"));
        // Putting both combos back on their loaded entries before Cancel leaves no changed value
        // to ask about, so no answer is queued.
        d.cbArtist->setCurrentIndex(artist);
        d.cbYear->setCurrentIndex(year);
        d.btCancel->click();
    });
}

TEST_F(AlbumEditorFixture, CoverStoredWithBackslashesIsShown)
{
    QDir().mkpath(folder.Path(QStringLiteral("Covers")));
    WriteCover("Covers/long_road.jpg", {24, 16});
    // The stored name uses a backslash separator below the covers folder. A size in the label
    // shows the editor found the file written above.
    album->CoverFile = QStringLiteral("Covers\\long_road.jpg");
    auto copy = EditCopy();
    Run(copy.get(), 1, [](TfmAlbum& d) {
        EXPECT_EQ(d.pnSize->text(), QStringLiteral("24 x 16"));
        d.btCancel->click();
    });
}

TEST_F(AlbumEditorFixture, PagesOpenWithAltAndTheirLetter)
{
    auto copy = EditCopy();
    Run(copy.get(), 1, [](TfmAlbum& d) {
        auto* pages = d.findChild<QTabWidget*>();
        ASSERT_NE(pages, nullptr);
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i)
            captions << pages->tabText(i);
        EXPECT_EQ(captions, (QStringList{"&Main", "&Tracks", "&Recording", "&Personal", "&Cover", "&Notes",
                                         "&User Defined", "C&ollecting"}));
        // Alt+C goes to Cover, whose caption marks C. Collecting marks its second letter, so Alt+O
        // reaches it.
        QTest::keyClick(d.windowHandle(), Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(pages->currentWidget()->objectName(), "tsCover");
        QTest::keyClick(d.windowHandle(), Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(pages->currentWidget()->objectName(), "tsCollecting");
        d.btCancel->click();
    });
}

TEST_F(AlbumEditorFixture, CancelAsksAfterChanges)
{
    auto copy = EditCopy();
    // Answers are taken in order: No for the Cancel button, Yes for Esc.
    ui.QueueAnswer(TAnswer::No);
    ui.QueueAnswer(TAnswer::Yes);
    EXPECT_FALSE(Run(copy.get(), 1, [&](TfmAlbum& d) {
        d.cbArtist->setEditText(QStringLiteral("Typed Artist"));
        d.btCancel->click();  // No: every value stays
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.cbArtist->currentText(), QStringLiteral("Typed Artist"));
        QTest::keyClick(&d, Qt::Key_Escape);  // Esc is Cancel: Yes
    }));
    ASSERT_EQ(Questions(), 2);
    EXPECT_EQ(ui.Calls().back().Text, QStringLiteral("Are you sure you want to cancel changes made to this item?"));
    // The typed name reached the list; the album is untouched.
    EXPECT_NE(List(Artist).FindByName(QStringLiteral("Typed Artist")), nullptr);
    EXPECT_EQ(album->Artist->Name, QStringLiteral("John Coalfield"));

    // With confirmation turned off, Cancel closes a changed editor without a question, so the
    // count stays at 2.
    prefs.ConfirmItemCancel = false;
    copy = EditCopy();
    EXPECT_FALSE(Run(copy.get(), 1, [&](TfmAlbum& d) {
        d.edTitle->setText(QStringLiteral("Other"));
        d.btCancel->click();
    }));
    EXPECT_EQ(Questions(), 2);
}

TEST_F(AlbumEditorFixture, InvalidPriceKeepsTheDialogOpen)
{
    auto copy = EditCopy();
    const QString message = QStringLiteral("\"12x\" is not a valid currency value");
    EXPECT_TRUE(Run(copy.get(), 1, [&](TfmAlbum& d) {
        d.edTitle->setText(QStringLiteral("Changed"));
        d.edPrice->setText(QStringLiteral("12x"));
        d.btOk->click();
        EXPECT_TRUE(d.isVisible());
        // The editor brings forward the Personal page, where the price box is, so the refused
        // value is in view.
        EXPECT_EQ(d.PageControl->currentWidget(), d.tsPersonal);
        EXPECT_EQ(ui.Messages(), QStringList{message});
        emit d.edPrice->editingFinished();  // the same text is not reported twice
        EXPECT_EQ(ui.Messages(), QStringList{message});
        // The OK that was refused stored nothing into the edited copy, not even the changed title.
        EXPECT_EQ(copy->Title, QStringLiteral("Giant Stairs"));  // nothing stored
        d.edPrice->setText(QStringLiteral("5"));
        d.btOk->click();
    }));
    // 5 becomes 50000 with four implied decimals. The title change typed before the first OK is
    // stored by the second.
    EXPECT_EQ(copy->Price, 50000);
    EXPECT_EQ(copy->Title, QStringLiteral("Changed"));
}

TEST_F(AlbumEditorFixture, CollectingPageStoresTheCollectorsValues)
{
    auto copy = EditCopy();
    EXPECT_TRUE(Run(copy.get(), 1, [&](TfmAlbum& d) {
        EXPECT_EQ(d.cbStatus->currentText(), QStringLiteral("In collection"));
        d.edBarcode->setText(QStringLiteral("4006381333932"));
        emit d.edBarcode->editingFinished();  // warned, kept
        // The check-digit warning is shown once as a message and does not stop the edit.
        EXPECT_EQ(ui.Messages().size(), 1);
        EXPECT_TRUE(ui.Messages().value(0).contains(QStringLiteral("should be 1")));
        Choose(d.cbStatus, "For sale");
        d.cbLoanedTo->setEditText(QStringLiteral("Anna Berg"));
        d.dtDue->SetDate(QDate(2026, 12, 24));
        Choose(d.cbSleeveCondition, "Generic");
        d.edReleaseDetails->setText(QStringLiteral("RE, 180 g"));
        d.edValue->setText(QStringLiteral("many"));
        d.btOk->click();
        EXPECT_TRUE(d.isVisible());  // the value is no amount
        // The refused OK brings forward the Collecting page, where the value box is.
        EXPECT_EQ(d.PageControl->currentWidget(), d.tsCollecting);
        d.edValue->setText(QStringLiteral("20"));
        d.btOk->click();
    }));
    const TCollectorValues& c = copy->Collector();
    EXPECT_EQ(c.Barcode, QStringLiteral("4006381333932"));
    EXPECT_EQ(copy->GetValueAsString(F(Status)), QStringLiteral("For sale"));
    // "For sale" leaves the album in the collection.
    EXPECT_TRUE(copy->InCollection);
    EXPECT_EQ(c.LoanedTo ? c.LoanedTo->Name : QString(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(DateOfDays(c.Due), QDate(2026, 12, 24));
    EXPECT_EQ(c.SleeveCondition ? c.SleeveCondition->Name : QString(), QStringLiteral("Generic"));
    // 20 in the value box is 200000 with four implied decimals.
    EXPECT_EQ(c.Value, 200000);
    EXPECT_EQ(c.ReleaseDetails, QStringLiteral("RE, 180 g"));
}

TEST_F(AlbumEditorFixture, TrackTreeActions)
{
    // Two discs: A (60 s), B (120 s) and C on the first, D on the second. The tree shows these as
    // four tracks with 3 minutes in all.
    auto* disc1 = AddChild<TDisc>(album, "Disc 1");
    auto* a = AddChild<TTrack>(disc1, "A");
    auto* b = AddChild<TTrack>(disc1, "B");
    auto* c = AddChild<TTrack>(disc1, "C");
    auto* disc2 = AddChild<TDisc>(album, "Disc 2");
    auto* d2 = AddChild<TTrack>(disc2, "D");
    a->Length = 60;
    b->Length = 120;
    std::vector<int> modes;
    ui.QueueAnswer(TAnswer::No);
    ui.QueueAnswer(TAnswer::Yes);
    // The album itself is edited here, not a copy, so the tree's changes can be read straight from
    // the track pointers.
    EXPECT_TRUE(Run(album, 1, [&](TfmAlbum& d) {
        // Without a track editor nothing opens one.
        EXPECT_EQ(d.SelectedTrackItem(), disc1);
        // Without a track editor the add-disc and add-track actions stay disabled; removing does
        // not need one.
        EXPECT_FALSE(d.acAddDisc->isEnabled());
        EXPECT_FALSE(d.acAddTrack->isEnabled());
        EXPECT_TRUE(d.acRemove->isEnabled());
        EXPECT_FALSE(d.acScanQuery->isEnabled());
        EXPECT_EQ(d.pnNrTracks->text(), QStringLiteral("Nr. Tracks: 4"));
        EXPECT_EQ(d.pnLength->text(), QStringLiteral("Length: 03:00"));

        d.SelectTrackItem(b);
        d.acRemove->trigger();  // No
        d.acRemove->trigger();  // Yes
        // After B is removed, the selection moves to the next track, C, which is renumbered from 3
        // to 2.
        EXPECT_EQ(d.SelectedTrackItem(), c);
        EXPECT_EQ(c->Position, 2);
        EXPECT_EQ(d.pnNrTracks->text(), QStringLiteral("Nr. Tracks: 3"));

        // Onto a track: before it, both discs renumbered.
        ASSERT_TRUE(d.TrackModel()->Drop(d2, a));
        EXPECT_EQ(d2->Position, 1);
        EXPECT_EQ(c->Position, 3);
        EXPECT_EQ(disc2->Tracks.size(), 0u);

        // A track editor offers the names typed here but not yet stored.
        TfmAlbum::TrackEditor = [&](TfmAlbum& owner, int mode) {
            modes.push_back(mode);
            // AddTypedLookups turns the artist typed in the combo into a list entry, which the
            // combo then selects.
            owner.AddTypedLookups();
        };
        d.cbArtist->setEditText(QStringLiteral("Sonny Rivers"));
        d.SelectTrackItem(disc2);
        EXPECT_TRUE(d.acAddHeader->isEnabled());
        EXPECT_FALSE(d.acAddSubTrack->isEnabled());
        // Adding a track opens the track editor with mode 4, the only mode recorded in this test.
        d.acAddTrack->trigger();
        TLookupItem* typed = List(Artist).FindByName(QStringLiteral("Sonny Rivers"));
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(TfmDataItemBase::LookupChoice(d.cbArtist).Entry, typed);
        d.SelectTrackItem(nullptr);
        // With no node selected, every action that works on a node is disabled, while adding a
        // disc and expanding stay available.
        for (QAction* action : {d.acAddHeader, d.acAddTrack, d.acAddSubTrack, d.acEdit, d.acRemove})
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_TRUE(d.acAddDisc->isEnabled());
        EXPECT_TRUE(d.acExpandAll->isEnabled());
        d.btOk->click();
    }));
    EXPECT_EQ(modes, std::vector<int>{4});
    EXPECT_EQ(Questions(), 2);
    // Both questions came from the two remove actions, and the last one is the remove prompt.
    EXPECT_EQ(ui.Calls().back().Text, QStringLiteral("Are you sure you want to remove this track?"));
    // The first disc ends with D, A and C.
    EXPECT_EQ(disc1->Children.Count(), 3);
    EXPECT_EQ(album->Artist->Name, QStringLiteral("Sonny Rivers"));
}

TEST_F(AlbumEditorFixture, OpeningKeepsTheTrackPositionsAndAChangeRenumbers)
{
    // Positions from the files' tags, with a gap.
    auto* disc = AddChild<TDisc>(album, "Disc 1");
    auto* a = AddChild<TTrack>(disc, "A");
    auto* b = AddChild<TTrack>(disc, "B");
    a->Position = 3;
    b->Position = 7;
    // Yes answers the remove question.
    ui.QueueAnswer(TAnswer::Yes);
    EXPECT_TRUE(Run(album, 1, [&](TfmAlbum& d) {
        // Opening the editor keeps the tagged positions 3 and 7, gap included.
        EXPECT_EQ(a->Position, 3);
        EXPECT_EQ(b->Position, 7);
        d.SelectTrackItem(a);
        d.acRemove->trigger();
        // Removing A renumbers the disc from 1, so B drops from 7 to 1.
        EXPECT_EQ(b->Position, 1);
        d.btOk->click();
    }));
}

TEST_F(AlbumEditorFixture, EnterEditsTheNodeAndEveryTrackButtonIsReachedWithTab)
{
    // Positions from the files' tags; a track editor that changes nothing or
    // only values keeps them, one that adds an item numbers them again.
    auto* disc = AddChild<TDisc>(album, "Disc 1");
    auto* a = AddChild<TTrack>(disc, "A");
    auto* b = AddChild<TTrack>(disc, "B");
    a->Position = 3;
    b->Position = 7;
    std::vector<int> modes;
    std::function<void(TfmAlbum&)> change = [](TfmAlbum&) {};
    // The hook records each mode and then runs whatever the test has put into change at that
    // moment. Later steps replace change to act out different track-editor outcomes.
    TfmAlbum::TrackEditor = [&](TfmAlbum& owner, int mode) {
        modes.push_back(mode);
        change(owner);
    };
    EXPECT_TRUE(Run(album, 1, [&](TfmAlbum& d) {
        // The window is activated and awaited so key clicks reach its focus widget.
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        // The track page is brought forward so the tree can take focus.
        d.PageControl->setCurrentWidget(d.TabSheet1);
        d.tvTracks->setFocus();
        d.SelectTrackItem(a);
        // Return on the tree edits the selected track in mode 1 and leaves the album editor open.
        QTest::keyClick(d.tvTracks, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(modes, std::vector<int>{1});
        EXPECT_EQ(a->Position, 3);
        EXPECT_EQ(b->Position, 7);

        // Tab goes round through every enabled button of the bar.
        QSet<QWidget*> reached;
        // Up to 60 Tab presses, stopping if no widget has focus, gather every widget the focus
        // passes through.
        for (int i = 0; i < 60 && d.focusWidget(); ++i) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            reached.insert(d.focusWidget());
        }
        int buttons = 0;
        // Only the track bar's enabled tool buttons are counted, and each must have been reached.
        for (QAction* action : d.tbTracks->actions())
            if (auto* button = qobject_cast<QToolButton*>(d.tbTracks->widgetForAction(action));
                button && action->isEnabled()) {
                ++buttons;
                EXPECT_TRUE(reached.contains(button)) << action->objectName().toStdString();
            }
        EXPECT_GE(buttons, 6);  // add disc and sub-track, edit, remove, expand and collapse

        // Space and Enter press the focused button; only values changed: positions kept.
        QWidget* edit = d.tbTracks->widgetForAction(d.acEdit);
        edit->setFocus();
        change = [&](TfmAlbum&) { a->Title = QStringLiteral("A (live)"); };
        // Space and Return each press the edit button, adding two mode 1 calls to the one from the
        // tree.
        QTest::keyClick(edit, Qt::Key_Space);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(modes, (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(a->Position, 3);

        // An added track numbers the disc again.
        change = [&](TfmAlbum&) { AddChild<TTrack>(disc, "C"); };
        d.SelectTrackItem(disc);
        // The hook adds a track to the disc, so the positions are set again from 1 and the gap is
        // lost.
        d.acAddTrack->trigger();
        EXPECT_EQ(a->Position, 1);
        EXPECT_EQ(b->Position, 2);
        d.btOk->click();
    }));
}

TEST_F(AlbumEditorFixture, CoverPickerStartsInTheFolderOfTheAlbumsAudioFiles)
{
    auto* disc = AddChild<TDisc>(album, "Disc 1");
    // The first track points at a file that is never written; the second at one that exists.
    AddChild<TTrack>(disc, "Gone")->AudioFile = folder.Path("gone/a.mp3");
    TTrack* there = AddChild<TTrack>(disc, "There");
    QDir(folder.Root()).mkpath("Album");
    there->AudioFile = folder.Write("Album/b.mp3", "x");
    album->RebuildTrackLists();
    // The folder comes from the track whose audio file exists, skipping the missing one.
    EXPECT_EQ(TrackEditing::AlbumAudioFolder(*album), folder.Path("Album"));
    there->AudioFile = QString();
    // With no existing audio file left, the result is an empty string.
    EXPECT_EQ(TrackEditing::AlbumAudioFolder(*album), "");
}

TEST_F(AlbumEditorFixture, NodeDroppedOnACollapsedNodeOpensIt)
{
    auto* disc1 = AddChild<TDisc>(album, "Disc 1");
    auto* a = AddChild<TTrack>(disc1, "A");
    AddChild<TTrack>(disc1, "B");
    auto* disc2 = AddChild<TDisc>(album, "Disc 2");
    AddChild<TTrack>(disc2, "C");
    EXPECT_TRUE(Run(album, 1, [&](TfmAlbum& d) {
        QTreeView* tree = d.TrackTree();
        TTrackTreeModel* model = d.TrackModel();
        tree->collapseAll();
        // What the tree does with a drop: the dragged node's data onto the target.
        const std::unique_ptr<QMimeData> data(model->mimeData({model->IndexOf(a)}));
        // Row and column -1 mean a drop onto the disc itself rather than between rows, so A
        // becomes a child of the second disc.
        ASSERT_TRUE(model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, model->IndexOf(disc2)));
        EXPECT_EQ(a->Parent, disc2);
        // The collapsed target is expanded to show the dropped node, while the source disc stays
        // collapsed.
        EXPECT_TRUE(tree->isExpanded(model->IndexOf(disc2)));
        EXPECT_FALSE(tree->isExpanded(model->IndexOf(disc1)));
        d.btOk->click();
    }));
}

TEST_F(AlbumEditorFixture, PictureDialogOpensWithTheFilterChosenLast)
{
    const QString cover = WriteCover("front.jpg", {40, 30});
    // The stored index counts from 1 (the dialog's from 0); one out of range opens "All".
    const struct { int stored, offered; } cases[] = {{4, 3}, {9, 0}, {0, 0}};
    for (const auto& c : cases) {
        prefs.Store().WriteInteger(QStringLiteral("fmAlbum"), QStringLiteral("PicOpenFilterIndex"), c.stored);
        ui.QueuePath(cover);
        // The port reports index 1, which the editor writes back counting from 1, so every case
        // ends with 2 stored.
        ui.QueueFilterIndex(1);  // the user picks "Bitmaps"
        auto copy = EditCopy();
        Run(copy.get(), 1, [&](TfmAlbum& d) {
            d.btBrowseCoverFile->click();
            EXPECT_EQ(ui.OfferedFilterIndex(), c.offered) << c.stored;
            d.btOk->click();
        });
        EXPECT_EQ(prefs.Store().ReadInteger(QStringLiteral("fmAlbum"), QStringLiteral("PicOpenFilterIndex"), -1), 2);
    }
}

TEST_F(AlbumEditorFixture, LookupButtons)
{
    QStringList captions;
    // An entry with an empty name means the button is adding, and the hook cancels that; an
    // existing entry is renamed.
    TfmDataItemBase::LookupItemEditor = [&](QWidget*, TLookupItem& entry, const QString& caption, TLookupList&) {
        captions << caption;
        if (entry.Name.isEmpty())
            return false;  // adding: cancelled
        entry.Name = QStringLiteral("John Coalfield Jr.");
        return true;
    };
    int tips = 0;
    // The tip hook counts its calls and ticks don't-show-again, which the editor records in the
    // preferences.
    TfmDataItemBase::ShowLookupTip = [&](QWidget*, bool& dontShowAgain) {
        ++tips;
        dontShowAgain = true;
        return true;
    };
    const int conductors = List(Conductor).Count();
    auto copy = EditCopy();
    // Only a renamed entry changed: that is a change.
    EXPECT_TRUE(Run(copy.get(), 1, [&](TfmAlbum& d) {
        // The artist button opens the lookup editor on the current artist, and the combo then
        // shows the new name.
        d.findChild<QToolButton*>(QStringLiteral("btArtist"))->click();
        EXPECT_EQ(d.cbArtist->currentText(), QStringLiteral("John Coalfield Jr."));
        EXPECT_TRUE(d.windowTitle().contains(QStringLiteral(" - John Coalfield Jr.")))
            << d.windowTitle().toStdString();  // the caption names the artist as renamed
        auto* conductor = d.findChild<QToolButton*>(QStringLiteral("btConductor"));
        conductor->click();  // empty: the tip, then adding, cancelled
        conductor->click();  // no tip any more
        d.btOk->click();
    }));
    EXPECT_EQ(captions, QStringList({QStringLiteral("Edit Artist/Composer"), QStringLiteral("Add Conductor"),
                                     QStringLiteral("Add Conductor")}));
    EXPECT_EQ(tips, 1);
    EXPECT_TRUE(prefs.LookupHintShown);
    // Both adds were cancelled, so the conductor list keeps its size.
    EXPECT_EQ(List(Conductor).Count(), conductors);
    // The copy still points at the album's artist entry: the entry itself was renamed, not
    // replaced.
    EXPECT_EQ(copy->Artist, album->Artist);

    // OK in the lookup editor without a new name changes nothing.
    TfmDataItemBase::LookupItemEditor = [](QWidget*, TLookupItem&, const QString&, TLookupList&) { return true; };
    copy = EditCopy();
    // Execute returns false because neither the entry nor any value changed.
    EXPECT_FALSE(Run(copy.get(), 1, [&](TfmAlbum& d) {
        d.findChild<QToolButton*>(QStringLiteral("btArtist"))->click();
        d.btOk->click();
    }));
}

} // namespace

// Not a test: shows the editor on a realistic album for tools/screenshot-album.sh
// (run under a display; closes itself after ALMANAC_SHOW_SECONDS).
TEST_F(AlbumEditorFixture, DISABLED_ShowForScreenshot)
{
    // A second album, built only for display; the fixture's album is not shown.
    TAlbum* a = NewAlbum("Northern Lights Suite");
    a->Artist = Named(Artist, "Marta Lindqvist Quartet");
    a->Year = Named(Year, "1998");
    a->Label = Named(Label, "Fjordline Records");
    a->Format = Named(Format, "CD");
    a->SetConductor(nullptr);
    a->SetOrchestra(Named(Orchestra, "Bergen Chamber Strings"));
    a->Soloists = QStringLiteral("Marta Lindqvist (piano), Ole Haugen (double bass)");
    a->LabelNumber = QStringLiteral("FJR 1042-2");
    a->Index = 1042;
    a->Rating = 80;
    a->Rare = true;
    a->EditCredits().AddCredit(Genre, Named(Genre, "Jazz"));
    const char* const titles[] = {"Aurora", "Polar Night", "Midnight Sun", "Tromsø Blues", "Snowfield",
                                  "The Long Winter", "Ice Harbour", "Borealis (Reprise)"};
    // Two discs of four tracks. Titles are taken at disc * 4 + i, and lengths grow by 37 s per
    // track and 61 s per disc: disc 1, track 3 is 180 + 111 + 61 = 352 s.
    for (int disc = 0; disc < 2; ++disc) {
        auto* d = AddChild<TDisc>(a, disc == 0 ? "Northern Lights Suite" : "Live at Vossa");
        for (int i = 0; i < 4; ++i) {
            auto* t = AddChild<TTrack>(d, titles[disc * 4 + i]);
            t->Length = 180 + 37 * i + 61 * disc;
        }
    }
    // A 600 x 600 cover with a vertical gradient and two centred lines of text. It is saved into
    // the folder covers are looked up in, so the Cover page can show it.
    QImage cover(600, 600, QImage::Format_RGB32);
    QPainter p(&cover);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(8, 20, 48));
    sky.setColorAt(0.6, QColor(20, 110, 90));
    sky.setColorAt(1, QColor(10, 30, 40));
    p.fillRect(cover.rect(), sky);
    p.setPen(QColor(230, 240, 255));
    p.setFont(QFont(QStringLiteral("Sans"), 34, QFont::Bold));
    p.drawText(QRect(0, 380, 600, 80), Qt::AlignCenter, QStringLiteral("Northern Lights Suite"));
    p.setFont(QFont(QStringLiteral("Sans"), 20));
    p.drawText(QRect(0, 450, 600, 60), Qt::AlignCenter, QStringLiteral("Marta Lindqvist Quartet"));
    p.end();
    cover.save(folder.Path(QStringLiteral("northern.jpg")), "JPG");
    a->CoverFile = QStringLiteral("northern.jpg");

    // The editor gets a copy in the album's place, as in the explorer's way of editing.
    auto copy = std::unique_ptr<TAlbum>(static_cast<TAlbum*>(a->Copy(a->Parent, a->OwnerList(), true).release()));
    // Lookup buttons open nothing while the editor is on screen.
    TfmDataItemBase::LookupItemEditor = [](QWidget*, TLookupItem&, const QString&, TLookupList&) { return false; };
    const int seconds = qEnvironmentVariableIntValue("ALMANAC_SHOW_SECONDS");
    const QString page = qEnvironmentVariable("ALMANAC_SHOW_PAGE");
    // After 200 ms, the page named by the environment variable is brought forward, if a child with
    // that object name exists.
    QTimer::singleShot(200, [page] {
        if (auto* d = qobject_cast<TfmAlbum*>(QApplication::activeModalWidget()); d && !page.isEmpty())
            if (auto* w = d->findChild<QWidget*>(page))
                d->PageControl->setCurrentWidget(w);
    });
    // Without a positive seconds value, the editor closes after one second.
    QTimer::singleShot((seconds > 0 ? seconds : 1) * 1000, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->done(QDialog::Rejected);
    });
    TfmAlbum::Execute(nullptr, copy.get(), 1);
}

namespace {

// Cancel, No, a value changed back to what it was, then OK: the album keeps
// that value, not the one abandoned at the Cancel.
TEST_F(AlbumEditorFixture, AValueChangedBackAfterATakenBackCancelIsKept)
{
    // The cover exists in the folder so that browsing to it again in the cover case restores the
    // same file name.
    const QString cover = WriteCover("kept.jpg", {20, 20});
    album->CoverFile = QFileInfo(cover).fileName();
    album->EditCredits().AddCredit(Genre, Named(Genre, "Jazz"));
    Named(Genre, "Polka");
    Named(Artist, "Abandoned Artist");
    // Each case pairs a change to be abandoned with the step that puts the value back as loaded.
    struct Case
    {
        const char* name;
        std::function<void(TfmAlbum&)> abandon, restore;
    };
    const Case cases[] = {
        {"text", [](TfmAlbum& d) { d.edTitle->setText("Abandoned"); },
         [](TfmAlbum& d) { d.edTitle->setText("Giant Stairs"); }},
        {"lookup", [](TfmAlbum& d) { Choose(d.cbArtist, "Abandoned Artist"); },
         [](TfmAlbum& d) { Choose(d.cbArtist, "John Coalfield"); }},
        {"genre", [](TfmAlbum& d) { Choose(d.cbGenre, "Polka"); }, [](TfmAlbum& d) { Choose(d.cbGenre, "Jazz"); }},
        {"date", [](TfmAlbum& d) { d.dtPurchaseDate->SetDate(QDate(2001, 2, 3)); },
         [](TfmAlbum& d) { d.dtPurchaseDate->SetDate(std::nullopt); }},
        {"cover", [](TfmAlbum& d) { d.btClearCoverFile->click(); },
         [&](TfmAlbum& d) {
             ui.QueuePath(cover);
             d.btBrowseCoverFile->click();
         }},
    };
    for (const Case& c : cases) {
        auto copy = EditCopy();
        // No keeps the editor open after Cancel, so the restore and OK run in the same session.
        ui.QueueAnswer(TAnswer::No);
        Run(copy.get(), 1, [&](TfmAlbum& d) {
            c.abandon(d);
            d.btCancel->click();
            ASSERT_TRUE(d.isVisible()) << c.name;
            c.restore(d);
            d.btOk->click();
        });
        // Every value is checked after each case, so an abandoned value that reached any field
        // would show.
        EXPECT_EQ(copy->Title, QStringLiteral("Giant Stairs")) << c.name;
        EXPECT_EQ(copy->Artist->Name, QStringLiteral("John Coalfield")) << c.name;
        EXPECT_EQ(copy->GetValueAsString(F(Genre)), QStringLiteral("Jazz")) << c.name;
        EXPECT_EQ(copy->PurchaseDate, album->PurchaseDate) << c.name;
        EXPECT_EQ(copy->CoverFile, album->CoverFile) << c.name;
    }
}

} // namespace
