#pragma once
// Opens every window and dialog of the program over the main window on the
// small collection, one after the other, and hands each to a check as it
// shows up. The main window's menus are walked: each action that opens a
// window or dialog does so, and what shows up is checked and closed again;
// dialogs that only open from inside another one, or in some state, are
// opened directly.

#include "cd/fCddb2Info.h"
#include "cd/cScanDisc.h"
#include "cd/fCddbRegistration.h"
#include "editors/fAlbum.h"
#include "editors/fLookupItem.h"
#include "explorer/fCreditAction.h"
#include "mp3/fAudioFolders.h"
#include "reports/cListReport.h"
#include "reports/fPreview.h"
#include "shell/cProcess.h"
#include "shell/fBackups.h"
#include "shell/fProcess.h"
#include "explorer/MainWindowFixture.h"
#include "Music/cMusicPrefs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <set>

struct TEveryWindowFixture : TMainWindowBase
{
    // The check of one window as it shows: its problems, each as one line.
    using TCheck = std::function<QStringList(QWidget* window, const QString& how)>;

    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TMusicDefaults defaults;
    QStringList problems;
    std::set<QString> opened;  // class names of the windows met
    std::set<QWidget*> known;
    TCheck check;

    TEveryWindowFixture()
    {
        QAccessible::setActive(true);
        prefs.DataFolder = folder.Path(QString());
        prefs.CoversFolder = folder.Root() + u'/';
        SetMusicDefaults(&defaults);
    }
    ~TEveryWindowFixture() override { SetMusicDefaults(nullptr); }

    // A window's name in a problem: its title, class and how it was opened.
    static QString WindowName(QWidget* w, const QString& how)
    {
        return QStringLiteral("%1 [%2, %3]").arg(w->windowTitle(), QString::fromLatin1(w->metaObject()->className()), how);
    }

    // Checks and closes every top-level window that is new since the last look.
    void CheckNewWindows(const QString& how)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || known.count(w) || qobject_cast<QMenu*>(w) || w == window.get()
                || w->inherits("QTipLabel"))
                continue;
            known.insert(w);
            opened.insert(QString::fromLatin1(w->metaObject()->className()));
            problems << check(w, how);
            // The track editor opens from inside the album editor only.
            if (auto* album = qobject_cast<TfmAlbum*>(w); album && TfmAlbum::TrackEditor)
                Opening(QStringLiteral("a new track in the album editor"),
                        [album] { TfmAlbum::TrackEditor(*album, 2); });
            // The progress window turns closing into a cancel request: it is hidden.
            if (qobject_cast<TfmProcess*>(w))
                w->hide();
            else if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
    }
    // Runs step, checking each window it opens, modal or not.
    void Opening(const QString& how, const std::function<void()>& step)
    {
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] { CheckNewWindows(how); });
        poll.start();
        step();
        QApplication::processEvents();
        CheckNewWindows(how);
    }

    // Actions that leave the program, reach the network or a CD drive, or
    // start another program; none of them opens a window of its own.
    static const std::set<QString>& NotRun()
    {
        static const std::set<QString> actions = {
            "acExit", "acManual", "acFAQ", "acCddbWebsite", "acStartDefaultCdPlayer", "acPlayAudioFile",
            "acCddbStatus", "acUpdateCddbControl", "acAddAlbumByScanningQuerying", "acFindCdByScanning",
            "acCompleteFromMusicBrainz", "acNew", "acOpen", "acRemoveItem"};
        return actions;
    }

    static void MenuActions(QMenu* menu, QList<QAction*>& out)
    {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                MenuActions(a->menu(), out);
            else if (!a->isSeparator() && !a->isCheckable() && !out.contains(a))
                out << a;
        }
    }

    // Shows the main window, checks it, then opens and checks every window
    // and dialog reached from its menus and the ones opened directly.
    void OpenEveryWindow()
    {
        ShowWindow();
        // An album selected in the list, so the item commands run.
        const auto selectAlbum = [this] {
            const QModelIndex rootIndex = tree->model()->index(0, 0);
            tree->setCurrentIndex(tree->model()->index(0, 0, rootIndex));
            list->setCurrentIndex(list->model()->index(0, 0));
        };
        selectAlbum();
        ASSERT_GT(list->model()->rowCount(), 0);

        problems << check(window.get(), QStringLiteral("the main window"));

        // The pickers answer Cancel, but for the files that lead to a dialog.
        TScriptedUserInterface ui;
        TScopedUserInterface scope(ui);
        const std::map<QString, QString> picked = {
            {"acImportSpreadsheet",
             folder.Write(QStringLiteral("albums.csv"), "Title,Artist,Year\nHarbour,The Lanterns,1999\n")}};

        QList<QAction*> actions;
        for (QAction* a : window->menuBar()->actions())
            if (a->menu())
                MenuActions(a->menu(), actions);
        for (QAction* a : actions) {
            if (NotRun().count(a->objectName()) || !a->isEnabled())
                continue;
            selectAlbum();
            if (auto file = picked.find(a->objectName()); file != picked.end())
                ui.QueuePath(file->second);
            Opening(a->objectName(), [a] { a->trigger(); });
            known.clear();
        }

        // Dialogs that open from inside others, or only in some states.
        QWidget* owner = window.get();
        TScanDisc scan;
        const QString drive = QStringLiteral("vdrive:") + folder.Write(QStringLiteral("drive.txt"), "150 17912 34077 52003 241322\n");
        TProcess process(owner);
        const std::vector<std::pair<QString, std::function<void()>>> direct = {
            {"a lookup item",
             [&] { TfmLookupItemBase::Execute(owner, *abba, QStringLiteral("Artist"), root.LookupListByID(MusicField::Artist)); }},
            {"a credit's action",
             [&] { TfmCreditAction(owner, {QStringLiteral("Abba"), QStringLiteral("Beatles")}, 0).exec(); }},
            {"the backups", [&] { TfmBackups(path, owner).exec(); }},
            {"the audio folders", [&] { TfmAudioFolders({QStringLiteral("/m/A"), QStringLiteral("/m/B")}, owner).exec(); }},
            {"the CDDB registration", [&] { TfmCddbRegistration(owner).exec(); }},
            {"a preview",
             [&] {
                 TrpListBase report;
                 TColumnFieldRefList columns;
                 columns.AddColumn(&F(MusicField::Title), 200);
                 report.SetColumns(columns);
                 report.SetItems({arrival, abbeyRoad});
                 TfmPreview(report, &store, owner).exec();
             }},
            // Not scanned: the dialog as it first shows, before Scan/Query.
            {"the disc lookup", [&] { TfmCddb2Info(owner, scan, drive, nullptr).exec(); }},
            {"the progress window",
             [&] {
                 TfmProcess progress(process, owner);
                 progress.setWindowTitle(QStringLiteral("Importing"));
                 progress.laMessage->setText(QStringLiteral("Reading albums.csv"));
                 progress.laMessageSub->setText(QStringLiteral("Harbour"));
                 progress.laMessageSub->show();
                 progress.pbProcessSub->show();
                 progress.show();
                 QApplication::processEvents();
                 CheckNewWindows(QStringLiteral("the progress window"));
             }},
        };
        for (const auto& [how, open] : direct) {
            Opening(how, open);
            known.clear();
        }
    }
};
