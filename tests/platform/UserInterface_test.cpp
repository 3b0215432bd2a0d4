/*
 * Drives TQtUserInterface's message boxes and busy cursor in a running QApplication. Each ask or
 * show call blocks in the box's modal loop, so AnswerNextBox must be armed before the call: its
 * timer polls for the modal box, copies what the box shows into a TBoxSeen and clicks the
 * requested button, which ends the call. The busy cursor test checks that nested TBusyCursor
 * guards undo their override cursor when an exception unwinds them, and that an EndBusy with no
 * matching start leaves alone a cursor set elsewhere.
 */
#include "platform/fUserInterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Answers the next message box with button once it is up, and notes what it showed.
struct TBoxSeen
{
    QString Title;
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

void AnswerNextBox(QMessageBox::StandardButton button, TBoxSeen& seen)
{
    // Parented to qApp so the timer outlives this function; it deletes itself only after it has
    // answered a box.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, button, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be up yet when the timer fires; it tries again every 5 ms until it is.
        if (!box)
            return;
        // seen is held by reference, so it must outlive the blocking call that the timer answers.
        seen = {box->windowTitle(), box->text(), box->textFormat(), box->standardButtons(), box->icon()};
        timer->deleteLater();
        box->button(button)->click();
    });
    timer->start(5);
}

} // namespace

TEST(QtUserInterface, MessageBoxesShowPlainTextUnderTheApplicationTitle)
{
    const QString old = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(S("Music Almanac"));  // the boxes use the program's own title
    TQtUserInterface ui;
    TBoxSeen seen;

    AnswerNextBox(QMessageBox::No, seen);
    EXPECT_EQ(ui.AskYesNoCancel(S("<b>Save</b> \"x\"?")), TAnswer::No);
    // The title is the application display name set above with a prefix added in front.
    EXPECT_EQ(seen.Title, S("Quirlbeckworks Music Almanac"));
    EXPECT_EQ(seen.Text, S("<b>Save</b> \"x\"?"));
    // Plain text format makes "<b>" and the quotes show literally instead of as markup.
    EXPECT_EQ(seen.Format, Qt::PlainText);
    EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    AnswerNextBox(QMessageBox::Yes, seen);
    EXPECT_TRUE(ui.AskYesNo(S("Remove?")));
    EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No);
    AnswerNextBox(QMessageBox::Cancel, seen);
    EXPECT_FALSE(ui.AskOkCancel(S("Go on?")));
    AnswerNextBox(QMessageBox::Ok, seen);
    ui.ShowInfo(S("Done"));
    EXPECT_EQ(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.Icon, QMessageBox::Information);
    AnswerNextBox(QMessageBox::Ok, seen);
    ui.ShowWarning(S("Cannot read\n/tmp/x.mua"));
    EXPECT_EQ(seen.Icon, QMessageBox::Warning);
    EXPECT_EQ(seen.Text, S("Cannot read\n/tmp/x.mua"));
    QGuiApplication::setApplicationDisplayName(old);
}

TEST(QtUserInterface, BusyCursorIsRestoredOnEveryPath)
{
    TQtUserInterface ui;
    TScopedUserInterface scope(ui);
    try {
        TBusyCursor outer;
        TBusyCursor inner;
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        throw std::runtime_error("failed part-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ui.EndBusy();  // unmatched: must not pop a cursor someone else set
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    // After an EndBusy with nothing to end, a cursor set by other code must still be in place.
    ui.EndBusy();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    QGuiApplication::restoreOverrideCursor();
}
