#include "platform/ui/tarihkutusu.h"

#include "platform/clock/clock.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <array>

namespace platform {

namespace {

// Opens the calendar as a press on the box's drop-down button does, so that it is placed and filled as then.
void takvimiAc(QDateTimeEdit* kutu) {
    const QPointF dugme = takvimDugmesi(kutu).center();
    QMouseEvent basma(QEvent::MouseButtonPress, dugme, kutu->mapToGlobal(dugme), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(kutu, &basma);
}

// Alt with Up or Down in a date box with a calendar: Down opens the calendar, and neither steps the date.
bool altOku(QDateTimeEdit* kutu, QKeyEvent* tus) {
    if (tus->key() != Qt::Key_Down && tus->key() != Qt::Key_Up) return false;
    const Qt::KeyboardModifiers degistirici = tus->modifiers() & ~Qt::KeypadModifier;
    if (!(degistirici & Qt::AltModifier) || !kutu->calendarPopup()) return false;
    if (tus->key() == Qt::Key_Down && degistirici == Qt::AltModifier && !kutu->isReadOnly()) takvimiAc(kutu);
    tus->accept();
    return true;
}

// The day date's parts in their order: day, month, year, where each stands in the text and how wide it is.
constexpr int kGun = 0, kAy = 1, kYil = 2;
constexpr std::array<int, 3> kBolumBasi{0, 3, 6};
constexpr std::array<int, 3> kBolumBoyu{2, 2, 4};
constexpr std::array<QDateTimeEdit::Section, 3> kBolumler{QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection,
                                                          QDateTimeEdit::YearSection};
constexpr int kMetinBoyu = 10;

// Whether the box takes a day date typed by these rules.
bool gunTarihi(const QDateTimeEdit* kutu) {
    return kutu->displayFormat() == QLatin1String("dd.MM.yyyy") && !kutu->isReadOnly() && kutu->isEnabled();
}

QLineEdit* yaziAlani(const QDateTimeEdit* kutu) {
    return kutu->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// The part the box's cursor is in (the day when it is in none).
int imlecBolumu(const QDateTimeEdit* kutu) {
    const auto bulunan = std::find(kBolumler.begin(), kBolumler.end(), kutu->currentSection());
    return bulunan == kBolumler.end() ? kGun : int(bulunan - kBolumler.begin());
}

// The typing under way. Only the box with the focus is typed into, so one is enough.
struct Yazim {
    QPointer<QDateTimeEdit> kutu; // the box typed into; none between typings
    int bolum = kGun;             // the part typed into
    QString tampon;               // the digits typed into it so far
    bool yaziliyor = false;       // the part shows the digits typed, not the date's own
    bool ilerledi = false;        // the last digit finished a part and moved on
    int biten = kGun;             // the part that digit finished
    int gun = 1;                  // the day typed, kept whole while the month and the year are typed after it
    QString metin;                // the text the box was left showing, to notice a date set from elsewhere
    QDate duyurulan;              // the date the box's window was last told of; the typing's dates wait until it ends
};

Yazim& yazim() {
    static Yazim y;
    return y;
}

// Sets the box's date as a step of the typing: the box's window is not told of it until the typing ends.
void sessizKur(QDateTimeEdit* kutu, const QDate& tarih) {
    const QSignalBlocker sessiz(kutu);
    kutu->setDate(tarih);
}

// Whether y still speaks of what kutu shows: nothing set its date from elsewhere since.
bool gecerli(const Yazim& y, const QDateTimeEdit* kutu) {
    const QLineEdit* alan = yaziAlani(kutu);
    return y.kutu == kutu && alan && alan->text() == y.metin;
}

// Shows the box's date with the part typed into selected, and, while a part is being typed, the digits typed in
// its place.
void goster(Yazim& y) {
    QDateTimeEdit* kutu = y.kutu;
    QLineEdit* alan = yaziAlani(kutu);
    kutu->setDate(kutu->date()); // the box's own text of its date, should typed digits stand in it
    if (alan->text().size() != kMetinBoyu) {
        // The special value: no parts to show.
        y.yaziliyor = false;
        y.tampon.clear();
        y.metin = alan->text();
        return;
    }
    kutu->setSelectedSection(kBolumler.at(y.bolum));
    if (y.yaziliyor) {
        QString metin = alan->text();
        metin.replace(kBolumBasi.at(y.bolum), kBolumBoyu.at(y.bolum),
                      y.tampon.leftJustified(kBolumBoyu.at(y.bolum), u'_'));
        // The box itself keeps its date: the digits are shown, not yet read.
        const QSignalBlocker sessiz(alan);
        alan->setText(metin);
        alan->setSelection(kBolumBasi.at(y.bolum), kBolumBoyu.at(y.bolum));
    }
    y.metin = alan->text();
}

// The typing in kutu, begun afresh when there is none or the box's date was set from elsewhere since.
Yazim& yazimi(QDateTimeEdit* kutu) {
    Yazim& y = yazim();
    if (gecerli(y, kutu)) return y;
    y = Yazim{};
    y.kutu = kutu;
    y.duyurulan = kutu->date();
    if (!kutu->specialValueText().isEmpty() && kutu->date() == kutu->minimumDate()) {
        // An empty box: the date is typed over today's, from its day.
        sessizKur(kutu, std::clamp(Clock::today(), kutu->minimumDate(), kutu->maximumDate()));
        kutu->setSelectedSection(QDateTimeEdit::DaySection);
    }
    y.gun = kutu->date().day();
    y.metin = yaziAlani(kutu)->text();
    return y;
}

// Sets the part typed into to deger, with the other parts as the box holds them. A day past the end of the month
// gives the month's last day; the date stays within the box's range.
void uygula(Yazim& y, int deger) {
    QDateTimeEdit* kutu = y.kutu;
    int yil = kutu->date().year();
    int ay = kutu->date().month();
    if (y.bolum == kGun)
        y.gun = std::clamp(deger, 1, 31);
    else if (y.bolum == kAy)
        ay = std::clamp(deger, 1, 12);
    else
        yil = std::max(deger, 1);
    const QDate tarih(yil, ay, std::min(y.gun, QDate(yil, ay, 1).daysInMonth()));
    sessizKur(kutu, std::clamp(tarih, kutu->minimumDate(), kutu->maximumDate()));
}

// Begins typing into the part the cursor is in, when no part is being typed.
void bolumeBasla(Yazim& y) {
    if (y.yaziliyor) return;
    y.bolum = imlecBolumu(y.kutu);
    y.tampon.clear();
    y.yaziliyor = true;
}

// Ends the part being typed: a day or a month as it stands, a year that is not whole dropped.
void bolumuBitir(Yazim& y) {
    if (!y.yaziliyor) return;
    y.yaziliyor = false;
    const int deger = y.tampon.toInt();
    y.tampon.clear();
    if (y.bolum != kYil && deger >= 1) uygula(y, deger);
}

// The typing is complete: the box tells its window of the date typed, once, as a change of its date. The window's
// answer may set another date; the part the cursor was in stays selected.
void duyur(Yazim& y) {
    QDateTimeEdit* kutu = y.kutu;
    const QDate yazilan = kutu->date();
    if (yazilan == y.duyurulan) return;
    QLineEdit* alan = yaziAlani(kutu);
    const QDateTimeEdit::Section bolum = kutu->currentSection();
    const bool secili = alan->hasSelectedText();
    sessizKur(kutu, y.duyurulan);
    y.duyurulan = yazilan; // told once, even should the window's answer leave the box at once
    kutu->setDate(yazilan);
    if (y.kutu != kutu) return; // the window's answer took the focus elsewhere, which ended the typing
    y.duyurulan = kutu->date();
    if (alan->text().size() == kMetinBoyu) {
        if (secili)
            kutu->setSelectedSection(bolum);
        else
            kutu->setCurrentSection(bolum);
    }
    y.metin = alan->text();
}

// Whether kutu goes away with its window: the window, or a part of it that holds the box, is being hidden (a window
// hides itself as it is deleted, before its controls go).
bool gidiyor(const QWidget* kutu) {
    for (const QWidget* w = kutu; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->isHidden()) return true;
    return false;
}

// The box goes away while a date is being typed into it: its window is not told of the date, whose rule may belong
// to a window already being destroyed, and the box holds the date the window last heard of, to show should the
// window be shown again.
void birak(QDateTimeEdit* kutu) {
    const Yazim& y = yazim();
    if (gecerli(y, kutu)) sessizKur(kutu, y.duyurulan);
}

// Where the typing in kutu ends: a part by a click, also the typing itself (told to the window) when tamam, as
// another key or leaving the box does.
void bitir(QDateTimeEdit* kutu, bool tamam = true) {
    Yazim& y = yazim();
    if (y.kutu != kutu) return;
    if (!gecerli(y, kutu)) {
        y = Yazim{};
        return;
    }
    y.ilerledi = false;
    if (y.yaziliyor) {
        bolumuBitir(y);
        goster(y);
    }
    if (tamam) duyur(y);
}

void rakamYaz(QDateTimeEdit* kutu, QChar rakam) {
    Yazim& y = yazimi(kutu);
    bolumeBasla(y);
    y.tampon += rakam;
    const int deger = y.tampon.toInt();
    const int boy = int(y.tampon.size());
    // A day from 4 and a month from 2 take no second digit.
    const bool tamam = y.bolum == kYil ? boy == kBolumBoyu.at(kYil) : boy == 2 || deger > (y.bolum == kGun ? 3 : 1);
    y.ilerledi = tamam;
    if (tamam) {
        y.biten = y.bolum;
        y.yaziliyor = false;
        y.tampon.clear();
        uygula(y, deger);
        if (y.bolum != kYil) ++y.bolum;
    }
    goster(y);
    // A year typed in full completes the date.
    if (tamam && y.biten == kYil) duyur(y);
}

void ayiriciYaz(QDateTimeEdit* kutu) {
    Yazim& y = yazimi(kutu);
    if (y.ilerledi) {
        // The part was finished by its digits and has moved on already.
        y.ilerledi = false;
        return;
    }
    if (y.yaziliyor && y.bolum == kYil) return; // a year is typed in four digits
    if (!y.yaziliyor) y.bolum = imlecBolumu(kutu);
    bolumuBitir(y);
    if (y.bolum != kYil) ++y.bolum;
    goster(y);
}

void silmeYaz(QDateTimeEdit* kutu, bool geri) {
    Yazim& y = yazimi(kutu);
    const bool geriDon = geri && y.ilerledi;
    y.ilerledi = false;
    if (geriDon) {
        // Right after a part typed in full moved on, Backspace takes that part back to be typed again.
        y.bolum = y.biten;
        y.tampon.clear();
        y.yaziliyor = true;
    } else if (!y.yaziliyor) {
        bolumeBasla(y);
    } else if (geri) {
        y.tampon.chop(1);
    } else {
        y.tampon.clear();
    }
    goster(y);
}

enum class Yazi { Yok, Rakam, Ayirici, Geri, Sil };

// A modifier pressed alone is held for the key it goes with ("/" is Shift+7 on a Turkish keyboard): it neither types
// nor ends the typing.
bool yalnizDegistirici(const QKeyEvent* tus) {
    switch (tus->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

// What a key types into a day date.
Yazi yazisi(const QKeyEvent* tus) {
    if (tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return Yazi::Yok;
    if (tus->key() == Qt::Key_Backspace) return Yazi::Geri;
    if (tus->key() == Qt::Key_Delete) return Yazi::Sil;
    const QString metin = tus->text();
    if (metin.size() != 1) return Yazi::Yok;
    const QChar c = metin.front();
    if (c >= u'0' && c <= u'9') return Yazi::Rakam;
    if (c == u'.' || c == u'/' || c == u'-') return Yazi::Ayirici;
    return Yazi::Yok;
}

// A press anywhere but in the box typed into ends the typing there, as leaving the box does: a button that takes
// no focus acts on the date typed.
void disariBasildi(QObject* alici) {
    QDateTimeEdit* kutu = yazim().kutu;
    auto* yer = qobject_cast<QWidget*>(alici);
    if (!kutu || !yer || yer == kutu || kutu->isAncestorOf(yer)) return;
    bitir(kutu);
}

bool tusOku(QDateTimeEdit* kutu, QKeyEvent* tus) {
    if (tus->type() == QEvent::KeyPress && altOku(kutu, tus)) return true;
    if (!gunTarihi(kutu)) return false;
    if (tus->type() == QEvent::KeyPress && (tus->key() == Qt::Key_Tab || tus->key() == Qt::Key_Backtab) &&
        !(tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Tab leaves the box from any part: the toolkit's Tab would walk the parts first, and leaves from the last
        // one the way it goes.
        bitir(kutu);
        const bool geri = tus->key() == Qt::Key_Backtab || (tus->modifiers() & Qt::ShiftModifier);
        kutu->setCurrentSection(geri ? QDateTimeEdit::DaySection : QDateTimeEdit::YearSection);
        return false;
    }
    if (yalnizDegistirici(tus)) return false;
    const Yazi yazi = yazisi(tus);
    if (yazi == Yazi::Yok) {
        // Any other key acts on the date as the box shows it.
        bitir(kutu);
        return false;
    }
    // A typing key is the box's own, as any text box's: the toolkit tells the shortcuts so.
    if (tus->type() != QEvent::KeyPress) return false;
    switch (yazi) {
    case Yazi::Rakam:
        rakamYaz(kutu, tus->text().front());
        break;
    case Yazi::Ayirici:
        ayiriciYaz(kutu);
        break;
    case Yazi::Geri:
        silmeYaz(kutu, true);
        break;
    default:
        silmeYaz(kutu, false);
        break;
    }
    tus->accept();
    return true;
}

} // namespace

QRect takvimDugmesi(const QDateTimeEdit* kutu) {
    // The box lays itself out as an editable drop-down while it has a calendar.
    QStyleOptionComboBox secenek;
    secenek.initFrom(kutu);
    secenek.editable = true;
    secenek.subControls = QStyle::SC_All;
    return kutu->style()->subControlRect(QStyle::CC_ComboBox, &secenek, QStyle::SC_ComboBoxArrow, kutu);
}

bool tarihKutusununOlayi(QObject* alici, QEvent* olay, TarihKutusuSonrasi& sonra) {
    switch (olay->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        auto* kutu = qobject_cast<QDateTimeEdit*>(alici);
        return kutu && tusOku(kutu, static_cast<QKeyEvent*>(olay));
    }
    case QEvent::FocusOut: {
        auto* kutu = qobject_cast<QDateTimeEdit*>(alici);
        if (kutu && yazim().kutu == kutu) {
            if (gidiyor(kutu))
                birak(kutu);
            else
                bitir(kutu);
            yazim() = Yazim{};
        }
        return false;
    }
    case QEvent::FocusIn: {
        auto* kutu = qobject_cast<QDateTimeEdit*>(alici);
        const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
        if (kutu && gunTarihi(kutu) && (neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason)) {
            sonra.kutu = kutu;
            sonra.gun = true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        if (olay->type() == QEvent::MouseButtonPress) disariBasildi(alici);
        auto* alan = qobject_cast<QLineEdit*>(alici);
        auto* kutu = alan ? qobject_cast<QDateTimeEdit*>(alan->parent()) : nullptr;
        if (!kutu || !gunTarihi(kutu) || static_cast<QMouseEvent*>(olay)->button() != Qt::LeftButton) return false;
        if (olay->type() == QEvent::MouseButtonPress) bitir(kutu, false);
        sonra.kutu = kutu;
        return false;
    }
    default:
        return false;
    }
}

void tarihKutusununBolumunuSec(const TarihKutusuSonrasi& sonra) {
    QDateTimeEdit* kutu = sonra.kutu;
    if (!kutu || !gunTarihi(kutu)) return;
    const QLineEdit* alan = yaziAlani(kutu);
    if (!alan || alan->text().size() != kMetinBoyu) return;
    kutu->setSelectedSection(sonra.gun ? QDateTimeEdit::DaySection : kBolumler.at(imlecBolumu(kutu)));
    Yazim& y = yazim();
    if (y.kutu == kutu) y.metin = alan->text();
}

} // namespace platform
