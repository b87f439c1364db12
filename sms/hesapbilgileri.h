#pragma once
// The frame "Hesap Bilgileri" of the SMS windows with its labels lblSMSFiyat, lblBakiye and lblSMS, and the
// routines every SMS window shares: the account query (bilgiyukle), the sender-title load (originatoryukle)
// and the choice of a title (originatorSec). The windows differ in a few points, chosen by Pencere:
//
// | Pencere  | empty user name or password | after a bad answer  | list emptied           | exact empty list | selection after filling  |
// | Ayar     | no request                  | labels emptied      | before the request     | message          | none                     |
// | Gonderim | queried all the same        | labels as far as set| after a known account  | no message       | previous position, else first |
// | Grup     | queried all the same        | labels as far as set| after a known account  | no message       | none; events run once    |
//
// The send windows keep the unit price and the balance of the last good answer.
#include <QGroupBox>
#include <QString>

class QComboBox;
class QLabel;

namespace sms {

class HesapBilgileri : public QGroupBox {
    Q_OBJECT
public:
    enum class Pencere { Ayar, Gonderim, Grup };

    HesapBilgileri(QWidget* parent, QComboBox* cmbOriginator, Pencere pencere);

    QLabel* lblSMSFiyat() const { return m_fiyat; }
    QLabel* lblBakiye() const { return m_bakiye; }
    QLabel* lblSMS() const { return m_sms; }

    // The account query for the user name and password (trimmed); with mesajver a failure is told.
    void bilgiyukle(bool mesajver, const QString& kullaniciAdi, const QString& sifre);
    // Reloads the sender titles of the process-wide account; false when the provider does not know it.
    bool originatoryukle();
    // Selects the first title equal to the text (case-sensitive); otherwise the selection stays.
    void originatorSec(const QString& baslik);
    // Empties the three labels.
    void temizle();
    // The fresh window: labels empty, unit price and balance 0.
    void sifirla();

    // The unit price and balance of the last good answer (0 before; the send windows).
    float birimFiyat() const { return m_birimFiyat; }
    float bakiye() const { return m_bakiyeDegeri; }

private:
    QComboBox* m_cmbOriginator;
    Pencere m_pencere;
    QLabel* m_fiyat = nullptr;
    QLabel* m_bakiye = nullptr;
    QLabel* m_sms = nullptr;
    float m_birimFiyat = 0;
    float m_bakiyeDegeri = 0;
};

} // namespace sms
