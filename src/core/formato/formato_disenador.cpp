// The designers' rules.
#include "core/formato/formato_disenador.h"

namespace talvero::Formato {

namespace {

// Blanks alone do not count as filled, so a cell holding only spaces leaves its row incomplete.
bool lleno(const QString& texto)
{
    return !texto.trimmed().isEmpty();
}

// Differs from CompletoPorSi in two codes: a comment (98) is here, and the end of the block (88)
// is not.
bool sinCampos(int codigo)
{
    return codigo == FinRenglon || codigo == Comentario || (codigo >= LetraNormal && codigo <= SaltoHoja);
}

} // namespace

QString PreguntaBorrarFormato(const QString& nombre)
{
    return QStringLiteral("¿Desea borrar el formato: ") + nombre + u'?';
}

bool EsVacio(const QString& texto)
{
    // An empty text never enters the loop and so counts as empty; "00" does too, but a single
    // blank does not.
    for (QChar c : texto)
        if (c != u'0') return false;
    return true;
}

bool CompletoPorSi(int codigo)
{
    return codigo == FinRenglon || codigo == FinDetalle || (codigo >= LetraNormal && codigo <= SaltoHoja);
}

bool RenglonCompleto(const TablaCampos& tabla, const RenglonFormato& r)
{
    const int c = r.codigo;
    if (CompletoPorSi(c)) return true;
    if (c == InicioDetalle) return lleno(r.descripcion) && lleno(r.posicion);
    // Codes 0, 50 to 60, 77 and 88 have returned by now; a code outside 1 to 99 stops here, before
    // the table is asked about it.
    if (c < 1 || c > 99 || (c > 49 && c < 61)) return false;
    const bool base = lleno(r.descripcion) && lleno(r.posicion) && lleno(r.mascara);
    return tabla.esFecha(c) ? base && lleno(r.fecha) : base;
}

bool CeldaEditable(const TablaCampos& tabla, int codigo, int columna)
{
    if (columna < ColPosicion || columna > ColMascara || sinCampos(codigo)) return false;
    // The table matters only for the date column; the position and mask columns are open by now.
    return columna != ColFecha || tabla.esFecha(codigo);
}

int LargoColumna(int columna)
{
    switch (columna) {
    case ColNombre:
        return 28;
    case ColPosicion:
        return 3;
    case ColFecha:
        return 1;
    // The mask column needs this room because a constant (99) keeps its whole text there.
    default:
        return 500;
    }
}

QString AyudaColumna(const TablaCampos& tabla, int codigo, int columna)
{
    switch (columna) {
    case ColNombre:
        return QStringLiteral("Nombre del campo a imprimir. <F2>= Descripción de los campos");
    case ColPosicion:
        return codigo == InicioDetalle ? QStringLiteral("No. de Renglones de Detalle de FACTURA")
                                       : QStringLiteral("Posición para iniciar a imprimir el DATO o CONSTANTE");
    case ColFecha:
        return tabla.esFecha(codigo) ? QStringLiteral("1=DD, 2=MM, 3=AA, 4=Mes Alfabético, 5=AAAA, 6=DD DE "
                                                      "MMMMMMMMMM DE AAAA, 7=DD/MM/AAAA, 8=DD/MMM/AAAA")
                                     : QString();
    case ColMascara:
        return QStringLiteral("Ejemplos: Numérico = #,###,### 30 pos. alf. = X30 ó Constante (Opción 99)");
    default:
        return {};
    }
}

QStringList EntradasLista(const TablaCampos& tabla)
{
    QStringList out;
    for (int codigo = 0; codigo < int(tabla.campos.size()); ++codigo) {
        const QString& nombre = tabla.campos[codigo].nombre;
        if (EsVacio(nombre)) continue;
        const int ancho = tabla.unBlancoMas.contains(codigo) ? 31 : 30;
        // Longer names are cut at the width, so the code stays in the last two characters, where
        // CodigoDeEntrada reads it. Adding 100 keeps the leading zero: 5 gives 105, then "05".
        out.append(nombre.leftJustified(ancho, u' ', true) + QString::number(codigo + 100).right(2));
    }
    return out;
}

int CodigoDeEntrada(const QString& entrada)
{
    // Text that is no number gives 0, the same value as the line end's code.
    return entrada.right(2).toInt();
}

} // namespace talvero::Formato
