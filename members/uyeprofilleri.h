#pragma once
// The lending profiles in uyeprofil, without a window: the live list, the name check, saving, soft deleting,
// how many live members use a profile, and moving every member of one profile to another. Each write runs in
// one transaction; reads and writes throw db::DbError when the database cannot be read or written, and nothing
// here shows a box.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace uyeler {

class UyeProfilleri {
public:
    struct Profil {
        qint32 id = 0;
        QString ad; // trimmed
    };
    // The list the profile choosers show: live profiles ordered by name.
    static QString listeSorgusu(); // "select * from uyeprofil where silindi=false order by profil"
    static QList<Profil> liste();

    // A live profile other than haricId carries the name (trimmed, compared whole and without regard to case by
    // Turkish rules; "%" and "_" are plain characters).
    static bool adKullanimda(const QString& ad, qint32 haricId);

    struct Degerler {
        QString ad;
        qint32 gun = 0;
        double gecikme = 0;
        qint32 sayi = 0;
    };
    // Writes a profile: a new row when id is 0, else the row with that id. silindi false, silinme today, silen
    // the logged-in user's id. Answers the row's id.
    static qint32 kaydet(qint32 id, const Degerler& degerler);
    // Soft-deletes a profile (silindi true, silinme today, silen the user's id).
    static void sil(qint32 id);

    // The profilId stored for the member with that id (0 when empty); nothing when there is no such row.
    static std::optional<qint32> uyeProfili(qint32 uyeId);

    // Live members (silindi false) whose profilId is the id.
    static int kullananSayisi(qint32 profilId);
    // Sets profilId to hedef for every member whose profilId is kaynak, deleted members included. Answers the
    // rows moved.
    static int tasi(qint32 kaynak, qint32 hedef);

    // The fee box's text as a number in the Turkish format ("1,5", "1.000,5"); an empty text is 0. Nothing for
    // a text that format cannot read ("2.5", "abc").
    static std::optional<double> gecikmeOku(const QString& metin);
    // The whole number made of a text's leading digits (after blanks); 0 when it starts with no digit.
    static qint32 basSayi(const QString& metin);
};

} // namespace uyeler
