/*
 * A modal dialog that moves the members of one profile group to another. On each exec it refills
 * both combos, with "Genel Ayarları Kullan" (id 0) first and then the profiles from UyeProfilleri.
 * It selects yetkiId in the source combo and leaves the target empty. btnTasi_Click checks both
 * choices, counts the source's members, asks for confirmation, then calls tasi. A database error
 * at any step shows a coded message and stops that step.
 */
#include "members/frmprofiltasi.h"

#include "core/ortakislemler.h"
#include "members/uyeprofilleri.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using platform::Ui;
using uyeler::UyeProfilleri;

namespace {
// Messages appear under the program title, as information unless told otherwise.
void bilgi(const QString& metin, Ui::Icon simge = Ui::Icon::Information) {
    Ui::message(core::programBasligi(), metin, Ui::Ok, simge);
}
} // namespace

frmProfilTasi::frmProfilTasi(QWidget* parent) : TusPenceresi(parent) {
    setObjectName(QStringLiteral("frmProfilTasi"));
    setWindowTitle(QStringLiteral("Profil Taşı"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setModal(true);
    auto* izgara = new QGridLayout(this);
    auto* aciklama =
        new QLabel(QStringLiteral("Bir profil grubundaki üyeleri toplu olrak başka bir profil grubuna taşıyın"), this);
    aciklama->setWordWrap(true);
    izgara->addWidget(aciklama, 0, 0, 1, 2);
    const char16_t* etiketler[2] = {u"Taşınacak Profil", u"Hangi Profile Taşınacak"};
    for (int i = 0; i < 2; ++i) {
        izgara->addWidget(new QLabel(QString::fromUtf16(etiketler[i]), this), 1 + 2 * i, 0, 1, 2);
        m_cmb[i] = new QComboBox(this);
        m_cmb[i]->setObjectName(QStringLiteral("cmbYetkiGrb(%1)").arg(i));
        izgara->addWidget(m_cmb[i], 2 + 2 * i, 0, 1, 2);
    }
    m_btnTasi = new QPushButton(QStringLiteral("Taşı [F5]"), this);
    m_btnTasi->setObjectName(QStringLiteral("btnTasi"));
    // Enter presses no button here; F5 and Esc reach the buttons through tusIsle.
    m_btnTasi->setAutoDefault(false);
    m_btniptal = new QPushButton(QStringLiteral("[ESC] İptal"), this);
    m_btniptal->setObjectName(QStringLiteral("btniptal"));
    m_btniptal->setToolTip(QStringLiteral("Formu kapatmak için tıklayın"));
    m_btniptal->setAutoDefault(false);
    izgara->addWidget(m_btnTasi, 5, 0);
    izgara->addWidget(m_btniptal, 5, 1);
    izgara->setRowStretch(6, 1);
    connect(m_btnTasi, &QPushButton::clicked, this, &frmProfilTasi::btnTasi_Click);
    connect(m_btniptal, &QPushButton::clicked, this, &QDialog::reject);
    // 3585 / 15 + 40 by 3210 / 15 gives 279 by 214 pixels.
    setFixedSize(3585 / 15 + 40, 3210 / 15);
    tuslariYakala();
}

int frmProfilTasi::exec() {
    combodoldur();
    // With yetkiId 0 the source stays unselected (index -1), not on the general entry; the target
    // always starts unselected.
    if (yetkiId != 0)
        yetkibul(yetkiId, 0);
    else
        m_cmb[0]->setCurrentIndex(-1);
    m_cmb[1]->setCurrentIndex(-1);
    return QDialog::exec();
}

// Both combos hold the same entries in the same order. After an error they keep the general entry
// and any profiles added before it.
void frmProfilTasi::combodoldur() {
    for (QComboBox* cmb : m_cmb) {
        cmb->clear();
        cmb->addItem(QStringLiteral("Genel Ayarları Kullan"), 0);
    }
    try {
        for (const UyeProfilleri::Profil& profil : UyeProfilleri::liste()) {
            for (QComboBox* cmb : m_cmb)
                cmb->addItem(profil.ad, profil.id);
        }
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("ProfilTasi01"));
    }
}

void frmProfilTasi::yetkibul(qint32 yetkiIdNo, int Index) {
    QComboBox* cmb = m_cmb[Index];
    // Starts on the general entry, so an id not in the list leaves "Genel Ayarları Kullan"
    // selected.
    cmb->setCurrentIndex(0);
    for (int i = 1; i < cmb->count(); ++i) {
        if (cmb->itemData(i).toInt() == yetkiIdNo) {
            cmb->setCurrentIndex(i);
            return;
        }
    }
}

void frmProfilTasi::btnTasi_Click() {
    // Index -1 means no choice. The general entry, id 0, is an accepted choice on either side.
    if (m_cmb[0]->currentIndex() < 0) {
        bilgi(QStringLiteral("Lütfen Taşınacak Profili Seçiniz"));
        m_cmb[0]->setFocus();
        return;
    }
    if (m_cmb[1]->currentIndex() < 0) {
        bilgi(QStringLiteral("Lütfen Hangi Profile Taşınacağını Seçiniz"));
        m_cmb[1]->setFocus();
        return;
    }
    const qint32 kaynak = m_cmb[0]->currentData().toInt();
    const qint32 hedef = m_cmb[1]->currentData().toInt();
    int sayi = 0;
    try {
        sayi = UyeProfilleri::kullananSayisi(kaynak);
    } catch (const db::DbError&) {
        // Nothing moves without a count.
        core::hataGoster(QStringLiteral("ProfilTasi02"));
        return;
    }
    // With no members on the source profile, nothing moves.
    if (sayi == 0) {
        bilgi(QStringLiteral("Bu profili kullanan üye bulunamadı"));
        return;
    }
    // The question shows the count and the target's name; any answer but Yes stops.
    if (Ui::message(core::programBasligi(),
                    QStringLiteral("Bu profili kullanan ") + QString::number(sayi) +
                        QStringLiteral(" adet üye mevcut.") + QStringLiteral("\r\n") + QStringLiteral("Profili ") +
                        m_cmb[1]->currentText() + QStringLiteral(" profiline taşımak istediğinize eminmisiniz."),
                    Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes)
        return;
    try {
        // Deleted members of the profile move with the live ones.
        UyeProfilleri::tasi(kaynak, hedef);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("ProfilTasi03"));
        return;
    }
    bilgi(QStringLiteral("Profil başarıyla taşındı."));
}

bool frmProfilTasi::tusIsle(QKeyEvent* olay) {
    // Keys with modifiers other than the keypad flag pass unhandled; F5 and Esc click the buttons,
    // so they follow the same path as a mouse click.
    if (olay->modifiers() & ~Qt::KeypadModifier) return false;
    switch (olay->key()) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmProfilTasi"));
        return true;
    case Qt::Key_F5:
        m_btnTasi->click();
        return true;
    case Qt::Key_Escape:
        m_btniptal->click();
        return true;
    default:
        return false;
    }
}
