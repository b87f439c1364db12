// The .xls reader process: reads a workbook through libfreexl and writes what it finds to its standard output
// (see platform/excel/xlsakisi.h). The library is not safe on damaged files, so the program runs it apart from
// itself and takes a crash, a hang or output it cannot make sense of here as an unreadable file.
#include "platform/excel/xlsakisi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <freexl.h>
#include <string>

namespace {

using namespace platform::xlsakisi;

// A write that does not complete exits with status 3 at once, so the stream never goes on past a
// gap.
void yaz(const void* veri, size_t boy) {
    if (boy > 0 && std::fwrite(veri, 1, boy, stdout) != boy) std::exit(3);
}

// A record is a tag byte, the payload length as four bytes lowest first, then the payload: a
// 3-byte payload gives tag, 03 00 00 00, then its bytes.
void kayit(char etiket, const std::string& yuk) {
    const auto boy = static_cast<uint32_t>(yuk.size());
    const unsigned char b[5] = {static_cast<unsigned char>(etiket), static_cast<unsigned char>(boy),
                                static_cast<unsigned char>(boy >> 8), static_cast<unsigned char>(boy >> 16),
                                static_cast<unsigned char>(boy >> 24)};
    yaz(b, sizeof b);
    yaz(yuk.data(), yuk.size());
}

// Appends the value's bytes in machine order: ekle<uint32_t>(yuk, 5) adds 05 00 00 00.
template <typename T> void ekle(std::string& yuk, T deger) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &deger, sizeof(T)); // the machines this runs on are little-endian
    yuk.append(reinterpret_cast<const char*>(b), sizeof(T));
}

// The three header and signature codes all give XlsDegil; any code not listed gives Baska.
char sebep(int kod) {
    switch (kod) {
    case FREEXL_FILE_NOT_FOUND:
        return Bulunamadi;
    case FREEXL_INSUFFICIENT_MEMORY:
        return Bellek;
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return XlsDegil;
    case FREEXL_UNSUPPORTED_CHARSET:
        return KarakterKumesi;
    default:
        return Baska;
    }
}

// The error payload is the kind byte, the reason byte and the library's code as four bytes,
// followed by the closing Son record. The process still returns 0: the error travels in the
// stream.
int hata(char tur, int kod) {
    std::string yuk(1, tur);
    yuk += sebep(kod);
    ekle<int32_t>(yuk, kod);
    kayit(Hata, yuk);
    kayit(Son, std::string());
    return 0;
}

// Each cell payload starts with its zero-based row (4 bytes) and column (2 bytes), followed by a
// type byte and the value.
int sayfaYaz(const void* kitap, unsigned short sira) {
    int kod = freexl_select_active_worksheet(kitap, sira);
    unsigned int satirlar = 0;
    unsigned short sutunlar = 0;
    if (kod == FREEXL_OK) kod = freexl_worksheet_dimensions(kitap, &satirlar, &sutunlar);
    if (kod != FREEXL_OK) return hata(SayfaHatasi, kod);
    // Every position within the sheet's dimensions is asked for, row by row: a 3-row, 2-column
    // sheet gives at most 6 cell records.
    for (unsigned int r = 0; r < satirlar; ++r) {
        for (unsigned short c = 0; c < sutunlar; ++c) {
            std::string yuk;
            ekle<uint32_t>(yuk, r);
            ekle<uint16_t>(yuk, c);
            FreeXL_CellValue deger;
            // A cell the library cannot read gets a record holding only its position.
            if (freexl_get_cell_value(kitap, r, c, &deger) != FREEXL_OK) {
                kayit(OkunamayanHucre, yuk);
                continue;
            }
            // A missing text becomes empty so the appends below never read a null pointer.
            const char* metin = deger.value.text_value ? deger.value.text_value : "";
            switch (deger.type) {
            case FREEXL_CELL_INT:
                yuk += Sayi;
                // Integers go out as doubles under the same Sayi tag as decimals.
                ekle<double>(yuk, deger.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                yuk += Sayi;
                ekle<double>(yuk, deger.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                yuk += Metin;
                yuk += metin;
                break;
            case FREEXL_CELL_DATE:
                yuk += Tarih;
                yuk += metin;
                break;
            case FREEXL_CELL_DATETIME:
                yuk += TarihSaat;
                yuk += metin;
                break;
            case FREEXL_CELL_TIME:
                yuk += Saat;
                yuk += metin;
                break;
            // Any other type, an empty cell for one, writes no record.
            default:
                continue;
            }
            kayit(Hucre, yuk);
        }
    }
    kayit(Son, std::string());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // One argument lists the sheet names; a second dumps the sheet with that zero-based index.
    // Wrong arguments give status 2 before any output.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "kullanım: %s DOSYA [SAYFA]\n", argv[0]);
        return 2;
    }
    // The header is written before anything that can fail, so every stream after the argument
    // check starts with it.
    yaz(kBaslik, kBaslikBoyu);
    const void* kitap = nullptr;
    const int kod = freexl_open(argv[1], &kitap);
    if (kod != FREEXL_OK) return hata(AcilamadiHatasi, kod);
    if (!kitap) return hata(MetinHatasi, 0);
    unsigned int bilgi = 0;
    // Any protection other than plain is refused before sheets are read.
    if (freexl_get_info(kitap, FREEXL_BIFF_PASSWORD, &bilgi) == FREEXL_OK && bilgi != FREEXL_BIFF_PLAIN)
        return hata(ParolaHatasi, 0);
    unsigned int sayfaSayisi = 0;
    if (freexl_get_info(kitap, FREEXL_BIFF_SHEET_COUNT, &sayfaSayisi) != FREEXL_OK || sayfaSayisi == 0)
        return hata(SayfaYokHatasi, 0);
    if (argc == 3) {
        char* son = nullptr;
        const unsigned long sira = std::strtoul(argv[2], &son, 10);
        // The index must be base-10 digits only and below the sheet count: "2x", or "5" in a
        // 3-sheet workbook, gives SayfaHatasi.
        if (*son != '\0' || sira >= sayfaSayisi) return hata(SayfaHatasi, FREEXL_ILLEGAL_CELL_ROW_COL);
        return sayfaYaz(kitap, static_cast<unsigned short>(sira));
    }
    for (unsigned int i = 0; i < sayfaSayisi; ++i) {
        const char* ad = nullptr;
        if (freexl_get_worksheet_name(kitap, static_cast<unsigned short>(i), &ad) != FREEXL_OK) ad = nullptr;
        // A name that cannot be read is sent empty, so each Ad record's position still matches its
        // sheet index.
        kayit(Ad, ad ? ad : "");
    }
    kayit(Son, std::string());
    return 0;
}
