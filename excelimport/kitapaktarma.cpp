/*
 * Turns sheet rows into book titles one at a time. baslat fills two in-memory indexes, one of book
 * numbers and one of titles, from the live titles. isle then matches each row against them and
 * either fails it with a code, counts it in a test run, or has yaz insert or overwrite it in one
 * transaction. After a commit dizineKoy moves the row's keys, so later rows of the same run see
 * it.
 */
#include "excelimport/kitapaktarma.h"

#include "core/ean13.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/db/jetfunctions.h"
#include "platform/db/recordset.h"
#include "platform/db/turkish.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace excelaktarma {
namespace {

// Book numbers and titles are matched by their Turkish upper-case form, so letter case never tells
// two rows apart.
QString anahtar(const QString& metin) {
    return db::turkish::upper(metin);
}

// A text that reads as a number: a sign, digits, one decimal comma or point.
bool sayiMi(const QString& metin) {
    // Accepts "+12", "3,5", "7." and ".5"; an empty text or one with blanks around it fails, so
    // yaz trims first.
    static const QRegularExpression sayi(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return sayi.match(metin).hasMatch();
}

// The largest copy count a row may ask for.
constexpr qint64 enCokKopya = 32767;

} // namespace

void KitapAktarma::Dizin::ekle(const QString& anahtar, qint32 id) {
    QVector<qint32>& idler = m_idler[anahtar];
    // lower_bound keeps each key's ids ascending, so ilk answers the lowest.
    idler.insert(std::lower_bound(idler.begin(), idler.end(), id), id);
}

void KitapAktarma::Dizin::cikar(const QString& anahtar, qint32 id) {
    auto it = m_idler.find(anahtar);
    if (it == m_idler.end()) return;
    it->removeOne(id);
    // An emptied key is erased because ilk calls first() on whatever vector it finds.
    if (it->isEmpty()) m_idler.erase(it);
}

qint32 KitapAktarma::Dizin::ilk(const QString& anahtar) const {
    const auto it = m_idler.constFind(anahtar);
    // 0 means no match; callers test the answer as a truth value.
    return it == m_idler.constEnd() ? 0 : it->first();
}

KitapAktarma::KitapAktarma(const platform::ExcelOkuyucu& okuyucu, const AktarmaAyarlari& ayarlar)
    : AktarmaCalismasi(Tur::Kitap, okuyucu, ayarlar) {}

void KitapAktarma::baslat() {
    AktarmaCalismasi::baslat();
    db::Recordset rs;
    // Only titles not marked deleted enter the indexes, so a deleted title never matches a row.
    rs.open(QStringLiteral("select id, barkod, adi from kitap where silindi=false order by id"), baglanti(),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs.eof()) {
        dizineKoy(rs.value(0).toInt(), rs.value(1).toString(), rs.value(2).toString());
        rs.moveNext();
    }
}

void KitapAktarma::dizineKoy(qint32 id, const QString& barkod, const QString& adi) {
    const auto eski = m_kayitlar.constFind(id);
    // An overwritten title drops its old keys first, so it is no longer found under a book number
    // or title it has lost.
    if (eski != m_kayitlar.constEnd()) {
        m_barkodlar.cikar(eski->first, id);
        m_adlar.cikar(eski->second, id);
    }
    const QString b = anahtar(barkod), a = anahtar(adi);
    m_barkodlar.ekle(b, id);
    m_adlar.ekle(a, id);
    m_kayitlar.insert(id, {b, a});
}

QString KitapAktarma::barkodNormallestir(const QString& kirpik, bool okuyucu) {
    QString t = kirpik;
    if (okuyucu) {
        // With the reader option, "123456789012" becomes "0123456789012" and, after the chop,
        // "012345678901"; texts of 13 or more characters are only chopped.
        if (t.size() == 12) {
            t.prepend(u'0');
        } else if (t.size() < 12) {
            QString kopya = t;
            t = core::ean13Tamamla(kopya);
        }
        t.chop(1);
    }
    return QStringLiteral("0") + core::ean13Tamamla(t).left(12);
}

SatirSonucu KitapAktarma::isle() {
    SatirSonucu s;
    // The end: an empty book-number or title cell (a cell of blanks is not empty), or one that cannot be read.
    for (int alan : {1, 2}) {
        const platform::ExcelHucre& h = hucre(alan);
        if (h.hataMi() || h.bosMu()) return s;
    }
    bool yeni = true;
    qint32 hedefId = 0;
    // A failure returns s with whatever numara and ad were filled in so far.
    auto basarisiz = [&](int kod) {
        s.durum = SatirSonucu::Basarisiz;
        s.kod = kod;
        return s;
    };

    const QString barkodMetni = kirpik(1);
    s.numara = barkodMetni;
    QString barkod;
    if (!barkodMetni.isEmpty()) {
        barkod = barkodNormallestir(barkodMetni, m_ayarlar.barkodOkuyucu);
        if (const qint32 id = m_barkodlar.ilk(anahtar(barkod))) {
            // A book-number match fails with code 0 unless overwriting by book number is allowed.
            if (!m_ayarlar.barkodUzerineYaz) return basarisiz(0);
            yeni = false;
            hedefId = id;
        }
    }

    const QString adi = kirpik(2);
    s.ad = adi;
    // The title is checked only while the row is still new, so a book-number match wins over a
    // title match.
    if (!adi.isEmpty() && yeni) {
        // With isimKurali 4 titles are not compared, with 3 a matching title fails the row with
        // code 10, and with any other value the row overwrites the lowest-id title of that name.
        if (m_ayarlar.isimKurali != 4) {
            if (const qint32 id = m_adlar.ilk(anahtar(adi))) {
                if (m_ayarlar.isimKurali == 3) return basarisiz(10);
                yeni = false;
                hedefId = id;
            }
        }
        if (m_ayarlar.hataDenetimi) {
            for (int n = 2; n <= alanSayisi(Tur::Kitap); ++n) {
                const int boy = boyut(Tur::Kitap, n);
                // The code is the field number less one: a field-5 text longer than its size fails
                // with 4.
                if (boy > 0 && kirpik(n).size() > boy) return basarisiz(n - 1);
            }
        }
    }

    // A test run writes nothing and leaves the indexes alone, yet counts the row as saved.
    if (!m_ayarlar.sinama && !yaz(yeni, hedefId, barkod, adi)) return basarisiz(kodYazilamadi);
    s.durum = SatirSonucu::Kaydedildi;
    return s;
}

bool KitapAktarma::yaz(bool yeni, qint32 hedefId, const QString& barkod, const QString& adiMetni) {
    const int mod = m_ayarlar.harfModu;
    SutunDegerleri d;
    d.koy(QStringLiteral("barkod"), barkod);
    const QString adi = metinKes(Tur::Kitap, adiMetni, 2, mod);
    d.koy(QStringLiteral("adi"), adi);

    static const std::pair<int, const char*> metinAlanlari[] = {{3, "isbn"},     {4, "turu"},     {5, "yazari"},
                                                                 {6, "yayinevi"}, {8, "demirbas"}, {9, "dolap"}};
    std::optional<QString> demirbas;
    for (const auto& [n, sutun] : metinAlanlari) {
        const std::optional<QString> m = metin(n);
        // A field with no value adds no column to d, so the write does not set it.
        if (!m) continue;
        const QString deger = kitapMetni(*m, n, mod);
        if (n == 8) demirbas = deger;
        d.koy(QString::fromLatin1(sutun), deger);
    }
    if (const auto m = metin(7)) {
        const QString basim = m->trimmed();
        d.koy(QStringLiteral("basim"), sayiMi(basim) ? basim : QStringLiteral("0"));
    }
    qint64 kopyaSayisi = 1;
    if (const auto m = metin(10)) {
        const double adet = db::jet::val(*m);
        // Rounded halves to even, as the copy count is taken.
        kopyaSayisi = adet > 0 ? static_cast<qint64>(std::nearbyint(std::min(adet, 1e15))) : 1;
        // The cap at 1e15 keeps the cast in range; 2.5 gives 2, 3.5 gives 4, and 0.4 gives 0 and
        // is raised to 1.
        if (kopyaSayisi < 1) kopyaSayisi = 1;
        d.koy(QStringLiteral("adet"), kopyaSayisi);
    }
    if (const auto m = metin(11)) d.koy(QStringLiteral("sayfa"), db::jet::val(*m));
    static const std::pair<int, const char*> bayraklar[] = {{12, "fotokopi"}, {13, "sabit"}, {14, "vip"}};
    for (const auto& [n, sutun] : bayraklar)
        if (const auto m = metin(n)) d.koy(QString::fromLatin1(sutun), evetMi(*m));
    if (const auto m = metin(15)) d.koy(QStringLiteral("aciklama"), m->trimmed());
    // Creator and date are set on overwrites too.
    d.koy(QStringLiteral("olusturan"), m_ayarlar.kullanici.trimmed());
    d.koy(QStringLiteral("kayittar"), platform::Clock::today());

    try {
        db::Connection& cn = baglanti();
        db::Transaction islem(cn);
        qint32 id = hedefId;
        if (yeni) {
            // The copy limit applies only to new titles, since an overwrite adds no copies.
            if (kopyaSayisi > enCokKopya) throw db::DbError(QStringLiteral("Kopya sayısı çok büyük."));
            cn.execute(d.ekleme(QStringLiteral("kitap")), d.degerler);
            cn.execute(QStringLiteral("update sira set sira=sira+1 where elekodu=0"));
            db::Recordset son;
            // The new id is read as the largest id inside the same transaction.
            son.open(QStringLiteral("select max(id) from kitap"), cn, db::CursorType::ForwardOnly,
                     db::LockType::ReadOnly);
            id = son.value(0).toInt();
            son.close();
            // The demirbaş text names the copy only with the option on, exactly one copy and field
            // 8 present; otherwise the copies are numbered from 1.
            const bool demirbasKodu = m_ayarlar.demirbasKodu && kopyaSayisi == 1 && demirbas;
            for (qint64 k = 1; k <= kopyaSayisi; ++k)
                cn.execute(QStringLiteral("insert into kodlist (kitapId, kodnum) values (?, ?)"),
                           {id, demirbasKodu ? *demirbas : QString::number(k)});
        } else {
            QVariantList degerler = d.degerler;
            degerler << hedefId;
            // When no row is updated the row fails.
            if (cn.execute(d.guncelleme(QStringLiteral("kitap")), degerler) == 0)
                throw db::DbError(QStringLiteral("Kitap kaydı bulunamadı."));
        }
        islem.commit();
        // The indexes are updated only after the commit, so a row that was rolled back is never
        // added.
        dizineKoy(id, barkod, adi);
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace excelaktarma
