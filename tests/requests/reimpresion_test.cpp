// The reprint window frmImpresionSMS, as its logic runs it: any stored request comes on screen
// by its folio and prints again, edits go to paper only, nothing it does writes a request (every
// table is compared whole before and after), and the few rules where it parts from the request
// window (totals, the directorate's grid, the folio reservation it releases).
#include "impresion_fixture.h"

#include "core/documento/globales_folios.h"

namespace talvero::test {
namespace {

using namespace sms;

const QList<LineaGuardada> kTresLineas{
    {"PAP-001", "10", "85", "HOJAS BOND CARTA"},
    {"PAP-002", "4", "24.1", "CARPETAS TAMAÑO OFICIO"},
    {"EXE-001", "2", "350", "LIBRO EXENTO"},
};

const QString kNoExiste = QStringLiteral("La SMS indicada no existe, por favor verifique.");

class ReimpresionTest : public ImpresionTest {
protected:
    void SetUp() override
    {
        ImpresionTest::SetUp();
        reimpresion = true;
    }

    // Every row of every table, each table's rows in a fixed order.
    QStringList tablas()
    {
        QStringList todo;
        for (const QString& tabla : gCnn.tables()) {
            QStringList filas;
            const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM ") + tabla);
            for (const QVariantList& fila : rs.rows()) {
                QStringList valores;
                for (const QVariant& v : fila)
                    valores << (v.isNull() ? QStringLiteral("<null>") : v.toString());
                filas << valores.join(u'|');
            }
            filas.sort();
            todo << tabla.toLower() + u':' + filas.join(u';');
        }
        todo.sort();
        return todo;
    }

    // The printed line of a product, up to its amount.
    static QString renglonDe(const QStringList& lineas, const char* codigo)
    {
        for (const QString& l : lineas)
            if (l.startsWith(QLatin1String(codigo))) return l.left(68);
        return {};
    }

    qlonglong reservas() { return cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_FolioUtilizado")); }
};

// The cases of the window's own checks, one after the other on one window; none of them writes.
TEST_F(ReimpresionTest, ItsEdgeCasesLeaveEveryTableUnchanged)
{
    guardada(60, AutorizadaDireccion, Contrato, kTresLineas, 123); // ordered, no quotations
    guardada(61, AutorizadaDireccion, Ordinaria, kTresLineas);     // quoted
    ejecuta(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                           "SMSC_Consecutivo, SCOC_HoraELAB) VALUES (3, 1, 1, 1, 61, '2024-03-05 10:30:00')"));
    guardada(62, AutorizadaSubdireccion, Ordinaria, kTresLineas);
    guardada(63, EnValoracion, Ordinaria, kTresLineas);
    ejecuta(QStringLiteral("UPDATE COM_SolicMaterialC SET Usuario_ID = 9 WHERE SMSC_Consecutivo = 60"));
    const QStringList antes = tablas();
    gUsuarioID = 5;
    abre(false);
    // Opened from the menu: blank, the next free folio in the box.
    EXPECT_EQ(s->Folio(), 64);

    {
        SCOPED_TRACE("a folio without request");
        ui.clear();
        folio(QStringLiteral("404"));
        EXPECT_EQ(ui.messages(), QStringList{kNoExiste});
        EXPECT_TRUE(c.Texto(txtConsecutivo).isEmpty());
        EXPECT_FALSE(g.Habilitada());
        EXPECT_FALSE(s->EsNueva());
        EXPECT_EQ(reservas(), 0);
    }
    {
        SCOPED_TRACE("an empty folio box, and 0");
        for (const QString& texto : {QString(), QStringLiteral("0")}) {
            ui.clear();
            c.FijaTexto(txtConsecutivo, texto);
            bool cancelar = false;
            s->txtConsecutivo_Validar(cancelar, true);
            EXPECT_TRUE(cancelar);
            EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Aviso: Debe de especificar el número CONSECUTIVO de "
                                                                "la Solicitud de Materiales y Servicios...")});
            EXPECT_EQ(c.Texto(txtConsecutivo), texto);
        }
        s->OmiteEventosGrid = false;
    }
    {
        SCOPED_TRACE("another user's request");
        ui.clear();
        folio(QStringLiteral("60"));
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La Solicitud Indicada no corresponde al Usuario, no esta "
                                                            "autorizado para visualizarla y/o imprimirla")});
        EXPECT_TRUE(g.TextMatrix(1, 0).isEmpty());
        gUsuarioID = 0;
    }
    {
        SCOPED_TRACE("Esc in the folio box");
        s->txtConsecutivo_LostFocus(27);
        EXPECT_FALSE(v.cerrada);
    }
    {
        SCOPED_TRACE("ordered, without quotation requests");
        ui.clear();
        folio(QStringLiteral("60"));
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'\n').toStdString();
        EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("PAP-001"));
        EXPECT_TRUE(c.Habilitado(btnIMPRIMIR));
        // Authorised by the directorate: shown locked, with no question.
        EXPECT_FALSE(g.Habilitada());
        for (int i = 1; i <= 5; ++i)
            EXPECT_FALSE(c.Habilitado(Option3(i))) << i;
        imprime();
        ASSERT_EQ(trabajos.size(), 1);
        EXPECT_EQ(renglonDe(pagina(trabajos.last(), 1), "EXE-001"),
                  QStringLiteral("EXE-001   PZA         2  LIBRO EXENTO             350.00      700.00"));
        // Its print leaves the window blank, as the request's situation asks.
        EXPECT_TRUE(g.TextMatrix(1, 0).isEmpty());
    }
    {
        SCOPED_TRACE("with quotation requests");
        ui.clear();
        folio(QStringLiteral("61"));
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Ya se elaboraron las COTIZACIONES para esta solicitud el "
                                                            "05/Mar/2024  10:30:00...")});
        EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("PAP-001"));
        EXPECT_TRUE(c.Texto(txtConsecutivo).isEmpty());
    }
    {
        SCOPED_TRACE("authorised by the sub-directorate");
        ui.answer(vbNo);
        folio(QStringLiteral("62"));
        EXPECT_TRUE(
            ui.lastMessage().text.startsWith(QStringLiteral("La solicitud ya ha sido autorizada por el SUBDIRECTOR")));
        EXPECT_EQ(v.impresiones, 0);
        EXPECT_TRUE(c.Texto(txtConsecutivo).isEmpty());
        EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("EXE-001"));
        ui.answer(vbYes);
        folio(QStringLiteral("62"));
        EXPECT_EQ(v.impresiones, 1);
    }
    {
        SCOPED_TRACE("in evaluation: edits go to paper only");
        folio(QStringLiteral("63"));
        ASSERT_TRUE(g.Habilitada());
        EXPECT_EQ(c.Texto(lblTOTAL), QStringLiteral("1,797.82"));
        ui.answer(vbYes);
        g.Select(2, 0);
        int supr = 46;
        s->TeclaEnRejilla(supr);
        ASSERT_EQ(g.TextMatrix(2, 0), QStringLiteral("EXE-001"));
        ASSERT_TRUE(edita(2, s->col.cantidad, QStringLiteral("3")));
        EXPECT_EQ(c.Texto(lblSUBTOTAL), QStringLiteral("1,900.00"));
        EXPECT_EQ(c.Texto(lblIMPUESTO), QStringLiteral("136.00"));
        EXPECT_EQ(c.Texto(lblTOTAL), QStringLiteral("2,036.00"));
        imprime();
        const QStringList impresa = pagina(trabajos.last(), 1);
        EXPECT_EQ(renglonDe(impresa, "EXE-001"),
                  QStringLiteral("EXE-001   PZA         3  LIBRO EXENTO             350.00    1,050.00"));
        EXPECT_TRUE(impresa.contains(QString(47, u' ') + QStringLiteral("Total        2,036.00")));
        EXPECT_FALSE(impresa.join(u'\n').contains(QStringLiteral("PAP-002")));
        // Loading the folio again shows the stored rows.
        folio(QStringLiteral("63"));
        EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("PAP-002"));
        EXPECT_EQ(c.Texto(lblTOTAL), QStringLiteral("1,797.82"));
        // Salir closes at once, after edits too.
        ASSERT_TRUE(edita(1, s->col.cantidad, QStringLiteral("1")));
        ui.clear();
        EXPECT_TRUE(s->PuedeCerrar());
        EXPECT_TRUE(ui.messages().isEmpty());
    }
    s->Descarga();
    EXPECT_EQ(tablas(), antes);
}

// ZORUMAS DE VELASMO sees its prices to the cent here, and the stray cent of a row moves into
// its tax as for every other company.
TEST_F(ReimpresionTest, TotalsMoveTheStrayCentForEveryCompany)
{
    guardada(70, EnValoracion, Ordinaria, {{"PAP-001", "1", "100.01", "HOJAS"}});
    const struct {
        const char* empresa;
        bool reimpresion;
        const char* precio;
        const char* importe;
        const char* impuesto;
    } casos[] = {
        {"ORGANISMO ZORUMAS DE VELASMO", true, "100.01", "100.00", "15.99"},
        {"ORGANISMO ZORUMAS DE VELASMO", false, "100.0100", "100.01", "16.00"},
        {"ORGANISMO DE PRUEBA", true, "100.0100", "100.00", "15.99"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.empresa) + (caso.reimpresion ? " reprint" : " request window"));
        DBINSGRAL.CIANOM = QString::fromLatin1(caso.empresa);
        reimpresion = caso.reimpresion;
        abre(false);
        folio(QStringLiteral("70"));
        EXPECT_EQ(g.TextMatrix(1, s->col.precio), QString::fromLatin1(caso.precio));
        EXPECT_EQ(g.TextMatrix(1, s->col.importe), QString::fromLatin1(caso.importe));
        EXPECT_EQ(g.TextMatrix(1, s->col.impuesto), QString::fromLatin1(caso.impuesto));
        s.reset();
    }
}

// Directorate mode left on by the directorate's list: the reprint window's activation opens
// the grid only for CIPIO DE VELASMO.
TEST_F(ReimpresionTest, TheDirectoratesGridOpensOnlyForCipioDeVelasmo)
{
    guardada(71, EnValoracion, Ordinaria, kTresLineas);
    for (const char* empresa : {"MUNICIPIO DE PRUEBA", "MUNICIPIO DE ESCIPIO DE VELASMO"}) {
        SCOPED_TRACE(empresa);
        DBINSGRAL.CIANOM = QString::fromLatin1(empresa);
        gModoDireccion = true;
        abre(false);
        folio(QStringLiteral("71"));
        gModoDireccion = true;
        EXPECT_FALSE(g.Habilitada());
        s->Activa();
        EXPECT_EQ(g.Habilitada(), QByteArray(empresa).contains("CIPIO DE VELASMO"));
        s.reset();
    }
}

// The reservation the request window holds for a new request goes at each activation of the
// reprint window; the request window's save still finds a free folio.
TEST_F(ReimpresionTest, ActivationReleasesTheWorkstationsReservation)
{
    QString folio = QStringLiteral("80");
    GLOBALES::ReservaFolio(folio, true, 80, kFormaVentana);
    ASSERT_EQ(reservas(), 1);
    abre(false);
    EXPECT_EQ(reservas(), 0);
    guardada(80, EnValoracion, Ordinaria, kTresLineas);
    s->Activa();
    EXPECT_EQ(reservas(), 0);
}

} // namespace
} // namespace talvero::test
