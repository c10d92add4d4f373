// The custodians' catalog logic (see personal.h).
#include "assets/personal.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::PersonalActivos {

namespace {

// Department keys are stored as six-digit text, so 7 becomes "000007". The writes of the link and
// the printout's filter both pass through here; a bare "7" would not equal the stored text.
QString seisDigitos(qint32 departamento)
{
    return GLOBALES::RellenaCeros(departamento, 6);
}

// Runs one write in its own transaction; a failure is rolled back and shown by the shared
// handler (a lost connection with the core's message, nothing run again here).
template <class F> bool enTransaccion(F&& f)
{
    // The transaction lives inside the try block, so it is already destroyed, and an uncommitted
    // write undone, before the handler shows its message. The false returned is how callers learn
    // that nothing was stored. Only exceptions derived from std::exception are handled here.
    try {
        db::Transaccion transaccion(gCnn);
        f();
        transaccion.commit();
        return true;
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return false;
    }
}

// Discharged employees count too, since their rows remain in the table and keep their keys
// occupied.
bool existeClave(qint32 clave)
{
    return !gCnn.execute(QStringLiteral("SELECT 1 FROM GEN_Personal WHERE CAT_Clave = ?"), {clave}).eof();
}

} // namespace

QList<QPair<qint32, QString>> CargaPersonal()
{
    QList<QPair<qint32, QString>> lista;
    for (db::Recordset rs =
             gCnn.execute(QStringLiteral("SELECT CAT_Clave, CAT_Nombre FROM GEN_Personal WHERE CAT_Clave > 0 AND "
                                         "CAT_Eliminado = 0 ORDER BY CAT_Clave"));
         !rs.eof(); rs.moveNext())
        lista << qMakePair(MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1)));
    return lista;
}

qint32 ClaveNueva()
{
    // The maximum covers discharged rows as well, so their keys are not handed out again while
    // they are the highest. The result reserves nothing: two callers can get the same number,
    // which is why Agrega checks it again before inserting.
    return MenuModulo::NzLargo(
               gCnn.execute(QStringLiteral("SELECT COALESCE(MAX(CAT_Clave), 0) FROM GEN_Personal")).value(0)) +
           1;
}

Empleado CargaEmpleado(qint32 clave)
{
    Empleado e;
    e.clave = clave;
    // The left join keeps an employee who has no department link; the link columns then come back
    // null and read as direccion 0 and an empty departamento. The department stays as stored text,
    // padding included.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT P.CAT_Nombre, P.CAT_Eliminado, PD.DYD_ClaveDire, PD.DYD_ClaveDepa "
                                    "FROM GEN_Personal P LEFT JOIN GEN_PersonalDpto PD ON PD.CAT_Clave = P.CAT_Clave "
                                    "WHERE P.CAT_Clave = ?"),
                     {clave});
    // The key asked for is already set at this point, so callers must test existe, not clave, to
    // know whether the employee was found.
    if (rs.eof()) return e;
    e.existe = true;
    e.nombre = MenuModulo::NzTexto(rs.value(0));
    e.eliminado = MenuModulo::NzBooleano(rs.value(1));
    e.direccion = MenuModulo::NzLargo(rs.value(2));
    e.departamento = MenuModulo::NzTexto(rs.value(3));
    return e;
}

qint32 Agrega(const Empleado& e, bool* registrado)
{
    // Cleared before any early return, so it ends up true only after a new row has been committed;
    // a reactivated namesake leaves it false.
    if (registrado) *registrado = false;
    // The same trimming and upper case as in CambiaNombre, so that the namesake search below
    // compares names in the form in which both functions store them.
    const QString nombre = e.nombre.trimmed().toUpper();
    if (nombre.isEmpty()) {
        MsgBox(QStringLiteral("Debe ingresar el nombre del Empleado"), vbInformation);
        return 0;
    }
    // Active rows sort before discharged ones, and the first row decides. With key 4 discharged
    // and key 9 active under one name, 9 is reported and no reactivation is offered.
    db::Recordset mismo =
        gCnn.execute(QStringLiteral("SELECT CAT_Clave, CAT_Eliminado FROM GEN_Personal WHERE CAT_Nombre = ? "
                                    "ORDER BY CAT_Eliminado, CAT_Clave"),
                     {nombre});
    if (!mismo.eof()) {
        const qint32 suya = MenuModulo::NzLargo(mismo.value(0));
        if (!MenuModulo::NzBooleano(mismo.value(1))) {
            MsgBox(QStringLiteral("Ese empleado ya se encuentra registrado con la clave %1").arg(suya));
            return suya;
        }
        if (MsgBox(QStringLiteral("El registro del empleado se encuentra eliminado. ¿Desea reactivarlo?"),
                   vbYesNo + vbQuestion) != vbYes)
            return 0;
        // Reactivation changes only the mark: the old key and any department link stay, and the
        // directorate and department passed in are not written. A failed update yields 0.
        return enTransaccion([&] {
            gCnn.execute(QStringLiteral("UPDATE GEN_Personal SET CAT_Eliminado = 0 WHERE CAT_Clave = ?"), {suya});
        })
                   ? suya
                   : 0;
    }
    qint32 clave = e.clave > 0 ? e.clave : ClaveNueva();
    // The department arrives as text and is turned into a number for this test, so "000000" counts
    // as no department.
    const bool conLiga = e.direccion > 0 && MenuModulo::NzLargo(e.departamento) > 0;
    // The lambda captures clave by reference, so a key replaced inside it is the one used for both
    // inserts, the message and the return value. Employee and link share one transaction: if the
    // link fails, the employee is not stored either.
    const bool hecho = enTransaccion([&] {
        // The key was free when the window offered it; another workstation may have taken it since.
        if (existeClave(clave)) clave = ClaveNueva();
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (?, ?)"), {clave, nombre});
        if (conLiga)
            gCnn.execute(QStringLiteral(
                             "INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (?, ?, ?)"),
                         {clave, e.direccion, seisDigitos(MenuModulo::NzLargo(e.departamento))});
    });
    if (!hecho) return 0;
    // Told only to a caller who proposed a key. If 12 was proposed, is taken and the highest is
    // 15, the employee gets 16 and the message names both; with a proposed 0 the key is assigned
    // silently.
    if (clave != e.clave && e.clave > 0)
        MsgBox(QStringLiteral("La clave %1 fue registrada por otra estación; el empleado se registró con la clave %2.")
                   .arg(e.clave)
                   .arg(clave),
               vbInformation);
    MsgBox(QStringLiteral("Se ha registrado el Usuario ") + nombre, vbInformation);
    if (registrado) *registrado = true;
    return clave;
}

bool CambiaNombre(qint32 clave, const QString& nombre)
{
    const QString n = nombre.trimmed().toUpper();
    // Refused without a message, unlike the empty name in Agrega.
    if (clave <= 0 || n.isEmpty()) return false;
    return enTransaccion([&] {
        gCnn.execute(QStringLiteral("UPDATE GEN_Personal SET CAT_Nombre = ? WHERE CAT_Clave = ?"), {n, clave});
    });
}

bool CambiaDepartamento(qint32 clave, qint32 direccion, qint32 departamento)
{
    if (clave <= 0 || direccion <= 0 || departamento <= 0) return false;
    if (MsgBox(QStringLiteral("¿Desea modificar el departamento del empleado?"), vbYesNo + vbQuestion) != vbYes)
        return false;
    return enTransaccion([&] {
        // Both statements name their columns in the order directorate, department, key, so one
        // list serves the two; reordering either statement would bind values to the wrong columns.
        const QVariantList valores = {direccion, seisDigitos(departamento), clave};
        // An employee may have no link row yet. An update that touches no row signals this, and
        // the insert creates the link within the same transaction.
        if (gCnn.execute(QStringLiteral(
                             "UPDATE GEN_PersonalDpto SET DYD_ClaveDire = ?, DYD_ClaveDepa = ? WHERE CAT_Clave = ?"),
                         valores)
                .recordsAffected() == 0)
            gCnn.execute(QStringLiteral(
                             "INSERT INTO GEN_PersonalDpto (DYD_ClaveDire, DYD_ClaveDepa, CAT_Clave) VALUES (?, ?, ?)"),
                         valores);
    });
}

bool DaDeBaja(qint32 clave)
{
    if (clave <= 0) return false;
    // Checked before the question, so the user is not asked to confirm a discharge that would be
    // refused.
    if (!gCnn.execute(QStringLiteral("SELECT 1 FROM INV_Asigna WHERE INV_Usuario = ?"), {clave}).eof()) {
        MsgBox(QStringLiteral("No se puede eliminar el registro del empleado porque tiene activos asignados"));
        return false;
    }
    if (MsgBox(QStringLiteral("¿Deseas marcar el estado del registro como [BAJA] en personal?  "), vbYesNo + vbQuestion,
               QStringLiteral("CONFIRMAR BAJA")) != vbYes)
        return false;
    return enTransaccion([&] {
        // The row is only marked, not deleted: CargaPersonal and the printout leave it out, while
        // Agrega can still find it by name and offer to reactivate it.
        gCnn.execute(QStringLiteral("UPDATE GEN_Personal SET CAT_Eliminado = 1 WHERE CAT_Clave = ?"), {clave});
    });
}

namespace {

// The directorate or department of a printout row: its key, a hyphen and its name; empty when
// either is missing.
QString parteImpresion(const db::Recordset& rs, int clave, int nombre)
{
    // A link whose directorate or department has no row in the names table also gives an empty
    // text, because the left join leaves the name null. Department "000007" named COMPRAS gives
    // "000007-COMPRAS".
    return rs.value(clave).isNull() || rs.value(nombre).isNull()
               ? QString()
               : MenuModulo::NzTexto(rs.value(clave)).trimmed() + u'-' + MenuModulo::NzTexto(rs.value(nombre));
}

// The values must be in the order of the question marks in the text, so each condition is appended
// together with its value.
struct ConsultaPersonal {
    QString sql;
    QVariantList valores;
};

ConsultaPersonal consultaImpresion(const FiltroImpresion& f)
{
    ConsultaPersonal c;
    // The column positions are a contract: RenglonesImpresion and ImpresionPersonal read key,
    // name, directorate and department by index 0 to 5. GEN_DirecDepa is joined twice, D for the
    // department's name and D2, on department 0, for the directorate's own. The cast lets padded
    // text such as "000007" match the numeric key 7.
    c.sql = QStringLiteral(
        "SELECT P.CAT_Clave, P.CAT_Nombre, PD.DYD_ClaveDire, D2.DYD_NombreDD, PD.DYD_ClaveDepa, D.DYD_NombreDD "
        "FROM GEN_Personal P LEFT JOIN GEN_PersonalDpto PD ON P.CAT_Clave = PD.CAT_Clave "
        "LEFT JOIN GEN_DirecDepa D ON PD.DYD_ClaveDire = D.DYD_ClaveDire AND CAST(PD.DYD_ClaveDepa AS BIGINT) = D.DYD_ClaveDepa "
        "LEFT JOIN GEN_DirecDepa D2 ON PD.DYD_ClaveDire = D2.DYD_ClaveDire AND D2.DYD_ClaveDepa = 0 "
        "WHERE P.CAT_Eliminado = 0");
    // The conditions add up with AND, so sinDireccion together with a directorate above 0 selects
    // nobody.
    if (f.sinDireccion) c.sql += QStringLiteral(" AND PD.DYD_ClaveDire IS NULL");
    if (f.sinDepartamento) c.sql += QStringLiteral(" AND PD.DYD_ClaveDepa IS NULL");
    if (f.direccion > 0) {
        c.sql += QStringLiteral(" AND PD.DYD_ClaveDire = ?");
        c.valores << f.direccion;
    }
    if (f.departamento > 0) {
        c.sql += QStringLiteral(" AND PD.DYD_ClaveDepa = ?");
        c.valores << seisDigitos(f.departamento);
    }
    // The key breaks ties, giving namesakes a fixed order.
    c.sql += QStringLiteral(" ORDER BY P.CAT_Nombre, P.CAT_Clave");
    return c;
}

} // namespace

QList<QStringList> RenglonesImpresion(const FiltroImpresion& f)
{
    const ConsultaPersonal c = consultaImpresion(f);
    QList<QStringList> renglones;
    for (db::Recordset rs = gCnn.execute(c.sql, c.valores); !rs.eof(); rs.moveNext())
        renglones << QStringList{QString::number(MenuModulo::NzLargo(rs.value(0))), MenuModulo::NzTexto(rs.value(1)),
                                 parteImpresion(rs, 2, 3), parteImpresion(rs, 4, 5)};
    return renglones;
}

DefinicionImpresion ImpresionPersonal()
{
    DefinicionImpresion d;
    d.ventana = QStringLiteral("frmActivo_PersonalImp");
    d.titulo = QStringLiteral("Reporte de  Personal");
    d.temaAyuda = 9050;
    d.tabla = QStringLiteral("GEN_Personal");
    d.conListaClaves = false;
    d.tituloReporte = QStringLiteral("CATALOGO DE PERSONAL");
    d.fechaEnTitulo = false;
    d.pagina = {-1, -1, -1, 1};
    d.margen = 5;
    d.margenTotal = 20;
    d.encabezado = QStringLiteral(
        "Clave              N o m b r e                                       Dirección                        "
        "Departamento             ");
    d.raya = QString(128, u'-');
    // A text field is two backslashes with blanks between them, and the width counts both:
    // campo(25) is 23 blanks plus the 2 marks.
    const auto campo = [](int ancho) { return QStringLiteral("\\") + Espacios(ancho - 2) + QStringLiteral("\\"); };
    d.mascara = QStringLiteral("######") + Espacios(4) + campo(57) + u' ' + campo(33) + u' ' + campo(25);
    // Without a directorate only the key and the name are printed.
    d.mascaraDe = [mascara = d.mascara](const db::Recordset& rs) {
        // 67 is the 6 places of the key, 4 blanks and the 57 of the name. Changing any of those
        // widths means changing this cut too.
        return parteImpresion(rs, 2, 3).isEmpty() ? mascara.left(67) : mascara;
    };
    // Supplies two values or four by the same directorate test that picks the mask, so the number
    // of values fits the fields printed. A directorate without a department still gives four, the
    // last one empty.
    d.valores = [](const db::Recordset& rs) {
        PrintValues v{PrintValue(rs.value(0)), PrintValue(MenuModulo::NzTexto(rs.value(1)))};
        const QString dire = parteImpresion(rs, 2, 3);
        if (!dire.isEmpty()) v << PrintValue(dire) << PrintValue(parteImpresion(rs, 4, 5));
        return v;
    };
    return d;
}

ImpresionCatalogo::Resultado ImprimePersonal(const FiltroImpresion& f, PrinterControl& impresora, const QDate& hoy)
{
    const ConsultaPersonal c = consultaImpresion(f);
    // Uses the same query builder as RenglonesImpresion, so the printed report and the row list
    // agree in filter and order.
    return ImpresionCatalogo(ImpresionPersonal()).ImprimeConsulta(c.sql, c.valores, impresora, hoy);
}

} // namespace talvero::PersonalActivos
