// The warehouse requests' fixture: the requisitions' company with a purchase order of
// directorate 10 (sub-directorate 1, department 101) for warehouse 1, released or not, and
// requests stored on it as the capture stores them.
#pragma once

#include "requisicion_fixture.h"

#include "inventory/solicitudalmacen.h"

namespace talvero::test {

class SolicitudAlmacenTest : public RequisicionTest {
protected:
    void SetUp() override
    {
        RequisicionTest::SetUp();
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD) VALUES "
                           "(10, 1, 'SUBDIRECCIÓN DE REDES')"));
        orden(45, {{1, "10"}, {2, "5"}});
    }

    struct Pedido {
        int producto;
        const char* cantidad;
    };
    // An order of directorate 10, department 101, sub-directorate 1, delivered to warehouse 1.
    static void orden(qint32 folio, const QList<Pedido>& lineas, bool liberada = true, const QString& estatus = {})
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, DYD_ClaveDire, DYD_ClaveDepa, "
                           "SDD_ClaveSubDire, PRO_Clave, ORDC_EntregarEN, TIM_Clave, ORDC_EstatusC, ORDC_Liberada) "
                           "VALUES (?, ?, 10, 101, 1, 1, 1, 0, ?, ?)"),
            {folio, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), estatus, liberada ? 1 : 0});
        int r = 0;
        for (const Pedido& l : lineas)
            gCnn.execute(QStringLiteral(
                             "INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_Descripcion, "
                             "ORDC_UnidadM, ORDC_Cantidad, SMSD_Cuenta, SMSD_CCostos) VALUES (?, ?, ?, ?, 'PZA', ?, "
                             "'SC', 'SC')"),
                         {folio, ++r, codigo(l.producto), QStringLiteral("PRODUCTO %1").arg(l.producto),
                          QVariant::fromValue(D(l.cantidad))});
    }

    // A request as the window hands it to the save: destination 2, received by ROSA DÍAZ.
    static SolicitudesAlmacen::Solicitud solicitud(qint32 folio, qint32 orden, const QList<Pedido>& lineas)
    {
        SolicitudesAlmacen::Solicitud s;
        s.folio = folio;
        s.ordenCompra = orden;
        s.destino = 2;
        s.recibe = QStringLiteral("ROSA DÍAZ");
        for (const Pedido& l : lineas)
            s.renglones << SolicitudesAlmacen::Renglon{codigo(l.producto),    {},
                                                       QStringLiteral("PZA"), QStringLiteral("SC"),
                                                       QStringLiteral("SC"),  D(l.cantidad)};
        return s;
    }

    static QDateTime momento(int hora = 10) { return QDateTime(QDate(2024, 3, 20), QTime(hora, 15, 30)); }

    static QString estatusSolicitud(qint32 folio)
    {
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT SOL_Estatus FROM INV_SolicitudAlmacen WHERE SOL_Folio = ?"), {folio});
        return rs.eof() ? QStringLiteral("(ninguna)") : rs.value(0).toString().trimmed();
    }
};

} // namespace talvero::test
