#pragma once
// An analogue clock control: a face with minute and hour points (optionally labelled), hour, minute and second
// hands, the time as text in the corner, and setting the time by dragging on the face. It keeps no clock running:
// it shows the time given in ClockTime or set with the mouse, and raises change() at every change.
//
// Angles are clock angles in degrees: 0 at twelve o'clock, growing clockwise. The control stays square; R is
// half its width and the centre is (R, R).
#include <QColor>
#include <QPixmap>
#include <QPolygon>
#include <QVariantMap>
#include <QWidget>

class AMClock : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool ShowTime READ ShowTime WRITE setShowTime)
    Q_PROPERTY(QString ClockTime READ ClockTime WRITE setClockTime)
    Q_PROPERTY(bool SecondHand READ SecondHand WRITE setSecondHand)
    Q_PROPERTY(int ViewClock READ ViewClock WRITE setViewClock)
    Q_PROPERTY(int ViewHand READ ViewHand WRITE setViewHand)
    Q_PROPERTY(bool MinuteLabels READ MinuteLabels WRITE setMinuteLabels)
    Q_PROPERTY(QColor ClockBkgColor READ ClockBkgColor WRITE setClockBkgColor)
    Q_PROPERTY(QColor ColorHourLables READ ColorHourLables WRITE setColorHourLables)
    Q_PROPERTY(bool HourLabels READ HourLabels WRITE setHourLabels)
    Q_PROPERTY(QColor ColorMinuteLables READ ColorMinuteLables WRITE setColorMinuteLables)
    Q_PROPERTY(QColor ColorMinutePoints READ ColorMinutePoints WRITE setColorMinutePoints)
    Q_PROPERTY(QColor ColorHourPoints READ ColorHourPoints WRITE setColorHourPoints)
    Q_PROPERTY(QColor ColorSecondHand READ ColorSecondHand WRITE setColorSecondHand)

public:
    explicit AMClock(QWidget* parent = nullptr);

    // Properties. Each setter raises PropertyChanged with the property's name.
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool on); // enables or disables the control
    bool ShowTime() const { return m_showTime; }
    void setShowTime(bool on); // redraws the hands
    // "hh:mm:ss"; a longer text is cut to 8 characters, a shorter one padded with blanks. Setting it reads the
    // hour, minute and second from it (0 where nothing numeric stands), raises change() and redraws the hands.
    QString ClockTime() const { return m_timeText; }
    void setClockTime(const QString& time);
    bool SecondHand() const { return m_secondHand; }
    void setSecondHand(bool on);                  // redraws the hands
    int ViewClock() const { return m_viewClock; } // 0 plain, 1 with white shadows
    void setViewClock(int view);                  // redraws the face and the hands
    int ViewHand() const { return m_viewHand; }   // 0 lines, 1 flat polygons, 2 shaded polygons
    void setViewHand(int view);                   // redraws the hands
    bool MinuteLabels() const { return m_minuteLabels; }
    void setMinuteLabels(bool on); // redraws the face and the hands
    QColor ClockBkgColor() const { return m_bkgColor; }
    void setClockBkgColor(const QColor& colour); // the back colour, shown at the next face drawing
    QColor ColorHourLables() const { return m_colorHourLabels; }
    void setColorHourLables(const QColor& colour); // shown at the next face drawing
    bool HourLabels() const { return m_hourLabels; }
    void setHourLabels(bool on); // shown at the next face drawing
    QColor ColorMinuteLables() const { return m_colorMinuteLabels; }
    void setColorMinuteLables(const QColor& colour); // redraws the face
    QColor ColorMinutePoints() const { return m_colorMinutePoints; }
    void setColorMinutePoints(const QColor& colour); // redraws the face
    QColor ColorHourPoints() const { return m_colorHourPoints; }
    void setColorHourPoints(const QColor& colour); // redraws the face
    QColor ColorSecondHand() const { return m_colorSecondHand; }
    void setColorSecondHand(const QColor& colour); // redraws the face

    // Saving and loading with the holding window: every property under its name; a missing one takes its
    // default.
    void WriteProperties(QVariantMap& bag) const;
    void ReadProperties(const QVariantMap& bag);

    // The time held: hour may carry a fraction (hour + minute / 60).
    float hour() const { return m_hour; }
    float minute() const { return m_minute; }
    float second() const { return m_second; }
    // The text printed in the corner: the whole time text, or "hh:mm" without the second hand; empty when
    // ShowTime is off.
    QString shownTime() const;

    // Geometry of the face.
    double radius() const { return m_radius; }
    double minuteHandFactor() const { return m_minuteFactor; } // minute-hand length / R
    double hourHandFactor() const { return m_hourFactor; }     // hour-hand length / R
    double hourHandAngle() const;                              // (hour, less 12 from 12 on) × 30
    double minuteHandAngle() const { return m_minute * 6.0; }
    double secondHandAngle() const { return m_second * 6.0; }
    // The point at a clock angle and a distance from the centre.
    QPointF clockPoint(double angle, double distance) const;
    // The clock angle (a whole number 0..359) of a pointer at (x, y) on a face of radius R.
    static int pointerAngle(double x, double y, double R);
    // A polygon hand: tip at angle a and distance L, side corners at a ± 90 and distance w, tail at a + 180 and
    // distance 2w, each shifted by (dx, dy) and rounded to whole pixels.
    QPolygon handPolygon(double length, double width, double angle, int dx = 0, int dy = 0) const;

    QSize sizeHint() const override { return {97, 97}; }

Q_SIGNALS:
    void KeyDown(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void change();
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void drawFace();
    void drawHands(); // rebuilds the time text and repaints
    void parseTime();
    void setTimeAt(double x, double y);

    // Properties.
    bool m_showTime = true;
    QString m_timeText = QStringLiteral("00:00:00");
    bool m_secondHand = true;
    int m_viewClock = 0;
    int m_viewHand = 0;
    bool m_minuteLabels = false;
    QColor m_bkgColor;
    QColor m_colorHourLabels = Qt::white;
    bool m_hourLabels = false;
    QColor m_colorMinuteLabels = Qt::white;
    QColor m_colorMinutePoints = Qt::black;
    QColor m_colorHourPoints = Qt::white;
    QColor m_colorSecondHand = Qt::black;

    // State.
    float m_hour = 0;
    float m_minute = 0;
    float m_second = 0;
    float m_prevMinute = 0;
    float m_prevHour = 0;
    double m_radius = 0;
    double m_minuteFactor = 0.9;
    double m_hourFactor = 0.7;
    QPixmap m_face;
    const double m_pi;
    const double m_degree;
};
