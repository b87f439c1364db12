/*
 * Reads .xls workbooks by running a separate reader process and parsing the records it writes to
 * its standard output. calistir starts the process with the file path and optional extra
 * arguments, gathers the output under a time limit and a size cap, checks the header and the
 * record framing, and hands back the records. ac runs it without a sheet index to get the sheet
 * names into m_adlar. sayfaOku needs those names: it reruns the process with a sheet index and
 * builds a fresh SayfaVerisi from the cell records. Error records become messages through
 * hataMetni.
 */
#include "platform/excel/xlskaynagi.h"

#include "platform/excel/exceltarih.h"
#include "platform/excel/xlsakisi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <cstring>

namespace platform {
namespace {

namespace ak = xlsakisi;

// An .xls holds at most 65,536 rows of 256 cells: its cells never take this much.
constexpr qsizetype kEnCokCikti = 256 * 1024 * 1024;

// Shared by every XlsKaynagi and set through okuyucuAyarla; an empty path means the reader is
// located automatically.
QString g_program;
int g_zamanAsimi = 60000;

// The configured path comes first. Next is a reader executable in the application's directory,
// looked up only when an application object exists. Last is the path fixed at build time.
QString okuyucuProgrami() {
    if (!g_program.isEmpty()) return g_program;
    if (QCoreApplication::instance()) {
        const QString yaninda = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TarvexXlsOkuyucu"));
        if (QFileInfo(yaninda).isExecutable()) return yaninda;
    }
    return QStringLiteral(TARVEX_XLS_OKUYUCU);
}

// Copying with memcpy reads the value at any byte offset. The caller must make sure sizeof(T)
// bytes exist at yer.
template <typename T> T sayiAl(const QByteArray& yuk, qsizetype yer) {
    T deger;
    std::memcpy(&deger, yuk.constData() + yer, sizeof(T));
    return deger;
}

QString bozukDosya(const QString& yol) {
    return QStringLiteral("\"%1\" okunamadı: dosya bozuk ya da okunamıyor.").arg(yol);
}

QString sebepMetni(char sebep, int kod) {
    switch (sebep) {
    case ak::Bulunamadi:
        return QStringLiteral("dosya bulunamadı");
    case ak::Bellek:
        return QStringLiteral("bellek yetersiz");
    case ak::XlsDegil:
        return QStringLiteral("bir Excel 97-2003 çalışma kitabı değil");
    case ak::KarakterKumesi:
        return QStringLiteral("karakter kümesi desteklenmiyor");
    default:
        // For a reason byte it does not know, the message carries the library's code.
        return QStringLiteral("dosya bozuk ya da okunamıyor (kod %1)").arg(kod);
    }
}

} // namespace

void XlsKaynagi::okuyucuAyarla(const QString& program, int zamanAsimiMs) {
    g_program = program;
    g_zamanAsimi = zamanAsimiMs;
}

bool XlsKaynagi::calistir(const QStringList& argumanlar, QList<Kayit>& kayitlar, QString& hata) const {
    const QString bozuk = bozukDosya(m_yol);
    QProcess surec;
    // The reader's error output is discarded, so only its standard output is gathered.
    surec.setStandardErrorFile(QProcess::nullDevice());
    surec.start(okuyucuProgrami(), QStringList{m_yol} + argumanlar, QIODevice::ReadOnly);
    if (!surec.waitForStarted()) {
        hata = QStringLiteral("\"%1\" okunamadı: Excel 97-2003 okuyucusu (%2) çalıştırılamadı.")
                   .arg(m_yol, okuyucuProgrami());
        return false;
    }
    QByteArray cikti;
    QElapsedTimer sure;
    sure.start();
    // Output is read while the process runs, and each wait lasts at most one second, so the time
    // limit and the size cap are checked often. With 59,500 ms already used of 60,000, the next
    // wait lasts at most 500 ms.
    while (surec.state() != QProcess::NotRunning) {
        const qint64 kalan = g_zamanAsimi - sure.elapsed();
        if (kalan <= 0 || cikti.size() > kEnCokCikti) {
            surec.kill();
            surec.waitForFinished();
            hata = kalan <= 0 ? QStringLiteral("\"%1\" okunamadı: okunması çok uzun sürdü.").arg(m_yol) : bozuk;
            return false;
        }
        surec.waitForReadyRead(static_cast<int>(std::min<qint64>(kalan, 1000)));
        cikti += surec.readAllStandardOutput();
    }
    // Collects whatever arrived between the last read and the process's exit.
    cikti += surec.readAllStandardOutput();
    if (surec.exitStatus() != QProcess::NormalExit || surec.exitCode() != 0 || cikti.size() > kEnCokCikti) {
        hata = bozuk;
        return false;
    }

    // The header, records that fit, the end record last.
    if (!cikti.startsWith(QByteArray(ak::kBaslik, ak::kBaslikBoyu))) {
        hata = bozuk;
        return false;
    }
    qsizetype yer = ak::kBaslikBoyu;
    kayitlar.clear();
    // Each record starts with a tag byte and a 4-byte length. A length running past the end of the
    // output, a missing end record, or bytes after it all clear the records and fail. The smallest
    // valid output, a header followed by an empty end record, is 10 bytes and gives no records.
    while (cikti.size() - yer >= 5) {
        const char etiket = cikti.at(yer);
        const quint32 boy = sayiAl<quint32>(cikti, yer + 1);
        yer += 5;
        if (boy > static_cast<quint64>(cikti.size() - yer)) break;
        if (etiket == ak::Son) {
            if (boy != 0 || yer != cikti.size()) break;
            return true;
        }
        kayitlar.append({etiket, cikti.mid(yer, boy)});
        yer += boy;
    }
    kayitlar.clear();
    hata = bozuk;
    return false;
}

QString XlsKaynagi::hataMetni(const QByteArray& yuk) const {
    // A well-formed error payload is exactly 6 bytes: kind, reason and a 4-byte code. Any other
    // size gives the general corrupt-file message.
    const bool tam = yuk.size() == 6;
    const QString sebep = sebepMetni(tam ? yuk.at(1) : char(ak::Baska), tam ? sayiAl<qint32>(yuk, 2) : 0);
    switch (tam ? yuk.at(0) : char(0)) {
    case ak::AcilamadiHatasi:
        return QStringLiteral("\"%1\" açılamadı: %2.").arg(m_yol, sebep);
    case ak::ParolaHatasi:
        return QStringLiteral("\"%1\" parola ile korunuyor; açılamadı.").arg(m_yol);
    case ak::SayfaYokHatasi:
        return QStringLiteral("\"%1\" çalışma kitabında çalışma sayfası yok.").arg(m_yol);
    case ak::MetinHatasi:
        return QStringLiteral("\"%1\" okunamadı: bir hücresindeki metin okunamıyor (yaklaşık 16.400 karakterden "
                              "uzun bir metin ya da bozuk bir hücre).")
            .arg(m_yol);
    case ak::SayfaHatasi:
        return QStringLiteral("Çalışma sayfası okunamadı: %1.").arg(sebep);
    default:
        return bozukDosya(m_yol);
    }
}

bool XlsKaynagi::ac(const QString& yol, QString& hata) {
    // The names are cleared first, so after a failed open sayfaOku rejects every index.
    m_yol = yol;
    m_adlar.clear();
    QList<Kayit> kayitlar;
    if (!calistir({}, kayitlar, hata)) return false;
    QStringList adlar;
    for (const Kayit& k : kayitlar) {
        // An error record anywhere fails the open, even when names came before it.
        if (k.etiket == ak::Hata) {
            hata = hataMetni(k.yuk);
            return false;
        }
        if (k.etiket == ak::Ad) adlar << QString::fromUtf8(k.yuk);
    }
    if (adlar.isEmpty()) {
        hata = QStringLiteral("\"%1\" çalışma kitabında çalışma sayfası yok.").arg(yol);
        return false;
    }
    m_adlar = adlar;
    return true;
}

bool XlsKaynagi::sayfaOku(int sira, SayfaVerisi& veri, QString& hata) {
    // The index is checked against the names from the last successful ac, and the message shows it
    // 1-based.
    if (sira < 0 || sira >= m_adlar.size()) {
        hata = QStringLiteral("Çalışma kitabında %1. sayfa yok.").arg(sira + 1);
        return false;
    }
    QList<Kayit> kayitlar;
    if (!calistir({QString::number(sira)}, kayitlar, hata)) return false;
    // Every failure below resets veri, so the caller is never left with a partly filled sheet.
    veri = SayfaVerisi();
    // The library gives dates and times as texts, already in the calendar whatever the file's date system.
    // Formats for date cells: a date, a date and time, a time.
    veri.bicimler = {SayiBicimi(QStringLiteral("dd.mm.yyyy")), SayiBicimi(QStringLiteral("dd.mm.yyyy hh:mm:ss")),
                     SayiBicimi(QStringLiteral("hh:mm:ss"))};
    auto metinEkle = [&veri](const QString& metin) {
        veri.metinler << metin;
        return static_cast<int>(veri.metinler.size() - 1);
    };
    const QString anlasilmaz = bozukDosya(m_yol);
    for (const Kayit& k : kayitlar) {
        if (k.etiket == ak::Hata) {
            veri = SayfaVerisi();
            hata = hataMetni(k.yuk);
            return false;
        }
        // Records of other kinds, and payloads too short for a row and a column, are skipped.
        if ((k.etiket != ak::Hucre && k.etiket != ak::OkunamayanHucre) || k.yuk.size() < 6) continue;
        const quint32 satir = sayiAl<quint32>(k.yuk, 0);
        const quint16 sutun = sayiAl<quint16>(k.yuk, 4);
        // One unreadable cell fails the whole sheet; its row and column are shown 1-based.
        if (k.etiket == ak::OkunamayanHucre) {
            veri = SayfaVerisi();
            hata = QStringLiteral("\"%1\" çalışma sayfasının %2. satırındaki %3. hücre okunamadı "
                                  "(çok uzun bir metin ya da bozuk bir değer).")
                       .arg(m_adlar.at(sira))
                       .arg(satir + 1)
                       .arg(sutun + 1);
            return false;
        }
        // Row and column values beyond these bounds are taken as corrupt output.
        if (k.yuk.size() < 7 || satir >= 1048576 || sutun >= 16384) {
            veri = SayfaVerisi();
            hata = anlasilmaz;
            return false;
        }
        const char tur = k.yuk.at(6);
        const QByteArray deger = k.yuk.mid(7);
        SayfaVerisi::Ham ham;
        ham.sutun = sutun + 1;
        if (tur == ak::Sayi) {
            if (deger.size() != 8) {
                veri = SayfaVerisi();
                hata = anlasilmaz;
                return false;
            }
            ham.tur = ExcelHucre::Tur::Sayi;
            ham.sayi = sayiAl<double>(deger, 0);
        } else if (tur == ak::Tarih || tur == ak::TarihSaat || tur == ak::Saat) {
            const QString metin = QString::fromUtf8(deger);
            QDateTime an;
            // A time alone is placed on 1899-12-31, and its serial is the fraction of a day:
            // 18:00:00 is 64,800,000 ms, which gives 0.75.
            if (tur == ak::Tarih)
                an = QDateTime(QDate::fromString(metin, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
            else if (tur == ak::TarihSaat)
                an = QDateTime::fromString(metin, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            else
                an = QDateTime(QDate(1899, 12, 31), QTime::fromString(metin, QStringLiteral("HH:mm:ss")));
            const double seri =
                tur == ak::Saat ? an.time().msecsSinceStartOfDay() / 86400000.0 : ExcelTarih::seriye(an);
            // A text that does not parse, or a negative serial, is kept as text so the value still
            // shows.
            if (an.isValid() && seri >= 0) {
                ham.tur = ExcelHucre::Tur::Tarih;
                ham.sayi = seri;
                ham.bicim = tur == ak::Tarih ? 0 : tur == ak::TarihSaat ? 1 : 2;
            } else {
                ham.tur = ExcelHucre::Tur::Metin;
                ham.metin = metinEkle(metin);
            }
        } else {
            ham.tur = ExcelHucre::Tur::Metin;
            ham.metin = metinEkle(QString::fromUtf8(deger));
        }
        // The reader's rows are 0-based; the column was already made 1-based when ham.sutun was
        // set.
        veri.ekle(static_cast<int>(satir) + 1, ham);
    }
    // bitir runs once, after all cells are added, so the cells are sorted before any lookup.
    veri.bitir();
    return true;
}

} // namespace platform
