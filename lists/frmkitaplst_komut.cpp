// The book lists commands: inspect, print (plain, by class, by member), the Ek-5 card, the basket toggle, Excel and
// close, and the keyboard map.
#include "lists/frmkitaplst.h"

#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/kayitalici.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "lists/listesatirlari.h"
#include "core/veritabani.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"
#include "reports/desiniflist.h"
#include "widgets/enabledrm.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>

namespace {

// Excel column widths by position 1 to 12, in characters.
constexpr double kExcelGenislik[] = {8, 15, 35, 25, 25, 25, 25, 10, 20, 25, 25, 25};

} // namespace

// True when the list has no rows; every caller stops its command on true.
bool frmKitapLst::mesajBos(const QString& metin, const QString& baslik) {
    return listeler::listeBosMu(m_adoAra, metin, baslik);
}

// Unknown keys do nothing. No command runs while the progress frame is working.
void frmKitapLst::toolform_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("kkunye")) {
        kitapIncele();
    } else if (anahtar == QLatin1String("yazdir")) {
        yazdir();
    } else if (anahtar == QLatin1String("Ek5")) {
        ek5Yazdir();
    } else if (anahtar == QLatin1String("sepet")) {
        sepetDegistir();
    } else if (anahtar == QLatin1String("excel")) {
        ExcelYaz();
    } else if (anahtar == QLatin1String("kapat")) {
        close();
    }
}

void frmKitapLst::kitapIncele() {
    if (mesajBos(QStringLiteral("İncelenecek Kayıt Yok"), QStringLiteral("Hata"))) return;
    QWidget* kunye = core::Pencereler::pencere(QStringLiteral("frmKunye"));
    if (!kunye) return;
    const auto rs = m_adoAra.recordsetPtr();
    // With no current row the first row is used.
    const int satir = qMax(0, gecerliSatir());
    auto* txtAra = kunye->findChild<QLineEdit*>(QStringLiteral("txtAra"));
    auto* alici = dynamic_cast<core::KayitAlici*>(kunye);
    const int barkodAlani = rs->fieldIndex(QStringLiteral("barkod"));
    // This window hides before the card is filled and shown.
    hide();
    if (barkodAlani >= 0) {
        QString barkod = rs->valueAt(satir, barkodAlani).toString();
        // With the barcode setting on, the number is completed to an EAN-13 code before the
        // search.
        if (core::Ayarlar::chkBarkodKitap()) barkod = core::ean13Tamamla(barkod);
        if (txtAra) txtAra->setText(barkod);
    } else {
        // The ISBN list carries no book number: the card looks the title up by its id.
        const QVariant id = rs->valueAt(satir, rs->fieldIndex(QStringLiteral("id")));
        QString barkod;
        // A separate connection looks up the barcode. A failed lookup leaves it empty, and the
        // search box then shows the id text, while its "Tag" and idileAraYaz(true) carry the id
        // for an id search.
        try {
            db::Connection cn;
            cn.open(core::baglantiCumlesi());
            db::Recordset k;
            k.open(QStringLiteral("select barkod from kitap where id=?"), cn, db::CursorType::ForwardOnly,
                   db::LockType::ReadOnly, {id});
            if (!k.eof()) barkod = k.value(0).toString();
        } catch (const db::DbError&) {
        }
        if (txtAra) {
            txtAra->setProperty("Tag", id.toString());
            txtAra->setText(barkod.isEmpty() ? id.toString() : barkod);
        }
        if (alici) alici->idileAraYaz(true);
    }
    if (alici) alici->btnGoster_Click();
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->hide();
    // The card is told in property "frmName" that frmKitapLst opened it.
    kunye->setProperty("frmName", QStringLiteral("frmKitapLst"));
    kunye->show();
}

void frmKitapLst::yazdir() {
    if (mesajBos(QStringLiteral("Yazdırılacak Kayıt Yok"), QStringLiteral("Hata"))) return;
    const int tip = listeTipi();
    // Grouping by class wins over grouping by member. Each applies only when its box is both shown
    // and ticked.
    const bool sinifa = m_chkGrupla->isVisible() && m_chkGrupla->isChecked();
    const bool uyeye = !sinifa && m_chkGruplaUye->isVisible() && m_chkGruplaUye->isChecked();
    QString tur;
    if (sinifa || uyeye) {
        const listeler::Sorgu s = listeler::grupluBaskiSorgusu(kriter(), sinifa);
        try {
            // The grouped report is prepared from its own query of the current criteria. On a
            // DbError the message KitapList02 is shown and no preview opens.
            raporlar::deSinifList().hazirla(s.sql, s.parametreler);
        } catch (const db::DbError&) {
            core::hataGoster(QStringLiteral("KitapList02"));
            return;
        }
        if (sinifa)
            tur = tip == listeler::OkunmusKitaplar   ? QStringLiteral("Grup Üye Kitap Listesi-Okunan")
                  : tip == listeler::GecikenKitaplar ? QStringLiteral("Grup Üye Kitap Listesi-Gecikenler")
                                                     : QStringLiteral("Grup Üye Kitap Listesi");
        else
            tur = tip == listeler::OkunmusKitaplar   ? QStringLiteral("Grup Üye Künyesi-Okunan")
                  : tip == listeler::GecikenKitaplar ? QStringLiteral("Geciken Kitaplar Uye Listesi")
                                                     : QStringLiteral("Grup Üye Künyesi");
    } else if (tip == listeler::GecikenKitaplar || tip == listeler::IadeEdilmemis) {
        tur = QStringLiteral("Kitap Listesi2");
    } else if (tip == listeler::OkunmusKitaplar) {
        tur = QStringLiteral("Okunmus Kitaplar");
    } else {
        tur = QStringLiteral("Kitap Listesi");
    }
    core::onizlemeIste(tur);
}

void frmKitapLst::ek5Yazdir() {
    if (mesajBos(QStringLiteral("Listede kayıt mevcut değil"), core::programBasligi())) return;
    // The card is of the row the user chose: after the fresh listing the same title is current again.
    const auto eski = m_adoAra.recordsetPtr();
    // With no current row the first row's id is taken.
    const QVariant id = eski->valueAt(qMax(0, gecerliSatir()), eski->fieldIndex(QStringLiteral("id")));
    btnGoster_Click();
    const int bulunan = listeler::satirBul(m_adoAra, id);
    if (bulunan < 0) return; // the title left the list: no card
    satiraGit(bulunan);
    core::onizlemeIste(QStringLiteral("Ek5_2"));
}

int frmKitapLst::kolonsayisi() const {
    // Counts per list type include the sequence-number column. Type 0 has 10 laid-out columns plus
    // 1, giving 11, and a type outside 0 to 9 gives 0.
    static const int sayilar[] = {11, 11, 12, 8, 11, 8, 8, 9, 9, 10};
    const int tip = listeTipi();
    return tip >= 0 && tip < 10 ? sayilar[tip] : 0;
}

QString frmKitapLst::adresleme() const {
    const int sayi = kolonsayisi();
    // Picks the count-th letter as the end of the title range, so a count of 11 gives "a1:k1" and
    // 8 gives "a1:h1".
    return QStringLiteral("a1:") + QStringLiteral("abcdefghijklmn").mid(sayi - 1, 1) + QStringLiteral("1");
}

void frmKitapLst::ExcelYaz() {
    if (m_frameBar->calisiyor()) return;
    if (mesajBos(QStringLiteral("Listede kayıt mevcut değil"), core::programBasligi())) return;
    const int sayi = kolonsayisi();
    widgets::ExcelDuzeni duzen;
    duzen.baslik = m_gridListe->property("Caption").toString();
    // Width entry 0 goes to the sequence-number column and entry k-1 to Excel column k. With the
    // largest count, 12, the last entry used is index 11.
    duzen.siraNoGenislik = kExcelGenislik[0];
    duzen.hataKodu = QStringLiteral("KitapList00 ") + QString::number(listeTipi());
    QVector<int> kolonlar;
    const auto* model = m_adoAra.model();
    // Excel columns 2 to the count take grid columns 1 to count-1, skipping the hidden id. For
    // type 3 that is grid columns 1 to 7.
    for (int k = 2; k <= sayi; ++k) {
        widgets::ExcelSutunu sutun;
        sutun.baslik = model->headerData(k - 1, Qt::Horizontal).toString();
        sutun.genislik = kExcelGenislik[k - 1];
        // "@" is Excel's text format, so the barcode or ISBN column is written as text.
        if (k == 2) sutun.sayiBicimi = QStringLiteral("@");
        duzen.sutunlar << sutun;
        kolonlar << k - 1;
    }
    // The export reads the shown texts by its own position and keeps this recordset alive until it ends.
    const auto kayitlar = m_adoAra.recordsetPtr();
    const widgets::ExcelKaynagi kaynak = widgets::ExcelKaynagi::model(model, kolonlar);
    // The callback disables the window's controls while the export runs and enables them again
    // when it ends.
    widgets::ExcelYaz(duzen, kaynak, m_frameBar, [this](bool aktif) { enableDrm(aktif); });
}

void frmKitapLst::enableDrm(bool aktif) {
    // Once the form widget is gone, nothing happens.
    if (m_picForm) m_picForm->setEnabled(aktif);
}

std::shared_ptr<db::Recordset> frmKitapLst::kayitKumesi(const QString& ad) {
    // Both names resolve to the same list recordset, with case ignored. Any other name gets no
    // recordset.
    if (ad.compare(QLatin1String("adoAra"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("gridListe"), Qt::CaseInsensitive) == 0)
        return m_adoAra.recordsetPtr();
    return nullptr;
}

bool frmKitapLst::Form_KeyDown(int tus, Qt::KeyboardModifiers shift) {
    if (!m_picForm || m_frameBar->calisiyor()) return false;
    // Only Shift, Ctrl and Alt are kept, so keypad or other modifier bits do not spoil the Ctrl
    // test. Ctrl+Shift+P still does not count as Ctrl+P.
    shift &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const bool ctrl = shift == Qt::ControlModifier;
    // Runs a toolbar action by its object name only while the action is visible, but the key is
    // taken either way.
    auto bas = [this](QAction* eylem) {
        if (eylem->isVisible()) toolform_ButtonClick(eylem->objectName());
        return true;
    };
    switch (tus) {
    case Qt::Key_F1: {
        static const char* sayfalar[] = {"frmKitapLst", "frmGeciken", "frmOkunmus", "frmEnokunan", "frmIadesiz",
                                         "frmKayipKitap"};
        const int tip = listeTipi();
        // Types 0 to 5 have their own help page. The others open the page of type 0.
        core::yardimAc(QString::fromLatin1(tip >= 0 && tip <= 5 ? sayfalar[tip] : "frmKitapLst"));
        return true;
    }
    case Qt::Key_F3:
        // F3 is taken even when the class box is hidden.
        if (m_chkSinifSec->isVisible()) m_chkSinifSec->setChecked(!m_chkSinifSec->isChecked());
        return true;
    case Qt::Key_F5:
        btnGoster_Click();
        return true;
    case Qt::Key_F6:
        return bas(m_sepet);
    case Qt::Key_F7:
        return bas(m_excel);
    case Qt::Key_F11:
    case Qt::Key_F12: {
        const QString anahtar = tus == Qt::Key_F11 ? QStringLiteral("tumu") : QStringLiteral("kaldir");
        // The class ticks take the key when their frame is shown. Only otherwise does the
        // basket-all bar, if shown, get it.
        if (m_frame6->isVisible()) toolIsaret_ButtonClick(anahtar);
        if (!m_frame6->isVisible() && m_toolIsaretle->isVisible()) toolIsaretle_ButtonClick(anahtar);
        return true;
    }
    case Qt::Key_5:
        if (!ctrl) return false;
        return bas(m_ek5);
    case Qt::Key_K:
        if (!ctrl) return false;
        return bas(m_kkunye);
    case Qt::Key_P:
        if (!ctrl) return false;
        return bas(m_yazdir);
    case Qt::Key_G:
        // The box toggles whatever the Shift state (the key filter still hands the letter to a text box).
        if (!m_chkGrupla->isVisible()) return false;
        m_chkGrupla->click();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    // Return and Enter run the list again, like the show button.
    case Qt::Key_Enter:
        btnGoster_Click();
        return true;
    default:
        return false;
    }
}
