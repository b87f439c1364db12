// tarvex_generate_library <path> [scale]: makes a large library database at path (which must not exist).
// Scale 1 gives 100,000 titles, 200,000 copies, 20,000 members and 1,000,000 loans.
#include "bench/librarygenerator.h"
#include "platform/db/dberror.h"

#include <QString>
#include <cstdio>

// One or two arguments are accepted; wrong usage or a bad scale exits with 2, and a database
// failure exits with 1.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <path> [scale]\n", argv[0]);
        return 2;
    }
    bench::LibraryGenerator::Options options;
    if (argc == 3) {
        bool ok = false;
        // Text that does not parse as a number, zero and negative values are all refused; a scale
        // of 0.5 halves every count.
        options.scale = QString::fromLocal8Bit(argv[2]).toDouble(&ok);
        if (!ok || options.scale <= 0) {
            std::fprintf(stderr, "scale must be a positive number\n");
            return 2;
        }
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    try {
        // generate reports database failures by throwing db::DbError, which the handler below
        // prints.
        const auto r = bench::LibraryGenerator::generate(path, options);
        std::printf("%s: %lld titles, %lld copies, %lld members, %lld loans (%lld open, %lld due today) in %.1f s\n",
                    argv[1], r.titles, r.copies, r.members, r.loans, r.openLoans, r.dueToday, r.seconds);
        // The file is created with this password and cannot be opened without it.
        std::printf("database password: %s\n", qPrintable(bench::LibraryGenerator::password()));
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
