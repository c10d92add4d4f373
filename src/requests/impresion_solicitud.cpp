// The printed request: the database's part of the values of a ".SOL" layout, and the print.
#include "requests/impresion_solicitud.h"

#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/connection.h"
#include "core/formato/formato.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/formato_solicitud.h"

namespace talvero::ImpresionSolicitud {

namespace SM = talvero::FormatoSolicitud;
using MenuModulo::NzFecha;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// A typed number: its leading whole number, 0 for a text without one.
qlonglong numero(const QString& texto)
{
    // The fraction is dropped, so "12.75" gives 12. Folios, destination keys and purchasing
    // numbers typed on the screen pass through here before they reach a query or the layout.
    return GLOBALES::ValorMoneda(texto).toLongLong();
}

// An amount as a label or a cell shows it ("15,230.75").
PrintValue importe(const QString& texto)
{
    return GLOBALES::ValorMoneda(texto);
}

// A null or unreadable value gives an invalid QDate, which is why the callers test isValid()
// before they store it.
QDate fecha(const QVariant& valor)
{
    const QDateTime momento = NzFecha(valor);
    return momento.isValid() ? momento.date() : QDate();
}

// The stored header of the request and its capturing user's name. A request that is not
// stored prints 0 and empty texts.
void encabezado(Formato::RegistroImpresion& r, qlonglong folio)
{
    // At most one row is expected, as the request is looked up by its number; only the first row
    // is used.
    const db::Recordset c = gCnn.execute(
        QStringLiteral("SELECT C.SMSC_Consecutivo AS SMSC_Consecutivo, C.SMSC_FechaSolMA AS SMSC_FechaSolMA, "
                       "C.SMSC_HoraSolMA AS SMSC_HoraSolMA, C.DYD_ClaveDire AS ClaveDire, C.SMSC_TitularDire AS "
                       "TitularDire, C.DYD_ClaveDepa AS ClaveDepa, C.SMSC_TitularDepa AS TitularDepa, "
                       "C.SDD_ClaveSubDire AS ClaveSubDire, C.SMSC_TitularSD AS TitularSD, C.SMSC_NombreSD AS "
                       "SMSC_NombreSD, C.SMSC_Recibio AS Recibio, C.SMSC_FolioORC AS FolioORC, C.Usuario_ID AS "
                       "Usuario_ID FROM COM_SolicMaterialC C WHERE C.SMSC_Consecutivo = ?"),
        {folio});
    const bool hay = !c.eof();
    // Without a row each column reads as a null QVariant, and the Nz helpers turn that into 0 or
    // an empty text. Every code below is therefore still inserted, and no column is read from an
    // empty recordset.
    auto valor = [&](const char* campo) { return hay ? c.value(QString::fromLatin1(campo)) : QVariant(); };
    auto pon = [&r](int codigo, const PrintValue& v) { r.valores.insert(codigo, v); };
    pon(SM::Consecutivo, NzLargo(valor("SMSC_Consecutivo")));
    pon(SM::ClaveDireccion, NzLargo(valor("ClaveDire")));
    pon(SM::TitularDireccion, NzTexto(valor("TitularDire")).trimmed());
    pon(SM::ClaveDepartamento, qlonglong(MenuModulo::NzDecimal(valor("ClaveDepa")).toLongLong()));
    pon(SM::TitularDepartamento, NzTexto(valor("TitularDepa")).trimmed());
    pon(SM::ClaveSubdireccion, int(MenuModulo::NzEntero(valor("ClaveSubDire"))));
    pon(SM::NombreSubdireccion, NzTexto(valor("SMSC_NombreSD")).trimmed());
    pon(SM::TitularSubdireccion, NzTexto(valor("TitularSD")).trimmed());
    pon(SM::Recibio, NzTexto(valor("Recibio")).trimmed());
    pon(SM::FolioOrdenCompra, NzLargo(valor("FolioORC")));
    // Dates differ from the other values: a missing one leaves its code out of r.fechas altogether
    // instead of storing an empty date.
    if (const QDate f = fecha(valor("SMSC_FechaSolMA")); f.isValid()) r.fechas.insert(SM::FechaSolicitud, f);
    if (const QDate h = fecha(valor("SMSC_HoraSolMA")); h.isValid()) r.fechas.insert(SM::HoraSolicitud, h);
    // This second lookup depends on the Usuario_ID of the first one; a user that is not found
    // prints an empty name.
    const db::Recordset u = gCnn.execute(QStringLiteral("SELECT Usuario_Nombre FROM AU_Usuario WHERE Usuario_ID = ?"),
                                         {NzLargo(valor("Usuario_ID"))});
    pon(SM::NombreUsuario, u.eof() ? QString() : NzTexto(u.value(0)).trimmed());
}

// The budget item of a row: the destination's alternate item when it has one, else the
// product's; nothing for a product that is not in the catalogue.
std::optional<PrintValue> partida(const QString& codigo, const QString& alterna)
{
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT SLI_Clave FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
    // The catalogue decides first: a product that is not in it gets no item, even when the
    // destination has an alternate one.
    if (rs.eof()) return std::nullopt;
    // An alternate made only of blanks counts as none. With product item "2101" and alternate
    // "3305" the row prints 3305; with alternate "  " it prints 2101.
    const QString item = alterna.trimmed().isEmpty() ? NzTexto(rs.value(0)) : alterna;
    return PrintValue(int(MenuModulo::ValLargo(item.trimmed())));
}

// The values of one grid row, each only where the row has it.
QHash<int, PrintValue> renglon(const RenglonPantalla& g, const QString& alterna)
{
    QHash<int, PrintValue> v;
    // The test is on the cell's text, not on its value: a cell showing "0" is inserted as zero,
    // while an empty cell leaves its code absent from the row.
    auto pon = [&v](int codigo, const QString& texto, const PrintValue& valor) {
        if (!texto.trimmed().isEmpty()) v.insert(codigo, valor);
    };
    const QString codigo = g.codigo.trimmed();
    if (!codigo.isEmpty()) {
        v.insert(SM::CodigoProducto, codigo);
        // The accounting application is given only when the company has the accounting link on,
        // and only to rows with a product code.
        if (Parametros.EMP_EnlaceContable) v.insert(SM::AplicacionContable, g.aplicacion);
        if (const auto p = partida(codigo, alterna)) v.insert(SM::Partida, *p);
    }
    pon(SM::Cantidad, g.cantidad, importe(g.cantidad));
    pon(SM::PrecioUnitario, g.precio, importe(g.precio));
    pon(SM::Importe, g.importe, importe(g.importe));
    pon(SM::Unidad, g.unidad, g.unidad);
    pon(SM::Descripcion, g.descripcion, g.descripcion);
    pon(SM::SubCuenta, g.subCuenta, g.subCuenta);
    pon(SM::SubSubCuenta, g.subSubCuenta, g.subSubCuenta);
    pon(SM::SubSubSubCuenta, g.subSubSubCuenta, g.subSubSubCuenta);
    return v;
}

} // namespace

// Gathers the supplier assignment of a request from the assignment table, its currency, its
// payment text and the supplier's record. The order matters: the amount text is built before the
// currency suffix is added, and the supplier key is read before the supplier is looked up.
Asignacion LeeAsignacion(const QString& folio)
{
    Asignacion a;
    const qlonglong numeroFolio = numero(folio);
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT CUAA_Motivo, PRO_Clave, CUAA_Monto FROM COM_CuadroASIG WHERE SMSC_Consecutivo = ?"),
        {numeroFolio});
    // A request without an assignment returns the default values at once, so none of the later
    // queries run and no signature is chosen.
    if (rs.eof()) return a;
    a.motivo = NzTexto(rs.value(0)).trimmed();
    a.proveedor = NzLargo(rs.value(1));
    a.monto = MenuModulo::NzDecimal(rs.value(2));
    a.montoTexto = printmask::formatoNumero(a.monto, u"#,##0.00");
    const db::Recordset moneda = gCnn.execute(
        QStringLiteral("SELECT T.TIM_Clave, T.TIM_Descripcion FROM COM_FormaPagoCuadroAsignacion FC INNER JOIN "
                       "GEN_TipoMoneda T ON FC.TIM_Clave = T.TIM_Clave WHERE FC.SMSC_Consecutivo = ?"),
        {numeroFolio});
    // The suffix follows the currency: for 15230.5, no currency row gives "15,230.50 (antes de
    // impuestos).", key 1 gives "15,230.50/M.N. (antes de impuestos).", and any other key puts its
    // description after the slash.
    if (moneda.eof())
        a.montoTexto += QStringLiteral(" (antes de impuestos).");
    else if (NzLargo(moneda.value(0)) == 1)
        a.montoTexto += QStringLiteral("/M.N. (antes de impuestos).");
    else
        a.montoTexto += u'/' + NzTexto(moneda.value(1)).trimmed() + QStringLiteral(" (antes de impuestos).");
    const db::Recordset texto = gCnn.callProcedure(QStringLiteral("COM_ObtenerTextoFormaPago"), {numeroFolio});
    if (!texto.eof()) {
        a.formaPago = NzTexto(texto.value(QStringLiteral("R1")));
        const QString r2 = NzTexto(texto.value(QStringLiteral("R2")));
        // The second part is joined only when it has text, so the payment terms never end in a
        // loose comma.
        if (!r2.isEmpty()) a.formaPago += QStringLiteral(", ") + r2;
    }
    const db::Recordset proveedor = gCnn.execute(
        QStringLiteral("SELECT PRO_Nombre, PRO_Telefono FROM GEN_Proveedor WHERE PRO_Clave = ?"), {a.proveedor});
    if (!proveedor.eof()) {
        a.proveedorNombre = NzTexto(proveedor.value(0)).trimmed();
        a.proveedorTelefono = NzTexto(proveedor.value(1)).trimmed();
    }
    // The signature depends on the amount. Up to 0.001 it is left unset; above that and below
    // 50001 it is kFirmaDireccion, so 50000.99 still falls there; from exactly 50001 it is
    // kFirmaComite.
    if (a.monto > *Decimal::parse(u"0.001"))
        a.firma = QString::fromLatin1(a.monto < Decimal(50001) ? kFirmaDireccion : kFirmaComite);
    return a;
}

// Merges three sources into one record: the stored header read by folio, the texts of the screen,
// and the assignment already read by the caller. Codes are keys of r.valores, so a later insert
// with the same code replaces the earlier value.
Formato::RegistroImpresion Registro(const Pantalla& p, const Asignacion& a)
{
    Formato::RegistroImpresion r;
    encabezado(r, numero(p.folio));
    auto pon = [&r](int codigo, const PrintValue& v) { r.valores.insert(codigo, v); };
    pon(SM::EntregarEn, p.entregarEn.trimmed());
    pon(SM::NombreAlmacen, p.nombreAlmacen);
    pon(SM::TipoSolicitud, p.tipoSolicitud);
    pon(SM::NombreDireccion, p.nombreDireccion);
    pon(SM::NombreDepartamento, p.nombreDepartamento);
    pon(SM::CuentaMayor, p.cuentaMayor);
    const QString centro = p.centroCosto.trimmed();
    pon(SM::CentroCosto, centro);
    // The name is looked up only with the accounting link on and a cost centre given; otherwise
    // the code still gets an empty text.
    pon(SM::NombreCentroCosto, Parametros.EMP_EnlaceContable && !centro.isEmpty()
                                   ? ModContabilidad::NombreCCosto(centro).trimmed()
                                   : QString());
    pon(SM::ParaUsoEn, p.nombreDestino);
    pon(SM::NumeroUnidad, numero(p.claveDestino));
    pon(SM::DescripcionUnidad, p.nombreDestino);
    Formato::PonPorPartes(r, p.observaciones, SM::CodigosObservaciones());
    pon(SM::SubTotal, importe(p.subtotal));
    pon(SM::Impuesto, importe(p.impuesto));
    pon(SM::Total, importe(p.total));
    pon(SM::FechaHoraRecepcion, p.fechaSituacion + u' ' + p.horaSituacion);
    pon(SM::ConsecutivoCompras, numero(p.consecutivoCompras));
    pon(SM::MotivoAsignacion, a.motivo);
    pon(SM::ProveedorNombre, a.proveedorNombre);
    pon(SM::ProveedorTelefono, a.proveedorTelefono);
    pon(SM::MontoTotal, a.montoTexto);
    pon(SM::FormaPago, a.formaPago);
    pon(SM::AutorizacionSegunMonto, a.firma);
    r.logotipo = Parametros.EMP_Logotipo.trimmed();

    // The destination belongs to the whole request, so its alternate item is looked up once and
    // shared by all rows.
    const QString alterna = GLOBALES::PartidaAlternaDestino(int(numero(p.claveDestino)));
    for (const RenglonPantalla& g : p.renglones) {
        if (g.codigo.trimmed().isEmpty() && !p.todosLosRenglones) continue;
        r.renglones.append(renglon(g, alterna));
    }
    return r;
}

// Returns a default result when no format is chosen or the layout is empty. A std::exception from
// any step is reported here and does not reach the caller.
Resultado Imprime(const Pantalla& p, const std::function<void()>& eligeFormato)
{
    Resultado resultado;
    try {
        const Asignacion a = LeeAsignacion(p.folio);
        // Both are cleared before eligeFormato runs; clearing them afterwards would wipe whatever
        // the callback had set.
        gImpresora.clear();
        gFormato.clear();
        if (eligeFormato) eligeFormato();
        const QString ruta = GLOBALES::ArchivoFormatoElegido(QStringLiteral(".SOL"));
        if (ruta.isEmpty()) return resultado;
        const Formato::TablaImpresion layout = Formato::LeeTabla(ruta, Formato::Clase::Solicitud);
        if (layout.vacio) return resultado;
        // If several entries carry this code the last one counts; with none, the default of the
        // result stays.
        for (const Formato::EntradaFormato& e : layout.entradas)
            if (e.codigo == Formato::InicioDetalle) resultado.renglonesPorHoja = e.posicion;
        // Built only once a usable layout is known, so a cancelled choice does not cost the
        // queries made for each row.
        const Formato::RegistroImpresion registro = Registro(p, a);
        resultado.impresion =
            Formato::Imprime(SM::TablaFormato(), layout, registro, DBINSGRAL.CIANOM, DBINSGRAL.ERFC1, sPrinter());
    } catch (const std::exception& e) {
        Formato::AvisaError(e);
        // A row count already taken from the layout stays in the result even when the print is
        // rejected.
        resultado.impresion = Formato::Resultado::Rechazado;
    }
    return resultado;
}

} // namespace talvero::ImpresionSolicitud
