// The guides stay true to the program: every relative link of the project's documents resolves,
// and every menu path a guide names ("**Menú:** Almacén › Requisiciones › …") is a path of the
// shipped Menus.xml whose last item opens a window of this version.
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
#include <gtest/gtest.h>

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

} // namespace
} // namespace talvero::test
