#pragma once
// The album report: albums one after the other, each with its name, its cover
// and notes, a chosen set of album fields and the tree of its discs, headers,
// tracks and sub-tracks with a chosen set of track fields.

#include "Music/cMusicData.h"
#include "engines/cReportEngine.h"

#include <array>

class TrpAlbums : public TReport
{
public:
    TrpAlbums();

    enum { Columnar = 0, Tabular = 1 };
    static constexpr int Levels = 4;

    int AlbumFieldLayout = Columnar;
    bool StartEachAlbumOnNewPage = true;
    bool ShowCoverAndComments = true;
    bool ShowAlbumNameHeader = true;

    // The picture of a large image number (the tree's images); unset: none.
    static inline std::function<QImage(int imageIndex)> LevelImage;

    void SetAlbums(std::vector<TAlbum*> albums) { FAlbums = std::move(albums); }
    void RemoveFieldLabels();
    // Builds the album field labels and the track field labels.
    void SetAlbumFields(const TColumnFieldRefList& fields);
    void SetTrackFields(const TColumnFieldRefList& fields);

    TReportBand AlbumName{TBandKind::Master};
    TReportBand Cover{TBandKind::Child};
    TReportBand AlbumFields{TBandKind::Child};
    TReportBand TrackHeader{TBandKind::SubDetail};
    std::array<TReportBand, Levels> LevelBands;

    void BeforeReport() override;
    bool NextRow(TReportLayout& layout) override;
    // The album name, when it prints, and one row of the tree.
    double RowHeight() const override;

    // Where level (0..3) draws its image and starts its line.
    static double ImageLeft(int level) { return 12.0 * level; }

private:
    void PrintChildren(TReportLayout& layout, const TMusicItem& parent, int level);
    // Widens the track columns whose texts the chosen widths cut, into the
    // room the page has to the right of them; no column gets narrower.
    void FitTrackColumns(double room);

    std::vector<TAlbum*> FAlbums;
    size_t FAlbumRow = 0;
    TAlbum* FAlbum = nullptr;
    bool FNewAlbum = false;
    std::array<const TMusicItem*, Levels> FCurrent{};
    std::vector<const TDataField*> FAlbumFieldOf;  // by label tag
    std::vector<const TDataField*> FTrackFieldOf;
    std::vector<double> FTrackWidths;  // the chosen widths, by label tag
};
