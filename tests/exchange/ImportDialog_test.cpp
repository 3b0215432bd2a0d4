// The import dialog over the main window, driven from the keyboard with a
// kind made for the test: its options page, the preview, the rows left out,
// the progress shown only for a slow import, the previewed albums added
// without reading the file again, one undo step and the saved collection;
// "Import nothing" and a cancel leave the page's choices unremembered.

#include "editors/ModalDialog.h"
#include "exchange/fImport.h"
#include "exchange/fImportPage.h"
#include "explorer/MainWindowFixture.h"
#include "explorer/cExplorerCommands.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Two albums and a row it cannot read; with the option "tracks" each album has a track.
class TFakeSource : public Import::TImportSource
{
public:
    QString Kind() const override { return QStringLiteral("fake"); }
    QString Caption() const override { return QStringLiteral("Fake List"); }
    QString FileFilter() const override { return QStringLiteral("Fake Lists (*.fake)"); }
    int Recognise(const QByteArray&, const QString&) const override { return 0; }
    bool Read(const QString&, const Import::TImportOptions& options, Import::TImportResult& result,
              const Import::TProgressFn& progress) override
    {
        ++Reads;
        for (int row = 1; row <= 10; ++row)
            if (progress && !progress(row, 10)) {
                result.Cancelled = true;
                return true;
            }
        for (const char* title : {"First", "Second"}) {
            Import::TImportedAlbum album;
            album.Values = {{MusicField::Title, QString::fromLatin1(title)}, {MusicField::Artist, "Fake Band"},
                            {MusicField::Year, "2001"}};
            if (options.Tracks) {
                Import::TImportedDisc disc;
                disc.Tracks.resize(1);
                disc.Tracks[0].Values = {{MusicField::Title, "Song"}};
                album.Discs.push_back(disc);
            }
            result.Albums.push_back(album);
        }
        result.LeftOut.push_back({"line 3", "\"31/31/2001\" is not a date"});
        return true;
    }
    int Reads = 0;
};

class TFakePage : public TImportPage
{
public:
    explicit TFakePage(QWidget* parent) : TImportPage(parent)
    {
        ckTracks = new QCheckBox(QStringLiteral("One row is one &track"), this);
        ckTracks->setObjectName(QStringLiteral("ckTracks"));
        (new QVBoxLayout(this))->addWidget(ckTracks);
        setFocusProxy(ckTracks);
    }
    bool Load(const QString& fileName, const Import::TImportOptions& options, QString&) override
    {
        Loaded = fileName;
        ckTracks->setChecked(options.Tracks);
        return true;
    }
    void Store(Import::TImportOptions& options) const override { options.Tracks = ckTracks->isChecked(); }
    void Imported(const Import::TImportOptions& options) override { Remembered << options.Tracks; }
    QCheckBox* ckTracks = nullptr;
    QString Loaded;
    QList<bool> Remembered;
};

struct ImportDialog : TMainWindowBase
{
    TFakeSource source;
    QString list = folder.Write(QStringLiteral("albums.fake"), "whatever");
    std::function<qint64()> clockBefore = TfmImport::Clock;

    ImportDialog()
    {
        ImportPages::Register(QStringLiteral("fake"), [](QWidget* parent) { return std::make_unique<TFakePage>(parent); });
        ShowWindow();
    }
    ~ImportDialog() override
    {
        ImportPages::Register(QStringLiteral("fake"), nullptr);
        TfmImport::Clock = clockBefore;
    }

    int Run()
    {
        ui.QueuePath(list);
        return ImportWithDialog(source, *window->Root(), [this](const std::function<int()>& change) {
            window->RunImportChange(change);
        }, window.get());
    }
    // A key to the control that has the dialog's focus.
    static void Press(QDialog* dialog, int key)
    {
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key(key));
    }
    static int Albums(const QString& file)
    {
        TMusicRoot saved;
        return saved.LoadFromFile(file) ? saved.Albums()->Count() : -1;
    }
};

} // namespace

TEST_F(ImportDialog, TheKeyboardLeadsFromTheOptionsToTheImportOfTheOthers)
{
    qint64 now = 0;
    TfmImport::Clock = [&now] { return now += 400; };  // a slow import: 0.4 s an album
    const int before = Albums(path);
    bool shown = false, barShown = false;
    WhenModal<TfmImport>([&](TfmImport* dialog) {
        shown = true;
        ASSERT_EQ(dialog->pcPages->currentWidget(), dialog->tsOptions);
        auto* page = dynamic_cast<TFakePage*>(dialog->Page);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->Loaded, list);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_EQ(dialog->focusWidget(), page->ckTracks);
        Press(dialog, Qt::Key_Space);
        EXPECT_TRUE(page->ckTracks->isChecked());
        Press(dialog, Qt::Key_Return);
        ASSERT_EQ(dialog->pcPages->currentWidget(), dialog->tsPreview);
        QAbstractItemModel* preview = dialog->lvPreview->model();
        ASSERT_EQ(preview->rowCount(), 2);
        EXPECT_EQ(preview->index(0, 0).data().toString(), "Fake Band");
        EXPECT_EQ(preview->index(1, 1).data().toString(), "Second");
        EXPECT_EQ(preview->index(1, 2).data().toString(), "2001");
        EXPECT_EQ(preview->index(1, 3).data().toString(), "1");  // the page's option reached the source
        Press(dialog, Qt::Key_Return);
        ASSERT_EQ(dialog->pcPages->currentWidget(), dialog->tsLeftOut);
        EXPECT_EQ(dialog->lvLeftOut->model()->index(0, 0).data().toString(), "line 3");
        EXPECT_EQ(dialog->lvLeftOut->model()->index(0, 1).data().toString(), "\"31/31/2001\" is not a date");
        EXPECT_TRUE(dialog->rbImportOthers->isChecked());
        EXPECT_EQ(dialog->btNext->text(), "&Import");
        ui.ClearCalls();
        Press(dialog, Qt::Key_Return);
        barShown = !dialog->pbImport->isHidden();
        EXPECT_EQ(dialog->Added(), 2);
        EXPECT_EQ(source.Reads, 1);  // the previewed albums came in
        EXPECT_EQ(page->Remembered, QList<bool>{true});
    });
    EXPECT_EQ(Run(), 2);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(barShown);
    ASSERT_FALSE(ui.Messages().isEmpty());
    EXPECT_TRUE(ui.Messages().last().startsWith("Imported 2 albums\r\n1 rows were left out."))
        << ui.Messages().last().toStdString();
    // Saved as any change is, and taken back as one step.
    EXPECT_EQ(Albums(path), before + 2);
    EXPECT_EQ(window->Commands().UndoCaption(), "&Undo Import of 2 Albums");
    ASSERT_TRUE(window->Commands().Undo());
    EXPECT_EQ(Albums(path), before);
}

TEST_F(ImportDialog, ImportNothingChangesNothingAndAQuickImportShowsNoProgress)
{
    TfmImport::Clock = [] { return qint64(0); };
    const QByteArray file = ReadAll(path);
    WhenModal<TfmImport>([&](TfmImport* dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        dialog->btNext->click();  // the options as they are
        dialog->btNext->click();
        ASSERT_EQ(dialog->pcPages->currentWidget(), dialog->tsLeftOut);
        dialog->rbImportOthers->setFocus();
        Press(dialog, Qt::Key_Down);  // to the other choice
        EXPECT_TRUE(dialog->rbImportNothing->isChecked());
        // Back to the preview and on again keeps the choice.
        dialog->btBack->click();
        EXPECT_EQ(dialog->pcPages->currentWidget(), dialog->tsPreview);
        dialog->btNext->click();
        EXPECT_TRUE(dialog->rbImportNothing->isChecked());
        dialog->btNext->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    ui.ClearCalls();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ui.Messages(), QStringList{"Nothing was imported."});
    EXPECT_EQ(ReadAll(path), file);

    // The others, quickly: no progress bar.
    bool barShown = true;
    WhenModal<TfmImport>([&](TfmImport* dialog) {
        dialog->btNext->click();
        dialog->btNext->click();
        dialog->btNext->click();
        barShown = !dialog->pbImport->isHidden();
    });
    EXPECT_EQ(Run(), 2);
    EXPECT_FALSE(barShown);
}

TEST_F(ImportDialog, ACancelKeepsTheOptionsOrTheAlbumsInAlreadyAndTheChoicesUnremembered)
{
    // The user cancels while the file is read (and stays on the options), then
    // while the first album comes in: it stays, the second does not.
    TfmImport* running = nullptr;
    int calls = 0;
    TfmImport::Clock = [&] {
        if (running && ++calls == 2)
            running->reject();
        return qint64(0);
    };
    bool remembered = true;
    WhenModal<TfmImport>([&](TfmImport* dialog) {
        running = dialog;
        ui.ClearCalls();
        dialog->btNext->click();
        EXPECT_EQ(dialog->pcPages->currentWidget(), dialog->tsOptions);
        EXPECT_TRUE(ui.Calls().empty());  // a cancel needs no message
        EXPECT_TRUE(dialog->btNext->isEnabled());
        running = nullptr;
        dialog->btNext->click();
        dialog->btNext->click();
        ui.ClearCalls();
        calls = 0;
        running = dialog;
        dialog->btNext->click();
        remembered = !static_cast<TFakePage*>(dialog->Page)->Remembered.isEmpty();
    });
    const int before = Albums(path);
    EXPECT_EQ(Run(), 1);
    EXPECT_FALSE(remembered);
    ASSERT_FALSE(ui.Messages().isEmpty());
    EXPECT_TRUE(ui.Messages().last().startsWith("Imported 1 albums\r\nThe import was cancelled."))
        << ui.Messages().last().toStdString();
    EXPECT_EQ(Albums(path), before + 1);
}
