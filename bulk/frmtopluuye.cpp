/*
 * Sets chosen fields on every ticked member of a work list. The window builds on
 * toplu::UyeListePenceresi for the list, the add tabs, the find bar and the shared commands, and
 * adds a toplu::UyeDegisiklikAlanlari panel that holds the values to write. comboLoad fills both
 * the panel and the add-by-class box from one class query. bar_ButtonClick sends "duzelt" to
 * guncelle, which hands the panel's assignments for table uye to isaretlilereUygula, and
 * "atemizle" to sifirla, which resets only the panel.
 */
#include "bulk/frmtopluuye.h"

#include "bulk/topluislemler.h"
#include "bulk/toplupencereleri.h"
#include "bulk/uyedegisiklikalanlari.h"
#include "core/ayarlar.h"
#include "core/ortakislemler.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/ui.h"
#include "widgets/islistesi.h"
#include "widgets/uyariseridi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;
using widgets::IsListesi;

namespace {

// The word follows the chkSinif setting; formYukle puts it on both the panel's class label and the
// grid's class column header.
QString sinifSozcugu() {
    return core::Ayarlar::chkSinif() ? QStringLiteral("Sınıfı") : QStringLiteral("Grubu");
}

} // namespace

frmTopluUye::frmTopluUye(QWidget* parent) : toplu::UyeListePenceresi(parent, 4, QStringLiteral("cmbSinifEkle")) {
    // frmTopluUyeFoto sets the same basket type.
    m_sepetTipi = 2;
    setObjectName(QStringLiteral("frmTopluUye"));
    setWindowTitle(QStringLiteral("Toplu Üye Bilgisi Güncelleme"));
    kayitCubuguKur({{u"duzelt", u"Değişiklikleri Güncelle[F2]", u"Değişikliklerin uygulanması için tıklayınız"},
                    {u"ltemizle", u"Listeyi Temizle[F9]", u"Listenin temizlenmesi için tıklayınız"},
                    {u"atemizle", u"Alanları Temizle[F6]", u"Alanları Temizlemek için tıklayınız"},
                    {u"sepet", u"Toplu İşlem Sepeti[F8]"},
                    {u"kapat", u"Kapat[ESC]", u"Formu kapatmak için tıklayın"},
                    {u"yardim", u"Yardım [F1]"}});
    dugme(QStringLiteral("yardim"))->setVisible(false);
    // The not-found text and the stop hint the shared list parts show.
    listeParcalariKur(QStringLiteral("Girdiğiniz üye numarasına uygun kayıt bulunamadı"),
                      QStringLiteral("[ESC] Durdur"));
    QTabWidget* sekmeler = eklemeSekmeleriKur();
    QToolBar* bulCubugu = bulCubuguKur({{u"uye", u"Üye Bul...[F3] "}, {u"liste", u"Listeye Ekle[F5]"}});

    // The panel's class box gets the object name cmbSinif, and the single hint tells the user to
    // leave unchanged fields at "Değişiklik Yok".
    toplu::UyeDegisiklikAlanlari::Secenekler secenek;
    secenek.sinifAdi = QStringLiteral("cmbSinif");
    secenek.ipuclari = {QStringLiteral("Değişiklik yapılmasını istemediğiniz alanları \"Değişiklik Yok\" olarak "
                                       "seçiniz")};
    m_alanlar = new toplu::UyeDegisiklikAlanlari(this, secenek);

    using T = IsListesi::SutunTuru;
    // Shows a boolean member field as Evet or Hayır.
    auto evetHayir = [](const char* alan) {
        return IsListesi::evetHayir(QString::fromLatin1(alan), QStringLiteral("Evet"), QStringLiteral("Hayır"));
    };
    // Each entry gives a header, a width, a number and a function that turns a member record into
    // the cell text; the hidden id column and the Seç tick column carry their own column type.
    m_liste->grid({{QString(), 1, 0, IsListesi::alan(QStringLiteral("id")), T::Id},
                   {QStringLiteral("Seç"), 500, 9, {}, T::Isaret},
                   {QStringLiteral("Numarası"), 1000, 1, IsListesi::alan(QStringLiteral("numara"))},
                   {QStringLiteral("Adı"), 1800, 2, IsListesi::alan(QStringLiteral("ad"))},
                   {QStringLiteral("Soyadı"), 1800, 3, IsListesi::alan(QStringLiteral("soyadi"))},
                   {QStringLiteral("Cinsiyet"), 800, 10,
                    IsListesi::evetHayir(QStringLiteral("bayan"), QStringLiteral("Bayan"), QStringLiteral("Erkek"))},
                   {QStringLiteral("Sınıfı"), 1500, 4, IsListesi::alan(QStringLiteral("sinif"))},
                   {QStringLiteral("Üyelik Bitiş"), 1000, 5,
                    [](const db::Recordset& k) {
                        // The suresiz flag is read through the same yes/no helper with "1" for
                        // true, so an unlimited member shows "Süresiz Üye" instead of a date.
                        // Otherwise bitis is formatted when the record has that field, and an
                        // empty QVariant goes to tarihMetni when it does not.
                        if (IsListesi::evetHayir(QStringLiteral("suresiz"), QStringLiteral("1"), QString())(k) ==
                            QLatin1String("1"))
                            return QStringLiteral("Süresiz Üye");
                        return toplu::tarihMetni(k.hasField(QStringLiteral("bitis")) ? k.value(QStringLiteral("bitis"))
                                                                                     : QVariant());
                    }},
                   {QStringLiteral("Süresiz Üye"), 1200, 6, evetHayir("suresiz")},
                   {QStringLiteral("VIP Üye"), 1000, 7, evetHayir("vip")},
                   {QStringLiteral("Durumu"), 1000, 8,
                    IsListesi::evetHayir(QStringLiteral("aktif"), QStringLiteral("Aktif"), QStringLiteral("Kapalı"))},
                   {QStringLiteral("Arşiv"), 500, 11, evetHayir("arsiv")}});
    aramayiKur();

    // The add tabs sit beside the find bar and add button; under them come the warning strip, the
    // list and the bottom row, with the change panel in a column on the right.
    auto* ekleme = new QHBoxLayout;
    ekleme->addWidget(sekmeler, 1);
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(bulCubugu);
    dugmeler->addWidget(m_btnEkle);
    dugmeler->addStretch();
    ekleme->addLayout(dugmeler);
    auto* sol = new QVBoxLayout;
    sol->addLayout(ekleme);
    sol->addWidget(m_lblUyari);
    sol->addWidget(m_liste, 1);
    auto* altSatir = new QHBoxLayout;
    altSatir->addWidget(m_toolKitapTurIsaret);
    altSatir->addStretch();
    altSatir->addWidget(m_btnCikar);
    sol->addLayout(altSatir);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_alanlar);
    sag->addStretch();
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 1);
    govde->addLayout(sag);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addWidget(m_bar);
    duzen->addLayout(govde, 1);
    resize(1180, 640);

    // These keys reach bar_ButtonClick with the same keys as the toolbar buttons whose labels name
    // them.
    tusEsle(Qt::Key_F2, QStringLiteral("duzelt"));
    tusEsle(Qt::Key_F6, QStringLiteral("atemizle"));
    tusEsle(Qt::Key_F8, QStringLiteral("sepet"));
    tusEsle(Qt::Key_F9, QStringLiteral("ltemizle"));
    tuslariYakala();
}

frmTopluUye::~frmTopluUye() = default;

// The header and label follow the current setting each time the form loads, and the barcode tick
// is taken from the settings after the lists are loaded.
void frmTopluUye::formYukle() {
    m_alanlar->sinifEtiketi()->setText(sinifSozcugu());
    m_liste->basligiDegistir(m_liste->sira(4), sinifSozcugu());
    comboLoad();
    sifirla();
    m_chkBarkodUye->setChecked(core::Ayarlar::chkBarkodUye());
}

QWidget* frmTopluUye::acilisOdagi() const {
    return m_txtNumara;
}

// Only the list side is reset here; the values in the change panel stay until sifirla runs.
void frmTopluUye::ilkHaleGetir() {
    m_liste->bosalt();
    m_lblUyari->hatakapat();
    m_txtNumara->clear();
    m_tabEkle->setCurrentIndex(0);
}

void frmTopluUye::comboLoad() {
    try {
        // Only non-empty classes of live, non-archived members are listed; the one list feeds the
        // panel and the add box, and a database error shows TopluUye003 and fills neither.
        const QStringList siniflar = toplu::degerListesi(
            QStringLiteral("select distinct(sinif) from uye where silindi=false and arsiv=false and sinif<>'' "));
        m_alanlar->comboLoad(siniflar);
        toplu::listeDoldur(m_cmbSinifEkle, siniflar);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("TopluUye003"));
    }
}

void frmTopluUye::sifirla() {
    m_alanlar->sifirla();
}

void frmTopluUye::bar_ButtonClick(const QString& anahtar) {
    // While the list is running a job every command is ignored, and a command ortakKomut handles
    // stops here.
    if (m_liste->calisiyor() || ortakKomut(anahtar)) return;
    if (anahtar == QLatin1String("duzelt")) {
        guncelle();
    } else if (anahtar == QLatin1String("atemizle")) {
        sifirla();
    }
}

void frmTopluUye::guncelle() {
    // The success message appears only when isaretlilereUygula reports true; TopluUye002 is the
    // error code it is given for a failed update.
    if (isaretlilereUygula(QStringLiteral("uye"), m_alanlar->atamalar(),
                           QStringLiteral("Yaptığınız değişiklikler listedeki seçilen tüm üye kayıtlarına uygulanacak "
                                          "devam etmek istiyormusnuz?"),
                           QStringLiteral("TopluUye002")))
        Ui::message(core::programBasligi(), QStringLiteral("Değişiklikler Tamamlandı. Lütfen Listenizi Kontrol Ediniz"),
                    Ui::Ok, Ui::Icon::Information);
}
