/*
 * Searches for releases by barcode, catalogue number or artist and title through a TReleaseClient,
 * and lists the summaries. It previews the cover of the selected row and, on Add, fetches the full
 * release. Search fills FResults and the list in the same order, so a row index picks its summary.
 * RowChanged restarts a single-shot timer, so a cover is requested only once the selection rests.
 * AddAlbumFromWeb runs the dialog and hands the fetched release to the caller's add callback.
 */
#include "cd/fReleaseSearch.h"

#include "shell/fListViews.h"

#include "Music/cMusicData.h"
#include "cd/cBarcodeLookup.h"
#include "editors/cItemEditing.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace {

// Buttons never take Enter, so Enter in the search boxes runs Search and Enter in the list adds
// the current row.
QPushButton* Button(QWidget* owner, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);  // Enter belongs to the search box and the list
    return b;
}

} // namespace

TfmReleaseSearch::TfmReleaseSearch(QWidget* owner, TReleaseClient& client) : QDialog(owner), FClient(client)
{
    setObjectName(QStringLiteral("fmReleaseSearch"));
    setWindowTitle(tr("Add Album from the Web"));
    cbKind = new QComboBox(this);
    cbKind->setObjectName(QStringLiteral("cbKind"));
    // The item order is cast to ReleaseSearch::TKind in KindChanged and Search; index 0 is treated
    // as the barcode search.
    cbKind->addItems({tr("Barcode"), tr("Catalogue number"), tr("Artist and title")});
    edSearch = new QLineEdit(this);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setAccessibleName(tr("Search for"));
    edSearch->setMaxLength(200);
    laTitle = new QLabel(tr("&Title:"), this);
    edTitle = new QLineEdit(this);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTitle->setMaxLength(200);
    laTitle->setBuddy(edTitle);
    btSearch = Button(this, "btSearch", tr("&Search"));
    auto* laKind = new QLabel(tr("Search &by:"), this);
    laKind->setBuddy(cbKind);
    auto* query = new QHBoxLayout;
    query->addWidget(laKind);
    query->addWidget(cbKind);
    query->addWidget(edSearch, 2);
    query->addWidget(laTitle);
    query->addWidget(edTitle, 2);
    query->addWidget(btSearch);

    lvResults = new QTreeWidget(this);
    lvResults->setObjectName(QStringLiteral("lvResults"));
    lvResults->setAccessibleName(tr("Releases"));
    lvResults->setRootIsDecorated(false);
    lvResults->setUniformRowHeights(true);
    lvResults->setHeaderLabels({tr("Title"), tr("Artist"), tr("Year"), tr("Country"), tr("Label"),
                                tr("Catalogue number"), tr("Format"), tr("Tracks"), tr("Barcode")});
    WidenColumnsToCaptions(*lvResults);  // each caption whole, whatever the language
    imCover = new QLabel(this);
    imCover->setObjectName(QStringLiteral("imCover"));
    imCover->setAccessibleName(tr("Cover"));
    imCover->setAccessibleDescription(tr("The cover picture of the selected release"));
    // The thumbnail is scaled into this fixed 250 by 250 area, keeping its aspect ratio.
    imCover->setFixedSize(250, 250);
    imCover->setAlignment(Qt::AlignCenter);
    laOwned = new QLabel(this);
    laOwned->setObjectName(QStringLiteral("laOwned"));
    laOwned->setTextFormat(Qt::PlainText);
    laOwned->setWordWrap(true);
    laOwned->setStyleSheet(QStringLiteral("font-weight: bold"));
    // Shown by Search only when the collection has something to say about the barcode.
    laOwned->hide();
    auto* middle = new QHBoxLayout;
    middle->addWidget(lvResults, 1);
    middle->addWidget(imCover, 0, Qt::AlignTop);

    pnStatus = new QLabel(this);
    pnStatus->setObjectName(QStringLiteral("pnStatus"));
    pnStatus->setTextFormat(Qt::PlainText);
    btAdd = Button(this, "btAdd", tr("&Add"));
    btAdd->setEnabled(false);
    btClose = Button(this, "btClose", tr("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pnStatus, 1);
    buttons->addWidget(btAdd);
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(query);
    layout->addWidget(laOwned);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(900, 420);

    // One pending cover request at a time: each RowChanged restarts this timer, so moving quickly
    // through the list only fetches the last row's cover.
    FCoverDelay.setSingleShot(true);
    FCoverDelay.setInterval(CoverDelayMs);
    connect(&FCoverDelay, &QTimer::timeout, this, [this] {
        // The id is taken when the timer fires. The reply is shown only if the selection still
        // points at that release and the picture is not null, so a late answer for an earlier row
        // is dropped.
        const QString mbid = FCoverOf;
        FClient.FetchThumbnail(mbid, [this, mbid](const QImage& picture) {
            if (mbid == FCoverOf && !picture.isNull())
                imCover->setPixmap(QPixmap::fromImage(
                    picture.scaled(imCover->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        });
    });
    connect(cbKind, &QComboBox::currentIndexChanged, this, [this] { KindChanged(); });
    connect(edSearch, &QLineEdit::returnPressed, this, [this] { Search(); });
    connect(edTitle, &QLineEdit::returnPressed, this, [this] { Search(); });
    connect(btSearch, &QPushButton::clicked, this, [this] { Search(); });
    connect(lvResults, &QTreeWidget::currentItemChanged, this, [this] { RowChanged(); });
    // Activating a row (double-click or Enter) adds it, the same as the Add button.
    connect(lvResults, &QTreeWidget::itemActivated, this, [this] { Add(); });
    connect(btAdd, &QPushButton::clicked, this, [this] { Add(); });
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the title box's visibility and the placeholder for the initial kind.
    KindChanged();
    edSearch->setFocus();
}

TfmReleaseSearch::~TfmReleaseSearch()
{
    // Asks the client to cancel any outstanding thumbnail request before the dialog goes away.
    FClient.CancelThumbnail();
}

void TfmReleaseSearch::KindChanged()
{
    // The separate title box is shown only for the artist-and-title search.
    const bool names = cbKind->currentIndex() == int(ReleaseSearch::TKind::ArtistTitle);
    laTitle->setVisible(names);
    edTitle->setVisible(names);
    edSearch->setPlaceholderText(cbKind->currentIndex() == 0 ? tr("digits, or scan the barcode")
                                 : names                     ? tr("artist")
                                                             : tr("catalogue number"));
}

void TfmReleaseSearch::Search()
{
    // What the collection says of a barcode comes first: no network is waited for.
    const QString owned = Collection && cbKind->currentIndex() == int(ReleaseSearch::TKind::Barcode)
                              ? OwnedMessage(*Collection, edSearch->text())
                              : QString();
    // The collection's message is shown only for a barcode search when a collection was given, and
    // it is shown before the network search begins.
    laOwned->setText(owned);
    laOwned->setVisible(!owned.isEmpty());
    QString error;
    // An empty query means the input was refused; error says why, and the previous results stay
    // listed.
    const QString query = ReleaseSearch::Query(ReleaseSearch::TKind(cbKind->currentIndex()), edSearch->text(),
                                               edTitle->text(), error);
    if (query.isEmpty()) {
        pnStatus->setText(error);
        edSearch->setFocus();
        return;
    }
    // Both are cleared together, so list rows and FResults stay index-aligned.
    lvResults->clear();
    FResults.clear();
    const bool found = FClient.Search(query, FResults);
    for (const TReleaseSummary& r : FResults)
        new QTreeWidgetItem(lvResults, {r.Title, r.Artist, r.Year, r.Country, r.Label, r.CatalogNumber, r.Format,
                                        QString::number(r.TrackCount), r.Barcode});
    // A failed search shows the client's error text instead of a count.
    pnStatus->setText(!found                 ? FClient.ErrorText()
                      : FResults.empty()     ? tr("No release found.")
                      : FResults.size() == 1 ? tr("Found one release.")
                                             : tr("Found %1 releases.").arg(FResults.size()));
    // Every column as wide as its texts, as far as the list has room.
    FitColumnsToContents(*lvResults);
    btAdd->setEnabled(!FResults.empty());
    // With nothing found, the search text is selected so the next typing replaces it.
    if (FResults.empty()) {
        edSearch->setFocus();
        edSearch->selectAll();
        return;
    }
    // Selecting the first row runs RowChanged, which schedules its cover.
    lvResults->setCurrentItem(lvResults->topLevelItem(0));
    lvResults->setFocus();
}

// Clears the cover and records the id of the current row, or an empty id when no valid row is
// current. The timer is restarted only for a non-empty id.
void TfmReleaseSearch::RowChanged()
{
    imCover->clear();
    const int row = lvResults->indexOfTopLevelItem(lvResults->currentItem());
    FCoverOf = row >= 0 && size_t(row) < FResults.size() ? FResults[size_t(row)].Id : QString();
    FCoverDelay.stop();
    if (!FCoverOf.isEmpty())
        FCoverDelay.start();
}

// Fetches the full release of the current row into FRelease and closes with Accepted. If the fetch
// fails, the dialog stays open with the error in the status panel.
void TfmReleaseSearch::Add()
{
    const int row = lvResults->indexOfTopLevelItem(lvResults->currentItem());
    if (row < 0 || size_t(row) >= FResults.size())
        return;
    // A cover request still waiting on the timer is dropped.
    FCoverDelay.stop();
    if (!FClient.Fetch(FResults[size_t(row)].Id, FRelease)) {
        pnStatus->setText(FClient.ErrorText());
        return;
    }
    accept();
}

bool TfmReleaseSearch::AddAlbumFromWeb(QWidget* owner, const TAddItem& addItem, TSettingsStore* store,
                                       const TMusicRoot* collection)
{
    // A client is created for this one dialog run.
    TReleaseClient client(store, owner);
    TfmReleaseSearch d(owner, client);
    d.Collection = collection;
    TFormPlacement::CenterOnOwner(&d, owner);
    if (d.exec() != QDialog::Accepted)
        return false;
    // The callback receives the new item and succeeds only when it is a TAlbum that TakeRelease
    // fills from the fetched release.
    return addItem([&d](TDataItem& item) {
        auto* album = dynamic_cast<TAlbum*>(&item);
        return album && TakeRelease(*album, d.Release(), CoversFolder());
    });
}
