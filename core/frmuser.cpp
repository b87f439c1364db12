/*
 * Runs the modal user-records window: a toolbar, a frame with four text boxes and two option
 * boxes, and a frame with a checkable rights list. The window switches between a browse state and
 * an edit state through aktiflik, and m_yeniKayit and m_kayitYuklendi record whether a new user or
 * a stored row is being entered. kayityukle copies the tbuser row kno into the form. kaydet checks
 * the inputs, refuses a user name that another user already has, and stores the row through
 * core::kullaniciKaydet. Key presses are caught in eventFilter and sent to the same handler as the
 * toolbar buttons, and the window's fixed height depends on whether the rights frame is shown.
 */
#include "core/frmuser.h"

#include "core/aramasorgulari.h"
#include "core/kullanicilar.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/sekmesirasi.h"
#include "core/veritabani.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Twips to pixels (15 twips to a pixel); a window height in twips counts the caption and the borders too.
constexpr int piksel(int twips) {
    // Integer division truncates: 2400 twips give 160 pixels, and 1000 twips give 66 pixels, not
    // 66.67.
    return twips / 15;
}
// Pixels for the caption and the borders, subtracted from the outer heights below so that
// setFixedSize receives the inside height.
constexpr int pencereKenari = 30;
// 9000 twips give a width of 600 pixels in both forms.
constexpr int pencereGenisligi = 9000;
// The long form: 8715 twips give 581 pixels, minus 30, so the window is 551 pixels tall.
constexpr int uzunYukseklik = 8715;

} // namespace

// Builds every control once; formYukle, aktiflik and ilkHaleGetir set the state afterwards.
frmUser::frmUser(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmUser"));
    setWindowTitle(QStringLiteral("Kullanıcı Kayıtları"));
    setModal(true);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(4);

    // Each entry is a key, a caption and an optional tooltip. bar_ButtonClick, dugme() and the
    // function-key mapping in tusIsle look buttons up by these keys.
    kayitCubuguKur({
        {u"yeni", u"Yeni[F3]", u"Yeni bir kullanıcı kaydı ekleyin"},
        {u"duzelt", u"Düzelt[F5]", u"Kayıtlı bir kullanıcı kaydını düzeltmek için tıklayın"},
        {u"sil", u"Sil[F9]", u"Kullanııcı kaydını silmek için tıklayın"},
        {u"kaydet", u"Kaydet[F10]", u"Formu kaydetmek için tıklayın"},
        {u"vazgec", u"Vazgeç[F12]", u"Kayıt işleminden vazgeçmek için tıklayın"},
        {u"kapat", u"Kapat[ESC]", u"formu kapatmak için tıklayın"},
        {u"yardim", u"Yardım [F1]"},
    });
    ana->addWidget(m_bar);

    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(8, 0, 8, 8);
    ana->addLayout(govde);

    m_frame1 = new QGroupBox(QStringLiteral("Kullanıcı Bilgileri"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    // The fixed vertical policy keeps Frame1 at its hint height, which is the height the short
    // form measures.
    m_frame1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Typed password characters show as "*" (set on the frame, so that every box is drawn alike).
    m_frame1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    auto* izgara = new QGridLayout(m_frame1);
    // The maximum lengths below are 40 characters for the name and 15 for the user name and both
    // passwords; gizli turns on password echo.
    const auto kutu = [this](const QString& ad, int enFazla, bool gizli) {
        auto* k = new QLineEdit(m_frame1);
        k->setObjectName(ad);
        k->setMaxLength(enFazla);
        if (gizli) k->setEchoMode(QLineEdit::Password);
        return k;
    };
    m_txtAdi = kutu(QStringLiteral("txtAdi"), 40, false);
    m_txtUsername = kutu(QStringLiteral("txtUsername"), 15, false);
    m_txtSifre = kutu(QStringLiteral("txtSifre"), 15, true);
    m_txtSifre2 = kutu(QStringLiteral("txtSifre2"), 15, true);
    const QString etiketler[] = {QStringLiteral("Adı Soyadı"), QStringLiteral("Kullanıcı Adı"), QStringLiteral("Şifre"),
                                 QStringLiteral("Şifre(Tekrar)")};
    QLineEdit* kutular[] = {m_txtAdi, m_txtUsername, m_txtSifre, m_txtSifre2};
    // Labels Label1 to Label4 go in rows 0 to 3 with their boxes beside them. Each label is the
    // buddy of its box so that its mnemonic moves the focus there. Both are added to m_girdiler so
    // that aktiflik enables them together.
    for (int i = 0; i < 4; ++i) {
        auto* etiket = new QLabel(etiketler[i], m_frame1);
        etiket->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        etiket->setBuddy(kutular[i]);
        izgara->addWidget(etiket, i, 0);
        izgara->addWidget(kutular[i], i, 1);
        m_girdiler << etiket << kutular[i];
    }
    // 2400 twips is 160 pixels; only the name box stretches with column 1.
    m_txtUsername->setMaximumWidth(piksel(2400));
    m_txtSifre->setMaximumWidth(piksel(2400));
    m_txtSifre2->setMaximumWidth(piksel(2400));
    m_chkAdmin = new QCheckBox(QStringLiteral("Pogram Yöneticisi (Tüm Yetkilere Sahiptir)"), m_frame1);
    m_chkAdmin->setObjectName(QStringLiteral("chkAdmin"));
    m_chkBlok = new QCheckBox(QStringLiteral("Bu kullanıcının girişini engelle"), m_frame1);
    m_chkBlok->setObjectName(QStringLiteral("chkBlok"));
    izgara->addWidget(m_chkAdmin, 4, 1);
    izgara->addWidget(m_chkBlok, 5, 1);
    izgara->setColumnStretch(1, 1);
    govde->addWidget(m_frame1);

    m_frame2 = new QGroupBox(
        QStringLiteral("Kullanıcı Yetkileri (Yönetici Olmayan kullanıcıların Yetkilerini Sınırlandırır)"), this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    auto* yetkiDuzeni = new QVBoxLayout(m_frame2);
    m_toolIsaret = cubukYap(m_frame2, QStringLiteral("toolIsaret"));
    QAction* tumu = eylemEkle(m_toolIsaret, QStringLiteral("tumu"), QStringLiteral("Tümünü İşaretle[F7]"));
    QAction* kaldir = eylemEkle(m_toolIsaret, QStringLiteral("kaldir"), QStringLiteral("Tümünü Kaldır[F8]    "));
    // The lambda reads m_lstYetki only when an action is triggered, so it walks the list that is
    // created just below the connects.
    const auto hepsiniIsaretle = [this](bool isaret) {
        for (int i = 0; i < m_lstYetki->count(); ++i)
            m_lstYetki->item(i)->setCheckState(isaret ? Qt::Checked : Qt::Unchecked);
    };
    connect(tumu, &QAction::triggered, this, [hepsiniIsaretle] { hepsiniIsaretle(true); });
    connect(kaldir, &QAction::triggered, this, [hepsiniIsaretle] { hepsiniIsaretle(false); });
    m_lstYetki = new QListWidget(m_frame2);
    m_lstYetki->setObjectName(QStringLiteral("lstYetki"));
    yetkiDuzeni->addWidget(m_toolIsaret);
    yetkiDuzeni->addWidget(m_lstYetki);
    // A stretch factor of 1 lets the rights frame, and with it the list, take the spare height of
    // the long form.
    govde->addWidget(m_frame2, 1);
    govde->addStretch(0);

    // The main toolbar m_bar is not in this list; aktiflik keeps it enabled in both states.
    m_girdiler << m_frame1 << m_frame2 << m_chkAdmin << m_chkBlok << m_lstYetki << m_toolIsaret;

    // The entry boxes in the order they are filled, then the option boxes and the rights list; Enter follows the
    // same chain.
    core::sekmeSirasi({m_txtAdi, m_txtUsername, m_txtSifre, m_txtSifre2, m_chkAdmin, m_chkBlok, m_lstYetki});

    // Ticking the administrator box hides the rights frame and switches to the short height;
    // unticking it shows the frame and restores the long height.
    connect(m_chkAdmin, &QCheckBox::toggled, this, &frmUser::yoneticiDegisti);

    tuslariYakala();

    // The window starts in the long form with the rights frame visible.
    yukseklikAyarla(false);
}

frmUser::~frmUser() = default;

// The width is always 600 pixels, and the long height is 551. The short height adds the toolbar's
// hint, the layout spacing and Frame1's hint, then 66 pixels, then takes off 30. For example, 40 +
// 4 + 200 + 66 − 30 = 280 pixels.
void frmUser::yukseklikAyarla(bool kisa) {
    int yukseklik = piksel(uzunYukseklik) - pencereKenari;
    if (kisa) {
        // The bottom of Frame1 plus 1000 twips, caption and borders included.
        layout()->activate();
        const int frame1Alti = m_bar->sizeHint().height() + layout()->spacing() + m_frame1->sizeHint().height();
        yukseklik = frame1Alti + piksel(1000) - pencereKenari;
    }
    setFixedSize(piksel(pencereGenisligi), yukseklik);
}

// Also runs when kayityukle or ilkHaleGetir change the box with setChecked, because toggled fires
// whenever the state actually changes.
void frmUser::yoneticiDegisti(bool isaretli) {
    m_frame2->setVisible(!isaretli);
    yukseklikAyarla(isaretli);
}

// Used when the user edits their own row and in the first-administrator mode. The administrator
// box keeps its tick but is locked, and the rights frame is hidden whatever that tick is.
void frmUser::gizle() {
    m_chkAdmin->setEnabled(false);
    m_chkBlok->setChecked(false);
    m_chkBlok->setEnabled(false);
    m_frame2->setVisible(false);
    yukseklikAyarla(true);
}

// The items follow the order of core::yetkiBasliklari. kayityukle and kaydet pair that index order
// with core::yetkiTikleri and core::yetkiMetni.
void frmUser::yetkiListesi() {
    m_lstYetki->clear();
    for (const QString& baslik : core::yetkiBasliklari()) {
        auto* oge = new QListWidgetItem(baslik, m_lstYetki);
        oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
        oge->setCheckState(Qt::Unchecked);
    }
}

void frmUser::baglantilar() {}

// Enables or disables every control in m_girdiler at once. "yeni" and "sil" work the other way
// round: they are enabled only in the browse state, and only for an administrator.
void frmUser::aktiflik(bool durum) {
    for (QWidget* w : std::as_const(m_girdiler))
        w->setEnabled(durum);
    m_bar->setEnabled(true);
    kayitDugmeleri(durum);
    // Only an administrator adds and deletes users.
    const bool yonetici = core::yoneticiMi;
    dugme(QStringLiteral("yeni"))->setEnabled(!durum && yonetici);
    dugme(QStringLiteral("sil"))->setEnabled(!durum && yonetici);
    // Entering the edit state marks a new record; kayityukle clears this flag again after it calls
    // aktiflik(true).
    m_yeniKayit = durum;
}

void frmUser::temizle() {
    m_txtAdi->clear();
    m_txtUsername->clear();
    m_txtSifre->clear();
    m_txtSifre2->clear();
    m_yeniKayit = false;
    m_kayitYuklendi = false;
}

// The fields are read into locals first, so a database error or a missing row (which returns
// silently) leaves the form untouched. The stored password is never shown: both password boxes are
// emptied.
void frmUser::kayityukle() {
    QString adi, username, yetkiler;
    bool yonetici = false, bloke = false;
    try {
        core::adoBaglan(m_adoForm, QStringLiteral("select * from tbuser where id=?"), {kno});
        db::Recordset& kayit = m_adoForm.recordset();
        if (kayit.recordCount() == 0) return;
        kayit.moveFirst();
        adi = kayit.value(QStringLiteral("adi")).toString();
        username = kayit.value(QStringLiteral("username")).toString();
        yetkiler = kayit.value(QStringLiteral("yetkiler")).toString();
        yonetici = kayit.value(QStringLiteral("yonetici")).toBool();
        bloke = kayit.value(QStringLiteral("bloke")).toBool();
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("KullaniciYukle001"));
        return;
    }

    m_txtAdi->setText(adi.trimmed());
    m_txtUsername->setText(username.trimmed());
    m_txtSifre->clear();
    m_txtSifre2->clear();
    // This can fire yoneticiDegisti, which switches the rights frame and the window height to
    // match the loaded row.
    m_chkAdmin->setChecked(yonetici);
    m_chkBlok->setChecked(bloke);

    aktiflik(true);
    m_kayitYuklendi = true;
    m_yeniKayit = false;

    // Only an administrator may change the name; the user name of a stored row can never be
    // edited.
    m_txtAdi->setEnabled(core::yoneticiMi);
    m_txtUsername->setEnabled(false);

    // Ticks are applied index by index, up to the shorter of the two lengths. For example, with
    // ten items and six parsed ticks, items 6 to 9 keep whatever tick they already had.
    const QList<bool> tikler = core::yetkiTikleri(yetkiler);
    for (int i = 0; i < m_lstYetki->count() && i < tikler.size(); ++i)
        m_lstYetki->item(i)->setCheckState(tikler.at(i) ? Qt::Checked : Qt::Unchecked);

    // Runs after aktiflik(true) so that the locks gizle sets stay in place.
    if (kno == core::kullaniciId) gizle();
}

// The first check that fails shows a warning and stops the save. A new user needs both password
// boxes filled. A stored user may leave both empty. If the first box is filled, the second must be
// filled, and the two must match. For example, an empty first box with "x" in the second fails
// only the match check.
bool frmUser::kaydet() {
    if (m_txtAdi->text().isEmpty()) {
        uyar(QStringLiteral("Lütfen Kullanıcının Adını ve Soyadını Giriniz."), m_txtAdi);
        return false;
    }
    if (m_txtUsername->text().isEmpty()) {
        uyar(QStringLiteral("Lütfen Programa Girişte Kullanacağınız Kullanıcı Adınızı Giriniz."), m_txtUsername);
        return false;
    }
    if (m_yeniKayit && m_txtSifre->text().isEmpty()) {
        uyar(QStringLiteral("Lütfen Şifrenizi Giriniz."), m_txtSifre);
        return false;
    }
    if (m_txtSifre2->text().isEmpty() && (!m_txtSifre->text().isEmpty() || m_yeniKayit)) {
        uyar(QStringLiteral("Lütfen Şifrenizi Tekrar Giriniz."), m_txtSifre2);
        return false;
    }
    if (m_txtSifre->text() != m_txtSifre2->text()) {
        uyar(QStringLiteral("Şifreleriniz birbiriyle uyuşmuyor. Lütfen Yeniden Giriniz"), m_txtSifre2);
        return false;
    }
    try {
        // The loaded row's own id is left out of the search, so keeping the same name is not a
        // clash; a new user passes 0.
        if (core::kullaniciAdiAlindi(m_txtUsername->text().trimmed(), m_kayitYuklendi ? kno : 0)) {
            uyar(QStringLiteral("Girmiş olduğunuz Kullanıcı Adı bir başka Kullanıcıya aittir. Lütfen bilgilerinizi "
                                "kontrol ediniz."),
                 nullptr);
            return false;
        }
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("KullaniciKaydet001"));
        return false;
    }

    QList<bool> tikler;
    for (int i = 0; i < m_lstYetki->count(); ++i)
        tikler.append(m_lstYetki->item(i)->checkState() == Qt::Checked);

    core::KullaniciBilgisi bilgi;
    bilgi.id = m_yeniKayit ? 0 : kno;
    bilgi.adi = m_txtAdi->text().trimmed();
    bilgi.username = m_txtUsername->text().trimmed();
    // The password is passed exactly as typed, not trimmed, matching the login, which hashes the
    // typed text.
    bilgi.sifre = m_txtSifre->text();
    bilgi.yonetici = m_chkAdmin->isChecked();
    bilgi.bloke = m_chkBlok->isChecked();
    bilgi.yetkiler = core::yetkiMetni(tikler);
    try {
        core::kullaniciKaydet(bilgi);
    } catch (const db::DbError&) {
        // Nothing was stored; the form keeps what was typed.
        core::hataGoster(QStringLiteral("KullaniciKaydet002"));
        return false;
    }

    // In the first-administrator mode, clearing btnKapat and closing with Accepted is what tells
    // the start-up that an administrator was saved.
    if (btnKapat) {
        btnKapat = false;
        done(QDialog::Accepted);
        return true;
    }
    // In the normal case the window goes back to the browse state with the text boxes emptied.
    aktiflik(false);
    temizle();
    return true;
}

void frmUser::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("yeni")) {
        aktiflik(true);
        m_txtAdi->setFocus();
        // kno 0 marks the row as new; the flags are set here as well as by aktiflik.
        kno = 0;
        m_yeniKayit = true;
        m_kayitYuklendi = false;
    } else if (anahtar == QLatin1String("duzelt")) {
        // The finder lists the live users; on a choice it writes kno and calls kayityukle, in its delete mode it
        // marks the chosen user deleted itself.
        if (core::yoneticiMi) {
            // false opens the finder for choosing a row; the "sil" branch passes true for its
            // delete mode.
            araAc(core::arama::kullanicilar, false);
        } else {
            // A user who is not an administrator can only edit their own row.
            kno = core::kullaniciId;
            kayityukle();
        }
    } else if (anahtar == QLatin1String("sil")) {
        araAc(core::arama::kullanicilar, true);
    } else if (anahtar == QLatin1String("kaydet")) {
        kaydet();
    } else if (anahtar == QLatin1String("vazgec")) {
        if (btnKapat) {
            // The first administrator was not made: the program ends at once.
            anaPencereKapatilsin = false;
            done(QDialog::Rejected);
            return;
        }
        aktiflik(false);
        temizle();
    } else if (anahtar == QLatin1String("kapat")) {
        // anaPencereKapatilsin is true only in the first-administrator mode, so only then does the
        // main window run its closing steps before the end.
        anaPencereKapatilsin = btnKapat;
        done(QDialog::Rejected);
    }
    // "yardim" does nothing when clicked; F1 opens the help page.
}

// Returns true when the key was used, so that eventFilter stops it there. F2, F4, F6 and F11 are
// swallowed without any action.
bool frmUser::tusIsle(int tus) {
    const QString anahtar = fonksiyonTusuAnahtari(tus);
    if (!anahtar.isEmpty()) {
        // A button the user may not use is hidden; a visible one acts in every state.
        if (dugme(anahtar)->isVisible()) bar_ButtonClick(anahtar);
        return true;
    }
    switch (tus) {
    case Qt::Key_F1:
        core::yardimAc(objectName());
        return true;
    case Qt::Key_F7:
        m_toolIsaret->findChild<QAction*>(QStringLiteral("tumu"))->trigger();
        return true;
    case Qt::Key_F8:
        m_toolIsaret->findChild<QAction*>(QStringLiteral("kaldir"))->trigger();
        return true;
    case Qt::Key_F2:
    case Qt::Key_F4:
    case Qt::Key_F6:
    case Qt::Key_F11:
        return true;
    case Qt::Key_Escape:
        // In the first-administrator mode Esc ends the program at once; otherwise it closes the window.
        anaPencereKapatilsin = false;
        done(QDialog::Rejected);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves along the chain set up with core::sekmeSirasi in the constructor.
        focusNextChild();
        return true;
    default:
        return false;
    }
}

// Key presses meant for a popup window are passed on untouched. Ctrl and Alt combinations go to
// the base class filter, and keys are handled only while this window is visible.
bool frmUser::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress && isVisible()) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QDialog::eventFilter(nesne, olay);
        if (tusIsle(tus->key())) return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

// Ticks are reset by rebuilding the list. "yeni" and "sil" are hidden for a non-administrator, on
// top of aktiflik disabling them.
void frmUser::formYukle() {
    anaPencereKapatilsin = false;
    baglantilar();
    aktiflik(false);
    yetkiListesi();
    const bool yonetici = core::yoneticiMi;
    dugme(QStringLiteral("yeni"))->setVisible(yonetici);
    dugme(QStringLiteral("sil"))->setVisible(yonetici);
    if (btnKapat) {
        // A new user without moving the focus, then the short form.
        aktiflik(true);
        kno = 0;
        m_yeniKayit = true;
        m_kayitYuklendi = false;
        gizle();
    }
}

void frmUser::ilkHaleGetir() {
    // A closed window opens again as a fresh one: nothing typed, nothing ticked, the rights shown.
    temizle();
    kno = 0;
    // Unticking can fire yoneticiDegisti, but the frame is shown explicitly next, because gizle
    // may have hidden it while the box stayed ticked.
    m_chkAdmin->setChecked(false);
    m_chkBlok->setChecked(false);
    m_lstYetki->clear();
    m_frame2->setVisible(true);
    yukseklikAyarla(false);
    // Closes the form's row source so that the next open starts without the previous user's row.
    m_adoForm.close();
}
