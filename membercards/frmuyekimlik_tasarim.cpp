// The card design of the identity-card designer: templates and styles, the stored design record, the rules
// between the option boxes, and moving the title and the back barcode.
#include "core/gridgenislik.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "membercards/frmuyekimlik.h"
#include "membercards/kartsablonlari.h"
#include "platform/db/jetfunctions.h"
#include "platform/ui/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <cmath>
#include <optional>

using uyekartlari::kartSablonu;

namespace {

// Every design key is read from and written to this section of the settings file.
const QString bolum = QStringLiteral("TarvexIdCart");
// This title is used when frontinstruction.ini holds "Null".
const QString varsayilanBaslik = QStringLiteral("KÜTÜPHANE KİMLİK KARTI");

QString veriDosyasi(const QString& ad) {
    return QDir(core::Installation::dataDir()).filePath(ad);
}

// A stored whole number: the empty text gives bos; a text that is no whole number gives nothing.
std::optional<qint64> tamSayi(const QString& metin, std::optional<qint64> bos) {
    const QString t = metin.trimmed();
    if (t.isEmpty()) return bos;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok) return n;
    // A number with a fraction counts by its value rounded, as a number box takes it.
    const double d = QLocale::c().toDouble(t, &ok);
    // The bound keeps the cast within qint64. Rounding is to nearest-even, so "12.6" gives 13 and
    // "2.5" gives 2.
    if (ok && std::isfinite(d) && std::fabs(d) < 1e15) return static_cast<qint64>(std::nearbyint(d));
    return std::nullopt;
}

// A text whose closing line break was added by dosyaYaz gets it back off.
// The boxes hold their lines with LF; the files keep CR LF between lines.
QString kapanisiz(QString metin) {
    // Only one closing break is removed; for example "a\r\nb\r\n" becomes "a\nb".
    if (metin.endsWith(QLatin1String("\r\n"))) metin.chop(2);
    return metin.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
QString satirSonlari(QString metin) {
    return metin.replace(u'\n', QLatin1String("\r\n"));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Templates and styles

int frmUyeKimlik::kimlikkartindex() const {
    // This returns the back picture number of the chosen template, not its list index; an index
    // outside the table gives template 0's back.
    return kartSablonu(m_cmbSablon->currentIndex()).arka;
}

bool frmUyeKimlik::tc_kimlik_durum() const {
    return kartSablonu(m_cmbSablon->currentIndex()).tc;
}

bool frmUyeKimlik::sinif_durum() const {
    return kartSablonu(m_cmbSablon->currentIndex()).sinif;
}

void frmUyeKimlik::sablonSec() {
    const uyekartlari::KartSablonu& s = kartSablonu(m_cmbSablon->currentIndex());
    m_imgKimlik->setPixmap(QPixmap::fromImage(uyekartlari::onResmi(s.on)));
    m_imgKimlikArka->setPixmap(QPixmap::fromImage(uyekartlari::arkaResmi(s.arka)));
}

void frmUyeKimlik::yazitipi() {
    // While ayarYukle refills the lists this returns at once; ayarYukle applies the styles itself
    // once every list is set.
    if (!m_ayarYuklendi) return;
    auto uygula = [](QLabel* etiket, QComboBox* yazi, QComboBox* punto, QComboBox* hiza) {
        QFont f = etiket->font();
        // A list with no selection, index -1, leaves that part of the font as it was.
        if (punto->currentIndex() >= 0) f.setPointSizeF(db::jet::val(punto->currentText()));
        if (yazi->currentIndex() >= 0) f.setFamily(uyekartlari::yaziAilesi(yazi->currentText()));
        // The text is always bold, as on the printed sheet, where twipYazi is called with kalin
        // true.
        f.setBold(true);
        etiket->setFont(f);
        if (hiza->currentIndex() >= 0) {
            const int i = hiza->currentIndex();
            // Index 1 is right, 2 is centre and any other is left, the same mapping kartSayfasiCiz
            // uses.
            etiket->setAlignment(Qt::AlignTop | (i == 1 ? Qt::AlignRight : i == 2 ? Qt::AlignHCenter : Qt::AlignLeft));
        }
    };
    uygula(m_lblOnYuz, m_cmbYazitipi, m_cmbPunto, m_cmbOnHizala);
    uygula(m_lblArkaYazi, m_cmbYazitipiArka, m_cmbPuntoArka, m_cmbArkaHizala);
    yerlestir();
}

void frmUyeKimlik::renkSec(bool arka) {
    // The dialog opens at the current colour; a stored system colour is first turned into its
    // white or black.
    const QColor secilen = platform::Ui::colour(QStringLiteral("Renk"), uyekartlari::renk(arka ? m_yaziRenkArka : m_yaziRenk));
    // A cancelled dialog changes nothing.
    if (!secilen.isValid()) return;
    // The reference lets one assignment store the colour of either side.
    qint32& sayi = arka ? m_yaziRenkArka : m_yaziRenk;
    // The stored number is plain red, green and blue, never negative, so choosing a colour
    // replaces a system colour.
    sayi = uyekartlari::renkSayisi(secilen);
    QLabel* etiket = arka ? m_lblArkaYazi : m_lblOnYuz;
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, uyekartlari::renk(sayi));
    etiket->setPalette(p);
    renkGoster();
}

// ---------------------------------------------------------------------------------------------------------
// The design record

void frmUyeKimlik::ayarYukle() {
    // The flag stays false until every control is filled, so yazitipi does nothing in between.
    m_ayarYuklendi = false;
    const QString dosya = core::ayarDosyasi();
    auto oku = [&dosya](const char* anahtar) { return core::iniOku(bolum, QString::fromLatin1(anahtar), dosya); };

    // The boxes and the template; a value its control refuses leaves it as it was.
    const std::pair<const char*, QCheckBox*> kutular[] = {
        {"Background", m_chkArkaplan}, {"Barcode", m_chkBarkod}, {"Talimatlar", m_chkTalimat}};
    for (const auto& [anahtar, kutu] : kutular) {
        // Only 0 and 1 are taken; an empty value counts as 0 and unticks the box, while "2" or "x"
        // leaves it unchanged.
        const auto v = tamSayi(oku(anahtar), 0);
        if (v && (*v == 0 || *v == 1)) kutu->setChecked(*v == 1);
    }
    // An empty value selects template 0; an index outside the list, such as the -1 saved from an
    // empty list, leaves the selection alone.
    if (const auto v = tamSayi(oku("Template"), 0); v && *v >= 0 && *v < m_cmbSablon->count())
        m_cmbSablon->setCurrentIndex(static_cast<int>(*v));
    const std::pair<const char*, QCheckBox*> digerleri[] = {
        {"Grid", m_chkKlavuz}, {"Empty", m_chkBosSablon}, {"Back", m_chkSadeceOnYuz}, {"Photo", m_chkUyeFoto}};
    for (const auto& [anahtar, kutu] : digerleri) {
        const auto v = tamSayi(oku(anahtar), 0);
        if (v && (*v == 0 || *v == 1)) kutu->setChecked(*v == 1);
    }

    // The step.
    m_txtYon->setText(oku("BarkodMiktar"));
    // An empty or negative step becomes 10.
    if (m_txtYon->text().isEmpty() || db::jet::val(m_txtYon->text()) < 0) m_txtYon->setText(QStringLiteral("10"));

    // Places.
    QPoint baslik = m_onYuzYeri;
    // An empty value takes the default; text that is not a number keeps the current place.
    if (const auto v = tamSayi(oku("FrontTextLeft"), 1470)) baslik.setX(static_cast<int>(*v));
    if (const auto v = tamSayi(oku("FrontTextTop"), 2055)) baslik.setY(static_cast<int>(*v));
    QPoint barkod = m_peanYeri;
    if (const auto v = tamSayi(oku("BarkodLeft"), 8280)) barkod.setX(static_cast<int>(*v));
    // A barcode left of the back picture is put 2040 twips inside its left edge.
    if (barkod.x() < arkaResimYeri.left()) barkod.setX(arkaResimYeri.left() + 2040);
    if (const auto v = tamSayi(oku("BarkodTop"), 3360)) barkod.setY(static_cast<int>(*v));

    // The style lists: the default index when nothing is stored, else the stored value.
    const std::tuple<const char*, QComboBox*, int> listeler[] = {
        {"BarkodFont", m_cmbYazitipi, 0},         {"BarkodPunto", m_cmbPunto, 3},
        {"BarkodHizalama", m_cmbOnHizala, 2},     {"BarkodFontArka", m_cmbYazitipiArka, 0},
        {"BarkodPuntoArka", m_cmbPuntoArka, 3},   {"BarkodArkaHizalama", m_cmbArkaHizala, 0}};
    for (const auto& [anahtar, liste, varsayilan] : listeler) {
        const QString deger = oku(anahtar);
        // Stored indexes are truncated, so "3.7" selects 3; an index outside the list leaves it
        // unchanged.
        const double i = deger.isEmpty() ? varsayilan : std::trunc(db::jet::val(deger));
        if (i >= 0 && i < liste->count()) liste->setCurrentIndex(static_cast<int>(i));
    }

    // Colours.
    if (const auto v = tamSayi(oku("YaziRenk"), std::nullopt); v && *v >= INT32_MIN && *v <= INT32_MAX)
        m_yaziRenk = static_cast<qint32>(*v);
    if (const auto v = tamSayi(oku("YaziRenkArka"), std::nullopt); v && *v >= INT32_MIN && *v <= INT32_MAX)
        m_yaziRenkArka = static_cast<qint32>(*v);
    // The pairs copy the colour values only after both have been read, so the labels show the
    // loaded colours.
    for (auto [etiket, sayi] : {std::pair{m_lblOnYuz, m_yaziRenk}, std::pair{m_lblArkaYazi, m_yaziRenkArka}}) {
        QPalette p = etiket->palette();
        p.setColor(QPalette::WindowText, uyekartlari::renk(sayi));
        etiket->setPalette(p);
    }
    renkGoster();

    // A barcode above the back picture returns to the top of 3360.
    if (barkod.y() < arkaResimYeri.top()) barkod.setY(3360);
    // The members are written directly, not through setOnYuzYeri or setPeanYeri.
    m_onYuzYeri = baslik;
    m_peanYeri = barkod;

    // The two texts, without the closing line break their saving adds.
    QString arka = core::dosyaOku(veriDosyasi(QStringLiteral("instruction.ini")));
    QString on = core::dosyaOku(veriDosyasi(QStringLiteral("frontinstruction.ini")));
    // The file text "Null" stands for no back text and for the default title.
    m_txtArkaYazi->setPlainText(arka == QLatin1String("Null") ? QString() : kapanisiz(arka));
    m_txtOnBaslik->setPlainText(on == QLatin1String("Null") ? varsayilanBaslik : kapanisiz(on));

    // The back text follows its box from the opening on.
    talimatTiklandi();
    toplam();
    // The flag is set first, so the yazitipi call below applies the loaded styles.
    m_ayarYuklendi = true;
    yazitipi();
    yerlestir();
}

void frmUyeKimlik::ayarKaydet() {
    const QString dosya = core::ayarDosyasi();
    auto yaz = [&dosya](const char* anahtar, const QString& deger) {
        core::iniYaz(bolum, QString::fromLatin1(anahtar), deger, dosya);
    };
    auto kutu = [](const QCheckBox* k) { return k->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    auto sayi = [](qint64 n) { return QString::number(n); };
    yaz("Background", kutu(m_chkArkaplan));
    yaz("Barcode", kutu(m_chkBarkod));
    yaz("Talimatlar", kutu(m_chkTalimat));
    // An empty list saves -1, which ayarYukle later refuses, keeping its current selection.
    yaz("Template", sayi(m_cmbSablon->currentIndex()));
    yaz("Grid", kutu(m_chkKlavuz));
    yaz("Empty", kutu(m_chkBosSablon));
    yaz("Back", kutu(m_chkSadeceOnYuz));
    yaz("Photo", kutu(m_chkUyeFoto));
    yaz("BarkodLeft", sayi(m_peanYeri.x()));
    yaz("BarkodTop", sayi(m_peanYeri.y()));
    // The step is saved as typed, only trimmed; ayarYukle checks it again when it is read.
    yaz("BarkodMiktar", m_txtYon->text().trimmed());
    yaz("BarkodFont", sayi(m_cmbYazitipi->currentIndex()));
    yaz("BarkodPunto", sayi(m_cmbPunto->currentIndex()));
    yaz("BarkodFontArka", sayi(m_cmbYazitipiArka->currentIndex()));
    yaz("BarkodPuntoArka", sayi(m_cmbPuntoArka->currentIndex()));
    yaz("BarkodHizalama", sayi(m_cmbOnHizala->currentIndex()));
    yaz("BarkodArkaHizalama", sayi(m_cmbArkaHizala->currentIndex()));
    yaz("YaziRenk", sayi(m_yaziRenk));
    yaz("YaziRenkArka", sayi(m_yaziRenkArka));
    yaz("FrontTextLeft", sayi(m_onYuzYeri.x()));
    yaz("FrontTextTop", sayi(m_onYuzYeri.y()));
    // The texts are written with CR LF between lines, which kapanisiz turns back into LF on
    // loading.
    core::dosyaYaz(satirSonlari(m_txtArkaYazi->toPlainText()), veriDosyasi(QStringLiteral("instruction.ini")));
    core::dosyaYaz(satirSonlari(m_txtOnBaslik->toPlainText()), veriDosyasi(QStringLiteral("frontinstruction.ini")));
}

// ---------------------------------------------------------------------------------------------------------
// The option rules

void frmUyeKimlik::sadeceOnYuzTiklandi() {
    // The lock is set when the other single-side box is unticked in code. If that change reaches
    // this handler, it only clears the lock and skips the rules.
    if (m_tekYuzKilidi) {
        m_tekYuzKilidi = false;
        return;
    }
    toplam();
    const bool onYuz = m_chkSadeceOnYuz->isChecked();
    // The back barcode cannot be chosen while only fronts are printed.
    m_chkBarkod->setEnabled(!onYuz);
    m_chkBarkod->setText(onYuz ? QStringLiteral("Arka Yüze Üye Barkodu Yazdır(Sadece Ön Yüz İşaretini kaldırınız)")
                               : QStringLiteral("Arka Yüze Üye Barkodu Yazdır"));
    // The two single-side boxes exclude each other, and the lock keeps the other box's handler
    // from running its rules for this untick.
    if (m_chkSadeceArka->isChecked()) {
        m_tekYuzKilidi = true;
        m_chkSadeceArka->setChecked(false);
    }
}

void frmUyeKimlik::sadeceArkaTiklandi() {
    if (m_tekYuzKilidi) {
        m_tekYuzKilidi = false;
        return;
    }
    toplam();
    if (m_chkSadeceOnYuz->isChecked()) {
        m_tekYuzKilidi = true;
        m_chkSadeceOnYuz->setChecked(false);
        // The barcode box comes back as "Sadece Ön Yüz" unticked leaves it.
        m_chkBarkod->setEnabled(true);
        m_chkBarkod->setText(QStringLiteral("Arka Yüze Üye Barkodu Yazdır"));
    }
}

void frmUyeKimlik::barkodTiklandi() {
    m_pean->setVisible(m_chkBarkod->isChecked());
}

void frmUyeKimlik::talimatTiklandi() {
    m_txtArkaYazi->setEnabled(m_chkTalimat->isChecked());
    m_lblArkaYazi->setVisible(m_chkTalimat->isChecked());
}

// ---------------------------------------------------------------------------------------------------------
// Moving and centring

void frmUyeKimlik::toolYon_ButtonClick(const QString& anahtar) {
    // An empty step counts as 0 and a fractional one is rounded, so "7.5" moves by 8.
    const double deger = m_txtYon->text().isEmpty() ? 0 : std::nearbyint(db::jet::val(m_txtYon->text()));
    // A step outside 0 to 32767 moves nothing.
    if (deger < 0 || deger > 32767) return;
    const int adim = static_cast<int>(deger);
    const bool barkod = m_optBarkod->isChecked();
    const QRect resim = barkod ? arkaResimYeri : onResimYeri;
    QPoint yer = barkod ? m_peanYeri : m_onYuzYeri;
    // Sizes are in twips. The barcode is 1815 x 975, as barkodBoyu on the sheet, and the title
    // height is its size hint in pixels times 15.
    const int en = barkod ? 1815 : onYuzGenisligi();
    const int boy = barkod ? 975 : m_lblOnYuz->sizeHint().height() * 15;
    if (anahtar == QLatin1String("ust")) {
        // The edge is checked before the step, so the last step can end past the edge by up to one
        // step.
        if (yer.y() > resim.top()) yer.ry() -= adim;
    } else if (anahtar == QLatin1String("alt")) {
        // A move down is allowed while the element's bottom is still above the picture's bottom.
        if (resim.top() + resim.height() > yer.y() + boy) yer.ry() += adim;
    } else if (anahtar == QLatin1String("sol")) {
        if (yer.x() > resim.left()) yer.rx() -= adim;
    } else if (anahtar == QLatin1String("sag")) {
        if (resim.left() + resim.width() > yer.x() + en) yer.rx() += adim;
    } else if (anahtar == QLatin1String("orta")) {
        // Centring puts the barcode back at 8280, 3360, the defaults ayarYukle uses. The title is
        // centred across its picture at a top of 2060: a 4500-wide picture with a 3000-wide title
        // gives left + 750.
        yer = barkod ? QPoint(8280, 3360) : QPoint(resim.left() + (resim.width() - en) / 2, 2060);
    } else {
        // Any other key leaves both places unchanged.
        return;
    }
    // The new place goes through the setter of the element being moved.
    if (barkod)
        setPeanYeri(yer);
    else
        setOnYuzYeri(yer);
}
