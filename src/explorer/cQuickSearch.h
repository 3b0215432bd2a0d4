#pragma once
// The quick search: the albums and tracks that hold every typed word in one of
// their text fields, whatever the case and the accents. The collection's texts
// are folded once into one buffer (folded UTF-8, a field separator after each
// field); a search scans that buffer once per word and keeps the answer as one
// bit per album and track.
//
// A row is found by what it shows. An album is searched in its title, artist,
// the names of its other lookup values and credits, its label number, notes
// and other texts, and in the texts of its discs, headers, tracks and
// sub-tracks; a track in its own texts and lookup names, its header's title
// and its sub-tracks' texts, in what it takes from the items above it where
// it has no value of its own (the album's genres, a disc's artist ...), and in
// its album's title, artist and the fields only an album has. A text that is
// one barcode as a whole also finds the albums of that barcode by its digits
// (a UPC-A is the EAN-13 with a leading 0; blanks and hyphens do not count).

#include "Music/cMusicData.h"

#include <string>
#include <vector>

// text as the search compares it: decomposed, without its combining marks,
// case-folded, and the letters that have no decomposition spelled with their
// base letters ("Zoë Ångström" gives "zoe angstrom", "Straße" "strasse", "Ørsted"
// "orsted"). Control characters become blanks.
QString FoldForSearch(QStringView text);

struct TInheritedValues;

class TQuickSearch : public TItemFilter
{
public:
    // Forgets the folded texts (the collection changed); the next SetText folds them again.
    void Invalidate();
    // Searches root for the words of text (split at blanks, folded). Folds
    // the collection first when it is not folded yet. Answers whether the
    // words differ from the previous ones.
    bool SetText(const TMusicRoot& root, const QString& text);
    // Whether there are words to look for.
    bool IsActive() const { return !FWords.empty(); }
    // Whether the last SetText that changed the words only narrowed what the
    // words before found: each of those is part of one of the new words.
    bool Narrowed() const { return FNarrowed; }
    // Whether the album or track holds every word. Items the search does not
    // know (discs, headers, folders ...) pass; everything passes without words.
    bool Passes(const TDataItem& item) const override;
    // The bytes the folded texts and the answer take.
    size_t MemoryUsage() const;

private:
    void Build(const TMusicRoot& root);
    // Appends one field's folded text and a separator.
    void AddField(QStringView text);
    void AddLookup(const TLookupItem* item) { if (item) AddField(item->Name); }
    void AddItemTexts(const TMusicItem& item);
    void AddNodeTexts(const TCustomTrack& item);
    void AddInherited(const TInheritedValues& inherited);
    void EndSegment() { FStarts.push_back(uint32_t(FChars.size())); }
    // The ordinal of an album (0 ..) or track (after the albums), or -1.
    long Find(const TDataItem* item) const;
    // Fills FByID when the albums and tracks have distinct identifiers, not
    // too sparse; answers whether it did.
    bool IndexByID(size_t entries);
    const TDataItem* Entry(size_t ordinal) const
    {
        return ordinal < FAlbums.size() ? static_cast<const TDataItem*>(FAlbums[ordinal])
                                        : FTracks[ordinal - FAlbums.size()];
    }
    // Marks in FMatch the entries that hold every word of words[first .. first + count), at most 64.
    void MatchWords(size_t first, size_t count);
    // Marks the albums (and their tracks) whose barcode is the one text is;
    // answers whether that found any the words had not.
    bool MatchBarcode(const QString& text);

    bool FBuilt = false;
    std::string FChars;               // every segment's folded fields, each ending in a separator
    // Segments: album a is 2a (title, artist and album-only fields, which its tracks share) and
    // 2a + 1 (its other fields); track t is 2 * albums + t. Segment s is FChars[[s] .. [s + 1]).
    std::vector<uint32_t> FStarts;
    std::vector<const TAlbum*> FAlbums;
    std::vector<const TTrack*> FTracks;
    std::vector<uint32_t> FAlbumTracks;  // album a's tracks are FTracks[[a] .. [a + 1])
    // The segment of what track t takes from the items above it (after the
    // tracks' segments; tracks taking the same values share one), or NoSegment.
    static constexpr uint32_t NoSegment = UINT32_MAX;
    std::vector<uint32_t> FInherited;
    // The ordinals: ordinal + 1 by identifier, where the items have distinct
    // ones (an item of the collection outside the search has an identifier
    // no album or track has); else by item address with open addressing. 0 none.
    std::vector<uint32_t> FByID;
    std::vector<uint32_t> FSlots;
    mutable size_t FLastFound = 0;       // the ordinal Find answered last
    std::vector<std::string> FWords;     // folded, UTF-8, without repeats
    std::vector<bool> FMatch;            // by ordinal
    // The albums with a barcode: its comparable form and the album's ordinal.
    std::vector<std::pair<QString, uint32_t>> FBarcodes;
    bool FNarrowed = false;
};
