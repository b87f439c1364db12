#pragma once
// What the .xls reader process writes to its standard output, and the workbook layer reads back: a header,
// then records of a tag byte, a payload length (4 bytes, little-endian) and the payload, ending with the
// end record. Numbers in payloads are little-endian.
//
//   the reader's arguments      what it writes
//   <file>                      the sheet names (Ad), or an error (Hata)
//   <file> <sheet, 0-based>     the cells of that sheet (Hucre, OkunamayanHucre), or an error (Hata)
#include <cstdint>

namespace platform::xlsakisi {

inline constexpr char kBaslik[] = "TXLS1";
inline constexpr int kBaslikBoyu = 5;

enum Etiket : char {
    Ad = 'A',              // a sheet name in UTF-8
    Hata = 'H',            // a HataTuru byte, a Sebep byte, the library's code (4 bytes, signed)
    Hucre = 'C',           // row (4 bytes), column (2 bytes), a HucreTuru byte, the value
    OkunamayanHucre = 'U', // row (4 bytes), column (2 bytes): a cell the library could not read
    Son = 'Z'              // the end: everything was written
};

// The value of a cell: Sayi an 8-byte IEEE double; the others a UTF-8 text (dates "yyyy-MM-dd", date and
// time "yyyy-MM-dd HH:mm:ss", times "HH:mm:ss").
enum HucreTuru : char { Sayi = 'n', Metin = 't', Tarih = 'd', TarihSaat = 'D', Saat = 'h' };

enum HataTuru : char {
    AcilamadiHatasi = 'o',  // the file could not be opened as a workbook (the library's code tells why)
    ParolaHatasi = 'p',     // the workbook is protected by a password
    SayfaYokHatasi = 's',   // the workbook has no worksheet
    SayfaHatasi = 'w',      // the worksheet could not be read (the library's code tells why)
    // The library gave up on the file's texts without saying so (it does on a text of over some 16,400
    // characters): a cell cannot be read.
    MetinHatasi = 't'
};

// Why the library failed.
enum Sebep : char { Bulunamadi = 'b', Bellek = 'm', XlsDegil = 'x', KarakterKumesi = 'c', Baska = '?' };

} // namespace platform::xlsakisi
