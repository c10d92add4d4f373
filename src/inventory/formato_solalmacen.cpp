/*
 * Prints warehouse requests in two ways: a single one through a format the user chooses, and a
 * list with fixed columns. For the single one, Imprime reads the request by its number and
 * Registro files its values under the field codes that TablaFormato declares, so a code must mean
 * the same in both. ImprimeListado does without that table: it writes straight to the printer and
 * reads each listed request again for its detail lines. Warehouse names are looked up for the
 * session's company, whichever connection is passed.
 */
#include "inventory/formato_solalmacen.h"

#include "core/formato/definicion.h"
#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::FormatoSolAlmacen {

namespace {

// Gives the first column of the first row, trimmed, or an empty text when there is no row, so a
// missing catalogue entry prints blank instead of stopping the format.
QString nombre(db::Connection& cnn, const QString& sql, const QVariantList& valores)
{
    const db::Recordset rs = cnn.execute(sql, valores);
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed();
}

// Directions and departments share this table: the row with department 0 carries the direction's
// own name, which is why Registro asks for it with a 0.
QString nombreDireccion(db::Connection& cnn, int direccion, qlonglong departamento)
{
    return nombre(
        cnn, QStringLiteral("SELECT DYD_NombreDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
        {direccion, departamento});
}

QString nombreAlmacen(db::Connection& cnn, int almacen)
{
    return nombre(cnn, QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE EMP_Clave = ? AND ALM_Clave = ?"),
                  {gEmpClave, almacen});
}

} // namespace

const Formato::TablaCampos& TablaFormato()
{
    using enum Formato::TipoCampo;
    // The type decides where Registro must file a value: fechas for Fecha, renglones for Renglon,
    // and valores for fields without a type. The array is static because the table is returned by
    // reference and used after this call.
    static constexpr Formato::DefinicionCampo kCampos[] = {
        {Folio, "Folio de la solicitud", "##########"},
        {FechaSituacion, "Fecha de la situación", "X11", Fecha},
        {OrdenCompra, "Orden de compra", "##########"},
        {ClaveDireccion, "Clave de la dirección", "####"},
        {NombreDireccion, "Nombre de la dirección", "X40"},
        {ClaveDepartamento, "Clave del departamento", "######"},
        {NombreDepartamento, "Nombre del departamento", "X40"},
        {ClaveSubdireccion, "Clave de la subdirección", "####"},
        {NombreSubdireccion, "Nombre de la subdirección", "X40"},
        {ClaveAlmacen, "Clave del almacén", "####"},
        {NombreAlmacen, "Nombre del almacén", "X40"},
        {ClaveDestino, "Clave del destino", "####"},
        {NombreDestino, "Nombre del destino", "X40"},
        {Recibe, "Recibe", "X50"},
        {Situacion, "Situación", "X20"},
        {HoraSituacion, "Hora de la situación", "X8"},
        {CodigoProducto, "Código del producto", "X20", Renglon},
        {Descripcion, "Descripción del producto", "X40", Renglon},
        {Unidad, "Unidad del producto", "X10", Renglon},
        {Cantidad, "Cantidad solicitada", "###,###.##", Renglon},
        {Cuenta, "Cuenta contable DET", "X30", Renglon},
        {CentroCosto, "Centro costos DET", "X30", Renglon},
        {NumeroRenglon, "Número de renglón", "###", Renglon},
    };
    return Formato::Tabla({
        .clase = Formato::Clase::SolicitudAlmacen,
        .titulo = "Formato de solicitud de almacén",
        .formatoInicial = "Solicitud de almacen",
        .campos = kCampos,
        .codigoLogotipo = Logotipo,
        .codigoDescripcion = Descripcion,
    });
}

Formato::RegistroImpresion Registro(db::Connection& cnn, const SolicitudesAlmacen::Solicitud& s)
{
    Formato::RegistroImpresion r;
    auto pon = [&r](int codigo, const PrintValue& v) { r.valores.insert(codigo, v); };
    pon(Folio, int(s.folio));
    r.fechas.insert(FechaSituacion, s.fechaSituacion.date());
    pon(OrdenCompra, int(s.ordenCompra));
    pon(ClaveDireccion, s.direccion);
    pon(NombreDireccion, nombreDireccion(cnn, s.direccion, 0));
    pon(ClaveDepartamento, s.departamento);
    pon(NombreDepartamento, nombreDireccion(cnn, s.direccion, s.departamento));
    pon(ClaveSubdireccion, s.subDireccion);
    pon(NombreSubdireccion,
        nombre(cnn,
               QStringLiteral(
                   "SELECT SDD_NombreSD FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ? AND SDD_ClaveSubDire = ?"),
               {s.direccion, s.subDireccion}));
    pon(ClaveAlmacen, s.almacen);
    pon(NombreAlmacen, nombreAlmacen(cnn, s.almacen));
    pon(ClaveDestino, s.destino);
    pon(NombreDestino,
        nombre(cnn, QStringLiteral("SELECT TOD_Descripcion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"),
               {s.destino}));
    pon(Recibe, s.recibe);
    pon(Situacion, SolicitudesAlmacen::NombreSituacion(s.estatus).toUpper());
    pon(HoraSituacion, s.horaSituacion.time().toString(QStringLiteral("HH:mm:ss")));
    r.logotipo = Parametros.EMP_Logotipo.trimmed();
    // Detail rows are numbered from 1 in the order the request holds them; the number is not read
    // from the request.
    int n = 0;
    for (const SolicitudesAlmacen::Renglon& g : s.renglones) {
        QHash<int, PrintValue> v;
        v.insert(CodigoProducto, g.producto);
        v.insert(Descripcion, g.descripcion);
        v.insert(Unidad, g.unidad);
        v.insert(Cantidad, g.cantidad);
        v.insert(Cuenta, g.cuenta);
        v.insert(CentroCosto, g.ccosto);
        v.insert(NumeroRenglon, ++n);
        r.renglones << v;
    }
    return r;
}

// The request is read inside the callback, which keeps its own copy of folio. A number without a
// request raises an exception there, so no record is built from an empty one.
Formato::Resultado Imprime(qint32 folio, const std::function<void()>& eligeFormato)
{
    return Formato::ImprimeElegido(TablaFormato(), eligeFormato, [folio] {
        const std::optional<SolicitudesAlmacen::Solicitud> s = SolicitudesAlmacen::Lee(gCnn, folio);
        if (!s) throw std::runtime_error("La solicitud no existe");
        return Registro(gCnn, *s);
    });
}

// Returns 0, with no job opened, when the filter finds nothing. Otherwise the result is the number
// of rows the list gave, which also counts those skipped below or not reached after a cancel.
int ImprimeListado(db::Connection& cnn, const SolicitudesAlmacen::Filtro& filtro, const QStringList& encabezados,
                   const QDateTime& momento, PrinterControl& p)
{
    const QList<SolicitudesAlmacen::Fila> filas = SolicitudesAlmacen::Lista(cnn, filtro);
    if (filas.isEmpty()) return 0;
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    p.Titulo(QStringLiteral("RELACION DE SOLICITUDES DE ALMACEN"));
    p.AgregaEncabezado(momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), 1);
    p.AgregaEncabezado(QStringLiteral(" "));
    for (const QString& e : encabezados)
        p.AgregaEncabezado(e);
    p.AgregaEncabezado(QStringLiteral(" "));
    // The titles over the detail fields as the mask prints them (a text field takes its width + 1).
    p.AgregaEncabezado(QStringLiteral("Código").leftJustified(21) + QStringLiteral("Descripción").leftJustified(44) +
                       QStringLiteral("Unidad").leftJustified(11) + QStringLiteral("Cantidad").rightJustified(14) +
                       QStringLiteral("  Cuenta"));
    // The rule is as long as a detail line: 21 for the code, 44 for the description, 11 for the
    // unit, 14 for the quantity, 2 blanks and 30 for the account make 122. A width changed in the
    // mask has to change here and in the titles.
    p.AgregaEncabezado(QString(122, u'-'));
    bool primera = true;
    for (const SolicitudesAlmacen::Fila& f : filas) {
        const std::optional<SolicitudesAlmacen::Solicitud> s = SolicitudesAlmacen::Lee(cnn, f.folio);
        // A request that can no longer be read is skipped before primera changes, so it leaves no
        // stray blank line and the first one printed still goes without a separator.
        if (!s) continue;
        if (!primera) p.ImprimeLinea(QStringLiteral(" "));
        primera = false;
        p.ImprimeLinea(QStringLiteral("Solicitud:  %1  %2 %3  %4")
                           .arg(f.folio)
                           .arg(f.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                f.hora.toString(QStringLiteral("HH:mm")),
                                SolicitudesAlmacen::NombreSituacion(f.estatus).toUpper()));
        p.ImprimeLinea(
            QStringLiteral("Orden de Compra: %1   Almacén: %2 - %3").arg(f.orden).arg(f.almacen).arg(f.nombreAlmacen));
        p.ImprimeLinea(QStringLiteral("Dirección: %1 - %2   Departamento: %3 - %4")
                           .arg(f.direccion)
                           .arg(f.nombreDireccion)
                           .arg(f.departamento)
                           .arg(f.nombreDepartamento));
        if (f.subDireccion > 0) p.ImprimeLinea(QStringLiteral("SubDirección: %1").arg(f.subDireccion));
        p.ImprimeLinea(QStringLiteral("Recibe: ") + f.recibe);
        for (const SolicitudesAlmacen::Renglon& g : s->renglones)
            p.ImprimeUsing(QStringLiteral("\\                  \\ \\                                         \\ "
                                          "\\        \\ ###,###,##0.00  \\                            \\"),
                           g.producto, g.descripcion, g.unidad, g.cantidad, g.cuenta);
        // Cancelling is looked at after a whole request, so this loop does not cut one halfway;
        // leaving by break lets FinReporte still close the job.
        if (p.Cancelado()) {
            p.ImprimeLinea(QStringLiteral("** IMPRESION CANCELADA POR EL USUARIO **"));
            break;
        }
    }
    p.FinReporte();
    return int(filas.size());
}

} // namespace talvero::FormatoSolAlmacen
