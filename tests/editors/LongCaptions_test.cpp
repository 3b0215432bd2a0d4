// Translated captions are often longer than the English ones: the editor
// windows make room for them (the button columns, the fixed-size lookup item
// dialog) instead of cutting them off.

#include "EditorsFixture.h"
#include "editors/fAlbum.h"
#include "editors/fLookupItem.h"
#include "editors/fPrefs.h"
#include "editors/fTrack.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QTranslator>

namespace {

// A translation that makes every plain text of the windows much longer.
class TLongTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (!QByteArrayView(context).startsWith("Tfm") || text.contains(u'%') || text.contains(QStringLiteral(";;")))
            return {};
        return text + QStringLiteral(" in a much longer wording");
    }
    bool isEmpty() const override { return false; }
};

struct LongCaptionsFixture : EditorsFixture
{
    TLongTranslator translator;
    LongCaptionsFixture() { QCoreApplication::installTranslator(&translator); }
    ~LongCaptionsFixture() override { QCoreApplication::removeTranslator(&translator); }

    // The captions of the visible labels and buttons that do not fit.
    static QStringList CutOff(QWidget* window)
    {
        QStringList cut;
        for (QLabel* l : window->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            if (l->wordWrap() ? l->height() < l->heightForWidth(l->width()) : l->width() < l->sizeHint().width())
                cut << l->text();
        }
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->text().isEmpty() && b->width() < b->sizeHint().width())
                cut << b->text();
        return cut;
    }
    // Shows the window and checks each page of its page control.
    static QStringList CutOffOnEveryPage(QWidget* window)
    {
        window->show();
        QCoreApplication::processEvents();
        QStringList cut = CutOff(window);
        if (auto* pages = window->findChild<QTabWidget*>())
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                QCoreApplication::processEvents();
                cut << CutOff(window);
            }
        cut.removeDuplicates();
        return cut;
    }
};

TEST_F(LongCaptionsFixture, DialogsMakeRoomForLongerCaptions)
{
    {
        TfmLookupItemBase dialog(nullptr, *abba, &List(MusicField::Artist));
        EXPECT_EQ(CutOffOnEveryPage(&dialog).join(u'|').toStdString(), "") << "lookup item";
    }
    {
        TfmPrefs dialog;
        dialog.Prepare(prefs);
        EXPECT_EQ(CutOffOnEveryPage(&dialog).join(u'|').toStdString(), "") << "preferences";
    }
}

TEST_F(LongCaptionsFixture, EditorButtonColumnsAreAsWideAsTheirButtons)
{
    TfmAlbum album(nullptr);
    TfmTrack track(&album);
    for (QDialog* editor : std::initializer_list<QDialog*>{&album, &track}) {
        auto* column = editor->findChild<QWidget*>(QStringLiteral("pnButtons"));
        ASSERT_NE(column, nullptr);
        for (QAbstractButton* b : column->findChildren<QAbstractButton*>())
            EXPECT_GE(column->minimumWidth(), b->sizeHint().width()) << b->text().toStdString();
    }
}

} // namespace
