/*
 * Replaces or deletes the photo files of listed members in bulk. Rows are added through the shared
 * member-list window. fototara looks in the chosen folder for a file named by each ticked member's
 * number with a ticked extension and writes the file path, or the bulunamadi marker, into the
 * photo column; a double click or btnDegistir sets one row's file by hand. fotolariIsle then
 * copies or deletes photos from that column, and silinenFotolariSil removes the files of deleted
 * members. onizle shows the stored and the new photo of the current row whenever the onizlemeAcik
 * flag allows it.
 */
#include "bulk/frmtopluuyefoto.h"

#include "bulk/topluislemler.h"
#include "bulk/toplupencereleri.h"
#include "core/ayarlar.h"
#include "core/ortakislemler.h"
#include "members/uyefoto.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"
#include "widgets/framebar.h"
#include "widgets/islistesi.h"
#include "widgets/uyariseridi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Ui;
using widgets::IsListesi;

namespace {

// fototara writes this marker into the photo column before it searches, and fotolariIsle reads it
// as "a scan found no file".
const QString bulunamadi = QStringLiteral("Bulunamadı");

struct DosyaTuru {
    const char16_t* ad;
    const char* uzanti;
};
// fototara reads this table by the row of each ticked item in m_lstDosyaTur, which is built from
// it in the same order, so the two must stay in step. The extensions are lower case because file
// names are matched lower-cased.
const DosyaTuru dosyaTurleri[] = {{u"JPG Dosyaları", ".jpg"},
                                  {u"JPEG Dosyaları", ".jpeg"},
                                  {u"GIF Dosyaları", ".gif"},
                                  {u"BMP Dosyaları", ".bmp"},
                                  {u"TIF Dosyaları", ".tif"}};

// The grid columns by logical number.
constexpr int numaraSutunu = 1;
// Cell text is the chosen file's path, the bulunamadi marker, or empty for a row never scanned or
// set by hand.
constexpr int fotoSutunu = 5;

} // namespace

frmTopluUyeFoto::frmTopluUyeFoto(QWidget* parent) : toplu::UyeListePenceresi(parent, 9, QStringLiteral("cmbSinif")) {
    // frmTopluUye sets the same basket type.
    m_sepetTipi = 2;
    setObjectName(QStringLiteral("frmTopluUyeFoto"));
    setWindowTitle(QStringLiteral("Toplu Üye Fotoğraf Güncelleme"));
    kayitCubuguKur({{u"fototara", u"Klasörü Tara[F6]"},
                    {u"duzelt", u"Fotoğrafları Güncelle[F2]"},
                    {u"fotosil", u"Fotoğrafları Sil[F7]"},
                    {u"ltemizle", u"Listeyi Temizle[F9]"},
                    {u"sepet", u"Toplu İşlem Sepeti[F8]"},
                    {u"kapat", u"Kapat[ESC]"},
                    {u"yardim", u"Yardım [F1]"}});
    dugme(QStringLiteral("yardim"))->setVisible(false);
    // The extra command lives in a menu on the delete button; with MenuButtonPopup the main part
    // of the button still runs "fotosil" and the arrow opens the menu.
    auto* menu = new QMenu(m_bar);
    QAction* temizle = menu->addAction(QStringLiteral("Silinen Üyelerin Fotoğraflarını  Temizle[F10]"));
    temizle->setObjectName(QStringLiteral("silinenfotosil"));
    // Going through bar_ButtonClick gives the menu command the same busy-list check as the
    // toolbar.
    connect(temizle, &QAction::triggered, this, [this] { bar_ButtonClick(QStringLiteral("silinenfotosil")); });
    dugme(QStringLiteral("fotosil"))->setMenu(menu);
    if (auto* dugmesi = qobject_cast<QToolButton*>(m_bar->widgetForAction(dugme(QStringLiteral("fotosil")))))
        dugmesi->setPopupMode(QToolButton::MenuButtonPopup);

    listeParcalariKur(QStringLiteral("Girdiğiniz üye numarasına uygun kayıt bulunamadı"),
                      QStringLiteral("[ESC] Durdur"));
    QTabWidget* sekmeler = eklemeSekmeleriKur();
    QToolBar* bulCubugu = bulCubuguKur({{u"uye", u"Üye Bul...[F3] "}, {u"liste", u"Listeye Ekle[F5]"}});
    auto* cmdBul = new QPushButton(QStringLiteral("Bul...[F3]"), this);
    cmdBul->setObjectName(QStringLiteral("cmdBul"));
    cmdBul->setAutoDefault(false);
    // A second way into the member finder, ignored while the list is running a job.
    connect(cmdBul, &QPushButton::clicked, this, [this] {
        if (!m_liste->calisiyor()) cmdBarBul_ButtonClick(QStringLiteral("uye"));
    });

    // The folder and the file types.
    auto* klasorCercevesi = new QGroupBox(QStringLiteral("Resim Dosyalarının Okunacağı Klasörü Seçiniz"), this);
    m_lblPath = new QLabel(klasorCercevesi);
    m_lblPath->setObjectName(QStringLiteral("lblPath"));
    m_lblPath->setFrameShape(QFrame::StyledPanel);
    m_lblPath->setMinimumWidth(260);
    m_btnGozat = new QPushButton(QStringLiteral("Gözat..."), klasorCercevesi);
    m_btnGozat->setObjectName(QStringLiteral("btnGozat"));
    m_btnGozat->setAutoDefault(false);
    connect(m_btnGozat, &QPushButton::clicked, this, [this] { btnGozat_Click(); });
    auto* yardim = new QLabel(QStringLiteral("Dosya isimlerini üye numaraları olarak ayarlayınız. (Örn: 122 numaralı "
                                             "üyenin resim dosyası 122.JPG, 122.JPEG, 122.GIF, 122.BMP veya 122.TIF "
                                             "olmalıdır.)"),
                              klasorCercevesi);
    yardim->setStyleSheet(QStringLiteral("color: red;"));
    yardim->setWordWrap(true);
    auto* klasorDuzen = new QGridLayout(klasorCercevesi);
    klasorDuzen->addWidget(m_lblPath, 0, 0);
    klasorDuzen->addWidget(m_btnGozat, 0, 1);
    klasorDuzen->addWidget(yardim, 1, 0, 1, 2);
    auto* turCercevesi = new QGroupBox(QStringLiteral("Taranacak Dosya Türleri"), this);
    m_lstDosyaTur = new QListWidget(turCercevesi);
    m_lstDosyaTur->setObjectName(QStringLiteral("lstDosyaTur"));
    // Every type starts unticked; fototara refuses to scan until at least one is ticked.
    for (const DosyaTuru& t : dosyaTurleri) {
        auto* oge = new QListWidgetItem(QString::fromUtf16(t.ad), m_lstDosyaTur);
        oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
        oge->setCheckState(Qt::Unchecked);
    }
    // The height fits the five types without scrolling: with a font height of 16 it is 5 * (16 +
    // 6) + 6 = 116 pixels.
    m_lstDosyaTur->setFixedHeight(5 * (fontMetrics().height() + 6) + 6);
    (new QVBoxLayout(turCercevesi))->addWidget(m_lstDosyaTur);

    // The two photos.
    auto fotoCercevesi = [this](int i, const QString& baslik) {
        auto* cerceve = new QGroupBox(baslik, this);
        m_imgFoto[i] = new QLabel(cerceve);
        m_imgFoto[i]->setObjectName(QStringLiteral("imgFoto(%1)").arg(i));
        m_imgFoto[i]->setAlignment(Qt::AlignCenter);
        m_lblFoto[i] = new QLabel(cerceve);
        m_lblFoto[i]->setObjectName(QStringLiteral("lblFoto(%1)").arg(i));
        m_lblFoto[i]->setAlignment(Qt::AlignCenter);
        m_lblFoto[i]->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(64, 64));
        m_imgFoto[i]->setMinimumSize(120, 140);
        m_imgFoto[i]->hide();
        auto* yigin = new QVBoxLayout(cerceve);
        yigin->addWidget(m_imgFoto[i]);
        yigin->addWidget(m_lblFoto[i]);
        cerceve->setFixedSize(150, 170);
        m_imgFoto[i]->installEventFilter(this);
        return cerceve;
    };
    QGroupBox* kayitli = fotoCercevesi(0, QStringLiteral("Kayıtlı Fotoğrafı"));
    QGroupBox* alinacak = fotoCercevesi(1, QStringLiteral("Alınacak Fotoğraf"));
    auto* adimlar = new QGroupBox(QStringLiteral("İşlem Basamakları"), this);
    auto* adimDuzen = new QVBoxLayout(adimlar);
    for (const char16_t* adim : {u"1- Resim dosyalarının bulunduğu klasörü seçiniz", u"2- Klasörü Tara butonuna basınız",
                                 u"3- Değişiklik yapacağınız kayıtları listeye ekleyiniz.",
                                 u"4- Değişiklikleri Güncelle butonuna basınız"})
        adimDuzen->addWidget(new QLabel(QString::fromUtf16(adim), adimlar));
    m_btnDegistir = new QPushButton(QStringLiteral("Fotoğrafı Değiştir...[F10]"), this);
    m_btnDegistir->setObjectName(QStringLiteral("btnDegistir"));
    m_btnDegistir->setAutoDefault(false);
    connect(m_btnDegistir, &QPushButton::clicked, this, [this] {
        if (!m_liste->calisiyor()) btnDegistir_Click();
    });

    using T = IsListesi::SutunTuru;
    m_liste->grid({{QString(), 1, 0, IsListesi::alan(QStringLiteral("id")), T::Id},
                   {QStringLiteral("Numarası"), 1000, 1, IsListesi::alan(QStringLiteral("numara"))},
                   {QStringLiteral("Adı"), 1800, 2, IsListesi::alan(QStringLiteral("ad"))},
                   {QStringLiteral("Soyadı"), 1800, 3, IsListesi::alan(QStringLiteral("soyadi"))},
                   {QStringLiteral("Sınıfı"), 1500, 4, IsListesi::alan(QStringLiteral("sinif"))},
                   {QStringLiteral("Fotoğraf"), 4000, 6, {}},
                   {QStringLiteral("Seç"), 700, 5, {}, T::Isaret}});
    aramayiKur();
    // Moving to another row refreshes both photos, unless onizlemeAcik is off.
    connect(m_liste->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { onizle(); });

    // Layout.
    auto* ekleme = new QHBoxLayout;
    ekleme->addWidget(sekmeler, 1);
    auto* eklemeDugmeleri = new QVBoxLayout;
    eklemeDugmeleri->addWidget(bulCubugu);
    auto* dugmeSatiri = new QHBoxLayout;
    dugmeSatiri->addWidget(m_btnEkle);
    dugmeSatiri->addWidget(cmdBul);
    eklemeDugmeleri->addLayout(dugmeSatiri);
    eklemeDugmeleri->addStretch();
    ekleme->addLayout(eklemeDugmeleri);
    auto* sol = new QVBoxLayout;
    sol->addLayout(ekleme);
    sol->addWidget(m_lblUyari);
    sol->addWidget(m_liste, 1);
    auto* altSatir = new QHBoxLayout;
    altSatir->addWidget(m_toolKitapTurIsaret);
    altSatir->addStretch();
    altSatir->addWidget(m_btnCikar);
    sol->addLayout(altSatir);
    auto* fotolar = new QHBoxLayout;
    fotolar->addWidget(kayitli);
    fotolar->addWidget(alinacak);
    auto* sag = new QVBoxLayout;
    sag->addWidget(klasorCercevesi);
    sag->addWidget(turCercevesi);
    sag->addLayout(fotolar);
    sag->addWidget(m_btnDegistir);
    sag->addWidget(adimlar);
    sag->addStretch();
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 1);
    govde->addLayout(sag);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addWidget(m_bar);
    duzen->addLayout(govde, 1);
    resize(1240, 700);

    // F10 reaches the menu command that has no toolbar button of its own.
    tusEsle(Qt::Key_F2, QStringLiteral("duzelt"));
    tusEsle(Qt::Key_F6, QStringLiteral("fototara"));
    tusEsle(Qt::Key_F7, QStringLiteral("fotosil"));
    tusEsle(Qt::Key_F8, QStringLiteral("sepet"));
    tusEsle(Qt::Key_F9, QStringLiteral("ltemizle"));
    tusEsle(Qt::Key_F10, QStringLiteral("silinenfotosil"));
    tuslariYakala();
}

frmTopluUyeFoto::~frmTopluUyeFoto() = default;

// The class column header follows the chkSinif setting, and the add-by-class box lists every
// distinct class of live, non-archived members; a database error shows TopluUyeFoto003 and leaves
// the box as it was.
void frmTopluUyeFoto::formYukle() {
    const bool sinif = core::Ayarlar::chkSinif();
    m_liste->basligiDegistir(m_liste->sira(4), sinif ? QStringLiteral("Sınıfı") : QStringLiteral("Grubu"));
    m_chkBarkodUye->setChecked(core::Ayarlar::chkBarkodUye());
    try {
        toplu::listeDoldur(m_cmbSinifEkle, toplu::degerListesi(QStringLiteral(
                                               "select distinct sinif from uye where silindi=false and arsiv=false")));
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("TopluUyeFoto003"));
    }
    // Previews start only after loading, so filling the form reads no photo files.
    onizlemeAcik = true;
}

// Everything the user chose is cleared, both frames fall back to their placeholders and previews
// stay off until formYukle runs again.
void frmTopluUyeFoto::ilkHaleGetir() {
    m_liste->bosalt();
    m_lblUyari->hatakapat();
    m_txtNumara->clear();
    m_tabEkle->setCurrentIndex(0);
    m_lblPath->clear();
    for (int i = 0; i < m_lstDosyaTur->count(); ++i)
        m_lstDosyaTur->item(i)->setCheckState(Qt::Unchecked);
    for (int i = 0; i < 2; ++i) {
        m_imgFoto[i]->clear();
        m_imgFoto[i]->hide();
        m_lblFoto[i]->show();
    }
    onizlemeAcik = false;
}

// On the number tab the number must not be empty, on the class tab a class must be chosen; any
// other tab passes.
bool frmTopluUyeFoto::eklenebilir(const QString& eklenecek) {
    if (m_tabEkle->currentIndex() == 0 && eklenecek.isEmpty()) {
        uyar(QStringLiteral("Lütfen üye numarasını giriniz"), m_txtNumara);
        return false;
    }
    if (m_tabEkle->currentIndex() == 1 && m_cmbSinifEkle->currentText().isEmpty()) {
        uyar(QStringLiteral("Lütfen sınıf seçiniz"), m_cmbSinifEkle);
        return false;
    }
    return true;
}

// Adds this window's folder and manual-photo buttons to the controls the shared window enables or
// disables.
void frmTopluUyeFoto::formAktif(bool aktif) {
    toplu::UyeListePenceresi::formAktif(aktif);
    m_btnDegistir->setEnabled(aktif);
    m_btnGozat->setEnabled(aktif);
}

// Previews are off during the basket load so that each row the load adds and makes current does
// not read two photo files.
void frmTopluUyeFoto::SepetYukle() {
    onizlemeAcik = false;
    toplu::UyeListePenceresi::SepetYukle();
    onizlemeAcik = true;
}

// ---------------------------------------------------------------------------------------------------------
// Photos

bool frmTopluUyeFoto::fotogoster(bool kayitli, QString& fotoYol) {
    // For the stored photo the path comes from the current row's id and is written back through
    // fotoYol; an id that is not an integer gives an empty path. The frame is set to its
    // placeholder first, so any failure leaves the placeholder. A 600x800 image shrinks by the
    // smaller factor, 140/800, to 105x140. The result is true only when an image was read.
    const int i = kayitli ? 0 : 1;
    if (kayitli) {
        bool tamam = false;
        const qint32 id = m_liste->id(m_liste->gecerliSatir()).trimmed().toInt(&tamam);
        fotoYol = tamam ? uyeler::UyeFoto::dosyaYolu(id) : QString();
    }
    m_imgFoto[i]->clear();
    m_imgFoto[i]->hide();
    m_lblFoto[i]->show();
    const QImage resim = fotoYol.isEmpty() ? QImage() : uyeler::UyeFoto::resimOku(fotoYol);
    if (resim.isNull()) return false;
    m_imgFoto[i]->setPixmap(QPixmap::fromImage(resim.scaled(QSize(120, 140),
                                                            Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_lblFoto[i]->hide();
    m_imgFoto[i]->show();
    return true;
}

// Rows count from 1, so a current row below 1 means there is none. The stored photo is shown
// first, then the path from the photo column; an empty cell leaves the placeholder.
void frmTopluUyeFoto::onizle() {
    if (!onizlemeAcik) return;
    const int satir = m_liste->gecerliSatir();
    if (satir < 1) return;
    QString yol;
    fotogoster(true, yol);
    yol = m_liste->hucre(satir, fotoSutunu);
    fotogoster(false, yol);
}

// The text must parse as an integer id, or nothing is removed; a file that is not there is no
// error here.
void frmTopluUyeFoto::resimsil(const QString& knum) {
    bool tamam = false;
    const qint32 id = knum.trimmed().toInt(&tamam);
    if (tamam) QFile::remove(uyeler::UyeFoto::dosyaYolu(id));
}

// False when the row's id is not an integer or toplu::fotoKaydet reports failure; the path is
// trimmed before copying.
bool frmTopluUyeFoto::resimKopyala(int satir) {
    bool tamam = false;
    const qint32 id = m_liste->id(satir).trimmed().toInt(&tamam);
    return tamam && toplu::fotoKaydet(m_liste->hucre(satir, fotoSutunu).trimmed(), id);
}

// The dialog opens at the current folder; a cancelled dialog returns empty and leaves the old
// folder in place.
void frmTopluUyeFoto::btnGozat_Click() {
    const QString klasor = Ui::folder(QStringLiteral("Klasör seçiniz..."), m_lblPath->text());
    if (!klasor.isEmpty()) m_lblPath->setText(QDir::toNativeSeparators(klasor));
}

void frmTopluUyeFoto::fototara() {
    // The checks run in order: folder, at least one type, then at least one row.
    if (m_lblPath->text().isEmpty()) {
        Ui::message(QStringLiteral("Hata"), QStringLiteral("Lütfen resimlerin bulunduğu klasörü seçiniz"), Ui::Ok,
                    Ui::Icon::Critical);
        return;
    }
    QStringList uzantilar;
    for (int i = 0; i < m_lstDosyaTur->count(); ++i)
        if (m_lstDosyaTur->item(i)->checkState() == Qt::Checked) uzantilar << QString::fromLatin1(dosyaTurleri[i].uzanti);
    if (uzantilar.isEmpty()) {
        Ui::message(QStringLiteral("Hata"), QStringLiteral("Lütfen en az 1 adet dosya türü seçiniz seçiniz"), Ui::Ok,
                    Ui::Icon::Critical);
        return;
    }
    if (m_liste->satirSayisi() == 0) {
        uyar(QStringLiteral("Lütfen değişiklik yapmak istediğiniz kayıtları listeye ekleyiniz"), nullptr);
        return;
    }
    // The folder is listed once; a file name is matched without letter case, and only names in that listing are
    // taken, so a member number names a file of that folder and nothing else.
    const QDir klasor(QDir::fromNativeSeparators(m_lblPath->text()));
    QHash<QString, QString> dosyalar;
    for (const QString& ad : klasor.entryList(QDir::Files | QDir::Readable))
        dosyalar.insert(ad.toLower(), ad);
    m_liste->cerceve()->calistir(
        m_liste->satirSayisi(),
        [&](int satir) {
            // Unticked rows keep whatever their cell already holds.
            if (!m_liste->isaretliMi(satir)) return;
            m_liste->hucreYaz(satir, fotoSutunu, bulunamadi);
            const QString numara = m_liste->hucre(satir, numaraSutunu).toLower();
            // Extensions are tried in list order and the first readable image wins. For number 122
            // with .jpg and .gif ticked and a folder holding "122.JPG", the key "122.jpg" gives
            // that file. Each hit is also shown in frame 1, so the last found photo stays there
            // after the scan.
            for (const QString& uzanti : std::as_const(uzantilar)) {
                const QString ad = dosyalar.value(numara + uzanti);
                if (ad.isEmpty()) continue;
                QString yol = QDir::toNativeSeparators(klasor.filePath(ad));
                if (fotogoster(false, yol)) {
                    m_liste->hucreYaz(satir, fotoSutunu, yol);
                    break;
                }
            }
        },
        {},
        [this](int satir) {
            // The progress text names the row as number-name surname.
            return m_liste->hucre(satir, numaraSutunu) + u'-' + m_liste->hucre(satir, 2) + u' ' +
                   m_liste->hucre(satir, 3) + QStringLiteral(". Lütfen bekleyiniz");
        });
}

// Needs at least one row. The chosen file is written into the current row, or row 1 when none is
// current, and only when it reads as an image. A path for which depodaMi is true is refused with
// the access message.
void frmTopluUyeFoto::btnDegistir_Click() {
    if (m_liste->satirSayisi() == 0) {
        Ui::message(QStringLiteral("Hata"), QStringLiteral("Lütfen kayıt ekleyiniz"), Ui::Ok, Ui::Icon::Critical);
        return;
    }
    QString yol = Ui::openFileName(QStringLiteral("Fotoğraf Aç"), QString(),
                                   QStringLiteral("JPG Dosyaları (*.jpg);;Gif Dosyaları (*.gif);;Tif Dosyaları "
                                                  "(*.tif);;BMP Dosyaları (*.bmp)"));
    if (yol.isEmpty()) return;
    if (uyeler::UyeFoto::depodaMi(yol)) {
        Ui::message(core::programBasligi(), QStringLiteral("Bu klasöre erişim izniniz yok."), Ui::Ok,
                    Ui::Icon::Critical);
        return;
    }
    if (!fotogoster(false, yol)) return;
    const int satir = m_liste->gecerliSatir() > 0 ? m_liste->gecerliSatir() : 1;
    m_liste->hucreYaz(satir, fotoSutunu, QDir::toNativeSeparators(yol));
}

// Only ticked rows are touched. When updating, a row with a path is copied, a row with the
// bulunamadi marker loses its photo and an empty row is skipped; when deleting, every ticked row
// loses its photo. Rows whose copy fails are reported by number.
void frmTopluUyeFoto::fotolariIsle(bool guncelle) {
    if (m_liste->satirSayisi() == 0) {
        uyar(QStringLiteral("Lütfen işlem yapmak istediğiniz kayıtları listeye ekleyiniz"), nullptr);
        return;
    }
    const QString soru = guncelle ? QStringLiteral("Yaptığınız değişiklikler listedeki seçilen tüm üye kayıtlarına "
                                                   "uygulanacak devam etmek istiyormusnuz?")
                                  : QStringLiteral("Listedeki tüm üyelerin resimleri silinecek ,devam etmek "
                                                   "istiyormusnuz?");
    if (Ui::message(core::programBasligi(), soru, Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes) return;
    int isaretli = 0;
    QStringList olmayanlar;
    for (int satir = 1; satir <= m_liste->satirSayisi(); ++satir) {
        if (!m_liste->isaretliMi(satir)) continue;
        ++isaretli;
        const QString foto = m_liste->hucre(satir, fotoSutunu);
        if (guncelle && !foto.isEmpty() && foto != bulunamadi) {
            if (!resimKopyala(satir)) olmayanlar << m_liste->hucre(satir, numaraSutunu);
        } else if (!guncelle || foto == bulunamadi) {
            // An update deletes the photos only where a scan found no file; a row never scanned keeps its photo.
            resimsil(m_liste->id(satir));
        }
    }
    // With no ticked row nothing was done, and the message says so.
    QString metin = isaretli > 0 ? QStringLiteral("Değişiklikler Tamamlandı. Lütfen Listenizi Kontrol Ediniz")
                                 : QStringLiteral("Hiçbir Değişiklik yapılmadı. Ayarlarınızı kontrol ediniz");
    // At most 20 numbers are listed: 25 failures give the count 25, the first 20 numbers and ",
    // ...".
    if (!olmayanlar.isEmpty())
        metin += QStringLiteral("\r\nFotoğrafı kaydedilemeyen üyeler (%1): ").arg(olmayanlar.size()) +
                 olmayanlar.mid(0, 20).join(QStringLiteral(", ")) +
                 (olmayanlar.size() > 20 ? QStringLiteral(", ...") : QString());
    Ui::message(core::programBasligi(), metin, Ui::Ok,
                olmayanlar.isEmpty() ? Ui::Icon::Information : Ui::Icon::Warning);
}

// A database error shows TopluUyeFoto002 and stops before any file is touched.
void frmTopluUyeFoto::silinenFotolariSil() {
    QList<IsListesi::YukKaydi> kayitlar;
    try {
        kayitlar = IsListesi::kayitlariOku(QStringLiteral("select id from uye where silindi=true"));
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("TopluUyeFoto002"));
        return;
    }
    if (kayitlar.isEmpty()) {
        Ui::message(core::programBasligi(), QStringLiteral("İşlem yapılacak kayıt bulunamadı"), Ui::Ok,
                    Ui::Icon::Information);
        return;
    }
    const widgets::IsSonucu sonuc = m_liste->cerceve()->calistir(
        static_cast<int>(kayitlar.size()),
        [&](int i) {
            // The job counts from 1, so record i is at index i - 1; each record's numara goes to
            // resimsil, and a positive temizlikBeklemesiMs pauses after each one.
            resimsil(kayitlar.at(i - 1).numara);
            if (temizlikBeklemesiMs > 0) QThread::msleep(static_cast<unsigned long>(temizlikBeklemesiMs));
        },
        {}, QStringLiteral("Kayıtlar Taranıyor Lütfen Bekleyiniz"));
    // The completion message appears only when the job ran to the end.
    if (sonuc == widgets::IsSonucu::Bitti)
        Ui::message(core::programBasligi(), QStringLiteral("İşlem Tamamlandı."), Ui::Ok, Ui::Icon::Information);
}

// ---------------------------------------------------------------------------------------------------------
// Commands

bool frmTopluUyeFoto::eventFilter(QObject* nesne, QEvent* olay) {
    // A double click on either photo area sets the current row's file by hand.
    if (olay->type() == QEvent::MouseButtonDblClick && (nesne == m_imgFoto[0] || nesne == m_imgFoto[1]) &&
        !m_liste->calisiyor()) {
        // The double click is consumed here, so it does not reach the photo label.
        btnDegistir_Click();
        return true;
    }
    return toplu::UyeListePenceresi::eventFilter(nesne, olay);
}

void frmTopluUyeFoto::bar_ButtonClick(const QString& anahtar) {
    // While the list is running a job every command is ignored, and a command ortakKomut handles
    // stops here.
    if (m_liste->calisiyor() || ortakKomut(anahtar)) return;
    if (anahtar == QLatin1String("fototara")) {
        fototara();
    } else if (anahtar == QLatin1String("duzelt")) {
        fotolariIsle(true);
    } else if (anahtar == QLatin1String("fotosil")) {
        fotolariIsle(false);
    } else if (anahtar == QLatin1String("silinenfotosil")) {
        silinenFotolariSil();
    }
}
