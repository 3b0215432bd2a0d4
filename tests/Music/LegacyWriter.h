/*
 * Bytes builds the whole image in one call: it points FW at a TCryptWriter on its own stack,
 * writes the header values, one lookup list per lookup field and then the main list. Album writes
 * each album through Common, then its discs through TrackCommon, which recurses into every child.
 * The private writers share only FW and FVersion, so they can run only from within Bytes.
 */
#pragma once
// Writes a music collection as a database of the earlier program (extension
// "qor"), for the tests only: "QoR", "Music", the data version, the lookup
// lists and the albums, every text plain, with the records of that version
// (lookup names as sort form and display name at 300, no title sort texts and
// one genre below 320, genre references below 400, year texts and no item
// identifiers below 410). A missing value is written as the reference 0.

#include "Music/cMusicData.h"
#include "Shared/cCryptStream.h"

#include <QBuffer>

class TLegacyWriter
{
public:
    // Holds the root by reference, so the root must outlive each call to Bytes; the data version
    // is not checked, and the thresholds below decide the layout.
    TLegacyWriter(const TMusicRoot& root, int dataVersion) : FRoot(root), FVersion(dataVersion) {}

    // The inner scope ends the writer after Flush and before the buffer's bytes are taken.
    QByteArray Bytes()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            TCryptWriter w(buffer);
            FW = &w;
            w.WriteString(QStringLiteral("QoR"));
            w.WriteString(QStringLiteral("Music"));
            w.WriteInteger(FVersion);
            // The year list is left out below 410, where an item's year is written as a text.
            for (int id : TMusicRoot::LookupFieldIDs())
                if (id != MusicField::Year || FVersion >= 410)
                    Lookups(*FRoot.LookupListByID(id));
            w.WriteListBegin();
            for (int i = 0; i < FRoot.MainList->Count(); ++i)
                Album(*FRoot.Album(i));
            w.WriteListEnd();
            w.Flush();
        }
        return buffer.data();
    }

private:
    // At 300 an entry is its identifier, the sort form and the display name; at any other version
    // it is the identifier and the four texts Name, FirstName, LastName and The.
    void Lookups(const TLookupList& list)
    {
        FW->WriteListBegin();
        for (int i = 0; i < list.Count(); ++i) {
            const TLookupItem& e = *list.Lookup(i);
            FW->WriteInteger(e.GetID());  // no index number in this layout
            if (FVersion == 300) {
                FW->WriteString(e.SortName());
                FW->WriteString(e.Name);
            } else {
                for (const QString* text : {&e.Name, &e.FirstName, &e.LastName, &e.The})
                    FW->WriteString(*text);
            }
        }
        FW->WriteListEnd();
    }

    // The test source starts numbering at 1 because an item whose identifier were 0 would read as
    // no value.
    void Ref(const TLookupItem* item) { FW->WriteInteger(item ? item->GetID() : 0); }

    // Below 400 genre credits become plain references in credit order: resize pads to two with
    // null or cuts longer lists to two, the first is always written and the second only from 320.
    // Rock then Jazz give Rock's identifier alone at 300 and both at 320; no genre gives 0.
    void Common(const TMusicItem& m)
    {
        if (FVersion >= 410)
            FW->WriteInteger(m.GetID());
        FW->WriteInteger(m.Index);
        FW->WriteString(m.Title);
        if (FVersion >= 320) {
            FW->WriteString(m.TitleSort());
            FW->WriteString(m.TitleThe());
        }
        if (FVersion >= 410)
            Ref(m.Year);
        else
            FW->WriteString(m.Year ? m.Year->Name : QString());
        Ref(m.Artist);
        if (FVersion >= 400) {
            FW->WriteListBegin();
            for (int i = 0; i < m.Credits().Count(); ++i) {
                const TCreditItem& c = *m.Credits().Credit(i);
                FW->WriteInteger(c.GetID());
                FW->WriteInteger(c.Index);
                FW->WriteInteger(c.FieldID);
                Ref(c.LookupItem);
            }
            FW->WriteListEnd();
            FW->WriteInteger(m.GenreId());
            FW->WriteInteger(m.Genre2Id());
        } else {
            std::vector<const TLookupItem*> genres;
            for (int i = 0; i < m.Credits().Count(); ++i)
                if (m.Credits().Credit(i)->FieldID == MusicField::Genre)
                    genres.push_back(m.Credits().Credit(i)->LookupItem);
            genres.resize(2, nullptr);
            Ref(genres[0]);
            if (FVersion >= 320)
                Ref(genres[1]);
        }
        for (const TLookupItem* item : {m.Studio(), m.Producer(), m.Engineer(), m.Conductor(), m.Orchestra()})
            Ref(item);
        FW->WriteString(m.Notes());
        FW->WriteInteger(m.Rating);
        FW->WriteInteger(m.Live);
    }

    // Each child is preceded by its RecordType, written by this same method, then followed by its
    // type's tail: three integers for a TTrack, the length for a TSubTrack, nothing otherwise.
    void TrackCommon(const TCustomTrack& t)
    {
        Common(t);
        Ref(t.Songwriter());
        FW->WriteString(t.LyricsFile());
        FW->WriteString(t.TrackText1());
        Ref(t.TrackLookup1());
        FW->WriteInteger(t.BPM());
        FW->WriteString(t.AudioFile);
        FW->WriteListBegin();
        for (int i = 0; i < t.Children.Count(); ++i) {
            const auto& child = static_cast<const TCustomTrack&>(*t.Child(i));
            FW->WriteInteger(child.RecordType());
            TrackCommon(child);
            if (const auto* track = dynamic_cast<const TTrack*>(&child)) {
                FW->WriteInteger(track->Length);
                FW->WriteInteger(track->StartFrame);
                FW->WriteInteger(track->Position);
            } else if (const auto* sub = dynamic_cast<const TSubTrack*>(&child)) {
                FW->WriteInteger(sub->Length);
            }
        }
        FW->WriteListEnd();
    }

    void Album(const TAlbum& a)
    {
        Common(a);
        Ref(a.Format);
        Ref(a.Label);
        FW->WriteString(a.LabelNumber);
        Ref(a.Owner);
        FW->WriteString(a.Location);
        FW->WriteDate(a.PurchaseDate);
        FW->WriteCurrency(a.Price);
        Ref(a.Store);
        FW->WriteString(a.Soloists);
        FW->WriteString(a.Tourname);
        FW->WriteDate(a.RecordingDate);
        FW->WriteInteger(a.AD);
        FW->WriteBoolean(a.Mono);
        FW->WriteBoolean(a.Rare);
        FW->WriteBoolean(a.InCollection);
        FW->WriteString(a.AlbumText1);
        FW->WriteString(a.AlbumText2);
        Ref(a.AlbumLookup1);
        Ref(a.AlbumLookup2);
        // The flag follows the encoded bytes, not HasThumbnail: empty encoding writes false and no
        // bitmap bytes.
        const QByteArray bitmap = a.HasThumbnail() ? ThumbnailCodec::Encode(a.GetThumbnail()) : QByteArray();
        FW->WriteBoolean(!bitmap.isEmpty());
        FW->WriteRaw(bitmap.constData(), bitmap.size());
        FW->WriteString(a.CoverFile);
        FW->WriteListBegin();
        // Discs carry no record type before them, unlike children in TrackCommon.
        for (int i = 0; i < a.DiscCount(); ++i) {
            const TDisc& d = *a.Disc(i);
            TrackCommon(d);
            // The cast makes 0x8000AB01 a negative integer in the file.
            FW->WriteInteger(int32_t(d.MsId));
            FW->WriteInteger(int32_t(d.CddbId));
            FW->WriteInteger(d.CddbRevision);
            FW->WriteInteger(d.LeadOut);
            if (FVersion >= 320)
                for (const QString* text : {&d.DiscDbId1.Str(), &d.DiscDbId2.Str(), &d.DiscDbId3.Str(), &d.TocString})
                    FW->WriteString(*text);
        }
        FW->WriteListEnd();
    }

    const TMusicRoot& FRoot;
    int FVersion;
    TCryptWriter* FW = nullptr;
};
