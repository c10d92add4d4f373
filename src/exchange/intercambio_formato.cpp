/*
 * Defines the line format of the two exchange files and converts between database values and
 * comma-separated text. Two constant tables, one per file, list each record type with its table,
 * key and ordered fields; both directions walk the same list, so the order and the letters in it
 * are the file format itself. For writing, EscribeRegistro turns a type and its values into one
 * line. For reading, SeparaLineas cuts the file's bytes into numbered lines and LeeRegistro finds
 * each line's type, checks its field count and converts each field by its kind and, when known,
 * the kind of its column. Apart from those tables nothing is kept between calls, so the functions
 * can be called in any order.
 */
#include "exchange/intercambio_formato.h"

#include "core/platform/cp1252.h"
#include "core/base/decimal.h"

#include <QStringList>
#include <QVarLengthArray>

namespace talvero::intercambio {

namespace {

// A field's kind by its letter in a type's list (any other: raw).
Clase claseDe(QChar letra)
{
    // A letter missing from this table gives no error: it falls through to Crudo, which is also
    // how "r" gets its meaning. A new kind therefore needs a row here as well as a case in
    // EscribeRegistro and in valorDeCampo.
    static constexpr struct {
        char16_t letra;
        Clase clase;
    } kClases[] = {{u'x', Clase::CrudoDecodificado},
                   {u't', Clase::Texto},
                   {u'f', Clase::Bandera},
                   {u'd', Clase::Fecha},
                   {u'h', Clase::FechaHora}};
    for (const auto& k : kClases)
        if (letra == k.letra) return k.clase;
    return Clase::Crudo;
}

// The fields of a type as "COLUMN kind" pairs: r raw, x raw that the reader decodes, t text,
// f flag, d date, h date and time.
std::vector<Campo> CamposDe(const char* lista)
{
    std::vector<Campo> campos;
    // The lists are adjacent string literals joined by the compiler, so the comma that ends each
    // piece matters. Without it "DRQ_Cantidad r" and "DRQ_Costo r" would join as "DRQ_Cantidad
    // rDRQ_Costo r" and be taken as the single field DRQ_Cantidad, leaving the type one field
    // short.
    for (const QString& par : QString::fromLatin1(lista).split(u',', Qt::SkipEmptyParts)) {
        const QStringList partes = par.simplified().split(u' ');
        Campo campo;
        campo.columna = partes.at(0);
        // Each pair must have its letter: at(1) has nothing to return for a column written alone.
        // simplified() has already reduced the blanks to one, so the letter is the second part
        // however the pair is spaced.
        campo.clase = claseDe(partes.at(1).at(0));
        campos.push_back(campo);
    }
    return campos;
}

// Builds one row of the tables below. `llave` holds field positions counted from 1, as in
// NombraCampo: {7} in type 10 is PRD_Codigo, the seventh pair of its list. `padre` is the number
// of the type a detail belongs under, 0 for none. The export caption gets its prefix here, while
// the import caption is given whole, so the two may be worded differently.
TipoRegistro Tipo(int tipo, const char* tabla, const char* exporta, const char* importa, const char* campos,
                  std::vector<int> llave, bool soloInserta = false, int padre = 0)
{
    TipoRegistro t;
    t.tipo = tipo;
    t.tabla = QString::fromLatin1(tabla);
    t.leyendaExporta = QStringLiteral("Proceso: Exportando ") + QString::fromUtf8(exporta);
    t.leyendaImporta = QString::fromUtf8(importa);
    t.campos = CamposDe(campos);
    t.llave = std::move(llave);
    t.soloInserta = soloInserta;
    t.tipoPadre = padre;
    return t;
}

// Shared by types 25 and 27, whose tables have the same columns, so an edit here changes the
// records of both. Their key {1, 3, 4, 6} counts positions in this list: EMP_Clave, FOR_Clave,
// CRQ_Folio and DRQ_Consecutivo.
const char* const kDetalleRequisicion =
    "EMP_Clave r, CRQ_Fecha d, FOR_Clave r, CRQ_Folio r, PRD_Codigo r, DRQ_Consecutivo r, DRQ_Cantidad r,"
    "DRQ_Costo r, DRQ_Estatus r, DRQ_Importe r, DRQ_TieneLote f, DRQ_TieneCaducidad f, DRQ_TieneSerie f,"
    "DRQ_SubCta r, DRQ_SSubCta r, DRQ_SSSubCta r, DRQ_Cuenta r, DRQ_CCosto r, ALM_Clave r";

// The record types of the site file, with parents listed ahead of their children: 6 before 7, 7
// before 8, 8 before 9, and 15 before 16 and 17. Adding or removing a field changes the count
// LeeRegistro demands, so files written with the old list are refused; swapping two fields keeps
// the count, and only a value that does not fit its new place would reveal it. Only 16 and 17 are
// marked as insert-only here.
std::vector<TipoRegistro> TiposSitio()
{
    return {
        Tipo(1, "GEN_Unidad", "Unidades", "Proceso: Importando Unidades",
             "UNI_Clave r, UNI_Descripcion t, UNI_Activo f", {1}),
        Tipo(2, "GEN_AgrupadorProducto", "Agrupadores de Productos", "Proceso: Importando Agrupadores de Productos",
             "AGP_Clave r, AGP_Descripcion t, AGP_Activo f", {1}),
        Tipo(3, "GEN_TipoProducto", "Tipos de Productos", "Proceso: Importando Tipos de Productos",
             "TIP_Clave r, TIP_Descripcion t, TIP_Activo f", {1}),
        Tipo(4, "GEN_TipoImpuesto", "Tipos de Impuestos", "Proceso: Importando Tipos de Impuestos",
             "TII_Clave r, TII_Descripcion t, TII_Porcentaje r, TII_Activo f", {1}),
        Tipo(5, "GEN_TipoMoneda", "Tipos de Monedas", "Proceso: Importando Tipos de Monedas",
             "TIM_Clave r, TIM_Descripcion t, TIM_Paridad r, TIM_Activo f", {1}),
        Tipo(6, "GEN_Linea", "Lineas", "Proceso: Importando Lineas", "LIN_Clave r, LIN_Descripcion t, LIN_Activo f",
             {1}),
        Tipo(7, "GEN_SubLinea", "SubLineas", "Proceso: Importando SubLineas",
             "SLI_Clave r, LIN_Clave r, SLI_Descripcion t, SLI_Activo f", {1, 2}, false, 6),
        Tipo(8, "GEN_SubSubLinea", "SubSubLinea", "Proceso: Importando SubSubLinea",
             "SSL_Clave r, SLI_Clave r, LIN_Clave r, SSL_Descripcion t, SSL_Activo f", {1, 2, 3}, false, 7),
        Tipo(9, "GEN_SubSubSubLinea", "SubSubSubLinea", "Proceso: Importando SubSubSubLinea",
             "SSS_Clave r, SSL_Clave r, SLI_Clave r, LIN_Clave r, SSS_Descripcion t, SSS_Activo f", {1, 2, 3, 4}, false,
             8),
        Tipo(10, "GEN_Producto", "Productos", "Proceso: Importando Productos",
             "PRD_Clave r, TIP_Clave r, TII_Clave r, PRD_UsaTipo f, PRD_UnidadCompra r, PRD_UnidadVenta r,"
             "PRD_Codigo r, PRD_Descripcion t, PRD_Observaciones t, PRD_UsaLinea f, PRD_UsaSLinea f,"
             "PRD_UsaSSLinea f, PRD_UsaSSSLinea f, LIN_Clave r, SLI_Clave r, SSL_Clave r, SSS_Clave r,"
             "PRD_Atributo f, PRD_Activo f, PRD_CodigoAlterno x, PRD_UsaSerie f, PRD_UsaLote f, PRD_Factor r,"
             "PRD_Operacion r, PRD_EsProducto f, PRD_FechaAlta d, PRD_KIT f, PRD_Sustituto f,"
             "PRD_CodigoProveedor x, PRD_UsaFechaCad f, TIM_Clave r, PRD_TipoCosteo r, TII_Clave2 r, AGP_Clave r,"
             "PRD_UnidadEXC r, PRD_Ubicacion x, PRD_Maximo r, PRD_Minimo r, PRD_Reorden r",
             {7}),
        Tipo(11, "GEN_Proveedor", "Proveedores", "Proceso: Importando Proveedores",
             "PRO_TipoProveedor r, PRO_Clave r, PRO_Nombre t, PRO_Domicilio t, PRO_NumExterior t,"
             "PRO_NumInterior t, PRO_ClabeBancaria x, PRO_Colonia t, PRO_Ciudad t, PRO_Municipio t, PRO_Estado t,"
             "PRO_EntidadFed r, PRO_Pais t, PRO_CodigoPostal r, PRO_Telefono t, PRO_FAX t, PRO_Correo t, PRO_WEB t,"
             "PRO_RFC x, PRO_CURP x, PRO_Tipo r, PRO_Grupo r, PRO_TipoMoneda r, PRO_DiasCredito r,"
             "PRO_TiempoEntrega r, PRO_Descuento1 r, PRO_Descuento2 r, PRO_Descuento3 r, PRO_Descuento4 r,"
             "PRO_Descuento5 r, PRO_Descuento6 r, PRO_FechaAlta d, PRO_ContactoNombre t, PRO_ContactoDomicilio t,"
             "PRO_ContactoColonia t, PRO_ContactoCiudad t, PRO_ContactoMunicipio t, PRO_ContactoEstado t,"
             "PRO_ContactoPais t, PRO_ContactoCodigoP r, PRO_ContactoTel t, PRO_ContactoFAX t,"
             "PRO_ContactoCorreo t, PRO_ContactoRFC x, PRO_TipoPago f, PRO_Sucursal x, PRO_Banco t,"
             "PRO_CuentaContab r",
             {2}),
        Tipo(12, "GEN_DirecDepa", "Direcciones y Departamentos", "Proceso: Importando Direcciones y Departamentos",
             "DYD_ClaveDire r, DYD_ClaveDepa r, DYD_NombreDD t, DYD_TitularDD t, DYD_CuentaMayor r, DYD_Funcion r",
             {1, 2}),
        Tipo(13, "GEN_SubDirecDepa", "SubDirecciones", "Proceso: Importando SubDirecciones",
             "SDD_ClaveDire r, SDD_ClaveSubDire r, SDD_NombreSD t, SDD_TitularSD t", {1, 2}),
        Tipo(14, "INV_Almacen", "Almacenes", "Proceso: Importando Almacenes",
             "ALM_Clave r, ALM_Nombre t, EMP_Clave r, ALM_Activo f, ALM_Ubicacion t, ALM_Prioridad r,"
             "ALM_CuentaContab x, ALM_NombreAlmacenista t, ALM_NombreControlInventarios t",
             {1}),
        Tipo(15, "COM_OrdenCOMPRA", "Encabezado Ordenes de Compra",
             "Proceso: Importando Encabezados de Ordenes de Compra",
             "SMSC_FolioORC r, ORDC_FechaELAB d, ORDC_HoraELAB h, DYD_ClaveDire r, DYD_ClaveDepa r,"
             "SDD_ClaveSubDire r, SMSC_Tipo1SolMA r, SMSC_Tipo2SolMA r, ORDC_TipoORDEN r, ORDC_EntregarEN r,"
             "SMSC_ConsecCOM r, SCOC_Grupo r, SCOC_Numero r, SMSC_Consecutivo r, PRO_Clave r, ORDC_FormaPago r,"
             "TIM_Clave r, ORDC_EstatusC r, ORDC_FechaLib d, ORDC_HoraLib h, ORDC_Liberada f, ORDC_MulSolic f",
             {1}),
        Tipo(16, "COM_OrdenCOMPRAD", "Detalles Ordenes de Compra", "Proceso: Importando Detalles de Ordenes de Compra",
             "SMSC_FolioORC r, ORDC_Renglon r, ORDC_FechaELAB d, PRD_Codigo r, SMSD_Descripcion t, SMSD_Cuenta r,"
             "SMSD_CCostos r, SMSD_Partida r, SMSD_SubCta r, SMSD_SSubCta r, SMSD_SSSubCta r, ORDC_UnidadM t,"
             "ORDC_Marca t, ORDC_TiempoENT r, ORDC_Cantidad r, ORDC_PrecioUNITARIO r, ORDC_Importe r,"
             "ORDC_Impuesto r, ORDC_Total r, ORDC_EstatusD r, DOC_CantEntrada r, DOC_FolioUltEntrada r,"
             "DOC_FechaUltEntrada d, DOC_CantDevuelta r, DOC_FolioUltDevol r, DOC_FechaUltDevol d,"
             "DOC_CantCancelada r, DOC_FolioUltCancel r, DOC_FechaUltCancel d, DOC_CantDevueltaDef r,"
             "DOC_FolioUltDevolDef r, DOC_FechaUltDevolDef d, DOC_CantSaldo r",
             {1, 2}, true, 15),
        Tipo(17, "COM_OrdenCompra_Datos", "Datos adicionales Ordenes de Compra",
             "Proceso: Importando Datos Adicioneles de Ordenes de Compra",
             "SMSC_FolioORC r, NombreProg t, NombreSProg t, NombreObra t, Dependencia x, Unidad t, NumReq t,"
             "Solicito t, Unidad1 t, NumReq1 t, FechaCompromiso d",
             {1}, true, 15),
        Tipo(18, "INV_TipoEntradaSalida", "Tipos de Entradas y Salidas",
             "Proceso: Importando Tipos de Entradas y Salidas",
             "TES_Tipo r, TES_Clave r, TES_Descripcion t, TES_CapturaCosto f, TES_ActualizaCosto f, TES_Activo f,"
             "FOR_Clave r",
             {1, 2}),
        Tipo(19, "INV_TipoOrigenDestino", "Origenes y Destinos", "Proceso: Importando Tipos de Entradas y Salidas",
             "TOD_Clave r, TOD_Descripcion t, TOD_Ubicacion t, TOD_TipoRegistro f, TOD_Activo f, TOD_Estatus r,"
             "TOD_Direccion r",
             {1}),
    };
}

// Office documents are looked up by their table's whole key (company, kind, folio; line), and
// every type only inserts.
std::vector<TipoRegistro> TiposOficina()
{
    // Each header type stands just before its detail type, which names it as its parent: 20 and
    // 21, 22 and 23, and so on to 28 and 29. The keys pass over the document's date: {1, 3, 4, 6}
    // in type 29 is company, FOR_Clave, folio and DES_Consecutivo, skipping CES_Fecha in place 2
    // and PRD_Codigo in place 5.
    return {
        Tipo(20, "COM_SolicMaterialC", "Encabezados de Solicitudes de Materiales",
             "Proceso: Importando Encabezados de Solicitudes de Materiales",
             "SMSC_Consecutivo r, SMSC_FechaSolMA d, SMSC_HoraSolMA h, SMSC_Tipo1SolMA r, SMSC_Tipo2SolMA r,"
             "SMSC_FechaElab d, SMSC_HoraElab h, DYD_ClaveDire r, SMSC_TitularDire t, DYD_ClaveDepa r,"
             "SMSC_TitularDepa t, SDD_ClaveSubDire r, SMSC_NombreSD t, SMSC_TitularSD t, SMSC_ParaUsoEn r,"
             "SMSC_Observaciones t, SMSC_CuentaMayor r, SMSC_CentroCosto r, SMSC_Situacion r, SMSC_FechaSituac d,"
             "SMSC_HoraSituac h, SMSC_ConsecCOM r, SMSC_FechaREC d, SMSC_HoraREC h, SMSC_Recibio r,"
             "SMSC_FolioORC r, PRO_Clave r, SMSC_Estatus r, SMSC_GSR f, ALM_Clave r, SMSC_ValidaPresupuesto f,"
             "TOD_Clave r, SMSC_ObsDirector t, Usuario_ID r",
             {1}, true),
        Tipo(21, "COM_SolicMaterialD", "Detalles de Solicitudes de Materiales",
             "Proceso: Importando Detalles de Solicitudes de Materiales",
             "SMSC_Consecutivo r, SMSC_FechaSolMA d, SMSD_Renglon r, PRD_Codigo r, SMSD_Descripcion t,"
             "SMSD_Cuenta r, SMSD_CCostos r, SMSD_Partida r, SMSD_SubCta r, SMSD_SSubCta r, SMSD_SSSubCta r,"
             "SMSD_UnidadM t, SMSD_Marca t, SMSD_TiempoENT r, SMSD_Cantidad r, SMSD_PrecioUNITARIO r,"
             "SMSD_Importe r, SMSD_Impuesto r, SMSD_Total r, SMSD_Estatus r",
             {1, 3}, true, 20),
        Tipo(22, "INV_CuerpoEntradaCompra", "Encabezados de Entradas por Compra",
             "Proceso: Importando Encabezados de Entradas por Compra",
             "EMP_Clave r, CEC_ForClave r, CEC_Folio r, CEC_Fecha d, CEC_Referencia t, COC_FORClave r, COC_Folio r,"
             "PRO_Clave r, CEC_Descuento1 r, CEC_Descuento2 r, CEC_Descuento3 r, CEC_Descuento4 r,"
             "CEC_Descuento5 r, CEC_Descuento6 r, CEC_FleteFacturado r, CEC_IVAFleteFacturado r,"
             "CEC_FleteXPagar r, CEC_IVAFleteXPagar r, CEC_Maniobras r, CEC_IVAManiobras r, CEC_OtrosGastos r,"
             "CEC_IVAOtrosGastos r, CEC_GastosdeImportacion r, CEC_IVAGastosdeImportacion r,"
             "CEC_AgenciaAduanal r, CEC_IVAAgenciaAduanal r, CEC_ImporteProductos r, CEC_Impuesto1Productos r,"
             "CEC_Impuesto2Productos r, CEC_Estatus r, CEC_PorcentajeVenta r, CEC_ObservacionesAdic t",
             {1, 2, 3}, true),
        Tipo(23, "INV_DetalleEntradaCompra", "Detalles de Entradas por Compra",
             "Proceso: Importando Detalles de Entradas por Compra",
             "EMP_Clave r, CEC_ForClave r, CEC_Folio r, CEC_Fecha d, DEC_Consecutivo r, PRD_Codigo r,"
             "DEC_Cantidad r, DEC_CostoUnitario r, DEC_Subtotal r, DEC_Impuesto1 r, DEC_Impuesto2 r, DEC_Total r,"
             "DEC_Estatus r, ALM_Clave r, DEC_PorImpuesto1 r, DEC_PorImpuesto2 r, DEC_ClaveImpuesto1 r,"
             "DEC_ClaveImpuesto2 r, DEC_CantEntrada r, DEC_CantSaldo r, DEC_PorDesc r, DEC_CantidadVendida r,"
             "DEC_PrecioVenta r",
             {1, 2, 3, 5}, true, 22),
        Tipo(24, "INV_CuerpoRequisicion", "Encabezados de Requisiciones",
             "Proceso: Importando Encabezados de Requisiciones",
             "EMP_Clave r, CRQ_Fecha d, FOR_Clave r, CRQ_Folio r, TES_Tipo r, TES_Clave r, TOD_Clave r,"
             "CRQ_Observaciones t, CRQ_Estatus r, ALM_Clave r, DYD_ClaveDire r, DYD_ClaveDepa r,"
             "CRQ_CuentaMayor r, CRQ_Referencia r, CRQ_OrdenCompra r",
             {1, 3, 4}, true),
        Tipo(25, "INV_DetalleRequisicion", "Detalles de Requisiciones", "Proceso: Detalles de Requisiciones",
             kDetalleRequisicion, {1, 3, 4, 6}, true, 24),
        Tipo(26, "INV_CuerpoDEVRequisicion", "Encabezados de Devoluciones de Requisiciones",
             "Proceso: Importando Encabezados de Devoluciones de Requisiciones",
             "EMP_Clave r, CRQ_Fecha d, FOR_Clave r, CRQ_Folio r, TES_Tipo r, TES_Clave r, TOD_Clave r,"
             "CRQ_Observaciones t, CRQ_Estatus r, ALM_Clave r, DYD_ClaveDire r, DYD_ClaveDepa r,"
             "CRQ_CuentaMayor r, CRQ_FolioREQ r",
             {1, 3, 4}, true),
        Tipo(27, "INV_DetalleDEVRequisicion", "Detalles de Devoluciones de Requisiciones",
             "Proceso: Importando Detalles de Devoluciones de Requisiciones", kDetalleRequisicion, {1, 3, 4, 6}, true,
             26),
        Tipo(28, "INV_CuerpoEntradaSalida", "Encabezados de Entrada/Salida",
             "Proceso: Importando Encabezados de Entrada/Salida",
             "EMP_Clave r, CES_Fecha d, FOR_Clave r, CES_Folio r, TES_Tipo r, TES_Clave r, TOD_Clave r,"
             "CES_Observaciones t, CES_Estatus r, ALM_Clave r",
             {1, 3, 4}, true),
        Tipo(29, "INV_DetalleEntradaSalida", "Detalles de Entrada/Salida",
             "Proceso: Importando Detalles de Entrada/Salida",
             "EMP_Clave r, CES_Fecha d, FOR_Clave r, CES_Folio r, PRD_Codigo r, DES_Consecutivo r, DES_Cantidad r,"
             "DES_Costo r, DES_Estatus r, DES_Importe r, DES_TieneLote f, DES_TieneCaducidad f, DES_TieneSerie f",
             {1, 3, 4, 6}, true, 28),
    };
}

// Both Windows-1252 and Latin-1 map this byte to the same character, which lets
// DecodificaTextoCampo look for the byte before it decodes the field.
const QChar kNegacion(0x00AC); // "¬", the byte 0xAC

// One routine for both files: a CR in a site text would cut its record in two, so the site
// writer escapes it as the office writer does.
QString Codifica(const QString& texto)
{
    // "Tubo, 2\r\nazul" is written as "Tubo^ 2¬\nazul". The line feed stays as it is, and does no
    // harm because SeparaLineas cuts only at a carriage return.
    QString r = texto;
    r.replace(u',', u'^');
    r.replace(QChar(13), kNegacion);
    return r;
}

QString Decodifica(const QString& texto)
{
    // The replacements of Codifica in reverse, on text already decoded. LeeRegistro does not come
    // through here: DecodificaTextoCampo does the same exchange in a single pass over the
    // characters.
    QString r = texto;
    r.replace(u'^', u',');
    r.replace(kNegacion, QChar(13));
    return r;
}

// Text of a raw value, with nothing escaped; EscribeRegistro is the one that refuses a result with
// a comma in it.
QString TextoCrudo(const QVariant& v)
{
    // Tested ahead of the switch because Decimal is not a built-in Qt type: its id is given at run
    // time and cannot be a case label.
    if (v.canConvert<Decimal>() && v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
    switch (v.metaType().id()) {
    case QMetaType::Double:
        // Doubles go through Decimal so that they are written in the same notation as the Decimal
        // columns, not in QVariant's own, which can use an exponent.
        return Decimal::fromDouble(v.toDouble()).toString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDateTime:
        // Only the day is kept: a date and time in a raw field loses its hours. A column that
        // needs them has to be listed with the letter h.
        return FormatoFecha(v.toDateTime());
    case QMetaType::QDate:
        return FormatoFecha(v.toDate());
    default:
        return v.toString();
    }
}

// Decides a flag whatever type the driver returns it in. As text, blanks, "0" and "false" in any
// case are false and anything else is true, so "1" and "True" both give a 1 in the file.
bool EsVerdadero(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Decimal>()) return !v.value<Decimal>().isZero();
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        return !(t.isEmpty() || t == u"0" || t.compare(u"false", Qt::CaseInsensitive) == 0);
    }
    // toBool catches what the whole-number conversion loses: a double of 0.2 becomes 0 as an
    // integer but is still not zero.
    return v.toLongLong() != 0 || v.toBool();
}

QDateTime ComoFechaHora(const QVariant& v)
{
    // A plain date is given midnight, so an h field fed from a date column is written with
    // 00:00:00.
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// Accepts only the characters 0 to 9, and at least one. The date readers need this because toInt
// also takes signs: "2024+1+5" has eight characters and would otherwise pass as 5 January 2024.
bool SoloDigitos(QStringView t)
{
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

std::optional<QDate> LeeFecha(QStringView t)
{
    if (t.size() != 8 || !SoloDigitos(t)) return std::nullopt;
    // Digits alone do not make a date: "20230229" passes the test above, but QDate finds no such
    // day and the field is refused.
    const QDate fecha(t.mid(0, 4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
    if (!fecha.isValid()) return std::nullopt;
    return fecha;
}

// Strict reader of what FormatoFechaHora writes, for example "20240105 13:45:00": the date in
// places 0 to 7, a blank in 8, colons in 11 and 14. The length is tested first because at() needs
// those places to exist.
std::optional<QDateTime> LeeFechaHora(QStringView t)
{
    // "YYYYMMDD HH:MM:SS"
    if (t.size() != 17 || t.at(8) != u' ' || t.at(11) != u':' || t.at(14) != u':') return std::nullopt;
    const auto fecha = LeeFecha(t.mid(0, 8));
    if (!fecha || !SoloDigitos(t.mid(9, 2)) || !SoloDigitos(t.mid(12, 2)) || !SoloDigitos(t.mid(15, 2)))
        return std::nullopt;
    // QTime refuses what the digit test lets through, such as hour 24 or minute 60.
    const QTime hora(t.mid(9, 2).toInt(), t.mid(12, 2).toInt(), t.mid(15, 2).toInt());
    if (!hora.isValid()) return std::nullopt;
    return QDateTime(*fecha, hora);
}

} // namespace

const std::vector<TipoRegistro>& TiposRegistro(Archivo archivo)
{
    // Both tables are built on the first call, whichever file is asked for, and then live
    // unchanged until the program ends. That is what allows BuscaTipo to return pointers into them
    // and Registro to keep one in `tipo`.
    static const std::vector<TipoRegistro> sitio = TiposSitio();
    static const std::vector<TipoRegistro> oficina = TiposOficina();
    return archivo == Archivo::Sitio ? sitio : oficina;
}

// Looks only in the table of the given file: 20 is found for the office file and gives null for
// the site file. The pointer belongs to the table and must not be deleted.
const TipoRegistro* BuscaTipo(Archivo archivo, int tipo)
{
    for (const TipoRegistro& t : TiposRegistro(archivo))
        if (t.tipo == tipo) return &t;
    return nullptr;
}

QString NombreArchivo(Archivo archivo)
{
    return archivo == Archivo::Sitio ? QStringLiteral("EnviarASitioRemoto.exp") : QStringLiteral("EnviarAOficina.exp");
}

QString CodificaTextoSitio(const QString& texto)
{
    return Codifica(texto);
}
QString CodificaTextoOficina(const QString& texto)
{
    return Codifica(texto);
}
// The apostrophe doubling of old served statements pasted as text; values are bound here.
QString DecodificaTextoSitio(const QString& texto)
{
    return Decodifica(texto);
}
QString DecodificaTextoOficina(const QString& texto)
{
    return Decodifica(texto);
}
int CodificaBandera(bool valor)
{
    return valor ? 1 : 0;
}
// LeeFecha accepts exactly these eight digits, so the pattern and that reader have to change
// together.
QString FormatoFecha(const QDateTime& fecha)
{
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}
// The 17 characters LeeFechaHora expects; as above, the writer and the reader must keep the same
// pattern.
QString FormatoFechaHora(const QDateTime& fecha)
{
    return fecha.toString(QStringLiteral("yyyyMMdd HH:mm:ss"));
}

QList<Linea> SeparaLineas(const QByteArray& contenido)
{
    QList<Linea> lineas;
    int numero = 0;
    qsizetype inicio = 0;
    const qsizetype n = contenido.size();
    auto agrega = [&](qsizetype fin) {
        ++numero;
        // The number has gone up before this test, which is how an empty line is counted without
        // being returned.
        if (fin > inicio) lineas.append({numero, contenido.mid(inicio, fin - inicio)});
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (contenido.at(i) != '\r') continue;
        agrega(i);
        if (i + 1 < n && contenido.at(i + 1) == '\n') ++i;
        inicio = i + 1;
    }
    // Takes a last line that has no CR. When the file ends in a line break, `inicio` equals `n`
    // and no extra line is counted.
    if (inicio < n) agrega(n);
    return lineas;
}

// Makes one record without its line ending, or returns nothing when a raw value contains a comma.
// `campoMalo` is written only in that case and counts from 0, while NombraCampo counts from 1: the
// second field is 1 here and 2 there.
std::optional<QString> EscribeRegistro(const TipoRegistro& tipo, const QVariantList& valores, int* campoMalo)
{
    QString linea = QString::number(tipo.tipo);
    for (size_t i = 0; i < tipo.campos.size(); ++i) {
        // value() gives an invalid QVariant past the end of the list, so a short list is written
        // with empty fields instead of reading out of range.
        const QVariant v = valores.value(int(i));
        // The comma goes in before the null test, so a null still takes its place. A unit with key
        // 5, no description and a true flag is "1,5,,1"; without that comma the reader would count
        // two fields instead of three and refuse the line.
        linea += u',';
        if (v.isNull() || !v.isValid()) continue;
        switch (tipo.campos[i].clase) {
        case Clase::Crudo:
        // Both raw kinds are written alike; they differ only on reading, where CrudoDecodificado
        // has its marks turned back. As nothing is escaped here, a comma in the value would move
        // every later field one place, so the whole record is refused.
        case Clase::CrudoDecodificado: {
            const QString crudo = TextoCrudo(v);
            if (crudo.contains(u',')) {
                if (campoMalo) *campoMalo = int(i);
                return std::nullopt;
            }
            linea += crudo;
            break;
        }
        case Clase::Texto:
            // Escaping removes the commas and carriage returns, so a text field, unlike a raw one,
            // cannot make the record fail.
            linea += Codifica(v.toString());
            break;
        case Clase::Bandera:
            linea += QString::number(CodificaBandera(EsVerdadero(v)));
            break;
        case Clase::Fecha:
            linea += FormatoFecha(ComoFechaHora(v));
            break;
        case Clase::FechaHora:
            linea += FormatoFechaHora(ComoFechaHora(v));
            break;
        }
    }
    return linea;
}

// Names a field inside a message, which is why it starts in lower case. `campo` counts from 1; a
// number outside the type's list leaves the parentheses empty instead of reading past the vector.
QString NombraCampo(const TipoRegistro& tipo, int campo)
{
    return QStringLiteral("el registro de tipo %1, campo %2 (%3)")
        .arg(tipo.tipo)
        .arg(campo)
        .arg(campo >= 1 && campo <= int(tipo.campos.size()) ? tipo.campos[campo - 1].columna : QString());
}

namespace {

// A field's bytes as text. Windows-1252 and Latin-1 differ only in 0x80-0x9F.
QString DecodificaCampo(QByteArrayView bytes)
{
    // One byte in that range sends the whole field through the Windows-1252 decoder; the others
    // take the shorter Latin-1 path with the same result. fromRawData copies nothing, so the slice
    // only has to stay alive during the call.
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9F)
            return cp1252::decode(QByteArray::fromRawData(bytes.data(), bytes.size()));
    return QString::fromLatin1(bytes.data(), bytes.size());
}

// A text field decoded: "^" back to "," and "¬" (0xAC) back to CR.
QString DecodificaTextoCampo(QByteArrayView bytes)
{
    QString texto = DecodificaCampo(bytes);
    // The search runs on the bytes so that a field with neither mark, once decoded, is returned
    // without a second pass over its characters.
    if (bytes.contains('^') || bytes.contains('\xac')) {
        for (QChar& c : texto) {
            if (c == u'^')
                c = u',';
            else if (c == kNegacion)
                c = QChar(13);
        }
    }
    return texto;
}

// A field of plain ASCII read as the text it is, without building a string (numbers are short);
// false when it holds other bytes or is too long for the buffer.
template <size_t N> bool VistaAscii(QByteArrayView bytes, char16_t (&buffer)[N], QStringView& vista)
{
    // The size is tested before anything is written, which keeps the loop inside the buffer. On a
    // false return `vista` is untouched and the caller has to decode the field the long way.
    if (size_t(bytes.size()) > N) return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80) return false;
        buffer[i] = char16_t(b);
    }
    // The view points into the caller's buffer and is good only as long as that buffer lives and
    // is not filled again.
    vista = QStringView(buffer, bytes.size());
    return true;
}

// A raw or text field as its column takes it; nullopt when it cannot be that, with what it
// should have been in `esperado`.
std::optional<QVariant> AlDestino(QStringView texto, Destino destino, const char*& esperado)
{
    // `esperado` is set before each attempt, whether or not it succeeds, so it means something
    // only when nullopt comes back.
    switch (destino) {
    case Destino::Entero: {
        bool ok = false;
        // The whole text must be an integer that fits in 64 bits: "12.5" or a number that is too
        // large sets `ok` to false and the field is refused, not rounded.
        const qlonglong n = texto.toLongLong(&ok);
        esperado = "un número entero válido";
        if (!ok) return std::nullopt;
        return QVariant(n);
    }
    case Destino::Numero: {
        esperado = "un número válido";
        const auto d = Decimal::parse(texto);
        if (!d) return std::nullopt;
        // A whole number travels as one: the same value in the column, without a Decimal's
        // allocation in the variant.
        const long long entero = d->toLongLong();
        // The round trip tells whether anything was lost: 12 comes back equal and travels as an
        // integer, while 12.5 cannot equal any whole number and stays a Decimal.
        if (Decimal(entero).raw() == d->raw()) return QVariant(qlonglong(entero));
        return QVariant::fromValue(*d);
    }
    case Destino::Fecha:
        // Dates are read by the d and h kinds, which do not pass through this function. A raw or
        // text field aimed at a date column is therefore refused whatever it holds, unless it is
        // empty, which LeeRegistro settles earlier.
        esperado = "una fecha válida";
        return std::nullopt;
    case Destino::Texto:
        break;
    }
    // The text is copied because the view belongs to a local string of valorDeCampo that is gone
    // when the value is used.
    return QVariant(texto.toString());
}

} // namespace

// Takes either a whole line or just its first field, as LeeRegistro passes it; with no comma the
// whole of it is the type. Returns null for a head that is no number or is a number the file does
// not have.
const TipoRegistro* TipoDeLinea(Archivo archivo, QByteArrayView linea)
{
    const qsizetype coma = linea.indexOf(',');
    const QByteArrayView cabeza = coma < 0 ? linea : linea.first(coma);
    // The type is compared as text: "01" or " 1" is no type of either file.
    bool esNumero = !cabeza.isEmpty() && cabeza.size() <= 3 && (cabeza.size() == 1 || cabeza.at(0) != '0');
    // The limit of three characters keeps the number at 999 at most, so it cannot overflow. "16"
    // is built as 1, then 1 * 10 + 6.
    int numero = 0;
    for (qsizetype k = 0; esNumero && k < cabeza.size(); ++k) {
        const char c = cabeza.at(k);
        if (c < '0' || c > '9')
            esNumero = false;
        else
            numero = numero * 10 + (c - '0');
    }
    return esNumero ? BuscaTipo(archivo, numero) : nullptr;
}

namespace {

// The fields of a line as slices of it: nothing is copied before a field's value is made.
using Campos = QVarLengthArray<QByteArrayView, 64>;
// A line with n commas gives n + 1 slices, empty ones included: "7,1,,A,1" gives "7", "1", "", "A"
// and "1". Even an empty line gives one slice, so the type can be read from place 0 without a
// test. The slices point into `linea`, which must stay alive and unchanged while they are used.
void cortaCampos(const QByteArray& linea, Campos& campos)
{
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < linea.size(); ++i)
        if (linea.at(i) == ',') {
            campos.append(QByteArrayView(linea.constData() + inicio, i - inicio));
            inicio = i + 1;
        }
    campos.append(QByteArrayView(linea.constData() + inicio, linea.size() - inicio));
}

// The kinds of the columns the type's fields go to, where they are known for every field.
const std::vector<Destino>* destinosDe(const Destinos* porTipo, const TipoRegistro& tipo, int esperados)
{
    // All or nothing: without a table, without this type in it, or with a different number of
    // columns, null is returned and the type's fields are read by their file kind alone. The
    // pointer leads into the caller's table, which must not change while the line is being read.
    if (!porTipo) return nullptr;
    const auto d = porTipo->constFind(tipo.tipo);
    return d != porTipo->constEnd() && int(d->size()) == esperados ? &*d : nullptr;
}

// A field's value as its kind in the file and its column's kind make it; nothing, with what it
// should have been in `esperado`, when it cannot be read.
std::optional<QVariant> valorDeCampo(QByteArrayView bytes, Clase clase, std::optional<Destino> destino,
                                     const char*& esperado)
{
    switch (clase) {
    case Clase::Crudo: {
        char16_t buffer[40];
        QStringView vista;
        // A shortcut for numbers that skips building a string. A field over 40 bytes or with
        // non-ASCII bytes goes on to the general path below, which applies the same conversion, so
        // the result does not depend on the route.
        if (destino && *destino != Destino::Texto && VistaAscii(bytes, buffer, vista))
            return AlDestino(vista, *destino, esperado);
        const QString texto = DecodificaCampo(bytes);
        return destino ? AlDestino(texto, *destino, esperado) : std::optional<QVariant>(texto);
    }
    case Clase::CrudoDecodificado:
    case Clase::Texto: {
        const QString texto = DecodificaTextoCampo(bytes);
        return destino ? AlDestino(texto, *destino, esperado) : std::optional<QVariant>(texto);
    }
    case Clase::Bandera: {
        esperado = "una bandera válida (1 o 0)";
        bool ok = false;
        // A single digit is read straight from its byte, and the comma operator sets `ok` on the
        // way; anything else goes through the general conversion. Any whole number other than zero
        // counts as true, so "7" and "-1" both give 1, while "true" is refused. The column's kind
        // is not consulted.
        const qlonglong v = bytes.size() == 1 && bytes[0] >= '0' && bytes[0] <= '9'
                                ? (ok = true, bytes[0] - '0')
                                : DecodificaCampo(bytes).toLongLong(&ok);
        if (!ok) return std::nullopt;
        return qlonglong(v != 0 ? 1 : 0);
    }
    case Clase::Fecha:
        esperado = "una fecha válida (AAAAMMDD)";
        // Dates also ignore the column's kind: the value is always a QDate here and a QDateTime in
        // the next case.
        if (const auto f = LeeFecha(DecodificaCampo(bytes))) return *f;
        return std::nullopt;
    case Clase::FechaHora:
        esperado = "una fecha y hora válida (AAAAMMDD HH:MM:SS)";
        if (const auto f = LeeFechaHora(DecodificaCampo(bytes))) return *f;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Reads one line into a record, with three outcomes: a record with its type and values, an error
// text for the clerk, or, for a type the file does not have, a blank Registro with no error. The
// caller can thus tell an unknown type from a malformed line. `reuso` is a list whose storage may
// be used again for the values.
LecturaRegistro LeeRegistro(Archivo archivo, const QByteArray& linea, const Destinos* destinosPorTipo,
                            QVariantList reuso)
{
    LecturaRegistro r;
    Campos campos;
    cortaCampos(linea, campos);
    const TipoRegistro* tipo = TipoDeLinea(archivo, campos.at(0));
    if (!tipo) {
        r.registro = Registro{};
        return r;
    }
    const int esperados = int(tipo->campos.size());
    // Place 0 is the type, hence the - 1. This must come before the loop, which reads places 1 to
    // `esperados` without further checks. "1,5,Pieza" has 2 fields where type 1 needs 3 and is
    // refused; a comma left unescaped in a text is caught here too, as one field too many.
    if (campos.size() - 1 != esperados) {
        r.error = QStringLiteral("el registro de tipo %1 tiene %2 campos y deben ser %3.")
                      .arg(tipo->tipo)
                      .arg(campos.size() - 1)
                      .arg(esperados);
        return r;
    }
    const std::vector<Destino>* destinos = destinosDe(destinosPorTipo, *tipo, esperados);
    Registro registro;
    registro.tipo = tipo;
    // The list is taken over and its old values dropped; when no one else shares it, its memory
    // serves again, which spares an allocation per record in a long import.
    registro.valores = std::move(reuso);
    registro.valores.clear();
    registro.valores.reserve(esperados);
    for (int i = 1; i <= esperados; ++i) {
        // Slices count from 1 because the type is in place 0, while the type's fields and the
        // column kinds count from 0, hence the i - 1 below.
        const QByteArrayView bytes = campos.at(i);
        const Clase clase = tipo->campos[size_t(i - 1)].clase;
        const std::optional<Destino> destino =
            destinos ? std::optional<Destino>((*destinos)[size_t(i - 1)]) : std::nullopt;
        // Null and empty text look the same in the file, so the column decides: a text column gets
        // an empty string, and any other or unknown one a null. This comes before valorDeCampo,
        // which would refuse an empty number, flag or date.
        if (bytes.isEmpty()) {
            registro.valores.append(destino == Destino::Texto ? QVariant(QString()) : QVariant());
            continue;
        }
        // The value read, or the field named with what it should have been.
        const char* esperado = "";
        std::optional<QVariant> valor = valorDeCampo(bytes, clase, destino, esperado);
        if (!valor) {
            // The text is decoded as its kind was, so the clerk sees the commas of the original
            // value and not the "^" of the file.
            const QString texto = clase == Clase::Texto || clase == Clase::CrudoDecodificado
                                      ? DecodificaTextoCampo(bytes)
                                      : DecodificaCampo(bytes);
            // The three texts are given to one arg() call, which replaces them in a single pass;
            // with chained calls, a "%3" inside the field's own text would be taken for a
            // placeholder.
            r.error =
                QStringLiteral("%1: \"%2\" no es %3.").arg(NombraCampo(*tipo, i), texto, QString::fromUtf8(esperado));
            return r;
        }
        registro.valores.append(std::move(*valor));
    }
    // The record is handed over only once all its fields have been read, so an error never comes
    // with a half-filled one.
    r.registro = std::move(registro);
    return r;
}

} // namespace talvero::intercambio
