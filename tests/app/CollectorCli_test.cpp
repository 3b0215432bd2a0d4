// The collector's values from the command line: lend, return, loans, owned,
// and the new fields by name in dump, list, export and report.

#include "Music/cCollectorDesk.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <optional>

using namespace MusicField;

namespace {

// The constructor builds and saves a fresh collection before each test, and the tests then read
// and change it only through the command-line program.
struct CollectorCli : ::testing::Test
{
    TTempFolder dir;
    // Members start in the order they are declared, so dir exists before file is named inside it.
    QString file = dir.Path(QStringLiteral("desk.mua"));

    // Four albums: owned (with every value), wanted, for sale, gone.
    CollectorCli()
    {
        // The catalogue, unless another test of this program made one already.
        std::optional<TMusicGlobalDataFieldList> catalogue;
        // Any catalogue made here lives in the optional only until the constructor ends, after the
        // file is saved.
        if (!FieldCatalogue())
            catalogue.emplace();
        TMusicRoot root;
        // Adds an album to the main list with a title, an index, a barcode and the status list's
        // item for the given status. It returns the album so that more values can be set on it.
        const auto album = [&](const char* title, int index, const char* barcode, TAlbumStatus status) {
            auto* a = static_cast<TAlbum*>(root.MainList->AddNew());
            a->Title = QString::fromLatin1(title);
            a->Index = index;
            a->EditCollector().Barcode = QString::fromLatin1(barcode);
            a->SetStatus(root.StatusList()->KindItem(status));
            return a;
        };
        TAlbum* owned = album("Harbour Lights", 1, "036000291452", TAlbumStatus::InCollection);
        owned->Location = QStringLiteral("Shelf 3");
        TCollectorValues& c = owned->EditCollector();
        // Conditions are looked up by name in their lookup lists; the list test below reads these
        // names back.
        c.MediaCondition = root.LookupListByID(MediaCondition)->FindByName(QStringLiteral("Near Mint (NM or M-)"));
        c.SleeveCondition = root.LookupListByID(SleeveCondition)->FindByName(QStringLiteral("No Cover"));
        // Values are stored scaled by 10000 and shown with two decimals: 120000 lists as 12.00,
        // 300000 as 30.00, 50000 as 5.00.
        c.Value = 120000;
        // The valuation date is stored as a day count and listed as "1 Oct 2026".
        c.ValuedOn = DaysOfDate(QDate(2026, 10, 1));
        c.ReleaseDetails = QStringLiteral("DE, RE, 180 g");
        album("Wishlist", 2, "4006381333931", TAlbumStatus::Wanted)->EditCollector().Value = 300000;
        album("Spare Copy", 3, "96385074", TAlbumStatus::ForSale)->EditCollector().Value = 50000;
        album("Long Gone", 4, "9780306406157", TAlbumStatus::Gone);
        // Each test starts from this saved file.
        root.SaveToFile(file);
    }
    // Dropping the empty piece after the final newline leaves the header as the first row.
    static QStringList Rows(const TCliRun& r) { return r.Out.split(u'\n', Qt::SkipEmptyParts); }
    // The rows joined by " | ", readable in a failure.
    static std::string Joined(const TCliRun& r) { return Rows(r).join(QStringLiteral(" | ")).toStdString(); }
    // Both sides are joined the same way, so a failed comparison prints each whole on one line.
    static std::string Joined(const QStringList& rows) { return rows.join(QStringLiteral(" | ")).toStdString(); }
    static QJsonObject Json(const TCliRun& r)
    {
        // Expects success; a failed run gives output that parses to an empty object.
        EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
        return QJsonDocument::fromJson(r.Out.toUtf8()).object();
    }
};

} // namespace

TEST_F(CollectorCli, LendReturnAndLoansWithTheDaySet)
{
    // --today fixes the day. Without --due the loan is due 28 days later: 2026-11-01 gives
    // 2026-11-29.
    TCliRun r = Cli({"lend", file, "--album", "1", "--to", "Anna Berg", "--today", "2026-11-01"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Out.endsWith(QStringLiteral("to Anna Berg on 2026-11-01, due 2026-11-29\n"))) << r.Out.toStdString();
    ASSERT_EQ(Cli({"lend", file, "--album", "3", "--to", "Tom", "--due", "2026-11-10", "--today", "2026-11-02"}).Code, 0);
    // Already on loan, a due date before the day, no such album: refused, nothing written.
    EXPECT_EQ(Cli({"lend", file, "--album", "1", "--to", "Tom"}).Code, 1);
    EXPECT_EQ(Cli({"lend", file, "--album", "2", "--to", "Tom", "--due", "2026-10-01", "--today", "2026-11-01"}).Code, 2);
    EXPECT_EQ(Cli({"lend", file, "--album", "9", "--to", "Tom"}).Code, 1);

    // On 2026-11-20, album 3 (due 11-10) is overdue and album 1 (due 11-29) is not.
    r = Cli({"loans", file, "--today", "2026-11-20"});
    EXPECT_EQ(Rows(r), (QStringList{"Index\tAlbum\tLoaned To\tLoaned On\tDue\tOverdue",
                                    "3\tSpare Copy\tTom\t2026-11-02\t2026-11-10\tyes",
                                    "1\tHarbour Lights\tAnna Berg\t2026-11-01\t2026-11-29\tno"}));
    // By 2026-11-30 both due dates have passed, so --overdue keeps both loans, album 3 first.
    QJsonArray loans = Json(Cli({"loans", file, "--overdue", "--json", "--today", "2026-11-30"}))
                           .value(QStringLiteral("loans")).toArray();
    ASSERT_EQ(loans.size(), 2);
    EXPECT_EQ(loans.at(0).toObject().value(QStringLiteral("index")).toInt(), 3);
    EXPECT_TRUE(loans.at(1).toObject().value(QStringLiteral("overdue")).toBool());
    // On 2026-11-05 neither due date has passed, so nothing is overdue.
    EXPECT_EQ(Json(Cli({"loans", file, "--overdue", "--json", "--today", "2026-11-05"}))
                  .value(QStringLiteral("loans")).toArray().size(), 0);

    EXPECT_EQ(Cli({"return", file, "--album", "3"}).Code, 0);
    // A second return of the same album is refused with code 1 and a message.
    r = Cli({"return", file, "--album", "3"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err.trimmed(), QStringLiteral("Album 3 is not on loan"));
    EXPECT_EQ(Rows(Cli({"loans", file, "--overdue", "--today", "2026-12-31"})).size(), 2);  // header and album 1
}

TEST_F(CollectorCli, OwnedAnswersByBarcode)
{
    TCliRun r = Cli({"owned", file, "--barcode", "0036000291452"});  // the UPC-A as EAN-13
    // The first row is the answer, "owned"; then comes each match as index, title, status and
    // location.
    EXPECT_EQ(Rows(r), (QStringList{"owned", "1\tHarbour Lights\tIn collection\tShelf 3"}));
    // An album for sale still counts as owned.
    EXPECT_EQ(Rows(Cli({"owned", file, "--barcode", "96385074"})).value(0), QStringLiteral("owned"));  // for sale
    QJsonObject json = Json(Cli({"owned", file, "--barcode", "4006381333931", "--json"}));
    EXPECT_EQ(json.value(QStringLiteral("status")).toString(), QStringLiteral("wanted"));
    ASSERT_EQ(json.value(QStringLiteral("albums")).toArray().size(), 1);
    EXPECT_EQ(json.value(QStringLiteral("albums")).toArray().at(0).toObject().value(QStringLiteral("album")).toString(),
              QStringLiteral("Wishlist"));
    // A gone album answers "none" but is still listed.
    json = Json(Cli({"owned", file, "--barcode", "9780306406157", "--json"}));
    EXPECT_EQ(json.value(QStringLiteral("status")).toString(), QStringLiteral("none"));
    EXPECT_EQ(json.value(QStringLiteral("albums")).toArray().size(), 1);  // gone, still shown
    // The last digit changed, so the check digit no longer fits.
    r = Cli({"owned", file, "--barcode", "4006381333932"});
    EXPECT_EQ(r.Code, 0);  // a wrong check digit is warned about, not refused
    EXPECT_EQ(Rows(r), QStringList{"none"});
    EXPECT_TRUE(r.Err.contains(QStringLiteral("wrong check digit"))) << r.Err.toStdString();
}

TEST_F(CollectorCli, TheNewFieldsByNameInListDumpExportAndReport)
{
    // Filter by status values and a value range, sorted by value descending.
    TCliRun r = Cli({"list", file, "--columns", "Title,Status,Value,Barcode", "--where", "Value=10..", "--sort",
                     "-Value"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_EQ(Joined(r), Joined(QStringList{"Title\tStatus\tValue\tBarcode", "Wishlist\tWanted\t30.00\t4006381333931",
                                            "Harbour Lights\tIn collection\t12.00\t036000291452"}));
    // --any keeps the albums that match either status, sorted by title.
    r = Cli({"list", file, "--columns", "Title", "--where", "Status=For sale", "--any", "--where", "Status=Gone",
             "--sort", "Title"});
    EXPECT_EQ(Rows(r), (QStringList{"Title", "Long Gone", "Spare Copy"}));
    // Fields whose names hold spaces are named as shown. "~180" matches only the owned album's
    // release details.
    r = Cli({"list", file, "--columns", "Title,Media Condition,Sleeve Condition,Valued On,Release Details", "--where",
             "Release Details~180"});
    EXPECT_EQ(Rows(r).value(1).toStdString(), std::string("Harbour Lights\tNear Mint (NM or M-)\tNo Cover\t1 Oct 2026\tDE, RE, 180 g"));

    const QJsonObject dump = Json(Cli({"dump", file}));
    const QJsonObject fields =
        dump.value(QStringLiteral("albums")).toArray().at(0).toObject().value(QStringLiteral("fields")).toObject();
    // Every collector field appears by name among the first album's dumped fields.
    for (const char* name : {"Barcode", "Status", "Loaned To", "Loaned On", "Due", "Media Condition",
                             "Sleeve Condition", "Value", "Valued On", "Release Details"})
        EXPECT_TRUE(fields.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(dump.value(QStringLiteral("lookups")).toObject().value(QStringLiteral("Status")).toArray().size(), 5);

    const QString out = dir.Path(QStringLiteral("desk.txt"));
    // Text export quotes each value, separates values with ";" and ends lines with CRLF, with the
    // header row first.
    r = Cli({"export", file, "--format", "text", "--out", out, "--columns", "Title,Status,Sleeve Condition",
             "--header", "--sort", "Title"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QString text = QString::fromUtf8(ReadAll(out));
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"Title\";\"Status\";\"Sleeve Condition\"\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Harbour Lights\";\"In collection\";\"No Cover\"")));

    // Counts, prices and values by status.
    const QJsonArray byStatus =
        Json(Cli({"stats", file, "--field", "Status", "--order", "name", "--json"})).value(QStringLiteral("values")).toArray();
    QStringList statuses;
    for (const QJsonValue& e : byStatus)
        statuses << QStringLiteral("%1 %2 %3").arg(e[QStringLiteral("name")].toString()).arg(e[QStringLiteral("count")].toInt())
                        .arg(e[QStringLiteral("value")].toString());
    EXPECT_EQ(statuses, (QStringList{"For sale 1 5.00", "Gone 1 0.00", "In collection 1 12.00", "Wanted 1 30.00"}));

    const QString pdf = dir.Path(QStringLiteral("desk.pdf"));
    r = Cli({"report", file, "--kind", "list", "--out", pdf, "--columns", "Title,Status,Value,Due"});
    EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
    // A PDF file begins with "%PDF", which shows the report was written.
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
}
