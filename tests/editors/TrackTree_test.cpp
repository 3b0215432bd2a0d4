// The album editor's tree over an album's discs, headers, tracks and
// sub-tracks: numbering, removal and the drop rules.

#include "Music/MusicFixture.h"
#include "editors/cTrackTree.h"

#include <QAbstractItemModelTester>
#include <QMimeData>

namespace {

struct TrackTreeFixture : MusicFixture
{
    // Disc 1: Intro (header) > One > One/a (sub-track); Two. Disc 2: Three; Finale (header) > Four.
    TAlbum* album = NewAlbum("Album");
    TDisc* disc1 = AddChild<TDisc>(album, "Disc 1");
    THeader* intro = AddChild<THeader>(disc1, "Intro");
    TTrack* one = AddChild<TTrack>(intro, "One");
    TSubTrack* oneA = AddChild<TSubTrack>(one, "One/a");
    TTrack* two = AddChild<TTrack>(disc1, "Two");
    TDisc* disc2 = AddChild<TDisc>(album, "Disc 2");
    TTrack* three = AddChild<TTrack>(disc2, "Three");
    THeader* finale = AddChild<THeader>(disc2, "Finale");
    TTrack* four = AddChild<TTrack>(finale, "Four");

    TTrackTreeModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    TrackTreeFixture()
    {
        model.SetAlbum(album);
        model.Renumber();
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (const TCustomTrack* item : model.Nodes()) {
            QString t = item->Title;
            if (auto* track = dynamic_cast<const TTrack*>(item))
                t += u'#' + QString::number(track->Position);
            titles << t;
        }
        return titles;
    }
};

TEST_F(TrackTreeFixture, NumbersTracksPerDisc)
{
    EXPECT_EQ(Titles(), QStringList({"Disc 1", "Intro", "One#1", "One/a", "Two#2", "Disc 2", "Three#1", "Finale",
                                     "Four#2"}));
    EXPECT_EQ(two->Index, 2);
    EXPECT_EQ(disc1->Tracks.size(), 2u);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.ItemAt(model.index(0, 0, model.IndexOf(intro))), one);
}

TEST_F(TrackTreeFixture, DropRules)
{
    const struct { TCustomTrack* dragged; TCustomTrack* target; bool accepted; } cases[] = {
        {disc2, disc1, true},   {disc2, intro, false}, {disc2, one, false},
        {finale, disc1, true},  {finale, intro, true}, {finale, one, false},
        {four, disc1, true},    {four, intro, true},   {four, one, true},    {four, oneA, false},
        {oneA, two, true},      {oneA, oneA, false},   {oneA, intro, false}, {oneA, disc2, false},
        {one, one, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TTrackTreeModel::CanDrop(c.dragged, c.target), c.accepted)
            << c.dragged->Title.toStdString() << " on " << c.target->Title.toStdString();

    // A header inside a header (as files may hold) never takes its own parent.
    THeader* inner = AddChild<THeader>(intro, "Inner");
    model.SetAlbum(album);
    EXPECT_FALSE(TTrackTreeModel::CanDrop(intro, inner));
    EXPECT_FALSE(model.Drop(intro, inner));
    EXPECT_EQ(inner->Parent, intro);
}

TEST_F(TrackTreeFixture, DropsMoveAndRenumber)
{
    // Onto a header of another disc: appended to it.
    ASSERT_TRUE(model.Drop(three, intro));
    EXPECT_EQ(three->Parent, intro);
    EXPECT_EQ(three->OwnerList(), intro->Children.List());
    // Onto a track: before it.
    ASSERT_TRUE(model.Drop(four, one));
    EXPECT_EQ(Titles(), QStringList({"Disc 1", "Intro", "Four#1", "One#2", "One/a", "Three#3", "Two#4", "Disc 2",
                                     "Finale"}));
    EXPECT_EQ(disc2->Tracks.size(), 0u);
    // A disc before a disc; a track dropped where it already stands stays.
    ASSERT_TRUE(model.Drop(disc2, disc1));
    ASSERT_TRUE(model.Drop(four, one));
    EXPECT_EQ(Titles(), QStringList({"Disc 2", "Finale", "Disc 1", "Intro", "Four#1", "One#2", "One/a", "Three#3",
                                     "Two#4"}));
    EXPECT_EQ(disc1->Index, 2);
}

TEST_F(TrackTreeFixture, DragAndDropThroughTheModel)
{
    std::unique_ptr<QMimeData> data(model.mimeData({model.IndexOf(two)}));
    ASSERT_TRUE(data);
    // Between rows is no target; a header is.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, 0, 0, model.IndexOf(finale)));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model.IndexOf(oneA)));
    ASSERT_TRUE(model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, model.IndexOf(finale)));
    EXPECT_EQ(two->Parent, finale);
    // Another model's node decodes to nothing.
    TTrackTreeModel other;
    other.SetAlbum(album);
    std::unique_ptr<QMimeData> foreign(other.mimeData({other.IndexOf(one)}));
    EXPECT_FALSE(model.canDropMimeData(foreign.get(), Qt::MoveAction, -1, -1, model.IndexOf(disc2)));
}

TEST_F(TrackTreeFixture, RemoveSelectsTheNodeInItsPlace)
{
    EXPECT_EQ(TTrackTreeModel::RemoveQuestion(*intro), QStringLiteral("Are you sure you want to remove this header?"));
    EXPECT_EQ(TTrackTreeModel::RemoveQuestion(*oneA), QStringLiteral("Are you sure you want to remove this subtrack?"));
    // The header goes with everything under it; the next node takes its place.
    EXPECT_EQ(model.Remove(intro), two);
    EXPECT_EQ(Titles(), QStringList({"Disc 1", "Two#1", "Disc 2", "Three#1", "Finale", "Four#2"}));
    // The last node: the node now last.
    EXPECT_EQ(model.Remove(four), finale);
    EXPECT_EQ(model.Remove(disc1), disc2);
    EXPECT_EQ(model.Remove(disc2), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
