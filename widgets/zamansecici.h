#pragma once
// The period chooser row of a window that lists records of a period: the kind list `cmbsinirtur`, the date
// pickers `alt` and `ust`, the month-or-year picker `ay_yil` (on the spot of `alt`), the range box `tektrh`
// and the caption labels `Label2` and `Label3`. The controls are made as children of the window's widget,
// with those object names; the window places them (satirDuzeni() gives the usual row) and connects nothing:
// the chooser handles the clicks and changes of its own controls.
//
// zamanAyarla(kind) sets the period, shows and enables the pickers the kind uses, writes the caption and,
// when the window's automatic-list box is ticked and the window is ready (setHazir), emits listele().
// The chooser's own writes to its pickers do not run it again.
#include "widgets/donem.h"

#include <QCheckBox>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QWidget;

namespace widgets {

class ZamanSecici : public QObject {
    Q_OBJECT
public:
    struct Turler {
        QVector<DonemTuru> turler;
        QStringList metinler; // the list texts, in the same order
        QString aralikMetni;  // the range kind's text while tektrh is ticked
        // Where valid, all records run from this day to 31 December of the current year (ay_yil then shows years).
        QDate tumuBaslangici;
        QString aralikSonu = QStringLiteral(" arasındaki kayıtlar"); // the end of a range's caption
    };
    // The five kinds of the loan-history cards: today, week, month, year, "Bu Dönem Kayıtları"/"Bu Tarih".
    static Turler besTur();
    // Six kinds: the five and "Tüm Kayıtları" (or the all-records text the window gives).
    static Turler altiTur(const QString& tumMetni = QStringLiteral("Tüm Kayıtları"));
    // Seven kinds: today, week, month, year, "Tarih Aralığındaki Kayıtlar", "Bu Dönemki Kayıtları", "Tüm Kayıtları".
    static Turler yediTur();

    // ikiSatir: Label3 is shown and a range is split over the two labels; otherwise Label3 is hidden.
    ZamanSecici(QWidget* pencere, const Turler& turler, bool ikiSatir = false);

    QComboBox* cmbsinirtur() const { return m_cmb; }
    QDateEdit* alt() const { return m_alt; }
    QDateEdit* ust() const { return m_ust; }
    QDateEdit* ay_yil() const { return m_ayYil; }
    QCheckBox* tektrh() const { return m_tektrh; }
    QLabel* Label2() const { return m_label2; }
    QLabel* Label3() const { return m_label3; }
    // The row as the loan-history card lays it out: the kind list, alt or ay_yil on one spot, ust, tektrh.
    QGridLayout* satirDuzeni(QWidget* ebeveyn = nullptr);

    // The working period (the main window's settings); asked every time that kind is applied.
    void setCalismaDonemi(std::function<QPair<QDate, QDate>()> kaynak) { m_calismaDonemi = std::move(kaynak); }
    // The window's automatic-list box, and whether the window is ready to list.
    void setOtoListe(QCheckBox* chkotoList) { m_otoListe = chkotoList; }
    void setHazir(bool hazir) { m_hazir = hazir; }

    // The loan-history card's start: alt and ust take the working period, the range kind is chosen and
    // applied, then ay_yil is set to today.
    void baslat();

    void zamanAyarla(int tur);

    // The period of the last zamanAyarla.
    QDate baslangic() const { return m_donem.baslangic; }
    QDate bitis() const { return m_donem.bitis; }
    bool tumKayitlar() const { return m_donem.tumu; }
    DonemTuru secilenTur() const;
    int turSirasi(DonemTuru tur) const { return static_cast<int>(m_turler.turler.indexOf(tur)); }

Q_SIGNALS:
    // Each zamanAyarla, after the period and the captions are set and before it lists.
    void ayarlandi();
    void listele();

private:
    void tektrhTiklandi();

    QPointer<QWidget> m_pencere;
    Turler m_turler;
    bool m_ikiSatir;
    QComboBox* m_cmb;
    QDateEdit* m_alt;
    QDateEdit* m_ust;
    QDateEdit* m_ayYil;
    QCheckBox* m_tektrh;
    QLabel* m_label2;
    QLabel* m_label3;
    QPointer<QCheckBox> m_otoListe;
    std::function<QPair<QDate, QDate>()> m_calismaDonemi;
    bool m_hazir = false;
    bool m_yaziyor = false;
    Donem m_donem;
};

} // namespace widgets
