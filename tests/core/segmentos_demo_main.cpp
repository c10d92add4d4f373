// segmentos_demo: the segment boxes and grid columns of account and cost-centre codes on a small
// window over a throw-away stand-in accounting database, to look at them as a person would.
// Typing in the boxes shows the code read and its name; leaving a box completes a short number.
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/qtui.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/segmentoscontables.h"
#include "support/contabilidad.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace talvero;
using namespace talvero::ModContabilidad;

namespace {

// Codes follow the groups of their masks: 4-3-3 for accounts and 2-2-3 for cost centres. The rows
// passed false are those with further levels below them; the codes that fill the whole mask leave
// the argument out.
void llenaContabilidad(test::ContabilidadPrueba& conta)
{
    conta.mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XX XXX"));
    conta.cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES Y SUMINISTROS"), false);
    conta.cuenta(QStringLiteral("5121 001"), QStringLiteral("MATERIALES DE ADMINISTRACIÓN"), false);
    conta.cuenta(QStringLiteral("5121 001 001"), QStringLiteral("PAPELERÍA"));
    conta.cuenta(QStringLiteral("5121 001 005"), QStringLiteral("ÚTILES DE IMPRESIÓN"));
    conta.ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
    conta.ccosto(QStringLiteral("01 01"), QStringLiteral("SUBDIRECCIÓN ADMINISTRATIVA"), false);
    conta.ccosto(QStringLiteral("01 01 001"), QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    conta.ccosto(QStringLiteral("01 01 002"), QStringLiteral("DEPARTAMENTO DE ALMACENES"));
}

// A row of segment boxes with the name of the code read from them.
struct FilaCodigo {
    // Kept from the first segment to the last, the order in which the code is put together.
    QList<QLineEdit*> cajas;
    // Created without a parent and not deleted here; it belongs to the window once main adds it to
    // a layout. A copy of the struct would point at the same label.
    QLabel* nombre = new QLabel;
    int tipo = tipoCuenta;

    // Runs on each change of text, so it also sees half-typed codes. tipo chooses both how the
    // boxes are read and which catalogue gives the name.
    void actualiza()
    {
        const QString codigo = LeeCodigoDeControles(cajas, tipo).trimmed();
        const QString texto = tipo == tipoCuenta ? NombreCuenta(codigo) : NombreCCosto(codigo);
        // An empty code clears the label, so no name stays from an earlier code.
        nombre->setText(codigo.isEmpty() ? QString() : codigo + QStringLiteral("  ") + texto);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before any widget, including the labels that FilaCodigo creates as it is
    // constructed.
    QApplication app(argc, argv);
    QtUi qtUi;
    ScopedUi instalado(&qtUi);

    test::ContabilidadPrueba conta;
    llenaContabilidad(conta);
    // The link goes in before the two loads below, as neither is told which database to read.
    Parametros.EMP_DBaseContableCta = conta.enlace();
    CargaEstructuraCuenta();
    gNivelesCCosto = NivelesDeMascara(MascaraContable(tipoCCosto));

    // Lives on the stack and owns the widgets added to its layouts, so the plain new calls below
    // need no delete.
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Cuentas y centros de costo"));
    auto* raiz = new QVBoxLayout(&ventana);

    auto* captura = new QGroupBox(QStringLiteral("Datos contables"));
    auto* forma = new QGridLayout(captura);
    FilaCodigo cuenta, centro;
    // Set before the loop, because actualiza, connected there, reads it.
    centro.tipo = tipoCCosto;
    // Handed over both as the first tab number and as the place for the next free one, so the
    // numbering runs on from one group to the next: three account boxes take 0 to 2 and the
    // cost-centre boxes start at 3.
    int tab = 0;
    // The tuples hold pointers, so the loop fills cuenta and centro themselves and not copies.
    for (auto [fila, titulo, mascara] :
         {std::tuple{&cuenta, "Cuenta contable:", tipoCuenta}, std::tuple{&centro, "Centro de costo:", tipoCCosto}}) {
        // Read once, because adding the label raises rowCount() and the boxes and the name must
        // share its row.
        const int renglon = forma->rowCount();
        forma->addWidget(new QLabel(QString::fromUtf8(titulo)), renglon, 0);
        auto* cajas = new QHBoxLayout;
        cajas->setSpacing(0);
        auto* caja0 = new QLineEdit;
        // chopped(1) drops the final colon. The tooltip is set before the segments are built so
        // that the added boxes can take it over from the first.
        caja0->setToolTip(QString::fromUtf8(titulo).chopped(1));
        cajas->addWidget(caja0);
        // The stretch takes the spare width, so the boxes stay together at the left.
        cajas->addStretch();
        forma->addLayout(cajas, renglon, 1);
        forma->addWidget(fila->nombre, renglon, 2);
        fila->cajas = {caja0};
        CreaControlesSegmentos(segmentosEnLinea, MascaraContable(mascara), fila->cajas, tab, tab);
        // Connected only now, when the list holds a box for each segment. The init capture copies
        // the pointer held by the structured binding, and the struct it points to lives until main
        // ends.
        for (QLineEdit* caja : fila->cajas)
            QObject::connect(caja, &QLineEdit::textChanged, caja, [fila = fila] { fila->actualiza(); });
    }
    forma->setColumnStretch(2, 1);
    raiz->addWidget(captura);

    auto* niveles = new QGroupBox(QStringLiteral("Nombres de los niveles del centro de costo"));
    auto* rejillaNiveles = new QGridLayout(niveles);
    auto* nivel0 = new QLineEdit;
    auto* etiquetaNivel0 = new QLabel;
    rejillaNiveles->addWidget(etiquetaNivel0, 0, 0);
    rejillaNiveles->addWidget(nivel0, 0, 1);
    rejillaNiveles->setColumnStretch(2, 1);
    QList<QLineEdit*> cajasNiveles{nivel0};
    QList<QLabel*> etiquetasNiveles{etiquetaNivel0};
    CreaControlesSegmentos(segmentosApilados, MascaraContable(tipoCCosto), cajasNiveles, etiquetasNiveles, tab, tab);
    const QStringList nombres{QStringLiteral("Dirección"), QStringLiteral("Subdirección"),
                              QStringLiteral("Departamento")};
    // Both limits are checked, so a mask with more or fewer levels than the three names stays
    // within both lists.
    for (int i = 0; i < cajasNiveles.size() && i < nombres.size(); ++i)
        cajasNiveles.at(i)->setText(nombres.at(i));
    raiz->addWidget(niveles);

    auto* renglones = new QGroupBox(QStringLiteral("Renglones"));
    auto* capa = new QVBoxLayout(renglones);
    auto* grid = new FlexGrid;
    // Row 0 holds the headings, rows 1 and 2 get codes, and row 3 stays empty for typing. Columns
    // 0 to 2 are the account, 3 to 5 the cost centre and 6 the code read back.
    grid->setRows(4);
    grid->setCols(7);
    grid->setEditable(true);
    const QStringList encabezados{QStringLiteral("Cta"),  QStringLiteral("Scta"), QStringLiteral("SScta"),
                                  QStringLiteral("Dir"),  QStringLiteral("Sub"),  QStringLiteral("Depto"),
                                  QStringLiteral("Leído")};
    // Needs one width for each heading, as the loop below runs over the headings and indexes both.
    const int anchos[] = {700, 600, 600, 500, 500, 600, 4500};
    for (int c = 0; c < encabezados.size(); ++c) {
        grid->setTextMatrix(0, c, encabezados.at(c));
        grid->setColWidth(c, anchos[c]);
    }
    MuestraCodigoEnGrid(grid, QStringLiteral("5121 001 001"), 1, 0, tipoCuenta);
    MuestraCodigoEnGrid(grid, QStringLiteral("01 01 001"), 1, 3, tipoCCosto);
    MuestraCodigoEnGrid(grid, QStringLiteral("5121 001 005"), 2, 0, tipoCuenta);
    // Only two of the three segments, so the "Depto" cell stays empty and the code reads back as
    // "01 01".
    MuestraCodigoEnGrid(grid, QStringLiteral("01 01"), 2, 3, tipoCCosto);
    // Rebuilds column 6 for the rows below the headings. The account decides: a row with just a
    // cost centre shows nothing.
    auto leeRenglones = [grid] {
        for (int r = 1; r < grid->Rows(); ++r) {
            const QString cta = LeeCodigoDeGrid(grid, tipoCuenta, r, 0).trimmed();
            const QString cc = LeeCodigoDeGrid(grid, tipoCCosto, r, 3).trimmed();
            grid->setTextMatrix(r, 6, cta.isEmpty() ? QString() : cta + QStringLiteral(" / ") + cc);
        }
    };
    // Called once by hand so that the codes set above are read back before the first edit.
    leeRenglones();
    QObject::connect(grid, &FlexGrid::AfterEdit, grid, [leeRenglones](int, int) { leeRenglones(); });
    capa->addWidget(grid);
    raiz->addWidget(renglones);

    MuestraCodigoEnControles(QStringLiteral("5121 001 001"), cuenta.cajas, tipoCuenta);
    // Refreshes the name once the whole code is in place, whatever was read while the boxes were
    // being filled one by one.
    cuenta.actualiza();
    ventana.resize(760, 520);
    ventana.show();
    ventana.activateWindow();
    centro.cajas.first()->setFocus();
    return QApplication::exec();
}
