#pragma once
// Field definitions and the field catalogue. Included through cData.h.

#include <QStringList>
#include <bitset>
#include <initializer_list>
#include <optional>

class TSettingsStore;

// Item levels: 2 the album level, 3 the track level.
using TFieldLevels = std::bitset<256>;
TFieldLevels MakeLevels(std::initializer_list<int> levels);

enum class TFieldKind { String, Lookup, Credit, Boolean, FileReference, Integer, Date, Float };

class TDataField : public TDataItem
{
public:
    TDataField(int id, QString name, TFieldLevels levels, int group, int defaultWidth, bool inherit,
               int defaultColumn);

    QString Name;
    QString UserName;
    bool Inherit = false;
    int DefaultWidth = 100;
    TFieldLevels Levels;
    int Group = 0;
    int DefaultColumn = -1;

    virtual TFieldKind Kind() const = 0;
    bool IsStringKind() const;  // the text-compared classes: string, lookup, credit, boolean, file
    bool HasLevel(int level) const { return level >= 0 && level < 256 && Levels.test(size_t(level)); }

    // Name is the field's own name, in English: the key of the stored user
    // names and of scripts. Windows show the user's name, else the built-in
    // name in the user's language (English where no translator is installed,
    // as on the command line).
    QString BuiltInName() const;
    QString GetName() const { return UserName.isEmpty() ? BuiltInName() : UserName; }
    QString GetDisplayName() const;
    // The name shown is kept as it is; the built-in name, in English or in the
    // user's language, means no name of the user's own.
    void SetUserName(const QString& text);
    void LoadUserName(const TSettingsStore& store);
    void SaveUserName(TSettingsStore& store) const;

    // Negative when a sorts before b, 0 when equal, positive when after.
    virtual int Compare(const TDataItem& a, const TDataItem& b) const = 0;

    // Field definitions never go to a file and never draw identifiers.
    void SaveToStream(TCryptWriter&) const override {}
    void LoadFromStream(TCryptReader&, int, int) override {}
    std::unique_ptr<TDataItem> CreateNew(TDataObject*, TDataObject*) const override;

    static inline const QString FieldNamesSection = QStringLiteral("FieldNames\\");
};

class TStringDataField : public TDataField
{
public:
    TStringDataField(int id, QString name, TFieldLevels levels, int group, int defaultWidth, bool inherit,
                     int defaultColumn, int sortFieldID = -1);
    int SortFieldID = -1;
    TFieldKind Kind() const override { return TFieldKind::String; }
    int Compare(const TDataItem& a, const TDataItem& b) const override;
    // The text an item sorts by in this field.
    QString SortText(const TDataItem& item) const;
    // The same, read in place where the item stores it and made in scratch otherwise.
    const QString& SortTextOf(const TDataItem& item, QString& scratch) const;

private:
    mutable const TDataField* FSortField = nullptr;
    mutable bool FSortFieldResolved = false;
};

class TLookupDataField : public TStringDataField
{
public:
    TLookupDataField(int id, QString name, TFieldLevels levels, int group, int defaultWidth, bool inherit,
                     int defaultColumn, bool filterByValues);
    bool FilterByValues = true;
    TFieldKind Kind() const override { return TFieldKind::Lookup; }
    int Compare(const TDataItem& a, const TDataItem& b) const override;
};

class TCreditDataField : public TLookupDataField
{
public:
    using TLookupDataField::TLookupDataField;
    TFieldKind Kind() const override { return TFieldKind::Credit; }
    int Compare(const TDataItem& a, const TDataItem& b) const override;
};

class TBooleanDataField : public TStringDataField
{
public:
    using TStringDataField::TStringDataField;
    TFieldKind Kind() const override { return TFieldKind::Boolean; }
};

class TFileReferenceDataField : public TStringDataField
{
public:
    using TStringDataField::TStringDataField;
    TFieldKind Kind() const override { return TFieldKind::FileReference; }
};

class TIntegerDataField : public TDataField
{
public:
    using TDataField::TDataField;
    TFieldKind Kind() const override { return TFieldKind::Integer; }
    int Compare(const TDataItem& a, const TDataItem& b) const override;
    // A value as the user reads and types it: a plain whole number here.
    virtual QString ValueText(qint64 value) const { return QString::number(value); }
    // The value a typed text stands for; nothing when it is no whole number.
    virtual std::optional<qint64> ValueOfText(const QString& text) const;
};

class TDateDataField : public TDataField
{
public:
    using TDataField::TDataField;
    TFieldKind Kind() const override { return TFieldKind::Date; }
    int Compare(const TDataItem& a, const TDataItem& b) const override;
};

class TFloatDataField : public TDataField
{
public:
    using TDataField::TDataField;
    TFieldKind Kind() const override { return TFieldKind::Float; }
    int Compare(const TDataItem& a, const TDataItem& b) const override;
};

// An ordered list of field definitions; never read from files.
class TDataFieldList : public TDataList
{
public:
    TDataFieldList() : TDataList(nullptr) {}
    TDataObject* AddNew() override { return nullptr; }
    TDataField* Field(int position) const { return As<TDataField>(position); }
    TDataField* FieldByID(int id) const;
    TDataField* FieldByDefaultColumn(int position) const;
};

// The field catalogue: exactly one exists, registered as FieldCatalogue().
class TGlobalDataFieldList : public TDataFieldList
{
public:
    // Raises ESilentAbort when a catalogue exists already. Subclasses call
    // Initialise() at the end of their constructor.
    TGlobalDataFieldList();
    ~TGlobalDataFieldList() override;

    // The groups' own names, in English (callers compare them).
    QStringList GroupNames;
    // A group's name as windows show it: in the user's language.
    static QString GroupDisplayName(const QString& groupName);

    virtual void CreateFields();
    void LoadUserNames(TCryptReader& reader, int fileVersion, int dataVersion);
    void SaveUserNames(TCryptWriter& writer) const;
    void LoadUserNamesFromStore(const TSettingsStore& store);
    void SaveUserNamesToStore(TSettingsStore& store) const;

    // The user names of every field, in catalogue order (to restore after a failed load).
    QStringList UserNames() const;
    void SetUserNames(const QStringList& names);

    enum { FieldID = 1, FieldIndex = 2 };

protected:
    void Initialise();
};

// The values that Compare compares, for sorts that take them once per item:
// the sort names of a lookup value and of a credit list's values of the
// field (joined without separator), empty for none.
QString LookupSortText(const TDataItem& item, const TDataField& field);
QString CreditSortText(const TDataItem& item, const TDataField& field);
// item's GetValueAsString(field), read in place where the item stores it and
// made in scratch otherwise.
inline const QString& StringValueOf(const TDataItem& item, const TDataField& field, QString& scratch)
{
    if (const QString* stored = item.StoredString(field))
        return *stored;
    scratch = item.GetValueAsString(field);
    return scratch;
}

// Asks early for the characters of item's stored value of field (the item
// itself asked for before): the items of a sorted list, and their strings,
// lie all over memory, and reading them one by one waits for each.
inline void PrefetchStoredString(const TDataItem& item, const TDataField& field)
{
#if defined(__GNUC__)
    if (const QString* stored = item.StoredString(field))
        __builtin_prefetch(stored->constData());
#else
    (void)item;
    (void)field;
#endif
}

// Numbers as the numeric fields compare them: -1, 0 or 1; a value that is not
// a number sorts before every number and equals another such value.
int CompareFieldNumbers(double a, double b);

// The process-wide catalogue, or nullptr when none exists.
TGlobalDataFieldList* FieldCatalogue();
