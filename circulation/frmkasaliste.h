#pragma once
// The cash movement list: the kasa rows of a chosen period with their count and the period's collections total,
// sent to Excel under the progress frame. Opened modeless by the main window (kasaGoster false) or by the cash
// box (kasaGoster true), each of which hides itself; closing the list shows the opener again. The window is
// unloaded when it closes, so each opening starts afresh with today's rows.
#include "core/adoveri.h"
#include "core/raporkaynagi.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QStyledItemDelegate;
class QTableView;
class QToolBar;

namespace widgets {
class ZamanSecici;
class frameBar;
} // namespace widgets

class frmKasaListe : public QWidget, public core::RaporKaynagi {
    Q_OBJECT
    Q_PROPERTY(bool kasaGoster MEMBER kasaGoster)
public:
    explicit frmKasaListe(QWidget* parent = nullptr);
    ~frmKasaListe() override;

    // True when the cash box opened the list (it is shown again on close), false for the main window.
    bool kasaGoster = false;

    // The period chooser, run with the index of a combo entry.
    void zamanAyarla(int tur);
    // Lists the rows of the period; does nothing while the progress frame is shown.
    void btnGoster_Click();
    // The toolbar commands "yazdir", "excel" and "kapat"; refused while the progress frame is shown.
    void toolform_ButtonClick(const QString& anahtar);
    // The Excel export of the listed rows, stoppable under the progress frame.
    void ExcelYaz();

    // The date condition of the last chosen period (empty: no date limit).
    QString tarihKosulu() const;
    widgets::ZamanSecici* zamanSecici() const { return m_zaman; }
    widgets::frameBar* cerceve() const { return m_frameBar; }
    core::AdoVeri& adoKasa() { return m_adoKasa; }
    // The preview prints the rows of "DataGrid1" (its data control "adoKasa").
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void formYukle();
    void gridDuzenle();
    void enableDrm(bool aktif);
    void acaniGoster();

    core::AdoVeri m_adoKasa;
    widgets::ZamanSecici* m_zaman = nullptr;
    widgets::frameBar* m_frameBar = nullptr;
    QToolBar* m_toolform = nullptr;
    QAction* m_yazdir = nullptr;
    QAction* m_excel = nullptr;
    QAction* m_kapat = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame4 = nullptr;
    QPushButton* m_btnGoster = nullptr;
    QTableView* m_dataGrid1 = nullptr;
    QLabel* m_lblBilgi = nullptr;
    QLabel* m_lblToplam = nullptr;
    QStyledItemDelegate* m_miktarDelegesi = nullptr;
    bool m_yuklendi = false;
    bool m_kapanisKorumasi = false;
};
