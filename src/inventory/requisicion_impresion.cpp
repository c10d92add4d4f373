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

const QString kReglaFirmas = QStringLiteral(
    "                     _____________________________                            ______________________________");
const QString kLeyendaFirmas = QStringLiteral(
    "                              ENTREGA                                                 RECIBE              ");

// Program, sub-program and work of the work whose key is the warehouse's.
struct Programa {
    // Each field holds a finished text, "key - name", or "NO EXISTE" when no work matches.
    QString programa, subprograma, obra;
};

// The warehouse key is searched for as a work key (OBR_Clave). The joins are outer, but the WHERE
// on the work discards programs and sub-programs that have none, so a row comes back only when the
// work exists. Only the first row is read.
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
    // Columns are taken by position, so the SELECT must keep each key directly before its
    // description. Key 7 with name "AGUA" gives "7 - AGUA".
    auto par = [&](int clave, int nombre) {
        return MenuModulo::NzTexto(rs.value(clave)).trimmed() + QStringLiteral(" - ") +
               MenuModulo::NzTexto(rs.value(nombre)).trimmed();
    };
    return {par(0, 1), par(2, 3), par(4, 5)};
}

// The date and time the warehouse request the requisition was made from was authorised.
void autorizacionDeSolicitud(PrinterControl& p, qint32 solicitud)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT SOL_FechaSituacion, SOL_HoraSituacion FROM INV_SolicitudAlmacen WHERE SOL_Folio = ?"),
        {solicitud});
    // With no such request nothing is printed, not even the blank lines, so the heading takes less
    // room.
    if (rs.eof()) return;
    p.SaltaLineas(1);
    p.Atributo(11);
    p.ImprimeTexto(QStringLiteral(" Autorización:"));
    p.Atributo(12);
    p.SaltaLineas(1);
    p.ImprimeTexto(Inventario::Rotulo(QStringLiteral("Fecha"), 19) +
                   MenuModulo::NzFecha(rs.value(0)).toString(QStringLiteral("dd/MM/yyyy")));
    p.SaltaLineas(1);
    p.ImprimeTexto(Inventario::Rotulo(QStringLiteral("Hora"), 19) +
                   MenuModulo::NzFecha(rs.value(1)).toString(QStringLiteral("HH:mm:ss")));
    p.SaltaLineas(2);
}

} // namespace

// Fills an Impresion with texts and callbacks and hands it to imprime(), which does the printing.
// The callbacks capture this function's locals by reference, so they may only run before it
// returns.
void Requisicion::btnIMPRIMIR_Click()
{
    const bool clasica = variante.entradasYSalidas;
    // This layout needs both the variant and the company. The logo test further down looks at the
    // company alone.
    const bool velasmo = clasica && EmpresaContiene("ZORUMAS DE VELASMO");
    auto campo = [this](const char* nombre) { return Documento.Campo(QString::fromLatin1(nombre)).ValorActual; };
    auto numero = [&](const char* nombre) { return MenuModulo::NzDecimal(campo(nombre)).toLongLong(); };
    // The observations field holds the receiver's name. The usual layout prints it over the
    // signature; the velasmo layout prints it as a heading line and puts a fixed caption over the
    // signature.
    const QString recibe = MenuModulo::NzTexto(campo("CRQ_Observaciones")).trimmed();
    // Labels carry accents, hence fromUtf8; the field names above are plain ASCII, for which
    // fromLatin1 is enough.
    auto linea = [](PrinterControl& p, const char* etiqueta, const QString& valor) {
        p.ImprimeLinea(Inventario::Rotulo(QString::fromUtf8(etiqueta), 19) + valor);
    };

    Impresion impresion;
    impresion.titulo = QStringLiteral("REQUISICION DE ALMACEN  No. %1 - %2")
                           .arg(numero("CRQ_Folio"))
                           .arg(Inventario::FechaReporte(Fecha()));
    impresion.encabezado = [&](PrinterControl& p) {
        QString centroCosto;
        if (variante.centroCostoDeDepartamento) {
            const QString depa = c.Texto(txtClaveDepa).trimmed();
            // The department key is filled to one of two widths: a key of 5 characters is asked
            // for at 6, one of 7 at 10.
            centroCosto =
                GLOBALES::RellenaCeros(depa, depa.size() <= 6 ? 6 : 10) + u' ' + c.Texto(lblNomTitDepa).trimmed();
        } else {
            // Without cost centre boxes the key stays empty, the name lookup is skipped and the
            // line shows only a blank after its label.
            const QString centro = NumCajasCCosto > 0 ? CentroCostoEncabezado() : QString();
            centroCosto =
                centro + u' ' + (centro.isEmpty() ? QString() : ModContabilidad::NombreCCosto(centro).trimmed());
        }
        linea(p, "D e s t i n o", c.Texto(slblCES(kDestino)).trimmed());
        linea(p, "A l m a c é n", c.Texto(slblCES(kAlmacen)).trimmed());
        linea(p, "Area/Dirección", c.Texto(lblNomTitDire).trimmed());
        linea(p, "Cuenta de Mayor", c.Texto(txtCuentaMAYOR));
        linea(p, "Centro de Costo", centroCosto);
        linea(p, "No. Requisición", QString::number(numero("CRQ_Referencia")));
        linea(p, "No. Orden de Compra", QString::number(numero("CRQ_OrdenCompra")));
        if (velasmo) {
            p.SaltaLineas(1);
            linea(p, "Observaciones", recibe.toUpper());
            p.SaltaLineas(1);
        } else {
            // The program is looked up only in this branch, so the velasmo layout spares the
            // query.
            const Programa prg = programaDeAlmacen(int(numero("ALM_Clave")));
            linea(p, "Programa", prg.programa);
            linea(p, "SubPrograma", prg.subprograma);
            // The gap is a fixed 77 blanks after the work's text, not a fixed column: the document
            // identifier moves right as the work's name grows.
            linea(p, "Obra", prg.obra + QString(77, u' ') + Parametros.PAR_IdDoctoRQ.trimmed());
        }
        p.SaltaLineas(1);
        p.Atributo(11);
        linea(p, "ESTATUS", EsCancelada() ? QStringLiteral("BAJA") : QStringLiteral("ACTIVA"));
        p.Atributo(12);
        p.SaltaLineas(1);
        if (velasmo) autorizacionDeSolicitud(p, qint32(numero("CRQ_SolAlmacen")));
    };
    impresion.columnas = variante.encabezadoImpresion;
    impresion.regla = QString(127, u'-');
    // Depends on the destination and not on the row, so it is fetched once, before the rows.
    const QString alterna = GLOBALES::PartidaAlternaDestino(Destino()).trimmed();
    const bool logo = !Parametros.EMP_Logotipo.isEmpty() && !EmpresaContiene("ZORUMAS DE VELASMO");
    // Returns whether the row was printed. Quantity and amount are handed back through the
    // reference parameters and are set before the early return, so the caller gets them for a
    // skipped row too.
    impresion.linea = [&](PrinterControl& p, const QString& k, Decimal& cantidad, Decimal& importe) {
        auto cifra = [&](const char* nombre) {
            return MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, QString::fromLatin1(nombre)).ValorActual);
        };
        auto texto = [&](const char* nombre) {
            return Documento.GetCampoDetalle(k, QString::fromLatin1(nombre)).ValorActual.toString().trimmed();
        };
        cantidad = cifra("DRQ_Cantidad");
        importe = cifra("DRQ_Importe");
        if (cantidad.isZero() && !variante.imprimeCantidadCero) return false;
        if (logo && p.RenglonActual() == 16) p.Imagen(Parametros.EMP_Logotipo, 1.5f, 0, 1.5f, 1.5f, true);
        const QString codigo = texto("PRD_Codigo");
        const Producto producto = LeeProducto(codigo);
        const QString unidad = producto.existe ? producto.unidad : QStringLiteral("----");
        // A destination's alternative budget item replaces the product's own, but only for a
        // product that exists; a missing product shows dashes for unit and item while its row
        // still prints.
        const QString partida = producto.existe
                                    ? (alterna.isEmpty() ? MenuModulo::NzTexto(producto.sublinea).trimmed() : alterna)
                                    : QStringLiteral("----");
        // A quantity of 3 takes the whole-number mask, 2.5 the one with decimals. The leading
        // blank shifts both by one column.
        const QString mascara =
            u' ' + (Inventario::EsEntero(cantidad) ? variante.mascaraEntera : variante.mascaraFraccion);
        // Values fill the mask's fields in order: product, unit, account, cost centre if the
        // variant prints it, item, quantity, cost, amount. That makes eight values, or seven
        // without the cost centre, and the variant's masks must agree.
        PrintValues valores{codigo + u' ' + producto.descripcion, unidad, texto("DRQ_Cuenta")};
        // When only the account is validated a blank is still added, because leaving the value out
        // would move every later one into the wrong field.
        if (variante.imprimeCCosto)
            valores << (Parametros.EMP_PttosValidarSoloCuenta ? QStringLiteral(" ") : texto("DRQ_CCosto"));
        valores << partida << cantidad << cifra("DRQ_Costo") << importe;
        p.ImprimeUsingValores(mascara, valores);
        return true;
    };
    impresion.columnaRegla = 91;
    impresion.columnaTexto = 71;
    impresion.hueco = 16;
    impresion.cierre = [&](PrinterControl& p) {
        // The name comes from the company's parameters for one company, otherwise from the user's
        // warehouse, with warehouse 1 standing in for 0. The warehouse of the document plays no
        // part.
        const QString almacenista = (EmpresaContiene("CORVINA DE CORVALES")
                                         ? Parametros.EMP_NombreAlmacenista
                                         : GLOBALES::NombresAlmacen(gAlmacenUsuario == 0 ? 1 : gAlmacenUsuario, 2))
                                        .left(30)
                                        .trimmed();
        const QString quienRecibe = velasmo ? QStringLiteral("Nombe y Firma") : recibe.toUpper();
        p.SaltaLineas(4);
        p.ImprimeLinea(u' ' + kReglaFirmas);
        // The padding shrinks as the keeper's name grows, so the receiver starts after 83
        // characters whatever the name: 28 + 20 + 34 + 1 for a name of 20. The receiver is cut or
        // filled to 31.
        p.ImprimeLinea(QString(28, u' ') + almacenista + QString(std::max(0, 54 - int(almacenista.size())), u' ') +
                       u' ' + quienRecibe.left(31).leftJustified(31));
        p.ImprimeLinea(u' ' + kLeyendaFirmas);
    };
    imprime(impresion);
}

} // namespace talvero
