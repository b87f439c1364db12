#pragma once
// An .xls (Excel 97-2003) workbook (used inside the reader), read through libfreexl in a process of its own
// (the TarvexXlsOkuyucu program beside this one), since the library is not safe on damaged files: a crash, a
// hang or output that makes no sense there is an unreadable file here. The library gives numbers without their
// formats (they show as General) and no merged ranges; dates and times come as such.
#include "platform/excel/kitapkaynagi.h"

#include <QByteArray>
#include <QList>

namespace platform {

class XlsKaynagi : public KitapKaynagi {
public:
    bool ac(const QString& yol, QString& hata) override;
    QStringList sayfaAdlari() const override { return m_adlar; }
    bool sayfaOku(int sira, SayfaVerisi& veri, QString& hata) override;

    // The reader program and how long it may take; an empty program is the one beside this program or,
    // failing that, the one of the build. For tests.
    static void okuyucuAyarla(const QString& program, int zamanAsimiMs);

private:
    struct Kayit {
        char etiket;
        QByteArray yuk;
    };
    // Runs the reader on the file with the given arguments; false with a message when it cannot be run,
    // fails, takes too long or gives an answer that is not well-formed.
    bool calistir(const QStringList& argumanlar, QList<Kayit>& kayitlar, QString& hata) const;
    QString hataMetni(const QByteArray& yuk) const;

    QString m_yol;
    QStringList m_adlar;
};

} // namespace platform
