/*
 * Translates Jet SQL text into the SQL that the backing store runs (rowid, LIMIT, AUTOINCREMENT)
 * and describes the result in a Translation. translate caches results by exact text.
 * translateUncached tokenizes the text and sends DDL, SHAPE texts and bare table names down their
 * own paths. Other statements get their markers renumbered, Jet atoms and functions renamed, + and
 * & rewritten into J_PLUS and J_CAT calls, and compared numbers lifted into extra markers. SELECTs
 * also get Turkish collation on ordering, implied ORDER BYs, TOP as LIMIT or a rank filter, and,
 * when rows map back to plain tables, a variant text selecting each table's rowid.
 */
#include "platform/db/translator.h"

#include "platform/db/dberror.h"
#include "platform/db/jetdate.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace db {
namespace {

struct RawNode;

// A piece of translated text: plain text, or a rewritten operation kept as a node, so that an operand is
// never copied again when an operation around it is built.
struct Piece {
    // Only one of the two is used: a node piece has empty text, and appendText merges text only
    // into a trailing text piece.
    QString text;
    std::shared_ptr<RawNode> node;
};

// An operator rewritten into a call: fn(left, right) or, for &, fn(a, b, c, ...).
struct RawNode {
    QString fn;
    std::vector<Piece> pieces; // the last piece is the closing parenthesis on its own
    RawNode() = default;
    RawNode(const RawNode&) = delete;
    RawNode& operator=(const RawNode&) = delete;
    ~RawNode() {
        // A chain of thousands of operations nests as deep: take it apart without recursion.
        std::vector<std::shared_ptr<RawNode>> pending;
        for (Piece& p : pieces)
            if (p.node)
                pending.push_back(std::move(p.node));
        while (!pending.empty()) {
            std::shared_ptr<RawNode> n = std::move(pending.back());
            pending.pop_back();
            // A node is opened up only when this destructor holds its last reference. A node still
            // shared, for example by a Tok, is left whole for its other owner.
            if (n.use_count() == 1)
                for (Piece& p : n->pieces)
                    if (p.node)
                        pending.push_back(std::move(p.node));
        }
    }
};

// Adjacent texts join into one piece, so a long run of plain tokens stays one string instead of
// many pieces.
void appendText(std::vector<Piece>& pieces, const QString& text) {
    if (pieces.empty() || pieces.back().node)
        pieces.push_back({text, nullptr});
    else
        pieces.back().text += text;
}

// The text of pieces, nodes written out in place, without recursion.
void flatten(const std::vector<Piece>& pieces, QString& out) {
    // Each stack entry is a list and the index of its next piece. A node's pieces are written
    // before the rest of its list, which gives the same order as recursion would.
    std::vector<std::pair<const std::vector<Piece>*, size_t>> stack{{&pieces, 0}};
    while (!stack.empty()) {
        auto& [list, at] = stack.back();
        if (at == list->size()) {
            stack.pop_back();
            continue;
        }
        // The index is advanced before the push, because the push can reallocate the stack and
        // leave list and at dangling.
        const Piece& p = (*list)[at++];
        if (p.node)
            stack.push_back({&p.node->pieces, 0});
        else
            out += p.text;
    }
}

// t is the text as written, with three exceptions: Str holds the unquoted value, QIdent holds the
// name inside the brackets, and a Num from a #date# holds its serial number. A Raw token stands
// for an operation already rewritten into a call, and its text is empty.
struct Tok {
    enum Kind { Ident, QIdent, Str, Num, Param, Op, Raw };
    Kind k;
    QString t;
    std::shared_ptr<RawNode> raw{}; // Raw
};

using Toks = std::vector<Tok>;

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
// $ may follow the first character, so a name such as Mid$ lexes as one identifier.
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

[[noreturn]] void syntaxError(const QString& what, const QString& sql) {
    throw DbError(QStringLiteral("Syntax error (%1) in query expression '%2'.").arg(what, sql));
}

// #m/d/yyyy# or #m/d/yyyy hh:nn[:ss]#, month first whatever the locale.
QString dateLiteral(const QString& body, const QString& sql) {
    const QString s = body.trimmed();
    // At most three space-separated parts: the date, the time, and AM or PM.
    const QStringList parts = s.split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 3)
        syntaxError(QStringLiteral("date"), sql);
    QString datePart = parts[0];
    // Dots and dashes are accepted as separators too, so m.d.yyyy and m-d-yyyy read like m/d/yyyy,
    // still month first.
    datePart.replace(u'.', u'/').replace(u'-', u'/');
    const QStringList mdy = datePart.split(u'/');
    if (mdy.size() != 3)
        syntaxError(QStringLiteral("date"), sql);
    bool ok1, ok2, ok3;
    int m = mdy[0].toInt(&ok1), d = mdy[1].toInt(&ok2), y = mdy[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3)
        syntaxError(QStringLiteral("date"), sql);
    // A year of one or two digits is windowed: 0 to 29 become 2000 to 2029, and 30 to 99 become
    // 1930 to 1999. A year written with three or more digits is kept as it is.
    if (y < 30 && mdy[2].size() <= 2)
        y += 2000;
    else if (y < 100 && mdy[2].size() <= 2)
        y += 1900;
    // QDate rejects impossible days and any month above 12, so a day-first literal such as
    // 25/12/yyyy is an error rather than being swapped.
    QDate date(y, m, d);
    if (!date.isValid())
        syntaxError(QStringLiteral("date"), sql);
    QTime time(0, 0);
    if (parts.size() >= 2) {
        const QStringList hms = parts[1].split(u':');
        // A missing minute or second part counts as 0.
        int h = hms.value(0).toInt(), n = hms.value(1).toInt(), sec = hms.value(2).toInt();
        // 12 PM stays 12, 12 AM becomes 0 and 1 PM becomes 13. A third word other than AM or PM
        // changes nothing.
        if (parts.size() == 3) {
            const QString ampm = parts[2].toUpper();
            if (ampm == u"PM" && h < 12)
                h += 12;
            else if (ampm == u"AM" && h == 12)
                h = 0;
        }
        time = QTime(h, n, sec);
        if (!time.isValid())
            syntaxError(QStringLiteral("time"), sql);
    }
    // The literal becomes a plain number, the serial value from toSerial. Seventeen significant
    // digits let it convert back to the same double.
    return QString::number(toSerial(QDateTime(date, time)), 'g', 17);
}

// Throws a syntax error on an unclosed quote, bracket or #, and on any character that starts no
// token.
Toks tokenize(const QString& sql) {
    Toks out;
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Both ' and " delimit strings. A doubled quote inside stands for one, so 'it''s' yields
        // it's.
        if (c == u'\'' || c == u'"') {
            QString v;
            int j = i + 1;
            for (;;) {
                if (j >= n)
                    syntaxError(QStringLiteral("missing closing quote"), sql);
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        v += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                v += sql[j++];
            }
            out.push_back({Tok::Str, v});
            i = j + 1;
            continue;
        }
        // Brackets keep any characters, spaces included, up to the first ].
        if (c == u'[') {
            const int j = sql.indexOf(u']', i + 1);
            if (j < 0)
                syntaxError(QStringLiteral("missing ]"), sql);
            out.push_back({Tok::QIdent, sql.mid(i + 1, j - i - 1)});
            i = j + 1;
            continue;
        }
        if (c == u'#') {
            const int j = sql.indexOf(u'#', i + 1);
            if (j < 0)
                syntaxError(QStringLiteral("date"), sql);
            out.push_back({Tok::Num, dateLiteral(sql.mid(i + 1, j - i - 1), sql)});
            i = j + 1;
            continue;
        }
        // A number may start with a dot, as in .5. An exponent is taken only when e is followed by
        // a digit, or by a sign and a digit; otherwise 2e reads as the number 2 followed by the
        // identifier e.
        if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            int j = i;
            while (j < n && (sql[j].isDigit() || sql[j] == u'.'))
                ++j;
            if (j < n && (sql[j] == u'e' || sql[j] == u'E') && j + 1 < n &&
                (sql[j + 1].isDigit() || ((sql[j + 1] == u'+' || sql[j + 1] == u'-') && j + 2 < n &&
                                          sql[j + 2].isDigit()))) {
                j += 2;
                while (j < n && sql[j].isDigit())
                    ++j;
            }
            out.push_back({Tok::Num, sql.mid(i, j - i)});
            i = j;
            continue;
        }
        if (isIdentStart(c)) {
            int j = i;
            while (j < n && isIdentChar(sql[j]))
                ++j;
            out.push_back({Tok::Ident, sql.mid(i, j - i)});
            i = j;
            continue;
        }
        if (c == u'?') {
            out.push_back({Tok::Param, QStringLiteral("?")});
            ++i;
            continue;
        }
        // Two-character operators are tried before single ones, and != is normalised to <>.
        if (i + 1 < n) {
            const QString two = sql.mid(i, 2);
            if (two == u"<>" || two == u"<=" || two == u">=" || two == u"!=" || two == u"||") {
                out.push_back({Tok::Op, two == u"!=" ? QStringLiteral("<>") : two});
                i += 2;
                continue;
            }
        }
        // Braces are kept as operators; shapeOf counts them as nesting.
        static const QString singles = QStringLiteral("=<>+-*/\\&^(),.;{}%");
        if (singles.contains(c)) {
            out.push_back({Tok::Op, QString(c)});
            ++i;
            continue;
        }
        syntaxError(QStringLiteral("unexpected character '%1'").arg(c), sql);
    }
    return out;
}

// Words that end an operand in rewriteOperator and are never taken as table names or aliases. They
// are matched by their upper-case text.
const QSet<QString>& keywords() {
    static const QSet<QString> k = {
        u"SELECT"_qs, u"FROM"_qs,   u"WHERE"_qs,  u"AND"_qs,     u"OR"_qs,     u"NOT"_qs,    u"AS"_qs,
        u"ON"_qs,     u"JOIN"_qs,   u"INNER"_qs,  u"LEFT"_qs,    u"RIGHT"_qs,  u"OUTER"_qs,  u"FULL"_qs,
        u"CROSS"_qs,  u"GROUP"_qs,  u"ORDER"_qs,  u"BY"_qs,      u"HAVING"_qs, u"UNION"_qs,  u"ALL"_qs,
        u"DISTINCT"_qs, u"DISTINCTROW"_qs, u"TOP"_qs, u"BETWEEN"_qs, u"LIKE"_qs, u"IN"_qs,   u"IS"_qs,
        u"CASE"_qs,   u"WHEN"_qs,   u"THEN"_qs,   u"ELSE"_qs,    u"END"_qs,    u"SET"_qs,    u"VALUES"_qs,
        u"INTO"_qs,   u"INSERT"_qs, u"UPDATE"_qs, u"DELETE"_qs,  u"ASC"_qs,    u"DESC"_qs,   u"LIMIT"_qs,
        u"EXISTS"_qs, u"ESCAPE"_qs, u"COLLATE"_qs, u"XOR"_qs,    u"EQV"_qs,    u"IMP"_qs};
    return k;
}

bool isKeyword(const Tok& t) { return t.k == Tok::Ident && keywords().contains(t.t.toUpper()); }
bool isKw(const Tok& t, const char16_t* kw) { return t.k == Tok::Ident && t.t.compare(kw, Qt::CaseInsensitive) == 0; }
bool isOp(const Tok& t, const char16_t* op) { return t.k == Tok::Op && t.t == op; }
bool isComparison(const Tok& t) {
    return t.k == Tok::Op && (t.t == u"=" || t.t == u"<>" || t.t == u"<" || t.t == u">" || t.t == u"<=" ||
                              t.t == u">=");
}

// Jet functions that get a registered implementation, by their upper-case name.
const QHash<QString, QString>& functionNames() {
    // Only calls are renamed, meaning an identifier followed by '('. A column named Date or Year
    // therefore keeps its name.
    static const QHash<QString, QString> f = {
        {u"IIF"_qs, u"J_IIF"_qs},     {u"ISNULL"_qs, u"J_ISNULL"_qs}, {u"VAL"_qs, u"J_VAL"_qs},
        {u"FORMAT"_qs, u"J_FORMAT"_qs}, {u"DATE"_qs, u"J_DATE"_qs},   {u"NOW"_qs, u"J_NOW"_qs},
        {u"YEAR"_qs, u"J_YEAR"_qs},   {u"MONTH"_qs, u"J_MONTH"_qs},   {u"DAY"_qs, u"J_DAY"_qs},
        {u"LEN"_qs, u"J_LEN"_qs},     {u"LEFT"_qs, u"J_LEFT"_qs},     {u"RIGHT"_qs, u"J_RIGHT"_qs},
        {u"MID"_qs, u"J_MID"_qs},     {u"UCASE"_qs, u"J_UCASE"_qs},   {u"LCASE"_qs, u"J_LCASE"_qs},
        {u"TRIM"_qs, u"J_TRIM"_qs},   {u"LTRIM"_qs, u"J_LTRIM"_qs},   {u"RTRIM"_qs, u"J_RTRIM"_qs}};
    return f;
}

// Double-quoted, with inner quotes doubled, so a name never reads as a keyword.
QString quoteIdent(const QString& name) {
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// A Str is re-quoted with single quotes, whichever quote it was written with, and a Raw token's
// whole tree is written out.
QString emitTok(const Tok& t) {
    switch (t.k) {
    case Tok::Raw: {
        QString out;
        flatten(t.raw->pieces, out);
        return out;
    }
    case Tok::QIdent:
        return quoteIdent(t.t);
    case Tok::Str: {
        QString v = t.t;
        v.replace(u'\'', QStringLiteral("''"));
        return u'\'' + v + u'\'';
    }
    default:
        return t.t;
    }
}

// Appends the text of toks[from, to) to pieces; a rewritten operation goes in as its node.
void emitPieces(const Toks& toks, size_t from, size_t to, std::vector<Piece>& pieces) {
    // A blank goes between tokens except around '.', before ',' or ')', after '(', and between a
    // function name and its '('. A '(' after a keyword such as IN keeps its blank.
    for (size_t i = from; i < to; ++i) {
        const Tok& t = toks[i];
        if (i > from) {
            const Tok& prev = toks[i - 1];
            const bool glue = isOp(t, u".") || isOp(prev, u".") || isOp(t, u",") || isOp(t, u")") ||
                              isOp(prev, u"(") || (isOp(t, u"(") && prev.k == Tok::Ident && !isKeyword(prev));
            if (!glue)
                appendText(pieces, QStringLiteral(" "));
        }
        // A Raw token's node is shared into pieces, not flattened, so a tree grows by reference
        // and nothing already built is copied.
        if (t.k == Tok::Raw)
            pieces.push_back({QString(), t.raw});
        else
            appendText(pieces, emitTok(t));
    }
}

QString emit(const Toks& toks, size_t from, size_t to) {
    std::vector<Piece> pieces;
    emitPieces(toks, from, to, pieces);
    QString out;
    flatten(pieces, out);
    return out;
}
QString emit(const Toks& toks) { return emit(toks, 0, toks.size()); }

// Index of the ')' that pairs with the '(' at open, or toks.size() when it is never closed.
size_t matchClose(const Toks& toks, size_t open) {
    int depth = 0;
    for (size_t i = open; i < toks.size(); ++i) {
        if (isOp(toks[i], u"("))
            ++depth;
        else if (isOp(toks[i], u")") && --depth == 0)
            return i;
    }
    return toks.size();
}

// Walks backwards from the ')' at close to the '(' that pairs with it, or gives -1 when none does.
long matchOpen(const Toks& toks, long close) {
    int depth = 0;
    for (long i = close; i >= 0; --i) {
        if (isOp(toks[i], u")"))
            ++depth;
        else if (isOp(toks[i], u"(") && --depth == 0)
            return i;
    }
    return -1;
}

// Rewrites every binary `op` into fn(left, right), leftmost first, so chains nest to the left.
// `additive` says whether + and - end the right operand (for +) or belong to it (for &).
// One pass: the tokens before the operator are the ones already rewritten (`out`), its left operand the end
// of them; its right operand is taken from the tokens still to come. Each token is passed over a bounded
// number of times, so the work grows with the length of the text.
void rewriteOperator(Toks& toks, const char16_t* op, const QString& fn, bool additive) {
    Toks out;
    out.reserve(toks.size());
    size_t i = 0;
    while (i < toks.size()) {
        if (!isOp(toks[i], op)) {
            out.push_back(std::move(toks[i++]));
            continue;
        }
        // Left operand.
        long j = long(out.size()) - 1;
        // Walking back over out, a parenthesised group is skipped whole. The operand stops at '(',
        // ',', '&', ';', a comparison or a keyword, and for + also at an earlier +. A '-' does not
        // stop it, so a - b + c gives J_PLUS(a - b, c). Earlier operations are already Raw tokens,
        // so a + b + c gives J_PLUS(J_PLUS(a, b), c).
        while (j >= 0) {
            const Tok& t = out[size_t(j)];
            if (isOp(t, u")")) {
                j = matchOpen(out, j);
                if (j < 0)
                    break;
                --j;
                continue;
            }
            if (isOp(t, u"(") || isOp(t, u",") || isOp(t, u"&") || isOp(t, u";") || isComparison(t) ||
                isKeyword(t) || (additive && isOp(t, u"+")))
                break;
            --j;
        }
        const size_t left = size_t(j + 1);
        // With nothing to its left, as in (+5) or = +x, the operator is kept as a unary sign.
        if (left == out.size()) { // unary
            out.push_back(std::move(toks[i++]));
            continue;
        }
        // Right operand.
        size_t k = i + 1;
        // A sign right after the operator belongs to the right operand, so a + -b gives J_PLUS(a,
        // - b).
        if (k < toks.size() && (isOp(toks[k], u"-") || isOp(toks[k], u"+")))
            ++k;
        // For +, the right operand ends at the next + or -, so a + b - c gives J_PLUS(a, b) - c.
        // For &, arithmetic stays inside the operand.
        while (k < toks.size()) {
            const Tok& t = toks[k];
            if (isOp(t, u"(")) {
                k = matchClose(toks, k) + 1;
                continue;
            }
            if (isOp(t, u")") || isOp(t, u",") || isOp(t, u"&") || isOp(t, u";") || isComparison(t) ||
                isKeyword(t) || (additive && (isOp(t, u"+") || isOp(t, u"-"))))
                break;
            ++k;
        }
        // matchClose returns toks.size() for an unclosed '(', and the +1 would otherwise run past
        // the end.
        k = std::min(k, toks.size());
        // An operator with nothing after it is kept as it is.
        if (k == i + 1) {
            out.push_back(std::move(toks[i++]));
            continue;
        }
        std::shared_ptr<RawNode> node;
        // The left operand must be that single node and nothing else. In (a & b) & c the
        // parentheses surround it, so the calls nest.
        if (fn == u"J_CAT" && left + 1 == out.size() && out[left].k == Tok::Raw && out[left].raw->fn == fn) {
            // a & b & c: one call with every operand (the & function takes any number of them).
            node = out[left].raw;
            node->pieces.pop_back();
        } else {
            node = std::make_shared<RawNode>();
            node->fn = fn;
            node->pieces.push_back({fn + u'(', nullptr});
            emitPieces(out, left, out.size(), node->pieces);
        }
        appendText(node->pieces, QStringLiteral(", "));
        emitPieces(toks, i + 1, k, node->pieces);
        node->pieces.push_back({QStringLiteral(")"), nullptr});
        // The left operand's tokens give way to one Raw token, so later operators see the whole
        // call as a single operand.
        out.erase(out.begin() + long(left), out.end());
        out.push_back({Tok::Raw, QString(), std::move(node)});
        i = k;
    }
    toks = std::move(out);
}

// Renames Jet functions, turns True/False/Yes/No into -1/0, and compares Format() results with numbers as text.
void rewriteAtoms(Toks& toks) {
    for (size_t i = 0; i < toks.size(); ++i) {
        Tok& t = toks[i];
        if (t.k != Tok::Ident)
            continue;
        // A name after a dot, as in t.Year or t.True, is part of a qualified name and keeps its
        // text.
        const bool afterDot = i > 0 && isOp(toks[i - 1], u".");
        const bool call = i + 1 < toks.size() && isOp(toks[i + 1], u"(");
        const QString up = t.t.toUpper();
        if (afterDot)
            continue;
        // A call of an unlisted function keeps its name and is never read as True or False.
        if (call) {
            auto it = functionNames().constFind(up);
            if (it != functionNames().constEnd())
                t.t = it.value();
            continue;
        }
        // Jet's True is -1, so Yes/No fields compare with -1 and 0.
        if (up == u"TRUE" || up == u"YES")
            t = {Tok::Num, QStringLiteral("-1")};
        else if (up == u"FALSE" || up == u"NO")
            t = {Tok::Num, QStringLiteral("0")};
    }
    // Format(...) = 2024: Jet compares the text with the number by value; compare as text here.
    for (size_t i = 1; i + 1 < toks.size(); ++i) {
        // Only a comparison whose left side ends in ')' and whose right side is a number is
        // examined.
        if (!isComparison(toks[i]) || toks[i + 1].k != Tok::Num || !isOp(toks[i - 1], u")"))
            continue;
        long close = long(i) - 1;
        bool isFormat = false;
        // Walks outward from the ')' before the comparison. A J_FORMAT call directly before the
        // parentheses, or one wrapped in extra parentheses, as in ((J_FORMAT(d, 'yyyy'))) = 2024,
        // marks the comparison as textual.
        for (;;) {
            const long open = matchOpen(toks, close);
            if (open < 0)
                break;
            if (open >= 1 && toks[open - 1].k == Tok::Ident && toks[open - 1].t == u"J_FORMAT") {
                isFormat = true;
                break;
            }
            // A parenthesised expression: look through one more pair of parentheses or a Format call inside.
            const size_t first = size_t(open + 1);
            if (toks[first].k == Tok::Ident && toks[first].t == u"J_FORMAT" && first + 1 < toks.size() &&
                isOp(toks[first + 1], u"(") && long(matchClose(toks, first + 1)) == close - 1) {
                isFormat = true;
                break;
            }
            if (isOp(toks[first], u"(") && long(matchClose(toks, first)) == close - 1) {
                close = close - 1;
                continue;
            }
            break;
        }
        // The number keeps its digits but becomes a Str, so 2024 is emitted as '2024'. Since it is
        // no longer a Num, it is also never lifted into a marker.
        if (isFormat)
            toks[i + 1] = {Tok::Str, toks[i + 1].t};
    }
}

// Positions of the clause keywords of one SELECT at depth 0, from `start` to `end`.
struct SelectShape {
    size_t select = 0;
    size_t listStart = 0; // first token of the select list
    // npos marks a clause that is absent.
    size_t from = npos;
    size_t where = npos;
    size_t groupBy = npos;
    size_t having = npos;
    size_t orderBy = npos;
    size_t unionAt = npos;
    size_t end = 0;
    bool distinct = false;
    // TOP's n, or -1 when there is no TOP.
    long top = -1;
    static constexpr size_t npos = size_t(-1);
};

// Also edits toks: DISTINCTROW and ALL are removed, and TOP n with its optional PERCENT is cut
// out, so nothing emitted later contains them. The positions recorded here hold only for these
// edited tokens.
SelectShape shapeOf(Toks& toks) {
    SelectShape s;
    s.select = 0;
    size_t i = 1;
    // DISTINCT / DISTINCTROW / ALL, then TOP n [PERCENT]
    while (i < toks.size()) {
        if (isKw(toks[i], u"DISTINCTROW") || isKw(toks[i], u"ALL")) {
            toks.erase(toks.begin() + long(i));
            continue;
        }
        if (isKw(toks[i], u"DISTINCT")) {
            s.distinct = true;
            ++i;
            continue;
        }
        if (isKw(toks[i], u"TOP") && i + 1 < toks.size() && toks[i + 1].k == Tok::Num) {
            s.top = toks[i + 1].t.toLong();
            size_t cut = 2;
            if (i + 2 < toks.size() && isKw(toks[i + 2], u"PERCENT"))
                cut = 3;
            toks.erase(toks.begin() + long(i), toks.begin() + long(i + cut));
            continue;
        }
        break;
    }
    s.listStart = i;
    int depth = 0;
    for (; i < toks.size(); ++i) {
        const Tok& t = toks[i];
        if (isOp(t, u"(") || isOp(t, u"{")) {
            ++depth;
            continue;
        }
        if (isOp(t, u")") || isOp(t, u"}")) {
            --depth;
            continue;
        }
        // Only identifiers at depth 0 count, so the FROM or WHERE of a parenthesised subquery is
        // ignored. After UNION, only ORDER BY is still recorded, because it orders the whole
        // union.
        if (depth != 0 || t.k != Tok::Ident)
            continue;
        const bool nextBy = i + 1 < toks.size() && isKw(toks[i + 1], u"BY");
        if (isKw(t, u"FROM") && s.from == SelectShape::npos && s.unionAt == SelectShape::npos)
            s.from = i;
        else if (isKw(t, u"WHERE") && s.unionAt == SelectShape::npos)
            s.where = i;
        else if (isKw(t, u"GROUP") && nextBy && s.unionAt == SelectShape::npos)
            s.groupBy = i;
        else if (isKw(t, u"HAVING") && s.unionAt == SelectShape::npos)
            s.having = i;
        else if (isKw(t, u"ORDER") && nextBy)
            s.orderBy = i;
        else if (isKw(t, u"UNION") && s.unionAt == SelectShape::npos)
            s.unionAt = i;
    }
    s.end = toks.size();
    // Trailing semicolons are left out of end.
    while (s.end > 0 && isOp(toks[s.end - 1], u";"))
        --s.end;
    return s;
}

// Splits toks[from, to) at depth-0 commas.
std::vector<std::pair<size_t, size_t>> splitList(const Toks& toks, size_t from, size_t to) {
    // An empty last part, from a list ending in a comma, is dropped. An empty part in the middle
    // stays as an empty range.
    std::vector<std::pair<size_t, size_t>> parts;
    int depth = 0;
    size_t start = from;
    for (size_t i = from; i < to; ++i) {
        if (isOp(toks[i], u"("))
            ++depth;
        else if (isOp(toks[i], u")"))
            --depth;
        else if (depth == 0 && isOp(toks[i], u",")) {
            parts.push_back({start, i});
            start = i + 1;
        }
    }
    if (start < to)
        parts.push_back({start, to});
    return parts;
}

// An ORDER BY / GROUP BY term with the Turkish collation, keeping ASC/DESC after it.
QString collatedTerm(const Toks& toks, size_t from, size_t to) {
    size_t end = to;
    QString dir;
    // Only a trailing ASC or DESC moves behind the collation, so name DESC becomes name COLLATE TR
    // DESC. A term that names its own COLLATE is emitted whole.
    if (end > from && (isKw(toks[end - 1], u"ASC") || isKw(toks[end - 1], u"DESC"))) {
        dir = u' ' + toks[end - 1].t.toUpper();
        --end;
    }
    for (size_t i = from; i < end; ++i)
        if (isKw(toks[i], u"COLLATE"))
            return emit(toks, from, to);
    return emit(toks, from, end) + QStringLiteral(" COLLATE TR") + dir;
}

QString collatedList(const Toks& toks, size_t from, size_t to) {
    QStringList terms;
    for (auto [a, b] : splitList(toks, from, to))
        terms << collatedTerm(toks, a, b);
    return terms.join(QStringLiteral(", "));
}

// The select-list expressions without their aliases (for an implicit ORDER BY of DISTINCT).
QStringList selectExpressions(const Toks& toks, size_t from, size_t to, bool* hasStar) {
    QStringList out;
    *hasStar = false;
    for (auto [a, b] : splitList(toks, from, to)) {
        size_t end = b;
        // An alias is cut only in its AS form; a bare alias stays in the expression.
        if (end >= a + 2 && isKw(toks[end - 2], u"AS"))
            end -= 2;
        // A select list with * or t.* has unknown columns, and the caller then adds no implied
        // order.
        if (end == a + 1 && isOp(toks[a], u"*"))
            *hasStar = true;
        if (end >= a + 3 && isOp(toks[end - 1], u"*") && isOp(toks[end - 2], u"."))
            *hasStar = true;
        out << emit(toks, a, end) + QStringLiteral(" COLLATE TR");
    }
    return out;
}

// Whether the select list calls an aggregate function outside any parentheses: its rows then stand for
// groups of rows, none of them a row of a table.
bool aggregates(const Toks& toks, size_t from, size_t to) {
    static const QSet<QString> names = {u"COUNT"_qs, u"SUM"_qs,   u"AVG"_qs,  u"MIN"_qs,   u"MAX"_qs, u"FIRST"_qs,
                                        u"LAST"_qs,  u"STDEV"_qs, u"STDEVP"_qs, u"VAR"_qs, u"VARP"_qs};
    int depth = 0;
    for (size_t i = from; i < to; ++i) {
        if (isOp(toks[i], u"("))
            ++depth;
        else if (isOp(toks[i], u")"))
            --depth;
        else if (depth == 0 && toks[i].k == Tok::Ident && i + 1 < to && isOp(toks[i + 1], u"(") &&
                 names.contains(toks[i].t.toUpper()))
            return true;
    }
    return false;
}

struct FromTable {
    QString name;
    QString ref;
};

// Collects each table named at the start of the FROM list, after JOIN, or after a comma. ref is
// the alias when one follows, with or without AS, and otherwise the name as emitted. Any '(' in
// the range, including one in an ON condition, or a subquery clears plain and stops the
// collection.
std::vector<FromTable> fromTables(const Toks& toks, size_t from, size_t to, bool* plain) {
    std::vector<FromTable> out;
    *plain = true;
    for (size_t i = from + 1; i < to; ++i) {
        if (isOp(toks[i], u"(")) {
            // Tables inside parenthesised joins cannot be reached by name for their rowid.
            *plain = false;
            return out;
        }
        const Tok& prev = toks[i - 1];
        const bool starts = i == from + 1 || isKw(prev, u"JOIN") || isOp(prev, u",") || isOp(prev, u"(");
        if (!starts)
            continue;
        const Tok& t = toks[i];
        if (isKw(t, u"SELECT")) {
            *plain = false;
            return out;
        }
        if ((t.k == Tok::Ident && !isKeyword(t)) || t.k == Tok::QIdent) {
            FromTable ft{t.t, emitTok(t)};
            size_t a = i + 1;
            if (a < to && isKw(toks[a], u"AS"))
                ++a;
            if (a < to && ((toks[a].k == Tok::Ident && !isKeyword(toks[a])) || toks[a].k == Tok::QIdent))
                ft.ref = emitTok(toks[a]);
            out.push_back(ft);
        }
    }
    return out;
}

// head is the edited text before GROUP BY or ORDER BY. body adds the collated GROUP BY terms and
// whatever follows them before ORDER BY, such as HAVING or a UNION. order is the collated ORDER BY
// list, or one derived from GROUP BY, DISTINCT or UNION.
void translateSelect(Toks& toks, Translation& tr) {
    SelectShape s = shapeOf(toks);
    const bool hasOrder = s.orderBy != SelectShape::npos;
    const bool hasGroup = s.groupBy != SelectShape::npos;
    const bool hasUnion = s.unionAt != SelectShape::npos;

    size_t groupEnd = s.end;
    // The GROUP BY terms run up to the first later HAVING, ORDER BY or UNION.
    if (hasGroup) {
        for (size_t x : {s.having, s.orderBy, s.unionAt})
            if (x != SelectShape::npos && x > s.groupBy)
                groupEnd = std::min(groupEnd, x);
    }
    // The select list ends at FROM. In a select without FROM it ends at UNION, at ORDER BY, or at
    // the end of the text.
    size_t listEnd = s.from != SelectShape::npos ? s.from : (hasUnion ? s.unionAt : (hasOrder ? s.orderBy : s.end));

    QString head = emit(toks, 0, hasGroup ? s.groupBy : (hasOrder ? s.orderBy : s.end));
    QString body = head;
    if (hasGroup) {
        body += QStringLiteral(" GROUP BY ") + collatedList(toks, s.groupBy + 2, groupEnd);
        if (groupEnd < (hasOrder ? s.orderBy : s.end))
            body += u' ' + emit(toks, groupEnd, hasOrder ? s.orderBy : s.end);
    }
    QString order;
    if (hasOrder) {
        order = collatedList(toks, s.orderBy + 2, s.end);
    } else if (hasGroup && !hasUnion) {
        order = collatedList(toks, s.groupBy + 2, groupEnd);
    } else if (s.distinct || hasUnion) {
        bool star = false;
        QStringList exprs = selectExpressions(toks, s.listStart, listEnd, &star);
        if (!star) {
            if (hasUnion) {
                exprs.clear();
                const size_t items = splitList(toks, s.listStart, listEnd).size();
                for (size_t k = 1; k <= items; ++k)
                    exprs << QString::number(k) + QStringLiteral(" COLLATE TR");
            }
            order = exprs.join(QStringLiteral(", "));
        }
    }

    if (s.top >= 0 && hasOrder && !hasUnion) {
        // Jet's TOP n keeps every row that ties with the n-th on the ORDER BY values.
        const QString selectKw = emit(toks, 0, s.listStart);
        const size_t fromPos = s.from;
        QString inner;
        if (fromPos != SelectShape::npos) {
            const QString list = emit(toks, s.listStart, fromPos);
            const QString tail = body.mid(emit(toks, 0, fromPos).size());
            inner = selectKw + u' ' + list + QStringLiteral(", RANK() OVER (ORDER BY ") + order +
                    QStringLiteral(") AS __jet_rank") + tail;
        } else {
            inner = body;
        }
        tr.sql = QStringLiteral("SELECT * FROM (") + inner + QStringLiteral(") WHERE __jet_rank <= ") +
                 QString::number(s.top) + QStringLiteral(" ORDER BY __jet_rank");
        // This path returns before the updatability checks below.
        return;
    }
    tr.sql = body;
    if (!order.isEmpty())
        tr.sql += QStringLiteral(" ORDER BY ") + order;
    // Any other TOP, including one with UNION, becomes a LIMIT after the whole text.
    if (s.top >= 0)
        tr.sql += QStringLiteral(" LIMIT ") + QString::number(s.top);

    // Rows can be written back only when each result row is a row of its tables. That requires a
    // FROM and rules out DISTINCT, grouping, union, TOP and aggregates in the select list.
    tr.updatable = !s.distinct && !hasGroup && !hasUnion && s.top < 0 && s.from != SelectShape::npos &&
                   !aggregates(toks, s.listStart, listEnd);
    if (tr.updatable) {
        size_t fromEnd = s.end;
        for (size_t x : {s.where, s.groupBy, s.having, s.orderBy})
            if (x != SelectShape::npos && x > s.from)
                fromEnd = std::min(fromEnd, x);
        bool plain = true;
        const auto tables = fromTables(toks, s.from, fromEnd, &plain);
        // A FROM list that cannot be read by name, or that names no table, leaves the text
        // read-only.
        if (!plain || tables.empty()) {
            tr.updatable = plain && !tables.empty();
        } else {
            QString inject;
            for (const FromTable& t : tables) {
                tr.fromTables << t.name;
                // One rowid per table goes ahead of the caller's columns, named __rowid_ plus the
                // table name, and the two underscores keep it out of grid columns.
                inject += t.ref + QStringLiteral(".rowid AS ") + quoteIdent(QStringLiteral("__rowid_") + t.name) +
                          QStringLiteral(", ");
            }
            const QString selectKw = emit(toks, 0, s.listStart);
            // The rowids are spliced in right after SELECT, skipping tr.sql's own "SELECT " by its
            // length, so the ORDER BY and LIMIT already added to tr.sql are kept.
            tr.sqlWithRowIds = selectKw + u' ' + inject + tr.sql.mid(selectKw.size() + 1);
        }
    }
}

// ---- DDL ----

ColumnDef typedColumn(const QString& name, const QString& jetType, int size) {
    // Maps a Jet type name, case-blind, to the declared type that is stored and the flags that
    // toSql needs. Any unknown name throws. A text type without a size gets 255, so TEXT becomes
    // VARCHAR(255). A counter is always an INTEGER primary key.
    ColumnDef c;
    c.name = name;
    const QString t = jetType.toUpper();
    if (t == u"COUNTER" || t == u"AUTOINCREMENT" || t == u"IDENTITY") {
        c.counter = c.primaryKey = true;
        c.declType = QStringLiteral("INTEGER");
    } else if (t == u"INTEGER" || t == u"INT" || t == u"LONG" || t == u"INTEGER4" || t == u"INT4") {
        c.declType = QStringLiteral("INTEGER");
    } else if (t == u"SMALLINT" || t == u"SHORT" || t == u"INTEGER2") {
        c.declType = QStringLiteral("SMALLINT");
    } else if (t == u"BYTE" || t == u"TINYINT" || t == u"INTEGER1") {
        c.declType = QStringLiteral("BYTE");
    } else if (t == u"YESNO" || t == u"BIT" || t == u"LOGICAL" || t == u"LOGICAL1" || t == u"BOOLEAN") {
        c.declType = QStringLiteral("YESNO");
        c.yesNo = true;
    } else if (t == u"DATE" || t == u"DATETIME" || t == u"TIME" || t == u"TIMESTAMP") {
        c.declType = QStringLiteral("DATETIME");
    } else if (t == u"CURRENCY" || t == u"MONEY") {
        c.declType = QStringLiteral("CURRENCY");
    } else if (t == u"DOUBLE" || t == u"FLOAT" || t == u"FLOAT8" || t == u"NUMBER") {
        c.declType = QStringLiteral("DOUBLE");
    } else if (t == u"SINGLE" || t == u"REAL" || t == u"FLOAT4" || t == u"IEEESINGLE") {
        c.declType = QStringLiteral("SINGLE");
    } else if (t == u"DECIMAL" || t == u"NUMERIC" || t == u"DEC") {
        c.declType = QStringLiteral("DECIMAL");
    } else if (t == u"VARCHAR" || t == u"TEXT" || t == u"NVARCHAR" || t == u"STRING" || t == u"VARCHAR2" ||
               t == u"ALPHANUMERIC") {
        c.text = true;
        c.size = size > 0 ? size : 255;
        c.declType = QStringLiteral("VARCHAR(%1)").arg(c.size);
    } else if (t == u"CHAR" || t == u"CHARACTER" || t == u"NCHAR") {
        c.text = true;
        c.size = size > 0 ? size : 255;
        c.declType = QStringLiteral("CHAR(%1)").arg(c.size);
    } else if (t == u"MEMO" || t == u"LONGTEXT" || t == u"LONGCHAR" || t == u"NOTE" || t == u"NTEXT") {
        c.text = true;
        c.declType = QStringLiteral("LONGTEXT");
    } else if (t == u"BINARY" || t == u"VARBINARY" || t == u"LONGBINARY" || t == u"OLEOBJECT" || t == u"IMAGE" ||
               t == u"GENERAL") {
        c.declType = QStringLiteral("BLOB");
    } else if (t == u"GUID" || t == u"UNIQUEIDENTIFIER") {
        c.declType = QStringLiteral("GUID");
    } else {
        throw DbError(QStringLiteral("Syntax error in field definition: unknown type '%1'.").arg(jetType));
    }
    return c;
}

// True and Yes become -1, False and No become 0, as in rewriteAtoms. NULL stays the keyword, and
// anything else is emitted as its token, with a Str re-quoted.
QString literalSql(const Tok& t) {
    if (t.k == Tok::Ident) {
        const QString up = t.t.toUpper();
        if (up == u"TRUE" || up == u"YES")
            return QStringLiteral("-1");
        if (up == u"FALSE" || up == u"NO")
            return QStringLiteral("0");
        if (up == u"NULL")
            return QStringLiteral("NULL");
    }
    return emitTok(t);
}

// One column definition: name type[(n[,m])] [constraints...], tokens [a, b).
ColumnDef parseColumn(const Toks& toks, size_t a, size_t b, const QString& sql) {
    if (b - a < 2 || (toks[a].k != Tok::Ident && toks[a].k != Tok::QIdent))
        syntaxError(QStringLiteral("field definition"), sql);
    const QString name = toks[a].t;
    size_t i = a + 1;
    QString type = toks[i].t;
    ++i;
    // "YES/NO" is not a type name here; DOUBLE PRECISION, CHARACTER VARYING
    if (i < b && toks[i].k == Tok::Ident &&
        (toks[i].t.compare(u"PRECISION", Qt::CaseInsensitive) == 0 ||
         toks[i].t.compare(u"VARYING", Qt::CaseInsensitive) == 0)) {
        if (toks[i].t.compare(u"VARYING", Qt::CaseInsensitive) == 0)
            type = QStringLiteral("VARCHAR");
        ++i;
    }
    int size = 0;
    if (i < b && isOp(toks[i], u"(")) {
        const size_t close = matchClose(toks, i);
        if (close >= b)
            syntaxError(QStringLiteral("field size"), sql);
        // Only the first number in the parentheses is read. typedColumn uses it only for text
        // types, so the precision of DECIMAL(10,2) has no effect.
        if (i + 1 < close)
            size = toks[i + 1].t.toInt();
        i = close + 1;
    }
    ColumnDef c = typedColumn(name, type, size);
    // PRIMARY KEY and NOT NULL set flags, and a bare NULL is accepted. DEFAULT takes one literal
    // with an optional leading minus, and CONSTRAINT skips its name. UNIQUE, WITH, COMPRESSION and
    // COMP are passed over. Any other word is a syntax error.
    while (i < b) {
        const Tok& t = toks[i];
        if (isKw(t, u"PRIMARY") && i + 1 < b && isKw(toks[i + 1], u"KEY")) {
            c.primaryKey = true;
            i += 2;
        } else if (isKw(t, u"NOT") && i + 1 < b && isKw(toks[i + 1], u"NULL")) {
            c.notNull = true;
            i += 2;
        } else if (isKw(t, u"NULL")) {
            ++i;
        } else if (isKw(t, u"DEFAULT") && i + 1 < b) {
            // DEFAULT -1 tokenizes as '-' then '1', and the two are joined back here into -1.
            if (isOp(toks[i + 1], u"-") && i + 2 < b) {
                c.defaultSql = u'-' + literalSql(toks[i + 2]);
                i += 3;
            } else {
                c.defaultSql = literalSql(toks[i + 1]);
                i += 2;
            }
        } else if (isKw(t, u"CONSTRAINT") && i + 1 < b) {
            i += 2;
        } else if (isKw(t, u"UNIQUE") || isKw(t, u"WITH") || isKw(t, u"COMPRESSION") || isKw(t, u"COMP")) {
            ++i;
        } else {
            syntaxError(QStringLiteral("field definition"), sql);
        }
    }
    return c;
}

// CREATE TABLE and ALTER TABLE ADD or ALTER COLUMN are parsed into tr.columns for the caller to
// build. DROP COLUMN, DROP INDEX and everything else become pass-through SQL text.
void translateDdl(const Toks& toks, Translation& tr, const QString& sql) {
    // CREATE TABLE name ( ... )
    if (isKw(toks[0], u"CREATE") && toks.size() > 3 && isKw(toks[1], u"TABLE")) {
        tr.kind = Translation::Kind::CreateTable;
        // The table name is the token's text, without its brackets or quotes.
        tr.table = toks[2].t;
        if (!isOp(toks[3], u"("))
            syntaxError(QStringLiteral("CREATE TABLE"), sql);
        const size_t close = matchClose(toks, 3);
        if (close >= toks.size())
            syntaxError(QStringLiteral("CREATE TABLE"), sql);
        QStringList tail;
        for (auto [a, b] : splitList(toks, 4, close)) {
            // Table-level constraints are kept as text in createTail, in their order; every other
            // item is a column.
            if (isKw(toks[a], u"CONSTRAINT") || isKw(toks[a], u"PRIMARY") || isKw(toks[a], u"UNIQUE") ||
                isKw(toks[a], u"FOREIGN"))
                tail << emit(toks, a, b);
            else
                tr.columns.push_back(parseColumn(toks, a, b, sql));
        }
        tr.createTail = tail.join(QStringLiteral(", "));
        return;
    }
    // ALTER TABLE name ADD [COLUMN] defs | ALTER [COLUMN] def | DROP [COLUMN] name
    if (isKw(toks[0], u"ALTER") && toks.size() > 4 && isKw(toks[1], u"TABLE")) {
        tr.table = toks[2].t;
        size_t i = 3;
        if (isKw(toks[i], u"ADD")) {
            ++i;
            if (i < toks.size() && isKw(toks[i], u"COLUMN"))
                ++i;
            tr.kind = Translation::Kind::AlterAdd;
            // ADD may list several columns, split at commas.
            for (auto [a, b] : splitList(toks, i, toks.size()))
                tr.columns.push_back(parseColumn(toks, a, b, sql));
            return;
        }
        if (isKw(toks[i], u"ALTER")) {
            ++i;
            if (i < toks.size() && isKw(toks[i], u"COLUMN"))
                ++i;
            tr.kind = Translation::Kind::AlterColumn;
            tr.columns.push_back(parseColumn(toks, i, toks.size(), sql));
            return;
        }
        if (isKw(toks[i], u"DROP")) {
            ++i;
            if (i < toks.size() && isKw(toks[i], u"COLUMN"))
                ++i;
            if (i >= toks.size())
                syntaxError(QStringLiteral("ALTER TABLE"), sql);
            tr.kind = Translation::Kind::Other;
            // Both names are re-emitted, so a bracketed name becomes a double-quoted one.
            tr.sql = QStringLiteral("ALTER TABLE ") + emitTok(toks[2]) + QStringLiteral(" DROP COLUMN ") +
                     emitTok(toks[i]);
            return;
        }
        syntaxError(QStringLiteral("ALTER TABLE"), sql);
    }
    // DROP INDEX ix ON t
    if (isKw(toks[0], u"DROP") && toks.size() >= 3 && isKw(toks[1], u"INDEX")) {
        tr.kind = Translation::Kind::Other;
        // Only the index name is kept; the ON table and anything after it are left out.
        tr.sql = QStringLiteral("DROP INDEX ") + emitTok(toks[2]);
        return;
    }
    // CREATE [UNIQUE] INDEX, DROP TABLE: as they are, without Jet's WITH options.
    size_t end = toks.size();
    // Everything from the first WITH on is cut.
    for (size_t i = 0; i < toks.size(); ++i)
        if (isKw(toks[i], u"WITH")) {
            end = i;
            break;
        }
    tr.kind = Translation::Kind::Other;
    tr.sql = emit(toks, 0, end);
}

// The text between the braces that open at or after `from`, skipping quoted texts. Sets `end` after the '}'.
QString braced(const QString& sql, int from, int* end) {
    // Finds the first '{' outside quotes at or after from, and returns the text up to the first
    // '}' after it, so braces do not nest. A text without a braced part is a syntax error.
    int open = -1;
    QChar quote;
    for (int i = from; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'{' && open < 0) {
            open = i;
        } else if (c == u'}' && open >= 0) {
            *end = i + 1;
            return sql.mid(open + 1, i - open - 1);
        }
    }
    syntaxError(QStringLiteral("SHAPE"), sql);
}

// SHAPE {parent} [AS name] APPEND ({child} [AS name] RELATE 'a' TO 'b') [AS chapter]
void translateShape(const QString& sql, Translation& tr) {
    // The parent text is the first braced part and the child the next one, both stored
    // untranslated. APPEND must appear between them, and any AS after the parent is ignored.
    tr.kind = Translation::Kind::Shape;
    int end = 0;
    tr.shapeParent = braced(sql, 0, &end).trimmed();
    int childEnd = 0;
    tr.shapeChild = braced(sql, end, &childEnd).trimmed();
    const Toks head = tokenize(sql.mid(end, sql.indexOf(u'{', end) - end));
    bool append = false;
    for (const Tok& t : head)
        append = append || isKw(t, u"APPEND");
    const Toks tail = tokenize(sql.mid(childEnd));
    // The last RELATE ... TO pair found wins, and a quoted 'a' is read as its unquoted text.
    for (size_t i = 0; i + 3 < tail.size(); ++i) {
        if (isKw(tail[i], u"RELATE") && tail[i + 2].k == Tok::Ident && isKw(tail[i + 2], u"TO")) {
            tr.relateParent = tail[i + 1].t;
            tr.relateChild = tail[i + 3].t;
        }
    }
    // The chapter name is the last token when the token before it is AS, which is the name after
    // APPEND's closing ')'. Without one the name is Chapter1.
    if (tail.size() >= 2 && isKw(tail[tail.size() - 2], u"AS"))
        tr.chapterName = tail.back().t;
    if (!append || tr.relateParent.isEmpty() || tr.relateChild.isEmpty() || tr.shapeParent.isEmpty() ||
        tr.shapeChild.isEmpty())
        syntaxError(QStringLiteral("SHAPE"), sql);
    if (tr.chapterName.isEmpty())
        tr.chapterName = QStringLiteral("Chapter1");
}

std::shared_ptr<const Translation> translateUncached(const QString& sql) {
    auto tr = std::make_shared<Translation>();
    Toks toks = tokenize(sql);
    // Trailing semicolons are dropped, and a text with nothing left is not a statement.
    while (!toks.empty() && isOp(toks.back(), u";"))
        toks.pop_back();
    if (toks.empty())
        throw DbError(QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or "
                                     "'UPDATE'."));
    const Tok first = toks[0]; // a copy: the rewrites below replace the tokens
    // A bare table name opens the table.
    if (toks.size() == 1 && (first.k == Tok::QIdent || (first.k == Tok::Ident && !isKeyword(first)))) {
        tr->kind = Translation::Kind::Select;
        tr->sql = QStringLiteral("SELECT * FROM ") + quoteIdent(first.t);
        // A whole table is always writable, and its rowid is the only extra column.
        tr->updatable = true;
        tr->fromTables << first.t;
        tr->sqlWithRowIds = QStringLiteral("SELECT rowid AS ") + quoteIdent(QStringLiteral("__rowid_") + first.t) +
                            QStringLiteral(", * FROM ") + quoteIdent(first.t);
        return tr;
    }
    // DDL and SHAPE texts skip every rewrite below, so their markers stay as plain ?.
    if (isKw(first, u"CREATE") || isKw(first, u"ALTER") || isKw(first, u"DROP")) {
        translateDdl(toks, *tr, sql);
        return tr;
    }
    if (isKw(first, u"SHAPE")) {
        translateShape(sql, *tr);
        return tr;
    }
    // The caller's markers keep their order as ?1, ?2, ...; numbers compared in the text become the markers
    // after them, so texts that differ only by an id share one prepared statement.
    int userParams = 0;
    for (Tok& t : toks)
        if (t.k == Tok::Param)
            t.t = u'?' + QString::number(++userParams);
    // rewriteAtoms runs while Format calls and compared numbers are still plain tokens, because
    // the operator passes then fold operands into Raw tokens. + is rewritten before &, so a & b +
    // c gives J_CAT(a, J_PLUS(b, c)).
    rewriteAtoms(toks);
    rewriteOperator(toks, u"+", QStringLiteral("J_PLUS"), true);
    rewriteOperator(toks, u"&", QStringLiteral("J_CAT"), false);
    // A Num right after a comparison becomes the next marker after the caller's. With two caller
    // markers, id = 42 becomes id = ?3, and 42 goes into literals as an integer. A value that does
    // not fit a qlonglong goes in as a double, and so does a #date#'s serial number. A number on
    // the left of a comparison, or one inside a rewritten call, stays in the text.
    for (size_t i = 1; i < toks.size(); ++i) {
        if (toks[i].k != Tok::Num || !isComparison(toks[i - 1]))
            continue;
        bool isInt = false;
        const qlonglong whole = toks[i].t.toLongLong(&isInt);
        bool isReal = false;
        const double real = toks[i].t.toDouble(&isReal);
        if (!isInt && !isReal)
            continue;
        tr->literals << (isInt ? QVariant(whole) : QVariant(real));
        toks[i] = {Tok::Param, u'?' + QString::number(userParams + int(tr->literals.size()))};
    }
    tr->userParams = userParams;
    if (isKw(first, u"SELECT")) {
        tr->kind = Translation::Kind::Select;
        translateSelect(toks, *tr);
        return tr;
    }
    // Jet's DELETE * FROM t loses its *.
    if (isKw(first, u"DELETE") && toks.size() > 2 && isOp(toks[1], u"*"))
        toks.erase(toks.begin() + 1);
    if (isKw(first, u"INSERT") || isKw(first, u"UPDATE") || isKw(first, u"DELETE")) {
        // Action statements are emitted with the rewrites above and are otherwise left as they
        // stand.
        tr->kind = Translation::Kind::Action;
        tr->sql = emit(toks);
        return tr;
    }
    syntaxError(QStringLiteral("unknown statement"), sql);
}

} // namespace

// A counter is written only as INTEGER PRIMARY KEY AUTOINCREMENT, and its other flags are ignored.
QString ColumnDef::toSql() const {
    const QString q = quoteIdent(name);
    if (counter)
        return q + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    QString s = q + u' ' + declType;
    if (primaryKey)
        s += QStringLiteral(" PRIMARY KEY");
    // A Yes/No column is always NOT NULL with a default, 0 when none was given. ON CONFLICT
    // REPLACE makes an inserted NULL take that default instead of failing. The notNull flag is not
    // consulted for such a column.
    if (yesNo) {
        s += QStringLiteral(" NOT NULL ON CONFLICT REPLACE DEFAULT ") + (defaultSql.isEmpty() ? u"0"_qs : defaultSql);
        return s;
    }
    if (notNull)
        s += QStringLiteral(" NOT NULL");
    if (!defaultSql.isEmpty())
        s += QStringLiteral(" DEFAULT ") + defaultSql;
    // Text columns get the TR collation. A sized text column also gets a CHECK on its length, so
    // VARCHAR(20) rejects a 21-character value.
    if (text) {
        s += QStringLiteral(" COLLATE TR");
        if (size > 0)
            s += QStringLiteral(" CHECK (length(%1) <= %2)").arg(q).arg(size);
    }
    return s;
}

ColumnDef ColumnDef::fromDeclared(const QString& name, const QString& declType, bool notNull, const QString& dflt,
                                  bool primaryKey) {
    QString type = declType;
    int size = 0;
    // A declared type such as VARCHAR(40) splits into the type VARCHAR and the size 40 before
    // typedColumn reads it.
    const int paren = type.indexOf(u'(');
    if (paren > 0) {
        size = type.mid(paren + 1, type.indexOf(u')') - paren - 1).toInt();
        type = type.left(paren);
    }
    ColumnDef c = typedColumn(name, type.trimmed(), size);
    // An INTEGER primary key reads back as a counter, matching the INTEGER PRIMARY KEY
    // AUTOINCREMENT that toSql writes for one.
    if (type.compare(u"INTEGER", Qt::CaseInsensitive) == 0 && primaryKey) {
        c.counter = c.primaryKey = true;
        return c;
    }
    c.primaryKey = primaryKey;
    // For Yes/No columns, toSql always adds NOT NULL and a default of 0 itself, so those are not
    // kept as the column's own settings. A Yes/No default other than 0 is kept.
    c.notNull = notNull && !c.yesNo;
    c.defaultSql = c.yesNo && dflt == u"0" ? QString() : dflt;
    return c;
}

// Returns the shared, immutable translation of a text, computed once for each distinct text. A
// text whose translation throws is never cached. The lock is not held while translating, so two
// threads may translate the same text at once, and the later result replaces the earlier one. Past
// 16384 entries the cache is emptied whole rather than trimmed.
std::shared_ptr<const Translation> translate(const QString& jetSql) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const Translation>> cache;
    {
        QMutexLocker lock(&mutex);
        auto it = cache.constFind(jetSql);
        if (it != cache.constEnd())
            return it.value();
    }
    auto tr = translateUncached(jetSql);
    QMutexLocker lock(&mutex);
    if (cache.size() > 16384)
        cache.clear();
    cache.insert(jetSql, tr);
    return tr;
}

} // namespace db
