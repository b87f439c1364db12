// The bulk member photos on a temporary folder: the scan (type order, letter case, one listing of the folder),
// storing byte for byte, which rows the update and the delete touch, a failing copy, the clean-up of deleted
// members, and the refusals.
#include "bulk/frmtopluuyefoto.h"
#include "core/installation.h"
#include "members/uyefoto.h"
#include "toplutesti.h"
#include "widgets/islistesi.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

using platform::Ui;
using namespace toplutest;

namespace {

// A 1x1 GIF.
const QByteArray gifBaytlari = QByteArray::fromHex(
    "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

// Fixture for the bulk photo window. m_klasor is a temporary folder that is removed with the
// fixture.
class FrmTopluUyeFoto : public TopluTesti {
protected:
    frmTopluUyeFoto* ac() {
        w = core::Pencereler::pencere<frmTopluUyeFoto>(QStringLiteral("frmTopluUyeFoto"));
        w->sinifBeklemesiMs = 0;
        w->temizlikBeklemesiMs = 0;
        w->show();
        return w;
    }
    void ekle(const QString& numara) {
        w->txtNumara()->setText(numara);
        w->cmdBarBul_ButtonClick(QStringLiteral("liste"));
    }
    // Ticks file-type items by index. As the tests show, index 0 is the type the .jpg files match.
    void turler(std::initializer_list<int> isaretli) {
        for (int i : isaretli)
            w->lstDosyaTur()->item(i)->setCheckState(Qt::Checked);
    }
    // Writes an 8x8 red picture in the given format, JPG by default, so the file really decodes as
    // a picture.
    QString resim(const QString& ad, const char* bicim = "JPG") {
        const QString yol = m_klasor.filePath(ad);
        QImage r(8, 8, QImage::Format_RGB32);
        r.fill(Qt::red);
        EXPECT_TRUE(r.save(yol, bicim)) << ad.toStdString();
        return yol;
    }
    // Writes the fixed GIF bytes as they are, so the stored copy can be compared byte for byte.
    QString gif(const QString& ad) {
        const QString yol = m_klasor.filePath(ad);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gifBaytlari);
        return yol;
    }
    // Returns an empty array when the file cannot be opened, so a missing file compares unequal to
    // any content.
    static QByteArray oku(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Places a stored photo at UyeFoto::dosyaYolu(id), creating the photo folder first. The
    // default content "eski" shows whether an update replaced it.
    static void kayitliFoto(int id, const QByteArray& baytlar = QByteArrayLiteral("eski")) {
        QDir().mkpath(core::Installation::photoDir());
        QFile f(uyeler::UyeFoto::dosyaYolu(id));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(baytlar);
    }
    // Column 5 holds the scan result: "" before a scan, the found path, or "Bulunamadı".
    QString foto(int satir) const { return w->liste()->hucre(satir, 5); }

    QTemporaryDir m_klasor;
    frmTopluUyeFoto* w = nullptr;
};

} // namespace

TEST_F(FrmTopluUyeFoto, TheScanPrefersTheTypeOrderAndIgnoresLetterCase) {
    const int a = uye(QStringLiteral("122"), QStringLiteral("Ayşe"), QStringLiteral("5-A"));
    uye(QStringLiteral("123"), QStringLiteral("Barış"), QStringLiteral("5-A"));
    uye(QStringLiteral("124"), QStringLiteral("Can"), QStringLiteral("5-A"));
    uye(QStringLiteral("125"), QStringLiteral("Deniz"), QStringLiteral("5-A"));
    gif(QStringLiteral("122.gif"));
    const QString jpg = resim(QStringLiteral("122.jpg"));
    const QString buyuk = resim(QStringLiteral("123.JPG"));
    const QString tif = resim(QStringLiteral("124.TIF"), "TIFF");
    // An empty file with a picture name, for the case of a file that is not a picture.
    QFile(m_klasor.filePath(QStringLiteral("125.jpg"))).open(QIODevice::WriteOnly); // not a picture
    ac();
    for (const char* n : {"122", "123", "124", "125"})
        ekle(QString::fromLatin1(n));
    // Row 4 is unticked, so the first scan skips it.
    w->liste()->isaretCevir(4);

    // Refusals first.
    w->bar_ButtonClick(QStringLiteral("fototara"));
    EXPECT_EQ(ui->last().text, "Lütfen resimlerin bulunduğu klasörü seçiniz");
    EXPECT_EQ(ui->last().title, "Hata");
    // Supplies the folder that the browse dialog returns.
    ui->answerText(m_klasor.path());
    w->btnGozat_Click();
    EXPECT_EQ(w->lblPath()->text(), m_klasor.path());
    w->bar_ButtonClick(QStringLiteral("fototara"));
    EXPECT_EQ(ui->last().text, "Lütfen en az 1 adet dosya türü seçiniz seçiniz");

    // All five types ticked. For 122 both .gif and .jpg exist, and the .jpg is taken by type
    // order. 123.JPG is found despite its upper case.
    turler({0, 1, 2, 3, 4});
    ui->clear();
    w->bar_ButtonClick(QStringLiteral("fototara"));
    // A scan that finds its files shows no box.
    EXPECT_EQ(ui->count(), 0);
    EXPECT_EQ(foto(1), jpg);
    EXPECT_EQ(foto(2), buyuk) << "the file's own name";
    EXPECT_EQ(foto(3), tif);
    EXPECT_EQ(foto(4), "") << "an unticked row is not scanned";
    w->liste()->isaretCevir(4);
    w->bar_ButtonClick(QStringLiteral("fototara"));
    EXPECT_EQ(foto(4), "Bulunamadı") << "a file that is no picture is not taken";

    // Only GIF ticked: the GIF is taken and stored byte for byte under the member's name.
    w->lstDosyaTur()->item(0)->setCheckState(Qt::Unchecked);
    // The rescan with JPG unticked replaces row 1's path with the GIF.
    w->bar_ButtonClick(QStringLiteral("fototara"));
    EXPECT_TRUE(foto(1).endsWith(QStringLiteral("122.gif")));
    // Untick every row, then tick row 1, so only member 122 is updated.
    w->liste()->kaldir();
    w->liste()->isaretCevir(1);
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(ui->last().text, "Değişiklikler Tamamlandı. Lütfen Listenizi Kontrol Ediniz");
    EXPECT_EQ(oku(uyeler::UyeFoto::dosyaYolu(a)), gifBaytlari);
    // Row 2 gets the JPG path. Moving the current row from 2 to 1 fills both preview labels with a
    // picture.
    w->liste()->hucreYaz(2, 5, buyuk);
    w->liste()->setGecerliSatir(2);
    w->liste()->setGecerliSatir(1);
    EXPECT_FALSE(w->imgFoto(0)->pixmap().isNull());
    EXPECT_FALSE(w->imgFoto(1)->pixmap().isNull());
    w->liste()->setGecerliSatir(2);
    resimKaydet(*w, QStringLiteral("frmTopluUyeFoto"));
}

TEST_F(FrmTopluUyeFoto, TheUpdateDeletesOnlyWhereAScanFoundNothing) {
    const int a = uye(QStringLiteral("1"), QStringLiteral("Bulunmayan"), QStringLiteral("5-A"));
    const int b = uye(QStringLiteral("2"), QStringLiteral("Taranmamış"), QStringLiteral("5-A"));
    const int c = uye(QStringLiteral("3"), QStringLiteral("Seçilmemiş"), QStringLiteral("5-A"));
    for (int id : {a, b, c})
        kayitliFoto(id);
    ac();
    ekle(QStringLiteral("1"));
    w->lblPath()->setText(m_klasor.path());
    turler({0});
    w->bar_ButtonClick(QStringLiteral("fototara"));
    // Row 1 was scanned, and nothing was found for it.
    EXPECT_EQ(foto(1), "Bulunamadı");
    ekle(QStringLiteral("2"));
    ekle(QStringLiteral("3"));
    // Row 3 is unticked. Rows 1 and 2 stay ticked, but row 2 was never scanned.
    w->liste()->isaretCevir(3);
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // Only the ticked row marked "Bulunamadı" loses its stored photo.
    EXPECT_FALSE(QFile::exists(uyeler::UyeFoto::dosyaYolu(a)));
    EXPECT_TRUE(QFile::exists(uyeler::UyeFoto::dosyaYolu(b))) << "a ticked row never scanned keeps its photo";
    EXPECT_TRUE(QFile::exists(uyeler::UyeFoto::dosyaYolu(c)));
    // "Fotoğrafları Sil" deletes every ticked row's photo; with none ticked it says so.
    ui->answerButton(Ui::Yes);
    // Row 2 is still ticked, so its photo goes; row 3 is unticked and keeps its photo.
    w->bar_ButtonClick(QStringLiteral("fotosil"));
    EXPECT_FALSE(QFile::exists(uyeler::UyeFoto::dosyaYolu(b)));
    EXPECT_TRUE(QFile::exists(uyeler::UyeFoto::dosyaYolu(c)));
    // With no row ticked, the refusal follows the question and no photo is removed.
    w->liste()->kaldir();
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("fotosil"));
    EXPECT_EQ(ui->last().text, "Hiçbir Değişiklik yapılmadı. Ayarlarınızı kontrol ediniz");
    EXPECT_TRUE(QFile::exists(uyeler::UyeFoto::dosyaYolu(c)));
}

TEST_F(FrmTopluUyeFoto, AFailedCopyKeepsTheEarlierPhotoAndIsNamed) {
    const int a = uye(QStringLiteral("7"), QStringLiteral("Ali"), QStringLiteral("5-A"));
    kayitliFoto(a);
    ac();
    ekle(QStringLiteral("7"));
    const QString kaynak = resim(QStringLiteral("7.jpg"));
    w->lblPath()->setText(m_klasor.path());
    turler({0});
    w->bar_ButtonClick(QStringLiteral("fototara"));
    ASSERT_EQ(foto(1), kaynak);
    // The source file is removed between the scan and the update, so the copy fails.
    QFile::remove(kaynak); // gone before the update
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // The earlier photo keeps its bytes.
    EXPECT_EQ(oku(uyeler::UyeFoto::dosyaYolu(a)), QByteArrayLiteral("eski"));
    // The warning gives the count and the number of each member whose photo could not be stored.
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("Fotoğrafı kaydedilemeyen üyeler (1): 7")));
    EXPECT_EQ(ui->last().icon, Ui::Icon::Warning);
}

TEST_F(FrmTopluUyeFoto, TheCleanUpTouchesDeletedMembersOnly) {
    const int canli = uye(QStringLiteral("1"), QStringLiteral("Canlı"), QStringLiteral("5-A"));
    ac();
    // With no deleted member yet, the clean-up finds nothing to do.
    w->bar_ButtonClick(QStringLiteral("silinenfotosil"));
    EXPECT_EQ(ui->last().text, "İşlem yapılacak kayıt bulunamadı");
    // A member that is both deleted and archived. Only this member's photo is removed; the live
    // member keeps its photo.
    const int silinmis = uye(QStringLiteral("2"), QStringLiteral("Silinmiş"), QStringLiteral("5-A"),
                             {{QStringLiteral("silindi"), true}, {QStringLiteral("arsiv"), true}});
    kayitliFoto(canli);
    kayitliFoto(silinmis);
    w->bar_ButtonClick(QStringLiteral("silinenfotosil"));
    EXPECT_EQ(ui->last().text, "İşlem Tamamlandı.");
    EXPECT_TRUE(QFile::exists(uyeler::UyeFoto::dosyaYolu(canli)));
    EXPECT_FALSE(QFile::exists(uyeler::UyeFoto::dosyaYolu(silinmis)));
}

TEST_F(FrmTopluUyeFoto, AStoreFileIsRefusedAndTheClassTabRefusesPushedMembers) {
    const int a = uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5-A"), {{QStringLiteral("isaretli"), true}});
    uye(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("5-A"), {{QStringLiteral("isaretli"), true}});
    kayitliFoto(a);
    ac();
    w->bar_ButtonClick(QStringLiteral("fototara")); // nothing chosen yet either: the folder comes first
    ui->clear();
    // With an empty list, the change is refused before any file is asked for.
    w->btnDegistir_Click();
    EXPECT_EQ(ui->last().text, "Lütfen kayıt ekleyiniz");
    ekle(QStringLiteral("1"));
    // Choosing the member's stored photo file itself is refused, and column 5 stays empty.
    ui->answerText(uyeler::UyeFoto::dosyaYolu(a));
    w->btnDegistir_Click();
    EXPECT_EQ(ui->last().text, "Bu klasöre erişim izniniz yok.");
    EXPECT_EQ(foto(1), "");
    // A BMP in the temporary folder is accepted, and its path is shown in column 5.
    const QString baska = resim(QStringLiteral("baska.bmp"), "BMP");
    ui->answerText(baska);
    w->btnDegistir_Click();
    EXPECT_EQ(foto(1), baska);

    // With the class tab showing and no class, each basket member is refused on its own.
    w->tabEkle()->setCurrentIndex(1);
    ui->clear();
    w->SepetYukle();
    // Both basket members are refused, each with its own box, and the list still holds only member
    // 1.
    EXPECT_EQ(ui->count(), 2);
    EXPECT_EQ(ui->last().text, "Lütfen sınıf seçiniz");
    EXPECT_EQ(w->liste()->satirSayisi(), 1);
}
