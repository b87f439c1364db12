#pragma once
// The statement of the due-today panel and the text of its member cell.
#include <QDate>
#include <QString>
#include <QVariant>

namespace anapencere {

// The open loans (loan row not returned, copy out) due on the day, from 00:00 to 23:59, of a member, title and
// copy none of which is deleted.
QString gelecekSorgusu(const QDate& gun);
// The member cell: the name, "(", the class, ")" (a missing class gives empty parentheses).
QString gelecekUyeHucresi(const QVariant& isim, const QVariant& sinif);

} // namespace anapencere
