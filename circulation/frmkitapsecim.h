#pragma once
// The copy picker: when a book number scanned at the loan desk has more than one copy, lists the copies on the
// shelf and hands the chosen one back to the desk.
#include "platform/db/recordset.h"

#include <QDialog>

class QTableWidget;
class QPushButton;
class QLabel;

class frmKitapSecim : public QDialog {
    Q_OBJECT
public:
    explicit frmKitapSecim(QWidget* parent = nullptr);
    // Opening: sets masa's property "kodlistId" to "-1"; fills the list from rs starting at its current row
    // (copies whose kodlist.odunc is false). Answers false when rs holds fewer than two records: the caller
    // then does not show the window.
    bool yukle(db::Recordset& rs, QWidget* masa);

private:
    void tamam();
    void secimiBildir(int satir);

    QWidget* masa_ = nullptr;
    QTableWidget* liste_ = nullptr;
    QLabel* lblBaslik_ = nullptr;
    QPushButton* cmdTamam_ = nullptr;
    QPushButton* cmdIptal_ = nullptr;
};
