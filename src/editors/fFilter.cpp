/*
 * Edits a filter through a tabbed dialog of field controls. The filter is turned into control
 * values on opening and back into conditions only when OK is pressed. TfmFilterBase holds the
 * buttons, the AND/OR choice and case sensitivity. TfmFilter builds one TControl per entry of
 * MusicFilterControls() and keeps FControls in that same order, so index i names the same field in
 * every loop. Prepare must run before exec: it restores placement, picks the first page, sets
 * captions, fills the lookup lists and only then loads the controls. TBlankSpinBox and
 * TBlankDoubleSpinBox let a range bound stay empty, read as -1.
 */
#include "editors/fFilter.h"

#include "Music/cMusicData.h"
#include "shell/fFormPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// ---------------------------------------------------------------- blank spin boxes

TBlankSpinBox::TBlankSpinBox(QWidget* parent) : QSpinBox(parent)
{
    // -1 is the blank value. Callers may raise the maximum; the minimum stays -1.
    setRange(-1, 100);
    setValue(-1);
}

QString TBlankSpinBox::textFromValue(int value) const
{
    // Any negative value shows as an empty box, so -1 reads as no bound.
    return value < 0 ? QString() : QSpinBox::textFromValue(value);
}

int TBlankSpinBox::valueFromText(const QString& text) const
{
    // Clearing the text gives -1. For example, deleting "12" leaves the value -1 and, through
    // textFromValue, an empty box.
    return text.trimmed().isEmpty() ? -1 : QSpinBox::valueFromText(text);
}

QValidator::State TBlankSpinBox::validate(QString& text, int& pos) const
{
    // Empty text must validate as Acceptable, or the box would refuse to be cleared.
    return text.trimmed().isEmpty() ? QValidator::Acceptable : QSpinBox::validate(text, pos);
}

TBlankDoubleSpinBox::TBlankDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    // Same scheme as TBlankSpinBox, with two decimals.
    setDecimals(2);
    setRange(-1, 100);
    setValue(-1);
}

QString TBlankDoubleSpinBox::textFromValue(double value) const
{
    return value < 0 ? QString() : QDoubleSpinBox::textFromValue(value);
}

double TBlankDoubleSpinBox::valueFromText(const QString& text) const
{
    return text.trimmed().isEmpty() ? -1 : QDoubleSpinBox::valueFromText(text);
}

QValidator::State TBlankDoubleSpinBox::validate(QString& text, int& pos) const
{
    return text.trimmed().isEmpty() ? QValidator::Acceptable : QDoubleSpinBox::validate(text, pos);
}

// ---------------------------------------------------------------- TfmFilterBase

TfmFilterBase::TfmFilterBase(TFilterFieldRefList& filter, int level, TSettingsStore* store, QWidget* parent)
    : QDialog(parent), FFilter(filter), FLevel(level), FStore(store)
{
    setObjectName(QStringLiteral("fmFilter"));
    setWindowTitle(tr("Filter"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(499, 378);

    pcFilter = new QTabWidget(this);
    pcFilter->setObjectName(QStringLiteral("pcFilter"));
    pcFilter->setUsesScrollButtons(false);  // every page's tab in sight, in any language

    btOk = new QPushButton(tr("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btCancel = new QPushButton(tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    auto* rgAndOr = new QGroupBox(tr("&Combination"), this);
    rgAndOr->setObjectName(QStringLiteral("rgAndOr"));
    rbAnd = new QRadioButton(tr("AND"), rgAndOr);
    rbAnd->setObjectName(QStringLiteral("rbAnd"));
    rbOr = new QRadioButton(tr("OR"), rgAndOr);
    rbOr->setObjectName(QStringLiteral("rbOr"));
    auto* andOr = new QVBoxLayout(rgAndOr);
    andOr->addWidget(rbAnd);
    andOr->addWidget(rbOr);
    ckCaseSensitive = new QCheckBox(tr("Case &Sensitive"), this);
    ckCaseSensitive->setObjectName(QStringLiteral("ckCaseSensitive"));
    btClearAll = new QPushButton(tr("&Clear Filter"), this);
    btClearAll->setObjectName(QStringLiteral("btClearAll"));

    auto* side = new QVBoxLayout;
    side->addWidget(btOk);
    side->addWidget(btCancel);
    side->addSpacing(12);
    side->addWidget(rgAndOr);
    side->addWidget(ckCaseSensitive);
    side->addStretch(1);
    side->addWidget(btClearAll);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pcFilter, 1);
    layout->addLayout(side);

    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Clear Filter only resets the controls; nothing reaches FFilter unless OK follows.
    connect(btClearAll, &QPushButton::clicked, this, &TfmFilterBase::ClearAll);
}

void TfmFilterBase::Prepare()
{
    if (FStore) {
        // A saved placement takes the place of centring; Execute centres the dialog only when
        // there is no store.
        TFormPlacement::RestorePlacement(this, *FStore);
        // A size saved by an older, narrower window still shows every page's tab.
        if (width() < sizeHint().width())
            resize(sizeHint().width(), height());
    }
    // Pages are found by object name, which BuildPages takes from FilterPages(). Without a page
    // named tsMain, the first page is shown.
    if (QWidget* main = pcFilter->findChild<QWidget*>(QStringLiteral("tsMain")))
        pcFilter->setCurrentWidget(main);
    else if (pcFilter->count() > 0)
        pcFilter->setCurrentIndex(0);
    // Order matters here. The lookup lists must hold their items before LoadControls runs, since
    // SetValues can tick only list items that already exist.
    SetFieldCaptions();
    FillLookupLists();
    LoadControls(FFilter);
}

void TfmFilterBase::LoadControls(const TFilterFieldRefList& filter)
{
    (filter.Combination == 0 ? rbAnd : rbOr)->setChecked(true);
    ckCaseSensitive->setChecked(filter.CaseSensitive);
}

void TfmFilterBase::StoreControls(TFilterFieldRefList& filter)
{
    // The generic store empties the filter of its conditions and keeps only the two settings.
    filter.FreeAll();
    filter.Combination = rbOr->isChecked() ? 1 : 0;
    filter.CaseSensitive = ckCaseSensitive->isChecked();
}

void TfmFilterBase::ClearAll()
{
    // A fresh filter on the same root, keeping AND/OR and case sensitivity, is loaded. The field
    // controls therefore blank out while those two settings stay, and FFilter itself is untouched
    // until OK.
    TFilterFieldRefList empty(FFilter.Root);
    empty.Combination = FFilter.Combination;
    empty.CaseSensitive = FFilter.CaseSensitive;
    LoadControls(empty);
}

void TfmFilterBase::accept()
{
    StoreControls(FFilter);
    QDialog::accept();
}

void TfmFilterBase::done(int result)
{
    // done runs for OK and Cancel alike, so the placement is saved either way.
    if (FStore)
        TFormPlacement::SavePlacement(this, *FStore);
    QDialog::done(result);
}

// ---------------------------------------------------------------- TfmFilter

namespace {

// The field's name as the user named it, shortcut marker included.
QString FieldCaption(int fieldID)
{
    // Returns an empty string when there is no catalogue or no field with this ID.
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    const TDataField* field = catalogue ? catalogue->FieldByID(fieldID) : nullptr;
    return field ? field->GetName() : QString();
}

QWidget* Named(QWidget* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TfmFilter::TfmFilter(TFilterFieldRefList& filter, int level, TSettingsStore* store, QWidget* parent)
    : TfmFilterBase(filter, level, store, parent)
{
    // BuildPages must come first, because FitPersonalPage measures the controls it creates.
    BuildPages();
    FitPersonalPage();
    // Wide enough for every page's tab, and tall enough for most of the main page.
    resize(std::max(width(), sizeHint().width()), std::max({height(), 480, minimumSizeHint().height()}));
}

int TfmFilter::Execute(TFilterFieldRefList& filter, QWidget* owner, int level, TSettingsStore* store)
{
    TfmFilter dialog(filter, level, store, owner);
    dialog.Prepare();
    // With a store, Prepare restores a saved placement; only without one is the dialog centred.
    if (!store)
        TFormPlacement::CenterOnOwner(&dialog, owner);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

void TfmFilter::BuildPages()
{
    using K = TFilterControlKind;
    std::vector<QFormLayout*> forms;
    // One scroll area is made per page, in FilterPages() order. forms keeps the same order, so
    // def.Page picks a control's page.
    for (const TFilterPageDef& page : FilterPages()) {
        auto* scroll = new QScrollArea(pcFilter);
        // The object name lets Prepare and FitPersonalPage find tsMain and tsPersonal.
        scroll->setObjectName(QString::fromLatin1(page.Name));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The page is no stop of its own: it scrolls to the control that takes the focus.
        scroll->setFocusPolicy(Qt::NoFocus);
        // The ampersand marks the tab's shortcut; removing it gives a readable accessible name.
        scroll->setAccessibleName(tr(page.Caption).remove(u'&'));
        auto* body = new QWidget(scroll);
        forms.push_back(new QFormLayout(body));
        scroll->setWidget(body);
        pcFilter->addTab(scroll, tr(page.Caption));
    }
    const auto& defs = MusicFilterControls();
    // FControls is sized to the definitions, so index i pairs defs[i] with FControls[i] in every
    // later loop.
    FControls.resize(defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        const TFilterControlDef& def = defs[i];
        QFormLayout* form = forms[size_t(def.Page)];
        QWidget* body = form->parentWidget();
        TControl& c = FControls[i];
        switch (def.Kind) {
        case K::Text: c.First = Named(new QLineEdit(body), def.Name); break;
        case K::Lookup:
        case K::Choice: {
            auto* combo = new QComboBox(body);
            // The combo is editable so a value outside the list can be typed; NoInsert keeps typed
            // text out of the list.
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            if (def.Kind == K::Choice)
                combo->addItems(ADChoices());
            if (def.FieldID == MusicField::Artist)
                combo->setMaxVisibleItems(15);
            c.First = Named(combo, def.Name);
            break;
        }
        case K::LookupSet:
        case K::CreditSet: {
            auto* list = new QListWidget(body);
            list->setMaximumHeight(90);
            c.First = Named(list, def.Name);
            break;
        }
        case K::Check: {
            auto* check = new QCheckBox(body);
            // Partly checked is a third state, stored as 2 next to checked (1) and unchecked (0).
            check->setTristate(true);
            c.First = Named(check, def.Name);
            break;
        }
        case K::LengthRange: {
            auto* a = new QLineEdit(body);
            auto* b = new QLineEdit(body);
            // The mask takes two digits, a colon and two digits; Values reads the text back with
            // ParseLengthText.
            a->setInputMask(QStringLiteral("99:99"));
            b->setInputMask(QStringLiteral("99:99"));
            c.First = Named(a, def.Name);
            c.Second = Named(b, def.Name2);
            break;
        }
        case K::IntRange: {
            auto* a = new TBlankSpinBox(body);
            auto* b = new TBlankSpinBox(body);
            // Only the maximum comes from the definition; the minimum stays -1 so the bound can be
            // blank.
            a->setMaximum(def.Maximum);
            b->setMaximum(def.Maximum);
            c.First = Named(a, def.Name);
            c.Second = Named(b, def.Name2);
            break;
        }
        case K::FloatRange: {
            auto* a = new TBlankDoubleSpinBox(body);
            auto* b = new TBlankDoubleSpinBox(body);
            a->setMaximum(def.Maximum);
            b->setMaximum(def.Maximum);
            c.First = Named(a, def.Name);
            c.Second = Named(b, def.Name2);
            break;
        }
        case K::DateRange: {
            auto* a = new QDateEdit(body);
            auto* b = new QDateEdit(body);
            a->setCalendarPopup(true);
            b->setCalendarPopup(true);
            // A date edit cannot be blank, so the tick box beside it decides whether the bound
            // counts. The date starts at today.
            a->setDate(QDate::currentDate());
            b->setDate(QDate::currentDate());
            c.First = Named(a, def.Name);
            c.Second = Named(b, def.Name2);
            c.FirstTick = new QCheckBox(body);
            c.FirstTick->setObjectName(QString::fromLatin1(def.Name) + QStringLiteral("Check"));
            c.SecondTick = new QCheckBox(body);
            c.SecondTick->setObjectName(QString::fromLatin1(def.Name2) + QStringLiteral("Check"));
            break;
        }
        }
        c.Label = new QLabel(body);
        // The buddy lets the shortcut letter in the label's caption move the focus to the first
        // control.
        c.Label->setBuddy(c.First);
        // Range rows read "between [tick] from and [tick] to", with the two inputs sharing the
        // spare width.
        if (c.Second) {
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(tr("between"), body));
            if (c.FirstTick)
                row->addWidget(c.FirstTick);
            row->addWidget(c.First, 1);
            row->addWidget(new QLabel(tr("and"), body));
            if (c.SecondTick)
                row->addWidget(c.SecondTick);
            row->addWidget(c.Second, 1);
            form->addRow(c.Label, row);
        } else {
            form->addRow(c.Label, c.First);
        }
        // Controls that the level does not allow are disabled. Values skips them, so their value
        // stays the default one.
        const bool enabled = FilterControlEnabled(def, FLevel);
        for (QWidget* w : {c.First, c.Second, static_cast<QWidget*>(c.FirstTick), static_cast<QWidget*>(c.SecondTick)})
            if (w)
                w->setEnabled(enabled);
    }
}

void TfmFilter::SetFieldCaptions()
{
    const auto& defs = MusicFilterControls();
    for (size_t i = 0; i < defs.size(); ++i) {
        TControl& c = FControls[i];
        // The label text is the user's field name, shortcut marker included; an unknown field
        // leaves the label blank.
        c.Label->setText(FieldCaption(defs[i].FieldID));
        // The label names its control; a list, and each half of a range, get
        // the caption as their name.
        QString caption = c.Label->text().remove(u'&').trimmed();
        // For example, "&Year:" loses the ampersand, then the colon, and becomes "Year".
        if (caption.endsWith(u':'))
            caption.chop(1);
        if (qobject_cast<QAbstractItemView*>(c.First))
            c.First->setAccessibleName(caption);
        // Range halves are told apart, for example "Year from" and "Year to".
        if (c.Second) {
            c.First->setAccessibleName(tr("%1 from").arg(caption));
            c.Second->setAccessibleName(tr("%1 to").arg(caption));
        }
        // Each tick box takes the name of the date edit it switches.
        if (c.FirstTick)
            c.FirstTick->setAccessibleName(c.First->accessibleName());
        if (c.SecondTick)
            c.SecondTick->setAccessibleName(c.Second->accessibleName());
    }
}

void TfmFilter::FillLookupLists()
{
    using K = TFilterControlKind;
    const TRootItem* root = FFilter.Root;
    // Without a root, the combos and lists stay empty.
    if (!root)
        return;
    const auto& defs = MusicFilterControls();
    for (size_t i = 0; i < defs.size(); ++i) {
        const TFilterControlDef& def = defs[i];
        // Only these kinds draw on the collection; Choice combos keep the fixed ADChoices() items.
        if (def.Kind != K::Lookup && def.Kind != K::LookupSet && def.Kind != K::CreditSet)
            continue;
        const std::vector<TLookupValue> choices = LookupValues(*root, def.FieldID);
        if (auto* combo = qobject_cast<QComboBox*>(FControls[i].First)) {
            combo->clear();
            for (const TLookupValue& choice : choices)
                combo->addItem(choice.Text, choice.ID);
            // No item is preselected, so the combo starts blank.
            combo->setCurrentIndex(-1);
        } else if (auto* list = qobject_cast<QListWidget*>(FControls[i].First)) {
            list->clear();
            for (const TLookupValue& choice : choices) {
                auto* item = new QListWidgetItem(choice.Text, list);
                item->setData(Qt::UserRole, choice.ID);
                // Items are ticked, not selected; Values and SetValues work on check states.
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
        }
    }
    FitPersonalPage();  // the values and the names may have widened it
}

void TfmFilter::FitPersonalPage()
{
    // The Personal page shows whole, without scroll bars: the dialog is never
    // smaller than that.
    if (auto* page = pcFilter->findChild<QScrollArea*>(QStringLiteral("tsPersonal"))) {
        // The frame width counts on both sides.
        const int frame = 2 * page->frameWidth();
        // Width is the least the content accepts, and height is its full preferred height. The
        // scroll area's minimum then bounds the tab widget and, with it, the dialog.
        page->setMinimumSize(page->widget()->minimumSizeHint().width() + frame,
                             page->widget()->sizeHint().height() + frame);
    }
}

void TfmFilter::LoadControls(const TFilterFieldRefList& filter)
{
    TfmFilterBase::LoadControls(filter);
    // The base call sets AND/OR and case sensitivity. LoadFilterControls turns the filter's
    // conditions into one value per control for the level.
    SetValues(LoadFilterControls(filter, FLevel));
}

void TfmFilter::StoreControls(TFilterFieldRefList& filter)
{
    // The base is not called here, because Values() already carries the combination and case
    // sensitivity to StoreFilterControls.
    StoreFilterControls(Values(), filter, FLevel);
}

TFilterControls TfmFilter::Values() const
{
    using K = TFilterControlKind;
    TFilterControls out;
    out.Combination = rbOr->isChecked() ? 1 : 0;
    out.CaseSensitive = ckCaseSensitive->isChecked();
    const auto& defs = MusicFilterControls();
    out.Values.resize(defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        const TControl& c = FControls[i];
        TFilterControlValue& v = out.Values[i];
        // A disabled control leaves its value at the default, whatever it shows.
        if (!c.First->isEnabled())
            continue;
        switch (defs[i].Kind) {
        case K::Text: v.Text = static_cast<QLineEdit*>(c.First)->text(); break;
        case K::Lookup:
        case K::Choice: v.Text = static_cast<QComboBox*>(c.First)->currentText(); break;
        case K::LookupSet:
        case K::CreditSet: {
            const auto* list = static_cast<QListWidget*>(c.First);
            for (int r = 0; r < list->count(); ++r)
                if (list->item(r)->checkState() == Qt::Checked)
                    v.Checked.push_back(list->item(r)->data(Qt::UserRole).toInt());
            break;
        }
        case K::Check: {
            const Qt::CheckState s = static_cast<QCheckBox*>(c.First)->checkState();
            // Checked gives 1, unchecked 0, and partly checked 2.
            v.State = s == Qt::Checked ? 1 : s == Qt::Unchecked ? 0 : 2;
            break;
        }
        case K::LengthRange:
            // Text that ParseLengthText cannot read gives -1.
            v.From = ParseLengthText(static_cast<QLineEdit*>(c.First)->text()).value_or(-1);
            v.To = ParseLengthText(static_cast<QLineEdit*>(c.Second)->text()).value_or(-1);
            break;
        case K::IntRange:
            // A blank box gives -1 through TBlankSpinBox.
            v.From = static_cast<QSpinBox*>(c.First)->value();
            v.To = static_cast<QSpinBox*>(c.Second)->value();
            break;
        case K::FloatRange:
            v.From = static_cast<QDoubleSpinBox*>(c.First)->value();
            v.To = static_cast<QDoubleSpinBox*>(c.Second)->value();
            break;
        case K::DateRange:
            // An unticked bound is -1, whatever date is shown.
            v.From = c.FirstTick->isChecked() ? DateToDays(static_cast<QDateEdit*>(c.First)->date()) : -1.0;
            v.To = c.SecondTick->isChecked() ? DateToDays(static_cast<QDateEdit*>(c.Second)->date()) : -1.0;
            break;
        }
    }
    return out;
}

void TfmFilter::SetValues(const TFilterControls& values)
{
    using K = TFilterControlKind;
    (values.Combination == 0 ? rbAnd : rbOr)->setChecked(true);
    ckCaseSensitive->setChecked(values.CaseSensitive);
    const auto& defs = MusicFilterControls();
    // The loop stops at the shorter list, so a short value list leaves the remaining controls as
    // they are.
    for (size_t i = 0; i < defs.size() && i < values.Values.size(); ++i) {
        const TControl& c = FControls[i];
        const TFilterControlValue& v = values.Values[i];
        switch (defs[i].Kind) {
        case K::Text: static_cast<QLineEdit*>(c.First)->setText(v.Text); break;
        case K::Lookup:
        case K::Choice: {
            auto* combo = static_cast<QComboBox*>(c.First);
            // The index is cleared first and the edit text set after, so the stored text shows
            // even when no list item matches it.
            combo->setCurrentIndex(-1);
            combo->setEditText(v.Text);
            break;
        }
        case K::LookupSet:
        case K::CreditSet: {
            auto* list = static_cast<QListWidget*>(c.First);
            for (int r = 0; r < list->count(); ++r) {
                QListWidgetItem* item = list->item(r);
                const int id = item->data(Qt::UserRole).toInt();
                // IDs in v.Checked with no list item are ignored, and items not named there are
                // unticked.
                const bool on = std::find(v.Checked.begin(), v.Checked.end(), id) != v.Checked.end();
                item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            }
            break;
        }
        case K::Check:
            // 0 and 1 map back to unchecked and checked; any other value shows partly checked.
            static_cast<QCheckBox*>(c.First)->setCheckState(v.State == 1   ? Qt::Checked
                                                            : v.State == 0 ? Qt::Unchecked
                                                                           : Qt::PartiallyChecked);
            break;
        case K::LengthRange:
            static_cast<QLineEdit*>(c.First)->setText(LengthText(v.From));
            static_cast<QLineEdit*>(c.Second)->setText(LengthText(v.To));
            break;
        case K::IntRange:
            // Any negative bound becomes -1, the blank value.
            static_cast<QSpinBox*>(c.First)->setValue(v.From < 0 ? -1 : int(v.From));
            static_cast<QSpinBox*>(c.Second)->setValue(v.To < 0 ? -1 : int(v.To));
            break;
        case K::FloatRange:
            static_cast<QDoubleSpinBox*>(c.First)->setValue(v.From < 0 ? -1 : v.From);
            static_cast<QDoubleSpinBox*>(c.Second)->setValue(v.To < 0 ? -1 : v.To);
            break;
        case K::DateRange:
            // Only a positive day count ticks a bound; otherwise the date edit keeps the date it
            // had, which is today at first. A day count that DaysToDate cannot convert sets an
            // invalid QDate.
            c.FirstTick->setChecked(v.From > 0);
            c.SecondTick->setChecked(v.To > 0);
            if (v.From > 0)
                static_cast<QDateEdit*>(c.First)->setDate(DaysToDate(v.From).value_or(QDate()));
            if (v.To > 0)
                static_cast<QDateEdit*>(c.Second)->setDate(DaysToDate(v.To).value_or(QDate()));
            break;
        }
    }
}
