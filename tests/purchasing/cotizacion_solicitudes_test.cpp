// Quotation requests, both engines: the request's checks and rows, the sub-accounts, the group
// written in one transaction with the marks of the rows sent (and nothing written or printed
// when the save fails), a group taken meanwhile, and the printed pages as golden texts.
#include "cotizaciones_fixture.h"
#include "purchasing/cotizacion_solicitudes.h"

namespace talvero::test {
namespace {

namespace SC = SolicitudesCotizacion;

// The 42 seconds matter: the group test expects SCOC_HoraELAB to read back as 10:05:00, and a time
// already on the minute would not show that the seconds are dropped.
const QDateTime kAhora(QDate(2024, 5, 9), QTime(10, 5, 42));

// The tests that write a group start from generacion(), which loads the request from the database
// at the moment of the call. The group number is therefore fixed then, and rows inserted later do
// not change it.
class SolicitudesCotizacionTest : public CotizacionesDbTest {
protected:
    // The request of the fixture as the window leaves it after the user's edits: row 2 unticked,
    // row 3 unticked and ticked again, row 4 with quantity 0; suppliers in boxes 1, 3 and 5.
    SC::Generacion generacion()
    {
        SC::Generacion g;
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions need a void function. A
        // failed load is reported but execution goes on, and the lines below still index rows 1 to
        // 3 of the request.
        EXPECT_EQ(SC::CargaSolicitud(kFolio, g.solicitud), SC::Carga::Cargada);
        // A loaded row carries "1" in cotizar, as row 1 shows in the load test. Here "0" leaves a
        // row out, while "-1" must count as ticked just like "1": rows 1 and 3 are the ones sent.
        g.solicitud.renglones[1].cotizar = QStringLiteral("0");
        g.solicitud.renglones[2].cotizar = QStringLiteral("-1");
        // cotizar is left alone on this row, so its zero quantity is what is set here to keep it
        // out of the quotations.
        g.solicitud.renglones[3].cantidad = QStringLiteral("0");
        // The position is the box and 0 is an empty box. Quotation numbers count the filled boxes
        // without gaps, so box 5 becomes quotation 3. The supplier keys here happen to equal their
        // box positions.
        g.proveedores = {1, 0, 3, 0, 5, 0};
        g.ahora = kAhora;
        return g;
    }
    // renglon is the stored row number and starts at 1, unlike the indexes of solicitud.renglones:
    // estatus(3) reads the row edited as renglones[2]. The row must exist, as the recordset is
    // read without checking for its end.
    static QString estatus(int renglon)
    {
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT SMSD_Estatus FROM COM_SolicMaterialD WHERE SMSC_Consecutivo "
                                        "= ? AND SMSD_Renglon = ?"),
                         {kFolio, renglon});
        return MenuModulo::NzTexto(rs.value(0));
    }
};

TEST_F(SolicitudesCotizacionTest, ARequestIsRefusedForEachReasonWithItsWordAndTitle)
{
    // Each request differs in the argument that gets it refused: the second is the purchasing
    // number (0 for none), the third the type (3, 4 and 5 are refused as direct orders) and the
    // fourth the situation (1, 3, 4 and 5 are not accepted as authorised). Folio 2013 has type 2
    // and is refused for its situation, so type 2 passes the type check. Folio 999 is not created
    // here.
    solicitud(2001, 0, 1, 2);
    solicitud(2003, 63, 3, 2);
    solicitud(2004, 64, 4, 1);
    solicitud(2005, 65, 5, 2);
    solicitud(2011, 71, 1, 1);
    solicitud(2013, 73, 2, 3);
    solicitud(2014, 74, 1, 4);
    solicitud(2015, 75, 1, 5);
    // The word that replaces %1 is also the title of the message box, asterisks included, so each
    // case of this kind repeats it in both fields.
    const QString directo = QStringLiteral("Esa SOLICITUD DE MATERIALES Y SERVICIOS está como %1, debe de generar la "
                                           "ORDEN DE COMPRA directamente.");
    // With the empty word of folio 2015 the text keeps the gap and reads "está como , debe de
    // estar", which the comparison expects to the letter.
    const QString sinAutorizar = QStringLiteral(
        "Esa SOLICITUD DE MATERIALES Y SERVICIOS está como %1, debe de estar señalada como AUTORIZADA...");
    struct Caso {
        qint32 folio;
        SC::Carga carga;
        QString mensaje, titulo;
    };
    const Caso casos[] = {
        {999, SC::Carga::NoExiste, QStringLiteral("No existe la SOLICITUD DE MATERIALES Y SERVICIOS, Verifique..."),
         QStringLiteral("ERROR")},
        {2001, SC::Carga::SinConsecutivo,
         QStringLiteral("Esa SOLICITUD DE MATERIALES Y SERVICIOS no tiene asignado CONSECUTIVO DE COMPRAS, "
                        "Verifique..."),
         QStringLiteral("ERROR")},
        {2003, SC::Carga::TipoDirecto, directo.arg(QStringLiteral("*CONTRATO*")), QStringLiteral("*CONTRATO*")},
        // The type is looked at before the situation.
        {2004, SC::Carga::TipoDirecto, directo.arg(QStringLiteral("*ASIGNADA ORDINARIA*")),
         QStringLiteral("*ASIGNADA ORDINARIA*")},
        {2005, SC::Carga::TipoDirecto, directo.arg(QStringLiteral("*ASIGNADA URGENTE*")),
         QStringLiteral("*ASIGNADA URGENTE*")},
        {2011, SC::Carga::NoAutorizada, sinAutorizar.arg(QStringLiteral("*VALORACION*")),
         QStringLiteral("*VALORACION*")},
        {2013, SC::Carga::NoAutorizada, sinAutorizar.arg(QStringLiteral("*RECHAZADA*")), QStringLiteral("*RECHAZADA*")},
        {2014, SC::Carga::NoAutorizada, sinAutorizar.arg(QStringLiteral("*CANCELADA*")), QStringLiteral("*CANCELADA*")},
        // Authorised by the sub-directorate only: an empty word, and the program's own title.
        {2015, SC::Carga::NoAutorizada, sinAutorizar.arg(QString()), QString::fromUtf8(kAppTitle)},
    };
    for (const Caso& c : casos) {
        // Clearing first ties lastMessage() to the current case; a refusal that showed nothing
        // would otherwise be compared with the message of the case before.
        ui.clear();
        SC::Solicitud s;
        EXPECT_EQ(SC::CargaSolicitud(c.folio, s), c.carga) << c.folio;
        EXPECT_EQ(ui.lastMessage().text, c.mensaje) << c.folio;
        EXPECT_EQ(ui.lastMessage().title, c.titulo) << c.folio;
    }
}

TEST_F(SolicitudesCotizacionTest, AnAuthorisedRequestGetsTheNextGroupItsRowsAndItsContractSupplier)
{
    SC::Solicitud s;
    // ASSERT, because the checks below index the rows and mean nothing if the load was refused.
    ASSERT_EQ(SC::CargaSolicitud(kFolio, s), SC::Carga::Cargada);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(s.consecutivoCompras, kConsecutivo);
    // No quotation exists yet for this purchasing number, so numbering starts at 1.
    EXPECT_EQ(s.grupo, 1);
    EXPECT_EQ(s.recibio, QStringLiteral("JUAN PEREZ"));
    EXPECT_EQ(s.observaciones, QStringLiteral("ENTREGA EN ALMACEN CENTRAL"));
    EXPECT_FALSE(s.urgente());
    ASSERT_EQ(s.renglones.size(), 4);
    const SC::Renglon& r = s.renglones.at(0);
    EXPECT_EQ(r.codigo, QStringLiteral("A-100"));
    EXPECT_EQ(r.cotizar, QStringLiteral("1"));
    // The comparison is on exact text: the editable quantity of a whole number keeps its decimal
    // point ("10."), while the requested quantity beside it is plain "10". A fraction such as
    // "25.5" looks the same either way.
    EXPECT_EQ(r.cantidad, QStringLiteral("10."));
    EXPECT_EQ(r.cantidadSolicitada, QStringLiteral("10"));
    EXPECT_EQ(r.unidad, QStringLiteral("PIEZA"));
    // This is the packed text that SeparaSubcuentas takes apart; the group test finds it stored as
    // 1, 0 and 12.
    EXPECT_EQ(r.subcuentas, QStringLiteral("1*0#12"));
    EXPECT_EQ(r.cuenta, QStringLiteral("5101 246 001"));
    EXPECT_EQ(r.partida, QStringLiteral("2461"));
    EXPECT_EQ(s.renglones.at(1).cantidad, QStringLiteral("25.5"));
    EXPECT_EQ(s.renglones.at(2).unidad, QStringLiteral("METROS L")); // the unit's first 8 characters
    EXPECT_EQ(s.renglones.at(3).unidad, QString());                  // a product without purchase unit
    // Zero stands for no contract covering the request.
    EXPECT_EQ(s.proveedorContrato, 0);

    // Groups 1 to 3 of the purchasing number, whatever their state, give group 4; a contract that
    // covers the request proposes its supplier.
    for (int grupo = 1; grupo <= 3; ++grupo)
        gCnn.execute(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                                    "SMSC_Consecutivo, SCOC_Estatus) VALUES (?, ?, 1, 2, ?, ?)"),
                     {kConsecutivo, grupo, kFolio, grupo == 2 ? QStringLiteral("D") : QStringLiteral("")});
    // The supplier is on the contract's header and the request's folio on its detail, joined by
    // 9001; the load has to go through both tables to propose supplier 4.
    gCnn.execute(QStringLiteral("INSERT INTO COM_Contratos (CON_Folio, CON_Tipo, CON_Proveedor) VALUES (9001, 0, 4)"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_ContratosDet (COD_Folio, COD_FolioSMS) VALUES (9001, ?)"), {kFolio});
    // The same object is loaded a second time, so group 1 and supplier 0 from the first load have
    // to be replaced, not kept.
    ASSERT_EQ(SC::CargaSolicitud(kFolio, s), SC::Carga::Cargada);
    EXPECT_EQ(s.grupo, 4);
    EXPECT_EQ(s.proveedorContrato, 4);
    EXPECT_EQ(s.nombreProveedorContrato, QStringLiteral("PROVEEDOR NUMERO 4 S.A. DE C.V."));
}

TEST_F(SolicitudesCotizacionTest, SubAccountsAreReadFromTheHiddenColumn)
{
    // An empty {} is an invalid QVariant and means that the sub-account is absent, which is
    // different from a sub-account of 0.
    struct Caso {
        QString texto;
        QVariant sub, ssub, sssub;
    };
    // The cases fix the edges: outer spaces are ignored, and in a text longer than two characters
    // the empty parts count as 0, so "*#45" gives 0, 0 and 45, whereas "*#" alone gives nothing.
    const Caso casos[] = {
        {QStringLiteral("3*0#12"), 3, 0, 12}, {QStringLiteral(" 14*7#2 "), 14, 7, 2},
        {QStringLiteral("5*9"), 5, {}, {}}, // no "#": only the first
        {QStringLiteral("*#"), {}, {}, {}}, // two characters: none
        {QStringLiteral("12"), {}, {}, {}}, // no "*": none
        {QStringLiteral("*#45"), 0, 0, 45},
    };
    for (const Caso& c : casos) {
        const SC::Subcuentas s = SC::SeparaSubcuentas(c.texto);
        // Validity is compared apart from the number because an invalid QVariant also converts to
        // 0; the numbers alone could not tell "absent" from "0".
        EXPECT_EQ(s.subCta.isValid(), c.sub.isValid()) << c.texto.toStdString();
        EXPECT_EQ(s.subCta.toLongLong(), c.sub.toLongLong()) << c.texto.toStdString();
        EXPECT_EQ(s.sSubCta.isValid(), c.ssub.isValid()) << c.texto.toStdString();
        EXPECT_EQ(s.sSubCta.toLongLong(), c.ssub.toLongLong()) << c.texto.toStdString();
        EXPECT_EQ(s.ssSubCta.isValid(), c.sssub.isValid()) << c.texto.toStdString();
        EXPECT_EQ(s.ssSubCta.toLongLong(), c.sssub.toLongLong()) << c.texto.toStdString();
    }
}

TEST_F(SolicitudesCotizacionTest, TheGroupIsWrittenWithTheSelectedRowsAndThePagesPrintAfterwards)
{
    SC::Generacion g = generacion();
    // The answer is queued before the call because PideEspecificaciones opens the input box and
    // takes its text at once.
    ui.answerInput(QStringLiteral("MATERIAL DE PRIMERA CALIDAD, ENTREGA EN OBRA."));
    const QString especificaciones = SC::PideEspecificaciones(g.solicitud);
    EXPECT_EQ(ui.shown().last().kind, QStringLiteral("inputbox"));
    EXPECT_EQ(ui.shown().last().text, QStringLiteral("Texto : "));
    EXPECT_EQ(ui.shown().last().title, QStringLiteral("Especificaciones a imprimirse en la cotización"));
    const SC::Resultado r = SC::GeneraSolicitudes(g, especificaciones);
    ASSERT_TRUE(r.guardado);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(r.grupo, 1);
    ASSERT_EQ(r.cotizaciones.size(), 3);
    // The printed number is made of purchasing number, group and quotation: 57, 1 and 3.
    EXPECT_EQ(r.cotizaciones.last().texto(), QStringLiteral("57-1-3"));

    // Boxes 1, 3 and 5 are quotations 1, 2 and 3.
    db::Recordset cot = gCnn.execute(QStringLiteral(
        "SELECT SCOC_Numero, PRO_Clave, SMSC_Consecutivo, TIM_Clave, SCOC_SenCuadro, SMSC_FolioORC, "
        "SCOC_HoraELAB, "
        "SCOC_HoraCOT FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = 57 AND SCOC_Grupo = 1 ORDER BY SCOC_Numero"));
    // The query's ORDER BY pairs each record with its supplier: the first belongs to supplier 1,
    // the second to 3 and the third to 5.
    for (const int proveedor : {1, 3, 5}) {
        ASSERT_FALSE(cot.eof());
        EXPECT_EQ(cot.value(1).toInt(), proveedor);
        EXPECT_EQ(cot.value(2).toInt(), kFolio);
        EXPECT_EQ(cot.value(3).toInt(), 1);
        EXPECT_EQ(cot.value(4).toInt(), 0);
        EXPECT_EQ(cot.value(5).toInt(), 0);
        EXPECT_EQ(cot.value(6).toDateTime(), QDateTime(QDate(2024, 5, 9), QTime(10, 5))); // seconds 00
        EXPECT_EQ(cot.value(7).toDateTime().date(), QDate(1900, 1, 1));                   // no answer yet
        cot.moveNext();
    }
    EXPECT_TRUE(cot.eof());

    // The two rows sent, numbered 1 and 2 in every quotation, with their parsed sub-accounts.
    db::Recordset lin = gCnn.execute(
        QStringLiteral("SELECT SCOC_Renglon, PRD_Codigo, SCOC_Cantidad, SCOC_UnidadM, SMSD_SubCta, SMSD_SSubCta, "
                       "SMSD_SSSubCta, "
                       "SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SCOC_PrecioUNITARIO FROM COM_SolicCOTD "
                       "WHERE SMSC_ConsecCOM = 57 AND SCOC_Grupo = 1 AND SCOC_Numero = 2 ORDER BY SCOC_Renglon"));
    ASSERT_FALSE(lin.eof());
    EXPECT_EQ(lin.value(0).toInt(), 1);
    EXPECT_EQ(lin.value(1).toString(), QStringLiteral("A-100"));
    EXPECT_EQ(MenuModulo::NzDecimal(lin.value(2)), Decimal(10));
    EXPECT_EQ(lin.value(3).toString(), QStringLiteral("PIEZA"));
    EXPECT_EQ(lin.value(4).toInt(), 1);
    EXPECT_EQ(lin.value(5).toInt(), 0);
    EXPECT_EQ(lin.value(6).toInt(), 12);
    EXPECT_EQ(lin.value(7).toString(), QStringLiteral("5101 246 001"));
    EXPECT_EQ(lin.value(8).toString(), QStringLiteral("01 02 03"));
    EXPECT_EQ(lin.value(9).toString(), QString()); // the company does not keep budget items in the account
    EXPECT_EQ(MenuModulo::NzDecimal(lin.value(10)), Decimal());
    lin.moveNext();
    ASSERT_FALSE(lin.eof());
    // Product C-300 comes from row 3 of the request. It is renumbered to 2 because the row left
    // out before it leaves no gap.
    EXPECT_EQ(lin.value(0).toInt(), 2);
    EXPECT_EQ(lin.value(1).toString(), QStringLiteral("C-300"));
    EXPECT_EQ(lin.value(3).toString(), QStringLiteral("METROS L"));
    lin.moveNext();
    EXPECT_TRUE(lin.eof());
    // Two rows in each of three quotations make 6.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTD WHERE SMSC_ConsecCOM = 57")), 6);

    // Exactly the rows written into the quotations are marked.
    EXPECT_EQ(estatus(1), QStringLiteral("*"));
    // Row 2 was unticked and row 4 had no quantity, so neither may carry the asterisk of the rows
    // sent.
    EXPECT_EQ(estatus(2), QStringLiteral("X"));
    EXPECT_EQ(estatus(3), QStringLiteral("*"));
    EXPECT_EQ(estatus(4), QStringLiteral("X"));

    // One job, one page per supplier.
    ASSERT_EQ(trabajos.size(), 1);
    // pageText counts pages from 1, so page 3 is the last supplier's. The first page is compared
    // whole; the third only for its number and supplier.
    ASSERT_EQ(trabajos.first().pages.size(), 3);
    comparaConGolden(QStringLiteral("solicitud_cotizacion.txt"), trabajos.first().pageText(1));
    EXPECT_TRUE(trabajos.first().pageText(3).contains(QStringLiteral("Cotización No.57-1-3   Tipo: ORDINARIA.")));
    EXPECT_TRUE(trabajos.first().pageText(3).contains(QStringLiteral("PROVEEDOR NUMERO 5 S.A. DE C.V.")));
}

TEST_F(SolicitudesCotizacionTest, ForZorumasDeVelasmoTheObservationsAndTheFooterFilePrint)
{
    // The company name selects this behaviour, so it has to be set before the specifications are
    // asked for and the pages are printed.
    DBINSGRAL.CIANOM = QStringLiteral("Organismo Zorumas de Velasmo");
    Parametros.EMP_Logotipo = QStringLiteral("logo.png"); // never printed for this customer
    SC::Generacion g = generacion();
    g.proveedores = {2, 0, 0, 0, 0, 0};
    // A missing footer file is created empty (ten blank lines); a file's lines print as they stand.
    EXPECT_EQ(SC::PideEspecificaciones(g.solicitud), QStringLiteral("ENTREGA EN ALMACEN CENTRAL"));
    EXPECT_TRUE(ui.shown().isEmpty()); // no input box for this customer
    // The name is appended without a separator, so gDirectorioPrograma must already end in one.
    const QString pie = gDirectorioPrograma + QStringLiteral("SolCotizacionPieDePagina.txt");
    ASSERT_TRUE(SC::GeneraSolicitudes(g, SC::PideEspecificaciones(g.solicitud)).guardado);
    EXPECT_TRUE(QFile::exists(pie));
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_TRUE(trabajos.first().pages.first().pictures.isEmpty());

    QFile archivo(pie);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    // The bytes are written raw: \xd3 is Ó in a single-byte Western encoding and would not be
    // valid UTF-8 here. The escape ends at the N only because N is not a hexadecimal digit.
    archivo.write("FAVOR DE ENVIAR SU COTIZACI\xd3N AL CORREO compras@velasmo.gob.mx\r\nTEL. 442 000 1111\r\n");
    // Closing flushes the text to disk before the next print reads the file.
    archivo.close();
    // The first save used the group held in g. Without a new number the second save would meet a
    // taken group, move on and tell the user, as the last test shows.
    g.solicitud.grupo = SC::GrupoNuevo(kConsecutivo);
    ASSERT_TRUE(SC::GeneraSolicitudes(g, SC::PideEspecificaciones(g.solicitud)).guardado);
    ASSERT_EQ(trabajos.size(), 2);
    comparaConGolden(QStringLiteral("solicitud_cotizacion_velasmo.txt"), trabajos.last().pageText(1));
}

TEST_F(SolicitudesCotizacionTest, AFailedSaveWritesNothingAndPrintsNothing)
{
    SC::Generacion g = generacion();
    // The unknown supplier comes after two that can be stored, so the zero counts below also
    // require that nothing of theirs remains.
    g.proveedores = {1, 0, 3, 0, 77, 0}; // supplier 77 is not registered: the group cannot be stored
    const SC::Resultado r = SC::GeneraSolicitudes(g, QStringLiteral("X"));
    EXPECT_FALSE(r.guardado);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Ocurrió un error en la transacción de guardado de información\n"
                                                    "No se llevó a cabo la inserción, favor de verificar"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTC")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTD")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSD_Estatus = '*'")), 0);
    EXPECT_TRUE(trabajos.isEmpty());
    EXPECT_FALSE(sPrinter().trabajoAbierto());
}

TEST_F(SolicitudesCotizacionTest, AGroupTakenMeanwhileMovesToTheNextAndTheUserIsTold)
{
    SC::Generacion g = generacion();
    // The collision depends on this order: the request is loaded with group 1 first, and the other
    // row is inserted afterwards. The other way round the load would already propose group 2.
    ASSERT_EQ(g.solicitud.grupo, 1);
    // Another workstation generates group 1 of the same request first.
    gCnn.execute(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                                "SMSC_Consecutivo) VALUES (57, 1, 1, 6, ?)"),
                 {kFolio});
    const SC::Resultado r = SC::GeneraSolicitudes(g, QString());
    ASSERT_TRUE(r.guardado);
    EXPECT_EQ(r.grupo, 2);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Las SOLICITUDES DE COTIZACION se registrarán con el grupo [ 2 ] "
                                                    "debido a que el grupo Anterior [ 1 ] ya fue utilizado por otro "
                                                    "usuario"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTC WHERE SCOC_Grupo = 2")), 3);
    // cuenta is used here to read a value, not a count: supplier 6 is still the one in group 1, so
    // the other user's quotation was not overwritten.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT PRO_Clave FROM COM_SolicCOTC WHERE SCOC_Grupo = 1")), 6);
    ASSERT_EQ(trabajos.size(), 1);
    // The page must show the group actually stored, 2, and not the one loaded with the request.
    EXPECT_TRUE(trabajos.first().pageText(1).contains(QStringLiteral("Cotización No.57-2-1")));
}

} // namespace
} // namespace talvero::test
