#pragma once
// The print preview "Baskı Önizleme": the one path by which the program prints. A window asks for a report
// kind through core::onizlemeIste(); the preview looks the kind up in its table (raporturleri.h) and shows
//   - a report: a fresh run of the kind's design, filled by the kind's binding from the requesting window's
//     rows as they stand, on a preview surface inside the window's document area;
//   - a label or card sheet page: the sheet window of the registry inside the document area, one sample page
//     or page by page with the page box txtSayfa ("2/5") and the page scroll bar scBar on the toolbar.
// The toolbar "bar" prints ("yazdir") the report with the print dialog, or the sheet one print job per page;
// exports the report ("kaydet"; a sheet cannot be saved); "excel" does nothing; "kapat" closes. Closing
// unloads the report and the sheet. A kind asked while the preview is open replaces what it shows.
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QScrollBar;
class QToolBar;

namespace rapor {
class Rapor;
class OnizlemeYuzeyi;
}

namespace raporlar {
struct RaporTuru;
}

namespace core {
class BaskiSayfasi;
}

class frmRapor : public QMainWindow {
    Q_OBJECT
public:
    explicit frmRapor(QWidget* parent = nullptr);
    ~frmRapor() override;

    // The report kind last asked for.
    QString frmTip;

    // Asks for a kind: writes frmTip, loads what the kind shows and shows the window (modal over an active
    // modal window). Called through core::onizlemeIste().
    Q_INVOKABLE void iste(const QString& tur);

    // Shows sheet page aktifSayfa of a paged kind and writes the page box.
    void formYukle();

    // The toolbar command by key: "yazdir", "kaydet", "excel", "kapat".
    void bar_ButtonClick(const QString& anahtar);

    // The current report (nullptr for a sheet, an unknown kind or a binding that failed).
    rapor::Rapor* rapor() const { return m_rapor.get(); }
    // The sheet window shown, or nullptr.
    QWidget* sayfa() const;
    QToolBar* bar() const { return m_bar; }
    QMdiArea* mdiArea() const { return m_mdi; }

protected:
    void closeEvent(QCloseEvent* olay) override;

private:
    void yukle();
    void raporuGoster(const raporlar::RaporTuru& tur);
    void sayfayiYukle(int en, int boy, bool konum);
    void sayfayiKaldir();
    void bosalt();
    void scBar_Change(int deger);
    void sayfalariYazdir();
    bool sayfaBas(core::BaskiSayfasi& baski);
    void hataKutusu(int numara);

    QToolBar* m_bar = nullptr;
    QLineEdit* m_txtSayfa = nullptr;
    QScrollBar* m_scBar = nullptr;
    QAction* m_txtSayfaEylemi = nullptr;
    QAction* m_scBarEylemi = nullptr;
    QMdiArea* m_mdi = nullptr;

    const raporlar::RaporTuru* m_tur = nullptr;
    std::unique_ptr<rapor::Rapor> m_rapor;
    QPointer<QMdiSubWindow> m_raporPenceresi;
    QPointer<QMdiSubWindow> m_sayfaPenceresi;
    QString m_sayfaAdi;
    bool m_yukleniyor = false;
};
