#pragma once
// "Toplu Kitap Raf Bilgileri Güncelleme": replaces one value of type, author, publisher or shelf with another in
// every book that has it (deleted books too), all chosen rows in one transaction.
#include "core/kayitpenceresi.h"

class QCheckBox;
class QComboBox;

class frmTopluRaf : public core::KayitPenceresi {
    Q_OBJECT
public:
    explicit frmTopluRaf(QWidget* parent = nullptr);
    ~frmTopluRaf() override;

    // The entry that stands for the empty text in the lists.
    static QString bosKayit(); // "--BOŞ KAYIT--"

    void bar_ButtonClick(const QString& anahtar) override;
    void comboLoad();
    void sifirla();

    QComboBox* eskiKutu(int i) const { return m_eski[i]; }
    QComboBox* cmbYeni(int i) const { return m_yeni[i]; }
    QCheckBox* chkOnay(int i) const { return m_onay[i]; }

protected:
    void formYukle() override;
    void ilkHaleGetir() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void degistir();

    QComboBox* m_eski[4] = {};
    QComboBox* m_yeni[4] = {};
    QCheckBox* m_onay[4] = {};
};
