#pragma once
// What the tests of the book label window share: the preview's test home (every box answered and recorded),
// the registry root, the book label windows registered, and helpers that open the window, find its controls
// and write the label settings.
#include "booklabels/etiketpencereleri.h"
#include "booklabels/frmbarkodyap.h"
#include "core/kalicilik.h"
#include "reports/frmraporortami.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>

namespace etikettest {

class BarkodYapOrtami : public raportest::FrmRaporOrtami {
protected:
    void SetUp() override {
        FrmRaporOrtami::SetUp();
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        etiket::etiketPencereleriniKaydet();
    }

    static QString anahtar() { return core::regKok + QStringLiteral("\\Settings\\Barkod"); }
    static void ayar(const char* ad, qint32 deger) {
        core::regSayiYaz(core::Hive::CurrentUser, anahtar(), QString::fromUtf8(ad), deger);
    }
    static qint32 ayarOku(const char* ad) {
        return core::regSayiOku(core::Hive::CurrentUser, anahtar(), QString::fromUtf8(ad));
    }
    // A design in millimetres on A4: label en × boy, all margins kenar, both gaps bosluk.
    static void mmA4(int en, int boy, int kenar = 0, int bosluk = 0) {
        ayar("OlcuBirimi", 1);
        ayar("Kağıt Tipi", 1);
        ayar("EnBarkod", en);
        ayar("BoyBarkod", boy);
        for (const char* ad : {"UstBosluk", "SolBosluk", "AlttanBosluk", "SagdanBosluk"}) ayar(ad, kenar);
        ayar("SagBosluk", bosluk);
        ayar("AltBosluk", bosluk);
        ayar("BarkodCizgi", 1);
    }

    static frmBarkodYap* ac() {
        auto* w = core::Pencereler::pencere<frmBarkodYap>(QStringLiteral("frmBarkodYap"));
        w->show();
        return w;
    }
    template <typename T = QLineEdit> static T* kontrol(QWidget* w, const char* ad) {
        return w->findChild<T*>(QString::fromLatin1(ad));
    }
    static QString metin(QWidget* w, const char* ad) { return kontrol(w, ad)->text(); }
    // Types into a box as a user does (the box's edit signals run).
    static void yaz(QWidget* w, const char* ad, const QString& deger) {
        QLineEdit* kutu = kontrol(w, ad);
        kutu->selectAll();
        kutu->insert(deger);
    }
};

} // namespace etikettest
