/*
 * Builds a period chooser out of a kind list, three date pickers, a range box and two caption
 * labels, all made as children of the given window. The constructor wires list activation, every
 * picker's date change and the box's click to zamanAyarla. zamanAyarla packs the picker values and
 * the previous period into a DonemGirdisi and gets the new period from donemHesapla. It then
 * writes any changed dates back, sets which pickers show, writes the captions from donemYazisi and
 * emits its signals. The m_yaziyor flag is raised around the chooser's own setDate calls so that
 * those writes do not run it again.
 */
#include "widgets/zamansecici.h"

#include "core/turkce.h"
#include "platform/clock/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>

namespace widgets {

// Five kinds, with the range kind at index 4. Its list text is also the aralikMetni that
// tektrhTiklandi puts back when tektrh is ticked again. tumuBaslangici stays invalid.
ZamanSecici::Turler ZamanSecici::besTur() {
    return {{DonemTuru::Bugun, DonemTuru::BuHafta, DonemTuru::BuAy, DonemTuru::BuYil, DonemTuru::Aralik},
            {QStringLiteral("Bugünkü Kayıtları"), QStringLiteral("Bu Haftaki Kayıtları"),
             QStringLiteral("Bu Ayki Kayıtları"), QStringLiteral("Bu Yılki Kayıtları"),
             QStringLiteral("Bu Dönem Kayıtları")},
            QStringLiteral("Bu Dönem Kayıtları"),
            QDate(),
            QStringLiteral(" arasındaki kayıtlar")};
}

// Tumu goes at index 5 in both lists, which keeps turler and metinler in step. tumuBaslangici
// stays invalid, so choosing Tumu leaves ay_yil's display format as it was.
ZamanSecici::Turler ZamanSecici::altiTur(const QString& tumMetni) {
    Turler t = besTur();
    t.turler << DonemTuru::Tumu;
    t.metinler << tumMetni;
    return t;
}

ZamanSecici::Turler ZamanSecici::yediTur() {
    return {{DonemTuru::Bugun, DonemTuru::BuHafta, DonemTuru::BuAy, DonemTuru::BuYil, DonemTuru::Aralik,
             DonemTuru::CalismaDonemi, DonemTuru::Tumu},
            {QStringLiteral("Bugünkü Kayıtları"), QStringLiteral("Bu Haftaki Kayıtları"),
             QStringLiteral("Bu Ayki Kayıtları"), QStringLiteral("Bu Yılki Kayıtları"),
             QStringLiteral("Tarih Aralığındaki Kayıtlar"), QStringLiteral("Bu Dönemki Kayıtları"),
             QStringLiteral("Tüm Kayıtları")},
            QStringLiteral("Tarih Aralığındaki Kayıtlar"),
            QDate(),
            QStringLiteral(" arasındaki kayıtlar")};
}

ZamanSecici::ZamanSecici(QWidget* pencere, const Turler& turler, bool ikiSatir)
    : QObject(pencere), m_pencere(pencere), m_turler(turler), m_ikiSatir(ikiSatir) {
    const QLocale turkce = core::turkceYerel();
    // Each picker shows the locale from core::turkceYerel, pops up a calendar and starts at
    // today's date.
    auto tarihKutusu = [&](const QString& ad, const QString& bicim) {
        auto* k = new QDateEdit(pencere);
        k->setObjectName(ad);
        k->setLocale(turkce);
        k->setDisplayFormat(bicim);
        k->setCalendarPopup(true);
        k->setDate(platform::Clock::today());
        return k;
    };
    m_cmb = new QComboBox(pencere);
    m_cmb->setObjectName(QStringLiteral("cmbsinirtur"));
    m_cmb->setEditable(false);
    m_cmb->addItems(turler.metinler);
    m_alt = tarihKutusu(QStringLiteral("alt"), QStringLiteral("dd.MM.yyyy"));
    m_ust = tarihKutusu(QStringLiteral("ust"), QStringLiteral("dd.MM.yyyy"));
    m_ayYil = tarihKutusu(QStringLiteral("ay_yil"), QStringLiteral("MMMM"));
    // Hidden at first; zamanAyarla shows it only for the month and year kinds.
    m_ayYil->hide();
    m_tektrh = new QCheckBox(pencere);
    m_tektrh->setObjectName(QStringLiteral("tektrh"));
    // It starts ticked but disabled; zamanAyarla enables it only while the range kind is chosen.
    m_tektrh->setChecked(true);
    m_tektrh->setEnabled(false);
    m_tektrh->setToolTip(QStringLiteral("Tarih aralığı belirtebilmeniz içi burayı işaretlemelisiniz"));
    m_label2 = new QLabel(pencere);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setWordWrap(true);
    m_label3 = new QLabel(pencere);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setVisible(ikiSatir);

    // activated fires only on a user choice, not on setCurrentIndex, so baslat applies the kind
    // itself.
    connect(m_cmb, &QComboBox::activated, this, [this](int sira) { zamanAyarla(sira); });
    for (QDateEdit* k : {m_alt, m_ust, m_ayYil})
        connect(k, &QDateEdit::dateChanged, this, [this] {
            // Skipped while the chooser writes dates itself; otherwise each written date would
            // recompute the period in the middle of the outer call.
            if (!m_yaziyor) zamanAyarla(m_cmb->currentIndex());
        });
    connect(m_tektrh, &QCheckBox::clicked, this, [this] { tektrhTiklandi(); });
}

QGridLayout* ZamanSecici::satirDuzeni(QWidget* ebeveyn) {
    auto* izgara = new QGridLayout(ebeveyn);
    izgara->addWidget(m_cmb, 0, 0);
    izgara->addWidget(m_alt, 0, 1);
    izgara->addWidget(m_ayYil, 0, 1); // on the spot of alt; only one of them is shown at a time
    izgara->addWidget(m_ust, 0, 2);
    izgara->addWidget(m_tektrh, 0, 3);
    izgara->setColumnStretch(0, 3);
    izgara->setColumnStretch(1, 2);
    izgara->setColumnStretch(2, 2);
    return izgara;
}

DonemTuru ZamanSecici::secilenTur() const {
    // An index with no kind, such as -1 for an empty list, reads as Aralik.
    return m_turler.turler.value(m_cmb->currentIndex(), DonemTuru::Aralik);
}

void ZamanSecici::baslat() {
    QDate bas = m_alt->date();
    QDate son = m_ust->date();
    // When a working-period source is set, it replaces the current picker dates.
    if (m_calismaDonemi) std::tie(bas, son) = m_calismaDonemi();
    m_yaziyor = true;
    m_alt->setDate(bas);
    m_ust->setDate(son);
    m_yaziyor = false;
    const int aralik = turSirasi(DonemTuru::Aralik);
    // If the kinds have no Aralik, aralik is -1. The list is then cleared, and zamanAyarla returns
    // without doing anything.
    m_cmb->setCurrentIndex(aralik);
    zamanAyarla(aralik);
    m_yaziyor = true;
    m_ayYil->setDate(platform::Clock::today());
    m_yaziyor = false;
}

void ZamanSecici::tektrhTiklandi() {
    const bool isaretli = m_tektrh->isChecked();
    m_ust->setEnabled(isaretli);
    const int aralik = turSirasi(DonemTuru::Aralik);
    // Unticked means a single date: ust is disabled and the range item reads "Bu Tarih".
    if (aralik < 0) return;
    m_cmb->setItemText(aralik, isaretli ? m_turler.aralikMetni : QStringLiteral("Bu Tarih"));
    zamanAyarla(aralik);
}

void ZamanSecici::zamanAyarla(int sira) {
    if (sira < 0 || sira >= m_turler.turler.size()) return;
    const DonemTuru tur = m_turler.turler.at(sira);

    // The format is switched before ay_yil's date is read below. For Tumu it changes only when
    // tumuBaslangici is valid.
    if (tur == DonemTuru::BuAy) m_ayYil->setDisplayFormat(QStringLiteral("MMMM"));
    if (tur == DonemTuru::BuYil || (tur == DonemTuru::Tumu && m_turler.tumuBaslangici.isValid()))
        m_ayYil->setDisplayFormat(QStringLiteral("yyyy"));

    DonemGirdisi g;
    g.simdi = platform::Clock::now();
    g.alt = m_alt->date();
    g.ust = m_ust->date();
    g.ayYil = m_ayYil->date();
    g.tektrh = m_tektrh->isChecked();
    // The previous period goes in too, so donemHesapla can build on it.
    g.oncekiBas = m_donem.baslangic;
    g.oncekiSon = m_donem.bitis;
    g.tumuBaslangici = m_turler.tumuBaslangici;
    if (tur == DonemTuru::CalismaDonemi) {
        // Without a source, the working period falls back to the alt and ust dates.
        QPair<QDate, QDate> calisma{g.alt, g.ust};
        if (m_calismaDonemi) calisma = m_calismaDonemi();
        g.calismaBas = calisma.first;
        g.calismaSon = calisma.second;
    }
    m_donem = donemHesapla(tur, g);
    m_yaziyor = true;
    // Only the fields donemHesapla sets are written back, and the guard keeps dateChanged from
    // re-entering.
    if (m_donem.yeniAlt) m_alt->setDate(m_donem.yeniAlt->date());
    if (m_donem.yeniUst) m_ust->setDate(*m_donem.yeniUst);
    m_yaziyor = false;

    // The pickers the kind uses.
    const bool aralik = tur == DonemTuru::Aralik;
    const bool calisma = tur == DonemTuru::CalismaDonemi;
    // Bugun shows alt and leaves it editable; CalismaDonemi shows alt and ust but disables both.
    m_alt->setVisible(tur == DonemTuru::Bugun || aralik || calisma);
    m_alt->setEnabled(tur == DonemTuru::Bugun || aralik);
    m_ust->setVisible(aralik || calisma);
    m_ust->setEnabled(aralik && m_tektrh->isChecked());
    m_tektrh->setVisible(aralik);
    m_tektrh->setEnabled(aralik);
    m_ayYil->setVisible(tur == DonemTuru::BuAy || tur == DonemTuru::BuYil);

    const DonemYazisi yazi = donemYazisi(m_donem, m_ikiSatir, m_turler.aralikSonu);
    m_label2->setText(yazi.label2);
    if (yazi.label3) m_label3->setText(*yazi.label3);
    Q_EMIT ayarlandi();

    // Lists only when a box was given and still exists, is ticked, and setHazir(true) has been
    // called.
    if (m_otoListe && m_otoListe->isChecked() && m_hazir) Q_EMIT listele();
}

} // namespace widgets
