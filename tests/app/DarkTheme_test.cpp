// Every window and dialog in a dark theme (dark window and base, light
// text): each text colour the program sets itself, in a widget's palette or
// in a list's rows (the overdue loans), reads on the ground it is painted on,
// and a row that is coloured also says why in a mark or in words.

#include "app/EveryWindow.h"
#include "Music/cMusicData.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPalette>
#include <QTableView>
#include <cmath>

namespace {

// The contrast ratio of two colours as the accessibility guidelines define it
// (1 to 21); 4.5 is enough for body text.
double Luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b)
{
    const double x = Luminance(a), y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}
constexpr double Enough = 4.5;

QPalette Dark()
{
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x62, 0xb0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0x99, 0x99, 0x99));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

struct DarkTheme : TEveryWindowFixture
{
    QPalette before = QApplication::palette();
    int colouredRows = 0;

    DarkTheme()
    {
        QApplication::setPalette(Dark());
        // Arrival is lent and long overdue: its row is marked.
        TCollectorValues& loan = arrival->EditCollector();
        loan.LoanedTo = Named(MusicField::LoanedTo, "Kim Ostrander");
        loan.LoanedOn = 1;
        loan.Due = 2;
        check = [this](QWidget* w, const QString& how) { return Colours(w, WindowName(w, how)); };
    }
    ~DarkTheme() override { QApplication::setPalette(before); }

    QStringList Colours(QWidget* top, const QString& window)
    {
        QStringList out;
        QList<QWidget*> all = top->findChildren<QWidget*>();
        all.prepend(top);
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::Text, QPalette::Base}, {QPalette::WindowText, QPalette::Window},
            {QPalette::ButtonText, QPalette::Button}, {QPalette::HighlightedText, QPalette::Highlight}};
        for (QWidget* w : all) {
            const QPalette& p = w->palette();
            if (w->testAttribute(Qt::WA_SetPalette))
                for (const auto& [text, ground] : pairs)
                    if ((p.isBrushSet(QPalette::Active, text) || p.isBrushSet(QPalette::Active, ground))
                        && Contrast(p.color(text), p.color(ground)) < Enough)
                        out << QStringLiteral("%1: %2: %3 on %4 (%5:1)")
                                   .arg(window, w->objectName(), p.color(text).name(), p.color(ground).name())
                                   .arg(Contrast(p.color(text), p.color(ground)), 0, 'f', 1);
            if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
                out << Rows(view, window);
        }
        return out;
    }

    // The rows a list or table shows at its top level.
    QStringList Rows(QAbstractItemView* view, const QString& window)
    {
        QStringList out;
        const QAbstractItemModel* model = view->model();
        const int rows = std::min(model->rowCount(view->rootIndex()), 200);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
                const QModelIndex i = model->index(r, c, view->rootIndex());
                const QVariant fore = i.data(Qt::ForegroundRole);
                if (!fore.isValid())
                    continue;
                const QVariant back = i.data(Qt::BackgroundRole);
                const QColor text = fore.value<QBrush>().color();
                const QColor ground = back.isValid() ? back.value<QBrush>().color() : view->palette().color(QPalette::Base);
                const QString where = QStringLiteral("%1: %2 row %3 \"%4\"").arg(window, view->objectName()).arg(r).arg(i.data().toString());
                if (c == 0)
                    ++colouredRows;
                if (!back.isValid())
                    out << where + QStringLiteral(": a text colour without its ground");
                else if (Contrast(text, ground) < Enough)
                    out << where + QStringLiteral(": %1 on %2 (%3:1)").arg(text.name(), ground.name()).arg(Contrast(text, ground), 0, 'f', 1);
                // The colour is not all that tells: a mark in the row or words for it.
                const QModelIndex first = i.siblingAtColumn(0);
                if (c == 0 && !first.data(Qt::DecorationRole).isValid() && first.data(Qt::AccessibleDescriptionRole).toString().isEmpty())
                    out << where + QStringLiteral(": told by its colour alone");
            }
        return out;
    }
};

} // namespace

TEST(DarkThemeContrast, RatioOfKnownPairs)
{
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(Contrast(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.02);
    EXPECT_NEAR(Contrast(Qt::red, Qt::red), 1.0, 0.001);
}

TEST_F(DarkTheme, EveryTextColourTheProgramSetsReadsOnItsGround)
{
    // The whole collection in one list: the overdue album's row among them.
    ShowWindow();
    window->miFoldersClick(0);
    QApplication::processEvents();
    problems << Colours(window.get(), QStringLiteral("the main window, every album"));
    EXPECT_GT(colouredRows, 0) << "the overdue album's row was never seen";
    window.reset();

    OpenEveryWindow();
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << problems.join(u'\n').toStdString();
}
