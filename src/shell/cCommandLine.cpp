/*
 * Runs the command-line front end: one process-wide session holds the collection root, the field
 * catalogue and a recording UI, and every command works through it. RunCommandLine handles help
 * and version, finds the command by name, configures backups and new-album defaults, parses the
 * words with Parse, then runs the command. Commands call Load before reading Session().Root and
 * Save to write it back, with checks for changed, existing or wrongly named files. The list and
 * dump commands resolve field names, build filter conditions from text, select and sort rows, and
 * print tab-separated text or JSON. An ECommand becomes its message on err and its exit code; an
 * EAlmanacError exits with 1.
 */
#include "shell/cCommandLine.h"
#include "shell/cCommandLineSupport.h"

#include "Music/cSampleCollection.h"
#include "Shared/cBackups.h"
#include "Shared/cCryptStream.h"
#include "platform/cFloatCodec.h"
#include "platform/cSettingsStore.h"
#include "platform/cVersion.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cmath>
#include <limits>
#include <optional>

// A function-local static, so there is one session per process, built on first call and shared by
// every command and helper.
TSession& Session()
{
    static TSession session;
    return session;
}

void Load(const QString& path)
{
    TSession& s = Session();
    // Clearing first means that, after a failed load, Messages() holds only what this load
    // reported.
    s.Ui.ClearCalls();
    if (!QFileInfo(path).exists())
        throw ECommand{QStringLiteral("The file \"%1\" was not found").arg(path)};
    // The failure is the last message (an import's notice may come before it).
    if (!s.Root.LoadFromFile(path))
        throw ECommand{s.Ui.Messages().isEmpty() ? QStringLiteral("This is not a valid collection")
                                                 : s.Ui.Messages().last()};
}

void Save(const QString& path, bool force)
{
    TMusicRoot& root = Session().Root;
    // Paths are compared in absolute form, so a relative and an absolute path to the same file
    // both count as the loaded file; an empty FileName never counts, so an existing file then
    // needs force.
    const bool loaded = !root.FileName.isEmpty() &&
                        QFileInfo(path).absoluteFilePath() == QFileInfo(root.FileName).absoluteFilePath();
    // The file read: another program may have written it since.
    if (loaded && root.ChangedOnDisk())
        throw ECommand{QStringLiteral("The file \"%1\" was changed by another program while this command ran; "
                                      "nothing was written").arg(path)};
    // Any other file is replaced only when asked for.
    if (!loaded && QFileInfo::exists(path) && !force)
        throw ECommand{QStringLiteral("The file \"%1\" exists already").arg(path)};
    // Under another extension the collection would be read as an old database.
    if (QFileInfo(path).suffix().compare(root.GetFileExtension(), Qt::CaseInsensitive) != 0)
        throw ECommand{QStringLiteral("The file \"%1\" must end in .%2 to be read as a music collection")
                           .arg(path, root.GetFileExtension())};
    // Every check above runs before anything is written, so a refused save leaves the target
    // untouched.
    try {
        root.SaveToFile(path);
    } catch (const EAlmanacError& e) {
        throw ECommand{e.Message()};
    }
}

const TDataField& FieldNamed(const QString& name)
{
    const TGlobalDataFieldList& c = Session().Catalogue;
    bool numeric = false;
    // A name that parses as an integer is looked up only as an ID; an unknown ID does not fall
    // back to the name search and ends in the throw below.
    const int id = name.toInt(&numeric);
    if (numeric) {
        if (const TDataField* f = c.FieldByID(id))
            return *f;
    } else {
        // Display name and internal name both match, without regard to case; the first field in
        // catalogue order wins.
        for (int i = 0; i < c.Count(); ++i) {
            const TDataField* f = c.Field(i);
            if (f->GetDisplayName().compare(name, Qt::CaseInsensitive) == 0 ||
                f->Name.compare(name, Qt::CaseInsensitive) == 0)
                return *f;
        }
    }
    throw ECommand{QStringLiteral("Unknown field \"%1\"").arg(name)};
}

QList<const TDataField*> FieldsOfLevel(int level, const QString& list)
{
    QList<const TDataField*> fields;
    // An explicit list ignores the level: named fields come back in the given order, duplicates
    // kept, even if they lack that level.
    if (!list.isEmpty()) {
        for (const QString& name : list.split(u',', Qt::SkipEmptyParts))
            fields << &FieldNamed(name.trimmed());
        return fields;
    }
    // Without a list, every catalogue field that has the level is returned, in catalogue order.
    const TGlobalDataFieldList& c = Session().Catalogue;
    for (int i = 0; i < c.Count(); ++i)
        if (c.Field(i)->HasLevel(level))
            fields << c.Field(i);
    return fields;
}

int LevelOption(const TArgs& args)
{
    // Only the exact lowercase words match; a missing --level means album.
    const QString level = args.Value(QStringLiteral("level"), QStringLiteral("album"));
    if (level == QLatin1String("album"))
        return LevelAlbum;
    if (level == QLatin1String("track"))
        return LevelTrack;
    throw ECommand{QStringLiteral("--level takes album or track")};
}

TSortKeys SortKeysFrom(const QString& list)
{
    TSortKeys keys;
    // For "Artist, -Year" this yields two keys: Artist with order 1, then Year with order -1. Each
    // name is trimmed before the minus is looked for.
    for (QString name : list.split(u',', Qt::SkipEmptyParts)) {
        name = name.trimmed();
        int order = 1;
        if (name.startsWith(u'-')) {
            order = -1;
            name.remove(0, 1);
        }
        keys.push_back({&FieldNamed(name), order});
    }
    return keys;
}

// ---------------------------------------------------------------- list

namespace {

// Values a condition cannot read end the command with exit code 2: a
// condition that silently matched nothing would look like an empty result.
[[noreturn]] void NoValue(const QString& text, const TDataField& field)
{
    throw ECommand{QStringLiteral("\"%1\" is no value for %2").arg(text, field.GetDisplayName()), 2};
}

[[noreturn]] void OutOfRange(const QString& text, const TDataField& field)
{
    throw ECommand{QStringLiteral("\"%1\" is out of range for %2").arg(text, field.GetDisplayName()), 2};
}

// One side of a range of numbers, dates or lengths as the filter keeps it;
// -1 for a side left blank (no limit there), which no value may be mistaken for.
double ParseBound(const TDataField& field, const QString& text)
{
    // A blank side yields -1; because every accepted value below is at least 0 (dates above 0), -1
    // cannot collide with a real bound.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return -1;
    double v = -1;
    switch (field.Kind()) {
    case TFieldKind::Date: {
        // Dates are read as yyyy-mm-dd and turned into a day count at midnight.
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            NoValue(t, field);
        v = FloatCodec::DateTimeToDays(QDateTime(d, QTime(0, 0)));
        if (v <= 0)
            OutOfRange(t, field);  // before the first day a collection can hold
        return v;
    }
    case TFieldKind::Integer: {
        // The field's own text reading is used; the 0 to int max range lets AddCondition cast the
        // bound to int without loss.
        const std::optional<qint64> n = static_cast<const TIntegerDataField&>(field).ValueOfText(t);
        if (!n)
            NoValue(t, field);
        if (*n < 0 || *n > std::numeric_limits<int>::max())
            OutOfRange(t, field);
        return double(*n);
    }
    default: {
        bool ok = false;
        // E.g. "12.5" gives 12.5; "-3" parses but is out of range; "inf" or "abc" is no value.
        v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            NoValue(t, field);
        if (v < 0 || v > 1e15)
            OutOfRange(t, field);
        return v;
    }
    }
}

// Whether a lookup value's name lies between low and high (blank: open), as
// numbers when all are numbers (years), else as texts without regard to case.
bool NameInRange(const QString& name, const QString& low, const QString& high)
{
    bool n1 = true, n2 = true, n3 = true;
    // Example: name "1975", low "1970", high "1979" are all numbers, so 1970 <= 1975 <= 1979
    // holds. A blank side leaves its flag true and is skipped by the isEmpty tests.
    const double v = name.toDouble(&n1);
    const double a = low.isEmpty() ? 0 : low.toDouble(&n2);
    const double b = high.isEmpty() ? 0 : high.toDouble(&n3);
    if (n1 && n2 && n3)
        return (low.isEmpty() || a <= v) && (high.isEmpty() || v <= b);
    // If any of the three is not a number, e.g. name "Abba" with low "A" and high "C", the
    // comparison is by text, case ignored.
    return (low.isEmpty() || QString::compare(low, name, Qt::CaseInsensitive) <= 0) &&
           (high.isEmpty() || QString::compare(name, high, Qt::CaseInsensitive) <= 0);
}

[[noreturn]] void EmptyRange(const QString& value)
{
    throw ECommand{QStringLiteral("The range \"%1\" is empty: its lower end lies above its upper end").arg(value),
                   2};
}

} // namespace

// FIELD~TEXT, FIELD=VALUE, FIELD=LOW..HIGH, FIELD=yes|no, as the filter editor would build them.
void AddCondition(TFilterFieldRefList& filter, const QString& text)
{
    // "~" selects contains only when it is not the first character and precedes any "=":
    // "Title~a=b" searches for "a=b", while "Year=1~2" compares with the value "1~2".
    const qsizetype tilde = text.indexOf(u'~'), equals = text.indexOf(u'=');
    const bool contains = tilde > 0 && (equals < 0 || tilde < equals);
    const qsizetype at = contains ? tilde : equals;
    // A position of 0 or -1 means no field name before the operator, or no operator at all.
    if (at <= 0)
        throw ECommand{QStringLiteral("A condition is FIELD~TEXT, FIELD=VALUE or FIELD=LOW..HIGH: \"%1\"").arg(text)};
    const TDataField& field = FieldNamed(text.left(at).trimmed());
    // The value is not trimmed here, so a contains search keeps its spaces; the branches below
    // trim where they need to.
    const QString value = text.mid(at + 1);
    const TFieldKind kind = field.Kind();
    if (contains) {
        if (!field.IsStringKind())
            throw ECommand{QStringLiteral("%1 is not a text field: use FIELD=LOW..HIGH").arg(field.GetDisplayName())};
        // Lookup fields get a lookup contains condition, other text kinds a string one.
        auto c = kind == TFieldKind::Lookup ? std::make_unique<TLookupFilterField>(&field)
                                            : std::make_unique<TStringFilterField>(&field);
        c->SearchText = value;
        filter.AddCondition(std::move(c));
        return;
    }
    switch (kind) {
    case TFieldKind::Lookup:
    case TFieldKind::Credit: {
        // The list may be null; then a range adds no values and an exact name adds -1, so the
        // condition matches nothing.
        const TLookupList* list = filter.Root->LookupListByID(field.ID);
        std::unique_ptr<TMultiLookupFilterField> c =
            kind == TFieldKind::Credit ? std::make_unique<TMultiCreditFilterField>(&field, filter.Root)
                                       : std::make_unique<TMultiLookupFilterField>(&field, filter.Root);
        if (const qsizetype dots = value.indexOf(QLatin1String("..")); dots >= 0) {
            // A range: the values whose names lie in it, as ticked in the filter window's list.
            const QString low = value.left(dots).trimmed(), high = value.mid(dots + 2).trimmed();
            // Checks low <= high with the same numeric-or-text rule, only when both sides are
            // given.
            if (!low.isEmpty() && !high.isEmpty() && !NameInRange(low, QString(), high))
                EmptyRange(value);
            for (int i = 0; list && i < list->Count(); ++i)
                if (NameInRange(list->Lookup(i)->Name, low, high))
                    c->Values.push_back(list->Lookup(i)->GetID());
        } else {
            // An exact value is looked up by name in the field's lookup list.
            const TLookupItem* item = list ? list->FindByName(value) : nullptr;
            c->Values.push_back(item ? item->GetID() : -1);  // an unknown name matches nothing
        }
        filter.AddCondition(std::move(c));
        return;
    }
    case TFieldKind::Boolean: {
        auto c = std::make_unique<TBoolFilterField>(&field);
        // Trimmed and lowercased, so "Yes" and " no " are accepted; anything else ends with exit
        // code 2.
        const QString v = value.trimmed().toLower();
        if (v != QLatin1String("yes") && v != QLatin1String("no"))
            throw ECommand{QStringLiteral("%1 takes yes or no").arg(field.GetDisplayName()), 2};
        c->BoolValue = v == QLatin1String("yes") ? 1 : 0;
        filter.AddCondition(std::move(c));
        return;
    }
    case TFieldKind::Integer:
    case TFieldKind::Date:
    case TFieldKind::Float: {
        const qsizetype dots = value.indexOf(QLatin1String(".."));
        // A single value gives the same low and high, so "Year=1975" becomes 1975..1975; "..1980"
        // leaves low at -1 (open).
        const double low = ParseBound(field, dots < 0 ? value : value.left(dots));
        const double high = dots < 0 ? low : ParseBound(field, value.mid(dots + 2));
        // The order check runs only when both sides are set, since -1 marks an open side.
        if (low >= 0 && high >= 0 && low > high)
            EmptyRange(value);
        if (kind == TFieldKind::Integer) {
            auto c = std::make_unique<TIntegerFilterField>(&field);
            // The casts are exact because ParseBound keeps integer bounds within 0 to int max, or
            // -1.
            c->Value1 = int(low);
            c->Value2 = int(high);
            filter.AddCondition(std::move(c));
        } else if (kind == TFieldKind::Date) {
            auto c = std::make_unique<TDateFilterField>(&field);
            c->Value1 = low;
            c->Value2 = high;
            filter.AddCondition(std::move(c));
        } else {
            auto c = std::make_unique<TFloatFilterField>(&field);
            c->Value1 = low;
            c->Value2 = high;
            filter.AddCondition(std::move(c));
        }
        return;
    }
    default:
        // Remaining kinds are text fields, which only take a contains condition.
        throw ECommand{QStringLiteral("%1 is a text field: use %1~TEXT").arg(field.GetDisplayName())};
    }
}

QString Cell(QString text)
{
    // Tabs and line breaks become spaces so each row stays on one line and columns stay aligned
    // with the tab separators.
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

QList<const TDataField*> ColumnsOption(const TArgs& args, int level)
{
    // Given --columns, the list goes through FieldsOfLevel, so an empty value yields every field
    // of the level.
    if (args.Has(QStringLiteral("columns")))
        return FieldsOfLevel(level, args.Value(QStringLiteral("columns")));
    QList<const TDataField*> fields;
    // Without --columns, the columns come from a fresh list's default columns, whatever the level.
    TColumnFieldRefList defaults;
    defaults.AddDefaultColumns();
    for (int i = 0; i < defaults.Count(); ++i)
        fields << defaults.Column(i)->Field;
    return fields;
}

std::vector<TMusicItem*> SelectRows(const TArgs& args, int level)
{
    // Sort keys are resolved before loading, so a bad field name fails before the file is read.
    const TSortKeys keys = SortKeysFrom(args.Value(QStringLiteral("sort")));
    Load(args.Files.at(0));
    const TMusicRoot& root = Session().Root;
    TFilterFieldRefList filter(&root);
    // Combination 1 means any condition may hold, 0 that all must.
    filter.Combination = args.Has(QStringLiteral("any")) ? 1 : 0;
    filter.CaseSensitive = args.Has(QStringLiteral("case"));
    // Conditions are built after Load because lookup and credit ranges read the loaded root's
    // lookup lists.
    for (const QString& condition : args.Values(QStringLiteral("where")))
        AddCondition(filter, condition);

    std::vector<TMusicItem*> rows;
    if (level == LevelAlbum) {
        for (int i = 0; i < root.MainList->Count(); ++i)
            rows.push_back(root.Album(i));
    } else {
        std::vector<TTrack*> tracks;
        root.CollectAllTracks(tracks);
        rows.assign(tracks.begin(), tracks.end());
    }
    // The order is fixed: filter, then quick search, then sort, so sorting only touches the kept
    // rows.
    if (filter.IsActive())
        rows = filter.SelectItems(rows);
    if (args.Has(QStringLiteral("search")))
        KeepQuickSearchMatches(root, rows, args.Value(QStringLiteral("search")));
    SortDataItems(rows, keys);
    return rows;
}

namespace {

// ---------------------------------------------------------------- JSON


void DumpFields(TJson& json, const TDataItem& item, const QList<const TDataField*>& fields)
{
    // "fields" holds every requested field as text; "raw" below holds only integer, date, float
    // and boolean fields, so other kinds are absent there.
    json.Key(QStringLiteral("fields"));
    json.Begin('{');
    for (const TDataField* f : fields) {
        json.Key(f->Name);
        json.Str(item.GetValueAsString(*f));
    }
    json.End('}');
    // The numbers behind the texts, where a field has one.
    json.Key(QStringLiteral("raw"));
    json.Begin('{');
    for (const TDataField* f : fields) {
        switch (f->Kind()) {
        case TFieldKind::Integer: json.Key(f->Name); json.Int(item.GetValueAsInteger(*f)); break;
        case TFieldKind::Date: json.Key(f->Name); json.Num(item.GetValueAsDate(*f)); break;
        case TFieldKind::Float: json.Key(f->Name); json.Num(item.GetValueAsFloat(*f)); break;
        case TFieldKind::Boolean: json.Key(f->Name); json.Int(item.GetValueAsBoolean(*f)); break;
        default: break;
        }
    }
    json.End('}');
}

const char* KindOf(const TMusicItem& item)
{
    // Albums are told apart by dynamic type; any other item is treated as a track whose record
    // type 0, 1 or 2 gives its kind, with any other value reported as a sub-track.
    if (dynamic_cast<const TAlbum*>(&item))
        return "album";
    switch (static_cast<const TCustomTrack&>(item).RecordType()) {
    case 0: return "track";
    case 1: return "header";
    case 2: return "disc";
    default: return "subtrack";
    }
}

void DumpItem(TJson& json, const TMusicItem& item, const QList<const TDataField*>& albumFields,
              const QList<const TDataField*>& trackFields)
{
    json.Begin('{');
    json.Key(QStringLiteral("kind"));
    json.Str(QString::fromLatin1(KindOf(item)));
    // Albums take the album field list and every other item the track list; children are written
    // recursively to any depth.
    DumpFields(json, item, dynamic_cast<const TAlbum*>(&item) ? albumFields : trackFields);
    json.Key(QStringLiteral("children"));
    json.Begin('[');
    for (int i = 0; i < item.Children.Count(); ++i)
        DumpItem(json, *item.Child(i), albumFields, trackFields);
    json.End(']');
    json.End('}');
}

void DumpCollection(const TArgs& args, QTextStream& out)
{
    const int level = LevelOption(args);
    // Both lists are resolved before loading; with --fields given, albums and tracks get the same
    // named fields.
    const QList<const TDataField*> albumFields = FieldsOfLevel(LevelAlbum, args.Value(QStringLiteral("fields")));
    const QList<const TDataField*> trackFields = FieldsOfLevel(LevelTrack, args.Value(QStringLiteral("fields")));
    Load(args.Files.at(0));
    const TMusicRoot& root = Session().Root;
    TJson json(out);
    json.Begin('{');
    json.Key(QStringLiteral("kind"));
    json.Str(root.GetKindName());
    json.Key(QStringLiteral("nextID"));
    json.Int(root.NextID);
    json.Key(QStringLiteral("nextIndex"));
    json.Int(root.NextIndex);
    json.Key(QStringLiteral("lookups"));
    json.Begin('{');
    // Each lookup list is written under its field's internal name, with its items' id, name parts
    // and sort name.
    for (int id : TMusicRoot::AllLookupFieldIDs()) {
        const TLookupList& list = *root.LookupListByID(id);
        json.Key(Session().Catalogue.FieldByID(id)->Name);
        json.Begin('[');
        for (int i = 0; i < list.Count(); ++i) {
            const TLookupItem* e = list.Lookup(i);
            json.Begin('{');
            json.Key(QStringLiteral("id"));
            json.Int(e->GetID());
            for (const auto& [key, value] : {std::pair{"name", &e->Name}, {"firstName", &e->FirstName},
                                             {"lastName", &e->LastName}, {"the", &e->The}}) {
                json.Key(QString::fromLatin1(key));
                json.Str(*value);
            }
            json.Key(QStringLiteral("sortName"));
            json.Str(e->SortName());
            json.End('}');
        }
        json.End(']');
    }
    json.End('}');
    // Album level nests tracks under their albums; track level writes a flat list of tracks
    // without kind or children.
    if (level == LevelAlbum) {
        json.Key(QStringLiteral("albums"));
        json.Begin('[');
        for (int i = 0; i < root.MainList->Count(); ++i)
            DumpItem(json, *root.Album(i), albumFields, trackFields);
        json.End(']');
    } else {
        std::vector<TTrack*> tracks;
        root.CollectAllTracks(tracks);
        json.Key(QStringLiteral("tracks"));
        json.Begin('[');
        for (const TTrack* t : tracks) {
            json.Begin('{');
            DumpFields(json, *t, trackFields);
            json.End('}');
        }
        json.End(']');
    }
    json.End('}');
    json.Flush();
    out << '\n';
}

// ---------------------------------------------------------------- other commands

void Info(const TArgs& args, QTextStream& out)
{
    const QString path = args.Files.at(0);
    // Loading first means a file that does not load fails with its message before its header is
    // read.
    Load(path);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray head = file.read(4096);
    // The header is decoded from the first 4096 bytes: a marker string, the kind, a file version
    // (absent in the legacy layout) and a data version.
    TCryptReader reader(head);
    // A database of the earlier program has no layout version of its own.
    const bool legacy = reader.ReadString() == QLatin1String("QoR");
    const QString kind = reader.ReadString();
    const int fileVersion = legacy ? TMusicRoot::LegacyFileVersion : reader.ReadInteger();
    const int dataVersion = reader.ReadInteger();
    const TMusicRoot& root = Session().Root;
    qint64 discs = 0, headers = 0, tracks = 0, subTracks = 0;
    // A std::function, so the lambda can call itself: it counts every descendant of an album by
    // record type, whatever its depth.
    const std::function<void(const TMusicItem&)> count = [&](const TMusicItem& item) {
        for (int i = 0; i < item.Children.Count(); ++i) {
            const auto& child = static_cast<const TCustomTrack&>(*item.Child(i));
            switch (child.RecordType()) {
            case 0: ++tracks; break;
            case 1: ++headers; break;
            case 2: ++discs; break;
            default: ++subTracks; break;
            }
            count(child);
        }
    };
    for (int i = 0; i < root.MainList->Count(); ++i)
        count(*root.Album(i));
    if (legacy)
        out << "imported from: QoR Music 3.x\n";
    out << "kind: " << kind << '\n'
        << "file version: " << fileVersion << '\n'
        << "data version: " << dataVersion << '\n'
        << "albums: " << root.MainList->Count() << '\n'
        << "discs: " << discs << '\n'
        << "headers: " << headers << '\n'
        << "tracks: " << tracks << '\n'
        << "sub-tracks: " << subTracks << '\n';
    for (int id : TMusicRoot::AllLookupFieldIDs())
        out << "lookup " << Session().Catalogue.FieldByID(id)->Name << ": " << root.LookupListByID(id)->Count() << '\n';
    out << "next id: " << root.NextID << '\n' << "next index: " << root.NextIndex << '\n';
    const TGlobalDataFieldList& c = Session().Catalogue;
    // Only fields the user renamed are printed, with their internal and user names.
    for (int i = 0; i < c.Count(); ++i)
        if (!c.Field(i)->UserName.isEmpty())
            out << "field name " << c.Field(i)->Name << ": " << c.Field(i)->UserName << '\n';
}

void List(const TArgs& args, QTextStream& out)
{
    const int level = LevelOption(args);
    const QList<const TDataField*> columns = ColumnsOption(args, level);
    const std::vector<TMusicItem*> rows = SelectRows(args, level);

    QStringList header;
    for (const TDataField* f : columns)
        header << Cell(f->GetDisplayName());
    // A header line of display names, then one tab-separated line per selected row.
    out << header.join(u'\t') << '\n';
    for (const TMusicItem* item : rows) {
        QStringList cells;
        for (const TDataField* f : columns)
            cells << Cell(item->GetValueAsString(*f));
        out << cells.join(u'\t') << '\n';
    }
}

std::vector<TCommand> MakeCommands()
{
    // Each entry gives name, usage, summary, the exact number of file words, value options, flag
    // options and runner; this order is the order of the usage listing.
    std::vector<TCommand> commands = {
        {"info", "info FILE", "Kind, versions, counts, counters and field names of a collection.", 1, {}, {},
         Info},
        {"check", "check FILE", "Loads the collection: \"ok\", or the message the program would show.", 1, {}, {},
         [](const TArgs& a, QTextStream& out) {
             Load(a.Files.at(0));
             out << "ok\n";
         }},
        {"dump", "dump FILE [--level album|track] [--fields ID,ID,...]",
         "The collection as JSON: lookup lists, albums with every field and their discs, headers, tracks and "
         "sub-tracks.",
         1, {QStringLiteral("level"), QStringLiteral("fields")}, {}, DumpCollection},
        {"list", "list FILE [--level album|track] [--columns F,F...] [--sort F,-F...] [--where COND]... [--any] [--case] "
                 "[--search \"WORDS\"]",
         "The rows the explorer's list shows for the whole collection, tab-separated. A condition is FIELD~TEXT "
         "(contains), FIELD=VALUE (a lookup value's name, a number, a date yyyy-mm-dd, yes or no) or "
         "FIELD=LOW..HIGH (either side may be empty); conditions must all hold, or one with --any. --search "
         "keeps the rows holding every word, whatever the case and accents, as the explorer's quick search.",
         1, {QStringLiteral("level"), QStringLiteral("columns"), QStringLiteral("sort"), QStringLiteral("where"),
             QStringLiteral("search")},
         {QStringLiteral("any"), QStringLiteral("case")}, List},
        {"new", "new FILE [--force]", "Writes an empty music collection (an existing file only with --force).", 1, {},
         {QStringLiteral("force")},
         [](const TArgs& a, QTextStream&) {
             Session().Root.Clear();
             Save(a.Files.at(0), a.Has(QStringLiteral("force")));
         }},
        {"copy", "copy FILE OUT [--force]", "Loads FILE and saves it as OUT (an existing OUT only with --force).", 2,
         {}, {QStringLiteral("force")},
         [](const TArgs& a, QTextStream&) {
             Load(a.Files.at(0));
             Save(a.Files.at(1), a.Has(QStringLiteral("force")));
         }},
        {"merge", "merge FILE OTHER", "Merges OTHER into FILE and saves FILE.", 2, {}, {},
         [](const TArgs& a, QTextStream& out) {
             Load(a.Files.at(0));
             const int before = Session().Root.MainList->Count();
             // Cleared so the messages joined on failure are only the merge's own.
             Session().Ui.ClearCalls();
             if (!Session().Root.MergeFile(a.Files.at(1)))
                 throw ECommand{Session().Ui.Messages().isEmpty()
                                    ? QStringLiteral("The file \"%1\" was not found").arg(a.Files.at(1))
                                    : Session().Ui.Messages().join(u'\n')};
             Save(a.Files.at(0));
             // The count is the change in the number of albums, measured after the merged file is
             // saved.
             out << "merged " << Session().Root.MainList->Count() - before << " albums\n";
         }},
        {"renumber", "renumber FILE --sort FIELD[,-FIELD...]",
         "Sorts the albums by the fields (- for descending), gives them the index numbers 1, 2, 3 ... and saves.",
         1, {QStringLiteral("sort")}, {},
         [](const TArgs& a, QTextStream&) {
             if (!a.Has(QStringLiteral("sort")))
                 throw ECommand{QStringLiteral("renumber needs --sort")};
             // Keys are parsed before loading, so an unknown field fails before the file is read.
             const TSortKeys keys = SortKeysFrom(a.Value(QStringLiteral("sort")));
             Load(a.Files.at(0));
             Session().Root.MainList->Sort(keys);
             Session().Root.Renumber();
             Save(a.Files.at(0));
         }},
        {"generate", "generate FILE --albums N [--seed S] [--thumbnails] [--force]",
         "Writes a generated collection of N albums of 15 tracks each.", 1, {QStringLiteral("albums"), QStringLiteral("seed")},
         {QStringLiteral("thumbnails"), QStringLiteral("force")},
         [](const TArgs& a, QTextStream&) {
             bool ok = false;
             TSampleCollectionOptions options;
             options.Albums = a.Value(QStringLiteral("albums")).toInt(&ok);
             if (!ok || options.Albums < 0 || options.Albums > 1000000)
                 throw ECommand{QStringLiteral("--albums takes a number from 0 to 1000000")};
             // One artist per four albums, held between 1 and 5000: 100 albums give 25, 2 give 1,
             // 40000 give 5000.
             options.Artists = std::max(1, std::min(5000, options.Albums / 4));
             if (a.Has(QStringLiteral("seed"))) {
                 options.Seed = a.Value(QStringLiteral("seed")).toUInt(&ok);
                 if (!ok)
                     throw ECommand{QStringLiteral("--seed takes a number")};
             }
             options.Thumbnails = a.Has(QStringLiteral("thumbnails"));
             // Checked before the work of generating.
             if (QFileInfo::exists(a.Files.at(0)) && !a.Has(QStringLiteral("force")))
                 throw ECommand{QStringLiteral("The file \"%1\" exists already").arg(a.Files.at(0))};
             GenerateCollection(Session().Root, options);
             // Force is passed because the existence check has already been made above.
             Save(a.Files.at(0), true);
         }},
    };
    AddCdCommands(commands);
    AddReleaseCommands(commands);
    AddMp3Commands(commands);
    AddExchangeCommands(commands);
    AddReportCommands(commands);
    AddStatsCommands(commands);
    AddBackupCommands(commands);
    AddCollectorCommands(commands);
    return commands;
}

const std::vector<TCommand>& Commands()
{
    // Built once on first use; later calls return the same list.
    static const std::vector<TCommand> commands = MakeCommands();
    return commands;
}

void Usage(QTextStream& out)
{
    out << "usage: musicalmanac-cli COMMAND [options] FILE...\n\ncommands:\n";
    for (const TCommand& c : Commands())
        out << "  " << QString::fromLatin1(c.Usage) << "\n      " << QString::fromLatin1(c.Summary) << '\n';
    out << "\nmusicalmanac-cli COMMAND --help shows one command; musicalmanac-cli --version, the version.\n";
    out << "Messages are in English whatever the desktop's language, so that scripts can read them.\n";
}

TArgs Parse(const TCommand& command, const QStringList& words)
{
    TArgs args;
    for (int i = 0; i < words.size(); ++i) {
        const QString& w = words.at(i);
        // A bare "--" and words with a single dash are taken as file words.
        if (w.startsWith(QLatin1String("--")) && w.size() > 2) {
            QString name = w.mid(2), value;
            const qsizetype eq = name.indexOf(u'=');
            if (eq >= 0) {
                value = name.mid(eq + 1);
                name = name.left(eq);
            }
            // A value option takes "--name=value" or the next word; repeated uses collect every
            // value, as --where relies on.
            if (command.ValueOptions.contains(name)) {
                if (eq < 0) {
                    if (i + 1 >= words.size())
                        throw ECommand{QStringLiteral("--%1 needs a value").arg(name)};
                    value = words.at(++i);
                }
                args.Options[name] << value;
            } else if (command.FlagOptions.contains(name) && eq < 0) {
                args.Options[name] << QString();
            } else {
                throw ECommand{QStringLiteral("Unknown option --%1 for %2").arg(name, QLatin1String(command.Name))};
            }
        } else {
            args.Files << w;
        }
    }
    // The number of file words must match exactly, neither more nor fewer.
    if (args.Files.size() != command.Files)
        throw ECommand{QStringLiteral("usage: musicalmanac-cli %1").arg(QLatin1String(command.Usage))};
    return args;
}

} // namespace

int RunCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // With no words, usage goes to err with exit code 1; an explicit help request prints it on out
    // with 0.
    if (arguments.isEmpty() || arguments.at(0) == QLatin1String("--help") || arguments.at(0) == QLatin1String("help")) {
        Usage(arguments.isEmpty() ? err : out);
        return arguments.isEmpty() ? 1 : 0;
    }
    if (arguments.at(0) == QLatin1String("--version")) {
        out << "musicalmanac-cli " << PackageVersionString() << '\n';
        return 0;
    }
    const QString name = arguments.at(0);
    const auto& commands = Commands();
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [&](const TCommand& c) { return name == QLatin1String(c.Name); });
    if (it == commands.end()) {
        err << "Unknown command \"" << name << "\"\n";
        Usage(err);
        return 1;
    }
    const QStringList rest = arguments.mid(1);
    // "--help" anywhere after the command name shows that command's usage, even where it would
    // otherwise be an option's value.
    if (rest.contains(QStringLiteral("--help"))) {
        out << "usage: musicalmanac-cli " << QString::fromLatin1(it->Usage) << '\n'
            << QString::fromLatin1(it->Summary) << '\n';
        return 0;
    }
    // Saves keep backups as the user's preferences say; a backup that fails is a warning.
    Backups().Configure(TBackupSettings::FromStore(TSettingsStore(TSettingsStore::DefaultUserPath(), true)));
    // The hook captures err, so the scope guard clears it on every return path before err can go
    // out of scope.
    Backups().Report = [&err](const QString& text) { err << "warning: " << text << '\n'; };
    const auto unhook = qScopeGuard([] { Backups().Report = nullptr; });
    // New albums get the user's defaults for new albums, as in the windows
    // (read only: the command line never writes the preferences).
    TMusicDefaults defaults;
    // The guard is declared after defaults, so it is destroyed first and the global pointer is
    // cleared before the object it points to dies.
    struct TDefaultsScope
    {
        bool Own = false;
        ~TDefaultsScope()
        {
            if (Own)
                SetMusicDefaults(nullptr);
        }
    } defaultsScope;
    // Defaults already installed are kept and left in place; only defaults installed here are
    // removed on return.
    if (!MusicDefaults()) {
        defaults.LoadFromStore(TSettingsStore(TSettingsStore::DefaultUserPath(), true));
        SetMusicDefaults(&defaults);
        defaultsScope.Own = true;
    }
    try {
        Session();  // the catalogue exists before any field is named
        it->Run(Parse(*it, rest), out);
        out.flush();
        return 0;
    } catch (const ECommand& e) {
        // Standard output is flushed before the message, so any partial output comes before the
        // error text.
        out.flush();
        err << e.Message << '\n';
        err.flush();
        return e.ExitCode;
    } catch (const EAlmanacError& e) {
        out.flush();
        err << e.Message() << '\n';
    }
    err.flush();
    return 1;
}
