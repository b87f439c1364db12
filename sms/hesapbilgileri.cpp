/*
 * Fills the "Hesap Bilgileri" frame and the sender-title combo for one kind of SMS window, given
 * as Pencere. bilgiyukle queries the account with the given credentials and shows price, balance
 * and remaining SMS; only a good answer goes on to originatoryukle, which posts the title request
 * and refills the combo. The send windows also keep the numeric unit price and balance, which
 * sifirla zeroes.
 */
#include "sms/hesapbilgileri.h"

#include "core/ortakislemler.h"
#include "platform/ui/ui.h"
#include "sms/smshesabi.h"
#include "sms/smsprotokol.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>

namespace sms {

using platform::Ui;

HesapBilgileri::HesapBilgileri(QWidget* parent, QComboBox* cmbOriginator, Pencere pencere)
    : QGroupBox(QStringLiteral("Hesap Bilgileri"), parent), m_cmbOriginator(cmbOriginator), m_pencere(pencere) {
    setObjectName(QStringLiteral("frameHesap"));
    auto* duzen = new QFormLayout(this);
    // Each label is named, shown as plain text, added as a form row and returned.
    auto etiket = [this, duzen](const char* ad, const QString& baslik) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(ad));
        l->setTextFormat(Qt::PlainText); // provider answers are shown as they are, never as markup
        l->setMinimumWidth(110);
        duzen->addRow(baslik, l);
        return l;
    };
    m_fiyat = etiket("lblSMSFiyat", QStringLiteral("SMS Birim Fiyatı"));
    m_bakiye = etiket("lblBakiye", QStringLiteral("Kalan Bakiye"));
    m_sms = etiket("lblSMS", QStringLiteral("Kalan SMS"));
}

void HesapBilgileri::temizle() {
    m_fiyat->clear();
    m_bakiye->clear();
    m_sms->clear();
}

void HesapBilgileri::sifirla() {
    temizle();
    m_birimFiyat = 0;
    m_bakiyeDegeri = 0;
}

void HesapBilgileri::bilgiyukle(bool mesajver, const QString& kullaniciAdi, const QString& sifre) {
    // In Ayar, missing credentials skip the request and the labels keep their previous text.
    if (m_pencere == Pencere::Ayar && (kullaniciAdi.isEmpty() || sifre.isEmpty())) return;
    const HesapCevabi c = hesapCevabiOku(etiketTemizle(UrlOku(hesapSorguAdresi(kullaniciAdi, sifre))));
    switch (c.durum) {
    case HesapCevabi::Durum::Tamam:
        m_fiyat->setText(c.fiyatMetni);
        m_bakiye->setText(c.bakiyeMetni);
        m_sms->setText(QString::number(c.kalanSms));
        // Ayar shows the numbers but does not keep them.
        if (m_pencere != Pencere::Ayar) {
            m_birimFiyat = c.birimFiyat;
            m_bakiyeDegeri = c.bakiye;
        }
        originatoryukle();
        return;
    case HesapCevabi::Durum::Bozuk:
        if (m_pencere == Pencere::Ayar) {
            temizle();
        } else {
            // The routine ends where the answer failed: what was read stays shown.
            if (!c.fiyatMetni.isNull()) m_fiyat->setText(c.fiyatMetni);
            if (!c.bakiyeMetni.isNull()) m_bakiye->setText(c.bakiyeMetni);
        }
        return;
    // Unknown account or empty answer leave the labels as they were; a message appears only with
    // mesajver.
    case HesapCevabi::Durum::Bilinmiyor:
    case HesapCevabi::Durum::Bos:
        if (mesajver)
            Ui::message(core::programBasligi(),
                        c.durum == HesapCevabi::Durum::Bilinmiyor
                            ? QStringLiteral("Kullanıcı Bilgileri Hatalı. Lütfen Kullanıcı Bilgilerinizi Kontrol ediniz")
                            : QStringLiteral("İnternet bağlantınızı kontrol ediniz"),
                        Ui::Ok, Ui::Icon::Information);
        return;
    }
}

bool HesapBilgileri::originatoryukle() {
    // The old position is taken first, because clearing the combo resets it.
    const int onceki = m_cmbOriginator->currentIndex();
    // Ayar empties the list before asking, so an unknown account leaves it empty; the send windows
    // keep the old titles in that case.
    if (m_pencere == Pencere::Ayar) m_cmbOriginator->clear();
    const OriginatorCevabi c =
        originatorCevabiOku(postGonder(smsAdres() + QString::fromLatin1(originatorYolu), originatorVerisi()));
    if (c.durum == OriginatorCevabi::Durum::Bilinmiyor) return false;
    if (m_pencere != Pencere::Ayar) m_cmbOriginator->clear();
    if (c.durum == OriginatorCevabi::Durum::BosListe) {
        if (m_pencere == Pencere::Ayar)
            Ui::message(core::programBasligi(),
                        QStringLiteral("Başlık(Orjinatör) bilgileri bulunamadı.Orjinatör olamdan SMS Gönderemezsiniz."
                                       "Abonelik işlemleriniz eksik olabilir.\r\n") +
                            smsAdres() + QStringLiteral("  web adresine girerek veya ") + smsDestekTelefonu() +
                            QStringLiteral(" nolu telefondan abonelik işlemlerinizi yapabilirsiniz"),
                        Ui::Ok, Ui::Icon::Information);
        return true;
    }
    m_cmbOriginator->addItems(c.basliklar);
    switch (m_pencere) {
    case Pencere::Ayar:
        m_cmbOriginator->setCurrentIndex(-1);
        break;
    case Pencere::Gonderim:
        if (m_cmbOriginator->count() > 0)
            m_cmbOriginator->setCurrentIndex(onceki > 0 && onceki < m_cmbOriginator->count() ? onceki : 0);
        break;
    case Pencere::Grup:
        m_cmbOriginator->setCurrentIndex(-1);
        // Pending events run once before returning.
        QCoreApplication::processEvents();
        break;
    }
    return true;
}

void HesapBilgileri::originatorSec(const QString& baslik) {
    // First exact match wins; with no match the selection stays.
    for (int i = 0; i < m_cmbOriginator->count(); ++i) {
        if (m_cmbOriginator->itemText(i) == baslik) {
            m_cmbOriginator->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace sms
