#include "platform/ui/dosyadialogu.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace platform {

namespace {

// The columns of Qt's file list.
constexpr int boyutSutunu = 1;
constexpr int tarihSutunu = 3;

// The file list with its sizes and dates written in the program's locale.
class YerelDosyaListesi : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indeks, int rol) const override {
        if (rol == Qt::DisplayRole && (indeks.column() == boyutSutunu || indeks.column() == tarihSutunu)) {
            if (const auto* dosyalar = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QModelIndex kaynak = mapToSource(indeks);
                if (indeks.column() == tarihSutunu)
                    return QLocale().toString(dosyalar->lastModified(kaynak), QLocale::ShortFormat);
                if (!dosyalar->isDir(kaynak)) return QLocale().formattedDataSize(dosyalar->size(kaynak));
            }
        }
        return QIdentityProxyModel::data(indeks, rol);
    }
};

// The program's locale in the dialog's list, and room for its dates.
void duzenle(QFileDialog& dialog) {
    dialog.setProxyModel(new YerelDosyaListesi(&dialog));
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (liste == nullptr) return;
    // Room for the latest date and time of the year, or for the column's caption when that is wider.
    QHeaderView* baslik = liste->header();
    const QString ornek =
        QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    const int pay = 2 * liste->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 8;
    const QString sutunAdi = liste->model()->headerData(tarihSutunu, Qt::Horizontal).toString();
    const int genislik = std::max(liste->fontMetrics().horizontalAdvance(ornek) + pay,
                                  baslik->fontMetrics().horizontalAdvance(sutunAdi) + pay);
    if (baslik->sectionSize(tarihSutunu) < genislik) baslik->resizeSection(tarihSutunu, genislik);
}

} // namespace

QString dosyaDialogu(QWidget* sahip, DosyaDialogTuru tur, const QString& baslik, const QString& klasor,
                     const QString& suzgec, QFileDialog::Options secenekler) {
    QFileDialog dialog(sahip, baslik, klasor, tur == DosyaDialogTuru::Klasor ? QString() : suzgec);
    // Qt's own dialog, which speaks the program's language, rather than the desktop's.
    dialog.setOptions(secenekler | QFileDialog::DontUseNativeDialog);
    switch (tur) {
    case DosyaDialogTuru::Ac:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case DosyaDialogTuru::Kaydet:
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case DosyaDialogTuru::Klasor:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    duzenle(dialog);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace platform
