#pragma once
// The record finder "Kayıt Bul": the one modal window through which other windows pick a book, a member or a
// program user. A caller writes the record kind (frmTip) and the receiving caller (frmtipAlt), may change the
// visibility of the finder's buttons, and shows it modally:
//
//     auto* ara = core::Pencereler::pencere<frmAra>("frmAra");
//     ara->frmTip = 2;       // or setProperty("frmTip", 2)
//     ara->frmtipAlt = 7;
//     ara->exec();
//     if (core::sepetYollandi) SepetYukle();
//
// The window loads (the opening: list, places, modes) at the first access to one of its controls through the
// accessors below, or at exec()/open(); a button whose visibility the caller changed before the load keeps
// the caller's choice. Every closing unloads it: the next opening starts afresh.
//
// On OK the finder writes the chosen record into the receiving window (found by name in core::Pencereler)
// and runs its routine through core::KayitAlici while the finder is still open; in the basket modes the user
// marks rows and sends the basket (sepetYollandi); opened with "[F9] Sil" shown, it soft-deletes records.
#include "core/adoveri.h"
#include "core/aramasorgulari.h"
#include "core/veritabani.h"

#include <QDialog>
#include <QtGlobal>

class QAbstractItemDelegate;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolBar;

namespace core {

// The basket answer: false at every opening of the finder, true when the user sent the basket with
// "[F7] Sepeti Listeye Gönder". The basket callers read it after the modal show.
extern bool sepetYollandi;

// Registers the window "frmAra".
void aramaPenceresiniKaydet();

} // namespace core

class frmAra : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int frmTip READ frmTipOku WRITE frmTipYaz)
    Q_PROPERTY(int frmtipAlt READ frmtipAltOku WRITE frmtipAltYaz)
public:
    explicit frmAra(QWidget* parent = nullptr);
    ~frmAra() override;

    // The record kind: 1 books, 2 members, 3 program users.
    quint8 frmTip = 0;
    // The receiving caller, 0 to 12; it also selects the modes of the kind.
    quint8 frmtipAlt = 0;

    // The opening, unless the window is loaded already.
    void yukle();
    bool yuklendi() const { return m_yuklendi; }

    // Rebuilds the member list from frmTip, frmtipAlt and the three check boxes and binds it.
    Q_INVOKABLE void uyesqlbaglan();
    // Runs one action statement on the window's own connection; errors are ignored.
    void frmBaglan(const QString& sql, const QVariantList& parametreler = {});

    // Controls; each access loads the window.
    QLineEdit* txtAra();
    QComboBox* cmbOlcut();
    QCheckBox* chkArsivAra();
    QCheckBox* chkArsiv();
    QCheckBox* chkGizle();
    QToolBar* toolIsaret();
    QTableView* gridListe();
    QLabel* lblInfo();
    QPushButton* btnSepet();
    QPushButton* btnSepetYolla();
    QPushButton* btnTamam();
    QPushButton* btnSil();
    QPushButton* btniptal();
    core::AdoVeri& adoAra();
    // The grid's caption.
    QString gridBasligi() const;

    // The buttons' actions.
    void btnTamam_Click();
    void btnSepet_Click();
    void btnSepetYolla_Click();
    void btnSil_Click();
    void btniptal_Click();
    // The toolbar buttons by key: "tumu" and "kaldir".
    void toolIsaret_ButtonClick(const QString& anahtar);
    // The cell button of the "Seç" column: flips the mark of the row.
    void secimDegistir(int satir);

    int exec() override;
    void open() override;
    void done(int sonuc) override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    int frmTipOku() const { return frmTip; }
    void frmTipYaz(int deger) { frmTip = static_cast<quint8>(deger); }
    int frmtipAltOku() const { return frmtipAlt; }
    void frmtipAltYaz(int deger) { frmtipAlt = static_cast<quint8>(deger); }

    void formOlustur();
    void kaldir();
    void ara();
    void daraltmaUygula(const core::arama::Daraltma& daraltma);
    void listeyiYenile();
    void listeyiBagla();
    void gridDuzenle();
    void kutuTiklandi();
    bool tusIsle(int tus);
    int satirSayisi() const;
    int gecerliSatir() const;
    bool satiraGit();
    void teslimEt(const QString& aliciAdi, bool& acikKalsin);
    bool uyeSil(qint32 id);
    bool kullaniciSil(qint32 id);

    bool m_yuklendi = false;
    bool m_kuruluyor = false;
    QString m_listeKosulu;
    core::arama::Daraltma m_daraltma;
    QString m_gridBasligi;
    core::AdoVeri m_adoAra;
    core::PencereBaglantisi m_baglanti;

    QGroupBox* m_frame1 = nullptr;
    QLineEdit* m_txtAra = nullptr;
    QLabel* m_label1 = nullptr;
    QComboBox* m_cmbOlcut = nullptr;
    QCheckBox* m_chkArsivAra = nullptr;
    QCheckBox* m_chkArsiv = nullptr;
    QCheckBox* m_chkGizle = nullptr;
    QToolBar* m_toolIsaret = nullptr;
    QLabel* m_lblBaslik = nullptr;
    QTableView* m_gridListe = nullptr;
    QAbstractItemDelegate* m_tikDelegesi = nullptr;
    QAbstractItemDelegate* m_telefonDelegesi = nullptr;
    QLabel* m_lblInfo = nullptr;
    QPushButton* m_btnSepet = nullptr;
    QPushButton* m_btnSepetYolla = nullptr;
    QPushButton* m_btnTamam = nullptr;
    QPushButton* m_btnSil = nullptr;
    QPushButton* m_btniptal = nullptr;
};
