#pragma once
// A window whose rows the print preview prints. The window derives from its Qt window class and from
// RaporKaynagi and hands the recordset of one of its data controls by the control's name ("adoAra",
// "adoOdunc", "adoKasa", ...; for a data grid, "DataGrid1", the grid's data source). The preview finds the
// requesting window by its registry name and asks it here, so no subsystem includes another's window headers.
//
// Other values the preview reads are found on the window by objectName: the text of a text box or a combo
// box, a grid's caption in its dynamic property "Caption", a frame's tag in its property "Tag", and the
// window's own public values as properties ("k_barkod", ...).
#include "platform/db/recordset.h"

#include <QString>
#include <memory>

class QWidget;

namespace core {

class RaporKaynagi {
public:
    virtual ~RaporKaynagi();
    // The recordset of the named data control (found without regard to case), or nullptr when the window
    // has no such control.
    virtual std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) = 0;

    // The recordset of data control ad of the registered window pencereAdi, when that window exists and hands
    // it; nullptr otherwise. The window is not created.
    static std::shared_ptr<db::Recordset> kayitKumesi(const QString& pencereAdi, const QString& ad);
};

} // namespace core
