#pragma once
// The group SMS window "Grup SMS Gönder": a list of recipient members gathered one by number (typed or chosen
// in the record finder), from the operation basket or by class, and one message filled in per recipient
// ("[N]" number, "[A]" name, "[S]" class, "[T]" today) sent to every ticked member with a valid phone, one
// request each, behind the progress frame. The window declines to open while no SMS account is saved.
//
// The list `liste` keeps a header row outside its rows: data row r (1 to Rows - 1) is table row r - 1.
#include "core/kayitalici.h"
#include "core/kayitpenceresi.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace sms {
class HesapBilgileri;
class MetinKutusu;
} // namespace sms
namespace widgets {
class frameBar;
class uyariSeridi;
} // namespace widgets

class frmSMSGrup : public core::KayitPenceresi, public core::KayitAlici {
    Q_OBJECT
public:
    explicit frmSMSGrup(QWidget* parent = nullptr);
    ~frmSMSGrup() override;

    // The pause after each member of a class load (tests set 0).
    int sinifBeklemesiMs = 100;

    // The recipient list.
    void grid();
    int sira(int sirasi) const { return sirasi; }
    using core::KayitAlici::listeyeekle;
    void listeyeekle(QString& eklenecek) override;
    void SepetYukle() override;
    void cikar(int satirsira);
    void sec(int satir = 1);
    // Rows - 1: the number of data rows.
    int satirSayisi() const;
    // A cell of data row satir (1-based) and grid column sutun.
    QString hucre(int satir, int sutun) const;

    // The loads and list commands.
    void sinifYukle();
    void sepetGonder();
    void uyeAra();
    void listeyiTemizle();
    void tumunuIsaretle(bool isaret);
    // A mouse press on a data cell: the tick column flips, the "Sil" column removes the row.
    void hucreTiklandi(int satir, int sutun);

    // Composing and sending.
    QString smsduzenle(int satir, const QString& smstext) const;
    void bilgiyukle(bool mesajver, const QString& kullaniciAdi, const QString& sifre);
    bool originatoryukle();
    void anahtarEkle(const QString& anahtar);
    void gonder();

    void bar_ButtonClick(const QString& anahtar) override;
    void cmdBarBul_ButtonClick(int indeks, const QString& anahtar);

    sms::HesapBilgileri* hesap() const { return m_hesap; }
    widgets::frameBar* frameBar() const { return m_frameBar; }
    widgets::uyariSeridi* lblUyari() const { return m_lblUyari; }
    QTableWidget* liste() const { return m_liste; }
    QPlainTextEdit* txtSMSMetni() const;
    QLineEdit* txtBarkod() const { return m_txtBarkod; }
    QComboBox* cmbSinif() const { return m_cmbSinif; }
    QComboBox* cmbOriginator() const { return m_cmbOriginator; }
    QTabWidget* tabEkle() const { return m_tabEkle; }
    QLabel* lblSonuc() const { return m_lblSonuc; }

public Q_SLOTS:
    int exec() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void formYukle() override;
    void ilkHaleGetir() override;
    void sayac();
    void enableDrm(bool aktif);
    // Adds the members of a load (number and name of each) under the progress frame.
    void uyeleriYukle(const QList<QPair<QString, QString>>& uyeler, bool sepet);
    QToolBar* cubuk(const QString& ad, std::initializer_list<std::pair<const char16_t*, const char16_t*>> dugmeler,
                    int indeks);

    QWidget* m_picForm = nullptr;
    QTabWidget* m_tabEkle = nullptr;
    QLineEdit* m_txtBarkod = nullptr;
    QComboBox* m_cmbSinif = nullptr;
    QPushButton* m_btnEkle = nullptr;
    widgets::uyariSeridi* m_lblUyari = nullptr;
    QTableWidget* m_liste = nullptr;
    QComboBox* m_cmbOriginator = nullptr;
    sms::HesapBilgileri* m_hesap = nullptr;
    sms::MetinKutusu* m_txtSMSMetni = nullptr;
    QLabel* m_lblUzunluk = nullptr;
    QLabel* m_lblFiyati = nullptr;
    QLabel* m_lblSonuc = nullptr;
    widgets::frameBar* m_frameBar = nullptr;
};
