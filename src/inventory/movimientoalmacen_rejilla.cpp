// The movement windows' lines: the columns (a return's account and cost centre one column per
// segment), which cells the user may type, the product check (the catalogue, a product named
// twice, the warehouse's stock for an other exit, a stock record for an entry that keeps the
// cost; for a return, the requisition's line and what it still leaves), the quantity bound of a
// return, the amounts and totals, the keys (Enter, Esc, Ins, Supr, the lookup), and the stock
// per warehouse beside an other movement's lines. How rows become lines and what a move of the
// cursor checks: movimientoalmacen_renglones.cpp.
#include "inventory/movimientoalmacen.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/existenciasporalmacen.h"
#include "inventory/requisicion_datos.h"
#include "inventory/requisicion_p.h"
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace mva;
using rqa::formato;

void MovimientoAlmacen::PreparaRejilla()
{
    col = ColumnasMovimiento();
    if (variante.esDevolucion()) {
        preparaRejillaDevolucion();
        return;
    }
    col.ColImpuesto = 5;
    col.ColPartida = 6;
    col.ColUnidad = 7;
    col.total = 8;
    const QStringList titulos{QStringLiteral("Producto"), QStringLiteral("D e s c r i p c i ó n"),
                              QStringLiteral("Cantidad"), QStringLiteral("Costo"),
                              QStringLiteral("Importe"),  QString(),
                              QStringLiteral("PARTIDA"),  QStringLiteral("Unidad")};
    FG.setCols(col.total);
    FG.setRows(kRenglonesMinimos + 1);
    for (int k = 0; k < col.total; ++k)
        FG.setTextMatrix(0, k, titulos.at(k));
    const int ancho = std::max(12000, FG.AnchoTwips());
    FG.setColWidth(0, 1600);
    FG.setColWidth(col.ColCantidad, 1200);
    FG.setColWidth(col.ColCosto, 1200);
    FG.setColWidth(col.ColImporte, 1400);
    FG.setColHidden(col.ColImpuesto, true);
    FG.setColWidth(col.ColPartida, 900);
    FG.setColWidth(col.ColUnidad, 1100);
    int resto = ancho - 300;
    for (int k = 0; k < col.total; ++k)
        if (k != 1 && !FG.ColHidden(k)) resto -= FG.ColWidth(k);
    FG.setColWidth(1, std::max(2400, resto));
    FG.setColMaxLength(col.ColCantidad, 10);
}

// A return's grid: product, description, one column per account segment and per cost-centre
// segment of the structures (180 twips a character, as many characters as the segment), then
// quantity, cost and amount sharing what the grid's width leaves. Without the accounting link
// one hidden column each ("Niv 1", "CC"); with it the cost centre is hidden where the budget is
// checked by account only.
void MovimientoAlmacen::preparaRejillaDevolucion()
{
    const bool enlace = Parametros.EMP_EnlaceContable;
    const QList<int> cuenta = enlace && !gNivelesCuenta.isEmpty() ? gNivelesCuenta : QList<int>{2};
    const QList<int> ccosto = enlace && !gNivelesCCosto.isEmpty() ? gNivelesCCosto : QList<int>{2};
    col.ColCuenta = 2;
    col.NumSegCuenta = int(cuenta.size());
    col.ColCCosto = col.ColCuenta + col.NumSegCuenta;
    col.NumSegCCosto = int(ccosto.size());
    for (int i = 0; i < 3; ++i)
        col.ColSubCta[i] = i + 1 < col.NumSegCuenta ? col.ColCuenta + i + 1 : -1;
    col.ColCantidad = col.ColCCosto + col.NumSegCCosto;
    col.ColCosto = col.ColCantidad + 1;
    col.ColImporte = col.ColCantidad + 2;
    col.total = col.ColCantidad + 3;
    FG.setCols(col.total);
    FG.setRows(kRenglonesMinimos + 1);
    auto titulo = [this](int k, const QString& texto, int ancho, bool oculta) {
        FG.setTextMatrix(0, k, texto);
        FG.setColWidth(k, ancho);
        FG.setColHidden(k, oculta);
    };
    titulo(0, QStringLiteral("Producto"), 1500, false);
    titulo(1, QStringLiteral("D e s c r i p c i ó n"), 4590, false);
    int segmentos = 0; // the visible segment columns' width
    auto segmento = [&](int k, const QString& texto, int digitos, bool oculta) {
        const int ancho = enlace ? digitos * kTwipsPorCaracter : 360;
        titulo(k, texto, ancho, oculta);
        FG.setColMaxLength(k, digitos);
        if (!oculta) segmentos += ancho;
    };
    for (int i = 0; i < col.NumSegCuenta; ++i)
        segmento(col.ColCuenta + i, enlace ? tituloSegmento(i + 1, cuenta.at(i)) : QStringLiteral("Niv 1"),
                 cuenta.at(i), !enlace);
    for (int i = 0; i < col.NumSegCCosto; ++i)
        segmento(col.ColCCosto + i, col.NumSegCCosto == 1 ? QStringLiteral("CC") : tituloSegmento(i + 1, ccosto.at(i)),
                 ccosto.at(i), !enlace || Parametros.EMP_PttosValidarSoloCuenta);
    // Computed once, when the window loads.
    const int W = std::max(900, (std::max(12000, FG.AnchoTwips()) - 300 - segmentos - 6090) / 3);
    titulo(col.ColCantidad, QStringLiteral("Cantidad"), W, false);
    FG.setColMaxLength(col.ColCantidad, 10);
    titulo(col.ColCosto, QStringLiteral("Costo"), W, false);
    titulo(col.ColImporte, QStringLiteral("Importe"), W, false);
}

bool MovimientoAlmacen::columnaEditable(int columna) const
{
    if (columna == 0 || columna == col.ColCantidad) return true;
    if (columna == col.ColCosto) return EsEntrada() && CapturaCosto;
    return false;
}

// The grid takes the focus: the first empty required header field gets it first.
void MovimientoAlmacen::ValidaCuerpoCompleto()
{
    auto lleva = [this](int caja) {
        if (c.Habilitado(stxtCES(caja))) c.Foco(stxtCES(caja));
        bool cancelar = false;
        stxtCES_Validar(caja, cancelar);
        return true;
    };
    if (c.Texto(stxtCES(kFecha)).trimmed().isEmpty() && lleva(kFecha)) return;
    if (c.Texto(stxtCES(kTipo)).trimmed().isEmpty() && lleva(kTipo)) return;
    leeBanderasTipo();
    if (Origen() < 1 && lleva(kOrigen)) return;
    if (Almacen() < 1 && lleva(kAlmacen)) return;
    ventana.Pista(QString());
}

void MovimientoAlmacen::AntesDeEditar(int renglon, int columna, bool& cancelar)
{
    // Only the cell under the cursor is typed (a move just made may have sent it elsewhere).
    if (OmitirEvento || !FG.Habilitada() || renglon < 1 || renglon != FG.Row() || columna != FG.Col()) {
        cancelar = true;
        return;
    }
    rechazada_.reset();
    if (fueraDeOrden(renglon, columna, cancelar)) return;
    if (!columnaEditable(columna)) {
        cancelar = true;
        return;
    }
    pistaDeCelda(renglon, columna);
}

// Entering a cell: the product's hint and its stock per warehouse beside the lines; the
// quantity's and the cost's hints (the stock hidden); other cells leave the hint as it is.
void MovimientoAlmacen::pistaDeCelda(int renglon, int columna)
{
    if (columna == 0) {
        muestraExistencias(renglon);
        ventana.Pista(QStringLiteral("Clave del Producto. <F2>=Catálogo Alfabético, <F3>=Catálogo Númerico."));
        return;
    }
    if (columna != col.ColCantidad && columna != col.ColCosto) return;
    vr().MuestraExistencias({});
    const bool conValor = ValorCelda(renglon, columna) > Decimal();
    if (columna == col.ColCantidad)
        ventana.Pista(conValor ? QStringLiteral("Cantidad. <F2> Para modificar el contenido de la celda.")
                               : variante.pistaCantidad);
    else
        ventana.Pista(conValor
                          ? QStringLiteral("Costo unitario del Producto. <F2> Para modificar el contenido de la celda.")
                          : QStringLiteral("Costo unitario del Producto."));
}

// The stock of the row's product in every warehouse, as of today (other movements).
void MovimientoAlmacen::muestraExistencias(int renglon)
{
    if (!variante.existenciasPorAlmacen) return;
    QString codigo = FG.TextMatrix(renglon, 0).trimmed();
    if (codigo.isEmpty()) {
        vr().MuestraExistencias({});
        return;
    }
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);
    vr().MuestraExistencias(Inventario::RenglonesFgAlmacen(
        Inventario::ExistenciasPorAlmacen(gCnn, gEmpClave, codigo, QDate::currentDate())));
}

void MovimientoAlmacen::ValidaCelda(int renglon, int columna, bool& cancelar)
{
    if (OmitirEvento) return;
    const QString texto = FG.EditText();
    try {
        if (columna == 0)
            cancelar = !revisaProducto(renglon, texto);
        else if (columna == col.ColCantidad)
            cancelar = !revisaCantidad(renglon, texto);
        else if (columna == col.ColCosto)
            cancelar = !cifra(texto).has_value(); // a cost of 0 is refused only when left towards the right
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        cancelar = true;
    }
    if (cancelar)
        rechazada_ = std::pair{renglon, columna};
    else
        rechazada_.reset();
}

bool MovimientoAlmacen::ProductoRepetido(const QString& codigo, int renglon) const
{
    // Every row with a product, lines or not yet: a product is never typed twice into one document.
    for (int i = 1; i < FG.Rows(); ++i)
        if (i != renglon && FG.TextMatrix(i, 0).trimmed().toUpper() == codigo.trimmed().toUpper()) return true;
    return false;
}

bool MovimientoAlmacen::revisaProducto(int renglon, const QString& texto)
{
    productoPendiente_.reset();
    if (texto.trimmed().isEmpty()) return false;
    QString codigo = texto.trimmed();
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);
    const db::Recordset rs =
        codigo.isEmpty()
            ? db::Recordset()
            : gCnn.execute(
                  QStringLiteral("SELECT P.PRD_Descripcion, I.TII_Porcentaje, P.SLI_Clave, U.UNI_Descripcion "
                                 "FROM GEN_Producto P LEFT JOIN GEN_TipoImpuesto I ON I.TII_Clave = "
                                 "P.TII_Clave LEFT JOIN GEN_Unidad U ON U.UNI_Clave = %1 WHERE "
                                 "P.PRD_Codigo = ?")
                      .arg(EsEntrada() ? QStringLiteral("P.PRD_UnidadCompra") : QStringLiteral("P.PRD_UnidadVenta")),
                  {codigo});
    if (codigo.isEmpty() || rs.eof()) {
        productoNoExiste();
        return false;
    }
    if (ProductoRepetido(codigo, renglon)) {
        productoRepetido();
        return false;
    }
    ProductoAceptado p;
    p.codigo = codigo;
    p.descripcion = MenuModulo::NzTexto(rs.value(0)).trimmed();
    p.impuesto = MenuModulo::NzTexto(rs.value(1)).trimmed();
    p.partida = MenuModulo::NzTexto(rs.value(2)).trimmed();
    p.unidad = MenuModulo::NzTexto(rs.value(3)).trimmed();
    const auto hay = Inventario::ExistenciaDeAlmacen(gCnn, gEmpClave, Almacen(), codigo);
    if (!EsEntrada() && !variante.esDevolucion() && (!hay || hay->existencia.isZero())) {
        MsgBox(QStringLiteral("El producto seleccionado NO tiene existencia, imposible aplicar el movimiento."),
               vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    if (EsEntrada() && !hay && !ActualizaCosto) {
        if (variante.esDevolucion()) {
            MsgBox(QStringLiteral("Se intenta dar entrada a un producto que no tiene registrados movimientos en el "
                                  "inventario"),
                   vbCritical, QStringLiteral("ERROR"));
            return false;
        }
        if (MsgBox(QStringLiteral("Se intenta dar entrada a un producto que no tiene registrados movimientos en el "
                                  "inventario. ¿Desea continuar con la aplicación de la entrada?"),
                   vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("SIN EXISTENCIA")) == vbNo)
            return false;
    }
    p.costo = hay ? hay->costo : Decimal();
    if (variante.esDevolucion()) {
        const auto linea = Inventario::LineaDeRequisicion(gCnn, gEmpClave, 1, FolioRequisicion(), codigo, Folio());
        if (!linea) {
            MsgBox(QStringLiteral("El Producto %1 no está registrado en la requisición %2, Verifique...")
                       .arg(texto.trimmed(), c.Texto(txtFolREQUISICION).trimmed()),
                   vbCritical, QStringLiteral("ERROR"));
            return false;
        }
        p.codigo = linea->producto;
        p.costo = linea->costo;
        p.cantidad = std::max(Decimal(), linea->disponible());
        p.cuenta = linea->cuenta;
        p.ccosto = linea->ccosto;
        p.deRequisicion = true;
    }
    productoPendiente_ = p;
    if (FG.Editando()) FG.setEditText(p.codigo);
    return true;
}

bool MovimientoAlmacen::revisaCantidad(int renglon, const QString& texto)
{
    const std::optional<Decimal> q = cifra(texto);
    if (!q) return false;
    if (variante.esDevolucion()) {
        QString codigo = FG.TextMatrix(renglon, 0).trimmed();
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        const auto linea = Inventario::LineaDeRequisicion(gCnn, gEmpClave, 1, FolioRequisicion(), codigo, Folio());
        const Decimal queda = linea ? linea->disponible() : Decimal();
        if (*q > queda) {
            MsgBox(Inventario::MensajeExcedeRequisicion(queda), vbCritical, QStringLiteral("ERROR"));
            return false;
        }
        if (linea && !linea->ccosto.isEmpty() && linea->ccosto != QLatin1String("SC"))
            c.FijaTexto(txtCentrodeCostos(0), linea->ccosto);
    }
    // A quantity of 0 is told when the cursor leaves it towards the right (CambioDeCelda).
    return true;
}

void MovimientoAlmacen::DespuesDeEditar(int renglon, int columna)
{
    if (OmitirEvento) return;
    if (columna == 0) {
        if (!productoPendiente_) return;
        const ProductoAceptado p = *productoPendiente_;
        productoPendiente_.reset();
        FG.setTextMatrix(renglon, 0, p.codigo);
        FG.setTextMatrix(renglon, 1, p.descripcion);
        FG.setTextMatrix(renglon, col.ColCosto, p.costo.toString());
        FG.setTextMatrix(renglon, col.ColCantidad, p.cantidad.toString());
        if (col.ColImpuesto >= 0) {
            FG.setTextMatrix(renglon, col.ColImpuesto, p.impuesto);
            FG.setTextMatrix(renglon, col.ColPartida, p.partida);
            FG.setTextMatrix(renglon, col.ColUnidad, p.unidad);
        }
        if (col.ColCuenta >= 0 && Parametros.EMP_EnlaceContable) {
            ModContabilidad::MuestraCodigoEnGrid(FG, p.cuenta, renglon, col.ColCuenta, ModContabilidad::tipoCuenta);
            ModContabilidad::MuestraCodigoEnGrid(FG, p.ccosto, renglon, col.ColCCosto, ModContabilidad::tipoCCosto);
        }
        muestraExistencias(renglon);
    }
    importeRenglon(renglon);
    FG.setCellBackColor(renglon, columna, rqa::kCeldaCambiada);
    // One empty row always waits below the lines.
    if (renglon == FG.Rows() - 1) FG.AddItem();
    CalculaTotales();
    ponValoresLinea(renglon);
    enEdicion();
}

// One cell on (paso 1) or back (-1), wrapping to the next or the previous row.
void MovimientoAlmacen::mueveUnaCelda(int paso)
{
    int r = FG.Row(), k = FG.Col() + paso;
    if (k >= FG.Cols()) {
        ++r;
        k = 0;
    } else if (k < 0) {
        if (r <= 1) return;
        --r;
        k = FG.Cols() - 1;
    }
    MueveA(r, k);
}

void MovimientoAlmacen::TeclaEnRejilla(int& tecla)
{
    switch (tecla) {
    case 45: // Ins
        tecla = 0;
        InsertaRenglon(FG.Row());
        return;
    case 46: // Supr
        tecla = 0;
        EliminaRenglon(FG.Row());
        return;
    case 113: // F2
    case 114: // F3
        if (FG.Col() != 0) return;
        tecla = 0;
        BuscaProducto();
        return;
    case 13: { // Enter: one cell on, or to the toolbar's Guardar once there are lines
        tecla = 0;
        const bool conLineas = Documento.CountDetalle() > 0;
        const bool vacio = EsRenglonVacio(FG.Row());
        if (variante.esDevolucion() ? conLineas && vacio : conLineas) {
            Barra().btnDEFAULT = 10;
            AplicaBarra();
            ventana.FocoABarra();
            return;
        }
        if (variante.esDevolucion() && vacio) return;
        mueveUnaCelda(1);
        return;
    }
    case 27: // Esc: one cell back; from the first cell to the movement type
        tecla = 0;
        if (FG.Row() <= 1 && FG.Col() == 0) {
            if (c.Habilitado(stxtCES(kTipo))) c.Foco(stxtCES(kTipo));
            return;
        }
        mueveUnaCelda(-1);
        return;
    default:
        return;
    }
}

void MovimientoAlmacen::TeclaEnEdicion(int& tecla)
{
    if ((tecla == vbKeyF2 || tecla == vbKeyF3) && FG.Col() == 0) {
        tecla = 0;
        FG.CancelaEdicion();
        BuscaProducto();
        return;
    }
    if (tecla == vbKeyReturn) { // Enter stores what was typed and moves one cell on
        tecla = 0;
        const int r = FG.Row(), k = FG.Col();
        FG.TerminaEdicion();
        if (rechazada_ && *rechazada_ == std::pair{r, k}) {
            rechazada_.reset();
            FG.Select(r, k);
            return;
        }
        mueveUnaCelda(1);
        return;
    }
}

void MovimientoAlmacen::CaracterEnEdicion(int& caracter)
{
    if (FG.Col() != col.ColCantidad && FG.Col() != col.ColCosto) return;
    // Digits, the point, Backspace, Enter and Esc.
    const bool valido = (caracter >= '0' && caracter <= '9') || caracter == '.' || caracter == vbKeyBack ||
                        caracter == vbKeyReturn || caracter == vbKeyEscape;
    if (!valido) caracter = 0;
}

// Supr: a line goes after its question (the lines below renumbered); a row that is no line yet,
// or the row an Ins left, goes without one.
void MovimientoAlmacen::EliminaRenglon(int renglon)
{
    if (renglon < 1 || renglon >= FG.Rows() || !FG.Habilitada()) return;
    if (InsercionPendiente && renglon == renglonInsertado_) {
        InsercionPendiente = false;
        renglonInsertado_ = -1;
    } else {
        if (InsercionPendiente) {
            // The row an Ins left above goes first when it is still empty.
            const bool quitada = EsRenglonVacio(renglonInsertado_) && renglonInsertado_ < renglon;
            resuelveInsercion();
            if (quitada) --renglon;
        }
        if (const auto clave = claveDeRenglon(renglon)) {
            if (MsgBox(QStringLiteral("¿Desea ELIMINAR el renglon?"), vbYesNo + vbQuestion + vbDefaultButton2,
                       QStringLiteral("BORRAR")) == vbNo) {
                ventana.FocoARejilla();
                return;
            }
            Documento.EliminaDetalle(*clave, clave->mid(3).toInt());
            enEdicion();
        }
    }
    quitaRenglonDeRejilla(renglon);
    FG.Select(std::min(renglon, FG.Rows() - 1), 0);
    muestraRenglones();
    // The totals follow the row taken away at once.
    CalculaTotales();
    ventana.FocoARejilla();
}

// Ins: an empty row at the cursor for a product; it becomes a line at that place when it is left
// with one.
void MovimientoAlmacen::InsertaRenglon(int renglon)
{
    if (renglon < 1 || !FG.Habilitada() || EsRenglonVacio(renglon) || InsercionPendiente) return;
    // The rows from the cursor down move one down; the cursor's row is left empty for a product.
    abreRenglon(renglon);
    InsercionPendiente = true;
    renglonInsertado_ = renglon;
    muestraRenglones();
    FG.Select(renglon, 0);
    ventana.FocoARejilla();
}

void MovimientoAlmacen::BuscaProducto()
{
    const int r = std::max(1, FG.Row());
    const QString elegido = localizaProducto();
    // The chosen code is typed in and the cursor moves on, past the description.
    if (!elegido.isEmpty() && TecleaCelda(r, 0, elegido)) MueveA(r, 1);
    if (FG.Habilitada()) ventana.FocoARejilla();
}

void MovimientoAlmacen::celdaRevisada(int, int, bool)
{
    // A value typed by a lookup or a test is no cell the user's Enter must keep the cursor in.
    rechazada_.reset();
}

bool MovimientoAlmacen::ValidaRenglones()
{
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        if (FG.TextMatrix(r, col.ColCantidad).trimmed().isEmpty() ||
            FG.TextMatrix(r, col.ColCosto).trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Los datos están incompletos"), vbInformation);
            return false;
        }
    }
    return true;
}

} // namespace talvero
