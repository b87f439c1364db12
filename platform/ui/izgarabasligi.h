#pragma once
// The caption bar above a grid ("Üye Künyesi: Elif Öztürk", "Borcu Olan Üyeler Listesi"). A label's text line is as
// tall as its font's ascent and descent, and the marks of Ü, Ö, İ, Ğ above it and of Ş, Ç below reach beyond that
// line: a bar no taller than the line puts them on its frame or cuts them, and a label repaints only its contents
// rect when its text changes, so the marks of a former caption drawn beyond it stay on screen. The bar is as tall
// as the ink of those capitals in its font needs, so its contents rect holds them, never shrinks below that, and
// repaints itself whole when its text changes. The window sets the bar's look (frame, weight, alignment).
#include <QLabel>

namespace platform {

// The height of a line of text in yazi with room for the ink of the marks of Turkish capitals above and below it,
// the line standing in the middle: the caption bar's contents and a grid row's cell (the grid line aside) are this
// tall.
int isaretliSatirYuksekligi(const QFont& yazi);

class IzgaraBasligi : public QLabel {
    Q_OBJECT
public:
    explicit IzgaraBasligi(QWidget* parent = nullptr);
    explicit IzgaraBasligi(const QString& metin, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    // The height that gives the contents rect room for the marks of the capitals above and below the text line.
    int gerekenYukseklik() const;

    QString m_cizilen; // the text of the last paint
};

} // namespace platform
