/*
 * Implements the member-list window shared by the bulk member update and photo windows.
 * eklemeSekmeleriKur builds the number tab and the class tab, and aramayiKur sets up the work
 * list's lookup query. Adds by typed number, finder, basket or whole class all pass through ekle,
 * which toggles the member on the list. listeyeekle is the only path that catches database errors.
 * While the list is running a load, listeyeekle and the finder buttons return at once.
 */
#include "bulk/uyelistepenceresi.h"

#include "bulk/toplupencereleri.h"
#include "core/ortakislemler.h"
#include "platform/db/dberror.h"
#include "widgets/framebar.h"
#include "widgets/islistesi.h"
#include "widgets/listenumarasi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

using widgets::IsListesi;

namespace toplu {

// A null value gives an empty string; any other value is shown as a date in dd.MM.yyyy form.
QString tarihMetni(const QVariant& deger) {
    if (deger.isNull()) return QString();
    return deger.toDate().toString(QStringLiteral("dd.MM.yyyy"));
}

UyeListePenceresi::UyeListePenceresi(QWidget* parent, int finderAlici, const QString& sinifKutusuAdi)
    : TopluListePenceresi(parent), m_finderAlici(finderAlici), m_sinifKutusuAdi(sinifKutusuAdi) {}

QTabWidget* UyeListePenceresi::eklemeSekmeleriKur() {
    m_tabEkle = new QTabWidget(this);
    m_tabEkle->setObjectName(QStringLiteral("tabEkle"));
    auto* uyeSekmesi = new QWidget;
    m_txtNumara = new QLineEdit(uyeSekmesi);
    m_txtNumara->setObjectName(QStringLiteral("txtNumara"));
    m_txtNumara->setMaxLength(13);
    m_chkBarkodUye = new QCheckBox(QStringLiteral("Üye İşlemlerimde Barkod Okuyucu Kullanıyorum"), uyeSekmesi);
    m_chkBarkodUye->setObjectName(QStringLiteral("chkBarkodUye"));
    auto* uyeDuzen = new QGridLayout(uyeSekmesi);
    uyeDuzen->addWidget(new QLabel(QStringLiteral("Üye Numarası"), uyeSekmesi), 0, 0);
    uyeDuzen->addWidget(m_txtNumara, 0, 1);
    uyeDuzen->addWidget(m_chkBarkodUye, 1, 0, 1, 2);
    auto* sinifSekmesi = new QWidget;
    m_cmbSinifEkle = veriKutusu(sinifSekmesi, m_sinifKutusuAdi);
    auto* sinifDuzen = new QHBoxLayout(sinifSekmesi);
    sinifDuzen->addWidget(new QLabel(QStringLiteral("Sınıf Seçiniz"), sinifSekmesi));
    sinifDuzen->addWidget(m_cmbSinifEkle, 1);
    m_tabEkle->addTab(uyeSekmesi, QStringLiteral("Ü&ye Ekle"));
    m_tabEkle->addTab(sinifSekmesi, QStringLiteral("&Sınıf Ekle"));
    m_btnEkle->setText(QStringLiteral("Listeye Ekle"));
    bulAnahtari(QStringLiteral("uye"));
    return m_tabEkle;
}

void UyeListePenceresi::aramayiKur() {
    m_liste->setAnahtarSutunu(m_liste->sira(1));
    // The first query's two placeholders take the two forms of the number that ekle passes. Only
    // rows that are not deleted and not archived match.
    m_liste->setArama(
        QStringLiteral("select * from uye where silindi=false and arsiv=false and numara in (?,?) order by id"),
        QStringLiteral("select * from uye where id in "));
    m_liste->setTiklama(IsListesi::Tiklama::IsaretHucresi);
}

bool UyeListePenceresi::eklenebilir(const QString& eklenecek) {
    // An empty entry warns, points at the number box and blocks the add. Subclasses can add their
    // own checks by overriding this.
    if (eklenecek.isEmpty()) {
        uyar(QStringLiteral("Lütfen üye numarasını giriniz"), m_txtNumara);
        return false;
    }
    return true;
}

void UyeListePenceresi::ekle(const QString& eklenecek) {
    if (!eklenebilir(eklenecek)) return;
    // The converted number depends on the barcode option and is also kept in the box's "Tag"
    // property. The typed text and this number fill the two lookup forms.
    const QString numara = widgets::uyeListeNumarasi(eklenecek, m_chkBarkodUye->isChecked());
    m_txtNumara->setProperty("Tag", numara);
    const QString kirpik = eklenecek.trimmed();
    // ekleVeyaCikar toggles the member on or off the list. The box is cleared only when the member
    // was added, so after a removal the number stays in the box.
    if (m_liste->ekleVeyaCikar({kirpik, numara.trimmed()}, {kirpik, numara.trimmed()}) ==
        IsListesi::EklemeSonucu::Eklendi)
        m_txtNumara->clear();
}

void UyeListePenceresi::listeyeekle(QString& eklenecek) {
    if (m_liste->calisiyor()) return;
    try {
        ekle(eklenecek);
    } catch (const db::DbError&) {
        core::hataGoster(objectName() + QStringLiteral("001"));
    }
}

void UyeListePenceresi::SepetYukle() {
    // Loads the marked, live, non-archived members, and the Jet-style & joins name and surname for
    // the progress text. Each row goes through ekle, and the controls are disabled and re-enabled
    // around the load. A row with number 123 shows as "Listeye Ekleniyor, Lütfen
    // bekleyiniz(123-name surname)".
    m_liste->sepetYukle(
        QStringLiteral("select numara,(ad&' '&soyadi) as isim from uye where isaretli=true and silindi=false and "
                       "arsiv=false"),
        [this](const IsListesi::YukKaydi& k) { ekle(k.numara); },
        [](const IsListesi::YukKaydi& k) {
            return QStringLiteral("Listeye Ekleniyor, Lütfen bekleyiniz(") + k.numara.trimmed() + u'-' +
                   k.isim.trimmed() + u')';
        },
        [this](bool aktif) { formAktif(aktif); });
}

void UyeListePenceresi::sinifEkle() {
    // Adds every member of the chosen class through ekle, pausing sinifBeklemesiMs (100 by
    // default) after each one.
    m_liste->sinifYukle(
        m_cmbSinifEkle->currentText(), m_cmbSinifEkle, [this](const IsListesi::YukKaydi& k) { ekle(k.numara); },
        sinifBeklemesiMs);
}

void UyeListePenceresi::formAktif(bool aktif) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_bar, m_cmdBarBul0, m_toolKitapTurIsaret, m_btnCikar})
        w->setEnabled(aktif);
}

// "uye" opens finder mode 2, which reports to m_finderAlici. "liste" adds from the visible tab:
// the trimmed number on tab 0, the whole class on tab 1. Any other key does nothing.
void UyeListePenceresi::cmdBarBul_ButtonClick(const QString& anahtar) {
    if (m_liste->calisiyor()) return;
    if (anahtar == QLatin1String("uye")) {
        araAc(2, m_finderAlici);
    } else if (anahtar == QLatin1String("liste")) {
        if (m_tabEkle->currentIndex() == 0) {
            QString numara = m_txtNumara->text().trimmed();
            listeyeekle(numara);
        } else {
            sinifEkle();
        }
    }
}

void UyeListePenceresi::kapaniyor() {
    // Empties the work list when the window closes.
    m_liste->bosalt();
}

} // namespace toplu
