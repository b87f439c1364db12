#pragma once
// What the two member designers (identity cards and member labels) share around their work list: the key map,
// the quick range that adds a run of member numbers through the window's add command, and the Excel export of
// the list. The differences between the windows come in as parameters.
#include "widgets/framebar.h"

#include <QAbstractItemView>
#include <QPixmap>
#include <QString>
#include <functional>

namespace uyekartlari {

class UyeKartListesi;
class KartListesiModeli;

// The command a key stands for in a designer: "yardim", "kaydet", "uyeBul", "ekle", "temizle", "excel",
// "sepet", "ayarOnizle", "Hizli", "tumu", "kaldir", "kapat" (Esc), "chkBos", "sinifSekmesi", "uyeSekmesi",
// "yukari", "asagi"; empty for every other key and combination of modifiers.
QString tasarimciTusu(int tus, Qt::KeyboardModifiers degistiriciler);

struct HizliEklemeAyari {
    QString anahtar; // the registry key below regKok: "\Settings\KimlikUye" or "\Settings\BarkodUye"
    // Runs once the range is accepted, before its first number: the window unticks its blank box and answers
    // whether each number is entered as its EAN-13 code (the label window, when the box was ticked).
    std::function<bool()> kabulEdildi;
};

// The quick range: asks for the start (proposing the number after SonDeger) and the end, refuses an end below
// the start or more than 250 above it, keeps the end in SonDeger, runs kabulEdildi and enters every number
// from the start to the end through ekle (which writes it into the number box and runs the add command), under
// the progress frame. A cancelled or refused range ends before kabulEdildi. Numbers are 32-bit; a range may
// end at the largest. Answers what the run did (Hata when nothing ran).
widgets::IsSonucu hizliEkle(const HizliEklemeAyari& ayar, widgets::frameBar* cerceve,
                            const std::function<void(bool)>& enableDrm, const std::function<void(const QString&)>& ekle);

// The members a load adds: number and "name surname", in the order the query gives them.
using UyeYuku = QList<QPair<QString, QString>>;
// The class add of both designers: the class chosen in sinifKutusu (a warning without one), its live members
// (none: "Seçtiğiniz sınıfta kayıtlı üye yok"), then the question whether to load them. Empty when nothing is to
// be loaded; a failing read shows the error box with hataKodu.
UyeYuku sinifYuku(const QString& sinif, const QString& hataKodu);
// The operation basket: the marked live members ("İşlem Sepeti Boş" when none). Empty: nothing to load.
UyeYuku sepetYuku(const QString& hataKodu);
// Adds every member of a load through ekle under the progress frame (a class load pauses beklemeMs after each
// member); a member without a number is passed over. Only a basket load switches the window's controls off
// through enableDrm; a class load leaves them on. The grid over model hears of the new rows once, at the end.
void uyeleriYukle(const UyeYuku& uyeler, bool sepet, int beklemeMs, widgets::frameBar* cerceve,
                  KartListesiModeli* model, const std::function<void(bool)>& enableDrm,
                  const std::function<void(const QString&)>& ekle);

// The list half of both designers' form, laid out on form: the progress bar and caption line, the add row (tabs,
// quantity, find bar and buttons), the warning strip where the window has one, the list with its move bar, and
// the tick bar with the totals line.
struct ListeYerlesimi {
    QWidget* bar;
    QWidget* baslik;
    QWidget* sekmeler;
    QWidget* miktar;
    QWidget* bos;
    QWidget* bulCubugu;
    QWidget* ekle;
    QWidget* cikar;
    QWidget* uyari; // nullptr: none
    QWidget* liste;
    QWidget* tasiCubugu;
    QWidget* isaretCubugu;
    QWidget* bilgi;
};
void listeYerlestir(QWidget* form, const ListeYerlesimi& y);
// The progress frame of a designer's loads over its list: "[ESC] Durdur" in the second place, hidden.
widgets::frameBar* yuklemeCercevesi(QWidget* pencere, QAbstractItemView* liste);

// The sample member barcode of both designers' previews: "1234567890123" padded, without a check digit, 1815 ×
// 975 twips drawn at 15 twips a pixel in the palette's button and text colours.
QPixmap ornekBarkod(const QPalette& palet);

} // namespace uyekartlari
