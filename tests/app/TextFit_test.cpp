// Longer texts fit: every window and dialog, opened as EveryWindow.h opens
// them with a language's translators installed and shown at its default
// size, shows each label, button, group box title, tab and column header
// whole. A label that wraps its words is free in width but not in height.
// Runs under a window manager (tests/support/with_xvfb.sh); offscreen it is
// skipped.
//
// ALMANAC_PSEUDO_TRANSLATION=1 adds a diagnostic run in which every text that
// goes through translation is 40% longer than its English, so windows that do
// not grow with their texts are found before the real translations arrive.
// ALMANAC_PSEUDO_TRANSLATION=inplace also lengthens each window's texts where
// they stand as it shows (texts not yet translated included); a window that
// sizes itself once, as it is made, then shows cut texts a translation would
// not cut, so its findings are leads, not faults.

#include "app/EveryWindow.h"
#include "platform/cLanguage.h"
#include "platform/cPaths.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QTableView>
#include <cmath>

namespace {

// text made 40% longer, keeping its accelerator, its placeholders and its
// markup: the filler (letters a German or French text is made of, in words
// of up to seven) goes before a trailing ":" or "..." and closing tags.
QString Lengthen(const QString& text)
{
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-z]+;|%\\d+"));
    static const QRegularExpression tail(QStringLiteral("(\\s*(:|\\.\\.\\.|…)?\\s*(<[^>]*>\\s*)*)$"));
    QString visible = text;
    visible.remove(markup).remove(u'&');
    const int extra = int(std::ceil(visible.trimmed().size() * 0.4));
    if (extra == 0)
        return text;
    static const QString letters = QStringLiteral("äöüéèßçàÄÖÜÉ");
    QString filler;
    for (int i = 0; i < extra; ++i)
        filler += (i % 8 == 7) ? u' ' : letters.at(i % letters.size());
    const qsizetype at = text.indexOf(tail);
    return text.left(at) + filler + text.mid(at);
}

// The pseudo language: every text of the program and of Qt 40% longer.
class TPseudoTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return source && *source ? Lengthen(QString::fromUtf8(source)) : QString();
    }
};

// The width a tab asks for (a protected member of every tab bar).
struct TTabPeek : QTabBar
{
    static QSize Hint(const QTabBar* bar, int i) { return (bar->*(&TTabPeek::tabSizeHint))(i); }
};

// What a person reads of text: no accelerator marks, no markup.
QString Plain(const QString& text)
{
    QString s = text;
    return s.remove(QRegularExpression(QStringLiteral("<[^>]*>|&(?!&)"))).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

class TFitCheck
{
public:
    TFitCheck(QWidget* top, QString window) : FTop(top), FWindow(std::move(window)) {}

    QStringList Run()
    {
        CheckShown();
        // The pages of a tab widget are seen one at a time: each is shown and checked.
        for (QTabWidget* tabs : FTop->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(FTop))
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                CheckShown();
            }
            tabs->setCurrentIndex(current);
        }
        FProblems.removeDuplicates();
        return FProblems;
    }

private:
    void CheckShown()
    {
        QList<QWidget*> all = FTop->findChildren<QWidget*>();
        for (QWidget* c : all) {
            if (!c->isVisibleTo(FTop) || c->width() <= 0)
                continue;
            if (auto* label = qobject_cast<QLabel*>(c))
                Label(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(c))
                Button(button);
            else if (auto* box = qobject_cast<QGroupBox*>(c))
                GroupBox(box);
            else if (auto* bar = qobject_cast<QTabBar*>(c))
                Tabs(bar);
            else if (auto* header = qobject_cast<QHeaderView*>(c))
                Header(header);
        }
        Accelerators(all);
    }

    // Two controls in sight at once answer the same Alt+letter: the second
    // cannot be reached by it.
    void Accelerators(const QList<QWidget*>& all)
    {
        QMap<QChar, QStringList> byKey;
        const auto take = [&](const QString& text) {
            static const QRegularExpression key(QStringLiteral("&([^&\\s])"));
            QString plain = text;
            plain.replace(QLatin1String("&&"), QString());
            if (const QRegularExpressionMatch m = key.match(plain); m.hasMatch())
                byKey[m.captured(1).at(0).toLower()] << text;
        };
        for (QWidget* c : all) {
            if (!c->isVisible() || !c->isEnabled() || c->window() != FTop)
                continue;
            if (auto* label = qobject_cast<QLabel*>(c)) {
                if (label->buddy() && label->textFormat() != Qt::RichText)
                    take(label->text());
            } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                take(button->text());
            } else if (auto* box = qobject_cast<QGroupBox*>(c)) {
                if (box->isCheckable())
                    take(box->title());
            } else if (auto* bar = qobject_cast<QTabBar*>(c)) {
                for (int i = 0; i < bar->count(); ++i)
                    if (bar->isTabVisible(i) && bar->isTabEnabled(i))
                        take(bar->tabText(i));
            }
        }
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            if (it.value().size() > 1)
                FProblems << QStringLiteral("%1: accelerator &%2 given to %3").arg(FWindow, QString(it.key()), it.value().join(QStringLiteral(", ")));
    }

    void Label(QLabel* l)
    {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            return;
        if (l->wordWrap()) {
            const int need = l->heightForWidth(l->width());
            if (l->height() + 1 < need)
                Cut(l, l->text(), QStringLiteral("height %1 of %2").arg(l->height()).arg(need));
            return;
        }
        const QSize need = l->sizeHint();
        if (l->width() + 1 < need.width() || l->height() + 1 < need.height())
            Cut(l, l->text(), Sizes(l->size(), need));
    }

    void Button(QAbstractButton* b)
    {
        if (b->text().trimmed().isEmpty())
            return;
        if (auto* tool = qobject_cast<QToolButton*>(b)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly
                || (tool->toolButtonStyle() == Qt::ToolButtonFollowStyle && !tool->icon().isNull()))
                return;
            const QSize need = tool->sizeHint();
            if (tool->width() < need.width())
                Cut(b, b->text(), Sizes(tool->size(), need));
            return;
        }
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QSize text = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
        int need = text.width() + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(b))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(b))
            contents = QStyle::SE_RadioButtonContents;
        else if (auto* push = qobject_cast<QPushButton*>(b); push && push->menu()) {
            opt.features |= QStyleOptionButton::HasMenu;
            need += b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
        }
        const QRect have = b->style()->subElementRect(contents, &opt, b);
        if (have.width() < need || have.height() < text.height())
            Cut(b, b->text(), Sizes(have.size(), QSize(need, text.height())));
    }

    void GroupBox(QGroupBox* g)
    {
        if (g->title().trimmed().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat())
            opt.features |= QStyleOptionFrame::Flat;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (label.left() < 0 || label.right() >= g->width())
            Cut(g, g->title(), QStringLiteral("title at %1..%2 of %3").arg(label.left()).arg(label.right()).arg(g->width()));
    }

    void Tabs(QTabBar* bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).trimmed().isEmpty())
                continue;
            const QRect r = bar->tabRect(i);
            const QSize need = TTabPeek::Hint(bar, i);
            if (r.width() < need.width() || r.left() < 0 || r.right() >= bar->width())
                Cut(bar, bar->tabText(i), Sizes(r.size(), need) + QStringLiteral(" at %1 of %2").arg(r.left()).arg(bar->width()));
        }
    }

    // Each section a person sees without scrolling shows its whole caption.
    void Header(QHeaderView* h)
    {
        auto* view = qobject_cast<QAbstractItemView*>(h->parentWidget());
        if (!h->model() || h->orientation() != Qt::Horizontal || !view)
            return;
        // The sample lists of the album report: a column's width there is the
        // width the report prints it at, which the user sets by dragging.
        if (FTop->inherits("TfmPrintAlbums"))
            return;
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int logical = 0; logical < h->count(); ++logical) {
            if (h->isSectionHidden(logical) || h->sectionViewportPosition(logical) >= h->width())
                continue;
            const QString text = h->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            const QSize size = h->fontMetrics().size(0, text);
            int need = margin + size.width() + margin;
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == logical)
                need += margin + size.height() + 2 * margin;
            if (h->sectionSize(logical) < need)
                Cut(view, text, QStringLiteral("column %1 of %2").arg(h->sectionSize(logical)).arg(need));
        }
    }

    static QString Sizes(QSize have, QSize need)
    {
        return QStringLiteral("%1x%2 of %3x%4").arg(have.width()).arg(have.height()).arg(need.width()).arg(need.height());
    }
    void Cut(QWidget* w, const QString& text, const QString& how)
    {
        FProblems << QStringLiteral("%1: %2 (%3) \"%4\" is cut: %5")
                         .arg(FWindow, w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                              Plain(text).left(80), how);
    }

    QWidget* FTop;
    QString FWindow;
    QStringList FProblems;
};

// Every text of a window made 40% longer where it stands, then its layout
// given the chance to grow as it would for a long translation.
void LengthenInPlace(QWidget* top)
{
    for (QLabel* l : top->findChildren<QLabel*>())
        if (!l->text().isEmpty() && l->pixmap().isNull())
            l->setText(Lengthen(l->text()));
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty())
            b->setText(Lengthen(b->text()));
    for (QGroupBox* g : top->findChildren<QGroupBox*>())
        if (!g->title().isEmpty())
            g->setTitle(Lengthen(g->title()));
    for (QTabBar* bar : top->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            bar->setTabText(i, Lengthen(bar->tabText(i)));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct UnderWindowManagerTextFit : TEveryWindowFixture
{
    bool inPlace = false;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a window manager: tests/support/with_xvfb.sh";
        check = [this](QWidget* w, const QString& how) {
            if (inPlace)
                LengthenInPlace(w);
            return TFitCheck(w, WindowName(w, how)).Run();
        };
    }

    void ExpectEveryTextFits()
    {
        OpenEveryWindow();
        EXPECT_GT(opened.size(), 20u) << "too few windows opened";
        EXPECT_TRUE(problems.isEmpty()) << problems.size() << " texts cut:\n" << problems.join(u'\n').toStdString();
    }
    void ExpectEveryTextFitsIn(const char* language)
    {
        const Language::TTranslators translators(QString::fromLatin1(language), QLocale(QString::fromLatin1(language)),
                                                 Paths::TranslationsFolder());
        ASSERT_TRUE(translators.ProgramLoaded()) << "no translation for " << language << " in " << Paths::TranslationsFolder().toStdString();
        ExpectEveryTextFits();
    }
};

} // namespace

TEST_F(UnderWindowManagerTextFit, EveryTextFitsInEnglish)
{
    ExpectEveryTextFits();
}

TEST_F(UnderWindowManagerTextFit, EveryTextFitsInGerman)
{
    ExpectEveryTextFitsIn("de");
}

TEST_F(UnderWindowManagerTextFit, EveryTextFitsInFrench)
{
    ExpectEveryTextFitsIn("fr");
}

// The other languages run shorter or have narrower glyph runs, but a single
// long word can still cut a button or a column header.
TEST_F(UnderWindowManagerTextFit, EveryTextFitsInSpanish)
{
    ExpectEveryTextFitsIn("es");
}

TEST_F(UnderWindowManagerTextFit, EveryTextFitsInDutch)
{
    ExpectEveryTextFitsIn("nl");
}

TEST_F(UnderWindowManagerTextFit, EveryTextFitsInJapanese)
{
    ExpectEveryTextFitsIn("ja");
}

TEST_F(UnderWindowManagerTextFit, EveryTextFitsWhenFortyPercentLonger)
{
    if (qEnvironmentVariableIsEmpty("ALMANAC_PSEUDO_TRANSLATION"))
        GTEST_SKIP() << "a diagnostic: set ALMANAC_PSEUDO_TRANSLATION=1";
    TPseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    inPlace = qEnvironmentVariable("ALMANAC_PSEUDO_TRANSLATION") == QLatin1String("inplace");
    ExpectEveryTextFits();
    QCoreApplication::removeTranslator(&pseudo);
}

TEST(TextFitPseudoTranslation, LengthensTextsKeepingTheirParts)
{
    const struct
    {
        const char* english;
        const char* keeps;  // what the lengthened text still ends with or holds
    } cases[] = {
        {"&Title:", ":"},
        {"Open...", "..."},
        {"Deleted %1 albums", "%1"},
        {"<b>Warning</b>", "</b>"},
    };
    for (const auto& c : cases) {
        const QString english = QString::fromUtf8(c.english);
        const QString longer = Lengthen(english);
        EXPECT_GE(Plain(longer).size(), int(std::ceil(Plain(english).size() * 1.35))) << c.english;
        EXPECT_EQ(longer.count(u'&'), english.count(u'&')) << c.english;
        EXPECT_TRUE(longer.contains(QString::fromUtf8(c.keeps))) << c.english;
        EXPECT_TRUE(longer.startsWith(english.left(2))) << c.english;
    }
    EXPECT_TRUE(Lengthen(QStringLiteral("Open...")).endsWith(QStringLiteral("...")));
    EXPECT_TRUE(Lengthen(QStringLiteral("&Title:")).endsWith(u':'));
    EXPECT_EQ(Lengthen(QString()), QString());
}
