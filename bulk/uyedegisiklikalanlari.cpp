/*
 * Builds the "Yapılacak Değişiklikler" frame and reads it back as a list of assignments. The
 * constructor creates the boxes, lays them out in a form and, for the list window, adds the gender
 * row. comboLoad then fills the class list and reads the lending profiles from the uyeprofil table
 * into their box. sifirla puts every box back on its first entry. atamalar turns the boxes that
 * are off that entry into field/value pairs. Index 0 means no change in every choice box, and
 * atamalar relies on that.
 */
#include "bulk/uyedegisiklikalanlari.h"

#include "bulk/toplupencereleri.h"
#include "core/sutunboyu.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace toplu {

namespace {

// The first entry of most choice boxes; being at index 0 is what atamalar treats as no change.
const QString degisiklikYok = QStringLiteral("Değişiklik yok");

} // namespace

UyeDegisiklikAlanlari::UyeDegisiklikAlanlari(QWidget* ust, const Secenekler& secenekler)
    : QGroupBox(QStringLiteral("Yapılacak Değişiklikler"), ust) {
    m_cmbSinif = veriKutusu(this, secenekler.sinifAdi);
    core::sutunSiniri(m_cmbSinif, QStringLiteral("uye"), QStringLiteral("sinif"));
    m_cmbUyeBitis = secimKutusu(this, QStringLiteral("cmbUyeBitis"), {degisiklikYok, QStringLiteral("Değişecek")});
    m_cmbDtBitis = new QDateEdit(this);
    m_cmbDtBitis->setObjectName(QStringLiteral("cmbDtBitis"));
    m_cmbDtBitis->setCalendarPopup(true);
    m_cmbDtBitis->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_cmbSuresiz = secimKutusu(this, QStringLiteral("cmbSuresiz"),
                               {degisiklikYok, QStringLiteral("Evet"), QStringLiteral("Hayır")});
    m_cmbUyelik = secimKutusu(this, QStringLiteral("cmbUyelik"),
                              {degisiklikYok, QStringLiteral("Aktif Üye"), QStringLiteral("Kapalı")});
    m_cmbVip = secimKutusu(this, QStringLiteral("cmbVip"), {degisiklikYok, QStringLiteral("Evet"), QStringLiteral("Hayır")});
    // Starts empty; comboLoad fills it, and until then its index is -1, so atamalar adds no
    // profilId.
    m_cmbYetkiGrb = secimKutusu(this, QStringLiteral("cmbYetkiGrb"), {});
    m_cmbArsiv = secimKutusu(this, QStringLiteral("cmbArsiv"), {degisiklikYok, QStringLiteral("Arşive Gönder")});

    auto* duzen = new QFormLayout(this);
    m_sinifEtiketi = new QLabel(QStringLiteral("Sınıfı"), this);
    duzen->addRow(m_sinifEtiketi, m_cmbSinif);
    auto* bitis = new QHBoxLayout;
    bitis->addWidget(m_cmbUyeBitis);
    bitis->addWidget(m_cmbDtBitis);
    duzen->addRow(QStringLiteral("Üyelik Bitiş Tarihi"), bitis);
    duzen->addRow(QStringLiteral("Süresiz Üyelik"), m_cmbSuresiz);
    duzen->addRow(QStringLiteral("Üyelik Durumu"), m_cmbUyelik);
    duzen->addRow(QStringLiteral("VIP Üye"), m_cmbVip);
    duzen->addRow(QStringLiteral("Üye Yetki Grubu"), m_cmbYetkiGrb);
    // Without the gender row m_cmbCins stays null, and both sifirla and atamalar skip it.
    if (secenekler.cinsiyet) {
        m_cmbCins = secimKutusu(this, QStringLiteral("cmbCins"),
                                {QStringLiteral("Değişiklik Yok"), QStringLiteral("Erkek"), QStringLiteral("Bayan")});
        duzen->addRow(QStringLiteral("Cinsiyeti"), m_cmbCins);
    }
    duzen->addRow(QStringLiteral("Arşive Gönder"), m_cmbArsiv);
    for (const QString& ipucu : secenekler.ipuclari) {
        auto* l = new QLabel(ipucu, this);
        l->setStyleSheet(QStringLiteral("color: red;"));
        l->setWordWrap(true);
        duzen->addRow(l);
    }
    // A picked date would otherwise be ignored, since atamalar only sends "bitis" when the
    // end-date box is on index 1 ("Değişecek").
    if (secenekler.tarihSecer)
        connect(m_cmbDtBitis, &QDateEdit::dateChanged, this, [this] { m_cmbUyeBitis->setCurrentIndex(1); });
}

QComboBox* UyeDegisiklikAlanlari::kutu(const QString& ad) const {
    return findChild<QComboBox*>(ad);
}

void UyeDegisiklikAlanlari::comboLoad(const QStringList& siniflar) {
    listeDoldur(m_cmbSinif, siniflar);
    m_cmbYetkiGrb->clear();
    // Both fixed entries carry 0 as data. atamalar sends nothing for index 0 and profilId 0 for
    // index 1. Rows from index 2 on carry their uyeprofil id, sorted by profil.
    m_cmbYetkiGrb->addItem(QStringLiteral("Değişiklik Yok"), 0);
    m_cmbYetkiGrb->addItem(QStringLiteral("Genel Ayarları Kullan"), 0);
    // Opens a new connection on each call; a failure to open or query reaches the caller.
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    rs.open(QStringLiteral("select * from uyeprofil where silindi=false order by profil"), cn,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs.eof(); rs.moveNext())
        m_cmbYetkiGrb->addItem(rs.value(QStringLiteral("profil")).toString().trimmed(), rs.value(QStringLiteral("id")));
    m_cmbYetkiGrb->setCurrentIndex(0);
}

void UyeDegisiklikAlanlari::sifirla() {
    m_cmbSinif->setEditText(QString());
    // The date is set before the loop below. With tarihSecer the dateChanged signal moves the
    // end-date box to index 1, and the loop then puts it back on 0.
    m_cmbDtBitis->setDate(platform::Clock::today());
    for (QComboBox* k : {m_cmbSuresiz, m_cmbUyelik, m_cmbVip, m_cmbUyeBitis, m_cmbYetkiGrb, m_cmbCins, m_cmbArsiv})
        if (k) k->setCurrentIndex(0);
}

// The pairs follow the order of the checks. In the yes/no boxes index 1 gives true and 2 gives
// false, so "Hayır" in Süresiz Üyelik gives ("suresiz", false). For gender, index 2 ("Bayan")
// gives ("bayan", true) and index 1 gives false. Archive can only be set to true.
QList<Atama> UyeDegisiklikAlanlari::atamalar() const {
    QList<Atama> l;
    if (!m_cmbSinif->currentText().isEmpty()) l.append({QStringLiteral("sinif"), m_cmbSinif->currentText().trimmed()});
    if (m_cmbUyeBitis->currentIndex() == 1) l.append({QStringLiteral("bitis"), m_cmbDtBitis->date()});
    if (m_cmbSuresiz->currentIndex() > 0) l.append({QStringLiteral("suresiz"), m_cmbSuresiz->currentIndex() == 1});
    if (m_cmbUyelik->currentIndex() > 0) l.append({QStringLiteral("aktif"), m_cmbUyelik->currentIndex() == 1});
    if (m_cmbVip->currentIndex() > 0) l.append({QStringLiteral("vip"), m_cmbVip->currentIndex() == 1});
    if (m_cmbYetkiGrb->currentIndex() > 0)
        l.append({QStringLiteral("profilId"), m_cmbYetkiGrb->currentIndex() == 1 ? 0 : m_cmbYetkiGrb->currentData().toInt()});
    if (m_cmbCins && m_cmbCins->currentIndex() > 0) l.append({QStringLiteral("bayan"), m_cmbCins->currentIndex() == 2});
    if (m_cmbArsiv->currentIndex() > 0) l.append({QStringLiteral("arsiv"), true});
    return l;
}

} // namespace toplu
