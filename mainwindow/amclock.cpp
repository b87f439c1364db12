/*
 * Draws an analogue clock as a widget and lets the user set it by dragging the hands. drawFace
 * paints the dial once into m_face and records the minute- and hour-hand lengths as fractions of
 * the radius; paintEvent copies that pixmap and draws the hands over it from m_hour, m_minute and
 * m_second. Time comes in as text through setClockTime and parseTime, or from the pointer through
 * setTimeAt. drawHands then rebuilds the stored text from those numbers, so ClockTime reads back
 * zero-padded. Mouse and key presses are passed on as signals with numeric codes, and a property
 * map carries every setting.
 */
#include "mainwindow/amclock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// Greys of the hands: darkGrey fills the line-style hour hand and the flat minute hand, lightGrey
// the face of the shaded hands.
const QColor darkGrey(0x80, 0x80, 0x80);
const QColor lightGrey(0xc0, 0xc0, 0xc0);

// The default back colour, taken from the application palette by the constructor and by
// ReadProperties when the map holds no colour.
QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

// The number a text starts with, blanks ignored; 0 when none.
float textNumber(const QString& text) {
    // Builds the leading number character by character: " 7:" gives 7, "1.2.3" stops at the second
    // point and gives 1.2, "ab" gives 0.
    QString digits;
    bool point = false;
    for (const QChar c : text) {
        if (c == u' ') continue;
        // Only ASCII digits count; any other digit character ends the scan.
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
        } else if (c == u'.' && !point) {
            point = true;
            digits += c;
        } else if ((c == u'-' || c == u'+') && digits.isEmpty()) {
            digits += c;
        } else {
            break;
        }
    }
    // An empty result or a lone sign or point fails to convert, so the field reads as 0.
    bool ok = false;
    const float value = digits.toFloat(&ok);
    return ok ? value : 0.0f;
}

// VB mouse button and shift codes.
int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The flags combine by OR, so Shift with Alt gives 5 and Ctrl with Shift gives 3.
int shiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

// The key code of the Windows keyboard for a Qt key: letters and digits are their capital ASCII codes.
int keyCode(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    // The function keys run on from 112, so F1 gives 112 and F5 gives 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    // Any other key passes its Qt code through unchanged.
    default:
        return key;
    }
}

} // namespace

// m_degree is derived from m_pi, which the header declares first and so is already set; clockPoint
// uses it to turn degrees into radians.
AMClock::AMClock(QWidget* parent) : QWidget(parent), m_pi(4.0 * std::atan(1.0)), m_degree(m_pi / 180.0) {
    setObjectName(QStringLiteral("AMClock"));
    setFocusPolicy(Qt::StrongFocus);
    // The face needs the back colour and the radius before it is drawn. m_radius is set here from
    // the 97×97 size hint (48.5) because drawFace reads it.
    m_bkgColor = buttonFace();
    resize(sizeHint());
    m_radius = width() / 2.0;
    drawFace();
    drawHands();
}

// Properties ---------------------------------------------------------------------------------------------------

void AMClock::setEnabled(bool on) {
    QWidget::setEnabled(on);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

void AMClock::setShowTime(bool on) {
    m_showTime = on;
    Q_EMIT PropertyChanged(QStringLiteral("ShowTime"));
    drawHands();
}

void AMClock::setClockTime(const QString& time) {
    // "12:5" becomes "12:5    " and "12:30:45pm" becomes "12:30:45".
    m_timeText = time.left(8).leftJustified(8, u' ');
    Q_EMIT PropertyChanged(QStringLiteral("ClockTime"));
    // Parsing comes before drawHands because drawHands rewrites the text from the parsed numbers.
    parseTime();
    drawHands();
}

void AMClock::setSecondHand(bool on) {
    m_secondHand = on;
    Q_EMIT PropertyChanged(QStringLiteral("SecondHand"));
    drawHands();
}

void AMClock::setViewClock(int view) {
    m_viewClock = view;
    Q_EMIT PropertyChanged(QStringLiteral("ViewClock"));
    drawFace();
    drawHands();
}

void AMClock::setViewHand(int view) {
    m_viewHand = view;
    Q_EMIT PropertyChanged(QStringLiteral("ViewHand"));
    drawHands();
}

void AMClock::setMinuteLabels(bool on) {
    m_minuteLabels = on;
    Q_EMIT PropertyChanged(QStringLiteral("MinuteLabels"));
    drawFace();
    drawHands();
}

void AMClock::setClockBkgColor(const QColor& colour) {
    m_bkgColor = colour;
    Q_EMIT PropertyChanged(QStringLiteral("ClockBkgColor"));
}

void AMClock::setColorHourLables(const QColor& colour) {
    m_colorHourLabels = colour;
    Q_EMIT PropertyChanged(QStringLiteral("ColorHourLables"));
}

void AMClock::setHourLabels(bool on) {
    m_hourLabels = on;
    Q_EMIT PropertyChanged(QStringLiteral("HourLabels"));
}

void AMClock::setColorMinuteLables(const QColor& colour) {
    m_colorMinuteLabels = colour;
    Q_EMIT PropertyChanged(QStringLiteral("ColorMinuteLables"));
    drawFace();
}

void AMClock::setColorMinutePoints(const QColor& colour) {
    m_colorMinutePoints = colour;
    Q_EMIT PropertyChanged(QStringLiteral("ColorMinutePoints"));
    drawFace();
}

void AMClock::setColorHourPoints(const QColor& colour) {
    m_colorHourPoints = colour;
    Q_EMIT PropertyChanged(QStringLiteral("ColorHourPoints"));
    drawFace();
}

void AMClock::setColorSecondHand(const QColor& colour) {
    m_colorSecondHand = colour;
    Q_EMIT PropertyChanged(QStringLiteral("ColorSecondHand"));
    drawFace();
}

// Colours go in as QColor values, which ReadProperties reads back with value<QColor>(); each key
// must match the one ReadProperties looks up.
void AMClock::WriteProperties(QVariantMap& bag) const {
    bag.insert(QStringLiteral("Enabled"), isEnabled());
    bag.insert(QStringLiteral("ShowTime"), m_showTime);
    bag.insert(QStringLiteral("ClockTime"), m_timeText);
    bag.insert(QStringLiteral("SecondHand"), m_secondHand);
    bag.insert(QStringLiteral("ViewClock"), m_viewClock);
    bag.insert(QStringLiteral("ViewHand"), m_viewHand);
    bag.insert(QStringLiteral("MinuteLabels"), m_minuteLabels);
    bag.insert(QStringLiteral("ClockBkgColor"), m_bkgColor);
    bag.insert(QStringLiteral("ColorHourLables"), m_colorHourLabels);
    bag.insert(QStringLiteral("HourLabels"), m_hourLabels);
    bag.insert(QStringLiteral("ColorMinuteLables"), m_colorMinuteLabels);
    bag.insert(QStringLiteral("ColorMinutePoints"), m_colorMinutePoints);
    bag.insert(QStringLiteral("ColorHourPoints"), m_colorHourPoints);
    bag.insert(QStringLiteral("ColorSecondHand"), m_colorSecondHand);
}

void AMClock::ReadProperties(const QVariantMap& bag) {
    // Each helper falls back to its default when the key is missing; a colour also falls back when
    // the stored value is not a valid colour.
    auto flag = [&bag](const char* name, bool fallback) { return bag.value(QLatin1String(name), fallback).toBool(); };
    auto number = [&bag](const char* name, int fallback) { return bag.value(QLatin1String(name), fallback).toInt(); };
    auto colour = [&bag](const char* name, const QColor& fallback) {
        const QColor c = bag.value(QLatin1String(name)).value<QColor>();
        return c.isValid() ? c : fallback;
    };
    // Fields are set directly, and QWidget::setEnabled is called instead of this class's setter,
    // so no PropertyChanged is raised while loading.
    QWidget::setEnabled(flag("Enabled", true));
    m_showTime = flag("ShowTime", true);
    m_secondHand = flag("SecondHand", true);
    m_viewClock = number("ViewClock", 0);
    m_viewHand = number("ViewHand", 0);
    m_minuteLabels = flag("MinuteLabels", false);
    m_bkgColor = colour("ClockBkgColor", buttonFace());
    m_colorHourLabels = colour("ColorHourLables", Qt::white);
    m_hourLabels = flag("HourLabels", false);
    m_colorMinuteLabels = colour("ColorMinuteLables", Qt::white);
    m_colorMinutePoints = colour("ColorMinutePoints", Qt::black);
    m_colorHourPoints = colour("ColorHourPoints", Qt::white);
    m_colorSecondHand = colour("ColorSecondHand", Qt::black);
    m_timeText =
        bag.value(QStringLiteral("ClockTime"), QStringLiteral("00:00:00")).toString().left(8).leftJustified(8, u' ');
    // The time is parsed and the face drawn only after all settings are in, so one drawing uses
    // them all.
    parseTime();
    drawFace();
    drawHands();
}

// Time ---------------------------------------------------------------------------------------------------------

void AMClock::parseTime() {
    // The fields sit at fixed positions 0–1, 3–4 and 6–7. "7:5" padded to "7:5     " gives hour 7,
    // minute 0 (positions 3–4 are blank) and second 0, and drawHands then stores "07:00:00".
    m_hour = textNumber(m_timeText.left(2));
    m_minute = textNumber(m_timeText.mid(3, 2));
    m_second = textNumber(m_timeText.right(2));
    // The hour carries its minutes as a fraction: "03:30:00" gives 3.5, so the hour hand stands
    // halfway between three and four.
    m_hour = m_hour + m_minute / 60.0f;
    Q_EMIT change();
}

QString AMClock::shownTime() const {
    if (!m_showTime) return {};
    return m_secondHand ? m_timeText : m_timeText.left(5);
}

// Geometry -----------------------------------------------------------------------------------------------------

double AMClock::hourHandAngle() const {
    // 15.5 becomes 3.5, giving 105 degrees.
    double h = m_hour;
    if (h >= 12) h -= 12;
    return h * 30.0;
}

// Screen y grows downward, hence the minus: angle 0 at distance 10 with R 48.5 is (48.5, 38.5),
// angle 90 is (58.5, 48.5).
QPointF AMClock::clockPoint(double angle, double distance) const {
    const double a = angle * m_degree;
    return {m_radius + distance * std::sin(a), m_radius - distance * std::cos(a)};
}

// The arctangent plus 1.5708 gives a mathematical angle, 180 is added below the centre, and 450 −
// g turns it into a clock angle. With R 50, (50, 0) gives g 90 and 0; (100, 0) gives g 45 and 45;
// (50, 100) gives 270 and 180.
int AMClock::pointerAngle(double x, double y, double R) {
    const double pi = 4.0 * std::atan(1.0);
    double g;
    if (y != R) {
        g = (std::atan((x - R) / (y - R)) + 1.5708) * 180.0 / pi;
        if (y > R) g += 180.0;
    } else {
        // On the centre's own row the division would be by zero, so the left side is taken as 180
        // (clock 270) and the right as 0 (clock 90).
        g = x < R ? 180.0 : 0.0;
    }
    const int m = static_cast<int>(std::nearbyint(450.0 - g));
    // 450 − g lies between 90 and 450; the wrap folds 360 and above back onto 0..90.
    return ((m % 360) + 360) % 360;
}

// The corners make a kite: a long tip, two sides at w and a short tail reaching 2w behind the
// centre. The shift lets the shaded style draw offset copies.
QPolygon AMClock::handPolygon(double length, double width, double angle, int dx, int dy) const {
    auto corner = [&](double a, double distance) {
        const QPointF p = clockPoint(a, distance);
        return QPoint(static_cast<int>(std::lround(p.x() + dx)), static_cast<int>(std::lround(p.y() + dy)));
    };
    QPolygon polygon;
    polygon << corner(angle, length) << corner(angle + 90, width) << corner(angle + 180, 2 * width)
            << corner(angle + 270, width);
    return polygon;
}

void AMClock::setTimeAt(double x, double y) {
    const double R = m_radius;
    const double d = std::hypot(x - R, y - R);
    const int m = pointerAngle(x, y, R);

    // The distance from the centre picks the hand: inside the hour-hand length the hour hand is
    // moved, outside it the minute hand.
    if (d < m_hourFactor * R) {
        // The hour hand: the angle gives the hour with its minutes. Crossing twelve switches between morning
        // and afternoon; otherwise an afternoon hour stays in the afternoon.
        m_hour = static_cast<float>(m / 30.0);
        m_minute = static_cast<float>((m % 30) * 2);
        const int previous = static_cast<int>(std::floor(m_prevHour));
        const int now = static_cast<int>(std::floor(m_hour));
        if (previous != now) {
            // From 23 past twelve the hour drops to morning: 0.2 − 12 is negative, and the line
            // after the block brings it back to 0.2. From 11 it goes on to 12.2.
            if (now == 0 && (previous == 11 || previous == 23)) {
                if (previous == 23)
                    m_hour -= 12;
                else
                    m_hour += 12;
            } else if (now == 11 && (previous == 0 || previous == 12)) {
                if (previous == 12)
                    m_hour -= 12;
                else
                    m_hour += 12;
            } else if (m_prevHour >= 12) {
                m_hour += 12;
            }
        }
        if (m_hour < 0) m_hour += 12;
    } else {
        // The minute hand: passing twelve o'clock moves the hour on or back.
        m_minute = static_cast<float>(m / 6);
        m_hour = std::floor(m_hour) + m_minute / 60.0f;
        // Crossing twelve forward from above 55 to below 5 moves the hour on and wraps 24 to 0;
        // crossing backward moves it back and wraps below zero to 23.
        if (m_minute < 5 && m_prevMinute > 55) {
            m_hour += 1;
            if (m_hour >= 24) m_hour -= 24;
        } else if (m_minute > 55 && m_prevMinute < 5) {
            m_hour -= 1;
            if (m_hour <= 0) m_hour += 24;
        }
    }
    // The previous values are kept for the next drag's crossing tests. Seconds are cleared because
    // the pointer sets only hours and minutes.
    m_prevMinute = m_minute;
    m_prevHour = m_hour;
    m_second = 0;
    Q_EMIT change();
    drawHands();
}

// Drawing ------------------------------------------------------------------------------------------------------

void AMClock::drawFace() {
    const QSize size = this->size();
    // With no area (for example before layout) there is nothing to draw, and the old pixmap stays.
    if (size.isEmpty()) return;
    m_face = QPixmap(size);
    m_face.fill(m_bkgColor);
    QPainter p(&m_face);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = this->font();
    font.setPointSize(7);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double R = m_radius;

    // Each label is centred on its point; in ViewClock 1 a white copy is drawn one pixel
    // down-right first, as a shadow.
    auto label = [&](const QString& text, double angle, double distance, const QColor& colour) {
        const QPointF at = clockPoint(angle, distance);
        const double w = metrics.horizontalAdvance(text);
        const double h = metrics.height();
        auto draw = [&](const QColor& c, double shift) {
            p.setPen(c);
            p.drawText(QRectF(at.x() - w / 2 + shift, at.y() - h / 2 + shift, w + 1, h), Qt::AlignLeft | Qt::AlignTop,
                       text);
        };
        if (m_viewClock == 1) draw(Qt::white, 1);
        draw(colour, 0);
    };
    auto point = [&](double angle, double distance, int penWidth, const QColor& colour, double shift) {
        p.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(clockPoint(angle, distance) + QPointF(shift, shift));
    };
    // A dot every step degrees; in ViewClock 1 white 2-pixel dots at the hours, offset one pixel,
    // form the shadow for the thicker dots drawn next.
    auto pointRing = [&](double distance, int step, const QColor& small) {
        for (int a = 0; a < 360; a += step)
            point(a, distance, 1, small, 0);
        if (m_viewClock == 1)
            for (int a = 0; a < 360; a += 30)
                point(a, distance, 2, Qt::white, 1);
    };

    // k steps inward past each ring. With no labels the minute hand is 0.9 R and the hour hand 0.7
    // R; with both label rings it is 0.8 R and 0.5 R.
    double k = 1;
    if (m_minuteLabels) {
        k = 0.9;
        for (int i = 0; i < 12; ++i)
            label(QString::number(i * 5), i * 30, k * R, m_colorMinuteLabels);
    }
    k -= 0.1;
    pointRing(k * R, 6, m_colorHourPoints);
    for (int a = 0; a < 360; a += 30)
        point(a, k * R, 2, m_colorMinutePoints, 0);
    // paintEvent reads this factor for the minute and second hand lengths.
    m_minuteFactor = k;

    if (m_hourLabels) {
        k -= 0.2;
        for (int i = 1; i <= 12; ++i)
            label(QString::number(i), i * 30, k * R, m_colorHourLabels);
    } else {
        k -= 0.1;
    }
    k -= 0.1;
    pointRing(k * R, 15, Qt::black);
    for (int a = 0; a < 360; a += 30)
        point(a, k * R, 2, Qt::black, 0);
    // paintEvent reads this factor for the hour hand, and setTimeAt uses it to decide which hand a
    // press grabs.
    m_hourFactor = k;
    update();
}

void AMClock::drawHands() {
    // The numbers are floored and padded to two digits: hour 15.5, minute 30 and second 0 give
    // "15:30:00".
    m_timeText = QStringLiteral("%1:%2:%3")
                     .arg(static_cast<int>(std::floor(m_hour)), 2, 10, QLatin1Char('0'))
                     .arg(static_cast<int>(std::floor(m_minute)), 2, 10, QLatin1Char('0'))
                     .arg(static_cast<int>(std::floor(m_second)), 2, 10, QLatin1Char('0'));
    update();
}

void AMClock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The cached face goes down first and the hands are drawn over it.
    if (!m_face.isNull()) p.drawPixmap(0, 0, m_face);
    const double R = m_radius;
    const QPointF centre(R, R);
    const double hourLength = m_hourFactor * R;
    const double minuteLength = m_minuteFactor * R;

    auto line = [&](double angle, double length, int penWidth, const QColor& colour) {
        p.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, clockPoint(angle, length));
    };
    auto polygon = [&](const QColor& colour, double length, double w, double angle, int shift) {
        p.setPen(QPen(colour, 1));
        p.setBrush(colour);
        p.drawPolygon(handPolygon(length, w, angle, shift, shift));
    };

    // Any value other than 1 or 2 gives the line style.
    switch (m_viewHand) {
    case 1:
        polygon(Qt::black, hourLength, 0.09 * R, hourHandAngle(), 0);
        polygon(darkGrey, minuteLength, 0.05 * R, minuteHandAngle(), 0);
        break;
    case 2: {
        const struct {
            double length, w, angle;
        } hands[] = {{hourLength, 0.09 * R, hourHandAngle()}, {minuteLength, 0.05 * R, minuteHandAngle()}};
        for (const auto& hand : hands) {
            polygon(Qt::white, hand.length, hand.w, hand.angle, 1);
            polygon(Qt::black, hand.length, hand.w, hand.angle, -1);
            polygon(lightGrey, hand.length * 0.95, hand.w * 0.95, hand.angle, 0);
        }
        break;
    }
    default:
        line(hourHandAngle(), hourLength, 6, darkGrey);
        line(minuteHandAngle(), minuteLength, 3, Qt::black);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(Qt::black);
        p.drawEllipse(centre, 0.05 * R, 0.05 * R);
        break;
    }
    // The second hand is as long as the minute hand.
    if (m_secondHand) line(secondHandAngle(), minuteLength, 1, m_colorSecondHand);

    if (m_showTime) {
        QFont font = this->font();
        font.setPointSize(8);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(4, 0, width(), height()), Qt::AlignLeft | Qt::AlignTop, shownTime());
    }
}

// Events -------------------------------------------------------------------------------------------------------

void AMClock::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizing to height × height raises another resize event; that one finds the sides equal and
    // updates the radius and face, so this pass returns early.
    if (width() != height()) {
        resize(height(), height());
        return;
    }
    m_radius = width() / 2.0;
    drawFace();
}

void AMClock::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // MouseDown is raised before the time changes; a right press is only reported.
    Q_EMIT MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), static_cast<float>(at.x()),
                     static_cast<float>(at.y()));
    if (event->button() != Qt::RightButton) setTimeAt(at.x(), at.y());
}

void AMClock::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with any button held moves a hand, the right one included.
    if (event->buttons() != Qt::NoButton) setTimeAt(event->position().x(), event->position().y());
}

void AMClock::keyPressEvent(QKeyEvent* event) {
    // Keys are only reported; none of them changes the time.
    Q_EMIT KeyDown(keyCode(event->key()), shiftCode(event->modifiers()));
}
