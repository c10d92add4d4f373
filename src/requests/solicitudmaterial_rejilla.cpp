// The request's capture grid: its columns, how the cursor moves between cells, what each key
// does, what is checked when a cell is entered and when an edit is committed, the lookups on F3,
// row deletion, the totals under the grid and the merging of repeated rows at save.
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"

namespace talvero {

using namespace sms;

namespace {

QString encabezadoNivel(int nivel, int digitos)
{
    return digitos > 2 ? QStringLiteral("Niv %1").arg(nivel) : QStringLiteral("N%1").arg(nivel);
}

constexpr int kTwipsPorCaracter = 180;

} // namespace

// ---- Columns ---------------------------------------------------------------------------------------

void SolicitudMaterial::PreparaRejilla()
{
    const bool enlace = Parametros.EMP_EnlaceContable;
    const bool metas = enlace && Parametros.EMP_UsaMetas;
    const int A = col.nivelesCuenta;
    const int C = col.nivelesCCosto;
    col.cuenta = 1;
    col.ccosto = C > 0 ? A + 1 : -1;
    int siguiente = A + C + 1;
    if (metas) {
        col.meta = siguiente++;
        col.actividad = siguiente++;
    } else {
        col.meta = col.actividad = -1;
    }
    col.descripcion = siguiente++;
    col.cantidad = siguiente++;
    col.precio = siguiente++;
    col.importe = siguiente++;
    col.impuesto = siguiente++;
    col.esprse = siguiente++;
    col.unidad = siguiente++;
    col.estatus = siguiente++;
    col.total = siguiente;

    FG.setCols(col.total);
    FG.setRows(std::max(FG.Rows(), RenglonesMinimos + 1));
    auto encabezado = [this](int k, const QString& texto, int ancho, bool oculta) {
        FG.setTextMatrix(0, k, texto);
        FG.setColWidth(k, ancho);
        FG.setColHidden(k, oculta);
    };
    const QString titulo0 = QStringLiteral("Cod.Prod.");
    encabezado(0, titulo0, (int(titulo0.size()) + 2) * 120 + 300, false);
    FG.setColMaxLength(0, 24);
    int suma = 0; // the widths of the segment and goal columns that show
    const bool ccOcultas = !enlace || Parametros.EMP_PttosValidarSoloCuenta || Parametros.EMP_PttosValidarCuentayCCosto;
    for (int i = 0; i < A; ++i) {
        const int digitos = enlace ? gNivelesCuenta.value(i) : 4;
        const int ancho = enlace ? kTwipsPorCaracter * digitos : 720;
        encabezado(col.cuenta + i, encabezadoNivel(i + 1, digitos), ancho, !enlace);
        FG.setColMaxLength(col.cuenta + i, digitos);
        if (enlace) suma += ancho;
    }
    for (int i = 0; i < C; ++i) {
        const int digitos = enlace ? gNivelesCCosto.value(i) : 4;
        const int ancho = enlace ? kTwipsPorCaracter * digitos : 720;
        encabezado(col.ccosto + i, encabezadoNivel(i + 1, digitos), ancho, ccOcultas);
        FG.setColMaxLength(col.ccosto + i, digitos);
        if (!ccOcultas) suma += ancho;
    }
    if (metas) {
        encabezado(col.meta, QStringLiteral("Meta"), 540, false);
        encabezado(col.actividad, QStringLiteral("Act."), 540, false);
        suma += 1080;
    }
    const int descripcion = enlace ? 4500 : 6500;
    const int W = std::max(600, (FG.AnchoTwips() - 1505 - suma - descripcion) / 4);
    encabezado(col.descripcion, QStringLiteral("Descripción del Producto"), descripcion, false);
    FG.setColMaxLength(col.descripcion, 250);
    encabezado(col.cantidad, QStringLiteral("Cantidad"), W, false);
    FG.setColMaxLength(col.cantidad, 12);
    encabezado(col.precio, QStringLiteral("Prec.Unit."), W, false);
    encabezado(col.importe, QStringLiteral("Importe"), W, false);
    encabezado(col.impuesto, QStringLiteral("Impuesto"), W, true);
    encabezado(col.esprse, QStringLiteral("EsPRSE"), W, true);
    encabezado(col.unidad, QStringLiteral("Unidad"), 1500, false);
    encabezado(col.estatus, QStringLiteral("Estatus"), W, true);
    for (int k = 0; k < col.total; ++k) {
        FG.setCellBold(0, k, true);
        FG.setCellForeColor(0, k, kAzulMarino);
    }
}

QString SolicitudMaterial::CodigoRenglon(int renglon, int tipo) const
{
    if (!Parametros.EMP_EnlaceContable) return {};
    const int desde = tipo == ModContabilidad::tipoCCosto ? col.ccosto : col.cuenta;
    const int niveles = tipo == ModContabilidad::tipoCCosto ? col.nivelesCCosto : col.nivelesCuenta;
    if (desde < 0) return {};
    QStringList segmentos;
    for (int i = 0; i < niveles; ++i)
        segmentos << FG.TextMatrix(renglon, desde + i);
    return ModContabilidad::CodigoDeSegmentos(segmentos, tipo, true);
}

void SolicitudMaterial::MuestraCodigoRenglon(int renglon, const QString& codigo, int tipo)
{
    const int desde = tipo == ModContabilidad::tipoCCosto ? col.ccosto : col.cuenta;
    const int niveles = tipo == ModContabilidad::tipoCCosto ? col.nivelesCCosto : col.nivelesCuenta;
    if (desde < 0) return;
    const QStringList segmentos = ModContabilidad::SegmentosDeCodigo(codigo, tipo);
    for (int i = 0; i < niveles; ++i)
        FG.setTextMatrix(renglon, desde + i, segmentos.value(i));
}

bool SolicitudMaterial::EsRenglonVacio(int renglon) const
{
    return FG.TextMatrix(renglon, 0).trimmed().isEmpty();
}

// ---- Moves -----------------------------------------------------------------------------------------

void SolicitudMaterial::fijaSalto()
{
    const bool conPrecio = EsTipoConPrecio();
    UltimaColumnaEditable = conPrecio ? col.precio : col.cantidad;
    ColumnasSalto = conPrecio ? QList<int>{col.descripcion, col.cantidad, col.importe, col.unidad}
                              : QList<int>{col.descripcion, col.precio, col.importe, col.unidad};
    const int r = FG.Row();
    if (r > 0 && FG.TextMatrix(r, col.esprse) == QLatin1String("False")) ColumnasSalto.removeAll(col.descripcion);
}

// The next column the cursor may stop in, up to the last editable one (the column itself when
// there is none).
int SolicitudMaterial::columnaSiguiente(int columna) const
{
    for (int k = columna + 1; k <= UltimaColumnaEditable && k < col.total; ++k)
        if (!FG.ColHidden(k) && !esColumnaSalto(k)) return k;
    return columna;
}

int SolicitudMaterial::columnaAnterior(int columna) const
{
    for (int k = columna - 1; k >= 0; --k)
        if (!FG.ColHidden(k) && !esColumnaSalto(k)) return k;
    return 0;
}

// Column 0 of the next row, adding a row at the end when there is none.
void SolicitudMaterial::siguienteRenglon(int renglon)
{
    if (renglon + 1 >= FG.Rows()) FG.AddItem();
    FG.Select(renglon + 1, 0);
}

void SolicitudMaterial::RejillaRecibeFoco()
{
    auto redirige = [this](const QString& caja, bool sonido) {
        if (!c.Habilitado(caja)) return false;
        if (sonido) ui().beep();
        c.Foco(caja);
        return true;
    };
    if (Numero(c.Texto(txtClaveDire)) < 1 && redirige(txtClaveDire, true)) return;
    if (Numero(c.Texto(txtClaveDepa)) < 1 && redirige(txtClaveDepa, true)) return;
    if (c.Texto(TxtSolicitud(1)).trimmed().isEmpty() && redirige(TxtSolicitud(1), true)) return;
    if (Parametros.EMP_EnlaceContable) {
        if (Numero(c.Texto(txtCuentaMAYOR)) < 1 && redirige(txtCuentaMAYOR, true)) return;
        if (Parametros.EMP_PttosValidarCuentayCCosto && NumCajasCCosto > 0 && CentroCostoEncabezado().isEmpty() &&
            redirige(txtCentroCOSTO(0), true))
            return;
    }
    Barra().upCAMBIO = false;
    AplicaBarra();
    fijaSalto();
    if (PrimerFocoRejilla) {
        PrimerFocoRejilla = false;
        FG.Select(std::max(1, FG.Row()), 0);
    }
}

void SolicitudMaterial::RejillaPierdeFoco()
{
    Barra().upCAMBIO = true;
    AplicaBarra();
}

void SolicitudMaterial::ClickRejilla()
{
    if (!FG.Habilitada()) return;
    const int r = FG.Row();
    if (r > UltimoRenglonCapturado + 1) {
        // Rows are typed one after another: the click goes back to the row being typed, to what
        // it still lacks, so a product already named there is not typed over.
        const int pendiente = UltimoRenglonCapturado + 1;
        const bool conProducto = !FG.TextMatrix(pendiente, 0).trimmed().isEmpty();
        FG.Select(pendiente, conProducto ? columnaSiguiente(0) : 0);
    } else if (esColumnaSalto(FG.Col()) || (Parametros.EMP_EnlaceContable && FG.Col() == col.ultimaCuenta() &&
                                            FG.TextMatrix(r, 0).trimmed().isEmpty())) {
        FG.Select(r, 0);
    }
}

void SolicitudMaterial::AntesDeCambiarCelda(int renglon, int columna)
{
    Q_UNUSED(columna);
    ventana.Pista(QString());
    if (renglon < 1 || renglon > UltimoRenglonCapturado) return;
    ColumnasSalto.removeAll(col.descripcion);
    if (FG.TextMatrix(renglon, col.esprse) != QLatin1String("False")) ColumnasSalto << col.descripcion;
}

void SolicitudMaterial::AntesDeEditar(int renglon, int columna, bool& cancelar)
{
    if (GeneradaPorReorden) {
        // A generated request keeps its products and quantities.
        if (columna == 0) {
            cancelar = true;
            FG.Select(renglon, columnaSiguiente(0) == 0 ? UltimaColumnaEditable : columnaSiguiente(0));
            return;
        }
        if (columna == col.descripcion || columna == col.cantidad) {
            cancelar = true;
            if (UltimaColumnaEditable == col.precio)
                FG.Select(renglon, col.precio);
            else
                FG.Select(renglon + 1 < FG.Rows() ? renglon + 1 : 1, 1);
            return;
        }
    }
    if (columna == col.unidad) {
        cancelar = true;
        FG.Select(renglon, columna - 1);
        return;
    }
    c.Muestra(FrameDESCRIPCION, false);
    if (renglon > MaxRenglonesCaptura) {
        MsgBox(QStringLiteral("Sólo se permiten hasta %1 renglones en la captura, en caso de ocupar mas inicie una "
                              "nueva....")
                   .arg(MaxRenglonesCaptura),
               vbCritical, QStringLiteral("RENGLONES"));
        cancelar = true;
        FG.Select(renglon - 1, 0);
        return;
    }
    if ((renglon > UltimoRenglonCapturado + 1 && EsRenglonVacio(renglon)) || (columna != 0 && EsRenglonVacio(renglon))) {
        cancelar = true;
        FG.Select(std::min(UltimoRenglonCapturado + 1, FG.Rows() - 1), 0);
        return;
    }
    if (columna == 0) {
        ventana.Pista(QStringLiteral("Código del Producto, <F3>=Ver catálogo."));
        Barra().upBUSCAR = true;
        AplicaBarra();
        return;
    }
    if (columna == col.descripcion) {
        if (esColumnaSalto(columna)) {
            cancelar = true;
            FG.Select(renglon, columna - 1);
            return;
        }
        ventana.Pista(QStringLiteral("Descripción del SERVICIO, hasta 250 caracteres."));
        Barra().upBUSCAR = false;
        AplicaBarra();
        const QString texto = FG.TextMatrix(renglon, columna);
        if (texto.size() > 54) {
            c.FijaTexto(lblDESCRIPCION, texto);
            c.Muestra(FrameDESCRIPCION, true);
        }
        return;
    }
    if (columna == col.cantidad) {
        ventana.Pista(QStringLiteral("Cantidad a solicitar."));
        Barra().upBUSCAR = false;
        AplicaBarra();
        if (!Parametros.EMP_EnlaceContable) return;
        try {
            // The row's accounting data must be complete before a quantity is typed.
            const QString cuenta = CodigoRenglon(renglon, ModContabilidad::tipoCuenta);
            const bool ultimo = ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta);
            bool incompleta = false;
            if (Parametros.EMP_PttosValidarSoloCuenta) incompleta = !ultimo;
            if (Parametros.EMP_PttosValidarCuentayCCosto)
                incompleta = incompleta || !ultimo ||
                             ModContabilidad::NombreCCosto(CodigoRenglon(renglon, ModContabilidad::tipoCCosto))
                                 .trimmed()
                                 .isEmpty();
            if (Parametros.EMP_PttosValidarMixto)
                incompleta = incompleta || !ultimo ||
                             (ModContabilidad::CuentaUsaCCosto(cuenta) &&
                              ModContabilidad::NombreCCosto(CodigoRenglon(renglon, ModContabilidad::tipoCCosto))
                                  .trimmed()
                                  .isEmpty());
            if (incompleta) {
                MsgBox(QStringLiteral("Los datos contables capturados no corresponden a Cuenta o Centro de Costo de "
                                      "Ultimo Nivel"),
                       vbCritical, QStringLiteral("ERROR"));
                cancelar = true;
                FG.Select(renglon, col.cuenta);
            }
        } catch (const std::exception& e) {
            ReportaError(e);
            cancelar = true;
        }
    }
}

// ---- Commit check ------------------------------------------------------------------------------------

void SolicitudMaterial::ValidaCelda(int renglon, int columna, bool& cancelar)
{
    rehusada_ = false;
    if (OmiteEventosGrid) return;
    const QString texto = FG.EditText();
    auto rehusa = [&] {
        cancelar = true;
        rehusada_ = true;
    };
    try {
        if (columna == col.cantidad) {
            if (Importe(texto) > Decimal(0)) {
                if ((TipoElegido() == Ordinaria || TipoElegido() == Urgente) && !Barra().upGUARDAR) BarraEnEdicion(true);
                if (renglon >= UltimoRenglonCapturado) UltimoRenglonCapturado = renglon;
            } else {
                MsgBox(QStringLiteral("Debe de especificar la CANTIDAD a solicitar..."), vbCritical,
                       QStringLiteral("ERROR"));
                rehusa();
            }
            return;
        }
        if (columna == col.precio) {
            if (Importe(texto) < *Decimal::parse(u"0.01")) {
                MsgBox(QStringLiteral("Debe de especificar el PRECIO UNITARIO del producto..."), vbCritical,
                       QStringLiteral("ERROR"));
                rehusa();
            }
            return;
        }
        if (columna != 0) return;
        if (texto.trimmed().isEmpty()) {
            if (UltimoRenglonCapturado == 0) {
                MsgBox(QStringLiteral("Debe de especificar el código del producto...."), vbCritical,
                       QStringLiteral("ERROR"));
                rehusa();
                return;
            }
            BarraEnEdicion(true);
            Barra().upBUSCAR = false;
            AplicaBarra();
            if (Barra().upOTRO) ventana.FocoABarra();
            return;
        }
        QString codigo = texto.trimmed();
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        const db::Recordset rs =
            codigo.isEmpty()
                ? db::Recordset()
                : gCnn.execute(QStringLiteral("SELECT PRD_Descripcion, PRD_EsPRODUCTO, PRD_UnidadCompra, AGP_Clave FROM "
                                              "GEN_Producto WHERE PRD_Codigo = ?"),
                               {codigo});
        if (codigo.isEmpty() || rs.eof()) {
            MsgBox(QStringLiteral("No existe el producto con el código ") + texto + QStringLiteral("..."), vbCritical,
                   QStringLiteral("ERROR"));
            FG.setTextMatrix(renglon, columna, QString());
            rehusa();
            return;
        }
        FG.setTextMatrix(renglon, col.esprse,
                         MenuModulo::NzBooleano(rs.value(1)) ? QStringLiteral("True") : QStringLiteral("False"));
        FG.setTextMatrix(renglon, col.unidad, QString());
        const qlonglong unidad = MenuModulo::NzLargo(rs.value(2));
        if (unidad > 0) {
            const db::Recordset u =
                gCnn.execute(QStringLiteral("SELECT UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = ?"), {unidad});
            if (!u.eof()) FG.setTextMatrix(renglon, col.unidad, MenuModulo::NzTexto(u.value(0)).left(8));
        }
    } catch (const std::exception& e) {
        ReportaError(e);
        rehusa();
    }
}

// ---- Keys ----------------------------------------------------------------------------------------------

void SolicitudMaterial::TeclaEnEdicion(int& tecla)
{
    const int r = FG.Row();
    const int k = FG.Col();
    if (tecla == 114) { // F3
        tecla = 0;
        if (k == 0)
            BuscaProducto();
        else if (!Reimpresion && Parametros.EMP_EnlaceContable && k >= col.cuenta && k <= std::min(col.ultimaCuenta(), 5))
            BuscaCuenta(k, QString());
        return;
    }
    if (tecla != 13 && !(tecla == 39 && k == UltimaColumnaEditable)) return;
    tecla = 0;
    fijaSalto();
    // The edit is committed first: a refused commit keeps the cursor in its cell.
    FG.TerminaEdicion();
    if (rehusada_) {
        rehusada_ = false;
        FG.Select(r, k);
        return;
    }
    // The row check may already have moved the cursor (to the quantity, back to the account).
    if (FG.Row() != r || FG.Col() != k) return;
    if (r == FG.Rows() - 1) FG.AddItem();
    if (k != UltimaColumnaEditable) {
        FG.Select(r, columnaSiguiente(k));
        return;
    }
    if (EsTipoConPrecio() && k == col.precio) {
        if (!EsRenglonVacio(r + 1)) {
            FG.setTextMatrix(r, col.importe,
                             formato(ValorCelda(r, col.cantidad) * ValorCelda(r, col.precio), "#,##0.00"));
            FG.Select(r + 1, col.precio);
        } else {
            Barra().upGUARDAR = true;
            AplicaBarra();
            ventana.FocoABarra();
        }
        return;
    }
    siguienteRenglon(r);
}

void SolicitudMaterial::TeclaEnRejilla(int& tecla)
{
    const int r = FG.Row();
    const int k = FG.Col();
    if (r < 1) return;
    switch (tecla) {
    case 46: // Supr
        tecla = 0;
        if (k != 0 || EsRenglonVacio(r)) return;
        if (MsgBox(QStringLiteral("Desea eliminar el renglón ?..."), vbYesNo + vbDefaultButton2 + vbQuestion,
                   QStringLiteral("Borrar")) != vbYes)
            return;
        {
            const int cargados = Documento.CountDetalle();
            if (cargados > 0 && cargados < UltimoRenglonCapturado)
                Documento.EliminaDetalle(QStringLiteral("ROW%1").arg(r), r);
            if (r <= UltimoRenglonCapturado) --UltimoRenglonCapturado;
            FG.RemoveItem(r);
            FG.AddItem();
            HuboCambios = true;
            BarraEnEdicion(true);
            CalculaTotales();
            FG.Select(std::min(r, FG.Rows() - 1), 0);
        }
        return;
    case 114: // F3
        tecla = 0;
        if (k == 0)
            BuscaProducto();
        else if (!Reimpresion && Parametros.EMP_EnlaceContable && k >= col.cuenta && k <= std::min(col.ultimaCuenta(), 5))
            BuscaCuenta(k, QString());
        return;
    case 13: // Enter
        tecla = 0;
        fijaSalto();
        if (k == UltimaColumnaEditable) {
            if (ValorCelda(r, col.cantidad) < *Decimal::parse(u"0.001")) {
                MsgBox(QStringLiteral("Debe de especificar la CANTIDAD a solicitar..."), vbCritical,
                       QStringLiteral("ERROR"));
                return;
            }
            if (k == col.precio && ValorCelda(r, col.precio) < *Decimal::parse(u"0.01")) {
                MsgBox(QStringLiteral("Debe de especificar el PRECIO UNITARIO del producto..."), vbCritical,
                       QStringLiteral("ERROR"));
                return;
            }
            siguienteRenglon(r);
            return;
        }
        FG.Select(r, columnaSiguiente(k));
        return;
    case 39: // Right
        if (k < UltimaColumnaEditable) {
            tecla = 0;
            FG.Select(r, columnaSiguiente(k));
        }
        return;
    case 27: // Esc
        tecla = 0;
        if (k != 0) {
            FG.Select(r, columnaAnterior(k));
        } else if (r == 1) {
            c.Foco(TxtSolicitud(2));
        } else {
            fijaSalto();
            FG.Select(r - 1, UltimaColumnaEditable);
        }
        return;
    case 37: // Left
        tecla = 0;
        if (k == 0) {
            if (r > 1) {
                fijaSalto();
                FG.Select(r - 1, UltimaColumnaEditable);
            }
        } else {
            FG.Select(r, columnaAnterior(k));
        }
        return;
    default:
        return;
    }
}

void SolicitudMaterial::CambioEnEdicion()
{
    if (FG.Col() != col.descripcion) return;
    const QString texto = FG.EditText();
    if (texto.size() > 54) {
        c.FijaTexto(lblDESCRIPCION, texto);
        c.Muestra(FrameDESCRIPCION, true);
    } else if (c.Visible(FrameDESCRIPCION)) {
        c.Muestra(FrameDESCRIPCION, false);
        c.FijaTexto(lblDESCRIPCION, QString());
    }
}

void SolicitudMaterial::TerminoEdicion()
{
    if (renglonPorQuitar_ < 0) return;
    const int r = renglonPorQuitar_;
    renglonPorQuitar_ = -1;
    quitaRenglonProducto(r, columnaPorQuitar_);
}

// A row whose product was refused goes, and an empty row takes its place at the end.
void SolicitudMaterial::quitaRenglonProducto(int renglon, int columna)
{
    if (FG.Editando()) FG.CancelaEdicion();
    FG.RemoveItem(renglon);
    FG.AddItem();
    FG.Select(renglon, columna);
    if (FG.Habilitada()) ventana.FocoARejilla();
}

// ---- Lookups ------------------------------------------------------------------------------------------

namespace {

// What a lookup chose, as if it were typed into the cell and Enter pressed.
void tecleaEnCelda(SolicitudMaterial& s, RejillaDocumento& rejilla, const QString& texto)
{
    if (rejilla.Editando()) {
        rejilla.setEditText(texto);
    } else {
        rejilla.setTextMatrix(rejilla.Row(), rejilla.Col(), texto);
        bool cancelar = false;
        s.ValidaCelda(rejilla.Row(), rejilla.Col(), cancelar);
        if (cancelar) return;
        s.ValidaRenglon(rejilla.Row(), rejilla.Col(), texto);
        s.TerminoEdicion();
        int enter = 13;
        s.TeclaEnRejilla(enter);
        return;
    }
    int enter = 13;
    s.TeclaEnEdicion(enter);
}

} // namespace

void SolicitudMaterial::BuscaProducto()
{
    LocalizarCampos campos;
    campos.DabaseName = QStringLiteral("GEN_Producto");
    campos.FldCve = QStringLiteral("PRD_Codigo");
    campos.FldName = QStringLiteral("PRD_Descripcion");
    campos.FldEnca = QStringLiteral("Catálogo de PRODUCTOS");
    campos.FldCveMaxLen = int(Parametros.EMP_SegmentoProducto.size());
    campos.TipoFldCve = 0;
    buscaEnCelda(campos);
}

void SolicitudMaterial::buscaEnCelda(const LocalizarCampos& campos)
{
    IgnorarFocoFolio = true;
    const QString elegido = vs().Localiza(campos).trimmed();
    IgnorarFocoFolio = false;
    if (!elegido.isEmpty()) tecleaEnCelda(*this, FG, elegido);
    if (FG.Habilitada()) ventana.FocoARejilla();
}

void SolicitudMaterial::BuscaCuenta(int nivel, const QString& condicion)
{
    Q_UNUSED(condicion);
    if (nivel < 1 || nivel > gNivelesCuenta.size()) return;
    int posicion = 1;
    for (int i = 1; i < nivel; ++i)
        posicion += gNivelesCuenta.at(i - 1) + 1;
    const int ancho = gNivelesCuenta.at(nivel - 1);
    LocalizarCampos campos;
    campos.BDConta = 1;
    campos.TipoBD = Parametros.EMP_DBaseContableCta.startsWith(u'1') ? 1 : 0;
    campos.DabaseName = QStringLiteral("CUENTAS");
    campos.FldCve = QStringLiteral("SUBSTR(CCTAS, %1, %2)").arg(posicion).arg(ancho);
    campos.FldName = QStringLiteral("CNOM");
    campos.FldEnca = QStringLiteral("Catálogo de CUENTAS");
    campos.FldCveMaxLen = ancho;
    campos.TipoFldCve = 0;
    campos.FldFiltro = QStringLiteral("NIVEL = ?");
    campos.FldFiltroValores = {nivel};
    // The accounts under the row's upper levels: their segments are the typed cells, bound.
    if (nivel > 1) {
        QStringList arriba;
        for (int i = 0; i < nivel - 1; ++i)
            arriba << FG.TextMatrix(FG.Row(), col.cuenta + i).trimmed();
        const QString prefijo = arriba.join(u' ');
        campos.FldFind = 2;
        campos.FldSCve = QStringLiteral("SUBSTR(CCTAS, 1, %1)").arg(prefijo.size());
        campos.FldSVal = QStringLiteral("'") + prefijo + QStringLiteral("'");
    }
    buscaEnCelda(campos);
}

// ---- Totals --------------------------------------------------------------------------------------------

Decimal SolicitudMaterial::tasaImpuesto(const QString& codigo) const
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT I.TII_Porcentaje FROM GEN_Producto P INNER JOIN GEN_TipoImpuesto I ON I.TII_Clave = "
                       "P.TII_Clave WHERE P.PRD_Codigo = ?"),
        {codigo});
    return rs.eof() ? Decimal(0) : rGenerales::ValDecimal(rs.value(0));
}

void SolicitudMaterial::ajustaCentavo(Decimal& base, Decimal& impuesto)
{
    if (impuesto.isZero()) return;
    const int c = centavos(base + impuesto);
    const Decimal centavo = *Decimal::parse(u"0.01");
    if (c == 1) impuesto -= centavo;
    if (c == 99) impuesto += centavo;
}

void SolicitudMaterial::CalculaTotales()
{
    if (col.total == 0) return;
    try {
        const bool antes = CargandoSolicitud;
        CargandoSolicitud = true;
        const bool conPrecio = EsTipoConPrecio();
        TodoConPrecio = conPrecio;
        const bool zorumas = NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive);
        Decimal subtotal, impuestos;
        for (int r = 1; r < FG.Rows(); ++r) {
            const QString codigo = FG.TextMatrix(r, 0).trimmed();
            if (codigo.isEmpty()) continue;
            const Decimal tasa = tasaImpuesto(codigo);
            const Decimal cantidad = ValorCelda(r, col.cantidad);
            const Decimal precio = ValorCelda(r, col.precio);
            const Decimal importe = cantidad * precio;
            Decimal impuesto = tasa > Decimal(0) ? rGenerales::Redondea2(importe * tasa / Decimal(100)) : Decimal(0);
            FG.setTextMatrix(r, col.cantidad, formato(cantidad, "#,##0.00"));
            // The reprint window shows ZORUMAS DE VELASMO its prices to the cent and moves the
            // stray cent for every company.
            FG.setTextMatrix(r, col.precio, formato(precio, Reimpresion && zorumas ? "#,##0.00" : "#,##0.0000"));
            Decimal base = importe;
            if (!zorumas || Reimpresion) {
                impuesto = rGenerales::Redondea2(impuesto);
                base = rGenerales::Redondea2(importe - impuesto);
                ajustaCentavo(base, impuesto);
                base = base + impuesto;
            }
            FG.setTextMatrix(r, col.impuesto, impuesto.toString(2));
            FG.setTextMatrix(r, col.importe, formato(base, "#,##0.00"));
            subtotal += ValorCelda(r, col.importe);
            impuestos += impuesto;
            if (conPrecio && ValorCelda(r, col.importe) < *Decimal::parse(u"0.001")) TodoConPrecio = false;
        }
        Decimal impuesto = rGenerales::Redondea2(impuestos);
        Decimal base = rGenerales::Redondea2(subtotal);
        ajustaCentavo(base, impuesto);
        SubtotalSolicitud = base;
        c.FijaTexto(lblSUBTOTAL, formato(base, "###,###.#0"));
        c.FijaTexto(lblIMPUESTO, formato(impuesto, "###,###.#0"));
        c.FijaTexto(lblTOTAL, formato(base + impuesto, "###,###.#0"));
        CargandoSolicitud = antes;
        if (!conPrecio) return;
        if (!gModoDireccion && gSolicitudPorAbrir > 0) {
            c.Habilita(Option3(Rechazada), true);
            c.Habilita(Option3(Cancelada), true);
        }
        if (Reimpresion) return; // it has no purchasing buttons and no toolbar
        const bool enCompras = TodoConPrecio && Numero(c.Texto(txtClavePROVEEDOR)) > 0 &&
                               SituacionElegida() == AutorizadaDireccion && gSolicitudPorAbrir > 0;
        c.Habilita(btnOrdenCOMPRA, enCompras && Numero(c.Texto(lblConsecutivoCompras)) > 0);
        Barra().upOTRO = Barra().upGUARDAR = enCompras;
        if (TodoConPrecio && TipoElegido() != Contrato) {
            c.Habilita(btnCUADRO, true);
            Barra().upOTRO = Barra().upGUARDAR = true;
        } else if (!TodoConPrecio) {
            c.Habilita(btnCUADRO, false);
            Barra().upOTRO = Barra().upGUARDAR = false;
        }
        AplicaBarra();
    } catch (const std::exception& e) {
        CargandoSolicitud = false;
        ReportaError(e);
    }
}

void SolicitudMaterial::LimpiaRenglones()
{
    CargandoSolicitud = true;
    VaciaRenglones(FG);
    for (int r = 1; r < FG.Rows(); ++r)
        for (int k = 0; k < FG.Cols(); ++k)
            FG.setCellBackColor(r, k, 0xFFFFFF);
    UltimoRenglonCapturado = 0;
    CargandoSolicitud = false;
    HuboCambios = false;
}

// Rows of the same product charged alike (account, cost centre, goal, activity, price) are
// one purchase: their quantities are added into the first. Services never merge.
void SolicitudMaterial::AgrupaRenglones()
{
    try {
        auto igual = [this](int a, int b) {
            for (int k : {0, col.meta, col.actividad})
                if (k >= 0 && FG.TextMatrix(a, k).trimmed() != FG.TextMatrix(b, k).trimmed()) return false;
            for (int k = col.cuenta; k <= col.ultimoCCosto(); ++k)
                if (FG.TextMatrix(a, k).trimmed() != FG.TextMatrix(b, k).trimmed()) return false;
            return ValorCelda(a, col.precio) == ValorCelda(b, col.precio);
        };
        for (int i = 1; i < FG.Rows(); ++i) {
            if (EsRenglonVacio(i) || FG.TextMatrix(i, col.esprse) != QLatin1String("True")) continue;
            for (int j = i + 1; j < FG.Rows();) {
                if (EsRenglonVacio(j) || !igual(i, j)) {
                    ++j;
                    continue;
                }
                FG.setTextMatrix(i, col.cantidad, (ValorCelda(i, col.cantidad) + ValorCelda(j, col.cantidad)).toString());
                FG.RemoveItem(j);
                if (j <= UltimoRenglonCapturado) --UltimoRenglonCapturado;
            }
        }
        while (FG.Rows() < RenglonesMinimos + 1)
            FG.AddItem();
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

} // namespace talvero
