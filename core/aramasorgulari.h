#pragma once
// The record finder's rules that need no window: the list queries of each record kind, the search places,
// the narrowing of a typed text into literal prefixes, the mark-all and soft-delete statements, the window that
// receives a record, and the phone number and quantity rules of the receivers.
//
// Typed text never becomes part of SQL or filter syntax: a statement takes it as a parameter value, and a
// filter takes it as one quoted literal with its quotes doubled and its wildcard characters bracketed.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

namespace core::arama {

// Record kinds (frmTip).
inline constexpr quint8 kitaplar = 1;
inline constexpr quint8 uyeler = 2;
inline constexpr quint8 kullanicilar = 3;

// Books: one row per live copy of a live title.
QString kitapListeKosulu();
QString kitapListeSorgusu();
// Program users.
QString kullaniciListeSorgusu();

// The member list's check boxes.
struct UyeSecenekleri {
    bool borcuOlmayanlariGizle = true; // chkGizle "Borcu olmayanları Gizle"
    bool arsivdeAra = false;           // chkArsivAra "Arşivde Ara "
    bool arsivGizle = true;            // chkArsiv "Arşivdeki Kayıtları Gizle"
};
// The member list condition of a caller with its check boxes.
QString uyeListeKosulu(quint8 frmTip, quint8 frmtipAlt, const UyeSecenekleri& secenekler);
QString uyeListeSorgusu(const QString& kosul);

// "Kayıtlı  Kitap Listeleri", ...; empty for an unknown kind.
QString gridBasligi(quint8 frmTip);
// The captions of the search places of a kind, place 0 first.
QStringList aramaYerleri(quint8 frmTip);

// Modes that frmtipAlt selects.
bool sepetModu(quint8 frmTip, quint8 frmtipAlt);            // "[F7]" shown, "[F10]" hidden
bool borcKutusuGorunur(quint8 frmTip, quint8 frmtipAlt);    // "Borcu olmayanları Gizle"
bool arsivKutulariGorunur(quint8 frmTip, quint8 frmtipAlt); // "Arşivdeki Kayıtları Gizle" and "Arşivde Ara "
bool telefonSutunu(quint8 frmTip, quint8 frmtipAlt);        // "Telefon" in place of "TC No"

// A narrowing of the list: rows whose field begins with one of the prefixes (letter case ignored by the
// library's Turkish rules). An empty narrowing shows the whole list.
struct Daraltma {
    QString alan;  // the field of the list ("barkod")
    QString sutun; // the same column in a statement over the kind's tables ("kitap.barkod")
    QStringList onekler;
    bool bos() const { return onekler.isEmpty(); }
};

// What the search does with a typed text.
struct AramaPlani {
    // Books, place 0, a text of more than 13 characters: select this place instead (its search runs anew).
    int yeniYer = -1;
    // The narrowings to try in order: the first that leaves a row stands, else the last.
    QList<Daraltma> adimlar;
};

// The search of a typed text at a place. The text is taken as typed (blanks around it removed); the reader
// flags are the settings kitapBarkodOkuyucu and uyeBarkodOkuyucu.
AramaPlani aramaPlani(quint8 frmTip, int yer, const QString& metin, bool kitapOkuyucu, bool uyeOkuyucu);

// The text matched literally by LIKE: "[", "*", "%" and "_" stand in brackets.
QString likeKacis(const QString& metin);
// The recordset filter of a narrowing: "alan LIKE '<prefix>*' OR ..."; empty for an empty narrowing.
QString filtreMetni(const Daraltma& daraltma);

struct Cumle {
    QString sql;
    QVariantList parametreler;
};

// Sets isaretli (true: "tumu", false: "kaldir") on every row of the kind's table that the list shows: the
// rows meeting the list condition and the narrowing (for books, every title with a listed copy).
Cumle isaretlemeCumlesi(quint8 frmTip, bool isaret, const QString& listeKosulu, const Daraltma& daraltma);

// Counts a member's loans that are not back (column "adet").
QString acikOduncSorgusu(qint32 uyeId);
// Soft-deletes a member (uye) or a program user (tbuser): silindi, silen (a parameter) and silinme.
Cumle silmeCumlesi(quint8 frmTip, qint32 id, const QString& silen, const QDate& bugun);

// The window that receives the chosen record for frmTip and frmtipAlt; empty in the basket modes and for any
// other combination.
QString aliciAdi(quint8 frmTip, quint8 frmtipAlt);
// The receivers whose quantity box is checked before their listeyeekle.
bool miktarKontrolu(quint8 frmTip, quint8 frmtipAlt);

// A stored phone number made ready for sending: one leading "0" is removed from the caller's text; the
// answer is the first 10 characters of a text longer than 9 characters, else the empty text.
QString telefonDuzenle(QString& telefon);
// A phone number shown through the mask "(000)000 00 00": a text of digits is read as a number and its
// digits fill the mask from the right (missing ones as 0, extra ones before the first); any other text
// shows as it is.
QString telefonMaskesi(const QString& telefon);
// A quantity box's text read as a number (its leading number, else 0) is not 0.
bool miktarVar(const QString& metin);

} // namespace core::arama
