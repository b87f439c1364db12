#pragma once
// The first steps of a start: the home folder, the supplied database and its upgrade.
#include <QString>
#include <QStringList>

namespace anapencere {

// Sets up the installation named by the arguments, creates the database when it is missing and brings it up
// to date. Returns an empty text on success, else the message to show.
QString veritabaniHazirla(const QStringList& arguments);

} // namespace anapencere
