// The request window itself, driven offscreen inside a main window: the menu options that open
// it, what each opener's route leaves open on a loaded request, a request typed key by key and
// saved, and the stock-purchase passcode dialog.
#include "principal_prueba.h"
#include "solicitudes_fixture.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/platform/settings.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/archivoclave.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/registro_solicitudes.h"
#include "requests/ui/solicitautstock.h"
#include "requests/ui/solmaterial.h"
#include "requests/ui/solmaterial1.h"
#include "support/cajas_reales.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace talvero::test {
namespace {

using namespace sms;

class VentanaTest : public SolicitudesTest, protected PrincipalPrueba {
protected:
    void SetUp() override
    {
        SolicitudesTest::SetUp();
        gBaseContableDisponible = true;
        gDirectorioPrograma = carpeta.path() + u'/';
        setSettingsFile(carpeta.filePath(QStringLiteral("settings.ini")));
        abrePrincipal();
    }
    void TearDown() override
    {
        cierra();
        cierraPrincipal();
        setSettingsFile(QString());
        SolicitudesTest::TearDown();
    }

    Solmaterial* ventana()
    {
        return qobject_cast<Solmaterial*>(Despachador::VentanaAbierta(QStringLiteral("Solmaterial")));
    }
    void cierra()
    {
        mdi->closeAllSubWindows();
        asienta();
        gModoCompras = gModoDireccion = gModoSubDireccion = gSolicitudDeContrato = false;
        gSolicitudPorAbrir = 0;
    }
    void guardada(qint32 folio, int situacion, int tipo, qint32 compras = 0)
    {
        ejecuta(
            QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, DYD_ClaveDire, "
                           "DYD_ClaveDepa, SMSC_Situacion, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, TOD_Clave, "
                           "SMSC_ParaUsoEn, PRO_Clave, SMSC_ConsecCOM) VALUES (?, 0, 10, 101001, ?, ?, 2, 1, 1, ?, ?)"),
            {folio, situacion, tipo, tipo >= 3 ? 1 : 0, compras > 0 ? QVariant(compras) : QVariant()});
        ejecuta(
            QStringLiteral("INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, "
                           "SMSD_Cantidad, SMSD_PrecioUNITARIO, SMSD_Importe) VALUES (?, 1, 'PAP-001', 4, 25, 100)"),
            {folio});
    }
    // A key box typed into and left as a user does.
    // Keys typed where the focus is, as on a desktop (a grid cell's editor once it opens).
    static void escribe(const QString& texto)
    {
        for (QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void teclea(QLineEdit* caja, const QString& texto)
    {
        caja->setFocus(Qt::MouseFocusReason);
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Tab);
    }
    // Runs `haz` once the window's modal dialog is open: polls the event loop, since what opens
    // the dialog may itself process events before the dialog's own loop starts.
    template <typename Dialogo, typename Haz> static void cuandoAbra(QObject* dueno, Haz haz, int intentos = 500)
    {
        QTimer::singleShot(10, dueno, [dueno, haz, intentos] {
            auto* d = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
            if (d == nullptr || !d->isVisible()) {
                if (intentos > 0)
                    cuandoAbra<Dialogo>(dueno, haz, intentos - 1);
                else
                    ADD_FAILURE() << "the dialog never opened";
                return;
            }
            QApplication::setActiveWindow(d);
            haz(d);
        });
    }
    // The capture window opened from its menu, without the accounting link, on a new request (the
    // folio box left as the window proposed it).
    Solmaterial* nuevaSolicitud()
    {
        Parametros.EMP_EnlaceContable = false;
        Despachador::EjecutaOpcion(QStringLiteral("SolMat1"));
        Solmaterial* w = ventana();
        if (!w) return nullptr;
        QApplication::setActiveWindow(principal.get());
        w->txtConsecutivo->setFocus();
        QTest::keyClick(w->txtConsecutivo, Qt::Key_Tab);
        return w;
    }
    // The header a new request needs before its lines: directorate, department, type, destination.
    static void encabezado(Solmaterial* w)
    {
        teclea(w->txtClaveDire, QStringLiteral("10"));
        teclea(w->txtClaveDepa, QStringLiteral("101001"));
        teclea(w->TxtSolicitud.at(1), QStringLiteral("1"));
        teclea(w->stxtCES1, QStringLiteral("1"));
    }
    QList<int> situacionesAbiertas()
    {
        QList<int> abiertas;
        for (int i = 1; i <= 5; ++i)
            if (ventana()->Option3.at(i)->isEnabled()) abiertas << i;
        return abiertas;
    }

    QTemporaryDir carpeta;
};

TEST_F(VentanaTest, MenuOptionsOpenTheRequestWindow)
{
    Despachador::EjecutaOpcion(QStringLiteral("SolMat1"));
    ASSERT_NE(ventana(), nullptr);
    EXPECT_FALSE(gModoCompras);
    EXPECT_EQ(ventana()->windowTitle(), QStringLiteral("Solicitud de MATERIALES y SERVICIOS"));
    cierra();
    Despachador::EjecutaOpcion(QStringLiteral("COMPRASSOL"));
    ASSERT_NE(ventana(), nullptr);
    EXPECT_TRUE(gModoCompras);
    // Purchasing works the grid of any request it opens.
    EXPECT_TRUE(ventana()->FG->isEnabled());
    cierra();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

// What each way of opening the window leaves open, with a request loaded.
TEST_F(VentanaTest, RoutesOfTheWindow)
{
    guardada(11, EnValoracion, Ordinaria);
    guardada(12, AutorizadaDireccion, Ordinaria, 5);
    guardada(13, AutorizadaDireccion, Contrato, 6);
    ejecuta(QStringLiteral("UPDATE COM_SolicMaterialD SET SMSD_Impuesto = 16 WHERE SMSC_Consecutivo = 13"));
    // The sub-directorate's and directorate's lists load the request after showing the window;
    // the purchasing list only shows it (the window loads the request it was handed).
    struct Ruta {
        const char* nombre;
        std::function<void()> modos;
        qint32 folio;
        bool porLista;
        bool buscaLaLista;
        bool rejilla;
        QList<int> situaciones;
        bool observaciones;
        bool orden;
    };
    const QList<Ruta> rutas{
        {"capture, stored in valuation", [] {}, 11, false, false, true, {}, false, false},
        {"sub-directorate list",
         [] { gModoSubDireccion = true; },
         11,
         true,
         true,
         true,
         {EnValoracion, Rechazada, Cancelada, AutorizadaSubdireccion},
         true,
         false},
        {"directorate list",
         [] { gModoDireccion = true; },
         11,
         true,
         true,
         true,
         {EnValoracion, AutorizadaDireccion, Cancelada},
         true,
         false},
        {"purchasing list, ordinary", [] { gModoCompras = true; }, 12, true, false, true, {Rechazada}, true, false},
        {"purchasing list, contract",
         [] { gModoCompras = true; },
         13,
         true,
         false,
         true,
         {Rechazada, Cancelada},
         true,
         true},
    };
    for (const Ruta& ruta : rutas) {
        SCOPED_TRACE(ruta.nombre);
        ui.clear();
        ruta.modos();
        if (ruta.porLista) {
            gSolicitudPorAbrir = ruta.folio;
            Despachador::AbreVentana(QStringLiteral("Solmaterial"));
            ASSERT_NE(ventana(), nullptr);
            if (ruta.buscaLaLista) {
                ventana()->txtConsecutivo->setText(QString::number(ruta.folio));
                ventana()->AbreSolicitud(ruta.folio);
            }
        } else {
            Despachador::EjecutaOpcion(QStringLiteral("SolMat1"));
            ASSERT_NE(ventana(), nullptr);
            ventana()->txtConsecutivo->setFocus();
            teclea(ventana()->txtConsecutivo, QString::number(ruta.folio));
        }
        Solmaterial* w = ventana();
        EXPECT_EQ(w->txtConsecutivo->text(), QString::number(ruta.folio));
        EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("PAP-001"));
        EXPECT_EQ(w->FG->isEnabled(), ruta.rejilla);
        EXPECT_EQ(situacionesAbiertas(), ruta.situaciones);
        EXPECT_EQ(w->txtObservaciones->isEnabled(), ruta.observaciones);
        EXPECT_EQ(w->btnOrdenCOMPRA->isEnabled(), ruta.orden);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        EXPECT_FALSE(w->Logica().HuboCambios);
        cierra();
        EXPECT_EQ(ventana(), nullptr);
    }
}

// A request typed key by key into the real window and saved with Guardar.
TEST_F(VentanaTest, RequestTypedIntoTheWindowIsSaved)
{
    Solmaterial* w = nuevaSolicitud();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->MensajeALTA->isVisibleTo(w));
    EXPECT_EQ(w->txtConsecutivo->text(), QStringLiteral("1"));
    teclea(w->txtClaveDire, QStringLiteral("10"));
    EXPECT_EQ(w->findChild<QLabel*>(lblNomTitDire)->text(), QStringLiteral("LIC. ANA RUIZ - ADMINISTRACIÓN"));
    teclea(w->txtClaveDepa, QStringLiteral("101001"));
    teclea(w->TxtSolicitud.at(1), QStringLiteral("1"));
    teclea(w->stxtCES1, QStringLiteral("1"));
    EXPECT_EQ(w->findChild<QLabel*>(slblCES1)->text(), QStringLiteral("PLANTA NORTE"));

    w->FG->setFocus();
    EXPECT_EQ(w->FG->Row(), 1);
    EXPECT_EQ(w->FG->Col(), 0);
    escribe(QStringLiteral("PAP-001"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->FG->TextMatrix(1, w->Logica().col.descripcion), QStringLiteral("HOJAS BOND CARTA"));
    EXPECT_EQ(w->FG->Col(), w->Logica().col.cantidad);
    escribe(QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->FG->Row(), 2);
    EXPECT_EQ(w->FG->Col(), 0);
    EXPECT_TRUE(w->BtnBarra1->upGUARDAR());

    emit w->BtnBarra1->btnGUARDARClick();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Deseas Imprimir la Solicitud ")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSD_Cantidad FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 1")), 12);
    // Closing a window without changes asks nothing and lets the folio go.
    cierra();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_FolioUtilizado")), 0);
}

// A product code the catalogue does not hold is refused under a message box that takes the
// keyboard, as a real one does: the refused cell stays the current one with the focus in the
// grid, so the code typed next lands in it and Enter checks it (it does not press the toolbar's
// Otro, which would ask to save).
TEST_F(VentanaTest, ARefusedProductCodeIsTypedAgainIntoItsCell)
{
    UiConCajasReales mensajes;
    ScopedUi instalada{&mensajes};
    Solmaterial* w = nuevaSolicitud();
    ASSERT_NE(w, nullptr);
    encabezado(w);
    w->FG->setFocus();
    asienta();
    ASSERT_EQ(QApplication::focusWidget(), w->FG);
    escribe(QStringLiteral("100.01"));
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(mensajes.messages(), QStringList{QStringLiteral("No existe el producto con el código 100.01...")});
    EXPECT_EQ(QApplication::focusWidget(), w->FG);
    EXPECT_EQ(w->FG->Row(), 1);
    EXPECT_EQ(w->FG->Col(), 0);
    EXPECT_EQ(w->FG->TextMatrix(1, 0), QString());
    escribe(QStringLiteral("PAP-001"));
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("PAP-001"));
    EXPECT_EQ(w->FG->TextMatrix(1, w->Logica().col.descripcion), QStringLiteral("HOJAS BOND CARTA"));
    EXPECT_EQ(w->FG->Col(), w->Logica().col.cantidad);
    EXPECT_EQ(mensajes.messages().size(), 1) << mensajes.messages().join(u'|').toStdString();
}

// Leaving the folio box on the request already on screen loads nothing over it: the products
// the reorder generation puts into a window just opened (whose load only proposed a folio), and
// a quantity changed in a stored request just loaded, stay.
TEST_F(VentanaTest, LeavingTheFolioBoxKeepsTheRowsOnScreen)
{
    Despachador::EjecutaOpcion(QStringLiteral("SolMat1"));
    Solmaterial* w = ventana();
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(principal.get());
    const int cantidad = w->Logica().col.cantidad;
    w->Logica().GeneraSolicitud(
        {{2, QStringLiteral("PAP-001"), Decimal(4)}, {2, QStringLiteral("PAP-002"), Decimal(6)}}, 9);
    EXPECT_TRUE(w->MensajeALTA->isVisibleTo(w)); // a new request, begun
    const QString folio = w->txtConsecutivo->text();
    w->txtConsecutivo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w->txtConsecutivo, Qt::Key_Tab);
    EXPECT_EQ(w->txtConsecutivo->text(), folio);
    EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("PAP-001"));
    EXPECT_EQ(w->FG->TextMatrix(2, 0), QStringLiteral("PAP-002"));
    EXPECT_EQ(w->FG->TextMatrix(2, cantidad), QStringLiteral("6"));
    EXPECT_EQ(w->TxtSolicitud.at(1)->text(), QStringLiteral("2"));
    EXPECT_FALSE(w->TxtSolicitud.at(1)->isEnabled());
    cierra();

    guardada(11, EnValoracion, Ordinaria);
    Despachador::EjecutaOpcion(QStringLiteral("SolMat1"));
    w = ventana();
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(principal.get());
    teclea(w->txtConsecutivo, QStringLiteral("11"));
    ASSERT_EQ(w->FG->TextMatrix(1, cantidad), QStringLiteral("4.00"));
    w->FG->setTextMatrix(1, cantidad, QStringLiteral("7"));
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        w->txtConsecutivo->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w->txtConsecutivo, Qt::Key_Tab);
        EXPECT_EQ(w->txtConsecutivo->text(), QStringLiteral("11"));
        EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("PAP-001"));
        EXPECT_EQ(w->FG->TextMatrix(1, cantidad), QStringLiteral("7"));
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

// A click on an empty row below the row being typed takes the cursor back to that row, to the
// quantity it still lacks: its product is not typed over.
TEST_F(VentanaTest, AClickBelowTheRowBeingTypedKeepsItsProduct)
{
    Solmaterial* w = nuevaSolicitud();
    ASSERT_NE(w, nullptr);
    encabezado(w);
    w->FG->setFocus();
    escribe(QStringLiteral("PAP-001"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const int cantidad = w->Logica().col.cantidad;
    ASSERT_EQ(w->FG->Col(), cantidad);
    if (w->FG->Rows() < 5) w->FG->setRows(5);
    const QRect celda = w->FG->visualRect(w->FG->model()->index(3, 0));
    QTest::mouseClick(w->FG->viewport(), Qt::LeftButton, {}, celda.center());
    asienta();
    EXPECT_EQ(w->FG->Row(), 1);
    EXPECT_EQ(w->FG->Col(), cantidad);
    EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("PAP-001"));
}

// A save the window refuses keeps the request on screen as it was: refused for its cost centre
// (not complete) or because purchasing quoted it meanwhile, its lines stay, and the folio box
// the save goes back to proposes no other folio over it, so leaving it loads nothing.
TEST_F(VentanaTest, ARefusedSaveKeepsTheRequestOnScreen)
{
    guardada(11, EnValoracion, Ordinaria);
    // Budgets by account and cost centre: with the link the header shows the centre boxes, and
    // the centre is what the save asks for first.
    Parametros.EMP_PttosValidarSoloCuenta = false;
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    for (const bool enlace : {true, false}) {
        SCOPED_TRACE(enlace);
        Parametros.EMP_EnlaceContable = enlace;
        Despachador::EjecutaOpcion(QStringLiteral("SolMat1"));
        Solmaterial* w = ventana();
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(principal.get());
        teclea(w->txtConsecutivo, QStringLiteral("11"));
        const int cantidad = w->Logica().col.cantidad;
        ASSERT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("PAP-001")) << ui.messages().join(u'|').toStdString();
        // With the link the request is refused for its cost centre (it names none); without
        // it, because purchasing made a quotation request of it meanwhile.
        if (!enlace)
            ejecuta(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                                   "SMSC_Consecutivo) SELECT 1, 1, 1, MIN(PRO_Clave), 11 FROM GEN_Proveedor"));
        w->Logica().HuboCambios = true;
        ui.clear();
        emit w->BtnBarra1->btnGUARDARClick();
        asienta();
        EXPECT_EQ(ui.messages(),
                  QStringList{enlace ? QStringLiteral("Debe indicar el centro de costos completo.")
                                     : QStringLiteral("No se puede MODIFICAR la SMS porque ya tiene solicitud de "
                                                      "cotización. Verifique.")});
        EXPECT_EQ(w->txtConsecutivo->text(), QStringLiteral("11"));
        EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("PAP-001"));
        EXPECT_EQ(w->FG->TextMatrix(1, cantidad), QStringLiteral("4.00"));
        if (!enlace) {
            // The clerk leaves the folio box the save sent him to: the same request, intact.
            ASSERT_EQ(QApplication::focusWidget(), w->txtConsecutivo);
            QTest::keyClick(w->txtConsecutivo, Qt::Key_Tab);
            asienta();
            EXPECT_EQ(w->txtConsecutivo->text(), QStringLiteral("11"));
            EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("PAP-001"));
            EXPECT_EQ(w->FG->TextMatrix(1, cantidad), QStringLiteral("4.00"));
        }
        w->Logica().HuboCambios = false;
        cierra();
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 11")), 1);
}

// The assignment dialog over the request window: what is typed there reaches the request.
TEST_F(VentanaTest, AssignmentDialogAcceptsCompleteTerms)
{
    Parametros.EMP_EnlaceContable = false;
    Despachador::EjecutaOpcion(QStringLiteral("SolMat1"));
    Solmaterial* w = ventana();
    ASSERT_NE(w, nullptr);
    cuandoAbra<SolMaterial1>(w, [w](SolMaterial1* d) {
        EXPECT_EQ(d, w->DialogoAsignacion());
        teclea(d->txtMotivoASIGNACION, QStringLiteral("ÚNICO DISTRIBUIDOR"));
        teclea(d->txtClavePROVEEDOR, QStringLiteral("2"));
        EXPECT_EQ(d->lblTelPROVEEDOR->text(), QStringLiteral("442 212 02"));
        teclea(d->txtFormaPago.at(0), QStringLiteral("4"));
        EXPECT_EQ(d->lblFormaPago.at(0)->text(), QStringLiteral("CONTADO"));
        QTest::mouseClick(d->btnACEPTAR, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible()); // no currency yet
        teclea(d->txtMonedaFormaPago, QStringLiteral("1"));
        QTest::mouseClick(d->btnACEPTAR, Qt::LeftButton);
    });
    // Leaving the empty folio box starts the new request (and disables the button): the header
    // is typed first, as a user would, in its order on screen (Tab after the department goes on
    // to where the goods are delivered and used).
    w->txtClaveDire->setFocus(Qt::TabFocusReason);
    asienta();
    teclea(w->txtClaveDire, QStringLiteral("10"));
    teclea(w->txtClaveDepa, QStringLiteral("101001"));
    teclea(w->TxtSolicitud.at(1), QStringLiteral("1"));
    teclea(w->stxtCES1, QStringLiteral("1"));
    asienta();
    w->btnCUADRO->setEnabled(true);
    QTest::mouseClick(w->btnCUADRO, Qt::LeftButton);
    EXPECT_TRUE(w->Logica().Asignacion.chAplicar);
    EXPECT_EQ(w->txtClavePROVEEDOR->text(), QStringLiteral("2"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Los datos estan incompletos. Verifique")});
}

// The stock-purchase passcode: the file is made when missing and only the fallback opens it;
// three wrong entries close it unanswered; an accepted passcode can be changed.
TEST_F(VentanaTest, StockPurchasePasscode)
{
    const QString ruta = carpeta.filePath(QLatin1String(kArchivoAutStock));
    // Unset by default: no fallback at all.
    EXPECT_TRUE(ClaveRespaldo(QLatin1String(kArchivoAutStock), QString()).isEmpty());
    SaveSetting(QStringLiteral("Claves"), QStringLiteral("AutSTOCK"), QStringLiteral("MAESTRA"));
    {
        SolicAutSTOCK d(ruta, ClaveRespaldo(QLatin1String(kArchivoAutStock), QString()));
        d.show();
        EXPECT_TRUE(QFile::exists(ruta));
        QTest::keyClicks(d.txtCONTRASENA, QStringLiteral("maestra"));
        QTest::keyClick(d.txtCONTRASENA, Qt::Key_Return);
        ASSERT_TRUE(d.btnACEPTAR->isEnabled());
        QTest::mouseClick(d.btnCONTRASENA, Qt::LeftButton);
        QTest::keyClicks(d.txtCONTRASENA1, QStringLiteral("Stock24"));
        QTest::keyClick(d.txtCONTRASENA1, Qt::Key_Return);
        QTest::keyClicks(d.txtCONTRASENA2, QStringLiteral("Stock24"));
        QTest::keyClick(d.txtCONTRASENA2, Qt::Key_Return);
        QTest::mouseClick(d.btnACEPTAR1, Qt::LeftButton);
        EXPECT_EQ(LeeArchivoClave(ruta), QStringLiteral("Stock24"));
    }
    {
        SolicAutSTOCK d(ruta, ClaveRespaldo(QLatin1String(kArchivoAutStock), QString()));
        d.show();
        for (const char* intento : {"Stock23", "stock24", "X"}) {
            d.txtCONTRASENA->clear();
            QTest::keyClicks(d.txtCONTRASENA, QString::fromLatin1(intento));
            QTest::keyClick(d.txtCONTRASENA, Qt::Key_Return);
        }
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(ui.lastMessage().text,
                  QStringLiteral("Solo se aceptan 3 intentos, LO SIENTO LAS CONTRASEÑAS QUE DIO SON INCORRECTAS"));
    }

    // On the request window: ticked, asked, refused: unticked again.
    Parametros.EMP_EnlaceContable = false;
    Despachador::EjecutaOpcion(QStringLiteral("SolMat1"));
    Solmaterial* w = ventana();
    ASSERT_NE(w, nullptr);
    w->chkValidaPresupuesto->setVisible(true);
    w->chkValidaPresupuesto->setEnabled(true);
    cuandoAbra<SolicAutSTOCK>(w, [](SolicAutSTOCK* d) {
        EXPECT_EQ(d->lblSolicitud->text(), QStringLiteral("1"));
        QTest::keyClicks(d->txtCONTRASENA, QStringLiteral("Stock24"));
        QTest::keyClick(d->txtCONTRASENA, Qt::Key_Return);
        QTest::mouseClick(d->btnACEPTAR, Qt::LeftButton);
    });
    ui.answer(vbYes);
    QTest::mouseClick(w->chkValidaPresupuesto, Qt::LeftButton);
    EXPECT_TRUE(w->chkValidaPresupuesto->isChecked());
    EXPECT_EQ(w->lblPASSWORD->text(), QStringLiteral("OK"));
}

} // namespace
} // namespace talvero::test
