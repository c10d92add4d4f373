/*
 * Runs a modal dialog that completes a purchase order's data before it is written and returns it
 * in one OrdenCompra::Dialogo. Prepara must come before showing: it stores the caller's data in
 * resultado_, and the first show event then fills the remaining boxes from what is saved under the
 * folio or, failing that, from the request's program. Program, sub-program and work form a chain
 * in which a lower key is looked up under the ones above it, so changing one empties those below.
 * Accepting rewrites resultado_ from the boxes, while cancelling leaves SWCancelar set for the
 * caller. activado_ limits the filling to once per opening, and cerrando_ marks a closing already
 * decided by a button.
 */
#include "purchasing/ui/sordencompra1.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filabotones.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/frmcambiafechaproceso.h"
#include "core/ui/localizar.h"
#include "core/ui/menumodulo_ui.h"
#include "core/platform/vbkeys.h"
#include "purchasing/ui/piezasorden.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvero {

namespace {

// A box without a hint passes a null pista, which QString::fromUtf8 turns into an empty string.
sText* caja(QWidget* padre, const char* nombre, int largo, int ancho = 0, const char* pista = nullptr)
{
    return NuevaCaja(padre, QString::fromLatin1(nombre),
                     {.largo = largo, .ancho = ancho, .pista = QString::fromUtf8(pista)});
}

// An invalid date becomes empty text, so a commitment date that was never given shows as a blank
// box.
QString textoFecha(const QDate& fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// conecta has to follow the three builders, because it connects boxes and buttons that they
// create.
SOrdenCOMPRA1::SOrdenCOMPRA1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SOrdenCOMPRA1"));
    setWindowTitle(QStringLiteral("Datos adicionales de la orden de compra"));
    setModal(true);

    auto* todo = new QVBoxLayout(this);
    construyeFolio(todo);
    construyeDatos(todo);
    construyeBotones(todo);
    conecta();
    rGenerales::InstalaTeclaComoTab(this);
}

// The folio to print and the order's date.
void SOrdenCOMPRA1::construyeFolio(QVBoxLayout* todo)
{
    auto* cabeza = new QGridLayout;
    txtFolioORDEN = caja(this, "txtFolioORDEN", 7, 110, "Folio de la orden de compra que se imprimirá");
    txtFolioORDEN->setEdit(1);
    txtFecha = caja(this, "txtFecha", 10, 110, "Fecha de la orden con formato DD/MM/AAAA");
    auto* etiquetaFolio = new QLabel(QStringLiteral("Folio de la ORDEN DE COMPRA a IMPRIMIR (consecutivo)"), this);
    etiquetaFolio->setStyleSheet(QStringLiteral("QLabel { color: #000080; font-weight: bold; }"));
    cabeza->addWidget(etiquetaFolio, 0, 0);
    cabeza->addWidget(txtFolioORDEN, 0, 1);
    cabeza->addWidget(new QLabel(QStringLiteral("Fecha"), this), 0, 2, Qt::AlignRight);
    cabeza->addWidget(txtFecha, 0, 3);
    todo->addLayout(cabeza);
}

// The additional data, a row each: names, program, sub-program and work, requisitions, dates and marks.
void SOrdenCOMPRA1::construyeDatos(QVBoxLayout* todo)
{
    auto* marco = new QGroupBox(this);
    auto* g = new QGridLayout(marco);
    int fila = 0;
    // fila is captured by reference, so each call takes the next grid row and the order of the
    // calls is the order on screen. A lone widget spans columns 1 and 2; a pair puts the key in
    // column 1 and its companion in column 2, the one that stretches.
    const auto renglon = [&](const QString& titulo, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(new QLabel(titulo, marco), fila, 0);
        if (b) {
            g->addWidget(a, fila, 1);
            g->addWidget(b, fila, 2);
        } else {
            g->addWidget(a, fila, 1, 1, 2);
        }
        ++fila;
    };
    // Qt's default tab order follows creation, so the order of these lines, not only that of the
    // rows below, affects how the keyboard walks the form.
    txtDireccion = caja(marco, "txtDireccion", 60, 0, "Nombre de quien formula la orden");
    txtAutorizacion = caja(marco, "txtAutorizacion", 60, 0, "Nombre de control presupuestal");
    txtAutoriza = caja(marco, "txtAutoriza", 100, 0, "Persona que solicita");
    txtDependencia = caja(marco, "txtDependencia", 100, 0, "Dependencia");
    txtClavePrograma = caja(marco, "txtClavePrograma", 4, 70, "Clave del programa, F3 para buscar");
    txtPrograma = caja(marco, "txtPrograma", 100);
    txtClaveSubPrograma = caja(marco, "txtClaveSubPrograma", 4, 70, "Clave del subprograma, F3 para buscar");
    txtSubPrograma = caja(marco, "txtSubPrograma", 100);
    txtClaveObra = caja(marco, "txtClaveObra", 4, 70, "Clave de la obra, F3 para buscar");
    txtObra = caja(marco, "txtObra", 100);
    for (sText* t : {txtClavePrograma, txtClaveSubPrograma, txtClaveObra})
        t->setEdit(1);
    // The name boxes only show what the lookups find for the keys. Without focus they are skipped
    // by the keyboard, and read-only keeps a name from differing from its key.
    for (sText* t : {txtPrograma, txtSubPrograma, txtObra}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
    }
    txtRequisicion = caja(marco, "txtRequisicion", 30, 0, "Número de requisición");
    txtUnidad = caja(marco, "txtUnidad", 100, 0, "Unidad de la requisición");
    txtRequisicion1 = caja(marco, "txtRequisicion1", 30, 0, "Número de la segunda requisición");
    txtUnidad1 = caja(marco, "txtUnidad1", 100, 0, "Unidad de la segunda requisición");
    txtFechaCompromiso = caja(marco, "txtFechaCompromiso", 10, 110, "Fecha compromiso con formato DD/MM/AAAA");
    txtTipoMaterial = caja(marco, "txtTipoMaterial", 100, 0, "Tipo de material");

    renglon(QStringLiteral("Formuló"), txtDireccion);
    renglon(QStringLiteral("Control Presupuestal"), txtAutorizacion);
    renglon(QStringLiteral("Autoriza"), txtAutoriza);
    renglon(QStringLiteral("Dependencia"), txtDependencia);
    renglon(QStringLiteral("Programa"), txtClavePrograma, txtPrograma);
    renglon(QStringLiteral("Sub Programa"), txtClaveSubPrograma, txtSubPrograma);
    renglon(QStringLiteral("Obra"), txtClaveObra, txtObra);
    // The unit box was created under marco, but adding it to this layout makes par its parent, so
    // label and box move as one widget in column 2.
    const auto requisicion = [&](sText* numero, sText* unidad) {
        auto* par = new QWidget(marco);
        auto* h = new QHBoxLayout(par);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Unidad"), par));
        h->addWidget(unidad, 1);
        renglon(QStringLiteral("Número de Requisicion"), numero, par);
    };
    requisicion(txtRequisicion, txtUnidad);
    requisicion(txtRequisicion1, txtUnidad1);
    renglon(QStringLiteral("Fecha compromiso"), txtFechaCompromiso);
    renglon(QStringLiteral("Tipo de material"), txtTipoMaterial);
    // opciones is a reference to the member array, so the buttons created here land directly in
    // optLab or optCheque. Index 0 is "Si" and index 1 is "No", an order that llena and
    // btnACEPTAR_Click rely on.
    const auto marcas = [&](const QString& titulo, QRadioButton*(&opciones)[2], const char* nombre) {
        // Radio buttons exclude each other among siblings. A container of its own for each pair
        // keeps a choice in "Laboratorio" from unchecking one in "Cheque urgente".
        auto* contenedor = new QWidget(marco);
        auto* h = new QHBoxLayout(contenedor);
        h->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 2; ++i) {
            opciones[i] = new QRadioButton(i == 0 ? QStringLiteral("Si") : QStringLiteral("No"), contenedor);
            opciones[i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(nombre)).arg(i));
            h->addWidget(opciones[i]);
        }
        h->addStretch();
        // "No" is the answer unless saved data or the user says otherwise.
        opciones[1]->setChecked(true);
        renglon(titulo, contenedor);
    };
    marcas(QStringLiteral("Laboratorio"), optLab, "optLab");
    marcas(QStringLiteral("Cheque urgente"), optCheque, "optCheque");
    g->setColumnStretch(2, 1);
    todo->addWidget(marco);
}

// Aceptar, Corregir and Cancelar.
void SOrdenCOMPRA1::construyeBotones(QVBoxLayout* todo)
{
    btnACEPTAR = PiezasOrden::BotonPie(this, QStringLiteral("&Aceptar"), "btnACEPTAR", 110, 30);
    btnCORREGIR = PiezasOrden::BotonPie(this, QStringLiteral("C&orregir"), "btnCORREGIR", 110, 30);
    btnCancelar = PiezasOrden::BotonPie(this, QStringLiteral("&Cancelar"), "btnCancelar", 110, 30);
    todo->addLayout(FilaBotones({btnACEPTAR, btnCORREGIR, btnCancelar}));
}

// The buttons, the folio's check, and the program, sub-program and work boxes.
void SOrdenCOMPRA1::conecta()
{
    connect(btnACEPTAR, &chameleonButton::Click, this, [this] { btnACEPTAR_Click(); });
    // Correcting changes no data; it only takes the user back to the folio.
    connect(btnCORREGIR, &chameleonButton::Click, this, [this] { MenuModulo::PonFoco(txtFolioORDEN, true); });
    connect(btnCancelar, &chameleonButton::Click, this, [this] { btnCancelar_Click(); });
    connect(txtFolioORDEN, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyEscape) btnCancelar_Click();
    });
    // A folio below 1 keeps the user in the box.
    connect(txtFolioORDEN, &sText::Validar, this, [this](int, bool& cancelar) {
        if (MenuModulo::ValLargo(txtFolioORDEN->text()) < 1) {
            MsgBox(QStringLiteral("Debe de especificar el FOLIO de la ORDEN de COMPRA a imprimir..."), vbCritical,
                   QStringLiteral("ERROR"));
            cancelar = true;
        }
        folioValidado();
    });
    // A new program empties the sub-program and the work; a new sub-program the work.
    connect(txtClavePrograma, &QLineEdit::textEdited, this, [this] {
        for (sText* t : {txtClaveSubPrograma, txtSubPrograma, txtClaveObra, txtObra})
            t->clear();
    });
    connect(txtClaveSubPrograma, &QLineEdit::textEdited, this, [this] {
        txtClaveObra->clear();
        txtObra->clear();
    });
    // Names are looked up when the user leaves a key box, not at each keystroke.
    connect(txtClavePrograma, &sText::LostFocus, this, [this] { nombrePrograma(); });
    connect(txtClaveSubPrograma, &sText::LostFocus, this, [this] { nombreSubPrograma(); });
    connect(txtClaveObra, &sText::LostFocus, this, [this] { nombreObra(); });
    // The inner handler copies the member pointer busca because it runs long after this lambda and
    // its parameters are gone. Setting tecla to 0 uses up the key, so F3 does nothing further.
    const auto f3 = [this](sText* t, void (SOrdenCOMPRA1::*busca)()) {
        connect(t, &sText::KeyDown, this, [this, busca](int& tecla, int) {
            if (tecla == vbKeyF3) { // F3
                tecla = 0;
                (this->*busca)();
            }
        });
    };
    f3(txtClavePrograma, &SOrdenCOMPRA1::BuscaPrograma);
    f3(txtClaveSubPrograma, &SOrdenCOMPRA1::BuscaSubPrograma);
    f3(txtClaveObra, &SOrdenCOMPRA1::BuscaObra);
}

// The whole structure is kept first, so fields without a box come back to the caller as they were
// given. Only the folio, the date and the two signature names are shown from it; the other boxes
// wait for llena, which needs the folio and Solicitud set here.
void SOrdenCOMPRA1::Prepara(const OrdenCompra::Dialogo& datos)
{
    resultado_ = datos;
    SWesDirecta = datos.directa;
    Solicitud = datos.solicitud;
    txtFolioORDEN->setText(datos.folio);
    txtFecha->setText(datos.fecha);
    txtDireccion->setText(datos.formulo);
    txtAutorizacion->setText(datos.control);
}

void SOrdenCOMPRA1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once in one opening, for example when restored after being
    // minimised. The guard keeps that from overwriting what the user has typed; accepting or
    // cancelling lowers it, so the next opening fills the boxes again.
    if (activado_) return;
    activado_ = true;
    // A dialog used a second time must not carry over the cancelled state of the first.
    SWCancelar = false;
    cerrando_ = false;
    llena();
}

// Without a positive folio nothing is looked up. Otherwise data saved under the folio wins, and
// the request's program and sub-program are proposed only when there is none; in that case the
// work is left for the user.
void SOrdenCOMPRA1::llena()
{
    const qint32 folio = MenuModulo::ValLargo(txtFolioORDEN->text());
    if (folio <= 0) return;
    habilitaBotones(true);
    MenuModulo::PonFoco(txtAutoriza, true);
    if (const std::optional<OrdenCompra::DatosAdicionales> d = OrdenCompra::DatosGuardados(folio)) {
        txtAutoriza->setText(d->solicito);
        // Each key goes in before its name is asked for, and from the top down, because the
        // sub-program's name depends on the program key and the work's name on both keys above it.
        txtClavePrograma->setText(d->claveProg);
        nombrePrograma();
        txtClaveSubPrograma->setText(d->claveSProg);
        nombreSubPrograma();
        txtClaveObra->setText(d->claveObra);
        nombreObra();
        txtUnidad->setText(d->nomUnidad);
        txtRequisicion->setText(d->numReq);
        txtUnidad1->setText(d->nomUnidad1);
        txtRequisicion1->setText(d->numReq1);
        txtDependencia->setText(d->dependencia);
        txtFechaCompromiso->setText(textoFecha(d->fechaCompromiso));
        txtTipoMaterial->setText(d->tipoMaterial);
        // The mark is turned into an index: true gives 0, the "Si" button, and false gives 1, the
        // "No" button.
        optLab[d->laboratorio ? 0 : 1]->setChecked(true);
        optCheque[d->chequeUrgente ? 0 : 1]->setChecked(true);
    } else if (const auto programa = OrdenCompra::ProgramaDeSolicitud(Solicitud)) {
        txtClavePrograma->setText(programa->first);
        nombrePrograma();
        txtClaveSubPrograma->setText(programa->second);
        nombreSubPrograma();
    }
}

// The folio is published in the global gFolioOrdenCompra as soon as it is checked, and
// btnACEPTAR_Click sets it again from the final text.
void SOrdenCOMPRA1::folioValidado()
{
    gFolioOrdenCompra = MenuModulo::ValLargo(txtFolioORDEN->text());
    resultado_.folio = txtFolioORDEN->text();
    habilitaBotones(true);
}

// The three buttons open and close together: accepting disables them, and llena or a folio check
// enables them again.
void SOrdenCOMPRA1::habilitaBotones(bool habilitar)
{
    for (chameleonButton* b : {btnACEPTAR, btnCORREGIR, btnCancelar})
        b->setEnabled(habilitar);
}

void SOrdenCOMPRA1::nombrePrograma()
{
    txtPrograma->setText(OrdenCompra::NombreDePrograma(txtClavePrograma->text()));
}

// The same sub-program key can belong to different programs, so the program key is passed along
// with it.
void SOrdenCOMPRA1::nombreSubPrograma()
{
    txtSubPrograma->setText(OrdenCompra::NombreDeSubPrograma(txtClavePrograma->text(), txtClaveSubPrograma->text()));
}

void SOrdenCOMPRA1::nombreObra()
{
    txtObra->setText(
        OrdenCompra::NombreDeObra(txtClavePrograma->text(), txtClaveSubPrograma->text(), txtClaveObra->text()));
}

// Common search behind the three F3 lookups. padres lists the keys above with their column names,
// outermost first, and inferiores the boxes that no longer apply once a new key is chosen.
void SOrdenCOMPRA1::busca(const QString& encabezado, const QString& tabla, const QString& descripcion,
                          const QString& clave, const QList<std::pair<QString, sText*>>& padres, sText* cajaClave,
                          sText* cajaNombre, const QList<sText*>& inferiores)
{
    Localizar d(this);
    // Only the LocalizarCampos part of the dialog is assigned; the rest of d keeps what its
    // constructor set up.
    static_cast<LocalizarCampos&>(d) = CamposBusqueda(encabezado, tabla, clave, descripcion, 4);
    // The parent keys typed travel bound, as the dialog's parent levels.
    d.FldFind = int(padres.size()) + 1;
    if (padres.size() > 0) {
        d.FldSCve = padres.at(0).first;
        d.FldSVal = MenuModulo::ValLargo(padres.at(0).second->text());
    }
    if (padres.size() > 1) {
        d.FldSSCve = padres.at(1).first;
        d.FldSSVal = MenuModulo::ValLargo(padres.at(1).second->text());
    }
    d.TipoFldCve = 1;
    const QString elegida = d.EligeCodigo();
    // If no positive key comes back, the boxes keep their contents. Otherwise the lower levels are
    // cleared by hand, because setText does not raise the textEdited signal that clears them when
    // the user types.
    if (MenuModulo::ValLargo(elegida) > 0) {
        cajaClave->setText(elegida);
        cajaNombre->setText(d.Descripcion);
        for (sText* t : inferiores)
            t->clear();
    }
    // The focus returns to the key box with or without a choice; leaving it then looks the name up
    // once more.
    MenuModulo::PonFoco(cajaClave, true);
}

void SOrdenCOMPRA1::BuscaPrograma()
{
    busca(QStringLiteral("Catálogo de programas"), QStringLiteral("GEN_Programa"), QStringLiteral("PRG_Descripcion"),
          QStringLiteral("PRG_Clave"), {}, txtClavePrograma, txtPrograma,
          {txtClaveSubPrograma, txtSubPrograma, txtClaveObra, txtObra});
}

void SOrdenCOMPRA1::BuscaSubPrograma()
{
    busca(QStringLiteral("Catálogo de subprogramas"), QStringLiteral("GEN_SubPrograma"),
          QStringLiteral("SPRG_Descripcion"), QStringLiteral("SPRG_Clave"),
          {{QStringLiteral("PRG_Clave"), txtClavePrograma}}, txtClaveSubPrograma, txtSubPrograma,
          {txtClaveObra, txtObra});
}

// A work is the lowest level, so both parents limit the search and nothing below needs clearing.
void SOrdenCOMPRA1::BuscaObra()
{
    busca(QStringLiteral("Catálogo de obras"), QStringLiteral("GEN_Obra"), QStringLiteral("OBR_Descripcion"),
          QStringLiteral("OBR_Clave"),
          {{QStringLiteral("PRG_Clave"), txtClavePrograma}, {QStringLiteral("SPRG_Clave"), txtClaveSubPrograma}},
          txtClaveObra, txtObra, {});
}

// Returns the typed date or today's. Text that is no valid date becomes today, and so does a
// future date. With the process date on the 10th, an order of the 10th passes without a question,
// while one of the 5th asks whether to move the process date, and any answer but yes gives today.
QString SOrdenCOMPRA1::revisaFecha(const QString& texto)
{
    const QDate hoy = QDate::currentDate();
    const QDate fecha = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid()) return textoFecha(hoy);
    if (gFechaProceso.date() > fecha) {
        const int r = MsgBox(QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. "
                                            "¿Desea modificar la fecha mínima de proceso? (Necesitará la clave de "
                                            "supervisor)"),
                             vbYesNoCancel + vbQuestion);
        if (r != vbYes) return textoFecha(hoy);
        frmCambiaFechaProceso cambio(this);
        cambio.exec();
        // gFechaProceso is compared again because the dialog may have been closed without moving
        // it, or not far enough back. Only if it no longer lies after the order's date is that
        // date kept.
        return gFechaProceso.date() > fecha ? textoFecha(hoy) : texto.trimmed();
    }
    return fecha > hoy ? textoFecha(hoy) : texto.trimmed();
}

void SOrdenCOMPRA1::btnACEPTAR_Click()
{
    // The question appears only when OrdenCompra::FaltaProgramaUObra reports something missing.
    // Any answer but yes returns with the dialog still open and resultado_ not yet rewritten.
    if (OrdenCompra::FaltaProgramaUObra(txtPrograma->text(), txtSubPrograma->text(), txtClaveObra->text(),
                                        txtObra->text()) &&
        MsgBox(QStringLiteral("No ha especificado el programa, subprograma o la obra, ¿desea continuar?"),
               vbYesNo + vbQuestion) != vbYes)
        return;
    const std::pair<sText*, sText*> pares[] = {
        {txtClavePrograma, txtPrograma}, {txtClaveSubPrograma, txtSubPrograma}, {txtClaveObra, txtObra}};
    // A key whose name box is blank is dropped, so the order never gets a key without its name.
    // This runs after the question, which needs to see the work key as typed.
    for (const auto& [clave, nombre] : pares)
        if (nombre->text().trimmed().isEmpty()) clave->clear();
    // The adjusted date goes back into the box first, since r.fecha is read from there a few lines
    // below.
    txtFecha->setText(revisaFecha(txtFecha->text()));

    // r refers to the member itself, so these assignments are what Resultado returns afterwards.
    OrdenCompra::Dialogo& r = resultado_;
    r.directa = SWesDirecta;
    r.folio = txtFolioORDEN->text().trimmed();
    r.fecha = txtFecha->text();
    r.formulo = txtDireccion->text().trimmed();
    r.control = txtAutorizacion->text().trimmed();
    OrdenCompra::DatosAdicionales& a = r.datos;
    a.solicito = txtAutoriza->text().trimmed();
    a.dependencia = txtDependencia->text().trimmed();
    a.claveProg = txtClavePrograma->text().trimmed();
    a.claveSProg = txtClaveSubPrograma->text().trimmed();
    a.claveObra = txtClaveObra->text().trimmed();
    // The stored names are cut to 30 characters although their boxes accept up to 100: a name of
    // 45 keeps its first 30. The keys are stored whole.
    a.nombreProg = txtPrograma->text().trimmed().left(30);
    a.nombreSProg = txtSubPrograma->text().trimmed().left(30);
    a.nombreObra = txtObra->text().trimmed().left(30);
    a.numReq = txtRequisicion->text().trimmed();
    a.nomUnidad = txtUnidad->text().trimmed();
    a.numReq1 = txtRequisicion1->text().trimmed();
    a.nomUnidad1 = txtUnidad1->text().trimmed();
    // Empty or unreadable text gives an invalid QDate and raises no message; textoFecha shows such
    // a date as blank.
    a.fechaCompromiso = QDate::fromString(txtFechaCompromiso->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    a.tipoMaterial = txtTipoMaterial->text().trimmed();
    a.laboratorio = optLab[0]->isChecked();
    a.chequeUrgente = optCheque[0]->isChecked();
    gFolioOrdenCompra = MenuModulo::ValLargo(r.folio);

    habilitaBotones(false);
    // These flags are set before accept, so that if closing raises a close event, it finds
    // cerrando_ true and does not turn an accepted order into a cancelled one.
    activado_ = false;
    SWCancelar = false;
    cerrando_ = true;
    accept();
}

void SOrdenCOMPRA1::btnCancelar_Click()
{
    SWCancelar = true;
    activado_ = false;
    cerrando_ = true;
    // The base version is named explicitly because this class's reject calls btnCancelar_Click; a
    // plain reject() would go round without end.
    QDialog::reject();
}

void SOrdenCOMPRA1::reject()
{
    // Esc anywhere and the close box cancel, as "Cancelar" does.
    btnCancelar_Click();
}

void SOrdenCOMPRA1::closeEvent(QCloseEvent* event)
{
    // When neither button decided the closing, it came from outside them, as with the close box,
    // and counts as a cancellation. The flags are set before the base handler goes on with the
    // closing.
    if (!cerrando_) {
        SWCancelar = true;
        activado_ = false;
    }
    QDialog::closeEvent(event);
}

} // namespace talvero
