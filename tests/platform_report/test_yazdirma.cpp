// Printing and exporting through the UI service: the answerer's PDF per print job, cancelling, and the
// question before an existing file is replaced.
#include "kitaplistesifikstur.h"
#include "support/pdfokuma.h"

#include "platform/clock/clock.h"
#include "platform/report/raporhatasi.h"
#include "platform/report/yazdirma.h"
#include "platform/ui/uikaydedici.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int pdfSayfaSayisi(const QString& pdf) {
    static const QRegularExpression desen(QStringLiteral(R"(Pages:\s+(\d+))"));
    return desen.match(testdestek::aracCalistir("pdfinfo", {pdf})).captured(1).toInt();
}

QByteArray icerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Yazdirma : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_klasor.isValid()); }
    QTemporaryDir m_klasor;
    std::unique_ptr<rapor::Rapor> m_rapor = testdestek::bagliKitapListesi(100);
};

} // namespace

TEST_F(Yazdirma, YaziciIstegiDiyalogluVeyaVarsayilanIptalEdilebilir) {
    const QString pdf = m_klasor.filePath("is1.pdf");
    platform::UiKaydedici ui;
    ui.answerText(pdf);
    ASSERT_TRUE(rapor::yazdir(*m_rapor));
    ASSERT_EQ(ui.requests(platform::Ui::Kind::Print).size(), 1);
    const platform::Ui::Request istek = ui.last();
    EXPECT_TRUE(istek.printDialog);
    EXPECT_EQ(istek.pageCount, 3);
    EXPECT_EQ(istek.title, "Kitap Listesi");
    EXPECT_EQ(pdfSayfaSayisi(pdf), 3);

    // Without the dialog, pages 2 to 3 only.
    const QString pdf2 = m_klasor.filePath("is2.pdf");
    ui.answerText(pdf2);
    ASSERT_TRUE(rapor::yazdir(*m_rapor, false, 2, 3));
    EXPECT_FALSE(ui.last().printDialog);
    EXPECT_EQ(pdfSayfaSayisi(pdf2), 2);

    // Cancelled: nothing is written.
    ui.answerCancel();
    EXPECT_FALSE(rapor::yazdir(*m_rapor));
    EXPECT_EQ(QDir(m_klasor.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(Yazdirma, DisaAktarmaVarOlanDosyayiSormadanDegistirmez) {
    const QString pdf = m_klasor.filePath("liste.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    platform::UiKaydedici ui;
    const QString soru = pdf + " dosyası zaten var. Üzerine yazılsın mı?";

    // Chosen in the dialog, refused at the question.
    ui.answerText(pdf).answerButton(platform::Ui::No);
    EXPECT_FALSE(rapor::disaAktar(*m_rapor));
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.requests()[0].kind, platform::Ui::Kind::SaveFile);
    EXPECT_EQ(ui.last().text, soru);
    EXPECT_EQ(ui.last().title, platform::Ui::applicationTitle());
    EXPECT_EQ(ui.last().buttons, platform::Ui::Yes | platform::Ui::No);
    EXPECT_EQ(icerik(pdf), "eski");

    // Given by name, accepted at the question.
    ui.clear();
    ui.answerButton(platform::Ui::Yes);
    EXPECT_TRUE(rapor::disaAktar(*m_rapor, pdf));
    EXPECT_EQ(ui.count(), 1);
    EXPECT_EQ(pdfSayfaSayisi(pdf), 3);

    // Replaced at once when asked to; a new file asks nothing; the dialog cancelled writes nothing.
    ui.clear();
    EXPECT_TRUE(rapor::disaAktar(*m_rapor, pdf, true, 1, 1));
    EXPECT_EQ(pdfSayfaSayisi(pdf), 1);
    EXPECT_TRUE(rapor::disaAktar(*m_rapor, m_klasor.filePath("yeni.pdf")));
    EXPECT_EQ(ui.count(), 0);
    ui.answerCancel();
    EXPECT_FALSE(rapor::disaAktar(*m_rapor));
    EXPECT_EQ(ui.count(), 1);

    // A folder that cannot be written.
    EXPECT_THROW(rapor::pdfYaz(*m_rapor, m_klasor.filePath("yok/liste.pdf")), rapor::RaporHatasi);
}

// A name typed without its suffix in the save dialog is written as a PDF file with it.
TEST_F(Yazdirma, DisaAktarmaUzantisizAdaPdfEkler) {
    platform::UiKaydedici ui;
    ui.answerText(m_klasor.filePath("deneme"));
    EXPECT_TRUE(rapor::disaAktar(*m_rapor));
    EXPECT_EQ(ui.requests()[0].filter, "PDF (*.pdf)");
    EXPECT_EQ(QDir(m_klasor.path()).entryList(QDir::Files), QStringList{"deneme.pdf"});
    EXPECT_EQ(pdfSayfaSayisi(m_klasor.filePath("deneme.pdf")), 3);
}

// A report opened at one moment and printed or exported at another prints the moment of printing: printing and
// exporting paginate again.
TEST_F(Yazdirma, TarihVeSaatBasimAniniYazar) {
    m_rapor->kontrol("Section4", "lblBaslik").metin = QStringLiteral("Kitap Listesi %d %t");
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(23, 50)));
    m_rapor->sayfala();
    const auto baslik = [&] {
        for (const rapor::CizilenOge& o : m_rapor->sayfaIcerigi(1))
            if (o.ad == "lblBaslik") return o.metin;
        return QString();
    };
    EXPECT_EQ(baslik(), "Kitap Listesi 15.03.2024 23:50");

    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 16), QTime(8, 15)));
    const QString pdf = m_klasor.filePath("sabah.pdf");
    rapor::pdfYaz(*m_rapor, pdf);
    EXPECT_TRUE(testdestek::pdfMetni(testdestek::pdfKelimeleri(pdf, 1)).contains("Kitap Listesi 16.03.2024 08:15"));

    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 16), QTime(9, 40)));
    const QString baski = m_klasor.filePath("baski.pdf");
    platform::UiKaydedici ui;
    ui.answerText(baski);
    ASSERT_TRUE(rapor::yazdir(*m_rapor));
    EXPECT_TRUE(testdestek::pdfMetni(testdestek::pdfKelimeleri(baski, 1)).contains("Kitap Listesi 16.03.2024 09:40"));
    EXPECT_EQ(m_rapor->basimAni(), QDateTime(QDate(2024, 3, 16), QTime(9, 40)));
    platform::Clock::reset();
}
