// frmPersonalizarNombreNiveles: the names of the account and cost-centre levels (see the header).
#include "budget/ui/frmpersonalizarnombreniveles.h"

#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace talvero {

namespace {

const QString kTituloNombres = QStringLiteral("Personalizar nombres de niveles");

// The length of a level as text. The index counts from 0, and a list too short for it, or a length
// of zero or less, gives a blank cell: with lengths 4 and 2, index 1 gives "2" and index 2
// nothing.
QString caracteres(const QList<int>& niveles, int i)
{
    return i < niveles.size() && niveles.at(i) > 0 ? QString::number(niveles.at(i)) : QString();
}

} // namespace

frmPersonalizarNombreNiveles::frmPersonalizarNombreNiveles(QWidget* parent)
    : VentanaCapturaPresupuesto(kTituloNombres,
                                {{QStringLiteral("Nivel"), 2600, false},
                                 {QStringLiteral("Caracteres"), 1100, false, 0, true},
                                 {QStringLiteral("Nombre"), 3600, true, 30}},
                                parent)
{
    setObjectName(QStringLiteral("frmPersonalizarNombreNiveles"));
    // No blank rows and no Ins or Supr: Capturados finds each level by its row number, so a row
    // added or removed would shift the names below it.
    FijaRenglonesLibres(0);
    fg->setMinimumHeight(380);
    auto* etiqueta =
        new QLabel(QStringLiteral("Ni&vel de la cuenta cuyo nombre se imprime (0: el de cada cuenta):"), this);
    txtNivelImprimir = new QLineEdit(this);
    txtNivelImprimir->setObjectName(QStringLiteral("txtNivelImprimir"));
    txtNivelImprimir->setMaxLength(1);
    txtNivelImprimir->setMaximumWidth(40);
    // The box can still be left empty, since a validator only limits what is typed; Capturados
    // reads that as 0.
    txtNivelImprimir->setValidator(new QIntValidator(0, Personalizacion::kNivelesCuenta, txtNivelImprimir));
    etiqueta->setBuddy(txtNivelImprimir);
    arriba()->addWidget(etiqueta, 0, 0);
    arriba()->addWidget(txtNivelImprimir, 0, 1);
    arriba()->setColumnStretch(2, 1);
    setTabOrder(txtNivelImprimir, fg);
    lblMensaje->setText(QStringLiteral("Los nombres se muestran en las ventanas y reportes la próxima vez que entre "
                                       "al sistema."));
    connect(txtNivelImprimir, &QLineEdit::textEdited, this, [this] { MarcaModificada(true); });
    Consulta();
}

void frmPersonalizarNombreNiveles::Consulta()
{
    leidos_ = Personalizacion::LeeNombres(gCnn, gEmpClave);
    QList<QStringList> filas;
    // Account levels go first and cost-centre levels after them. Capturados and kPrimerCCosto rely
    // on this order.
    for (int i = 0; i < Personalizacion::kNivelesCuenta; ++i)
        filas << QStringList{QStringLiteral("Cuenta, nivel %1").arg(i + 1), caracteres(gNivelesCuenta, i),
                             leidos_.cuenta[size_t(i)]};
    for (int i = 0; i < Personalizacion::kNivelesCCosto; ++i)
        filas << QStringList{QStringLiteral("Centro de costo, nivel %1").arg(i + 1), caracteres(gNivelesCCosto, i),
                             leidos_.ccosto[size_t(i)]};
    Llena(filas);
    // setText does not emit textEdited, so filling the box does not mark the window as modified.
    txtNivelImprimir->setText(QString::number(leidos_.nivelImprimirNombreCta));
    MarcaModificada(false);
}

Personalizacion::NombresNiveles frmPersonalizarNombreNiveles::Capturados() const
{
    Personalizacion::NombresNiveles n;
    for (int i = 0; i < Personalizacion::kNivelesCuenta; ++i)
        n.cuenta[size_t(i)] = Texto(1 + i, kNombre);
    // With nine account levels kPrimerCCosto is 10, so index 0 is read from row 10 and index 4
    // from row 14.
    for (int i = 0; i < Personalizacion::kNivelesCCosto; ++i)
        n.ccosto[size_t(i)] = Texto(kPrimerCCosto + i, kNombre);
    // toInt gives 0 for an empty box, the value the label describes as printing each account's own
    // name.
    n.nivelImprimirNombreCta = txtNivelImprimir->text().trimmed().toInt();
    return n;
}

bool frmPersonalizarNombreNiveles::GuardaRejilla()
{
    // leidos_ still holds the last reading at this point; only after a successful save does
    // TerminaGuardado call Consulta, which replaces it.
    return TerminaGuardado(Personalizacion::GuardaNombres(gCnn, gEmpClave, leidos_, Capturados()),
                           QStringLiteral("Los nombres de los niveles se guardaron. Se mostrarán la próxima vez "
                                          "que entre al sistema."));
}

} // namespace talvero
