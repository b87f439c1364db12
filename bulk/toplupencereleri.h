#pragma once
// Registers the bulk windows: frmTopluKitap, frmTopluRaf, frmTopluUye, frmTopluUyeGrp, frmTopluKitapSil,
// frmTopluUyeSil and frmTopluUyeFoto.
#include <QComboBox>
#include <QString>
#include <QStringList>

class QKeyEvent;
namespace core {
class KayitPenceresi;
}

namespace toplu {

// The keys of the bulk windows without a list: F1 the help page, F2 "duzelt", F6 "atemizle", Esc closes. True
// when the key was taken.
bool duzTusu(core::KayitPenceresi* pencere, QKeyEvent* tus);

void topluPencereleriniKaydet();

// The distinct values of a statement's first column, Null left out; the empty text as bosKayit when given,
// else left out. Errors: db::DbError.
QStringList degerListesi(const QString& sql, const QString& bosKayit = QString());
// Fills an editable combo with a list, its text left empty.
void listeDoldur(QComboBox* kutu, const QStringList& degerler);
// A drop-down of fixed items, objectName ad, at index 0.
QComboBox* secimKutusu(QWidget* ust, const QString& ad, const QStringList& secenekler);
// An editable data combo, objectName ad.
QComboBox* veriKutusu(QWidget* ust, const QString& ad);

} // namespace toplu
