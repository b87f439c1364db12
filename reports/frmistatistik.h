#pragma once
// "İstatistikler": the library's statistics on four tabs: the 21 general figures with their book-type filter
// (tab 0), the counts of books by a book field (tab 1) and of members by class or group (tab 2), and the
// reading tables of one year by month and by class with their own type filter (tab 3). Opened modeless by the
// main window, which hides itself; closing shows the main window again. It only reads.
//
// The period chooser limits the figures marked "(*)"; choosing a period computes nothing, the figures follow it
// at the next refresh (F5, "Yenile"). Printing goes through the preview ("Istatistik", "KitapIstatistik",
// "UyeIstatistik"); the Excel export writes the current tab under the progress frame, which leaves the
// controls enabled while the toolbar and the keys, Esc aside, do nothing. A statement that fails shows the
// error box "Ist02" once per computation and leaves its figure empty.
#include "core/adoveri.h"
#include "core/raporkaynagi.h"
#include "reports/istatistikhesabi.h"

#include <QDate>
#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolBar;

namespace widgets {
class ZamanSecici;
class frameBar;
} // namespace widgets

class frmIstatistik : public QWidget, public core::RaporKaynagi {
    Q_OBJECT
public:
    explicit frmIstatistik(QWidget* parent = nullptr);
    ~frmIstatistik() override;

    // The period choice 0 to 6.
    void zamanAyarla(int secim);
    // Fills the two type lists (every type ticked) and the year list (nothing chosen).
    void listeYukle();
    // The type filter of lstKitapTur(liste).
    raporlar::TurSarti turSql(int liste) const;
    // The general figures; then the reading tables are reset. Does nothing while the export runs.
    void gridYap();
    // Both reading tables back to zero counts and an empty class table.
    void gridyilYap();
    // The reading tables of the chosen year (nothing without one).
    void cmbYil_Click();
    // Tab 3: the reading tables; tabs 0 to 2: the general figures.
    void btnRefresh_Click();
    void kitapSayiYap();
    void uyeSayiYap();
    // The Excel export of the current tab.
    void ExcelYaz();
    // The toolbar by key: "yazdir", "excel", "yenile", "sayac", "kapat"; ignored while the export runs.
    void toolAyarKaydet_ButtonClick(const QString& anahtar);
    // The type-filter toolbars: "tumu" ticks and "kaldir" unticks every entry of lstKitapTur(liste).
    void toolKitapTurIsaret_ButtonClick(int liste, const QString& anahtar);
    // The detail box of the current general figure.
    void gridKitapInfo_DblClick();

    QDate ilkTarih() const;
    QDate sonTarih() const;
    QString tarihSarti() const;
    raporlar::IstatistikDonemi donem() const;

    widgets::ZamanSecici* zamanSecici() const { return m_zaman; }
    widgets::frameBar* cerceve() const { return m_frameBar; }
    QTabWidget* tabMain() const { return m_tab; }
    core::AdoVeri& adoKitap() { return *m_adoKitap; }
    core::AdoVeri& adoUye() { return *m_adoUye; }
    // "adoKitap" and "adoUye" (and their grids) for the preview.
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void formYukle();
    void sekmeDegisti(int sekme);
    void sayiYap(bool kitap);
    void hataBildir();
    void tusF11F12(bool tumu);

    std::unique_ptr<core::AdoVeri> m_adoKitap;
    std::unique_ptr<core::AdoVeri> m_adoUye;
    // Data controls of earlier counts whose rows a report on the preview still reads.
    std::vector<std::unique_ptr<core::AdoVeri>> m_oncekiler;
    widgets::ZamanSecici* m_zaman = nullptr;
    widgets::frameBar* m_frameBar = nullptr;
    QToolBar* m_toolAyarKaydet = nullptr;
    QAction* m_yazdir = nullptr;
    QAction* m_excel = nullptr;
    QWidget* m_picture1 = nullptr;
    QLabel* m_label7 = nullptr;
    QComboBox* m_cmbYil = nullptr;
    QTabWidget* m_tab = nullptr;
    QTableWidget* m_gridKitapInfo = nullptr;
    QListWidget* m_lstKitapTur[2] = {nullptr, nullptr};
    QComboBox* m_cmbKitap = nullptr;
    QComboBox* m_cmbUye = nullptr;
    QLabel* m_kitapBasligi = nullptr;
    QLabel* m_uyeBasligi = nullptr;
    QTableView* m_gridKitap = nullptr;
    QTableView* m_gridUye = nullptr;
    QGroupBox* m_frame3[2] = {nullptr, nullptr};
    QComboBox* m_cmbFiltreAy = nullptr;
    QTableWidget* m_gridYilSayi[2] = {nullptr, nullptr};
    bool m_yuklendi = false;
};
