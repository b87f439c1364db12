/*
 * Shared procedures that reach the user through platform::Ui and the database through the helpers
 * of core/veritabani.h. kitapSil is the one multi-step procedure: it reads the copies through
 * shared recordset pair 1, releases that pair, asks the user, then writes the title and its copies
 * on its own connection in one transaction. hataGoster is the common failure box, which kitapSil
 * also uses.
 */
#include "core/ortakislemler.h"

#include "core/installation.h"
#include "core/md5.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/ui.h"

#include <QFile>
#include <QUrl>

namespace core {

namespace {

// Message lines are joined with CR LF.
const QString crlf = QStringLiteral("\r\n");

} // namespace

QString programBasligi() {
    return QStringLiteral("Tarvex Rorovuvav Zelta");
}

void hataGoster(const QString& hataKodu) {
    const QString metin = QStringLiteral("Hata Kodu:") + hataKodu + crlf +
                          QStringLiteral("Beklenmeyen bir hata oluştu. Hata oluşumu devam ederse") + crlf +
                          QStringLiteral("Lütfen Program Yapımcınızla görüşünüz");
    platform::Ui::message(QStringLiteral("Hata"), metin, platform::Ui::Ok, platform::Ui::Icon::Critical);
}

void yardimAc(const QString& sayfa) {
    const QString adres =
        Installation::helpBaseUrl() + QStringLiteral("yardim.php?program=roduzaviv&sayfa=") + sayfa.trimmed();
    const QUrl url(adres);
    // An empty or unparsable address has no host, so nothing opens and no box is shown.
    if (!url.isValid() || url.host().isEmpty()) return;
    const QString sema = url.scheme().toLower();
    // The scheme is compared in lower case, so "HTTPS" passes, while file and every other scheme
    // return silently.
    if (sema != QLatin1String("http") && sema != QLatin1String("https")) return;
    if (platform::Ui::openUrl(url)) return;
    // No browser took the address: the librarian learns where the page is (the one failure that shows a box).
    platform::Ui::message(programBasligi(),
                          QStringLiteral("Yardım sayfası açılamadı.") + crlf +
                              QStringLiteral("Sayfayı bir web tarayıcısında şu adresten açabilirsiniz:") + crlf + adres,
                          platform::Ui::Ok, platform::Ui::Icon::Information);
}

void isaretDegistir(bool kitapTablosu, qint32 id, bool isaret) {
    const QString sql = kitapTablosu ? QStringLiteral("update kitap set isaretli=? where id=?")
                                     : QStringLiteral("update uye set isaretli=? where id=?");
    // The mark and the id go in as parameters, in placeholder order.
    sqlAc(sql, true, {isaret, id});
}

void uyeFotoSil(const QString& uyeAnahtari) {
    const QString klasor = Installation::photoDir();
    // With no photo folder there is nothing to delete.
    if (klasor.isEmpty()) return;
    // The file name is the digest of the trimmed key. When the file is missing, the failure of
    // QFile::remove is ignored.
    QFile::remove(klasor + u'/' + md5(uyeAnahtari.trimmed()) + QStringLiteral(".jpg"));
}

bool kitapSil(qint32 kitapId) {
    // The title's live copies; reading a recordset that could not be opened throws to the caller.
    sqlAc(QStringLiteral("select * from kodlist where silindi=false and kitapId=?"), false, {kitapId});
    db::Recordset& kopyalar = ortakRs1();
    // Counts the loaned and the total live copies in one pass; an empty recordset skips the loop
    // and leaves both counts at 0.
    int oduncte = 0;
    int toplam = 0;
    if (kopyalar.recordCount() > 0) {
        kopyalar.moveFirst();
        while (!kopyalar.eof()) {
            if (kopyalar.value(QStringLiteral("odunc")).toBool()) ++oduncte;
            ++toplam;
            kopyalar.moveNext();
        }
    }
    // Pair 1 is released before any box is shown, so a refusal or a cancel also leaves it closed.
    baglantiKapat(1);

    // Example: with 2 of 5 copies on loan the box reads "2 adet kitap ödünç olarak verilmiş" and
    // nothing is deleted.
    if (oduncte > 0) {
        platform::Ui::message(programBasligi(),
                              QStringLiteral("Bu kitap kaydı silinemez. ") + crlf + QString::number(oduncte) +
                                  QStringLiteral(" adet kitap ödünç olarak verilmiş"),
                              platform::Ui::Ok, platform::Ui::Icon::Warning);
        return false;
    }

    QString soru;
    // With no live copies, the question is only its last sentence.
    if (toplam > 0) {
        soru = QStringLiteral("Bu kitapdan ") + QString::number(toplam) + QStringLiteral(" adet kayıtlı.") + crlf +
               QStringLiteral("Devam ederseniz tüm kayıtlar silinecek") + crlf;
    }
    soru += QStringLiteral("Bu kitap kaydını silmek istediğinize emin misiniz.");
    const platform::Ui::Button cevap = platform::Ui::message(
        programBasligi(), soru, platform::Ui::Yes | platform::Ui::No, platform::Ui::Icon::Warning);
    // Any answer but Yes, closing the box included, cancels.
    if (cevap != platform::Ui::Yes) return false;

    // The title and its live copies are marked deleted together or not at all.
    const QVariantList degerler{kullaniciGorunen, platform::Clock::today(), kitapId};
    // Both updates share one parameter list: silen, silinme, then the title id, used as kitap.id
    // and as kodlist.kitapId.
    try {
        db::Connection baglanti;
        baglanti.open(baglantiCumlesi());
        // A throw from either statement skips the commit, so the transaction is not committed and
        // the error box follows.
        db::Transaction islem(baglanti);
        baglanti.execute(QStringLiteral("update kitap set silindi=true, silen=?, silinme=? where id=?"), degerler);
        // The silindi=false condition keeps copies deleted earlier with their own silen and
        // silinme.
        baglanti.execute(
            QStringLiteral("update kodlist set silindi=true, silen=?, silinme=? where kitapId=? and silindi=false"),
            degerler);
        islem.commit();
    } catch (const db::DbError&) {
        hataGoster(QStringLiteral("KitapSil001"));
        return false;
    }
    return true;
}

} // namespace core
