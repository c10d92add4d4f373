// The register the inquiry, listing file, book and custody printout tests read: on top of the
// asset fixture, a second directorate whose name lacks the word "DIRECCION", a holder with a
// comma and quotes in his name, and six assets:
//   1 held by ANA and LUIS on record 10 (which replaced record 9, held by EVA), with warranty;
//   2 held by EVA, who has no department link, on record 11, with an expiry but no warranty;
//   3 held by nobody, remarks with a line break and quotes, insurer with a comma;
//   4 held by nobody and deleted on 10/01/2026;
//   5 held by RAMOS in the second directorate, on record 12, account "5102";
//   6 held by nobody, without classification, group or sub-group.
#pragma once

#include "activos_fixture.h"

#include "assets/consulta_activos.h"

namespace talvero::test {

class ConsultaActivosFixture : public ActivosTest {
protected:
    static inline const QDate kHoy{2026, 12, 18};

    struct Alta {
        int clave = 0;
        const char* descripcion = "";
        const char* importe = "0";
        QVariant grupo = 1, subgrupo = 1, clasificacion = 1;
        int eliminado = 0;
        QDate fecha{2026, 3, 15};
        int resguardo = 0;
        int garantia = 0;
        QDate vigencia{1900, 1, 1};
        const char* marca = "DELL";
        const char* serie = "";
        const char* cuenta = "1241-01";
        const char* observacion = "";
        const char* aseguradora = "";
        const char* inventario = "";
    };

    void alta(const Alta& a)
    {
        ejecuta(
            "INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, CLS_Clave, "
            "ACT_Marca, ACT_Modelo, ACT_Serie, ACT_NResguardo, ACT_Cantidad, ACT_Importe, ACT_Cuenta, ACT_Eliminado, "
            "ACT_Ubicacion, ACT_FechaCaptura, ACT_Garantia, ACT_Vigencia, ACT_Observacion, ACT_Aseguradora, ACT_Uso) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'MOD-1', ?, ?, 0, ?, ?, ?, 1, ?, ?, ?, ?, ?, 'PERSONAL')",
            {a.clave, QString::fromUtf8(a.inventario), QString::fromUtf8(a.descripcion), a.fecha, a.grupo, a.subgrupo,
             a.clasificacion, QString::fromUtf8(a.marca), QString::fromUtf8(a.serie),
             a.resguardo ? QVariant(a.resguardo) : QVariant(),
             QVariant::fromValue(*Decimal::parse(QString::fromUtf8(a.importe))), QString::fromUtf8(a.cuenta),
             a.eliminado, QDate(2026, 3, 16), a.garantia, a.vigencia, QString::fromUtf8(a.observacion),
             QString::fromUtf8(a.aseguradora)});
    }
    void asigna(int activo, int persona)
    {
        ejecuta("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)", {activo, persona});
    }

    void SetUp() override
    {
        ActivosTest::SetUp();
        ejecuta(
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (5, 0, 'OBRAS PUBLICAS'), "
            "(5, 12, 'DEPTO. DE PROYECTOS')");
        ejecuta("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (4, 'RAMOS, \"EL GÜERO\" JUAN')");
        ejecuta("INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (4, 5, '000012')");
        alta({.clave = 1,
              .descripcion = "COMPUTADORA DE ESCRITORIO",
              .importe = "1000",
              .resguardo = 10,
              .garantia = 1,
              .vigencia = QDate(2027, 6, 30),
              .serie = "SN-001",
              .inventario = "000123"});
        alta({.clave = 2,
              .descripcion = "SILLA EJECUTIVA",
              .importe = "200.50",
              .grupo = 2,
              .resguardo = 11,
              .vigencia = QDate(2027, 1, 1),
              .marca = "OFFICE",
              .cuenta = "5101",
              .inventario = "S-2"});
        alta({.clave = 3,
              .descripcion = "ESCRITORIO EN L",
              .importe = "50",
              .grupo = 2,
              .marca = "OFFICE",
              .observacion = "CAJON \"IZQUIERDO\"\r\nROTO",
              .aseguradora = "SEGUROS, S.A."});
        alta({.clave = 4,
              .descripcion = "MONITOR 24",
              .importe = "300",
              .subgrupo = 2,
              .eliminado = 1,
              .fecha = QDate(2026, 1, 10)});
        alta({.clave = 5,
              .descripcion = "IMPRESORA LASER",
              .importe = "400",
              .subgrupo = 2,
              .resguardo = 12,
              .marca = "HP",
              .cuenta = "5102"});
        alta({.clave = 6,
              .descripcion = "PROYECTOR",
              .importe = "75",
              .grupo = QVariant(),
              .subgrupo = QVariant(),
              .clasificacion = QVariant()});
        asigna(1, 1);
        asigna(1, 2);
        asigna(2, 3);
        asigna(5, 4);
        ejecuta("INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario, INV_FechaCambio) VALUES "
                "(10, 1, 1, NULL), (10, 1, 2, NULL), (9, 1, 3, ?), (11, 2, 3, NULL), (12, 5, 4, NULL)",
                {QDateTime(QDate(2026, 2, 1), QTime(9, 30))});
        ejecuta("INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Indice, INV_Anterior) VALUES (10, 1, 9)");
    }

    static QList<int> claves(const QList<ConsultaActivos::Renglon>& renglones)
    {
        QList<int> lista;
        for (const auto& r : renglones)
            lista << r.clave;
        return lista;
    }
};

} // namespace talvero::test
