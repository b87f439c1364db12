#pragma once
// The preview surface of a report: its pages one under the other on a grey ground, painted as they come into
// view (through Rapor::sayfaCiz), with a bar above them: the zoom box ("Sayfa Genişliği", "Tam Sayfa",
// "%50" ... "%200"), the page buttons (first, previous, next, last) and the page box "n / N" (the page at the
// top of the view, of the page count).
//
// Object names: "cmbYakinlik" (zoom), "btnIlkSayfa", "btnOncekiSayfa", "btnSonrakiSayfa", "btnSonSayfa",
// "lblSayfa".
#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace rapor {

class Rapor;
class SayfaTuvali;

class OnizlemeYuzeyi : public QWidget {
    Q_OBJECT
public:
    // The zoom choices, in the order of the zoom box.
    enum class Yakinlik { SayfaGenisligi, TamSayfa, Yuzde50, Yuzde75, Yuzde100, Yuzde125, Yuzde150, Yuzde200 };

    explicit OnizlemeYuzeyi(QWidget* parent = nullptr);
    ~OnizlemeYuzeyi() override;

    // Shows a report (not owned; it must outlive the surface or be replaced first); nullptr shows nothing.
    // The report is paginated here (RaporHatasi as Rapor::sayfala throws it).
    void setRapor(Rapor* rapor);
    Rapor* rapor() const { return m_rapor; }

    void setYakinlik(Yakinlik yakinlik);
    Yakinlik yakinlik() const;
    // Screen pixels per twip at the current zoom.
    double olcek() const;

    // The page at the top of the view (1-based; 0 with no report) and the page count.
    int gecerliSayfa() const;
    int sayfaSayisi() const;
    // Scrolls page n (1-based, clamped) to the top of the view.
    void sayfayaGit(int n);

Q_SIGNALS:
    void sayfaDegisti(int sayfa, int sayfaSayisi);
    // A page could not be drawn (it stays blank): sent once per report, after the paint, with the error's text.
    void cizimHatasi(const QString& mesaj);

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void yerlesimiYenile();
    void sayfaKutusunuYaz();

    Rapor* m_rapor = nullptr;
    QComboBox* m_yakinlik = nullptr;
    QToolButton* m_ilk = nullptr;
    QToolButton* m_onceki = nullptr;
    QToolButton* m_sonraki = nullptr;
    QToolButton* m_son = nullptr;
    QLabel* m_sayfa = nullptr;
    QScrollArea* m_alan = nullptr;
    SayfaTuvali* m_tuval = nullptr;
    // The page last gone to, while the view stays where it put it (the last pages cannot reach the top).
    int m_hedefSayfa = 0;
    int m_hedefDeger = -1;
    bool m_hataBildirildi = false;
};

} // namespace rapor
