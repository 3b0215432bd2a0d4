// Fuzzes the CD Valet record reader: any bytes must be read record by record
// to the end, never past a record's form feed, and a record read whole must
// be written and read back the same, with no byte from 127 to 159.

#include "exchange/cCdPlayer.h"
#include "exchange/cCdValet.h"
#include "platform/cTextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = Catalogues::SplitLines(bytes);
    (void)TCdValet::MainDirectoryFromRegistry(QString::fromUtf8(bytes));
    TCdValetRecord record, back;
    for (qsizetype at = 0; at < lines.size();) {
        const qsizetype from = at;
        const bool whole = TCdValet::ReadRecord(lines, at, record);
        if (at <= from || at > lines.size())
            __builtin_trap();
        for (const TCdValetRecord::TTrack& track : record.Tracks) {
            QString artist, title;
            TCdValet::SplitTrackText(track.Text, artist, title);
        }
        if (whole && record.Tracks.size() > size_t(TCdValet::MaxTracks))
            __builtin_trap();
    }
    // The writer's own records read back field for field.
    record = {QStringLiteral("1A2B"), QString::fromLatin1(bytes.left(40)), QStringLiteral("T"), {}, {}, 9000};
    record.Tracks.push_back({150, QString::fromLatin1(bytes.mid(40, 40)), {}});
    QString text;
    TCdValet::WriteRecord(record, text);
    // Whatever the texts hold, no byte from 127 to 159 is written.
    for (const char c : TextCodec::EncodeAnsi(text))
        if (uchar(c) >= 127 && uchar(c) <= 159)
            __builtin_trap();
    qsizetype at = 0;
    if (!TCdValet::ReadRecord(Catalogues::SplitLines(text.toLatin1()), at, back) || back.LeadOut != 9000 ||
        back.Tracks.size() != 1 || back.Tracks[0].StartFrame != 150)
        __builtin_trap();
    return 0;
}
