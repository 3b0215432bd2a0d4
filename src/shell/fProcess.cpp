/*
 * Builds the progress dialog of a TProcess and the view object through which the process drives
 * it. InstallViewFactory registers a factory that makes a TfmProcess for each process, parented to
 * the owner's top-level window, and wraps it in a TProcessWindowView; the process then calls Open,
 * the Set methods and Close on that view. Cancel clicks, Escape and close requests while the
 * process runs all become FProcess.Cancel(), so the dialog only goes away once the process has
 * ended or the view is destroyed.
 */
#include "shell/fProcess.h"

#include "shell/fFormPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QProgressBar* NewBar(const char* name, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(true);
    // Both bars get the same fixed width, which together with the fixed-size layout sets the
    // dialog's width.
    bar->setFixedWidth(436);
    return bar;
}

QLabel* NewLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);  // file names and server texts are never markup
    // A long message must not widen the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The view a process owns. The window itself may belong to its owner window
// and go with it, so it is held by a guarded pointer.
class TProcessWindowView : public TProcessView
{
public:
    explicit TProcessWindowView(TfmProcess* window) : FWindow(window) {}
    // If the owner window has already destroyed the dialog, the QPointer holds null and this
    // delete does nothing.
    ~TProcessWindowView() override { delete FWindow.data(); }

    void Open(QObject* owner) override
    {
        if (!FWindow)
            return;
        const QWidget* ownerWidget = qobject_cast<QWidget*>(owner);
        // Centres over the owner's top-level window rather than the object passed, so a child
        // control given as owner still places the dialog over its whole window.
        TFormPlacement::CenterOnOwner(FWindow, ownerWidget ? ownerWidget->window() : nullptr);
        FWindow->show();
        FWindow->raise();
        FWindow->activateWindow();
    }
    void Close() override
    {
        if (FWindow)
            FWindow->hide();
    }
    void SetCaption(const QString& text) override
    {
        if (FWindow)
            FWindow->setWindowTitle(text);
    }
    void SetMessage(const QString& text) override
    {
        if (FWindow)
            FWindow->laMessage->setText(text);
    }
    void SetSubMessage(const QString& text) override
    {
        if (FWindow)
            FWindow->laMessageSub->setText(text);
    }
    void SetPercent(int percent) override
    {
        if (FWindow && FWindow->pbProcess->value() != percent)
            FWindow->pbProcess->setValue(percent);
    }
    void SetSubPercent(int percent) override
    {
        if (FWindow && FWindow->pbProcessSub->value() != percent)
            FWindow->pbProcessSub->setValue(percent);
    }
    void ShowSubProgress(bool visible) override
    {
        if (!FWindow)
            return;
        FWindow->laMessageSub->setVisible(visible);
        FWindow->pbProcessSub->setVisible(visible);
        // With the fixed-size layout, adjustSize grows or shrinks the dialog to the rows now
        // visible.
        FWindow->adjustSize();
    }

private:
    QPointer<TfmProcess> FWindow;
};

} // namespace

TfmProcess::TfmProcess(TProcess& process, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      FProcess(process)
{
    setObjectName(QStringLiteral("fmProcess"));
    setWindowTitle(tr("Process"));
    setWindowModality(Qt::ApplicationModal);

    laMessage = NewLabel("laMessage", tr("Working..."), this);
    pbProcess = NewBar("pbProcess", this);
    laMessageSub = NewLabel("laMessageSub", QString(), this);
    pbProcessSub = NewBar("pbProcessSub", this);
    laMessageSub->hide();
    pbProcessSub->hide();
    btCancel = new QPushButton(tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    // Not auto-default, so pressing Enter in the dialog does not click Cancel.
    btCancel->setAutoDefault(false);
    connect(btCancel, &QPushButton::clicked, this, &TfmProcess::btCancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->addWidget(laMessage);
    layout->addWidget(pbProcess);
    layout->addWidget(laMessageSub);
    layout->addWidget(pbProcessSub);
    layout->addLayout(buttons);
    // The dialog takes exactly its layout's size hint, so the user cannot resize it and it follows
    // the rows shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfmProcess::InstallViewFactory()
{
    // The factory is global and applies to every TProcess made after this call; an owner that is
    // not a widget gives a dialog without a parent.
    TProcess::SetViewFactory([](TProcess& process, QObject* owner) -> std::unique_ptr<TProcessView> {
        QWidget* ownerWidget = qobject_cast<QWidget*>(owner);
        return std::make_unique<TProcessWindowView>(
            new TfmProcess(process, ownerWidget ? ownerWidget->window() : nullptr));
    });
}

void TfmProcess::btCancelClick()
{
    FProcess.Cancel();
}

void TfmProcess::reject()
{
    FProcess.Cancel();
}

void TfmProcess::closeEvent(QCloseEvent* event)
{
    // The window goes only when the process finishes; closing asks to cancel.
    if (FProcess.Running()) {
        event->ignore();
        FProcess.Cancel();
        return;
    }
    QDialog::closeEvent(event);
}
