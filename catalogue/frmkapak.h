#pragma once
// The cover viewer "Kitap Kapağı Önizleme": shows the cover of one book at its own size. A caller sets barkod
// (the cover key, also the property "barkod") and shows the viewer modally with exec(); without a readable
// cover file the viewer says so and exec() returns at once without showing anything.
#include <QDialog>
#include <QString>

class QLabel;

class frmKapak : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString barkod MEMBER barkod)
public:
    explicit frmKapak(QWidget* parent = nullptr);

    // The cover key of the book to show.
    QString barkod;

    // Loads the cover file of barkod into Image1 and sizes the window to the picture. Without a readable
    // file: the message "Bu kitap için kapak resmi bulunamadı", and the answer is false.
    bool kitapkapagigoster();

public Q_SLOTS:
    int exec() override;

private:
    QLabel* m_image1 = nullptr;
};
