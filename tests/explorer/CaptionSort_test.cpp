// The tree's caption order on lists long enough for the sort-key path: it
// must be exactly the order of a stable sort by the locale's collator.

#include "explorer/cExplorerView.h"

#include <QCollator>
#include <QLocale>
#include <gtest/gtest.h>
#include <functional>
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
    std::vector<TExplorerNode> store(captions.size());
    std::vector<TExplorerNode*> nodes;
    for (const QString& c : captions) {
        nodes.push_back(&store[nodes.size()]);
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

// Sorts captions into nodes whose ImageIndex remembers their position; answers those positions in tree order.
std::vector<int> SortedPositions(const std::vector<QString>& captions, TCaptionSortMemo* memo)
{
    std::vector<TExplorerNode> store(captions.size());
    std::vector<TExplorerNode*> nodes;
    for (const QString& c : captions) {
        nodes.push_back(&store[nodes.size()]);
        nodes.back()->Caption = c;
        nodes.back()->ImageIndex = int(nodes.size()) - 1;
    }
    TExplorerView::SortByCaption(nodes, memo);
    std::vector<int> positions;
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->Row, int(i));
        positions.push_back(nodes[i]->ImageIndex);
    }
    return positions;
}

// A list sorted again after a change must come out exactly as a first sort
// of the changed list, whatever the memo of the earlier sort holds.
TEST(CaptionSort, SortingAgainWithTheMemoGivesTheOrderOfAFreshSort)
{
    const TDefaultLocale scope(QLocale(QLocale::German, QLocale::Germany));
    const std::vector<QString> base = Captions(2000);
    const auto changed = [&](const std::function<void(std::vector<QString>&)>& change) {
        std::vector<QString> c = base;
        change(c);
        return c;
    };
    const struct
    {
        const char* name;
        std::vector<QString> captions;
    } cases[] = {
        {"unchanged", base},
        {"one caption renamed", changed([](auto& c) { c[700] = "Zz renamed"; })},
        {"one caption renamed to another's text", changed([](auto& c) { c[5] = c[1500]; })},
        {"inserted near the front", changed([](auto& c) { c.insert(c.begin() + 3, {"Inserted", "ä inserted"}); })},
        {"removed near the front", changed([](auto& c) { c.erase(c.begin() + 1, c.begin() + 4); })},
        {"renamed, inserted and removed here and there", changed([](auto& c) {
             for (size_t i = 100; i < c.size(); i += 150)
                 c[i] = c[i] + "x";
             c.insert(c.begin() + 1000, {"", "Zz", "aa", "00"});
             c.erase(c.begin() + 1500, c.begin() + 1520);
         })},
        {"two captions swapped", changed([](auto& c) { std::swap(c[10], c[1990]); })},
        {"reversed", changed([](auto& c) { std::reverse(c.begin(), c.end()); })},
        {"shorter", changed([](auto& c) { c.resize(900); })},
        {"all new", Captions(2100)},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        TCaptionSortMemo memo;
        SortedPositions(base, &memo);
        EXPECT_EQ(SortedPositions(tc.captions, &memo), SortedPositions(tc.captions, nullptr));
        // The memo now describes the changed list.
        EXPECT_EQ(SortedPositions(tc.captions, &memo), SortedPositions(tc.captions, nullptr));
    }

    // Keys made under one locale are not reused under another.
    TCaptionSortMemo memo;
    SortedPositions(base, &memo);
    const TDefaultLocale swedish(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(SortedPositions(base, &memo), SortedPositions(base, nullptr));
}

} // namespace
