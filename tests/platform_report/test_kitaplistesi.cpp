#include "platform/clock/clock.h"
#include "platform/report/bellekkaynagi.h"
#include "platform/report/onizlemeyuzeyi.h"
#include "platform/report/rapor.h"
#include "reports/raportasarimlari.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<rapor::BellekKaynagi> kitaplar(int adet) {
    auto k = std::make_shared<rapor::BellekKaynagi>(
        QStringList{"id", "barkod", "adi", "turu", "yazari", "demirbas", "yayinevi", "dolap", "adet", "sayfa"});
    for (int i = 1; i <= adet; ++i)
        k->satirEkle({i, QStringLiteral("86%1").arg(i, 11, 10, QChar(u'0')), QStringLiteral("Kitap adı %1 çok uzun bir başlık olabilir mi acaba").arg(i),
                      QStringLiteral("Roman"), QStringLiteral("Yazar %1").arg(i), QStringLiteral("D-%1").arg(i),
                      QStringLiteral("Yayınevi"), QStringLiteral("A-%1").arg(i % 7), i % 3 + 1, 100 + i});
    return k;
}

} // namespace

TEST(KitapListesi, IlkSayfaResmi) {
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(14, 5)));
    auto r = raporlar::yeniRapor("rprKitapList");
    r->setKaynak(kitaplar(80));
    const QStringList alanlar{"barkod", "adi", "turu", "yazari", "yayinevi", "dolap", "adet"};
    const QStringList kutular{"txtAlan7", "txtAlan1", "txtAlan2", "txtAlan3", "txtAlan4", "txtAlan5", "txtAlan6"};
    for (int i = 0; i < kutular.size(); ++i) r->kontrol("Section1", kutular[i]).alan = alanlar[i];
    r->kontrol("Section1", "txtAlan8").alan = "demirbas";
    r->kontrol("Section1", "txtAlan9").alan = "sayfa";
    r->kontrol("Section5", "lblKayit").metin = "Toplam 80 adet kayıt listelendi-%d %t";
    r->kontrol("Section5", "Function1").islev = rapor::IslevTuru::Toplam;
    r->kontrol("Section5", "Function1").alan = "adet";
    r->kontrol("Section5", "Function1").gorunur = true;
    r->kontrol("Section5", "lblTekil").gorunur = true;
    r->setYon(2);
    const QSize kagit = r->kagit();
    QImage resim(kagit / 10, QImage::Format_RGB32);
    resim.fill(Qt::white);
    QPainter p(&resim);
    p.scale(0.1, 0.1);
    r->sayfaCiz(p, 1);
    p.end();
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        resim.save(QDir(klasor).filePath("rapor_rprKitapList.png"));
        rapor::OnizlemeYuzeyi yuzey;
        yuzey.resize(1200, 800);
        yuzey.setRapor(r.get());
        yuzey.show();
        yuzey.sayfayaGit(2);
        yuzey.grab().save(QDir(klasor).filePath("onizleme_rprKitapList.png"));
    }
    platform::Clock::reset();
}
