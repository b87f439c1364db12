#pragma once
// The login without its window: the wrong-password counter with its MD5 twin, the check of a typed user name
// and password against tbuser, and the password re-check of the logged-in user.
//
// The counter (girisHakki) is the number of wrong logins left. It lives in the current user's registry store
// under regKok + "\Settings", as a number value named by the md5 of a fixed word; its twin is the text value
// "CLSID:{<the same digest>}" under "Software\Register", holding the md5 of the counter's decimal text. A counter
// whose twin does not match (or that is missing, or outside 0 to 255) counts as tampered and is set to 0.
#include <QString>
#include <QtGlobal>

namespace core {

// A full counter: the value after a good login and after the first administrator is made.
constexpr int girisHakkiTam = 50;

// The name of the counter's value under regKok + "\Settings" (32 hex digits).
QString girisHakkiDegerAdi();
// The key path of the counter: regKok + "\Settings".
QString girisHakkiAnahtari();
// The key path and the value name of the twin.
QString girisHakkiIkizAnahtari();
QString girisHakkiIkizAdi();

// Reads the counter and checks its twin; a tampered counter is written back as 0 with its twin, and 0 is the
// answer.
int girisHakkiOku();
// Writes the twin and the counter (0 to 255).
void girisHakkiYaz(int hak);

// The outcome of one press of the login's OK button, after its two empty checks.
enum class GirisSonucu {
    Basarili, // the globals of the logged-in user are filled and the counter is full again
    Hatali,   // no such live user, a wrong password, or the table could not be read; the counter went down
    Engelli,  // the user is blocked; the counter is unchanged
    HakYok    // the counter is 0 and the user is no administrator; the counter is unchanged
};

// Checks a login: the live user whose user name equals the given name without blanks around it (letter case
// ignored, the name as a parameter value) and whose stored digest equals md5 of the password as typed. Reads
// and keeps the counter as described above; on success fills the globals of core/oturum.h.
GirisSonucu girisDenetle(const QString& kullaniciAdi, const QString& sifre);

// The main window's caption after a login: "Tarvex Rorovuvav Zelta", then " Yönetici: " or " Kullanıcı: ",
// then the display name of the logged-in user.
QString oturumBasligi();

// The password re-check of the logged-in user: whether the stored digest of the row kullaniciId equals md5 of
// the text exactly as given. False when the row cannot be read. Shows and changes nothing.
bool sifreDogrula(const QString& metin);

} // namespace core
