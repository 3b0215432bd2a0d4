/*
 * Base dialog for editing one data item, with a page control on the left and OK and Cancel on the
 * right. Subclasses build their pages with NewPage and the Add/New helpers. Those helpers register
 * labels, check boxes and lookup buttons for SetFieldCaptions, and lookup combos for
 * FillLookupLists. SetItem takes the item and a backup of it. On first show, FormShow restores
 * settings, sets captions, fills the lookups and then loads the controls. OK and Cancel both store
 * the controls into the item first. The backup decides whether an edit changed anything and
 * whether Cancel asks for confirmation. The cover helpers load a picture into a label and size it
 * to its panel.
 */
#include "editors/fDataItemBase.h"

#include "Shared/cPrefs.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"
#include "shell/cGeneral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QAbstractButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each combo item's data is a void pointer to its TLookupItem, as FillLookupCombo stores it.
TLookupItem* EntryAt(const QComboBox* combo, int position)
{
    return static_cast<TLookupItem*>(combo->itemData(position).value<void*>());
}

// The check box is read whatever the answer, but EditLookupItem uses it only when the tip was
// accepted.
bool ShowTipDialog(QWidget* owner, bool& dontShowAgain)
{
    TfmShowHint tip(owner);
    const bool ok = tip.exec() == QDialog::Accepted;
    dontShowAgain = tip.ckDontShowAgain->isChecked();
    return ok;
}

} // namespace

// The default tip is the TfmShowHint dialog; the hook can be replaced, and a null one shows no
// tip.
std::function<bool(QWidget*, bool&)> TfmDataItemBase::ShowLookupTip = ShowTipDialog;

TfmDataItemBase::TfmDataItemBase(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fmDataItemBase"));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setUsesScrollButtons(false);  // the window is as wide as its tabs, whatever the language

    pnButtons = new QWidget(this);
    pnButtons->setObjectName(QStringLiteral("pnButtons"));
    btOk = new QPushButton(tr("OK"), pnButtons);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btCancel = new QPushButton(tr("Cancel"), pnButtons);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    auto* buttons = new QVBoxLayout(pnButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    buttons->addStretch();
    // The design's width, or wider where a translated caption needs it.
    pnButtons->setFixedWidth(std::max({79, btOk->sizeHint().width(), btCancel->sizeHint().width()}));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addWidget(pnButtons);

    connect(btOk, &QPushButton::clicked, this, &TfmDataItemBase::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, &TfmDataItemBase::btCancelClick);
}

TfmDataItemBase::~TfmDataItemBase() = default;

bool TfmDataItemBase::Execute(QWidget* owner, TDataItem* item, int mode)
{
    return Run<TfmDataItemBase>(owner, item, mode);
}

void TfmDataItemBase::SetItem(TDataItem* item, int mode)
{
    // PrepareItem runs only for a real item. TakeItem still runs for a null one, so FItem and the
    // backup always match what the editor holds.
    FMode = mode;
    if (item)
        PrepareItem(item);
    TakeItem(item);
}

void TfmDataItemBase::TakeItem(TDataItem* item)
{
    FItem = item;
    // The backup is the base of FBackup.Changed, which OK and Cancel use to tell whether anything
    // was edited.
    FBackup.Take(item);
}

TRootItem* TfmDataItemBase::Root() const
{
    return FItem ? FItem->GetRoot() : nullptr;
}

// ---------------------------------------------------------------- show and close

void TfmDataItemBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The shown guard makes the captions and FormShow run on the first show only; showing the
    // dialog again after hiding it keeps the values being edited.
    if (FShown)
        return;
    FShown = true;
    // The buttons are all there now: pages keep off their keys.
    for (int i = 0; i < PageControl->count(); ++i) {
        QString caption = PageControl->tabText(i);
        // Existing "&x" markers are stripped before the mnemonics are worked out again. The
        // replace also turns a doubled "&&" back into one "&", and PageCaption doubles it again.
        caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        PageControl->setTabText(i, PageCaption(caption, PageControl->widget(i)));
    }
    FormShow();
}

void TfmDataItemBase::FormShow()
{
    RestoreSettings();
    SetFieldCaptions();
    // The lookup lists are filled before LoadControls, so the loaded values can select their
    // entries in the combos.
    FillLookupLists();
    LoadControls(FItem);
    UpdateCaption();
    if (PageControl->count() > 0)
        PageControl->setCurrentIndex(0);
}

void TfmDataItemBase::RestoreSettings()
{
    if (TAlmanacPrefs* prefs = AlmanacPrefs())
        TFormPlacement::RestorePlacement(this, prefs->Store());
}

void TfmDataItemBase::SaveSettings()
{
    if (TAlmanacPrefs* prefs = AlmanacPrefs())
        TFormPlacement::SavePlacement(this, prefs->Store());
}

void TfmDataItemBase::UpdateCaption()
{
    setWindowTitle(EditMode() ? tr("Edit Item") : tr("Add Item"));
}

void TfmDataItemBase::keyPressEvent(QKeyEvent* event)
{
    // Esc is the Cancel button, question included; the close box is not.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc goes through btCancelClick, so it stores the typed lookups and asks for
        // confirmation; the close box closes through done without either.
        btCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<bool> TfmDataItemBase::StoreForCommit()
{
    // A store that fails leaves the dialog open after the subclass reports why; std::nullopt tells
    // btOkClick not to close.
    if (FItem && !StoreControls(FItem)) {
        ReportStoreFailure();
        return std::nullopt;
    }
    // An edit that changed nothing is no commit.
    const bool commit = !(EditMode() && FItem && !FBackup.Changed(*FItem));
    if (commit)
        CommitControls(FItem);
    return commit;
}

void TfmDataItemBase::btOkClick()
{
    const std::optional<bool> commit = StoreForCommit();
    if (!commit)
        return;
    // An edit that changed nothing closes as Rejected, so the caller treats it like Cancel.
    done(*commit ? QDialog::Accepted : QDialog::Rejected);
}

void TfmDataItemBase::btCancelClick()
{
    // Typed lookup values reach their lists even on Cancel; the caller
    // throws the item away.
    const bool stored = !FItem || StoreControls(FItem);
    const TAlmanacPrefs* prefs = AlmanacPrefs();
    // Without preferences the question is asked. It is asked only when the item differs from its
    // backup or could not be stored, so an untouched Cancel closes at once.
    const bool confirm = prefs ? prefs->ConfirmItemCancel : true;
    if (confirm && FItem && (!stored || FBackup.Changed(*FItem)) &&
        !UserInterface().AskYesNo(tr("Are you sure you want to cancel changes made to this item?")))
        return;
    done(QDialog::Rejected);
}

void TfmDataItemBase::done(int result)
{
    // Every way of closing, the close box included.
    SaveSettings();
    QDialog::done(result);
}

// ---------------------------------------------------------------- lookup drop-downs

QWidget* TfmDataItemBase::NewPage(const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    PageControl->addTab(page, PageCaption(caption, page));
    return page;
}

void TfmDataItemBase::SetPageCaption(QWidget* page, const QString& caption)
{
    PageControl->setTabText(PageControl->indexOf(page), PageCaption(caption, page));
}

QString TfmDataItemBase::PageCaption(const QString& caption, const QWidget* page) const
{
    // Alt and the first letter no other page and no button of the window
    // (OK, Cancel, Next ...: in any language) took opens the page.
    QString used;
    // Collects each letter that follows a single '&'. The ++at steps past the second character, so
    // a literal "&&" marks nothing; for example, "&Tracks" takes 't' and "A&&B" takes nothing.
    const auto take = [&used](const QString& text) {
        for (qsizetype at = 0; at + 1 < text.size(); ++at)
            if (text.at(at) == u'&' && text.at(++at) != u'&')
                used += text.at(at).toLower();
    };
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->widget(i) != page)
            take(PageControl->tabText(i));
    // Buttons on the pages are skipped: only the window's own buttons, such as OK and Cancel,
    // compete with the tab mnemonics.
    for (const QAbstractButton* button : findChildren<QAbstractButton*>())
        if (!PageControl->isAncestorOf(button))
            take(button->text());
    QString shown = caption;
    shown.replace(QStringLiteral("&"), QStringLiteral("&&"));  // an ampersand of a field name shows as one
    // The first letter not yet taken gets the marker, skipping letters right after an ampersand so
    // a doubled "&&" stays literal. With "&Tracks" taken, "Title" becomes "T&itle"; if every
    // letter is taken the caption gets no marker.
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown.at(i).isLetter() && !used.contains(shown.at(i).toLower()) && (i == 0 || shown.at(i - 1) != u'&')) {
            shown.insert(i, u'&');
            break;
        }
    return shown;
}

QGridLayout* TfmDataItemBase::NewGrid(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    // Column 1 holds the controls and takes the extra width; column 0 holds the labels and column
    // 2 holds the lookup buttons.
    grid->setColumnStretch(1, 1);
    return grid;
}

QLineEdit* TfmDataItemBase::NewEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

QLabel* TfmDataItemBase::FieldLabel(const QString& name, int fieldID, QWidget* buddy)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setBuddy(buddy);
    // A field ID of 0 or below gets a label that SetFieldCaptions never writes, so its caption is
    // set by the caller.
    if (fieldID > 0)
        FCaptioned.emplace_back(label, fieldID);
    return label;
}

QCheckBox* TfmDataItemBase::NewFieldCheck(const QString& name, int fieldID)
{
    auto* check = new QCheckBox;
    check->setObjectName(name);
    FCaptioned.emplace_back(check, fieldID);
    return check;
}

QLineEdit* TfmDataItemBase::AddEdit(QGridLayout* grid, int row, const QString& name, int fieldID)
{
    QLineEdit* edit = NewEdit(name);
    // The label's name is "la" plus the edit's name without its two-letter prefix: "edTitle" gives
    // "laTitle". With no button, the edit spans columns 1 and 2.
    grid->addWidget(FieldLabel(QStringLiteral("la") + name.mid(2), fieldID, edit), row, 0);
    grid->addWidget(edit, row, 1, 1, 2);
    return edit;
}

QComboBox* TfmDataItemBase::AddLookup(QGridLayout* grid, int row, const QString& comboName,
                                      const QString& buttonName, int fieldID)
{
    QComboBox* combo = NewLookupCombo(comboName);
    // Registered here so that FillLookupLists fills this combo with the lookup list of fieldID.
    FLookups.push_back({combo, fieldID});
    grid->addWidget(FieldLabel(QStringLiteral("la") + comboName.mid(2), fieldID, combo), row, 0);
    if (buttonName.isEmpty()) {
        grid->addWidget(combo, row, 1, 1, 2);
    } else {
        grid->addWidget(combo, row, 1);
        grid->addWidget(NewLookupButton(buttonName, combo, fieldID), row, 2);
    }
    return combo;
}

void TfmDataItemBase::NewRating(QSlider*& slider, QLabel*& pane)
{
    slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("tbRating"));
    // The slider runs from 0 to 100 in steps of 10. The pane is wide enough for "100 %" and shows
    // the value with a percent sign each time the value changes.
    slider->setRange(0, 100);
    slider->setPageStep(10);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksBelow);
    pane = new QLabel;
    pane->setObjectName(QStringLiteral("pnRating"));
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 8);
    QLabel* shown = pane;
    connect(slider, &QSlider::valueChanged, this,
            [shown](int value) { shown->setText(QStringLiteral("%1 %").arg(value)); });
}

const TDataField* TfmDataItemBase::FieldOf(int id)
{
    // Returns null when there is no catalogue or no field with that ID; callers skip such IDs.
    return FieldCatalogue() ? FieldCatalogue()->FieldByID(id) : nullptr;
}

void TfmDataItemBase::SetFieldCaptions()
{
    for (const auto& [widget, id] : FCaptioned) {
        const TDataField* field = FieldOf(id);
        if (!field)
            continue;
        const QString name = field->GetName();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(name + u':');
            // A label names the control it belongs to; where that control is
            // made of several (a date with its check box), each of them.
            if (QWidget* buddy = label->buddy(); buddy && buddy->focusProxy())
                for (QWidget* part : buddy->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    if (part->focusPolicy() != Qt::NoFocus)
                        part->setAccessibleName(name);
        } else if (auto* button = qobject_cast<QToolButton*>(widget)) {
            // The lookup buttons show "..." only: their tooltip and name say what they open.
            const bool second = button->objectName().startsWith(QStringLiteral("btSecondary"));
            button->setToolTip((second ? tr("Edit Secondary %1") : tr("Edit %1")).arg(name));
            button->setAccessibleName(button->toolTip());
        }
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            check->setText(name);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(name);
    }
}

void TfmDataItemBase::FillLookupLists()
{
    TRootItem* root = Root();
    // Without a root, each combo is cleared, apart from its typed text.
    for (const TLookupControl& c : FLookups)
        FillLookupCombo(c.Combo, root ? root->LookupListByID(c.FieldID) : nullptr);
}

QComboBox* TfmDataItemBase::NewLookupCombo(const QString& name)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(true);
    // NoInsert keeps typed text out of the list: a new value reaches the lookup list only through
    // the subclass's store, not through the combo.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(15);
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    return combo;
}

QToolButton* TfmDataItemBase::NewLookupButton(const QString& name, QComboBox* combo, int fieldID)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    // Without a LookupItemEditor the button stays disabled, and EditLookupItem would return at
    // once anyway.
    button->setEnabled(bool(LookupItemEditor));
    if (fieldID > 0)
        FCaptioned.emplace_back(button, fieldID);
    connect(button, &QToolButton::clicked, this, [this, combo, fieldID] { EditLookupItem(combo, fieldID); });
    return button;
}

void TfmDataItemBase::FillLookupCombo(QComboBox* combo, TLookupList* list)
{
    // The current choice is read before the combo is cleared. Afterwards the same entry is found
    // again by its pointer, or the typed text is put back if that entry is gone or none was
    // chosen.
    const TLookupChoice choice = LookupChoice(combo);
    QStringList names;
    std::vector<TLookupItem*> entries;
    if (list)
        list->FillStrings(names, entries);
    // With signals blocked, the refill does not look like an edit to slots watching the combo;
    // callers update the caption themselves.
    combo->blockSignals(true);
    combo->clear();
    for (size_t i = 0; i < entries.size(); ++i)
        combo->addItem(names.at(qsizetype(i)), QVariant::fromValue<void*>(entries[i]));
    const int position = choice.Entry ? combo->findData(QVariant::fromValue<void*>(choice.Entry)) : -1;
    combo->setCurrentIndex(position);
    if (position < 0)
        combo->setEditText(choice.Text);
    combo->blockSignals(false);
}

void TfmDataItemBase::SelectLookupItem(QComboBox* combo, TLookupItem* entry)
{
    const int position = entry ? combo->findData(QVariant::fromValue<void*>(entry)) : -1;
    combo->setCurrentIndex(position);
    // An entry that is not in the list leaves the combo empty rather than showing text from
    // before.
    if (position < 0)
        combo->setEditText(QString());
}

TLookupChoice TfmDataItemBase::LookupChoice(const QComboBox* combo)
{
    // An entry counts as chosen while the text still reads as it does.
    const int position = combo->currentIndex();
    const QString text = combo->currentText();
    // For example, if "Beatles" is selected and the text is then edited to "Beatles 2", the result
    // holds no entry and only the typed text.
    if (position >= 0 && combo->itemText(position) == text)
        return {EntryAt(combo, position), text};
    return {nullptr, text};
}

TLookupItem* TfmDataItemBase::GetLookupItem(QComboBox* combo, TLookupList* list)
{
    return ResolveLookup(LookupChoice(combo), list);
}

void TfmDataItemBase::EditLookupItem(QComboBox* combo, int fieldID)
{
    TRootItem* root = Root();
    const TDataField* field = FieldOf(fieldID);
    TLookupList* list = root ? root->LookupListByID(fieldID) : nullptr;
    // No editor, no known field or no lookup list for the field: the button does nothing.
    if (!LookupItemEditor || !field || !list)
        return;
    TLookupItem* entry = GetLookupItem(combo, list);
    TAlmanacPrefs* prefs = AlmanacPrefs();
    // The tip about typing a new value is shown only when adding, and only until it is accepted
    // with its box checked.
    if (!entry && prefs && !prefs->LookupHintShown) {
        bool dontShowAgain = true;
        if (ShowLookupTip && ShowLookupTip(this, dontShowAgain))
            prefs->LookupHintShown = dontShowAgain;
    }
    if (entry) {
        // The four names are compared before and after the edit, because the entry itself is
        // changed in place.
        const QStringList before = {entry->Name, entry->FirstName, entry->LastName, entry->The};
        if (LookupItemEditor(this, *entry, tr("Edit %1").arg(field->GetDisplayName()), *list) &&
            before != QStringList{entry->Name, entry->FirstName, entry->LastName, entry->The}) {
            // Item and backup share the entry: the rename is the item's change.
            FBackup.NoteLookupRenamed();
        }
        FillLookupCombo(combo, list);
        SelectLookupItem(combo, entry);
        UpdateCaption();  // the refill is silent, and the caption may show the entry's name
        return;
    }
    // The new entry is already in the list when the editor opens, and is removed again if the
    // editor is cancelled.
    auto* added = static_cast<TLookupItem*>(list->AddNew());
    if (!added)
        return;
    if (LookupItemEditor(this, *added, tr("Add %1").arg(field->GetDisplayName()), *list)) {
        FillLookupCombo(combo, list);
        SelectLookupItem(combo, added);
        UpdateCaption();
    } else {
        list->Remove(added);
    }
}

// ---------------------------------------------------------------- cover picture

const CoverPicture::TLoaded& TfmDataItemBase::LoadPicture(const QString& fileName, QLabel* image, bool stretch,
                                                          QWidget* panel, QAbstractButton* copy, QLabel* sizeBox,
                                                          QLabel* thumbnail)
{
    // The result is kept in FPicture, so the returned reference stays valid until the next load.
    FPicture = CoverPicture::Load(fileName);
    const bool loaded = FPicture.Status == CoverPicture::TLoaded::Loaded;
    if (loaded) {
        image->setPixmap(QPixmap::fromImage(FPicture.Image));
        image->setVisible(true);
    } else {
        image->clear();
        image->setVisible(false);
    }
    if (thumbnail)
        thumbnail->setPixmap(loaded ? QPixmap::fromImage(FPicture.Thumbnail) : QPixmap());
    if (sizeBox)
        sizeBox->setText(FPicture.SizeText());
    if (copy)
        copy->setEnabled(loaded);
    FitPicture(image, stretch, panel);
    if (thumbnail)
        thumbnail->update();
    return FPicture;
}

void TfmDataItemBase::FitPicture(QLabel* image, bool stretch, QWidget* panel)
{
    if (!image || !panel)
        return;
    // The picture sits 1 pixel in and gets an area 2 pixels smaller than the panel, leaving a
    // 1-pixel margin on each side.
    image->move(1, 1);
    image->setScaledContents(stretch);
    const QRect area = panel->contentsRect().adjusted(0, 0, -2, -2);
    const QSize picture = image->pixmap().size();
    // Sized even while its page is hidden, so that it shows right when it is opened.
    const QSize fitted = FitImageSize(picture, area.size());
    // When stretching, the label takes the size FitImageSize gives for the picture in the area;
    // otherwise, or when that size is empty or invalid, it takes the whole area.
    if (stretch && fitted.isValid() && !fitted.isEmpty())
        image->resize(fitted);
    else
        image->resize(area.size());
}

// ---------------------------------------------------------------- TfmShowHint

TfmShowHint::TfmShowHint(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fmShowHint"));
    setWindowTitle(tr("Tip"));
    auto* text = new QLabel(tr("Tip: Adding a new value is also possible by typing it directly into the "
                               "field. It will be added automatically to  the lookup list."));
    text->setWordWrap(true);
    ckDontShowAgain = new QCheckBox(tr("Don't show this message again"));
    ckDontShowAgain->setObjectName(QStringLiteral("ckDontShowAgain"));
    // Checked by default, so accepting the tip marks it shown unless the user unchecks the box.
    ckDontShowAgain->setChecked(true);
    auto* ok = new QPushButton(tr("&OK"));
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(ckDontShowAgain);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The fixed size and the 320-pixel text width let the label wrap to a set width, and the
    // dialog cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    text->setFixedWidth(320);
    TFormPlacement::CenterOnOwner(this, owner);
}
