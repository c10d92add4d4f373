// localizar_demo: the lookup dialog on sample data, to look at it as a person would.
//   localizar_demo [search words]
// Shows "Catálogo de Géneros de Productos" from a throw-away SQLite database; the key chosen is
// printed on the standard output.
#include "core/db/connection.h"
#include "core/ui/localizar.h"
#include "core/platform/ui/qtui.h"
#include "core/sesion/session.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

// Opens a temporary SQLite database through the shared gCnn connection, fills one catalogue table
// and runs the Localizar dialog on it modally. The dialog gets its table, columns and title from
// fields set before exec, and hands back the choice in CodigoSalida and Descripcion. The
// QApplication and the installed QtUi must exist before the dialog does, and the connection is
// closed before the temporary folder goes away.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    using namespace talvero;
    QtUi qtUi;
    ScopedUi instalado(&qtUi);

    QTemporaryDir carpeta;
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = carpeta.filePath(QStringLiteral("demo.db"));
    gCnn.open(info);
    // The key holds two characters, which the two-digit keys below and FldCveMaxLen both follow.
    gCnn.execute(QStringLiteral("CREATE TABLE GEN_TipoProducto (TIP_Clave VARCHAR(2) NOT NULL PRIMARY KEY, "
                                "TIP_Descripcion VARCHAR(60) NOT NULL)"));
    const QStringList generos{
        QStringLiteral("NINGUNO"),
        QStringLiteral("PAPELERÍA Y ARTÍCULOS DE OFICINA"),
        QStringLiteral("PAPEL BOND TAMAÑO CARTA"),
        QStringLiteral("PAPEL BOND TAMAÑO OFICIO"),
        QStringLiteral("MATERIAL DE LIMPIEZA"),
        QStringLiteral("REFACCIONES PARA CAMIÓN DE VOLTEO"),
        QStringLiteral("HERRAMIENTA MENOR"),
        QStringLiteral("TORNILLERÍA Y SUJETADORES"),
        QStringLiteral("MATERIAL ELÉCTRICO"),
        QStringLiteral("COMBUSTIBLES Y LUBRICANTES"),
        QStringLiteral("CONSUMIBLES DE CÓMPUTO"),
        QStringLiteral("TÓNER Y CARTUCHOS DE TINTA"),
        QStringLiteral("MEDICAMENTOS Y MATERIAL DE CURACIÓN"),
        QStringLiteral("UNIFORMES Y PRENDAS DE PROTECCIÓN"),
        QStringLiteral("MATERIAL PARA CONSTRUCCIÓN"),
        QStringLiteral("PINTURAS E IMPERMEABILIZANTES"),
        QStringLiteral("MOBILIARIO DE OFICINA"),
        QStringLiteral("EQUIPO DE CÓMPUTO"),
        QStringLiteral("LLANTAS Y CÁMARAS"),
        QStringLiteral("ARTÍCULOS DEPORTIVOS"),
        QStringLiteral("PRODUCTOS ALIMENTICIOS"),
        QStringLiteral("TUBERÍA Y CONEXIONES HIDRÁULICAS"),
    };
    // The first row gets the key "0", not "00", because the dialog's usual key test leaves out
    // exactly "0". The rest are padded to two digits: 1 becomes "01", 21 stays "21".
    for (int i = 0; i < generos.size(); ++i)
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion) VALUES (?, ?)"),
            {i == 0 ? QStringLiteral("0") : QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), generos.at(i)});

    Localizar localizar;
    localizar.FldEnca = QStringLiteral("Catálogo de Géneros de Productos");
    localizar.DabaseName = QStringLiteral("GEN_TipoProducto");
    localizar.FldName = QStringLiteral("TIP_Descripcion");
    localizar.FldCve = QStringLiteral("TIP_Clave");
    localizar.FldCveMaxLen = 2;
    localizar.FldFind = 1;
    // Only the first argument is taken, so a search of several words has to be quoted on the
    // command line.
    if (argc > 1) localizar.FldTxtBUS = QString::fromLocal8Bit(argv[1]);
    // Zero stands for no choice, so closing the dialog without choosing prints nothing below.
    localizar.CodigoSalida = 0;
    localizar.exec();
    localizar.Unload();
    localizar.FldFind = 0;
    // The key is text: "02" converts to 2 and is printed with its leading zero, while "0" is not
    // printed.
    if (localizar.CodigoSalida.toString().toInt() > 0)
        std::printf("%s %s\n", qPrintable(localizar.CodigoSalida.toString()), qPrintable(localizar.Descripcion));
    // The folder is deleted when main returns, so the database file has to be released first.
    gCnn.close();
    return 0;
}
