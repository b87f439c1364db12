#pragma once
// The loan-history card of a book "Kitap Künyesi": who borrowed one book within a period, one row per loan of any
// copy of the title, with the number of loans; printed through the preview and exported to Excel.
//
// How callers open it (registry name "frmKunye"; public values as properties of the same name):
// - the main window: frmName = "frmMain", show() not modal, hide itself;
// - the book search and the book lists, for their current row: hide themselves, write the book number into the
//   box "txtAra" (its EAN-13 code while the book barcode-reader setting is on), run btnGoster_Click (through
//   core::KayitAlici; the card's opening steps run first when it has not opened yet), hide the main window, set
//   frmName to their own window name and show the card not modal;
// - the record finder (books, receiver 3): the tag of "txtAra" (its property "Tag") = the book's id,
//   idileAraYaz(true), the text of "txtAra" = the book's number, then btnGoster_Click.
// Closing shows again the window frmName names: "frmMain", "frmKitapAra" or "frmKitapLst".
//
// The print preview reads the card (report kind "Kitap Künyesi"): the rows of its data control "adoAra"
// (core::RaporKaynagi), the properties k_barkod, k_adi and k_yazar, the caption of the label "Label2" and the
// captions of the grid "gridListe" columns 3 to 7 (its model's header texts).
#include "core/adoveri.h"
#include "core/kayitalici.h"
#include "core/kayitpenceresi.h"
#include "core/raporkaynagi.h"
#include "core/veritabani.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolBar;

namespace widgets {
class ZamanSecici;
class frameBar;
class uyariSeridi;
} // namespace widgets

class frmKunye : public core::KayitPenceresi, public core::KayitAlici, public core::RaporKaynagi {
    Q_OBJECT
    Q_PROPERTY(QString frmName MEMBER frmName)
    Q_PROPERTY(bool IdileAra MEMBER IdileAra)
    Q_PROPERTY(QString k_barkod MEMBER k_barkod)
    Q_PROPERTY(QString k_adi MEMBER k_adi)
    Q_PROPERTY(QString k_yazar MEMBER k_yazar)
public:
    explicit frmKunye(QWidget* parent = nullptr);
    ~frmKunye() override;

    // The window shown again when the card closes.
    QString frmName;
    // The next show command finds the book by the id in the tag of txtAra; the show command clears it.
    bool IdileAra = false;
    // The book shown.
    QString k_barkod;
    QString k_adi;
    QString k_yazar;

    // core::KayitAlici.
    void idileAraYaz(bool idileAra) override { IdileAra = idileAra; }
    // The show command: finds the book and lists its loans in the period.
    Q_INVOKABLE void btnGoster_Click() override;
    // core::RaporKaynagi: "adoAra".
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;

    // The toolbar: "yazdir", "excel", "kapat"; and "uye" of the finder button.
    void bar_ButtonClick(const QString& anahtar) override;
    void ExcelYaz();
    void yazdir();
    // The record finder for books with this card as receiver.
    void kitapBul();

    core::AdoVeri& adoAra() { return m_adoAra; }
    widgets::ZamanSecici* zaman() const { return m_zaman; }
    widgets::uyariSeridi* tarVexErr() const { return m_tarVexErr; }
    // The grid's caption.
    QString gridBasligi() const;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void formYukle() override;
    void ilkHaleGetir() override;
    void kapaniyor() override;

private:
    void duzenKur();
    void gridDuzeni();
    void bosListe();
    void otoGoster();
    void basligaTiklandi(int sutun);
    void enableDrm(bool aktif);
    bool tusIsle(QKeyEvent* tus);
    bool gorunurMu(const QString& anahtar) const;

    core::AdoVeri m_adoAra;
    core::PencereBaglantisi m_baglanti;

    QToolBar* m_toolform = nullptr;
    QGroupBox* m_kriterler = nullptr;
    QLineEdit* m_txtAra = nullptr;
    QToolBar* m_cmdBarBul1 = nullptr;
    QComboBox* m_cmbAlan = nullptr;
    QRadioButton* m_optOlcut[2] = {nullptr, nullptr};
    QPushButton* m_btnGoster = nullptr;
    QCheckBox* m_chkotoList = nullptr;
    QGroupBox* m_donemCercevesi = nullptr;
    widgets::ZamanSecici* m_zaman = nullptr;
    QLabel* m_lblGridBasligi = nullptr;
    QTableView* m_gridListe = nullptr;
    QLabel* m_lblBilgi = nullptr;
    widgets::frameBar* m_frameBar = nullptr;
    widgets::uyariSeridi* m_tarVexErr = nullptr;

    bool m_hazir = false;  // the ready flag: automatic listing may run
    bool m_sessiz = false; // the window sets its own controls
};
