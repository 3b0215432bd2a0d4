// Every window and dialog as a screen reader meets it through Qt's
// accessibility interface: each control that takes focus has a name and a
// real role, no two focusable siblings of one role share a name, every shown
// button says what it does, a list's first row reads as its columns show it,
// and no text colour is set without its ground. The main window's menus are
// walked: each action that opens a window or dialog does so, and what shows
// up is checked and closed again; dialogs that only open from inside another
// one, or in some state, are opened directly.

#include "cd/fCddbRegistration.h"
#include "editors/fAlbum.h"
#include "editors/fLookupItem.h"
#include "explorer/fCreditAction.h"
#include "mp3/fAudioFolders.h"
#include "reports/cListReport.h"
#include "reports/fPreview.h"
#include "shell/fBackups.h"
#include "explorer/MainWindowFixture.h"
#include "Music/cMusicPrefs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <map>
#include <set>

namespace {

QString Describe(QAccessibleInterface* a)
{
    QObject* o = a->object();
    QString name = o ? o->objectName() : QString();
    if (name.isEmpty() && o)
        name = QString::fromLatin1(o->metaObject()->className());
    return name;
}

bool IsItemView(QAccessibleInterface* a)
{
    const QAccessible::Role r = a->role();
    return r == QAccessible::Table || r == QAccessible::Tree || r == QAccessible::List;
}

// The problems of one window, each as "window: control: what".
class TAudit
{
public:
    explicit TAudit(QString window) : FWindow(std::move(window)) {}

    void Walk(QAccessibleInterface* a, int depth = 0)
    {
        if (!a || !a->isValid() || depth > 40)
            return;
        const QAccessible::State s = a->state();
        const QAccessible::Role role = a->role();
        // A widget that hands its focus on (a tab widget to its tab bar) is
        // announced through the one that takes it.
        auto* widget = qobject_cast<QWidget*>(a->object());
        const bool handsOn = widget && widget->focusProxy() && a->role() == QAccessible::Client;
        if (s.focusable && !handsOn) {
            if (a->text(QAccessible::Name).trimmed().isEmpty())
                Problem(a, QStringLiteral("focusable without a name"));
            if (role == QAccessible::NoRole || role == QAccessible::Client)
                Problem(a, QStringLiteral("focusable without a role"));
        }
        // A button says what it does even where it takes no focus (a tool bar's).
        const bool button = role == QAccessible::Button || role == QAccessible::CheckBox
                            || role == QAccessible::RadioButton || role == QAccessible::ButtonMenu
                            || role == QAccessible::ButtonDropDown;
        if (button && !s.focusable && !s.invisible && a->text(QAccessible::Name).trimmed().isEmpty())
            Problem(a, QStringLiteral("a button without a name"));
        // A list or tree announces its rows by their text; its cells are not
        // walked one by one (a long list would take minutes).
        if (IsItemView(a)) {
            CheckRows(a);
            return;
        }
        if (role == QAccessible::ComboBox || role == QAccessible::SpinBox)
            return;
        std::map<std::pair<int, QString>, int> seen;
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* c = a->child(i);
            if (!c || !c->isValid())
                continue;
            const QAccessible::State cs = c->state();
            const QString name = c->text(QAccessible::Name).trimmed();
            if (!name.isEmpty() && cs.focusable
                && ++seen[{int(c->role()), name}] == 2)
                Problem(c, QStringLiteral("shares the name \"%1\" with a sibling").arg(name));
            Walk(c, depth + 1);
        }
    }
    const QStringList& Problems() const { return FProblems; }

private:
    void CheckRows(QAccessibleInterface* view)
    {
        auto* widget = qobject_cast<QAbstractItemView*>(view->object());
        if (!widget || !widget->model() || widget->model()->rowCount(widget->rootIndex()) == 0)
            return;
        QAccessibleTableInterface* table = view->tableInterface();
        if (!table || table->columnCount() == 0)
            return;
        // The first row, column by column, as the view shows it (its first
        // column only where the view hides some: the interface counts those
        // in, a screen reader user never meets them).
        const auto hidden = [widget](int c) {
            if (auto* tree = qobject_cast<QTreeView*>(widget))
                return tree->isColumnHidden(c);
            if (auto* table = qobject_cast<QTableView*>(widget))
                return table->isColumnHidden(c);
            return false;
        };
        int columns = table->columnCount();
        for (int c = 0; c < columns; ++c)
            if (hidden(c))
                columns = 1;
        QStringList read, shown;
        for (int c = 0; c < columns; ++c) {
            QAccessibleInterface* cell = table->cellAt(0, c);
            read << (cell ? cell->text(QAccessible::Name) : QString());
            const QModelIndex index = widget->model()->index(0, c, widget->rootIndex());
            shown << (index.isValid() ? index.data(Qt::DisplayRole).toString() : QString());
        }
        if (read.join(QString()).trimmed().isEmpty())
            Problem(view, QStringLiteral("its first row reads nothing"));
        else if (read != shown)
            Problem(view, QStringLiteral("its first row reads \"%1\" where it shows \"%2\"")
                              .arg(read.join(u'|'), shown.join(u'|')));
    }
    void Problem(QAccessibleInterface* a, const QString& what)
    {
        FProblems << QStringLiteral("%1: %2 (%3): %4")
                         .arg(FWindow, Describe(a), QString::fromLatin1(QAccessible::staticMetaObject.enumerator(
                                                                            QAccessible::staticMetaObject.indexOfEnumerator("Role"))
                                                                            .valueToKey(a->role())),
                              what);
    }

    QString FWindow;
    QStringList FProblems;
};

// A text colour set without the ground it was chosen for turns unreadable
// in a dark or high-contrast theme; a picture that carries meaning needs words.
QStringList ColoursAndPictures(QWidget* w, const QString& window)
{
    QStringList out;
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Text, QPalette::Base}, {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button}, {QPalette::HighlightedText, QPalette::Highlight}};
    QList<QWidget*> all = w->findChildren<QWidget*>();
    all.prepend(w);
    for (QWidget* c : all) {
        if (c->testAttribute(Qt::WA_SetPalette))
            for (const auto& [text, ground] : pairs)
                if (c->palette().isBrushSet(QPalette::Active, text) != c->palette().isBrushSet(QPalette::Active, ground))
                    out << QStringLiteral("%1: %2: a colour of its palette without its partner").arg(window, c->objectName());
        // A cover carries meaning: a screen reader says what it shows.
        if (c->objectName() == QLatin1String("imCover") && c->accessibleDescription().isEmpty())
            out << QStringLiteral("%1: %2: a cover without a description").arg(window, c->objectName());
        const QString sheet = c->styleSheet().toLower().remove(u' ');
        if (!sheet.isEmpty() && sheet.contains(QRegularExpression(QStringLiteral("(^|[;{])color:")))
            && !sheet.contains(QStringLiteral("background")))
            out << QStringLiteral("%1: %2: a text colour without a background").arg(window, c->objectName());
    }
    return out;
}

QStringList AuditWindow(QWidget* w, const QString& how)
{
    const QString window =
        QStringLiteral("%1 [%2, %3]").arg(w->windowTitle(), QString::fromLatin1(w->metaObject()->className()), how);
    TAudit audit(window);
    audit.Walk(QAccessible::queryAccessibleInterface(w));
    return audit.Problems() + ColoursAndPictures(w, window);
}

struct AccessibilityFixture : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TMusicDefaults defaults;
    QStringList problems;
    std::set<QString> opened;  // class names of the windows met
    std::set<QWidget*> known;

    AccessibilityFixture()
    {
        QAccessible::setActive(true);
        prefs.DataFolder = folder.Path(QString());
        prefs.CoversFolder = folder.Root() + u'/';
        SetMusicDefaults(&defaults);
    }
    ~AccessibilityFixture() override { SetMusicDefaults(nullptr); }

    // Checks and closes every top-level window that is new since the last look.
    void CheckNewWindows(const QString& how)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || known.count(w) || qobject_cast<QMenu*>(w) || w == window.get()
                || w->inherits("QTipLabel"))
                continue;
            known.insert(w);
            opened.insert(QString::fromLatin1(w->metaObject()->className()));
            problems << AuditWindow(w, how);
            // The track editor opens from inside the album editor only.
            if (auto* album = qobject_cast<TfmAlbum*>(w); album && TfmAlbum::TrackEditor)
                Opening(QStringLiteral("a new track in the album editor"),
                        [album] { TfmAlbum::TrackEditor(*album, 2); });
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
    }
    // Runs step, checking each window it opens, modal or not.
    void Opening(const QString& how, const std::function<void()>& step)
    {
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] { CheckNewWindows(how); });
        poll.start();
        step();
        QApplication::processEvents();
        CheckNewWindows(how);
    }
};

// Actions that leave the program, reach the network or a CD drive, or start
// another program; none of them opens a window of its own.
const std::set<QString> NotRun = {
    "acExit", "acManual", "acFAQ", "acCddbWebsite", "acStartDefaultCdPlayer", "acPlayAudioFile",
    "acCddbStatus", "acUpdateCddbControl", "acAddAlbumByScanningQuerying", "acFindCdByScanning",
    "acCompleteFromMusicBrainz", "acNew", "acOpen", "acRemoveItem"};

void MenuActions(QMenu* menu, QList<QAction*>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            MenuActions(a->menu(), out);
        else if (!a->isSeparator() && !a->isCheckable() && !out.contains(a))
            out << a;
    }
}

} // namespace

TEST_F(AccessibilityFixture, EveryWindowAndDialogNamesItsControls)
{
    ShowWindow();
    // An album selected in the list, so the item commands run.
    const auto selectAlbum = [this] {
        const QModelIndex rootIndex = tree->model()->index(0, 0);
        tree->setCurrentIndex(tree->model()->index(0, 0, rootIndex));
        list->setCurrentIndex(list->model()->index(0, 0));
    };
    selectAlbum();
    ASSERT_GT(list->model()->rowCount(), 0);

    problems << AuditWindow(window.get(), QStringLiteral("the main window"));

    // The pickers answer Cancel, but for the files that lead to a dialog.
    TScriptedUserInterface ui;
    TScopedUserInterface scope(ui);
    const std::map<QString, QString> picked = {
        {"acImportSpreadsheet",
         folder.Write(QStringLiteral("albums.csv"), "Title,Artist,Year\nHarbour,The Lanterns,1999\n")}};

    QList<QAction*> actions;
    for (QAction* a : window->menuBar()->actions())
        if (a->menu())
            MenuActions(a->menu(), actions);
    for (QAction* a : actions) {
        if (NotRun.count(a->objectName()) || !a->isEnabled())
            continue;
        selectAlbum();
        if (auto file = picked.find(a->objectName()); file != picked.end())
            ui.QueuePath(file->second);
        Opening(a->objectName(), [a] { a->trigger(); });
        known.clear();
    }

    // Dialogs that open from inside others, or only in some states.
    QWidget* owner = window.get();
    const std::vector<std::pair<QString, std::function<void()>>> direct = {
        {"a lookup item",
         [&] { TfmLookupItemBase::Execute(owner, *abba, QStringLiteral("Artist"), root.LookupListByID(MusicField::Artist)); }},
        {"a credit's action",
         [&] { TfmCreditAction(owner, {QStringLiteral("Abba"), QStringLiteral("Beatles")}, 0).exec(); }},
        {"the backups", [&] { TfmBackups(path, owner).exec(); }},
        {"the audio folders", [&] { TfmAudioFolders({QStringLiteral("/m/A"), QStringLiteral("/m/B")}, owner).exec(); }},
        {"the CDDB registration", [&] { TfmCddbRegistration(owner).exec(); }},
        {"a preview",
         [&] {
             TrpListBase report;
             TColumnFieldRefList columns;
             columns.AddColumn(&F(MusicField::Title), 200);
             report.SetColumns(columns);
             report.SetItems({arrival, abbeyRoad});
             TfmPreview(report, &store, owner).exec();
         }},
    };
    for (const auto& [how, open] : direct) {
        Opening(how, open);
        known.clear();
    }

    // The dialogs a screen reader user meets most have to be among those checked.
    for (const char* expected : {"TfmAlbum", "TfmTrack", "TfmPrefs", "TfmLookupListBase", "TfmFilter", "TfmAbout", "TfmLend",
                                 "TfmFieldDefaults", "TfmLookupItemBase", "TfmPreview", "TfmImport"})
        EXPECT_TRUE(opened.count(QString::fromLatin1(expected))) << expected << " was not opened";
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << problems.join(u'\n').toStdString();
    QStringList met(opened.begin(), opened.end());
    std::cout << "windows checked: " << met.join(", ").toStdString() << '\n';
}
