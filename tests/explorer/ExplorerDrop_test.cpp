// Dragging albums and discs onto the folder tree, driven through the view
// model with the scripted port: what each drop changes in the collection and
// whether it reaches the file.

#include "ExplorerFixture.h"
#include "Music/cMusicPrefs.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/cExplorerDrop.h"

#include <QFile>

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An album as the drops change it: artist | genres | the track lists of its discs.
QString Describe(const TAlbum* album)
{
    if (!album)
        return QStringLiteral("<missing>");
    QStringList genres;
    for (int i = 0; i < album->Credits().Count(); ++i)
        genres << album->Credits().Credit(i)->LookupItem->Name;
    QString text = (album->Artist ? album->Artist->Name : QString()) + " | " + genres.join(", ") + " |";
    for (int d = 0; d < album->DiscCount(); ++d) {
        QStringList tracks;
        for (const TTrack* t : album->Disc(d)->Tracks)
            tracks << t->Title;
        text += " [" + tracks.join(", ") + "]";
    }
    return text;
}

TAlbum* AlbumTitled(const TMusicRoot& root, const QString& title)
{
    for (int i = 0; i < root.Albums()->Count(); ++i)
        if (root.Album(i)->Title == title)
            return root.Album(i);
    return nullptr;
}

struct DropFixture : ExplorerViewFixture
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TExplorerCommands cmd{view};
    TExplorerDrop drop{view, cmd};
    QString path = folder.Path(QStringLiteral("c.mua"));
    int answer = -2;         // the drag action question: -2 must not come, -1 Cancel, else the action chosen
    QStringList asked;       // its entries, when it came
    int preset = -1;         // the action it came with

    DropFixture()
    {
        prefs.DataFolder = folder.Path(QString());
        ui.QueuePath(path);
        EXPECT_TRUE(cmd.SaveAs());
        ui.ClearCalls();
        drop.AskAction = [this](const TDataField& field, int& action, const TLookupItem& target,
                                const TLookupItem& source) {
            asked = CreditActionEntries(field.GetDisplayName(), target.Name, source.Name);
            preset = action;
            EXPECT_NE(answer, -2) << "asked without need";
            if (answer < 0)
                return false;
            action = answer;
            return true;
        };
    }

    // A node of the tree, loading branches on the way.
    TExplorerNode* Find(TExplorerNode* node, const TDataObject* object)
    {
        if (node->Object == object)
            return node;
        view.LoadChildren(node);
        for (TExplorerNode* c : node->Children)
            if (TExplorerNode* found = Find(c, object))
                return found;
        return nullptr;
    }
    TDataObject* Folder(int fieldID, const char* name) const
    {
        return QByteArray(name) == "[None]" ? static_cast<TDataObject*>(view.NoneItem())
                                            : List(fieldID).FindByName(QString::fromUtf8(name));
    }
    int RowOf(const TDataObject* object) const
    {
        for (int r = 0; r < view.RowCount(); ++r)
            if (view.RowObject(r) == object)
                return r;
        return -1;
    }
    // Selects object in the tree under parent, or selects parent and object's row in the list.
    void SelectFrom(TExplorerNode* parent, TDataObject* object, TDragSource source)
    {
        ASSERT_NE(parent, nullptr);
        if (source == TDragSource::Tree) {
            view.LoadChildren(parent);
            Select(ChildFor(parent, object));
        } else {
            Select(parent);
            const int row = RowOf(object);
            ASSERT_GE(row, 0);
            view.SetSelectedRow(row);
        }
    }
};

// ---------------------------------------------------------------- the table of drops

struct DropCase
{
    const char* name;
    int folderField;
    const char* dragged;  // an album's title; "disc of <title>" for the album's first disc
    TDragSource source;
    const char* from;     // the folder dragged from ("[None]" the placeholder); for a disc, its album
    const char* target;   // a folder, or an album's title
    int answer;           // the drag action question: -2 not asked, -1 Cancel, 0 Add, 1 Replace
    const char* checked;  // the album whose state is compared
    const char* after;    // its state afterwards; nullptr: unchanged, nothing saved
    bool acceptedWhileDragging = true;
    bool message = false;
};

void PrintTo(const DropCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr int Artist = MusicField::Artist;
constexpr int Genre = MusicField::Genre;
constexpr TDragSource FromTree = TDragSource::Tree;
constexpr TDragSource FromList = TDragSource::List;

const DropCase DropCases[] = {
    {"add a genre", Genre, "Arrival", FromList, "Pop", "Rock", 0, "Arrival",
     "Abba | Pop, Rock | [Dancing Queen, Money Money Money]"},
    {"replace a genre", Genre, "Arrival", FromTree, "Pop", "Rock", 1, "Arrival",
     "Abba | Rock | [Dancing Queen, Money Money Money]"},
    {"replace the artist", Artist, "Arrival", FromTree, "Abba", "Cream", -2, "Arrival",
     "Cream | Pop | [Dancing Queen, Money Money Money]"},
    {"remove every genre on [None]", Genre, "Abbey Road", FromList, "Rock", "[None]", -2, "Abbey Road",
     "Beatles |  | [Come Together, Golden Slumbers]"},
    {"remove the artist on [None]", Artist, "Disraeli Gears", FromTree, "Cream", "[None]", -2, "Disraeli Gears",
     " | Rock | [Sunshine]"},
    {"add a genre from [None]", Genre, "Unknown Tapes", FromList, "[None]", "Jazz", -2, "Unknown Tapes",
     " | Jazz | [Hiss, Static]"},
    {"disc moved to another album", Artist, "disc of Arrival", FromList, "Arrival", "Disraeli Gears", -2,
     "Disraeli Gears", "Cream | Rock | [Sunshine] [Dancing Queen, Money Money Money]"},
    {"disc dragged in the tree", Artist, "disc of Disraeli Gears", FromTree, "Disraeli Gears", "Abbey Road", -2,
     "Abbey Road", "Beatles | Rock, Pop | [Come Together, Golden Slumbers] [Sunshine]"},
    // Refused.
    {"same folder", Artist, "Unknown Tapes", FromList, "[None]", "[None]", -2, "Unknown Tapes", nullptr},
    {"value already held", Genre, "Abbey Road", FromTree, "Rock", "Pop", -2, "Abbey Road", nullptr, false},
    {"on its own node", Artist, "Arrival", FromTree, "Abba", "Arrival", -2, "Arrival", nullptr, false},
    {"disc on its own album", Artist, "disc of Arrival", FromTree, "Arrival", "Arrival", -2, "Arrival", nullptr},
    {"third genre", Genre, "Abbey Road", FromList, "Rock", "Jazz", 0, "Abbey Road", nullptr, true, true},
    {"question cancelled", Genre, "Arrival", FromList, "Pop", "Rock", -1, "Arrival", nullptr},
};

struct DropTable : DropFixture, ::testing::WithParamInterface<DropCase>
{
};

TEST_P(DropTable, ChangesTheCollectionAndSavesOrRefuses)
{
    const DropCase& c = GetParam();
    Named(Genre, "Jazz");
    answer = c.answer;
    ASSERT_TRUE(view.SetFolderField(&F(c.folderField)));
    view.SetShowEmptyFolders(true);  // every value has its folder

    // The dragged object selected where the drag starts.
    const QByteArray title(c.dragged);
    const bool disc = title.startsWith("disc of ");
    TAlbum* album = AlbumTitled(root, QString::fromUtf8(disc ? title.mid(8) : title));
    ASSERT_NE(album, nullptr);
    TDataObject* dragged = disc ? static_cast<TDataObject*>(album->Disc(0)) : album;
    TExplorerNode* from =
        disc ? Find(view.RootNode(), album) : ChildFor(view.RootNode(), Folder(c.folderField, c.from));
    SelectFrom(from, dragged, c.source);
    ASSERT_EQ(drop.DragObject(c.source), dragged);

    TAlbum* targetAlbum = AlbumTitled(root, QString::fromUtf8(c.target));
    TExplorerNode* target = targetAlbum ? Find(view.RootNode(), targetAlbum)
                                        : ChildFor(view.RootNode(), Folder(c.folderField, c.target));
    ASSERT_NE(target, nullptr);

    TAlbum* checked = AlbumTitled(root, QString::fromUtf8(c.checked));
    const QString before = Describe(checked);
    const QByteArray fileBefore = FileBytes(path);

    const QByteArray bytes = drop.DragBytes(c.source, dragged);
    EXPECT_EQ(drop.CanDrop(bytes, target), c.acceptedWhileDragging);
    EXPECT_EQ(drop.Drop(bytes, target), c.after != nullptr);

    if (c.after) {
        EXPECT_EQ(Describe(checked), c.after);
        TMusicRoot saved;
        ASSERT_TRUE(saved.LoadFromFile(path));
        EXPECT_EQ(Describe(AlbumTitled(saved, checked->Title)), c.after);
    } else {
        EXPECT_EQ(Describe(checked), before);
        EXPECT_EQ(FileBytes(path), fileBefore);
    }
    EXPECT_EQ(!asked.isEmpty(), c.answer != -2);
    if (!asked.isEmpty()) {
        EXPECT_EQ(preset, 1);
    }
    EXPECT_EQ(ui.Messages().size(), c.message ? 1 : 0);
    EXPECT_FALSE(cmd.WorkAtRisk());
}

INSTANTIATE_TEST_SUITE_P(Drops, DropTable, ::testing::ValuesIn(DropCases),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// ---------------------------------------------------------------- around the table

TEST_F(DropFixture, TheQuestionNamesFieldAndValuesAndTheRefusalNamesTheLimit)
{
    ASSERT_TRUE(view.SetFolderField(&F(Genre)));
    SelectFrom(ChildFor(view.RootNode(), pop), arrival, FromList);
    answer = -1;
    EXPECT_FALSE(drop.Drop(drop.DragBytes(FromList, arrival), ChildFor(view.RootNode(), rock)));
    EXPECT_EQ(asked, (QStringList{"&Add Genre \"Rock\"", "&Replace Genre \"Pop\" by \"Rock\""}));

    // A literal "&" in a name is not taken for an accelerator.
    EXPECT_EQ(CreditActionEntries("Genre", "R&B", "Pop").at(1), "&Replace Genre \"Pop\" by \"R&&B\"");

    TLookupItem* jazz = Named(Genre, "Jazz");
    view.SetShowEmptyFolders(true);
    SelectFrom(ChildFor(view.RootNode(), rock), abbeyRoad, FromList);
    answer = 0;
    EXPECT_FALSE(drop.Drop(drop.DragBytes(FromList, abbeyRoad), ChildFor(view.RootNode(), jazz)));
    EXPECT_EQ(ui.Messages(), QStringList{TExplorerDrop::ValueLimitMessage(abbeyRoad->GetCaption(), 2, "Genre")});
    // A caption holding a placeholder stays as it is.
    EXPECT_EQ(TExplorerDrop::ValueLimitMessage("100%2 Live", 2, "Genre"),
              "\"100%2 Live\" already holds 2 values of Genre, the most it can take. Replace one of them instead.");
}

TEST_F(DropFixture, OnlyAlbumAndDiscRowsAndNodesStartADrag)
{
    // Folder rows (list mode 1) never; album rows and nodes do, folder nodes do not.
    ASSERT_EQ(view.ListMode, ListModeFolders);
    EXPECT_FALSE(drop.CanDragRow(0));
    EXPECT_FALSE(drop.CanDragNode(view.RootNode()));
    TExplorerNode* folder = ChildFor(view.RootNode(), beatles);
    EXPECT_FALSE(drop.CanDragNode(folder));
    Select(folder);
    EXPECT_TRUE(drop.CanDragRow(0));
    EXPECT_FALSE(drop.CanDragRow(1));  // beyond the list
    EXPECT_FALSE(drop.CanDragRow(-1));
    view.LoadChildren(folder);
    EXPECT_TRUE(drop.CanDragNode(ChildFor(folder, abbeyRoad)));

    // Within an album: the disc drags, its header and tracks do not.
    view.OpenRow(0);
    ASSERT_EQ(view.ListMode, ListModeMusic);
    int discs = 0;
    for (int r = 0; r < view.RowCount(); ++r) {
        const bool isDisc = dynamic_cast<TDisc*>(view.RowObject(r)) != nullptr;
        discs += isDisc;
        EXPECT_EQ(drop.CanDragRow(r), isDisc) << r;
    }
    EXPECT_EQ(discs, 1);
}

TEST_F(DropFixture, ADropNamesTheItemStillSelectedInThisProgram)
{
    TExplorerNode* abbaFolder = ChildFor(view.RootNode(), abba);
    SelectFrom(abbaFolder, arrival, FromList);
    TExplorerNode* creamFolder = ChildFor(view.RootNode(), cream);
    const QByteArray bytes = drop.DragBytes(FromList, arrival);
    ASSERT_TRUE(drop.CanDrop(bytes, creamFolder));

    // Not the bytes of another drag, nor what another program or version wrote.
    EXPECT_FALSE(drop.CanDrop(EncodeDrag({FromList, arrival->GetID() + 1}), creamFolder));
    EXPECT_FALSE(drop.CanDrop(EncodeDrag({FromTree, arrival->GetID()}), creamFolder));
    QByteArray foreign = bytes;
    foreign[10] = char(foreign[10] ^ 0x55);  // inside the process number
    EXPECT_FALSE(drop.CanDrop(foreign, creamFolder));
    EXPECT_FALSE(drop.CanDrop(bytes.left(6), creamFolder));
    EXPECT_FALSE(drop.CanDrop(QByteArray(), creamFolder));

    // A drop without a node, or a node without an object, is refused.
    EXPECT_FALSE(drop.CanDrop(bytes, nullptr));
    TExplorerNode bare;
    EXPECT_FALSE(drop.CanDrop(bytes, &bare));

    // Once another row is selected the drag no longer names it.
    Select(ChildFor(view.RootNode(), beatles));
    view.SetSelectedRow(0);
    EXPECT_FALSE(drop.Drop(bytes, creamFolder));
    EXPECT_EQ(arrival->Artist, abba);
}

} // namespace
