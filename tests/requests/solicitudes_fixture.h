// The requests' test fixture: a company with the catalogue rows a request names (warehouses,
// destinations, directorates and departments, units, taxes, currencies, suppliers, payment
// forms, products, goals), linked to a stand-in accounting database with its masks, chart,
// cost centres and budgets; and the request logic over a window held in memory (ControlesEnMemoria,
// RejillaEnMemoria and VentanaPrueba), with helpers that type into it as a user would.
#pragma once

#include "accounting/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/documento/documentocaptura.h"
#include "core/procedures.h"
#include "core/sesion/login.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/procedures.h"
#include "requests/solicitudmaterial.h"
#include "support/contabilidad.h"

#include <QDate>
#include <functional>
#include <memory>

namespace talvero::test {

inline Decimal dec(const char* texto) { return *Decimal::parse(QString::fromLatin1(texto)); }

// What the logic asks of its window, recorded; the dialogs answer as the test says.
class VentanaPrueba : public VentanaSolicitud {
public:
    SolicitudMaterial* logica = nullptr;
    EstadoBarra barra;
    int focoBarra = 0, focoRejilla = 0;
    bool cerrada = false;
    int impresiones = 0;
    QString pista;
    QStringList mostradas, ocultas;
    QList<qint32> ordenes;
    QHash<QString, QVariantList> filtros;
    // The assignment dialog: what the user does in it (nothing: cancelled).
    std::function<void(AsignacionSolicitud&)> asignacion;
    int asignacionesMostradas = 0;
    bool respuestaStock = false;
    QString elegidoEnBusqueda;
    LocalizarCampos ultimaBusqueda;

    void AplicaBarra(const EstadoBarra& b) override { barra = b; }
    void FocoABarra() override { ++focoBarra; }
    void FocoARejilla() override { ++focoRejilla; }
    void Pista(const QString& texto) override { pista = texto; }
    void Cierra() override { cerrada = true; }
    void Ocupado(bool) override {}
    int CreaCajasCentroCosto(const QString& mascara) override
    {
        return int(ModContabilidad::NivelesDeMascara(mascara).size());
    }
    void MuestraAsignacion() override
    {
        ++asignacionesMostradas;
        logica->Asignacion.Activa(logica->Folio());
        if (asignacion) asignacion(logica->Asignacion);
    }
    void CierraAsignacion() override {}
    bool AutorizaCompraStock(qint32) override { return respuestaStock; }
    QString Localiza(const LocalizarCampos& campos) override
    {
        ultimaBusqueda = campos;
        return elegidoEnBusqueda;
    }
    void MuestraVentana(const QString& nombre, bool visible) override { (visible ? mostradas : ocultas) << nombre; }
    void AbreOrdenDirecta(qint32 folio) override { ordenes << folio; }
    void ImprimeSolicitud() override { ++impresiones; }
    void FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores) override
    {
        filtros.insert(control, QVariantList{filtro} + valores);
    }
};

class SolicitudesTest : public EnlaceContableTest {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        registerAccountingProcedures();
        registerRequestsProcedures();
        addCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 0;
        gNombreComputadora = QStringLiteral("ESTACION1");
        gFechaProceso = noDate();
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
        gCCostosUsuario = {QStringLiteral("01 01 001"), QStringLiteral("01 01 002")};
        Login::SiembraFormasPago();
        catalogos();
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XX XXX"));
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 2, 3};
        conta->cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES Y SUMINISTROS"), false);
        conta->cuenta(QStringLiteral("5121 001"), QStringLiteral("MATERIALES DE ADMINISTRACIÓN"), false);
        conta->cuenta(QStringLiteral("5121 001 001"), QStringLiteral("PAPELERÍA"), true, QStringLiteral("D"), true);
        conta->cuenta(QStringLiteral("5121 002"), QStringLiteral("PRODUCTOS QUÍMICOS"), false);
        conta->cuenta(QStringLiteral("5121 002 001"), QStringLiteral("CLORO"), true);
        conta->cuenta(QStringLiteral("5121 003"), QStringLiteral("REFACCIONES"), false);
        conta->cuenta(QStringLiteral("5121 003 001"), QStringLiteral("REFACCIONES MENORES"), true);
        conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
        conta->ccosto(QStringLiteral("01 01"), QStringLiteral("SUBDIRECCIÓN ADMINISTRATIVA"), false);
        conta->ccosto(QStringLiteral("01 01 001"), QStringLiteral("DEPARTAMENTO DE COMPRAS"), true);
        conta->ccosto(QStringLiteral("01 01 002"), QStringLiteral("DEPARTAMENTO DE ALMACENES"), true);
        presupuesto(QStringLiteral("5121 001 001"));
        presupuesto(QStringLiteral("5121 002 001"));
        presupuestoCentro(QStringLiteral("5121 001 001"), QStringLiteral("01 01 001"));
        Parametros.EMP_PttosValidarSoloCuenta = true;
    }

    void TearDown() override
    {
        s.reset();
        EnlaceContableTest::TearDown();
    }

    void ejecuta(const QString& sql, const QVariantList& valores = {}) { gCnn.execute(sql, valores); }
    qlonglong cuenta(const QString& sql, const QVariantList& valores = {})
    {
        const db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? 0 : rs.value(0).toLongLong();
    }

    void catalogos()
    {
        ejecuta(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'ALMACÉN GENERAL')"));
        ejecuta(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 2, 'REFACCIONES')"));
        ejecuta(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, "
                               "TOD_Direccion) VALUES (1, 'PLANTA NORTE', 'NORTE', 0)"));
        ejecuta(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, "
                               "TOD_Direccion) VALUES (2, 'POZO 14', 'SUR', 20)"));
        ejecuta(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, "
                               "TOD_Direccion) VALUES (3, 'TALLER CENTRAL', 'TALLERES', 0)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, "
                               "'IVA 16%', 16)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZAS SUELTAS')"));
        ejecuta(QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES "
                               "(1, 'PESOS', 1, 1)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad) VALUES (2, "
                               "'DOLARES', 17)"));
        for (const auto& [clave, nombre] :
             {std::pair{1, "FERRETERÍA DEL CENTRO"}, std::pair{2, "PAPELERA DEL BAJÍO"}})
            ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Telefono) VALUES (?, ?, ?)"),
                    {clave, QString::fromUtf8(nombre), QStringLiteral("442 212 0%1").arg(clave)});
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
        ejecuta(QStringLiteral("INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD, "
                               "SDD_TitularSD) VALUES (20, 1, 'AGUA POTABLE', 'ING. RAÚL PAZ')"));
        ejecuta(QStringLiteral("INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (1, 'OFICINA')"));
        producto(1, QStringLiteral("PAP-001"), QStringLiteral("HOJAS BOND CARTA"), true, 1);
        producto(2, QStringLiteral("PAP-002"), QStringLiteral("CARPETAS TAMAÑO OFICIO"), true, 1);
        producto(3, QStringLiteral("SER-001"), QStringLiteral("SERVICIO DE FOTOCOPIADO"), false, 1);
        producto(4, QStringLiteral("EXE-001"), QStringLiteral("LIBRO EXENTO"), true, 0);
        ejecuta(QStringLiteral("INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion, MET_AvanceTrim1) VALUES "
                               "('01', 1, 'ABASTO DE OFICINAS', 0)"));
        ejecuta(QStringLiteral("INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion) VALUES "
                               "('01', 1, 1, 'COMPRA DE PAPELERÍA')"));
    }

    void producto(int clave, const QString& codigo, const QString& descripcion, bool esProducto, int impuesto)
    {
        ejecuta(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_EsProducto, "
                               "TII_Clave, PRD_UnidadCompra, AGP_Clave) VALUES (?, ?, ?, ?, ?, 1, 1)"),
                {clave, codigo, descripcion, esProducto ? 1 : 0, impuesto});
    }

    void presupuesto(const QString& cuenta)
    {
        conta->ejecuta(QStringLiteral("INSERT INTO \"Presupuestos\" (PCTAS, PPTIPO, PPREG, PPVAL01) VALUES (?, 'P', 'S', "
                                      "1000)"),
                       {cuenta});
    }
    void presupuestoCentro(const QString& cuenta, const QString& centro)
    {
        conta->ejecuta(QStringLiteral("INSERT INTO \"Presupuestos Adicionales\" (PCTAS, PCONTAD, PPTIPO, PPREG, "
                                      "PPVAL01) VALUES (?, ?, 'P', 'S', 1000)"),
                       {cuenta, centro});
    }

    // The window's load in memory. Without the accounting link when `enlace` is false.
    void abre(bool enlace = true)
    {
        Parametros.EMP_EnlaceContable = enlace;
        g.ancho = 16000;
        s = std::make_unique<SolicitudMaterial>(c, g, v);
        s->Reimpresion = reimpresion;
        v.logica = s.get();
        g.alValidar = [this](int r, int col, bool& cancelar) { s->ValidaCelda(r, col, cancelar); };
        g.despuesDeEditar = [this](int r, int col) { s->ValidaRenglon(r, col); };
        g.alCerrarEditor = [this] { s->TerminoEdicion(); };
        ASSERT_TRUE(s->Carga());
        s->Activa();
    }

    // The folio box entered and left as a user does, with `folio` typed in it (none: the folio
    // it proposed).
    void folio(const QString& folio = {})
    {
        s->txtConsecutivo_GotFocus();
        if (!folio.isEmpty()) c.FijaTexto(sms::txtConsecutivo, folio);
        s->txtConsecutivo_LostFocus();
    }

    // A new request on screen, as the user starts one.
    void nueva()
    {
        folio();
        if (!s->EsNueva()) s->btnALTAClick();
    }

    // The header a user types: directorate, department, deliver-to warehouse, use-in destination.
    void encabezado(int direccion = 10, qlonglong departamento = 101001, int almacen = 1, int destino = 1)
    {
        c.FijaTexto(sms::txtClaveDire, QString::number(direccion));
        s->txtClaveDire_LostFocus();
        c.FijaTexto(sms::txtClaveDepa, QString::number(departamento));
        s->txtClaveDepa_LostFocus();
        c.FijaTexto(sms::TxtSolicitud(1), QString::number(almacen));
        s->TxtSolicitud_Cambio(1);
        c.FijaTexto(sms::stxtCES1, QString::number(destino));
        bool cancelar = false;
        s->stxtCES_Validar(cancelar);
    }

    // One cell typed and committed; false when the cell refused to open or the commit refused it.
    bool edita(int renglon, int columna, const QString& texto)
    {
        bool cancelar = false;
        g.Select(renglon, columna);
        s->AntesDeEditar(renglon, columna, cancelar);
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

    // A row: product, account segments (empty: as proposed), quantity, and price for the priced types.
    void renglon(int r, const QString& codigo, const QStringList& cuenta, const QString& cantidad,
                 const QString& precio = {})
    {
        ASSERT_TRUE(edita(r, 0, codigo)) << codigo.toStdString();
        for (int i = 0; i < cuenta.size(); ++i)
            if (!cuenta.at(i).isEmpty()) edita(r, s->col.cuenta + i, cuenta.at(i));
        if (!precio.isEmpty()) {
            g.setTextMatrix(r, s->col.precio, precio);
            s->ValidaRenglon(r, s->col.precio);
        }
        ASSERT_TRUE(edita(r, s->col.cantidad, cantidad));
    }

    bool reimpresion = false; // abre() opens the reprint window frmImpresionSMS
    ControlesEnMemoria c;
    RejillaEnMemoria g;
    VentanaPrueba v;
    std::unique_ptr<SolicitudMaterial> s;
};

} // namespace talvero::test
