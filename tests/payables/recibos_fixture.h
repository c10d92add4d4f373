// The official receipts' test fixture: a company linked to a stand-in accounting database with a
// small chart (expense accounts whose budget item lies in the second segment: chapters 2000 and
// 3000), cost centres and a year's budget; an invoice archive folder of its own; receipts made to
// measure and helpers that save them and read the tables back.
#pragma once

#include "accounting/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/documento/ccuerpodetalle.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_escritura.h"
#include "inventory/procedures.h"
#include "payables/procedures.h"
#include "payables/recibooficial_datos.h"
#include "support/contabilidad.h"
#include "support/decimales.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace talvero {
// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in Decimal's own
// namespace, talvero, and not in talvero::test. With it a failed comparison shows the figure as
// text.
inline void PrintTo(const Decimal& d, std::ostream* os)
{
    *os << d.toString().toStdString();
}
} // namespace talvero

namespace talvero::test {

// Tests build a receipt with linea() and recibo(), save it with guarda() and read the result back
// through cuenta(), dec(), texto() and archivados(). The parameters and the connection are
// globals, so SetUp() assigns them again before each test.
class RecibosTest : public EnlaceContableTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first: gCnn and conta, used further down, come from it.
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        registerAccountingProcedures();
        registerInventoryProcedures();
        registerPayablesProcedures();
        addCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 1;
        gNombreComputadora = QStringLiteral("CAJA-01");
        // A fatal failure here ends SetUp(), and GoogleTest then skips the test body, so no test
        // runs without its two folders.
        ASSERT_TRUE(archivo.isValid());
        ASSERT_TRUE(origen.isValid());
        Parametros.PAR_CapturaFacturas = true;
        Parametros.PAR_XMLFactura = false;
        Parametros.PAR_SepararIVA = false;
        Parametros.PAR_RutaXML = archivo.path();
        Parametros.PAR_CapturaCtasSinRegEnPptos = false;
        // Levels count from zero: level 1 of "5131 311 001" is "311", the segment that holds the
        // budget item.
        Parametros.EMP_PttosNivelPartidaenCuenta = 1;
        Parametros.EMP_PttosNivelLineaenCuenta = 2;
        Parametros.EMP_PttosValidarSoloCuenta = false;
        Parametros.EMP_PttosValidarCuentayCCosto = true;
        Parametros.EMP_PttosValidarMixto = false;
        Parametros.EMP_UsaMetas = false;
        Parametros.EMP_ComparaPresupuestoAcumulado = 0;
        // The masks fix the segment widths, 4-3-3 for accounts and 2-2-3 for cost centres. Every
        // key entered below follows them, and the two structure loads come after them.
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XX XXX"));
        conta->cuenta(QStringLiteral("2112 001 001"), QStringLiteral("PROVEEDORES DEL EJERCICIO"), true, "A");
        conta->cuenta(QStringLiteral("2112 001 002"), QStringLiteral("GASTOS POR COMPROBAR"), true, "A");
        conta->cuenta(QStringLiteral("2117 001 001"), QStringLiteral("ISR RETENIDO"), true, "A");
        conta->cuenta(QStringLiteral("1119 001 001"), QStringLiteral("IVA ACREDITABLE"));
        // These two are the accounts linea() is used with: second segment 211 belongs to chapter
        // 2000 and 311 to chapter 3000.
        conta->cuenta(QStringLiteral("5121 211 001"), QStringLiteral("PAPELERÍA"), true, "D", true);
        conta->cuenta(QStringLiteral("5131 311 001"), QStringLiteral("ENERGÍA ELÉCTRICA"), true, "D", true);
        conta->ccosto(QStringLiteral("01 01 001"), QStringLiteral("DEPARTAMENTO DE COMPRAS"));
        conta->ccosto(QStringLiteral("01 01 002"), QStringLiteral("DEPARTAMENTO DE ALMACENES"));
        ModContabilidad::CargaEstructuraCuenta();
        ModContabilidad::CargaEstructuraCCosto();
        // Left for last, once the connection, the parameters and the chart are in place; guarda()
        // reuses this same document for every save of a test.
        PreparaDocumento(documento, gCnn);
    }

    void TearDown() override
    {
        // Both write points are set back to an empty value, so one placed by a test does not stay
        // on for the next.
        Recibos::FijaPuntoDeEscrituraRecibo({});
        Inventario::FijaPuntoDeEscrituraEntrada({});
        Parametros.PAR_RutaXML.clear();
        EnlaceContableTest::TearDown();
    }

    static void PreparaDocumento(cCuerpoDetalle& d, db::Connection& cnn) { Recibos::PreparaDocumento(d, cnn); }

    // A line of 5131 311 001 (chapter 3000) or another account, with its cost centre.
    static Recibos::RenglonRecibo linea(const char* importe, const char* cuenta = "5131 311 001",
                                        const char* ccosto = "01 01 001")
    {
        // The budget item is derived from the account, which depends on the levels set in SetUp(),
        // so lines are built after it has run.
        Recibos::RenglonRecibo l;
        l.cuenta = QString::fromLatin1(cuenta);
        l.ccosto = QString::fromLatin1(ccosto);
        l.partida = Recibos::PartidaDeCuenta(l.cuenta);
        // Each line starts from its own 50,000 assigned: linea("100") leaves a balance of 49,900,
        // and a second line of the same account starts from 50,000 again.
        l.asignado = D("50000");
        l.importe = D(importe);
        l.saldo = l.asignado - l.importe;
        return l;
    }

    // A receipt of `tipo` dated 31/12/2025 to the supplier account with the given lines.
    static Recibos::DatosRecibo recibo(qint32 folio, int tipo, const QList<Recibos::RenglonRecibo>& lineas)
    {
        Recibos::DatosRecibo r;
        r.folio = folio;
        // The reference follows from the folio: receipt 2 gets "102", the pair the report tests
        // look for in the printed text.
        r.referencia = QString::number(100 + folio);
        r.unidadResp = QStringLiteral("DIRECCIÓN GENERAL");
        r.concepto = QStringLiteral("PAGO DE SERVICIOS");
        r.nombre = QStringLiteral("COMISIÓN ESTATAL DE ENERGÍA");
        r.beneficiario = r.nombre;
        r.fecha = QDate(2025, 12, 31);
        r.tipo = tipo;
        r.cuentaProv = QStringLiteral("2112 001 001");
        // Only type 2 carries a second account; for the other types the field keeps its default.
        if (tipo == 2) r.cuentaXComprobar = QStringLiteral("2112 001 002");
        r.renglones = lineas;
        return r;
    }

    // An invoice of the amount with a PDF (and an XML when asked) of the origin folder.
    Inventario::FacturaEntrada factura(const char* numero, const char* importe, bool xml = false)
    {
        // Calling this also writes files: the PDF, and the XML when asked for, are created in the
        // origin folder so that the paths in the record exist.
        Inventario::FacturaEntrada f;
        f.factura = QString::fromLatin1(numero);
        f.fecha = QDate(2025, 12, 20);
        f.vencimiento = QDate(2026, 1, 20);
        f.porIva = QStringLiteral("16");
        f.importe = D(importe);
        f.directorio = 3;
        f.uuid = QStringLiteral("UUID-") + f.factura;
        f.pdf = true;
        f.rutaPdf = fuente(f.factura + QStringLiteral(".pdf"));
        if (xml) {
            f.xml = true;
            f.rutaXml = fuente(f.factura + QStringLiteral(".xml"));
        }
        return f;
    }

    // A source file in the origin folder.
    QString fuente(const QString& nombre)
    {
        const QString ruta = origen.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The text names the file, so a copy in the archive can be traced to its source. The local
        // QFile closes on return, which flushes the text before the caller uses the path.
        f.write("contenido de ");
        f.write(nombre.toUtf8());
        return ruta;
    }

    // The receipt is taken by reference and changed: NombresDeCuentas() works on it before the
    // save. The state follows the journal-entry number, zero giving " Comprometido" and any other
    // " Ejercido".
    bool guarda(Recibos::DatosRecibo& r, bool nuevo = true, Recibos::Modo modo = Recibos::Modo::Normal)
    {
        Recibos::NombresDeCuentas(r);
        Recibos::OpcionesGuardado o;
        o.nuevo = nuevo;
        o.modo = modo;
        o.estado = r.numeroPoliza() != 0 ? QStringLiteral(" Ejercido") : QStringLiteral(" Comprometido");
        return Recibos::GuardaRecibo(gCnn, documento, r, o);
    }

    // Every file of the archive folder, relative paths with "/".
    QStringList archivados() const
    {
        // Walks the tree depth first, sorted by name within each folder, so the list has a stable
        // order to compare. Empty folders leave no trace. The lambda calls itself, hence the
        // std::function captured by reference.
        QStringList lista;
        QDir raiz(archivo.path());
        std::function<void(const QString&)> recorre = [&](const QString& carpeta) {
            QDir d(carpeta);
            for (const QFileInfo& i : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
                if (i.isDir())
                    recorre(i.filePath());
                else
                    lista << raiz.relativeFilePath(i.filePath());
            }
        };
        recorre(archivo.path());
        return lista;
    }

    static qint64 cuenta(const QString& sql, const QVariantList& v = {})
    {
        // A query without rows gives 0, the same as a count of zero, so a test can't tell the two
        // apart through this helper.
        db::Recordset rs = gCnn.execute(sql, v);
        return rs.eof() ? 0 : rs.value(0).toLongLong();
    }
    static Decimal dec(const QString& sql, const QVariantList& v = {})
    {
        db::Recordset rs = gCnn.execute(sql, v);
        return rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(0));
    }
    static QString texto(const QString& sql, const QVariantList& v = {})
    {
        // Trimming drops blanks at both ends, so a value that starts with a blank reads back
        // without it.
        db::Recordset rs = gCnn.execute(sql, v);
        return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed();
    }

    // Each QTemporaryDir deletes its folder when destroyed, and GoogleTest builds a new fixture
    // object per test, so both folders start empty.
    QTemporaryDir archivo, origen;
    cCuerpoDetalle documento;
};

} // namespace talvero::test
