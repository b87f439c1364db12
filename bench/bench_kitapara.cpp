// The book search and the loan-history card of a book on the large library:
// - the search's base query (every live title, by book number and by title) through the database layer, against
//   raw prepared SQLite reading the same rows into QStrings; prints the best times and the ratio;
// - a typed prefix narrowing the loaded titles through the recordset filter (median over many prefixes);
// - a whole keystroke in the window with "Otomatik Listele" ticked (filter, grid, caption, current row);
// - the card's loan query for one book (median over many books).
// Environment: TARVEX_BENCH_SCALE, TARVEX_BENCH_DATA, TARVEX_BENCH_RUNS as the other benchmarks.
#include "bench/librarygenerator.h"
#include "bench/rawsqlite.h"
#include "catalogue/frmkitapara.h"
#include "catalogue/kitaparama.h"
#include "catalogue/kitappencereleri.h"
#include "catalogue/kunyesorgusu.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/registry/registry.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes the vector by value so sorting leaves the caller's samples alone; for an even count it
// returns the upper of the two middle values (four sorted samples a, b, c, d give c), and 0 when
// there are none.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The prefixes a librarian types: the first one to four letters of titles spread over the library.
QStringList prefixes(db::Recordset& rs, int count) {
    QStringList out;
    const int n = rs.recordCount();
    const int adi = rs.fieldIndex(QStringLiteral("adi"));
    // Stepping by 7919 modulo the row count spreads the picks over the whole recordset (with
    // 100,000 rows: rows 0, 7919, 15838, …), and the lengths cycle 1, 2, 3, 4; the n > 0 guard
    // avoids a modulo by zero and yields an empty list for an empty recordset.
    for (int i = 0; i < count && n > 0; ++i) {
        const QString title = rs.valueAt(int((qint64(i) * 7919) % n), adi).toString();
        out << title.left(1 + i % 4);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    // Runs the window of section 3 without a display unless the caller already chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Line-buffered so each result line shows up as soon as it is printed, even when the output is
    // piped.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = bench::LibraryGenerator::runs();
    const QString path = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    const QString password = bench::LibraryGenerator::password();
    QElapsedTimer clock;

    // 1. The base query, both orders.
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi(path, password));
        sqlite3* raw = bench::openRawSqlite(path);
        struct Order {
            const char* name;
            QString field;
            const char* rawSql;
        };
        const Order orders[] = {
            {"book number", QStringLiteral("barkod"),
             "SELECT id,barkod,adi,turu,yazari,yayinevi,dolap,adet,aciklama,isaretli FROM kitap WHERE silindi=0 "
             "ORDER BY barkod"},
            {"title", QStringLiteral("adi"),
             "SELECT id,barkod,adi,turu,yazari,yayinevi,dolap,adet,aciklama,isaretli FROM kitap WHERE silindi=0 "
             "ORDER BY adi"},
        };
        // The raw statement is prepared once per order, while each layer run opens a new
        // recordset, so the layer's time includes the query's preparation and loading; a row-count
        // mismatch ends the program with 1, since the ratio would then compare different work.
        for (const Order& o : orders) {
            bench::RawStatement st(raw, o.rawSql, bench::RawStatement::Text::AsQString);
            double bestLayer = 1e9, bestRaw = 1e9;
            int rows = 0;
            for (int r = 0; r < runs; ++r) {
                clock.restart();
                db::Recordset rs;
                rs.open(katalog::kitaparama::temelSorgu(o.field, true), cn);
                rows = rs.recordCount();
                bestLayer = std::min(bestLayer, clock.nsecsElapsed() / 1e6);
                clock.restart();
                const qint64 rawRows = st.run();
                bestRaw = std::min(bestRaw, clock.nsecsElapsed() / 1e6);
                if (rawRows != rows) {
                    std::fprintf(stderr, "row counts differ: %d / %lld\n", rows, rawRows);
                    return 1;
                }
            }
            std::printf("base query by %-11s %7d rows: layer %8.1f ms, raw %8.1f ms, ratio %.2f\n", o.name, rows,
                        bestLayer, bestRaw, bestLayer / bestRaw);
        }
        sqlite3_close(raw);
    }

    // 2. A typed prefix over the loaded titles.
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi(path, password));
        db::Recordset rs;
        // The titles are loaded once here; every filter below narrows this same in-memory
        // recordset instead of querying the file again.
        rs.open(katalog::kitaparama::temelSorgu(QStringLiteral("barkod"), true), cn);
        const int loaded = rs.recordCount();
        const QStringList typed = prefixes(rs, 200);
        std::vector<double> times;
        // All runs pool into one sample list, so the median and max are over runs × 200 filter
        // calls; each setFilter replaces the previous prefix's filter.
        for (int r = 0; r < runs; ++r) {
            for (const QString& p : typed) {
                clock.restart();
                rs.setFilter(katalog::kitaparama::aramaFiltresi(0, 0, p));
                times.push_back(clock.nsecsElapsed() / 1e6);
            }
        }
        // Set untimed; only the next call is measured, once, and reported beside the prefix
        // figures rather than folded into them.
        rs.setFilter(QStringLiteral("adi LIKE '*a*'"));
        clock.restart();
        rs.setFilter(katalog::kitaparama::aramaFiltresi(0, 1, QStringLiteral("a")));
        const double contains = clock.nsecsElapsed() / 1e6;
        std::printf("typed prefix filtered over %d titles: median %.1f ms, max %.1f ms (contains \"a\": %.1f ms)\n",
                    loaded, median(times),
                    *std::max_element(times.begin(), times.end()), contains);
    }

    // 3. A whole keystroke in the window, with "Otomatik Listele" ticked.
    {
        QTemporaryDir home;
        // The installation is initialised again after the password is written to its settings
        // file, then its database file is replaced by a link to the cached library so the window
        // opens the large file without copying it.
        core::Installation::init(home.path());
        core::iniYaz(QStringLiteral("Kurulum"), QStringLiteral("VeritabaniSifresi"), password,
                     core::Installation::settingsPath());
        core::Installation::init(home.path());
        QFile::remove(core::Installation::databasePath());
        QFile::link(path, core::Installation::databasePath());
        platform::Registry::setStorePath(QDir(home.path()).filePath(QStringLiteral("Rorovuvav.conf")));
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        // This registry value is what ticks "Otomatik Listele", so each keystroke lists
        // immediately; full permissions and an answerer returning a default answer keep any dialog
        // from blocking the run.
        core::regSayiYaz(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"),
                         QStringLiteral("Auto List"), 1);
        core::kullaniciYetki.fill(true);
        platform::Ui::setAnswerer([](const platform::Ui::Request&) { return platform::Ui::Answer{}; });
        katalog::kitapPencereleriniKaydet();
        auto* w = core::Pencereler::pencere<frmKitapAra>(QStringLiteral("frmKitapAra"));
        // The opening time covers show() and the event processing it triggers, which the printed
        // line describes as two loads of every title.
        clock.restart();
        w->show();
        QApplication::processEvents();
        const double opening = clock.nsecsElapsed() / 1e6;
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("txtAra"));
        const QStringList typed = prefixes(w->adoAra().recordset(), 100);
        std::vector<double> times;
        // Only 100 prefixes, a single pass: the box is first given all but the last character
        // untimed, so the timed part is just the final key and the filtering, grid, caption and
        // current-row updates it causes.
        for (const QString& p : typed) {
            box->clear();
            box->setText(p.left(p.size() - 1));
            QApplication::processEvents();
            clock.restart();
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, p.right(1), Qt::NoModifier);
            QApplication::processEvents();
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
        std::printf("window opening (two loads of every title): %.1f ms\n", opening);
        std::printf("whole keystroke (filter, grid, caption, current row): median %.1f ms, max %.1f ms\n",
                    median(times), *std::max_element(times.begin(), times.end()));
        // Windows and connections are closed so section 4 starts on a fresh connection of its own.
        core::Pencereler::hepsiniKapat();
        db::Connection::closeAll();
    }

    // 4. The card's loan query for one book.
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi(path, password));
        const bench::LibraryGenerator::Result keys = bench::LibraryGenerator::sampleKeys(path, 200);
        std::vector<double> times;
        qint64 rows = 0;
        for (int r = 0; r < runs; ++r) {
            for (const QString& barkod : keys.sampleBarcodes) {
                clock.restart();
                // The 1900–2100 range spans every loan date, so the card lists the book's whole
                // history; building the statement is inside the timed part.
                const auto s = katalog::kunye::oduncSorgusu(false, barkod, QDate(1900, 1, 1), QDate(2100, 1, 1), 1, true);
                db::Recordset rs;
                rs.open(s.sql, cn, db::CursorType::Keyset, db::LockType::ReadOnly, s.parametreler);
                // Rows are summed over every run and book; dividing by the number of timed queries
                // gives the average loans per book, with max(1, …) keeping the division defined
                // when nothing was timed.
                rows += rs.recordCount();
                times.push_back(clock.nsecsElapsed() / 1e6);
            }
        }
        std::printf("card's loan query for one book: median %.2f ms, max %.2f ms (%.1f loans a book)\n", median(times),
                    *std::max_element(times.begin(), times.end()), double(rows) / std::max<size_t>(1, times.size()));
    }
    return 0;
}
