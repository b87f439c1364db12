/*
 * Lays out one page of today's lists: a toolbar, an optional counter, a highlighted caption bar
 * and a read-only grid. Each toolbar button emits its key through komut, and the owner decides
 * what the key does. gecerliSatir tells the owner which row to act on.
 */
#include "mainwindow/bugunlistesi.h"

#include "platform/ui/izgarabasligi.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

BugunListesi::BugunListesi(Tur tur, QWidget* parent) : QWidget(parent), m_tur(tur) {
    // Indexed by Tur; the page's object name tells the three pages apart.
    static const char* sayfaAdlari[] = {"BugunVerilen", "BugunAlanlar", "BugunAlinan"};
    setObjectName(QString::fromLatin1(sayfaAdlari[tur]));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 4);
    l->setSpacing(3);

    m_toolform = new QToolBar(this);
    m_toolform->setObjectName(QStringLiteral("toolform(%1)").arg(int(tur)));
    m_toolform->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolform->setIconSize(QSize(20, 20));
    struct Dugme {
        const char* anahtar;
        QString yazi;
        QStyle::StandardPixmap simge;
    };
    // Four trailing spaces pad each button's text away from the next button.
    const QString bosluk(4, u' ');
    const Dugme yazdir{"yazdir", QStringLiteral("Yazdır [Ctrl+P]") + bosluk, QStyle::SP_FileDialogDetailedView};
    const Dugme oduncIptal{"oduncIptal", QStringLiteral("Ödünç Verme İşlemini İptal Et") + bosluk,
                           QStyle::SP_DialogCancelButton};
    const Dugme iptal{"iptal", QStringLiteral("Geri Alma İşlemini İptal Et") + bosluk, QStyle::SP_ArrowBack};
    const Dugme yenile{"yenile", QStringLiteral("Yenile") + bosluk, QStyle::SP_BrowserReload};
    const Dugme kapat{"kapat", QStringLiteral("Kapat[ESC]") + bosluk, QStyle::SP_DialogCloseButton};
    QList<Dugme> dugmeler;
    // Each page gets its own buttons in toolbar order. Lent-today cancels a loan, and
    // returned-today puts its undo button first and has no refresh.
    if (tur == Verilen)
        dugmeler = {yazdir, oduncIptal, yenile, kapat};
    else if (tur == Alanlar)
        dugmeler = {yazdir, yenile, kapat};
    else
        dugmeler = {iptal, yazdir, kapat};
    for (const Dugme& d : dugmeler) {
        QAction* a = m_toolform->addAction(style()->standardIcon(d.simge), d.yazi);
        const QString anahtar = QString::fromLatin1(d.anahtar);
        a->setObjectName(anahtar);
        // The key is also the action's object name, and it is what BugunListeleri::komut compares
        // against.
        connect(a, &QAction::triggered, this, [this, anahtar] { Q_EMIT komut(anahtar); });
    }
    l->addWidget(m_toolform);

    // Only the first two pages get a counter, so sayac() stays nullptr on the returned-today page.
    if (tur != Alinan) {
        m_sayac = new QLabel(this);
        m_sayac->setObjectName(QStringLiteral("lblInfo(%1)").arg(int(tur)));
        QFont f = m_sayac->font();
        f.setBold(true);
        m_sayac->setFont(f);
        l->addWidget(m_sayac);
    }

    // The grid's caption bar.
    m_baslik = new platform::IzgaraBasligi(this);
    m_baslik->setAutoFillBackground(true);
    QPalette p = m_baslik->palette();
    // The bar takes the active highlight colours so it reads like a selected title above the grid.
    p.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
    m_baslik->setPalette(p);
    m_baslik->setAlignment(Qt::AlignCenter);
    m_baslik->setContentsMargins(2, 2, 2, 2);
    l->addWidget(m_baslik);

    m_izgara = new QTableView(this);
    m_izgara->setObjectName(tur == Alanlar ? QStringLiteral("gridAlanlar")
                                           : QStringLiteral("gridKitaplar(%1)").arg(tur == Verilen ? 0 : 1));
    m_izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    m_izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_izgara->verticalHeader()->setDefaultSectionSize(20);
    m_izgara->verticalHeader()->setFixedWidth(18);
    // Stretch factor 1 gives the grid all the height the toolbar, counter and caption leave.
    l->addWidget(m_izgara, 1);
}

int BugunListesi::gecerliSatir() const {
    // Both a grid without a model and an empty model count as empty.
    if (!m_izgara->model() || m_izgara->model()->rowCount() == 0) return -1;
    const QModelIndex i = m_izgara->currentIndex();
    // With rows but no current index, the first row is taken, so a command acts on row 0.
    return i.isValid() ? i.row() : 0;
}
