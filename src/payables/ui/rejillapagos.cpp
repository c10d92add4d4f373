#include "payables/ui/rejillapagos.h"

#include "core/platform/ui/grid.h"

namespace talvero {

namespace {

QString celdaPago(const FlexGrid& fg, int renglon, int columna)
{
    return columna >= 0 && columna < fg.Cols() ? fg.TextMatrix(renglon, columna) : QString();
}

} // namespace

QList<PagosRevision::FilaPago> FilasDeRejilla(const FlexGrid& fg, const ColumnasPago& c)
{
    QList<PagosRevision::FilaPago> l;
    for (int r = 1; r < fg.Rows(); ++r)
        l.append({celdaPago(fg, r, c.tipo), celdaPago(fg, r, c.anio), celdaPago(fg, r, c.folio),
                  celdaPago(fg, r, c.nombre), celdaPago(fg, r, c.importe), celdaPago(fg, r, c.cta),
                  celdaPago(fg, r, c.referencia), celdaPago(fg, r, c.cancelado)});
    return l;
}

void EscribeFilaRejilla(FlexGrid& fg, int renglon, const PagosRevision::FilaPago& f, const ColumnasPago& c)
{
    const std::pair<int, const QString*> celdas[] = {{c.tipo, &f.tipo},       {c.anio, &f.anio},
                                                     {c.folio, &f.folio},     {c.nombre, &f.nombre},
                                                     {c.importe, &f.importe}, {c.cta, &f.cta},
                                                     {c.referencia, &f.referencia}, {c.cancelado, &f.cancelado}};
    for (const auto& [columna, texto] : celdas)
        if (columna >= 0 && columna < fg.Cols() && fg.TextMatrix(renglon, columna) != *texto)
            fg.setTextMatrix(renglon, columna, *texto);
}

PagosRevision::ResultadoRevision ValidaEdicionPago(FlexGrid& fg, const ColumnasPago& c,
                                                   const PagosRevision::ContextoRevision& contexto, int renglon,
                                                   int columna, bool& cancelar)
{
    using PagosRevision::ColumnaRevision;
    QString texto = fg.EditText();
    if (columna == c.tipo) {
        texto = PagosRevision::TipoEscrito(texto);
        if (texto != fg.EditText()) fg.setEditText(texto);
    }
    QList<PagosRevision::FilaPago> l = FilasDeRejilla(fg, c);
    const ColumnaRevision cual = columna == c.tipo    ? ColumnaRevision::Tipo
                                 : columna == c.anio  ? ColumnaRevision::Anio
                                 : columna == c.folio ? ColumnaRevision::Folio
                                                      : ColumnaRevision::Otra;
    const PagosRevision::ResultadoRevision r = PagosRevision::RevisaCelda(contexto, l, renglon - 1, cual, texto);
    if (!r.acepta) cancelar = true;
    if (r.acepta || r.conservaTexto) EscribeFilaRejilla(fg, renglon, l[renglon - 1], c);
    return r;
}

} // namespace talvero
