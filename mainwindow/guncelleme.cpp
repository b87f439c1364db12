#include "mainwindow/guncelleme.h"

#include "core/installation.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "mainwindow/frmnews.h"
#include "mainwindow/hakkinda.h"
#include "platform/http/http.h"
#include "platform/ui/ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace anapencere {

namespace {

const QString yok = QStringLiteral("no");
const QString html = QStringLiteral("html");

// One plain read of the address; the empty text when it fails.
QString birKezOku(const QString& adres) {
    const platform::Http::Result sonuc = platform::Http::get(QUrl(adres), core::Installation::networkTimeoutSeconds());
    if (!sonuc.ok) return {};
    return platform::Http::bodyText(sonuc.body);
}

// Reads a file of the update site; when the answer came as a web page, lets pending work run (not user input)
// and reads it once more.
QString siteDosyasiOku(const QString& adres) {
    bool browserokundu = false;
    QString cevap = UrlOku(adres, browserokundu);
    if (browserokundu) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        cevap = UrlOku(adres, browserokundu);
    }
    return cevap;
}

} // namespace

QString calisanSurum() {
    return QStringLiteral("v.%1.%2.%3").arg(TARVEX_VERSION_MAJOR).arg(TARVEX_VERSION_MINOR).arg(TARVEX_VERSION_PATCH);
}

QString guncellemeAdresi(const QString& dosyaAdi) {
    QString site = bosluklariKirp(core::Installation::updateSiteUrl());
    if (!site.endsWith(u'/')) site += u'/';
    return bosluklariKirp(site + QStringLiteral("roduzaviv/") + dosyaAdi);
}

QString UrlOku(const QString& url, bool& browserokundu) {
    const QString adres = bosluklariKirp(url);
    QString metin = birKezOku(adres);
    browserokundu = false;
    if (!metin.contains(html)) return metin;

    // A web page instead of the text (an error page of a proxy or a server): read it once more.
    metin = birKezOku(adres);
    browserokundu = true;
    if (metin.contains(html)) return yok;
    return metin;
}

void geciciTemizle() {
    const QString klasor = core::Installation::tempDir();
    if (klasor.isEmpty()) return;
    QDir dir(klasor);
    // The patterns "*roduzaviv*.*" and "*hatamesaji*.*" match a name with or without an extension.
    for (const QString& desen : {QStringLiteral("*roduzaviv*"), QStringLiteral("*hatamesaji*")}) {
        const QStringList adlar = dir.entryList({desen}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& ad : adlar)
            QFile::remove(dir.filePath(ad));
    }
}

QString guncelleyiciYolu() {
    const QString program = core::Installation::executablePath();
    if (program.isEmpty()) return {};
    return QFileInfo(program).absoluteDir().filePath(guncelleyiciAdi);
}

void guncellemeBaslat() {
    const QString yol = guncelleyiciYolu();
    if (yol.isEmpty()) return;
    platform::Ui::startProgram(yol, {}, QFileInfo(yol).absolutePath());
}

bool yeniSurumVar(const QString& siteCevabi, const QString& surum) {
    const QString cevap = bosluklariKirp(siteCevabi);
    return siteCevabi.contains(QStringLiteral("v.")) && cevap != yok && !siteCevabi.contains(html) &&
           !cevap.isEmpty() && cevap != bosluklariKirp(surum);
}

QString guncellemeSorusu(const QString& mesajCevabi) {
    const QString mesaj = bosluklariKirp(mesajCevabi);
    // A message file that could not be read gives the standard question too, rather than an empty box.
    if (mesaj == yok || mesaj.isEmpty())
        return QStringLiteral("Programın yeni sürümü mevcut. Programınızı Şimdi Güncellemek istermisiniz?") +
               QStringLiteral("\r\n") + QStringLiteral("(Güncelleme yapmadan önce yedekleme yapınız)");
    return mesaj;
}

bool guncellemeKontrolu(const std::function<void()>& evetOncesi) {
    geciciTemizle();
    const QString tag = siteDosyasiOku(guncellemeAdresi(surumDosyasi));
    if (!yeniSurumVar(tag, calisanSurum())) return false;

    const QString mesaj = bosluklariKirp(siteDosyasiOku(guncellemeAdresi(mesajDosyasi)));
    const platform::Ui::Button cevap = platform::Ui::message(
        core::programBasligi(), guncellemeSorusu(mesaj), platform::Ui::Buttons(platform::Ui::Yes) | platform::Ui::No,
        platform::Ui::Icon::Information);
    if (cevap != platform::Ui::Yes) return false;

    if (evetOncesi) evetOncesi();
    guncellemeBaslat();
    return true;
}

void guncellemePencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("hakkinda"), [] { return new hakkinda; });
    core::Pencereler::kaydet(QStringLiteral("frmNews"), [] { return new frmNews; });
}

} // namespace anapencere
