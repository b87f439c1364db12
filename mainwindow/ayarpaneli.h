#pragma once
// The sliding lower panel tab1 of the main window (settings on page 0, today's lists on pages 1 to 3): its two
// resting places, the slide between them, and what raising and lowering do to the pages it holds (raising
// refreshes today's lists, lowering reloads the saved settings).
class QTabWidget;
class QWidget;

namespace anapencere {

// The top edge of the panel, in pixels (1200 and 9600 twips).
constexpr int altPanelUstKaldirilmis = 1200 / 15;
constexpr int altPanelUstIndirilmis = 9600 / 15;

// The pause between two of the 42 steps of a slide, in milliseconds (5; tests may set 0).
void altPanelAdimBeklemesiAyarla(int milisaniye);

bool altPanelIndirilmisMi(const QTabWidget* tab1);

// goster(False): slides the panel up, shows btnGizle, puts the focus into txtAyar(0) when the settings page is
// shown, and refreshes today's lists of the panel.
void altPanelKaldir(QTabWidget* tab1, QWidget* btnGizle);
// goster(True): hides btnGizle and slides the panel down.
void altPanelGizle(QTabWidget* tab1, QWidget* btnGizle);
// The Click of btnGizle (also the toolbars' "kapat" and Esc): lowers the panel, then reloads the saved
// settings into the settings page of the panel.
void altPanelIndir(QTabWidget* tab1, QWidget* btnGizle);

// Wires the panel: a click on a tab header of the lowered panel raises it; btnGizle and the "kapat" buttons of
// the pages close it. Call once after the pages are added.
void altPanelBagla(QTabWidget* tab1, QWidget* btnGizle);

} // namespace anapencere
