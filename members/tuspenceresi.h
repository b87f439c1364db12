#pragma once
// A window of the member records that sees every key before its controls: tuslariYakala() puts its filter on
// the window and on every control made so far; a press tusIsle() took goes no further, and one it did not take
// goes on to the control (and past tusIsle() again on its way up, still not taken). Esc and Enter never reach
// QDialog's own handling: the window decides.
#include <QDialog>
#include <functional>
#include <initializer_list>

class QKeyEvent;
class QToolBar;


namespace uyeler {

class TusPenceresi : public QDialog {
    Q_OBJECT
public:
    explicit TusPenceresi(QWidget* parent = nullptr);
    ~TusPenceresi() override;

    // A toolbar button: its key (the action's objectName), its caption and its tooltip.
    struct Dugme {
        const char16_t* anahtar;
        const char16_t* baslik;
        const char16_t* ipucu = u"";
    };
    // A text-only toolbar named ad whose buttons call tikla with their key.
    static QToolBar* cubukKur(QWidget* ust, const QString& ad, std::initializer_list<Dugme> dugmeler,
                              const std::function<void(const QString&)>& tikla);

protected:
    // Answers whether the key was taken.
    virtual bool tusIsle(QKeyEvent* olay) = 0;
    void tuslariYakala();
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

    // Whether a key press is the key with exactly these modifiers (the keypad flag is not looked at).
    static bool tusMu(const QKeyEvent* olay, int tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier);
};

} // namespace uyeler
