#pragma once
// The progress frame of a window that runs long jobs over a set of records: the percentage label
// `lblyuzdeBar`, the bar `pbarBilgi`, the job text `lblInfoBar` and the stop button (key "durdur") on the
// one-button toolbar `cmdBarBul(n)`. The frame carries the window's stop flag `durdurBayragi` and the job loop.
//
// A job runs inside the event handler that started it, on the UI thread:
//
//     const auto sonuc = frameBar->calistir(kayitSayisi, [&](int i) { /* record i, 1-based */ },
//                                           [this](bool aktif) { enableDrm(aktif); },
//                                           QStringLiteral("Excel' e Gönderiliyor, Lütfen bekleyiniz "));
//
// The loop clears the stop flag, shows the frame over the list, switches the window's controls off, and per
// record: does the work, advances the bar and writes the percent and job texts; after the first record and then
// whenever 15 ms have passed it yields to the event loop and gives up the rest of its time slice; when the stop
// flag is set it ends after that record. At the end, at a
// stop or when the work throws, the frame is hidden and the controls come back; the caller then does the job's
// own end, stop or error step. A job over an empty set fails before the frame is shown.
//
// While a job runs the frame guards its window: every key but Esc is ignored (no shortcut fires), Esc presses
// the stop button, closing the window only asks the job to stop, and calistir() does nothing. The window's own
// commands test calisiyor() first and do nothing while it is true.
#include "widgets/yuzde.h"

#include <QFrame>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QProgressBar;
class QToolBar;

namespace widgets {

enum class IsSonucu {
    Bitti,      // every record done
    Durduruldu, // the user stopped it; the records before the stop are done
    Hata,       // the work failed (or the set was empty); the records before the failure are done
    Mesgul      // another job of the window was running: nothing was done
};

class frameBar : public QFrame {
    Q_OBJECT
public:
    struct Secenekler {
        int durdurSirasi = 1;                                 // the stop button's element of cmdBarBul
        QString durdurMetni = QStringLiteral("Durdur [ESC]"); // its caption
        bool ikiSatir = false;                                // the job text takes two lines
    };

    explicit frameBar(QWidget* parent);
    frameBar(QWidget* parent, const Secenekler& secenekler);
    ~frameBar() override;

    // The widget the frame is laid over the middle of while shown (the window's list); the parent when unset.
    void setListe(QWidget* liste) { m_liste = liste; }

    QLabel* lblyuzdeBar() const { return m_yuzde; }
    QProgressBar* pbarBilgi() const { return m_bar; }
    QLabel* lblInfoBar() const { return m_info; }
    QToolBar* cmdBarBul() const { return m_toolbar; }
    QAction* durdurDugmesi() const { return m_durdur; }

    bool durdurBayragi() const { return m_durdurBayragi; }
    void setDurdurBayragi(bool deger) { m_durdurBayragi = deger; }
    bool calisiyor() const { return m_calisiyor; }

    // Runs a job over `toplam` records; isle(i) does record i (1 to toplam) and may throw std::exception.
    // isMetni is the job text, yuzde the way the window words its percent text.
    IsSonucu calistir(int toplam, const std::function<void(int)>& isle, const std::function<void(bool)>& enableDrm,
                      const QString& isMetni, YuzdeBicimi yuzde = YuzdeBicimi::KesBosluklu);
    // The same with a job text of its own for each record: isMetni(i) is shown after record i.
    IsSonucu calistir(int toplam, const std::function<void(int)>& isle, const std::function<void(bool)>& enableDrm,
                      const std::function<QString(int)>& isMetni, YuzdeBicimi yuzde = YuzdeBicimi::KesBosluklu);

public Q_SLOTS:
    // The stop button: sets the stop flag. Does not touch the job or the frame.
    void durdur();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void yerlestir();
    bool penceremde(QObject* nesne) const;

    Secenekler m_secenekler;
    QLabel* m_yuzde = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_info = nullptr;
    QToolBar* m_toolbar = nullptr;
    QAction* m_durdur = nullptr;
    QPointer<QWidget> m_liste;
    bool m_durdurBayragi = false;
    bool m_calisiyor = false;
};

} // namespace widgets
