// The copy list, the field assistance and the entry options of the book record window.
#include "catalogue/frmkitapkayit.h"

#include "catalogue/frmkapak.h"
#include "catalogue/kitapkapagi.h"
#include "catalogue/kitapkaydi.h"
#include "catalogue/kitapnumarasi.h"
#include "catalogue/sirasayaclari.h"
#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QToolBar>

namespace {

// Line break used inside the multi-line message texts below.
const QString crlf = QStringLiteral("\r\n");
// Section of settings.ini that holds the nine quick-entry options, one key per check box, named by
// the box's caption.
const QString hizliBolum = QStringLiteral("KitapHızlıGiris");

// Registry key under core::regKok where secenekYaz stores the entry options as numbers 1 or 0 for
// the current user.
QString ayarAnahtari() {
    return core::regKok + QStringLiteral("\\Settings");
}
// The settings.ini in the data directory, read by hizliAyarYukle and written by hizliKaydet.
QString ayarDosyasi() {
    return core::Installation::dataDir() + QStringLiteral("/settings.ini");
}

// The fields the window watches when the focus enters or leaves them.
enum Alan { Yok = 0, KitapAdi = 1, Tur = 2, Yazar = 3, Yayinevi = 4, Dolap = 5, Barkod = 6, OtoListe = 7 };

QString duzMetin(const QPlainTextEdit* k) {
    return k->toPlainText();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Copy list

void frmKitapKayit::listeyiGoster(int secili) {
    // Rebuilds the visible list from m_kopyalar, which is the only source of the lines. m_sessiz
    // is raised so handlers that check it ignore the clearing and refilling. The previous value is
    // restored afterwards rather than set to false, so a call made while the window is already
    // quiet does not end that quiet early.
    const bool eski = m_sessiz;
    m_sessiz = true;
    m_lstSira->clear();
    for (const katalog::KopyaSatiri& s : m_kopyalar.satirlar()) {
        auto* oge = new QListWidgetItem(s.metin, m_lstSira);
        // Each item keeps its line's status code under Qt::UserRole.
        oge->setData(Qt::UserRole, s.durum);
        // Room above the capitals, so the dots of "Ö" and "İ" show.
        oge->setSizeHint(QSize(1, m_lstSira->fontMetrics().height() + 4));
    }
    // A valid index selects that row. The default -1, or an index past the end, leaves no row
    // selected, so the loss and wear boxes have no line to act on.
    if (secili >= 0 && secili < m_lstSira->count()) {
        m_lstSira->setCurrentRow(secili);
    } else {
        m_lstSira->setCurrentRow(-1);
        m_lstSira->clearSelection();
    }
    m_sessiz = eski;
}

// Row of the first selected item, or -1 when nothing is selected. The row matches the index in
// m_kopyalar because listeyiGoster builds the list line by line in that order.
int frmKitapKayit::seciliSatir() const {
    const QList<QListWidgetItem*> secilenler = m_lstSira->selectedItems();
    return secilenler.isEmpty() ? -1 : m_lstSira->row(secilenler.first());
}

void frmKitapKayit::lstSira_Click() {
    satirDurumunuGoster();
}

void frmKitapKayit::satirDurumunuGoster() {
    const int i = seciliSatir();
    // No selection, or a row that m_kopyalar no longer has: the boxes keep their last state.
    if (i < 0 || i >= m_kopyalar.sayi()) return;
    const int durum = m_kopyalar.satir(i).durum;
    // The boxes are set quietly, so showing a line's state is not taken as a user change of that
    // state.
    const bool eski = m_sessiz;
    m_sessiz = true;
    m_chkKayip->setChecked(katalog::kayipKodu(durum));
    m_chkYipranmis->setChecked(katalog::yipranmisKodu(durum));
    m_sessiz = eski;
    // Loss can be marked only while a stored title is being edited, and only on a copy that was
    // not added during this edit.
    m_chkKayip->setEnabled(!m_ekleniyor && !katalog::buDuzenlemedeEklendi(durum));
    // After the loss box changes, the wear box's availability is worked out again.
    kayipIsaretiDegisti();
}

void frmKitapKayit::kayipIsaretiDegisti() {
    // The enabled state of the save button serves as the test for the idle state.
    if (!dugme(QStringLiteral("kaydet"))->isEnabled()) return; // idle: everything stays disabled
    // Wear can be changed only on a copy that is not lost, and never while a new title is being
    // added.
    m_chkYipranmis->setEnabled(!m_chkKayip->isChecked() && !m_ekleniyor);
}

// ekle may rewrite the typed code, so the box is given back the code as the list saw it. On an
// empty code nothing happens. On a duplicate the code stays in the box and a warning is shown.
void frmKitapKayit::btnEkle_Click() {
    QString kod = m_txtSira->text();
    const auto sonuc = m_kopyalar.ekle(kod, m_duzenleniyor);
    m_txtSira->setText(kod);
    if (sonuc == katalog::KopyaListesi::EkleSonucu::Bos) return;
    if (sonuc == katalog::KopyaListesi::EkleSonucu::ZatenVar) {
        kritik(QStringLiteral("Bu kitap zaten listede mevcut"));
        return;
    }
    m_txtSira->clear();
    listeyiGoster();
    // With the wear box checked, the new copy is marked worn as well. It is taken to be the last
    // line, so it is selected first, because the following steps act on the selected row.
    if (m_chkYipranmis->isChecked()) {
        const int yeni = m_kopyalar.sayi() - 1;
        listeyiGoster(yeni);
        if (m_chkKayip->isChecked()) m_chkYipranmis->setEnabled(false);
        if (m_kopyalar.yipranmisDegistir(yeni) == katalog::KopyaListesi::IsaretSonucu::Degisti) listeyiGoster(yeni);
        satirDurumunuGoster();
    }
}

void frmKitapKayit::btnCikar_Click() {
    int secili = seciliSatir();
    // Decides whether the selected line may be removed. An empty list does nothing. No selection
    // gives an error, and a copy on loan gives a warning.
    switch (m_kopyalar.cikarilabilirMi(secili)) {
    case katalog::KopyaListesi::CikarSonucu::BosListe:
        return;
    case katalog::KopyaListesi::CikarSonucu::SecimYok:
        kritik(QStringLiteral("Lütfen listeden seçim yapınız"), QStringLiteral("Hata"));
        return;
    case katalog::KopyaListesi::CikarSonucu::Oduncte:
        platform::Ui::message(
            core::programBasligi(),
            m_kopyalar.satir(secili).metin +
                QStringLiteral(" sıra numaralı kitap ödünç verilmiş durumda. Bu kaydı silemezsiniz.") + crlf +
                QStringLiteral("Silmek için önce geri alma işlemi uygulayınız") + crlf +
                QStringLiteral("Eğer kitap kaybolmuş ise Kitap Kayıp işlemi yapınız"),
            platform::Ui::Ok, platform::Ui::Icon::Warning);
        return;
    case katalog::KopyaListesi::CikarSonucu::Cikarilabilir:
        break;
    }
    const katalog::KopyaSatiri satir = m_kopyalar.satir(secili);
    // Only the copy of this line is marked, even when another copy of the title has the same code.
    if (m_duzenleniyor && !katalog::buDuzenlemedeEklendi(satir.durum) && satir.id != 0)
        katalog::KitapKaydi::geciciIsaretle(satir.id);
    m_kopyalar.cikar(secili);
    listeyiGoster();
}

void frmKitapKayit::btnGonder_Click() {
    QString baslangic = m_txtBsl->text();
    QString adet = m_txtAdet->text();
    // seriEkle may rewrite the start and count texts. Each box is written back only when its text
    // changed, so an unchanged box emits no edit.
    const auto sonuc = m_kopyalar.seriEkle(m_txtSabit->text(), baslangic, adet, m_duzenleniyor);
    if (m_txtBsl->text() != baslangic) m_txtBsl->setText(baslangic);
    if (m_txtAdet->text() != adet) m_txtAdet->setText(adet);
    switch (sonuc) {
    case katalog::KopyaListesi::SeriSonucu::BaslangicBos:
        uyar(QStringLiteral("Lütfen Başlangıç numarasını giriniz"), m_txtBsl);
        return;
    case katalog::KopyaListesi::SeriSonucu::AdetBos:
        uyar(QStringLiteral("Lütfen kaç adet gireceğinizi yazınız"), m_txtAdet);
        return;
    case katalog::KopyaListesi::SeriSonucu::AralikDisi:
        // The allowed range comes from the list class's own limits, so this message always matches
        // the check.
        uyar(QStringLiteral("Sıra numaraları %1 ile %2 arasında olmalıdır.")
                 .arg(katalog::KopyaListesi::seriEnKucuk)
                 .arg(katalog::KopyaListesi::seriEnBuyuk),
             m_txtBsl);
        return;
    case katalog::KopyaListesi::SeriSonucu::Eklendi:
        break;
    }
    // The current selection row is kept across the redraw.
    listeyiGoster(seciliSatir());
}

void frmKitapKayit::chkKayip_Click() {
    const int i = seciliSatir();
    // Loss is only toggled while a stored title is being edited and a line is selected.
    if (i < 0 || m_kopyalar.sayi() == 0 || !m_duzenleniyor) return;
    // A copy added in this edit cannot be lost. The box is unchecked again and the list is left as
    // it was.
    if (m_kopyalar.kayipDegistir(i) == katalog::KopyaListesi::IsaretSonucu::YeniSatirKayip) {
        kritik(QStringLiteral("Yeni eklenen kayıtı kayboldu olarak işaretleyemezsiniz."));
        m_chkKayip->setChecked(false);
        return;
    }
    listeyiGoster(i);
    satirDurumunuGoster();
}

void frmKitapKayit::chkYipranmis_Click() {
    // Once the loss box is checked, the wear box is disabled before anything else is done.
    if (m_chkKayip->isChecked()) m_chkYipranmis->setEnabled(false);
    const int i = seciliSatir();
    if (i < 0 || m_kopyalar.sayi() == 0) return;
    // A lost copy refuses the wear mark. Showing the line again puts the boxes back to the line's
    // real state.
    if (m_kopyalar.yipranmisDegistir(i) == katalog::KopyaListesi::IsaretSonucu::KayipSatir) {
        kritik(QStringLiteral("Seçilen kitap kayıp. İşlem Yapılamaz"));
        satirDurumunuGoster();
        return;
    }
    listeyiGoster(i);
    satirDurumunuGoster();
}

// ---------------------------------------------------------------------------------------------------------
// Field assistance and options

int frmKitapKayit::alanNumarasi(QWidget* w) const {
    // Walks up the parent chain, so an inner widget (a combo's line edit, the text box's viewport)
    // counts as its field. Reaching the window itself gives Yok (0). A widget that is not inside
    // this window gives -1.
    for (; w; w = w->parentWidget()) {
        if (w == m_txtKitapAdi) return KitapAdi;
        if (w == m_cmbKitaptur) return Tur;
        if (w == m_cmbYazar) return Yazar;
        if (w == m_cmbYayinevi) return Yayinevi;
        if (w == m_cmbDolap) return Dolap;
        if (w == m_txtBarkod) return Barkod;
        if (w == m_lstOtoList) return OtoListe;
        if (w == this) return Yok;
    }
    return -1;
}

void frmKitapKayit::odakDegisti(QWidget* eski, QWidget* yeni) {
    // Focus that goes to another window (a message box) is no leaving of a field.
    if (!yeni || yeni->window() != this || !isVisible()) return;
    // An old widget in another window gives -1, so coming back from a message box runs no leave
    // handling.
    const int eskiAlan = eski && eski->window() == this ? alanNumarasi(eski) : -1;
    const int yeniAlan = alanNumarasi(yeni);
    // Focus moving between the parts of one field is no change.
    if (eskiAlan == yeniAlan) return;
    // Leaving the completion list runs no leave check, because the list belongs to no data field.
    if (eskiAlan > 0 && eskiAlan != OtoListe) alandanCikildi(eskiAlan);
    // The title box hides the suggestions on leaving, except when the focus goes into the list
    // itself, so a suggestion there can still be picked.
    if (eskiAlan == KitapAdi && yeniAlan != OtoListe) tamamlamaGizle();
    // Entering the title, type, author or publisher box makes it the field the completion list
    // serves.
    if (yeniAlan >= KitapAdi && yeniAlan <= Yayinevi) alanGirildi(yeniAlan);
}

void frmKitapKayit::alanGirildi(int alan) {
    m_servisAlani = alan;
    m_sessiz = true;
    // Author is cut to 40 characters and publisher to 50 on entry. These two have no cap while
    // typing.
    if (alan == Yazar && m_cmbYazar->currentText().size() > 40)
        m_cmbYazar->setEditText(m_cmbYazar->currentText().left(40));
    if (alan == Yayinevi && m_cmbYayinevi->currentText().size() > 50)
        m_cmbYayinevi->setEditText(m_cmbYayinevi->currentText().left(50));
    m_sessiz = false;
}

// The four combo boxes get the letter conversion of core::harfModu on leaving, but only when
// enabled. The title and book number boxes run their own leave handlers instead.
void frmKitapKayit::alandanCikildi(int alan) {
    const auto donustur = [this](QComboBox* c) {
        if (!c->isEnabled()) return;
        m_sessiz = true;
        c->setEditText(core::harfDonustur(c->currentText(), core::harfModu));
        m_sessiz = false;
    };
    switch (alan) {
    case KitapAdi:
        if (m_txtKitapAdi->isEnabled()) txtKitapAdi_LostFocus();
        break;
    case Tur:
        donustur(m_cmbKitaptur);
        break;
    case Yazar:
        donustur(m_cmbYazar);
        break;
    case Yayinevi:
        donustur(m_cmbYayinevi);
        break;
    case Dolap:
        donustur(m_cmbDolap);
        break;
    case Barkod:
        if (m_txtBarkod->isEnabled()) txtBarkod_LostFocus();
        break;
    default:
        break;
    }
    if (alan == Tur || alan == Yazar || alan == Yayinevi) tamamlamaGizle();
}

void frmKitapKayit::txtKitapAdi_LostFocus() {
    // Guards against re-entry. The message box and kayityukle below can move the focus, which
    // would run this check again.
    if (m_cikisKontrolu) return;
    m_cikisKontrolu = true;
    const QString donusen = core::harfDonustur(duzMetin(m_txtKitapAdi), core::harfModu);
    // The text is written back only when the conversion changed it, and quietly, so no completion
    // lookup starts.
    if (donusen != duzMetin(m_txtKitapAdi)) {
        m_sessiz = true;
        m_txtKitapAdi->setPlainText(donusen);
        m_sessiz = false;
    }
    const QString adi = duzMetin(m_txtKitapAdi);
    // The duplicate check runs only with the checking option on and a non-empty title.
    if (!adi.isEmpty() && m_chkDenetle->isChecked()) {
        // The clean-up only shapes the search; the box keeps what was typed.
        const QString aranan = core::sqlTemizle(adi).trimmed();
        qint32 bulunan = 0;
        try {
            bulunan = katalog::KitapKaydi::ayniAdliKitap(aranan, kno);
        } catch (const db::DbError&) {
        }
        if (bulunan != 0) {
            const auto cevap = platform::Ui::message(
                QStringLiteral("Kayıt Düzeltme"),
                QStringLiteral("Girmiş olduğunuz Kitap Adı Zaten Kayıtlarda Mevcut") + crlf +
                    QStringLiteral("Bu kitaba ait kayıt üzerinde değişiklik yapmak istiyorsanız EVET butonuna") + crlf +
                    QStringLiteral("Değişiklik yapmadan yeni kayıta  devam etmek istiyrosanız HAYIR butonuna basınız"),
                platform::Ui::Yes | platform::Ui::No, platform::Ui::Icon::Warning, platform::Ui::No);
            // Yes loads the found title for editing and moves on to copy entry. No empties the
            // title box so a different title can be typed.
            if (cevap == platform::Ui::Yes) {
                kno = bulunan;
                kayityukle();
                m_txtSira->setFocus();
            } else {
                m_sessiz = true;
                m_txtKitapAdi->clear();
                m_sessiz = false;
            }
        }
    }
    m_cikisKontrolu = false;
}

void frmKitapKayit::kitapAdiDegisti() {
    if (m_sessiz) return;
    const QString metin = duzMetin(m_txtKitapAdi);
    // The title is capped at 255 characters, and the cursor is put back at the end after the cut.
    if (metin.size() > 255) {
        m_sessiz = true;
        m_txtKitapAdi->setPlainText(metin.left(255));
        m_txtKitapAdi->moveCursor(QTextCursor::End);
        m_sessiz = false;
    }
    if (metin.isEmpty() || !m_chkOtoTamamla->isChecked()) return;
    QStringList satirlar;
    try {
        // Suggestions come from the "adi" column. A query error gives no lines, which hides the
        // list.
        satirlar = katalog::KitapKaydi::tamamlama(QStringLiteral("adi"), core::sqlTemizle(metin.trimmed()));
    } catch (const db::DbError&) {
    }
    m_servisAlani = KitapAdi;
    if (satirlar.isEmpty()) {
        tamamlamaGizle();
        return;
    }
    tamamlamaDoldur(satirlar);
}

void frmKitapKayit::comboMetniDegisti(int alan) {
    if (m_sessiz) return;
    // Any field other than type, author or publisher is treated as the shelf box.
    QComboBox* kutu = alan == Tur        ? m_cmbKitaptur
                      : alan == Yazar    ? m_cmbYazar
                      : alan == Yayinevi ? m_cmbYayinevi
                                         : m_cmbDolap;
    if (alan != Dolap) {
        const QString metin = kutu->currentText();
        if (!metin.isEmpty() && m_chkOtoTamamla->isChecked()) {
            // Indexed by the field number, so type (2), author (3) and publisher (4) pick their
            // columns. The first two entries are never read, and the shelf box gets no
            // suggestions.
            static const char* const sutunlar[] = {"", "", "turu", "yazari", "yayinevi"};
            QStringList satirlar;
            try {
                satirlar = katalog::KitapKaydi::tamamlama(QString::fromLatin1(sutunlar[alan]), metin.trimmed());
            } catch (const db::DbError&) {
            }
            m_servisAlani = alan;
            if (satirlar.isEmpty()) {
                tamamlamaGizle();
            } else {
                tamamlamaDoldur(satirlar);
            }
        }
    }
    // Type and shelf are capped at 50 characters while typing. Author and publisher are cut on
    // entry by alanGirildi.
    if ((alan == Tur || alan == Dolap) && kutu->currentText().size() > 50) {
        m_sessiz = true;
        kutu->setEditText(kutu->currentText().left(50));
        m_sessiz = false;
    }
}

void frmKitapKayit::tamamlamaDoldur(const QStringList& satirlar) {
    m_lstOtoList->clear();
    for (const QString& metin : satirlar) {
        auto* oge = new QListWidgetItem(metin, m_lstOtoList);
        oge->setSizeHint(QSize(1, m_lstOtoList->fontMetrics().height() + 4));
    }
    otomatikTamamlamaAc();
}

void frmKitapKayit::otomatikTamamlamaAc() {
    // Any target other than the title, type, author or publisher field gives no widget, and the
    // list stays as it is.
    QWidget* alan = m_servisAlani == KitapAdi   ? static_cast<QWidget*>(m_txtKitapAdi)
                    : m_servisAlani == Tur      ? m_cmbKitaptur
                    : m_servisAlani == Yazar    ? m_cmbYazar
                    : m_servisAlani == Yayinevi ? m_cmbYayinevi
                                                : nullptr;
    if (!alan) return;
    // The field's bottom-left corner is mapped into window coordinates. The list sits there at the
    // field's width and 120 pixels high, raised above its siblings.
    const QPoint sol = alan->mapTo(this, QPoint(0, alan->height()));
    m_lstOtoList->setGeometry(sol.x(), sol.y(), alan->width(), 120);
    m_lstOtoList->show();
    m_lstOtoList->raise();
}

void frmKitapKayit::tamamlamaAl() {
    if (m_lstOtoList->count() == 0) {
        tamamlamaGizle();
        return;
    }
    QListWidgetItem* oge = m_lstOtoList->currentItem();
    // Takes the current suggestion, or the first one when none is current. Writing it is quiet, so
    // the new text does not start another lookup.
    const QString metin = oge ? oge->text() : m_lstOtoList->item(0)->text();
    m_sessiz = true;
    switch (m_servisAlani) {
    case KitapAdi:
        m_txtKitapAdi->setPlainText(metin);
        m_txtKitapAdi->setFocus();
        m_txtKitapAdi->moveCursor(QTextCursor::End);
        break;
    case Tur:
    case Yazar:
    case Yayinevi: {
        QComboBox* kutu = m_servisAlani == Tur ? m_cmbKitaptur : m_servisAlani == Yazar ? m_cmbYazar : m_cmbYayinevi;
        kutu->setEditText(metin);
        kutu->setFocus();
        if (kutu->lineEdit()) kutu->lineEdit()->end(false);
        break;
    }
    default:
        break;
    }
    m_sessiz = false;
    tamamlamaGizle();
}

void frmKitapKayit::tamamlamaGizle() {
    m_lstOtoList->hide();
}

void frmKitapKayit::secenekYaz(const QString& deger, bool isaretli) {
    // Stores 1 for checked and 0 for unchecked under the name deger.
    core::regSayiYaz(core::Hive::CurrentUser, ayarAnahtari(), deger, isaretli ? 1 : 0);
}

void frmKitapKayit::hizliAyarYukle() {
    for (int i = 0; i < 9; ++i) {
        const QString deger = core::iniOku(hizliBolum, m_chkHizli[i]->text(), ayarDosyasi());
        // An empty value or "0" leaves the box unchecked; any other stored value checks it.
        m_chkHizli[i]->setChecked(!(deger.isEmpty() || deger == QLatin1String("0")));
    }
}

void frmKitapKayit::hizliKaydet(int i) {
    core::iniYaz(hizliBolum, m_chkHizli[i]->text(),
                 m_chkHizli[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), ayarDosyasi());
}

void frmKitapKayit::hizliHepsi(bool isaret) {
    // Only boxes whose state actually changes are written to the settings file.
    for (int i = 0; i < 9; ++i) {
        if (m_chkHizli[i]->isChecked() == isaret) continue;
        m_chkHizli[i]->setChecked(isaret);
        hizliKaydet(i);
    }
}

void frmKitapKayit::sabitDegisti(bool isaretli) {
    // Photocopy requires fixed: unchecking fixed also unchecks photocopy.
    if (!isaretli) m_chkFotokopi->setChecked(false);
}

void frmKitapKayit::fotokopiDegisti(bool isaretli) {
    // Checking photocopy also checks fixed.
    if (isaretli) m_chkSabit->setChecked(true);
}
