#pragma once
// The quick search of the home page (the picture box Picture2): the options optHizli(0) "Kitap" and
// optHizli(1) "Üye", the box txtAra with its grey placeholder, and the search image imgBul. A search hands the
// number to the loan desk and opens it.
#include <QWidget>

class QLineEdit;
class QRadioButton;
class QToolButton;

class HizliArama : public QWidget {
    Q_OBJECT
public:
    explicit HizliArama(QWidget* parent = nullptr);

    QLineEdit* txtAra() const { return m_txtAra; }
    QRadioButton* optHizli(int indeks) const { return m_opt[indeks]; }
    QToolButton* imgBul() const { return m_imgBul; }

    // The placeholder of the selected option.
    QString yerTutucu() const;
    static bool yerTutucuMu(const QString& metin);
    // The Click of imgBul, and Enter in txtAra. Answers whether the loan desk was opened.
    bool ara();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void yerTutucuKoy();

    QLineEdit* m_txtAra = nullptr;
    QRadioButton* m_opt[2] = {};
    QToolButton* m_imgBul = nullptr;
};
