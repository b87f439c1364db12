#pragma once
// The backup window "Veri Yedekleme": browsing backup folders with a history, the archives of a folder with
// their date, time and description, the manual backup, a new folder, the backup schedule, and the restore
// request. With dbgeriyukle set (the start-up's restore request) its load restores the requested archive over
// the restore frame and the window is then the last thing the program shows.
#include <QDialog>
#include <QString>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolBar;
class QPushButton;
class QToolButton;


class frmYedek : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool dbgeriyukle MEMBER dbgeriyukle)

public:
    explicit frmYedek(QWidget* parent = nullptr);
    ~frmYedek() override;

    // Public variables and routines.
    bool dbgeriyukle = false;
    // Writes the first-run values when needed, then fills the schedule controls from the backup record.
    void ayaral();
    // Saves the schedule controls into the backup record.
    void ayarkaydet();
    // Starts the restart script.
    void benicalistir();

    // The window routines.
    void elleYedekle();
    void geriYuklemeBaslat();
    void yeniKlasor();
    void gecmisteGit(bool ileri);
    void gezinmeDugmeleri();
    // The toolbar buttons by key: "kaydet", "yedekle", "geri", "yeni", "kapat".
    void bar_ButtonClick(const QString& anahtar);
    // Closing does nothing while a backup is being written.
    void reject() override;

    // The folder shown in the folder list, and opening another there (a folder change).
    QString klasor() const { return m_klasor; }
    void klasorAc(const QString& klasor);
    // Chooses an archive of the file list, as a click on it does.
    void dosyaSec(const QString& dosyaAdi);

protected:
    void showEvent(QShowEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void formOlustur();
    void formYukle();
    void geriYuklemeModu();
    bool tusIsle(QKeyEvent* tus);
    void klasorDegisti(const QString& klasor);
    void dir1Doldur();
    void file1Doldur();
    // Shows the date, time and description of an archive of the file list and keeps its base name; nothing
    // chosen clears them.
    void dosyaBilgisi(QListWidgetItem* oge);
    void surucuDegisti(int sira);
    void surucuSec(const QString& klasor);
    void gunDegisti();
    void sonrakiDegisti();
    void secenekDegisti();
    void gunAdimla(int adim);
    void timer1Tick();
    void programiBitir();

    QString m_klasor;
    bool m_kayit = false;        // the next folder change goes into the history
    int m_surucuSirasi = -1;     // the last drive that could be opened
    QString m_dosyaKoku;         // the base name of the archive the list shows as current
    bool m_calisiyor = false;    // a backup is being written: the commands do nothing
    bool m_yuklendi = false;
    int m_adim = 0;

    QToolBar* m_bar = nullptr;
    QToolBar* m_toolbar1 = nullptr;
    QListWidget* m_pathbox = nullptr;
    QLineEdit* m_txtFileName = nullptr;
    QComboBox* m_drive1 = nullptr;
    QListWidget* m_dir1 = nullptr;
    QTabWidget* m_tab = nullptr;
    QRadioButton* m_yedscnk[3] = {};
    QRadioButton* m_optSecenek[2] = {};
    QLineEdit* m_gun = nullptr;
    QWidget* m_upDown = nullptr;
    QLabel* m_label2 = nullptr;
    QDateEdit* m_sonraki = nullptr;
    QLabel* m_sonydk = nullptr;
    QListWidget* m_file1 = nullptr;
    QLabel* m_lblYdkTarih = nullptr;
    QLabel* m_lblYdkSaat = nullptr;
    QLabel* m_lblYdkInfo = nullptr;
    QGroupBox* m_frameGeri = nullptr;
    QLabel* m_label7 = nullptr;
    QPushButton* m_btniptal = nullptr;
    QWidget* m_image2 = nullptr;
    QWidget* m_bar1 = nullptr;
    QTimer* m_timer1 = nullptr;
};
