/*
 * Converts the user window's rights ticks into the stored rights text and back, builds the display
 * name, and writes tbuser rows. The rights text holds one character per slot, so yetkiMetni,
 * yetkiTikleri and yetkiSlotlari share the slot order of yetkiBasliklari. kullaniciKaydet wraps
 * kullaniciYaz with one schema-upgrade retry. oturumuDoldur and oturumuBosalt set and clear the
 * session globals, and kullaniciYaz reads kullaniciGorunen from them for its author columns, so
 * those columns hold whatever display name the session has at the time of the write.
 */
#include "core/kullanicilar.h"

#include "core/md5.h"
#include "core/oturum.h"
#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <algorithm>

namespace core {

QStringList yetkiBasliklari() {
    return {
        QStringLiteral("Kitap Kayıt Edebilme/Düzenleme-Toplu Kitap Bilgisi Güncelleme"),
        QStringLiteral("Yeni Üye Kayıt Edebilme/Üye Kayıtlarını Düzenleme -Toplu Üye Güncelleme"),
        QStringLiteral("Kitap Geri Alma"),
        QStringLiteral("Kitap Ödünç Verme"),
        QStringLiteral("Kasa Kayıtları"),
        QStringLiteral("Kitap Arama"),
        QStringLiteral("Ayarları Düzenleme"),
        QStringLiteral("Listeleri İnceleme"),
        QStringLiteral("Yazdırma(Tüm Alanlardaki Yazdırmalar ve Excel' e Aktarma)"),
        QStringLiteral("Yedekleme İşlemleri"),
    };
}

// Always yields yetkiSayisi + 1 characters. For ticks {true, false, true} the text is "1010000000"
// plus the final "0", eleven in all, which matches the eleven slots that yetkiSlotlari reads.
QString yetkiMetni(const QList<bool>& tikler) {
    QString metin;
    for (int i = 0; i < yetkiSayisi; ++i)
        metin += (i < tikler.size() && tikler.at(i)) ? QLatin1Char('1') : QLatin1Char('0');
    metin += QLatin1Char('0');
    return metin;
}

// Always answers yetkiSayisi ticks, and the eleventh character of the text is never read. A short
// text such as "11" gives two ticks, then eight unticked.
QList<bool> yetkiTikleri(const QString& yetkiler) {
    QList<bool> tikler;
    for (int i = 0; i < yetkiSayisi; ++i)
        tikler.append(i < yetkiler.size() && yetkiler.at(i) == QLatin1Char('1'));
    return tikler;
}

// Reads at most 11 characters. The administrator flag only raises the slots the text reaches: an
// administrator with a five-character text gets slots 0 to 4 true and the rest false, and with an
// empty text every slot stays false.
std::array<bool, 11> yetkiSlotlari(const QString& yetkiler, bool yonetici) {
    std::array<bool, 11> slotlar{};
    const int son = std::min<int>(int(yetkiler.size()), int(slotlar.size()));
    for (int p = 0; p < son; ++p)
        slotlar[p] = yonetici || yetkiler.at(p) == QLatin1Char('1');
    return slotlar;
}

QString gorunenAd(const QString& isim, const QString& kullaniciAdi) {
    // The cut uses the user name's length before trimming, so blanks around the user name shorten
    // the full-name part even though they are trimmed from the output. With user name "admin" (5
    // characters) the first 23 characters of the full name are kept; a user name of 28 characters
    // or more keeps none of it.
    const int uzunluk = std::max<int>(0, 28 - int(kullaniciAdi.size()));
    return isim.left(uzunluk) + QLatin1Char('(') + kullaniciAdi.trimmed() + QLatin1Char(')');
}

bool kullaniciAdiAlindi(const QString& kullaniciAdi, qint32 haricId) {
    db::Connection baglanti;
    baglanti.open(baglantiCumlesi());
    db::Recordset kayitlar;
    // haricId leaves out the row being edited, so keeping a user's own name does not count as
    // taken. Rows marked silindi never block a name.
    kayitlar.open(QStringLiteral("select id from tbuser where silindi=false and username=? and id<>?"), baglanti,
                  db::CursorType::Keyset, db::LockType::ReadOnly, {kullaniciAdi, haricId});
    return kayitlar.recordCount() > 0;
}

qint32 kullaniciYaz(const KullaniciBilgisi& bilgi) {
    // One timestamp serves every stamp of the row, so kayittar and silinme of an update agree.
    const QDateTime simdi = platform::Clock::now();
    const bool sifreVar = !bilgi.sifre.isEmpty();
    // Computed even for an empty password; it is only written when sifreVar holds.
    const QString sifreOzeti = md5(bilgi.sifre.trimmed());

    db::Connection baglanti;
    baglanti.open(baglantiCumlesi());
    // Nothing is committed before islem.commit(). A throw from the insert, the id read or the
    // row-count check leaves the transaction uncommitted.
    db::Transaction islem(baglanti);
    qint32 id = bilgi.id;
    if (id == 0) {
        // A new row with an empty password stores a null sifre, not the digest of an empty text.
        baglanti.execute(QStringLiteral("insert into tbuser (adi, username, sifre, yonetici, bloke, yetkiler, "
                                        "olusturan, kayittar, silindi, adi2, username2) "
                                        "values (?, ?, ?, ?, ?, ?, ?, ?, false, ?, ?)"),
                         {bilgi.adi, bilgi.username, sifreVar ? QVariant(sifreOzeti) : QVariant(), bilgi.yonetici,
                          bilgi.bloke, bilgi.yetkiler, kullaniciGorunen, simdi, bilgi.adi, bilgi.username});
        // The new id is taken as the highest id, read on the same connection inside the same
        // transaction.
        db::Recordset son;
        son.open(QStringLiteral("select max(id) as sonId from tbuser"), baglanti, db::CursorType::Keyset,
                 db::LockType::ReadOnly);
        id = son.value(QStringLiteral("sonId")).toInt();
    } else {
        // The previous values are those of the row before this statement changes it.
        QString sql = QStringLiteral("update tbuser set adi2=adi, username2=username, silen=?, silinme=?, adi=?, "
                                     "username=?, yonetici=?, olusturan=?, kayittar=?, yetkiler=?, bloke=?");
        // The order follows the placeholders: silen and olusturan both get the display name,
        // silinme gets today's date and kayittar the full time.
        QVariantList degerler{kullaniciGorunen, simdi.date(), bilgi.adi,      bilgi.username, bilgi.yonetici,
                              kullaniciGorunen, simdi,        bilgi.yetkiler, bilgi.bloke};
        // With an empty password, sifre is left out of the statement, so the stored digest stays.
        if (sifreVar) {
            sql += QStringLiteral(", sifre=?");
            degerler.append(sifreOzeti);
        }
        sql += QStringLiteral(" where id=?");
        degerler.append(id);
        // Any count other than one, for example 0 for an unknown id, throws before the commit.
        if (baglanti.execute(sql, degerler) != 1) throw db::DbError(QStringLiteral("Kullanıcı kaydı bulunamadı"));
    }
    islem.commit();
    return id;
}

qint32 kullaniciKaydet(const KullaniciBilgisi& bilgi) {
    try {
        return kullaniciYaz(bilgi);
    } catch (const db::DbError&) {
        // A database of an older version lacks the previous-value columns: add them and write once more.
        kullaniciOncekiDegerAdimi();
    }
    // Reached only after a DbError and the upgrade step. A second failure propagates to the
    // caller, and exceptions other than DbError are not caught here.
    return kullaniciYaz(bilgi);
}

void oturumuDoldur(qint32 id, const QString& adi, const QString& username, bool yonetici, const QString& yetkiler) {
    kullaniciId = id;
    kullaniciIsim = adi;
    kullaniciAdi = username;
    // Must follow the two assignments above, because gorunenAd reads the fresh kullaniciIsim and
    // kullaniciAdi.
    kullaniciGorunen = gorunenAd(kullaniciIsim, kullaniciAdi);
    yoneticiMi = yonetici;
    kullaniciYetki = yetkiSlotlari(yetkiler, yonetici);
}

void oturumuBosalt() {
    kullaniciId = 0;
    kullaniciIsim.clear();
    kullaniciAdi.clear();
    kullaniciGorunen.clear();
    yoneticiMi = false;
    // Sets all eleven rights slots to false.
    kullaniciYetki = {};
}

} // namespace core
