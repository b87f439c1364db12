#pragma once
// The program's main window.
#include <QMainWindow>

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    // "v.1.0.0": the running program's version text.
    static QString surumMetni();
    // One schema-upgrade step by its key; never fails, shows nothing.
    void veritabaniGuncelleme(const QString& prmtr);
};
