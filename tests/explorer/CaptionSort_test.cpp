// The tree's caption order on lists long enough for the sort-key path: it
// must be exactly the order of a stable sort by the locale's collator.

#include "explorer/cExplorerView.h"

#include <QCollator>
#include <QLocale>
#include <gtest/gtest.h>
#include <random>

namespace {

// Restores the default locale on every path.
class TDefaultLocale
{
public:
    explicit TDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TDefaultLocale() { QLocale::setDefault(FOld); }
    TDefaultLocale(const TDefaultLocale&) = delete;
    TDefaultLocale& operator=(const TDefaultLocale&) = delete;

private:
    QLocale FOld;
};

// Captions that exercise case, accents, punctuation, digits, spaces, long
// common beginnings, characters outside Latin-1, a surrogate pair and exact
// repeats (whose order must be the nodes' own).
std::vector<QString> Captions(size_t count)
{
    const QStringList parts = {"a",  "A",  "b",   "Z",  "z",  "ä",  "Ä",    "å",    "ö",      "é",
                               "e",  "E",  "ß",   "ss", "æ",  "ø",  "0",    "1",    "10",     "9",
                               " ",  "-",  "(",   ")",  ".",  "'",  "Ω",    "ж",    "中",     "\U0001F3B5",
                               "01 ", "02 ", "Silent ", "Winter", " - ", "The ", "ﬁ", "\u0301", "Ǆ", ""};
    std::mt19937 rng(20251212);
    std::uniform_int_distribution<int> pick(0, int(parts.size()) - 1);
    std::uniform_int_distribution<int> words(0, 7);
    std::vector<QString> captions;
    for (size_t i = 0; i < count; ++i) {
        if (i > 10 && i % 9 == 0) {
            captions.push_back(captions[i / 2]);  // a repeat
            continue;
        }
        QString s;
        for (int w = words(rng); w >= 0; --w)
            s += parts[pick(rng)];
        captions.push_back(s);
    }
    return captions;
}

void ExpectCollatorOrder(size_t count)
{
    const std::vector<QString> captions = Captions(count);
    std::vector<std::unique_ptr<TExplorerNode>> nodes;
    for (const QString& c : captions) {
        nodes.push_back(std::make_unique<TExplorerNode>());
        nodes.back()->Caption = c;
        nodes.back()->ImageIndex = int(nodes.size()) - 1;  // remembers the original position
    }
    std::vector<int> expected(captions.size());
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = int(i);
    QCollator collator;
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        return collator.compare(captions[size_t(a)], captions[size_t(b)]) < 0;
    });

    TExplorerView::SortByCaption(nodes);

    ASSERT_EQ(nodes.size(), captions.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->Row, int(i));
        EXPECT_EQ(nodes[i]->ImageIndex, expected[size_t(i)]) << "at " << i;
    }
}

TEST(CaptionSort, LongListsFollowTheCollatorOfEachLocale)
{
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::Danish, QLocale::Denmark),
                                  QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        const TDefaultLocale scope(locale);
        ExpectCollatorOrder(3000);
        ExpectCollatorOrder(65);  // the shortest list that is sorted by keys
        ExpectCollatorOrder(40);
    }
}

} // namespace
