// Fuzzes the CD Player catalogue reader: any bytes must read, answer every
// section's values, take a write and read back what was written.

#include "exchange/cCdPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TBigIniFile ini = TBigIniFile::FromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList sections = ini.SectionNames();
    for (const QString& section : sections) {
        (void)TBigIniFile::ParseIdentity(section);
        const int n = ini.ReadInteger(section, QStringLiteral("numtracks"), 0);
        for (int t = 0; t < std::clamp(n, 0, TMsCdPlayerIniFile::MaxTracks); ++t)
            (void)ini.ReadString(section, QString::number(t));
    }
    ini.WriteString(QStringLiteral("1A2B"), QStringLiteral("title"), QStringLiteral("Fuzz"));
    const TBigIniFile again = TBigIniFile::FromBytes(ini.ToBytes());
    if (again.ReadString(QStringLiteral("00001a2b"), QStringLiteral("TITLE")) != QLatin1String("Fuzz"))
        __builtin_trap();
    return 0;
}
