/*
 * The settings page of the lower panel. It builds the program, institution and staff tabs beside a
 * lending group, keeping the numbered controls in m_txtAyar, m_lblKayit and m_dtDonem under the
 * same indexes as their objectNames. yukle fills the controls from the ayarlar rows through
 * satirYukle and from ek1.ini. kaydet turns each row into a caption and value through baslik and
 * deger, writes them with ayarlariYaz, and then writes the autostart entry and ek1.ini. Several
 * controls are found by objectName through findChild, so those names must match the ones listed in
 * ayarSatirlari. The page registers itself as core::Ayarlar's source for its whole lifetime.
 */
#include "mainwindow/ayarsayfasi.h"

#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/sutunboyu.h"
#include "mainwindow/ayarotomatikacilis.h"
#include "mainwindow/ayarsatirlari.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int twip = 15;

// sira("txtAyar", 3) gives "txtAyar(3)", the form used for the names in ayarSatirlari.
QString sira(const char* ad, int i) {
    return QString::fromLatin1(ad) + u'(' + QString::number(i) + u')';
}

// The leading number of a text as its decimal text: "007" gives "7", "5,2" gives "5", "" and "x" give "0".
QString basSayiMetni(const QString& metin) {
    qsizetype i = 0;
    // Only plain spaces are skipped; a leading tab makes the result "0".
    while (i < metin.size() && metin[i] == u' ')
        ++i;
    QString s;
    while (i < metin.size() && metin[i] >= u'0' && metin[i] <= u'9')
        s += metin[i++];
    // A dot counts only when a digit follows it, so "7." gives "7", while "  12.5kg" keeps "12.5".
    if (i + 1 < metin.size() && metin[i] == u'.' && metin[i + 1] >= u'0' && metin[i + 1] <= u'9') {
        s += metin[i++];
        while (i < metin.size() && metin[i] >= u'0' && metin[i] <= u'9')
            s += metin[i++];
    }
    const double d = s.toDouble();
    // Whole numbers below 1e15 are printed without a fraction. Others use the Turkish locale with
    // up to 15 significant digits, so 12.5 becomes "12,5".
    if (d == std::floor(d) && d < 1e15) return QString::number(qint64(d));
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(d, 'g', 15);
}

void modalGoster(QWidget* w) {
    // A dialog runs its own blocking loop; any other window is shown application-modal and the
    // call returns at once.
    if (auto* dlg = qobject_cast<QDialog*>(w)) {
        dlg->exec();
        return;
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

} // namespace

AyarSayfasi::AyarSayfasi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ayarlar"));
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 2, 4, 4);
    dikey->setSpacing(4);

    m_toolAyarKaydet = new QToolBar(this);
    m_toolAyarKaydet->setObjectName(QStringLiteral("toolAyarKaydet"));
    m_toolAyarKaydet->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolAyarKaydet->setIconSize(QSize(20, 20));
    QAction* kaydetDugmesi = m_toolAyarKaydet->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                                         QStringLiteral("Ayarları Kaydet[F2]"));
    kaydetDugmesi->setObjectName(QStringLiteral("kaydet"));
    kaydetDugmesi->setToolTip(QStringLiteral("Yaptığınız Ayarlamaları Kaydedin"));
    QAction* kapatDugmesi = m_toolAyarKaydet->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                                        QStringLiteral("Kapat[ESC]") + QString(10, u' '));
    kapatDugmesi->setObjectName(QStringLiteral("kapat"));
    // The result of kaydet is dropped here, because a failure has already been shown to the user.
    connect(kaydetDugmesi, &QAction::triggered, this, [this] { kaydet(); });
    // kapatIstendi is what the panel wiring in altPanelBagla listens to for closing.
    connect(kapatDugmesi, &QAction::triggered, this, &AyarSayfasi::kapatIstendi);
    dikey->addWidget(m_toolAyarKaydet);

    auto* yatay = new QHBoxLayout;
    yatay->setSpacing(8);
    m_SSTab1 = new QTabWidget(this);
    m_SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The page builders fill m_txtAyar and m_lblKayit through metinKutusu and etiket, so they must
    // run before the connections below use those indexes.
    m_SSTab1->addTab(programAyarlariYap(), QStringLiteral("Program Ayarları"));
    m_SSTab1->addTab(kurumBilgileriYap(), QStringLiteral("Rorovuvav Bilgileri"));
    m_SSTab1->addTab(sorumlularYap(), QStringLiteral("Rorovuvav Sorumluları"));
    yatay->addWidget(m_SSTab1, 11);
    yatay->addWidget(oduncAyarlariYap(), 10);
    dikey->addLayout(yatay, 1);

    // The hidden barcode-label box keeps its row.
    m_lblKayit[6] = etiket(6, QStringLiteral("Barkod Etiketi"));
    m_lblKayit[6]->setVisible(false);
    metinKutusu(6)->setVisible(false);

    for (int i : {5, 7, 8, 9, 10})
        connect(m_txtAyar[i], &QLineEdit::textChanged, this, [this, i] { core::sayiSuz(m_txtAyar[i]); });
    connect(m_txtAyar[8], &QLineEdit::editingFinished, this, [this] { txtAyar8_Validate(); });
    // toggled also fires for setChecked calls made by satirYukle, so loading applies these
    // enabling rules whenever a box's state actually changes.
    connect(kutu(QStringLiteral("chkGecikme")), &QCheckBox::toggled, this, [this] { chkGecikme_Click(); });
    connect(kutu(QStringLiteral("chkBloke")), &QCheckBox::toggled, this, [this] { chkBloke_Click(); });
    connect(kutu(QStringLiteral("chkVipProfil")), &QCheckBox::toggled, this, [this] { chkVipProfil_Click(); });
    connect(kutu(QStringLiteral("chkBarkodKitap")), &QCheckBox::toggled, this, &AyarSayfasi::uyarilarDegisti);
    connect(kutu(QStringLiteral("chkBarkodUye")), &QCheckBox::toggled, this, &AyarSayfasi::uyarilarDegisti);

    // Initial state: only the blocking limit starts disabled.
    m_txtAyar[9]->setEnabled(false);
    // The page becomes core::Ayarlar's source only after every control exists; the destructor
    // unregisters it only if it is still the current source.
    core::Ayarlar::kaynakAyarla(this);
}

AyarSayfasi::~AyarSayfasi() {
    if (core::Ayarlar::kaynak() == this) core::Ayarlar::kaynakAyarla(nullptr);
}

QLineEdit* AyarSayfasi::metinKutusu(int indeks) {
    auto* kutu = new QLineEdit(this);
    kutu->setObjectName(sira("txtAyar", indeks));
    core::sutunSiniri(kutu, QStringLiteral("ayarlar"), QStringLiteral("ayar"));
    // A new box starts with core::Ayarlar::ilkMetin for its index until yukle overwrites it.
    kutu->setText(core::Ayarlar::ilkMetin(indeks));
    // Registering the box here is what lets the rest of the page index m_txtAyar directly.
    m_txtAyar[indeks] = kutu;
    return kutu;
}

QLabel* AyarSayfasi::etiket(int indeks, const QString& metin) {
    auto* e = new QLabel(metin, this);
    e->setObjectName(sira("lblKayit", indeks));
    m_lblKayit[indeks] = e;
    return e;
}

QCheckBox* AyarSayfasi::isaretKutusu(const QString& ad, const QString& metin) {
    auto* k = new QCheckBox(metin, this);
    k->setObjectName(ad);
    return k;
}

QWidget* AyarSayfasi::programAyarlariYap() {
    auto* sayfa = new QWidget;
    auto* l = new QVBoxLayout(sayfa);
    l->setSpacing(3);
    l->addWidget(isaretKutusu(QStringLiteral("chkAcilis"),
                              QStringLiteral("Bilgisayarı Açtığımda Programı Otomatik Olarak Çalıştır")));
    l->addWidget(
        isaretKutusu(QStringLiteral("chkUpdate"), QStringLiteral("Program Güncellemelerini İnternetten Takip Et")));
    l->addWidget(isaretKutusu(QStringLiteral("chkKapat"), QStringLiteral("Program Kapatılınca Bilgisayarıda Kapat")));
    l->addWidget(isaretKutusu(QStringLiteral("chkBarkodKitap"),
                              QStringLiteral("Kitap İşlemlerimde Barkod Okuyucu Kullanıyorum")));
    l->addWidget(
        isaretKutusu(QStringLiteral("chkBarkodUye"), QStringLiteral("Üye İşlemlerimde Barkod Okuyucu Kullanıyorum")));
    l->addWidget(isaretKutusu(QStringLiteral("chkKayittar"),
                              QStringLiteral("Kitap Kayıtta Kayıt Tarihini Görüntüle(Yöneticiler için)")));
    l->addWidget(isaretKutusu(QStringLiteral("chkSureUzat"),
                              QStringLiteral("Ödünç Kitap Geri Almada Süre Uzatımını Etkinleştir")));
    l->addWidget(isaretKutusu(QStringLiteral("chkCokluOdunc"), QStringLiteral("Çoklu Ödünç Vermeyi Etkinleştir")));

    auto* harf = new QHBoxLayout;
    m_lblBKharf = new QLabel(QStringLiteral("BÜYÜK/küçük Harf Dönüştüme"), sayfa);
    m_lblBKharf->setObjectName(QStringLiteral("lblBKharf"));
    m_cmbBuyukKucuk = new QComboBox(sayfa);
    m_cmbBuyukKucuk->setObjectName(QStringLiteral("cmbBuyukKucuk"));
    m_cmbBuyukKucuk->addItems({QStringLiteral("Yalnızca İlk Harfler Büyük Olsun"), QStringLiteral("TÜMÜ BÜYÜK OLSUN"),
                               QStringLiteral("tümü küçük olsun"), QStringLiteral("Büyük Küçük Harf Dönüşümü Yapma!")});
    harf->addWidget(m_lblBKharf);
    harf->addWidget(m_cmbBuyukKucuk, 1);
    l->addLayout(harf);

    auto* kapak = new QHBoxLayout;
    // The label starts out showing the prompt text, and satirYukle restores that prompt whenever
    // the stored folder is empty.
    m_lblKitapKapakPath = new QLabel(core::Ayarlar::kapakKlasoruIstemi(), sayfa);
    m_lblKitapKapakPath->setObjectName(QStringLiteral("lblKitapKapakPath"));
    m_lblKitapKapakPath->setFrameShape(QFrame::StyledPanel);
    m_lblKitapKapakPath->setMinimumWidth(200);
    // An ignored horizontal size hint lets a long folder path be cut off instead of widening the
    // page.
    m_lblKitapKapakPath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* btnGozat = new QPushButton(QStringLiteral("Gözat..."), sayfa);
    btnGozat->setObjectName(QStringLiteral("btnGozat"));
    connect(btnGozat, &QPushButton::clicked, this, [this] { btnGozat_Click(); });
    kapak->addWidget(m_lblKitapKapakPath, 1);
    kapak->addWidget(btnGozat);
    l->addLayout(kapak);
    auto* label6 =
        new QLabel(QStringLiteral("Kitap kapaklarının görüntülenmesi için kapak resmini  seçtiğiniz klasörde "
                                  "kitabın barkod numarası ile JPG uzantılı olarak "
                                  "kaydediniz(Ör:1234567890123.JPG)"),
                   sayfa);
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setWordWrap(true);
    QFont kucuk = label6->font();
    kucuk.setPointSizeF(kucuk.pointSizeF() * 0.9);
    label6->setFont(kucuk);
    l->addWidget(label6);

    auto* label3 = new QLabel(QStringLiteral("Ek-1 Talimatları(MEB Rorovuvav Yönetmeliğine Göre)"), sayfa);
    label3->setObjectName(QStringLiteral("Label3"));
    l->addWidget(label3);
    m_txtEk1 = new QPlainTextEdit(sayfa);
    m_txtEk1->setObjectName(QStringLiteral("txtEk1"));
    // The default text uses CRLF line breaks, which are turned into LF for the editor. ek1Metni
    // turns them back when saving.
    m_txtEk1->setPlainText(
        QString(core::Ayarlar::varsayilanEk1()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    l->addWidget(m_txtEk1, 1);
    return sayfa;
}

QWidget* AyarSayfasi::kurumBilgileriYap() {
    auto* sayfa = new QWidget;
    auto* g = new QGridLayout(sayfa);
    g->addWidget(etiket(0, QStringLiteral("Kurum Adı")), 0, 0);
    g->addWidget(metinKutusu(0), 0, 1);
    g->addWidget(etiket(1, QStringLiteral("Kurum Yetkilisi")), 1, 0);
    g->addWidget(metinKutusu(1), 1, 1);
    const QStringList basliklar = {QStringLiteral("Çalışma Dönemi Başlangıcı"),
                                   QStringLiteral("Çalışma Dönemi Bitişi")};
    for (int j = 0; j < 2; ++j) {
        g->addWidget(etiket(10 + j, basliklar[j]), 2 + j, 0);
        // Both date pickers start at today's date and keep it when the stored row is missing or is
        // not a date.
        auto* tarih = new QDateEdit(platform::Clock::today(), sayfa);
        tarih->setObjectName(sira("chkDtDonem", 10 + j));
        tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        tarih->setCalendarPopup(true);
        // Rows 10 and 11 are stored in m_dtDonem[0] and m_dtDonem[1]; chkDtDonem and ayarTarihi
        // subtract 10 from the index.
        m_dtDonem[j] = tarih;
        g->addWidget(tarih, 2 + j, 1, Qt::AlignLeft);
    }
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    return sayfa;
}

QWidget* AyarSayfasi::sorumlularYap() {
    auto* sayfa = new QWidget;
    auto* l = new QVBoxLayout(sayfa);
    auto* frame1 = new QGroupBox(QStringLiteral("Rorovuvav Sorumluları"), sayfa);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(frame1);
    const QStringList basliklar = {QStringLiteral("1. Sorumlu"), QStringLiteral("2. Sorumlu"),
                                   QStringLiteral("3. Sorumlu")};
    for (int j = 0; j < 3; ++j) {
        // The three staff rows use indexes 2 to 4 for both their labels and their boxes.
        g->addWidget(etiket(2 + j, basliklar[j]), j, 0);
        g->addWidget(metinKutusu(2 + j), j, 1);
    }
    l->addWidget(frame1);
    l->addStretch(1);
    return sayfa;
}

QGroupBox* AyarSayfasi::oduncAyarlariYap() {
    auto* fraAyar = new QGroupBox(QStringLiteral("Kitap Alış-Veriş Ayarları"), this);
    fraAyar->setObjectName(QStringLiteral("fraAyar"));
    auto* g = new QGridLayout(fraAyar);
    g->setVerticalSpacing(5);
    int r = 0;
    g->addWidget(etiket(5, QStringLiteral("Kitabın En Fazla Ödünç Kalacağı Gün")), r, 0);
    g->addWidget(metinKutusu(5), r++, 1);

    g->addWidget(isaretKutusu(QStringLiteral("chkGecikme"), QStringLiteral("Günlük Gecikme Bedeli Uygula")), r++, 0, 1,
                 3);
    g->addWidget(etiket(7, QStringLiteral("(Gecikme Bedeli)")), r, 0, Qt::AlignRight);
    g->addWidget(metinKutusu(7), r, 1);
    m_lblInfo1 = new QLabel(QStringLiteral("TL"), fraAyar);
    m_lblInfo1->setObjectName(QStringLiteral("lblİnfo(1)"));
    g->addWidget(m_lblInfo1, r++, 2);

    g->addWidget(etiket(8, QStringLiteral("Üyenin Alabileceği Kitap Sayısı")), r, 0);
    g->addWidget(metinKutusu(8), r++, 1);
    auto* info2 =
        new QLabel(QStringLiteral("Üyenin elinde bulundurabileceği en fazla (maximum) kitap sayısı"), fraAyar);
    info2->setObjectName(QStringLiteral("lblİnfo(2)"));
    g->addWidget(info2, r++, 0, 1, 3);

    // The blocking limit sits in the gap of thirty blanks inside the check box's caption.
    auto* chkBloke = isaretKutusu(QStringLiteral("chkBloke"), QStringLiteral("Üyenin hesabı") + QString(30, u' ') +
                                                                  QStringLiteral("TL olduğunda üyeyi bloke et"));
    auto* limit = metinKutusu(9);
    limit->setParent(chkBloke);
    {
        QStyleOptionButton opt;
        opt.initFrom(chkBloke);
        // The caption's start is taken from the style's contents rectangle so the box lines up
        // across styles.
        const int metinBasi = chkBloke->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, chkBloke).left();
        const QFontMetrics fm(chkBloke->font());
        // x starts just after the width of "Üyenin hesabı ". The width is that of the 30 spaces
        // less 8 pixels, but never below 40.
        const int x = metinBasi + fm.horizontalAdvance(QStringLiteral("Üyenin hesabı ")) + 2;
        const int w = fm.horizontalAdvance(QString(30, u' ')) - 8;
        // The minimum height leaves room for the box, which is 6 pixels taller than a line of
        // text.
        chkBloke->setMinimumHeight(fm.height() + 8);
        limit->setGeometry(x, 0, std::max(w, 40), fm.height() + 6);
    }
    g->addWidget(chkBloke, r++, 0, 1, 3);
    g->addWidget(etiket(9, QStringLiteral("Bloke sınırı(VIP Üyelere uygulanmaz)")), r++, 0, 1, 3);

    g->addWidget(
        isaretKutusu(QStringLiteral("chkSinif"),
                     QStringLiteral("Üye Bilgilerinde Grup Yerine Sınıfı Alanını Kullan (Okul Kullanıcıları İçin)")),
        r++, 0, 1, 3);
    g->addWidget(
        isaretKutusu(QStringLiteral("chkOduncVerilmez"),
                     QStringLiteral("Ödünç Verirken Ödünç Verilemez ve Sadece VIP üye ayarlarını etkinleştir")),
        r++, 0, 1, 3);
    g->addWidget(isaretKutusu(QStringLiteral("chkVipProfil"), QStringLiteral("VIP Uye Ödünç Profilini Etkinleştir")),
                 r++, 0, 1, 3);

    m_Frame2 = new QGroupBox(QStringLiteral("VIP Üye Ayarları"), fraAyar);
    m_Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* v = new QGridLayout(m_Frame2);
    v->setVerticalSpacing(2);
    auto* vip0 = new QCheckBox(QStringLiteral("Gecikme bedeli uygulama"), m_Frame2);
    vip0->setObjectName(QStringLiteral("ChkVIP(0)"));
    auto* vip1 = new QCheckBox(QStringLiteral("Kitap alma sınırı uygulama"), m_Frame2);
    vip1->setObjectName(QStringLiteral("ChkVIP(1)"));
    v->addWidget(vip0, 0, 0, 1, 2);
    v->addWidget(vip1, 1, 0, 1, 2);
    // Label 12 has no row of its own; baslik uses it as the caption of row 19, txtAyar(10).
    auto* lbl12 = etiket(12, QStringLiteral("Kitabın En Fazla Ödünç Kalacağı Gün(VIP)"));
    lbl12->setParent(m_Frame2);
    v->addWidget(lbl12, 2, 0);
    auto* vipGun = metinKutusu(10);
    vipGun->setParent(m_Frame2);
    v->addWidget(vipGun, 2, 1);
    g->addWidget(m_Frame2, r++, 0, 1, 3);

    auto* cmdYetkiGrup = new QPushButton(QStringLiteral("Üye Ödünç Profil Ayarları"), fraAyar);
    cmdYetkiGrup->setObjectName(QStringLiteral("cmdYetkiGrup"));
    connect(cmdYetkiGrup, &QPushButton::clicked, this, [] {
        // The profile window is looked up by name each time; if none is returned, the click does
        // nothing.
        if (QWidget* w = core::Pencereler::pencere(QStringLiteral("frmUyeYetki"))) modalGoster(w);
    });
    g->addWidget(cmdYetkiGrup, r++, 0, 1, 3);
    auto* info0 =
        new QLabel(QStringLiteral("Üyenin elinde bulundurabileceği en fazla (maximum) kitap sayısı"), fraAyar);
    info0->setObjectName(QStringLiteral("lblİnfo(0)"));
    g->addWidget(info0, r++, 0, 1, 3);
    g->setRowStretch(r, 1);
    g->setColumnStretch(0, 1);
    for (int i : {5, 7, 8})
        m_txtAyar[i]->setFixedWidth(70);
    m_txtAyar[10]->setFixedWidth(70);
    return fraAyar;
}

QLineEdit* AyarSayfasi::txtAyar(int indeks) const {
    // Indexes outside 0 to 10 give nullptr instead of reading past the array.
    return indeks >= 0 && indeks <= 10 ? m_txtAyar[indeks] : nullptr;
}

QDateEdit* AyarSayfasi::chkDtDonem(int indeks) const {
    return indeks == 10 || indeks == 11 ? m_dtDonem[indeks - 10] : nullptr;
}

QCheckBox* AyarSayfasi::kutu(const QString& ad) const {
    // The lookup goes by objectName among all descendants, including check boxes inside group
    // boxes, and gives null when no such box exists.
    return findChild<QCheckBox*>(ad);
}

// ---- enabling rules ----

void AyarSayfasi::chkGecikme_Click() {
    // The delay fee's label, box and TL label follow chkGecikme together.
    const bool acik = kutu(QStringLiteral("chkGecikme"))->isChecked();
    m_lblKayit[7]->setEnabled(acik);
    m_txtAyar[7]->setEnabled(acik);
    m_lblInfo1->setEnabled(acik);
}

void AyarSayfasi::chkBloke_Click() {
    m_txtAyar[9]->setEnabled(kutu(QStringLiteral("chkBloke"))->isChecked());
}

void AyarSayfasi::chkVipProfil_Click() {
    const bool acik = kutu(QStringLiteral("chkVipProfil"))->isChecked();
    m_Frame2->setEnabled(acik);
    kutu(QStringLiteral("ChkVIP(0)"))->setEnabled(acik);
    kutu(QStringLiteral("ChkVIP(1)"))->setEnabled(acik);
    m_txtAyar[10]->setEnabled(acik);
}

void AyarSayfasi::txtAyar8_Validate() {
    // On leaving box 8, its text is reduced to its leading number: "012" becomes "12", and "abc"
    // becomes "0". It is set only when the text changes, to avoid a needless textChanged.
    const QString yeni = basSayiMetni(m_txtAyar[8]->text());
    if (yeni != m_txtAyar[8]->text()) m_txtAyar[8]->setText(yeni);
}

void AyarSayfasi::btnGozat_Click() {
    // The dialog shows the label's caption as its prompt; a cancel empties the label.
    m_lblKitapKapakPath->setText(platform::Ui::folder(m_lblKitapKapakPath->text()));
}

// ---- the settings source ----

QString AyarSayfasi::ayarMetni(int indeks) const {
    // Indexes outside 0 to 10 give an empty text.
    return indeks >= 0 && indeks <= 10 ? m_txtAyar[indeks]->text() : QString();
}

QDate AyarSayfasi::ayarTarihi(int indeks) const {
    return indeks == 10 || indeks == 11 ? m_dtDonem[indeks - 10]->date() : QDate();
}

bool AyarSayfasi::ayarIsareti(const QString& kutuAdi) const {
    const QCheckBox* k = kutu(kutuAdi);
    return k && k->isChecked();
}

int AyarSayfasi::harfDonusumSecimi() const {
    // A combo with no current item reports -1, which is read as the first choice, 0.
    return std::max(0, m_cmbBuyukKucuk->currentIndex());
}

QString AyarSayfasi::kapakKlasoruMetni() const {
    return m_lblKitapKapakPath->text();
}

QString AyarSayfasi::ek1Metni() const {
    // LF is turned back into CRLF, the reverse of the conversion used when filling the editor.
    return m_txtEk1->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// ---- rows ----

QString AyarSayfasi::baslik(int satir) const {
    const anapencere::AyarSatiri& s = anapencere::ayarSatirlari()[size_t(satir)];
    switch (s.tur) {
    case anapencere::AyarTuru::Metin:
    case anapencere::AyarTuru::Tarih:
        // Text and date rows use the label with the same index, except row 19 (txtAyar(10)), which
        // has no label 19 and uses label 12. Rows 10 and 11 use labels 10 and 11.
        return m_lblKayit[satir == 19 ? 12 : satir]->text().trimmed();
    case anapencere::AyarTuru::Isaret: {
        const QString metin = kutu(QString::fromLatin1(s.kontrol))->text();
        // Only row 16, chkSinif, has its caption cut to its first 70 characters. Row 20, chkBloke,
        // keeps its thirty spaces.
        return satir == 16 ? metin.left(70) : metin;
    }
    case anapencere::AyarTuru::Liste:
        return m_lblBKharf->text();
    case anapencere::AyarTuru::Klasor:
        return QStringLiteral("Kitap Kapakları");
    case anapencere::AyarTuru::Yok:
        break;
    }
    return QString();
}

QString AyarSayfasi::deger(int satir) const {
    const anapencere::AyarSatiri& s = anapencere::ayarSatirlari()[size_t(satir)];
    const QString ad = QString::fromLatin1(s.kontrol);
    switch (s.tur) {
    case anapencere::AyarTuru::Metin:
        // Text values are trimmed before saving, while satirYukle loads them back as stored.
        return findChild<QLineEdit*>(ad)->text().trimmed();
    case anapencere::AyarTuru::Tarih:
        // Dates are saved in the dd.MM.yyyy form, which ayarTarihiOku reads back.
        return anapencere::ayarTarihMetni(findChild<QDateEdit*>(ad)->date());
    case anapencere::AyarTuru::Isaret:
        return kutu(ad)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case anapencere::AyarTuru::Liste:
        return QString::number(harfDonusumSecimi());
    case anapencere::AyarTuru::Klasor:
        // When no folder has been chosen, the prompt text itself is saved, and loading it puts the
        // same text back on the label.
        return m_lblKitapKapakPath->text();
    case anapencere::AyarTuru::Yok:
        break;
    }
    return QString();
}

void AyarSayfasi::satirYukle(int satir, const QString& metin) {
    const anapencere::AyarSatiri& s = anapencere::ayarSatirlari()[size_t(satir)];
    const QString ad = QString::fromLatin1(s.kontrol);
    switch (s.tur) {
    case anapencere::AyarTuru::Metin:
        findChild<QLineEdit*>(ad)->setText(metin);
        break;
    case anapencere::AyarTuru::Tarih:
        // A text that is not a date leaves the picker as it was.
        if (const auto tarih = anapencere::ayarTarihiOku(metin)) findChild<QDateEdit*>(ad)->setDate(*tarih);
        break;
    case anapencere::AyarTuru::Isaret:
        // Ticking through setChecked emits toggled, which runs the enabling handlers connected in
        // the constructor.
        kutu(ad)->setChecked(anapencere::ayarIsaretiOku(metin));
        break;
    case anapencere::AyarTuru::Liste: {
        // Only "0" to "3" select an item; anything else leaves the first one.
        bool tamam = false;
        const int indeks = metin.trimmed().toInt(&tamam);
        if (tamam && indeks >= 0 && indeks < m_cmbBuyukKucuk->count()) m_cmbBuyukKucuk->setCurrentIndex(indeks);
        break;
    }
    case anapencere::AyarTuru::Klasor: {
        const QString klasor = metin.trimmed();
        // A blank stored folder brings back the prompt instead of an empty label.
        m_lblKitapKapakPath->setText(klasor.isEmpty() ? core::Ayarlar::kapakKlasoruIstemi() : klasor);
        break;
    }
    case anapencere::AyarTuru::Yok:
        break;
    }
}

void AyarSayfasi::yukle() {
    std::vector<QVariant> satirlar;
    try {
        satirlar = anapencere::ayarlariOku();
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("FRMMAIN:Ayarlar"));
        return;
    }
    // The signal carries true only when the table has no rows at all.
    Q_EMIT ayarlarGirilmedi(satirlar.empty());
    // Resetting the combo first means a missing or invalid row 26 leaves the first choice
    // selected.
    m_cmbBuyukKucuk->setCurrentIndex(0);
    // With an empty table, only chkUpdate is ticked. The other controls, the Ek-1 text and the
    // notifications below are left as they are.
    if (satirlar.empty()) {
        kutu(QStringLiteral("chkUpdate"))->setChecked(true);
        return;
    }
    for (size_t i = 0; i < satirlar.size() && i < size_t(anapencere::ayarSatirSayisi); ++i) {
        // A row never saved (Null) leaves its control with whatever value it already holds.
        if (satirlar[i].isNull()) continue;
        satirYukle(int(i), satirlar[i].toString());
    }
    const QString ayarlarAnahtari = core::regKok + QStringLiteral("\\Settings");
    // AppPath in the registry is written only when it is empty, so an existing value is never
    // overwritten.
    if (core::regOku(core::Hive::CurrentUser, ayarlarAnahtari, QStringLiteral("AppPath")).isEmpty())
        core::regYaz(core::Hive::CurrentUser, ayarlarAnahtari, QStringLiteral("AppPath"),
                     QDir::toNativeSeparators(core::Installation::homeDir()));
    // Empty lending-day and delay-fee boxes are filled with "0".
    for (int i : {5, 7})
        if (m_txtAyar[i]->text().isEmpty()) m_txtAyar[i]->setText(QStringLiteral("0"));
    // Called directly because toggled fires only when a box's state changes, and a loaded state
    // equal to the current one would otherwise leave the enabled states stale.
    chkGecikme_Click();
    const QString ek1 = core::dosyaOku(core::Installation::dataDir() + QStringLiteral("/ek1.ini")).trimmed();
    // The exact text "Null" in ek1.ini, after trimming, shows the default instructions. Any other
    // content, including an empty file, is shown as read.
    m_txtEk1->setPlainText(
        ek1 == QLatin1String("Null")
            ? QString(core::Ayarlar::varsayilanEk1()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            : QString(ek1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Q_EMIT uyarilarDegisti();
    // The global letter-case mode follows the combo right after loading, and again after saving.
    core::harfModu = quint8(harfDonusumSecimi());
    chkVipProfil_Click();
}

bool AyarSayfasi::kaydet() {
    std::array<anapencere::AyarYazimi, anapencere::ayarSatirSayisi> satirlar;
    // Row 21 stays an empty entry, so ayarlariYaz leaves that row untouched.
    for (int i = 0; i < anapencere::ayarSatirSayisi; ++i)
        if (anapencere::ayarSatirlari()[size_t(i)].tur != anapencere::AyarTuru::Yok)
            satirlar[size_t(i)] = std::make_pair(baslik(i), deger(i));
    try {
        anapencere::ayarlariYaz(satirlar);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("FRMMAIN:Ayarlar"));
        return false;
    }
    // The autostart entry is changed only after the rows have been saved successfully.
    anapencere::otomatikAcilisYaz(kutu(QStringLiteral("chkAcilis"))->isChecked());
    core::dosyaYaz(ek1Metni().trimmed(), core::Installation::dataDir() + QStringLiteral("/ek1.ini"));
    // After a successful save, the table holds every row, so the page reports that the settings
    // have been entered.
    Q_EMIT ayarlarGirilmedi(false);
    Q_EMIT uyarilarDegisti();
    core::harfModu = quint8(harfDonusumSecimi());
    return true;
}
