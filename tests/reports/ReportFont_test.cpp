// The reports are laid out in "Arial", which fontconfig answers with a face of
// the same widths (Liberation Sans, from fonts-liberation2, which tools/deps.sh
// installs). Another face breaks pages elsewhere, so every page count in these
// tests depends on this one fact; this test says so by name when it is wrong.

#include "reports/cListReport.h"
#include "support/TestSupport.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(ReportFont, DefaultReportFontResolvesToTheMetricCompatibleFace)
{
    for (bool bold : {false, true}) {
        const QFont font = ReportSmallFont(bold);
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"))
            << "the report font \"Arial\" resolves to \"" << QFontInfo(font).family().toStdString()
            << "\", not to \"Liberation Sans\": install fonts-liberation2 (tools/deps.sh) or report page "
               "breaks differ from what the tests expect";
    }
}
