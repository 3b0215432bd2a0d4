/*
 * Runs the Field Defaults dialog. The base dialog restores the window placement in Prepare, then
 * fills the lists, captions the controls and loads the values. OK closes it only when StoreValues
 * succeeds, and the placement is saved however it closes. The music descendant builds its groups
 * of controls and fills the format, owner, genre and store drop-downs from the collection's lookup
 * values. It moves values between the controls and a TDefaultsValues record, which
 * StoreDefaultsValues writes into the defaults before they are saved to the settings store.
 * Prepare must run before exec, as Execute does.
 */
#include "editors/fFieldDefaults.h"

#include "editors/cFilterEditor.h"
#include "platform/cErrors.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

// ---------------------------------------------------------------- TfmFieldDefaultsBase

TfmFieldDefaultsBase::TfmFieldDefaultsBase(TSettingsStore* store, QWidget* parent) : QDialog(parent), FStore(store)
{
    setObjectName(QStringLiteral("fmFieldDefaults"));
    setWindowTitle(tr("Field Defaults"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    btOk = new QPushButton(tr("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btCancel = new QPushButton(tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    // OK reaches the overridden accept, so a click closes the dialog only after StoreValues has
    // succeeded.
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The lists are filled before LoadValues because SetText looks each value up among the drop-down
// entries; with empty lists no entry would be selected.
void TfmFieldDefaultsBase::Prepare()
{
    if (FStore)
        TFormPlacement::RestorePlacement(this, *FStore);
    FillLists();
    SetCaptions();
    LoadValues();
}

// A failed store leaves the dialog open and reports nothing here; any message is left to
// StoreValues and what it calls.
void TfmFieldDefaultsBase::accept()
{
    if (StoreValues())
        QDialog::accept();
}

// Every way of closing (OK, Cancel, the title bar's close button, Escape) ends here, so the
// placement is saved whether or not values were stored.
void TfmFieldDefaultsBase::done(int result)
{
    if (FStore)
        TFormPlacement::SavePlacement(this, *FStore);
    QDialog::done(result);
}

// ---------------------------------------------------------------- TfmFieldDefaults

namespace {

// Gives an empty caption when there is no catalogue or no field with that id.
QString FieldName(int id)
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    const TDataField* field = catalogue ? catalogue->FieldByID(id) : nullptr;
    return field ? field->GetName() : QString();
}

// Editable so that a value missing from the lookup list can still be typed; NoInsert keeps typed
// text out of the list itself.
QComboBox* DropDown(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QLabel* Label(QWidget* parent, const char* name, QWidget* buddy)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

// When text is not an entry, findText gives -1 and no entry is selected, yet setEditText still
// shows the text. For example, "Vinyl" missing from the list gives index -1 with "Vinyl" in the
// edit box.
void SetText(QComboBox* combo, const QString& text)
{
    combo->setCurrentIndex(combo->findText(text));
    combo->setEditText(text);
}

} // namespace

TfmFieldDefaults::TfmFieldDefaults(TMusicDefaults& defaults, const TRootItem* root, TSettingsStore* store,
                                   QWidget* parent)
    : TfmFieldDefaultsBase(store, parent), FDefaults(defaults), FRoot(root)
{
    resize(470, 366);

    // Main: year, format, in collection.
    auto* gbMain = new QGroupBox(tr("Main"), this);
    gbMain->setObjectName(QStringLiteral("gbMain"));
    edYear = new QLineEdit(gbMain);
    edYear->setObjectName(QStringLiteral("edYear"));
    // Four digit positions, with unfilled ones shown as underscores.
    edYear->setInputMask(QStringLiteral("9999;_"));
    laYear = Label(gbMain, "laYear", edYear);
    cbFormat = DropDown(gbMain, "cbFormat");
    laFormat = Label(gbMain, "laFormat", cbFormat);
    rgInCollection = new QGroupBox(gbMain);
    rgInCollection->setObjectName(QStringLiteral("rgInCollection"));
    // Button id 0 is Yes and 1 is No; Values counts only id 0 as in the collection.
    FInCollection = new QButtonGroup(this);
    auto* inLayout = new QHBoxLayout(rgInCollection);
    const char* yesNo[] = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(i == 0 ? tr("Yes") : tr("No"), rgInCollection);
        radio->setObjectName(QStringLiteral("rbInCollection%1").arg(QString::fromLatin1(yesNo[i])));
        FInCollection->addButton(radio, i);
        inLayout->addWidget(radio);
    }
    auto* mainForm = new QFormLayout(gbMain);
    mainForm->addRow(laYear, edYear);
    mainForm->addRow(laFormat, cbFormat);
    mainForm->addRow(rgInCollection);

    // Recording: mono, live, A/D.
    auto* gbRecording = new QGroupBox(tr("Recording"), this);
    gbRecording->setObjectName(QStringLiteral("gbRecording"));
    ckMono = new QCheckBox(gbRecording);
    ckMono->setObjectName(QStringLiteral("ckMono"));
    ckLive = new QCheckBox(gbRecording);
    ckLive->setObjectName(QStringLiteral("ckLive"));
    // The third, partially checked state stands for the Live value 2 in Values and SetValues.
    ckLive->setTristate(true);
    rgAD = new QGroupBox(gbRecording);
    rgAD->setObjectName(QStringLiteral("rgAD"));
    FAD = new QButtonGroup(this);
    auto* adLayout = new QVBoxLayout(rgAD);
    // Button ids follow the order of ADChoices, so a button's id is the AD value it stores.
    const QStringList choices = ADChoices();
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = new QRadioButton(choices[i], rgAD);
        radio->setObjectName(QStringLiteral("rbAD%1").arg(i));
        FAD->addButton(radio, i);
        adLayout->addWidget(radio);
    }
    auto* recLayout = new QVBoxLayout(gbRecording);
    recLayout->addWidget(ckMono);
    recLayout->addWidget(ckLive);
    recLayout->addWidget(rgAD);
    recLayout->addStretch(1);

    // Personal: owner, genre, purchase, rating.
    auto* gbPersonal = new QGroupBox(tr("Personal"), this);
    gbPersonal->setObjectName(QStringLiteral("gbPersonal"));
    cbOwner = DropDown(gbPersonal, "cbOwner");
    laOwner = Label(gbPersonal, "laOwner", cbOwner);
    cbGenre = DropDown(gbPersonal, "cbGenre");
    laGenre = Label(gbPersonal, "laGenre", cbGenre);
    gbPurchase = new QGroupBox(tr("Purchase"), gbPersonal);
    gbPurchase->setObjectName(QStringLiteral("gbPurchase"));
    ckUseNowAsPurchaseDate = new QCheckBox(tr("Use Current Date"), gbPurchase);
    ckUseNowAsPurchaseDate->setObjectName(QStringLiteral("ckUseNowAsPurchaseDate"));
    // The purchase date's caption is the buddy of the "Use Current Date" check box, since no date
    // is edited here.
    laPurchaseDate = Label(gbPurchase, "laPurchaseDate", ckUseNowAsPurchaseDate);
    edPrice = new QLineEdit(gbPurchase);
    edPrice->setObjectName(QStringLiteral("edPrice"));
    laPrice = Label(gbPurchase, "laPrice", edPrice);
    cbStore = DropDown(gbPurchase, "cbStore");
    laStore = Label(gbPurchase, "laStore", cbStore);
    auto* purchaseForm = new QFormLayout(gbPurchase);
    purchaseForm->addRow(laPurchaseDate, ckUseNowAsPurchaseDate);
    purchaseForm->addRow(laPrice, edPrice);
    purchaseForm->addRow(laStore, cbStore);
    tbRating = new QSlider(Qt::Horizontal, gbPersonal);
    tbRating->setObjectName(QStringLiteral("tbRating"));
    tbRating->setRange(0, 100);
    tbRating->setTickInterval(10);
    tbRating->setTickPosition(QSlider::TicksBelow);
    laRating = Label(gbPersonal, "laRating", tbRating);
    pnRating = new QLabel(gbPersonal);
    pnRating->setObjectName(QStringLiteral("pnRating"));
    pnRating->setMinimumWidth(40);
    auto* rating = new QHBoxLayout;
    rating->addWidget(tbRating, 1);
    rating->addWidget(pnRating);
    auto* personalForm = new QFormLayout(gbPersonal);
    personalForm->addRow(laOwner, cbOwner);
    personalForm->addRow(laGenre, cbGenre);
    personalForm->addRow(gbPurchase);
    personalForm->addRow(laRating, rating);
    // Keeps the pane in step while the slider moves. SetValues also sets the text itself, because
    // setting the value it already has emits no valueChanged.
    connect(tbRating, &QSlider::valueChanged, this,
            [this](int value) { pnRating->setText(QString::number(value) + QStringLiteral(" %")); });

    auto* left = new QVBoxLayout;
    left->addWidget(gbMain);
    left->addWidget(gbRecording);
    auto* groups = new QHBoxLayout;
    groups->addLayout(left);
    groups->addWidget(gbPersonal, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(btOk);
    side->addWidget(btCancel);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(groups, 1);
    layout->addLayout(side);
}

bool TfmFieldDefaults::Execute(QWidget* owner, TMusicDefaults& defaults, const TRootItem* root, TSettingsStore* store)
{
    TfmFieldDefaults dialog(defaults, root, store, owner);
    dialog.Prepare();
    TFormPlacement::CenterOnOwner(&dialog, owner);
    return dialog.exec() == QDialog::Accepted;
}

void TfmFieldDefaults::FillLists()
{
    // Each drop-down paired with the field whose lookup values fill it.
    const std::pair<QComboBox*, int> lists[] = {{cbFormat, MusicField::Format},
                                                {cbOwner, MusicField::Owner},
                                                {cbGenre, MusicField::Genre},
                                                {cbStore, MusicField::Store}};
    for (const auto& [combo, id] : lists) {
        combo->clear();
        // Without a collection the lists stay empty, but the drop-downs remain editable.
        if (FRoot)
            for (const TLookupValue& choice : LookupValues(*FRoot, id))
                combo->addItem(choice.Text);
    }
}

void TfmFieldDefaults::SetCaptions()
{
    using namespace MusicField;
    laYear->setText(FieldName(Year));
    laFormat->setText(FieldName(Format));
    rgInCollection->setTitle(FieldName(InCollection));
    ckMono->setText(FieldName(Mono));
    ckLive->setText(FieldName(Live));
    rgAD->setTitle(FieldName(AD));
    laOwner->setText(FieldName(Owner));
    laGenre->setText(FieldName(Genre));
    laPurchaseDate->setText(FieldName(PurchaseDate));
    laPrice->setText(FieldName(Price));
    laStore->setText(FieldName(Store));
    laRating->setText(FieldName(Rating));
}

void TfmFieldDefaults::LoadValues()
{
    SetValues(LoadDefaultsValues(FDefaults));
}

// If StoreDefaultsValues refuses the values, the dialog stays open and nothing is saved. A failed
// save to the store is only shown as information and still returns true, so the dialog closes with
// the new values kept in FDefaults.
bool TfmFieldDefaults::StoreValues()
{
    if (!StoreDefaultsValues(Values(), FDefaults))
        return false;
    if (FStore) {
        try {
            FDefaults.SaveToStore(*FStore);
        } catch (const EAlmanacError& e) {
            UserInterface().ShowInfo(e.Message());
        }
    }
    return true;
}

TDefaultsValues TfmFieldDefaults::Values() const
{
    TDefaultsValues v;
    v.Year = edYear->text();
    v.Format = cbFormat->currentText();
    // With no checked button, checkedId is -1, which counts as not in the collection.
    v.InCollection = FInCollection->checkedId() == 0;
    v.Mono = ckMono->isChecked();
    const Qt::CheckState live = ckLive->checkState();
    // Checked gives 1, unchecked 0 and partially checked 2.
    v.Live = live == Qt::Checked ? 1 : live == Qt::Unchecked ? 0 : 2;
    // With no AD button checked, the value is 3.
    v.AD = FAD->checkedId() < 0 ? 3 : FAD->checkedId();
    v.Owner = cbOwner->currentText();
    v.Genre = cbGenre->currentText();
    v.UseNowAsPurchaseDate = ckUseNowAsPurchaseDate->isChecked();
    v.PriceText = edPrice->text();
    v.Store = cbStore->currentText();
    // A negative loaded rating is shown as 0. While the slider stays at 0 the negative value is
    // kept, so an unset rating survives. For example, loaded -1 with the slider at 0 gives -1, and
    // moving it to 30 gives 30. Moving it back to 0 gives -1 again.
    v.Rating = FLoadedRating < 0 && tbRating->value() == 0 ? FLoadedRating : tbRating->value();
    return v;
}

void TfmFieldDefaults::SetValues(const TDefaultsValues& v)
{
    edYear->setText(v.Year);
    SetText(cbFormat, v.Format);
    // True checks button 0 (Yes) and false checks button 1 (No).
    FInCollection->button(v.InCollection ? 0 : 1)->setChecked(true);
    ckMono->setChecked(v.Mono);
    ckLive->setCheckState(v.Live == 1 ? Qt::Checked : v.Live == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    // An AD value with no button, such as 3, leaves the radio buttons as they are.
    if (QAbstractButton* ad = FAD->button(v.AD))
        ad->setChecked(true);
    SetText(cbOwner, v.Owner);
    SetText(cbGenre, v.Genre);
    ckUseNowAsPurchaseDate->setChecked(v.UseNowAsPurchaseDate);
    edPrice->setText(v.PriceText);
    SetText(cbStore, v.Store);
    // Remembered so that Values can return a negative rating the slider cannot show.
    FLoadedRating = v.Rating;
    tbRating->setValue(v.Rating < 0 ? 0 : v.Rating);
    pnRating->setText(QString::number(tbRating->value()) + QStringLiteral(" %"));
}
