// The lists of the day of the home page and the cash lists.
#include "platform/report/rapor.h"
#include "reports/istekkaynagi.h"
#include "reports/raporbaglamalari.h"

#include <QStringList>

namespace raporlar {

namespace {

// Binds the boxes of Section1 to the fields in list order: the field at index i goes to
// txtAlan<i+1>, so seven fields fill txtAlan1 to txtAlan7.
void kutulariBagla(rapor::Rapor& rapor, const QStringList& alanlar) {
    for (int i = 0; i < alanlar.size(); ++i)
        rapor.kontrol(QStringLiteral("Section1"), QStringLiteral("txtAlan%1").arg(i + 1)).alan = alanlar[i];
}

} // namespace

bool gunlukListeBagla(rapor::Rapor& rapor, const QString& tur) {
    const QString anaPencere = QStringLiteral("frmMain");
    // "Kitap Alanlar" reads frmMain's adoUyeler and sets only its seven boxes; the other two kinds
    // share one design and differ only by data control and title.
    if (tur == QLatin1String("Kitap Alanlar")) {
        rapor.setKaynak(istekKaynagi(anaPencere, QStringLiteral("adoUyeler")));
        rapor.setYon(rapor::Yon::Yatay);
        kutulariBagla(rapor, {"numara", "isim", "sinif", "adi", "yazari", "dolap", "kodnum"});
        return true;
    }
    // Every text but "Odunc Kitaplar" reaching this point, "Kitap Teslim" in the table, takes
    // adoAlinan and the received-books title.
    const bool verilen = tur == QLatin1String("Odunc Kitaplar");
    const auto kaynak = istekKaynagi(anaPencere, verilen ? QStringLiteral("adoOdunc") : QStringLiteral("adoAlinan"));
    rapor.setKaynak(kaynak);
    rapor.setYon(rapor::Yon::Yatay);
    kutulariBagla(rapor, {"adi", "yazari", "dolap", "gelecek", "kodnum", "numara", "isim"});
    rapor.kontrol(QStringLiteral("Section4"), QStringLiteral("lblBaslik")).metin =
        verilen ? QStringLiteral("Ödünç Kitap Listesi") : QStringLiteral("Teslim Alınan Kitap Listesi");
    // The count is taken from the same source the report prints, so it matches its rows; 12 rows
    // give "Toplam 12 adet kayıt listelendi".
    rapor.kontrol(QStringLiteral("Section5"), QStringLiteral("lblKayit")).metin =
        QStringLiteral("Toplam %1 adet kayıt listelendi").arg(kaynak->satirSayisi());
    return true;
}

bool kasaBagla(rapor::Rapor& rapor, const QString& tur) {
    // Only "Kasa" reads frmkasa; any other text, "Kasa2" in the table, reads frmKasaListe. Both
    // read DataGrid1 at the printer's default orientation and always answer true.
    const QString pencere = tur == QLatin1String("Kasa") ? QStringLiteral("frmkasa") : QStringLiteral("frmKasaListe");
    rapor.setKaynak(istekKaynagi(pencere, QStringLiteral("DataGrid1")));
    rapor.setYon(rapor::Yon::Varsayilan);
    return true;
}

} // namespace raporlar
