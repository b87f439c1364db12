#pragma once
// "Toplu Üye Bilgisi Güncelleme": sets the chosen fields of the ticked members of a work list in one update.
#include "bulk/uyelistepenceresi.h"

namespace toplu {
class UyeDegisiklikAlanlari;
}

class frmTopluUye : public toplu::UyeListePenceresi {
    Q_OBJECT
public:
    explicit frmTopluUye(QWidget* parent = nullptr);
    ~frmTopluUye() override;

    void bar_ButtonClick(const QString& anahtar) override;
    void comboLoad();
    void sifirla();
    toplu::UyeDegisiklikAlanlari* alanlar() const { return m_alanlar; }

protected:
    void formYukle() override;
    void ilkHaleGetir() override;
    // A number typed or scanned as the window opens lands in the number box, and Enter adds it.
    QWidget* acilisOdagi() const override;

private:
    void guncelle();

    toplu::UyeDegisiklikAlanlari* m_alanlar = nullptr;
};
