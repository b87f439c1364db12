/*
 * Routes every SQLite file through a wrapping VFS whose state lives in one shared Durum. The
 * constructor copies the current default VFS, swaps in its own open, delete, access and full-path
 * hooks, records the folder prefix and the limit, and registers the copy as the new default. Each
 * file it opens is a Dosya header with the real file right behind it, and every I/O call is
 * forwarded to that real file. Only writes are counted, and only for files opened under the
 * folder. The destructor makes the original VFS the default again before unregistering the copy.
 */
#pragma once
// Test support: a disk that fills up, for the SQLite files under one folder. While a DoluDisk lives, SQLite
// writes into files under that folder fail with SQLITE_FULL ("database or disk is full") once the bytes written
// there would pass the limit; files elsewhere are written as usual. Only one lives at a time; connections opened
// while it lives must be closed before it ends.
//
//     DoluDisk disk(klasor, 8192);   // 8 KB fit, then the disk is full
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sqlite3.h>

namespace doludisk {

// asil is the VFS being wrapped and vfs is the copy registered in its place. klasor is the tracked
// path prefix ending in '/', siga the byte limit and yazilan the tracked bytes written so far.
struct Durum {
    sqlite3_vfs* asil = nullptr;
    sqlite3_vfs vfs{};
    QByteArray klasor;
    qint64 siga = 0;
    qint64 yazilan = 0;
};

inline Durum& durum() {
    // A single function-local static holds the state every callback reads, which is why only one
    // DoluDisk can live at a time.
    static Durum d;
    return d;
}

// SQLite hands over szOsFile bytes per file. taban comes first so the sqlite3_file pointer can be
// cast to Dosya, and the real file's bytes follow the struct.
struct Dosya {
    sqlite3_file taban;
    sqlite3_file* gercek;
    bool izlenen;
};

inline sqlite3_file* gercek(sqlite3_file* f) {
    return reinterpret_cast<Dosya*>(f)->gercek;
}

inline int yaz(sqlite3_file* f, const void* veri, int miktar, sqlite3_int64 konum) {
    auto* d = reinterpret_cast<Dosya*>(f);
    if (d->izlenen) {
        // A write that would pass the limit is refused whole and not counted. With a limit of 8192
        // and 8000 bytes written, a 4096-byte write fails while the counter stays at 8000, so a
        // later write of 192 bytes or fewer still fits.
        if (durum().yazilan + miktar > durum().siga) return SQLITE_FULL;
        durum().yazilan += miktar;
    }
    // Writes to files outside the folder pass through uncounted.
    return d->gercek->pMethods->xWrite(d->gercek, veri, miktar, konum);
}

inline const sqlite3_io_methods* yontemler() {
    static const sqlite3_io_methods m = {
        3,
        [](sqlite3_file* f) {
            sqlite3_file* g = gercek(f);
            // Close is forwarded only when the real file holds methods.
            return g->pMethods ? g->pMethods->xClose(g) : SQLITE_OK;
        },
        [](sqlite3_file* f, void* v, int n, sqlite3_int64 k) { return gercek(f)->pMethods->xRead(gercek(f), v, n, k); },
        yaz,
        [](sqlite3_file* f, sqlite3_int64 n) { return gercek(f)->pMethods->xTruncate(gercek(f), n); },
        [](sqlite3_file* f, int b) { return gercek(f)->pMethods->xSync(gercek(f), b); },
        [](sqlite3_file* f, sqlite3_int64* n) { return gercek(f)->pMethods->xFileSize(gercek(f), n); },
        [](sqlite3_file* f, int k) { return gercek(f)->pMethods->xLock(gercek(f), k); },
        [](sqlite3_file* f, int k) { return gercek(f)->pMethods->xUnlock(gercek(f), k); },
        [](sqlite3_file* f, int* r) { return gercek(f)->pMethods->xCheckReservedLock(gercek(f), r); },
        [](sqlite3_file* f, int o, void* a) { return gercek(f)->pMethods->xFileControl(gercek(f), o, a); },
        [](sqlite3_file* f) { return gercek(f)->pMethods->xSectorSize(gercek(f)); },
        [](sqlite3_file* f) { return gercek(f)->pMethods->xDeviceCharacteristics(gercek(f)); },
        [](sqlite3_file* f, int i, int n, int b, void volatile** p) {
            return gercek(f)->pMethods->xShmMap(gercek(f), i, n, b, p);
        },
        [](sqlite3_file* f, int o, int n, int b) { return gercek(f)->pMethods->xShmLock(gercek(f), o, n, b); },
        [](sqlite3_file* f) { gercek(f)->pMethods->xShmBarrier(gercek(f)); },
        [](sqlite3_file* f, int s) { return gercek(f)->pMethods->xShmUnmap(gercek(f), s); },
        [](sqlite3_file* f, sqlite3_int64 k, int n, void** p) {
            return gercek(f)->pMethods->xFetch(gercek(f), k, n, p);
        },
        [](sqlite3_file* f, sqlite3_int64 k, void* p) { return gercek(f)->pMethods->xUnfetch(gercek(f), k, p); },
    };
    return &m;
}

inline int ac(sqlite3_vfs*, const char* ad, sqlite3_file* f, int bayraklar, int* cikan) {
    auto* d = reinterpret_cast<Dosya*>(f);
    // pMethods stays null until the open succeeds, which tells SQLite there is nothing to close on
    // failure.
    d->taban.pMethods = nullptr;
    // The real file lives in the bytes right after the Dosya, which the enlarged szOsFile
    // reserves.
    d->gercek = reinterpret_cast<sqlite3_file*>(d + 1);
    // A file is tracked when its path starts with the folder prefix; a nameless file is never
    // tracked.
    d->izlenen = ad && QByteArray(ad).startsWith(durum().klasor);
    const int rc = durum().asil->xOpen(durum().asil, ad, d->gercek, bayraklar, cikan);
    if (rc == SQLITE_OK && d->gercek->pMethods) d->taban.pMethods = yontemler();
    return rc;
}

} // namespace doludisk

class DoluDisk {
public:
    DoluDisk(const QString& klasor, qint64 sigaBayt) {
        doludisk::Durum& d = doludisk::durum();
        // A null name gives the current default VFS, which is the one wrapped.
        d.asil = sqlite3_vfs_find(nullptr);
        d.vfs = *d.asil;
        d.vfs.zName = "doludisk";
        d.vfs.pNext = nullptr;
        // Each file needs room for the Dosya header plus the wrapped VFS's own file.
        d.vfs.szOsFile = static_cast<int>(sizeof(doludisk::Dosya)) + d.asil->szOsFile;
        d.vfs.xOpen = doludisk::ac;
        d.vfs.xDelete = [](sqlite3_vfs*, const char* ad, int s) {
            return doludisk::durum().asil->xDelete(doludisk::durum().asil, ad, s);
        };
        d.vfs.xAccess = [](sqlite3_vfs*, const char* ad, int b, int* r) {
            return doludisk::durum().asil->xAccess(doludisk::durum().asil, ad, b, r);
        };
        d.vfs.xFullPathname = [](sqlite3_vfs*, const char* ad, int n, char* cikan) {
            return doludisk::durum().asil->xFullPathname(doludisk::durum().asil, ad, n, cikan);
        };
        const QString tam = QDir(klasor).canonicalPath();
        // canonicalPath is empty for a folder that does not exist yet, so the absolute path is
        // used instead. The trailing '/' keeps "/tmp/a" from matching files under "/tmp/ab".
        d.klasor = QFile::encodeName((tam.isEmpty() ? QDir(klasor).absolutePath() : tam) + QLatin1Char('/'));
        d.siga = sigaBayt;
        d.yazilan = 0;
        // The second argument makes the copy the default, so connections opened from now on use
        // it.
        sqlite3_vfs_register(&d.vfs, 1);
    }
    ~DoluDisk() {
        doludisk::Durum& d = doludisk::durum();
        // The original is made the default again before the copy is unregistered.
        sqlite3_vfs_register(d.asil, 1);
        sqlite3_vfs_unregister(&d.vfs);
    }
    DoluDisk(const DoluDisk&) = delete;
    DoluDisk& operator=(const DoluDisk&) = delete;

    // The bytes written under the folder so far.
    qint64 yazilan() const { return doludisk::durum().yazilan; }
};
