/*
 * Collects barcodes typed, scanned or read from a file, has a TBarcodeStack answer them from the
 * collection and through a TReleaseClient, and shows the answers as a tree in which releases can
 * be checked. The stack is the only store of choices. ItemChanged writes each check into an
 * entry's Chosen, UpdateButtons reads the count back, and AddChosen passes the root, client and
 * covers folder to the stack to add them. FLookedUp holds the text the stack was last given, so a
 * repeated Look Up of unchanged text keeps the stack's answers. FFilling stops the itemChanged
 * signals that the dialog raises itself from being taken as the user's choices.
 */
#include "cd/fBarcodeStack.h"

#include "Music/cMusicData.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"
#include "shell/fFormPlacement.h"
#include "shell/fListViews.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The index of a row's entry in FStack.Entries(). It is stored in the barcode column of both
// barcode rows and release rows, so a check on either kind of row leads back to the same entry.
constexpr int EntryRole = Qt::UserRole;
// The release a row stands for: 0 on a barcode found with one release, or the index into Releases
// on a release row. ItemChanged ignores every row that holds a negative value.
constexpr int ReleaseRole = Qt::UserRole + 1;  // -1 on a barcode's row of several releases

// A push button owned by owner, with its object name set from name so that it can be looked up by
// name.
QPushButton* Button(QWidget* owner, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);  // Enter belongs to the box of barcodes
    return b;
}

// Gives "Title / Artist", then the non-empty details in parentheses. For example, title "Blue",
// artist "X", year "1971", no country, format "CD" and no label or number give "Blue / X (1971,
// CD)". When all five details are empty there are no parentheses.
QString ReleaseText(const TReleaseSummary& r)
{
    QStringList details;
    for (const QString& d : {r.Year, r.Country, r.Format, r.Label, r.CatalogNumber})
        if (!d.isEmpty())
            details << d;
    QString text = r.Title + QStringLiteral(" / ") + r.Artist;
    if (!details.isEmpty())
        text += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + u')';
    return text;
}

} // namespace

// Puts the box and its two buttons on the left and the result tree on the right, at three times
// the stretch, with the status line and Add/Close below. Signals are connected last, and
// UpdateButtons then sets Add's state from the stack.
TfmBarcodeStack::TfmBarcodeStack(QWidget* owner, TMusicRoot& root, TReleaseClient& client,
                                 const QString& coversFolder)
    : QDialog(owner), FRoot(root), FClient(client), FCoversFolder(coversFolder)
{
    setObjectName(QStringLiteral("fmBarcodeStack"));
    setWindowTitle(tr("Add Albums from a Stack of Barcodes"));

    auto* laBarcodes = new QLabel(tr("&Barcodes, one a line (paste, type or scan them):"), this);
    edBarcodes = new QPlainTextEdit(this);
    edBarcodes->setObjectName(QStringLiteral("edBarcodes"));
    // Tab leaves the box instead of typing a tab, so the keyboard can reach the buttons and the
    // list.
    edBarcodes->setTabChangesFocus(true);
    // Each barcode stays on one visible line, however narrow the box.
    edBarcodes->setLineWrapMode(QPlainTextEdit::NoWrap);
    edBarcodes->setAccessibleName(tr("Barcodes"));
    // Sends the box's key presses through eventFilter first, which is where Ctrl+Enter is caught.
    edBarcodes->installEventFilter(this);
    // The & in the label's caption moves the focus into the box.
    laBarcodes->setBuddy(edBarcodes);
    btOpen = Button(this, "btOpen", tr("&Open File..."));
    btLookUp = Button(this, "btLookUp", tr("&Look Up"));
    btLookUp->setToolTip(tr("Look up every barcode (Ctrl+Enter)"));
    auto* left = new QVBoxLayout;
    left->addWidget(laBarcodes);
    left->addWidget(edBarcodes, 1);
    auto* leftButtons = new QHBoxLayout;
    leftButtons->addWidget(btOpen);
    leftButtons->addWidget(btLookUp);
    left->addLayout(leftButtons);

    auto* laResults = new QLabel(tr("&Results (Space chooses a release to add):"), this);
    lvResults = new QTreeWidget(this);
    lvResults->setObjectName(QStringLiteral("lvResults"));
    lvResults->setAccessibleName(tr("Results"));
    lvResults->setUniformRowHeights(true);
    lvResults->setHeaderLabels({tr("Barcode"), tr("Result"), tr("Times")});
    WidenColumnsToCaptions(*lvResults);  // each caption whole, whatever the language
    laResults->setBuddy(lvResults);
    auto* right = new QVBoxLayout;
    right->addWidget(laResults);
    right->addWidget(lvResults, 1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right, 3);

    pnStatus = new QLabel(this);
    pnStatus->setObjectName(QStringLiteral("pnStatus"));
    pnStatus->setTextFormat(Qt::PlainText);
    pnStatus->setWordWrap(true);
    btAdd = Button(this, "btAdd", tr("&Add Chosen"));
    btClose = Button(this, "btClose", tr("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pnStatus, 1);
    buttons->addWidget(btAdd);
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(960, 480);

    // The tab order follows the work: box, Open, Look Up, results, Add, Close.
    setTabOrder(edBarcodes, btOpen);
    setTabOrder(btOpen, btLookUp);
    setTabOrder(btLookUp, lvResults);
    setTabOrder(lvResults, btAdd);
    setTabOrder(btAdd, btClose);

    connect(btOpen, &QPushButton::clicked, this, [this] { OpenFile(); });
    connect(btLookUp, &QPushButton::clicked, this, [this] { LookUp(); });
    connect(btAdd, &QPushButton::clicked, this, [this] { AddChosen(); });
    // Close rejects the dialog, so Execute returns no albums.
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    // itemChanged also fires for check marks set in code; ItemChanged discards those through
    // FFilling.
    connect(lvResults, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { ItemChanged(item); });
    UpdateButtons();
    edBarcodes->setFocus();
}

bool TfmBarcodeStack::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Enter in the box looks up; a plain Enter is a new line (a scanner's end of a barcode).
    if (watched == edBarcodes && event->type() == QEvent::KeyPress) {
        // The cast is valid because the event type has just been checked as KeyPress.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            LookUp();
            // Consuming the key stops the box from also inserting a new line.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfmBarcodeStack::OpenFile()
{
    // An empty path means the picker was cancelled.
    const QString path = UserInterface().PickOpenFile(tr("Open a List of Barcodes"), QString(),
                                                      tr("Text files (*.txt *.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    QString text, error;
    // On a read error the message is shown and the box keeps its text.
    if (!BarcodeStack::ReadFile(path, text, error)) {
        ShowInfo(error);
        return;
    }
    // Replaces the whole box. Nothing is looked up until Look Up is pressed.
    edBarcodes->setPlainText(text);
    edBarcodes->setFocus();
}

void TfmBarcodeStack::LookUp()
{
    const QString text = edBarcodes->toPlainText();
    // Only changed text resets the stack. The same text keeps its answers, and with them the
    // entries a cancel left waiting.
    if (text != FLookedUp) {
        FStack.SetText(text);
        FLookedUp = text;
    }
    // The collection check runs on every Look Up, unchanged text included, before any remote
    // lookup.
    FStack.CheckCollection(FRoot);
    // No entries means the box holds no barcodes: the old results are cleared and the user is
    // prompted instead.
    if (FStack.Entries().empty()) {
        lvResults->clear();
        pnStatus->setText(tr("Paste, type or scan barcodes into the box, one a line."));
        UpdateButtons();
        edBarcodes->setFocus();
        return;
    }
    // false means the run was cancelled. The status then reports how many entries are still
    // waiting, as WaitingCount gives them.
    const bool whole = FStack.LookUp(FClient);
    ShowResults();
    QString status = FStack.Summary() + u'.';
    if (!whole)
        status += u' ' + tr("Cancelled: Look Up again goes on with the %1 left.").arg(FStack.WaitingCount());
    pnStatus->setText(status);
    lvResults->setFocus();
}

void TfmBarcodeStack::ShowResults()
{
    // Rebuilding sets check states in code; FFilling keeps those changes from reaching ItemChanged
    // and rewriting Chosen.
    FFilling = true;
    lvResults->clear();
    const std::vector<TStackEntry>& entries = FStack.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const TStackEntry& e = entries[i];
        QString result = e.ResultText();
        if (const QString warning = e.Warning(); !warning.isEmpty())
            result += u' ' + warning;
        auto* row = new QTreeWidgetItem(lvResults, {e.Text, result, QString::number(e.Count)});
        row->setData(ColBarcode, EntryRole, int(i));
        // A found row carries release 0. Every other barcode row carries -1, so checking it can
        // choose nothing.
        row->setData(ColBarcode, ReleaseRole, e.Result == TStackResult::Found ? 0 : -1);
        row->setToolTip(ColResult, result);
        if (e.Result == TStackResult::Found) {
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            // A found row shows as checked when its one release, index 0, is the chosen one.
            row->setCheckState(ColBarcode, e.Chosen == 0 ? Qt::Checked : Qt::Unchecked);
        } else if (e.Result == TStackResult::Several) {
            for (size_t r = 0; r < e.Releases.size(); ++r) {
                auto* release = new QTreeWidgetItem(row, {e.Releases[r].Barcode, ReleaseText(e.Releases[r])});
                release->setData(ColBarcode, EntryRole, int(i));
                release->setData(ColBarcode, ReleaseRole, int(r));
                release->setFlags(release->flags() | Qt::ItemIsUserCheckable);
                release->setCheckState(ColBarcode, e.Chosen == int(r) ? Qt::Checked : Qt::Unchecked);
            }
            row->setExpanded(true);
        }
    }
    FitColumnsToContents(*lvResults);
    // Making the first row current lets the arrow keys start at the top after Look Up moves the
    // focus here.
    if (lvResults->topLevelItemCount() > 0)
        lvResults->setCurrentItem(lvResults->topLevelItem(0));
    FFilling = false;
    // Runs after FFilling is cleared, so Add reflects the choices just shown.
    UpdateButtons();
}

void TfmBarcodeStack::ItemChanged(QTreeWidgetItem* item)
{
    // Also guards against a null item.
    if (FFilling || !item)
        return;
    const int entry = item->data(ColBarcode, EntryRole).toInt();
    const int release = item->data(ColBarcode, ReleaseRole).toInt();
    std::vector<TStackEntry>& entries = FStack.Entries();
    // Skips barcode rows of several releases, barcodes not found, and indices outside the entries.
    if (entry < 0 || size_t(entry) >= entries.size() || release < 0)
        return;
    TStackEntry& e = entries[size_t(entry)];
    if (item->checkState(ColBarcode) == Qt::Checked) {
        // For example, checking the third release of an entry sets Chosen to 2.
        e.Chosen = release;
        // One release a barcode: the other releases of its row are no longer chosen.
        if (QTreeWidgetItem* parent = item->parent()) {
            // Unchecks the other releases of the same barcode; FFilling keeps these changes made
            // in code out of this method.
            FFilling = true;
            for (int i = 0; i < parent->childCount(); ++i)
                if (parent->child(i) != item)
                    parent->child(i)->setCheckState(ColBarcode, Qt::Unchecked);
            FFilling = false;
        }
    } else if (e.Chosen == release) {
        e.Chosen = -1;
    }
    UpdateButtons();
}

void TfmBarcodeStack::UpdateButtons()
{
    // For example, 3 chosen gives "&Add 3 Chosen"; none disables Add.
    const int chosen = FStack.ChosenCount();
    btAdd->setEnabled(chosen > 0);
    btAdd->setText(chosen > 0 ? tr("&Add %1 Chosen").arg(chosen) : tr("&Add Chosen"));
}

void TfmBarcodeStack::AddChosen()
{
    if (FStack.ChosenCount() == 0)
        return;
    std::vector<TAlbum*> added;
    QStringList warnings;
    QString error;
    // On failure the error goes to the status line, the dialog stays open and FAdded is left
    // unchanged.
    if (!FStack.AddChosen(FRoot, FClient, FCoversFolder, added, warnings, error)) {
        pnStatus->setText(error);
        return;
    }
    // Keeps the new albums for Execute, which reads them through Added().
    FAdded = std::move(added);
    if (!warnings.isEmpty())
        ShowInfo(warnings.join(QStringLiteral("\r\n")));
    accept();
}

std::vector<TAlbum*> TfmBarcodeStack::Execute(QWidget* owner, TMusicRoot& root, TSettingsStore* store,
                                              const QString& coversFolder)
{
    // The client lives on this stack frame for as long as the dialog, which holds only a reference
    // to it.
    TReleaseClient client(store, owner);
    TfmBarcodeStack d(owner, root, client, coversFolder);
    TFormPlacement::CenterOnOwner(&d, owner);
    // Any close other than Add Chosen returns an empty list.
    if (d.exec() != QDialog::Accepted)
        return {};
    return d.Added();
}
