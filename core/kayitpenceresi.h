#pragma once
// What the record windows (users, books, members) have in common: the record toolbar "bar" with its keys, the
// browse and edit states of its buttons, the fixed function keys that press them, the window's key filter, the
// opening steps that run once per showing, the warning box and the record finder.
//
// A window builds its toolbar in its constructor and reacts to the keys in bar_ButtonClick:
//
//     kayitCubuguKur({{u"yeni", u"Yeni[F3]", u"..."}, ..., {u"kapat", u"Kapat[ESC]"}});
//     ...
//     tuslariYakala(); // after every control is made
//
// It closes through done(), which makes it fresh again (ilkHaleGetir) for the next showing. Its key filter asks
// fonksiyonTusuAnahtari() which toolbar key a function key stands for and decides itself whether the button can be
// pressed now. A key the filter acts on it takes (returns true), so that the press goes no further, whatever ran
// meanwhile; a key it does not act on goes on to the control, and past the filter again on its way up to the
// window, where it still does nothing.
#include <QDialog>
#include <QString>
#include <initializer_list>

class QAction;
class QKeyEvent;
class QShowEvent;
class QToolBar;

namespace core {

class KayitPenceresi : public QDialog {
    Q_OBJECT
public:
    // One button of the record toolbar: its key (the action's objectName), its caption and its tooltip.
    struct Dugme {
        const char16_t* anahtar;
        const char16_t* baslik;
        const char16_t* ipucu = u"";
    };

    explicit KayitPenceresi(QWidget* parent = nullptr);
    ~KayitPenceresi() override;

    // The toolbar buttons by key.
    virtual void bar_ButtonClick(const QString& anahtar) = 0;
    // Every way of closing ends here: the window's own closing steps run, then it becomes a fresh window whose
    // next showing runs the opening steps again.
    void done(int sonuc) override;

    // The toolbar key a fixed function key stands for: F3 "yeni", F5 "duzelt", F9 "sil", F10 "kaydet",
    // F12 "vazgec"; empty for every other key.
    static QString fonksiyonTusuAnahtari(int tus);
    // A toolbar with text-only buttons that cannot be moved.
    static QToolBar* cubukYap(QWidget* ust, const QString& ad, Qt::Orientation yon = Qt::Horizontal);
    // Adds a button to a toolbar; its key is its objectName.
    static QAction* eylemEkle(QToolBar* cubuk, const QString& anahtar, const QString& baslik,
                              const QString& ipucu = QString());

protected:
    // The opening steps; run by the first showing after the window was made or closed.
    virtual void formYukle() = 0;
    // The window as it first opens: nothing typed, nothing loaded.
    virtual void ilkHaleGetir() = 0;
    // What the window does as it closes, before it is made fresh.
    virtual void kapaniyor() {}
    // The control that has the focus as the window opens, each time, whatever had it when the window last closed;
    // none leaves the choice to the toolkit.
    virtual QWidget* acilisOdagi() const { return nullptr; }
    void showEvent(QShowEvent* olay) override;
    // Esc and Enter are taken by the key filter and never reach the dialog's own handling.
    void keyPressEvent(QKeyEvent* olay) override;

    // Builds the record toolbar "bar"; each button calls bar_ButtonClick with its key.
    QToolBar* kayitCubuguKur(std::initializer_list<Dugme> dugmeler);
    // A button of the record toolbar by key.
    QAction* dugme(const QString& anahtar) const;
    // The buttons of the two states: browse (false) enables "yeni", "duzelt" and "sil", edit (true) enables
    // "kaydet" and "vazgec".
    void kayitDugmeleri(bool duzenleme);
    // The window sees every key before its controls: its filter goes on itself and on every control made so far.
    void tuslariYakala();

    // A warning with the program's title; afterwards odak gets the focus when it is enabled (with tumunuSec a
    // line edit's text is selected first).
    static void uyar(const QString& metin, QWidget* odak, bool tumunuSec = false);
    // Opens the record finder on a kind of record (its frmTip), to choose one or, with silme, to delete one.
    static void araAc(int frmTip, bool silme);
    // A window the main window opened (frmTip "frmMain") shows the main window again as it closes.
    static void anaPencereyeDon(QString& frmTip);

    QToolBar* m_bar = nullptr;
    // The opening steps have run since the window was made or last closed.
    bool m_yuklendi = false;
};

} // namespace core
