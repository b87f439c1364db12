#pragma once
// The identity-card designer "Üye Kimlik Kartı Basımı": in its upper half the card list (members or blank
// cards, each with a print quantity and a tick, gathered by number, from the record finder, by class, from
// the operation basket and by the quick range), in its lower half the card design (template, front title,
// back text, text styles, photo, back barcode and their places) with the front and back as they will print.
// The design is stored in data/settings.ini (section TarvexIdCart) and two whole-file texts, loaded at every
// opening and written only by "Ayarları Kaydet[F2]". Cards are printed through the print preview, which shows
// the card sheet frmUyeKartRapor; the sheet reads this window's state through tasarim().
//
// The main window opens it modeless and hides itself; closing it shows the main window again and unloads it.
#include "core/kayitalici.h"
#include "membercards/kartsayfasi.h"
#include "membercards/uyekartlistesi.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolBar;

namespace widgets {
class frameBar;
class uyariSeridi;
} // namespace widgets

namespace uyekartlari {
class KartListesiModeli;
} // namespace uyekartlari

class frmUyeKimlik : public QDialog, public core::KayitAlici {
    Q_OBJECT
public:
    explicit frmUyeKimlik(QWidget* parent = nullptr);
    ~frmUyeKimlik() override;

    // The pause after each member of a class load (tests set 0).
    int sinifBeklemesiMs = 100;

    // --- The list (its rows live in liste_()).
    uyekartlari::UyeKartListesi& listeVerisi() { return m_listeVerisi; }
    const uyekartlari::UyeKartListesi& listeVerisi() const { return m_listeVerisi; }
    int baskimiktar() const { return m_listeVerisi.baskimiktar(); }
    static int sira(int sirasi) { return uyekartlari::UyeKartListesi::sira(sirasi); }
    void grid();
    using core::KayitAlici::listeyeekle;
    void listeyeekle(QString& eklenecek) override;
    void SepetYukle() override;
    void cikar(int satirsira);
    QString barkodyap(const QString& gelen) const { return uyekartlari::UyeKartListesi::barkodyap(gelen); }
    // The add command (btnEkle, F5, "liste").
    void btnEkle_Click();
    void sinifEkle();
    // The totals step.
    void toplam();
    // A mouse press on data row satir (1-based) and grid column sutun: the tick flips, "Sil" removes.
    void hucreTiklandi(int satir, int sutun);
    // The quantity change of the current row (double click).
    void miktarDegistir();
    void toolKitapTurIsaret_ButtonClick(const QString& anahtar);
    // The current data row (1-based; 0 when none) and moving it.
    int gecerliSatir() const;
    void satirSec(int satir);

    // --- Commands.
    void bar_ButtonClick(const QString& anahtar);
    void excelMenu_Click(const QString& anahtar);
    void cmdBarBul_ButtonClick(const QString& anahtar);
    void toolYon_ButtonClick(const QString& anahtar);
    void btnOnizleme_Click();
    void ExcelYaz(bool tumu);
    void uyeBul();
    void Hizli();
    void komut(const QString& anahtar); // a key's command (tasarimciTusu)

    // --- The design.
    void ayarYukle();
    void ayarKaydet();
    void yazitipi();
    void renkSec(bool arka);
    int kimlikkartindex() const;
    bool tc_kimlik_durum() const;
    bool sinif_durum() const;
    // Places in twips of the design frame.
    QPoint onYuzYeri() const { return m_onYuzYeri; }
    int onYuzGenisligi() const;
    QPoint peanYeri() const { return m_peanYeri; }
    void setOnYuzYeri(const QPoint& p);
    void setPeanYeri(const QPoint& p);
    qint32 yaziRenk() const { return m_yaziRenk; }
    qint32 yaziRenkArka() const { return m_yaziRenkArka; }
    bool ayarYuklendi() const { return m_ayarYuklendi; }
    // What the card sheet reads.
    uyekartlari::KartTasarimi tasarim() const;

    // --- Controls.
    QToolBar* bar() const { return m_bar; }
    QWidget* picForm() const { return m_picForm; }
    QTabWidget* tabEkle() const { return m_tabEkle; }
    QLineEdit* txtBarkod() const { return m_txtBarkod; }
    QLineEdit* txtMiktar() const { return m_txtMiktar; }
    QComboBox* cmbSinif() const { return m_cmbSinif; }
    QCheckBox* chkBos() const { return m_chkBos; }
    QPushButton* btnEkle() const { return m_btnEkle; }
    QTableView* liste() const { return m_liste; }
    QLabel* lblInfo() const { return m_lblInfo; }
    widgets::uyariSeridi* lblUyari() const { return m_lblUyari; }
    widgets::frameBar* frameBar() const { return m_frameBar; }
    QToolBar* toolKitapTurIsaret() const { return m_toolKitapTurIsaret; }
    QCheckBox* chkArkaplan() const { return m_chkArkaplan; }
    QCheckBox* chkBarkod() const { return m_chkBarkod; }
    QCheckBox* chkTalimat() const { return m_chkTalimat; }
    QCheckBox* chkKlavuz() const { return m_chkKlavuz; }
    QCheckBox* chkBosSablon() const { return m_chkBosSablon; }
    QCheckBox* chkSadeceOnYuz() const { return m_chkSadeceOnYuz; }
    QCheckBox* chkSadeceArka() const { return m_chkSadeceArka; }
    QCheckBox* chkUyeFoto() const { return m_chkUyeFoto; }
    QComboBox* cmbSablon() const { return m_cmbSablon; }
    QComboBox* cmbYazitipi() const { return m_cmbYazitipi; }
    QComboBox* cmbPunto() const { return m_cmbPunto; }
    QComboBox* cmbOnHizala() const { return m_cmbOnHizala; }
    QComboBox* cmbYazitipiArka() const { return m_cmbYazitipiArka; }
    QComboBox* cmbPuntoArka() const { return m_cmbPuntoArka; }
    QComboBox* cmbArkaHizala() const { return m_cmbArkaHizala; }
    QPlainTextEdit* txtOnBaslik() const { return m_txtOnBaslik; }
    QPlainTextEdit* txtArkaYazi() const { return m_txtArkaYazi; }
    QLineEdit* txtYon() const { return m_txtYon; }
    QRadioButton* optKonum(int i) const { return i == 0 ? m_optBarkod : m_optBaslik; }
    QLabel* lblOnYuz() const { return m_lblOnYuz; }
    QLabel* lblArkaYazi() const { return m_lblArkaYazi; }
    QLabel* pean() const { return m_pean; }
    QLabel* imgKimlik() const { return m_imgKimlik; }
    QLabel* imgKimlikArka() const { return m_imgKimlikArka; }
    QPushButton* btnOnizleme() const { return m_btnOnizleme; }
    QWidget* lblrenk() const { return m_lblrenk; }
    QWidget* lblrenkArka() const { return m_lblrenkArka; }

    // The design frame's fixed places (twips).
    static constexpr QRect onResimYeri{240, 2040, 4500, 2400};
    static constexpr QRect arkaResimYeri{6840, 2040, 4500, 2400};

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    void reject() override;

private:
    void formOlustur();
    QWidget* tasarimCercevesi();
    void formYukle();
    void sablonSec();
    void sadeceOnYuzTiklandi();
    void sadeceArkaTiklandi();
    void barkodTiklandi();
    void talimatTiklandi();
    void yerlestir();
    void enableDrm(bool aktif);
    void uyeleriYukle(const QList<QPair<QString, QString>>& uyeler, bool sepet);
    void sepetAl();
    void listeyiTemizle();
    void kartOnizleme();
    void renkGoster();
    bool tekYuz() const;

    uyekartlari::UyeKartListesi m_listeVerisi;
    uyekartlari::KartListesiModeli* m_model = nullptr;

    bool m_ayarYuklendi = false;
    bool m_tekYuzKilidi = false;
    bool m_kapaniyor = false;
    QString m_yonEski;
    QPoint m_onYuzYeri{1470, 2055};
    QPoint m_peanYeri{8280, 3360};
    qint32 m_yaziRenk;
    qint32 m_yaziRenkArka;

    QWidget* m_picForm = nullptr;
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
    widgets::uyariSeridi* m_lblUyari = nullptr;
    widgets::frameBar* m_frameBar = nullptr;

    QGroupBox* m_frmeKimlik = nullptr;
    QCheckBox* m_chkArkaplan = nullptr;
    QCheckBox* m_chkBarkod = nullptr;
    QCheckBox* m_chkTalimat = nullptr;
    QCheckBox* m_chkKlavuz = nullptr;
    QCheckBox* m_chkBosSablon = nullptr;
    QCheckBox* m_chkSadeceOnYuz = nullptr;
    QCheckBox* m_chkSadeceArka = nullptr;
    QCheckBox* m_chkUyeFoto = nullptr;
    QComboBox* m_cmbSablon = nullptr;
    QComboBox* m_cmbYazitipi = nullptr;
    QComboBox* m_cmbPunto = nullptr;
    QComboBox* m_cmbOnHizala = nullptr;
    QComboBox* m_cmbYazitipiArka = nullptr;
    QComboBox* m_cmbPuntoArka = nullptr;
    QComboBox* m_cmbArkaHizala = nullptr;
    QWidget* m_lblrenk = nullptr;
    QWidget* m_lblrenkArka = nullptr;
    QPlainTextEdit* m_txtOnBaslik = nullptr;
    QPlainTextEdit* m_txtArkaYazi = nullptr;
    QLineEdit* m_txtYon = nullptr;
    QRadioButton* m_optBaslik = nullptr;
    QRadioButton* m_optBarkod = nullptr;
    QPushButton* m_btnOnizleme = nullptr;
    QWidget* m_kartAlani = nullptr;
    QLabel* m_imgKimlik = nullptr;
    QLabel* m_imgKimlikArka = nullptr;
    QLabel* m_lblOnYuz = nullptr;
    QLabel* m_lblArkaYazi = nullptr;
    QLabel* m_pean = nullptr;
};
