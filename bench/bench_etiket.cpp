// The book label window over the large library: 10,000 live titles put into the operation basket and loaded into
// the label list (the basket load of "Toplu İşlem Sepeti", one indexed lookup per code under the progress frame),
// timing the first and the last 1,000 adds (target: the last at most 1.5 times the first); then those 10,000
// labels, 24 a page (70 × 37 mm on A4), printed through the print preview to PDF, one file per page as the
// preview prints (target: under 30 s). Prints the best of TARVEX_BENCH_RUNS runs of each.
//
// The library is a copy of the cached file the other benchmarks use (the basket marks are written to the copy).
// Environment: TARVEX_BENCH_SCALE, TARVEX_BENCH_DATA, TARVEX_BENCH_RUNS.
#include "bench/librarygenerator.h"
#include "booklabels/etiketpencereleri.h"
#include "booklabels/frmbarkodyap.h"
#include "booklabels/kitapetiketlistesi.h"
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/registry/registry.h"
#include "platform/ui/ui.h"
#include "reports/raporpencereleri.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolBar>
#include <algorithm>
#include <cstdio>

namespace {

class Ayarlar : public core::AyarKaynagi {
public:
    QString ayarMetni(int i) const override { return i == 0 ? QStringLiteral("Atatürk Ortaokulu") : QString(); }
    QDate ayarTarihi(int) const override { return {}; }
    bool ayarIsareti(const QString&) const override { return false; }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

constexpr int kEtiket = 10000;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString kutuphane = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    QTemporaryDir ev;
    QDir(ev.path()).mkpath(QStringLiteral("data"));
    if (!QFile::copy(kutuphane, ev.filePath(QStringLiteral("data/tarvexroduzaviv.mdb")))) {
        std::fprintf(stderr, "cannot copy the library into the home folder\n");
        return 1;
    }
    {
        QFile ayar(ev.filePath(QStringLiteral("tarvex.ini")));
        ayar.open(QIODevice::WriteOnly);
        ayar.write("[Kurulum]\r\nVeritabaniSifresi=" + bench::LibraryGenerator::password().toUtf8() + "\r\n");
    }
    core::Installation::init(ev.path());
    platform::Registry::setStorePath(ev.filePath(QStringLiteral("Rorovuvav.conf")));
    core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
    Ayarlar ayarlar;
    core::Ayarlar::kaynakAyarla(&ayarlar);
    core::yoneticiMi = true;
    core::kullaniciYetki.fill(true);
    raporlar::raporPencereleriniKaydet();
    etiket::etiketPencereleriniKaydet();
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });

    // 70 × 37 mm on A4 without margins: 3 × 8 = 24 labels a page.
    const QString anahtar = core::regKok + QStringLiteral("\\Settings\\Barkod");
    auto ayar = [&](const char* ad, int deger) {
        core::regSayiYaz(core::Hive::CurrentUser, anahtar, QString::fromUtf8(ad), deger);
    };
    ayar("OlcuBirimi", 1);
    ayar("Kağıt Tipi", 1);
    ayar("EnBarkod", 70);
    ayar("BoyBarkod", 37);
    ayar("BarkodCizgi", 1);
    core::regYaz(core::Hive::CurrentUser, anahtar, QStringLiteral("EtiketMetni"), QStringLiteral("[K]\r\n[E] / [Y]"));

    // 10,000 live titles in the basket.
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(QStringLiteral("update kitap set isaretli=false"));
        // The id of the 10,000th live title bounds the first 10,000.
        db::Recordset rs;
        rs.open(QStringLiteral("select id from kitap where silindi=false order by id"), cn, db::CursorType::ForwardOnly,
                db::LockType::ReadOnly);
        for (int i = 1; i < kEtiket && !rs.eof(); ++i) rs.moveNext();
        const qint64 sinir = rs.eof() ? 0 : rs.value(0).toLongLong();
        rs.close();
        cn.execute(QStringLiteral("update kitap set isaretli=true where silindi=false and id<=?"), {sinir});
    }

    // Print jobs go to PDF files; everything else is answered as a user would.
    const QString pdfKlasoru = ev.filePath(QStringLiteral("pdf"));
    QDir().mkpath(pdfKlasoru);
    int sayfa = 0;
    platform::Ui::setAnswerer([&](const platform::Ui::Request& r) {
        platform::Ui::Answer a;
        if (r.kind == platform::Ui::Kind::Print) a.text = QDir(pdfKlasoru).filePath(QStringLiteral("s%1.pdf").arg(++sayfa));
        return a;
    });

    double enIyiIlk = 1e9, enIyiSon = 1e9, enIyiBaski = 1e9, enIyiYukleme = 1e9;
    int sayfalar = 0;
    for (int run = 0; run < bench::LibraryGenerator::runs(); ++run) {
        auto* w = core::Pencereler::pencere<frmBarkodYap>(QStringLiteral("frmBarkodYap"));
        w->show();
        w->findChild<QCheckBox*>(QStringLiteral("chkMiktar"))->setChecked(false);
        w->findChild<QLineEdit*>(QStringLiteral("txtMiktar"))->setText(QStringLiteral("1"));

        // The times at which the 1st, 1,000th, 9,000th and 10,000th rows arrive.
        QElapsedTimer saat;
        QVector<qint64> anlar(kEtiket + 1, -1);
        QObject::connect(w->liste()->model(), &QAbstractItemModel::rowsInserted, w,
                         [&](const QModelIndex&, int, int son) {
                             if (son + 1 <= kEtiket) anlar[son + 1] = saat.nsecsElapsed();
                         });
        saat.start();
        w->SepetYukle();
        const double yukleme = saat.nsecsElapsed() / 1e9;
        if (w->liste()->satirSayisi() != kEtiket) {
            std::fprintf(stderr, "the basket gave %d rows\n", w->liste()->satirSayisi());
            return 1;
        }
        const double ilk = (anlar[1000] - 0) / 1e9;
        const double son = (anlar[kEtiket] - anlar[kEtiket - 1000]) / 1e9;
        std::printf("run %d: basket of %d loaded in %.3f s; first 1,000 adds %.3f s, last 1,000 %.3f s (ratio %.2f)\n",
                    run + 1, kEtiket, yukleme, ilk, son, son / ilk);
        enIyiYukleme = std::min(enIyiYukleme, yukleme);
        enIyiIlk = std::min(enIyiIlk, ilk);
        enIyiSon = std::min(enIyiSon, son);

        // The print preview of the list, printed: one PDF per page.
        sayfa = 0;
        w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("barkod"))->trigger();
        QWidget* onizleme = core::Pencereler::varsa(QStringLiteral("frmRapor"));
        QAction* yazdir = onizleme->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("yazdir"));
        saat.restart();
        yazdir->trigger();
        const double baski = saat.nsecsElapsed() / 1e9;
        sayfalar = sayfa;
        std::printf("run %d: %d labels, 24 a page, printed to %d PDF pages in %.2f s\n", run + 1, w->baskimiktar(),
                    sayfa, baski);
        enIyiBaski = std::min(enIyiBaski, baski);
        onizleme->close();
        w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("Basket of %d into the label list: best %.3f s; first 1,000 adds %.3f s, last 1,000 %.3f s, ratio %.2f "
                "(target at most 1.5)\n",
                kEtiket, enIyiYukleme, enIyiIlk, enIyiSon, enIyiSon / enIyiIlk);
    std::printf("%d labels (%d pages) printed to PDF: best %.2f s (target under 30 s)\n", kEtiket, sayfalar, enIyiBaski);
    platform::Ui::setAnswerer({});
    core::Pencereler::hepsiniKapat();
    db::Connection::closeAll();
    return 0;
}
