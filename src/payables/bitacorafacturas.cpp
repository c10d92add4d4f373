// The invoice log: its entries, their save and the report "BITACORA DE FACTURAS".
#include "payables/bitacorafacturas.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/platform/printer.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/session.h"

namespace talvero::BitacoraFacturas {

namespace {

// Reads and writes the log through one key, supplier plus trimmed folio: Busca finds an entry by
// it and Guarda inserts or updates under it. Guarda leans on the database's unique key to detect a
// repeated invoice and then calls Busca to say when the first one arrived. The report takes two
// steps in a fixed order: RevisaFiltro checks the filter and rewrites its lists in place, then
// ImprimeReporte turns that same filter into a WHERE clause and prints the rows grouped by
// supplier. No state is kept between calls except the fixed list of states.
const QString kTituloCaptura = QStringLiteral("Bitácora de Facturas");
const QString kTituloReporte = QStringLiteral("Reporte de Facturas");

// Dates are bound as midnight of their day, and an invalid date as Null. Saves and report ranges
// both pass through here, so a stored day and a range limit compare equal.
QVariant Dia(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}
// A value that yields no valid date prints as an empty column.
QString Fecha(const QVariant& v)
{
    const QDate d = MenuModulo::NzFecha(v).date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Built once on the first call and returned by reference, so callers may keep pointers to its
// texts.
const QList<Estado>& Estados()
{
    static const QList<Estado> estados{
        {'R', "Recibida"}, {'F', "En Firma"}, {'O', "Oficial"}, {'E', "Enviada"}, {'C', "Cancelada"}};
    return estados;
}

// The whole trimmed text must equal the one-letter key: " F" gives "En Firma", while "FX", an
// empty text or an unknown letter give an empty name.
QString NombreEstado(const QString& clave)
{
    for (const Estado& e : Estados())
        if (clave.trimmed() == QLatin1Char(e.clave)) return QString::fromUtf8(e.nombre);
    return QString();
}

QString TextoTotal(const Decimal& total)
{
    return printmask::formatoNumero(total, u"#,##0.00");
}

// The folio is trimmed here but not cut. Guarda passes it already cut to 20 characters, the form
// in which it is stored.
std::optional<Entrada> Busca(db::Connection& cnn, qint32 proveedor, const QString& factura)
{
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT * FROM COM_BitacoraFacturas WHERE BF_Proveedor = ? AND "
                                                  "BF_FolioFac = ?"),
                                   {proveedor, factura.trimmed()});
    if (rs.eof()) return std::nullopt;
    Entrada e;
    e.fecha = MenuModulo::NzFecha(rs.value(QStringLiteral("BF_Fecha"))).date();
    e.proveedor = proveedor;
    e.factura = MenuModulo::NzTexto(rs.value(QStringLiteral("BF_FolioFac"))).trimmed();
    e.fechaFactura = MenuModulo::NzFecha(rs.value(QStringLiteral("BF_FechaFac"))).date();
    e.total = MenuModulo::NzDecimal(rs.value(QStringLiteral("BF_TotalFac")));
    e.observaciones = MenuModulo::NzTexto(rs.value(QStringLiteral("BF_Observaciones"))).trimmed();
    e.estado = MenuModulo::NzTexto(rs.value(QStringLiteral("BF_Estatus"))).trimmed();
    e.orden = MenuModulo::NzLargo(rs.value(QStringLiteral("BF_OrdenCompra")));
    return e;
}

QString YaRegistrada(const Entrada& e)
{
    return QStringLiteral("La Factura ya está registrada el ") + e.fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// An empty result means either that the supplier does not exist or that its name is blank.
QString NombreProveedor(db::Connection& cnn, qint32 proveedor)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ?"), {proveedor});
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed();
}

// Both refusals return false, and `mensaje` is written only for another supplier's order. A caller
// that tells them apart by the text must pass it in empty. A null `mensaje` is accepted.
bool OrdenValida(db::Connection& cnn, qint32 orden, qint32 proveedor, QString* mensaje)
{
    if (orden == 0) return true;
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT PRO_Clave FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {orden});
    if (rs.eof()) return false;
    if (MenuModulo::NzLargo(rs.value(0)) == proveedor) return true;
    if (mensaje) *mensaje = QStringLiteral("La oreden de compra no es del proveedor indicado.");
    return false;
}

QDate FechaSolicitudPago(db::Connection& cnn, qint32 orden)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT SPA_Fecha FROM COM_OrdenCompraSolPago WHERE SPA_FolioOC = ?"), {orden});
    return rs.eof() ? QDate() : MenuModulo::NzFecha(rs.value(0)).date();
}

// The values are normalised first, then written in one statement. False means a duplicate the user
// has already been told about; other database errors leave as exceptions, so a caller needs to
// handle both.
bool Guarda(db::Connection& cnn, const Entrada& e, bool nueva)
{
    // Trimmed before the cut, so leading blanks do not use up the 20 characters. The same text
    // serves the insert, the update's WHERE and the search after a duplicate; cutting it
    // differently in one of them would miss the stored row.
    const QString factura = e.factura.trimmed().left(20);
    const QVariant orden = e.orden > 0 ? QVariant(e.orden) : QVariant();
    // A text is never bound as Null.
    const QString observaciones = e.observaciones.trimmed().isEmpty() ? QStringLiteral("") : e.observaciones.trimmed();
    // A blank state is saved as "R", and a longer text keeps its first letter.
    const QString estado = e.estado.trimmed().isEmpty() ? QStringLiteral("R") : e.estado.trimmed().left(1);
    try {
        if (nueva) {
            // The key catches an entry another workstation stores at the same moment.
            cnn.execute(
                QStringLiteral("INSERT INTO COM_BitacoraFacturas (BF_Fecha, BF_Proveedor, BF_FolioFac, BF_FechaFac, "
                               "BF_TotalFac, BF_Observaciones, BF_Estatus, BF_OrdenCompra) VALUES (?, ?, ?, ?, ?, ?, "
                               "?, ?)"),
                {Dia(e.fecha), e.proveedor, factura, Dia(e.fechaFactura), QVariant::fromValue(e.total), observaciones,
                 estado, orden});
        } else {
            // Supplier and folio appear only in the WHERE, and the arrival date is not in the SET
            // list, so a changed `e.fecha` has no effect here.
            cnn.execute(
                QStringLiteral("UPDATE COM_BitacoraFacturas SET BF_FechaFac = ?, BF_TotalFac = ?, BF_Observaciones = "
                               "?, BF_Estatus = ?, BF_OrdenCompra = ? WHERE BF_Proveedor = ? AND BF_FolioFac = ?"),
                {Dia(e.fechaFactura), QVariant::fromValue(e.total), observaciones, estado, orden, e.proveedor,
                 factura});
        }
    } catch (const db::DbError& error) {
        // Only a duplicate key on an insert is an expected outcome. Whatever else the database
        // reports is passed on.
        if (!nueva || error.nativeNumber() != db::native::DuplicateKey) throw;
        // The entry that won is read back for its arrival date. If it can no longer be found, the
        // database's own description is shown instead.
        const std::optional<Entrada> primera = Busca(cnn, e.proveedor, factura);
        MsgBox(primera ? YaRegistrada(*primera) + QStringLiteral(".") : error.description(), vbInformation,
               kTituloCaptura);
        return false;
    }
    MsgBox(QStringLiteral("Factura guarda con éxito."), vbInformation, kTituloCaptura);
    return true;
}

// Stops at the first refusal, so the order of the checks decides which message appears. The filter
// is changed along the way: after a refusal the later fields are still as typed, and only a
// nullopt result means both lists are normalised.
std::optional<RechazoReporte> RevisaFiltro(FiltroReporte& f)
{
    const auto rango = [](QDate& desde, QDate& hasta, CampoReporte campoDesde,
                          CampoReporte campoHasta) -> std::optional<RechazoReporte> {
        // Without a start there is no range: an end typed alone is cleared, and the report is not
        // limited by that date.
        if (!desde.isValid()) {
            hasta = QDate();
            return std::nullopt;
        }
        if (!hasta.isValid()) return RechazoReporte{QStringLiteral("Debe indicar el rango del reporte."), campoHasta};
        // Equal dates pass, which is how a single day is requested.
        if (desde > hasta) return RechazoReporte{QStringLiteral("Rango incorrecto."), campoDesde};
        return std::nullopt;
    };
    if (auto r = rango(f.desde, f.hasta, CampoReporte::Desde, CampoReporte::Hasta)) return r;
    if (auto r = rango(f.facturaDesde, f.facturaHasta, CampoReporte::FacturaDesde, CampoReporte::FacturaHasta))
        return r;
    // A list is normalised here; one that names nothing would print every entry unasked.
    // Only commas and hyphens name no value either.
    const auto lista = [](QString& texto, bool comillas, CampoReporte campo,
                          const QString& nombre) -> std::optional<RechazoReporte> {
        // A blank list is valid and means no limit, unlike a list of separators alone, which is
        // refused below.
        if (texto.trimmed().isEmpty()) {
            texto.clear();
            return std::nullopt;
        }
        const RechazoReporte rechazo{
            QStringLiteral("La lista de ") + nombre + QStringLiteral(" no indica ningún valor, Verifique..."), campo};
        if (SQL::ListaSinValores(texto)) return rechazo;
        QString condicion;
        QVariantList valores;
        // Run here just for the normalised text it returns. The column "X" is a placeholder, and
        // the condition and values are dropped; ImprimeReporte builds them again with the real
        // columns.
        texto = SQL::CondicionRangos(condicion, valores, QStringLiteral("X"), texto, comillas);
        if (condicion.isEmpty()) return rechazo;
        return std::nullopt;
    };
    // Supplier keys are numbers and folios are text, hence the different flag. ImprimeReporte must
    // pass the same flags for the same lists.
    if (auto r = lista(f.proveedores, false, CampoReporte::Proveedores, QStringLiteral("PROVEEDORES"))) return r;
    if (auto r = lista(f.facturas, true, CampoReporte::Facturas, QStringLiteral("FACTURAS"))) return r;
    return std::nullopt;
}

// Expects a filter that RevisaFiltro accepted: a range with a valid start is assumed to have a
// valid end, since an invalid one would be bound as Null and the BETWEEN would match nothing.
bool ImprimeReporte(db::Connection& cnn, const FiltroReporte& f)
{
    QString condicion;
    QVariantList valores;
    // Adds a term and its values together. The placeholders are positional, so the values must
    // stay in the order of the terms.
    const auto agrega = [&](const QString& termino, const QVariantList& v) {
        condicion += (condicion.isEmpty() ? QString() : QStringLiteral(" AND ")) + termino;
        valores += v;
    };
    // Guarda stores arrival at midnight, so BETWEEN two midnights takes in the last day as well.
    if (f.desde.isValid()) agrega(QStringLiteral("B.BF_Fecha BETWEEN ? AND ?"), {Dia(f.desde), Dia(f.hasta)});
    if (f.facturaDesde.isValid())
        agrega(QStringLiteral("B.BF_FechaFac BETWEEN ? AND ?"), {Dia(f.facturaDesde), Dia(f.facturaHasta)});
    QString lista = f.proveedores;
    SQL::CondicionRangos(condicion, valores, QStringLiteral("B.BF_Proveedor"), lista, false);
    lista = f.facturas;
    SQL::CondicionRangos(condicion, valores, QStringLiteral("B.BF_FolioFac"), lista, true);
    // "T" and a blank state both mean no limit by state.
    if (f.estado.trimmed() != u"T" && !f.estado.trimmed().isEmpty())
        agrega(QStringLiteral("B.BF_Estatus = ?"), {f.estado.trimmed()});
    // The inner join leaves out entries whose supplier is not in GEN_Proveedor, from the lines and
    // from the final count. Both orders begin with the supplier because the group headings below
    // depend on it.
    db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT B.*, P.PRO_Nombre FROM COM_BitacoraFacturas B INNER JOIN GEN_Proveedor P ON B.BF_Proveedor = "
            "P.PRO_Clave") +
            (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion) +
            (f.porFecha ? QStringLiteral(" ORDER BY B.BF_Proveedor, B.BF_FechaFac, B.BF_FolioFac")
                        : QStringLiteral(" ORDER BY B.BF_Proveedor, B.BF_FolioFac")),
        valores);
    // Checked before the printer is touched, so an empty result does not start a report.
    if (rs.eof()) {
        MsgBox(QStringLiteral("Aviso: no se encontraron registros por mostrar."), vbInformation, kTituloReporte);
        return false;
    }
    PrinterControl& impresora = sPrinter();
    impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.EncabezadoEstandar();
    impresora.Titulo(QStringLiteral("BITACORA DE FACTURAS"));
    const QString margen(5, u' ');
    impresora.AgregaEncabezado(
        margen + QStringLiteral("Factura               Fecha                Total  Estado      Recibida    "
                                "Observaciones                                     "));
    // The rule matches the mask below: 21+1+11+2+13+2+10+2+11+1+50 = 124 columns. Widening a field
    // means changing the mask, the heading and this length together.
    impresora.AgregaEncabezado(margen + QString(124, u'-'));
    const QString mascara =
        margen + QStringLiteral("\\                   \\ \\         \\  ##,###,##0.00  \\        \\  \\         "
                                "\\ \\                                                \\");
    int filas = 0;
    qint32 anterior = 0;
    for (; !rs.eof(); rs.moveNext(), ++filas) {
        const qint32 proveedor = MenuModulo::NzLargo(rs.value(QStringLiteral("BF_Proveedor")));
        // A heading prints whenever the supplier changes: rows of suppliers 3, 3, 7 give headings
        // before the first and third. The test on `filas` covers a first supplier of 0, which
        // equals the starting value of `anterior`.
        if (filas == 0 || proveedor != anterior) {
            impresora.ImprimeLinea(QStringLiteral(" "));
            // The name is substituted last, so a "%1" inside it is not taken for a marker.
            impresora.ImprimeLinea(margen +
                                   QStringLiteral("Proveedor: %1 - %2")
                                       .arg(proveedor)
                                       .arg(MenuModulo::NzTexto(rs.value(QStringLiteral("PRO_Nombre"))).trimmed()));
            anterior = proveedor;
        }
        // The arguments follow the order of the mask's fields.
        impresora.ImprimeUsing(mascara, MenuModulo::NzTexto(rs.value(QStringLiteral("BF_FolioFac"))).trimmed(),
                               Fecha(rs.value(QStringLiteral("BF_FechaFac"))),
                               MenuModulo::NzDecimal(rs.value(QStringLiteral("BF_TotalFac"))),
                               NombreEstado(MenuModulo::NzTexto(rs.value(QStringLiteral("BF_Estatus")))),
                               Fecha(rs.value(QStringLiteral("BF_Fecha"))),
                               MenuModulo::NzTexto(rs.value(QStringLiteral("BF_Observaciones"))).trimmed());
    }
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.ImprimeLinea(QString(10, u' ') + QStringLiteral("TOTAL DE REGISTROS: %1").arg(filas));
    impresora.SaltoPagina();
    impresora.FinReporte();
    return true;
}

} // namespace talvero::BitacoraFacturas
