// controls_gallery: opens the window that shows every control of src/controls at once.
#include "controls/ui/controlsgallery.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvero 2022"));
    talvero::ControlsGallery gallery;
    gallery.show();
    return app.exec();
}
