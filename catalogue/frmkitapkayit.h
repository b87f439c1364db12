#pragma once
// The book record window "Kitap Kayıt": enters and edits one title at a time with the list of its copies, and
// hands deletion to the record finder. States: idle, adding (a new title) and editing (a stored title).
//
// How callers open it (set the variables first: the window's opening reads them):
// - the main window: frmTip = "frmMain" (property "frmTip"), show() not modal, hide itself; the window shows
//   the main window ("frmMain" in the window registry) again when it closes;
// - the book search, the book lists and the loan desk, to edit one title: kno = the title's id and
//   kayitDuzenle = true (properties "kno", "kayitDuzenle"; the lists also frmTip = "KitapListesi"), then
//   exec(); the window opens on the title and closes after its save or cancel;
// - the record finder hands a chosen title over through core::KayitAlici: knoYaz(id), then kayityukle().
//
// The data work (numbers, counters, the save, covers, the copy rules) is in the plain classes of this folder;
// the window gathers the boxes, calls them and shows their messages.
#include "catalogue/kopyalistesi.h"
#include "core/kayitalici.h"
#include "core/kayitpenceresi.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolBar;

class frmKitapKayit : public core::KayitPenceresi, public core::KayitAlici {
    Q_OBJECT
    Q_PROPERTY(qint32 kno MEMBER kno)
    Q_PROPERTY(bool kayitDuzenle MEMBER kayitDuzenle)
    Q_PROPERTY(QString frmTip MEMBER frmTip)
public:
    explicit frmKitapKayit(QWidget* parent = nullptr);
    ~frmKitapKayit() override;

    // The id of the title in the window; 0 while a new title is being added.
    qint32 kno = 0;
    // The window was opened to edit the one title kno and closes after its save or cancel.
    bool kayitDuzenle = false;
    // "frmMain" when the main window opened it.
    QString frmTip;

    // core::KayitAlici: the finder sets kno and loads the title.
    void knoYaz(qint32 yeniKno) override { kno = yeniKno; }
    // Loads the title kno into the window in the editing state (the window's opening steps run first when the
    // window has not opened yet).
    void kayityukle() override;

    bool ekleniyor() const { return m_ekleniyor; }
    bool duzenleniyor() const { return m_duzenleniyor; }
    // The copy code of a copy-list line.
    static QString degistir(const QString& metin) { return katalog::degistir(metin); }
    // The source of the cover picture to store at the next save (the imgFoto tag).
    QString kapakKaynagi() const { return m_kapakKaynagi; }

public Q_SLOTS:
    // The toolbar buttons by key: "yeni", "duzelt", "sil", "kaydet", "vazgec", "Ek5", "kapat", "yardim".
    void bar_ButtonClick(const QString& anahtar) override;
    // Checks and saves the title; answers whether it was stored.
    bool kaydet();
    // on: the adding state with every control enabled; off: the idle state.
    void aktiflik(bool durum);
    // Empties the window, keeping what the quick-entry options keep.
    void temizle();
    // Refreshes the sources of the four drop-downs.
    void yenile();
    // Loads the nine quick-entry options from the settings file.
    void hizliAyarYukle();
    // Places the completion list under the field it serves and shows it.
    void otomatikTamamlamaAc();
    // Shows the cover of the book whose number the window holds.
    void kitapkapagigoster();

    // The number buttons.
    void btnBarkod_Click();
    void btnDNoVer_Click();
    void cmdOtoSira_Click(int indeks);
    // The copy list.
    void btnEkle_Click();
    void btnCikar_Click();
    void btnGonder_Click();
    void lstSira_Click();
    void chkKayip_Click();
    void chkYipranmis_Click();
    // Leaving the book number box and the title box.
    void txtBarkod_LostFocus();
    void txtKitapAdi_LostFocus();
    // The cover buttons and a double click on the cover.
    void cmdFotoBul_Click();
    void btnResimSil_Click();
    void kapakCiftTiklandi();

protected:
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // The main window shows again when it opened this one; the edit of one title ends.
    void kapaniyor() override;

private:
    // Layout (frmkitapkayitduzen.cpp).
    void duzenKur();
    QWidget* kitapBilgileri();
    QWidget* rafBilgileri();
    QWidget* hizliKayit();
    QWidget* barkodVeKapak();
    void sekmeSirasiKur();

    void formYukle() override;
    void baglantilar();
    void comboLoad();
    void ilkHaleGetir() override;
    void kapat();
    bool tusIsle(QKeyEvent* tus);
    void araAc(bool silme);
    bool basilabilir(QAction* eylem) const;
    bool basilabilir(QWidget* dugmeWidget) const;
    void kritik(const QString& metin, const QString& baslik = QString());

    void listeyiGoster(int secili = -1);
    int seciliSatir() const;
    void satirDurumunuGoster();
    void kayipIsaretiDegisti();
    void barkodCiz(const QString& kod);
    void kitapAdiDegisti();
    void comboMetniDegisti(int alan);
    void alanGirildi(int alan);
    void alandanCikildi(int alan);
    void odakDegisti(QWidget* eski, QWidget* yeni);
    int alanNumarasi(QWidget* w) const;
    void tamamlamaAl();
    void tamamlamaDoldur(const QStringList& satirlar);
    void tamamlamaGizle();
    void kapakGoster(const QString& dosya);
    void secenekYaz(const QString& deger, bool isaretli);
    void hizliKaydet(int i);
    void hizliHepsi(bool isaret);
    void sabitDegisti(bool isaretli);
    void fotokopiDegisti(bool isaretli);
    void kayitTarihiGorunur(bool gorunur);

    // Controls.
    QLineEdit* m_txtBarkod = nullptr;
    QPlainTextEdit* m_txtKitapAdi = nullptr;
    QLineEdit* m_txtISBN = nullptr;
    QComboBox* m_cmbKitaptur = nullptr;
    QComboBox* m_cmbYazar = nullptr;
    QLineEdit* m_txtDno = nullptr;
    QComboBox* m_cmbYayinevi = nullptr;
    QPlainTextEdit* m_txtAciklama = nullptr;
    QLabel* m_lblAdet = nullptr;
    QLineEdit* m_txtBasim = nullptr;
    QLineEdit* m_txtSayfa = nullptr;
    QDateEdit* m_dtKayitTar = nullptr;
    QLabel* m_lblKayit18 = nullptr;
    QCheckBox* m_chkSabit = nullptr;
    QCheckBox* m_chkFotokopi = nullptr;
    QCheckBox* m_chkVip = nullptr;
    QComboBox* m_cmbDolap = nullptr;
    QCheckBox* m_chkOto = nullptr;
    QCheckBox* m_chkIlkBosBarkod = nullptr;
    QCheckBox* m_chkBarkodKitap = nullptr;
    QCheckBox* m_chkDenetle = nullptr;
    QCheckBox* m_chkOtoTamamla = nullptr;
    QPushButton* m_btnBarkod = nullptr;
    QPushButton* m_btnDNoVer = nullptr;
    QPushButton* m_cmdOtoSira[2] = {nullptr, nullptr};
    QLabel* m_pean = nullptr;
    QFrame* m_picture1 = nullptr;
    QLabel* m_imgFoto = nullptr;
    QLabel* m_lblFoto = nullptr;
    QPushButton* m_cmdFotoBul = nullptr;
    QPushButton* m_btnResimSil = nullptr;
    QLineEdit* m_txtSira = nullptr;
    QPushButton* m_btnEkle = nullptr;
    QListWidget* m_lstSira = nullptr;
    QPushButton* m_btnCikar = nullptr;
    QCheckBox* m_chkKayip = nullptr;
    QCheckBox* m_chkYipranmis = nullptr;
    QLineEdit* m_txtSabit = nullptr;
    QLineEdit* m_txtBsl = nullptr;
    QLineEdit* m_txtAdet = nullptr;
    QPushButton* m_btnGonder = nullptr;
    QLabel* m_image2 = nullptr;
    QGroupBox* m_frameHizli = nullptr;
    QCheckBox* m_chkHizli[9] = {};
    QToolBar* m_toolIsaret = nullptr;
    QStatusBar* m_statusBar1 = nullptr;
    QLabel* m_panel[6] = {};
    QListWidget* m_lstOtoList = nullptr;

    // State.
    katalog::KopyaListesi m_kopyalar;
    bool m_ekleniyor = false;
    bool m_duzenleniyor = false;
    QString m_yuklenenNumara;      // the stored number of the loaded title
    QString m_saklananNumara;      // the stored form of the number in the box (its tag)
    QString m_kapakKaynagi;        // the imgFoto tag
    QString m_yuklenenKapak;       // the cover file loaded for the title
    qint64 m_verilenKitapNo = -1;  // the number F6 issued last (-1 none)
    qint64 m_verilenDemirbas = -1; // the number "D. No Ver" issued last
    int m_servisAlani = 0;         // the field the completion list serves (1 to 4, 0 none)
    int m_odakAlani = 0;           // the assisted or checked field that has the focus
    bool m_sessiz = false;         // boxes are being set by the window itself
    bool m_cikisKontrolu = false;  // a leave check is running
};
