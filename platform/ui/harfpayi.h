#pragma once
// Room for the marks of Turkish capitals. Qt makes a line of text as tall as its font's ascent and descent and
// puts the baseline one ascent below the line's top. In the fonts the program is drawn in (the desktop's sans
// serif, DejaVu Sans or Liberation Sans, 8 to 12 points) the marks above Ö, Ü, İ, Ğ, Â and under Ş, Ç reach up
// to two pixels beyond that line once the glyphs are fitted to the pixel grid, so a box no taller than its text
// cuts them off: a label alone on its row, the first line of a top-aligned or wrapped label (message texts among
// them), a row of a list. Controls with padding of their own (buttons, tabs, grid headers, text boxes) have room.
//
// harfPayiniKur() gives the whole program a style that measures, for each font, how far the marks reach beyond
// its line, and gives every text label that much room above and below its text and every item row of a list or
// grid twice that (its text stands in the row's middle). A label whose text can be selected or holds rich text
// draws it as a document clipped to its lines, room or not; the style makes message texts unselectable, and the
// program's rich-text labels (links) do not begin with a capital that has a mark.
#include <QFont>

namespace platform {

// How many pixels the marks of Turkish capitals reach above the font's ascent (ust) and below its descent (alt).
struct HarfPayi {
    int ust = 0;
    int alt = 0;
    bool operator==(const HarfPayi&) const = default;
};
HarfPayi harfPayi(const QFont& yazi);

// Makes the application's style the one that gives the marks room (kept on top of the current style); the
// start-up calls it once, before the first window is made. Calling it again changes nothing.
void harfPayiniKur();

} // namespace platform
