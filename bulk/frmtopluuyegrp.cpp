/*
 * A dialog that applies one set of field changes to every member of one class or group. formYukle
 * sets the window title and labels from the class/group setting, fills both class lists from the
 * members' distinct class values and clears the inputs. The update command (uygula) requires a
 * class and at least one change, asks for confirmation, hands the trimmed class and the changes to
 * toplu::sinifaUygula, reports how many records changed, then clears the inputs and refills the
 * lists. Database errors are shown by an error code and stop the step in progress.
 */
#include "bulk/frmtopluuyegrp.h"

#include "bulk/topluislemler.h"
#include "bulk/toplupencereleri.h"
#include "bulk/uyedegisiklikalanlari.h"
#include "core/ayarlar.h"
#include "core/metin.h"
#include "core/ortakislemler.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;

frmTopluUyeGrp::frmTopluUyeGrp(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmTopluUyeGrp"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    kayitCubuguKur({{u"duzelt", u"Değişiklikleri Güncelle[F2]", u"Değişikliklerin uygulanması için tıklayınız"},
                    {u"atemizle", u"Alanları Temizle[F6]"},
                    {u"kapat", u"Kapat[ESC]"},
                    {u"yardim", u"Yardım [F1]"}});
    // The help button is hidden from the bar, but a "yardim" key reaching bar_ButtonClick still
    // opens help.
    dugme(QStringLiteral("yardim"))->setVisible(false);
    m_lblSinif = new QLabel(QStringLiteral("Değiklik Yapılacak Sınıf"), this);
    m_cmbSinif = toplu::veriKutusu(this, QStringLiteral("cmbSinif"));
    toplu::UyeDegisiklikAlanlari::Secenekler secenek;
    secenek.sinifAdi = QStringLiteral("cmbSinif2");
    // These options select the change fields: no gender field, and a date picker for dates.
    secenek.cinsiyet = false;
    secenek.tarihSecer = true;
    secenek.ipuclari = {QStringLiteral("Değişiklik yapılmasını istemediğiniz alanları boş bırakınız"),
                        QStringLiteral("Sınıf atlatma işlemi için Toplu İşlemler/Sınıf Atlatma Sihirbazını Kullanınız")};
    m_alanlar = new toplu::UyeDegisiklikAlanlari(this, secenek);

    auto* sinifSatiri = new QHBoxLayout;
    sinifSatiri->addWidget(m_lblSinif);
    sinifSatiri->addWidget(m_cmbSinif, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addWidget(m_bar);
    duzen->addLayout(sinifSatiri);
    duzen->addWidget(m_alanlar);
    duzen->addStretch();
    resize(520, 480);
    tuslariYakala();
}

frmTopluUyeGrp::~frmTopluUyeGrp() = default;

void frmTopluUyeGrp::formYukle() {
    // The same word ("Sınıf" or "Grup") is chosen once from the setting and reused for the title
    // and the fields' class label.
    const QString sozcuk = core::grupSinifEtiketi(core::Ayarlar::chkSinif());
    setWindowTitle(QStringLiteral("Toplu ") + sozcuk + QStringLiteral(" Üye Bilgisi Güncelleme"));
    m_alanlar->sinifEtiketi()->setText(sozcuk);
    m_lblSinif->setText(QStringLiteral("Değiklik Yapılacak ") +
                        (core::Ayarlar::chkSinif() ? QStringLiteral("Sınıf") : QStringLiteral("Grup")));
    // The lists are filled before the inputs are cleared, so the cleared combos start empty but
    // keep their choices.
    comboLoad();
    sifirla();
}

void frmTopluUyeGrp::ilkHaleGetir() {
    m_cmbSinif->setEditText(QString());
}

void frmTopluUyeGrp::comboLoad() {
    try {
        const QStringList siniflar = toplu::degerListesi(
            QStringLiteral("select distinct(sinif) from uye where silindi=false and arsiv=false and sinif<>'' "));
        toplu::listeDoldur(m_cmbSinif, siniflar);
        // comboLoad hands the list to the fields object, while yenile below fills its class combo
        // directly; both show the same classes.
        m_alanlar->comboLoad(siniflar);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("TopluUyeGrp002"));
    }
}

void frmTopluUyeGrp::yenile() {
    try {
        const QStringList siniflar = toplu::degerListesi(
            QStringLiteral("select distinct(sinif) from uye where silindi=false and arsiv=false and sinif<>'' "));
        toplu::listeDoldur(m_cmbSinif, siniflar);
        toplu::listeDoldur(m_alanlar->cmbSinif(), siniflar);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("TopluUyeGrp002"));
    }
}

void frmTopluUyeGrp::sifirla() {
    m_cmbSinif->setEditText(QString());
    m_alanlar->sifirla();
}

void frmTopluUyeGrp::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("duzelt")) {
        uygula();
    } else if (anahtar == QLatin1String("atemizle")) {
        sifirla();
    } else if (anahtar == QLatin1String("kapat")) {
        reject();
    } else if (anahtar == QLatin1String("yardim")) {
        core::yardimAc(objectName());
    }
}

void frmTopluUyeGrp::uygula() {
    const QString bilgi = core::programBasligi();
    // Only an empty text is refused here; a text of spaces passes and becomes empty when trimmed
    // for the update.
    if (m_cmbSinif->currentText().isEmpty()) {
        Ui::message(bilgi, QStringLiteral("Lütfen değişiklik yapacağınız sınıf veya grubu giriniz veya listeden seçiniz"),
                    Ui::Ok, Ui::Icon::Information);
        m_cmbSinif->setFocus();
        return;
    }
    // An empty list means every change field was left blank.
    const QList<toplu::Atama> atamalar = m_alanlar->atamalar();
    if (atamalar.isEmpty()) {
        Ui::message(bilgi, QStringLiteral("Lütfen değişiklik yapacağınız alanlardan en az birini giriniz"), Ui::Ok,
                    Ui::Icon::Information);
        return;
    }
    if (Ui::message(bilgi,
                    QStringLiteral("Yaptığınız değişiklikler  seçtiğiniz Grup/Sınıf a uygulanacak devam etmek "
                                   "istiyormusnuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes)
        return;
    int adet = 0;
    try {
        // The class is trimmed here, so "  5A " updates the members of class "5A".
        adet = toplu::sinifaUygula(m_cmbSinif->currentText().trimmed(), atamalar);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("TopluUyeGrp001"));
        return;
    }
    // Zero means no live, non-archived member has that class, whether it was mistyped or has no
    // members left.
    if (adet == 0) {
        uyar(QStringLiteral("Değişiklik yapılacak kayıt bulunamadı.\r\nLütfen değişiklik yapacağınız sınıf veya "
                            "grubu giriniz veya listeden seçiniz."),
             nullptr);
        return;
    }
    Ui::message(bilgi, QString::number(adet) + QStringLiteral(" adet kayıt değiştirildi"), Ui::Ok,
                Ui::Icon::Information);
    // After a change the class values may be different, so the inputs are cleared and both lists
    // read again.
    sifirla();
    yenile();
}

bool frmTopluUyeGrp::eventFilter(QObject* nesne, QEvent* olay) {
    // A key meant for an open popup is passed on untouched instead of being handled as a window
    // shortcut.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    // Keys handled by toplu::duzTusu are consumed; all others go to the base class.
    if (olay->type() == QEvent::KeyPress &&
        toplu::duzTusu(this, static_cast<QKeyEvent*>(olay)))
        return true;
    return core::KayitPenceresi::eventFilter(nesne, olay);
}
