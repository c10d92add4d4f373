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
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace sms;

// ---- Columns ---------------------------------------------------------------------------------------

void SolicitudMaterial::PreparaRejilla()
{
    RenglonesCaptura::PreparaRejilla(FG, col, QStringLiteral("Cod.Prod."), RenglonesMinimos);
}

QString SolicitudMaterial::CodigoRenglon(int renglon, int tipo) const
{
    return RenglonesCaptura::CodigoRenglon(FG, col, renglon, tipo);
}

void SolicitudMaterial::MuestraCodigoRenglon(int renglon, const QString& codigo, int tipo)
{
    RenglonesCaptura::MuestraCodigoRenglon(FG, col, renglon, codigo, tipo);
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
        // The row's accounting data must be complete before a quantity is typed.
        RenglonesCaptura::ExigeDatosContables(FG, col, renglon, cancelar);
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
        if (codigo.isEmpty() || !RenglonesCaptura::MuestraProducto(FG, col, renglon, codigo)) {
            MsgBox(QStringLiteral("No existe el producto con el código ") + texto + QStringLiteral("..."), vbCritical,
                   QStringLiteral("ERROR"));
            FG.setTextMatrix(renglon, columna, QString());
            rehusa();
            return;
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
    if (tecla == vbKeyF3) { // F3
        tecla = 0;
        buscaEnColumna(k);
        return;
    }
    if (tecla != vbKeyReturn && !(tecla == vbKeyRight && k == UltimaColumnaEditable)) return;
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
        if (k != 0 || EsRenglonVacio(r) || !RenglonesCaptura::ConfirmaBorrarRenglon()) return;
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
        buscaEnColumna(k);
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

// F3 in column k: the product catalogue, or the accounts of the column's level (not in the
// reprint window).
void SolicitudMaterial::buscaEnColumna(int columna)
{
    const int nivel = RenglonesCaptura::NivelDeBusqueda(col, columna);
    if (nivel == 0)
        BuscaProducto();
    else if (nivel > 0 && !Reimpresion)
        BuscaCuenta(nivel, QString());
}

void SolicitudMaterial::BuscaProducto()
{
    buscaEnCelda(RenglonesCaptura::BusquedaProducto());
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
    buscaEnCelda(RenglonesCaptura::BusquedaCuenta(FG, col, FG.Row(), nivel));
}

// ---- Totals --------------------------------------------------------------------------------------------

void SolicitudMaterial::CalculaTotales()
{
    if (col.total == 0) return;
    try {
        const bool antes = CargandoSolicitud;
        CargandoSolicitud = true;
        const bool conPrecio = EsTipoConPrecio();
        // The reprint window shows ZORUMAS DE VELASMO its prices to the cent and moves the
        // stray cent for every company.
        const bool zorumas = NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive);
        const RenglonesCaptura::Totales totales = RenglonesCaptura::CalculaTotales(
            FG, c, col, !zorumas || Reimpresion, Reimpresion && zorumas ? "#,##0.00" : "#,##0.0000");
        SubtotalSolicitud = totales.subtotal;
        TodoConPrecio = conPrecio;
        for (int r = 1; conPrecio && r < FG.Rows(); ++r)
            if (!EsRenglonVacio(r) && ValorCelda(r, col.importe) < *Decimal::parse(u"0.001")) TodoConPrecio = false;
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
        RenglonesCaptura::AgrupaRenglones(FG, col, UltimoRenglonCapturado, RenglonesMinimos);
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

} // namespace talvero
