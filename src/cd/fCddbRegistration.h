#pragma once
// TfmCddbRegistration: the nick name and e-mail address the disc database is
// told with each request and submission. They stay in this program's settings.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfmCddbRegistration : public QDialog
{
    Q_OBJECT

public:
    explicit TfmCddbRegistration(QWidget* owner);

    // Shows the dialog over owner with nick and email; true (and both set) on OK.
    static bool Execute(QWidget* owner, QString& nickName, QString& email);

    QLineEdit* edNickName = nullptr;
    QLineEdit* edEmail = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

    void accept() override;
};
