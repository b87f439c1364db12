// The commands of the identity-card designer: its toolbars, the keys, the previews, the quick range and the
// Excel export.
#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/metin.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "membercards/frmuyekimlik.h"
#include "membercards/tasarimcikomutlari.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

using platform::Ui;
using uyekartlari::UyeKartListesi;

// Every toolbar key is ignored while the progress frame reports a running load, so saving,
// clearing, exporting or closing can't run in the middle of one; "barkod" opens the card preview
// and "excel" exports every row, ticked or not.
void frmUyeKimlik::bar_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("kaydet")) {
        ayarKaydet();
    } else if (anahtar == QLatin1String("temizle")) {
        listeyiTemizle();
    } else if (anahtar == QLatin1String("barkod")) {
        kartOnizleme();
    } else if (anahtar == QLatin1String("excel")) {
        ExcelYaz(true);
    } else if (anahtar == QLatin1String("sepet")) {
        sepetAl();
    } else if (anahtar == QLatin1String("kapat")) {
        close();
    } else if (anahtar == QLatin1String("yardim")) {
        core::yardimAc(QStringLiteral("frmUyeKimlik"));
    }
}

// "tumu" exports every row and "sepet" only the ticked rows, through the row filter in ExcelYaz.
void frmUyeKimlik::excelMenu_Click(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("tumu")) ExcelYaz(true);
    else if (anahtar == QLatin1String("sepet")) ExcelYaz(false);
}

void frmUyeKimlik::cmdBarBul_ButtonClick(const QString& anahtar) {
    // The stop key is checked before the running guard below, because it is the one key that must
    // act while a load runs.
    if (anahtar == QLatin1String("durdur")) {
        m_frameBar->durdur();
        return;
    }
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("kitap")) {
        uyeBul();
    } else if (anahtar == QLatin1String("liste")) {
        btnEkle_Click();
        // The blank-card tick is cleared after each add from this key, so the next number is
        // looked up as a member again.
        m_chkBos->setChecked(false);
    } else if (anahtar == QLatin1String("Hizli")) {
        Hizli();
    } else if (anahtar == QLatin1String("yukari") || anahtar == QLatin1String("asagi")) {
        const int satir = gecerliSatir();
        const bool yukari = anahtar == QLatin1String("yukari");
        // Up needs a row below the first; down needs a row above the last. With 5 rows and row 5
        // current, "asagi" returns here, and with no current row (0) both keys return.
        if (yukari ? satir < 2 : (satir < 1 || satir >= m_listeVerisi.satirSayisi())) return;
        const int sutun = m_liste->currentIndex().column();
        // Both directions pass the upper row of the pair: moving row 3 up passes 2, and moving row
        // 3 down passes 3.
        m_listeVerisi.yerDegistir(yukari ? satir - 1 : satir);
        const int yeni = yukari ? satir - 1 : satir + 1;
        // The cursor follows the moved row and stays in the same column; the model is 0-based, so
        // data row 2 is model row 1.
        m_liste->setCurrentIndex(m_liste->model()->index(yeni - 1, sutun));
        m_liste->selectRow(yeni - 1);
    }
}

void frmUyeKimlik::kartOnizleme() {
    if (m_listeVerisi.satirSayisi() == 0) {
        Ui::message(core::programBasligi(), QStringLiteral("Listede Kayıt Mevcut Değil."), Ui::Ok, Ui::Icon::Warning);
        return;
    }
    // The totals step runs first, so the shared page count and print area it writes are current
    // when the preview is requested.
    toplam();
    core::onizlemeIste(QStringLiteral("KimlikKartOnizle"));
}

// Unlike the card preview, this one has no empty-list check, so the design can be previewed before
// any card is added.
void frmUyeKimlik::btnOnizleme_Click() {
    toplam();
    core::onizlemeIste(QStringLiteral("KimlikAyarOnizle"));
}

void frmUyeKimlik::Hizli() {
    uyekartlari::HizliEklemeAyari ayar;
    ayar.anahtar = QStringLiteral("\\Settings\\KimlikUye");
    ayar.kabulEdildi = [this] {
        // Accepting the range clears the blank-card tick, so its numbers are looked up as members.
        m_chkBos->setChecked(false);
        return false;
    };
    uyekartlari::hizliEkle(ayar, m_frameBar, [this](bool aktif) { enableDrm(aktif); },
                           [this](const QString& numara) {
                               // Each number of the range goes through the barcode box and the add
                               // command, so it gets the same checks and messages as a number
                               // typed by hand.
                               m_txtBarkod->setText(numara);
                               btnEkle_Click();
                           });
}

void frmUyeKimlik::ExcelYaz(bool tumu) {
    if (m_listeVerisi.satirSayisi() == 0) {
        Ui::message(core::programBasligi(), QStringLiteral("Listede Kayıt Mevcut Değil."), Ui::Ok, Ui::Icon::Warning);
        return;
    }
    // The list's headers of logical columns 1 to 5; the code as text, the quantity never sent.
    const QStringList basliklar = UyeKartListesi::basliklar(core::grupSinifEtiketi(core::Ayarlar::chkSinif()));
    widgets::ExcelDuzeni duzen;
    duzen.yalin = true;
    duzen.baslik = QStringLiteral("Üye Kimlik Kartı Listesi");
    const double genislikler[] = {15, 40, 25, 20, 25};
    for (int s = 1; s <= 5; ++s)
        duzen.sutunlar.append({basliklar.at(UyeKartListesi::sira(s)), genislikler[s - 1], false,
                               s == 1 ? QStringLiteral("@") : QString()});
    duzen.hataKodu = QStringLiteral("Export001");
    duzen.yuzde = widgets::YuzdeBicimi::KesBitisik;
    const UyeKartListesi& liste = m_listeVerisi;
    widgets::ExcelKaynagi kaynak;
    kaynak.kayitSayisi = liste.satirSayisi();
    // The exporter counts rows from 0 and the list from 1, hence i + 1; with tumu false only
    // ticked rows are written.
    kaynak.yazilir = [&liste, tumu](int i) { return tumu || liste.satir(i + 1).isaretli; };
    kaynak.kayit = [&liste](int i) {
        QString numara = liste.hucre(i + 1, 1);
        // The first column carries ean13Tamamla of the stored number, not the number as stored.
        return QVariantList{core::ean13Tamamla(numara), liste.hucre(i + 1, 2), liste.hucre(i + 1, 3),
                            liste.hucre(i + 1, 4), QVariant()};
    };
    widgets::ExcelYaz(duzen, kaynak, m_frameBar, [this](bool aktif) { enableDrm(aktif); });
}

// Runs a command key from tasarimciTusu through the same handlers as the buttons. Toolbar keys
// rely on the running guard inside bar_ButtonClick; the finder, add and design preview keys check
// it here.
void frmUyeKimlik::komut(const QString& anahtar) {
    if (anahtar == QLatin1String("yardim") || anahtar == QLatin1String("kaydet") ||
        anahtar == QLatin1String("temizle") || anahtar == QLatin1String("sepet")) {
        bar_ButtonClick(anahtar);
    } else if (anahtar == QLatin1String("excel")) {
        bar_ButtonClick(anahtar);
    } else if (anahtar == QLatin1String("uyeBul")) {
        if (!m_frameBar->calisiyor()) uyeBul();
    } else if (anahtar == QLatin1String("ekle")) {
        if (!m_frameBar->calisiyor()) btnEkle_Click();
    } else if (anahtar == QLatin1String("ayarOnizle")) {
        if (!m_frameBar->calisiyor()) btnOnizleme_Click();
    } else if (anahtar == QLatin1String("Hizli")) {
        cmdBarBul_ButtonClick(anahtar);
    } else if (anahtar == QLatin1String("tumu") || anahtar == QLatin1String("kaldir")) {
        // The tick and untick keys act only while the tick toolbar is shown.
        if (m_toolKitapTurIsaret->isVisible()) toolKitapTurIsaret_ButtonClick(anahtar);
    } else if (anahtar == QLatin1String("kapat")) {
        // While the progress frame is visible, the close key stops the load instead of closing the
        // window.
        if (m_frameBar->isVisible()) m_frameBar->durdur();
        else close();
    } else if (anahtar == QLatin1String("chkBos")) {
        m_chkBos->setChecked(!m_chkBos->isChecked());
    } else if (anahtar == QLatin1String("sinifSekmesi")) {
        m_tabEkle->setCurrentIndex(1);
    } else if (anahtar == QLatin1String("uyeSekmesi")) {
        m_tabEkle->setCurrentIndex(0);
    } else if (anahtar == QLatin1String("yukari") || anahtar == QLatin1String("asagi")) {
        cmdBarBul_ButtonClick(anahtar);
    }
}

bool frmUyeKimlik::eventFilter(QObject* nesne, QEvent* olay) {
    // Keys that belong to an open popup pass through unfiltered.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    const QEvent::Type tur = olay->type();
    if (nesne == m_txtBarkod && (tur == QEvent::FocusIn || tur == QEvent::FocusOut))
        m_btnEkle->setDefault(tur == QEvent::FocusIn);
    if (nesne == m_txtYon) {
        // Leaving the step box empty brings back the step it had when it was entered.
        if (tur == QEvent::FocusIn) m_yonEski = m_txtYon->text();
        if (tur == QEvent::FocusOut && m_txtYon->text().isEmpty()) m_txtYon->setText(m_yonEski);
    }
    if ((nesne == m_lblrenk || nesne == m_lblrenkArka) && tur == QEvent::MouseButtonRelease) {
        // A click on either colour swatch opens the colour choice for the front or back text, and
        // the click is consumed.
        renkSec(nesne == m_lblrenkArka);
        return true;
    }
    if (tur == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (nesne == m_liste && tus->key() == Qt::Key_Delete && tus->modifiers() == Qt::NoModifier) {
            // Delete removes the current row; the key is consumed even while a load runs, when
            // nothing is removed.
            if (!m_frameBar->calisiyor()) cikar(gecerliSatir());
            return true;
        }
        if (nesne == m_txtBarkod && (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)) {
            // Enter in the barcode box adds the number and is consumed, so no other handler sees
            // it.
            if (!m_frameBar->calisiyor()) btnEkle_Click();
            return true;
        }
        const QString anahtar = uyekartlari::tasarimciTusu(tus->key(), tus->modifiers());
        // An empty name means the key is no designer command, so it goes on to the base filter.
        if (!anahtar.isEmpty()) {
            komut(anahtar);
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}
