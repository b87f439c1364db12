#pragma once
// The book lists window "Kitap Listeleri": one of ten lists of titles, copies or loans (listeler::KitapListeTipi) in
// the grid gridListe, narrowed by the criteria of its type (book flags, period, classes, a read bound, a search text)
// and ordered by a column. It marks the listed books for the operation basket, opens a row's title or loan-history
// card, prints the list plainly or grouped by class or member, prints the Ek-5 card and sends the list to Excel.
//
// The main window sets ListNo (property "ListNo") and shows it modeless; closing it shows the main window again.
// The object lives on between openings, and every opening starts from the window's first state: only the automatic
// list box (registry "Auto List") and the saved column widths (core::genislikOku, section "KitapGridWith") survive.
#include "core/adoveri.h"
#include "core/raporkaynagi.h"
#include "lists/kitaplistesorgulari.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolBar;

namespace widgets {
class ZamanSecici;
class frameBar;
} // namespace widgets

class frmKitapLst : public QWidget, public core::RaporKaynagi {
    Q_OBJECT
    Q_PROPERTY(int ListNo MEMBER ListNo)
public:
    static const QString genislikBolumu; // "KitapGridWith"

    explicit frmKitapLst(QWidget* parent = nullptr);
    ~frmKitapLst() override;

    // The list type shown when the window opens (0 to 9).
    int ListNo = 0;
    bool formHazir = false;
    QDate baslangicTarihi, bitisTarihi;

    // The list type on screen (entry of cmbListtip).
    int listeTipi() const;
    // The window's criteria as the queries read them.
    listeler::KitapListeKriteri kriter() const;

    // The period chooser, run with a cmbsinirtur entry.
    void zamanAyarla(int tur);
    void olcutYukle();
    // The class list: the distinct classes of the live members, every entry ticked.
    void listeYukle();
    // Lists: binds the query of the type, lays the grid out and applies the search text.
    void btnGoster_Click();
    // The list type step (cmbListtip click).
    void cmbListtip_Click();
    // Binds adoAra to the query of the type (without the search text).
    void SQLyap();
    // Lays the grid out for the type and writes the count line and the caption.
    void gridDuzenle();
    // The saved width of a grid column under its caption, or the default (twips).
    qint32 genislikoku(int kolon, qint32 varsayilan) const;
    // True when the title of the current row is deleted.
    bool kayitsilindi();

    // The toolbars: toolform ("kkunye", "yazdir", "sepet", "excel", "Ek5", "kapat"), the class ticks toolIsaret and
    // the basket-all bar toolIsaretle ("tumu", "kaldir"). A command does nothing while the progress frame is shown.
    void toolform_ButtonClick(const QString& anahtar);
    void toolIsaret_ButtonClick(const QString& anahtar);
    void toolIsaretle_ButtonClick(const QString& anahtar);
    // Grid events: the header click, the double click (open the title) and the basket cell's button.
    void gridListe_HeadClick(int kolon);
    void gridListe_DblClick();
    // The sort direction changed (optOlcut click).
    void optOlcut_Click();

    // The Excel copy of the type: column count and title range.
    int kolonsayisi() const;
    QString adresleme() const;
    void ExcelYaz();

    core::AdoVeri& adoAra() { return m_adoAra; }
    widgets::ZamanSecici* zamanSecici() const { return m_zaman; }
    widgets::frameBar* cerceve() const { return m_frameBar; }
    QTableView* gridListe() const { return m_gridListe; }
    // The preview reads the rows of "adoAra".
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    void formYukle();
    // The keyboard map; true when the key was taken.
    bool Form_KeyDown(int tus, Qt::KeyboardModifiers shift);
    void otoListele();
    void cmbAlanDoldur();
    void cmbAlanSec(int sira);
    void cmbYer_Click();
    void aramaYerleriniAyarla();
    void txtSinir_LostFocus();
    void chkSinifSec_Click();
    void kapatmaEylemi();
    void sinifDugmesiBasligi();
    void yazdir();
    void kitapIncele();
    void ek5Yazdir();
    void sepetDegistir();
    void enableDrm(bool aktif);
    bool mesajBos(const QString& metin, const QString& baslik);
    int gecerliSatir() const;
    void satiraGit(int satir);
    QString alanAdi(int kolon) const;
    bool isaretliKolon(int kolon) const;

    core::AdoVeri m_adoAra;
    widgets::frameBar* m_frameBar = nullptr;
    bool m_yuklendi = false;
    bool m_yerlesiyor = false;   // the layout is setting widths: no width is saved
    bool m_aramaYaziyor = false; // the listing writes the cleaned text back
    bool m_alanDoluyor = false;

    // The controls of one opening, made afresh by arayuzKur().
    QPointer<QWidget> m_picForm;
    widgets::ZamanSecici* m_zaman = nullptr;
    QToolBar* m_toolform = nullptr;
    QAction *m_kkunye = nullptr, *m_yazdir = nullptr, *m_sepet = nullptr, *m_excel = nullptr, *m_ek5 = nullptr,
            *m_kapat = nullptr;
    QComboBox* m_cmbListtip = nullptr;
    QLineEdit* m_txtAra = nullptr;
    QComboBox* m_cmbYer = nullptr;
    QComboBox* m_cmbOlcut = nullptr;
    QComboBox* m_cmbAlan = nullptr;
    QRadioButton* m_optOlcut[2] = {nullptr, nullptr};
    QPushButton* m_btnGoster = nullptr;
    QCheckBox* m_chkotoList = nullptr;
    QCheckBox* m_chkSinifSec = nullptr;
    QGroupBox* m_frmeKitapOzellikleri = nullptr;
    QCheckBox *m_chkOdunc = nullptr, *m_chkFotokopi = nullptr, *m_ChkVIP = nullptr;
    QWidget* m_picture1 = nullptr;
    QCheckBox* m_chkSinir = nullptr;
    QLineEdit* m_txtSinir = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QGroupBox* m_frame4 = nullptr;
    QGroupBox* m_frame6 = nullptr;
    QListWidget* m_lstSinif = nullptr;
    QPushButton* m_btnGizle = nullptr;
    QToolBar* m_toolIsaret = nullptr;
    QCheckBox* m_chkGrupla = nullptr;
    QCheckBox* m_chkGruplaUye = nullptr;
    QToolBar* m_toolIsaretle = nullptr;
    QLabel* m_gridBasligi = nullptr;
    QTableView* m_gridListe = nullptr;
    QLabel* m_lblBilgi = nullptr;
};
