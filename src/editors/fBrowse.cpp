/*
 * Shows the items of a list one at a time in a modal window, as a card of read-only field boxes.
 * TfmBrowseBase builds the toolbar, the splitters and the card; TfmBrowse adds the tree of an
 * item's children, the album cover and the album's notes. Prepare must run before exec: it
 * restores the column list the card is built from, then builds the card and shows the current
 * item. Each step through TBrowseList then updates the buttons and refills the boxes through
 * ShowCurrent, which calls the ShowDetails override. Settings are saved from done, so every way of
 * closing stores them.
 */
#include "editors/fBrowse.h"

#include "Music/cMusicData.h"
#include "Music/cMusicPrefs.h"
#include "editors/cCoverPicture.h"
#include "platform/cSettingsStore.h"
#include "shell/cGeneral.h"
#include "shell/dGlobal.h"
#include "shell/fFormPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Adds a text-only button to bar. The tooltip is hint with its ampersands removed, and so is the
// caption unless text is given; Close passes "&Close" so that Alt+C still works.
QToolButton* ToolButton(QToolBar* bar, const char* name, const QString& hint, const QString& text = QString())
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString(hint).remove(u'&'));
    b->setText(text.isEmpty() ? QString(hint).remove(u'&') : text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(b);
    return b;
}

} // namespace

// ---------------------------------------------------------------- TfmBrowseBase

TfmBrowseBase::TfmBrowseBase(const std::vector<TDataObject*>& items, int level, int position, TSettingsStore* store,
                             QWidget* parent)
    : QDialog(parent), FList(items, position), FLevel(level), FStore(store)
{
    setObjectName(QStringLiteral("fmBrowse"));
    setWindowTitle(tr("Browse Current List"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(520, 480);

    RzToolbar1 = new QToolBar(this);
    RzToolbar1->setObjectName(QStringLiteral("RzToolbar1"));
    btFirst = ToolButton(RzToolbar1, "btFirst", tr("First"));
    btPrior = ToolButton(RzToolbar1, "btPrior", tr("Previous"));
    btNext = ToolButton(RzToolbar1, "btNext", tr("Next"));
    btLast = ToolButton(RzToolbar1, "btLast", tr("Last"));
    RzToolbar1->addSeparator();
    btEditShowFields = ToolButton(RzToolbar1, "btEditShowFields", tr("Fields"));
    RzToolbar1->addSeparator();
    btClose = ToolButton(RzToolbar1, "btClose", tr("Close"), tr("&Close"));

    // FMain stacks FUpper above the info panel; FUpper holds the card's scroll area, and TfmBrowse
    // later adds its details panel as FUpper's second pane.
    FMain = new QSplitter(Qt::Vertical, this);
    FUpper = new QSplitter(Qt::Horizontal, FMain);
    scBrowse = new QScrollArea(FUpper);
    scBrowse->setObjectName(QStringLiteral("scBrowse"));
    scBrowse->setAccessibleName(tr("Card"));
    // No stop of its own: it scrolls to the field that takes the focus.
    scBrowse->setFocusPolicy(Qt::NoFocus);
    scBrowse->setWidgetResizable(true);
    scBrowse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pnInfo = new QWidget(FMain);
    pnInfo->setObjectName(QStringLiteral("pnInfo"));
    // Stretch factor 1 on the first panes gives any extra size to the card, so the info and
    // details panes keep their sizes when the window is resized.
    FMain->setStretchFactor(0, 1);
    FUpper->setStretchFactor(0, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    FStatus = new QLabel(StatusBar);
    FStatus->setObjectName(QStringLiteral("pnStatus"));
    StatusBar->addWidget(FStatus, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(RzToolbar1);
    layout->addWidget(FMain, 1);
    layout->addWidget(StatusBar);

    // Each button passes the matching TBrowseList member to Step, which moves the list, then
    // updates the buttons and the card.
    connect(btFirst, &QToolButton::clicked, this, [this] { Step(&TBrowseList::First); });
    connect(btPrior, &QToolButton::clicked, this, [this] { Step(&TBrowseList::Prior); });
    connect(btNext, &QToolButton::clicked, this, [this] { Step(&TBrowseList::Next); });
    connect(btLast, &QToolButton::clicked, this, [this] { Step(&TBrowseList::Last); });
    connect(btClose, &QToolButton::clicked, this, &QDialog::accept);
    connect(btEditShowFields, &QToolButton::clicked, this, [this] {
        // SelectFields edits FColumns in place; the card is rebuilt only when the dialog is
        // confirmed.
        if (SelectFields && SelectFields(FColumns, FLevel, tr("for Browse Screen")))
            RebuildCard();
    });
}

TfmBrowseBase::~TfmBrowseBase() = default;

bool TfmBrowseBase::StepKey(const QKeyEvent& key)
{
    // Only unmodified keys step, so Ctrl+Home and Shift+End still reach the focused box.
    if (key.modifiers() != Qt::NoModifier)
        return false;
    QToolButton* button = key.key() == Qt::Key_Home       ? btFirst
                          : key.key() == Qt::Key_PageUp   ? btPrior
                          : key.key() == Qt::Key_PageDown ? btNext
                          : key.key() == Qt::Key_End      ? btLast
                                                          : nullptr;
    if (!button)
        return false;
    // The key counts as handled even when its button is disabled: at either end of the list, End
    // or Home is used up instead of moving a box's cursor.
    if (button->isEnabled())
        button->click();
    return true;
}

void TfmBrowseBase::keyPressEvent(QKeyEvent* event)
{
    if (!StepKey(*event))
        QDialog::keyPressEvent(event);
}

bool TfmBrowseBase::eventFilter(QObject* watched, QEvent* event)
{
    // The value boxes would move their cursor with these keys: the list steps instead.
    if (event->type() == QEvent::KeyPress && StepKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Settings come first because RebuildCard builds the card from FColumns, which RestoreSettings
// loads or fills with the default columns.
void TfmBrowseBase::Prepare()
{
    RestoreSettings();
    UpdateButtons();
    RebuildCard();
}

void TfmBrowseBase::RestoreSettings()
{
    if (FStore) {
        BrowseSettings::LoadColumns(FColumns, *FStore, FLevel);
        // The info panel gets its stored height (50 by default) and the card pane gets the rest,
        // but at least 100: in a 480-high window that is 430 and 50.
        const int infoHeight = FStore->ReadInteger(BrowseSettings::Section, QStringLiteral("InfoHeight"), 50);
        FMain->setSizes({qMax(100, height() - infoHeight), infoHeight});
        TFormPlacement::RestorePlacement(this, *FStore);
    } else {
        FColumns.AddDefaultColumns();
        FMain->setSizes({qMax(100, height() - 50), 50});
    }
}

void TfmBrowseBase::SaveSettings()
{
    if (!FStore)
        return;
    BrowseSettings::SaveColumns(FColumns, *FStore, FLevel);
    FStore->WriteInteger(BrowseSettings::Section, QStringLiteral("InfoHeight"), pnInfo->height());
    TFormPlacement::SavePlacement(this, *FStore);
}

void TfmBrowseBase::RebuildCard()
{
    // Deleting the old card also deletes its boxes, so FBoxes is cleared because its pointers
    // would dangle.
    delete FCardWidget;
    FBoxes.clear();
    FCard = CardFields(FColumns);
    FCardWidget = new QWidget;
    auto* layout = new QVBoxLayout(FCardWidget);
    layout->setContentsMargins(4, 4, 8, 4);
    layout->setSpacing(2);
    for (const TCardField& f : FCard) {
        auto* label = new QLabel(f.Caption, FCardWidget);
        auto* box = new QLineEdit(FCardWidget);
        box->setReadOnly(true);
        // The filter lets Home, Page Up, Page Down and End step the list even while a read-only
        // box has the focus.
        box->installEventFilter(this);
        box->setProperty("FieldID", f.Field->ID);
        box->setBackgroundRole(QPalette::Button);
        // The buddy lets the label's mnemonic move the focus to its box.
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
        layout->addSpacing(2);
        FBoxes.push_back(box);
    }
    layout->addStretch(1);
    scBrowse->setWidget(FCardWidget);
    // The new boxes are empty until ShowCurrent fills them from the current item.
    ShowCurrent();
}

void TfmBrowseBase::UpdateButtons()
{
    // Previous shares First's test and Next shares Last's: both ask only whether the list can move
    // that way.
    btFirst->setEnabled(FList.CanFirst());
    btPrior->setEnabled(FList.CanFirst());
    btNext->setEnabled(FList.CanLast());
    btLast->setEnabled(FList.CanLast());
    btEditShowFields->setEnabled(bool(SelectFields));
}

void TfmBrowseBase::ShowCurrent()
{
    TDataItem* item = FList.Current();
    // With no current item, such as on an empty list, the boxes, the details and the status keep
    // what they show.
    if (!item)
        return;
    const QStringList values = CardValues(*item, FCard);
    for (size_t i = 0; i < FBoxes.size(); ++i) {
        // value gives an empty string where CardValues returned fewer entries than there are
        // boxes.
        FBoxes[i]->setText(values.value(qsizetype(i)));
        // Going back to position 0 shows the start of a long value instead of its end.
        FBoxes[i]->setCursorPosition(0);
    }
    ShowDetails(item);
    FStatus->setText(FList.StatusText());
}

void TfmBrowseBase::Step(void (TBrowseList::*step)())
{
    (FList.*step)();
    UpdateButtons();
    ShowCurrent();
}

void TfmBrowseBase::done(int result)
{
    // Settings are saved here so that the Close button, Esc and the close box all store them.
    SaveSettings();
    QDialog::done(result);
}

// ---------------------------------------------------------------- TfmBrowse

TfmBrowse::TfmBrowse(const std::vector<TDataObject*>& items, int level, int position, TSettingsStore* store,
                     QWidget* parent)
    : TfmBrowseBase(items, level, position, store, parent)
{
    // The details panel is added to FUpper after the scroll area, so it becomes the right-hand
    // pane.
    pnDetails = new QWidget(FUpper);
    pnDetails->setObjectName(QStringLiteral("pnDetails"));
    tvDetails = new QTreeWidget(pnDetails);
    tvDetails->setObjectName(QStringLiteral("tvDetails"));
    tvDetails->setAccessibleName(tr("Details"));
    tvDetails->setHeaderHidden(true);
    tvDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvDetails->setIconSize(QSize(16, 16));
    auto* details = new QVBoxLayout(pnDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(tvDetails);

    imCover = new QLabel(pnInfo);
    imCover->setObjectName(QStringLiteral("imCover"));
    imCover->setAccessibleName(tr("Cover"));
    imCover->setAccessibleDescription(tr("The cover picture of the album shown"));
    imCover->setScaledContents(true);
    mmComments = new QPlainTextEdit(pnInfo);
    mmComments->setObjectName(QStringLiteral("mmComments"));
    mmComments->setAccessibleName(tr("Comments"));
    mmComments->setReadOnly(true);
    // The comments box gets the step keys too. The filter on pnInfo catches its resizes, so that
    // FitCover can follow the panel's height.
    mmComments->installEventFilter(this);
    auto* info = new QHBoxLayout(pnInfo);
    info->setContentsMargins(0, 0, 0, 0);
    info->addWidget(imCover);
    info->addWidget(mmComments, 1);
    pnInfo->installEventFilter(this);
}

int TfmBrowse::Execute(const std::vector<TDataObject*>& items, int level, QWidget* owner, int position,
                       TSettingsStore* store)
{
    // The window lives on the stack; the position it showed last is read after exec returns, so
    // the caller can move to that item.
    TfmBrowse window(items, level, position, store, owner);
    window.Prepare();
    window.exec();
    return window.Position();
}

void TfmBrowse::RestoreSettings()
{
    TfmBrowseBase::RestoreSettings();
    // The details pane gets its stored width (200 by default) and the card the rest, but at least
    // 100.
    const int width = FStore ? FStore->ReadInteger(BrowseSettings::Section, QStringLiteral("DetailsWidth"), 200) : 200;
    FUpper->setSizes({qMax(100, this->width() - width), width});
}

void TfmBrowse::SaveSettings()
{
    TfmBrowseBase::SaveSettings();
    if (FStore)
        FStore->WriteInteger(BrowseSettings::Section, QStringLiteral("DetailsWidth"), pnDetails->width());
}

namespace {

// The item's children as tree nodes.
class TTreeWidgetSink : public ITreeSink
{
public:
    explicit TTreeWidgetSink(QTreeWidget* tree) : FTree(tree) {}
    // A null parent makes the node top-level. The returned TTreeNode is the QTreeWidgetItem
    // itself, and that is how the parent cast above reads it back.
    TTreeNode AddNode(TTreeNode parent, const QString& caption, int imageIndex, int, TDataObject*) override
    {
        auto* item = parent ? new QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent))
                            : new QTreeWidgetItem(FTree);
        item->setText(0, caption);
        item->setIcon(0, TdmGlobal::Image(imageIndex));
        return item;
    }
    // Every node is added at once and expanded, so the has-children marks and the state images are
    // not needed.
    void SetHasChildren(TTreeNode, bool) override {}
    void SetStateImage(TTreeNode, int) override {}

private:
    QTreeWidget* FTree;
};

} // namespace

void TfmBrowse::ShowDetails(TDataItem* item)
{
    // The tree is cleared and rebuilt from the item's children on each step, and the first
    // top-level node is selected.
    tvDetails->clear();
    TTreeWidgetSink sink(tvDetails);
    item->AddChildrenToTree(sink, nullptr);
    tvDetails->expandAll();
    if (tvDetails->topLevelItemCount() > 0)
        tvDetails->setCurrentItem(tvDetails->topLevelItem(0));

    const auto* music = dynamic_cast<TMusicItem*>(item);
    const TAlbum* album = music ? music->GetAlbum() : nullptr;
    // The previous item's cover is cleared first, so an item without an album or without a cover
    // file shows none.
    FCover = QImage();
    if (album) {
        const TMusicPrefs* prefs = MusicPrefs();
        const TResolvedFile cover = ResolveFile(album->CoverFile, prefs ? prefs->CoversFolder : QString());
        // Cover files come from anywhere: the bounded decoder reads them.
        if (cover.Exists)
            FCover = CoverPicture::Load(cover.FullPath).Image;
    }
    // The cover label is hidden when there is no picture, which gives its width to the comments.
    imCover->setVisible(!FCover.isNull());
    imCover->setPixmap(FCover.isNull() ? QPixmap() : QPixmap::fromImage(FCover));
    FitCover();
    // Items that are not music items, or have no album, show empty notes.
    mmComments->setPlainText(album ? album->Notes() : QString());
}

void TfmBrowse::FitCover()
{
    // FitCover returns here when there is no picture, and the test on the height also keeps the
    // division below from dividing by zero.
    if (FCover.isNull() || FCover.height() <= 0)
        return;
    const int h = qMax(1, pnInfo->height());
    // The width keeps the picture's aspect ratio at the panel's height, computed in 64 bits so
    // that large images cannot overflow. A 400x300 cover in a 60-high panel gets a width of
    // 400*60/300 = 80.
    imCover->setFixedWidth(int(qint64(FCover.width()) * h / FCover.height()));
}

bool TfmBrowse::eventFilter(QObject* watched, QEvent* event)
{
    // Resizing the info panel fits the cover's width again.
    if (watched == pnInfo && event->type() == QEvent::Resize)
        FitCover();
    // The base filter still handles the step keys for the boxes and the comments.
    return TfmBrowseBase::eventFilter(watched, event);
}

