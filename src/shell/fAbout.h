#pragma once
// The About box: product name, version, and where to write for support and
// sales. Opened modally over the main window by Help > About and by a click
// on the logo of the tool area.

#include <QDialog>

struct TAboutTexts;
class QLabel;

class TfmAboutBase : public QDialog
{
    Q_OBJECT
public:
    QLabel* lbProduct = nullptr;
    QLabel* lbVersion = nullptr;
    QLabel* lbSupport = nullptr;
    QLabel* lbSales = nullptr;

protected:
    TfmAboutBase(const TAboutTexts& texts, const QPixmap& picture, QWidget* parent);
};

class TfmAbout : public TfmAboutBase
{
    Q_OBJECT
public:
    explicit TfmAbout(QWidget* parent = nullptr);
    // Shows the box modally over owner, centred on it, and frees it.
    static void Execute(QWidget* owner);
};
