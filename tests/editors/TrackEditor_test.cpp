// The track editor: stepping through the tree, new items in a row, the
// length box, the values stored back, lyrics and audio files; then the
// dialog driven by object name through the album editor's tracks page.

#include "Music/MusicFixture.h"
#include "Music/cMusicPrefs.h"
#include "editors/cTrackEditing.h"
#include "editors/cTrackTree.h"
#include "editors/fAlbum.h"
#include "editors/fTrack.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace MusicField;
using namespace TrackEditing;

namespace {

// Builds one small album tree and a track tree model over it, for the tests without a window and,
// through TrackEditorFixture, for the dialog tests. The pointers are members, so each test starts
// from the same fresh tree.
struct TrackFixture : MusicFixture
{
    // Disc 1: Intro (header) > One > One/a (sub-track); Two. Disc 2: Three.
    TAlbum* album = NewAlbum("Album");
    // Default member initializers run in declaration order, so each parent above is built before
    // the child that AddChild hangs under it.
    TDisc* disc1 = AddChild<TDisc>(album, "Disc 1");
    THeader* intro = AddChild<THeader>(disc1, "Intro");
    TTrack* one = AddChild<TTrack>(intro, "One");
    TSubTrack* oneA = AddChild<TSubTrack>(one, "One/a");
    TTrack* two = AddChild<TTrack>(disc1, "Two");
    TDisc* disc2 = AddChild<TDisc>(album, "Disc 2");
    TTrack* three = AddChild<TTrack>(disc2, "Three");

    // Declared after the items, so it is built once the whole tree exists and is given the album
    // only in the constructor body.
    TTrackTreeModel model;

    TrackFixture()
    {
        // One and Two have lengths and Three has none, so Disc 1 totals 100 + 200 = 300 seconds,
        // shown as "05:00" in the dialog, and Disc 2 totals nothing.
        one->Length = 100;
        two->Length = 200;
        // The disc identifiers are nonzero so that clearing them is a visible change. 0xABC is
        // shown as "ABC" and 0x1234 as "00001234".
        disc1->MsId = 0xABC;
        disc1->CddbId = 0x1234;
        disc1->CddbRevision = 3;
        model.SetAlbum(album);
        // Renumber sets the Position of each track, which Titles and the captions show. Three is 1
        // on Disc 2, and on Disc 1 the numbering runs on through the header, so One is 1 and Two
        // is 2.
        model.Renumber();
    }
    // The destructor body runs before the members are destroyed, so the model lets go of the album
    // while every item still exists.
    ~TrackFixture() override { model.SetAlbum(nullptr); }

    // Gives the titles of parent's direct children in order. A child that casts to TTrack gets "#"
    // and its Position appended, so after Zero is added under Intro, Disc 1 gives {"Intro",
    // "Two#3"}.
    QStringList Titles(const TMusicItem* parent) const
    {
        QStringList titles;
        for (int i = 0; i < parent->Children.Count(); ++i) {
            // The static_cast relies on every child below the album being a TCustomTrack. The
            // dynamic_cast then picks out the tracks.
            const auto* child = static_cast<const TCustomTrack*>(parent->Child(i));
            titles << child->Title;
            if (auto* track = dynamic_cast<const TTrack*>(child))
                titles.last() += u'#' + QString::number(track->Position);
        }
        return titles;
    }
};

// ---------------------------------------------------------------- without a window

TEST_F(TrackFixture, NextAndPreviousFollowTheTreeOrder)
{
    // Nodes lists the seven items below the album in tree order: Disc 1, Intro, One, One/a, Two,
    // Disc 2, Three.
    const std::vector<TCustomTrack*> order = model.Nodes();
    ASSERT_EQ(order.size(), 7u);
    std::vector<TCustomTrack*> forward{order.front()};
    // The walk ends when NextNode returns null, so the last node must have no successor. Otherwise
    // the loop would not end where the order ends.
    while (TCustomTrack* next = NextNode(forward.back()))
        forward.push_back(next);
    EXPECT_EQ(forward, order);  // through headers and sub-tracks, and on from the deepest one to the next disc
    std::vector<TCustomTrack*> backward{order.back()};
    while (TCustomTrack* previous = PreviousNode(backward.back()))
        backward.push_back(previous);
    EXPECT_EQ(backward, std::vector<TCustomTrack*>(order.rbegin(), order.rend()));
}

// For each add mode and selection, AddParent gives the item a new entry goes under, or null where
// that mode cannot add. Discs always go under the album, even with nothing or a sub-track
// selected. Headers go only under a disc, tracks under a disc or a header, and sub-tracks only
// under a track. EditItems never gives a parent.
TEST_F(TrackFixture, AddModesStartUnderTheirParent)
{
    struct Case
    {
        int mode;
        TCustomTrack* selected;
        TMusicItem* parent;
    };
    for (const Case& c : {Case{AddDiscs, nullptr, album}, Case{AddDiscs, oneA, album},
                          Case{AddHeaders, disc1, disc1}, Case{AddHeaders, intro, nullptr},
                          Case{AddTracks, disc2, disc2}, Case{AddTracks, intro, intro}, Case{AddTracks, one, nullptr},
                          Case{AddSubTracks, one, one}, Case{AddSubTracks, oneA, nullptr},
                          Case{AddSubTracks, nullptr, nullptr}, Case{EditItems, one, nullptr}}) {
        // The mode is streamed into the failure message because several cases share the same
        // selection.
        EXPECT_EQ(AddParent(c.mode, *album, c.selected), c.parent) << "mode " << c.mode;
    }
}

// Each side of the colon is read on its own. Text that is not a number, a negative number, or a
// number too large becomes 0, and text without a colon counts as seconds. The box format pads each
// part to two digits but keeps wider numbers as they are.
TEST(TrackLength, BoxTextToMinutesAndSeconds)
{
    struct Case
    {
        const char* text;
        int minutes, seconds;
        const char* shown;
    };
    for (const Case& c : {Case{"03:75", 3, 75, "03:75"},  // seconds above 59 stay as typed
                          Case{"3:5", 3, 5, "03:05"}, Case{"  :  ", 0, 0, "00:00"}, Case{"", 0, 0, "00:00"},
                          Case{" 4 : 15 ", 4, 15, "04:15"}, Case{"ab:12", 0, 12, "00:12"},
                          Case{"12:x", 12, 0, "12:00"}, Case{"-1:30", 0, 30, "00:30"}, Case{"100:00", 100, 0, "100:00"},
                          Case{"255", 0, 255, "00:255"}, Case{"99999999:1", 0, 1, "00:01"}}) {
        const TLengthParts parts = ParseLengthBox(QString::fromLatin1(c.text));
        EXPECT_EQ(parts, (TLengthParts{c.minutes, c.seconds})) << c.text;
        EXPECT_EQ(FormatLengthBox(parts), QString::fromLatin1(c.shown)) << c.text;
    }
    // Total is minutes times 60 plus seconds: 3 * 60 + 75 = 255.
    EXPECT_EQ(ParseLengthBox(QStringLiteral("03:75")).Total(), 255);
}

// Storing the loaded values against themselves must leave the item equal to the copy taken before,
// even where loading turns a stored -1 into 0.
TEST_F(TrackFixture, UnchangedControlsStoreWhatWasLoaded)
{
    // A BPM of -1 means none. The rating is also set to -1 so that both are loaded from that
    // value.
    one->SetBPM(-1);
    one->Rating = -1;
    const std::unique_ptr<TDataItem> before = one->Copy(nullptr, nullptr, false);
    const TTrackValues loaded = LoadTrackValues(*one);
    EXPECT_EQ(loaded.BPM, 0);
    // StoreTrackValues receives both the new and the loaded values, so here, with both the same,
    // nothing differs to write back.
    StoreTrackValues(loaded, loaded, *one, &root);
    EXPECT_TRUE(one->IsEqual(*before));

    // A BPM set to 0 is none again; a typed artist is added to its list.
    one->SetBPM(120);
    TTrackValues was = LoadTrackValues(*one);
    TTrackValues now = was;
    now.BPM = 0;
    // A null entry with a name stands for text typed into the artist box. The stored artist is the
    // list entry for that name, found or added.
    now.Artist = {nullptr, QStringLiteral("Ada Vale")};
    now.LengthText = QStringLiteral("03:75");
    StoreTrackValues(now, was, *one, &root);
    EXPECT_EQ(one->BPM(), -1);
    EXPECT_EQ(one->Artist, List(Artist).FindOrAdd(QStringLiteral("Ada Vale")));
    // The length box text "03:75" is stored as 3 * 60 + 75 = 255 seconds. GetLength then
    // normalises it, so it is formatted as 04:15.
    EXPECT_EQ(one->Length, 255);
    EXPECT_EQ(FormatLength(one->GetLength()), QStringLiteral("04:15"));

    // A disc's length is the total of its tracks and never stored; its identifiers are.
    was = LoadTrackValues(*disc1);
    // The disc's text is the sum of its tracks, 255 + 200 = 455 seconds, which is 07:35.
    EXPECT_EQ(was.LengthText, QStringLiteral("07:35"));
    now = was;
    now.LengthText = QStringLiteral("09:00");
    now.DiscIds = TDiscIds{};
    // A default TDiscIds clears the MS ID, the CDDB ID and the revision, while the typed "09:00"
    // has no effect on the disc length.
    StoreTrackValues(now, was, *disc1, &root);
    EXPECT_EQ(disc1->GetLength(), 255 + 200);
    EXPECT_EQ(disc1->MsId, 0u);
    EXPECT_EQ(disc1->CddbRevision, 0);
}

TEST_F(TrackFixture, DiscIdTextsOfEveryItemAreItsDiscs)
{
    // One/a sits under One, under Intro, under Disc 1, so its identifiers are those of Disc 1.
    // Three's disc was never given any, so it gets the default.
    EXPECT_EQ(DiscIdsOf(oneA), (TDiscIds{0xABC, 0x1234, 3}));
    EXPECT_EQ(DiscIdsOf(three), TDiscIds{});
    // The MS ID is hexadecimal without padding and empty for 0. The CDDB ID is always eight
    // hexadecimal digits, also for 0, and the revision is decimal.
    EXPECT_EQ(MsIdText(0xABC), QStringLiteral("ABC"));
    EXPECT_EQ(MsIdText(0), QString());
    EXPECT_EQ(CddbIdText(0x1234), QStringLiteral("00001234"));
    EXPECT_EQ(CddbIdText(0), QStringLiteral("00000000"));
    EXPECT_EQ(CddbRevisionText(0), QStringLiteral("0"));
}

TEST_F(TrackFixture, AddingTracksInARowAppendsEachCommittedOne)
{
    // In add mode the session item is a new track whose Parent is already disc2, but it joins the
    // children only on Commit. StepNext then makes the next new one.
    TTrackSession session(model, AddTracks);
    ASSERT_TRUE(session.Start(disc2));
    EXPECT_TRUE(session.CanNext());
    // Previous is possible on the first new track because Disc 2 already holds Three.
    EXPECT_TRUE(session.CanPrevious());  // the disc's last track
    for (const char* title : {"Four", "Five", "Six"}) {
        TTrackValues loaded = LoadTrackValues(*session.Item());
        TTrackValues values = loaded;
        values.Title = QString::fromLatin1(title);
        EXPECT_TRUE(session.WouldChange(values, loaded));
        EXPECT_EQ(session.Item()->Parent, disc2);
        EXPECT_EQ(disc2->Children.IndexOf(session.Item()), -1);  // not in the list before it is committed
        session.Commit(values, loaded);
        session.StepNext();
    }
    // Each committed track is appended and numbered on after Three, and the model shows four rows
    // under Disc 2.
    EXPECT_EQ(Titles(disc2), (QStringList{"Three#1", "Four#2", "Five#3", "Six#4"}));
    EXPECT_EQ(disc2->Tracks.size(), 4u);
    EXPECT_EQ(model.rowCount(model.IndexOf(disc2)), 4);
}

TEST_F(TrackFixture, EditSessionStepsAndTriesValuesOnACopy)
{
    TTrackSession session(model, EditItems);
    // Start with no item fails. Disc 1 is the first node, so nothing comes before it.
    EXPECT_FALSE(session.Start(nullptr));
    ASSERT_TRUE(session.Start(disc1));
    EXPECT_FALSE(session.CanPrevious());
    TTrackValues loaded = LoadTrackValues(*disc1);
    TTrackValues values = loaded;
    EXPECT_FALSE(session.WouldChange(values, loaded));
    values.Title = QStringLiteral("First");
    EXPECT_TRUE(session.WouldChange(values, loaded));
    // WouldChange compares without writing to the item. The title reaches Disc 1 through Commit,
    // as checked once the session has stepped on.
    EXPECT_EQ(disc1->Title, QStringLiteral("Disc 1"));  // only tried
    session.Commit(values, loaded);
    session.StepNext();
    EXPECT_EQ(session.Item(), intro);
    EXPECT_EQ(disc1->Title, QStringLiteral("First"));
    session.StepPrevious();
    EXPECT_EQ(session.Item(), disc1);

    // A session on the last node can only go back.
    TTrackSession last(model, EditItems);
    ASSERT_TRUE(last.Start(three));
    EXPECT_FALSE(last.CanNext());
    EXPECT_TRUE(last.CanPrevious());
    // The caption is built from the mode, the kind of item, its Position and the given title. In
    // an add mode with no item it ends after the colon.
    EXPECT_EQ(Caption(EditItems, three, QStringLiteral("Three")), QStringLiteral("Edit Track 1: Three"));
    EXPECT_EQ(Caption(AddSubTracks, nullptr, QString()), QStringLiteral("Add Subtrack(s): "));
}

TEST(LyricsFiles, ProposedNameHasBlanksForForbiddenCharacters)
{
    EXPECT_EQ(LyricsFileName(QStringLiteral("Up/Down"), QStringLiteral("Why: Now?")),
              QStringLiteral("Up Down_Why  Now .txt"));
    EXPECT_EQ(LyricsFileName(QStringLiteral("a\"*<>|\\b"), QString()), QStringLiteral("a      b_.txt"));
}

// CreateEmptyFile reports Existed for a file that is already there and leaves its bytes alone. It
// makes a zero-byte file where there was none. A folder, a path in a missing folder, or an empty
// path give Failed.
TEST(LyricsFiles, CreatingNeverTouchesAnExistingFile)
{
    TTempFolder folder;
    const QString existing = folder.Write(QStringLiteral("song.txt"), "la la la\n");
    EXPECT_EQ(CreateEmptyFile(existing), TCreateResult::Existed);
    EXPECT_EQ(ReadAll(existing), QByteArray("la la la\n"));

    const QString fresh = folder.Path(QStringLiteral("new.txt"));
    EXPECT_EQ(CreateEmptyFile(fresh), TCreateResult::Created);
    EXPECT_TRUE(QFileInfo(fresh).isFile());
    EXPECT_EQ(QFileInfo(fresh).size(), 0);

    EXPECT_EQ(CreateEmptyFile(folder.Root()), TCreateResult::Failed);
    EXPECT_EQ(CreateEmptyFile(folder.Path(QStringLiteral("missing/x.txt"))), TCreateResult::Failed);
    EXPECT_EQ(CreateEmptyFile(QString()), TCreateResult::Failed);
}

// Valid UTF-8 is read as UTF-8. Other bytes are read with the Windows single-byte code page, so
// both files give the same text. The second argument bounds the result, so 100 'a' with a limit of
// 10 gives 10.
TEST(LyricsFiles, ReadAsUtf8ElseAsWindowsTextAndBounded)
{
    TTempFolder folder;
    EXPECT_EQ(ReadLyrics(folder.Write(QStringLiteral("utf8.txt"), "caf\xC3\xA9 \xE2\x80\x9Cla\xE2\x80\x9D")),
              QStringLiteral("caf\u00E9 \u201Cla\u201D"));
    EXPECT_EQ(ReadLyrics(folder.Write(QStringLiteral("ansi.txt"), "caf\xE9 \x93la\x94")),
              QStringLiteral("caf\u00E9 \u201Cla\u201D"));
    EXPECT_EQ(ReadLyrics(folder.Write(QStringLiteral("long.txt"), QByteArray(100, 'a')), 10), QString(10, u'a'));
}

// Lyrics must be plain text: empty and suffix-less files qualify, but executable-bit files,
// scripts and desktop entries do not. Playable files are judged by more than the suffix: text
// named .mp3 passes and the program content named .mp3 does not. A missing path or a folder is
// neither.
TEST(LyricsFiles, OnlyTextIsShownAndNoProgramIsPlayed)
{
    TTempFolder folder;
    const QByteArray wave = QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) + QByteArray(28, '\0');
    const QByteArray elf = QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(57, '\0');
    const QString text = folder.Write(QStringLiteral("lyrics.txt"), "First line\nSecond line\n");
    const QString empty = folder.Write(QStringLiteral("empty.txt"), QByteArray());
    const QString noSuffix = folder.Write(QStringLiteral("lyrics"), "words\n");
    const QString runnable = folder.Write(QStringLiteral("run.txt"), "words\n");
    // Only the owner-execute bit tells this file apart from lyrics.txt, so it alone decides both
    // answers.
    QFile::setPermissions(runnable, QFile::permissions(runnable) | QFileDevice::ExeOwner);
    const QString script = folder.Write(QStringLiteral("script.txt"), "#!/bin/sh\nrm -rf ~\n");
    const QString desktop = folder.Write(QStringLiteral("x.desktop"), "[Desktop Entry]\nExec=sh\n");
    const QString song = folder.Write(QStringLiteral("song.wav"), wave);
    const QString textAsMp3 = folder.Write(QStringLiteral("words.mp3"), "just words\n");
    const QString program = folder.Write(QStringLiteral("prog.mp3"), elf);
    const QString flac = folder.Write(QStringLiteral("take.ape"), "MAC \x96\x0f");  // a format without a known type

    struct Case
    {
        QString path;
        bool lyrics, playable;
    };
    for (const Case& c : {Case{text, true, true}, Case{empty, true, true}, Case{noSuffix, true, true},
                          Case{runnable, false, false}, Case{script, false, false}, Case{desktop, false, false},
                          Case{song, false, true}, Case{textAsMp3, false, true}, Case{program, false, false},
                          Case{flac, false, true},
                          Case{folder.Path(QStringLiteral("none.txt")), false, false},
                          Case{folder.Root(), false, false}}) {
        EXPECT_EQ(IsLyricsFile(c.path), c.lyrics) << c.path.toStdString();
        EXPECT_EQ(IsPlayableFile(c.path), c.playable) << c.path.toStdString();
    }
}

// ---------------------------------------------------------------- the dialog

struct TrackEditorFixture : TrackFixture
{
    // Every file of a dialog test, the preferences file included, lives in this temporary folder.
    TTempFolder folder;
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    // The global opener is kept and restored in the destructor. In between, a recorder collects
    // the opened paths and reports success, so no outside program is started.
    const decltype(OpenDocument) opener = OpenDocument;
    QStringList opened;

    TrackEditorFixture()
    {
        model.SetAlbum(nullptr);  // the album editor shows it
        // Both folders end with a slash. Stored file names are then shown and kept relative to
        // them, as "missing.wav" shows.
        prefs.LyricsFolder = folder.Root() + u'/';
        prefs.AudioFolder = folder.Root() + u'/';
        // This artist makes the proposed lyrics name for Two "Up Down_Two.txt".
        album->Artist = Named(Artist, "Up/Down");
        // The album editor's actions reach the track editor only through this hook, which runs
        // TfmTrack::Execute with the mode.
        TfmAlbum::TrackEditor = [](TfmAlbum& owner, int mode) { TfmTrack::Execute(&owner, nullptr, mode); };
        OpenDocument = [this](const QString& path) {
            opened << path;
            return true;
        };
    }
    // The hooks are global, so each one is reset or restored here, lest a later test run with this
    // fixture's lambdas.
    ~TrackEditorFixture() override
    {
        TfmAlbum::TrackEditor = nullptr;
        TfmDataItemBase::LookupItemEditor = nullptr;
        OpenDocument = opener;
    }

    // Opens the album editor on the album (edit mode) and runs steps once it shows.
    void InAlbumEditor(const std::function<void(TfmAlbum&)>& steps)
    {
        // A zero timer fires only once the modal loop of Execute below is running, so the album
        // editor is then the active modal widget. The captured references stay valid because
        // Execute blocks until the dialog is done.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfmAlbum*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
            // Rejected ends Execute whatever the steps did.
            dialog->done(QDialog::Rejected);
        });
        TfmAlbum::Execute(nullptr, album, 1);
    }
    // Selects item in the album editor's tree, triggers action (none: the
    // Insert key in the tree) and runs steps in the track editor it opens;
    // the steps are expected to close it.
    static void InTrackEditor(TfmAlbum& a, TCustomTrack* item, QAction* action,
                              const std::function<void(TfmTrack&)>& steps)
    {
        // The item is selected first so that the action or key applies to it.
        a.SelectTrackItem(item);
        bool ran = false;
        QTimer timer;  // gone with this scope, also when the editor never opens
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TfmTrack*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            steps(*dialog);
            // The steps are meant to close the editor. If it is still shown, the test fails and
            // closes it, so that the modal loop ends.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the track editor is still open";
                dialog->done(QDialog::Rejected);
            }
        });
        if (action) {
            ASSERT_TRUE(action->isEnabled());
            // The timer starts before trigger because trigger blocks in the editor's modal loop,
            // where the timer then fires.
            timer.start(0);
            action->trigger();
        } else {
            // The Insert key only reaches the tree when its page is shown, the window is active
            // and the tree has focus.
            a.PageControl->setCurrentWidget(a.TabSheet1);
            a.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
            a.tvTracks->setFocus();
            timer.start(0);
            QTest::keyClick(a.tvTracks, Qt::Key_Insert);
        }
        // ran stays false when no track editor ever came up.
        EXPECT_TRUE(ran);
    }
    int Questions() const
    {
        // Counts the Yes/No questions that ui has recorded so far.
        return int(std::count_if(ui.Calls().begin(), ui.Calls().end(),
                                 [](const auto& c) { return c.Kind == QLatin1String("YesNo"); }));
    }
};

TEST_F(TrackEditorFixture, EditModeStepsThroughTheTree)
{
    InAlbumEditor([&](TfmAlbum& a) {
        InTrackEditor(a, disc1, a.acEdit, [&](TfmTrack& t) {
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Edit Disc 1: Disc 1"));
            EXPECT_FALSE(t.btPrevious->isEnabled());
            EXPECT_TRUE(t.btNext->isEnabled());
            EXPECT_TRUE(t.edLength->isReadOnly());
            // A disc's length is read-only and shows the track total, 100 + 200 seconds.
            EXPECT_EQ(t.edLength->text(), QStringLiteral("05:00"));
            EXPECT_TRUE(t.btClearIDs->isEnabled());
            EXPECT_EQ(t.pnMsId->text(), QStringLiteral("MS ID: ABC"));
            t.edTitle->setText(QStringLiteral("First Disc"));

            t.btNext->click();  // Intro
            t.btNext->click();  // One
            EXPECT_EQ(a.SelectedTrackItem(), one);
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Edit Track 1: One"));
            EXPECT_FALSE(t.edLength->isReadOnly());
            EXPECT_FALSE(t.btClearIDs->isEnabled());
            EXPECT_EQ(t.pnCddbId->text(), QStringLiteral("CDDB ID: 00001234"));  // its disc's
            t.PageControl->setCurrentWidget(t.tsRecording);
            // One's BPM was none and loads as 0, so 0 keeps it none, as checked after Done.
            t.edBPM->setValue(0);  // was none, stays none
            t.edLength->setText(QStringLiteral("03:75"));
            // setText does not emit editingFinished, so the signal is emitted here. The box keeps
            // "03:75" as typed.
            emit t.edLength->editingFinished();
            EXPECT_EQ(t.edLength->text(), QStringLiteral("03:75"));

            t.btNext->click();  // One/a
            EXPECT_EQ(t.PageControl->currentWidget(), t.tsRecording);  // the page stays in edit mode
            t.btPrevious->click();  // One again
            // Coming back reloads One from its stored 255 seconds, now shown normalised.
            EXPECT_EQ(t.edLength->text(), QStringLiteral("04:15"));
            // Four clicks lead from One through One/a, Two and Disc 2 to Three. The bound stops
            // the loop should Next stay enabled.
            for (int i = 0; i < 4 && t.btNext->isEnabled(); ++i)
                t.btNext->click();
            EXPECT_EQ(a.SelectedTrackItem(), three);
            EXPECT_FALSE(t.btNext->isEnabled());
            EXPECT_TRUE(t.btPrevious->isEnabled());
            t.btOk->click();
        });
        // Edits made before stepping on are kept through Done.
        EXPECT_EQ(disc1->Title, QStringLiteral("First Disc"));
        EXPECT_EQ(one->Length, 255);
        EXPECT_EQ(one->BPM(), -1);
        EXPECT_EQ(Questions(), 0);
    });
}

TEST_F(TrackEditorFixture, AddingTracksWithEnterThenCancel)
{
    InAlbumEditor([&](TfmAlbum& a) {
        a.SelectTrackItem(disc2);
        InTrackEditor(a, disc2, a.acAddTrack, [&](TfmTrack& t) {
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Add Track(s): "));
            EXPECT_TRUE(t.btPrevious->isEnabled());  // back to Three
            for (const char* title : {"Four", "Five", "Six"}) {
                // Unlike edit mode, each new track opens on the main page with an empty title,
                // although the previous one left another page showing.
                EXPECT_EQ(t.PageControl->currentWidget(), t.tsMain);
                EXPECT_EQ(t.edTitle->text(), QString());
                t.PageControl->setCurrentWidget(t.TabSheet1);
                t.edTitle->setText(QString::fromLatin1(title));
                QTest::keyClick(t.edTitle, Qt::Key_Return);  // Enter is Next
            }
            t.btCancel->click();  // the fourth, empty one: nothing to ask
        });
        EXPECT_EQ(Titles(disc2), (QStringList{"Three#1", "Four#2", "Five#3", "Six#4"}));
        // The selection follows the last track added, Six at index 3.
        EXPECT_EQ(a.SelectedTrackItem(), disc2->Child(3));
        EXPECT_EQ(Questions(), 0);

        // The Insert key in the tree adds tracks too; a header takes them,
        // numbered on with its disc.
        InTrackEditor(a, intro, nullptr, [&](TfmTrack& t) {
            t.edTitle->setText(QStringLiteral("Zero"));
            t.btOk->click();
        });
        // Zero joins Intro after One. Two, still directly under Disc 1, is numbered on to 3.
        EXPECT_EQ(Titles(intro), (QStringList{"One#1", "Zero#2"}));
        EXPECT_EQ(Titles(disc1), (QStringList{"Intro", "Two#3"}));
    });
}

TEST_F(TrackEditorFixture, AnUntouchedNewTrackIsNotAddedAndPreviousWorksWhileAdding)
{
    InAlbumEditor([&](TfmAlbum& a) {
        InTrackEditor(a, disc2, a.acAddTrack, [&](TfmTrack& t) {
            t.edTitle->setText(QStringLiteral("Four"));
            t.btNext->click();
            ASSERT_TRUE(t.btPrevious->isEnabled());
            t.btPrevious->click();  // the new one untouched: back to Four, edited
            EXPECT_EQ(t.edTitle->text(), QStringLiteral("Four"));
            t.edTitle->setText(QStringLiteral("Four Renamed"));
            t.btNext->click();  // past the last one added: adding again
            EXPECT_EQ(t.edTitle->text(), QString());
            t.btOk->click();  // Done on the untouched new one
        });
        // Only Four was committed. The untouched track left when Done was clicked is dropped.
        EXPECT_EQ(Titles(disc2), (QStringList{"Three#1", "Four Renamed#2"}));
        // Previous from a new one typed in: it is added, and the one before it comes up.
        InTrackEditor(a, disc2, a.acAddTrack, [&](TfmTrack& t) {
            t.edTitle->setText(QStringLiteral("Five"));
            t.btPrevious->click();
            EXPECT_EQ(t.edTitle->text(), QStringLiteral("Four Renamed"));
            t.btOk->click();
        });
        EXPECT_EQ(Titles(disc2), (QStringList{"Three#1", "Four Renamed#2", "Five#3"}));
        // Done at once: nothing added.
        InTrackEditor(a, disc2, a.acAddTrack, [&](TfmTrack& t) { t.btOk->click(); });
        EXPECT_EQ(Titles(disc2), (QStringList{"Three#1", "Four Renamed#2", "Five#3"}));
    });
}

TEST_F(TrackEditorFixture, CancelAsksOnlyAfterChangesAndKeepsTheItem)
{
    InAlbumEditor([&](TfmAlbum& a) {
        InTrackEditor(a, two, a.acEdit, [&](TfmTrack& t) { t.btCancel->click(); });
        // Nothing was changed, so Cancel closes without a question.
        EXPECT_EQ(Questions(), 0);

        InTrackEditor(a, two, a.acEdit, [&](TfmTrack& t) {
            t.edTitle->setText(QStringLiteral("Changed"));
            t.cbArtist->setEditText(QStringLiteral("Someone New"));
            t.btCancel->click();  // No
            // With no answer queued, the question is answered No: the dialog stays open and keeps
            // the typed text.
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.edTitle->text(), QStringLiteral("Changed"));
            ui.QueueAnswer(TAnswer::Yes);
            t.btCancel->click();
        });
        EXPECT_EQ(Questions(), 2);
        EXPECT_EQ(two->Title, QStringLiteral("Two"));
        // Yes discards everything, and the typed artist is not stored on the track.
        EXPECT_EQ(two->Artist, nullptr);

        // Cleared disc identifiers reach the disc only through Done.
        InTrackEditor(a, disc1, a.acEdit, [&](TfmTrack& t) {
            t.btClearIDs->click();
            // Clear IDs empties the MS ID text at once, while the CDDB ID shows eight zeros.
            EXPECT_EQ(t.pnMsId->text(), QStringLiteral("MS ID: "));
            EXPECT_EQ(t.pnCddbId->text(), QStringLiteral("CDDB ID: 00000000"));
            ui.QueueAnswer(TAnswer::Yes);
            t.btCancel->click();
        });
        // Confirmed Cancel after clearing leaves the disc's identifiers as they were.
        EXPECT_EQ(disc1->MsId, 0xABCu);
        InTrackEditor(a, disc1, a.acEdit, [&](TfmTrack& t) {
            t.btClearIDs->click();
            t.btOk->click();
        });
        EXPECT_EQ(disc1->MsId, 0u);
        EXPECT_EQ(disc1->CddbId, 0u);
        EXPECT_EQ(disc1->CddbRevision, 0);

        // Cancel in an add mode frees the new item: nothing is added.
        InTrackEditor(a, one, a.acAddSubTrack, [&](TfmTrack& t) {
            t.edTitle->setText(QStringLiteral("One/b"));
            ui.QueueAnswer(TAnswer::Yes);
            t.btCancel->click();
        });
        // The new sub-track never joins One's children.
        EXPECT_EQ(Titles(one), QStringList{"One/a"});
    });
}

TEST_F(TrackEditorFixture, LyricsCreateKeepsAnExistingFileAndAudioDialogRemembers)
{
    // The file carries the proposed name for Two, so Create is offered a file that exists.
    const QString existing = folder.Write(QStringLiteral("Up Down_Two.txt"), "Verse one\n");
    const QString runnable = folder.Write(QStringLiteral("run.txt"), "words\n");
    QFile::setPermissions(runnable, QFile::permissions(runnable) | QFileDevice::ExeOwner);
    two->SetLyricsFile(QStringLiteral("gone.txt"));
    InAlbumEditor([&](TfmAlbum& a) {
        InTrackEditor(a, two, a.acEdit, [&](TfmTrack& t) {
            // A stored name with no file behind it shows the placeholder text, and Create stays
            // disabled until the name is cleared.
            EXPECT_EQ(t.mmLyrics->toPlainText(), QStringLiteral("[File not found]"));
            EXPECT_FALSE(t.btCreateLyricsFile->isEnabled());
            t.btClearLyricsFile->click();
            EXPECT_TRUE(t.btCreateLyricsFile->isEnabled());

            ui.QueuePath(existing);  // the user confirms the existing name
            // Create keeps the existing text, shows the name relative to the lyrics folder and the
            // text itself, and opens the file through OpenDocument.
            t.btCreateLyricsFile->click();
            EXPECT_EQ(ReadAll(existing), QByteArray("Verse one\n"));
            EXPECT_EQ(t.pnLyricsFile->text(), QStringLiteral("Up Down_Two.txt"));
            EXPECT_EQ(t.mmLyrics->toPlainText(), QStringLiteral("Verse one\n"));
            EXPECT_EQ(opened, QStringList{existing});

            ui.QueuePath(runnable);
            t.btBrowseLyricsFile->click();
            // The executable file can be chosen but not opened. A message is shown instead.
            t.btEditLyricsFile->click();  // refused: it could be run
            EXPECT_EQ(opened.size(), 1);
            EXPECT_EQ(ui.Messages().size(), 1);

            ui.QueuePath(folder.Path(QStringLiteral("missing.wav")));
            ui.QueueFilterIndex(4);
            // The first audio dialog is offered filter 0, while the choice of filter 4 is
            // remembered.
            t.btBrowseAudioFile->click();
            EXPECT_EQ(ui.OfferedFilterIndex(), 0);
            EXPECT_EQ(t.pnAudioFile->text(), QStringLiteral("missing.wav"));
            // Play on a missing file shows its full path in a message instead of opening it.
            t.btPlayAudioFile->click();
            EXPECT_EQ(ui.Messages().last(),
                      QStringLiteral("File not found:\n") + folder.Path(QStringLiteral("missing.wav")));
            t.btOk->click();
        });
    });
    // Done stores both names relative to their folders.
    EXPECT_EQ(two->LyricsFile(), QStringLiteral("run.txt"));
    EXPECT_EQ(two->AudioFile, QStringLiteral("missing.wav"));
    const TSettingsStore& store = prefs.Store();
    // The folders and filter used in the file dialogs are written to the "fmTrack" section of the
    // preferences.
    EXPECT_EQ(store.ReadString(QStringLiteral("fmTrack"), QStringLiteral("LyricsOpenInitialFolder")), folder.Root());
    EXPECT_EQ(store.ReadString(QStringLiteral("fmTrack"), QStringLiteral("AudioFileOpenInitialFolder")), folder.Root());
    EXPECT_EQ(store.ReadInteger(QStringLiteral("fmTrack"), QStringLiteral("AudioFileOpenFilterIndex"), 0), 4);
    // The next dialog opens with the filter chosen last.
    InAlbumEditor([&](TfmAlbum& a) {
        InTrackEditor(a, two, a.acEdit, [&](TfmTrack& t) {
            t.btBrowseAudioFile->click();
            t.btCancel->click();
        });
    });
    EXPECT_EQ(ui.OfferedFilterIndex(), 4);
}

// Names stored with backslashes are found under the folder with slashes, so the lyrics show and
// Play opens the .ape file without any message.
TEST_F(TrackEditorFixture, FileNamesStoredWithBackslashesAreFound)
{
    QDir().mkpath(folder.Path(QStringLiteral("Old")));
    folder.Write(QStringLiteral("Old/words.txt"), "Sung words\n");
    const QString take = folder.Write(QStringLiteral("Old/take.ape"), "MAC \x96\x0f");
    two->SetLyricsFile(QStringLiteral("Old\\words.txt"));
    two->AudioFile = QStringLiteral("Old\\take.ape");
    InAlbumEditor([&](TfmAlbum& a) {
        InTrackEditor(a, two, a.acEdit, [&](TfmTrack& t) {
            EXPECT_EQ(t.mmLyrics->toPlainText(), QStringLiteral("Sung words\n"));
            t.btPlayAudioFile->click();
            EXPECT_EQ(opened, QStringList{take});
            t.btCancel->click();
        });
    });
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(TrackEditorFixture, RenamingAnEntryThroughItsButtonChangesTheAlbum)
{
    two->SetSongwriter(Named(Songwriter, "Ann Writer"));
    // The lookup editor is replaced by one that renames the entry it is given and reports success.
    TfmDataItemBase::LookupItemEditor = [](QWidget*, TLookupItem& entry, const QString&, TLookupList&) {
        entry.Name = QStringLiteral("Ann Writer-Smith");
        return true;
    };
    // Here the album editor is driven directly, not through InAlbumEditor, because it has to close
    // with Ok and its result is checked.
    QTimer::singleShot(0, [&] {
        auto* a = qobject_cast<TfmAlbum*>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        InTrackEditor(*a, two, a->acEdit, [&](TfmTrack& t) {
            // The button is found by object name, which keeps the test to what the form declares.
            t.findChild<QToolButton*>(QStringLiteral("btSongWriter"))->click();
            ui.QueueAnswer(TAnswer::Yes);
            t.btCancel->click();  // the rename is a change: asks
        });
        a->btOk->click();  // nothing else changed, yet the album did
    });
    // Execute gives true after Ok. The songwriter entry holds the new name even though the track
    // editor was cancelled.
    EXPECT_TRUE(TfmAlbum::Execute(nullptr, album, 1));
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(two->Songwriter()->Name, QStringLiteral("Ann Writer-Smith"));
}

} // namespace
