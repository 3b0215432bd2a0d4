#pragma once
// Acting on a modal dialog while its exec() runs: the action runs once the
// dialog is the active modal window; a dialog left open is rejected so that
// a failing test never hangs.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

// Acts on the modal dialog of class T and closes it; with none of that class
// active, fails and closes whichever modal dialog is there.
template <class T>
void ActOnModal(T* dialog, const std::function<void(T*)>& act)
{
    EXPECT_NE(dialog, nullptr) << "no modal dialog of the expected class";
    if (dialog) {
        act(dialog);
        if (dialog->isVisible())
            dialog->reject();
    } else if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        other->reject();
    }
}

template <class T>
void WhenModal(std::function<void(T*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        ActOnModal(dialog, act);
    });
}

// As WhenModal, for a dialog that opens after work that pumps the event queue
// (a file read as a process before the dialog shows): the action runs once a
// modal dialog of class T is active, looked for until timeoutMs have passed.
template <class T>
void WhenModalOpens(std::function<void(T*)> act, int timeoutMs = 10000)
{
    auto* timer = new QTimer;
    timer->setInterval(1);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act, timeoutMs] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog && clock->elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        ActOnModal(dialog, act);
    });
    timer->start();
}
