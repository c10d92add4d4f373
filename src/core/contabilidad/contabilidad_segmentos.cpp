// Segment widths and the reading and spreading of codes over their segments.
#include "core/contabilidad/contabilidad_segmentos.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/documento/documentocaptura.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/rgenerales.h"

namespace talvero::ModContabilidad {

double AnchoSegmento(int disposicion, int caracteres)
{
    if (disposicion == segmentosApilados) return 2800;
    // The lower bound keeps a negative count out of this range; such a count matches none of the
    // later ones either and ends at 0.
    if (caracteres <= 1 && caracteres >= 0) return 200;
    if (caracteres == 2) return 400;
    if (caracteres == 3) return 600;
    if (caracteres == 4) return 800;
    if (caracteres >= 5 && caracteres <= 8) return 1000;
    if (caracteres >= 9 && caracteres <= 12) return 1500;
    if (caracteres >= 13 && caracteres <= 16) return 1900;
    if (caracteres >= 17 && caracteres <= 20) return 2200;
    if (caracteres >= 21 && caracteres <= 24) return 3000;
    return 0;
}

QString CompletaSegmento(const QString& texto, int caracteres)
{
    const QString t = texto.trimmed();
    // A segment already at or over its level's length is returned whole, never cut.
    if (t.isEmpty() || t.size() >= caracteres) return t;
    // One character that is not a digit, a sign or a letter for instance, leaves the text
    // unpadded.
    for (QChar c : t)
        if (!c.isDigit()) return t;
    return t.rightJustified(caracteres, u'0');
}

QString CodigoDeSegmentos(const QStringList& segmentos, int tipo, bool hastaCero)
{
    const QList<int>& niveles = tipo == tipoCCosto ? gNivelesCCosto : gNivelesCuenta;
    QString unido;
    for (int i = 0; i < niveles.size() && i < segmentos.size(); ++i) {
        const QString segmento = segmentos.at(i).trimmed();
        if (segmento.isEmpty()) break;
        if (hastaCero && rGenerales::Val(segmento) == 0) break;
        // The segments are joined with no blank between them, "5121" and "001" giving "5121001";
        // the blanks of the text form come from the Formatea call below, which can also change
        // this local string.
        unido += CompletaSegmento(segmento, niveles.at(i));
    }
    if (unido.trimmed().isEmpty()) return {};
    return tipo == tipoCCosto ? FormateaCCosto(unido) : FormateaCuenta(unido);
}

QStringList SegmentosDeCodigo(const QString& codigo, int tipo)
{
    const QList<int>& niveles = tipo == tipoCCosto ? gNivelesCCosto : gNivelesCuenta;
    QStringList segmentos;
    // The list has one entry per level even for a short code, so callers can use the level minus 1
    // as its index.
    for (int n = 1; n <= niveles.size(); ++n)
        segmentos << ObtieneSegmento(codigo, n, tipo);
    return segmentos;
}

QString PrimerSegmentoDePartida(const QString& partida)
{
    // Item "2111" gives "5", "1" and "21", so "5121"; item "4411" gives "5", "2" and "44", so
    // "5244".
    return QStringLiteral("5") + (partida.startsWith(u'4') ? QStringLiteral("2") : QStringLiteral("1")) +
           partida.left(2);
}

QStringList SegmentosDePartidaAlterna(const QString& partida)
{
    const QString p = partida.trimmed();
    // A blank inside the trimmed text marks a full account, which is split by level and not
    // derived.
    if (p.contains(u' ')) return SegmentosDeCodigo(p, tipoCuenta);
    QStringList segmentos;
    for (qsizetype n = 0; n < gNivelesCuenta.size(); ++n)
        segmentos << QString();
    if (p.isEmpty()) return segmentos;
    // Levels the account mask lacks are skipped, so a mask of fewer than three levels causes no
    // write past the list.
    auto pon = [&segmentos](int nivel, const QString& valor) {
        if (nivel <= segmentos.size()) segmentos[nivel - 1] = valor;
    };
    pon(1, PrimerSegmentoDePartida(p));
    // With levels of 4, 3 and 3, item "2111" becomes "5121", "211", "2111"; value(1) gives 0 when
    // there is no second level, which leaves the text unpadded.
    pon(2, CompletaSegmento(p.left(3), gNivelesCuenta.value(1)));
    pon(3, p);
    return segmentos;
}

QString LeeCodigoDeGrid(const RejillaDocumento& grid, int tipo, int fila, int columnaInicial)
{
    if (fila < 0 || fila >= grid.Rows() || columnaInicial < 0) return {};
    const int niveles = int((tipo == tipoCCosto ? gNivelesCCosto : gNivelesCuenta).size());
    QStringList textos;
    // A column past the grid's right edge reads as empty, which ends the code there.
    for (int c = columnaInicial; c < columnaInicial + niveles; ++c)
        textos << (c < grid.Cols() ? grid.TextMatrix(fila, c) : QString());
    return CodigoDeSegmentos(textos, tipo, true);
}

void MuestraCodigoEnGrid(RejillaDocumento& grid, const QString& codigo, int fila, int columnaInicial, int tipo,
                         bool sinLimpiar)
{
    if (fila < 0 || fila >= grid.Rows() || columnaInicial < 0) return;
    const QStringList segmentos = SegmentosDeCodigo(codigo, tipo);
    // Writing the empty segments too erases what a longer code left in the row's deeper cells.
    for (int i = 0; i < segmentos.size() && columnaInicial + i < grid.Cols(); ++i)
        if (!sinLimpiar || !segmentos.at(i).isEmpty()) grid.setTextMatrix(fila, columnaInicial + i, segmentos.at(i));
}

RevisionSegmento RevisaSegmentoCuenta(QStringList& segmentos, int i)
{
    RevisionSegmento r;
    // The list grows until box i exists, so a caller may pass fewer boxes than levels; i must not
    // be negative.
    while (segmentos.size() <= i)
        segmentos << QString();
    // Emptied before the code is built, so the lookup covers the segments up to box i and no stale
    // deeper ones.
    for (int j = i + 1; j < segmentos.size(); ++j)
        segmentos[j].clear();
    const QString tecleado = segmentos.at(i).trimmed();
    const int largo = gNivelesCuenta.value(i);
    if (rGenerales::Val(tecleado) > 0 && tecleado.size() < largo)
        segmentos[i] = GLOBALES::RellenaCeros(tecleado, largo);
    const QString codigo = CodigoDeSegmentos(segmentos, tipoCuenta).trimmed();
    const int niveles = NivelMaximo(codigo, tipoCuenta);
    // An empty code also gives 0 and gets the same message; the boxes keep their text here.
    if (niveles == 0) {
        MsgBox(QStringLiteral("La cuenta especificada no existe"), vbInformation);
        r.foco = 0;
        return r;
    }
    // With niveles at least 1 here, i is at least 1 and the focus never falls below the first box:
    // third box, two levels, focus index 1.
    if (niveles < i + 1) {
        segmentos[i].clear();
        r.foco = i - 1;
        return r;
    }
    r.nombre = NombreCuenta(codigo);
    if (r.nombre.isEmpty()) {
        MsgBox(QStringLiteral("La cuenta especificada no existe"), vbInformation);
        for (QString& s : segmentos)
            s.clear();
        r.foco = 0;
        return r;
    }
    r.valida = true;
    return r;
}

} // namespace talvero::ModContabilidad
