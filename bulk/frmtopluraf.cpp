/*
 * Replaces one stored value with another in up to four book columns at once. The satirlar table
 * drives the whole form: each entry gives a row its label, the old box's object name, the kitap
 * column and the two warnings degistir can raise, and index i ties m_eski[i], m_onay[i] and
 * m_yeni[i] to that entry. comboLoad fills both boxes of a row from the distinct values of its
 * column. degistir checks the ticked rows, asks once and hands the old/new pairs to
 * toplu::degerleriDegistir, then sifirla and comboLoad bring the form back to a fresh state.
 */
#include "bulk/frmtopluraf.h"

#include "bulk/topluislemler.h"
#include "bulk/toplupencereleri.h"
#include "core/ortakislemler.h"
#include "core/sutunboyu.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;

namespace {

// One row of the form; eskiEksik is the warning when a change has a new value but no old one,
// yeniEksik the warning when a ticked row has no new value.
struct Satir {
    const char16_t* etiket;
    const char16_t* eskiAdi;
    const char* sutun;
    const char16_t* eskiEksik;
    const char16_t* yeniEksik;
};
// The order here fixes row index i in every loop of this file, and each sutun is pasted into SQL
// text in comboLoad and sent as the column of a Degisim, so it must name a real column of kitap.
const Satir satirlar[4] = {
    {u"Kitap Türü", u"cmbKitaptur", "turu", u"Lütfen Değiştirilecek Kitap Türünü Seçiniz",
     u"Lütfen Değiştirilmesini istediğiniz Kitap Türünü Giriniz"},
    {u"Kitabın Yazarı", u"cmbYazar", "yazari", u"Lütfen Değiştirilecek Yazarı Seçiniz",
     u"Lütfen Değiştirilmesini istediğiniz Kitap Yazarını Giriniz"},
    {u"Yayın Evi", u"cmbYayinevi", "yayinevi", u"Lütfen Değiştirilecek Yayınevini Seçiniz",
     u"Lütfen Değiştirilmesini istediğiniz Yayınevini Giriniz"},
    {u"Bulunduğu Dolap", u"cmbDolap", "dolap", u"Lütfen Değiştirilecek Dolabı Seçiniz",
     u"Lütfen Değiştirilmesini istediğiniz Dolabı Giriniz"},
};

} // namespace

// degistir turns this entry back into an empty string, so choosing it on the old side matches
// empty values and on the new side writes an empty value.
QString frmTopluRaf::bosKayit() {
    return QStringLiteral("--BOŞ KAYIT--");
}

frmTopluRaf::frmTopluRaf(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmTopluRaf"));
    setWindowTitle(QStringLiteral("Toplu Kitap Raf Bilgileri Güncelleme"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    kayitCubuguKur({{u"duzelt", u"Değişiklikleri Güncelle[F2]", u"Değişikliklerin uygulanması için tıklayınız"},
                    {u"atemizle", u"Alanları Temizle[F6]", u"Alanları Temizlemek için tıklayınız"},
                    {u"kapat", u"Kapat[ESC]", u"Formu kapatmak için tıklayın"},
                    {u"yardim", u"Yardım [F1]"}});
    // The help button is hidden, but bar_ButtonClick still answers its key.
    dugme(QStringLiteral("yardim"))->setVisible(false);

    auto* uyari = new QWidget(this);
    auto* uyariDuzen = new QHBoxLayout(uyari);
    auto* resim = new QLabel(uyari);
    resim->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* uyariMetni =
        new QLabel(QStringLiteral("Burada Yapacağınız Değişiklikler Çok Sayıda Kayıdı Etkilemektedir."), uyari);
    uyariMetni->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    uyariDuzen->addWidget(resim);
    uyariDuzen->addWidget(uyariMetni, 1);

    auto* eskiCerceve = new QGroupBox(QStringLiteral("Yapılacak Değişiklikler"), this);
    auto* yeniCerceve = new QGroupBox(QStringLiteral("Yeni Değerler"), this);
    auto* eskiDuzen = new QGridLayout(eskiCerceve);
    auto* yeniDuzen = new QGridLayout(yeniCerceve);
    // Row i goes to grid row i in both frames, so an old box sits level with its tick and new box.
    for (int i = 0; i < 4; ++i) {
        m_eski[i] = toplu::veriKutusu(eskiCerceve, QString::fromUtf16(satirlar[i].eskiAdi));
        m_onay[i] = new QCheckBox(QStringLiteral("Değiştir"), yeniCerceve);
        m_onay[i]->setObjectName(QStringLiteral("chkOnay(%1)").arg(i));
        m_yeni[i] = toplu::veriKutusu(yeniCerceve, QStringLiteral("cmbYeni(%1)").arg(i));
        core::sutunSiniri(m_yeni[i], QStringLiteral("kitap"), QString::fromLatin1(satirlar[i].sutun));
        // A new box starts disabled; the toggled connection enables it only while its tick is on,
        // and sifirla's unticking disables it again.
        m_yeni[i]->setEnabled(false);
        QComboBox* yeni = m_yeni[i];
        connect(m_onay[i], &QCheckBox::toggled, yeni, &QWidget::setEnabled);
        eskiDuzen->addWidget(new QLabel(QString::fromUtf16(satirlar[i].etiket), eskiCerceve), i, 0);
        eskiDuzen->addWidget(m_eski[i], i, 1);
        yeniDuzen->addWidget(m_onay[i], i, 0);
        yeniDuzen->addWidget(m_yeni[i], i, 1);
    }
    auto* cerceveler = new QHBoxLayout;
    cerceveler->addWidget(eskiCerceve, 1);
    cerceveler->addWidget(yeniCerceve, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addWidget(m_bar);
    duzen->addWidget(uyari);
    duzen->addLayout(cerceveler);
    duzen->addStretch();
    resize(820, 300);
    tuslariYakala();
}

frmTopluRaf::~frmTopluRaf() = default;

// The lists are loaded before sifirla, so the window opens with filled lists but empty texts and
// no row ticked.
void frmTopluRaf::formYukle() {
    comboLoad();
    sifirla();
}

void frmTopluRaf::ilkHaleGetir() {
    sifirla();
}

void frmTopluRaf::comboLoad() {
    // The catch is outside the loop, so a database error on one row shows TopluRaf002 and leaves
    // that row and every later row with the lists they had before.
    try {
        for (int i = 0; i < 4; ++i) {
            const QString sutun = QString::fromLatin1(satirlar[i].sutun);
            const QStringList degerler = toplu::degerListesi(QStringLiteral("select distinct(") + sutun +
                                                                 QStringLiteral(") from kitap where silindi=false"),
                                                             bosKayit());
            toplu::listeDoldur(m_eski[i], degerler);
            toplu::listeDoldur(m_yeni[i], degerler);
        }
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("TopluRaf002"));
    }
}

// Unticking here also disables the new boxes through the toggled connection made in the
// constructor.
void frmTopluRaf::sifirla() {
    for (int i = 0; i < 4; ++i) {
        m_eski[i]->setEditText(QString());
        m_yeni[i]->setEditText(QString());
        m_onay[i]->setChecked(false);
    }
}

void frmTopluRaf::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("duzelt")) {
        degistir();
    } else if (anahtar == QLatin1String("atemizle")) {
        sifirla();
    } else if (anahtar == QLatin1String("kapat")) {
        reject();
    } else if (anahtar == QLatin1String("yardim")) {
        core::yardimAc(objectName());
    }
}

// Two passes run in a fixed order and stop at the first hit. A ticked row with old empty and new
// "X" fails the first pass and focuses the old box; a ticked row with old "A" and new empty fails
// the second and focuses the new box; a ticked row with both empty skips the first pass and fails
// the second. Unticked rows are never checked.
void frmTopluRaf::degistir() {
    for (int i = 0; i < 4; ++i) {
        if (m_onay[i]->isChecked() && m_eski[i]->currentText().isEmpty() && !m_yeni[i]->currentText().isEmpty()) {
            uyar(QString::fromUtf16(satirlar[i].eskiEksik), m_eski[i]);
            return;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (m_onay[i]->isChecked() && m_yeni[i]->currentText().isEmpty()) {
            uyar(QString::fromUtf16(satirlar[i].yeniEksik), m_yeni[i]);
            return;
        }
    }
    // Any answer but Yes leaves the data untouched.
    if (Ui::message(QStringLiteral("Onay"),
                    QStringLiteral("Yapacağınız değişiklikler çok sayıda kayıtı etkileyeecktir. Devam etmek "
                                   "istiyormusunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes)
        return;
    // The entry for the empty text stands for it on both sides.
    auto deger = [](const QComboBox* k) {
        // The text is trimmed before the comparison, so the empty-value entry with spaces around
        // it still maps to empty, and every other value is sent trimmed.
        const QString metin = k->currentText().trimmed();
        return metin == bosKayit() ? QString() : metin;
    };
    QList<toplu::Degisim> degisimler;
    // After both passes, every ticked row has a non-empty new text and therefore a non-empty old
    // text, so this filter keeps exactly the ticked rows.
    for (int i = 0; i < 4; ++i)
        if (!m_eski[i]->currentText().isEmpty() && m_onay[i]->isChecked())
            degisimler.append({QString::fromLatin1(satirlar[i].sutun), deger(m_eski[i]), deger(m_yeni[i])});
    // An empty list therefore means no row was ticked, and the method returns without a message.
    if (degisimler.isEmpty()) return;
    try {
        toplu::degerleriDegistir(degisimler);
    } catch (const db::DbError&) {
        // On a database error the fields are kept as they are, so the same change can be sent
        // again.
        core::hataGoster(QStringLiteral("TopluRaf001"));
        return;
    }
    Ui::message(QStringLiteral("Bilgi"), QStringLiteral("Değişiklikler Başarıyla yapıldı"), Ui::Ok,
                Ui::Icon::Information);
    // Reloading after the reset drops replaced values from the lists and adds new ones.
    sifirla();
    comboLoad();
}

// Keys for an open popup return false here so the popup gets them unfiltered; a key press that
// toplu::duzTusu accepts is consumed; everything else goes to the base window.
bool frmTopluRaf::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress &&
        toplu::duzTusu(this, static_cast<QKeyEvent*>(olay)))
        return true;
    return core::KayitPenceresi::eventFilter(nesne, olay);
}
