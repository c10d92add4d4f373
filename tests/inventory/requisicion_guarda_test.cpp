// The requisition's document cycle through the window logic: saved in one window and loaded in
// the other, a folio another workstation took meanwhile, the save's refusals in their order, a
// stored status never written over, the activity-log summary, and what a user bound to a
// warehouse finds.
#include "requisicion_fixture.h"

#include "core/platform/vbkeys.h"

namespace talvero::test {
namespace {

using namespace Inventario;

class Guardado : public RequisicionTest {
protected:
    // A requisition typed in a window: header, then (product, quantity) rows.
    void captura(VentanaEnMemoria& v, const QList<std::pair<int, const char*>>& renglones, int almacen = 1)
    {
        encabezado(v, almacen);
        Requisicion& r = *v;
        for (int i = 0; i < renglones.size(); ++i) {
            ASSERT_TRUE(r.TecleaCelda(i + 1, 0, codigo(renglones.at(i).first)))
                << ui.messages().join(u'|').toStdString();
            ASSERT_TRUE(r.TecleaCelda(i + 1, r.col.ColCantidad, QString::fromLatin1(renglones.at(i).second)))
                << ui.messages().join(u'|').toStdString();
        }
    }
    QStringList lineas(qint32 folio)
    {
        QStringList l;
        db::Recordset rs = gCnn.execute(
            QStringLiteral(
                "SELECT DRQ_Consecutivo, PRD_Codigo, DRQ_Cantidad, DRQ_Costo, DRQ_Importe, DRQ_Cuenta, "
                "DRQ_CCosto, ALM_Clave FROM INV_DetalleRequisicion WHERE CRQ_Folio = ? ORDER BY DRQ_Consecutivo"),
            {folio});
        for (; !rs.eof(); rs.moveNext())
            l << textoFila(rs);
        return l;
    }
};

// The grid's keys as each window takes them: Enter on the empty row after a line goes to the
// toolbar's Guardar; Ins opens a row in the classic window only; Esc on the first cell goes to
// the movement type, or is left to the grid when that box takes no focus; F2 off the product
// column is no lookup.
TEST_F(Guardado, LasTeclasDeLaRejillaComoLasTomaCadaVentana)
{
    existencia(1, 1, "10", "2.5");
    struct Caso {
        const char* nombre;
        const VarianteRequisicion& variante;
        bool tomaIns;
    };
    const Caso casos[] = {{"clásica", VarianteRequisicion::Clasica(), true},
                          {"nueva", VarianteRequisicion::Nueva(), false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        auto v = abre(k.variante);
        Requisicion& r = **v;
        encabezado(*v, 1);
        ASSERT_TRUE(r.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
        ASSERT_TRUE(r.TecleaCelda(1, r.col.ColCantidad, QStringLiteral("2")));

        v->rejilla.Select(2, 0);
        const int barras = v->ventana.focoBarra;
        int tecla = vbKeyReturn;
        r.TeclaEnRejilla(tecla);
        EXPECT_EQ(tecla, 0);
        EXPECT_EQ(v->ventana.barra.btnDEFAULT, 10);
        EXPECT_EQ(v->ventana.focoBarra, barras + 1);

        v->rejilla.Select(1, 0);
        tecla = vbKeyInsert;
        r.TeclaEnRejilla(tecla);
        EXPECT_EQ(tecla, k.tomaIns ? 0 : int(vbKeyInsert));
        EXPECT_EQ(v->rejilla.TextMatrix(k.tomaIns ? 2 : 1, 0), codigo(1));

        v->rejilla.Select(1, 0);
        tecla = vbKeyEscape;
        r.TeclaEnRejilla(tecla);
        EXPECT_EQ(tecla, 0);
        EXPECT_EQ(v->controles.ConFoco(), rqa::stxtCES(rqa::kTipo));
        v->controles.Habilita(rqa::stxtCES(rqa::kTipo), false);
        v->rejilla.Select(1, 0);
        tecla = vbKeyEscape;
        r.TeclaEnRejilla(tecla);
        EXPECT_EQ(tecla, int(vbKeyEscape));

        v->rejilla.Select(1, 1);
        tecla = vbKeyF2;
        r.TeclaEnRejilla(tecla);
        EXPECT_EQ(tecla, int(vbKeyF2));
    }
}

TEST_F(Guardado, SeGuardaEnUnaVentanaYSeCargaEnLaOtra)
{
    existencia(1, 1, "10", "2.5");
    existencia(2, 1, "20", "4");
    auto clasica = abre(VarianteRequisicion::Clasica());
    captura(*clasica, {{1, "4"}, {2, "1.5"}});
    Requisicion& c = **clasica;
    ui.clear();
    ASSERT_TRUE(c.btnGUARDARClick()) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(ui.messages().isEmpty());
    const qint32 folio = c.Folio();
    EXPECT_EQ(folio, 1);
    EXPECT_FALSE(c.EsNueva());
    const db::Recordset h = gCnn.execute(
        QStringLiteral(
            "SELECT TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave, CRQ_Observaciones, CRQ_Estatus, DYD_ClaveDire, "
            "DYD_ClaveDepa, CRQ_SolAlmacen, CRQ_FechaProcesada FROM INV_CuerpoRequisicion WHERE CRQ_Folio = ?"),
        {folio});
    ASSERT_FALSE(h.eof());
    EXPECT_EQ(textoFila(h), QStringLiteral("S|1|1|1|PEDRO MARTÍNEZ||10|101|0|19000101"));
    EXPECT_EQ(lineas(folio),
              (QStringList{QStringLiteral("0|A001|4|2.5|10|SC|SC|1"), QStringLiteral("1|A002|1.5|4|6|SC|SC|1")}));
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Documento = 3 AND "
                                    "BIT_Accion = 1"))
            .value(0)
            .toString(),
        QStringLiteral("Requisicion de Almacen - Grabar-  Folio.  1 con Renglones = 2 Cantidad de Prods: 6  Importe "
                       "Total REQ = $ 16 Dirección : 10 Departamento : 101 Cuenta Mayor : 5121"));

    auto nueva = abre(VarianteRequisicion::Nueva());
    Requisicion& n = **nueva;
    EXPECT_EQ(n.Folio(), folio); // the newest requisition at the first activation
    EXPECT_EQ(nueva->controles.Texto(rqa::slblCES(rqa::kDestino)), QStringLiteral("TALLER CENTRAL"));
    EXPECT_EQ(nueva->controles.Texto(rqa::lblNomTitDire), QStringLiteral("DIRECCIÓN DE OPERACIÓN - ING. LUIS PÉREZ"));
    EXPECT_EQ(nueva->rejilla.TextMatrix(2, 0), codigo(2));
    EXPECT_EQ(nueva->rejilla.TextMatrix(2, n.col.ColCantidad), QStringLiteral("1.500"));
    EXPECT_EQ(nueva->controles.Texto(rqa::lblRenglones), QStringLiteral("2"));
    ASSERT_TRUE(n.TecleaCelda(1, n.col.ColCantidad, QStringLiteral("3")));
    EXPECT_TRUE(n.EnEdicion);
    ASSERT_TRUE(n.btnGUARDARClick()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(lineas(folio),
              (QStringList{QStringLiteral("0|A001|3|2.5|7.5|SC|SC|1"), QStringLiteral("1|A002|1.5|4|6|SC|SC|1")}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoRequisicion")), 1);

    c.BuscaFolio(folio);
    EXPECT_EQ(clasica->rejilla.TextMatrix(1, c.col.ColImporte), QStringLiteral("7.50"));
}

// Another workstation stored the folio the window held: the save takes the next free one and
// says so once it is stored.
TEST_F(Guardado, UnFolioTomadoEntretantoPasaAlSiguiente)
{
    existencia(1, 1, "10", "2");
    auto v = abre(VarianteRequisicion::Nueva());
    captura(*v, {{1, "1"}});
    Requisicion& r = **v;
    const qint32 tenia = r.Folio();
    guarda(tenia, 1, {{1, "1", "2"}});
    guarda(tenia + 1, 1, {{1, "1", "2"}});
    ui.clear();
    ASSERT_TRUE(r.btnGUARDARClick()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(r.Folio(), tenia + 2);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Este Documento se registro con el folio [ %1 ] debido a que el "
                                         "folio Anterior [ %2 ] ya fue utilizado por otro usuario")
                              .arg(tenia + 2)
                              .arg(tenia)});
    EXPECT_EQ(lineas(tenia + 2).size(), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoRequisicion")), 3);
}

// The folio the window held since it opened is the one its first document proposes, though
// another workstation stored a later one meanwhile; and it stays held through a refused save,
// until the save that stores it has committed.
TEST_F(Guardado, ElFolioReservadoAlAbrirSePoneYSeGuardaHastaElCommit)
{
    existencia(1, 1, "10", "2");
    const auto reservas = [&] {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_FolioUtilizado WHERE FOU_ForClave = 4 AND FOU_Folio = "
                                     "1 AND FOU_Sesion = ?"),
                      {gFichaSesion});
    };
    auto v = abre(VarianteRequisicion::Nueva());
    Requisicion& r = **v;
    ASSERT_EQ(reservas(), 1);
    guarda(2, 1, {{1, "1", "2"}}); // stored by another workstation, which held 2
    captura(*v, {{1, "1"}});
    EXPECT_EQ(r.Folio(), 1);
    v->controles.FijaTexto(rqa::txtClaveDepa, QString());
    ui.clear();
    EXPECT_FALSE(r.btnGUARDARClick());
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Falto capturar los siguientes datos\n\n Clave de Depto/CCosto")});
    EXPECT_EQ(reservas(), 1);
    v->controles.FijaTexto(rqa::txtClaveDepa, QStringLiteral("101"));
    ui.clear();
    ASSERT_TRUE(r.btnGUARDARClick()) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(r.Folio(), 1);
    EXPECT_EQ(lineas(1).size(), 1);
    EXPECT_EQ(reservas(), 0);
}

// With every fault at once the save names the first; each one mended, the next one speaks, until
// it saves.
TEST_F(Guardado, LasNegativasDelGuardadoEnSuOrden)
{
    existencia(1, 1, "10", "2");
    auto v = abre(VarianteRequisicion::Clasica());
    Requisicion& r = **v;
    ControlesDocumento& c = v->controles;
    captura(*v, {{1, "4"}});
    // Every fault at once.
    gAlmacenUsuario = 2;
    gFechaProceso = QDateTime(QDate::currentDate().addDays(1), QTime(0, 0));
    teclea(r, c, rqa::stxtCES(rqa::kDestino), QStringLiteral("3"));
    postea(documento(kSalida, QDate(2024, 3, 2), 1, 800), {renglon(1, "8", "2")}); // 2 left
    v->rejilla.setTextMatrix(2, 0, QString());
    c.FijaTexto(rqa::txtClaveDepa, QString());

    struct Paso {
        QString mensaje;
        std::function<void()> corrige;
    };
    const QList<Paso> pasos{
        {QStringLiteral(
             "El usuario no esta autorizado para modificar, consultar o procesar documentos en este almacén"),
         [] { gAlmacenUsuario = 0; }},
        {QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. "),
         [] { gFechaProceso = noDate(); }},
        {QStringLiteral("El documento no puede ser actualizado por que la clave de DESTINO no corresponde a la "
                        "Area/Dirección, verifique..."),
         [&] {
             EXPECT_TRUE(r.GuardadoRechazado);
             teclea(r, c, rqa::stxtCES(rqa::kDestino), QStringLiteral("2"));
         }},
        {kSalidaMayor, [&] { postea(documento(kEntrada, QDate(2024, 3, 3), 1, 801), {renglon(1, "8", "2")}); }},
        {QStringLiteral("Los datos están incompletos"),
         [&] { v->rejilla.setTextMatrix(1, 1, QStringLiteral("PRODUCTO 1")); }},
        {QStringLiteral("Falto capturar los siguientes datos\n\n Clave de Depto/CCosto"),
         [&] { c.FijaTexto(rqa::txtClaveDepa, QStringLiteral("101")); }},
    };
    v->rejilla.setTextMatrix(1, 1, QString());
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.mensaje.toStdString());
        ui.clear();
        EXPECT_FALSE(r.btnGUARDARClick());
        EXPECT_EQ(ui.messages().value(0), p.mensaje);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoRequisicion")), 0);
        p.corrige();
    }
    ui.clear();
    EXPECT_TRUE(r.btnGUARDARClick()) << ui.messages().join(u'|').toStdString();
    EXPECT_FALSE(r.GuardadoRechazado);

    // No lines at all.
    auto otra = abre(VarianteRequisicion::Clasica());
    encabezado(*otra, 1);
    ui.clear();
    EXPECT_FALSE((*otra)->btnGUARDARClick());
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El documento no puede ser actualizado ya que no se han capturado "
                                         "productos, verifique...")});
    EXPECT_TRUE((*otra)->GuardadoRechazado);
}

// A requisition processed by another workstation after it was loaded here is not saved over:
// its status and processing moment stay.
TEST_F(Guardado, UnaProcesadaEntretantoNoSeGuardaEncima)
{
    existencia(1, 1, "10", "2");
    guarda(30, 1, {{1, "2", "2"}});
    auto v = abre(VarianteRequisicion::Nueva());
    Requisicion& r = **v;
    r.BuscaFolio(30);
    ASSERT_EQ(r.Folio(), 30);
    ASSERT_TRUE(r.TecleaCelda(1, r.col.ColCantidad, QStringLiteral("3")));
    const QDateTime momento(QDate(2024, 3, 16), QTime(8, 0));
    ASSERT_EQ(ProcesaRequisicion(gCnn, {1, 1, 30, 1}, momento).estado, ResultadoProceso::Procesada);
    ui.clear();
    EXPECT_FALSE(r.btnGUARDARClick());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El documento ya fue ACTUALIZADO o DADO DE BAJA, no puede ser "
                                                        "modificado, verifique...")});
    EXPECT_EQ(estatus(30), QStringLiteral("A"));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CRQ_FechaProcesada FROM INV_CuerpoRequisicion WHERE CRQ_Folio = 30"))
                  .value(0)
                  .toDateTime(),
              momento);
    EXPECT_EQ(lineas(30), QStringList{QStringLiteral("0|A001|2|2|4|SC|SC|1")});
}

// A user bound to a warehouse meets only its requisitions: the newest at the first activation,
// browsing, and a folio of another warehouse turns into a new document of that folio.
TEST_F(Guardado, UnUsuarioDeAlmacenSoloVeElSuyo)
{
    guarda(1, 1, {}, QString(), QStringLiteral("S"), 1, QDate(2024, 3, 10));
    guarda(2, 2, {}, QString(), QStringLiteral("S"), 1, QDate(2024, 3, 11));
    guarda(3, 1, {}, QString(), QStringLiteral("S"), 1, QDate(2024, 3, 12));
    guarda(4, 2, {}, QString(), QStringLiteral("S"), 1, QDate(2024, 3, 13));
    gAlmacenUsuario = 1;
    auto v = abre(VarianteRequisicion::Clasica());
    Requisicion& r = **v;
    EXPECT_EQ(r.Folio(), 3);
    r.btnINICIOClick();
    EXPECT_EQ(r.Folio(), 1);
    r.btnSIGUIENTEClick();
    EXPECT_EQ(r.Folio(), 3);
    r.btnSIGUIENTEClick();
    EXPECT_EQ(r.Folio(), 3);
    teclea(r, v->controles, rqa::stxtCES(rqa::kFolio), QStringLiteral("4"));
    EXPECT_TRUE(r.EsNueva());
    EXPECT_EQ(r.Folio(), 4);
}

} // namespace
} // namespace talvero::test
