// A new company database and its first rows (see admin/agregarempresa.h).
#include "admin/agregarempresa.h"

#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/db/transaccion.h"
#include "core/db/trozos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/actualizacion.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/empresas.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFile>

namespace talvero::AgregarEmpresa {

namespace {

// Inserts a catalog row unless a row with the same key values is there already.
void insertaSiFalta(db::Connection& cnn, const QString& tabla, const QStringList& columnas, const QVariantList& valores,
                    int columnasLlave)
{
    // The first columnasLlave columns are the key, so callers must list key columns first and the
    // values in the same order. For GEN_SubLinea with 2 the condition is "LIN_Clave = ? AND
    // SLI_Clave = ?" with the values 1 and 1. A row found by its key is left as it is, even if its
    // other columns differ. Table and column names go straight into the statement, so they must be
    // fixed names from the code.
    QStringList condicion;
    for (int i = 0; i < columnasLlave; ++i)
        condicion << columnas.at(i) + QStringLiteral(" = ?");
    if (!cnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(tabla, condicion.join(QStringLiteral(" AND "))),
                     valores.mid(0, columnasLlave))
             .eof())
        return;
    db::InsertaFilas(cnn, tabla, columnas, {valores});
}

QString leeScript(const QString& carpetaPrograma)
{
    // The program folder's file names are matched without regard to case.
    const QDir carpeta(carpetaPrograma);
    // The name from the constant stays when no file matches, so the open below fails and the error
    // names the file that was expected. If several files differ only in case, the last one listed
    // is taken.
    QString nombre = ActualizacionBD::kScriptInstalacion;
    for (const QString& f : carpeta.entryList(QDir::Files))
        if (f.compare(nombre, Qt::CaseInsensitive) == 0) nombre = f;
    QFile archivo(carpeta.filePath(nombre));
    if (!archivo.open(QIODevice::ReadOnly))
        throw db::DbError(db::native::Other, QStringLiteral("No se encontró el archivo ") + archivo.fileName());
    return QString::fromUtf8(archivo.readAll());
}

} // namespace

std::optional<Falta> Revisa(const Datos& d)
{
    // The checks run in a fixed order and the first one that fails is returned, so the user gets
    // one message at a time. The third text of a Falta is the name of the box it concerns. User
    // and password are not checked here.
    const QString corto = d.nombreCorto.trimmed().toUpper();
    if (corto.isEmpty())
        return Falta{QStringLiteral("Debe de especificar el NOMBRE CORTO de la empresa..."), QStringLiteral("ERROR"),
                     QStringLiteral("RtxtNombreCORTO")};
    // Names are compared trimmed and in capitals, so " Norte" and "NORTE" are the same company.
    // The short name has to be unique because Crea also uses it to take the entry out of gEmpresas
    // again.
    for (const EmpresaPtr& e : gEmpresas.lista())
        if (e && e->NombreCorto.trimmed().toUpper() == corto)
            return Falta{QStringLiteral("Ya existe una empresa registrada bajo el nombre ") + d.nombreCorto.trimmed() +
                             QStringLiteral(" en el menú de empresas.  Favor de verificar"),
                         QStringLiteral("ERROR"), QStringLiteral("RtxtNombreCORTO")};
    if (d.servidor.trimmed().isEmpty())
        return Falta{
            QStringLiteral("Favor de especificar el nombre del servidor de datos SQL para generar la instalación "
                           "de la empresa"),
            QStringLiteral("Mensaje del Sistema"), QStringLiteral("RTxtServerNAME")};
    if (d.baseDatos.trimmed().isEmpty())
        return Falta{QStringLiteral("Favor de especificar el nombre de la base de datos a generar"),
                     QStringLiteral("Mensaje del Sistema"), QStringLiteral("CmBBD")};
    if (d.nombre.trimmed().isEmpty())
        return Falta{QStringLiteral("Debe de especificar el NOMBRE de la empresa..."), QStringLiteral("ERROR"),
                     QStringLiteral("RtxtNombreEMPRESA")};
    // The passcode is measured as typed, blanks at the ends included, and Crea's rows store it
    // untrimmed as well. Both limits are accepted: 5 and 15 characters pass if the constants hold
    // what the message says. The message has the numbers written out, so it must change along with
    // the constants.
    const int largo = int(d.claveSupervisor.size());
    if (largo < kMinimoClaveSupervisor || largo > kMaximoClaveSupervisor)
        return Falta{QStringLiteral("La contraseña debe tener un mínimo de 5 caracteres y un máximo de 15"),
                     QStringLiteral("ERROR"), QStringLiteral("txtClaveSupervisor")};
    return std::nullopt;
}

void EscribePrimerosRenglones(db::Connection& cnn, const Datos& d)
{
    const int k = kClaveEmpresa;
    // The rows below belong to one transaction, committed in the last statement, after the
    // passcode has been stored. An exception on the way leaves the function before that commit.
    db::Transaccion transaccion(cnn);
    // What the first product names, where the script did not bring it.
    insertaSiFalta(cnn, QStringLiteral("GEN_TipoImpuesto"),
                   {QStringLiteral("TII_Clave"), QStringLiteral("TII_Descripcion"), QStringLiteral("TII_Porcentaje"),
                    QStringLiteral("TII_Activo")},
                   {1, QStringLiteral("I.V.A."), 16, 1}, 1);
    insertaSiFalta(cnn, QStringLiteral("GEN_Unidad"),
                   {QStringLiteral("UNI_Clave"), QStringLiteral("UNI_Descripcion"), QStringLiteral("UNI_Activo")},
                   {1, QStringLiteral("PIEZA"), 1}, 1);

    // This row is inserted without looking for an existing one. Crea comes here only after running
    // the script or after finding no company key in the table. Two of the eleven columns have a
    // fixed 1 in the statement, which leaves nine values to bind, in column order.
    const db::ConnectionInfo& info = cnn.info();
    cnn.execute(
        QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_Provider, EMP_DataSource, "
                       "EMP_UserID, EMP_Password, EMP_NombreBD, EMP_EnlaceContable, EMP_DBaseContable, "
                       "EMP_TipoCodigoProducto, EMP_SegmentoProducto) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 1, ?)"),
        {k, d.nombre.trimmed(),
         info.engine == db::Engine::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"),
         d.servidor.trimmed(), d.usuario.trimmed(),
         MenuModulo::EncriptaClave(d.contrasena.trimmed(), QString::fromLatin1(kLlaveArchivoEmpresas)),
         d.baseDatos.trimmed(), d.enlace, QStringLiteral("999999")});
    insertaSiFalta(cnn, QStringLiteral("GEN_Empresa_Parametros"), {QStringLiteral("PAR_ClaveEmpresa")}, {k}, 1);
    // The first two levels are in use and have labels, the last two are off with empty ones. The
    // product below has the same pattern, 1, 1, 0, 0, in its own level columns; keep the two in
    // step.
    insertaSiFalta(cnn, QStringLiteral("GEN_Empresa_EtiquetasNombres"),
                   {QStringLiteral("EMP_Clave"), QStringLiteral("EMP_Linea"), QStringLiteral("EMP_Slinea"),
                    QStringLiteral("EMP_SSlinea"), QStringLiteral("EMP_SSSlinea"), QStringLiteral("EMP_NomLinea"),
                    QStringLiteral("EMP_NomSLinea"), QStringLiteral("EMP_NomSSLinea"),
                    QStringLiteral("EMP_NOMSSSLinea")},
                   {k, 1, 1, 0, 0, QStringLiteral("CAPITULO"), QStringLiteral("PARTIDA"), QString(), QString()}, 1);
    insertaSiFalta(cnn, QStringLiteral("GEN_Proveedor"),
                   {QStringLiteral("PRO_Clave"), QStringLiteral("PRO_TipoProveedor"), QStringLiteral("PRO_Nombre")},
                   {1, 1, QStringLiteral("SERVICIOS ADMINISTRATIVOS Quenmar")}, 1);
    insertaSiFalta(cnn, QStringLiteral("GEN_Linea"), {QStringLiteral("LIN_Clave"), QStringLiteral("LIN_Descripcion")},
                   {1, QStringLiteral("LINEA 1")}, 1);
    // Each level's key holds the keys of the levels above it, so the key count grows by one from
    // table to table: 1 for the line, then 2, 3 and 4. The rows go from the top level down, so a
    // parent is there before its child.
    insertaSiFalta(cnn, QStringLiteral("GEN_SubLinea"),
                   {QStringLiteral("LIN_Clave"), QStringLiteral("SLI_Clave"), QStringLiteral("SLI_Descripcion")},
                   {1, 1, QStringLiteral("SubLINEA 1")}, 2);
    insertaSiFalta(cnn, QStringLiteral("GEN_SubSubLinea"),
                   {QStringLiteral("LIN_Clave"), QStringLiteral("SLI_Clave"), QStringLiteral("SSL_Clave"),
                    QStringLiteral("SSL_Descripcion")},
                   {1, 1, 1, QStringLiteral("SubSubLINEA 1")}, 3);
    insertaSiFalta(cnn, QStringLiteral("GEN_SubSubSubLinea"),
                   {QStringLiteral("LIN_Clave"), QStringLiteral("SLI_Clave"), QStringLiteral("SSL_Clave"),
                    QStringLiteral("SSS_Clave"), QStringLiteral("SSS_Descripcion")},
                   {1, 1, 1, 1, QStringLiteral("SubSubSubLINEA 1")}, 4);
    // The product does not use the two lower levels: they stay empty (NULL), as every
    // product that does not use a level.
    insertaSiFalta(cnn, QStringLiteral("GEN_Producto"),
                   {QStringLiteral("PRD_Clave"), QStringLiteral("TIP_Clave"), QStringLiteral("TII_Clave"),
                    QStringLiteral("PRD_UnidadCompra"), QStringLiteral("PRD_UnidadVenta"), QStringLiteral("PRD_Codigo"),
                    QStringLiteral("PRD_Descripcion"), QStringLiteral("PRD_UsaLinea"), QStringLiteral("PRD_UsaSLinea"),
                    QStringLiteral("PRD_UsaSSLinea"), QStringLiteral("PRD_UsaSSSLinea"), QStringLiteral("LIN_Clave"),
                    QStringLiteral("SLI_Clave")},
                   {1, 0, 1, 1, 1, QStringLiteral("000001"), QStringLiteral("PRODUCTO 1"), 1, 1, 0, 0, 1, 1}, 1);
    // One column list serves both rows. The key is type and number together, so entry "E" 1 and
    // exit "S" 1 stand side by side. The entry has both cost columns on, the exit has them off.
    const QStringList tipos = {QStringLiteral("TES_Tipo"),           QStringLiteral("TES_Clave"),
                               QStringLiteral("TES_Descripcion"),    QStringLiteral("TES_CapturaCosto"),
                               QStringLiteral("TES_ActualizaCosto"), QStringLiteral("FOR_Clave"),
                               QStringLiteral("TES_Activo")};
    insertaSiFalta(cnn, QStringLiteral("INV_TipoEntradaSalida"), tipos,
                   {QStringLiteral("E"), 1, QStringLiteral("INVENTARIO INICIAL"), 1, 1, 19, 1}, 2);
    insertaSiFalta(cnn, QStringLiteral("INV_TipoEntradaSalida"), tipos,
                   {QStringLiteral("S"), 1, QStringLiteral("CONSUMO INTERNO"), 0, 0, 20, 1}, 2);
    insertaSiFalta(cnn, QStringLiteral("INV_TipoOrigenDestino"),
                   {QStringLiteral("TOD_Clave"), QStringLiteral("TOD_Descripcion")},
                   {1, QStringLiteral("NOSOTROS MISMOS")}, 1);
    // The warehouse number counts within the company, hence the company key k as the first of the
    // two key columns.
    insertaSiFalta(cnn, QStringLiteral("INV_Almacen"),
                   {QStringLiteral("EMP_Clave"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre")},
                   {k, 1, QStringLiteral("ALMACEN GENERAL")}, 2);
    struct Clasificacion {
        int clave;
        const char* descripcion;
        int base, utilizable, restaurable;
    };
    // The numbers after each description are base, utilizable and restaurable. "ACTIVO" is the
    // only base row; "OBSOLETO" can be used but not restored, "PERDIDO" and "DESCOMPUESTO" the
    // other way round. The descriptions are read as Latin-1, so keep them plain or change the
    // conversion. CLS_Default is 1 in all six rows.
    const Clasificacion clasificaciones[] = {{1, "ACTIVO", 1, 1, 0},   {2, "VENDIDO", 0, 0, 0},
                                             {3, "ROBADO", 0, 0, 0},   {4, "PERDIDO", 0, 0, 1},
                                             {5, "OBSOLETO", 0, 1, 0}, {6, "DESCOMPUESTO", 0, 0, 1}};
    for (const Clasificacion& c : clasificaciones)
        insertaSiFalta(cnn, QStringLiteral("INV_Clasificacion"),
                       {QStringLiteral("CLS_Clave"), QStringLiteral("CLS_Descripcion"), QStringLiteral("CLS_Base"),
                        QStringLiteral("CLS_Utilizable"), QStringLiteral("CLS_Restaurable"),
                        QStringLiteral("CLS_Default")},
                       {c.clave, QString::fromLatin1(c.descripcion), c.base, c.utilizable, c.restaurable, 1}, 1);

    // The supervisor's first passcode, stored as every later one is.
    const int empresaAnterior = gEmpClave;
    // The procedure receives only the encrypted passcode as an argument, while gEmpClave holds the
    // new company's key for the length of the call. The session's own key is put back on both ways
    // out; otherwise the user would go on working under the new company's key after a failure.
    gEmpClave = k;
    try {
        cnn.callProcedure(QStringLiteral("GEN_NuevaClaveSupervisor"),
                          {MenuModulo::EncriptaClave(d.claveSupervisor, QString::fromLatin1(kLlaveSupervisor))});
    } catch (...) {
        gEmpClave = empresaAnterior;
        throw;
    }
    gEmpClave = empresaAnterior;
    // The session's key is back in place by now, so a failing commit does not leave it changed.
    transaccion.commit();
}

Camino Crea(const Datos& d, const QString& carpetaPrograma)
{
    const db::ConnectionInfo info =
        db::ConnectionInfo::fromDataSource(d.servidor, d.baseDatos, d.usuario.trimmed(), d.contrasena.trimmed());
    // Read before any database is touched, so a missing script stops the run without leaving a new
    // database behind. That holds for an existing company database too, although its path does not
    // run the script.
    const QString script = leeScript(carpetaPrograma);
    Camino camino = Camino::Nueva;
    int clave = kClaveEmpresa;
    if (!db::databaseExists(info)) {
        db::createDatabase(info);
        // From here the database is this run's own creation, so a failure may drop it. The
        // connection lives inside this block and is gone before the handler tries the drop. The
        // other branch never drops, because its database was there before.
        try {
            db::Connection cnn;
            cnn.open(info);
            cnn.executeScript(script);
            EscribePrimerosRenglones(cnn, d);
            cnn.close();
        } catch (...) {
            try {
                // A drop that fails with a DbError is passed over, so the caller gets the error
                // that stopped the installation and not the one from the cleanup.
                db::dropDatabase(info);
            } catch (const db::DbError&) {
            }
            throw;
        }
    } else {
        db::Connection cnn;
        cnn.open(info);
        if (!cnn.tableExists(QStringLiteral("GEN_Empresa"))) {
            // An empty database of that name: the script runs as for a new one (in one
            // transaction, so a failure leaves it empty as it was).
            cnn.executeScript(script);
            // The first rows are a step of their own after the script. If they fail, the tables
            // are already there, so a new attempt finds GEN_Empresa and goes on in the branch
            // below without running the script again.
            EscribePrimerosRenglones(cnn, d);
            camino = Camino::ExistenteSinEmpresa;
        } else {
            db::Recordset rs = cnn.execute(QStringLiteral("SELECT MIN(EMP_Clave) FROM GEN_Empresa"));
            // MIN over an empty table still returns one row, holding NULL, so the null test is the
            // one that finds a table without companies. The script is not run in this case; only
            // the first rows are written.
            if (rs.eof() || rs.value(0).isNull()) {
                EscribePrimerosRenglones(cnn, d);
                camino = Camino::ExistenteSinEmpresa;
            } else {
                // With several companies in the table, the one with the lowest key is taken: with
                // keys 3 and 7, row 3 is updated and clave becomes 3. Only the name, the server
                // and the accounting link are written. The user, the password and the supervisor's
                // passcode in the database stay as they are.
                cnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_Nombre = ?, EMP_DataSource = ?, "
                                           "EMP_EnlaceContable = 1, EMP_DBaseContable = ? WHERE EMP_Clave = ?"),
                            {d.nombre.trimmed(), d.servidor.trimmed(), d.enlace, rs.value(0)});
                camino = Camino::ExistenteConEmpresa;
                clave = rs.value(0).toInt();
            }
        }
        cnn.close();
    }

    // The menu entry comes only after the database work has gone through, and takes the key found
    // or made above. The last argument is the trimmed short name, the same text Remove gets below.
    // Crea does not look for a duplicate itself, so Revisa must have passed the data first.
    gEmpresas.Add(d.nombre.trimmed(), d.nombreCorto.trimmed(), d.servidor.trimmed(), d.baseDatos.trimmed(),
                  qint16(clave), QStringLiteral("default"), d.usuario.trimmed(), d.contrasena.trimmed(),
                  d.nombreCorto.trimmed());
    // If the file can't be written, the entry leaves the list in memory again, so the menu does
    // not offer a company that would be missing at the next start. The database is kept: a new
    // attempt with the same data finds its company row and takes the update path.
    if (!ModInicioSesion::GrabaEmpresas(QDir(carpetaPrograma).filePath(QString::fromLatin1(kArchivoEmpresas)))) {
        gEmpresas.Remove(d.nombreCorto.trimmed());
        throw db::DbError(db::native::Other, QStringLiteral("La base de datos quedó lista, pero el menú de empresas no "
                                                            "se pudo actualizar"));
    }
    // Last of all, when database and menu file are both in place, and with the key of the company
    // actually used, which need not be kClaveEmpresa.
    ActualizacionBD(info, d.servidor.trimmed(), d.baseDatos.trimmed(), carpetaPrograma, clave).MarcaAplicada();
    return camino;
}

} // namespace talvero::AgregarEmpresa
