// talvero_makedemo: makes the demo company of a program folder, so that the program logs in on
// a fresh machine. scripts/prepare-demo.sh runs it after copying the program folder's files.
//
//   talvero_makedemo PROGRAM_FOLDER SOURCE_FOLDER [HOST:PORT]
//
// It writes, under PROGRAM_FOLDER (app/empresademo.h):
//   datos/TALVERO_DEMO.db   the company database (sql/Instalacion.SQL, then the demo's rows: the
//                           scripts dist/demo/guiones.txt lists, in its order; then the user,
//                           passcodes and process date, four months of processed stock
//                           movements, requisitions and receipts)
//   datos/contabilidad.db   the stand-in accounting database (sql/Contabilidad.SQL and
//                           dist/demo/contabilidad.SQL), linked from the company record
//   respaldos/              the company's backup folder
//   Talvero.MNU             the companies file, with the demo company (and, when a PostgreSQL
//                           server is named, a second line for the same company on it, in the
//                           database talvero_demo, made anew)
//   <source>_<database>.SQL the update script as applied to each demo database (the login's
//                           record, named after the data source and the database), so that the
//                           first login finds nothing to update
// The demo user is ADMIN with the password talvero2022.
#include "core/platform/proceso.h"
#include "app/empresademo.h"

#include "core/db/connection.h"
#include "core/procedures.h"
#include "inventory/procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

using namespace talvero;

int main(int argc, char* argv[])
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    registerCoreProcedures();
    registerInventoryProcedures();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: talvero_makedemo CARPETA_PROGRAMA CARPETA_FUENTES [SERVIDOR:PUERTO]\n");
        return 2;
    }
    const QString programa = QDir(args.at(1)).absolutePath();
    QList<EmpresaDemo::Base> bases{EmpresaDemo::BaseLocal(programa)};
    if (args.size() > 3 && !args.at(3).isEmpty())
        bases.append(
            {QStringLiteral("DEMO-SERVIDOR"), args.at(3), QStringLiteral("talvero_demo"), QStringLiteral("postgres")});
    try {
        EmpresaDemo::Crea(programa, args.at(2), bases, QDate::currentDate());
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "talvero_makedemo: %s\n", qPrintable(e.description()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvero_makedemo: %s\n", e.what());
        return 1;
    }
    std::printf("Empresa de demostración lista en %s (usuario %s, contraseña %s)\n", qPrintable(programa),
                qPrintable(EmpresaDemo::kUsuario), qPrintable(EmpresaDemo::kClave));
    return 0;
}
