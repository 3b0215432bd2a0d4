/*
 * Builds the About box from a TAboutTexts and a picture in one grid. The picture spans the left
 * column, and the product, version, description and two mail links stack on the right. TfmAbout
 * feeds in the texts for the running version and the large logo. Execute makes the box on the
 * stack, centres it over its owner and runs it modally.
 */
#include "shell/fAbout.h"

#include "platform/cVersion.h"
#include "shell/cHelp.h"
#include "shell/dGlobal.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QString MailLink(const QString& label, const QString& address)
{
    // Both parts are HTML-escaped because the label shows rich text; the address fills both the
    // link target and the visible text through %2.
    return QStringLiteral("%1: <a href=\"mailto:%2\">%2</a>").arg(label.toHtmlEscaped(), address.toHtmlEscaped());
}

} // namespace

TfmAboutBase::TfmAboutBase(const TAboutTexts& texts, const QPixmap& picture, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(texts.Caption);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setHorizontalSpacing(16);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("imAbout"));
    image->setPixmap(picture);
    image->setAlignment(Qt::AlignTop);
    layout->addWidget(image, 0, 0, 6, 1);

    lbProduct = new QLabel(texts.Product, this);
    lbProduct->setObjectName(QStringLiteral("lbProduct"));
    QFont big = lbProduct->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lbProduct->setFont(big);
    layout->addWidget(lbProduct, 0, 1);

    lbVersion = new QLabel(texts.VersionLine, this);
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    layout->addWidget(lbVersion, 1, 1);

    auto* description = new QLabel(texts.Description, this);
    description->setWordWrap(true);
    description->setMinimumWidth(260);
    layout->addWidget(description, 2, 1);

    const auto link = [this](const QString& text, const char* name) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromUtf8(name));
        label->setTextFormat(Qt::RichText);
        label->setOpenExternalLinks(true);
        label->setTextInteractionFlags(Qt::TextBrowserInteraction);
        return label;
    };
    lbSupport = link(MailLink(tr("Support"), texts.SupportAddress), "lbSupport");
    lbSales = link(MailLink(tr("Sales"), texts.SalesAddress), "lbSales");
    layout->addWidget(lbSupport, 3, 1);
    layout->addWidget(lbSales, 4, 1);
    // Row 5 is empty and takes the spare height, so the text rows stay packed at the top beside
    // the picture.
    layout->setRowStretch(5, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btOk"));
    ok->setText(tr("&OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 6, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfmAbout::TfmAbout(QWidget* parent) : TfmAboutBase(AboutTexts(VersionString()), TdmGlobal::Logo(true), parent) {}

void TfmAbout::Execute(QWidget* owner)
{
    TfmAbout box(owner);
    box.adjustSize();
    // adjustSize runs first so the box's size is settled before its centre is put on the owner's
    // frame centre; without an owner Qt places it.
    if (owner)
        box.move(owner->frameGeometry().center() - box.rect().center());
    box.exec();
}
