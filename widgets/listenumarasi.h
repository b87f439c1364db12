#pragma once
// How the work lists turn a typed, scanned or pushed number into the stored form they look up.
#include <QString>

namespace widgets {

// A book number of the book work list. kutuMetni is the number box's text (at most 13 characters); it is
// left-filled with "0" to 13 characters. Only when the number was typed or scanned (bulformu false) and the
// book reader option is ticked:
//   13 characters c1..c13 (an EAN-13 scan)  -> "0" c1..c12
//   12 characters c1..c12                   -> "00" c1..c11
//   fewer than 12 characters                -> the number's value left-filled with "0" to 13 characters; the box
//                                              then shows the number completed to its EAN-13 code (kutuMetni is
//                                              set to it).
QString kitapListeNumarasi(QString& kutuMetni, bool okuyucu, bool bulformu);

// A member number of the member work lists: eklenecek left-filled with "0" to 13 characters; with the member
// reader option "0" followed by the first 12 characters of that (the check digit dropped). A member matches
// when its number equals the trimmed eklenecek or this text.
QString uyeListeNumarasi(const QString& eklenecek, bool okuyucu);

} // namespace widgets
