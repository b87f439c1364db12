#pragma once
// The Tab key of a grid (every list, table and tree view): Tab and Shift+Tab leave the grid for the window's next and
// previous control at once, from any cell, as they leave any other control; the arrows, PageUp, PageDown, Home and
// End move inside it. While a cell's editor is open, Tab and Shift+Tab end the edit keeping what was typed and
// leave the focus on the grid, on the same cell with no editor open; the next Tab leaves the grid. The application
// object asks it for every event (platform::Uygulama), so every grid of every window behaves alike.
class QEvent;
class QObject;

namespace platform {

// Acts on olay for the grid rule: a grid being readied to show passes the Tab key on to the window's chain, and
// Tab or Shift+Tab typed into an open cell editor (alici) ends the edit. Answers whether the event was taken.
bool izgaraTusu(QObject* alici, QEvent* olay);

} // namespace platform
