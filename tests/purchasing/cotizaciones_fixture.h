// The quotations' test company: the catalogs a request names (currencies, taxes, units,
// products, suppliers, a directorate and its department), the five payment forms, one request
// received by purchasing, the procedures of the requests and purchasing areas, a program folder
// of its own and the print jobs captured. Helpers write quotations and answers directly.
#pragma once

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/acceso/login.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "purchasing/cotizacion_solicitudes.h"
#include "purchasing/procedures.h"
#include "requests/procedures.h"
#include "support/golden.h"
#include "support/testdb.h"

#include <QList>
#include <QTemporaryDir>

namespace talvero {
// Failed assertions on amounts print the amount.
inline void PrintTo(const Decimal& d, std::ostream* os)
{
    *os << d.toString().toStdString();
}
} // namespace talvero

namespace talvero::test {

// The request of the fixture: folio 1001, purchasing number 57, authorised, ordinary.
inline constexpr qint32 kFolio = 1001;
// The number the quotation windows ask for and the quotation tables store; it is unlike the folio,
// so using one for the other finds no request.
inline constexpr qint32 kConsecutivo = 57;

// The page text against its golden file (tests/purchasing/golden/); TALVERO_GOLDEN_ESCRIBE=1
// writes the file instead.
inline void comparaConGolden(const QString& nombre, const QString& texto)
{
    ComparaConArchivoGolden(QStringLiteral("purchasing"), nombre, texto);
}

// Each test gets its own company, request and program folder. SetUp builds them in the order they
// depend on each other, the static helpers write rows straight into the tables, and printing is
// diverted into a list that tests inspect.
class CotizacionesDbTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        // Everything below writes to the company database, so the base has to set it up first.
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerRequestsProcedures();
        registerPurchasingProcedures();
        // Without a usable folder the rest of the setup is abandoned.
        ASSERT_TRUE(carpeta_.isValid());
        // The slash is added because QTemporaryDir gives its path without one, and names are
        // appended straight to this global.
        gDirectorioPrograma = carpeta_.path() + u'/';
        addCompany(gCnn, 1, QStringLiteral("MUNICIPIO DE PRUEBA"));
        // The company in session is held in globals, so they are set again for each test instead
        // of relying on what an earlier one left.
        gEmpClave = 1;
        DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("MPR010101AB1");
        // Amounts round to two decimals, so a total of 1000.0012 becomes 1000.00.
        Parametros.PAR_DecimalesRedondeo = 2;
        Parametros.PAR_IdDoctoSolCot = QStringLiteral("F-COM-07");
        Parametros.PAR_IdDoctoCuadroCot = QStringLiteral("F-COM-08");
        Parametros.EMP_CalleNumero = QStringLiteral("AV. JUÁREZ 100");
        Parametros.EMP_Referencia = QStringLiteral("ALTOS");
        Parametros.EMP_Colonia = QStringLiteral("CENTRO");
        Parametros.EMP_Fax = QStringLiteral("442 212 0001");
        Parametros.EMP_Telefono = QStringLiteral("442 212 0000");
        // The payment forms come from the program's own seeding rather than from rows written
        // here; tests name them by key, such as 4 for cash.
        Login::SiembraFormasPago();
        // Catalogs go before the request, whose rows name their products, department and origin by
        // key.
        catalogos();
        solicitud(kFolio, kConsecutivo, 1, 2);
        // The fully coded row: all three subaccounts, account, cost centre and budget item. Its
        // second subaccount is a real 0, stored as 0 and not as null.
        renglonSolicitud(kFolio, 1, QStringLiteral("A-100"), QStringLiteral("CEMENTO GRIS 50 KG"), QStringLiteral("10"),
                         QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("5101 246 001"),
                         QStringLiteral("01 02 03"), QStringLiteral("2461"));
        // Only the required values, with a fractional quantity: the accounting columns stay null
        // or empty.
        renglonSolicitud(kFolio, 2, QStringLiteral("B-200"), QStringLiteral("VARILLA CORRUGADA 3/8"),
                         QStringLiteral("25.5"));
        // A description far longer than the others, with an account and a cost centre but no
        // subaccounts.
        renglonSolicitud(kFolio, 3, QStringLiteral("C-300"),
                         QStringLiteral("TUBO DE PVC HIDRAULICO DE 4 PULGADAS CEDULA 40 CON CAMPANA PARA CEMENTAR, "
                                        "NORMA NMX, EN TRAMOS DE SEIS METROS DE LARGO"),
                         QStringLiteral("4"), QString(), QString(), QString(), QStringLiteral("5101 246 001"),
                         QStringLiteral("01 02 04"));
        // The row that generaGrupo leaves out, and whose product has no unit in the catalog.
        renglonSolicitud(kFolio, 4, QStringLiteral("D-400"), QStringLiteral("ARENA DE RIO"), QStringLiteral("3"));
        // Finished jobs land in the list instead of leaving through the printer, in the order they
        // were printed.
        sPrinter().setSalida([this](const PrintJob& trabajo) { trabajos << trabajo; });
    }
    void TearDown() override
    {
        // The output captures this fixture and the printer outlives it, so it is removed before
        // the object goes.
        sPrinter().setSalida({});
        CompanyDbTest::TearDown();
    }

    static void catalogos()
    {
        // Currency 2 is inactive, tax 2 charges nothing, and the directorate itself is the row
        // with department 0.
        gCnn.executeScript(QStringLiteral(
            "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, "
            "'PESOS', 1, 1);\n"
            "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (2, "
            "'DOLARES', 17, 0);\n"
            "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, 'IVA 16%', "
            "16);\n"
            "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (2, 'EXENTO', "
            "0);\n"
            "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA');\n"
            "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (2, 'METROS LINEALES');\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 0, 'OBRAS "
            "PUBLICAS');\n"
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 10201, "
            "'MANTENIMIENTO');\n"
            "INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES (1, 'PLANTA NORTE');\n"));
        // Only A-100 is taxed, at 16%; the rest are exempt. D-400 has unit 0, which no catalog row
        // defines.
        producto(1, QStringLiteral("A-100"), QStringLiteral("CEMENTO GRIS"), 1, 1);
        producto(2, QStringLiteral("B-200"), QStringLiteral("VARILLA"), 1, 2);
        producto(3, QStringLiteral("C-300"), QStringLiteral("TUBO PVC"), 2, 2);
        producto(4, QStringLiteral("D-400"), QStringLiteral("ARENA"), 0, 2);
        // Keys run from 1 to 6, so any other is an unknown supplier. The details derive from the
        // key: supplier 3 lives at CALLE 3, number 30, phone 442 100 0003.
        for (int clave = 1; clave <= 6; ++clave)
            gCnn.execute(
                QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Domicilio, PRO_NumExterior, "
                               "PRO_Colonia, PRO_CodigoPostal, PRO_Ciudad, PRO_Municipio, PRO_Estado, "
                               "PRO_Telefono, PRO_Fax) VALUES (?, ?, ?, ?, 'CENTRO', '76000', 'QUERETARO', "
                               "'QUERETARO', 'QRO', ?, '442 100 0000')"),
                {clave, QStringLiteral("PROVEEDOR NUMERO %1 S.A. DE C.V.").arg(clave),
                 QStringLiteral("CALLE %1").arg(clave), QString::number(clave * 10),
                 QStringLiteral("442 100 000%1").arg(clave)});
    }

    // The unit comes before the tax in the arguments but after it in the insert, so the value list
    // swaps them; both are int, and a mix-up would compile.
    static void producto(int clave, const QString& codigo, const QString& descripcion, int unidad, int impuesto)
    {
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TII_Clave, "
                                    "PRD_UnidadCompra) VALUES (?, ?, ?, ?, ?)"),
                     {clave, codigo, descripcion, impuesto, unidad});
    }

    // A consecutivo of 0 or less is stored as null, which is a request without a purchasing
    // number. The date is fixed, so text printed from it is the same on every run.
    static void solicitud(qint32 folio, qint32 consecutivo, int tipo, int situacion)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, DYD_ClaveDire, "
                           "SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, TOD_Clave, SMSC_ParaUsoEn, "
                           "SMSC_Observaciones, SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, "
                           "SMSC_Tipo1SolMA, SMSC_ConsecCOM, SMSC_Recibio) VALUES (?, ?, 10, 'ING. LUIS MORA', "
                           "10201, 'ARQ. ANA RUIZ', 1, 1, 'ENTREGA EN ALMACEN CENTRAL', '5101', '01 02 03', ?, "
                           "?, ?, 'JUAN PEREZ')"),
            {folio, QDateTime(QDate(2024, 5, 6), QTime(0, 0)), situacion, tipo,
             consecutivo > 0 ? QVariant(consecutivo) : QVariant()});
    }

    // The quantity must be a valid decimal in text, such as 25.5, because the result of parsing it
    // is used without a check. The optional codes may be left out.
    static void renglonSolicitud(qint32 folio, int renglon, const QString& codigo, const QString& descripcion,
                                 const QString& cantidad, const QString& subCta = {}, const QString& sSubCta = {},
                                 const QString& ssSubCta = {}, const QString& cuenta = {},
                                 const QString& centroCostos = {}, const QString& partida = {})
    {
        // Empty text becomes null, while "0" becomes the number 0, so a missing subaccount and
        // subaccount 0 stay apart.
        const auto numero = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t.toInt()); };
        // An omitted argument is a null QString, which could be bound as SQL null; it is turned
        // into empty text so these columns hold a string.
        const auto texto = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, "
                           "SMSD_Descripcion, SMSD_Cantidad, SMSD_SubCta, SMSD_SSubCta, SMSD_SSSubCta, "
                           "SMSD_Cuenta, SMSD_CCostos, SMSD_Partida) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {folio, renglon, codigo, descripcion, QVariant::fromValue(*Decimal::parse(cantidad)), numero(subCta),
             numero(sSubCta), numero(ssSubCta), texto(cuenta), texto(centroCostos), texto(partida)});
    }

    // Group 1 of the request for suppliers 1, 2 and 3, with rows A-100, B-200 and C-300 (lines 1
    // to 3 of each quotation), as the quotation requests window writes it.
    void generaGrupo()
    {
        SolicitudesCotizacion::Generacion g;
        ASSERT_EQ(SolicitudesCotizacion::CargaSolicitud(kFolio, g.solicitud), SolicitudesCotizacion::Carga::Cargada);
        // The list counts from 0, so index 3 is row 4, D-400; the mark "0" leaves it out of the
        // group.
        g.solicitud.renglones[3].cotizar = QStringLiteral("0");
        // Six places, as many as a group can have; 0 is an unused one. The order gives the
        // quotation numbers, so here number and supplier key coincide.
        g.proveedores = {1, 2, 3, 0, 0, 0};
        // A fixed moment, so whatever is stored or printed from it does not change between runs.
        g.ahora = QDateTime(QDate(2024, 5, 9), QTime(10, 5));
        ASSERT_TRUE(SolicitudesCotizacion::GeneraSolicitudes(g, QString()).guardado);
        // What the generation itself printed or said is dropped, so a test counts only its own
        // jobs and messages.
        trabajos.clear();
        ui.clear();
    }

    // Gives the first column of the first row as a number, so it serves to read a key as well as a
    // count. No row at all also gives 0, and cannot be told from a stored 0.
    static qlonglong cuenta(const QString& sql, const QVariantList& valores = {})
    {
        const db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? 0 : rs.value(0).toLongLong();
    }

    // Deletes the folder and its contents when the fixture object is destroyed, which is after
    // TearDown.
    QTemporaryDir carpeta_;
    QList<PrintJob> trabajos;
};

} // namespace talvero::test
