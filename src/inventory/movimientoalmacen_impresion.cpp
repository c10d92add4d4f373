// The printed document of the two movement windows: an other entry or exit (the movement type
// and folio as title, origin or destination, warehouse, observations and status, one line per
// line with a quantity, long descriptions continued under their column, the total and three
// signatures, the first one typed when printing, centred over its rule) and a requisition
// return (destination, warehouse, area, ledger account, cost centre, its lines with the
// sub-accounts, totals and the number of lines). Nothing is written.
#include "inventory/movimientoalmacen.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/impresion.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace mva;

namespace {

QString campoTexto(int ancho)
{
    return u'\\' + QString(ancho - 2, u' ') + u'\\';
}

// ---- Other entries and exits ----
const QString kReglaOES = u' ' + QString(124, u'-');
const QString kFinMascaraOES = QStringLiteral(" ###,##0   ###,##0.##00 ##,###,##0.00   ");
const QString kFinMascaraOESFraccion = QStringLiteral(" ##,##0.00   ###,##0.##00 ##,###,##0.00   ");
const QString kEncabezadoOES =
    QStringLiteral(" Partida  Prod.     Unidad  D e s c r i p c i ó n                                       "
                   "Cant.        Costo          Importe   ");

QString mascaraRenglonOES(bool entero)
{
    return QStringLiteral("  ##### ") + campoTexto(10) + u' ' + campoTexto(6) + QStringLiteral("  ") + campoTexto(58) +
           (entero ? kFinMascaraOES : kFinMascaraOESFraccion);
}

// ---- Requisition returns ----
QString encabezadoDevolucion()
{
    QString t = QStringLiteral("Prod.   D e s c r i p c i ó n").leftJustified(133);
    const std::pair<int, const char*> columnas[] = {{82, "SC"},    {86, "SSC"},    {90, "SSSC"},
                                                    {99, "Cant."}, {112, "Costo"}, {126, "Importe"}};
    for (const auto& [k, texto] : columnas)
        t.replace(k, int(qstrlen(texto)), QString::fromLatin1(texto));
    return t;
}

} // namespace

int MovimientoAlmacen::SangriaCentrada(int largo)
{
    // 15 less half the length, to a whole number with halves to the even one; none below 1.
    const int doble = 30 - largo;
    if (doble <= 0) return 0;
    if (doble % 2 == 0) return doble / 2;
    const int abajo = (doble - 1) / 2;
    return abajo % 2 == 0 ? abajo : abajo + 1;
}

void MovimientoAlmacen::btnIMPRIMIR_Click()
{
    // What is printed is what is stored: changes not saved are dropped.
    if (!variante.esDevolucion() && Folio() > 0) BuscaFolio(Folio());
    const auto campo = [this](const QString& nombre) { return Documento.Campo(nombre).ValorActual; };
    const QString estatus = MenuModulo::NzTexto(campo(variante.estatus)).trimmed();
    const QString observaciones = MenuModulo::NzTexto(campo(variante.observaciones)).trimmed();
    const QDate fecha = MenuModulo::NzFecha(campo(variante.fecha)).date();
    const qint64 folio = MenuModulo::NzDecimal(campo(variante.folio)).toLongLong();
    if (variante.esDevolucion())
        imprimeDevolucion(folio, fecha, estatus, observaciones);
    else
        imprimeOtraEntradaSalida(folio, fecha, estatus, observaciones);
}

// A requisition return: its heading, its lines and, for two or more, their totals.
void MovimientoAlmacen::imprimeDevolucion(qint64 folio, const QDate& fecha, const QString& estatus,
                                          const QString& observaciones)
{
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.Titulo(QStringLiteral("DEVOLUCION DE REQUISICION DE ALMACEN  No. %1 - %2")
                 .arg(folio)
                 .arg(Inventario::FechaReporte(fecha)));
    p.SaltaLineas(1);
    p.ImprimeLinea(QStringLiteral(" D e s t i n o  : ") + c.Texto(slblCES(kOrigen)).trimmed());
    p.ImprimeLinea(QStringLiteral(" A l m a c é n  : ") + c.Texto(slblCES(kAlmacen)).trimmed());
    p.ImprimeLinea(QStringLiteral(" Area/Dirección : ") + c.Texto(lblNomTitDire).trimmed());
    p.ImprimeLinea(QStringLiteral(" Cuenta de Mayor: ") + c.Texto(txtCuentaMAYOR) + QString(77, u' ') +
                   Parametros.PAR_IdDoctoDRQ.trimmed());
    // The cost centre's name is the accounting database's: asked only with the link.
    const QString centro = c.Texto(txtCentrodeCostos(0)).trimmed();
    const QString nombre = Parametros.EMP_EnlaceContable && !centro.isEmpty()
                               ? ModContabilidad::NombreCCosto(centro).trimmed()
                               : QString();
    p.ImprimeLinea(QStringLiteral(" Centro de Costo: ") + centro + u' ' + nombre);
    p.ImprimeTexto(QStringLiteral(" Observaciones  : ") + observaciones);
    if (estatus == QLatin1String("A") || estatus == QLatin1String("B")) {
        p.Atributo(11);
        p.Atributo(1);
        p.ImprimeTexto(QString(86 + int(observaciones.size()), u' ') + (estatus == QLatin1String("A")
                                                                            ? QStringLiteral("ACTUALIZADO")
                                                                            : QStringLiteral("DADO DE BAJA")));
        p.Atributo(12);
        p.Atributo(2);
    }
    p.SaltaLineas(2);
    p.ImprimeLinea(u' ' + encabezadoDevolucion());
    p.ImprimeLinea(u' ' + QString(131, u'-'));
    imprimeLineasDevolucion(p);
    p.ImprimeLinea(QStringLiteral(" "));
    p.SaltoPagina();
    p.FinReporte();
}

void MovimientoAlmacen::imprimeLineasDevolucion(PrinterControl& p)
{
    int renglones = 0;
    Decimal cantidadTotal, importeTotal;
    for (const QString& k : Documento.ClavesDetalle()) {
        auto cifra = [&](const char* nombre) {
            return MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, QString::fromLatin1(nombre)).ValorActual);
        };
        const QString codigo =
            Documento.GetCampoDetalle(k, QStringLiteral("PRD_Codigo")).ValorActual.toString().trimmed();
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT PRD_Descripcion FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
        const QString descripcion = rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed();
        const Decimal cantidad = cifra("DRQ_Cantidad");
        const QString fin = Inventario::EsEntero(cantidad)
                                ? QStringLiteral(" #### #### #### #,###,##0  ###,##0.##00  ##,###,##0.00")
                                : QStringLiteral(" #### #### #### #,##0.000  ###,##0.##00  ##,###,##0.00");
        p.ImprimeUsing(u' ' + campoTexto(79) + fin, codigo + u' ' + descripcion, cifra("DRQ_SubCta").truncated(0),
                       cifra("DRQ_SSubCta").truncated(0), cifra("DRQ_SSSubCta").truncated(0), cantidad,
                       cifra("DRQ_Costo"), cifra("DRQ_Importe"));
        ++renglones;
        cantidadTotal += cantidad;
        importeTotal += cifra("DRQ_Importe");
    }
    if (renglones <= 1) return;
    p.ImprimeLinea(u' ' + QString(95, u' ') + QStringLiteral("=========") + QString(14, u' ') +
                   QStringLiteral("============="));
    const bool entero = (cantidadTotal - cantidadTotal.truncated(0)).abs() < *Decimal::parse(u"0.001");
    p.ImprimeUsing(u' ' + QString(77, u' ') + campoTexto(17) +
                       (entero ? QStringLiteral(" #,###,##0              ##,###,##0.00")
                               : QStringLiteral(" #,##0.000              ##,###,##0.00")),
                   QStringLiteral("Total Documento:"), cantidadTotal, importeTotal);
    p.SaltaLineas(1);
    p.ImprimeLinea(QString(10, u' ') + QString::number(renglones) + QStringLiteral(" Renglones."));
}

// An other entry or exit: its heading, its lines, the total and the three signatures.
void MovimientoAlmacen::imprimeOtraEntradaSalida(qint64 folio, const QDate& fecha, const QString& estatus,
                                                 const QString& observaciones)
{
    const bool entrada =
        MenuModulo::NzTexto(Documento.Campo(QStringLiteral("TES_Tipo")).ValorActual).trimmed() == QLatin1String("E");
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.Titulo(c.Texto(slblCES(kTipo)).trimmed() + QStringLiteral(" No. ") + QString::number(folio) +
             QStringLiteral(" - ") + Inventario::FechaReporte(fecha));
    p.SaltaLineas(1);
    p.ImprimeLinea(QStringLiteral(" Tipo de Origen/Destino: ") + c.Texto(slblCES(kOrigen)).trimmed());
    p.ImprimeLinea(QStringLiteral(" Almacén: ") + c.Texto(slblCES(kAlmacen)).trimmed() + QString(67, u' ') +
                   (entrada ? Parametros.PAR_IdDoctoOE : Parametros.PAR_IdDoctoOS).trimmed());
    p.ImprimeTexto(QStringLiteral(" Observaciones: ") + observaciones);
    if (estatus == QLatin1String("A") || estatus == QLatin1String("B")) {
        p.Atributo(11);
        p.Atributo(1);
        p.ImprimeTexto(QString(10, u' ') + (estatus == QLatin1String("A") ? QStringLiteral("   ACTUALIZADO")
                                                                          : QStringLiteral("  DADO DE BAJA")));
        p.Atributo(12);
        p.Atributo(2);
    }
    p.SaltaLineas(1);
    p.ImprimeLinea(kEncabezadoOES);
    p.ImprimeLinea(kReglaOES);
    const Decimal total = imprimeLineasOES(p, entrada);
    p.ImprimeLinea(kReglaOES);
    p.Atributo(11);
    p.ImprimeUsing(u' ' + QString(88, u' ') + campoTexto(18) + QStringLiteral(" ##,###,##0.00"),
                   QStringLiteral("Total Documento:"), total);
    p.Atributo(12);
    p.SaltaLineas(3);
    imprimeFirmasOES(p);
    p.SaltoPagina();
    p.FinReporte();
}

// The lines with a quantity, a long description going on under its column, 53 characters a line;
// answers the document's total, of every line.
Decimal MovimientoAlmacen::imprimeLineasOES(PrinterControl& p, bool entrada)
{
    Decimal total;
    for (const QString& k : Documento.ClavesDetalle()) {
        auto cifra = [&](const char* nombre) {
            return MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, QString::fromLatin1(nombre)).ValorActual);
        };
        total += cifra("DES_Importe");
        const Decimal cantidad = cifra("DES_Cantidad");
        if (cantidad.isZero()) continue;
        const QString codigo =
            Documento.GetCampoDetalle(k, QStringLiteral("PRD_Codigo")).ValorActual.toString().trimmed();
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT P.PRD_Descripcion, P.SLI_Clave, U.UNI_Descripcion FROM GEN_Producto P LEFT JOIN "
                           "GEN_Unidad U ON U.UNI_Clave = %1 WHERE P.PRD_Codigo = ?")
                .arg(entrada ? QStringLiteral("P.PRD_UnidadCompra") : QStringLiteral("P.PRD_UnidadVenta")),
            {codigo});
        const QString descripcion = rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed();
        const Decimal partida = rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(1));
        const QString unidad = rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(2)).trimmed();
        p.ImprimeUsing(u' ' + mascaraRenglonOES(Inventario::EsEntero(cantidad)), partida, codigo, unidad,
                       descripcion.left(53), cantidad, cifra("DES_Costo"), cifra("DES_Importe"));
        for (int desde = 53; desde < descripcion.size(); desde += 53)
            p.ImprimeUsing(u' ' + QString(27, u' ') + campoTexto(58), descripcion.mid(desde, 53));
    }
    return total;
}

// The three signatures: the one who made the document, typed now and centred over its rule, the
// warehouse keeper and inventory control.
void MovimientoAlmacen::imprimeFirmasOES(PrinterControl& p)
{
    QString almacenista, control;
    if (GLOBALES::NombreEmpresa().contains(QLatin1String("CORVINA DE CORVALES"), Qt::CaseInsensitive)) {
        almacenista = Parametros.EMP_NombreAlmacenista;
        control = Parametros.EMP_NombreControldeInventarios;
    } else {
        const int almacen = gAlmacenUsuario == 0 ? 1 : gAlmacenUsuario;
        almacenista = GLOBALES::NombresAlmacen(almacen, 2);
        control = GLOBALES::NombresAlmacen(almacen, 1);
    }
    almacenista = almacenista.left(30);
    const QString elabora =
        InputBox(QStringLiteral("NOMBRE DE LA PERSONA QUE ELABORA EL DOCUMENTO"), QStringLiteral("ENTRADA POR COMPRA"))
            .value_or(QString())
            .toUpper();
    const int blancos = SangriaCentrada(int(elabora.size()));
    p.ImprimeLinea(
        QStringLiteral("    ______________________________                _____________________________          "
                       "       ________________________________"));
    p.ImprimeUsing(QStringLiteral("   ") + campoTexto(32) + QString(17, u' ') + almacenista + QString(15, u' ') +
                       control,
                   QString(blancos, u' ') + elabora);
    p.ImprimeLinea(
        QStringLiteral("              ELABORO                                     ALMACENISTA                  "
                       "              CONTROL DE INVENTARIOS"));
}

} // namespace talvero
