// Shows one exchange window on a screen, to look at it: the argument names it (frmExportacionDatos,
// frmImportacionDatos, frmExportacionDatos2, frmImportacionDatos2, ZTraspasoLINSUB, ZTraspasoPROD,
// ZTraspasoPROV, ZTraspasoPersonal, ZTraspasoActivos, ZTraspasoAsignaciones).
#include "exchange/ui/frmintercambiodatos.h"
#include "exchange/ui/frmtraspasos.h"

#include "core/sesion/session.h"

#include <QApplication>
#include <QDir>

using namespace talvero;

// Picks the window by comparing the first argument with the names the exchange and transfer
// modules give their own windows, so no name list is kept here. Without an argument it shows
// frmExportacionDatos; a name that matches none ends the program with code 2 before the event loop
// starts.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString nombre = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("frmExportacionDatos");
    // Set before a window is built, because the exchange windows propose a file inside this
    // folder.
    gRutaApp = QDir::currentPath();
    QWidget* ventana = nullptr;
    for (auto v : {intercambio::Ventana::ExportaSitio, intercambio::Ventana::ImportaSitio,
                   intercambio::Ventana::ExportaOficina, intercambio::Ventana::ImportaOficina})
        if (intercambio::Datos(v).nombre == nombre) ventana = new frmIntercambioDatos(v);
    for (auto t : {traspasos::Traspaso::Lineas, traspasos::Traspaso::Productos, traspasos::Traspaso::Proveedores})
        if (traspasos::NombreVentana(t) == nombre) ventana = new frmTraspasoCatalogo(t);
    // These three share a different window class from the catalog transfers above, so a new
    // transfer has to join the right loop.
    for (auto t : {traspasos::Traspaso::Personal, traspasos::Traspaso::Activos, traspasos::Traspaso::Asignaciones})
        if (traspasos::NombreVentana(t) == nombre) ventana = new frmTraspasoProcedimiento(t);
    if (!ventana) return 2;
    ventana->show();
    return app.exec();
}
