/*
 * Describes the music filter dialog as static tables of pages and controls, and converts between a
 * filter's conditions and one plain value per control entry. LoadFilterControls reads each
 * control's condition from the filter into the value at that control's index. StoreFilterControls
 * empties the filter and appends one new condition for each filled-in control, in table order.
 * Both skip an entry whose field is missing from the catalogue or whose level does not match the
 * view, so Values stays aligned by index with MusicFilterControls().
 */
#include "editors/cFilterEditor.h"

#include "Music/cMusicData.h"

#include <QCoreApplication>
#include <QDate>
#include <cmath>

namespace {

// Looks up a field identifier in the global catalogue. It returns null when there is no catalogue
// or no such field, and the callers then skip that control.
const TDataField* FieldOf(int id)
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    return catalogue ? catalogue->FieldByID(id) : nullptr;
}

} // namespace

const std::vector<TFilterPageDef>& FilterPages()
{
    // The captions are only marked for translation and stay English here. Their order is the page
    // numbering that MusicFilterControls uses.
    static const std::vector<TFilterPageDef> pages = {
        {QT_TRANSLATE_NOOP("TfmFilter", "Main"), "tsMain"},
        {QT_TRANSLATE_NOOP("TfmFilter", "Tracks"), "tsTracks"},
        {QT_TRANSLATE_NOOP("TfmFilter", "Recording"), "tsRecording"},
        {QT_TRANSLATE_NOOP("TfmFilter", "Personal"), "tsPersonal"},
        {QT_TRANSLATE_NOOP("TfmFilter", "User Defined"), "tsUserDefined"},
    };
    return pages;
}

const std::vector<TFilterControlDef>& MusicFilterControls()
{
    using K = TFilterControlKind;
    using namespace MusicField;
    // Page indices into FilterPages(), which must be listed in the same order.
    enum { Main, Tracks, Recording, Personal, User };
    // Built once, on the first call. An entry's position is its index in TFilterControls::Values,
    // so inserting one shifts every later value. Short entries take the defaults Level 0 (any
    // view) and Maximum 100. BPM sets its maximum to 999; Price writes level 0 explicitly and sets
    // its maximum to 1000000.
    static const std::vector<TFilterControlDef> controls = {
        {"edTitle", nullptr, Title, K::Text, Main},
        {"edHeaderTitle", nullptr, Header, K::Text, Main, LevelTrack},
        {"clYear", nullptr, Year, K::LookupSet, Main},
        {"cbArtist", nullptr, Artist, K::Lookup, Main},
        {"clFormat", nullptr, Format, K::LookupSet, Main},
        {"ckInCollection", nullptr, InCollection, K::Check, Main},
        {"ckRare", nullptr, Rare, K::Check, Main},
        {"cbConductor", nullptr, Conductor, K::Lookup, Main},
        {"cbOrchestra", nullptr, Orchestra, K::Lookup, Main},
        {"edSoloists", nullptr, Soloists, K::Text, Main},
        {"cbLabel", nullptr, Label, K::Lookup, Main},
        {"edNumber", nullptr, LabelNumber, K::Text, Main},
        {"cbSongwriter", nullptr, Songwriter, K::Lookup, Main, LevelTrack},
        {"edLength1", "edLength2", Length, K::LengthRange, Tracks},
        {"edNrDiscs1", "edNrDiscs2", NrDiscs, K::IntRange, Tracks, LevelAlbum},
        {"edNrTracks1", "edNrTracks2", NrTracks, K::IntRange, Tracks, LevelAlbum},
        {"cbStudio", nullptr, Studio, K::Lookup, Recording},
        {"cbProducer", nullptr, Producer, K::Lookup, Recording},
        {"cbEngineer", nullptr, Engineer, K::Lookup, Recording},
        {"ckMono", nullptr, Mono, K::Check, Recording},
        {"ckLive", nullptr, Live, K::Check, Recording},
        {"cbAD", nullptr, AD, K::Choice, Recording},
        {"edBPM1", "edBPM2", BPM, K::IntRange, Recording, LevelTrack, 999},
        {"dtRecordingDateFrom", "dtRecordingDateTo", RecordingDate, K::DateRange, Recording},
        {"clGenre", nullptr, Genre, K::CreditSet, Personal},
        {"clOwner", nullptr, Owner, K::LookupSet, Personal},
        {"edLocation", nullptr, Location, K::Text, Personal},
        {"clStore", nullptr, Store, K::LookupSet, Personal},
        {"edNotes", nullptr, Notes, K::Text, Personal},
        {"edRating1", "edRating2", Rating, K::IntRange, Personal},
        {"dtPurchaseDateFrom", "dtPurchaseDateTo", PurchaseDate, K::DateRange, Personal},
        {"edPrice1", "edPrice2", Price, K::FloatRange, Personal, 0, 1000000},
        {"edAlbumText1", nullptr, AlbumText1, K::Text, User},
        {"edAlbumText2", nullptr, AlbumText2, K::Text, User},
        {"edTrackText1", nullptr, TrackText1, K::Text, User, LevelTrack},
        {"cbAlbumLookup1", nullptr, AlbumLookup1, K::Lookup, User},
        {"cbAlbumLookup2", nullptr, AlbumLookup2, K::Lookup, User},
        {"cbTrackLookup1", nullptr, TrackLookup1, K::Lookup, User, LevelTrack},
    };
    return controls;
}

QStringList ADChoices()
{
    return {QStringLiteral("AAD"), QStringLiteral("ADD"), QStringLiteral("DAD"), QStringLiteral("DDD"),
            QStringLiteral("N/A")};
}

bool FilterControlEnabled(const TFilterControlDef& def, int level)
{
    return def.Level == 0 || def.Level == level;
}

TFilterControls LoadFilterControls(const TFilterFieldRefList& filter, int level)
{
    using K = TFilterControlKind;
    TFilterControls out;
    // Any nonzero combination becomes 1, so the dialog only ever sees 0 or 1.
    out.Combination = filter.Combination == 0 ? 0 : 1;
    out.CaseSensitive = filter.CaseSensitive;
    const auto& defs = MusicFilterControls();
    // Every entry gets a value, including the ones skipped below. Those keep the blank defaults:
    // empty text, no ticks, State 2 and -1 on both sides.
    out.Values.resize(defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        const TFilterControlDef& def = defs[i];
        const TDataField* field = FieldOf(def.FieldID);
        if (!field || !FilterControlEnabled(def, level))
            continue;
        TFilterControlValue& v = out.Values[i];
        switch (def.Kind) {
        case K::Text:
        case K::Lookup:
        case K::Choice: v.Text = filter.FindStringCondition(field); break;
        case K::LookupSet: v.Checked = filter.FindLookupValues(field); break;
        case K::CreditSet: v.Checked = filter.FindCreditValues(field); break;
        case K::Check: v.State = filter.FindBoolValue(field); break;
        case K::LengthRange:
        case K::IntRange: {
            // Both sides start at -1, the blank mark, before the filter fills them in. They are
            // then widened into the value's double fields.
            int a = -1, b = -1;
            filter.FindIntegerRange(field, a, b);
            v.From = a;
            v.To = b;
            break;
        }
        case K::DateRange: filter.FindDateRange(field, v.From, v.To); break;
        case K::FloatRange: filter.FindFloatRange(field, v.From, v.To); break;
        }
    }
    return out;
}

void StoreFilterControls(const TFilterControls& controls, TFilterFieldRefList& filter, int level)
{
    using K = TFilterControlKind;
    // All existing conditions are dropped first, so conditions of skipped controls (other level or
    // missing field) do not survive a store.
    filter.FreeAll();
    filter.Combination = controls.Combination;
    filter.CaseSensitive = controls.CaseSensitive;
    const auto& defs = MusicFilterControls();
    // Stopping at Values.size() keeps a shorter value list from being read past its end. Entries
    // beyond it add nothing.
    for (size_t i = 0; i < defs.size() && i < controls.Values.size(); ++i) {
        const TFilterControlDef& def = defs[i];
        const TDataField* field = FieldOf(def.FieldID);
        if (!field || !FilterControlEnabled(def, level))
            continue;
        const TFilterControlValue& v = controls.Values[i];
        switch (def.Kind) {
        case K::Text:
        // Text and Choice both become a string condition; Lookup gets a lookup condition instead.
        case K::Choice:
            if (!v.Text.isEmpty())
                filter.AddCondition(std::make_unique<TStringFilterField>(field))->SearchText = v.Text;
            break;
        case K::Lookup:
            if (!v.Text.isEmpty())
                filter.AddCondition(std::make_unique<TLookupFilterField>(field))->SearchText = v.Text;
            break;
        case K::LookupSet:
            if (!v.Checked.empty())
                filter.AddCondition(std::make_unique<TMultiLookupFilterField>(field, filter.Root))->Values = v.Checked;
            break;
        case K::CreditSet:
            if (!v.Checked.empty())
                filter.AddCondition(std::make_unique<TMultiCreditFilterField>(field, filter.Root))->Values = v.Checked;
            break;
        case K::Check:
            // Grayed (2), or any other state, adds no condition.
            if (v.State == 0 || v.State == 1)
                filter.AddCondition(std::make_unique<TBoolFilterField>(field))->BoolValue = v.State;
            break;
        case K::LengthRange:
        case K::IntRange:
            // A condition is added when either side is filled in, and the blank side is written as
            // -1. For example, From 3.7 and To -1 give Value1 3 (truncated) and Value2 -1.
            if (v.From >= 0 || v.To >= 0) {
                auto* c = filter.AddCondition(std::make_unique<TIntegerFilterField>(field));
                c->Value1 = v.From >= 0 ? int(v.From) : -1;
                c->Value2 = v.To >= 0 ? int(v.To) : -1;
            }
            break;
        case K::DateRange:
            // For dates, 0 is blank as well: only a positive day count sets a limit, so From 0 is
            // written as -1.
            if (v.From > 0 || v.To > 0) {
                auto* c = filter.AddCondition(std::make_unique<TDateFilterField>(field));
                c->Value1 = v.From > 0 ? v.From : -1.0;
                c->Value2 = v.To > 0 ? v.To : -1.0;
            }
            break;
        case K::FloatRange:
            // Unlike dates, a price side of 0 counts as filled in.
            if (v.From >= 0 || v.To >= 0) {
                auto* c = filter.AddCondition(std::make_unique<TFloatFilterField>(field));
                c->Value1 = v.From >= 0 ? v.From : -1.0;
                c->Value2 = v.To >= 0 ? v.To : -1.0;
            }
            break;
        }
    }
}

QString LengthText(double seconds)
{
    // Any negative input gives empty text; otherwise the fraction is truncated before formatting.
    return seconds < 0 ? QString() : FormatLength(qint64(seconds));
}

std::vector<TLookupValue> LookupValues(const TRootItem& root, int fieldID)
{
    std::vector<TLookupValue> out;
    // A field without a lookup list in this collection yields an empty vector.
    TLookupList* list = root.LookupListByID(fieldID);
    if (!list)
        return out;
    QStringList names;
    std::vector<TLookupItem*> entries;
    // FillStrings fills names and entries as parallel lists. If names is shorter, names.value
    // gives an empty text for the missing ones.
    list->FillStrings(names, entries);
    out.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        out.push_back({names.value(int(i)), entries[i]->GetID()});
    return out;
}

