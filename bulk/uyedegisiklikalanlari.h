#pragma once
// The frame "Yapılacak Değişiklikler" of the two bulk member updates: class, end date, unlimited membership,
// state, VIP, lending profile, gender (list window only) and archive, each with its no-change choice, and the
// assignments they give in the order the update sets them.
#include "bulk/topluislemler.h"

#include <QGroupBox>

class QComboBox;
class QDateEdit;
class QLabel;

namespace toplu {

class UyeDegisiklikAlanlari : public QGroupBox {
    Q_OBJECT
public:
    struct Secenekler {
        QString sinifAdi;      // objectName of the new class box: "cmbSinif" or "cmbSinif2"
        bool cinsiyet = true;  // the gender field
        bool tarihSecer = false; // a change of the date picker chooses "Değişecek" by itself
        QStringList ipuclari;  // the red hints under the fields
    };
    UyeDegisiklikAlanlari(QWidget* ust, const Secenekler& secenekler);

    // Fills the class list and the profile list. Errors: db::DbError.
    void comboLoad(const QStringList& siniflar);
    void sifirla();
    // The chosen fields with their values; empty when nothing is chosen.
    QList<Atama> atamalar() const;

    QLabel* sinifEtiketi() const { return m_sinifEtiketi; }
    QComboBox* cmbSinif() const { return m_cmbSinif; }
    QComboBox* kutu(const QString& ad) const;
    QDateEdit* cmbDtBitis() const { return m_cmbDtBitis; }

private:
    QLabel* m_sinifEtiketi = nullptr;
    QComboBox* m_cmbSinif = nullptr;
    QComboBox* m_cmbUyeBitis = nullptr;
    QDateEdit* m_cmbDtBitis = nullptr;
    QComboBox* m_cmbSuresiz = nullptr;
    QComboBox* m_cmbUyelik = nullptr;
    QComboBox* m_cmbVip = nullptr;
    QComboBox* m_cmbYetkiGrb = nullptr;
    QComboBox* m_cmbCins = nullptr;
    QComboBox* m_cmbArsiv = nullptr;
};

} // namespace toplu
