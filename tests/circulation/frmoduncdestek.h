#pragma once
// A loan desk under test: the fixture of the loan rules with a logged-in user who holds every right, the desk
// registered and made, every box answered by a recorder, and a fee-collection stand-in that notes what it got.
#include "circulation/frmodunc.h"
#include "core/kayitalici.h"
#include "core/pencereler.h"
#include "dolasimtesti.h"
#include "platform/ui/uikaydedici.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace frmodunctest {

// Fee collection as the desk sees it: what it was handed, and a look at the database when it opened.
struct TahsilatKaydi {
    int acilis = 0;
    qint32 kno = 0;
    bool yuklendi = false;
    QString acilistakiDurum; // what onAcilis answered as the window opened
};
inline TahsilatKaydi& tahsilatKaydi() {
    static TahsilatKaydi k;
    return k;
}
inline std::function<QString()>& onAcilis() {
    static std::function<QString()> f;
    return f;
}

class SahteTahsilat : public QDialog, public core::KayitAlici {
public:
    void knoYaz(qint32 kno) override { tahsilatKaydi().kno = kno; }
    void kayityukle() override { tahsilatKaydi().yuklendi = true; }
    int exec() override {
        ++tahsilatKaydi().acilis;
        if (onAcilis()) tahsilatKaydi().acilistakiDurum = onAcilis()();
        return QDialog::Rejected;
    }
};

class MasaTesti : public dolasimtest::DolasimTesti {
protected:
    void SetUp() override {
        DolasimTesti::SetUp();
        core::kullaniciYetki.fill(true);
        core::kullaniciGorunen = QStringLiteral("Ali Veli (ali)");
        tahsilatKaydi() = TahsilatKaydi();
        onAcilis() = nullptr;
        ui = std::make_unique<platform::UiKaydedici>();
    }
    void TearDown() override {
        core::Pencereler::sifirla();
        ui.reset();
        onAcilis() = nullptr;
        core::kullaniciGorunen.clear();
        DolasimTesti::TearDown();
    }

    // Makes the desk once the settings of the test are in place.
    frmOdunc* masa() {
        if (!m_masa) {
            core::Pencereler::kaydet(QStringLiteral("frmOdunc"), [] { return new frmOdunc; });
            core::Pencereler::kaydet(QStringLiteral("frmTahsilat"), [] { return new SahteTahsilat; });
            m_masa = core::Pencereler::pencere<frmOdunc>(QStringLiteral("frmOdunc"));
        }
        return m_masa;
    }

    void kitapAra(const QString& barkod, const QString& sira = QString()) {
        masa()->tabOdunc->setCurrentIndex(0);
        masa()->txtBarkod->setText(barkod);
        masa()->txtSira->setText(sira);
        masa()->bul(0);
    }
    void uyeAra(int sekme, const QString& numara) {
        masa()->tabOdunc->setCurrentIndex(sekme);
        masa()->txtNumara[sekme]->setText(numara);
        masa()->bul(sekme + 1);
    }
    // F12 as the user presses it, in the box that has the focus on the shown tab.
    void f12() {
        QWidget* kutu =
            masa()->tabOdunc->currentIndex() == 1 ? static_cast<QWidget*>(masa()->txtNumara[1]) : masa()->txtBarkod;
        QTest::keyClick(kutu, Qt::Key_F12);
    }

    // Every row of a query, each as its columns by name.
    QList<QVariantMap> satirlar(const QString& sql) {
        db::Recordset rs;
        rs.open(sql, cn, db::CursorType::Keyset, db::LockType::ReadOnly);
        QList<QVariantMap> sonuc;
        for (; !rs.eof(); rs.moveNext()) {
            QVariantMap m;
            for (int i = 0; i < rs.fieldCount(); ++i)
                m.insert(rs.field(i).name, rs.value(i));
            sonuc << m;
        }
        return sonuc;
    }

    // The texts of every box asked so far, one a line.
    QString kutular() const {
        QStringList metinler;
        for (const platform::Ui::Request& r : ui->requests())
            metinler << r.text;
        return metinler.join(QLatin1Char('\n'));
    }

    void resimKaydet(const QString& ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        masa()->show();
        QCoreApplication::processEvents();
        masa()->grab().save(QDir(klasor).filePath(ad));
        masa()->hide();
    }

    std::unique_ptr<platform::UiKaydedici> ui;
    frmOdunc* m_masa = nullptr;
};

} // namespace frmodunctest
