// The reprint of an issued purchase order: its load and its print.
#include "purchasing/reimpresionoc.h"

#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/connection.h"
#include "core/formato/formato.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QDir>

namespace talvero {

using MenuModulo::NzDecimal;
using MenuModulo::NzFecha;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// Drops the hour of a database moment. An invalid moment gives a null QDate, which fechaLarga
// turns into an empty text.
QDate fecha(const QVariant& valor)
{
    const QDateTime momento = NzFecha(valor);
    return momento.isValid() ? momento.date() : QDate();
}

QString formato(const Decimal& valor, const char* mascara)
{
    return printmask::formatoNumero(valor, QString::fromLatin1(mascara));
}

// "05/Mar/2024".
QString fechaLarga(const QDate& f)
{
    if (!f.isValid()) return {};
    // The month comes from Mes2Letra and not from a month pattern of Qt, so the abbreviation is
    // the program's own; only the day and the year go through toString.
    return f.toString(QStringLiteral("dd/")) + rGenerales::Mes2Letra(f.month(), 1) + f.toString(QStringLiteral("/yyyy"));
}

// The stray cent of a total (.01 or .99) goes into its tax; a line without tax keeps it.
Decimal sinCentavo(const Decimal& base, Decimal impuesto)
{
    // A zero tax returns before any cent is moved, so an untaxed line never gains or loses tax
    // here.
    if (impuesto.isZero()) return impuesto;
    const Decimal total = rGenerales::Redondea2(base + impuesto).abs();
    // The cents are read from the total rounded to two decimals: 86.20 + 13.79 = 99.99 gives 99,
    // and 100.00 + 16.01 = 116.01 gives 1.
    const int centavos = int(((total - total.truncated(0)) * Decimal(100)).truncated(0).toLongLong());
    const Decimal centavo = *Decimal::parse(u"0.01");
    // Only the tax moves, never the base: 116.01 becomes 100.00 + 16.00, and 99.99 becomes 86.20 +
    // 13.80. Other cents, .02 or .98 for instance, stay as they are.
    if (centavos == 1) impuesto -= centavo;
    if (centavos == 99) impuesto += centavo;
    return impuesto;
}

// Name of a directorate or department by its pair of keys; department 0 asks for the directorate
// itself. A pair not in the catalogue gives an empty text.
QString nombreDirecDepa(qlonglong direccion, qlonglong departamento)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT DYD_NombreDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
        {direccion, departamento});
    return rs.eof() ? QString() : NzTexto(rs.value(0)).trimmed();
}

} // namespace

// ---- The load --------------------------------------------------------------------------------

bool ReimpresionOC::MuestraOrden(qint32 folio)
{
    *this = ReimpresionOC();
    // Clears the whole object, including ConSMS, FolioOrden and Proveedor left by the last print,
    // so a caller must read those before loading another order.
    const db::Recordset o = gCnn.execute(
        QStringLiteral("SELECT SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SMSC_Consecutivo, ORDC_FormaPago, PRO_Clave, "
                       "ORDC_EstatusC, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FechaELAB FROM COM_OrdenCOMPRA WHERE "
                       "SMSC_FolioORC = ?"),
        {folio});
    // The clearing has already happened here, so an unknown folio leaves an empty object and not
    // the previous order.
    if (o.eof()) return false;
    OrdenCompra::ValoresOrden& v = Valores;
    v.folio = folio;
    v.consecutivo = QString::number(NzLargo(o.value(0)));
    v.grupo = QString::number(NzLargo(o.value(1)));
    v.numero = QString::number(NzLargo(o.value(2)));
    lblCotizacion = v.consecutivo + QStringLiteral(" - ") + v.grupo + QStringLiteral(" - ") + v.numero;
    Solicitud = NzLargo(o.value(3));
    FormaPagoOrden = NzTexto(o.value(4));
    v.formaPago = FormaPagoOrden;
    ClaveProveedor = NzLargo(o.value(5));
    Estatus = NzTexto(o.value(6)).trimmed();
    // Any type other than 1 or 2 leaves opcion2 at the default it got from the clearing.
    if (const int tipo = NzLargo(o.value(7)); tipo == 1 || tipo == 2) v.opcion2 = tipo;
    // One column holds two facts. A positive value is a warehouse key, a negative one marks a
    // direct charge, and 0 is neither: the box stays empty and CargoDirecto false.
    const qint32 entrega = NzLargo(o.value(8));
    if (entrega > 0) {
        v.almacen = QString::number(entrega);
        const db::Recordset a =
            gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"), {entrega});
        // A warehouse no longer in the catalogue keeps its key in v.almacen and only its name
        // stays empty.
        if (!a.eof()) lblAlmacen = NzTexto(a.value(0)).trimmed();
    }
    CargoDirecto = entrega < 0;
    v.fechaElaboracion = fecha(o.value(9));
    lblFechaOrdenCompra = fechaLarga(v.fechaElaboracion);

    // The order of these calls matters. The reads use the folio, Solicitud and ClaveProveedor set
    // above, CalculaTotales needs the rows of leeRenglones, and leeObservaciones needs the opcion1
    // that leeSolicitud(false) sets.
    leeDatosAdicionales();
    leeSolicitud(false);
    leeProveedor(false);
    leeRenglones();
    CalculaTotales();
    leeObservaciones();
    return true;
}

void ReimpresionOC::leeDatosAdicionales()
{
    // The joins are chained: the subprogramme is looked up under the programme found, and the work
    // under both. The keys are taken from the catalogues too, so a programme that is gone empties
    // the keys and names of all three, while the order's other data still arrive.
    const db::Recordset rs = gCnn.execute(
        QStringLiteral(
            "SELECT OC.Solicito AS Solicito, OC.Dependencia AS Dependencia, PROG.PRG_Descripcion AS NombreProg, "
            "SPROG.SPRG_Descripcion AS NombreSProg, OBRA.OBR_Descripcion AS NombreObra, OC.NumReq AS NumReq, "
            "OC.Unidad AS Unidad, OC.NumReq1 AS NumReq1, OC.Unidad1 AS Unidad1, PROG.PRG_Clave AS ClaveProg, "
            "SPROG.SPRG_Clave AS ClaveSProg, OBRA.OBR_Clave AS ClaveOBRA, OC.FechaCompromiso AS FechaCompromiso, "
            "OC.TipoMaterial AS TipoMaterial, OC.Laboratorio AS Laboratorio, OC.ChequeUrgente AS ChequeUrgente "
            "FROM COM_OrdenCompra_Datos OC "
            "LEFT JOIN GEN_Programa PROG ON OC.NombreProg = PROG.PRG_Clave "
            "LEFT JOIN GEN_SubPrograma SPROG ON PROG.PRG_Clave = SPROG.PRG_Clave AND OC.NombreSprog = SPROG.SPRG_Clave "
            "LEFT JOIN GEN_Obra OBRA ON PROG.PRG_Clave = OBRA.PRG_Clave AND SPROG.SPRG_Clave = OBRA.SPRG_Clave "
            "AND OC.NombreObra = OBRA.OBR_Clave WHERE OC.SMSC_FolioORC = ?"),
        {Valores.folio});
    // An order without additional data is valid; its fields stay as the clearing left them.
    if (rs.eof()) return;
    OrdenCompra::ValoresOrden& v = Valores;
    auto texto = [&rs](const char* campo) { return NzTexto(rs.value(QString::fromLatin1(campo))); };
    v.autorizo = texto("Solicito");
    v.dependencia = texto("Dependencia");
    v.claveProg = texto("ClaveProg");
    v.claveSProg = texto("ClaveSProg");
    v.claveObra = texto("ClaveOBRA");
    v.nombreProg = texto("NombreProg");
    v.nombreSProg = texto("NombreSProg");
    v.nombreObra = texto("NombreObra");
    v.numReq = texto("NumReq");
    v.numReq1 = texto("NumReq1");
    v.nomUnidad = texto("Unidad");
    v.nomUnidad1 = texto("Unidad1");
    v.fechaCompromiso = fecha(rs.value(QStringLiteral("FechaCompromiso")));
    v.tipoMaterial = texto("TipoMaterial");
    v.laboratorio = MenuModulo::NzBooleano(rs.value(QStringLiteral("Laboratorio")));
    v.chequeUrgente = MenuModulo::NzBooleano(rs.value(QStringLiteral("ChequeUrgente")));
}

// The request of the order: its folio, date, account, destination and directorate; at the load
// also its kind, cost centre and who asked; at the print its delivery place, which the print
// writes back into the order.
void ReimpresionOC::leeSolicitud(bool paraImprimir)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, SMSC_Tipo1SolMA, "
                       "SMSC_Tipo2SolMA, SMSC_ParaUsoEn, SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_CuentaMayor, "
                       "SMSC_CentroCosto, TOD_Clave FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
        {Solicitud});
    // At the print, a request that is gone leaves in Valores what the load put there, the order's
    // own delivery place included.
    if (rs.eof()) return;
    OrdenCompra::ValoresOrden& v = Valores;
    auto valor = [&rs](const char* campo) { return rs.value(QString::fromLatin1(campo)); };
    const qlonglong direccion = NzLargo(valor("DYD_ClaveDire"));
    // The department key goes through a decimal into 64 bits, unlike the directorate's, which is
    // read with NzLargo.
    const qlonglong departamento = NzDecimal(valor("DYD_ClaveDepa")).toLongLong();
    v.folioSolicitud = QString::number(NzLargo(valor("SMSC_Consecutivo")));
    v.fechaSolicitud = fecha(valor("SMSC_FechaSolMA"));
    const QString mayor = NzTexto(valor("SMSC_CuentaMayor")).trimmed();
    v.cuenta = mayor.isEmpty() ? QString() : QString::number(MenuModulo::ValLargo(mayor));
    v.tipoSolicitud = NzLargo(valor("SMSC_Tipo1SolMA"));
    const db::Recordset destino =
        gCnn.execute(QStringLiteral("SELECT TOD_Descripcion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"),
                     {NzLargo(valor("TOD_Clave"))});
    v.usoEn = destino.eof() ? QString() : NzTexto(destino.value(0)).trimmed();
    v.direccion = nombreDirecDepa(direccion, 0);
    if (paraImprimir) {
        const QString uso = NzTexto(valor("SMSC_ParaUsoEn")).trimmed();
        // Only a non-zero number decides the direct charge again: "-1" sets it and "12" clears it.
        // With a text or a blank the flag keeps its value from the load.
        const qint32 n = MenuModulo::ValLargo(uso);
        if (n != 0) CargoDirecto = n < 0;
        // Taken as it is, even when blank. escribeEntrega later reads this same text to decide
        // whether the order is updated.
        v.almacen = uso;
        // Leaves opcion1, the cost centre and the applicant as the load set them.
        return;
    }
    v.opcion1 = v.tipoSolicitud;
    v.centroCosto = NzTexto(valor("SMSC_CentroCosto")).trimmed();
    // The cost centre's name exists only with the accounting link on; without it the key stands
    // alone.
    if (Parametros.EMP_EnlaceContable && !v.centroCosto.isEmpty())
        v.nombreCentroCosto = ModContabilidad::NombreCCosto(v.centroCosto).trimmed();
    v.personaSol = nombreDirecDepa(direccion, departamento) + QStringLiteral(" / ") +
                   NzTexto(valor("SMSC_TitularDepa")).trimmed();
}

// The supplier: its name, and the lines of its address, city, telephone, tax id and account.
// One deleted from the catalogue is named at the load and prints empty.
void ReimpresionOC::leeProveedor(bool paraImprimir)
{
    OrdenCompra::ValoresOrden& v = Valores;
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT PRO_Nombre, PRO_Domicilio, PRO_NumExterior, PRO_NumInterior, PRO_Colonia, "
                       "PRO_CodigoPostal, PRO_Ciudad, PRO_Municipio, PRO_Estado, PRO_Telefono, PRO_Fax, PRO_RFC, "
                       "PRO_ClabeBancaria FROM GEN_Proveedor WHERE PRO_Clave = ?"),
        {ClaveProveedor});
    // Emptied first because the print calls this a second time: a supplier deleted since the load
    // would otherwise print with the old data.
    v.proveedorNombre = v.proveedorDomicilio = v.proveedorCiudad = v.proveedorTelefono = v.proveedorRFC =
        v.proveedorClabe = QString();
    if (rs.eof()) {
        if (!paraImprimir) MsgBox(QStringLiteral("Proveedor borrado: %1").arg(ClaveProveedor), vbInformation, kTitulo);
    } else {
        auto t = [&rs](int i) { return NzTexto(rs.value(i)); };
        v.proveedorNombre = t(0);
        // Empty columns still add their blank between the parts; only the two ends are trimmed.
        v.proveedorDomicilio =
            (t(1) + u' ' + t(2) + u' ' + t(3) + u' ' + t(4) + u' ' + t(5)).trimmed();
        v.proveedorCiudad = t(6) + u' ' + t(7) + u' ' + t(8);
        v.proveedorTelefono = t(9) + QStringLiteral("  ") + t(10);
        v.proveedorRFC = t(11);
        v.proveedorClabe = t(12);
    }
    // Built in both cases, so a deleted supplier still shows its key, as in "Proveedor : 15 - ".
    lblProveedor = QStringLiteral("Proveedor : %1 - ").arg(ClaveProveedor) + v.proveedorNombre;
}

// The order's lines with a quantity, and each one's tax rate: the product's when the line kept
// no tax, else the one its tax and amount show (unknown for a line without amount).
void ReimpresionOC::leeRenglones()
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad, ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, "
                       "ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida "
                       "FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ? ORDER BY ORDC_Renglon"),
        {Valores.folio});
    const char* mascaraPrecio = Parametros.PAR_DecimalesRedondeo == 2 ? "#,##0.00" : "#,##0.0000";
    for (const QVariantList& f : rs.rows()) {
        Importes i;
        i.cantidad = NzDecimal(f.at(2));
        // Skips the line before either list grows, so Valores.lineas and Renglones keep the same
        // length and order.
        if (i.cantidad <= Decimal()) continue;
        i.precio = NzDecimal(f.at(6));
        OrdenCompra::LineaImpresa l;
        l.codigo = NzTexto(f.at(0)).trimmed();
        l.descripcion = NzTexto(f.at(1)).trimmed();
        l.cantidad = i.cantidad.toString();
        l.unidad = NzTexto(f.at(3));
        l.marca = NzTexto(f.at(4));
        l.tiempoEntrega = NzDecimal(f.at(5)).toString();
        l.precio = formato(i.precio, mascaraPrecio);
        l.cuenta = NzTexto(f.at(9));
        l.centroCosto = NzTexto(f.at(10));
        l.partida = NzTexto(f.at(11));
        const Decimal importeGuardado = NzDecimal(f.at(7));
        const Decimal impuestoGuardado = NzDecimal(f.at(8));
        // A stored tax under 0.001 counts as none, and the rate then comes from the product's tax
        // type.
        if (impuestoGuardado < *Decimal::parse(u"0.001")) {
            // A copy goes to ValidaCodigoNiveles, so the code printed on the line stays as the
            // order stored it.
            QString codigo = l.codigo;
            int modo = 0;
            GLOBALES::ValidaCodigoNiveles(codigo, modo);
            const db::Recordset p =
                gCnn.execute(QStringLiteral("SELECT TII_Clave FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
            if (!p.eof()) {
                const db::Recordset t = gCnn.execute(
                    QStringLiteral("SELECT TII_Porcentaje FROM GEN_TipoImpuesto WHERE TII_Clave = ?"), {NzLargo(p.value(0))});
                // If the product or its tax type is not found, tasa stays empty and CalculaTotales
                // counts it as 0.
                if (!t.eof()) i.tasa = NzDecimal(t.value(0));
            }
        } else if (!importeGuardado.isZero()) {
            // Rounding to two decimals recovers the nominal rate from a tax already rounded: 13.79
            // / 86.20 * 100 = 15.9977, which gives 16.00.
            i.tasa = rGenerales::Redondea2(impuestoGuardado / importeGuardado * Decimal(100));
        }
        // The two lists are parallel: CalculaTotales writes the amount of Renglones[k] into
        // Valores.lineas[k], so a row must be added to or removed from both.
        Valores.lineas.append(l);
        Renglones.append(i);
    }
}

// Works from quantity, price and rate alone and overwrites the rest, so it can run again after
// those change. The amounts stored with the order are not used here, except through the rate
// derived from them.
void ReimpresionOC::CalculaTotales()
{
    const bool zorumas = GLOBALES::NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive);
    Decimal importes, impuestos;
    for (qsizetype k = 0; k < Renglones.size(); ++k) {
        Importes& i = Renglones[k];
        i.importe = rGenerales::Redondea2(i.cantidad * i.precio);
        const Decimal impuesto = i.importe * i.tasa.value_or(Decimal()) / Decimal(100);
        // With four decimals the tax keeps its fraction after the cent is moved: 86.20 at 16 gives
        // 13.7920, the total rounds to 99.99, and the tax becomes 13.8020.
        i.impuesto = Parametros.PAR_DecimalesRedondeo == 2 ? rGenerales::Redondea2(impuesto) : rGenerales::Redondea4(impuesto);
        if (!zorumas) i.impuesto = sinCentavo(i.importe, i.impuesto);
        i.total = i.importe + i.impuesto;
        Valores.lineas[k].importe = formato(i.importe, "#,##0.00");
        importes += i.importe;
        impuestos += i.impuesto;
    }
    const Decimal subtotal = rGenerales::Redondea2(importes);
    // Needed even after the lines were adjusted, since an untaxed line keeps its cent. Lines of
    // 100.00 + 16.00 and 50.01 + 0 add up to 166.01, so the tax drops to 15.99 and the total is
    // 166.00. This step applies to every company.
    const Decimal impuesto = sinCentavo(subtotal, rGenerales::Redondea2(impuestos));
    Valores.subtotal = formato(subtotal, "###,###.#0");
    Valores.impuesto = formato(impuesto, "###,###.#0");
    Valores.total = formato(subtotal + impuesto, "###,###.#0");
}

// The request's observations; TECNOLOGICA DE TORVANEL prints them after the request's number,
// and an assigned request's motive after them.
void ReimpresionOC::leeObservaciones()
{
    // Types 4 and 5 are the assigned requests. Only their query has a second column, so the motive
    // may be read only under this same condition; the left join keeps a request that has no
    // assignment row.
    const bool asignada = Valores.opcion1 == 4 || Valores.opcion1 == 5;
    const db::Recordset rs = gCnn.execute(
        asignada ? QStringLiteral("SELECT S.SMSC_Observaciones, COALESCE(C.CUAA_Motivo, '') AS CUAA_Motivo FROM "
                                  "COM_SolicMaterialC S LEFT JOIN COM_CuadroASIG C ON S.SMSC_Consecutivo = "
                                  "C.SMSC_Consecutivo WHERE S.SMSC_Consecutivo = ?")
                 : QStringLiteral("SELECT SMSC_Observaciones FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
        {Solicitud});
    if (rs.eof()) return;
    const QString observaciones = NzTexto(rs.value(0));
    if (!GLOBALES::NombreEmpresa().contains(QLatin1String("TECNOLOGICA DE TORVANEL"), Qt::CaseInsensitive)) {
        Valores.observaciones = observaciones;
        return;
    }
    Valores.observaciones = QString::number(Solicitud) + QStringLiteral(" // ") + observaciones;
    if (asignada) Valores.observaciones += QStringLiteral(" // MOTIVO ASIGNACIÓN: ") + NzTexto(rs.value(1));
}

// ---- The print --------------------------------------------------------------------------------

bool ReimpresionOC::btnIMPRIMIR_Click(const std::function<void()>& eligeFormato)
{
    // Declared outside the try because the print below uses it. Everything that can fail
    // beforehand, reads and layout alike, is reported inside and ends with false before a job
    // starts.
    Formato::TablaImpresion layout;
    try {
        leeSolicitud(true);
        leeProveedor(true);
        leeFirmas();
        // Printer and layout are emptied before the chooser runs, so a chooser closed without a
        // choice cannot print with the previous selection.
        gImpresora.clear();
        gFormato.clear();
        if (eligeFormato) eligeFormato();
        const QString ruta = GLOBALES::ArchivoFormatoElegido(QStringLiteral(".ORD"));
        if (ruta.isEmpty()) return false;
        layout = Formato::LeeTabla(ruta, Formato::Clase::OrdenCompra);
        if (layout.vacio) return false;
        // Asked for only once a layout is loaded, so a cancelled choice costs no procedure calls.
        textoFormaPago();
        moneda();
    } catch (const std::exception& e) {
        Formato::AvisaError(e);
        return false;
    }
    // Any result but Impreso leaves the order's delivery place and the three values for other
    // windows untouched.
    if (OrdenCompra::ImprimeOrdenCompra(OrdenCompra::Variante::Reimpresion, Valores, layout) !=
        Formato::Resultado::Impreso)
        return false;
    // Reports its own failure and returns nothing: the paper is already out, so the method still
    // answers true.
    escribeEntrega();
    ConSMS = Solicitud;
    FolioOrden = Valores.folio;
    Proveedor = lblProveedor;
    return true;
}

// The signature names of the last order issued: FolioORC.FOL holds "folio,formuló,control".
void ReimpresionOC::leeFirmas()
{
    // The file is looked for through ArchivoExistente first, then in the program's directory.
    QString ruta = Formato::ArchivoExistente(kArchivoFirmas);
    if (ruta.isEmpty()) ruta = QDir(gDirectorioPrograma).filePath(kArchivoFirmas);
    const QStringList lineas = Formato::Lineas(Formato::LeeBytes(ruta));
    // Only the first line counts, and value() gives an empty text for a missing part, so a short
    // or empty line prints without names. With "812,A,B", formulo is "A" and controlPresupuestal
    // is "B".
    const QStringList partes = lineas.value(0).split(u',');
    Valores.formulo = partes.value(1);
    Valores.controlPresupuestal = partes.value(2);
}

// The payment terms of the order's quotation (or of its request's assignment), else the text
// the order kept.
void ReimpresionOC::textoFormaPago()
{
    const db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_ObtenerTextoFormaPagoOC"), {Valores.folio});
    // Without a row, the text loaded from the order stays.
    if (rs.eof()) return;
    // Assigned and not appended, so printing twice does not repeat the text; R2 then follows R1
    // with no separator added.
    Valores.formaPago = NzTexto(rs.value(QStringLiteral("R1")));
    const QString r2 = NzTexto(rs.value(QStringLiteral("R2")));
    if (!r2.isEmpty()) Valores.formaPago += r2;
}

void ReimpresionOC::moneda()
{
    // The fourth value names the request whose assignment gives a direct order's currency.
    const db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_ObtenerTipoMonedaORDC_MulSolic"),
                                                {MenuModulo::ValLargo(Valores.consecutivo), MenuModulo::ValLargo(Valores.grupo),
                                                 MenuModulo::ValLargo(Valores.numero), Solicitud});
    // Without a row, moneda and monedaExtranjera keep the values they had.
    if (rs.eof()) return;
    Valores.moneda = NzTexto(rs.value(QStringLiteral("TIM_Descripcion")));
    // Key 1 is the local currency; every other key counts as foreign.
    Valores.monedaExtranjera = NzLargo(rs.value(QStringLiteral("TIM_Clave"))) != 1;
}

// The delivery place goes back into the order only as the whole number the request gives: a
// box without one (a request gone, a text) leaves the order as it was.
void ReimpresionOC::escribeEntrega()
{
    const QString texto = Valores.almacen.trimmed();
    bool esNumero = false;
    // The whole text must be an integer: "12" and "-1" are written, while "", "12.0" or a place
    // name are not.
    const qint32 entrega = texto.toInt(&esNumero);
    if (!esNumero) return;
    try {
        gCnn.BeginTrans();
        gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EntregarEN = ? WHERE SMSC_FolioORC = ?"),
                     {entrega, Valores.folio});
        gCnn.CommitTrans();
    } catch (const std::exception& e) {
        // Undoes the update and reports it; the exception does not reach the caller.
        gCnn.RollbackTrans();
        Formato::AvisaError(e);
    }
}

} // namespace talvero
