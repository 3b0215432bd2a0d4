#include "cd/fCddbPanels.h"

#include "Shared/cPrefs.h"
#include "platform/cSettingsStore.h"
#include "shell/fFormPlacement.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTreeView>

namespace CddbWindow {

QString NotInitializedText()
{
    return QStringLiteral("Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.");
}

TSettingsStore* Store()
{
    TAlmanacPrefs* prefs = AlmanacPrefs();
    return prefs ? &prefs->Store() : nullptr;
}

QLabel* Panel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setMinimumWidth(60);
    return l;
}

std::pair<QGroupBox*, QGroupBox*> RecordGroups(QWidget* parent, const TRecordPanels& p)
{
    auto* titleGroup = new QGroupBox(QStringLiteral("Title"), parent);
    auto* titleForm = new QFormLayout(titleGroup);
    titleForm->addRow(QStringLiteral("Display Title"), p.Title = Panel(titleGroup, QStringLiteral("pnTitle")));
    titleForm->addRow(QStringLiteral("Sort Title"), p.TitleSort = Panel(titleGroup, QStringLiteral("pnTitleSort")));
    titleForm->addRow(QStringLiteral("The"), p.TitleThe = Panel(titleGroup, QStringLiteral("pnTitleThe")));
    auto* artistGroup = new QGroupBox(QStringLiteral("Artist"), parent);
    auto* artistForm = new QFormLayout(artistGroup);
    artistForm->addRow(QStringLiteral("Display Name"), p.ArtistName = Panel(artistGroup, QStringLiteral("pnArtistName")));
    artistForm->addRow(QStringLiteral("Name"), p.ArtistLastName = Panel(artistGroup, QStringLiteral("pnArtistLastName")));
    artistForm->addRow(QStringLiteral("First Name"),
                       p.ArtistFirstName = Panel(artistGroup, QStringLiteral("pnArtistFirstName")));
    artistForm->addRow(QStringLiteral("The"), p.ArtistThe = Panel(artistGroup, QStringLiteral("pnArtistThe")));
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
    window->setMinimumSize(window->layout()->totalMinimumSize().expandedTo(designed));
}

void RestoreColumns(QTreeView* view, const TSettingsStore& store, const QString& section, const int* designWidths,
                    int count)
{
    for (int c = 0; c < count; ++c)
        view->setColumnWidth(
            c, qBound(10, store.ReadInteger(section, QStringLiteral("Col%1Width").arg(c), designWidths[c]), 2000));
}

void SaveColumns(const QTreeView* view, TSettingsStore& store, const QString& section, int count)
{
    for (int c = 0; c < count; ++c)
        store.WriteInteger(section, QStringLiteral("Col%1Width").arg(c), view->columnWidth(c));
}

} // namespace CddbWindow
