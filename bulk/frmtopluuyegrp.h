#pragma once
// "Toplu Sınıf/Grup Üye Bilgisi Güncelleme": sets the chosen fields of every live, non-archived member of one class
// or group; counted and written in one transaction.
#include "core/kayitpenceresi.h"

class QComboBox;
class QLabel;

namespace toplu {
class UyeDegisiklikAlanlari;
}

class frmTopluUyeGrp : public core::KayitPenceresi {
    Q_OBJECT
public:
    explicit frmTopluUyeGrp(QWidget* parent = nullptr);
    ~frmTopluUyeGrp() override;

    void bar_ButtonClick(const QString& anahtar) override;
    void comboLoad();
    void sifirla();
    void yenile();

    QComboBox* cmbSinif() const { return m_cmbSinif; }
    toplu::UyeDegisiklikAlanlari* alanlar() const { return m_alanlar; }

protected:
    void formYukle() override;
    void ilkHaleGetir() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void uygula();

    QLabel* m_lblSinif = nullptr;
    QComboBox* m_cmbSinif = nullptr;
    toplu::UyeDegisiklikAlanlari* m_alanlar = nullptr;
};
