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

// ---- Other entries and exits ----
const QString kReglaOES = QString(124, u'-');
// Used when the quantity is whole. The quantity block has no decimals, so 12 prints as 12, while
// the cost keeps two to four decimals and the amount two.
const QString kFinMascaraOES = QStringLiteral(" ###,##0   ###,##0.##00 ##,###,##0.00   ");
const QString kFinMascaraOESFraccion = QStringLiteral(" ##,##0.00   ###,##0.##00 ##,###,##0.00   ");
const QString kEncabezadoOES =
    QStringLiteral("Partida  Prod.     Unidad  D e s c r i p c i ó n                                       "
                   "Cant.        Costo          Importe   ");

// Builds the mask for one printed line; entero must describe that line's own quantity, since it
// decides whether decimals are shown. The order of the fields here is the order in which
// impresionOtroMovimiento passes its values.
QString mascaraRenglonOES(bool entero)
{
    // The fields ahead of the description take 8 + 10 + 1 + 6 + 2 = 27 characters. The
    // continuation lines of a long description are indented by that same 27, so a change of width
    // here must be made there too.
    return QStringLiteral("  ##### ") + Inventario::CampoMascara(10) + u' ' + Inventario::CampoMascara(6) +
           QStringLiteral("  ") + Inventario::CampoMascara(58) + (entero ? kFinMascaraOES : kFinMascaraOESFraccion);
}

// ---- Requisition returns ----
QString encabezadoDevolucion()
{
    // The line is padded to its full 133 characters first, so that every position written below
    // already exists. The last title, Importe, starts at 126 and its 7 letters end exactly at 133.
    QString t = QStringLiteral("Prod.   D e s c r i p c i ó n").leftJustified(133);
    const std::pair<int, const char*> columnas[] = {{82, "SC"},    {86, "SSC"},    {90, "SSSC"},
                                                    {99, "Cant."}, {112, "Costo"}, {126, "Importe"}};
    // Each title overwrites as many blanks as it has letters, so the length never changes and the
    // positions of the other titles stay valid, whatever the order of the list.
    for (const auto& [k, texto] : columnas)
        t.replace(k, int(qstrlen(texto)), QString::fromLatin1(texto));
    return t;
}

} // namespace

// Gives the blanks to print before a name of largo characters so that it sits centred in a width
// of 30.
int MovimientoAlmacen::SangriaCentrada(int largo)
{
    // 15 less half the length, to a whole number with halves to the even one; none below 1.
    const int doble = 30 - largo;
    // A name of 30 characters or more starts at the left edge; a negative count must not reach the
    // QString that makes the blanks.
    if (doble <= 0) return 0;
    if (doble % 2 == 0) return doble / 2;
    // Only odd differences get here. A name of 27 gives doble 3 and abajo 1, which is odd, so 2
    // blanks; a name of 25 gives doble 5 and abajo 2, which is even and stays 2.
    const int abajo = (doble - 1) / 2;
    return abajo % 2 == 0 ? abajo : abajo + 1;
}

void MovimientoAlmacen::btnIMPRIMIR_Click()
{
    // A return skips this reread and prints what Documento and the window hold at that moment. A
    // movement without a folio has nothing stored to go back to, so it is not reread either.
    if (!variante.esDevolucion()) {
        // What is printed is what is stored: changes not saved are dropped.
        if (Folio() > 0) BuscaFolio(Folio());
    }
    imprime(variante.esDevolucion() ? impresionDevolucion() : impresionOtroMovimiento());
}

// Prints nothing itself: it fills an Impresion with the title, the rule and callbacks that need a
// PrinterControl. The callbacks hold this, so the window must still exist when they run.
MovimientoAlmacen::Impresion MovimientoAlmacen::impresionDevolucion()
{
    auto campo = [this](const QString& nombre) { return Documento.Campo(nombre).ValorActual; };
    const QString estatus = MenuModulo::NzTexto(campo(variante.estatus)).trimmed();
    const QString observaciones = MenuModulo::NzTexto(campo(variante.observaciones)).trimmed();
    Impresion impresion;
    impresion.titulo = QStringLiteral("DEVOLUCION DE REQUISICION DE ALMACEN  No. %1 - %2")
                           .arg(MenuModulo::NzDecimal(campo(variante.folio)).toLongLong())
                           .arg(Inventario::FechaReporte(MenuModulo::NzFecha(campo(variante.fecha)).date()));
    // Status and observations are captured by value because the locals are gone when this runs.
    // The captions from c are read only at printing time, so they show what the window holds then.
    impresion.encabezado = [this, estatus, observaciones](PrinterControl& p) {
        auto rotulo = [](const char* etiqueta) { return Inventario::Rotulo(QString::fromUtf8(etiqueta), 15); };
        p.ImprimeLinea(rotulo("D e s t i n o") + c.Texto(slblCES(kOrigen)).trimmed());
        p.ImprimeLinea(rotulo("A l m a c é n") + c.Texto(slblCES(kAlmacen)).trimmed());
        p.ImprimeLinea(rotulo("Area/Dirección") + c.Texto(lblNomTitDire).trimmed());
        p.ImprimeLinea(rotulo("Cuenta de Mayor") + c.Texto(txtCuentaMAYOR) + QString(77, u' ') +
                       Parametros.PAR_IdDoctoDRQ.trimmed());
        // The cost centre's name is the accounting database's: asked only with the link.
        const QString centro = c.Texto(txtCentrodeCostos(0)).trimmed();
        // An empty cost centre is not looked up either; its line then carries the label alone.
        const QString nombre = Parametros.EMP_EnlaceContable && !centro.isEmpty()
                                   ? ModContabilidad::NombreCCosto(centro).trimmed()
                                   : QString();
        p.ImprimeLinea(rotulo("Centro de Costo") + centro + u' ' + nombre);
        p.ImprimeTexto(rotulo("Observaciones") + observaciones);
        // Any other status prints no legend at all.
        if (estatus == QLatin1String("A") || estatus == QLatin1String("B")) {
            p.Atributo(11);
            p.Atributo(1);
            // The indent grows with the observations: 20 characters of them give 106 blanks before
            // the legend.
            p.ImprimeTexto(QString(86 + int(observaciones.size()), u' ') + (estatus == QLatin1String("A")
                                                                                ? QStringLiteral("ACTUALIZADO")
                                                                                : QStringLiteral("DADO DE BAJA")));
            p.Atributo(12);
            p.Atributo(2);
        }
        p.SaltaLineas(2);
    };
    impresion.columnas = encabezadoDevolucion();
    impresion.regla = QString(131, u'-');
    // Hands the line's quantity and amount back through the two references and returns true for
    // every line, so a return also prints its lines of quantity 0, unlike the other movements.
    impresion.linea = [this](PrinterControl& p, const QString& k, Decimal& cantidad, Decimal& importe) {
        auto cifra = [&](const char* nombre) {
            return MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, QString::fromLatin1(nombre)).ValorActual);
        };
        const QString codigo =
            Documento.GetCampoDetalle(k, QStringLiteral("PRD_Codigo")).ValorActual.toString().trimmed();
        cantidad = cifra("DRQ_Cantidad");
        importe = cifra("DRQ_Importe");
        // Both endings give the quantity nine characters, so cost and amount stay in their
        // columns: 5 prints as 5 and 2.5 as 2.500. The widths also have to agree with the title
        // positions in encabezadoDevolucion.
        const QString fin = Inventario::EsEntero(cantidad)
                                ? QStringLiteral(" #### #### #### #,###,##0  ###,##0.##00  ##,###,##0.00")
                                : QStringLiteral(" #### #### #### #,##0.000  ###,##0.##00  ##,###,##0.00");
        p.ImprimeUsing(u' ' + Inventario::CampoMascara(79) + fin, codigo + u' ' + LeeProducto(codigo).descripcion,
                       cifra("DRQ_SubCta").truncated(0), cifra("DRQ_SSubCta").truncated(0),
                       cifra("DRQ_SSSubCta").truncated(0), cantidad, cifra("DRQ_Costo"), importe);
        return true;
    };
    // Only the return sets these three values; the other movements leave them as Impresion starts
    // them and print their total in cierre.
    impresion.columnaRegla = 95;
    impresion.columnaTexto = 77;
    impresion.hueco = 14;
    impresion.cierre = [](PrinterControl& p) { p.ImprimeLinea(QStringLiteral(" ")); };
    return impresion;
}

// Works like impresionDevolucion, with callbacks run later, but its closing part adds up the total
// and prints the signatures itself.
MovimientoAlmacen::Impresion MovimientoAlmacen::impresionOtroMovimiento()
{
    auto campo = [this](const QString& nombre) { return Documento.Campo(nombre).ValorActual; };
    const QString estatus = MenuModulo::NzTexto(campo(variante.estatus)).trimmed();
    const QString observaciones = MenuModulo::NzTexto(campo(variante.observaciones)).trimmed();
    // Anything but E, an empty type included, counts as an exit. The answer picks the document
    // identifier in the heading and how LeeProducto is asked for the product.
    const bool entrada = MenuModulo::NzTexto(campo(QStringLiteral("TES_Tipo"))).trimmed() == QLatin1String("E");
    Impresion impresion;
    impresion.titulo = c.Texto(slblCES(kTipo)).trimmed() + QStringLiteral(" No. ") +
                       QString::number(MenuModulo::NzDecimal(campo(variante.folio)).toLongLong()) +
                       QStringLiteral(" - ") +
                       Inventario::FechaReporte(MenuModulo::NzFecha(campo(variante.fecha)).date());
    impresion.encabezado = [this, estatus, observaciones, entrada](PrinterControl& p) {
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
    };
    impresion.columnas = kEncabezadoOES;
    impresion.regla = kReglaOES;
    // The lines of no quantity are not printed; the total is every line's.
    impresion.linea = [this, entrada](PrinterControl& p, const QString& k, Decimal& cantidad, Decimal& importe) {
        auto cifra = [&](const char* nombre) {
            return MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, QString::fromLatin1(nombre)).ValorActual);
        };
        // Both figures are set before the test for zero, so the caller receives them even for a
        // line that is not printed.
        cantidad = cifra("DES_Cantidad");
        importe = cifra("DES_Importe");
        if (cantidad.isZero()) return false;
        const QString codigo =
            Documento.GetCampoDetalle(k, QStringLiteral("PRD_Codigo")).ValorActual.toString().trimmed();
        const Producto producto = LeeProducto(codigo, !entrada);
        // A product that is not found still prints its line, with 0 as its partida.
        const Decimal partida = producto.existe ? MenuModulo::NzDecimal(producto.sublinea) : Decimal();
        // The first 53 characters go here and the loop takes the rest: a description of 120 prints
        // 53, 53 and 14. The cut, the loop's start, its step and its slice must all use the same
        // number, or text is lost or repeated.
        p.ImprimeUsing(u' ' + mascaraRenglonOES(Inventario::EsEntero(cantidad)), partida, codigo, producto.unidad,
                       producto.descripcion.left(53), cantidad, cifra("DES_Costo"), importe);
        // A long description goes on under its column, 53 characters a line.
        for (int desde = 53; desde < producto.descripcion.size(); desde += 53)
            p.ImprimeUsing(u' ' + QString(27, u' ') + Inventario::CampoMascara(58),
                           producto.descripcion.mid(desde, 53));
        return true;
    };
    impresion.cierre = [this](PrinterControl& p) {
        // Added up again from Documento and not from the printed lines, so it does not depend on
        // which lines were skipped.
        Decimal total;
        for (const QString& k : Documento.ClavesDetalle())
            total += MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, QStringLiteral("DES_Importe")).ValorActual);
        QString almacenista, control;
        // A match anywhere in the company's name, in upper or lower case, takes both signatures
        // from the general parameters; otherwise they are the names of the user's warehouse.
        if (GLOBALES::NombreEmpresa().contains(QLatin1String("CORVINA DE CORVALES"), Qt::CaseInsensitive)) {
            almacenista = Parametros.EMP_NombreAlmacenista;
            control = Parametros.EMP_NombreControldeInventarios;
        } else {
            // A user with no warehouse assigned, held as 0, gets the names of warehouse 1.
            const int almacen = gAlmacenUsuario == 0 ? 1 : gAlmacenUsuario;
            almacenista = GLOBALES::NombresAlmacen(almacen, 2);
            control = GLOBALES::NombresAlmacen(almacen, 1);
        }
        almacenista = almacenista.left(30);
        p.ImprimeLinea(u' ' + kReglaOES);
        p.Atributo(11);
        p.ImprimeUsing(u' ' + QString(88, u' ') + Inventario::CampoMascara(18) + QStringLiteral(" ##,###,##0.00"),
                       QStringLiteral("Total Documento:"), total);
        p.Atributo(12);
        p.SaltaLineas(3);
        // The question comes up while the document is being printed, after the total. Cancelling
        // it does not stop the printing: the name is left empty and the signature is blank.
        const QString elabora = InputBox(QStringLiteral("NOMBRE DE LA PERSONA QUE ELABORA EL DOCUMENTO"),
                                         QStringLiteral("ENTRADA POR COMPRA"))
                                    .value_or(QString())
                                    .toUpper();
        // Measured after the change to capitals, on the text that is really printed: a name of 20
        // characters gets 5 blanks.
        const int blancos = SangriaCentrada(int(elabora.size()));
        p.ImprimeLinea(
            QStringLiteral("    ______________________________                _____________________________          "
                           "       ________________________________"));
        // Only the typed name is a value for the mask; the other two names are part of the mask
        // text itself. The field of 32 holds the blanks and the name together.
        p.ImprimeUsing(QStringLiteral("   ") + Inventario::CampoMascara(32) + QString(17, u' ') + almacenista +
                           QString(15, u' ') + control,
                       QString(blancos, u' ') + elabora);
        p.ImprimeLinea(
            QStringLiteral("              ELABORO                                     ALMACENISTA                  "
                           "              CONTROL DE INVENTARIOS"));
    };
    return impresion;
}

} // namespace talvero
