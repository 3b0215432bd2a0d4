#include "shell/fFormPlacement.h"

#include "shell/cFormPlacement.h"
#include "shell/cGeneral.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QScreen* TFormPlacement::ScreenOf(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

void TFormPlacement::CenterOnOwner(QWidget* window, const QWidget* owner)
{
    if (!window)
        return;
    if (!owner) {
        CenterOnScreen(window);
        return;
    }
    const QScreen* screen = ScreenOf(owner);
    if (!screen)
        return;
    // The owner's outer frame when it has one, so the dialog sits over the
    // whole window the user sees.
    const QRect ownerRect = owner->isWindow() ? owner->frameGeometry()
                                              : QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    window->move(CenteredOverOwner(ownerRect, window->frameGeometry().size(), screen->availableGeometry()));
}

void TFormPlacement::CenterOnScreen(QWidget* window)
{
    if (!window)
        return;
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = ScreenOf(owner ? owner : window);
    if (!screen)
        return;
    window->move(CenteredOnScreen(window->frameGeometry().size(), screen->availableGeometry()));
}

void TFormPlacement::RestorePlacement(QWidget* window, const TSettingsStore& store, const QWidget* owner)
{
    if (!window)
        return;
    const QByteArray record = PlacementStore::Read(store, window->objectName());
    if (record.isEmpty() || !window->restoreGeometry(record)) {
        CenterOnOwner(window, owner);
        return;
    }
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return;
    // The client area, with room for the frame around it: the frame is known
    // once the window shows; a window shown before has its own.
    QMargins frame(FrameAllowance, TitleAllowance, FrameAllowance, FrameAllowance);
    if (window->isVisible()) {
        const QRect outer = window->frameGeometry(), inner = window->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    // A window on the screen, with a little room above for its title, stays where it was.
    const QRect available = screen->availableGeometry();
    const QRect inner = window->normalGeometry();
    const QRect outer = inner.marginsAdded(frame);
    if (available.contains(inner.marginsAdded(QMargins(0, FrameAllowance, 0, 0))) &&
        outer.width() <= available.width() && outer.height() <= available.height())
        return;
    const QRect fitted = FittedOnScreen(outer, available);
    if (fitted == outer)
        return;
    // A maximized window gets a normal size that fits as well, for when it is restored.
    const Qt::WindowStates states = window->windowState();
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window->setWindowState(states & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    window->setGeometry(fitted.marginsRemoved(frame));
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window->setWindowState(states);
}

void TFormPlacement::SavePlacement(const QWidget* window, TSettingsStore& store)
{
    if (window)
        PlacementStore::Write(store, window->objectName(), window->saveGeometry());
}
