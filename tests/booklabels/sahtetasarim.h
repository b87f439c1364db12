#pragma once
// A label designer for the sheet's tests: its values and grid are set directly. Registered as "frmBarkodYap" it
// stands for the book label window, as "frmBarkodUye" for the member label window.
#include "booklabels/etiketduzeni.h"
#include "core/etikettasarimi.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class SahteTasarim : public QWidget, public core::EtiketTasarimi {
public:
    double en = 3401, boy = 1700, sag = 283, alt = 283;
    int miktar = 0;
    QString ust = QStringLiteral("10"), sol = QStringLiteral("10");
    bool mm = true;
    int cizgi = 1;
    QString sablon = QStringLiteral("[E]");
    QVector<QStringList> satirlar;

    double kutuEn() const override { return en; }
    double kutuBoy() const override { return boy; }
    double boslukSag() const override { return sag; }
    double boslukAlt() const override { return alt; }
    int baskimiktar() const override { return miktar; }
    QString txtUstten() const override { return ust; }
    QString txtSoldan() const override { return sol; }
    bool milimetreMi() const override { return mm; }
    int cmbCizgi() const override { return cizgi; }
    QString txtEtktMetin() const override { return sablon; }
    // The tests set the page values themselves.
    void sayfaHesapla() override {}
    int listeSatirSayisi() const override { return satirlar.size() + 1; }
    QString listeHucresi(int satir, int sutun) const override {
        return satir >= 1 && satir <= satirlar.size() ? satirlar.at(satir - 1).value(sutun) : QString();
    }

    // A row of the book list in grid order; a ticked row counts its quantity into the job.
    void kitap(const QString& id, const QString& barkod, const QString& adi, int adet, bool secili = true,
               const QString& yazari = QStringLiteral("Yazar"), const QString& basim = QStringLiteral("2001")) {
        QStringList r(11);
        r[0] = id;
        r[etiket::sira(1)] = barkod;
        r[etiket::sira(2)] = adi;
        r[etiket::sira(3)] = yazari;
        r[etiket::sira(4)] = QStringLiteral("Roman");
        r[etiket::sira(5)] = QStringLiteral("A1");
        r[etiket::sira(6)] = QStringLiteral("Yayınevi");
        r[etiket::sira(10)] = basim;
        r[etiket::sira(7)] = QString::number(adet);
        r[etiket::sira(8)] = secili ? QStringLiteral("R") : QStringLiteral("£");
        r[etiket::sira(9)] = QStringLiteral("Sil");
        satirlar << r;
        if (secili) miktar += adet;
    }
    // A row of the member list: id, number, first name, surname, class, quantity, tick, "Sil".
    void uye(const QString& id, const QString& numara, const QString& ad, const QString& soyad, const QString& sinif,
             int adet, bool secili = true) {
        satirlar << QStringList{id, numara, ad, soyad, sinif, QString::number(adet),
                                secili ? QStringLiteral("R") : QStringLiteral("£"), QStringLiteral("Sil")};
        if (secili) miktar += adet;
    }
};
