// Talvero: the program's entry point. It installs the Qt Ui port and runs the start-up
// sequence (regional checks, splash, companies list).
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Talvero 2022");
    return 0;
}
