#pragma once
// The loan desk "Kitap Alış-Veriş": copies are lent on tab 0 and taken back on tab 0 (by book) or tab 1 (by member).
//
// State shared by the desk's source files (lookups, lists, lending, extension/cancel/editing):
//   seciliKodlistId  id of the copy (kodlist.id) in the selected row of a loan list; 0 when none yet.
//   seciliOduncId    id of the open loan (odunc.id) of the selected row; 0 when none yet.
//   uyeKayitId[2]    id (uye.id) of the member loaded on tab 0 / tab 1; 0 when none yet.
//   sonArama         book box text at the last book lookup by number on tab 0, or the member box text of tab 1 at
//                    the last member lookup there; the extension and editing put it back to repeat the lookup.
//   sonSiraNo        copy code typed with the last book number, "" when the copy box showed its placeholder.
//   temizle()        clears the shown tab (lists, member grid, boxes, buttons, kodlistId, sonArama, sonSiraNo).
//   bul(i) / btnGoster_Click(i)  lookup i: 0 book (txtBarkod, txtSira), 1 member of tab 0 (txtNumara[0]),
//                    2 member of tab 1 (txtNumara[1]).
//   cikar(n, satir)  removes data row satir (from 1) of liste(n); the only row whatever satir is.
//   liste(n)         the loan lists (0 lend tab, 1 return tab, 2 the member's-books frame): one data row per copy,
//                    column 0 the copy id, column 7 the due date as shown, column 10 the open loan's id (list 1);
//                    the row data (satirVerisi) 0 for a copy out on loan, 1 for one on the shelf. Data row r (from
//                    1) is table row r - 1; seciliSatir(n) is the selected data row, 0 when none.
//   grdUye(n)        the member grids of tab 0 / tab 1: one row when a member is shown; column 0 the id, column 1
//                    the member number.
//   cmbDtVerilis     lend date picker; cmbDtGelis the due-date picker.
//   baglanti()       the desk's own open connection; masaBaglantisi its frmBaglan.
#include "core/kayitalici.h"
#include "core/tusonizleme.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;
class QTableWidget;
class QToolBar;

class frmOdunc : public QDialog, public core::KayitAlici {
    Q_OBJECT
    Q_PROPERTY(bool hizliara READ hizliaraOku WRITE hizliaraYaz)
    Q_PROPERTY(QString kodlistId READ kodlistIdOku WRITE kodlistIdYaz)

public:
    explicit frmOdunc(QWidget* parent = nullptr);
    ~frmOdunc() override;
    // Closing unloads the desk: its next use starts as a freshly opened window.
    void done(int sonuc) override;

    // Public variables.
    bool hizliaraOku() const { return hizliara; }
    void hizliaraYaz(bool v) { hizliara = v; }
    QString kodlistIdOku() const { return kodlistId; }
    void kodlistIdYaz(const QString& v) { kodlistId = v; }
    bool hizliara = false;
    QString kodlistId = QStringLiteral("-1");

    // Public routines.
    using core::KayitAlici::bul;
    void bul(qint16 indeks) override;
    // The main window's quick search and due-today list call this one: a desk closed since its last use reads the
    // settings again first, as a freshly opened desk does.
    Q_INVOKABLE void bul(int indeks) {
        kullanimaHazirla();
        bul(static_cast<qint16>(indeks));
    }
    void islemyap(quint8& islem) override;
    void temizle();
    void grid();
    void gunHesabi();
    void listeYukle(int n);
    int listedevarmi(int n, qint32 kodlistId) const;
    void cikar(int n, int satir);
    void listeSec(int n, int satir);
    void yukle();
    qint16 kitap_sayisi(qint32 uyeId);

    // Commands and events.
    void btnGoster_Click(int Index);
    void btnOnayla_Click(int Index);
    void btnTemizle_Click();
    void btnSecileniCikar_Click();
    void liste_Click(int Index);
    void liste_DblClick(int Index);
    void grdUye_Click(int Index);
    void lblUyeUyari_Click();
    void cmdBarBul_ButtonClick(int Index);

    // Extension, loan cancel and editing from the desk.
    void btnSureUzat_Click(int Index);
    void sureuzat(const QDate& yenisure, int Index);
    void btnOduncIptal_Click(int Index);
    void btnDuzenle_Click(int Index);

    // Shared state (see the top of this file).
    qint32 seciliKodlistId = 0;
    qint32 seciliOduncId = 0;
    qint32 uyeKayitId[2] = {0, 0};
    qint16 uyeProfilId[2] = {0, 0};
    float uyeKayitBorcu[2] = {0, 0};
    bool uyeVip[2] = {false, false};
    bool uyeBloke = false; // of the member looked up last, on either tab
    bool uyePasif = false;
    bool uyeBlokeSekme[2] = {false, false}; // the same per tab: lending reads the lend tab's member
    bool uyePasifSekme[2] = {false, false};
    bool kitapVip = false;
    bool kitapFotokopi = false;
    bool kitapSabit = false;
    bool geriAlmaModu = false;
    bool aramadanGeldi = false;
    bool listeVip = false;
    bool listeSabit = false;
    bool listeFotokopi = false;
    QString sonArama;
    QString sonSiraNo;
    QString sonListeBarkod;
    // The stored due date of the lent copy the lend tab shows (its open loan's gelecek); null while the tab shows
    // none. Every member lookup keeps the due-date box at it instead of the member's loan-days rule.
    QDate oduncteGelecek;

    // Lists and grids.
    QTableWidget* liste(int n) const { return liste_[n]; }
    QTableWidget* grdUye(int n) const { return grdUye_[n]; }
    // Data rows of a list (the header row not counted), the row data of data row satir, the selected data row.
    int veriSatirlari(int n) const;
    int satirVerisi(int n, int satir) const;
    int seciliSatir(int n) const;
    QString hucre(int n, int satir, int sutun) const;

    // Controls.
    QTabWidget* tabOdunc = nullptr;
    QLineEdit* txtBarkod = nullptr;
    QLineEdit* txtSira = nullptr;
    QLineEdit* txtNumara[2] = {nullptr, nullptr};
    QPushButton* btnGoster[3] = {nullptr, nullptr, nullptr};
    QPushButton* btnDuzenle[3] = {nullptr, nullptr, nullptr};
    QPushButton* btnOnayla[2] = {nullptr, nullptr};
    QPushButton* btnSureUzat[2] = {nullptr, nullptr};
    QPushButton* btnOduncIptal[2] = {nullptr, nullptr};
    QPushButton* btnSecileniCikar = nullptr;
    QPushButton* btnTemizle = nullptr;
    QToolBar* cmdBarBul[3] = {nullptr, nullptr, nullptr};
    QCheckBox* chkBarkodKitap = nullptr;
    QCheckBox* chkBarkodUye = nullptr;
    QCheckBox* chkCokluOdunc = nullptr;
    QDateEdit* cmbDtVerilis = nullptr;
    QDateEdit* cmbDtGelis = nullptr;
    QLabel* lblGecikme[2] = {nullptr, nullptr};
    QLabel* lblUser = nullptr;
    QLabel* lblUyari = nullptr;
    QLabel* lblUyeUyari = nullptr;
    QLabel* lblAciklamalar = nullptr;
    QLabel* lblGunSay = nullptr;
    QLabel* imgFoto[2] = {nullptr, nullptr};
    QGroupBox* cerKitap = nullptr;
    QToolBar* toolAyarKaydet = nullptr;
    QToolBar* toolUyeKitaplariKapat = nullptr;

    // The book row set of the lookups and lists (adoKitap).
    db::Recordset& adoKitap() { return *adoKitap_; }
    // The desk's own connection, opened on first use; and its frmBaglan.
    db::Connection& baglanti();
    core::PencereBaglantisi masaBaglantisi;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    // The prompts the copy-code box and the member boxes show while nothing is typed in them.
    static inline const QString kSiraIstemi = QStringLiteral("Kitap Sıra No/Cilt No/Demirbaş(2) Giriniz");
    static inline const QString kUyeIstemi = QStringLiteral("Üye veya TC Numarası Giriniz");

    // Layout (frmodunc.cpp).
    void formOlustur();
    void sekmeSirasiKur();
    QWidget* sekme0Olustur();
    QWidget* sekme1Olustur();
    QTableWidget* listeOlustur(const QString& ad);
    QTableWidget* uyeGridiOlustur(const QString& ad);
    void formYukle();
    // formYukle in two halves: the controls and state back to their opening values (also when the desk closes),
    // and what the desk takes from the settings, the user and the clock (at its next use after a close).
    void ilkHaleGetir();
    void ayarlariOku();
    void kullanimaHazirla();
    // Whether a control is shown by its own setting and its containers', whichever tab is in front.
    bool gorunur(const QWidget* w) const;
    // The desk's keys: what the key did (core/tusonizleme.h).
    core::TusSonucu tusIsle(QKeyEvent* olay);
    void varsayilanYap(QPushButton* dugme, bool varsayilan);
    // The one rule of the prompts of the copy box and the member boxes, run wherever a prompt may come or go: a box
    // with the focus holds no prompt and shows its text in the normal colour, ready for typing; an empty box
    // without the focus shows its prompt in light grey. Typed text stays as it is.
    void istemiAyarla(QLineEdit* kutu);
    // The prompt of such a box, and what is typed in it: empty while it holds only its prompt.
    const QString& istemi(const QLineEdit* kutu) const;
    QString yazilan(const QLineEdit* kutu) const;
    void txtNumara_Change();
    void onayDugmeleriniAyarla(int sekme);
    void fotoYukle(int sekme, qint32 uyeId);
    // The entry box of the tab that is shown: the book box on the lend tab, the member box on the return tab.
    QWidget* girisKutusu() const;
    // Gives the focus to w, or, for a control of the tab that is not shown, to the entry box of the tab that is: the
    // desk never sends the cursor where the librarian cannot see it. Answers the control meant to have the focus.
    QWidget* odakla(QWidget* w);
    // The got-focus and lost-focus handling of the desk's entry boxes: the box's lookup button becomes the default
    // or stops being it, and the box's prompt goes or comes back.
    void odakDegisti(QObject* kutu, bool aldi);

    // Book lookup (frmodunc_kitap.cpp).
    void kitapAra();

    // Member lookup (frmodunc_uye.cpp).
    void uyeAra(int Index);
    // The member row of a tab, filled from the member's record as it stands: gecikme is the member's accrued late
    // fees when already read, aktif the membership after the lookup's own closing.
    void uyeSatiriniDoldur(int sekme, const db::Recordset& rs, std::optional<double> gecikme, bool aktif);
    // The tab's member row read again from the database for the member it shows (its debt and status after a
    // return and a fee collection); nothing else of the desk changes.
    void uyeSatiriniYenile(int sekme);

    // Lending and taking back (frmodunc_onay.cpp).
    void geriAl(int taraf);
    void oduncVer();

    // Further members.

    QTableWidget* liste_[3] = {nullptr, nullptr, nullptr};
    QTableWidget* grdUye_[2] = {nullptr, nullptr};
    std::unique_ptr<db::Recordset> adoKitap_;
    std::unique_ptr<db::Connection> baglanti_;
    bool yuklendi_ = false;
    core::TusOnizleme tusOnizleme_;
};
