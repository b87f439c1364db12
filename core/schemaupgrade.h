#pragma once
// The upgrade of a database made by an older version. Each step probes for a newer column or table; when the
// probe fails it runs its statements one after another, each with its error ignored (a column that exists
// after all makes only its own statement fail). Two steps widen a text column instead. Every step is safe to
// repeat: on a current file nothing changes. No step throws or shows anything.
#include <QString>
#include <QStringList>

namespace core {

// One step by its key: "isaret", "ISBN", "profilId", "cinsiyet", "TCNo", "arsiv", "yipranmis", "sinifatlat",
// "kitapkontrol", "kodlist", "ayarlar", "smssablon", "odunclog", "tumu", "smsayar", "yetki", and "smssifre"
// (widens tbSMSAyar.sifre to 255 for the sealed SMS password; the SMS account runs it). Any other key does
// nothing.
void veritabaniGuncelleme(const QString& prmtr);

// The keys of the thirteen calls of the start-up, in their order ("sinifatlat" runs twice).
const QStringList& baslangicAnahtarlari();
// The thirteen calls of the start-up, in their order, then oduncDizinAdimi() and gecikmeSutunuAdimi().
void baslangicGuncellemeleri();
// The indexes of the loans by return date (the transaction reports' returned list), by copy and return date and by
// member and copy (the statistics' most-read figures and counts), on a file made without them; an index on
// returned or not alone goes.
void oduncDizinAdimi();
// The daily fee of the lending profiles keeps its fraction: a whole-number gecikme column of uyeprofil (older
// files) becomes a double column, its values kept. Nothing happens when it is one already or the table is missing.
void gecikmeSutunuAdimi();

// The steps that windows make when they open or save:
// the book window (copy flags of kodlist, then the counter kind of sira);
void kitapPencereAdimlari();
// the member window (the contact columns of uye);
void uyePencereAdimi();
// the user window after a failed save (the previous-value columns of tbuser; no probe of its own);
void kullaniciOncekiDegerAdimi();
// the bulk book delete and the bulk member delete windows (the bulk-delete mark).
void topluKitapSilAdimi();
void topluUyeSilAdimi();

} // namespace core
