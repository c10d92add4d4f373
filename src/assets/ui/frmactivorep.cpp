// frmActivoRep: the window "Libro de Inventarios de Bienes Muebles e Inmuebles" (menu Activo_Reporte).
#include "assets/ui/frmactivorep.h"

#include "controls/ui/filabotones.h"
#include "assets/libro_activos.h"
#include "assets/ui/controles_consulta.h"
#include "core/ui/al_abrir.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/excel.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

// Asks for a year and produces the inventory book for it, on the printer or as an Excel file. The
// constructor builds the controls and connects them; on opening, the year is filled from
// Parametros and selected, so typing replaces it. Imprime() reads the year and the chosen format
// and hands the work to LibroActivos, showing any standard exception as a message. Salir and Esc
// both unload the window.
frmActivoRep::frmActivoRep(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActivoRep"));
    setWindowTitle(QStringLiteral("Libro de Inventarios de Bienes Muebles e Inmuebles"));
    auto* marco = new QGroupBox(QStringLiteral("Reporte"), this);
    txtAnioEjercicio = CajaDigitos(marco, "txtAnioEjercicio", 4, 70);
    auto* etiqueta = new QLabel(QStringLiteral("&Año"), marco);
    // The buddy is what makes Alt+A on the label move the focus to the year box.
    etiqueta->setBuddy(txtAnioEjercicio);
    Option1_0 = new QRadioButton(QStringLiteral("&Normal"), marco);
    Option1_0->setObjectName(QStringLiteral("Option1_0"));
    Option1_1 = new QRadioButton(QStringLiteral("&Excel"), marco);
    Option1_1->setObjectName(QStringLiteral("Option1_1"));
    // Radio buttons with the same parent exclude each other, so one is always chosen from here on
    // and Imprime() needs to test only this one.
    Option1_0->setChecked(true);
    auto* g = new QHBoxLayout(marco);
    g->addWidget(etiqueta);
    g->addWidget(txtAnioEjercicio);
    g->addSpacing(20);
    g->addWidget(Option1_0);
    g->addWidget(Option1_1);
    g->addStretch();

    btnImprimir = BotonActivos(this, "btnImprimir", QStringLiteral("&Imprimir"),
                               QStringLiteral("Imprime el libro de inventarios"));
    btnSalir =
        BotonActivos(this, "btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir del Libro de Inventarios"));
    auto* botones = FilaBotones({btnImprimir, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addLayout(botones);
    setMinimumSize(520, 150);
    resize(minimumSize());

    connect(txtAnioEjercicio, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        // Enter moves to the button without starting the report.
        btnImprimir->setFocus();
    });
    connect(btnImprimir, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
    // The unload waits for the event loop, so the window is not taken down while its own key event
    // is still being handled.
    EscDeLaVentana(this, [this] { QTimer::singleShot(0, this, [this] { GLOBALES::Descarga(this); }); });
    AbreCentrada(this, [this] {
        txtAnioEjercicio->setText(QString::number(Parametros.PAR_AnioEjercicio));
        txtAnioEjercicio->setFocus();
        txtAnioEjercicio->selectAll();
    });
}

void frmActivoRep::Imprime()
{
    const int anio = MenuModulo::NzLargo(txtAnioEjercicio->text().trimmed());
    try {
        // Qt stacks override cursors, so this one needs exactly one restore: at the end of the try
        // block, or first thing in the handler.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (Option1_0->isChecked()) {
            LibroActivos::ReporteNormal(anio, sPrinter());
        } else {
            // The object lives only in this block; if the export throws, it is destroyed before
            // the handler runs.
            ExcelApp libro;
            LibroActivos::ArchivoExcel(anio, libro);
        }
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        // A report that throws may leave its progress display open, so it is ended here before the
        // message. The error number is a fixed 0, since std::exception carries only text.
        ui().progressEnd();
        MsgBox(QStringLiteral("Error No. 0\rDescripción: ") + QString::fromUtf8(e.what()), vbCritical, windowTitle());
    }
}

} // namespace talvero
