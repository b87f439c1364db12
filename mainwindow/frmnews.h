#pragma once
// The what's-new window: the release notes of the running version and, on request, of the earlier versions.
// Shown modally at the first start of a new version and from the about window.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frmNews : public QDialog {
    Q_OBJECT
public:
    explicit frmNews(QWidget* parent = nullptr);

    // The release notes of the running version and the notes of the earlier versions, newest first; lines are
    // joined by CR LF.
    static QString surumNotlari();
    static QString surumGecmisi();

    // "Güncelleme Geçmişi": the earlier versions over the current notes; btnGizle hides them again.
    void Command2_Click();
    void btnGizle_Click();
    // "[ESC] Kapat".
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void yukle();

    QLabel* lblversion = nullptr;
    QPlainTextEdit* txtnews[2] = {nullptr, nullptr};
    QGroupBox* Frame1 = nullptr;
    QToolButton* btnGizle = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
};
