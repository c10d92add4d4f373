// The official receipt's values: its types, totals, budget item and chapter, budget figures, load,
// navigation and activity-log summary.
#include "payables/recibooficial_datos.h"

#include "accounting/presupuesto.h"
#include "core/base/suma.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/platform/printmask.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"

namespace talvero::Recibos {

using MenuModulo::NzDecimal;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

// Tipo finds a row by its position, so key n has to stay at index n - 1: a new type goes at the
// end with the next number, and a row moved or removed would give other keys the wrong flags. The
// list is built on the first call and lives until the program ends, so references into it stay
// valid.
const QList<TipoRecibo>& TiposRecibo()
{
    //                               key name                                     invoices for-acct withh. exceeds
    static const QList<TipoRecibo> tipos{
        {1, "Normal", true, false, false, false},
        {2, "Gastos por comprobar", false, true, false, false},
        {3, "Retenciones o Deducciones", true, false, true, false},
        {4, "Normal - Sin factura", false, false, false, false},
        {5, "Retenciones o Deducciones - Sin factura", false, false, true, false},
        {6, "Otras cuentas por pagar", true, false, false, true},
        {7, "Otras cuentas por pagar - Sin factura", false, false, false, true},
        {8, "Obras", false, false, false, false},
        {9, "Traspaso cuenta", false, false, false, true},
    };
    return tipos;
}

const TipoRecibo& Tipo(int clave)
{
    const QList<TipoRecibo>& tipos = TiposRecibo();
    return clave >= 1 && clave <= tipos.size() ? tipos.at(clave - 1) : tipos.first();
}

qint32 DatosRecibo::numeroPoliza() const
{
    // Zero is the value the save and the cancellation read as "not exercised", so this number, not
    // the text itself, decides whether EscribeEncabezado stores state 'A' or ''.
    return MenuModulo::ValLargo(poliza.trimmed());
}

// ---- Totals ------------------------------------------------------------------------------------------

Decimal SumaRenglones(const QList<RenglonRecibo>& renglones)
{
    return Suma(renglones, &RenglonRecibo::importe);
}

Decimal SumaRetenciones(const QList<RetencionRecibo>& retenciones)
{
    return Suma(retenciones, &RetencionRecibo::importe);
}

Decimal TotalRecibo(const DatosRecibo& r)
{
    // Withholdings left in the list count only if the type carries them, the same test by which
    // EscribeRetenciones stores them. With lines of 1,000.00, VAT of 160.00 and withholdings of
    // 100.00, type 3 totals 1,060.00 and type 1 totals 1,160.00.
    const Decimal retenido = Tipo(r.tipo).retenciones ? SumaRetenciones(r.retenciones) : Decimal();
    return SumaRenglones(r.renglones) + r.importeIVA - retenido;
}

QString TextoCifra(const Decimal& d)
{
    return printmask::formatoNumero(d, u"#,###,###,###.#0");
}

QString TextoTotal(const Decimal& d)
{
    return printmask::formatoNumero(d, u"#,##0.00");
}

QString TextoSaldo(const Decimal& d)
{
    return d > Decimal() ? TextoCifra(d) : d.rounded(2).toString();
}

// ---- Budget item, chapter, archive -----------------------------------------------------------------

int NivelPartida()
{
    return ModContabilidad::NivelFamiliaEnCuenta(Parametros.EMP_PttosNivelPartidaenCuenta);
}

QString PartidaDeCuenta(const QString& cuenta)
{
    const int nivel = NivelPartida();
    return nivel > 0 ? ModContabilidad::ObtieneSegmento(cuenta, nivel, ModContabilidad::tipoCuenta) : QString();
}

QString Capitulo(const QString& partida)
{
    // A line whose budget item is known files its invoices under its chapter, whatever level the
    // company names now: only a receipt with no known item is filed under "Error".
    const QString primero = partida.trimmed().left(1);
    // The empty test has to come before at(0), which needs at least one character. With no level
    // set, "3110" still passes on to give "3000", while "" or "A12" gives "Error".
    if (NivelPartida() <= 0 && (primero.isEmpty() || !primero.at(0).isDigit())) return QStringLiteral("Error");
    // With a level set, an item that is empty or starts with a non-digit gives "0", not "Error".
    return QString::number(primero.isEmpty() || !primero.at(0).isDigit() ? 0 : primero.toInt() * 1000);
}

QString CarpetaFacturas(const DatosRecibo& r)
{
    // Only the last line's item counts, and a receipt without lines passes an empty one.
    // GuardaRecibo asks for this folder when it archives the invoices and again when it rebuilds
    // their paths after the commit, so the same receipt must give the same answer both times.
    const QString partida = r.renglones.isEmpty() ? QString() : r.renglones.last().partida;
    return Inventario::CarpetaFacturas(r.fecha, Capitulo(partida));
}

// ---- Budget figures ----------------------------------------------------------------------------------

FigurasPresupuesto Figuras(const QString& cuenta, const QString& ccosto, const QDate& fechaRecibo)
{
    const int comparacion = Parametros.EMP_ComparaPresupuestoAcumulado;
    // Month 0 stands for the whole year. A receipt of 15 March asks for month 3 under comparison 0
    // or 1, and for month 0 under any other value. The month limits only the assigned figure; the
    // other two calls take no date.
    const int mes = comparacion == 0 || comparacion == 1 ? fechaRecibo.month() : 0;
    FigurasPresupuesto f;
    f.asignado = ModContabilidad::PresupuestoModificado(cuenta, ccosto, mes);
    f.ejercido = ModContabilidad::PresupuestoEjercido(cuenta, ccosto);
    f.comprometido = ModContabilidad::ImporteCuenta(cuenta, ccosto);
    return f;
}

// ---- Load and navigation -------------------------------------------------------------------------------

Decimal RetencionesGuardadas(db::Connection& cnn, qint32 folio)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT SUM(SPA_Importe) AS TotalRet FROM COM_CorviReciboSolicPagoRet WHERE SPA_Folio = ?"),
        {folio});
    // SUM over no rows still returns one row, holding NULL, so a receipt without withholdings goes
    // through NzDecimal and not through the eof branch.
    return rs.eof() ? Decimal() : NzDecimal(rs.value(0));
}

std::optional<DatosRecibo> CargaRecibo(db::Connection& cnn, qint32 folio, const QString& referencia)
{
    db::Recordset rs =
        cnn.callProcedure(QStringLiteral("COM_CorviObtenerReciboSolicPagoAlt"), {folio, referencia.trimmed()});
    if (rs.eof()) return std::nullopt;
    const auto texto = [&rs](const char* c) { return NzTexto(rs.value(QString::fromLatin1(c))); };
    const auto fecha = [&rs](const char* c) {
        // Stored dates up to and including 1 January 1900 count as no date and come back as an
        // invalid QDate, which the save's Dia turns into Null again.
        const QDate d = MenuModulo::NzFecha(rs.value(QString::fromLatin1(c))).date();
        return d.isValid() && d > QDate(1900, 1, 1) ? d : QDate();
    };
    DatosRecibo r;
    // The folio is taken from the row found, not from the argument, because a search by reference
    // may land on another one; the lines, withholdings and invoices below are all read by it.
    r.folio = NzLargo(rs.value(QStringLiteral("SPA_Folio")));
    r.referencia = texto("SPA_ReferenciaAlt").trimmed();
    r.unidadResp = texto("SPA_UnidadResp");
    r.concepto = texto("SPA_Concepto");
    r.nombre = texto("SPA_Nombre");
    r.beneficiario = texto("SPA_Beneficiario");
    r.fecha = fecha("SPA_FechaComprometido");
    r.tipo = NzLargo(rs.value(QStringLiteral("SPA_Tipo")), 1);
    r.cuentaProv = texto("SPA_CuentaProv").trimmed();
    r.cuentaXComprobar = texto("SPA_CuentaXComprobar").trimmed();
    r.cuentaIVA = texto("SPA_CuentaIVA").trimmed();
    r.importeIVA = NzDecimal(rs.value(QStringLiteral("SPA_ImporteIVA")));
    // ReciboComoSeMuestra compares the state and the entry type exactly, so padding left on them
    // would look like a change made by another workstation.
    r.estatus = texto("SPA_Estatus").trimmed();
    r.poliza = texto("SPA_Poliza").trimmed();
    r.tipoPol = texto("SPA_TipoPol").trimmed();
    r.fechaEjercido = fecha("SPA_FechaEjercido");
    r.comprometido = NzLargo(rs.value(QStringLiteral("SPA_Comprometido"))) != 0;
    r.cuenta = texto("SPA_Cuenta").trimmed();

    // The order of the rows matters later: the last one chooses the archive folder, and
    // ReciboComoSeMuestra compares the amounts position by position with the window's. The account
    // names and the coupled flag are not read here and keep their defaults, which is why
    // ConLoGuardado starts from the window's copy.
    for (db::Recordset d = cnn.callProcedure(QStringLiteral("COM_CorviObtenerReciboSolicPagoDet"), {r.folio}); !d.eof();
         d.moveNext()) {
        RenglonRecibo l;
        l.ur = NzTexto(d.value(QStringLiteral("UR"))).trimmed();
        l.prog = NzTexto(d.value(QStringLiteral("Prog"))).trimmed();
        l.dpto = NzTexto(d.value(QStringLiteral("Dpto"))).trimmed();
        l.cuenta = NzTexto(d.value(QStringLiteral("SPD_Cuenta"))).trimmed();
        l.ccosto = NzTexto(d.value(QStringLiteral("SPD_CCosto"))).trimmed();
        l.partida = NzTexto(d.value(QStringLiteral("SPD_Partida"))).trimmed();
        l.meta = NzLargo(d.value(QStringLiteral("SPD_Meta")));
        l.actividad = NzLargo(d.value(QStringLiteral("SPD_Actividad")));
        l.asignado = NzDecimal(d.value(QStringLiteral("SPD_AsignadoAnual")));
        l.ejercido = NzDecimal(d.value(QStringLiteral("SPD_Ejercido")));
        l.comprometido = NzDecimal(d.value(QStringLiteral("SPD_Comprometido")));
        l.importe = NzDecimal(d.value(QStringLiteral("SPD_ImporteActual")));
        l.saldo = NzDecimal(d.value(QStringLiteral("SPD_Saldo")));
        r.renglones << l;
    }
    for (db::Recordset d =
             cnn.execute(QStringLiteral("SELECT SPA_CuentaRet, SPA_Importe FROM COM_CorviReciboSolicPagoRet "
                                        "WHERE SPA_Folio = ? ORDER BY SPR_Id"),
                         {r.folio});
         !d.eof(); d.moveNext())
        r.retenciones << RetencionRecibo{NzTexto(d.value(0)).trimmed(), NzDecimal(d.value(1))};
    r.facturas = Inventario::FacturasDeDocumento(cnn, 0, kTipoFactura, r.folio, false);
    return r;
}

std::optional<qint32> FolioVecino(db::Connection& cnn, Navegacion donde, qint32 actual)
{
    // The enum's number goes to the procedure as it is (Siguiente sends 3), so the values of
    // Navegacion can't be renumbered on their own.
    db::Recordset rs = cnn.callProcedure(QStringLiteral("COM_Corvi_Busqueda"), {int(donde), actual});
    if (rs.eof()) return std::nullopt;
    return NzLargo(rs.value(0));
}

qint32 SiguienteFolio(db::Connection& cnn)
{
    // Cancelled receipts count too, as the query has no state filter, so their folios are not
    // offered again. Nothing is reserved: two windows may get the same number, and the folio that
    // holds is the one EscribeEncabezado reads back from the header procedure.
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT COALESCE(MAX(SPA_Folio), 0) AS Ultimo FROM COM_CorviReciboSolicPago"));
    return (rs.eof() ? 0 : NzLargo(rs.value(0))) + 1;
}

// ---- Activity log ------------------------------------------------------------------------------------

QString DatosBITdeRO(const QList<RenglonRecibo>& renglones)
{
    int n = 0;
    Decimal suma;
    for (const RenglonRecibo& r : renglones) {
        // A line without an account is left out of both the count and the sum, even if it has an
        // amount. Lines of 1,000.00 and 30.50 with accounts and one of 500.00 without give 2 lines
        // and $ 1030.50. VAT and withholdings are not included, so this can differ from
        // TotalRecibo.
        if (r.cuenta.trimmed().isEmpty()) continue;
        ++n;
        suma += r.importe;
    }
    // With its cents: 2,030.50 must not read as 2030 or 2030.5.
    return QStringLiteral(" con Renglones = %1  Importe Total RO = $ %2").arg(n).arg(suma.rounded(2).toString(2));
}

QString TextoBitacora(const DatosRecibo& r, const QString& estado)
{
    // Each arg call fills the lowest markers still open, so the calls must follow the order of the
    // text. The state brings its own leading space: folio 12, reference 345, " Ejercido", one line
    // of 100.00 and type 1 read "12/345 Status  Ejercido con Renglones = 1  Importe Total RO = $
    // 100.00 Tipo 1".
    return QStringLiteral("Recibo Oficial Folio/Ref.  %1/%2 Status %3%4 Tipo %5")
        .arg(r.folio)
        .arg(r.referencia, estado, DatosBITdeRO(r.renglones))
        .arg(r.tipo);
}

} // namespace talvero::Recibos
