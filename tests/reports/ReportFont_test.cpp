// The reports are laid out in "Arial", which fontconfig answers with a face of
// the same widths (Liberation Sans, from fonts-liberation2, which tools/deps.sh
// installs). Another face breaks pages elsewhere, so every page count in these
// tests depends on this one fact; this test says so by name when it is wrong.

#include "engines/cReportEngine.h"
#include "reports/cListReport.h"
#include "support/TestSupport.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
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

// Japanese text in a report is drawn in the CJK face behind the report's own
// (fonts-noto-cjk), in every glyph, whatever face the machine would pick
// itself; Latin text stays in the metric-compatible face, so page breaks do
// not move.
TEST(ReportFont, JapaneseTextFallsBackToTheCjkFace)
{
    const QFont font = ReportFace(ReportSmallFont());
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(ReportTextHeight(font), ReportTextHeight(ReportSmallFont()));
    const QString text = QStringLiteral("\u65E5\u672C\u306E\u30B8\u30E3\u30BA Jazz");  // "Japanese jazz"
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.isEmpty());
    QStringList faces;
    for (const QGlyphRun& run : runs) {
        faces << run.rawFont().familyName();
        for (quint32 glyph : run.glyphIndexes())
            EXPECT_NE(glyph, 0u) << "a character without a glyph in " << run.rawFont().familyName().toStdString();
    }
    EXPECT_TRUE(faces.contains(ReportCjkFace)) << faces.join(u", ").toStdString()
                                               << ": install fonts-noto-cjk (tools/deps.sh)";
    EXPECT_TRUE(faces.contains(QStringLiteral("Liberation Sans"))) << faces.join(u", ").toStdString();
}
