#pragma once
// TfmProcess: the progress window of a running process. It shows the
// process's messages and bars and turns Cancel, Escape and any attempt to
// close it into a cancel request; it is modal for the whole application while
// it is up.

#include "shell/cProcess.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TfmProcess : public QDialog
{
    Q_OBJECT

public:
    TfmProcess(TProcess& process, QWidget* owner);

    // Makes every TProcess created from now on show this window.
    static void InstallViewFactory();

    QLabel* laMessage = nullptr;
    QProgressBar* pbProcess = nullptr;
    QLabel* laMessageSub = nullptr;
    QProgressBar* pbProcessSub = nullptr;
    QPushButton* btCancel = nullptr;

    void reject() override;  // Escape: a cancel request, the window stays

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void btCancelClick();

    TProcess& FProcess;
};
