/*
 * Counts the bytes a zip entry unpacks to and fails every later read once that count passes the
 * absolute cap or, beyond the free allowance, the ratio to the packed size. The device opens
 * itself read-only when built and closes the entry when destroyed.
 */
#include "platform/excel/zipparcasi.h"

#include <zip.h>

namespace platform {

ZipParcasi::ZipParcasi(zip_file* dosya, quint64 paketli, const Sinirlar& sinirlar)
    : m_dosya(dosya), m_paketli(paketli), m_sinirlar(sinirlar) {
    open(QIODevice::ReadOnly);
}

ZipParcasi::~ZipParcasi() {
    if (m_dosya) zip_fclose(m_dosya);
}

qint64 ZipParcasi::readData(char* veri, qint64 enCok) {
    if (m_asildi || m_bozuk || !m_dosya) return -1;
    const zip_int64_t n = zip_fread(m_dosya, veri, static_cast<zip_uint64_t>(enCok));
    if (n < 0) {
        m_bozuk = true;
        return -1;
    }
    m_okunan += static_cast<quint64>(n);
    // The ratio test divides instead of multiplying. Once past serbest, with oran 100 and 1,000
    // packed bytes, 101,000 unpacked bytes trip it but 100,099 do not.
    if (m_okunan > m_sinirlar.sinir ||
        (m_okunan > m_sinirlar.serbest && m_okunan / m_sinirlar.oran > m_paketli)) {
        m_asildi = true;
        return -1;
    }
    return n;
}

} // namespace platform
