#pragma once
// A day date box ("dd.MM.yyyy") used as a person does, through its window: entered with Tab or a click on one of its
// parts, a date typed with its dots, left with Tab.
#include "support/pencereyeyaz.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

namespace testdestek {

// The text field of a date box.
inline QLineEdit* tarihAlani(const QDateTimeEdit* kutu) {
    return kutu->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// Clicks, through the box's window, between the first two digits of a part: 0 the day, 1 the month, 2 the year.
inline void tarihBolumuneTikla(QDateTimeEdit* kutu, int bolum) {
    QLineEdit* alan = tarihAlani(kutu);
    const int hedef = 3 * bolum + 1;
    const int y = alan->height() / 2;
    int x = 0;
    while (x < alan->width() && alan->cursorPositionAt(QPoint(x, y)) < hedef)
        ++x;
    QWidget* pencere = kutu->window();
    QTest::mouseClick(pencere->windowHandle(), Qt::LeftButton, {}, alan->mapTo(pencere, QPoint(x + 1, y)));
}

// Enters the box with Tab, through its window, from the control before it in the window's tab order.
inline void tablaGir(QDateTimeEdit* kutu) {
    QWidget* onceki = kutu->previousInFocusChain();
    while (onceki != kutu && !((onceki->focusPolicy() & Qt::TabFocus) && onceki->isVisible() && onceki->isEnabled()))
        onceki = onceki->previousInFocusChain();
    onceki->setFocus();
    QTest::keyClick(kutu->window()->windowHandle(), Qt::Key_Tab);
}

// A date typed into a box and the date it must give.
struct TarihYazimi {
    const char* yazilan;
    QDate beklenen;
};

// What a librarian types into a due or end date that holds 30.03.2024 ("\b" is a Backspace).
inline const TarihYazimi kTarihYazimlari[] = {
    {"20.02.2027", QDate(2027, 2, 20)}, {"07.11.2025", QDate(2025, 11, 7)}, {"5.3.2027", QDate(2027, 3, 5)},
    {"20022027", QDate(2027, 2, 20)},   {"31.02.2027", QDate(2027, 2, 28)},
    // A Backspace right after a finished part moved on takes that part back to be typed again.
    {"20.04\b3.2027", QDate(2027, 3, 20)}, {"2004\b032027", QDate(2027, 3, 20)},
};

// What a box left holding a date shows and holds. Answers what went wrong, empty when nothing: a text shown that is
// not the date it holds, a date other than beklenen.
inline std::string tarihDenetimi(const QDateTimeEdit* kutu, const QDate& beklenen) {
    const QString gosterilen = tarihAlani(kutu)->text();
    const QString tarih = kutu->date().toString(QStringLiteral("dd.MM.yyyy"));
    if (gosterilen != tarih) return QStringLiteral("gösterilen %1, tarih %2").arg(gosterilen, tarih).toStdString();
    if (kutu->date() != beklenen) return QStringLiteral("tarih %1").arg(tarih).toStdString();
    return {};
}

// Types metin into the box entered with Tab and leaves it with Tab. Answers what went wrong, empty when nothing: the
// box not entered or not left, or what tarihDenetimi finds.
inline std::string tablaYaz(QDateTimeEdit* kutu, const QString& metin, const QDate& beklenen) {
    tablaGir(kutu);
    if (QApplication::focusWidget() != kutu) return "kutuya girilmedi";
    pencereyeYaz(kutu->window()->windowHandle(), metin);
    QTest::keyClick(kutu->window()->windowHandle(), Qt::Key_Tab);
    if (QApplication::focusWidget() == kutu) return "kutudan çıkılmadı";
    return tarihDenetimi(kutu, beklenen);
}

// Clicks a part of the box (0 the day, 1 the month, 2 the year), types metin and leaves the box with Tab. Answers
// what went wrong, as tablaYaz does.
inline std::string tiklayipYaz(QDateTimeEdit* kutu, int bolum, const QString& metin, const QDate& beklenen) {
    tarihBolumuneTikla(kutu, bolum);
    if (QApplication::focusWidget() != kutu) return "tıklanınca odak almadı";
    pencereyeYaz(kutu->window()->windowHandle(), metin);
    QTest::keyClick(kutu->window()->windowHandle(), Qt::Key_Tab);
    if (QApplication::focusWidget() == kutu) return "kutudan çıkılmadı";
    return tarihDenetimi(kutu, beklenen);
}

// A part clicked, the digits typed, and the date they must give in a box that holds 30.03.2024.
struct TarihTiklamasi {
    int bolum;
    const char* yazilan;
    QDate beklenen;
};
inline const TarihTiklamasi kTarihTiklamalari[] = {
    {0, "12", QDate(2024, 3, 12)},
    {1, "11", QDate(2024, 11, 30)},
    {1, "2", QDate(2024, 2, 29)},
    {2, "2025", QDate(2025, 3, 30)},
};

// Tries every typing of kTarihYazimlari and kTarihTiklamalari on the box, each from 30.03.2024. Answers the
// failures, one a line, empty when none. Where given, pencereDenetimi checks the window after each date typed (what
// its rules show for the date), answering what went wrong.
inline std::string tarihYazimlariniDene(QDateTimeEdit* kutu,
                                        const std::function<std::string(const QDate&)>& pencereDenetimi = {}) {
    std::string hatalar;
    const auto ekle = [&](const char* yazilan, std::string hata, const QDate& beklenen) {
        if (hata.empty() && pencereDenetimi) hata = pencereDenetimi(beklenen);
        if (!hata.empty()) hatalar += std::string(yazilan) + ": " + hata + "\n";
    };
    for (const TarihYazimi& d : kTarihYazimlari) {
        kutu->setDate(QDate(2024, 3, 30));
        ekle(d.yazilan, tablaYaz(kutu, QString::fromLatin1(d.yazilan), d.beklenen), d.beklenen);
    }
    for (const TarihTiklamasi& t : kTarihTiklamalari) {
        kutu->setDate(QDate(2024, 3, 30));
        ekle(t.yazilan, tiklayipYaz(kutu, t.bolum, QString::fromLatin1(t.yazilan), t.beklenen), t.beklenen);
    }
    return hatalar;
}

} // namespace testdestek
