#pragma once
// The book search "Kitap Arama": finds titles by a typed text at a place (title, author, publisher, shelf,
// content) with a measure (starts with, contains, equals), sorted by a column; shows the copies of the current
// title in a floating frame and its content; puts titles in and out of the operation basket; opens a title in the
// book record window or its loan-history card; sends the list, or the basket, to Excel.
//
// The main window shows it modally (registry name "frmKitapAra"). Opening the loan-history card hides it with its
// criteria, list and row; the card shows it again, not modal, when it closes. Closing it shows the main window.
//
// The list holds every title not deleted, loaded once per list command; a search narrows the loaded rows with a
// recordset filter. While "Otomatik Listele" is ticked, typing (or choosing a measure) only narrows the rows
// already loaded: while this modal window is open nothing but its own basket writes, which go through the loaded
// rows, changes the titles.
#include "core/adoveri.h"
#include "core/kayitpenceresi.h"

#include <QString>
#include <memory>

class QAction;
class QEventLoop;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QIdentityProxyModel;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolBar;
class QToolButton;

namespace widgets {
class frameBar;
}

class frmKitapAra : public core::KayitPenceresi {
    Q_OBJECT
public:
    explicit frmKitapAra(QWidget* parent = nullptr);
    ~frmKitapAra() override;

    // The list command: reloads the base query, then narrows it by the search (yeniden false: only narrows the
    // rows already loaded). Does nothing while an export runs.
    void btnGoster_Click();
    void listele(bool yeniden);
    // The toolbar handler: "kkunye", "sepet", "excel" (every row), "tumu", "sepetEx" (the drop-down's keys
    // "tumu" and "sepet"), "kapat". Does nothing while an export runs.
    void bar_ButtonClick(const QString& anahtar) override;
    // The basket toggle of the current row.
    void sepetDegistir();
    // Exports every row of the list (tumu) or only the titles in the basket.
    void ExcelYaz(bool tumu);
    // Opens the current title in the book record window (rights slot 0 or an administrator).
    void kayitDuzenle();
    // Opens the loan-history card of the current title.
    void kunyeAc();
    // Hides the detail frame.
    void detayGizle();

    // The modal showing: ends when the window closes, and also when it hides itself to open the loan-history card.
    int exec() override;
    void setVisible(bool gorunur) override;

    core::AdoVeri& adoAra() { return m_adoAra; }
    QTableView* gridListe() const { return m_gridListe; }
    // The text a cell of the result grid shows.
    QString hucreMetni(int satir, int sutun) const;
    // The row of the list that is current (0-based), -1 without one.
    int gecerliSatir() const;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void formYukle() override;
    void ilkHaleGetir() override;
    void kapaniyor() override;

private:
    void duzenKur();
    QToolBar* aracCubugu();
    void menuKur();
    void baglantilar();
    void olcutYukle();
    void sqlYap();
    void sutunlariDuzenle();
    void satirDegisti();
    void basligaTiklandi(int sutun);
    void enableDrm(bool aktif);
    bool tusIsle(QKeyEvent* tus);
    bool gorunurMu(const QString& anahtar) const;
    QString siralamaAlani() const;

    core::AdoVeri m_adoAra;
    core::AdoVeri m_adoKodlar;
    core::AdoVeri m_adoBilgi;
    QIdentityProxyModel* m_listeModeli = nullptr;
    QIdentityProxyModel* m_detayModeli = nullptr;

    QToolBar* m_toolform = nullptr;
    QToolButton* m_excelDugmesi = nullptr;
    QMenu* m_mnuMain = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QLineEdit* m_txtAra = nullptr;
    QComboBox* m_cmbYer = nullptr;
    QComboBox* m_cmbOlcut = nullptr;
    QComboBox* m_cmbAlan = nullptr;
    QRadioButton* m_optOlcut[2] = {nullptr, nullptr};
    QPushButton* m_btnGoster = nullptr;
    QCheckBox* m_chkotoList = nullptr;
    QGroupBox* m_frame5 = nullptr;
    QLabel* m_lblAranan = nullptr;
    QLabel* m_lblListeBasligi = nullptr;
    QTableView* m_gridListe = nullptr;
    QCheckBox* m_chkDetay = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QPlainTextEdit* m_txtInfo = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QLabel* m_lblDetayBasligi = nullptr;
    QTableView* m_gridDetay = nullptr;
    QPushButton* m_btnGizle = nullptr;
    widgets::frameBar* m_frameBar = nullptr;

    QEventLoop* m_modalDongu = nullptr;
    bool m_yuklendiBayragi = false; // the opening has finished (choosing a place lists from then on)
    bool m_sessiz = false;          // the window sets its own controls
    qint32 m_gosterilenId = 0;      // the title the detail frame and the content box show
};
