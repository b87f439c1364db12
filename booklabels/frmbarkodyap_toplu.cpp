// The jobs of the book label window that work on many rows at once: a cabinet, the operation basket, a quick
// range of numbers and the Excel export. Each runs under the progress frame and can be stopped.
#include "booklabels/frmbarkodyap.h"

#include "booklabels/etiketgeometrisi.h"
#include "booklabels/hizligiris.h"
#include "booklabels/kitapetiketlistesi.h"
#include "core/ean13.h"
#include "core/frmara.h"
#include "core/kalicilik.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "platform/db/dberror.h"
#include "platform/excel/excelyazici.h"
#include "platform/ui/ui.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <stdexcept>

using Ui = platform::Ui;
using widgets::IsListesi;

// Hands each record to the list's loader: kodEkle adds its number, the second lambda builds the
// progress text, and enableDrm switches the window's controls with the flag the loader passes. For
// numara " 123 " and isim "Sefiller Cilt 1" the text reads "Listeye Ekleniyor, Lütfen
// bekleyiniz(123-Sefiller C...)", with the name cut to 10 characters.
void frmBarkodYap::kodlariYukle(const QList<IsListesi::YukKaydi>& kayitlar) {
    m_liste->yukle(
        kayitlar, [this](const IsListesi::YukKaydi& k) { kodEkle(k.numara); },
        [](const IsListesi::YukKaydi& k) {
            return QStringLiteral("Listeye Ekleniyor, Lütfen bekleyiniz(") + k.numara.trimmed() + u'-' +
                   k.isim.trimmed().left(10) + QStringLiteral("...)");
        },
        [this](bool aktif) { enableDrm(aktif); });
    sayfaHesapla();
}

void frmBarkodYap::sepetAc() {
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    ara->frmTip = 1;
    ara->frmtipAlt = 5;
    ara->exec();
    // The basket is read only when the search window has set the shared flag core::sepetYollandi;
    // otherwise closing the search changes nothing here.
    if (core::sepetYollandi) SepetYukle();
}

void frmBarkodYap::SepetYukle() {
    // Nothing happens while a job runs. The basket is the ticked, undeleted books in id order,
    // each giving its barcode and name.
    if (mesgul()) return;
    QList<IsListesi::YukKaydi> kayitlar;
    try {
        kayitlar = IsListesi::kayitlariOku(
            QStringLiteral("select barkod,adi from kitap where isaretli=true and silindi=false order by id"));
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("BarkodYapSepet"));
        return;
    }
    if (kayitlar.isEmpty()) {
        Ui::message(core::programBasligi(), QStringLiteral("İşlem Sepeti Boş"), Ui::Ok, Ui::Icon::Information);
        return;
    }
    kodlariYukle(kayitlar);
}

void frmBarkodYap::comboLoad() {
    // The first entry "Seçiniz" is the prompt that btnDolap_Click refuses. An error while reading
    // leaves the combo with whatever was added before it.
    m_cmbDolap->clear();
    m_cmbDolap->addItem(QStringLiteral("Seçiniz"));
    try {
        // The distinct cabinets of the live books; no cabinet (none or an empty text) is "Boş Kayıt", once.
        bool bosVar = false;
        for (const IsListesi::YukKaydi& k :
             IsListesi::kayitlariOku(QStringLiteral("select distinct dolap from kitap where silindi=false"))) {
            if (k.numara.isEmpty()) {
                if (bosVar) continue;
                bosVar = true;
            }
            m_cmbDolap->addItem(k.numara.isEmpty() ? QStringLiteral("Boş Kayıt") : k.numara);
        }
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("BarkodYapDolap"));
    }
    // The combo starts with no choice.
    m_cmbDolap->setCurrentIndex(-1);
    m_cmbDolap->setEditText(QString());
}

void frmBarkodYap::btnDolap_Click() {
    const QString secim = m_cmbDolap->currentText();
    if (secim == QStringLiteral("Seçiniz")) {
        Ui::message(core::programBasligi(), QStringLiteral("Lütfen Listeye ekleyeceğiniz dolabı seçiniz"), Ui::Ok,
                    Ui::Icon::Critical);
        return;
    }
    // "Boş Kayıt" becomes the empty text, and the same value is bound to both placeholders. With
    // "" the books whose cabinet is empty or NULL match. With "A3" only dolap='A3' matches,
    // because ?='' is then false.
    const QString dolap = secim == QStringLiteral("Boş Kayıt") ? QString() : secim;
    QList<IsListesi::YukKaydi> kayitlar;
    try {
        kayitlar = IsListesi::kayitlariOku(
            QStringLiteral("select barkod,adi from kitap where silindi=false and (dolap=? or (dolap is null and ?='')) "
                           "order by id"),
            {dolap, dolap});
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("BarkodYapDolap"));
        return;
    }
    kodlariYukle(kayitlar);
}

void frmBarkodYap::hizliEkle() {
    if (mesgul()) return;
    const core::Hive kok = core::Hive::CurrentUser;
    // The last end value is kept per user under the program's registry root at Settings\Barkod.
    // The first prompt shows it and offers the next number, added in 64 bits so that a stored
    // 2,147,483,647 still gives 2,147,483,648 as text.
    const QString yol = core::regKok + QStringLiteral("\\Settings\\Barkod");
    const qint32 son = core::regSayiOku(kok, yol, QStringLiteral("SonDeger"));
    const Ui::InputResult ilk =
        Ui::input(QStringLiteral("Hızlı Giriş"),
                  QStringLiteral("Lütfen başlangıç değerini giriniz.\r\nEn Kaldığınız bitiş değeri:(%1)").arg(son),
                  QString::number(static_cast<qint64>(son) + 1));
    // A cancelled prompt counts as empty text, which hizliSayi rejects, so cancelling either
    // prompt ends the job without a message.
    const std::optional<qint32> bas = etiket::hizliSayi(ilk.ok ? ilk.text : QString());
    if (!bas) return;
    const Ui::InputResult ikinci = Ui::input(QStringLiteral("Hızlı Giriş"), QStringLiteral("Lütfen bitiş değerini giriniz"));
    const std::optional<qint32> bit = etiket::hizliSayi(ikinci.ok ? ikinci.text : QString());
    if (!bit) return;
    if (*bit < *bas) {
        Ui::message(core::programBasligi(), QStringLiteral("Bitiş değeri başlangıç değerinden küçük"), Ui::Ok,
                    Ui::Icon::Warning);
        return;
    }
    // A range holds at most 251 numbers: 100 to 350 is taken and 100 to 351 is refused.
    if (static_cast<qint64>(*bit) - *bas > 250) {
        Ui::message(core::programBasligi(),
                    QStringLiteral("Bitiş değeri ile  başlangıç değeri arasındaki fark 250 den büyük olamaz."), Ui::Ok,
                    Ui::Icon::Warning);
        return;
    }
    // The end is stored before any label is added, so it stays even if the run is stopped.
    core::regSayiYaz(kok, yol, QStringLiteral("SonDeger"), *bit);

    // The blank-label box is the EAN-13 switch of the run, and is cleared.
    const bool ean = m_chkBos->isChecked();
    m_chkBos->setChecked(false);
    QList<IsListesi::YukKaydi> sayilar;
    // The counter is 64-bit so that an end of 2,147,483,647 cannot overflow the loop. Each record
    // carries only the number, with no name.
    for (qint64 n = *bas; n <= *bit; ++n) sayilar.append({QString::number(n), QString()});
    m_liste->yukle(
        sayilar,
        [this, ean](const IsListesi::YukKaydi& k) {
            QString sayi = k.numara;
            // Each number passes through the barcode box. With the switch set, core::ean13Tamamla
            // completes it, and kodEkle then takes the box's trimmed text.
            m_txtBarkod->setText(ean ? core::ean13Tamamla(sayi) : sayi);
            kodEkle(m_txtBarkod->text().trimmed());
            sayfaHesapla();
        },
        [](const IsListesi::YukKaydi&) { return QStringLiteral("Kayıtlar Ekleniyor , Lütfen bekleyiniz "); },
        [this](bool aktif) { enableDrm(aktif); });
    sayfaHesapla();
}

QString frmBarkodYap::ExcelYaz(bool tumu) {
    // Returns the written file's path, or an empty text when busy, when the list has no rows, or
    // on any failure.
    if (mesgul()) return {};
    const int satirlar = m_liste->satirSayisi();
    if (satirlar == 0) {
        Ui::message(core::programBasligi(), QStringLiteral("Listede Kayıt Mevcut Değil."), Ui::Ok, Ui::Icon::Warning);
        return {};
    }
    struct Sutun {
        int grid;
        double genislik;
    };
    // Grid columns 1 to 8 in grid order ("Basım" before "Yayınevi"), captions from the grid.
    static constexpr Sutun sutunlar[] = {{1, 15}, {2, 40}, {3, 25}, {4, 20}, {5, 25}, {6, 25}, {7, 15}, {8, 15}};
    platform::ExcelYazici yazici;
    // Every failure ends here: the writer drops the file, the message coded Export001 is shown and
    // the empty path is returned.
    auto basarisiz = [&] {
        yazici.vazgec();
        core::hataGoster(QStringLiteral("Export001"));
        return QString();
    };
    const QString klasor = widgets::excelKlasoru();
    QDir().mkpath(klasor);
    const QString yol = widgets::yeniDosyaYolu(klasor, QStringLiteral("Barkod Listesi"));
    if (!yazici.ac(yol) || !yazici.sayfaEkle()) return basarisiz();
    platform::HucreBicimi kenarli;
    kenarli.kenarlik = true;
    platform::HucreBicimi metinHucresi = kenarli;
    // The barcode column gets the text format "@", so Excel keeps a code's leading zeros instead
    // of turning it into a number.
    metinHucresi.sayiBicimi = QStringLiteral("@");
    QStringList basliklar;
    for (const Sutun& s : sutunlar) {
        // Row 0 of the grid holds the captions, which become Excel row 1.
        basliklar << m_liste->hucre(0, s.grid);
        if (!yazici.sutunAyarla(s.grid, s.genislik, s.grid == 1 ? metinHucresi : kenarli)) return basarisiz();
    }
    if (!yazici.basliklariYaz(1, basliklar)) return basarisiz();

    // yazilan is the Excel row last written, so skipped rows leave no gaps. With tumu false and
    // only grid rows 2 and 5 ticked, those rows land on Excel rows 2 and 3.
    int yazilan = 1;
    auto satirYaz = [&](int r) {
        if (!tumu && !m_liste->isaretliMi(r)) return;
        ++yazilan;
        for (const Sutun& s : sutunlar) {
            QString deger = m_liste->hucre(r, s.grid);
            if (s.grid == 1) deger = core::ean13Tamamla(deger);
            // A failed cell throws with the writer's error text, so the job ends by exception.
            if (!yazici.yaz(yazilan, s.grid, deger, s.grid == 1 ? metinHucresi : kenarli))
                throw std::runtime_error(yazici.hata().toStdString());
        }
    };
    const widgets::IsSonucu sonuc = m_frameBar->calistir(
        satirlar, satirYaz, [this](bool aktif) { enableDrm(aktif); },
        QStringLiteral("Excel' e Gönderiliyor, Lütfen bekleyiniz "));
    // A stopped run still keeps the file with the rows written so far. Any result other than
    // finished or stopped abandons it.
    if (sonuc != widgets::IsSonucu::Bitti && sonuc != widgets::IsSonucu::Durduruldu) return basarisiz();
    if (!yazici.kapat()) return basarisiz();
    widgets::excelAc(yol);
    return yol;
}
