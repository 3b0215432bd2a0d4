#pragma once
// TfmReleaseSearch: "Add Album from the Web". One search box with the kind of
// search (barcode, catalogue number, artist and title), the releases
// MusicBrainz finds, the front cover of the chosen one, and Add, which reads
// the release. It works from the keyboard alone: Enter in the search box
// searches and moves to the results, the arrows choose, Enter adds. A barcode
// scanner types digits and Enter, which is the same; a barcode the collection
// holds or wants is told at once, above the results, before the web search.

#include "cd/cReleaseSearch.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TDataItem;
class TMusicRoot;
class TSettingsStore;

class TfmReleaseSearch : public QDialog
{
    Q_OBJECT

public:
    // How long a row stays chosen before its cover is fetched.
    static constexpr int CoverDelayMs = 300;

    TfmReleaseSearch(QWidget* owner, TReleaseClient& client);
    ~TfmReleaseSearch() override;

    // The explorer's command that adds an item filled by prepare.
    using TAddItem = std::function<bool(const std::function<bool(TDataItem& item)>& prepare)>;
    // The dialog, then the chosen release as a new album through addItem
    // (the album editor, saved on OK): the way of a CD looked up. True when
    // an album was added.
    // collection: the albums a barcode is looked up in first (may be null).
    static bool AddAlbumFromWeb(QWidget* owner, const TAddItem& addItem, TSettingsStore* store,
                                const TMusicRoot* collection = nullptr);

    // The collection a barcode is answered from before the web search (may be null).
    const TMusicRoot* Collection = nullptr;

    // The release Add read, with its cover.
    const TRelease& Release() const { return FRelease; }
    const std::vector<TReleaseSummary>& Results() const { return FResults; }

    QComboBox* cbKind = nullptr;
    QLineEdit* edSearch = nullptr;
    QLabel* laTitle = nullptr;
    QLineEdit* edTitle = nullptr;
    QPushButton* btSearch = nullptr;
    QTreeWidget* lvResults = nullptr;
    QLabel* imCover = nullptr;
    QLabel* pnStatus = nullptr;
    QLabel* laOwned = nullptr;  // "In your collection: ..." of the barcode searched
    QPushButton* btAdd = nullptr;
    QPushButton* btClose = nullptr;

    void Search();
    void Add();

private:
    void KindChanged();
    void RowChanged();

    TReleaseClient& FClient;
    std::vector<TReleaseSummary> FResults;
    TRelease FRelease;
    QTimer FCoverDelay;
    QString FCoverOf;  // the release whose cover is shown or coming
};
