#pragma once
// What the two bulk member windows with a work list share (the member update and the member photos): the add
// tabs (a number, with the member reader option, or a whole class), the toggle add of a member number, the class
// and basket loads, and the finder modes.
#include "bulk/toplulistepenceresi.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace toplu {

class UyeListePenceresi : public TopluListePenceresi {
    Q_OBJECT
public:
    // The pause after each member of a class load (tests set 0).
    int sinifBeklemesiMs = 100;

    using core::KayitAlici::listeyeekle;
    // Adds the member with this number, or takes it out when listed.
    void listeyeekle(QString& eklenecek) override;
    void SepetYukle() override;
    void cmdBarBul_ButtonClick(const QString& anahtar) override;
    // Enables or disables the toolbars and buttons a basket load must not meet.
    virtual void formAktif(bool aktif);

    QTabWidget* tabEkle() const { return m_tabEkle; }
    QLineEdit* txtNumara() const { return m_txtNumara; }
    QCheckBox* chkBarkodUye() const { return m_chkBarkodUye; }
    QComboBox* sinifEkleKutusu() const { return m_cmbSinifEkle; }

protected:
    // finderAlici: the finder's receiver of one member (4 or 9); sinifKutusuAdi: the class box of tab 1.
    UyeListePenceresi(QWidget* parent, int finderAlici, const QString& sinifKutusuAdi);
    // The add tabs, the number box and the class box.
    QTabWidget* eklemeSekmeleriKur();
    // A check before each add (the photo window refuses every add while its class tab shows no class).
    virtual bool eklenebilir(const QString& eklenecek);
    // The add itself; database errors reach the caller.
    void ekle(const QString& eklenecek);
    // The live, non-archived member lookup over the number in its two forms.
    void aramayiKur();
    // Whole-class add from tab 1.
    void sinifEkle();
    void kapaniyor() override;

    QTabWidget* m_tabEkle = nullptr;
    QLineEdit* m_txtNumara = nullptr;
    QCheckBox* m_chkBarkodUye = nullptr;
    QComboBox* m_cmbSinifEkle = nullptr;

private:
    int m_finderAlici;
    QString m_sinifKutusuAdi;
};

// The cell of a date field as "dd.mm.yyyy" (Null: empty).
QString tarihMetni(const QVariant& deger);

} // namespace toplu
