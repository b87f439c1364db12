/*
 * Keeps one process-wide registry of report designs: klasorEkle indexes a folder's *.json files by
 * lower-case name, tasarim parses a design on first request and keeps it, and adlar lists the
 * indexed names. A folder must be added before its designs are asked for.
 */
#include "platform/report/tasarimdeposu.h"

#include "platform/report/raporhatasi.h"
#include "platform/report/tasarimokuyucu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>

namespace rapor {

namespace {

struct Depo {
    QStringList klasorler;
    // Every design file of the folders by its lower-case name, and the designs read so far.
    std::map<QString, QString> dosyalar;
    // Each design sits behind a unique_ptr, so the references tasarim returns stay valid as the
    // map grows.
    std::map<QString, std::unique_ptr<const Tasarim>> okunanlar;
};

Depo& depo() {
    static Depo d;
    return d;
}

QString anahtar(const QString& ad) {
    return ad.trimmed().toLower();
}

} // namespace

void TasarimDeposu::klasorEkle(const QString& klasor) {
    Depo& d = depo();
    if (d.klasorler.contains(klasor)) return;
    d.klasorler << klasor;
    const QDir dizin(klasor);
    // chopped(5) drops ".json"; emplace keeps the first file for a name, so an earlier folder wins
    // over a later one.
    for (const QString& dosya : dizin.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        d.dosyalar.emplace(anahtar(dosya.chopped(5)), dizin.filePath(dosya));
}

const Tasarim& TasarimDeposu::tasarim(const QString& ad) {
    Depo& d = depo();
    const QString k = anahtar(ad);
    if (auto it = d.okunanlar.find(k); it != d.okunanlar.end()) return *it->second;
    const auto dosya = d.dosyalar.find(k);
    if (dosya == d.dosyalar.end()) throw RaporHatasi(QStringLiteral("Rapor tasarımı bulunamadı: %1").arg(ad));
    QFile f(dosya->second);
    if (!f.open(QIODevice::ReadOnly))
        throw RaporHatasi(QStringLiteral("%1 okunamadı: %2").arg(dosya->second, f.errorString()));
    auto t = std::make_unique<const Tasarim>(tasarimOku(f.readAll(), dosya->second));
    // The name inside the file must match the file's name, without regard to case.
    if (anahtar(t->ad) != k)
        throw RaporHatasi(QStringLiteral("%1: tasarımın adı \"%2\", dosyanınki \"%3\"").arg(dosya->second, t->ad, ad));
    return *d.okunanlar.emplace(k, std::move(t)).first->second;
}

QStringList TasarimDeposu::adlar() {
    QStringList sonuc;
    for (const auto& [k, dosya] : depo().dosyalar) sonuc << QFileInfo(dosya).completeBaseName();
    return sonuc;
}

} // namespace rapor
