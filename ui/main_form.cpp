/*
 * Builds the fixed-size top-level window with only a title, system menu and close box, the
 * program's palette and a filled background, centred on creation; minimising is skipped on native
 * Wayland.
 */
#include "ui/main_form.h"

#include "ui/application.h"
#include "ui/controls.h"

namespace ui {

TMainForm::TMainForm(int clientWidth, int clientHeight)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(clientWidth, clientHeight);
    setPalette(ProgramPalette());
    setAutoFillBackground(true);
    CenterOnScreen(this);
}

void TMainForm::SetColor(TColor c) { setPalette(PaletteWithBackground(palette(), c)); }

void TMainForm::Minimize()
{
    if (!NativeWayland())
        showMinimized();
}

void TMainForm::Restore() { showNormal(); }

} // namespace ui
