#pragma once
// The explorer's small collection with the preferences (and their settings
// store) that the dialogs read and write, and a way to answer a modal dialog.

#include "Music/cMusicPrefs.h"
#include "explorer/ExplorerFixture.h"

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs action on the next modal dialog of class T once it is up.
template <class T>
void OnModal(std::function<void(T*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

struct EditorsFixture : ExplorerFixture
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
};
