// The movement windows' lines: the columns, which cells the user may type, the product check
// (the catalogue, a product named twice, the warehouse's stock for an other exit, a stock record
// for an entry that keeps the cost; for a return, the requisition's line and what it still
// leaves), the quantity bound of a return, the amounts and totals, rows deleted, the stock per
// warehouse beside an other movement's lines, and the copy of the rows into the document's
// lines at the save.
#include "inventory/movimientoalmacen.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/existenciasporalmacen.h"
#include "inventory/requisicion_datos.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace mva;
using rqa::formato;

namespace {

// A quantity or cost typed into a cell: digits and one point only (thousands commas allowed).
std::optional<Decimal> cifra(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(u',');
    if (t.isEmpty()) return Decimal();
    const auto d = Decimal::parse(t);
    if (!d || *d < Decimal()) return std::nullopt;
    return d;
}

const QString kAyudaRejilla = QStringLiteral("Oprima la tecla <Tab> para salir de la captura de producto, <Supr> para "
                                             "suprimir un renglon, <Ins> para insertar un renglon.");

} // namespace

void MovimientoAlmacen::PreparaRejilla()
{
    QStringList titulos;
    if (variante.esDevolucion()) {
        col.ColCuenta = 2;
        col.ColCCosto = 3;
        col.ColCantidad = 4;
        col.ColCosto = 5;
        col.ColImporte = 6;
        col.total = 7;
        titulos = {QStringLiteral("Producto"), QStringLiteral("D e s c r i p c i ó n"), QStringLiteral("Cuenta"),
                   QStringLiteral("C.Costo"),  QStringLiteral("Cantidad"),              QStringLiteral("Costo"),
                   QStringLiteral("Importe")};
    } else {
        col.ColImpuesto = 5;
        col.ColPartida = 6;
        col.ColUnidad = 7;
        col.total = 8;
        titulos = {QStringLiteral("Producto"), QStringLiteral("D e s c r i p c i ó n"), QStringLiteral("Cantidad"),
                   QStringLiteral("Costo"),    QStringLiteral("Importe"),               QString(),
                   QStringLiteral("PARTIDA"),  QStringLiteral("Unidad")};
    }
    FG.setCols(col.total);
    FG.setRows(kRenglonesMinimos + 1);
    for (int k = 0; k < col.total; ++k) FG.setTextMatrix(0, k, titulos.at(k));
    const int ancho = std::max(12000, FG.AnchoTwips());
    FG.setColWidth(0, 1600);
    FG.setColWidth(col.ColCantidad, 1200);
    FG.setColWidth(col.ColCosto, 1200);
    FG.setColWidth(col.ColImporte, 1400);
    if (col.ColImpuesto >= 0) {
        FG.setColHidden(col.ColImpuesto, true);
        FG.setColWidth(col.ColPartida, 900);
        FG.setColWidth(col.ColUnidad, 1100);
    }
    if (col.ColCuenta >= 0) {
        const bool enlace = Parametros.EMP_EnlaceContable;
        FG.setColWidth(col.ColCuenta, 1800);
        FG.setColWidth(col.ColCCosto, 1400);
        FG.setColHidden(col.ColCuenta, !enlace);
        FG.setColHidden(col.ColCCosto, !enlace || Parametros.EMP_PttosValidarSoloCuenta);
    }
    int resto = ancho - 300;
    for (int k = 0; k < col.total; ++k)
        if (k != 1 && !FG.ColHidden(k)) resto -= FG.ColWidth(k);
    FG.setColWidth(1, std::max(2400, resto));
    FG.setColMaxLength(col.ColCantidad, 10);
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
    if (OmitirEvento || !FG.Habilitada() || renglon < 1) {
        cancelar = true;
        return;
    }
    // Rows are typed one after another (a row inserted among them excepted).
    if (renglon > 1 && EsRenglonVacio(renglon - 1) && CuentaRenglones() < renglon - 1) {
        cancelar = true;
        int primero = 1;
        while (primero < FG.Rows() - 1 && !EsRenglonVacio(primero)) ++primero;
        FG.Select(primero, 0);
        return;
    }
    if (columna > 0 && EsRenglonVacio(renglon)) {
        cancelar = true;
        FG.Select(renglon, 0);
        return;
    }
    if (!columnaEditable(columna)) {
        cancelar = true;
        return;
    }
    if (columna == 0) {
        muestraExistencias(renglon);
        ventana.Pista(QStringLiteral("Clave del Producto. <F2>=Catálogo Alfabético, <F3>=Catálogo Númerico."));
        return;
    }
    vr().MuestraExistencias({});
    const bool conValor = ValorCelda(renglon, columna) > Decimal();
    if (columna == col.ColCantidad)
        ventana.Pista(conValor ? QStringLiteral("Cantidad. <F2> Para modificar el contenido de la celda.")
                               : QStringLiteral("Cantidad a comprar."));
    else
        ventana.Pista(conValor ? QStringLiteral("Costo unitario del Producto. <F2> Para modificar el contenido de la celda.")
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
    vr().MuestraExistencias(
        Inventario::RenglonesFgAlmacen(Inventario::ExistenciasPorAlmacen(gCnn, gEmpClave, codigo, QDate::currentDate())));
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
        else if (columna == col.ColCosto) {
            // A typed cost of an entry that captures it cannot be left at 0.
            const auto k = cifra(texto);
            cancelar = !k.has_value() || (k->isZero() && columnaEditable(columna));
        }
    } catch (const std::exception& e) {
        rqa::ReportaError(e);
        cancelar = true;
    }
}

bool MovimientoAlmacen::ProductoRepetido(const QString& codigo, int renglon) const
{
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
    const db::Recordset rs = codigo.isEmpty()
                                 ? db::Recordset()
                                 : gCnn.execute(QStringLiteral(
                                                    "SELECT P.PRD_Descripcion, I.TII_Porcentaje, P.SLI_Clave, U.UNI_Descripcion "
                                                    "FROM GEN_Producto P LEFT JOIN GEN_TipoImpuesto I ON I.TII_Clave = "
                                                    "P.TII_Clave LEFT JOIN GEN_Unidad U ON U.UNI_Clave = %1 WHERE "
                                                    "P.PRD_Codigo = ?")
                                                    .arg(EsEntrada() ? QStringLiteral("P.PRD_UnidadCompra")
                                                                     : QStringLiteral("P.PRD_UnidadVenta")),
                                                {codigo});
    if (codigo.isEmpty() || rs.eof()) {
        MsgBox(QStringLiteral("El producto seleccionado no existe.  Favor de verificar su captura..."), vbCritical,
               QStringLiteral("ERROR"));
        return false;
    }
    if (ProductoRepetido(codigo, renglon)) {
        MsgBox(QStringLiteral("El producto seleccionado ya existe en el documento. Favor de verificar su captura..."),
               vbCritical, QStringLiteral("ERROR"));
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
        MsgBox(QStringLiteral("El producto seleccionado NO tiene existencia, imposible aplicar el movimiento."), vbCritical,
               QStringLiteral("ERROR"));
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
        const auto linea =
            Inventario::LineaDeRequisicion(gCnn, gEmpClave, 1, FolioRequisicion(), codigo, Folio());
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
            c.FijaTexto(txtCentrodeCostos, linea->ccosto);
    }
    if (q->isZero())
        MsgBox(QStringLiteral("No se han capturado unidades, por lo tanto, solo será modificado el costo del producto"),
               vbInformation,
               variante.esDevolucion() ? QStringLiteral("UNIDADES") : QStringLiteral("Mensaje del sistema"));
    return true;
}

void MovimientoAlmacen::importeRenglon(int renglon)
{
    FG.setTextMatrix(renglon, col.ColImporte,
                     formato(ValorCelda(renglon, col.ColCantidad) * ValorCelda(renglon, col.ColCosto), "###,##0.00"));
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
        if (col.ColCuenta >= 0) {
            FG.setTextMatrix(renglon, col.ColCuenta, p.cuenta);
            FG.setTextMatrix(renglon, col.ColCCosto, p.ccosto);
        }
        muestraExistencias(renglon);
    }
    importeRenglon(renglon);
    FG.setCellBackColor(renglon, columna, rqa::kCeldaCambiada);
    // One empty row always waits below the lines.
    if (renglon == FG.Rows() - 1) FG.AddItem();
    c.FijaTexto(lblRenglones, QString::number(CuentaRenglones()));
    CalculaTotales();
    enEdicion();
}

void MovimientoAlmacen::TeclaEnRejilla(int& tecla)
{
    if (tecla == 45) { // Ins
        tecla = 0;
        InsertaRenglon(FG.Row());
        return;
    }
    if (tecla == 46) { // Supr
        tecla = 0;
        EliminaRenglon(FG.Row());
        return;
    }
    if ((tecla == 113 || tecla == 114) && FG.Col() == 0) { // F2, F3
        tecla = 0;
        BuscaProducto();
    }
}

void MovimientoAlmacen::TeclaEnEdicion(int& tecla)
{
    if ((tecla == 113 || tecla == 114) && FG.Col() == 0) {
        tecla = 0;
        FG.CancelaEdicion();
        BuscaProducto();
        return;
    }
    if (FG.Col() == col.ColCantidad || FG.Col() == col.ColCosto) {
        // Digits, the point, Backspace, Enter and Esc.
        const bool valida = (tecla >= '0' && tecla <= '9') || tecla == '.' || tecla == 8 || tecla == 13 || tecla == 27;
        if (!valida) tecla = 0;
    }
}

void MovimientoAlmacen::EliminaRenglon(int renglon)
{
    if (renglon < 1 || !FG.Habilitada()) return;
    if (!EsRenglonVacio(renglon)) {
        if (MsgBox(QStringLiteral("¿Desea ELIMINAR el renglon?"), vbYesNo + vbQuestion + vbDefaultButton2,
                   QStringLiteral("BORRAR")) == vbNo) {
            ventana.FocoARejilla();
            return;
        }
        enEdicion();
    }
    FG.RemoveItem(renglon);
    FG.AddItem();
    FG.Select(std::min(renglon, FG.Rows() - 1), 0);
    c.FijaTexto(lblRenglones, QString::number(CuentaRenglones()));
    CalculaTotales();
    ventana.FocoARejilla();
}

void MovimientoAlmacen::InsertaRenglon(int renglon)
{
    if (renglon < 1 || !FG.Habilitada() || EsRenglonVacio(renglon)) return;
    // The rows from the cursor down move one down; the cursor's row is left empty for a product.
    FG.AddItem();
    for (int r = FG.Rows() - 1; r > renglon; --r)
        for (int k = 0; k < FG.Cols(); ++k) {
            FG.setTextMatrix(r, k, FG.TextMatrix(r - 1, k));
            FG.setCellBackColor(r, k, FG.CellBackColor(r - 1, k));
        }
    for (int k = 0; k < FG.Cols(); ++k) {
        FG.setTextMatrix(renglon, k, QString());
        FG.setCellBackColor(renglon, k, 0xFFFFFF);
    }
    FG.Select(renglon, 0);
    ventana.FocoARejilla();
}

void MovimientoAlmacen::BuscaProducto()
{
    const int r = std::max(1, FG.Row());
    LocalizarCampos campos;
    campos.FldEnca = QStringLiteral("Catálogo de PRODUCTOS");
    campos.DabaseName = QStringLiteral("GEN_Producto");
    campos.FldCve = QStringLiteral("PRD_Codigo");
    campos.FldName = QStringLiteral("PRD_Descripcion");
    campos.FldCveMaxLen = int(Parametros.EMP_SegmentoProducto.size());
    campos.TipoFldCve = Parametros.EMP_TipoCodigoProducto ? 0 : 1;
    OmitirEvento = true;
    const QString elegido = vr().Localiza(campos);
    OmitirEvento = false;
    if (!elegido.isEmpty()) TecleaCelda(r, 0, elegido);
    if (FG.Habilitada()) ventana.FocoARejilla();
}

bool MovimientoAlmacen::TecleaCelda(int renglon, int columna, const QString& texto)
{
    if (FG.Editando()) FG.CancelaEdicion();
    FG.Select(renglon, columna);
    bool cancelar = false;
    AntesDeEditar(renglon, columna, cancelar);
    if (cancelar) return false;
    const QString previo = FG.TextMatrix(renglon, columna);
    FG.setTextMatrix(renglon, columna, texto);
    ValidaCelda(renglon, columna, cancelar);
    if (cancelar) {
        FG.setTextMatrix(renglon, columna, previo);
        return false;
    }
    DespuesDeEditar(renglon, columna);
    return true;
}

int MovimientoAlmacen::CuentaRenglones() const
{
    int n = 0;
    for (int r = 1; r < FG.Rows(); ++r)
        if (!EsRenglonVacio(r)) ++n;
    return n;
}

bool MovimientoAlmacen::ValidaRenglones()
{
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        if (FG.TextMatrix(r, col.ColCantidad).trimmed().isEmpty() || FG.TextMatrix(r, col.ColCosto).trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Los datos están incompletos"), vbInformation);
            return false;
        }
    }
    return true;
}

void MovimientoAlmacen::AgregaRenglones()
{
    // The engine's lines are the grid's rows with a product, numbered in grid order.
    const QStringList claves = Documento.ClavesDetalle();
    for (auto it = claves.crbegin(); it != claves.crend(); ++it) Documento.EliminaDetalle(*it, it->mid(3).toInt());
    const QString p = variante.renglon;
    const QVariant fecha = Documento.Campo(variante.fecha).ValorActual;
    const QVariant folio = Documento.Campo(variante.folio).ValorActual;
    int n = 0;
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        const QString clave = QStringLiteral("ROW%1").arg(n);
        Documento.AgregaDetalle(clave);
        auto pon = [&](const QString& campo, const QVariant& valor) { Documento.SetCampoDetalle(clave, campo, valor); };
        QString codigo = FG.TextMatrix(r, 0).trimmed();
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        pon(QStringLiteral("EMP_Clave"), gEmpClave);
        pon(variante.fecha, fecha);
        pon(QStringLiteral("FOR_Clave"), FormaClave);
        pon(variante.folio, folio);
        pon(QStringLiteral("PRD_Codigo"), codigo);
        pon(p + QStringLiteral("Consecutivo"), n);
        pon(p + QStringLiteral("Cantidad"), QVariant::fromValue(ValorCelda(r, col.ColCantidad)));
        pon(p + QStringLiteral("Costo"), QVariant::fromValue(ValorCelda(r, col.ColCosto)));
        pon(p + QStringLiteral("Importe"), QVariant::fromValue(ValorCelda(r, col.ColImporte)));
        pon(p + QStringLiteral("Estatus"), QStringLiteral(""));
        for (const char* k : {"TieneLote", "TieneCaducidad", "TieneSerie"}) pon(p + QLatin1String(k), 0);
        if (variante.esDevolucion()) {
            const QString cuenta = FG.TextMatrix(r, col.ColCuenta).trimmed();
            const QString ccosto = FG.TextMatrix(r, col.ColCCosto).trimmed();
            const QStringList segmentos = cuenta.split(u' ', Qt::SkipEmptyParts);
            const bool enlace = Parametros.EMP_EnlaceContable;
            pon(QStringLiteral("ALM_Clave"), Almacen());
            pon(QStringLiteral("DRQ_SubCta"), enlace ? rqa::Numero(segmentos.value(1)) : 0);
            pon(QStringLiteral("DRQ_SSubCta"), enlace ? rqa::Numero(segmentos.value(2)) : 0);
            pon(QStringLiteral("DRQ_SSSubCta"), enlace ? rqa::Numero(segmentos.value(3)) : 0);
            pon(QStringLiteral("DRQ_Cuenta"), enlace ? cuenta : QStringLiteral("SC"));
            pon(QStringLiteral("DRQ_CCosto"), enlace ? ccosto : QStringLiteral("SC"));
        }
        ++n;
    }
}

} // namespace talvero
