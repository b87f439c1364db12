/*
 * A modal tool window that shows the count from raporlar::okunanKitapSayisi in large bold type
 * between two caption lines, and counts again on every show.
 */
#include "reports/frmsayac.h"

#include "core/ortakislemler.h"
#include "reports/istatistikhesabi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int twip(int t) {
    return (t + 7) / 15;
}

// Each caption is a bold, centred label in the named font at the given point size; the count label
// is the largest.
QLabel* buyukEtiket(QWidget* ebeveyn, const QString& ad, const QString& metin, double punto) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setObjectName(ad);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(punto);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmSayac::frmSayac(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSayac"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Okuma Sayacı"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(buyukEtiket(this, QStringLiteral("Label1"), QStringLiteral("Bu Güne Kadar Kütüphanenizde"), 24));
    ana->addStretch(1);
    m_label2 = buyukEtiket(this, QStringLiteral("Label2"), QStringLiteral("00000000"), 29.25);
    ana->addWidget(m_label2);
    ana->addWidget(buyukEtiket(this, QStringLiteral("Label3"), QStringLiteral("kitap okundu"), 24));
    ana->addStretch(1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    auto* iptal = new QPushButton(QStringLiteral("[ESC] İptal"), this);
    iptal->setObjectName(QStringLiteral("btniptal"));
    iptal->setToolTip(QStringLiteral("Formu kapatmak için tıklayın"));
    // The button is not auto-default, so Enter does not press it; Esc still rejects the dialog.
    iptal->setAutoDefault(false);
    iptal->setMinimumSize(twip(1500), twip(450));
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    alt->addWidget(iptal);
    ana->addLayout(alt);
    // The window is fixed at 761 by 470 pixels.
    setFixedSize(twip(11415), twip(7050));
}

void frmSayac::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    formYukle();
}

void frmSayac::formYukle() {
    const qint64 sayi = raporlar::okunanKitapSayisi();
    // A negative count means it could not be read: "Ist02" is shown and the label keeps its
    // current text.
    if (sayi < 0) {
        core::hataGoster(QStringLiteral("Ist02"));
        return;
    }
    m_label2->setText(raporlar::sayacYazisi(sayi));
}
