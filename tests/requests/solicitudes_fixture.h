// The requests' test fixture: on the line-capture company (support/captura_lineas.h), the
// catalogue rows a request names (warehouses, destinations, directorates and departments, units,
// taxes, currencies, suppliers, payment forms, products, goals), its accounts and budgets; and
// the request logic over a window held in memory (ControlesEnMemoria, RejillaEnMemoria and
// VentanaPrueba), with helpers that type into it as a user would.
#pragma once

#include "core/acceso/login.h"
#include "requests/procedures.h"
#include "requests/solicitudmaterial.h"
#include "support/captura_lineas.h"

#include <QDate>
#include <functional>
#include <memory>

namespace talvero::test {

// What the request's logic asks of its window besides the line capture's calls, recorded; the
// dialogs answer as the test says.
class VentanaPrueba : public VentanaCapturaPrueba<VentanaSolicitud> {
public:
    // Not owned: it points to the object that s owns. abre() sets it again on each load, so it is
    // good only while that object lives, and MuestraAsignacion() uses it without a null check.
    SolicitudMaterial* logica = nullptr;
    int impresiones = 0;
    // Names in the order of the calls. Nothing here clears either list, so a name shown and later
    // hidden stands in both.
    QStringList mostradas, ocultas;
    QList<qint32> ordenes;
    // The assignment dialog: what the user does in it (nothing: cancelled).
    std::function<void(AsignacionSolicitud&)> asignacion;
    // Counts openings, also those where asignacion is empty and the dialog counts as cancelled.
    int asignacionesMostradas = 0;
    bool respuestaStock = false;

    void MuestraAsignacion() override
    {
        ++asignacionesMostradas;
        // Activa comes first so that the callback works on the assignment of the folio on screen.
        // The callback then runs to its end inside this call, as a modal dialog would: the logic
        // that asked for the dialog goes on with the user's changes already made.
        logica->Asignacion.Activa(logica->Folio());
        if (asignacion) asignacion(logica->Asignacion);
    }
    void CierraAsignacion() override {}
    // Refused unless the test sets respuestaStock; the folio plays no part in the answer.
    bool AutorizaCompraStock(qint32) override { return respuestaStock; }
    void MuestraVentana(const QString& nombre, bool visible) override { (visible ? mostradas : ocultas) << nombre; }
    void AbreOrdenDirecta(qint32 folio) override { ordenes << folio; }
    void ImprimeSolicitud() override { ++impresiones; }
};

// SetUp only fills the database: s stays null until the test calls abre(), which every helper
// below it needs. The order is parameters, abre(), nueva() or folio(), encabezado(), then
// renglon(). Rows saved stay in the database across several abre() calls of one test, so a test
// that loops over cases deletes them itself.
class SolicitudesTest : public CapturaLineasTest {
protected:
    void SetUp() override
    {
        CapturaLineasTest::SetUp();
        registerRequestsProcedures();
        // The payment forms come from this seed and not from catalogos(); the window test counts
        // on key 4 being CONTADO.
        Login::SiembraFormasPago();
        catalogos();
        // Three levels, one segment each, separated by spaces. Only the third level can be bought
        // on: with its last segment blanked, 5121 001 001 becomes 5121 001, which has accounts
        // below it and is refused.
        conta->cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES Y SUMINISTROS"), false);
        conta->cuenta(QStringLiteral("5121 001"), QStringLiteral("MATERIALES DE ADMINISTRACIÓN"), false);
        conta->cuenta(QStringLiteral("5121 001 001"), QStringLiteral("PAPELERÍA"), true, QStringLiteral("D"), true);
        conta->cuenta(QStringLiteral("5121 002"), QStringLiteral("PRODUCTOS QUÍMICOS"), false);
        conta->cuenta(QStringLiteral("5121 002 001"), QStringLiteral("CLORO"), true);
        conta->cuenta(QStringLiteral("5121 003"), QStringLiteral("REFACCIONES"), false);
        conta->cuenta(QStringLiteral("5121 003 001"), QStringLiteral("REFACCIONES MENORES"), true);
        // 5121 003 001 gets no budget here, and only 5121 001 001 has one for a cost centre.
        presupuesto(QStringLiteral("5121 001 001"));
        presupuesto(QStringLiteral("5121 002 001"));
        presupuestoCentro(QStringLiteral("5121 001 001"), QStringLiteral("01 01 001"));
    }

    void TearDown() override
    {
        // The logic works on c, g and v, so it goes before the base fixture takes down its own
        // part.
        s.reset();
        EnlaceContableTest::TearDown();
    }

    void catalogos()
    {
        ejecuta(QStringLiteral(
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'ALMACÉN GENERAL')"));
        ejecuta(
            QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 2, 'REFACCIONES')"));
        ejecuta(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, "
                               "TOD_Direccion) VALUES (1, 'PLANTA NORTE', 'NORTE', 0)"));
        // TOD_Direccion 20 ties this destination to directorate 20, so a request of directorate 10
        // that names it is refused. Destinations with 0 serve any directorate: the tests use 1
        // with both 10 and 20.
        ejecuta(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, "
                               "TOD_Direccion) VALUES (2, 'POZO 14', 'SUR', 20)"));
        ejecuta(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, "
                               "TOD_Direccion) VALUES (3, 'TALLER CENTRAL', 'TALLERES', 0)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, "
                               "'IVA 16%', 16)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZAS SUELTAS')"));
        ejecuta(
            QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES "
                           "(1, 'PESOS', 1, 1)"));
        // TIM_Activo is left out, so it takes the column's default, not the 1 given to pesos.
        ejecuta(QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad) VALUES (2, "
                               "'DOLARES', 17)"));
        // The key ends the phone number: supplier 2's ends in 02, which the assignment dialog's
        // test expects to read.
        for (const auto& [clave, nombre] : {std::pair{1, "FERRETERÍA DEL CENTRO"}, std::pair{2, "PAPELERA DEL BAJÍO"}})
            ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Telefono) VALUES (?, ?, ?)"),
                    {clave, QString::fromUtf8(nombre), QStringLiteral("442 212 0%1").arg(clave)});
        // Directorates and departments share this table: department key 0 marks the directorate's
        // own row.
        ejecuta(QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, "
                               "DYD_CuentaMayor) VALUES (10, 0, 'ADMINISTRACIÓN', 'LIC. ANA RUIZ', 5121)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, "
                               "DYD_Funcion) VALUES (10, 101001, 'COMPRAS', 'ING. LUIS MORA', 1)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD) "
                               "VALUES (10, 12, 'ARCHIVO', 'C. PEDRO SOTO')"));
        ejecuta(QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, "
                               "DYD_CuentaMayor) VALUES (20, 0, 'OPERACIÓN', 'ING. SARA LIMA', 5121)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (20, "
                               "201001, 'REDES')"));
        // Only directorate 20 has a sub-directorate, so only its requests can raise the question
        // about a missing one.
        ejecuta(QStringLiteral("INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD, "
                               "SDD_TitularSD) VALUES (20, 1, 'AGUA POTABLE', 'ING. RAÚL PAZ')"));
        ejecuta(QStringLiteral("INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (1, 'OFICINA')"));
        producto(1, QStringLiteral("PAP-001"), QStringLiteral("HOJAS BOND CARTA"), true, 1, 1);
        producto(2, QStringLiteral("PAP-002"), QStringLiteral("CARPETAS TAMAÑO OFICIO"), true, 1, 1);
        producto(3, QStringLiteral("SER-001"), QStringLiteral("SERVICIO DE FOTOCOPIADO"), false, 1, 1);
        producto(4, QStringLiteral("EXE-001"), QStringLiteral("LIBRO EXENTO"), true, 0, 1);
        // Goals hang from the first segment of the cost centre. Only goal 1 with activity 1 exists
        // for 01; the tests use activity 2 and goal 3 as unknown ones.
        ejecuta(
            QStringLiteral("INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion, MET_AvanceTrim1) VALUES "
                           "('01', 1, 'ABASTO DE OFICINAS', 0)"));
        ejecuta(QStringLiteral("INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion) VALUES "
                               "('01', 1, 1, 'COMPRA DE PAPELERÍA')"));
    }

    // The window's load in memory. Without the accounting link when `enlace` is false.
    void abre(bool enlace = true)
    {
        Parametros.EMP_EnlaceContable = enlace;
        g.ancho = 16000;
        // Assigning over a live s would build the new logic before destroying the old one, so
        // loops call s.reset() between cases.
        s = std::make_unique<SolicitudMaterial>(c, g, v);
        // Read here once: a test sets reimpresion before calling abre().
        s->Reimpresion = reimpresion;
        v.logica = s.get();
        conectaRejilla(*s);
        // A failed ASSERT leaves this function only: Activa is skipped, but the calling test goes
        // on.
        ASSERT_TRUE(s->Carga());
        s->Activa();
    }

    // The folio box entered and left as a user does, with `folio` typed in it (none: the folio
    // it proposed).
    void folio(const QString& folio = {})
    {
        s->txtConsecutivo_GotFocus();
        // Typed after GotFocus, which proposes a folio, so that the typed one replaces it. With
        // "1", leaving the box loads stored request 1.
        if (!folio.isEmpty()) c.FijaTexto(sms::txtConsecutivo, folio);
        s->txtConsecutivo_LostFocus();
    }

    // A new request on screen, as the user starts one.
    void nueva()
    {
        folio();
        // Leaving the box may already have begun the new request; the button is pressed only if it
        // has not.
        if (!s->EsNueva()) s->btnALTAClick();
    }

    // The header a user types: directorate, department, deliver-to warehouse, use-in destination.
    void encabezado(int direccion = 10, qlonglong departamento = 101001, int almacen = 1, int destino = 1)
    {
        // Each box is filled and its handler then called by hand. Tests that want a wrong value to
        // reach the save unchecked use FijaTexto alone.
        c.FijaTexto(sms::txtClaveDire, QString::number(direccion));
        s->txtClaveDire_LostFocus();
        c.FijaTexto(sms::txtClaveDepa, QString::number(departamento));
        s->txtClaveDepa_LostFocus();
        c.FijaTexto(sms::TxtSolicitud(1), QString::number(almacen));
        s->TxtSolicitud_Cambio(1);
        c.FijaTexto(sms::stxtCES1, QString::number(destino));
        // The handler's verdict is dropped: a refused destination shows only in the messages or at
        // the save.
        bool cancelar = false;
        s->stxtCES_Validar(cancelar);
    }

    bool edita(int renglon, int columna, const QString& texto) { return editaCelda(*s, renglon, columna, texto); }

    // A row: product, account segments (empty: as proposed), quantity, and price for the priced types.
    void renglon(int r, const QString& codigo, const QStringList& cuenta, const QString& cantidad,
                 const QString& precio = {})
    {
        ASSERT_TRUE(edita(r, 0, codigo)) << codigo.toStdString();
        // Segment i goes to column col.cuenta + i, so {"5121", "001", "001"} fills three columns
        // in a row. An empty segment keeps the proposed one, and a refused one does not stop the
        // helper.
        for (int i = 0; i < cuenta.size(); ++i)
            if (!cuenta.at(i).isEmpty()) edita(r, s->col.cuenta + i, cuenta.at(i));
        if (!precio.isEmpty()) {
            // The price is written straight into the cell, so its check has to be called here.
            g.setTextMatrix(r, s->col.precio, precio);
            s->ValidaRenglon(r, s->col.precio);
        }
        // Quantity goes last, as it completes the row: in the real window accepting it moves on to
        // the next row.
        ASSERT_TRUE(edita(r, s->col.cantidad, cantidad));
    }

    bool reimpresion = false; // abre() opens the reprint window frmImpresionSMS
    // Declared before s: members are destroyed in reverse order, so the window outlives the logic
    // built on it.
    VentanaPrueba v;
    std::unique_ptr<SolicitudMaterial> s;
};

} // namespace talvero::test
