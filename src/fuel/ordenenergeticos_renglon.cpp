// The checks of a fuel order line after each committed edit: the product with the quarter's
// goal progress and the account it proposes, the account and cost-centre segments against the
// accounting database, the budget the account must have, the goal and activity, and the amounts.
#include "fuel/ordenenergeticos.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "fuel/ordenenergeticos_p.h"

namespace talvero {

using namespace oen;

// A failing step is reported and the check tried once more; a second failure ends it.
void OrdenEnergeticos::ValidaRenglon(int renglon, int columna)
{
    RenglonesCaptura::ValidaConReintento([&] { validaRenglon(renglon, columna); },
                                         [this] {
                                             Cargando = false;
                                             Ocupada = false;
                                         });
}

void OrdenEnergeticos::validaRenglon(int renglon, int columna)
{
    if (renglon < 1 || Cargando || Ocupada) return;
    const bool enlace = Parametros.EMP_EnlaceContable;
    const bool esCuenta = enlace && columna >= col.cuenta && columna <= col.ultimaCuenta();
    const bool esCentro = enlace && Parametros.EMP_PttosValidarMixto && col.ccosto >= 0 && columna >= col.ccosto &&
                          columna <= col.ultimoCCosto();
    if (columna == 0) {
        if (!entradaDeProducto(renglon)) return;
        CalculaTotales();
    } else if (esCuenta || esCentro) {
        pintaCambio(renglon, columna);
        if (!columnaDeNivel(renglon, columna) || !revisaPresupuesto(renglon, columna)) return;
    } else if (columna >= 0 && (columna == col.meta || columna == col.actividad)) {
        pintaCambio(renglon, columna);
        if (!revisaMeta(renglon, columna)) return;
    } else {
        pintaCambio(renglon, columna);
        if (columna == col.cantidad || columna == col.precio) CalculaTotales();
    }
    if (columna < col.impuesto && !EsCancelada()) c.Habilita(cmdGrabar, true);
}

void OrdenEnergeticos::pintaCambio(int renglon, int columna)
{
    FG.setCellBold(renglon, columna, true);
    FG.setCellForeColor(renglon, columna, RenglonesCaptura::kAzulCambio);
}

// ---- The product -----------------------------------------------------------------------------------

bool OrdenEnergeticos::entradaDeProducto(int renglon)
{
    const QString tecleado = FG.TextMatrix(renglon, 0).trimmed();
    if (tecleado.isEmpty()) return false;
    QString codigo = tecleado;
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);
    const db::Recordset producto = gCnn.execute(
        QStringLiteral("SELECT PRD_Descripcion, PRD_EsPRODUCTO, LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave, AGP_Clave "
                       "FROM GEN_Producto WHERE PRD_Codigo = ?"),
        {codigo});
    if (producto.eof()) {
        // Gone since the commit looked it up: the line goes once the editor has closed.
        MsgBox(QStringLiteral("No existe el producto con el código ") + tecleado + QStringLiteral("..."), vbCritical,
               kTituloError);
        renglonPorQuitar_ = renglon;
        return false;
    }
    if (RenglonesCaptura::AvanceTrimestralPendiente(Fecha(), c.Texto(txtCentroCOSTO(0)), kTitulo)) {
        FG.setTextMatrix(renglon, 0, QString());
        return false;
    }
    Cargando = true;
    FG.setTextMatrix(renglon, 0, codigo);
    FG.setTextMatrix(renglon, col.descripcion, MenuModulo::NzTexto(producto.value(0)).trimmed());
    FG.setTextMatrix(renglon, col.esprse,
                     MenuModulo::NzBooleano(producto.value(1)) ? QStringLiteral("True") : QStringLiteral("False"));
    if (Parametros.EMP_EnlaceContable) proponeCuenta(renglon, producto);
    Cargando = false;
    for (int k : {col.descripcion, col.ultimaCuenta()})
        pintaCambio(renglon, k);
    return true;
}

void OrdenEnergeticos::proponeCuenta(int renglon, const db::Recordset& producto)
{
    const QMap<int, QString> cuenta = RenglonesCaptura::CuentaPropuesta(producto);
    for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
        if (it.key() >= 1 && it.key() <= col.nivelesCuenta)
            FG.setTextMatrix(renglon, col.cuenta + it.key() - 1, it.value());
    // Checked by account and cost centre: every line is charged to the order's cost centre.
    if (Parametros.EMP_PttosValidarCuentayCCosto && col.ccosto >= 0) {
        for (int i = 0; i < col.nivelesCCosto; ++i)
            FG.setTextMatrix(renglon, col.ccosto + i, QString());
        RenglonesCaptura::MuestraCodigoRenglon(FG, col, renglon, CentroCostoEncabezado(), ModContabilidad::tipoCCosto);
    }
}

// ---- Account and cost-centre segments ----------------------------------------------------------------

// The typed segment completed with zeros, the whole code named in lblNOMCTAS; after the last
// segment the cursor goes on to the quantity (or to the cost centre the account requires in
// the mixed mode). False after the refusal of a code the accounting database does not know.
bool OrdenEnergeticos::columnaDeNivel(int renglon, int columna)
{
    const bool esCuenta = columna <= col.ultimaCuenta();
    const int primera = esCuenta ? col.cuenta : col.ccosto;
    const QList<int>& niveles = esCuenta ? gNivelesCuenta : gNivelesCCosto;
    FG.setTextMatrix(
        renglon, columna,
        ModContabilidad::CompletaSegmento(FG.TextMatrix(renglon, columna), niveles.value(columna - primera)));
    const int tipo = esCuenta ? ModContabilidad::tipoCuenta : ModContabilidad::tipoCCosto;
    const QString codigo = CodigoRenglon(renglon, tipo);
    const QString nombre = esCuenta ? ModContabilidad::NombreCuenta(codigo) : ModContabilidad::NombreCCosto(codigo);
    c.FijaTexto(lblNOMCTAS, nombre);
    if (nombre.trimmed().isEmpty()) {
        if (esCuenta) {
            MsgBox(QStringLiteral("La CUENTA ") + codigo +
                       QStringLiteral(" no está registrada en Contabilidad, Verifique..."),
                   vbCritical, kTituloError);
            FG.Select(renglon, col.cuenta);
        } else {
            MsgBox(QStringLiteral("El Centro de Costo ") + codigo +
                       QStringLiteral(" no está registrado en Contabilidad, Verifique..."),
                   vbCritical, kTituloError);
            FG.setTextMatrix(renglon, columna, QString());
            FG.Select(renglon, col.ccosto);
        }
        return false;
    }
    // Enter after the last segment goes on to what the line asks next; Tab goes to the next cell.
    if (tabulando_) return true;
    if (esCuenta && columna == col.ultimaCuenta()) {
        const bool pideCentro =
            Parametros.EMP_PttosValidarMixto && col.ccosto >= 0 && ModContabilidad::CuentaUsaCCosto(codigo);
        FG.Select(renglon, pideCentro ? col.ccosto : col.cantidad);
    } else if (!esCuenta && columna == col.ultimoCCosto()) {
        FG.Select(renglon, col.cantidad);
    }
    return true;
}

// The budget row the line's account (of the last level) must have, by the validation mode.
bool OrdenEnergeticos::revisaPresupuesto(int renglon, int columna)
{
    const QString cuenta = CodigoRenglon(renglon, ModContabilidad::tipoCuenta);
    if (!ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta)) return true;
    bool vaciaCentro = false;
    const RenglonesCaptura::Presupuesto presupuesto =
        RenglonesCaptura::RevisaPresupuesto(cuenta, CodigoRenglon(renglon, ModContabilidad::tipoCCosto), vaciaCentro);
    if (vaciaCentro)
        for (int i = 0; col.ccosto >= 0 && i < col.nivelesCCosto; ++i)
            FG.setTextMatrix(renglon, col.ccosto + i, QString());
    if (presupuesto == RenglonesCaptura::Presupuesto::Hay) return true;
    FG.setTextMatrix(renglon, columna, QString());
    if (presupuesto == RenglonesCaptura::Presupuesto::FaltaCuenta) {
        c.FijaTexto(lblNOMCTAS, QString());
    } else {
        FG.Select(renglon, col.cuenta);
        c.Habilita(cmdGrabar, false);
    }
    if (FG.Habilitada()) ventana.FocoARejilla();
    return false;
}

// ---- Goal and activity --------------------------------------------------------------------------------

bool OrdenEnergeticos::revisaMeta(int renglon, int columna)
{
    // The goals of the line's cost centre (its first segment); a line that carries none takes
    // the order's.
    QString centro = col.ccosto >= 0 ? FG.TextMatrix(renglon, col.ccosto).trimmed() : QString();
    if (centro.isEmpty()) centro = c.Texto(txtCentroCOSTO(0)).trimmed();
    const QString meta = FG.TextMatrix(renglon, col.meta).trimmed();
    const qlonglong numeroMeta = GLOBALES::ValorMoneda(meta).toLongLong();
    db::Recordset rs;
    QString rehusa;
    if (columna == col.meta) {
        rs = gCnn.execute(
            QStringLiteral("SELECT MET_Descripcion FROM PPT_Metas WHERE MET_CCostos = ? AND MET_Clave = ?"),
            {centro, numeroMeta});
        rehusa = QStringLiteral("No existe la Meta ") + meta + QStringLiteral(" para el Centro de costos ") + centro +
                 QStringLiteral(", Verifique...");
    } else {
        const QString actividad = FG.TextMatrix(renglon, col.actividad).trimmed();
        rs = gCnn.execute(QStringLiteral("SELECT ACT_Descripcion FROM PPT_Actividades WHERE ACT_CCostos = ? AND "
                                         "ACT_Meta = ? AND ACT_Clave = ?"),
                          {centro, numeroMeta, GLOBALES::ValorMoneda(actividad).toLongLong()});
        rehusa = QStringLiteral("No existe la Actividad ") + actividad + QStringLiteral(" para la Meta ") + meta +
                 QStringLiteral(" del Centro de costos ") + centro + QStringLiteral(", Verifique...");
    }
    if (!rs.eof()) {
        c.FijaTexto(lblNOMCTAS, MenuModulo::NzTexto(rs.value(0)));
        return true;
    }
    MsgBox(rehusa, vbCritical, kTitulo);
    FG.setTextMatrix(renglon, columna, QString());
    c.FijaTexto(lblNOMCTAS, QString());
    FG.Select(renglon, columna);
    ventana.FocoARejilla();
    c.Habilita(cmdGrabar, false);
    return false;
}

} // namespace talvero
