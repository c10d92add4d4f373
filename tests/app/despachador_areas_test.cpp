// Every window of this version is reachable from its menu key: the dispatcher's table is walked,
// and a window whose class is built (declared under a ui/ folder of src/) must have an opener
// once the program's registrations (the main window's and every area's) have run.
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/testdb.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace talvero {
void RegistraAreas();
}

namespace talvero::test {
namespace {

using namespace Despachador;

// The classes declared in the windows' headers (src/<area>/ui/), in lower case.
QSet<QString> clasesDeVentanas()
{
    QSet<QString> clases;
    const QRegularExpression declaracion(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:)"));
    QDirIterator it(sourcePath(QStringLiteral("src")), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        if (!ruta.contains(QStringLiteral("/ui/"))) continue;
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly)) continue;
        auto encontradas = declaracion.globalMatch(QString::fromUtf8(archivo.readAll()));
        while (encontradas.hasNext())
            clases.insert(encontradas.next().captured(1).toLower());
    }
    return clases;
}

TEST(DespachadorRegistro, EveryBuiltWindowOfTheTableHasItsOpener)
{
    QuitaAbridores();
    RegistraVentanasPrincipal();
    RegistraAreas();
    const QSet<QString> construidas = clasesDeVentanas();
    ASSERT_TRUE(construidas.contains(QStringLiteral("frmcatusuarios"))); // the scan found the windows
    QStringList sinAbridor;
    for (const Opcion& o : Tabla()) {
        if (o.eleccion == Eleccion::CierraPrincipal || o.eleccion == Eleccion::Ninguna) continue;
        for (const QString& ventana : {o.ventana, o.alterna})
            if (!ventana.isEmpty() && construidas.contains(ventana.toLower()) && !HayAbridor(ventana))
                sinAbridor << o.clave + QStringLiteral(" -> ") + ventana;
    }
    EXPECT_TRUE(sinAbridor.isEmpty()) << sinAbridor.join(QStringLiteral(", ")).toStdString();
    QuitaAbridores();
}

} // namespace
} // namespace talvero::test
