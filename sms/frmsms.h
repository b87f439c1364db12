#pragma once
// The single-send window "SMS Gönder": one text to the phone numbers of a box (one a line, typed or appended by
// the record finder from member records), in one request to the provider. Shows the account's unit price,
// balance and remaining count, the sender titles, the text's length, message count and price, and opens the
// templates. Nothing is stored.
#include "core/kayitalici.h"
#include "core/kayitpenceresi.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace sms {
class HesapBilgileri;
class MetinKutusu;
} // namespace sms

class frmSMS : public core::KayitPenceresi, public core::KayitAlici {
    Q_OBJECT
public:
    explicit frmSMS(QWidget* parent = nullptr);
    ~frmSMS() override;

    sms::HesapBilgileri* hesap() const { return m_hesap; }
    QPlainTextEdit* txtNumaralar() const { return m_txtNumaralar; }
    QPlainTextEdit* txtSMSMetni() const;
    QComboBox* cmbOriginator() const { return m_cmbOriginator; }
    QLabel* lblSonuc() const { return m_lblSonuc; }

    // This window's copies of the SMS routines.
    void bilgiyukle(bool mesajver, const QString& kullaniciAdi, const QString& sifre);
    bool originatoryukle();
    void originatorSec(const QString& baslik);

    void cmbYukle_Click();
    void cmdBarBul_ButtonClick(const QString& anahtar);
    // The send: the number list, one request, the answer, the account refreshed.
    void gonder();
    void bar_ButtonClick(const QString& anahtar) override;

private:
    void formYukle() override;
    void ilkHaleGetir() override;
    void sayac();

    QPlainTextEdit* m_txtNumaralar = nullptr;
    QToolBar* m_cmdBarBul = nullptr;
    QComboBox* m_cmbOriginator = nullptr;
    QPushButton* m_cmbYukle = nullptr;
    sms::HesapBilgileri* m_hesap = nullptr;
    sms::MetinKutusu* m_txtSMSMetni = nullptr;
    QLabel* m_lblUzunluk = nullptr;
    QLabel* m_lblFiyati = nullptr;
    QLabel* m_lblSonuc = nullptr;
    // The number list of the last send.
    QString m_numaralar;
};
