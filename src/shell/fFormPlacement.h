#pragma once
// TFormPlacement: centres dialogs over their owner and remembers where each
// window was, in the placement store of the settings store.

class QWidget;
class QScreen;
class TSettingsStore;

class TFormPlacement
{
public:
    TFormPlacement() = delete;

    // Centres window over owner, kept inside the owner's screen. Without an
    // owner: CenterOnScreen.
    static void CenterOnOwner(QWidget* window, const QWidget* owner);
    // Centres window on the screen of its parent window, or on its own screen
    // when it has no parent.
    static void CenterOnScreen(QWidget* window);

    // Applies the stored placement of window (by object name). A missing or
    // unusable value centres the window over owner instead, or on its owner's
    // screen without one. A stored placement larger than the screen, or off
    // it, is brought back onto the screen (with room for the window's frame).
    static void RestorePlacement(QWidget* window, const TSettingsStore& store, const QWidget* owner = nullptr);
    // Stores the placement of window under its object name; write errors are
    // ignored.
    static void SavePlacement(const QWidget* window, TSettingsStore& store);

    // Room kept around a window for the frame the window manager adds, while
    // the frame is not known yet (before the window is first shown).
    static constexpr int FrameAllowance = 8;
    static constexpr int TitleAllowance = 40;

private:
    static QScreen* ScreenOf(const QWidget* window);
};
