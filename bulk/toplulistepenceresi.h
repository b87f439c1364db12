#pragma once
// What the bulk windows with a work list share: the work list itself with its not-found strip and progress
// frame, the remove button, the tick toolbar, the find-and-add toolbar, the finder and the window's keys.
//
// A window builds its own controls and layout around these parts and names its function keys:
//
//     listeParcalariKur(QStringLiteral("Girdiğiniz ... bulunamadı"), QStringLiteral("Durdur [ESC]"));
//     tusEsle(Qt::Key_F2, QStringLiteral("duzelt"));   // pressed through the main toolbar
//
// Esc stops a running load or closes the window; F1 opens the help page of the window's name; F3 and F5 press
// the finder and add buttons of cmdBarBul(0); F8 presses "sepet" while it is visible; F9 "ltemizle"; F11 and F12
// tick and untick every row; Enter presses the add button. While a load runs only Esc acts.
#include "bulk/topluislemler.h"
#include "core/kayitalici.h"
#include "core/kayitpenceresi.h"

#include <QHash>
#include <initializer_list>
#include <utility>

class QPushButton;
class QToolBar;

namespace widgets {
class IsListesi;
class frameBar;
class uyariSeridi;
} // namespace widgets

namespace toplu {

class TopluListePenceresi : public core::KayitPenceresi, public core::KayitAlici {
    Q_OBJECT
public:
    widgets::IsListesi* liste() const { return m_liste; }
    widgets::frameBar* cerceve() const { return m_frameBar; }
    widgets::uyariSeridi* lblUyari() const { return m_lblUyari; }
    QPushButton* btnEkle() const { return m_btnEkle; }
    QPushButton* btnCikar() const { return m_btnCikar; }

    // The buttons of cmdBarBul(0): the finder key ("kitap" or "uye") and "liste".
    virtual void cmdBarBul_ButtonClick(const QString& anahtar) = 0;

    // Opens the record finder modally; answers whether the basket was sent (basket modes).
    static bool araAc(int frmTip, int frmtipAlt);

protected:
    explicit TopluListePenceresi(QWidget* parent);

    // Makes the work list, its strip and frame, btnEkle, btnCikar and the tick toolbar.
    void listeParcalariKur(const QString& uyariMetni, const QString& durdurMetni);
    // The find-and-add toolbar cmdBarBul(0).
    QToolBar* bulCubuguKur(std::initializer_list<std::pair<const char16_t*, const char16_t*>> dugmeler);
    // A function key that presses a button of the main toolbar.
    void tusEsle(int tus, const QString& barAnahtari) { m_tuslar.insert(tus, barAnahtari); }
    // The finder key of cmdBarBul(0) pressed by F3.
    void bulAnahtari(const QString& anahtar) { m_bulAnahtari = anahtar; }
    // Presses a button of the main toolbar when it is visible and enabled.
    void barBas(const QString& anahtar);
    // The toolbar keys every list window has: "ltemizle", "sepet" (the finder's basket mode of sepetTipi, then the
    // load), "kapat" and "yardim". True when the key was one of them.
    bool ortakKomut(const QString& anahtar);
    // The record kind of the basket: 1 books, 2 members.
    int m_sepetTipi = 1;
    // The update of the ticked rows ("duzelt"): the warnings of an empty list, no chosen field and no ticked row,
    // the question, the write of the table in one transaction and the re-read of the rows; a failure shows the
    // error box with the code. True when written.
    bool isaretlilereUygula(const QString& tablo, const QList<Atama>& atamalar, const QString& soru,
                            const QString& hataKodu);

    bool eventFilter(QObject* nesne, QEvent* olay) override;

    widgets::IsListesi* m_liste = nullptr;
    widgets::frameBar* m_frameBar = nullptr;
    widgets::uyariSeridi* m_lblUyari = nullptr;
    QPushButton* m_btnEkle = nullptr;
    QPushButton* m_btnCikar = nullptr;
    QToolBar* m_toolKitapTurIsaret = nullptr;
    QToolBar* m_cmdBarBul0 = nullptr;

private:
    QHash<int, QString> m_tuslar;
    QString m_bulAnahtari;
};

} // namespace toplu
