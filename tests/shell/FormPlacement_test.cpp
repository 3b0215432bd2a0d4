/*
 * Saves a window's geometry into a settings file keyed by its object name and checks it comes back
 * in a new window read through a second store on the same file. A missing value, or one that
 * decodes but holds no placement, instead centres the window on its owner's available screen area.
 * CenterOnOwner must keep a dialog on screen and fall back to the screen's centre when there is no
 * owner.
 */
#include "shell/fFormPlacement.h"

#include "platform/cSettingsStore.h"
#include "shell/cFormPlacement.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <gtest/gtest.h>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
} // namespace

TEST(FormPlacement, SavedPlacementComesBack)
{
    TTempFolder dir;
    TSettingsStore store(dir.Path(S("Music.ini")));
    QMainWindow window;
    window.setObjectName(S("fmMain"));
    window.setGeometry(120, 90, 500, 400);
    window.show();
    TFormPlacement::SavePlacement(&window, store);
    EXPECT_FALSE(store.ReadString(S("WindowPlacement"), S("fmMain")).isEmpty());

    QMainWindow again;
    again.setObjectName(S("fmMain"));
    again.resize(200, 150);
    // A fresh store on the same file shows the value did not survive only in the first object.
    TSettingsStore reread(dir.Path(S("Music.ini")));
    TFormPlacement::RestorePlacement(&again, reread);
    EXPECT_EQ(again.geometry(), window.geometry());
}

TEST(FormPlacement, MissingOrUnusableValueCentresOnTheOwnersScreen)
{
    TTempFolder dir;
    TSettingsStore store(dir.Path(S("Music.ini")));
    store.WriteString(S("WindowPlacement"), S("fmFilter"), S("AAAA"));  // decodes, but is no placement

    QMainWindow owner;
    owner.setGeometry(10, 10, 300, 200);
    owner.show();
    const QRect screen = owner.screen()->availableGeometry();
    for (const char* name : {"fmFilter", "fmNeverSaved"}) {
        QDialog dialog(&owner);
        dialog.setObjectName(S(name));
        dialog.resize(240, 120);
        // Moved far off screen so that a restore which left the position alone fails the check.
        dialog.move(-5000, -5000);
        TFormPlacement::RestorePlacement(&dialog, store);
        // The expected point uses the frame size and integer halving, just as the centring does.
        EXPECT_EQ(dialog.pos(), QPoint(screen.x() + (screen.width() - dialog.frameGeometry().width()) / 2,
                                       screen.y() + (screen.height() - dialog.frameGeometry().height()) / 2))
            << name;
    }
}

TEST(FormPlacement, CenterOnOwnerStaysOnScreen)
{
    QMainWindow owner;
    const QRect screen = owner.screen()->availableGeometry();
    owner.setGeometry(screen.x(), screen.y() + 50, 100, 100);  // at the left edge
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(300, 200);
    TFormPlacement::CenterOnOwner(&dialog, &owner);
    // Centring on a 100-wide owner at the edge would put the 300-wide dialog about 100 pixels left
    // of the screen; it is clamped to screen.x().
    EXPECT_EQ(dialog.pos().x(), screen.x());

    TFormPlacement::CenterOnOwner(&dialog, nullptr);  // no owner: on the screen
    EXPECT_EQ(dialog.pos().x(), screen.x() + (screen.width() - dialog.frameGeometry().width()) / 2);
}
