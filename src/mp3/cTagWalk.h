#pragma once
// A bounded walk over the metadata of an audio file other than MP3, made
// before TagLib opens it.
//
// TagLib reads a file's tags whole, pictures included, when it opens the
// file: a FLAC PICTURE block, an MP4 covr atom, an APE cover item, a
// METADATA_BLOCK_PICTURE comment of an Ogg stream, a WM/Picture of an ASF
// header or an APIC frame of an ID3v2 tag inside a FLAC, TrueAudio, WAV or
// AIFF file. The walk finds each of these by its headers alone, never reading
// what they hold, and gives a view of the file (TTagView) in which what must
// not be read is left out and the containers' sizes and counts say so. TagLib
// opens the view instead of the file, so the other values of a file with an
// oversized picture are still read, and no more than the limits below is
// ever read into memory.
//
// Scanning keeps no picture (they are counted, not read); reading a cover
// keeps only the one to be shown: the first front cover, else the first
// picture, of those no larger than the limit. An item that is not a picture
// is kept while it is no larger than MaxItem, at most MaxItems of them and
// MaxKept bytes together. Where a tag cannot be walked (an ID3v2.3 tag with
// unsynchronisation, a structure that makes no sense) and it is larger than
// MaxKept, the whole tag is left out and TagsLeftOut says so.

#include "mp3/cAudioFormats.h"
#include "mp3/cMp3Reader.h"

#include <QByteArray>
#include <vector>

namespace AudioFormats {

struct TTagLimits
{
    bool KeepPicture = false;             // keep the picture a cover is read from
    qint64 MaxPicture = Mp3::MaxPicture;  // that picture's bytes
    qint64 MaxItem = Mp3::MaxFrameText;   // any other item (a text value, a block)
    qint64 MaxKept = Mp3::MaxTagRead;     // all other items kept, together
    int MaxItems = Mp3::MaxId3v2Frames;   // other items kept of one file
};

// The file as TagLib is to see it: stretches of the file and bytes made by
// the walk, one after the other.
class TTagView : public Mp3::TSource
{
public:
    explicit TTagView(const Mp3::TSource& file);
    qint64 Size() const override { return FSize; }
    qint64 ReadAt(qint64 offset, void* data, qint64 count) const override;

    int HiddenPictures = 0;    // pictures left out that the reader counts
    int HiddenItems = 0;       // other items left out
    bool TagsLeftOut = false;  // a whole tag was left out
    bool Changed() const { return !FEdits.empty(); }

    // What the walk puts in place of a stretch of the file: stretches of
    // the file (Literal false) and bytes of its own (Literal true).
    struct TPart
    {
        qint64 From = 0;
        qint64 Length = 0;
        bool Literal = false;
    };
    TPart Bytes(const QByteArray& bytes);
    static TPart Range(qint64 from, qint64 length) { return {from, length, false}; }
    // Replaces length bytes of the file at offset by the parts (false where
    // they are not in the file). An edit that overlaps an earlier one in the
    // file is left out when the view is laid out.
    bool Replace(qint64 offset, qint64 length, std::vector<TPart> with);
    bool Remove(qint64 offset, qint64 length) { return Replace(offset, length, {}); }
    bool Put(qint64 offset, const QByteArray& bytes) { return Replace(offset, bytes.size(), {Bytes(bytes)}); }
    // Lays out the view after the last edit.
    void Finish();
    // count of the walk's own bytes from a part's From on.
    void ReadLiteral(qint64 from, void* data, qint64 count) const;

private:
    struct TEdit
    {
        qint64 Offset, Length;
        std::vector<TPart> With;
    };
    struct TPiece
    {
        qint64 At;  // in the view
        TPart Part;
    };
    const Mp3::TSource& FFile;
    qint64 FSize;
    QByteArray FLiterals;
    std::vector<TEdit> FEdits;
    std::vector<TPiece> FPieces;
};

// Walks the metadata of a file of the kind and fills view with the edits the
// limits ask for. Never reads more than a few KiB at a time; never throws.
void WalkTags(TKind kind, const Mp3::TSource& file, const TTagLimits& limits, TTagView& view);

} // namespace AudioFormats
