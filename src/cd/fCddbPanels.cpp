/*
 * Helpers shared by the disc-database windows. They build read-only text panels and the Title and
 * Artist record groups, place windows, size them to their content, and keep a list's column widths
 * in the preferences' settings store. Every panel is a TPanelLabel; after texts change, FitPanels
 * finds the panels by that type to widen them and set their tool tips.
 */
#include "cd/fCddbPanels.h"

#include "Shared/cPrefs.h"
#include "platform/cSettingsStore.h"
#include "shell/fFormPlacement.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTreeView>
#include <algorithm>

namespace CddbWindow {

QString NotInitializedText()
{
    return QCoreApplication::translate(
        "CddbWindow", "Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.");
}

// Callers skip restoring and saving when there are no preferences.
TSettingsStore* Store()
{
    TAlmanacPrefs* prefs = AlmanacPrefs();
    return prefs ? &prefs->Store() : nullptr;
}

namespace {

// A panel is never made narrower than its text (up to a bound, beyond which
// a text is cut and its tool tip shows it whole), nor than 60 pixels.
class TPanelLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // Width in pixels past which a panel's text is cut instead of widening the panel further.
    static constexpr int MaxTextWidth = 420;
    QSize minimumSizeHint() const override
    {
        QSize size = QLabel::minimumSizeHint();
        // The label's natural width is clamped to 60 through 420 pixels. For example, a text
        // needing 30 pixels gets 60, and one needing 900 gets 420 and is cut.
        size.setWidth(std::clamp(QLabel::sizeHint().width(), 60, MaxTextWidth));
        return size;
    }
    // Keeps the clamped width with the label's natural height.
    QSize sizeHint() const override { return minimumSizeHint().expandedTo(QSize(0, QLabel::sizeHint().height())); }
};

} // namespace

QLabel* Panel(QWidget* parent, const QString& name)
{
    auto* l = new TPanelLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    // The text can be selected and copied but not edited.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The panels are assigned through the references in p, so the caller's pointers are set on return.
std::pair<QGroupBox*, QGroupBox*> RecordGroups(QWidget* parent, const TRecordPanels& p)
{
    auto* titleGroup = new QGroupBox(QCoreApplication::translate("CddbWindow", "Title"), parent);
    auto* titleForm = new QFormLayout(titleGroup);
    titleForm->addRow(QCoreApplication::translate("CddbWindow", "Display Title"),
                      p.Title = Panel(titleGroup, QStringLiteral("pnTitle")));
    titleForm->addRow(QCoreApplication::translate("CddbWindow", "Sort Title"),
                      p.TitleSort = Panel(titleGroup, QStringLiteral("pnTitleSort")));
    titleForm->addRow(QCoreApplication::translate("CddbWindow", "The"),
                      p.TitleThe = Panel(titleGroup, QStringLiteral("pnTitleThe")));
    auto* artistGroup = new QGroupBox(QCoreApplication::translate("CddbWindow", "Artist"), parent);
    auto* artistForm = new QFormLayout(artistGroup);
    artistForm->addRow(QCoreApplication::translate("CddbWindow", "Display Name"),
                       p.ArtistName = Panel(artistGroup, QStringLiteral("pnArtistName")));
    artistForm->addRow(QCoreApplication::translate("CddbWindow", "Name"),
                       p.ArtistLastName = Panel(artistGroup, QStringLiteral("pnArtistLastName")));
    artistForm->addRow(QCoreApplication::translate("CddbWindow", "First Name"),
                       p.ArtistFirstName = Panel(artistGroup, QStringLiteral("pnArtistFirstName")));
    artistForm->addRow(QCoreApplication::translate("CddbWindow", "The"),
                       p.ArtistThe = Panel(artistGroup, QStringLiteral("pnArtistThe")));
    return {titleGroup, artistGroup};
}

void Place(QWidget* window, const QWidget* owner)
{
    if (const TSettingsStore* store = Store())
        TFormPlacement::RestorePlacement(window, *store, owner);
    else
        TFormPlacement::CenterOnOwner(window, owner);
}

void FitMinimumSize(QWidget* window, QSize designed)
{
    // expandedTo takes the larger value in each dimension. For example, a layout needing 640 by
    // 420 with a designed 603 by 450 gives 640 by 450.
    window->setMinimumSize(window->layout()->totalMinimumSize().expandedTo(designed));
}

void FitPanels(QWidget* window, QSize designed)
{
    if (!window->layout())
        return;
    // The panels' boxes learn of their new texts now, not when the events
    // that tell them come round.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Only panels made by Panel are touched.
        if (!dynamic_cast<TPanelLabel*>(label))
            continue;
        // The tool tip repeats the full text, which is how a text cut at 420 pixels can still be
        // read.
        label->setToolTip(label->text());
        label->updateGeometry();
        // Each enclosing widget up to the window is told its hint may have changed.
        for (QWidget* box = label->parentWidget(); box && box != window; box = box->parentWidget())
            box->updateGeometry();
    }
    // Posted layout requests are handled now, so the layout recomputes from the new hints before
    // the minimum size is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window->layout()->invalidate();
    window->layout()->activate();
    FitMinimumSize(window, designed);
}

void RestoreColumns(QTreeView* view, const TSettingsStore& store, const QString& section, const int* designWidths,
                    int count)
{
    for (int c = 0; c < count; ++c) {
        // Until the user sizes a column, its caption shows whole, whatever the language.
        const int design = std::max(designWidths[c], view->header()->sectionSizeHint(c));
        // A stored width is clamped to 10 through 2000 pixels; without a stored width, the design
        // width is used.
        view->setColumnWidth(c, qBound(10, store.ReadInteger(section, QStringLiteral("Col%1Width").arg(c), design), 2000));
    }
}

void SaveColumns(const QTreeView* view, TSettingsStore& store, const QString& section, int count)
{
    // Written under Col0Width, Col1Width and so on, the keys RestoreColumns reads.
    for (int c = 0; c < count; ++c)
        store.WriteInteger(section, QStringLiteral("Col%1Width").arg(c), view->columnWidth(c));
}

} // namespace CddbWindow
