#pragma once
// Reading files out of a zip archive (spreadsheets, catalogue archives),
// through libzip. Every read is bounded: an archive of more than MaxEntries
// entries is refused, and an entry is read only when its stated size and the
// bytes it inflates to stay within the caller's limit (a zip bomb stops at
// the limit, whatever its directory claims).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class TZipArchive
{
public:
    static constexpr qint64 MaxEntries = 100000;
    static constexpr qint64 MaxArchiveSize = qint64(256) << 20;  // an archive opened from a file
    // What all entries read from one archive may inflate to together.
    static constexpr qint64 MaxTotalSize = qint64(256) << 20;

    TZipArchive();
    ~TZipArchive();
    TZipArchive(const TZipArchive&) = delete;
    TZipArchive& operator=(const TZipArchive&) = delete;

    // Opens the archive in fileName (refused beyond MaxArchiveSize bytes), or
    // in bytes held in memory (which must outlive the archive). Answers false
    // with Error() set.
    bool Open(const QString& fileName);
    bool OpenBytes(const QByteArray& bytes);
    bool IsOpen() const;
    QString Error() const { return FError; }

    // The names of the entries, in the archive's order (directories too).
    QStringList Names() const;
    bool Contains(const QString& name) const;
    // The bytes of the entry named name; answers false with Error() for a
    // missing entry, a damaged one or one of more than maxSize bytes (or more
    // than what is left of MaxTotalSize after the entries read before).
    bool Read(const QString& name, qint64 maxSize, QByteArray& bytes);

    // Whether bytes start as a zip archive does ("PK\3\4", or an empty archive's "PK\5\6").
    static bool LooksLikeZip(const QByteArray& head);

private:
    struct TState;
    std::unique_ptr<TState> F;
    QString FError;
    qint64 FInflated = 0;  // bytes of the entries read so far
};
