// Every window and dialog as a screen reader meets it through Qt's
// accessibility interface: each control that takes focus has a name and a
// real role, no two focusable siblings of one role share a name, every shown
// button says what it does, a list's first row reads as its columns show it,
// and no text colour is set without its ground. Every window is reached as
// EveryWindow.h opens them.

#include "app/EveryWindow.h"
#include "exchange/fImport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QStackedWidget>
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
        // A model that fills itself as it goes (the folder tree of the file
        // system) may have grown since the view last laid out its rows: the
        // view's own list of rows, which the interface reads, is brought up to date.
        widget->doItemsLayout();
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
    const QString window = TEveryWindowFixture::WindowName(w, how);
    TAudit audit(window);
    audit.Walk(QAccessible::queryAccessibleInterface(w));
    return audit.Problems() + ColoursAndPictures(w, window);
}

struct AccessibilityFixture : TEveryWindowFixture
{
    bool importOptionsShown = false;  // the import dialog on its options page

    AccessibilityFixture()
    {
        check = [this](QWidget* w, const QString& how) {
            if (auto* import = qobject_cast<TfmImport*>(w))
                importOptionsShown = importOptionsShown || (import->Page && import->pcPages->currentWidget() == import->tsOptions);
            return AuditWindow(w, how);
        };
    }
};

} // namespace

TEST_F(AccessibilityFixture, EveryWindowAndDialogNamesItsControls)
{
    OpenEveryWindow();

    // The dialogs a screen reader user meets most have to be among those checked.
    for (const char* expected : {"TfmAlbum", "TfmTrack", "TfmPrefs", "TfmLookupListBase", "TfmFilter", "TfmAbout", "TfmLend",
                                 "TfmFieldDefaults", "TfmLookupItemBase", "TfmPreview", "TfmImport", "TfmCddb2Info",
                                 "TfmProcess"})
        EXPECT_TRUE(opened.count(QString::fromLatin1(expected))) << expected << " was not opened";
    EXPECT_TRUE(importOptionsShown) << "the import dialog was not met on its options page";
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << problems.join(u'\n').toStdString();
    QStringList met(opened.begin(), opened.end());
    std::cout << "windows checked: " << met.join(", ").toStdString() << '\n';
}
