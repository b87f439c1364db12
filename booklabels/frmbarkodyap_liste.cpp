// The list half of the book label window: adding one code, removing, ticking, editing and moving rows.
#include "booklabels/frmbarkodyap.h"

#include "booklabels/etiketgeometrisi.h"
#include "booklabels/kitapetiketlistesi.h"
#include "core/frmara.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QCheckBox>
#include <QLineEdit>

using Ui = platform::Ui;

// Rounds the quantity box's number with etiket::yarimCift and clamps it to ±1,000,000,000 before
// the cast, so a huge entry such as 5e12 gives 1000000000 rather than an out-of-range conversion
// to int.
int frmBarkodYap::miktarKutusu() const {
    const double deger = etiket::yarimCift(etiket::kutuSayisi(m_txtMiktar->text()));
    return deger > 1e9 ? 1000000000 : deger < -1e9 ? -1000000000 : static_cast<int>(deger);
}

// Refusals show their message and return false with the code box untouched; only a successful add
// clears it. An empty code passes when blank labels are ticked, and a zero quantity passes when
// "adet kadar" is ticked.
bool frmBarkodYap::kodEkle(const QString& kod) {
    const bool bos = m_chkBos->isChecked();
    if (kod.isEmpty() && !bos) {
        Ui::message(core::programBasligi(), QStringLiteral("Lütfen kitap numarasını giriniz"), Ui::Ok, Ui::Icon::Warning);
        m_txtBarkod->setFocus();
        return false;
    }
    if (miktarKutusu() == 0 && !m_chkMiktar->isChecked()) {
        Ui::message(core::programBasligi(), QStringLiteral("Lütfen yazdırılacak miktarı giriniz"), Ui::Ok,
                    Ui::Icon::Warning);
        m_txtMiktar->setFocus();
        return false;
    }
    if (etiket::KitapEtiketListesi::basamakSayisi(kod) > 13) {
        Ui::message(core::programBasligi(),
                    QStringLiteral("Girmiş olduğunuz kitap kodu barkod yapısına uygun değildir.\r\n"
                                   "Barkod yapısına uygun olması için en fazla 12 karakterden oluşan sayısal ifadeden "
                                   "oluşması gerekir.\r\n"
                                   "Lütfen Kitap Kayıtları bölümünden kitabın barkod kaydını düzenleyiniz"),
                    Ui::Ok, Ui::Icon::Warning);
        return false;
    }
    // The padded form of the code is kept in the box's "Tag" property before the list takes the
    // add.
    m_txtBarkod->setProperty("Tag", etiket::KitapEtiketListesi::doldur(kod));
    etiket::KitapEtiketListesi::Secenekler s;
    s.miktar = miktarKutusu();
    s.adetKadar = m_chkMiktar->isChecked();
    s.bosEtiket = bos;
    m_liste->kodEkle(kod, s);
    m_txtBarkod->clear();
    return true;
}

// The code is trimmed here, and a db::DbError from the add is shown as "BarkodYapEkle" instead of
// propagating; the add's true/false result is dropped.
void frmBarkodYap::listeyeekle(QString& eklenecek) {
    try {
        kodEkle(eklenecek.trimmed());
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("BarkodYapEkle"));
    }
}

void frmBarkodYap::btnEkle_Click() {
    QString kod = m_txtBarkod->text().trimmed();
    listeyeekle(kod);
    // Runs even when the add was refused, so the information lines are always refreshed.
    sayfaHesapla();
}

void frmBarkodYap::btnCikar_Click() {
    // An empty list returns without a recomputation.
    if (m_liste->satirSayisi() == 0) return;
    m_liste->isaretlileriCikar();
    sayfaHesapla();
}

void frmBarkodYap::cikar(int satir) {
    // Rows are numbered from 1; row 0 holds the captions, so 0 or anything past the last row is
    // ignored.
    if (satir < 1 || satir > m_liste->satirSayisi()) return;
    m_liste->cikar(satir);
    sayfaHesapla();
}

void frmBarkodYap::hucreDuzenle(int satir, int sutun) {
    if (satir < 1 || satir > m_liste->satirSayisi()) return;
    // Only the six text columns and the quantity can be edited.
    if (sutun < 2 || sutun > 8) return;
    // The caption row supplies the prompt, e.g. "Yeni Miktar Düzenle" for the quantity column.
    const QString baslik = m_liste->hucre(0, sutun);
    const Ui::InputResult cevap = Ui::input(QStringLiteral("Miktar Değiştir"),
                                            QStringLiteral("Yeni ") + baslik + QStringLiteral(" Düzenle"),
                                            m_liste->hucre(satir, sutun));
    // Cancel or an empty answer keeps the cell; an answer of only spaces passes here and trims to
    // empty, which a text column stores and the quantity check refuses.
    if (!cevap.ok || cevap.text.isEmpty()) return;
    const QString yeni = cevap.text.trimmed();
    // The quantity column is whichever column sira(7) answers; every other column in range takes
    // the trimmed text as typed.
    if (sutun != m_liste->sira(7)) {
        m_liste->hucreYaz(satir, sutun, yeni);
        return;
    }
    // A quantity is a whole number from 0 to 999; anything else leaves the cell as it was.
    bool sayi = !yeni.isEmpty() && yeni.size() <= 3;
    for (const QChar c : yeni) sayi = sayi && c >= u'0' && c <= u'9';
    if (!sayi) {
        Ui::message(core::programBasligi(), QStringLiteral("Lütfen yazdırılacak miktarı giriniz"), Ui::Ok,
                    Ui::Icon::Warning);
        return;
    }
    m_liste->miktarYaz(satir, yeni.toInt());
    sayfaHesapla();
}

void frmBarkodYap::satirTasi(int yon) {
    // Moves the current row up (-1) or down (+1); no page computation follows.
    m_liste->tasi(m_liste->gecerliSatir(), yon);
}

void frmBarkodYap::toolKitapTurIsaret_ButtonClick(const QString& anahtar) {
    // Does nothing on an empty list or an unknown key.
    if (m_liste->satirSayisi() == 0) return;
    if (anahtar == QLatin1String("tumu")) m_liste->tumu();
    else if (anahtar == QLatin1String("kaldir")) m_liste->kaldir();
}

void frmBarkodYap::kitapBul(bool sayfa) {
    // Without a finder window nothing happens, not even the page computation.
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    ara->frmTip = 1;
    ara->frmtipAlt = 4;
    // The finder runs modally with type 1 and sub-type 4; its adds come back through listeyeekle,
    // which never computes, hence the computation afterwards when sayfa is set.
    ara->exec();
    if (sayfa) sayfaHesapla();
}
