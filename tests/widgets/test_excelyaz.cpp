/*
 * Exercises widgets::ExcelYaz end to end under a fixed clock. Each test builds an ExcelDuzeni
 * layout and an ExcelKaynagi of records, exports them into a temporary Belgeler folder, then reads
 * the file back with platform::ExcelOkuyucu and checks cells, types and shape. The fixture shows a
 * window holding a frameBar progress frame and collects every value passed to the enable callback
 * in anahtar. Requests for the desktop, such as opening the document or showing a message box, are
 * checked through the UiKaydedici. Cases cover a ten-thousand-row round trip, a stop in
 * mid-export, no program to open the file, failures, a model source with no frame, and the plain
 * form with records left out.
 */
#include "platform/clock/clock.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/ui/uikaydedici.h"
#include "widgets/excelyaz.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::ExcelHucre;
using widgets::ExcelListesi;
using widgets::IsSonucu;

namespace {

class ExcelYazTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(klasor.isValid());
        // Belgeler is not created here. The first test expects the file to land in it, so the
        // export itself must create the folder.
        widgets::setExcelKlasoru(klasor.filePath(QStringLiteral("Belgeler")));
        // The fixed moment is what produces the 2024-03-05 14.30.15 stamp that the expected file
        // names contain.
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
        pencere.resize(600, 400);
        // The layout attaches to pencere through its parent argument, and the frame is placed in
        // the shown window so its hidden state can be checked after an export.
        new QVBoxLayout(&pencere);
        cerceve = new widgets::frameBar(&pencere);
        pencere.show();
    }
    void TearDown() override {
        // The export folder and the clock are process-wide settings, so they are reset here for
        // the next test.
        widgets::setExcelKlasoru(QString());
        platform::Clock::reset();
    }
    std::function<void(bool)> enableDrm() {
        // Every call appends its argument, so {false, true} means the controls were turned off
        // once and turned on once.
        return [this](bool aktif) { anahtar << aktif; };
    }
    // The reading-history card's columns: book number as text, title and author as shown, the rest trimmed.
    static QVariantList uyeKunyeSatiri(int i) {
        // For i = 21 the row is 0000000000021, " Kitap 21 ", a null author (since 21 % 7 == 0),
        // "Roman", page " 21 " as text (since 21 % 3 == 0), and 2023-01-22.
        return {QStringLiteral("%1").arg(i, 13, 10, QChar(u'0')),
                QStringLiteral(" Kitap %1 ").arg(i),
                i % 7 == 0 ? QVariant() : QVariant(QStringLiteral("  Yazar %1  ").arg(i)),
                i % 100 == 0 ? QStringLiteral("=SUM(A1:A2)") : QStringLiteral("Roman"),
                i % 3 == 0 ? QVariant(QStringLiteral(" %1 ").arg(i)) : QVariant(100 + i),
                QDate(2023, 1, 1).addDays(i % 365)};
    }

    QTemporaryDir klasor;
    QWidget pencere;
    widgets::frameBar* cerceve = nullptr;
    QList<bool> anahtar;
    platform::UiKaydedici ui;
};

} // namespace

TEST_F(ExcelYazTest, TenThousandRowsReadBackCellForCell) {
    widgets::ExcelDuzeni duzen = widgets::excelDuzeni(ExcelListesi::UyeKunye);
    duzen.baslik = widgets::kunyeBasligi(QStringLiteral("Üye Künyesi: Ayşe Yılmaz"), QStringLiteral(" 0000012345 "));
    const int n = 10000;
    // The source is called with zero-based indexes while card rows are numbered from 1, so index 0
    // writes the values of row 1.
    widgets::ExcelKaynagi kaynak{n, [](int i) { return uyeKunyeSatiri(i + 1); }};

    const auto sonuc = widgets::ExcelYaz(duzen, kaynak, cerceve, enableDrm());
    ASSERT_EQ(sonuc.durum, IsSonucu::Bitti);
    EXPECT_EQ(sonuc.satirSayisi, n);
    EXPECT_TRUE(sonuc.acildi);
    EXPECT_EQ(QFileInfo(sonuc.dosya).fileName(),
              QStringLiteral("Üye Künyesi Ayşe Yılmaz(0000012345) 2024-03-05 14.30.15.xlsx"));
    EXPECT_EQ(QFileInfo(sonuc.dosya).absolutePath(), klasor.filePath(QStringLiteral("Belgeler")));
    ASSERT_EQ(ui.count(), 1) << "only the file handed to the desktop";
    EXPECT_EQ(ui.last().kind, platform::Ui::Kind::OpenDocument);
    EXPECT_EQ(ui.last().target, sonuc.dosya);
    // The controls are switched off and back on once for the whole export, not once per row.
    EXPECT_EQ(anahtar, (QList<bool>{false, true}));
    EXPECT_TRUE(cerceve->isHidden());

    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(sonuc.dosya)) << r.hata().toStdString();
    ASSERT_TRUE(r.sayfaSec(1));
    // Two rows sit above the data: the title and the headings. The seven columns are a running
    // number followed by the six source values.
    ASSERT_EQ(r.satirSayisi(), n + 2);
    ASSERT_EQ(r.sutunSayisi(), 7);
    // The title is merged across A1:G1: every cell of the range reads as A1.
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(r.metin(1, c), QStringLiteral("Üye Künyesi: Ayşe Yılmaz(0000012345)")) << "column " << c;
    // Column 8 stays empty because the merged title stops at G.
    EXPECT_TRUE(r.hucre(1, 8).bosMu());
    const QStringList basliklar{"Sıra No", "Barkod", "Kitap Adı", "Yazarı", "Türü", "Sayfa", "Veriliş T."};
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(r.metin(2, c), basliklar.at(c - 1));

    // Checking stops after ten mismatches, so one systematic fault does not produce 70,000
    // failures.
    int hatali = 0;
    for (int i = 1; i <= n && hatali < 10; ++i) {
        const int satir = i + 2;
        const QVariantList v = uyeKunyeSatiri(i);
        auto kontrol = [&](int sutun, ExcelHucre::Tur tur, const QString& metin) {
            const ExcelHucre h = r.hucre(satir, sutun);
            if (h.tur == tur && h.metin == metin) return;
            ++hatali;
            ADD_FAILURE() << "row " << satir << " column " << sutun << ": type " << static_cast<int>(h.tur) << " text '"
                          << h.metin.toStdString() << "', expected type " << static_cast<int>(tur) << " text '"
                          << metin.toStdString() << "'";
        };
        // Column 1 is the running number, and v[k] lands in column k + 2.
        kontrol(1, ExcelHucre::Tur::Sayi, QString::number(i));
        kontrol(2, ExcelHucre::Tur::Metin, v[0].toString()); // leading zeros kept
        kontrol(3, ExcelHucre::Tur::Metin, v[1].toString()); // as shown, blanks kept
        // Every seventh row has a null author, which must come out as a truly empty cell rather
        // than an empty text.
        if (v[2].isNull())
            kontrol(4, ExcelHucre::Tur::Bos, QString());
        else
            kontrol(4, ExcelHucre::Tur::Metin, v[2].toString().trimmed());
        kontrol(5, ExcelHucre::Tur::Metin, v[3].toString()); // a text that starts with "=" stays a text
        // Every third row supplies the page as text, which is expected trimmed. All other rows
        // supply a number, which must stay a number.
        if (v[4].typeId() == QMetaType::QString)
            kontrol(6, ExcelHucre::Tur::Metin, v[4].toString().trimmed());
        else
            kontrol(6, ExcelHucre::Tur::Sayi, QString::number(v[4].toInt()));
        kontrol(7, ExcelHucre::Tur::Tarih, v[5].toDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
    EXPECT_EQ(hatali, 0);
    // Row 3 holds record 1, whose date is 2023-01-01 plus 1 day. It is checked through the stored
    // value as well as the shown text.
    EXPECT_EQ(r.hucre(3, 7).deger.toDateTime().date(), QDate(2023, 1, 2));
}

TEST_F(ExcelYazTest, StoppedExportHoldsExactlyTheRowsBeforeTheStop) {
    widgets::ExcelDuzeni duzen = widgets::excelDuzeni(ExcelListesi::KitapAra);
    const int durulan = 137;
    widgets::ExcelKaynagi kaynak{1000, [&](int i) {
                                     // The stop is triggered from inside the callback while record
                                     // 137 (index 136) is being read. That record is still
                                     // expected in the file, and nothing after it.
                                     if (i + 1 == durulan) cerceve->durdurDugmesi()->trigger();
                                     return QVariantList{QStringLiteral("0000000000017"),
                                                         QStringLiteral("Sefiller"),
                                                         QStringLiteral("Roman"),
                                                         QStringLiteral("V. Hugo"),
                                                         QStringLiteral(" Can "),
                                                         QStringLiteral(" A1 "),
                                                         i + 1};
                                 }};
    const auto sonuc = widgets::ExcelYaz(duzen, kaynak, cerceve, enableDrm());
    ASSERT_EQ(sonuc.durum, IsSonucu::Durduruldu);
    EXPECT_EQ(sonuc.satirSayisi, durulan);
    // 137 of 1000 is 13.7%, which is expected shown as %14.
    EXPECT_EQ(cerceve->lblyuzdeBar()->text(), "%14") << "the book search rounds, with no blank";
    ASSERT_EQ(ui.requests(platform::Ui::Kind::OpenDocument).size(), 1) << "a stopped export is opened too";

    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(sonuc.dosya));
    ASSERT_TRUE(r.sayfaSec(1));
    EXPECT_EQ(r.satirSayisi(), durulan + 2);
    // The book search has eight columns: the running number plus seven values, the last of which
    // is index + 1.
    EXPECT_EQ(r.sutunSayisi(), 8);
    EXPECT_EQ(r.metin(1, 8), "Kitap Listesi");
    EXPECT_EQ(r.metin(2, 7), "Bulunduğu Dolap");
    EXPECT_EQ(r.metin(durulan + 2, 1), QString::number(durulan));
    EXPECT_EQ(r.metin(durulan + 2, 8), QString::number(durulan));
    // The blanks around " Can " and " A1 " are expected to be trimmed in columns 6 and 7.
    EXPECT_EQ(r.metin(durulan + 2, 6), "Can");
    EXPECT_EQ(r.metin(durulan + 2, 7), "A1");
    EXPECT_TRUE(r.hucre(durulan + 3, 1).bosMu());
}

TEST_F(ExcelYazTest, NoProgramToOpenItTellsWhereTheFileIs) {
    // Desktop actions now report failure, so opening the file cannot succeed.
    ui.setActionsSucceed(false);
    widgets::ExcelDuzeni duzen = widgets::excelDuzeni(ExcelListesi::KitapKunye);
    duzen.baslik = QStringLiteral("Kitap Künyesi: A/B: C?(0000000000017)");
    widgets::ExcelKaynagi kaynak{1, [](int) {
                                     return QVariantList{"12", "Ali Veli", " 5-A ", QDate(2024, 2, 29), " yonetici "};
                                 }};
    const auto sonuc = widgets::ExcelYaz(duzen, kaynak, cerceve, enableDrm());
    ASSERT_EQ(sonuc.durum, IsSonucu::Bitti);
    EXPECT_FALSE(sonuc.acildi);
    EXPECT_EQ(cerceve->lblyuzdeBar()->text(), "% 100");
    // In the expected name, ':', '/' and '?' are gone from the title, and each leaves at most one
    // blank where it stood.
    EXPECT_EQ(QFileInfo(sonuc.dosya).fileName(),
              QStringLiteral("Kitap Künyesi A B C (0000000000017) 2024-03-05 14.30.15.xlsx"));
    // Instead of the file being opened, one information message is recorded, and it names the full
    // path.
    ASSERT_EQ(ui.requests(platform::Ui::Kind::Message).size(), 1);
    const platform::Ui::Request& m = ui.last();
    EXPECT_EQ(m.icon, platform::Ui::Icon::Information);
    EXPECT_EQ(m.title, platform::Ui::applicationTitle());
    EXPECT_TRUE(m.text.contains(sonuc.dosya)) << m.text.toStdString();

    // A second export of the same title in the same second does not replace the first.
    const auto ikinci = widgets::ExcelYaz(duzen, kaynak, cerceve, enableDrm());
    EXPECT_TRUE(ikinci.dosya.endsWith(QStringLiteral("14.30.15 (2).xlsx"))) << ikinci.dosya.toStdString();
    EXPECT_TRUE(QFileInfo::exists(sonuc.dosya));
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(sonuc.dosya));
    ASSERT_TRUE(r.sayfaSec(1));
    // The third value " 5-A " reads back trimmed, and the date reads back as dd.MM.yyyy.
    EXPECT_EQ(r.metin(3, 4), "5-A");
    EXPECT_EQ(r.metin(3, 5), "29.02.2024");
}

TEST_F(ExcelYazTest, FailuresShowTheCopysErrorCodeAndSaveNothing) {
    const widgets::ExcelDuzeni duzen = widgets::excelDuzeni(ExcelListesi::KitapAra);
    // Each failure must raise exactly one critical box titled Hata whose text starts with the
    // layout's error code. The recorder is then cleared so the next case counts from zero.
    auto hataKutusu = [&] {
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().title, "Hata");
        EXPECT_EQ(ui.last().icon, platform::Ui::Icon::Critical);
        EXPECT_TRUE(ui.last().text.startsWith("Hata Kodu:KitapAraExcel001")) << ui.last().text.toStdString();
        ui.clear();
    };
    const QDir belgeler(widgets::excelKlasoru());

    // An empty list under a progress frame.
    auto sonuc = widgets::ExcelYaz(duzen, widgets::ExcelKaynagi{0, {}}, cerceve, enableDrm());
    EXPECT_EQ(sonuc.durum, IsSonucu::Hata);
    hataKutusu();
    // The empty list fails before any control is touched, so the callback is never called.
    EXPECT_TRUE(anahtar.isEmpty());

    // A record that cannot be read.
    widgets::ExcelKaynagi bozuk{5, [](int i) -> QVariantList {
                                    // Index 2 throws while it is being read. The controls must
                                    // still come back on, and no file, hidden or not, may remain
                                    // in Belgeler.
                                    if (i == 2) throw std::runtime_error("okunamadı");
                                    return {QStringLiteral("x")};
                                }};
    sonuc = widgets::ExcelYaz(duzen, bozuk, cerceve, enableDrm());
    EXPECT_EQ(sonuc.durum, IsSonucu::Hata);
    EXPECT_TRUE(sonuc.dosya.isEmpty());
    hataKutusu();
    EXPECT_EQ(anahtar, (QList<bool>{false, true}));
    EXPECT_TRUE(belgeler.entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nothing saved";

    // A folder that cannot be made.
    QFile engel(klasor.filePath(QStringLiteral("dosya")));
    // A plain file named dosya stands where a folder is needed, so creating dosya/alt cannot
    // succeed.
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    widgets::setExcelKlasoru(klasor.filePath(QStringLiteral("dosya/alt")));
    // An empty enable callback is accepted here.
    sonuc = widgets::ExcelYaz(duzen, widgets::ExcelKaynagi{1, [](int) { return QVariantList{}; }}, cerceve, {});
    EXPECT_EQ(sonuc.durum, IsSonucu::Hata);
    hataKutusu();
}

TEST_F(ExcelYazTest, GridModelAndNoFrame) {
    // A grid's shown texts, written in one go by a copy without a progress frame.
    QStandardItemModel model(3, 4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral(" r%1c%2 ").arg(r).arg(c)));
    widgets::ExcelDuzeni duzen;
    duzen.baslik = QStringLiteral("Kasa Listesi");
    // The list {3, 1} picks model columns 3 and then 1. The column flagged true is expected
    // trimmed, and the column flagged false is expected with its blanks kept.
    duzen.sutunlar = {{QStringLiteral("Bilgi"), 10, true, {}}, {QStringLiteral("Açıklama"), 0, false, {}}};
    duzen.hataKodu = QStringLiteral("KasaExcel002");
    // Here the export runs with no progress frame and no enable callback.
    const auto sonuc = widgets::ExcelYaz(duzen, widgets::ExcelKaynagi::model(&model, {3, 1}), nullptr, {});
    ASSERT_EQ(sonuc.durum, IsSonucu::Bitti);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(sonuc.dosya));
    ASSERT_TRUE(r.sayfaSec(1));
    // The five rows are the title, the headings and three model rows.
    EXPECT_EQ(r.satirSayisi(), 5);
    EXPECT_EQ(r.metin(5, 2), "r2c3");
    EXPECT_EQ(r.metin(5, 3), " r2c1 ");
}

TEST_F(ExcelYazTest, ThePlainFormHasNoTitleNorRunningNumberAndRecordsLeftOutLeaveNoGap) {
    widgets::ExcelDuzeni duzen;
    duzen.yalin = true;
    duzen.baslik = QStringLiteral("Üye Listesi");
    duzen.hataKodu = QStringLiteral("Export001");
    duzen.sutunlar = {{QStringLiteral("Kod"), 15, false, QStringLiteral("@")}, {QStringLiteral("Adı"), 40, true, {}}};
    widgets::ExcelKaynagi kaynak;
    kaynak.kayitSayisi = 5;
    // Only records 0, 2 and 4 of the five pass yazilir, and they take consecutive rows.
    kaynak.yazilir = [](int i) { return i % 2 == 0; };
    kaynak.kayit = [](int i) { return QVariantList{QStringLiteral("%1").arg(i, 13, 10, QChar(u'0')), QStringLiteral("Üye %1").arg(i)}; };
    const auto sonuc = widgets::ExcelYaz(duzen, kaynak, cerceve, enableDrm());
    ASSERT_EQ(sonuc.durum, IsSonucu::Bitti);
    EXPECT_EQ(sonuc.satirSayisi, 3);
    EXPECT_EQ(cerceve->pbarBilgi()->value(), 5) << "every record counts for the progress";
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(sonuc.dosya));
    ASSERT_TRUE(r.sayfaSec(1));
    // The plain form has its headings in row 1 and no running-number column, so three records give
    // four rows and two columns.
    ASSERT_EQ(r.satirSayisi(), 4);
    ASSERT_EQ(r.sutunSayisi(), 2);
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Kod"));
    EXPECT_EQ(r.metin(1, 2), QStringLiteral("Adı"));
    for (int i : {0, 2, 4}) {
        // Record i lands in row 2 + i / 2, that is 0→2, 2→3 and 4→4. Its "@" column must read back
        // as text with the leading zeros kept.
        EXPECT_EQ(r.hucre(2 + i / 2, 1).tur, ExcelHucre::Tur::Metin);
        EXPECT_EQ(r.metin(2 + i / 2, 1), QStringLiteral("%1").arg(i, 13, 10, QChar(u'0')));
        EXPECT_EQ(r.metin(2 + i / 2, 2), QStringLiteral("Üye %1").arg(i));
    }
}
