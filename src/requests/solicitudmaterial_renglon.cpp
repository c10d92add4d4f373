// The row check run after every committed cell edit: the product entry with its request-level
// refusals, the account proposed for a product, the account and cost-centre levels checked
// against the accounting database, the budget that must exist for them, the goal and activity,
// and the row's amount and tax.
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"

namespace talvero {

using namespace sms;

namespace {

bool hayFila(db::Connection& cnn, const QString& sql, const QVariantList& valores)
{
    return !cnn.execute(sql, valores).eof();
}

// A segment of the account proposal padded to its level's digits.
QString segmento(const QVariant& valor, int nivel)
{
    const int digitos = nivel >= 1 && nivel <= gNivelesCuenta.size() ? gNivelesCuenta.at(nivel - 1) : 0;
    const QString texto = MenuModulo::NzTexto(valor);
    return digitos > 0 ? GLOBALES::RellenaCeros(texto, digitos) : texto;
}

} // namespace

void SolicitudMaterial::ValidaRenglon(int renglon, int columna)
{
    ValidaRenglon(renglon, columna, FG.TextMatrix(renglon, columna));
}

// A failing step is reported and the check tried once more; a second failure ends it.
void SolicitudMaterial::ValidaRenglon(int renglon, int columna, const QString& texto)
{
    for (int intento = 1; intento <= 2; ++intento) {
        try {
            validaRenglon(renglon, columna, texto);
            return;
        } catch (const std::exception& e) {
            CargandoSolicitud = false;
            const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
            bool reintentar = false;
            int codigo = 0;
            if (!gCnnContable.errors().isEmpty())
                GLOBALES::ManejaErrorADO(gCnnContable, reintentar, codigo, error);
            else
                GLOBALES::ManejaErrorADO(e, reintentar, codigo);
            gCnnContable.clearErrors();
        }
    }
}

void SolicitudMaterial::validaRenglon(int renglon, int columna, const QString& texto)
{
    if (renglon == 0 || OmiteEventosGrid || CargandoSolicitud) return;
    const bool enlace = Parametros.EMP_EnlaceContable;
    const int ultimoNivel = col.ultimoCCosto();
    if (columna == 0 && !entradaDeProducto(renglon, columna, texto)) return;
    if (enlace && columna >= col.cuenta && columna <= ultimoNivel && !columnaDeNivel(renglon, columna, texto)) return;
    if (columna != col.descripcion) {
        FG.setCellBold(renglon, columna, true);
        FG.setCellForeColor(renglon, columna, kAzulCambio);
        if (ValorCelda(renglon, col.cantidad) > Decimal(0) && columna < col.importe) {
            HuboCambios = true;
            BarraEnEdicion(true);
        }
    }
    if (columna == 0 || columna == col.cantidad || columna == col.precio) importeEImpuesto(renglon);
    if (enlace) {
        if (columna >= col.cuenta && columna <= ultimoNivel && !existenciaPresupuesto(renglon, columna)) return;
        if (columna == col.meta && !revisaMeta(renglon, texto)) return;
        if (columna == col.actividad && !revisaActividad(renglon, texto)) return;
    }
    if (columna < col.impuesto) {
        HuboCambios = true;
        Barra().upGUARDAR = true;
        AplicaBarra();
    }
}

// ---- Product entry -----------------------------------------------------------------------------------

bool SolicitudMaterial::entradaDeProducto(int renglon, int columna, const QString& texto)
{
    QString codigo = GeneradaPorReorden ? FG.TextMatrix(renglon, 0) : texto;
    codigo = codigo.trimmed();
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);

    // A request with quotations already takes a product only once.
    const db::Recordset cotizacion = gCnn.execute(
        QStringLiteral("SELECT COALESCE(SMSC_ConsecCOM, 0) AS ConsecCOM FROM COM_SolicCOTC WHERE SMSC_Consecutivo = ?"),
        {Folio()});
    if (!cotizacion.eof() && MenuModulo::NzLargo(cotizacion.value(0)) > 0) {
        for (int r = 1; r < FG.Rows(); ++r) {
            if (FG.TextMatrix(r, 0).trimmed() != codigo) continue;
            if (r == renglon) break;
            MsgBox(QStringLiteral("No puede incluir dos veces el mismo producto en una solicitud"), vbInformation);
            FG.setTextMatrix(renglon, 0, QString());
            return false;
        }
    }
    const db::Recordset producto = gCnn.execute(
        QStringLiteral("SELECT PRD_Descripcion, PRD_EsPRODUCTO, LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave, AGP_Clave "
                       "FROM GEN_Producto WHERE PRD_Codigo = ?"),
        {codigo});
    if (producto.eof()) {
        MsgBox(QStringLiteral("No existe el producto con el código ") + texto + QStringLiteral("..."), vbCritical,
               QStringLiteral("ERROR"));
        renglonPorQuitar_ = renglon;
        columnaPorQuitar_ = columna;
        return false;
    }
    if (!Reimpresion && Parametros.PAR_AgrupadorEnSMS &&
        MenuModulo::NzLargo(producto.value(QStringLiteral("AGP_Clave"))) != Numero(c.Texto(txtAgrupador))) {
        MsgBox(QStringLiteral("El producto no corresponde al agrupador seleccionado."), vbInformation, kTitulo);
        renglonPorQuitar_ = renglon;
        columnaPorQuitar_ = columna;
        return false;
    }
    // The quarter's goal progress must be captured first. The first quarter has no earlier
    // progress to ask for, so setting 1 checks nothing.
    if (!Reimpresion && Parametros.EMP_UsaMetas && Parametros.PAR_TrimBlock >= 2 && Parametros.PAR_TrimBlock <= 4) {
        const QDate captura = fechaDeTexto(c.Texto(lblFechaCaptura));
        const int trimestre = captura.isValid() ? (captura.month() + 2) / 3 : 0;
        if (trimestre == Parametros.PAR_TrimBlock &&
            hayFila(gCnn,
                    QStringLiteral("SELECT MET_Clave FROM PPT_Metas WHERE MET_CCostos = ? AND MET_AvanceTrim%1 = 0")
                        .arg(trimestre - 1),
                    {c.Texto(txtCentroCOSTO(0)).trimmed()})) {
            MsgBox(QStringLiteral("Es necesario capturar el avance trimestral de las metas de este centro de costos "
                                  "para poder continuar con el proceso de requisiciones."),
                   vbInformation, kTitulo);
            FG.setTextMatrix(renglon, 0, QString());
            return false;
        }
    }
    if (Parametros.PAR_NoPermiteSMS && !gModoCompras && !gModoDireccion &&
        MenuModulo::NzBooleano(producto.value(QStringLiteral("PRD_EsPRODUCTO")))) {
        const QString mensaje = Parametros.PAR_NoPermiteSMSMensaje.trimmed().isEmpty()
                                    ? QStringLiteral("Se a deshabilitado la opción de elaborar SMS, revisar con el "
                                                     "departamento de compras o el supervisor del sistema.")
                                    : Parametros.PAR_NoPermiteSMSMensaje;
        MsgBox(mensaje, vbInformation, kTitulo);
        FG.setTextMatrix(renglon, 0, QString());
        return false;
    }
    CargandoSolicitud = true;
    FG.setTextMatrix(renglon, 0, codigo);
    FG.setTextMatrix(renglon, col.descripcion, MenuModulo::NzTexto(producto.value(QStringLiteral("PRD_Descripcion"))));
    FG.setTextMatrix(renglon, col.esprse,
                     MenuModulo::NzBooleano(producto.value(QStringLiteral("PRD_EsPRODUCTO"))) ? QStringLiteral("True")
                                                                                          : QStringLiteral("False"));
    if (Parametros.EMP_EnlaceContable) proponeCuenta(renglon, producto);
    CargandoSolicitud = false;
    GLOBALES::LiberaRecordset();
    for (int k : {col.descripcion, col.ultimaCuenta()}) {
        FG.setCellBold(renglon, k, true);
        FG.setCellForeColor(renglon, k, kAzulCambio);
    }
    return true;
}

// ---- Account proposed for a product ---------------------------------------------------------------------

void SolicitudMaterial::proponeCuenta(int renglon, const db::Recordset& producto)
{
    const int A = col.nivelesCuenta;
    auto pon = [&](int nivel, const QString& valor) {
        if (nivel >= 1 && nivel <= A) FG.setTextMatrix(renglon, col.cuenta + nivel - 1, valor);
    };
    const QString alterna = GLOBALES::PartidaAlternaDestino(int(Numero(c.Texto(stxtCES1)))).trimmed();
    if (!alterna.isEmpty()) {
        // The destination charges its own budget item.
        const QStringList segmentos = ModContabilidad::SegmentosDePartidaAlterna(alterna);
        for (int nivel = 1; nivel <= segmentos.size(); ++nivel)
            pon(nivel, segmentos.at(nivel - 1));
    } else if (NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive)) {
        pon(1, QString());
    } else {
        const QList<QPair<int, QString>> niveles{
            {Parametros.EMP_PttosNivelLineaenCuenta, QStringLiteral("LIN_Clave")},
            {Parametros.EMP_PttosNivelSubLineaenCuenta, QStringLiteral("SLI_Clave")},
            {Parametros.EMP_PttosNivelSubSubLineaenCuenta, QStringLiteral("SSL_Clave")},
            {Parametros.EMP_PttosNivelSubSubSubLineaenCuenta, QStringLiteral("SSS_Clave")}};
        for (const auto& [nivel, campo] : niveles)
            if (nivel > 0) pon(nivel, segmento(producto.value(campo), nivel));
        if (Parametros.EMP_PttosNivelDeptoenCuenta > 0)
            pon(Parametros.EMP_PttosNivelDeptoenCuenta,
                segmento(c.Texto(txtClaveDepa).trimmed(), Parametros.EMP_PttosNivelDeptoenCuenta));
        QString partida;
        const int clasificacion = Parametros.EMP_PttosNivelPartidaenCuenta;
        if (clasificacion >= 1 && clasificacion <= 4) {
            const auto& [nivel, campo] = niveles.at(clasificacion - 1);
            partida = segmento(producto.value(campo), nivel);
        }
        pon(1, ModContabilidad::PrimerSegmentoDePartida(partida));
    }
    if (Parametros.EMP_PttosValidarCuentayCCosto && col.ccosto >= 0) {
        for (int i = 0; i < col.nivelesCCosto; ++i)
            FG.setTextMatrix(renglon, col.ccosto + i, QString());
        MuestraCodigoRenglon(renglon, CentroCostoEncabezado(), ModContabilidad::tipoCCosto);
    }
}

// ---- A level column edited --------------------------------------------------------------------------------

bool SolicitudMaterial::columnaDeNivel(int renglon, int columna, const QString& texto)
{
    // The typed segment completed with zeros into the cell, the whole code's name shown; the
    // code, and whether the accounting knows it.
    const auto completa = [&](int primera, const QList<int>& niveles, auto tipo, auto nombreDe, QString& codigo) {
        const QString valor = ModContabilidad::CompletaSegmento(texto, niveles.value(columna - primera));
        FG.setEditText(valor);
        FG.setTextMatrix(renglon, columna, valor);
        codigo = CodigoRenglon(renglon, tipo);
        const QString nombre = nombreDe(codigo);
        c.FijaTexto(lblNOMCTAS, nombre);
        return !nombre.trimmed().isEmpty();
    };
    QString codigo;
    if (columna >= col.cuenta && columna <= col.ultimaCuenta()) {
        if (!completa(col.cuenta, gNivelesCuenta, ModContabilidad::tipoCuenta, ModContabilidad::NombreCuenta, codigo)) {
            MsgBox(QStringLiteral("La CUENTA ") + codigo + QStringLiteral(" no está registrada en Contabilidad, Verifique..."),
                   vbCritical, QStringLiteral("ERROR"));
            FG.Select(renglon, col.cuenta);
            return false;
        }
        if (columna - col.cuenta + 1 == col.nivelesCuenta) {
            const bool aCantidad = !Parametros.EMP_PttosValidarMixto || Parametros.EMP_PttosValidarSoloCuenta ||
                                   Parametros.EMP_PttosValidarCuentayCCosto ||
                                   !ModContabilidad::CuentaUsaCCosto(codigo);
            if (aCantidad) FG.Select(renglon, col.cantidad);
        }
        return true;
    }
    if (!Parametros.EMP_PttosValidarMixto || col.ccosto < 0) return true;
    if (!completa(col.ccosto, gNivelesCCosto, ModContabilidad::tipoCCosto, ModContabilidad::NombreCCosto, codigo)) {
        MsgBox(QStringLiteral("El Centro de Costo ") + codigo +
                   QStringLiteral(" no está registrado en Contabilidad, Verifique..."),
               vbCritical, QStringLiteral("ERROR"));
        FG.setTextMatrix(renglon, columna, QString());
        FG.Select(renglon, col.ccosto);
    }
    if (columna - col.ccosto + 1 == col.nivelesCCosto) FG.Select(renglon, col.cantidad);
    return true;
}

// ---- Budget existence ---------------------------------------------------------------------------------------

bool SolicitudMaterial::existenciaPresupuesto(int renglon, int columna)
{
    if (c.Marcado(chkValidaPresupuesto)) return true;
    const QString cuenta = CodigoRenglon(renglon, ModContabilidad::tipoCuenta).trimmed();
    if (!ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta) ||
        cuenta.size() <= c.Texto(txtCuentaMAYOR).trimmed().size())
        return true;
    // The budget rows of the account itself (its code and whatever hangs below it).
    auto deCuenta = [&] {
        return ModContabilidad::EnConexionContable(
            [&] {
                return hayFila(gCnnContable,
                               QStringLiteral("SELECT PCTAS FROM \"Presupuestos\" WHERE PCTAS LIKE ? ESCAPE '\\' AND "
                                              "PPREG = 'S'"),
                               {PatronInicio(cuenta)});
            },
            false);
    };
    auto deCuentaYCentro = [&](const QString& centro) {
        return ModContabilidad::EnConexionContable(
            [&] {
                return hayFila(gCnnContable,
                               QStringLiteral("SELECT PCTAS FROM \"Presupuestos Adicionales\" WHERE PCTAS LIKE ? ESCAPE "
                                              "'\\' AND PCONTAD = ? AND PPREG = 'S'"),
                               {PatronInicio(cuenta), centro});
            },
            false);
    };
    auto rehusaCuenta = [&] {
        MsgBox(QStringLiteral("NO EXISTE PRESUPUESTO para la cuenta ") + cuenta, vbExclamation,
               QStringLiteral("PRESUPUESTO"));
        FG.setTextMatrix(renglon, columna, QString());
        c.FijaTexto(lblNOMCTAS, QString());
        if (FG.Habilitada()) ventana.FocoARejilla();
        return false;
    };
    auto rehusaCentro = [&](const QString& centro) {
        MsgBox(QStringLiteral("No existe presupuesto para el CENTRO DE COSTO ") + centro + QStringLiteral(" y la CUENTA ") +
                   cuenta + QStringLiteral(", Verifique..."),
               vbCritical, QStringLiteral("CENTRO DE COSTO"));
        FG.setTextMatrix(renglon, columna, QString());
        FG.Select(renglon, col.cuenta);
        if (FG.Habilitada()) ventana.FocoARejilla();
        Barra().upGUARDAR = false;
        AplicaBarra();
        return false;
    };
    const bool sinPresupuesto = Parametros.EMP_CapturarSolicitudesSinPresupuesto;
    if (Parametros.EMP_PttosValidarSoloCuenta && !deCuenta()) return sinPresupuesto ? false : rehusaCuenta();
    if (Parametros.EMP_PttosValidarCuentayCCosto) {
        const QString centro = CodigoRenglon(renglon, ModContabilidad::tipoCCosto).trimmed();
        if (!centro.isEmpty() && !deCuentaYCentro(centro) && !sinPresupuesto) return rehusaCentro(centro);
    }
    if (Parametros.EMP_PttosValidarMixto) {
        if (ModContabilidad::CuentaUsaCCosto(cuenta)) {
            const QString centro = CodigoRenglon(renglon, ModContabilidad::tipoCCosto).trimmed();
            if (!centro.isEmpty() && !deCuentaYCentro(centro) && !sinPresupuesto) return rehusaCentro(centro);
        } else {
            for (int i = 0; col.ccosto >= 0 && i < col.nivelesCCosto; ++i)
                FG.setTextMatrix(renglon, col.ccosto + i, QString());
            if (!deCuenta()) return sinPresupuesto ? false : rehusaCuenta();
        }
    }
    return true;
}

// ---- Goal and activity ------------------------------------------------------------------------------------

QString SolicitudMaterial::centroDeMetas(int renglon) const
{
    // Without cost-centre columns the goals are those of the header's cost centre.
    return col.ccosto >= 0 ? FG.TextMatrix(renglon, col.ccosto).trimmed() : c.Texto(txtCentroCOSTO(0)).trimmed();
}

bool SolicitudMaterial::revisaMeta(int renglon, const QString& texto)
{
    const QString centro = centroDeMetas(renglon);
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT MET_Descripcion FROM PPT_Metas WHERE MET_CCostos = ? AND MET_Clave = ?"),
        {centro, Numero(texto)});
    return nombreDeMeta(renglon, col.meta, rs,
                        QStringLiteral("No existe la Meta ") + texto + QStringLiteral(" para el Centro de costos ") +
                            centro + QStringLiteral(", Verifique..."));
}

bool SolicitudMaterial::revisaActividad(int renglon, const QString& texto)
{
    const QString centro = centroDeMetas(renglon);
    const QString meta = FG.TextMatrix(renglon, col.meta).trimmed();
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT ACT_Descripcion FROM PPT_Actividades WHERE ACT_CCostos = ? AND ACT_Meta = ? AND "
                       "ACT_Clave = ?"),
        {centro, Numero(meta), Numero(texto)});
    return nombreDeMeta(renglon, col.actividad, rs,
                        QStringLiteral("No existe la Actividad ") + texto + QStringLiteral(" para la Meta ") + meta +
                            QStringLiteral(" del Centro de costos ") + centro + QStringLiteral(", Verifique..."));
}

// The goal's or activity's name into the label; without one, the refusal: the cell emptied,
// the cursor back on it, Guardar off.
bool SolicitudMaterial::nombreDeMeta(int renglon, int columna, const db::Recordset& rs, const QString& rehusa)
{
    if (rs.eof()) {
        MsgBox(rehusa, vbCritical, kTitulo);
        FG.setTextMatrix(renglon, columna, QString());
        c.FijaTexto(lblNOMCTAS, QString());
        FG.Select(renglon, columna);
        ventana.FocoARejilla();
        Barra().upGUARDAR = false;
        AplicaBarra();
        return false;
    }
    c.FijaTexto(lblNOMCTAS, MenuModulo::NzTexto(rs.value(0)));
    return true;
}

// ---- Amount and tax ------------------------------------------------------------------------------------------

void SolicitudMaterial::importeEImpuesto(int renglon)
{
    FG.setTextMatrix(renglon, col.impuesto, QString());
    const Decimal precio = rGenerales::ValDecimal(FG.TextMatrix(renglon, col.precio));
    if (precio > Decimal(0)) {
        FG.setTextMatrix(renglon, col.importe,
                         formato(rGenerales::ValDecimal(FG.TextMatrix(renglon, col.cantidad)) * precio, "#,##0.00"));
        QString codigo = FG.TextMatrix(renglon, 0).trimmed();
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        const Decimal tasa = tasaImpuesto(codigo);
        if (tasa > Decimal(0))
            FG.setTextMatrix(renglon, col.impuesto,
                             rGenerales::Redondea2(ValorCelda(renglon, col.cantidad) * ValorCelda(renglon, col.precio) *
                                                   tasa / Decimal(100))
                                 .toString(2));
    }
    CalculaTotales();
}

} // namespace talvero
