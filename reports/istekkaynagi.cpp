#include "reports/istekkaynagi.h"

#include "core/pencereler.h"
#include "core/raporkaynagi.h"
#include "platform/report/raporhatasi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace raporlar {

std::shared_ptr<rapor::KayitKumesiKaynagi> istekKaynagi(const QString& pencereAdi, const QString& kontrolAdi) {
    istekPenceresi(pencereAdi);
    auto kayitlar = core::RaporKaynagi::kayitKumesi(pencereAdi, kontrolAdi);
    if (!kayitlar)
        throw rapor::RaporHatasi(QStringLiteral("%1.%2: veri denetimi yok").arg(pencereAdi, kontrolAdi));
    return std::make_shared<rapor::KayitKumesiKaynagi>(std::shared_ptr<const db::Recordset>(std::move(kayitlar)));
}

QWidget* istekPenceresi(const QString& pencereAdi) {
    QWidget* pencere = core::Pencereler::varsa(pencereAdi);
    if (!pencere) throw rapor::RaporHatasi(QStringLiteral("%1: pencere açık değil").arg(pencereAdi));
    return pencere;
}

QString kutuMetni(const QWidget* pencere, const QString& kutuAdi) {
    const QWidget* kutu = pencere->findChild<QWidget*>(kutuAdi);
    if (const auto* k = qobject_cast<const QLineEdit*>(kutu))
        return k->inputMask().isEmpty() ? k->text() : k->displayText();
    if (const auto* k = qobject_cast<const QPlainTextEdit*>(kutu)) return k->toPlainText();
    if (const auto* k = qobject_cast<const QTextEdit*>(kutu)) return k->toPlainText();
    if (const auto* k = qobject_cast<const QComboBox*>(kutu)) return k->currentText();
    if (const auto* k = qobject_cast<const QLabel*>(kutu)) return k->text();
    throw rapor::RaporHatasi(QStringLiteral("%1.%2: kutu yok").arg(pencere->objectName(), kutuAdi));
}

} // namespace raporlar
