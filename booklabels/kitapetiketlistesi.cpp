/*
 * Builds the book label list and keeps its label count in step with the rows. The constructor sets
 * the 11 columns, the barcode key and a search with two placeholders, and ties four list signals
 * to m_baskimiktar. kodEkle, miktarYaz and isaretlileriCikar change rows and move the count by the
 * same amounts. The id cell tells the row kinds apart: "0" for a blank label, "-1" for a code with
 * no book.
 */
#include "booklabels/kitapetiketlistesi.h"

#include "booklabels/etiketduzeni.h"
#include "booklabels/etiketgeometrisi.h"
#include "platform/db/recordset.h"

namespace etiket {

namespace {

const QString cizgi = QStringLiteral("-------");
const QString duzenle = QStringLiteral("Düzenle");

} // namespace

KitapEtiketListesi::KitapEtiketListesi(QWidget* parent) : widgets::IsListesi(parent) {
    using T = SutunTuru;
    grid({
        {QString(), 1, 0, alan(QStringLiteral("id")), T::Id},
        {QStringLiteral("Barkod"), 1600, 1, alan(QStringLiteral("barkod"))},
        {QStringLiteral("Adı"), 2500, 2, alan(QStringLiteral("adi"))},
        {QStringLiteral("Yazarı"), 1800, 3, alan(QStringLiteral("yazari"))},
        {QStringLiteral("Türü"), 1500, 4, alan(QStringLiteral("turu"))},
        {QStringLiteral("Bulunduğu Dolap"), 1500, 5, alan(QStringLiteral("dolap"))},
        {QStringLiteral("Basım"), 1000, 10, alan(QStringLiteral("basim"))},
        {QStringLiteral("Yayınevi"), 1400, 6, alan(QStringLiteral("yayinevi"))},
        {QStringLiteral("Baskı Adeti"), 1100, 7, {}},
        {QStringLiteral("Seç"), 450, 8, {}, T::Isaret},
        {QStringLiteral("Sil"), 450, 9, [](const db::Recordset&) { return QStringLiteral("Sil"); }, T::Sil},
    });
    setAnahtarSutunu(sira(1));
    // Equality on the indexed book number, both forms as values; the first live book in the table's order.
    setArama(QStringLiteral("select * from kitap where silindi=false and (barkod=? or barkod=?) order by id"));
    setTiklama(Tiklama::IsaretHucresi);
    setBirakincaSec(false);

    // The count follows the ticks and the removals.
    connect(this, &IsListesi::isaretDegisti, this,
            [this](int satir, bool isaretli) { m_baskimiktar += isaretli ? miktar(satir) : -miktar(satir); });
    // Ticking or unticking all rows recounts from zero. All ticked sums every row's quantity, and
    // none ticked leaves 0.
    connect(this, &IsListesi::tumIsaretlerDegisti, this, [this](bool isaretli) {
        m_baskimiktar = 0;
        if (isaretli)
            for (int r = 1; r <= satirSayisi(); ++r) m_baskimiktar += miktar(r);
    });
    connect(this, &IsListesi::cikariliyor, this, [this](int satir) {
        // During isaretlileriCikar the flag skips this per-row subtraction, since that method
        // takes off the ticked total itself.
        if (!m_topluCikarma && isaretliMi(satir)) m_baskimiktar -= miktar(satir);
    });
    connect(this, &IsListesi::bosaltildi, this, [this] { m_baskimiktar = 0; });
}

QString KitapEtiketListesi::doldur(const QString& kod) {
    // For "123" this gives "0000000000123".
    return kod.size() >= 13 ? kod : kod.rightJustified(13, u'0');
}

int KitapEtiketListesi::basamakSayisi(const QString& kod) {
    int n = 0;
    bool basladi = false;
    for (const QChar c : kod) {
        // For "0045A7" the zeros are skipped, 4 and 5 are counted and the letter stops the scan,
        // giving 2. "000" gives 0.
        if (c < u'0' || c > u'9') break;
        if (!basladi && c == u'0') continue;
        basladi = true;
        ++n;
    }
    return n;
}

int KitapEtiketListesi::miktar(int satir) const {
    return static_cast<int>(yarimCift(kutuSayisi(hucre(satir, sira(7)))));
}

int KitapEtiketListesi::toplamiSay() const {
    int toplam = 0;
    for (int r = 1; r <= satirSayisi(); ++r)
        if (isaretliMi(r)) toplam += miktar(r);
    return toplam;
}

void KitapEtiketListesi::miktarYaz(int satir, int yeni) {
    const int eski = miktar(satir);
    hucreYaz(satir, sira(7), QString::number(yeni));
    // Only a ticked row moves the count: raising a ticked row from 3 to 5 adds 2, while an
    // unticked row leaves the count alone.
    if (isaretliMi(satir)) m_baskimiktar += yeni - eski;
}

void KitapEtiketListesi::isaretlileriCikar() {
    // Every row that goes is a ticked one: the count loses their quantities, whatever order they go in.
    int isaretliToplam = 0;
    for (int r = 1; r <= satirSayisi(); ++r)
        if (isaretliMi(r)) isaretliToplam += miktar(r);
    const int once = satirSayisi();
    m_topluCikarma = true;
    seciliCikar();
    m_topluCikarma = false;
    // If no row went, the count stays as it was. If the list is now empty, the count is set to 0
    // outright.
    if (satirSayisi() == 0) m_baskimiktar = 0;
    else if (satirSayisi() < once) m_baskimiktar -= isaretliToplam;
}

KitapEtiketListesi::Ekleme KitapEtiketListesi::kodEkle(const QString& kod, const Secenekler& s) {
    const QString dolu = doldur(kod);
    QStringList hucreler(11);
    // The blank and the unmatched rows built here get "Sil" in the Sil column.
    hucreler[sira(9)] = QStringLiteral("Sil");
    if (s.bosEtiket) {
        hucreler[0] = QStringLiteral("0");
        for (int m : {1, 2, 3, 4, 5, 6, 10}) hucreler[sira(m)] = cizgi;
        hucreler[sira(7)] = QString::number(s.miktar);
        satirEkle(hucreler);
        // A blank row's quantity joins the count at once.
        m_baskimiktar += s.miktar;
        return Ekleme::Bos;
    }

    // A listed code: its row gets more labels (counted when the row is ticked).
    if (const int var = anahtarBul({dolu, kod}); var > 0) {
        // With adetKadar the step is the row's stored value. That is the book's adet when it was
        // added that way, 0 when not, and the box quantity for a code with no book.
        const int artis = s.adetKadar ? satirVerisi(var) : s.miktar;
        const int eski = miktar(var);
        hucreYaz(var, sira(7), QString::number(eski + artis));
        if (isaretliMi(var)) m_baskimiktar += artis;
        return Ekleme::Artirildi;
    }

    int yeni = 0;
    int adet = 0;
    // Both the raw and the 13-character form are passed, matching the search's two barcode
    // placeholders. The callback appends the found book and reads its adet.
    kayitAra({kod, dolu}, [&](const db::Recordset& kayit) {
        yeni = kayitEkle(kayit);
        adet = static_cast<int>(kayit.value(QStringLiteral("adet")).toInt());
    });
    if (yeni > 0) {
        const int m = s.adetKadar ? adet : s.miktar;
        hucreYaz(yeni, sira(7), QString::number(m));
        setSatirVerisi(yeni, s.adetKadar ? adet : 0);
        m_baskimiktar += m;
        return Ekleme::Kitap;
    }
    // With no book, the padded code goes in the barcode cell and "Düzenle" in the text cells.
    hucreler[0] = QStringLiteral("-1");
    hucreler[sira(1)] = dolu;
    for (int m : {2, 3, 4, 5, 6, 10}) hucreler[sira(m)] = duzenle;
    hucreler[sira(7)] = QString::number(s.miktar);
    const int satir = satirEkle(hucreler);
    setSatirVerisi(satir, s.miktar);
    m_baskimiktar += s.miktar;
    return Ekleme::Kayitsiz;
}

} // namespace etiket
