// The book lists window over the large library: "Tüm Kitaplar" (the 100,000 titles) opened and shown in the grid
// through db::RecordsetModel, with the resident memory while it is open (targets: under 1 s, under 200 MB); then,
// without a target, that list narrowed by a typed title, and the read list (type 2) and the most-read list (type 3)
// over the 1,000,000 loans with "Tüm Kayıtları". Prints the best of a few runs of each, with the resident size.
//
// The library is the cached file the other benchmarks use (bench/data/library-<scale>-<day>.mdb). Environment:
// TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another folder for the cached file), TARVEX_BENCH_RUNS
// (default 3).
#include "bench/librarygenerator.h"
#include "bench/listeortami.h"
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "lists/frmkitaplst.h"
#include "lists/listepencereleri.h"
#include "platform/db/connection.h"
#include "platform/registry/registry.h"
#include "widgets/zamansecici.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

// The working period the list's period chooser starts at.
class Ayarlar : public core::AyarKaynagi {
public:
    QString ayarMetni(int) const override { return {}; }
    QDate ayarTarihi(int i) const override {
        const QDate bugun = QDate::currentDate();
        return i == 10 ? bugun.addYears(-1) : i == 11 ? bugun : QDate();
    }
    bool ayarIsareti(const QString&) const override { return false; }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

struct Olcum {
    double saniye = 1e9;
    double mb = 0;
    int satir = 0;
};

// Runs a step a few times; the best time with the resident size and the rows listed after it.
Olcum olc(const std::function<void()>& hazirlik, const std::function<frmKitapLst*()>& adim) {
    Olcum en;
    for (int run = 0; run < bench::LibraryGenerator::runs(); ++run) {
        hazirlik();
        QElapsedTimer saat;
        saat.start();
        frmKitapLst* w = adim();
        QApplication::processEvents(); // the grid paints its first rows
        const double s = saat.elapsed() / 1000.0;
        if (s < en.saniye) {
            en.saniye = s;
            en.mb = bench::residentMb();
            en.satir = w->adoAra().recordset().recordCount();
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
    std::printf("Resident before the window: %.0f MB\n", bench::residentMb());

    auto pencere = [] { return core::Pencereler::pencere<frmKitapLst>(QStringLiteral("frmKitapLst")); };
    auto kapat = [&] {
        if (QWidget* w = core::Pencereler::varsa(QStringLiteral("frmKitapLst"))) w->close();
        core::Pencereler::kaldir(QStringLiteral("frmKitapLst"));
        QApplication::processEvents();
    };
    auto ac = [&](int tip) {
        frmKitapLst* w = pencere();
        w->setProperty("ListNo", tip);
        w->show();
        return w;
    };

    const Olcum tum = olc(kapat, [&] { return ac(0); });
    std::printf("Tüm Kitaplar opened and shown: %d rows in %.3f s, %.0f MB resident (targets: under 1 s, under 200 MB)\n",
                tum.satir, tum.saniye, tum.mb);

    const Olcum arama = olc([&] { ac(0)->findChild<QLineEdit*>(QStringLiteral("txtAra"))->clear(); }, [&] {
        frmKitapLst* w = pencere();
        w->findChild<QLineEdit*>(QStringLiteral("txtAra"))->setText(QStringLiteral("Kır"));
        w->btnGoster_Click();
        return w;
    });
    std::printf("Tüm Kitaplar narrowed by the title \"Kır\": %d rows in %.3f s, %.0f MB resident\n", arama.satir,
                arama.saniye, arama.mb);

    for (int tip : {2, 3}) {
        const Olcum o = olc(
            [&] {
                kapat();
                frmKitapLst* w = ac(tip);
                w->zamanSecici()->cmbsinirtur()->setCurrentIndex(5);
                w->zamanAyarla(5);
            },
            [&] {
                frmKitapLst* w = pencere();
                w->btnGoster_Click();
                return w;
            });
        std::printf("List type %d with \"Tüm Kayıtları\": %d rows in %.3f s, %.0f MB resident\n", tip, o.satir, o.saniye,
                    o.mb);
    }
    kapat();
    core::Pencereler::hepsiniKapat();
    db::Connection::closeAll();
    return 0;
}
