// What the tests of the windows that capture lines against accounts share (the material request
// and the fuel order): a company linked to a stand-in accounting database with its masks, its
// cost centres and the session of user 0 holding two of them; the catalogue helpers (products,
// budgets); the typing of a cell through a logic's edit checks; and the part of the window in
// memory that both logics ask of it, recorded.
#pragma once

#include "accounting/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/localizar_busqueda.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/contabilidad.h"
#include "support/decimales.h"
#include "support/ventana_captura_prueba.h"

#include <QHash>
#include <QVariantList>

namespace talvero::test {

// A company of user 0 at workstation ESTACION1 with no process date, linked to an accounting
// database with the masks XXXX XXX XXX and XX XX XXX, the cost centres 01, 01 01, 01 01 001 and
// 01 01 002 (the user's two) and budgets checked by account only. The test adds its own
// catalogue, accounts and budgets.
class CapturaLineasTest : public EnlaceContableTest {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        registerAccountingProcedures();
        addCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 0;
        gNombreComputadora = QStringLiteral("ESTACION1");
        gFechaProceso = noDate();
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
        gCCostosUsuario = {QStringLiteral("01 01 001"), QStringLiteral("01 01 002")};
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XX XXX"));
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 2, 3};
        conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
        conta->ccosto(QStringLiteral("01 01"), QStringLiteral("SUBDIRECCIÓN ADMINISTRATIVA"), false);
        conta->ccosto(QStringLiteral("01 01 001"), QStringLiteral("DEPARTAMENTO DE COMPRAS"), true);
        conta->ccosto(QStringLiteral("01 01 002"), QStringLiteral("DEPARTAMENTO DE ALMACENES"), true);
        Parametros.EMP_PttosValidarSoloCuenta = true;
    }

    void ejecuta(const QString& sql, const QVariantList& valores = {}) { gCnn.execute(sql, valores); }
    QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        const db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    qlonglong cuenta(const QString& sql, const QVariantList& valores = {}) { return valor(sql, valores).toLongLong(); }

    // A product bought in unit 1; `agrupador`, when given, its product group.
    void producto(int clave, const QString& codigo, const QString& descripcion, bool esProducto, int impuesto,
                  const QVariant& agrupador = {})
    {
        if (agrupador.isValid())
            ejecuta(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_EsProducto, "
                                   "TII_Clave, PRD_UnidadCompra, AGP_Clave) VALUES (?, ?, ?, ?, ?, 1, ?)"),
                    {clave, codigo, descripcion, esProducto ? 1 : 0, impuesto, agrupador});
        else
            ejecuta(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_EsProducto, "
                                   "TII_Clave, PRD_UnidadCompra) VALUES (?, ?, ?, ?, ?, 1)"),
                    {clave, codigo, descripcion, esProducto ? 1 : 0, impuesto});
    }
    void presupuesto(const QString& cuenta)
    {
        conta->ejecuta(
            QStringLiteral("INSERT INTO \"Presupuestos\" (PCTAS, PPTIPO, PPREG, PPVAL01) VALUES (?, 'P', 'S', "
                           "1000)"),
            {cuenta});
    }
    void presupuestoCentro(const QString& cuenta, const QString& centro)
    {
        conta->ejecuta(QStringLiteral("INSERT INTO \"Presupuestos Adicionales\" (PCTAS, PCONTAD, PPTIPO, PPREG, "
                                      "PPVAL01) VALUES (?, ?, 'P', 'S', 1000)"),
                       {cuenta, centro});
    }

    // The grid's edit events go to the logic, as the window's grid sends them.
    template <class Logica> void conectaRejilla(Logica& logica)
    {
        g.ancho = 16000;
        g.alValidar = [&logica](int r, int col, bool& cancelar) { logica.ValidaCelda(r, col, cancelar); };
        g.despuesDeEditar = [&logica](int r, int col) { logica.ValidaRenglon(r, col); };
        g.alCerrarEditor = [&logica] { logica.TerminoEdicion(); };
    }

    // One cell typed and committed; false when the cell refused to open or the commit refused it.
    template <class Logica> bool editaCelda(Logica& logica, int renglon, int columna, const QString& texto)
    {
        bool cancelar = false;
        g.Select(renglon, columna);
        logica.AntesDeEditar(renglon, columna, cancelar);
        if (cancelar) return false;
        g.Select(renglon, columna);
        g.Edita(texto);
        bool rehusada = false;
        auto validar = g.alValidar;
        g.alValidar = [&](int r, int col, bool& c2) {
            validar(r, col, c2);
            rehusada = c2;
        };
        g.TerminaEdicion();
        g.alValidar = validar;
        return !rehusada;
    }

    ControlesEnMemoria c;
    RejillaEnMemoria g;
};

} // namespace talvero::test
