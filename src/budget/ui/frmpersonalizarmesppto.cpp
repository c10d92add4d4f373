// frmPersonalizarMesPpto: the months of the budget bound to income (see the header).
#include "budget/ui/frmpersonalizarmesppto.h"

#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace talvero {

namespace {

const QString kTituloMeses = QStringLiteral("Personalizar meses del presupuesto");

// Turns a flag into the text of a check cell. Capturados compares the cell with the same "1", so
// both ends must change together.
QString marca(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

frmPersonalizarMesPpto::frmPersonalizarMesPpto(QWidget* parent)
    : VentanaCapturaPresupuesto(kTituloMeses,
                                {{QStringLiteral("Mes"), 2200, false},
                                 {QStringLiteral("Estatal"), 1300, true},
                                 {QStringLiteral("Federal"), 1300, true}},
                                parent)
{
    setObjectName(QStringLiteral("frmPersonalizarMesPpto"));
    // The base keeps five blank rows unless told otherwise. With zero, nothing is added below
    // December and Ins and Supr do nothing, so a row's number stays its month's number. This has
    // to run before Consulta, whose Llena would already append the blanks.
    FijaRenglonesLibres(0);
    fg->setColDataType(kEstatal, flexDTBoolean);
    fg->setColDataType(kFederal, flexDTBoolean);
    setMinimumWidth(500);

    chkUsaPpto = new QCheckBox(QStringLiteral("&Usa el presupuesto de egresos por ingresos"), this);
    chkUsaPpto->setObjectName(QStringLiteral("chkUsaPpto"));
    auto* etiqueta = new QLabel(QStringLiteral("Usuarios a los que &no aplica:"), this);
    txtUsuariosNO = new QLineEdit(this);
    txtUsuariosNO->setObjectName(QStringLiteral("txtUsuariosNO"));
    txtUsuariosNO->setMaxLength(255);
    etiqueta->setBuddy(txtUsuariosNO);
    arriba()->addWidget(chkUsaPpto, 0, 0, 1, 2);
    arriba()->addWidget(etiqueta, 1, 0);
    arriba()->addWidget(txtUsuariosNO, 1, 1);
    arriba()->setColumnStretch(1, 1);
    setTabOrder(chkUsaPpto, txtUsuariosNO);
    setTabOrder(txtUsuariosNO, fg);
    lblMensaje->setText(QStringLiteral("Los meses marcados cuentan en el presupuesto de los centros de costo de "
                                       "recursos estatales o federales. <Espacio> marca o desmarca el mes."));
    connect(chkUsaPpto, &QCheckBox::toggled, this, [this] { MarcaModificada(true); });
    connect(txtUsuariosNO, &QLineEdit::textEdited, this, [this] { MarcaModificada(true); });
    // A virtual call inside a constructor reaches the class being built, so the first reading is
    // made here and not in the base, where Consulta is pure.
    Consulta();
}

void frmPersonalizarMesPpto::Consulta()
{
    leidos_ = Personalizacion::LeeMeses(gCnn, gEmpClave);
    QList<QStringList> filas;
    for (int mes = 1; mes <= 12; ++mes)
        filas << QStringList{rGenerales::Mes2Letra(mes, 2), marca(leidos_.estatal[size_t(mes)]),
                             marca(leidos_.federal[size_t(mes)])};
    Llena(filas);
    {
        // setChecked emits toggled when the state changes, and that handler marks the window as
        // modified. The text box below needs no blocker, since setText does not emit textEdited.
        const QSignalBlocker sinAviso(chkUsaPpto);
        chkUsaPpto->setChecked(leidos_.usa);
    }
    txtUsuariosNO->setText(leidos_.usuariosNo);
    MarcaModificada(false);
}

Personalizacion::MesesPresupuesto frmPersonalizarMesPpto::Capturados() const
{
    Personalizacion::MesesPresupuesto m;
    m.usa = chkUsaPpto->isChecked();
    // Row 0 is the heading, so month 3 is read from row 3. The second bound stops at the last data
    // row, and a month without a row keeps the structure's initial value.
    for (int mes = 1; mes <= 12 && mes <= RenglonesDatos(); ++mes) {
        m.estatal[size_t(mes)] = Texto(mes, kEstatal) == QLatin1String("1");
        m.federal[size_t(mes)] = Texto(mes, kFederal) == QLatin1String("1");
    }
    m.usuariosNo = txtUsuariosNO->text().trimmed();
    return m;
}

bool frmPersonalizarMesPpto::GuardaRejilla()
{
    // The save receives the values last read and those on screen. Capturados is evaluated before
    // TerminaGuardado runs, so the boxes are read before a successful save makes Consulta refill
    // them and replace leidos_.
    return TerminaGuardado(Personalizacion::GuardaMeses(gCnn, gEmpClave, leidos_, Capturados()),
                           QStringLiteral("Los meses del presupuesto se guardaron."));
}

} // namespace talvero
