/*
 * Gives each test a fresh catalogue, root and scripted user interface, with helpers that fetch
 * fields and lookup lists by id, find or add named lookup items, and build albums and their
 * children.
 */
#pragma once
// A small music collection for the tests: one album with a disc, a header, a
// track and a sub-track.

#include "Music/cMusicData.h"
#include "platform/cUserInterface.h"

#include <QLocale>
#include <gtest/gtest.h>

struct MusicFixture : ::testing::Test
{
    TMusicGlobalDataFieldList catalogue;
    TMusicRoot root;
    TScriptedUserInterface ui;
    // Declared after ui, so ui is built before the scope takes it.
    TScopedUserInterface scope{ui};

    MusicFixture() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    const TDataField& F(int id) const { return *catalogue.FieldByID(id); }
    TLookupList& List(int id) const { return *root.LookupListByID(id); }
    TLookupItem* Named(int id, const char* name) const { return List(id).FindOrAdd(QString::fromUtf8(name)); }

    TAlbum* NewAlbum(const char* title)
    {
        auto* a = static_cast<TAlbum*>(root.MainList->AddNew());
        a->Title = QString::fromUtf8(title);
        return a;
    }
    template <class T>
    static T* AddChild(TMusicItem* parent, const char* title)
    {
        auto* child = new T(parent, parent->Children.List());
        parent->Children.Add(std::unique_ptr<TDataObject>(child));
        child->Title = QString::fromUtf8(title);
        // Read after Add, so the first child gets Index 1, the second 2.
        child->Index = parent->Children.Count();
        return child;
    }
};
