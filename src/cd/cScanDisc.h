#pragma once
// A CD read from the drive (TScanDisc) with its table of contents, media
// identity and disc id, the disc-database records found for it, and the
// batch list of scanned discs kept in "batchlist.dat" in the data root.
//
// Records and scanned discs are written with the tagged values of the
// collection file: list markers, integers in their smallest form, strings.

#include "cd/cCdDevice.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TCryptReader;
class TCryptWriter;
struct TDiscDbEntry;  // the disc-database control's own disc (not stored)

struct TScanTrack
{
    int Start = 0;      // frames
    int MciLength = 0;  // frames, as the drive reports the track
    int Length = 0;     // frames, computed

    int Seconds() const { return Length / CdToc::FramesPerSecond; }
    QString LengthText() const;  // "%.2d:%.2d"
    bool operator==(const TScanTrack&) const = default;
};

// What a disc database knows of a disc or a track.
class TQorCddbItem
{
public:
    virtual ~TQorCddbItem() = default;

    QString Title;
    QString SortTitle;
    QString TitleThe;
    QString ArtistName;
    QString ArtistFirstName;
    QString ArtistLastName;
    QString ArtistThe;
    QString Genre;
    int GenreId = 0;
    QString SecondaryGenre;
    int SecondaryGenreId = 0;
    QString Year;
    QString Label;
    QString Notes;

    virtual void ReadFromStream(TCryptReader& reader);
    virtual void WriteToStream(TCryptWriter& writer) const;

protected:
    bool ItemEqual(const TQorCddbItem& other) const;
};

class TQorCddbTrack : public TQorCddbItem
{
public:
    int Bpm = 0;
    QString ExtraText;
    int StartOffset = 0;

    void ReadFromStream(TCryptReader& reader) override;
    void WriteToStream(TCryptWriter& writer) const override;
    bool operator==(const TQorCddbTrack& other) const;
};

class TQorCddbDisc : public TQorCddbItem
{
public:
    static constexpr int MaxTracks = 255;

    QString Id1;
    QString Id2;
    QString Id3;
    int Revision = 0;
    uint32_t DiscId = 0;
    std::vector<TQorCddbTrack> Tracks;
    // The control's disc this record was made from, when it came from the control.
    std::shared_ptr<const TDiscDbEntry> ControlDisc;

    void ReadFromStream(TCryptReader& reader) override;
    void WriteToStream(TCryptWriter& writer) const override;
    bool operator==(const TQorCddbDisc& other) const;  // stored fields only
};

class TScanDisc
{
public:
    static constexpr int MaxMatches = 100;

    int LeadOut = 0;
    int EndOffset = 0;
    int TotalLength = 0;
    std::vector<TScanTrack> Tracks;
    uint32_t MediaIdentity = 0;
    uint32_t DiscId = 0;
    QString ControlToc;  // the TOC string of the disc-database control

    std::vector<std::unique_ptr<TQorCddbDisc>> Matches;
    int SelectedMatch = -1;
    int TitleContent = 0;
    int TitleSeparator = 0;
    int TrackNotesMode = 0;

    int TrackCount() const { return int(Tracks.size()); }
    int LeadOutSeconds() const { return LeadOut / CdToc::FramesPerSecond; }
    QString TotalLengthText() const;
    QString MediaIdentityText() const;  // 8 upper-case hexadecimal digits

    // Fills the tracks, lengths, lead-out and disc id from toc as the drive
    // reports it (validated first; a bad TOC raises ECdScanner and clears).
    void SetToc(const TCdToc& toc, uint32_t mediaIdentity);
    // Identity, disc id, tracks and matches gone (a failed read).
    void ClearScan();
    // The published CDDB disc id of the tracks and lead-out.
    uint32_t ComputeDiscId() const;
    // The starts of all tracks and the lead-out in decimal, blank-separated.
    QString TocString() const;

    void ClearMatches() { Matches.clear(); SelectedMatch = -1; }
    void AddMatch(std::unique_ptr<TQorCddbDisc> match) { Matches.push_back(std::move(match)); }
    int MatchCount() const { return int(Matches.size()); }
    TQorCddbDisc* Match(int index) const { return Matches.at(size_t(index)).get(); }
    // Sets SelectedMatch to index when a match is there, else to -1.
    void SelectMatch(int index);
    TQorCddbDisc* SelectedRecord() const;

    void ReadFromStream(TCryptReader& reader);
    void WriteToStream(TCryptWriter& writer) const;
};

// The discs of the batch dialog. Clearing frees the discs; Remove hands one back.
class TScanDiscList
{
public:
    static constexpr int MaxDiscs = 10000;

    void Clear() { FDiscs.clear(); }
    TScanDisc* Add(std::unique_ptr<TScanDisc> disc);
    std::unique_ptr<TScanDisc> Remove(TScanDisc* disc);
    TScanDisc* Get(int index) const { return FDiscs.at(size_t(index)).get(); }
    int Count() const { return int(FDiscs.size()); }
    TScanDisc* FindByIdentity(uint32_t mediaIdentity) const;

    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    // Reads the list from path (the data root's batchlist.dat by default).
    // A missing file gives an empty list. A file that is damaged, larger than
    // MaxFileSize or cannot be opened gives an empty list too, is renamed
    // aside to "<name>.bad" and the user is told; answers false then. When
    // it cannot be renamed, SaveBatchList refuses to replace it.
    bool LoadBatchList(const QString& path = DefaultPath());
    // The list from the bytes of a batch list file; raises EReadError (and
    // leaves the list empty) when they are damaged.
    void ReadFrom(const QByteArray& bytes);
    // Writes the list to path atomically; raises EData on a write error.
    void SaveBatchList(const QString& path = DefaultPath()) const;

    static QString DefaultPath();

private:
    std::vector<std::unique_ptr<TScanDisc>> FDiscs;
    QString FUnreadPath;  // a batch list that could not be read nor set aside
};
