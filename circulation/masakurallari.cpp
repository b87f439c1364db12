/*
 * Implements the loan desk's rules that need no window: reading a typed book number and a scanned
 * member card, the status and warning texts, the day counter, Turkish number conversion and the
 * lending decision. oduncKarari runs its checks in a fixed order and returns at the first refusal,
 * so a later check never runs once an earlier one refuses. Only when no check refuses does it
 * build the optional Yes/No question. It reads the settings through core::Ayarlar and the general
 * book limit through kitapSiniriAl. The boxes are built by mesaj and sinirMesaji, and every
 * multi-line text breaks its lines with crlf.
 */
#include "circulation/masakurallari.h"

#include "circulation/odunckurallari.h"
#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/ortakislemler.h"

#include <QLocale>

namespace dolasim {

namespace {

// The line break of every multi-line text the desk shows.
const QString crlf = QStringLiteral("\r\n");

// The Turkish locale writes and reads a comma as the decimal separator, so sayiOku reads "1234,5"
// as 1234.5.
QLocale turkce() {
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

// The leading decimal number of a text, not rounded: blanks skipped, optional sign, digits and "." as the
// decimal point up to the first other character; 0 when there is none.
double basDeger(const QString& metin) {
    // Trace: "  12.5 adet" skips the blanks, collects "12.5" and stops at the space, giving 12.5;
    // "-3x" gives -3.
    int i = 0;
    while (i < metin.size() && metin.at(i).isSpace())
        ++i;
    QString sayi;
    if (i < metin.size() && (metin.at(i) == u'-' || metin.at(i) == u'+')) sayi += metin.at(i++);
    bool nokta = false;
    for (; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c >= u'0' && c <= u'9')
            sayi += c;
        else if (c == u'.' && !nokta) {
            nokta = true;
            sayi += c;
        } else
            break;
    }
    // An empty or sign-only text does not convert and reads 0, as "abc" or "-" do.
    bool tamam = false;
    const double deger = sayi.toDouble(&tamam);
    return tamam ? deger : 0;
}

// Boxes without explicit buttons get a single Ok.
MasaMesaji mesaj(const QString& baslik, const QString& metin, platform::Ui::Icon ikon,
                 platform::Ui::Buttons dugmeler = platform::Ui::Ok) {
    return MasaMesaji{baslik, metin, ikon, dugmeler};
}

// Three lines titled "Hata": the fixed refusal, the caller's limit line, then the advice line.
MasaMesaji sinirMesaji(const QString& ikinciSatir) {
    return mesaj(QStringLiteral("Hata"),
                 QStringLiteral("Bu üyeye daha fazla kitap veremezsiniz.") + crlf + ikinciSatir + crlf +
                     QStringLiteral("İşlemi yapabilmeniz için ayarlarınızı kontrol ediniz veya lütfen  Rorovuvav "
                                    "Yöneticinizle görüşünüz"),
                 platform::Ui::Icon::Information);
}

} // namespace

QString masaBasligi() {
    return core::programBasligi();
}

QString kitapNumarasiNormallestir(const QString& metin, bool barkodOkuyucu) {
    // Non-reader mode only pads: "123" becomes "0000000000123"; a text longer than 13 characters
    // is not cut.
    QString p = metin.rightJustified(13, u'0');
    if (barkodOkuyucu) {
        // Reader mode, 13 characters: "1234567890128" keeps "123456789012", which is then padded
        // to "0123456789012".
        p = p.left(12);
        if (metin.trimmed().size() < 12) {
            QString t = metin;
            // For a trimmed input shorter than 12, the text goes through core::ean13Tamamla and
            // the first 12 characters of its result are used instead.
            p = core::ean13Tamamla(t).left(12);
        }
        p = p.rightJustified(13, u'0');
    }
    return p;
}

QString uyeKartNumarasi(const QString& metin) {
    QString n = metin.trimmed();
    // 11 characters: "12345678901" is padded to "0012345678901", its first 12 are "001234567890",
    // and the result is "1234567890".
    if (n.size() == 11 || n.size() == 12) n = n.rightJustified(13, u'0');
    QString rakamlar;
    for (const QChar c : n.left(12)) {
        if (c == u' ') continue;
        // A non-digit ends the number, so a card starting with a letter yields no digits.
        if (c < u'0' || c > u'9') break;
        rakamlar += c;
    }
    // At least one character stays, so "000" gives "0".
    while (rakamlar.size() > 1 && rakamlar.startsWith(u'0'))
        rakamlar.remove(0, 1);
    if (rakamlar.isEmpty()) rakamlar = QStringLiteral("0");
    // More than 10 digits keeps only the last ten: "123456789012" gives "3456789012".
    if (rakamlar.size() > 10) rakamlar = rakamlar.right(10);
    return rakamlar;
}

QString kitapUyariMetni(bool vip, bool fotokopi, bool sabit) {
    QString metin;
    // The VIP line ends with a line break and the other two start with a blank; all that apply are
    // joined in order, so vip and sabit give two lines.
    if (vip) metin = QStringLiteral("Bu kitabı sadece VIP üyeler alabilir.") + crlf;
    if (fotokopi) metin += QStringLiteral(" Bu kitap fotokopi için verilemez.");
    if (sabit) metin += QStringLiteral(" Bu kitap ödünç verilemez.");
    return metin;
}

QString durumKelimesi(bool oduncte, bool isaretli, bool sabit, bool vip) {
    // A copy on loan shows "Dışarıda" whatever its flags; isaretli with neither flag gives
    // "Mevcut".
    if (oduncte) return QStringLiteral("Dışarıda");
    if (isaretli) {
        if (sabit && vip) return QStringLiteral("Ö.V,VİP*");
        if (vip) return QStringLiteral("VİP*");
        if (sabit) return QStringLiteral("Ö.V*");
    }
    return QStringLiteral("Mevcut");
}

QString gunSayisiMetni(const QDate& verilis, const QDate& gelecek) {
    // Two weeks between the dates gives "14", a line break and "Gün"; a gelecek before verilis
    // gives a negative count.
    return QString::number(verilis.daysTo(gelecek)) + crlf + QStringLiteral("Gün");
}

QString sayiMetni(double deger) {
    return turkce().toString(deger, 'g', 15);
}

double sayiOku(const QString& metin) {
    bool tamam = false;
    const double deger = turkce().toDouble(metin.trimmed(), &tamam);
    return tamam ? deger : 0;
}

OduncKarari oduncKarari(const OduncDurumu& d) {
    using platform::Ui;
    OduncKarari karar;
    const QString baslik = masaBasligi();
    const QString yonetici = QStringLiteral("Lütfen Rorovuvav Yöneticinizle görüşünüz");
    // When the member is both closed and blocked, the closed texts win; without the edit right the
    // second line sends the user to the administrator.
    if (d.uyePasif || d.uyeBloke) {
        const QString ilk = d.uyePasif ? QStringLiteral("Bu Üye Pasif Durumda herhangi bir işlem yapılamaz.")
                                       : QStringLiteral("Bu Üyenin üyeliği bloke durumdadır herhangi bir işlem "
                                                        "yapılamaz.");
        const QString ikinci = !d.uyeDuzenlemeYetkisi ? yonetici
                               : d.uyePasif
                                   ? QStringLiteral("Düzenle butonuna basarak Üyeyi Aktif hale getirebilirsiniz")
                                   : QStringLiteral("Düzenle butonuna basarak Üyeyi Blokesini kadlırabilirsiniz");
        karar.ret = mesaj(baslik, ilk + crlf + ikinci, Ui::Icon::Critical);
        karar.onayKapat = true;
        return karar;
    }

    // These refusals are titled "Hata" and leave onayKapat false. A non-VIP member is refused for
    // a VIP-only title, else for a photocopy or not-lendable one. In multi-lend a VIP member is
    // never refused here; a single VIP member is refused only for a photocopy or not-lendable
    // title that is not VIP-only.
    if (core::Ayarlar::chkOduncVerilmez()) {
        QString ret;
        if (d.coklu) {
            if (!d.uyeVip) {
                if (d.vip)
                    ret = QStringLiteral("Ödünç Listenizde Sadece VIP üyelere verilebilecek kitaplar mevcut.");
                else if (d.fotokopi || d.sabit)
                    ret = QStringLiteral("Ödünç Listenizde Ödünç Verilemeyecek(Fotokopi veya Ödünç Verilemez) "
                                         "kitaplar mevcut.");
            }
        } else if (!d.uyeVip) {
            if (d.vip)
                ret = QStringLiteral("Bu kitap sadece VIP üyelere verilebilir.");
            else if (d.fotokopi || d.sabit)
                ret = QStringLiteral("Bu kitap ödünç verilemez.");
        } else if ((d.fotokopi || d.sabit) && !d.vip) {
            ret = QStringLiteral("Bu kitap ödünç verilemez.");
        }
        if (!ret.isEmpty()) {
            karar.ret = mesaj(QStringLiteral("Hata"), ret, Ui::Icon::Critical);
            return karar;
        }
    }

    // The count after lending: 4 open loans and 1 copy now give 5.
    const int n = d.eldeki + d.verilecek;
    if (d.uyeVip && core::Ayarlar::chkVipProfil()) {
        // When ChkVIP(1) answers true, no limit is checked for the VIP member.
        if (!core::Ayarlar::ChkVIP(1)) {
            const QString ayar = core::Ayarlar::txtAyar(8);
            // The setting is compared unrounded: with "5", five books pass and a sixth is refused;
            // an empty setting reads 0 and refuses any lending. The box quotes the setting text as
            // typed.
            if (basDeger(ayar) < n) {
                karar.ret = sinirMesaji(QStringLiteral("VIP üyelere en fazla ") + ayar +
                                        QStringLiteral(" adet kitap verilebilir"));
                return karar;
            }
        }
    } else {
        // Members not covered by the VIP branch, including VIP members while chkVipProfil is off,
        // use their profile's limit: with 3, a total of 4 is refused. A local copy is passed, so d
        // stays unchanged.
        qint16 profil = d.uyeProfilId;
        const qint16 sinir = kitapSiniriAl(profil);
        if (n > sinir) {
            karar.ret = sinirMesaji(QStringLiteral("Bu Üyeye en fazla ") + QString::number(sinir) +
                                    QStringLiteral(" adet kitap verilebilir"));
            return karar;
        }
    }

    QString soru;
    if (d.coklu) {
        // The not-lendable question wins over the VIP one and is skipped only when both the member
        // and the title are VIP.
        if ((d.sabit || d.fotokopi) && (!d.uyeVip || !d.vip))
            soru = QStringLiteral("Listenizde ödünç verilemez kitaplar mevcut devam etmek istiyormusunuz?");
        else if (!d.uyeVip && d.vip)
            soru = QStringLiteral("Listenizde sadece VIP üyelere verilebilir kitaplar mevcut.Devam etmek "
                                  "istiyormusunuz?");
    } else {
        if ((d.sabit || d.fotokopi) && (!d.uyeVip || !d.vip))
            soru = QStringLiteral("Bu kitap ödünç verilemez devam etmek istiyormusunuz?");
        else if (!d.uyeVip && d.vip)
            soru = QStringLiteral("Bu kitap sadece VIP üyelere verilebilir.Devam etmek istiyormusunuz?");
    }
    if (!soru.isEmpty()) karar.soru = mesaj(baslik, soru, Ui::Icon::Question, Ui::Yes | Ui::No);
    return karar;
}

MasaMesaji gecikmeSorusu(const QString& bedelMetni) {
    using platform::Ui;
    // Yes collects and takes the book back, No takes it back without collecting, Cancel ends the
    // command.
    return mesaj(QStringLiteral("Tahsilat"),
                 QStringLiteral("Üyeden ") + bedelMetni + QStringLiteral(" gecikme bedeli tahsil edilmesi gerekiyor.") +
                     crlf + QStringLiteral("Tahsilatı  Şimdi Yapmak ve Kitabı Almak için EVET butonuna,") + crlf +
                     QStringLiteral("Tahsilatı Yapmadan Kitabı almak için HAYIR butonuna,") + crlf +
                     QStringLiteral("İşlemi iptal etmek için İPTAL butonuna basınız.") + crlf +
                     QStringLiteral("Uyarı:Lütfen kitabı almadan  EVET veya HAYIR butonlarına basmayınız."),
                 Ui::Icon::Question, Ui::Yes | Ui::No | Ui::Cancel);
}

} // namespace dolasim
