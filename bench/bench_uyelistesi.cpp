// The member lists window over the large library: "Tüm Üyeler" (the 20,000 members) opened and shown in the grid
// (target: under 0.5 s), and the top readers ("En Fazla Kitap Okuyanlar") with "Tüm Kayıtları" over the 1,000,000
// loans: the list's statement bound through the data control against the same statement on raw SQLite, with CASE
// and strftime in the places of iif and FORMAT (target: at most 2 times), then the whole listing of the window.
// Prints the best of a few runs of each, with the resident size.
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
#include "core/veritabani.h"
#include "lists/frmuyeliste.h"
#include "lists/listepencereleri.h"
#include "platform/db/connection.h"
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

// The top readers' statement of "Tüm Kayıtları" ordered by the member number, as SQLite itself writes it.
const char* const kHamOkuyanlar =
    "SELECT uye.id, uye.numara, uye.ad, uye.soyadi, CASE WHEN uye.bayan THEN 'Bayan' ELSE 'Erkek' END AS cinsiyet, "
    "uye.sinif, strftime('%d.%m.%Y', uye.bitis + 2415018.5) AS bitisTar, "
    "CASE WHEN uye.vip THEN 'Evet' ELSE 'Hayır' END AS vipUye, "
    "CASE WHEN uye.aktif THEN 'Açık' ELSE 'Kapalı' END AS aktifUye, "
    "CASE WHEN uye.bloke THEN 'Evet' ELSE 'Hayır' END AS blokeUye, count(odunc.kodlistId) AS kitapsay, "
    "sum(kitap.sayfa) AS toplamsayfa, uye.arsiv "
    "FROM uye INNER JOIN (kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON kitap.id = "
    "kodlist.kitapId) ON uye.id = odunc.uyeId WHERE odunc.geldi <> 0 "
    "GROUP BY uye.id, uye.numara, uye.ad, uye.soyadi, CASE WHEN uye.bayan THEN 'Bayan' ELSE 'Erkek' END, uye.sinif, "
    "strftime('%d.%m.%Y', uye.bitis + 2415018.5), CASE WHEN uye.vip THEN 'Evet' ELSE 'Hayır' END, "
    "CASE WHEN uye.aktif THEN 'Açık' ELSE 'Kapalı' END, CASE WHEN uye.bloke THEN 'Evet' ELSE 'Hayır' END, uye.arsiv "
    "ORDER BY uye.numara ASC";

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString kutuphane = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    QTemporaryDir ev;
    if (!bench::listeEviKur(ev, kutuphane)) return 1;
    Ayarlar ayarlar;
    core::Ayarlar::kaynakAyarla(&ayarlar);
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

    // The top readers' statement of "Tüm Kayıtları", as the window builds it, against raw SQLite.
    kapat();
    frmUyeliste* w = ac(2);
    w->zamanSecici()->cmbsinirtur()->setCurrentIndex(5);
    w->zamanSecici()->zamanAyarla(5);
    const listeler::Sorgu sorgu = listeler::uyeListeSorgusu(w->kriter(), false);
    const Olcum katman = olc([] {}, [&] {
        core::AdoVeri ado;
        core::adoBaglan(ado, sorgu.sql, sorgu.parametreler);
        return qint64(ado.recordset().recordCount());
    });
    sqlite3* ham = bench::openRawSqlite(kutuphane);
    const Olcum raw = olc([] {}, [&] {
        bench::RawStatement st(ham, kHamOkuyanlar, bench::RawStatement::Text::AsQString);
        return st.run();
    });
    sqlite3_close(ham);
    std::printf("Top readers, Tüm Kayıtları, the statement through the data control: %lld rows in %.3f s, %.0f MB "
                "resident\n",
                static_cast<long long>(katman.satir), katman.saniye, katman.mb);
    std::printf("Top readers, Tüm Kayıtları, the same statement on raw SQLite: %lld rows in %.3f s (ratio %.2f, "
                "target: at most 2)\n",
                static_cast<long long>(raw.satir), raw.saniye, katman.saniye / raw.saniye);
    const Olcum liste = olc([] {}, [&] {
        w->btnGoster_Click();
        QApplication::processEvents();
        return qint64(w->adoAra().recordset().recordCount());
    });
    std::printf("Top readers, Tüm Kayıtları, the window's whole listing: %lld rows in %.3f s, %.0f MB resident\n",
                static_cast<long long>(liste.satir), liste.saniye, liste.mb);
    kapat();
    core::Pencereler::hepsiniKapat();
    db::Connection::closeAll();
    return 0;
}
