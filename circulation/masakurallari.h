#pragma once
// The loan desk's rules that need no window: how a typed book number and a scanned member card are read, the
// texts the desk shows for a copy and a title, the day count, and the checks and the question of lending.
#include "platform/ui/ui.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace dolasim {

// The title of the desk's own boxes.
QString masaBasligi(); // "Tarvex Rorovuvav Zelta"

// The book number looked up for the text of the book box: filled on the left with "0" to 13 characters; in reader
// mode an input of 12 or 13 characters loses its last (check) character and a shorter one is the plain number.
QString kitapNumarasiNormallestir(const QString& metin, bool barkodOkuyucu);

// The member number read from a scanned card (reader mode): 11 or 12 characters are filled to 13 with "0", the
// leading digits of the first 12 characters (blanks skipped) form the number, written without leading zeros,
// and only its last 10 characters are kept. The card 0000000012348 gives "1234".
QString uyeKartNumarasi(const QString& metin);

// The warning under the book list for a title's lending restrictions; empty when none applies.
QString kitapUyariMetni(bool vip, bool fotokopi, bool sabit);

// The word of the "Durum" column: "Dışarıda" for a copy on loan, else "Mevcut", or with isaretli (multi-lend and
// the title's flags known) the marker of a restricted title: "Ö.V,VİP*", "VİP*" or "Ö.V*".
QString durumKelimesi(bool oduncte, bool isaretli, bool sabit, bool vip);

// The caption of the day counter: the calendar days from verilis to gelecek, a line break and "Gün".
QString gunSayisiMetni(const QDate& verilis, const QDate& gelecek);

// A money amount as a plain number in the program's (Turkish) number format, and back; a text that is not a
// number reads 0.
QString sayiMetni(double deger);
double sayiOku(const QString& metin);

// A box the desk shows.
struct MasaMesaji {
    QString baslik;
    QString metin;
    platform::Ui::Icon ikon = platform::Ui::Icon::None;
    platform::Ui::Buttons dugmeler = platform::Ui::Ok;
};

// What lending knows before it writes.
struct OduncDurumu {
    bool uyePasif = false;                             // the membership of the lend tab's member is closed
    bool uyeBloke = false;                             // that member is blocked by hand
    bool uyeVip = false;                               // that member is VIP
    qint16 uyeProfilId = 0;                            // that member's lending profile
    bool uyeDuzenlemeYetkisi = false;                  // the user may edit members (rights slot 1 or administrator)
    bool coklu = false;                                // multi-lend
    bool vip = false, fotokopi = false, sabit = false; // the title's flags, or in multi-lend those of the list
    int eldeki = 0;                                    // the member's open loans (kitap_sayisi)
    int verilecek = 1;                                 // copies to lend now
};

struct OduncKarari {
    std::optional<MasaMesaji> ret;  // a refusal: shown, and the command ends
    bool onayKapat = false;         // the refusal also disables the lend button (closed or blocked member)
    std::optional<MasaMesaji> soru; // a Yes/No warning; No ends the command
};

// The checks of lending in order: closed member, blocked member, the hard restrictions (while chkOduncVerilmez is
// ticked), the VIP and the general book limit, then at most one warning question. Reads the settings
// (core::Ayarlar) and, for the general limit, the member's profile (kitapSiniriAl).
OduncKarari oduncKarari(const OduncDurumu& durum);

// The fee question of taking back, for the fee as the label shows it.
MasaMesaji gecikmeSorusu(const QString& bedelMetni);

} // namespace dolasim
