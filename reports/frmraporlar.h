#pragma once
// "İşlem Raporları": the loans lent (list type 0) or taken back (list type 1) in a period by every user or by
// the ticked users, sorted by any column, printed through the preview ("Raporlama") and sent to Excel. Opened
// modeless by the main window, which hides itself; closing shows the main window again. It only reads.
//
// Listing is asked for: by "Listele[F5]" and F5, a list type, a sort entry, a direction button and a header
// click (a second click on the same header also turns the direction). A period, a date, the range box or the
// users take effect at the next listing. A listing that fails shows the error box "Rpr02" and keeps the list.
#include "core/adoveri.h"
#include "core/raporkaynagi.h"

#include <QDate>
#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolBar;

namespace widgets {
class ZamanSecici;
class frameBar;
} // namespace widgets

class frmRaporlar : public QWidget, public core::RaporKaynagi {
    Q_OBJECT
public:
    explicit frmRaporlar(QWidget* parent = nullptr);
    ~frmRaporlar() override;

    // Builds the query of the current choices, binds adoAra to it and writes the row count; then lays the
    // grid out. Does nothing while the export runs.
    void SQLyap();
    // The period chooser with the entry of cmbsinirtur.
    void zamanAyarla(int index);
    // Fills the user list with the live program users.
    void userLoad();
    void enableDrm(bool aktif);
    // The Excel export of the listed rows.
    void ExcelYaz();
    // The toolbar by key: "yazdir", "excel", "kapat".
    void toolform_ButtonClick(const QString& anahtar);

    // The first and last day of the chosen period.
    QDate ilkTarih() const;
    QDate sonTarih() const;
    bool formYuklendi() const { return m_formYuklendi; }

    core::AdoVeri& adoAra() { return *m_adoAra; }
    widgets::ZamanSecici* zamanSecici() const { return m_zaman; }
    widgets::frameBar* cerceve() const { return m_frameBar; }
    // "adoAra" (and the grid "gridKitaplar") for the preview.
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void formYukle();
    void listele();
    void gridDuzenle();
    void siralamaDoldur();
    void baslikTiklandi(int sutun);
    QStringList filtreAdlari() const;

    std::unique_ptr<core::AdoVeri> m_adoAra;
    // Data controls of earlier listings whose rows a report on the preview still reads; each is closed once it is
    // the last holder of its rows.
    std::vector<std::unique_ptr<core::AdoVeri>> m_oncekiler;
    widgets::ZamanSecici* m_zaman = nullptr;
    widgets::frameBar* m_frameBar = nullptr;
    QToolBar* m_toolform = nullptr;
    QAction* m_yazdir = nullptr;
    QAction* m_excel = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QComboBox* m_cmbListtip = nullptr;
    QComboBox* m_cmbAlan = nullptr;
    QRadioButton* m_artan = nullptr;
    QRadioButton* m_azalan = nullptr;
    QPushButton* m_btnListele = nullptr;
    QRadioButton* m_tumKullanicilar = nullptr;
    QRadioButton* m_secilenKullanicilar = nullptr;
    QListWidget* m_lstUser = nullptr;
    QLabel* m_gridBasligi = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_lblBilgi = nullptr;
    bool m_yuklendi = false;
    bool m_formYuklendi = false;
    int m_sonBaslik = -1; // the grid column of the last header click
};
