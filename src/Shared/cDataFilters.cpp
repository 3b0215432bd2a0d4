// Filter conditions, matching, descriptions and the filter in the settings store.

#include "Shared/cData.h"

#include "platform/cFloatCodec.h"
#include "platform/cSettingsStore.h"
#include "platform/cTextCodec.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Answers false for a null field, so each constructor check below also rejects a missing field.
bool IsKind(const TDataField* field, std::initializer_list<TFieldKind> kinds)
{
    return field && std::find(kinds.begin(), kinds.end(), field->Kind()) != kinds.end();
}

// Throws EAssertionFailed carrying the text, DataUnitName and the caller's line when the condition
// fails.
void Check(bool condition, const char* text, int line)
{
    if (!condition)
        throw EAssertionFailed(QString::fromLatin1(text), DataUnitName, line);
}

QString FieldName(const TDataField* field)
{
    return field ? field->GetDisplayName() : QString();
}

// Quotes the text and names the field, for example text rock on field Title gives ("rock" in
// Title). A null field leaves the name empty.
QString InDescription(const QString& text, const TDataField* field)
{
    return QCoreApplication::translate("TFilterFieldRefList", "(\"%1\" in %2)").arg(text, FieldName(field));
}

// The description of a range, bounds already formatted; a bound not given
// leaves the range open on that side.
QString RangeDescription(const TDataField* field, bool has1, const QString& v1, bool has2, const QString& v2)
{
    const QString name = FieldName(field);
    if (has1 && has2)
        return QCoreApplication::translate("TFilterFieldRefList", "(%1 between %2 and %3)").arg(name, v1, v2);
    if (has1)
        return QCoreApplication::translate("TFilterFieldRefList", "(%1 at least %2)").arg(name, v1);
    if (has2)
        return QCoreApplication::translate("TFilterFieldRefList", "(%1 at most %2)").arg(name, v2);
    return QCoreApplication::translate("TFilterFieldRefList", "(%1 is any value)").arg(name);
}

// Only ASCII capitals change: 'A' (65) plus 32 gives 'a' (97). Every other code unit, accented
// letters included, is returned as is.
char16_t FoldChar(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Whether needle occurs in text; with fold, the letters A to Z of text are
// lower-cased first (needle is already). An empty needle never occurs.
bool Occurs(QStringView text, QStringView needle, bool fold)
{
    // A needle longer than the text cannot occur, so this also spares the scan below from reading
    // past the text's end.
    const qsizetype n = needle.size(), m = text.size();
    if (n == 0 || n > m)
        return false;
    // The case-sensitive path uses Qt's exact comparison; only the folded path needs the manual
    // scan.
    if (!fold)
        return text.contains(needle);
    const char16_t* t = text.utf16();
    const char16_t* p = needle.utf16();
    // Each start position i needs n code units ahead, hence i + n <= m. For example, text "Rock"
    // with needle "ro": at i = 0, 'R' folds to 'r' and 'o' equals 'o', so j reaches 2 and the
    // match is found.
    for (qsizetype i = 0; i + n <= m; ++i) {
        // Only the text is folded here. The needle must already be in folded form, which each
        // matcher's constructor arranges once for the whole run.
        if (FoldChar(t[i]) != p[0])
            continue;
        qsizetype j = 1;
        while (j < n && FoldChar(t[i + j]) == p[j])
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

// Doubles in the store: decimal text that reads back exactly.
QString FormatStoredDouble(double value)
{
    // Seventeen significant digits are enough for any double to read back to the same value, so
    // saved bounds reload exactly.
    return QString::number(value, 'g', 17);
}

double ReadStoredDouble(const TSettingsStore& store, const QString& section, const QString& key, double def)
{
    bool ok = false;
    // A missing or unreadable key, or a value that reads as infinity or NaN, yields the default
    // instead.
    const double v = store.ReadString(section, key).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : def;
}

// These keys are shared by the save and load paths, which must agree. KeyCount appears both in the
// filter section and in a values entry, and KeyLookupValue holds either the lookup search text or,
// with an index suffix, one of the values.
const QString KeyField = QStringLiteral("Field");
const QString KeyCount = QStringLiteral("Count");
const QString KeyLookupValue = QStringLiteral("LookupValue");

// ---------------------------------------------------------------- matchers

class TTextMatcher : public TFilterMatcher
{
public:
    // With case folding, the search text is folded once here rather than for every item.
    TTextMatcher(const TDataField& field, const QString& searchText, bool caseSensitive)
        : FField(field), FFold(!caseSensitive), FNeedle(FFold ? TextCodec::FoldAZ(searchText) : searchText)
    {
    }
    bool Matches(const TDataItem& item) const override
    {
        // The field's value is read as text, so any kind that GetValueAsString can render can be
        // searched.
        return !FNeedle.isEmpty() && Occurs(item.GetValueAsString(FField), FNeedle, FFold);
    }

private:
    const TDataField& FField;
    bool FFold;
    QString FNeedle;
};

class TLookupTextMatcher : public TFilterMatcher
{
public:
    TLookupTextMatcher(const TDataField& field, const QString& searchText, bool caseSensitive)
        : FField(field), FFold(!caseSensitive), FNeedle(FFold ? TextCodec::FoldAZ(searchText) : searchText)
    {
    }
    bool Matches(const TDataItem& item) const override
    {
        if (FNeedle.isEmpty())
            return false;
        // Either the sort name or the display name may contain the needle. An item with no lookup
        // value for the field never matches.
        const TLookupItem* v = item.GetValueAsLookupItem(FField, true);
        return v && (Occurs(v->SortName(), FNeedle, FFold) || Occurs(v->Name, FNeedle, FFold));
    }

private:
    const TDataField& FField;
    bool FFold;
    QString FNeedle;
};

// The identifiers of a lookup-values condition, sorted for quick membership.
class TValueSet
{
public:
    // For example, {5, -1, 3} becomes {3, 5}. Duplicates may stay, since binary_search still finds
    // them.
    explicit TValueSet(const std::vector<int>& values) : FValues(values)
    {
        // -1 stands for "no identifier": it never names a value.
        std::erase(FValues, -1);
        std::sort(FValues.begin(), FValues.end());
    }
    bool Holds(const TLookupItem* item) const
    {
        // Returns false for a null item or an empty set, so a condition whose only entries were -1
        // matches nothing.
        return item && !FValues.empty() && std::binary_search(FValues.begin(), FValues.end(), item->GetID());
    }

private:
    std::vector<int> FValues;
};

class TLookupValuesMatcher : public TFilterMatcher
{
public:
    TLookupValuesMatcher(const TDataField& field, const std::vector<int>& values) : FField(field), FSet(values) {}
    bool Matches(const TDataItem& item) const override { return FSet.Holds(item.GetValueAsLookupItem(FField, true)); }

private:
    const TDataField& FField;
    TValueSet FSet;
};

class TCreditValuesMatcher : public TFilterMatcher
{
public:
    TCreditValuesMatcher(const TDataField& field, const std::vector<int>& values) : FField(field), FSet(values) {}
    bool Matches(const TDataItem& item) const override
    {
        // No credit list means no match.
        const TCreditList* credits = item.GetValueAsCreditList(FField, true);
        if (!credits)
            return false;
        for (int i = 0; i < credits->Count(); ++i) {
            const TCreditItem* c = credits->Credit(i);
            // Credits belonging to another field in the same list are skipped; only this field's
            // credits are tested against the set.
            if (c->FieldID == FField.ID && FSet.Holds(c->LookupItem))
                return true;
        }
        return false;
    }

private:
    const TDataField& FField;
    TValueSet FSet;
};

// A closed range of numbers, open on a side whose bound is not given.
template <class Number, class Get>
class TRangeMatcher : public TFilterMatcher
{
public:
    // Get is stored by value, so any lambda captures must stay valid for as long as the matcher
    // lives.
    TRangeMatcher(Get get, bool has1, Number v1, bool has2, Number v2)
        : FGet(get), FHas1(has1), FHas2(has2), FValue1(v1), FValue2(v2)
    {
    }
    bool Matches(const TDataItem& item) const override
    {
        const Number v = FGet(item);
        // With neither bound given, every item passes, including one whose value is NaN.
        if (!FHas1 && !FHas2)
            return true;
        // If any bound is given, a NaN value fails outright instead of relying on comparisons with
        // NaN.
        if constexpr (std::is_floating_point_v<Number>)
            if (std::isnan(v))
                return false;
        // Both bounds are inclusive. For example, bounds 3 and 7 accept 3, 5 and 7 but reject 8;
        // with only bound 3, the value 100 passes.
        return (!FHas1 || FValue1 <= v) && (!FHas2 || v <= FValue2);
    }

private:
    Get FGet;
    bool FHas1, FHas2;
    Number FValue1, FValue2;
};

template <class Number, class Get>
std::unique_ptr<TFilterMatcher> MakeRange(Get get, bool has1, Number v1, bool has2, Number v2)
{
    return std::make_unique<TRangeMatcher<Number, Get>>(get, has1, v1, has2, v2);
}

class TBoolMatcher : public TFilterMatcher
{
public:
    // FValue is 0, 1 or 2; Prepare ensures no other value reaches here.
    TBoolMatcher(const TDataField& field, int value) : FField(field), FValue(value) {}
    bool Matches(const TDataItem& item) const override
    {
        // The boolean converts to 0 or 1 for the comparison, and 2 accepts every item without
        // reading the field.
        return FValue == 2 || item.GetValueAsBoolean(FField) == FValue;
    }

private:
    const TDataField& FField;
    int FValue;
};

// The day a date value falls on: its whole part, for dates before 1899-12-30 too.
double DayOf(double days)
{
    // Truncation drops the time of day, for example 45000.75 becomes 45000. For negative values it
    // rounds toward zero rather than down.
    return std::trunc(days);
}

QString FormatDate(double days)
{
    // A value that does not convert to a valid date is described as empty text.
    const QDateTime dt = FloatCodec::DaysToDateTime(days);
    return dt.isValid() ? QLocale().toString(dt.date(), QLocale::ShortFormat) : QString();
}

} // namespace

// ---------------------------------------------------------------- conditions

bool TFilterField::Matches(const TDataItem& item, bool caseSensitive) const
{
    // The matcher is built and discarded for this single item, so per-run work such as folding and
    // sorting is repeated on each call.
    return Prepare(caseSensitive)->Matches(item);
}

TStringFilterField::TStringFilterField(const TDataField* field) : TFilterField(field)
{
    // The tagged constructor below skips this check so that TLookupFilterField can run its own
    // check instead.
    Check(field && field->IsStringKind(), "TStringFilterField.Create: Field is not a String", __LINE__);
}

TStringFilterField::TStringFilterField(const TDataField* field, TLookupTag) : TFilterField(field) {}

QString TStringFilterField::GetDescription() const
{
    return InDescription(SearchText, Field);
}

std::unique_ptr<TFilterMatcher> TStringFilterField::Prepare(bool caseSensitive) const
{
    return std::make_unique<TTextMatcher>(*Field, SearchText, caseSensitive);
}

void TStringFilterField::SaveValues(TSettingsStore& store, const QString& entrySection) const
{
    store.WriteString(entrySection, QStringLiteral("StringValue"), SearchText);
}

// Lookup and credit fields do not pass the text-kind check, so the tagged base constructor is used
// here.
TLookupFilterField::TLookupFilterField(const TDataField* field) : TStringFilterField(field, TLookupTag{})
{
    Check(IsKind(field, {TFieldKind::Lookup, TFieldKind::Credit}), "TLookupFilterField.Create: Field is not a Lookup field",
          __LINE__);
}

std::unique_ptr<TFilterMatcher> TLookupFilterField::Prepare(bool caseSensitive) const
{
    return std::make_unique<TLookupTextMatcher>(*Field, SearchText, caseSensitive);
}

void TLookupFilterField::SaveValues(TSettingsStore& store, const QString& entrySection) const
{
    store.WriteString(entrySection, KeyLookupValue, SearchText);
}

TMultiLookupFilterField::TMultiLookupFilterField(const TDataField* field, const TRootItem* root)
    : TFilterField(field), Root(root)
{
    Check(IsKind(field, {TFieldKind::Lookup, TFieldKind::Credit}),
          "TMultiLookupFilterField.Create: Field is not a Lookup field", __LINE__);
}

TMultiLookupFilterField::TMultiLookupFilterField(const TDataField* field, const TRootItem* root, TCreditTag)
    : TFilterField(field), Root(root)
{
}

// Without a Root or a lookup list, no captions are collected and the description quotes empty
// text.
QString TMultiLookupFilterField::GetDescription() const
{
    // Values the lookup list no longer holds are left out of the text.
    const TLookupList* list = Root ? Root->GetLookupList(*Field) : nullptr;
    QStringList captions;
    // Values that are -1 or no longer in the list produce no caption.
    if (list)
        for (int id : Values)
            if (const TLookupItem* item = id == -1 ? nullptr : list->FindLookupByID(id))
                captions << item->GetCaption();
    // The separator sits between the quotes of the template, so captions A and B on field Genre
    // read ("A" OR "B" in Genre).
    return InDescription(captions.join(QCoreApplication::translate("TFilterFieldRefList", "\" OR \"")), Field);
}

std::unique_ptr<TFilterMatcher> TMultiLookupFilterField::Prepare(bool) const
{
    // The case flag is ignored here because identifiers are compared, not text.
    return std::make_unique<TLookupValuesMatcher>(*Field, Values);
}

void TMultiLookupFilterField::SaveValues(TSettingsStore& store, const QString& entrySection) const
{
    // The count is written before the indexed keys LookupValue0 to LookupValueN-1. Every value is
    // written, including -1.
    store.WriteInteger(entrySection, KeyCount, int(Values.size()));
    for (size_t i = 0; i < Values.size(); ++i)
        store.WriteInteger(entrySection, KeyLookupValue + QString::number(i), Values[i]);
}

TMultiCreditFilterField::TMultiCreditFilterField(const TDataField* field, const TRootItem* root)
    : TMultiLookupFilterField(field, root, TCreditTag{})
{
    Check(IsKind(field, {TFieldKind::Credit}), "TMultiLookupFilterField.Create: Field is not a Credit field",
          __LINE__);
}

std::unique_ptr<TFilterMatcher> TMultiCreditFilterField::Prepare(bool) const
{
    // Matches against the credit list of each item instead of its single lookup value.
    return std::make_unique<TCreditValuesMatcher>(*Field, Values);
}

TIntegerFilterField::TIntegerFilterField(const TDataField* field) : TFilterField(field)
{
    Check(IsKind(field, {TFieldKind::Integer}), "TIntegerFilterField.Create: Field is not an Integer", __LINE__);
}

QString TIntegerFilterField::GetDescription() const
{
    // ValueText is called for both bounds, but RangeDescription uses the text only when that bound
    // is not -1.
    const auto text = [this](int v) { return static_cast<const TIntegerDataField*>(Field)->ValueText(v); };
    return RangeDescription(Field, Value1 != -1, text(Value1), Value2 != -1, text(Value2));
}

std::unique_ptr<TFilterMatcher> TIntegerFilterField::Prepare(bool) const
{
    const TDataField* field = Field;
    // The lambda captures the field pointer rather than the condition, so the matcher depends only
    // on the field.
    return MakeRange<int>([field](const TDataItem& item) { return item.GetValueAsInteger(*field); }, Value1 != -1,
                          Value1, Value2 != -1, Value2);
}

void TIntegerFilterField::SaveValues(TSettingsStore& store, const QString& entrySection) const
{
    store.WriteInteger(entrySection, QStringLiteral("IntValue1"), Value1);
    store.WriteInteger(entrySection, QStringLiteral("IntValue2"), Value2);
}

TDateFilterField::TDateFilterField(const TDataField* field) : TFilterField(field)
{
    Check(IsKind(field, {TFieldKind::Date}), "TDateFilterField.Create: Field is not a Date", __LINE__);
}

QString TDateFilterField::GetDescription() const
{
    // An unreadable date gives an empty bound text, while the bound still counts as given.
    return RangeDescription(Field, Value1 != -1.0, FormatDate(Value1), Value2 != -1.0, FormatDate(Value2));
}

std::unique_ptr<TFilterMatcher> TDateFilterField::Prepare(bool) const
{
    const TDataField* field = Field;
    // Both the bounds and each item's value are cut to whole days. For example, Value2 = 45000.2
    // becomes day 45000, so an item at 45000.9 (day 45000) still passes.
    return MakeRange<double>([field](const TDataItem& item) { return DayOf(item.GetValueAsDate(*field)); },
                             Value1 != -1.0, DayOf(Value1), Value2 != -1.0, DayOf(Value2));
}

void TDateFilterField::SaveValues(TSettingsStore& store, const QString& entrySection) const
{
    store.WriteString(entrySection, QStringLiteral("DateValue1"), FormatStoredDouble(Value1));
    store.WriteString(entrySection, QStringLiteral("DateValue2"), FormatStoredDouble(Value2));
}

TFloatFilterField::TFloatFilterField(const TDataField* field) : TFilterField(field)
{
    Check(IsKind(field, {TFieldKind::Float}), "TFloatFilterField.Create: Field is not a Float", __LINE__);
}

QString TFloatFilterField::GetDescription() const
{
    const QLocale locale;
    // The description rounds to two decimals, while matching in Prepare uses the full bounds.
    return RangeDescription(Field, Value1 != -1.0, locale.toString(Value1, 'f', 2), Value2 != -1.0,
                            locale.toString(Value2, 'f', 2));
}

std::unique_ptr<TFilterMatcher> TFloatFilterField::Prepare(bool) const
{
    const TDataField* field = Field;
    return MakeRange<double>([field](const TDataItem& item) { return item.GetValueAsFloat(*field); },
                             Value1 != -1.0, Value1, Value2 != -1.0, Value2);
}

void TFloatFilterField::SaveValues(TSettingsStore& store, const QString& entrySection) const
{
    store.WriteString(entrySection, QStringLiteral("FloatValue1"), FormatStoredDouble(Value1));
    store.WriteString(entrySection, QStringLiteral("FloatValue2"), FormatStoredDouble(Value2));
}

TBoolFilterField::TBoolFilterField(const TDataField* field) : TFilterField(field)
{
    Check(IsKind(field, {TFieldKind::Boolean}), "TBoolFilterField.Create: Field is not a Boolean", __LINE__);
}

QString TBoolFilterField::GetDescription() const
{
    const QString value = BoolValue == 0   ? QCoreApplication::translate("TFilterFieldRefList", "No")
                          : BoolValue == 1 ? QCoreApplication::translate("TFilterFieldRefList", "Yes")
                                           : QCoreApplication::translate("TFilterFieldRefList", "Yes or No");
    return QCoreApplication::translate("TFilterFieldRefList", "(%1 is %2)").arg(FieldName(Field), value);
}

std::unique_ptr<TFilterMatcher> TBoolFilterField::Prepare(bool) const
{
    // Any value outside 0 and 1 is treated as 2, which lets every item through.
    return std::make_unique<TBoolMatcher>(*Field, BoolValue == 0 || BoolValue == 1 ? BoolValue : 2);
}

void TBoolFilterField::SaveValues(TSettingsStore& store, const QString& entrySection) const
{
    store.WriteInteger(entrySection, QStringLiteral("BoolValue"), BoolValue);
}

// ---------------------------------------------------------------- TFilterFieldRefList

void TFilterFieldRefList::SetRoot(const TRootItem* root)
{
    // Multi-lookup conditions, credit ones included through the cast, keep their own Root for
    // descriptions, so they must follow the list's root here.
    Root = root;
    for (int i = 0; i < Count(); ++i)
        if (auto* values = dynamic_cast<TMultiLookupFilterField*>(Condition(i)))
            values->Root = root;
}

bool TFilterFieldRefList::Accepts(const TDataObject& item) const
{
    // Only filter conditions may be added to this list.
    return dynamic_cast<const TFilterField*>(&item) != nullptr;
}

bool TFilterFieldRefList::Matches(const TDataItem& item) const
{
    // An inactive filter, either switched off or with no conditions, passes every item.
    if (!IsActive())
        return true;
    // AND stops at the first failing condition. OR, below, stops at the first condition that
    // holds, and with no hit the item fails.
    if (Combination == 0) {
        for (int i = 0; i < Count(); ++i)
            if (!Condition(i)->Matches(item, CaseSensitive))
                return false;
        return true;
    }
    for (int i = 0; i < Count(); ++i)
        if (Condition(i)->Matches(item, CaseSensitive))
            return true;
    return false;
}

QString TFilterFieldRefList::GetDescription() const
{
    // The text does not depend on Enabled, so a switched-off filter is still described.
    if (Count() == 0)
        return QCoreApplication::translate("TFilterFieldRefList", "[None]");
    QStringList parts;
    for (int i = 0; i < Count(); ++i)
        parts << Condition(i)->GetDescription();
    // Each condition's description is already in parentheses, so the joined line reads as one
    // expression.
    return parts.join(Combination == 0 ? QCoreApplication::translate("TFilterFieldRefList", " AND ")
                                       : QCoreApplication::translate("TFilterFieldRefList", " OR "));
}

namespace {

template <class T>
const T* FirstCondition(const TFilterFieldRefList& filter, const TDataField* field)
{
    // Conditions are found by comparing field pointers, so a null field would match nothing
    // anyway.
    if (!field)
        return nullptr;
    for (int i = 0; i < filter.Count(); ++i)
        if (filter.Condition(i)->Field == field)
            if (const auto* c = dynamic_cast<const T*>(filter.Condition(i)))
                return c;
    return nullptr;
}

} // namespace

QString TFilterFieldRefList::FindStringCondition(const TDataField* field) const
{
    const auto* c = FirstCondition<TStringFilterField>(*this, field);
    // Returns empty text when there is no condition, which the caller cannot tell apart from an
    // empty search text.
    return c ? c->SearchText : QString();
}

bool TFilterFieldRefList::FindIntegerRange(const TDataField* field, int& value1, int& value2) const
{
    const auto* c = FirstCondition<TIntegerFilterField>(*this, field);
    // When no condition is found, both outputs are set to -1 (not given) and the result is false.
    value1 = c ? c->Value1 : -1;
    value2 = c ? c->Value2 : -1;
    return c != nullptr;
}

bool TFilterFieldRefList::FindDateRange(const TDataField* field, double& value1, double& value2) const
{
    const auto* c = FirstCondition<TDateFilterField>(*this, field);
    value1 = c ? c->Value1 : -1.0;
    value2 = c ? c->Value2 : -1.0;
    return c != nullptr;
}

bool TFilterFieldRefList::FindFloatRange(const TDataField* field, double& value1, double& value2) const
{
    const auto* c = FirstCondition<TFloatFilterField>(*this, field);
    value1 = c ? c->Value1 : -1.0;
    value2 = c ? c->Value2 : -1.0;
    return c != nullptr;
}

int TFilterFieldRefList::FindBoolValue(const TDataField* field) const
{
    const auto* c = FirstCondition<TBoolFilterField>(*this, field);
    // With no condition, 2 means both yes and no are allowed.
    return c ? c->BoolValue : 2;
}

std::vector<int> TFilterFieldRefList::FindLookupValues(const TDataField* field) const
{
    // Credit conditions are multi-lookup conditions too, so this may return a credit condition's
    // values.
    const auto* c = FirstCondition<TMultiLookupFilterField>(*this, field);
    return c ? c->Values : std::vector<int>();
}

std::vector<int> TFilterFieldRefList::FindCreditValues(const TDataField* field) const
{
    const auto* c = FirstCondition<TMultiCreditFilterField>(*this, field);
    return c ? c->Values : std::vector<int>();
}

void TFilterFieldRefList::SaveToStore(TSettingsStore& store, const QString& section) const
{
    // The batch object is held for the rest of the function, so it covers every write below.
    TSettingsStore::TBatch batch(store);
    store.WriteInteger(section, QStringLiteral("Combination"), Combination);
    store.WriteBool(section, QStringLiteral("CaseSensitive"), CaseSensitive);
    store.WriteBool(section, QStringLiteral("Enabled"), Enabled);
    // Each condition goes to its own entry section: the field ID first, then its values.
    for (int n = 0; n < Count(); ++n) {
        const QString entry = EntrySection(section, n);
        store.WriteInteger(entry, KeyField, Condition(n)->Field->ID);
        Condition(n)->SaveValues(store, entry);
    }
    // The condition count is written after all the entries.
    store.WriteInteger(section, KeyCount, Count());
}

void TFilterFieldRefList::LoadFromStore(const TSettingsStore& store, const QString& section)
{
    const int count = ReadCount(store, section);
    // Any stored value other than 0 is read as OR (1).
    Combination = store.ReadInteger(section, QStringLiteral("Combination"), 0) == 0 ? 0 : 1;
    CaseSensitive = store.ReadBool(section, QStringLiteral("CaseSensitive"), false);
    // The loaded value overrides the constructor's default of true.
    Enabled = store.ReadBool(section, QStringLiteral("Enabled"), false);
    // Conditions are appended to the ones already present. An entry that does not load is skipped
    // without stopping the loop.
    for (int n = 0; n < count; ++n)
        if (std::unique_ptr<TFilterField> condition = LoadCondition(store, EntrySection(section, n)))
            Add(std::move(condition));
}

std::unique_ptr<TFilterField> TFilterFieldRefList::LoadCondition(const TSettingsStore& store,
                                                                 const QString& entry) const
{
    // An entry whose field cannot be read gives no condition.
    const TDataField* field = ReadField(store, entry);
    if (!field)
        return nullptr;
    switch (field->Kind()) {
    case TFieldKind::Integer: {
        auto c = std::make_unique<TIntegerFilterField>(field);
        c->Value1 = store.ReadInteger(entry, QStringLiteral("IntValue1"), -1);
        c->Value2 = store.ReadInteger(entry, QStringLiteral("IntValue2"), -1);
        return c;
    }
    case TFieldKind::Date: {
        auto c = std::make_unique<TDateFilterField>(field);
        c->Value1 = ReadStoredDouble(store, entry, QStringLiteral("DateValue1"), -1.0);
        c->Value2 = ReadStoredDouble(store, entry, QStringLiteral("DateValue2"), -1.0);
        return c;
    }
    case TFieldKind::Float: {
        auto c = std::make_unique<TFloatFilterField>(field);
        c->Value1 = ReadStoredDouble(store, entry, QStringLiteral("FloatValue1"), -1.0);
        c->Value2 = ReadStoredDouble(store, entry, QStringLiteral("FloatValue2"), -1.0);
        return c;
    }
    case TFieldKind::Boolean: {
        auto c = std::make_unique<TBoolFilterField>(field);
        // A missing value defaults to 2, and any value outside 0 and 1 is also turned into 2.
        const int value = store.ReadInteger(entry, QStringLiteral("BoolValue"), 2);
        c->BoolValue = value == 0 || value == 1 ? value : 2;
        return c;
    }
    case TFieldKind::String:
    case TFieldKind::FileReference: {
        auto c = std::make_unique<TStringFilterField>(field);
        c->SearchText = store.ReadString(entry, QStringLiteral("StringValue"));
        return c;
    }
    // Lookup and credit fields leave the switch and are decided below by the field's
    // FilterByValues flag.
    case TFieldKind::Lookup:
    case TFieldKind::Credit:
        break;
    }
    // Without FilterByValues, the stored LookupValue key holds search text and not identifiers.
    if (!static_cast<const TLookupDataField*>(field)->FilterByValues) {
        auto c = std::make_unique<TLookupFilterField>(field);
        c->SearchText = store.ReadString(entry, KeyLookupValue);
        return c;
    }
    // A values condition with no stored values is dropped rather than loaded empty.
    const int valueCount = ReadCount(store, entry);
    if (valueCount == 0)
        return nullptr;
    std::unique_ptr<TMultiLookupFilterField> c;
    // Credit fields get the credit matcher, which searches the whole credit list.
    if (field->Kind() == TFieldKind::Credit)
        c = std::make_unique<TMultiCreditFilterField>(field, Root);
    else
        c = std::make_unique<TMultiLookupFilterField>(field, Root);
    c->Values.reserve(size_t(valueCount));
    // A missing indexed key reads as -1, which the value set ignores when matching.
    for (int i = 0; i < valueCount; ++i)
        c->Values.push_back(store.ReadInteger(entry, KeyLookupValue + QString::number(i), -1));
    return c;
}

// ---------------------------------------------------------------- TPreparedFilter

TPreparedFilter::TPreparedFilter(const TFilterFieldRefList& filter)
    : FActive(filter.IsActive()), FAll(filter.Combination == 0)
{
    // A snapshot is taken: later edits to the filter do not reach these matchers. The matchers
    // keep references to the conditions' fields, which must outlive this object.
    if (FActive)
        for (int i = 0; i < filter.Count(); ++i)
            FMatchers.push_back(filter.Condition(i)->Prepare(filter.CaseSensitive));
}

bool TPreparedFilter::Passes(const TDataItem& item) const
{
    if (!FActive)
        return true;
    // With AND, the first failing matcher gives false; with OR, the first matching one gives true.
    for (const auto& m : FMatchers)
        if (m->Matches(item) != FAll)
            return !FAll;
    // Reached only when no matcher decided: true for AND, where all held, and false for OR, where
    // none held.
    return FAll;
}
