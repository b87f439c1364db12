#pragma once
// The login window "  Kullanıcı Girişi": asks for a user name and a password, checks them against the live
// users (core/giris.h) and fills the logged-in user's globals (core/oturum.h).
//
// The start-up shows it once, modally:
//
//     auto* giris = core::Pencereler::pencere<frmLogin>("frmLogin");
//     giris->formkapat = true;
//     if (giris->exec() != QDialog::Accepted)  // formkapat is still true: no login took place;
//         ...close the main window (its closing steps run), then end the program...
//
// A successful login sets formkapat false, sets the caption of the main window (the top-level window named
// "frmMain", when there is one) to core::oturumBasligi() and closes with Accepted. "İptal" (and Esc) closes
// with Rejected.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // Set true by the caller before the show; a successful login sets it false.
    bool formkapat = false;

public Q_SLOTS:
    // The login (the OK button, Enter).
    void cmdOK_Click();
    // Cancel (the "İptal" button, Esc): closes the window with Rejected.
    void cmdCancel_Click();

public:
    void reject() override;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    QLineEdit* m_rumuzu = nullptr;
    QLineEdit* m_sifre = nullptr;
};
