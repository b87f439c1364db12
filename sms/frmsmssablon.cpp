/*
 * Keeps the SMS templates of tbSMSSablon: the templates that are neither deleted nor hidden are
 * listed by name in a one-column grid, the current row loads into the name and content boxes, and
 * the boxes are saved as a new or edited template, soft-deleted or sent on. The grid shows
 * m_adoForm's model, and gridBagla rebinds it after each change with the row-change handler muted
 * through m_listeTakip. m_yeni and m_duzenle choose between adding a row and rewriting the row
 * with m_id, and which of "Yeni" and "Vazgeç" show. "Gönder" writes the stored text into the
 * txtSMSMetni box of the window named in frmTip.
 */
#include "sms/frmsmssablon.h"

#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "platform/db/dberror.h"
#include "platform/db/turkish.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"
#include "sms/smsprotokol.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;

namespace {

// The query lists live, visible rows in name order, and it selects silindi so that kaydet(true)
// can set it on the listed row.
const QString listeSorgusu = QStringLiteral(
    "select id,sablonadi,metin,silindi from tbSMSSablon where silindi=false and gizli=false order by sablonadi");

} // namespace

frmSMSSablon::frmSMSSablon(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmSMSSablon"));
    setWindowTitle(QStringLiteral("SMS Şablonları"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // These keys are the strings bar_ButtonClick compares; "gonder" stays hidden (ilkHaleGetir)
    // until gonderGoster shows it.
    kayitCubuguKur({{u"yeni", u"Yeni", u"Yeni bir kullanıcı kaydı ekleyin"},
                    {u"sil", u"Sil", u"Kullanııcı kaydını silmek için tıklayın"},
                    {u"kaydet", u"Kaydet", u"Formu kaydetmek için tıklayın"},
                    {u"vazgec", u"Vazgeç", u"Kayıt işleminden vazgeçmek için tıklayın"},
                    {u"gonder", u"Gönder"},
                    {u"kapat", u"Kapat[ESC]", u"formu kapatmak için tıklayın"}});

    m_txtAdi = new QLineEdit(this);
    m_txtAdi->setObjectName(QStringLiteral("txtAdi"));
    m_txtAdi->setMaxLength(30);
    m_txtSMSMetni = new QPlainTextEdit(this);
    m_txtSMSMetni->setObjectName(QStringLiteral("txtSMSMetni"));
    m_txtSMSMetni->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_lblUzunluk = new QLabel(QStringLiteral("[0]-Mesaj:1"), this);
    m_lblUzunluk->setObjectName(QStringLiteral("lblUzunluk"));
    m_txtAra = new QLineEdit(this);
    m_txtAra->setObjectName(QStringLiteral("txtAra"));
    m_txtAra->setMaxLength(30);
    m_btnAra = new QPushButton(QStringLiteral("Ara"), this);
    m_btnAra->setObjectName(QStringLiteral("btnAra"));
    m_btnTemizle = new QPushButton(QStringLiteral("Temizle"), this);
    m_btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    // Neither button acts as the dialog's default, so Return does not press them.
    for (QPushButton* b : {m_btnAra, m_btnTemizle})
        b->setAutoDefault(false);
    m_gridListe = new QTableView(this);
    m_gridListe->setObjectName(QStringLiteral("gridListe"));
    m_gridListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridListe->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridListe->verticalHeader()->hide();
    m_gridListe->setModel(m_adoForm.model());
    m_adoForm.model()->setHeader(QStringLiteral("sablonadi"), QStringLiteral("Şablon Adı"));
    // A row change loads that template only while m_listeTakip is set and the list has rows, so
    // rebinding or the save path does not pull a row into the boxes.
    connect(m_gridListe->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_listeTakip && m_adoForm.model()->rowCount() > 0) kayityukle();
    });

    auto* sol = new QGridLayout;
    sol->addWidget(new QLabel(QStringLiteral("Şablon Adı"), this), 0, 0);
    sol->addWidget(m_txtAdi, 0, 1);
    sol->addWidget(new QLabel(QStringLiteral("Şablon İçeriği"), this), 1, 0, Qt::AlignTop);
    sol->addWidget(m_txtSMSMetni, 1, 1);
    sol->addWidget(m_lblUzunluk, 2, 1);
    auto* aramaSatiri = new QHBoxLayout;
    aramaSatiri->addWidget(new QLabel(QStringLiteral("Ara"), this));
    aramaSatiri->addWidget(m_txtAra, 1);
    aramaSatiri->addWidget(m_btnAra);
    aramaSatiri->addWidget(m_btnTemizle);
    auto* sag = new QVBoxLayout;
    sag->addLayout(aramaSatiri);
    sag->addWidget(m_gridListe);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 1);
    govde->addLayout(sag, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setMenuBar(m_bar);
    duzen->addLayout(govde);
    resize(760, 380);

    // The length label is recomputed from the whole text on every edit; it starts as "[0]-Mesaj:1"
    // for the empty box.
    connect(m_txtSMSMetni, &QPlainTextEdit::textChanged, this,
            [this] { m_lblUzunluk->setText(sms::uzunlukMetni(m_txtSMSMetni->toPlainText())); });
    connect(m_btnAra, &QPushButton::clicked, this, &frmSMSSablon::ara);
    connect(m_btnTemizle, &QPushButton::clicked, this, &frmSMSSablon::aramaTemizle);
    tuslariYakala();
    // The recordset is left closed here, so the grid stays empty until yukle binds it.
    ilkHaleGetir();
}

frmSMSSablon::~frmSMSSablon() = default;

void frmSMSSablon::yukle() {
    // Later calls do nothing, so a second yukle does not rebind the list or clear the boxes
    // (yeniKayit empties them).
    if (m_yuklendi) return;
    m_yuklendi = true;
    formYukle();
}

void frmSMSSablon::formYukle() {
    m_listeTakip = true;
    yeniKayit();
}

void frmSMSSablon::ilkHaleGetir() {
    // Each reset forgets the receiving window, hides "Gönder" and closes the list.
    frmTip.clear();
    dugme(QStringLiteral("gonder"))->setVisible(false);
    m_txtAra->clear();
    m_id = 0;
    m_yeni = true;
    m_duzenle = false;
    m_txtAdi->clear();
    m_txtSMSMetni->clear();
    m_adoForm.close();
}

void frmSMSSablon::baglantilar() {
    core::adoBaglan(m_adoForm, listeSorgusu);
}

void frmSMSSablon::gridBagla() {
    // The handler is muted while binding and restored afterwards, whatever its earlier value.
    const bool takip = m_listeTakip;
    m_listeTakip = false;
    try {
        baglantilar();
    } catch (const db::DbError&) {
        // The grid shows what could be bound.
    }
    db::RecordsetModel* model = m_adoForm.model();
    for (int c = 0; c < model->columnCount(); ++c) {
        const int alan = model->fieldIndexOfColumn(c);
        const bool gorunur = alan >= 0 && m_adoForm.recordset().isOpen() &&
                             m_adoForm.recordset().field(alan).name.compare(u"sablonadi", Qt::CaseInsensitive) == 0;
        m_gridListe->setColumnHidden(c, !gorunur);
        // Only the sablonadi column is shown, 5000 / 15 = 333 wide in integer division.
        if (gorunur) m_gridListe->setColumnWidth(c, 5000 / 15);
    }
    // Every row is shown again, which drops any search filter left by ara.
    for (int r = 0; r < model->rowCount(); ++r)
        m_gridListe->setRowHidden(r, false);
    m_listeTakip = takip;
}

void frmSMSSablon::durumDugmeleri() {
    dugme(QStringLiteral("yeni"))->setVisible(m_yeni);
    dugme(QStringLiteral("vazgec"))->setVisible(m_duzenle);
}

void frmSMSSablon::yeniKayit() {
    // The list is rebound before the boxes are cleared, so the grid shows the last save or delete.
    gridBagla();
    m_id = 0;
    m_yeni = true;
    m_duzenle = false;
    m_txtAdi->clear();
    m_txtSMSMetni->clear();
    durumDugmeleri();
}

int frmSMSSablon::listeSatiri() const {
    const QModelIndex i = m_gridListe->currentIndex();
    // Without a current index, the first row is used when rows exist, else -1; for example three
    // rows and no selection give 0.
    return i.isValid() ? i.row() : (m_adoForm.model()->rowCount() > 0 ? 0 : -1);
}

bool frmSMSSablon::satiraGit(int satir) {
    db::Recordset& rs = m_adoForm.recordset();
    if (!rs.isOpen() || satir < 0 || satir >= rs.recordCount()) return false;
    // Grid rows count from 0 and absolute positions from 1, so row 2 goes to position 3; -1,
    // out-of-range rows or a closed recordset return false untouched.
    rs.setAbsolutePosition(satir + 1);
    return true;
}

void frmSMSSablon::kayityukle() {
    // Nothing changes when the row cannot be reached; on a read error the state stays new, though
    // the boxes may already hold part of the row.
    if (!satiraGit(listeSatiri())) return;
    try {
        const db::Recordset& rs = m_adoForm.recordset();
        m_id = rs.value(QStringLiteral("id")).toInt();
        m_txtAdi->setText(rs.value(QStringLiteral("sablonadi")).toString());
        m_txtSMSMetni->setPlainText(rs.value(QStringLiteral("metin")).toString());
    } catch (const db::DbError&) {
        return;
    }
    // The edit state is entered only after all three fields were read.
    m_duzenle = true;
    m_yeni = false;
    durumDugmeleri();
}

void frmSMSSablon::kaydet(bool sil) {
    if (sil) {
        // The row deleted is the grid's current row, moved to by satiraGit, not a lookup by m_id.
        if (!satiraGit(listeSatiri())) return;
        try {
            db::Recordset& rs = m_adoForm.recordset();
            rs.setValue(QStringLiteral("silindi"), true);
            rs.update();
        } catch (const db::DbError&) {
            m_adoForm.recordset().cancelUpdate();
            core::hataGoster(QStringLiteral("SMSSablon001"));
        }
        // The list is rebound after a delete, failed or not, so the row leaves the grid.
        gridBagla();
        return;
    }

    if (m_txtAdi->text().isEmpty()) {
        Ui::message(core::programBasligi(), QStringLiteral("Lütfen Şablon Adını Giriniz"), Ui::Ok,
                    Ui::Icon::Information);
        m_txtAdi->setFocus();
        return;
    }
    if (m_txtSMSMetni->toPlainText().isEmpty()) {
        Ui::message(core::programBasligi(), QStringLiteral("Lütfen Şablon için içerik giriniz"), Ui::Ok,
                    Ui::Icon::Information);
        m_txtSMSMetni->setFocus();
        return;
    }

    // Duplicate check on the trimmed name among live templates; when editing, the own id is
    // excluded, so saving template 7 under its own name runs "... and id<>7" and finds none.
    QString sorgu = QStringLiteral("select count(*) as adet from tbSMSSablon where silindi=false and sablonadi=?");
    QVariantList degerler{core::bosluklariKirp(m_txtAdi->text())};
    if (m_duzenle) {
        sorgu += QStringLiteral(" and id<>?");
        degerler << m_id;
    }
    core::sqlAc(sorgu, false, degerler);
    int adet = 0;
    // A failed read leaves adet at 0, so the save goes ahead.
    try {
        adet = core::ortakRs1().value(QStringLiteral("adet")).toInt();
    } catch (const db::DbError&) {
    }
    // The shared recordset opened by sqlAc is closed before the save either way.
    core::baglantiKapat(1);
    if (adet > 0) {
        Ui::message(core::programBasligi(), QStringLiteral("Yazdığınız şablon zaten kayıtlı"), Ui::Ok,
                    Ui::Icon::Warning);
        return;
    }

    try {
        db::Recordset& rs = m_adoForm.recordset();
        if (m_yeni) {
            rs.addNew();
        } else {
            // The cursor may sit on another row after grid moves, so the row with m_id is searched
            // from the first; a missing row takes the error path through the thrown DbError.
            bool bulundu = false;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                if (rs.value(QStringLiteral("id")).toInt() == m_id) {
                    bulundu = true;
                    break;
                }
            }
            if (!bulundu) throw db::DbError(QStringLiteral("the template is no longer listed"));
        }
        rs.setValue(QStringLiteral("sablonadi"), m_txtAdi->text());
        // The content is stored through bosluklariKirp; the name is stored as typed.
        rs.setValue(QStringLiteral("metin"), core::bosluklariKirp(m_txtSMSMetni->toPlainText()));
        rs.setValue(QStringLiteral("silindi"), false);
        rs.update();
    } catch (const db::DbError&) {
        // A pending change is cancelled only when the recordset is open and editing; the boxes
        // keep their text for another try.
        if (m_adoForm.recordset().isOpen() && m_adoForm.recordset().editing()) m_adoForm.recordset().cancelUpdate();
        core::hataGoster(QStringLiteral("SMSSablon001"));
        return;
    }
    // After a good save the list is rebound and the boxes return to the new state.
    yeniKayit();
}

void frmSMSSablon::ara() {
    const QString aranan = m_txtAra->text();
    // An empty search leaves the current filter as it is.
    if (aranan.isEmpty()) return;
    const QString buyuk = db::turkish::upper(aranan);
    db::RecordsetModel* model = m_adoForm.model();
    int sutun = -1;
    // The column searched is the last visible one, normally sablonadi; with none visible nothing
    // is filtered.
    for (int c = 0; c < model->columnCount(); ++c)
        if (!m_gridListe->isColumnHidden(c)) sutun = c;
    if (sutun < 0) return;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QString ad = model->data(model->index(r, sutun)).toString();
        // Both sides are upper-cased by Turkish rules, so the match ignores case, with dotted and
        // dotless i paired as in Turkish.
        m_gridListe->setRowHidden(r, !db::turkish::upper(ad).contains(buyuk));
    }
}

void frmSMSSablon::aramaTemizle() {
    m_txtAra->clear();
    for (int r = 0; r < m_adoForm.model()->rowCount(); ++r)
        m_gridListe->setRowHidden(r, false);
}

void frmSMSSablon::sablonAc(const QString& alici) {
    // An unavailable window does nothing; otherwise the receiver is set and "Gönder" shown before
    // the modal run.
    auto* s = core::Pencereler::pencere<frmSMSSablon>(QStringLiteral("frmSMSSablon"));
    if (!s) return;
    s->frmTip = alici;
    s->gonderGoster();
    s->exec();
}

void frmSMSSablon::sablonKaydet(const QString& metin) {
    auto* s = core::Pencereler::pencere<frmSMSSablon>(QStringLiteral("frmSMSSablon"));
    if (!s) return;
    // The window is loaded first because loading clears the boxes; the text written afterwards
    // stays in the content box.
    s->yukle();
    s->txtSMSMetni()->setPlainText(metin);
    s->exec();
}

void frmSMSSablon::gonderGoster() {
    dugme(QStringLiteral("gonder"))->setVisible(true);
}

void frmSMSSablon::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("yeni") || anahtar == QLatin1String("vazgec")) {
        yeniKayit();
    } else if (anahtar == QLatin1String("kaydet")) {
        // The handler is muted while saving so cursor moves and rebinding do not reload a row, and
        // "Yeni" shows and "Vazgeç" hides whatever kaydet's outcome.
        m_listeTakip = false;
        kaydet(false);
        dugme(QStringLiteral("yeni"))->setVisible(true);
        dugme(QStringLiteral("vazgec"))->setVisible(false);
        m_listeTakip = true;
    } else if (anahtar == QLatin1String("sil")) {
        if (m_adoForm.model()->rowCount() == 0) {
            Ui::message(core::programBasligi(), QStringLiteral("Silinecek kayıt mevcut değil"), Ui::Ok,
                        Ui::Icon::Critical);
            return;
        }
        // m_id 0 means no template is loaded, even when the grid has a current row.
        if (m_id == 0) {
            Ui::message(QString(), QStringLiteral("Listeden kayıt seçiniz."), Ui::Ok, Ui::Icon::Critical);
            return;
        }
        // The grid's current row is reloaded before asking, so the question and the delete concern
        // the same row; either answer ends in the new state.
        kayityukle();
        if (Ui::message(QStringLiteral("Sil"), QStringLiteral("Bu kaydı silmek istediğinize emin misiniz?"),
                        Ui::Yes | Ui::No, Ui::Icon::Question) == Ui::Yes)
            kaydet(true);
        yeniKayit();
    } else if (anahtar == QLatin1String("gonder")) {
        if (frmTip == QLatin1String("frmSMS") || frmTip == QLatin1String("frmSMSGrup")) {
            if (m_id == 0) {
                Ui::message(core::programBasligi(), QStringLiteral("Listeden kayıt seçiniz."), Ui::Ok,
                            Ui::Icon::Critical);
                return;
            }
            // The stored text goes, not edits of the box.
            kayityukle();
            QWidget* alici = core::Pencereler::varsa(frmTip);
            // When the receiving window or its txtSMSMetni box is not found, no text is passed,
            // but the dialog still closes with accept.
            if (auto* kutu = alici ? alici->findChild<QPlainTextEdit*>(QStringLiteral("txtSMSMetni")) : nullptr)
                kutu->setPlainText(m_txtSMSMetni->toPlainText());
            frmTip.clear();
            accept();
        } else {
            // Any other receiver only clears frmTip; the window stays open.
            frmTip.clear();
        }
    } else if (anahtar == QLatin1String("kapat")) {
        reject();
    }
}

bool frmSMSSablon::eventFilter(QObject* nesne, QEvent* olay) {
    // Keys that acilirPencereninTusu claims pass on unfiltered.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        // Only unmodified keys are handled: Escape closes with reject, and Return or Enter moves
        // focus to the next child and is consumed.
        if (!(tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (tus->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
            if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
    }
    return core::KayitPenceresi::eventFilter(nesne, olay);
}
