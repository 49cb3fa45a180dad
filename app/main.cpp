// Zwirnel-Adventskalender: start-up.
#include "app/advent_main.h"
#include "ui/application.h"
#include "ui/pictures.h"
#include "ui/random.h"

#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv)
{
    ui::Randomize();
    ui::TApplication app(argc, argv);
    ui::SetApplicationTitle(QString::fromUtf8(app::AppTitle));
    if (ui::HasResourcePicture("ICON"))
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ui::LoadResourcePicture("ICON"))));

    app::TfrmAdventMain frmAdventMain;
    ui::SetMainForm(&frmAdventMain);
    frmAdventMain.show();
    return app.exec();
}
