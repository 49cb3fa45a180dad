// The program's main window: a fixed client size, only the close box,
// centred on the screen. It steps aside while a door is open.
#pragma once

#include "ui/types.h"

#include <QWidget>

namespace ui {

class TMainForm : public QWidget {
public:
    TMainForm(int clientWidth, int clientHeight);

    // The colour of the client area.
    void SetColor(TColor c);

    // Minimises the window while a door is open, and brings it back. On
    // Wayland no window can restore itself from minimised, so there the
    // window stays where it is and the door is placed over it.
    void Minimize();
    void Restore();
};

} // namespace ui
