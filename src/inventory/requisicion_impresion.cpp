// The printout of the requisition on screen ("REQUISICION DE ALMACEN"): a heading with the
// destination, warehouse, area, ledger account, cost centre, reference, order, program,
// sub-program and work, the status, one line per row through the window's mask, the totals and
// two signatures ("ENTREGA", the warehouse keeper; "RECIBE", the receiver typed in the header).
// Nothing is written.
#include "inventory/requisicion.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/impresion.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace rqa;

namespace {

const QString kRegla = QString(127, u'-');
const QString kReglaTotales = QStringLiteral(
    "                                                                                           =========              "
    "=============");
const QString kTotalesEntero = QStringLiteral(
    "                                                                       \\               \\ #,###,##0                "
    "##,###,##0.00");
const QString kTotalesFraccion = QStringLiteral(
    "                                                                       \\               \\ #,##0.000                "
    "##,###,##0.00");
const QString kReglaFirmas = QStringLiteral(
    "                     _____________________________                            ______________________________");
const QString kLeyendaFirmas = QStringLiteral(
    "                              ENTREGA                                                 RECIBE              ");

// Program, sub-program and work of the work whose key is the warehouse's.
struct Programa {
    QString programa, subprograma, obra;
};

Programa programaDeAlmacen(int almacen)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral(
            "SELECT PROG.PRG_Clave, PRG_Descripcion, SPROG.SPRG_Clave, SPRG_Descripcion, OBR_Clave, "
            "OBR_Descripcion FROM GEN_Programa PROG LEFT JOIN GEN_SubPrograma SPROG ON PROG.PRG_Clave = "
            "SPROG.PRG_Clave LEFT JOIN GEN_Obra OBRA ON PROG.PRG_Clave = OBRA.PRG_Clave AND SPROG.SPRG_Clave = "
            "OBRA.SPRG_Clave WHERE OBR_Clave = ?"),
        {almacen});
    if (rs.eof()) return {QStringLiteral("NO EXISTE"), QStringLiteral("NO EXISTE"), QStringLiteral("NO EXISTE")};
    auto par = [&](int clave, int nombre) {
        return MenuModulo::NzTexto(rs.value(clave)).trimmed() + QStringLiteral(" - ") +
               MenuModulo::NzTexto(rs.value(nombre)).trimmed();
    };
    return {par(0, 1), par(2, 3), par(4, 5)};
}

} // namespace

void Requisicion::btnIMPRIMIR_Click()
{
    PrinterControl& p = sPrinter();
    const bool clasica = variante.entradasYSalidas;
    const bool velasmo = clasica && EmpresaContiene("ZORUMAS DE VELASMO");
    auto campo = [this](const char* nombre) { return Documento.Campo(QString::fromLatin1(nombre)).ValorActual; };
    auto numero = [&](const char* nombre) { return MenuModulo::NzDecimal(campo(nombre)).toLongLong(); };
    const QString recibe = MenuModulo::NzTexto(campo("CRQ_Observaciones")).trimmed();

    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.Titulo(QStringLiteral("REQUISICION DE ALMACEN  No. %1 - %2")
                 .arg(numero("CRQ_Folio"))
                 .arg(Inventario::FechaReporte(Fecha())));
    p.SaltaLineas(1);

    // ---- Heading ----
    QString centroCosto;
    if (variante.centroCostoDeDepartamento) {
        const QString depa = c.Texto(txtClaveDepa).trimmed();
        centroCosto = GLOBALES::RellenaCeros(depa, depa.size() <= 6 ? 6 : 10) + u' ' + c.Texto(lblNomTitDepa).trimmed();
    } else {
        const QString centro = NumCajasCCosto > 0 ? CentroCostoEncabezado() : QString();
        centroCosto = centro + u' ' + (centro.isEmpty() ? QString() : ModContabilidad::NombreCCosto(centro).trimmed());
    }
    p.ImprimeLinea(QStringLiteral(" D e s t i n o      : ") + c.Texto(slblCES(kDestino)).trimmed());
    p.ImprimeLinea(QStringLiteral(" A l m a c é n      : ") + c.Texto(slblCES(kAlmacen)).trimmed());
    p.ImprimeLinea(QStringLiteral(" Area/Dirección     : ") + c.Texto(lblNomTitDire).trimmed());
    p.ImprimeLinea(QStringLiteral(" Cuenta de Mayor    : ") + c.Texto(txtCuentaMAYOR));
    p.ImprimeLinea(QStringLiteral(" Centro de Costo    : ") + centroCosto);
    p.ImprimeLinea(QStringLiteral(" No. Requisición    : %1").arg(numero("CRQ_Referencia")));
    p.ImprimeLinea(QStringLiteral(" No. Orden de Compra: %1").arg(numero("CRQ_OrdenCompra")));
    if (velasmo) {
        p.SaltaLineas(1);
        p.ImprimeLinea(QStringLiteral(" Observaciones      : ") + recibe.toUpper());
        p.SaltaLineas(1);
    } else {
        const Programa prg = programaDeAlmacen(int(numero("ALM_Clave")));
        p.ImprimeLinea(QStringLiteral(" Programa           : ") + prg.programa);
        p.ImprimeLinea(QStringLiteral(" SubPrograma        : ") + prg.subprograma);
        p.ImprimeLinea(QStringLiteral(" Obra               : ") + prg.obra + QString(77, u' ') +
                       Parametros.PAR_IdDoctoRQ.trimmed());
    }

    // ---- Status ----
    p.SaltaLineas(1);
    p.Atributo(11);
    p.ImprimeLinea(QStringLiteral(" ESTATUS            : ") +
                   (EsCancelada() ? QStringLiteral("BAJA") : QStringLiteral("ACTIVA")));
    p.Atributo(12);
    p.SaltaLineas(1);
    if (velasmo) {
        const db::Recordset rs = gCnn.execute(
            QStringLiteral(
                "SELECT SOL_FechaSituacion, SOL_HoraSituacion FROM INV_SolicitudAlmacen WHERE SOL_Folio = ?"),
            {numero("CRQ_SolAlmacen")});
        if (!rs.eof()) {
            p.SaltaLineas(1);
            p.Atributo(11);
            p.ImprimeTexto(QStringLiteral(" Autorización:"));
            p.Atributo(12);
            p.SaltaLineas(1);
            p.ImprimeTexto(QStringLiteral(" Fecha              : ") +
                           MenuModulo::NzFecha(rs.value(0)).toString(QStringLiteral("dd/MM/yyyy")));
            p.SaltaLineas(1);
            p.ImprimeTexto(QStringLiteral(" Hora               : ") +
                           MenuModulo::NzFecha(rs.value(1)).toString(QStringLiteral("HH:mm:ss")));
            p.SaltaLineas(2);
        }
    }

    // ---- Lines ----
    p.ImprimeLinea(u' ' + variante.encabezadoImpresion);
    p.ImprimeLinea(u' ' + kRegla);
    const QString alterna = GLOBALES::PartidaAlternaDestino(Destino()).trimmed();
    const bool logo = !Parametros.EMP_Logotipo.isEmpty() && !EmpresaContiene("ZORUMAS DE VELASMO");
    int renglones = 0;
    Decimal cantidadTotal, importeTotal;
    for (const QString& k : Documento.ClavesDetalle()) {
        auto cifra = [&](const char* nombre) {
            return MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, QString::fromLatin1(nombre)).ValorActual);
        };
        auto texto = [&](const char* nombre) {
            return Documento.GetCampoDetalle(k, QString::fromLatin1(nombre)).ValorActual.toString().trimmed();
        };
        const Decimal cantidad = cifra("DRQ_Cantidad");
        if (cantidad.isZero() && !variante.imprimeCantidadCero) continue;
        if (logo && p.RenglonActual() == 16) p.Imagen(Parametros.EMP_Logotipo, 1.5f, 0, 1.5f, 1.5f, true);
        const QString codigo = texto("PRD_Codigo");
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT P.PRD_Descripcion, U.UNI_Descripcion, P.SLI_Clave FROM GEN_Producto P LEFT JOIN "
                           "GEN_Unidad U ON P.PRD_UnidadCompra = U.UNI_Clave WHERE P.PRD_Codigo = ?"),
            {codigo});
        const QString descripcion = rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed();
        const QString unidad = rs.eof() ? QStringLiteral("----") : MenuModulo::NzTexto(rs.value(1)).trimmed();
        const QString partida = rs.eof() ? QStringLiteral("----")
                                         : (alterna.isEmpty() ? MenuModulo::NzTexto(rs.value(2)).trimmed() : alterna);
        const QString mascara =
            u' ' + (Inventario::EsEntero(cantidad) ? variante.mascaraEntera : variante.mascaraFraccion);
        PrintValues valores{codigo + u' ' + descripcion, unidad, texto("DRQ_Cuenta")};
        if (variante.imprimeCCosto)
            valores << (Parametros.EMP_PttosValidarSoloCuenta ? QStringLiteral(" ") : texto("DRQ_CCosto"));
        valores << partida << cantidad << cifra("DRQ_Costo") << cifra("DRQ_Importe");
        p.ImprimeUsingValores(mascara, valores);
        ++renglones;
        cantidadTotal += cantidad;
        importeTotal += cifra("DRQ_Importe");
    }

    // ---- Totals ----
    if (renglones > 1) {
        p.ImprimeLinea(u' ' + kReglaTotales);
        const bool entero = (cantidadTotal - cantidadTotal.truncated(0)).abs() < *Decimal::parse(u"0.001");
        p.ImprimeUsing(u' ' + (entero ? kTotalesEntero : kTotalesFraccion), QStringLiteral("Total Documento:"),
                       cantidadTotal, importeTotal);
        p.SaltaLineas(1);
        p.ImprimeLinea(QString(10, u' ') + QString::number(renglones) + QStringLiteral(" Renglones."));
    }

    // ---- Signatures ----
    const QString almacenista = (EmpresaContiene("CORVINA DE CORVALES")
                                     ? Parametros.EMP_NombreAlmacenista
                                     : GLOBALES::NombresAlmacen(gAlmacenUsuario == 0 ? 1 : gAlmacenUsuario, 2))
                                    .left(30)
                                    .trimmed();
    const QString quienRecibe = velasmo ? QStringLiteral("Nombe y Firma") : recibe.toUpper();
    p.SaltaLineas(4);
    p.ImprimeLinea(u' ' + kReglaFirmas);
    p.ImprimeLinea(QString(28, u' ') + almacenista + QString(std::max(0, 54 - int(almacenista.size())), u' ') + u' ' +
                   quienRecibe.left(31).leftJustified(31));
    p.ImprimeLinea(u' ' + kLeyendaFirmas);
    p.SaltoPagina();
    p.FinReporte();
}

} // namespace talvero
