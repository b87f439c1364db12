#pragma once
// The dialog "Profil Taşı": moves every member of one lending profile (or of the general settings) to another
// with one update, after counting the live members and asking. The opener sets yetkiId (the profile to offer
// as the source; 0 for none) and shows it with exec(); nothing comes back.
#include "members/tuspenceresi.h"

#include <QtGlobal>

class QComboBox;
class QPushButton;

class frmProfilTasi : public uyeler::TusPenceresi {
    Q_OBJECT
    Q_PROPERTY(qint32 yetkiId MEMBER yetkiId)
public:
    explicit frmProfilTasi(QWidget* parent = nullptr);

    qint32 yetkiId = 0;

    int exec() override;

    // Fills both lists: "Genel Ayarları Kullan" (0), then the live profiles by name.
    void combodoldur();
    // Selects the item carrying the id in list Index ("Genel Ayarları Kullan" when none does).
    void yetkibul(qint32 yetkiIdNo, int Index);
    // The move (btnTasi, F5).
    void btnTasi_Click();

protected:
    bool tusIsle(QKeyEvent* olay) override;

private:
    QComboBox* m_cmb[2] = {nullptr, nullptr};
    QPushButton* m_btnTasi = nullptr;
    QPushButton* m_btniptal = nullptr;
};
