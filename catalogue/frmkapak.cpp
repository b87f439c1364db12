/*
 * A modal tool window that shows one book cover at the picture's own size. exec first runs
 * kitapkapagigoster, which turns the trimmed barkod into a file through KitapKapagi and loads it
 * into the single label. Only when that works is the window centred on its owner and run;
 * otherwise exec returns Rejected after the not-found message.
 */
#include "catalogue/frmkapak.h"

#include "catalogue/kitapkapagi.h"
#include "core/ortakislemler.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

frmKapak::frmKapak(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKapak"));
    setWindowTitle(QStringLiteral("Kitap Kapağı Önizleme"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->move(0, 0);
}

bool frmKapak::kitapkapagigoster() {
    const QString dosya = katalog::KitapKapagi::dosya(barkod.trimmed());
    QImage resim;
    if (dosya.isEmpty() || !resim.load(dosya)) {
        m_image1->clear();
        platform::Ui::message(core::programBasligi(), QStringLiteral("Bu kitap için kapak resmi bulunamadı"),
                              platform::Ui::Ok, platform::Ui::Icon::Information);
        return false;
    }
    m_image1->setPixmap(QPixmap::fromImage(resim));
    m_image1->resize(resim.size());
    // The window is fixed to the picture's size, so the label at 0,0 fills it exactly.
    setFixedSize(resim.size());
    return true;
}

int frmKapak::exec() {
    if (!kitapkapagigoster()) return QDialog::Rejected;
    // Centred on the window that opened it.
    QWidget* sahip = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    // Moving by the difference of the two centres lines this window's centre up with the owner's:
    // an owner centred at (500,400) and a 200x100 window, whose rect centre is (99,49), gives
    // position (401,351).
    if (sahip && sahip != this) move(sahip->geometry().center() - rect().center());
    return QDialog::exec();
}
