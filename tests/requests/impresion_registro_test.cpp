// The values a printed request takes by layout code: the direct assignment's texts and who
// signs by its amount, the stored header, the window's texts and the grid's rows (which rows
// count on the request window and on the reprint window).
#include "core/procedures.h"
#include "core/acceso/login.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/formato_solicitud.h"
#include "requests/impresion_solicitud.h"
#include "requests/procedures.h"
#include "support/testdb.h"

namespace talvero::test {
namespace {

namespace SM = talvero::FormatoSolicitud;
using namespace talvero::ImpresionSolicitud;

// Checks how the values of a printed request are gathered, without a layout file or a print job.
// The fixture fills a test company with the catalogue rows behind the expected texts, and two
// helpers store a request header, with or without a direct assignment. One test goes through
// LeeAsignacion alone; the others hand a Pantalla to Registro and read the result back by layout
// code. Registro joins two sources: the texts of the Pantalla and the header stored under its
// folio.
class ImpresionRegistroTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerRequestsProcedures();
        addCompany(gCnn);
        // The alternate budget item inserted below belongs to EMP_Clave 1, the company made
        // current here; change the two together.
        gEmpClave = 1;
        Parametros.EMP_EnlaceContable = false;
        // Payment form 2 of the assignments is expected to print as CREDITO, a name that no insert
        // of this fixture supplies.
        Login::SiembraFormasPago();
        // Currency 1 is expected to print as M.N. and not by this description, while currency 2
        // prints as DOLARES.
        ejecuta(QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad) VALUES (1, "
                               "'PESOS', 1)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad) VALUES (2, "
                               "'DOLARES', 17)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Telefono) VALUES (2, "
                               "'PAPELERA DEL BAJÍO', '442 212 02')"));
        ejecuta(QStringLiteral("INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave) VALUES (0, 2111)"));
        // The product's own budget item is its sub-line, 2111. It differs from the 2461 of
        // destination 4 so that the two can be told apart in the printed rows.
        ejecuta(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, SLI_Clave) VALUES "
                               "(1, 'PAP-001', 'HOJAS', 2111)"));
        ejecuta(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES (4, 'POZO 9')"));
        ejecuta(QStringLiteral("INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, "
                               "INV_DestinoPartidaAlterna) VALUES (1, 4, '2461')"));
        ejecuta(QStringLiteral("INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre) VALUES (5, 'ANA LÓPEZ')"));
    }

    void ejecuta(const QString& sql, const QVariantList& valores = {}) { gCnn.execute(sql, valores); }

    // Stores a bare header without lines, because the printed rows come from the Pantalla. The
    // blanks around COMPRAS must be gone when it is printed.
    void solicitud(qint32 folio)
    {
        ejecuta(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, DYD_ClaveDire, "
                               "SMSC_Recibio, SMSC_FolioORC) VALUES (?, 5, 10, ' COMPRAS ', 321)"),
                {folio});
    }
    // An assignment of that amount, its one payment part in that currency (0: none).
    void asignacion(qint32 folio, const char* monto, int moneda)
    {
        // The header is written here too, so a test gives each assignment a folio of its own and
        // does not call solicitud for it again.
        solicitud(folio);
        ejecuta(QStringLiteral("INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, CUAA_Motivo, PRO_Clave, CUAA_Monto) "
                               "VALUES (?, 'ÚNICO', 2, ?)"),
                {folio, QVariant::fromValue(*Decimal::parse(QString::fromLatin1(monto)))});
        // With 0 there is no payment row at all: the amount text then carries no currency and the
        // payment text is empty.
        if (moneda > 0)
            ejecuta(QStringLiteral("INSERT INTO COM_FormaPagoCuadroAsignacion (SMSC_Consecutivo, PAG_Consecutivo, "
                                   "PAG_FormaPago, PAG_DiasCredito, TIM_Clave) VALUES (?, 1, 2, 30, ?)"),
                    {folio, moneda});
    }
};

TEST_F(ImpresionRegistroTest, AssignmentTextsAndWhoSignsByTheAmount)
{
    // The amounts stand on both sides of the change of signer: 50,000.99 is still signed by
    // kFirmaDireccion and 50,001.00 by kFirmaComite. An amount of 0 has no signer but still prints
    // its text, 0.00/M.N.
    const struct {
        qint32 folio;
        const char* monto;
        int moneda;
        const char* texto;
        const char* firma;
    } casos[] = {
        {1, "1234.5", 1, "1,234.50/M.N. (antes de impuestos).", kFirmaDireccion},
        {2, "1234.5", 0, "1,234.50 (antes de impuestos).", kFirmaDireccion},
        {3, "1234.5", 2, "1,234.50/DOLARES (antes de impuestos).", kFirmaDireccion},
        {4, "50000.99", 1, "50,000.99/M.N. (antes de impuestos).", kFirmaDireccion},
        {5, "50001", 1, "50,001.00/M.N. (antes de impuestos).", kFirmaComite},
        {6, "0", 1, "0.00/M.N. (antes de impuestos).", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.monto);
        asignacion(caso.folio, caso.monto, caso.moneda);
        const Asignacion a = LeeAsignacion(QString::number(caso.folio));
        EXPECT_EQ(a.montoTexto, QString::fromUtf8(caso.texto));
        EXPECT_EQ(a.firma, QString::fromLatin1(caso.firma));
        EXPECT_EQ(a.motivo, QStringLiteral("ÚNICO"));
        EXPECT_EQ(a.proveedorNombre, QStringLiteral("PAPELERA DEL BAJÍO"));
        EXPECT_EQ(a.proveedorTelefono, QStringLiteral("442 212 02"));
        EXPECT_EQ(a.formaPago, caso.moneda > 0 ? QStringLiteral("CREDITO Días: 30") : QString());
    }
    // Without an assignment every text is empty and the supplier 0.
    solicitud(9);
    // Folio 9 has a header but no assignment row, so the empty result comes from the missing
    // assignment and not from a missing request.
    const Asignacion sin = LeeAsignacion(QStringLiteral("9"));
    EXPECT_TRUE(sin.motivo.isEmpty() && sin.montoTexto.isEmpty() && sin.formaPago.isEmpty() && sin.firma.isEmpty() &&
                sin.proveedorNombre.isEmpty());
    EXPECT_EQ(sin.proveedor, 0);
}

TEST_F(ImpresionRegistroTest, TheWindowsTextsTheStoredHeaderAndTheRows)
{
    solicitud(7);
    Pantalla p;
    p.folio = QStringLiteral("7");
    p.claveDestino = QStringLiteral("4");
    p.nombreDestino = QStringLiteral("POZO 9");
    p.subtotal = QStringLiteral("15,230.75");
    p.fechaSituacion = QStringLiteral("10/05/2024");
    p.horaSituacion = QStringLiteral("12:40");
    p.observaciones = QString(100, u'a') + QString(100, u'b') + QString(50, u'c');
    // Three rows: one in the catalogue, one blank and one with an unknown code. The blank one sits
    // in the middle, so passing it over moves the unknown product from index 2 to index 1.
    p.renglones = {{QStringLiteral("PAP-001"), QStringLiteral("PZA"), QStringLiteral("1,200.00")},
                   {},
                   {QStringLiteral("NO-EXISTE"), {}, QStringLiteral("1.00")}};
    const Formato::RegistroImpresion r = Registro(p, {});
    // value() gives a default for a code that is absent, so an empty text here does not tell a
    // missing code from an empty one.
    auto texto = [&r](int codigo) { return r.valores.value(codigo).text(); };
    EXPECT_EQ(r.valores.value(SM::Consecutivo).number(), Decimal(7));
    EXPECT_EQ(texto(SM::Recibio), QStringLiteral("COMPRAS"));
    EXPECT_EQ(r.valores.value(SM::FolioOrdenCompra).number(), Decimal(321));
    EXPECT_EQ(texto(SM::NombreUsuario), QStringLiteral("ANA LÓPEZ"));
    // The window's text has a thousands comma; the printed value must be the plain number
    // 15230.75.
    EXPECT_EQ(r.valores.value(SM::SubTotal).number(), *Decimal::parse(u"15230.75"));
    EXPECT_EQ(r.valores.value(SM::NumeroUnidad).number(), Decimal(4));
    EXPECT_EQ(texto(SM::FechaHoraRecepcion), QStringLiteral("10/05/2024 12:40"));
    // Observations of 250 characters: 100, 100, 50, and the codes after them empty.
    EXPECT_EQ(texto(SM::Observaciones), QString(100, u'a'));
    EXPECT_EQ(texto(SM::Observaciones2), QString(100, u'b'));
    // This counts on the codes from Observaciones2 to Observaciones10 being consecutive, one for
    // each further piece of 100 characters.
    EXPECT_EQ(texto(SM::Observaciones2 + 1), QString(50, u'c'));
    for (int codigo = SM::Observaciones2 + 2; codigo <= SM::Observaciones10; ++codigo)
        EXPECT_TRUE(texto(codigo).isEmpty()) << codigo;
    // The request window passes the row without product over; the destination's alternate
    // budget item stands for the product's; a product not in the catalogue has no item.
    ASSERT_EQ(r.renglones.size(), 2);
    EXPECT_EQ(r.renglones.at(0).value(SM::Partida).number(), Decimal(2461));
    EXPECT_EQ(r.renglones.at(0).value(SM::Cantidad).number(), Decimal(1200));
    EXPECT_FALSE(r.renglones.at(0).contains(SM::Descripcion));
    // Destination 4 still has its alternate item here, yet the unknown product gets none: the
    // alternate replaces an item and does not supply a missing one.
    EXPECT_FALSE(r.renglones.at(1).contains(SM::Partida));
    // The reprint window prints every row: the empty one is an empty line of the block.
    p.todosLosRenglones = true;
    const Formato::RegistroImpresion todos = Registro(p, {});
    ASSERT_EQ(todos.renglones.size(), 3);
    // The blank row is kept as an entry without codes, which holds its place between its
    // neighbours.
    EXPECT_TRUE(todos.renglones.at(1).isEmpty());
    // Without an alternate item the product's own.
    p.claveDestino.clear();
    // With no destination there is no alternate to apply, so the first row goes from 2461 back to
    // 2111.
    EXPECT_EQ(Registro(p, {}).renglones.at(0).value(SM::Partida).number(), Decimal(2111));
}

// A folio without stored request prints 0 and empty texts where its header goes.
TEST_F(ImpresionRegistroTest, ARequestThatIsNotStoredPrintsZerosAndEmptyTexts)
{
    Pantalla p;
    p.folio = QStringLiteral("404");
    const Formato::RegistroImpresion r = Registro(p, {});
    // The folio on the window is 404 but 0 is printed, so this value comes from the stored header
    // and not from the Pantalla.
    EXPECT_EQ(r.valores.value(SM::Consecutivo).number(), Decimal(0));
    EXPECT_EQ(r.valores.value(SM::ClaveDireccion).number(), Decimal(0));
    EXPECT_TRUE(r.valores.value(SM::TitularDireccion).text().isEmpty());
    EXPECT_TRUE(r.valores.value(SM::NombreUsuario).text().isEmpty());
    // The date is left out altogether, where the numbers above are 0 and the texts empty.
    EXPECT_FALSE(r.fechas.contains(SM::FechaSolicitud));
}

} // namespace
} // namespace talvero::test
