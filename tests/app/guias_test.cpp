// The guides stay true to the program: every relative link of the project's documents resolves,
// every menu path a guide names ("**Menú:** Almacén › Requisiciones › …") is a path of the
// shipped Menus.xml whose last item opens a window of this version, and HACKING.md's table of
// windows names every window the program registers.
#include "mainwin/despachador.h"
#include "mainwin/menuxml.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/testdb.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>

namespace talvero {
void RegistraAreas();
}

namespace talvero::test {
namespace {

// The project's own documents: the top folder's and those under docs/ and bench/.
QStringList documentos()
{
    QStringList rutas;
    for (const QFileInfo& f : QDir(sourcePath(QString())).entryInfoList({QStringLiteral("*.md")}, QDir::Files))
        rutas << f.filePath();
    for (const QString& carpeta : {QStringLiteral("docs"), QStringLiteral("bench")}) {
        QDirIterator it(sourcePath(carpeta), {QStringLiteral("*.md")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            rutas << it.next();
    }
    return rutas;
}

QString lee(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The menu's items as paths of captions from the menu bar down ("Almacén › Requisiciones"), each
// with the option key of its item (empty for an item that only opens a drop-down).
QHash<QString, QString> rutasDelMenu()
{
    MenusXml::Lectura lectura = MenusXml::Lee(sourcePath(QStringLiteral("dist/Menus.xml")));
    EXPECT_EQ(lectura.estado, MenusXml::Lectura::Estado::Leido) << lectura.detalle.toStdString();
    struct Item {
        QString nombre, clave;
        qlonglong padre = 0;
        qlonglong nivel = 0;
    };
    QHash<qlonglong, Item> items;
    for (db::Recordset& rs = lectura.filas; !rs.eof(); rs.moveNext())
        items.insert(rs.value(QStringLiteral("Menu_ID")).toLongLong(),
                     {rs.value(QStringLiteral("Menu_Nombre")).toString().trimmed(),
                      rs.value(QStringLiteral("Menu_NombreInterno")).toString().trimmed(),
                      rs.value(QStringLiteral("Menu_Padre")).toLongLong(),
                      rs.value(QStringLiteral("Menu_Nivel")).toLongLong()});
    QHash<QString, QString> rutas;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        QStringList camino;
        for (const Item* item = &it.value(); item && item->nivel >= 1;
             item = items.contains(item->padre) ? &items[item->padre] : nullptr)
            camino.prepend(item->nombre);
        rutas.insert(camino.join(QStringLiteral(" › ")), it.value().clave);
    }
    return rutas;
}

TEST(Guias, EveryRelativeLinkOfTheDocumentsResolves)
{
    const QRegularExpression enlace(QStringLiteral(R"(\]\(([^)\s]+)\))"));
    QStringList rotos;
    const QStringList rutas = documentos();
    ASSERT_FALSE(rutas.isEmpty());
    for (const QString& ruta : rutas) {
        auto it = enlace.globalMatch(lee(ruta));
        while (it.hasNext()) {
            QString destino = it.next().captured(1);
            if (destino.contains(QStringLiteral("://")) || destino.startsWith(u'#') ||
                destino.startsWith(QStringLiteral("mailto:")))
                continue;
            destino = destino.section(u'#', 0, 0);
            if (!QFileInfo::exists(QFileInfo(ruta).dir().filePath(destino)))
                rotos << QDir(sourcePath(QString())).relativeFilePath(ruta) + QStringLiteral(" -> ") + destino;
        }
    }
    EXPECT_TRUE(rotos.isEmpty()) << rotos.join(QStringLiteral("\n")).toStdString();
}

TEST(Guias, EveryMenuPathAGuideNamesOpensAWindowOfTheShippedMenu)
{
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasPrincipal();
    RegistraAreas();
    const QHash<QString, QString> menu = rutasDelMenu();
    ASSERT_TRUE(menu.contains(QStringLiteral("Catálogos"))); // the menu was read
    const QRegularExpression linea(QStringLiteral(R"(\*\*Menú:\*\*\s*(.+?)\s*$)"), QRegularExpression::MultilineOption);
    QStringList malas;
    int nombradas = 0;
    for (const QString& ruta : documentos()) {
        auto it = linea.globalMatch(lee(ruta));
        while (it.hasNext()) {
            const QString camino = it.next().captured(1).remove(u'`');
            ++nombradas;
            const QString donde = QFileInfo(ruta).fileName() + QStringLiteral(": ") + camino;
            if (!menu.contains(camino)) {
                malas << donde + QStringLiteral(" (no está en el menú)");
                continue;
            }
            const QString clave = menu.value(camino);
            const Despachador::Opcion* opcion = Despachador::BuscaOpcion(clave);
            const bool abre = opcion && ((!opcion->ventana.isEmpty() && Despachador::HayAbridor(opcion->ventana)) ||
                                         (!opcion->alterna.isEmpty() && Despachador::HayAbridor(opcion->alterna)));
            if (!abre) malas << donde + QStringLiteral(" (su opción ") + clave + QStringLiteral(" no abre ventana)");
        }
    }
    Despachador::QuitaAbridores();
    EXPECT_TRUE(malas.isEmpty()) << malas.join(QStringLiteral("\n")).toStdString();
    // Without guides naming paths there is nothing to hold against the menu; once the users'
    // guides exist they must name some.
    if (QDir(sourcePath(QStringLiteral("docs/usuario"))).entryList({QStringLiteral("*.md")}, QDir::Files).size() > 1) {
        EXPECT_GT(nombradas, 0);
    }
}

// HACKING.md's table of the windows the menu opens: each row's kept name, menu keys and path.
struct FilaDeVentana {
    QStringList claves;
    QString ruta;
};
std::map<QString, FilaDeVentana> tablaDeVentanas(const QString& hacking)
{
    const QRegularExpression fila(QStringLiteral(R"(^\| `([^`]+)` \|[^|]*\| ([^|]*) \| ([^|]*) \|\s*$)"),
                                  QRegularExpression::MultilineOption);
    std::map<QString, FilaDeVentana> filas;
    auto it = fila.globalMatch(hacking);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QStringList claves = m.captured(2).split(u',', Qt::SkipEmptyParts);
        for (QString& c : claves)
            c = c.trimmed();
        filas[m.captured(1)] = {claves, m.captured(3).trimmed()};
    }
    return filas;
}

// The names, in capitals, of the line after the table that lists the windows only another window
// opens.
QSet<QString> ventanasSoloPorNombre(const QString& hacking)
{
    QSet<QString> nombres;
    for (const QString& linea : hacking.split(u'\n')) {
        if (!linea.startsWith(QStringLiteral("Windows no option opens"))) continue;
        auto it = QRegularExpression(QStringLiteral("`([^`]+)`")).globalMatch(linea);
        while (it.hasNext())
            nombres.insert(it.next().captured(1).toUpper());
    }
    return nombres;
}

QStringList enMayusculas(QStringList claves)
{
    for (QString& c : claves)
        c = c.toUpper();
    claves.sort();
    return claves;
}

// The table of HACKING.md is the one list of the windows: every window the program registers
// has its row there (or its name on the line of those only another window opens), with the keys
// that open it and a path of the shipped menu, and no row names a window no option opens.
TEST(Guias, TheWindowTableNamesEveryRegisteredWindow)
{
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasPrincipal();
    RegistraAreas();
    const QHash<QString, QString> menu = rutasDelMenu();
    QSet<QString> clavesDelMenu;
    for (const QString& clave : menu)
        if (!clave.isEmpty()) clavesDelMenu.insert(clave.toUpper());
    const std::map<QString, QStringList> deOpciones = Despachador::VentanasDeOpciones(menu.values());
    const QString hacking = lee(sourcePath(QStringLiteral("HACKING.md")));
    const std::map<QString, FilaDeVentana> filas = tablaDeVentanas(hacking);
    const QSet<QString> porNombre = ventanasSoloPorNombre(hacking);
    ASSERT_TRUE(filas.count(QStringLiteral("frmCatUsuarios"))); // the table was read
    ASSERT_TRUE(deOpciones.count(QStringLiteral("frmCatUsuarios")));

    QStringList faltas;
    QSet<QString> abiertasPorOpcion;
    for (const auto& [ventana, claves] : deOpciones) {
        abiertasPorOpcion.insert(ventana.toUpper());
        const QStringList suyas = enMayusculas(claves);
        bool enElMenu = false;
        for (const QString& c : suyas)
            enElMenu = enElMenu || clavesDelMenu.contains(c);
        if (!enElMenu) faltas << ventana + QStringLiteral(": ninguna de sus claves es una opción de dist/Menus.xml");
        const auto fila = filas.find(ventana);
        if (fila == filas.end()) {
            faltas << ventana + QStringLiteral(": sin renglón en la tabla");
            continue;
        }
        if (enMayusculas(fila->second.claves) != suyas)
            faltas << ventana + QStringLiteral(": la tabla dice las claves ") + fila->second.claves.join(u',') +
                          QStringLiteral(", el despachador ") + claves.join(u',');
        if (enElMenu && (!menu.contains(fila->second.ruta) || !suyas.contains(menu.value(fila->second.ruta).toUpper())))
            faltas << ventana + QStringLiteral(": \"") + fila->second.ruta +
                          QStringLiteral("\" no es la ruta de una de sus opciones en el menú");
    }
    for (const auto& [ventana, fila] : filas)
        if (!deOpciones.count(ventana))
            faltas << ventana + QStringLiteral(": renglón de una ventana que ninguna opción abre");
    QSet<QString> registradas;
    for (const QString& ventana : Despachador::VentanasConAbridor()) {
        registradas.insert(ventana.toUpper());
        if (!abiertasPorOpcion.contains(ventana.toUpper()) && !porNombre.contains(ventana.toUpper()))
            faltas << ventana + QStringLiteral(
                                    ": registrada sin renglón en la tabla ni en la línea de las que abre otra ventana");
    }
    for (const QString& ventana : porNombre) {
        if (!registradas.contains(ventana)) faltas << ventana + QStringLiteral(": nombrada pero no registrada");
        if (abiertasPorOpcion.contains(ventana))
            faltas << ventana + QStringLiteral(": una opción la abre: va en la tabla");
    }
    Despachador::QuitaAbridores();
    faltas.sort();
    EXPECT_TRUE(faltas.isEmpty()) << "HACKING.md, \"Window names\":\n" << faltas.join(u'\n').toStdString();
}

} // namespace
} // namespace talvero::test
