// SolicAutSubDIRECCION: the window "Autorización SubDIRECCION" (menu SUBDIRECCION0).
// SolicAutDIRECCION: the window "Autorización DIRECCION" (menu Direccion1).
#include "requests/ui/solicautdireccion.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_comandos.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "requests/autorizacion.h"
#include "requests/ui/activacion.h"
#include "requests/ui/entregasolicitud.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvero {

using Autorizacion::ClaveLista;

// ---- The passcode dialogs --------------------------------------------------------------------------

SolicAutClaveDireccion::SolicAutClaveDireccion(ClaveLista lista, qint32 folio, qint32 direccion, QWidget* parent)
    : FrmAutUsuarioCaja(Autorizacion::RutaClaveDireccion(lista, direccion),
                        Autorizacion::MaestraDireccion(lista, direccion), parent)
{
    // Both lists share this one dialog class; only the object name tells which list opened it.
    setObjectName(lista == ClaveLista::SubDireccion ? QStringLiteral("SolicAutSubDIRECCION1")
                                                    : QStringLiteral("SolicAutDIRECCION1"));
    const QString pista =
        QStringLiteral("Contraseña de la dirección para autorizar la solicitud, hasta 10 posiciones.");
    txtCONTRASENA->setToolTip(pista);
    txtCONTRASENA->setStatusTip(pista);
    lblSolicitud = new QLabel(QString::number(folio), this);
    lblSolicitud->setObjectName(QStringLiteral("lblSolicitud"));
    lblDIRECCION = new QLabel(QString::number(direccion), this);
    lblDIRECCION->setObjectName(QStringLiteral("lblDIRECCION"));
    auto* datos = new QHBoxLayout;
    datos->addWidget(new QLabel(QStringLiteral("Solicitud No."), this));
    datos->addWidget(lblSolicitud);
    datos->addStretch();
    datos->addWidget(new QLabel(QStringLiteral("Dirección"), this));
    datos->addWidget(lblDIRECCION);
    // The request row goes in at index 0, above what the base dialog laid out. If the base layout
    // is not a QVBoxLayout the cast gives null and the row is not inserted.
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) raiz->insertLayout(0, datos);
}

// Returns true only when the dialog ends as Accepted. A passcode that cannot be asked and a
// cancelled dialog both give false, so callers cannot tell them apart.
bool SolicAutClaveDireccion::Pide(ClaveLista lista, qint32 folio, qint32 direccion, QWidget* parent)
{
    // Takes the same path and master value that the constructor hands to the base, so the check
    // and the dialog work on the same passcode.
    if (!Autorizacion::ClaveDisponible(Autorizacion::RutaClaveDireccion(lista, direccion),
                                       Autorizacion::MaestraDireccion(lista, direccion),
                                       QStringLiteral("de la DIRECCION ") + QString::number(direccion)))
        return false;
    SolicAutClaveDireccion dialogo(lista, folio, direccion, parent);
    return dialogo.exec() == QDialog::Accepted;
}

// ---- The sub-directorate's list --------------------------------------------------------------------

namespace {

FiltroSolicitudes::Config configSubDireccion()
{
    FiltroSolicitudes::Config c;
    c.situaciones = {{1, 1, QStringLiteral("En Valoración")},
                     {2, 5, QStringLiteral("Autorizadas x Subdirección")},
                     {3, 3, QStringLiteral("Rechazadas")},
                     {4, 4, QStringLiteral("Canceladas")}};
    return c;
}

FiltroSolicitudes::Config configDireccion()
{
    FiltroSolicitudes::Config c;
    c.situaciones = FiltroSolicitudes::CincoSituaciones(true);
    c.situacion5PorDireccion = true;
    return c;
}

// Both windows pass this list to Inicializa, so a change here alters the starting filter of both.
const QList<int> kTiposIniciales{1, 2, 4, 5};

// Leaving the directorate box without a key, towards anything but Salir.
bool faltaDireccion(FiltroSolicitudes* filtro, QWidget* salir, const QString& titulo)
{
    // Focus on Salir counts as leaving the window, so the message does not hold the user back
    // there. A key of 1 or more also passes.
    if (filtro->Direccion() >= 1 || QApplication::focusWidget() == salir) return false;
    MsgBox(QStringLiteral("Debe de especificar la CLAVE de la DIRECCION para poder hacer consultas..."), vbInformation,
           titulo);
    filtro->txtClaveDire->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace

SolicAutSubDIRECCION::SolicAutSubDIRECCION(QWidget* parent)
    : VentanaListaSolicitudes(Autorizacion::Lista::SubDireccion, configSubDireccion(),
                              QStringLiteral("SolicAutSubDIRECCION"), QStringLiteral("Autorización SubDIRECCION"), 5100,
                              parent)
{
    filtro->Inicializa(kTiposIniciales, {1});
    // Connected after Inicializa, so signals sent during that call do not reach this handler. A
    // directorate without sub-directorates is cleared and both dependent boxes are disabled, which
    // leaves the directorate key to be typed again.
    connect(filtro, &FiltroSolicitudes::DireccionCambiada, this, [this](qint32, bool tiene) {
        if (tiene) {
            filtro->txtClaveSubDire->setFocus(Qt::OtherFocusReason);
            return;
        }
        MsgBox(QStringLiteral("Aviso: esta Dirección no tiene subdirecciones, favor de verificar"), vbInformation,
               QStringLiteral("Autorización por SubDirección"));
        filtro->txtClaveDire->clear();
        filtro->lblNomTitDire->clear();
        filtro->txtClaveSubDire->setEnabled(false);
        filtro->txtClaveDepa->setEnabled(false);
    });
    // The department box opens only with a sub-directorate key above 0. With directorate 3 and no
    // sub-directorate, faltaDireccion returns at once: no message, and the focus stays where it
    // is.
    connect(filtro, &FiltroSolicitudes::DireccionDejada, this, [this] {
        if (filtro->SubDireccion() > 0) {
            filtro->txtClaveDepa->setEnabled(true);
            filtro->txtClaveDepa->setFocus(Qt::OtherFocusReason);
            return;
        }
        faltaDireccion(filtro, btnSALIR, QStringLiteral("SUBDIRECCION"));
    });
    AlActivarse(this, [this] { Form_Activate(); });
}

void SolicAutSubDIRECCION::FiltroRechazado(Autorizacion::Falta falta)
{
    // Raised before the base handles the rejection, so an activation arriving during that call is
    // already skipped.
    if (falta == Autorizacion::Falta::Situacion) omiteActivacion_ = true;
    VentanaListaSolicitudes::FiltroRechazado(falta);
}

void SolicAutSubDIRECCION::ColocaCursor()
{
    EligeRenglon(RenglonesListados());
    FG->setFocus(Qt::OtherFocusReason);
}

// The skip flag works once: the activation it suppresses also lowers it, and the next one runs in
// full.
void SolicAutSubDIRECCION::Form_Activate()
{
    if (omiteActivacion_) {
        omiteActivacion_ = false;
        return;
    }
    NegritaEncabezado();
    // Reloads only when the first data row has text, so a window that has listed nothing yet does
    // not search by itself.
    if (FG->Rows() > 1 && !FG->TextMatrix(1, 0).trimmed().isEmpty()) CargaLista();
    filtro->txtClaveDire->setFocus(Qt::OtherFocusReason);
}

void SolicAutSubDIRECCION::AbreSolicitud()
{
    const std::optional<Elegida> elegida = SolicitudElegida();
    if (!elegida) return;
    const auto& [renglon, fila, folio] = *elegida;
    // Checked before the passcode, so a request that is refused here never asks for one.
    if (Autorizacion::RechazaAutorizadaOCancelada(gCnn, fila)) {
        FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The passcode of the request's own directorate: a key typed over the filter since the search
    // opens no other directorate's request.
    const std::optional<qint32> deLaSolicitud = Autorizacion::DireccionDeSolicitud(gCnn, folio);
    if (!deLaSolicitud) return;
    const qint32 direccion = *deLaSolicitud;
    // The mark is set only after an accepted dialog. Cancelling leaves it unset, and the next
    // attempt for that directorate asks again.
    if (!marcaClave.Tiene(direccion)) {
        if (!SolicAutClaveDireccion::Pide(ClaveLista::SubDireccion, folio, direccion, this)) {
            FG->setFocus(Qt::OtherFocusReason);
            return;
        }
        marcaClave.Pon(direccion);
    }
    EntregaSolicitud::AbreEnModo(folio, EntregaSolicitud::Modo::SubDireccion);
}

// ---- The directorate's list -------------------------------------------------------------------------

SolicAutDIRECCION::SolicAutDIRECCION(QWidget* parent)
    : VentanaListaSolicitudes(Autorizacion::Lista::Direccion, configDireccion(), QStringLiteral("SolicAutDIRECCION"),
                              QStringLiteral("Autorización DIRECCION"), 6100, parent)
{
    filtro->Inicializa(kTiposIniciales, {1, 5});
    // Hidden, not removed: code that looks up box 5 in Check2 still finds it.
    filtro->Check2.value(5)->setVisible(false);
    filtro->AplicaNombresEmpresa();
    connect(filtro, &FiltroSolicitudes::DireccionCambiada, this, [this](qint32, bool tiene) {
        // Box 2 is unticked before the repaint so that the new state is drawn. A directorate that
        // does have sub-directorates leaves the box as it was.
        if (!tiene) filtro->Check2.value(2)->setChecked(false);
        filtro->RepintaCasillas();
        filtro->txtClaveDepa->setFocus(Qt::OtherFocusReason);
    });
    connect(filtro, &FiltroSolicitudes::DireccionDejada, this, [this] {
        if (filtro->Direccion() > 0) {
            filtro->txtClaveDepa->setEnabled(true);
            return;
        }
        faltaDireccion(filtro, btnSALIR, QStringLiteral("DIRECCION"));
    });
    AlActivarse(this, [this] { Form_Activate(); });
}

bool SolicAutDIRECCION::DireccionTieneSubdirecciones(qint32 folio) const
{
    return Autorizacion::DireccionTieneSubdirecciones(gCnn, folio);
}

void SolicAutDIRECCION::ColocaCursor()
{
    // Valid rows run from 1 to Rows() - 1. With Rows() at 6, a remembered row 5 is selected and
    // then forgotten, while 8 falls through to the top of the list.
    if (renglonRecordado > 0 && renglonRecordado < FG->Rows()) {
        EligeRenglon(renglonRecordado);
        renglonRecordado = 0;
    } else {
        FG->setTopRow(1);
    }
    if (FG->hasFocus()) FG->setFocus(Qt::OtherFocusReason);
}

void SolicAutDIRECCION::Form_Activate()
{
    if (omiteActivacion_) return;
    NegritaEncabezado();
    if (FG->Rows() > 1 && !FG->TextMatrix(1, 0).trimmed().isEmpty()) {
        CargaLista();
        return;
    }
    filtro->AplicaNombresEmpresa();
    filtro->txtClaveDire->setFocus(Qt::OtherFocusReason);
}

// Runs the checks from cheapest to the user to most demanding: refused state, pending
// sub-directorate, confirmation, passcode. The request window opens only after all have passed.
void SolicAutDIRECCION::AbreSolicitud()
{
    const std::optional<Elegida> elegida = SolicitudElegida();
    if (!elegida) return;
    const auto& [renglon, fila, folio] = *elegida;
    const bool tieneSubdirecciones = DireccionTieneSubdirecciones(folio);
    if (Autorizacion::RechazaAutorizadaOCancelada(gCnn, fila)) {
        omiteActivacion_ = true;
        FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The text "-1" in this column marks a request with no sub-directorate assigned; it skips the
    // next check and goes to the question instead.
    const bool sinSubDireccion = fila.value(Autorizacion::ColSubDireccion).trimmed() == QStringLiteral("-1");
    // Stops only when a sub-directorate is assigned, the directorate has some, and the state is
    // not "AUT.S.". A request with sub-directorate 4 and state "aut.s." passes, since case and
    // outer spaces are ignored.
    if (!sinSubDireccion && tieneSubdirecciones &&
        fila.value(Autorizacion::ColSituacion).trimmed().toUpper() != QStringLiteral("AUT.S.")) {
        MsgBox(QStringLiteral("Esa solicitud aún no ha sido autorizada por Subdirección..."), vbCritical,
               QStringLiteral("AUTORIZADA"));
        omiteActivacion_ = true;
        FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (sinSubDireccion) {
        // Closing the question activates this window again; with the flag up, that does not reload
        // the list while this row is being handled.
        omiteActivacion_ = true;
        if (MsgBox(
                QStringLiteral("AVISO: Esta solicitud no tiene subdirección asignada\n¿Desea proceder a autorizarla de "
                               "todas formas?"),
                vbYesNo + vbQuestion, windowTitle()) != vbYes)
            return;
    }
    // Kept before the passcode is asked, so the row stays remembered even if that dialog is
    // cancelled.
    renglonRecordado = renglon;
    const Autorizacion::ClaveDeSolicitud clave = Autorizacion::DireccionDeClave(gCnn, folio, GLOBALES::NombreEmpresa());
    if (!clave.existe) return;
    // With siempre set, the passcode is asked on every opening and no mark is stored. Otherwise
    // one acceptance serves while marcaClave holds that directorate.
    if (clave.siempre || !marcaClave.Tiene(clave.direccion)) {
        if (!SolicAutClaveDireccion::Pide(ClaveLista::Direccion, folio, clave.direccion, this)) {
            FG->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!clave.siempre) marcaClave.Pon(clave.direccion);
    }
    // Lowered just before the request window opens, so the next activation of this list can
    // refresh it.
    omiteActivacion_ = false;
    EntregaSolicitud::AbreEnModo(folio, EntregaSolicitud::Modo::Direccion);
}

} // namespace talvero
