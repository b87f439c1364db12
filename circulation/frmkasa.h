#pragma once
// The cash box "Kasa": the cash movements of the last twenty days, the amount the cash box holds, and the reset
// that empties the cash box after the user types their own password again. Prints the shown movements (through
// the preview window, once it exists) and sends them to Excel.
//
// The main window shows it modeless and hides itself; closing the window (the "kapat" button, Esc or the close
// box) shows the main window again. The link under the grid hides the window and shows the cash movement list
// "frmKasaListe" with its kasaGoster set; the list shows this window again as it was when it closes.
//
// Each opening after a close loads the window afresh (user, rows, total); being shown again after the list does
// not. A wrong password at the reset ends the program at once through programiBitir().
#include "core/adoveri.h"
#include "core/raporkaynagi.h"
#include "core/veritabani.h"

#include <QDialog>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QTableView;
class QToolBar;

class frmkasa : public QDialog, public core::RaporKaynagi {
    Q_OBJECT
public:
    explicit frmkasa(QWidget* parent = nullptr);
    ~frmkasa() override;

    // The toolbar "toolAyarKaydet" by button key: "yazdir", "excel", "bosalt", "kapat".
    void toolAyarKaydet_ButtonClick(const QString& anahtar);
    // The link label: hides this window and shows the cash movement list.
    void lblActive_Click();
    // Sends the rows of the grid, in its order, to an Excel workbook.
    void ExcelYaz();

    // The data control behind DataGrid1 (the preview prints its rows).
    core::AdoVeri& adoKasa() { return m_adoKasa; }
    QTableView* DataGrid1() const { return m_DataGrid1; }
    // The preview prints the rows of "DataGrid1" (its data control "adoKasa").
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;
    // The cash-box total as last read, and the amount a reset books (minus the total).
    double kasaToplami() const { return m_toplam; }
    double sifirlamaMiktari() const { return -m_toplam; }

    // How the program ends after a wrong password: by default the database connections are released and the
    // application leaves its event loop without any window's closing steps. Tests put their own in; an empty
    // function brings the default back. Answers the one it replaces.
    using ProgramBitirici = std::function<void()>;
    static ProgramBitirici programBitiriciAyarla(ProgramBitirici bitirici);

public Q_SLOTS:
    // Closes the window (as "kapat"): it becomes unloaded and the main window is shown again.
    void reject() override;

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void formYukle();
    void kasaOku();
    void kasaBosalt();
    void kapat();
    // The window's own connection, opened when it is closed.
    db::Connection& baglanti();
    void baglantiKapat();
    static void programiBitir();

    core::PencereBaglantisi m_pencereBaglantisi{core::PencereBaglantisi::Tur::KasaKutusu};
    core::AdoVeri m_adoKasa;
    double m_toplam = 0;
    bool m_yuklendi = false;

    QToolBar* m_toolAyarKaydet = nullptr;
    QAction* m_yazdir = nullptr;
    QAction* m_excel = nullptr;
    QAction* m_bosalt = nullptr;
    QAction* m_kapat = nullptr;
    QLabel* m_lblUser = nullptr;
    QGroupBox* m_Kasasal = nullptr;
    QLabel* m_gridBasligi = nullptr;
    QTableView* m_DataGrid1 = nullptr;
    QLabel* m_lblActive = nullptr;
    QLabel* m_lblKasa = nullptr;
};
