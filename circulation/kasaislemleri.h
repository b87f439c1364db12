#pragma once
// The cash box without its window: the total the cash box holds, the query of its recent movements and the
// reset, which books minus the total as one "Çıktı" row so that the total is zero again.
#include "platform/db/connection.h"

#include <QDate>
#include <QString>

namespace dolasim {

// The description of a reset row: "Kasa Sıfırlama İşlemi".
QString kasaSifirlamaBilgisi();

// Adds one kasa row dated today (platform::Clock) with the given miktar, girdi ("Girdi" or "Çıktı"), tahsileden
// and bilgi. Runs inside the caller's transaction; db::DbError reaches the caller.
void kasaHareketiYaz(db::Connection& cn, double miktar, const QString& girdi, const QString& tahsilEden,
                     const QString& bilgi);

// The sum of miktar over every kasa row (collections, refunds and earlier resets), to the money's four decimal places
// (paraYuvarla); 0 for an empty table. db::DbError reaches the caller.
double kasaToplami(db::Connection& cn);

// Every column of the kasa rows dated from 20 days before bugun through bugun, both days included, the latest
// dates first (rows of one date in no further order).
QString sonYirmiGunSorgusu(const QDate& bugun);

enum class SifirlamaDurumu {
    HataliSifre, // the password does not match the logged-in user's row, or the row is missing: nothing written
    KasaBos,     // the total is 0: nothing written
    Sifirlandi   // the reset row is written
};

struct KasaSifirlamaSonucu {
    SifirlamaDurumu durum = SifirlamaDurumu::HataliSifre;
    double miktar = 0; // the reset row's miktar (minus the total); 0 when nothing was written
};

// The reset, in one transaction on cn: checks the password as typed against the row of core::kullaniciId
// (core::sifreDogrula), reads the total and, when it is not 0, adds the row miktar = minus the total,
// girdi "Çıktı", tahsileden the given display name, tarih today (platform::Clock), bilgi kasaSifirlamaBilgisi().
// A failing statement rolls back and db::DbError reaches the caller. The window asks its questions first.
KasaSifirlamaSonucu kasaSifirla(db::Connection& cn, const QString& sifre, const QString& tahsilEden);

} // namespace dolasim
