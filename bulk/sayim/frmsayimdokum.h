#pragma once
// The stock count "Sayım Döküm Listesi": the librarian scans or types the book number of each copy found on the
// shelves and the copy is ticked off (kodlist.sayimlistesi). The control list shows the counted copies or the
// ones not yet counted; "İşle" marks the uncounted copies lost or sends their titles to the bulk book delete, and
// can complete the count. The count survives closing the window and restarting the program.
//
// A barcode reader types a code and Enter within milliseconds, so a lookup never lets events run: it takes the
// box's text and empties the box in one step, a code that is not found is named on the not-found strip (beside
// the unknown codes before it, until a click clears the strip) instead of a box that the next code's Enter would
// close, and the focus stays in the code box. After a scan the control
// list and its count are brought up to date without reading the list again.
//
// Registry name "frmSayimDokum". The main window opens it modeless and hides itself; closing shows it again.
// The finder (books, receiver 6) writes the code box and calls islemyap(0). The print preview ("SayimDokum")
// reads the data control "adoSayimList" and the grid "gridListe(1)" (its "Caption" and its columns).
#include "core/adoveri.h"
#include "core/kayitalici.h"
#include "core/kayitpenceresi.h"
#include "core/raporkaynagi.h"
#include "core/veritabani.h"

#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolBar;

namespace widgets {
class frameBar;
class uyariSeridi;
} // namespace widgets

namespace sayim {
class SayimHucresi;
class SayimListesiModeli;
} // namespace sayim

class frmSayimDokum : public core::KayitPenceresi, public core::KayitAlici, public core::RaporKaynagi {
    Q_OBJECT
public:
    explicit frmSayimDokum(QWidget* parent = nullptr);
    ~frmSayimDokum() override;

    // core::KayitAlici: the lookup of the code box for islem 0, 1 or 2.
    void islemyap(quint8& islem) override;
    // core::RaporKaynagi: "adoSayimList" and "adoKitap".
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;

    // Rebinds the grids: 0 empties the lookup, 1 reads the control list again, -1 both.
    void gridBaslangic(int mod);
    // Lays out grid 0 or 1.
    void gridBicim(int indeks);
    void enableDrm(bool aktif);
    void bar_ButtonClick(const QString& anahtar) override;
    void ExcelYaz();
    // The title row's range of the export: "a1:h1".
    QString adresleme() const;

    // The lookup of the code box ("Kitap Göster", Enter).
    void kitapGoster();
    // The cell button of "Mevcut" on a row of grid 0 (tick off) or grid 1 (take out).
    void hucreDugmesi(int grid, int satir);

    QLineEdit* txtBarkod() const { return m_txtBarkod; }
    QCheckBox* chkBarkodKitap() const { return m_chkBarkodKitap; }
    QTableView* gridListe(int i) const { return m_gridListe[i]; }
    QRadioButton* optFiltre(int i) const { return m_optFiltre[i]; }
    QLabel* lblInfo() const { return m_lblInfo; }
    widgets::uyariSeridi* lblUyari() const { return m_lblUyari; }
    widgets::frameBar* frameBar() const { return m_frameBar; }
    sayim::SayimListesiModeli* model(int i) const { return m_model[i]; }
    QAction* isle(const QString& anahtar) const; // "isle" or an entry of its menu
    QString sonBarkod() const { return m_sonBarkod; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void formYukle() override;
    void ilkHaleGetir() override;
    void kapaniyor() override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void duzenKur();
    void arama(const QString& girilen);
    // A code that found no book goes onto the not-found strip.
    void bulunamadi(const QString& kod);
    void bulunamayanlariYaz();
    void listeyiGuncelle(const QVariantList& satir, qint32 kopya, bool sayildi);
    void sayiyiYaz();
    void secenekDegisti(int secenek);
    void temizle();
    void bitir(const QString& anahtar);
    void yazdir();
    void kitapBul();
    bool tusIsle(QKeyEvent* olay);
    bool sayilanlar() const;
    db::Connection& baglanti();

    core::AdoVeri m_adoKitap;
    core::AdoVeri m_adoSayimList;
    core::PencereBaglantisi m_baglanti;
    QString m_sonBarkod;
    QStringList m_bulunamayanlar; // the unknown codes since the strip was last cleared, newest first

    QMenu* m_isleMenusu = nullptr;
    QAction* m_isle = nullptr;
    QLineEdit* m_txtBarkod = nullptr;
    QPushButton* m_btnGoster = nullptr;
    QCheckBox* m_chkBarkodKitap = nullptr;
    QToolBar* m_cmdBarBul0 = nullptr;
    QTableView* m_gridListe[2] = {nullptr, nullptr};
    QLabel* m_gridBasligi[2] = {nullptr, nullptr};
    sayim::SayimListesiModeli* m_model[2] = {nullptr, nullptr};
    sayim::SayimHucresi* m_mevcut[2] = {nullptr, nullptr};
    QRadioButton* m_optFiltre[2] = {nullptr, nullptr};
    QLabel* m_lblInfo = nullptr;
    widgets::frameBar* m_frameBar = nullptr;
    widgets::uyariSeridi* m_lblUyari = nullptr;
};
