// The main window in another language: its menus, hints and tool bars ask the
// installed translators for every text, each under the menu it belongs to (so
// that a menu's accelerators can be kept apart), while the tables keep their
// English.

#include "MainWindowFixture.h"
#include "explorer/cExplorerMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

namespace {

// Answers a few texts as a translation would, every other one with its
// context and itself in brackets: "[FileMenu|&Save]".
class TMarkingTranslator : public QTranslator
{
public:
    QHash<QString, QString> Given;  // "context|source" -> translation

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString key = QString::fromUtf8(context) + u'|' + QString::fromUtf8(source);
        return Given.value(key, u'[' + key + u']');
    }
};

struct TranslatedWindowFixture : TMainWindowBase
{
    TMarkingTranslator translator;

    TranslatedWindowFixture()
    {
        translator.Given.insert(QStringLiteral("FileMenu|E&xit"), QStringLiteral("終了(&X)"));
        QCoreApplication::installTranslator(&translator);
        ShowWindow();
    }
    ~TranslatedWindowFixture() override
    {
        window.reset();
        QCoreApplication::removeTranslator(&translator);
    }
    QAction* Act(const char* name) const { return window->findChild<QAction*>(QString::fromUtf8(name)); }
    QMenu* Menu(const char* name) const { return window->findChild<QMenu*>(QString::fromUtf8(name)); }
};

} // namespace

TEST_F(TranslatedWindowFixture, MenusHintsAndToolBarsAreTranslatedUnderTheirMenus)
{
    ASSERT_NE(Menu("miFile"), nullptr);
    const struct
    {
        QString shown;
        const char* expected;
    } cases[] = {
        {Menu("miFile")->title(), "[MenuBar|&File]"},
        {Menu("miPrint")->title(), "[FileMenu|&Print]"},
        {Menu("miExportAscii")->title(), "[ImportExportMenu|&ASCII]"},
        {Menu("miReadyFilters")->title(), "[SearchMenu|&Ready Filters]"},
        {Act("acSave")->text(), "[FileMenu|&Save]"},
        {Act("acSave")->statusTip(), "[FileMenu|Save Collection]"},
        {Act("acSave")->toolTip(), "[FileMenu|Save Collection]"},
        // The File menu's own caption for the action; the music caption for Edit.
        {Act("acNew")->text(), "[FileMenu|&New]"},
        {Act("acAddItem")->text(), "[EditMenu|&Add Album...]"},
        {Act("acLend")->statusTip(), "[LoansMenu|Lend the Selected Albums]"},
        // Without a hint the tooltip is the caption without its accelerator, in either way of writing it.
        {Act("acExit")->toolTip(), "終了"},
        {Act("acUndo")->text(), "[TExplorerCommands|&Undo]"},
        {window->findChild<QToolBar*>("tbFile")->windowTitle(), "[ToolBars|File]"},
        {window->findChild<QToolButton*>("mbtPrint")->toolTip(), "[ToolBars|Print]"},
        {window->findChild<QLineEdit*>("edSearch")->placeholderText(), "[ToolBars|Quick Search (Ctrl+F)]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, QString::fromUtf8(c.expected));

    // The list's pop-up menu shows the loan commands under its own captions.
    QStringList popup;
    for (QAction* a : window->findChild<QMenu*>("pmList")->actions())
        if (a->property("action").toString() == QLatin1String("acLend"))
            popup << a->text();
    EXPECT_EQ(popup, QStringList{"[LoansMenu|Le&nd...]"});

    // The tables, which tests and the manual read, stay English.
    const TActionDef* save = FindActionDef(MusicExplorerActions(), QStringLiteral("acSave"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->Caption, "&Save");
    EXPECT_EQ(MenuCaption(MusicExplorerMenuBar().front(), MusicExplorerActions()), "&File");
}
