#pragma once
// The four-page import wizard both imports share (frmExcelKitapAl, frmExcelUyeAl): the workbook and sheet,
// the start row and the column of every field with a preview, the options of the run with a backup offer,
// and the run itself with its status frame and the list of the rows that were not saved.
//
// The window only drives the import core (KitapAktarma, UyeAktarma) row by row; the rules are there. While a
// run goes on the window stays usable for the stop, status and hide buttons, the exports and the step back;
// what would start another run, change the workbook or the sheet, preview or open the backup does nothing, and
// closing the window stops the run after the row in hand and then closes.
#include "excelimport/aktarmaalanlari.h"
#include "excelimport/aktarmacalismasi.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVector>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace platform {
class ExcelOkuyucu;
}

namespace excelaktarma {

class AktarmaSihirbazi : public QDialog {
    Q_OBJECT
public:
    AktarmaSihirbazi(Tur tur, QWidget* parent = nullptr);
    ~AktarmaSihirbazi() override;

    Tur tur() const { return m_tur; }
    QString pencereAdi() const;

    // The wizard's routines.
    void grid(int index, int satir);
    bool alanKontrol(bool mesajver);
    void resetle();
    // Opens the workbook named in lblPath into a fresh reader; on success it replaces the wizard's.
    bool kitapYukle();
    void dosyaSec();
    void onizleme();
    void adimIleri(int sayfa);
    void adimGeri(int sayfa);
    // Starts a real run ("baslat") or a test run ("sina").
    void excelOku(bool sinama);
    void durdur();
    void ExcelYaz(bool griddenYaz);
    void yedekle();

    bool calisiyor() const { return m_calisiyor; }
    bool sinamaModu = false;
    bool durdurBayragi = false;
    // The last export's file (tests).
    QString sonExcel() const { return m_sonExcel; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void kur();
    QWidget* dosyaSayfasi();
    QWidget* okumaSayfasi();
    QWidget* ayarSayfasi();
    QWidget* kayitSayfasi();
    void baslangicAyarlari();
    void sayfaSecildi(int sira);
    void sutunlarDegisti();
    void doldur(int alan);
    void ikinciSayfayaGir();
    void ucuncuSayfayaGir();
    void grideYaz(const AktarmaCalismasi& calisma, int excelSatir, int gridsatir, int kod);
    void bilgiYaz(int k, const QString& deger);
    void bitir();
    void hataBilgisi(int satir);
    bool tusIsle(int tus);
    AktarmaAyarlari ayarlar() const;
    QVector<int> sutunlar() const;
    int alanSayisi() const;

    Tur m_tur;
    std::unique_ptr<platform::ExcelOkuyucu> m_okuyucu;
    bool m_calisiyor = false;
    bool m_kapatilacak = false;
    QString m_sonExcel;

    QTabWidget* m_tabAdim = nullptr;
    QVector<QPushButton*> m_btnAdim, m_btnOnceki;
    QLineEdit* m_lblPath = nullptr;
    QPushButton* m_cmdGozat = nullptr;
    QGroupBox* m_frameCk = nullptr;
    QComboBox* m_cmbKitapSec = nullptr;
    QLabel* m_lblBekle = nullptr;

    QComboBox* m_cmbSatirNo = nullptr;
    QCheckBox* m_chkIlkSatir = nullptr;
    QVector<QComboBox*> m_cmbSutunAdi;
    QVector<QPushButton*> m_btnDoldur;
    QPushButton* m_btnOnizleme = nullptr;
    QTableWidget* m_liste[2] = {nullptr, nullptr};
    QLabel* m_lblInfo = nullptr;

    QCheckBox* m_chkBarkod = nullptr;
    QPushButton* m_btnYedekle = nullptr;
    QLabel* m_lblSonYedek = nullptr;
    QCheckBox* m_chkDemirbas = nullptr;
    QComboBox* m_cmbBuyukKucuk = nullptr;
    QVector<QRadioButton*> m_optBarkod, m_optTC;
    QCheckBox* m_chkHata = nullptr;
    QCheckBox* m_chkOnay = nullptr;

    QGroupBox* m_frameBilgi = nullptr;
    QVector<QLabel*> m_lblBilgi;
    QLabel* m_lblOkunuyor = nullptr;
    QToolBar* m_cmdBarBul[2] = {nullptr, nullptr};
    QAction* m_baslat = nullptr;
    QAction* m_sina = nullptr;
    QAction* m_durdur = nullptr;
    QAction* m_listeExcel = nullptr;
    QAction* m_durum = nullptr;
    QPushButton* m_btnGizle = nullptr;
    QToolBar* m_toolform = nullptr;
    QAction* m_sablon = nullptr;
    QAction* m_kapat = nullptr;
};

} // namespace excelaktarma
