#pragma once
// A generated collection for benchmarks, demonstrations and tests: by default
// 20,000 albums of one disc and 15 tracks (300,000 tracks), 5,000 artists,
// genres, labels and years, and a 32 x 32 thumbnail on every second album when
// asked. The same seed always gives the same collection.

#include "Music/cMusicData.h"

struct TSampleCollectionOptions
{
    int Albums = 20000;
    int TracksPerAlbum = 15;
    int Artists = 5000;
    bool Thumbnails = false;
    unsigned Seed = 12345;
};

void GenerateCollection(TMusicRoot& root, const TSampleCollectionOptions& options = {});
