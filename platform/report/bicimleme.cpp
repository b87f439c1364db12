/*
 * Turns field values into the text a report box shows, following the box's data format, and fills
 * the page and time placeholders of label captions. Numbers are written through two shared Turkish
 * locales, one with digit groups and one without. A text that should be a number is read through
 * the Turkish locale first, then the C locale; a text that reads as neither stays unchanged. Date,
 * time and date-time values are first brought to one QDateTime and then formatted.
 */
#include "platform/report/bicimleme.h"

#include <QLocale>
#include <algorithm>
#include <iterator>

namespace rapor {

namespace {

const QLocale& turkce() {
    static const QLocale yerel(QLocale::Turkish, QLocale::Turkey);
    return yerel;
}

const QLocale& turkceGrupsuz() {
    static const QLocale yerel = [] {
        QLocale l(QLocale::Turkish, QLocale::Turkey);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return yerel;
}

bool sayiMi(const QVariant& v) {
    static const int turler[] = {QMetaType::Int,   QMetaType::UInt,   QMetaType::LongLong, QMetaType::ULongLong,
                                 QMetaType::Double, QMetaType::Float, QMetaType::Short,    QMetaType::UShort,
                                 QMetaType::Long,   QMetaType::ULong};
    return std::find(std::begin(turler), std::end(turler), v.typeId()) != std::end(turler);
}

bool tamSayiMi(const QVariant& v) {
    // Double and Float count as fractions even when whole, so 3.0 goes to the shortest decimal
    // form rather than through toLongLong.
    return sayiMi(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

QDateTime tarihSaat(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    // A bare time is set on a fixed date, so that only its clock part reaches the "HH:mm" format.
    if (v.typeId() == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), v.toTime());
    return {};
}

// A number with a decimal comma and no digit groups, as many decimals as it has.
QString genelSayi(const QVariant& v) {
    // Whole numbers keep every digit with no grouping. For example, 1234567 gives "1234567", while
    // 1234.5 gives "1234,5".
    if (tamSayiMi(v)) return QString::number(v.toLongLong());
    const double d = v.toDouble();
    return turkceGrupsuz().toString(d, 'f', QLocale::FloatingPointShortest);
}

// A number as a number format wants it; texts that read as no number stay as they are.
bool sayiOku(const QVariant& v, double* d) {
    if (sayiMi(v) || v.typeId() == QMetaType::Bool) {
        *d = v.toDouble();
        return true;
    }
    bool ok = false;
    *d = turkce().toDouble(v.toString().trimmed(), &ok);
    if (!ok) *d = v.toString().trimmed().toDouble(&ok);
    return ok;
}

} // namespace

QString degerMetni(const QVariant& deger, const VeriBicimi& bicim) {
    // An invalid QVariant and a Null one are both treated as empty.
    const bool bos = !deger.isValid() || deger.isNull();
    switch (bicim.tur) {
    case VeriBicimi::Tur::Mantiksal: {
        if (bos) return bicim.bosMetni;
        bool dogru;
        if (deger.typeId() == QMetaType::QString) {
            double d;
            // A text is true when it reads as a nonzero number, or when it equals "true" in any
            // case. For example, "0" is false, "2,5" is true, "TRUE" is true and "evet" is false.
            dogru = sayiOku(deger, &d) ? d != 0 : deger.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
        } else {
            // Any other value is true when it is a nonzero number or a true Bool.
            dogru = deger.toDouble() != 0 || (deger.typeId() == QMetaType::Bool && deger.toBool());
        }
        return dogru ? bicim.dogruMetni : bicim.yanlisMetni;
    }
    case VeriBicimi::Tur::Para: {
        if (bos) return {};
        double d;
        if (!sayiOku(deger, &d)) return deger.toString();
        // Money always has two decimals, digit groups and the " TL" suffix. For example, 1234.5
        // gives "1.234,50 TL".
        return turkce().toString(d, 'f', 2) + QStringLiteral(" TL");
    }
    case VeriBicimi::Tur::Sayi: {
        if (bos) return {};
        double d;
        if (!sayiOku(deger, &d)) return deger.toString();
        // A negative ondalik means as many decimals as the number needs; otherwise it is the fixed
        // count.
        return turkce().toString(d, 'f', bicim.ondalik < 0 ? QLocale::FloatingPointShortest : bicim.ondalik);
    }
    case VeriBicimi::Tur::Tarih: {
        if (bos) return {};
        const QDateTime t = tarihSaat(deger);
        return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : deger.toString();
    }
    case VeriBicimi::Tur::Saat: {
        if (bos) return {};
        const QDateTime t = tarihSaat(deger);
        return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : deger.toString();
    }
    case VeriBicimi::Tur::Genel:
        break;
    }
    // With the general format, Bools give English True/False, numbers go through genelSayi, and
    // dates get the day format. Everything else is the value's own text.
    if (bos) return {};
    if (deger.typeId() == QMetaType::Bool) return deger.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (sayiMi(deger)) return genelSayi(deger);
    const QDateTime t = tarihSaat(deger);
    if (t.isValid()) return t.toString(QStringLiteral("dd.MM.yyyy"));
    return deger.toString();
}

QString yerTutuculariDoldur(const QString& metin, int sayfa, int sayfaSayisi, const QDateTime& an) {
    // A caption without '%' is returned as it is, with no copy built.
    if (!metin.contains(u'%')) return metin;
    QString sonuc;
    sonuc.reserve(metin.size() + 8);
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        // A '%' as the last character has no letter after it and is copied unchanged.
        if (c != u'%' || i + 1 >= metin.size()) {
            sonuc += c;
            continue;
        }
        const QChar k = metin.at(i + 1);
        if (k == u'p') sonuc += QString::number(sayfa);
        else if (k == u'P') sonuc += QString::number(sayfaSayisi);
        else if (k == u'd') sonuc += an.toString(QStringLiteral("dd.MM.yyyy"));
        else if (k == u't') sonuc += an.toString(QStringLiteral("HH:mm"));
        else {
            // For an unknown pair only the '%' is copied, and the next character is handled on the
            // next turn. So "%%p" gives "%" followed by the page number.
            sonuc += c;
            continue;
        }
        // Skips the placeholder letter that was just filled.
        ++i;
    }
    return sonuc;
}

} // namespace rapor
