#pragma once
// The program's users (table tbuser) without a window: the rights text, the display name, the check that a user
// name is free and the write of a user row. The user window gathers the input and calls these.
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace core {

// Number of rights with a caption in the user window's list (slots 0 to 9); the rights text carries one more
// character, always "0".
constexpr int yetkiSayisi = 10;

// The captions of the rights list, in slot order.
QStringList yetkiBasliklari();

// The rights text of the ticks, in slot order: "1" for a ticked right, "0" otherwise, then a final "0".
// Ticks beyond the tenth are ignored; missing ones count as unticked.
QString yetkiMetni(const QList<bool>& tikler);
// The ticks of the list from a stored rights text: item n is ticked when character n+1 is "1"; items beyond
// the end of the text are unticked.
QList<bool> yetkiTikleri(const QString& yetkiler);
// The rights slots of a logged-in user: slot p-1 is true for every character position p of the text when the
// user is an administrator or character p is "1"; slots beyond the text (or beyond slot 10) stay false.
std::array<bool, 11> yetkiSlotlari(const QString& yetkiler, bool yonetici);

// The display name that every who-did-it column receives: the first (28 - length of the user name) characters
// of the full name, then "(", the user name without blanks around it, ")". At most 30 characters for a user
// name of up to 15 characters.
QString gorunenAd(const QString& isim, const QString& kullaniciAdi);

// Whether a live user other than haricId (0: none left out) has this user name, letter case ignored; the name
// is compared as a value, exactly as given. Throws db::DbError when the table cannot be read.
bool kullaniciAdiAlindi(const QString& kullaniciAdi, qint32 haricId);

// What the user window writes for one user.
struct KullaniciBilgisi {
    qint32 id = 0;    // 0: a new row
    QString adi;      // full name, stored as given (the window trims it)
    QString username; // user name, stored as given (the window trims it)
    QString sifre;    // the typed password; empty keeps the stored digest of an existing row
    bool yonetici = false;
    bool bloke = false;
    QString yetkiler; // the rights text (yetkiMetni)
};

// Writes one user row in one statement, names and texts as parameters; the author columns get the logged-in
// user's display name (kullaniciGorunen), the stamps platform::Clock's time.
//   new row (id 0): adi2/username2 = the new name and user name;
//   existing row:   adi2/username2 = the values before this edit, silen = kullaniciGorunen, silinme = today;
//   both: adi, username, yonetici, bloke, yetkiler, olusturan, kayittar; sifre = md5 of the password without
//   blanks around it when the password is not empty.
// Answers the row's id. Throws db::DbError when the write fails (nothing is stored then).
qint32 kullaniciYaz(const KullaniciBilgisi& bilgi);

// The same, and when the write fails, the previous-value columns of an older database are added and the write
// is tried once more. Throws db::DbError when that fails too.
qint32 kullaniciKaydet(const KullaniciBilgisi& bilgi);

// Fills the logged-in user's globals (core/oturum.h) from a user row's values.
void oturumuDoldur(qint32 id, const QString& adi, const QString& username, bool yonetici, const QString& yetkiler);
// Empties the logged-in user's globals, as before a login.
void oturumuBosalt();

} // namespace core
