// Zwirnel-Adventskalender: start-up.
#include "app/advent_main.h"
#include "doors/action/sprites.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    // The modules first: the sprite scene seeds the random generator from
    // the clock and fills its table of random numbers.
    doors::InitSpriteModule();
    ui::TApplication app(argc, argv);
    ui::SetApplicationTitle(app::AppTitle);
    ui::SetDesktopEntry(app::AppId);
    ui::SetApplicationIcon("ICON");

    app::TfrmAdventMain frmAdventMain;
    ui::SetMainForm(&frmAdventMain);
    frmAdventMain.show();
    return app.exec();
}
