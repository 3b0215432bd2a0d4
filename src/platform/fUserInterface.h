#pragma once
// The windows' implementation of the user-interface port: message boxes with
// the application title as caption and the text shown as plain text, the
// standard file and folder pickers, and the override cursor while busy.

#include "platform/cUserInterface.h"

#include <functional>

class QWidget;

class TQtUserInterface : public TUserInterface
{
public:
    TQtUserInterface() = default;
    ~TQtUserInterface() override;

    void ShowInfo(const QString& text) override;
    void ShowWarning(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    bool AskOkCancel(const QString& text) override;
    TAnswer AskYesNoCancel(const QString& text) override;
    int AskChoice(const QString& text, const QStringList& choices) override;
    QString PickOpenFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString PickSaveFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString PickFolder(const QString& caption, const QString& folder) override;
    QString PickOpenFileFiltered(const QString& caption, const QString& folder, const QString& filter,
                                 int& filterIndex) override;
    void BeginBusy() override;
    void EndBusy() override;

    // The caption of every message box: the application title. It is kept
    // here rather than as the application's display name, which the desktop
    // would add to every window caption a second time.
    static QString Title();
    static void SetTitle(const QString& title);

    // Runs before any message box, question or picker shows (the start-up
    // closes its stay-on-top splash there, so that no message hides under it).
    static inline std::function<void()> BeforeMessage;

private:
    int FBusy = 0;
};
