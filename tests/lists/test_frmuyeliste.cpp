// The member lists window: opening each kind, the filters, the grid with its widths, header sort, basket toggle,
// double click and books grid, the keys, the commands, printing (a stand-in preview and the real one) and Excel.
#include "core/gridgenislik.h"
#include "frmkitaplstortami.h"
#include "lists/frmuyeliste.h"
#include "lists/sepetdelegesi.h"
#include "members/frmkunyeuye.h"
#include "members/uyepencereleri.h"
#include "platform/excel/excelokuyucu.h"
#include "reports/frmrapor.h"
#include "reports/raporpencereleri.h"
#include "uyelisteortami.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"

#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

using namespace uyelistetest;
using platform::Ui;

namespace uyelistetest {

// frmRapor: notes each kind asked for with what the member list offers at that moment.
class UyeRaporu : public QWidget {
    Q_OBJECT
public:
    // One snapshot per call to iste. When the list window or its recordset cannot be found, the
    // fields keep their defaults: an empty caption, -1 for the kind, 0 rows and an invalid id.
    struct Istek {
        QString tur;
        QString baslik;     // gridListe's caption
        int listeTipi = -1; // cmbListtip
        QString frame4;     // Frame4's tag
        QVariant gecerliId; // the id of adoAra's current row
        int satirSayisi = 0;
        QList<QPair<QVariant, QVariantList>> gruplar; // each class with its child rows' ids
    };
    // The snapshots are kept in call order. The tests clear this list before each action and then
    // read its size or its first entry.
    QList<Istek> istekler;
    // Q_INVOKABLE makes this callable by name through Qt's meta-object system. Everything it
    // records is read at the moment of the call, so the snapshot shows the list window as it stood
    // when the report was asked for.
    Q_INVOKABLE void iste(const QString& tur) {
        Istek i;
        i.tur = tur;
        // The caption, kind and Frame4 tag are read only when varsa hands back an existing list
        // window. Otherwise they stay at their defaults.
        if (QWidget* liste = core::Pencereler::varsa(QStringLiteral("frmUyeliste"))) {
            i.baslik = liste->findChild<QTableView*>(QStringLiteral("gridListe"))->property("Caption").toString();
            i.listeTipi = liste->findChild<QComboBox*>(QStringLiteral("cmbListtip"))->currentIndex();
            i.frame4 = liste->findChild<QGroupBox*>(QStringLiteral("Frame4"))->property("Tag").toString();
        }
        // The row count is read whenever the recordset exists. The id is taken only when the
        // cursor stands on a row (neither eof nor bof); otherwise gecerliId stays an invalid
        // QVariant.
        if (auto rs = core::RaporKaynagi::kayitKumesi(QStringLiteral("frmUyeliste"), QStringLiteral("adoAra"))) {
            i.satirSayisi = rs->recordCount();
            if (!rs->eof() && !rs->bof()) i.gecerliId = rs->value(QStringLiteral("id"));
        }
        // The grouped recordset is fetched on every call, but it is walked only for kinds whose
        // name starts with "Grup" (a case-sensitive test) and only while it is open.
        db::Recordset& grup = raporlar::deSinifList().rscmdUyeSQL();
        if (tur.startsWith(QLatin1String("Grup")) && grup.isOpen()) {
            for (int r = 0; r < grup.recordCount(); ++r) {
                // chapterAt gives the child recordset under parent row r. Its id column is
                // collected row by row into one list per parent.
                auto cocuk = grup.chapterAt(raporlar::DeSinifList::altKomut, r);
                QVariantList ids;
                for (int c = 0; c < cocuk->recordCount(); ++c)
                    ids << cocuk->valueAt(c, cocuk->fieldIndex(QStringLiteral("id")));
                // Each group is keyed by the value in the parent row's first column, paired with
                // the ids of its children in child order.
                i.gruplar << qMakePair(grup.valueAt(r, 0), ids);
            }
        }
        istekler << i;
    }
};

// Shared fixture for every test below. It registers the windows the list opens by name and records
// every dialog through ui.
class FrmUyelisteTesti : public UyeListeTesti {
protected:
    // The base SetUp runs first; ASSERT_NO_FATAL_FAILURE stops here if it failed. Only after that
    // are the Excel folder, the window factories, the report connection and the dialog recorder
    // put in place.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UyeListeTesti::SetUp());
        // The temporary directory must exist, because its path becomes the Excel output folder and
        // the Excel test looks for exactly one .xlsx file in it.
        ASSERT_TRUE(m_excel.isValid());
        widgets::setExcelKlasoru(m_excel.path());
        listeler::listePencereleriniKaydet();
        // frmMain is a plain QWidget. The first test hides it and expects closing the list to show
        // it again.
        core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
        core::Pencereler::kaydet(QStringLiteral("frmUye"), [] { return new kitaplistetest::SahteKayit; });
        core::Pencereler::kaydet(QStringLiteral("frmKunyeUye"), [] { return new kitaplistetest::SahteKunye; });
        // frmRapor is registered as UyeRaporu, so print, group and Ek-1 actions land in istekler
        // instead of a preview. The preview test registers the report windows itself.
        core::Pencereler::kaydet(QStringLiteral("frmRapor"), [] { return new UyeRaporu; });
        raporlar::deSinifList().setCnnUyeConnectionString(core::baglantiCumlesi());
        ui = std::make_unique<platform::UiKaydedici>();
        uyeKutuphanesi();
    }
    // Teardown runs in reverse order. The recorder is dropped and the Excel folder is cleared. The
    // grouped recordset is closed before its connection, each only if open, and then the base
    // TearDown runs.
    void TearDown() override {
        ui.reset();
        widgets::setExcelKlasoru(QString());
        if (raporlar::deSinifList().rscmdUyeSQL().isOpen()) raporlar::deSinifList().rscmdUyeSQL().close();
        if (raporlar::deSinifList().cnnUye().isOpen()) raporlar::deSinifList().cnnUye().close();
        UyeListeTesti::TearDown();
    }

    // Fetches the list window from the registry and stores the kind in ListNo before show(). It
    // waits for activation so that the key clicks sent by tus reach a focused widget in this
    // window. On failure it returns null after a non-fatal expectation.
    frmUyeliste* ac(int listNo) {
        auto* w = core::Pencereler::pencere<frmUyeliste>(QStringLiteral("frmUyeliste"));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        w->setProperty("ListNo", listNo);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // Any deleteLater queued by close() is processed at once, so a window deleted on close is gone
    // before the next ac asks the registry again.
    static void kapat(frmUyeliste* w) {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Recursive lookup by object name. It uses EXPECT rather than ASSERT so the failing name is
    // reported, and it returns null in that case.
    template <typename T> static T* bul(QWidget* w, const char* ad) {
        T* c = w->findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(c, nullptr) << ad;
        return c;
    }
    // Toolbar actions are found by their object name under the named toolbar, for example "sepet"
    // under "toolform".
    static QAction* dugme(QWidget* w, const char* cubuk, const char* anahtar) {
        return bul<QToolBar>(w, cubuk)->findChild<QAction*>(QString::fromLatin1(anahtar));
    }
    static QString metin(QWidget* w, const char* ad) { return bul<QLabel>(w, ad)->text(); }
    // Reads every row's id in recordset order through valueAt, so the cursor position neither
    // matters nor moves. A missing or closed recordset gives an empty list.
    static QVariantList idler(core::AdoVeri& ado) {
        QVariantList sonuc;
        auto rs = ado.recordsetPtr();
        if (!rs || !rs->isOpen()) return sonuc;
        const int id = rs->fieldIndex(QStringLiteral("id"));
        for (int r = 0; r < rs->recordCount(); ++r)
            sonuc << rs->valueAt(r, id);
        return sonuc;
    }
    static QVariantList idler(frmUyeliste* w) { return idler(w->adoAra()); }
    // Collects the captions of the columns that are not hidden, in model order, which is the order
    // the expected header lists are written in.
    static QStringList gorunenBasliklar(QTableView* grid) {
        QStringList s;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) s << grid->model()->headerData(c, Qt::Horizontal).toString();
        return s;
    }
    // setCurrentIndex alone never emits activated, because Qt emits that only for user picks.
    // Emitting it by hand runs the window's handlers as if the user had chosen the entry.
    static void sec(QComboBox* cmb, int sira) {
        cmb->setCurrentIndex(sira);
        Q_EMIT cmb->activated(sira);
    }
    // Keys go to the focused widget when it belongs to this window, and otherwise to the list
    // grid. This way F-keys and shortcuts always reach the list window, even after focus moved to
    // a card or a dialog.
    static void tus(frmUyeliste* w, int k, Qt::KeyboardModifiers d = Qt::NoModifier) {
        QWidget* hedef = QApplication::focusWidget();
        if (!hedef || hedef->window() != w) hedef = w->gridListe();
        QTest::keyClick(hedef, static_cast<Qt::Key>(k), d);
    }
    static UyeRaporu* rapor() { return core::Pencereler::pencere<UyeRaporu>(QStringLiteral("frmRapor")); }
    // The basket is the model's last column, and its text comes from the delegate's static metin:
    // "[  ]" for an unmarked row and "[X]" for a marked one.
    static QString sepetMetni(frmUyeliste* w, int satir) {
        const int son = w->gridListe()->model()->columnCount() - 1;
        return listeler::SepetDelegesi::metin(w->gridListe()->model()->index(satir, son));
    }

    QTemporaryDir m_excel;
    std::unique_ptr<platform::UiKaydedici> ui;
};

} // namespace uyelistetest

namespace {

// An empty subclass so that the tests carry the name FrmUyeliste while the fixture keeps its own.
class FrmUyeliste : public FrmUyelisteTesti {};

// The five columns every kind starts with. Their fifth caption becomes "Grubu" when the class
// setting is off.
const QStringList kOrtak{"Numarası", "Üye Adı", "Soyadı", "Cinsiyet", "Sınıfı"};

} // namespace

TEST_F(FrmUyeliste, OpensEachKindWithItsColumnsPanelsAndButtons) {
    struct Durum {
        int tur;
        QStringList basliklar;
        bool sepet, donem, kitaplar, olcut;
        const char* baslik;
    };
    const QStringList durumlar4{"Üyelik Bitiş", "VIP Üye", "Durum", "Bloke"};
    // Each entry gives the kind, its visible captions, whether the basket button, the period
    // frames, the books grid and the criterion picture show, and the grid caption.
    const Durum durumlar[] = {
        {0, kOrtak + durumlar4 + QStringList{"Sepet"}, true, false, false, false, "Üye Listesi(Tüm Üyeler)"},
        {1, kOrtak + durumlar4, false, true, true, false, "Kitap Okuyanlar Listesi(Tüm Üyeler)"},
        {2, kOrtak + durumlar4 + QStringList{"Kitap Say.", "Tpl Sayfa"}, false, true, false, true,
         "En Fazla Kitap Okuyanlar Listesi(Tüm Üyeler)"},
        {3, kOrtak + durumlar4 + QStringList{"Borcu", "Sepet"}, true, false, false, false, "Borcu Olan Üyeler Listesi(Tüm Üyeler)"},
        {4, kOrtak + QStringList{"Telefon", "E-Posta", "Adres", "Sepet"}, false, false, false, false,
         "Üye İletişim Listesi(Tüm Üyeler)"},
    };
    // Expected ids in listing order, indexed by kind. For example, kind 2 lists u1, u5 and u3, the
    // deleted u5 included.
    const QList<QVariantList> satirlar = {{u1, u2, u6, u3}, {u1, u2}, {u1, u5, u3}, {u2, u3}, {u1, u2, u6, u3}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tur);
        frmUyeliste* w = ac(d.tur);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Tarvex Rorovuvav[Üye Listeleri]"));
        EXPECT_EQ(bul<QComboBox>(w, "cmbListtip")->currentIndex(), d.tur);
        EXPECT_EQ(idler(w), satirlar.at(d.tur));
        EXPECT_EQ(gorunenBasliklar(w->gridListe()), d.basliklar);
        // cmbAlan gets one entry per visible column. Kind 4 therefore has nine entries, its basket
        // column counted, even though it has no basket button.
        EXPECT_EQ(bul<QComboBox>(w, "cmbAlan")->count(), d.basliklar.size()) << "every visible column, the basket too";
        // Only kinds 0 and 3 show the basket button. Kind 4 keeps a Sepet column, which is toggled
        // through the cell button in a later test.
        EXPECT_EQ(dugme(w, "toolform", "sepet")->isVisible(), d.tur == 0 || d.tur == 3);
        EXPECT_FALSE(dugme(w, "toolform", "sms")->isVisible());
        EXPECT_EQ(bul<QGroupBox>(w, "Frame3")->isVisible(), d.donem);
        EXPECT_EQ(bul<QGroupBox>(w, "Frame4")->isVisible(), d.donem);
        EXPECT_EQ(w->gridKitap()->isVisible(), d.kitaplar);
        EXPECT_EQ(bul<QWidget>(w, "pictureOlcut")->isVisible(), d.olcut);
        // Integer arithmetic: 3022/15 gives 201 when the books grid is shown, and 5662/15 gives
        // 377 when it is not.
        EXPECT_EQ(bul<QGroupBox>(w, "Frame1")->height(), d.kitaplar ? (3015 + 7) / 15 : (5655 + 7) / 15);
        EXPECT_EQ(w->gridListe()->property("Caption").toString(), QString::fromUtf8(d.baslik));
        EXPECT_EQ(metin(w, "lblbilgi"), QStringLiteral("Toplam %1 Adet Kayıt Listelendi").arg(satirlar.at(d.tur).size()));
        if (d.tur == 0) {
            EXPECT_EQ(bul<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Sınıf  Seç "));
            EXPECT_EQ(sepetMetni(w, 0), QStringLiteral("[  ]"));
            EXPECT_EQ(bul<QComboBox>(w, "cmbYer")->itemText(3), QStringLiteral("Üye Sınıfına  Göre Ara "));
            ekranGoruntusuKaydet(*w, QStringLiteral("frmUyeliste_tur0"));
        }
        if (d.tur == 1) {
            // The books of the first member.
            EXPECT_EQ(idler(w->adoKitap()), QVariantList{kC});
            EXPECT_EQ(w->gridKitap()->property("Caption").toString(), QStringLiteral("Üyenin Elindeki Kitaplar"));
            EXPECT_EQ(gorunenBasliklar(w->gridKitap()),
                      (QStringList{"Barkod", "Kitap Adı", "Kitap Türü", "Yazarı", "Yayın Evi", "Bulunduğu Dolap", "Adet"}));
            ekranGoruntusuKaydet(*w, QStringLiteral("frmUyeliste_tur1"));
        }
        if (d.tur == 2) {
            // Kind 2 opens on period entry 4. Its range starts on 11.09.2023, and the same range
            // appears in the Frame4 tag.
            EXPECT_EQ(w->zamanSecici()->cmbsinirtur()->currentIndex(), 4);
            EXPECT_EQ(metin(w, "Label2"), QStringLiteral("11 Eylül 2023 Pazartesi ile"));
            EXPECT_EQ(bul<QGroupBox>(w, "Frame4")->property("Tag").toString(),
                      QStringLiteral("11.09.2023-14.06.2024 Tarihleri Arasında En Çok Kitap okuyanlar Listesi"));
            auto* sinifSec = bul<QCheckBox>(w, "chkSinifSec");
            // F3 shows the book-type panel and changes the checkbox text. Ctrl+X then hides the
            // panel again.
            tus(w, Qt::Key_F3);
            EXPECT_TRUE(bul<QGroupBox>(w, "frameOlcut")->isVisible());
            EXPECT_EQ(sinifSec->text(), QStringLiteral("Kitap Türü Filtrele [F3]"));
            ekranGoruntusuKaydet(*w, QStringLiteral("frmUyeliste_tur2_kitapturu"));
            tus(w, Qt::Key_X, Qt::ControlModifier);
            EXPECT_FALSE(bul<QGroupBox>(w, "frameOlcut")->isVisible());
        }
        if (d.tur == 4) ekranGoruntusuKaydet(*w, QStringLiteral("frmUyeliste_tur4"));
        // frmMain is hidden on purpose, so its visibility after the close shows that closing the
        // list brings it back.
        QWidget* ana = core::Pencereler::pencere(QStringLiteral("frmMain"));
        ana->hide();
        kapat(w);
        EXPECT_TRUE(ana->isVisible());
    }
    // With groups the fifth column reads "Grubu".
    m_uyeAyarlari.sinif = false;
    // The class setting was turned off before this ac, so the window opened here shows "Grubu" and
    // "Grup Seç " instead of the class captions.
    frmUyeliste* w = ac(0);
    EXPECT_EQ(gorunenBasliklar(w->gridListe()).at(4), QStringLiteral("Grubu"));
    EXPECT_EQ(bul<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Grup Seç "));
}

TEST_F(FrmUyeliste, StatusCombosNarrowTheRowsAndNameTheCaption) {
    frmUyeliste* w = ac(0);
    struct Durum {
        const char* combo;
        int secim;
        QVariantList beklenen;
        const char* baslik;
    };
    // Each entry gives the combo, the index to pick, the ids expected after F5 and the caption.
    // Only cmbCinsiyet and cmbArsiv change the caption: archive entry 1 appends "-ARŞİV" and lists
    // u4 alone, while entry 2 lists all five members with the plain caption.
    const Durum durumlar[] = {
        {"cmbVip", 1, {u1}, "Üye Listesi(Tüm Üyeler)"},
        {"cmbVip", 2, {u2, u6, u3}, "Üye Listesi(Tüm Üyeler)"},
        {"cmbUyeDurum", 2, {u3}, "Üye Listesi(Tüm Üyeler)"},
        {"cmbBloke", 1, {u2}, "Üye Listesi(Tüm Üyeler)"},
        {"cmbCinsiyet", 1, {u2, u6}, "Üye Listesi(Erkek Üyeler)"},
        {"cmbCinsiyet", 2, {u1, u3}, "Üye Listesi(Bayan Üyeler)"},
        {"cmbArsiv", 1, {u4}, "Üye Listesi(Tüm Üyeler)-ARŞİV"},
        {"cmbArsiv", 2, {u1, u2, u4, u6, u3}, "Üye Listesi(Tüm Üyeler)"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.combo) + " " + std::to_string(d.secim));
        // All five filters are reset with setCurrentIndex, which emits no activated. Only the one
        // picked next is in force when F5 lists.
        for (const char* ad : {"cmbVip", "cmbUyeDurum", "cmbBloke", "cmbCinsiyet", "cmbArsiv"})
            bul<QComboBox>(w, ad)->setCurrentIndex(0);
        auto* combo = bul<QComboBox>(w, d.combo);
        sec(combo, d.secim);
        tus(w, Qt::Key_F5);
        EXPECT_EQ(idler(w), d.beklenen);
        EXPECT_EQ(w->gridListe()->property("Caption").toString(), QString::fromUtf8(d.baslik));
        EXPECT_EQ(metin(w, "lblbilgi"), QStringLiteral("Toplam %1 Adet Kayıt Listelendi").arg(d.beklenen.size()));
    }
    // The debtors' list of the archive alone.
    sec(bul<QComboBox>(w, "cmbArsiv"), 1);
    sec(bul<QComboBox>(w, "cmbListtip"), 3);
    EXPECT_EQ(idler(w), QVariantList{u4});
    EXPECT_EQ(w->gridListe()->property("Caption").toString(), QStringLiteral("Borcu Olan Üyeler Listesi(Tüm Üyeler)-ARŞİV"));

    // Without automatic listing a combo waits for F5; with it the search lists at each keystroke.
    sec(bul<QComboBox>(w, "cmbArsiv"), 0);
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    // Picking VIP entry 1 would leave one row. The count stays 4, so this pick did not list again.
    sec(bul<QComboBox>(w, "cmbVip"), 1);
    EXPECT_EQ(idler(w).size(), 4);
    bul<QCheckBox>(w, "chkotoList")->click();
    // VIP goes back to 0, so from here only the search text narrows the rows; both settings of
    // cmbVip give four rows here.
    sec(bul<QComboBox>(w, "cmbVip"), 0);
    EXPECT_EQ(idler(w).size(), 4);
    auto* txtAra = bul<QLineEdit>(w, "txtAra");
    txtAra->setFocus();
    // The apostrophe never reaches the box. "Ay" matches u1 alone, and typing it relisted without
    // F5.
    QTest::keyClicks(txtAra, QStringLiteral("Ay'"));
    EXPECT_EQ(txtAra->text(), QStringLiteral("Ay"));
    EXPECT_EQ(idler(w), QVariantList{u1});
    EXPECT_EQ(metin(w, "lblbilgi"), QStringLiteral("Toplam 1 Adet Kayıt Listelendi"));
}

TEST_F(FrmUyeliste, ClassTicksFollowTheArchiveAndSinifYokMeansEmpty) {
    frmUyeliste* w = ac(0);
    // F3 opens the book-type panel in any kind; a kind without the criterion strip closes it.
    tus(w, Qt::Key_F3);
    EXPECT_TRUE(bul<QGroupBox>(w, "frameOlcut")->isVisible());
    sec(bul<QComboBox>(w, "cmbListtip"), 3);
    EXPECT_FALSE(bul<QGroupBox>(w, "frameOlcut")->isVisible());
    EXPECT_FALSE(bul<QCheckBox>(w, "chkSinifSec")->isChecked());
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    auto* liste = bul<QListWidget>(w, "lstSinif");
    QStringList siniflar;
    for (int i = 0; i < liste->count(); ++i)
        siniflar << liste->item(i)->text();
    // "Sınıf Yok" comes first. "Kayit Yok" is a real class value stored on u6, as the next query
    // shows, not a generated entry.
    EXPECT_EQ(siniflar, (QStringList{"Sınıf Yok", "10'A", "9-A", "Kayit Yok"}));
    EXPECT_EQ(tek(QStringLiteral("select sinif from uye where id=?"), {u6}).toString(), QStringLiteral("Kayit Yok"));
    EXPECT_TRUE(tek(QStringLiteral("select sinif from uye where id=?"), {u5}).isNull()) << "deleted rows keep Null";
    // Ticks exactly one entry, unticks the rest, lists with F5 and returns the listed ids in
    // order.
    auto yalniz = [&](const QString& sinif) {
        for (int i = 0; i < liste->count(); ++i)
            liste->item(i)->setCheckState(liste->item(i)->text() == sinif ? Qt::Checked : Qt::Unchecked);
        tus(w, Qt::Key_F5);
        return idler(w);
    };
    EXPECT_EQ(yalniz(QStringLiteral("10'A")), QVariantList{u2});
    EXPECT_EQ(yalniz(QStringLiteral("Sınıf Yok")), QVariantList{u3});
    // F9 leaves no class condition and F8 also gives four rows, so in this data neither one
    // narrows kind 0.
    tus(w, Qt::Key_F9);
    EXPECT_EQ(idler(w).size(), 4) << "none ticked: no class condition";
    tus(w, Qt::Key_F8);
    EXPECT_EQ(idler(w).size(), 4);

    // In the readers' list of all records the deleted member without a class is under "Sınıf Yok" too.
    sec(bul<QComboBox>(w, "cmbListtip"), 2);
    sec(bul<QComboBox>(w, "cmbArsiv"), 2);
    EXPECT_EQ(yalniz(QStringLiteral("Sınıf Yok")), (QVariantList{u5, u3}));

    // The archive entry reloads the list with the classes of its rows, every entry ticked.
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    sec(bul<QComboBox>(w, "cmbArsiv"), 1);
    // Archive entry 1 rebuilds the list from the archived rows' classes: only u4's "9-A", and it
    // comes ticked.
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("9-A"));
    EXPECT_EQ(liste->item(0)->checkState(), Qt::Checked);
    tus(w, Qt::Key_F5);
    EXPECT_EQ(idler(w), QVariantList{u4});
}

TEST_F(FrmUyeliste, TopReadersByPeriodBookTypeAndMeasure) {
    frmUyeliste* w = ac(2);
    EXPECT_EQ(idler(w), (QVariantList{u1, u5, u3}));
    QComboBox* donem = w->zamanSecici()->cmbsinirtur();
    // Entry 5 removes the date limit. The Frame4 tag is written before any relisting, so it still
    // counts the three rows of the dated listing.
    sec(donem, 5);
    EXPECT_EQ(metin(w, "Label2"), QStringLiteral("Tarih sınırlaması yok"));
    EXPECT_EQ(bul<QGroupBox>(w, "Frame4")->property("Tag").toString(), QStringLiteral("3 Adet Kayıt Listelendi"))
        << "the rows at that moment";
    // Without the limit, F5 adds u2 to the top readers.
    tus(w, Qt::Key_F5);
    EXPECT_EQ(idler(w), (QVariantList{u1, u2, u5, u3}));
    // Entry 0 names a single moment in the tag instead of a date range. Entry 5 is restored right
    // after.
    sec(donem, 0);
    EXPECT_EQ(bul<QGroupBox>(w, "Frame4")->property("Tag").toString(),
              QStringLiteral("15.03.2024 10:30:00 Tarihinde En Çok Kitap okuyanlar Listesi"));
    sec(donem, 5);

    // Two of three book types: the label; the toggle's look at its click.
    tus(w, Qt::Key_F3);
    auto* turler = bul<QListWidget>(w, "lstKitapTur");
    ASSERT_EQ(turler->count(), 3);
    for (int i = 0; i < turler->count(); ++i)
        if (turler->item(i)->text() == QStringLiteral("Öykü")) turler->item(i)->setCheckState(Qt::Unchecked);
    // Pressing F3 again with "Öykü" unticked closes the panel and switches the toggle text to
    // "Filtreyi Değiştir [F3]". The listing with two types drops u5.
    tus(w, Qt::Key_F3);
    EXPECT_EQ(bul<QCheckBox>(w, "chkSinifSec")->text(), QStringLiteral("Filtreyi Değiştir [F3]"));
    tus(w, Qt::Key_F5);
    EXPECT_EQ(idler(w), (QVariantList{u1, u2, u3}));
    EXPECT_TRUE(metin(w, "lblFiltreBilgi").startsWith(QStringLiteral("Filtrelenen Kitap Türleri: ")));
    // Two chosen types are joined with exactly one comma.
    EXPECT_EQ(metin(w, "lblFiltreBilgi").count(u','), 1);
    // A click on the label opens exactly one dialog, titled "Filtre Bilgisi".
    ui->clear();
    QTest::mouseClick(bul<QLabel>(w, "lblFiltreBilgi"), Qt::LeftButton);
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().title, QStringLiteral("Filtre Bilgisi"));
    tus(w, Qt::Key_F3);
    // After F3 and F11 the filter label is empty.
    tus(w, Qt::Key_F11);
    EXPECT_EQ(metin(w, "lblFiltreBilgi"), QString());

    // By the page sum, descending.
    sec(bul<QComboBox>(w, "cmbListOlcut"), 1);
    bul<QRadioButton>(w, "optOlcut(1)")->click();
    EXPECT_EQ(idler(w), (QVariantList{u1, u5, u2, u3}));
    const auto& rs = w->adoAra().recordset();
    EXPECT_EQ(rs.valueAt(0, rs.fieldIndex(QStringLiteral("toplamsayfa"))).toInt(), 350);
}

TEST_F(FrmUyeliste, MemberBarcodeTurnsTheTypedNumberIntoTheSearchValue) {
    m_uyeAyarlari.barkodUye = true;
    frmUyeliste* w = ac(0);
    // The barcode search field is entry 2 of cmbYer. The ten-digit padding below only happens with
    // the barkodUye setting on.
    sec(bul<QComboBox>(w, "cmbYer"), 2);
    auto* txtAra = bul<QLineEdit>(w, "txtAra");
    // The empty box adds no text condition.
    tus(w, Qt::Key_F5);
    EXPECT_EQ(idler(w).size(), 4);
    // "42" becomes "0000000042", eight zeros padding it to ten digits. The raw "42" is kept in
    // Tag, and the search matches u3.
    txtAra->setText(QStringLiteral("42"));
    tus(w, Qt::Key_F5);
    EXPECT_EQ(txtAra->text(), QStringLiteral("0000000042"));
    EXPECT_EQ(txtAra->property("Tag").toString(), QStringLiteral("42"));
    EXPECT_EQ(idler(w), QVariantList{u3});
}

TEST_F(FrmUyeliste, WidthsByCaptionHeaderSortAndBasket) {
    frmUyeliste* w = ac(0);
    QHeaderView* baslik = w->gridListe()->horizontalHeader();
    // A width of 150 is saved as 150*15 = 2250 under UyeGridWith, keyed by the caption "Numarası"
    // rather than by column index.
    baslik->resizeSection(1, 150); // "Numarası"
    EXPECT_EQ(core::iniOku(QStringLiteral("UyeGridWith"), QStringLiteral("Numarası"), core::ayarDosyasi()),
              QStringLiteral("2250"));
    sec(bul<QComboBox>(w, "cmbListtip"), 2);
    // Kind 2 has another column set, but the same caption reads the same saved width back as 150.
    EXPECT_EQ(w->gridListe()->columnWidth(1), 150) << "the width follows the caption across kinds";
    // genislikoku returns the saved 2250 instead of its 1500 default. Under KitapGridWith nothing
    // is saved, so the default 1 comes back.
    EXPECT_EQ(w->genislikoku(1, 1500), 2250);
    EXPECT_EQ(core::genislikOku(QStringLiteral("KitapGridWith"), QStringLiteral("Numarası"), 1), 1) << "own section";

    // Header clicks: a column sorts, the second click turns the order; "Üyelik Bitiş" sorts day first.
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    // Two end dates: u1 on 2025-01-02 and u2 on 2024-12-15. Sorting day first compares "02..."
    // with "15...", which puts u1 ahead even though its date is later.
    calistir(QStringLiteral("update uye set bitis=? where id=?"), {QDate(2025, 1, 2), u1});
    calistir(QStringLiteral("update uye set bitis=? where id=?"), {QDate(2024, 12, 15), u2});
    // The header signal is emitted directly, so no mouse event or sort indicator is involved.
    auto tikla = [&](int kolon) { Q_EMIT baslik->sectionClicked(kolon); };
    tikla(6);
    EXPECT_EQ(bul<QComboBox>(w, "cmbAlan")->currentText(), QStringLiteral("Üyelik Bitiş"));
    QVariantList sira = idler(w);
    EXPECT_LT(sira.indexOf(u1), sira.indexOf(u2));
    // A second click on the same column checks optOlcut(1), and u1 now follows u2.
    tikla(6);
    EXPECT_TRUE(bul<QRadioButton>(w, "optOlcut(1)")->isChecked());
    sira = idler(w);
    EXPECT_GT(sira.indexOf(u1), sira.indexOf(u2));
    // Descending is turned off again before the basket part, so the basket sort below starts
    // ascending.
    bul<QRadioButton>(w, "optOlcut(0)")->click();

    // The basket: F6 toggles in place; the basket header sorts by the mark, twice turns it.
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(1, 2));
    const QVariant ikinci = idler(w).at(1);
    const auto rs = w->adoAra().recordsetPtr();
    tus(w, Qt::Key_F6);
    EXPECT_EQ(w->adoAra().recordsetPtr(), rs) << "no new listing";
    EXPECT_EQ(sepetMetni(w, 1), QStringLiteral("[X]"));
    EXPECT_TRUE(tek(QStringLiteral("select isaretli from uye where id=?"), {ikinci}).toBool());
    const int sepetKolonu = w->gridListe()->model()->columnCount() - 1;
    // The basket header puts cmbAlan on "Sepet". Ascending order puts the marked member first, and
    // a second click puts it last.
    tikla(sepetKolonu);
    EXPECT_EQ(bul<QComboBox>(w, "cmbAlan")->currentText(), QStringLiteral("Sepet"));
    EXPECT_EQ(idler(w).first(), ikinci) << "Yes is -1: the marked member first";
    tikla(sepetKolonu);
    EXPECT_EQ(idler(w).last(), ikinci);

    // Kind 4 has no basket button, F6 does nothing, but the grid's cell button toggles.
    sec(bul<QComboBox>(w, "cmbListtip"), 4);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(0, 2));
    const QVariant ilk = idler(w).first();
    const bool once = tek(QStringLiteral("select isaretli from uye where id=?"), {ilk}).toBool();
    // In kind 4, F6 leaves the stored mark as it was. The delegate's dugmeBasildi signal on the
    // current index flips it.
    tus(w, Qt::Key_F6);
    EXPECT_EQ(tek(QStringLiteral("select isaretli from uye where id=?"), {ilk}).toBool(), once);
    auto* delege = qobject_cast<listeler::SepetDelegesi*>(
        w->gridListe()->itemDelegateForColumn(w->gridListe()->model()->columnCount() - 1));
    ASSERT_NE(delege, nullptr);
    Q_EMIT delege->dugmeBasildi(w->gridListe()->currentIndex());
    EXPECT_EQ(tek(QStringLiteral("select isaretli from uye where id=?"), {ilk}).toBool(), !once);
    // Kinds 1 and 2 have none.
    for (int t : {1, 2}) {
        sec(bul<QComboBox>(w, "cmbListtip"), t);
        tus(w, Qt::Key_F6);
    }
    EXPECT_EQ(sutun(QStringLiteral("select id from uye where isaretli=true")).size(), once ? 0 : 2);
}

TEST_F(FrmUyeliste, AFailedBasketWriteShowsTheErrorAndKeepsTheMark) {
    frmUyeliste* w = ac(0);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(0, 2));
    // Dropping the uye table makes the basket write fail. The test expects one "Hata" dialog
    // naming UyeListe02, with the cell still showing "[  ]".
    calistir(QStringLiteral("drop table uye"));
    ui->clear();
    dugme(w, "toolform", "sepet")->trigger();
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("UyeListe02")));
    EXPECT_EQ(sepetMetni(w, 0), QStringLiteral("[  ]"));
}

TEST_F(FrmUyeliste, DoubleClickOpensTheMemberByRightsAndBooksFollowTheRow) {
    frmUyeliste* w = ac(1);
    auto* sahte = dynamic_cast<kitaplistetest::SahteKayit*>(core::Pencereler::pencere(QStringLiteral("frmUye")));
    ASSERT_NE(sahte, nullptr);
    // Kind 1: each current row shows its member's books.
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(1, 2));
    EXPECT_EQ(idler(w->adoKitap()), QVariantList{kB});
    QTest::keyClick(w->gridListe(), Qt::Key_Up);
    EXPECT_EQ(idler(w->adoKitap()), QVariantList{kC});

    // With right 1 off and no administrator flag, a double click records nothing. Setting
    // yoneticiMi lets it open the member.
    core::kullaniciYetki[1] = false;
    w->gridListe_DblClick();
    EXPECT_TRUE(sahte->kayit.isEmpty());
    core::yoneticiMi = true;
    // The name is changed in the database first, so "Ayşegül" in row 0 after the double click
    // shows that the list was loaded again.
    calistir(QStringLiteral("update uye set ad='Ayşegül' where id=?"), {u1});
    w->gridListe_DblClick();
    EXPECT_EQ(sahte->kayit, (QStringList{QStringLiteral("kno=%1").arg(u1),
                                         QStringLiteral("kayityukle frmTip= kayitDuzenle=true"), QStringLiteral("exec")}));
    EXPECT_EQ(w->adoAra().recordset().valueAt(0, w->adoAra().recordset().fieldIndex(QStringLiteral("ad"))).toString(),
              QStringLiteral("Ayşegül")) << "listed again";
}

TEST_F(FrmUyeliste, InspectKeysAndHelpPages) {
    frmUyeliste* w = ac(0);
    auto* kunye = dynamic_cast<kitaplistetest::SahteKunye*>(core::Pencereler::pencere(QStringLiteral("frmKunyeUye")));
    ASSERT_NE(kunye, nullptr);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(1, 2));
    // Ctrl+N on row 1 hides the list and shows the card, with frmName set to "frmUyeliste" and a
    // single recorded call.
    tus(w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(kunye->isVisible());
    EXPECT_EQ(kunye->property("frmName").toString(), QStringLiteral("frmUyeliste"));
    EXPECT_EQ(kunye->kayit, QStringList{QStringLiteral("btnGoster_Click 102 Tag=")});
    kunye->hide();
    w->show();

    // Without the card window nothing is hidden.
    core::Pencereler::sifirla();
    listeler::listePencereleriniKaydet();
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
    core::Pencereler::kaydet(QStringLiteral("frmRapor"), [] { return new UyeRaporu; });
    w = ac(0);
    dugme(w, "toolform", "uyekunye")->trigger();
    EXPECT_TRUE(w->isVisible());

    // F1 by kind.
    const QList<QPair<int, QString>> sayfalar = {{0, "frmUyeliste"}, {1, "frmKitapOkuyan"}, {2, "frmEnFazlaOkuyan"},
                                                 {3, "frmBorclu"},   {4, "frmUyeliste"}};
    for (const auto& [tur, sayfa] : sayfalar) {
        sec(bul<QComboBox>(w, "cmbListtip"), tur);
        ui->clear();
        tus(w, Qt::Key_F1);
        ASSERT_EQ(ui->requests(Ui::Kind::OpenUrl).size(), 1) << tur;
        EXPECT_TRUE(ui->requests(Ui::Kind::OpenUrl).first().target.endsWith(QStringLiteral("sayfa=") + sayfa)) << tur;
    }

    // Without the printing right: no print, Excel or Ek-1; an administrator sees Ek-1.
    kapat(w);
    // With right 8 off, the three buttons are hidden and Ctrl+P, F7 and Ctrl+K produce no report
    // request.
    core::kullaniciYetki[8] = false;
    w = ac(0);
    EXPECT_FALSE(dugme(w, "toolform", "yazdir")->isVisible());
    EXPECT_FALSE(dugme(w, "toolform", "excel")->isVisible());
    EXPECT_FALSE(dugme(w, "toolform", "Ek1")->isVisible());
    tus(w, Qt::Key_P, Qt::ControlModifier);
    tus(w, Qt::Key_F7);
    tus(w, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(rapor()->istekler.isEmpty());
    kapat(w);
    // Right 8 stays off here, yet the administrator flag alone makes the Ek1 button visible. Esc
    // then closes the window.
    core::yoneticiMi = true;
    w = ac(0);
    EXPECT_TRUE(dugme(w, "toolform", "Ek1")->isVisible());
    tus(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FrmUyeliste, PrintAsksForTheKindGroupsTheScreensRowsAndEk1IsOfTheChosenMember) {
    frmUyeliste* w = ac(0);
    const char* turler[] = {"Üye", "Üye", "Okuyanlar", "Borçlu Üye", "İletisim"};
    // Each kind sends one request. Kinds 0 and 1 both ask for "Üye", and the caption and row count
    // match the screen at that moment.
    for (int t = 0; t < 5; ++t) {
        sec(bul<QComboBox>(w, "cmbListtip"), t);
        rapor()->istekler.clear();
        tus(w, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(rapor()->istekler.size(), 1) << t;
        const UyeRaporu::Istek& i = rapor()->istekler.first();
        EXPECT_EQ(i.tur, QString::fromUtf8(turler[t]));
        EXPECT_EQ(i.listeTipi, t);
        EXPECT_EQ(i.baslik, w->gridListe()->property("Caption").toString());
        EXPECT_EQ(i.satirSayisi, idler(w).size());
        if (t == 2) {
            EXPECT_TRUE(i.frame4.endsWith(QStringLiteral("Tarihleri Arasında En Çok Kitap okuyanlar Listesi")));
        }
    }

    // Grouped by class: the rows of the screen (archive and status filters), each class with its members.
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    sec(bul<QComboBox>(w, "cmbCinsiyet"), 2);
    tus(w, Qt::Key_F5);
    rapor()->istekler.clear();
    dugme(w, "toolform", "grupla")->trigger();
    ASSERT_EQ(rapor()->istekler.size(), 1);
    EXPECT_EQ(rapor()->istekler.first().tur, QStringLiteral("Grup Üye Listesi"));
    QVariantList yazilan;
    for (const auto& g : rapor()->istekler.first().gruplar)
        yazilan += g.second;
    std::sort(yazilan.begin(), yazilan.end(), [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
    QVariantList ekran = idler(w);
    std::sort(ekran.begin(), ekran.end(), [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(yazilan, ekran);
    // The debtors' kind, with the exact match and no search text: no text condition.
    sec(bul<QComboBox>(w, "cmbOlcut"), 2);
    sec(bul<QComboBox>(w, "cmbCinsiyet"), 0);
    sec(bul<QComboBox>(w, "cmbListtip"), 3);
    rapor()->istekler.clear();
    dugme(w, "toolform", "grupla")->trigger();
    ASSERT_EQ(rapor()->istekler.size(), 1);
    EXPECT_EQ(rapor()->istekler.first().tur, QStringLiteral("Grup Borçlu Üye Listesi"));
    int toplam = 0;
    for (const auto& g : rapor()->istekler.first().gruplar)
        toplam += g.second.size();
    EXPECT_EQ(toplam, 2);

    // Ek-1: the chosen member after the fresh listing; a member no longer listed: no card.
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    // Row 2 is chosen. The Ek1_2 request carries the id of adoAra's current row, which must still
    // be the chosen member after the listing.
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(2, 2));
    const QVariant secilen = idler(w).at(2);
    rapor()->istekler.clear();
    tus(w, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(rapor()->istekler.size(), 1);
    EXPECT_EQ(rapor()->istekler.first().tur, QStringLiteral("Ek1_2"));
    EXPECT_EQ(rapor()->istekler.first().gecerliId, secilen);
    // Once the chosen member is marked deleted, the Ek1 action sends no request at all.
    calistir(QStringLiteral("update uye set silindi=true where id=?"), {secilen});
    rapor()->istekler.clear();
    dugme(w, "toolform", "Ek1")->trigger();
    EXPECT_TRUE(rapor()->istekler.isEmpty());
}

TEST_F(FrmUyeliste, ExcelWritesTheKindsColumnsAndStopsWithTheRowsSoFar) {
    // Returns the path of the only .xlsx in the folder, or an empty string for none or several.
    // That is why each file is removed before the next export.
    auto dosya = [&] {
        const QStringList d = QDir(m_excel.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        return d.size() == 1 ? QDir(m_excel.path()).filePath(d.first()) : QString();
    };
    // Kind 4: the caption goes in row 1 and the headers in row 2, with "Sıra No" added and the
    // basket left out, giving 1 + 8 = 9 columns. Four members follow.
    frmUyeliste* w = ac(4);
    tus(w, Qt::Key_F7);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(dosya()));
    ASSERT_TRUE(r.sayfaSec(1));
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Üye İletişim Listesi(Tüm Üyeler)"));
    EXPECT_EQ(r.sutunSayisi(), 9);
    QStringList basliklar;
    for (int c = 1; c <= 9; ++c)
        basliklar << r.metin(2, c);
    EXPECT_EQ(basliklar, (QStringList{"Sıra No", "Numarası", "Üye Adı", "Soyadı", "Cinsiyet", "Sınıfı", "Telefon",
                                      "E-Posta", "Adres"}));
    EXPECT_EQ(r.satirSayisi(), 2 + 4);
    EXPECT_EQ(r.metin(3, 1), QStringLiteral("1"));
    EXPECT_EQ(r.metin(3, 7), QStringLiteral("05321234567")) << "the phone keeps its leading zero, trimmed";
    r.kapat();
    QFile::remove(dosya());

    // Kind 2 without a date limit: 1 + 5 + 4 + 2 = 12 columns. Row 3 is u1, with number 101 and
    // the 350 pages seen earlier.
    sec(bul<QComboBox>(w, "cmbListtip"), 2);
    sec(w->zamanSecici()->cmbsinirtur(), 5);
    tus(w, Qt::Key_F5);
    tus(w, Qt::Key_F7);
    ASSERT_TRUE(r.ac(dosya()));
    ASSERT_TRUE(r.sayfaSec(1));
    EXPECT_EQ(r.sutunSayisi(), 12);
    EXPECT_EQ(r.metin(2, 11), QStringLiteral("Kitap Say."));
    EXPECT_EQ(r.metin(2, 12), QStringLiteral("Tpl Sayfa"));
    EXPECT_EQ(r.metin(3, 2), QStringLiteral("101"));
    EXPECT_EQ(r.metin(3, 12), QStringLiteral("350"));
    r.kapat();
    QFile::remove(dosya());

    // Esc during the export stops it after the row in which it came; the controls come back.
    for (int i = 0; i < 30; ++i)
        uyeKaydet({"900", "Ek", "Üye", QStringLiteral("9-A")});
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    QTimer::singleShot(0, w, [&] { QTest::keyClick(w->gridListe(), Qt::Key_Escape); });
    tus(w, Qt::Key_F7);
    EXPECT_TRUE(w->cerceve()->isHidden());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->gridListe()->isEnabled());
    ASSERT_TRUE(r.ac(dosya()));
    ASSERT_TRUE(r.sayfaSec(1));
    // Kind 0 writes 1 + 9 columns, with no basket. Between one data row and fewer than all 34
    // shows the export stopped early.
    EXPECT_EQ(r.sutunSayisi(), 10);
    EXPECT_LT(r.satirSayisi(), 2 + 34);
    EXPECT_GE(r.satirSayisi(), 3);

    // An empty list never starts the export.
    r.kapat();
    QFile::remove(dosya());
    // "yok" lists nothing, so the excel action shows one message and writes no file.
    bul<QLineEdit>(w, "txtAra")->setText(QStringLiteral("yok"));
    tus(w, Qt::Key_F5);
    ui->clear();
    dugme(w, "toolform", "excel")->trigger();
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Listede kayıt mevcut değil"));
    EXPECT_EQ(ui->last().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    EXPECT_TRUE(dosya().isEmpty());
}

#include "test_frmuyeliste.moc"

TEST_F(FrmUyeliste, TheRealPreviewShowsEachKindTheGroupedListAndTheCard) {
    // From here the report windows are registered, so the tests expect a real frmRapor preview in
    // place of UyeRaporu.
    raporlar::raporPencereleriniKaydet();
    frmUyeliste* w = ac(0);
    struct Durum {
        int tur;
        const char* anahtar;
        const char* frmTip;
    };
    const Durum durumlar[] = {{0, "yazdir", "Üye"},     {1, "yazdir", "Üye"},           {2, "yazdir", "Okuyanlar"},
                              {3, "yazdir", "Borçlu Üye"}, {4, "yazdir", "İletisim"},   {0, "grupla", "Grup Üye Listesi"},
                              {3, "grupla", "Grup Borçlu Üye Listesi"},                 {0, "Ek1", "Ek1_2"}};
    // Each action must show the preview with the expected frmTip and a report, and must raise no
    // dialog. Every recorded dialog is reported as a failure.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.frmTip);
        sec(bul<QComboBox>(w, "cmbListtip"), d.tur);
        ui->clear();
        dugme(w, "toolform", d.anahtar)->trigger();
        auto* onizleme = core::Pencereler::pencere<frmRapor>(QStringLiteral("frmRapor"));
        ASSERT_NE(onizleme, nullptr);
        EXPECT_TRUE(onizleme->isVisible());
        EXPECT_EQ(onizleme->frmTip, QString::fromUtf8(d.frmTip));
        for (const auto& r : ui->requests()) ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
        EXPECT_NE(onizleme->rapor(), nullptr);
        if (d.tur == 2) ekranGoruntusuKaydet(*onizleme, QStringLiteral("frmUyeliste_okuyanlar_onizleme"));
        if (QString::fromLatin1(d.anahtar) == QStringLiteral("grupla"))
            ekranGoruntusuKaydet(*onizleme, QStringLiteral("frmUyeliste_grup_onizleme"));
        onizleme->close();
    }
}

TEST_F(FrmUyeliste, TheRealHistoryCardTakesTheMemberAndThePeriodAndShowsTheListAgain) {
    // Member windows are registered, so the uyekunye action opens a real frmKunyeUye card.
    uyeler::uyePencereleriniKaydet();
    frmUyeliste* w = ac(2);
    // The lower date of kind 2's range is moved to 2023-10-01. The card must receive it along with
    // the unchanged end date, 2024-06-14.
    w->zamanSecici()->alt()->setDate(QDate(2023, 10, 1));
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(0, 2));
    dugme(w, "toolform", "uyekunye")->trigger();
    auto* kart = core::Pencereler::pencere<frmKunyeUye>(QStringLiteral("frmKunyeUye"));
    ASSERT_NE(kart, nullptr);
    EXPECT_TRUE(kart->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(kart->uyeId(), u1);
    EXPECT_EQ(kart->frmName, QStringLiteral("frmUyeliste"));
    EXPECT_EQ(kart->zaman()->baslangic(), QDate(2023, 10, 1));
    EXPECT_EQ(kart->zaman()->bitis(), QDate(2024, 6, 14));
    for (const auto& r : ui->requests()) ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
    // Rejecting the card shows the hidden list window again.
    kart->reject();
    EXPECT_TRUE(w->isVisible());
}
