#pragma once
// The SMS settings window "SMS Ayarları": an administrator enters the provider account (customer number, user
// name, password), queries its balance, loads its sender titles, chooses one and saves. For any other user
// the window declines to open. The save writes the one row of tbSMSAyar (the password sealed) and the
// process-wide account values.
#include "core/kayitpenceresi.h"

#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace sms {
class HesapBilgileri;
}

class frmSMSAyar : public core::KayitPenceresi {
    Q_OBJECT
public:
    explicit frmSMSAyar(QWidget* parent = nullptr);
    ~frmSMSAyar() override;

    sms::HesapBilgileri* hesap() const { return m_hesap; }

    // The routines of every SMS window, this window's copies: the account from the boxes.
    void bilgiyukle(bool mesajver);
    bool originatoryukle();
    void originatorSec(const QString& baslik);
    void temizle();
    // Shows or hides the wait panel (with the timer that lets events run while it shows).
    void infoPanel(bool goster);

    // "Bilgilerimi Sorgula", the refresh button and the save.
    void btnSorgula_Click();
    void btnYukle_Click();
    bool kaydet();
    void bar_ButtonClick(const QString& anahtar) override;

public Q_SLOTS:
    int exec() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void formYukle() override;
    void ilkHaleGetir() override;
    // The three boxes in order; the first empty one is told and takes the focus.
    bool kutularDolu();

    QLineEdit* m_txtKno = nullptr;
    QLineEdit* m_txtUserName = nullptr;
    QLineEdit* m_txtSifre = nullptr;
    QComboBox* m_cmbOriginator = nullptr;
    QPushButton* m_btnYukle = nullptr;
    QPushButton* m_btnSorgula = nullptr;
    sms::HesapBilgileri* m_hesap = nullptr;
    QLabel* m_label2 = nullptr;
    QFrame* m_frame3 = nullptr;
    QPushButton* m_btnIptal = nullptr;
    QTimer* m_timer1 = nullptr;
    // The title selected when a save began.
    QString m_seciliBaslik;
};
