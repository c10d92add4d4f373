// The document engine on a real database (SQLite, and PostgreSQL when TALVERO_TEST_PG is set):
// schema, loading and navigation with every DatosNuevos code, lines, saving, failed saves,
// folio collisions, typed values and cancelling.
#include "doc_fixture.h"

#include "core/base/decimal.h"
#include "core/servicios/globales_errores.h"

#include <QRegularExpression>

namespace talvero::test {
namespace {

// Turns a literal into the exact Decimal the checks compare with. The parse result is dereferenced
// without a check, so pass only text that is known to parse.
Decimal dec(const char* texto)
{
    return *Decimal::parse(QString::fromLatin1(texto));
}

// Fixes what INICIALIZA derives from the tables: statement texts, field types and the marks a
// relation leaves on the line template. The later tests depend on these, so when several tests
// fail at once start here.
TEST_F(DocTest, SchemaBuildsTheSaveStatementsAndTheFields)
{
    // The key columns appear both in SET and in WHERE, so a save binds eleven values: eight new
    // ones and then the three that locate the stored row. Both sides are lowered because letter
    // case is not part of the check, but spaces are, including the double one before WHERE.
    EXPECT_EQ(doc->SentenciaActualizaCuerpo().toLower(),
              QStringLiteral("UPDATE PRU_CuerpoMovimiento SET EMP_Clave = ? , FOR_Clave = ? , MOV_Folio = ? , "
                             "MOV_Fecha = ? , ALM_Clave = ? , MOV_Referencia = ? , MOV_Total = ? , MOV_Estatus = ?  "
                             "WHERE EMP_Clave = ?  AND FOR_Clave = ?  AND MOV_Folio = ? ")
                  .toLower());
    EXPECT_EQ(doc->SentenciaInsertaCuerpo().toLower(),
              QStringLiteral("INSERT INTO PRU_CuerpoMovimiento (EMP_Clave, FOR_Clave, MOV_Folio, MOV_Fecha, ALM_Clave, "
                             "MOV_Referencia, MOV_Total, MOV_Estatus) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                  .toLower());
    // The name is given in lower case on purpose: header fields are found whatever the case.
    EXPECT_EQ(doc->Campo(QStringLiteral("mov_folio")).tipo, cCampo::Numero);
    EXPECT_EQ(doc->Campo(QStringLiteral("MOV_Total")).tipo, cCampo::Numero);
    EXPECT_EQ(doc->Campo(QStringLiteral("MOV_Fecha")).tipo, cCampo::Fecha);
    EXPECT_EQ(doc->Campo(QStringLiteral("MOV_Referencia")).tipo, cCampo::Texto);
    // Addresses are compared, not values: the name and the position must lead to the same field
    // object. Positions count from 1, so MOV_Folio, third in the INSERT list, is Campo(3).
    EXPECT_EQ(&doc->Campo(QStringLiteral("MOV_FOLIO")), &doc->Campo(3));
    // An unknown header field throws, while an unknown line field gives a blank one, as checked
    // further down. With eight columns, 9 is the first position past the end.
    EXPECT_THROW(doc->Campo(QStringLiteral("MOV_NoExiste")), GLOBALES::FalloEjecucion);
    EXPECT_THROW(doc->Campo(9), GLOBALES::FalloEjecucion);

    // A table without a primary key: every column is a key column.
    cCuerpoDetalle sinLlave;
    // The table names go in before INICIALIZA, the same order documentoDePrueba follows.
    sinLlave.TablaCuerpo = QStringLiteral("PRU_SinLlave");
    sinLlave.TablaDetalle = QStringLiteral("PRU_SinLlaveDetalle");
    sinLlave.INICIALIZA(gCnn);
    EXPECT_EQ(
        sinLlave.SentenciaActualizaCuerpo().toLower(),
        QStringLiteral("UPDATE PRU_SinLlave SET SLL_A = ? , SLL_B = ? , SLL_C = ?  WHERE SLL_A = ?  AND SLL_B = ?  "
                       "AND SLL_C = ? ")
            .toLower());

    // The line relation marks the template; rows copy the template's starting values.
    EXPECT_TRUE(doc->Registro(QStringLiteral("PRD_Codigo")).FK);
    // Registro gives the template's field, not a line's; the relation was declared through
    // RelacionaFKDetalle before INICIALIZA.
    EXPECT_EQ(doc->Registro(QStringLiteral("PRD_Codigo")).TablaRef, QStringLiteral("PRU_Articulo"));
    // The 7 has to be in the template before AgregaDetalle, since the new line takes its starting
    // values from there.
    doc->Registro(QStringLiteral("DMV_Costo")).ValorActual = 7;
    doc->AgregaDetalle(QStringLiteral("Row0"));
    EXPECT_EQ(doc->GetCampoDetalle(QStringLiteral("ROW0"), QStringLiteral("dmv_costo")).ValorActual.toInt(), 7);
    // Row0, ROW0 and 0Row all reach the same line, so callers may write the key in any of these
    // forms.
    EXPECT_EQ(doc->GetCampoDetalle(QStringLiteral("0Row"), QStringLiteral("DMV_Costo")).ValorActual.toInt(), 7);

    // A missing row or column gives a blank field of no row.
    cCampo& falta = doc->GetCampoDetalle(QStringLiteral("Row9"), QStringLiteral("DMV_Costo"));
    // CampoNoExiste is how a caller tells this field from a real one that happens to hold 0.
    EXPECT_TRUE(falta.CampoNoExiste);
    EXPECT_EQ(falta.ValorActual.toInt(), 0);
    // Writing through the blank field, or setting a value on the missing row, must neither create
    // a line nor reach a real one: the count stays at 1 and Row0 keeps its 7.
    falta.ValorActual = 99;
    doc->SetCampoDetalle(QStringLiteral("Row9"), QStringLiteral("DMV_Costo"), 5);
    EXPECT_EQ(doc->CountDetalle(), 1);
    EXPECT_EQ(doc->GetCampoDetalle(QStringLiteral("Row0"), QStringLiteral("DMV_Costo")).ValorActual.toInt(), 7);

    // A relation on a column the header lacks is passed over without a word.
    doc->RelacionaFK(QStringLiteral("NoHay"), QStringLiteral("X"), QStringLiteral("PRU_Almacen"));
    EXPECT_TRUE(ui.messages().isEmpty());
    // An engine on which INICIALIZA was never called can still be asked for its line count.
    EXPECT_EQ(cCuerpoDetalle().CountDetalle(), 0);
}

// Saves with one engine and loads with another, so what is checked comes from the database and not
// from values still in memory.
TEST_F(DocTest, SavedDocumentLoadsBackWithItsDescriptions)
{
    // The numbers are passed as text, as an integer and as a Decimal; after loading, both costs
    // must read as the exact Decimal, whichever way they were given.
    capturaDocumento(*doc, 1, 10, dia(2023, 3, 14),
                     {{QStringLiteral("A2"), QStringLiteral("3"), QStringLiteral("12.5")},
                      {QStringLiteral("A3"), 1, QVariant::fromValue(dec("1234.5678"))}});
    // Checked before the save: the article's description is already there once its code has been
    // captured, and does not wait for a load.
    EXPECT_EQ(doc->GetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("PRD_Codigo")).Descripcion,
              QStringLiteral("CAMIÓN DE VOLTEO"));
    ASSERT_TRUE(doc->ActualizaDocumento()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_DetalleMovimiento WHERE MOV_Folio = 10")), 2);

    auto otro = nuevoDocumento();
    // The list fills the question marks from left to right: 1 goes to FOR_Clave and 10 to
    // MOV_Folio.
    otro->Buscar(QStringLiteral("EMP_Clave = 1 AND FOR_Clave = ? AND MOV_Folio = ?"), {1, 10});
    // Code 1 means a document was loaded. The test stops here otherwise, as the checks below would
    // be reading a blank document.
    ASSERT_EQ(avisos, QList<int>{1});
    EXPECT_EQ(otro->Campo(QStringLiteral("MOV_Fecha")).ValorActual.toDateTime(), dia(2023, 3, 14));
    EXPECT_EQ(otro->Campo(QStringLiteral("ALM_Clave")).Descripcion, QStringLiteral("ALMACEN GENERAL"));
    EXPECT_EQ(otro->Campo(QStringLiteral("ALM_Clave")).Descripcion2, QStringLiteral("JUAN PEREZ"));
    // Loaded lines are keyed in upper case, ROW0, while captured ones keep the case they were
    // given, Row0. Lookups accept either, but comparing key texts directly needs care.
    EXPECT_EQ(otro->ClavesDetalle(), (QStringList{QStringLiteral("ROW0"), QStringLiteral("ROW1")}));
    EXPECT_EQ(otro->GetCampoDetalle(QStringLiteral("ROW0"), QStringLiteral("PRD_Codigo")).Descripcion,
              QStringLiteral("TORNILLO 3/8"));
    EXPECT_EQ(otro->GetCampoDetalle(QStringLiteral("row0"), QStringLiteral("DMV_Costo")).ValorActual.value<Decimal>(),
              dec("12.5"));
    EXPECT_EQ(otro->GetCampoDetalle(QStringLiteral("ROW1"), QStringLiteral("DMV_Costo")).ValorActual.value<Decimal>(),
              dec("1234.5678"));

    // Still under its key: a second save updates the stored document, it adds none.
    otro->Campo(QStringLiteral("MOV_Referencia")).ValorActual = QStringLiteral("Cambiada");
    otro->EliminaDetalle(QStringLiteral("ROW1"), 1);
    ASSERT_TRUE(otro->ActualizaDocumento());
    // Neither count has a condition, so a second header stored under another key, or a line left
    // behind from the first save, would show up here.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_CuerpoMovimiento")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_DetalleMovimiento")), 1);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT MOV_Referencia FROM PRU_CuerpoMovimiento")).value(0).toString(),
              QStringLiteral("Cambiada"));
}

// Runs one chain of moves on a single document. Each step starts from the folio the step before
// left, so inserting or reordering steps changes what the later ones should expect.
TEST_F(DocTest, NavigationRaisesEveryOutcome)
{
    // Format 1 gets folios 1, 2 and 5, with a gap, so Siguiente has to find the next stored folio
    // instead of adding one. The dates run in another order than the folios, which lets the
    // UltimoDocumento step tell the two orders apart.
    guardaDocumento(1, 1, dia(2023, 1, 5));
    guardaDocumento(1, 2, dia(2023, 1, 20));
    guardaDocumento(1, 5, dia(2023, 1, 10));
    guardaDocumento(2, 3, dia(2023, 2, 1)); // another format: outside the condition
    const QString formato1 = QStringLiteral("EMP_Clave = 1 AND FOR_Clave = 1");

    // One move with the single code it must raise and the folio in the document afterwards,
    // whether or not the move found anything.
    struct Paso {
        std::function<void()> accion;
        int aviso;
        int folio; // the folio held afterwards
    };
    // Code 1 is a load. Finding nothing gives 2 from Anterior, 3 from UltimoDocumento, 4 from
    // Siguiente and Fin, and 0 from Buscar and Inicio. A move that finds nothing leaves the
    // document alone: in step 4 Siguiente is asked from folio 5, raises 4 and stays on 5. Only the
    // last step ends on folio 0, because Restaura has blanked the document first.
    const QList<Paso> pasos{
        {[&] { doc->Inicio(formato1); }, 1, 1},
        {[&] { doc->Anterior(formato1); }, 2, 1},
        {[&] { doc->Siguiente(formato1); }, 1, 2},
        {[&] { doc->Siguiente(formato1); }, 1, 5},
        {[&] { doc->Siguiente(formato1); }, 4, 5},
        {[&] { doc->Anterior(formato1); }, 1, 2},
        {[&] { doc->Fin(formato1); }, 1, 5},
        {[&] { doc->Fin(); }, 1, 5},
        {[&] { doc->Buscar(formato1 + QStringLiteral(" AND MOV_Folio = 4")); }, 0, 5},
        {[&] { doc->Inicio(QStringLiteral("FOR_Clave = 9")); }, 0, 5},
        {[&] { doc->Fin(QStringLiteral("FOR_Clave = 9")); }, 4, 5},
        // By date, not by folio: folio 2 carries the latest date of format 1.
        {[&] { doc->UltimoDocumento(formato1, QStringLiteral("MOV_Fecha"), QStringLiteral("FOR_Clave")); }, 1, 2},
        {[&] {
             doc->UltimoDocumento(QStringLiteral("FOR_Clave = 9"), QStringLiteral("MOV_Fecha"),
                                  QStringLiteral("FOR_Clave"));
         },
         3, 2},
        // A blank document: Siguiente finds the lowest folio, Anterior none.
        {[&] {
             doc->Restaura();
             doc->Siguiente(formato1);
         },
         1, 1},
        {[&] {
             doc->Restaura();
             doc->Anterior(formato1);
         },
         2, 0},
    };
    for (int i = 0; i < pasos.size(); ++i) {
        // Emptied before each move, so the comparison below also fails when a move raises two
        // codes or none.
        avisos.clear();
        pasos.at(i).accion();
        EXPECT_EQ(avisos, QList<int>{pasos.at(i).aviso}) << "paso " << i;
        EXPECT_EQ(doc->Campo(QStringLiteral("MOV_Folio")).ValorActual.toInt(), pasos.at(i).folio) << "paso " << i;
    }
    // A load brings the lines of its document, ordered.
    doc->Buscar(formato1 + QStringLiteral(" AND MOV_Folio = 2"));
    // The document was blank before this load, so both lines come from the database: two is what
    // guardaDocumento stores when no number of lines is given.
    EXPECT_EQ(doc->CountDetalle(), 2);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(DocTest, SearchMatchingSeveralHeadersLoadsOnlyTheLoadedHeadersLines)
{
    // The same folio in two formats with different line counts, 2 and 3. Lines fetched by the
    // search condition alone would come to 5, a mixture of both documents.
    guardaDocumento(1, 7, dia(2023, 1, 5), 2);
    guardaDocumento(2, 7, dia(2023, 1, 6), 3);
    doc->Buscar(QStringLiteral("MOV_Folio = 7"));
    ASSERT_EQ(avisos, QList<int>{1});
    // The condition gives no order between the two headers, so either may be the one loaded. The
    // expected count follows from the format that was actually loaded: 2 lines for format 1, 3 for
    // format 2.
    const int formato = doc->Campo(QStringLiteral("FOR_Clave")).ValorActual.toInt();
    EXPECT_EQ(doc->CountDetalle(), formato == 1 ? 2 : 3);
    for (const QString& clave : doc->ClavesDetalle())
        EXPECT_EQ(doc->GetCampoDetalle(clave, QStringLiteral("FOR_Clave")).ValorActual.toInt(), formato);
}

// Covers how keys and the order column move together. A line's key is its place in the document
// and not a lasting identity: after an insertion or a deletion the same key can stand for another
// line.
TEST_F(DocTest, InsertingAndDeletingLinesRenumbersTheOrderColumn)
{
    capturaDocumento(*doc, 1, 20, dia(2023, 5, 1),
                     {{QStringLiteral("A1"), 1, 1},
                      {QStringLiteral("A2"), 2, 2},
                      {QStringLiteral("A3"), 3, 3},
                      {QStringLiteral("A1"), 4, 4}});
    // The old Row1, Row2 and Row3 become Row2, Row3 and Row4, and a new Row1 takes the freed
    // place. ClavesDetalle then lists the keys as Row0, Row4, Row3, Row2, Row1, so code that walks
    // it must not take that for the order of the lines.
    doc->InsertaDetalle(QStringLiteral("Row1"), 1);
    EXPECT_EQ(doc->ClavesDetalle(), (QStringList{QStringLiteral("Row0"), QStringLiteral("Row4"), QStringLiteral("Row3"),
                                                 QStringLiteral("Row2"), QStringLiteral("Row1")}));
    // The moved lines carry an order number equal to their new key number. Row1 is left out of the
    // loop because the test fills that line itself below.
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(
            doc->GetCampoDetalle(QStringLiteral("Row%1").arg(k), QStringLiteral("DMV_Consecutivo")).ValorActual.toInt(),
            k);
    doc->SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("DMV_Consecutivo"), 1);
    doc->SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("PRD_Codigo"), QStringLiteral("A3"));
    doc->SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("DMV_Cantidad"), 9);
    ASSERT_TRUE(doc->ActualizaDocumento()) << ui.messages().join(QStringLiteral(" | ")).toStdString();

    // Sorted by the order column, because the key list no longer runs in line order. The
    // quantities come out as 1, 9, 2, 3, 4: the new line's 9 sits between the first line and the
    // former second one.
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT DMV_Consecutivo, DMV_Cantidad FROM PRU_DetalleMovimiento ORDER BY DMV_Consecutivo"));
    QList<int> cantidades;
    for (const QVariantList& fila : rs.rows())
        cantidades << fila.at(1).value<Decimal>().toLongLong();
    EXPECT_EQ(cantidades, (QList<int>{1, 9, 2, 3, 4}));

    // Deletion closes the gap the other way round: the line with quantity 9 goes, the one with
    // quantity 2 is Row1 again, and the keys are back in ascending order.
    doc->EliminaDetalle(QStringLiteral("Row1"), 1);
    EXPECT_EQ(doc->ClavesDetalle(), (QStringList{QStringLiteral("Row0"), QStringLiteral("Row1"), QStringLiteral("Row2"),
                                                 QStringLiteral("Row3")}));
    EXPECT_EQ(doc->GetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("DMV_Cantidad")).ValorActual.value<Decimal>(),
              Decimal(2));
    EXPECT_EQ(doc->GetCampoDetalle(QStringLiteral("Row3"), QStringLiteral("DMV_Consecutivo")).ValorActual.toInt(), 3);
    ASSERT_TRUE(doc->ActualizaDocumento());
    // Five lines were stored before this save. Finding four shows that saving also takes away
    // stored lines the document no longer has.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_DetalleMovimiento")), 4);
}

// A window writes its lines afresh before each save: a line added after VaciaDetalle starts
// from the template (its values, no description, the lines' relation), never from the line it
// replaces, and the save stores only the new lines.
TEST_F(DocTest, LinesWrittenAfreshStartFromTheTemplateNotFromTheLinesTheyReplace)
{
    // The costs 11, 12 and 13 all differ from the 7 set in the template below, so a value left
    // over from a replaced line cannot pass for a template value.
    capturaDocumento(*doc, 1, 25, dia(2023, 5, 2),
                     {{QStringLiteral("A1"), 5, 11}, {QStringLiteral("A2"), 6, 12}, {QStringLiteral("A3"), 7, 13}});
    ASSERT_EQ(doc->GetCampoDetalle(QStringLiteral("Row0"), QStringLiteral("PRD_Codigo")).Descripcion,
              QStringLiteral("PAPEL BOND"));
    // The template is changed after the old lines are gone and before the new ones are added, so
    // the 7 can reach a line only through AgregaDetalle.
    doc->VaciaDetalle();
    doc->Registro(QStringLiteral("DMV_Costo")).ValorActual = 7;
    for (const char* clave : {"Row0", "Row1"})
        doc->AgregaDetalle(QString::fromLatin1(clave));
    for (const char* clave : {"Row0", "Row1"}) {
        const QString k = QString::fromLatin1(clave);
        const cCampo& codigo = doc->GetCampoDetalle(k, QStringLiteral("PRD_Codigo"));
        // Compared with the template as it stands, not with a fixed value, so the check holds
        // whatever a column's starting value is.
        EXPECT_EQ(codigo.ValorActual, doc->Registro(QStringLiteral("PRD_Codigo")).ValorActual) << clave;
        EXPECT_TRUE(codigo.Descripcion.isEmpty()) << clave;
        EXPECT_TRUE(codigo.FK);
        EXPECT_EQ(codigo.TablaRef, QStringLiteral("PRU_Articulo"));
        EXPECT_EQ(doc->GetCampoDetalle(k, QStringLiteral("DMV_Cantidad")).ValorActual,
                  doc->Registro(QStringLiteral("DMV_Cantidad")).ValorActual)
            << clave;
        EXPECT_EQ(doc->GetCampoDetalle(k, QStringLiteral("DMV_Costo")).ValorActual.toInt(), 7) << clave;
    }
    // Three lines became two: the former Row2 must not come back along with the keys that were
    // used again.
    EXPECT_EQ(doc->CountDetalle(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString k = QStringLiteral("Row%1").arg(i);
        // The company goes in before the article code, because it is part of the key by which the
        // article's description is looked up.
        doc->SetCampoDetalle(k, QStringLiteral("EMP_Clave"), 1);
        doc->SetCampoDetalle(k, QStringLiteral("DMV_Consecutivo"), i);
        doc->SetCampoDetalle(k, QStringLiteral("DMV_Cantidad"), 8 + i);
    }
    doc->SetCampoDetalle(QStringLiteral("Row0"), QStringLiteral("PRD_Codigo"), QStringLiteral("A3"));
    EXPECT_EQ(doc->GetCampoDetalle(QStringLiteral("Row0"), QStringLiteral("PRD_Codigo")).Descripcion,
              QStringLiteral("CAMIÓN DE VOLTEO"));
    doc->SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("PRD_Codigo"), QStringLiteral("A2"));
    ASSERT_TRUE(doc->ActualizaDocumento()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
    const db::Recordset rs = gCnn.execute(QStringLiteral(
        "SELECT PRD_Codigo, DMV_Cantidad, DMV_Costo FROM PRU_DetalleMovimiento ORDER BY DMV_Consecutivo"));
    QStringList filas;
    for (const QVariantList& f : rs.rows())
        filas << QStringLiteral("%1 %2 %3")
                     .arg(f.at(0).toString())
                     .arg(f.at(1).value<Decimal>().toLongLong())
                     .arg(f.at(2).value<Decimal>().toLongLong());
    // The first line shows quantity 8 + 0 and the second 8 + 1. The cost of 7 was never set on
    // either line: it comes from the template and is stored all the same.
    EXPECT_EQ(filas, (QStringList{QStringLiteral("A3 8 7"), QStringLiteral("A2 9 7")}));
}

// Windows set each line's fields by name, one after another, mostly in the same order line
// after line: however the order changes from line to line, whatever the letter case, with
// a name the lines lack among them and with two lines written in turn, each value lands in
// its own column, is read back from it and is stored there.
TEST_F(DocTest, LineFieldsLandInTheirColumnsWhateverOrderTheyAreWrittenIn)
{
    // No lines are captured, only the header; the lines are added below so that the order of each
    // write is under the test's control.
    capturaDocumento(*doc, 1, 30, dia(2023, 5, 3), {});
    struct Campo {
        const char* nombre;
        int fila; // which of the line's values it takes (-1: a column the lines lack)
    };
    // One inner list per line. The first follows the order of the columns; the second starts with
    // the cost; the third changes letter case and puts an unknown name in the middle; the fourth
    // swaps article and quantity; the fifth returns to the first order. A lookup that expects the
    // next name to follow the previous one has to recover at each of these changes.
    const QList<QList<Campo>> ordenes = {
        {{"EMP_Clave", 0}, {"DMV_Consecutivo", 1}, {"PRD_Codigo", 2}, {"DMV_Cantidad", 3}, {"DMV_Costo", 4}},
        {{"DMV_Costo", 4}, {"EMP_Clave", 0}, {"DMV_Consecutivo", 1}, {"PRD_Codigo", 2}, {"DMV_Cantidad", 3}},
        {{"emp_clave", 0},
         {"NO_EXISTE", -1},
         {"dmv_consecutivo", 1},
         {"PRD_CODIGO", 2},
         {"Dmv_Cantidad", 3},
         {"DMV_Costo", 4}},
        {{"EMP_Clave", 0}, {"DMV_Consecutivo", 1}, {"DMV_Cantidad", 3}, {"PRD_Codigo", 2}, {"DMV_Costo", 4}},
        {{"EMP_Clave", 0}, {"DMV_Consecutivo", 1}, {"PRD_Codigo", 2}, {"DMV_Cantidad", 3}, {"DMV_Costo", 4}},
    };
    auto valor = [](int linea, int fila) -> QVariant {
        switch (fila) {
        case 0:
            return 1;
        case 1:
            return linea;
        case 2:
            return QStringLiteral("A%1").arg(linea % 3 + 1);
        case 3:
            return QVariant::fromValue(Decimal(linea) + *Decimal::parse(u"0.25"));
        default:
            return QVariant::fromValue(Decimal(100 + linea));
        }
    };
    for (int linea = 0; linea < ordenes.size(); ++linea) {
        const QString clave = QStringLiteral("Row%1").arg(linea);
        doc->AgregaDetalle(clave);
        // The 7 written to NO_EXISTE has no column to go to. The fields set after it on the same
        // line must still reach theirs.
        for (const Campo& c : ordenes.at(linea))
            doc->SetCampoDetalle(clave, QString::fromLatin1(c.nombre), c.fila < 0 ? QVariant(7) : valor(linea, c.fila));
    }
    // Two more lines written in turn, field by field.
    for (int linea : {5, 6})
        doc->AgregaDetalle(QStringLiteral("Row%1").arg(linea));
    // The fields are the outer loop, so each one is written to Row5 and then to Row6 before the
    // next field. Anything remembered from the last write belongs to the other line each time.
    for (const Campo& c : ordenes.at(0))
        for (int linea : {5, 6})
            doc->SetCampoDetalle(QStringLiteral("Row%1").arg(linea), QString::fromLatin1(c.nombre),
                                 valor(linea, c.fila));

    const QStringList columnas{QStringLiteral("EMP_Clave"), QStringLiteral("DMV_Consecutivo"),
                               QStringLiteral("PRD_Codigo"), QStringLiteral("DMV_Cantidad"),
                               QStringLiteral("DMV_Costo")};
    QStringList esperadas;
    for (int linea = 0; linea <= 6; ++linea) {
        // Written as Row and read as ROW, so the reads also depend on keys being matched without
        // regard to case.
        const QString clave = QStringLiteral("ROW%1").arg(linea);
        // Read in the order the columns stand, then backwards: each field is its own.
        for (int k = 0; k < columnas.size(); ++k)
            EXPECT_EQ(doc->GetCampoDetalle(clave, columnas.at(k)).ValorActual, valor(linea, k)) << linea << " " << k;
        for (int k = int(columnas.size()) - 1; k >= 0; --k)
            EXPECT_EQ(doc->GetCampoDetalle(clave, columnas.at(k)).ValorActual, valor(linea, k)) << linea << " " << k;
        // Setting NO_EXISTE on Row2 must not have created the field, there or on another line.
        EXPECT_TRUE(doc->GetCampoDetalle(clave, QStringLiteral("NO_EXISTE")).CampoNoExiste);
        esperadas << QStringLiteral("%1 %2 %3 %4")
                         .arg(linea)
                         .arg(valor(linea, 2).toString(), valor(linea, 3).value<Decimal>().toString(),
                              valor(linea, 4).value<Decimal>().toString());
    }
    ASSERT_TRUE(doc->ActualizaDocumento()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
    const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT DMV_Consecutivo, PRD_Codigo, DMV_Cantidad, DMV_Costo "
                                                         "FROM PRU_DetalleMovimiento ORDER BY DMV_Consecutivo"));
    QStringList guardadas;
    for (const QVariantList& f : rs.rows())
        guardadas << QStringLiteral("%1 %2 %3 %4")
                         .arg(f.at(0).toLongLong())
                         .arg(f.at(1).toString(), f.at(2).value<Decimal>().toString(),
                              f.at(3).value<Decimal>().toString());
    // The amounts are compared as text, so a Decimal read from the database must also print
    // exactly like the one that was set.
    EXPECT_EQ(guardadas, esperadas);
}

// Lines written afresh again and again: a line whose fields only took values, one whose
// field was handed out and changed by hand, and a template value changed in between; each
// line made again is the template's, whichever way its former self was touched.
TEST_F(DocTest, LinesMadeAgainAreTheTemplatesHoweverTheirFormerSelvesWereTouched)
{
    // Empties the document and writes its lines again, setting only the order and the quantity.
    // PRD_Codigo, DMV_Costo and DMV_Caducidad are left alone, and these are the fields esPlantilla
    // compares with the template.
    auto escribe = [this](int lineas) {
        doc->VaciaDetalle();
        for (int i = 0; i < lineas; ++i) {
            const QString k = QStringLiteral("Row%1").arg(i);
            doc->AgregaDetalle(k);
            doc->SetCampoDetalle(k, QStringLiteral("DMV_Consecutivo"), i);
            doc->SetCampoDetalle(k, QStringLiteral("DMV_Cantidad"), 10 + i);
        }
    };
    // The template's fields as they stand now (read once: handing one out counts as a change).
    std::vector<cCampo> moldes;
    const QStringList nombres{QStringLiteral("PRD_Codigo"), QStringLiteral("DMV_Costo"),
                              QStringLiteral("DMV_Caducidad")};
    for (const QString& nombre : nombres)
        moldes.push_back(doc->Registro(nombre));
    // Every line, whichever of the former lines it was made from.
    auto esPlantilla = [&](const char* cuando) {
        for (int i = 0; i < 3; ++i)
            for (qsizetype n = 0; n < nombres.size(); ++n) {
                const QString k = QStringLiteral("Row%1").arg(i);
                const QString& nombre = nombres.at(n);
                const cCampo& campo = doc->GetCampoDetalle(k, nombre);
                const cCampo& molde = moldes.at(size_t(n));
                EXPECT_EQ(campo.ValorActual, molde.ValorActual) << cuando << " " << i << " " << nombre.toStdString();
                EXPECT_EQ(campo.Descripcion, molde.Descripcion) << cuando << " " << i << " " << nombre.toStdString();
                EXPECT_EQ(campo.Nombre, molde.Nombre) << cuando << " " << i << " " << nombre.toStdString();
                EXPECT_EQ(campo.FK, molde.FK) << cuando << " " << i << " " << nombre.toStdString();
                EXPECT_EQ(campo.TablaRef, molde.TablaRef) << cuando << " " << i << " " << nombre.toStdString();
            }
    };
    capturaDocumento(*doc, 1, 40, dia(2023, 5, 4), {});
    escribe(3);
    escribe(3); // every line made again from lines that only took values
    esPlantilla("values only");
    // The value written on the second pass is there, 10 + 1, so remaking the line did not undo
    // what was set on it afterwards.
    EXPECT_EQ(doc->GetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("DMV_Cantidad")).ValorActual.toInt(), 11);

    // A field handed out and changed by hand, beyond its value.
    cCampo& tocado = doc->GetCampoDetalle(QStringLiteral("Row2"), QStringLiteral("DMV_Costo"));
    tocado.ValorActual = 99;
    tocado.Descripcion = QStringLiteral("ESCRITA A MANO");
    tocado.TablaRef = QStringLiteral("OTRA");
    escribe(3);
    esPlantilla("changed by hand");

    // Descriptions looked up (one line's looked at, the other's not), then a template value
    // changed between two writings.
    escribe(3);
    for (const char* k : {"Row0", "Row1"}) {
        doc->SetCampoDetalle(QString::fromLatin1(k), QStringLiteral("EMP_Clave"), 1); // the catalogue's key
        doc->SetCampoDetalle(QString::fromLatin1(k), QStringLiteral("PRD_Codigo"), QStringLiteral("A1"));
    }
    ASSERT_EQ(doc->GetCampoDetalle(QStringLiteral("Row0"), QStringLiteral("PRD_Codigo")).Descripcion,
              QStringLiteral("PAPEL BOND"));
    // Both lines have had a code set, but only Row0's description has been read. Neither the code
    // nor the description may survive in the remade lines.
    escribe(3);
    esPlantilla("after a description");
    doc->Registro(QStringLiteral("DMV_Costo")).ValorActual = 5;
    // Keeps the copy level with the template: index 1 is DMV_Costo in nombres. Without this the
    // next check would expect the old cost.
    moldes[1].ValorActual = 5;
    escribe(3);
    esPlantilla("after the template changed");
    EXPECT_EQ(doc->GetCampoDetalle(QStringLiteral("Row2"), QStringLiteral("DMV_Costo")).ValorActual.toInt(), 5);
}

// Three ways to fail: a new document, a change to a stored one, and a value refused before the
// database is used. In each, what is stored must stay as it was before the attempt.
TEST_F(DocTest, FailedSaveWritesNothingAndSaysWhy)
{
    // A new document whose second line names an article that does not exist: the reference is
    // checked at commit and the whole document stays out.
    capturaDocumento(*doc, 1, 30, dia(2023, 6, 1), {{QStringLiteral("A1"), 1, 1}, {QStringLiteral("ZZ"), 1, 1}});
    EXPECT_FALSE(doc->ActualizaDocumento());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_CuerpoMovimiento")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_DetalleMovimiento")), 0);
    const QList<ScriptedUi::Shown>& mostrado = ui.shown();
    // Two messages, in this order: the database error with its number, then the explanation for
    // the user. Only the start of the first is compared, because the number and the text after it
    // depend on the database.
    ASSERT_EQ(mostrado.size(), 2) << ui.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(mostrado.at(0).text.startsWith(QStringLiteral("Error número: ")));
    EXPECT_EQ(mostrado.at(0).title, QStringLiteral("Error de Acceso a la Base de Datos"));
    EXPECT_EQ(
        mostrado.at(1).text,
        QStringLiteral("La clave del Formato seleccionado no puede ser eliminado/cambiado ya que tiene movimientos "
                       "registrados (Facturas, Pedidos, Cotizaciones y/o Documentos de Crédito.)"));
    EXPECT_EQ(mostrado.at(1).title, QStringLiteral("BORRAR / CAMBIAR"));

    // A stored document keeps every line when a change to it fails.
    ui.clear();
    guardaDocumento(1, 31, dia(2023, 6, 2), 2);
    doc->Buscar(QStringLiteral("MOV_Folio = 31"));
    doc->Campo(QStringLiteral("MOV_Referencia")).ValorActual = QStringLiteral("no debe quedar");
    // A third line with an unknown article is added to the two that are valid, so the save fails
    // because of the new line while the header and the older lines are also being written.
    doc->AgregaDetalle(QStringLiteral("Row2"));
    doc->SetCampoDetalle(QStringLiteral("Row2"), QStringLiteral("DMV_Consecutivo"), 2);
    doc->SetCampoDetalle(QStringLiteral("Row2"), QStringLiteral("PRD_Codigo"), QStringLiteral("ZZ"));
    EXPECT_FALSE(doc->ActualizaDocumento());
    // Both stored lines and the old reference, Folio 31, must still be there: the changes to
    // header and lines are undone together or not at all.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_DetalleMovimiento WHERE MOV_Folio = 31")), 2);
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT MOV_Referencia FROM PRU_CuerpoMovimiento WHERE MOV_Folio = 31")).value(0),
        QStringLiteral("Folio 31"));

    // A date that cannot be read is refused before anything reaches the database.
    ui.clear();
    // February has no day 31. The text has the right shape but names no real date, so it must be
    // refused and not moved to a day in March.
    capturaDocumento(*doc, 1, 32, QStringLiteral("31/02/2023"), {{QStringLiteral("A1"), 1, 1}});
    EXPECT_FALSE(doc->ActualizaDocumento());
    // Exactly one message, without the database error that went first in the earlier case. The
    // column name is taken from the field, because its letter case can differ between databases.
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La fecha \"31/02/2023\" del campo %1 no es válida, verifique la captura")
                              .arg(doc->Campo(QStringLiteral("MOV_Fecha")).Nombre)});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_CuerpoMovimiento WHERE MOV_Folio = 32")), 0);
}

TEST_F(DocTest, NewDocumentNeverOverwritesAStoredFolio)
{
    guardaDocumento(1, 40, dia(2023, 7, 1), 2);
    // Collects each change of folio as a pair, the old one and then the new one, so that both the
    // values and the number of signals can be checked.
    QList<std::pair<qlonglong, qlonglong>> cambios;
    QObject::connect(doc.get(), &cCuerpoDetalle::FolioCambiado,
                     [&](qlonglong a, qlonglong n) { cambios << std::make_pair(a, n); });

    // Another workstation stored folio 40 while this one captured it as new.
    capturaDocumento(*doc, 1, 40, dia(2023, 7, 2), {{QStringLiteral("A2"), 5, 1}});
    // A taken folio is not a failure: the save returns true, tells the user and stores the
    // document under 41.
    ASSERT_TRUE(doc->ActualizaDocumento()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Este Documento se registrará con el folio [ 41 ] debido a que el "
                                         "folio Anterior [ 40 ] ya fue utilizado por otro usuario")});
    EXPECT_EQ(cambios, (QList<std::pair<qlonglong, qlonglong>>{{40, 41}}));
    // The document in memory moves to 41 as well, so from here on it stands for the row it really
    // stored.
    EXPECT_EQ(doc->Campo(QStringLiteral("MOV_Folio")).ValorActual.toInt(), 41);
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT MOV_Referencia FROM PRU_CuerpoMovimiento WHERE MOV_Folio = 40")).value(0),
        QStringLiteral("Folio 40"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_DetalleMovimiento WHERE MOV_Folio = 40")), 2);
    // The line was captured while the header still said 40, yet it is stored under 41: lines
    // follow the folio finally used. Folio 40 keeps its own two lines.
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_DetalleMovimiento WHERE MOV_Folio = 41 AND PRD_Codigo = 'A2'")),
        1);

    // Other formats keep their own folios: format 2 may use 40.
    ui.clear();
    capturaDocumento(*doc, 2, 40, dia(2023, 7, 3), {{QStringLiteral("A1"), 1, 1}});
    ASSERT_TRUE(doc->ActualizaDocumento());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(DocTest, TypedDatesAndAmountsAreSavedAsTyped)
{
    // One date and one amount as typed, with what must be stored for each. The same amount goes
    // into the header's total and the line's quantity, so both conversions are covered.
    struct Caso {
        QVariant fecha;
        QDateTime esperada;
        QVariant cantidad;
        const char* cantidadEsperada;
    };
    // With slashes the day comes first, so 1/2/1985 is the first of February; eight digits
    // together are year, month and day. Commas and a currency sign in an amount are dropped:
    // "$1,000" is stored as 1000. A blank date becomes 1 January 1900 and a blank amount 0.
    const QList<Caso> casos{
        {QStringLiteral("15/06/1999"), dia(1999, 6, 15), QStringLiteral("1,234.50"), "1234.5"},
        {QStringLiteral("19991231"), dia(1999, 12, 31), QStringLiteral("12,345,678.1234"), "12345678.1234"},
        {QStringLiteral("20000101"), dia(2000, 1, 1), QStringLiteral("$1,000"), "1000"},
        {QStringLiteral("20240229 13:45:10"), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)),
         QStringLiteral("0.0001"), "0.0001"},
        {QStringLiteral("1/2/1985 08:30"), QDateTime(QDate(1985, 2, 1), QTime(8, 30)), 7, "7"},
        {QString(), dia(1900, 1, 1), QString(), "0"},
    };
    for (int i = 0; i < casos.size(); ++i) {
        // A folio of its own for each case, from 100 to 105, so none runs into a folio already
        // stored and gets renumbered.
        capturaDocumento(*doc, 3, 100 + i, casos.at(i).fecha, {{QStringLiteral("A1"), casos.at(i).cantidad, 1}});
        doc->Campo(QStringLiteral("MOV_Total")).ValorActual = casos.at(i).cantidad;
        ASSERT_TRUE(doc->ActualizaDocumento()) << i << ui.messages().join(QStringLiteral(" | ")).toStdString();
        // The join uses format as well as folio, because the same folio may exist in another
        // format. Each document has a single line, so one row is expected.
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT C.MOV_Fecha, C.MOV_Total, D.DMV_Cantidad FROM PRU_CuerpoMovimiento C, "
                           "PRU_DetalleMovimiento D WHERE C.MOV_Folio = ? AND D.MOV_Folio = C.MOV_Folio AND "
                           "D.FOR_Clave = C.FOR_Clave"),
            {100 + i});
        // Stops the test when no row came back, since the values read below would mean nothing.
        ASSERT_FALSE(rs.eof()) << i;
        EXPECT_EQ(rs.value(0).toDateTime(), casos.at(i).esperada) << i;
        EXPECT_EQ(rs.value(1).value<Decimal>(), dec(casos.at(i).cantidadEsperada)) << i;
        EXPECT_EQ(rs.value(2).value<Decimal>(), dec(casos.at(i).cantidadEsperada)) << i;
    }
}

// Guards against a second save converting values that were already converted, or storing lines
// twice, while values typed since then must still be converted.
TEST_F(DocTest, SavingAgainWritesTheSameRowsAndTakesNewlyTypedValues)
{
    capturaDocumento(
        *doc, 1, 30, QStringLiteral("02/01/2024"),
        {{QStringLiteral("A1"), QStringLiteral("1,234.50"), QStringLiteral("17.3456")}, {QStringLiteral("A2"), 2, 0}});
    // The checks below read these columns by position, counting from 0: 1 is the status, 5 the
    // quantity and 7 the expiry date. Adding a column in the middle shifts them.
    const QString todo = QStringLiteral(
        "SELECT C.MOV_Fecha, C.MOV_Estatus, C.MOV_Referencia, D.DMV_Consecutivo, D.PRD_Codigo, "
        "D.DMV_Cantidad, D.DMV_Costo, D.DMV_Caducidad FROM PRU_CuerpoMovimiento C, PRU_DetalleMovimiento D "
        "WHERE C.MOV_Folio = 30 AND D.MOV_Folio = C.MOV_Folio AND D.FOR_Clave = C.FOR_Clave "
        "ORDER BY D.DMV_Consecutivo");
    ASSERT_TRUE(doc->ActualizaDocumento()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
    const QList<QVariantList> primera = gCnn.execute(todo).rows();
    ASSERT_EQ(primera.size(), 2);
    EXPECT_EQ(primera.at(0).at(1).toString(), QString()); // a blank text is stored as a text
    // Checked apart from the text, because a null value also reads as an empty string and would
    // pass the comparison above.
    EXPECT_FALSE(primera.at(0).at(1).isNull());
    EXPECT_EQ(primera.at(0).at(7).toDateTime(), dia(1900, 1, 1)); // a blank date: no date

    ASSERT_TRUE(doc->ActualizaDocumento());
    // The whole rows must match, so doubled lines, a rounded amount or a blank turned into
    // something else would all be caught.
    EXPECT_EQ(gCnn.execute(todo).rows(), primera);

    // A value typed after a save is converted like the first time.
    doc->SetCampoDetalle(QStringLiteral("Row0"), QStringLiteral("DMV_Cantidad"), QStringLiteral("2,000.25"));
    doc->SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("DMV_Caducidad"), QStringLiteral("31/12/2025"));
    // A null QString, given after the field has already been saved, must still be stored as a
    // blank text and not as NULL.
    doc->Campo(QStringLiteral("MOV_Estatus")).ValorActual = QString();
    ASSERT_TRUE(doc->ActualizaDocumento());
    const QList<QVariantList> tercera = gCnn.execute(todo).rows();
    EXPECT_EQ(tercera.at(0).at(5).value<Decimal>(), dec("2000.25"));
    EXPECT_EQ(tercera.at(1).at(7).toDateTime(), dia(2025, 12, 31));
    EXPECT_FALSE(tercera.at(0).at(1).isNull());
}

// Cancelling here is a change of status: the header stays with B in the column named by the
// caller, and none of its lines is removed.
TEST_F(DocTest, CancellingMarksTheStatusAndKeepsTheLines)
{
    guardaDocumento(1, 50, dia(2023, 8, 1), 3);
    EXPECT_FALSE(doc->Eliminar(QStringLiteral("MOV_Estatus"))); // nothing stored is held yet
    doc->Buscar(QStringLiteral("MOV_Folio = 50"));
    ASSERT_TRUE(doc->Eliminar(QStringLiteral("MOV_Estatus")));
    // Memory and database must agree after cancelling, so a window can show the new status without
    // loading the document again.
    EXPECT_EQ(doc->Campo(QStringLiteral("MOV_Estatus")).ValorActual.toString(), QStringLiteral("B"));
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT MOV_Estatus FROM PRU_CuerpoMovimiento WHERE MOV_Folio = 50")).value(0),
        QStringLiteral("B"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_DetalleMovimiento WHERE MOV_Folio = 50")), 3);
}

// A connection lost in the middle of a save: the person asks to reconnect and the whole save
// runs again from its first step, so the stored document is whole.
TEST_F(DocTest, RetryAfterALostConnectionSavesTheWholeDocument)
{
    if (!usingPostgres()) GTEST_SKIP() << "the server ends its own session only on PostgreSQL";
    // A sequence is used as the counter because PostgreSQL does not roll nextval back. A count
    // kept in a table would be undone with the lost save, and the connection would be cut again on
    // the retry.
    gCnn.execute(QStringLiteral("CREATE SEQUENCE pru_corte"));
    // The first line takes 1 and is inserted; the second takes 2 and ends the session that is
    // saving. The retry takes 3, 4 and 5, so it gets through. RETURN NEW lets the row in; a BEFORE
    // trigger that returned null would drop it without an error.
    gCnn.execute(
        QStringLiteral("CREATE FUNCTION pru_corta() RETURNS trigger AS $$ BEGIN "
                       "IF nextval('pru_corte') = 2 THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; "
                       "RETURN NEW; END $$ LANGUAGE plpgsql"));
    gCnn.execute(QStringLiteral("CREATE TRIGGER pru_corta BEFORE INSERT ON PRU_DetalleMovimiento FOR EACH ROW "
                                "EXECUTE FUNCTION pru_corta()"));
    // Queued before the save because the question comes up in the middle of ActualizaDocumento,
    // when the test no longer has control.
    ui.answer(vbYes); // "¿Desea intentar conectarse de nuevo...?"
    capturaDocumento(*doc, 1, 60, dia(2023, 9, 1),
                     {{QStringLiteral("A1"), 1, 1}, {QStringLiteral("A2"), 2, 2}, {QStringLiteral("A3"), 3, 3}});
    ASSERT_TRUE(doc->ActualizaDocumento()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
    // Looks for the question among the messages instead of comparing the whole list, so other
    // messages shown on the way do not matter.
    EXPECT_TRUE(ui.messages().contains(
        QStringLiteral("Se perdio la conexión con la base de datos.  ¿Desea intentar conectarse de nuevo...? ")));
    // One header and three lines. Going on from the line that failed would lose A1, since the
    // server discards the unfinished work of a session that ends.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_CuerpoMovimiento WHERE MOV_Folio = 60")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRU_DetalleMovimiento WHERE MOV_Folio = 60")), 3);
}

} // namespace
} // namespace talvero::test
