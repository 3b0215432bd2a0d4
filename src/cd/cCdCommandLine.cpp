// musicalmanac-cli commands for disc ids and disc-database look-ups.
#include "shell/cCommandLineSupport.h"

#include "cd/cCddb2.h"
#include "cd/cCdScanner.h"
#include "cd/cMusicBrainz.h"
#include "cd/cScanDisc.h"
#include "platform/cSettingsStore.h"

namespace {

// The disc of --toc "START... LEADOUT" or of the CD in --drive (the first drive
// when neither is given). A TOC the program cannot read exits with 2.
void ScanArgs(const TArgs& args, TScanDisc& disc)
{
    try {
        if (args.Has(QStringLiteral("toc"))) {
            const TCdToc toc = CdToc::Parse(args.Value(QStringLiteral("toc")));
            disc.SetToc(toc, CdToc::MediaIdentity(toc));
            return;
        }
    } catch (const ECdScanner& e) {
        throw ECommand{e.Message(), 2};
    }
    const QStringList drives = CdDrives();
    TCdScanner scanner(args.Value(QStringLiteral("drive"), drives.value(0)));
    try {
        scanner.ReadDisc(disc);
    } catch (const ECdScanner& e) {
        throw ECommand{e.Message(), e.Message().contains(QLatin1String("table of contents")) ? 2 : 1};
    }
}

void Put(TJson& json, const char* key, const QString& value)
{
    json.Key(QLatin1String(key));
    json.Str(value);
}

void Put(TJson& json, const char* key, qint64 value)
{
    json.Key(QLatin1String(key));
    json.Int(value);
}

QString Hex8(uint32_t v)
{
    return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0'));
}

QString MusicBrainzId(const TScanDisc& disc)
{
    TCdToc toc;
    for (const TScanTrack& t : disc.Tracks)
        toc.Starts.push_back(t.Start);
    toc.LeadOut = disc.LeadOut;
    return MusicBrainz::DiscId(toc);
}

void DiscId(const TArgs& args, QTextStream& out)
{
    TScanDisc disc;
    ScanArgs(args, disc);
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('{');
        Put(json, "discId", Hex8(disc.DiscId));
        Put(json, "mediaIdentity", disc.MediaIdentityText());
        Put(json, "tracks", qint64(disc.TrackCount()));
        Put(json, "leadOut", qint64(disc.LeadOut));
        Put(json, "totalLength", disc.TotalLengthText());
        json.Key(QStringLiteral("trackList"));
        json.Begin('[');
        for (const TScanTrack& t : disc.Tracks) {
            json.Begin('{');
            Put(json, "start", qint64(t.Start));
            Put(json, "frames", qint64(t.Length));
            Put(json, "length", t.LengthText());
            json.End('}');
        }
        json.End(']');
        Put(json, "toc", disc.TocString());
        Put(json, "musicBrainzDiscId", MusicBrainzId(disc));
        json.End('}');
        json.Flush();
        out << '\n';
        return;
    }
    out << "Disc id: " << Hex8(disc.DiscId) << '\n';
    out << "Media identity: " << disc.MediaIdentityText() << '\n';
    out << "Tracks: " << disc.TrackCount() << " (total length: " << disc.TotalLengthText() << ")\n";
    for (int i = 0; i < disc.TrackCount(); ++i) {
        const TScanTrack& t = disc.Tracks[size_t(i)];
        out << "Track " << (i + 1) << ": " << t.LengthText() << " (start " << t.Start << ", " << t.Length
            << " frames)\n";
    }
    out << "TOC: " << disc.TocString() << '\n';
    out << "MusicBrainz disc id: " << MusicBrainzId(disc) << '\n';
}

void LookupMatchJson(TJson& json, const TQorCddbDisc& m)
{
    json.Begin('{');
    Put(json, "category", m.Id1);
    Put(json, "discId", m.Id2);
    Put(json, "revision", qint64(m.Revision));
    Put(json, "artist", m.ArtistName);
    Put(json, "title", m.Title);
    Put(json, "year", m.Year);
    Put(json, "genre", m.Genre);
    Put(json, "genreId", qint64(m.GenreId));
    Put(json, "notes", m.Notes);
    if (m.Id1 == MusicBrainz::ServiceId) {
        Put(json, "musicBrainzDiscId", m.Id3);
        Put(json, "artistFirstName", m.ArtistFirstName);
        Put(json, "artistLastName", m.ArtistLastName);
        Put(json, "artistThe", m.ArtistThe);
        Put(json, "label", m.Label);
        Put(json, "catalogNumber", m.ControlDisc ? m.ControlDisc->CatalogNumber : QString());
    }
    json.Key(QStringLiteral("tracks"));
    json.Begin('[');
    for (size_t i = 0; i < m.Tracks.size(); ++i) {
        const TQorCddbTrack& t = m.Tracks[i];
        json.Begin('{');
        Put(json, "title", t.Title);
        Put(json, "artist", t.ArtistName);
        Put(json, "extra", t.ExtraText);
        if (m.Id1 == MusicBrainz::ServiceId && m.ControlDisc && i < m.ControlDisc->Tracks.size())
            Put(json, "lengthMs", qint64(m.ControlDisc->Tracks[i].LengthMs));
        json.End('}');
    }
    json.End(']');
    json.End('}');
}

void Lookup(const TArgs& args, QTextStream& out)
{
    TScanDisc disc;
    ScanArgs(args, disc);
    TSettingsStore store(TSettingsStore::DefaultUserPath(), true);
    TCDDB2 client(nullptr, &store);
    TDiscDbSettings settings = client.Control()->Settings;
    if (args.Has(QStringLiteral("service"))) {
        const QString service = args.Value(QStringLiteral("service")).toLower();
        if (service != QLatin1String("cddb") && service != QLatin1String("musicbrainz"))
            throw ECommand{QStringLiteral("Unknown service \"%1\": use cddb or musicbrainz.").arg(service), 2};
        settings.Service =
            service == QLatin1String("musicbrainz") ? TDiscDbSettings::MusicBrainz : TDiscDbSettings::Cddb;
    }
    if (args.Has(QStringLiteral("server")))
        (settings.Service == TDiscDbSettings::MusicBrainz ? settings.MusicBrainzUrl : settings.ServerUrl) =
            args.Value(QStringLiteral("server"));
    if (settings.Service == TDiscDbSettings::Cddb && !client.IsRegistered()) {
        // The command line asks nobody: the user's login name stands in (MusicBrainz asks for no registration).
        settings.NickName = qEnvironmentVariable("USER", QStringLiteral("musicalmanac"));
        settings.Email = settings.NickName + QStringLiteral("@localhost");
    }
    if (!client.ApplySettings(settings))
        throw ECommand{QStringLiteral("The server address \"%1\" is not usable.").arg(settings.ActiveUrl()), 2};
    if (!client.Lookup(disc))
        throw ECommand{client.ErrorText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed()};
    const QString found = disc.MatchCount() == 0 ? QStringLiteral("CD not found in %1").arg(settings.ServiceName())
                          : client.MatchKind == TCDDB2::MatchExact
                              ? QStringLiteral("Found one exact match")
                              : QStringLiteral("Found %1 matches").arg(disc.MatchCount());
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('{');
        Put(json, "discId", Hex8(disc.DiscId));
        Put(json, "toc", disc.TocString());
        Put(json, "result", found);
        json.Key(QStringLiteral("matches"));
        json.Begin('[');
        for (int i = 0; i < disc.MatchCount(); ++i)
            LookupMatchJson(json, *disc.Match(i));
        json.End(']');
        json.End('}');
        json.Flush();
        out << '\n';
        return;
    }
    out << "Disc id: " << Hex8(disc.DiscId) << '\n' << "TOC: " << disc.TocString() << '\n' << found << '\n';
    for (int i = 0; i < disc.MatchCount(); ++i) {
        const TQorCddbDisc& m = *disc.Match(i);
        const bool musicBrainz = m.Id1 == MusicBrainz::ServiceId;
        out << "\nMatch " << (i + 1) << ": " << Cell(m.ArtistName) << " / " << Cell(m.Title) << " (" << m.Id1 << ' '
            << m.Id2;
        if (musicBrainz)
            out << ")\n  Name parts: last " << Cell(m.ArtistLastName) << ", first " << Cell(m.ArtistFirstName)
                << ", the " << Cell(m.ArtistThe) << "\n  Label: " << Cell(m.Label) << ", catalogue number "
                << Cell(m.ControlDisc ? m.ControlDisc->CatalogNumber : QString()) << '\n';
        else
            out << ", revision " << m.Revision << ")\n";
        out << "  Year: " << Cell(m.Year) << "\n  Genre: " << Cell(m.Genre) << '\n';
        if (!m.Notes.isEmpty())
            out << "  Notes: " << Cell(m.Notes) << '\n';
        for (size_t t = 0; t < m.Tracks.size(); ++t) {
            const TQorCddbTrack& track = m.Tracks[t];
            out << "  " << (t + 1) << ". "
                << (track.ArtistName.isEmpty() ? QString() : Cell(track.ArtistName) + QStringLiteral(" / "))
                << Cell(track.Title) << '\n';
        }
    }
}

} // namespace

void AddCdCommands(std::vector<TCommand>& commands)
{
    commands.push_back(
        {"discid", "discid [--drive DEV | --toc \"START... LEADOUT\"] [--json]",
         "The disc id, media identity, tracks with their lengths and the TOC string of the CD in the drive (a "
         "device such as /dev/sr0, or vdrive:FILE), or of a TOC given as track starts and lead-out in frames; "
         "also its MusicBrainz disc id.",
         0, {QStringLiteral("drive"), QStringLiteral("toc")}, {QStringLiteral("json")}, DiscId});
    commands.push_back(
        {"lookup",
         "lookup [--drive DEV | --toc \"START... LEADOUT\"] [--service cddb|musicbrainz] [--server URL] [--json]",
         "Looks the disc up in the disc database (the service and server of the settings, or those given) and "
         "prints every match with its full disc information.",
         0, {QStringLiteral("drive"), QStringLiteral("toc"), QStringLiteral("service"), QStringLiteral("server")},
         {QStringLiteral("json")}, Lookup});
}
