// The drop-downs that take free text keep what the user types: no window's drop-down fills in the rest of a listed
// value by itself.
#include "anapencere_ortam.h"
#include "core/kayitlipencereler.h"
#include "mainwindow/tumpencereler.h"

#include <QComboBox>
#include <QCompleter>

using namespace anapencere_test;

namespace {

class AcilirKutular : public AnaPencereOrtami {};

// Every registered window is built, shown, searched for editable combo boxes and then removed; a
// box is listed as completing when it has any completer or an insert policy other than NoInsert,
// and the list names the window and the box.
TEST_F(AcilirKutular, NoEditableDropDownOfAnyWindowCompletesByItself) {
    veritabaniHazir();
    kullaniciOl(true, {});
    anapencere::tumPencereleriKaydet();
    ASSERT_NE(anaPencere(), nullptr);
    QStringList tamamlayanlar;
    int yazilabilir = 0;
    for (const QString& ad : core::kayitliPencereler()) {
        QWidget* w = core::Pencereler::pencere(ad);
        ASSERT_NE(w, nullptr) << ad.toStdString();
        w->show();
        QCoreApplication::processEvents();
        for (const QComboBox* kutu : w->findChildren<QComboBox*>()) {
            if (!kutu->isEditable()) continue;
            ++yazilabilir;
            if (kutu->completer() || kutu->insertPolicy() != QComboBox::NoInsert)
                tamamlayanlar << ad + QLatin1Char('.') + kutu->objectName();
        }
        w->hide();
        core::Pencereler::kaldir(ad);
        // Runs any pending deferred deletions, so the removed window is destroyed before the next
        // one is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // More than ten editable boxes must be found, so a search that finds none cannot pass the
    // test.
    EXPECT_GT(yazilabilir, 10);
    EXPECT_TRUE(tamamlayanlar.isEmpty()) << tamamlayanlar.join(u'\n').toStdString();
}

} // namespace
