#pragma once
// The class promotion's rules and its one pass over the members, without a window. A class's level is the
// number its text starts with, as the database's Val reads it. Promoting a class raises only that leading number
// ("9-A" -> "10-A", "1-10" -> "2-10"); the classes of the highest level go to the graduate group.
#include "platform/db/connection.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace sayim {

struct SinifSatiri {
    QString sinif;  // the class text as stored
    double duzey = 0; // its level
    QString yeni;   // the planned text: empty, "Değişiklik Yok" or the new text
};

// "Değişiklik Yok".
QString degisiklikYok();

// The distinct, non-empty class texts of the members that are not soft-deleted, highest level first.
QVector<SinifSatiri> siniflariOku(db::Connection& cn);
// Clears the guard of every member that is not soft-deleted.
void korumayiTemizle(db::Connection& cn);

// The bounds proposed for a class list: the highest level and the lowest, each as a whole level from 0 to 15
// (a fraction gives its whole part); nothing for an empty list.
std::optional<int> onerilenEnBuyuk(const QVector<SinifSatiri>& siniflar);
std::optional<int> onerilenEnKucuk(const QVector<SinifSatiri>& siniflar);

// The planned text of one class for the bounds: "Değişiklik Yok" outside them (and for a level that is not whole),
// the graduate group at the highest level, else the text with its leading number raised by one ("Değişiklik Yok"
// for a text that does not start with a number).
QString yeniSinif(const SinifSatiri& satir, int enKucuk, int enBuyuk, const QString& mezun);

// Whether a row's planned text is applied: not empty, not "Değişiklik Yok" and not the class text itself.
bool uygulanacak(const SinifSatiri& satir);

// The applied rows whose new text, as the apply writes it (trimmed), is longer than `boyut` characters, each as
// "class==>new text", in the rows' order.
QStringList sigmayanlar(const QVector<SinifSatiri>& satirlar, int boyut);

// Applies the rows in order, in one transaction: each applied row moves the members of its class (not
// soft-deleted, not archived, not moved yet in this pass) to its new text and marks them moved; with arsivle the
// rows whose level is enBuyuk also archive those members. The guard is cleared at the end. adim(i) runs after
// row i (0-based), applied or not. Answers the number of applied rows. On an error nothing is changed and
// db::DbError reaches the caller.
int sinifAtlat(db::Connection& cn, const QVector<SinifSatiri>& satirlar, std::optional<int> enBuyuk, bool arsivle,
               const std::function<void(int)>& adim);

} // namespace sayim
