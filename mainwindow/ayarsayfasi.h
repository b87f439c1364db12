#pragma once
// The settings tab "Ayarlar[Ctrl+1]" of the main window's lower panel: its controls hold the library-wide
// settings (the page is the source of core::Ayarlar while it lives), yukle fills them from the table ayarlar,
// the Ek-1 file and the registry, kaydet writes them back.
#include "core/ayarlar.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;

class AyarSayfasi : public QWidget, public core::AyarKaynagi {
    Q_OBJECT
public:
    explicit AyarSayfasi(QWidget* parent = nullptr);
    ~AyarSayfasi() override;

    // Loads the stored settings into the controls.
    void yukle();
    // Stores the controls. Answers false when the table could not be written (the error box was shown and the
    // table is as it was).
    bool kaydet();

    // core::AyarKaynagi
    QString ayarMetni(int indeks) const override;
    QDate ayarTarihi(int indeks) const override;
    bool ayarIsareti(const QString& kutuAdi) const override;
    int harfDonusumSecimi() const override;
    QString kapakKlasoruMetni() const override;
    QString ek1Metni() const override;

    // Controls by their names.
    QLineEdit* txtAyar(int indeks) const;
    QDateEdit* chkDtDonem(int indeks) const;
    QCheckBox* kutu(const QString& ad) const;
    QComboBox* cmbBuyukKucuk() const { return m_cmbBuyukKucuk; }
    QLabel* lblKitapKapakPath() const { return m_lblKitapKapakPath; }
    QPlainTextEdit* txtEk1() const { return m_txtEk1; }
    QToolBar* toolAyarKaydet() const { return m_toolAyarKaydet; }

    // The Click of btnGozat: the folder dialog, its answer (empty when cancelled) into lblKitapKapakPath.
    void btnGozat_Click();

Q_SIGNALS:
    // The toolbar's "kapat": the main window closes the panel as its btnGizle does.
    void kapatIstendi();
    // yukle found the table empty (true) or filled (false), kaydet saved (false): the warning label lblActive(1)
    // and the warnings frame take this visibility.
    void ayarlarGirilmedi(bool gorunur);
    // The warnings panel must be laid out again (uyariduzenle).
    void uyarilarDegisti();

private:
    QWidget* programAyarlariYap();
    QWidget* kurumBilgileriYap();
    QWidget* sorumlularYap();
    QGroupBox* oduncAyarlariYap();
    QLineEdit* metinKutusu(int indeks);
    QLabel* etiket(int indeks, const QString& metin);
    QCheckBox* isaretKutusu(const QString& ad, const QString& metin);

    void chkGecikme_Click();
    void chkBloke_Click();
    void chkVipProfil_Click();
    void txtAyar8_Validate();
    void satirYukle(int satir, const QString& deger);
    QString baslik(int satir) const;
    QString deger(int satir) const;

    QToolBar* m_toolAyarKaydet = nullptr;
    QTabWidget* m_SSTab1 = nullptr;
    QLineEdit* m_txtAyar[11] = {};
    QLabel* m_lblKayit[13] = {};
    QDateEdit* m_dtDonem[2] = {};
    QComboBox* m_cmbBuyukKucuk = nullptr;
    QLabel* m_lblBKharf = nullptr;
    QLabel* m_lblKitapKapakPath = nullptr;
    QPlainTextEdit* m_txtEk1 = nullptr;
    QGroupBox* m_Frame2 = nullptr;
    QLabel* m_lblInfo1 = nullptr;
};
