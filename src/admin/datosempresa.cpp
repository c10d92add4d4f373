// The company's settings record: its load, its checks and its one-transaction save.
#include "admin/datosempresa.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/platform/ui.h"
#include "core/base/decimal.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QSet>

namespace talvero::DatosEmpresa {

namespace {

// Kinds of the parameters by position: T text, N number, F flag (0/1), M money.
constexpr const char* kTiposParametros = "NFTTTTTTTTTTTTFTNFFTNNNNNNNFFTFNNFNTFFTFTTTTTTTFFTTTNMTNTTFFNFFTT";

// How the load shows a GEN_Empresa column: kinds of the columns that are not plain texts.
enum class Carga { Texto, Bandera, Nivel, TextoOPrograma, Tal };
// Sorts a column by its name alone, and Carga switches on the answer. The exact-name flag set is
// tried first, then the prefixes, and a column that matches nothing falls through to Texto, so a
// new plain text column needs no entry here while a new flag must be added to the set or it will
// be loaded as text.
Carga cargaDe(const QString& columna)
{
    static const QSet<QString> banderas = {QStringLiteral("EMP_PttosValidarRequisiciones"),
                                           QStringLiteral("EMP_PttosValidarSoloCuenta"),
                                           QStringLiteral("EMP_PttosValidarCuentayCCosto"),
                                           QStringLiteral("EMP_PttosValidarMixto"),
                                           QStringLiteral("EMP_UsaMetas"),
                                           QStringLiteral("EMP_EnlaceContable"),
                                           QStringLiteral("EMP_SolicAutorizaAutomaticoDireccion"),
                                           QStringLiteral("EMP_CapturarSolicitudesSinPresupuesto")};
    if (banderas.contains(columna)) return Carga::Bandera;
    // The prefix takes in the six EMP_PttosNivel columns. EMP_ComparaPresupuestoAcumulado shares
    // their treatment, so it is loaded as a number without its sign, not as a 0/1 flag.
    if (columna.startsWith(QLatin1String("EMP_PttosNivel")) ||
        columna == QLatin1String("EMP_ComparaPresupuestoAcumulado"))
        return Carga::Nivel;
    if (columna.startsWith(QLatin1String("EMP_Ruta"))) return Carga::TextoOPrograma;
    // Kept apart from the flags because NULL has to stay distinguishable from 0 for this column.
    if (columna == QLatin1String("EMP_TipoCodigoProducto")) return Carga::Tal;
    return Carga::Texto;
}

// The number a value begins with (0 when it begins with none): the boxes whose text is sent as
// typed ("12 renglones") give their leading number.
qlonglong numeroInicial(const QVariant& v)
{
    // Tested before the type, so that a NULL of whatever type gives 0.
    if (!v.isValid() || v.isNull()) return 0;
    const int tipo = v.typeId();
    // Whole-number types skip the trip through text. A bool counts as one of them, so true gives
    // 1.
    if (tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Short || tipo == QMetaType::Bool ||
        tipo == QMetaType::UInt || tipo == QMetaType::ULongLong)
        return v.toLongLong();
    // The cast drops the fraction: a Decimal of 2.9 gives 2, and one of 0.5 gives 0, which
    // ValorParametro then stores as an unset flag.
    if (tipo == qMetaTypeId<Decimal>()) return qlonglong(v.value<Decimal>().toDouble());
    return qlonglong(rGenerales::Val(v.toString()));
}

} // namespace

// The list drives both directions: Carga reads these columns into the record, and Guarda builds
// its UPDATE from them. Column names reach the SQL text from here and not from the record's keys,
// so a key that is not listed is ignored on saving. EMP_Clave is absent because it is the key of
// the WHERE clause.
const QStringList& ColumnasEmpresa()
{
    static const QStringList columnas = {
        QStringLiteral("EMP_Nombre"),
        QStringLiteral("EMP_CalleNumero"),
        QStringLiteral("EMP_Referencia"),
        QStringLiteral("EMP_Colonia"),
        QStringLiteral("EMP_CodigoPostal"),
        QStringLiteral("EMP_Ciudad"),
        QStringLiteral("EMP_Estado"),
        QStringLiteral("EMP_Pais"),
        QStringLiteral("EMP_Telefono"),
        QStringLiteral("EMP_Fax"),
        QStringLiteral("EMP_Email"),
        QStringLiteral("EMP_RFC"),
        QStringLiteral("EMP_RutaFisicaRespaldo"),
        QStringLiteral("EMP_RutaLogicaRespaldo"),
        QStringLiteral("EMP_TipoCodigoProducto"),
        QStringLiteral("EMP_SegmentoProducto"),
        QStringLiteral("EMP_DBaseContable"),
        QStringLiteral("EMP_ComparaPresupuestoAcumulado"),
        QStringLiteral("EMP_Logotipo"),
        QStringLiteral("EMP_CapturarSolicitudesSinPresupuesto"),
        QStringLiteral("EMP_PttosValidarRequisiciones"),
        QStringLiteral("EMP_PttosValidarSoloCuenta"),
        QStringLiteral("EMP_PttosValidarCuentayCCosto"),
        QStringLiteral("EMP_PttosValidarMixto"),
        QStringLiteral("EMP_UsaMetas"),
        QStringLiteral("EMP_EnlaceContable"),
        QStringLiteral("EMP_PttosNivelDeptoenCuenta"),
        QStringLiteral("EMP_PttosNivelPartidaenCuenta"),
        QStringLiteral("EMP_PttosNivelLineaenCuenta"),
        QStringLiteral("EMP_PttosNivelSubLineaenCuenta"),
        QStringLiteral("EMP_PttosNivelSubSubLineaenCuenta"),
        QStringLiteral("EMP_PttosNivelSubSubSubLineaenCuenta"),
        QStringLiteral("EMP_SolicAutorizaAutomaticoDireccion"),
    };
    return columnas;
}

// The order is a contract. Position p here goes with letter p of kTiposParametros and with
// argument p of GEN_ActualizaParametros, so inserting or moving a name shifts the kinds and the
// saved values of those after it. A new column needs its letter, the larger kNumParametros and the
// matching procedure argument at the same place.
const QStringList& ColumnasParametros()
{
    static const QStringList columnas = {
        QStringLiteral("PAR_ClaveEmpresa"),
        QStringLiteral("PAR_ModificarPartida"),
        QStringLiteral("PAR_NombreAlmacenista"),
        QStringLiteral("PAR_NombreControlInventarios"),
        QStringLiteral("PAR_IdDoctoSMS"),
        QStringLiteral("PAR_IdDoctoSolCot"),
        QStringLiteral("PAR_IdDoctoCuadroCot"),
        QStringLiteral("PAR_IdDoctoOC"),
        QStringLiteral("PAR_IdDoctoRO"),
        QStringLiteral("PAR_IdDoctoEC"),
        QStringLiteral("PAR_IdDoctoRQ"),
        QStringLiteral("PAR_IdDoctoDRQ"),
        QStringLiteral("PAR_IdDoctoOE"),
        QStringLiteral("PAR_IdDoctoOS"),
        QStringLiteral("PAR_RFCProveedor"),
        QStringLiteral("PAR_TextoPiePaginaCuadroCot"),
        QStringLiteral("PAR_MaxRenCapturaSMS"),
        QStringLiteral("PAR_CapturaCtasSinRegEnPptos"),
        QStringLiteral("PAR_NoPermiteSMS"),
        QStringLiteral("PAR_NoPermiteSMSMensaje"),
        QStringLiteral("PAR_AlmacenEntregaDirecta"),
        QStringLiteral("PAR_FolioInicialSMS"),
        QStringLiteral("PAR_CONClaveDire"),
        QStringLiteral("PAR_CONClaveSubDire"),
        QStringLiteral("PAR_CONClaveDepa"),
        QStringLiteral("PAR_CONEntregarEn"),
        QStringLiteral("PAR_CONUsarEn"),
        QStringLiteral("PAR_GenPolCtasOrdenConCC"),
        QStringLiteral("PAR_SepararIVA"),
        QStringLiteral("PAR_CuentaIVA"),
        QStringLiteral("PAR_CuentaAlmacenDeProductos"),
        QStringLiteral("PAR_TrimCapturaAvance"),
        QStringLiteral("PAR_TrimBlock"),
        QStringLiteral("PAR_AgrupadorEnSMS"),
        QStringLiteral("PAR_DecimalesRedondeo"),
        QStringLiteral("PAR_IdDoctoResguardo"),
        QStringLiteral("PAR_IVARecuperacion"),
        QStringLiteral("PAR_CarteraCtaProveedor"),
        QStringLiteral("PAR_CtaIVARecuperacion"),
        QStringLiteral("PAR_CapturaFacturas"),
        QStringLiteral("PAR_CtaIVARecuperacion0"),
        QStringLiteral("PAR_CtaIVARecuperacionE"),
        QStringLiteral("PAR_CtaIVARecuperacionAbono"),
        QStringLiteral("PAR_CtaISRHonorarios"),
        QStringLiteral("PAR_CtaISRArrendamientos"),
        QStringLiteral("PAR_CtaAsimilableSueldo"),
        QStringLiteral("PAR_CtaOtrasRetenciones"),
        QStringLiteral("PAR_RetencionesEnCheque"),
        QStringLiteral("PAR_CtasOrdenGtosXComp"),
        QStringLiteral("PAR_IdDoctoEtiquetaActivo"),
        QStringLiteral("PAR_EtiquetaActivo1"),
        QStringLiteral("PAR_EtiquetaActivo2"),
        QStringLiteral("PAR_EspaciosInicioEtiquetaActivo"),
        QStringLiteral("PAR_LimiteCajaPagadora"),
        QStringLiteral("PAR_CtaCajaPagadora"),
        QStringLiteral("PAR_GrupoVehiculos"),
        QStringLiteral("PAR_CtaGastoADEFAS"),
        QStringLiteral("PAR_CCGastoADEFAS"),
        QStringLiteral("PAR_MomentoPagadoCheque"),
        QStringLiteral("PAR_CtaGastoAlmacen"),
        QStringLiteral("PAR_AnioEjercicio"),
        QStringLiteral("PAR_CtaOrdenCompleta"),
        QStringLiteral("PAR_XMLFactura"),
        QStringLiteral("PAR_RutaXML"),
        // The creditors' account of a receipt's freight and expenses that its supplier did not
        // invoice: the supplier is credited only with what he invoiced.
        QStringLiteral("PAR_CtaGastosPorPagar"),
    };
    // Q_ASSERT is compiled out of release builds, so a list of the wrong length is caught in a
    // debug run only. The loops over kNumParametros index this list directly and would run past
    // the end of a shorter one.
    Q_ASSERT(columnas.size() == kNumParametros);
    return columnas;
}

// The order matters twice: Guarda passes the values by position to GEN_ActualizaNombresLabels, and
// Carga decides the kind of each value from its position, with the key first, flags at 2 to 5 and
// texts from 6 on.
const QStringList& ColumnasEtiquetas()
{
    static const QStringList columnas = {
        QStringLiteral("EMP_Clave"),
        QStringLiteral("EMP_Linea"),
        QStringLiteral("EMP_Slinea"),
        QStringLiteral("EMP_SSlinea"),
        QStringLiteral("EMP_SSSlinea"),
        QStringLiteral("EMP_NomLinea"),
        QStringLiteral("EMP_NomSLinea"),
        QStringLiteral("EMP_NomSSLinea"),
        QStringLiteral("EMP_NOMSSSLinea"),
        QStringLiteral("EMP_NombreDireccion"),
        QStringLiteral("EMP_NombreSubDireccion"),
        QStringLiteral("EMP_NombreDepartamento"),
        QStringLiteral("EMP_NombreEntregarEn"),
        QStringLiteral("EMP_NombreParaUsarEn"),
        QStringLiteral("EMP_NombreSMSTipoOrdinaria"),
        QStringLiteral("EMP_NombreSMSTipoUrgente"),
        QStringLiteral("EMP_NombreSMSTipoAsignadaOrdinaria"),
        QStringLiteral("EMP_NombreSMSTipoAsignadaUrgente"),
        QStringLiteral("EMP_NombreSMSTipoContrato"),
    };
    return columnas;
}

// Positions count from 1, so 0 is free to mean that the name is not listed. PAR_DecimalesRedondeo,
// for example, is position 35 and its value sits at index 34 of a parameter list. Callers that
// subtract 1 must pass a listed name, since an unknown one would give index -1.
int PosicionParametro(const QString& columna)
{
    for (int j = 0; j < kNumParametros; ++j)
        if (ColumnasParametros().at(j).compare(columna, Qt::CaseInsensitive) == 0) return j + 1;
    return 0;
}

// Same convention as PosicionParametro: counted from 1, letter case ignored, 0 when the name is
// not listed.
int PosicionEtiqueta(const QString& columna)
{
    for (int j = 0; j < kNumEtiquetas; ++j)
        if (ColumnasEtiquetas().at(j).compare(columna, Qt::CaseInsensitive) == 0) return j + 1;
    return 0;
}

// Positions outside the list count as text, so the 0 that PosicionParametro gives for an unknown
// name can be passed on without reading outside the letters.
char TipoParametro(int posicion)
{
    return (posicion >= 1 && posicion <= kNumParametros) ? kTiposParametros[posicion - 1] : 'T';
}

// A value as its parameter column stores it.
QVariant ValorParametro(int posicion, const QVariant& v)
{
    switch (TipoParametro(posicion)) {
    case 'F':
        // Any nonzero leading number sets the flag: "3" and -1 both become 1, while NULL becomes
        // 0.
        return QVariant(numeroInicial(v) != 0 ? 1 : 0);
    case 'N':
        return QVariant(numeroInicial(v));
    case 'M':
        // A Decimal passes through untouched. Everything else is read as money from its text, so
        // an amount that is already exact is not converted to text and back.
        if (v.typeId() == qMetaTypeId<Decimal>()) return v;
        return QVariant::fromValue(GLOBALES::ValorMoneda(v.toString()));
    default:
        // NULL becomes an empty string here, so a text parameter does not stay NULL after this
        // conversion.
        return QVariant(v.isNull() ? QString() : v.toString());
    }
}

// First gives each position the blank value of its kind, so that the list has its full length, and
// then overwrites a few by index. The order is needed because the assignments require the slots to
// exist. Each value carries its column's type: an empty string, a zero Decimal or a 64-bit 0.
QVariantList ParametrosPorDefecto(int empClave)
{
    QVariantList v;
    for (int p = 1; p <= kNumParametros; ++p) {
        const char t = TipoParametro(p);
        v << (t == 'T' ? QVariant(QString()) : t == 'M' ? QVariant::fromValue(Decimal()) : QVariant(qlonglong(0)));
    }
    v[0] = qlonglong(empClave);
    v[PosicionParametro(QStringLiteral("PAR_NombreAlmacenista")) - 1] = QStringLiteral("Nombre Almacenista ");
    v[PosicionParametro(QStringLiteral("PAR_NombreControlInventarios")) - 1] =
        QStringLiteral(" Nombre del Encargado de Inventarios");
    v[PosicionParametro(QStringLiteral("PAR_DecimalesRedondeo")) - 1] = qlonglong(2);
    return v;
}

// Builds the whole record from the company row, the parameters row, the label names and the
// account lists. Only a missing company row gives nullopt; a missing parameters row is replaced by
// defaults in memory. The call is not purely a read, because it inserts the label row when the
// company has none.
std::optional<Registro> Carga(db::Connection& cnn, int empClave)
{
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT * FROM GEN_Empresa WHERE EMP_Clave = ?"), {empClave});
    if (rs.eof()) return std::nullopt;
    Registro r;
    for (const QString& columna : ColumnasEmpresa()) {
        const QVariant v = rs.value(columna);
        // The name before :: is looked up among types and namespaces only, so Carga::Bandera finds
        // the enum even though this function is also called Carga.
        switch (cargaDe(columna)) {
        case Carga::Bandera:
            r.empresa.insert(columna, MenuModulo::NzBandera(v));
            break;
        case Carga::Nivel:
            // A level stored with a negative sign is shown without it: -2 loads as 2, and saving
            // the record afterwards writes 2.
            r.empresa.insert(columna, qAbs(MenuModulo::NzLargo(v)));
            break;
        case Carga::TextoOPrograma:
            // Only NULL is replaced by the program folder. A path stored as an empty string stays
            // empty.
            r.empresa.insert(columna, v.isNull() ? gRutaApp : MenuModulo::NzTexto(v).trimmed());
            break;
        case Carga::Tal:
            // An invalid QVariant stands for NULL. The key is still inserted, so Guarda's
            // contains() test finds it and the column takes part in the UPDATE.
            r.empresa.insert(columna, v.isNull() ? QVariant() : QVariant(MenuModulo::NzBandera(v)));
            break;
        case Carga::Texto:
            r.empresa.insert(columna, MenuModulo::NzTexto(v).trimmed());
            break;
        }
    }

    db::Recordset par =
        cnn.execute(QStringLiteral("SELECT * FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = ?"), {empClave});
    // Tells the caller whether the parameters below were read from the table or are the defaults,
    // which are not written to the table here.
    r.hayParametros = !par.eof();
    if (!r.hayParametros) {
        r.parametros = ParametrosPorDefecto(empClave);
    } else {
        // Appending in position order keeps r.parametros aligned with ColumnasParametros, which
        // the index corrections below and the save both rely on.
        for (int p = 1; p <= kNumParametros; ++p) {
            const QString& columna = ColumnasParametros().at(p - 1);
            const QVariant v = par.value(columna);
            const char t = TipoParametro(p);
            // Among the texts, PAR_RutaXML alone falls back to the program folder when it is NULL,
            // the same rule the EMP_Ruta columns follow.
            if (t == 'T')
                r.parametros << QVariant(columna == QLatin1String("PAR_RutaXML") && v.isNull()
                                             ? gRutaApp
                                             : MenuModulo::NzTexto(v).trimmed());
            else if (t == 'M')
                r.parametros << QVariant::fromValue(MenuModulo::NzDecimal(v));
            else
                r.parametros << QVariant(qlonglong(t == 'F' ? MenuModulo::NzBandera(v) : MenuModulo::NzLargo(v)));
        }
        // The quarters take 1 to 4 (anything else is none); rounding is 2 decimals only when
        // it says 2.
        for (const char* c : {"PAR_TrimCapturaAvance", "PAR_TrimBlock"}) {
            const int i = PosicionParametro(QLatin1String(c)) - 1;
            const qlonglong t = r.parametros[i].toLongLong();
            if (t < 1 || t > 4) r.parametros[i] = qlonglong(0);
        }
        const int dec = PosicionParametro(QStringLiteral("PAR_DecimalesRedondeo")) - 1;
        // Everything but 2 becomes 4, so a stored 0 or 3 loads as 4. This runs only for a row that
        // exists; a company without one keeps the 2 from ParametrosPorDefecto.
        r.parametros[dec] = qlonglong(r.parametros[dec].toLongLong() == 2 ? 2 : 4);
        r.parametros[0] = qlonglong(empClave);
    }

    const QString selEtiquetas = QStringLiteral("SELECT * FROM GEN_Empresa_EtiquetasNombres WHERE EMP_Clave = ?");
    db::Recordset et = cnn.execute(selEtiquetas, {empClave});
    if (et.eof()) {
        // The new row carries only its key, and the query is then repeated so that the values
        // shown are those the table itself gives to the other columns.
        cnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_EtiquetasNombres (EMP_Clave) VALUES (?)"), {empClave});
        et = cnn.execute(selEtiquetas, {empClave});
    }
    for (int p = 1; p <= kNumEtiquetas; ++p) {
        // If the second read still finds no row, each column is taken as an empty value and the
        // list nevertheless reaches its full length.
        const QVariant v = et.eof() ? QVariant() : et.value(ColumnasEtiquetas().at(p - 1));
        if (p == 1)
            r.etiquetas << qlonglong(empClave);
        else if (p <= 5)
            r.etiquetas << qlonglong(MenuModulo::NzBandera(v));
        else
            r.etiquetas << MenuModulo::NzTexto(v).trimmed();
    }

    // Reads the first column of a query as trimmed texts, in the order the query returns them. It
    // suits the one-column lists; the transfers need pairs and are read separately.
    const auto lista = [&](const QString& sql) {
        QStringList l;
        const db::Recordset rs = cnn.execute(sql);
        for (const QVariantList& fila : rs.rows())
            l << MenuModulo::NzTexto(fila.value(0)).trimmed();
        return l;
    };
    // These accounts come from a procedure, and only its first column is kept. Guarda supplies the
    // remaining arguments itself when it writes the accounts back.
    const db::Recordset acopladas = cnn.callProcedure(QStringLiteral("GEN_ObtenerListaCuentasAcopladas"));
    for (const QVariantList& fila : acopladas.rows())
        r.acopladas << MenuModulo::NzTexto(fila.value(0)).trimmed();
    r.noValidar = lista(QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentaNoValidar ORDER BY EMP_Cuenta"));
    r.retenciones = lista(QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasRetenciones ORDER BY EMP_Cuenta"));
    const db::Recordset traspasos =
        cnn.execute(QStringLiteral("SELECT EMP_CtaCargo, EMP_CtaAbono FROM GEN_Empresa_CuentasRetencionesTraspaso "
                                   "ORDER BY EMP_CtaCargo, EMP_CtaAbono"));
    for (const QVariantList& fila : traspasos.rows())
        r.traspasos << qMakePair(MenuModulo::NzTexto(fila.value(0)).trimmed(),
                                 MenuModulo::NzTexto(fila.value(1)).trimmed());
    return r;
}

// An account counts as existing when the accounting side returns a name for it that is not blank.
// A blank account is refused before any lookup.
bool ExisteCuentaRetencion(const QString& cuenta)
{
    return !cuenta.trimmed().isEmpty() && !ModContabilidad::NombreCuenta(cuenta.trimmed()).trimmed().isEmpty();
}

// Stops at the first refusal and returns nullopt when there is none. The budget check always runs;
// the account checks run only with conEstructura, because they ask the accounting module about
// each account. The index in the refusal counts rows from 0, within the list the refusal names.
std::optional<Rechazo> Revisa(const Registro& r, bool conEstructura)
{
    const QString caption = QString::fromLatin1(kCaptionDatosEmpresa);
    // A column missing from the record reads as 0, so it counts as not marked.
    const auto marcada = [&](const char* c) { return r.empresa.value(QLatin1String(c)).toInt() != 0; };
    // At least one of the three methods must be marked. Having more than one marked is accepted
    // here.
    if (!marcada("EMP_PttosValidarSoloCuenta") && !marcada("EMP_PttosValidarCuentayCCosto") &&
        !marcada("EMP_PttosValidarMixto"))
        return Rechazo{QStringLiteral("Debe seleccionar el metodo de validación del presupuesto. En la pestaña "
                                      "PRESUPUESTOS"),
                       caption, 3};
    if (!conEstructura) return std::nullopt;

    const QString pie = QStringLiteral(" estan incorrectos!!, \n Si el renglon es un error, favor de eliminarlo, "
                                       "sino favor de corregir");
    for (int i = 0; i < r.retenciones.size(); ++i) {
        const QString cuenta = r.retenciones.at(i).trimmed();
        if (cuenta.isEmpty()) break;
        if (!ExisteCuentaRetencion(cuenta))
            return Rechazo{QStringLiteral("Los datos contables del renglon %1").arg(i + 2) + pie, caption, 5,
                           Rechazo::Retenciones, i};
        // Existing is not enough: the account must also be at the last level of its structure.
        // Existence is tested first, so an unknown account gets the message about wrong data and
        // not the one about an incomplete account.
        if (!ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta))
            return Rechazo{
                QStringLiteral("El renglon %1 Tiene los datos de Cuenta incompletos ó incorrectos ").arg(i + 1),
                caption, 5, Rechazo::Retenciones, i};
    }
    for (int i = 0; i < r.traspasos.size(); ++i) {
        // Side 0 is the charge and side 1 the credit. When both are wrong, the charge is the one
        // reported.
        for (int lado = 0; lado < 2; ++lado) {
            const QString cuenta = (lado == 0 ? r.traspasos.at(i).first : r.traspasos.at(i).second).trimmed();
            const QString cual = lado == 0 ? QStringLiteral("cargo") : QStringLiteral("abono");
            if (cuenta.isEmpty()) return std::nullopt;
            if (!ExisteCuentaRetencion(cuenta))
                return Rechazo{QStringLiteral("Los datos contables del %1 en el renglon %2").arg(cual).arg(i + 2) + pie,
                               caption, 2, Rechazo::Traspasos, i};
            if (!ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta))
                return Rechazo{
                    QStringLiteral("El renglon %1 en la cuenta del %2 tiene los datos de Cuenta incompletos ó "
                                   "incorrectos ")
                        .arg(i + 1)
                        .arg(cual),
                    caption, 2, Rechazo::Traspasos, i};
        }
    }
    return std::nullopt;
}

// Writes everything under one transaction whose commit is the last statement, so an error thrown
// midway leaves before it. No checks are made here; GuardaYRelee runs Revisa first, and another
// caller would have to do the same. The company row must already exist, because an UPDATE that
// matches no row changes nothing and raises no error.
void Guarda(db::Connection& cnn, int empClave, const Registro& r, bool conEstructura)
{
    db::Transaccion transaccion(cnn);
    QStringList pares;
    QVariantList valores;
    for (const QString& columna : ColumnasEmpresa()) {
        // A column left out of the record keeps its stored value. The parameters and labels work
        // differently: their procedures receive the full list each time, with gaps filled by empty
        // values.
        if (!r.empresa.contains(columna)) continue;
        pares << columna + QStringLiteral(" = ?");
        valores << r.empresa.value(columna);
    }
    // Bound last because its placeholder is in the WHERE clause, after the assignments. With only
    // EMP_Nombre and EMP_RFC in the record there are two pairs and three values.
    valores << empClave;
    // Without any pair the statement would read SET followed directly by WHERE, which is not valid
    // SQL.
    if (pares.size() > 0)
        cnn.execute(QStringLiteral("UPDATE GEN_Empresa SET ") + pares.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE EMP_Clave = ?"),
                    valores);

    // The two free lists: their rows up to the first blank one, each account once.
    const auto reescribe = [&](const QString& tabla, const QStringList& cuentas, const QString& procedimiento,
                               const QVariantList& extra) {
        // The table is emptied whole, with no company key, just as Carga reads it without one:
        // these lists belong to the database and not to a single company.
        cnn.execute(QStringLiteral("DELETE FROM ") + tabla);
        QSet<QString> vistas;
        for (const QString& c : cuentas) {
            const QString cuenta = c.trimmed();
            if (cuenta.isEmpty()) break;
            // Compared after trimming. From "100", " 100 ", "200", "" and "300" the table receives
            // 100 and 200: the second is a repeat, and the blank ends the list before 300.
            if (vistas.contains(cuenta)) continue;
            vistas.insert(cuenta);
            cnn.callProcedure(procedimiento, QVariantList{cuenta} + extra);
        }
    };
    // The two numbers follow the account as fixed arguments, so each coupled account is written
    // with the same 2 and 4.
    reescribe(QStringLiteral("GEN_Empresa_CuentasAcopladasConCCosto"), r.acopladas,
              QStringLiteral("GEN_ActualizaCuentasAcopladas"), {2, 4});
    reescribe(QStringLiteral("GEN_Empresa_CuentaNoValidar"), r.noValidar,
              QStringLiteral("GEN_ActualizaCuentaNoValidar"), {});

    // Works on a copy so that the caller's record stays as it was. The values are sent as they
    // stand, without passing through ValorParametro, so any conversion has to happen before the
    // save.
    QVariantList parametros = r.parametros;
    // The procedure takes its arguments by position, so the count must be exact: a short list is
    // padded here and a longer one is cut by mid() in the call. Padding first also guarantees that
    // index 0 exists for the key.
    while (parametros.size() < kNumParametros)
        parametros << QVariant();
    // The key comes from the argument and not from the record, so a record loaded for another
    // company is still saved under empClave.
    parametros[0] = empClave;
    cnn.callProcedure(QStringLiteral("GEN_ActualizaParametros"), parametros.mid(0, kNumParametros));
    QVariantList etiquetas = r.etiquetas;
    while (etiquetas.size() < kNumEtiquetas)
        etiquetas << QVariant();
    etiquetas[0] = empClave;
    cnn.callProcedure(QStringLiteral("GEN_ActualizaNombresLabels"), etiquetas.mid(0, kNumEtiquetas));

    // Without this flag the withholding and transfer tables are left exactly as they are, matching
    // Revisa, which does not check them in that case either.
    if (conEstructura) {
        cnn.execute(QStringLiteral("DELETE FROM GEN_Empresa_CuentasRetenciones"));
        QSet<QString> vistas;
        for (const QString& c : r.retenciones) {
            const QString cuenta = c.trimmed();
            if (cuenta.isEmpty() || vistas.contains(cuenta)) continue;
            vistas.insert(cuenta);
            cnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_CuentasRetenciones (EMP_Cuenta) VALUES (?)"), {cuenta});
        }
        cnn.execute(QStringLiteral("DELETE FROM GEN_Empresa_CuentasRetencionesTraspaso"));
        QSet<QString> pares2;
        for (const auto& [c, a] : r.traspasos) {
            const QString cargo = c.trimmed(), abono = a.trimmed();
            if (cargo.isEmpty() || abono.isEmpty()) continue;
            // The line break keeps the two accounts apart in the key. Simply joined, the pairs 1
            // and 23, and 12 and 3, would both read 123 and the second would be lost.
            if (pares2.contains(cargo + u'\n' + abono)) continue;
            pares2.insert(cargo + u'\n' + abono);
            cnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_CuentasRetencionesTraspaso (EMP_CtaCargo, "
                                       "EMP_CtaAbono) VALUES (?, ?)"),
                        {cargo, abono});
        }
    }
    transaccion.commit();
}

// Checks, saves, then reloads the session's parameters. False means that the check refused the
// record or the save raised a DbError, and a message has been shown in both cases. Once the save
// is committed the answer is true, even if the reload or the accounting link then fails, since
// those only produce a message of their own.
bool GuardaYRelee(db::Connection& cnn, int empClave, const Registro& r, bool conEstructura,
                  std::optional<Rechazo>* rechazo)
{
    const QString caption = QString::fromLatin1(kCaptionDatosEmpresa);
    const std::optional<Rechazo> malo = Revisa(r, conEstructura);
    // Assigned before the early return, and also when there is no refusal, so a value left from an
    // earlier attempt is cleared. The pointer may be null.
    if (rechazo) *rechazo = malo;
    if (malo) {
        MsgBox(malo->mensaje, vbInformation, malo->titulo);
        return false;
    }
    // The link may now name another database: nothing keeps the old one open.
    if (r.empresa.value(QStringLiteral("EMP_EnlaceContable")).toInt() != 0 && gCnnContable.isOpen())
        gCnnContable.close();
    try {
        Guarda(cnn, empClave, r, conEstructura);
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("Error número: %1: %2").arg(e.nativeNumber()).arg(e.description()), vbInformation,
               caption);
        return false;
    }
    // Reads back what was just committed, so the running session uses the new values. The link is
    // checked only after a successful reload, because RevisaEnlaceTrasGuardar takes it from
    // Parametros.
    if (!Parametros.LeerParametros(cnn, empClave))
        MsgBox(Parametros.ultimoError(), vbInformation, caption);
    else if (Parametros.EMP_EnlaceContable)
        RevisaEnlaceTrasGuardar();
    return true;
}

// Tests the accounting link held in Parametros with a connection of its own and leaves the outcome
// in gBaseContableDisponible as well as in the return value. The shared gCnnContable is closed and
// not reopened here, so Parametros must be up to date before the call.
bool RevisaEnlaceTrasGuardar()
{
    if (gCnnContable.isOpen()) gCnnContable.close();
    bool ok = false;
    // A link of fewer than two words is not tried. It is cleared in the session's parameters only;
    // the company row keeps its text.
    if (ModContabilidad::PalabrasEnlace(Parametros.EMP_DBaseContableCta).size() < 2) {
        Parametros.EMP_DBaseContableCta.clear();
    } else {
        try {
            const db::ConnectionInfo info = ModContabilidad::ConexionDeEnlace(Parametros.EMP_DBaseContableCta);
            db::Connection conta;
            ModContabilidad::AbreExistente(conta, info);
            // The table name contains spaces, hence the quoted identifier.
            db::Recordset rs =
                conta.execute(QStringLiteral("SELECT ID, VALOR FROM \"Configuracion de Empresa\" WHERE ID = ?"),
                              {QStringLiteral("RCTA")});
            // Opening the database is not proof enough: it must hold the RCTA row with a value
            // that is not blank.
            ok = !rs.eof() && !MenuModulo::NzTexto(rs.value(QStringLiteral("VALOR"))).trimmed().isEmpty();
            conta.close();
        } catch (const std::exception&) {
            // Needed because ok may already be true when close() is the call that throws.
            ok = false;
        }
    }
    if (!ok)
        MsgBox(QStringLiteral("La base de datos de contabilidad no contiene los datos requeridos por el sistema"),
               vbCritical);
    // Set on both outcomes, so a failed check also withdraws an availability granted earlier.
    gBaseContableDisponible = ok;
    return ok;
}

} // namespace talvero::DatosEmpresa
