#pragma once
// The member record without a window: the checks of the member window's save with their messages, the member
// number typed or scanned in the barcode-reader mode, the TC and member-number uniqueness, the write of one uye
// row, and archiving. The member window gathers its boxes into an UyeFormu, calls these and shows the answer.
//
// Nothing here shows a box. Database reads and writes open their own connection; the save writes in one
// transaction, so a failure stores nothing.
#include <QDate>
#include <QImage>
#include <QString>
#include <QtGlobal>

namespace uyeler {

// The boxes and options of the member window, as they stand.
struct UyeFormu {
    qint32 kno = 0;             // the loaded member's id; 0 while a new member is entered
    bool ekleniyor = true;      // adding a new member (else: editing member kno)
    bool arsivde = false;       // the loaded member is archived (archive button tag "cikar")
    bool barkodOkuyucu = false; // chkBarkodUye: the number box holds an EAN-13 code

    QString tc;                // txtTc
    QString adi;               // txtAdi
    QString soyadi;            // txtSoyadi
    QString sinif;             // cmbSinif
    QString numara;            // txtNumara
    int cinsiyet = -1;         // cmbCins: 0 "Erkek", 1 "Bayan", -1 nothing chosen
    QString telefon;           // txtTelefon as shown, mask characters included: "(___)___ __ __" when empty
    QString eposta;            // txtEposta
    QString adres;             // txtAdres
    QDate bitis;               // cmbDtBitis; an invalid date: the member has no end date
    bool suresiz = false;      // chkSure
    bool aktif = true;         // chkDurum
    bool vip = false;          // ChkVIP
    bool bloke = false;        // chkBloke
    qint32 profilId = 0;       // item data of the selected cmbYetkiGrb item
    bool sepeteGonder = false; // quick-entry option 7: the saved member goes into the basket

    // The photo state (imgFoto.Tag, imgFoto.Picture, the quality step of Picture1.Tag); see UyeFoto.
    QString fotoEtiketi;
    QImage fotoResmi;
    int fotoKalite = 0;
};

// The box a refusal sends the focus to.
enum class UyeAlani { Tc, Adi, Soyadi, Sinif, Numara, Cinsiyet, Telefon };

// A refused save: the warning's text, the box to focus, and whether the box's whole text is selected.
struct UyeRet {
    QString mesaj;
    UyeAlani alan = UyeAlani::Tc;
    bool tumunuSec = false;
};

class UyeKayit {
public:
    // The phone box's text while it holds no digit.
    static QString bosTelefon(); // "(___)___ __ __"

    // Whether the text reads as a whole number (blanks around it and a leading sign allowed).
    static bool sayisalMi(const QString& metin);
    // The leading number of a text in plain decimal digits, without leading zeros ("007" gives "7"); blanks
    // are skipped, the number ends at the first other character, and a text without one gives "0".
    static QString duzSayi(const QString& metin);
    // The stored member number of a number typed or scanned in the barcode-reader mode: a trimmed code of
    // 12 characters gets a leading "0", a shorter text becomes its own EAN-13 code; then the check digit and
    // the leading zeros drop, and at most the last 10 digits remain. 0000000000017, 000000000017 and 1 give "1".
    static QString numaraDonustur(const QString& kutu);
    // The EAN-13 code a stored number is shown as in the barcode-reader mode ("1" gives "0000000000017").
    static QString ean13Kodu(const QString& numara);
    // The digits of the phone box (the stored phone), and the stored phone as the box shows it.
    static QString telefonRakamlari(const QString& kutu);

    // The checks of the boxes, in their order, before anything is read: the first refusal, or none.
    static bool denetle(const UyeFormu& form, UyeRet& ret);

    // Another live member (archived ones included) has this TC number. Throws db::DbError.
    static bool tcKullaniliyor(const QString& tc, qint32 haricId);
    // Another current member (live, not archived) has this number, or, when none has it and it reads as a
    // number, that number in plain digits (007 finds 7). Throws db::DbError.
    static bool numaraKullaniliyor(const QString& numara, qint32 haricId);

    struct Sonuc {
        enum Durum { Kaydedildi, Reddedildi, Hata } durum = Hata;
        UyeRet ret;              // Reddedildi
        QString numara;          // the number box after the barcode conversion (also after a refusal)
        qint32 id = 0;           // Kaydedildi: the member's id (the new row's id when one was added)
        bool fotoHatasi = false; // Kaydedildi: the photo could not be stored
        QString hata;            // Hata: the engine's message
    };

    // The whole save: the checks, the barcode conversion of the number, the TC and number uniqueness, then
    // the row (added, or member kno updated with its previous name and number kept) in one transaction, and
    // after it the photo. The logged-in user's display name and platform::Clock's today stamp the row.
    static Sonuc kaydet(const UyeFormu& form);

    // Archiving: arsiv true for member id. False when the statement failed.
    static bool arsiveGonder(qint32 id);
    enum class GeriAlma { Tamam, NumaraKullaniliyor, Hata };
    // Taking member id out of the archive with the number (the stored form): refused while a current member
    // other than it has a number matching it (LIKE); otherwise arsiv false and numara the number.
    static GeriAlma arsivdenCikar(qint32 id, const QString& numara);
};

} // namespace uyeler
