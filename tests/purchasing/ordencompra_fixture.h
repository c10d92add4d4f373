// The purchase orders' test fixture: a company with the rows of tests/purchasing/data/compras.sql
// (request 1001 with its awarded quotation 77-1-1, assigned request 2001), the procedures of the
// core, the accounting link, requests and purchasing registered, a program folder of its own
// holding the shipped order layout, and an issue's window side scripted: the additional-data
// dialog answers with `datos` (or cancels), the chooser picks the layout (or cancels), and every
// printed order is recorded instead of printed.
#pragma once

#include "accounting/procedures.h"
#include "core/procedures.h"
#include "core/base/decimal.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "purchasing/ordencompra.h"
#include "purchasing/procedures.h"
#include "requests/procedures.h"
#include "support/archivos.h"
#include "support/contabilidad.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace talvero::test {

inline Decimal dec(const char* texto)
{
    return *Decimal::parse(QString::fromLatin1(texto));
}

// What a fixture needs whatever its base: the rows, the folder, the scripted window side.
class Compras {
public:
    void preparaCompras()
    {
        registerCoreProcedures();
        registerAccountingProcedures();
        registerRequestsProcedures();
        registerPurchasingProcedures();
        addCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 7;
        gNombreComputadora = QStringLiteral("COMPRAS-01");
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("OPR010101AB1");
        Parametros.PAR_DecimalesRedondeo = 2;
        QFile guion(sourcePath(QStringLiteral("tests/purchasing/data/compras.sql")));
        ASSERT_TRUE(guion.open(QIODevice::ReadOnly));
        gCnn.executeScript(QString::fromUtf8(guion.readAll()));
        ASSERT_TRUE(carpeta_.isValid());
        gDirectorioPrograma = carpeta_.path() + u'/';
        QFile::copy(sourcePath(QStringLiteral("dist/Orden de compra.ORD")),
                    carpeta_.filePath(QStringLiteral("Orden de compra.ORD")));
        OrdenCompra::FijaImpresion(
            [this](const OrdenCompra::Orden& o, const Formato::TablaImpresion&) { impresas.append(o); });
        datos.folio.clear();
        datos.datos.claveProg = QStringLiteral("1");
        datos.datos.claveSProg = QStringLiteral("2");
        datos.datos.claveObra = QStringLiteral("3");
        datos.datos.solicito = QStringLiteral("ING. MARTA SOLÍS");
        datos.datos.dependencia = QStringLiteral("OPERACIÓN");
        datos.datos.numReq = QStringLiteral("R-15");
        datos.datos.nomUnidad = QStringLiteral("REDES");
        datos.datos.fechaCompromiso = QDate(2024, 4, 30);
        datos.datos.tipoMaterial = QStringLiteral("ELÉCTRICO");
        datos.datos.laboratorio = true;
        datos.formulo = QStringLiteral("LIC. ANA RUIZ");
        datos.control = QStringLiteral("C.P. JUAN SOTO");
    }
    void terminaCompras()
    {
        OrdenCompra::FijaImpresion({});
        OrdenCompra::FijaPuntoDeEscritura({});
        gDirectorioPrograma.clear();
    }

    // The window side of an issue.
    OrdenCompra::Interaccion interaccion()
    {
        OrdenCompra::Interaccion i;
        i.datosAdicionales = [this](OrdenCompra::Dialogo& d) {
            dialogos.append(d);
            if (cancelaDialogo) return false;
            const QString propuesto = d.folio;
            const bool directa = d.directa;
            const qint32 solicitud = d.solicitud;
            d.datos = datos.datos;
            d.formulo = datos.formulo;
            d.control = datos.control;
            d.folio = datos.folio.isEmpty() ? propuesto : datos.folio;
            d.directa = directa;
            d.solicitud = solicitud;
            gFolioOrdenCompra = d.folio.toInt();
            return true;
        };
        i.eligeFormato = [this] {
            if (cancelaFormato) return;
            gImpresora = QStringLiteral("Vista previa");
            gFormato = QStringLiteral("Orden de compra");
        };
        return i;
    }

    static qlonglong cuenta(const QString& sql, const QVariantList& valores = {})
    {
        db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? -1 : rs.value(0).toLongLong();
    }
    static QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    QString archivoFirmas() const { return carpeta_.filePath(QStringLiteral("FolioORC.FOL")); }

    OrdenCompra::Dialogo datos;
    bool cancelaDialogo = false;
    bool cancelaFormato = false;
    QList<OrdenCompra::Dialogo> dialogos;
    QList<OrdenCompra::Orden> impresas;

private:
    QTemporaryDir carpeta_;
};

class OrdenCompraTest : public CompanyDbTest, public Compras {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        preparaCompras();
    }
    void TearDown() override
    {
        terminaCompras();
        CompanyDbTest::TearDown();
    }
};

// The same company linked to a stand-in accounting database ("XXXX XXX XXX", "XX XX XX").
class OrdenCompraEnlaceTest : public EnlaceContableTest, public Compras {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        preparaCompras();
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XX XX"));
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 2, 2};
        Parametros.EMP_NivelesCuenta = 3;
        Parametros.EMP_NivelesCCosto = 3;
        Parametros.EMP_PttosValidarCuentayCCosto = true;
        conta->cuenta(QStringLiteral("5121 001 001"), QStringLiteral("PAPELERÍA"), true, QStringLiteral("D"), true);
        conta->cuenta(QStringLiteral("5121 001 002"), QStringLiteral("MANTENIMIENTO"), true, QStringLiteral("D"), true);
        conta->ccosto(QStringLiteral("01 02 03"), QStringLiteral("REDES"));
        conta->ccosto(QStringLiteral("01 02 04"), QStringLiteral("BOMBEO"));
    }
    void TearDown() override
    {
        terminaCompras();
        EnlaceContableTest::TearDown();
    }
};

} // namespace talvero::test
