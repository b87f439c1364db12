// The card list of the identity-card designer: adding by number, class, basket and finder, ticks, quantities,
// removal and the totals line.
#include "core/adoveri.h"
#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/frmara.h"
#include "core/kalicilik.h"
#include "core/kolonsigdirma.h"
#include "core/metin.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "membercards/frmuyekimlik.h"
#include "membercards/kartlistemodeli.h"
#include "membercards/kartsablonlari.h"
#include "membercards/tasarimcikomutlari.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"
#include "widgets/framebar.h"
#include "widgets/uyariseridi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QToolBar>

using platform::Ui;
using uyekartlari::EklemeSonucu;
using uyekartlari::UyeKartListesi;

namespace {

// Shows a warning, then puts focus back on the given field, but only when a field is given and it
// is enabled; nullptr leaves focus where it is.
void uyar(const QString& metin, QWidget* odak) {
    Ui::message(core::programBasligi(), metin, Ui::Ok, Ui::Icon::Warning);
    if (odak && odak->isEnabled()) odak->setFocus();
}

} // namespace

void frmUyeKimlik::formYukle() {
    grid();
    m_cmbSablon->setCurrentIndex(0);
    sablonSec();
    m_ayarYuklendi = false;
    // The sample code of the back barcode, drawn once.
    m_pean->setPixmap(uyekartlari::ornekBarkod(palette()));
    core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
    ayarYukle();
    // The class picker: the classes of the live, non-archived members.
    try {
        core::AdoVeri adoSinif;
        core::adoBaglan(adoSinif, QStringLiteral("select distinct sinif from uye where silindi=false and arsiv=false"));
        db::Recordset& rs = adoSinif.recordset();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            m_cmbSinif->addItem(rs.value(QStringLiteral("sinif")).toString());
    } catch (const db::DbError&) {
        // A failing class query shows its error and leaves the picker with whatever classes were
        // read before the failure.
        core::hataGoster(QStringLiteral("UyeKimlik02"));
    }
    // No class is chosen at opening, so a class add with nothing picked finds an empty name (see
    // sinifEkle).
    m_cmbSinif->setCurrentIndex(-1);
}

void frmUyeKimlik::grid() {
    // Rebuilding the grid also empties the card list.
    m_listeVerisi.temizle();
    m_model->setBasliklar(UyeKartListesi::basliklar(core::grupSinifEtiketi(core::Ayarlar::chkSinif())));
    const QVector<int> genislikler = UyeKartListesi::genislikler();
    for (int c = 0; c < genislikler.size(); ++c) {
        // Widths are stored in twips and divided by 15 to give pixels, so 1500 becomes 100; a
        // stored width of 0 hides the column.
        m_liste->setColumnWidth(c, genislikler.at(c) / 15);
        m_liste->setColumnHidden(c, genislikler.at(c) == 0);
    }
    core::kolonlariSigdir(m_liste);
    core::eklenenSatirlariSigdir(m_liste);
}

int frmUyeKimlik::gecerliSatir() const {
    const QModelIndex i = m_liste->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void frmUyeKimlik::satirSec(int satir) {
    if (satir < 1 || satir > m_listeVerisi.satirSayisi()) return;
    // The cursor is placed in the tick column of the chosen row.
    m_liste->setCurrentIndex(m_model->index(satir - 1, UyeKartListesi::sira(7)));
    m_liste->selectRow(satir - 1);
}

void frmUyeKimlik::toplam() {
    // The totals come from the summed print quantity and whether only one face is printed.
    const uyekartlari::KartToplami t = uyekartlari::kartToplami(baskimiktar(), tekYuz());
    // The shared print area is set to 302400 / 25 = 12096 by 388800 / 25 = 15552, and the page
    // count is taken from the totals.
    core::baskiAlanEn = 302400 / 25;
    core::baskiAlanBoy = 388800 / 25;
    core::sayfaSayisi = t.sayfaSayisi;
    m_lblInfo->setText(t.metin);
}

bool frmUyeKimlik::tekYuz() const {
    // Ticking either chkSadeceOnYuz or chkSadeceArka makes the cards single-sided.
    return m_chkSadeceOnYuz->isChecked() || m_chkSadeceArka->isChecked();
}

void frmUyeKimlik::btnEkle_Click() {
    // On tab 1 with the blank tick off, the add loads the chosen class; with the blank tick on, a
    // number is added even on that tab.
    if (m_tabEkle->currentIndex() == 1 && !m_chkBos->isChecked()) {
        sinifEkle();
        return;
    }
    QString numara = m_txtBarkod->text();
    listeyeekle(numara);
}

void frmUyeKimlik::listeyeekle(QString& eklenecek) {
    // The list data checks the number and the quantity and reports one result, which this switch
    // turns into a message, a focus move or a row selection.
    const EklemeSonucu sonuc = m_listeVerisi.listeyeekle(eklenecek, m_txtMiktar->text(), m_chkBos->isChecked());
    switch (sonuc) {
    case EklemeSonucu::NumaraYok:
        uyar(QStringLiteral("Lütfen üye numarasını giriniz"), m_txtBarkod);
        break;
    case EklemeSonucu::MiktarYok:
        uyar(QStringLiteral("Lütfen yazdırılacak miktarı giriniz"), m_txtMiktar);
        break;
    case EklemeSonucu::NumaraUzun:
        uyar(QStringLiteral("Girmiş olduğunuz Üye Numarası barkod yapısına uygun değildir.\r\n"
                            "Barkod yapısına uygun olması için en fazla 10 karakterden oluşan sayısal ifadeden "
                            "oluşması gerekir.\r\n"
                            "Lütfen Üye Kayıtları bölümünden Üye Numarası kaydını düzenleyiniz"),
             nullptr);
        break;
    case EklemeSonucu::Bulunamadi:
        // The warning strip is opened only when it isn't already blinking, so repeated misses
        // don't restart it.
        if (!m_lblUyari->yanipSoniyor()) m_lblUyari->hataac(QStringLiteral("Girdiğiniz barkod numarasına uygun üye bulunamadı"));
        break;
    case EklemeSonucu::Hata:
        core::hataGoster(QStringLiteral("UyeKimlik01"));
        // A load stops at the first failing lookup rather than showing the box once per member.
        if (m_frameBar->calisiyor()) m_frameBar->durdur();
        break;
    case EklemeSonucu::Eklendi:
    case EklemeSonucu::MiktarArtti:
        m_lblUyari->hatakapat();
        m_txtBarkod->clear();
        // A load selects its last row and writes the totals line once, at its end.
        if (sonuc == EklemeSonucu::Eklendi && !m_frameBar->calisiyor()) satirSec(m_listeVerisi.satirSayisi());
        break;
    }
    // Outside a load, each add rewrites the totals line at once.
    if (!m_frameBar->calisiyor()) toplam();
}

void frmUyeKimlik::uyeleriYukle(const QList<QPair<QString, QString>>& uyeler, bool sepet) {
    // An empty load returns before painting is switched off.
    if (uyeler.isEmpty()) return;
    // The list under the progress frame is drawn again once the load ends.
    m_liste->setUpdatesEnabled(false);
    uyekartlari::uyeleriYukle(uyeler, sepet, sinifBeklemesiMs, m_frameBar, m_model, [this](bool aktif) { enableDrm(aktif); },
                              [this](const QString& numara) {
                                  QString n = numara;
                                  listeyeekle(n);
                              });
    // Painting comes back on, then the last row and the totals are set once for the whole load.
    m_liste->setUpdatesEnabled(true);
    satirSec(m_listeVerisi.satirSayisi());
    toplam();
}

void frmUyeKimlik::sinifEkle() {
    const uyekartlari::UyeYuku uyeler = uyekartlari::sinifYuku(m_cmbSinif->currentText(), QStringLiteral("UyeKimlik02"));
    // When nothing was loaded because no class is chosen, focus goes to the class picker.
    if (uyeler.isEmpty() && m_cmbSinif->currentText().isEmpty() && m_cmbSinif->isEnabled()) m_cmbSinif->setFocus();
    uyeleriYukle(uyeler, false);
}

void frmUyeKimlik::SepetYukle() {
    uyeleriYukle(uyekartlari::sepetYuku(QStringLiteral("UyeKimlik03")), true);
}

void frmUyeKimlik::cikar(int satirsira) {
    if (m_frameBar->calisiyor()) return;
    m_listeVerisi.cikar(satirsira);
    // The same position stays selected, or the new last row when the last one was removed:
    // removing row 4 of 4 selects row 3, and emptying the list selects nothing because satirSec
    // ignores 0.
    satirSec(std::min(satirsira, m_listeVerisi.satirSayisi()));
    toplam();
}

void frmUyeKimlik::hucreTiklandi(int satir, int sutun) {
    if (m_frameBar->calisiyor() || satir < 1 || satir > m_listeVerisi.satirSayisi()) return;
    // Logical column 7 is the tick and 8 the remove cell; clicks on any other column do nothing.
    if (sutun == UyeKartListesi::sira(7)) {
        m_listeVerisi.isaretDegistir(satir);
        toplam();
    } else if (sutun == UyeKartListesi::sira(8)) {
        cikar(satir);
    }
}

void frmUyeKimlik::miktarDegistir() {
    const int satir = gecerliSatir();
    if (satir < 1 || m_frameBar->calisiyor()) return;
    const int sutun = m_liste->currentIndex().column();
    // Double clicks on the tick, the remove cell, and grid columns 0 and 1 leave the quantity
    // alone.
    if (sutun == UyeKartListesi::sira(7) || sutun == UyeKartListesi::sira(8) || sutun == 0 || sutun == 1) return;
    const auto cevap = Ui::input(QStringLiteral("Miktar Değiştir"), QStringLiteral("Yeni Miktarı Giriniz"),
                                 QString::number(m_listeVerisi.satir(satir).miktar));
    if (!cevap.ok) return;
    // Only a whole number above 0 is a quantity: "2,5", "3a" and "-1" change nothing.
    const std::optional<int> miktar = UyeKartListesi::miktarCevabi(cevap.text);
    if (!miktar) return;
    m_listeVerisi.miktarYaz(satir, *miktar);
    toplam();
}

void frmUyeKimlik::toolKitapTurIsaret_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor() || m_listeVerisi.satirSayisi() == 0) return;
    // "tumu" ticks every row; any other key unticks them all.
    m_listeVerisi.tumunuIsaretle(anahtar == QLatin1String("tumu"));
    toplam();
}

void frmUyeKimlik::listeyiTemizle() {
    // Only a Yes answer clears the list; any other answer keeps it.
    if (Ui::message(QStringLiteral("Temizle"),
                    QStringLiteral("Listedeki kayıtlar temizlenecek. Devam etmek istiyormusunuz?"), Ui::Yes | Ui::No,
                    Ui::Icon::Question) != Ui::Yes)
        return;
    m_listeVerisi.temizle();
    toplam();
}

void frmUyeKimlik::sepetAl() {
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    // The finder opens modally with frmTip 2 and frmtipAlt 7; after it closes, the basket is
    // loaded only if core::sepetYollandi is set.
    ara->frmTip = 2;
    ara->frmtipAlt = 7;
    ara->exec();
    if (core::sepetYollandi) SepetYukle();
}

void frmUyeKimlik::uyeBul() {
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    ara->frmTip = 2;
    // The same finder opens with frmtipAlt 8, and nothing is loaded here after it closes.
    ara->frmtipAlt = 8;
    ara->exec();
}
