#pragma once
// The explorer's small collection for the statistics: identifiers drawn in an
// order unlike the names' (Beatles, Cream, Abba, Zappa), a track with a genre
// of its own, and helpers that read the counts as "name count" texts.

#include "explorer/ExplorerFixture.h"
#include "reports/cStats.h"

struct StatsFixture : ExplorerFixture
{
    TLookupItem* disco = Named(MusicField::Genre, "Disco");

    StatsFixture()
    {
        for (TLookupItem* e : {beatles, cream, abba, zappa, rock, pop, disco})
            e->GetID();
        // Money Money Money (Arrival, Pop) is Disco itself.
        arrival->Disc(0)->Tracks.at(1)->EditCredits().AddCredit(MusicField::Genre, disco);
        abbeyRoad->Price = 199900;  // 19.99
        disraeli->Price = 50050;    // 5.005
    }

    // The values with a bar, in order, as "name count".
    static QStringList Bars(const TStatsEntries& entries)
    {
        QStringList out;
        for (const TStatsEntry& e : entries)
            if (e.Count > 0)
                out << QStringLiteral("%1 %2").arg(e.Item->Name).arg(e.Count);
        return out;
    }
    QStringList Counted(int fieldID, int level, int order) const
    {
        TStatsEntries entries = Stats::CountMusic(root, F(fieldID), level);
        Stats::Sort(entries, order);
        return Bars(entries);
    }
};
