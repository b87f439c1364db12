#pragma once
// The member record window "Üye Kayıtları": registers a member, edits one, archives one or takes one out of the
// archive, and gives a member a photo. One member at a time, in the states idle, adding and editing.
//
// Callers set the public variables (also Qt properties of the same names) before they show the window:
//   the main window:  frmTip "frmMain"; show() (modeless); closing shows the main window again;
//   the loan desk:    frmTip "frmOdunc", kno, kayitDuzenle true; exec();
//   the member list:  kayitDuzenle true, kno; kayityukle(); exec();
//   the finder:       kno (knoYaz), kayityukle().
// With kayitDuzenle the window closes after a save that stored the member, and after "vazgec". Every closing
// clears kayitDuzenle and kno; the next showing opens the window afresh.
//
// The webcam window hands its picture over with webcamResmiAl(). The rules without a window are in
// uyekayit.h and uyefoto.h.
#include "core/adoveri.h"
#include "core/kayitalici.h"
#include "core/kayitpenceresi.h"
#include "core/tusonizleme.h"
#include "core/veritabani.h"

#include <QImage>
#include <QList>
#include <QtGlobal>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace uyeler {
struct UyeFormu;
}

class frmUye : public core::KayitPenceresi, public core::KayitAlici {
    Q_OBJECT
    Q_PROPERTY(qint32 kno MEMBER kno)
    Q_PROPERTY(bool kayitDuzenle MEMBER kayitDuzenle)
    Q_PROPERTY(QString frmTip MEMBER frmTip)
    Q_PROPERTY(bool yetkiYukle MEMBER yetkiYukle)
public:
    explicit frmUye(QWidget* parent = nullptr);
    ~frmUye() override;

    // Public variables.
    qint32 kno = 0;            // the member in the window; 0 while a new member is entered
    bool kayitDuzenle = false; // opened to edit one member
    QString frmTip;            // the caller's name ("frmMain", "frmOdunc", ...)
    bool yetkiYukle = false;   // the lending-profile window saved or deleted a profile

    // core::KayitAlici
    void knoYaz(qint32 yeniKno) override { kno = yeniKno; }
    void kayityukle() override;

    // The states.
    bool ekleniyor() const { return m_ekleniyor; }
    bool duzenleniyor() const { return m_duzenleniyor; }

    // The opening (also run by kayityukle() when the window has not opened yet).
    void formYukle() override;
    // The contact-column probe, and the data control with both lists.
    void databaseEdit();
    void baglantilar();
    void combodoldur();
    void yetkibul(qint32 profilId);
    void aktiflik(bool durum);
    void temizle();
    void hizliAyarYukle();
    // The save; answers whether the member was stored.
    bool kaydet();
    // The archive command of btnArsiv, in the direction of its tag.
    void btnArsiv_Click();
    // The profile button "Düzenl&e".
    void btnYetkiDuzenle_Click();
    // The toolbars by key: bar ("yeni", "duzelt", "sil", "kaydet", "vazgec", "Ek1", "kapat", "yardim"),
    // barFoto ("webcam", "bul", "temizle"), toolIsaret ("tumu", "kaldir").
    void bar_ButtonClick(const QString& anahtar) override;
    void barFoto_ButtonClick(const QString& anahtar);
    void toolIsaret_ButtonClick(const QString& anahtar);

    // The photo state: imgFoto.Tag, its picture and the quality step of Picture1.Tag.
    QString fotoEtiketi() const { return m_fotoEtiketi; }
    QImage fotoResmi() const { return m_fotoResmi; }
    // The webcam window's result: the cropped picture and its quality step (1 to 12); the tag becomes "webcam".
    void webcamResmiAl(const QImage& resim, int kaliteAdimi);
    // Writes the photo state to the store under kno.
    void resimKopyala();
    static bool dosyaKopyala(const QString& kaynak, const QString& hedef, bool uzYaz);

    // The data control: bound to the loaded member's row ("Ek1" of the preview reads it).
    core::AdoVeri& adoForm() { return m_adoForm; }

    // The quick-entry option captions, their keys in data/settings.ini, section "UyeHızlıGiris".
    static QStringList hizliBasliklar();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // The main window shows again when it opened this one; kayitDuzenle and kno are cleared.
    void kapaniyor() override;

private:
    void arayuzKur();
    QWidget* fotoAlaniKur(QWidget* ust);
    QWidget* hizliAlaniKur(QWidget* ust);
    void ilkHaleGetir() override;
    // The window's keys: what the key did (core/tusonizleme.h).
    core::TusSonucu tusIsle(QKeyEvent* olay);
    void fotoDosyadanBul();
    void fotoGoster(const QImage& resim);
    void fotoEtiketiYaz(const QString& etiket);
    uyeler::UyeFormu formuTopla() const;
    void barkodDegisti();
    void durumDegisti();
    void sureDegisti();
    void vipDegisti();
    void sinifKisalt();
    void adresDegisti();
    void hizliDegisti(int indeks);
    void tersCevir(QCheckBox* kutu);
    void arsivDugmesiAyarla(bool arsivde);
    // The profile stored for the member being edited; nothing while no stored member is shown.
    std::optional<qint32> kayitliProfil() const;

    QGroupBox* m_frame1 = nullptr;
    QList<QLabel*> m_lblForm;
    QLineEdit* m_txtTc = nullptr;
    QLineEdit* m_txtAdi = nullptr;
    QLineEdit* m_txtSoyadi = nullptr;
    QComboBox* m_cmbSinif = nullptr;
    QComboBox* m_cmbCins = nullptr;
    QCheckBox* m_chkBarkodUye = nullptr;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_txtNumara = nullptr;
    QDateEdit* m_cmbDtBitis = nullptr;
    QCheckBox* m_chkSure = nullptr;
    QCheckBox* m_chkBloke = nullptr;
    QCheckBox* m_chkDurum = nullptr;
    QCheckBox* m_ChkVIP = nullptr;
    QGroupBox* m_frameYetki = nullptr;
    QComboBox* m_cmbYetkiGrb = nullptr;
    QPushButton* m_btnYetkiDuzenle = nullptr;
    QLineEdit* m_txtTelefon = nullptr;
    QLineEdit* m_txtEposta = nullptr;
    QPlainTextEdit* m_txtAdres = nullptr;
    QLabel* m_lblKalan = nullptr;
    QFrame* m_picture1 = nullptr;
    QLabel* m_imgFoto = nullptr;
    QLabel* m_lblFoto = nullptr;
    QToolBar* m_barFoto = nullptr;
    QPushButton* m_btnArsiv = nullptr;
    QGroupBox* m_frameHizli = nullptr;
    QToolBar* m_toolIsaret = nullptr;
    QList<QCheckBox*> m_chkHizli;

    core::AdoVeri m_adoForm;
    core::PencereBaglantisi m_baglanti;

    QString m_fotoEtiketi;
    QImage m_fotoResmi;
    QString m_picture1Etiketi;
    bool m_ekleniyor = false;
    bool m_duzenleniyor = false;
    bool m_hizliYukleniyor = false;
    core::TusOnizleme m_tusOnizleme;
};
