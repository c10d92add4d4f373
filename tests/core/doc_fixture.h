// The document engine's test document (tests/support/docschema.sql) on a fresh company
// database: warehouses 1 and 2, articles A1..A3, and an engine configured as the windows do.
#pragma once

#include "core/documento/ccuerpodetalle.h"
#include "core/doc_documento.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QDateTime>
#include <QFile>
#include <memory>

namespace talvero::test {

// Gives document-engine tests a ready company: setup builds the database, loads the schema and
// master rows, and leaves an engine in doc. Tests fill an engine with capturaDocumento, or store a
// finished document through a second engine with guardaDocumento, then count rows with cuenta.
// Engines made by nuevoDocumento report their DatosNuevos codes into the one list avisos, so codes
// from doc and from helper engines mix there.
class DocTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        // The base setup must come first, since the statements below run on its connection, gCnn.
        // The engine is created last, when schema and rows exist.
        CompanyDbTest::SetUp();
        addCompany(gCnn);
        gEmpClave = 1;
        QFile script(sourcePath(QStringLiteral("tests/support/docschema.sql")));
        // A fatal failure here leaves setup early with doc still null; GoogleTest then skips the
        // test body.
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        gCnn.executeScript(QString::fromUtf8(script.readAll()));
        gCnn.execute(
            QStringLiteral("INSERT INTO PRU_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Responsable) VALUES "
                           "(1, 1, 'ALMACEN GENERAL', 'JUAN PEREZ'), (1, 2, 'REFACCIONES', 'ANA LOPEZ')"));
        gCnn.execute(
            QStringLiteral("INSERT INTO PRU_Articulo (EMP_Clave, PRD_Codigo, PRD_Descripcion) VALUES "
                           "(1, 'A1', 'PAPEL BOND'), (1, 'A2', 'TORNILLO 3/8'), (1, 'A3', 'CAMIÓN DE VOLTEO')"));
        doc = nuevoDocumento();
    }

    std::unique_ptr<cCuerpoDetalle> nuevoDocumento()
    {
        auto d = documentoDePrueba();
        // The document is its own context object, so the connection ends with it.
        QObject::connect(d.get(), &cCuerpoDetalle::DatosNuevos, d.get(), [this](int msg) { avisos << msg; });
        return d;
    }

    // A new document in the engine: header values and one row per (code, quantity, cost).
    void capturaDocumento(cCuerpoDetalle& d, int formato, int folio, const QVariant& fecha,
                          const QList<std::tuple<QString, QVariant, QVariant>>& lineas, int almacen = 1)
    {
        d.Restaura();
        d.Campo(QStringLiteral("EMP_Clave")).ValorActual = 1;
        d.Campo(QStringLiteral("FOR_Clave")).ValorActual = formato;
        d.Campo(QStringLiteral("MOV_Folio")).ValorActual = folio;
        d.Campo(QStringLiteral("MOV_Fecha")).ValorActual = fecha;
        d.Campo(QStringLiteral("ALM_Clave")).ValorActual = almacen;
        d.Campo(QStringLiteral("MOV_Referencia")).ValorActual = QStringLiteral("Folio %1").arg(folio);
        for (int i = 0; i < lineas.size(); ++i) {
            const QString clave = QStringLiteral("Row%1").arg(i);
            // The row must be added under its key before its fields can be set by that key. Keys
            // and DMV_Consecutivo both count from 0: Row0 holds 0.
            d.AgregaDetalle(clave);
            d.SetCampoDetalle(clave, QStringLiteral("EMP_Clave"), 1);
            d.SetCampoDetalle(clave, QStringLiteral("DMV_Consecutivo"), i);
            d.SetCampoDetalle(clave, QStringLiteral("PRD_Codigo"), std::get<0>(lineas.at(i)));
            d.SetCampoDetalle(clave, QStringLiteral("DMV_Cantidad"), std::get<1>(lineas.at(i)));
            d.SetCampoDetalle(clave, QStringLiteral("DMV_Costo"), std::get<2>(lineas.at(i)));
        }
    }

    // A stored document, saved through a separate engine.
    void guardaDocumento(int formato, int folio, const QDateTime& fecha, int lineas = 2)
    {
        auto d = nuevoDocumento();
        QList<std::tuple<QString, QVariant, QVariant>> filas;
        for (int i = 0; i < lineas; ++i)
            filas << std::make_tuple(QStringLiteral("A%1").arg(i % 3 + 1), QVariant(i + 1), QVariant(10));
        capturaDocumento(*d, formato, folio, fecha, filas);
        // A failure returns from this helper only; the calling test goes on.
        ASSERT_TRUE(d->ActualizaDocumento()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
    }

    qlonglong cuenta(const QString& sql, const QVariantList& valores = {})
    {
        // Only column 0 is read, so the query must select its count first.
        return gCnn.execute(sql, valores).value(0).toLongLong();
    }

    static QDateTime dia(int anio, int mes, int d) { return QDateTime(QDate(anio, mes, d), QTime(0, 0)); }

    std::unique_ptr<cCuerpoDetalle> doc;
    QList<int> avisos;
};

} // namespace talvero::test
