#pragma once
// The maintenance window "Veritabanı Bakım ve Onarımı", shown only by the start-up for a maintenance request:
// backs the data folder up, purges the soft-deleted books, copies and members behind a marker row, and
// compacts the database. The program ends when it closes.
#include <QDialog>
#include <QString>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;

class frmBakim : public QDialog {
    Q_OBJECT

public:
    explicit frmBakim(QWidget* parent = nullptr);
    ~frmBakim() override;

    // Purges one of kitap, kodlist, uye; true when done.
    bool kayittemizlendi(const QString& tabloadi);
    // Compacts the database file of the data folder; true when the compacted file took its place.
    bool CompactDB(const QString& DBName);

    // "[F10] Başla".
    void Command1_Click();
    // Closing does nothing while a run is under way.
    void reject() override;

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    bool tusIsle(QKeyEvent* tus);
    void dugmeler(bool acik);
    static void ilerle(QProgressBar* cubuk);
    void kapat();

    QCheckBox* m_chkTemizleKitap = nullptr;
    QCheckBox* m_chkTemizleUye = nullptr;
    QProgressBar* m_pbarYedek = nullptr;
    QProgressBar* m_pbarBakim = nullptr;
    QLabel* m_lblYedekBilgi = nullptr;
    QLabel* m_lblBakimBilgi = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_btniptal = nullptr;
};
