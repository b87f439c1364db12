// The record finder window driven headless: listing and narrowing in each kind, the basket marks, hand-over to a
// receiving window while the finder is open, the basket answer and the delete mode with its refusals.
#include "core/ayarlar.h"
#include "core/frmara.h"
#include "core/installation.h"
#include "core/kayitalici.h"
#include "core/md5.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/recordsetmodel.h"
#include "platform/registry/registry.h"
#include "platform/ui/uikaydedici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::Ui;
using platform::UiKaydedici;

namespace {

// The title expected on the finder's warnings and refusals that carry no title of their own. The
// tests compare it to the recorded message box's title.
const QString baslik = QStringLiteral("Tarvex Rorovuvav Zelta");

// The settings tab as the finder reads it: only the two reader boxes matter here.
class TestAyarlari : public core::AyarKaynagi {
public:
    // Returned for the name "chkBarkodKitap". The tests flip it between openings, or even
    // mid-search, to change how a typed book code is read. This works because SetUp points the
    // settings at this object rather than a copy.
    bool kitapOkuyucu = false;
    // Returned for the name "chkBarkodUye". The member reader test sets it before opening the
    // finder.
    bool uyeOkuyucu = false;
    // Every other setting answers empty, null or zero, so only the two reader marks can change
    // what the finder does in these tests.
    QString ayarMetni(int) const override { return QString(); }
    QDate ayarTarihi(int) const override { return QDate(); }
    // Matching is by exact name; any name other than the two checkbox names reads as unticked.
    bool ayarIsareti(const QString& ad) const override {
        if (ad == QLatin1String("chkBarkodKitap")) return kitapOkuyucu;
        if (ad == QLatin1String("chkBarkodUye")) return uyeOkuyucu;
        return false;
    }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return QString(); }
    QString ek1Metni() const override { return QString(); }
};

// A receiving window: the controls the finder writes, and a log of the routines it runs.
class TestAlici : public QWidget, public core::KayitAlici {
public:
    // Builds one line edit per control name the finder may write, including names with parentheses
    // such as "txtNumara(0)". They are matched by object name, so each name must be spelt exactly
    // as the finder looks it up.
    TestAlici() {
        auto* l = new QVBoxLayout(this);
        for (const char* ad :
             {"txtBarkod", "txtSira", "txtNumara", "txtNumara(0)", "txtNumara(1)", "txtAra", "txtMiktar"}) {
            auto* kutu = new QLineEdit(this);
            kutu->setObjectName(QString::fromLatin1(ad));
            l->addWidget(kutu);
        }
        // Checkboxes the finder reads on the receiver: the book reader box for the loan desk and
        // the "as many as the copies" box for labels.
        for (const char* ad : {"chkBarkodKitap", "chkMiktar"}) {
            auto* kutu = new QCheckBox(this);
            kutu->setObjectName(QString::fromLatin1(ad));
            l->addWidget(kutu);
        }
        // The SMS receiver's number list, to which the finder appends one number per line.
        auto* numaralar = new QPlainTextEdit(this);
        numaralar->setObjectName(QStringLiteral("txtNumaralar"));
        l->addWidget(numaralar);
    }
    // Looks the control up by object name at call time, so the name must be one the constructor
    // created.
    QString metin(const char* ad) const { return findChild<QLineEdit*>(QString::fromLatin1(ad))->text(); }
    void metinYaz(const char* ad, const QString& m) { findChild<QLineEdit*>(QString::fromLatin1(ad))->setText(m); }
    void isaretle(const char* ad) { findChild<QCheckBox*>(QString::fromLatin1(ad))->setChecked(true); }

    // Every call the finder makes, in call order. The hand-over test compares the whole list with
    // an expected one, so an extra or reordered call fails it.
    QStringList kayit;
    // Starts true and is only ever ANDed. A single routine run while the finder is hidden or
    // unregistered leaves it false for the rest of the window's life.
    bool aramaAcikti = true; // the finder was on screen during every routine

    // knoYaz and idileAraYaz only log; they do not call not_, so they do not update aramaAcikti.
    void knoYaz(qint32 k) override { kayit << QStringLiteral("kno=%1").arg(k); }
    void idileAraYaz(bool d) override { kayit << QStringLiteral("IdileAra=%1").arg(d); }
    void kayityukle() override { not_("kayityukle"); }
    // Logs the value of islem as it stands when called. For the loan desk this shows which step
    // the finder asked for (0 for a book, 1 for a member, 2 for an OK from the member list).
    void islemyap(quint8& islem) override { not_(QStringLiteral("islemyap %1").arg(islem)); }
    void btnGoster_Click() override { not_(QStringLiteral("btnGoster_Click")); }
    void listeyeekle(QString& e) override { not_(QStringLiteral("listeyeekle ") + e); }
    // The bool is formatted through QString::arg, so true appears as "1" in the log, as in the
    // expected "listeyeekle 0000000000042 1".
    void listeyeekle(QString& e, bool& b) override { not_(QStringLiteral("listeyeekle %1 %2").arg(e).arg(b)); }
    void listeyeekle(QString& e, qint32& id) override { not_(QStringLiteral("listeyeekle %1 id %2").arg(e).arg(id)); }

private:
    // Records the call, then asks the registry for an existing "frmAra" window without creating
    // one. It clears the flag if the window is absent or not visible.
    void not_(const QString& s) {
        kayit << s;
        QWidget* ara = core::Pencereler::varsa(QStringLiteral("frmAra"));
        aramaAcikti = aramaAcikti && ara && ara->isVisible();
    }
};

class FrmAraTest : public ::testing::Test {
protected:
    // Roots the installation in a fresh temporary directory and creates the database there. It
    // fixes the clock at 2024-03-15 10:30 so deletion dates can be compared exactly. It also
    // registers the finder's window factory, which every later ac() call depends on.
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        core::Installation::init(m_home.path());
        platform::Registry::setStorePath(m_home.filePath(QStringLiteral("Rorovuvav.conf")));
        ASSERT_TRUE(core::Schema::ensureDatabase());
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        // From here on the finder reads its reader settings from m_ayarlar. TearDown sets the
        // source back to null before m_ayarlar is destroyed.
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
        core::kullaniciId = 1;
        // A display name with a quote, "&" and parentheses. The delete tests compare the stored
        // "silen" column with it, so any escaping or truncation would show up.
        core::kullaniciGorunen = QStringLiteral("Gül D'Ağ & Co (gul)");
        // Reset so that a basket answer left by an earlier test cannot leak into this one.
        core::sepetYollandi = false;
        core::aramaPenceresiniKaydet();
    }
    // Windows are dropped from the registry before connections 1 and 2 and the pooled ones are
    // closed. The global user, settings, installation and clock are then returned to their empty
    // state.
    void TearDown() override {
        core::Pencereler::sifirla();
        core::baglantiKapat(1);
        core::baglantiKapat(2);
        db::Connection::closeAll();
        core::Ayarlar::kaynakAyarla(nullptr);
        core::Installation::reset();
        platform::Clock::reset();
        core::kullaniciId = 0;
        core::kullaniciGorunen.clear();
    }

    // Opens a new connection for each statement, so the rows it writes are visible to the finder's
    // own connections without any shared transaction. Returns whatever execute returns.
    int calistir(const QString& sql, const QVariantList& degerler = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        return cn.execute(sql, degerler);
    }
    // Returns the first column of the first row, or an invalid QVariant when the query yields no
    // rows. Callers then read it as false, 0 or an empty string.
    QVariant deger(const QString& sql, const QVariantList& degerler = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(sql, cn, db::CursorType::Keyset, db::LockType::Optimistic, degerler);
        return rs.recordCount() > 0 ? rs.value(0) : QVariant();
    }
    // Takes the highest id as the row just inserted. This holds only because the helpers insert
    // one row at a time and never delete rows.
    int sonId(const QString& tablo) { return deger(QStringLiteral("select max(id) from ") + tablo).toInt(); }

    // Inserts an unmarked, undeleted title, then one kodlist row per copy code, none of them on
    // loan. With silinmisKopyalar set, every copy is stored as deleted, which is how the "Silik"
    // title ends up with no live copy. Returns the title's id.
    int kitapEkle(const QString& barkod, const QString& adi, const QStringList& kopyalar,
                  bool silinmisKopyalar = false) {
        calistir(QStringLiteral("insert into kitap (barkod, adi, isaretli, silindi) values (?, ?, false, false)"),
                 {barkod, adi});
        const int id = sonId(QStringLiteral("kitap"));
        for (const QString& k : kopyalar)
            calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, silindi) values (?, ?, false, ?)"),
                     {id, k, silinmisKopyalar});
        return id;
    }
    // The identity number is the last ten characters of numara. For example, "0000000000420" gives
    // "0000000420", while a short number such as "10" is stored whole.
    int uyeEkle(const QString& numara, const QString& ad, const QString& soyadi, double borcu = 0, bool arsiv = false,
                const QString& telefon = QString()) {
        calistir(QStringLiteral("insert into uye (numara, tckimlik, ad, soyadi, borcu, arsiv, telefon, isaretli, "
                                "silindi) values (?, ?, ?, ?, ?, ?, ?, false, false)"),
                 {numara, numara.right(10), ad, soyadi, borcu, arsiv, telefon});
        return sonId(QStringLiteral("uye"));
    }
    int kullaniciEkle(const QString& adi, const QString& username) {
        calistir(QStringLiteral("insert into tbuser (adi, username, silindi) values (?, ?, false)"), {adi, username});
        return sonId(QStringLiteral("tbuser"));
    }

    // Always fetches the single registered finder. Both mode bytes are set before open(), because
    // the list, columns and buttons each opening shows follow from them.
    frmAra* ac(int tip, int alt) {
        auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
        ara->frmTip = static_cast<quint8>(tip);
        ara->frmtipAlt = static_cast<quint8>(alt);
        ara->open();
        return ara;
    }
    // Registers the name and builds the window through the registry, so the finder finds it there
    // as an existing receiver. It is shown so it behaves like an open window during the hand-over.
    TestAlici* alici(const QString& ad) {
        core::Pencereler::kaydet(ad, [] { return new TestAlici; });
        auto* a = dynamic_cast<TestAlici*>(core::Pencereler::pencere(ad));
        a->show();
        return a;
    }

    // The visible cells of the list, row by row, in the field's column.
    static QStringList sutun(frmAra* ara, const QString& alan) {
        QStringList degerler;
        db::RecordsetModel* model = ara->adoAra().model();
        auto rs = model->recordset();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (rs->field(model->fieldIndexOfColumn(c)).name.compare(alan, Qt::CaseInsensitive) != 0) continue;
            for (int r = 0; r < model->rowCount(); ++r)
                degerler << model->data(model->index(r, c)).toString();
        }
        return degerler;
    }
    static QString bilgi(frmAra* ara) { return ara->lblInfo()->text(); }
    // Any column selects the row; column 1 is used so the index is valid whatever the field order.
    static void satirSec(frmAra* ara, int satir) {
        ara->gridListe()->setCurrentIndex(ara->adoAra().model()->index(satir, 1));
    }
    // Returns -1 when no column has that field name.
    static int sutunNo(frmAra* ara, const QString& alan) {
        db::RecordsetModel* model = ara->adoAra().model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->recordset()->field(model->fieldIndexOfColumn(c)).name.compare(alan, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }

    // Removed with the fixture, taking the database, registry file and photo folder of each test
    // with it.
    QTemporaryDir m_home;
    TestAyarlari m_ayarlar;
};

} // namespace

TEST_F(FrmAraTest, BooksAreListedPerLiveCopyAndNarrowedByPlace) {
    kitapEkle(QStringLiteral("0000000000012"), QStringLiteral("Çalıkuşu"),
              {QStringLiteral("C-1"), QStringLiteral("C-2")});
    kitapEkle(QStringLiteral("0000000000125"), QStringLiteral("İnce Memed"), {QStringLiteral("D-7")});
    kitapEkle(QStringLiteral("0000000000300"), QStringLiteral("Silik"), {QStringLiteral("S-1")}, true);

    // Kind 1, sub-mode 0 is the plain book list. Six search criteria are offered, starting at
    // index 0, the number.
    frmAra* ara = ac(1, 0);
    EXPECT_EQ(ara->windowTitle(), QStringLiteral("Kayıt Bul"));
    EXPECT_EQ(ara->gridBasligi(), QStringLiteral("Kayıtlı  Kitap Listeleri"));
    EXPECT_EQ(ara->cmbOlcut()->count(), 6);
    EXPECT_EQ(ara->cmbOlcut()->currentIndex(), 0);
    // One row per live copy; a title whose copies are all deleted is not there.
    EXPECT_EQ(sutun(ara, QStringLiteral("barkod")),
              (QStringList{QStringLiteral("0000000000012"), QStringLiteral("0000000000012"),
                           QStringLiteral("0000000000125")}));
    // Three rows: the two live copies of the first title and the single copy of the second.
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:3"));
    EXPECT_FALSE(ara->gridListe()->isColumnHidden(sutunNo(ara, QStringLiteral("barkod"))));
    EXPECT_TRUE(ara->gridListe()->isColumnHidden(sutunNo(ara, QStringLiteral("id"))));
    EXPECT_TRUE(ara->gridListe()->isColumnHidden(sutunNo(ara, QStringLiteral("kodnum"))));
    EXPECT_EQ(ara->adoAra().model()->headerData(sutunNo(ara, QStringLiteral("isaretli")), Qt::Horizontal),
              QStringLiteral("Seç"));

    // Place 0: a short number is also found zero-filled.
    ara->txtAra()->setText(QStringLiteral("125"));
    EXPECT_EQ(sutun(ara, QStringLiteral("adi")), QStringList{QStringLiteral("İnce Memed")});
    // Ten zeros match all three listed rows; "999" matches none; clearing the text restores the
    // full list.
    ara->txtAra()->setText(QStringLiteral("0000000000"));
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:3"));
    ara->txtAra()->setText(QStringLiteral("999"));
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:0"));
    ara->txtAra()->clear();
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:3"));

    // More than 13 characters: the copy codes are searched.
    ara->txtAra()->setText(QStringLiteral("C-2xxxxxxxxxxxx"));
    EXPECT_EQ(ara->cmbOlcut()->currentIndex(), 1);
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:0"));
    // The lower-case "c-2" still finds the copy "C-2", so copy codes are compared without regard
    // to case.
    ara->txtAra()->setText(QStringLiteral("c-2"));
    EXPECT_EQ(sutun(ara, QStringLiteral("kodnum")), QStringList{QStringLiteral("C-2")});

    // The title, by Turkish letter case.
    ara->cmbOlcut()->setCurrentIndex(2);
    ara->txtAra()->setText(QStringLiteral("inc"));
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:1"));
    ara->txtAra()->setText(QStringLiteral("ÇALI"));
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:2"));
    // Cancel hides the finder rather than leaving it on screen.
    ara->btniptal()->click();
    EXPECT_FALSE(ara->isVisible());
}

TEST_F(FrmAraTest, BookReaderSettingTurnsAScannedCodeIntoTheStoredNumber) {
    kitapEkle(QStringLiteral("0869000000012"), QStringLiteral("A"), {QStringLiteral("1")});
    kitapEkle(QStringLiteral("8690000000125"), QStringLiteral("B"), {QStringLiteral("2")});
    m_ayarlar.kitapOkuyucu = true;
    frmAra* ara = ac(1, 0);
    // With the reader box ticked, the scanned "8690000000125" finds title A, stored as "0"
    // followed by the scan's first twelve characters.
    ara->txtAra()->setText(QStringLiteral("8690000000125"));
    EXPECT_EQ(sutun(ara, QStringLiteral("adi")), QStringList{QStringLiteral("A")});
    // A 12-character code: "00" and its first 11 characters.
    ara->txtAra()->setText(QStringLiteral("869000000012"));
    // The twelve-character scan becomes "0086900000001", which no title has.
    EXPECT_EQ(sutun(ara, QStringLiteral("adi")), QStringList{});
    // Without the setting the number is searched as typed (and zero-filled).
    m_ayarlar.kitapOkuyucu = false;
    // Without the setting, the full scan matches B's stored code directly.
    ara->txtAra()->setText(QStringLiteral("8690000000125"));
    EXPECT_EQ(sutun(ara, QStringLiteral("adi")), QStringList{QStringLiteral("B")});
    // Both come back: A's code is the typed digits zero-filled to thirteen, and B's code begins
    // with the typed digits.
    ara->txtAra()->setText(QStringLiteral("869000000012"));
    EXPECT_EQ(sutun(ara, QStringLiteral("adi")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(FrmAraTest, MemberModesChooseBoxesColumnsAndRows) {
    uyeEkle(QStringLiteral("10"), QStringLiteral("Ali"), QStringLiteral("Borçlu"), 5);
    uyeEkle(QStringLiteral("11"), QStringLiteral("Ayşe"), QStringLiteral("Temiz"));
    uyeEkle(QStringLiteral("12"), QStringLiteral("Eski"), QStringLiteral("Arşivli"), 0, true,
            QStringLiteral("05321234567"));

    // Fee collection: members in debt until the box is unticked; the archive boxes are there too.
    frmAra* ara = ac(2, 3);
    EXPECT_EQ(ara->gridBasligi(), QStringLiteral("Kayıtlı Üye Listeleri"));
    EXPECT_FALSE(ara->chkGizle()->isHidden());
    EXPECT_FALSE(ara->chkArsiv()->isHidden());
    EXPECT_EQ(sutun(ara, QStringLiteral("numara")), QStringList{QStringLiteral("10")});
    // Unticking shows the member with no debt as well, but still not the archived one.
    ara->chkGizle()->click();
    EXPECT_EQ(sutun(ara, QStringLiteral("numara")), (QStringList{QStringLiteral("10"), QStringLiteral("11")}));
    // "Arşivde Ara " lists the archive only and hides the other box; unticking brings both back.
    ara->chkArsivAra()->click();
    EXPECT_TRUE(ara->chkArsiv()->isHidden());
    EXPECT_EQ(sutun(ara, QStringLiteral("numara")), QStringList{QStringLiteral("12")});
    // Leaving archive-only search brings the other archive box back ticked. Unticking that box
    // lets the archived member in, giving three rows.
    ara->chkArsivAra()->click();
    EXPECT_FALSE(ara->chkArsiv()->isHidden());
    EXPECT_TRUE(ara->chkArsiv()->isChecked());
    ara->chkArsiv()->click();
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:3"));
    ara->btniptal()->click();

    // The loan desk: no archive ever, no boxes; the next opening starts afresh.
    ara = ac(2, 1);
    EXPECT_TRUE(ara->chkArsiv()->isHidden());
    EXPECT_TRUE(ara->chkArsivAra()->isHidden());
    EXPECT_TRUE(ara->chkGizle()->isHidden());
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:2"));
    EXPECT_FALSE(ara->gridListe()->isColumnHidden(sutunNo(ara, QStringLiteral("tckimlik"))));
    EXPECT_TRUE(ara->gridListe()->isColumnHidden(sutunNo(ara, QStringLiteral("telefon"))));
    ara->btniptal()->click();

    // SMS: the phone through its mask in place of the identity number.
    ara = ac(2, 10);
    // Unticking the archive box includes member 12, so that row 2 holds the only stored phone,
    // "05321234567".
    ara->chkArsiv()->click();
    const int tel = sutunNo(ara, QStringLiteral("telefon"));
    EXPECT_FALSE(ara->gridListe()->isColumnHidden(tel));
    EXPECT_TRUE(ara->gridListe()->isColumnHidden(sutunNo(ara, QStringLiteral("tckimlik"))));
    EXPECT_EQ(ara->adoAra().model()->headerData(tel, Qt::Horizontal), QStringLiteral("Telefon"));
    const QModelIndex hucre = ara->adoAra().model()->index(2, tel);
    QStyleOptionViewItem secenek;
    auto* delege = qobject_cast<QStyledItemDelegate*>(ara->gridListe()->itemDelegateForColumn(tel));
    ASSERT_NE(delege, nullptr);
    // The column's delegate shows that phone as "(532)123 45 67", dropping its leading "0".
    EXPECT_EQ(delege->displayText(hucre.data(), QLocale()), QStringLiteral("(532)123 45 67"));
}

TEST_F(FrmAraTest, MemberReaderSettingFallsBackToTheTypedNumber) {
    uyeEkle(QStringLiteral("0000000000420"), QStringLiteral("Kod"), QStringLiteral("Lu"));
    uyeEkle(QStringLiteral("77"), QStringLiteral("El"), QStringLiteral("Le"));
    m_ayarlar.uyeOkuyucu = true;
    frmAra* ara = ac(2, 0);
    // With the member reader on, "42" finds the member stored as "0000000000420"; "77" still finds
    // the member stored as "77".
    ara->txtAra()->setText(QStringLiteral("42"));
    EXPECT_EQ(sutun(ara, QStringLiteral("ad")), QStringList{QStringLiteral("Kod")});
    ara->txtAra()->setText(QStringLiteral("77"));
    EXPECT_EQ(sutun(ara, QStringLiteral("ad")), QStringList{QStringLiteral("El")});
}

TEST_F(FrmAraTest, UsersHaveNoBasketAndTheirKeysDoNothing) {
    kullaniciEkle(QStringLiteral("Zeynep Kaya"), QStringLiteral("zeynep"));
    kullaniciEkle(QStringLiteral("Ahmet Öz"), QStringLiteral("ahmet"));
    frmAra* ara = ac(3, 0);
    EXPECT_EQ(ara->gridBasligi(), QStringLiteral("Kayıtlı Kullanıcı Listeleri"));
    EXPECT_TRUE(ara->btnSepet()->isHidden());
    EXPECT_TRUE(ara->toolIsaret()->isHidden());
    // Users are listed by name, so "Ahmet Öz" comes before "Zeynep Kaya".
    EXPECT_EQ(sutun(ara, QStringLiteral("adi")),
              (QStringList{QStringLiteral("Ahmet Öz"), QStringLiteral("Zeynep Kaya")}));
    // Criterion 1 for users is the login name; "ZEY" finds "zeynep" regardless of case.
    ara->cmbOlcut()->setCurrentIndex(1);
    ara->txtAra()->setText(QStringLiteral("ZEY"));
    EXPECT_EQ(sutun(ara, QStringLiteral("username")), QStringList{QStringLiteral("zeynep")});
    // Records every message box and help call made while it lives; none of the basket, delete or
    // mark keys may produce one here, and the finder must stay open.
    UiKaydedici ui;
    for (Qt::Key k : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F9, Qt::Key_F11, Qt::Key_F12})
        QTest::keyClick(ara->gridListe(), k);
    EXPECT_EQ(ui.count(), 0);
    EXPECT_TRUE(ara->isVisible());
    // F1 opens the finder's help page.
    QTest::keyClick(ara->txtAra(), Qt::Key_F1);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_TRUE(ui.last().target.endsWith(QStringLiteral("sayfa=frmAra")));
}

TEST_F(FrmAraTest, BasketMarksFlipAndMarkAllFollowsTheNarrowing) {
    const int a =
        kitapEkle(QStringLiteral("0000000000001"), QStringLiteral("Ada"), {QStringLiteral("A1"), QStringLiteral("A2")});
    const int b = kitapEkle(QStringLiteral("0000000000002"), QStringLiteral("Bora"), {QStringLiteral("B1")});
    const int c = kitapEkle(QStringLiteral("0000000000003"), QStringLiteral("Ceren"), {QStringLiteral("C1")});
    auto isaretli = [&](int id) {
        return deger(QStringLiteral("select isaretli from kitap where id=?"), {id}).toBool();
    };

    // Sub-mode 5 is basket sending: the send button replaces OK.
    frmAra* ara = ac(1, 5);
    EXPECT_FALSE(ara->btnSepetYolla()->isHidden());
    EXPECT_TRUE(ara->btnTamam()->isHidden());
    // The cell of the "Seç" column and F6 flip the current row's title.
    const int sec = sutunNo(ara, QStringLiteral("isaretli"));
    QTableView* grid = ara->gridListe();
    const QRect kutu = grid->visualRect(ara->adoAra().model()->index(2, sec));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, kutu.center());
    EXPECT_TRUE(isaretli(b));
    EXPECT_EQ(ara->adoAra().model()->data(ara->adoAra().model()->index(2, sec), Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    // F6 flips the current row's title back, so a second flip undoes the first.
    QTest::keyClick(grid, Qt::Key_F6);
    EXPECT_FALSE(isaretli(b));

    // Mark-all takes the rows the narrowed list shows: titles with a listed copy.
    ara->cmbOlcut()->setCurrentIndex(1);
    ara->txtAra()->setText(QStringLiteral("a"));
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:2"));
    QTest::keyClick(ara->txtAra(), Qt::Key_F11);
    EXPECT_TRUE(isaretli(a));
    EXPECT_FALSE(isaretli(b));
    EXPECT_FALSE(isaretli(c));
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:2"));
    ara->txtAra()->clear();
    // The "tumu" action on the cleared list marks every title. F12 on the list narrowed to "bo"
    // then unmarks only Bora, leaving Ada and Ceren marked.
    ara->toolIsaret()->findChild<QAction*>(QStringLiteral("tumu"))->trigger();
    EXPECT_TRUE(isaretli(b) && isaretli(c));
    ara->cmbOlcut()->setCurrentIndex(2);
    ara->txtAra()->setText(QStringLiteral("bo"));
    QTest::keyClick(ara->txtAra(), Qt::Key_F12);
    EXPECT_TRUE(isaretli(a));
    EXPECT_FALSE(isaretli(b));
    EXPECT_TRUE(isaretli(c));

    // Cancel: the marks stay, the basket is not sent.
    ara->btniptal()->click();
    EXPECT_FALSE(core::sepetYollandi);
    EXPECT_TRUE(isaretli(a));
}

TEST_F(FrmAraTest, MarkAllAsksBeforeMoreThanAThousandRows) {
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Transaction t(cn);
        for (int i = 0; i < 1001; ++i)
            cn.execute(QStringLiteral("insert into uye (numara, ad, isaretli, silindi, arsiv) values (?, ?, false, "
                                      "false, false)"),
                       {QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Ü")});
        t.commit();
    }
    auto isaretliSayisi = [&] { return deger(QStringLiteral("select count(*) from uye where isaretli=true")).toInt(); };
    // Sub-mode 7 lists members with the basket marks.
    frmAra* ara = ac(2, 7);
    UiKaydedici ui;
    ui.answerButton(Ui::No);
    // 1001 listed rows is over the limit, so marking all first asks, with No as the default.
    // Answering No writes nothing; answering Yes marks all 1001.
    ara->toolIsaret_ButtonClick(QStringLiteral("tumu"));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, baslik);
    EXPECT_EQ(ui.last().text,
              QStringLiteral("Çok Fazla sayıda satırı güncellemek istiyorsunuz.\r\n"
                             "Bu işlem bilgisayarınızın performansına göre zaman alabilir.\r\n"
                             "Arama kriterlerini değiştirerek görüntülenen kayıt sayısını azaltabilirsiniz\r\n"
                             "Devam etmek istiyormusunuz ?"));
    EXPECT_EQ(ui.last().buttons, Ui::Buttons(Ui::Yes | Ui::No));
    EXPECT_EQ(ui.last().defaultButton, Ui::No);
    EXPECT_EQ(isaretliSayisi(), 0);
    ui.answerButton(Ui::Yes);
    ara->toolIsaret_ButtonClick(QStringLiteral("tumu"));
    EXPECT_EQ(isaretliSayisi(), 1001);

    // Exactly 1000 listed rows: no question.
    ui.clear();
    // The text "0" leaves exactly 1000 listed rows. That is not over the limit, so "kaldir" asks
    // nothing and unmarks only those rows: 1001 - 1000 = 1 member stays marked.
    ara->txtAra()->setText(QStringLiteral("0"));
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:1000"));
    ara->toolIsaret_ButtonClick(QStringLiteral("kaldir"));
    EXPECT_EQ(ui.count(), 0);
    EXPECT_EQ(isaretliSayisi(), 1);
}

TEST_F(FrmAraTest, BasketSendAnswersTheCallerThroughSepetYollandi) {
    uyeEkle(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"));
    UiKaydedici ui;
    frmAra* ara = ac(2, 7);
    EXPECT_FALSE(core::sepetYollandi);
    ui.answerButton(Ui::No);
    // F7 asks before sending. Answering No keeps the finder open and the answer false; Yes through
    // the send button hides the finder and sets core::sepetYollandi.
    QTest::keyClick(ara->gridListe(), Qt::Key_F7);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Sepeti Yolla"));
    EXPECT_EQ(ui.last().text,
              QStringLiteral("Sepette Seçilmiş olan kayıtlar listeye aktarılacak.Devam etmek istiyormusunuz?"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Question);
    EXPECT_TRUE(ara->isVisible());
    EXPECT_FALSE(core::sepetYollandi);
    ui.answerButton(Ui::Yes);
    ara->btnSepetYolla()->click();
    EXPECT_FALSE(ara->isVisible());
    EXPECT_TRUE(core::sepetYollandi);

    // The next opening clears the answer; a double click in basket mode closes without sending.
    ara = ac(2, 7);
    EXPECT_FALSE(core::sepetYollandi);
    // The first click makes the row current; the double click then closes the finder in basket
    // mode without setting the answer.
    const QRect satir = ara->gridListe()->visualRect(ara->adoAra().model()->index(0, 2));
    QTest::mouseClick(ara->gridListe()->viewport(), Qt::LeftButton, {}, satir.center());
    QTest::mouseDClick(ara->gridListe()->viewport(), Qt::LeftButton, {}, satir.center());
    EXPECT_FALSE(ara->isVisible());
    EXPECT_FALSE(core::sepetYollandi);
}

TEST_F(FrmAraTest, OkHandsTheRowToTheReceiverWhileTheFinderIsOpen) {
    const int kitap = kitapEkle(QStringLiteral("0000000000042"), QStringLiteral("Kitap"), {QStringLiteral("K-1")});
    // In debt, so that fee collection lists the member too.
    const int uye = uyeEkle(QStringLiteral("501"), QStringLiteral("Üye"), QStringLiteral("Bir"), 2.5);

    // Each case pairs a kind and sub-mode with the receiver window it hands to and the calls that
    // receiver must log, in order.
    struct Durum {
        int tip, alt;
        const char* pencere;
        QStringList beklenen;
    };
    const QString k = QString::number(kitap), u = QString::number(uye);
    UiKaydedici ui;
    const QList<Durum> durumlar = {
        {1, 0, "frmKitapKayit", {QStringLiteral("kno=") + k, QStringLiteral("kayityukle")}},
        {1, 2, "frmTopluKitap", {QStringLiteral("listeyeekle 0000000000042 1")}},
        {1, 3, "frmKunye", {QStringLiteral("IdileAra=1"), QStringLiteral("btnGoster_Click")}},
        {1, 7, "frmTopluKitapSil", {QStringLiteral("listeyeekle 0000000000042 id ") + k}},
        {2, 0, "frmUye", {QStringLiteral("kno=") + u, QStringLiteral("kayityukle")}},
        {2, 2, "frmOdunc", {QStringLiteral("islemyap 2")}},
        {2, 3, "frmTahsilat", {QStringLiteral("kno=") + u, QStringLiteral("kayityukle")}},
        {2, 4, "frmTopluUye", {QStringLiteral("listeyeekle 501")}},
        {2, 5, "frmKunyeUye", {QStringLiteral("btnGoster_Click")}},
        {2, 11, "frmSMSGrup", {QStringLiteral("listeyeekle 501")}},
        {2, 12, "frmTopluUyeSil", {QStringLiteral("listeyeekle 501 id ") + u}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        ui.clear();
        // Return in the search box acts as OK. No message box may appear, and the receiver's
        // routines must all run while the finder is still visible.
        TestAlici* a = alici(QString::fromLatin1(d.pencere));
        frmAra* ara = ac(d.tip, d.alt);
        QTest::keyClick(ara->txtAra(), Qt::Key_Return);
        EXPECT_EQ(a->kayit, d.beklenen);
        EXPECT_TRUE(a->aramaAcikti);
        EXPECT_FALSE(ara->isVisible());
        EXPECT_EQ(ui.count(), 0) << (ui.count() ? ui.last().text.toStdString() : std::string());
        // sifirla clears the registry, so the finder's entry is registered again before the next
        // case opens it.
        core::Pencereler::sifirla();
        core::aramaPenceresiniKaydet();
    }

    // What the controls received.
    TestAlici* kunye = alici(QStringLiteral("frmKunye"));
    // The title-record receiver gets the book's number as text and its id in the "Tag" property of
    // the same box.
    ac(1, 3)->btnTamam()->click();
    EXPECT_EQ(kunye->metin("txtAra"), QStringLiteral("0000000000042"));
    EXPECT_EQ(kunye->findChild<QLineEdit*>(QStringLiteral("txtAra"))->property("Tag").toString(), k);

    // The loan desk: the EAN-13 code when its own reader box is ticked, the copy box emptied.
    TestAlici* odunc = alici(QStringLiteral("frmOdunc"));
    odunc->metinYaz("txtSira", QStringLiteral("eski"));
    // With the receiver's own reader box ticked, the book goes to txtBarkod in its
    // thirteen-character form. The copy box is emptied and step 0 is run; a member from sub-mode 1
    // goes to "txtNumara(0)" with step 1.
    odunc->isaretle("chkBarkodKitap");
    ac(1, 1)->btnTamam()->click();
    EXPECT_EQ(odunc->metin("txtBarkod"), QStringLiteral("0000000000420"));
    EXPECT_EQ(odunc->metin("txtSira"), QString());
    EXPECT_EQ(odunc->kayit.last(), QStringLiteral("islemyap 0"));
    ac(2, 1)->btnTamam()->click();
    EXPECT_EQ(odunc->metin("txtNumara(0)"), QStringLiteral("501"));
    EXPECT_EQ(odunc->kayit.last(), QStringLiteral("islemyap 1"));

    // A receiver that is not built yet: nothing is handed over and the finder closes.
    frmAra* ara = ac(1, 6);
    ara->btnTamam_Click();
    EXPECT_FALSE(ara->isVisible());
}

TEST_F(FrmAraTest, QuantityAndPhoneChecksKeepTheFinderOpen) {
    kitapEkle(QStringLiteral("0000000000042"), QStringLiteral("Kitap"), {QStringLiteral("K-1")});
    uyeEkle(QStringLiteral("501"), QStringLiteral("Üye"), QStringLiteral("Bir"), 0, false,
            QStringLiteral("0532123456"));
    UiKaydedici ui;

    // Book labels: quantity 0 becomes 1 with a warning; the book waits in txtBarkod; the next OK adds it.
    TestAlici* etiket = alici(QStringLiteral("frmBarkodYap"));
    // A quantity of 0 triggers a warning, is replaced by 1, and leaves the book waiting in
    // txtBarkod with nothing added. The finder stays open, so the second OK adds the book and
    // closes it.
    etiket->metinYaz("txtMiktar", QStringLiteral("0"));
    frmAra* ara = ac(1, 4);
    ara->btnTamam_Click();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, QStringLiteral("Lütfen yazdırılacak miktarı giriniz"));
    EXPECT_EQ(ui.last().title, baslik);
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
    EXPECT_TRUE(ara->isVisible());
    EXPECT_EQ(etiket->metin("txtMiktar"), QStringLiteral("1"));
    EXPECT_EQ(etiket->metin("txtBarkod"), QStringLiteral("0000000000042"));
    EXPECT_TRUE(etiket->kayit.isEmpty());
    ara->btnTamam_Click();
    EXPECT_EQ(etiket->kayit, QStringList{QStringLiteral("listeyeekle 0000000000042")});
    EXPECT_FALSE(ara->isVisible());
    // The box "as many as the title's copies" skips the quantity.
    etiket->metinYaz("txtMiktar", QString());
    etiket->isaretle("chkMiktar");
    ac(1, 4)->btnTamam_Click();
    EXPECT_EQ(etiket->kayit.size(), 2);

    // One SMS: a number of 9 digits after its "0" is refused and nothing is written.
    ui.clear();
    TestAlici* sms = alici(QStringLiteral("frmSMS"));
    ara = ac(2, 10);
    ara->btnTamam_Click();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text,
              QStringLiteral("Hatalı Numara. Telefon numarası 11 haneli  veya sıfır olmadan 10 haneli olmalıdır."));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
    EXPECT_TRUE(ara->isVisible());
    EXPECT_EQ(sms->findChild<QPlainTextEdit*>(QStringLiteral("txtNumaralar"))->toPlainText(), QString());
    ara->btniptal_Click();
    // With an eleven-digit phone, the number is appended without its "0" on a line of its own
    // after the text already there.
    calistir(QStringLiteral("update uye set telefon='05321234567'"));
    sms->findChild<QPlainTextEdit*>(QStringLiteral("txtNumaralar"))->setPlainText(QStringLiteral("5330000000\n"));
    ara = ac(2, 10);
    ara->btnTamam_Click();
    EXPECT_FALSE(ara->isVisible());
    EXPECT_EQ(sms->findChild<QPlainTextEdit*>(QStringLiteral("txtNumaralar"))->toPlainText(),
              QStringLiteral("5330000000\n5321234567\n"));
}

TEST_F(FrmAraTest, EmptyListRefusesOkAndDelete) {
    UiKaydedici ui;
    frmAra* ara = ac(2, 0);
    // On an empty list, OK and delete each refuse with their own message and title, and neither
    // closes the finder.
    ara->btnTamam_Click();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, QStringLiteral("Listede Kayıt Yok"));
    EXPECT_EQ(ui.last().title, baslik);
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
    EXPECT_TRUE(ara->isVisible());
    ara->btnSil_Click();
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.last().text, QStringLiteral("Silinecek Kayıt Yok"));
    EXPECT_EQ(ui.last().title, QStringLiteral("Kayıt Sil"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
    // The basket toggle does nothing on an empty list.
    QTest::keyClick(ara->txtAra(), Qt::Key_F6);
    EXPECT_EQ(ui.count(), 2);
    EXPECT_TRUE(ara->isVisible());
}

TEST_F(FrmAraTest, DeleteModeSetByTheCallerLastsOneOpening) {
    // A caller that reaches the buttons by name before the window has loaded keeps what it set.
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    ara->setProperty("frmTip", 3);
    ara->setProperty("frmtipAlt", 0);
    ara->findChild<QWidget*>(QStringLiteral("btnTamam"))->setVisible(false);
    ara->findChild<QWidget*>(QStringLiteral("btnSil"))->setVisible(true);
    ara->open();
    EXPECT_EQ(ara->frmTip, 3);
    EXPECT_TRUE(ara->btnTamam()->isHidden());
    EXPECT_FALSE(ara->btnSil()->isHidden());
    ara->btniptal_Click();
    ara = ac(3, 0);
    EXPECT_FALSE(ara->btnTamam()->isHidden());
    EXPECT_TRUE(ara->btnSil()->isHidden());

    // The group SMS windows change the buttons after the load through the accessors.
    ara->btniptal_Click();
    // Between openings, changes made through the accessors also survive the next open().
    ara->frmTip = 2;
    ara->frmtipAlt = 11;
    ara->btnSepetYolla()->setVisible(true);
    ara->btnTamam()->setVisible(false);
    ara->btnSepet()->setVisible(false);
    ara->open();
    EXPECT_FALSE(ara->btnSepetYolla()->isHidden());
    EXPECT_TRUE(ara->btnSepet()->isHidden());
    EXPECT_TRUE(ara->btnTamam()->isHidden());
}

TEST_F(FrmAraTest, MemberDeleteRefusesOpenLoansAndSoftDeletesWithThePhoto) {
    const int borclu = uyeEkle(QStringLiteral("20"), QStringLiteral("Kitaplı"), QStringLiteral("Üye"));
    const int uye = uyeEkle(QStringLiteral("21"), QStringLiteral("O'Çelik"), QStringLiteral("Şen & Ortak"));
    uyeEkle(QStringLiteral("22"), QStringLiteral("Kalan"), QStringLiteral("Üye"));
    // An unreturned loan for the first member, so deleting that member must be refused.
    calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, geldi) values (1, ?, false)"), {borclu});
    // The member's photo is named after the md5 of the id. It is created here so the test can show
    // that deletion removes it.
    const QString foto =
        core::Installation::photoDir() + u'/' + core::md5(QString::number(uye)) + QStringLiteral(".jpg");
    QDir().mkpath(core::Installation::photoDir());
    {
        QFile f(foto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpg");
    }

    UiKaydedici ui;
    frmAra* ara = ac(2, 0);
    // Delete mode is entered by swapping the buttons after opening; F9 then tries to delete the
    // current row, the member with the loan.
    ara->btnTamam()->setVisible(false);
    ara->btnSil()->setVisible(true);

    // Open loans: refused.
    QTest::keyClick(ara->txtAra(), Qt::Key_F9);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Silme hatası"));
    EXPECT_EQ(ui.last().text, QStringLiteral("Bu üyenin elinde ödünç kitap bulunmaktadır. Ödünç verilen kitap geri "
                                             "alınmadan üye kaydı silinemez"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);

    // The member with a quote, Turkish letters and "&" in the name is found as typed.
    ara->cmbOlcut()->setCurrentIndex(2);
    ara->txtAra()->setText(QStringLiteral("o'ç"));
    EXPECT_EQ(ara->txtAra()->text(), QStringLiteral("o'ç"));
    ASSERT_EQ(sutun(ara, QStringLiteral("numara")), QStringList{QStringLiteral("21")});
    ara->cmbOlcut()->setCurrentIndex(3);
    ara->txtAra()->setText(QStringLiteral("ŞEN & o"));
    ASSERT_EQ(sutun(ara, QStringLiteral("numara")), QStringList{QStringLiteral("21")});

    // Declining changes nothing.
    ui.clear();
    ui.answerButton(Ui::No);
    ara->btnSil_Click();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Kayıt Sil"));
    EXPECT_EQ(ui.last().text, QStringLiteral("Bu Üyenin kaydını silmek istediğinize emin misiniz?"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Question);
    EXPECT_FALSE(deger(QStringLiteral("select silindi from uye where id=?"), {uye}).toBool());

    // Confirming soft-deletes the member: it marks the row deleted, stores the display name and
    // the fixed clock's date, and removes the photo file.
    ui.answerButton(Ui::Yes);
    ara->btnSil_Click();
    EXPECT_TRUE(deger(QStringLiteral("select silindi from uye where id=?"), {uye}).toBool());
    EXPECT_EQ(deger(QStringLiteral("select silen from uye where id=?"), {uye}).toString(), core::kullaniciGorunen);
    EXPECT_EQ(deger(QStringLiteral("select silinme from uye where id=?"), {uye}).toDate(), QDate(2024, 3, 15));
    EXPECT_FALSE(QFile::exists(foto));
    // The finder stays open; the row is gone and the text still narrows the rebuilt list.
    EXPECT_TRUE(ara->isVisible());
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:0"));
    ara->txtAra()->clear();
    EXPECT_EQ(sutun(ara, QStringLiteral("numara")), (QStringList{QStringLiteral("20"), QStringLiteral("22")}));
    EXPECT_EQ(deger(QStringLiteral("select count(*) from uye where silindi=false")).toInt(), 2);
}

TEST_F(FrmAraTest, UserDeleteRefusesTheOwnAccount) {
    const int ben = kullaniciEkle(QStringLiteral("Ben"), QStringLiteral("ben"));
    const int diger = kullaniciEkle(QStringLiteral("Diğer"), QStringLiteral("diger"));
    // The logged-in user is "Ben", listed first by name, so row 0 is the user's own account and is
    // refused without a question.
    core::kullaniciId = ben;
    UiKaydedici ui;
    frmAra* ara = ac(3, 0);
    ara->btnSil()->setVisible(true);
    satirSec(ara, 0);
    ara->btnSil_Click();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, Ui::applicationTitle());
    EXPECT_EQ(ui.last().text, QStringLiteral("Kendinize ait kullanıcı hesabınızı silemezsiniz.\r\n"
                                             "Bir başka yönetici yetkilerine sahip kullanıcı tarafından silinebilir!"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);

    // Row 1 is "Diğer". Confirming soft-deletes it, and the rebuilt list keeps only the own
    // account.
    satirSec(ara, 1);
    ui.answerButton(Ui::Yes);
    ara->btnSil_Click();
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.last().text, QStringLiteral("Bu Kullanıcının kaydını silmek istediğinize emin misiniz?"));
    EXPECT_EQ(ui.last().title, QStringLiteral("Kayıt Sil"));
    EXPECT_TRUE(deger(QStringLiteral("select silindi from tbuser where id=?"), {diger}).toBool());
    EXPECT_EQ(deger(QStringLiteral("select silen from tbuser where id=?"), {diger}).toString(), core::kullaniciGorunen);
    EXPECT_EQ(sutun(ara, QStringLiteral("adi")), QStringList{QStringLiteral("Ben")});
    EXPECT_TRUE(ara->isVisible());
}

TEST_F(FrmAraTest, BookDeleteGoesThroughTheTitleDeletion) {
    // A title with double quotes, single quotes, "&" and a Turkish capital, searched by lower-case
    // text.
    const int kitap = kitapEkle(QStringLiteral("0000000000077"), QStringLiteral("Silinecek \"Kitap\" & 'Ç'"),
                                {QStringLiteral("S-1")});
    kitapEkle(QStringLiteral("0000000000078"), QStringLiteral("Kalan"), {QStringLiteral("K-1")});
    UiKaydedici ui;
    frmAra* ara = ac(1, 0);
    ara->btnSil()->setVisible(true);
    ara->cmbOlcut()->setCurrentIndex(2);
    ara->txtAra()->setText(QStringLiteral("silinecek \"kitap\" & 'ç"));
    ASSERT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:1"));
    ui.answerButton(Ui::Yes);
    // The confirmation message ends with the book question. Confirming marks the title deleted, so
    // the narrowed list drops to zero and the cleared list keeps only "Kalan".
    ara->btnSil_Click();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_TRUE(ui.last().text.endsWith(QStringLiteral("Bu kitap kaydını silmek istediğinize emin misiniz.")));
    EXPECT_TRUE(deger(QStringLiteral("select silindi from kitap where id=?"), {kitap}).toBool());
    EXPECT_EQ(bilgi(ara), QStringLiteral("Görüntülenen Kayıt Sayısı:0"));
    ara->txtAra()->clear();
    EXPECT_EQ(sutun(ara, QStringLiteral("adi")), QStringList{QStringLiteral("Kalan")});

    // Only when this variable names a folder does the test add a book, reopen the finder and save
    // a picture of it there; otherwise nothing is written.
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        kitapEkle(QStringLiteral("0000000000079"), QStringLiteral("Çalıkuşu"), {QStringLiteral("Ç-1")});
        ara->btniptal_Click();
        ara = ac(1, 0);
        QDir().mkpath(klasor);
        ara->grab().save(klasor + QStringLiteral("/frmAra.png"));
    }
}
