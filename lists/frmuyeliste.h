#pragma once
// The member lists window "Üye Listeleri": one of five member lists (listeler::UyeListeTuru) in the grid gridListe,
// narrowed by status, class, period, book type and a search text and ordered by any listed column. It marks the
// listed members for the operation basket, opens a row's member or reading-history card, prints the list plainly or
// grouped by class, prints the Ek-1 card of the chosen member and sends the list to Excel. In the readers' list a
// second grid shows the books the current member holds.
//
// The main window sets ListNo (property "ListNo", kinds 0 to 3) and shows it modeless; closing it shows the main
// window again. Every opening starts from the window's first state: only the automatic list box (registry
// "Auto List") and the saved column widths (core::genislikOku, section "UyeGridWith") survive.
//
// The print preview reads adoAra (through core::RaporKaynagi), gridListe's property "Caption", cmbListtip and
// Frame4's property "Tag"; the reading-history card reads alt, ust and cmbsinirtur.
#include "core/adoveri.h"
#include "core/raporkaynagi.h"
#include "lists/uyelistesorgulari.h"

#include <QDateTime>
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

class frmUyeliste : public QWidget, public core::RaporKaynagi {
    Q_OBJECT
    Q_PROPERTY(int ListNo MEMBER ListNo)
public:
    static const QString genislikBolumu; // "UyeGridWith"

    explicit frmUyeliste(QWidget* parent = nullptr);
    ~frmUyeliste() override;

    // The list kind shown when the window opens (0 to 4).
    int ListNo = 0;
    // The ready flag: a filter control's change may list only while it is true.
    bool listeIzni = false;
    // The period of the top readers.
    QDateTime ilkTarih;
    QDate sonTarih;

    int listeTuru() const;
    listeler::UyeListeKriteri kriter() const;

    // Listele: binds the query of the kind, applies the search text and the status filter, lays the grid out.
    void btnGoster_Click();
    // The list-kind switch (cmbListtip click).
    void cmbListtip_Click();
    void sqlBaglan();
    void gridDuzenle();
    void sinifListeYukle();
    void listeYukle();
    void olcutYukle();
    void uyeKitapYukle();
    void zamanAyarla(int tur);
    qint32 genislikoku(int kolon, qint32 varsayilan) const;

    // The toolbars: toolform ("uyekunye", "yazdir", "grupla", "excel", "Ek1", "sepet", "sms", "kapat"), the class
    // ticks toolIsaret and the book-type ticks toolKitapTurIsaret ("tumu", "kaldir"). A command does nothing while
    // the progress frame is shown.
    void toolform_ButtonClick(const QString& anahtar);
    void toolIsaret_ButtonClick(const QString& anahtar);
    void toolKitapTurIsaret_ButtonClick(const QString& anahtar);
    void btnGizle_Click();
    // Grid events.
    void gridListe_HeadClick(int kolon);
    void gridListe_DblClick();
    void optOlcut_Click();

    void ExcelYaz();
    void enableDrm(bool aktif);

    core::AdoVeri& adoAra() { return m_adoAra; }
    core::AdoVeri& adoKitap() { return m_adoKitap; }
    widgets::ZamanSecici* zamanSecici() const { return m_zaman; }
    widgets::frameBar* cerceve() const { return m_frameBar; }
    QTableView* gridListe() const { return m_gridListe; }
    QTableView* gridKitap() const { return m_gridKitap; }
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    void formYukle();
    bool Form_KeyDown(int tus, Qt::KeyboardModifiers shift);
    void otoListele();
    void cmbAlanDoldur();
    void cmbYer_Click();
    void txtAra_Change();
    void chkSinifSec_Click();
    void frame4Etiketi();
    void turFiltreBilgisiYaz();
    void frameOlcutYerlestir();
    void uyeIncele();
    void yazdir();
    void gruplaYazdir();
    void ek1Yazdir();
    void sepetDegistir();
    bool mesajBos(const QString& metin, const QString& baslik);
    int gecerliSatir() const;
    void satiraGit(int satir);
    int satirBul(const QVariant& id) const;
    QString alanAdi(int kolon) const;
    QVector<int> gorunenKolonlar() const;
    void gridKitapDuzenle();

    core::AdoVeri m_adoAra;
    core::AdoVeri m_adoKitap;
    widgets::frameBar* m_frameBar = nullptr;
    bool m_yuklendi = false;
    bool m_yerlesiyor = false;

    // The controls of one opening, made afresh by arayuzKur().
    QPointer<QWidget> m_picForm;
    widgets::ZamanSecici* m_zaman = nullptr;
    QToolBar* m_toolform = nullptr;
    QAction *m_uyekunye = nullptr, *m_yazdir = nullptr, *m_grupla = nullptr, *m_excel = nullptr, *m_ek1 = nullptr,
            *m_sepet = nullptr, *m_sms = nullptr, *m_kapat = nullptr;
    QToolBar* m_toolList = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QComboBox* m_cmbListtip = nullptr;
    QLineEdit* m_txtAra = nullptr;
    QComboBox* m_cmbYer = nullptr;
    QComboBox* m_cmbOlcut = nullptr;
    QComboBox* m_cmbAlan = nullptr;
    QRadioButton* m_optOlcut[2] = {nullptr, nullptr};
    QPushButton* m_btnGoster = nullptr;
    QCheckBox* m_chkotoList = nullptr;
    QComboBox *m_cmbVip = nullptr, *m_cmbUyeDurum = nullptr, *m_cmbBloke = nullptr, *m_cmbCinsiyet = nullptr,
              *m_cmbArsiv = nullptr;
    QWidget* m_pictureOlcut = nullptr;
    QComboBox* m_cmbListOlcut = nullptr;
    QCheckBox* m_chkSinifSec = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QGroupBox* m_frame4 = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QListWidget* m_lstSinif = nullptr;
    QToolBar* m_toolIsaret = nullptr;
    QGroupBox* m_frameOlcut = nullptr;
    QPushButton* m_btnGizle = nullptr;
    QListWidget* m_lstKitapTur = nullptr;
    QToolBar* m_toolKitapTurIsaret = nullptr;
    QLabel* m_gridBasligi = nullptr;
    QTableView* m_gridListe = nullptr;
    QLabel* m_kitapBasligi = nullptr;
    QTableView* m_gridKitap = nullptr;
    QLabel* m_lblbilgi = nullptr;
    QLabel* m_lblFiltreBilgi = nullptr;
};
