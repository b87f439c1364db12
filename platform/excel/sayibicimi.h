#pragma once
// An Excel number format ("General", "@", "#,##0.00 TL", "dd.mm.yyyy", ...): what kind of value it shows and
// the text a number gets under it, in the Turkish form (decimal comma, "." between thousands).
// Supported: up to four sections (positive;negative;zero;text), digit placeholders 0 # ?, the decimal point,
// thousands grouping and scaling commas, per cent, scientific notation, quoted and escaped literals, "_x" and
// "*x", colours and conditions in brackets (ignored) and currency texts "[$TL-41F]". Fractions show as General.
// Dates and times are shown in one fixed form (dd.MM.yyyy, HH:mm or HH:mm:ss), whatever the format's own order.
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace platform {

class SayiBicimi {
public:
    enum class Tur { Genel, Metin, Tarih, Sayi };

    explicit SayiBicimi(const QString& kod = QString());
    // The format of a built-in format number of a workbook (0 General, 14 a date, 49 "@", ...); an unknown
    // number gives General.
    static SayiBicimi yerlesik(int numara);

    QString kod() const { return m_kod; }
    Tur tur() const { return m_tur; }
    // For a date or time format: which parts it shows.
    bool tarihGosterir() const { return m_tarih; }
    bool saatGosterir() const { return m_saat; }
    bool saniyeGosterir() const { return m_saniye; }

    // The text of a number under this format (a date format shows the number as General: use tarihMetni).
    QString goster(double deger) const;

    // A number in the General format: up to 15 significant digits, decimal comma, "1E+20" for large ones.
    static QString genel(double deger);
    // A moment as Excel shows it under a Turkish date format: "dd.MM.yyyy", "HH:mm[:ss]" or both.
    static QString tarihMetni(const QDateTime& an, bool tarih = true, bool saat = false, bool saniye = false);

    // A format as it may be written into a workbook: runs of letters that are not format codes ("TL" in
    // "#,##0.00 TL") are put in quotes, so that Excel takes them as literal text.
    static QString yazmayaHazirla(const QString& kod);

private:
    struct Bolum;

    QString m_kod;
    // The numeric sections, taken apart once.
    std::shared_ptr<const std::vector<Bolum>> m_bolumler;
    Tur m_tur = Tur::Genel;
    bool m_tarih = false;
    bool m_saat = false;
    bool m_saniye = false;
};

} // namespace platform
