#include "requests/ui/entregasolicitud.h"

#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"

#include <QMetaObject>
#include <QWidget>

namespace talvero::EntregaSolicitud {

namespace {

QList<Despachador::Valor> folioEnCaja(qint32 folio)
{
    return {{QStringLiteral("txtConsecutivo"), QString::number(folio), false}};
}

QWidget* ventanaSolicitud()
{
    return Despachador::VentanaAbierta(QLatin1String(kVentanaSolicitud));
}

} // namespace

bool AbreEnModo(qint32 folio, Modo modo)
{
    gModoSubDireccion = modo == Modo::SubDireccion;
    gModoDireccion = modo == Modo::Direccion;
    if (modo == Modo::Compras) gSolicitudModoCompras = true;
    gSolicitudPorAbrir = folio;
    if (!Despachador::AbreVentana(QLatin1String(kVentanaSolicitud), folioEnCaja(folio),
                                  Despachador::Modo::AlFrente))
        return false;
    if (modo == Modo::Compras) return true;
    if (QWidget* w = ventanaSolicitud())
        QMetaObject::invokeMethod(
            w, "Buscar", Qt::DirectConnection,
            Q_ARG(QString, QStringLiteral("SMSC_Consecutivo = ") + QString::number(folio)));
    return true;
}

bool MuestraInhabilitada(qint32 folio, const QString& codigo)
{
    if (!Despachador::AbreVentana(QLatin1String(kVentanaSolicitud), {}, Despachador::Modo::AlFrente))
        return false;
    if (QWidget* w = ventanaSolicitud())
        QMetaObject::invokeMethod(w, "MuestraSolicitudInhabilitada", Qt::DirectConnection, Q_ARG(int, folio),
                                  Q_ARG(QString, codigo));
    return true;
}

bool AbreCotizacion(qint32 folio)
{
    return Despachador::AbreVentana(QLatin1String(kVentanaCotizacion), folioEnCaja(folio),
                                    Despachador::Modo::AlFrente);
}

} // namespace talvero::EntregaSolicitud
