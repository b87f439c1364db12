#pragma once
// "Toplu Kitap Bilgisi Güncelleme": sets type, author, publisher, shelf and the three lending flags of the
// ticked books of a work list in one update.
#include "bulk/toplulistepenceresi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

class frmTopluKitap : public toplu::TopluListePenceresi {
    Q_OBJECT
public:
    explicit frmTopluKitap(QWidget* parent = nullptr);
    ~frmTopluKitap() override;

    using core::KayitAlici::listeyeekle;
    // Adds a book by number, or takes it out when listed; bulformu: the number is the stored one (finder, basket).
    void listeyeekle(QString& eklenecek, bool& bulformu) override;
    void SepetYukle() override;

    void bar_ButtonClick(const QString& anahtar) override;
    void cmdBarBul_ButtonClick(const QString& anahtar) override;

    void comboLoad();
    void sifirla();
    // Enables or disables the controls a basket load must not meet.
    void formkontrolleri(bool durum);

    QLineEdit* txtBarkod() const { return m_txtBarkod; }
    QCheckBox* chkBarkodKitap() const { return m_chkBarkodKitap; }
    QComboBox* kutu(const QString& ad) const;

protected:
    void formYukle() override;
    void ilkHaleGetir() override;
    // A number typed or scanned as the window opens lands in the number box, and Enter adds it.
    QWidget* acilisOdagi() const override;

private:
    // The add itself; database errors reach the caller.
    void ekle(QString& eklenecek, bool bulformu);
    void guncelle();

    QLineEdit* m_txtBarkod = nullptr;
    QCheckBox* m_chkBarkodKitap = nullptr;
    QGroupBox* m_frame = nullptr;
    QComboBox* m_cmbKitaptur = nullptr;
    QComboBox* m_cmbYazar = nullptr;
    QComboBox* m_cmbYayinevi = nullptr;
    QComboBox* m_cmbDolap = nullptr;
    QComboBox* m_cmbOdunc = nullptr;
    QComboBox* m_cmbFotokopi = nullptr;
    QComboBox* m_cmbVip = nullptr;
};
