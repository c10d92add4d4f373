/*
 * Builds the common frame of the posting windows and runs a posting from it. The constructor lays
 * out the boxes, the first show fills them through Nuevo, and Generar gathers their text into one
 * entry, hands it to Polizas::GeneraPolizasDiarias and acts on the result. Derived windows add
 * their rows once this constructor has run and join in through virtual methods: DefinicionActual
 * picks the definition to post with, CompletaEntrada adds their own values and Nuevo resets their
 * own boxes. A window without controls of its own needs only its name.
 */
#include "accounting/ui/ventanapoliza.h"

#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/sesion/session.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/punteroespera.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QAction>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace talvero {

// The title comes from the window name alone: a virtual call made here would not reach a derived
// DefinicionActual, whose controls do not exist yet.
VentanaPoliza::VentanaPoliza(const QString& ventana, QWidget* parent) : QWidget(parent), ventana_(ventana)
{
    const Polizas::DefinicionPoliza& definicion = Polizas::DefinicionPolizaDe(ventana);
    setObjectName(ventana);
    setWindowTitle(definicion.titulo);

    Encabezado1 = new QLabel(definicion.titulo, this);
    Encabezado1->setObjectName(QStringLiteral("Encabezado1"));
    Encabezado1->setAlignment(Qt::AlignCenter);
    Encabezado1->setMinimumHeight(34);
    Encabezado1->setStyleSheet(QStringLiteral("QLabel { background-color: #1F4E79; color: white; font-weight: bold; "
                                              "font-size: 11pt; padding: 4px; }"));

    Barra = new QToolBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Barra->setIconSize(QSize(16, 16));
    Barra->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid #9a9a9a; border-radius: 3px; padding: 3px 10px; "
                       "margin-right: 4px; background: #f6f6f6; } QToolButton:hover { background: #dde8f4; } "
                       "QToolButton:focus { border: 2px solid #1F4E79; background: #dde8f4; }"));
    auto herramienta = [this](const QString& nombre, QStyle::StandardPixmap icono) {
        QAction* a = Barra->addAction(style()->standardIcon(icono), nombre);
        a->setObjectName(nombre);
        return a;
    };
    herramientaNuevo = herramienta(QStringLiteral("Nuevo"), QStyle::SP_FileIcon);
    herramientaGenerar = herramienta(QStringLiteral("Generar"), QStyle::SP_DialogApplyButton);
    herramientaSalir = herramienta(QStringLiteral("Salir"), QStyle::SP_DialogCloseButton);
    connect(herramientaNuevo, &QAction::triggered, this, [this] { Nuevo(); });
    connect(herramientaGenerar, &QAction::triggered, this, [this] { Generar(); });
    connect(herramientaSalir, &QAction::triggered, this, [this] { close(); });

    auto* marco = new QGroupBox(this);
    auto* campos = campos_ = new QGridLayout(marco);

    txtTipo = NuevaCaja(marco, QStringLiteral("txtTipo"),
                        {.largo = 1, .ancho = 40, .pista = QStringLiteral("Tipo de póliza de Brelith")});
    lblTipo = new QLabel(QStringLiteral("DIARIO"), marco);
    lblTipo->setObjectName(QStringLiteral("lblTipo"));
    lblTipo->setFrameShape(QFrame::StyledPanel);
    lblTipo->setMinimumWidth(160);

    txtNUMERO = NuevaCaja(marco, QStringLiteral("txtNUMERO"),
                          FormaNumero(QStringLiteral("Número de la primera póliza que se generará")));
    txtConcepto = NuevaCaja(marco, QStringLiteral("txtConcepto"),
                            {.largo = 300, .pista = QStringLiteral("Concepto de las pólizas")});
    txtUsuario = NuevaCaja(marco, QStringLiteral("txtUsuario"),
                           {.largo = 9, .ancho = 100, .pista = QStringLiteral("Número de usuario en Brelith")});
    // Digits, the letter I, and the editing keys; anything else is dropped.
    connect(txtUsuario, &sText::KeyPress, this, [](int& tecla) {
        // The key arrives by reference, and 0 drops it: "A" is 65, matches no case and becomes 0,
        // while "i" passes as typed, without being raised to "I".
        const bool aceptada = (tecla >= '0' && tecla <= '9') || tecla == 'I' || tecla == 'i' || tecla == vbKeyBack ||
                              tecla == vbKeyReturn || tecla == vbKeyEscape;
        if (!aceptada) tecla = 0;
    });

    const FormaCaja fecha{.largo = 10, .ancho = 100, .pista = QStringLiteral("Fecha con formato DD/MM/AAAA")};
    txtFechaINI = NuevaCaja(marco, QStringLiteral("txtFechaINI"), fecha);
    txtFechaFIN = NuevaCaja(marco, QStringLiteral("txtFechaFIN"), fecha);

    int fila = 0;
    campos->addWidget(EtiquetaDe(QStringLiteral("Tipo póliza"), txtTipo, marco), fila, 0);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(txtTipo);
    tipo->addWidget(lblTipo);
    tipo->addStretch();
    campos->addLayout(tipo, fila++, 1);
    campos->addWidget(EtiquetaDe(QStringLiteral("No. póliza"), txtNUMERO, marco), fila, 0);
    campos->addWidget(txtNUMERO, fila++, 1, Qt::AlignLeft);
    campos->addWidget(EtiquetaDe(QStringLiteral("Concepto"), txtConcepto, marco), fila, 0);
    campos->addWidget(txtConcepto, fila++, 1);
    campos->addWidget(EtiquetaDe(QStringLiteral("Usuario"), txtUsuario, marco), fila, 0);
    campos->addWidget(txtUsuario, fila++, 1, Qt::AlignLeft);
    campos->addWidget(EtiquetaDe(QStringLiteral("&Fecha inicio"), txtFechaINI, marco), fila, 0);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(txtFechaINI);
    fechas->addSpacing(24);
    fechas->addWidget(EtiquetaDe(QStringLiteral("F&echa final"), txtFechaFIN, marco));
    fechas->addWidget(txtFechaFIN);
    fechas->addStretch();
    campos->addLayout(fechas, fila++, 1);
    // The common rows take 0 to 4 (type, number, concept, user, dates), so the first row a derived
    // window adds is 5.
    filaPropia_ = fila;
    campos->setColumnStretch(1, 1);

    lblMensajeDes = new QLabel(this);
    lblMensajeDes->setObjectName(QStringLiteral("lblMensajeDes"));
    lblMensajeDes->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));
    lblMensajeDes->hide();

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Encabezado1);
    todo->addWidget(Barra);
    todo->addWidget(marco);
    todo->addWidget(lblMensajeDes);
    todo->addStretch();

    // The type starts as "D" ("DIARIO"); emptying it puts "D" back; any type shows its name.
    txtTipo->setText(QStringLiteral("D"));
    // Connected after the first setText, so building the window does not look up the type; lblTipo
    // already reads "DIARIO".
    connect(txtTipo, &QLineEdit::textChanged, this, [this] { tipoModificado(); });
    resize(560, 330);
}

void VentanaPoliza::AgregaFilaPropia(const QString& titulo, QWidget* control)
{
    campos_->addWidget(EtiquetaDe(titulo, control, control->parentWidget()), filaPropia_, 0);
    // The increment waits for this second call so that label and control share a row.
    campos_->addWidget(control, filaPropia_++, 1, Qt::AlignLeft);
}

FormaCaja VentanaPoliza::FormaNumero(const QString& pista)
{
    return {.largo = 9, .ancho = 100, .pista = pista, .edicion = 1};
}

// The layout spans both columns and has no label. In Cont_GenPoliza the kind of posting takes row
// 5 this way and the warehouse then takes row 6.
void VentanaPoliza::AgregaFilaPropia(QLayout* fila)
{
    campos_->addLayout(fila, filaPropia_++, 0, 1, 2);
}

const Polizas::DefinicionPoliza& VentanaPoliza::DefinicionActual() const
{
    return Polizas::DefinicionPolizaDe(ventana_);
}

// Both dates become today, as in 05/03/2024, and the user goes back to gUsuarioConta. The type is
// left as it stands, so several postings of one type can follow each other. An override must call
// this version to keep the common boxes reset.
void VentanaPoliza::Nuevo()
{
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    txtFechaINI->setText(hoy);
    txtFechaFIN->setText(hoy);
    txtUsuario->setText(QString::number(gUsuarioConta));
    txtNUMERO->clear();
    txtConcepto->clear();
}

void VentanaPoliza::tipoModificado()
{
    if (txtTipo->text().isEmpty()) {
        // This setText emits textChanged again, and that nested call finds "D" and sets the label;
        // the outer call has nothing left to do and returns.
        txtTipo->setText(QStringLiteral("D"));
        return;
    }
    const std::optional<QString> nombre = Polizas::NombreTipoPoliza(Polizas::TiposPolizaRegistrados(), txtTipo->text());
    // A type that is not found leaves the label with the name it already had.
    if (nombre) lblTipo->setText(*nombre);
}

// The values go on as the text of the boxes; nothing is checked or converted here. The result is
// both kept in resultado_ and returned to the caller.
Polizas::ResultadoPoliza VentanaPoliza::Generar()
{
    Polizas::EntradaPoliza entrada;
    entrada.tipo = txtTipo->text();
    entrada.numero = txtNUMERO->text();
    entrada.usuario = txtUsuario->text();
    entrada.concepto = txtConcepto->text();
    entrada.fechaInicio = txtFechaINI->text();
    entrada.fechaFin = txtFechaFIN->text();
    entrada.avisoLiberacion = [this](const QString& texto) {
        lblMensajeDes->setText(texto);
        lblMensajeDes->setVisible(!texto.isEmpty());
        // The posting runs inside this call, so the event loop cannot paint meanwhile; repaint
        // draws the notice at once, where a plain update would wait until the run is over.
        lblMensajeDes->repaint();
    };
    // Called once the common fields are filled, so an override only has to add its own.
    CompletaEntrada(entrada);

    {
        // The inner block ends the life of espera as soon as the posting returns, before the boxes
        // are reset and the focus moves.
        const PunteroEspera espera;
        resultado_ = Polizas::GeneraPolizasDiarias(DefinicionActual(), entrada);
    }
    lblMensajeDes->hide();
    // Only a finished run clears the boxes; otherwise what was typed stays there to be corrected.
    if (resultado_.terminada) Nuevo();
    // foco carries an object name, looked up among this window's children, so the names given with
    // setObjectName must match those the posting reports. It comes after Nuevo, so the reset is
    // done when the focus lands.
    if (!resultado_.foco.isEmpty()) MenuModulo::PonFoco(findChild<QWidget*>(resultado_.foco), true);
    return resultado_;
}

void VentanaPoliza::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimized window is restored.
    // Leaving on those, and on later shows through cargada_, keeps typed values from being reset.
    if (event->spontaneous() || cargada_) return;
    cargada_ = true;
    GLOBALES::CentraForma(this);
    rGenerales::InstalaTeclaComoTab(this);
    // Done on show and not in the constructor, because by now the object is complete and the call
    // reaches a derived Nuevo, such as the one that fills txtFolioRO.
    Nuevo();
    MenuModulo::PonFoco(txtTipo, true);
}

} // namespace talvero
