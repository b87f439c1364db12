/*
 * Parses the CREATE TABLE statements of Schema::statements() once into a lowercase "table.column"
 * size table, cached on the first call. sutunBoyu reads sizes from it, and sutunSiniri turns a
 * size, less reserved characters, into a length limit on a line edit, an editable combo box's line
 * edit or a plain text box.
 */
#include "core/sutunboyu.h"

#include "core/schema.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>

#include <algorithm>

namespace core {

namespace {

// "tablo.sutun" in lower case -> defined size, for every sized text column of the schema.
QHash<QString, int> boyutlariOku() {
    QHash<QString, int> boyutlar;
    // Capture 2 runs from the first "(" to the last ")", since the greedy .* also spans lines.
    static const QRegularExpression tablo(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\w+)\\s*\\((.*)\\)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // Only char or varchar with nothing after the type matches: "varchar(13)" captures 13, a bare
    // "char" captures nothing, "silinecek byte default 0" fails.
    static const QRegularExpression sutun(QStringLiteral("^\\s*(\\w+)\\s+(?:var)?char\\s*(?:\\(\\s*(\\d+)\\s*\\))?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString& cumle : Schema::statements()) {
        const QRegularExpressionMatch t = tablo.match(cumle);
        if (!t.hasMatch()) continue;
        const QString ad = t.captured(1).toLower();
        // The column definitions are separated by the commas outside parentheses.
        QStringList tanimlar;
        QString parca;
        int derinlik = 0;
        // Depth tracking keeps a comma inside a type's parentheses from splitting a definition.
        for (const QChar c : t.captured(2)) {
            if (c == u'(') ++derinlik;
            if (c == u')') --derinlik;
            if (c == u',' && derinlik == 0) {
                tanimlar << parca;
                parca.clear();
            } else {
                parca += c;
            }
        }
        // The last definition has no trailing comma, so it is added after the loop.
        tanimlar << parca;
        for (const QString& tanim : tanimlar) {
            const QRegularExpressionMatch s = sutun.match(tanim);
            if (!s.hasMatch()) continue;
            // A bare char counts as 255, so uye.adres gives 255 and uye.telefon 15.
            boyutlar.insert(ad + u'.' + s.captured(1).toLower(), s.captured(2).isEmpty() ? 255 : s.captured(2).toInt());
        }
    }
    return boyutlar;
}

} // namespace

int sutunBoyu(const QString& tablo, const QString& sutun) {
    static const QHash<QString, int> boyutlar = boyutlariOku();
    return boyutlar.value(tablo.toLower() + u'.' + sutun.toLower(), 0);
}

void sutunSiniri(QWidget* kutu, const QString& tablo, const QString& sutun, int ayrilan) {
    const int boyut = sutunBoyu(tablo, sutun);
    // Unknown and unsized columns give 0, so nothing is limited.
    if (!kutu || boyut <= 0) return;
    // For example, size 30 with 5 reserved gives 25, and a reservation of 30 or more still leaves
    // 1.
    const int sinir = std::max(1, boyut - ayrilan);
    if (auto* satir = qobject_cast<QLineEdit*>(kutu)) {
        satir->setMaxLength(sinir);
    } else if (auto* acilir = qobject_cast<QComboBox*>(kutu)) {
        // A non-editable combo box has no line edit and is left alone.
        if (acilir->lineEdit()) acilir->lineEdit()->setMaxLength(sinir);
    } else if (auto* metin = qobject_cast<QPlainTextEdit*>(kutu)) {
        // A plain text box has no maximum length, so each change is checked and the excess is cut.
        // The shortened text re-emits textChanged but passes the size test.
        QObject::connect(metin, &QPlainTextEdit::textChanged, metin, [metin, sinir] {
            const QString yazi = metin->toPlainText();
            if (yazi.size() <= sinir) return;
            // setPlainText resets the cursor, so its place, clamped to the limit, is saved first
            // and restored afterwards.
            const int imlec = std::min(metin->textCursor().position(), sinir);
            metin->setPlainText(yazi.left(sinir));
            QTextCursor c = metin->textCursor();
            c.setPosition(imlec);
            metin->setTextCursor(c);
        });
    }
}

} // namespace core
