#pragma once
// The filter editor's logic: the controls of the music filter dialog as a
// table (which field each one filters, with which kind of condition, on
// which page and level), their values as plain data, and the two ways
// between values and a filter. The dialog only shows these values.

#include "Shared/cData.h"
#include "editors/cItemEditing.h"

#include <QStringList>
#include <vector>

enum class TFilterControlKind {
    Text,        // text box: a text condition
    Lookup,      // combo box of lookup values: a lookup-name condition
    Choice,      // combo box of fixed texts: a text condition
    LookupSet,   // check list of lookup values: the ticked values
    CreditSet,   // check list of credit values: the ticked values
    Check,       // three-state check box: yes or no, grayed for none
    LengthRange, // two "mm:ss" boxes: a range of seconds
    IntRange,    // two spin boxes
    DateRange,   // two date pickers with a tick each
    FloatRange,  // two spin boxes taking fractions
};

struct TFilterControlDef
{
    const char* Name;   // the control's object name (the first of a pair)
    const char* Name2;  // the second of a pair, else nullptr
    int FieldID;
    TFilterControlKind Kind;
    int Page;           // position in FilterPages()
    int Level = 0;      // 0 any view, else only the album (2) or track (3) view
    int Maximum = 100;  // ranges
};

// The pages: caption and object name.
struct TFilterPageDef
{
    const char* Caption;  // English; the filter window translates it
    const char* Name;
};
const std::vector<TFilterPageDef>& FilterPages();

// The music controls in the order their conditions are appended, which is
// the order the filter describes itself in.
const std::vector<TFilterControlDef>& MusicFilterControls();
// The drop-down of the A/D box.
QStringList ADChoices();

// The value of one control. Ranges use -1 for a side left blank (or a date
// not ticked); Check uses 0 no, 1 yes, 2 grayed.
struct TFilterControlValue
{
    QString Text;
    std::vector<int> Checked;  // identifiers of the ticked lookup values
    int State = 2;
    double From = -1;
    double To = -1;

    bool operator==(const TFilterControlValue&) const = default;
};

struct TFilterControls
{
    int Combination = 0;
    bool CaseSensitive = false;
    std::vector<TFilterControlValue> Values;  // one per entry of MusicFilterControls()
};

// Whether the control takes part in a view of level.
bool FilterControlEnabled(const TFilterControlDef& def, int level);

// The controls as the filter fills them; controls of the other level stay blank.
TFilterControls LoadFilterControls(const TFilterFieldRefList& filter, int level);
// Rewrites the filter from the controls: every condition goes, combination and
// case sensitivity are set, then one condition per filled-in control of the
// level. Blank sides of a range (and an unticked date) set no limit there.
void StoreFilterControls(const TFilterControls& controls, TFilterFieldRefList& filter, int level);

// "%.2d:%.2d" of minutes and seconds; empty for -1.
QString LengthText(double seconds);

// A lookup value offered by a combo box or check list.
struct TLookupValue
{
    QString Text;  // the sort form
    int ID = -1;
};
// The values of the field's lookup list sorted by sort form (the list is
// sorted so too); none when the collection has no list for the field.
std::vector<TLookupValue> LookupValues(const TRootItem& root, int fieldID);

