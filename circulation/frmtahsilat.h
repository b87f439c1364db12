#pragma once
// Fee collection "Üye Borcu Tahsilatı-Geri Ödeme": loads one member, shows the stored debt and books a collection
// or a refund into the cash book (dolasim::tahsilatYap), then offers to make a passive or blocked member active
// again when the debt has fallen below the blocking limit.
//
// Callers set kno (knoYaz) and run kayityukle before they show the window; the loan desk deletes it after its
// modal show, the record finder (members, receiver 3) loads the chosen member into it while it is open.
#include "core/adoveri.h"
#include "core/kayitalici.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <optional>

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;

class frmTahsilat : public QDialog, public core::KayitAlici {
    Q_OBJECT
    Q_PROPERTY(int kno READ knoOku WRITE knoYazInt)
    Q_PROPERTY(int modalform MEMBER modalform)

public:
    explicit frmTahsilat(QWidget* parent = nullptr);
    ~frmTahsilat() override;

    // Public variables.
    // Id of the loaded member; 0: none.
    qint32 kno = 0;
    // 1: closing hides the window and keeps what it shows; otherwise closing makes it fresh for its next showing.
    int modalform = 0;

    // Public routines.
    void knoYaz(qint32 kno) override;
    // Loads member kno (any row with that id, deleted or archived ones included).
    void kayityukle() override;
    // Forgets the member: kno 0, the member labels, the debt's tag and the amount emptied; the photo, the
    // description and the two check boxes stay.
    void temizle();

    // The toolbar buttons by key: "bul", "tahsilat", "kapat".
    void bar_ButtonClick(const QString& anahtar);

    // The amount as the booking reads it: a number in the Turkish regional format ("12,5", "1.234,50"); nothing
    // for an empty or unreadable text.
    static std::optional<double> tutarOku(const QString& metin);
    // A number as the system writes it, without thousands separators ("12,5", "1234,5", "0").
    static QString sayiMetni(double deger);
    // The debt label's format "##0.00 TL" ("1234,50 TL").
    static QString borcMetni(double deger);

    void done(int sonuc) override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    int knoOku() const { return kno; }
    void knoYazInt(int deger) { knoYaz(deger); }

    void formOlustur();
    bool tusIsle(QKeyEvent* tus);
    void chkGeri_Click();
    void tahsilEt();
    void uyeBul();
    void fotoYukle();
    void ilkHaleGetir();

    // The loaded member's debt as loaded, as money (four decimal places).
    double m_borc = 0;

    core::AdoVeri m_adoForm;

    QToolBar* m_bar = nullptr;
    QAction* m_bul = nullptr;
    QAction* m_tahsilat = nullptr;
    QAction* m_kapat = nullptr;
    QLabel* m_lblAdi = nullptr;
    QLabel* m_lblSoyadi = nullptr;
    QLabel* m_lblSinif = nullptr;
    QLabel* m_lblNumara = nullptr;
    QLabel* m_lblBorc = nullptr;
    QLabel* m_imgFoto = nullptr;
    QLabel* m_lblFoto = nullptr;
    QLabel* m_lblTahsildar = nullptr;
    QLineEdit* m_txtTahsil = nullptr;
    QPlainTextEdit* m_txtAciklama = nullptr;
    QCheckBox* m_chkGeri = nullptr;
    QCheckBox* m_chkBorcEkle = nullptr;
};
