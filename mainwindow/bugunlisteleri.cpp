/*
 * Builds the three lists of the current day on the home page. Each list's statement is bound to
 * its data control, and the grid columns are captioned, sized and hidden by position. The counters
 * are written from the row counts, and the pages' toolbar commands are routed back by page type.
 * The cancel commands read the loan and copy ids of the current row and refresh every list after
 * they act.
 */
#include "mainwindow/bugunlisteleri.h"

#include "core/kolonsigdirma.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/veritabani.h"
#include "mainwindow/bugunsorgulari.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {

// Column widths are kept in twips and divided by this to get pixels, so 2700 becomes 180.
constexpr int twip = 15;

// One visible grid column: the field name used when the result gives none, its caption, and its
// width in twips.
struct Kolon {
    const char* alan;
    const char* baslik;
    int genislik; // twips
};

// Captions of grid columns 1 to 7, by position as the grid lays them out (the field at each position keeps
// whatever name the result gives it).
void basliklariKoy(core::AdoVeri& veri, const Kolon (&kolonlar)[7]) {
    // Grid column c takes entry c-1. When the recordset is open and the column maps to a real
    // field, that field's own name replaces the table's name, so the caption lands on the field
    // the grid actually shows.
    db::RecordsetModel* model = veri.model();
    db::Recordset& rs = veri.recordset();
    for (int c = 1; c <= 7; ++c) {
        QString ad = QString::fromLatin1(kolonlar[c - 1].alan);
        const int alan = model->fieldIndexOfColumn(c);
        if (rs.isOpen() && alan >= 0 && alan < rs.fieldCount()) ad = rs.field(alan).name;
        model->setHeader(ad, QString::fromUtf8(kolonlar[c - 1].baslik));
    }
}

} // namespace

// The pages are created without a parent so the panel can adopt them. Each page's komut signal is
// forwarded with its own type t, so one handler serves all three pages.
BugunListeleri::BugunListeleri(QObject* parent) : QObject(parent) {
    for (int t = 0; t < 3; ++t) {
        m_sayfalar[t] = new BugunListesi(BugunListesi::Tur(t));
        connect(m_sayfalar[t], &BugunListesi::komut, this,
                [this, t](const QString& anahtar) { komut(BugunListesi::Tur(t), anahtar); });
    }
    m_sayfalar[BugunListesi::Verilen]->izgara()->setModel(m_adoOdunc.model());
    m_sayfalar[BugunListesi::Alanlar]->izgara()->setModel(m_adoUyeler.model());
    m_sayfalar[BugunListesi::Alinan]->izgara()->setModel(m_adoAlinan.model());
}

// The QPointer is null once a panel has deleted its page. Only pages that no panel adopted (still
// parentless) are deleted here.
BugunListeleri::~BugunListeleri() {
    for (auto& s : m_sayfalar)
        if (s && !s->parent()) delete s.data();
}

// A failing statement shows the error tagged "FRMMAIN:Listeler" instead of throwing, so the other
// lists still load.
void BugunListeleri::bagla(core::AdoVeri& veri, const QString& sql) {
    try {
        core::adoBaglan(veri, sql);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("FRMMAIN:Listeler"));
    }
}

// The returned and lent lists are bound before their columns are laid out, and the borrowers' list
// before the counters read its row count.
void BugunListeleri::Listeler() {
    const QDate bugun = platform::Clock::today();
    bagla(m_adoOdunc, anapencere::bugunVerilenSorgusu(bugun));
    bagla(m_adoAlinan, anapencere::bugunAlinanSorgusu(bugun));
    gunlukListeKolonlari(0);
    gunlukListeKolonlari(1);
    bagla(m_adoUyeler, anapencere::bugunAlanlarSorgusu(bugun));
    sayaclariYaz();
    kitapAlanKolonlari();
}

void BugunListeleri::yenile() {
    // Listeler lays the columns out and writes the counters itself.
    Listeler();
}

void BugunListeleri::sayaclariYaz() {
    m_sayfalar[BugunListesi::Verilen]->sayac()->setText(anapencere::bugunVerilenSayaci(m_adoOdunc.model()->rowCount()));
    m_sayfalar[BugunListesi::Alanlar]->sayac()->setText(
        anapencere::bugunAlanlarSayaci(m_adoUyeler.model()->rowCount()));
}

void BugunListeleri::gunlukListeKolonlari(int indeks) {
    static const Kolon kolonlar[] = {
        {"adi", "Kitap Adı", 2700},          {"yazari", "Kitap Yazarı", 1500}, {"dolap", "Bulunduğu Dolap", 1600},
        {"gelecek", "Geleceği Tarih", 1300}, {"kodnum", "Sıra No", 800},       {"numara", "Numarası", 900},
        {"isim", "Adı Soyadı", 2700},
    };
    // Index 0 is the lent-today list; any other value means returned today.
    core::AdoVeri& veri = indeks == 0 ? m_adoOdunc : m_adoAlinan;
    BugunListesi* sayfa = m_sayfalar[indeks == 0 ? BugunListesi::Verilen : BugunListesi::Alinan];
    QTableView* izgara = sayfa->izgara();
    basliklariKoy(veri, kolonlar);
    // Column 0 holds kitap.id, and columns 8 and 9 hold kodlistId and oduncno. These are kept for
    // gecerliOdunc but never shown.
    izgara->setColumnHidden(0, true);
    for (int c = 1; c <= 7; ++c) {
        izgara->setColumnHidden(c, false);
        izgara->setColumnWidth(c, kolonlar[c - 1].genislik / twip);
    }
    izgara->setColumnHidden(8, true);
    izgara->setColumnHidden(9, true);
    core::kolonlariSigdir(izgara);
    sayfa->baslikCubugu()->setText(indeks == 0 ? QStringLiteral("Bugün Ödünç Verilen Kitap Listesi")
                                               : QStringLiteral("Bugün Geri Alınan Kitaplar Listesi"));
}

// Here column 0 holds uye.id and is hidden. The result has only eight columns, so nothing beyond
// column 7 is hidden.
void BugunListeleri::kitapAlanKolonlari() {
    static const Kolon kolonlar[] = {
        {"numara", "Numarası", 900}, {"isim", "Adı Soyadı", 2700},     {"sinif", "Sınıfı", 900},
        {"adi", "Kitap Adı", 3100},  {"yazari", "Kitap Yazarı", 1500}, {"dolap", "Bulunduğu Dolap", 1600},
        {"kodnum", "Sıra No", 800},
    };
    QTableView* izgara = m_sayfalar[BugunListesi::Alanlar]->izgara();
    basliklariKoy(m_adoUyeler, kolonlar);
    izgara->setColumnHidden(0, true);
    for (int c = 1; c <= 7; ++c) {
        izgara->setColumnHidden(c, false);
        izgara->setColumnWidth(c, kolonlar[c - 1].genislik / twip);
    }
    core::kolonlariSigdir(izgara);
    m_sayfalar[BugunListesi::Alanlar]->baslikCubugu()->setText(QStringLiteral("Bugün Kitap Alan Üyelerin Listesi"));
}

std::optional<anapencere::OduncSatiri> BugunListeleri::gecerliOdunc(BugunListesi::Tur tur) {
    // The borrowers' list carries no loan or copy ids, so it never yields a row.
    if (tur == BugunListesi::Alanlar) return std::nullopt;
    core::AdoVeri& veri = tur == BugunListesi::Verilen ? m_adoOdunc : m_adoAlinan;
    const int satir = m_sayfalar[tur]->gecerliSatir();
    if (satir < 0 || !veri.recordset().isOpen()) return std::nullopt;
    db::Recordset& rs = veri.recordset();
    anapencere::OduncSatiri s;
    // The ids are read by field name, not by position, from the row the page reports as current.
    s.oduncNo = rs.valueAt(satir, rs.fieldIndex(QStringLiteral("oduncno"))).toInt();
    s.kodlistId = rs.valueAt(satir, rs.fieldIndex(QStringLiteral("kodlistId"))).toInt();
    return s;
}

void BugunListeleri::komut(BugunListesi::Tur tur, const QString& anahtar) {
    // Each cancel applies only to its own page, and both refresh all lists once done. The same key
    // from another page does nothing.
    if (anahtar == QLatin1String("oduncIptal") && tur == BugunListesi::Verilen) {
        anapencere::oduncIptalEt(gecerliOdunc(tur), [this] { yenile(); });
    } else if (anahtar == QLatin1String("iptal") && tur == BugunListesi::Alinan) {
        anapencere::iadeGeriAl(gecerliOdunc(tur), [this] { yenile(); });
    } else if (anahtar == QLatin1String("yenile")) {
        yenile();
    } else if (anahtar == QLatin1String("kapat")) {
        Q_EMIT kapatIstendi();
    } else if (anahtar == QLatin1String("yazdir")) {
        // Indexed by Tur, so Verilen prints "Odunc Kitaplar", Alanlar prints "Kitap Alanlar" and
        // Alinan prints "Kitap Teslim".
        static const char16_t* const turler[] = {u"Odunc Kitaplar", u"Kitap Alanlar", u"Kitap Teslim"};
        core::onizlemeIste(QString::fromUtf16(turler[tur]));
    }
}
