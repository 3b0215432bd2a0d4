#pragma once
// A small music collection built in memory for the sort and filter tests.

#include "Music/cMusicData.h"

struct TMusicFixture
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;

    const TDataField* Field(int id) const { return Catalogue.FieldByID(id); }

    // The lookup value of that name in the field's list, added when missing;
    // "The Lanterns" gets the name parts that make its sort name "Lanterns, The".
    TLookupItem* Lookup(int fieldID, const QString& name)
    {
        TLookupList* list = Root.LookupListByID(fieldID);
        if (TLookupItem* found = list->FindByName(name))
            return found;
        TLookupItem* item = list->AddNamed(name);
        item->GenerateNamePartsFromName();
        list->ItemChanged(item);
        return item;
    }

    TAlbum* AddAlbum(const QString& title)
    {
        auto* album = static_cast<TAlbum*>(Root.MainList->AddNew());
        album->Title = title;
        return album;
    }

    TDisc* AddDisc(TAlbum* album)
    {
        auto* disc = new TDisc(album, album->Children.List());
        album->Children.Add(std::unique_ptr<TDataObject>(disc));
        return disc;
    }

    TTrack* AddTrack(TDisc* disc, const QString& title)
    {
        auto* track = new TTrack(disc, disc->Children.List());
        disc->Children.Add(std::unique_ptr<TDataObject>(track));
        track->Title = title;
        disc->RebuildTrackList();
        return track;
    }
};
