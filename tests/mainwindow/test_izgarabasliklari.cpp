// The caption bar above every grid of every window (the lists, the cards, the bulk windows, the reports) shows the
// marks of Ü, Ö, İ, Ş, Ç, Ğ inside its contents rect, and a new caption leaves nothing of the former one on screen.
#include "anapencere_ortam.h"
#include "core/kayitlipencereler.h"
#include "mainwindow/tumpencereler.h"
#include "support/harfdenetimi.h"
#include "support/laptopresmi.h"

#include <QLabel>
#include <QTableView>

using namespace anapencere_test;
using testdestek::ekrandaki;
using testdestek::harfleriDenetle;

namespace {

class IzgaraBasliklari : public AnaPencereOrtami {};

// The caption bar of a grid: the label standing right above it, as wide as it, and set apart as a caption (a
// frame, a background, bold or centred), unlike a line of help above a list.
QLabel* basligi(QTableView* izgara) {
    QWidget* pencere = izgara->window();
    const QRect alan(izgara->mapTo(pencere, QPoint()), izgara->size());
    for (QLabel* etiket : pencere->findChildren<QLabel*>()) {
        if (!etiket->isVisible() || !etiket->pixmap().isNull()) continue;
        const QRect yer(etiket->mapTo(pencere, QPoint()), etiket->size());
        if (yer.bottom() < alan.top() - 8 || yer.bottom() >= alan.top()) continue;
        if (yer.intersected(QRect(alan.left(), yer.top(), alan.width(), yer.height())).width() * 10 < alan.width() * 9)
            continue;
        if (etiket->frameShape() != QFrame::NoFrame || etiket->autoFillBackground() || etiket->font().bold() ||
            (etiket->alignment() & Qt::AlignHCenter) || !etiket->styleSheet().isEmpty())
            return etiket;
    }
    return nullptr;
}

void olaylar() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST_F(IzgaraBasliklari, EveryCaptionBarShowsTurkishCapitalsWholeAndRepaintsWhole) {
    veritabaniHazir();
    kullaniciOl(true, {});
    anapencere::tumPencereleriKaydet();
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    const QString ilk = QStringLiteral("Üye Künyesi: Elif Öztürk ŞÇĞİ");
    const QString sonraki = QStringLiteral("Borcu Olan Üyeler Listesi");
    QStringList bulunanlar;
    frmMain* ana = anaPencere();
    ASSERT_NE(ana, nullptr);
    ana->Yetkilendirme(); // the home page's lists of today
    QStringList adlar = core::kayitliPencereler();
    adlar.removeAll(QStringLiteral("frmMain"));
    adlar.prepend(QStringLiteral("frmMain"));
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        QWidget* w = ad == QLatin1String("frmMain") ? ana : core::Pencereler::pencere(ad);
        ASSERT_NE(w, nullptr);
        w->show();
        olaylar();
        bool resimli = false;
        for (QTableView* izgara : w->findChildren<QTableView*>()) {
            if (!izgara->isVisible()) continue;
            QLabel* baslik = basligi(izgara);
            if (baslik == nullptr) continue;
            SCOPED_TRACE(izgara->objectName().toStdString());
            bulunanlar << ad + u'/' + izgara->objectName();
            const QString eski = baslik->text();

            baslik->setText(ilk);
            olaylar();
            // The ink of the marked capitals lies inside the contents rect, where the text line stands.
            const QFontMetrics fm(baslik->font());
            const QRect icerik = baslik->contentsRect();
            int satirUstu = icerik.top();
            if (baslik->alignment() & Qt::AlignVCenter) satirUstu += (icerik.height() - fm.height()) / 2;
            else if (baslik->alignment() & Qt::AlignBottom) satirUstu = icerik.bottom() + 1 - fm.height();
            const QRect murekkep = fm.tightBoundingRect(QStringLiteral("İÖÜŞÇĞ")).translated(0, satirUstu + fm.ascent());
            EXPECT_LE(icerik.top(), murekkep.top()) << "the marks above stand beyond the contents rect";
            EXPECT_GE(icerik.bottom(), murekkep.bottom()) << "the marks below stand beyond the contents rect";
            const auto s = harfleriDenetle(ekrandaki(baslik), baslik->font(), ilk);
            EXPECT_TRUE(s.tam()) << s.aciklama();
            if (!resimli) {
                resimli = true;
                testdestek::laptopResmiKaydet(w, QStringLiteral("izgarabasligi_%1_1366x768.png").arg(ad));
            }

            // A new caption: on screen as a bar freshly drawn with it.
            baslik->setText(sonraki);
            olaylar();
            EXPECT_EQ(ekrandaki(baslik), baslik->grab().toImage().convertToFormat(QImage::Format_RGB32))
                << "marks of the former caption stay on screen";
            if (!klasor.isEmpty())
                ekrandaki(baslik).save(klasor + QStringLiteral("/izgarabasligi_%1_%2_sonra.png").arg(ad, izgara->objectName()));
            baslik->setText(eski);
        }
        w->hide();
        if (w == ana) continue;
        core::Pencereler::kaldir(ad);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::cout << "caption bars: " << bulunanlar.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_GE(bulunanlar.size(), 14);
}
