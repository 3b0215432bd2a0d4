#pragma once
// Albums for the report tests: artists and years to sort and repeat, and one
// album with a deep tree (disc, header, track, sub-tracks five levels down).

#include "Music/MusicFixture.h"
#include "engines/cReportEngine.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QProcess>

// The page count poppler's pdfinfo reads from a PDF file; -1 when it cannot.
inline int PdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(20000) || info.exitCode() != 0)
        return -1;
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const int at = out.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

struct ReportsFixture : MusicFixture
{
    TTempFolder folder;

    TAlbum* AddAlbum(const char* title, const char* artist, const char* year)
    {
        TAlbum* a = NewAlbum(title);
        a->Artist = Named(MusicField::Artist, artist);
        a->Year = Named(MusicField::Year, year);
        return a;
    }
    std::vector<TDataItem*> AllAlbums() const
    {
        std::vector<TDataItem*> out;
        for (int i = 0; i < root.Albums()->Count(); ++i)
            out.push_back(root.Album(i));
        return out;
    }
    // Lays report out at a fixed time.
    static TReportPages LayOut(TReport& report)
    {
        TReportLayout layout(report);
        layout.PrintTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8));
        layout.Run();
        return layout.TakePages();
    }
    static QStringList Texts(const TReportPages& pages)
    {
        QStringList out;
        for (const auto& page : pages)
            out << page->TextStrings();
        return out;
    }
};
