#pragma once
// Today's three lists of the home page (pages 1 to 3 of the lower panel) with their data controls adoOdunc,
// adoUyeler and adoAlinan, the counters, and the commands of their toolbars: cancel a loan of today, undo a
// return of today, refresh and close. Printing asks the preview for "Odunc Kitaplar", "Kitap Alanlar" or "Kitap Teslim".
#include "core/adoveri.h"
#include "mainwindow/bugunlistesi.h"
#include "mainwindow/oduncduzelt.h"

#include <QObject>
#include <QPointer>
#include <optional>

class BugunListeleri : public QObject {
    Q_OBJECT
public:
    explicit BugunListeleri(QObject* parent = nullptr);
    ~BugunListeleri() override;

    // The page of a list (BugunListesi::Tur); the panel takes ownership when it adds it.
    BugunListesi* sayfa(int tur) const { return m_sayfalar[tur]; }

    // Binds the three data controls to today's statements, lays the grids out and writes the counters.
    void Listeler();
    // Refreshes the home page (the same work as Listeler).
    void yenile();

    core::AdoVeri& adoOdunc() { return m_adoOdunc; }
    core::AdoVeri& adoUyeler() { return m_adoUyeler; }
    core::AdoVeri& adoAlinan() { return m_adoAlinan; }

    // The toolbar commands of a page ("yazdir", "oduncIptal", "iptal", "yenile", "kapat").
    void komut(BugunListesi::Tur tur, const QString& anahtar);

    // The loan and copy of the current row of a loan list; nothing when it is empty.
    std::optional<anapencere::OduncSatiri> gecerliOdunc(BugunListesi::Tur tur);

Q_SIGNALS:
    // "kapat": the main window closes the panel as its btnGizle does.
    void kapatIstendi();

private:
    void gunlukListeKolonlari(int indeks);
    void kitapAlanKolonlari();
    void sayaclariYaz();
    void bagla(core::AdoVeri& veri, const QString& sql);

    core::AdoVeri m_adoOdunc;
    core::AdoVeri m_adoUyeler;
    core::AdoVeri m_adoAlinan;
    QPointer<BugunListesi> m_sayfalar[3];
};
