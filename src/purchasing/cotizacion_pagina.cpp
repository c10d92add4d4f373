/*
 * Prints a quotation page on the shared printer, either as a blank request to be filled in by hand
 * or, with respuesta set, with the supplier's answer. IniciaTrabajoCotizacion opens the job and
 * has to run before the pages, with the same choice of respuesta they carry, because the page
 * settings depend on it. ImprimePaginaCotizacion then sends heading, product rows and foot in that
 * order, and the foot ends the page. Layout is counted in characters, so masks, rulers and heading
 * texts have to change together.
 */
#include "purchasing/cotizacion_pagina.h"

#include "core/platform/printer.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::Cotizaciones {
namespace {

const QString kCinco(5, u' ');

QString alineaDerecha(const QString& texto, int ancho)
{
    // A text as wide as the field or wider comes back whole; nothing is cut here.
    return texto.size() >= ancho ? texto : QString(ancho - texto.size(), u' ') + texto;
}

// A figure of the answer right-aligned in its field, or underscores when there is none.
QString cifra(const std::optional<Decimal>& valor, QStringView formato, int ancho)
{
    // Zero and negative values count as missing too, so a price of 0 prints as a line to write on.
    if (!valor || *valor <= Decimal()) return Repite(u'_', ancho);
    return alineaDerecha(printmask::formatoNumero(*valor, formato), ancho);
}

QString textoTipo(bool urgente)
{
    return urgente ? QStringLiteral("URGENTE.") : QStringLiteral("ORDINARIA.");
}

void encabezado(PrinterControl& p, const PaginaCotizacion& pg)
{
    p.Titulo(QStringLiteral("SOLICITUD DE COTIZACION"));
    // The heading lines are held by the shared printer, which outlives the page; clearing them
    // keeps the previous quotation's number off this one.
    p.LimpiaCabeceras();
    p.AgregaEncabezado(FechaHoraReporte(pg.momento) + QString(6, u' '), 1, 0, 10);
    p.AgregaEncabezado(QStringLiteral("Cotización No.") + QString::number(pg.llave.consecutivo) + u'-' +
                           QString::number(pg.llave.grupo) + u'-' + QString::number(pg.llave.numero) +
                           QStringLiteral("   Tipo: ") + textoTipo(pg.urgente),
                       2, 0, 10);
    p.SaltaLineas(pg.respuesta ? 1 : 2);
    p.Atributo(0);
    p.ImprimeLinea(QString(pg.respuesta ? 15 : 5, u' ') + pg.proveedor.nombre + QString(80, u' ') +
                   Parametros.PAR_IdDoctoSolCot.trimmed());
    // LeeProveedor joins its parts with blanks, so a supplier without data still yields a text of
    // separators. Trimming exposes that, and the limit of 5 also drops a remnant such as a lone
    // five-digit postcode.
    for (const QString& texto : {pg.proveedor.domicilio, pg.proveedor.ciudad, pg.proveedor.telefonos})
        if (texto.trimmed().size() > 5) p.ImprimeLinea(QString(15, u' ') + texto);
    p.SaltaLineas(1);
    if (!Parametros.EMP_Logotipo.isEmpty() && !EmpresaEs(kZorumasDeVelasmo))
        p.Imagen(Parametros.EMP_Logotipo, 2.6f, 0.1f, 1.5f, 1.5f, true);
    p.ImprimeLinea(kCinco + QStringLiteral("EL DEPARTAMENTO DE COMPRAS SOLICITA DE LA MANERA MAS ATENTA"));
    p.ImprimeLinea(kCinco + QStringLiteral("LA COTIZACION DE LOS SIGUIENTES PRODUCTOS:"));
    p.Atributo(0);
    p.ImprimeLinea(kCinco + Repite(u'-', 130));
    p.ImprimeLinea(kCinco + (pg.respuesta ? QStringLiteral("      P R O D U C T O                                   "
                                                           "CANTIDAD  UNID.     MARCA     T.ENTREGA      P.UNITARIO  "
                                                           "       IMPORTE")
                                          : QStringLiteral("      P R O D U C T O                                    "
                                                           "CANTIDAD  UNID.    MARCA     T.ENTREGA    P.UNITARIO      "
                                                           "IMPORTE")));
    p.ImprimeLinea(kCinco + Repite(u'-', 130));
}

void renglones(PrinterControl& p, const PaginaCotizacion& pg)
{
    // The fields add up to the 130 characters of the rulers in encabezado: 53 + 12 + 8 + 1 + 11 +
    // 1 + 10 + 1 + 15 + 1 + 17. Widening one means narrowing another, and the heading texts have
    // to follow.
    const QString mascara = kCinco + CampoTexto(53) + QStringLiteral(" ###,##0.00 ") + CampoTexto(8) + u' ' +
                            CampoTexto(11) + u' ' + CampoTexto(10) + u' ' + CampoTexto(15) + u' ' + CampoTexto(17);
    const QString continuacion = kCinco + CampoTexto(53) + (pg.respuesta ? QString() : QStringLiteral(" "));
    for (const RenglonPagina& r : pg.renglones) {
        p.SaltaLineas(1);
        const QString descripcion = r.descripcion.trimmed();
        // Missing or zero delivery days become ten underscores for the supplier to fill in.
        const QString dias = r.dias && *r.dias > 0
                                 ? QString(7, u' ') + printmask::formatoNumero(Decimal(*r.dias), u"##0")
                                 : Repite(u'_', 10);
        p.ImprimeUsing(mascara, r.codigo.trimmed() + u' ' + descripcion, r.cantidad, r.unidad,
                       r.marca.trimmed().isEmpty() ? Repite(u'_', 10) : r.marca, dias,
                       cifra(r.precio, u"####,###,###.#000", 15), cifra(r.importe, u"######,###,###.#0", 17));
        // A six-character code and its blank leave 46 of the first line's 53 characters for the
        // description, so the rest continues at 47 in steps of 53. A description of 120 characters
        // takes two more lines, 47 to 99 and 100 to 120; the last possible line ends at 258.
        for (const int desde : {47, 100, 153, 206})
            if (descripcion.size() > desde) p.ImprimeUsing(continuacion, Medio(descripcion, desde, 53));
    }
}

void totales(PrinterControl& p, const PaginaCotizacion& pg)
{
    const QString mascara = QString(103, u' ') + CampoTexto(9) + u' ' + CampoTexto(17);
    // Both branches use up one line, so the totals sit at the same height with or without the
    // dashes.
    if (pg.respuesta) {
        if (pg.subtotal > Decimal())
            p.ImprimeUsing(mascara, QStringLiteral(" "), QStringLiteral("    -------------"));
        else
            p.ImprimeLinea(QString());
    }
    const std::pair<const char*, Decimal> lineas[] = {
        {"SUBTOTAL :", pg.subtotal}, {"I.V.A.   :", pg.impuesto}, {"T O T A L:", pg.total}};
    // The blank request gets underscores for all three figures. In an answer cifra decides each
    // one separately, so a tax of 0 prints as underscores beside a real subtotal.
    for (const auto& [etiqueta, valor] : lineas) {
        p.ImprimeUsing(mascara, QString::fromUtf8(etiqueta),
                       pg.respuesta ? cifra(valor, u"######,###,###.#0", 17) : Repite(u'_', 17));
        p.SaltaLineas(1);
    }
    p.SaltaLineas(1);
}

const QString kCotizoEnBlanco =
    QStringLiteral("Cotizó (Nombre y Firma)  :_____________________________________________    Tipo Moneda: "
                   "M.N._____ DLLS._____");

// Prints the block about who quoted, the payment terms and the observations. The request leaves
// early with its two observation lines; an answer goes on to three. The validity line for Velasmo
// comes between the payment terms and the observations in both cases.
void datosRespuesta(PrinterControl& p, const PaginaCotizacion& pg)
{
    const bool velasmo = EmpresaEs(kZorumasDeVelasmo);
    if (!pg.respuesta) {
        p.ImprimeLinea(kCinco + kCotizoEnBlanco);
        p.SaltaLineas(1);
        p.ImprimeLinea(kCinco + QStringLiteral("Forma de Pago:________________________          Fecha y Hora de "
                                               "Cotización: ________________________________"));
        p.SaltaLineas(1);
    } else {
        // For Velasmo an answer without a subtotal is treated as not yet quoted: the name and
        // currency line is printed blank, as in the request, even if pg.cotizo holds a name.
        if (!velasmo || pg.subtotal > Decimal())
            p.ImprimeUsing(kCinco + CampoTexto(14) + u' ' + CampoTexto(56) + QStringLiteral("    ") + CampoTexto(12) +
                               u' ' + CampoTexto(21),
                           QStringLiteral("Cotizó (Nombre y Firma)   :"),
                           pg.cotizo.isEmpty() ? Repite(u'_', 56) : pg.cotizo, QStringLiteral("Tipo Moneda:"),
                           pg.moneda);
        else
            p.ImprimeLinea(kCinco + kCotizoEnBlanco);
        p.SaltaLineas(1);
        // Underscores stand in for payment terms that are unset; terms that are set but empty
        // print as blanks. The date is tested for being empty instead.
        p.ImprimeUsing(
            kCinco + CampoTexto(14) + u' ' + CampoTexto(24) + QString(9, u' ') + CampoTexto(27) + u' ' + CampoTexto(32),
            QStringLiteral("Forma de Pago:"), pg.formaPago.value_or(Repite(u'_', 24)),
            QStringLiteral("Fecha y Hora de Cotización:"), pg.fechaHora.isEmpty() ? Repite(u'_', 32) : pg.fechaHora);
        // The remaining balance of an advance goes on the next line, under the first payment.
        if (pg.formaPago && !pg.formaPagoRestante.isEmpty()) p.ImprimeLinea(kCinco + pg.formaPagoRestante);
        p.SaltaLineas(1);
    }
    if (velasmo) {
        p.ImprimeLinea(kCinco +
                       QStringLiteral("Vigencia de la cotización:_________________________________________________"));
        p.SaltaLineas(1);
    }
    if (!pg.respuesta) {
        p.ImprimeLinea(kCinco + QStringLiteral("OBSERVACIONES:") + Repite(u'_', 114));
        p.SaltaLineas(1);
        p.ImprimeLinea(kCinco + QString(14, u' ') + Repite(u'_', 114));
        p.SaltaLineas(1);
        return;
    }
    // The underscores stay only when there are no observations at all. Otherwise the text is cut
    // at 1 to 110, 111 to 220 and 221 to 250: 150 characters fill the first line, put 40 on the
    // second and leave the third blank.
    QString partes[3] = {Repite(u'_', 110), Repite(u'_', 110), Repite(u'_', 110)};
    if (!pg.observaciones.isEmpty()) {
        partes[0] = Medio(pg.observaciones, 1, 110);
        partes[1] = Medio(pg.observaciones, 111, 110);
        partes[2] = Medio(pg.observaciones, 221, 30);
    }
    const QString mascara = kCinco + CampoTexto(14) + u' ' + CampoTexto(110);
    // The label goes on the first line only; the others get 14 blanks in its field so the text
    // stays aligned.
    for (int i = 0; i < 3; ++i) {
        p.ImprimeUsing(mascara, i == 0 ? QStringLiteral("OBSERVACIONES:") : QString(14, u' '), partes[i]);
        p.SaltaLineas(1);
    }
}

// Prints everything below the product rows, down to the page break. Its own lines frame totales
// and datosRespuesta, which rely on being called in this order because each one prints from where
// the last stopped.
void pie(PrinterControl& p, const PaginaCotizacion& pg)
{
    p.SaltaLineas(2);
    // Positions 1 to 110 follow the label and 111 to 240 go on the next line; the second line is
    // printed even when it is empty.
    p.ImprimeLinea(kCinco + QStringLiteral("ESPECIFICACIONES: ") + pg.especificaciones.left(110));
    p.ImprimeLinea(kCinco + Medio(pg.especificaciones, 111, 130));
    p.SaltaLineas(2);
    totales(p, pg);
    datosRespuesta(p, pg);
    p.ImprimeTexto(kCinco);
    p.Atributo(8);
    p.ImprimeLinea(QStringLiteral("LAS PROPUESTAS QUE NO CONTEMPLEN ALGUN REQUISITO SOLICITADO, NO SE TOMARAN EN "
                                  "CUENTA PARA LA PRESENTE COMPRA."));
    p.Atributo(9);
    p.ImprimeTexto(kCinco);
    p.SaltaLineas(1);
    if (!EmpresaEs(kZorumasDeVelasmo)) {
        p.ImprimeLinea(kCinco + QStringLiteral("AGRADECEMOS SU ATENCION") +
                       (pg.respuesta ? QStringLiteral("!!") : QString()));
        p.SaltaLineas(1);
        p.ImprimeLinea(kCinco + QStringLiteral("      SI LA COTIZACION SE ELABORA EN HOJA PROPIA MEMBRETADA FAVOR "
                                               "DE RESPONDER O COMPLETAR LA INFORMACION REQUERIDA EN ESTA SOLICITUD."));
        p.SaltaLineas(1);
        p.Atributo(0);
        p.ImprimeLinea(kCinco + QStringLiteral("SU COTIZACION LA PUEDE HACER LLEGAR A ESTA OFICINA: "));
        p.ImprimeLinea(kCinco + DomicilioEmpresa());
        p.SaltaLineas(1);
    } else {
        // All ten footer lines are printed, empty ones included, so this closing has the same
        // number of lines whatever the file holds.
        for (const QString& linea : PieDePagina())
            p.ImprimeLinea(kCinco + linea);
    }
    p.Atributo(0);
    p.ImprimeLinea(kCinco + QStringLiteral("ATENTAMENTE:   DEPARTAMENTO DE COMPRAS."));
    p.ImprimeLinea(kCinco + QStringLiteral("ELABORO: ") + pg.recibio);
    p.Atributo(2);
    // Ending each page here lets the next call of ImprimePaginaCotizacion start on a fresh one
    // within the same job.
    p.SaltoPagina();
}

} // namespace

// Opens the job and sets up the page without printing any quotation, so several pages can follow
// one call.
void IniciaTrabajoCotizacion(bool respuesta)
{
    PrinterControl& p = sPrinter();
    if (respuesta) {
        p.IniciaReporte(QChar(0xA0) + QString(20, u' ') + DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
        p.EncabezadoEstandar();
        p.ConfiguraPagina(10, -1, 4, 1);
    } else {
        p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
        p.EncabezadoEstandar();
        p.ConfiguraPagina(-1, -1, 1);
    }
}

void ImprimePaginaCotizacion(const PaginaCotizacion& pagina)
{
    PrinterControl& p = sPrinter();
    encabezado(p, pagina);
    renglones(p, pagina);
    pie(p, pagina);
}

} // namespace talvero::Cotizaciones
