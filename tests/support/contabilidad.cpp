/*
 * Builds a throwaway accounting database from a script, fills its catalogs for a test and points
 * the company's accounting link at it. The constructor also composes the link text; the helpers
 * that run SQL each open their own connection from the same `info_`, not through `gCnnContable`.
 * The fixture sets this up over the company database and takes it down in reverse order.
 */
#include "support/contabilidad.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QFile>

namespace talvero::test {

ContabilidadPrueba::ContabilidadPrueba() : info_(freshDatabaseFromScript(QStringLiteral("sql/Contabilidad.SQL")))
{
    if (usingPostgres()) {
        // The test's own statements open a connection each, as the link's lookups do.
        info_.reuseSession = true;
        enlace_ = ModContabilidad::EnlaceServidor(QStringLiteral("%1:%2").arg(info_.host).arg(info_.port), info_.user,
                                                  info_.password, info_.database);
    } else {
        enlace_ = QStringLiteral("1 ") + info_.path;
    }
}

void ContabilidadPrueba::ejecutaGuion(const QString& ruta)
{
    QFile guion(sourcePath(ruta));
    // An unreadable script throws here, before any connection is opened, so the test cannot go on
    // with its tables or rows missing.
    if (!guion.open(QIODevice::ReadOnly)) throw std::runtime_error(ruta.toStdString() + " cannot be read");
    db::Connection cnn;
    cnn.open(info_);
    cnn.executeScript(QString::fromUtf8(guion.readAll()));
}

ContabilidadPrueba::~ContabilidadPrueba()
{
    // The shared link is closed before the drop, since an open connection can hold the database. A
    // failed drop is swallowed because an exception leaving a destructor would end the whole test
    // run.
    if (gCnnContable.isOpen()) gCnnContable.close();
    try {
        dropFreshDatabase(info_);
    } catch (const std::exception&) {
    }
}

db::Recordset ContabilidadPrueba::ejecuta(const QString& sql, const QVariantList& valores)
{
    db::Connection cnn;
    cnn.open(info_);
    return cnn.execute(sql, valores);
}

void ContabilidadPrueba::mascaras(const QString& cuentas, const QString& ccostos)
{
    // Plain inserts: a second call does not replace the masks already stored.
    const QString sql = QStringLiteral("INSERT INTO \"Configuracion de Empresa\" (ID, VALOR) VALUES (?, ?)");
    ejecuta(sql, {QStringLiteral("RCTA"), cuentas});
    ejecuta(sql, {QStringLiteral("RCCTO"), ccostos});
}

void ContabilidadPrueba::cuenta(const QString& codigo, const QString& nombre, bool ultimoNivel,
                                const QString& naturaleza, bool usaCCosto, const QString& tipo,
                                const QString& nombreLargo)
{
    // A null text would be bound as Null.
    auto texto = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
    // The level comes from the spaces in the code: "1112 001 001" has two, so NIVEL is 3.
    ejecuta(QStringLiteral("INSERT INTO CUENTAS (CCTAS, NIVEL, NIVELA, CCCTO, CNOM, CNOMLARGO, CNAT, CTIPO) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {codigo, int(codigo.count(u' ') + 1), ultimoNivel ? 1 : 0,
             usaCCosto ? QStringLiteral("S") : QStringLiteral("N"), nombre, texto(nombreLargo), naturaleza,
             texto(tipo)});
}

void ContabilidadPrueba::ccosto(const QString& codigo, const QString& nombre, bool ultimoNivel)
{
    ejecuta(QStringLiteral("INSERT INTO \"Centros de Costo\" (CCTO_CVE, NIVEL, NIVELA, CCTO_NOM) VALUES (?, ?, ?, ?)"),
            {codigo, int(codigo.count(u' ') + 1), ultimoNivel ? 1 : 0, nombre});
}

void EnlaceContableTest::SetUp()
{
    CompanyDbTest::SetUp();
    conta = std::make_unique<ContabilidadPrueba>();
    Parametros.EMP_EnlaceContable = true;
    Parametros.EMP_DBaseContableCta = conta->enlace();
}

void EnlaceContableTest::TearDown()
{
    // Must precede `conta.reset()`, which drops the database this link may still have open.
    gConexionContablePermanente = false;
    gCnnContable.close();
    conta.reset();
    CompanyDbTest::TearDown();
}

} // namespace talvero::test
