/*
 * A modal four-page dialog that imports books or members from an Excel sheet. Page 0 opens a
 * workbook and picks a sheet, page 1 maps each field to a column A to Z and previews ten rows,
 * page 2 gathers barcode, letter-case and duplicate options behind a confirmation box, and page 3
 * runs a real or test import and lists the failed rows. The pages are tabs that adimIleri and
 * adimGeri show, hide and disable; ayarlar() turns the controls into AktarmaAyarlari, and excelOku
 * drives an AktarmaCalismasi on the GUI thread, pumping events so that the stop key and closing
 * can set durdurBayragi. m_calisiyor blocks most handlers during a run, and an event filter routes
 * the function keys through tusIsle.
 */
#include "excelimport/aktarmasihirbazi.h"

#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "catalogue/sirasayaclari.h"
#include "excelimport/aktarmaexceli.h"
#include "excelimport/kitapaktarma.h"
#include "excelimport/uyeaktarma.h"
#include "platform/db/dberror.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/izgarabasligi.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace excelaktarma {
namespace {

using platform::Ui;

// Makes indexed object names such as "btnAdim(2)".
QString dizi(const char* ad, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(ad)).arg(i);
}

// Labels wrap so that the long notes fit the page width.
QLabel* etiket(const QString& metin, QWidget* ebeveyn = nullptr) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setWordWrap(true);
    return l;
}

// The key becomes the action's object name.
QAction* dugme(QToolBar* cubuk, const char* anahtar, const QString& baslik) {
    QAction* a = cubuk->addAction(baslik);
    a->setObjectName(QLatin1String(anahtar));
    return a;
}

// The data row of a failed row carries its code here.
constexpr int kodRolu = Qt::UserRole + 1;
// The text colour of the failed rows in the list.
const QColor koyuKirmizi(128, 0, 0);

} // namespace

// kur builds every widget before baslangicAyarlari fills them, because the start-up state needs
// the combo boxes, buttons and grids to exist.
AktarmaSihirbazi::AktarmaSihirbazi(Tur tur, QWidget* parent) : QDialog(parent), m_tur(tur) {
    setObjectName(pencereAdi());
    // Unloaded when it closes: the next opening makes the wizard afresh, on page 0 with the start-up state.
    setAttribute(Qt::WA_DeleteOnClose);
    kur();
    baslangicAyarlari();
}

AktarmaSihirbazi::~AktarmaSihirbazi() = default;

// Also the help key that F1 passes to core::yardimAc.
QString AktarmaSihirbazi::pencereAdi() const {
    return m_tur == Tur::Kitap ? QStringLiteral("frmExcelKitapAl") : QStringLiteral("frmExcelUyeAl");
}

int AktarmaSihirbazi::alanSayisi() const {
    return excelaktarma::alanSayisi(m_tur);
}

// ---------------------------------------------------------------------------------------------------------
// Layout

void AktarmaSihirbazi::kur() {
    const bool kitap = m_tur == Tur::Kitap;
    setWindowTitle(kitap ? QStringLiteral("Excel' den Kitap Aktarma Sihirbazı")
                         : QStringLiteral("Excel' den Üye Aktarma Sihirbazı"));
    setModal(true);
    auto* ana = new QVBoxLayout(this);

    // The toolbar above the tabs carries the template and close actions, which work on every page.
    m_toolform = new QToolBar(this);
    m_toolform->setObjectName(QStringLiteral("toolform"));
    m_toolform->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_sablon = dugme(m_toolform, "excel", QStringLiteral("[F10] Excel Şablonu Oluştur "));
    m_kapat = dugme(m_toolform, "kapat", QStringLiteral("[ESC] Kapat "));
    m_kapat->setToolTip(QStringLiteral("Formu kapatmak için tıklatın"));
    // False writes the empty template rather than the failed rows.
    connect(m_sablon, &QAction::triggered, this, [this] { ExcelYaz(false); });
    connect(m_kapat, &QAction::triggered, this, &QDialog::close);
    ana->addWidget(m_toolform);

    m_tabAdim = new QTabWidget(this);
    m_tabAdim->setObjectName(QStringLiteral("tabAdim"));
    m_tabAdim->setUsesScrollButtons(false);
    // A Next and a Previous button are made for each of the four pages, though page 0 places only
    // Next and page 3 only Previous; each closure captures its page index.
    for (int i = 0; i < 4; ++i) {
        m_btnAdim << new QPushButton(QStringLiteral("[F12] Sonraki Adım >>"));
        m_btnAdim.last()->setObjectName(dizi("btnAdim", i));
        m_btnOnceki << new QPushButton(QStringLiteral("<<Önceki Adım[F11]"));
        m_btnOnceki.last()->setObjectName(dizi("btnOnceki", i));
        connect(m_btnAdim.last(), &QPushButton::clicked, this, [this, i] { adimIleri(i); });
        connect(m_btnOnceki.last(), &QPushButton::clicked, this, [this, i] { adimGeri(i); });
    }
    // The tab order gives the page numbers 0 to 3 that adimIleri, adimGeri and tusIsle use.
    m_tabAdim->addTab(dosyaSayfasi(), QStringLiteral("Dosya Seç"));
    m_tabAdim->addTab(okumaSayfasi(), QStringLiteral("Dosya Okuma Ayarları"));
    m_tabAdim->addTab(ayarSayfasi(), QStringLiteral("Barkod,Yedekleme ve Kayıt Ayarları "));
    m_tabAdim->addTab(kayitSayfasi(), QStringLiteral("Kayıt"));
    ana->addWidget(m_tabAdim, 1);
    resize(900, 640);

    // The window sees every key before its controls.
    installEventFilter(this);
    // Only widgets existing at this point get the filter; a widget created later is not filtered.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

QWidget* AktarmaSihirbazi::dosyaSayfasi() {
    const bool kitap = m_tur == Tur::Kitap;
    auto* sayfa = new QWidget;
    auto* d = new QVBoxLayout(sayfa);

    auto* frameDosya = new QGroupBox(QStringLiteral("Excel Belgesini Seçiniz"));
    auto* fd = new QGridLayout(frameDosya);
    // Read-only, so the path changes only through dosyaSec.
    m_lblPath = new QLineEdit;
    m_lblPath->setObjectName(QStringLiteral("lblPath"));
    m_lblPath->setReadOnly(true);
    m_cmdGozat = new QPushButton(QStringLiteral("[F3]Bul..."));
    m_cmdGozat->setObjectName(QStringLiteral("cmdGozat"));
    connect(m_cmdGozat, &QPushButton::clicked, this, &AktarmaSihirbazi::dosyaSec);
    fd->addWidget(etiket(QStringLiteral("Aktarma işlemini yapacağınız Excel Kitabını seçiniz")), 0, 0, 1, 2);
    fd->addWidget(m_lblPath, 1, 0);
    fd->addWidget(m_cmdGozat, 1, 1);
    d->addWidget(frameDosya);

    m_frameCk = new QGroupBox(QStringLiteral("Çalışma Sayfası Seçiniz"));
    m_frameCk->setObjectName(QStringLiteral("frameCk"));
    auto* fc = new QVBoxLayout(m_frameCk);
    fc->addWidget(etiket(QStringLiteral("Aktarma işlemini yapacağınız Excel Sayfasını  seçiniz")));
    m_cmbKitapSec = new QComboBox;
    m_cmbKitapSec->setObjectName(QStringLiteral("cmbKitapSec"));
    // This signal also fires when kitapYukle refills the list, which is why kitapYukle blocks it
    // there.
    connect(m_cmbKitapSec, &QComboBox::currentIndexChanged, this, &AktarmaSihirbazi::sayfaSecildi);
    fc->addWidget(m_cmbKitapSec);
    fc->addWidget(etiket(QStringLiteral("Çalışma sayfaları Excel belgesinde ekranınızın alt kısmında aşağıdaki "
                                        "resimdeki gibidir")));
    d->addWidget(m_frameCk);

    m_lblBekle = new QLabel(QStringLiteral("Çalışma Sayfaları Okunuyor, Lütfen Bekleyiniz."));
    m_lblBekle->setObjectName(QStringLiteral("lblBekle"));
    d->addWidget(m_lblBekle);

    auto* uyari = new QGroupBox(QStringLiteral("Uyarı"));
    auto* fu = new QVBoxLayout(uyari);
    if (kitap) {
        fu->addWidget(etiket(QStringLiteral("- VIP Üyeler Alabilir\n- Ödünç Verilemez\n- Fotokopi için verilemez")));
    } else {
        fu->addWidget(etiket(QStringLiteral("- Süresiz Üye\n- VIP Üye\n- Üyelik Durumu\n- Bloke Durumu")));
    }
    fu->addWidget(etiket(QStringLiteral("Alanları Evet veya Hayır olarak doldurulmalıdır")));
    fu->addWidget(etiket(QStringLiteral("Evet yerine Yes,Doğru,D,E, X, Y veya 1 karakterlerini kullanabilirsiniz."
                                        "Bunların dışındaki ifadeler Hayır olarak kabul edilir")));
    if (!kitap) {
        fu->addWidget(etiket(QStringLiteral("- Cinsiyet\nErkek için: E,Erkek\nBayan için: B,Bayan,K,Kız\nifadeleri "
                                            "girilmelidir. Bunların dışındaki ifadeler Cinsiyet alanı için erkek "
                                            "olarak kabul edilir.")));
        // Lets eventFilter see mouse presses on the path box of the member wizard.
        m_lblPath->installEventFilter(this);
    }
    d->addWidget(uyari);
    d->addStretch(1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(m_btnAdim[0]);
    d->addLayout(alt);
    return sayfa;
}

QWidget* AktarmaSihirbazi::okumaSayfasi() {
    auto* sayfa = new QWidget;
    auto* d = new QVBoxLayout(sayfa);

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Okumaya Başlanacak Satır Numarası")));
    m_cmbSatirNo = new QComboBox;
    m_cmbSatirNo->setObjectName(QStringLiteral("cmbSatirNo"));
    ust->addWidget(m_cmbSatirNo);
    m_chkIlkSatir = new QCheckBox(QStringLiteral("İlk Satır Başlıkları İçerir"));
    m_chkIlkSatir->setObjectName(QStringLiteral("chkIlkSatir"));
    ust->addWidget(m_chkIlkSatir);
    ust->addStretch(1);
    m_btnOnizleme = new QPushButton(QStringLiteral("[F9] Önizleme\n(Yalnızca ilk 10 satır okunur)"));
    m_btnOnizleme->setObjectName(QStringLiteral("btnOnizleme"));
    connect(m_btnOnizleme, &QPushButton::clicked, this, &AktarmaSihirbazi::onizleme);
    ust->addWidget(m_btnOnizleme);
    d->addLayout(ust);

    auto* frame = new QGroupBox(QStringLiteral("Sütun Başlıkları"));
    auto* fl = new QGridLayout(frame);
    const int n = alanSayisi();
    // Fields fill three label, combo and button groups column by column, with ceil(n/3) rows.
    // Example: 10 fields give 4 rows.
    const int satirlar = (n + 2) / 3;
    for (int i = 0; i < n; ++i) {
        auto* lbl = new QLabel(alanBasliklari(m_tur, i + 1));
        lbl->setObjectName(dizi("lblAlanAdi", i));
        auto* cmb = new QComboBox;
        cmb->setObjectName(dizi("cmbSutunAdi", i));
        m_cmbSutunAdi << cmb;
        // Example with 4 rows: field index 5 goes to row 1 and grid column 3, the second group.
        const int r = i % satirlar, c = (i / satirlar) * 3;
        fl->addWidget(lbl, r, c);
        fl->addWidget(cmb, r, c + 1);
        // The last field has no fill button because no field follows it.
        if (i < n - 1) {
            auto* btn = new QPushButton(QStringLiteral(">>"));
            btn->setObjectName(dizi("btnDoldur", i));
            btn->setToolTip(QStringLiteral("Sonraki alanlara sıradaki sütunları ver"));
            btn->setFixedWidth(32);
            connect(btn, &QPushButton::clicked, this, [this, i] { doldur(i); });
            m_btnDoldur << btn;
            fl->addWidget(btn, r, c + 2);
        }
    }
    d->addWidget(frame);

    // m_liste[1] is the preview grid; m_liste[0] on page 3 is the failed-rows list.
    m_liste[1] = new QTableWidget;
    m_liste[1]->setObjectName(QStringLiteral("liste(1)"));
    d->addWidget(m_liste[1], 1);
    // Hidden at start-up; sutunlarDegisti shows it while the mapping is invalid.
    m_lblInfo = etiket(QStringLiteral("İlerlemek için Okumaya Başlanacak Satır Numarası ve Sütun Başlıklarını "
                                      "ayarlamanız gerekmektedir."));
    m_lblInfo->setObjectName(QStringLiteral("lblInfo(1)"));
    m_lblInfo->setStyleSheet(QStringLiteral("color: #800000"));
    d->addWidget(m_lblInfo);
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_btnOnceki[1]);
    alt->addStretch(1);
    alt->addWidget(m_btnAdim[1]);
    d->addLayout(alt);
    return sayfa;
}

QWidget* AktarmaSihirbazi::ayarSayfasi() {
    const bool kitap = m_tur == Tur::Kitap;
    auto* sayfa = new QWidget;
    auto* d = new QVBoxLayout(sayfa);
    auto* ust = new QHBoxLayout;

    auto* barkod = new QGroupBox(QStringLiteral("1  Barkod Ayarları"));
    auto* fb = new QVBoxLayout(barkod);
    m_chkBarkod = new QCheckBox(kitap ? QStringLiteral("Kitap İşlemlerimde Barkod Okuyucu Kullanıyorum")
                                      : QStringLiteral("Üye Numaralarını Barkod Okuyucu İle Girdim"));
    m_chkBarkod->setObjectName(kitap ? QStringLiteral("chkBarkodKitap") : QStringLiteral("chkBarkod"));
    fb->addWidget(m_chkBarkod);
    if (kitap) {
        fb->addWidget(etiket(QStringLiteral("Barkod ayarları kayıtlarınızın okunması açısıdan önemlidir. Bu ayarları "
                                            "doğru yapmadığınızda kayıtlara erişimde problem yaşayabilirsiniz.")));
        fb->addWidget(etiket(QStringLiteral("Eğer Kitap Numarasını Kitabın barkodunu okutarak Excel ortamına "
                                            "aktarmışsanız bu seçeneği işaretleyiniz")));
    } else {
        fb->addWidget(etiket(QStringLiteral("Eğer Üye Numarasını Üye kartından barkodunu okutarak Excel ortamına "
                                            "aktarmışsanız bu seçeneği işaretleyiniz")));
    }
    fb->addStretch(1);
    ust->addWidget(barkod, 1);

    auto* yedek = new QGroupBox(QStringLiteral("2  Yedekleme"));
    auto* fy = new QVBoxLayout(yedek);
    fy->addWidget(etiket(QStringLiteral("Bu işlemi yapmadan önce Yedekleme yapmanızı öneririz.")));
    m_btnYedekle = new QPushButton(QStringLiteral("[F8] Yedekleme yapmak için tıklayınız"));
    m_btnYedekle->setObjectName(QStringLiteral("btnYedekle"));
    connect(m_btnYedekle, &QPushButton::clicked, this, &AktarmaSihirbazi::yedekle);
    fy->addWidget(m_btnYedekle);
    auto* son = new QHBoxLayout;
    son->addWidget(new QLabel(QStringLiteral("Son Yedekleme Tarihi:")));
    m_lblSonYedek = new QLabel;
    m_lblSonYedek->setObjectName(QStringLiteral("lblSonYedek"));
    son->addWidget(m_lblSonYedek, 1);
    fy->addLayout(son);
    fy->addStretch(1);
    ust->addWidget(yedek, 1);
    d->addLayout(ust);

    auto* kayit = new QGroupBox(QStringLiteral("3  Kayıt Ayarları"));
    auto* fk = new QGridLayout(kayit);
    int satir = 0;
    if (kitap) {
        m_chkDemirbas = new QCheckBox(QStringLiteral("Cilt/Sıra No/E-Taşınır Barkodu Yerine Demirbaş No Kullan"));
        m_chkDemirbas->setObjectName(QStringLiteral("chkDemirbas"));
        // satir counts grid rows, because the book-only rows push the rest down.
        fk->addWidget(m_chkDemirbas, satir++, 0, 1, 2);
        fk->addWidget(etiket(QStringLiteral("(Adeti 1 olan Kitaplar için etkin olur. Adeti 1 den fazla olanlarda "
                                            "otomatik verilir)")),
                      satir++, 0, 1, 2);
    }
    auto* harf = new QHBoxLayout;
    harf->addWidget(new QLabel(QStringLiteral("BÜYÜK/küçük Harf Dönüştüme")));
    m_cmbBuyukKucuk = new QComboBox;
    m_cmbBuyukKucuk->setObjectName(QStringLiteral("cmbBuyukKucuk"));
    m_cmbBuyukKucuk->addItems({QStringLiteral("Yalnızca İlk Harfler Büyük Olsun"), QStringLiteral("TÜMÜ BÜYÜK OLSUN"),
                               QStringLiteral("tümü küçük olsun"), QStringLiteral("Büyük Küçük Harf Dönüşümü Yapma")});
    harf->addWidget(m_cmbBuyukKucuk);
    harf->addStretch(1);
    fk->addLayout(harf, satir++, 0, 1, 2);

    // Builds a box of radio buttons, stores button k at index ilk+k of dizisi, growing it when
    // needed, and checks the one whose index equals secili. Each call makes its own QButtonGroup,
    // so two calls into the same vector give two independent choices.
    auto secenekGrubu = [&](const QString& baslik, QVector<QRadioButton*>& dizisi, const char* ad, int ilk,
                            const QStringList& metinler, int secili) {
        auto* kutu = new QGroupBox(baslik);
        auto* kl = new QVBoxLayout(kutu);
        auto* grup = new QButtonGroup(kutu);
        for (int k = 0; k < metinler.size(); ++k) {
            auto* o = new QRadioButton(metinler.at(k));
            o->setObjectName(dizi(ad, ilk + k));
            grup->addButton(o);
            kl->addWidget(o);
            if (dizisi.size() <= ilk + k) dizisi.resize(ilk + k + 1);
            dizisi[ilk + k] = o;
            o->setChecked(ilk + k == secili);
        }
        return kutu;
    };
    if (kitap) {
        // Book barcode rule: indices 0 and 1 of m_optBarkod, 0 selected.
        fk->addWidget(secenekGrubu(QStringLiteral("Aynı Barkod Numarasına Sahip Kitaplar"), m_optBarkod, "optBarkod", 0,
                                   {QStringLiteral("Aynı Barkod Numarasına sahip kitapları kaydetme"),
                                    QStringLiteral("Aynı Barkod Numarasına sahip kitapları üzerine yaz")},
                                   0),
                      satir, 0);
        // Book title rule: indices 2 to 4, 3 selected; ayarlar() turns the checked one into
        // isimKurali.
        fk->addWidget(secenekGrubu(QStringLiteral("Aynı İsimdeki Kitaplar"), m_optBarkod, "optBarkod", 2,
                                   {QStringLiteral("Aynı İsimde kitapların üzerine yaz"),
                                    QStringLiteral("Aynı İsimde kitapları kaydetme"),
                                    QStringLiteral("Aynı İsimde Kitapları Farklı Kaydet")},
                                   3),
                      satir++, 1);
    } else {
        const QStringList metinler = {QStringLiteral("Aynı Numaralı öğrencileri kaydetme"),
                                      QStringLiteral("Aynı Numaralı öğrencileri eski kaydını üzerine yaz")};
        // For members the number rule goes to m_optBarkod and the TC rule to m_optTC, both with
        // the same two texts.
        fk->addWidget(secenekGrubu(QStringLiteral("Aynı Numaralı Öğrenciler"), m_optBarkod, "optBarkod", 0, metinler, 0),
                      satir, 0);
        fk->addWidget(secenekGrubu(QStringLiteral("Aynı TC Numaralı Öğrenciler"), m_optTC, "optTC", 0, metinler, 0),
                      satir++, 1);
    }
    m_chkHata = new QCheckBox(QStringLiteral("Hata Tespit edilen kayıt alanı olan satırları kaydetme"));
    m_chkHata->setObjectName(QStringLiteral("chkHata"));
    fk->addWidget(m_chkHata, satir++, 0, 1, 2);
    const QString ornek = kitap ? QStringLiteral("Kitap Türü en fazla 50 karakter olmalıdır. Bu seçenek işaretlenirse "
                                                 "50 harften daha uzun olanlar kaydedilmez aksi halde ilk 50 karakter "
                                                 "okunarak kaydedilir)")
                                : QStringLiteral("Üye Adı en fazla 30 karakter olmalıdır. Bu seçenek işaretlenirse 30 "
                                                 "harften daha uzun olanlar kaydedilmez aksi halde ilk 30 karakter "
                                                 "okunarak kaydedilir)");
    fk->addWidget(etiket(QStringLiteral("Bu seçeneği işaretlediğinizde hatalı giriş tespit edilen satırlar "
                                        "kaydedilmez.\n- Bu hatalar sayı girilmesi gereken alana harf/kelime "
                                        "girilmesi\n- Alan boyutundan daha büyük uzunluktaki bir ifade(Örn:") +
                             ornek),
                  satir++, 0, 1, 2);
    d->addWidget(kayit, 1);

    m_chkOnay = new QCheckBox(
        QStringLiteral("Uyarıları okudum ve gerekli işlemleri tamamladım, devam etmek istiyorum"));
    m_chkOnay->setObjectName(QStringLiteral("chkOnay"));
    // Only the confirmation box enables page 2's Next button; baslangicAyarlari disables it at
    // start-up.
    connect(m_chkOnay, &QCheckBox::toggled, this, [this](bool t) { m_btnAdim[2]->setEnabled(t); });
    d->addWidget(m_chkOnay);
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_btnOnceki[2]);
    alt->addStretch(1);
    alt->addWidget(m_btnAdim[2]);
    d->addLayout(alt);
    return sayfa;
}

QWidget* AktarmaSihirbazi::kayitSayfasi() {
    const bool kitap = m_tur == Tur::Kitap;
    auto* sayfa = new QWidget;
    auto* d = new QVBoxLayout(sayfa);
    auto* baslik = new platform::IzgaraBasligi(kitap ? QStringLiteral("Kaydedilemeyen Kitaplar") : QStringLiteral("Kaydedilemeyen Üyeler"));
    QFont kalin = baslik->font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    d->addWidget(baslik);
    m_liste[0] = new QTableWidget;
    m_liste[0]->setObjectName(QStringLiteral("liste(0)"));
    // The reason comes from the code grideYaz stored in the row's number cell.
    connect(m_liste[0], &QTableWidget::cellDoubleClicked, this, [this](int r, int) { hataBilgisi(r); });
    d->addWidget(m_liste[0], 1);
    d->addWidget(etiket(QStringLiteral("Satırların üzerine çift tıklayarak kaydedilememe sebeplerini öğrenebilirsniz")));

    m_cmdBarBul[0] = new QToolBar;
    m_cmdBarBul[0]->setObjectName(QStringLiteral("cmdBarBul(0)"));
    m_cmdBarBul[0]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_listeExcel = dugme(m_cmdBarBul[0], "excel", QStringLiteral("[F7] Listeyi Excel' e yolla "));
    m_durum = dugme(m_cmdBarBul[0], "durum", QStringLiteral("[F4] Durum Bilgisi "));
    connect(m_listeExcel, &QAction::triggered, this, [this] { ExcelYaz(true); });
    connect(m_durum, &QAction::triggered, this, [this] { m_frameBilgi->show(); });
    // Hidden until the Gizle button swaps it in for the status frame.
    m_cmdBarBul[0]->hide();
    d->addWidget(m_cmdBarBul[0]);

    m_frameBilgi = new QGroupBox(QStringLiteral("Durum Bilgisi"));
    m_frameBilgi->setObjectName(QStringLiteral("frameBilgi"));
    auto* fb = new QGridLayout(m_frameBilgi);
    const QStringList basliklar = {QStringLiteral("Okunan Kayıt Sayısı"), QStringLiteral("Başarılı Kayıt Sayısı "),
                                   QStringLiteral("Başarısız Kayıt Sayısı"),
                                   kitap ? QStringLiteral("Okunan Kitap Barkodu") : QStringLiteral("Okunan Üye Numarası"),
                                   kitap ? QStringLiteral("Okunan Kitap Adı ") : QStringLiteral("Okunan Üye Adı ")};
    // Label k receives count or text k: read, saved and failed counts, then the key and the name
    // of the row in hand, as bilgiYaz is called in excelOku.
    for (int k = 0; k < basliklar.size(); ++k) {
        fb->addWidget(new QLabel(basliklar.at(k)), k, 0);
        auto* deger = new QLabel(QStringLiteral(":"));
        deger->setObjectName(dizi("lblBilgi", k));
        m_lblBilgi << deger;
        fb->addWidget(deger, k, 1);
    }
    fb->setColumnStretch(1, 1);
    m_lblOkunuyor = new QLabel(QStringLiteral("Kayıtlar Okunuyor Lütfen Bekleyiniz"));
    m_lblOkunuyor->setObjectName(QStringLiteral("lblOkunuyor"));
    m_lblOkunuyor->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold"));
    fb->addWidget(m_lblOkunuyor, basliklar.size(), 0, 1, 2);
    auto* dugmeler = new QHBoxLayout;
    m_cmdBarBul[1] = new QToolBar;
    m_cmdBarBul[1]->setObjectName(QStringLiteral("cmdBarBul(1)"));
    m_cmdBarBul[1]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_baslat = dugme(m_cmdBarBul[1], "baslat", QStringLiteral("[F2] Başlat "));
    m_sina = dugme(m_cmdBarBul[1], "sina", QStringLiteral("[F5] Verileri Sına "));
    m_durdur = dugme(m_cmdBarBul[1], "durdur", QStringLiteral("[F6]Durdur "));
    // Stop is shown only while a run is in progress.
    m_durdur->setVisible(false);
    connect(m_baslat, &QAction::triggered, this, [this] { excelOku(false); });
    connect(m_sina, &QAction::triggered, this, [this] { excelOku(true); });
    connect(m_durdur, &QAction::triggered, this, &AktarmaSihirbazi::durdur);
    dugmeler->addWidget(m_cmdBarBul[1]);
    dugmeler->addStretch(1);
    m_btnGizle = new QPushButton(QStringLiteral("Gizle"));
    m_btnGizle->setObjectName(QStringLiteral("btnGizle"));
    m_btnGizle->hide();
    // Gizle replaces the status frame with the toolbar holding the list export and the status key.
    connect(m_btnGizle, &QPushButton::clicked, this, [this] {
        m_frameBilgi->hide();
        m_cmdBarBul[0]->show();
        m_lblOkunuyor->hide();
    });
    dugmeler->addWidget(m_btnGizle);
    fb->addLayout(dugmeler, basliklar.size() + 1, 0, 1, 2);
    d->addWidget(m_frameBilgi);

    auto* alt = new QHBoxLayout;
    alt->addWidget(m_btnOnceki[3]);
    alt->addStretch(1);
    d->addLayout(alt);
    return sayfa;
}

// ---------------------------------------------------------------------------------------------------------
// Start-up, pages and mapping

void AktarmaSihirbazi::baslangicAyarlari() {
    // Item index i stands for sheet row i+1.
    for (int i = 1; i <= 100; ++i)
        m_cmbSatirNo->addItem(QString::number(i));
    m_cmbSatirNo->setCurrentIndex(0);
    m_chkIlkSatir->setChecked(true);
    QStringList harfler;
    // Only columns A to Z can be mapped; combo index 0 is column A.
    for (char c = 'A'; c <= 'Z'; ++c)
        harfler << QString(QLatin1Char(c));
    for (int i = 0; i < m_cmbSutunAdi.size(); ++i) {
        m_cmbSutunAdi[i]->addItems(harfler);
        // By default field i takes column i+1, so the fields are read in sheet order from A.
        m_cmbSutunAdi[i]->setCurrentIndex(i);
        // Connected after the default indices are set, so the filling does not run the check.
        connect(m_cmbSutunAdi[i], &QComboBox::currentIndexChanged, this, &AktarmaSihirbazi::sutunlarDegisti);
    }
    connect(m_cmbSatirNo, &QComboBox::currentIndexChanged, this, &AktarmaSihirbazi::sutunlarDegisti);
    // Only page 0 is visible at start-up.
    for (int i = 1; i < 4; ++i)
        m_tabAdim->setTabVisible(i, false);
    // Next buttons of pages 0 to 2 start disabled; loading a workbook, a valid mapping and the
    // confirmation box enable them.
    for (int i = 0; i < 3; ++i)
        m_btnAdim[i]->setEnabled(false);
    m_frameCk->hide();
    m_lblBekle->hide();
    m_lblInfo->hide();
    // Both grids start with their two heading rows and one numbered empty row.
    grid(1, 1);
    grid(0, 1);
    if (m_tur == Tur::Kitap) katalog::SiraSayaclari::hazirla();
}

void AktarmaSihirbazi::grid(int index, int satir) {
    QTableWidget* l = m_liste[index];
    const int n = alanSayisi();
    l->clear();
    // Column 0 holds the row numbers and columns 1 to n the fields.
    l->setColumnCount(n + 1);
    // Row 0 shows the mapped column letter and row 1 the field title; data start at row 2.
    // Example: 10 rows give 12 grid rows.
    l->setRowCount(2 + satir);
    l->horizontalHeader()->hide();
    l->verticalHeader()->hide();
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setColumnWidth(0, 500 / 15);
    const QBrush sabit(QColor(0xd4, 0xd0, 0xc8));
    auto hucreKoy = [&](int r, int c, const QString& metin) {
        auto* item = new QTableWidgetItem(metin);
        // Heading rows and the number column get the grey fixed background.
        if (r < 2 || c == 0) item->setBackground(sabit);
        l->setItem(r, c, item);
    };
    hucreKoy(0, 0, QString());
    hucreKoy(1, 0, QString());
    for (int i = 0; i < n; ++i) {
        // The letters are taken when the grid is built, so the grid is rebuilt after the mapping
        // may have changed.
        hucreKoy(0, i + 1, m_cmbSutunAdi[i]->currentText());
        hucreKoy(1, i + 1, alanBasliklari(m_tur, i + 1));
        l->setColumnWidth(i + 1, 110);
    }
    for (int r = 0; r < satir; ++r)
        hucreKoy(r + 2, 0, QString::number(r + 1));
}

bool AktarmaSihirbazi::alanKontrol(bool mesajver) {
    // The index is -1 only when the list has no current item.
    if (m_cmbSatirNo->currentIndex() < 0) {
        Ui::message(QStringLiteral("Hata"), QStringLiteral("Lütfen Okumaya başlanılacak satır numarasını seçiniz"),
                    Ui::Ok, Ui::Icon::Critical);
        return false;
    }
    const int n = alanSayisi();
    // Every pair of fields must map different columns, and an unselected column counts as a clash;
    // the check stops at the first failing pair.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const int a = m_cmbSutunAdi[i]->currentIndex(), b = m_cmbSutunAdi[j]->currentIndex();
            if (a < 0 || b < 0 || a == b) {
                if (mesajver)
                    Ui::message(QStringLiteral("Hata"),
                                alanBasliklari(m_tur, i + 1) + QStringLiteral(" alanı ile ") +
                                    alanBasliklari(m_tur, j + 1) +
                                    QStringLiteral(" alanlarda aynı sütunlar seçilmiş durumda.\r\n Lütfen birbirinden "
                                                   "farklı sütunları seçiniz"),
                                Ui::Ok, Ui::Icon::Critical);
                return false;
            }
        }
    }
    return true;
}

void AktarmaSihirbazi::sutunlarDegisti() {
    // Runs silently on each mapping or start-row change; page 1's Next button and the info label
    // follow the result.
    const bool tamam = alanKontrol(false);
    m_btnAdim[1]->setEnabled(tamam);
    m_lblInfo->setVisible(!tamam);
}

void AktarmaSihirbazi::doldur(int alan) {
    // Gives each field after `alan` the column after its predecessor's. Example: field 2 on C
    // makes field 3 D and field 4 E, and it stops once a predecessor is on Z, index 25. Each
    // change runs sutunlarDegisti.
    for (int j = alan + 1; j < m_cmbSutunAdi.size(); ++j) {
        const int onceki = m_cmbSutunAdi[j - 1]->currentIndex();
        if (onceki >= 25) break;
        m_cmbSutunAdi[j]->setCurrentIndex(onceki + 1);
    }
}

QVector<int> AktarmaSihirbazi::sutunlar() const {
    QVector<int> s;
    for (const QComboBox* c : m_cmbSutunAdi)
        s << c->currentIndex() + 1;
    return s;
}

void AktarmaSihirbazi::adimIleri(int sayfa) {
    // Only pages 0 to 2 move on; a disabled Next button does nothing, also when F12 calls this.
    if (sayfa < 0 || sayfa > 2 || !m_btnAdim[sayfa]->isEnabled()) return;
    // Entering the run page again during a run would reset its controls through ucuncuSayfayaGir.
    if (sayfa == 2 && m_calisiyor) return;
    m_tabAdim->setTabVisible(sayfa + 1, true);
    m_tabAdim->setCurrentIndex(sayfa + 1);
    // The page left behind is disabled, so only a Previous button leads back to it.
    m_tabAdim->setTabEnabled(sayfa, false);
    // The header row takes the width of the tab just shown.
    m_tabAdim->tabBar()->resize(m_tabAdim->tabBar()->sizeHint());
    if (sayfa == 0) {
        // Going to page 1 rebuilds the preview with the current letters and checks the mapping
        // again.
        grid(1, 1);
        sutunlarDegisti();
    } else if (sayfa == 1) {
        ikinciSayfayaGir();
    } else {
        ucuncuSayfayaGir();
    }
}

void AktarmaSihirbazi::adimGeri(int sayfa) {
    if (sayfa < 1 || sayfa > 3 || !m_btnOnceki[sayfa]->isEnabled()) return;
    // The previous tab is enabled and shown; the current tab stays visible and enabled.
    m_tabAdim->setTabEnabled(sayfa - 1, true);
    m_tabAdim->setCurrentIndex(sayfa - 1);
}

void AktarmaSihirbazi::ikinciSayfayaGir() {
    // Reads the day number of the last backup from the registry; 0 means none.
    const qint32 gun = core::regSayiOku(core::Hive::CurrentUser, core::regKok + QStringLiteral("\\Yedekleme"),
                                        QStringLiteral("Day"));
    // The number counts days from 30 December 1899, the spreadsheet date origin.
    m_lblSonYedek->setText(gun == 0 ? QStringLiteral("Yedekleme Yapılmadı")
                                    : QDate(1899, 12, 30).addDays(gun).toString(QStringLiteral("dd.MM.yyyy")));
    // A mode of 4 or more falls back to item 3, the no-conversion choice.
    m_cmbBuyukKucuk->setCurrentIndex(core::harfModu < 4 ? core::harfModu : 3);
}

void AktarmaSihirbazi::ucuncuSayfayaGir() {
    // Puts the run page in its idle state: one empty failed row, Start and Test shown, Stop
    // hidden, counts reset and the reading label hidden.
    grid(0, 1);
    m_durdur->setVisible(false);
    m_baslat->setVisible(true);
    m_sina->setVisible(true);
    m_frameBilgi->show();
    resetle();
    m_lblOkunuyor->hide();
}

void AktarmaSihirbazi::resetle() {
    // Each count label goes back to its bare colon prefix.
    for (QLabel* l : m_lblBilgi)
        l->setText(QStringLiteral(":"));
    m_cmdBarBul[1]->show();
    m_lblOkunuyor->setText(QStringLiteral("Kayıtlar Okunuyor Lütfen Bekleyiniz"));
    m_lblOkunuyor->show();
}

// ---------------------------------------------------------------------------------------------------------
// The workbook

void AktarmaSihirbazi::dosyaSec() {
    if (m_calisiyor) return;
    const QString yol = Ui::openFileName(
        QStringLiteral("Excel Belgesini Seçiniz"), core::Installation::homeDir(),
        QStringLiteral("Tüm Excel Dosyaları (*.xls *.xlsx);;Excel(97-2003) Dosyaları (*.xls);;Excel 2007 Dosyaları "
                       "(*.xlsx)"));
    // A cancelled dialog keeps the current path and workbook.
    if (yol.isEmpty()) return;
    m_lblPath->setText(yol);
    kitapYukle();
}

bool AktarmaSihirbazi::kitapYukle() {
    if (m_calisiyor) return false;
    const bool kitap = m_tur == Tur::Kitap;
    // For members the sheet list is emptied and Next disabled before loading, so a failed load
    // leaves nothing to go on with; for books the previous list stays.
    if (!kitap) {
        const QSignalBlocker b(m_cmbKitapSec);
        m_cmbKitapSec->clear();
        m_btnAdim[0]->setEnabled(false);
    }
    m_lblBekle->show();
    // Paints the wait label before the blocking open, without handling clicks or keys in the
    // meantime.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto okuyucu = std::make_unique<platform::ExcelOkuyucu>();
    // The workbook must open, have at least one sheet, and select sheet 1, sheets being numbered
    // from 1.
    const bool acildi = okuyucu->ac(m_lblPath->text()) && okuyucu->sayfaSayisi() > 0 && okuyucu->sayfaSec(1);
    m_lblBekle->hide();
    if (!acildi) {
        core::hataGoster(kitap ? QStringLiteral("ExcelK001") : QStringLiteral("ExcelU001"));
        return false;
    }
    // The previous reader is replaced only after the new one has opened.
    m_okuyucu = std::move(okuyucu);
    {
        // Blocked so that filling the list does not call sayfaSecildi; sheet 1 is already
        // selected.
        const QSignalBlocker b(m_cmbKitapSec);
        m_cmbKitapSec->clear();
        m_cmbKitapSec->addItems(m_okuyucu->sayfaAdlari());
        m_cmbKitapSec->setCurrentIndex(0);
    }
    m_frameCk->show();
    m_btnAdim[0]->setEnabled(true);
    return true;
}

void AktarmaSihirbazi::sayfaSecildi(int sira) {
    if (m_calisiyor) return;
    bool tamam = sira >= 0 && m_okuyucu;
    // List index sira is sheet sira+1; the sheet is selected again only when it differs.
    if (tamam && m_okuyucu->seciliSayfa() != sira + 1) {
        tamam = m_okuyucu->sayfaSec(sira + 1);
        if (!tamam) core::hataGoster(m_tur == Tur::Kitap ? QStringLiteral("ExcelK001") : QStringLiteral("ExcelU001"));
    }
    // A failed selection, or no workbook, disables page 0's Next button.
    m_btnAdim[0]->setEnabled(tamam);
}

void AktarmaSihirbazi::onizleme() {
    if (m_calisiyor || !alanKontrol(true)) return;
    // The grid is rebuilt with ten numbered rows and the current letters even when nothing can be
    // read.
    grid(1, 10);
    // A selected sheet of 0 means no sheet is chosen.
    if (!m_okuyucu || m_okuyucu->seciliSayfa() == 0) return;
    const QVector<int> s = sutunlar();
    const int baslangic = m_cmbSatirNo->currentIndex() + 1;
    const int anahtar = anahtarAlan(m_tur);
    for (int r = 1; r <= 10; ++r) {
        // Example: start row 3 with headings reads sheet rows 4 to 13, without headings rows 3 to
        // 12, the same rule as ilkVeriSatiri.
        const int satir = m_chkIlkSatir->isChecked() ? baslangic + r : baslangic + r - 1;
        // The preview stops at the first row whose key field cell is empty.
        if (m_okuyucu->hucre(satir, s[anahtar]).bosMu()) break;
        for (int i = 0; i < s.size(); ++i)
            m_liste[1]->setItem(r + 1, i + 1, new QTableWidgetItem(gorunenMetin(m_okuyucu->hucre(satir, s[i]))));
    }
}

void AktarmaSihirbazi::yedekle() {
    if (m_calisiyor) return;
    // Without kullaniciYetki[9] and without administrator status a message is shown and nothing
    // opens.
    if (!core::kullaniciYetki[9] && !core::yoneticiMi) {
        Ui::message(QStringLiteral("Uyarı"),
                    QStringLiteral("Yedekleme için yetkiniz bulunmamakta. Yetkilendirme için program yöneticinizle "
                                   "görüşünüz"),
                    Ui::Ok, Ui::Icon::Critical);
        return;
    }
    // The backup window opens when its folder registered it.
    QWidget* yedek = core::Pencereler::pencere(QStringLiteral("frmYedek"));
    if (!yedek) return;
    // The property is set before showing; only a QDialog is shown, and modally.
    yedek->setProperty("dbgeriyukle", false);
    if (auto* d = qobject_cast<QDialog*>(yedek)) d->exec();
}

// ---------------------------------------------------------------------------------------------------------
// The run

AktarmaAyarlari AktarmaSihirbazi::ayarlar() const {
    AktarmaAyarlari a;
    // Item index plus one is the start row number.
    a.baslangicSatiri = m_cmbSatirNo->currentIndex() + 1;
    a.ilkSatirBaslik = m_chkIlkSatir->isChecked();
    a.sutunlar = sutunlar();
    a.barkodOkuyucu = m_chkBarkod->isChecked();
    a.hataDenetimi = m_chkHata->isChecked();
    a.harfModu = m_cmbBuyukKucuk->currentIndex();
    // sinamaModu is set by excelOku just before it calls this.
    a.sinama = sinamaModu;
    a.kullanici = core::kullaniciGorunen;
    if (m_tur == Tur::Kitap) {
        a.barkodUzerineYaz = m_optBarkod[1]->isChecked();
        // Example: optBarkod(2) checked gives 2, optBarkod(4) gives 4, otherwise 3.
        a.isimKurali = m_optBarkod[2]->isChecked() ? 2 : m_optBarkod[4]->isChecked() ? 4 : 3;
        a.demirbasKodu = m_chkDemirbas->isChecked();
    } else {
        // Members reuse m_optBarkod for the number rule.
        a.numaraUzerineYaz = m_optBarkod[1]->isChecked();
        a.tcUzerineYaz = m_optTC[1]->isChecked();
    }
    return a;
}

void AktarmaSihirbazi::bilgiYaz(int k, const QString& deger) {
    // Keeps the colon prefix that resetle leaves in each label.
    m_lblBilgi[k]->setText(QStringLiteral(":") + deger);
}

void AktarmaSihirbazi::excelOku(bool sinama) {
    // Ignored during a run, without a workbook, or with no sheet selected.
    if (m_calisiyor || !m_okuyucu || m_okuyucu->seciliSayfa() == 0) return;
    // Each run starts the failed-rows list again with one empty row.
    grid(0, 1);
    m_durdur->setVisible(true);
    m_baslat->setVisible(false);
    m_sina->setVisible(false);
    // Must be set before ayarlar(), which copies it into the options.
    sinamaModu = sinama;

    const AktarmaAyarlari a = ayarlar();
    std::unique_ptr<AktarmaCalismasi> calisma;
    // The run reads through the wizard's reader; it is destroyed when this method returns, and
    // closeEvent releases the reader only when no run is in progress.
    if (m_tur == Tur::Kitap)
        calisma = std::make_unique<KitapAktarma>(*m_okuyucu, a);
    else
        calisma = std::make_unique<UyeAktarma>(*m_okuyucu, a);
    // Cleared before the loop; durdur, closing the window and a Son result set it.
    durdurBayragi = false;
    resetle();
    m_calisiyor = true;
    // The sheet list and browse button are disabled so the reader cannot be replaced during the
    // run.
    m_frameCk->setEnabled(false);
    m_cmdGozat->setEnabled(false);
    try {
        calisma->baslat();
    } catch (const db::DbError&) {
        // Every write of the run then fails and lists its row.
    }
    // The loop runs on the GUI thread, and the processEvents calls here and in grideYaz are what
    // let F6, the Stop action and closeEvent set the flag.
    while (!durdurBayragi) {
        m_lblOkunuyor->show();
        const SatirSonucu s = calisma->satirIsle();
        if (s.durum == SatirSonucu::Son) {
            durdurBayragi = true;
        } else {
            // Labels 0, 3 and 4 change only for counted rows; labels 1 and 2 are refreshed after
            // every result, Son included.
            bilgiYaz(0, u' ' + QString::number(calisma->okunan()));
            bilgiYaz(3, s.numara);
            bilgiYaz(4, s.ad);
            // The list number is the running failure count, so the nth failed row goes to grid row
            // n+1.
            if (s.durum == SatirSonucu::Basarisiz) grideYaz(*calisma, s.satir, calisma->basarisiz(), s.kod);
            // satir() has already moved past the row just handled; events are pumped on every
            // second sheet row to keep the window responsive.
            if (!durdurBayragi && calisma->satir() % 2 == 0) QCoreApplication::processEvents();
        }
        bilgiYaz(1, u' ' + QString::number(calisma->kaydedilen()));
        bilgiYaz(2, u' ' + QString::number(calisma->basarisiz()));
    }
    // Reached both when the sheet ended and when the run was stopped.
    bitir();
}

void AktarmaSihirbazi::bitir() {
    m_calisiyor = false;
    m_frameCk->setEnabled(true);
    m_cmdGozat->setEnabled(true);
    m_lblOkunuyor->setText(QStringLiteral("Aktarma  İşlemi Tamamlandı"));
    // After a test run the Start and Test toolbar returns so a real run can follow; after a real
    // run it stays hidden.
    if (sinamaModu) {
        m_cmdBarBul[1]->show();
        m_durdur->setVisible(false);
        m_baslat->setVisible(true);
        m_sina->setVisible(true);
    } else {
        m_cmdBarBul[1]->hide();
    }
    m_btnGizle->show();
    m_btnOnceki[3]->setEnabled(true);
    // A close requested during the run is carried out now that the run has finished.
    if (m_kapatilacak) close();
}

void AktarmaSihirbazi::durdur() {
    m_cmdBarBul[1]->hide();
    m_btnGizle->show();
    // Only sets the flag; the loop finishes the row in hand before it checks it.
    durdurBayragi = true;
    m_lblOkunuyor->hide();
}

void AktarmaSihirbazi::grideYaz(const AktarmaCalismasi& calisma, int excelSatir, int gridsatir, int kod) {
    QTableWidget* l = m_liste[0];
    // The list starts with one empty data row at grid row 2, so the first failure fills it and
    // each later one adds a row. Example: the third failure grows the list to 5 rows and fills row
    // 4.
    if (gridsatir > 1) l->setRowCount(l->rowCount() + 1);
    const int r = gridsatir + 1;
    auto* no = new QTableWidgetItem(QString::number(gridsatir));
    // hataBilgisi reads this code back on a double click.
    no->setData(kodRolu, kod);
    no->setBackground(QColor(0xd4, 0xd0, 0xc8));
    l->setItem(r, 0, no);
    // The texts are read again from the sheet row, after the display rule.
    const QStringList metinler = calisma.listeMetinleri(excelSatir);
    for (int f = 0; f < metinler.size(); ++f) {
        auto* item = new QTableWidgetItem(metinler.at(f));
        item->setForeground(koyuKirmizi);
        l->setItem(r, f + 1, item);
    }
    // Shows each new failed row at once.
    QCoreApplication::processEvents();
}

void AktarmaSihirbazi::hataBilgisi(int satir) {
    // Rows 0 and 1 are headings; the number cell of the empty placeholder row carries no code, so
    // clicking it shows nothing.
    if (satir < 2) return;
    const QTableWidgetItem* no = m_liste[0]->item(satir, 0);
    if (!no || !no->data(kodRolu).isValid()) return;
    Ui::message(QStringLiteral("Hata Bilgisi"), hataMesaj(m_tur, no->data(kodRolu).toInt()), Ui::Ok,
                Ui::Icon::Information);
}

void AktarmaSihirbazi::ExcelYaz(bool griddenYaz) {
    QList<QStringList> satirlar;
    if (griddenYaz) {
        const QTableWidget* l = m_liste[0];
        // Every data row from row 2 is taken, including the placeholder row when no row failed,
        // and columns 1 to n give the field texts in field order.
        for (int r = 2; r < l->rowCount(); ++r) {
            QStringList s;
            for (int c = 1; c < l->columnCount(); ++c)
                s << (l->item(r, c) ? l->item(r, c)->text() : QString());
            satirlar << s;
        }
    }
    // The saved path is kept, empty when the export failed.
    m_sonExcel = excelaktarma::ExcelYaz(m_tur, griddenYaz, sutunlar(), satirlar);
}

// ---------------------------------------------------------------------------------------------------------
// Keys and closing

bool AktarmaSihirbazi::tusIsle(int tus) {
    // Most keys act only on the page that holds their control.
    const int sayfa = m_tabAdim->currentIndex();
    // An action counts only while the run toolbar is shown and the action itself is visible.
    auto gorunur = [this](QAction* a) { return !m_cmdBarBul[1]->isHidden() && a->isVisible(); };
    switch (tus) {
    case Qt::Key_F1: core::yardimAc(pencereAdi()); return true;
    case Qt::Key_F2:
        if (sayfa == 3 && gorunur(m_baslat)) m_baslat->trigger();
        return true;
    case Qt::Key_F3:
        if (sayfa == 0) dosyaSec();
        return true;
    case Qt::Key_F4:
        // F4 brings back the status frame on page 3 whatever the toolbars show.
        if (sayfa == 3) m_durum->trigger();
        return true;
    case Qt::Key_F5:
        if (sayfa == 3 && gorunur(m_sina)) m_sina->trigger();
        return true;
    case Qt::Key_F6:
        if (gorunur(m_durdur)) m_durdur->trigger();
        return true;
    case Qt::Key_F7:
        if (sayfa == 3) m_listeExcel->trigger();
        return true;
    case Qt::Key_F8:
        if (sayfa == 2) yedekle();
        return true;
    case Qt::Key_F9:
        if (sayfa == 1) onizleme();
        return true;
    case Qt::Key_F10: m_sablon->trigger(); return true;
    case Qt::Key_F11:
        if (sayfa != 0) adimGeri(sayfa);
        return true;
    case Qt::Key_F12:
        if (sayfa != 3) adimIleri(sayfa);
        return true;
    // Escape goes through the close action so that closeEvent can defer the close during a run.
    case Qt::Key_Escape: m_kapat->trigger(); return true;
    // Each listed key is consumed even when it does nothing, so the controls never receive it.
    default: return false;
    }
}

bool AktarmaSihirbazi::eventFilter(QObject* nesne, QEvent* olay) {
    // When platform::acilirPencereninTusu answers true the event passes on to its target
    // untouched.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        // A key handled by tusIsle is consumed here, before the focused control sees it.
        if (tusIsle(static_cast<QKeyEvent*>(olay)->key())) return true;
    } else if (olay->type() == QEvent::MouseButtonPress && nesne == m_lblPath && m_tur == Tur::Uye) {
        // The member wizard opens the file dialog from its path box as well.
        dosyaSec();
        // The press is consumed so the path box gets no mouse handling of its own.
        return true;
    }
    // Every other event goes to the base implementation.
    return QDialog::eventFilter(nesne, olay);
}

void AktarmaSihirbazi::closeEvent(QCloseEvent* olay) {
    if (m_calisiyor) {
        // The run stops after the row in hand and then closes the window.
        durdur();
        m_kapatilacak = true;
        // The window stays open; bitir calls close again once the loop has ended.
        olay->ignore();
        return;
    }
    m_kapatilacak = false;
    // The reader is released before the dialog closes and, having WA_DeleteOnClose set, is
    // deleted.
    m_okuyucu.reset();
    QDialog::closeEvent(olay);
}

} // namespace excelaktarma
