// The member record window driven headless: save and its refusals, uniqueness, loading, the options and keys,
// archive and back, photos, the quick-entry options, and a picture of the window.
#include "core/frmara.h"
#include "core/kalicilik.h"
#include "core/md5.h"
#include "members/frmuye.h"
#include "members/uyefoto.h"
#include "members/uyepencereleri.h"
#include "platform/ui/uikaydedici.h"
#include "support/harfdenetimi.h"
#include "support/laptopresmi.h"
#include "support/pencereyeyaz.h"
#include "support/sekmezinciri.h"
#include "support/tarihyazimi.h"
#include "uyeortam.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

using platform::Ui;
using platform::UiKaydedici;
using uyeler::UyeFoto;

namespace {

// Fixture on UyeOrtami, which provides the database helpers used here (uyeEkle, satir, tek,
// calistir, uyeSayisi) and the m_ayarlar option list. Tests fill that list before opening the
// window.
class FrmUyeTest : public uyetest::UyeOrtami {
protected:
    void SetUp() override {
        UyeOrtami::SetUp();
        // Runs after the base SetUp and registers the member windows, so core::Pencereler can
        // build frmUye by name.
        uyeler::uyePencereleriniKaydet();
    }

    // Takes frmUye from the window registry, sets frmTip (the window that opened it) before
    // showing it, then shows it. Tests pass frmOdunc to open it as the loan desk would.
    frmUye* pencere(const QString& frmTip = QStringLiteral("frmMain")) {
        auto* w = core::Pencereler::pencere<frmUye>(QStringLiteral("frmUye"));
        w->frmTip = frmTip;
        w->show();
        return w;
    }
    template <typename T> T* bul(frmUye* w, const QString& ad) {
        // Looks the control up by object name. A missing control is reported as a test failure
        // that names it.
        T* c = w->findChild<T*>(ad);
        EXPECT_NE(c, nullptr) << ad.toStdString();
        return c;
    }
    QAction* dugme(frmUye* w, const QString& cubuk, const QString& anahtar) {
        // Finds an action inside a named toolbar by the action's object name.
        return bul<QToolBar>(w, cubuk)->findChild<QAction*>(anahtar);
    }
    // Fills a valid new member into the window (adding state).
    void doldur(frmUye* w, const QString& numara, const QString& ad = QStringLiteral("Ali")) {
        // The fields are set only after F3 has put the window in the adding state.
        QTest::keyClick(w, Qt::Key_F3);
        bul<QLineEdit>(w, QStringLiteral("txtAdi"))->setText(ad);
        bul<QLineEdit>(w, QStringLiteral("txtSoyadi"))->setText(QStringLiteral("Kaya"));
        bul<QComboBox>(w, QStringLiteral("cmbSinif"))->setEditText(QStringLiteral("9-A"));
        bul<QComboBox>(w, QStringLiteral("cmbCins"))->setCurrentIndex(0);
        bul<QLineEdit>(w, QStringLiteral("txtNumara"))->setText(numara);
    }
    // Writes a 90×112 picture of a simple face on the given background into the temporary folder,
    // in the given format, and returns its path. The background colour makes two such files differ
    // in content.
    QString resimYaz(const QString& ad, const char* bicim, QColor renk) {
        QImage resim(90, 112, QImage::Format_RGB32);
        resim.fill(renk);
        QPainter p(&resim);
        p.setBrush(QColor(250, 220, 190));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(45, 42), 22, 26);
        p.setBrush(QColor(60, 60, 120));
        p.drawChord(QRect(10, 70, 70, 80), 0, 180 * 16);
        p.end();
        const QString yol = m_disari.filePath(ad);
        EXPECT_TRUE(resim.save(yol, bicim));
        return yol;
    }
    static QByteArray oku(const QString& yol) {
        QFile f(yol);
        // A missing or unreadable file reads as an empty array, so comparing a removed photo with
        // a real file fails.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The highest id, which is the member inserted last.
    qint32 sonId() { return tek(QStringLiteral("select max(id) from uye")).toInt(); }
    // Holds the pictures made by resimYaz, outside the installation's photo folder.
    QTemporaryDir m_disari;
};

TEST_F(FrmUyeTest, SavesANewMemberWithTurkishLettersAndAnApostrophe) {
    frmUye* w = pencere();
    // With no member loaded or being added, the save action is disabled.
    EXPECT_FALSE(dugme(w, QStringLiteral("bar"), QStringLiteral("kaydet"))->isEnabled());
    doldur(w, QStringLiteral("12"), QStringLiteral("Gülşen"));
    bul<QLineEdit>(w, QStringLiteral("txtSoyadi"))->setText(QStringLiteral("D'Ağıoğlu"));
    bul<QLineEdit>(w, QStringLiteral("txtTelefon"))->setText(QStringLiteral("5321234567"));
    bul<QPlainTextEdit>(w, QStringLiteral("txtAdres"))->setPlainText(QStringLiteral("Çınar Sk. 3"));
    // The address counter is 255 minus the characters typed. Çınar Sk. 3 has 11 characters, so the
    // counter shows 244.
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblKalan"))->text(), QStringLiteral("244"));
    // Records each message box instead of showing it. A count of 0 after F10 means the save raised
    // no warning.
    UiKaydedici ui;
    QTest::keyClick(w, Qt::Key_F10);
    // On failure, prints the text of the warning that was shown.
    EXPECT_EQ(ui.count(), 0) << (ui.count() ? ui.last().text.toStdString() : "");
    const QVariantMap r = satir(sonId());
    EXPECT_EQ(r["ad"].toString(), QStringLiteral("Gülşen"));
    EXPECT_EQ(r["soyadi"].toString(), QStringLiteral("D'Ağıoğlu"));
    EXPECT_EQ(r["numara"].toString(), QStringLiteral("12"));
    EXPECT_EQ(r["telefon"].toString().trimmed(), QStringLiteral("5321234567"));
    EXPECT_EQ(r["adres"].toString().trimmed(), QStringLiteral("Çınar Sk. 3"));
    EXPECT_TRUE(r["aktif"].toBool());
    // The end date box was never touched. 2024-03-15 is the same value the Enter-only test expects
    // for an untouched box.
    EXPECT_EQ(r["bitis"].toDate(), QDate(2024, 3, 15));
    // Idle and cleared again; F10 in the idle state saves nothing.
    EXPECT_FALSE(w->ekleniyor());
    EXPECT_TRUE(bul<QLineEdit>(w, QStringLiteral("txtAdi"))->text().isEmpty());
    // An empty phone box shows its input mask.
    EXPECT_EQ(bul<QLineEdit>(w, QStringLiteral("txtTelefon"))->displayText(), QStringLiteral("(___)___ __ __"));
    EXPECT_EQ(bul<QComboBox>(w, QStringLiteral("cmbCins"))->currentIndex(), -1);
    // F10 in the idle state must neither warn nor add a row.
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(ui.count(), 0);
    EXPECT_EQ(uyeSayisi(), 1);
}

TEST_F(FrmUyeTest, RefusalsShowTheirWarningAndFocusTheBox) {
    frmUye* w = pencere();
    // Member 7 already exists, so typing 007 must be refused: the uniqueness check compares
    // numbers without their leading zeros.
    uyeEkle(QStringLiteral("7"));
    const struct {
        std::function<void()> hazirla;
        QString mesaj;
        const char* odak;
    } durumlar[] = {
        {[&] { bul<QLineEdit>(w, QStringLiteral("txtTc"))->setText(QStringLiteral("123")); },
         QStringLiteral("Üyenin TC Kimlik Numarasını 11 Haneden Küçük Olamaz."), "txtTc"},
        {[&] { bul<QLineEdit>(w, QStringLiteral("txtSoyadi"))->clear(); },
         QStringLiteral("Lütfen Üyenin Soyadını Giriniz."), "txtSoyadi"},
        {[&] { bul<QComboBox>(w, QStringLiteral("cmbCins"))->setCurrentIndex(-1); },
         QStringLiteral("Lütfen Üyenin Cinsiyetini Seçiniz."), "cmbCins"},
        {[&] { bul<QLineEdit>(w, QStringLiteral("txtTelefon"))->setText(QStringLiteral("532123456")); },
         QStringLiteral("Lütfen geçerli bir telefon numarası giriniz."), "txtTelefon"},
        {[&] { bul<QLineEdit>(w, QStringLiteral("txtNumara"))->setText(QStringLiteral("007")); },
         QStringLiteral("Girmiş olduğunuz Üye numarası bir başka Üyeye aittir. Lütfen bilgilerinizi kontrol ediniz."),
         "txtNumara"},
    };
    // Each case starts from a valid new member made by doldur and breaks one field, so exactly one
    // refusal is expected per save. TC numbers need 11 digits and phone numbers 10.
    for (const auto& d : durumlar) {
        doldur(w, QStringLiteral("20"));
        d.hazirla();
        UiKaydedici ui;
        QTest::keyClick(w, Qt::Key_F10);
        ASSERT_EQ(ui.count(), 1) << d.mesaj.toStdString();
        EXPECT_EQ(ui.last().text, d.mesaj);
        EXPECT_EQ(ui.last().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
        EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
        // The box at fault must hold the focus.
        EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(d.odak));
        EXPECT_TRUE(w->ekleniyor()); // the state and the boxes stay
        // F12 is pressed before the next case, whose doldur begins again with F3.
        QTest::keyClick(w, Qt::Key_F12);
    }
    // Only member 7 is stored: none of the refused saves wrote a row.
    EXPECT_EQ(uyeSayisi(), 1);
}

TEST_F(FrmUyeTest, LoadingShowsTheStoredMemberAndTheBarcodeSetting) {
    // This profile is the one the member points to with profilId=1 below, and the profile list
    // shows it as Öğretmen.
    calistir(QStringLiteral("insert into uyeprofil (profil, gun, gecikme, sayi, silindi) values ('Öğretmen', 15, 0, "
                            "5, false)"));
    const qint32 id = uyeEkle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("YOK"));
    calistir(QStringLiteral("update uye set telefon='1234567890', profilId=1, bayan=true where id=?"), {id});
    // Ticks the barcode and class options before the window opens. chkSinif renames the third
    // label to Sınıfı.
    m_ayarlar.isaretliler << QStringLiteral("chkBarkodUye") << QStringLiteral("chkSinif");
    frmUye* w = pencere();
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblForm(2)"))->text(), QStringLiteral("Sınıfı"));
    // The id must be set with knoYaz before kayityukle reads the member.
    w->knoYaz(id);
    w->kayityukle();
    // A loaded member is in the editing state, not the adding state.
    EXPECT_TRUE(w->duzenleniyor());
    EXPECT_FALSE(w->ekleniyor());
    // The stored TC value YOK is shown as an empty box.
    EXPECT_TRUE(bul<QLineEdit>(w, QStringLiteral("txtTc"))->text().isEmpty());
    // With the barcode option ticked, the number 1 is shown as its 13-digit code.
    EXPECT_EQ(bul<QLineEdit>(w, QStringLiteral("txtNumara"))->text(), QStringLiteral("0000000000017"));
    EXPECT_EQ(bul<QLineEdit>(w, QStringLiteral("txtTelefon"))->displayText(), QStringLiteral("(123)456 78 90"));
    EXPECT_EQ(bul<QComboBox>(w, QStringLiteral("cmbYetkiGrb"))->currentText(), QStringLiteral("Öğretmen"));
    EXPECT_EQ(bul<QComboBox>(w, QStringLiteral("cmbCins"))->currentText(), QStringLiteral("Bayan"));
    auto* arsiv = bul<QPushButton>(w, QStringLiteral("btnArsiv"));
    EXPECT_TRUE(arsiv->isVisible());
    EXPECT_EQ(arsiv->text(), QStringLiteral("Bu Üyeyi Arşive Gönder [Ctrl+A]"));
    // The Tag gonder marks the button as the send-to-archive action. For a member already archived
    // it reads cikar.
    EXPECT_EQ(arsiv->property("Tag").toString(), QStringLiteral("gonder"));

    // Ctrl+O unticks the option: the number shows plain; ticked again it shows its code.
    auto* numara = bul<QLineEdit>(w, QStringLiteral("txtNumara"));
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(numara->text(), QStringLiteral("1"));
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(numara->text(), QStringLiteral("0000000000017"));

    // The scanned code is stored as 1 and the "YOK" TC as an empty text.
    UiKaydedici ui;
    // Saving while the code is shown still stores the plain number.
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(ui.count(), 0);
    const QVariantMap r = satir(id);
    EXPECT_EQ(r["numara"].toString(), QStringLiteral("1"));
    EXPECT_EQ(r["tckimlik"].toString(), QString());
    EXPECT_EQ(r["profilId"].toInt(), 1);
    EXPECT_TRUE(r["bayan"].toBool());
}

// The dated member is loaded first so its date sits in the box. The undated member loaded next
// must save with a null end date, not that leftover date.
TEST_F(FrmUyeTest, AMemberWithoutAnEndDateDoesNotTakeThePreviousMembersDate) {
    const qint32 tarihli =
        uyeEkle(QStringLiteral("1"), QStringLiteral("Ali"), QString(), false, false, QDate(2030, 1, 31));
    const qint32 tarihsiz = uyeEkle(QStringLiteral("2"), QStringLiteral("Can"), QString(), false, false, QVariant());
    frmUye* w = pencere();
    w->knoYaz(tarihli);
    w->kayityukle();
    EXPECT_EQ(bul<QDateEdit>(w, QStringLiteral("cmbDtBitis"))->date(), QDate(2030, 1, 31));
    w->knoYaz(tarihsiz);
    w->kayityukle();
    UiKaydedici ui;
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(ui.count(), 0);
    EXPECT_TRUE(satir(tarihsiz)["bitis"].isNull());
    // Saving also writes the first name into ad2.
    EXPECT_EQ(satir(tarihsiz)["ad2"].toString(), QStringLiteral("Can"));
}

TEST_F(FrmUyeTest, ArchiveAndBackWithTheirMessages) {
    const qint32 id = uyeEkle(QStringLiteral("1"));
    frmUye* w = pencere();
    w->knoYaz(id);
    w->kayityukle();
    {
        UiKaydedici ui;
        // The first archive question is answered No, which gives one box and leaves the member
        // current.
        ui.answerButton(Ui::No);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().text, QStringLiteral("Bu üyeyi Arşive göndermek isdediğinize emin misiniz?"));
        EXPECT_EQ(ui.last().title, QStringLiteral("Arşivden Çıkar"));
        EXPECT_FALSE(satir(id)["arsiv"].toBool());
        ui.answerButton(Ui::Yes);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        // Answered Yes, two more boxes follow, the question and the success message, for three in
        // all.
        ASSERT_EQ(ui.count(), 3);
        EXPECT_EQ(ui.last().text, QStringLiteral("Üye başarıyla arşive aktarıldı"));
        EXPECT_EQ(ui.last().title, QStringLiteral("Üye Kayıt"));
        EXPECT_EQ(ui.last().icon, Ui::Icon::Information);
    }
    EXPECT_TRUE(satir(id)["arsiv"].toBool());
    // An archived member leaves the editing state, and the archive button is hidden.
    EXPECT_FALSE(w->duzenleniyor());
    EXPECT_FALSE(bul<QPushButton>(w, QStringLiteral("btnArsiv"))->isVisible());

    // A current member now has the number: taking it out is refused until another number is typed.
    uyeEkle(QStringLiteral("1"), QStringLiteral("Yeni"));
    // A new current member now holds number 1, so the archived member cannot come back under it.
    w->knoYaz(id);
    w->kayityukle();
    auto* arsiv = bul<QPushButton>(w, QStringLiteral("btnArsiv"));
    EXPECT_EQ(arsiv->text(), QStringLiteral("Bu Üyeyi Arşivden Geri Çıkar [Ctrl+A]"));
    EXPECT_EQ(arsiv->property("Tag").toString(), QStringLiteral("cikar"));
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    // Ctrl+Z reaches the archive action as well. With Yes given, two boxes appear in all, the last
    // being the critical refusal, and the member stays archived.
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.last().text, QStringLiteral("Bu üye geri alınamıyor.Girmiş olduğunuz üye numarası aktif bir üye "
                                             "tarafından kullanılıyor"));
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
    EXPECT_TRUE(satir(id)["arsiv"].toBool());
    // With an unused number typed, the take-back succeeds and stores the new number.
    bul<QLineEdit>(w, QStringLiteral("txtNumara"))->setText(QStringLiteral("31"));
    ui.answerButton(Ui::Yes);
    arsiv->click();
    EXPECT_EQ(ui.last().text, QStringLiteral("Üye başarıyla geri aktarıldı"));
    EXPECT_FALSE(satir(id)["arsiv"].toBool());
    EXPECT_EQ(satir(id)["numara"].toString(), QStringLiteral("31"));
}

TEST_F(FrmUyeTest, AFailedArchiveShowsTheErrorBoxNotSuccess) {
    const qint32 id = uyeEkle(QStringLiteral("1"));
    frmUye* w = pencere();
    w->knoYaz(id);
    w->kayityukle();
    // Closing every connection and deleting the database file makes the archive update fail.
    db::Connection::closeAll();
    ASSERT_TRUE(QFile::remove(core::Installation::databasePath()));
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    // Two boxes appear, the last being the error, and no success message is shown.
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:UyeArsiv001")));
    EXPECT_TRUE(w->duzenleniyor()); // nothing happened: still editing the member
}

TEST_F(FrmUyeTest, PhotoAttachedReplacedAndRemoved) {
    // Named gif but written as BMP. The store copies the file's bytes unchanged, as checked below.
    const QString gif = resimYaz(QStringLiteral("ilk.bmp"), "BMP", Qt::darkCyan);
    const QString jpg = resimYaz(QStringLiteral("ikinci.jpg"), "JPG", Qt::darkYellow);
    frmUye* w = pencere();
    doldur(w, QStringLiteral("5"));
    UiKaydedici ui;
    ui.answerText(gif);
    // Ctrl+D asks for a file, and the recorder answers with the path set by answerText.
    QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(ui.requests(Ui::Kind::OpenFile).size(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Fotoğraf Aç"));
    EXPECT_EQ(w->fotoEtiketi(), gif);
    QTest::keyClick(w, Qt::Key_F10);
    const qint32 id = sonId();
    // After a new member is saved, kno holds its new id, and the photo is filed under that id.
    EXPECT_EQ(w->kno, id); // the new member's id took the photo
    // Photos are stored in the installation's photo folder, named by the MD5 of the member's id
    // with a .jpg extension.
    const QString dosya = core::Installation::photoDir() + u'/' + core::md5(QString::number(id)) + ".jpg";
    // The stored photo matches the chosen file byte for byte, so it is copied, not re-encoded.
    EXPECT_EQ(oku(dosya), oku(gif));

    // Loaded, the stored photo is shown by its name; a save without a change keeps it.
    w->knoYaz(id);
    w->kayityukle();
    // A loaded photo is labelled by its stored file name, not by a path.
    EXPECT_EQ(w->fotoEtiketi(), core::md5(QString::number(id)) + ".jpg");
    EXPECT_FALSE(w->fotoResmi().isNull());
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(oku(dosya), oku(gif));

    // Replaced by another file.
    w->knoYaz(id);
    w->kayityukle();
    ui.answerText(jpg);
    // The photo toolbar's bul action asks for a file the same way Ctrl+D does.
    dugme(w, QStringLiteral("barFoto"), QStringLiteral("bul"))->trigger();
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(oku(dosya), oku(jpg));

    // A file inside the photo store is refused.
    w->knoYaz(id);
    w->kayityukle();
    // Choosing a file from the photo folder itself is refused with a critical box.
    ui.answerText(dosya);
    dugme(w, QStringLiteral("barFoto"), QStringLiteral("bul"))->trigger();
    EXPECT_EQ(ui.last().text, QStringLiteral("Bu klasöre erişim izniniz yok."));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);

    // Removed with Ctrl+R and a save.
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
    // Ctrl+R clears the label at once, but the file is deleted only by the save.
    EXPECT_TRUE(w->fotoEtiketi().isEmpty());
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_FALSE(QFile::exists(dosya));

    // A webcam picture is stored as JPEG.
    w->knoYaz(id);
    w->kayityukle();
    QImage kamera(64, 80, QImage::Format_RGB32);
    kamera.fill(Qt::magenta);
    // A camera picture, unlike a chosen file, is encoded: the stored file starts with the JPEG
    // start marker FF D8.
    w->webcamResmiAl(kamera, 8);
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_TRUE(oku(dosya).startsWith("\xFF\xD8"));
}

TEST_F(FrmUyeTest, OptionsAndKeys) {
    frmUye* w = pencere();
    auto* durum = bul<QCheckBox>(w, QStringLiteral("chkDurum"));
    // While membership is active, the label offers F6.
    EXPECT_EQ(durum->text(), QStringLiteral("Üyelik Durumu :Aktif [Kapat :F6]"));
    // In the idle state the Ctrl toggles and F6 do nothing.
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(bul<QCheckBox>(w, QStringLiteral("chkBloke"))->isChecked());
    QTest::keyClick(w, Qt::Key_F6);
    // F6 in the idle state left the box ticked.
    EXPECT_TRUE(durum->isChecked());

    QTest::keyClick(w, Qt::Key_F3);
    EXPECT_TRUE(w->ekleniyor());
    // In the adding state, F6 closes membership and the label then offers F4.
    QTest::keyClick(w, Qt::Key_F6);
    EXPECT_EQ(durum->text(), QStringLiteral("Üyelik Durumu :Kapalı [Aç :F4]"));
    QTest::keyClick(w, Qt::Key_F4);
    EXPECT_FALSE(durum->isChecked());
    QTest::keyClick(w, Qt::Key_F11);
    EXPECT_TRUE(durum->isChecked());
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(bul<QCheckBox>(w, QStringLiteral("chkBloke"))->isChecked());
    // Ctrl+S disables the end date box together with its label lblForm(4).
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(bul<QDateEdit>(w, QStringLiteral("cmbDtBitis"))->isEnabled());
    EXPECT_FALSE(bul<QLabel>(w, QStringLiteral("lblForm(4)"))->isEnabled());
    // Ctrl+V disables the profile list and its edit button.
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(bul<QComboBox>(w, QStringLiteral("cmbYetkiGrb"))->isEnabled());
    EXPECT_FALSE(bul<QPushButton>(w, QStringLiteral("btnYetkiDuzenle"))->isEnabled());

    // A class longer than ten characters is cut when the box is left; the address counter counts down.
    auto* sinif = bul<QComboBox>(w, QStringLiteral("cmbSinif"));
    // Focus changes need an active window, and the class is cut only when its box loses focus.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    sinif->setFocus();
    sinif->setEditText(QStringLiteral("9-A Şubesi Sabahçı"));
    bul<QLineEdit>(w, QStringLiteral("txtAdi"))->setFocus();
    // The class is cut to its first ten characters, 9-A Şubesi.
    EXPECT_EQ(sinif->currentText(), QStringLiteral("9-A Şubesi"));
    auto* adres = bul<QPlainTextEdit>(w, QStringLiteral("txtAdres"));
    adres->setPlainText(QStringLiteral("0123456789"));
    // Ten characters leave 255 − 10 = 245, and an empty box shows the full 255.
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblKalan"))->text(), QStringLiteral("245"));
    adres->clear();
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblKalan"))->text(), QStringLiteral("255"));

    // Ek-1 is shown to an administrator opened from the main window, and never from the loan desk.
    EXPECT_TRUE(dugme(w, QStringLiteral("bar"), QStringLiteral("Ek1"))->isVisible());
    // Esc hides the window.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    // Turns the administrator flag off for the loan-desk case.
    core::yoneticiMi = false;
    w = pencere(QStringLiteral("frmOdunc"));
    EXPECT_FALSE(dugme(w, QStringLiteral("bar"), QStringLiteral("Ek1"))->isVisible());
}

TEST_F(FrmUyeTest, EachKeyPressActsOnceAndTheNextPressActsEvenWhenTheReleaseWentElsewhere) {
    frmUye* w = pencere();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F3);
    ASSERT_TRUE(w->ekleniyor());
    auto* adi = bul<QLineEdit>(w, QStringLiteral("txtAdi"));
    adi->setFocus();
    auto* bloke = bul<QCheckBox>(w, QStringLiteral("chkBloke"));
    // Keys go to the platform window, so they pass through the application's whole key delivery as
    // typed keys do, rather than straight to a widget.
    QWindow* pencere = w->windowHandle();
    // Ctrl+B, pressed in a box that has no use for it, acts once and goes no further.
    QTest::keyPress(pencere, Qt::Key_B, Qt::ControlModifier);
    // One press toggles once: the box ends ticked, not ticked and then unticked again.
    EXPECT_TRUE(bloke->isChecked());
    // Its release goes to another window (a box or a dialog opened meanwhile has the keyboard); the next press
    // is a press of its own and acts.
    QWidget baska;
    baska.show();
    // The release is delivered to another window, so frmUye sees the press without its release.
    QTest::keyRelease(baska.windowHandle(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyPress(pencere, Qt::Key_B, Qt::ControlModifier);
    // The second press toggles the box back.
    EXPECT_FALSE(bloke->isChecked());
    // Releases the second press in the member window.
    QTest::keyRelease(pencere, Qt::Key_B, Qt::ControlModifier);
}

TEST_F(FrmUyeTest, ACtrlKeyActsOnceAndTheBoxWithTheCaretStillGetsIt) {
    const qint32 id = uyeEkle(QStringLiteral("1"), QStringLiteral("Ali"));
    frmUye* w = pencere();
    w->knoYaz(id);
    w->kayityukle();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* adi = bul<QLineEdit>(w, QStringLiteral("txtAdi"));
    ASSERT_EQ(adi->text(), QStringLiteral("Ali"));
    adi->setFocus();
    // Puts the caret at the end with nothing selected, so the paste appends.
    adi->end(false);
    // Lets the focus change settle before it is checked.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), adi);
    auto* vip = bul<QCheckBox>(w, QStringLiteral("ChkVIP"));
    const bool vipti = vip->isChecked();
    // The clipboard text begins with a space, so the paste gives Ali Veli.
    QApplication::clipboard()->setText(QStringLiteral(" Veli"));
    QWindow* pencere = w->windowHandle();
    UiKaydedici ui;

    // Ctrl+V turns the VIP option over once and pastes in the name box.
    QTest::keyClick(pencere, Qt::Key_V, Qt::ControlModifier);
    // Ctrl+V acts once as the VIP toggle and still reaches the name box as a paste.
    EXPECT_NE(vip->isChecked(), vipti);
    EXPECT_EQ(adi->text(), QStringLiteral("Ali Veli"));
    // Ctrl+A asks about the archive once (No) and selects the whole name; Ctrl+Z asks once more and undoes the paste.
    ui.answerButton(Ui::No);
    QTest::keyClick(pencere, Qt::Key_A, Qt::ControlModifier);
    // One press gives exactly one archive question.
    EXPECT_EQ(ui.count(), 1);
    EXPECT_EQ(adi->selectedText(), QStringLiteral("Ali Veli"));
    ui.answerButton(Ui::No);
    QTest::keyClick(pencere, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui.count(), 2);
    EXPECT_EQ(adi->text(), QStringLiteral("Ali"));
    // Both questions were answered No, so the member is still current.
    EXPECT_FALSE(satir(id)["arsiv"].toBool());
}

TEST_F(FrmUyeTest, TheClassBoxKeepsATypedClassAsTyped) {
    const qint32 id = uyeEkle(QStringLiteral("1"));
    // A class of ten characters is stored, so it appears in the class list. Typing its prefix must
    // not turn into it.
    calistir(QStringLiteral("update uye set sinif='9-ABCDEFGH' where id=?"), {id});
    frmUye* w = pencere();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QWindow* pencere = w->windowHandle();
    QTest::keyClick(pencere, Qt::Key_F3);
    auto* sinif = bul<QComboBox>(w, QStringLiteral("cmbSinif"));
    ASSERT_GE(sinif->findText(QStringLiteral("9-ABCDEFGH")), 0);
    sinif->setFocus();
    QApplication::processEvents();
    // The class is typed through the platform window, as real keys would be.
    testdestek::pencereyeYaz(pencere, QStringLiteral("9-a"));
    QTest::keyClick(pencere, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), sinif);
    // The box keeps exactly what was typed, 9-a: it is neither completed to 9-ABCDEFGH nor changed
    // in case.
    EXPECT_EQ(sinif->currentText(), QStringLiteral("9-a"));
}

TEST_F(FrmUyeTest, LabelsShowTheMarksOfTurkishCapitalsWhole) {
    frmUye* w = pencere();
    // A label beside its box, and the wrapped note under the barcode option in its smaller font.
    for (const char* ad : {"lblForm(0)", "Label1"}) {
        auto* etiket = bul<QLabel>(w, QString::fromLatin1(ad));
        // These capitals carry marks above or below the letter.
        etiket->setText(QStringLiteral("ÖÜİŞĞÇ"));
        QApplication::processEvents();
        // Checks the rendered label for each letter drawn whole; aciklama tells which part is cut.
        const auto s = testdestek::harfleriDenetle(etiket->grab().toImage(), etiket->font(), etiket->text());
        EXPECT_TRUE(s.tam()) << ad << ": " << s.aciklama();
    }
}

TEST_F(FrmUyeTest, QuickEntryOptionsAreKeptInTheSettingsFile) {
    frmUye* w = pencere();
    // F7 ticks all nine quick-entry options and writes them to settings.ini at once.
    QTest::keyClick(w, Qt::Key_F7);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(bul<QCheckBox>(w, QStringLiteral("chkHizli(%1)").arg(i))->isChecked());
    const QString ini = core::Installation::dataDir() + QStringLiteral("/settings.ini");
    // Each option is stored in the UyeHızlıGiris section under its own label text, as 1 or 0.
    EXPECT_EQ(core::iniOku(QStringLiteral("UyeHızlıGiris"), QStringLiteral("&Kaydet ve Yeni kayıt aç"), ini),
              QStringLiteral("1"));
    // After the window is closed and reopened, it reads the options back from the file.
    w->close();
    w = pencere();
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(bul<QCheckBox>(w, QStringLiteral("chkHizli(%1)").arg(i))->isChecked());

    // Option 0 starts the next member at once; 1 keeps the class; 7 puts the member in the basket.
    doldur(w, QStringLiteral("3"));
    // With the options set, the save leaves the window already adding the next member, with class
    // and gender carried over.
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_TRUE(w->ekleniyor());
    EXPECT_EQ(bul<QComboBox>(w, QStringLiteral("cmbSinif"))->currentText(), QStringLiteral("9-A"));
    EXPECT_EQ(bul<QComboBox>(w, QStringLiteral("cmbCins"))->currentIndex(), 0);
    // The saved member was marked.
    EXPECT_TRUE(satir(sonId())["isaretli"].toBool());

    // Alt+K flips option 0; F8 clears all nine.
    QTest::keyClick(w, Qt::Key_F8);
    // F8 clears all nine options and writes 0 for each; the gender option is checked here.
    EXPECT_EQ(core::iniOku(QStringLiteral("UyeHızlıGiris"), QStringLiteral("Cinsiyet Bilgisini Değiştirme"), ini),
              QStringLiteral("0"));
    QTest::keyClick(w, Qt::Key_F12);
    EXPECT_FALSE(bul<QCheckBox>(w, QStringLiteral("chkDurum"))->isChecked()); // option 5 clear: "Kapalı"
}

TEST_F(FrmUyeTest, ClosingShowsTheMainWindowAndForgetsTheEdit) {
    // Registers frmMain as a plain widget and hides it, so the test can see whether closing shows
    // it.
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
    QWidget* ana = core::Pencereler::pencere(QStringLiteral("frmMain"));
    ana->hide();
    const qint32 id = uyeEkle(QStringLiteral("4"));
    auto* w = core::Pencereler::pencere<frmUye>(QStringLiteral("frmUye"));
    // Opened with the edit flag and id set directly, and with no frmTip set through pencere().
    w->kayitDuzenle = true;
    w->kno = id;
    w->kayityukle(); // the member list loads before it shows the window
    w->show();
    EXPECT_TRUE(w->duzenleniyor());
    // No barcode option is ticked, so the number shows plain.
    EXPECT_EQ(bul<QLineEdit>(w, QStringLiteral("txtNumara"))->text(), QStringLiteral("4"));
    QTest::keyClick(w, Qt::Key_Escape);
    // Esc forgets the edit: the flag is cleared and kno returns to 0.
    EXPECT_FALSE(w->kayitDuzenle);
    EXPECT_EQ(w->kno, 0);
    EXPECT_FALSE(ana->isVisible()); // opened by the list, not by the main window

    // Opened again from the main window, it starts idle and empty.
    w = pencere();
    EXPECT_FALSE(w->duzenleniyor());
    EXPECT_TRUE(bul<QLineEdit>(w, QStringLiteral("txtNumara"))->text().isEmpty());
    dugme(w, QStringLiteral("bar"), QStringLiteral("kapat"))->trigger();
    // When a window opened from frmMain is closed with the toolbar's kapat action, it shows
    // frmMain again and clears frmTip.
    EXPECT_TRUE(ana->isVisible());
    EXPECT_TRUE(w->frmTip.isEmpty());
}

TEST_F(FrmUyeTest, TabAndEnterGoThroughTheEntryBoxesInFillingOrderThenTheOptions) {
    frmUye* w = pencere();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F3);
    // F3 puts the caret in the number box first.
    ASSERT_EQ(testdestek::kontrolAdi(QApplication::focusWidget()), QStringLiteral("txtNumara"));
    const std::string beklenen =
        "txtNumara txtTc txtAdi txtSoyadi cmbSinif cmbCins cmbDtBitis txtTelefon txtEposta txtAdres cmbYetkiGrb "
        "chkBarkodUye chkSure chkDurum chkBloke ChkVIP btnYetkiDuzenle chkHizli(0) chkHizli(1) chkHizli(2) chkHizli(3) "
        "chkHizli(4) chkHizli(5) chkHizli(6) chkHizli(7) chkHizli(8)";
    // This is the chain of controls visited by Tab from the number box. The second call walks the
    // chain with Enter and must visit the same controls.
    EXPECT_EQ(testdestek::sekmeZinciri(), beklenen);
    EXPECT_EQ(testdestek::sekmeZinciri(80, Qt::Key_Return), beklenen);
}

TEST_F(FrmUyeTest, AMemberTypedWithEnterOnlyIsStoredWhole) {
    frmUye* w = pencere();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F3);
    // The end date keeps today; the gender list takes its first letter.
    const char* const alanlar[] = {"207", "12345678901", "Ali",         "Kaya",    "9-B", "B",
                                   "",    "5321234567",  "ali@okul.tr", "Gul Sk 3"};
    // There is one entry per box in chain order, and each is typed into the focused box before
    // Enter moves on. B selects Bayan in the gender list, and the empty entry keeps the end date.
    for (const char* alan : alanlar) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(alan));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    UiKaydedici ui;
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_EQ(ui.count(), 0) << (ui.count() ? ui.last().text.toStdString() : "");
    const QVariantMap r = satir(sonId());
    EXPECT_EQ(r["numara"].toString(), QStringLiteral("207"));
    EXPECT_EQ(r["tckimlik"].toString(), QStringLiteral("12345678901"));
    EXPECT_EQ(r["ad"].toString(), QStringLiteral("Ali"));
    EXPECT_EQ(r["soyadi"].toString(), QStringLiteral("Kaya"));
    EXPECT_EQ(r["sinif"].toString(), QStringLiteral("9-B"));
    // The typed B chose Bayan.
    EXPECT_TRUE(r["bayan"].toBool());
    EXPECT_EQ(r["bitis"].toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(r["telefon"].toString().trimmed(), QStringLiteral("5321234567"));
    EXPECT_EQ(r["eposta"].toString().trimmed(), QStringLiteral("ali@okul.tr"));
    EXPECT_EQ(r["adres"].toString().trimmed(), QStringLiteral("Gul Sk 3"));
}

// The member window with a new member's number typed and the class list open: two classes, the first chosen. The
// keyboard's keys for the list arrive at the list's own platform window.
class AcikSinifListesi : public FrmUyeTest {
protected:
    // Two members give the class list two entries, 9-A and 9-B; the second member is given 9-B
    // directly.
    void listeyiAc() {
        uyeEkle(QStringLiteral("1"));
        calistir(QStringLiteral("update uye set sinif='9-B' where id=?"), {uyeEkle(QStringLiteral("2"))});
        w = pencere();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->windowHandle(), Qt::Key_F3);
        ASSERT_EQ(testdestek::kontrolAdi(QApplication::focusWidget()), QStringLiteral("txtNumara"));
        // The number is typed through the window, so it goes to the focused number box.
        testdestek::pencereyeYaz(w->windowHandle(), QStringLiteral("207"));
        sinif = bul<QComboBox>(w, QStringLiteral("cmbSinif"));
        ASSERT_EQ(sinif->count(), 2);
        sinif->setFocus();
        // The first class is chosen before the list opens, so Esc must leave it as 9-A.
        sinif->setCurrentIndex(0);
        sinif->showPopup();
        QWidget* acilir = QApplication::activePopupWidget();
        ASSERT_NE(acilir, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(acilir));
        // Keys for the list go to this window, which is the popup's own.
        liste = acilir->windowHandle();
    }
    QString numara() { return bul<QLineEdit>(w, QStringLiteral("txtNumara"))->text(); }

    frmUye* w = nullptr;
    QComboBox* sinif = nullptr;
    QWindow* liste = nullptr;
};

TEST_F(AcikSinifListesi, EscClosesTheListAloneAndTheNewMemberStays) {
    ASSERT_NO_FATAL_FAILURE(listeyiAc());
    QTest::keyClick(liste, Qt::Key_Escape);
    // Esc closed only the popup; the window, its adding state and the number all stay.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ekleniyor());
    EXPECT_EQ(numara(), QStringLiteral("207"));
    EXPECT_EQ(sinif->currentText(), QStringLiteral("9-A"));
    // With the list closed, Esc is the window's again: it closes the window.
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(AcikSinifListesi, EnterPicksTheItemAndTheFocusStaysInTheBox) {
    ASSERT_NO_FATAL_FAILURE(listeyiAc());
    // Down moves to 9-B in the list, and Enter picks it.
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(sinif->currentIndex(), 1);
    EXPECT_EQ(sinif->currentText(), QStringLiteral("9-B"));
    // After the pick, the focus is back in the class box rather than moved on.
    EXPECT_EQ(testdestek::kontrolAdi(QApplication::focusWidget()), QStringLiteral("cmbSinif"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(numara(), QStringLiteral("207"));
}

// The end date box of a new member, after F3 pressed through the window.
QDateEdit* yeniUyeninBitisi(frmUye* w) {
    w->activateWindow();
    // EXPECT is used rather than ASSERT, because gtest's ASSERT works only in a function returning
    // void.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->windowHandle(), Qt::Key_F3);
    // The result may be null, and the callers assert on it.
    return w->findChild<QDateEdit*>(QStringLiteral("cmbDtBitis"));
}

// The membership end date of a new member: Alt+Down opens its Turkish calendar and steps no date; Esc closes the
// calendar alone; the plain Down still steps the day.
TEST_F(FrmUyeTest, AltDownOnTheEndDateOpensItsCalendarAndKeepsTheDate) {
    frmUye* w = pencere();
    QDateEdit* bitis = yeniUyeninBitisi(w);
    ASSERT_NE(bitis, nullptr);
    ASSERT_TRUE(bitis->isEnabled());
    bitis->setFocus();
    // With the day section current, a plain Down steps the day back by one, as checked at the end.
    bitis->setCurrentSection(QDateTimeEdit::DaySection);
    const QDate tarih = bitis->date();
    // Alt+Down sent through the window opens the calendar popup instead of stepping the date.
    QTest::keyClick(w->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QWidget* takvim = QApplication::activePopupWidget();
    ASSERT_NE(takvim, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(takvim));
    // The calendar uses the Turkish locale, so December is Aralık.
    EXPECT_EQ(takvim->findChild<QCalendarWidget*>()->locale().monthName(12), QStringLiteral("Aralık"));
    testdestek::laptopResmiKaydet(w, QStringLiteral("frmUye_takvim_1366x768.png"));
    EXPECT_EQ(bitis->date(), tarih);
    // Esc is sent to the calendar's own window and closes the calendar alone.
    QTest::keyClick(takvim->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ekleniyor());
    // Alt+Up does not step the date either.
    QTest::keyClick(w->windowHandle(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(bitis->date(), tarih);
    QTest::keyClick(w->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(bitis->date(), tarih.addDays(-1));
}

// The end date of membership, typed as a librarian types it, or a part clicked and typed: the date typed.
TEST_F(FrmUyeTest, AnEndDateTypedWithDotsOrAPartClickedAndTypedIsTheDateTyped) {
    frmUye* w = pencere();
    QDateEdit* bitis = yeniUyeninBitisi(w);
    ASSERT_NE(bitis, nullptr);
    ASSERT_TRUE(bitis->isEnabled());
    // An empty result means every way of typing the date gave the date typed.
    EXPECT_EQ(testdestek::tarihYazimlariniDene(bitis), "");
    // The empty box of a member without an end date takes the date typed.
    bitis->setDate(bitis->minimumDate());
    // The box's minimum date is how the box stands for a member without an end date.
    EXPECT_EQ(testdestek::tablaYaz(bitis, QStringLiteral("20.02.2027"), QDate(2027, 2, 20)), "");
    testdestek::laptopResmiKaydet(w, QStringLiteral("frmUye_bitis_yazildi.png"));
}

TEST_F(FrmUyeTest, Screenshot) {
    const qint32 id = uyeEkle(QStringLiteral("1024"), QStringLiteral("Zeynep Işıl"), QStringLiteral("12345678901"));
    calistir(QStringLiteral("update uye set telefon='5321234567', eposta='zeynep@okul.k12.tr', adres='Cumhuriyet "
                            "Mah. Gül Sk. No:7 Kadıköy/İstanbul' where id=?"),
             {id});
    const QString foto = resimYaz(QStringLiteral("f.png"), "PNG", QColor(120, 170, 210));
    // Files the photo under the member's id before the window loads the member.
    ASSERT_EQ(UyeFoto::resimKopyala(foto, QImage(), 0, id), UyeFoto::Sonuc::Kaydedildi);
    // The class option is ticked, so the label reads Sınıfı in the picture.
    m_ayarlar.isaretliler << QStringLiteral("chkSinif");
    frmUye* w = pencere();
    w->knoYaz(id);
    w->kayityukle();
    QApplication::processEvents();
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    // Without the artifacts folder variable set, only the picture is skipped; the steps above it
    // still ran.
    if (klasor.isEmpty()) GTEST_SKIP() << "TARVEX_ARTIFACTS not set";
    QDir().mkpath(klasor);
    EXPECT_TRUE(w->grab().save(klasor + QStringLiteral("/frmUye.png")));
}

} // namespace

namespace {

TEST_F(FrmUyeTest, TheFinderHandsTheChosenMemberOver) {
    // Registers the finder window so that F5 can open it.
    core::aramaPenceresiniKaydet();
    const qint32 id = uyeEkle(QStringLiteral("61"), QStringLiteral("Deniz"));
    frmUye* w = pencere();
    UiKaydedici ui;
    // Queued before F5, this runs from the events processed while the finder is open. It presses
    // the finder's OK button, choosing the only member.
    QTimer::singleShot(0, [] {
        if (auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"))) ara->btnTamam_Click();
    });
    QTest::keyClick(w, Qt::Key_F5);
    // The chosen member's id reaches the window, and the member is loaded for editing.
    EXPECT_EQ(w->kno, id);
    EXPECT_TRUE(w->duzenleniyor());
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtAdi"))->text(), QStringLiteral("Deniz"));
}

} // namespace
