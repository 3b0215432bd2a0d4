#pragma once
// What a person at the keyboard meets in a dialog: a key pressed where the
// focus is, Alt keys given twice, and captions cut short by the dialog's size.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Presses key on the widget of window that has the keyboard focus.
inline void PressKey(QWidget& window, Qt::Key key)
{
    QWidget* focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, key);
}

namespace DialogChecks {

template <class T, class F>
void ForVisible(const QWidget& window, F f)
{
    for (const T* w : window.findChildren<T*>())
        if (w->isVisibleTo(&window))
            f(w);
}

} // namespace DialogChecks

// "Alt+K: caption | caption" for each key that more than one visible
// button, label or group box of window claims with its "&".
inline QStringList SharedAltKeys(const QWidget& window)
{
    QMap<QChar, QStringList> keys;
    const auto add = [&keys](const QString& caption) {
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0 && amp + 1 < caption.size())
            keys[caption.at(amp + 1).toUpper()] << caption;
    };
    DialogChecks::ForVisible<QAbstractButton>(window, [&](const QAbstractButton* b) { add(b->text()); });
    DialogChecks::ForVisible<QLabel>(window, [&](const QLabel* l) { add(l->text()); });
    DialogChecks::ForVisible<QGroupBox>(window, [&](const QGroupBox* g) { add(g->title()); });
    QStringList shared;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (it->size() > 1)
            shared << QStringLiteral("Alt+%1: %2").arg(it.key()).arg(it->join(QStringLiteral(" | ")));
    return shared;
}

// The captions of window's visible buttons, labels and group boxes that are
// narrower than their text needs (or lower, for a wrapped text).
inline QStringList ClippedCaptions(const QWidget& window)
{
    QStringList clipped;
    const auto check = [&clipped](const QWidget* w, const QString& caption) {
        const QSize needed = w->minimumSizeHint();
        if (!caption.isEmpty() && w->width() < needed.width())
            clipped << QStringLiteral("%1 (%2 of %3)").arg(caption).arg(w->width()).arg(needed.width());
    };
    DialogChecks::ForVisible<QAbstractButton>(window, [&](const QAbstractButton* b) { check(b, b->text()); });
    DialogChecks::ForVisible<QLabel>(window, [&](const QLabel* l) {
        if (l->objectName().startsWith(QLatin1String("pn")))
            return;  // a panel shows data, not a caption
        if (!l->wordWrap())
            check(l, l->text());
        else if (l->height() < l->heightForWidth(l->width()))
            clipped << QStringLiteral("%1 (%2 of %3 high)").arg(l->text()).arg(l->height()).arg(l->heightForWidth(l->width()));
    });
    DialogChecks::ForVisible<QGroupBox>(window, [&](const QGroupBox* g) { check(g, g->title()); });
    return clipped;
}
