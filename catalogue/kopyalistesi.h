#pragma once
// The copy list of the book window as plain data: one line per physical copy of the open title, its text (the
// copy code followed by the marks of its state) and its state code, with the rules for adding one copy, adding
// a numbered run, removing a copy and toggling the lost and worn marks. The window shows the lines and the
// messages; the rules live here so they can be tested without it.
//
// The state code is the sum of on loan 1, added in this edit 2, lost 5 and worn 7; 3 marks a line of an edit
// that brought a removed copy back (set by the save only; 10 when that line was marked worn).
#include <QList>
#include <QString>
#include <QtGlobal>

namespace katalog {

// The parts of the state code.
inline constexpr int durumOdunc = 1;
inline constexpr int durumYeni = 2;
inline constexpr int durumGeriAlindi = 3;
inline constexpr int durumKayip = 5;
inline constexpr int durumYipranmis = 7;

bool oduncKodu(int durum);            // 1, 6, 8, 13
bool kayipKodu(int durum);            // 5, 6, 12, 13
bool yipranmisKodu(int durum);        // 7 and above
bool buDuzenlemedeEklendi(int durum); // 2, 9

// The state code of a stored copy and the marks its line carries ("(Ö)(K)(Y)" and the shorter forms).
int durumKodu(bool odunc, bool kayip, bool yipranmis);
QString durumIsaretleri(bool odunc, bool kayip, bool yipranmis);

// The copy code of a line (also applied to typed codes and to the numbers of a run): removes "(Ö)", "(K)",
// "(Y)", "Dışarıda", "Yıpranmış" and "Kayıp" in this order, letter case ignored, then every "(" and ")".
QString degistir(const QString& metin);

struct KopyaSatiri {
    QString metin; // the copy code and its marks
    int durum = 0; // the state code
    qint32 id = 0; // kodlist.id of a stored copy; 0 for a line not stored yet
    QString kod() const { return degistir(metin).trimmed(); }
};

class KopyaListesi {
public:
    const QList<KopyaSatiri>& satirlar() const { return m_satirlar; }
    int sayi() const { return static_cast<int>(m_satirlar.size()); }
    const KopyaSatiri& satir(int i) const { return m_satirlar.at(i); }
    void yukle(const QList<KopyaSatiri>& satirlar) { m_satirlar = satirlar; }
    void temizle() { m_satirlar.clear(); }

    enum class EkleSonucu { Bos, ZatenVar, Eklendi };
    // Adds one typed copy code; `kod` is left holding degistir of it. A code that a line holds (with or
    // without its marks, letter case counting) is refused. duzenleme: a stored title is open for editing.
    EkleSonucu ekle(QString& kod, bool duzenleme);

    enum class SeriSonucu { Eklendi, BaslangicBos, AdetBos, AralikDisi };
    // Adds the run sabit+first .. sabit+last; `baslangic` and `adet` are left holding degistir of them.
    // Codes that a line held before the run exactly as written are skipped. eklenen: how many lines came.
    SeriSonucu seriEkle(const QString& sabit, QString& baslangic, QString& adet, bool duzenleme,
                        int* eklenen = nullptr);
    // The smallest and largest numbers a run may use.
    static constexpr int seriEnKucuk = -32768;
    static constexpr int seriEnBuyuk = 32766;

    enum class CikarSonucu { BosListe, SecimYok, Oduncte, Cikarilabilir };
    // Whether line `secili` may be removed; with no selection and a single line, `secili` becomes 0.
    CikarSonucu cikarilabilirMi(int& secili) const;
    void cikar(int i) { m_satirlar.removeAt(i); }

    enum class IsaretSonucu { Degisti, YeniSatirKayip, KayipSatir };
    // The lost toggle of line i (a stored title being edited): refuses a line added in this edit.
    IsaretSonucu kayipDegistir(int i);
    // The worn toggle of line i: refuses a line that is lost but not worn.
    IsaretSonucu yipranmisDegistir(int i);

private:
    QList<KopyaSatiri> m_satirlar;
};

} // namespace katalog
