/*
 * Runs the group SMS window: the user builds a recipient list of members, writes one message with
 * placeholders, picks a sender title and sends it to every ticked row. Members come in one at a
 * time by number, by class, or from the marked basket, and each path ends in listeyeekle. That
 * method checks the number, skips members already listed, looks up the member and adds a row only
 * when the stored phone has the right length. Long runs (class or basket loads, sending) go
 * through m_frameBar, which numbers rows from 1, shows a caption per step, disables m_picForm
 * while it works and can be stopped with ESC. The account panel m_hesap supplies the balance, the
 * unit price and the sender titles.
 */
#include "sms/frmsmsgrup.h"

#include "core/adoveri.h"
#include "core/aramasorgulari.h"
#include "core/ayarlar.h"
#include "core/frmara.h"
#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/db/recordsetmodel.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"
#include "sms/frmsmssablon.h"
#include "sms/hesapbilgileri.h"
#include "sms/metinkutusu.h"
#include "sms/smshesabi.h"
#include "sms/smsprotokol.h"
#include "widgets/framebar.h"
#include "widgets/uyariseridi.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;

namespace {

// Column indices of m_liste. The Id column is hidden and is used to detect a member listed twice
// under different written forms of the number. hucre reads these columns with a 1-based row.
enum Sutun { Id = 0, Numara = 1, AdSoyad = 2, Sinif = 3, Telefon = 4, Sec = 5, Sil = 6 };
// Marker texts of the Sec column. gonder sends a row only when its cell equals isaretli exactly,
// so any other text counts as unticked.
const QString isaretli = QStringLiteral("R");
const QString isaretsiz = QStringLiteral("£");

// The stored phone without the blanks that pad the fixed-width column.
QString telefonOku(const QVariant& deger) {
    // Only trailing blanks are removed, so leading blanks still count toward the 11-character
    // phone test in listeyeekle.
    QString t = deger.toString();
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

// The number read from the start of a text (blanks passed over), written out without leading zeros.
QString sayiMetni(const QString& metin) {
    // Blanks are skipped anywhere and reading stops at the first other non-digit. For example, "0
    // 04x2" gives "004", which becomes "4" once leading zeros are stripped; "abc" or "" gives "0".
    QString rakamlar;
    for (const QChar c : metin) {
        if (c == u' ') continue;
        if (c < u'0' || c > u'9') break;
        rakamlar += c;
    }
    // At least one digit is kept, so "000" becomes "0" rather than empty.
    while (rakamlar.size() > 1 && rakamlar.startsWith(u'0'))
        rakamlar.remove(0, 1);
    return rakamlar.isEmpty() ? QStringLiteral("0") : rakamlar;
}

} // namespace

// Builds the layout and then calls ilkHaleGetir, so the window starts with an empty grid, boxes
// and combos. The class list and the account are filled later by formYukle.
frmSMSGrup::frmSMSGrup(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmSMSGrup"));
    setWindowTitle(QStringLiteral("Grup SMS Gönder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    m_picForm = new QWidget(this);
    m_picForm->setObjectName(QStringLiteral("picForm"));
    kayitCubuguKur({{u"sms", u"SMS Gönder"},
                    {u"temizle", u"Listeyi Temizle"},
                    {u"sepet", u"İşlem Sepeti"},
                    {u"sKaydet", u"Şablon Kaydet"},
                    {u"sAc", u"Şablon Aç"},
                    {u"kapat", u"Kapat[ESC]"}});
    // Moving the record toolbar into m_picForm means enableDrm disables it together with the rest
    // of the form during a run.
    m_bar->setParent(m_picForm);

    // Recipient entry.
    m_tabEkle = new QTabWidget(m_picForm);
    m_tabEkle->setObjectName(QStringLiteral("tabEkle"));
    auto* uyeSekmesi = new QWidget;
    m_txtBarkod = new QLineEdit(uyeSekmesi);
    m_txtBarkod->setObjectName(QStringLiteral("txtBarkod"));
    m_txtBarkod->setMaxLength(13);
    auto* uyeDuzen = new QHBoxLayout(uyeSekmesi);
    uyeDuzen->addWidget(new QLabel(QStringLiteral("Öğrenci Numarası"), uyeSekmesi));
    uyeDuzen->addWidget(m_txtBarkod, 1);
    auto* sinifSekmesi = new QWidget;
    m_cmbSinif = new QComboBox(sinifSekmesi);
    m_cmbSinif->setObjectName(QStringLiteral("cmbSinif"));
    auto* sinifDuzen = new QHBoxLayout(sinifSekmesi);
    sinifDuzen->addWidget(new QLabel(QStringLiteral("Sınıf Seçiniz"), sinifSekmesi));
    sinifDuzen->addWidget(m_cmbSinif, 1);
    m_tabEkle->addTab(uyeSekmesi, QStringLiteral("Öğrenci Ekle"));
    m_tabEkle->addTab(sinifSekmesi, QStringLiteral("&Sınıf Ekle"));
    // The index passed to cubuk decides the route: 0 for add and search, 2 for placeholder keys, 3
    // for title loading, and -1 for the tick-all toolbar.
    QToolBar* bulCubugu = cubuk(QStringLiteral("cmdBarBul(0)"), {{u"liste", u"Listeye Ekle"}, {u"bul", u"Bul..."}}, 0);
    m_btnEkle = new QPushButton(QStringLiteral("Listeye Ekle [F5]"), m_picForm);
    m_btnEkle->setObjectName(QStringLiteral("btnEkle"));
    // Not auto-default, so Enter reaches the button only while the number box has focus;
    // eventFilter sets that up.
    m_btnEkle->setAutoDefault(false);
    m_lblUyari = new widgets::uyariSeridi(m_picForm, QStringLiteral("lblUyari"), QStringLiteral("Timer1"), 500,
                                          QStringLiteral("Üye bulunamadı"));

    // The list.
    m_liste = new QTableWidget(0, 7, m_picForm);
    m_liste->setObjectName(QStringLiteral("liste"));
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->verticalHeader()->hide();
    m_liste->setWordWrap(false);
    // The Sec column gets its own delegate. Its contents are always one of the two marker texts.
    m_liste->setItemDelegateForColumn(Sec, new db::TickDelegate(m_liste));
    QToolBar* isaretCubugu = cubuk(QStringLiteral("toolKitapTurIsaret"),
                                   {{u"tumu", u"Tümünü İşaretle"}, {u"kaldir", u"Tümünü Kaldır"}}, -1);

    // The message.
    m_cmbOriginator = new QComboBox(m_picForm);
    m_cmbOriginator->setObjectName(QStringLiteral("cmbOriginator"));
    QToolBar* baslikCubugu = cubuk(QStringLiteral("cmdBarBul(3)"), {{u"baslik", u"Başlık Yükle"}}, 3);
    // The account panel fills m_cmbOriginator with sender titles and provides the unit price that
    // sayac uses.
    m_hesap = new sms::HesapBilgileri(m_picForm, m_cmbOriginator, sms::HesapBilgileri::Pencere::Grup);
    QToolBar* anahtarCubugu =
        cubuk(QStringLiteral("cmdBarBul(2)"),
              {{u"[N]", u"Öğrenci No Ekle[N]"}, {u"[A]", u"Öğrenci Adı Ekle [A]"}, {u"[S]", u"Sınıf Ekle [S]"},
               {u"[T]", u"Tarih Ekle [T]"}},
              2);
    m_txtSMSMetni = new sms::MetinKutusu(m_picForm, QStringLiteral("txtSMSMetni"), 600);
    m_lblUzunluk = new QLabel(QStringLiteral("[0]-Mesaj:1"), m_picForm);
    m_lblUzunluk->setObjectName(QStringLiteral("lblUzunluk"));
    m_lblFiyati = new QLabel(m_picForm);
    m_lblFiyati->setObjectName(QStringLiteral("lblFiyati"));
    auto* label2 = new QLabel(QStringLiteral("Buradaki Rakamlar bilgi amaçlıdır ve en az karakter sayısır. Karakter "
                                             "Sayısı ve nesaj adeti şablona eklediğiniz öğrenci bilgilerine göre "
                                             "farklılık gösterebilir"),
                              m_picForm);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    m_lblSonuc = new QLabel(QStringLiteral("Sonuç:"), m_picForm);
    m_lblSonuc->setObjectName(QStringLiteral("lblSonuc"));
    m_lblSonuc->setTextFormat(Qt::PlainText); // provider answers as they came, never as markup
    m_lblSonuc->setWordWrap(true);

    auto* girisSatiri = new QHBoxLayout;
    girisSatiri->addWidget(m_tabEkle, 1);
    auto* girisDugmeleri = new QVBoxLayout;
    girisDugmeleri->addWidget(bulCubugu);
    girisDugmeleri->addWidget(m_btnEkle);
    girisSatiri->addLayout(girisDugmeleri);
    auto* sol = new QVBoxLayout;
    sol->addLayout(girisSatiri);
    sol->addWidget(m_lblUyari);
    sol->addWidget(m_liste, 1);
    sol->addWidget(isaretCubugu);
    auto* baslikSatiri = new QHBoxLayout;
    baslikSatiri->addWidget(new QLabel(QStringLiteral("SMS Başlığı(Orginatör)"), m_picForm));
    baslikSatiri->addWidget(m_cmbOriginator, 1);
    baslikSatiri->addWidget(baslikCubugu);
    auto* sayacSatiri = new QHBoxLayout;
    sayacSatiri->addWidget(m_lblUzunluk);
    sayacSatiri->addStretch();
    sayacSatiri->addWidget(m_lblFiyati);
    auto* sag = new QVBoxLayout;
    sag->addLayout(baslikSatiri);
    sag->addWidget(m_hesap);
    anahtarCubugu->setOrientation(Qt::Vertical);
    auto* metinSatiri = new QHBoxLayout;
    metinSatiri->addWidget(anahtarCubugu, 0, Qt::AlignTop);
    metinSatiri->addWidget(m_txtSMSMetni, 1);
    sag->addLayout(metinSatiri, 1);
    sag->addLayout(sayacSatiri);
    sag->addWidget(label2);
    sag->addWidget(m_lblSonuc);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 3);
    govde->addLayout(sag, 2);
    auto* formDuzen = new QVBoxLayout(m_picForm);
    formDuzen->setContentsMargins(0, 0, 0, 0);
    formDuzen->addWidget(m_bar);
    formDuzen->addLayout(govde);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addWidget(m_picForm);

    widgets::frameBar::Secenekler secenek;
    secenek.durdurSirasi = 1;
    secenek.durdurMetni = QStringLiteral("[ESC] Durdur");
    // m_frameBar is a child of the dialog, not of m_picForm, so it stays enabled while
    // enableDrm(false) greys the form, and its stop control remains usable.
    m_frameBar = new widgets::frameBar(this, secenek);
    m_frameBar->setObjectName(QStringLiteral("frameBar"));
    // Hidden until a run starts. eventFilter uses its visibility to decide whether ESC stops a run
    // or closes the window.
    m_frameBar->setListe(m_liste);
    m_frameBar->hide();
    resize(980, 560);

    connect(m_txtSMSMetni, &QPlainTextEdit::textChanged, this, &frmSMSGrup::sayac);
    connect(m_btnEkle, &QPushButton::clicked, this, [this] { cmdBarBul_ButtonClick(0, QStringLiteral("liste")); });
    // cellPressed gives a 0-based row, while hucreTiklandi works with 1-based rows like the rest
    // of the list code, hence the +1.
    connect(m_liste, &QTableWidget::cellPressed, this, [this](int r, int c) { hucreTiklandi(r + 1, c); });
    tuslariYakala();
    ilkHaleGetir();
}

frmSMSGrup::~frmSMSGrup() = default;

QToolBar* frmSMSGrup::cubuk(const QString& ad,
                            std::initializer_list<std::pair<const char16_t*, const char16_t*>> dugmeler, int indeks) {
    // Makes one toolbar. Each action carries its key, and indeks is fixed into the lambda when the
    // toolbar is built.
    QToolBar* c = cubukYap(m_picForm, ad);
    for (const auto& [anahtar, baslik] : dugmeler) {
        const QString a = QString::fromUtf16(anahtar);
        QAction* eylem = eylemEkle(c, a, QString::fromUtf16(baslik));
        eylem->setIconText(eylem->text()); // keeps the "..." of "Bul..." on the button
        connect(eylem, &QAction::triggered, this, [this, indeks, a] {
            // Only the tick-all toolbar uses a negative index: "tumu" ticks every row and any
            // other key ("kaldir") unticks them.
            if (indeks < 0) {
                tumunuIsaretle(a == QLatin1String("tumu"));
            } else {
                cmdBarBul_ButtonClick(indeks, a);
            }
        });
    }
    return c;
}

QPlainTextEdit* frmSMSGrup::txtSMSMetni() const {
    return m_txtSMSMetni;
}

// Runs before the dialog is shown. Without an account it shows a notice, opens the settings window
// modally if the window registry returns it, and returns Rejected without showing this window.
int frmSMSGrup::exec() {
    // Without an account the window does not open; the settings window opens in its place.
    if (!sms::smsHesabiVar()) {
        Ui::message(core::programBasligi(), QStringLiteral("Lütfen SMS Ayarlarınızı Yapılandırınız"), Ui::Ok,
                    Ui::Icon::Information);
        if (auto* ayar = qobject_cast<QDialog*>(core::Pencereler::pencere(QStringLiteral("frmSMSAyar"))))
            ayar->exec();
        return QDialog::Rejected;
    }
    return core::KayitPenceresi::exec();
}

// Refreshes the account quietly with the stored user name and password, updates the counters,
// selects the stored sender title and clears the list. The class combo is filled from the distinct
// classes of uye; a database error leaves it empty.
void frmSMSGrup::formYukle() {
    bilgiyukle(true, sms::smsUserName, sms::smsSifre);
    sayac();
    m_hesap->originatorSec(sms::smsOriginator);
    grid();
    try {
        core::AdoVeri adoSinif;
        core::adoBaglan(adoSinif, QStringLiteral("select distinct sinif from uye"));
        db::Recordset& rs = adoSinif.recordset();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            m_cmbSinif->addItem(rs.value(QStringLiteral("sinif")).toString());
        // No class is preselected, so sinifYukle warns until the user picks one.
        m_cmbSinif->setCurrentIndex(-1);
    } catch (const db::DbError&) {
    }
}

// Resets every box, label and the account panel. The class combo is cleared here too, so formYukle
// has to run afterward to refill it.
void frmSMSGrup::ilkHaleGetir() {
    grid();
    m_txtBarkod->clear();
    m_cmbSinif->clear();
    m_cmbOriginator->clear();
    m_txtSMSMetni->clear();
    m_hesap->sifirla();
    m_lblUyari->hatakapat();
    m_lblSonuc->setText(QStringLiteral("Sonuç:"));
    m_lblUzunluk->setText(QStringLiteral("[0]-Mesaj:1"));
    m_lblFiyati->clear();
    m_tabEkle->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------------------------------------
// The recipient list

void frmSMSGrup::grid() {
    m_liste->setRowCount(0);
    m_liste->setHorizontalHeaderLabels({QStringLiteral("id"), QStringLiteral("Numarası"), QStringLiteral("Adı Soyadı"),
                                        QStringLiteral("Sınıfı"), QStringLiteral("Telefon"), QStringLiteral("Seç"),
                                        QStringLiteral("Sil")});
    // Twips as laid out; the phone column takes the mask whole in the program's font.
    const int genislikler[] = {0, 1500, 2800, 1500, 1900, 450, 450};
    for (int c = 0; c < 7; ++c)
        m_liste->setColumnWidth(c, genislikler[c] / 15);
    m_liste->setColumnHidden(Id, true);
}

int frmSMSGrup::satirSayisi() const {
    return m_liste->rowCount();
}

// Rows are 1-based: hucre(1, Numara) reads the first row. A missing item or an out-of-range row
// gives an empty string.
QString frmSMSGrup::hucre(int satir, int sutun) const {
    const QTableWidgetItem* h = m_liste->item(satir - 1, sutun);
    return h ? h->text() : QString();
}

// The argument is not read. Whenever the list has rows, the first row is the one highlighted.
void frmSMSGrup::sec(int) {
    if (m_liste->rowCount() < 1) return;
    m_liste->clearSelection();
    m_liste->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, m_liste->columnCount() - 1), true);
    m_liste->viewport()->update();
}

void frmSMSGrup::cikar(int satirsira) {
    // Takes a 1-based row and ignores anything out of range. After removal the highlight goes back
    // to the first row.
    if (satirsira < 1 || satirsira > m_liste->rowCount()) return;
    m_liste->removeRow(satirsira - 1);
    sec();
}

// Takes the number by non-const reference, so callers pass a local copy. Every exit that finds or
// rejects a member leaves the warning strip or box in a defined state.
void frmSMSGrup::listeyeekle(QString& eklenecek) {
    if (eklenecek.isEmpty()) {
        uyar(QStringLiteral("Lütfen üye numarasını giriniz"), m_txtBarkod);
        return;
    }
    const QString sayi = sayiMetni(eklenecek);
    // The limit is on the digit count after leading zeros are stripped. For example,
    // "00000000000012345" passes as "12345".
    if (sayi.size() > 13) {
        uyar(QStringLiteral("Girmiş olduğunuz Üye Numarası barkod yapısına uygun değildir.\r\n"
                            "Barkod yapısına uygun olması için en fazla 10 karakterden oluşan sayısal ifadeden "
                            "oluşması gerekir.\r\n"
                            "Lütfen Üye Kayıtları bölümünden Üye Numarası kaydını düzenleyiniz"),
             nullptr);
        return;
    }
    // Numbers shorter than 13 characters are padded with zeros on the left. For example, "42"
    // becomes "0000000000042", while kirpik stays "42" and sayi is "42".
    const QString dolgulu = eklenecek.size() >= 13 ? eklenecek : eklenecek.rightJustified(13, u'0');
    const QString kirpik = eklenecek.trimmed();
    // First duplicate check, on the text as typed. A hit clears the box quietly and adds nothing.
    for (int r = 1; r <= m_liste->rowCount(); ++r) {
        const QString numara = hucre(r, Numara);
        if (numara == kirpik || numara == dolgulu.trimmed()) {
            m_lblUyari->hatakapat();
            m_txtBarkod->clear();
            return;
        }
    }

    // One indexed lookup of the number in its three written forms, compared as plain values.
    core::AdoVeri adoUye;
    try {
        // The three written forms are bound as parameters. Deleted members are excluded, and
        // ordering by id makes the lowest id the one taken when several rows match.
        core::adoBaglan(adoUye,
                        QStringLiteral("select * from uye where silindi=false and numara in (?,?,?) order by id"),
                        {kirpik, dolgulu, sayi});
    } catch (const db::DbError&) {
        // A database error ends the call silently, with the box left as typed.
        return;
    }
    db::Recordset& rs = adoUye.recordset();
    if (rs.recordCount() < 1) {
        // The warning is only started when it is not already running, so repeated misses do not
        // restart it.
        if (!m_lblUyari->yanipSoniyor()) m_lblUyari->hataac(QStringLiteral("Üye bulunamadı"));
        return;
    }
    m_lblUyari->hatakapat();
    rs.moveFirst();
    // The same member typed in another written form of its number is listed already as well.
    const QString id = rs.value(QStringLiteral("id")).toString();
    // Second duplicate check, by id. It catches the same member typed as "42" after
    // "0000000000042".
    for (int r = 1; r <= m_liste->rowCount(); ++r) {
        if (hucre(r, Id) == id) {
            m_txtBarkod->clear();
            return;
        }
    }
    // listeEkle: a member whose phone does not make 11 characters with "0" in front is left out silently.
    auto alan = [&rs](const char* ad) {
        try {
            return rs.value(QString::fromLatin1(ad));
        } catch (const db::DbError&) {
            return QVariant();
        }
    };
    const QString telefon = telefonOku(alan("telefon"));
    // Adding "0" must give 11 characters, so the stored phone must be exactly 10 characters after
    // trailing blanks are cut. Otherwise no row is added and no message is shown.
    if ((u'0' + telefon).size() == 11) {
        const int satir = m_liste->rowCount();
        m_liste->insertRow(satir);
        auto yaz = [this, satir](int sutun, const QString& metin) {
            m_liste->setItem(satir, sutun, new QTableWidgetItem(metin));
        };
        yaz(Id, alan("id").toString());
        yaz(Numara, alan("numara").toString());
        yaz(AdSoyad, alan("ad").toString() + u' ' + alan("soyadi").toString());
        yaz(Sinif, alan("sinif").toString());
        // The mask is applied only to all-digit phones; anything else is shown as stored.
        bool rakam = true;
        for (const QChar c : telefon)
            rakam = rakam && c >= u'0' && c <= u'9';
        yaz(Telefon, rakam ? u'0' + core::arama::telefonMaskesi(telefon) : telefon);
        auto* sil = new QTableWidgetItem(QStringLiteral("Sil"));
        QFont f = sil->font();
        f.setUnderline(true);
        sil->setFont(f);
        // The Sil cell only looks like a link. The actual removal happens through hucreTiklandi on
        // its column.
        sil->setForeground(palette().brush(QPalette::Highlight));
        m_liste->setItem(satir, Sil, sil);
        // New rows start ticked, so they are sent unless the user unticks them.
        yaz(Sec, isaretli);
    }
    m_txtBarkod->clear();
    sec();
}

// Feeds each (number, name) pair through listeyeekle under m_frameBar; steps are numbered from 1,
// hence i - 1.
void frmSMSGrup::uyeleriYukle(const QList<QPair<QString, QString>>& uyeler, bool sepet) {
    m_frameBar->calistir(
        static_cast<int>(uyeler.size()),
        [&](int i) {
            QString numara = uyeler.at(i - 1).first;
            listeyeekle(numara);
            // Only class loads wait between members, and only when sinifBeklemesiMs is positive.
            // Basket loads do not wait.
            if (!sepet && sinifBeklemesiMs > 0) QThread::msleep(static_cast<unsigned long>(sinifBeklemesiMs));
        },
        [this](bool aktif) { enableDrm(aktif); },
        [&](int i) {
            const QString numara = uyeler.at(i - 1).first.trimmed();
            const QString isim = uyeler.at(i - 1).second.trimmed();
            // The caption shows number and name for each step, with the longer wording used for
            // basket loads.
            return sepet ? QStringLiteral("Listeye Ekleniyor, Lütfen bekleyiniz(") + numara + u'-' + isim + u')'
                         : numara + u'-' + isim;
        });
}

namespace {

// The number and the name of each member a query gives.
QList<QPair<QString, QString>> uyeListesi(const QString& sql, const QVariantList& degerler) {
    // Does not catch database errors; both callers do that and return quietly.
    QList<QPair<QString, QString>> l;
    core::AdoVeri ado;
    core::adoBaglan(ado, sql, degerler);
    db::Recordset& rs = ado.recordset();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        l.append({rs.value(QStringLiteral("numara")).toString(), rs.value(QStringLiteral("isim")).toString()});
    return l;
}

} // namespace

void frmSMSGrup::SepetYukle() {
    QList<QPair<QString, QString>> uyeler;
    try {
        // Takes the members marked in the basket (isaretli=true) and leaves out deleted ones.
        uyeler = uyeListesi(QStringLiteral("select numara, ad & ' ' & soyadi as isim from uye "
                                           "where silindi=false and isaretli=true"),
                            {});
    } catch (const db::DbError&) {
        return;
    }
    if (uyeler.isEmpty()) {
        Ui::message(core::programBasligi(), QStringLiteral("İşlem Sepeti Boş"), Ui::Ok, Ui::Icon::Information);
        return;
    }
    uyeleriYukle(uyeler, true);
}

void frmSMSGrup::sinifYukle() {
    const QString sinif = m_cmbSinif->currentText();
    // The warning names the class unit using the label chosen by the chkSinif setting.
    if (sinif.isEmpty()) {
        uyar(QStringLiteral("Lütfen önce bir ") + core::grupSinifEtiketi(core::Ayarlar::chkSinif()) +
             QStringLiteral(" seçiniz"),
             m_cmbSinif);
        return;
    }
    QList<QPair<QString, QString>> uyeler;
    try {
        // The class text is trimmed before it is bound, so padding in the combo text does not
        // block the match.
        uyeler = uyeListesi(QStringLiteral("select numara, ad & ' ' & soyadi as isim from uye "
                                           "where silindi=false and sinif=?"),
                            {sinif.trimmed()});
    } catch (const db::DbError&) {
        return;
    }
    if (uyeler.isEmpty()) {
        uyar(QStringLiteral("Seçtiğiniz sınıfta kayıtlı üye yok"), nullptr);
        return;
    }
    // The load starts only after the user confirms the member count; any answer other than Yes
    // cancels it.
    if (Ui::message(core::programBasligi(),
                    QStringLiteral("Seçtiğiniz Sınıfta   ") + QString::number(uyeler.size()) +
                        QStringLiteral(" adet üye mevcut.\r\nKayıtların listeye yüklenmesi bilgisayarınızın hızına ve "
                                       "kayıt sayısına göre değişiklik gösterebilir\r\nDevam Etmek istiyormusunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Warning) != Ui::Yes)
        return;
    uyeleriYukle(uyeler, false);
}

void frmSMSGrup::sepetGonder() {
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    // Opens the search window in the mode these two values select, with only the send-to-basket
    // button visible.
    ara->frmTip = 2;
    ara->frmtipAlt = 11;
    ara->btnSepetYolla()->setVisible(true);
    ara->btnTamam()->setVisible(false);
    ara->btnSepet()->setVisible(false);
    ara->exec();
    // After the search window closes, the basket is loaded only if core::sepetYollandi is set.
    if (core::sepetYollandi) SepetYukle();
}

void frmSMSGrup::uyeAra() {
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    ara->frmTip = 2;
    ara->frmtipAlt = 11;
    ara->exec();
}

void frmSMSGrup::listeyiTemizle() {
    if (Ui::message(QStringLiteral("Temizle"),
                    QStringLiteral("Listedeki kayıtlar temizlenecek. Devam etmek istiyormusunuz?"), Ui::Yes | Ui::No,
                    Ui::Icon::Question) == Ui::Yes)
        m_liste->setRowCount(0);
}

void frmSMSGrup::tumunuIsaretle(bool isaret) {
    // Ignored during a run, so rows being processed do not change under m_frameBar. Each Sec cell
    // is replaced with a new item.
    if (m_frameBar->calisiyor()) return;
    for (int r = 0; r < m_liste->rowCount(); ++r)
        m_liste->setItem(r, Sec, new QTableWidgetItem(isaret ? isaretli : isaretsiz));
}

void frmSMSGrup::hucreTiklandi(int satir, int sutun) {
    // The row is 1-based. Clicks on the Sec column toggle the mark and clicks on Sil remove the
    // row; other columns do nothing.
    if (m_frameBar->calisiyor() || satir < 1 || satir > m_liste->rowCount()) return;
    if (sutun == Sec) {
        m_liste->setItem(satir - 1, Sec, new QTableWidgetItem(hucre(satir, Sec) == isaretli ? isaretsiz : isaretli));
    } else if (sutun == Sil) {
        cikar(satir);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Composing and sending

void frmSMSGrup::bilgiyukle(bool mesajver, const QString& kullaniciAdi, const QString& sifre) {
    m_hesap->bilgiyukle(mesajver, kullaniciAdi, sifre);
}

bool frmSMSGrup::originatoryukle() {
    return m_hesap->originatoryukle();
}

// Recomputed on every text change: the length label from the raw text, and the price from the
// message count for that length times the account's unit price.
void frmSMSGrup::sayac() {
    const QString metin = m_txtSMSMetni->toPlainText();
    m_lblUzunluk->setText(sms::uzunlukMetni(metin));
    m_lblFiyati->setText(sms::fiyatMetni(sms::mesajSayisi(metin.size()), m_hesap->birimFiyat()));
}

// Inserts the key at the start of the selection without removing selected text, then rebuilds the
// whole text.
void frmSMSGrup::anahtarEkle(const QString& anahtar) {
    QTextCursor imlec = m_txtSMSMetni->textCursor();
    const int p = imlec.selectionStart();
    const QString eski = m_txtSMSMetni->toPlainText();
    m_txtSMSMetni->setPlainText(eski.left(p) + anahtar + eski.mid(p));
    imlec = m_txtSMSMetni->textCursor();
    // Every key is three characters, so the caret lands just after it. For example, "Sayın " with
    // the caret at 6 and key "[A]" gives "Sayın [A]" with the caret at 9, clamped to the text
    // length.
    imlec.setPosition(std::min(p + 3, static_cast<int>(m_txtSMSMetni->toPlainText().size())));
    m_txtSMSMetni->setTextCursor(imlec);
}

// Fills the placeholders from the given 1-based row. For example, "[A], [T]" becomes "Ayşe Kaya,
// 05.03.2024" for a row named "Ayşe Kaya" on that day. The result then goes through
// smsMetniHazirla.
QString frmSMSGrup::smsduzenle(int satir, const QString& smstext) const {
    QString metin = smstext;
    metin.replace(QStringLiteral("[N]"), hucre(satir, Numara));
    metin.replace(QStringLiteral("[A]"), hucre(satir, AdSoyad));
    metin.replace(QStringLiteral("[S]"), hucre(satir, Sinif));
    metin.replace(QStringLiteral("[T]"), platform::Clock::today().toString(QStringLiteral("dd.MM.yyyy")));
    return sms::smsMetniHazirla(metin);
}

void frmSMSGrup::gonder() {
    // Both checks run before m_frameBar starts, so an empty list or empty text sends nothing.
    if (m_liste->rowCount() == 0) {
        uyar(QStringLiteral("Listede kayıt mevcut değil. Lütfen SMS listesi oluşturunuz"), nullptr);
        return;
    }
    const QString metin = m_txtSMSMetni->toPlainText();
    if (metin.isEmpty()) {
        uyar(QStringLiteral("SMS metni yazmadınız."), m_txtSMSMetni);
        return;
    }
    int gonderilen = 0;
    QStringList gonderilemeyen;
    QString bilgi;
    const int toplam = m_liste->rowCount();
    m_frameBar->calistir(
        toplam,
        [&](int r) {
            // Parentheses and blanks are removed from the shown phone, and the remaining text must
            // be 11 characters for the row to be sent.
            QString numara = hucre(r, Telefon);
            numara.remove(u'(').remove(u')').remove(u' ');
            const bool gecerli = numara.size() == 11;
            const bool secili = hucre(r, Sec) == isaretli;
            // bilgi holds the phone being sent and is returned as the step caption; it stays empty
            // for skipped rows.
            bilgi.clear();
            if (secili && gecerli) {
                bilgi = core::arama::telefonDuzenle(numara);
                const QString cevap = sms::postGonder(
                    sms::smsAdres() + QString::fromLatin1(sms::gonderimYolu),
                    sms::smsGonderimVerisi(sms::smsKno, sms::smsUserName, sms::smsSifre, QStringLiteral("Kısa"),
                                           m_cmbOriginator->currentText(), smsduzenle(r, metin), bilgi));
                // The provider's answer is shown raw in the label for each send, so the last
                // answer remains after the run.
                m_lblSonuc->setText(cevap);
                // A row counts as sent when gonderimSonucu finds something in the answer;
                // otherwise its member number is listed as not sent.
                if (!sms::gonderimSonucu(cevap).isEmpty())
                    ++gonderilen;
                else
                    gonderilemeyen << hucre(r, Numara);
            } else if (!gecerli) {
                // The phone cell is overwritten with the error text, so a later send rejects the
                // row again. The row counts as failed only if it was ticked, and unticked rows
                // with valid phones are skipped without a count.
                m_liste->setItem(r - 1, Telefon,
                                 new QTableWidgetItem(QStringLiteral("Numara Hatalı(") + hucre(r, Telefon) + u')'));
                if (secili) gonderilemeyen << hucre(r, Numara);
            }
        },
        [this](bool aktif) { enableDrm(aktif); }, [&](int) { return bilgi; });
    // Refreshes the account after the run so the panel shows the balance left after sending.
    bilgiyukle(true, sms::smsUserName, sms::smsSifre);

    QString ozet = QStringLiteral("SMS gönderimi tamamlandı.\r\nGönderilen: %1\r\nGönderilemeyen: %2")
                       .arg(gonderilen)
                       .arg(gonderilemeyen.size());
    if (!gonderilemeyen.isEmpty()) {
        // At most 20 failed numbers are written out, and ", ..." marks that more exist.
        ozet += QStringLiteral("\r\nGönderilemeyen üye numaraları: ") + gonderilemeyen.mid(0, 20).join(QStringLiteral(", "));
        if (gonderilemeyen.size() > 20) ozet += QStringLiteral(", ...");
    }
    Ui::message(QStringLiteral("Bilgi"), ozet, Ui::Ok, Ui::Icon::Information);
}

void frmSMSGrup::enableDrm(bool aktif) {
    // Disables the whole form, toolbar included, during a run, while m_frameBar stays active.
    m_picForm->setEnabled(aktif);
}

// ---------------------------------------------------------------------------------------------------------
// Commands and keys

void frmSMSGrup::bar_ButtonClick(const QString& anahtar) {
    // Every command is ignored while m_frameBar runs.
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("sms")) {
        gonder();
    } else if (anahtar == QLatin1String("temizle")) {
        listeyiTemizle();
    } else if (anahtar == QLatin1String("sepet")) {
        sepetGonder();
    } else if (anahtar == QLatin1String("sKaydet")) {
        frmSMSSablon::sablonKaydet(m_txtSMSMetni->toPlainText());
    } else if (anahtar == QLatin1String("sAc")) {
        frmSMSSablon::sablonAc(objectName());
    } else if (anahtar == QLatin1String("kapat")) {
        reject();
    }
}

// Routes by index first: 2 inserts a placeholder and 3 loads sender titles. The "liste" and "bul"
// keys use the current tab or open the search window. Everything is ignored during a run.
void frmSMSGrup::cmdBarBul_ButtonClick(int indeks, const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    if (indeks == 2) {
        anahtarEkle(anahtar);
    } else if (indeks == 3) {
        if (!originatoryukle())
            Ui::message(core::programBasligi(),
                        QStringLiteral("Kullanıcı bilgileri hatalı yada bulunamadı. Lütfen bilgilerinizi kontrol "
                                       "ediniz."),
                        Ui::Ok, Ui::Icon::Critical);
    } else if (anahtar == QLatin1String("liste")) {
        // The first tab adds the typed number and the other tab loads the chosen class.
        if (m_tabEkle->currentIndex() == 0) {
            QString numara = m_txtBarkod->text();
            listeyeekle(numara);
        } else {
            sinifYukle();
        }
    } else if (anahtar == QLatin1String("bul")) {
        uyeAra();
    }
}

bool frmSMSGrup::eventFilter(QObject* nesne, QEvent* olay) {
    // Keys that belong to an open popup are passed on untouched.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (nesne == m_txtBarkod && (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut)) {
        // Enter in the number box adds the number.
        m_btnEkle->setDefault(olay->type() == QEvent::FocusIn);
    }
    // Releasing the mouse on the list always moves the highlight to the first row.
    if (nesne == m_liste->viewport() && olay->type() == QEvent::MouseButtonRelease) sec();
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        // ESC counts only without Shift, Ctrl or Alt.
        const bool duz = !(tus->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (tus->key() == Qt::Key_Escape && duz) {
            // During a run ESC stops m_frameBar instead of closing the window.
            if (m_frameBar->isVisible())
                m_frameBar->durdur();
            else
                reject();
            return true;
        }
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) && nesne == m_txtBarkod) {
            m_btnEkle->click();
            return true;
        }
    }
    return core::KayitPenceresi::eventFilter(nesne, olay);
}
