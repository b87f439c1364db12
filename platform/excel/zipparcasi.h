#pragma once
// One part of a zip package read as it is unpacked (used inside the reader), with a cap on how much it may
// unpack to: a part that unpacks past the cap, or far more than its packed size, stops with an error
// instead of filling the memory.
#include <QIODevice>

struct zip;
struct zip_file;

namespace platform {

class ZipParcasi : public QIODevice {
public:
    // At most `sinir` bytes; past `serbest` bytes, at most `oran` times the packed size.
    struct Sinirlar {
        quint64 sinir;
        quint64 serbest;
        quint64 oran;
    };

    ZipParcasi(zip_file* dosya, quint64 paketli, const Sinirlar& sinirlar);
    ~ZipParcasi() override;

    bool isSequential() const override { return true; }
    // The part unpacked past its cap.
    bool asildi() const { return m_asildi; }
    // The packed data could not be unpacked.
    bool bozuk() const { return m_bozuk; }

protected:
    qint64 readData(char* veri, qint64 enCok) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file* m_dosya;
    quint64 m_paketli;
    Sinirlar m_sinirlar;
    quint64 m_okunan = 0;
    bool m_asildi = false;
    bool m_bozuk = false;
};

} // namespace platform
