#pragma once
// Procedures that windows of every subsystem share: the standard error box, the help page, the basket mark,
// removing a member's photo and deleting a book title. Every box goes through platform::Ui.
#include <QString>
#include <QtGlobal>

namespace core {

// The program's own title, on its message boxes and in the main window's caption: "Tarvex Rorovuvav Zelta".
QString programBasligi();

// The standard error box: critical icon, OK, title "Hata", the text "Hata Kodu:" followed by the code, then
// "Beklenmeyen bir hata oluştu. Hata oluşumu devam ederse" and "Lütfen Program Yapımcınızla görüşünüz", the
// lines separated by CR LF. Callers pass a short code naming the place of the failure.
void hataGoster(const QString& hataKodu);

// Opens the help page of a page key (blanks around it removed) in the default browser: the installation's
// help address followed by "yardim.php?program=roduzaviv&sayfa=" and the key. Only an http or https address
// is opened; anything else does nothing. When no browser takes the address, an information box gives it.
void yardimAc(const QString& sayfa);

// Sets the basket mark isaretli of one row of kitap (kitapTablosu true) or uye to the mark. Errors are ignored.
void isaretDegistir(bool kitapTablosu, qint32 id, bool isaret);

// Deletes the member's photo, data/Foto/<md5 of the key without blanks around it>.jpg under the home folder.
// A member without a photo, and every error, does nothing.
void uyeFotoSil(const QString& uyeAnahtari);

// Deletes a book title after its checks and the user's confirmation:
// - refuses (a warning box with the number of copies on loan) while any live copy of the title is on loan;
// - otherwise asks, telling how many live copies the title has; on Yes marks the title row and its live
//   copies deleted (silindi, silen = kullaniciGorunen, silinme = today) in one transaction.
// Answers true only when the title was deleted. When the writes fail, nothing is changed, the standard error
// box shows the code "KitapSil001" and the answer is false. When the copies cannot be read, db::DbError
// reaches the caller. Uses shared pair 1: do not call it while a caller still reads that pair.
bool kitapSil(qint32 kitapId);

} // namespace core
