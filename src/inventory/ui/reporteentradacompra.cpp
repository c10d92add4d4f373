// ReporteEntradaCompra: the window "Reporte de Entradas Por Compra" (menu RepInvfisico3).
#include "inventory/ui/reporteentradacompra.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/sesion/parametros.h"
#include "core/ui/localizar.h"
#include "mainwin/ui/administracion_ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace talvero {

namespace {

// Text that does not fit the format, an empty box included, comes back as an invalid QDate instead
// of an error, so callers test isValid() before relying on the date.
QDate fechaDe(const sText* caja)
{
    return QDate::fromString(caja->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// An option button for each text, the array `arreglo`'s items in their order, into `fila` with a
// stretch after them; the `marcado`-th checked.
QList<QRadioButton*> botonesDeOpcion(QBoxLayout* fila, QWidget* padre, const char* arreglo,
                                     std::initializer_list<const char*> textos, int marcado)
{
    // The list is returned in the order of `textos`, and Filtros() later reports the checked
    // button by its position in it, so reordering the texts changes the value the report receives.
    QList<QRadioButton*> botones;
    for (const char* texto : textos) {
        auto* b = new QRadioButton(QString::fromUtf8(texto), padre);
        // The size is read before the button is appended, so it equals the button's own index: the
        // first is named "optEstatus(0)", the third "optEstatus(2)".
        b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(arreglo)).arg(botones.size()));
        botones << b;
        fila->addWidget(b);
    }
    // `marcado` counts from 0 and must be a position within `textos`. Radio buttons with the same
    // parent exclude each other, which is why the two sets made by the constructor have different
    // group boxes as parents: choosing an order leaves the status filter alone.
    botones[marcado]->setChecked(true);
    fila->addStretch();
    return botones;
}

} // namespace

ReporteEntradaCompra::ReporteEntradaCompra(QWidget* parent) : Inventario::VentanaInventario(parent)
{
    setObjectName(QStringLiteral("ReporteEntradaCompra"));
    setWindowTitle(QStringLiteral("Reporte de Entradas Por Compra"));

    auto* opciones = new QGroupBox(QStringLiteral("Opciones de Impresión"), this);
    auto* g = new QGridLayout(opciones);
    sCheck1 = new QCheckBox(QStringLiteral("Detallado"), opciones);
    sCheck1->setObjectName(QStringLiteral("sCheck1"));
    // Checked and disabled, the box only informs: the user can't change it and Filtros() doesn't
    // read it.
    sCheck1->setChecked(true);
    sCheck1->setEnabled(false);
    g->addWidget(sCheck1, 0, 0, 1, 2);
    const char* captions[] = {"Folio Entrada", "Fecha       del", "Al", "Proveedor", "Producto", "Almacén"};
    // The position in sText1 is a contract: Filtros(), Devuelve(), revisaFechas() and
    // eventFilter() all address the boxes by these numbers. The event filter lets the window see a
    // box's keys before the box does.
    for (int i = 0; i < 6; ++i) {
        auto* c = new sText(opciones);
        c->setObjectName(QStringLiteral("sText1(%1)").arg(i));
        c->setIndex(i);
        c->installEventFilter(this);
        sText1 << c;
    }
    g->addWidget(new QLabel(QString::fromUtf8(captions[0]), opciones), 1, 0);
    g->addWidget(sText1[0], 1, 1, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8(captions[1]), opciones), 2, 0);
    g->addWidget(sText1[1], 2, 1);
    g->addWidget(new QLabel(QString::fromUtf8(captions[2]), opciones), 2, 2);
    g->addWidget(sText1[2], 2, 3);
    // From here the caption, box and grid row share one number, because the two dates sit together
    // on row 2: "Proveedor" is box 3 on row 3, "Almacén" box 5 on row 5.
    for (int i = 3; i < 6; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(captions[i]), opciones), i, 0);
        g->addWidget(sText1[i], i, 1, 1, 3);
    }
    // Ten characters are exactly a dd/MM/yyyy date. Both boxes start at today, so the period is
    // valid from the outset and covers a single day.
    for (int i : {1, 2}) {
        sText1[i]->setMaxLength(10);
        sText1[i]->setFixedWidth(110);
        sText1[i]->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    auto* instruccion =
        new QLabel(QStringLiteral("Escriba los rangos separados por guión ó los intervalos separados por "
                                  "coma. Ejemplo 1,3,5-12,14,20-23"),
                   opciones);
    instruccion->setObjectName(QStringLiteral("Label9"));
    instruccion->setWordWrap(true);
    g->addWidget(instruccion, 6, 0, 1, 4);

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Filtro:"), opciones));
    optEstatus = botonesDeOpcion(filtro, opciones, "optEstatus", {"Procesados", "Eliminados", "Sin Procesar"}, 0);
    g->addLayout(filtro, 7, 0, 1, 4);

    auto* orden = new QGroupBox(QStringLiteral("Orden"), this);
    orden->setObjectName(QStringLiteral("frmre"));
    Option1 = botonesDeOpcion(new QVBoxLayout(orden), orden, "Option1",
                              {"Proveedor", "Folio", "Fecha", "Código Producto", "Nombre Producto"}, 1);

    // This call fills the IMPRIMIR and SALIR members through references, so it has to come before
    // the frame that places the buttons and before the connections below.
    Inventario::BotonesReporte(this, IMPRIMIR, SALIR);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(opciones, 1);
    cuerpo->addWidget(orden);
    auto* interior = new QVBoxLayout;
    interior->addLayout(cuerpo);
    Inventario::MarcoReporte(this, QStringLiteral("Reporte de Entradas Por Compra"), interior, IMPRIMIR, SALIR);
    FijaTamano(760, 460);

    // Each lambda keeps its own copy of `i`, since it runs long after the loop ends. Leaving with
    // Escape skips the check; otherwise a reversed range sets `cancelar`, the opposite of what
    // revisaFechas() returns.
    for (int i : {1, 2})
        connect(sText1[i], &sText::Validar, this, [this, i](int, bool& cancelar) {
            if (sText1[i]->UltimaTecla() != vbKeyEscape) cancelar = !revisaFechas(i);
        });
    connect(IMPRIMIR, &chameleonButton::Click, this, &ReporteEntradaCompra::Imprime);
    connect(SALIR, &chameleonButton::Click, this, [this] {
        StatusHint::instance().clear();
        Administracion::CierraVentana(this);
    });
    sText1[1]->setFocus(Qt::OtherFocusReason);
}

// Compares the two boxes only when both hold valid dates; a missing or half-typed date passes here
// and is refused by Imprime(). Equal dates are accepted. With day 10 in the first box and day 5 of
// the same month in the second, the message appears and the result is false; `caja` only picks its
// wording.
bool ReporteEntradaCompra::revisaFechas(int caja)
{
    const QDate del = fechaDe(sText1[1]), al = fechaDe(sText1[2]);
    if (!del.isValid() || !al.isValid() || del <= al) return true;
    MsgBox(caja == 1 ? QStringLiteral("La Fecha INICIAL no puede ser MAYOR a la Fecha FINAL, verifique...")
                     : QStringLiteral("La Fecha FINAL no puede ser MENOR a la Fecha INICIAL, verifique..."),
           vbCritical, QStringLiteral("ERROR"));
    return false;
}

bool ReporteEntradaCompra::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        // An object that is not one of the boxes gives -1, which matches none of the cases below
        // and falls through to the base class.
        const int i = int(sText1.indexOf(qobject_cast<sText*>(objeto)));
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const int codigo = VbKeyCodeOf(tecla->key(), tecla->modifiers());
        if (i == 0 && codigo == vbKeyEscape) {
            Administracion::CierraVentana(this);
            // Returning true consumes the key, so the box never handles the Escape that closed the
            // window.
            return true;
        }
        if ((i == 3 || i == 4) && (codigo == vbKeyF2 || codigo == vbKeyF3)) {
            if (i == 3)
                LocalizaProveedor(sText1[3]->text());
            else
                LocalizaProducto(sText1[4]->text());
            return true;
        }
    }
    return Inventario::VentanaInventario::eventFilter(objeto, evento);
}

// Only the part after the last comma goes to the search: "12,45, 7" looks for "7", and a text
// without commas is used whole. The result is what the dialog returns, which agregaClave() treats
// as no choice when empty.
QString ReporteEntradaCompra::localiza(const QString& encabezado, const QString& tabla, const QString& clave,
                                       const QString& nombre, int largo, const QString& texto)
{
    LocalizarCampos busca = CamposBusqueda(encabezado, tabla, clave, nombre, largo);
    // The box's last item is what the user was typing: the search starts from it.
    return Localizar::Elige(this, busca, texto.section(u',', -1).trimmed());
}

// Adds a key to a comma-separated list: "12,45" and "7" give "12,45,7", while a blank box receives
// just "7". An empty key leaves the text untouched, but focus and cursor still return to the end
// so that typing can go on.
void ReporteEntradaCompra::agregaClave(sText* caja, const QString& clave)
{
    if (!clave.isEmpty()) caja->setText(caja->text().trimmed().isEmpty() ? clave : caja->text() + u',' + clave);
    caja->setFocus(Qt::OtherFocusReason);
    caja->setCursorPosition(int(caja->text().size()));
}

void ReporteEntradaCompra::LocalizaProveedor(const QString& texto)
{
    agregaClave(sText1[3], localiza(QStringLiteral("Catálogo de PROVEEDORES"), QStringLiteral("GEN_Proveedor"),
                                    QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), 5, texto));
}

void ReporteEntradaCompra::LocalizaProducto(const QString& texto)
{
    // The length passed follows the session's parameters at the time of the call: a segment text
    // of 8 characters gives 9.
    agregaClave(sText1[4], localiza(QStringLiteral("Catálogo de Productos"), QStringLiteral("GEN_Producto"),
                                    QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion"),
                                    int(Parametros.EMP_SegmentoProducto.size()) + 1, texto));
}

// Copies the lists exactly as typed, and the dates may be invalid, so a caller has to check them
// as Imprime() does. The radio choices become indexes: "Sin Procesar" gives an estatus of 2,
// "Folio" an order of 1.
Inventario::FiltrosEntradas ReporteEntradaCompra::Filtros() const
{
    Inventario::FiltrosEntradas f;
    f.folios = sText1[0]->text();
    f.del = fechaDe(sText1[1]);
    f.al = fechaDe(sText1[2]);
    f.proveedores = sText1[3]->text();
    f.productos = sText1[4]->text();
    f.almacenes = sText1[5]->text();
    for (int i = 0; i < optEstatus.size(); ++i)
        if (optEstatus[i]->isChecked()) f.estatus = i;
    for (int i = 0; i < Option1.size(); ++i)
        if (Option1[i]->isChecked()) f.orden = i;
    return f;
}

// Restores only the four list boxes; the dates and radio buttons keep what the user set.
void ReporteEntradaCompra::Devuelve(const Inventario::FiltrosEntradas& f)
{
    sText1[0]->setText(f.folios);
    sText1[3]->setText(f.proveedores);
    sText1[4]->setText(f.productos);
    sText1[5]->setText(f.almacenes);
}

void ReporteEntradaCompra::Imprime()
{
    StatusHint::instance().clear();
    Inventario::FiltrosEntradas f = Filtros();
    if (!f.del.isValid() || !f.al.isValid()) {
        MsgBox(QStringLiteral("Indique el período con fechas DD/MM/AAAA."), vbCritical, QStringLiteral("ERROR"));
        // The focus goes to the first box at fault: box 1 when the initial date is invalid, even
        // if both are, and box 2 when only the final one is.
        sText1[f.del.isValid() ? 2 : 1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Both buttons stay off during the run, so a second click can neither start another report nor
    // close the window under this one.
    IMPRIMIR->setEnabled(false);
    SALIR->setEnabled(false);
    // `f` is captured by reference and ConReloj() runs the action before returning, so Devuelve()
    // shows the lists as they stand in `f` after the run. The result is not consulted: the buttons
    // are enabled again whether or not the report succeeded.
    Inventario::ConReloj([&] { Inventario::ImprimeReporteEntradas(f); });
    Devuelve(f);
    IMPRIMIR->setEnabled(true);
    SALIR->setEnabled(true);
}

} // namespace talvero
