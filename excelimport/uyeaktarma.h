#pragma once
// The member import run: each sheet row becomes a new member or overwrites the live member it matches by TC
// number or by member number, under the duplicate options. Both duplicate tests are indexed queries on the
// live members, so a row meets the members written by earlier rows of a real run.
#include "excelimport/aktarmacalismasi.h"

#include <QDate>

namespace excelaktarma {

class UyeAktarma : public AktarmaCalismasi {
public:
    UyeAktarma(const platform::ExcelOkuyucu& okuyucu, const AktarmaAyarlari& ayarlar);

    // The member number of a scanned EAN-13 code: the check digit drops, at most the last 10 digits remain, in
    // plain digits ("0000000001236" and "1236" give "123", "123" gives "12").
    static QString okunanNumara(const QString& numara);
    // A cell that reads as a date: a date cell, or a text d.M.yyyy, d/M/yyyy or yyyy-MM-dd.
    static std::optional<QDate> tarihOku(const platform::ExcelHucre& hucre);

protected:
    SatirSonucu isle() override;

private:
    qint32 ilkUye(const QString& sql, const QString& deger);
    bool yaz(bool yeni, qint32 hedefId, const QString& numara);
};

} // namespace excelaktarma
