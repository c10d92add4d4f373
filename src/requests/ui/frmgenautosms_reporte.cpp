// frmLimpiarHistorialPSR: the window "Limpiar Historial" (menu InventarioReorden2).
// frmGenAutoSMS_Reporte: the window "SOLICITUDES GENERADAS AUTOMÁTICAMENTE".
#include "requests/ui/frmgenautosms_reporte.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "requests/reorden.h"
#include "requests/ui/controles_compras.h"
#include "requests/ui/entregasolicitud.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Shared by both windows of this file. The caption gets padre as its parent here, while caja and
// nombre must already exist; the name takes the spare width. The row comes back without a parent,
// and the caller's addLayout takes it over.
QHBoxLayout* filaAlmacen(QWidget* padre, sText* caja, QLabel* nombre)
{
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Almacén"), padre));
    fila->addWidget(caja);
    fila->addWidget(nombre, 1);
    return fila;
}

} // namespace

// Builds the controls once and leaves what depends on the report type (titles, columns, whether
// btnMostrar is visible) to setTipoReporte at the end.
frmGenAutoSMS_Reporte::frmGenAutoSMS_Reporte(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGenAutoSMS_Reporte"));
    // Created before the warehouse box because CajaAlmacen receives it.
    lblAlmacen = new QLabel(this);
    txtAlmacen = CajaAlmacen(this, lblAlmacen);
    Frame1 = new QGroupBox(this);
    FG = RejillaEnMarco(Frame1, 700, 300);
    FG->setFlexSelectionMode(flexSelectionByRow);
    btnGenerar = BotonCompras(this, QStringLiteral("btnGenerar"), QStringLiteral("&Generar"));
    btnMostrar = BotonCompras(this, QStringLiteral("btnMostrar"), QStringLiteral("&Mostrar"));
    btnImprimir = BotonCompras(this, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnSalir = BotonCompras(this, QStringLiteral("btnSalir"), QStringLiteral("&Salir"));
    // Both stay off until btnGenerar_Click has rows to show.
    btnMostrar->setEnabled(false);
    btnImprimir->setEnabled(false);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnGenerar);
    botones->addStretch();
    botones->addWidget(btnMostrar);
    botones->addWidget(btnImprimir);
    botones->addWidget(btnSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filaAlmacen(this, txtAlmacen, lblAlmacen));
    todo->addWidget(Frame1, 1);
    todo->addLayout(botones);
    resize(760, 480);
    connect(btnGenerar, &chameleonButton::Click, this, [this] { btnGenerar_Click(); });
    connect(btnMostrar, &chameleonButton::Click, this, &frmGenAutoSMS_Reporte::btnMostrar_Click);
    connect(btnImprimir, &chameleonButton::Click, this, &frmGenAutoSMS_Reporte::btnImprimir_Click);
    connect(btnSalir, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    // A double click takes the same path as the button, even for a type whose button is hidden, so
    // the checks are in btnMostrar_Click itself.
    connect(FG, &FlexGrid::DblClick, this, &frmGenAutoSMS_Reporte::btnMostrar_Click);
    // Must come last: it writes to Frame1, btnMostrar and FG.
    setTipoReporte(0);
}

// Changing the type also empties the listing, since the loaded rows fit the columns of the
// previous type.
void frmGenAutoSMS_Reporte::setTipoReporte(int tipo)
{
    // Anything outside 0 to 2 falls back to 0, so both 3 and -1 select report 0.
    tipo_ = tipo >= 0 && tipo <= 2 ? tipo : 0;
    const Reorden::TipoReporte& r = Reorden::Reporte(tipo_);
    setWindowTitle(r.tituloVentana);
    Frame1->setTitle(r.marco);
    btnMostrar->setVisible(r.muestraSolicitud);
    INICIALIZA();
}

// Leaves the grid with the header row of the current type only. filas_ is cleared with it so that
// both hold the same rows, which the range check in btnMostrar_Click relies on.
void frmGenAutoSMS_Reporte::INICIALIZA()
{
    const Reorden::TipoReporte& r = Reorden::Reporte(tipo_);
    filas_.clear();
    FG->setCols(int(r.columnas.size()));
    FG->setRows(1);
    for (int c = 0; c < r.columnas.size(); ++c) {
        FG->setTextMatrix(0, c, r.columnas.at(c).encabezado);
        FG->setColAlignment(c, r.columnas.at(c).alineacion);
        FG->setColWidth(c, r.columnas.at(c).ancho);
        // A column of width 0 is hidden, not left out, so grid column numbers still match the
        // positions in r.columnas.
        FG->setColumnHidden(c, r.columnas.at(c).ancho == 0);
    }
}

// Only a read that returns rows replaces the listing; a blank warehouse, an error or an empty
// result returns false and leaves the previous rows in place.
bool frmGenAutoSMS_Reporte::btnGenerar_Click()
{
    if (txtAlmacen->text().trimmed().isEmpty()) return false;
    QList<QStringList> filas;
    try {
        filas = Reorden::FilasReporte(gCnn, tipo_, MenuModulo::ValLargo(txtAlmacen->text()));
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return false;
    }
    if (filas.isEmpty()) {
        MsgBox(QStringLiteral("No se encontraron registros para mostrar"), vbInformation, QStringLiteral("REPORTE"));
        return false;
    }
    // Clears filas_ too, so the new rows have to be stored after this call.
    INICIALIZA();
    filas_ = filas;
    // Row 0 is the header: 12 records need 13 grid rows, and record r goes to row r + 1.
    FG->setRows(int(filas.size()) + 1);
    for (int r = 0; r < filas.size(); ++r)
        for (int c = 0; c < filas.at(r).size(); ++c)
            FG->setTextMatrix(r + 1, c, filas.at(r).at(c));
    AjustaColumnas(FG);
    btnMostrar->setEnabled(true);
    btnImprimir->setEnabled(true);
    return true;
}

void frmGenAutoSMS_Reporte::btnMostrar_Click()
{
    const Reorden::TipoReporte& r = Reorden::Reporte(tipo_);
    const int renglon = FG->Row();
    // Row 0 is the header, so with 5 records only rows 1 to 5 pass; with nothing loaded no row
    // does.
    if (!r.muestraSolicitud || renglon < 1 || renglon > filas_.size()) return;
    const qint32 folio = MenuModulo::ValLargo(FG->TextMatrix(renglon, r.columnaFolio));
    // A negative columnaCodigo means this type has no product column; an empty code is then handed
    // over.
    const QString codigo = r.columnaCodigo >= 0 ? FG->TextMatrix(renglon, r.columnaCodigo) : QString();
    EntregaSolicitud::MuestraInhabilitada(folio, codigo);
}

// Prints the stored rows, not the grid, with the layout chosen by tipo_.
void frmGenAutoSMS_Reporte::btnImprimir_Click()
{
    Reorden::ImprimeReporte(tipo_, filas_, sPrinter());
}

// ---- Clearing the history ----------------------------------------------------------------------------

frmLimpiarHistorialPSR::frmLimpiarHistorialPSR(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLimpiarHistorialPSR"));
    setWindowTitle(QStringLiteral("Limpiar Historial"));
    lblAlmacen = new QLabel(this);
    txtAlmacen = CajaAlmacen(this, lblAlmacen);
    btnLimpiar = BotonCompras(this, QStringLiteral("btnLimpiar"), QStringLiteral("&Limpiar"));
    btnSalir = BotonCompras(this, QStringLiteral("btnSalir"), QStringLiteral("&Salir"));
    auto* botones = FilaBotones({btnLimpiar, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filaAlmacen(this, txtAlmacen, lblAlmacen));
    todo->addStretch();
    todo->addLayout(botones);
    resize(520, 150);
    connect(btnLimpiar, &chameleonButton::Click, this, [this] { btnLimpiar_Click(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { CierraVentana(this); });
}

// The work and the returned answer are those of LimpiaHistorial; the window only supplies the
// warehouse number and its own title.
bool frmLimpiarHistorialPSR::btnLimpiar_Click()
{
    return Reorden::LimpiaHistorial(gCnn, MenuModulo::ValLargo(txtAlmacen->text()), windowTitle());
}

} // namespace talvero
