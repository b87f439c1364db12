#pragma once
// The member label window "Üye Barkodu" (frmBarkodUye): on top the member list (members, blank labels and
// numbers that belong to no member, each with a print quantity and a tick), below it the frame "Barkod
// Tasarımı" with the label design in millimetres (text template, paper, margins, label size, gaps, border),
// the page computation sayfaHesapla and the label settings under "Settings\BarkodUye" of the registry. The print
// preview shows the design as a sample sheet ("barkodOnizleUye") or the list page by page
// ("barkodBaskiOnizleUye"); the label sheet frmBarkodRpr reads this window through core::EtiketTasarimi.
//
// The main window opens it modeless ("ubarkod") and hides itself; closing it shows the main window again.
// Nothing here writes a table.
#include "booklabels/etiketgeometrisi.h"
#include "core/etikettasarimi.h"
#include "core/kayitalici.h"
#include "membercards/uyekartlistesi.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolBar;

namespace widgets {
class frameBar;
}
namespace etiket {
class YukariAsagi;
}
namespace uyekartlari {
class KartListesiModeli;

// The member label page computation (all sizes in millimetres): a label narrower than 30 or lower than 15 is
// laid out at that minimum; where not one label fits the job has its one (empty) page.
etiket::SayfaHesabi uyeEtiketHesabi(const etiket::TasarimDegerleri& d);
// Millimetres to whole twips: mm × 1440 rounded, × 10 ÷ 254 with the remainder dropped.
int uyeMmTwip(double mm);
} // namespace uyekartlari

class frmBarkodUye : public QWidget, public core::KayitAlici, public core::EtiketTasarimi {
    Q_OBJECT
public:
    explicit frmBarkodUye(QWidget* parent = nullptr);
    ~frmBarkodUye() override;

    // The pause after each member of a class load (tests set 0).
    int sinifBeklemesiMs = 100;

    // ---- The list
    uyekartlari::UyeKartListesi& listeVerisi() { return m_listeVerisi; }
    const uyekartlari::UyeKartListesi& listeVerisi() const { return m_listeVerisi; }
    void grid();
    using core::KayitAlici::listeyeekle;
    // One number as the add command, a load, the quick range or the finder (receiver 6) gives it; the finder's
    // add is followed by the page computation here, a load's once at its end.
    void listeyeekle(QString& eklenecek) override;
    void SepetYukle() override;
    void btnEkle_Click();
    // "Seçilenleri Listeden Çıkar[DEL]" (Delete in the grid): the ticked rows after a question.
    void btnCikar_Click();
    // Removes one row without a question ("Sil" cell, Backspace).
    void cikar(int satir);
    // A click on data row satir (1-based) and grid column sutun: the tick flips, "Sil" removes.
    void hucreTiklandi(int satir, int sutun);
    // Space on the grid: the current row's tick.
    void isaretDegistir(int satir);
    // The double click: edits the name, surname, class or quantity cell of the current row.
    void hucreDuzenle();
    void toolKitapTurIsaret_ButtonClick(const QString& anahtar);
    int gecerliSatir() const;
    void satirSec(int satir, int sutun = 6);

    // ---- Commands
    void bar_ButtonClick(const QString& anahtar);
    void excelMenu_Click(const QString& anahtar);
    void cmdBarBul_ButtonClick(const QString& anahtar);
    void komut(const QString& anahtar);
    void ExcelYaz(bool tumu);
    void uyeBul();
    void Hizli();
    void ayarOnizle();
    void baskiOnizleme();

    // ---- The design
    void sayfaHesapla();
    void ayarYukle();
    void ayarKaydet();
    void cmbKagitTur_Click();
    // The checks made when a size box is left.
    void kutuBirakildi(QLineEdit* kutu);
    void bilgiEkle(const QString& yer);
    etiket::TasarimDegerleri tasarimDegerleri() const;
    const etiket::SayfaHesabi& hesap() const { return m_hesap; }
    bool ayarYuklendi() const { return m_ayarYuklendi; }

    // ---- What the label sheet reads (core::EtiketTasarimi)
    double kutuEn() const override { return m_hesap.kutuEn; }
    double kutuBoy() const override { return m_hesap.kutuBoy; }
    double boslukSag() const override { return m_hesap.boslukSag; }
    double boslukAlt() const override { return m_hesap.boslukAlt; }
    int baskimiktar() const override { return m_listeVerisi.baskimiktar(); }
    QString txtUstten() const override;
    QString txtSoldan() const override;
    bool milimetreMi() const override { return true; }
    int cmbCizgi() const override;
    QString txtEtktMetin() const override;
    int listeSatirSayisi() const override { return m_listeVerisi.satirSayisi() + 1; }
    QString listeHucresi(int satir, int sutun) const override;

    // ---- Controls, by name for tests
    QLineEdit* kutu(const QString& ad) const;
    QTableView* liste() const { return m_liste; }
    QLabel* lblInfo() const { return m_lblInfo; }
    QLabel* lblBilgi() const { return m_lblBilgi; }
    QLabel* lblKurum() const { return m_lblKurum; }
    QCheckBox* chkBos() const { return m_chkBos; }
    QComboBox* cmbKagitTur() const { return m_cmbKagitTur; }
    QComboBox* cmbCizgiKutusu() const { return m_cmbCizgi; }
    QPlainTextEdit* sablonKutusu() const { return m_txtEtktMetin; }
    QTabWidget* tabEkle() const { return m_tabEkle; }
    QComboBox* cmbSinif() const { return m_cmbSinif; }
    widgets::frameBar* frameBar() const { return m_frameBar; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void formOlustur();
    QWidget* tasarimCercevesi();
    void formYukle();
    void enableDrm(bool aktif);
    void uyeleriYukle(const QList<QPair<QString, QString>>& uyeler, bool sepet);
    void sinifEkle();
    void sepetAl();
    void listeyiTemizle();
    void sablonDegisti();
    void kutuYaz(QLineEdit* kutu, const QString& metin);
    double sayi(const QLineEdit* kutu) const;
    // listeyeekle without the page computation.
    void ekle(const QString& eklenecek);

    uyekartlari::UyeKartListesi m_listeVerisi;
    uyekartlari::KartListesiModeli* m_model = nullptr;
    etiket::SayfaHesabi m_hesap;
    bool m_ayarYuklendi = false;
    bool m_hesaplaniyor = false;
    bool m_yukleniyor = false;

    QToolBar* m_bar = nullptr;
    QTabWidget* m_tabEkle = nullptr;
    QLineEdit* m_txtBarkod = nullptr;
    QLineEdit* m_txtMiktar = nullptr;
    QComboBox* m_cmbSinif = nullptr;
    QCheckBox* m_chkBos = nullptr;
    QPushButton* m_btnEkle = nullptr;
    QPushButton* m_btnCikar = nullptr;
    QTableView* m_liste = nullptr;
    QToolBar* m_toolKitapTurIsaret = nullptr;
    QLabel* m_lblInfo = nullptr;
    widgets::frameBar* m_frameBar = nullptr;

    QLabel* m_pean = nullptr;
    QLabel* m_lblKurum = nullptr;
    QPlainTextEdit* m_txtEtktMetin = nullptr;
    QComboBox* m_cmbKagitTur = nullptr;
    QComboBox* m_cmbCizgi = nullptr;
    QLineEdit* m_txtEn = nullptr;
    QLineEdit* m_txtBoy = nullptr;
    QLineEdit* m_txtUstten = nullptr;
    QLineEdit* m_txtSoldan = nullptr;
    QLineEdit* m_txtAlttan = nullptr;
    QLineEdit* m_txtSagdan = nullptr;
    QLineEdit* m_txtBrkdEn = nullptr;
    QLineEdit* m_txtBrkdBoy = nullptr;
    QLineEdit* m_txtBoslukSag = nullptr;
    QLineEdit* m_txtBoslukAlt = nullptr;
    etiket::YukariAsagi* m_udEn = nullptr;
    etiket::YukariAsagi* m_udBoy = nullptr;
    etiket::YukariAsagi* m_udBrkdEn = nullptr;
    etiket::YukariAsagi* m_udBrkdBoy = nullptr;
    QLabel* m_lblBilgi = nullptr;
};
