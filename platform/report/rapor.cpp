#include "platform/report/rapor.h"

#include "platform/clock/clock.h"
#include "platform/report/bicimleme.h"
#include "platform/report/raporhatasi.h"
#include "platform/report/yazitipleri.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace rapor {

namespace {

// A4 in twips.
constexpr int a4Kisa = 11906;
constexpr int a4Uzun = 16838;
// The room kept between a text and its box's edge on the side it is aligned to.
constexpr int metinPayi = 15;
// A line a little wider than its box is squeezed across to fit, down to this share of its width, before it is
// cut (text boxes) or wrapped (labels): the program's faces stand in for narrower ones (DejaVu Sans for
// Tahoma), so a date or barcode that filled its box in the design would otherwise lose its last digits.
constexpr qreal enDarSikisma = 0.8;
// A line that does not fit even squeezed is set in a smaller size, in steps of a quarter point, down to this.
constexpr double enKucukPunto = 5.0;

bool ayniAd(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool grupBandi(BantTuru tur) {
    return tur == BantTuru::GrupBasligi || tur == BantTuru::GrupAltligi;
}

// Text widths of one font as the sum of its characters' advances (the fonts are set without kerning), each
// character measured once: measuring every text through the shaper would cost as much as drawing it.
class Olcucu {
public:
    explicit Olcucu(const QFont& yazi) : m_yazi(yazi), m_olcu(yazi) { m_latin.fill(-1); }

    const QFont& yazi() const { return m_yazi; }
    const QFontMetricsF& olcu() const { return m_olcu; }

    qreal karakter(QChar c) {
        const char16_t u = c.unicode();
        if (u < m_latin.size()) {
            qreal& w = m_latin[u];
            if (w < 0) w = m_olcu.horizontalAdvance(c);
            return w;
        }
        auto it = m_diger.constFind(u);
        if (it == m_diger.cend()) it = m_diger.insert(u, m_olcu.horizontalAdvance(c));
        return *it;
    }

    qreal genislik(const QString& metin) {
        qreal toplam = 0;
        for (const QChar c : metin) toplam += karakter(c);
        return toplam;
    }

    // The longest start of the text that fits in the width (a text box is cut at its box).
    QString kes(const QString& metin, qreal genislik) {
        qreal toplam = 0;
        for (qsizetype i = 0; i < metin.size(); ++i) {
            toplam += karakter(metin.at(i));
            if (toplam > genislik) return metin.left(i);
        }
        return metin;
    }

private:
    QFont m_yazi;
    QFontMetricsF m_olcu;
    std::array<qreal, 256> m_latin;
    QHash<char16_t, qreal> m_diger;
};

} // namespace

struct Rapor::Ic {
    Tasarim t;
    std::shared_ptr<const RaporKaynagi> kaynak;

    // Pass 1.
    bool sayfali = false;
    std::vector<Sayfa> sayfalar;
    QDateTime an;
    bool gruplu = false;
    // Per band and control: the field's position in the main rows (-1 none), and the font with its metrics.
    struct Cozum {
        int alan = -1;
        std::optional<QFont> yazi;
        std::shared_ptr<Olcucu> olcucu; // one per distinct font
    };
    std::vector<std::vector<Cozum>> cozum;
    // One measurer per distinct font, kept across paginations (the smaller sizes of lines that do not fit too).
    std::vector<std::pair<Yazi, std::shared_ptr<Olcucu>>> olcucular;
    const std::shared_ptr<Olcucu>& olcucuBul(const Yazi& yazi) {
        auto ayni = std::find_if(olcucular.begin(), olcucular.end(), [&](const auto& o) { return o.first == yazi; });
        if (ayni == olcucular.end())
            ayni = olcucular.insert(olcucular.end(), {yazi, std::make_shared<Olcucu>(yaziTipi(yazi))});
        return ayni->second;
    }
    // What the painter holds, so a page sets its pen and font only when they change.
    int kalemKalinligi = -1;
    const QFont* sonYazi = nullptr;
    std::vector<std::shared_ptr<const RaporKaynagi>> cocukOnbellegi;
    QHash<quint64, QVariant> islevOnbellegi;

    void gecersiz() {
        sayfali = false;
        sayfalar.clear();
        cocukOnbellegi.clear();
        islevOnbellegi.clear();
    }

    int bantBul(BantTuru tur) const {
        for (size_t i = 0; i < t.bantlar.size(); ++i) {
            if (t.bantlar[i].tur == tur && t.bantlar[i].gorunur) return int(i);
        }
        return -1;
    }

    int satirSayisi() const { return kaynak ? kaynak->satirSayisi() : 0; }

    std::shared_ptr<const RaporKaynagi> cocuklar(int satir) {
        if (!kaynak || satir < 0) return nullptr;
        if (cocukOnbellegi.empty()) cocukOnbellegi.resize(size_t(kaynak->satirSayisi()));
        if (size_t(satir) >= cocukOnbellegi.size()) return nullptr;
        auto& c = cocukOnbellegi[size_t(satir)];
        if (!c) c = kaynak->cocuklar(satir);
        return c;
    }

    void coz();
    void sayfala();
    QVariant islevDegeri(int bant, int kontrol, int satir);
    QString kutuMetni(int bant, int kontrol, const RaporKaynagi* satirlar, int satir);
    void bantCiz(QPainter* ressam, std::vector<CizilenOge>* kayit, int bant, int ust, int satir, int cocuk,
                 int sayfa);
    void sayfaGez(QPainter* ressam, std::vector<CizilenOge>* kayit, int sayfaNo);
};

void Rapor::Ic::coz() {
    gruplu = false;
    for (const Bant& b : t.bantlar) gruplu = gruplu || grupBandi(b.tur);
    cozum.assign(t.bantlar.size(), {});
    for (size_t i = 0; i < t.bantlar.size(); ++i) {
        const Bant& b = t.bantlar[i];
        cozum[i].resize(b.kontroller.size());
        for (size_t j = 0; j < b.kontroller.size(); ++j) {
            const Kontrol& k = b.kontroller[j];
            Cozum& c = cozum[i][j];
            if (k.tur == KontrolTuru::Etiket || k.tur == KontrolTuru::MetinKutusu || k.tur == KontrolTuru::Islev) {
                c.olcucu = olcucuBul(k.yazi);
                c.yazi = c.olcucu->yazi();
            }
            if (!b.gorunur || !k.gorunur || k.alan.isEmpty()) continue;
            if (k.tur != KontrolTuru::MetinKutusu && k.tur != KontrolTuru::Islev) continue;
            // A grouped report's detail boxes and functions read child fields, checked against the first child
            // row set there is.
            const bool cocukAlani = gruplu && (b.tur == BantTuru::Detay || k.tur == KontrolTuru::Islev);
            if (!cocukAlani) {
                if (!kaynak) continue;
                c.alan = kaynak->alanSirasi(k.alan);
                if (c.alan < 0)
                    throw RaporHatasi(QStringLiteral("%1: %2.%3: \"%4\" alanı yok").arg(t.ad, b.ad, k.ad, k.alan));
            } else {
                for (int s = 0; s < satirSayisi(); ++s) {
                    const auto cocuk = cocuklar(s);
                    if (!cocuk) continue;
                    if (cocuk->alanSirasi(k.alan) < 0)
                        throw RaporHatasi(
                            QStringLiteral("%1: %2.%3: \"%4\" alanı yok").arg(t.ad, b.ad, k.ad, k.alan));
                    break;
                }
            }
        }
    }
}

void Rapor::Ic::sayfala() {
    gecersiz();
    an = platform::Clock::now();
    coz();

    const int kagitBoyu = t.yon == Yon::Yatay ? a4Kisa : a4Uzun;
    const int rb = bantBul(BantTuru::RaporBasligi);
    const int sb = bantBul(BantTuru::SayfaBasligi);
    const int gb = bantBul(BantTuru::GrupBasligi);
    const int dt = bantBul(BantTuru::Detay);
    const int ga = bantBul(BantTuru::GrupAltligi);
    const int sa = bantBul(BantTuru::SayfaAltligi);
    const int ra = bantBul(BantTuru::RaporAltligi);
    auto yukseklik = [&](int b) { return b < 0 ? 0 : t.bantlar[size_t(b)].yukseklik; };
    const int altSinir = kagitBoyu - t.kenar.alt - yukseklik(sa);

    int y = 0;
    int icerikBasi = 0;     // where the rows of the current page start
    bool sayfadaGrup = false;
    int sayfaninSatiri = -1; // the first row (parent row) placed on the current page

    auto sayfaBitir = [&] {
        if (sayfalar.empty()) return;
        Sayfa& s = sayfalar.back();
        for (SayfaParcasi& p : s.parcalar) {
            if (p.bant == sb) p.satir = sayfaninSatiri;
        }
        if (sa >= 0) s.parcalar.push_back({sa, kagitBoyu - t.kenar.alt - yukseklik(sa), sayfaninSatiri, -1, 1});
    };
    auto yeniSayfa = [&] {
        sayfaBitir();
        sayfalar.emplace_back();
        y = t.kenar.ust;
        if (sayfalar.size() == 1 && rb >= 0) {
            sayfalar.back().parcalar.push_back({rb, y, satirSayisi() > 0 ? 0 : -1, -1, 1});
            y += yukseklik(rb);
        }
        if (sb >= 0) {
            sayfalar.back().parcalar.push_back({sb, y, -1, -1, 1});
            y += yukseklik(sb);
        }
        icerikBasi = y;
        sayfadaGrup = false;
        sayfaninSatiri = -1;
    };
    // Makes room for h twips: a new page when they do not fit and the page already holds rows.
    auto yerAc = [&](int h) {
        if (y + h > altSinir && y > icerikBasi) yeniSayfa();
    };
    auto yerlestir = [&](int bant, int satir, int cocuk) {
        Sayfa& s = sayfalar.back();
        if (sayfaninSatiri < 0) sayfaninSatiri = satir;
        const int h = yukseklik(bant);
        if (bant == dt && !s.parcalar.empty()) {
            SayfaParcasi& son = s.parcalar.back();
            const bool ardisik = cocuk < 0 ? satir == son.satir + son.adet : (satir == son.satir && cocuk == son.ilkCocuk + son.adet);
            if (son.bant == dt && ardisik && y == son.ust + son.adet * h) {
                ++son.adet;
                y += h;
                return;
            }
        }
        s.parcalar.push_back({bant, y, satir, cocuk, 1});
        y += h;
    };

    yeniSayfa();
    const int satirlar = satirSayisi();
    if (!gruplu) {
        if (dt >= 0) {
            for (int i = 0; i < satirlar; ++i) {
                yerAc(yukseklik(dt));
                yerlestir(dt, i, -1);
            }
        }
    } else {
        for (int p = 0; p < satirlar; ++p) {
            const auto cocuk = cocuklar(p);
            const int n = (cocuk && dt >= 0) ? cocuk->satirSayisi() : 0;
            if (gb >= 0) {
                const Bant& baslik = t.bantlar[size_t(gb)];
                if (baslik.yeniSayfa && sayfadaGrup) yeniSayfa();
                const int grupBoyu = yukseklik(gb) + n * yukseklik(dt) + yukseklik(ga);
                if (baslik.birArada && grupBoyu <= altSinir - icerikBasi) yerAc(grupBoyu);
                // A group header never stands alone at the foot of a page.
                yerAc(yukseklik(gb) + (n > 0 ? yukseklik(dt) : yukseklik(ga)));
                yerlestir(gb, p, -1);
            }
            for (int c = 0; c < n; ++c) {
                yerAc(yukseklik(dt));
                yerlestir(dt, p, c);
            }
            if (ga >= 0) {
                yerAc(yukseklik(ga));
                yerlestir(ga, p, -1);
            }
            sayfadaGrup = true;
        }
    }
    if (ra >= 0) {
        yerAc(yukseklik(ra));
        yerlestir(ra, satirlar > 0 ? satirlar - 1 : -1, -1);
    }
    sayfaBitir();
    sayfali = true;
}

QVariant Rapor::Ic::islevDegeri(int bant, int kontrol, int satir) {
    const Bant& b = t.bantlar[size_t(bant)];
    const Kontrol& k = b.kontroller[size_t(kontrol)];
    const bool grupIci = gruplu && grupBandi(b.tur);
    const quint64 anahtar = (quint64(bant) << 48) | (quint64(kontrol) << 32) | quint32(grupIci ? satir : -1);
    if (auto it = islevOnbellegi.constFind(anahtar); it != islevOnbellegi.cend()) return *it;

    qint64 adet = 0;
    double toplam = 0;
    bool tamSayilar = true;
    auto topla = [&](const RaporKaynagi& satirlar) {
        const int n = satirlar.satirSayisi();
        if (k.islev == IslevTuru::SatirSayisi) {
            adet += n;
            return;
        }
        const int alan = k.alan.isEmpty() ? -1 : satirlar.alanSirasi(k.alan);
        if (alan < 0) return;
        for (int i = 0; i < n; ++i) {
            const QVariant v = satirlar.deger(i, alan);
            if (!v.isValid() || v.isNull()) continue;
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok) continue;
            tamSayilar = tamSayilar && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
            toplam += d;
        }
    };
    if (!gruplu) {
        if (kaynak) topla(*kaynak);
    } else if (grupIci) {
        if (auto c = cocuklar(satir)) topla(*c);
    } else {
        for (int p = 0; p < satirSayisi(); ++p) {
            if (auto c = cocuklar(p)) topla(*c);
        }
    }
    QVariant sonuc;
    if (k.islev == IslevTuru::SatirSayisi) sonuc = adet;
    else if (tamSayilar) sonuc = qint64(toplam);
    else sonuc = toplam;
    islevOnbellegi.insert(anahtar, sonuc);
    return sonuc;
}

namespace {

QString tekSatir(QString metin) {
    if (!metin.contains(u'\n') && !metin.contains(u'\r')) return metin;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    metin.replace(u'\r', u' ');
    metin.replace(u'\n', u' ');
    return metin;
}

} // namespace

void Rapor::Ic::bantCiz(QPainter* ressam, std::vector<CizilenOge>* kayit, int bant, int ust, int satir, int cocuk,
                        int sayfa) {
    const Bant& b = t.bantlar[size_t(bant)];
    const int sol = t.kenar.sol;
    // The rows a text box of this band reads, and its row.
    const RaporKaynagi* satirlar = kaynak.get();
    int okunanSatir = satir;
    std::shared_ptr<const RaporKaynagi> cocukSatirlari;
    if (gruplu && b.tur == BantTuru::Detay) {
        cocukSatirlari = cocuklar(satir);
        satirlar = cocukSatirlari.get();
        okunanSatir = cocuk;
    }
    for (size_t j = 0; j < b.kontroller.size(); ++j) {
        const Kontrol& k = b.kontroller[j];
        if (!k.gorunur) continue;
        const QRect kutu(sol + k.sol, ust + k.ust, k.genislik, k.yukseklik);
        if (k.tur == KontrolTuru::Cizgi || k.tur == KontrolTuru::Cerceve) {
            if (kayit) kayit->push_back({k.tur, b.ad, k.ad, QString(), kutu});
            if (!ressam) continue;
            if (kalemKalinligi != k.kalinlik) {
                ressam->setPen(QPen(Qt::black, std::max(1, k.kalinlik)));
                kalemKalinligi = k.kalinlik;
            }
            if (k.tur == KontrolTuru::Cizgi) ressam->drawLine(kutu.left(), kutu.top(), kutu.left() + k.genislik, kutu.top() + k.yukseklik);
            else ressam->drawRect(kutu);
            continue;
        }
        const Cozum& c = cozum[size_t(bant)][j];
        QString metin;
        bool sar = false;
        if (k.tur == KontrolTuru::Etiket) {
            metin = yerTutuculariDoldur(k.metin, sayfa, int(sayfalar.size()), an);
            sar = true;
        } else if (k.tur == KontrolTuru::Islev) {
            metin = tekSatir(degerMetni(islevDegeri(bant, int(j), satir), k.bicim));
        } else if (!k.alan.isEmpty() && satirlar && okunanSatir >= 0) {
            const int alan = (gruplu && b.tur == BantTuru::Detay) ? satirlar->alanSirasi(k.alan) : c.alan;
            if (alan >= 0) metin = tekSatir(degerMetni(satirlar->deger(okunanSatir, alan), k.bicim));
        }
        if (metin.isEmpty()) continue;
        const Olcucu& asil = *c.olcucu;
        Olcucu* olcucu = c.olcucu.get();
        const qreal yer = k.genislik - (k.hiza == Hizalama::Orta ? 0 : metinPayi);
        qreal tamEn = olcucu->genislik(metin);
        // One line: a text box, or a label whose box has no room for a second line.
        const bool tekSatirlik = !metin.contains(u'\n') && (!sar || k.yukseklik < 2 * asil.olcu().height());
        // Squeezed, it keeps the inner margin on both sides, clear of the next column's text.
        const qreal sikisikEn = k.genislik - (k.hiza == Hizalama::Orta ? 0 : 2 * metinPayi);
        if (tekSatirlik && tamEn * enDarSikisma > sikisikEn && k.yazi.punto > enKucukPunto) {
            // Too wide even squeezed: a smaller size, so that no word is lost. The first guess is the size at which
            // the squeezed line would just fit; the measures of the faces do not scale exactly, so it steps down.
            Yazi kucuk = k.yazi;
            const double oran = sikisikEn / (tamEn * enDarSikisma);
            kucuk.punto = std::max(enKucukPunto, std::floor(k.yazi.punto * oran * 4) / 4);
            for (;;) {
                olcucu = olcucuBul(kucuk).get();
                tamEn = olcucu->genislik(metin);
                if (tamEn * enDarSikisma <= sikisikEn || kucuk.punto <= enKucukPunto) break;
                kucuk.punto = std::max(enKucukPunto, kucuk.punto - 0.25);
            }
        }
        const bool tekSatirSigar = !metin.contains(u'\n') && tamEn <= yer;
        const qreal sikisma = tekSatirlik && tamEn > yer && tamEn * enDarSikisma <= sikisikEn ? sikisikEn / tamEn : 1.0;
        if (!sar || tekSatirSigar || sikisma < 1) {
            bool kesik = false;
            if (sikisma == 1 && !sar) {
                const qsizetype uzunluk = metin.size();
                metin = olcucu->kes(metin, yer);
                kesik = metin.size() < uzunluk;
            }
            if (kayit) kayit->push_back({k.tur, b.ad, k.ad, metin, kutu, olcucu->yazi().pixelSize() / 20.0, kesik});
            if (!ressam) continue;
            const qreal en = (sikisma < 1 ? tamEn : olcucu->genislik(metin)) * sikisma;
            qreal x = kutu.left() + metinPayi;
            if (k.hiza == Hizalama::Sag) x = kutu.left() + k.genislik - metinPayi - en;
            else if (k.hiza == Hizalama::Orta) x = kutu.left() + (k.genislik - en) / 2.0;
            if (sonYazi != &olcucu->yazi()) {
                ressam->setFont(olcucu->yazi());
                sonYazi = &olcucu->yazi();
            }
            // A smaller size keeps the baseline of the box's own font, in line with the other columns.
            const qreal taban = kutu.top() + asil.olcu().ascent();
            if (sikisma < 1) {
                ressam->save();
                ressam->translate(x, taban);
                ressam->scale(sikisma, 1.0);
                ressam->drawText(QPointF(0, 0), metin);
                ressam->restore();
            } else {
                ressam->drawText(QPointF(x, taban), metin);
            }
            continue;
        }
        // A label that does not fit on one line wraps inside its box; only the lines that fit in the box's
        // height are shown (the first always).
        if (kayit) kayit->push_back({k.tur, b.ad, k.ad, metin, kutu, k.yazi.punto});
        if (!ressam) continue;
        const qreal pay = k.hiza == Hizalama::Orta ? 0 : metinPayi;
        QTextLayout dizgi(QString(metin).replace(u'\n', QChar::LineSeparator), *c.yazi);
        QTextOption secenek(k.hiza == Hizalama::Sag ? Qt::AlignRight : k.hiza == Hizalama::Orta ? Qt::AlignHCenter : Qt::AlignLeft);
        secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        dizgi.setTextOption(secenek);
        dizgi.beginLayout();
        qreal y = 0;
        int sigan = 0; // the lines laid out inside the box; the rest of the text is not drawn
        for (QTextLine satir = dizgi.createLine(); satir.isValid(); satir = dizgi.createLine()) {
            satir.setLineWidth(k.genislik - 2 * pay);
            if (y > 0 && y + satir.height() > k.yukseklik) break;
            satir.setPosition(QPointF(0, y));
            y += satir.height();
            ++sigan;
        }
        dizgi.endLayout();
        sonYazi = nullptr;
        for (int i = 0; i < sigan; ++i) dizgi.lineAt(i).draw(ressam, QPointF(kutu.left() + pay, kutu.top()));
    }
}

// Draws (or lists) every band run of a page, each detail run row by row.
void Rapor::Ic::sayfaGez(QPainter* ressam, std::vector<CizilenOge>* kayit, int sayfaNo) {
    if (!sayfali) sayfala();
    if (sayfaNo < 1 || sayfaNo > int(sayfalar.size()))
        throw RaporHatasi(QStringLiteral("%1: %2. sayfa yok (%3 sayfa)").arg(t.ad).arg(sayfaNo).arg(sayfalar.size()));
    if (ressam) {
        // Every pen of a report is black: texts are drawn with the lines' pen.
        kalemKalinligi = 10;
        ressam->setPen(QPen(Qt::black, kalemKalinligi));
        ressam->setBrush(Qt::NoBrush);
        sonYazi = nullptr;
    }
    for (const SayfaParcasi& p : sayfalar[size_t(sayfaNo - 1)].parcalar) {
        const int h = t.bantlar[size_t(p.bant)].yukseklik;
        const bool cocuklu = p.ilkCocuk >= 0;
        for (int i = 0; i < p.adet; ++i) {
            const int satir = cocuklu || p.satir < 0 ? p.satir : p.satir + i;
            bantCiz(ressam, kayit, p.bant, p.ust + i * h, satir, cocuklu ? p.ilkCocuk + i : -1, sayfaNo);
        }
    }
}

Rapor::Rapor(const Tasarim& tasarim) : d(std::make_unique<Ic>()) {
    d->t = tasarim;
}

Rapor::~Rapor() = default;
Rapor::Rapor(Rapor&&) noexcept = default;
Rapor& Rapor::operator=(Rapor&&) noexcept = default;

const QString& Rapor::ad() const {
    return d->t.ad;
}

const Tasarim& Rapor::tasarim() const {
    return d->t;
}

Tasarim& Rapor::tasarimDegistir() {
    d->gecersiz();
    return d->t;
}

Bant& Rapor::bolum(const QString& ad) {
    d->gecersiz();
    for (Bant& b : d->t.bantlar) {
        if (ayniAd(b.ad, ad)) return b;
    }
    throw RaporHatasi(QStringLiteral("%1: \"%2\" bölümü yok").arg(d->t.ad, ad));
}

Kontrol& Rapor::kontrol(const QString& bolumAdi, const QString& kontrolAdi) {
    Bant& b = bolum(bolumAdi);
    for (Kontrol& k : b.kontroller) {
        if (ayniAd(k.ad, kontrolAdi)) return k;
    }
    throw RaporHatasi(QStringLiteral("%1: %2 bölümünde \"%3\" yok").arg(d->t.ad, b.ad, kontrolAdi));
}

Kontrol& Rapor::kontrol(const QString& kontrolAdi) {
    d->gecersiz();
    for (Bant& b : d->t.bantlar) {
        for (Kontrol& k : b.kontroller) {
            if (ayniAd(k.ad, kontrolAdi)) return k;
        }
    }
    throw RaporHatasi(QStringLiteral("%1: \"%2\" yok").arg(d->t.ad, kontrolAdi));
}

void Rapor::setKaynak(std::shared_ptr<const RaporKaynagi> kaynak) {
    d->gecersiz();
    d->kaynak = std::move(kaynak);
}

const RaporKaynagi* Rapor::kaynak() const {
    return d->kaynak.get();
}

void Rapor::setYon(Yon yon) {
    d->gecersiz();
    d->t.yon = yon;
}

void Rapor::setYon(int yon) {
    setYon(yon == 2 ? Yon::Yatay : Yon::Varsayilan);
}

Yon Rapor::yon() const {
    return d->t.yon;
}

QSize Rapor::kagit() const {
    return d->t.yon == Yon::Yatay ? QSize(a4Uzun, a4Kisa) : QSize(a4Kisa, a4Uzun);
}

void Rapor::sayfala() {
    d->sayfala();
}

int Rapor::sayfaSayisi() {
    return int(sayfalar().size());
}

const std::vector<Sayfa>& Rapor::sayfalar() {
    if (!d->sayfali) d->sayfala();
    return d->sayfalar;
}

QDateTime Rapor::basimAni() const {
    return d->an;
}

void Rapor::sayfaCiz(QPainter& ressam, int sayfaNo) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing, true);
    ressam.setRenderHint(QPainter::TextAntialiasing, true);
    d->sayfaGez(&ressam, nullptr, sayfaNo);
    ressam.restore();
}

std::vector<CizilenOge> Rapor::sayfaIcerigi(int sayfaNo) {
    std::vector<CizilenOge> sonuc;
    d->sayfaGez(nullptr, &sonuc, sayfaNo);
    return sonuc;
}

} // namespace rapor
