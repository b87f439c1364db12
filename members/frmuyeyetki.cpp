#include "members/frmuyeyetki.h"

#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/turkce.h"
#include "core/veritabani.h"
#include "members/frmprofiltasi.h"
#include "members/uyeprofilleri.h"
#include "platform/db/dberror.h"
#include "platform/db/jetfunctions.h"
#include "platform/db/recordsetmodel.h"
#include "platform/ui/izgarabasligi.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;
using uyeler::UyeProfilleri;

namespace {

void bilgi(const QString& metin, Ui::Icon simge = Ui::Icon::Information) {
    Ui::message(core::programBasligi(), metin, Ui::Ok, simge);
}

QLabel* ipucu(const QString& metin, QWidget* ust) {
    auto* l = new QLabel(metin, ust);
    l->setStyleSheet(QStringLiteral("color: #0000c0;"));
    l->setWordWrap(true);
    return l;
}

} // namespace

frmUyeYetki::frmUyeYetki(QWidget* parent) : TusPenceresi(parent) {
    setObjectName(QStringLiteral("frmUyeYetki"));
    setWindowTitle(QStringLiteral("Üye Ödünç Profili"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    arayuzKur();
    tuslariYakala();
}

frmUyeYetki::~frmUyeYetki() = default;

void frmUyeYetki::arayuzKur() {
    auto* ana = new QVBoxLayout(this);
    m_bar = cubukKur(this, QStringLiteral("bar"),
                     {{u"yeni", u"Yeni[F3]"},
                      {u"duzelt", u"Düzelt[F5]"},
                      {u"sil", u"Sil[F9]"},
                      {u"kaydet", u"Kaydet[F10]"},
                      {u"vazgec", u"Vazgeç[F12]"},
                      {u"tasi", u"Profil Taşı"},
                      {u"kapat", u"Kapat[ESC]"},
                      {u"yardim", u"Yardım [F1]"}},
                     [this](const QString& anahtar) { bar_ButtonClick(anahtar); });
    m_bar->findChild<QAction*>(QStringLiteral("kapat"))->setVisible(false);
    ana->addWidget(m_bar);

    auto* izgara = new QGridLayout;
    const auto kutu = [&](const QString& ad, int uzunluk, const QString& ilk, const QString& etiket,
                          const QString& aciklama, int satir) {
        auto* k = new QLineEdit(ilk, this);
        k->setObjectName(ad);
        k->setMaxLength(uzunluk);
        izgara->addWidget(new QLabel(etiket, this), satir, 0);
        izgara->addWidget(k, satir, 1);
        izgara->addWidget(ipucu(aciklama, this), satir, 2);
        return k;
    };
    m_txtProfil = kutu(QStringLiteral("txtProfil"), 15, QString(), QStringLiteral("Profil Adı"),
                       QStringLiteral("Ödüç Profili için bir isim yazınız"), 0);
    m_txtGun =
        kutu(QStringLiteral("txtGun"), 3, QStringLiteral("0"), QStringLiteral("Kitabın En Fazla Ödünç Kalacağı Gün"),
             QStringLiteral("Üyenin kitabı kaç gün sonra getireceği( 0 :Aynı gün içinde getirmesi gerektirir)"), 1);
    m_txtGecikme =
        kutu(QStringLiteral("txtGecikme"), 5, QStringLiteral("0"), QStringLiteral("Günlük Gecikme Bedeli(TL)"),
             QStringLiteral("Günlük gecikme bedeli(0: Gecikme bedeli uygulanmaz)"), 2);
    auto* not_ = new QLabel(QStringLiteral("(Gecikme Bedeli uygulanması için Ayarlar Menüsünden Günlük Gecikme Bedeli "
                                           "Uygula Seçeneğinin açılması gerekmektedir)"),
                            this);
    not_->setStyleSheet(QStringLiteral("color: #ff0000;"));
    not_->setWordWrap(true);
    izgara->addWidget(not_, 3, 1, 1, 2);
    m_txtSayi =
        kutu(QStringLiteral("txtSayi"), 3, QStringLiteral("0"), QStringLiteral("Üyenin Alabileceği Kitap Sayısı"),
             QStringLiteral("Üyenin Aynı Aynda elinde bulundurabileceği kitap sayısı(0:Genel Ayarlar Kullanılır)"), 4);
    izgara->setColumnStretch(2, 1);
    for (QLineEdit* k : {m_txtGun, m_txtGecikme, m_txtSayi})
        k->setFixedWidth(70);
    ana->addLayout(izgara);

    auto* baslik = new platform::IzgaraBasligi(QStringLiteral("Üye Ödünç Profilleri"), this);
    baslik->setObjectName(QStringLiteral("gridListeBaslik"));
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setStyleSheet(QStringLiteral("background: #808080; color: white; font-weight: bold;"));
    ana->addWidget(baslik);
    m_gridListe = new QTableView(this);
    m_gridListe->setObjectName(QStringLiteral("gridListe"));
    m_gridListe->setProperty("Caption", QStringLiteral("Üye Ödünç Profilleri"));
    m_gridListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridListe->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridListe->verticalHeader()->setDefaultSectionSize(20);
    m_gridListe->setModel(m_adoForm.model());
    ana->addWidget(m_gridListe, 1);
    connect(m_gridListe->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmUyeYetki::satirDegisti);

    for (QLineEdit* k : {m_txtGun, m_txtGecikme, m_txtSayi})
        connect(k, &QLineEdit::textChanged, this, [k] { core::sayiSuz(k); });
    resize(640, 460);
}

int frmUyeYetki::exec() {
    // Loads the profiles into the table and clears the boxes for a new profile. When the dialog
    // was opened from the member window, it also finds and loads the member's current profile.
    // List events stay off during the load, so filling the model does not call kayityukle.
    m_listeOlaylari = false;
    listeOku();
    m_listeOlaylari = true;
    bar_ButtonClick(QStringLiteral("yeni"));
    if (frmTip == u"frmUye") {
        // Opened on the member's profile.
        QWidget* uye = core::Pencereler::varsa(QStringLiteral("frmUye"));
        auto* liste = uye ? uye->findChild<QComboBox*>(QStringLiteral("cmbYetkiGrb")) : nullptr;
        if (liste && liste->currentIndex() > 0) {
            const qint32 aranan = liste->currentData().toInt();
            for (int satir = 0; satir < satirSayisi(); ++satir) {
                if (m_adoForm.model()->index(satir, 0).data().toInt() == aranan ||
                    m_adoForm.recordset().valueAt(satir, 0).toInt() == aranan) {
                    m_listeOlaylari = false;
                    m_gridListe->setCurrentIndex(m_adoForm.model()->index(satir, 1));
                    m_listeOlaylari = true;
                    kayityukle();
                    break;
                }
            }
        }
    }
    return QDialog::exec();
}

void frmUyeYetki::done(int sonuc) {
    frmTip.clear();
    TusPenceresi::done(sonuc);
}

void frmUyeYetki::listeOku() {
    try {
        core::adoBaglan(m_adoForm, UyeProfilleri::listeSorgusu());
    } catch (const db::DbError&) {
        // A list that cannot be read stays empty; the window stays usable.
    }
    db::RecordsetModel* model = m_adoForm.model();
    model->setHeader(QStringLiteral("profil"), QStringLiteral("Profil Adı"));
    model->setHeader(QStringLiteral("gun"), QStringLiteral("Gün"));
    model->setHeader(QStringLiteral("gecikme"), QStringLiteral("Gecikme Bedeli(TL)"));
    model->setHeader(QStringLiteral("sayi"), QStringLiteral("Kitap Sayısı"));
    for (int sutun = 0; sutun < model->columnCount(); ++sutun)
        m_gridListe->setColumnHidden(sutun, sutun == 0 || sutun > 4);
    m_gridListe->setColumnWidth(1, 2000 / 15);
    for (int sutun = 2; sutun <= 4 && sutun < model->columnCount(); ++sutun)
        m_gridListe->resizeColumnToContents(sutun);
}

int frmUyeYetki::satirSayisi() const {
    return m_adoForm.model()->rowCount();
}

qint32 frmUyeYetki::satirId() const {
    const int satir = m_gridListe->currentIndex().isValid() ? m_gridListe->currentIndex().row() : 0;
    try {
        return const_cast<core::AdoVeri&>(m_adoForm).recordset().valueAt(satir, 0).toInt();
    } catch (const db::DbError&) {
        return 0;
    }
}

void frmUyeYetki::satirDegisti() {
    if (m_listeOlaylari && satirSayisi() > 0) kayityukle();
}

void frmUyeYetki::kayityukle() {
    if (satirSayisi() == 0) return;
    const int satir = m_gridListe->currentIndex().isValid() ? m_gridListe->currentIndex().row() : 0;
    db::Recordset& rs = m_adoForm.recordset();
    const auto metin = [&](const char* alan) {
        try {
            const QVariant deger = rs.valueAt(satir, rs.fieldIndex(QString::fromLatin1(alan)));
            if (deger.isNull()) return QStringLiteral("0");
            if (deger.typeId() == QMetaType::Double)
                return core::turkceYerel().toString(deger.toDouble(), 'f', QLocale::FloatingPointShortest);
            return deger.toString().trimmed();
        } catch (const db::DbError&) {
            return QStringLiteral("0");
        }
    };
    m_profilId = satirId();
    m_txtGecikme->setText(metin("gecikme"));
    m_txtGun->setText(metin("gun"));
    m_txtProfil->setText(metin("profil"));
    m_txtSayi->setText(metin("sayi"));
    m_duzenleniyor = true;
    m_ekleniyor = false;
    durumGoster();
}

void frmUyeYetki::yeniKayit() {
    m_profilId = 0;
    m_ekleniyor = true;
    m_duzenleniyor = false;
    m_txtGecikme->setText(QStringLiteral("0"));
    m_txtGun->setText(QStringLiteral("0"));
    m_txtProfil->clear();
    m_txtSayi->setText(QStringLiteral("0"));
    durumGoster();
}

void frmUyeYetki::durumGoster() {
    m_bar->findChild<QAction*>(QStringLiteral("yeni"))->setVisible(!m_duzenleniyor);
    m_bar->findChild<QAction*>(QStringLiteral("vazgec"))->setVisible(m_duzenleniyor);
}

bool frmUyeYetki::kaydet(bool ksil) {
    UyeProfilleri::Degerler degerler;
    if (!ksil) {
        const QString ad = m_txtProfil->text().trimmed();
        if (ad.isEmpty()) {
            bilgi(QStringLiteral("Lütfen bir profil adı giriniz"));
            return false;
        }
        try {
            if (UyeProfilleri::adKullanimda(ad, m_duzenleniyor ? m_profilId : 0)) {
                bilgi(QStringLiteral("Yazdığınız profil adı zaten kullanımda lütfen profil adını değiştiriniz"),
                      Ui::Icon::Warning);
                return false;
            }
        } catch (const db::DbError&) {
            core::hataGoster(QStringLiteral("UyeProfil01"));
            return false;
        }
        const std::optional<double> gecikme = UyeProfilleri::gecikmeOku(m_txtGecikme->text());
        if (!gecikme) {
            bilgi(QStringLiteral("Lütfen geçerli bir gecikme bedeli giriniz"), Ui::Icon::Warning);
            return false;
        }
        degerler = {ad, UyeProfilleri::basSayi(m_txtGun->text()), *gecikme, UyeProfilleri::basSayi(m_txtSayi->text())};
    }
    try {
        if (ksil)
            UyeProfilleri::sil(m_profilId);
        else
            m_profilId = UyeProfilleri::kaydet(m_duzenleniyor ? m_profilId : 0, degerler);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("UyeProfil02"));
        return false;
    }
    if (frmTip == u"frmUye") {
        if (QWidget* uye = core::Pencereler::varsa(QStringLiteral("frmUye"))) uye->setProperty("yetkiYukle", true);
    }
    listeOku();
    return true;
}

void frmUyeYetki::sil() {
    if (satirSayisi() == 0) return;
    const qint32 id = satirId();
    int sayi = 0;
    try {
        sayi = UyeProfilleri::kullananSayisi(id);
    } catch (const db::DbError&) {
        // Nothing is deleted without a count.
        core::hataGoster(QStringLiteral("UyeProfil03"));
        return;
    }
    if (sayi == 0) {
        kayityukle();
        if (Ui::message(QStringLiteral("Profil Sil"), QStringLiteral("Bu profili silmek istediğinize emin misiniz?"),
                        Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes) {
            yeniKayit();
            return;
        }
        m_listeOlaylari = false;
        kaydet(true);
        m_listeOlaylari = true;
        yeniKayit();
        return;
    }
    const QString soru =
        QStringLiteral("Bu profili kullanan üyeler mevcut.Bu Kaydı Silemezsininiz. \r\n"
                       "Bu kaydı silebilmeniz için mevcut profili kullanana üyeleri başka bir profile aktarmanız "
                       "gerekmektedir\r\n"
                       "Aktarma işlemini yaptıktan sonra tekrar silemi deneyiniz.\r\n"
                       "Aktarma işlemi şimdi yaplsın mı?");
    if (Ui::message(core::programBasligi(), soru, Ui::Yes | Ui::No, Ui::Icon::Critical) == Ui::Yes) tasi(id);
}

void frmUyeYetki::tasi(qint32 id) {
    auto* tasima = core::Pencereler::pencere<frmProfilTasi>(QStringLiteral("frmProfilTasi"));
    if (!tasima) return;
    tasima->yetkiId = id;
    tasima->exec();
}

void frmUyeYetki::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == u"yeni") {
        yeniKayit();
    } else if (anahtar == u"sil") {
        sil();
    } else if (anahtar == u"kaydet") {
        if (m_ekleniyor && !m_duzenleniyor && satirSayisi() >= enFazlaProfil) {
            bilgi(QStringLiteral("En fazla 20 Aktif Yetki Profili oluşturabilirsiniz.Lütfen var olan profillerden "
                                 "birini kullanınız"));
            return;
        }
        m_listeOlaylari = false;
        kaydet(false);
        yeniKayit();
        m_listeOlaylari = true;
    } else if (anahtar == u"vazgec") {
        yeniKayit();
    } else if (anahtar == u"tasi") {
        tasi(m_profilId);
    } else if (anahtar == u"kapat") {
        reject();
    } else if (anahtar == u"yardim") {
        core::yardimAc(QStringLiteral("frmUyeYetki"));
    }
}

bool frmUyeYetki::tusIsle(QKeyEvent* olay) {
    const auto gorunurse = [this](const char* anahtar) {
        QAction* a = m_bar->findChild<QAction*>(QString::fromLatin1(anahtar));
        if (a->isVisible()) bar_ButtonClick(QString::fromLatin1(anahtar));
        return true;
    };
    switch (olay->key()) {
    case Qt::Key_F1:
        bar_ButtonClick(QStringLiteral("yardim"));
        return true;
    case Qt::Key_F3:
        return gorunurse("yeni");
    case Qt::Key_F9:
        bar_ButtonClick(QStringLiteral("sil"));
        return true;
    case Qt::Key_F10:
        bar_ButtonClick(QStringLiteral("kaydet"));
        return true;
    case Qt::Key_F12:
        return gorunurse("vazgec");
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return true;
    default:
        return false;
    }
}

bool frmUyeYetki::eventFilter(QObject* nesne, QEvent* olay) {
    auto* kutu = qobject_cast<QLineEdit*>(nesne);
    if (kutu && (kutu == m_txtGun || kutu == m_txtGecikme || kutu == m_txtSayi)) {
        if (olay->type() == QEvent::FocusIn && db::jet::val(kutu->text()) == 0) {
            // Typing replaces the 0.
            QTimer::singleShot(0, kutu, &QLineEdit::selectAll);
        } else if (olay->type() == QEvent::FocusOut && kutu != m_txtGecikme) {
            kutu->setText(QString::number(UyeProfilleri::basSayi(kutu->text())));
        }
    }
    return TusPenceresi::eventFilter(nesne, olay);
}
