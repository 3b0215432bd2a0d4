/*
 * Builds MusicBrainz-style JSON replies (a two-CD release, a 12" vinyl LP, search and release
 * documents) and a small JPEG, plus the ReleaseDb fixture. The fixture starts a local test server
 * that answers each request path from the Answers map and gives a 404 JSON error for any path not
 * listed. It writes disc-database settings that point at the server and then creates a
 * TReleaseClient over those settings. The client's pacing and retry pauses are cut to 10 ms, so
 * retry cases run quickly. WriteSettings is static so that the CLI fixture can write the same
 * addresses into the user's settings file.
 */
#pragma once
// A MusicBrainz-like server on 127.0.0.1 for the release search: answers by
// path (the search, each release, the Cover Art Archive), and a release
// client whose settings point at it. Two releases to answer with: a CD of two
// discs with a guest on one track, and a 12" vinyl LP with a non-Latin title.

#include "Music/MusicFixture.h"
#include "cd/CddbTestServer.h"
#include "cd/cReleaseSearch.h"
#include "platform/cSettingsStore.h"
#include "support/TestSupport.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Both ids have the UUID shape, so they pass the id check that drops the "../../x" release in the
// search test.
inline const QString ReleaseCd = QStringLiteral("1a2b3c4d-0000-4000-8000-0000000000cd");
inline const QString ReleaseLp = QStringLiteral("1a2b3c4d-0000-4000-8000-0000000000fe");

inline QJsonArray CreditOf(const QString& name, const QString& sortName)
{
    // A credit list of one artist with an empty joinphrase; every credit built here shares the
    // same artist id.
    return {QJsonObject{{"name", name}, {"joinphrase", ""},
                        {"artist", QJsonObject{{"id", "5a0c0b3e-0000-4000-8000-00000000000a"}, {"name", name},
                                               {"sort-name", sortName}}}}};
}

// A medium of tracks titled prefix 1, 2 ... of 200 499, 200 500 ... ms; guest sings track 2.
inline QJsonObject MediumOf(int position, const QString& title, const QString& format, const QString& prefix,
                            int count, const QString& guest = QString())
{
    QJsonArray tracks;
    for (int i = 1; i <= count; ++i) {
        // Lengths grow by 1 ms per track: track 1 is 200499 ms and track 2 is 200500 ms, which
        // tests use to check rounding to 200 and 201 seconds.
        QJsonObject t{{"position", i}, {"number", QString::number(i)}, {"title", prefix + QString::number(i)},
                      {"length", 200499 + i - 1}, {"recording", QJsonObject{{"title", "Recording"}}}};
        // Only track 2 gets its own credit, and only when a guest is given and the medium has at
        // least two tracks.
        if (i == 2 && !guest.isEmpty())
            t.insert("artist-credit", CreditOf(guest, QStringLiteral("Quill, Piet")));
        tracks.append(t);
    }
    // track-count matches the tracks built here; the empty-side test instead declares 5 with an
    // empty list.
    return {{"position", position}, {"title", title}, {"format", format}, {"track-count", count}, {"tracks", tracks}};
}

inline QJsonObject TwoCdRelease()
{
    // track-count 5 is the 3 + 2 tracks of its two media, and the label, release group and barcode
    // fill every field of a search line.
    return {{"id", ReleaseCd},
            {"title", "Lantern Songs"},
            {"date", "1999-05-01"},
            {"country", "GB"},
            {"barcode", "0123456789005"},
            {"track-count", 5},
            {"artist-credit", CreditOf("Mara Hollow", "Hollow, Mara")},
            {"label-info", QJsonArray{QJsonObject{{"catalog-number", "LNT 042"},
                                                  {"label", QJsonObject{{"name", "Lantern Records"}}}}}},
            {"release-group", QJsonObject{{"primary-type", "Album"}}},
            {"media", QJsonArray{MediumOf(1, "Evening", "CD", "Song ", 3, "Piet Quill"),
                                 MediumOf(2, "Morning", "CD", "Dawn ", 2)}}};
}

inline QJsonObject VinylRelease()
{
    // Built with an empty prefix and then retitled, since MediumOf can only number titles.
    QJsonObject side = MediumOf(1, "", "12\" Vinyl", "", 4);
    QJsonArray tracks = side.value("tracks").toArray();
    const char* titles[] = {"Side A, Song 1", "Side A, Song 2", "Side B, Song 1", "Side B, Song 2"};
    for (int i = 0; i < 4; ++i) {
        QJsonObject t = tracks.at(i).toObject();
        t.insert("title", titles[i]);
        tracks.replace(i, t);
    }
    side.insert("tracks", tracks);
    // Unlike the CD, it has a year-only date, a null barcode, an empty label-info, no release
    // group and no track-count, so the code's missing-field paths get exercised.
    return {{"id", ReleaseLp},
            {"title", QStringLiteral("Лесные песни")},
            {"date", "1975"},
            {"country", "XE"},
            {"barcode", QJsonValue::Null},
            {"artist-credit", CreditOf("The Lanterns", "Lanterns, The")},
            {"label-info", QJsonArray()},
            {"media", QJsonArray{side}}};
}

inline QByteArray SearchReply(const QJsonArray& releases)
{
    // count is taken from the array size, and offset is always 0 because the replies are never
    // paged.
    return QJsonDocument(QJsonObject{{"created", "2026-12-13T10:00:00.000Z"}, {"count", releases.size()},
                                     {"offset", 0}, {"releases", releases}})
        .toJson();
}

inline QByteArray ReleaseReply(const QJsonObject& release)
{
    return QJsonDocument(release).toJson();
}

inline QString ReleasePath(const QString& mbid)
{
    return QStringLiteral("/ws/2/release/") + mbid;
}

inline QByteArray Jpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    // Tests compare saved covers with a second call to Jpeg(), so the same image must encode to
    // the same bytes each time.
    return Encoded(image);
}

struct ReleaseDb : MusicFixture
{
    // Declared before Store and Server, and members are built in declaration order, so the folder
    // exists before the settings file is opened in it.
    TTempFolder Folder;
    TSettingsStore Store{Folder.Path(QStringLiteral("settings.ini"))};
    TCddbTestServer Server;
    // Base is the server's URL with its path removed (scheme, host and port), and the other
    // addresses are built from it.
    QString Base = QUrl(Server.Url()).adjusted(QUrl::RemovePath).toString();
    // The answers by path; anything else is not found.
    QMap<QString, TCddbResponse> Answers;
    // Created in the constructor only after the settings are written.
    std::unique_ptr<TReleaseClient> Client;

    ReleaseDb()
    {
        // Every test starts from a user who chose CDDB, which checks that the release search does
        // not depend on the disc-lookup service choice.
        WriteSettings(Store, Base);
        // The lambda reads Answers when each request arrives, so tests may fill or change Answers
        // after construction.
        Server.Handler = [this](const TCddbRequest& r) {
            return Answers.value(r.Path, TCddbResponse{"{\"error\": \"Not Found\"}", 404});
        };
        Client = std::make_unique<TReleaseClient>(&Store);
        Client->Control().MusicBrainzIntervalMs = 10;
        Client->Control().RetryPauseMs = 10;
    }

    // The disc-database settings of a user who chose CDDB, with MusicBrainz at base.
    static void WriteSettings(TSettingsStore& store, const QString& base)
    {
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("Service"), QStringLiteral("cddb"));
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("MusicBrainzUrl"), base);
        // Cover requests therefore arrive at paths that start with /caa/release/<id>/.
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("CoverArtUrl"), base + QStringLiteral("/caa"));
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QStringLiteral("tester@example.org"));
        store.WriteInteger(TDiscDbSettings::Section, QStringLiteral("TimeoutMs"), 5000);
    }

    // The folder AddRelease is given for the cover files it saves.
    QString Covers() const { return Folder.Path(QStringLiteral("covers")); }
};
