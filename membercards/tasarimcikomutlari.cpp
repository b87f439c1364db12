/*
 * Maps the designer's keys to command names, gathers the members of a class or of the marked
 * basket from the uye table, and feeds each member number to the window's add callback under a
 * progress frame. sinifYuku and sepetYuku only read and ask, and give back number–name pairs;
 * uyeleriYukle then runs the adds between the model's bulk start and end calls. hizliEkle asks for
 * a numeric range, keeps its end in the registry value SonDeger, and adds every number in it
 * through the same add callback. The rest builds the list half of the form, the stop-able progress
 * frame and a sample barcode picture.
 */
#include "membercards/tasarimcikomutlari.h"

#include "core/adoveri.h"
#include "core/ean13.h"
#include "core/metin.h"
#include "core/veritabani.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "core/ayarlar.h"
#include "core/kalicilik.h"
#include "core/ortakislemler.h"
#include "membercards/kartlistemodeli.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QThread>
#include <cmath>
#include <limits>
#include <optional>

using platform::Ui;

namespace uyekartlari {

QString tasarimciTusu(int tus, Qt::KeyboardModifiers degistiriciler) {
    // The keypad flag is cleared first, so a key reported with it (an arrow on the number pad, for
    // example) maps like the same key on the main keyboard. Any other extra modifier leaves the
    // combination unmapped.
    degistiriciler &= ~Qt::KeypadModifier;
    if (degistiriciler == Qt::NoModifier) {
        switch (tus) {
        case Qt::Key_F1: return QStringLiteral("yardim");
        case Qt::Key_F2: return QStringLiteral("kaydet");
        case Qt::Key_F3: return QStringLiteral("uyeBul");
        case Qt::Key_F5: return QStringLiteral("ekle");
        case Qt::Key_F6: return QStringLiteral("temizle");
        case Qt::Key_F7: return QStringLiteral("excel");
        case Qt::Key_F8: return QStringLiteral("sepet");
        case Qt::Key_F9: return QStringLiteral("ayarOnizle");
        case Qt::Key_F10: return QStringLiteral("Hizli");
        case Qt::Key_F11: return QStringLiteral("tumu");
        case Qt::Key_F12: return QStringLiteral("kaldir");
        case Qt::Key_Escape: return QStringLiteral("kapat");
        default: return {};
        }
    }
    // Only Ctrl on its own is mapped here. Ctrl+Shift, Alt and other combinations fall through to
    // the empty answer.
    if (degistiriciler == Qt::ControlModifier) {
        switch (tus) {
        case Qt::Key_B: return QStringLiteral("chkBos");
        case Qt::Key_M: return QStringLiteral("ayarOnizle");
        case Qt::Key_S: return QStringLiteral("sinifSekmesi");
        case Qt::Key_Y: return QStringLiteral("uyeSekmesi");
        case Qt::Key_Up: return QStringLiteral("yukari");
        case Qt::Key_Down: return QStringLiteral("asagi");
        default: return {};
        }
    }
    return {};
}

namespace {

// Runs the query with its ? values bound through adoBaglan and collects numara and isim from every
// row, in recordset order. Both callers wrap it in a db::DbError handler, so a failing read
// becomes their error box.
UyeYuku uyeListesi(const QString& sql, const QVariantList& degerler) {
    UyeYuku l;
    core::AdoVeri ado;
    core::adoBaglan(ado, sql, degerler);
    db::Recordset& rs = ado.recordset();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        l.append({rs.value(QStringLiteral("numara")).toString(), rs.value(QStringLiteral("isim")).toString()});
    return l;
}

} // namespace

UyeYuku sinifYuku(const QString& sinif, const QString& hataKodu) {
    if (sinif.isEmpty()) {
        Ui::message(core::programBasligi(),
                    QStringLiteral("Lütfen önce bir ") + core::grupSinifEtiketi(core::Ayarlar::chkSinif()) +
                        QStringLiteral(" seçiniz"),
                    Ui::Ok, Ui::Icon::Warning);
        return {};
    }
    UyeYuku uyeler;
    try {
        // The class is trimmed before it is bound, and deleted or archived members are left out.
        // The alias isim supplies the second half of each pair.
        uyeler = uyeListesi(QStringLiteral("select numara, ad & ' ' & soyadi as isim from uye "
                                           "where silindi=false and arsiv=false and sinif=?"),
                            {sinif.trimmed()});
    } catch (const db::DbError&) {
        core::hataGoster(hataKodu);
        return {};
    }
    if (uyeler.isEmpty()) {
        Ui::message(core::programBasligi(), QStringLiteral("Seçtiğiniz sınıfta kayıtlı üye yok"), Ui::Ok, Ui::Icon::Warning);
        return {};
    }
    // Any answer other than Ui::Yes gives the empty load, so the caller treats it the same as a
    // class with no members.
    if (Ui::message(core::programBasligi(),
                    QStringLiteral("Seçtiğiniz Sınıfta   ") + QString::number(uyeler.size()) +
                        QStringLiteral(" adet üye mevcut.\r\nKayıtların listeye yüklenmesi bilgisayarınızın hızına ve "
                                       "kayıt sayısına göre değişiklik gösterebilir\r\nDevam Etmek istiyormusunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Warning) != Ui::Yes)
        return {};
    return uyeler;
}

UyeYuku sepetYuku(const QString& hataKodu) {
    UyeYuku uyeler;
    try {
        uyeler = uyeListesi(QStringLiteral("select numara,(ad&' '&soyadi) as isim from uye "
                                           "where isaretli=true and silindi=false and arsiv=false"),
                            {});
    } catch (const db::DbError&) {
        core::hataGoster(hataKodu);
        return {};
    }
    // Unlike the class load, the basket asks no question. After the notice it returns the empty
    // list, which means nothing is loaded.
    if (uyeler.isEmpty())
        Ui::message(core::programBasligi(), QStringLiteral("İşlem Sepeti Boş"), Ui::Ok, Ui::Icon::Information);
    return uyeler;
}

void uyeleriYukle(const UyeYuku& uyeler, bool sepet, int beklemeMs, widgets::frameBar* cerceve,
                  KartListesiModeli* model, const std::function<void(bool)>& enableDrm,
                  const std::function<void(const QString&)>& ekle) {
    // This call must be paired with topluEklemeBitir below, which ends the bulk insert after the
    // frame's run returns.
    model->topluEklemeBasla();
    // A class load leaves the window usable between two members; the basket load switches the list panel off.
    const std::function<void(bool)> pencereDurumu = sepet ? enableDrm : [](bool) {};
    cerceve->calistir(
        static_cast<int>(uyeler.size()),
        [&](int i) {
            const QString& numara = uyeler.at(i - 1).first;
            if (!numara.trimmed().isEmpty()) ekle(numara);
            // The pause runs inside each step on the calling thread, and only for a class load
            // with a positive wait. A basket load never sleeps.
            if (!sepet && beklemeMs > 0) QThread::msleep(static_cast<unsigned long>(beklemeMs));
        },
        pencereDurumu,
        [&](int i) {
            // This is the caption for step i. A basket load shows the trimmed pair inside "Listeye
            // Ekleniyor..." text. A class load shows the raw pair: number "12 " and name "Ali"
            // give "12 -Ali".
            const QString numara = uyeler.at(i - 1).first.trimmed();
            const QString isim = uyeler.at(i - 1).second.trimmed();
            return sepet ? QStringLiteral("Listeye Ekleniyor, Lütfen bekleyiniz(") + numara + u'-' + isim + u')'
                         : uyeler.at(i - 1).first + u'-' + uyeler.at(i - 1).second;
        },
        widgets::YuzdeBicimi::KesBosluklu);
    model->topluEklemeBitir();
}

void listeYerlestir(QWidget* form, const ListeYerlesimi& y) {
    auto* miktarDuzen = new QGridLayout;
    miktarDuzen->addWidget(new QLabel(QStringLiteral("Yazdırılacak Miktar"), form), 0, 0);
    miktarDuzen->addWidget(y.miktar, 0, 1);
    miktarDuzen->addWidget(y.bos, 1, 0, 1, 2);
    auto* dugmeDuzen = new QVBoxLayout;
    dugmeDuzen->addWidget(y.bulCubugu);
    auto* dugmeSatiri = new QHBoxLayout;
    dugmeSatiri->addWidget(y.ekle);
    dugmeSatiri->addWidget(y.cikar);
    dugmeDuzen->addLayout(dugmeSatiri);
    auto* ekleSatiri = new QHBoxLayout;
    // A stretch of 1 gives the tabs all the spare width of the add row. The quantity grid and the
    // button column keep their natural size.
    ekleSatiri->addWidget(y.sekmeler, 1);
    ekleSatiri->addLayout(miktarDuzen);
    ekleSatiri->addSpacing(8);
    ekleSatiri->addLayout(dugmeDuzen);
    auto* listeSatiri = new QHBoxLayout;
    listeSatiri->addWidget(y.liste, 1);
    listeSatiri->addWidget(y.tasiCubugu, 0, Qt::AlignTop);
    auto* altSatir = new QHBoxLayout;
    altSatir->addWidget(y.isaretCubugu);
    altSatir->addSpacing(12);
    altSatir->addWidget(y.bilgi, 1);
    // Constructing the layout with form installs it as form's layout. Form then reparents the
    // placed widgets and owns the nested layouts built above.
    auto* formDuzen = new QVBoxLayout(form);
    formDuzen->setContentsMargins(0, 0, 0, 0);
    formDuzen->setSpacing(3);
    formDuzen->addWidget(y.bar);
    formDuzen->addWidget(y.baslik);
    formDuzen->addLayout(ekleSatiri);
    // uyari is the only optional widget; when it is null, no row is added for it.
    if (y.uyari) formDuzen->addWidget(y.uyari);
    // The list row takes all spare height, because the other rows have no stretch.
    formDuzen->addLayout(listeSatiri, 1);
    formDuzen->addLayout(altSatir);
}

widgets::frameBar* yuklemeCercevesi(QWidget* pencere, QAbstractItemView* liste) {
    widgets::frameBar::Secenekler secenek;
    secenek.durdurSirasi = 1;
    secenek.durdurMetni = QStringLiteral("[ESC] Durdur");
    auto* cerceve = new widgets::frameBar(pencere, secenek);
    cerceve->setObjectName(QStringLiteral("frameBar"));
    cerceve->setListe(liste);
    cerceve->hide();
    // Uses cerceve as the context object, so the connection ends when the frame is destroyed.
    // Triggering the stop action calls durdur on the running frame.
    QObject::connect(cerceve->durdurDugmesi(), &QAction::triggered, cerceve, [cerceve] { cerceve->durdur(); });
    return cerceve;
}

QPixmap ornekBarkod(const QPalette& palet) {
    // 1815/15 by 975/15 gives a 121 × 65 pixel image. Scaling the painter by 1/15 lets the barcode
    // be drawn in twip units and fill it.
    QImage ornek(1815 / 15, 975 / 15, QImage::Format_RGB32);
    {
        QPainter p(&ornek);
        p.scale(1.0 / 15, 1.0 / 15);
        core::BarcodeSurface yuzey;
        yuzey.size = QSizeF(1815, 975);
        yuzey.backColor = palet.color(QPalette::Button);
        yuzey.foreColor = palet.color(QPalette::WindowText);
        QString metin = QStringLiteral("1234567890123");
        core::barkodCiz(metin, p, yuzey, core::BarcodeText::Padded);
    }
    return QPixmap::fromImage(ornek);
}

namespace {

// An answer of the input boxes as a number: plain digits with an optional sign and one decimal point or
// comma; anything else is no number.
std::optional<double> sayiCevabi(const QString& cevap) {
    QString t = cevap.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The comma becomes a point, so "12,5" and "12.5" both read as 12.5. Parsing uses the C
    // locale, so the user's locale does not change the result.
    t.replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // A parse that yields infinity or NaN is refused along with unparsable text.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

widgets::IsSonucu hizliEkle(const HizliEklemeAyari& ayar, widgets::frameBar* cerceve,
                            const std::function<void(bool)>& enableDrm, const std::function<void(const QString&)>& ekle) {
    // A frame that is already running refuses the request before any question is asked or any
    // registry value is read.
    if (cerceve && cerceve->calisiyor()) return widgets::IsSonucu::Mesgul;
    const QString anahtar = core::regKok + ayar.anahtar;
    // SonDeger holds the end of the last accepted range. The proposal is computed in 64 bits, so a
    // stored 2147483647 proposes 2147483648 without overflow; that answer then fails the size
    // check below.
    const qint32 son = core::regSayiOku(core::Hive::CurrentUser, anahtar, QStringLiteral("SonDeger"));
    const QString baslik = QStringLiteral("Hızlı Giriş");
    const auto bas = Ui::input(baslik,
                               QStringLiteral("Lütfen başlangıç değerini giriniz.\r\nEn Kaldığınız bitiş değeri:(%1)").arg(son),
                               QString::number(static_cast<qint64>(son) + 1));
    if (!bas.ok) return widgets::IsSonucu::Hata;
    const std::optional<double> S = sayiCevabi(bas.text);
    if (!S) return widgets::IsSonucu::Hata;
    const auto bit = Ui::input(baslik, QStringLiteral("Lütfen bitiş değerini giriniz"), QString());
    if (!bit.ok) return widgets::IsSonucu::Hata;
    const std::optional<double> Eham = sayiCevabi(bit.text);
    if (!Eham) return widgets::IsSonucu::Hata;
    const double yuvarlak = std::nearbyint(*Eham); // a half goes to the even neighbour
    const double enBuyuk = std::numeric_limits<qint32>::max(), enKucuk = std::numeric_limits<qint32>::min();
    // Both ends must fit in qint32, because the end is written back as one. The start is checked
    // unrounded here and rounded only further down.
    if (yuvarlak > enBuyuk || yuvarlak < enKucuk || *S > enBuyuk || *S < enKucuk) {
        Ui::message(core::programBasligi(), QStringLiteral("Girdiğiniz değer çok büyük."), Ui::Ok, Ui::Icon::Warning);
        return widgets::IsSonucu::Hata;
    }
    const qint64 E = static_cast<qint64>(yuvarlak);
    if (E < *S) {
        Ui::message(core::programBasligi(), QStringLiteral("Bitiş değeri başlangıç değerinden küçük"), Ui::Ok,
                    Ui::Icon::Warning);
        return widgets::IsSonucu::Hata;
    }
    // A difference of exactly 250 passes, so a range holds at most 251 numbers: start 1 and end
    // 251 add 1 through 251.
    if (E - *S > 250) {
        Ui::message(core::programBasligi(),
                    QStringLiteral("Bitiş değeri ile  başlangıç değeri arasındaki fark 250 den büyük olamaz."), Ui::Ok,
                    Ui::Icon::Warning);
        return widgets::IsSonucu::Hata;
    }
    // The end is stored before kabulEdildi runs and before any number is added, so a run that is
    // stopped part way still leaves it as the next proposal.
    core::regSayiYaz(core::Hive::CurrentUser, anahtar, QStringLiteral("SonDeger"), static_cast<qint32>(E));
    // An empty kabulEdildi means no EAN-13 entry; each number is passed on as plain decimal text.
    const bool ean13Gir = ayar.kabulEdildi && ayar.kabulEdildi();

    const qint64 F = static_cast<qint64>(std::nearbyint(*S));
    // This is the count of numbers, both ends included: start 5 and end 7 give N = 3, and the adds
    // are 5, 6 and 7.
    const int N = static_cast<int>(E - F + 1);
    auto numara = [&](int i) {
        const qint64 sayi = F + i - 1; // 64-bit: a range ending at the largest number ends normally
        QString metin = QString::number(sayi);
        // The decimal text of the number is completed to its EAN-13 code before it reaches ekle.
        if (ean13Gir) metin = core::ean13Tamamla(metin);
        ekle(metin);
    };
    // Without a frame, the numbers are added in a plain loop that cannot be stopped, and the
    // result is always Bitti.
    if (!cerceve) {
        for (int i = 1; i <= N; ++i)
            numara(i);
        return widgets::IsSonucu::Bitti;
    }
    // The frame's own result is returned unchanged, so a stopped run reports what calistir
    // decided.
    return cerceve->calistir(N, numara, enableDrm, QStringLiteral("Kayıtlar Ekleniyor , Lütfen bekleyiniz "),
                             widgets::YuzdeBicimi::KesBitisik);
}

} // namespace uyekartlari
