#pragma once
// The lending-profile window "Üye Ödünç Profili": lists the live profiles, creates, edits and soft-deletes them
// (refusing an empty or duplicate name, a twenty-first profile and the deletion of a profile live members use)
// and opens the move dialog frmProfilTasi. Opened with exec() by the member window's "Düzenl&e" (frmTip
// "frmUye": it starts on the member's profile and sets the member window's yetkiYukle after a stored change)
// and by the settings tab (frmTip empty). frmTip is cleared as the window closes. The writes are
// uyeler::UyeProfilleri's.
#include "core/adoveri.h"
#include "members/tuspenceresi.h"

#include <QString>
#include <QtGlobal>

class QLineEdit;
class QTableView;
class QToolBar;

class frmUyeYetki : public uyeler::TusPenceresi {
    Q_OBJECT
    Q_PROPERTY(QString frmTip MEMBER frmTip)
public:
    void done(int sonuc) override;
    explicit frmUyeYetki(QWidget* parent = nullptr);
    ~frmUyeYetki() override;

    QString frmTip;

    int exec() override;

    // Loads the list's current row into the boxes (editing).
    void kayityukle();
    // Saves the boxes into the current profile, or with ksil soft-deletes it. Answers whether it was stored.
    bool kaydet(bool ksil);
    // Adding, with empty boxes.
    void yeniKayit();
    // The toolbar by key: "yeni", "duzelt", "sil", "kaydet", "vazgec", "tasi", "kapat", "yardim".
    void bar_ButtonClick(const QString& anahtar);

    // The list.
    void listeOku();
    core::AdoVeri& adoForm() { return m_adoForm; }
    qint32 profilId() const { return m_profilId; }
    bool ekleniyor() const { return m_ekleniyor; }
    bool duzenleniyor() const { return m_duzenleniyor; }

    // The most live profiles this window creates.
    static constexpr int enFazlaProfil = 20;

protected:
    bool tusIsle(QKeyEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    void satirDegisti();
    void sil();
    void tasi(qint32 id);
    void durumGoster();
    int satirSayisi() const;
    qint32 satirId() const;

    QLineEdit* m_txtProfil = nullptr;
    QLineEdit* m_txtGun = nullptr;
    QLineEdit* m_txtGecikme = nullptr;
    QLineEdit* m_txtSayi = nullptr;
    QTableView* m_gridListe = nullptr;
    QToolBar* m_bar = nullptr;
    core::AdoVeri m_adoForm;

    qint32 m_profilId = 0;
    bool m_ekleniyor = false;
    bool m_duzenleniyor = false;
    bool m_listeOlaylari = false;
};
