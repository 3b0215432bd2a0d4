/*
 * Edits one album in a tabbed dialog: field controls on eight pages, a tree of its discs, headers,
 * tracks and sub-tracks, and its cover picture. LoadControls gives the track model the album,
 * writes a TAlbumValues snapshot into the controls and reads it back into FLoaded as the unchanged
 * baseline. StoreControls reads a fresh snapshot and hands it to StoreAlbumValues together with
 * FLoaded. Changes to the tracks go through the TrackEditor and ScanQuery callbacks, and each is
 * followed by UpdateTrackTree to renumber and refresh the panes and actions. TCheckedDateEdit
 * pairs a check box with a date edit so that a date can be absent.
 */
#include "editors/fAlbum.h"

#include "Music/cMusicPrefs.h"
#include "editors/cTrackEditing.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"
#include "shell/dGlobal.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyle>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace MusicField;

namespace {

// Section of the preferences store that holds the folder and filter index of the cover picker.
const QString SettingsSection = QStringLiteral("fmAlbum");
// Four filters joined by ";;". btBrowseCoverFileClick counts the three separators to know that
// indexes 0 to 3 name a filter.
QString PictureFilter()
{
    return QCoreApplication::translate("TfmAlbum", "All (*.bmp *.gif *.jpg *.jpeg *.png);;Bitmaps (*.bmp);;"
                                                   "GIF files (*.gif);;JPEG files (*.jpg *.jpeg)");
}

} // namespace

// ---------------------------------------------------------------- TCheckedDateEdit

TCheckedDateEdit::TCheckedDateEdit(const QString& name, QWidget* parent) : QWidget(parent)
{
    // Child names derive from the given name, so "dtDue" gives "dtDueCheck" and "dtDueEdit".
    setObjectName(name);
    Check = new QCheckBox(this);
    Check->setObjectName(name + QStringLiteral("Check"));
    Edit = new QDateEdit(this);
    Edit->setObjectName(name + QStringLiteral("Edit"));
    Edit->setCalendarPopup(true);
    Edit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    // The edit starts at today and stays disabled until the box is checked.
    Edit->setDate(QDate::currentDate());
    Edit->setEnabled(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Check);
    layout->addWidget(Edit);
    layout->addStretch();
    // Focus given to this widget, as by a label's buddy, goes to the date edit.
    setFocusProxy(Edit);
    // Unchecking only disables the edit; the date it shows is kept, but Date() ignores it.
    connect(Check, &QCheckBox::toggled, Edit, &QWidget::setEnabled);
}

// An unchecked box means no date, whatever the edit shows.
std::optional<QDate> TCheckedDateEdit::Date() const
{
    if (!Check->isChecked())
        return std::nullopt;
    return Edit->date();
}

// setChecked emits toggled, so the edit's enabled state follows. An absent date resets the edit to
// today, so checking the box later offers the current date.
void TCheckedDateEdit::SetDate(const std::optional<QDate>& date)
{
    Check->setChecked(date.has_value());
    Edit->setDate(date ? *date : QDate::currentDate());
}

// ---------------------------------------------------------------- TfmAlbum

TfmAlbum::TfmAlbum(QWidget* owner) : TfmDataItemBase(owner)
{
    setObjectName(QStringLiteral("fmAlbum"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    // Base size before the pages exist; the end of the constructor widens it to what the built
    // pages need.
    setMinimumSize(610, 466);
    resize(610, 466);

    // The tree model is owned by the dialog. Its Images callback supplies node icons by index from
    // the global image list.
    FTracks = new TTrackTreeModel(this);
    FTracks->Images = [](int index) { return TdmGlobal::Image(index); };

    // Each builder creates its page's controls and wires their signals. The constructor calls each
    // once, before any item is loaded.
    BuildMainPage();
    BuildTracksPage();
    BuildRecordingPage();
    BuildPersonalPage();
    BuildCoverPage();
    BuildNotesPage();
    BuildUserPage();
    BuildCollectingPage();
    // Never narrower than its tabs and fields, whatever the language.
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    // Grows the window only if the new minimum exceeds the size set above.
    resize(size().expandedTo(minimumSize()));
}

TfmAlbum::~TfmAlbum()
{
    // The tree shows the album's own children: let go of them first.
    FTracks->SetAlbum(nullptr);
}

// Runs the dialog through the base's Run template for this class and returns its result.
bool TfmAlbum::Execute(QWidget* owner, TDataItem* item, int mode)
{
    return Run<TfmAlbum>(owner, item, mode);
}

// nullptr when the edited item is not an album; every caller checks for that.
TAlbum* TfmAlbum::Album() const
{
    return dynamic_cast<TAlbum*>(Item());
}

// Called with the item before editing; an item that is not an album is left alone.
void TfmAlbum::PrepareItem(TDataItem* item)
{
    if (auto* album = dynamic_cast<TAlbum*>(item))
        EnsureAlbumHasDisc(*album);
}

// ---------------------------------------------------------------- building the pages

void TfmAlbum::BuildMainPage()
{
    tsMain = NewPage(QStringLiteral("tsMain"), tr("Main"));
    QGridLayout* grid = NewGrid(tsMain);
    int row = 0;
    // Each Add helper fills one grid row. row counts the rows used, so the shared rows built by
    // hand below land under them.
    edTitle = AddEdit(grid, row++, QStringLiteral("edTitle"), Title);
    edTitleSort = AddEdit(grid, row++, QStringLiteral("edTitleSort"), TitleSort);
    edTitleThe = AddEdit(grid, row++, QStringLiteral("edTitleThe"), TitleThe);
    cbArtist = AddLookup(grid, row++, QStringLiteral("cbArtist"), QStringLiteral("btArtist"), Artist);
    cbConductor = AddLookup(grid, row++, QStringLiteral("cbConductor"), QStringLiteral("btConductor"), Conductor);
    cbOrchestra = AddLookup(grid, row++, QStringLiteral("cbOrchestra"), QStringLiteral("btOrchestra"), Orchestra);
    edSoloists = AddEdit(grid, row++, QStringLiteral("edSoloists"), Soloists);
    cbLabel = AddLookup(grid, row++, QStringLiteral("cbLabel"), QStringLiteral("btLabel"), Label);
    edNumber = AddEdit(grid, row++, QStringLiteral("edNumber"), LabelNumber);

    // Index, year and format share a row.
    edIndex = NewEdit(QStringLiteral("edIndex"));
    // Five digits at most. The validator also accepts the empty text, so the index can be left
    // blank.
    edIndex->setMaxLength(5);
    edIndex->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), edIndex));
    // Wide enough for six zeros plus a 12 pixel margin, one digit more than the text can hold.
    edIndex->setFixedWidth(edIndex->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    cbYear = NewLookupCombo(QStringLiteral("cbYear"));
    // Combos built without AddLookup are listed here with their field, so that AddTypedLookups can
    // resolve text typed into them.
    FLookups.push_back({cbYear, Year});
    cbFormat = NewLookupCombo(QStringLiteral("cbFormat"));
    FLookups.push_back({cbFormat, Format});
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(edIndex);
    numbers->addSpacing(12);
    numbers->addWidget(FieldLabel(QStringLiteral("laYear"), Year, cbYear));
    numbers->addWidget(cbYear, 1);
    numbers->addSpacing(12);
    numbers->addWidget(FieldLabel(QStringLiteral("laFormat"), Format, cbFormat));
    numbers->addWidget(cbFormat, 1);
    // Label in column 0; the shared row spans columns 1 and 2, where the lookup rows put combo and
    // button.
    grid->addWidget(FieldLabel(QStringLiteral("laIndex"), Index, edIndex), row, 0);
    grid->addLayout(numbers, row++, 1, 1, 2);

    ckInCollection = NewFieldCheck(QStringLiteral("ckInCollection"), InCollection);
    ckRare = NewFieldCheck(QStringLiteral("ckRare"), Rare);
    auto* flags = new QHBoxLayout;
    flags->addWidget(ckInCollection);
    flags->addSpacing(24);
    flags->addWidget(ckRare);
    flags->addStretch();
    grid->addLayout(flags, row++, 1, 1, 2);
    // The empty row after the last one takes the spare height, so the fields stay at the top.
    grid->setRowStretch(row, 1);

    // The window caption follows the title, artist and year as they are typed.
    connect(edTitle, &QLineEdit::textChanged, this, &TfmAlbum::UpdateCaption);
    connect(cbArtist, &QComboBox::editTextChanged, this, &TfmAlbum::UpdateCaption);
    connect(cbYear, &QComboBox::editTextChanged, this, &TfmAlbum::UpdateCaption);
    connect(edTitle, &QLineEdit::editingFinished, this, &TfmAlbum::edTitleExit);
}

void TfmAlbum::BuildTracksPage()
{
    TabSheet1 = NewPage(QStringLiteral("TabSheet1"), tr("Tracks"));
    auto* layout = new QVBoxLayout(TabSheet1);

    // Creates each action with the dialog as parent, using one hint for tooltip and status tip. An
    // image of -1 means no icon.
    const auto action = [this](QAction*& a, const QString& name, const QString& caption, const QString& hint,
                               int image) {
        a = new QAction(caption, this);
        a->setObjectName(name);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        if (image >= 0)
            a->setIcon(TdmGlobal::Image(image));
    };
    // The last argument is an index into the global image list.
    action(acAddDisc, QStringLiteral("acAddDisc"), tr("Add &Disc(s)"), tr("Add Disc(s)"), 13);
    action(acAddHeader, QStringLiteral("acAddHeader"), tr("Add &Header(s)"),
           tr("Add Header(s)"), 7);
    action(acAddTrack, QStringLiteral("acAddTrack"), tr("Add &Track(s)"), tr("Add Track(s)"),
           9);
    action(acAddSubTrack, QStringLiteral("acAddSubTrack"), tr("Add &Subtrack(s)"),
           tr("Add Subtrack(s)"), 11);
    action(acEdit, QStringLiteral("acEdit"), tr("&Edit"), tr("Edit Selected Item"), -1);
    action(acRemove, QStringLiteral("acRemove"), tr("&Remove"), tr("Remove Selected Item"),
           -1);
    action(acScanQuery, QStringLiteral("acScanQuery"), tr("Scan and &Query CDDB"),
           tr("Scan / Query CDDB for Selected Disc"), -1);
    action(acExpandAll, QStringLiteral("acExpandAll"), tr("E&xpand All"), tr("Expand All"),
           -1);
    action(acCollapseAll, QStringLiteral("acCollapseAll"), tr("&Collapse All"),
           tr("Collapse All"), -1);

    tbTracks = new QToolBar;
    tbTracks->setObjectName(QStringLiteral("tbTracks"));
    tbTracks->setIconSize(QSize(16, 16));
    tbTracks->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbTracks->addActions({acAddDisc, acAddHeader, acAddTrack, acAddSubTrack});
    tbTracks->addSeparator();
    tbTracks->addActions({acEdit, acRemove});
    tbTracks->addSeparator();
    tbTracks->addAction(acScanQuery);
    tbTracks->addSeparator();
    tbTracks->addActions({acExpandAll, acCollapseAll});
    // Texts for all would crowd the bar: pictures only where there is one.
    acScanQuery->setIcon(style()->standardIcon(QStyle::SP_DriveCDIcon));
    for (QAction* a : {acAddDisc, acAddHeader, acAddTrack, acAddSubTrack, acScanQuery})
        if (auto* button = qobject_cast<QToolButton*>(tbTracks->widgetForAction(a)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Every button of the bar is reached with Tab and pressed with Space or Enter.
    for (QAction* a : tbTracks->actions())
        if (auto* button = qobject_cast<QToolButton*>(tbTracks->widgetForAction(a))) {
            // TabFocus lets Tab reach the button while a mouse click leaves focus where it was.
            button->setFocusPolicy(Qt::TabFocus);
            // The dialog sees these buttons' key presses; eventFilter turns Enter into a click.
            button->installEventFilter(this);
        }
    layout->addWidget(tbTracks);

    tvTracks = new QTreeView;
    tvTracks->setObjectName(QStringLiteral("tvTracks"));
    tvTracks->setAccessibleName(tr("Tracks"));
    tvTracks->setModel(FTracks);
    tvTracks->setHeaderHidden(true);
    // No in-place editing; items change only through the track editor.
    tvTracks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One node at a time, since every action works on the current node.
    tvTracks->setSelectionMode(QAbstractItemView::SingleSelection);
    tvTracks->setDragEnabled(true);
    tvTracks->setAcceptDrops(true);
    tvTracks->setDropIndicatorShown(true);
    // Items can only be dragged inside this tree, and the model moves the rows.
    tvTracks->setDragDropMode(QAbstractItemView::InternalMove);
    tvTracks->setDragDropOverwriteMode(true);  // the target is the node under the cursor
    tvTracks->setContextMenuPolicy(Qt::CustomContextMenu);
    tvTracks->installEventFilter(this);  // Enter edits the selected node instead of pressing OK
    layout->addWidget(tvTracks, 1);

    auto* status = new QStatusBar;
    status->setObjectName(QStringLiteral("sbTracks"));
    status->setSizeGripEnabled(false);
    // Panes filled by UpdateTrackTree with the album's track count and length.
    pnNrTracks = new QLabel;
    pnNrTracks->setObjectName(QStringLiteral("pnNrTracks"));
    pnLength = new QLabel;
    pnLength->setObjectName(QStringLiteral("pnLength"));
    status->addWidget(pnNrTracks, 1);
    status->addWidget(pnLength, 1);
    layout->addWidget(status);
    auto* note = new QLabel(tr("Drag and drop to move or reorder items"));
    note->setObjectName(QStringLiteral("laDragNote"));
    // Disabled so that the hint shows greyed, as a note rather than a control.
    note->setEnabled(false);
    layout->addWidget(note);

    // Insert and Delete act in the tree only.
    acAddTrack->setShortcut(QKeySequence(Qt::Key_Insert));
    acRemove->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction* a : {acAddTrack, acRemove}) {
        // With WidgetShortcut, Insert and Delete fire only while the tree has focus, so Delete in
        // a text field still deletes text.
        a->setShortcutContext(Qt::WidgetShortcut);
        tvTracks->addAction(a);
    }

    // Mode passed to the track editor: 1 edits the selected node; 2 to 5 add a disc, header, track
    // or sub-track.
    connect(acAddDisc, &QAction::triggered, this, [this] { RunTrackEditor(2); });
    connect(acAddHeader, &QAction::triggered, this, [this] { RunTrackEditor(3); });
    connect(acAddTrack, &QAction::triggered, this, [this] { RunTrackEditor(4); });
    connect(acAddSubTrack, &QAction::triggered, this, [this] { RunTrackEditor(5); });
    connect(acEdit, &QAction::triggered, this, [this] { RunTrackEditor(1); });
    connect(acRemove, &QAction::triggered, this, &TfmAlbum::acRemoveExecute);
    connect(acScanQuery, &QAction::triggered, this, [this] {
        // Only a selected disc can be scanned, and only when a ScanQuery callback is set.
        if (auto* disc = dynamic_cast<TDisc*>(SelectedTrackItem()); disc && ScanQuery)
            ScanQuery(*this, *disc);
    });
    connect(acExpandAll, &QAction::triggered, tvTracks, &QTreeView::expandAll);
    connect(acCollapseAll, &QAction::triggered, tvTracks, &QTreeView::collapseAll);
    // Moving the current node changes which items can be added, so the actions are refreshed.
    connect(tvTracks->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfmAlbum::UpdateTrackActions);
    // A double-click does what Edit does, and only when Edit is enabled.
    connect(tvTracks, &QTreeView::doubleClicked, this, [this] {
        if (acEdit->isEnabled())
            acEdit->trigger();
    });
    // The menu is rebuilt on each request and shown at the click, mapped from viewport to screen
    // coordinates.
    connect(tvTracks, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addActions({acEdit, acRemove});
        menu.addSeparator();
        menu.addActions({acAddDisc, acAddHeader, acAddTrack, acAddSubTrack});
        menu.exec(tvTracks->viewport()->mapToGlobal(at));
    });
    // A drop renumbers the moved items: refresh panes and actions after it.
    // A node dropped onto a collapsed node opens it, so that it stays in sight.
    connect(FTracks, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int, int, const QModelIndex& destination) {
                // An invalid destination is the top level, which needs no expanding.
                if (destination.isValid())
                    tvTracks->expand(destination);
                UpdateTrackTree();
            });
}

void TfmAlbum::BuildRecordingPage()
{
    tsRecording = NewPage(QStringLiteral("tsRecording"), tr("Recording"));
    QGridLayout* grid = NewGrid(tsRecording);
    int row = 0;
    cbStudio = AddLookup(grid, row++, QStringLiteral("cbStudio"), QStringLiteral("btStudio"), Studio);
    cbProducer = AddLookup(grid, row++, QStringLiteral("cbProducer"), QStringLiteral("btProducer"), Producer);
    cbEngineer = AddLookup(grid, row++, QStringLiteral("cbEngineer"), QStringLiteral("btEngineer"), Engineer);
    // Built by hand, since it needs a TCheckedDateEdit rather than a line edit.
    dtRecordingDate = new TCheckedDateEdit(QStringLiteral("dtRecordingDate"));
    grid->addWidget(FieldLabel(QStringLiteral("laRecordingDate"), RecordingDate, dtRecordingDate), row, 0);
    grid->addWidget(dtRecordingDate, row++, 1, 1, 2);
    edTourname = AddEdit(grid, row++, QStringLiteral("edTourname"), Tourname);

    ckMono = NewFieldCheck(QStringLiteral("ckMono"), Mono);
    ckLive = NewFieldCheck(QStringLiteral("ckLive"), Live);
    // Three states: ReadValues and WriteValues map unchecked, checked and partial to 0, 1 and 2.
    ckLive->setTristate(true);
    auto* flags = new QHBoxLayout;
    flags->addWidget(ckMono);
    flags->addSpacing(24);
    flags->addWidget(ckLive);
    flags->addStretch();
    grid->addLayout(flags, row++, 1, 1, 2);

    rgAD = new QGroupBox;
    rgAD->setObjectName(QStringLiteral("rgAD"));
    // The group box has no FieldLabel; it is listed in FCaptioned with the AD field instead.
    FCaptioned.emplace_back(rgAD, AD);
    FADButtons = new QButtonGroup(this);
    auto* ad = new QHBoxLayout(rgAD);
    const QStringList codes = {QStringLiteral("AAD"), QStringLiteral("ADD"), QStringLiteral("DAD"),
                               QStringLiteral("DDD"), QStringLiteral("N/A")};
    // Each button's id equals its position, 0 for AAD to 4 for N/A. That id is the AD value read
    // and written.
    for (int i = 0; i < codes.size(); ++i) {
        auto* button = new QRadioButton(codes.at(i));
        button->setObjectName(QStringLiteral("rbAD%1").arg(i));
        FADButtons->addButton(button, i);
        ad->addWidget(button);
    }
    ad->addStretch();
    grid->addWidget(rgAD, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
}

void TfmAlbum::BuildPersonalPage()
{
    tsPersonal = NewPage(QStringLiteral("tsPersonal"), tr("Personal"));
    QGridLayout* grid = NewGrid(tsPersonal);
    int row = 0;

    // The two genres share a row.
    cbGenre = NewLookupCombo(QStringLiteral("cbGenre"));
    cbSecondaryGenre = NewLookupCombo(QStringLiteral("cbSecondaryGenre"));
    // The second genre combo has no label of its own, so it gets a name for screen readers.
    cbSecondaryGenre->setAccessibleName(tr("Secondary Genre"));
    FLookups.push_back({cbGenre, Genre});
    // Both genres draw on the Genre lookup list.
    FLookups.push_back({cbSecondaryGenre, Genre});
    auto* genres = new QHBoxLayout;
    genres->addWidget(cbGenre, 1);
    genres->addWidget(NewLookupButton(QStringLiteral("btGenre"), cbGenre, Genre));
    genres->addSpacing(12);
    genres->addWidget(cbSecondaryGenre, 1);
    genres->addWidget(NewLookupButton(QStringLiteral("btSecondaryGenre"), cbSecondaryGenre, Genre));
    grid->addWidget(FieldLabel(QStringLiteral("laGenre"), Genre, cbGenre), row, 0);
    grid->addLayout(genres, row++, 1, 1, 2);

    cbOwner = AddLookup(grid, row++, QStringLiteral("cbOwner"), QStringLiteral("btOwner"), Owner);
    edLocation = AddEdit(grid, row++, QStringLiteral("edLocation"), Location);

    auto* purchase = new QGroupBox(tr("Purchase"));
    purchase->setObjectName(QStringLiteral("gbPurchase"));
    QGridLayout* pg = NewGrid(purchase);
    dtPurchaseDate = new TCheckedDateEdit(QStringLiteral("dtPurchaseDate"));
    pg->addWidget(FieldLabel(QStringLiteral("laPurchaseDate"), PurchaseDate, dtPurchaseDate), 0, 0);
    pg->addWidget(dtPurchaseDate, 0, 1, 1, 2);
    edPrice = NewEdit(QStringLiteral("edPrice"));
    edPrice->setAlignment(Qt::AlignRight);
    edPrice->setMaximumWidth(120);
    pg->addWidget(FieldLabel(QStringLiteral("laPrice"), Price, edPrice), 1, 0);
    // Left aligned in its cell, so that the width cap leaves the field at the start of the row.
    pg->addWidget(edPrice, 1, 1, 1, 2, Qt::AlignLeft);
    cbStore = NewLookupCombo(QStringLiteral("cbStore"));
    FLookups.push_back({cbStore, Store});
    pg->addWidget(FieldLabel(QStringLiteral("laStore"), Store, cbStore), 2, 0);
    pg->addWidget(cbStore, 2, 1);
    pg->addWidget(NewLookupButton(QStringLiteral("btStore"), cbStore, Store), 2, 2);
    grid->addWidget(purchase, row++, 0, 1, 3);

    // NewRating creates the slider and its percentage pane through the two references.
    NewRating(tbRating, pnRating);
    pnRating->setText(QStringLiteral("0 %"));
    pnRating->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* rating = new QHBoxLayout;
    rating->addWidget(tbRating, 1);
    rating->addWidget(pnRating);
    grid->addWidget(FieldLabel(QStringLiteral("laRating"), Rating, tbRating), row, 0);
    grid->addLayout(rating, row++, 1, 1, 2);
    grid->setRowStretch(row, 1);

    // Leaving the price checks it. Any edit clears the reported text, so the same bad text warns
    // again once it has been changed.
    connect(edPrice, &QLineEdit::editingFinished, this, &TfmAlbum::edPriceExit);
    connect(edPrice, &QLineEdit::textEdited, this, [this] { FReportedPrice.clear(); });
}

void TfmAlbum::BuildCollectingPage()
{
    tsCollecting = NewPage(QStringLiteral("tsCollecting"), tr("Collecting"));
    QGridLayout* grid = NewGrid(tsCollecting);
    int row = 0;
    edBarcode = AddEdit(grid, row++, QStringLiteral("edBarcode"), Barcode);
    cbStatus = AddLookup(grid, row++, QStringLiteral("cbStatus"), QStringLiteral("btStatus"), Status);
    cbLoanedTo = AddLookup(grid, row++, QStringLiteral("cbLoanedTo"), QStringLiteral("btLoanedTo"), LoanedTo);
    dtLoanedOn = new TCheckedDateEdit(QStringLiteral("dtLoanedOn"));
    grid->addWidget(FieldLabel(QStringLiteral("laLoanedOn"), LoanedOn, dtLoanedOn), row, 0);
    grid->addWidget(dtLoanedOn, row++, 1, 1, 2);
    dtDue = new TCheckedDateEdit(QStringLiteral("dtDue"));
    grid->addWidget(FieldLabel(QStringLiteral("laDue"), Due, dtDue), row, 0);
    grid->addWidget(dtDue, row++, 1, 1, 2);
    cbMediaCondition = AddLookup(grid, row++, QStringLiteral("cbMediaCondition"), QStringLiteral("btMediaCondition"),
                                 MediaCondition);
    cbSleeveCondition = AddLookup(grid, row++, QStringLiteral("cbSleeveCondition"),
                                  QStringLiteral("btSleeveCondition"), SleeveCondition);
    edValue = AddEdit(grid, row++, QStringLiteral("edValue"), Value);
    // The value is checked like the price, but only when storing fails (see ReportStoreFailure).
    edValue->setAlignment(Qt::AlignRight);
    dtValuedOn = new TCheckedDateEdit(QStringLiteral("dtValuedOn"));
    grid->addWidget(FieldLabel(QStringLiteral("laValuedOn"), ValuedOn, dtValuedOn), row, 0);
    grid->addWidget(dtValuedOn, row++, 1, 1, 2);
    edReleaseDetails = AddEdit(grid, row++, QStringLiteral("edReleaseDetails"), ReleaseDetails);
    grid->setRowStretch(row, 1);
    // A barcode with a wrong check digit, or one the collection holds already, is
    // warned about once per text, never refused.
    connect(edBarcode, &QLineEdit::editingFinished, this, [this] {
        const QString text = edBarcode->text().trimmed();
        // Skipped when blank, when this text was already warned about, or when it equals the
        // barcode as loaded.
        if (text.isEmpty() || text == FReportedBarcode || text == FLoaded.Barcode.trimmed())
            return;
        // Recorded before checking, so the same text is not checked again on the next exit.
        FReportedBarcode = text;
        QStringList warnings;
        // BarcodeWarning and DuplicateBarcodeWarning give empty strings when they have nothing to
        // say; removeAll drops those.
        warnings << BarcodeWarning(text);
        if (const TAlbum* album = Album())
            warnings << DuplicateBarcodeWarning(*album, text);
        warnings.removeAll(QString());
        if (!warnings.isEmpty())
            UserInterface().ShowInfo(warnings.join(QStringLiteral("\n")));
    });
}

void TfmAlbum::BuildCoverPage()
{
    tsCover = NewPage(QStringLiteral("tsCover"), tr("Cover"));
    auto* layout = new QVBoxLayout(tsCover);

    pnCoverFile = new QLabel;
    pnCoverFile->setObjectName(QStringLiteral("pnCoverFile"));
    pnCoverFile->setFrameShape(QFrame::StyledPanel);
    pnCoverFile->setFrameShadow(QFrame::Sunken);
    // The path can be selected and copied but not edited; Browse and Clear are the only ways to
    // set it.
    pnCoverFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pnCoverFile->setMinimumWidth(100);
    // An Ignored horizontal policy keeps a long path from widening the dialog; it still keeps its
    // 100 pixel minimum.
    pnCoverFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    btBrowseCoverFile = new QPushButton(tr("Browse..."));
    btBrowseCoverFile->setObjectName(QStringLiteral("btBrowseCoverFile"));
    btClearCoverFile = new QPushButton(tr("Clear"));
    btClearCoverFile->setObjectName(QStringLiteral("btClearCoverFile"));
    auto* file = new QHBoxLayout;
    file->addWidget(FieldLabel(QStringLiteral("laCoverFile"), CoverFile, pnCoverFile));
    file->addWidget(pnCoverFile, 1);
    file->addWidget(btBrowseCoverFile);
    file->addWidget(btClearCoverFile);
    layout->addLayout(file);

    imThumbnail = new QLabel;
    imThumbnail->setObjectName(QStringLiteral("imThumbnail"));
    imThumbnail->setFixedSize(34, 34);
    imThumbnail->setFrameShape(QFrame::StyledPanel);
    imThumbnail->setAlignment(Qt::AlignCenter);
    pnSize = new QLabel;
    pnSize->setObjectName(QStringLiteral("pnSize"));
    ckStretch = new QCheckBox(tr("Show Stretched"));
    ckStretch->setObjectName(QStringLiteral("ckStretch"));
    ckStretch->setChecked(true);
    btCopy = new QPushButton(tr("Copy"));
    btCopy->setObjectName(QStringLiteral("btCopy"));
    // Disabled at first; btCopy is passed to LoadPicture along with the other panes.
    btCopy->setEnabled(false);
    auto* side = new QVBoxLayout;
    side->addWidget(imThumbnail);
    side->addWidget(pnSize);
    side->addWidget(ckStretch);
    side->addWidget(btCopy);
    side->addStretch();

    pnCover = new QFrame;
    pnCover->setObjectName(QStringLiteral("pnCover"));
    pnCover->setFrameShape(QFrame::StyledPanel);
    pnCover->setFrameShadow(QFrame::Sunken);
    pnCover->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The dialog watches the frame's resizes and refits the cover each time (see eventFilter).
    pnCover->installEventFilter(this);
    // A child of the frame and in no layout, so FitPicture places and sizes it. It starts hidden.
    imCover = new QLabel(pnCover);
    imCover->setObjectName(QStringLiteral("imCover"));
    imCover->setAccessibleName(tr("Cover"));
    imCover->setAccessibleDescription(tr("The cover picture of the album"));
    imCover->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imCover->setVisible(false);
    auto* body = new QHBoxLayout;
    body->addLayout(side);
    body->addWidget(pnCover, 1);
    layout->addLayout(body, 1);

    connect(btBrowseCoverFile, &QPushButton::clicked, this, &TfmAlbum::btBrowseCoverFileClick);
    connect(btClearCoverFile, &QPushButton::clicked, this, &TfmAlbum::btClearCoverFileClick);
    connect(btCopy, &QPushButton::clicked, this, &TfmAlbum::btCopyClick);
    // Switching between stretched and natural size refits the picture at once.
    connect(ckStretch, &QCheckBox::toggled, this, &TfmAlbum::FitCover);
}

void TfmAlbum::BuildNotesPage()
{
    // The tab's caption is replaced by the Notes field's name in SetFieldCaptions.
    tsNotes = NewPage(QStringLiteral("tsNotes"), tr("Notes"));
    mmNotes = new QPlainTextEdit;
    mmNotes->setObjectName(QStringLiteral("mmNotes"));
    mmNotes->setAccessibleName(tr("Notes"));
    auto* layout = new QVBoxLayout(tsNotes);
    layout->addWidget(mmNotes);
}

void TfmAlbum::BuildUserPage()
{
    tsUser = NewPage(QStringLiteral("tsUser"), tr("User Defined"));
    QGridLayout* grid = NewGrid(tsUser);
    int row = 0;
    edAlbumText1 = AddEdit(grid, row++, QStringLiteral("edAlbumText1"), AlbumText1);
    edAlbumText2 = AddEdit(grid, row++, QStringLiteral("edAlbumText2"), AlbumText2);
    cbAlbumLookup1 = AddLookup(grid, row++, QStringLiteral("cbAlbumLookup1"),
                               QStringLiteral("btAlbumLookup1"), AlbumLookup1);
    cbAlbumLookup2 = AddLookup(grid, row++, QStringLiteral("cbAlbumLookup2"),
                               QStringLiteral("btAlbumLookup2"), AlbumLookup2);
    grid->setRowStretch(row, 1);
}

// ---------------------------------------------------------------- hooks

void TfmAlbum::RestoreSettings()
{
    // The base settings come first. Without preferences the defaults below stay.
    TfmDataItemBase::RestoreSettings();
    FPictureFolder = CoversFolder();  // where covers are kept, until the user picks elsewhere
    // Counts from 1, so 1 is the "All" filter.
    FPictureFilterIndex = 1;
    if (TAlmanacPrefs* prefs = AlmanacPrefs()) {
        FPictureFolder =
            prefs->Store().ReadString(SettingsSection, QStringLiteral("PicOpenInitialFolder"), FPictureFolder);
        FPictureFilterIndex = prefs->Store().ReadInteger(SettingsSection, QStringLiteral("PicOpenFilterIndex"), 1);
    }
}

void TfmAlbum::SaveSettings()
{
    // Writes back the folder and filter index that RestoreSettings read, under the same keys.
    TfmDataItemBase::SaveSettings();
    if (TAlmanacPrefs* prefs = AlmanacPrefs()) {
        prefs->Store().WriteString(SettingsSection, QStringLiteral("PicOpenInitialFolder"), FPictureFolder);
        prefs->Store().WriteInteger(SettingsSection, QStringLiteral("PicOpenFilterIndex"), FPictureFilterIndex);
    }
}

void TfmAlbum::SetFieldCaptions()
{
    TfmDataItemBase::SetFieldCaptions();
    // The Notes tab takes the Notes field's name, when that field exists.
    if (const TDataField* notes = FieldOf(Notes))
        SetPageCaption(tsNotes, notes->GetName());
}

// Handles each registered combo whose text matches no entry, such as a label typed in by hand.
// ResolveLookup gets that choice and the field's list, the combo is refilled from the list, and
// the entry returned is selected. FillLookupLists runs once at the end, and only if a combo was
// handled. Without a root nothing happens.
void TfmAlbum::AddTypedLookups()
{
    TRootItem* root = Root();
    if (!root)
        return;
    bool added = false;
    for (const TLookupControl& c : FLookups) {
        const TLookupChoice choice = LookupChoice(c.Combo);
        if (choice.Entry || choice.Text.isEmpty())
            continue;
        TLookupItem* entry = ResolveLookup(choice, root->LookupListByID(c.FieldID));
        FillLookupCombo(c.Combo, root->LookupListByID(c.FieldID));
        SelectLookupItem(c.Combo, entry);
        added = true;
    }
    if (added)
        FillLookupLists();
}

void TfmAlbum::LoadControls(TDataItem*)
{
    TAlbum* album = Album();
    if (!album)
        return;
    // The model must hold the album before it is renumbered and before a node is selected.
    FTracks->SetAlbum(album);
    UpdateTrackTree(false);  // the positions stored (from the files' tags, say) stay until the tracks change
    tvTracks->expandAll();
    // Selects the first top-level node, or clears the selection for an album without nodes.
    SelectTrackItem(FTracks->Nodes().empty() ? nullptr : FTracks->Nodes().front());
    WriteValues(LoadAlbumValues(*album));
    ShowCover(album->CoverFile);
    // What the controls show now is "unchanged".
    FLoaded = ReadValues();
    // Kept apart from FLoaded because StoreControls moves FLoaded on, while CommitControls must
    // compare with the cover as loaded.
    FCoverAtLoad = FLoaded.CoverFile;
    edTitle->setFocus();
}

// Without an album there is nothing to store, which counts as success. On failure FLoaded stays as
// it was; on success the stored values become the new baseline.
bool TfmAlbum::StoreControls(TDataItem*)
{
    TAlbum* album = Album();
    if (!album)
        return true;
    const TAlbumValues values = ReadValues();
    if (!StoreAlbumValues(values, FLoaded, *album))
        return false;
    FLoaded = values;
    return true;
}

// An amount in the value field that does not parse is blamed first. Otherwise the price is blamed:
// its message shows only once per text, but focus moves to it either way.
void TfmAlbum::ReportStoreFailure()
{
    // The value's amount is checked like the price's.
    if (!PriceOfText(edValue->text())) {
        UserInterface().ShowInfo(InvalidPriceMessage(edValue->text()));
        PageControl->setCurrentWidget(tsCollecting);
        edValue->setFocus();
        edValue->selectAll();
        return;
    }
    const QString text = edPrice->text();
    if (text != FReportedPrice) {
        FReportedPrice = text;
        UserInterface().ShowInfo(InvalidPriceMessage(text));
    }
    PageControl->setCurrentWidget(tsPersonal);
    edPrice->setFocus();
    edPrice->selectAll();
}

void TfmAlbum::CommitControls(TDataItem*)
{
    // A new cover gives the album a thumbnail of its own; one left alone keeps its thumbnail.
    TAlbum* album = Album();
    // Compares with the cover name at load time, so clearing or changing the cover both count as
    // new.
    if (album && ReadValues().CoverFile != FCoverAtLoad)
        album->SetThumbnail(Picture().Thumbnail);
}

void TfmAlbum::UpdateCaption()
{
    // The drop-down lists artists by sort name; the title names a chosen one as it is called.
    const TLookupChoice artist = LookupChoice(cbArtist);
    // The year is taken as the combo's text, typed or chosen.
    setWindowTitle(AlbumEditorCaption(EditMode(), edTitle->text(), artist.Entry ? artist.Entry->Name : artist.Text,
                                      cbYear->currentText()));
}

// ---------------------------------------------------------------- values

void TfmAlbum::WriteValues(const TAlbumValues& v)
{
    edTitle->setText(v.Title);
    edTitleSort->setText(v.TitleSort);
    edTitleThe->setText(v.TitleThe);
    // Lookup combos are set from their entries only; a snapshot's typed text is not written back.
    SelectLookupItem(cbArtist, v.Artist.Entry);
    SelectLookupItem(cbConductor, v.Conductor.Entry);
    SelectLookupItem(cbOrchestra, v.Orchestra.Entry);
    edSoloists->setText(v.Soloists);
    SelectLookupItem(cbLabel, v.Label.Entry);
    edIndex->setText(v.IndexText);
    SelectLookupItem(cbYear, v.Year.Entry);
    SelectLookupItem(cbFormat, v.Format.Entry);
    ckInCollection->setChecked(v.InCollection);
    ckRare->setChecked(v.Rare);
    edNumber->setText(v.LabelNumber);

    SelectLookupItem(cbStudio, v.Studio.Entry);
    SelectLookupItem(cbProducer, v.Producer.Entry);
    SelectLookupItem(cbEngineer, v.Engineer.Entry);
    dtRecordingDate->SetDate(v.RecordingDate);
    edTourname->setText(v.Tourname);
    ckMono->setChecked(v.Mono);
    // 0 is unchecked and 1 checked; any other value shows as partly checked.
    ckLive->setCheckState(v.Live == 0 ? Qt::Unchecked : v.Live == 1 ? Qt::Checked : Qt::PartiallyChecked);
    // An AD value with no button leaves the buttons as they are. ReadValues falls back to
    // FLoaded.AD while none is checked.
    if (QAbstractButton* b = FADButtons->button(v.AD))
        b->setChecked(true);

    SelectLookupItem(cbGenre, v.Genre.Entry);
    SelectLookupItem(cbSecondaryGenre, v.Genre2.Entry);
    SelectLookupItem(cbOwner, v.Owner.Entry);
    edLocation->setText(v.Location);
    dtPurchaseDate->SetDate(v.PurchaseDate);
    edPrice->setText(v.PriceText);
    SelectLookupItem(cbStore, v.Store.Entry);
    tbRating->setValue(v.Rating);
    // Taken from the slider after setValue, so the pane shows the value the slider kept.
    pnRating->setText(QStringLiteral("%1 %").arg(tbRating->value()));

    mmNotes->setPlainText(v.Notes);
    edAlbumText1->setText(v.AlbumText1);
    edAlbumText2->setText(v.AlbumText2);
    SelectLookupItem(cbAlbumLookup1, v.AlbumLookup1.Entry);
    SelectLookupItem(cbAlbumLookup2, v.AlbumLookup2.Entry);

    edBarcode->setText(v.Barcode);
    SelectLookupItem(cbStatus, v.Status.Entry);
    SelectLookupItem(cbLoanedTo, v.LoanedTo.Entry);
    dtLoanedOn->SetDate(v.LoanedOn);
    dtDue->SetDate(v.Due);
    SelectLookupItem(cbMediaCondition, v.MediaCondition.Entry);
    SelectLookupItem(cbSleeveCondition, v.SleeveCondition.Entry);
    edValue->setText(v.ValueText);
    dtValuedOn->SetDate(v.ValuedOn);
    edReleaseDetails->setText(v.ReleaseDetails);
}

TAlbumValues TfmAlbum::ReadValues() const
{
    TAlbumValues v;
    v.Title = edTitle->text();
    v.TitleSort = edTitleSort->text();
    v.TitleThe = edTitleThe->text();
    v.Artist = LookupChoice(cbArtist);
    v.Conductor = LookupChoice(cbConductor);
    v.Orchestra = LookupChoice(cbOrchestra);
    v.Soloists = edSoloists->text();
    v.Label = LookupChoice(cbLabel);
    v.IndexText = edIndex->text();
    v.Year = LookupChoice(cbYear);
    v.Format = LookupChoice(cbFormat);
    v.InCollection = ckInCollection->isChecked();
    v.Rare = ckRare->isChecked();
    v.LabelNumber = edNumber->text();

    v.Studio = LookupChoice(cbStudio);
    v.Producer = LookupChoice(cbProducer);
    v.Engineer = LookupChoice(cbEngineer);
    v.RecordingDate = dtRecordingDate->Date();
    v.Tourname = edTourname->text();
    v.Mono = ckMono->isChecked();
    // Mirror of WriteValues: partly checked reads as 2.
    v.Live = ckLive->checkState() == Qt::Unchecked ? 0 : ckLive->checkState() == Qt::Checked ? 1 : 2;
    v.AD = FADButtons->checkedId() < 0 ? FLoaded.AD : FADButtons->checkedId();

    v.Genre = LookupChoice(cbGenre);
    v.Genre2 = LookupChoice(cbSecondaryGenre);
    v.Owner = LookupChoice(cbOwner);
    v.Location = edLocation->text();
    v.PurchaseDate = dtPurchaseDate->Date();
    // Price and value are kept as text; their amounts are parsed when stored.
    v.PriceText = edPrice->text();
    v.Store = LookupChoice(cbStore);
    v.Rating = tbRating->value();

    // The pane holds the cover's stored name as set by ShowCover, which may be relative to the
    // covers folder.
    v.CoverFile = pnCoverFile->text();
    v.Notes = mmNotes->toPlainText();
    v.AlbumText1 = edAlbumText1->text();
    v.AlbumText2 = edAlbumText2->text();
    v.AlbumLookup1 = LookupChoice(cbAlbumLookup1);
    v.AlbumLookup2 = LookupChoice(cbAlbumLookup2);

    v.Barcode = edBarcode->text();
    v.Status = LookupChoice(cbStatus);
    v.LoanedTo = LookupChoice(cbLoanedTo);
    v.LoanedOn = dtLoanedOn->Date();
    v.Due = dtDue->Date();
    v.MediaCondition = LookupChoice(cbMediaCondition);
    v.SleeveCondition = LookupChoice(cbSleeveCondition);
    v.ValueText = edValue->text();
    v.ValuedOn = dtValuedOn->Date();
    v.ReleaseDetails = edReleaseDetails->text();
    return v;
}

// ---------------------------------------------------------------- main and personal pages

void TfmAlbum::edTitleExit()
{
    TAlbum* album = Album();
    // Only while adding an album. A true result from NameSingleDisc means the tree changed and
    // needs a refresh.
    if (!EditMode() && album && NameSingleDisc(*album, edTitle->text()))
        UpdateTrackTree();
}

void TfmAlbum::edPriceExit()
{
    const QString text = edPrice->text();
    // Silent when the text parses, or when this text was already reported.
    if (PriceOfText(text) || text == FReportedPrice)
        return;
    FReportedPrice = text;
    UserInterface().ShowInfo(InvalidPriceMessage(text));
    PageControl->setCurrentWidget(tsPersonal);
    edPrice->setFocus();
    edPrice->selectAll();
}

// ---------------------------------------------------------------- tracks page

TCustomTrack* TfmAlbum::SelectedTrackItem() const
{
    // Callers treat nullptr as nothing selected.
    return FTracks->ItemAt(tvTracks->currentIndex());
}

void TfmAlbum::SelectTrackItem(TCustomTrack* item)
{
    // A null item, or one not in the tree, gives an invalid index and clears the selection.
    const QModelIndex index = FTracks->IndexOf(item);
    if (index.isValid())
        tvTracks->setCurrentIndex(index);
    else
        tvTracks->selectionModel()->clear();
    // Called directly because setting the same current index again emits no currentChanged.
    UpdateTrackActions();
}

void TfmAlbum::UpdateTrackTree(bool positions)
{
    // positions is passed to the model's Renumber; LoadControls passes false to keep the stored
    // positions.
    FTracks->Renumber(positions);
    if (TAlbum* album = Album()) {
        for (auto [pane, id] : {std::pair{pnNrTracks, int(NrTracks)}, std::pair{pnLength, int(Length)}}) {
            const TDataField* field = FieldOf(id);
            // Each pane shows the field's display name and the album's value, such as "Tracks:
            // 12". A missing field leaves the pane empty.
            pane->setText(field ? QStringLiteral("%1: %2").arg(field->GetDisplayName(),
                                                               album->GetValueAsString(*field))
                                : QString());
        }
    }
    UpdateTrackActions();
}

void TfmAlbum::UpdateTrackActions()
{
    const TCustomTrack* item = SelectedTrackItem();
    const int type = item ? item->RecordType() : -1;  // 0 track, 1 header, 2 disc, 3 sub-track
    const bool editor = bool(TrackEditor);
    // Discs can always be added when there is an editor. A header needs a disc, a track needs a
    // disc or header, and a sub-track needs a track. Remove needs only a selection, not an editor.
    acAddDisc->setEnabled(editor);
    acAddHeader->setEnabled(editor && type == 2);
    acAddTrack->setEnabled(editor && (type == 2 || type == 1));
    acAddSubTrack->setEnabled(editor && type == 0);
    acEdit->setEnabled(editor && item);
    acRemove->setEnabled(item != nullptr);
    acScanQuery->setEnabled(bool(ScanQuery) && type == 2);
    acExpandAll->setEnabled(true);
    acCollapseAll->setEnabled(true);
}

// Storing first lets the change see the current edits, and reloading shows both. LoadControls also
// resets FLoaded and the cover baseline.
void TfmAlbum::ChangeAlbum(const std::function<void(TAlbum& album)>& change)
{
    TAlbum* album = Album();
    if (!album)
        return;
    StoreControls(album);
    change(*album);
    LoadControls(album);
}

void TfmAlbum::RunTrackEditor(int mode)
{
    if (!TrackEditor)
        return;
    // Positions are numbered again only when the editor added items: a track
    // editor that changed nothing, or only values, keeps the positions the
    // tracks had (from the files' tags, say).
    const std::vector<TCustomTrack*> before = FTracks->Nodes();
    // Compared as node pointers, so only added, removed or reordered nodes count as a change.
    TrackEditor(*this, mode);
    UpdateTrackTree(FTracks->Nodes() != before);
}

void TfmAlbum::acRemoveExecute()
{
    TCustomTrack* item = SelectedTrackItem();
    if (!item)
        return;
    const TAlmanacPrefs* prefs = AlmanacPrefs();
    // Without preferences, removal is always confirmed.
    const bool confirm = prefs ? prefs->ConfirmItemRemoval : true;
    if (confirm && !UserInterface().AskYesNo(TTrackTreeModel::RemoveQuestion(*item)))
        return;
    // Remove returns the node to select next; nullptr leaves nothing selected.
    TCustomTrack* next = FTracks->Remove(item);
    SelectTrackItem(next);
    UpdateTrackTree();
}

// ---------------------------------------------------------------- cover page

void TfmAlbum::ShowCover(const QString& storedName)
{
    // The pane keeps the stored name; only the loading uses the full path resolved against the
    // covers folder.
    pnCoverFile->setText(storedName);
    LoadPicture(ResolveFile(storedName, CoversFolder()).FullPath, imCover, ckStretch->isChecked(), pnCover, btCopy,
                pnSize, imThumbnail);
}

void TfmAlbum::FitCover()
{
    FitPicture(imCover, ckStretch->isChecked(), pnCover);
}

bool TfmAlbum::eventFilter(QObject* watched, QEvent* event)
{
    // A resize refits the cover but is not consumed, so the frame still handles it.
    if (watched == pnCover && event->type() == QEvent::Resize)
        FitCover();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return or keypad Enter, with no modifier besides the keypad's own.
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           !(key->modifiers() & ~(Qt::KeypadModifier));
        if (enter && watched == tvTracks) {
            // Enter on a node opens the track editor on it; it never closes the album editor.
            if (acEdit->isEnabled() && SelectedTrackItem())
                acEdit->trigger();
            return true;
        }
        // Children of the tool bar are its buttons, whose filter was installed while building the
        // Tracks page.
        if (enter && watched->parent() == tbTracks) {
            if (auto* button = qobject_cast<QToolButton*>(watched); button && button->isEnabled())
                button->click();
            // Consumed even on a disabled button, so Enter there never presses the dialog's
            // default button.
            return true;
        }
    }
    return TfmDataItemBase::eventFilter(watched, event);
}

void TfmAlbum::btBrowseCoverFileClick()
{
    // The stored filter index counts from 1; one that names no filter opens "All".
    int filter = FPictureFilterIndex - 1;
    const QString filters = PictureFilter();
    if (filter < 0 || filter >= filters.count(QStringLiteral(";;")) + 1)
        filter = 0;
    // The album's own folder first, where its cover usually lies.
    const QString albumFolder = Album() ? TrackEditing::AlbumAudioFolder(*Album()) : QString();
    // With an empty album folder, the picker opens in the last folder used.
    const QString path = UserInterface().PickOpenFileFiltered(
        tr("Open Picture"), albumFolder.isEmpty() ? FPictureFolder : albumFolder, filters, filter);
    // An empty path means the picker was cancelled, and nothing changes.
    if (path.isEmpty())
        return;
    // The filter is stored back counting from 1, ready for SaveSettings.
    FPictureFilterIndex = filter + 1;
    TBusyCursor busy;
    // The stored name is made relative to the covers folder where possible, which ShowCover
    // resolves when loading.
    ShowCover(MakeRelative(path, CoversFolder()));
    FPictureFolder = QFileInfo(path).absolutePath();
}

void TfmAlbum::btClearCoverFileClick()
{
    // An empty name shows no cover. CommitControls then sees a change against the cover as loaded.
    ShowCover(QString());
}

void TfmAlbum::btCopyClick()
{
    // Copies only a picture that actually loaded.
    if (Picture().Status == CoverPicture::TLoaded::Loaded)
        QGuiApplication::clipboard()->setImage(Picture().Image);
}
