// GeneracionKARDEX: the window "Generacion de KARDEX" (menu GeneracionKARDEX).
// DiferenciasInvFisico: the window "Diferencias de Inventario Fisico VS Teórico" (menu Invfisico4).
// AjustesInvFisico: the window "Aplicación de ajustes de INVENTARIO FISICO" (menu APLInvfisico).
// The kardex rebuild, differences and adjustment windows.
#include "inventory/ui/procesosinventario.h"

#include "controls/ui/filabotones.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/rmframe.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/menumodulo_ui.h"
#include "inventory/existencias.h"
#include "inventory/filtrosinventario.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero::Inventario {

namespace {

// Gives the window its root layout, with no margins so that the title band reaches the edges, and
// returns an inner layout with 10 pixels of margin below it. Callers add their content to the
// returned layout. Call it once per window, since a Qt widget takes only one top-level layout.
QVBoxLayout* cuerpoDe(QWidget* ventana, const QString& titulo)
{
    auto* raiz = new QVBoxLayout(ventana);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(BandaTitulo(titulo, ventana));
    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(10, 10, 10, 10);
    raiz->addLayout(cuerpo, 1);
    return cuerpo;
}

QHBoxLayout* botones(QWidget* a, QWidget* b)
{
    auto* l = FilaBotones({a, b});
    return l;
}

// The window's action button (`texto`, named `nombre`) and SALIR, each at least 110 wide.
void creaBotones(QWidget* ventana, const QString& texto, const char* nombre, chameleonButton*& accion,
                 chameleonButton*& salir)
{
    // Both pointers are references to the window's own members, so this call fills them in. It has
    // to run before botones() lays the buttons out and before their Click signals are connected.
    accion = Administracion::Boton(texto, nombre, QString(), ventana);
    salir = Administracion::Boton(QStringLiteral("Salir"), "SALIR", QString(), ventana);
    for (chameleonButton* b : {accion, salir})
        b->setMinimumWidth(110);
}

// Word wrap lets a long sentence break over several lines instead of asking for the width of a
// single one.
QLabel* nota(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    return l;
}

} // namespace

// ---- GeneracionKARDEX ---------------------------------------------------------------------------------

GeneracionKARDEX::GeneracionKARDEX(QWidget* parent) : VentanaInventario(parent)
{
    setObjectName(QStringLiteral("GeneracionKARDEX"));
    setWindowTitle(GeneracionKardex::Titulo());
    // Qt's default Tab order follows the order of construction: start date, end date, product,
    // then the buttons made further down. Moving one of these creations also moves its place in
    // the Tab sequence.
    fechaDel = new CajaFecha(this);
    fechaDel->setObjectName(QStringLiteral("sText1_1"));
    fechaAl = new CajaFecha(this);
    fechaAl->setObjectName(QStringLiteral("sText1_2"));
    producto = new QLineEdit(this);
    producto->setObjectName(QStringLiteral("sText1_0"));
    Administracion::PonAyuda(producto, QStringLiteral("Producto a regenerar. <Enter> = Todos los productos"));
    auto* rango = new QGridLayout;
    rango->addWidget(new QLabel(QStringLiteral("Fecha       del"), this), 0, 0);
    rango->addWidget(fechaDel, 0, 1);
    rango->addWidget(new QLabel(QStringLiteral("Al"), this), 0, 2);
    rango->addWidget(fechaAl, 0, 3);
    rango->addWidget(new QLabel(QStringLiteral("Producto"), this), 1, 0);
    rango->addWidget(producto, 1, 1, 1, 3);
    rango->setColumnStretch(4, 1);
    auto* pasos = new QGridLayout;
    // One row per step, the caption in column 0 and its count in column 1. sLabel3 is sized by the
    // same kPasos, so the index stays within the array when the number of steps changes.
    for (int i = 0; i < GeneracionKardex::kPasos; ++i) {
        auto* caption = new QLabel(GeneracionKardex::NombrePaso(i), this);
        caption->setObjectName(QStringLiteral("sLabel2_%1").arg(i));
        sLabel3[size_t(i)] = new QLabel(QStringLiteral("0"), this);
        sLabel3[size_t(i)]->setObjectName(QStringLiteral("sLabel3_%1").arg(i));
        sLabel3[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sLabel3[size_t(i)]->setMinimumWidth(80);
        pasos->addWidget(caption, i, 0);
        pasos->addWidget(sLabel3[size_t(i)], i, 1);
    }
    pasos->setColumnStretch(2, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    lblProducto = new QLabel(this);
    lblProducto->setObjectName(QStringLiteral("lblProducto"));
    lblProducto->hide();
    creaBotones(this, QStringLiteral("Procesar"), "Procesar", Procesar, SALIR);
    QVBoxLayout* cuerpo = cuerpoDe(this, GeneracionKardex::Titulo());
    cuerpo->addWidget(Administracion::Marco(QStringLiteral("RANGO"), rango, this));
    cuerpo->addWidget(Administracion::Marco(QStringLiteral("Renglones regenerados"), pasos, this));
    cuerpo->addWidget(ProgressBar1);
    cuerpo->addWidget(lblProducto);
    cuerpo->addStretch();
    cuerpo->addLayout(botones(Procesar, SALIR));
    FijaTamano(560, 380);

    // The logic proposes the range first and the boxes are filled from it afterwards. From then on
    // the boxes hold what the user sees, and Procesa copies them back into the logic.
    Administracion::Protegido([this] { logica.CargaFechas(); });
    fechaDel->setFecha(logica.fechaInicial);
    fechaAl->setFecha(logica.fechaFinal);
    // The callback captures this window; logica is a member of it, so the two go away together.
    // The labels it writes to already exist at this point.
    logica.alAvanzar = [this] { muestraContadores(); };
    // The code is normalised when the box is left or Enter is pressed. A blank box is left alone,
    // because blank is the way to ask for all products.
    connect(producto, &QLineEdit::editingFinished, this, [this] {
        if (!producto->text().trimmed().isEmpty()) producto->setText(NormalizaCodigo(producto->text()));
    });
    connect(Procesar, &chameleonButton::Click, this, [this] { Procesa(); });
    connect(SALIR, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
}

void GeneracionKARDEX::Activada()
{
    // The check of the start date belongs to the first activation only. Without the flag, coming
    // back to the window would run it again over a date the user has typed since.
    if (activada_) return;
    activada_ = true;
    logica.fechaInicial = fechaDel->Fecha();
    // ValidaFechaMinima works on logica.fechaInicial, which is why the box is copied there first.
    // When it returns false the box is refilled from the logic, so both hold the same date.
    if (!logica.ValidaFechaMinima()) fechaDel->setFecha(logica.fechaInicial);
    // The dates come proposed: the window opens on the first of them, where the clerk may
    // change it, and Procesar is one Tab further on.
}

// Copies the logic's counters to the labels and adds them up. The bar does not show a proportion:
// counters of 4 and 3 give a total of 7 and put it at 100, and it stays at 0 while all counters
// are zero.
void GeneracionKARDEX::muestraContadores()
{
    int total = 0;
    for (int i = 0; i < GeneracionKardex::kPasos; ++i) {
        sLabel3[size_t(i)]->setText(QString::number(logica.contadores[size_t(i)]));
        total += logica.contadores[size_t(i)];
    }
    ProgressBar1->setValue(total > 0 ? 100 : 0);
}

GeneracionKardex::Resultado GeneracionKARDEX::Procesa()
{
    // The validity tests come first, so only real dates are compared. Equal dates pass: 05/03/2024
    // to 05/03/2024 is a range of one day, while 06/03/2024 to 05/03/2024 is rejected. A rejection
    // returns before the logic or the buttons are touched.
    if (!fechaDel->Fecha().isValid() || !fechaAl->Fecha().isValid() || fechaDel->Fecha() > fechaAl->Fecha()) {
        MsgBox(
            QStringLiteral("Las fechas del rango deben escribirse DD/MM/AAAA y la primera no puede ser posterior a la "
                           "segunda, verifique..."),
            vbInformation, GeneracionKardex::Titulo());
        return GeneracionKardex::Resultado::Rechazado;
    }
    logica.fechaInicial = fechaDel->Fecha();
    logica.fechaFinal = fechaAl->Fecha();
    logica.producto = producto->text();
    // Both buttons stay off during the run, so that a click can neither start a second run nor
    // close the window under the logic that belongs to it.
    Procesar->setEnabled(false);
    SALIR->setEnabled(false);
    lblProducto->show();
    // Qt keeps override cursors on a stack, so this call needs exactly one matching
    // restoreOverrideCursor once the run is over.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const GeneracionKardex::Resultado r = logica.Procesar();
    QApplication::restoreOverrideCursor();
    lblProducto->hide();
    // The box is refilled from the logic, so it shows the start date the logic holds after the
    // run, and the counters are read once more for their final values.
    fechaDel->setFecha(logica.fechaInicial);
    muestraContadores();
    Procesar->setEnabled(true);
    SALIR->setEnabled(true);
    return r;
}

// ---- DiferenciasInvFisico ------------------------------------------------------------------------------

DiferenciasInvFisico::DiferenciasInvFisico(QWidget* parent) : VentanaInventario(parent)
{
    setObjectName(QStringLiteral("DiferenciasInvFisico"));
    setWindowTitle(QStringLiteral("Diferencias de Inventario Fisico VS Teórico"));
    sText1 = new QLineEdit(QStringLiteral("1"), this);
    sText1->setObjectName(QStringLiteral("sText1"));
    sText1->setFixedWidth(60);
    Administracion::PonAyuda(sText1, QStringLiteral("Clave del Almacén.<Enter>=Todos los Almacenes...   <F2> Catálogo "
                                                    "Alfabético, <F3> Catálogo Numérico"));
    // Routes the box's key presses through eventFilter, where F2 and F3 open the catalogue.
    // Without it the keys named in the hint would do nothing here.
    sText1->installEventFilter(this);
    lblAlmacen = new QLabel(this);
    lblAlmacen->setObjectName(QStringLiteral("lblAlmacen"));
    auto* almacen = new QHBoxLayout;
    almacen->addWidget(new QLabel(QStringLiteral("Almacén"), this));
    almacen->addWidget(sText1);
    almacen->addWidget(lblAlmacen, 1);
    auto* opciones = new QVBoxLayout;
    const char* const textos[3] = {"Obtener diferencias de TODOS los productos",
                                   "Obtener diferencias de SÓLO lo capturado", "Obtener listado de lo NO capturado"};
    // Radio buttons exclude each other among siblings of one parent. grupo2 and grupo1 are
    // separate parents so that the choice of products and the choice of order can each keep one
    // button ticked.
    auto* grupo2 = new QWidget(this);
    auto* l2 = new QVBoxLayout(grupo2);
    l2->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        Option2[size_t(i)] = new QRadioButton(QString::fromUtf8(textos[i]), grupo2);
        Option2[size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        l2->addWidget(Option2[size_t(i)]);
    }
    Option2[0]->setChecked(true);
    opciones->addWidget(grupo2);
    opciones->addWidget(
        nota(QStringLiteral("La primera opción toma como cero la existencia física de los productos que no "
                            "se capturaron."),
             this));
    auto* grupo1 = new QWidget(this);
    auto* l1 = new QHBoxLayout(grupo1);
    l1->setContentsMargins(0, 0, 0, 0);
    l1->addWidget(new QLabel(QStringLiteral("Por LINEA y.."), grupo1));
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] =
            new QRadioButton(i == 0 ? QStringLiteral("Alfabético") : QStringLiteral("Numérico"), grupo1);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        l1->addWidget(Option1[size_t(i)]);
    }
    l1->addStretch();
    Option1[0]->setChecked(true);
    creaBotones(this, QStringLiteral("Imprimir"), "IMPRIMIR", IMPRIMIR, SALIR);
    QVBoxLayout* cuerpo = cuerpoDe(this, DiferenciasInventario::Titulo());
    cuerpo->addLayout(almacen);
    cuerpo->addWidget(Administracion::Marco(QStringLiteral("Seleccione opciones de impresión"), opciones, this));
    cuerpo->addWidget(grupo1);
    cuerpo->addStretch();
    cuerpo->addLayout(botones(IMPRIMIR, SALIR));
    FijaTamano(560, 320);
    // Shows the name of the initial warehouse, 1. The window is not visible yet, so a warehouse
    // that is not found leaves the label empty without a message.
    SaleAlmacen();
    connect(sText1, &QLineEdit::editingFinished, this, &DiferenciasInvFisico::SaleAlmacen);
    connect(IMPRIMIR, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(SALIR, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
}

void DiferenciasInvFisico::SaleAlmacen()
{
    // nombre starts empty and stays so when the lookup yields no name; that one state leads to the
    // cleared label and, in a visible window, the message. The typed key remains in the box.
    std::optional<QString> nombre;
    Administracion::Protegido([&] { nombre = Catalogos().Almacen(MenuModulo::ValLargo(sText1->text().trimmed())); });
    if (!nombre) {
        lblAlmacen->clear();
        if (isVisible())
            MsgBox(QStringLiteral("No existe ALMACÉN, verifique..."), vbInformation,
                   QStringLiteral("MENSAJE DEL SISTEMA"));
        return;
    }
    lblAlmacen->setText(*nombre);
}

bool DiferenciasInvFisico::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == sText1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // F2 and F3 open the same lookup.
        if (tecla == Qt::Key_F2 || tecla == Qt::Key_F3) {
            qint32 clave = 0;
            QString nombre;
            if (Administracion::BuscaClave(this, QStringLiteral("Catálogo de ALMACENES"), QStringLiteral("INV_Almacen"),
                                           QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), clave, nombre)) {
                // setText does not emit editingFinished, so the name is written here instead of
                // waiting for SaleAlmacen.
                sText1->setText(QString::number(clave));
                lblAlmacen->setText(nombre);
            }
            // The key counts as handled even when the lookup is cancelled, so the box does not
            // process it as well.
            return true;
        }
    }
    return VentanaInventario::eventFilter(objeto, evento);
}

DiferenciasInventario::Resultado DiferenciasInvFisico::Imprime()
{
    DiferenciasInventario d;
    d.almacen = int(MenuModulo::ValLargo(sText1->text().trimmed()));
    d.opcion = Option2[1]->isChecked()   ? DiferenciasInventario::SoloCapturados
               : Option2[2]->isChecked() ? DiferenciasInventario::NoCapturados
                                         : DiferenciasInventario::Todos;
    d.numerico = Option1[1]->isChecked();
    StatusHint::instance().clear();
    IMPRIMIR->setEnabled(false);
    // Starts as Fallo so that the result is defined even if the lambda ends before assigning it.
    auto r = DiferenciasInventario::Resultado::Fallo;
    ConReloj([&] { r = d.Procesar(); });
    IMPRIMIR->setEnabled(true);
    // Answering No closes the window, as it always did.
    if (r == DiferenciasInventario::Resultado::NoConfirmado)
        QTimer::singleShot(0, this, [this] { Administracion::CierraVentana(this); });
    return r;
}

// ---- AjustesInvFisico -----------------------------------------------------------------------------------

AjustesInvFisico::AjustesInvFisico(QWidget* parent) : VentanaInventario(parent)
{
    setObjectName(QStringLiteral("AjustesInvFisico"));
    setWindowTitle(AjusteInventario::Titulo());
    auto* marco = new QVBoxLayout;
    marco->addWidget(
        nota(QStringLiteral("En este proceso se aplicaran las diferencias del Inventario Físico VS Teórico a "
                            "las existencias actuales, por lo que se recomienda realizar un RESPALDO de la "
                            "Base de Datos. "),
             this));
    auto* contador = new QHBoxLayout;
    contador->addWidget(new QLabel(QStringLiteral("Registros Procesados"), this));
    lblRegistros = new QLabel(QStringLiteral("0"), this);
    lblRegistros->setObjectName(QStringLiteral("lblRegistros"));
    contador->addWidget(lblRegistros);
    contador->addStretch();
    marco->addLayout(contador);
    // The caption reads Procesar, but the object name and the member are Actualizar; code that
    // finds the button by name must use the latter.
    creaBotones(this, QStringLiteral("Procesar"), "Actualizar", Actualizar, SALIR);
    QVBoxLayout* cuerpo = cuerpoDe(this, AjusteInventario::Titulo());
    cuerpo->addWidget(Administracion::Marco(QStringLiteral("Ajustes al Inventario Físico"), marco, this));
    cuerpo->addStretch();
    cuerpo->addLayout(botones(Actualizar, SALIR));
    FijaTamano(520, 230);
    connect(Actualizar, &chameleonButton::Click, this, [this] { Procesa(); });
    connect(SALIR, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
}

AjusteInventario::Resultado AjustesInvFisico::Procesa()
{
    AjusteInventario a;
    // repaint() draws the label at once. Procesar runs inside this call, so a paint request left
    // to the event loop would wait until control returned to it.
    a.alAvanzar = [this](int n) {
        lblRegistros->setText(QString::number(n));
        lblRegistros->repaint();
    };
    Actualizar->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AjusteInventario::Resultado r = a.Procesar();
    QApplication::restoreOverrideCursor();
    Actualizar->setEnabled(true);
    lblRegistros->setText(QString::number(a.procesados));
    // Any result other than Fallo closes the window; after Fallo it stays open for another try.
    // The zero timer puts the closing off to the event loop, so Procesa can still return its
    // result to the click handler first.
    if (r != AjusteInventario::Resultado::Fallo)
        QTimer::singleShot(0, this, [this] { Administracion::CierraVentana(this); });
    return r;
}

} // namespace talvero::Inventario
