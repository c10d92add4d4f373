// The receipt window's header boxes: entering, changing and leaving them, the date check, the
// supplier check and, on leaving the order box, the order intake (CargarOrdenCompra).
#include "inventory/entradacompra.h"

#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero {

using namespace exc;

namespace {

bool esImpuestoDeGasto(int caja)
{
    return caja >= kIvaFlete && caja <= kIvaAgencia && (caja - kIvaFlete) % 2 == 0;
}
bool esGasto(int caja)
{
    return caja >= kFlete && caja <= kAgencia && (caja - kFlete) % 2 == 0;
}

} // namespace

// The toolbar while a box of a new or captured receipt is being changed.
void EntradaCompra::barraEdicion()
{
    EstadoBarra& b = Barra();
    b.viCANCELAR = HuboCambios;
    b.upGUARDAR = HuboCambios;
    b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upSIGUIENTE = false;
    b.upOTRO = EsNueva();
    AplicaBarra();
    c.Habilita(btnIMPRIMIR, false);
    c.Habilita(Command5, false);
}

void EntradaCompra::EntraCaja(int caja)
{
    if (OmiteRevision) {
        OmiteRevision = false;
        return;
    }
    if (caja == kFolio && EsNueva()) {
        // The folio is settled first: the rest of the receipt waits until the box is left.
        for (int i = kFlete; i <= kReferencia; ++i)
            c.Habilita(rtxtbox1(i), false);
        FG.Habilita(false);
    } else if (caja == kFecha) {
        if (EsNueva() && Fecha().isNull()) c.FijaTexto(rtxtbox1(kFecha), hoy());
    } else if (caja == kOrden) {
        OrdenAlEntrar = Orden();
    } else if (esImpuestoDeGasto(caja)) {
        c.FijaTexto(rtxtbox1(caja), QString());
        const Decimal gasto = ValorCaja(caja - 1);
        if (!gasto.isZero() && !TasaGastos.isZero())
            c.FijaTexto(rtxtbox1(caja), (gasto * TasaGastos / Decimal(100)).toString());
    }
}

void EntradaCompra::CambiaCaja(int caja)
{
    if (caja != kFolio) HuboCambios = true;
    if (EsPosteada()) return;
    barraEdicion();
    if (caja == kOrden) OrdenCambiada = true;
}

void EntradaCompra::Option1_Click(int)
{
    HuboCambios = true;
    if (!EsPosteada() && !EsCancelada()) barraEdicion();
}

void EntradaCompra::TeclaEnCaja(int caja, int& tecla)
{
    constexpr int kEsc = 27, kF2 = 113, kF3 = 114;
    if (caja == kFolio && tecla == kEsc) {
        OmiteRevision = false;
        tecla = 0;
        ventana.Cierra();
        return;
    }
    if (caja == kProveedor && (tecla == kF2 || tecla == kF3)) {
        tecla = 0;
        BuscaProveedor();
        return;
    }
    if (tecla == kEsc &&
        (caja == kOrden || caja == kProveedor || (caja >= kFlete && caja <= kIvaAgencia) || caja == kDescuento1 + 2))
        OmiteRevision = true;
}

void EntradaCompra::CargarOrdenCompra(int caja)
{
    if (Cerrando) return;
    if (caja == kFolio) {
        for (int i : {kFecha, kOrden, kObservaciones})
            c.Habilita(rtxtbox1(i), true);
        if (!EsPosteada() && !EsCancelada()) {
            for (int i = kFlete; i <= kReferencia; ++i)
                c.Habilita(rtxtbox1(i), true);
            for (int i : {kImportacion, kIvaImportacion, kAgencia, kIvaAgencia})
                c.Habilita(rtxtbox1(i), TipoProveedor == 3 || EsNueva());
            FG.Habilita(true);
        }
    }
    if (OmiteRevision) {
        OmiteRevision = false;
        return;
    }
    if (caja == kFolio) {
        if (Folio() < 1) {
            c.Foco(rtxtbox1(kFolio));
            return;
        }
        OperaEntrada(1);
        return;
    }
    if (EsPosteada() || EsCancelada()) return;
    if (caja == kFecha) {
        RevisaFecha();
    } else if (caja == kOrden) {
        IntakeOrden();
    } else if (caja == kProveedor) {
        RevisaProveedor();
    } else if (esGasto(caja)) {
        CalculaTotales();
        if (!ValorCaja(caja).isZero()) return;
        // An expense of 0 needs no tax (the window's Tab passes its box by, on to the next
        // expense and, after the last one, to the boxes that follow the expenses).
        c.FijaTexto(rtxtbox1(caja + 1), QString());
        c.FijaTexto(Label3((caja - kFlete) / 2), QString());
    } else if (esImpuestoDeGasto(caja)) {
        const Decimal gasto = ValorCaja(caja - 1);
        const int etiqueta = (caja - kIvaFlete) / 2;
        c.FijaTexto(Label3(etiqueta), gasto.isZero() ? QString() : Inventario::TextoImporte(gasto + ValorCaja(caja)));
        CalculaTotales();
    }
}

// The date check: a date typed before the process date needs the supervisor to lower it, and a
// date after today becomes today. A stored receipt keeps the date it has: only a date the user
// changed is asked about, and a refused one goes back to the receipt's own (today's for a new
// receipt).
void EntradaCompra::RevisaFecha()
{
    const QDate fecha = Fecha();
    const QString anterior = FechaGuardada.isValid() ? FechaGuardada.toString(QStringLiteral("dd/MM/yyyy")) : hoy();
    if (!fecha.isValid()) {
        c.FijaTexto(rtxtbox1(kFecha), anterior);
        return;
    }
    if (fecha == FechaGuardada) return;
    if (fecha < gFechaProceso.date() && !EsPosteada()) {
        if (!cambioFechaProceso(fecha)) c.FijaTexto(rtxtbox1(kFecha), anterior);
        return;
    }
    if (fecha > QDate::currentDate()) c.FijaTexto(rtxtbox1(kFecha), hoy());
}

// The question about a document dated before the process date: true when the supervisor lowered
// the process date to the document's date or before.
bool EntradaCompra::cambioFechaProceso(const QDate& fecha)
{
    const int r = MsgBox(QStringLiteral("La fecha mínima de proceso es mayor a la indicada en el documento. ¿Desea "
                                        "modificar la fecha mínima de proceso? (Necesitará la clave de supervisor)"),
                         vbYesNoCancel + vbQuestion);
    if (r != vbYes) return false;
    ve().CambiaFechaProceso();
    return !(gFechaProceso.date() > fecha);
}

void EntradaCompra::RevisaProveedor()
{
    const qint32 clave = MenuModulo::ValLargo(c.Texto(rtxtbox1(kProveedor)));
    const std::optional<Inventario::ProveedorEntrada> p =
        clave >= 1 ? Inventario::LeeProveedor(clave) : std::optional<Inventario::ProveedorEntrada>();
    if (!p) {
        MsgBox(QStringLiteral("Indique la Clave correcta del Proveedor..."), vbCritical, QStringLiteral("ERROR"));
        c.Foco(rtxtbox1(kProveedor));
        return;
    }
    c.FijaTexto(lblProveedor, p->nombre);
    TipoProveedor = p->tipo;
    for (int i = 0; i < 6; ++i) {
        const Decimal& d = p->descuentos[size_t(i)];
        c.FijaTexto(rtxtbox1(kDescuento1 + i), d.isZero() ? QString() : d.toString());
        c.Habilita(rtxtbox1(kDescuento1 + i), !d.isZero());
    }
    for (int i : {kImportacion, kIvaImportacion, kAgencia, kIvaAgencia})
        c.Habilita(rtxtbox1(i), p->tipo == 3);
    if (EsNueva()) {
        Barra().upGUARDAR = true;
        AplicaBarra();
    }
}

void EntradaCompra::IntakeOrden()
{
    const qint32 orden = Orden();
    if (orden < 1) {
        ui().beep();
        c.Foco(rtxtbox1(kOrden));
        return;
    }
    bool noExiste = false;
    const bool propia = !EsNueva() && orden == OrdenGuardada;
    const std::optional<Inventario::OrdenEntrada> o =
        Inventario::ValidaOrdenCompra(orden, c.Texto(rtxtbox1(kOrden)), &noExiste, propia);
    if (!o) {
        c.Foco(rtxtbox1(kOrden));
        return;
    }
    AlmacenEntrega = o->almacen;
    c.FijaTexto(rtxtbox1(kProveedor), QString::number(o->proveedor));
    if (o->nombreProveedor) c.FijaTexto(lblProveedor, *o->nombreProveedor);
    // A new receipt's supplier box stays closed: the check its leaving would run (the supplier's
    // discounts and type, Guardar) runs on the order's supplier here.
    if (EsNueva() && !c.Habilitado(rtxtbox1(kProveedor))) RevisaProveedor();
    bool hayRenglones = false;
    const QList<Inventario::RenglonEntrada> lineas = Inventario::RenglonesDeOrden(orden, AlmacenEntrega, &hayRenglones);
    if (!hayRenglones) {
        c.Foco(rtxtbox1(kOrden));
        return;
    }
    if (!OrdenCambiada) return;
    if (!celdaVacia(0, cImporte)) {
        if (MsgBox(QStringLiteral("Se cambió la ORDEN DE COMPRA y la ENTRADA ya tiene información. Los datos de los "
                                  "productos se CAMBIARAN por la nueva Orden de Compra, desea realizar los CAMBIOS ?"),
                   vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("CAMBIO")) == vbNo) {
            c.Foco(rtxtbox1(kOrden));
            return;
        }
        // The former order gets back what this receipt took from it when the receipt is saved
        // with the new order (OrdenGuardada); nothing is written before.
        for (int r = 0; r < Renglones(); ++r)
            VaciaRenglon(r);
    }
    NumRenglones = 0;
    PendienteIntake = Decimal();
    for (const Inventario::RenglonEntrada& l : lineas) {
        MuestraRenglon(NumRenglones, l);
        PendienteIntake += l.porRecibir;
        ++NumRenglones;
        if (Renglones() <= NumRenglones) FG.AddItem();
    }
    CalculaTotales();
    if (c.Visible(rtxtbox1(kReferencia))) c.Foco(rtxtbox1(kReferencia));
    OrdenCambiada = false;
}

void EntradaCompra::BuscaProveedor()
{
    LocalizarCampos l = CamposBusqueda(QStringLiteral("Catálogo de PROVEEDORES"), QStringLiteral("GEN_Proveedor"),
                                       QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), 6);
    l.FldFind = 1;
    OmiteRevision = true;
    const QString clave = ve().Localiza(l, QString());
    OmiteRevision = false;
    if (MenuModulo::ValLargo(clave) > 0) {
        c.FijaTexto(rtxtbox1(kProveedor), clave);
        HuboCambios = true;
        RevisaProveedor();
        c.Foco(rtxtbox1(c.Visible(rtxtbox1(kReferencia)) ? kReferencia : kObservaciones));
    } else {
        c.Foco(rtxtbox1(kProveedor));
    }
}

} // namespace talvero
