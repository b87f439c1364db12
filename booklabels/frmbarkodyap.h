#pragma once
// The book label window "Barkod Yazdır" (frmBarkodYap): on top the label list (which books, in which order,
// how many labels of each, with blank labels and codes that match no book), below it the frame "Barkod
// Tasarımı" with the label design (text template, paper, label size, gaps, margins, border, unit), the page
// computation sayfaHesapla and the label settings under "Settings\Barkod" of the registry. The print preview
// shows the design as a sample sheet ("barkodOnizle") or the list page by page ("barkodBaskiOnizle"); the label
// sheet frmBarkodRpr reads this window through core::EtiketTasarimi while it builds a page.
//
// The main window opens it modeless ("kbarkod", Ctrl+T) and hides itself; closing it shows the main window
// again, closes a preview of its labels and discards the list (every opening starts afresh).
#include "booklabels/etiketgeometrisi.h"
#include "core/etikettasarimi.h"
#include "core/kayitalici.h"
#include "widgets/uyariseridi.h" // islistesi.h needs the complete strip
#include "widgets/islistesi.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolBar;

namespace widgets {
class frameBar;
}
namespace etiket {
class KitapEtiketListesi;
class YukariAsagi;
} // namespace etiket

class frmBarkodYap : public QWidget, public core::KayitAlici, public core::EtiketTasarimi {
    Q_OBJECT
public:
    explicit frmBarkodYap(QWidget* parent = nullptr);
    ~frmBarkodYap() override;

    // ---- The design (label settings and page geometry)

    // Recomputes the label size in use, the page values (core/onizleme.h), the labels per page, the pages and
    // the two information lines lblBilgi and lblInfo.
    void sayfaHesapla();
    // Loads the label settings from the registry into the boxes and recomputes.
    void ayarYukle();
    // "kaydet": writes the label settings.
    void ayarKaydet();
    // The unit buttons (optOlcu): the other unit, converting the boxes while "Otomatik Dönüştür" is ticked.
    void birimSec(etiket::Birim birim);
    // The checks made when a design box is left; yeniOdak is the control the focus goes to.
    void kutuBirakildi(QLineEdit* kutu, QWidget* yeniOdak);
    // The paper type chosen (the click of cmbKagitTur).
    void cmbKagitTur_Click();
    // Inserts a placeholder, or the institution name, at the template's caret.
    void bilgiEkle(const QString& metin);
    // " Kurum Adı &Ekle": the template becomes the institution name.
    void btnKurumGetir_Click();
    // "ayarOnizle": the sample sheet in the print preview.
    void ayarOnizle();
    // "barkod": the list's labels in the print preview; refused for an empty list.
    void baskiOnizleme();

    // ---- The list (rows, quantities, ticks) and its jobs

    // Adds one code as a row, or raises the quantity of its row, with the checks and messages of an add (the
    // finder's book receiver 4 calls it). Does not run the page computation.
    void listeyeekle(QString& eklenecek) override;
    using core::KayitAlici::listeyeekle;
    // The add button (F5, Enter in the code or quantity box): the code box through listeyeekle, then the page
    // computation.
    void btnEkle_Click();
    // "Seçilenleri Listeden Çıkar[DEL]" (Delete in the grid): the ticked rows after a question.
    void btnCikar_Click();
    // Removes one row without a question ("Sil" cell, Backspace in the grid).
    void cikar(int satir);
    // The double click on a cell: edits a text or quantity cell of the list.
    void hucreDuzenle(int satir, int sutun);
    // "yukari" (-1), "asagi" (+1): moves the current row.
    void satirTasi(int yon);
    // The tick toolbar: "tumu", "kaldir".
    void toolKitapTurIsaret_ButtonClick(const QString& anahtar);
    // The finder for books with this window as receiver 4; sayfa: run the page computation afterwards.
    void kitapBul(bool sayfa);

    // ---- Many rows at once
    // "sepet": the finder's basket mode, then SepetYukle when the basket was sent.
    void sepetAc();
    // Adds every book of the operation basket.
    void SepetYukle() override;
    // Fills the cabinet list: "Seçiniz", then the live books' cabinets ("Boş Kayıt" for none).
    void comboLoad();
    // "Dolabı Ekle": every live book of the chosen cabinet.
    void btnDolap_Click();
    // "Hizli": a range of numbers as codes.
    void hizliEkle();
    // The Excel export: every row (tumu) or the ticked ones. Answers the workbook saved (empty: none).
    QString ExcelYaz(bool tumu);

    // The toolbars by key.
    void bar_ButtonClick(const QString& anahtar);
    void cmdBarBul_ButtonClick(int cubuk, const QString& anahtar);
    // The window's keys; true when the key was taken.
    bool Form_KeyDown(int tus, Qt::KeyboardModifiers degistiriciler);

    // ---- What the label sheet reads (core::EtiketTasarimi)
    double kutuEn() const override { return m_kutuEn; }
    double kutuBoy() const override { return m_kutuBoy; }
    double boslukSag() const override { return m_boslukSag; }
    double boslukAlt() const override { return m_boslukAlt; }
    int baskimiktar() const override;
    QString txtUstten() const override;
    QString txtSoldan() const override;
    bool milimetreMi() const override;
    int cmbCizgi() const override;
    QString txtEtktMetin() const override;
    int listeSatirSayisi() const override;
    QString listeHucresi(int satir, int sutun) const override;

    // The unit in force.
    etiket::Birim birim() const;
    // The design boxes' numbers as the computation reads them.
    etiket::TasarimDegerleri tasarimDegerleri() const;
    // The last computation.
    const etiket::SayfaHesabi& hesap() const { return m_hesap; }
    bool ayarHazir() const { return m_ayarHazir; }

    // The list, for the window's own parts and tests.
    etiket::KitapEtiketListesi* liste() const { return m_liste; }
    widgets::frameBar* cerceve() const { return m_frameBar; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void arayuzKur();
    QWidget* listeBolumuKur();
    QGroupBox* tasarimBolumuKur();
    void baglantilariKur();
    void formYukle();
    void kutuDegisti(QLineEdit* kutu);
    void sablonDegisti();
    void kutuYaz(QLineEdit* kutu, const QString& metin);
    double sayi(const QLineEdit* kutu) const;
    void enableDrm(bool aktif);
    bool mesgul() const;
    // The quantity box as a whole number.
    int miktarKutusu() const;
    // An add with its checks; false when a check refused it. Errors: db::DbError.
    bool kodEkle(const QString& kod);
    // A load of codes under the progress frame, then the page computation.
    void kodlariYukle(const QList<widgets::IsListesi::YukKaydi>& kayitlar);

    bool m_ayarHazir = false;
    bool m_hesaplaniyor = false;
    etiket::Birim m_birim = etiket::Birim::Twip; // the unit the boxes hold
    etiket::SayfaHesabi m_hesap;                 // its label size in use is the tags of txtBrkdEn and txtBrkdBoy
    double m_kutuEn = 0, m_kutuBoy = 0, m_boslukSag = 0, m_boslukAlt = 0;

    etiket::KitapEtiketListesi* m_liste = nullptr;
    widgets::frameBar* m_frameBar = nullptr;

    // The list side.
    QWidget* m_picForm = nullptr;
    QToolBar* m_bar = nullptr;
    QMenu* m_excelMenusu = nullptr;
    QLineEdit* m_txtBarkod = nullptr;
    QLineEdit* m_txtMiktar = nullptr;
    QCheckBox* m_chkMiktar = nullptr;
    QCheckBox* m_chkBos = nullptr;
    QComboBox* m_cmbDolap = nullptr;
    QPushButton* m_btnDolap = nullptr;
    QPushButton* m_btnEkle = nullptr;
    QPushButton* m_cmdBul = nullptr;
    QPushButton* m_btnCikar = nullptr;
    QToolBar* m_cmdBarBul0 = nullptr;
    QToolBar* m_cmdBarBul2 = nullptr;
    QToolBar* m_toolKitapTurIsaret = nullptr;
    QLabel* m_lblInfo = nullptr;

    // The design side.
    QWidget* m_kutu = nullptr;
    QLabel* m_pean = nullptr;
    QLabel* m_lblKurum = nullptr;
    QPlainTextEdit* m_txtEtktMetin = nullptr;
    QToolBar* m_cmdKeyEkle = nullptr;
    QPushButton* m_btnKurumGetir = nullptr;
    QRadioButton* m_optOlcu[2] = {nullptr, nullptr};
    QCheckBox* m_chkDosnustur = nullptr;
    QLineEdit* m_txtBoslukSag = nullptr;
    QLineEdit* m_txtBoslukAlt = nullptr;
    QLineEdit* m_txtBrkdEn = nullptr;
    QLineEdit* m_txtBrkdBoy = nullptr;
    QLineEdit* m_txtUstten = nullptr;
    QLineEdit* m_txtAlttan = nullptr;
    QLineEdit* m_txtSoldan = nullptr;
    QLineEdit* m_txtSagdan = nullptr;
    QComboBox* m_cmbCizgi = nullptr;
    QComboBox* m_cmbKagitTur = nullptr;
    QLineEdit* m_txtBoy = nullptr;
    QLineEdit* m_txtEn = nullptr;
    etiket::YukariAsagi* m_UpDown1 = nullptr;
    etiket::YukariAsagi* m_UpDown2 = nullptr;
    etiket::YukariAsagi* m_udEn = nullptr;
    etiket::YukariAsagi* m_udBoy = nullptr;
    QToolBar* m_cmdBarBul3 = nullptr;
    QLabel* m_lblBilgi = nullptr;
};
