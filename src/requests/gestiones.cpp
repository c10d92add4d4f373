// The steps narrative: its producers' differences as one table, the narrative's steps, and the
// two outputs.
#include "requests/gestiones.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/menumodulo.h"
#include "requests/textos_solicitud.h"

namespace talvero::Gestiones {

using namespace TextosSolicitud;

namespace {

// A text field of a print mask n characters wide: a backslash, n - 2 blanks and a backslash.
QString campo(int n)
{
    // The backslashes count towards the width: campo(10) is a backslash, 8 blanks and a backslash.
    // With n under 2 the mask would still be two characters wide.
    return u'\\' + QString(n - 2, u' ') + u'\\';
}

QString dq(const char* palabra)
{
    return u'"' + QString::fromUtf8(palabra) + u'"';
}

// What each producer writes differently.
struct Forma {
    // Also decides how the options apply: a list producer shows all details and pending products,
    // while the print job asks Opciones for each.
    bool lista = true;         // the balloon's text (else the print job)
    QString responsable;       // the responsible line's label
    bool subDireccion = false; // outcome row 2 (situation 5 waits for the sub-directorate)
    bool concentrado = false;  // follows a consolidation
    bool compras = false;      // prices, amounts, totals and the "no order" line
    // Printed line by line above the products, so an empty list would print no heading.
    QStringList encabezadoCotizacion;
    int anchoProducto = 0; // the product text cut or filled with "_" to it; 0 as built
    // One text field followed by the numeric ones. Their number must match the values that detalle
    // passes: two normally, four when compras is set.
    QString mascaraCotizacion;
    QString reglaPendientes;
    int anchoPendiente = 0;
    QString mascaraPendiente;
    QStringList encabezadoAsignada;
    QString mascaraAsignada;
};

// Turns the producer into data, so that the narrative's steps test fields of Forma and never the
// producer itself. A new producer needs its own case here, or it keeps the defaults with empty
// masks.
Forma formaDe(Productor p)
{
    const QString regla50 = QString(50, u'=');
    const QString blancos98 = QString(98, u' ');
    const QString cantidad = QStringLiteral(" ##,###.##0");
    const QString precios = QStringLiteral(" ##,###.##0  ##,###.#0 ###,###.#0");
    Forma f;
    switch (p) {
    case Productor::Reporte:
        // The print job's lines are 98 wide: campo(87) plus the 11 characters of the quantity
        // mask. The heading has the same sum, 87 blanks plus 11, so "Cant." ends where the
        // quantities end.
        f.lista = false;
        f.responsable = QStringLiteral("Atención Compras: ");
        f.concentrado = true;
        f.encabezadoCotizacion = {QString(98, u'='), QString(87, u' ') + QStringLiteral("      Cant.")};
        f.mascaraCotizacion = campo(87) + cantidad;
        f.reglaPendientes = QString(98, u'*');
        f.mascaraPendiente = campo(67) + cantidad;
        f.encabezadoAsignada = f.encabezadoCotizacion;
        f.mascaraAsignada = f.mascaraCotizacion;
        // Returns here because the assignments after the switch would replace its 98-star rule,
        // its uncut product text and its wider pending mask with those of the lists.
        return f;
    case Productor::SubDireccion:
    case Productor::Direccion:
        f.responsable = QStringLiteral("Responsable : ");
        // The two producers share this layout, and only Direccion reports situation 5 as waiting
        // for the sub-directorate.
        f.subDireccion = p == Productor::Direccion;
        f.encabezadoCotizacion = {regla50, blancos98 + QString(29, u' ') + QStringLiteral("Cantidad")};
        f.anchoProducto = 37;
        f.mascaraCotizacion = campo(57) + cantidad;
        f.encabezadoAsignada = {regla50, blancos98 + QString(27, u' ') + QStringLiteral("Cantidad")};
        f.mascaraAsignada = campo(37) + cantidad;
        break;
    case Productor::Compras:
        f.responsable = QStringLiteral("Responsable : ");
        // Goes together with the masks built from precios: the flag makes detalle add price and
        // amount, and the mask has the fields for them.
        f.compras = true;
        f.encabezadoCotizacion = {regla50, blancos98 + QStringLiteral("Cant.         Precio      Importe")};
        f.anchoProducto = 37;
        f.mascaraCotizacion = campo(37) + precios;
        f.encabezadoAsignada = f.encabezadoCotizacion;
        f.mascaraAsignada = f.mascaraCotizacion;
        break;
    }
    // Common to the three list producers. The pending text is adjusted to 47, the exact width of
    // its mask field, so the underscores run up to the quantity.
    f.reglaPendientes = QString(64, u'*');
    f.anchoPendiente = 47;
    f.mascaraPendiente = campo(47) + cantidad;
    return f;
}

// The product of a line: its code in the product structure's form, "-", its description.
QString textoProducto(const QString& codigo, const QString& descripcion)
{
    // Works on a trimmed copy, because ValidaCodigoNiveles puts the code into its structured form
    // in place and the line's own code must stay as it was read.
    QString c = codigo.trimmed();
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(c, modo);
    return c + u'-' + descripcion.trimmed();
}

// leftJustified fills but doesn't shorten, so left has to cut first. With a width of 37, a text of
// 30 gets 7 underscores and one of 50 keeps its first 37 characters. A width of 0 leaves the text
// alone.
QString ajusta(const QString& texto, int ancho)
{
    return ancho > 0 ? texto.left(ancho).leftJustified(ancho, u'_') : texto;
}

QString lineaTipoOrden(const Orden& o)
{
    // Any type other than 1 is told as TRABAJO, 0 included.
    QString t =
        o.tipo == 1 ? QStringLiteral("El tipo de orden fué COMPRA ") : QStringLiteral("El tipo de orden fué TRABAJO ");
    // A delivery code outside 1 to 3 adds nothing, and the sentence ends after the order type.
    switch (o.entregarEn) {
    case 1:
        t += QStringLiteral(" y la entrega sería en el ALMACEN.");
        break;
    case 2:
        t += QStringLiteral(" y la entrega sería en SERVICIOS GENERALES.");
        break;
    case 3:
        t += QStringLiteral(" y la entrega sería CARGO DIRECTO.");
        break;
    default:
        break;
    }
    return t;
}

// The steps of one narrative, with the working values of its run.
class Narracion {
public:
    Narracion(Productor p, const Opciones& o, Fuente& fuente, Salida& salida, const QDate& hoy)
        : f_(formaDe(p)), opciones_(o), fuente_(fuente), salida_(salida), hoy_(hoy)
    {
        // The list producers show everything, so the options a caller passes are replaced by the
        // defaults. f_ is already set here, since it is declared before opciones_.
        if (f_.lista) opciones_ = Opciones{};
    }

    // Meant for one call per object: resultado_ and the quotation's working values aren't reset at
    // the start.
    Resultado Narra(qint32 folio);

private:
    bool desenlace(const Solicitud& s);
    void cotizaciones(const Solicitud& s);
    void encabezadoCotizacion(qint32 consecCompras, const RenglonCotizacion& r);
    // A product line listed by `mascara` and added to the totals of its quotation or order.
    template <class Linea> void detalle(const QString& mascara, const Linea& l);
    void ceroTotales();
    void cierraCotizacion();
    void oracionOrden(const QString& inicio, qint32 folio, const Orden& o);
    void pendientes(const Solicitud& propia);
    void asignada(const Solicitud& s);

    Forma f_;
    Opciones opciones_;
    Fuente& fuente_;
    Salida& salida_;
    QDate hoy_;
    Resultado resultado_;
    // Points into a local of Narra, so it is valid only while that call runs.
    const Solicitud* propia_ = nullptr; // the request told (its pending products are its own)
    // The quotation being listed.
    qint32 folioOrden_ = 0;
    // Summed by detalle, cleared by ceroTotales and printed by cierraCotizacion. They stay at zero
    // for a quotation whose lines aren't listed.
    Decimal importe_, impuesto_, total_;
    int cuenta_ = 0;
    bool cuadroPropio_ = false; // its comparison table was made
    // Set by asignada just before it calls cierraCotizacion, which clears it again.
    bool unaVez_ = false;       // the request's own lines were just listed: no order lookup
};

// Tells the heading first, then either an outcome that ends the narrative or the steps. Quotations
// are told for types 1 and 2, the direct order for types above 2.
Resultado Narracion::Narra(qint32 folio)
{
    // Empty when the request has no product lines, because the query joins the lines to their
    // header. The print job still prints the title then, taking the date from HoraElaboracion,
    // while a list stays empty.
    const std::optional<Solicitud> propia = fuente_.LeeSolicitud(folio);
    if (!f_.lista) {
        salida_.Negrita(true);
        salida_.Linea(QStringLiteral("Solicitud NO. ") + QString::number(folio) + QStringLiteral("  Fecha : ") +
                      FechaHora(propia ? propia->horaElab : fuente_.HoraElaboracion(folio)));
        salida_.Negrita(false);
    }
    if (!propia) return resultado_;
    // Set as soon as the request is read, so it holds even if the consolidation below can't be
    // found.
    resultado_.hayLineas = true;
    propia_ = &*propia;
    if (!propia->recibio.trimmed().isEmpty()) salida_.Linea(f_.responsable + propia->recibio.trimmed());
    if (!desenlace(*propia)) {
        // A copy that the consolidation may replace. propia_ keeps pointing to the request told,
        // whose own pending products are listed later.
        std::optional<Solicitud> s = propia;
        if (f_.concentrado && propia->concentrado) {
            salida_.Blanco();
            salida_.Linea(QStringLiteral("La Solicitud paso a formar un CONCENTRADO DE COMPRAS (") +
                          QString::number(propia->folioConcentra) + QStringLiteral(")."));
            // From here on, type, quotations and order are those of the consolidating request. If
            // it can't be read, the narrative ends after the sentence naming it.
            s = fuente_.LeeSolicitud(propia->folioConcentra);
            if (!s) return resultado_;
        }
        // Used by asignada. cotizaciones sets it back to 0 and takes the order of each quotation
        // instead.
        folioOrden_ = s->folioOrden;
        if ((s->tipo == 1 || s->tipo == 2) && s->consecCompras > 0) cotizaciones(*s);
        if (s->tipo > 2) asignada(*s);
    }
    if (!f_.lista) salida_.Blanco();
    return resultado_;
}

// Rows 1 to 9 of the outcome: the request still waits, or was rejected or cancelled before any
// step. False for every other request (its steps follow).
bool Narracion::desenlace(const Solicitud& s)
{
    // Numbers below 1 count as not assigned: no purchasing number means no quotations, no order
    // number means no order.
    const bool sinRecibir = s.consecCompras < 1;
    const bool sinOrden = s.folioOrden < 1;
    QStringList oraciones;
    QString espera = QStringLiteral(" días en espera.");
    bool blancoImpreso = false;
    const QString noHaSido = QStringLiteral("NO se han elaborado GESTIONES debido a que la Solicitud ");
    // The second argument picks what is missing: true for the purchase order, false for the
    // quotations.
    const auto porTipo = [&](const char* tipo, bool orden) {
        oraciones << QStringLiteral("El tipo de la Solicitud es ") + dq(tipo) +
                         (orden ? QStringLiteral(" pero no se ha elaborado la ORDEN DE COMPRA.")
                                : QStringLiteral(" pero no se han elaborado cotizaciones."));
    };
    // The order of the tests matters, since situation goes before type. A cancelled request (4) of
    // type 2 with order 55 and no purchasing number fails the cancelled test because it has an
    // order, and is then told as URGENTE without quotations.
    if (s.situacion == 1) {
        oraciones << noHaSido +
                         QStringLiteral("NO HA SIDO AUTORIZADA por la Dirección del Area, está señalada como en ") +
                         dq("VALORACION") + u'.';
    } else if (s.situacion == 5 && f_.subDireccion) {
        oraciones << noHaSido + QStringLiteral("NO HA SIDO AUTORIZADA por la SubDirección, está señalada como en ") +
                         dq("VALORACION") + u'.';
    } else if (s.situacion == 3 && sinRecibir && sinOrden) {
        oraciones << QStringLiteral("La Solicitud está marcada como ") + dq("RECHAZADA") + u'.'
                  << QStringLiteral("NO se le hicieron gestiones.");
        espera = QStringLiteral(" días que se rechazó.");
        // Asks for the blank line before the days in the print job. Only some outcomes set it; the
        // lists print that blank for every outcome.
        blancoImpreso = true;
    } else if (s.situacion == 4 && sinRecibir && sinOrden) {
        oraciones << QStringLiteral("La Solicitud está marcada como ") + dq("CANCELADA") + u'.'
                  << QStringLiteral("NO se le hicieron gestiones.");
        espera = QStringLiteral(" días que se canceló.");
    } else if (s.tipo == 1 && sinRecibir) {
        porTipo("ORDINARIA", false);
        blancoImpreso = true;
    } else if (s.tipo == 2 && sinRecibir) {
        porTipo("URGENTE", false);
    } else if (s.tipo == 3 && sinOrden) {
        porTipo("CONTRATO", true);
        blancoImpreso = true;
    } else if (s.tipo == 4 && sinOrden) {
        porTipo("ASIGNADA ORDINARIA", true);
        blancoImpreso = true;
    } else if (s.tipo == 5 && sinOrden) {
        porTipo("ASIGNADA URGENTE", true);
        blancoImpreso = true;
    } else {
        // No outcome applies and nothing has been printed yet, so Narra can go on with the steps.
        return false;
    }
    for (const QString& o : oraciones)
        salida_.Linea(o);
    if (f_.lista || blancoImpreso) salida_.Blanco();
    // Counts calendar days, leaving out the hour: from 3 March to 10 March gives 7. Without a
    // valid date it tells 0 days.
    const qint64 dias = s.fechaSituac.isValid() ? s.fechaSituac.date().daysTo(hoy_) : 0;
    salida_.Linea(QStringLiteral("La Solicitud a la fecha tiene ") + QString::number(dias) + espera);
    return true;
}

void Narracion::cotizaciones(const Solicitud& s)
{
    // The rows must come sorted by group and number, because the loop starts a new quotation
    // whenever either changes.
    const QList<RenglonCotizacion> renglones = fuente_.Cotizaciones(s.consecCompras);
    // Without rows nothing is told, not even the pending products, and amplio stays false.
    if (renglones.isEmpty()) return;
    resultado_.amplio = true;
    // The first cierraCotizacion runs before any quotation was listed. With the order and totals
    // cleared it prints just a blank line; with the request's order still set it would announce
    // that order for a quotation not yet shown.
    folioOrden_ = 0;
    ceroTotales();
    int grupo = 0, numero = 0;
    for (const RenglonCotizacion& r : renglones) {
        // Rows 1-1, 1-1 and 1-2 give two headings, at the first and third row, and three closings:
        // before each heading and after the loop.
        if (r.grupo != grupo || r.numero != numero) {
            // Has to come before the assignments below, as it still needs the previous quotation's
            // order, totals and comparison flag.
            cierraCotizacion();
            folioOrden_ = r.folioOrden;
            encabezadoCotizacion(s.consecCompras, r);
            ceroTotales();
            cuadroPropio_ = r.senCuadro && FechaPresente(r.fechaCuadro);
            grupo = r.grupo;
            numero = r.numero;
        }
        // Skipping the lines also leaves totals and count at zero. That affects only the print
        // job, which prints neither.
        if (f_.lista || opciones_.detalleCotizaciones) detalle(f_.mascaraCotizacion, r);
    }
    // Closes the last quotation, which no change of number follows.
    cierraCotizacion();
    // Takes the request told, not s, which may be the consolidation with other requests' products.
    pendientes(*propia_);
}

void Narracion::encabezadoCotizacion(qint32 consecCompras, const RenglonCotizacion& r)
{
    // Purchasing number, group and number form the quotation's name: 120, 1 and 2 give "120-1-2".
    salida_.Linea(QStringLiteral("Cotización: ") + QString::number(consecCompras) + u'-' + QString::number(r.grupo) +
                  u'-' + QString::number(r.numero) + QStringLiteral("    ") + FechaHora(r.horaElab));
    salida_.Linea(QStringLiteral("Proveedor : ") + fuente_.NombreProveedor(r.proveedor).trimmed());
    // The comparison table and the supplier's answer are told only for quotations marked for the
    // table. In both, the date field decides whether the event happened and the hour field
    // supplies the date and time printed.
    if (r.senCuadro) {
        if (FechaPresente(r.fechaCuadro)) {
            salida_.Linea(QStringLiteral("Se elaboró el CUADRO DE COTIZACIONES el ") + FechaMes(r.horaCuadro.date()) +
                          QStringLiteral(" a las ") + Hora(r.horaCuadro));
            if (!r.elabCuadro.trimmed().isEmpty())
                salida_.Linea(r.elabCuadro.trimmed() + QStringLiteral(" elaboró el cuadro."));
        } else {
            salida_.Linea(QStringLiteral("No se ha elaborado el CUADRO DE COTIZACIONES."));
        }
        if (FechaPresente(r.fechaCot))
            salida_.Linea(QStringLiteral("Por el Proveedor cotizó ") + r.cotizo.trimmed() + QStringLiteral(" el ") +
                          FechaMes(r.horaCot.date()) + QStringLiteral(" a las ") + Hora(r.horaCot));
    } else {
        salida_.Linea(QStringLiteral("* Esta Cotización no se consideró para el CUADRO DE COTIZACIONES."));
    }
    // The same condition as for the lines in cotizaciones, so column headings don't appear without
    // their products.
    if (f_.lista || opciones_.detalleCotizaciones)
        for (const QString& l : f_.encabezadoCotizacion)
            salida_.Linea(l);
}

template <class Linea> void Narracion::detalle(const QString& mascara, const Linea& l)
{
    // Works for request lines and quotation lines alike, because both types name these fields the
    // same. A field renamed in one of them breaks the instantiation for that type.
    PrintValues valores{ajusta(textoProducto(l.codigo, l.descripcion), f_.anchoProducto), l.cantidad};
    if (f_.compras) valores << l.precio << l.importe;
    salida_.Mascara(mascara, valores);
    // Added for every producer, though only the purchasing list prints the amounts. The count
    // below is what the other lists use.
    importe_ += l.importe;
    impuesto_ += l.impuesto;
    total_ += l.total;
    ++cuenta_;
}

void Narracion::ceroTotales()
{
    importe_ = impuesto_ = total_ = Decimal();
    cuenta_ = 0;
}

// Ends a product list in a fixed order: totals or a blank line, the line count, then the sentence
// about the order. It reads the working values of the list just finished, so they must not be
// cleared before it.
void Narracion::cierraCotizacion()
{
    bool totales = false;
    if (f_.compras && total_ > Decimal()) {
        // The labels are written 10 characters long, filled with underscores where needed, to
        // match campo(10).
        const QString mascara = QString(55, u' ') + campo(10) + QStringLiteral(" ###,###.#0");
        // With tax, an amount of 1000.00 and tax of 160.00 print as subtotal, tax and a total of
        // 1160.00. Without tax the single total line is enough.
        if (impuesto_ > Decimal()) {
            salida_.Mascara(mascara, {QStringLiteral("SubTOTAL__"), importe_});
            salida_.Mascara(mascara, {QStringLiteral("Impuesto__"), impuesto_});
            salida_.Mascara(mascara, {QStringLiteral("TOTAL_____"), total_});
        } else {
            salida_.Mascara(mascara, {QStringLiteral("T O T A L:"), total_});
        }
        totales = true;
    }
    if (!totales) salida_.Blanco();
    // The count is zero at the closing before the first quotation, and this test keeps a "0
    // Renglones." line from being printed there.
    if (f_.lista && cuenta_ > 0)
        salida_.Linea(QString(105, u' ') + QString::number(cuenta_) + QStringLiteral(" Renglones."));
    // asignada has already announced the order above the products; going on would tell it twice.
    if (unaVez_) {
        unaVez_ = false;
        return;
    }
    if (folioOrden_ > 0) {
        // An order number whose order can't be read prints nothing. The "no order" sentence below
        // is only for quotations without an order number.
        if (const std::optional<Orden> o = fuente_.OrdenCompra(folioOrden_)) {
            salida_.Blanco();
            oracionOrden(QStringLiteral("Para esta cotización se elaboró la ORDEN DE COMPRA No. "), folioOrden_, *o);
            salida_.Blanco();
        }
    } else if (f_.compras && cuadroPropio_ && total_ > Decimal()) {
        // A quotation that reached the comparison table, priced, still without its order.
        salida_.Linea(QStringLiteral("NO se ha elaborado la ORDEN DE COMPRA para esta cotización."));
        salida_.Blanco();
    }
}

void Narracion::oracionOrden(const QString& inicio, qint32 folio, const Orden& o)
{
    const QString oracion = inicio + QString::number(folio) + QStringLiteral(" el ") + FechaMes(o.horaElab.date()) +
                            QStringLiteral(" a las ") + Hora(o.horaElab) + QStringLiteral(". ");
    // A list joins both sentences on one line; the print job gives each its own.
    if (f_.lista) {
        salida_.Linea(oracion + lineaTipoOrden(o));
    } else {
        salida_.Linea(oracion);
        salida_.Linea(lineaTipoOrden(o));
    }
}

void Narracion::pendientes(const Solicitud& propia)
{
    if (!f_.lista && !opciones_.pendientes) return;
    // Pointers into propia.lineas, valid because the request isn't changed while they are in use.
    QList<const LineaSolicitud*> lineas;
    for (const LineaSolicitud& l : propia.lineas)
        if (l.estatus == u'X') lineas << &l;
    // Leaves before the rule and title, so an empty section isn't printed.
    if (lineas.isEmpty()) return;
    salida_.Linea(f_.reglaPendientes);
    salida_.Negrita(true);
    salida_.Linea(QStringLiteral("PRODUCTOS PENDIENTES DE COTIZAR:"));
    salida_.Negrita(false);
    for (const LineaSolicitud* l : lineas)
        salida_.Mascara(f_.mascaraPendiente,
                        {ajusta(textoProducto(l->codigo, l->descripcion), f_.anchoPendiente), l->cantidad});
    salida_.Linea(QString::number(lineas.size()) + QStringLiteral(" Renglones."));
    if (!f_.lista) salida_.Blanco();
}

// Tells requests that go to an order without quotations. Without an order number, or if the order
// can't be read, it prints nothing and amplio stays false.
void Narracion::asignada(const Solicitud& s)
{
    if (folioOrden_ <= 0) return;
    const std::optional<Orden> o = fuente_.OrdenCompra(folioOrden_);
    if (!o) return;
    const QString proveedor = fuente_.NombreProveedor(s.proveedor);
    static const char* const marcas[] = {" * CONTRATO *", " * ASIGNADA ORDINARIA *", " * ASIGNADA URGENTE *"};
    // Type 3 takes the first mark, 4 the second and 5 the third. Higher types also get here and
    // have an empty mark, since the index would run past the array.
    const QString marca = s.tipo >= 3 && s.tipo <= 5 ? QString::fromUtf8(marcas[s.tipo - 3]) : QString();
    if (f_.lista)
        salida_.Linea(QStringLiteral("Solicitud : ") + QString::number(s.folio) + QStringLiteral("    ") +
                      FechaHora(s.horaElab) + QStringLiteral("    ") + marca);
    else
        salida_.Linea(QStringLiteral("Solicitud señalada como ") + marca);
    salida_.Linea(QStringLiteral("Proveedor : ") + proveedor.trimmed());
    salida_.Blanco();
    oracionOrden(QStringLiteral("Para esta Solicitud se elaboró la ORDEN DE COMPRA No. "), folioOrden_, *o);
    salida_.Blanco();
    for (const QString& l : f_.encabezadoAsignada)
        salida_.Linea(l);
    // The lines below are summed from zero, so that the closing prints the totals of this order
    // alone.
    ceroTotales();
    for (const LineaSolicitud& l : s.lineas)
        detalle(f_.mascaraAsignada, l);
    resultado_.amplio = true;
    // Must be set before the closing, which would otherwise look up folioOrden_ and repeat the
    // order's sentence.
    unaVez_ = true;
    cierraCotizacion();
}

} // namespace

// ---- The source -----------------------------------------------------------------------------------

namespace {

// agregaLineaSolicitud reads these columns by position: 0 to 10 are the request's, 11 to 18 the
// line's. A column added or moved here must be changed there too. The text starts after SELECT and
// ends ready for a WHERE.
const QString kColumnasSolicitud =
    QStringLiteral("C.SMSC_Consecutivo, C.SMSC_HoraElab, C.SMSC_Recibio, C.SMSC_Situacion, "
                   "C.SMSC_FechaSituac, C.SMSC_Tipo1SolMA, "
                   "C.SMSC_ConsecCOM, C.SMSC_FolioORC, C.SMSC_Concentrado, C.SMSC_FolioConcentra, "
                   "C.PRO_Clave, D.PRD_Codigo, "
                   "D.SMSD_Descripcion, D.SMSD_Cantidad, D.SMSD_PrecioUNITARIO, D.SMSD_Importe, "
                   "D.SMSD_Impuesto, D.SMSD_Total, "
                   "D.SMSD_Estatus FROM COM_SolicMaterialD D INNER JOIN COM_SolicMaterialC C "
                   "ON C.SMSC_Consecutivo = D.SMSC_Consecutivo ");

// Read by position in renglonCotizacion, columns 1 to 19. Column 0, the purchasing number, is the
// key under which leeCotizaciones files the row.
const QString kColumnasCotizacion =
    QStringLiteral("D.SMSC_ConsecCOM, C.SCOC_Grupo, C.SCOC_Numero, C.PRO_Clave, C.SCOC_HoraELAB, C.SCOC_SenCuadro, "
                   "C.SCOC_FechaCuadro, C.SCOC_HoraCuadro, C.SCOC_ElabCuadro, C.SCOC_FechaCOT, C.SCOC_HoraCOT, "
                   "C.SCOC_Cotizo, "
                   "C.SMSC_FolioORC, D.PRD_Codigo, D.SMSD_Descripcion, D.SCOC_Cantidad, D.SCOC_PrecioUNITARIO, "
                   "D.SCOC_Importe, "
                   "D.SCOC_Impuesto, D.SCOC_Total FROM COM_SolicCOTD D INNER JOIN COM_SolicCOTC C "
                   "ON C.SMSC_ConsecCOM = D.SMSC_ConsecCOM AND C.SCOC_Grupo = D.SCOC_Grupo AND C.SCOC_Numero = "
                   "D.SCOC_Numero ");

// Unlike the two above it includes its own SELECT. Column 0 is the key, and columns 1 to 3 fill
// Orden in its member order.
const QString kColumnasOrden =
    QStringLiteral("SELECT SMSC_FolioORC, ORDC_HoraELAB, ORDC_TipoORDEN, ORDC_EntregarEN FROM COM_OrdenCOMPRA ");

using MenuModulo::NzDecimal;
using MenuModulo::NzFecha;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

// Adds the current row (a line of the request) to the requests read.
void agregaLineaSolicitud(QHash<qint32, Solicitud>& solicitudes, const db::Recordset& rs)
{
    // Each row repeats the request's header. The first row of a folio creates the request and
    // later rows only add their line, so reading the same request twice would double its lines;
    // solicitudesLeidas_ prevents that.
    const qint32 folio = NzLargo(rs.value(0));
    auto it = solicitudes.find(folio);
    if (it == solicitudes.end()) {
        Solicitud s;
        s.folio = folio;
        s.horaElab = NzFecha(rs.value(1));
        s.recibio = NzTexto(rs.value(2));
        s.situacion = NzLargo(rs.value(3));
        s.fechaSituac = NzFecha(rs.value(4));
        s.tipo = NzLargo(rs.value(5));
        s.consecCompras = NzLargo(rs.value(6));
        s.folioOrden = NzLargo(rs.value(7));
        s.concentrado = NzLargo(rs.value(8)) != 0;
        s.folioConcentra = NzLargo(rs.value(9));
        s.proveedor = NzLargo(rs.value(10));
        it = solicitudes.insert(folio, s);
    }
    // Filled by position, so the values must follow the member order of the line type.
    it->lineas.append({NzTexto(rs.value(11)), NzTexto(rs.value(12)), NzDecimal(rs.value(13)), NzDecimal(rs.value(14)),
                       NzDecimal(rs.value(15)), NzDecimal(rs.value(16)), NzDecimal(rs.value(17)),
                       NzTexto(rs.value(18))});
}

RenglonCotizacion renglonCotizacion(const db::Recordset& rs)
{
    RenglonCotizacion r;
    r.grupo = NzLargo(rs.value(1));
    r.numero = NzLargo(rs.value(2));
    r.proveedor = NzLargo(rs.value(3));
    r.horaElab = NzFecha(rs.value(4));
    r.senCuadro = NzLargo(rs.value(5)) != 0;
    // The two dates are kept as read, because FechaPresente tests the raw value to tell whether
    // there is one.
    r.fechaCuadro = rs.value(6);
    r.horaCuadro = NzFecha(rs.value(7));
    r.elabCuadro = NzTexto(rs.value(8));
    r.fechaCot = rs.value(9);
    r.horaCot = NzFecha(rs.value(10));
    r.cotizo = NzTexto(rs.value(11));
    r.folioOrden = NzLargo(rs.value(12));
    r.codigo = NzTexto(rs.value(13));
    r.descripcion = NzTexto(rs.value(14));
    r.cantidad = NzDecimal(rs.value(15));
    r.precio = NzDecimal(rs.value(16));
    r.importe = NzDecimal(rs.value(17));
    r.impuesto = NzDecimal(rs.value(18));
    r.total = NzDecimal(rs.value(19));
    return r;
}

} // namespace

Fuente::Fuente(db::Connection& cnn) : cnn_(cnn) {}

// Loads a whole selection with three queries, so that narrating its requests needn't query each
// one. condicion is SQL on COM_SolicMaterialC and must select the same requests as seleccion: a
// folio marked as read but not covered by it would later be taken as having no lines.
void Fuente::Precarga(const QString& condicion, const QVariantList& valores, const db::Recordset& seleccion)
{
    db::Recordset rs = seleccion;
    const int iFolio = rs.fieldIndex(QStringLiteral("SMSC_Consecutivo"));
    const int iHora = rs.fieldIndex(QStringLiteral("SMSC_HoraElab"));
    const int iConsec = rs.fieldIndex(QStringLiteral("SMSC_ConsecCOM"));
    const int iOrden = rs.fieldIndex(QStringLiteral("SMSC_FolioORC"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const qint32 folio = NzLargo(rs.value(iFolio));
        // Marked even if no line turns up, so LeeSolicitud answers "none" without asking the
        // database again.
        solicitudesLeidas_.insert(folio);
        horasElab_.insert(folio, NzFecha(rs.value(iHora)));
        // Only real numbers are marked; 0 stands for no quotations.
        if (const qint32 c = NzLargo(rs.value(iConsec)); c > 0) consecutivosLeidos_.insert(c);
        if (const qint32 o = NzLargo(rs.value(iOrden)); o > 0) ordenesLeidas_.insert(o);
    }
    leeSolicitudes(condicion, valores);
    leeCotizaciones(condicion, valores);
    leeOrdenes(condicion, valores);
}

void Fuente::leeSolicitudes(const QString& condicion, const QVariantList& valores)
{
    // Sorted by folio and line, which is the order in which the lines are appended and later told.
    db::Recordset rs = cnn_.execute(
        QStringLiteral("SELECT ") + kColumnasSolicitud +
            QStringLiteral("WHERE D.SMSC_Consecutivo IN (SELECT SMSC_Consecutivo FROM COM_SolicMaterialC WHERE ") +
            condicion + QStringLiteral(") ORDER BY D.SMSC_Consecutivo, D.SMSD_Renglon"),
        valores);
    for (; !rs.eof(); rs.moveNext())
        agregaLineaSolicitud(solicitudes_, rs);
}

void Fuente::leeCotizaciones(const QString& condicion, const QVariantList& valores)
{
    db::Recordset rs = cnn_.execute(
        QStringLiteral("SELECT ") + kColumnasCotizacion +
            QStringLiteral("WHERE D.SMSC_ConsecCOM IN (SELECT SMSC_ConsecCOM FROM COM_SolicMaterialC WHERE ") +
            condicion +
            QStringLiteral(" AND SMSC_ConsecCOM > 0) "
                           "ORDER BY D.SMSC_ConsecCOM, D.SCOC_Grupo, D.SCOC_Numero, D.SCOC_Renglon"),
        valores);
    for (; !rs.eof(); rs.moveNext()) {
        RenglonCotizacion r = renglonCotizacion(rs);
        // leeOrdenes fetches the quotations' orders as well as the requests' own, so these numbers
        // count as read too.
        if (r.folioOrden > 0) ordenesLeidas_.insert(r.folioOrden);
        cotizaciones_[NzLargo(rs.value(0))].append(std::move(r));
    }
}

void Fuente::leeOrdenes(const QString& condicion, const QVariantList& valores)
{
    db::Recordset rs = cnn_.execute(
        kColumnasOrden + QStringLiteral("WHERE SMSC_FolioORC IN (SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE ") +
            condicion +
            QStringLiteral(") OR SMSC_FolioORC IN (SELECT Q.SMSC_FolioORC FROM COM_SolicCOTC Q WHERE "
                           "Q.SMSC_ConsecCOM IN "
                           "(SELECT SMSC_ConsecCOM FROM COM_SolicMaterialC WHERE ") +
            condicion + QStringLiteral(" AND SMSC_ConsecCOM > 0))"),
        valores + valores);
    for (; !rs.eof(); rs.moveNext())
        ordenes_.insert(NzLargo(rs.value(0)), Orden{NzFecha(rs.value(1)), NzLargo(rs.value(2)), NzLargo(rs.value(3))});
}

// Queries only for a folio not seen before, such as a consolidation outside the preloaded
// selection. Found or not, the folio is marked, so a missing request costs one query.
std::optional<Solicitud> Fuente::LeeSolicitud(qint32 folio)
{
    if (!solicitudesLeidas_.contains(folio)) {
        solicitudesLeidas_.insert(folio);
        db::Recordset rs = cnn_.execute(QStringLiteral("SELECT ") + kColumnasSolicitud +
                                            QStringLiteral("WHERE D.SMSC_Consecutivo = ? ORDER BY D.SMSD_Renglon"),
                                        {folio});
        for (; !rs.eof(); rs.moveNext())
            agregaLineaSolicitud(solicitudes_, rs);
    }
    const auto it = solicitudes_.constFind(folio);
    if (it == solicitudes_.constEnd()) return std::nullopt;
    return *it;
}

// Reads the header table alone, so it also finds requests without product lines. If there is no
// such request, an invalid date is stored and returned.
QDateTime Fuente::HoraElaboracion(qint32 folio)
{
    if (const auto it = horasElab_.constFind(folio); it != horasElab_.constEnd()) return *it;
    const db::Recordset rs = cnn_.execute(
        QStringLiteral("SELECT SMSC_HoraElab FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {folio});
    const QDateTime hora = rs.eof() ? QDateTime() : NzFecha(rs.value(0));
    horasElab_.insert(folio, hora);
    return hora;
}

QList<RenglonCotizacion> Fuente::Cotizaciones(qint32 consecCompras)
{
    if (!consecutivosLeidos_.contains(consecCompras)) {
        consecutivosLeidos_.insert(consecCompras);
        db::Recordset rs = cnn_.execute(
            QStringLiteral("SELECT ") + kColumnasCotizacion +
                QStringLiteral("WHERE D.SMSC_ConsecCOM = ? ORDER BY D.SCOC_Grupo, D.SCOC_Numero, D.SCOC_Renglon"),
            {consecCompras});
        for (; !rs.eof(); rs.moveNext())
            cotizaciones_[consecCompras].append(renglonCotizacion(rs));
    }
    // value gives an empty list for a number without rows and adds no entry.
    return cotizaciones_.value(consecCompras);
}

// ordenesLeidas_ holds the numbers asked for and ordenes_ those found; a number in the first alone
// means the order doesn't exist.
std::optional<Orden> Fuente::OrdenCompra(qint32 folio)
{
    if (!ordenesLeidas_.contains(folio)) {
        ordenesLeidas_.insert(folio);
        const db::Recordset rs = cnn_.execute(kColumnasOrden + QStringLiteral("WHERE SMSC_FolioORC = ?"), {folio});
        if (!rs.eof()) ordenes_.insert(folio, Orden{NzFecha(rs.value(1)), NzLargo(rs.value(2)), NzLargo(rs.value(3))});
    }
    const auto it = ordenes_.constFind(folio);
    if (it == ordenes_.constEnd()) return std::nullopt;
    return *it;
}

// A supplier that isn't registered gets a notice ending in its key, such as "= 57", and that
// notice is kept like a name, so each key is queried once.
QString Fuente::NombreProveedor(qint32 clave)
{
    auto it = proveedores_.constFind(clave);
    if (it == proveedores_.constEnd()) {
        const db::Recordset rs =
            cnn_.execute(QStringLiteral("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ?"), {clave});
        it = proveedores_.insert(clave, rs.eof() ? QStringLiteral("** EL PROVEEDOR NO ESTA DADO DE ALTA ** = ") +
                                                       QString::number(clave)
                                                 : NzTexto(rs.value(0)));
    }
    return *it;
}

Resultado Narra(qint32 folio, Productor productor, const Opciones& opciones, Fuente& fuente, Salida& salida,
                const QDate& hoy)
{
    // A fresh Narracion for each call keeps the working values of one request out of the next. The
    // source is shared, so what it has read serves the following calls.
    return Narracion(productor, opciones, fuente, salida, hoy).Narra(folio);
}

// Runs the same steps as the printout but collects them in a string. amplio may be null when the
// caller doesn't need to know whether product lists were reached.
QString TextoGestiones(qint32 folio, Productor productor, Fuente& fuente, const QDate& hoy, bool* amplio)
{
    SalidaTexto salida;
    const Resultado r = Narra(folio, productor, Opciones{}, fuente, salida, hoy);
    if (amplio) *amplio = r.amplio;
    return salida.texto();
}

// ---- Outputs --------------------------------------------------------------------------------------

void SalidaTexto::Linea(const QString& texto)
{
    // Every line ends in CR LF, the last one included, so a text with any line ends in a line
    // break.
    texto_ += texto + QStringLiteral("\r\n");
}

void SalidaTexto::Blanco()
{
    texto_ += QStringLiteral("\r\n");
}

void SalidaTexto::Mascara(const QString& mascara, const PrintValues& valores)
{
    // Goes through Linea so that formatted lines get the same ending as plain ones.
    Linea(GLOBALES::PrintUSING(mascara, valores, 0));
}

void SalidaImpresion::Linea(const QString& texto)
{
    impresora_.ImprimeLinea(texto);
}

void SalidaImpresion::Blanco()
{
    impresora_.SaltaLineas(1);
}

void SalidaImpresion::Mascara(const QString& mascara, const PrintValues& valores)
{
    impresora_.ImprimeUsingValores(mascara, valores);
}

void SalidaImpresion::Negrita(bool activa)
{
    // Attribute 11 turns bold on and 12 turns it off. The narrative pairs the calls around its
    // titles, so bold doesn't run on into the lines after them.
    impresora_.Atributo(activa ? 11 : 12);
}

} // namespace talvero::Gestiones
