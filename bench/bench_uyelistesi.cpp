// The member lists window over the large library: "Tüm Üyeler" (the 20,000 members) opened and shown in the grid
// (target: under 0.5 s), and the top readers ("En Fazla Kitap Okuyanlar") over the 1,000,000 loans with "Tüm
// Kayıtları" (target: under 2 s) and with the working period (target: under 0.5 s): the list's statement bound
// through the data control against the same translated statement on raw SQLite (target: at most 1.5 times), then
// the window's whole listing. Prints the best of a few runs of each, with the resident size.
//
// The library is the cached file the other benchmarks use (bench/data/library-<scale>-<day>.mdb). Environment:
// TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another folder for the cached file), TARVEX_BENCH_RUNS
// (default 3).
#include "bench/librarygenerator.h"
#include "bench/listeortami.h"
#include "bench/rawsqlite.h"
#include "core/adoveri.h"
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "lists/frmuyeliste.h"
#include "lists/listepencereleri.h"
#include "platform/db/connection.h"
#include "platform/db/translator.h"
#include "platform/registry/registry.h"
#include "widgets/zamansecici.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

class Ayarlar : public core::AyarKaynagi {
public:
    QString ayarMetni(int) const override { return {}; }
    QDate ayarTarihi(int i) const override {
        const QDate bugun = QDate::currentDate();
        return i == 10 ? bugun.addYears(-1) : i == 11 ? bugun : QDate();
    }
    bool ayarIsareti(const QString& kutu) const override { return kutu == QLatin1String("chkSinif"); }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

// The best time of a few runs of a step (after its preparation), with the resident size after it.
struct Olcum {
    double saniye = 1e9;
    double mb = 0;
    qint64 satir = 0;
};
Olcum olc(const std::function<void()>& hazirlik, const std::function<qint64()>& adim) {
    Olcum en;
    for (int run = 0; run < bench::LibraryGenerator::runs(); ++run) {
        hazirlik();
        QElapsedTimer saat;
        saat.start();
        const qint64 satir = adim();
        const double s = saat.nsecsElapsed() / 1e9;
        if (s < en.saniye) {
            en.saniye = s;
            en.mb = bench::residentMb();
            en.satir = satir;
        }
    }
    return en;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString kutuphane = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    QTemporaryDir ev;
    if (!bench::listeEviKur(ev, kutuphane)) return 1;
    Ayarlar ayarlar;
    core::Ayarlar::kaynakAyarla(&ayarlar);
    // The start-up's index step, as on any library file.
    core::oduncDizinAdimi();
    core::baglantiKapat(2);
    std::printf("Resident before the window: %.0f MB\n", bench::residentMb());

    const QString ad = QStringLiteral("frmUyeliste");
    auto kapat = [&] {
        if (QWidget* w = core::Pencereler::varsa(ad)) w->close();
        core::Pencereler::kaldir(ad);
        QApplication::processEvents();
    };
    auto ac = [&](int tur) {
        auto* w = core::Pencereler::pencere<frmUyeliste>(ad);
        w->setProperty("ListNo", tur);
        w->show();
        QApplication::processEvents(); // the grid paints its first rows
        return w;
    };

    const Olcum tum = olc(kapat, [&] { return qint64(ac(0)->adoAra().recordset().recordCount()); });
    std::printf("Tüm Üyeler opened and shown: %lld rows in %.3f s, %.0f MB resident (target: under 0.5 s)\n",
                static_cast<long long>(tum.satir), tum.saniye, tum.mb);

    // The top readers' statement of each period, as the window builds it, against raw SQLite.
    kapat();
    frmUyeliste* w = ac(2);
    sqlite3* ham = bench::openRawSqlite(kutuphane);
    struct Donem {
        int giris;
        const char* ad;
        double hedef;
    };
    for (const Donem& d : {Donem{5, "Tüm Kayıtları", 2.0}, Donem{4, "the working period", 0.5}}) {
        w->zamanSecici()->cmbsinirtur()->setCurrentIndex(d.giris);
        w->zamanSecici()->zamanAyarla(d.giris);
        const listeler::Sorgu sorgu = listeler::uyeListeSorgusu(w->kriter(), false);
        const Olcum katman = olc([] {}, [&] {
            core::AdoVeri ado;
            core::adoBaglan(ado, sorgu.sql, sorgu.parametreler);
            return qint64(ado.recordset().recordCount());
        });
        const auto ceviri = db::translate(sorgu.sql);
        bench::RawStatement st(ham, ceviri->sql.toUtf8().constData(), bench::RawStatement::Text::AsQString);
        const Olcum raw = olc([] {}, [&] {
            st.bindAll(ceviri->bindings(sorgu.parametreler));
            return st.run();
        });
        std::printf("Top readers, %s, the statement through the data control: %lld rows in %.3f s, %.0f MB resident "
                    "(target: under %.1f s)\n",
                    d.ad, static_cast<long long>(katman.satir), katman.saniye, katman.mb, d.hedef);
        std::printf("Top readers, %s, the same statement on raw SQLite: %lld rows in %.3f s (ratio %.2f, target: at "
                    "most 1.5)\n",
                    d.ad, static_cast<long long>(raw.satir), raw.saniye, katman.saniye / raw.saniye);
        const Olcum liste = olc([] {}, [&] {
            w->btnGoster_Click();
            QApplication::processEvents();
            return qint64(w->adoAra().recordset().recordCount());
        });
        std::printf("Top readers, %s, the window's whole listing: %lld rows in %.3f s, %.0f MB resident\n", d.ad,
                    static_cast<long long>(liste.satir), liste.saniye, liste.mb);
        std::fflush(stdout);
    }
    sqlite3_close(ham);
    kapat();
    core::Pencereler::hepsiniKapat();
    db::Connection::closeAll();
    return 0;
}
