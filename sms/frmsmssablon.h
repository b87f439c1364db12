#pragma once
// The template window "SMS Şablonları": lists the live templates by name, searches them, adds, edits and
// soft-deletes them, and hands the stored text of the chosen one to the send window named in frmTip
// ("frmSMS" or "frmSMSGrup"), whose "Gönder" button the caller shows.
//
// A caller that hands a text in loads the window first, then writes the text and shows it:
//
//     auto* s = core::Pencereler::pencere<frmSMSSablon>("frmSMSSablon");
//     s->yukle();
//     s->txtSMSMetni()->setPlainText(metin);
//     s->exec();
#include "core/adoveri.h"
#include "core/kayitpenceresi.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class frmSMSSablon : public core::KayitPenceresi {
    Q_OBJECT
    Q_PROPERTY(QString frmTip MEMBER frmTip)
public:
    explicit frmSMSSablon(QWidget* parent = nullptr);
    ~frmSMSSablon() override;

    // The window that receives the chosen text; empty otherwise.
    QString frmTip;

    QLineEdit* txtAdi() const { return m_txtAdi; }
    QPlainTextEdit* txtSMSMetni() const { return m_txtSMSMetni; }
    QLineEdit* txtAra() const { return m_txtAra; }
    QTableView* gridListe() const { return m_gridListe; }
    QLabel* lblUzunluk() const { return m_lblUzunluk; }
    core::AdoVeri& adoForm() { return m_adoForm; }
    qint32 kayitId() const { return m_id; }
    bool yeniKayitMi() const { return m_yeni; }

    // The opening (once per showing): the new-record state over a fresh list.
    void yukle();
    void yeniKayit();
    // Saves the boxes, or with sil soft-deletes the loaded template.
    void kaydet(bool sil = false);
    // Loads the grid's current template into the boxes (the edit state).
    void kayityukle();
    void baglantilar();
    // The search over the names ("Ara"), and "Temizle".
    void ara();
    void aramaTemizle();
    // The send windows' two commands: "Şablon Aç" opens the window with "Gönder" for the receiver (its name);
    // "Şablon Kaydet" opens it with the text in its content box, in the new-record state.
    static void sablonAc(const QString& alici);
    static void sablonKaydet(const QString& metin);
    // Shows "Gönder" for this opening (a send window, before it shows this window).
    void gonderGoster();
    void bar_ButtonClick(const QString& anahtar) override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void formYukle() override;
    void ilkHaleGetir() override;
    void gridBagla();
    void durumDugmeleri();
    int listeSatiri() const;
    bool satiraGit(int satir);

    QLineEdit* m_txtAdi = nullptr;
    QPlainTextEdit* m_txtSMSMetni = nullptr;
    QLabel* m_lblUzunluk = nullptr;
    QLineEdit* m_txtAra = nullptr;
    QPushButton* m_btnAra = nullptr;
    QPushButton* m_btnTemizle = nullptr;
    QTableView* m_gridListe = nullptr;
    core::AdoVeri m_adoForm;

    qint32 m_id = 0;
    bool m_yeni = true;
    bool m_duzenle = false;
    bool m_listeTakip = true;
};
