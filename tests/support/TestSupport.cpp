/*
 * Implements the shared test helpers: golden byte lists and their hex rendering, a temporary
 * folder that builds paths and writes files, whole-file reads, image encoding into memory, and a
 * run of the command-line program.
 */
#include "support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    // Each value is cut to 8 bits, so 256 gives 0 and -1 gives 0xFF.
    for (int v : values)
        b.append(char(uint8_t(v)));
    return b;
}

QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

TTempFolder::TTempFolder() = default;

QString TTempFolder::Path(const QString& name) const
{
    return FDir.filePath(name);
}

QString TTempFolder::Write(const QString& name, const QByteArray& bytes) const
{
    const QString p = Path(name);
    QFile f(p);
    // If the file cannot be opened nothing is written, but the path is still returned.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding marks the test as failed but lets it continue.
    if (!image.save(&buffer, format))
        ADD_FAILURE() << "the image could not be encoded as " << format;
    return bytes;
}

TCliRun Cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(ALMANAC_CLI), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
