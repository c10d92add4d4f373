// The purchasing road, end to end, on the demo company a clerk finds after
// scripts/prepare-demo.sh: the program started, the company chosen, ADMIN logged in, and every
// window of the road opened from its menu option and worked with the keyboard and the mouse as
// a clerk does (QTest), on SQLite and on PostgreSQL. After each step the stored figures are
// checked: the request's and the order's status, the commitment, the stock, the kardex, the
// journal lines and their balance. It ends with the receipt's screen total, its journal credit
// and its commitment release equal to the cent.
#include "demo_prueba.h"
#include "recorrido_demo.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/settings.h"
#include "core/platform/ui/grid.h"
#include "catalogs/proveedores.h"
#include "catalogs/ui/frmagrupproducto.h"
#include "catalogs/ui/frmalmacen.h"
#include "catalogs/ui/frmproducto.h"
#include "catalogs/ui/mantdirecdepa.h"
#include "catalogs/ui/mantproveedores.h"
#include "catalogs/ui/ventananivellinea.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/frmautusuariocaja.h"
#include "core/ui/frmformatoimpresion.h"
#include "inventory/entradacompra.h"
#include "inventory/movimientoalmacen.h"
#include "inventory/requisicion.h"
#include "inventory/ui/entradaxcompra.h"
#include "inventory/ui/frmmovimientoalmacen.h"
#include "inventory/ui/capinvfisico.h"
#include "inventory/ui/frmrequisiciones.h"
#include "inventory/ui/panelfiltros.h"
#include "inventory/ui/procesosinventario.h"
#include "inventory/ui/ventanasreporte.h"
#include "accounting/ui/cont_genpoliza.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/arranque.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmempresas.h"
#include "mainwin/ui/frmlogin.h"
#include "mainwin/ui/frmmain.h"
#include "purchasing/ui/scuadrocot.h"
#include "purchasing/ui/sgensolcot.h"
#include "purchasing/ui/solcotizacion.h"
#include "purchasing/ui/sordencompra.h"
#include "purchasing/ui/sordencompra1.h"
#include "requests/ui/frmimpresionsms.h"
#include "requests/ui/solicautcompras.h"
#include "requests/ui/solicautdireccion.h"
#include "requests/ui/solmaterial.h"
#include "support/ventanas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvero {
void RegistraAreas();
// Failed assertions on amounts print the amount.
inline void PrintTo(const Decimal& d, std::ostream* os)
{
    *os << d.toString().toStdString();
}
} // namespace talvero

namespace talvero::test {
namespace {

class RecorridoComprasTest : public RecorridoDemoTest {
protected:
    void TearDown() override
    {
        conta.close();
        RecorridoDemoTest::TearDown();
    }

    // ---- What a clerk does -------------------------------------------------------------------
    // A box typed into (what it held replaced) and left with Tab.
    static void teclea(QWidget* caja, const QString& texto)
    {
        ASSERT_NE(caja, nullptr);
        caja->window()->activateWindow();
        QApplication::setActiveWindow(caja->window());
        caja->setFocus(Qt::TabFocusReason);
        asienta();
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caja, texto);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : caja, Qt::Key_Tab);
        asienta();
    }
    // A box emptied and left with Tab.
    static void vacia(QWidget* caja)
    {
        ASSERT_NE(caja, nullptr);
        QApplication::setActiveWindow(caja->window());
        caja->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClick(caja, Qt::Key_Tab);
        asienta();
    }
    // A request list's hours emptied ("from the first hour"): the list proposes 7:00 on, and the
    // road may run before seven.
    static void todoElDia(VentanaListaSolicitudes* w)
    {
        if (w->filtro->txtHoraINI) vacia(w->filtro->txtHoraINI);
    }
    // Keys typed where the focus is (a grid cell's editor once it opens), then Enter.
    static void escribe(const QString& texto)
    {
        for (QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void enter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        asienta();
    }
    static void pulsa(QWidget* boton)
    {
        ASSERT_NE(boton, nullptr);
        ASSERT_TRUE(boton->isEnabled()) << boton->objectName().toStdString();
        QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
        asienta();
    }
    // A window left as a clerk leaves it: Esc where the focus is, then its frame's close box
    // when it is still there.
    static void sal(QWidget* w)
    {
        QPointer<QWidget> ventana = w;
        QWidget* foco = QApplication::focusWidget();
        if (foco && w->isAncestorOf(foco)) {
            QTest::keyClick(foco, Qt::Key_Escape);
            asienta();
        }
        if (!ventana) return;
        if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
            marco->close();
        else
            ventana->close();
        asienta();
    }
    // A menu option of the main window, and the window it opened.
    template <class V> V* opcion(const char* clave, const char* ventana)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(clave));
        asienta();
        auto* w = qobject_cast<V*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
        if (w) {
            w->activateWindow();
            QApplication::setActiveWindow(w->window());
        }
        return w;
    }
    // The passcode dialog of a list, typed and accepted with Enter.
    static void daClave(const QString& clave)
    {
        alAbrir<FrmAutUsuarioCaja>([clave](FrmAutUsuarioCaja* d) {
            QTest::keyClicks(d->txtCONTRASENA, clave);
            QTest::keyClick(d->txtCONTRASENA, Qt::Key_Return);
            if (d->isVisible() && d->btnACEPTAR->isEnabled()) d->btnACEPTAR->click();
        });
    }
    // The printer and layout chooser: the print preview and the layout named.
    static void eligeFormato(const QString& formato)
    {
        alAbrir<FrmFormatoImpresion>([formato](FrmFormatoImpresion* d) {
            d->cmbImpresora->setCurrentText(QString::fromLatin1(kVistaPrevia));
            if (!formato.isEmpty()) d->cmbFormato->setCurrentText(formato);
            QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        });
    }

    // ---- Stored figures ----------------------------------------------------------------------
    QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    Decimal importe(const QString& sql, const QVariantList& valores = {})
    {
        return MenuModulo::NzDecimal(valor(sql, valores));
    }
    int entero(const QString& sql, const QVariantList& valores = {}) { return valor(sql, valores).toInt(); }
    QString texto(const QString& sql, const QVariantList& valores = {})
    {
        return MenuModulo::NzTexto(valor(sql, valores)).trimmed();
    }
    QString mensajes() const { return ui.messages().join(u'|'); }

    // ---- The road ----------------------------------------------------------------------------
    void entra();
    void catalogos();
    void capturaSolicitud();
    void reimprimeSolicitud();
    void autorizaSolicitud();
    void cotiza();
    void contestaCotizaciones();
    void comparaCotizaciones();
    void emiteOrden();
    void recibeOrden();
    void requisicion();
    void devolucion();
    void otraSalida();
    void reportesDeExistencias();
    void procesaPendientes();
    void reconstruyeKardex();
    void polizaDeEntradas();
    void inventarioFisico();

    QList<PrintJob> trabajos;
    QString sublinea;                                    // the sub-line the road adds
    QString producto = QStringLiteral("01 05 001 0001"); // the product it adds in it
    qint32 proveedor = 0;                                // the supplier it adds
    qint32 solicitud = 0;                                // the request the road follows
    qint32 compras = 0;                                  // its purchasing number
    qint32 orden = 0;                                    // the purchase order
    qint32 entrada = 0;                                  // its receipt
    Decimal totalEntrada;                                // the receipt's TOTAL ENTRADA as the window shows it
    qint32 requisicionRecorrido = 0;                     // the requisition of part of it
    Decimal comprometidoAntesDePoliza;                   // the order's commitment before the journal run
    db::Connection conta;                                // the demo's accounting database
    Decimal existencia(const char* producto, int almacen = 1)
    {
        return importe(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = ? AND "
                                      "EXI_AAAAMMProceso = 999999 AND ALM_Clave = ?"),
                       {QString::fromLatin1(producto), almacen});
    }
    // Rows typed into a stock document's grid: product, Enter on to the quantity, the quantity,
    // Enter to the next row.
    static void renglones(FlexGrid* g, int columnaCantidad, const QList<std::pair<const char*, const char*>>& lineas)
    {
        g->setFocus(Qt::OtherFocusReason);
        int fila = 1;
        for (const auto& [codigo, cantidad] : lineas) {
            SCOPED_TRACE(codigo);
            g->Select(fila, 0);
            QTest::keyClicks(g, QString::fromLatin1(codigo).left(1));
            escribe(QString::fromLatin1(codigo).mid(1));
            enter();
            for (int paso = 0; paso < 8 && g->Col() != columnaCantidad; ++paso)
                enter();
            ASSERT_EQ(g->Col(), columnaCantidad) << g->TextMatrix(fila, 1).toStdString();
            escribe(QString::fromLatin1(cantidad));
            enter();
            ++fila;
        }
    }
    // A grid cell typed as a clerk does: the cell chosen, the text typed, Enter.
    static void celda(FlexGrid* g, int fila, int col, const QString& texto)
    {
        g->setFocus(Qt::MouseFocusReason);
        g->Select(fila, col);
        asienta();
        escribe(texto);
        enter();
    }
};

// The company list, Enter on the demo company, ADMIN and its password in the login window.
void RecorridoComprasTest::entra()
{
    ASSERT_NO_FATAL_FAILURE(EntraAlDemo(arranque, ui));
    ASSERT_TRUE(gCnn.isOpen());
    EXPECT_EQ(gUsuarioID, 1);
    // What prints is kept here (the main window would show it in the print preview).
    sPrinter().setSalida([this](const PrintJob& trabajo) { trabajos.append(trabajo); });
}

// Text typed where the focus is, then Enter (names may carry letters of any kind).
// A grid catalog's new row is written as the clerk leaves it (Down from any of its cells).
static void dejaElRenglon()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    asienta();
}

static void nombre(const QString& texto)
{
    // The first key opens the cell's editor, which takes the rest.
    QTest::keyClicks(QApplication::focusWidget(), texto.left(1));
    QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    asienta();
}

// The catalogs the road needs: a sub-line under the line of materials, a unit, a product in the
// new sub-line (no supervisor passcode: the product is new), a supplier, a warehouse; and the
// directorate whose department asks.
void RecorridoComprasTest::catalogos()
{
    // The sub-line, from the lines' window.
    auto* lineas = opcion<frmLINEA>("LINSUB1", "frmLINEA");
    ASSERT_NE(lineas, nullptr) << mensajes().toStdString();
    int fila = -1;
    for (int r = 0; r < lineas->dtb->Rows(); ++r)
        if (lineas->dtb->TextMatrix(r, 0).trimmed() == QStringLiteral("2000")) fila = r;
    ASSERT_GE(fila, 0);
    lineas->dtb->setFocus(Qt::MouseFocusReason);
    lineas->dtb->Select(fila, 0);
    pulsa(lineas->btnSiguiente);
    QPointer<VentanaNivelLinea> sub = VentanaNivelLinea::Abierta(2);
    ASSERT_NE(sub, nullptr) << mensajes().toStdString();
    QApplication::setActiveWindow(sub->window());
    const int nuevas = sub->TotalREG->text().toInt();
    pulsa(sub->BtnBarra1->boton(barra::Otro));
    sublinea = sub->dtb->TextMatrix(nuevas, 0).trimmed();
    ASSERT_FALSE(sublinea.isEmpty()) << mensajes().toStdString();
    sub->dtb->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(sub->dtb, Qt::Key_Return);
    nombre(QStringLiteral("MATERIAL DE SENALAMIENTO VIAL"));
    dejaElRenglon();
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM GEN_SubLinea WHERE LIN_Clave = 2000 AND SLI_Clave = ?"),
                     {sublinea.toInt()}),
              1)
        << mensajes().toStdString();
    sal(sub);

    // The unit.
    auto* u = opcion<frmUNIDADINV>("UNIDINV1", "frmUNIDADINV");
    ASSERT_NE(u, nullptr) << mensajes().toStdString();
    pulsa(u->BtnBarra1->boton(barra::Alta));
    const QString unidad = u->dtb->TextMatrix(u->dtb->Row(), 0).trimmed();
    QTest::keyClick(u->dtb, Qt::Key_Return);
    nombre(QStringLiteral("CARRETE"));
    dejaElRenglon();
    EXPECT_EQ(texto(QStringLiteral("SELECT UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = ?"), {unidad.toInt()}),
              QStringLiteral("CARRETE"))
        << mensajes().toStdString();
    sal(u);

    // The product, in the new sub-line: a new product asks for no passcode.
    auto* p = opcion<frmPRODUCTO>("Productos1", "frmPRODUCTO");
    ASSERT_NE(p, nullptr) << mensajes().toStdString();
    pulsa(p->BtnBarra1->boton(barra::Alta));
    teclea(p->RtxtPRD_Codigo, producto);
    teclea(p->RtxtPRD_Descripcion, QStringLiteral("CINTA DE PRECAUCION 300 M"));
    teclea(p->RtxtNivel.at(0), QStringLiteral("2000"));
    teclea(p->RtxtNivel.at(1), sublinea);
    teclea(p->RtxtPRD_UnidadCompra, unidad);
    teclea(p->RtxtPRD_UnidadVenta, unidad);
    ui.clear();
    pulsa(p->BtnBarra1->boton(barra::Guardar));
    EXPECT_FALSE(mensajes().contains(QStringLiteral("contraseña del Supervisor"))) << mensajes().toStdString();
    EXPECT_EQ(entero(QStringLiteral("SELECT SLI_Clave FROM GEN_Producto WHERE PRD_Codigo = ?"), {producto}),
              sublinea.toInt())
        << mensajes().toStdString();
    sal(p);

    // The supplier, with its tax id and its ledger account.
    auto* v = opcion<MantProveedores>("MantProv1", "MantProveedores");
    ASSERT_NE(v, nullptr) << mensajes().toStdString();
    if (!v->MensajeALTA->isVisible()) pulsa(v->BtnBarra1->boton(barra::Alta));
    proveedor = v->rtxtbox1[cajaProveedor::Clave]->text().toInt();
    // In the order Tab takes on screen.
    const QList<std::pair<int, const char*>> campos{{cajaProveedor::Nombre, "SENALES Y SEGURIDAD DEL BAJIO SA DE CV"},
                                                    {cajaProveedor::Calle, "Av. 5 de Febrero"},
                                                    {cajaProveedor::NumExterior, "1420"},
                                                    {cajaProveedor::Ciudad, "QUERETARO"},
                                                    {cajaProveedor::Telefono, "442 216 7700"},
                                                    {cajaProveedor::Fax, "442 216 7701"},
                                                    {cajaProveedor::RFC, "SSB060315AB7"}};
    ui.clear();
    pulsa(v->Option1[1]); // Nacional
    for (const auto& [caja, valor] : campos)
        teclea(v->rtxtbox1[caja], QString::fromLatin1(valor));
    // Its state (Querétaro, the 22nd), its kind (EMPRESA) and its group (goods), chosen in their
    // lists with the arrow keys.
    for (const auto& [lista, pasos] : {std::pair{2, 22}, std::pair{0, 2}, std::pair{1, 1}}) {
        sText* l = v->combo1[lista];
        l->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < pasos; ++i)
            QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Tab);
        asienta();
    }
    const QStringList cuenta{QStringLiteral("2112"), QStringLiteral("001"), QStringLiteral("001")};
    for (int i = 0; i < v->txtCuentaContable.size() && i < cuenta.size(); ++i)
        teclea(v->txtCuentaContable.at(i), cuenta.at(i));
    // A new supplier is stored with Otro, which opens the next one.
    pulsa(v->BtnBarra1->boton(v->BtnBarra1->boton(barra::Guardar)->isEnabled() ? barra::Guardar : barra::Otro));
    EXPECT_EQ(texto(QStringLiteral("SELECT PRO_RFC FROM GEN_Proveedor WHERE PRO_Clave = ?"), {proveedor}),
              QStringLiteral("SSB060315AB7"))
        << mensajes().toStdString();
    // The Alta proposed the catalog's first currency, though the supplier shown before had none.
    EXPECT_EQ(entero(QStringLiteral("SELECT PRO_TipoMoneda FROM GEN_Proveedor WHERE PRO_Clave = ?"), {proveedor}), 1);
    sal(v);

    // The warehouse, confirmed by its account's name.
    auto* a = opcion<frmALMACEN>("Inventario1", "frmALMACEN");
    ASSERT_NE(a, nullptr) << mensajes().toStdString();
    pulsa(a->BtnBarra1->boton(barra::Alta));
    const int almacen = a->dtb->TextMatrix(a->dtb->Row(), 0).toInt();
    QTest::keyClick(a->dtb, Qt::Key_Return);
    nombre(QStringLiteral("ALMACEN DE OBRA"));
    for (int i = 0; i < 3; ++i)
        enter();
    ui.responde(QStringLiteral("El nombre de la cuenta seleccionada es"), vbYes);
    nombre(QStringLiteral("1115 001 003"));
    dejaElRenglon();
    EXPECT_EQ(texto(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"), {almacen}),
              QStringLiteral("ALMACEN DE OBRA"))
        << mensajes().toStdString();
    sal(a);

    // The directorate of the general management, with its departments.
    auto* d = opcion<MantDirecDepa>("DIRECCDEPA", "MantDirecDepa");
    ASSERT_NE(d, nullptr) << mensajes().toStdString();
    teclea(d->ClaveDire, QStringLiteral("1"));
    EXPECT_EQ(d->NombreDire->text(), QStringLiteral("DIRECCIÓN GENERAL"));
    EXPECT_EQ(d->FG->TextMatrix(1, 1).trimmed(), QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    sal(d);
}

// A request of three lines (paper, the new product, a service) for the purchasing department, for the leak
// crew whose alternate budget item is the stationery account: saved.
void RecorridoComprasTest::capturaSolicitud()
{
    // The request takes the folio after the demo's.
    const int siguiente = entero(QStringLiteral("SELECT MAX(SMSC_Consecutivo) FROM COM_SolicMaterialC")) + 1;
    auto* w = opcion<Solmaterial>("SolMat1", "Solmaterial");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    w->txtConsecutivo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->txtConsecutivo, Qt::Key_Tab);
    asienta();
    ASSERT_TRUE(w->MensajeALTA->isVisibleTo(w)) << mensajes().toStdString();
    solicitud = w->txtConsecutivo->text().toInt();
    EXPECT_EQ(solicitud, siguiente);
    teclea(w->txtClaveDire, QStringLiteral("1"));
    teclea(w->txtClaveSubDire, QStringLiteral("1"));
    teclea(w->txtClaveDepa, QStringLiteral("1"));
    // The department's cost centre: function, directorate, department.
    ASSERT_GE(w->txtCentroCOSTO.size(), 3);
    EXPECT_EQ((QStringList{w->txtCentroCOSTO.at(0)->text(), w->txtCentroCOSTO.at(1)->text(),
                           w->txtCentroCOSTO.at(2)->text()}),
              (QStringList{QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("001")}));
    EXPECT_TRUE(w->txtCentroCOSTO.at(0)->isVisibleTo(w));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblNOMCTAS"))->text().trimmed(),
              QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    teclea(w->TxtSolicitud.at(1), QStringLiteral("1"));
    teclea(w->stxtCES1, QStringLiteral("3"));

    const SolicitudMaterial& s = w->Logica();
    const struct {
        const char* codigo;
        const char* cantidad;
    } lineas[] = {{"01 01 001 0001", "20"}, {"01 05 001 0001", "4"}, {"03 01 002 0001", "1"}};
    w->FG->setFocus(Qt::TabFocusReason);
    int fila = 1;
    for (const auto& l : lineas) {
        SCOPED_TRACE(l.codigo);
        ASSERT_EQ(w->FG->Row(), fila) << mensajes().toStdString();
        ASSERT_EQ(w->FG->Col(), 0);
        escribe(QString::fromLatin1(l.codigo));
        enter();
        // The destination's alternate item is the whole account.
        EXPECT_EQ((QStringList{w->FG->TextMatrix(fila, s.col.cuenta), w->FG->TextMatrix(fila, s.col.cuenta + 1),
                               w->FG->TextMatrix(fila, s.col.cuenta + 2)}),
                  (QStringList{QStringLiteral("5121"), QStringLiteral("001"), QStringLiteral("001")}));
        // Enter accepts each proposed account segment, on to the quantity; the company charges
        // each line to a goal and activity of the department's centre (its first goal's first).
        ASSERT_GE(s.col.meta, 0);
        for (int paso = 0; paso < 8 && w->FG->Col() != s.col.cantidad; ++paso) {
            if (w->FG->Col() == s.col.meta || w->FG->Col() == s.col.actividad) escribe(QStringLiteral("1"));
            enter();
        }
        ASSERT_EQ(w->FG->Col(), s.col.cantidad) << mensajes().toStdString();
        escribe(QString::fromLatin1(l.cantidad));
        enter();
        ++fila;
    }
    ui.responde(QStringLiteral("Deseas Imprimir la Solicitud"), vbNo);
    pulsa(w->BtnBarra1->boton(barra::Guardar));
    EXPECT_EQ(
        entero(QStringLiteral("SELECT SMSC_Situacion FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {solicitud}),
        1)
        << mensajes().toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT SMSC_CentroCosto FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
                    {solicitud}),
              QStringLiteral("01 01 001"));
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = ? AND "
                                    "SMSD_Cuenta = '5121 001 001' AND SMSD_CCostos = '01 01 001'"),
                     {solicitud}),
              3);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialDxMetas WHERE SMSC_Consecutivo = ? AND "
                                    "SMSD_Meta = 1 AND SMSD_Actividad = 1"),
                     {solicitud}),
              3);
    pulsa(w->BtnBarra1->boton(barra::Cerrar));
}

// The request printed again from its reprint window, through the layout chooser.
void RecorridoComprasTest::reimprimeSolicitud()
{
    auto* w = opcion<frmImpresionSMS>("IMPRIMESMS", "frmImpresionSMS");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    teclea(w->txtConsecutivo, QString::number(solicitud));
    ASSERT_EQ(w->FG->TextMatrix(1, 0).trimmed(), QStringLiteral("01 01 001 0001"));
    eligeFormato(QStringLiteral("Solicitud de materiales"));
    trabajos.clear();
    pulsa(w->btnIMPRIMIR);
    ASSERT_EQ(trabajos.size(), 1) << mensajes().toStdString();
    EXPECT_TRUE(trabajos.first().pageText(1).contains(QStringLiteral("HOJAS BLANCAS TAMAÑO CARTA")));
    pulsa(w->btnSalir);
}

// The sub-directorate's list, then the directorate's, each after its passcode, authorise the
// request; the directorate's authorisation hands it to purchasing with the next purchasing
// number.
void RecorridoComprasTest::autorizaSolicitud()
{
    const struct {
        const char* opcion;
        const char* ventana;
        const char* clave;
        int situacion;
    } listas[] = {{"SUBDIRECCION0", "SolicAutSubDIRECCION", "Subdir01", 5},
                  {"Direccion1", "SolicAutDIRECCION", "Direc01", 2}};
    for (const auto& l : listas) {
        SCOPED_TRACE(l.ventana);
        auto* w = opcion<VentanaListaSolicitudes>(l.opcion, l.ventana);
        ASSERT_NE(w, nullptr) << mensajes().toStdString();
        teclea(w->filtro->txtClaveDire, QStringLiteral("1"));
        if (w->filtro->txtClaveSubDire->isEnabled()) teclea(w->filtro->txtClaveSubDire, QStringLiteral("1"));
        todoElDia(w);
        pulsa(w->btnPROCESAR);
        int fila = 0;
        for (int r = 1; r <= w->RenglonesListados(); ++r)
            if (w->FG->TextMatrix(r, 0).toInt() == solicitud) fila = r;
        ASSERT_GT(fila, 0) << mensajes().toStdString();
        daClave(QString::fromLatin1(l.clave));
        w->FG->setFocus(Qt::OtherFocusReason);
        w->FG->setRow(fila);
        QTest::keyClick(w->FG, Qt::Key_Return);
        asienta();
        auto* s = qobject_cast<Solmaterial*>(Despachador::VentanaAbierta(QStringLiteral("Solmaterial")));
        ASSERT_NE(s, nullptr) << mensajes().toStdString();
        ASSERT_EQ(s->txtConsecutivo->text().toInt(), solicitud);
        QApplication::setActiveWindow(s->window());
        pulsa(s->Option3.at(l.situacion));
        ui.clear();
        pulsa(s->BtnBarra1->boton(barra::Guardar));
        EXPECT_FALSE(ui.messages().contains(QStringLiteral("Debe indicar el centro de costos completo.")));
        EXPECT_EQ(entero(QStringLiteral("SELECT SMSC_Situacion FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
                         {solicitud}),
                  l.situacion)
            << mensajes().toStdString();
        if (Despachador::VentanaAbierta(QStringLiteral("Solmaterial"))) pulsa(s->BtnBarra1->boton(barra::Cerrar));
        if (Despachador::VentanaAbierta(QString::fromLatin1(l.ventana))) sal(w);
        asienta();
    }
    // Received by purchasing: the next purchasing number.
    EXPECT_EQ(
        entero(QStringLiteral("SELECT SMSC_ConsecCOM FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {solicitud}),
        entero(QStringLiteral("SELECT MAX(SMSC_ConsecCOM) FROM COM_SolicMaterialC WHERE SMSC_Consecutivo <> ?"),
               {solicitud}) +
            1);
}

// Purchasing takes the request: its person assigned in the purchasing list (its passcode), and
// Enter on the request opens the quotation generation, where three suppliers get their quotation
// requests.
void RecorridoComprasTest::cotiza()
{
    compras =
        entero(QStringLiteral("SELECT SMSC_ConsecCOM FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {solicitud});
    auto* w = opcion<SolicAutCOMPRASSub>("Compras1", "SolicAutCOMPRASSub");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    todoElDia(w);
    pulsa(w->btnPROCESAR);
    int fila = 0;
    for (int r = 1; r <= w->RenglonesListados(); ++r)
        if (w->FG->TextMatrix(r, 0).toInt() == solicitud) fila = r;
    ASSERT_GT(fila, 0) << mensajes().toStdString();
    w->FG->setFocus(Qt::OtherFocusReason);
    w->FG->setRow(fila);
    QTest::keyClick(w->FG, Qt::Key_F9);
    auto* d = w->findChild<SolicAutCOMPRAS1*>();
    ASSERT_NE(d, nullptr);
    QApplication::setActiveWindow(d);
    QTest::keyClicks(d->txtCONTRASENA, QStringLiteral("Compras22"));
    QTest::keyClick(d->txtCONTRASENA, Qt::Key_Return);
    ASSERT_TRUE(d->txtClavePERSONA->hasFocus()) << mensajes().toStdString();
    QTest::keyClicks(d->txtClavePERSONA, QStringLiteral("1"));
    QTest::keyClick(d->txtClavePERSONA, Qt::Key_Tab);
    pulsa(d->btnACEPTAR);
    EXPECT_EQ(
        texto(QStringLiteral("SELECT SMSC_Recibio FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {solicitud}),
        QStringLiteral("JUAN CARLOS PÉREZ LUNA"));

    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->FG->setFocus(Qt::OtherFocusReason);
    w->FG->setRow(fila);
    QTest::keyClick(w->FG, Qt::Key_Return);
    asienta();
    auto* g = qobject_cast<SGenSolCOT*>(Despachador::VentanaAbierta(QStringLiteral("SGenSolCOT")));
    ASSERT_NE(g, nullptr) << mensajes().toStdString();
    QApplication::setActiveWindow(g->window());
    ASSERT_EQ(g->RenglonesCargados(), 3);
    teclea(g->txtProveedor[0], QStringLiteral("901"));
    teclea(g->txtProveedor[1], QStringLiteral("1"));
    teclea(g->txtProveedor[2], QString::number(proveedor));
    teclea(g->txtProveedor[3], QString());
    ui.escribe(QStringLiteral("Texto"), QStringLiteral("ENTREGA EN ALMACÉN GENERAL"));
    ui.responde(QStringLiteral("Verifique que todos los datos estén correctos para generar e imprimir"), vbYes);
    pulsa(g->btnGENERAR);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ? AND SCOC_Grupo = 1"),
                     {compras}),
              3)
        << mensajes().toStdString();
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = ? AND "
                                    "SMSD_Estatus = '*'"),
                     {solicitud}),
              3);
    pulsa(g->btnSALIR);
    if (Despachador::VentanaAbierta(QStringLiteral("SolicAutCOMPRASSub"))) sal(w);
}

// Each supplier's answer typed into the answer window: its prices, who quoted, its payment terms.
void RecorridoComprasTest::contestaCotizaciones()
{
    const struct {
        int numero;
        const char* precios[3];
    } respuestas[] = {{1, {"95", "1180", "3500"}}, {2, {"99", "1250", "3900"}}, {3, {"101", "1300", "3650"}}};
    auto* w = opcion<SolCotizacion>("Compras2", "SolCotizacion");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    for (const auto& r : respuestas) {
        SCOPED_TRACE(r.numero);
        teclea(w->txtConsecutivo, QString::number(compras));
        teclea(w->txtGRUPO, QStringLiteral("1"));
        teclea(w->txtNUMERO, QString::number(r.numero));
        ASSERT_EQ(w->lblSolicitud->text().toInt(), solicitud) << mensajes().toStdString();
        for (int fila = 1; fila <= 3; ++fila) {
            celda(w->FG, fila, SolCotizacion::ColMarca, QStringLiteral("GENERICA"));
            celda(w->FG, fila, SolCotizacion::ColPrecio, QString::fromLatin1(r.precios[fila - 1]));
        }
        const QStringList datos{QStringLiteral("VENTAS MOSTRADOR"),
                                QStringLiteral("1"),
                                QStringLiteral("CONTADO"),
                                QStringLiteral("PRECIOS NETOS"),
                                QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                                QStringLiteral("10:30")};
        for (int i = 0; i < datos.size(); ++i)
            teclea(w->txtDatos[size_t(i)], datos.at(i));
        pulsa(w->btnFormaPago);
        teclea(w->txtFormaPago[0], QStringLiteral("4"));
        teclea(w->txtMonedaFormaPago, QStringLiteral("1"));
        pulsa(w->btnFormaPagoOK);
        pulsa(w->BtnBarra1->boton(barra::Guardar));
        EXPECT_EQ(importe(QStringLiteral("SELECT SCOC_PrecioUNITARIO FROM COM_SolicCOTD WHERE SMSC_ConsecCOM = ? AND "
                                         "SCOC_Grupo = 1 AND SCOC_Numero = ? AND SCOC_Renglon = 1"),
                          {compras, r.numero}),
                  *Decimal::parse(QString::fromLatin1(r.precios[0])))
            << mensajes().toStdString();
    }
    sal(w);
}

// The comparison table of the group, printed after its signatures: who prepared it and who
// authorises it.
void RecorridoComprasTest::comparaCotizaciones()
{
    ui.clear();
    auto* w = opcion<SCuadroCot>("Compras3", "SCuadroCot");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    teclea(w->txtConsecutivo, QString::number(compras));
    teclea(w->txtGRUPO, QStringLiteral("1"));
    ASSERT_EQ(w->lblFolioSol->text().toInt(), solicitud) << mensajes().toStdString();
    alAbrir<SCuadroCot1>([](SCuadroCot1* d) {
        QTest::keyClicks(d->txtClavePERSONA, QStringLiteral("1"));
        QTest::keyClick(d->txtClavePERSONA, Qt::Key_Tab);
        QTest::keyClicks(d->txtClaveAutorizo, QStringLiteral("1"));
        QTest::keyClick(d->txtClaveAutorizo, Qt::Key_Tab);
        QTest::mouseClick(d->btnACEPTAR, Qt::LeftButton);
    });
    trabajos.clear();
    pulsa(w->btnIMPRIMIR);
    ASSERT_EQ(trabajos.size(), 1) << mensajes().toStdString();
    EXPECT_EQ(
        texto(QStringLiteral("SELECT SCOC_ElabCuadro FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ? AND SCOC_Numero = 1"),
              {compras}),
        QStringLiteral("JUAN CARLOS PÉREZ LUNA"));
    sal(w);
}

// The order of the awarded quotation (the cheapest supplier's), its additional data and its
// printout: issued, it commits the budget.
void RecorridoComprasTest::emiteOrden()
{
    const Decimal antes = importe(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido WHERE "
                                                 "PRE_Cuenta = '5121 001 001' AND PRE_CCosto = '01 01 001'"));
    auto* w = opcion<SOrdenCOMPRA>("OrdenCOMPRA1", "SOrdenCOMPRA");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    teclea(w->txtConsecutivo, QString::number(compras));
    teclea(w->txtGRUPO, QStringLiteral("1"));
    teclea(w->txtNUMERO, QStringLiteral("1"));
    ASSERT_EQ(w->FG->TextMatrix(1, 0).trimmed(), QStringLiteral("01 01 001 0001")) << mensajes().toStdString();
    const Decimal total = GLOBALES::ValorMoneda(w->lblTotal->text());
    EXPECT_EQ(total, *Decimal::parse(u"11739.20")); // (20 x 95 + 4 x 1,180 + 3,500) + 16 %
    alAbrir<SOrdenCOMPRA1>([](SOrdenCOMPRA1* d) {
        d->txtAutoriza->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d->txtAutoriza, QStringLiteral("ING. ROBERTO SALINAS GARZA"));
        // The request's programme and sub-programme are proposed; the order asks for no work.
        EXPECT_FALSE(d->txtPrograma->text().isEmpty());
        QTest::mouseClick(d->btnACEPTAR, Qt::LeftButton);
    });
    eligeFormato(QStringLiteral("Orden de compra"));
    trabajos.clear();
    pulsa(w->btnIMPRIMIR);
    orden = w->lblFolioORDEN->text().toInt();
    ASSERT_GT(orden, 0) << mensajes().toStdString();
    EXPECT_FALSE(ui.messages().contains(QStringLiteral("No ha especificado el programa, subprograma o la obra, ¿desea "
                                                       "continuar?")));
    EXPECT_EQ(w->lblAutorizo->text(), QStringLiteral("ING. ROBERTO SALINAS GARZA"));
    EXPECT_EQ(trabajos.size(), 1);
    EXPECT_EQ(importe(QStringLiteral("SELECT SUM(ORDC_Total) FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ?"), {orden}),
              total);
    EXPECT_EQ(
        entero(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {solicitud}),
        orden);
    // The budget committed: the whole order, in the account and cost centre of its lines.
    EXPECT_EQ(importe(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido WHERE "
                                     "PRE_Cuenta = '5121 001 001' AND PRE_CCosto = '01 01 001'")) -
                  antes,
              total);
    sal(w);
}

// The whole order received at the general warehouse: the supplier's 5 % discount, the freight
// invoiced with its tax, the supplier's invoice for what is to be paid; saved, then posted.
void RecorridoComprasTest::recibeOrden()
{
    using namespace exc;
    auto* w = opcion<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    // The window opens on the latest receipt, a stored one of an earlier day: its date stays.
    EXPECT_FALSE(ui.messages().join(u'|').contains(QStringLiteral("La fecha mínima de proceso")));
    pulsa(w->BtnBarra1->boton(barra::Alta));
    ASSERT_TRUE(w->MensajeALTA->isVisible()) << mensajes().toStdString();
    entrada = w->rtxtbox1[kFolio]->text().toInt();
    teclea(w->rtxtbox1[kOrden], QString::number(orden));
    ASSERT_EQ(w->FG->TextMatrix(1, cProd).trimmed(), QStringLiteral("01 01 001 0001")) << mensajes().toStdString();
    EXPECT_EQ(w->FG->TextMatrix(1, cRecibido), QStringLiteral("20"));
    teclea(w->rtxtbox1[kFlete], QStringLiteral("150"));
    teclea(w->rtxtbox1[kIvaFlete], QStringLiteral("24"));
    pulsa(w->Option1[0]); // "Flete Facturado"
    teclea(w->rtxtbox1[kReferencia], QStringLiteral("FAC PSC-4471"));
    totalEntrada = GLOBALES::ValorMoneda(w->Label3.at(5)->text());
    // (1,900 + 4,720 + 3,500) less 5 % = 9,614.00; its tax 1,538.24; freight 150 + 24.
    EXPECT_EQ(totalEntrada, *Decimal::parse(u"11326.24")) << w->Label3.at(5)->text().toStdString();
    EXPECT_EQ(w->Label3.at(6)->text(), QStringLiteral("506.00")); // the supplier's 5 % off 10,120.00

    pulsa(w->cmdFacturas);
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    celda(w->fgFacturas, 1, fFactura, QStringLiteral("PSC-4471"));
    celda(w->fgFacturas, 1, fFecha, hoy);
    celda(w->fgFacturas, 1, fVencimiento, QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    celda(w->fgFacturas, 1, fPorIva, QStringLiteral("16"));
    celda(w->fgFacturas, 1, fImporte, totalEntrada.toString(2));
    celda(w->fgFacturas, 1, fDirectorio, QStringLiteral("1"));
    pulsa(w->cmdAceptarFac);
    ui.clear();
    pulsa(w->BtnBarra1->boton(barra::Guardar));
    ASSERT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ?"), {entrada}),
              QString())
        << mensajes().toStdString();
    ASSERT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ?"), {entrada}), 1)
        << mensajes().toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {orden}),
              QStringLiteral("T"));
    EXPECT_EQ(importe(QStringLiteral("SELECT SUM(CXP_Importe) FROM CXP_DetalleFacturas WHERE CXP_Tipo = 1 AND "
                                     "CXP_Folio = ?"),
                      {entrada}),
              totalEntrada);

    const Decimal antes = importe(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = "
                                                 "'01 01 001 0001' AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1"));
    ui.responde(QStringLiteral("DESEA ACTUALIZAR LA ENTRADA POR COMPRA"), vbYes);
    pulsa(w->Command5);
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ?"), {entrada}),
              QStringLiteral("A"))
        << mensajes().toStdString();
    EXPECT_TRUE(w->Frame5->isVisible());
    EXPECT_EQ(importe(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = "
                                     "'01 01 001 0001' AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1")) -
                  antes,
              Decimal(20));
    // The stock holds what the receipt cost (the demo keeps VAT in the cost): its kardex lines
    // add up to the screen's total, within the unit cost's thousandths.
    const Decimal kardex = importe(QStringLiteral("SELECT SUM(KAR_Importe) FROM INV_Kardex WHERE KAR_Folio = ? AND "
                                                  "KAR_Tipo = 1"),
                                   {entrada});
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_Folio = ? AND KAR_Tipo = 1"), {entrada}),
              3);
    EXPECT_LE((kardex - totalEntrada).abs(), *Decimal::parse(u"0.05")) << kardex.toString().toStdString();
    sal(w);
}

// A requisition of part of it to the leak crew, processed: the stock goes down, the lines carry
// the crew's alternate account and the department's cost centre.
void RecorridoComprasTest::requisicion()
{
    // ADMIN works every warehouse: it goes on with the new document.
    ui.responde(QStringLiteral("El  usuario actual no tiene asigando almacen"), vbYes);
    auto* w = opcion<VentanaRequisiciones>("Inventario5", "frmREQUISICIONES");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    if (!w->MensajeALTA->isVisible()) pulsa(w->BtnBarra1->boton(barra::Alta));
    ASSERT_TRUE(w->MensajeALTA->isVisible()) << mensajes().toStdString();
    requisicionRecorrido = w->stxtCES.at(rqa::kFolio)->text().toInt();
    teclea(w->stxtCES.at(rqa::kTipo), QStringLiteral("4"));
    teclea(w->stxtCES.at(rqa::kDestino), QStringLiteral("3"));
    teclea(w->stxtCES.at(rqa::kAlmacen), QStringLiteral("1"));
    // The header in the order Tab takes on screen: area, department, then who receives.
    teclea(w->txtClaveDire, QStringLiteral("1"));
    teclea(w->txtClaveDepa, QStringLiteral("1"));
    teclea(w->stxtCES.at(rqa::kRecibe), QStringLiteral("PEDRO MARTÍNEZ"));
    const Decimal papel = existencia("01 01 001 0001"), cinta = existencia("01 05 001 0001");
    renglones(w->FG, w->Logica().col.ColCantidad, {{"01 01 001 0001", "5"}, {"01 05 001 0001", "1"}});
    ui.clear();
    pulsa(w->btnPROCESAR);
    EXPECT_EQ(texto(QStringLiteral("SELECT CRQ_Estatus FROM INV_CuerpoRequisicion WHERE CRQ_Folio = ?"),
                    {requisicionRecorrido}),
              QStringLiteral("A"))
        << mensajes().toStdString();
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleRequisicion WHERE CRQ_Folio = ? AND DRQ_Cuenta = "
                                    "'5121 001 001' AND DRQ_CCosto = '01 01 001'"),
                     {requisicionRecorrido}),
              2);
    EXPECT_EQ(papel - existencia("01 01 001 0001"), Decimal(5));
    EXPECT_EQ(cinta - existencia("01 05 001 0001"), Decimal(1));
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_Folio = ? AND KAR_Tipo = 12"),
                     {requisicionRecorrido}),
              2);
    sal(w);
}

// Two packages of the paper come back from the crew.
void RecorridoComprasTest::devolucion()
{
    auto* w = opcion<frmDEVREQUISICIONES>("Inventario6", "frmDEVREQUISICIONES");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    if (w->BtnBarra1->boton(barra::Alta)->isEnabled()) pulsa(w->BtnBarra1->boton(barra::Alta));
    // The return's folio: the next one of its book.
    const qint32 folio = entero(QStringLiteral("SELECT COALESCE(MAX(CRQ_Folio), 0) + 1 FROM INV_CuerpoDEVREQUISICION"));
    teclea(w->stxtCES.at(mva::kTipo), QStringLiteral("2"));
    teclea(w->stxtCES.at(mva::kFolio), QString::number(folio));
    teclea(w->txtFolREQUISICION, QString::number(requisicionRecorrido));
    const Decimal antes = existencia("01 01 001 0001");
    renglones(w->FG, w->Logica().col.ColCantidad, {{"01 01 001 0001", "2"}});
    ui.clear();
    pulsa(w->btnPROCESAR);
    EXPECT_EQ(texto(QStringLiteral("SELECT CRQ_Estatus FROM INV_CuerpoDEVREQUISICION WHERE CRQ_Folio = ?"), {folio}),
              QStringLiteral("A"))
        << mensajes().toStdString();
    EXPECT_EQ(existencia("01 01 001 0001") - antes, Decimal(2));
    sal(w);
}

// One reel of tape lost: an other exit of the warehouse.
void RecorridoComprasTest::otraSalida()
{
    auto* w = opcion<frmOtrasEntradasSalidas>("Inventario7", "frmOtrasEntradasSalidas");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    if (w->BtnBarra1->boton(barra::Alta)->isEnabled()) pulsa(w->BtnBarra1->boton(barra::Alta));
    const qint32 folio = w->stxtCES.at(mva::kFolio)->text().toInt();
    pulsa(w->opcSALIDA);
    teclea(w->stxtCES.at(mva::kTipo), QStringLiteral("2"));
    teclea(w->stxtCES.at(mva::kOrigen), QStringLiteral("4"));
    teclea(w->stxtCES.at(mva::kAlmacen), QStringLiteral("1"));
    const Decimal antes = existencia("01 05 001 0001");
    renglones(w->FG, w->Logica().col.ColCantidad, {{"01 05 001 0001", "1"}});
    ui.clear();
    pulsa(w->btnPROCESAR);
    EXPECT_EQ(texto(QStringLiteral("SELECT CES_Estatus FROM INV_CuerpoEntradaSalida WHERE CES_Folio = ? AND TES_Tipo = "
                                   "'S'"),
                    {folio}),
              QStringLiteral("A"))
        << mensajes().toStdString();
    EXPECT_EQ(antes - existencia("01 05 001 0001"), Decimal(1));
    sal(w);
}

// The stock at today's date and the kardex report, printed from their report windows.
void RecorridoComprasTest::reportesDeExistencias()
{
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    auto* e = opcion<Inventario::ReporteInventarios>("RepInvfisico1", "ReporteInventarios");
    ASSERT_NE(e, nullptr) << mensajes().toStdString();
    teclea(e->panel->stextFECHA, hoy);
    trabajos.clear();
    pulsa(e->IMPRIMIR);
    ASSERT_EQ(trabajos.size(), 1) << mensajes().toStdString();
    EXPECT_TRUE(trabajos.first().pageText(1).contains(QStringLiteral("Relación de Existencias al")));
    QString paginas;
    for (int i = 1; i <= trabajos.first().pages.size(); ++i)
        paginas += trabajos.first().pageText(i);
    EXPECT_TRUE(paginas.contains(QStringLiteral("HOJAS BLANCAS TAMAÑO CARTA"))) << paginas.left(2000).toStdString();
    sal(e);

    auto* k = opcion<Inventario::Kardex>("RepInvfisico2", "Kardex");
    ASSERT_NE(k, nullptr) << mensajes().toStdString();
    trabajos.clear();
    pulsa(k->IMPRIMIR);
    ASSERT_EQ(trabajos.size(), 1) << mensajes().toStdString();
    paginas.clear();
    for (int i = 1; i <= trabajos.first().pages.size(); ++i)
        paginas += trabajos.first().pageText(i);
    EXPECT_TRUE(paginas.contains(QStringLiteral("Entrada por Compra"))) << paginas.left(2000).toStdString();
    sal(k);
}

// The documents the demo left captured, processed from their own windows: the receipt of part of
// order 7103 and requisitions 9002 and 9004.
void RecorridoComprasTest::procesaPendientes()
{
    auto* w = opcion<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    const qint32 pendiente =
        entero(QStringLiteral("SELECT MIN(CEC_Folio) FROM INV_CuerpoEntradaCompra WHERE CEC_Estatus = ''"));
    ASSERT_GT(pendiente, 0);
    teclea(w->rtxtbox1[exc::kFolio], QString::number(pendiente));
    ASSERT_TRUE(w->Command5->isEnabled()) << mensajes().toStdString();
    pulsa(w->Command5);
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ?"), {pendiente}),
              QStringLiteral("A"))
        << mensajes().toStdString();
    sal(w);

    auto* r = opcion<VentanaRequisiciones>("Inventario5", "frmREQUISICIONES");
    ASSERT_NE(r, nullptr) << mensajes().toStdString();
    QList<qint32> requisiciones;
    for (db::Recordset rs = gCnn.execute(
             QStringLiteral("SELECT CRQ_Folio FROM INV_CuerpoRequisicion WHERE CRQ_Estatus = '' ORDER BY CRQ_Folio"));
         !rs.eof(); rs.moveNext())
        requisiciones << rs.value(0).toInt();
    ASSERT_EQ(requisiciones, (QList<qint32>{9002, 9004}));
    for (qint32 folio : requisiciones) {
        SCOPED_TRACE(folio);
        ui.clear();
        teclea(r->stxtCES.at(rqa::kFolio), QString::number(folio));
        ASSERT_TRUE(r->btnPROCESAR->isEnabled()) << mensajes().toStdString();
        pulsa(r->btnPROCESAR);
        EXPECT_EQ(texto(QStringLiteral("SELECT CRQ_Estatus FROM INV_CuerpoRequisicion WHERE CRQ_Folio = ?"), {folio}),
                  QStringLiteral("A"))
            << mensajes().toStdString();
    }
    sal(r);
}

// The kardex rebuilt from the process date: the receipt's stock value stays what its posting
// gave it, the stock stays.
void RecorridoComprasTest::reconstruyeKardex()
{
    const auto figuras = [this] {
        return QStringList{importe(QStringLiteral("SELECT SUM(KAR_Importe) FROM INV_Kardex WHERE KAR_Folio = ? AND "
                                                  "KAR_Tipo = 1"),
                                   {entrada})
                               .toString(2),
                           existencia("01 01 001 0001").toString(4), existencia("01 05 001 0001").toString(4)};
    };
    const QStringList antes = figuras();
    auto* w = opcion<Inventario::GeneracionKARDEX>("GeneracionKARDEX", "GeneracionKARDEX");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    ui.responde(QStringLiteral("Desea GENERAR el KARDEX?"), vbYes);
    ui.clear();
    pulsa(w->Procesar);
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("Proceso Concluido satisfactoriamente.........")))
        << mensajes().toStdString();
    EXPECT_EQ(figuras(), antes);
    sal(w);
}

// The journal entry of the day's receipts from "Póliza para Brelith": the road's receipt debits
// the warehouse with what it cost and credits the supplier with its TOTAL ENTRADA; the order is
// released and concluded.
void RecorridoComprasTest::polizaDeEntradas()
{
    comprometidoAntesDePoliza = importe(
        QStringLiteral("SELECT PRE_Importe FROM COM_CorviPresupuestoComprometido WHERE PRE_Cuenta = '5121 001 001' AND "
                       "PRE_CCosto = '01 01 001'"));
    auto* w = opcion<Cont_GenPoliza>("mnuPolizaConta", "Cont_GenPoliza");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    EXPECT_TRUE(w->optTipoPolizaEntrada->isChecked());
    teclea(w->txtNUMERO, QStringLiteral("501"));
    teclea(w->txtConcepto, QStringLiteral("ENTRADAS DEL DIA"));
    ui.clear();
    QWidget* generar = nullptr;
    for (QToolBar* barra : w->findChildren<QToolBar*>())
        if (QWidget* b = barra->widgetForAction(w->herramientaGenerar)) generar = b;
    ASSERT_NE(generar, nullptr);
    pulsa(generar);
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("1 Pólizas de entrada generada correctamente")))
        << mensajes().toStdString();
    EXPECT_EQ(
        entero(QStringLiteral("SELECT CEC_PolizaGenerada FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ?"), {entrada}),
        1);
    conta.open(demo->infoContable());
    const auto suma = [this](const char* lado) {
        return MenuModulo::NzDecimal(
            conta
                .execute(QStringLiteral("SELECT SUM(PIMP) FROM \"Polizas Diario\" WHERE PNPOL = "
                                        "501 AND PDH = ?"),
                         {QString::fromLatin1(lado)})
                .value(0));
    };
    EXPECT_EQ(suma("D"), suma("H"));
    const Decimal abono = MenuModulo::NzDecimal(
        conta
            .execute(QStringLiteral("SELECT PIMP FROM \"Polizas Diario\" WHERE PNPOL = 501 AND PDH = 'H' AND PBCU = ?"),
                     {QStringLiteral("E%1").arg(entrada)})
            .value(0));
    EXPECT_EQ(abono, totalEntrada);
    const Decimal cargo = MenuModulo::NzDecimal(
        conta
            .execute(QStringLiteral("SELECT SUM(PIMP) FROM \"Polizas Diario\" WHERE PNPOL = 501 AND PDH = 'D' AND "
                                    "PBCU = ? AND PCUENTA = '1115 001 001'"),
                     {QStringLiteral("E%1").arg(entrada)})
            .value(0));
    EXPECT_EQ(cargo, totalEntrada); // the demo keeps VAT in its stock's cost
    // The order: recorded paid in total with what the receipt is owed, its commitment gone.
    EXPECT_EQ(texto(QStringLiteral("SELECT PAG_Estatus FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = ?"), {orden}),
              QStringLiteral("T"));
    sal(w);
}

// A physical count of the paper in the general warehouse: one package short. The differences are
// printed and the adjustment takes the stock down to what was counted.
void RecorridoComprasTest::inventarioFisico()
{
    auto* l = opcion<Inventario::ListadoTomaInvFisico>("Invfisico1", "ListadoTomaInvFisico");
    ASSERT_NE(l, nullptr) << mensajes().toStdString();
    trabajos.clear();
    pulsa(l->IMPRIMIR);
    EXPECT_EQ(trabajos.size(), 1) << mensajes().toStdString();
    sal(l);

    const Decimal teorica = existencia("01 01 001 0001");
    auto* c = opcion<Inventario::CapInvFisico>("Invfisico2", "CapInvFisico");
    ASSERT_NE(c, nullptr) << mensajes().toStdString();
    if (c->BtnBarra1->boton(barra::Alta)->isEnabled()) pulsa(c->BtnBarra1->boton(barra::Alta));
    const QString conteo = c->txtFolio->text();
    teclea(c->txtAlmacen, QStringLiteral("1"));
    c->FG->setFocus(Qt::OtherFocusReason);
    c->FG->Select(1, Inventario::CapInvFisico::Clave);
    QTest::keyClicks(c->FG, QStringLiteral("0"));
    escribe(QStringLiteral("1 01 001 0001"));
    enter();
    for (int paso = 0; paso < 4 && c->FG->Col() != Inventario::CapInvFisico::Fisica; ++paso)
        enter();
    ASSERT_EQ(c->FG->Col(), int(Inventario::CapInvFisico::Fisica)) << mensajes().toStdString();
    EXPECT_EQ(GLOBALES::ValorMoneda(c->FG->TextMatrix(1, Inventario::CapInvFisico::Teorica)), teorica);
    escribe((teorica - Decimal(1)).toString());
    enter();
    pulsa(c->BtnBarra1->boton(barra::Guardar));
    EXPECT_EQ(importe(QStringLiteral("SELECT DIF_ExiFisica FROM INV_DetalleInventarioFisico WHERE CIF_Folio = ?"),
                      {conteo.toInt()}),
              teorica - Decimal(1))
        << mensajes().toStdString();
    sal(c);

    auto* d = opcion<Inventario::DiferenciasInvFisico>("Invfisico4", "DiferenciasInvFisico");
    ASSERT_NE(d, nullptr) << mensajes().toStdString();
    teclea(d->sText1, conteo);
    ui.responde(QStringLiteral("¿Desea Realizar el Proceso de diferencias"), vbYes);
    trabajos.clear();
    pulsa(d->IMPRIMIR);
    EXPECT_EQ(trabajos.size(), 1) << mensajes().toStdString();
    sal(d);

    QPointer<Inventario::AjustesInvFisico> a = opcion<Inventario::AjustesInvFisico>("APLInvfisico", "AjustesInvFisico");
    ASSERT_NE(a, nullptr) << mensajes().toStdString();
    ui.clear();
    ui.responde(QStringLiteral("¿Desea Ajustar el INVENTARIO TEÓRICO?"), vbYes);
    pulsa(a->Actualizar);
    EXPECT_EQ(existencia("01 01 001 0001"), teorica - Decimal(1)) << mensajes().toStdString();
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_Tipo = 99 AND PRD_Codigo = "
                                    "'01 01 001 0001'")),
              1);
    if (a) sal(a); // the adjustment closes its window when it ends
}

TEST_F(RecorridoComprasTest, ElCaminoDeLaCompra)
{
    ASSERT_NO_FATAL_FAILURE(entra());
    ASSERT_NO_FATAL_FAILURE(catalogos());
    ASSERT_NO_FATAL_FAILURE(capturaSolicitud());
    ASSERT_NO_FATAL_FAILURE(reimprimeSolicitud());
    ASSERT_NO_FATAL_FAILURE(autorizaSolicitud());
    ASSERT_NO_FATAL_FAILURE(cotiza());
    ASSERT_NO_FATAL_FAILURE(contestaCotizaciones());
    ASSERT_NO_FATAL_FAILURE(comparaCotizaciones());
    ASSERT_NO_FATAL_FAILURE(emiteOrden());
    ASSERT_NO_FATAL_FAILURE(recibeOrden());
    ASSERT_NO_FATAL_FAILURE(requisicion());
    ASSERT_NO_FATAL_FAILURE(devolucion());
    ASSERT_NO_FATAL_FAILURE(otraSalida());
    ASSERT_NO_FATAL_FAILURE(reportesDeExistencias());
    ASSERT_NO_FATAL_FAILURE(procesaPendientes());
    ASSERT_NO_FATAL_FAILURE(reconstruyeKardex());
    ASSERT_NO_FATAL_FAILURE(polizaDeEntradas());
    ASSERT_NO_FATAL_FAILURE(inventarioFisico());

    // One figure for one thing: what the receipt window showed is what the journal credited the
    // supplier and what the posting released of the order's commitment, to the cent; the order,
    // fully received, keeps nothing committed.
    EXPECT_EQ(importe(QStringLiteral("SELECT SUM(RCO_Importe) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = ? AND "
                                     "RCO_Origen = 'OC' AND RCO_Poliza = '501'"),
                      {orden}),
              totalEntrada);
    EXPECT_EQ(
        importe(QStringLiteral("SELECT PAG_ImportePagado FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = ?"), {orden}),
        totalEntrada);
    EXPECT_EQ(comprometidoAntesDePoliza -
                  importe(QStringLiteral("SELECT PRE_Importe FROM COM_CorviPresupuestoComprometido WHERE PRE_Cuenta = "
                                         "'5121 001 001' AND PRE_CCosto = '01 01 001'")),
              importe(QStringLiteral("SELECT SUM(ORDC_Total) FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ?"), {orden}));
}

// The demo as a clerk finds it: the kardex rebuild waits for the documents left captured (the
// receipt of part of order 7103 and requisitions 9002 and 9004); each processes from its own
// window, with the accounts and centres it was captured with, and the rebuild then runs.
TEST_F(RecorridoComprasTest, LosDocumentosPendientesDelDemoSeProcesanYElKardexSeReconstruye)
{
    ASSERT_NO_FATAL_FAILURE(entra());
    auto* w = opcion<Inventario::GeneracionKARDEX>("GeneracionKARDEX", "GeneracionKARDEX");
    ASSERT_NE(w, nullptr) << mensajes().toStdString();
    ui.responde(QStringLiteral("Desea GENERAR el KARDEX?"), vbYes);
    ui.clear();
    pulsa(w->Procesar);
    EXPECT_TRUE(ui.messages().join(u'|').contains(QStringLiteral("Existen documentos sin procesar")))
        << mensajes().toStdString();
    sal(w);

    ASSERT_NO_FATAL_FAILURE(procesaPendientes());
    EXPECT_FALSE(ui.messages().join(u'|').contains(QStringLiteral("estan incorrectos"))) << mensajes().toStdString();
    ASSERT_NO_FATAL_FAILURE(reconstruyeKardex());
}

} // namespace
} // namespace talvero::test
