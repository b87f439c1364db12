#pragma once
// The one error of the report engine: a band, control or design that is not there, a data field the rows do
// not have, a design file that cannot be read, a file or printer that cannot be written.
#include <QString>
#include <stdexcept>

namespace rapor {

class RaporHatasi : public std::runtime_error {
public:
    explicit RaporHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), m_mesaj(mesaj) {}
    const QString& mesaj() const { return m_mesaj; }

private:
    QString m_mesaj;
};

} // namespace rapor
