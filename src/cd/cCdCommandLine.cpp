// musicalmanac-cli commands for disc ids and disc-database look-ups.
#include "shell/cCommandLineSupport.h"

#include "cd/cCddb2.h"
#include "cd/cCddb2Info.h"
#include "cd/cCddb2Submit.h"
#include "cd/cCdScanner.h"
#include "cd/cMusicBrainz.h"
#include "cd/cScanDisc.h"
#include "platform/cSettingsStore.h"

namespace {

// The disc of --toc "START... LEADOUT" or of the CD in --drive (the first drive
// when neither is given). A TOC the program cannot read exits with 2.
void ScanArgs(const TArgs& args, TScanDisc& disc)
{
    // Giving both options is refused before anything is read.
    if (args.Has(QStringLiteral("toc")) && args.Has(QStringLiteral("drive")))
        throw ECommand{QStringLiteral("Give either --drive or --toc, not both.")};
    // Only TOC parsing is inside this try, so an unreadable --toc exits with 2.
    try {
        if (args.Has(QStringLiteral("toc"))) {
            const TCdToc toc = CdToc::Parse(args.Value(QStringLiteral("toc")));
            // The media identity is derived from the parsed TOC itself.
            disc.SetToc(toc, CdToc::MediaIdentity(toc));
            return;
        }
    } catch (const ECdScanner& e) {
        throw ECommand{e.Message(), 2};
    }
    const QStringList drives = CdDrives();
    // Without --drive the first listed drive is used. When no drive is listed, an empty device
    // name is passed.
    TCdScanner scanner(args.Value(QStringLiteral("drive"), drives.value(0)));
    try {
        scanner.ReadDisc(disc);
    } catch (const ECdScanner& e) {
        // The exit code depends on the message text: a message naming the table of contents gives
        // 2, and any other scanner error gives 1.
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
    // Eight hex digits, lower case and zero-padded; for example, 0x2a gives "0000002a".
    return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0'));
}

QString MusicBrainzId(const TScanDisc& disc)
{
    // A TCdToc is rebuilt from the scanned track starts and the lead-out, because
    // MusicBrainz::DiscId takes a TOC.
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
        // The output is flushed before the newline, so the JSON text comes first and the output
        // ends with a line break.
        json.Flush();
        out << '\n';
        return;
    }
    out << "Disc id: " << Hex8(disc.DiscId) << '\n';
    out << "Media identity: " << disc.MediaIdentityText() << '\n';
    out << "Tracks: " << disc.TrackCount() << " (total length: " << disc.TotalLengthText() << ")\n";
    // Track numbers are printed from 1, while the vector index starts at 0.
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
    // Only MusicBrainz matches carry these fields. A missing ControlDisc gives an empty catalogue
    // number.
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
        // lengthMs is written only when ControlDisc has a track at the same position.
        if (m.Id1 == MusicBrainz::ServiceId && m.ControlDisc && i < m.ControlDisc->Tracks.size())
            Put(json, "lengthMs", qint64(m.ControlDisc->Tracks[i].LengthMs));
        json.End('}');
    }
    json.End(']');
    json.End('}');
}

// The disc-database client of a command: the user's settings with the
// service and server of --service and --server (CDDB only for submissions).
struct TCliClient
{
    TSettingsStore Store{TSettingsStore::DefaultUserPath(), true};
    TCDDB2 Client{nullptr, &Store};

    explicit TCliClient(const TArgs& args, bool cddb = false)
    {
        // The client's current settings are copied, changed by the options and then applied as a
        // whole.
        TDiscDbSettings settings = Client.Control()->Settings;
        // Submissions force CDDB first; an explicit --service, if given, is applied after it.
        if (cddb)
            settings.Service = TDiscDbSettings::Cddb;
        if (args.Has(QStringLiteral("service"))) {
            // The service name is compared case-insensitively, so "MusicBrainz" is accepted.
            const QString service = args.Value(QStringLiteral("service")).toLower();
            if (service != QLatin1String("cddb") && service != QLatin1String("musicbrainz"))
                throw ECommand{QStringLiteral("Unknown service \"%1\": use cddb or musicbrainz.").arg(service), 2};
            settings.Service =
                service == QLatin1String("musicbrainz") ? TDiscDbSettings::MusicBrainz : TDiscDbSettings::Cddb;
        }
        // --server is applied after the service is settled, so it lands in the URL of that
        // service.
        if (args.Has(QStringLiteral("server")))
            (settings.Service == TDiscDbSettings::MusicBrainz ? settings.MusicBrainzUrl : settings.ServerUrl) =
                args.Value(QStringLiteral("server"));
        if (settings.Service == TDiscDbSettings::Cddb && !Client.IsRegistered()) {
            // The command line asks nobody: the user's login name stands in (MusicBrainz asks for no registration).
            settings.NickName = qEnvironmentVariable("USER", QStringLiteral("musicalmanac"));
            settings.Email = settings.NickName + QStringLiteral("@localhost");
        }
        // Unusable settings exit with 2, naming the URL of the active service.
        if (!Client.ApplySettings(settings))
            throw ECommand{QStringLiteral("The server address \"%1\" is not usable.").arg(settings.ActiveUrl()), 2};
    }

    // The client's error text, on one line or a few.
    ECommand Failure() const
    {
        // CRLF line ends are turned into LF and outer blank space is trimmed.
        return ECommand{Client.ErrorText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed()};
    }

    // Looks disc up; answers what was found ("Found 1 match").
    QString LookUp(TScanDisc& disc)
    {
        if (!Client.Lookup(disc))
            throw Failure();
        return Client.FoundText(disc, false);
    }
};

void Lookup(const TArgs& args, QTextStream& out)
{
    TScanDisc disc;
    ScanArgs(args, disc);
    // This temporary client lives only for the look-up; the matches stay in disc.
    const QString found = TCliClient(args).LookUp(disc);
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
        // Non-MusicBrainz matches close the parenthesis after their revision.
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
            // A track's artist is shown only when it is not empty.
            out << "  " << (t + 1) << ". "
                << (track.ArtistName.isEmpty() ? QString() : Cell(track.ArtistName) + QStringLiteral(" / "))
                << Cell(track.Title) << '\n';
        }
    }
}

// A whole number option of at least low; def when it is not given.
int NumberOption(const TArgs& args, const QString& name, int low, int def)
{
    // An absent option gives def. A present one must parse as an integer of at least low; for
    // example, --match -1 is refused because low is 0.
    if (!args.Has(name))
        return def;
    bool ok = false;
    const int n = args.Value(name).toInt(&ok);
    if (!ok || n < low)
        throw ECommand{QStringLiteral("--%1 takes a whole number from %2 on").arg(name).arg(low)};
    return n;
}

void AddCd(const TArgs& args, QTextStream& out)
{
    const QString file = args.Files.at(0);
    Load(file);
    // The default of 1 takes the first match.
    const int match = NumberOption(args, QStringLiteral("match"), 0, 1);
    TScanDisc disc;
    ScanArgs(args, disc);
    TMusicRoot& collection = Session().Root;
    // The duplicate test by media identity runs before any look-up, so a duplicate causes no
    // request.
    if (const TAlbum* same = collection.FindAlbumByMsId(disc.MediaIdentity))
        throw ECommand{QStringLiteral("This CD is already in the collection (album %1); nothing was added.")
                           .arg(same->Index)};
    QString found = QStringLiteral("Scan information only");
    if (match > 0) {
        found = TCliClient(args).LookUp(disc);
        // Without --match an unknown CD is added with its scan information, as the lookup dialog offers it.
        if (match > disc.MatchCount() && args.Has(QStringLiteral("match")))
            throw ECommand{QStringLiteral("%1: there is no match %2; nothing was added.").arg(found).arg(match)};
    }
    // --match N passes N-1, so --match 0 passes -1.
    disc.SelectMatch(match - 1);
    // The album is appended, indexed and filled, the index is advanced, and only then is the file
    // saved.
    auto* album = static_cast<TAlbum*>(collection.MainList->AddNew());
    collection.MainList->AssignNextIndex(*album);
    ApplyScanDisc(*album, disc, 0, true);
    collection.AdvanceIndex();
    Save(file);
    out << found << '\n'
        << "added album " << album->Index << " \"" << Cell(album->Title) << "\": " << album->GetTrackCount()
        << " tracks\n";
}

void Submit(const TArgs& args, QTextStream& out)
{
    const QString file = args.Files.at(0);
    Load(file);
    if (!args.Has(QStringLiteral("album")))
        throw ECommand{QStringLiteral("Name the album to submit with --album INDEX")};
    // The default is never used, because --album was required just above.
    const int index = NumberOption(args, QStringLiteral("album"), 0, 0);
    const TMusicRoot& collection = Session().Root;
    const TAlbum* album = nullptr;
    // The album is found by its Index field, not by its position; the first album with that index
    // wins.
    for (int i = 0; i < collection.MainList->Count() && !album; ++i)
        if (collection.Album(i)->Index == index)
            album = collection.Album(i);
    if (!album)
        throw ECommand{QStringLiteral("The collection has no album %1").arg(index)};
    if (album->DiscCount() == 0)
        throw ECommand{QStringLiteral("Album %1 has no disc").arg(index)};
    // Only the first disc is submitted.
    const TDisc& disc = *album->Disc(0);
    // The disc as the submission dialog would scan it: its stored table of contents.
    TScanDisc scan;
    try {
        // The stored TOC string is used, or one computed from the disc when none is stored.
        const TCdToc toc = CdToc::Parse(disc.TocString.isEmpty() ? disc.ComputeTocString() : disc.TocString);
        scan.SetToc(toc, CdToc::MediaIdentity(toc));
    } catch (const ECdScanner& e) {
        throw ECommand{QStringLiteral("Album %1: %2").arg(index).arg(e.Message()), 2};
    }
    // This runs on scan before the client checks and prepares the submission from it.
    BuildSubmissionRecord(*album, scan, 0, TSubmissionOptions());
    TCliClient client(args, true);
    TDiscDbEntryPtr entry;
    try {
        client.Client.CheckSubmission(scan);
        entry = client.Client.PrepareSubmission(scan);
    } catch (const ESubmit& e) {
        throw ECommand{e.Message()};
    }
    if (args.Has(QStringLiteral("category"))) {
        entry->Category = args.Value(QStringLiteral("category"));
        // The category is checked after it is assigned. An invalid one exits with 2 before any
        // output or submission.
        if (!TDiscDbControl::ValidCategory(entry->Category))
            throw ECommand{QStringLiteral("\"%1\" is no category: 1 to 20 lower-case letters").arg(entry->Category),
                           2};
    }
    if (args.Has(QStringLiteral("dry-run"))) {
        const QByteArray xmcd = TDiscDbControl::WriteXmcd(*entry);
        // Text already buffered is flushed first, so it comes before the raw xmcd bytes written to
        // the device. Without a device, the bytes are decoded as UTF-8 into the stream.
        out.flush();
        if (QIODevice* device = out.device())
            device->write(xmcd);
        else
            out << QString::fromUtf8(xmcd);
        return;
    }
    if (!client.Client.Submit(entry))
        throw client.Failure();
    out << "Submitted " << entry->Category << ' ' << entry->DiscId << " (revision " << entry->Revision << ")\n";
}

} // namespace

void AddCdCommands(std::vector<TCommand>& commands)
{
    // In each entry the number is how many files the command takes, as the usages show (FILE for
    // add-cd and submit). It is followed by the options that take a value, the flags, and the
    // handler.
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
    commands.push_back(
        {"add-cd",
         "add-cd FILE [--drive DEV | --toc \"START... LEADOUT\"] [--match N] [--service cddb|musicbrainz] "
         "[--server URL]",
         "Looks the disc up and adds it as a new album, as Add Album by Scanning and Querying does, then saves: "
         "with match N (from 1, the first by default; an unknown CD takes its scan information), or with "
         "--match 0 the scan information only.",
         1,
         {QStringLiteral("drive"), QStringLiteral("toc"), QStringLiteral("match"), QStringLiteral("service"),
          QStringLiteral("server")},
         {}, AddCd});
    commands.push_back(
        {"submit", "submit FILE --album INDEX [--category C] [--dry-run] [--server URL]",
         "Prepares the submission of the first disc of album INDEX to CDDB as the submission dialog does, from "
         "the disc's stored table of contents, and submits it; --dry-run prints the entry that would be sent "
         "(xmcd text) instead.",
         1, {QStringLiteral("album"), QStringLiteral("category"), QStringLiteral("server")},
         {QStringLiteral("dry-run")}, Submit});
}
