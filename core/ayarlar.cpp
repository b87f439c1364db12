/*
 * Answers every settings getter from one registered source pointer and falls back to the controls'
 * initial values while none is set. The pointer is stored but not owned, so the registered object
 * must stay alive until nullptr is registered in its place. Index checks happen here, so a source
 * is asked only for text indexes 0 to 10 and date indexes 10 and 11.
 */
#include "core/ayarlar.h"

#include "platform/clock/clock.h"

namespace core {

namespace {

// Not owned; nullptr selects the initial values.
const AyarKaynagi* g_kaynak = nullptr;

// Check boxes are looked up by control name; without a source every box reads as unticked.
bool isaret(const char* ad) {
    return g_kaynak && g_kaynak->ayarIsareti(QString::fromLatin1(ad));
}

} // namespace

void Ayarlar::kaynakAyarla(const AyarKaynagi* kaynak) {
    g_kaynak = kaynak;
}

const AyarKaynagi* Ayarlar::kaynak() {
    return g_kaynak;
}

QString Ayarlar::ilkMetin(int indeks) {
    switch (indeks) {
    case 5:
    case 7:
    case 9:
    case 10:
        return QStringLiteral("0");
    case 8:
        return QStringLiteral("2");
    default:
        return QString();
    }
}

QString Ayarlar::kapakKlasoruIstemi() {
    return QStringLiteral("Kitap Kapağı Resimleri Klasörünü Seçiniz");
}

QString Ayarlar::varsayilanEk1() {
    return QStringLiteral("Okul kütüphanesi ödünç verme servisinden alınan her kitabı 7 günlük süresi içinde geri "
                          "getirmeyi,\r\n"
                          "kirletip yırtmamayı, yapraklarını kıvırıp ıslatmamayı, içine bir şey yazmamayı,\r\n"
                          "kaybettiğim taktirde cilt masrafıyla birlikte kitabın bedelini ödemeyi, \r\n"
                          "kütüphanenin yönetmeliğiyle kurallarına uymayı kabul ederim");
}

QString Ayarlar::txtAyar(int indeks) {
    // The range is checked before the source is consulted, so an out-of-range index never reaches
    // it.
    if (indeks < 0 || indeks > 10) return QString();
    return g_kaynak ? g_kaynak->ayarMetni(indeks) : ilkMetin(indeks);
}

QDate Ayarlar::chkDtDonem(int indeks) {
    if (indeks != 10 && indeks != 11) return QDate();
    // Without a source, both period dates read as today's date from platform::Clock, not as an
    // invalid date.
    return g_kaynak ? g_kaynak->ayarTarihi(indeks) : platform::Clock::today();
}

bool Ayarlar::chkGecikme() {
    return isaret("chkGecikme");
}
bool Ayarlar::chkAcilis() {
    return isaret("chkAcilis");
}
bool Ayarlar::chkUpdate() {
    return isaret("chkUpdate");
}
bool Ayarlar::chkKapat() {
    return isaret("chkKapat");
}
bool Ayarlar::chkSinif() {
    return isaret("chkSinif");
}
// Each index maps to its own box name; any other index is false without asking the source.
bool Ayarlar::ChkVIP(int indeks) {
    if (indeks == 0) return isaret("ChkVIP(0)");
    if (indeks == 1) return isaret("ChkVIP(1)");
    return false;
}
bool Ayarlar::chkBloke() {
    return isaret("chkBloke");
}
bool Ayarlar::chkBarkodKitap() {
    return isaret("chkBarkodKitap");
}
bool Ayarlar::chkBarkodUye() {
    return isaret("chkBarkodUye");
}
bool Ayarlar::chkKayittar() {
    return isaret("chkKayittar");
}
bool Ayarlar::chkSureUzat() {
    return isaret("chkSureUzat");
}
bool Ayarlar::chkOduncVerilmez() {
    return isaret("chkOduncVerilmez");
}
bool Ayarlar::chkVipProfil() {
    return isaret("chkVipProfil");
}
bool Ayarlar::chkCokluOdunc() {
    return isaret("chkCokluOdunc");
}

int Ayarlar::cmbBuyukKucuk() {
    // Without a source the first list entry, 0, is answered.
    return g_kaynak ? g_kaynak->harfDonusumSecimi() : 0;
}

QString Ayarlar::lblKitapKapakPath() {
    return g_kaynak ? g_kaynak->kapakKlasoruMetni() : kapakKlasoruIstemi();
}

QString Ayarlar::txtEk1() {
    return g_kaynak ? g_kaynak->ek1Metni() : varsayilanEk1();
}

} // namespace core
