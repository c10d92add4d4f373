// frmGenerarConcentradoSol: the window "Concentrado de Solicitudes de MATERIALES y SERVICIOS" (menu GENERACONCENTRADO).
#include "requests/ui/frmgenerarconcentradosol.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/listado.h"
#include "requests/ui/controles_compras.h"
#include "requests/ui/globosolicitud.h"
#include "core/platform/vbkeys.h"
#include "core/ui/columnas_rejilla.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The single text form for quantities, used when the table is filled and after an edit, so both
// look alike. It affects only the cell: typing 1.23456 shows 1.235, while productos_ keeps the
// full figure.
QString cantidad(const Decimal& d)
{
    return d.rounded(3).toString(3);
}

// A free function because its result is an argument of the base constructor, which runs before any
// member of the window exists. The grouping parameter is read at that moment, so an open window
// keeps the setting it was built with.
FiltroSolicitudes::Config configConcentrado()
{
    FiltroSolicitudes::Config config;
    config.nombresEmpresa = true;
    config.persona = true;
    config.agrupador = Parametros.PAR_AgrupadorEnSMS;
    return config;
}

} // namespace

// The base class brings the filter, the list FG and its buttons; this adds the check column, the
// product frame and the edit rules. The rules matter because productos_, not the grid, is what
// gets printed and generated.
frmGenerarConcentradoSol::frmGenerarConcentradoSol(QWidget* parent)
    : ListaConcentrado(QStringLiteral("frmGenerarConcentradoSol"),
                       QStringLiteral("Concentrado de Solicitudes de MATERIALES y SERVICIOS"), configConcentrado(),
                       parent)
{
    EncabezaRejilla(FG, Concentrado::EncabezadosCandidatos(), Concentrado::AnchosCandidatos());
    // Shown as a check box; btnPROCESAR_Click recognises a ticked row by the text "1".
    FG->setColDataType(Concentrado::CanIncluir, flexDTBoolean);
    FG->setEditable(true); // the check column only (BeforeEdit)
    FG->setMinimumSize(900, 260);

    fraSeleccion = new QGroupBox(QStringLiteral("Selección productos y cantidades a solicitar:"), this);
    fraSeleccion->setObjectName(QStringLiteral("fraSeleccion"));
    fgProductos = new FlexGrid(fraSeleccion);
    fgProductos->setObjectName(QStringLiteral("fgProductos"));
    EncabezaRejilla(fgProductos,
                    {QStringLiteral("Codigo"), QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                     QStringLiteral("Solicitados"), QStringLiteral("Existencia"), QStringLiteral("Diferencia"),
                     QStringLiteral("Pedir")},
                    {1500, 4200, 1300, 1200, 1200, 1200, 1200});
    // From column 3 on the cells are quantities.
    for (int c = 3; c < fgProductos->Cols(); ++c)
        fgProductos->setColAlignment(c, flexAlignRightCenter);
    fgProductos->setEditable(true);
    btnImprimir = BotonCompras(fraSeleccion, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnCancelar = BotonCompras(fraSeleccion, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    btnGenerar = BotonCompras(fraSeleccion, QStringLiteral("btnGenerar"), QStringLiteral("&Generar"));
    txtConsecutivo = new sText(fraSeleccion);
    txtConsecutivo->setObjectName(QStringLiteral("txtConsecutivo"));
    // For display only: btnPROCESAR_Click clears it and btnGenerar_Click writes the folio.
    txtConsecutivo->setReadOnly(true);
    txtConsecutivo->setFocusPolicy(Qt::NoFocus);
    txtConsecutivo->setMaximumWidth(txtConsecutivo->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);
    auto* pie = new QHBoxLayout;
    pie->addWidget(new QLabel(QStringLiteral("Consecutivo SMS"), fraSeleccion));
    pie->addWidget(txtConsecutivo);
    pie->addStretch();
    pie->addWidget(btnImprimir);
    pie->addWidget(btnGenerar);
    pie->addWidget(btnCancelar);
    auto* marco = new QVBoxLayout(fraSeleccion);
    marco->addWidget(fgProductos, 1);
    marco->addLayout(pie);

    // The frame shows in front of the list while it is open.
    pila_ = new QStackedWidget(this);
    // The first page added becomes the current one, so the window opens on the list.
    pila_->addWidget(FG);
    pila_->addWidget(fraSeleccion);

    Dispone(filtro->txtHoraFIN, pila_);
    resize(1060, 640);

    connect(btnPROCESAR, &chameleonButton::Click, this, [this] { btnPROCESAR_Click(); });
    connect(btnImprimir, &chameleonButton::Click, this, [this] { btnImprimir_Click(); });
    connect(btnCancelar, &chameleonButton::Click, this, [this] { btnCancelar_Click(); });
    connect(btnGenerar, &chameleonButton::Click, this, [this] { btnGenerar_Click(); });
    // Only the Incluir box of a listed row can be ticked; only the quantity to order can be
    // changed, with figures and a point. The cursor shows which cell takes an edit.
    EditaSolo(FG, ColoresConcentrado(), [this](int renglon, int columna) {
        // A row without a date holds no request, so its box cannot be ticked.
        return columna == Concentrado::CanIncluir &&
               !FG->TextMatrix(renglon, Concentrado::CanFecha).trimmed().isEmpty();
    });
    EditaSolo(fgProductos, ColoresConcentrado(), [this](int renglon, int columna) {
        // Only rows backed by an entry of productos_ take an edit.
        return columna == ColPedir && renglon >= 1 && renglon <= productos_.size();
    });
    connect(fgProductos, &FlexGrid::KeyPressEdit, this, [](int, int, int& tecla) {
        // No minus sign gets through, so a negative quantity cannot be typed. Backspace, Enter and
        // Escape must pass for the cell to be corrected, accepted or abandoned. A second point is
        // not stopped here; ValidateEdit judges the whole text.
        const bool valida = (tecla >= '0' && tecla <= '9') || tecla == '.' || tecla == vbKeyBack ||
                            tecla == vbKeyReturn || tecla == vbKeyEscape;
        if (!valida) tecla = 0;
    });
    connect(fgProductos, &FlexGrid::ValidateEdit, this, [this](int, int, bool& cancelar) {
        const QString texto = fgProductos->EditText().trimmed();
        // An empty cell is accepted and AfterEdit turns it into 0; other text must parse as a
        // number or the edit is refused.
        cancelar = !texto.isEmpty() && !Decimal::parse(texto).has_value();
    });
    connect(fgProductos, &FlexGrid::AfterEdit, this, [this](int renglon, int columna) {
        // The row is used as an index below, so it has to lie within productos_: row 3 changes
        // entry 2.
        if (columna != ColPedir || renglon < 1 || renglon > productos_.size()) return;
        const Decimal pedir = Decimal::parse(fgProductos->TextMatrix(renglon, ColPedir).trimmed()).value_or(Decimal(0));
        productos_[renglon - 1].pedir = pedir;
        fgProductos->setTextMatrix(renglon, ColPedir, cantidad(pedir));
    });
    EncabezadoEnNegrita(this, fgProductos);
}

// Goes back to the list page before filling it, in case the product frame is open.
bool frmGenerarConcentradoSol::btnListar_Click()
{
    Concentrado::FiltroCandidatos f;
    filtro->Llena(f);
    muestraFrame(false);
    return Lista([&](const db::Dialect& d) { return Concentrado::ConsultaCandidatos(f, d); },
                 Concentrado::TextosCandidato);
}

void frmGenerarConcentradoSol::MuestraProductos()
{
    Productos(Concentrado::CanSolicitud, ListadoSolicitudes::Globo::Concentrado, filtro->lblPERSONA, 7400,
              QStringLiteral("Tahoma"));
}

// Collects the ticked requests, sums their products and opens the frame. fuentes_ and productos_
// change only once the read has succeeded with rows, so an early exit leaves the previous pair
// untouched.
bool frmGenerarConcentradoSol::btnPROCESAR_Click()
{
    QList<qint32> elegidas;
    // Stops at the last listed row, and at the end of the grid should it have fewer rows.
    for (int r = 1; r <= renglones_ && r < FG->Rows(); ++r)
        if (FG->TextMatrix(r, Concentrado::CanIncluir) == QStringLiteral("1"))
            elegidas << MenuModulo::ValLargo(FG->TextMatrix(r, Concentrado::CanSolicitud));
    // One request alone leaves nothing to consolidate.
    if (elegidas.size() < 2) {
        MsgBox(QStringLiteral("Debe seleccionar por lo menos 2 SOLICITUDES DE MATERIALES Y SERVICIOS."), vbInformation,
               windowTitle());
        FG->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The empty optional marks a failed read, which is different from a successful read without
    // products; only the latter gets the message below.
    const auto productos =
        conErrores([&] { return std::optional<QList<Concentrado::Producto>>(Concentrado::Productos(gCnn, elegidas)); },
                   std::optional<QList<Concentrado::Producto>>());
    if (!productos) return false;
    if (productos->isEmpty()) {
        MsgBox(QStringLiteral("No se encontro información para mostrar."), vbInformation, windowTitle());
        return false;
    }
    // Stored together so that the requests marked later are exactly those whose products are in
    // the table.
    fuentes_ = elegidas;
    productos_ = *productos;
    llenaProductos();
    // A newly summed table counts as not printed, so btnGenerar_Click will ask about it.
    impreso_ = false;
    txtConsecutivo->clear();
    muestraFrame(true);
    fgProductos->setFocus(Qt::OtherFocusReason);
    return true;
}

// Writes productos_ to the grid, entry i to row i + 1 under the header.
void frmGenerarConcentradoSol::llenaProductos()
{
    fgProductos->setRows(int(productos_.size()) + 1);
    for (int i = 0; i < productos_.size(); ++i) {
        const Concentrado::Producto& p = productos_.at(i);
        // The order must follow the headings set in the constructor, with pedir at position
        // ColPedir (6), where the edit rules expect it.
        const QStringList fila{p.codigo,
                               p.descripcion,
                               p.unidad,
                               cantidad(p.solicitados),
                               cantidad(p.existencia),
                               cantidad(p.Diferencia()),
                               cantidad(p.pedir)};
        for (int c = 0; c < fila.size(); ++c)
            fgProductos->setTextMatrix(i + 1, c, fila.at(c));
    }
    AjustaColumnas(fgProductos);
}

// Listar and Procesar are off while the frame is open, so the user cannot replace the list or the
// chosen requests underneath the table being edited.
void frmGenerarConcentradoSol::muestraFrame(bool visible)
{
    // The casts give both branches the common type that the conditional operator needs.
    pila_->setCurrentWidget(visible ? static_cast<QWidget*>(fraSeleccion) : static_cast<QWidget*>(FG));
    btnListar->setEnabled(!visible);
    btnPROCESAR->setEnabled(!visible);
}

// Takes the quantities from productos_, so finished edits are included; an error gives false.
bool frmGenerarConcentradoSol::btnImprimir_Click()
{
    impreso_ = true;
    return conErrores([&] { return Concentrado::ImprimeProductos(productos_, sPrinter(), windowTitle()); }, false);
}

// Only switches the page: the ticks in the list remain, so the selection can be adjusted and
// processed again, which replaces fuentes_ and productos_.
void frmGenerarConcentradoSol::btnCancelar_Click()
{
    muestraFrame(false);
    FG->setFocus(Qt::OtherFocusReason);
}

// Proposes a folio, checks the process date, offers the printout, writes the consolidation and
// then resets the window. Each early return hands back a result that is not Generada and leaves
// the chosen requests and quantities as they were.
Concentrado::Resultado frmGenerarConcentradoSol::btnGenerar_Click()
{
    Concentrado::Resultado r;
    // Empty before the first Procesar and again after a successful generation, so the same
    // requests are not generated twice from here.
    if (fuentes_.isEmpty()) return r;
    // Closes the cell editor first, so that a quantity still being typed reaches productos_ before
    // it is printed or written.
    fgProductos->TerminaEdicion();
    // The folio proposed.
    qint32 folio = Parametros.PAR_FolioInicialSMS;
    try {
        folio = Concentrado::FolioPropuesto(gCnn);
    } catch (const std::exception& e) {
        // When this returns true the window closes and nothing is generated; otherwise the work
        // goes on with the initial folio from the parameters.
        if (Concentrado::AvisaFalloDeFolio(e)) {
            CierraVentana(this);
            return r;
        }
    }
    txtConsecutivo->setText(QString::number(folio));
    // Stops when the process date is even one day ahead of the system clock. The same day passes,
    // and an unset date skips the check.
    if (gFechaProceso.isValid() && gFechaProceso.date() > QDate::currentDate()) {
        MsgBox(QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. "), vbQuestion);
        return r;
    }
    // Asked only if this table has not been printed; either answer continues with the generation.
    if (!impreso_ && MsgBox(QStringLiteral("No a impreso el Listado de Productos del concentrado, ¿Desea imprimirlo?"),
                            vbYesNo + vbQuestion, windowTitle()) == vbYes)
        btnImprimir_Click();
    Concentrado::Generacion g;
    g.fuentes = fuentes_;
    g.productos = productos_;
    g.agrupador = filtro->Agrupador();
    // Taken after the questions, so time spent on an open message does not make it stale.
    g.momento = QDateTime::currentDateTime();
    r = Concentrado::GeneraConcentrado(g, folio, windowTitle());
    // On any other outcome the frame stays open with its quantities, ready for another attempt.
    if (r.estado != Concentrado::Resultado::Generada) return r;
    // The folio in the result replaces the proposed one shown until now.
    txtConsecutivo->setText(QString::number(r.folio));
    // The list still shows the requests just consolidated, so it is emptied; Listar has to be
    // pressed again to see the remaining ones.
    VaciaRenglones(FG, renglones_, FG->Cols());
    fuentes_.clear();
    productos_.clear();
    fgProductos->setRows(1);
    muestraFrame(false);
    filtro->txtClaveDire->setFocus(Qt::OtherFocusReason);
    return r;
}

} // namespace talvero
