#pragma once
// The book lists window over the small library, with stand-ins for the windows it reaches by name: the main
// window, the book record window, the loan-history card and the print preview. Each stand-in notes what it was
// given.
#include "core/kayitalici.h"
#include "core/pencereler.h"
#include "core/raporkaynagi.h"
#include "kitaplisteortami.h"
#include "lists/frmkitaplst.h"
#include "lists/listepencereleri.h"
#include "platform/ui/uikaydedici.h"
#include "reports/desiniflist.h"
#include "widgets/excelyaz.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace kitaplistetest {

// frmKitapKayit: notes its variables and calls; exec() returns at once.
class SahteKayit : public QDialog, public core::KayitAlici {
public:
    QStringList kayit;
    void knoYaz(qint32 kno) override { kayit << QStringLiteral("kno=%1").arg(kno); }
    void kayityukle() override {
        kayit << QStringLiteral("kayityukle frmTip=%1 kayitDuzenle=%2")
                     .arg(property("frmTip").toString(), property("kayitDuzenle").toString());
    }
    int exec() override {
        kayit << QStringLiteral("exec");
        return QDialog::Accepted;
    }
};

// frmKunye: its search box, the lookup and the id mode.
class SahteKunye : public QWidget, public core::KayitAlici {
public:
    SahteKunye() {
        txtAra = new QLineEdit(this);
        txtAra->setObjectName(QStringLiteral("txtAra"));
    }
    QLineEdit* txtAra;
    QStringList kayit;
    void idileAraYaz(bool deger) override { kayit << QStringLiteral("IdileAra=%1").arg(deger); }
    void btnGoster_Click() override {
        kayit << QStringLiteral("btnGoster_Click %1 Tag=%2").arg(txtAra->text(), txtAra->property("Tag").toString());
    }
};

class SahteRapor; // frmRapor, in the test file

class FrmKitapLstTesti : public KitapListeTesti {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(KitapListeTesti::SetUp());
        ASSERT_TRUE(m_excel.isValid());
        widgets::setExcelKlasoru(m_excel.path());
        listeler::listePencereleriniKaydet();
        core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
        core::Pencereler::kaydet(QStringLiteral("frmKitapKayit"), [] { return new SahteKayit; });
        core::Pencereler::kaydet(QStringLiteral("frmKunye"), [] { return new SahteKunye; });
        raporKaydet();
        raporlar::deSinifList().setCnnUyeConnectionString(core::baglantiCumlesi());
        ui = std::make_unique<platform::UiKaydedici>();
        kutuphane();
    }
    void TearDown() override {
        ui.reset();
        widgets::setExcelKlasoru(QString());
        // The grouping data lives for the whole run: it lets go of this test's database.
        if (raporlar::deSinifList().rscmdUyeSQL().isOpen()) raporlar::deSinifList().rscmdUyeSQL().close();
        if (raporlar::deSinifList().cnnUye().isOpen()) raporlar::deSinifList().cnnUye().close();
        KitapListeTesti::TearDown();
    }

    // Opens the window as the main window does: ListNo first, then shown and active.
    frmKitapLst* ac(int listNo) {
        auto* w = core::Pencereler::pencere<frmKitapLst>(QStringLiteral("frmKitapLst"));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        w->setProperty("ListNo", listNo);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    static void kapat(frmKitapLst* w) {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T> static T* bul(QWidget* w, const char* ad) {
        T* c = w->findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(c, nullptr) << ad;
        return c;
    }
    static QAction* dugme(QWidget* w, const char* cubuk, const char* anahtar) {
        return bul<QToolBar>(w, cubuk)->findChild<QAction*>(QString::fromLatin1(anahtar));
    }
    static QString metin(QWidget* w, const char* ad) { return bul<QLabel>(w, ad)->text(); }
    // The ids of the listed rows in the grid's order.
    static QVariantList idler(frmKitapLst* w) {
        QVariantList sonuc;
        auto rs = w->adoAra().recordsetPtr();
        if (!rs || !rs->isOpen()) return sonuc;
        const int id = rs->fieldIndex(QStringLiteral("id"));
        for (int r = 0; r < rs->recordCount(); ++r)
            sonuc << rs->valueAt(r, id);
        return sonuc;
    }
    static QStringList gorunenBasliklar(frmKitapLst* w) {
        QStringList s;
        QTableView* grid = w->gridListe();
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) s << grid->model()->headerData(c, Qt::Horizontal).toString();
        return s;
    }
    // A combo choice as the user makes it.
    static void sec(QComboBox* cmb, int sira) {
        cmb->setCurrentIndex(sira);
        Q_EMIT cmb->activated(sira);
    }
    static void tus(frmKitapLst* w, int k, Qt::KeyboardModifiers d = Qt::NoModifier) {
        QWidget* hedef = QApplication::focusWidget();
        if (!hedef || hedef->window() != w) hedef = w->gridListe();
        QTest::keyClick(hedef, static_cast<Qt::Key>(k), d);
    }
    static SahteRapor* rapor();
    static void raporKaydet();

    QTemporaryDir m_excel;
    std::unique_ptr<platform::UiKaydedici> ui;
};

} // namespace kitaplistetest
