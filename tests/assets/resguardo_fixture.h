// Custody records' fixture: the asset register's company plus a second department (3/9) with
// its employee, a user for the staging rows, this workstation's name, and assets in the
// warehouse or on records made row by row. Movements go through a recording stand-in for
// ACT_InsertaMovimiento (it writes the INV_Movimiento row on the saving connection, so a
// rolled-back save leaves none), which can also be told to fail at a given call.
#pragma once

#include "activos_fixture.h"

#include "assets/resguardo.h"
#include "core/db/dberror.h"
#include "core/db/procedures.h"

#include <QMutex>

namespace talvero::test {

struct MovimientoLlamado {
    qint32 activo = 0;
    QString lugar, segundo, motivo;
    bool operator==(const MovimientoLlamado&) const = default;
};

class ResguardoTest : public ActivosTest {
protected:
    static inline QMutex candado;
    static inline QList<MovimientoLlamado> llamados;
    static inline int fallaEnLlamado = 0; // 1-based call that throws; 0: none

    void SetUp() override
    {
        ActivosTest::SetUp();
        gNombreComputadora = QStringLiteral("ESTACION-A");
        gUsuarioID = 1;
        ejecuta("INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre) VALUES (1, 'ADMIN'), (2, 'CLAUDIA')");
        ejecuta(
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (3, 9, 'DEPTO. DE COMPRAS')");
        ejecuta("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (4, 'RAÚL DÍAZ')");
        ejecuta("INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (4, 3, '9')");
        registraMovimientoDePrueba();
    }

    // The recording stand-in of ACT_InsertaMovimiento, again after anything that registers the
    // area's procedures.
    static void registraMovimientoDePrueba()
    {
        llamados.clear();
        fallaEnLlamado = 0;
        db::registerProcedure(QStringLiteral("ACT_InsertaMovimiento"), [](db::Connection& cnn, const QVariantList& a) {
            MovimientoLlamado m{MenuModulo::NzLargo(a.value(0)), MenuModulo::NzTexto(a.value(1)),
                                MenuModulo::NzTexto(a.value(2)), MenuModulo::NzTexto(a.value(3))};
            {
                QMutexLocker l(&candado);
                llamados << m;
                if (fallaEnLlamado > 0 && llamados.size() == fallaEnLlamado)
                    throw db::DbError(db::native::Other, QStringLiteral("movimiento rechazado"));
            }
            cnn.execute(
                QStringLiteral("INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionActual, MOV_Motivo) "
                               "VALUES (?, ?, ?, ?)"),
                {m.activo, QDateTime::currentDateTime(), m.lugar, m.motivo});
            return db::Recordset();
        });
    }

    // An asset in the warehouse.
    void activoLibre(qint32 clave, const char* uso = "")
    {
        ejecuta(
            "INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Marca, ACT_Uso) VALUES (?, ?, ?, 'HP', ?)",
            {clave, QStringLiteral("INV-%1").arg(clave), QStringLiteral("ACTIVO %1").arg(clave),
             QString::fromUtf8(uso)});
        ejecuta("INSERT INTO INV_ActivoAlmacen (ACT_Clave, ALM_FechaIngreso) VALUES (?, ?)",
                {clave, QDateTime::currentDateTime()});
    }
    // A record as a capture leaves it: its assets held by its holders, one line each.
    void resguardo(qint32 numero, std::initializer_list<qint32> activos, std::initializer_list<qint32> titulares,
                   const char* uso = "")
    {
        for (qint32 a : activos) {
            activoLibre(a, uso);
            ejecuta("UPDATE INV_Activo SET ACT_NResguardo = ? WHERE ACT_Clave = ?", {numero, a});
            ejecuta("DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave = ?", {a});
            for (qint32 t : titulares) {
                ejecuta("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)", {a, t});
                ejecuta("INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (?, ?, ?)",
                        {numero, a, t});
            }
        }
    }
    // "asset:holder" pairs of a table, in order.
    QStringList pares(const char* sql, const QVariantList& valores = {})
    {
        QStringList lista;
        for (db::Recordset rs = gCnn.execute(QString::fromUtf8(sql), valores); !rs.eof(); rs.moveNext())
            lista
                << QStringLiteral("%1:%2").arg(MenuModulo::NzLargo(rs.value(0))).arg(MenuModulo::NzLargo(rs.value(1)));
        return lista;
    }
    QString mensajes() const { return ui.messages().join(QStringLiteral(" | ")); }
};

} // namespace talvero::test
