/*
 * Runs the member record window: it fills the boxes from one member row, gathers them into a
 * uyeler::UyeFormu for UyeKayit::kaydet, moves a member into or out of the archive and gives the
 * member a photo. The constructor builds the widgets, wires the option boxes and empties the
 * window. formYukle then binds the data control, fills both lists, reads the quick-entry options
 * and loads kno when kayitDuzenle is set. Toolbar keys and function keys all go through
 * bar_ButtonClick. The flags m_ekleniyor and m_duzenleniyor hold the state, and most steps set or
 * read them, so their order of assignment matters.
 */
#include "members/frmuye.h"

#include "core/aramasorgulari.h"
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/schemaupgrade.h"
#include "members/uyefoto.h"
#include "members/uyekayit.h"
#include "members/uyeprofilleri.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <functional>

using core::TusSonucu;
using platform::Ui;
using uyeler::UyeAlani;
using uyeler::UyeFormu;
using uyeler::UyeFoto;
using uyeler::UyeKayit;
using uyeler::UyeProfilleri;

namespace {

// Section of settings.ini holding the quick-entry options; each key is a caption from
// hizliBasliklar(), so renaming a caption loses its stored value.
const QString hizliBolum = QStringLiteral("UyeHızlıGiris");
// Tag values of m_btnArsiv: "cikar" marks a member in the archive, whose button offers to take it
// out. Any other tag, the empty one set by ilkHaleGetir included, counts as not archived in
// formuTopla and btnArsiv_Click.
const QString arsivdenCikarEtiketi = QStringLiteral("cikar");
const QString arsiveGonderEtiketi = QStringLiteral("gonder");
// Address length cap, enforced by adresDegisti, which also drives the remaining-letters label.
constexpr int adresUzunlugu = 255;

QString ayarDosyasi() {
    return core::Installation::dataDir() + QStringLiteral("/settings.ini");
}

} // namespace

// arayuzKur must come first: every connect below uses the widget pointers it creates.
frmUye::frmUye(QWidget* parent) : core::KayitPenceresi(parent) {
    arayuzKur();

    connect(m_chkBarkodUye, &QCheckBox::toggled, this, &frmUye::barkodDegisti);
    connect(m_chkDurum, &QCheckBox::toggled, this, &frmUye::durumDegisti);
    connect(m_chkSure, &QCheckBox::toggled, this, &frmUye::sureDegisti);
    connect(m_ChkVIP, &QCheckBox::toggled, this, &frmUye::vipDegisti);
    connect(m_cmbSinif, &QComboBox::activated, this, &frmUye::sinifKisalt);
    connect(m_txtAdres, &QPlainTextEdit::textChanged, this, &frmUye::adresDegisti);
    // On leaving the name boxes, the text is rewritten through core::harfDonustur in the mode
    // core::harfModu.
    connect(m_txtAdi, &QLineEdit::editingFinished, this,
            [this] { m_txtAdi->setText(core::harfDonustur(m_txtAdi->text(), core::harfModu)); });
    connect(m_txtSoyadi, &QLineEdit::editingFinished, this,
            [this] { m_txtSoyadi->setText(core::harfDonustur(m_txtSoyadi->text(), core::harfModu)); });
    connect(m_btnArsiv, &QPushButton::clicked, this, &frmUye::btnArsiv_Click);
    connect(m_btnYetkiDuzenle, &QPushButton::clicked, this, &frmUye::btnYetkiDuzenle_Click);
    // The index i ties each quick-option box to its caption in hizliBasliklar(), which is also its
    // settings key.
    for (int i = 0; i < m_chkHizli.size(); ++i)
        connect(m_chkHizli.at(i), &QCheckBox::toggled, this, [this, i] { hizliDegisti(i); });

    tuslariYakala();

    ilkHaleGetir();
}

frmUye::~frmUye() = default;

// The order is used by index elsewhere: 0 save-and-new (kaydet), 1 class, 2 end date, 3 to 6 and 8
// the kept values in temizle, and 7 the batch-basket flag in formuTopla.
QStringList frmUye::hizliBasliklar() {
    return {QStringLiteral("&Kaydet ve Yeni kayıt aç"),
            QStringLiteral("Sınıfı Bilgisini Değiştirme"),
            QStringLiteral("Üyelik Bitiş Tarihini Değiştirme"),
            QStringLiteral("Süresiz Üyelik Daima İşaretli Olsun"),
            QStringLiteral("VIP Üyelik Daima İşaretli olsun"),
            QStringLiteral("Üyelik Durumu Daima Aktif Olsun"),
            QStringLiteral("Üye Yetki Grubu Alanı Değişmesin"),
            QStringLiteral("Yeni Eklenen Kaydı Toplu İşlem Sepetine Gönder"),
            QStringLiteral("Cinsiyet Bilgisini Değiştirme")};
}

// ---- Opening and closing ----

void frmUye::formYukle() {
    // Set before kayityukle can run. When kayityukle opens the window itself, formYukle's own call
    // to kayityukle sees true and skips the re-open. The outer kayityukle then returns because the
    // member is already loaded.
    m_yuklendi = true;
    databaseEdit();
    baglantilar();
    aktiflik(false);
    m_cmbDtBitis->setDate(platform::Clock::today());
    // Label 2 reads "Sınıfı" or "Grubu" depending on the chkSinif setting.
    m_lblForm.at(2)->setText(core::Ayarlar::chkSinif() ? QStringLiteral("Sınıfı") : QStringLiteral("Grubu"));
    hizliAyarYukle();
    if (kayitDuzenle) kayityukle();
    // When this changes the box, its toggled signal runs barkodDegisti, which changes the number's
    // length limit and rewrites a number already shown.
    m_chkBarkodUye->setChecked(core::Ayarlar::chkBarkodUye());
    // Ek1 appears only when the main window opened this one, for a user with permission entry 8 or
    // an administrator.
    dugme(QStringLiteral("Ek1"))
        ->setVisible(frmTip == QLatin1String("frmMain") && (core::kullaniciYetki[8] || core::yoneticiMi));
}

void frmUye::ilkHaleGetir() {
    // The window as it opens for the first time: empty boxes, the options at their initial values.
    const QSignalBlocker b1(m_chkBarkodUye);
    m_chkBarkodUye->setChecked(false);
    m_txtNumara->setMaxLength(10);
    for (QLineEdit* k : {m_txtTc, m_txtAdi, m_txtSoyadi, m_txtNumara, m_txtEposta})
        k->clear();
    m_txtTelefon->clear();
    m_txtAdres->clear();
    m_lblKalan->setText(QStringLiteral("Kalan Harf Sayısı:255"));
    m_cmbSinif->setCurrentIndex(-1);
    m_cmbSinif->setEditText(QString());
    m_cmbCins->setCurrentIndex(-1);
    m_chkSure->setChecked(false);
    // Called directly because setChecked emits toggled only on a change. An already unticked box
    // would otherwise keep stale enabled states.
    sureDegisti();
    m_ChkVIP->setChecked(false);
    vipDegisti();
    m_chkBloke->setChecked(false);
    m_chkDurum->setChecked(true);
    durumDegisti();
    m_cmbDtBitis->setDate(platform::Clock::today());
    // An empty tag makes formuTopla treat the member as not archived.
    m_btnArsiv->setProperty("Tag", QString());
    m_btnArsiv->hide();
    fotoEtiketiYaz(QString());
    fotoGoster(QImage());
    m_picture1Etiketi.clear();
    aktiflik(false);
    m_ekleniyor = false;
    m_duzenleniyor = false;
    m_adoForm.close();
}

// Clears the edit request, so the next showing starts afresh instead of reloading the last member.
void frmUye::kapaniyor() {
    anaPencereyeDon(frmTip);
    kayitDuzenle = false;
    kno = 0;
}

// ---- Data ----

void frmUye::databaseEdit() {
    core::uyePencereAdimi();
}

// A failed bind is ignored, and the window carries on with an unbound data control.
void frmUye::baglantilar() {
    try {
        core::adoBaglan(m_adoForm, QStringLiteral("select * from Uye"));
    } catch (const db::DbError&) {
    }
    // The typed class text survives the refill of the list.
    const QString yazilan = m_cmbSinif->currentText();
    m_cmbSinif->clear();
    db::Recordset siniflar;
    // Offers the distinct classes of members that are neither deleted nor archived. Blank or
    // whitespace-only classes are skipped.
    m_baglanti.rsBaglan(siniflar, QStringLiteral("select distinct sinif from uye where silindi=false and arsiv=false"));
    try {
        if (siniflar.isOpen()) {
            for (siniflar.moveFirst(); !siniflar.eof(); siniflar.moveNext()) {
                const QString sinif = siniflar.value(QStringLiteral("sinif")).toString().trimmed();
                if (!sinif.isEmpty()) m_cmbSinif->addItem(sinif);
            }
        }
    } catch (const db::DbError&) {
    }
    // No item is selected after the refill, so the saved text, not the first class, stays in the
    // edit box.
    m_cmbSinif->setCurrentIndex(-1);
    m_cmbSinif->setEditText(yazilan);
    combodoldur();
}

// Item 0, "Genel Ayarları Kullan", carries id 0. The profiles follow with their ids as item data.
// On a database error the list keeps only item 0.
void frmUye::combodoldur() {
    m_cmbYetkiGrb->clear();
    m_cmbYetkiGrb->addItem(QStringLiteral("Genel Ayarları Kullan"), 0);
    try {
        for (const UyeProfilleri::Profil& profil : UyeProfilleri::liste())
            m_cmbYetkiGrb->addItem(profil.ad, profil.id);
    } catch (const db::DbError&) {
    }
}

// Starts from item 0, so an id matching no profile falls back to the general settings. For
// example, a member on deleted profile 7 shows item 0, and a save then stores profile 0.
void frmUye::yetkibul(qint32 profilId) {
    m_cmbYetkiGrb->setCurrentIndex(0);
    for (int i = 1; i < m_cmbYetkiGrb->count(); ++i) {
        if (m_cmbYetkiGrb->itemData(i).toInt() == profilId) {
            m_cmbYetkiGrb->setCurrentIndex(i);
            break;
        }
    }
}

void frmUye::kayityukle() {
    if (!m_yuklendi) {
        // A caller that loads a member before showing the window opens it first.
        formYukle();
        if (kayitDuzenle) return;
    }
    bool bulundu = false;
    try {
        // Without a row, or on a read error, the boxes keep what they held, but the window still
        // enters the edit state below.
        core::adoBaglan(m_adoForm, QStringLiteral("select * from uye where id=?"), {kno});
        bulundu = m_adoForm.recordset().recordCount() > 0;
    } catch (const db::DbError&) {
    }
    if (bulundu) {
        db::Recordset& rs = m_adoForm.recordset();
        rs.moveFirst();
        // Both readers turn a failed column read into an empty string or a null value, so one
        // missing column doesn't stop the load.
        const auto metin = [&rs](const char* alan) {
            try {
                return rs.value(QString::fromLatin1(alan)).toString().trimmed();
            } catch (const db::DbError&) {
                return QString();
            }
        };
        const auto deger = [&rs](const char* alan) {
            try {
                return rs.value(QString::fromLatin1(alan));
            } catch (const db::DbError&) {
                return QVariant();
            }
        };
        const QString tc = metin("tckimlik");
        // "YOK" in the ID column is shown as an empty box.
        m_txtTc->setText(tc == QLatin1String("YOK") ? QString() : tc);
        m_txtAdi->setText(metin("ad"));
        m_txtSoyadi->setText(metin("soyadi"));
        const QString numara = metin("numara");
        // The stored number is shown as an EAN-13 code while the barcode option is on.
        m_txtNumara->setText(m_chkBarkodUye->isChecked() ? UyeKayit::ean13Kodu(numara) : numara);
        // A member without an end date shows an empty picker and keeps no date when saved.
        const QVariant bitis = deger("bitis");
        m_cmbDtBitis->setDate(bitis.isNull() ? m_cmbDtBitis->minimumDate() : bitis.toDate());
        m_cmbSinif->setEditText(metin("sinif"));
        m_chkDurum->setChecked(deger("aktif").toBool());
        m_btnArsiv->show();
        arsivDugmesiAyarla(deger("arsiv").toBool());
        // Ticking VIP here runs vipDegisti. aktiflik(true) below recomputes the same enabled
        // states.
        m_ChkVIP->setChecked(deger("vip").toBool());
        m_chkSure->setChecked(deger("suresiz").toBool());
        m_chkBloke->setChecked(deger("bloke").toBool());
        const QString telefon = metin("telefon");
        if (telefon.isEmpty())
            m_txtTelefon->clear();
        else
            m_txtTelefon->setText(telefon);
        m_txtEposta->setText(metin("eposta"));
        m_txtAdres->setPlainText(metin("adres"));
        // Reset first, so a member whose profileId is null shows the general settings.
        m_cmbYetkiGrb->setCurrentIndex(0);
        // A true bayan column selects gender item 1; false or null selects item 0.
        m_cmbCins->setCurrentIndex(deger("bayan").toBool() ? 1 : 0);
        const QVariant profil = deger("profilId");
        if (!profil.isNull()) yetkibul(profil.toInt());
    }

    // aktiflik(true) also sets m_ekleniyor to true. The next two lines must follow it to turn the
    // state into editing.
    aktiflik(true);
    m_duzenleniyor = true;
    m_ekleniyor = false;
    m_txtTc->setFocus();

    // A member with no readable photo file gets an empty tag, so a later save knows there is no
    // picture.
    const QImage resim = UyeFoto::resimOku(UyeFoto::dosyaYolu(kno));
    fotoGoster(resim);
    fotoEtiketiYaz(resim.isNull() ? QString() : UyeFoto::dosyaAdi(kno));
}

void frmUye::arsivDugmesiAyarla(bool arsivde) {
    if (arsivde) {
        m_btnArsiv->setText(QStringLiteral("Bu Üyeyi Arşivden Geri Çıkar [Ctrl+A]"));
        m_btnArsiv->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 128);"));
        m_btnArsiv->setProperty("Tag", arsivdenCikarEtiketi);
    } else {
        m_btnArsiv->setText(QStringLiteral("Bu Üyeyi Arşive Gönder [Ctrl+A]"));
        m_btnArsiv->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
        m_btnArsiv->setProperty("Tag", arsiveGonderEtiketi);
    }
}

// ---- States ----

void frmUye::aktiflik(bool durum) {
    // Enables or disables the whole entry form. true puts it in the adding state; editing callers
    // reset the flags afterwards.
    for (QLabel* etiket : std::as_const(m_lblForm))
        etiket->setEnabled(durum);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_txtTc, m_txtAdi, m_txtSoyadi, m_txtNumara, m_cmbDtBitis, m_cmbSinif,
                                         m_cmbCins, m_chkDurum, m_chkBloke, m_ChkVIP, m_chkSure, m_frame1})
        w->setEnabled(durum);
    // The profile controls stay off for a VIP member even while the form is active.
    m_cmbYetkiGrb->setEnabled(durum && !m_ChkVIP->isChecked());
    m_btnYetkiDuzenle->setEnabled(durum && !m_ChkVIP->isChecked());
    kayitDugmeleri(durum);
    // Keeps a valid profile selection, so that formuTopla never reads index -1 from a filled list.
    if (m_cmbYetkiGrb->currentIndex() < 0 && m_cmbYetkiGrb->count() > 0) m_cmbYetkiGrb->setCurrentIndex(0);
    m_btnArsiv->setVisible(durum);
    m_ekleniyor = durum;
}

// Clears the boxes after a save or cancel but keeps the values the quick options ask for. Option 1
// keeps the class, 2 the end date, 6 the profile and 8 the gender, while options 3 to 5 set their
// boxes to the option's state.
void frmUye::temizle() {
    for (QLineEdit* k : {m_txtTc, m_txtAdi, m_txtSoyadi, m_txtNumara, m_txtEposta})
        k->clear();
    m_txtAdres->clear();
    m_txtTelefon->clear();
    m_chkBloke->setChecked(false);
    if (!m_chkHizli.at(1)->isChecked()) {
        m_cmbSinif->setCurrentIndex(-1);
        m_cmbSinif->setEditText(QString());
    }
    if (!m_chkHizli.at(2)->isChecked()) m_cmbDtBitis->setDate(platform::Clock::today());
    m_chkSure->setChecked(m_chkHizli.at(3)->isChecked());
    m_ChkVIP->setChecked(m_chkHizli.at(4)->isChecked());
    m_chkDurum->setChecked(m_chkHizli.at(5)->isChecked());
    // The profile returns to item 0 when nothing is selected or option 6 is off.
    if (m_cmbYetkiGrb->currentIndex() < 0 || !m_chkHizli.at(6)->isChecked())
        m_cmbYetkiGrb->setCurrentIndex(m_cmbYetkiGrb->count() > 0 ? 0 : -1);
    if (!m_chkHizli.at(8)->isChecked()) m_cmbCins->setCurrentIndex(-1);
    m_ekleniyor = false;
    m_duzenleniyor = false;
    fotoEtiketiYaz(QString());
    fotoGoster(QImage());
}

// ---- The save ----

UyeFormu frmUye::formuTopla() const {
    // Copies the window's state into the plain form that UyeKayit::kaydet checks and stores,
    // without touching the widgets.
    UyeFormu form;
    form.kno = kno;
    form.ekleniyor = m_ekleniyor;
    // The archive flag is read from the button tag set by arsivDugmesiAyarla.
    form.arsivde = m_btnArsiv->property("Tag").toString() == arsivdenCikarEtiketi;
    form.barkodOkuyucu = m_chkBarkodUye->isChecked();
    form.tc = m_txtTc->text();
    form.adi = m_txtAdi->text();
    form.soyadi = m_txtSoyadi->text();
    form.sinif = m_cmbSinif->currentText();
    form.numara = m_txtNumara->text();
    form.cinsiyet = m_cmbCins->currentIndex();
    // The phone is read with displayText(). It differs from text() only under an input mask or a
    // hidden echo mode.
    form.telefon = m_txtTelefon->displayText();
    form.eposta = m_txtEposta->text();
    form.adres = m_txtAdres->toPlainText();
    // The minimum date stands for "no end date" and leaves form.bitis empty.
    if (m_cmbDtBitis->date() != m_cmbDtBitis->minimumDate()) form.bitis = m_cmbDtBitis->date();
    form.suresiz = m_chkSure->isChecked();
    form.aktif = m_chkDurum->isChecked();
    form.vip = m_ChkVIP->isChecked();
    form.bloke = m_chkBloke->isChecked();
    // With no selection the member gets profile 0, the general settings.
    form.profilId = m_cmbYetkiGrb->currentIndex() >= 0 ? m_cmbYetkiGrb->currentData().toInt() : 0;
    form.sepeteGonder = m_chkHizli.at(7)->isChecked();
    form.fotoEtiketi = m_fotoEtiketi;
    form.fotoResmi = m_fotoResmi;
    // After a webcam capture, m_picture1Etiketi holds the quality step; after a file pick it holds
    // the file name. The duzSayi result is converted with toInt, which gives 0 when it isn't a
    // number.
    form.fotoKalite = UyeKayit::duzSayi(m_picture1Etiketi).toInt();
    return form;
}

bool frmUye::kaydet() {
    const UyeFormu form = formuTopla();
    const UyeKayit::Sonuc sonuc = UyeKayit::kaydet(form);
    // With the barcode option on, the stored number can differ from the typed one, so the box is
    // updated to match what was stored.
    if (form.barkodOkuyucu && sonuc.numara != m_txtNumara->text()) m_txtNumara->setText(sonuc.numara);
    m_txtNumara->setProperty("Tag", sonuc.numara);

    // A rejection names the offending field. The matching box gets focus with the message, and the
    // window keeps its state.
    if (sonuc.durum == UyeKayit::Sonuc::Reddedildi) {
        QWidget* odak = nullptr;
        switch (sonuc.ret.alan) {
        case UyeAlani::Tc:
            odak = m_txtTc;
            break;
        case UyeAlani::Adi:
            odak = m_txtAdi;
            break;
        case UyeAlani::Soyadi:
            odak = m_txtSoyadi;
            break;
        case UyeAlani::Sinif:
            odak = m_cmbSinif;
            break;
        case UyeAlani::Numara:
            odak = m_txtNumara;
            break;
        case UyeAlani::Cinsiyet:
            odak = m_cmbCins;
            break;
        case UyeAlani::Telefon:
            odak = m_txtTelefon;
            break;
        }
        uyar(sonuc.ret.mesaj, odak, sonuc.ret.tumunuSec);
        return false;
    }
    if (sonuc.durum == UyeKayit::Sonuc::Hata) {
        // Nothing was stored; the window keeps its state and what was typed.
        core::hataGoster(QStringLiteral("UyeKaydet001"));
        return false;
    }

    // For a new member with a photo, kno takes the stored id.
    if (form.ekleniyor && !form.fotoEtiketi.isEmpty()) kno = sonuc.id;
    if (sonuc.fotoHatasi) core::hataGoster(QStringLiteral("UyeIMG001"));
    // Back to idle before temizle, so temizle clears a disabled form. Option 0 then opens a new
    // entry at once.
    aktiflik(false);
    temizle();
    if (m_chkHizli.at(0)->isChecked()) bar_ButtonClick(QStringLiteral("yeni"));
    return true;
}

// ---- Commands ----

void frmUye::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("yeni")) {
        aktiflik(true);
        // A new member starts at the first box of the entry order, the number.
        m_txtNumara->setFocus();
        // kno 0 marks the entry as a new member for formuTopla and kaydet.
        kno = 0;
        m_ekleniyor = true;
        m_duzenleniyor = false;
        m_btnArsiv->hide();
    } else if (anahtar == QLatin1String("duzelt")) {
        // Both keys open the member finder; the second argument is true only for "sil".
        araAc(core::arama::uyeler, false);
    } else if (anahtar == QLatin1String("sil")) {
        araAc(core::arama::uyeler, true);
    } else if (anahtar == QLatin1String("kaydet")) {
        // A window opened to edit one member closes as Accepted only after a save that stored it;
        // a failed save keeps it open.
        if (kaydet() && kayitDuzenle) {
            kayitDuzenle = false;
            done(QDialog::Accepted);
        }
    } else if (anahtar == QLatin1String("vazgec")) {
        aktiflik(false);
        temizle();
        m_btnArsiv->hide();
        // In the one-member edit mode, cancelling also closes the window as Rejected.
        if (kayitDuzenle) {
            kayitDuzenle = false;
            done(QDialog::Rejected);
        }
    } else if (anahtar == QLatin1String("Ek1")) {
        core::onizlemeIste(QStringLiteral("Ek1"));
    } else if (anahtar == QLatin1String("kapat")) {
        done(QDialog::Rejected);
    } else if (anahtar == QLatin1String("yardim")) {
        core::yardimAc(QStringLiteral("frmUye"));
    }
}

void frmUye::btnYetkiDuzenle_Click() {
    // Cleared so that the profile window can set it when it saves or deletes a profile. The
    // current choice is also left in the list's Tag.
    yetkiYukle = false;
    const qint32 secili = m_cmbYetkiGrb->currentIndex() >= 0 ? m_cmbYetkiGrb->currentData().toInt() : 0;
    m_cmbYetkiGrb->setProperty("Tag", secili);
    auto* profiller = qobject_cast<QDialog*>(core::Pencereler::pencere(QStringLiteral("frmUyeYetki")));
    if (!profiller) return;
    // The profile stored before the dialog lets the window tell whether the dialog moved this
    // member. For example, stored profile 3 before and 5 after gives tasindi, and the list shows
    // 5.
    const std::optional<qint32> once = kayitliProfil();
    profiller->setProperty("frmTip", QStringLiteral("frmUye"));
    profiller->exec();
    // The profile window can move the shown member to another profile: the list then shows the stored one, so
    // that a save keeps it. Otherwise the choice made before stays.
    const std::optional<qint32> sonra = kayitliProfil();
    const bool tasindi = sonra.has_value() && sonra != once;
    // Neither a profile change nor a move: the list and its selection stay as they were.
    if (!yetkiYukle && !tasindi) return;
    // After a profile edit the list is rebuilt. The earlier choice is reselected, or item 0 when
    // that profile is gone.
    if (yetkiYukle) combodoldur();
    yetkibul(tasindi ? *sonra : secili);
}

std::optional<qint32> frmUye::kayitliProfil() const {
    // Only a stored member being edited has a profile to compare. A new entry or kno 0 gives
    // nothing, and so counts as no move.
    if (!m_duzenleniyor || m_ekleniyor || kno == 0) return std::nullopt;
    try {
        return UyeProfilleri::uyeProfili(kno);
    } catch (const db::DbError&) {
        return std::nullopt;
    }
}

void frmUye::btnArsiv_Click() {
    // The tag decides the direction. A member not marked "cikar" is sent to the archive after
    // confirmation.
    if (m_btnArsiv->property("Tag").toString() != arsivdenCikarEtiketi) {
        if (Ui::message(QStringLiteral("Arşivden Çıkar"),
                        QStringLiteral("Bu üyeyi Arşive göndermek isdediğinize emin misiniz?"), Ui::Yes | Ui::No,
                        Ui::Icon::Question) != Ui::Yes)
            return;
        if (!UyeKayit::arsiveGonder(kno)) {
            core::hataGoster(QStringLiteral("UyeArsiv001"));
            return;
        }
        Ui::message(QStringLiteral("Üye Kayıt"), QStringLiteral("Üye başarıyla arşive aktarıldı"), Ui::Ok,
                    Ui::Icon::Information);
    } else {
        if (Ui::message(QStringLiteral("Arşivden Çıkar"),
                        QStringLiteral("Bu üyeyi Arşivden çıkarmak isdediğinize emin misiniz?"), Ui::Yes | Ui::No,
                        Ui::Icon::Question) != Ui::Yes)
            return;
        // The number is normalised through numaraDonustur when the barcode option is on, and the
        // box shows the result before the restore checks it.
        QString numara = m_txtNumara->text().trimmed();
        if (m_chkBarkodUye->isChecked()) {
            numara = UyeKayit::numaraDonustur(numara);
            m_txtNumara->setText(numara);
        }
        switch (UyeKayit::arsivdenCikar(kno, numara)) {
        // The restore is refused when an active member already uses the number; the window stays
        // as it is.
        case UyeKayit::GeriAlma::NumaraKullaniliyor:
            Ui::message(QStringLiteral("Hata"),
                        QStringLiteral("Bu üye geri alınamıyor.Girmiş olduğunuz üye numarası aktif bir üye "
                                       "tarafından kullanılıyor"),
                        Ui::Ok, Ui::Icon::Critical);
            return;
        case UyeKayit::GeriAlma::Hata:
            core::hataGoster(QStringLiteral("UyeArsiv002"));
            return;
        case UyeKayit::GeriAlma::Tamam:
            break;
        }
        Ui::message(QStringLiteral("Üye Kayıt"), QStringLiteral("Üye başarıyla geri aktarıldı"), Ui::Ok,
                    Ui::Icon::Information);
    }
    // After either successful move the window returns to idle and hides the archive button.
    aktiflik(false);
    temizle();
    m_btnArsiv->hide();
}

// ---- Photo ----

void frmUye::fotoEtiketiYaz(const QString& etiket) {
    // The tag is mirrored onto imgFoto's "Tag" property, which other windows can read.
    m_fotoEtiketi = etiket;
    m_imgFoto->setProperty("Tag", etiket);
}

// A null picture hides the photo label instead of showing an empty frame.
void frmUye::fotoGoster(const QImage& resim) {
    m_fotoResmi = resim;
    if (resim.isNull()) {
        m_imgFoto->clear();
        m_imgFoto->hide();
    } else {
        m_imgFoto->setPixmap(QPixmap::fromImage(resim));
        m_imgFoto->show();
    }
}

// The webcam tag and quality step replace any picked file. The step is kept as text in
// m_picture1Etiketi for formuTopla and resimKopyala.
void frmUye::webcamResmiAl(const QImage& resim, int kaliteAdimi) {
    fotoGoster(resim);
    fotoEtiketiYaz(UyeFoto::webcamEtiketi());
    m_picture1Etiketi = QString::number(kaliteAdimi);
    m_picture1->setProperty("Tag", m_picture1Etiketi);
}

// Only a Hata result is reported; other results pass silently.
void frmUye::resimKopyala() {
    if (UyeFoto::resimKopyala(m_fotoEtiketi, m_fotoResmi, UyeKayit::duzSayi(m_picture1Etiketi).toInt(), kno) ==
        UyeFoto::Sonuc::Hata)
        core::hataGoster(QStringLiteral("UyeIMG001"));
}

bool frmUye::dosyaKopyala(const QString& kaynak, const QString& hedef, bool uzYaz) {
    return UyeFoto::dosyaKopyala(kaynak, hedef, uzYaz);
}

void frmUye::fotoDosyadanBul() {
    const QString yol =
        Ui::openFileName(QStringLiteral("Fotoğraf Aç"), QString(),
                         QStringLiteral("JPG Dosyaları (*.jpg);;Gif Dosyaları (*.gif);;Tif Dosyaları (*.tif);;"
                                        "BMP Dosyaları (*.bmp)"));
    // A cancelled dialog returns an empty path and changes nothing.
    if (yol.isEmpty()) return;
    // A file inside the photo store, as reported by UyeFoto::depodaMi, is refused with a message.
    if (UyeFoto::depodaMi(yol)) {
        Ui::message(core::programBasligi(), QStringLiteral("Bu klasöre erişim izniniz yok."), Ui::Ok,
                    Ui::Icon::Critical);
        return;
    }
    const QImage resim = UyeFoto::resimOku(yol);
    // An unreadable file is ignored silently, and the current photo stays.
    if (resim.isNull()) return;
    fotoGoster(resim);
    // The tag is the full source path, while m_picture1Etiketi keeps only the file name.
    fotoEtiketiYaz(yol);
    m_picture1Etiketi = QFileInfo(yol).fileName();
    m_picture1->setProperty("Tag", m_picture1Etiketi);
}

void frmUye::barFoto_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("webcam")) {
        // The capture window writes its picture back through webcamResmiAl().
        if (auto* kamera = qobject_cast<QDialog*>(core::Pencereler::pencere(QStringLiteral("frmFoto")))) kamera->exec();
    } else if (anahtar == QLatin1String("bul")) {
        fotoDosyadanBul();
    } else if (anahtar == QLatin1String("temizle")) {
        fotoEtiketiYaz(QString());
        fotoGoster(QImage());
    }
}

// ---- Options ----

void frmUye::barkodDegisti() {
    // Ticking allows 13 characters before rewriting, so the EAN-13 code fits. Unticking keeps
    // duzSayi's digits, drops the last one and sets the limit to 10. For example, 13 digits become
    // 12, and setMaxLength(10) then cuts them to the first 10.
    const bool isaretli = m_chkBarkodUye->isChecked();
    if (isaretli) {
        m_txtNumara->setMaxLength(13);
        if (!m_txtNumara->text().isEmpty()) m_txtNumara->setText(UyeKayit::ean13Kodu(m_txtNumara->text()));
    } else {
        if (!m_txtNumara->text().isEmpty()) {
            QString sayi = UyeKayit::duzSayi(m_txtNumara->text());
            sayi.chop(1);
            m_txtNumara->setText(sayi);
        }
        m_txtNumara->setMaxLength(10);
    }
}

void frmUye::durumDegisti() {
    m_chkDurum->setText(m_chkDurum->isChecked() ? QStringLiteral("Üyelik Durumu :Aktif [Kapat :F6]")
                                                : QStringLiteral("Üyelik Durumu :Kapalı [Aç :F4]"));
}

void frmUye::sureDegisti() {
    // A member without a time limit has no end date, so its label and picker are disabled.
    const bool acik = !m_chkSure->isChecked();
    m_lblForm.at(4)->setEnabled(acik);
    m_cmbDtBitis->setEnabled(acik);
}

void frmUye::vipDegisti() {
    // VIP members can't choose a lending profile, so the profile list and button are disabled.
    const bool acik = !m_ChkVIP->isChecked();
    m_cmbYetkiGrb->setEnabled(acik);
    m_btnYetkiDuzenle->setEnabled(acik);
}

// The class is cut to 10 characters when an item is picked and when the box loses focus
// (eventFilter).
void frmUye::sinifKisalt() {
    const QString metin = m_cmbSinif->currentText();
    if (metin.size() > 10) m_cmbSinif->setEditText(metin.left(10));
}

void frmUye::adresDegisti() {
    const QString metin = m_txtAdres->toPlainText();
    // The blocker stops the shortened text from raising textChanged and re-entering this method.
    if (metin.size() > adresUzunlugu) {
        const QSignalBlocker engel(m_txtAdres);
        m_txtAdres->setPlainText(metin.left(adresUzunlugu));
        m_txtAdres->moveCursor(QTextCursor::End);
    }
    // The count is shown zero-padded to three digits. For example, 200 letters leave 55, shown as
    // "055".
    const int kalan = adresUzunlugu - qMin<int>(metin.size(), adresUzunlugu);
    m_lblKalan->setText(QStringLiteral("%1").arg(kalan, 3, 10, QLatin1Char('0')));
}

void frmUye::hizliAyarYukle() {
    // The flag stops hizliDegisti from writing each value back to the file while it is being
    // loaded.
    m_hizliYukleniyor = true;
    const QStringList basliklar = hizliBasliklar();
    for (int i = 0; i < m_chkHizli.size(); ++i) {
        const QString deger = core::iniOku(hizliBolum, basliklar.at(i), ayarDosyasi());
        // An empty or "0" value leaves the option unticked; any other value ticks it.
        m_chkHizli.at(i)->setChecked(!(deger.isEmpty() || deger == QLatin1String("0")));
    }
    m_hizliYukleniyor = false;
}

void frmUye::hizliDegisti(int indeks) {
    if (m_hizliYukleniyor) return;
    core::iniYaz(hizliBolum, hizliBasliklar().at(indeks),
                 m_chkHizli.at(indeks)->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), ayarDosyasi());
}

void frmUye::toolIsaret_ButtonClick(const QString& anahtar) {
    // Keys other than "tumu" and "kaldir" are ignored. Each setChecked writes its option through
    // hizliDegisti.
    const bool isaret = anahtar == QLatin1String("tumu");
    if (!isaret && anahtar != QLatin1String("kaldir")) return;
    for (QCheckBox* kutu : std::as_const(m_chkHizli))
        kutu->setChecked(isaret);
}

void frmUye::tersCevir(QCheckBox* kutu) {
    kutu->setChecked(!kutu->isChecked());
}

// ---- Keys ----

core::TusSonucu frmUye::tusIsle(QKeyEvent* olay) {
    const int tus = olay->key();
    // The keypad flag is masked, so keypad digits count the same as main-keyboard ones with Ctrl.
    const Qt::KeyboardModifiers degistirici = olay->modifiers() & ~Qt::KeypadModifier;
    if (degistirici == Qt::ControlModifier) {
        const bool kaydedilebilir = dugme(QStringLiteral("kaydet"))->isEnabled();
        // Runs the action only when its condition holds and reports Gecir. Otherwise it reports
        // Yok, as if the window had no use for the key.
        const auto yap = [](bool kosul, const std::function<void()>& is) {
            if (!kosul) return TusSonucu::Yok;
            is();
            return TusSonucu::Gecir;
        };
        switch (tus) {
        case Qt::Key_1:
            return yap(dugme(QStringLiteral("Ek1"))->isVisible(), [this] { bar_ButtonClick(QStringLiteral("Ek1")); });
        case Qt::Key_A:
        case Qt::Key_Z:
            // Ctrl+A and Ctrl+Z both run the archive command, and only while the button is shown.
            return yap(m_btnArsiv->isVisibleTo(this), [this] { btnArsiv_Click(); });
        case Qt::Key_B:
            // These shortcuts work only while the save button is enabled, that is, while a member
            // is being entered or edited.
            return yap(kaydedilebilir, [this] { tersCevir(m_chkBloke); });
        case Qt::Key_D:
            return yap(kaydedilebilir, [this] { barFoto_ButtonClick(QStringLiteral("bul")); });
        case Qt::Key_E:
            return yap(kaydedilebilir, [this] { btnYetkiDuzenle_Click(); });
        case Qt::Key_O:
            return yap(kaydedilebilir, [this] { tersCevir(m_chkBarkodUye); });
        case Qt::Key_R:
            return yap(kaydedilebilir, [this] { barFoto_ButtonClick(QStringLiteral("temizle")); });
        case Qt::Key_S:
            return yap(kaydedilebilir, [this] { tersCevir(m_chkSure); });
        case Qt::Key_V:
            return yap(kaydedilebilir, [this] { tersCevir(m_ChkVIP); });
        case Qt::Key_W:
            return yap(kaydedilebilir, [this] { barFoto_ButtonClick(QStringLiteral("webcam")); });
        default:
            break;
        }
        return TusSonucu::Yok;
    }
    // Any other combination that includes Ctrl, such as Ctrl+Shift, is left to the control.
    if (degistirici & Qt::ControlModifier) return TusSonucu::Yok;
    // fonksiyonTusuAnahtari gives the toolbar key of a function key, or an empty string for any
    // other key.
    const QString anahtar = fonksiyonTusuAnahtari(tus);
    if (!anahtar.isEmpty()) {
        // F10 saves only while there is something to save; the other keys act in every state.
        if (anahtar != QLatin1String("kaydet") || dugme(anahtar)->isEnabled()) bar_ButtonClick(anahtar);
        return TusSonucu::Gecir;
    }
    switch (tus) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmUye"));
        return TusSonucu::Gecir;
    case Qt::Key_F6:
        // F6 closes and F11 opens the membership, and only while the status box is enabled.
        if (m_chkDurum->isEnabled()) m_chkDurum->setChecked(false);
        return TusSonucu::Gecir;
    case Qt::Key_F11:
        if (m_chkDurum->isEnabled()) m_chkDurum->setChecked(true);
        return TusSonucu::Gecir;
    case Qt::Key_F7:
        toolIsaret_ButtonClick(QStringLiteral("tumu"));
        return TusSonucu::Gecir;
    case Qt::Key_F8:
        toolIsaret_ButtonClick(QStringLiteral("kaldir"));
        return TusSonucu::Gecir;
    case Qt::Key_Escape:
        // Escape closes the window and ends the key there.
        done(QDialog::Rejected);
        return TusSonucu::Yut;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is the window's Tab: it ends here, so that it neither presses a button nor ends a line as well.
        focusNextChild();
        return TusSonucu::Yut;
    default:
        return TusSonucu::Yok;
    }
}

// Key presses go through m_tusOnizleme to tusIsle. A focus-out from the class combo or its line
// edit applies the 10-character cap.
bool frmUye::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        // The window acts on a key once, and the focused control still gets it (a Ctrl+V also pastes in the box).
        if (m_tusOnizleme.suz(this, nesne, olay, [this](QKeyEvent* tus) { return tusIsle(tus); })) return true;
    } else if (olay->type() == QEvent::FocusOut && (nesne == m_cmbSinif || nesne == m_cmbSinif->lineEdit())) {
        sinifKisalt();
    }
    return QDialog::eventFilter(nesne, olay);
}
