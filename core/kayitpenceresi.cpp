/*
 * Provides the machinery shared by the record windows. kayitCubuguKur builds the toolbar whose
 * actions reach bar_ButtonClick by key, and kayitDugmeleri switches them between browse and edit.
 * showEvent and done run a cycle through m_yuklendi: formYukle runs on the first showing, and
 * kapaniyor then ilkHaleGetir run on closing. tuslariYakala makes the window the key filter of
 * itself and its children. araAc and anaPencereyeDon reach other windows only by name through
 * Pencereler.
 */
#include "core/kayitpenceresi.h"

#include "core/frmara.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace core {

KayitPenceresi::KayitPenceresi(QWidget* parent) : QDialog(parent) {}

KayitPenceresi::~KayitPenceresi() = default;

QString KayitPenceresi::fonksiyonTusuAnahtari(int tus) {
    switch (tus) {
    case Qt::Key_F3:
        return QStringLiteral("yeni");
    case Qt::Key_F5:
        return QStringLiteral("duzelt");
    case Qt::Key_F9:
        return QStringLiteral("sil");
    case Qt::Key_F10:
        return QStringLiteral("kaydet");
    case Qt::Key_F12:
        return QStringLiteral("vazgec");
    default:
        return QString();
    }
}

QToolBar* KayitPenceresi::cubukYap(QWidget* ust, const QString& ad, Qt::Orientation yon) {
    auto* cubuk = new QToolBar(ust);
    cubuk->setObjectName(ad);
    cubuk->setOrientation(yon);
    cubuk->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cubuk->setMovable(false);
    return cubuk;
}

QAction* KayitPenceresi::eylemEkle(QToolBar* cubuk, const QString& anahtar, const QString& baslik,
                                   const QString& ipucu) {
    QAction* eylem = cubuk->addAction(baslik);
    eylem->setObjectName(anahtar);
    if (!ipucu.isEmpty()) eylem->setToolTip(ipucu);
    return eylem;
}

QToolBar* KayitPenceresi::kayitCubuguKur(std::initializer_list<Dugme> dugmeler) {
    m_bar = cubukYap(this, QStringLiteral("bar"));
    for (const Dugme& d : dugmeler) {
        // The key is copied into a QString and captured by value, so each lambda keeps its own key
        // after the initializer list is gone; with this as context, the connection ends when the
        // window is destroyed.
        const QString anahtar = QString::fromUtf16(d.anahtar);
        QAction* eylem = eylemEkle(m_bar, anahtar, QString::fromUtf16(d.baslik), QString::fromUtf16(d.ipucu));
        connect(eylem, &QAction::triggered, this, [this, anahtar] { bar_ButtonClick(anahtar); });
    }
    return m_bar;
}

QAction* KayitPenceresi::dugme(const QString& anahtar) const {
    // findChild searches the bar's children recursively by objectName; addAction makes each action
    // a child of the bar.
    return m_bar->findChild<QAction*>(anahtar);
}

void KayitPenceresi::kayitDugmeleri(bool duzenleme) {
    // All five keys must have been built by kayitCubuguKur. For example, kayitDugmeleri(true)
    // disables yeni, duzelt and sil and enables kaydet and vazgec.
    for (const char* anahtar : {"yeni", "duzelt", "sil"})
        dugme(QString::fromLatin1(anahtar))->setEnabled(!duzenleme);
    for (const char* anahtar : {"kaydet", "vazgec"})
        dugme(QString::fromLatin1(anahtar))->setEnabled(duzenleme);
}

void KayitPenceresi::tuslariYakala() {
    installEventFilter(this);
    // Only controls that exist at this call get the filter, so it must run after every control is
    // made.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void KayitPenceresi::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // The flag makes the opening steps run once per showing cycle; hiding and showing again
    // without done does not rerun them.
    if (!m_yuklendi) {
        m_yuklendi = true;
        formYukle();
        // Before the window is activated: activation gives the focus to this control.
        if (QWidget* odak = acilisOdagi(); odak && odak->isEnabled()) odak->setFocus(Qt::OtherFocusReason);
    }
}

void KayitPenceresi::done(int sonuc) {
    QDialog::done(sonuc);
    // The dialog closes first, then the window's closing steps run, then the cleared flag lets the
    // next showing reload, and only then are the controls reset.
    kapaniyor();
    m_yuklendi = false;
    ilkHaleGetir();
}

void KayitPenceresi::keyPressEvent(QKeyEvent* olay) {
    // Accepting the key here stops QDialog from rejecting on Esc and from pressing the default
    // button on Enter.
    if (olay->key() == Qt::Key_Escape || olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        olay->accept();
        return;
    }
    QDialog::keyPressEvent(olay);
}

void KayitPenceresi::uyar(const QString& metin, QWidget* odak, bool tumunuSec) {
    platform::Ui::message(programBasligi(), metin, platform::Ui::Ok, platform::Ui::Icon::Warning);
    if (!odak) return;
    if (tumunuSec) {
        // The text is selected only in a QLineEdit; any other control just gets the focus.
        if (auto* kutu = qobject_cast<QLineEdit*>(odak)) kutu->selectAll();
    }
    if (odak->isEnabled()) odak->setFocus();
}

void KayitPenceresi::araAc(int frmTip, bool silme) {
    // The finder writes the chosen record's id back to its caller and loads it there; in its delete mode it
    // deletes the chosen record itself.
    auto* ara = Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    // The kind is narrowed to quint8, and the sub-kind is reset on every call so that an earlier
    // caller's value does not carry over.
    ara->frmTip = static_cast<quint8>(frmTip);
    ara->frmtipAlt = 0;
    if (silme) {
        ara->btnTamam()->setVisible(false);
        ara->btnSil()->setVisible(true);
    }
    // exec blocks until the finder closes, so the chosen record is already handled when this
    // returns.
    ara->exec();
}

void KayitPenceresi::anaPencereyeDon(QString& frmTip) {
    if (frmTip != QLatin1String("frmMain")) return;
    // The caller's marker is cleared, so a second call does nothing.
    frmTip.clear();
    if (QWidget* ana = Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
}

} // namespace core
