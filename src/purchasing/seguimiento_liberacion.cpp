// SFechaLiberacionOC: the release date of an issued order. Shown as stored (or today for an order
// not released), questioned when it comes before the order's own date, and saved in one
// transaction on the order (date, the moment of saving, the released mark) and in its release
// row, which a new saving replaces.
#include "purchasing/seguimiento_p.h"

#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "requests/textos_solicitud.h"

namespace talvero::SeguimientoOrden {

using namespace detalle;

namespace {

const QDate kSinFecha(1900, 1, 1);
// A release date up to this day records no release row (the order is still marked released).
const QDate kPrimerDiaConRenglon(1999, 1, 2);

} // namespace

Liberacion LeeLiberacion(qint32 folio)
{
    Liberacion l;
    l.fecha = QDate::currentDate();
    try {
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT ORDC_FechaLib FROM COM_OrdenCOMPRA WHERE ORDC_Liberada = 1 AND SMSC_FolioORC = ?"),
            {folio});
        if (!rs.eof()) {
            l.liberada = true;
            l.fecha = MenuModulo::NzFecha(rs.value(0)).date();
        }
    } catch (const std::exception&) {
        // The window shows today's date then, as for an order not released.
    }
    return l;
}

bool ConfirmaFechaLiberacion(const Vista& vista, const QString& fecha)
{
    const QDate liberacion = TextosSolicitud::LeeFecha(fecha);
    const QDate orden = OrdenCompra::detalle::leeFecha(vista.orden.fechaElaboracion);
    if (!liberacion.isValid() || liberacion <= kSinFecha || !orden.isValid() || orden <= liberacion) return true;
    return MsgBox(QStringLiteral("La fecha de LIBERACION es MENOR a la de la ORDEN DE COMPRA, es eso correcto ?"),
                  vbQuestion + vbYesNo + vbDefaultButton2, QStringLiteral("FECHA CORRECTA ?")) == vbYes;
}

std::optional<Rechazo> GrabaLiberacion(db::Connection& cnn, qint32 folio, const QDate& fecha)
{
    const QDateTime dia(fecha, QTime(0, 0));
    const QDateTime ahora = QDateTime::currentDateTime();
    return enTransaccion(cnn, [&]() -> std::optional<Rechazo> {
        retieneOrden(cnn, folio);
        if (std::optional<Rechazo> e = rechazoDeEstado(cnn, folio)) return e;
        escribe("COM_LiberacionORDENCOMPRA");
        if (fecha >= kPrimerDiaConRenglon)
            cnn.execute(cnn.dialect().upsert(QStringLiteral("COM_LiberacionORDENCOMPRA"),
                                             {QStringLiteral("SMSC_FolioORC"), QStringLiteral("COM_FechaLIBERACION")},
                                             {QStringLiteral("SMSC_FolioORC")}),
                        {folio, dia});
        else
            cnn.execute(QStringLiteral("UPDATE COM_LiberacionORDENCOMPRA SET COM_FechaLIBERACION = ? WHERE "
                                       "SMSC_FolioORC = ?"),
                        {dia, folio});
        escribe("COM_OrdenCOMPRA");
        cnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_FechaLib = ?, ORDC_HoraLib = ?, ORDC_Liberada = 1 "
                                   "WHERE SMSC_FolioORC = ?"),
                    {dia,
                     QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second())),
                     folio});
        return std::nullopt;
    });
}

bool GuardaLiberacion(const Vista& vista, const QString& fecha)
{
    const QDate dia = TextosSolicitud::LeeFecha(fecha);
    if (!dia.isValid() || dia <= kSinFecha) {
        MsgBox(QStringLiteral("Debe indicar la FECHA DE LIBERACION (DD/MM/AAAA), no se grabó el cambio. Verifique..."),
               vbInformation, titulo(vista));
        return false;
    }
    try {
        if (const std::optional<Rechazo> r = GrabaLiberacion(gCnn, vista.orden.folio, dia)) {
            r->Muestra();
            return false;
        }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error en las transacciones de actualización y/ó inserción, favor de verificar"),
               vbInformation, titulo(vista));
        return false;
    }
    return true;
}

} // namespace talvero::SeguimientoOrden
