// Field definitions and the field catalogue.

#include "Shared/cData.h"

#include "Shared/cCryptStream.h"
#include "platform/cSettingsStore.h"
#include "platform/cTextCodec.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The registered catalogue. Only Initialise sets it and only that same object's destructor clears
// it; until then FieldCatalogue and the sort-field lookup see nullptr.
TGlobalDataFieldList* Catalogue = nullptr;

} // namespace

int CompareFieldNumbers(double a, double b)
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    if (a == b)
        return 0;
    // At least one is not a number (a damaged file): those sort first, equal
    // among themselves, so that every sort still sees one consistent order.
    const bool nanA = std::isnan(a), nanB = std::isnan(b);
    // Reached only when some comparison above failed, which happens only with a NaN. For example,
    // (NaN, 3.0) fails all three tests, with nanA true and nanB false, so it gives -1; (NaN, NaN)
    // gives 0.
    return nanA == nanB ? 0 : (nanA ? -1 : 1);
}

QString LookupSortText(const TDataItem& item, const TDataField& field)
{
    // With inherit set, an item with no value of its own sorts by the value it inherits. An item
    // with neither gives empty text.
    const TLookupItem* v = item.GetValueAsLookupItem(field, true);
    return v ? v->SortName() : QString();
}

QString CreditSortText(const TDataItem& item, const TDataField& field)
{
    QString text;
    if (const TCreditList* credits = item.GetValueAsCreditList(field, true)) {
        for (int i = 0; i < credits->Count(); ++i) {
            const TCreditItem* c = credits->Credit(i);
            // Credits of other fields in the same list, and credits without a lookup item, add
            // nothing. Two matching credits with sort names "A" and "B" give "AB".
            if (c->FieldID == field.ID && c->LookupItem)
                text += c->LookupItem->SortName();
        }
    }
    return text;
}

TFieldLevels MakeLevels(std::initializer_list<int> levels)
{
    TFieldLevels set;
    // Levels outside 0..255 are dropped rather than passed to bitset::set, which would throw.
    // MakeLevels({2, 3, 300}) sets bits 2 and 3 only.
    for (int l : levels)
        if (l >= 0 && l < 256)
            set.set(size_t(l));
    return set;
}

TGlobalDataFieldList* FieldCatalogue()
{
    return Catalogue;
}

// ---------------------------------------------------------------- TDataField

TDataField::TDataField(int id, QString name, TFieldLevels levels, int group, int defaultWidth, bool inherit,
                       int defaultColumn)
    : TDataItem(nullptr, nullptr),
      Name(std::move(name)),
      Inherit(inherit),
      DefaultWidth(defaultWidth),
      Levels(levels),
      Group(group),
      DefaultColumn(defaultColumn)
{
    // A field's identifier is its catalogue id from the start, so it is never -1.
    ID = id;
}

bool TDataField::IsStringKind() const
{
    switch (Kind()) {
    case TFieldKind::String:
    case TFieldKind::Lookup:
    case TFieldKind::Credit:
    case TFieldKind::Boolean:
    case TFieldKind::FileReference:
        return true;
    default:
        return false;
    }
}

QString TDataField::BuiltInName() const
{
    // The English Name is the lookup key for translation. With no translation found, Qt returns
    // the key itself.
    return QCoreApplication::translate("TDataField", Name.toUtf8().constData());
}

QString TDataField::GetDisplayName() const
{
    QString n = GetName();
    // Ampersands are removed, so "&Artist" shows as "Artist".
    n.remove(u'&');
    return n;
}

void TDataField::SetUserName(const QString& text)
{
    if (text == GetName())
        return;
    // A text equal to Name or to the translated built-in name clears UserName, so GetName falls
    // back to the built-in name. Example: with UserName "Code" on the field "ID", typing "ID"
    // clears it.
    UserName = text != Name && text != BuiltInName() ? text : QString();
}

void TDataField::LoadUserName(const TSettingsStore& store)
{
    UserName = store.ReadString(FieldNamesSection, Name);
}

void TDataField::SaveUserName(TSettingsStore& store) const
{
    // An empty user name deletes the key, so a name that was reset does not come back on the next
    // LoadUserName.
    if (!UserName.isEmpty())
        store.WriteString(FieldNamesSection, Name, UserName);
    else
        store.DeleteKey(FieldNamesSection, Name);
}

std::unique_ptr<TDataItem> TDataField::CreateNew(TDataObject*, TDataObject*) const
{
    throw EAssertionFailed(QStringLiteral("TDataField.CreateNew : field definitions are not copied"), DataUnitName,
                           __LINE__);
}

// ---------------------------------------------------------------- string fields

TStringDataField::TStringDataField(int id, QString name, TFieldLevels levels, int group, int defaultWidth,
                                   bool inherit, int defaultColumn, int sortFieldID)
    : TDataField(id, std::move(name), levels, group, defaultWidth, inherit, defaultColumn), SortFieldID(sortFieldID)
{
}

QString TStringDataField::SortText(const TDataItem& item) const
{
    QString scratch;
    return SortTextOf(item, scratch);
}

const QString& TStringDataField::SortTextOf(const TDataItem& item, QString& scratch) const
{
    // The sort field is resolved lazily and cached only once it is found. A call made before the
    // catalogue exists, or before the field is added, tries again next time.
    if (SortFieldID != -1 && !FSortFieldResolved) {
        FSortField = Catalogue ? Catalogue->FieldByID(SortFieldID) : nullptr;
        FSortFieldResolved = FSortField != nullptr;
    }
    // When the sort field's value is empty, the item sorts by this field's own value. For example,
    // a field with SortFieldID 7 falls back to its own text for items whose field-7 value is
    // empty.
    if (SortFieldID != -1 && FSortField) {
        const QString& text = StringValueOf(item, *FSortField, scratch);
        if (!text.isEmpty())
            return text;
    }
    return StringValueOf(item, *this, scratch);
}

int TStringDataField::Compare(const TDataItem& a, const TDataItem& b) const
{
    // Each call builds both sort texts. Passes over many items can use SortTextOf to read stored
    // strings in place.
    return TextCodec::CompareTextAZ(SortText(a), SortText(b));
}

TLookupDataField::TLookupDataField(int id, QString name, TFieldLevels levels, int group, int defaultWidth,
                                   bool inherit, int defaultColumn, bool filterByValues)
    : TStringDataField(id, std::move(name), levels, group, defaultWidth, inherit, defaultColumn),
      FilterByValues(filterByValues)
{
}

int TLookupDataField::Compare(const TDataItem& a, const TDataItem& b) const
{
    return TextCodec::CompareTextAZ(LookupSortText(a, *this), LookupSortText(b, *this));
}

int TCreditDataField::Compare(const TDataItem& a, const TDataItem& b) const
{
    return TextCodec::CompareTextAZ(CreditSortText(a, *this), CreditSortText(b, *this));
}

int TIntegerDataField::Compare(const TDataItem& a, const TDataItem& b) const
{
    return CompareFieldNumbers(a.GetValueAsInteger(*this), b.GetValueAsInteger(*this));
}

std::optional<qint64> TIntegerDataField::ValueOfText(const QString& text) const
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // Whole numbers only, and none so large that it loses digits as a double.
    if (!ok || !std::isfinite(v) || v != std::floor(v) || std::abs(v) > 1e15)
        return std::nullopt;
    return qint64(v);
}

int TDateDataField::Compare(const TDataItem& a, const TDataItem& b) const
{
    return CompareFieldNumbers(a.GetValueAsDate(*this), b.GetValueAsDate(*this));
}

int TFloatDataField::Compare(const TDataItem& a, const TDataItem& b) const
{
    return CompareFieldNumbers(a.GetValueAsFloat(*this), b.GetValueAsFloat(*this));
}

// ---------------------------------------------------------------- lists

TDataField* TDataFieldList::FieldByID(int id) const
{
    // A linear search; the first field with that id wins.
    for (int i = 0; i < Count(); ++i)
        if (Field(i)->ID == id)
            return Field(i);
    return nullptr;
}

TDataField* TDataFieldList::FieldByDefaultColumn(int position) const
{
    for (int i = 0; i < Count(); ++i)
        if (Field(i)->DefaultColumn == position)
            return Field(i);
    return nullptr;
}

TGlobalDataFieldList::TGlobalDataFieldList()
{
    // A second catalogue aborts its own construction; the registered one stays in place.
    if (Catalogue)
        throw ESilentAbort();
}

TGlobalDataFieldList::~TGlobalDataFieldList()
{
    // Destroying a catalogue that never registered leaves the registered pointer alone.
    if (Catalogue == this)
        Catalogue = nullptr;
}

void TGlobalDataFieldList::Initialise()
{
    if (Catalogue)
        throw ESilentAbort();
    // GroupNames is cleared first so the built-in groups start at position 0. Catalogue is set
    // only after CreateFields returns, so a throw while creating fields leaves none registered.
    GroupNames.clear();
    CreateFields();
    Catalogue = this;
}

QString TGlobalDataFieldList::GroupDisplayName(const QString& groupName)
{
    return QCoreApplication::translate("TGlobalDataFieldList", groupName.toUtf8().constData());
}

void TGlobalDataFieldList::CreateFields()
{
    // The marker keeps the English text in the list and marks it for translation. GroupDisplayName
    // and BuiltInName translate it when shown. Group 0 is "ID" and group 1 is "Main"; both
    // built-in fields use group 0.
    GroupNames << QString::fromLatin1(QT_TRANSLATE_NOOP("TGlobalDataFieldList", "ID"))
               << QString::fromLatin1(QT_TRANSLATE_NOOP("TGlobalDataFieldList", "Main"));
    Add(std::make_unique<TIntegerDataField>(FieldID, QString::fromLatin1(QT_TRANSLATE_NOOP("TDataField", "ID")),
                                            MakeLevels({2}), 0, 20, false, -1));
    Add(std::make_unique<TIntegerDataField>(FieldIndex, QString::fromLatin1(QT_TRANSLATE_NOOP("TDataField", "Index")),
                                            MakeLevels({2}), 0, 20, false, -1));
}

void TGlobalDataFieldList::LoadUserNames(TCryptReader& reader, int, int)
{
    // Every user name is cleared first, so fields the file does not mention end with none. The
    // list holds id and name pairs until its end.
    for (int i = 0; i < Count(); ++i)
        Field(i)->UserName.clear();
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        const int id = reader.ReadInteger();
        const QString name = reader.ReadScrambled();
        // An identifier the catalogue lacks is skipped.
        if (TDataField* f = FieldByID(id))
            f->UserName = name;
    }
    reader.ReadListEnd();
}

void TGlobalDataFieldList::SaveUserNames(TCryptWriter& writer) const
{
    writer.WriteListBegin();
    for (int i = 0; i < Count(); ++i) {
        const TDataField* f = Field(i);
        // Only fields with a user name are written, matching the loader, which clears all others.
        if (!f->UserName.isEmpty()) {
            writer.WriteInteger(f->ID);
            writer.WriteScrambled(f->UserName);
        }
    }
    writer.WriteListEnd();
}

void TGlobalDataFieldList::LoadUserNamesFromStore(const TSettingsStore& store)
{
    for (int i = 0; i < Count(); ++i)
        Field(i)->LoadUserName(store);
}

void TGlobalDataFieldList::SaveUserNamesToStore(TSettingsStore& store) const
{
    // The batch lives across the whole loop, so each write and delete runs inside it.
    TSettingsStore::TBatch batch(store);
    for (int i = 0; i < Count(); ++i)
        Field(i)->SaveUserName(store);
}

QStringList TGlobalDataFieldList::UserNames() const
{
    QStringList names;
    // Names are positional, one per field including empty ones. They restore correctly through
    // SetUserNames only while the catalogue order is unchanged.
    for (int i = 0; i < Count(); ++i)
        names << Field(i)->UserName;
    return names;
}

void TGlobalDataFieldList::SetUserNames(const QStringList& names)
{
    // Copies up to the shorter of the two lengths; fields beyond names.size() keep their current
    // user names.
    for (int i = 0; i < Count() && i < names.size(); ++i)
        Field(i)->UserName = names.at(i);
}
