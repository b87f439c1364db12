/*
 * Reads the members' distinct classes, plans each class's new text for chosen bounds and applies
 * the plan. siniflariOku returns rows highest level first, which the proposed bounds rely on.
 * sinifAtlat marks each moved member in sinifatladi, so a member moved by one row ("9-A" to
 * "10-A") is not moved again by a later row for "10-A" in the same pass; the mark is cleared
 * inside the same transaction.
 */
#include "bulk/sayim/sinifatlama.h"

#include "platform/db/recordset.h"

#include <cmath>

namespace sayim {

QString degisiklikYok() {
    return QStringLiteral("Değişiklik Yok");
}

QVector<SinifSatiri> siniflariOku(db::Connection& cn) {
    db::Recordset rs;
    // Val reads the leading number of the class text as its level; the descending order puts the
    // highest level first and the lowest last.
    rs.open(QStringLiteral("select sinif, Val(sinif) as duzey from uye where silindi=false and sinif<>'' "
                           "group by sinif order by Val(sinif) desc"),
            cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QVector<SinifSatiri> sonuc;
    for (; !rs.eof(); rs.moveNext())
        sonuc.append({rs.value(0).toString(), rs.value(1).toDouble(), QString()});
    return sonuc;
}

void korumayiTemizle(db::Connection& cn) {
    cn.execute(QStringLiteral("update uye set sinifatladi=false where silindi=false"));
}

namespace {

// Example: 9.5 gives 9, -1 gives 0, 20 gives 15.
int tamDuzey(double duzey) {
    const double tam = std::trunc(duzey);
    if (tam < 0) return 0;
    if (tam > 15) return 15;
    return static_cast<int>(tam);
}

} // namespace

std::optional<int> onerilenEnBuyuk(const QVector<SinifSatiri>& siniflar) {
    if (siniflar.isEmpty()) return std::nullopt;
    return tamDuzey(siniflar.first().duzey);
}

std::optional<int> onerilenEnKucuk(const QVector<SinifSatiri>& siniflar) {
    if (siniflar.isEmpty()) return std::nullopt;
    return tamDuzey(siniflar.last().duzey);
}

QString yeniSinif(const SinifSatiri& satir, int enKucuk, int enBuyuk, const QString& mezun) {
    const double d = satir.duzey;
    // A fractional level such as 9.5, one outside the bounds, or one above 15 is never changed.
    if (d != std::trunc(d) || d < enKucuk || d > enBuyuk || d > 15) return degisiklikYok();
    // At the highest bound the row takes the graduate text as given, even when it is empty.
    if (d == enBuyuk) return mezun;
    // The leading number, after leading blanks, is the level: raise it and keep the rest.
    const QString& s = satir.sinif;
    int bas = 0;
    while (bas < s.size() && s.at(bas).isSpace())
        ++bas;
    int son = bas;
    // Only the digits 0 to 9 count as the leading number.
    while (son < s.size() && s.at(son) >= u'0' && s.at(son) <= u'9')
        ++son;
    // A text with no number after its leading blanks, such as "A-9", is not changed.
    if (son == bas) return degisiklikYok();
    bool tamam = false;
    const qlonglong sayi = s.mid(bas, son - bas).toLongLong(&tamam);
    // The digits must give the same number as the level: "09-A" has level 9 and becomes "10-A",
    // its leading zero dropped; a number too long to parse fails here.
    if (!tamam || sayi != static_cast<qlonglong>(d)) return degisiklikYok();
    // Leading blanks and the rest of the text are kept: " 9B" becomes " 10B".
    return s.left(bas) + QString::number(sayi + 1) + s.mid(son);
}

bool uygulanacak(const SinifSatiri& satir) {
    return !satir.yeni.isEmpty() && satir.yeni != satir.sinif && satir.yeni != degisiklikYok();
}

QStringList sigmayanlar(const QVector<SinifSatiri>& satirlar, int boyut) {
    QStringList l;
    for (const SinifSatiri& s : satirlar) {
        // The length checked is that of the trimmed text, the form the apply writes.
        if (uygulanacak(s) && s.yeni.trimmed().size() > boyut) l << s.sinif + QStringLiteral("==>") + s.yeni.trimmed();
    }
    return l;
}

int sinifAtlat(db::Connection& cn, const QVector<SinifSatiri>& satirlar, std::optional<int> enBuyuk, bool arsivle,
               const std::function<void(int)>& adim) {
    // The transaction covers every row and the clearing of the guard, so an error keeps none of
    // them.
    db::Transaction islem(cn);
    int sayi = 0;
    for (int i = 0; i < satirlar.size(); ++i) {
        const SinifSatiri& s = satirlar.at(i);
        if (uygulanacak(s)) {
            ++sayi;
            // Archiving needs both the flag and a given bound, and the row's level must equal that
            // bound exactly.
            const bool arsive = arsivle && enBuyuk && s.duzey == *enBuyuk;
            // The guard and the archive condition keep a member from being moved twice in one pass
            // and keep archived members as they are; the match is on the stored class text.
            cn.execute(QStringLiteral("update uye set sinif=?, sinifatladi=true") +
                           (arsive ? QStringLiteral(", arsiv=true") : QString()) +
                           QStringLiteral(" where silindi=false and arsiv=false and sinifatladi=false and sinif=?"),
                       {s.yeni.trimmed(), s.sinif});
        }
        // The callback runs for every row, applied or not, so a caller's progress reaches
        // satirlar.size().
        if (adim) adim(i);
    }
    // The guard is cleared before commit, so the next pass starts with no member marked.
    korumayiTemizle(cn);
    islem.commit();
    // The count is of applied rows, not of members changed.
    return sayi;
}

} // namespace sayim
