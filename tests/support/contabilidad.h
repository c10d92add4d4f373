// A stand-in accounting database for a test, as sql/Contabilidad.SQL makes it (a copy of the test
// program's template, see freshDatabaseFromScript): on SQLite a file of the test's own (the file
// kind of the link, "1 <file>"), in the PostgreSQL run a database of the test server that no
// other test holds meanwhile (the server kind, "2 host:port @user@ @password@ database").
//
//   ContabilidadPrueba conta;              // made empty (the schema only)
//   conta.ejecuta("INSERT INTO CUENTAS ...", {...});
//   Parametros.EMP_DBaseContableCta = conta.enlace();
//
// EnlaceContableTest is a CompanyDbTest whose company links to such a database (the link
// switched on, gCnnContable closed and the keep-open flag cleared at the end).
#pragma once

#include "support/testdb.h"

#include <QTemporaryDir>
#include <QVariantList>
#include <memory>

namespace talvero::test {

class ContabilidadPrueba {
public:
    ContabilidadPrueba();
    ~ContabilidadPrueba();
    ContabilidadPrueba(const ContabilidadPrueba&) = delete;
    ContabilidadPrueba& operator=(const ContabilidadPrueba&) = delete;

    // The company setting that links to it (Parametros.EMP_DBaseContableCta).
    const QString& enlace() const { return enlace_; }
    const db::ConnectionInfo& info() const { return info_; }
    // Runs a statement on a connection of its own (closed after it).
    db::Recordset ejecuta(const QString& sql, const QVariantList& valores = {});
    // Runs a script of the source tree on it ("dist/demo/contabilidad.SQL").
    void ejecutaGuion(const QString& ruta);
    // The masks RCTA and RCCTO.
    void mascaras(const QString& cuentas, const QString& ccostos);
    // An account of the chart (level = its segments), and a cost centre.
    void cuenta(const QString& codigo, const QString& nombre, bool ultimoNivel = true, const QString& naturaleza = "D",
                bool usaCCosto = false, const QString& tipo = {}, const QString& nombreLargo = {});
    void ccosto(const QString& codigo, const QString& nombre, bool ultimoNivel = true);

private:
    db::ConnectionInfo info_;
    QString enlace_;
};

class EnlaceContableTest : public CompanyDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<ContabilidadPrueba> conta;
};

} // namespace talvero::test
