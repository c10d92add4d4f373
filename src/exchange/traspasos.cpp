/*
 * Runs the six fixed-width imports of the earlier system's files against the company database.
 * Ejecuta asks the clerk and settles whether the old rows go. Importa then reads the file, opens
 * one transaction, deletes if told to, and passes each line to an Importador, which picks the
 * routine for the kind of transfer. Those routines cut the line and write it inside Intenta, which
 * turns a database refusal into a Salida that Cuenta adds to the figures. A bad personnel record,
 * a failed deletion or a failed commit rolls everything back. Captions, table names and messages
 * come from kTraspasos.
 */
#include "exchange/traspasos.h"

#include "exchange/intercambio.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/platform/cp1252.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QVariant>
#include <optional>

namespace talvero::traspasos {

namespace {

// What each kind of transfer reads, writes and says, in the order of Traspaso. The lines and
// sub-lines' question names the levels as the company calls them (no text here).
struct DatosTraspaso {
    // Goes straight into the DELETE statement and into the message of a failed deletion.
    const char* tabla;
    const char* ventana;
    const char* titulo;
    const char* archivo;  // a catalog import's file (null: the other imports)
    const char* casilla;  // the tick box's caption (null: none)
    const char* pregunta; // the question before the run
    // Stands between two numbers in the closing message, so its leading space matters: 10 and 2
    // give "SE GENERARON 10 PRODUCTOS,  Duplicados ignorados :2".
    const char* cuenta;   // what the end's message counts
};
// datosDe indexes this array with the enum's number (Proveedores is 2, the third row), so a kind
// added to Traspaso needs its row at the same position.
const DatosTraspaso kTraspasos[] = {
    {"GEN_LINEA", "ZTraspasoLINSUB", "TRASPASO DEL CATALOGO DE LINEAS Y SUBLINEAS", "CATLINEAS.TXT", nullptr, nullptr,
     " REGISTROS,  Duplicados ignorados :"},
    {"GEN_PRODUCTO", "ZTraspasoPROD", "TRASPASO DEL CATALOGO DE PRODUCTOS", "CATPROD.TXT", nullptr,
     "Realmente desea correr el proceso de TRASPASO DE PRODUCTOS ? ", " PRODUCTOS,  Duplicados ignorados :"},
    {"GEN_PROVEEDOR", "ZTraspasoPROV", "TRASPASO DEL CATALOGO DE PROVEEDORES", "CATPROV.TXT",
     "Borrar antes los proveedores que existan", "Realmente desea correr el proceso de TRASPASO DE PROVEEDORES ? ",
     " PROVEEDORES,  Duplicados ignorados :"},
    {"GEN_Personal", "ZTraspasoPersonal", "TRASPASO DEL CATALOGO DE PERSONAL", nullptr, "Borrar el personal que exista",
     "Realmente desea ejecutar el proceso de PERSONAL ? ", " REGISTROS. FALLIDOS "},
    {"INV_Activo", "ZTraspasoActivos", "TRASPASO DE CATÁLOGO DE ACTIVOS", nullptr,
     "Borrar los registros de Activos que existan", "Realmente desea ejecutar el proceso de Importación de ACTIVOS? ",
     " REGISTROS. FALLIDOS "},
    {"INV_Asigna", "ZTraspasoAsignaciones", "TRASPASO DE ASIGNACIONES DE ACTIVOS", nullptr,
     "Borrar los registros de Asignaciones que existan",
     "Realmente desea ejecutar el proceso de Importación de ASIGNACIONES? ", " REGISTROS. FALLIDOS "},
};

const DatosTraspaso& datosDe(Traspaso t)
{
    return kTraspasos[int(t)];
}

// The table's texts are UTF-8, as the accented titles need. A null entry becomes an empty string,
// which is how ArchivoCatalogo reports an import without a file and EtiquetaCasilla a window
// without a tick box.
QString texto(const char* t)
{
    return t ? QString::fromUtf8(t) : QString();
}

// One record's statements: a duplicate counts, any other refusal too (and undoes only itself);
// nothing else stops the import. A line that holds no record is left alone.
enum class Salida { Hecho, Duplicado, Rechazado, SinRegistro };
Salida Intenta(const std::function<void()>& trabajo)
{
    // DbError alone is caught; another kind of exception leaves Importa as well. A broken relation
    // that the engine checks at the commit does not show here: the record counts as done and the
    // commit fails later.
    try {
        trabajo();
        return Salida::Hecho;
    } catch (const db::DbError& e) {
        // Cuenta adds both outcomes to the same figure, so the difference does not reach the
        // closing message.
        return e.nativeNumber() == db::native::DuplicateKey ? Salida::Duplicado : Salida::Rechazado;
    }
}

// The file's lines; false with the error's words for a file that cannot be read or is empty.
bool leeLineas(const QString& ruta, QStringList& lineas, QString& error)
{
    QByteArray contenido;
    if (!intercambio::LeeEntrada(ruta, contenido, error)) return false;
    lineas = Lineas(contenido);
    // A file with nothing but blanks and line ends is refused like one of no bytes. This happens
    // before Importa opens its transaction, so an empty file cannot cost the company its existing
    // catalog.
    bool vacio = true;
    for (const QString& l : lineas)
        vacio = vacio && l.trimmed().isEmpty();
    if (vacio) error = intercambio::ArchivoVacio(ruta);
    return !vacio;
}

// The catalog's rows deleted first, with those that hang from them; the refusal's words when the
// engine refuses.
std::optional<QString> borraCatalogo(db::Connection& cnn, Traspaso traspaso)
{
    try {
        // The main table is cleared before the tables that hang from it, an order that rests on
        // relations being checked at the end of the transaction, as Importa's catch explains.
        cnn.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(datosDe(traspaso).tabla));
        if (traspaso == Traspaso::Lineas) cnn.execute(QStringLiteral("DELETE FROM GEN_SUBLINEA"));
        // Supplier 0 marks the rows importaProducto adds, one per product; the rows of real
        // suppliers stay.
        if (traspaso == Traspaso::Productos)
            cnn.execute(QStringLiteral("DELETE FROM INV_ProveedorProducto WHERE PRO_Clave = 0"));
        if (traspaso == Traspaso::Personal) cnn.execute(QStringLiteral("DELETE FROM GEN_PersonalDpto"));
    } catch (const db::DbError& e) {
        // The rollback is left to Importa, which owns the transaction. Both texts go in with one
        // arg call, so a "%1" inside the engine's description is not taken for a placeholder.
        return QStringLiteral("No se pudieron borrar los registros de %1: %2\nNo se importó nada.")
            .arg(QString::fromLatin1(datosDe(traspaso).tabla), e.description());
    }
    return std::nullopt;
}

Salida importaLinea(db::Connection& cnn, const QString& linea)
{
    const auto reg = CortaLinea(linea);
    if (!reg) return Salida::SinRegistro;
    return Intenta([&] {
        if (reg->subLinea == 0)
            cnn.execute(
                QStringLiteral("INSERT INTO GEN_LINEA (LIN_Clave, LIN_Descripcion, LIN_Activo) VALUES (?, ?, 1)"),
                {reg->linea, reg->descripcion});
        else
            cnn.execute(QStringLiteral("INSERT INTO GEN_SUBLINEA (SLI_Clave, LIN_Clave, SLI_Descripcion, SLI_Activo) "
                                       "VALUES (?, ?, ?, 1)"),
                        {reg->subLinea, reg->linea, reg->descripcion});
    });
}

Salida importaProducto(db::Connection& cnn, const QString& linea)
{
    // The segments are a global read for each record, so they must be loaded before the import
    // starts: they shape the code that is stored.
    const auto reg = CortaProducto(linea, gSegmentosProducto);
    if (!reg) return Salida::SinRegistro;
    const Salida s = Intenta([&] {
        // Every product of the file needs a key of its own: the next free one.
        const long long clave = cnn.execute(QStringLiteral("SELECT COALESCE(MAX(PRD_Clave), 0) + 1 FROM GEN_Producto"))
                                    .value(0)
                                    .toLongLong();
        // Literals and placeholders match the column list by position, so a new column needs its
        // value at the same place. The product uses the line and sub-line levels; the two deeper
        // levels are off and their keys are NULL.
        cnn.execute(QStringLiteral(
                        "INSERT INTO GEN_PRODUCTO (PRD_CLAVE, TIP_CLAVE, TII_CLAVE, PRD_UsaTipo, PRD_UnidadCompra, "
                        "PRD_UnidadVenta, PRD_Codigo, PRD_Descripcion, PRD_Observaciones, PRD_UsaLinea, PRD_UsaSLinea, "
                        "PRD_UsaSSLinea, PRD_UsaSSSLinea, LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave, PRD_Atributo, "
                        "PRD_Activo, PRD_CodigoAlterno, PRD_UsaSerie, PRD_UsaLote, PRD_Factor, PRD_Operacion, "
                        "PRD_EsProducto, PRD_FechaAlta, PRD_KIT, PRD_Sustituto, PRD_CodigoProveedor, PRD_UsaFechaCad, "
                        "TIM_Clave, PRD_TipoCosteo, TII_Clave2, AGP_Clave, PRD_UnidadEXC, PRD_Ubicacion) VALUES "
                        "(?, 0, 1, 0, 1, 1, ?, ?, '', 1, 1, 0, 0, ?, ?, NULL, NULL, 0, 1, '', 0, 0, 0, 3, 1, ?, 0, 0, "
                        "'', 0, 1, 1, 0, 0, 1, '')"),
                    {clave, reg->codigo, reg->descripcion, reg->linea, reg->subLinea,
                     QDateTime(QDate::currentDate(), QTime(0, 0))});
    });
    // Written in an Intenta of its own, after the product: if this row is refused the product
    // stays and still counts as done, because the result is not looked at. A refused product gets
    // no such row.
    if (s == Salida::Hecho)
        Intenta([&] {
            cnn.execute(QStringLiteral("INSERT INTO INV_ProveedorProducto (PRO_CLAVE, PRP_Observacion, PRD_Codigo) "
                                       "VALUES (0, '', ?)"),
                        {reg->codigo});
        });
    return s;
}

Salida importaProveedor(db::Connection& cnn, const QString& linea)
{
    const auto reg = CortaProveedor(linea);
    if (!reg) return Salida::SinRegistro;
    return Intenta([&] {
        // The key is the file's own, not the next free one as for products. Eight values come from
        // the record and today's date; the rest are fixed defaults, matched to the columns by
        // position.
        cnn.execute(QStringLiteral(
                        "INSERT INTO GEN_PROVEEDOR (PRO_TipoProveedor, PRO_Clave, PRO_Nombre, PRO_Domicilio, "
                        "PRO_NumExterior, PRO_NumInterior, PRO_Referencia, PRO_Colonia, PRO_Ciudad, PRO_Municipio, "
                        "PRO_Estado, PRO_EntidadFed, PRO_Pais, PRO_CodigoPostal, PRO_Telefono, PRO_FAX, PRO_Correo, "
                        "PRO_WEB, PRO_RFC, PRO_CURP, PRO_Tipo, PRO_Grupo, PRO_TipoMoneda, PRO_Descuento1, "
                        "PRO_Descuento2, PRO_Descuento3, PRO_Descuento4, PRO_Descuento5, PRO_Descuento6, "
                        "PRO_FechaAlta, PRO_ContactoNombre, PRO_ContactoDomicilio, PRO_ContactoColonia, "
                        "PRO_ContactoCiudad, PRO_ContactoMunicipio, PRO_ContactoEstado, PRO_ContactoPais, "
                        "PRO_ContactoCodigoP, PRO_ContactoTel, PRO_ContactoFAX, PRO_ContactoCorreo, PRO_ContactoRFC, "
                        "PRO_TipoPago) VALUES (1, ?, ?, ?, '', '', '', '', ?, '', ?, 26, 'México', '0', ?, '', '', '', "
                        "?, '', 2, 1, 1, 0, 0, 0, 0, 0, 0, ?, '', '', '', '', '', '', '', '0', '', '', '', '', 0)"),
                    {reg->clave, reg->nombre, reg->domicilio, reg->ciudad, reg->estado, reg->telefono, reg->rfc,
                     QDateTime(QDate::currentDate(), QTime(0, 0))});
    });
}

// A staff record the file gets wrong stops the whole import: `problema` says how.
Salida importaPersonal(db::Connection& cnn, const QString& linea, QString& problema)
{
    // CortaPersonal returns a record for whatever it is given, so a blank line has to leave here;
    // otherwise it would be checked as a record and could stop the whole import.
    if (linea.trimmed().isEmpty()) return Salida::SinRegistro;
    const RegPersonal reg = CortaPersonal(linea);
    problema = RevisaPersonal(reg);
    if (!problema.isEmpty()) return Salida::Rechazado;
    // A record that passes the check can still be refused by the procedure, for instance for a
    // directorate and department not in GEN_DirecDepa. That one is counted and the import goes on.
    return Intenta([&] {
        cnn.callProcedure(QStringLiteral("ACT_InsertaPersonal"),
                          {reg.clave.trimmed().toDouble(), reg.direccion.trimmed().toDouble(),
                           reg.departamento.trimmed().toDouble(), reg.nombre});
    });
}

// An asset takes the next key after those of the catalog; `siguiente` moves on once it is written.
Salida importaActivo(db::Connection& cnn, const QString& linea, long long& siguiente)
{
    if (linea.trimmed().isEmpty()) return Salida::SinRegistro;
    const QStringList campos = CortaActivo(linea);
    // The procedure reads field n as argument n: the key is argument 0, the 14 fields are 1 to 14,
    // and the final 1 is argument 15, the quantity used when field 12 does not read as a number.
    // CortaActivo must therefore give exactly 14 fields, empty ones included.
    QVariantList args{siguiente};
    for (const QString& c : campos)
        args << c;
    args << 1;
    const Salida s = Intenta([&] { cnn.callProcedure(QStringLiteral("ACT_ImportaActivos"), args); });
    // A refused asset leaves the key for the next record, so refusals make no gaps: with 121
    // refused, the following asset tries 121 again.
    if (s == Salida::Hecho) ++siguiente;
    return s;
}

Salida importaAsignacion(db::Connection& cnn, const QString& linea)
{
    if (linea.trimmed().isEmpty()) return Salida::SinRegistro;
    const QPair<QString, QString> asignacion = CortaAsignacion(linea);
    // The procedure looks the asset up by its earlier key and the custodian in GEN_Personal, so
    // both must be in the database beforehand; a missing one makes this record a counted failure.
    return Intenta([&] {
        cnn.callProcedure(QStringLiteral("ACT_ImportaAsignaciones"), {asignacion.first, asignacion.second, 1});
    });
}

// The records of one catalog, a line each.
class Importador {
public:
    Importador(db::Connection& cnn, Traspaso traspaso) : cnn_(cnn), traspaso_(traspaso)
    {
        // Read once, here, and then counted on in memory: a highest key of 120 gives 121, an empty
        // table gives 1. Products instead ask the table for each record.
        if (traspaso == Traspaso::Activos)
            siguienteActivo_ = cnn.execute(QStringLiteral("SELECT COALESCE(MAX(ACT_Clave), 0) FROM INV_Activo"))
                                   .value(0)
                                   .toLongLong() +
                               1;
    }
    // `problema` is filled by the personnel import alone; the other kinds leave it empty.
    Salida Importa(const QString& linea, QString& problema)
    {
        switch (traspaso_) {
        case Traspaso::Lineas:
            return importaLinea(cnn_, linea);
        case Traspaso::Productos:
            return importaProducto(cnn_, linea);
        case Traspaso::Proveedores:
            return importaProveedor(cnn_, linea);
        case Traspaso::Personal:
            return importaPersonal(cnn_, linea, problema);
        case Traspaso::Activos:
            return importaActivo(cnn_, linea, siguienteActivo_);
        case Traspaso::Asignaciones:
            return importaAsignacion(cnn_, linea);
        }
        // Reached only by a value outside the enum. The switch has no default, so a compiler can
        // warn when a new kind lacks its case.
        return Salida::SinRegistro;
    }
    // The line and product imports count every record read; the others only those written.
    void Cuenta(Salida s, Resultado& r) const
    {
        if (s == Salida::SinRegistro) return;
        // With 10 records of which 2 are refused, products report 10 and 2, while suppliers report
        // 8 and 2.
        const bool cuentaTodo = traspaso_ == Traspaso::Lineas || traspaso_ == Traspaso::Productos;
        if (s == Salida::Hecho || cuentaTodo) ++r.generados;
        if (s != Salida::Hecho) ++r.duplicados;
    }

private:
    db::Connection& cnn_;
    const Traspaso traspaso_;
    // The key the next asset takes; importaActivo advances it through a reference. It stays 0 for
    // the other kinds.
    long long siguienteActivo_ = 0;
};

// Nothing imported: the import's figures go back to none, with the error's words.
Resultado nadaImportado(Resultado r, const QString& error)
{
    // The counters may already hold records that the rollback has just undone. `ok` needs no
    // reset, as it is set after the commit.
    r.generados = r.duplicados = 0;
    r.error = error;
    return r;
}

} // namespace

// Deletes on `borrar` alone, whatever the kind: that lines and products are replaced each time is
// decided in Ejecuta, so another caller has to pass true for them.
Resultado Importa(db::Connection& cnn, Traspaso traspaso, const QString& ruta, bool borrar)
{
    Resultado r;
    QStringList lineas;
    if (!leeLineas(ruta, lineas, r.error)) return r;

    db::Transaccion transaccion(cnn);
    try {
        if (borrar) {
            if (const std::optional<QString> fallo = borraCatalogo(cnn, traspaso)) {
                transaccion.rollback();
                r.error = *fallo;
                return r;
            }
        }
        // Must come after the deletion, so that the first asset key is taken from the emptied
        // table and the numbering starts again at 1.
        Importador importador(cnn, traspaso);
        int numero = 0;
        for (const QString& linea : lineas) {
            // Counts skipped lines too, so that the message gives the line's place in the file and
            // not among the records.
            ++numero;
            QString problema;
            const Salida s = importador.Importa(linea, problema);
            if (!problema.isEmpty()) {
                transaccion.rollback();
                // The number goes in first and the text last, so a "%" in the text cannot be
                // mistaken for a placeholder.
                return nadaImportado(
                    r, QStringLiteral("Se encontró un error en el archivo, línea %1\r\n%2\nNo se importó nada.")
                           .arg(numero)
                           .arg(problema));
            }
            importador.Cuenta(s, r);
        }
        // Inside the try because the commit itself can fail, when the relations are checked.
        // Single refused records do not reach the catch, since Intenta has already absorbed them.
        transaccion.commit();
    } catch (const db::DbError& e) {
        transaccion.rollback();
        // Relations are checked at the end: rows the deletion took that others still use, or rows of
        // the file that name what nobody has.
        return nadaImportado(
            r, (borrar ? QStringLiteral("Los registros que se iban a borrar están en uso, o los del archivo hacen "
                                        "referencia a datos que no existen (%1).\nNo se importó nada.")
                       : QStringLiteral("Los registros del archivo hacen referencia a datos que no existen (%1).\nNo "
                                        "se importó nada."))
                   .arg(e.description()));
    }
    r.ok = true;
    return r;
}

} // namespace talvero::traspasos

#include "core/platform/ui.h"
#include "core/sesion/parametros.h"

#include <QDirIterator>

namespace talvero::traspasos {

QString RutaCatalogo(Traspaso traspaso, const QString& carpeta)
{
    const QString nombre = ArchivoCatalogo(traspaso);
    const QDir dir(carpeta);
    // Compares names itself because a file system may tell "catprod.txt" from "CATPROD.TXT". The
    // path returned keeps the name as it is on disk; without a match it is the expected name,
    // which gives the reading error a path to report.
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(f);
    return dir.filePath(nombre);
}

QString ArchivoCatalogo(Traspaso traspaso)
{
    return texto(datosDe(traspaso).archivo);
}

QString NombreVentana(Traspaso traspaso)
{
    return texto(datosDe(traspaso).ventana);
}

QString TituloVentana(Traspaso traspaso)
{
    return texto(datosDe(traspaso).titulo);
}

QString EtiquetaCasilla(Traspaso traspaso)
{
    return texto(datosDe(traspaso).casilla);
}

Fin Ejecuta(db::Connection& cnn, Traspaso traspaso, const QString& ruta, bool casilla)
{
    // The names of the two levels are company parameters, so this question is put together at run
    // time.
    const QString pregunta = traspaso == Traspaso::Lineas
                                 ? QStringLiteral("Realmente desea correr el proceso de ") + Parametros.EMP_NomLinea +
                                       QStringLiteral(" Y ") + Parametros.EMP_NomSLinea + QStringLiteral(" ? ")
                                 : texto(datosDe(traspaso).pregunta);
    // The second button is the default, so pressing Enter answers No and nothing is touched.
    if (MsgBox(pregunta, vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("PROCESO")) != vbYes)
        return Fin::Declinado;

    const bool catalogo =
        traspaso == Traspaso::Lineas || traspaso == Traspaso::Productos || traspaso == Traspaso::Proveedores;
    // The tick box is ignored for lines and products, whose tables are cleared on each run. For
    // suppliers the box alone decides.
    bool borrar = traspaso == Traspaso::Lineas || traspaso == Traspaso::Productos ||
                  (traspaso == Traspaso::Proveedores && casilla);
    // Personnel, assets and assignments need the box and a Yes here. A No keeps the existing rows
    // but does not cancel: the import still runs and adds to them.
    if (!catalogo && casilla)
        borrar = MsgBox(QStringLiteral("¿Desea eliminar los registros existentes?"), vbYesNo, QString()) == vbYes;

    const Resultado r = Importa(cnn, traspaso, ruta, borrar);
    if (!r.ok) {
        MsgBox(r.error, vbCritical, QStringLiteral("ERROR"));
        return Fin::Fallido;
    }
    const QString fin = QStringLiteral("FIN DE PROCESO, SE GENERARON ") + QString::number(r.generados) +
                        texto(datosDe(traspaso).cuenta) + QString::number(r.duplicados);
    MsgBox(fin, vbInformation, QStringLiteral("FIN"));
    return Fin::Terminado;
}

} // namespace talvero::traspasos
