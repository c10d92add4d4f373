// Not a test: a program (cotizaciones_demo) that shows one quotation window inside a main window
// on the tests' small company, in the state a person would see it at work, so it can be looked
// at. It reuses the tests' company fixture, hence the test form. Run with
//
//     TALVERO_VENTANA=SGenSolCOT [TALVERO_SEGUNDOS=20] build/tests/cotizaciones_demo
//
// TALVERO_VENTANA: SGenSolCOT (a request handed over, suppliers typed), SolCotizacion (an answer
// loaded), FormaPago (the same with its payment terms frame open), SCuadroCot (a group loaded),
// SCuadroCot1 (the signatures dialog), vista-solicitud, vista-respuesta, vista-cuadro (the print
// preview of the printed request, answer and comparison table).
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/qtui.h"
#include "cotizaciones_fixture.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/ui/registro_compras.h"
#include "purchasing/ui/scuadrocot.h"
#include "purchasing/ui/sgensolcot.h"
#include "purchasing/ui/solcotizacion.h"
#include "support/principal_demo.h"

#include <QGroupBox>
#include <QTest>

namespace talvero::test {
namespace {

class MuestraCotizaciones : public CotizacionesDbTest {
protected:
    // Answers of the group: prices, brands and who quoted, all marked for the table.
    static void contesta()
    {
        const char* marcas[] = {"TOLTECA", "APASCO", "CRUZ AZUL"};
        for (int numero = 1; numero <= 3; ++numero) {
            gCnn.execute(QStringLiteral("UPDATE COM_SolicCOTD SET SCOC_PrecioUNITARIO = ? * (10 + SCOC_Renglon), "
                                        "SCOC_Importe = SCOC_Cantidad * ? * (10 + SCOC_Renglon), SCOC_Marca = ?, "
                                        "SCOC_TiempoENT = ? WHERE SCOC_Numero = ?"),
                         {10 - numero, 10 - numero, QString::fromLatin1(marcas[numero - 1]), numero * 2, numero});
            gCnn.execute(QStringLiteral("UPDATE COM_SolicCOTC SET SCOC_SenCuadro = 1, SCOC_Cotizo = 'ING. LUNA' WHERE "
                                        "SCOC_Numero = ?"),
                         {numero});
        }
    }
};

TEST_F(MuestraCotizaciones, MuestraVentana)
{
    const QString ventana = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("SGenSolCOT"));
    if (ventana != QStringLiteral("SGenSolCOT")) {
        generaGrupo();
        contesta();
    }
    QtUi qtUi;
    ScopedUi real(&qtUi);
    PrincipalDemo demo(QSize(1340, 760));
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasCompras();

    if (ventana == QStringLiteral("SGenSolCOT")) {
        Despachador::AbreVentana(QStringLiteral("SGenSolCOT"), {{QStringLiteral("txtConsecutivo"), kFolio}});
        asienta();
        auto* w = qobject_cast<SGenSolCOT*>(Despachador::VentanaAbierta(ventana));
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 3; ++i) {
            w->txtProveedor[i]->setEnabled(true);
            w->txtProveedor[i]->setText(QString::number(i * 2 + 1));
            w->txtProveedor[i]->BuscaClave();
        }
        w->txtProveedor[3]->setEnabled(true);
        w->txtProveedor[3]->setFocus();
    }
    if (ventana == QStringLiteral("SolCotizacion") || ventana == QStringLiteral("FormaPago") ||
        ventana == QStringLiteral("vista-respuesta")) {
        Despachador::EjecutaOpcion(QStringLiteral("Compras2"));
        auto* w = qobject_cast<SolCotizacion*>(Despachador::VentanaAbierta(QStringLiteral("SolCotizacion")));
        ASSERT_NE(w, nullptr);
        w->CargaLlave({kConsecutivo, 1, 2});
        if (ventana == QStringLiteral("FormaPago")) {
            w->btnFormaPago->Click();
            w->txtFormaPago[0]->setText(QStringLiteral("5"));
            w->txtPorc->setText(QStringLiteral("30"));
            w->txtPorc->editingFinished();
        }
        if (ventana == QStringLiteral("vista-respuesta")) w->Imprimir();
    }
    if (ventana == QStringLiteral("SCuadroCot") || ventana == QStringLiteral("SCuadroCot1") ||
        ventana == QStringLiteral("vista-cuadro")) {
        Despachador::EjecutaOpcion(QStringLiteral("Compras3"));
        auto* w = qobject_cast<SCuadroCot*>(Despachador::VentanaAbierta(QStringLiteral("SCuadroCot")));
        ASSERT_NE(w, nullptr);
        w->txtConsecutivo->setText(QString::number(kConsecutivo));
        w->txtGRUPO->setEnabled(true);
        w->txtGRUPO->setText(QStringLiteral("1"));
        w->txtGRUPO_LostFocus();
        if (ventana == QStringLiteral("SCuadroCot1")) {
            auto* dialogo = new SCuadroCot1(w, w);
            dialogo->setAttribute(Qt::WA_DeleteOnClose);
            dialogo->txtELABORO->setText(QStringLiteral("JUAN PEREZ"));
            dialogo->show();
        }
        if (ventana == QStringLiteral("vista-cuadro")) {
            CuadroCotizaciones::Grupo g = w->grupo();
            CuadroCotizaciones::Imprime(
                g, {QStringLiteral("JUAN PEREZ"), QStringLiteral("ING. RAUL DIAZ"), QStringLiteral("ADJUDICAR")},
                QDateTime::currentDateTime());
        }
    }
    if (ventana == QStringLiteral("vista-solicitud")) {
        SolicitudesCotizacion::Generacion g;
        SolicitudesCotizacion::CargaSolicitud(kFolio, g.solicitud);
        g.solicitud.grupo = 1;
        g.proveedores = {1, 2, 0, 0, 0, 0};
        g.ahora = QDateTime::currentDateTime();
        SolicitudesCotizacion::ImprimeSolicitudes(g, QStringLiteral("MATERIAL DE PRIMERA CALIDAD"));
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
