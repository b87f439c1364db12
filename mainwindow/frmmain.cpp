// The main window's controls: the page strip with its toolbars, the drop-down menus, the barcode sub-menu,
// the hidden window menu, the home page and the sliding lower panel.
#include "mainwindow/frmmain.h"

#include "core/pencereler.h"
#include "core/schemaupgrade.h"
#include "mainwindow/ayarpaneli.h"
#include "mainwindow/ayarsayfasi.h"
#include "mainwindow/bugunlisteleri.h"
#include "mainwindow/frmsplash.h"
#include "mainwindow/gelecekpaneli.h"
#include "mainwindow/guncelleme.h"
#include "mainwindow/hizliarama.h"
#include "mainwindow/komuttablosu.h"
#include "mainwindow/uyaripaneli.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int twip(int t) {
    return t / 15;
}

// The pictures of the toolbars: standard pictures of the desktop style, chosen by the command; the barcode
// commands have a picture of their own.
QIcon resim(const QString& anahtar) {
    if (anahtar == QLatin1String("barkod")) return QIcon(QStringLiteral(":/simgeler/barkod.svg"));
    static const QHash<QString, QStyle::StandardPixmap> resimler = {
        {QStringLiteral("kapat"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("gizle"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("kitap"), QStyle::SP_FileIcon},
        {QStringLiteral("uye"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("odunc"), QStyle::SP_ArrowRight},
        {QStringLiteral("kitapAl"), QStyle::SP_ArrowLeft},
        {QStringLiteral("kitapAra"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("islemrpr"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("user"), QStyle::SP_DirLinkIcon},
        {QStringLiteral("kurum"), QStyle::SP_ComputerIcon},
        {QStringLiteral("tkitap"), QStyle::SP_FileDialogListView},
        {QStringLiteral("kayip"), QStyle::SP_MessageBoxWarning},
        {QStringLiteral("tahsilat"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("tuye"), QStyle::SP_DirIcon},
        {QStringLiteral("tuyeGrp"), QStyle::SP_DirOpenIcon},
        {QStringLiteral("ayar"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("yedek"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("kasa"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("bakim"), QStyle::SP_BrowserReload},
        {QStringLiteral("traf"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("toplufoto"), QStyle::SP_DesktopIcon},
        {QStringLiteral("sinifatla"), QStyle::SP_ArrowUp},
        {QStringLiteral("excelkitap"), QStyle::SP_FileDialogStart},
        {QStringLiteral("exceluye"), QStyle::SP_FileDialogEnd},
        {QStringLiteral("topluuyesil"), QStyle::SP_TrashIcon},
        {QStringLiteral("toplukitapsil"), QStyle::SP_TrashIcon},
        {QStringLiteral("kitapLst"), QStyle::SP_FileDialogListView},
        {QStringLiteral("kitapLst2"), QStyle::SP_FileDialogListView},
        {QStringLiteral("uyelist"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("kasaLst"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("istatistik"), QStyle::SP_ComputerIcon},
        {QStringLiteral("kimlik"), QStyle::SP_FileLinkIcon},
        {QStringLiteral("sayim"), QStyle::SP_DialogYesButton},
        {QStringLiteral("smsayar"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("smsGonder"), QStyle::SP_CommandLink},
        {QStringLiteral("grupsms"), QStyle::SP_DirLinkOpenIcon},
        {QStringLiteral("smsSablon"), QStyle::SP_FileIcon},
        {QStringLiteral("bilgi"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("yardim"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("kbarkod"), QStyle::SP_FileIcon},
        {QStringLiteral("ubarkod"), QStyle::SP_DirHomeIcon},
    };
    return QApplication::style()->standardIcon(resimler.value(anahtar, QStyle::SP_FileIcon));
}

// A button's caption as the toolbar shows it: the shortcut in brackets on a second line, so that a page of
// many buttons fits the window.
QString ikiSatir(const QString& baslik) {
    const QString metin = baslik.trimmed();
    const qsizetype kose = metin.lastIndexOf(QLatin1Char('['));
    if (kose <= 0) return metin;
    return metin.left(kose).trimmed() + QLatin1Char('\n') + metin.mid(kose);
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav V.%1.%2.%3")
                       .arg(TARVEX_VERSION_MAJOR)
                       .arg(TARVEX_VERSION_MINOR)
                       .arg(TARVEX_VERSION_PATCH));
    arayuzuKur();
}

frmMain::~frmMain() {
    if (m_splash) delete m_splash.data();
}

QString frmMain::surumMetni() {
    return anapencere::calisanSurum();
}

void frmMain::veritabaniGuncelleme(const QString& prmtr) {
    core::veritabaniGuncelleme(prmtr);
}

QString frmMain::barKey(int indeks) {
    return anapencere::barKey(indeks);
}

QToolBar* frmMain::aracCubugu(int arac, QWidget* ebeveyn) {
    auto* cubuk = new QToolBar(ebeveyn);
    cubuk->setObjectName(QStringLiteral("menubars(%1)").arg(arac));
    cubuk->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    cubuk->setIconSize(QSize(16, 16));
    cubuk->setContentsMargins(0, 0, 0, 0);
    // The strip is 1200 twips tall, its tab row included: the toolbar gives its buttons the whole height of its
    // page, without a frame of its own, so that their two-line captions are not squeezed into a shorter box
    // (which cuts the marks of Ü, Ö and İ off the first line). The style sets these margins again only when it
    // changes, which the program does not do once its windows exist.
    cubuk->layout()->setContentsMargins(0, 0, 0, 0);
    QFont yazi = cubuk->font();
    yazi.setPointSize(8);
    cubuk->setFont(yazi);
    cubuk->setMovable(false);
    cubuk->setFloatable(false);
    return cubuk;
}

void frmMain::arayuzuKur() {
    resize(twip(19200), twip(10800));
    setMinimumSize(twip(12000), twip(10200));

    // The hidden window menu.
    anamenu = menuBar()->addMenu(QStringLiteral("Sık Kullanılanlar"));
    anamenu->setObjectName(QStringLiteral("anamenu"));
    for (const anapencere::MenuOgesi& oge : anapencere::pencereMenusu()) {
        QAction* eylem = anamenu->addAction(oge.metin);
        eylem->setObjectName(QStringLiteral("menu(%1)").arg(oge.indeks));
        const int indeks = oge.indeks;
        connect(eylem, &QAction::triggered, this, [this, indeks] { komutCalistir(barKey(indeks)); });
    }
    anamenu->menuAction()->setVisible(false);
    menuBar()->hide();

    anaSayfa = new QWidget(this);
    anaSayfa->setObjectName(QStringLiteral("anaSayfa"));
    setCentralWidget(anaSayfa);
    auto* dikey = new QVBoxLayout(anaSayfa);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);

    // The page strip with one toolbar per page.
    TabMain = new QTabWidget(anaSayfa);
    TabMain->setObjectName(QStringLiteral("TabMain"));
    TabMain->setDocumentMode(true);
    TabMain->setFixedHeight(twip(panelYukari));
    for (const anapencere::Sayfa& sayfa : anapencere::sayfalar()) {
        auto* kap = new QWidget;
        auto* kapDuzen = new QHBoxLayout(kap);
        kapDuzen->setContentsMargins(0, 0, 0, 0);
        QToolBar* cubuk = aracCubugu(sayfa.arac, kap);
        menubars[sayfa.arac] = cubuk;
        kapDuzen->addWidget(cubuk);
        for (const anapencere::Dugme& dugme : sayfa.dugmeler) {
            QAction* eylem = cubuk->addAction(resim(dugme.anahtar), dugme.baslik);
            eylem->setObjectName(dugme.anahtar);
            eylem->setIconText(ikiSatir(dugme.baslik));
            if (!dugme.ipucu.isEmpty()) eylem->setToolTip(dugme.ipucu);
            eylem->setVisible(!dugme.gizli);
            const QString anahtar = dugme.anahtar;
            if (dugme.acilir) {
                auto* menu = new QMenu(cubuk);
                menu->setObjectName(anahtar + QStringLiteral("Menu"));
                for (const anapencere::Dugme& oge : anapencere::acilirMenu(anahtar)) {
                    QAction* ogeEylemi = menu->addAction(oge.baslik);
                    ogeEylemi->setObjectName(oge.anahtar);
                    ogeEylemi->setVisible(!oge.gizli);
                    const QString ogeAnahtari = oge.anahtar;
                    connect(ogeEylemi, &QAction::triggered, this, [this, ogeAnahtari] {
                        komutCalistir(ogeAnahtari);
                        barkodMenusuGizle();
                    });
                }
                eylem->setMenu(menu);
                if (auto* b = qobject_cast<QToolButton*>(cubuk->widgetForAction(eylem)))
                    b->setPopupMode(QToolButton::MenuButtonPopup);
            }
            connect(eylem, &QAction::triggered, this, [this, anahtar] {
                if (anahtar == QLatin1String("barkod"))
                    barkodMenusuGoster();
                else
                    komutCalistir(anahtar);
            });
        }
        TabMain->addTab(kap, sayfa.baslik);
    }
    connect(TabMain, &QTabWidget::currentChanged, this, [this] { barkodMenusuGizle(); });
    dikey->addWidget(TabMain);

    // The home page: the quick search and the warnings panel at the right, the version label at the bottom.
    auto* ev = new QWidget(anaSayfa);
    ev->setObjectName(QStringLiteral("evSayfasi"));
    ev->setAutoFillBackground(true);
    QPalette renk = ev->palette();
    renk.setColor(QPalette::Window, QColor(0xE8, 0xEE, 0xF4));
    ev->setPalette(renk);
    auto* evDuzen = new QVBoxLayout(ev);
    evDuzen->setContentsMargins(twip(360), twip(240), twip(240), twip(240));
    auto* ustSatir = new QHBoxLayout;
    ustSatir->addStretch(1);
    auto* sagSutun = new QVBoxLayout;
    sagSutun->setSpacing(twip(180));
    m_hizli = new HizliArama(ev);
    m_hizli->setAutoFillBackground(true);
    QPalette aramaRengi = m_hizli->palette();
    aramaRengi.setColor(QPalette::Window, QColor(0xF8, 0xFA, 0xFC));
    m_hizli->setPalette(aramaRengi);
    sagSutun->addWidget(m_hizli, 0, Qt::AlignRight);
    m_uyarilar = new UyariPaneli(ev);
    sagSutun->addWidget(m_uyarilar, 0, Qt::AlignRight);
    sagSutun->addStretch(1);
    ustSatir->addLayout(sagSutun);
    evDuzen->addLayout(ustSatir, 1);
    lblversion = new QLabel(ev);
    lblversion->setObjectName(QStringLiteral("lblversion"));
    lblversion->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    evDuzen->addWidget(lblversion);
    evDuzen->addSpacing(twip(1200));
    dikey->addWidget(ev, 1);

    // The due-today panel and its two buttons at the left edge, hidden until the start-up prepares them.
    m_gelecek = new GelecekPaneli(anaSayfa);

    // The sliding lower panel: settings on page 0, today's three lists on pages 1 to 3. The slide moves it, so
    // it lies outside the layouts at an absolute place.
    tab1 = new QTabWidget(anaSayfa);
    tab1->setObjectName(QStringLiteral("tab1"));
    tab1->setAutoFillBackground(true);
    m_ayarlar = new AyarSayfasi;
    tab1->addTab(m_ayarlar, QStringLiteral("Ayarlar[Ctrl+1]"));
    m_bugun = new BugunListeleri(tab1);
    tab1->addTab(m_bugun->sayfa(BugunListesi::Verilen), QStringLiteral("Bugün Verilen Kitaplar[Ctrl+2]"));
    tab1->addTab(m_bugun->sayfa(BugunListesi::Alanlar), QStringLiteral("Bugün Kitap Alanlar[Ctrl+3]"));
    tab1->addTab(m_bugun->sayfa(BugunListesi::Alinan), QStringLiteral("Bugün Geri Alınan Kitaplar[Ctrl+4]"));
    tab1->move(0, anapencere::altPanelUstIndirilmis);

    btnGizle = new QToolButton(anaSayfa);
    btnGizle->setObjectName(QStringLiteral("btnGizle"));
    btnGizle->setIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    btnGizle->setAutoRaise(true);
    btnGizle->hide();
    // btnGizle, the pages' "kapat" and a click on a tab header of the lowered panel.
    anapencere::altPanelBagla(tab1, btnGizle);

    connect(m_ayarlar, &AyarSayfasi::ayarlarGirilmedi, m_uyarilar, &UyariPaneli::ayarUyarisiGoster);
    connect(m_ayarlar, &AyarSayfasi::uyarilarDegisti, m_uyarilar, &UyariPaneli::uyariduzenle);
    connect(m_uyarilar, &UyariPaneli::ayarlarIstendi, this, [this] { panelSayfasindaKaldir(0); });

    // The barcode sub-menu: a small frame over the page strip, hidden at start.
    frameBarkod = new QFrame(anaSayfa);
    frameBarkod->setObjectName(QStringLiteral("frameBarkod"));
    frameBarkod->setFrameShape(QFrame::Box);
    frameBarkod->setAutoFillBackground(true);
    auto* barkodDuzen = new QHBoxLayout(frameBarkod);
    barkodDuzen->setContentsMargins(2, 2, 2, 2);
    altmenubar = new QToolBar(frameBarkod);
    altmenubar->setObjectName(QStringLiteral("altmenubars(6)"));
    altmenubar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const anapencere::Dugme& dugme : anapencere::barkodAltMenusu()) {
        QAction* eylem = altmenubar->addAction(resim(dugme.anahtar), dugme.baslik);
        eylem->setObjectName(dugme.anahtar);
        if (!dugme.ipucu.isEmpty()) eylem->setToolTip(dugme.ipucu);
        const QString anahtar = dugme.anahtar;
        connect(eylem, &QAction::triggered, this, [this, anahtar] {
            komutCalistir(anahtar);
            barkodMenusuGizle();
        });
    }
    barkodDuzen->addWidget(altmenubar);
    frameBarkod->adjustSize();
    frameBarkod->hide();

    panelYerlestir();
    katmanla();
}

void frmMain::panelYerlestir() {
    if (!tab1) return;
    // The panel keeps its top (a slide may be under way) and takes the width and the height of the raised panel.
    tab1->resize(anaSayfa->width(), qMax(anaSayfa->height() - twip(panelYukari), twip(2000)));
    btnGizle->setGeometry(anaSayfa->width() - 30, twip(panelYukari) + 2, 26, 22);
    frameBarkod->move(qMax(0, anaSayfa->width() - frameBarkod->width() - twip(600)), twip(panelYukari) - 4);
}

void frmMain::katmanla() {
    tab1->raise();
    btnGizle->raise();
    frameBarkod->raise();
}

void frmMain::resizeEvent(QResizeEvent* olay) {
    QMainWindow::resizeEvent(olay);
    panelYerlestir();
}

int frmMain::tab1Top() const {
    return tab1->y() * 15;
}

bool frmMain::panelIndirilmis() const {
    return anapencere::altPanelIndirilmisMi(tab1);
}

bool frmMain::panelKaldirilmis() const {
    return tab1->y() == anapencere::altPanelUstKaldirilmis;
}

void frmMain::tab1TopAyarla(int twipDegeri) {
    tab1->move(tab1->x(), twip(twipDegeri));
}

void frmMain::sayfaSec(int sayfa) {
    // A page whose tab is hidden (the SMS page) is not brought into view.
    if (TabMain->isHidden() || !TabMain->isTabVisible(sayfa)) return;
    TabMain->setCurrentIndex(sayfa);
}

void frmMain::barkodMenusuGoster() {
    panelYerlestir();
    frameBarkod->show();
    frameBarkod->raise();
}

void frmMain::barkodMenusuGizle() {
    frameBarkod->hide();
}

namespace anapencere {

void anaPencereyiKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new frmMain; });
}

} // namespace anapencere

std::shared_ptr<db::Recordset> frmMain::kayitKumesi(const QString& ad) {
    if (!m_bugun) return nullptr;
    if (ad.compare(QLatin1String("adoOdunc"), Qt::CaseInsensitive) == 0) return m_bugun->adoOdunc().recordsetPtr();
    if (ad.compare(QLatin1String("adoUyeler"), Qt::CaseInsensitive) == 0) return m_bugun->adoUyeler().recordsetPtr();
    if (ad.compare(QLatin1String("adoAlinan"), Qt::CaseInsensitive) == 0) return m_bugun->adoAlinan().recordsetPtr();
    return nullptr;
}
