#pragma once
// ADO's Filter and Find criteria, evaluated by the layer on loaded rows:
// "field op value" clauses joined by AND/OR, parentheses allowed; op is one of = <> < > <= >= LIKE;
// text values in single quotes (a quote doubled inside), numbers, dates as #m/d/yyyy#, True/False/Null;
// LIKE takes * or % as wildcards. Text comparison ignores letter case by Turkish rules; field names match
// without regard to case.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace db {

class FilterExpression {
public:
    // Throws DbError on a syntax error.
    static FilterExpression parse(const QString& text);
    FilterExpression();
    ~FilterExpression();
    FilterExpression(const FilterExpression&);
    FilterExpression& operator=(const FilterExpression&);

    bool isEmpty() const;
    // field(name, &found) gives the current row's value; an unknown field throws DbError.
    bool matches(const std::function<QVariant(const QString& name, bool* found)>& field) const;

private:
    struct Node;
    std::shared_ptr<const Node> m_root;
};

} // namespace db
