#pragma once
// The two bulk-delete windows: the deletion list is the mark silinecek of kitap or uye (it outlives the window);
// books or members get on it by number, finder, class (members) and basket, and the listed ones that may go are
// soft-deleted after the login password is typed again. frmTopluKitapSil and frmTopluUyeSil set it up.
#include "core/adoveri.h"
#include "core/kayitalici.h"
#include "core/kayitpenceresi.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolBar;

namespace widgets {
class uyariSeridi;
}

namespace toplu {

class TopluSilPenceresi : public core::KayitPenceresi, public core::KayitAlici {
    Q_OBJECT
public:
    using core::KayitAlici::listeyeekle;
    // Adds one record by its number (idno 0) or by its id (the finder).
    void listeyeekle(QString& eklenecek, qint32& idno) override;
    void SepetYukle() override;
    void bar_ButtonClick(const QString& anahtar) override;
    void cmdBarBul_ButtonClick(const QString& anahtar);

    // The list's refresh and column layout, and the saved width of a column.
    void grid();
    qint32 genislikoku(int kolon, qint32 varsayilan) const;
    // Removes the current row from the list.
    void btnCikar_Click();

    QLineEdit* txtBarkod() const { return m_txtBarkod; }
    QCheckBox* chkBarkod() const { return m_chkBarkod; }
    QTabWidget* tabEkle() const { return m_tabEkle; }
    QComboBox* cmbSinif() const { return m_cmbSinif; }
    QTableView* gridUyeler() const { return m_grid; }
    widgets::uyariSeridi* lblUyari() const { return m_lblUyari; }
    core::AdoVeri& adoListe() { return m_adoListe; }

    struct Sutun {
        const char16_t* baslik;
        int genislik;
    };
    struct Ayar {
        bool uyeler = false;
        QString ad, baslik, tablo, listeCumlesi, bolum, gridBasligi, silBasligi, soru, uyariMetni, hataKodu;
        QList<Sutun> sutunlar; // the shown columns 1..n; column 0 and the last are hidden
    };

protected:
    TopluSilPenceresi(QWidget* parent, const Ayar& ayar);

    void formYukle() override;
    void ilkHaleGetir() override;
    // A number typed or scanned as the window opens lands in the number box, and Enter adds it.
    QWidget* acilisOdagi() const override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // The live record ids of a typed number (books: the normalised number; members: its three forms).
    QList<qint32> numaraIdleri(const QString& eklenecek);
    void sil();
    void yenile();

    Ayar m_ayar;
    core::AdoVeri m_adoListe;
    QLineEdit* m_txtBarkod = nullptr;
    QCheckBox* m_chkBarkod = nullptr;
    QTabWidget* m_tabEkle = nullptr;
    QComboBox* m_cmbSinif = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_gridBasligi = nullptr;
    QPushButton* m_btnCikar = nullptr;
    QToolBar* m_cmdBarBul0 = nullptr;
    widgets::uyariSeridi* m_lblUyari = nullptr;
    bool m_yerlesiyor = false;
};

} // namespace toplu

// "Toplu Kitap Silme".
class frmTopluKitapSil : public toplu::TopluSilPenceresi {
    Q_OBJECT
public:
    explicit frmTopluKitapSil(QWidget* parent = nullptr);
};

// "Toplu Üye Silme".
class frmTopluUyeSil : public toplu::TopluSilPenceresi {
    Q_OBJECT
public:
    explicit frmTopluUyeSil(QWidget* parent = nullptr);
};
