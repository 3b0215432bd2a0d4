#pragma once
// Helpers shared by the tests.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>

// Bytes from a list of values 0..255, for golden byte sequences.
QByteArray Bytes(std::initializer_list<int> values);
// "02 7F 06 00" style rendering, for readable failures.
QString Hex(const QByteArray& bytes);

// A fresh folder removed at the end of the test.
class TTempFolder
{
public:
    TTempFolder();
    QString Path(const QString& name) const;
    QString Root() const { return FDir.path(); }
    // Writes bytes to name inside the folder and answers the full path.
    QString Write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir FDir;
};

QByteArray ReadAll(const QString& path);

// The image as a file of the format would hold it ("JPG", "PNG"...).
QByteArray Encoded(const QImage& image, const char* format = "JPG");

// musicalmanac-cli run with args (a minute at most): its exit code, its
// standard output and its standard error.
struct TCliRun
{
    int Code = -1;
    QString Out, Err;
};
TCliRun Cli(const QStringList& args);
