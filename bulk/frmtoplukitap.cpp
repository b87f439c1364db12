/*
 * Builds the window that changes fields of many books at once, and runs its commands. The
 * constructor sets up the base's bars and list parts, the barcode row, the group of change boxes
 * and the list's 11 columns. It then lays them out and binds F2, F6, F8 and F9 to bar keys. Books
 * reach the list by barcode through ekle, or from the basket through SepetYukle, whose job
 * switches the controls through formkontrolleri. guncelle turns the filled boxes into column
 * assignments and hands them to isaretlilereUygula.
 */
#include "bulk/frmtoplukitap.h"

#include "bulk/topluislemler.h"
#include "bulk/toplupencereleri.h"
#include "core/ayarlar.h"
#include "core/ortakislemler.h"
#include "core/sutunboyu.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"
#include "widgets/framebar.h"
#include "widgets/islistesi.h"
#include "widgets/listenumarasi.h"
#include "widgets/uyariseridi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;
using widgets::IsListesi;

namespace {

// Index 0 means no change. guncelle writes true for index 1 and false for index 2, so this order
// matters.
const QStringList bayrakSecenekleri{QStringLiteral("Değişiklik yok"), QStringLiteral("Evet"), QStringLiteral("Hayır")};

} // namespace

frmTopluKitap::frmTopluKitap(QWidget* parent) : toplu::TopluListePenceresi(parent) {
    setObjectName(QStringLiteral("frmTopluKitap"));
    setWindowTitle(QStringLiteral("Toplu Kitap Bilgisi Güncelleme"));
    // Each entry is a key, a caption and an optional tooltip. These are the keys that
    // bar_ButtonClick and tusEsle use.
    kayitCubuguKur({{u"duzelt", u"Değişiklikleri Güncelle[F2]", u"Değişikliklerin uygulanması için tıklayınız"},
                    {u"ltemizle", u"Listeyi Temizle[F9]", u"Listenin temizlenmesi için tıklayınız"},
                    {u"atemizle", u"Alanları Temizle[F6]", u"Alanları Temizlemek için tıklayınız"},
                    {u"sepet", u"Toplu İşlem Sepeti[F8]"},
                    {u"kapat", u"Kapat[ESC]", u"Formu kapatmak için tıklayın"},
                    {u"yardim", u"Yardım [F1]"}});
    dugme(QStringLiteral("yardim"))->setVisible(false);
    listeParcalariKur(QStringLiteral("Girdiğiniz barkoda numarasına uygun kitap bulunamadı"),
                      QStringLiteral("Durdur [ESC]"));

    m_txtBarkod = new QLineEdit(this);
    m_txtBarkod->setObjectName(QStringLiteral("txtBarkod"));
    // At most 13 characters, the length of a full barcode.
    m_txtBarkod->setMaxLength(13);
    m_chkBarkodKitap = new QCheckBox(QStringLiteral("Kitap İşlemlerimde Barkod Okuyucu Kullanıyorum"), this);
    m_chkBarkodKitap->setObjectName(QStringLiteral("chkBarkodKitap"));
    auto* cmdBul = new QPushButton(QStringLiteral("Kitap Bul...[F3]"), this);
    cmdBul->setObjectName(QStringLiteral("cmdBul"));
    cmdBul->setAutoDefault(false);
    // The button and the find bar's "kitap" key open the same search.
    connect(cmdBul, &QPushButton::clicked, this, [this] { cmdBarBul_ButtonClick(QStringLiteral("kitap")); });
    QToolBar* bulCubugu = bulCubuguKur({{u"kitap", u"Kitap Bul...[F3] "}, {u"liste", u"Listeye Ekle[F5]"}});
    bulAnahtari(QStringLiteral("kitap"));

    m_frame = new QGroupBox(QStringLiteral("Yapılacak Değişiklikler"), this);
    m_cmbKitaptur = toplu::veriKutusu(m_frame, QStringLiteral("cmbKitaptur"));
    m_cmbYazar = toplu::veriKutusu(m_frame, QStringLiteral("cmbYazar"));
    m_cmbYayinevi = toplu::veriKutusu(m_frame, QStringLiteral("cmbYayinevi"));
    m_cmbDolap = toplu::veriKutusu(m_frame, QStringLiteral("cmbDolap"));
    // Each text box is tied to the kitap column that guncelle later writes from it.
    core::sutunSiniri(m_cmbKitaptur, QStringLiteral("kitap"), QStringLiteral("turu"));
    core::sutunSiniri(m_cmbYazar, QStringLiteral("kitap"), QStringLiteral("yazari"));
    core::sutunSiniri(m_cmbYayinevi, QStringLiteral("kitap"), QStringLiteral("yayinevi"));
    core::sutunSiniri(m_cmbDolap, QStringLiteral("kitap"), QStringLiteral("dolap"));
    // The three flag boxes share bayrakSecenekleri, and sifirla puts them on "Değişiklik yok".
    m_cmbOdunc = toplu::secimKutusu(m_frame, QStringLiteral("cmbOdunc"), bayrakSecenekleri);
    m_cmbFotokopi = toplu::secimKutusu(m_frame, QStringLiteral("cmbFotokopi"), bayrakSecenekleri);
    m_cmbVip = toplu::secimKutusu(m_frame, QStringLiteral("cmbVip"), bayrakSecenekleri);
    auto* alanlar = new QFormLayout(m_frame);
    alanlar->addRow(QStringLiteral("Kitap Türü"), m_cmbKitaptur);
    alanlar->addRow(QStringLiteral("Kitabın Yazarı"), m_cmbYazar);
    alanlar->addRow(QStringLiteral("Yayın Evi"), m_cmbYayinevi);
    alanlar->addRow(QStringLiteral("Bulunduğu Dolap"), m_cmbDolap);
    alanlar->addRow(QStringLiteral("Ödünç Verilemez"), m_cmbOdunc);
    alanlar->addRow(QStringLiteral("Fotokopi için Verilemez"), m_cmbFotokopi);
    alanlar->addRow(QStringLiteral("Sadece VIP üyeler alabilir"), m_cmbVip);
    auto* ipucu = new QLabel(QStringLiteral("Değişiklik yapılmasını istemediğiniz alanları boş bırakınız"), m_frame);
    ipucu->setStyleSheet(QStringLiteral("color: red;"));
    ipucu->setWordWrap(true);
    alanlar->addRow(ipucu);

    using T = IsListesi::SutunTuru;
    const QString verilebilir = QStringLiteral("Verilebilir");
    const QString verilemez = QStringLiteral("Verilemez");
    // The "Ödünç" column shows the sabit field, the one the "Ödünç Verilemez" box writes.
    m_liste->grid({{QString(), 1, 0, IsListesi::alan(QStringLiteral("id")), T::Id},
                   {QStringLiteral("Seç"), 500, 1, {}, T::Isaret},
                   {QStringLiteral("Barkod"), 1600, 2, IsListesi::alan(QStringLiteral("barkod"))},
                   {QStringLiteral("Adı"), 3100, 3, IsListesi::alan(QStringLiteral("adi"))},
                   {QStringLiteral("Yazarı"), 1800, 4, IsListesi::alan(QStringLiteral("yazari"))},
                   {QStringLiteral("Türü"), 1500, 5, IsListesi::alan(QStringLiteral("turu"))},
                   {QStringLiteral("Bulunduğu Dolap"), 1800, 6, IsListesi::alan(QStringLiteral("dolap"))},
                   {QStringLiteral("Yayınevi"), 1600, 7, IsListesi::alan(QStringLiteral("yayinevi"))},
                   {QStringLiteral("Fotokopi"), 900, 8, IsListesi::evetHayir(QStringLiteral("fotokopi"), verilemez,
                                                                             verilebilir)},
                   {QStringLiteral("Ödünç"), 900, 9,
                    IsListesi::evetHayir(QStringLiteral("sabit"), verilemez, verilebilir)},
                   {QStringLiteral("Vip"), 500, 10,
                    IsListesi::evetHayir(QStringLiteral("vip"), QStringLiteral("Evet"), QStringLiteral("Hayır"))}});
    // The list's key column is the barcode (key 2).
    m_liste->setAnahtarSutunu(m_liste->sira(2));
    // A single placeholder: the barcode is looked up only as given, among undeleted books, first
    // by id.
    m_liste->setArama(QStringLiteral("select * from kitap where silindi=false and barkod=? order by id"),
                      QStringLiteral("select * from kitap where id in "));

    auto* numaraSatiri = new QHBoxLayout;
    numaraSatiri->addWidget(new QLabel(QStringLiteral("Barkod Numarası"), this));
    numaraSatiri->addWidget(m_txtBarkod);
    numaraSatiri->addWidget(m_btnEkle);
    numaraSatiri->addWidget(cmdBul);
    numaraSatiri->addWidget(bulCubugu);
    numaraSatiri->addStretch();
    auto* sol = new QVBoxLayout;
    sol->addLayout(numaraSatiri);
    sol->addWidget(m_chkBarkodKitap);
    sol->addWidget(m_lblUyari);
    sol->addWidget(m_liste, 1);
    auto* altSatir = new QHBoxLayout;
    altSatir->addWidget(m_toolKitapTurIsaret);
    altSatir->addStretch();
    altSatir->addWidget(m_btnCikar);
    sol->addLayout(altSatir);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_frame);
    sag->addStretch();
    govde->addLayout(sag);
    // m_bar heads the window, above the list and the change group.
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addWidget(m_bar);
    duzen->addLayout(govde, 1);
    resize(1100, 620);

    // Each key fires the bar command of the same key, as its caption's bracket shows.
    tusEsle(Qt::Key_F2, QStringLiteral("duzelt"));
    tusEsle(Qt::Key_F6, QStringLiteral("atemizle"));
    tusEsle(Qt::Key_F8, QStringLiteral("sepet"));
    tusEsle(Qt::Key_F9, QStringLiteral("ltemizle"));
    tuslariYakala();
}

frmTopluKitap::~frmTopluKitap() = default;

// Finds a box by the object name given when it was made, such as "cmbYazar"; findChild returns
// null when no child has that name.
QComboBox* frmTopluKitap::kutu(const QString& ad) const {
    return findChild<QComboBox*>(ad);
}

void frmTopluKitap::formYukle() {
    // The combos are filled first and then emptied, so their lists hold the choices while no
    // change is selected. The reader box follows the stored setting.
    comboLoad();
    sifirla();
    m_chkBarkodKitap->setChecked(core::Ayarlar::chkBarkodKitap());
}

QWidget* frmTopluKitap::acilisOdagi() const {
    return m_txtBarkod;
}

void frmTopluKitap::ilkHaleGetir() {
    // Brings the window back to an empty list, a hidden warning and an empty barcode box.
    m_liste->bosalt();
    m_lblUyari->hatakapat();
    m_txtBarkod->clear();
}

void frmTopluKitap::comboLoad() {
    // Each list holds the distinct non-empty values of the undeleted books. An error stops at the
    // failing query, leaves the later boxes as they were and shows TopluKitap003.
    try {
        toplu::listeDoldur(m_cmbKitaptur, toplu::degerListesi(QStringLiteral(
                                              "select distinct(turu) from kitap where silindi=false and turu<> ''")));
        toplu::listeDoldur(m_cmbYazar, toplu::degerListesi(QStringLiteral(
                                           "select distinct(yazari) from kitap where silindi=false and yazari <> ''")));
        toplu::listeDoldur(m_cmbYayinevi,
                           toplu::degerListesi(QStringLiteral(
                               "select distinct(yayinevi) from kitap where silindi=false and yayinevi<>'' ")));
        toplu::listeDoldur(m_cmbDolap, toplu::degerListesi(QStringLiteral(
                                           "select distinct(dolap) from kitap where silindi=false and dolap<>'' ")));
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("TopluKitap003"));
    }
}

void frmTopluKitap::sifirla() {
    // An empty edit text and index 0 both mean that guncelle leaves that column alone.
    for (QComboBox* k : {m_cmbKitaptur, m_cmbYazar, m_cmbYayinevi, m_cmbDolap})
        k->setEditText(QString());
    for (QComboBox* k : {m_cmbOdunc, m_cmbFotokopi, m_cmbVip})
        k->setCurrentIndex(0);
}

void frmTopluKitap::formkontrolleri(bool durum) {
    // Switches the entry controls, the change group and the list together. SepetYukle passes it as
    // the job's enable callback.
    for (QWidget* w : std::initializer_list<QWidget*>{m_txtBarkod, m_bar, m_chkBarkodKitap, m_cmdBarBul0, m_frame,
                                                      m_btnCikar, m_liste})
        w->setEnabled(durum);
}

// ---------------------------------------------------------------------------------------------------------
// The work list

void frmTopluKitap::ekle(QString& eklenecek, bool bulformu) {
    if (eklenecek.isEmpty()) {
        uyar(QStringLiteral("Lütfen Kitap numarasını giriniz"), m_txtBarkod);
        return;
    }
    QString kutuMetni = eklenecek;
    // widgets::kitapListeNumarasi turns the text into a list number, taking the reader box and
    // bulformu into account. The number is written back to the caller, to the box's "Tag" property
    // and to its text.
    const QString numara = widgets::kitapListeNumarasi(kutuMetni, m_chkBarkodKitap->isChecked(), bulformu);
    m_txtBarkod->setProperty("Tag", numara);
    m_txtBarkod->setText(numara);
    eklenecek = numara;
    // The number serves as both the key and the search value. The box is cleared only when a row
    // was added, so any other outcome leaves the number in it.
    if (m_liste->ekleVeyaCikar({numara}, {numara}) == IsListesi::EklemeSonucu::Eklendi) m_txtBarkod->clear();
}

void frmTopluKitap::listeyeekle(QString& eklenecek, bool& bulformu) {
    // A running job blocks new adds. A database error from the add is shown as TopluKitap001.
    if (m_liste->calisiyor()) return;
    try {
        ekle(eklenecek, bulformu);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("TopluKitap001"));
    }
}

void frmTopluKitap::SepetYukle() {
    // The basket is the ticked, undeleted books, with no order given in the query. Each record
    // goes through the barcode box and ekle as if it came from the search form. The progress text
    // shows its number and the first 10 characters of its name.
    m_liste->sepetYukle(
        QStringLiteral("select barkod,adi from kitap where isaretli=true and silindi=false"),
        [this](const IsListesi::YukKaydi& k) {
            QString numara = k.numara;
            m_txtBarkod->setText(numara);
            ekle(numara, true);
        },
        [](const IsListesi::YukKaydi& k) {
            return QStringLiteral("Listeye Ekleniyor, Lütfen bekleyiniz(") + k.numara.trimmed() + u'-' +
                   k.isim.trimmed().left(10) + QStringLiteral("...)");
        },
        [this](bool aktif) { formkontrolleri(aktif); });
}

// ---------------------------------------------------------------------------------------------------------
// Commands

void frmTopluKitap::cmdBarBul_ButtonClick(const QString& anahtar) {
    // Commands are ignored while the list's job runs. "kitap" opens the search window, and "liste"
    // adds the box's trimmed text as typed input.
    if (m_liste->calisiyor()) return;
    if (anahtar == QLatin1String("kitap")) {
        araAc(1, 2);
    } else if (anahtar == QLatin1String("liste")) {
        QString numara = m_txtBarkod->text().trimmed();
        bool bulformu = false;
        listeyeekle(numara, bulformu);
    }
}

void frmTopluKitap::bar_ButtonClick(const QString& anahtar) {
    // ortakKomut gets the key first, and a true answer ends the call here. Only duzelt and
    // atemizle are handled below.
    if (m_liste->calisiyor() || ortakKomut(anahtar)) return;
    if (anahtar == QLatin1String("duzelt")) {
        guncelle();
    } else if (anahtar == QLatin1String("atemizle")) {
        sifirla();
    }
}

void frmTopluKitap::guncelle() {
    QList<toplu::Atama> atamalar;
    // A text box adds an assignment only when its text is not empty, with the text trimmed. A flag
    // box adds one only when it is not on "Değişiklik yok", index 1 giving true and 2 false.
    // Choosing "Evet" under "Ödünç Verilemez" and "Hayır" under Vip gives sabit=true and
    // vip=false.
    auto metin = [&](QComboBox* k, const char* sutun) {
        if (!k->currentText().isEmpty()) atamalar.append({QString::fromLatin1(sutun), k->currentText().trimmed()});
    };
    auto bayrak = [&](QComboBox* k, const char* sutun) {
        if (k->currentIndex() > 0) atamalar.append({QString::fromLatin1(sutun), k->currentIndex() == 1});
    };
    metin(m_cmbDolap, "dolap");
    metin(m_cmbKitaptur, "turu");
    metin(m_cmbYayinevi, "yayinevi");
    metin(m_cmbYazar, "yazari");
    bayrak(m_cmbOdunc, "sabit");
    bayrak(m_cmbFotokopi, "fotokopi");
    bayrak(m_cmbVip, "vip");
    // The assignments go to isaretlilereUygula for the kitap table, with the confirmation text and
    // the error code TopluKitap002.
    isaretlilereUygula(QStringLiteral("kitap"), atamalar,
                       QStringLiteral("Yaptığınız değişiklikler listedeki tüm kitap kayıtlarına uygulanacak devam "
                                      "etmek istiyormusnuz?"),
                       QStringLiteral("TopluKitap002"));
}
