#pragma once
// The about window: the program's picture and version, the maker's web address, a manual update check, the
// version history and close. Shown modally by the main window's about command.
#include <QDialog>

class QLabel;
class QPushButton;
class QFrame;

class hakkinda : public QDialog {
    Q_OBJECT
public:
    explicit hakkinda(QWidget* parent = nullptr);

    // Reads a text from a web address as the start-up check does (anapencere::UrlOku); a failed read gives
    // the empty text, a web page read twice gives "no".
    QString UrlOku(const QString& url, bool& browserokundu);

    // The manual update check of the button "Şimdi Güncelle".
    void btnUpdate_Click();
    // "Versiyon Bilgisi...": the what's-new window, modally.
    void Command2_Click();
    // "Kapat [ESC]".
    void Command1_Click();
    // The maker's web address, opened in the default browser.
    void Label2_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblversion = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    bool m_denetleniyor = false; // a check is running: a second press does nothing
};
