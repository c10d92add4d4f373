// MantDirecDepa: the window "DirecDepa" (menu DIRECCDEPA).
#include "catalogs/ui/mantdirecdepa.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

const int kColumnas = 4;

} // namespace

MantDirecDepa::MantDirecDepa(QWidget* parent) : VentanaUnidadDe(parent)
{
    setObjectName(QStringLiteral("MantDirecDepa"));
    setWindowTitle(QStringLiteral("Mantenimiento a DIRECCIONES y DEPARTAMENTOS")); // what its skin shows
    setProperty("HelpContextID", 1400);

    NombreDire = new sText(this);
    NombreDire->setObjectName(QStringLiteral("NombreDire"));
    NombreDire->setMaxLength(40);
    NombreDire->setPista(QStringLiteral("Nombre de la Dirección, hasta 40 caracteres."));
    TitularDire = new sText(this);
    TitularDire->setObjectName(QStringLiteral("TitularDire"));
    TitularDire->setMaxLength(60);
    TitularDire->setPista(QStringLiteral("Nombre del Director de Area, hasta 60 caracteres."));
    // Names are typed in capitals.
    sText::EnMayusculas(NombreDire);
    sText::EnMayusculas(TitularDire);
    txtCuentaMayor = new sText(this);
    txtCuentaMayor->setObjectName(QStringLiteral("txtCuentaMayor"));
    txtCuentaMayor->setEdit(1);
    txtCuentaMayor->setMaxLength(4);
    txtCuentaMayor->setAlignment(Qt::AlignRight);
    txtCuentaMayor->setPista(QStringLiteral("Cuenta de Mayor del catálogo de contabilidad , 4 dígitos."));
    lblNOMCTAS = new QLabel(this);
    lblNOMCTAS->setObjectName(QStringLiteral("lblNOMCTAS"));
    lblNOMCTAS->setFrameShape(QFrame::StyledPanel);
    sCheck1 = new QCheckBox(QStringLiteral("NO validar en Contabilidad"), this);
    sCheck1->setObjectName(QStringLiteral("sCheck1"));
    sCheck1->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));

    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setFixedRows(1);
    FG->setCols(kColumnas);
    FG->setRows(PantallaDireccion::kMinRenglones + 1);
    FG->setEditable(true);
    const QStringList titulos{QStringLiteral("Clave"), QStringLiteral("Nombre del Departamento"),
                              QStringLiteral("Nombre del Responsable"), QStringLiteral("Función")};
    const int anchos[] = {975, 3300, 3300, 960};
    const int largos[] = {10, 40, 60, 3};
    for (int c = 0; c < kColumnas; ++c) {
        FG->setTextMatrix(0, c, titulos.at(c));
        FG->setColWidth(c, anchos[c]);
        FG->setColMaxLength(c, largos[c]);
    }
    QFont negrita = FG->horizontalHeader()->font();
    negrita.setBold(true);
    FG->horizontalHeader()->setFont(negrita);
    FG->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { color: navy; }"));
    Tregistros = new QLabel(QStringLiteral("0"), this);
    Tregistros->setObjectName(QStringLiteral("Tregistros"));
    BtnBarra1 = new BtnBarra(this);
    BtnBarra1->setObjectName(QStringLiteral("BtnBarra1"));

    auto* encabezado = new QGridLayout;
    encabezado->addWidget(new QLabel(QStringLiteral("Clave"), this), 0, 0);
    auto* fila0 = new QHBoxLayout;
    fila0->setContentsMargins(0, 0, 0, 0);
    fila0->addWidget(ClaveDire);
    fila0->addWidget(MensajeALTA);
    fila0->addStretch();
    fila0->addWidget(sCheck1);
    encabezado->addLayout(fila0, 0, 1, 1, 2);
    encabezado->addWidget(new QLabel(QStringLiteral("Nombre"), this), 1, 0);
    encabezado->addWidget(NombreDire, 1, 1, 1, 2);
    encabezado->addWidget(new QLabel(QStringLiteral("Titular"), this), 2, 0);
    encabezado->addWidget(TitularDire, 2, 1, 1, 2);
    etiquetaCuenta_ = new QLabel(QStringLiteral("Cuenta Mayor"), this);
    encabezado->addWidget(etiquetaCuenta_, 3, 0);
    zonaCuenta_ = new QWidget(this);
    auto* cuenta = new QHBoxLayout(zonaCuenta_);
    cuenta->setContentsMargins(0, 0, 0, 0);
    cuenta->addWidget(txtCuentaMayor);
    cuenta->addWidget(lblNOMCTAS, 1);
    encabezado->addWidget(zonaCuenta_, 3, 1, 1, 2);
    encabezado->setColumnStretch(2, 1);
    txtCuentaMayor->setFixedWidth(60);
    auto* pie = new QHBoxLayout;
    pie->addWidget(new QLabel(QStringLiteral("Departamentos:"), this));
    pie->addWidget(Tregistros);
    pie->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(8, 8, 8, 0);
    todo->addLayout(encabezado);
    todo->addWidget(new QLabel(QStringLiteral("Departamentos"), this));
    todo->addWidget(FG, 1);
    todo->addLayout(pie);
    todo->addWidget(BtnBarra1);
    int ancho = 0;
    for (int c = 0; c < kColumnas; ++c)
        ancho += FG->columnWidth(c);
    FG->setMinimumHeight(16 * FG->verticalHeader()->defaultSectionSize() + 8);
    setMinimumSize(std::max(760, ancho + 60), 620);
    resize(minimumSize());
    conecta();
}

void MantDirecDepa::conecta()
{
    // The key: a directorate is loaded once the key is typed (Enter or leaving it); Esc closes.
    connect(ClaveDire, &sText::Validar, this, [this](int, bool&) {
        if (ClaveDire->UltimaTecla() == vbKeyEscape) {
            QTimer::singleShot(0, this, [this] { GLOBALES::Descarga(this); });
            return;
        }
        cargaClave();
    });
    connect(ClaveDire, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyReturn) cargaClave();
    });
    connect(ClaveDire, &sText::GotFocus, this, [this] {
        if (logica_.pantalla.conEnlace) FG->setEnabled(false);
    });
    connect(NombreDire, &sText::Validar, this, [this](int, bool& cancelar) {
        lee();
        cancelar = !logica_.ValidaNombre();
        muestra();
    });
    connect(TitularDire, &sText::Validar, this, [this](int, bool& cancelar) {
        lee();
        cancelar = !logica_.ValidaTitular();
        muestra();
    });
    connect(txtCuentaMayor, &sText::Validar, this, [this](int, bool& cancelar) {
        lee();
        cancelar = !logica_.ValidaCuentaMayor(txtCuentaMayor->UltimaTecla());
        muestra();
    });
    for (sText* caja : {NombreDire, TitularDire, txtCuentaMayor})
        connect(caja, &sText::Modificado, this, [this] {
            if (!sincronizando_) logica_.CambiaEncabezado();
        });
    connect(sCheck1, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!sincronizando_) logica_.pantalla.noValidar = marcado;
    });

    connect(FG, &FlexGrid::BeforeEdit, this, [this](int fila, int columna, bool& cancelar) {
        lee();
        cancelar = !logica_.PuedeEditar(fila, columna);
        if (cancelar) muestra();
    });
    connect(FG, &FlexGrid::ValidateEdit, this, [this](int fila, int columna, bool& cancelar) {
        lee();
        cancelar = !logica_.ValidaCelda(fila, columna, FG->EditText());
        if (cancelar) QTimer::singleShot(0, this, [this] { muestra(); });
    });
    connect(FG, &FlexGrid::AfterEdit, this, [this](int fila, int columna) {
        const QString texto = FG->TextMatrix(fila, columna);
        QTimer::singleShot(0, this, [this, fila, columna, texto] {
            lee();
            logica_.AceptaCelda(fila, columna, texto);
            muestra();
        });
    });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyDelete && FG->Col() == 0) {
            tecla = 0;
            lee();
            logica_.BorraDepartamento(FG->Row());
            muestra();
        } else if (tecla == vbKeyReturn) {
            tecla = 0;
            SiguienteCelda();
        }
    });
    connect(FG, &FlexGrid::KeyDownEdit, this, [this](int, int, int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        FG->TerminaEdicion();
        SiguienteCelda();
    });

    const auto conecta = [this](auto senal, void (DireccionesDepartamentos::*accion)()) {
        connect(BtnBarra1, senal, this, [this, accion] { paso(accion); });
    };
    conecta(&BtnBarra::btnALTAClick, &DireccionesDepartamentos::Alta);
    conecta(&BtnBarra::btnANTERIORClick, &DireccionesDepartamentos::Anterior);
    conecta(&BtnBarra::btnSIGUIENTEClick, &DireccionesDepartamentos::Siguiente);
    conecta(&BtnBarra::btnINICIOClick, &DireccionesDepartamentos::Inicio);
    conecta(&BtnBarra::btnFINClick, &DireccionesDepartamentos::Fin);
    conecta(&BtnBarra::btnBAJAClick, &DireccionesDepartamentos::Baja);
    conecta(&BtnBarra::btnCambioClick, &DireccionesDepartamentos::Cambio);
    conecta(&BtnBarra::btnGUARDARClick, &DireccionesDepartamentos::Guardar);
    conecta(&BtnBarra::btnOTROClick, &DireccionesDepartamentos::Otro);
    conecta(&BtnBarra::btnCANCELARClick, &DireccionesDepartamentos::Cancelar);
    connect(BtnBarra1, &BtnBarra::btnLOCALIZARClick, this, [this] {
        ClaveDire->setFocus();
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QCoreApplication::sendEvent(ClaveDire, &f2);
    });
    connect(BtnBarra1, &BtnBarra::btnCERRARClick, this, [this] { GLOBALES::Descarga(this); });
}

void MantDirecDepa::cargaClave()
{
    if (ClaveDire->text() == claveCargada_ && !claveCargada_.isEmpty()) return;
    lee();
    logica_.CargaDireccion();
    muestra();
}

void MantDirecDepa::SiguienteCelda()
{
    int fila = FG->Row(), columna = FG->Col() + 1;
    if (columna >= kColumnas) {
        columna = 0;
        ++fila;
        if (fila >= FG->Rows()) FG->setRows(FG->Rows() + 1);
    }
    FG->Select(fila, columna);
    FG->setFocus();
}

bool MantDirecDepa::puedeCerrar()
{
    lee();
    if (logica_.PuedeCerrar()) return true;
    muestra();
    return false;
}

CajasDe<PantallaDireccion> MantDirecDepa::cajasDeTexto() const
{
    return {{ClaveDire, &PantallaDireccion::clave},
            {NombreDire, &PantallaDireccion::nombre},
            {TitularDire, &PantallaDireccion::titular},
            {txtCuentaMayor, &PantallaDireccion::cuentaMayor}};
}

void MantDirecDepa::lee()
{
    PantallaDireccion& p = logica_.pantalla;
    LeeCajas(cajasDeTexto(), p);
    p.nombreCuenta = lblNOMCTAS->text();
    p.noValidar = sCheck1->isChecked();
    for (int f = 1; f < FG->Rows(); ++f) {
        Departamento& d = p.renglon(f);
        d.clave = FG->TextMatrix(f, 0);
        d.nombre = FG->TextMatrix(f, 1);
        d.responsable = FG->TextMatrix(f, 2);
        d.funcion = FG->TextMatrix(f, 3);
    }
}

void MantDirecDepa::muestra()
{
    sincronizando_ = true;
    PantallaDireccion& p = logica_.pantalla;
    MuestraCajas(cajasDeTexto(), p);
    lblNOMCTAS->setText(p.nombreCuenta);
    zonaCuenta_->setVisible(p.conEnlace);
    etiquetaCuenta_->setVisible(p.conEnlace);
    sCheck1->setVisible(p.conEnlace);
    sCheck1->setChecked(p.noValidar);
    MensajeALTA->setVisible(p.mensajeAlta);
    if (FG->Rows() != p.renglones.size() + 1) FG->setRows(int(p.renglones.size()) + 1);
    for (int f = 1; f <= p.renglones.size(); ++f) {
        const Departamento& d = p.renglones.at(f - 1);
        const QString textos[] = {d.clave, d.nombre, d.responsable, d.funcion};
        for (int c = 0; c < kColumnas; ++c)
            if (FG->TextMatrix(f, c) != textos[c]) FG->setTextMatrix(f, c, textos[c]);
    }
    FG->setEnabled(p.rejillaHabilitada);
    Tregistros->setText(QString::number(p.cuenta));
    for (auto setter : {&BtnBarra::setUpALTA, &BtnBarra::setUpBAJA, &BtnBarra::setUpBUSCAR, &BtnBarra::setUpCAMBIO,
                        &BtnBarra::setUpINICIO, &BtnBarra::setUpANTERIOR, &BtnBarra::setUpSIGUIENTE,
                        &BtnBarra::setUpFIN, &BtnBarra::setUpOTRO, &BtnBarra::setUpCERRAR, &BtnBarra::setUpGUARDAR})
        (BtnBarra1->*setter)(p.barraHabilitada);
    BtnBarra1->setViCANCELAR(p.cancelarVisible);
    claveCargada_ = p.clave;
    sincronizando_ = false;
    const int foco = std::exchange(p.foco, PantallaDireccion::kSinFoco);
    const int fila = p.fila, columna = p.columna;
    QTimer::singleShot(0, this, [this, foco, fila, columna] {
        switch (foco) {
        case PantallaDireccion::kClave:
            ClaveDire->setFocus();
            break;
        case PantallaDireccion::kNombre:
            NombreDire->setFocus();
            break;
        case PantallaDireccion::kTitular:
            TitularDire->setFocus();
            break;
        case PantallaDireccion::kCuenta:
            txtCuentaMayor->setFocus();
            break;
        case PantallaDireccion::kBarra:
            BtnBarra1->SetFocus();
            break;
        case PantallaDireccion::kRejilla:
            if (fila > 0 && fila < FG->Rows()) FG->Select(fila, columna);
            FG->setFocus();
            break;
        default:
            break;
        }
    });
}

} // namespace talvero
