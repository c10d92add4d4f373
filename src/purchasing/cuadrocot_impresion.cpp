// The printed comparison table: up to three answers side by side in a block, a second block for
// answers 4 to 6, the award of each row highlighted, and the award totals and signatures.
#include "purchasing/cuadrocot.h"

#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::CuadroCotizaciones {

using namespace Cotizaciones;

namespace {

// Lays out the comparison table on the shared printer: heading, one or two blocks of answers, then
// award totals, signatures and page foot. ImprimeCuadro drives the order and turns a failure into
// a message and false. Each block walks the same rows and picks its answers by column index, so
// both line up with the group's rows. Nothing is computed here: sums and awards arrive ready in
// the columns and the Adjudicacion. Every line of a block shares one grid, 67 characters on the
// left and 39 per answer, each closed by this 5-character separator, so a changed mask must keep
// its width.
const QString kCierre = QStringLiteral("  -  ");
// The row's own masks add up to the same 67: 9 for the quantity, 42 and a blank for the product,
// 15 for the account. With the separator the left part takes 72.
const QString kIzquierda = QString(67, u' ') + kCierre; // the width of quantity, product and account

// The product's text on its row, and on the lines under it (which start a little to the left).
constexpr int kAnchoProducto = 42;
// The mask for these lines is two characters wider than the text: 10 blanks, 45 of field and 12
// blanks again give 67.
constexpr int kAnchoContinuacion = 43;

// A run of neighbouring answers printed side by side. The second block differs in its heading, its
// narrower text fields and its ruling under the amounts, not in its grid.
struct Bloque {
    int desde = 0; // column indexes, ends included
    int hasta = 0;
    bool segundo = false;
};

// The length of this heading also sets the length of the block's rules: 72 plus 44 per answer, so
// 116 for one answer and 204 for three.
QString encabezadoBloque(const Bloque& b)
{
    QString t = b.segundo ? QStringLiteral(" Cantidad           P r o d u c t o                      CUENTA    ")
                          : QStringLiteral(" Cantidad           P r o d u c t o                    C u e n t a ");
    t += kCierre;
    for (int c = b.desde; c <= b.hasta; ++c)
        t += QStringLiteral(" Marca   T.E.      Precio      Importe ") + kCierre;
    return t;
}

// A line of the block's per-column texts (names, quotation numbers, the answers' data).
QString mascaraTextos(const Bloque& b, const QString& izquierda, bool angosta)
{
    // The narrow form gives up one character of text for a blank, 38 + 1 against 39, so the
    // separators stay in place either way.
    QString m = izquierda;
    for (int c = b.desde; c <= b.hasta; ++c)
        m += (angosta ? CampoTexto(38) + u' ' : CampoTexto(39)) + kCierre;
    return m;
}

void lineaTextos(PrinterControl& p, const Bloque& b, const QString& izquierda, bool angosta, const PrintValues& valores)
{
    p.ImprimeUsingValores(mascaraTextos(b, izquierda, angosta), valores);
}

// Needs the columns' values and the awards to hold one entry per row of the group, since both are
// read by row index without a check. Column indexes are those of the whole list, not of the block,
// which is why they compare directly with the award's.
void imprimeBloque(PrinterControl& p, const Grupo& g, const QList<Columna>& columnas, const Adjudicacion& a,
                   const Bloque& b)
{
    const bool zorumas = EmpresaEs(kZorumas);
    // The two pairs of masks trade decimals for whole digits but both take 28 characters: 14 + 14
    // or 15 + 13. With 8 for the brand and 3 for the days that makes the 39 of a cell.
    const QString mascaraPrecio = zorumas ? QStringLiteral("##,###,##0.00 ") : QStringLiteral("#,###,##0.0000 ");
    const QString mascaraImporte = zorumas ? QStringLiteral("##,###,##0.00 ") : QStringLiteral("#,###,##0.00 ");
    // Collects one value per answer in the block's order, the order in which the masks repeat
    // their fields, so each value falls under its own answer.
    const auto porColumna = [&](const std::function<PrintValue(const Columna&)>& valor) {
        PrintValues v;
        for (int c = b.desde; c <= b.hasta; ++c)
            v << valor(columnas.at(c));
        return v;
    };

    lineaTextos(p, b, kIzquierda, b.segundo, porColumna([](const Columna& c) { return PrintValue(c.proveedor); }));
    lineaTextos(p, b, kIzquierda, b.segundo,
                porColumna([](const Columna& c) { return PrintValue(c.textoCotizacion); }));
    const QString encabezado = encabezadoBloque(b);
    p.ImprimeLinea(encabezado);
    p.ImprimeLinea(Repite(u'_', int(encabezado.size())));

    const QString continuacion = QString(10, u' ') + CampoTexto(kAnchoContinuacion + 2) + QString(12, u' ') + kCierre;
    for (int i = 0; i < g.renglones.size(); ++i) {
        const Renglon& r = g.renglones.at(i);
        p.ValorMascara(QStringLiteral("#,##0.00 "), r.cantidad);
        // The product's text stops a blank short of the account and goes on under itself,
        // broken between words: a long one never runs into the account nor loses a letter.
        const QStringList texto = PartesDeTexto(r.textoImpresion.trimmed(), kAnchoProducto, kAnchoContinuacion);
        // An empty product gives a blank field instead of an index error, because value(0) falls
        // back to an empty string; the loop below then starts at 1 and prints no further lines.
        p.ValorMascara(CampoTexto(kAnchoProducto) + u' ', texto.value(0));
        p.ValorMascara(CampoTexto(15) + kCierre, r.cuenta);
        for (int c = b.desde; c <= b.hasta; ++c) {
            const Valores& v = columnas.at(c).valores.at(i);
            if (!v.hay) { // this answer has no such line: its cells stay empty
                // The blanks take the width of the four masks, so the answers to the right keep
                // their place.
                p.ImprimeTexto(QString(8 + 3 + mascaraPrecio.size() + mascaraImporte.size(), u' ') + kCierre);
                continue;
            }
            // A chosen column with an amount of 0, as with a quantity of 0, is not highlighted;
            // the award totals leave that amount out too.
            const bool elegida = a.elegida.at(i) == c && v.importe > Decimal();
            if (elegida) p.Atributo(11);
            p.ValorMascara(CampoTexto(8), v.marca);
            p.ValorMascara(QStringLiteral("#0 "), v.dias);
            p.ValorMascara(mascaraPrecio, v.precio);
            p.ValorMascara(mascaraImporte + kCierre, v.importe);
            // Set after each filled cell, chosen or not, so the highlight of one answer does not
            // run on into the next.
            p.Atributo(12);
        }
        p.ImprimeLinea();
        for (qsizetype k = 1; k < texto.size(); ++k)
            p.ImprimeUsing(continuacion, texto.at(k));
    }

    QString raya = kIzquierda;
    for (int c = b.desde; c <= b.hasta; ++c)
        raya += (b.segundo ? QStringLiteral("                         ------------- ")
                           : QStringLiteral("                          ------------ ")) +
                kCierre;
    p.ImprimeLinea(raya);
    // Only the block's first answer carries the label field, in room that is blank in the others:
    // 16 + 8 + 15 and 25 + 14 both give 39. The values must therefore be one label followed by one
    // sum per answer.
    QString mascaraSumas = kIzquierda;
    for (int c = b.desde; c <= b.hasta; ++c)
        mascaraSumas += (c == b.desde ? QString(16, u' ') + CampoTexto(8) + QStringLiteral(" ##,###,##0.00 ")
                                      : QString(25, u' ') + QStringLiteral("##,###,##0.00 ")) +
                        kCierre;
    const std::pair<const char*, Decimal Columna::*> sumas[] = {{"SubTOTAL ", &Columna::sumaImporte},
                                                                {"I.V.A.   ", &Columna::sumaImpuesto},
                                                                {"TOTAL    ", &Columna::sumaTotal}};
    for (const auto& [etiqueta, suma] : sumas) {
        PrintValues v{PrintValue(QString::fromUtf8(etiqueta))};
        v += porColumna([suma = suma](const Columna& c) { return PrintValue(c.*suma); });
        p.ImprimeUsingValores(mascaraSumas, v);
    }
    p.ImprimeLinea(Repite(u'_', int(encabezado.size())));

    const QString izquierdaDatos = QString(56, u' ') + CampoTexto(11) + kCierre;
    // The empty label belongs to the second line of the payment terms, which continues the one
    // above it.
    const std::pair<const char*, QString Columna::*> datos[] = {
        {"COTIZO   ", &Columna::cotizo}, {"TELEFONO ", &Columna::telefono},
        {"MONEDA", &Columna::moneda},    {"COND.PAGO", &Columna::pago1},
        {"", &Columna::pago2},           {"OBSERVACIONES", &Columna::observaciones}};
    for (const auto& [etiqueta, dato] : datos) {
        // The observations keep the full 39 characters even in the second block, where the other
        // texts give one up.
        const bool observaciones = dato == &Columna::observaciones;
        PrintValues v{PrintValue(QString::fromUtf8(etiqueta))};
        v += porColumna([dato = dato](const Columna& c) { return PrintValue(c.*dato); });
        lineaTextos(p, b, izquierdaDatos, b.segundo && !observaciones, v);
    }
}

void imprimeEncabezado(PrinterControl& p, const Grupo& g)
{
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    p.ConfiguraPagina(-1, -1, 2);
    p.Titulo(QStringLiteral("CUADRO DE COTIZACIONES"));
    p.AgregaEncabezado(QStringLiteral("Cons-Grupo :%1-%2").arg(g.consecutivo).arg(g.grupo));
    if (EmpresaEs(kTorvanel))
        p.TextoAdicional(QString(180, u' ') + Parametros.PAR_IdDoctoCuadroCot.trimmed(), 1);
    else
        p.AgregaEncabezado(QStringLiteral("Elaboración:") + FechaReporte(g.fecha) + QString(130, u' ') +
                           Parametros.PAR_IdDoctoCuadroCot.trimmed());
    // A request without a valid date leaves the place after the label empty.
    p.AgregaEncabezado(QStringLiteral("SOLICITUD : ") + QString::number(g.solicitud) + QStringLiteral("  FECHA :") +
                       (g.fechaSolicitud.isValid() ? FechaReporte(g.fechaSolicitud.date()) : QString()));
    p.AgregaEncabezado(QStringLiteral("Cuenta-C.C: ") + g.textoCuenta);
    p.AgregaEncabezado(QStringLiteral("SOLICITO  : ") + g.departamento);
    p.AgregaEncabezado(QStringLiteral("DIRECCION : ") + g.direccion);
    if (!Parametros.EMP_Logotipo.isEmpty() && !EmpresaEs(kZorumasDeVelasmo))
        p.Imagen(Parametros.EMP_Logotipo, 2.6f, 0.1f, 1.5f, 1.5f, true);
}

void imprimePie(PrinterControl& p, const Adjudicacion& a, const Firmas& f)
{
    p.SaltaLineas(1);
    const QString obs = f.observaciones.trimmed();
    // The observations take at most two lines: 300 characters print 1 to 125 on the first and 126
    // to 250 on the second. Blank ones print no label.
    if (!obs.isEmpty()) {
        p.ImprimeLinea(QStringLiteral("OBSERVACIONES : ") + obs.left(125));
        if (obs.size() > 125) p.ImprimeLinea(QString(15, u' ') + Medio(obs, 126, 125));
    }
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeLinea(QStringLiteral(" "));
    // These are the totals of the awarded cells across all answers, unlike the sums under each
    // column, which belong to one answer.
    if (!EmpresaEs(kZorumas)) {
        const QString mascara = CampoTexto(9) + QStringLiteral(" #,###,##0.00");
        p.ImprimeUsing(mascara, QStringLiteral("SubTotal:"), a.subtotal);
        p.ImprimeUsing(mascara, QStringLiteral("I.V.A.  :"), a.impuesto);
        p.ImprimeUsing(mascara, QStringLiteral("Total   :"), a.subtotal + a.impuesto);
    }
    if (!EmpresaEs(kTorvanel)) {
        p.ImprimeLinea(QStringLiteral(" "));
        p.ImprimeLinea(QStringLiteral(" "));
        p.ImprimeLinea(QString(20, u' ') + QStringLiteral("               Elaboró                 ") +
                       QString(60, u' ') + QStringLiteral("                Autorizó"));
        p.ImprimeLinea(QStringLiteral(" "));
        p.ImprimeLinea(QStringLiteral(" "));
        p.ImprimeLinea(QString(20, u' ') + Repite(u'_', 39) + QString(60, u' ') + Repite(u'_', 39));
        // The padding puts the authoriser at character 120, just inside the second signature line,
        // which starts after 20 + 39 + 60 = 119.
        p.ImprimeLinea(QString(25, u' ') + f.elaboro.trimmed().leftJustified(95, u' ') + f.autorizo);
    }
    const QString pie = Parametros.PAR_TextoPiePaginaCuadroCot;
    if (!pie.isEmpty()) {
        const int piezas = pie.size() <= 180 ? 1 : int(pie.size() / 180) + 1;
        // Blank lines push the foot text down the page: with 20 lines left and 2 pieces, 15 blanks
        // are printed and 3 lines stay free below the text. When too few lines are left the loop
        // does not run and the text follows at once.
        for (int i = p.RenglonesRestantes() - piezas - 3; i > 0; --i)
            p.ImprimeLinea(QStringLiteral(" "));
        for (int i = 0; i < piezas; ++i)
            p.ImprimeLinea(pie.mid(qsizetype(i) * 180, 180));
    }
}

} // namespace

bool ImprimeCuadro(const Grupo& g, const QList<Columna>& columnas, const Adjudicacion& a, const Firmas& f)
{
    PrinterControl& p = sPrinter();
    try {
        imprimeEncabezado(p, g);
        // Without answers the last index would be -1, so the block is skipped and only heading and
        // foot are printed.
        if (!columnas.isEmpty())
            imprimeBloque(p, g, columnas, a, {0, int(std::min<qsizetype>(columnas.size(), 3)) - 1, false});
        // Five answers print as columns 0 to 2 and then 3 to 4; three or fewer need no second
        // block.
        if (columnas.size() >= 4) {
            p.SaltaLineas(4);
            imprimeBloque(p, g, columnas, a, {3, int(columnas.size()) - 1, true});
        }
        imprimePie(p, a, f);
        p.FinReporte();
        return true;
    } catch (const std::exception& e) {
        const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
        MsgBox(QStringLiteral("Error número: %1: %2").arg(error.numero).arg(error.descripcion), vbCritical, kTitulo);
        return false;
    }
}

} // namespace talvero::CuadroCotizaciones
