/*
 * Builds the maintenance dialog and runs its single job. Command1_Click backs up the data,
 * optionally purges soft-deleted rows, then compacts the database, with both buttons disabled
 * meanwhile. The close button's enabled state is what reject, kapat and the F10 and Escape keys
 * test, so the window cannot be closed or restarted during a run. The dialog filters the events of
 * each child so its function keys work whatever control has focus. Each successful step records
 * today's day number under Day or Repair in the backup settings key.
 */
#include "backup/frmbakim.h"

#include "backup/bakim.h"
#include "backup/yedekleme.h"
#include "core/kalicilik.h"
#include "core/ortakislemler.h"
#include "core/yenidenbaslatma.h"
#include "platform/clock/clock.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using platform::Ui;

namespace {

// A word-wrapped label carrying an object name, used for the fixed texts and for the two status
// lines.
QLabel* aciklama(QWidget* ust, const QString& ad, const QString& metin) {
    auto* etiket = new QLabel(metin, ust);
    etiket->setObjectName(ad);
    etiket->setWordWrap(true);
    return etiket;
}

} // namespace

frmBakim::frmBakim(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBakim"));
    setWindowTitle(QStringLiteral("Veritabanı Bakım ve Onarımı"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* govde = new QVBoxLayout(this);
    govde->setContentsMargins(12, 10, 12, 10);
    govde->setSpacing(6);
    govde->addWidget(aciklama(this, QStringLiteral("Label1(0)"),
                              QStringLiteral("Veritabanı Bakım ve Onarımı programınızın performansı için gerekli bir "
                                             "işlemdir. Belli periyotlarla bu işlemi yapmanız gerekmektedir.")));
    govde->addWidget(aciklama(this, QStringLiteral("Label1(1)"),
                              QStringLiteral(" Bu işlem sırasında önce verileriniz yedeklenir, daha sonra bakım ve "
                                             "onarım işlemi gerçekleştirilir.")));
    m_chkTemizleKitap = new QCheckBox(QStringLiteral("Silinen Kitap Kayıtlarını Temizle"), this);
    m_chkTemizleKitap->setObjectName(QStringLiteral("chkTemizleKitap"));
    m_chkTemizleUye = new QCheckBox(QStringLiteral("Silinen Üye Kayıtlarını Temizle"), this);
    m_chkTemizleUye->setObjectName(QStringLiteral("chkTemizleUye"));
    govde->addWidget(m_chkTemizleKitap);
    govde->addWidget(m_chkTemizleUye);

    // Makes one titled frame holding a 0–100 bar with no text and a status label, both returned
    // through the reference parameters. The label is kept two lines tall so a longer message does
    // not resize the fixed-size window.
    auto cerceve = [this](const QString& baslik, const QString& cubukAdi, const QString& etiketAdi,
                          const QString& etiketMetni, QProgressBar*& cubuk, QLabel*& etiket) {
        auto* kutu = new QGroupBox(baslik, this);
        auto* duzen = new QVBoxLayout(kutu);
        cubuk = new QProgressBar(kutu);
        cubuk->setObjectName(cubukAdi);
        cubuk->setRange(0, 100);
        cubuk->setTextVisible(false);
        etiket = aciklama(kutu, etiketAdi, etiketMetni);
        etiket->setMinimumHeight(etiket->fontMetrics().lineSpacing() * 2 + 6);
        duzen->addWidget(cubuk);
        duzen->addWidget(etiket);
        return kutu;
    };
    govde->addWidget(cerceve(QStringLiteral("Yedekleme"), QStringLiteral("pbarYedek"), QStringLiteral("lblYedekBilgi"),
                             QStringLiteral("Yedekleme Bilgisi"), m_pbarYedek, m_lblYedekBilgi));
    govde->addWidget(cerceve(QStringLiteral("Veritabanı Bakım ve Onarımı"), QStringLiteral("pbarBakim"),
                             QStringLiteral("lblBakimBilgi"), QStringLiteral("Bakım ve Onarım  Bilgisi"), m_pbarBakim,
                             m_lblBakimBilgi));

    auto* dugmeSatiri = new QHBoxLayout;
    dugmeSatiri->addStretch(1);
    m_command1 = new QPushButton(QStringLiteral("[F10] Başla"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_btniptal = new QPushButton(QStringLiteral("[ESC] Kapat"), this);
    m_btniptal->setObjectName(QStringLiteral("btniptal"));
    m_btniptal->setToolTip(QStringLiteral("Formu kapatmak için tıklayın"));
    // Neither button is a default button, so Enter in the dialog neither starts a run nor closes
    // it.
    m_command1->setAutoDefault(false);
    m_btniptal->setAutoDefault(false);
    dugmeSatiri->addWidget(m_command1);
    dugmeSatiri->addWidget(m_btniptal);
    govde->addLayout(dugmeSatiri);
    connect(m_command1, &QPushButton::clicked, this, &frmBakim::Command1_Click);
    connect(m_btniptal, &QPushButton::clicked, this, &frmBakim::kapat);

    // The filters are installed after all children exist, so a key press in any of them reaches
    // tusIsle first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The height comes from the layout's size hint and is fixed together with the width, so the
    // window cannot be resized.
    setFixedSize(520, sizeHint().height());
}

frmBakim::~frmBakim() = default;

void frmBakim::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Only a show requested by the program resets the bars; a spontaneous show from the window
    // system leaves them as they were.
    if (olay->spontaneous()) return;
    m_pbarYedek->setValue(0);
    m_pbarBakim->setValue(0);
}

bool frmBakim::kayittemizlendi(const QString& tabloadi) {
    return yedek::kayitTemizle(tabloadi);
}

bool frmBakim::CompactDB(const QString& DBName) {
    return yedek::veritabaniniSikistir(DBName);
}

void frmBakim::dugmeler(bool acik) {
    m_command1->setEnabled(acik);
    m_btniptal->setEnabled(acik);
}

// The bars do not follow real work. After a step has finished, its bar is run from 1 to 100,
// pumping events at each value so the filling can be seen.
void frmBakim::ilerle(QProgressBar* cubuk) {
    for (int i = 1; i <= 100; ++i) {
        cubuk->setValue(i);
        QApplication::processEvents();
    }
}

void frmBakim::Command1_Click() {
    // Guards a second start from F10 or a click: nothing runs while the buttons are disabled.
    if (!m_command1->isEnabled()) return;
    const QString anahtar = yedek::yedekAnahtari();
    const auto hive = core::Hive::CurrentUser;
    dugmeler(false);

    // The backup comes first, as the window's text promises: nothing is purged or compacted before it.
    m_lblYedekBilgi->setText(QStringLiteral("Veritabanınız yedekleniyor.Lütfen Bekleyiniz ve işlem tamamlanana "
                                            "kadar Bilgisayarınızı kapatmayınız"));
    bool ok = false;
    QString klasor;
    // The empty folder and name arguments are left to yedekle. It reports the outcome in ok and
    // the folder it wrote to in klasor, which the status line shows.
    yedek::yedekle(QString(), ok, true, QString(), true, &klasor);
    ilerle(m_pbarYedek);
    if (ok) {
        // Day records the last successful backup as the day number gunNumarasi gives for today.
        core::regSayiYaz(hive, anahtar, QStringLiteral("Day"), yedek::gunNumarasi(platform::Clock::today()));
        m_lblYedekBilgi->setText(QStringLiteral("Dosyalarınız ") + klasor +
                                 QStringLiteral(" klasörüne başarıyla yedeklendi"));
    } else {
        m_lblYedekBilgi->setText(QStringLiteral("Dosyalarınız belirlenemeyen bir problem nedeniyle yedeklenemedi"));
        const auto cevap = Ui::message(
            QStringLiteral("Bakım ve Onarım"),
            QStringLiteral("Dosyalarınız belirlenemeyen bir problem nedeniyle yedeklenemedi.\r\n"
                           "Ancak isterseniz bakım işlemine devam edebilir veya bakım işlemini başlamadan elle "
                           "yedekleme yapabilirsiniz\r\n"
                           "Bakım ve Onarım işlemine şimdi devam etmek istiyormusunuz"),
            Ui::Yes | Ui::No, Ui::Icon::Question);
        // Declining ends the run before any purge or compaction and enables the buttons again.
        if (cevap != Ui::Yes) {
            dugmeler(true);
            return;
        }
    }

    auto uyari = [](const QString& metin) {
        Ui::message(core::programBasligi(), metin, Ui::Ok, Ui::Icon::Warning);
    };
    if (m_chkTemizleKitap->isChecked()) {
        // kodlist is purged only after kitap succeeds. A failed kitap purge shows error 001 and
        // skips kodlist, and a failed kodlist purge shows 002; either way the run goes on.
        if (!kayittemizlendi(QStringLiteral("kitap")))
            uyari(QStringLiteral("Kitap Kayıt Temizleme Hatası:001.Bakım Devam edecek"));
        else if (!kayittemizlendi(QStringLiteral("kodlist")))
            uyari(QStringLiteral("Kitap Kayıt Temizleme Hatası:002.Bakım Devam edecek"));
    }
    // The member purge does not depend on how the book purges ended.
    if (m_chkTemizleUye->isChecked() && !kayittemizlendi(QStringLiteral("uye")))
        uyari(QStringLiteral("Üye Kayıt Temizleme Hatası:001.Bakım Devam edecek"));

    m_lblBakimBilgi->setText(QStringLiteral("Veritabanına Bakım ve Onarım Uygulanıyor. Lütfen Bekleyiniz."));
    // The database is named by its bare file name; veritabaniniSikistir resolves it inside the
    // data folder.
    const bool sikisti = CompactDB(QStringLiteral("tarvexroduzaviv.mdb"));
    ilerle(m_pbarBakim);
    if (sikisti) {
        m_lblBakimBilgi->setText(QStringLiteral("Veritabanına Bakım ve Onarımı tamamlandı."));
        // Repair is written only when the compacted file has taken the database's place; a failure
        // shows the error text with the key Bakim001 instead.
        core::regSayiYaz(hive, anahtar, QStringLiteral("Repair"), yedek::gunNumarasi(platform::Clock::today()));
    } else {
        m_lblBakimBilgi->setText(QStringLiteral("Veritabanına Bakım ve Onarım uygulanamadı."));
        core::hataGoster(QStringLiteral("Bakim001"));
    }
    // The buttons are enabled again after either outcome, so the dialog can be closed or run once
    // more.
    dugmeler(true);
}

// The title bar's close button and kapat both end up here; while the close button is disabled the
// request is ignored.
void frmBakim::reject() {
    if (m_btniptal->isEnabled()) QDialog::reject();
}

// Closing this window ends the program: programiHemenBitir is called before reject, and only when
// no run is under way.
void frmBakim::kapat() {
    if (!m_btniptal->isEnabled()) return;
    core::programiHemenBitir();
    reject();
}

bool frmBakim::eventFilter(QObject* nesne, QEvent* olay) {
    // Events that acilirPencereninTusu claims pass on unhandled, before any key handling here.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    // Returning true consumes the key, so the focused control never sees F1, F10 or Escape.
    if (olay->type() == QEvent::KeyPress && tusIsle(static_cast<QKeyEvent*>(olay))) return true;
    return QDialog::eventFilter(nesne, olay);
}

// Keys that reach the dialog itself take the same path as keys filtered from its children.
void frmBakim::keyPressEvent(QKeyEvent* olay) {
    if (tusIsle(olay)) return;
    QDialog::keyPressEvent(olay);
}

bool frmBakim::tusIsle(QKeyEvent* tus) {
    switch (tus->key()) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmBakim"));
        return true;
    // F10 is consumed even while the button is disabled, so during a run it does nothing.
    case Qt::Key_F10:
        if (m_command1->isEnabled()) Command1_Click();
        return true;
    // Escape goes through kapat and so ends the program, unless a run is under way.
    case Qt::Key_Escape:
        kapat();
        return true;
    default:
        return false;
    }
}
