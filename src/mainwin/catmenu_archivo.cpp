// The menu editor's use of the menu definition file: the export and the two imports of its
// reset go through the menu module (mainwin/menumodulo_menus.h).
#include "mainwin/catmenu.h"

#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "mainwin/menumodulo_menus.h"

namespace talvero {

bool CatMenu::ExportaMenusXML(const QString& ruta)
{
    switch (MenuModulo::ExportaMenusXML(ruta)) {
    case MenuModulo::ResultadoExportacion::Escrito:
        return true;
    case MenuModulo::ResultadoExportacion::Vacio:
        MsgBox(QStringLiteral("No hay opciones de menú registradas"), vbCritical);
        return false;
    case MenuModulo::ResultadoExportacion::Error:
        break;
    }
    return false;
}

bool CatMenu::Exporta(const QString& ruta)
{
    if (ruta.isEmpty() || !ExportaMenusXML(ruta)) return false;
    MsgBox(QStringLiteral("El archivo ") + ruta + QStringLiteral(" ha sido generado"), vbInformation);
    return true;
}

bool CatMenu::ExportaArchivo()
{
    const QString ruta =
        ui().saveFileName(QStringLiteral("Seleccionar ubicación para grabar el archivo XML"),
                          MenuModulo::CombinaRuta(QString(), QString()), QStringLiteral("Archivo XML (*xml)|*.xml"));
    return Exporta(ruta);
}

void CatMenu::ImportaMenus(int modo)
{
    MenuModulo::ImportaMenusXML(modo, QStringLiteral("Talvero"));
}

void CatMenu::ExportaAutomatico()
{
    // The export has told what failed; the save itself went through.
    if (MenuModulo::ExportaMenusXML(MenuModulo::RutaMenusXML()) == MenuModulo::ResultadoExportacion::Error)
        MsgBox(QStringLiteral("La ruta del archivo XML es incorrecta"), vbInformation);
}

} // namespace talvero
