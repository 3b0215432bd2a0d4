#pragma once
// MP3 bytes for the tests: hand-made frames and tags, and real files made by
// lame and read by mutagen.

#include "support/TestSupport.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QtEndian>
#include <cmath>

namespace Mp3Files {

// One MPEG frame: its four header bytes and zero bytes up to its length.
inline QByteArray Frame(uint8_t b1, uint8_t b2, uint8_t b3)
{
    static const int rates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    static const int l3v1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int l3v2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    const int versionBits = (b1 >> 3) & 3;
    const int version = versionBits == 3 ? 0 : versionBits == 2 ? 1 : 2;
    const int bitrate = (version == 0 ? l3v1 : l3v2)[b2 >> 4];
    const int rate = rates[version][((b2 >> 2) & 3) % 3];
    const int length = (version == 0 ? 144 : 72) * bitrate * 1000 / rate + ((b2 >> 1) & 1);
    QByteArray f(std::max(length, 4), '\0');
    f[0] = char(0xFF);
    f[1] = char(b1);
    f[2] = char(b2);
    f[3] = char(b3);
    return f;
}

// count frames of MPEG 1 layer 3, 128 kbit/s, 44100 Hz, Joint Stereo (417 bytes each).
inline QByteArray Stream(int count)
{
    QByteArray s;
    for (int i = 0; i < count; ++i)
        s += Frame(0xFB, 0x90, 0x40);
    return s;
}

inline QByteArray Synchsafe(quint32 v)
{
    return Bytes({int((v >> 21) & 0x7F), int((v >> 14) & 0x7F), int((v >> 7) & 0x7F), int(v & 0x7F)});
}

// One ID3v2 frame of the version (2, 3 or 4): its header with the flags and
// the size (synchsafe in 2.4 unless plain), then data.
inline QByteArray Id3v2Frame(int major, const QByteArray& id, const QByteArray& data, int flags = 0, bool plain = false)
{
    const quint32 n = quint32(data.size());
    QByteArray frame = id;
    if (major == 2)
        frame += Bytes({int(n >> 16) & 0xFF, int(n >> 8) & 0xFF, int(n) & 0xFF});
    else if (major == 3 || plain)
        frame += Bytes({int(n >> 24) & 0xFF, int(n >> 16) & 0xFF, int(n >> 8) & 0xFF, int(n) & 0xFF});
    else
        frame += Synchsafe(n);
    if (major > 2)
        frame += Bytes({(flags >> 8) & 0xFF, flags & 0xFF});
    return frame + data;
}

// An ID3v2 tag header of the version and flags before body.
inline QByteArray Id3v2Tag(int major, const QByteArray& body, int flags = 0)
{
    return QByteArray("ID3") + char(major) + '\0' + char(flags) + Synchsafe(quint32(body.size())) + body;
}

// An ID3v2 tag of the version (2, 3 or 4) holding the frames (ids and bodies).
inline QByteArray Id3v2(int major, const QList<QPair<QByteArray, QByteArray>>& frames, int flags = 0, int padding = 0)
{
    QByteArray body;
    for (const auto& [id, data] : frames)
        body += Id3v2Frame(major, id, data);
    return Id3v2Tag(major, body + QByteArray(padding, '\0'), flags);
}

// A text frame body: the encoding byte and the text in that encoding.
inline QByteArray Text(int encoding, const QString& text)
{
    QByteArray b(1, char(encoding));
    switch (encoding) {
    case 0: b += text.toLatin1(); break;
    case 3: b += text.toUtf8(); break;
    case 1: {
        b += "\xFF\xFE";
        for (QChar c : text)
            b += char(c.unicode() & 0xFF), b += char(c.unicode() >> 8);
        break;
    }
    case 2:
        for (QChar c : text)
            b += char(c.unicode() >> 8), b += char(c.unicode() & 0xFF);
        break;
    }
    return b;
}

// A 128-byte ID3v1 block; a track above 0 makes it ID3v1.1.
inline QByteArray Id3v1(const QByteArray& title, const QByteArray& artist, const QByteArray& album, const QByteArray& year,
                 const QByteArray& comment, int track, int genre)
{
    QByteArray b("TAG");
    auto field = [&](const QByteArray& v, int width) { b += v.left(width).leftJustified(width, '\0'); };
    field(title, 30);
    field(artist, 30);
    field(album, 30);
    field(year, 4);
    if (track > 0) {
        field(comment, 28);
        b += '\0';
        b += char(track);
    } else {
        field(comment, 30);
    }
    b += char(genre);
    return b;
}

// A sine tone as a 16-bit PCM WAV file.
inline void WriteWav(const QString& path, double seconds, int sampleRate, int channels)
{
    const int frames = int(seconds * sampleRate);
    QByteArray data;
    data.reserve(frames * channels * 2);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const qint16 v = qint16(8000 * std::sin(2 * M_PI * (440 + 110 * c) * i / sampleRate));
            data += char(v & 0xFF), data += char((v >> 8) & 0xFF);
        }
    auto u32 = [](quint32 v) { QByteArray b(4, '\0'); qToLittleEndian(v, b.data()); return b; };
    auto u16 = [](quint16 v) { QByteArray b(2, '\0'); qToLittleEndian(v, b.data()); return b; };
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("RIFF" + u32(36 + quint32(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(quint16(channels)) +
            u32(quint32(sampleRate)) + u32(quint32(sampleRate * channels * 2)) + u16(quint16(channels * 2)) + u16(16) +
            "data" + u32(quint32(data.size())) + data);
}

// Runs a program, bounded; its exit code, -1 when it did not run to the end.
inline int RunProgram(const QString& program, const QStringList& args, QByteArray* out = nullptr,
                      QByteArray* err = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return -1;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    if (out)
        *out = p.readAllStandardOutput();
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// What mutagen reports for each file: stream data and tag texts.
inline QJsonArray Mutagen(const QStringList& files)
{
    static const char* const Script = R"(
import json, sys
import mutagen.mp3
from mutagen.id3 import ID3NoHeaderError
out = []
for path in sys.argv[1:]:
    m = mutagen.mp3.MP3(path)
    i = m.info
    r = {"version": str(i.version), "layer": i.layer, "bitrate": i.bitrate, "sample_rate": i.sample_rate,
         "mode": i.mode, "length": i.length, "frame": (384 if i.layer == 1 else 1152 if i.version == 1 or i.layer == 2 else 576) / i.sample_rate}
    t = m.tags or {}
    def first(key):
        f = t.get(key)
        return str(f.text[0]) if f is not None and f.text else ""
    r["title"] = first("TIT2"); r["artist"] = first("TPE1"); r["album"] = first("TALB")
    r["year"] = first("TDRC")[:4]; r["track"] = first("TRCK")
    con = t.get("TCON")
    r["genre"] = con.genres[0] if con is not None and con.genres else ""
    comments = [f for k, f in t.items() if k.startswith("COMM")] if hasattr(t, "items") else []
    r["comment"] = str(comments[0].text[0]) if comments and comments[0].text else ""
    out.append(r)
print(json.dumps(out))
)";
    QByteArray out;
    if (RunProgram(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromLatin1(Script)} + files,
            &out) != 0)
        return {};
    return QJsonDocument::fromJson(out).array();
}

} // namespace Mp3Files
