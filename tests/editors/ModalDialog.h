#pragma once
// Acting on a modal dialog while its exec() runs: the action runs once the
// dialog is the active modal window; a dialog left open is rejected so that
// a failing test never hangs.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

template <class T>
void WhenModal(std::function<void(T*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        EXPECT_NE(dialog, nullptr) << "no modal dialog of the expected class";
        if (dialog) {
            act(dialog);
            if (dialog->isVisible())
                dialog->reject();
        } else if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            other->reject();
        }
    });
}
