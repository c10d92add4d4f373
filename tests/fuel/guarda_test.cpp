// The fuel order's save, load, folio and cancellation: what the tables hold after a save typed
// into the window (with and without the accounting link, with goals), an order read back, a
// save that fails halfway, the cancellation, and two workstations saving new orders at once.
#include "energeticos_fixture.h"

#include "core/documento/ccuerpodetalle.h"
#include "support/estaciones.h"

#include <QMutex>
#include <thread>

namespace talvero::test {
namespace {

using namespace oen;

const QString kSiImprime = QStringLiteral("Deseas Imprimir la Solicitud ");

class GuardaEnergeticos : public EnergeticosTest {
protected:
    struct Encabezado {
        QString fecha, departamento, observaciones, observaciones2, estatus, vehiculoDesc, conductorNom;
        qlonglong proveedor = 0, vehiculo = 0, conductor = 0, tipo = 0, cuentaFondo = 0, particular = 0;
        Decimal subtotal, impuestos, total;
    };
    Encabezado encabezadoGuardado(qint32 folio)
    {
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT OEN_Fecha, OEN_DepartamentoNombre, OEN_Observaciones, OEN_Observaciones2, "
                           "OEN_Estatus, OEN_VehiculoDesc, OEN_ConductorNom, OEN_Proveedor, OEN_Vehiculo, "
                           "OEN_Conductor, OEN_Tipo, OEN_Cuenta, OEN_Particular, OEN_SubTotal, OEN_Impuestos, "
                           "OEN_Total FROM COM_OrdenEnergeticos WHERE OEN_Folio = ?"),
            {folio});
        Encabezado e;
        if (rs.eof()) return e;
        e.fecha = rs.value(0).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        e.departamento = rs.value(1).toString();
        e.observaciones = rs.value(2).toString();
        e.observaciones2 = rs.value(3).toString();
        e.estatus = rs.value(4).toString();
        e.vehiculoDesc = rs.value(5).toString();
        e.conductorNom = rs.value(6).toString();
        e.proveedor = rs.value(7).toLongLong();
        e.vehiculo = rs.value(8).toLongLong();
        e.conductor = rs.value(9).toLongLong();
        e.tipo = rs.value(10).toLongLong();
        e.cuentaFondo = rs.value(11).toLongLong();
        e.particular = rs.value(12).toLongLong();
        e.subtotal = *Decimal::parse(rs.value(13).toString());
        e.impuestos = *Decimal::parse(rs.value(14).toString());
        e.total = *Decimal::parse(rs.value(15).toString());
        return e;
    }
    // The stored lines of a folio: row, product, account, cost centre, quantity, price, goal,
    // activity, joined by "|".
    QStringList lineas(qint32 folio)
    {
        QStringList l;
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT OED_Renglon, OED_Producto, OED_Cuenta, OED_CCostos, OED_Cantidad, "
                           "OED_PrecioUnitario, OED_Meta, OED_Actividad FROM COM_OrdenEnergeticosDet WHERE "
                           "OED_Folio = ? ORDER BY OED_Renglon"),
            {folio});
        for (const QVariantList& f : rs.rows())
            l << QStringList{f.at(0).toString(),
                             f.at(1).toString(),
                             f.at(2).toString(),
                             f.at(3).toString(),
                             Decimal::parse(f.at(4).toString())->toString(),
                             Decimal::parse(f.at(5).toString())->toString(),
                             f.at(6).toString(),
                             f.at(7).toString()}
                     .join(u'|');
        return l;
    }
    qlonglong bitacora(int accion = -1)
    {
        return accion < 0 ? cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 22"))
                          : cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 22 AND "
                                                  "BIT_Accion = ?"),
                                   {accion});
    }
    // A two-line order typed on the blank order the window shows; saved.
    void ordenDeDosLineas()
    {
        encabezado();
        renglon(1, QStringLiteral("GAS-001"), {QStringLiteral("5126"), QStringLiteral("001"), QStringLiteral("001")},
                QStringLiteral("40"), QStringLiteral("23.50"));
        renglon(2, QStringLiteral("SER-001"), {QStringLiteral("5126"), QStringLiteral("001"), QStringLiteral("001")},
                QStringLiteral("1"), QStringLiteral("150"));
        ASSERT_TRUE(o->cmdGrabar_Click()) << ui.messages().join(u'|').toStdString();
    }
};

// An empty table gives folio 1; the order typed is stored whole, the window moves on to a new
// order under folio 2 with the department in its list once, and the order reads back as typed.
TEST_F(GuardaEnergeticos, SaveAndLoadRoundTrip)
{
    abre();
    EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("1"));
    EXPECT_TRUE(o->EsNueva());
    ordenDeDosLineas();
    EXPECT_EQ(ui.messages(), QStringList{kSiImprime});

    const Encabezado e = encabezadoGuardado(1);
    EXPECT_EQ(e.fecha, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(e.departamento, QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    EXPECT_EQ(e.observaciones, QStringLiteral("RECORRIDO A LOS POZOS O'HIGGINS"));
    EXPECT_EQ(e.observaciones2, QStringLiteral("SEGUNDA LÍNEA"));
    EXPECT_EQ(e.estatus, QStringLiteral("G"));
    EXPECT_EQ(e.proveedor, 21);
    EXPECT_EQ(e.vehiculo, 1);
    EXPECT_EQ(e.conductor, 2);
    EXPECT_EQ(e.tipo, 1);
    EXPECT_EQ(e.cuentaFondo, 4);
    EXPECT_EQ(e.particular, 0);
    EXPECT_EQ(e.subtotal, D("1090.00"));
    EXPECT_EQ(e.impuestos, D("174.40"));
    EXPECT_EQ(e.total, D("1264.40"));
    EXPECT_EQ(lineas(1), (QStringList{QStringLiteral("1|GAS-001|5126 001 001||40|23.5|0|0"),
                                      QStringLiteral("2|SER-001|5126 001 001||1|150|0|0")}));
    EXPECT_EQ(bitacora(1), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Documento = 22")).toString(),
              QStringLiteral("Orden de energéticos No. 1 Fecha: %1 con Producto(s) = 2 Cantidad Total = 41.0000  "
                             "Importe Total = $ 1,264.40")
                  .arg(e.fecha));

    EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("2"));
    EXPECT_TRUE(o->EsNueva());
    EXPECT_EQ(v.listas.value(cboDepartamento), QStringList{QStringLiteral("DEPARTAMENTO DE COMPRAS")});

    ui.clear();
    folio(1);
    EXPECT_FALSE(o->EsNueva());
    EXPECT_FALSE(o->EsCancelada());
    EXPECT_EQ(c.Texto(cboDepartamento), QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    EXPECT_EQ(c.Texto(txtClavePROVEEDOR), QStringLiteral("21"));
    EXPECT_EQ(c.Texto(txtVehiculo), QStringLiteral("1"));
    EXPECT_EQ(c.Texto(txtConductor), QStringLiteral("2"));
    EXPECT_EQ(CodigoDeTexto(c.Texto(txtTipo)), 1);
    EXPECT_EQ(CodigoDeTexto(c.Texto(txtCuenta)), 4);
    EXPECT_EQ(c.Texto(txtObservaciones), QStringLiteral("RECORRIDO A LOS POZOS O'HIGGINS"));
    EXPECT_EQ(o->RenglonesCapturados, 2);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("GAS-001"));
    EXPECT_EQ(o->CodigoRenglon(1, 1), QStringLiteral("5126 001 001"));
    EXPECT_EQ(g.TextMatrix(1, o->col.descripcion), QStringLiteral("GASOLINA MAGNA"));
    EXPECT_EQ(g.TextMatrix(2, o->col.cantidad), QStringLiteral("1.00"));
    EXPECT_EQ(c.Texto(lblTOTAL), QStringLiteral("1,264.40"));
    EXPECT_TRUE(c.Habilitado(cmdImprimir));
    EXPECT_TRUE(c.Habilitado(cmdEliminar));

    // A change of the stored order rewrites it under its folio and logs a change. Its lines carry
    // no cost centre in the account-only mode, so the order's is given again.
    encabezado();
    ASSERT_TRUE(edita(2, o->col.cantidad, QStringLiteral("3")));
    ASSERT_TRUE(o->cmdGrabar_Click());
    EXPECT_EQ(lineas(1).value(1), QStringLiteral("2|SER-001|5126 001 001||3|150|0|0"));
    EXPECT_EQ(bitacora(3), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenEnergeticos")), 1);
    EXPECT_EQ(v.listas.value(cboDepartamento), QStringList{QStringLiteral("DEPARTAMENTO DE COMPRAS")});
}

// A loaded line keeps the tax it was stored with while its code, quantity and price stay as
// loaded, though the product's rate changed since; a new quantity takes the rate of today.
TEST_F(GuardaEnergeticos, LoadedLineKeepsItsStoredTaxUntilChanged)
{
    abre();
    ordenDeDosLineas();
    ejecuta(QStringLiteral("UPDATE GEN_TipoImpuesto SET TII_Porcentaje = 8 WHERE TII_Clave = 1"));
    folio(1);
    EXPECT_EQ(g.TextMatrix(1, o->col.impuesto), QStringLiteral("150.40"));
    EXPECT_EQ(c.Texto(lblTOTAL), QStringLiteral("1,264.40"));
    ASSERT_TRUE(edita(1, o->col.cantidad, QStringLiteral("10")));
    EXPECT_EQ(g.TextMatrix(1, o->col.impuesto), QStringLiteral("18.80"));
    EXPECT_EQ(g.TextMatrix(2, o->col.impuesto), QStringLiteral("24.00"));
}

// Without the accounting link the lines carry "SC" and no goal; a row left with quantity 0 is
// passed over and the rows after it keep their row numbers; a private vehicle keeps its texts
// with vehicle and driver 0, and reads back with them.
TEST_F(GuardaEnergeticos, WithoutLinkLinesCarrySCAndKeepTheirRows)
{
    abre(false);
    EXPECT_EQ(o->col.meta, -1);
    encabezado();
    c.Marca(chkParticular, true);
    o->chkParticular_Click();
    c.FijaTexto(txtVehiculoDesc, QStringLiteral("CAMIÓN RENTADO RT-88-310"));
    c.FijaTexto(txtConductorNom, QStringLiteral("ARMANDO ZÚÑIGA"));
    renglon(1, QStringLiteral("GAS-001"), {}, QStringLiteral("10"), QStringLiteral("20"));
    renglon(2, QStringLiteral("GAS-002"), {}, QStringLiteral("5"), QStringLiteral("20"));
    renglon(3, QStringLiteral("EXE-001"), {}, QStringLiteral("2"), QStringLiteral("30"));
    g.setTextMatrix(2, o->col.cantidad, QStringLiteral("0"));
    ASSERT_TRUE(o->cmdGrabar_Click()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(lineas(1),
              (QStringList{QStringLiteral("1|GAS-001|SC|SC|10|20|0|0"), QStringLiteral("3|EXE-001|SC|SC|2|30|0|0")}));
    const Encabezado e = encabezadoGuardado(1);
    EXPECT_EQ(e.particular, 1);
    EXPECT_EQ(e.vehiculo, 0);
    EXPECT_EQ(e.conductor, 0);
    EXPECT_EQ(e.vehiculoDesc, QStringLiteral("CAMIÓN RENTADO RT-88-310"));
    EXPECT_EQ(e.conductorNom, QStringLiteral("ARMANDO ZÚÑIGA"));

    folio(1);
    EXPECT_TRUE(c.Marcado(chkParticular));
    EXPECT_TRUE(c.Visible(txtVehiculoDesc));
    EXPECT_FALSE(c.Visible(txtVehiculo));
    EXPECT_EQ(c.Texto(txtConductorNom), QStringLiteral("ARMANDO ZÚÑIGA"));
    EXPECT_EQ(o->RenglonesCapturados, 2);
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("EXE-001"));
}

// With goals and the order's cost centre on every line (account and cost-centre mode): the
// goal and activity are stored; a goal the cost centre lacks refuses the save naming the row.
TEST_F(GuardaEnergeticos, GoalsAreStoredAndCheckedAtSave)
{
    Parametros.EMP_PttosValidarSoloCuenta = false;
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    Parametros.EMP_UsaMetas = true;
    abre();
    ASSERT_GE(o->col.meta, 0);
    encabezado();
    ASSERT_TRUE(edita(1, 0, QStringLiteral("GAS-001")));
    for (int i = 0; i < 3; ++i)
        edita(1, o->col.cuenta + i,
              QStringList{QStringLiteral("5126"), QStringLiteral("001"), QStringLiteral("001")}.at(i));
    ASSERT_TRUE(edita(1, o->col.meta, QStringLiteral("1")));
    ASSERT_TRUE(edita(1, o->col.actividad, QStringLiteral("1")));
    ASSERT_TRUE(edita(1, o->col.cantidad, QStringLiteral("40")));
    ASSERT_TRUE(edita(1, o->col.precio, QStringLiteral("23.50")));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // A goal that the cost centre lacks (put there as a stored line would bring it).
    g.setTextMatrix(1, o->col.meta, QStringLiteral("7"));
    EXPECT_FALSE(o->cmdGrabar_Click());
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("La META del renglón 1 no existe para el Centro de costos 01, Verifique!! "));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenEnergeticos")), 0);

    g.setTextMatrix(1, o->col.meta, QStringLiteral("1"));
    ASSERT_TRUE(o->cmdGrabar_Click()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(lineas(1), QStringList{QStringLiteral("1|GAS-001|5126 001 001|01 01 001|40|23.5|1|1")});
}

// A statement failing in the middle of the save (a line naming a product the catalogue lacks)
// leaves the header and the lines as they were, writes no log line and keeps the order on screen.
TEST_F(GuardaEnergeticos, FailingStatementLeavesBothTablesAsTheyWere)
{
    abre();
    ordenDeDosLineas();
    const QStringList antes = lineas(1);
    folio(1);
    encabezado();
    ui.clear();
    c.FijaTexto(txtObservaciones, QStringLiteral("CAMBIO QUE NO DEBE QUEDAR"));
    ASSERT_TRUE(edita(1, o->col.cantidad, QStringLiteral("99")));
    g.setTextMatrix(2, 0, QStringLiteral("NO-EXISTE"));
    EXPECT_FALSE(o->cmdGrabar_Click());
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("Ocurrió un error en la transacción de guardado de "
                                                      "información\r\nNo se llevó a cabo la inserción, favor de "
                                                      "verificar")))
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(lineas(1), antes);
    EXPECT_EQ(encabezadoGuardado(1).observaciones, QStringLiteral("RECORRIDO A LOS POZOS O'HIGGINS"));
    EXPECT_EQ(bitacora(3), 0);
    EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("1"));
    EXPECT_EQ(c.Texto(txtObservaciones), QStringLiteral("CAMBIO QUE NO DEBE QUEDAR"));
}

// Cancelling asks twice; Yes and Yes write 'C' and no log line, and the order can no longer be
// saved, cancelled or printed. A No leaves it recorded.
TEST_F(GuardaEnergeticos, CancelWritesCAndNoLogLine)
{
    abre();
    ordenDeDosLineas();
    folio(1);
    ui.clear();
    ui.answer(vbYes);
    ui.answer(vbNo);
    o->cmdEliminar_Click();
    EXPECT_EQ(encabezadoGuardado(1).estatus, QStringLiteral("G"));
    ui.answer(vbYes);
    ui.answer(vbYes);
    o->cmdEliminar_Click();
    EXPECT_EQ(ui.messages().mid(2), (QStringList{QStringLiteral("¿Desea cancelar la orden de energéticos?"),
                                                 QStringLiteral("¿Esta seguro de cancelar la orden de energéticos? Un "
                                                                "vez cancelada no podra recuperarse.")}));
    EXPECT_EQ(encabezadoGuardado(1).estatus, QStringLiteral("C"));
    EXPECT_EQ(lineas(1).size(), 2);
    EXPECT_EQ(bitacora(), 1); // the save's only
    EXPECT_TRUE(o->EsCancelada());
    EXPECT_FALSE(c.Habilitado(cmdGrabar));
    EXPECT_FALSE(c.Habilitado(cmdImprimir));
    ui.clear();
    EXPECT_FALSE(o->cmdGrabar_Click());
    o->cmdEliminar_Click();
    EXPECT_TRUE(ui.messages().isEmpty());

    // Loaded again it shows cancelled; a cancellation from another window of the same order,
    // already cancelled, writes nothing.
    folio(1);
    EXPECT_TRUE(o->EsCancelada());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenEnergeticos WHERE OEN_Estatus = 'C'")), 1);
}

// Another workstation took the folio shown: the save moves to the first free one and says so;
// a new order dated before the process date is refused, a stored one saves.
TEST_F(GuardaEnergeticos, FolioTakenMeanwhileAndProcessDate)
{
    abre();
    EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("1"));
    for (int f : {1, 2})
        ejecuta(
            QStringLiteral("INSERT INTO COM_OrdenEnergeticos (OEN_Folio, OEN_Fecha, OEN_Proveedor) VALUES (?, ?, 21)"),
            {f, QDateTime(QDate(2024, 3, 1), QTime(0, 0))});
    encabezado();
    renglon(1, QStringLiteral("GAS-001"), {QStringLiteral("5126"), QStringLiteral("001"), QStringLiteral("001")},
            QStringLiteral("40"), QStringLiteral("23.50"));
    ASSERT_TRUE(o->cmdGrabar_Click());
    EXPECT_EQ(ui.messages().value(0), QStringLiteral("Este Documento se registrará con el folio [ 3 ] debido a que el "
                                                     "folio Anterior [ 1 ] ya fue utilizado por otro usuario"));
    EXPECT_EQ(lineas(3).size(), 1);
    EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("4"));

    ui.clear();
    gFechaProceso = QDateTime(QDate::currentDate(), QTime(0, 0));
    encabezado();
    c.FijaTexto(txtFecha, QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    renglon(1, QStringLiteral("GAS-001"), {QStringLiteral("5126"), QStringLiteral("001"), QStringLiteral("001")},
            QStringLiteral("40"), QStringLiteral("23.50"));
    EXPECT_FALSE(o->cmdGrabar_Click());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La fecha mínima de proceso es menor a la indicada en el "
                                                        "documento. ")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenEnergeticos")), 3);
    EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("4"));

    ui.clear();
    folio(3);
    encabezado();
    c.FijaTexto(txtFecha, QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(o->cmdGrabar_Click()) << ui.messages().join(u'|').toStdString();
}

// Two workstations saving a new order under the same folio at the same moment: each order is
// stored whole under a folio of its own.
TEST_F(GuardaEnergeticos, TwoWorkstationsGetTwoFolios)
{
    QMutex mutex;
    QList<qint32> folios;
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        cCuerpoDetalle doc;
        doc.TablaCuerpo = QStringLiteral("COM_OrdenEnergeticos");
        doc.TablaDetalle = QStringLiteral("COM_OrdenEnergeticosDet");
        doc.ColumnasLlaveEnDetalle.insert(QStringLiteral("OEN_Folio"), QStringLiteral("OED_Folio"));
        doc.INICIALIZA(cnn);
        doc.CampoFOLIOCuerpo = QStringLiteral("OEN_Folio");
        doc.CampoORDENDetalle = QStringLiteral("OED_Renglon");
        doc.Restaura();
        doc.Campo(QStringLiteral("OEN_Folio")).ValorActual = 1;
        doc.Campo(QStringLiteral("OEN_Fecha")).ValorActual = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        doc.Campo(QStringLiteral("OEN_Proveedor")).ValorActual = 21;
        doc.Campo(QStringLiteral("OEN_Estatus")).ValorActual = QStringLiteral("G");
        doc.Campo(QStringLiteral("OEN_DepartamentoNombre")).ValorActual = QStringLiteral("ESTACIÓN %1").arg(n);
        doc.AgregaDetalle(QStringLiteral("Row1"));
        doc.SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("OED_Renglon"), 1);
        doc.SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("OED_Producto"), QStringLiteral("GAS-001"));
        doc.SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("OED_Cantidad"), 10 + n);
        const bool guardada = DocumentoCaptura::GuardaEnTransaccion(
            cnn, doc, true,
            [&] {
                doc.GuardaEnTransaccion();
                // A workstation's pause inside its save, on purpose: the saves overlap as two
                // clerks' do.
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            },
            [](qint32, qint32) {});
        ASSERT_TRUE(guardada);
        QMutexLocker l(&mutex);
        folios << qint32(doc.Campo(QStringLiteral("OEN_Folio")).ValorActual.toLongLong());
    });
    std::sort(folios.begin(), folios.end());
    EXPECT_EQ(folios, (QList<qint32>{1, 2}));
    for (qint32 f : {1, 2}) {
        SCOPED_TRACE(f);
        // Each folio's line belongs to the workstation that stored its header.
        const QString depto = valor(QStringLiteral("SELECT OEN_DepartamentoNombre FROM COM_OrdenEnergeticos WHERE "
                                                   "OEN_Folio = ?"),
                                    {f})
                                  .toString();
        const int n = depto.right(1).toInt();
        EXPECT_EQ(cuenta(QStringLiteral("SELECT OED_Cantidad FROM COM_OrdenEnergeticosDet WHERE OED_Folio = ?"), {f}),
                  10 + n);
    }
}

} // namespace
} // namespace talvero::test
