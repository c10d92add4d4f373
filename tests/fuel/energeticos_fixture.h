// The fuel orders' test fixture: on the line-capture company (support/captura_lineas.h), what an
// order names (suppliers, products with their tax and unit, vehicles of the asset register,
// drivers, goals), the fuel accounts and their budgets; and the fuel order's logic over a window
// held in memory, with helpers that type into it as a user would.
#pragma once

#include "core/servicios/globales_numeros.h"
#include "fuel/ordenenergeticos.h"
#include "support/captura_lineas.h"

#include <QDate>
#include <memory>

namespace talvero::test {

// What the fuel order's logic asks of its window besides the line capture's calls, recorded.
class VentanaPruebaOE : public VentanaCapturaPrueba<VentanaOrdenEnergeticos> {
public:
    QHash<QString, QStringList> listas;
    int elecciones = 0;
    QString impresora, formato; // what the chooser leaves

    void LlenaLista(const QString& control, const QStringList& elementos) override
    {
        listas.insert(control, elementos);
    }
    void EligeFormato() override
    {
        ++elecciones;
        gImpresora = impresora;
        gFormato = formato;
    }
};

class EnergeticosTest : public CapturaLineasTest {
protected:
    void SetUp() override
    {
        CapturaLineasTest::SetUp();
        catalogos();
        conta->cuenta(QStringLiteral("5126"), QStringLiteral("COMBUSTIBLES Y LUBRICANTES"), false);
        conta->cuenta(QStringLiteral("5126 001"), QStringLiteral("PARA VEHÍCULOS"), false);
        conta->cuenta(QStringLiteral("5126 001 001"), QStringLiteral("COMBUSTIBLES DE VEHÍCULOS"), true,
                      QStringLiteral("D"), true);
        conta->cuenta(QStringLiteral("5126 001 002"), QStringLiteral("LUBRICANTES"), true);
        conta->ccosto(QStringLiteral("01 01 003"), QStringLiteral("DEPARTAMENTO DE TALLERES"), true);
        presupuesto(QStringLiteral("5126 001 001"));
        presupuestoCentro(QStringLiteral("5126 001 001"), QStringLiteral("01 01 001"));
    }

    void TearDown() override
    {
        o.reset();
        EnlaceContableTest::TearDown();
    }

    void catalogos()
    {
        ejecuta(QStringLiteral("INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, "
                               "'IVA 16%', 16)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'LITROS DE GASOLINA')"));
        for (const auto& [clave, nombre] :
             {std::pair{21, "GASOLINERA LOS ARCOS"}, std::pair{22, "LUBRICANTES DEL BAJÍO"}})
            ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Telefono) VALUES (?, ?, ?)"),
                    {clave, QString::fromUtf8(nombre), QStringLiteral("442 217 44%1").arg(clave)});
        producto(1, QStringLiteral("GAS-001"), QStringLiteral("GASOLINA MAGNA"), true, 1);
        producto(2, QStringLiteral("GAS-002"), QStringLiteral("DIÉSEL"), true, 1);
        producto(3, QStringLiteral("SER-001"), QStringLiteral("LAVADO DE UNIDAD"), false, 1);
        producto(4, QStringLiteral("EXE-001"), QStringLiteral("ADITIVO EXENTO"), true, 0);
        for (const auto& [clave, descripcion, grupo, eliminado] :
             {std::tuple{1, "CAMIONETA NP300", 5, 0}, std::tuple{2, "PIPA DE AGUA", 5, 0},
              std::tuple{3, "CAMIONETA DADA DE BAJA", 5, 1}, std::tuple{4, "ESCRITORIO EJECUTIVO", 2, 0}})
            ejecuta(QStringLiteral("INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, LIN_Clave, "
                                   "ACT_Eliminado) VALUES (?, ?, ?, ?, ?)"),
                    {clave, QStringLiteral("INV-%1").arg(clave), QString::fromUtf8(descripcion), grupo, eliminado});
        for (const auto& [clave, nombre] : {std::pair{1, "JOSÉ LUIS RAMÍREZ"}, std::pair{2, "MIGUEL ÁNGEL SOTO"}})
            ejecuta(QStringLiteral("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (?, ?)"),
                    {clave, QString::fromUtf8(nombre)});
        ejecuta(QStringLiteral("INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion, MET_AvanceTrim1, "
                               "MET_AvanceTrim2) VALUES ('01', 1, 'PARQUE VEHICULAR EN OPERACIÓN', 5, 0)"));
        ejecuta(QStringLiteral("INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion) VALUES "
                               "('01', 1, 1, 'RECORRIDOS DE SUPERVISIÓN')"));
    }

    // The window's load in memory; without the accounting link when `enlace` is false.
    void abre(bool enlace = true)
    {
        Parametros.EMP_EnlaceContable = enlace;
        g.ancho = 16000;
        o = std::make_unique<OrdenEnergeticos>(c, g, v);
        conectaRejilla(*o);
        ASSERT_TRUE(o->Carga());
        o->Activa();
    }

    // A folio typed into the folio box and the box left.
    void folio(qint32 f)
    {
        o->txtFolio_GotFocus();
        c.FijaTexto(oen::txtFolio, QString::number(f));
        o->txtFolio_LostFocus();
    }

    // The header a user types: department, supplier, vehicle and driver (or a private vehicle's
    // texts), fuel and funding, observations, and the order's cost centre with the link.
    void encabezado(const QString& centro = QStringLiteral("01 01 001"))
    {
        c.FijaTexto(oen::cboDepartamento, QStringLiteral("DEPARTAMENTO DE COMPRAS"));
        o->cboDepartamento_LostFocus();
        c.FijaTexto(oen::txtClavePROVEEDOR, QStringLiteral("21"));
        c.FijaTexto(oen::txtVehiculo, QStringLiteral("1"));
        c.FijaTexto(oen::txtConductor, QStringLiteral("2"));
        c.FijaTexto(oen::txtTipo, QStringLiteral("1 GASOLINA"));
        c.FijaTexto(oen::txtCuenta, QStringLiteral("4 RECURSOS PROPIOS"));
        c.FijaTexto(oen::txtObservaciones, QStringLiteral("RECORRIDO A LOS POZOS O'HIGGINS"));
        c.FijaTexto(oen::txtObservaciones2, QStringLiteral("SEGUNDA LÍNEA"));
        if (Parametros.EMP_EnlaceContable && !centro.isEmpty()) {
            const QStringList segmentos = centro.split(u' ');
            for (int i = 0; i < segmentos.size(); ++i) {
                c.FijaTexto(oen::txtCentroCOSTO(i), segmentos.at(i));
                o->txtCentroCOSTO_Cambio(i);
                bool cancelar = false;
                o->txtCentroCOSTO_Validar(i, cancelar);
                o->txtCentroCOSTO_LostFocus(i);
            }
        }
    }

    bool edita(int renglon, int columna, const QString& texto) { return editaCelda(*o, renglon, columna, texto); }

    // A line: product, account segments (empty: as proposed), quantity and price.
    void renglon(int r, const QString& codigo, const QStringList& cuenta, const QString& cantidad,
                 const QString& precio)
    {
        ASSERT_TRUE(edita(r, 0, codigo)) << codigo.toStdString();
        for (int i = 0; i < cuenta.size(); ++i)
            if (!cuenta.at(i).isEmpty()) edita(r, o->col.cuenta + i, cuenta.at(i));
        ASSERT_TRUE(edita(r, o->col.cantidad, cantidad));
        ASSERT_TRUE(edita(r, o->col.precio, precio));
    }

    VentanaPruebaOE v;
    std::unique_ptr<OrdenEnergeticos> o;
};

} // namespace talvero::test
