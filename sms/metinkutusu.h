#pragma once
// The message boxes of the send windows: a multi-line box that takes at most a given number of characters;
// typing stops at the limit and a text put into it is cut to its first characters.
#include <QPlainTextEdit>

namespace sms {

class MetinKutusu : public QPlainTextEdit {
    Q_OBJECT
public:
    MetinKutusu(QWidget* parent, const QString& ad, int enFazla);
    int enFazla() const { return m_enFazla; }

private:
    void sinirla();
    int m_enFazla;
    bool m_kesiliyor = false;
};

} // namespace sms
