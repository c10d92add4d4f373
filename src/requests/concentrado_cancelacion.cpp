// A consolidation's printout and its cancellation.
#include "requests/concentrado.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::Concentrado {

namespace {

// The statement must be a COUNT with a single placeholder for the folio. A COUNT without grouping
// returns one row even when nothing matches, so there is no test for an empty result.
qlonglong cuenta(db::Connection& cnn, const QString& sql, qint32 folio)
{
    return cnn.execute(sql, {folio}).value(0).toLongLong();
}

} // namespace

bool RevisaFolio(db::Connection& cnn, qint32 folio, const QString& titulo, Datos* datos)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT SMSC_FechaSolMA, SMSC_Observaciones FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
        {folio});
    if (rs.eof()) {
        MsgBox(QStringLiteral("El folio de SMS ") + QString::number(folio) +
                   QStringLiteral(", NO EXISTE, Verifique...."),
               vbInformation, titulo);
        return false;
    }
    // Filled before the second check, so a request that exists but is no consolidation leaves its
    // data here although false comes back; the result decides, not the contents of datos.
    if (datos) *datos = {MenuModulo::NzFecha(rs.value(0)).date(), MenuModulo::NzTexto(rs.value(1))};
    // The sources tell, not the request's own header: a folio is a consolidation when at least one
    // request carries it in SMSC_FolioConcentra.
    if (cuenta(cnn, QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC WHERE SMSC_FolioConcentra = ?"), folio) ==
        0) {
        MsgBox(QStringLiteral("El folio de SMS ") + QString::number(folio) +
                   QStringLiteral(", NO ES DE CONCENTRADO, Verifique...."),
               vbInformation, titulo);
        return false;
    }
    return true;
}

// The folio is bound twice: first to find the sources that point to it, then to find its own
// lines. The left join keeps a product that was asked for but not ordered. If two sources ask for
// 4 and 6 of a product that the stock covers, its line shows 10 and 0. The inner joins drop
// products without a catalogue row or a purchase unit.
bool Imprime(db::Connection& cnn, qint32 folio, PrinterControl& impresora, const QString& titulo)
{
    // What the sources asked for, with what the consolidation orders of each product beside it.
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT S.PRD_Codigo, S.PRD_Descripcion, S.UNI_Descripcion, S.Solicitado, COALESCE(P.Pedido, 0) "
                       "AS Pedido "
                       "FROM (SELECT D.PRD_Codigo, R.PRD_Descripcion, U.UNI_Descripcion, SUM(D.SMSD_Cantidad) AS "
                       "Solicitado "
                       "FROM COM_SolicMaterialD D INNER JOIN COM_SolicMaterialC C ON D.SMSC_Consecutivo = "
                       "C.SMSC_Consecutivo "
                       "INNER JOIN GEN_Producto R ON D.PRD_Codigo = R.PRD_Codigo "
                       "INNER JOIN GEN_Unidad U ON R.PRD_UnidadCompra = U.UNI_Clave "
                       "WHERE C.SMSC_FolioConcentra = ? GROUP BY D.PRD_Codigo, R.PRD_Descripcion, U.UNI_Descripcion) S "
                       "LEFT JOIN (SELECT PRD_Codigo, SUM(SMSD_Cantidad) AS Pedido FROM COM_SolicMaterialD "
                       "WHERE SMSC_Consecutivo = ? GROUP BY PRD_Codigo) P ON S.PRD_Codigo = P.PRD_Codigo "
                       "ORDER BY S.PRD_Codigo"),
        {folio, folio});
    // Tested before ImprimeLista is called, so an empty consolidation starts no report.
    if (rs.eof()) {
        MsgBox(QStringLiteral("No existe información para imprimir, Verifique...."), vbInformation, titulo);
        return false;
    }
    QList<PrintValues> renglones;
    for (; !rs.eof(); rs.moveNext())
        renglones << PrintValues{rs.value(0), rs.value(1), rs.value(2), rs.value(3), rs.value(4)};
    // The 71 and the two masks fit the frame of ImprimeLista: code, description, unit and gaps
    // take 100 characters, and two quantities of 11 with 4 blanks between them take 26, which
    // together fill its rule of 126 dashes.
    ImprimeLista(impresora, QString(99, u' ') + QStringLiteral("----- C A N T I D A D -----"),
                 QStringLiteral("Codigo      D e s c r i p c i ó n                                                     "
                                "Unidad        Solicitados          Pedir"),
                 71, QStringLiteral("###,##0.000    ###,##0.000"), renglones);
    return true;
}

Cancelacion Cancela(db::Connection& cnn, qint32 folio, const QString& folioTecleado, const QString& titulo)
{
    // "No" is the default button, so pressing Enter without reading leaves the consolidation in
    // place.
    if (MsgBox(QStringLiteral("¿Esta seguro que desea cancelar el Concentrado de Solicitudes?"),
               vbYesNo + vbQuestion + vbDefaultButton2, titulo) != vbYes)
        return Cancelacion::NoConfirmada;
    if (!RevisaFolio(cnn, folio, titulo)) return Cancelacion::FolioInvalido;

    // The checks are made again inside the transaction: an order or a quotation request made
    // meanwhile on another workstation stops the deletion there.
    const auto ordenes = [&] {
        // Cancelled orders, status 'C', do not hold the consolidation back.
        return cuenta(cnn,
                      QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRA WHERE ORDC_EstatusC <> 'C' AND "
                                     "SMSC_Consecutivo = ?"),
                      folio);
    };
    const auto cotizaciones = [&] {
        return cuenta(cnn, QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTC WHERE SMSC_Consecutivo = ?"), folio);
    };
    db::Transaccion transaccion(cnn);
    // The documents already made from the consolidation keep it: nothing is deleted.
    const auto impiden = [&](const QString& documentos, Cancelacion motivo) {
        // The transaction ends before the message, so it does not stay open while the user reads.
        // Nothing has been written at this point; the checks come before the first DELETE.
        transaccion.rollback();
        MsgBox(QStringLiteral("El Concentrado no se puede eliminar porque ya tiene ") + documentos +
                   QStringLiteral(" generadas, Verifique...."),
               vbInformation, titulo);
        return motivo;
    };
    try {
        if (ordenes() > 0) return impiden(QStringLiteral("ORDENES DE COMPRA"), Cancelacion::ConOrdenes);
        if (cotizaciones() > 0)
            return impiden(QStringLiteral("SOLICITUDES DE COTIZACIÓN"), Cancelacion::ConCotizaciones);
        // The lines go before their header, so at no step is there a line whose header is gone.
        cnn.execute(QStringLiteral("DELETE FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = ?"), {folio});
        cnn.execute(QStringLiteral("DELETE FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {folio});
        // Setting the mark back to 0 lets the sources meet ConsultaCandidatos again. It shares the
        // transaction with the deletions: done apart, a failure between them could leave sources
        // pointing to a folio that no longer exists, out of reach of a new consolidation.
        cnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_Concentrado = 0, SMSC_FolioConcentra = 0 "
                                   "WHERE SMSC_FolioConcentra = ?"),
                    {folio});
        transaccion.commit();
    } catch (const std::exception& e) {
        transaccion.rollback();
        GLOBALES::ManejaErrorADO(e);
        return Cancelacion::Fallo;
    }
    // Comes after the commit and outside the try, so a refused or failed cancellation leaves no
    // entry in the log.
    GLOBALES::RecordTrace(GLOBALES::bitacora::ConcentradoSolicitudes, GLOBALES::bitacora::Baja,
                          QStringLiteral("Cancelación Concentrado Solicitudes No.: ") + folioTecleado);
    MsgBox(QStringLiteral("El Consentrado de solicitudes se cancelo con exito."), vbInformation, titulo);
    return Cancelacion::Cancelada;
}

} // namespace talvero::Concentrado
