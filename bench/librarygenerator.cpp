/*
 * Builds the large random library database the benchmarks read, and the home folders they run in.
 * generate first plans titles, copies and loans in memory with a seeded generator, so the same
 * options give the same plan. It then writes the kitap, kodlist, uye and odunc rows in one
 * transaction, and finally reopens the closed file through sampleKeys for sample barcodes and ids.
 * cachedFile names the file by scale and day and generates it only when it is missing. makeHome
 * puts a copy or link of a library into a folder with an ini holding the password, and
 * installIntoHome hands that folder to core::Installation.
 */
#include "bench/librarygenerator.h"

#include "core/installation.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <vector>

namespace bench {
namespace {

// Word lists that pick draws from uniformly; author and member names, titles, publishers, genres,
// class sections and the staff names in olusturan, veren, alan and silen all come from them.
const char* const erkekAdlari[] = {"Ahmet", "Mehmet", "Mustafa", "Ali",   "Hüseyin", "Hasan",  "İbrahim",  "İsmail",
                                   "Osman", "Yusuf",  "Murat",   "Ömer",  "Ramazan", "Halil",  "Süleyman", "Abdullah",
                                   "Emre",  "Burak",  "Can",     "Çağrı", "Oğuz",    "Serkan", "Uğur",     "Kerem",
                                   "Barış", "Eren",   "Tolga",   "Şükrü", "Ilgaz",   "Onur",   "Gökhan",   "Doğan"};
const char* const kadinAdlari[] = {"Fatma",  "Ayşe",   "Emine",  "Hatice", "Zeynep", "Elif",  "Meryem",  "Şerife",
                                   "Zehra",  "Sultan", "Hanife", "Merve",  "Özlem",  "Esra",  "Büşra",   "Gül",
                                   "Çiğdem", "İrem",   "Ece",    "Damla",  "Selin",  "Işıl",  "Nilüfer", "Şule",
                                   "Gökçe",  "Dilek",  "Tuğba",  "Aslı",   "Ebru",   "Pınar", "Yağmur",  "Sıla"};
const char* const soyadlari[] = {"Yılmaz",  "Kaya",    "Demir",  "Çelik",  "Şahin",  "Yıldız", "Yıldırım", "Öztürk",
                                 "Aydın",   "Özdemir", "Arslan", "Doğan",  "Kılıç",  "Aslan",  "Çetin",    "Kara",
                                 "Koç",     "Kurt",    "Özkan",  "Şimşek", "Polat",  "Özcan",  "Korkmaz",  "Çakır",
                                 "Erdoğan", "Yavuz",   "Can",    "Acar",   "Şen",    "Aktaş",  "Güler",    "Yalçın",
                                 "Güneş",   "Bozkurt", "Bulut",  "Keskin", "Ünal",   "Turan",  "Gül",      "Işık",
                                 "Uçar",    "Tekin",   "Ağca",   "Sönmez", "Karaca", "Ateş",   "Uysal",    "Ekinci"};
const char* const sifatlar[] = {"Kayıp", "Sessiz", "Kırmızı", "Beyaz",     "Uzak",     "Son",    "Gizli",  "Eski",
                                "Küçük", "Büyük",  "Yalnız",  "Unutulmuş", "Karanlık", "Işıklı", "Mavi",   "Yeşil",
                                "Şirin", "Çılgın", "Dağınık", "Özgür",     "Sıcak",    "Soğuk",  "Yorgun", "Gölgeli"};
const char* const adlar[] = {"Ada",   "Şehir", "Orman",  "Deniz",   "Yol",   "Kuş",    "Gemi",   "Köprü",
                             "Bahçe", "Saat",  "Mektup", "Ev",      "Dağ",   "Yıldız", "Rüzgâr", "Çocuk",
                             "Gece",  "Sabah", "Kapı",   "Pencere", "Şarkı", "Masal",  "Düş",    "Işık",
                             "Ağaç",  "Nehir", "Köy",    "Kale",    "Çiçek", "İz"};
// A title is adjective, space, noun and suffix. Four of the twelve suffixes are empty, so a third
// of the titles end at the noun. The 24 adjectives, 30 nouns and 9 distinct suffixes give only
// 6,480 different titles, so at scale 1 each title repeats about 15 times.
const char* const ekler[] = {
    "",          "",         "",         "", "ların Sırrı", "da Bir Yaz", "ın Hikâyesi", " Üzerine", "nın Çağrısı",
    " ve Ötesi", " Günlüğü", "dan Dönüş"};
const char* const yayinevleri[] = {
    "Yapı Kredi Yayınları", "İletişim Yayınları", "Can Yayınları",   "İş Bankası Kültür Yayınları",
    "Doğan Kitap",          "Everest Yayınları",  "Timaş Yayınları", "Ötüken Neşriyat",
    "Kırmızı Kedi",         "Sel Yayıncılık",     "Tudem Yayınları", "Günışığı Kitaplığı",
    "Alfa Yayınları",       "Dergâh Yayınları",   "Say Yayınları",   "Pegasus Yayınları",
    "Nesil Yayınları",      "Bilgi Yayınevi"};
const char* const turler[] = {"Roman",        "Öykü",        "Şiir",      "Deneme",     "Tarih",   "Bilim",
                              "Çocuk Kitabı", "Masal",       "Biyografi", "Gezi",       "Felsefe", "Ders Kitabı",
                              "Ansiklopedi",  "Çizgi Roman", "Polisiye",  "Bilim Kurgu"};
const char* const subeler[] = {"A", "B", "C", "D", "E", "F"};
const char* const kullanicilar[] = {"Kütüphane Görevlisi", "Ayşe Öğretmen", "Yönetici", "Nöbetçi Öğrenci"};

// N comes from the array's type, so bounded(N) draws an index from 0 to N-1, and a list can grow
// without a count to keep in step.
template <typename T, size_t N> QString pick(QRandomGenerator& rng, const T (&list)[N]) {
    return QString::fromUtf8(list[rng.bounded(quint32(N))]);
}

// Left-pads with zeros in base 10: zeroPadded(42, 13) gives "0000000000042". A number already
// wider than width is not cut.
QString zeroPadded(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// Gives count random decimal digits; a leading zero can occur, so the result only makes sense as
// text.
QString digits(QRandomGenerator& rng, int count) {
    QString s;
    s.reserve(count);
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + int(rng.bounded(10)));
    return s;
}

// One planned loan. Days are Julian day numbers, like t0 in generate.
struct Loan {
    qint32 copy;   // 0-based index of the copy
    qint32 member; // 0-based index of the member
    // Day lent; gelecek is always verilis plus loanDays.
    qint32 verilis;
    qint32 gelecek;
    qint32 alinma; // -1 while open
};

// The plan for one copy: title is the 0-based title index and code its 1-based number within that
// title.
struct CopyState {
    qint32 title;
    qint32 code;
    qint32 due = -1;     // due day of the open loan
    qint32 lastDue = -1; // due day of the last returned loan
    bool deleted = false;
};

} // namespace

QString LibraryGenerator::password() {
    return QStringLiteral("tezgah-olcum");
}

// Links rather than copies, so writes made through the installation reach the cached library file
// itself.
bool LibraryGenerator::installIntoHome(const QString& library, const QString& home) {
    if (!makeHome(home, library, false)) {
        std::fprintf(stderr, "cannot link the library into the home folder\n");
        return false;
    }
    core::Installation::init(home);
    return true;
}

// An unset or non-numeric TARVEX_BENCH_RUNS reads as 0 and falls back to 3; a negative value such
// as -2 is raised to 1 by the max.
int LibraryGenerator::runs() {
    return std::max(1, qEnvironmentVariableIntValue("TARVEX_BENCH_RUNS") ?: 3);
}

QString LibraryGenerator::cachedFile(const QString& folder) {
    Options options;
    // A value that does not parse gives 0, and generate then falls to its minimums: one title, one
    // copy, one member and no loans.
    const QByteArray scale = qgetenv("TARVEX_BENCH_SCALE");
    if (!scale.isEmpty()) options.scale = scale.toDouble();
    const QByteArray env = qgetenv("TARVEX_BENCH_DATA");
    // When TARVEX_BENCH_DATA is set, it replaces the folder given by the caller.
    QDir dir(env.isEmpty() ? folder : QString::fromLocal8Bit(env));
    dir.mkpath(QStringLiteral("."));
    // Scale and day both go into the name, so a new day or scale leads to a new file; scale 1
    // prints as "1" and 0.5 as "0.5".
    const QString path =
        dir.filePath(QStringLiteral("library-%1-%2.mdb")
                         .arg(QString::number(options.scale), options.today.toString(QStringLiteral("yyyyMMdd"))));
    // An existing file is returned as it stands, without checking its content.
    if (QFileInfo::exists(path)) return path;
    // Runs only when a new file is about to be generated. Every earlier library file in the folder
    // is removed first, including side files whose names continue after .mdb.
    for (const QString& old : dir.entryList({QStringLiteral("library-*.mdb*")}, QDir::Files))
        dir.remove(old);
    std::printf("Generating %s ...\n", qPrintable(path));
    std::fflush(stdout);
    const Result result = generate(path, options);
    std::printf("Generated %lld titles in %.1f s\n", result.titles, result.seconds);
    return path;
}

// Plans everything in memory before touching the database, so the writes are plain inserts in a
// fixed order.
LibraryGenerator::Result LibraryGenerator::generate(const QString& path, const Options& options) {
    QElapsedTimer timer;
    timer.start();
    QRandomGenerator rng(options.seed);

    // At scale 1 this gives 100,000 titles, 200,000 copies, 20,000 members and 1,000,000 loans; at
    // scale 0.3 it gives 30,000, 60,000, 6,000 and 300,000. Copies never fall below titles, so
    // every title gets its first copy.
    const qint64 nTitles = std::max<qint64>(1, std::llround(100000 * options.scale));
    const qint64 nCopies = std::max<qint64>(nTitles, std::llround(200000 * options.scale));
    const qint64 nMembers = std::max<qint64>(1, std::llround(20000 * options.scale));
    const qint64 nLoans = std::max<qint64>(0, std::llround(1000000 * options.scale));
    const QDate today = options.today;
    // Days are plain integers from here on, so date arithmetic is integer addition.
    const qint32 t0 = qint32(today.toJulianDay());
    const qint32 historyStart = t0 - 365 * options.years;
    constexpr int loanDays = 15;
    constexpr int openWindow = 45; // open loans were lent within the last 45 days: some overdue, some due today

    // Copies: one per title, the rest spread at random, codes "1".."n" per title.
    std::vector<qint32> copiesOfTitle(size_t(nTitles), 1);
    // Each extra copy goes to a random title; at scale 1 the 100,000 extra copies average one per
    // title.
    for (qint64 i = nTitles; i < nCopies; ++i)
        ++copiesOfTitle[rng.bounded(quint32(nTitles))];
    std::vector<CopyState> copies;
    copies.reserve(size_t(nCopies));
    std::vector<bool> titleDeleted(static_cast<size_t>(nTitles), false);
    for (qint64 t = 0; t < nTitles; ++t) {
        // A deleted title marks all of its copies deleted; any other copy is deleted one time in
        // 100.
        titleDeleted[size_t(t)] = rng.bounded(200) == 0; // 0.5 % of the titles were deleted
        for (qint32 c = 1; c <= copiesOfTitle[size_t(t)]; ++c) {
            CopyState cs;
            cs.title = qint32(t);
            cs.code = c;
            cs.deleted = titleDeleted[size_t(t)] || rng.bounded(100) == 0;
            copies.push_back(cs);
        }
    }

    // Loans: a number per copy, laid out one after another over the years; about 5 % of the copies are out now.
    std::vector<qint32> loansOfCopy(copies.size(), 0);
    // Loans are dealt to random copies in the same way, so some copies get none.
    for (qint64 i = 0; i < nLoans; ++i)
        ++loansOfCopy[rng.bounded(quint32(copies.size()))];
    std::vector<Loan> loans;
    loans.reserve(size_t(nLoans));
    // With u uniform in [0,1), u*u falls below 0.25 half the time, so the first quarter of the
    // members take about half of the loans.
    auto memberFor = [&] {
        // Some members read far more than others.
        const double u = rng.generateDouble();
        return qint32(std::min<double>(double(nMembers - 1), std::floor(u * u * double(nMembers))));
    };
    for (size_t c = 0; c < copies.size(); ++c) {
        const qint32 k = loansOfCopy[c];
        if (k == 0) continue;
        // Only a copy that is not deleted and has at least one loan can be out now, and then only
        // one time in 20.
        const bool openNow = !copies[c].deleted && rng.bounded(20) == 0;
        // For a copy that is out, the closed loans end 45 days before today, before the open
        // loan's window begins, so the two cannot overlap.
        const qint32 closedEnd = openNow ? t0 - openWindow : t0;
        const qint32 closedCount = openNow ? k - 1 : k;
        if (closedCount > 0) {
            // The history is cut into equal slots, one per closed loan. For example, a span of
            // 3,650 days with 5 closed loans gives 730-day slots, and loan j is lent at
            // historyStart + 730j plus 0 to 689 days. Taking 40 off the slot leaves its end free
            // for the return, which comes at most 25 days after lending. The max keeps a slot at
            // one day or more when loans outnumber days.
            const qint32 slot = std::max<qint32>(1, (closedEnd - historyStart) / closedCount);
            for (qint32 j = 0; j < closedCount; ++j) {
                Loan l;
                l.copy = qint32(c);
                l.member = memberFor();
                l.verilis = historyStart + j * slot + qint32(rng.bounded(quint32(std::max(1, slot - 40))));
                l.gelecek = l.verilis + loanDays;
                // A loan is returned 1 to 25 days after lending, but never later than today.
                l.alinma = std::min(t0, l.verilis + 1 + qint32(rng.bounded(25)));
                // j rises through the slots, so lastDue ends as the due day of the copy's latest
                // closed loan.
                copies[c].lastDue = l.gelecek;
                loans.push_back(l);
            }
        }
        if (openNow) {
            Loan l;
            l.copy = qint32(c);
            l.member = memberFor();
            // Lent 0 to 44 days ago and due 15 days later, so the due day falls between 29 days
            // ago and 15 days ahead; a loan lent exactly 15 days ago is due today.
            l.verilis = t0 - qint32(rng.bounded(openWindow));
            l.gelecek = l.verilis + loanDays;
            l.alinma = -1;
            copies[c].due = l.gelecek;
            loans.push_back(l);
        }
    }
    // The loan table grows in time order, as at a real desk.
    std::stable_sort(loans.begin(), loans.end(), [](const Loan& a, const Loan& b) { return a.verilis < b.verilis; });

    Result result;
    // The file is made with the same password that makeHome writes into the ini and that
    // sampleKeys opens it with.
    core::Schema::createDatabase(path, password());
    db::Connection cn;
    cn.open(core::baglantiCumlesi(path, password()));
    // A bulk load touches every page of the indexes in random order: keep them in memory (about 256 MB at most)
    // instead of spilling to the log and reading them back. The physical connection is released at the end.
    cn.database()->exec(QStringLiteral("PRAGMA cache_size=-262144"));
    {
        // Every insert shares this one transaction, committed once after the last table.
        db::Transaction tx(cn);

        const QString insertKitap = QStringLiteral(
            "insert into kitap (barkod,adi,isbn,yazari,yayinevi,turu,dolap,basim,demirbas,adet,sayfa,sabit,fotokopi,"
            "vip,olusturan,kayittar,isaretli,silindi,silen,silinme,silinecek) "
            "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Titles are inserted in index order; kodlist rows refer to title t as t + 1, matching
        // that order.
        for (qint64 t = 0; t < nTitles; ++t) {
            const bool female = rng.bounded(3) == 0;
            const QString author =
                (female ? pick(rng, kadinAdlari) : pick(rng, erkekAdlari)) + u' ' + pick(rng, soyadlari);
            const QString title = pick(rng, sifatlar) + u' ' + pick(rng, adlar) + pick(rng, ekler);
            // The added date goes back up to 365 * (years + 3) days, so some titles were added
            // before the loan history begins.
            const QDate added = today.addDays(-qint64(rng.bounded(quint32(365 * (options.years + 3)))));
            const bool deleted = titleDeleted[size_t(t)];
            // The barcode is the 1-based index padded to 13 digits (title 0 gets 0000000000001),
            // and demirbas is the same number without padding. dolap is a letter from A to L and a
            // digit from 1 to 9, such as C7. sayfa runs from 48 to 647, and adet counts every copy
            // of the title, deleted ones included.
            cn.execute(insertKitap, {zeroPadded(t + 1, 13),
                                     title,
                                     QStringLiteral("978975") + digits(rng, 7),
                                     author,
                                     pick(rng, yayinevleri),
                                     pick(rng, turler),
                                     QString(QChar(u'A' + int(rng.bounded(12)))) + QString::number(1 + rng.bounded(9)),
                                     QStringLiteral("%1. Basım").arg(1 + rng.bounded(12)),
                                     QString::number(t + 1),
                                     copiesOfTitle[size_t(t)],
                                     48 + int(rng.bounded(600)),
                                     rng.bounded(50) == 0,
                                     false,
                                     rng.bounded(100) == 0,
                                     pick(rng, kullanicilar),
                                     added,
                                     false,
                                     deleted,
                                     deleted ? QVariant(pick(rng, kullanicilar)) : QVariant(),
                                     deleted ? QVariant(today.addDays(-qint64(rng.bounded(700)))) : QVariant(),
                                     0});
        }

        const QString insertKodlist = QStringLiteral(
            "insert into kodlist (kitapId,kodnum,odunc,gelecek,kayip,yipranmis,fotokopi,vip,sabit,sayimlistesi,"
            "gecici,silindi,silen,silinme) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (const CopyState& c : copies) {
            // A copy is out only when it has an open loan, and its gelecek is that loan's due day.
            const bool out = c.due >= 0;
            QVariant silinme;
            // silinme is a date in the last 700 days for a deleted copy. For a copy at home that
            // has been lent, it is the due day of its last returned loan; otherwise it stays null.
            if (c.deleted)
                silinme = today.addDays(-qint64(rng.bounded(700)));
            else if (!out && c.lastDue >= 0)
                silinme = QDate::fromJulianDay(c.lastDue);
            // kodnum is the copy's number within its title, as text from "1" to "n"; kayip is set
            // one time in 300 and yipranmis one time in 80.
            cn.execute(insertKodlist, {c.title + 1, QString::number(c.code), out,
                                       out ? QVariant(QDate::fromJulianDay(c.due)) : QVariant(), rng.bounded(300) == 0,
                                       rng.bounded(80) == 0, false, false, false, false, false, c.deleted,
                                       c.deleted ? QVariant(pick(rng, kullanicilar)) : QVariant(), silinme});
        }

        const QString insertUye = QStringLiteral(
            "insert into uye (numara,tckimlik,ad,soyadi,sinif,bayan,bitis,suresiz,aktif,vip,bloke,borcu,telefon,"
            "eposta,adres,profilId,isaretli,arsiv,sinifatladi,silinecek,olusturan,kayittar,silindi,silen,silinme,"
            "fotograf) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (qint64 m = 0; m < nMembers; ++m) {
            const bool female = rng.bounded(2) == 0;
            const QString ad = female ? pick(rng, kadinAdlari) : pick(rng, erkekAdlari);
            const QString soyadi = pick(rng, soyadlari);
            const bool deleted = rng.bounded(100) == 0;
            const bool archived = !deleted && rng.bounded(25) == 0;
            // A grade from 5 to 12 and a section from A to F, such as 7-C, give 48 classes, so at
            // scale 1 each class has about 417 members.
            const QString sinif = QString::number(5 + rng.bounded(8)) + u'-' + pick(rng, subeler);
            // numara is the 1-based member index as text, and tckimlik is 11 digits whose first
            // digit is never zero. borcu is set for one member in 20, in quarter steps from 0 to
            // 9.75. bitis lies up to 729 days ahead, and a deleted member is never archived.
            cn.execute(insertUye, {QString::number(m + 1),
                                   QString::number(1 + rng.bounded(9)) + digits(rng, 10),
                                   ad,
                                   soyadi,
                                   sinif,
                                   female,
                                   today.addDays(qint64(rng.bounded(730))),
                                   rng.bounded(10) == 0,
                                   true,
                                   rng.bounded(50) == 0,
                                   rng.bounded(200) == 0,
                                   rng.bounded(20) == 0 ? double(rng.bounded(40)) / 4.0 : 0.0,
                                   QStringLiteral("05") + digits(rng, 9),
                                   QVariant(),
                                   QVariant(),
                                   0,
                                   false,
                                   archived,
                                   false,
                                   0,
                                   pick(rng, kullanicilar),
                                   today.addDays(-qint64(rng.bounded(365 * options.years))),
                                   deleted,
                                   deleted ? QVariant(pick(rng, kullanicilar)) : QVariant(),
                                   deleted ? QVariant(today.addDays(-qint64(rng.bounded(365)))) : QVariant(),
                                   QVariant()});
        }

        const QString insertOdunc = QStringLiteral(
            "insert into odunc (kodlistId,uyeId,verilis,gelecek,geldi,alinma,veren,alan) values (?,?,?,?,?,?,?,?)");
        // Loans are written in the sorted order, by day lent; kodlistId and uyeId are the copy and
        // member indexes plus one, matching how those tables were inserted.
        for (const Loan& l : loans) {
            const bool back = l.alinma >= 0;
            // Only open loans are counted here, and dueToday counts only the open loans due
            // exactly on t0.
            if (!back) {
                ++result.openLoans;
                if (l.gelecek == t0) ++result.dueToday;
            }
            cn.execute(insertOdunc,
                       {l.copy + 1, l.member + 1, QDate::fromJulianDay(l.verilis), QDate::fromJulianDay(l.gelecek),
                        back, back ? QVariant(QDate::fromJulianDay(l.alinma)) : QVariant(), pick(rng, kullanicilar),
                        back ? QVariant(pick(rng, kullanicilar)) : QVariant()});
        }
        tx.commit();
    }
    // Everything is closed before sampleKeys opens the file afresh.
    cn.close();
    db::Connection::closeAll();

    // Only the samples are kept from the read-back. The counts come from the plan, and openLoans
    // and dueToday come from the insert loop.
    const Result keys = sampleKeys(path);
    result.titles = nTitles;
    result.copies = qint64(copies.size());
    result.members = nMembers;
    result.loans = qint64(loans.size());
    result.sampleBarcodes = keys.sampleBarcodes;
    result.sampleTitleIds = keys.sampleTitleIds;
    result.sampleMemberIds = keys.sampleMemberIds;
    result.seconds = double(timer.nsecsElapsed()) / 1e9;
    return result;
}

// Reads counts and random keys from an existing library file. The seed is fixed, so the same file
// always gives the same samples.
LibraryGenerator::Result LibraryGenerator::sampleKeys(const QString& path, int count) {
    Result result;
    db::Connection cn;
    cn.open(core::baglantiCumlesi(path, password()));
    QRandomGenerator rng(4242);
    auto countOf = [&](const QString& sql) {
        db::Recordset rs;
        rs.open(sql, cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const qint64 n = rs.value(0).toLongLong();
        rs.close();
        return n;
    };
    // These counts include deleted rows.
    result.titles = countOf(QStringLiteral("select count(*) from kitap"));
    result.copies = countOf(QStringLiteral("select count(*) from kodlist"));
    result.members = countOf(QStringLiteral("select count(*) from uye"));
    result.loans = countOf(QStringLiteral("select count(*) from odunc"));
    result.openLoans = countOf(QStringLiteral("select count(*) from odunc where geldi=false"));

    {
        db::Recordset rs;
        rs.open(QStringLiteral("select id, barkod from kitap where silindi=false"), cn, db::CursorType::ForwardOnly,
                db::LockType::ReadOnly);
        std::vector<std::pair<qint64, QString>> live;
        for (; !rs.eof(); rs.moveNext())
            live.emplace_back(rs.value(0).toLongLong(), rs.value(1).toString());
        rs.close();
        // Draws count times with replacement, so a key can repeat; when there is no live title, no
        // key is drawn.
        for (int i = 0; i < count && !live.empty(); ++i) {
            const auto& row = live[rng.bounded(quint32(live.size()))];
            result.sampleTitleIds << row.first;
            result.sampleBarcodes << live[rng.bounded(quint32(live.size()))].second;
        }
    }
    {
        db::Recordset rs;
        // Members with an open loan, each listed once because of distinct.
        rs.open(QStringLiteral("select distinct uyeId from odunc where geldi=false"), cn, db::CursorType::ForwardOnly,
                db::LockType::ReadOnly);
        std::vector<qint64> members;
        for (; !rs.eof(); rs.moveNext())
            members.push_back(rs.value(0).toLongLong());
        rs.close();
        for (int i = 0; i < count && !members.empty(); ++i)
            result.sampleMemberIds << members[rng.bounded(quint32(members.size()))];
    }
    cn.close();
    return result;
}

// Puts the library under data/tarvexroduzaviv.mdb, copied when copy is true and linked otherwise,
// and writes tarvex.ini with the password. Answers false at the first step that fails; QFile::copy
// and QFile::link both fail when the target already exists, so the folder must not already hold
// the file.
bool LibraryGenerator::makeHome(const QString& folder, const QString& libraryFile, bool copy) {
    const QDir home(folder);
    if (!home.mkpath(QStringLiteral("data"))) return false;
    const QString db = home.filePath(QStringLiteral("data/tarvexroduzaviv.mdb"));
    if (!(copy ? QFile::copy(libraryFile, db) : QFile::link(libraryFile, db))) return false;
    QFile ini(home.filePath(QStringLiteral("tarvex.ini")));
    if (!ini.open(QIODevice::WriteOnly)) return false;
    // Lines end in CRLF; the call succeeds when at least one byte is written.
    return ini.write("[Kurulum]\r\nVeritabaniSifresi=" + password().toUtf8() + "\r\n") > 0;
}

} // namespace bench
