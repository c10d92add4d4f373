/*
 * Lets the clerk pick which payment requests of a report go to the printer. Elige runs the whole
 * exchange: it queries the requests, stops early on an error or an empty result, and otherwise
 * fills a modal chooser and waits for it. Llena writes one grid row per request, and Elegidas
 * reads the ticked rows back as text, so the grid is the only record of the choice. The outcome
 * travels through resultado_, which Elige returns once the dialog has closed.
 */
#include "purchasing/ui/frmrepocdirectassolicpagoseleccionar.h"

#include "controls/ui/chameleonbutton.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "requests/ui/controles_compras.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvero {

using ReportesCompras::Resultado;

frmRepOCDirectasSolicPagoSeleccionar::frmRepOCDirectasSolicPagoSeleccionar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRepOCDirectasSolicPagoSeleccionar"));
    setWindowTitle(QStringLiteral("Seleccionar"));
    fgDatos = new FlexGrid(this);
    fgDatos->setObjectName(QStringLiteral("fgDatos"));
    fgDatos->setFixedRows(1);
    fgDatos->setCols(kColumnas);
    fgDatos->setRows(1);
    struct Titulo {
        const char* texto;
        int ancho;
    };
    // The entries follow the order of the Columna enum, since the loop below uses its index both
    // here and as the grid column. A column added to the enum needs its title and width at the
    // same position.
    static const Titulo titulos[kColumnas] = {{"Sel", 500},           {"Folio", 1000},   {"Fecha Elab.", 1300},
                                              {"Fecha Solic.", 1300}, {"Factura", 1500}, {"Proveedor", 4500},
                                              {"Importe", 1500}};
    for (int c = 0; c < kColumnas; ++c) {
        fgDatos->setTextMatrix(0, c, QString::fromUtf8(titulos[c].texto));
        fgDatos->setColWidth(c, titulos[c].ancho);
        // Only the tick takes input.
        fgDatos->setColLocked(c, c != cSel);
    }
    fgDatos->setColDataType(cSel, flexDTBoolean);
    fgDatos->setColAlignment(cImporte, flexAlignRightCenter);
    // Editing is switched on for the whole grid, so the column locks set in the loop are what
    // confine it to the Sel column.
    fgDatos->setEditable(true);
    btnAceptar = BotonCompras(this, QStringLiteral("btnAceptar"), QStringLiteral("&Aceptar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fgDatos);
    todo->addLayout(botones);
    resize(900, 420);
    connect(btnAceptar, &chameleonButton::Click, this, [this] { btnAceptar_Click(); });
}

void frmRepOCDirectasSolicPagoSeleccionar::Llena(const QList<ReportesCompras::SolicitudDirecta>& solicitudes)
{
    // One row more than the requests, for the heading: three requests make four rows, and request
    // i sits on row i + 1.
    fgDatos->setRows(int(solicitudes.size()) + 1);
    const auto fecha = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    for (int i = 0; i < solicitudes.size(); ++i) {
        const ReportesCompras::SolicitudDirecta& s = solicitudes.at(i);
        const int r = i + 1;
        fgDatos->setTextMatrix(r, cSel, QStringLiteral("1"));
        fgDatos->setTextMatrix(r, cFolio, QString::number(s.folio));
        fgDatos->setTextMatrix(r, cFechaElab, fecha(s.fechaElaboracion));
        fgDatos->setTextMatrix(r, cFechaSolic, fecha(s.fechaSolicitud));
        fgDatos->setTextMatrix(r, cFactura, s.factura);
        fgDatos->setTextMatrix(r, cProveedor, s.proveedor);
        fgDatos->setTextMatrix(r, cImporte, printmask::formatoNumero(s.importe, u"#,##0.00"));
    }
    if (fgDatos->Rows() > 1) fgDatos->Select(1, cSel);
}

QList<QStringList> frmRepOCDirectasSolicPagoSeleccionar::Elegidas() const
{
    QList<QStringList> filas;
    for (int r = 1; r < fgDatos->Rows(); ++r) {
        // The tick is compared with the same "1" that Llena writes, so both places must change
        // together. Row 0 is skipped because it holds the headings.
        if (fgDatos->TextMatrix(r, cSel) != u"1") continue;
        QStringList fila;
        // Every column is copied, Sel included, so a position in the list equals the Columna
        // value: fila[cFolio] is the folio.
        for (int c = 0; c < kColumnas; ++c)
            fila << fgDatos->TextMatrix(r, c);
        filas << fila;
    }
    return filas;
}

void frmRepOCDirectasSolicPagoSeleccionar::btnAceptar_Click()
{
    const QList<QStringList> filas = Elegidas();
    // The chooser goes before the listing ends: the preview comes to the front alone.
    accept();
    resultado_ = ReportesCompras::ImprimeSolicitudesElegidas(sPrinter(), filtros_, filas);
}

Resultado frmRepOCDirectasSolicPagoSeleccionar::Elige(QWidget* ventana, const ReportesCompras::Filtros& filtros)
{
    QList<ReportesCompras::SolicitudDirecta> solicitudes;
    try {
        solicitudes = ReportesCompras::SolicitudesDirectas(gCnn, filtros);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return Resultado::Error;
    }
    if (solicitudes.isEmpty()) {
        MsgBox(QStringLiteral("No se encontraron informacón con esos criterios, Verifique..."), vbCritical,
               QStringLiteral("OC Directas con Solicitud de pago"));
        return Resultado::SinDatos;
    }
    // The chooser lives on the stack, and exec returns only after btnAceptar_Click has finished,
    // so resultado_ is final when it is read. The filters must be set before exec, because that
    // handler passes them on to the printing.
    frmRepOCDirectasSolicPagoSeleccionar chooser(ventana);
    chooser.filtros_ = filtros;
    chooser.Llena(solicitudes);
    GLOBALES::CentraForma(&chooser);
    chooser.exec();
    return chooser.resultado_;
}

} // namespace talvero
