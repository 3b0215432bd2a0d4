#pragma once
// Filters: conditions on fields, combined all-must-hold or any-may-hold, with
// case-sensitive text matching and an on/off switch, describing themselves in
// one line and kept in the settings store. Included through cData.h.

#include <climits>

// A condition made ready for one filter run (search text folded, value sets
// sorted once), then asked for every item of the run.
class TFilterMatcher
{
public:
    virtual ~TFilterMatcher() = default;
    virtual bool Matches(const TDataItem& item) const = 0;
};

// A condition on one field; its kind follows the field's definition class.
class TFilterField : public TDataFieldRef
{
public:
    using TDataFieldRef::TDataFieldRef;

    // One line for the status pane, e.g. ("rock" in Title).
    virtual QString GetDescription() const = 0;
    // Whether item meets the condition (prepares it for this one item).
    virtual bool Matches(const TDataItem& item, bool caseSensitive) const;
    // The condition ready for a run over many items.
    virtual std::unique_ptr<TFilterMatcher> Prepare(bool caseSensitive) const = 0;
    // Writes the condition's values into its entry's sub-section (besides "Field").
    virtual void SaveValues(TSettingsStore& store, const QString& entrySection) const = 0;
};

// Text: SearchText occurs in the item's text of the field. An empty search
// text never matches.
class TStringFilterField : public TFilterField
{
public:
    // field: a text-kind field (text, file reference, lookup, credit, yes/no).
    explicit TStringFilterField(const TDataField* field);

    QString SearchText;

    QString GetDescription() const override;
    std::unique_ptr<TFilterMatcher> Prepare(bool caseSensitive) const override;
    void SaveValues(TSettingsStore& store, const QString& entrySection) const override;

protected:
    struct TLookupTag {};
    TStringFilterField(const TDataField* field, TLookupTag);
};

// Lookup text: SearchText occurs in the sort name or the name of the item's
// lookup value of the field (inherited); no value never matches.
class TLookupFilterField : public TStringFilterField
{
public:
    explicit TLookupFilterField(const TDataField* field);

    std::unique_ptr<TFilterMatcher> Prepare(bool caseSensitive) const override;
    void SaveValues(TSettingsStore& store, const QString& entrySection) const override;
};

// Lookup values: the identifier of the item's lookup value of the field
// (inherited; the first one of a multi-valued field) is among Values.
class TMultiLookupFilterField : public TFilterField
{
public:
    // root: the collection whose lookup list names Values in the description.
    TMultiLookupFilterField(const TDataField* field, const TRootItem* root);

    std::vector<int> Values;
    const TRootItem* Root;

    QString GetDescription() const override;
    std::unique_ptr<TFilterMatcher> Prepare(bool caseSensitive) const override;
    void SaveValues(TSettingsStore& store, const QString& entrySection) const override;

protected:
    struct TCreditTag {};
    TMultiLookupFilterField(const TDataField* field, const TRootItem* root, TCreditTag);
};

// Credit values: some value of the item's credit list of the field
// (inherited) is among Values.
class TMultiCreditFilterField : public TMultiLookupFilterField
{
public:
    TMultiCreditFilterField(const TDataField* field, const TRootItem* root);

    std::unique_ptr<TFilterMatcher> Prepare(bool caseSensitive) const override;
};

// The ranges below treat a bound of -1 as not given: a condition with only
// one bound matches on that bound alone.

// Integer range: Value1 <= value <= Value2.
class TIntegerFilterField : public TFilterField
{
public:
    explicit TIntegerFilterField(const TDataField* field);

    int Value1 = 0;
    int Value2 = INT_MAX;

    QString GetDescription() const override;
    std::unique_ptr<TFilterMatcher> Prepare(bool caseSensitive) const override;
    void SaveValues(TSettingsStore& store, const QString& entrySection) const override;
};

// Date range by whole days: the day of Value1 <= the day of the value <= the
// day of Value2, so the upper bound includes the whole of its day.
class TDateFilterField : public TFilterField
{
public:
    explicit TDateFilterField(const TDataField* field);

    double Value1 = -1.0;
    double Value2 = -1.0;

    QString GetDescription() const override;
    std::unique_ptr<TFilterMatcher> Prepare(bool caseSensitive) const override;
    void SaveValues(TSettingsStore& store, const QString& entrySection) const override;
};

// Floating-point range: Value1 <= value <= Value2.
class TFloatFilterField : public TFilterField
{
public:
    explicit TFloatFilterField(const TDataField* field);

    double Value1 = -1.0;
    double Value2 = -1.0;

    QString GetDescription() const override;
    std::unique_ptr<TFilterMatcher> Prepare(bool caseSensitive) const override;
    void SaveValues(TSettingsStore& store, const QString& entrySection) const override;
};

// Yes/no: the item's value equals BoolValue (0 no, 1 yes); 2 ("Yes or No")
// lets every item pass.
class TBoolFilterField : public TFilterField
{
public:
    explicit TBoolFilterField(const TDataField* field);

    int BoolValue = 2;

    QString GetDescription() const override;
    std::unique_ptr<TFilterMatcher> Prepare(bool caseSensitive) const override;
    void SaveValues(TSettingsStore& store, const QString& entrySection) const override;
};

// The filter: an owning list of conditions.
class TFilterFieldRefList : public TDataFieldRefList, public TItemFilter
{
public:
    // root: the collection the filter works on; conditions on lookup values
    // read from the store name their values through its lookup lists.
    explicit TFilterFieldRefList(const TRootItem* root = nullptr) : Root(root) {}

    const TRootItem* Root;
    int Combination = 0;  // 0 every condition must hold (AND), otherwise one suffices (OR)
    bool CaseSensitive = false;
    bool Enabled = true;

    TFilterField* Condition(int position) const { return As<TFilterField>(position); }
    // Appends a condition and answers it.
    template <class T>
    T* AddCondition(std::unique_ptr<T> condition)
    {
        T* p = condition.get();
        Add(std::move(condition));
        return p;
    }

    // Another collection is shown: the list and every condition naming lookup
    // values follow it (the one before may be freed).
    void SetRoot(const TRootItem* root);

    bool IsActive() const { return Enabled && Count() > 0; }
    // True when the filter is not active; otherwise by Combination. Each call
    // prepares the conditions for that one item: a run over many items uses
    // SelectItems or a TPreparedFilter instead.
    bool Matches(const TDataItem& item) const;
    bool Passes(const TDataItem& item) const override { return Matches(item); }
    // "[None]" without conditions; otherwise the conditions' descriptions
    // joined by " AND " or " OR ". Enabled plays no part.
    QString GetDescription() const;

    // The items that pass, in their order; every condition is prepared once for the run.
    template <class T>
    std::vector<T*> SelectItems(const std::vector<T*>& items) const;

    // The first condition of each kind on field, for the filter editor.
    QString FindStringCondition(const TDataField* field) const;
    bool FindIntegerRange(const TDataField* field, int& value1, int& value2) const;
    bool FindDateRange(const TDataField* field, double& value1, double& value2) const;
    bool FindFloatRange(const TDataField* field, double& value1, double& value2) const;
    int FindBoolValue(const TDataField* field) const;
    std::vector<int> FindLookupValues(const TDataField* field) const;
    std::vector<int> FindCreditValues(const TDataField* field) const;

    // Loading appends conditions; a stored filter without "Enabled" is off.
    void LoadFromStore(const TSettingsStore& store, const QString& section) override;
    void SaveToStore(TSettingsStore& store, const QString& section) const override;

protected:
    bool Accepts(const TDataObject& item) const override;

private:
    // The condition stored in one entry's sub-section, or none.
    std::unique_ptr<TFilterField> LoadCondition(const TSettingsStore& store, const QString& entrySection) const;
};

// A filter made ready for a run over many items: its conditions prepared once.
class TPreparedFilter : public TItemFilter
{
public:
    explicit TPreparedFilter(const TFilterFieldRefList& filter);
    bool Passes(const TDataItem& item) const override;

private:
    bool FActive;
    bool FAll;
    std::vector<std::unique_ptr<TFilterMatcher>> FMatchers;
};

template <class T>
std::vector<T*> TFilterFieldRefList::SelectItems(const std::vector<T*>& items) const
{
    if (!IsActive())
        return items;
    const TPreparedFilter prepared(*this);
    std::vector<T*> out;
    for (T* item : items)
        if (prepared.Passes(*item))
            out.push_back(item);
    return out;
}
