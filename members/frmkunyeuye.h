#pragma once
// The reading-history card "Üye İnceleme" of one member: a typed, scanned or found member number shows the
// member (TC number, number, class, name, photo) and lists the books the member borrowed and returned, lent in
// the chosen period, sorted by any shown column; printed as "Üye Künyesi" through the preview and sent to Excel.
//
// Callers set frmName ("frmMain" or "frmUyeliste") before they first touch the window; the card shows that
// window again as it closes. The member lists write txtAra and run btnGoster_Click before showing it; the
// finder (members, receiver 5) writes txtAra and runs btnGoster_Click. The preview reads adoAra, k_numara,
// k_adi, k_sinif, Label2 and the captions of grid columns 4 to 10. The card only reads the database; the
// lookup and the listing are uyeler::UyeKunyesi's.
#include "core/adoveri.h"
#include "core/kayitalici.h"
#include "core/raporkaynagi.h"
#include "members/tuspenceresi.h"

#include <QString>
#include <QtGlobal>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolBar;

namespace widgets {
class ZamanSecici;
class frameBar;
class uyariSeridi;
} // namespace widgets

class frmKunyeUye : public uyeler::TusPenceresi, public core::KayitAlici, public core::RaporKaynagi {
    Q_OBJECT
    Q_PROPERTY(QString frmName MEMBER frmName)
    Q_PROPERTY(QString k_numara MEMBER k_numara)
    Q_PROPERTY(QString k_adi MEMBER k_adi)
    Q_PROPERTY(QString k_sinif MEMBER k_sinif)
public:
    void done(int sonuc) override;
    explicit frmKunyeUye(QWidget* parent = nullptr);
    ~frmKunyeUye() override;

    QString frmName;
    QString k_numara, k_adi, k_sinif;

    // core::KayitAlici: find the member in txtAra, show it and list its returned loans.
    void btnGoster_Click() override;
    // core::RaporKaynagi: "adoAra".
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;

    void labelyukle(bool temizle);
    void zamanAyarla(int tur);
    void enableDrm(bool aktif);
    void ExcelYaz();
    // The toolbar by key: "yazdir", "excel", "kapat".
    void toolform_ButtonClick(const QString& anahtar);
    // A click on the header of grid column c.
    void baslikTiklandi(int c);

    // The opening steps (run by the first use after the window was made or closed).
    void formYukle();
    bool hazir() const { return m_hazir; }
    qint32 uyeId() const { return m_uyeId; }
    core::AdoVeri& adoAra() { return m_adoAra; }
    widgets::ZamanSecici* zaman() const { return m_zaman; }
    widgets::frameBar* cerceve() const { return m_frameBar; }

protected:
    bool tusIsle(QKeyEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void arayuzKur();
    void gridDuzenle(bool basliklarla);
    void bagla(const QString& sql, const QVariantList& degerler);
    void otomatikListe();
    void bulAc();

    QLineEdit* m_txtAra = nullptr;
    QPushButton* m_btnGoster = nullptr;
    QToolBar* m_cmdBarBul = nullptr;
    QCheckBox* m_chkotoList = nullptr;
    QComboBox* m_cmbAlan = nullptr;
    QRadioButton* m_optOlcut[2] = {nullptr, nullptr};
    QGroupBox* m_aramaKriterleri = nullptr;
    QGroupBox* m_zamanCercevesi = nullptr;
    widgets::ZamanSecici* m_zaman = nullptr;
    QLabel* m_lblTC = nullptr;
    QLabel* m_lblNumara = nullptr;
    QLabel* m_lblSinif = nullptr;
    QLabel* m_lblAdi = nullptr;
    QLabel* m_imgFoto = nullptr;
    QLabel* m_gridBaslik = nullptr;
    QTableView* m_gridListe = nullptr;
    QLabel* m_lblBilgi = nullptr;
    QToolBar* m_toolform = nullptr;
    widgets::frameBar* m_frameBar = nullptr;
    widgets::uyariSeridi* m_tarVexErr = nullptr;
    core::AdoVeri m_adoAra;

    qint32 m_uyeId = 0;
    bool m_hazir = false;
    bool m_yuklendi = false;
};
