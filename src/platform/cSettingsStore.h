#pragma once
// The settings store: sections (nested by backslash paths, like "fmMain\pnTree")
// holding named string values, kept in one INI-style file.
//
// Section paths and key names are matched without regard to case and kept in
// the case they were first written in. Key names are opaque: they may hold
// '/', '&', '.', '=' and blanks. Reading never creates anything; every write
// rewrites the file atomically (temp file + rename), or, inside a TBatch, once
// when the outermost batch ends.

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class TSettingsStore
{
public:
    // Opens the store kept in the file at path (missing file: empty store).
    // A read-only store never writes its file.
    explicit TSettingsStore(const QString& path, bool readOnly = false);
    ~TSettingsStore();

    TSettingsStore(const TSettingsStore&) = delete;
    TSettingsStore& operator=(const TSettingsStore&) = delete;

    // $XDG_CONFIG_HOME/Quirlbeckworks/Music.ini (~/.config when unset).
    static QString DefaultUserPath();
    // /etc/xdg/Quirlbeckworks/Machine.ini, read only.
    static QString DefaultMachinePath();

    QString FileName() const { return FPath; }
    bool IsReadOnly() const { return FReadOnly; }

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    QString ReadString(const QString& section, const QString& key, const QString& def = QString()) const;
    // A missing value, or one that is not a decimal 32-bit integer, gives def.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // Read as an integer: any value other than 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    void DeleteKey(const QString& section, const QString& key);
    // Deletes the section, its values and every section below it.
    void DeleteSection(const QString& section);

    // Names of the immediate sub-sections, in the case they were written.
    QStringList SubSections(const QString& section) const;
    // Names of the values of a section, in the case they were written.
    QStringList KeyNames(const QString& section) const;

    // Writes the file now when anything changed (throws EStoreError on failure).
    void Flush();

    // Defers writing the file until the outermost batch ends.
    class TBatch
    {
    public:
        explicit TBatch(TSettingsStore& store);
        ~TBatch();
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;

    private:
        TSettingsStore& FStore;
    };

    // Bounds on what is read from the file, so that a damaged file cannot make
    // the program allocate without limit.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    static QString NormaliseSection(const QString& section);

private:
    struct TEntry
    {
        QString Name;
        QString Value;
    };
    struct TSection
    {
        QString Name;                       // normalised path, original case
        std::map<QString, TEntry> Entries;  // folded key -> entry
    };

    static QString Fold(const QString& s);
    const TSection* FindSection(const QString& section) const;
    TSection& SectionForWrite(const QString& section);
    void Changed();
    void Load();
    QByteArray Serialise() const;

    QString FPath;
    bool FReadOnly;
    bool FDirty = false;
    int FBatchDepth = 0;
    std::map<QString, TSection> FSections;  // folded path -> section
};
