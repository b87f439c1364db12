/*
 * Holds the main window's command tables as data built on first use. The small builders d, gizli
 * and acilir make Dugme values, and sayfa appends the close button to each page. barKey maps
 * command indexes 1 to 42 to keys; pencereKomutlari reads most of its keys through it, and
 * pencereKomutu finds an entry by key through a hash built once. kisayol searches the shortcut
 * list, and dugmeYetkileri flattens key groups into one row per toolbar and key. Returned
 * references point into function-local statics, so they stay valid for the program's life.
 */
#include "mainwindow/komuttablosu.h"

#include <QHash>

namespace anapencere {

namespace {

// Shared by the close button of every page and the close item of the barcode sub-menu.
const QString kapatIpucu = QStringLiteral("Programı kapatmak için tıklayın");

// Builds a visible, non-drop-down button; gizli and acilir start from it and set one flag.
Dugme d(const QString& anahtar, const QString& baslik, int resim, const QString& ipucu = QString()) {
    Dugme b;
    b.anahtar = anahtar;
    b.baslik = baslik;
    b.resim = resim;
    b.ipucu = ipucu;
    return b;
}

// Hidden buttons default to picture 0, meaning no picture.
Dugme gizli(const QString& anahtar, const QString& baslik, int resim = 0) {
    Dugme b = d(anahtar, baslik, resim);
    b.gizli = true;
    return b;
}

Dugme acilir(const QString& anahtar, const QString& baslik, int resim) {
    Dugme b = d(anahtar, baslik, resim);
    b.acilir = true;
    return b;
}

// The list is taken by value so the close button, key "kapat" with picture 1, can be appended.
// This is why the page tables below never list it.
Sayfa sayfa(const QString& baslik, int arac, QList<Dugme> dugmeler) {
    dugmeler.append(d(QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"), 1, kapatIpucu));
    return Sayfa{baslik, arac, dugmeler};
}

} // namespace

QString barKey(int indeks) {
    // Position i holds the key of command i + 1, so the array size komutSayisi must match the 42
    // entries. Example: barKey(4) reads anahtarlar[3], "odunc"; barKey(31) reads anahtarlar[30],
    // "islemrpr".
    static const char* const anahtarlar[komutSayisi] = {
        "kapat",    "kitap",     "uye",        "odunc",   "kitapAl",   "kitapAra", "user",
        "ayar",     "yedek",     "liste",      "bilgi",   "yardim",    "kasa",     "kitapLst",
        "gecikme",  "okunanlar", "enOkunan",   "uyelist", "okuyanlar", "enOkuyan", "kullanici",
        "kasaLst",  "tahsilat",  "donem",      "barkod",  "kitapKart", "uyeKarti", "tkitap",
        "tuye",     "tuyeGrp",   "islemrpr",   "iadesiz", "kunye",     "uyekunye", "kayip",
        "kurumtnm", "kbarkod",   "istatistik", "traf",    "sinifatla", "ubarkod",  "borclu"};
    // The range is checked before the subtraction, so 0 or 43 give the empty text instead of
    // reading outside the array. The keys are plain ASCII, so Latin-1 converts them unchanged.
    if (indeks < 1 || indeks > komutSayisi) return QString();
    return QString::fromLatin1(anahtarlar[indeks - 1]);
}

const QList<Sayfa>& sayfalar() {
    // Built once on the first call. The toolbar number arac is not the page position: SMS at
    // position 7 uses toolbar 8, and help at position 8 uses toolbar 7. A key may sit on several
    // pages with a different picture on each, because picture numbers belong to one toolbar's
    // image list. For example, uye is picture 3 on the first two pages but picture 2 on the member
    // page.
    static const QList<Sayfa> liste = {
        sayfa(QStringLiteral("Sık Kullanılanlar[1]"), 0,
              {d(QStringLiteral("kitap"), QStringLiteral("Kitap Kayıt [K]"), 2),
               d(QStringLiteral("uye"), QStringLiteral("Üye Kayıt [Y]"), 3),
               d(QStringLiteral("odunc"), QStringLiteral("Ödünç Verme [F11]"), 4),
               d(QStringLiteral("kitapAl"), QStringLiteral("Kitap Alma[F12]"), 5),
               d(QStringLiteral("kitapAra"), QStringLiteral("Kitap Arama [F3]"), 6),
               d(QStringLiteral("islemrpr"), QStringLiteral("İşlem Raporları [H]"), 7)}),
        sayfa(QStringLiteral("Kayıt İşlemleri[2]"), 1,
              {d(QStringLiteral("kitap"), QStringLiteral("Kitap Kayıt [K]"), 2),
               d(QStringLiteral("uye"), QStringLiteral("Üye Kayıt [Y]"), 3),
               d(QStringLiteral("user"), QStringLiteral("Kullanıcı Kayıtları [U]"), 4),
               gizli(QStringLiteral("kurum"), QStringLiteral("Kurum Kayıtları[V]"), 5)}),
        sayfa(QStringLiteral("Kitap İşlemleri [3]"), 2,
              {d(QStringLiteral("kitap"), QStringLiteral("Kitap Kayıt [K]"), 2),
               d(QStringLiteral("odunc"), QStringLiteral("Ödünç Verme [F11]"), 3),
               d(QStringLiteral("kitapAl"), QStringLiteral("Kitap Alma[F12]"), 4),
               d(QStringLiteral("kitapAra"), QStringLiteral("Kitap Arama [F3]"), 5),
               d(QStringLiteral("tkitap"), QStringLiteral("Toplu Kitap Güncelleme[P]"), 6),
               gizli(QStringLiteral("kayip"), QStringLiteral("Kayıp Kitap Girişi[J]"), 1)}),
        sayfa(QStringLiteral("Üye İşlemleri[4]"), 3,
              {d(QStringLiteral("uye"), QStringLiteral("Üye Kayıt [Y]"), 2),
               d(QStringLiteral("tahsilat"), QStringLiteral("Üye Borcu Tahsilatı [C]"), 3),
               d(QStringLiteral("tuye"), QStringLiteral("Toplu Üye Güncelleme[D]"), 4),
               d(QStringLiteral("tuyeGrp"), QStringLiteral("Toplu Üye Güncelle(Grup)[Z]"), 5)}),
        sayfa(QStringLiteral("Genel İşlemler [5]"), 4,
              {d(QStringLiteral("ayar"), QStringLiteral("Ayarlar[A]"), 2),
               d(QStringLiteral("tahsilat"), QStringLiteral("Üye Borcu Tahsilatı [C]"), 5),
               d(QStringLiteral("yedek"), QStringLiteral("Yedekleme[E]"), 3),
               d(QStringLiteral("kasa"), QStringLiteral("Kasa [S]"), 4),
               d(QStringLiteral("bakim"), QStringLiteral("Veritabanı Bakımı[L]"), 6)}),
        sayfa(QStringLiteral("Toplu İşlemler [6]"), 5,
              {d(QStringLiteral("tkitap"), QStringLiteral("T.Kitap Gncl[P]"), 2,
                 QStringLiteral("Toplu Kitap Güncelleme")),
               d(QStringLiteral("traf"), QStringLiteral("T. Raf Bilgisi Gncl[Crtl+R]"), 5,
                 QStringLiteral("Toplu Raf Bilgisi Güncelleme")),
               d(QStringLiteral("tuye"), QStringLiteral("T. Üye Gncl[D]"), 3, QStringLiteral("Toplu Üye Güncelleme")),
               d(QStringLiteral("tuyeGrp"), QStringLiteral("T. Üye Gncl(Grup)[Z]"), 4,
                 QStringLiteral("Üye/Grup Bazlı Toplu Üye Güncelleme")),
               d(QStringLiteral("toplufoto"), QStringLiteral("T. Üye Fotoğrafı [Ctrl+F]"), 11,
                 QStringLiteral("Toplu Üye Fotoğrafı Güncelleme")),
               d(QStringLiteral("sinifatla"), QStringLiteral("Sınıf Atlatma [Crtl+S]"), 6,
                 QStringLiteral("Sınıf Atlatma Sihirbazı")),
               d(QStringLiteral("excelkitap"), QStringLiteral("Excel'den Kitap Al[Ctrl+F11]"), 9,
                 QStringLiteral("Excel' den Kitap Al")),
               d(QStringLiteral("exceluye"), QStringLiteral("Excel'den Üye Al[Ctrl+F12]"), 10,
                 QStringLiteral("Excel'den Üye Al")),
               d(QStringLiteral("topluuyesil"), QStringLiteral("Toplu Üye Silme[Ctrl+U]"), 12,
                 QStringLiteral("Toplu Üye Silme")),
               d(QStringLiteral("toplukitapsil"), QStringLiteral("Toplu Kitap Silme[Ctrl+P]"), 13,
                 QStringLiteral("Toplu Kitap Silme"))}),
        sayfa(QStringLiteral("Liste ve Raporlar[7]"), 6,
              {d(QStringLiteral("islemrpr"), QStringLiteral("İşlem Raporları [H]"), 2),
               acilir(QStringLiteral("kitapLst"), QStringLiteral("Kitap Listeleri[F5]"), 3),
               gizli(QStringLiteral("kitapLst2"), QStringLiteral("Kitap Listesi[F5]"), 3),
               acilir(QStringLiteral("uyelist"), QStringLiteral("Üye Listeleri[F6]"), 10),
               gizli(QStringLiteral("grpuye"), QStringLiteral("Üye Listesi(Grup/Sınıf) [T]")),
               gizli(QStringLiteral("gecikme"), QStringLiteral("Gecikme Listesi[G]")),
               gizli(QStringLiteral("iadesiz"), QStringLiteral("İade Edilmeyen Kitaplar[X]")),
               gizli(QStringLiteral("kunye"), QStringLiteral("Kitap İnceleme [Q]")),
               gizli(QStringLiteral("uyekunye"), QStringLiteral("Üye İnceleme [M]")),
               gizli(QStringLiteral("okunanlar"), QStringLiteral("Okunanlar Listesi[O]")),
               gizli(QStringLiteral("enOkunan"), QStringLiteral("En Fazla Okunanlar[F]")),
               gizli(QStringLiteral("okuyanlar"), QStringLiteral("Okuyanlar Listesi[R]")),
               gizli(QStringLiteral("enOkuyan"), QStringLiteral("En Fazla Okuyanlar[N]")),
               d(QStringLiteral("kasaLst"), QStringLiteral("Kasa Listesi [W]"), 13),
               acilir(QStringLiteral("barkod"), QStringLiteral("Barkod[B]"), 15),
               d(QStringLiteral("istatistik"), QStringLiteral("İstatistikler[F4]"), 16),
               d(QStringLiteral("kimlik"), QStringLiteral("Üye Kimlik Kartı[T]"), 17),
               d(QStringLiteral("sayim"), QStringLiteral("Sayım Döküm Raporu[A]"), 18)}),
        sayfa(QStringLiteral("SMS[8]"), 8,
              {d(QStringLiteral("smsayar"), QStringLiteral("SMS Ayarları"), 2,
                 QStringLiteral("SMS Ayarlarınızı Yapılandırmak için tıklayınız")),
               d(QStringLiteral("smsGonder"), QStringLiteral("SMS Gönder"), 3),
               d(QStringLiteral("grupsms"), QStringLiteral("Grup SMS"), 4),
               d(QStringLiteral("smsSablon"), QStringLiteral("SMS Şablonları"), 5)}),
        sayfa(QStringLiteral("Yardım [F1]"), 7,
              {d(QStringLiteral("bilgi"), QStringLiteral("Bilgi [Ctrl+B]"), 2),
               d(QStringLiteral("yardim"), QStringLiteral("Yardım [F1]"), 3)}),
    };
    return liste;
}

// Matches the key exactly; any other key gives the empty list. Items carry picture 0. The first
// item of the kitapLst and uyelist menus has the same key as the button itself.
QList<Dugme> acilirMenu(const QString& dugmeAnahtari) {
    if (dugmeAnahtari == QLatin1String("kitapLst"))
        return {d(QStringLiteral("kitapLst"), QStringLiteral("Kitap Listesi [F5]"), 0),
                d(QStringLiteral("gecikme"), QStringLiteral("Geciken Kitaplar Listesi [G]"), 0),
                d(QStringLiteral("iadesiz"), QStringLiteral("İade Edilmeyen Kitaplar Listesi [X]"), 0),
                d(QStringLiteral("okunanlar"), QStringLiteral("Okunanlar Listesi [O]"), 0),
                d(QStringLiteral("enOkunan"), QStringLiteral("En Fazla Okunanlar[F]"), 0),
                d(QStringLiteral("kunye"), QStringLiteral("Kitap İnceleme [Q]"), 0),
                d(QStringLiteral("kayip"), QStringLiteral("Kayıp Kitaplar Listesi[Ctrl+K]"), 0),
                d(QStringLiteral("yipranmis"), QStringLiteral("Yıpranmış Kitaplar Listesi[Ctrl+Y]"), 0),
                d(QStringLiteral("silinen"), QStringLiteral("Silinen Kitap Listeleri[Ctrl+D]"), 0),
                d(QStringLiteral("isbn"), QStringLiteral("ISBN Kitap Listesi(Ctrl+N)"), 0)};
    if (dugmeAnahtari == QLatin1String("uyelist"))
        return {d(QStringLiteral("uyelist"), QStringLiteral("Üye Listesi [T]"), 0),
                gizli(QStringLiteral("grpUye"), QStringLiteral("Üye Listesi(Grup/Sınıf) [T]")),
                d(QStringLiteral("okuyanlar"), QStringLiteral("Kitap Okuyanlar Listesi [R]"), 0),
                d(QStringLiteral("enOkuyan"), QStringLiteral("En Fazla Kitap Okuyan Üyeler Listesi [N]"), 0),
                d(QStringLiteral("uyekunye"), QStringLiteral("Üye İnceleme[M]"), 0),
                d(QStringLiteral("borclu"), QStringLiteral("Borcu Olan Üyeler &Listesi[Ctrl+L]"), 0)};
    if (dugmeAnahtari == QLatin1String("barkod"))
        return {d(QStringLiteral("kbarkod"), QStringLiteral("Kitap Barkod"), 0),
                d(QStringLiteral("ubarkod"), QStringLiteral("Üye Barkod"), 0)};
    return {};
}

// The close item uses the key "gizle", which ozelKomutlar lists, rather than "kapat". Two captions
// are padded with 2 and 20 trailing spaces. kbarkod and ubarkod are the keys the window command
// table maps to frmBarkodYap and frmBarkodUye.
QList<Dugme> barkodAltMenusu() {
    return {d(QStringLiteral("kbarkod"), QStringLiteral("Kitap Barkodu [Ctrl+T]"), 2),
            d(QStringLiteral("ubarkod"), QStringLiteral("Üye Barkodu[Crtl+U]") + QString(2, QLatin1Char(' ')), 3),
            d(QStringLiteral("gizle"), QStringLiteral("Kapat[ESC]") + QString(20, QLatin1Char(' ')), 1, kapatIpucu)};
}

// The numbers are command indexes read through barKey: 2 to 6 give kitap, uye, odunc, kitapAl and
// kitapAra, and 31 gives islemrpr.
QList<MenuOgesi> pencereMenusu() {
    return {{2, QStringLiteral("Kitap Kayıt [K]")}, {3, QStringLiteral("Üye Kayıt [Y]")},
            {4, QStringLiteral("Ödüç Verme[F11]")}, {5, QStringLiteral("Kitap Alma[F12]")},
            {6, QStringLiteral("Kitap Arama[F3]")}, {31, QStringLiteral("İşlem Raporları[H]")}};
}

const QList<PencereKomutu>& pencereKomutlari() {
    // Built once by an immediately called lambda. Keys taken from barKey by index follow any
    // rename in that table. Keys with no index, such as yipranmis, isbn or the SMS keys, are
    // written out.
    static const QList<PencereKomutu> liste = [] {
        const QString frmMainAdi = QStringLiteral("frmMain");
        // modal and modeless leave degisken empty, so nothing is set on the window before it is
        // shown.
        auto modal = [](const QString& a, const QString& p) { return PencereKomutu{a, p, true, {}, {}}; };
        auto modeless = [](const QString& a, const QString& p) { return PencereKomutu{a, p, false, {}, {}}; };
        // liste opens the window modelessly with ListNo set to the given number. Example:
        // barKey(15) is gecikme, so gecikme opens frmKitapLst with ListNo 1.
        auto liste = [](const QString& a, const QString& p, int no) {
            return PencereKomutu{a, p, false, QStringLiteral("ListNo"), no};
        };
        // One list window serves several commands: frmKitapLst takes ListNo 0 to 8, and
        // frmUyeliste takes 0 to 3. Likewise odunc and kitapAl both open frmOdunc, with kitapAl
        // also setting tabOdunc to 1.
        const QString kitapLst = QStringLiteral("frmKitapLst");
        const QString uyeLst = QStringLiteral("frmUyeliste");
        // Thirty-five keys come from the command table by index, the others are written out.
        return QList<PencereKomutu>{
            {barKey(2), QStringLiteral("frmKitapKayit"), false, QStringLiteral("frmTip"), frmMainAdi},
            {barKey(3), QStringLiteral("frmUye"), false, QStringLiteral("frmTip"), frmMainAdi},
            modal(barKey(4), QStringLiteral("frmOdunc")),
            {barKey(5), QStringLiteral("frmOdunc"), true, QStringLiteral("tabOdunc"), 1},
            modal(barKey(6), QStringLiteral("frmKitapAra")),
            {barKey(7), QStringLiteral("frmUser"), true, QStringLiteral("btnKapat"), false},
            {barKey(9), QStringLiteral("frmYedek"), true, QStringLiteral("dbgeriyukle"), false},
            modal(barKey(11), QStringLiteral("hakkinda")),
            modeless(barKey(13), QStringLiteral("frmkasa")),
            {barKey(22), QStringLiteral("frmKasaListe"), false, QStringLiteral("kasaGoster"), false},
            modal(barKey(23), QStringLiteral("frmTahsilat")),
            liste(barKey(14), kitapLst, 0),
            liste(barKey(15), kitapLst, 1),
            liste(barKey(16), kitapLst, 2),
            liste(barKey(17), kitapLst, 3),
            liste(barKey(32), kitapLst, 4),
            liste(barKey(35), kitapLst, 5),
            liste(QStringLiteral("yipranmis"), kitapLst, 6),
            liste(QStringLiteral("silinen"), kitapLst, 7),
            liste(QStringLiteral("isbn"), kitapLst, 8),
            liste(barKey(18), uyeLst, 0),
            liste(barKey(19), uyeLst, 1),
            liste(barKey(20), uyeLst, 2),
            liste(barKey(42), uyeLst, 3),
            {barKey(33), QStringLiteral("frmKunye"), false, QStringLiteral("frmName"), frmMainAdi},
            {barKey(34), QStringLiteral("frmKunyeUye"), false, QStringLiteral("frmName"), frmMainAdi},
            modeless(barKey(31), QStringLiteral("frmRaporlar")),
            modeless(barKey(38), QStringLiteral("frmIstatistik")),
            modal(barKey(28), QStringLiteral("frmTopluKitap")),
            modal(barKey(29), QStringLiteral("frmTopluUye")),
            modal(barKey(30), QStringLiteral("frmTopluUyeGrp")),
            modal(barKey(39), QStringLiteral("frmTopluRaf")),
            modal(barKey(40), QStringLiteral("frmSinifAtla")),
            modal(QStringLiteral("toplufoto"), QStringLiteral("frmTopluUyeFoto")),
            modal(QStringLiteral("topluuyesil"), QStringLiteral("frmTopluUyeSil")),
            modal(QStringLiteral("toplukitapsil"), QStringLiteral("frmTopluKitapSil")),
            modeless(QStringLiteral("sayim"), QStringLiteral("frmSayimDokum")),
            modeless(barKey(37), QStringLiteral("frmBarkodYap")),
            modeless(barKey(41), QStringLiteral("frmBarkodUye")),
            modeless(QStringLiteral("kimlik"), QStringLiteral("frmUyeKimlik")),
            modal(QStringLiteral("excelkitap"), QStringLiteral("frmExcelKitapAl")),
            modal(QStringLiteral("exceluye"), QStringLiteral("frmExcelUyeAl")),
            modal(QStringLiteral("smsayar"), QStringLiteral("frmSMSAyar")),
            modal(QStringLiteral("smsGonder"), QStringLiteral("frmSMS")),
            modal(QStringLiteral("grupsms"), QStringLiteral("frmSMSGrup")),
            modal(QStringLiteral("smsSablon"), QStringLiteral("frmSMSSablon")),
        };
    }();
    return liste;
}

const PencereKomutu* pencereKomutu(const QString& anahtar) {
    // Maps each key to its position in pencereKomutlari and is built once. QHash::insert replaces
    // an existing value, so a repeated key would resolve to its last entry.
    static const QHash<QString, int> dizin = [] {
        QHash<QString, int> h;
        const auto& l = pencereKomutlari();
        for (int i = 0; i < l.size(); ++i)
            h.insert(l[i].anahtar, i);
        return h;
    }();
    const auto it = dizin.constFind(anahtar); // exact, case-sensitive
    // The pointer addresses an element of the static list and stays valid. An unknown key gives
    // nullptr.
    return it == dizin.constEnd() ? nullptr : &pencereKomutlari()[it.value()];
}

QStringList ozelKomutlar() {
    // barKey(8), barKey(12) and barKey(1) are ayar, yardim and kapat. None of the five keys has an
    // entry in pencereKomutlari, so pencereKomutu gives nullptr for them.
    return {barKey(8), barKey(12), barKey(1), QStringLiteral("gizle"), QStringLiteral("bakim")};
}

const QList<Kisayol>& kisayollar() {
    using T = Kisayol::Test;
    static const QList<Kisayol> liste = [] {
        // s builds a shortcut tested against a rights slot, and y builds one with no test. Both
        // default to the panel test on and to not swallowing the next key. The literal Kisayol
        // entries below follow the field order tus, ctrl, test, slot, sayfa, panelTesti, gec,
        // eylem.
        auto s = [](int tus, int slot, const QString& eylem, bool panel = true, bool gec = false) {
            return Kisayol{tus, false, T::Slot, slot, -1, panel, gec, eylem};
        };
        auto y = [](int tus, const QString& eylem, bool panel = true, bool gec = false) {
            return Kisayol{tus, false, T::Yok, -1, -1, panel, gec, eylem};
        };
        // Takes a copy of a shortcut built by s or y and sets only its Ctrl flag.
        auto ctrl = [](Kisayol k) {
            k.ctrl = true;
            return k;
        };
        QList<Kisayol> l;
        // Function keys.
        l << y(Qt::Key_F1, QStringLiteral("yardim"), false);
        // F2 alone uses the PanelUstte test; it has no panel test and sets gec.
        l << Kisayol{Qt::Key_F2, false, T::PanelUstte, -1, -1, false, true, QStringLiteral("ayarKaydet")};
        l << s(Qt::Key_F3, 5, QStringLiteral("kitapAra"), false);
        l << s(Qt::Key_F4, 7, QStringLiteral("istatistik"));
        l << s(Qt::Key_F5, 7, QStringLiteral("kitapLst"));
        l << s(Qt::Key_F6, 7, QStringLiteral("uyelist"));
        l << y(Qt::Key_F10, QStringLiteral("bos"), false);
        // F11 uses slot 3 and F12 uses slot 2, the same slots dugmeYetkileri gives the odunc and
        // kitapAl buttons on toolbar 0.
        l << s(Qt::Key_F11, 3, QStringLiteral("odunc"), false);
        l << s(Qt::Key_F12, 2, QStringLiteral("kitapAl"), false);
        // Digits and letters.
        for (int n = 1; n <= 6; ++n)
            l << y(Qt::Key_0 + n, QStringLiteral("sayfa:%1").arg(n - 1), true, true);
        // The loop above binds keys 1 to 6 to sayfa:0 to sayfa:5. Qt::Key_0 + n works because Qt's
        // digit key codes are consecutive, so n = 1 gives Key_1 and page 0. Key 7 is the only page
        // key that also needs a slot, slot 7.
        l << s(Qt::Key_7, 7, QStringLiteral("sayfa:6"), true, true);
        l << y(Qt::Key_8, QStringLiteral("sayfa:7"), true, true);
        l << s(Qt::Key_A, 7, QStringLiteral("sayim"));
        l << s(Qt::Key_B, 7, QStringLiteral("barkodMenu"), true, true);
        l << s(Qt::Key_C, 4, QStringLiteral("tahsilat"));
        l << s(Qt::Key_D, 1, QStringLiteral("tuye"));
        l << s(Qt::Key_E, 9, QStringLiteral("yedek"));
        l << s(Qt::Key_F, 7, QStringLiteral("enOkunan"));
        l << s(Qt::Key_G, 7, QStringLiteral("gecikme"));
        l << s(Qt::Key_H, 7, QStringLiteral("islemrpr"));
        l << s(Qt::Key_K, 0, QStringLiteral("kitap"));
        // L passes bakim to the dispatcher and is open to administrators only.
        l << Kisayol{Qt::Key_L, false, T::Yonetici, -1, -1, true, false, QStringLiteral("komut:bakim")};
        l << s(Qt::Key_M, 7, QStringLiteral("uyekunye"));
        l << s(Qt::Key_N, 7, QStringLiteral("enOkuyan"));
        l << s(Qt::Key_O, 7, QStringLiteral("okunanlar"));
        l << s(Qt::Key_P, 0, QStringLiteral("tkitap"));
        l << s(Qt::Key_Q, 7, QStringLiteral("kunye"));
        l << s(Qt::Key_R, 7, QStringLiteral("okuyanlar"));
        l << s(Qt::Key_S, 4, QStringLiteral("kasa"));
        // kimlik has an entry in the window command table, frmUyeKimlik.
        l << s(Qt::Key_T, 4, QStringLiteral("komut:kimlik"), true, true);
        l << y(Qt::Key_U, QStringLiteral("user"));
        l << s(Qt::Key_W, 4, QStringLiteral("kasaLst"), true, true);
        l << s(Qt::Key_X, 7, QStringLiteral("iadesiz"));
        l << s(Qt::Key_Y, 1, QStringLiteral("uye"));
        l << s(Qt::Key_Z, 1, QStringLiteral("tuyeGrp"));
        // Ctrl with a key.
        l << ctrl(s(Qt::Key_1, 6, QStringLiteral("ayar")));
        // Ctrl+2 to Ctrl+4 give tab1:1 to tab1:3, each passing only while that page of the lower
        // panel is visible. They have no panel test and do not swallow the next key.
        for (int n = 1; n <= 3; ++n)
            l << Kisayol{Qt::Key_1 + n, true, T::Tab1Sayfa, -1, n, false, false, QStringLiteral("tab1:%1").arg(n)};
        l << ctrl(s(Qt::Key_F11, 0, QStringLiteral("excelkitap")));
        l << ctrl(s(Qt::Key_F12, 1, QStringLiteral("exceluye")));
        l << ctrl(y(Qt::Key_B, QStringLiteral("bilgi")));
        l << ctrl(s(Qt::Key_D, 7, QStringLiteral("silinen")));
        l << ctrl(s(Qt::Key_F, 1, QStringLiteral("toplufoto")));
        l << ctrl(s(Qt::Key_K, 7, QStringLiteral("kayip")));
        l << ctrl(s(Qt::Key_L, 7, QStringLiteral("borclu")));
        l << ctrl(s(Qt::Key_N, 7, QStringLiteral("isbn")));
        // Ctrl+P and Ctrl+U, like L, test for an administrator rather than a slot, matching the
        // slot -1 rows of their buttons in dugmeYetkileri.
        l << Kisayol{Qt::Key_P, true, T::Yonetici, -1, -1, true, false, QStringLiteral("toplukitapsil")};
        l << ctrl(s(Qt::Key_R, 0, QStringLiteral("traf")));
        l << ctrl(s(Qt::Key_S, 1, QStringLiteral("sinifatla")));
        l << ctrl(s(Qt::Key_T, 7, QStringLiteral("barkodYap"), false));
        l << Kisayol{Qt::Key_U, true, T::Yonetici, -1, -1, true, false, QStringLiteral("topluuyesil")};
        l << ctrl(s(Qt::Key_Y, 7, QStringLiteral("yipranmis")));
        return l;
    }();
    return liste;
}

const Kisayol* kisayol(int tus, bool ctrl) {
    // A linear search on the exact key and Ctrl flag. Each pair appears once in the list, so the
    // first match is the only one. Ctrl+A gives nullptr although A alone has an entry.
    for (const Kisayol& k : kisayollar())
        if (k.tus == tus && k.ctrl == ctrl) return &k;
    return nullptr;
}

const QList<DugmeYetkisi>& dugmeYetkileri() {
    static const QList<DugmeYetkisi> liste = [] {
        QList<DugmeYetkisi> l;
        // Appends one row per key, all sharing the toolbar number and slot. The table is therefore
        // flat, and one key may have rows on several toolbars: kitap has slot 0 on toolbars 0, 1
        // and 2.
        auto ekle = [&l](int arac, const QStringList& anahtarlar, int slot) {
            for (const QString& a : anahtarlar)
                l.append({arac, a, slot});
        };
        ekle(6, {QStringLiteral("barkod")}, 8);
        ekle(8, {QStringLiteral("smsayar")}, -1);
        ekle(5, {QStringLiteral("tkitap"), QStringLiteral("traf"), QStringLiteral("excelkitap")}, 0);
        ekle(5,
             {QStringLiteral("tuye"), QStringLiteral("sinifatla"), QStringLiteral("tuyeGrp"),
              QStringLiteral("toplufoto"), QStringLiteral("exceluye")},
             1);
        // Example: a user holding slot 1 but not slot 0 sees tuye on toolbar 5 but not tkitap, and
        // sees neither of these two, whose slot is -1.
        ekle(5, {QStringLiteral("topluuyesil"), QStringLiteral("toplukitapsil")}, -1);
        ekle(4, {QStringLiteral("ayar")}, 6);
        ekle(4, {QStringLiteral("yedek")}, 9);
        ekle(4, {QStringLiteral("kasa"), QStringLiteral("tahsilat")}, 4);
        ekle(4, {QStringLiteral("bakim")}, -1);
        ekle(0, {QStringLiteral("kitap")}, 0);
        ekle(0, {QStringLiteral("uye")}, 1);
        ekle(0, {QStringLiteral("odunc")}, 3);
        ekle(0, {QStringLiteral("kitapAl")}, 2);
        ekle(0, {QStringLiteral("kitapAra")}, 5);
        ekle(0, {QStringLiteral("islemrpr")}, 7);
        ekle(1, {QStringLiteral("kitap")}, 0);
        ekle(1, {QStringLiteral("uye")}, 1);
        ekle(2, {QStringLiteral("kitap"), QStringLiteral("tkitap")}, 0);
        ekle(2, {QStringLiteral("odunc")}, 3);
        ekle(2, {QStringLiteral("kitapAl")}, 2);
        ekle(2, {QStringLiteral("kitapAra")}, 5);
        ekle(3, {QStringLiteral("uye"), QStringLiteral("tuye"), QStringLiteral("tuyeGrp")}, 1);
        ekle(3, {QStringLiteral("tahsilat")}, 4);
        return l;
    }();
    return liste;
}

} // namespace anapencere
