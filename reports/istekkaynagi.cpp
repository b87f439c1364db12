/*
 * Reads what the report bindings need from an open window: the rows of a named data control, box
 * texts, control properties, combo and check box states, grid column captions and fields, and the
 * current row's id. The functions that take a window name call istekPenceresi first, so a closed
 * window fails before any control is looked up. Each failed lookup throws rapor::RaporHatasi
 * naming the window and the control. gecerliId is the exception: after the window check, it
 * returns Null instead of throwing.
 */
#include "reports/istekkaynagi.h"

#include "core/pencereler.h"
#include "core/raporkaynagi.h"
#include "platform/report/raporhatasi.h"

#include "platform/db/dberror.h"
#include "platform/db/recordsetmodel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace raporlar {

std::shared_ptr<rapor::KayitKumesiKaynagi> istekKaynagi(const QString& pencereAdi, const QString& kontrolAdi) {
    // Called only for its check: it throws when the window is not open.
    istekPenceresi(pencereAdi);
    auto kayitlar = core::RaporKaynagi::kayitKumesi(pencereAdi, kontrolAdi);
    if (!kayitlar)
        throw rapor::RaporHatasi(QStringLiteral("%1.%2: veri denetimi yok").arg(pencereAdi, kontrolAdi));
    // The report source shares ownership of the recordset through the shared pointer.
    return std::make_shared<rapor::KayitKumesiKaynagi>(std::shared_ptr<const db::Recordset>(std::move(kayitlar)));
}

QWidget* istekPenceresi(const QString& pencereAdi) {
    QWidget* pencere = core::Pencereler::varsa(pencereAdi);
    if (!pencere) throw rapor::RaporHatasi(QStringLiteral("%1: pencere açık değil").arg(pencereAdi));
    return pencere;
}

QString kutuMetni(const QWidget* pencere, const QString& kutuAdi) {
    // A missing box, or one of a type not handled below, passes through every cast and reaches the
    // throw.
    const QWidget* kutu = pencere->findChild<QWidget*>(kutuAdi);
    if (const auto* k = qobject_cast<const QLineEdit*>(kutu))
        return k->inputMask().isEmpty() ? k->text() : k->displayText();
    if (const auto* k = qobject_cast<const QPlainTextEdit*>(kutu)) return k->toPlainText();
    if (const auto* k = qobject_cast<const QTextEdit*>(kutu)) return k->toPlainText();
    if (const auto* k = qobject_cast<const QComboBox*>(kutu)) return k->currentText();
    if (const auto* k = qobject_cast<const QLabel*>(kutu)) return k->text();
    throw rapor::RaporHatasi(QStringLiteral("%1.%2: kutu yok").arg(pencere->objectName(), kutuAdi));
}

QWidget* istekKontrolu(const QWidget* pencere, const QString& kontrolAdi) {
    // An empty name stands for the window itself, which lets ozellikMetni read the window's own
    // properties.
    if (kontrolAdi.isEmpty()) return const_cast<QWidget*>(pencere);
    QWidget* k = pencere->findChild<QWidget*>(kontrolAdi);
    if (!k) throw rapor::RaporHatasi(QStringLiteral("%1.%2: denetim yok").arg(pencere->objectName(), kontrolAdi));
    return k;
}

QString ozellikMetni(const QWidget* pencere, const QString& kontrolAdi, const char* ozellik) {
    // An unset dynamic property gives an invalid QVariant and counts as missing; a property set to
    // an empty text is returned empty.
    const QVariant deger = istekKontrolu(pencere, kontrolAdi)->property(ozellik);
    if (!deger.isValid())
        throw rapor::RaporHatasi(
            QStringLiteral("%1.%2.%3: özellik yok").arg(pencere->objectName(), kontrolAdi, QLatin1String(ozellik)));
    return deger.toString();
}

int listeSirasi(const QWidget* pencere, const QString& kutuAdi) {
    const auto* k = qobject_cast<const QComboBox*>(istekKontrolu(pencere, kutuAdi));
    if (!k) throw rapor::RaporHatasi(QStringLiteral("%1: liste kutusu değil").arg(kutuAdi));
    // A combo box with no current entry gives -1, which callers receive unchanged.
    return k->currentIndex();
}

bool isaretli(const QWidget* pencere, const QString& kutuAdi) {
    const auto* k = qobject_cast<const QCheckBox*>(istekKontrolu(pencere, kutuAdi));
    if (!k) throw rapor::RaporHatasi(QStringLiteral("%1: onay kutusu değil").arg(kutuAdi));
    return k->isChecked();
}

namespace {

// The shared check for both column readers: the control must be an item view with a model, and the
// column must lie below the model's column count. Hidden columns still count.
const QAbstractItemModel& gridModeli(const QWidget* pencere, const QString& gridAdi, int sutun) {
    const auto* grid = qobject_cast<const QAbstractItemView*>(istekKontrolu(pencere, gridAdi));
    if (!grid || !grid->model() || sutun < 0 || sutun >= grid->model()->columnCount())
        throw rapor::RaporHatasi(QStringLiteral("%1: %2. sütun yok").arg(gridAdi).arg(sutun));
    return *grid->model();
}

} // namespace

QString sutunBasligi(const QWidget* pencere, const QString& gridAdi, int sutun) {
    // The caption comes from the model's horizontal header data, not from the view.
    return gridModeli(pencere, gridAdi, sutun).headerData(sutun, Qt::Horizontal).toString();
}

QString sutunAlani(const QWidget* pencere, const QString& gridAdi, int sutun) {
    const auto* model = qobject_cast<const db::RecordsetModel*>(&gridModeli(pencere, gridAdi, sutun));
    const auto kayitlar = model ? model->recordset() : nullptr;
    // Only a RecordsetModel maps a view column to a recordset field; any other model, or a column
    // without a field, throws.
    const int alan = model ? model->fieldIndexOfColumn(sutun) : -1;
    if (!kayitlar || alan < 0) throw rapor::RaporHatasi(QStringLiteral("%1: %2. sütunun alanı yok").arg(gridAdi).arg(sutun));
    return kayitlar->field(alan).name;
}

QVariant gecerliId(const QString& pencereAdi, const QString& kontrolAdi) {
    istekPenceresi(pencereAdi);
    const auto kayitlar = core::RaporKaynagi::kayitKumesi(pencereAdi, kontrolAdi);
    // An unopened recordset, or one positioned before the first or after the last row, has no
    // current row, so Null is returned.
    if (!kayitlar || !kayitlar->isOpen() || kayitlar->eof() || kayitlar->bof()) return {};
    try {
        return kayitlar->value(QStringLiteral("id"));
    } catch (const db::DbError&) {
        return {};
    }
}

} // namespace raporlar
