// The requisitions' test fixture: the stock company of inventario_fixture.h with what a
// requisition names besides (a directorate with two departments and its ledger account,
// destinations of any area and of one, units, movement types that capture cost), the stock
// helpers to put goods in a warehouse, requisitions stored as a window stores them, and the
// requisition logic over a window held in memory, typed into as a user types.
#pragma once

#include "inventario_fixture.h"
#include "support/almacen_en_memoria.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/documentocaptura.h"
#include "core/sesion/parametros.h"
#include "inventory/requisicion.h"
#include "inventory/requisicion_datos.h"

#include <QDateTime>
#include <memory>

namespace talvero::test {

class RequisicionTest : public InventarioTest {
protected:
    void SetUp() override
    {
        InventarioTest::SetUp();
        gFechaProceso = noDate();
        gAlmacenUsuario = 0;
        gUsuarioID = 7;
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("OOA950316KT4");
        gCnn.executeScript(QStringLiteral(
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_CuentaMayor) "
            "VALUES (10, 0, 'DIRECCIÓN DE OPERACIÓN', 'ING. LUIS PÉREZ', 5121);\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD) "
            "VALUES (10, 101, 'DEPARTAMENTO DE REDES', 'ING. ANA GÓMEZ');\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD) "
            "VALUES (10, 102, 'DEPARTAMENTO DE POZOS', 'ING. JOSÉ RUIZ');\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_CuentaMayor) "
            "VALUES (20, 0, 'DIRECCIÓN COMERCIAL', 'LIC. MARTA SOLÍS', 5122);\n"
            "INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, TOD_Direccion) "
            "VALUES (2, 'POZO 14 LA LOMA', 'LA LOMA', 10);\n"
            "INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, TOD_Direccion) "
            "VALUES (3, 'OFICINAS COMERCIALES', 'CENTRO', 20);\n"
            "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, "
            "TES_ActualizaCosto) VALUES ('S', 2, 'REQUISICIÓN AL ÁREA', 0, 0);\n"
            "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA');\n"
            "UPDATE GEN_Producto SET PRD_UnidadCompra = 1;\n"
            "UPDATE INV_TipoEntradaSalida SET TES_CapturaCosto = 1 WHERE TES_Tipo = 'E' AND TES_Clave = 1;\n"));
    }

    // Goods in a warehouse: an other entry of the product processed through the rule.
    void existencia(int p, int almacen, const char* cantidad, const char* costo, int folio = 0,
                    const QDate& fecha = QDate(2024, 3, 1))
    {
        static int siguiente = 900;
        Inventario::DocumentoExistencias d =
            documento(Inventario::kEntrada, fecha, almacen, folio ? folio : ++siguiente);
        postea(d, {renglon(p, cantidad, costo)});
    }

    // A line of a stored requisition: product, quantity, cost (the amount their product).
    struct Linea {
        int producto;
        const char* cantidad;
        const char* costo;
    };
    // A requisition as a window stores it.
    void guarda(qint32 folio, int almacen, const QList<Linea>& lineas, const QString& estatus = QString(),
                const QString& tipo = QStringLiteral("S"), int destino = 1, const QDate& fecha = QDate(2024, 3, 15),
                qint32 solicitud = 0, int tes = 1)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, "
                           "TES_Clave, TOD_Clave, CRQ_Observaciones, CRQ_Estatus, ALM_Clave, DYD_ClaveDire, "
                           "DYD_ClaveDepa, CRQ_CuentaMayor, CRQ_Referencia, CRQ_OrdenCompra, CRQ_SolAlmacen) "
                           "VALUES (1, 1, ?, ?, ?, ?, ?, 'JUAN LÓPEZ', ?, ?, 10, 101, 5121, 77, 0, ?)"),
            {folio, QDateTime(fecha, QTime(0, 0)), tipo, tes, destino, estatus.isNull() ? QStringLiteral("") : estatus,
             almacen, solicitud});
        guardaLineas(QStringLiteral("INV_DetalleRequisicion"), folio, almacen, lineas, fecha);
    }

    // The lines of a requisition or a return (their tables have the same columns).
    void guardaLineas(const QString& tabla, qint32 folio, int almacen, const QList<Linea>& lineas, const QDate& fecha)
    {
        for (int i = 0; i < lineas.size(); ++i) {
            const Decimal q = D(lineas.at(i).cantidad), c = D(lineas.at(i).costo);
            gCnn.execute(QStringLiteral("INSERT INTO %1 (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, CRQ_Fecha, "
                                        "ALM_Clave, PRD_Codigo, DRQ_Cantidad, DRQ_Costo, DRQ_Importe, DRQ_Cuenta, "
                                        "DRQ_CCosto) VALUES (1, 1, ?, ?, ?, ?, ?, ?, ?, ?, 'SC', 'SC')")
                             .arg(tabla),
                         {folio, i, QDateTime(fecha, QTime(0, 0)), almacen, codigo(lineas.at(i).producto),
                          QVariant::fromValue(q), QVariant::fromValue(c), QVariant::fromValue((q * c).rounded(2))});
        }
    }

    QString estatus(qint32 folio)
    {
        return gCnn
            .execute(QStringLiteral("SELECT CRQ_Estatus FROM INV_CuerpoRequisicion WHERE CRQ_Folio = ?"), {folio})
            .value(0)
            .toString()
            .trimmed();
    }

    // A window over memory, loaded and activated as a person opens it.
    std::unique_ptr<VentanaEnMemoria> abre(const VarianteRequisicion& variante)
    {
        auto v = std::make_unique<VentanaEnMemoria>(variante);
        EXPECT_TRUE((*v)->Carga()) << ui.messages().join(u'|').toStdString();
        (*v)->Activa();
        return v;
    }

    // A header typed box by box, each box validated and its change handled.
    static void teclea(Requisicion& r, ControlesDocumento& c, const QString& control, const QString& texto)
    {
        TecleaEncabezado(r, c, control, texto);
    }

    // A new requisition of warehouse `almacen` for directorate 10, department 101, destination 1.
    void encabezado(VentanaEnMemoria& v, int almacen, int destino = 1, const QString& tipo = QStringLiteral("1"))
    {
        Requisicion& r = *v;
        if (gAlmacenUsuario == 0) ui.answer(vbYes); // a user of every warehouse goes on
        r.btnALTAClick();
        teclea(r, v.controles, rqa::stxtCES(rqa::kTipo), tipo);
        teclea(r, v.controles, rqa::stxtCES(rqa::kDestino), QString::number(destino));
        teclea(r, v.controles, rqa::stxtCES(rqa::kAlmacen), QString::number(almacen));
        teclea(r, v.controles, rqa::stxtCES(rqa::kRecibe), QStringLiteral("PEDRO MARTÍNEZ"));
        teclea(r, v.controles, rqa::txtClaveDire, QStringLiteral("10"));
        teclea(r, v.controles, rqa::txtClaveDepa, QStringLiteral("101"));
    }
};

} // namespace talvero::test
