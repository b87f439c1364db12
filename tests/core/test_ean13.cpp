#include "core/ean13.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The EAN-13 encoding tables as published, written out independently of the code under test.
const char* const kL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                            "0110001", "0101111", "0111011", "0110111", "0001011"};
const char* const kG[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                            "0111001", "0000101", "0010001", "0001001", "0010111"};
const char* const kR[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                            "1001110", "1010000", "1000100", "1001000", "1110100"};
const char* const kFirst[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

const char* patternOf(int first, int position, int digit) {
    if (position > 6) return kR[digit];
    return kFirst[first][position - 1] == 'L' ? kL[digit] : kG[digit];
}

// The 95 modules of a code, '1' for a bar.
std::string expectedModules(const QString& code) {
    const int first = code.at(0).digitValue();
    std::string s = "101";
    for (int p = 1; p <= 12; ++p) {
        if (p == 7) s += "01010";
        s += patternOf(first, p, code.at(p).digitValue());
    }
    s += "101";
    return s;
}

// Check digit computed from the right: the last of the twelve digits weighs 3.
int checkDigitFromRight(const QString& twelve) {
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += twelve.at(11 - i).digitValue() * (i % 2 == 0 ? 3 : 1);
    return (10 - sum % 10) % 10;
}

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

// A screen image (15 twips to a pixel) of `widthTwips` x `heightTwips`, filled red, drawn on.
QImage drawOnScreenImage(QString& text, core::BarcodeText preparation = core::BarcodeText::Unchanged,
                         core::BarcodeSurface surface = {}) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(kRed);
    surface.size = QSizeF(1800, 1200);
    QPainter painter(&image);
    painter.scale(1.0 / 15, 1.0 / 15);
    core::barkodCiz(text, painter, surface, preparation);
    return image;
}

// The module pattern read back from pixel row `row` at 15 twips to a pixel: module m is column 9 + m.
std::string readModules(const QImage& image, int row) {
    std::string s;
    for (int m = 0; m < 95; ++m)
        s += image.pixel(9 + m, row) == kBlack ? '1' : '0';
    return s;
}

bool hasPixelOtherThan(const QImage& image, QRect area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour) return true;
    return false;
}

} // namespace

TEST(Ean13, TamamlaGivesTheCodeAndLeavesThePlainNumber) {
    struct Case {
        const char* input;
        const char* code;
        const char* variableAfter;
    };
    const Case cases[] = {
        {"123456789012", "1234567890128", "123456789012"},
        {"", "0000000000000", "0"},
        {"12AB", "0000000000123", "12"},
        {"0000000000123", "0000000001236", "123"},
        {"1234567890120", "1234567890128", "123456789012"}, // wrong check digit corrected
        {"1234567890128", "1234567890128", "123456789012"}, // a complete code comes back unchanged
        {"  12 3\t4\n", "0000000012348", "1234"},           // blanks, tabs and line feeds are skipped anywhere
        {"AB12", "0000000000000", "0"},                     // no number at the start
        {"000", "0000000000000", "0"},
        {"12-34", "0000000000123", "12"},
        {"12345678901234567890", "1234567890128", "123456789012"}, // longer than a double holds exactly
    };
    for (const Case& c : cases) {
        QString variable = QString::fromLatin1(c.input);
        EXPECT_EQ(core::ean13Tamamla(variable), QLatin1String(c.code)) << "input '" << c.input << "'";
        EXPECT_EQ(variable, QLatin1String(c.variableAfter)) << "variable after, input '" << c.input << "'";
    }
}

TEST(Ean13, CheckDigitOfKnownCodes) {
    const char* const codes[] = {"4006381333931", "5901234123457", "9780306406157",
                                 "8690000000005", "8691234567890", "8690504001010"};
    for (const char* code : codes) {
        QString variable = QString::fromLatin1(code).left(12);
        EXPECT_EQ(core::ean13Tamamla(variable), QLatin1String(code));
    }
    // A sweep against the check digit computed from the right.
    for (qint64 n = 869000000000; n < 869000000000 + 2000; n += 7) {
        QString twelve = QString::number(n);
        QString variable = twelve;
        const QString code = core::ean13Tamamla(variable);
        EXPECT_EQ(code, twelve + QString::number(checkDigitFromRight(twelve)));
    }
}

TEST(Ean13, ModuleColourFollowsTheNumberSets) {
    const QColor back(10, 200, 30);
    for (int first = 0; first <= 9; ++first)
        for (int position = 1; position <= 12; ++position)
            for (int digit = 0; digit <= 9; ++digit)
                for (int module = 1; module <= 7; ++module) {
                    const bool bar = patternOf(first, position, digit)[module - 1] == '1';
                    EXPECT_EQ(core::barkodModulRengi(first, digit, position, module, back),
                              bar ? QColor(Qt::black) : back)
                        << "first " << first << " position " << position << " digit " << digit << " module " << module;
                }
    EXPECT_EQ(core::barkodModulRengi(0, 0, 13, 1, back), back);
    EXPECT_EQ(core::barkodModulRengi(0, 0, 1, 8, back), back);
}

TEST(Ean13, PreparationsOfTheText) {
    struct Case {
        const char* input;
        core::BarcodeText preparation;
        const char* prepared;
    };
    const Case cases[] = {
        {"123", core::BarcodeText::Unchanged, "123"},
        {"123", core::BarcodeText::Completed, "0000000001236"},
        {"123", core::BarcodeText::Padded, "0000000000123"},
        {"ABC", core::BarcodeText::Completed, "0000000000000"},
        {"ABC", core::BarcodeText::Padded, "0000000000ABC"},
        {"12345678901234", core::BarcodeText::Padded, "12345678901234"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.input);
        core::barkodMetniHazirla(text, c.preparation);
        EXPECT_EQ(text, QLatin1String(c.prepared)) << c.input << " " << int(c.preparation);
    }
}

TEST(Ean13, BarsStandAtTheirModulesWithTheirHeights) {
    for (const char* code : {"4006381333931", "0000000001236", "8690504001010", "9780306406157", "5901234123457",
                             "1234567890128", "2718281828459", "3141592653589", "6666666666666", "7777777777777"}) {
        QString text = QString::fromLatin1(code);
        const QImage image = drawOnScreenImage(text);
        const std::string expected = expectedModules(text);
        for (int row : {6, 25, 45})
            EXPECT_EQ(readModules(image, row), expected) << code << " row " << row;

        // Nothing above the bars, nothing left of the first guard at bar height, nothing right of the last.
        EXPECT_FALSE(hasPixelOtherThan(image, QRect(0, 0, 120, 6), kWhite)) << code;
        EXPECT_FALSE(hasPixelOtherThan(image, QRect(0, 6, 9, 40), kWhite)) << code;
        EXPECT_FALSE(hasPixelOtherThan(image, QRect(104, 0, 16, 80), kWhite)) << code;

        // Digit modules end at 690 twips (row 46), the centre guard at 765 (row 51), the outer guards at 840 (56).
        for (int m = 0; m < 95; ++m) {
            const int column = 9 + m;
            if (expected[m] != '1') continue;
            const bool outer = m <= 2 || m >= 92;
            const bool centre = m >= 45 && m <= 49;
            const int lastRow = outer ? 55 : centre ? 50 : 45;
            EXPECT_EQ(image.pixel(column, lastRow), kBlack) << code << " module " << m;
            EXPECT_EQ(image.pixel(column, lastRow + 1), kWhite) << code << " module " << m;
        }
        EXPECT_EQ(text, QLatin1String(code));
    }
}

TEST(Ean13, DigitsUnderTheBarsAndTheLeadingDigitOnlyWhenNotZero) {
    for (const char* code : {"4006381333931", "0000000001236", "8690000000005", "0123456789012"}) {
        QString text = QString::fromLatin1(code);
        const QImage image = drawOnScreenImage(text);
        const bool leading = code[0] != '0';
        // Left of the first guard bar, below the bars: only the leading digit.
        EXPECT_EQ(hasPixelOtherThan(image, QRect(0, 46, 9, 20), kWhite), leading) << code;
        // Some ink under each of the twelve positions (below its seven modules).
        for (int p = 1; p <= 12; ++p) {
            const int firstModule = p <= 6 ? 3 + 7 * (p - 1) : 50 + 7 * (p - 7);
            EXPECT_TRUE(hasPixelOtherThan(image, QRect(9 + firstModule, 47, 7, 33), kWhite)) << code << " " << p;
        }
    }
}

TEST(Ean13, DigitsStandAtTheirPrintPositions) {
    // Drawn four times the screen size in blue digits, so the digits' ink can be told from the black bars.
    const double pixelsPerTwip = 4.0 / 15;
    QImage image(int(1800 * pixelsPerTwip), int(1100 * pixelsPerTwip), QImage::Format_RGB32);
    core::BarcodeSurface surface{QSizeF(1800, 1100)};
    surface.foreColor = QColor(0, 0, 255);
    QString text = QStringLiteral("4006381333931");
    {
        QPainter painter(&image);
        painter.scale(pixelsPerTwip, pixelsPerTwip);
        core::barkodCiz(text, painter, surface);
    }
    const auto ink = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.blue() - c.red() > 80;
    };
    // Each digit is printed as " d " with the top of its line at y = 700, in the default 8 points = 160 twips.
    QFont twipsFont(QStringLiteral("Liberation Sans"));
    twipsFont.setPixelSize(160);
    const QFontMetricsF metrics(twipsFont);
    const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
    for (int p = 0; p <= 12; ++p) {
        const double x = p == 0 ? -20 : p <= 6 ? 150 + 105 * (p - 1) : 840 + 105 * (p - 7);
        const QString digit = text.mid(p, 1);
        const QRectF glyph = metrics.tightBoundingRect(digit);
        const double expectedLeft = x + blank + glyph.left();
        const double expectedTop = 700 + metrics.ascent() + glyph.top();
        double left = 1e9;
        double top = 1e9;
        // The glyphs overlap the next print position; between x + 30 and x + 140 stands only this one.
        const int firstColumn = std::max(0, int((x + 30) * pixelsPerTwip));
        for (int column = firstColumn; column < int((x + 140) * pixelsPerTwip); ++column)
            for (int row = 0; row < image.height(); ++row)
                if (ink(column, row)) {
                    left = std::min(left, column / pixelsPerTwip);
                    top = std::min(top, row / pixelsPerTwip);
                }
        EXPECT_NEAR(left, expectedLeft, 8) << "position " << p;
        EXPECT_NEAR(top, expectedTop, 8) << "position " << p;
    }
}

TEST(Ean13, TextThatIsNoCodeLeavesAClearedSurface) {
    for (const char* input : {"ABC", "", "12AB567890123", "123456789012", "1234567890128X", " 1234567890128"}) {
        QString text = QString::fromLatin1(input);
        const QImage image = drawOnScreenImage(text);
        EXPECT_FALSE(hasPixelOtherThan(image, image.rect(), kWhite)) << "'" << input << "'";
        EXPECT_EQ(text, QLatin1String(input));
    }
    // Padded letters stay letters: cleared as well.
    QString padded = QStringLiteral("AB");
    EXPECT_FALSE(hasPixelOtherThan(drawOnScreenImage(padded, core::BarcodeText::Padded), QRect(0, 0, 120, 80), kWhite));
    EXPECT_EQ(padded, QStringLiteral("00000000000AB"));
}

TEST(Ean13, PreparedTextsAreDrawnAndLeftInTheVariable) {
    QString completed = QStringLiteral("ABC");
    QImage image = drawOnScreenImage(completed, core::BarcodeText::Completed);
    EXPECT_EQ(completed, QStringLiteral("0000000000000"));
    EXPECT_EQ(readModules(image, 25), expectedModules(completed));

    QString padded = QStringLiteral("123");
    image = drawOnScreenImage(padded, core::BarcodeText::Padded);
    EXPECT_EQ(padded, QStringLiteral("0000000000123")); // no check digit computed
    EXPECT_EQ(readModules(image, 25), expectedModules(padded));

    QString longer = QStringLiteral("40063813339317"); // characters after the 13th are ignored
    image = drawOnScreenImage(longer);
    EXPECT_EQ(readModules(image, 25), expectedModules(QStringLiteral("4006381333931")));
}

TEST(Ean13, ColoursOfTheSurface) {
    core::BarcodeSurface surface;
    surface.backColor = QColor(255, 255, 0);
    surface.foreColor = QColor(0, 0, 255);
    QString text = QStringLiteral("4006381333931");
    const QImage image = drawOnScreenImage(text, core::BarcodeText::Unchanged, surface);
    const std::string expected = expectedModules(text);
    for (int m = 0; m < 95; ++m)
        EXPECT_EQ(image.pixel(9 + m, 25), expected[m] == '1' ? kBlack : qRgb(255, 255, 0)) << "module " << m;
    EXPECT_EQ(image.pixel(119, 79), qRgb(255, 255, 0));
    // The digits take the fore colour: the darkest ink under the bars is blue.
    bool blue = false;
    for (int y = 46; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) blue = true;
        }
    EXPECT_TRUE(blue);
}

TEST(Ean13, SurfaceIsClearedAndClippedWhereItStands) {
    // A box of 1800 x 1200 twips placed at (3000, 1500) twips on a larger page.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(kRed);
    core::BarcodeSurface surface;
    surface.size = QSizeF(1800, 1200);
    QString text = QStringLiteral("9780306406157");
    {
        QPainter painter(&image);
        painter.scale(1.0 / 15, 1.0 / 15);
        painter.translate(3000, 1500);
        core::barkodCiz(text, painter, surface);
    }
    const QRect box(200, 100, 120, 80);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!box.contains(x, y)) {
                ASSERT_EQ(image.pixel(x, y), kRed) << x << "," << y;
            }
    std::string read;
    for (int m = 0; m < 95; ++m)
        read += image.pixel(209 + m, 125) == kBlack ? '1' : '0';
    EXPECT_EQ(read, expectedModules(text));
}

TEST(Ean13, ModulesAreFullBoxesAtOtherScales) {
    // 7.5 twips to a pixel (a high-density screen) and 300 dots to the inch (a printer).
    for (const double pixelsPerTwip : {2.0 / 15, 300.0 / 1440}) {
        QImage image(int(1800 * pixelsPerTwip), int(1200 * pixelsPerTwip), QImage::Format_RGB32);
        image.fill(kRed);
        QString text = QStringLiteral("8690504001010");
        {
            QPainter painter(&image);
            painter.scale(pixelsPerTwip, pixelsPerTwip);
            core::barkodCiz(text, painter, core::BarcodeSurface{QSizeF(1800, 1200)});
        }
        const std::string expected = expectedModules(text);
        const int row = int(400 * pixelsPerTwip);
        int checked = 0;
        for (int column = 0; column < image.width(); ++column) {
            const double twip = (column + 0.5) / pixelsPerTwip;
            const double module = (twip - 135) / 15;
            const QRgb pixel = image.pixel(column, row);
            if (module < 0 || module >= 95) {
                EXPECT_EQ(pixel, kWhite) << pixelsPerTwip << " column " << column;
                continue;
            }
            if (std::abs(module - std::round(module)) < 1e-6) continue; // centre on an edge
            const bool bar = expected[int(module)] == '1';
            EXPECT_EQ(pixel, bar ? kBlack : kWhite) << pixelsPerTwip << " column " << column;
            ++checked;
        }
        EXPECT_GT(checked, 95 * 15 * pixelsPerTwip * 0.9);
    }
}

TEST(Ean13, RenderedCodeForAPerson) {
    const QString folder = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TARVEX_ARTIFACTS not set";
    // Four times the screen size (3.75 twips to a pixel), so the digits can be read.
    const double pixelsPerTwip = 4.0 / 15;
    QImage image(int(1800 * pixelsPerTwip), int(1100 * pixelsPerTwip), QImage::Format_RGB32);
    image.fill(kRed);
    QString text = QStringLiteral("8690504001010");
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(pixelsPerTwip, pixelsPerTwip);
        core::barkodCiz(text, painter, core::BarcodeSurface{QSizeF(1800, 1100)});
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("ean13.png"))));
}
