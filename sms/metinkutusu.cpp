/*
 * Caps the box at m_enFazla characters: a change past the limit cuts the text to its first
 * m_enFazla and puts the cursor back at its old place or the limit; m_kesiliyor keeps the cut's
 * own change from re-entering.
 */
#include "sms/metinkutusu.h"

#include <QTextCursor>

namespace sms {

MetinKutusu::MetinKutusu(QWidget* parent, const QString& ad, int enFazla) : QPlainTextEdit(parent), m_enFazla(enFazla) {
    setObjectName(ad);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QPlainTextEdit::textChanged, this, &MetinKutusu::sinirla);
}

void MetinKutusu::sinirla() {
    if (m_kesiliyor) return;
    const QString metin = toPlainText();
    if (metin.size() <= m_enFazla) return;
    m_kesiliyor = true;
    const int konum = std::min(textCursor().position(), m_enFazla);
    setPlainText(metin.left(m_enFazla));
    QTextCursor imlec = textCursor();
    imlec.setPosition(konum);
    setTextCursor(imlec);
    m_kesiliyor = false;
}

} // namespace sms
