/*
 * Implements the stored disc-database records, the scanned disc's TOC arithmetic and disc id, and
 * the batch list file. Records and scanned discs are written and read field by field in one fixed
 * order through TCryptWriter and TCryptReader, so each pair of Read/Write methods must mirror the
 * other exactly. SetToc derives every length and the disc id from a drive TOC, while
 * ReadFromStream restores them from a file with bounded counts and ranges. LoadBatchList reads
 * through ReadFrom and sets aside a file it cannot read; SaveBatchList then refuses to overwrite
 * one it could not move.
 */
#include "cd/cScanDisc.h"

#include "Music/cMusicData.h"
#include "Shared/cCryptStream.h"
#include "platform/cPaths.h"
#include "platform/cUserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

// ---------------------------------------------------------------- records

QString TScanTrack::LengthText() const
{
    return FormatLength(Seconds());
}

// The order is eight strings, genre id, secondary genre and its id, year, label, notes;
// WriteToStream must keep the same order or existing files are misread.
void TQorCddbItem::ReadFromStream(TCryptReader& reader)
{
    for (QString* s : {&Title, &SortTitle, &TitleThe, &ArtistName, &ArtistFirstName, &ArtistLastName, &ArtistThe,
                       &Genre})
        *s = reader.ReadString();
    GenreId = reader.ReadInteger();
    SecondaryGenre = reader.ReadString();
    SecondaryGenreId = reader.ReadInteger();
    Year = reader.ReadString();
    Label = reader.ReadString();
    Notes = reader.ReadString();
}

void TQorCddbItem::WriteToStream(TCryptWriter& writer) const
{
    for (const QString* s : {&Title, &SortTitle, &TitleThe, &ArtistName, &ArtistFirstName, &ArtistLastName,
                             &ArtistThe, &Genre})
        writer.WriteString(*s);
    writer.WriteInteger(GenreId);
    writer.WriteString(SecondaryGenre);
    writer.WriteInteger(SecondaryGenreId);
    writer.WriteString(Year);
    writer.WriteString(Label);
    writer.WriteString(Notes);
}

// Compares every stored field; the subclasses' operator== build on it.
bool TQorCddbItem::ItemEqual(const TQorCddbItem& o) const
{
    return Title == o.Title && SortTitle == o.SortTitle && TitleThe == o.TitleThe && ArtistName == o.ArtistName &&
           ArtistFirstName == o.ArtistFirstName && ArtistLastName == o.ArtistLastName && ArtistThe == o.ArtistThe &&
           Genre == o.Genre && GenreId == o.GenreId && SecondaryGenre == o.SecondaryGenre &&
           SecondaryGenreId == o.SecondaryGenreId && Year == o.Year && Label == o.Label && Notes == o.Notes;
}

// Item fields come first, then Bpm, ExtraText and StartOffset, matching WriteToStream.
void TQorCddbTrack::ReadFromStream(TCryptReader& reader)
{
    TQorCddbItem::ReadFromStream(reader);
    Bpm = reader.ReadInteger();
    ExtraText = reader.ReadString();
    StartOffset = reader.ReadInteger();
}

void TQorCddbTrack::WriteToStream(TCryptWriter& writer) const
{
    TQorCddbItem::WriteToStream(writer);
    writer.WriteInteger(Bpm);
    writer.WriteString(ExtraText);
    writer.WriteInteger(StartOffset);
}

bool TQorCddbTrack::operator==(const TQorCddbTrack& o) const
{
    return ItemEqual(o) && Bpm == o.Bpm && ExtraText == o.ExtraText && StartOffset == o.StartOffset;
}

// Tracks are cleared before reading so a reused record keeps none of its old ones, and capped at
// MaxTracks so a damaged list cannot grow without end.
void TQorCddbDisc::ReadFromStream(TCryptReader& reader)
{
    TQorCddbItem::ReadFromStream(reader);
    Id1 = reader.ReadString();
    Id2 = reader.ReadString();
    Id3 = reader.ReadString();
    Revision = reader.ReadInteger();
    // DiscId is stored as a signed integer, and the cast back restores the same 32 bits.
    DiscId = uint32_t(reader.ReadInteger());
    Tracks.clear();
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        if (Tracks.size() >= size_t(MaxTracks))
            throw EReadError(QStringLiteral("Too many tracks in a disc record"));
        Tracks.emplace_back().ReadFromStream(reader);
    }
    reader.ReadListEnd();
}

void TQorCddbDisc::WriteToStream(TCryptWriter& writer) const
{
    TQorCddbItem::WriteToStream(writer);
    writer.WriteString(Id1);
    writer.WriteString(Id2);
    writer.WriteString(Id3);
    writer.WriteInteger(Revision);
    writer.WriteInteger(int32_t(DiscId));
    writer.WriteListBegin();
    for (const TQorCddbTrack& t : Tracks)
        t.WriteToStream(writer);
    writer.WriteListEnd();
}

// ControlDisc is not compared, so a record read from file equals the one it was written from.
bool TQorCddbDisc::operator==(const TQorCddbDisc& o) const
{
    return ItemEqual(o) && Id1 == o.Id1 && Id2 == o.Id2 && Id3 == o.Id3 && Revision == o.Revision &&
           DiscId == o.DiscId && Tracks == o.Tracks;
}

// ---------------------------------------------------------------- scanned disc

QString TScanDisc::TotalLengthText() const
{
    // TotalLength is in frames; the division truncates to whole seconds.
    return FormatLength(TotalLength / CdToc::FramesPerSecond);
}

QString TScanDisc::MediaIdentityText() const
{
    // Zero-padded to eight digits, e.g. 0x1A2B gives "00001A2B".
    return QStringLiteral("%1").arg(MediaIdentity, 8, 16, QLatin1Char('0')).toUpper();
}

// ControlToc and the title and notes settings are left as they are.
void TScanDisc::ClearScan()
{
    Tracks.clear();
    ClearMatches();
    MediaIdentity = 0;
    DiscId = 0;
    LeadOut = EndOffset = TotalLength = 0;
}

// A TOC that fails validation clears the disc before the exception goes on, so no earlier tracks
// remain beside a rejected TOC.
void TScanDisc::SetToc(const TCdToc& toc, uint32_t mediaIdentity)
{
    try {
        CdToc::Validate(toc);
    } catch (...) {
        ClearScan();
        throw;
    }
    // The drive's figures: a track's length runs to the next start, the last
    // one's to one frame before the lead-out, and so does the disc's length.
    const size_t n = toc.Starts.size();
    // The steps below read the first and last track, so toc needs at least one start.
    Tracks.assign(n, TScanTrack());
    for (size_t i = 0; i < n; ++i) {
        Tracks[i].Start = toc.Starts[i];
        // With starts 150 and 10000 and lead-out 20000, track 1 gets 9850 and track 2 gets 19999 -
        // 10000 = 9999, which the +1 below makes 10000.
        Tracks[i].MciLength = (i + 1 < n ? toc.Starts[i + 1] : toc.LeadOut - 1) - toc.Starts[i];
    }
    // For the example, 20000 - 150 - 1 = 19849; LeadOut becomes 10000 + 10000 = 20000, and
    // EndOffset 150 + 19849 + 1 = 20000, both equal to the TOC's lead-out.
    TotalLength = toc.LeadOut - toc.Starts.front() - 1;
    Tracks.back().MciLength += 1;
    LeadOut = Tracks.back().Start + Tracks.back().MciLength;
    EndOffset = Tracks.front().Start + TotalLength + 1;
    // Length runs from each start to the next, the last to EndOffset: 9850 and 10000 in the
    // example.
    for (size_t i = 0; i < n; ++i)
        Tracks[i].Length = (i + 1 < n ? Tracks[i + 1].Start : EndOffset) - Tracks[i].Start;
    MediaIdentity = mediaIdentity;
    DiscId = ComputeDiscId();
}

// Sums the decimal digits of each start in seconds, takes the play time in whole seconds, and
// packs checksum mod 255, time and track count. For starts 150 (2 s) and 10000 (133 s) with
// lead-out 20000 (266 s): digits 2+1+3+3 = 9, time 264, giving 0x09010802.
uint32_t TScanDisc::ComputeDiscId() const
{
    if (Tracks.empty())
        return 0;
    uint32_t checksum = 0;
    for (const TScanTrack& t : Tracks)
        for (uint32_t s = uint32_t(t.Start) / CdToc::FramesPerSecond; s > 0; s /= 10)
            checksum += s % 10;
    const uint32_t time =
        uint32_t(LeadOut / CdToc::FramesPerSecond) - uint32_t(Tracks.front().Start / CdToc::FramesPerSecond);
    return ((checksum % 255) << 24) | (time << 8) | uint32_t(Tracks.size());
}

// E.g. "150 10000 20000" for the example in SetToc.
QString TScanDisc::TocString() const
{
    QString s;
    for (const TScanTrack& t : Tracks)
        s += QString::number(t.Start) + u' ';
    return s + QString::number(LeadOut);
}

void TScanDisc::SelectMatch(int index)
{
    // Any index outside the matches, including -1, deselects.
    SelectedMatch = index >= 0 && index < MatchCount() ? index : -1;
}

TQorCddbDisc* TScanDisc::SelectedRecord() const
{
    // SelectedMatch is a public field and Matches can change after selection, so the range is
    // checked again here.
    return SelectedMatch >= 0 && SelectedMatch < MatchCount() ? Match(SelectedMatch) : nullptr;
}

namespace {

// A position or length in frames from a batch list: no disc has more.
int ReadFrames(TCryptReader& reader)
{
    // Rejects negative values and values above CdToc::MaxFrames with EReadError.
    const int32_t frames = reader.ReadInteger();
    if (frames < 0 || frames > CdToc::MaxFrames)
        throw EReadError(QStringLiteral("A scanned disc's position or length is out of range"));
    return frames;
}

} // namespace

void TScanDisc::ReadFromStream(TCryptReader& reader)
{
    // ClearScan also resets SelectedMatch to -1, which is not stored.
    ClearScan();
    // LeadOut and TotalLength pass the same frame range check as the tracks, so WriteToStream's
    // plain integers must lie within it for the file to be read back.
    LeadOut = ReadFrames(reader);
    TotalLength = ReadFrames(reader);
    MediaIdentity = uint32_t(reader.ReadInteger());
    DiscId = uint32_t(reader.ReadInteger());
    ControlToc = reader.ReadString();
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        if (Tracks.size() >= size_t(CdToc::MaxTracks))
            throw EReadError(QStringLiteral("Too many tracks in a scanned disc"));
        TScanTrack& t = Tracks.emplace_back();
        t.Start = ReadFrames(reader);
        t.MciLength = ReadFrames(reader);
        t.Length = ReadFrames(reader);
    }
    reader.ReadListEnd();
    // EndOffset is not stored; it is rebuilt with the formula SetToc uses.
    EndOffset = Tracks.empty() ? 0 : Tracks.front().Start + TotalLength + 1;
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        // MaxMatches bounds how many records a damaged file can create.
        if (Matches.size() >= size_t(MaxMatches))
            throw EReadError(QStringLiteral("Too many records of a scanned disc"));
        auto match = std::make_unique<TQorCddbDisc>();
        match->ReadFromStream(reader);
        Matches.push_back(std::move(match));
    }
    reader.ReadListEnd();
}

// Writes in exactly the order ReadFromStream reads; EndOffset, SelectedMatch and the title
// settings are not written.
void TScanDisc::WriteToStream(TCryptWriter& writer) const
{
    writer.WriteInteger(LeadOut);
    writer.WriteInteger(TotalLength);
    writer.WriteInteger(int32_t(MediaIdentity));
    writer.WriteInteger(int32_t(DiscId));
    writer.WriteString(ControlToc);
    writer.WriteListBegin();
    for (const TScanTrack& t : Tracks) {
        writer.WriteInteger(t.Start);
        writer.WriteInteger(t.MciLength);
        writer.WriteInteger(t.Length);
    }
    writer.WriteListEnd();
    writer.WriteListBegin();
    for (const auto& m : Matches)
        m->WriteToStream(writer);
    writer.WriteListEnd();
}

// ---------------------------------------------------------------- batch list

TScanDisc* TScanDiscList::Add(std::unique_ptr<TScanDisc> disc)
{
    // Takes ownership; the returned pointer stays valid until the disc is removed or the list is
    // cleared.
    FDiscs.push_back(std::move(disc));
    return FDiscs.back().get();
}

// Hands ownership back to the caller; a disc not in the list gives nullptr and leaves the list
// unchanged.
std::unique_ptr<TScanDisc> TScanDiscList::Remove(TScanDisc* disc)
{
    for (auto it = FDiscs.begin(); it != FDiscs.end(); ++it)
        if (it->get() == disc) {
            std::unique_ptr<TScanDisc> out = std::move(*it);
            FDiscs.erase(it);
            return out;
        }
    return nullptr;
}

// Returns the first disc with that identity when several share it.
TScanDisc* TScanDiscList::FindByIdentity(uint32_t mediaIdentity) const
{
    for (const auto& d : FDiscs)
        if (d->MediaIdentity == mediaIdentity)
            return d.get();
    return nullptr;
}

QString TScanDiscList::DefaultPath()
{
    return Paths::DataRoot() + QStringLiteral("batchlist.dat");
}

// Trailing bytes count as damage; any exception clears the list before it goes on, so no partial
// list is left.
void TScanDiscList::ReadFrom(const QByteArray& bytes)
{
    Clear();
    try {
        TCryptReader reader(bytes);
        reader.ReadListBegin();
        while (!reader.EndOfList()) {
            if (Count() >= MaxDiscs)
                throw EReadError(QStringLiteral("Too many discs in the batch list"));
            auto disc = std::make_unique<TScanDisc>();
            disc->ReadFromStream(reader);
            FDiscs.push_back(std::move(disc));
        }
        reader.ReadListEnd();
        if (!reader.AtEnd())
            throw EReadError(QStringLiteral("Bytes after the batch list"));
    } catch (...) {
        Clear();
        throw;
    }
}

// Answers true for a missing file or a good read; every other path falls through to setting the
// file aside.
bool TScanDiscList::LoadBatchList(const QString& path)
{
    Clear();
    FUnreadPath.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    TBusyCursor busy;
    // A file that cannot be opened, is too large or is damaged is kept for
    // the user instead of being overwritten by the next save.
    QString problem = QCoreApplication::translate("TScanDiscList", "The batch list \"%1\" is damaged").arg(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QCoreApplication::translate("TScanDiscList", "The batch list \"%1\" could not be read (%2)")
                      .arg(path, file.errorString());
    } else if (file.size() > MaxFileSize) {
        problem =
            QCoreApplication::translate("TScanDiscList", "The batch list \"%1\" is larger than a batch list can be")
                .arg(path);
    } else {
        // Reads at most MaxFileSize bytes, matching the size check above.
        const QByteArray bytes = file.read(MaxFileSize);
        file.close();
        try {
            ReadFrom(bytes);
            return true;
        } catch (const EAlmanacError&) {
        }
    }
    file.close();
    QString aside = path + QStringLiteral(".bad");
    // Tries ".bad", then ".bad1" to ".bad999"; if all exist, the last name is used anyway and
    // QFile::rename fails, because it does not overwrite.
    for (int i = 1; QFile::exists(aside) && i < 1000; ++i)
        aside = path + QStringLiteral(".bad%1").arg(i);
    const bool kept = QFile::rename(path, aside);
    // Remembered only when the file stays in place, so SaveBatchList keeps it.
    if (!kept)
        FUnreadPath = path;
    UserInterface().ShowInfo(
        kept ? QCoreApplication::translate("TScanDiscList",
                                           "%1. It was kept as \"%2\", and the batch list starts empty.")
                   .arg(problem, aside)
             : QCoreApplication::translate(
                   "TScanDiscList",
                   "%1, and the batch list starts empty; the file is not replaced when the list is saved.")
                   .arg(problem));
    return false;
}

void TScanDiscList::SaveBatchList(const QString& path) const
{
    // Refuses only while the unreadable file still exists at that path; once it is gone, saving
    // proceeds.
    if (path == FUnreadPath && QFile::exists(path))
        throw EData(QCoreApplication::translate("TScanDiscList",
                                                "The batch list \"%1\" could not be read, so it is not replaced.")
                        .arg(path));
    TBusyCursor busy;
    if (path == DefaultPath())
        QDir().mkpath(Paths::DataRoot());  // not made yet on a first run
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves the old list intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EData(QCoreApplication::translate("TScanDiscList", "The batch list \"%1\" could not be written: %2")
                        .arg(path, file.errorString()));
    {
        TCryptWriter writer(file);
        writer.WriteListBegin();
        for (const auto& d : FDiscs)
            d->WriteToStream(writer);
        writer.WriteListEnd();
        // Flushed inside the scope so all the writer's bytes reach the file before commit.
        writer.Flush();
    }
    if (!file.commit())
        throw EData(QCoreApplication::translate("TScanDiscList", "The batch list \"%1\" could not be written: %2")
                        .arg(path, file.errorString()));
}
