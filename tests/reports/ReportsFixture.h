#pragma once
// Albums for the report tests: artists and years to sort and repeat, and one
// album with a deep tree (disc, header, track, sub-tracks five levels down).

#include "Music/MusicFixture.h"
#include "engines/cReportEngine.h"
#include "support/TestSupport.h"

#include <QDateTime>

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
