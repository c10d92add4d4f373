// The budget road on the demo company a clerk finds, through the program's own windows and the
// keyboard, on SQLite and on PostgreSQL: the demo charges request lines to goals and blocks the
// quarter of its day, so a request of the plant, whose centre lacks the previous quarter's
// progress, stops; a goal and its activity are typed, the progress captured, and the request
// then goes through charged to the new activity. A program with a sub-program and a work typed
// in the programs catalog is offered by a purchase order's additional data and stored with it.
#include "demo_prueba.h"
#include "recorrido_demo.h"

#include "budget/ui/frmcapturaprogramas.h"
#include "budget/ui/frmmetasyactividades.h"
#include "budget/ui/frmmetasyactividadesavance.h"
#include "budget/ui/frmpersonalizarmesppto.h"
#include "budget/ui/frmpersonalizarnombreniveles.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/settings.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/ui/frmformatoimpresion.h"
#include "accounting/presupuesto.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmmain.h"
#include "purchasing/ui/sordencompra.h"
#include "purchasing/ui/sordencompra1.h"
#include "purchasing/ui/ventanareportecompras.h"
#include "requests/ui/solmaterial.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class RecorridoPresupuestoTest : public RecorridoDemoTest {
protected:
    void entra()
    {
        ASSERT_NO_FATAL_FAILURE(EntraAlDemo(arranque, ui));
        sPrinter().setSalida([this](const PrintJob& trabajo) {
            ++impresiones;
            ultimo = trabajo;
        });
    }
    template <class V> V* opcion(const char* clave, const char* ventana)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(clave));
        QApplication::processEvents();
        auto* w = qobject_cast<V*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
        if (w) {
            w->activateWindow();
            QApplication::setActiveWindow(w->window());
        }
        return w;
    }
    // A box typed into (what it held replaced) and left with Tab.
    static void teclea(QWidget* caja, const QString& texto)
    {
        ASSERT_NE(caja, nullptr);
        QApplication::setActiveWindow(caja->window());
        caja->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caja, texto);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : caja, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Keys typed where the focus is (a cell's editor once the first opens it), then Enter.
    static void celda(const QString& texto)
    {
        for (QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    static void teclaEn(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, mod);
        QApplication::processEvents();
    }
    // A budget window's box: the centre typed and Enter.
    static void centro(QLineEdit* caja, const QString& texto)
    {
        QApplication::setActiveWindow(caja->window());
        caja->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Return);
        QApplication::processEvents();
    }
    // A window closed from its frame, gone once its deletion has run (the next option then
    // opens a new one).
    static void cierra(QWidget* w)
    {
        QPointer<QWidget> ventana = w;
        if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
            marco->close();
        else
            ventana->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ventana.isNull(); }));
    }
    static QString texto(const QString& sql, const QVariantList& v = {})
    {
        db::Recordset rs = gCnn.execute(sql, v);
        return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
    }
    int entero(const QString& sql, const QVariantList& v = {})
    {
        db::Recordset rs = gCnn.execute(sql, v);
        return rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
    }
    QString mensajes() const { return ui.messages().join(u'|'); }

    // The request window with the header of the plant El Batán (directorate 2, its
    // sub-directorate 1 and department 1: centre 02 02 001) typed, the focus on the first line's
    // product.
    Solmaterial* solicitud()
    {
        auto* w = opcion<Solmaterial>("SolMat1", "Solmaterial");
        if (!w) return nullptr;
        w->txtConsecutivo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->txtConsecutivo, Qt::Key_Tab);
        teclea(w->txtClaveDire, QStringLiteral("2"));
        teclea(w->txtClaveSubDire, QStringLiteral("1"));
        teclea(w->txtClaveDepa, QStringLiteral("1"));
        teclea(w->TxtSolicitud.at(1), QStringLiteral("1"));
        teclea(w->stxtCES1, QStringLiteral("3"));
        w->FG->setFocus(Qt::TabFocusReason);
        w->FG->Select(1, 0);
        return w;
    }

    int impresiones = 0;
    PrintJob ultimo; // the last job printed
};

const QString kBloqueo =
    QStringLiteral("Es necesario capturar el avance trimestral de las metas de este centro de costos para "
                   "poder continuar con el proceso de requisiciones.");

TEST_F(RecorridoPresupuestoTest, AGoalsProgressLetsTheBlockedRequestGoThrough)
{
    // The demo blocks the quarter of its day and opens the previous one to capture; the plant's
    // centre still lacks that quarter's progress. The first quarter has none to wait for.
    const int trimestre = (QDate::currentDate().month() + 2) / 3;
    if (trimestre == 1) GTEST_SKIP() << "the first quarter has no previous quarter to block on";
    const int previo = trimestre - 1;
    ASSERT_NO_FATAL_FAILURE(entra());
    ASSERT_GT(entero(QStringLiteral("SELECT COUNT(*) FROM PPT_Metas WHERE MET_CCostos = '02' AND MET_AvanceTrim%1 = 0")
                         .arg(previo)),
              0);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM PPT_Metas WHERE MET_CCostos = '01' AND MET_AvanceTrim%1 = 0")
                         .arg(previo)),
              0);

    // The request stops at its first product.
    Solmaterial* w = solicitud();
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    ASSERT_EQ(w->txtCentroCOSTO.at(0)->text(), QStringLiteral("02"));
    ui.clear();
    celda(QStringLiteral("01 01 001 0001"));
    EXPECT_EQ(ui.messages(), QStringList{kBloqueo});
    EXPECT_TRUE(w->FG->TextMatrix(1, 0).trimmed().isEmpty());
    EXPECT_TRUE(w->FG->TextMatrix(1, w->Logica().col.unidad).trimmed().isEmpty()); // its "PIEZA" too
    ui.responde(QStringLiteral("Si se sale PERDERA los CAMBIOS realizados"), vbYes);
    cierra(w);

    // A goal and its activity for the centre, typed after its three rows.
    auto* metas = opcion<frmMetasYActividades>("METASYACT", "frmMetasYActividades");
    ASSERT_NE(metas, nullptr) << mensajes().toStdString();
    centro(metas->txtCentroCOSTO, QStringLiteral("02"));
    ASSERT_TRUE(metas->fg->hasFocus());
    for (int i = 0; i < 3; ++i)
        teclaEn(Qt::Key_Down);
    ASSERT_EQ(metas->fg->Row(), 4);
    celda(QStringLiteral("2"));
    celda({});
    celda(QStringLiteral("CAPACITAR AL PERSONAL DE LA PLANTA"));
    celda(QStringLiteral("2"));
    celda(QStringLiteral("1"));
    celda(QStringLiteral("CURSO DE OPERACION DE PLANTAS"));
    celda(QStringLiteral("CURSO"));
    ui.clear();
    teclaEn(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(mensajes(), QStringLiteral("Las metas y actividades del centro de costos 02 se guardaron."));
    EXPECT_EQ(entero(QStringLiteral(
                  "SELECT COUNT(*) FROM PPT_Actividades WHERE ACT_CCostos = '02' AND ACT_Meta = 2 AND ACT_Clave = 1 "
                  "AND ACT_Unidad = 'CURSO'")),
              1);
    cierra(metas);

    // The previous quarter's progress of each of its five rows, down the open column.
    auto* avance = opcion<frmMetasYActividadesAvance>("AVANCEMETASYACT", "frmMetasYActividadesAvance");
    ASSERT_NE(avance, nullptr) << mensajes().toStdString();
    EXPECT_EQ(avance->Trimestre(), previo);
    centro(avance->txtCentroCOSTO, QStringLiteral("02"));
    ASSERT_EQ(avance->fg->Rows(), 6);
    ASSERT_EQ(avance->fg->Col(), 2 + previo);
    for (int r = 1; r <= 5; ++r)
        celda(QString::number(10 * r));
    ui.clear();
    teclaEn(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(mensajes(), QStringLiteral("El avance del trimestre %1 se guardó.").arg(previo));
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM PPT_Metas WHERE MET_CCostos = '02' AND MET_AvanceTrim%1 = 0")
                         .arg(previo)),
              0);
    EXPECT_EQ(
        entero(QStringLiteral("SELECT ACT_AvanceTrim%1 FROM PPT_Actividades WHERE ACT_CCostos = '02' AND ACT_Meta = 2")
                   .arg(previo)),
        50);
    cierra(avance);

    // The request now goes through, its line charged to the new goal and activity.
    const int folio = entero(QStringLiteral("SELECT MAX(SMSC_Consecutivo) FROM COM_SolicMaterialC")) + 1;
    ui.clear();
    w = solicitud();
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    ui.clear();
    celda(QStringLiteral("01 01 001 0001"));
    EXPECT_FALSE(ui.messages().contains(kBloqueo)) << mensajes().toStdString();
    ASSERT_EQ(w->FG->TextMatrix(1, 0).trimmed(), QStringLiteral("01 01 001 0001")) << mensajes().toStdString();
    const SolicitudMaterial& s = w->Logica();
    ASSERT_GE(s.col.meta, 0);
    for (int paso = 0; paso < 10 && w->FG->Col() != s.col.cantidad; ++paso) {
        if (w->FG->Col() == s.col.meta)
            celda(QStringLiteral("2"));
        else if (w->FG->Col() == s.col.actividad)
            celda(QStringLiteral("1"));
        else
            celda({});
    }
    ASSERT_EQ(w->FG->Col(), s.col.cantidad) << mensajes().toStdString();
    celda(QStringLiteral("5"));
    ui.responde(QStringLiteral("Deseas Imprimir la Solicitud"), vbNo);
    QTest::mouseClick(w->BtnBarra1->boton(barra::Guardar), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(
        entero(QStringLiteral("SELECT SMSC_Situacion FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {folio}), 1)
        << mensajes().toStdString();
    EXPECT_EQ(
        entero(QStringLiteral(
                   "SELECT COUNT(*) FROM COM_SolicMaterialDxMetas WHERE SMSC_Consecutivo = ? AND SMSD_Meta = 2 AND "
                   "SMSD_Actividad = 1"),
               {folio}),
        1);
    QTest::mouseClick(w->BtnBarra1->boton(barra::Cerrar), Qt::LeftButton);
    QApplication::processEvents();

    // The goal the request now names is not deleted.
    metas = opcion<frmMetasYActividades>("METASYACT", "frmMetasYActividades");
    ASSERT_NE(metas, nullptr);
    centro(metas->txtCentroCOSTO, QStringLiteral("02"));
    metas->fg->Select(5, 0);
    teclaEn(Qt::Key_Delete);
    ui.clear();
    teclaEn(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(
        mensajes().startsWith(QStringLiteral("La actividad 1 de la meta 2 no puede ser eliminada ya que la utiliza la "
                                             "solicitud %1")
                                  .arg(folio)))
        << mensajes().toStdString();
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM PPT_Actividades WHERE ACT_CCostos = '02' AND ACT_Meta = 2")),
              1);
}

TEST_F(RecorridoPresupuestoTest, AProgramTypedInTheCatalogIsStoredWithAnOrder)
{
    ASSERT_NO_FATAL_FAILURE(entra());
    auto* w = opcion<frmCapturaProgramas>("mnuCatalogoProgramas", "frmCapturaProgramas");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    // After the demo's programs: a program, its sub-program of cost-centre code 09 and a work.
    int ultimo = 1;
    while (ultimo < w->fg->Rows() && !w->fg->TextMatrix(ultimo, 0).isEmpty())
        ++ultimo;
    w->fg->setFocus(Qt::TabFocusReason);
    w->fg->Select(1, 0);
    for (int r = 1; r < ultimo; ++r)
        teclaEn(Qt::Key_Down);
    ASSERT_EQ(w->fg->Row(), ultimo);
    for (const QString& t : {QStringLiteral("5"), QString(), QString(), QStringLiteral("MANTENIMIENTO URBANO")})
        celda(t);
    for (const QString& t :
         {QStringLiteral("5"), QStringLiteral("1"), QString(), QStringLiteral("BACHEO"), QStringLiteral("09")})
        celda(t);
    for (const QString& t :
         {QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("CALLE HIDALGO")})
        celda(t);
    ui.clear();
    teclaEn(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(mensajes(), QStringLiteral("El catálogo de programas se guardó."));
    cierra(w);

    // The demo's awarded quotation 2-1-1 becomes an order with the new program, sub-program and work.
    auto* oc = opcion<SOrdenCOMPRA>("OrdenCOMPRA1", "SOrdenCOMPRA");
    ASSERT_NE(oc, nullptr) << mensajes().toStdString();
    teclea(oc->txtConsecutivo, QStringLiteral("2"));
    teclea(oc->txtGRUPO, QStringLiteral("1"));
    teclea(oc->txtNUMERO, QStringLiteral("1"));
    ASSERT_FALSE(oc->FG->TextMatrix(1, 0).trimmed().isEmpty()) << mensajes().toStdString();
    QStringList nombres;
    alAbrir<SOrdenCOMPRA1>([&nombres](SOrdenCOMPRA1* d) {
        teclea(d->txtAutoriza, QStringLiteral("ING. ROBERTO SALINAS GARZA"));
        teclea(d->txtClavePrograma, QStringLiteral("5"));
        teclea(d->txtClaveSubPrograma, QStringLiteral("1"));
        teclea(d->txtClaveObra, QStringLiteral("3"));
        nombres << d->txtPrograma->text() << d->txtSubPrograma->text() << d->txtObra->text();
        QTest::mouseClick(d->btnACEPTAR, Qt::LeftButton);
    });
    alAbrir<FrmFormatoImpresion>([](FrmFormatoImpresion* d) {
        d->cmbImpresora->setCurrentText(QString::fromLatin1(kVistaPrevia));
        d->cmbFormato->setCurrentText(QStringLiteral("Orden de compra"));
        QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(oc->btnIMPRIMIR, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("MANTENIMIENTO URBANO"), QStringLiteral("BACHEO"),
                                    QStringLiteral("CALLE HIDALGO")}));
    const int orden = oc->lblFolioORDEN->text().toInt();
    ASSERT_GT(orden, 0) << mensajes().toStdString();
    EXPECT_EQ(entero(QStringLiteral(
                         "SELECT NombreProg * 10000 + NombreSprog * 100 + NombreObra FROM COM_OrdenCompra_Datos WHERE "
                         "SMSC_FolioORC = ?"),
                     {orden}),
              50103);
    EXPECT_EQ(impresiones, 1);
}

// Both goals' reports from the menu: a centre typed, Alt+I, and the job in the print preview.
TEST_F(RecorridoPresupuestoTest, TheGoalsReportsPrintFromTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(entra());
    const struct {
        const char* opcion;
        const char* ventana;
        const char* titulo;
    } casos[] = {
        {"REPMETASYACT", "frmMetasYActividadesReporte", "REPORTE DE METAS Y ACTIVIDADES"},
        {"AVANCEMETASYACTREP", "frmMetasYActividadesAvanceRep", "REPORTE DE AVANCE DE METAS Y ACTIVIDADES del "}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcion);
        auto* w = opcion<VentanaReporteCompras>(c.opcion, c.ventana);
        ASSERT_NE(w, nullptr) << mensajes().toStdString();
        teclea(w->cajas.value(QStringLiteral("txtCCostos")), QStringLiteral("02"));
        const int antes = impresiones;
        teclaEn(Qt::Key_I, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return impresiones > antes; })) << mensajes().toStdString();
        const QString pagina = ultimo.pageText(1);
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(c.titulo))) << pagina.toStdString();
        EXPECT_TRUE(pagina.contains(QStringLiteral("GARANTIZAR LA CALIDAD DEL AGUA")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("CLORAR LOS TANQUES")));
        EXPECT_FALSE(pagina.contains(QStringLiteral("ABASTECER"))); // another centre's goal
        cierra(w);
    }
}

// The two personalisations from the Presupuesto menu, by keys: April ticked for the state-funded
// centres and saved, the session's parameters follow it at once (the funded budget of a state
// centre counts April, and the window opened again shows it); the first two account levels
// named and saved, the budget reports still show the old captions until the next login, and
// then the new ones.
TEST_F(RecorridoPresupuestoTest, TheMonthsAndTheLevelNamesArePersonalised)
{
    ASSERT_NO_FATAL_FAILURE(entra());
    // The cumulated comparison, whose budget the funded months restrict.
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ComparaPresupuestoAcumulado = 1"));
    ASSERT_TRUE(Parametros.LeerParametros());
    const auto presupuestoEstatal = [] {
        ModContabilidad::AbreConexionContable();
        const Decimal p = ModContabilidad::DatosPresupuestoFiltradoXIngresos(QStringLiteral("5121 001 001"),
                                                                             QStringLiteral("01 01 001"), Decimal(), 4)
                              .Presupuesto;
        ModContabilidad::CierraConexionContable();
        return p;
    };
    EXPECT_EQ(presupuestoEstatal(), Decimal()); // no month flagged yet

    auto* meses = opcion<frmPersonalizarMesPpto>("frmPersonalizarMesPpto", "frmPersonalizarMesPpto");
    ASSERT_NE(meses, nullptr) << mensajes().toStdString();
    ASSERT_TRUE(meses->fg->hasFocus());
    ASSERT_EQ(meses->fg->Col(), int(frmPersonalizarMesPpto::kEstatal));
    for (int i = 0; i < 3; ++i)
        teclaEn(Qt::Key_Down);
    ASSERT_EQ(meses->fg->TextMatrix(meses->fg->Row(), 0), QStringLiteral("Abril"));
    teclaEn(Qt::Key_Space);
    ui.clear();
    teclaEn(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(mensajes(), QStringLiteral("Los meses del presupuesto se guardaron."));
    EXPECT_EQ(entero(QStringLiteral("SELECT EMP_Estatal4 FROM GEN_Empresa_PptoEgresosXIngresos WHERE EMP_Clave = ?"),
                     {gEmpClave}),
              1);
    EXPECT_TRUE(Parametros.EMP_Estatal[4]);
    EXPECT_FALSE(Parametros.EMP_Federal[4]);
    EXPECT_EQ(presupuestoEstatal(), Decimal(15000)); // April's, the one month counted
    cierra(meses);
    meses = opcion<frmPersonalizarMesPpto>("frmPersonalizarMesPpto", "frmPersonalizarMesPpto");
    ASSERT_NE(meses, nullptr);
    EXPECT_EQ(meses->fg->TextMatrix(4, frmPersonalizarMesPpto::kEstatal), QStringLiteral("1"));
    EXPECT_EQ(meses->fg->TextMatrix(3, frmPersonalizarMesPpto::kEstatal), QStringLiteral("0"));
    cierra(meses);

    // The account levels' names.
    const auto etiquetasDelReporte = [this] {
        auto* w = opcion<VentanaReporteCompras>("REPCOMPROMETIDO", "frmReporteComprometido");
        QStringList etiquetas;
        if (!w) return etiquetas;
        for (int i = 0; i < 2; ++i)
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblCuenta_%1").arg(i))) etiquetas << l->text();
        cierra(w);
        return etiquetas;
    };
    const QStringList antes = etiquetasDelReporte();
    ASSERT_EQ(antes.size(), 2) << mensajes().toStdString();
    auto* nombres =
        opcion<frmPersonalizarNombreNiveles>("frmPersonalizarNombreNiveles", "frmPersonalizarNombreNiveles");
    ASSERT_NE(nombres, nullptr) << mensajes().toStdString();
    ASSERT_TRUE(nombres->fg->hasFocus());
    ASSERT_EQ(nombres->fg->Row(), 1);
    ASSERT_EQ(nombres->fg->Col(), int(frmPersonalizarNombreNiveles::kNombre));
    EXPECT_EQ(nombres->fg->TextMatrix(1, frmPersonalizarNombreNiveles::kCaracteres), QStringLiteral("4"));
    celda(QStringLiteral("CAPITULO"));
    celda(QStringLiteral("CONCEPTO"));
    ui.clear();
    teclaEn(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(
        mensajes(),
        QStringLiteral("Los nombres de los niveles se guardaron. Se mostrarán la próxima vez que entre al sistema."));
    EXPECT_EQ(texto(QStringLiteral("SELECT EMP_CtaNivel1 || '/' || EMP_CtaNivel2 FROM GEN_Empresa_EtiquetasNombres "
                                   "WHERE EMP_Clave = ?"),
                    {gEmpClave}),
              QStringLiteral("CAPITULO/CONCEPTO"));
    cierra(nombres);
    EXPECT_EQ(etiquetasDelReporte(), antes); // this session keeps what it read at login

    // The next login shows them.
    QPointer<frmMAIN> principal = arranque.principal();
    principal->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return principal.isNull() || !principal->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(entra());
    EXPECT_EQ(etiquetasDelReporte(), (QStringList{QStringLiteral("CAPITULO"), QStringLiteral("CONCEPTO")}));
}

} // namespace
} // namespace talvero::test
