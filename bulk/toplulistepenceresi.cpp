/*
 * Implements the shared base of the list-based bulk windows. It builds the work list together with
 * its not-found strip and progress frame, the add and remove buttons, the tick toolbar and the
 * find toolbar. Every button and action checks the list's calisiyor state before acting, so
 * nothing starts while a load runs. Subclasses supply cmdBarBul_ButtonClick and SepetYukle. They
 * register function keys through tusEsle, and eventFilter turns those keys into main-toolbar
 * presses via barBas. ortakKomut and isaretlilereUygula hold the toolbar commands and the
 * ticked-row update that every list window shares.
 */
#include "bulk/toplulistepenceresi.h"

#include "core/frmara.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "widgets/framebar.h"
#include "widgets/islistesi.h"
#include "widgets/uyariseridi.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>

namespace toplu {

TopluListePenceresi::TopluListePenceresi(QWidget* parent) : core::KayitPenceresi(parent) {
    // The window keeps only a title bar and close button: no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

bool TopluListePenceresi::araAc(int frmTip, int frmtipAlt) {
    // The finder comes from the shared window registry by name. If it is not available, false is
    // returned and no basket is loaded.
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return false;
    // Both kinds are narrowed to quint8 before the finder receives them.
    ara->frmTip = static_cast<quint8>(frmTip);
    ara->frmtipAlt = static_cast<quint8>(frmtipAlt);
    ara->exec();
    // The answer is the global sepetYollandi flag that the finder leaves behind, not exec()'s
    // result.
    return core::sepetYollandi;
}

void TopluListePenceresi::listeParcalariKur(const QString& uyariMetni, const QString& durdurMetni) {
    // The list is handed its strip and frame so it can show them itself. Both start hidden.
    m_liste = new widgets::IsListesi(this);
    m_liste->setHataKodu(objectName());
    m_lblUyari = new widgets::uyariSeridi(this, QStringLiteral("lblUyari"), QStringLiteral("Timer1"), 500, uyariMetni);
    m_lblUyari->hide();
    m_liste->setUyariSeridi(m_lblUyari);

    widgets::frameBar::Secenekler secenek;
    secenek.durdurMetni = durdurMetni;
    m_frameBar = new widgets::frameBar(this, secenek);
    m_frameBar->setObjectName(QStringLiteral("frameBar"));
    m_frameBar->hide();
    m_liste->setFrameBar(m_frameBar);

    m_btnEkle = new QPushButton(QStringLiteral("Listeye Ekle [F5]"), this);
    m_btnEkle->setObjectName(QStringLiteral("btnEkle"));
    // autoDefault is off so Enter is not taken by a button. eventFilter routes Enter to btnEkle
    // instead.
    m_btnEkle->setAutoDefault(false);
    connect(m_btnEkle, &QPushButton::clicked, this, [this] {
        // The add button does nothing while the list is loading. Otherwise it goes through the
        // same "liste" path as F5.
        if (!m_liste->calisiyor()) cmdBarBul_ButtonClick(QStringLiteral("liste"));
    });
    m_btnCikar = new QPushButton(QStringLiteral("Seçilenleri Listeden Çıkar[DEL]"), this);
    m_btnCikar->setObjectName(QStringLiteral("btnCikar"));
    m_btnCikar->setAutoDefault(false);
    connect(m_btnCikar, &QPushButton::clicked, this, [this] {
        // Removing is ignored during a load or on an empty list.
        if (!m_liste->calisiyor() && m_liste->satirSayisi() > 0) m_liste->seciliCikar();
    });

    m_toolKitapTurIsaret = cubukYap(this, QStringLiteral("toolKitapTurIsaret"));
    // Tick-all and untick-all are both ignored while a load runs. F11 and F12 reach them through
    // eventFilter.
    connect(eylemEkle(m_toolKitapTurIsaret, QStringLiteral("tumu"), QStringLiteral("Tümünü İşaretle[F11]")),
            &QAction::triggered, this, [this] {
                if (!m_liste->calisiyor()) m_liste->tumu();
            });
    connect(eylemEkle(m_toolKitapTurIsaret, QStringLiteral("kaldir"), QStringLiteral("Tümünü Kaldır[F12]")),
            &QAction::triggered, this, [this] {
                if (!m_liste->calisiyor()) m_liste->kaldir();
            });
}

QToolBar* TopluListePenceresi::bulCubuguKur(
    std::initializer_list<std::pair<const char16_t*, const char16_t*>> dugmeler) {
    m_cmdBarBul0 = cubukYap(this, QStringLiteral("cmdBarBul(0)"));
    // Each pair is (key, caption). The key is copied into a by value, so each action's lambda
    // keeps its own key.
    for (const auto& [anahtar, baslik] : dugmeler) {
        const QString a = QString::fromUtf16(anahtar);
        QAction* eylem = eylemEkle(m_cmdBarBul0, a, QString::fromUtf16(baslik));
        // The icon text is set to the caption so the toolbar shows the full caption text.
        eylem->setIconText(eylem->text());
        connect(eylem, &QAction::triggered, this, [this, a] {
            if (!m_liste->calisiyor()) cmdBarBul_ButtonClick(a);
        });
    }
    return m_cmdBarBul0;
}

void TopluListePenceresi::barBas(const QString& anahtar) {
    // The action is found by the key as its objectName on the main toolbar m_bar. A missing
    // toolbar or action does nothing, as does a hidden or disabled one.
    QAction* eylem = m_bar ? m_bar->findChild<QAction*>(anahtar) : nullptr;
    if (eylem && eylem->isVisible() && eylem->isEnabled()) eylem->trigger();
}

bool TopluListePenceresi::ortakKomut(const QString& anahtar) {
    if (anahtar == QLatin1String("ltemizle")) {
        m_liste->temizle();
    } else if (anahtar == QLatin1String("sepet")) {
        // Basket mode 5 is used for books (sepetTipi 1) and 7 otherwise. The basket is loaded only
        // when the finder reports that it was sent.
        if (araAc(m_sepetTipi, m_sepetTipi == 1 ? 5 : 7)) SepetYukle();
    } else if (anahtar == QLatin1String("kapat")) {
        reject();
    } else if (anahtar == QLatin1String("yardim")) {
        core::yardimAc(objectName());
    } else {
        // Unknown keys are left for the subclass to handle.
        return false;
    }
    return true;
}

bool TopluListePenceresi::isaretlilereUygula(const QString& tablo, const QList<Atama>& atamalar, const QString& soru,
                                             const QString& hataKodu) {
    using platform::Ui;
    // The checks run in a fixed order: empty list, nothing chosen, the question, then the ticked
    // ids. As a result, a list with no ticked rows is found only after the user has said Yes.
    if (m_liste->satirSayisi() == 0) {
        uyar(QStringLiteral("Lütfen değişiklik yapmak istediğiniz kayıtları listeye ekleyiniz"), nullptr);
        return false;
    }
    if (atamalar.isEmpty()) {
        uyar(QStringLiteral("Hiçbir değişiklik yapılmadı"), nullptr);
        return false;
    }
    if (Ui::message(core::programBasligi(), soru, Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes) return false;
    const QList<qint32> idler = m_liste->isaretliIdler();
    if (idler.isEmpty()) {
        uyar(QStringLiteral("Hiçbir değişiklik yapılmadı"), nullptr);
        return false;
    }
    try {
        // The changed-row count is not used. The list re-reads exactly the ids that were written.
        idlereUygula(tablo, atamalar, idler);
        m_liste->listeYenile(idler);
    } catch (const db::DbError&) {
        core::hataGoster(hataKodu);
        return false;
    }
    return true;
}

bool TopluListePenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    // A key meant for an open popup passes through untouched.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        // While the progress frame runs, every key is swallowed here, Esc included.
        if (m_frameBar && m_frameBar->calisiyor()) return true; // the frame takes Esc itself
        // Only unmodified keys are handled here, so Shift, Ctrl and Alt combinations go on to the
        // base class.
        const bool duz = !(tus->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (duz) {
            const int k = tus->key();
            // Esc and F1 are tested before the mapped keys, so tusEsle cannot take them over.
            if (k == Qt::Key_Escape) {
                reject();
                return true;
            }
            if (k == Qt::Key_F1) {
                core::yardimAc(objectName());
                return true;
            }
            // Mapped keys come before the fixed switch, so a window mapping F3, F5, F11 or F12
            // overrides the defaults.
            if (m_tuslar.contains(k)) {
                barBas(m_tuslar.value(k));
                return true;
            }
            // Unlike barBas, this helper checks only that the action is enabled, not that it is
            // visible.
            auto bas = [](QToolBar* cubuk, const QString& anahtar) {
                QAction* eylem = cubuk ? cubuk->findChild<QAction*>(anahtar) : nullptr;
                if (eylem && eylem->isEnabled()) eylem->trigger();
            };
            switch (k) {
            case Qt::Key_F3:
                bas(m_cmdBarBul0, m_bulAnahtari);
                return true;
            case Qt::Key_F5:
                bas(m_cmdBarBul0, QStringLiteral("liste"));
                return true;
            case Qt::Key_F11:
                bas(m_toolKitapTurIsaret, QStringLiteral("tumu"));
                return true;
            case Qt::Key_F12:
                bas(m_toolKitapTurIsaret, QStringLiteral("kaldir"));
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter inside the list itself is left to the list. Anywhere else it clicks the
                // add button when that button is enabled.
                if (nesne != m_liste && m_btnEkle && m_btnEkle->isEnabled()) {
                    m_btnEkle->click();
                    return true;
                }
                break;
            default:
                break;
            }
        }
    }
    return core::KayitPenceresi::eventFilter(nesne, olay);
}

} // namespace toplu
