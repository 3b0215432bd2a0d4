/*
 * Implements the port with Qt's message boxes and file dialogs. Each box and picker gets its
 * parent from OwnerWindow, which first runs the optional BeforeMessage hook and then picks the
 * active modal widget or the active window. Ask builds plain-text boxes for the fixed-button
 * questions, and AskChoice builds its own box with one button per choice. BeginBusy and EndBusy
 * keep a count that matches Qt's override-cursor stack, so the destructor can pop whatever is
 * still pushed.
 */
#include "platform/fUserInterface.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The window the box belongs to: the active window, so that it is modal for it.
QWidget* OwnerWindow()
{
    // The hook runs before every box and picker, before the owner is chosen.
    if (TQtUserInterface::BeforeMessage)
        TQtUserInterface::BeforeMessage();
    // An open modal dialog comes first so the new box stacks over it; with no active window at all
    // the owner is null.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

QMessageBox::StandardButton Ask(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton byDefault)
{
    QMessageBox box(icon, TQtUserInterface::Title(), text, buttons, OwnerWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    // Plain text makes '<' and '&' show exactly as typed.
    box.setTextFormat(Qt::PlainText);  // text from files and servers is never markup
    box.setDefaultButton(byDefault);
    // exec returns the StandardButton that was clicked; Escape or the close box give the box's
    // escape button.
    const int result = box.exec();
    return QMessageBox::StandardButton(result);
}

} // namespace

TQtUserInterface::~TQtUserInterface()
{
    // Pops every override cursor still pushed, so the application is not left showing a busy
    // cursor.
    while (FBusy > 0)
        EndBusy();
}

namespace {
QString ApplicationTitle;
}

QString TQtUserInterface::Title()
{
    // An empty title set by SetTitle falls back to the built-in name.
    return ApplicationTitle.isEmpty() ? QStringLiteral("Quirlbeckworks Music Almanac") : ApplicationTitle;
}

void TQtUserInterface::SetTitle(const QString& title)
{
    ApplicationTitle = title;
}

void TQtUserInterface::ShowInfo(const QString& text)
{
    Ask(text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtUserInterface::ShowWarning(const QString& text)
{
    Ask(text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

bool TQtUserInterface::AskYesNo(const QString& text)
{
    return Ask(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool TQtUserInterface::AskOkCancel(const QString& text)
{
    return Ask(text, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

TAnswer TQtUserInterface::AskYesNoCancel(const QString& text)
{
    switch (Ask(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    default:
        return TAnswer::Cancel;  // Cancel, Escape or the close box
    }
}

QString TQtUserInterface::PickOpenFile(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(OwnerWindow(), caption, folder, filter);
}

QString TQtUserInterface::PickOpenFileFiltered(const QString& caption, const QString& folder, const QString& filter,
                                              int& filterIndex)
{
    const QStringList filters = filter.split(QStringLiteral(";;"));
    // value gives the first filter for an index out of range or negative; an empty filter string
    // splits into one empty entry.
    QString selected = filters.value(filterIndex, filters.value(0));
    const QString path = QFileDialog::getOpenFileName(OwnerWindow(), caption, folder, filter, &selected);
    // The index changes only when a file was chosen and the dialog reports one of the listed
    // filters.
    if (!path.isEmpty() && filters.contains(selected))
        filterIndex = int(filters.indexOf(selected));
    return path;
}

QString TQtUserInterface::PickSaveFile(const QString& caption, const QString& folder, const QString& filter)
{
    QFileDialog dialog(OwnerWindow(), caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the first filter's own, before
    // the dialog asks whether to replace an existing file of that name.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    if (m.hasMatch())
        dialog.setDefaultSuffix(m.captured(1));
    // A cancelled dialog, or one with nothing selected, gives an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

int TQtUserInterface::AskChoice(const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, Title(), text, QMessageBox::NoButton, OwnerWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons << box.addButton(choice, QMessageBox::AcceptRole);
    if (!buttons.isEmpty())
        box.setDefaultButton(static_cast<QPushButton*>(buttons.constFirst()));
    // Cancel becomes the escape button, so Escape and the close box answer through it.
    box.addButton(QMessageBox::Cancel);
    box.exec();
    // Cancel is not in the list, so indexOf gives -1 for it, as it does for a null clicked button.
    return int(buttons.indexOf(box.clickedButton()));
}

QString TQtUserInterface::PickFolder(const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(OwnerWindow(), caption, folder);
}

void TQtUserInterface::BeginBusy()
{
    ++FBusy;
    // Each call pushes one override cursor onto Qt's stack.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void TQtUserInterface::EndBusy()
{
    // An unmatched EndBusy is ignored, so Qt's stack is never popped below what this object
    // pushed.
    if (FBusy == 0)
        return;
    --FBusy;
    QGuiApplication::restoreOverrideCursor();
}
