// musicalmanac-cli commands for disc ids and disc-database look-ups.
#include "shell/cCommandLineSupport.h"

#include "cd/cCdScanner.h"
#include "cd/cScanDisc.h"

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

QString Hex8(uint32_t v)
{
    return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0'));
}

void DiscId(const TArgs& args, QTextStream& out)
{
    TScanDisc disc;
    ScanArgs(args, disc);
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('{');
        json.Key(QStringLiteral("discId"));
        json.Str(Hex8(disc.DiscId));
        json.Key(QStringLiteral("mediaIdentity"));
        json.Str(disc.MediaIdentityText());
        json.Key(QStringLiteral("tracks"));
        json.Int(disc.TrackCount());
        json.Key(QStringLiteral("leadOut"));
        json.Int(disc.LeadOut);
        json.Key(QStringLiteral("totalLength"));
        json.Str(disc.TotalLengthText());
        json.Key(QStringLiteral("trackList"));
        json.Begin('[');
        for (const TScanTrack& t : disc.Tracks) {
            json.Begin('{');
            json.Key(QStringLiteral("start"));
            json.Int(t.Start);
            json.Key(QStringLiteral("frames"));
            json.Int(t.Length);
            json.Key(QStringLiteral("length"));
            json.Str(t.LengthText());
            json.End('}');
        }
        json.End(']');
        json.Key(QStringLiteral("toc"));
        json.Str(disc.TocString());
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
}

} // namespace

void AddCdCommands(std::vector<TCommand>& commands)
{
    commands.push_back(
        {"discid", "discid [--drive DEV | --toc \"START... LEADOUT\"] [--json]",
         "The disc id, media identity, tracks with their lengths and the TOC string of the CD in the drive (a "
         "device such as /dev/sr0, or vdrive:FILE), or of a TOC given as track starts and lead-out in frames.",
         0, {QStringLiteral("drive"), QStringLiteral("toc")}, {QStringLiteral("json")}, DiscId});
}
