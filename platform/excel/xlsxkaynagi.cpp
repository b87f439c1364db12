/*
 * Reads an .xlsx workbook by opening its zip package with libzip and streaming each XML part
 * through QXmlStreamReader under a cap on unpacked size. `ac` opens the package, finds the
 * workbook part through the package relationships and keeps the worksheet list, the 1904 date
 * flag, the shared strings and the number formats of the cell styles in members. `sayfaOku` may
 * only be used after `ac` succeeded: it copies that kept state into a `SayfaVerisi` and fills it
 * with the cells and merged ranges of one sheet part. Every part is read through `parcaAyristir`,
 * which turns a missing part, unpacking past the cap, damaged data or an XML error (including one
 * a handler raises) into a message.
 */
#include "platform/excel/xlsxkaynagi.h"

#include "platform/excel/exceltarih.h"
#include "platform/excel/zipparcasi.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <zip.h>

namespace platform {
namespace {

// A part may unpack to at most 256 MB, and past its first 16 MB to at most 100 times its packed size: a
// worksheet's XML packs some 5 to 30 times smaller; a part that claims more is damaged or built to fill memory.
constexpr ZipParcasi::Sinirlar kParcaSinirlari{256ull * 1024 * 1024, 16ull * 1024 * 1024, 100};
// The last row and column a sheet can have; cell addresses past them stop the sheet with an error
// instead of being stored.
constexpr int kEnCokSatir = 1048576;
constexpr int kEnCokSutun = 16384;

// Texts of a workbook escape characters that XML cannot hold as "_xHHHH_" ("_x005F_" is the underscore).
QString kacisCoz(const QString& metin) {
    // Text without "_x" cannot hold an escape, so it is returned without being copied.
    if (!metin.contains(QLatin1String("_x"))) return metin;
    QString sonuc;
    sonuc.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        // An escape takes seven characters, "_x", four hex digits and "_": "a_x0041_b" gives
        // "aAb". When the four are not hex, as in "_xZZZZ_", every character is copied as it
        // stands.
        if (metin.at(i) == u'_' && i + 6 < metin.size() && metin.at(i + 1) == u'x' && metin.at(i + 6) == u'_') {
            bool tamam = false;
            const ushort kod = metin.mid(i + 2, 4).toUShort(&tamam, 16);
            if (tamam) {
                sonuc += QChar(kod);
                i += 6;
                continue;
            }
        }
        sonuc += metin.at(i);
    }
    return sonuc;
}

// A number of decimal digits, at most `tavan` (a larger one gives tavan); -1 when it is not one.
qint64 rakamlar(QStringView metin, qint64 tavan) {
    // An empty text is not a number.
    if (metin.isEmpty()) return -1;
    qint64 sayi = 0;
    for (const QChar c : metin) {
        if (c < u'0' || c > u'9') return -1;
        // Clamping at every step keeps the value from overflowing: "99999999999" with tavan
        // 1048577 ends as 1048577, which callers then take as past their limit.
        sayi = std::min(sayi * 10 + (c.unicode() - u'0'), tavan);
    }
    return sayi;
}

enum class Adres { Tamam, Yok, SinirDisi };

// "AB12" -> row 12, column 28. Yok when it is not a cell reference, SinirDisi when it names a row or a column
// past the limits of a sheet.
Adres hucreAdresi(QStringView ref, int& satir, int& sutun) {
    // "$" marks an absolute reference and is skipped, so "$B$3" gives row 3, column 2.
    qsizetype i = 0;
    qint64 harfSutun = 0;
    while (i < ref.size() && ref.at(i) == u'$')
        ++i;
    const qsizetype harfBasi = i;
    while (i < ref.size() && ref.at(i).isLetter() && ref.at(i).unicode() < 128) {
        // Only ASCII letters count, base 26 with A=1: "AB" is 1*26+2 = 28 and "XFD" is 16384. The
        // clamp at one past the limit keeps long letter runs from overflowing, so "XFE1" ends at
        // 16385 and gives SinirDisi.
        harfSutun = std::min<qint64>(harfSutun * 26 + (ref.at(i).toUpper().unicode() - u'A' + 1), kEnCokSutun + 1);
        ++i;
    }
    // No letters, as in "12", is not a cell reference.
    if (i == harfBasi) return Adres::Yok;
    if (i < ref.size() && ref.at(i) == u'$') ++i;
    const qint64 satirNo = rakamlar(ref.mid(i), kEnCokSatir + 1);
    // A row of 0 or no digits at all, as in "A0" or "B", is not a reference.
    if (satirNo < 1) return Adres::Yok;
    if (satirNo > kEnCokSatir || harfSutun > kEnCokSutun) return Adres::SinirDisi;
    satir = static_cast<int>(satirNo);
    sutun = static_cast<int>(harfSutun);
    return Adres::Tamam;
}

QString sinirDisiHatasi(const QString& yer) {
    return QStringLiteral("%1 bir çalışma sayfasının sınırları (%2 satır, %3 sütun) dışında")
        .arg(yer)
        .arg(kEnCokSatir)
        .arg(kEnCokSutun);
}

// The text of a rich or plain string element (<si> or <is>): its <t> parts outside phonetic runs, with the
// text of anything nested in them. Read without recursion, however deep the elements nest.
QString metinElemani(QXmlStreamReader& xml) {
    QString metin;
    int derinlik = 0;      // how deep below the string element
    int fonetik = 0;       // phonetic runs open
    int metinIcinde = 0;   // depth inside a <t> that counts, 0 outside
    // An end element at depth 0 is the closing tag of the string element itself, so the loop stops
    // there and the caller's reader goes on after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++derinlik;
            // Inside a counted <t>, nested start elements only deepen metinIcinde, so their text
            // still counts and the matching end is found.
            if (metinIcinde > 0)
                ++metinIcinde;
            else if (xml.name() == u"rPh")
                ++fonetik;
            else if (xml.name() == u"t" && fonetik == 0)
                metinIcinde = 1;
        } else if (xml.isEndElement()) {
            if (derinlik-- == 0) break;
            if (metinIcinde > 0)
                --metinIcinde;
            else if (xml.name() == u"rPh")
                --fonetik;
        } else if (metinIcinde > 0 && xml.isCharacters()) {
            // Text is only gathered inside a counted <t>; whitespace and other text between
            // elements is dropped.
            metin += xml.text();
        }
    }
    // Escapes are decoded once over the joined text of all parts.
    return kacisCoz(metin);
}

// The relationships of a part sit in a "_rels" folder beside it: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels", and the package itself (an empty name) gives "_rels/.rels".
QString iliskiAdresi(const QString& kaynakParca) {
    const qsizetype bolu = kaynakParca.lastIndexOf(u'/');
    const QString klasor = bolu < 0 ? QString() : kaynakParca.left(bolu + 1);
    const QString dosya = kaynakParca.mid(bolu + 1);
    return klasor + QStringLiteral("_rels/") + dosya + QStringLiteral(".rels");
}

// A target starting with "/" is from the package root; any other is relative to the source's
// folder: "worksheets/sheet1.xml" from "xl/workbook.xml" gives "xl/worksheets/sheet1.xml", and
// cleanPath resolves ".." steps.
QString hedefParca(const QString& kaynakParca, const QString& hedef) {
    if (hedef.startsWith(u'/')) return QDir::cleanPath(hedef.mid(1));
    const qsizetype bolu = kaynakParca.lastIndexOf(u'/');
    const QString klasor = bolu < 0 ? QString() : kaynakParca.left(bolu + 1);
    return QDir::cleanPath(klasor + hedef);
}

QString xmlHatasi(const QString& parca, const QXmlStreamReader& xml) {
    return QStringLiteral("Çalışma kitabının \"%1\" bölümü okunamadı (satır %2: %3).")
        .arg(parca)
        .arg(xml.lineNumber())
        .arg(xml.errorString());
}

} // namespace

// zip_discard closes the archive without writing anything back; it also runs when `ac` failed
// after the package was opened.
XlsxKaynagi::~XlsxKaynagi() {
    if (m_zip) zip_discard(m_zip);
}

zip_int64_t XlsxKaynagi::parcaSirasi(const QString& ad) const {
    const QByteArray adUtf8 = ad.toUtf8();
    const zip_int64_t sira = zip_name_locate(m_zip, adUtf8.constData(), 0);
    // An exact match is tried first; the case-insensitive lookup lets a part named with other
    // letter case still be found.
    return sira >= 0 ? sira : zip_name_locate(m_zip, adUtf8.constData(), ZIP_FL_NOCASE);
}

bool XlsxKaynagi::parcaAyristir(const QString& ad, const std::function<void(QXmlStreamReader&)>& isle,
                                QString& hata) const {
    const zip_int64_t sira = parcaSirasi(ad);
    if (sira < 0) {
        hata = QStringLiteral("Çalışma kitabında \"%1\" bölümü yok.").arg(ad);
        return false;
    }
    zip_stat_t bilgi;
    zip_stat_init(&bilgi);
    // The packed size must be known, since the ratio cap in ZipParcasi is measured against it.
    if (zip_stat_index(m_zip, sira, 0, &bilgi) != 0 || !(bilgi.valid & ZIP_STAT_COMP_SIZE)) {
        hata = QStringLiteral("Çalışma kitabının \"%1\" bölümü okunamadı.").arg(ad);
        return false;
    }
    const QString cokBuyuk = QStringLiteral("Çalışma kitabının \"%1\" bölümü bir çalışma sayfası için fazla büyük.");
    // A declared unpacked size over the cap is refused before anything is read; a size that is not
    // declared or is wrong is caught while reading.
    if ((bilgi.valid & ZIP_STAT_SIZE) && bilgi.size > kParcaSinirlari.sinir) {
        hata = cokBuyuk.arg(ad);
        return false;
    }
    zip_file_t* dosya = zip_fopen_index(m_zip, sira, 0);
    if (!dosya) {
        hata = QStringLiteral("Çalışma kitabının \"%1\" bölümü açılamadı: %2")
                   .arg(ad, QString::fromUtf8(zip_strerror(m_zip)));
        return false;
    }
    ZipParcasi parca(dosya, bilgi.comp_size, kParcaSinirlari);
    QXmlStreamReader xml(&parca);
    isle(xml);
    // An overrun or damaged stream also ends the XML early, so these checks come before the XML
    // error to give the more specific message.
    if (parca.asildi()) {
        hata = cokBuyuk.arg(ad);
        return false;
    }
    if (parca.bozuk()) {
        hata = QStringLiteral("Çalışma kitabının \"%1\" bölümü bozuk.").arg(ad);
        return false;
    }
    if (xml.hasError()) {
        hata = xmlHatasi(ad, xml);
        return false;
    }
    return true;
}

QHash<QString, QPair<QString, QString>> XlsxKaynagi::iliskiler(const QString& parca) const {
    QHash<QString, QPair<QString, QString>> sonuc;
    QString hata;
    // The message is dropped: a missing or unreadable relationships part gives an empty map, or
    // the relationships read before the failure.
    parcaAyristir(
        iliskiAdresi(parca),
        [&](QXmlStreamReader& xml) {
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"Relationship") {
                    const auto a = xml.attributes();
                    // External targets are not parts of the package and are left out.
                    if (a.value(QLatin1String("TargetMode")) == u"External") continue;
                    sonuc.insert(a.value(QLatin1String("Id")).toString(),
                                 {a.value(QLatin1String("Type")).toString(),
                                  hedefParca(parca, a.value(QLatin1String("Target")).toString())});
                }
            }
        },
        hata);
    return sonuc;
}

bool XlsxKaynagi::ac(const QString& yol, QString& hata) {
    int kod = 0;
    m_zip = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &kod);
    if (!m_zip) {
        zip_error_t hataBilgisi;
        zip_error_init_with_code(&hataBilgisi, kod);
        hata = QStringLiteral("\"%1\" bir Excel çalışma kitabı olarak açılamadı: %2")
                   .arg(yol, QString::fromUtf8(zip_error_strerror(&hataBilgisi)));
        zip_error_fini(&hataBilgisi);
        return false;
    }

    // The workbook part is named by the package's relationships; "xl/workbook.xml" is where Excel puts it.
    QString kitapParcasi;
    const auto paket = iliskiler(QString());
    for (const auto& iliski : paket) {
        // When several relationships have this type, the last one read is used.
        if (iliski.first.endsWith(QLatin1String("/officeDocument"))) kitapParcasi = iliski.second;
    }
    if (kitapParcasi.isEmpty()) kitapParcasi = QStringLiteral("xl/workbook.xml");
    if (parcaSirasi(kitapParcasi) < 0) {
        hata = QStringLiteral("\"%1\" bir Excel çalışma kitabı değil.").arg(yol);
        return false;
    }

    // The workbook's relationships are read first, since each <sheet> names its part only by
    // relationship id.
    const auto kitapIliskileri = iliskiler(kitapParcasi);
    const bool okundu = parcaAyristir(
        kitapParcasi,
        [&](QXmlStreamReader& xml) {
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == u"workbookPr") {
                    const auto deger = xml.attributes().value(QLatin1String("date1904"));
                    m_sistem1904 = deger == u"1" || deger == u"true";
                } else if (xml.name() == u"sheet") {
                    QString id;
                    for (const QXmlStreamAttribute& a : xml.attributes())
                        if (a.name() == u"id" && !a.namespaceUri().isEmpty()) id = a.value().toString();
                    const auto iliski = kitapIliskileri.value(id);
                    // Chart sheets and other sheets without cells are not worksheets.
                    if (!iliski.first.endsWith(QLatin1String("/worksheet"))) continue;
                    m_sayfalar.append(Sayfa{xml.attributes().value(QLatin1String("name")).toString(), iliski.second});
                }
            }
        },
        hata);
    if (!okundu) return false;
    if (m_sayfalar.isEmpty()) {
        hata = QStringLiteral("\"%1\" çalışma kitabında çalışma sayfası yok.").arg(yol);
        return false;
    }
    // Shared strings and styles are found by relationship type; a failure reading either one makes
    // `ac` fail.
    for (const auto& iliski : kitapIliskileri) {
        if (iliski.first.endsWith(QLatin1String("/sharedStrings"))) {
            if (!paylasilanMetinleriOku(iliski.second, hata)) return false;
        } else if (iliski.first.endsWith(QLatin1String("/styles"))) {
            if (!bicimleriOku(iliski.second, hata)) return false;
        }
    }
    return true;
}

QStringList XlsxKaynagi::sayfaAdlari() const {
    QStringList adlar;
    for (const Sayfa& s : m_sayfalar)
        adlar << s.ad;
    return adlar;
}

bool XlsxKaynagi::paylasilanMetinleriOku(const QString& parca, QString& hata) {
    return parcaAyristir(
        parca,
        [&](QXmlStreamReader& xml) {
            while (!xml.atEnd()) {
                xml.readNext();
                // Each <si> becomes one entry in order, so its position is the index a cell with
                // t="s" gives.
                if (xml.isStartElement() && xml.name() == u"si") m_paylasilan << metinElemani(xml);
            }
        },
        hata);
}

bool XlsxKaynagi::bicimleriOku(const QString& parca, QString& hata) {
    QHash<int, QString> ozel;
    // Styles share formats: each format is taken apart once, for the first style that uses it.
    QHash<int, SayiBicimi> cozulmus;
    return parcaAyristir(
        parca,
        [&](QXmlStreamReader& xml) {
            // Only <xf> elements inside <cellXfs> are cell styles; <cellStyleXfs> holds <xf>
            // elements too, hence the flag.
            bool hucreBicimleri = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == u"numFmt") {
                        // Custom formats are looked up as read so far, so an <xf> only finds a
                        // custom format defined earlier in the part; otherwise it gets the
                        // built-in format of that id.
                        ozel.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                                    xml.attributes().value(QLatin1String("formatCode")).toString());
                    } else if (xml.name() == u"cellXfs") {
                        hucreBicimleri = true;
                    } else if (hucreBicimleri && xml.name() == u"xf") {
                        const int numara = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                        auto it = cozulmus.constFind(numara);
                        if (it == cozulmus.constEnd())
                            it = cozulmus.insert(numara, ozel.contains(numara) ? SayiBicimi(ozel.value(numara))
                                                                               : SayiBicimi::yerlesik(numara));
                        // The position in m_bicimler is the style index that a cell's "s"
                        // attribute names.
                        m_bicimler.append(*it);
                    }
                } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
                    hucreBicimleri = false;
                }
            }
        },
        hata);
}

bool XlsxKaynagi::sayfaOku(int sira, SayfaVerisi& veri, QString& hata) {
    if (sira < 0 || sira >= m_sayfalar.size()) {
        // The message counts sheets from 1.
        hata = QStringLiteral("Çalışma kitabında %1. sayfa yok.").arg(sira + 1);
        return false;
    }
    veri = SayfaVerisi();
    // Shared strings come first so their indexes stay valid; texts of single cells are appended
    // after them.
    veri.metinler = m_paylasilan;
    veri.bicimler = m_bicimler;
    veri.sistem1904 = m_sistem1904;
    const bool okundu = parcaAyristir(
        m_sayfalar.at(sira).parca, [&](QXmlStreamReader& xml) { hucreleriOku(xml, veri); }, hata);
    if (!okundu) {
        // On failure veri is emptied so no part of the sheet is left in it.
        veri = SayfaVerisi();
        return false;
    }
    // Only called after the whole part was read without error.
    veri.bitir();
    return true;
}

void XlsxKaynagi::hucreleriOku(QXmlStreamReader& xml, SayfaVerisi& veri) const {
    // Text indexes below this count are shared strings; higher ones are texts added for single
    // cells through metinEkle, which returns the index of what it added.
    const int paylasilanSayisi = m_paylasilan.size();
    auto metinEkle = [&veri](const QString& metin) {
        veri.metinler << metin;
        return static_cast<int>(veri.metinler.size() - 1);
    };
    int satir = 0;
    int sutun = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"row") {
            const auto numara = xml.attributes().value(QLatin1String("r"));
            const qint64 r = rakamlar(numara, qint64(kEnCokSatir) + 1);
            // A row without a valid "r" follows the previous one; the column restarts so its cells
            // without "r" begin at column 1.
            satir = r >= 1 ? static_cast<int>(r) : satir + 1;
            sutun = 0;
            if (satir > kEnCokSatir) {
                // raiseError ends the parse; parcaAyristir turns it into the message.
                xml.raiseError(sinirDisiHatasi(QStringLiteral("%1. satır").arg(r >= 1 ? numara.toString()
                                                                                     : QString::number(satir))));
                return;
            }
        } else if (xml.name() == u"c") {
            const auto a = xml.attributes();
            int r = 0, c = 0;
            const Adres adres = a.hasAttribute(QLatin1String("r")) ? hucreAdresi(a.value(QLatin1String("r")), r, c)
                                                                   : Adres::Yok;
            if (adres == Adres::Tamam) {
                satir = r;
                sutun = c;
            } else {
                // A cell without a usable address goes to the next column of the current row, or
                // to row 1 when no row came before it.
                if (satir == 0) satir = 1;
                ++sutun;
            }
            if (adres == Adres::SinirDisi || sutun > kEnCokSutun) {
                xml.raiseError(sinirDisiHatasi(
                    adres == Adres::SinirDisi ? QStringLiteral("\"%1\" hücresi").arg(a.value(QLatin1String("r")))
                                              : QStringLiteral("%1. satırın %2. hücresi").arg(satir).arg(sutun)));
                return;
            }
            const QString tur = a.value(QLatin1String("t")).toString();
            SayfaVerisi::Ham ham;
            ham.sutun = sutun;
            // A cell without a style uses style 0.
            ham.bicim = a.hasAttribute(QLatin1String("s")) ? a.value(QLatin1String("s")).toInt() : 0;
            QString deger;
            bool degerVar = false;
            QString satirIci;
            bool satirIciVar = false;
            // Reads the cell's children up to its </c>; others such as a formula are skipped whole
            // so their text is not taken as the value.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == u"v") {
                        deger = xml.readElementText();
                        degerVar = true;
                    } else if (xml.name() == u"is") {
                        satirIci = metinElemani(xml);
                        satirIciVar = true;
                    } else {
                        xml.skipCurrentElement();
                    }
                } else if (xml.isEndElement() && xml.name() == u"c") {
                    break;
                }
            }
            // An inline string comes from <is>, or from <v> when there is no <is>; a cell with
            // neither stays empty.
            if (tur == u"inlineStr") {
                if (satirIciVar || degerVar) {
                    ham.tur = ExcelHucre::Tur::Metin;
                    ham.metin = metinEkle(satirIciVar ? satirIci : kacisCoz(deger));
                }
            } else if (!degerVar) {
                // a cell with a style only holds nothing
            } else if (tur == u"s") {
                bool tamam = false;
                const int n = deger.trimmed().toInt(&tamam);
                ham.tur = ExcelHucre::Tur::Metin;
                // A shared index that is not a number or is out of range gives the cell an empty
                // text of its own instead of failing the sheet.
                ham.metin = tamam && n >= 0 && n < paylasilanSayisi ? n : metinEkle(QString());
            } else if (tur == u"str") {
                ham.tur = ExcelHucre::Tur::Metin;
                ham.metin = metinEkle(kacisCoz(deger));
            } else if (tur == u"b") {
                ham.tur = ExcelHucre::Tur::Mantiksal;
                // A boolean is kept in sayi as 1 or 0; "1" and "true" in any case are true.
                ham.sayi = deger.trimmed() == u"1" || deger.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
            } else if (tur == u"e") {
                ham.tur = ExcelHucre::Tur::Hata;
                ham.metin = metinEkle(deger.trimmed());
            } else if (tur == u"d") {
                const QDateTime an = QDateTime::fromString(deger.trimmed(), Qt::ISODateWithMs);
                // A date that does not parse or gives a negative serial is kept as its text.
                const double seri = ExcelTarih::seriye(an);
                if (seri >= 0) {
                    ham.tur = ExcelHucre::Tur::Tarih;
                    // Serials are counted in the 1900 system; for a 1904 workbook they move back
                    // by 1462 days.
                    ham.sayi = m_sistem1904 ? seri - 1462 : seri;
                } else {
                    ham.tur = ExcelHucre::Tur::Metin;
                    ham.metin = metinEkle(deger.trimmed());
                }
            } else {
                // Cells with no "t" or type "n" land here; a value that does not parse as a number
                // is kept as text without escape decoding.
                bool tamam = false;
                const double sayi = deger.trimmed().toDouble(&tamam);
                if (tamam) {
                    ham.tur = ExcelHucre::Tur::Sayi;
                    ham.sayi = sayi;
                } else {
                    ham.tur = ExcelHucre::Tur::Metin;
                    ham.metin = metinEkle(deger);
                }
            }
            veri.ekle(satir, ham);
        } else if (xml.name() == u"mergeCell") {
            const QString ref = xml.attributes().value(QLatin1String("ref")).toString();
            const QStringList uclar = ref.split(u':');
            int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
            // A merge needs two valid corners; "A1" alone or a bad address is ignored. Corners are
            // ordered, so "B2:A1" gives rows 1 to 2 and columns 1 to 2.
            if (uclar.size() == 2 && hucreAdresi(uclar.at(0), r1, c1) == Adres::Tamam &&
                hucreAdresi(uclar.at(1), r2, c2) == Adres::Tamam)
                veri.birlesimler.append({std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)});
        }
    }
}

} // namespace platform
