// The purchasing tests' company: two directorates (10 with sub-directorates and departments, 20
// without sub-directorates), three products, two suppliers, the purchasing staff, two
// warehouses; the core's and the requests' procedures; and helpers that write requests,
// quotations and orders as the windows of other areas would, count rows, and make a chosen
// write fail.
#pragma once

#include "core/db/connection.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/procedures.h"
#include "support/testdb.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

namespace talvero::test {

// Inserts one row: the map's columns and values.
inline void inserta(const QString& tabla, const QVariantMap& valores)
{
    // Names, marks and values are collected in one pass over the map, so the three lists stay in
    // step. A map with A = 1 and B = 2 gives the columns A, B, the marks ?, ? and the values 1, 2.
    // The map needs at least one entry to make a valid statement.
    QStringList columnas, marcas;
    QVariantList datos;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        columnas << it.key();
        marcas << QStringLiteral("?");
        datos << it.value();
    }
    // Only the values are bound; the table and column names go into the text as they are and must
    // come from the test's own code. The three texts are put in by a single call of arg, so a
    // percent sign in one of them is not taken for a place of another.
    gCnn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                 datos);
}

// Returns the first column of the first row as an integer, so besides COUNT it also serves to read
// one numeric column of one row, as the consolidation tests do with a situation or a quantity.
inline qlonglong cuentaFilas(const QString& sql, const QVariantList& valores = {})
{
    return gCnn.execute(sql, valores).value(0).toLongLong();
}

// Left without an hour it gives midnight, the form in which the date columns are stored.
inline QDateTime momento(int anio, int mes, int dia, int hora = 0, int minuto = 0)
{
    return QDateTime(QDate(anio, mes, dia), QTime(hora, minuto));
}

// The helpers are static and write their rows directly through gCnn, without the program's own
// procedures, so a test can set up any state, including ones the windows would reach only after
// several steps. Derived fixtures call this SetUp first and add their own rows to it.
class ComprasDbTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerRequestsProcedures();
        addCompany(gCnn, 1, QStringLiteral("MUNICIPIO DE PRUEBA"));
        // The same company number as in addCompany above, in the warehouses below and in the rows
        // of existencia; changing one of them alone would separate the stock from the company in
        // use.
        gEmpClave = 1;
        gUsuarioID = 1;
        gNombreComputadora = QStringLiteral("CAJA-01");
        DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("MPR010101AB1");
        // Tests rely on these exact codes. A directorate's own row has department 0; 10201 and
        // 10202 belong to directorate 10, and 20 has no row in GEN_SubDirecDepa. The products
        // differ on purpose in their limits: the first has reorder point, maximum and minimum, the
        // second only a reorder point, the third no minimum.
        gCnn.executeScript(QStringLiteral(
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD) "
            "VALUES (10, 0, 'OPERACIÓN', 'ING. LUIS RAMOS');\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 10201, "
            "'MANTENIMIENTO');\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 10202, "
            "'REDES');\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (20, 0, "
            "'ADMINISTRACIÓN');\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (20, 3, "
            "'COMPRAS');\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (20, 9, "
            "'FINANZAS');\n"
            "INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD, SDD_TitularSD) "
            "VALUES (10, 1, 'REDES', 'ING. ANA MORA');\n"
            "INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD) VALUES (10, 2, "
            "'PLANTAS');\n"
            "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA');\n"
            "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (2, 'METRO');\n"
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2000, 'MATERIALES');\n"
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (3000, 'HERRAMIENTAS');\n"
            "INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 1, "
            "'ELÉCTRICO');\n"
            "INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, LIN_Clave, SLI_Clave, "
            "PRD_UnidadCompra, "
            "PRD_Reorden, PRD_Maximo, PRD_Minimo) VALUES (1, '01 02 003 0004', 'CABLE THW CAL. 12', 2000, 1, "
            "2, 10, 50, 5);\n"
            "INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, LIN_Clave, PRD_UnidadCompra, "
            "PRD_Reorden) "
            "VALUES (2, '01 02 003 0005', 'TUBO PVC DE 1/2 PULGADA', 2000, 1, 20);\n"
            "INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, LIN_Clave, PRD_UnidadCompra, "
            "PRD_Reorden, "
            "PRD_Maximo) VALUES (3, '02 01 001 0001', 'VÁLVULA DE COMPUERTA, 2 PULGADAS', 3000, 1, 4, 12);\n"
            "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, "
            "'PESOS', 1, 1);\n"
            "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'FERRETERÍA DEL CENTRO');\n"
            "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (2, 'MATERIALES DEL BAJÍO');\n"
            "INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (1, 1, 'JUAN PÉREZ');\n"
            "INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (1, 2, 'MARÍA "
            "LÓPEZ');\n"
            "INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (2, 1, 'DIRECTOR DE "
            "COMPRAS');\n"
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'ALMACÉN GENERAL');\n"
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 2, 'ALMACÉN DE "
            "REFACCIONES');\n"));
    }

    // A request header: the defaults of an ordinary request of directorate 10 in valuation, its
    // situation changed on `cuando`; `mas` overrides or adds columns.
    static void solicitud(qint32 folio, const QDateTime& cuando, const QVariantMap& mas = {})
    {
        // The date columns get the day at midnight and the hour columns the whole moment. For 1
        // June 2023 at 10:00, SMSC_FechaSituac is that day at 00:00 and SMSC_HoraSituac that day
        // at 10:00, so a search by hour has to look at the second.
        QVariantMap v{{QStringLiteral("SMSC_Consecutivo"), folio},
                      {QStringLiteral("SMSC_FechaSolMA"), QDateTime(cuando.date(), QTime(0, 0))},
                      {QStringLiteral("SMSC_FechaElab"), QDateTime(cuando.date(), QTime(0, 0))},
                      {QStringLiteral("SMSC_HoraElab"), cuando},
                      {QStringLiteral("SMSC_FechaSituac"), QDateTime(cuando.date(), QTime(0, 0))},
                      {QStringLiteral("SMSC_HoraSituac"), cuando},
                      {QStringLiteral("DYD_ClaveDire"), 10},
                      {QStringLiteral("DYD_ClaveDepa"), 10201},
                      {QStringLiteral("SMSC_Tipo1SolMA"), 1},
                      {QStringLiteral("SMSC_Tipo2SolMA"), 2},
                      {QStringLiteral("SMSC_Situacion"), 1}};
        // Inserting an existing key replaces its value, so an override such as SMSC_Situacion
        // never names the column twice in the statement.
        for (auto it = mas.cbegin(); it != mas.cend(); ++it)
            v.insert(it.key(), it.value());
        inserta(QStringLiteral("COM_SolicMaterialC"), v);
    }

    // A request line.
    static void linea(qint32 folio, int renglon, const QString& codigo, const QString& cantidad,
                      const QVariantMap& mas = {})
    {
        // The description is copied from the catalogue, as a line carries its own text. A code
        // that is not in the catalogue gives an empty description, so lines with unknown products
        // can be written too.
        const db::Recordset p =
            gCnn.execute(QStringLiteral("SELECT PRD_Descripcion FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
        // The quantity comes as text, which lets a test write decimals without passing through a
        // floating-point number.
        QVariantMap v{{QStringLiteral("SMSC_Consecutivo"), folio},
                      {QStringLiteral("SMSD_Renglon"), renglon},
                      {QStringLiteral("PRD_Codigo"), codigo},
                      {QStringLiteral("SMSD_Descripcion"), p.eof() ? QString() : p.value(0).toString()},
                      {QStringLiteral("SMSD_Cantidad"), cantidad}};
        for (auto it = mas.cbegin(); it != mas.cend(); ++it)
            v.insert(it.key(), it.value());
        inserta(QStringLiteral("COM_SolicMaterialD"), v);
    }

    // A supplier's quotation of a request, with lines (code, quantity, price); the amount is
    // quantity × price and the tax 16 %.
    static void cotizacion(qint32 consec, int grupo, int numero, qint32 folio, int proveedor,
                           const QList<std::tuple<QString, int, int>>& lineas, const QVariantMap& mas = {})
    {
        // The quotation is identified by purchasing number, group and number together; its lines
        // repeat all three. The extra columns of mas go to this header only, not to the lines.
        QVariantMap v{{QStringLiteral("SMSC_ConsecCOM"), consec},
                      {QStringLiteral("SCOC_Grupo"), grupo},
                      {QStringLiteral("SCOC_Numero"), numero},
                      {QStringLiteral("PRO_Clave"), proveedor},
                      {QStringLiteral("SMSC_Consecutivo"), folio}};
        for (auto it = mas.cbegin(); it != mas.cend(); ++it)
            v.insert(it.key(), it.value());
        inserta(QStringLiteral("COM_SolicCOTC"), v);
        // Raised before use, so the first line is number 1, in the order of the list.
        int renglon = 0;
        for (const auto& [codigo, cantidad, precio] : lineas) {
            // Each code has to be one of the catalogue's products, because the description is read
            // from the row found.
            const db::Recordset p =
                gCnn.execute(QStringLiteral("SELECT PRD_Descripcion FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
            // Quantity and price are whole numbers, so the amount is exact. For 3 pieces at 50 it
            // is 150, the tax 24.00 and the total 174.00, the last two written as text with two
            // decimals.
            const int importe = cantidad * precio;
            inserta(QStringLiteral("COM_SolicCOTD"),
                    {{QStringLiteral("SMSC_ConsecCOM"), consec},
                     {QStringLiteral("SCOC_Grupo"), grupo},
                     {QStringLiteral("SCOC_Numero"), numero},
                     {QStringLiteral("SCOC_Renglon"), ++renglon},
                     {QStringLiteral("PRD_Codigo"), codigo},
                     {QStringLiteral("SMSD_Descripcion"), p.value(0)},
                     {QStringLiteral("SCOC_Cantidad"), cantidad},
                     {QStringLiteral("SCOC_PrecioUNITARIO"), precio},
                     {QStringLiteral("SCOC_Importe"), importe},
                     {QStringLiteral("SCOC_Impuesto"), QString::number(importe * 0.16, 'f', 2)},
                     {QStringLiteral("SCOC_Total"), QString::number(importe * 1.16, 'f', 2)}});
        }
    }

    // Writes the purchase order's row alone. The request's own SMSC_FolioORC is not touched, so a
    // test that needs the request to count as ordered sets that column through the mas of
    // solicitud.
    static void orden(qint32 folioOrden, qint32 solicitud, const QDateTime& cuando, int tipo, int entregarEn,
                      const QVariantMap& mas = {})
    {
        // Day and moment are split as in a request: ORDC_FechaELAB at midnight, ORDC_HoraELAB with
        // the hour.
        QVariantMap v{{QStringLiteral("SMSC_FolioORC"), folioOrden},
                      {QStringLiteral("ORDC_FechaELAB"), QDateTime(cuando.date(), QTime(0, 0))},
                      {QStringLiteral("ORDC_HoraELAB"), cuando},
                      {QStringLiteral("ORDC_TipoORDEN"), tipo},
                      {QStringLiteral("ORDC_EntregarEN"), entregarEn},
                      {QStringLiteral("SMSC_Consecutivo"), solicitud}};
        for (auto it = mas.cbegin(); it != mas.cend(); ++it)
            v.insert(it.key(), it.value());
        inserta(QStringLiteral("COM_OrdenCOMPRA"), v);
    }

    // The present stock of a product in a warehouse (period 999999).
    static void existencia(const QString& codigo, int almacen, const QString& cantidad)
    {
        // Warehouse 0 stands for the product's total and any other number for one warehouse's
        // stock; the consolidation tests depend on that difference. The row is only inserted, so a
        // product's stock in a warehouse is given once in a test.
        inserta(QStringLiteral("INV_Existencias"), {{QStringLiteral("EMP_Clave"), 1},
                                                    {QStringLiteral("PRD_Codigo"), codigo},
                                                    {QStringLiteral("EXI_AAAAMMProceso"), 999999},
                                                    {QStringLiteral("ALM_Clave"), almacen},
                                                    {QStringLiteral("EXI_ExistenciaActual"), cantidad}});
    }
};

} // namespace talvero::test
