#include "platform/excel/xlsxkaynagi.h"

#include "platform/excel/exceltarih.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <zip.h>

namespace platform {
namespace {

constexpr zip_uint64_t kEnBuyukParca = 1024ull * 1024 * 1024; // 1 GB of XML for one part is not a workbook

// Texts of a workbook escape characters that XML cannot hold as "_xHHHH_" ("_x005F_" is the underscore).
QString kacisCoz(const QString& metin) {
    if (!metin.contains(QLatin1String("_x"))) return metin;
    QString sonuc;
    sonuc.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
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

// "AB12" -> row 12, column 28; false when it is not a cell reference.
bool hucreAdresi(QStringView ref, int& satir, int& sutun) {
    qsizetype i = 0;
    sutun = 0;
    while (i < ref.size() && ref.at(i) == u'$')
        ++i;
    const qsizetype harfBasi = i;
    while (i < ref.size() && ref.at(i).isLetter() && ref.at(i).unicode() < 128) {
        sutun = sutun * 26 + (ref.at(i).toUpper().unicode() - u'A' + 1);
        if (sutun > 16384) return false;
        ++i;
    }
    if (i == harfBasi) return false;
    if (i < ref.size() && ref.at(i) == u'$') ++i;
    bool tamam = false;
    satir = ref.mid(i).toInt(&tamam);
    return tamam && satir >= 1 && satir <= 1048576;
}

// The text of a rich or plain string element (<si> or <is>): its <t> parts outside phonetic runs.
QString metinElemani(QXmlStreamReader& xml) {
    QString metin;
    int fonetik = 0;
    const QString kapanis = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"rPh")
                ++fonetik;
            else if (xml.name() == u"t" && fonetik == 0)
                metin += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == u"rPh")
                --fonetik;
            else if (xml.name() == kapanis)
                break;
        }
    }
    return kacisCoz(metin);
}

QString iliskiAdresi(const QString& kaynakParca) {
    const qsizetype bolu = kaynakParca.lastIndexOf(u'/');
    const QString klasor = bolu < 0 ? QString() : kaynakParca.left(bolu + 1);
    const QString dosya = kaynakParca.mid(bolu + 1);
    return klasor + QStringLiteral("_rels/") + dosya + QStringLiteral(".rels");
}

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

XlsxKaynagi::~XlsxKaynagi() {
    if (m_zip) zip_discard(m_zip);
}

bool XlsxKaynagi::parcaOku(const QString& ad, QByteArray& icerik, QString& hata) const {
    const QByteArray adUtf8 = ad.toUtf8();
    zip_int64_t sira = zip_name_locate(m_zip, adUtf8.constData(), 0);
    if (sira < 0) sira = zip_name_locate(m_zip, adUtf8.constData(), ZIP_FL_NOCASE);
    if (sira < 0) {
        hata = QStringLiteral("Çalışma kitabında \"%1\" bölümü yok.").arg(ad);
        return false;
    }
    zip_stat_t bilgi;
    zip_stat_init(&bilgi);
    if (zip_stat_index(m_zip, sira, 0, &bilgi) != 0 || !(bilgi.valid & ZIP_STAT_SIZE) || bilgi.size > kEnBuyukParca) {
        hata = QStringLiteral("Çalışma kitabının \"%1\" bölümü okunamadı.").arg(ad);
        return false;
    }
    zip_file_t* dosya = zip_fopen_index(m_zip, sira, 0);
    if (!dosya) {
        hata = QStringLiteral("Çalışma kitabının \"%1\" bölümü açılamadı: %2")
                   .arg(ad, QString::fromUtf8(zip_strerror(m_zip)));
        return false;
    }
    icerik.resize(static_cast<qsizetype>(bilgi.size));
    zip_uint64_t okunan = 0;
    while (okunan < bilgi.size) {
        const zip_int64_t n = zip_fread(dosya, icerik.data() + okunan, bilgi.size - okunan);
        if (n <= 0) break;
        okunan += static_cast<zip_uint64_t>(n);
    }
    const bool tamam = okunan == bilgi.size;
    if (!tamam) hata = QStringLiteral("Çalışma kitabının \"%1\" bölümü bozuk.").arg(ad);
    zip_fclose(dosya);
    return tamam;
}

QHash<QString, QPair<QString, QString>> XlsxKaynagi::iliskiler(const QString& parca) const {
    QHash<QString, QPair<QString, QString>> sonuc;
    QByteArray icerik;
    QString hata;
    if (!parcaOku(iliskiAdresi(parca), icerik, hata)) return sonuc;
    QXmlStreamReader xml(icerik);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Relationship") {
            const auto a = xml.attributes();
            if (a.value(QLatin1String("TargetMode")) == u"External") continue;
            sonuc.insert(a.value(QLatin1String("Id")).toString(),
                         {a.value(QLatin1String("Type")).toString(),
                          hedefParca(parca, a.value(QLatin1String("Target")).toString())});
        }
    }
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
        if (iliski.first.endsWith(QLatin1String("/officeDocument"))) kitapParcasi = iliski.second;
    }
    if (kitapParcasi.isEmpty()) kitapParcasi = QStringLiteral("xl/workbook.xml");
    QByteArray icerik;
    if (!parcaOku(kitapParcasi, icerik, hata)) {
        hata = QStringLiteral("\"%1\" bir Excel çalışma kitabı değil.").arg(yol);
        return false;
    }

    const auto kitapIliskileri = iliskiler(kitapParcasi);
    QXmlStreamReader xml(icerik);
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
    if (xml.hasError()) {
        hata = xmlHatasi(kitapParcasi, xml);
        return false;
    }
    if (m_sayfalar.isEmpty()) {
        hata = QStringLiteral("\"%1\" çalışma kitabında çalışma sayfası yok.").arg(yol);
        return false;
    }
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
    QByteArray icerik;
    if (!parcaOku(parca, icerik, hata)) return false;
    QXmlStreamReader xml(icerik);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si") m_paylasilan << metinElemani(xml);
    }
    if (xml.hasError()) {
        hata = xmlHatasi(parca, xml);
        return false;
    }
    return true;
}

bool XlsxKaynagi::bicimleriOku(const QString& parca, QString& hata) {
    QByteArray icerik;
    if (!parcaOku(parca, icerik, hata)) return false;
    QHash<int, QString> ozel;
    QXmlStreamReader xml(icerik);
    bool hucreBicimleri = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"numFmt") {
                ozel.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                            xml.attributes().value(QLatin1String("formatCode")).toString());
            } else if (xml.name() == u"cellXfs") {
                hucreBicimleri = true;
            } else if (hucreBicimleri && xml.name() == u"xf") {
                const int numara = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                m_bicimler.append(ozel.contains(numara) ? SayiBicimi(ozel.value(numara))
                                                        : SayiBicimi::yerlesik(numara));
            }
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            hucreBicimleri = false;
        }
    }
    if (xml.hasError()) {
        hata = xmlHatasi(parca, xml);
        return false;
    }
    return true;
}

bool XlsxKaynagi::sayfaOku(int sira, SayfaVerisi& veri, QString& hata) {
    if (sira < 0 || sira >= m_sayfalar.size()) {
        hata = QStringLiteral("Çalışma kitabında %1. sayfa yok.").arg(sira + 1);
        return false;
    }
    const QString parca = m_sayfalar.at(sira).parca;
    QByteArray icerik;
    if (!parcaOku(parca, icerik, hata)) return false;

    veri = SayfaVerisi();
    veri.metinler = m_paylasilan;
    veri.bicimler = m_bicimler;
    veri.sistem1904 = m_sistem1904;
    const int paylasilanSayisi = m_paylasilan.size();
    auto metinEkle = [&veri](const QString& metin) {
        veri.metinler << metin;
        return static_cast<int>(veri.metinler.size() - 1);
    };

    QXmlStreamReader xml(icerik);
    int satir = 0;
    int sutun = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"row") {
            bool tamam = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&tamam);
            satir = tamam && r >= 1 ? r : satir + 1;
            sutun = 0;
        } else if (xml.name() == u"c") {
            const auto a = xml.attributes();
            int r = 0, c = 0;
            if (a.hasAttribute(QLatin1String("r")) && hucreAdresi(a.value(QLatin1String("r")), r, c)) {
                satir = r;
                sutun = c;
            } else {
                if (satir == 0) satir = 1;
                ++sutun;
            }
            const QString tur = a.value(QLatin1String("t")).toString();
            SayfaVerisi::Ham ham;
            ham.sutun = sutun;
            ham.bicim = a.hasAttribute(QLatin1String("s")) ? a.value(QLatin1String("s")).toInt() : 0;
            QString deger;
            bool degerVar = false;
            QString satirIci;
            bool satirIciVar = false;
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
                ham.metin = tamam && n >= 0 && n < paylasilanSayisi ? n : metinEkle(QString());
            } else if (tur == u"str") {
                ham.tur = ExcelHucre::Tur::Metin;
                ham.metin = metinEkle(kacisCoz(deger));
            } else if (tur == u"b") {
                ham.tur = ExcelHucre::Tur::Mantiksal;
                ham.sayi = deger.trimmed() == u"1" || deger.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
            } else if (tur == u"e") {
                ham.tur = ExcelHucre::Tur::Hata;
                ham.metin = metinEkle(deger.trimmed());
            } else if (tur == u"d") {
                const QDateTime an = QDateTime::fromString(deger.trimmed(), Qt::ISODateWithMs);
                const double seri = ExcelTarih::seriye(an);
                if (seri >= 0) {
                    ham.tur = ExcelHucre::Tur::Tarih;
                    ham.sayi = m_sistem1904 ? seri - 1462 : seri;
                } else {
                    ham.tur = ExcelHucre::Tur::Metin;
                    ham.metin = metinEkle(deger.trimmed());
                }
            } else {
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
            if (uclar.size() == 2 && hucreAdresi(uclar.at(0), r1, c1) && hucreAdresi(uclar.at(1), r2, c2))
                veri.birlesimler.append({std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)});
        }
    }
    if (xml.hasError()) {
        hata = xmlHatasi(parca, xml);
        return false;
    }
    veri.bitir();
    return true;
}

} // namespace platform
