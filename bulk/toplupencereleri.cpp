/*
 * Registers the bulk windows by name and holds the helpers they share: the plain keys of windows
 * without a list, reading a value list from the database, and building combo boxes. degerListesi
 * opens a connection of its own, without a transaction.
 */
#include "bulk/toplupencereleri.h"

#include "bulk/frmtoplukitap.h"
#include "bulk/frmtopluraf.h"
#include "bulk/frmtopluuye.h"
#include "bulk/frmtopluuyegrp.h"
#include "bulk/frmtopluuyefoto.h"
#include "bulk/toplusilpenceresi.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "core/yazilabilirkutu.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QComboBox>
#include <QKeyEvent>
#include "core/kayitpenceresi.h"
#include "core/ortakislemler.h"
#include <QLineEdit>

namespace toplu {

void topluPencereleriniKaydet() {
    // Each name is tied to a factory that creates the window with no parent.
    core::Pencereler::kaydet(QStringLiteral("frmTopluKitap"), [] { return new frmTopluKitap; });
    core::Pencereler::kaydet(QStringLiteral("frmTopluRaf"), [] { return new frmTopluRaf; });
    core::Pencereler::kaydet(QStringLiteral("frmTopluUye"), [] { return new frmTopluUye; });
    core::Pencereler::kaydet(QStringLiteral("frmTopluUyeGrp"), [] { return new frmTopluUyeGrp; });
    core::Pencereler::kaydet(QStringLiteral("frmTopluKitapSil"), [] { return new frmTopluKitapSil; });
    core::Pencereler::kaydet(QStringLiteral("frmTopluUyeSil"), [] { return new frmTopluUyeSil; });
    core::Pencereler::kaydet(QStringLiteral("frmTopluUyeFoto"), [] { return new frmTopluUyeFoto; });
}

bool duzTusu(core::KayitPenceresi* pencere, QKeyEvent* tus) {
    // Modified keys are not taken, so the caller can handle them.
    if (tus->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (tus->key()) {
    case Qt::Key_F1:
        core::yardimAc(pencere->objectName());
        return true;
    case Qt::Key_F2:
        // F2 and F6 go through the window's own bar_ButtonClick, so each window decides what
        // "duzelt" and "atemizle" do.
        pencere->bar_ButtonClick(QStringLiteral("duzelt"));
        return true;
    case Qt::Key_F6:
        pencere->bar_ButtonClick(QStringLiteral("atemizle"));
        return true;
    case Qt::Key_Escape:
        pencere->reject();
        return true;
    default:
        return false;
    }
}

// The statement runs read-only on its own connection. A connection or query error propagates.
QStringList degerListesi(const QString& sql, const QString& bosKayit) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    rs.open(sql, cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList degerler;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant v = rs.value(0);
        // Null values are skipped. For example, rows "A", Null and "" with bosKayit "(Boş)" give
        // ["A", "(Boş)"], and without bosKayit they give ["A"]. Duplicates are removed only if the
        // statement itself removes them.
        if (v.isNull()) continue;
        const QString metin = v.toString();
        if (metin.isEmpty()) {
            if (!bosKayit.isEmpty()) degerler << bosKayit;
        } else {
            degerler << metin;
        }
    }
    return degerler;
}

void listeDoldur(QComboBox* kutu, const QStringList& degerler) {
    kutu->clear();
    kutu->addItems(degerler);
    // Index -1 plus an empty edit text leaves no item chosen and the box blank.
    kutu->setCurrentIndex(-1);
    kutu->setEditText(QString());
}

QComboBox* secimKutusu(QWidget* ust, const QString& ad, const QStringList& secenekler) {
    auto* k = new QComboBox(ust);
    k->setObjectName(ad);
    k->addItems(secenekler);
    // A fixed-choice box starts on its first item.
    k->setCurrentIndex(0);
    return k;
}

QComboBox* veriKutusu(QWidget* ust, const QString& ad) {
    auto* k = new QComboBox(ust);
    k->setObjectName(ad);
    // The box is made editable through yazilabilirYap and kept at least 200 pixels wide.
    core::yazilabilirYap(k);
    k->setMinimumWidth(200);
    return k;
}

} // namespace toplu
