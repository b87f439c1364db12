/*
 * calismaKitabi lays out the workbook stream from Sayfa values, bilesikDosya wraps that stream
 * into a file image, and yaz puts the image on disk. Every integer goes out little-endian through
 * ekle16 and ekle32. Each record comes from kayit as a 16-bit type, a 16-bit data length and the
 * data. Texts from all sheets are gathered into one shared list that text cells index, and numbers
 * are stored as the raw bits of a double.
 */
#pragma once
// Builds small Excel 97-2003 (.xls) files for the reader's tests: a BIFF8 workbook stream of numbers and
// shared texts in a compound file of 512-byte sectors.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtEndian>

namespace xlsfixture {

struct Hucre {
    int satir, sutun; // 0-based
    QVariant deger;   // a double or a QString (Latin-1 characters)
};
struct Sayfa {
    QString ad;
    QList<Hucre> hucreler;
};

// Little-endian: 0x1234 is appended as 0x34 then 0x12.
inline void ekle16(QByteArray& b, quint16 v) {
    b.append(static_cast<char>(v & 0xff)).append(static_cast<char>(v >> 8));
}
inline void ekle32(QByteArray& b, quint32 v) {
    ekle16(b, static_cast<quint16>(v & 0xffff));
    ekle16(b, static_cast<quint16>(v >> 16));
}

inline QByteArray kayit(quint16 tur, const QByteArray& veri) {
    QByteArray b;
    ekle16(b, tur);
    // The length field is 16 bits, so data must stay below 65,536 bytes; sst keeps its records to
    // 8,224.
    ekle16(b, static_cast<quint16>(veri.size()));
    return b + veri;
}

// The 16 data bytes are fixed fields around the type passed in: 0x0005 for the workbook part and
// 0x0010 for a sheet, as used below.
inline QByteArray bof(quint16 tur) {
    QByteArray v;
    ekle16(v, 0x0600);
    ekle16(v, tur);
    ekle16(v, 0x0DBB);
    ekle16(v, 0x07CC);
    ekle32(v, 0);
    ekle32(v, 6);
    return kayit(0x0809, v);
}

// The shared texts in an SST record and as many CONTINUE records as they need (a record holds 8,224 bytes).
inline QByteArray sst(const QStringList& metinler) {
    constexpr int kEnCok = 8224;
    QByteArray sonuc;
    QByteArray simdiki;
    // The first record opens with the number of texts, written twice.
    ekle32(simdiki, static_cast<quint32>(metinler.size()));
    ekle32(simdiki, static_cast<quint32>(metinler.size()));
    quint16 tur = 0x00FC;
    auto bosalt = [&] {
        sonuc += kayit(tur, simdiki);
        simdiki.clear();
        tur = 0x003C;
    };
    for (const QString& m : metinler) {
        const QByteArray harfler = m.toLatin1();
        // A text's header is a 16-bit length and a flags byte. The check asks room for those 3
        // bytes plus one character, so a header is never left at the end of a record without its
        // first character. An empty text writes only its header.
        if (simdiki.size() + 4 > kEnCok) bosalt();
        ekle16(simdiki, static_cast<quint16>(harfler.size()));
        simdiki.append('\0');
        qsizetype yer = 0;
        while (yer < harfler.size()) {
            if (simdiki.size() >= kEnCok) {
                bosalt();
                simdiki.append('\0'); // a text going on in a CONTINUE record starts with its flags again
            }
            // Each piece takes what is left of the record or of the text, whichever is smaller.
            // Example: with 17 bytes used, a 16,000-character text puts 8,207 characters here and
            // the other 7,793 after a flag byte in one CONTINUE record.
            const qsizetype parca = std::min<qsizetype>(kEnCok - simdiki.size(), harfler.size() - yer);
            simdiki += harfler.mid(yer, parca);
            yer += parca;
        }
    }
    // The last, partly filled record is always written, so an empty list still gives an SST record
    // holding the two counts.
    bosalt();
    return sonuc;
}

// The workbook stream of the given sheets.
inline QByteArray calismaKitabi(const QList<Sayfa>& sayfalar) {
    QStringList metinler;
    QList<QByteArray> sayfaAkislari;
    // Texts from every sheet go into one list in cell order, each text cell storing its position
    // in it.
    for (const Sayfa& s : sayfalar) {
        int sonSatir = 0, sonSutun = 0;
        QByteArray hucreler;
        for (const Hucre& h : s.hucreler) {
            // The bounds are one past the largest row and column used; a sheet without cells gets
            // 0 and 0.
            sonSatir = std::max(sonSatir, h.satir + 1);
            sonSutun = std::max(sonSutun, h.sutun + 1);
            QByteArray v;
            ekle16(v, static_cast<quint16>(h.satir));
            ekle16(v, static_cast<quint16>(h.sutun));
            // The third 16-bit field of each cell is always zero.
            ekle16(v, 0);
            if (h.deger.typeId() == QMetaType::QString) {
                ekle32(v, static_cast<quint32>(metinler.size()));
                metinler << h.deger.toString();
                hucreler += kayit(0x00FD, v);
            } else {
                const double d = h.deger.toDouble();
                quint64 bitler;
                // The double's bits are copied and written low word first, giving the value's
                // eight bytes in little-endian order.
                std::memcpy(&bitler, &d, 8);
                ekle32(v, static_cast<quint32>(bitler & 0xffffffffu));
                ekle32(v, static_cast<quint32>(bitler >> 32));
                hucreler += kayit(0x0203, v);
            }
        }
        QByteArray boyut;
        ekle32(boyut, 0);
        ekle32(boyut, static_cast<quint32>(sonSatir));
        ekle16(boyut, 0);
        ekle16(boyut, static_cast<quint16>(sonSutun));
        ekle16(boyut, 0);
        // Each sheet part is a BOF, the bounds record, its cells and a closing record of type
        // 0x000A with no data.
        sayfaAkislari << bof(0x0010) + kayit(0x0200, boyut) + hucreler + kayit(0x000A, {});
    }
    QByteArray kodSayfasi;
    ekle16(kodSayfasi, 1200);
    const QByteArray bas = bof(0x0005) + kayit(0x0042, kodSayfasi);
    // The SST lies between the sheet list and the first sheet, so it must be built before any
    // sheet offset can be known.
    const QByteArray son = sst(metinler) + kayit(0x000A, {});
    // The sheet list names where each sheet starts in the stream.
    qsizetype sayfalarBoyu = 0;
    // Each sheet-list record is 4 header bytes, a 4-byte offset, 4 more bytes and the Latin-1 name
    // (20 bytes for Kitaplar). The total is needed before the first offset can be computed.
    for (const Sayfa& s : sayfalar)
        sayfalarBoyu += 4 + 8 + s.ad.toLatin1().size();
    qsizetype yer = bas.size() + sayfalarBoyu + son.size();
    QByteArray liste;
    for (int i = 0; i < sayfalar.size(); ++i) {
        const QByteArray ad = sayfalar.at(i).ad.toLatin1();
        QByteArray v;
        ekle32(v, static_cast<quint32>(yer));
        // The name's length goes in one byte, so names must stay under 256 Latin-1 characters.
        v.append('\0').append('\0').append(static_cast<char>(ad.size())).append('\0');
        liste += kayit(0x0085, v + ad);
        // The next sheet starts where this one's stream ends, matching the order in which akis
        // appends them.
        yer += sayfaAkislari.at(i).size();
    }
    QByteArray akis = bas + liste + son;
    for (const QByteArray& s : sayfaAkislari)
        akis += s;
    return akis;
}

// A compound file holding the stream as "Workbook" (padded to 4,096 bytes, so that it lies in whole sectors).
inline QByteArray bilesikDosya(QByteArray akis) {
    constexpr quint32 kSonZincir = 0xFFFFFFFE, kBos = 0xFFFFFFFF, kFatSektoru = 0xFFFFFFFD;
    if (akis.size() < 4096) akis.append(QByteArray(4096 - akis.size(), '\0'));
    // boy keeps the size before sector rounding and is the stream length recorded in the
    // directory; 5,000 bytes stay 5,000 here but take 10 sectors.
    const quint32 boy = static_cast<quint32>(akis.size());
    akis.append(QByteArray((512 - akis.size() % 512) % 512, '\0'));
    const quint32 akisSektoru = static_cast<quint32>(akis.size() / 512);
    quint32 fatSayisi = 1;
    // Each FAT sector holds 128 four-byte entries. Together they must cover the FAT sectors
    // themselves, the one directory sector and the stream. For a 4,096-byte stream (8 sectors) one
    // FAT sector is enough: 128 ≥ 1 + 1 + 8.
    while (fatSayisi * 128 < fatSayisi + 1 + akisSektoru)
        ++fatSayisi;
    // Sectors: the FAT, the directory, the stream.
    QByteArray fat;
    // FAT sectors come first and are marked kFatSektoru. The directory sector after them is a
    // chain of one. Each stream sector links to the next and the last ends with kSonZincir, and
    // unused entries are kBos.
    for (quint32 i = 0; i < fatSayisi; ++i)
        ekle32(fat, kFatSektoru);
    ekle32(fat, kSonZincir);
    const quint32 ilk = fatSayisi + 1;
    for (quint32 i = 0; i < akisSektoru; ++i)
        ekle32(fat, i + 1 < akisSektoru ? ilk + i + 1 : kSonZincir);
    while (fat.size() < static_cast<qsizetype>(fatSayisi) * 512)
        ekle32(fat, kBos);

    // The header fills exactly 512 bytes and ends in 109 slots that list the FAT sectors by
    // number, kBos in the rest.
    QByteArray baslik = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0');
    ekle16(baslik, 0x003E);
    ekle16(baslik, 0x0003);
    ekle16(baslik, 0xFFFE);
    ekle16(baslik, 9);
    ekle16(baslik, 6);
    baslik += QByteArray(6, '\0');
    ekle32(baslik, 0);
    ekle32(baslik, fatSayisi);
    ekle32(baslik, fatSayisi); // the directory's sector
    ekle32(baslik, 0);
    ekle32(baslik, 4096);
    ekle32(baslik, kSonZincir);
    ekle32(baslik, 0);
    ekle32(baslik, kSonZincir);
    ekle32(baslik, 0);
    for (quint32 i = 0; i < 109; ++i)
        ekle32(baslik, i < fatSayisi ? i : kBos);

    // A directory entry is 128 bytes. It holds the UTF-16 name padded to 64 bytes and the name's
    // length in bytes counting a terminating zero (18 for Workbook). Then come the type and a
    // fixed byte, two 0xFFFFFFFF fields and the child, zeros, and finally the first sector and the
    // size.
    auto girdi = [](const QString& ad, char tur, quint32 cocuk, quint32 baslangic, quint32 boyut) {
        QByteArray g;
        for (const QChar c : ad)
            ekle16(g, c.unicode());
        g.append(QByteArray(64 - g.size(), '\0'));
        ekle16(g, static_cast<quint16>((ad.size() + 1) * 2));
        g.append(tur).append('\1');
        ekle32(g, 0xFFFFFFFF);
        ekle32(g, 0xFFFFFFFF);
        ekle32(g, cocuk);
        g.append(QByteArray(16 + 4 + 16, '\0'));
        ekle32(g, baslangic);
        ekle32(g, boyut);
        ekle32(g, 0);
        return g;
    };
    // Root Entry's child 1 is the Workbook entry; the root itself has no data (kSonZincir, size
    // 0).
    QByteArray dizin = girdi(QStringLiteral("Root Entry"), 5, 1, kSonZincir, 0) +
                       girdi(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, ilk, boy);
    // Two empty entries fill the directory sector to 512 bytes. Their bytes 68 to 79, where girdi
    // puts the two 0xFFFFFFFF fields and the child, are set to all ones.
    for (int i = 0; i < 2; ++i) {
        QByteArray bos(128, '\0');
        std::memset(bos.data() + 68, 0xFF, 12);
        dizin += bos;
    }
    // Header, FAT, directory and stream follow the FAT's numbering: sector n lies at byte (n + 1)
    // × 512.
    return baslik + fat + dizin + akis;
}

inline bool yaz(const QString& yol, const QByteArray& icerik) {
    QFile f(yol);
    // True only if the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

} // namespace xlsfixture
