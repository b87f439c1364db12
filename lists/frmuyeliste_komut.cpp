// The member lists commands: inspect, print (plain, grouped by class), the Ek-1 card, the basket toggle, Excel and
// close, and the keyboard map.
#include "lists/frmuyeliste.h"

#include "core/kayitalici.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "lists/listesatirlari.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"
#include "reports/desiniflist.h"
#include "widgets/enabledrm.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

// Returns true when the list has no rows. Every caller stops at that point.
bool frmUyeliste::mesajBos(const QString& metin, const QString& baslik) {
    return listeler::listeBosMu(m_adoAra, metin, baslik);
}

// Nothing runs while the progress frame is busy. Keys that match no branch do nothing.
void frmUyeliste::toolform_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("uyekunye")) {
        uyeIncele();
    } else if (anahtar == QLatin1String("yazdir")) {
        yazdir();
    } else if (anahtar == QLatin1String("grupla")) {
        gruplaYazdir();
    } else if (anahtar == QLatin1String("excel")) {
        ExcelYaz();
    } else if (anahtar == QLatin1String("Ek1")) {
        ek1Yazdir();
    } else if (anahtar == QLatin1String("sepet")) {
        sepetDegistir();
    } else if (anahtar == QLatin1String("kapat")) {
        close();
    }
}

// After mesajBos the list has rows, so qMax(0, …) falls back to the first row when none is
// current.
void frmUyeliste::uyeIncele() {
    if (mesajBos(QStringLiteral("İncelenecek Kayıt Yok"), QStringLiteral("Hata"))) return;
    QWidget* kunye = core::Pencereler::pencere(QStringLiteral("frmKunyeUye"));
    if (!kunye) return; // without the card nothing is hidden
    const auto rs = m_adoAra.recordsetPtr();
    const QString numara = rs->valueAt(qMax(0, gecerliSatir()), rs->fieldIndex(QStringLiteral("numara"))).toString();
    // This window hides before the card shows. The card is filled with the member's number and its
    // own search runs before it appears.
    hide();
    // The card reads its caller's period as it loads: frmName first.
    kunye->setProperty("frmName", QStringLiteral("frmUyeliste"));
    if (auto* txtAra = kunye->findChild<QLineEdit*>(QStringLiteral("txtAra"))) txtAra->setText(numara);
    if (auto* alici = dynamic_cast<core::KayitAlici*>(kunye)) alici->btnGoster_Click();
    kunye->show();
}

// The report name is chosen by kind index. Kinds 0 and 1 both print the "Üye" report, and a kind
// outside 0 to uyeListeTurSayisi−1 prints nothing.
void frmUyeliste::yazdir() {
    static const char16_t* const turler[] = {u"Üye", u"Üye", u"Okuyanlar", u"Borçlu Üye", u"İletisim"};
    const int tur = listeTuru();
    if (tur < 0 || tur >= listeler::uyeListeTurSayisi) return;
    core::onizlemeIste(QString::fromUtf16(turler[tur]));
}

// The debtor kind prints its own grouped report, and every other kind prints the member report.
// The class report's data is prepared from the current criteria before the preview. If the query
// fails, error UyeListe03 is shown and no preview opens.
void frmUyeliste::gruplaYazdir() {
    const QString tur = listeTuru() == listeler::BorcluUyeler ? QStringLiteral("Grup Borçlu Üye Listesi")
                                                              : QStringLiteral("Grup Üye Listesi");
    const listeler::Sorgu s = listeler::uyeGrupluBaskiSorgusu(kriter());
    try {
        raporlar::deSinifList().hazirla(s.sql, s.parametreler);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("UyeListe03"));
        return;
    }
    core::onizlemeIste(tur);
}

// Stops with a message when the list is empty.
void frmUyeliste::ek1Yazdir() {
    if (mesajBos(QStringLiteral("Listede kayıt mevcut değil"), core::programBasligi())) return;
    // The card is of the member the user chose: after the fresh listing the same member is current again.
    const auto eski = m_adoAra.recordsetPtr();
    const QVariant id = eski->valueAt(qMax(0, gecerliSatir()), eski->fieldIndex(QStringLiteral("id")));
    // Relisting replaces the recordset, so the member is searched for again by id and made current
    // before the preview is requested.
    btnGoster_Click();
    const int bulunan = satirBul(id);
    if (bulunan < 0) return; // the member left the list: no card
    satiraGit(bulunan);
    core::onizlemeIste(QStringLiteral("Ek1_2"));
}

// Exports the visible columns from 1 up to the kind's column count minus one. The title is the
// grid's "Caption" and the row-number column's width is listing width 1.
void frmUyeliste::ExcelYaz() {
    if (m_frameBar->calisiyor()) return;
    if (mesajBos(QStringLiteral("Listede kayıt mevcut değil"), core::programBasligi())) return;
    const int tur = listeTuru();
    const int sayi = listeler::uyeKolonSayisi(tur, false);
    const auto* model = m_adoAra.model();
    widgets::ExcelDuzeni duzen;
    duzen.baslik = m_gridListe->property("Caption").toString();
    duzen.siraNoGenislik = listeler::uyeExcelGenisligi(1);
    duzen.hataKodu = QStringLiteral("UyeListe01-1");
    QVector<int> kolonlar;
    // Grid columns 1 to the kind's count, the hidden ones skipped; a column's width by its grid position.
    for (int c = 1; c < sayi && c < model->columnCount(); ++c) {
        if (m_gridListe->isColumnHidden(c)) continue;
        widgets::ExcelSutunu sutun;
        sutun.baslik = model->headerData(c, Qt::Horizontal).toString();
        sutun.genislik = listeler::uyeExcelGenisligi(c + 1);
        // The first exported column lands in sheet column B. Because hidden columns are skipped, a
        // column's sheet letter can differ from its grid position. In the contact list, if columns
        // 1 to 5 and 11 are exported, Telefon (11) lands in G and is written as text ("@"), like
        // the first column.
        const int sayfaKolonu = static_cast<int>(duzen.sutunlar.size()) + 2; // B is 2
        if (sayfaKolonu == 2 || (tur == listeler::UyeIletisim && sayfaKolonu == 7)) sutun.sayiBicimi = QStringLiteral("@");
        duzen.sutunlar << sutun;
        kolonlar << c;
    }
    // The export reads the shown texts by its own position and keeps this recordset alive until it ends.
    const auto kayitlar = m_adoAra.recordsetPtr();
    const widgets::ExcelKaynagi kaynak = widgets::ExcelKaynagi::model(model, kolonlar);
    // The exporter uses the progress frame. It calls enableDrm to switch the controls off and back
    // on around the export.
    widgets::ExcelYaz(duzen, kaynak, m_frameBar, [this](bool aktif) { enableDrm(aktif); });
}

// Switches the filter frames, grid, toolbar, type panel and class tick box together.
void frmUyeliste::enableDrm(bool aktif) {
    widgets::enableDrm({m_frame2, m_gridListe, m_toolform, m_frameOlcut, m_frame1, m_chkSinifSec}, aktif);
}

// Resolves a name for the print preview, ignoring case. A recordset and its grid give the same
// recordset, and an unknown name gives nullptr.
std::shared_ptr<db::Recordset> frmUyeliste::kayitKumesi(const QString& ad) {
    if (ad.compare(QLatin1String("adoAra"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("gridListe"), Qt::CaseInsensitive) == 0)
        return m_adoAra.recordsetPtr();
    if (ad.compare(QLatin1String("adoKitap"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("gridKitap"), Qt::CaseInsensitive) == 0)
        return m_adoKitap.recordsetPtr();
    return nullptr;
}

// Returns true when the key was handled. Keys pass through while the window has no controls or the
// progress frame is busy.
bool frmUyeliste::Form_KeyDown(int tus, Qt::KeyboardModifiers shift) {
    if (!m_picForm || m_frameBar->calisiyor()) return false;
    // Only Shift, Ctrl and Alt are compared, so a keypad or other flag does not stop a Ctrl match.
    // The match is exact: Ctrl+Shift+P is not Ctrl+P.
    shift &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const bool ctrl = shift == Qt::ControlModifier;
    // A hidden action does nothing, but its key is still consumed.
    auto bas = [this](QAction* eylem) {
        if (eylem->isVisible()) toolform_ButtonClick(eylem->objectName());
        return true;
    };
    const bool turPaneli = m_frameOlcut->isVisible();
    switch (tus) {
    case Qt::Key_F1: {
        // The help page follows kinds 0 to 4. Any other kind opens the member list page.
        static const char* const sayfalar[] = {"frmUyeliste", "frmKitapOkuyan", "frmEnFazlaOkuyan", "frmBorclu",
                                               "frmUyeliste"};
        const int tur = listeTuru();
        core::yardimAc(QString::fromLatin1(tur >= 0 && tur <= 4 ? sayfalar[tur] : "frmUyeliste"));
        return true;
    }
    case Qt::Key_F3:
        btnGizle_Click();
        return true;
    case Qt::Key_F5:
        btnGoster_Click();
        return true;
    case Qt::Key_F6:
        return bas(m_sepet);
    case Qt::Key_F7:
        return bas(m_excel);
    case Qt::Key_F8:
        toolIsaret_ButtonClick(QStringLiteral("tumu"));
        return true;
    case Qt::Key_F9:
        toolIsaret_ButtonClick(QStringLiteral("kaldir"));
        return true;
    // The book-type ticks act only while the type panel is visible, but the key is consumed either
    // way.
    case Qt::Key_F11:
    case Qt::Key_F12:
        if (turPaneli) toolKitapTurIsaret_ButtonClick(tus == Qt::Key_F11 ? QStringLiteral("tumu") : QStringLiteral("kaldir"));
        return true;
    case Qt::Key_K:
        if (!ctrl) return false;
        return bas(m_ek1);
    case Qt::Key_P:
        if (!ctrl) return false;
        return bas(m_yazdir);
    case Qt::Key_N:
        if (!ctrl) return false;
        // Unlike the other Ctrl keys, Ctrl+N does not check whether its action is visible.
        toolform_ButtonClick(QStringLiteral("uyekunye"));
        return true;
    case Qt::Key_X:
        if (!ctrl) return false;
        if (turPaneli) btnGizle_Click();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnGoster_Click();
        return true;
    default:
        return false;
    }
}
