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
// The thirteen calls of the start-up, in their order.
void baslangicGuncellemeleri();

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
