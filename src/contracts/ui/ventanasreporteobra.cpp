// CorvifrmReporteGastos: the window "Reporte de Gastos" (menu REPGASTOS).
// CorvifrmObrasXContratoReporte: the window "Reporte de Obras por Contrato" (menu OBRCONTRATOREP).
// CorvifrmObrasXContratoPttoAutorizado: the window "Reporte de  Presupuesto Autorizado" (menu PPTOAUT).
// CorvifrmObrasXContratoInversion: the window "Reporte de Inversion" (menu INVERSION).
#include "contracts/ui/ventanasreporteobra.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/segmentoscontables.h"
#include "core/ui/ventanas.h"
#include "requests/ui/controles_compras.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Collects what the user types for four works reports and hands it to the Obras logic, which does
// the run. Leaving an account or cost-centre box pads it with zeros, empties what depends on it
// and looks up the name shown beside it. Three windows share one frame of filters and differ in
// the report kind, name and title given to the base constructor. The expense window finishes
// building its segment boxes in abre(), because their number comes from the accounting masks. A
// print click takes a snapshot of the boxes (Filtros() or Datos()), runs the report with the wait
// cursor on, and returns the result.
const QString kCuentaNoExiste = QStringLiteral("La cuenta especificada no existe");
const QString kTresNiveles = QStringLiteral("Debe Capturar los Tres Niveles de Cuenta, para Esta Cuenta Mayor");

// A largo of 0 leaves the box without a length limit of its own; the first segment boxes of the
// expense window are made that way.
sText* caja(QWidget* padre, const QString& nombre, int largo, bool mayusculas = false)
{
    auto* c = new sText(padre);
    c->setObjectName(nombre);
    if (largo > 0) c->setMaxLength(largo);
    if (mayusculas) sText::EnMayusculas(c);
    return c;
}

// Digits and the blank only, as the segment boxes take them.
void soloDigitos(QLineEdit* c)
{
    // The box is the validator's parent, so the two are destroyed together. The star lets an empty
    // box pass, which the windows treat as "no filter".
    c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), c));
}

// Pads on the left: "7" with largo 3 gives "007". Blank text stays empty, so a box left unfilled
// does not turn into "000". Text already longer than largo comes back whole, since rightJustified
// does not cut unless told to.
QString ceros(const QString& texto, int largo)
{
    const QString t = texto.trimmed();
    return t.isEmpty() || largo <= 0 ? t : t.rightJustified(largo, u'0');
}

// Enter on a box: the window moves to the next field, as on every capture window.
bool esEnterEnCaja(QObject* objeto, QEvent* evento)
{
    // The type is tested first because the cast to QKeyEvent below is valid only for key events.
    if (evento->type() != QEvent::KeyPress || !qobject_cast<QLineEdit*>(objeto)) return false;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// The frame above, Imprimir and Salir at the foot on the right.
void DisponeReporte(QWidget* ventana, QWidget* marco, chameleonButton*& imprimir, chameleonButton*& salir)
{
    // The two pointers are references to the window's members, so they are set only once this
    // returns; a window must connect Imprimir after the call. Salir is connected here. The buttons
    // are created after the frame, which puts them behind its boxes in Qt's default tab order.
    imprimir = BotonCompras(ventana, QStringLiteral("btnIMPRIMIR"), QStringLiteral("&Imprimir"));
    salir = BotonCompras(ventana, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));
    auto* botones = FilaBotones({imprimir, salir});
    auto* todo = new QVBoxLayout(ventana);
    todo->addWidget(marco);
    todo->addStretch();
    todo->addLayout(botones);
    QObject::connect(salir, &chameleonButton::Click, ventana, [ventana] { CierraVentana(ventana); });
}

} // namespace

// ---- The filter frame --------------------------------------------------------------------------------

MarcoFiltrosObra::MarcoFiltrosObra(bool supervision, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("MarcoFiltros"));
    auto* rejilla = new QGridLayout(this);
    // Running grid row, shared by all the blocks below. A row's label uses fila as it is and its
    // box uses fila++, so the label has to be added first.
    int fila = 0;
    auto* cuentas = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        txtCuenta[i] = caja(this, QStringLiteral("txtCuenta_%1").arg(i), Parametros.EMP_LongitudCuenta(i));
        soloDigitos(txtCuenta[i]);
        txtCuenta[i]->setMaximumWidth(60);
        cuentas->addWidget(txtCuenta[i]);
        // The arguments of Validar are ignored: a wrong value is not held back through the bool,
        // but by sending the focus back from aceptaCuenta().
        connect(txtCuenta[i], &sText::Validar, this, [this, i](int, bool&) { aceptaCuenta(i); });
    }
    lblCuenta = new QLabel(this);
    lblCuenta->setObjectName(QStringLiteral("lblCuenta"));
    cuentas->addWidget(lblCuenta, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Obra:"), this), fila, 0);
    rejilla->addLayout(cuentas, fila++, 1);
    // The table holds the addresses of the label members, so the loop can create each label and
    // store it in the right member.
    const std::array<std::pair<const char*, QLabel**>, 2> ccostos = {
        {{"Residencia:", &lblResidencia}, {"Programa:", &lblPrograma}}};
    for (int i = 0; i < 2; ++i) {
        txtCCosto[i] = caja(this, QStringLiteral("txtCCosto_%1").arg(i), Parametros.EMP_LongitudCCosto(i));
        soloDigitos(txtCCosto[i]);
        txtCCosto[i]->setMaximumWidth(60);
        *ccostos[i].second = new QLabel(this);
        (*ccostos[i].second)->setObjectName(i == 0 ? QStringLiteral("lblResidencia") : QStringLiteral("lblPrograma"));
        auto* linea = new QHBoxLayout;
        linea->addWidget(txtCCosto[i]);
        linea->addWidget(*ccostos[i].second, 1);
        rejilla->addWidget(new QLabel(QString::fromUtf8(ccostos[i].first), this), fila, 0);
        rejilla->addLayout(linea, fila++, 1);
        connect(txtCCosto[i], &sText::Validar, this, [this, i](int, bool&) { aceptaCCosto(i); });
    }
    const std::array<std::tuple<const char*, const char*, sText**, int>, 6> textos = {{
        {"Contrato:", "TxtContrato", &TxtContrato, 30},
        {"Tipo de Inversion :", "TxtTipoInversion", &TxtTipoInversion, 50},
        {"Fondo:", "TxtFondo", &TxtFondo, 50},
        {"No. de Obra:", "TxtNumeroObra", &TxtNumeroObra, 20},
        {"Oficio de Autorizacion:", "TxtOficioAutorizacion", &TxtOficioAutorizacion, 30},
        {"Contratista:", "TxtContratista", &TxtContratista, 80},
    }};
    // destino points at the member itself; writing through it fills TxtContrato and the other
    // five. All of them take capitals.
    for (const auto& [etiqueta, nombre, destino, largo] : textos) {
        *destino = caja(this, QString::fromLatin1(nombre), largo, true);
        rejilla->addWidget(new QLabel(QString::fromUtf8(etiqueta), this), fila, 0);
        rejilla->addWidget(*destino, fila++, 1);
    }
    // Without supervision both members stay null, and Filtros() tests for that before reading
    // them.
    if (supervision) {
        CheckSupervision = new QCheckBox(QStringLiteral("Solo Supervisión"), this);
        CheckSupervision->setObjectName(QStringLiteral("CheckSupervision"));
        rejilla->addWidget(CheckSupervision, fila++, 1);
        TxtFechaReporte = caja(this, QStringLiteral("TxtFechaReporte"), 10);
        TxtFechaReporte->setText(Obras::FormatoFecha(QDate::currentDate()));
        TxtFechaReporte->setMaximumWidth(100);
        rejilla->addWidget(new QLabel(QStringLiteral("Fecha del Reporte:"), this), fila, 0);
        rejilla->addWidget(TxtFechaReporte, fila++, 1);
    }
}

// Accepts account level i (0 to 2) once its box is left. The order matters: pad the text, empty
// the deeper levels, then look up the name from the three boxes as they now stand.
void MarcoFiltrosObra::aceptaCuenta(int i)
{
    sText* c = txtCuenta[i];
    if (!c->text().trimmed().isEmpty()) c->setText(ceros(c->text(), Parametros.EMP_LongitudCuenta(i)));
    if (i == 0 && !c->text().isEmpty()) {
        // Whether the account is tied to cost centres decides where the user goes next: to the
        // second account level if it is, otherwise to the residence box. The answer is kept in
        // acoplada_ for the test made when levels 1 and 2 are left.
        acoplada_ = Obras::AcopladaConCCosto(gCnn, c->text());
        // A zero timer lets the focus change now in progress finish first; a direct setFocus()
        // here could be undone by it.
        QTimer::singleShot(0, acoplada_ ? static_cast<QWidget*>(txtCuenta[1]) : txtCCosto[0],
                           [w = acoplada_ ? static_cast<QWidget*>(txtCuenta[1]) : txtCCosto[0]] { w->setFocus(); });
    }
    lblCuenta->clear();
    // Deeper levels belong to the old parent. With "101", "02", "003" in the boxes, accepting box
    // 0 leaves only its own value, and accepting box 1 empties just box 2.
    for (int j = i + 1; j < 3; ++j)
        txtCuenta[j]->clear();
    // The i > 0 guard is needed: box 0 has just emptied box 1, so without it every tied account
    // would be refused before its second level could be typed.
    if (i > 0 && acoplada_ && txtCuenta[1]->text().trimmed().isEmpty()) {
        MsgBox(kTresNiveles, vbCritical, QStringLiteral("Validación de Cuentas"));
        QTimer::singleShot(0, txtCuenta[0], [this] { txtCuenta[0]->setFocus(); });
        return;
    }
    if (txtCuenta[0]->text().trimmed().isEmpty()) return;
    const QString nombre = Obras::NombreCuentaCajas({txtCuenta[0]->text(), txtCuenta[1]->text(), txtCuenta[2]->text()});
    if (nombre.isEmpty()) {
        MsgBox(kCuentaNoExiste, vbInformation);
        // Queued later than the focus move made for box 0 above, so after an unknown account the
        // focus ends on the first box.
        QTimer::singleShot(0, txtCuenta[0], [this] { txtCuenta[0]->setFocus(); });
        return;
    }
    lblCuenta->setText(nombre);
}

// Accepts residence (0) or program (1). A blank box returns at once and leaves its label as it
// was.
void MarcoFiltrosObra::aceptaCCosto(int i)
{
    sText* c = txtCCosto[i];
    if (c->text().trimmed().isEmpty()) return;
    c->setText(ceros(c->text(), Parametros.EMP_LongitudCCosto(i)));
    QLabel* etiqueta = i == 0 ? lblResidencia : lblPrograma;
    etiqueta->clear();
    // A program is looked up together with its residence, so the residence box has to be filled
    // and padded by then.
    const QString nombre =
        i == 0 ? Obras::NombreResidencia(c->text()) : Obras::NombrePrograma(txtCCosto[0]->text(), txtCCosto[1]->text());
    if (nombre.isEmpty()) {
        MsgBox(QStringLiteral("El centro de costo especificado no existe"), vbInformation);
        // Both failures go back to the residence box, since a program that is not found may come
        // from a wrong residence.
        QTimer::singleShot(0, txtCCosto[0], [this] { txtCCosto[0]->setFocus(); });
        return;
    }
    etiqueta->setText(nombre);
}

Obras::FiltrosReporte MarcoFiltrosObra::Filtros() const
{
    Obras::FiltrosReporte f;
    // The account counts only when its first level is filled. The parts are joined with blanks and
    // the tail trimmed: "101", "02" and "" give "101 02".
    if (!txtCuenta[0]->text().trimmed().isEmpty()) {
        QStringList partes;
        for (sText* c : txtCuenta)
            partes << c->text().trimmed();
        f.cuenta = partes.join(u' ').trimmed();
    }
    f.residencia = txtCCosto[0]->text().trimmed();
    f.programa = txtCCosto[1]->text().trimmed();
    f.contrato = TxtContrato->text();
    f.tipoInversion = TxtTipoInversion->text();
    f.fondo = TxtFondo->text();
    f.numeroObra = TxtNumeroObra->text();
    f.oficioAutorizacion = TxtOficioAutorizacion->text();
    f.contratista = TxtContratista->text();
    f.soloSupervision = CheckSupervision && CheckSupervision->isChecked();
    // No date box, or a date that cannot be read, ends in today's date, so the report gets a valid
    // one either way.
    f.fechaReporte = TxtFechaReporte ? Obras::LeeFecha(TxtFechaReporte->text()) : QDate();
    if (!f.fechaReporte.isValid()) f.fechaReporte = QDate::currentDate();
    return f;
}

// The other text filters, the supervision tick and the report date keep their values, ready for
// the next run.
void MarcoFiltrosObra::Limpia()
{
    for (sText* c : txtCuenta)
        c->clear();
    for (sText* c : txtCCosto)
        c->clear();
    lblCuenta->clear();
    lblResidencia->clear();
    lblPrograma->clear();
    TxtContrato->clear();
    TxtContrato->setMaxLength(30);
    // Goes with the emptied boxes: without the reset, the three-level test would still apply the
    // last account's answer.
    acoplada_ = false;
}

// ---- The three works reports ----------------------------------------------------------------------------

VentanaReporteObra::VentanaReporteObra(Obras::ReporteObra reporte, const QString& nombre, const QString& titulo,
                                       QWidget* parent)
    : VentanaPaso(parent), reporte_(reporte)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    // Room for the longest account and cost-centre names beside their boxes.
    setMinimumWidth(660);
    // The works-by-contract report is the one kind whose frame has no supervision tick and no
    // report date.
    marco = new MarcoFiltrosObra(reporte != Obras::ReporteObra::PorContrato, this);
    DisponeReporte(this, marco, btnIMPRIMIR, btnSALIR);
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { btnIMPRIMIR_Click(); });
}

// The click connection drops the returned result; it serves callers that run the method directly.
// The filters are read before the run and emptied after it, in that order.
Obras::ResultadoReporte VentanaReporteObra::btnIMPRIMIR_Click()
{
    // The button is off during the run so that it cannot be started again meanwhile. Override
    // cursors stack in Qt, so this one needs its restoreOverrideCursor(); a return added in
    // between would leave the wait cursor and the dead button behind.
    btnIMPRIMIR->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The authorised budget names the first row's account, residence and program while it runs.
    std::function<void(const Obras::Renglon&)> primerRenglon;
    if (reporte_ == Obras::ReporteObra::PresupuestoAutorizado)
        primerRenglon = [this](const Obras::Renglon& r) {
            // The cost centre is read by position, two characters, a separator and two more: "05
            // 12" gives residence "05" and program "12".
            const QString residencia = r.ccosto.left(2), programa = r.ccosto.mid(3, 2);
            marco->lblCuenta->setText(Obras::NombreCuentaCajas(r.cuenta.split(u' ', Qt::SkipEmptyParts)));
            marco->lblResidencia->setText(Obras::NombreResidencia(residencia));
            marco->lblPrograma->setText(Obras::NombrePrograma(residencia, programa));
        };
    // For the other two reports primerRenglon is passed as an empty function. The window title
    // doubles as the report's title, so changing one changes the other.
    const Obras::ResultadoReporte r = Obras::GeneraReporteObra(gCnn, reporte_, marco->Filtros(), windowTitle(),
                                                               QDateTime::currentDateTime(), primerRenglon);
    QApplication::restoreOverrideCursor();
    marco->Limpia();
    btnIMPRIMIR->setEnabled(true);
    marco->txtCuenta[0]->setFocus();
    return r;
}

void VentanaReporteObra::abre()
{
    QTimer::singleShot(0, marco->txtCuenta[0], [this] { marco->txtCuenta[0]->setFocus(); });
}

void VentanaReporteObra::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CierraVentana(this);
        return;
    }
    // Enter reaches the window when the focused child lets it through, and then acts like Tab.
    // Escape above closes only when pressed without modifiers.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

CorvifrmObrasXContratoReporte::CorvifrmObrasXContratoReporte(QWidget* parent)
    : VentanaReporteObra(Obras::ReporteObra::PorContrato, QStringLiteral("CorvifrmObrasXContratoReporte"),
                         QStringLiteral("Reporte de Obras por Contrato"), parent)
{
}

CorvifrmObrasXContratoInversion::CorvifrmObrasXContratoInversion(QWidget* parent)
    : VentanaReporteObra(Obras::ReporteObra::Inversion, QStringLiteral("CorvifrmObrasXContratoInversion"),
                         QStringLiteral("Reporte de Inversion"), parent)
{
}

CorvifrmObrasXContratoPttoAutorizado::CorvifrmObrasXContratoPttoAutorizado(QWidget* parent)
    : VentanaReporteObra(Obras::ReporteObra::PresupuestoAutorizado,
                         QStringLiteral("CorvifrmObrasXContratoPttoAutorizado"),
                         QStringLiteral("Reporte de  Presupuesto Autorizado"), parent)
{
}

// ---- Expense report ----------------------------------------------------------------------------------------

CorvifrmReporteGastos::CorvifrmReporteGastos(QWidget* parent) : VentanaPaso(parent)
{
    setObjectName(QStringLiteral("CorvifrmReporteGastos"));
    setWindowTitle(QStringLiteral("Reporte de Gastos"));
    setMinimumWidth(660);
    auto* marco = new QGroupBox(this);
    auto* rejilla = new QGridLayout(marco);
    int fila = 0;
    // Both labels must exist before the loop below, because its tuples copy the pointers as they
    // are at that moment.
    lblCuenta = new QLabel(marco);
    lblCuenta->setObjectName(QStringLiteral("lblCuenta"));
    lblCCosto = new QLabel(marco);
    lblCCosto->setObjectName(QStringLiteral("lblCCosto"));
    // Only the first box of each kind is made here, with no limit; tipo 1 is the account and 2 the
    // cost centre, the same numbers the mask and name calls take.
    for (auto [tipo, etiqueta, nombre, nombreLabel] : {std::tuple{1, "Cuenta:", "txtCuenta_0", lblCuenta},
                                                       std::tuple{2, "Centro de Costo:", "txtCCosto_0", lblCCosto}}) {
        auto* primera = caja(marco, QString::fromLatin1(nombre), 0);
        auto* linea = new QHBoxLayout;
        linea->addWidget(primera);
        linea->addWidget(nombreLabel, 1);
        rejilla->addWidget(new QLabel(QString::fromUtf8(etiqueta), marco), fila, 0);
        rejilla->addLayout(linea, fila++, 1);
        (tipo == 1 ? txtCuenta : txtCCosto) << primera;
    }
    // Called twice, before and after the two date rows, so that the rows come out in screen order;
    // fila is captured by reference and keeps counting.
    auto textos = [&](const std::vector<std::tuple<const char*, const char*, sText**, int, bool>>& lista) {
        for (const auto& [etiqueta, nombre, destino, largo, mayusculas] : lista) {
            *destino = caja(marco, QString::fromLatin1(nombre), largo, mayusculas);
            rejilla->addWidget(new QLabel(QString::fromUtf8(etiqueta), marco), fila, 0);
            rejilla->addWidget(*destino, fila++, 1);
        }
    };
    textos({{"Acuerdo:", "TxtAcuerdo", &TxtAcuerdo, 50, true},
            {"Tipo de Inversion:", "TxtTipodeInversion", &TxtTipodeInversion, 50, true},
            {"Oficio de Autorización:", "TxtOficiodeAutorizacion", &TxtOficiodeAutorizacion, 50, true}});
    for (auto [etiqueta, ini, fin, nIni, nFin] :
         {std::tuple{"Periodo de Ejecución:", &txtFechaIni, &txtFechaFin, "txtFechaIni", "txtFechaFin"},
          std::tuple{"Reprogramación:", &txtFechaIniRep, &txtFechaFinRep, "txtFechaIniRep", "txtFechaFinRep"}}) {
        *ini = caja(marco, QString::fromLatin1(nIni), 10);
        *fin = caja(marco, QString::fromLatin1(nFin), 10);
        auto* linea = new QHBoxLayout;
        linea->addWidget(*ini);
        linea->addWidget(new QLabel(QStringLiteral("al"), marco));
        linea->addWidget(*fin);
        linea->addStretch();
        rejilla->addWidget(new QLabel(QString::fromUtf8(etiqueta), marco), fila, 0);
        rejilla->addLayout(linea, fila++, 1);
    }
    textos({{"Ministrado:", "txtMinistrado", &txtMinistrado, 16, false},
            {"Fecha de impresión", "txtFechaImp", &txtFechaImp, 10, false}});
    txtMinistrado->setText(QStringLiteral("0.00"));
    DisponeReporte(this, marco, btnIMPRIMIR, btnSALIR);
    const QDate hoy = QDate::currentDate();
    // The period starts as the current month. Its last day is the first plus one month minus one
    // day: 1 April becomes 1 May, then 30 April, so month lengths and leap years need no table.
    // The reprogramming dates start empty.
    const QDate primero(hoy.year(), hoy.month(), 1);
    txtFechaIni->setText(Obras::FormatoFecha(primero));
    txtFechaFin->setText(Obras::FormatoFecha(primero.addMonths(1).addDays(-1)));
    txtFechaImp->setText(Obras::FormatoFecha(hoy));
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { btnIMPRIMIR_Click(); });
}

void CorvifrmReporteGastos::abre()
{
    // The segment boxes follow the accounting masks; without them there is nothing to type.
    for (auto [tipo, cajas, aviso] :
         {std::tuple{1, &txtCuenta, "No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"},
          std::tuple{2, &txtCCosto,
                     "No hay conexion a contabilidad o la estructura del Centro de Costo es Incorreta"}}) {
        const QString mascara = ModContabilidad::MascaraContable(tipo);
        // An empty mask stops the setup here, so the filters, tab order and first focus further
        // down are not set. The account is handled first, so its boxes are ready even if the
        // cost-centre mask is the missing one.
        if (mascara.isEmpty()) {
            MsgBox(QString::fromUtf8(aviso), vbOKOnly);
            return;
        }
        int siguiente = 0;
        // cajas points at the member list, so boxes put into it by this call are seen by the loop
        // below, by aceptaSegmento() and by Datos().
        ModContabilidad::CreaControlesSegmentos(1, mascara, *cajas, 0, siguiente);
        for (int i = 0; i < cajas->size(); ++i) {
            QLineEdit* c = cajas->at(i);
            soloDigitos(c);
            c->installEventFilter(this);
            // tipo is a structured binding, hence the explicit tipo = tipo copy in the capture; i
            // tells aceptaSegmento() which level was left.
            if (auto* s = qobject_cast<sText*>(c))
                connect(s, &sText::Validar, this, [this, tipo = tipo, i](int, bool&) { aceptaSegmento(tipo, i); });
            // When budgets are checked by account alone, the cost-centre boxes cannot be typed in,
            // and tabbing skips them.
            if (tipo == 2 && Parametros.EMP_PttosValidarSoloCuenta) c->setEnabled(false);
        }
    }
    // Runs after the segment boxes exist, so it covers them too. Qt moves a filter installed twice
    // instead of calling it twice, so the segment boxes still react once to Enter.
    for (QLineEdit* c : findChildren<QLineEdit*>())
        c->installEventFilter(this);
    // Tab order on screen: the segments of each kind after their first box.
    QWidget* anterior = nullptr;
    for (QLineEdit* c : txtCuenta + txtCCosto) {
        if (anterior) setTabOrder(anterior, c);
        anterior = c;
    }
    // anterior is set by now, as the constructor put one box in each list. Every call chains from
    // the box placed just before it; a new field has to be linked in between its two neighbours.
    setTabOrder(anterior, TxtAcuerdo);
    setTabOrder(TxtAcuerdo, TxtTipodeInversion);
    setTabOrder(TxtTipodeInversion, TxtOficiodeAutorizacion);
    setTabOrder(TxtOficiodeAutorizacion, txtFechaIni);
    setTabOrder(txtFechaIni, txtFechaFin);
    setTabOrder(txtFechaFin, txtFechaIniRep);
    setTabOrder(txtFechaIniRep, txtFechaFinRep);
    setTabOrder(txtFechaFinRep, txtMinistrado);
    setTabOrder(txtMinistrado, txtFechaImp);
    QTimer::singleShot(0, txtCuenta.first(), [this] { txtCuenta.first()->setFocus(); });
}

// Accepts segment i of the account (tipo 1) or the cost centre (tipo 2): empties the name and the
// deeper segments, normalises the text, then looks up the code the boxes now form.
void CorvifrmReporteGastos::aceptaSegmento(int tipo, int i)
{
    QList<QLineEdit*>& cajas = tipo == 1 ? txtCuenta : txtCCosto;
    QLabel* etiqueta = tipo == 1 ? lblCuenta : lblCCosto;
    const QList<int>& niveles = tipo == 1 ? gNivelesCuenta : gNivelesCCosto;
    etiqueta->clear();
    for (int j = i + 1; j < cajas.size(); ++j)
        cajas[j]->clear();
    QLineEdit* c = cajas[i];
    const QString t = c->text().trimmed();
    // Counts as a number when it is above zero and fits the level. With a level of 3, "7" becomes
    // "007"; "0" and "1234" do not qualify, so an account box keeps them as typed while a
    // cost-centre box is emptied. Text toLongLong() cannot read, such as "1 2", gives 0 and fails
    // as well.
    const bool numero = !t.isEmpty() && t.toLongLong() > 0 && t.size() <= niveles.value(i);
    c->setText(numero ? ceros(t, niveles.value(i)) : (tipo == 1 ? t : QString()));
    // Read after setText(), so that the code is built from the padded segment.
    const QString codigo = ModContabilidad::LeeCodigoDeControles(cajas, tipo);
    if (cajas.first()->text().trimmed().isEmpty()) return;
    // An empty code skips the lookup and is reported like a code that does not exist.
    const QString nombre = codigo.isEmpty() ? QString()
                           : tipo == 1      ? ModContabilidad::NombreCuenta(codigo)
                                            : ModContabilidad::NombreCCosto(codigo);
    if (nombre.isEmpty()) {
        MsgBox(tipo == 1 ? kCuentaNoExiste : QStringLiteral("El Centro de costo especificado no existe"),
               vbInformation);
        QTimer::singleShot(0, cajas.first(), [f = cajas.first()] { f->setFocus(); });
        return;
    }
    etiqueta->setText(nombre);
}

Obras::DatosGastos CorvifrmReporteGastos::Datos() const
{
    // Empty segments are kept in the lists, so a position in the list is still the level. The
    // names come from the labels, that is, from the last lookup that succeeded.
    Obras::DatosGastos d;
    for (QLineEdit* c : txtCuenta)
        d.segmentosCuenta << c->text().trimmed();
    for (QLineEdit* c : txtCCosto)
        d.segmentosCCosto << c->text().trimmed();
    d.cuenta = ModContabilidad::LeeCodigoDeControles(txtCuenta, 1).trimmed();
    d.ccosto = ModContabilidad::LeeCodigoDeControles(txtCCosto, 2).trimmed();
    d.nombreCuenta = lblCuenta->text();
    d.nombreCCosto = lblCCosto->text();
    d.acuerdo = TxtAcuerdo->text();
    d.tipoInversion = TxtTipodeInversion->text();
    d.oficioAutorizacion = TxtOficiodeAutorizacion->text();
    d.fechaIni = Obras::LeeFecha(txtFechaIni->text());
    d.fechaFin = Obras::LeeFecha(txtFechaFin->text());
    d.fechaIniRep = Obras::LeeFecha(txtFechaIniRep->text());
    d.fechaFinRep = Obras::LeeFecha(txtFechaFinRep->text());
    d.ministrado = Obras::LeeImporte(txtMinistrado->text());
    d.fechaImpresion = Obras::LeeFecha(txtFechaImp->text());
    // Only the printing date falls back to today. The four period dates go on as read, valid or
    // not, and the report has to cope with an empty one.
    if (!d.fechaImpresion.isValid()) d.fechaImpresion = QDate::currentDate();
    return d;
}

// Nothing is emptied after the run, unlike in the works reports, so the same data can be corrected
// and printed again.
Obras::ResultadoReporte CorvifrmReporteGastos::btnIMPRIMIR_Click()
{
    btnIMPRIMIR->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Obras::ReporteGastos reporte(gCnn);
    const Obras::ResultadoReporte r = reporte.Genera(Datos(), windowTitle());
    QApplication::restoreOverrideCursor();
    btnIMPRIMIR->setEnabled(true);
    return r;
}

bool CorvifrmReporteGastos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (esEnterEnCaja(objeto, evento)) {
        focusNextChild();
        // Returning true ends the event here: the box never sees Enter and the window's
        // keyPressEvent() does not get it either.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void CorvifrmReporteGastos::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CierraVentana(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace talvero
