/*
 * Parses and evaluates record filter criteria such as [Name] LIKE 'A*' AND Age >= 18 OR Born =
 * #1/31/2000#. Lexer turns the text into tokens carrying 1-based positions for error messages.
 * Parser then builds an immutable tree of And, Or and Clause nodes, in which AND binds tighter
 * than OR. FilterExpression holds the tree behind a shared pointer, so copies share it. matches
 * walks the tree for one row through a caller-supplied lookup; each clause converts its literal
 * toward the field value's type and compares text by Turkish rules.
 */
#include "platform/db/filterexpression.h"

#include "platform/db/dberror.h"
#include "platform/db/jetdate.h"
#include "platform/db/jetfunctions.h"
#include "platform/db/turkish.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <optional>
#include <vector>

namespace db {

namespace {

// A literal on the right of a clause.
struct Literal {
    enum class Kind { Null, Text, Number, Date, Bool };
    Kind kind = Kind::Null;
    QString text;      // Text
    double number = 0; // Number, Bool (-1/0), Date (serial)
    // Set only for number tokens written without a dot and below 9e15 in magnitude. It makes
    // literalAsText pass the number as an integer.
    bool integral = false;
    QDateTime date; // Date
};

enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Like };

// Every parse failure throws through here, so all of them carry the same prefix.
[[noreturn]] void syntaxError(const QString& detail) {
    throw DbError(QStringLiteral("Filter cannot be opened: %1").arg(detail));
}

bool isNullValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

bool isNumericType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// A text that reads as a number: '.' as the decimal point, or the Turkish decimal comma.
std::optional<double> textAsNumber(const QString& text) {
    // C-locale parsing comes first. Only when it fails is the Turkish form tried, with group
    // separators refused so that a grouped text reads as no number.
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    double d = QLocale::c().toDouble(t, &ok);
    if (ok) return d;
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::RejectGroupSeparator);
    d = tr.toDouble(t, &ok);
    if (ok) return d;
    return std::nullopt;
}

// true and yes give -1; false and no give 0, ignoring case. Any text that reads as a number gives
// -1 if nonzero, else 0. Other text does not convert.
std::optional<double> textAsBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return -1.0;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return 0.0;
    if (auto n = textAsNumber(t)) return *n != 0 ? -1.0 : 0.0;
    return std::nullopt;
}

// Gives the text a literal is compared as when the field holds text. Integral numbers are passed
// as a qlonglong QVariant, the rest as a double. Bool becomes True or False, and Null gives a null
// string.
QString literalAsText(const Literal& lit) {
    switch (lit.kind) {
    case Literal::Kind::Text:
        return lit.text;
    case Literal::Kind::Number:
        return lit.integral ? jet::toText(QVariant(static_cast<qlonglong>(lit.number))) : jet::toText(lit.number);
    case Literal::Kind::Date:
        return jet::toText(lit.date);
    case Literal::Kind::Bool:
        return lit.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Literal::Kind::Null:
        break;
    }
    return QString();
}

// The literal as a number for a numeric, Yes/No or date field; nullopt when it does not convert.
std::optional<double> literalAsNumber(const Literal& lit, bool dateField) {
    // Number, Bool and Date literals already hold their number. On a date field, a text literal is
    // tried as a date first and only then as a plain number.
    switch (lit.kind) {
    case Literal::Kind::Number:
    case Literal::Kind::Bool:
    case Literal::Kind::Date:
        return lit.number;
    case Literal::Kind::Text:
        if (dateField) {
            const QDateTime dt = parseDateText(lit.text);
            if (dt.isValid()) return toSerial(dt);
        }
        return textAsNumber(lit.text);
    case Literal::Kind::Null:
        break;
    }
    return std::nullopt;
}

// Returns -1, 0 or 1 from a difference, the form every comparison here returns.
int sign(double d) {
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// Compares a field value with a literal the way ADO does: the literal is converted to the field's type.
// nullopt when the two do not convert to a common type (the row does not match).
std::optional<int> compareValues(const QVariant& value, const Literal& lit) {
    const int type = value.typeId();
    // The field becomes -1 or 0. A text literal goes through textAsBool so that 'Yes' matches. For
    // example, a true field against 'no' gives sign(-1 - 0) = -1, so True sorts below False.
    if (type == QMetaType::Bool) {
        const double field = value.toBool() ? -1.0 : 0.0;
        std::optional<double> other;
        if (lit.kind == Literal::Kind::Text)
            other = textAsBool(lit.text);
        else
            other = literalAsNumber(lit, false);
        if (!other) return std::nullopt;
        return sign(field - *other);
    }
    if (type == QMetaType::QDateTime || type == QMetaType::QDate) {
        const double field = type == QMetaType::QDate ? toSerial(value.toDate()) : toSerial(value.toDateTime());
        const auto other = literalAsNumber(lit, true);
        if (!other) return std::nullopt;
        return sign(field - *other);
    }
    // A numeric field compares numerically whenever the literal converts to a number. Otherwise
    // the field's text is compared with the literal's text.
    if (isNumericType(type)) {
        const double field = value.toDouble();
        if (auto other = literalAsNumber(lit, false)) return sign(field - *other);
        // A text that is no number: compare the field's text with it.
        return turkish::compare(jet::toText(value), lit.text);
    }
    // Text (and anything else): the literal as text, as Jet writes it.
    const QString field = value.toString();
    // A Bool literal against a text field that reads as a number compares the two numerically.
    // Otherwise the comparison is by text.
    if (lit.kind == Literal::Kind::Bool) {
        if (auto n = textAsNumber(field)) return sign(*n - lit.number);
    }
    return turkish::compare(field, literalAsText(lit));
}

// ADO's wildcards: * and % for any run; a [..] list is taken as it stands.
QString likePattern(const QString& pattern) {
    // Only the asterisk outside a list is rewritten; percent signs pass through unchanged. For
    // example, A*[*]b becomes A%[*]b, because the asterisk inside the brackets stays as written.
    QString out;
    out.reserve(pattern.size());
    bool inList = false;
    for (const QChar c : pattern) {
        if (inList) {
            if (c == QLatin1Char(']')) inList = false;
            out += c;
        } else if (c == QLatin1Char('[')) {
            inList = true;
            out += c;
        } else if (c == QLatin1Char('*')) {
            out += QLatin1Char('%');
        } else {
            out += c;
        }
    }
    return out;
}

// Text values pass through untouched, so LIKE sees them exactly as stored. Other types use the
// layer's text form.
QString valueAsText(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) return value.toString();
    return jet::toText(value);
}

// One node of the parsed criteria: an AND or OR of children, or one clause.
struct Expr {
    enum class Kind { And, Or, Clause };
    Kind kind = Kind::Clause;
    std::vector<std::shared_ptr<const Expr>> children;
    QString field;
    Op op = Op::Eq;
    Literal literal;
    QString pattern; // LIKE, with ADO's wildcards turned into SQL's

    // And and Or evaluate their children in order and stop at the first deciding child. A field
    // missing from a branch that is never reached therefore raises no error.
    bool eval(const std::function<QVariant(const QString&, bool*)>& lookup) const {
        switch (kind) {
        case Kind::And:
            for (const auto& c : children)
                if (!c->eval(lookup)) return false;
            return true;
        case Kind::Or:
            for (const auto& c : children)
                if (c->eval(lookup)) return true;
            return false;
        case Kind::Clause:
            break;
        }
        bool found = false;
        const QVariant value = lookup(field, &found);
        if (!found)
            throw DbError(
                QStringLiteral("Item cannot be found in the collection corresponding to the requested name or "
                               "ordinal: %1")
                    .arg(field));
        const bool valueNull = isNullValue(value);
        // A Null literal only answers = (is null) and <> (is not null). Every other operator is
        // false.
        if (literal.kind == Literal::Kind::Null) {
            if (op == Op::Eq) return valueNull;
            if (op == Op::Ne) return !valueNull;
            return false;
        }
        // A null field fails every other comparison, including <>.
        if (valueNull) return false;
        if (op == Op::Like) return turkish::like(valueAsText(value), pattern);
        const auto cmp = compareValues(value, literal);
        // When the value and literal have no common type, the row fails every operator, <>
        // included.
        if (!cmp) return false;
        switch (op) {
        case Op::Eq:
            return *cmp == 0;
        case Op::Ne:
            return *cmp != 0;
        case Op::Lt:
            return *cmp < 0;
        case Op::Gt:
            return *cmp > 0;
        case Op::Le:
            return *cmp <= 0;
        case Op::Ge:
            return *cmp >= 0;
        case Op::Like:
            break;
        }
        return false;
    }
};

// pos is the 1-based index of the token's first character and is used only in messages.
struct Token {
    enum class Kind { End, LParen, RParen, Op, Word, Name, Text, Number, Date };
    Kind kind = Kind::End;
    QString text; // word, bracketed name, text literal, operator
    double number = 0;
    bool integral = false;
    QDateTime date;
    int pos = 0;
};

class Lexer {
public:
    explicit Lexer(const QString& s) : m_s(s) {}

    // The output always ends with exactly one End token. The parser relies on this: cur() never
    // indexes past it, because every step that advances first rejects End.
    std::vector<Token> run() {
        std::vector<Token> out;
        for (;;) {
            skipBlanks();
            Token t;
            t.pos = m_i + 1;
            if (m_i >= m_s.size()) {
                out.push_back(t);
                return out;
            }
            const QChar c = m_s.at(m_i);
            if (c == QLatin1Char('(')) {
                t.kind = Token::Kind::LParen;
                ++m_i;
            } else if (c == QLatin1Char(')')) {
                t.kind = Token::Kind::RParen;
                ++m_i;
            } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
                t.kind = Token::Kind::Op;
                t.text = c;
                ++m_i;
                if (m_i < m_s.size()) {
                    const QChar n = m_s.at(m_i);
                    if ((c == QLatin1Char('<') && (n == QLatin1Char('>') || n == QLatin1Char('='))) ||
                        (c == QLatin1Char('>') && n == QLatin1Char('='))) {
                        t.text += n;
                        ++m_i;
                    }
                }
            } else if (c == QLatin1Char('\'')) {
                t.kind = Token::Kind::Text;
                t.text = quoted();
            } else if (c == QLatin1Char('[')) {
                t.kind = Token::Kind::Name;
                const int end = m_s.indexOf(QLatin1Char(']'), m_i + 1);
                if (end < 0)
                    syntaxError(QStringLiteral("a bracketed name at position %1 has no closing bracket").arg(t.pos));
                t.text = m_s.mid(m_i + 1, end - m_i - 1).trimmed();
                if (t.text.isEmpty()) syntaxError(QStringLiteral("empty field name at position %1").arg(t.pos));
                m_i = end + 1;
            } else if (c == QLatin1Char('#')) {
                t.kind = Token::Kind::Date;
                const int end = m_s.indexOf(QLatin1Char('#'), m_i + 1);
                if (end < 0) syntaxError(QStringLiteral("a date at position %1 has no closing #").arg(t.pos));
                t.date = parseDate(m_s.mid(m_i + 1, end - m_i - 1), t.pos);
                m_i = end + 1;
            } else if (c.isDigit() ||
                       ((c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.')) &&
                        m_i + 1 < m_s.size() && (m_s.at(m_i + 1).isDigit() || m_s.at(m_i + 1) == QLatin1Char('.')))) {
                number(t);
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                t.kind = Token::Kind::Word;
                const int start = m_i;
                while (m_i < m_s.size() && (m_s.at(m_i).isLetterOrNumber() || m_s.at(m_i) == QLatin1Char('_') ||
                                            m_s.at(m_i) == QLatin1Char('.') || m_s.at(m_i) == QLatin1Char('$')))
                    ++m_i;
                t.text = m_s.mid(start, m_i - start);
            } else {
                syntaxError(QStringLiteral("unexpected character '%1' at position %2").arg(c).arg(t.pos));
            }
            out.push_back(t);
        }
    }

private:
    void skipBlanks() {
        while (m_i < m_s.size() && m_s.at(m_i).isSpace())
            ++m_i;
    }

    // Two quotes in a row stand for one quote, so 'O''Brien' gives O'Brien. start is the 1-based
    // position of the opening quote.
    QString quoted() {
        const int start = m_i + 1;
        QString out;
        ++m_i;
        for (;;) {
            if (m_i >= m_s.size()) syntaxError(QStringLiteral("a text at position %1 has no closing quote").arg(start));
            const QChar c = m_s.at(m_i++);
            if (c == QLatin1Char('\'')) {
                if (m_i < m_s.size() && m_s.at(m_i) == QLatin1Char('\'')) {
                    out += c;
                    ++m_i;
                    continue;
                }
                return out;
            }
            out += c;
        }
    }

    // Reads one optional sign, then digits with at most one dot. A letter or underscore right
    // after the number is an error, so 12abc fails instead of splitting.
    void number(Token& t) {
        const int start = m_i;
        if (m_s.at(m_i) == QLatin1Char('-') || m_s.at(m_i) == QLatin1Char('+')) ++m_i;
        bool dot = false;
        while (m_i < m_s.size() && (m_s.at(m_i).isDigit() || (!dot && m_s.at(m_i) == QLatin1Char('.')))) {
            if (m_s.at(m_i) == QLatin1Char('.')) dot = true;
            ++m_i;
        }
        if (m_i < m_s.size() && (m_s.at(m_i).isLetter() || m_s.at(m_i) == QLatin1Char('_')))
            syntaxError(QStringLiteral("malformed number at position %1").arg(t.pos));
        const QString text = m_s.mid(start, m_i - start);
        bool ok = false;
        t.kind = Token::Kind::Number;
        t.number = QLocale::c().toDouble(text, &ok);
        if (!ok) syntaxError(QStringLiteral("malformed number '%1' at position %2").arg(text).arg(t.pos));
        // An integral literal is one written without a dot and below 9e15 in magnitude, since
        // larger doubles would not convert back to qlonglong exactly.
        t.integral = !dot && std::abs(t.number) < 9.0e15;
        t.text = text;
    }

    // #m/d/yyyy# or #m/d/yyyy hh:nn[:ss]#, month first.
    static QDateTime parseDate(const QString& body, int pos) {
        // The date part needs three slash-separated numbers with a four-digit year. The time needs
        // two or three colon-separated fields. QDate and QTime validity rejects values such as
        // 2/30/2000 or 25:00. bad never returns, since syntaxError always throws.
        const QString s = body.trimmed();
        const QStringList parts = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        auto bad = [&]() -> QDateTime {
            syntaxError(QStringLiteral("malformed date #%1# at position %2").arg(body).arg(pos));
        };
        if (parts.isEmpty() || parts.size() > 2) return bad();
        const QStringList dmy = parts.at(0).split(QLatin1Char('/'));
        if (dmy.size() != 3) return bad();
        bool okM = false, okD = false, okY = false;
        const int m = dmy.at(0).toInt(&okM);
        const int d = dmy.at(1).toInt(&okD);
        const int y = dmy.at(2).toInt(&okY);
        if (!okM || !okD || !okY || dmy.at(2).size() != 4) return bad();
        const QDate date(y, m, d);
        if (!date.isValid()) return bad();
        QTime time(0, 0);
        if (parts.size() == 2) {
            const QStringList hms = parts.at(1).split(QLatin1Char(':'));
            if (hms.size() < 2 || hms.size() > 3) return bad();
            bool okH = false, okN = false, okS = true;
            const int h = hms.at(0).toInt(&okH);
            const int n = hms.at(1).toInt(&okN);
            const int sec = hms.size() == 3 ? hms.at(2).toInt(&okS) : 0;
            if (!okH || !okN || !okS) return bad();
            time = QTime(h, n, sec);
            if (!time.isValid()) return bad();
        }
        return QDateTime(date, time);
    }

    // A reference to the caller's string, so the Lexer must not outlive the text; parse uses it
    // only as a temporary.
    const QString& m_s;
    int m_i = 0;
};

bool isKeyword(const Token& t, const char* word) {
    return t.kind == Token::Kind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Recursive descent: orExpr joins andExprs with OR, andExpr joins primaries with AND, and a
// primary is a parenthesized orExpr or a clause. A chain of one is returned bare, not wrapped in a
// node.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_t(std::move(tokens)) {}

    std::shared_ptr<const Expr> parseAll() {
        auto root = orExpr();
        if (cur().kind != Token::Kind::End)
            syntaxError(QStringLiteral("unexpected '%1' at position %2").arg(describe(cur())).arg(cur().pos));
        return root;
    }

private:
    using Node = Expr;

    const Token& cur() const { return m_t[m_i]; }

    static QString describe(const Token& t) {
        switch (t.kind) {
        case Token::Kind::End:
            return QStringLiteral("end of text");
        case Token::Kind::LParen:
            return QStringLiteral("(");
        case Token::Kind::RParen:
            return QStringLiteral(")");
        case Token::Kind::Text:
            return QLatin1Char('\'') + t.text + QLatin1Char('\'');
        case Token::Kind::Name:
            return QLatin1Char('[') + t.text + QLatin1Char(']');
        case Token::Kind::Date:
            return QStringLiteral("#date#");
        default:
            return t.text;
        }
    }

    // Any number of OR operands collect as children of one flat node, so a OR b OR c gives a
    // single Or with three children.
    std::shared_ptr<const Node> orExpr() {
        auto first = andExpr();
        if (!isKeyword(cur(), "or")) return first;
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::Or;
        node->children.push_back(first);
        while (isKeyword(cur(), "or")) {
            ++m_i;
            node->children.push_back(andExpr());
        }
        return node;
    }

    std::shared_ptr<const Node> andExpr() {
        auto first = primary();
        if (!isKeyword(cur(), "and")) return first;
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::And;
        node->children.push_back(first);
        while (isKeyword(cur(), "and")) {
            ++m_i;
            node->children.push_back(primary());
        }
        return node;
    }

    std::shared_ptr<const Node> primary() {
        if (cur().kind == Token::Kind::LParen) {
            const int pos = cur().pos;
            // Each pair of parentheses is one level of the parser's recursion: a bound keeps it off the
            // end of the stack.
            if (++m_depth > kMaxDepth)
                syntaxError(QStringLiteral("parentheses nested more than %1 deep at position %2").arg(kMaxDepth).arg(pos));
            ++m_i;
            auto inner = orExpr();
            if (cur().kind != Token::Kind::RParen)
                syntaxError(QStringLiteral("the parenthesis at position %1 is not closed").arg(pos));
            ++m_i;
            --m_depth;
            return inner;
        }
        return clause();
    }

    // A clause is a field, one operator and one literal. A bare word is taken as a field unless it
    // is and or or.
    std::shared_ptr<const Node> clause() {
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::Clause;
        const Token& name = cur();
        if (name.kind == Token::Kind::Name ||
            (name.kind == Token::Kind::Word && !isKeyword(name, "and") && !isKeyword(name, "or"))) {
            node->field = name.text;
            ++m_i;
        } else {
            syntaxError(QStringLiteral("a field name was expected at position %1, found '%2'")
                            .arg(name.pos)
                            .arg(describe(name)));
        }

        // The lexer only produces =, <>, <, >, <= and >= as operators, so the final else covers
        // >=.
        const Token& op = cur();
        if (op.kind == Token::Kind::Op) {
            if (op.text == QLatin1String("="))
                node->op = Op::Eq;
            else if (op.text == QLatin1String("<>"))
                node->op = Op::Ne;
            else if (op.text == QLatin1String("<"))
                node->op = Op::Lt;
            else if (op.text == QLatin1String(">"))
                node->op = Op::Gt;
            else if (op.text == QLatin1String("<="))
                node->op = Op::Le;
            else
                node->op = Op::Ge;
        } else if (isKeyword(op, "like")) {
            node->op = Op::Like;
        } else {
            syntaxError(QStringLiteral("an operator was expected after '%1' at position %2, found '%3'")
                            .arg(node->field)
                            .arg(op.pos)
                            .arg(describe(op)));
        }
        ++m_i;

        const Token& v = cur();
        Literal& lit = node->literal;
        switch (v.kind) {
        case Token::Kind::Text:
            lit.kind = Literal::Kind::Text;
            lit.text = v.text;
            break;
        case Token::Kind::Number:
            lit.kind = Literal::Kind::Number;
            lit.number = v.number;
            lit.integral = v.integral;
            lit.text = v.text;
            break;
        case Token::Kind::Date:
            lit.kind = Literal::Kind::Date;
            lit.date = v.date;
            lit.number = toSerial(v.date);
            break;
        // true, yes, false, no and null are the only bare words accepted as values, ignoring case.
        case Token::Kind::Word:
            if (isKeyword(v, "true") || isKeyword(v, "yes")) {
                lit.kind = Literal::Kind::Bool;
                lit.number = -1;
            } else if (isKeyword(v, "false") || isKeyword(v, "no")) {
                lit.kind = Literal::Kind::Bool;
                lit.number = 0;
            } else if (isKeyword(v, "null")) {
                lit.kind = Literal::Kind::Null;
            } else {
                syntaxError(QStringLiteral("'%1' at position %2 is not a value").arg(v.text).arg(v.pos));
            }
            break;
        default:
            syntaxError(QStringLiteral("a value was expected at position %1, found '%2'").arg(v.pos).arg(describe(v)));
        }
        ++m_i;

        // LIKE accepts a text or a number literal. A number's pattern is its source text, because
        // the parser copied it into lit.text.
        if (node->op == Op::Like) {
            if (lit.kind == Literal::Kind::Null || lit.kind == Literal::Kind::Bool || lit.kind == Literal::Kind::Date)
                syntaxError(QStringLiteral("LIKE needs a text pattern at position %1").arg(v.pos));
            node->pattern = likePattern(lit.text);
        }
        return node;
    }

    // Caps parenthesis nesting at 200 levels. m_depth counts only the levels currently open.
    static constexpr int kMaxDepth = 200;
    std::vector<Token> m_t;
    size_t m_i = 0;
    int m_depth = 0;
};

} // namespace

// Wraps the tree so the header need not know Expr. Being shared, copies of a FilterExpression
// point at the same immutable tree.
struct FilterExpression::Node {
    std::shared_ptr<const Expr> expr;
};

FilterExpression::FilterExpression() = default;
FilterExpression::~FilterExpression() = default;
FilterExpression::FilterExpression(const FilterExpression&) = default;
FilterExpression& FilterExpression::operator=(const FilterExpression&) = default;

// Blank text gives an empty expression that matches every row. Otherwise any lexing or parsing
// error throws DbError, and no partial expression is returned.
FilterExpression FilterExpression::parse(const QString& text) {
    FilterExpression result;
    if (text.trimmed().isEmpty()) return result;
    Parser parser(Lexer(text).run());
    result.m_root = std::make_shared<const Node>(Node{parser.parseAll()});
    return result;
}

bool FilterExpression::isEmpty() const {
    return !m_root;
}

// An empty expression matches every row. Otherwise the lookup is called for each clause reached,
// and a field it reports as missing throws DbError.
bool FilterExpression::matches(const std::function<QVariant(const QString& name, bool* found)>& field) const {
    if (!m_root) return true;
    return m_root->expr->eval(field);
}

} // namespace db
