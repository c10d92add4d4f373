// Printing through a print layout.
//   Shape: a purchase order of 2,000 lines through a ".ORD" layout of 40 entries (the page fields
//   repeated on each of its 50 pages, the line fields of the detail block).
//   Floor: the same 2,000 lines printed through ImprimeUsing directly, one mask a line.
//   Goal: the layout at most three times its floor, on the wall clock. Seven rounds of three
//   runs each, alternating inside the program.
#include "core/platform/proceso.h"
#include "core/formato/formato_impresion.h"
#include "core/platform/cp1252.h"
#include "core/platform/printer.h"

#include <benchmark/benchmark.h>

#include "medicion.h"

using namespace talvero;
using namespace talvero::Formato;

namespace {

// porFormato expects kLineas / 40 = 50 pages in whole-number division, so a new count has to stay
// a multiple of 40: 2,010 lines would still give 50 there while the last ten lines need a page
// more.
constexpr int kLineas = 2000;

// The order's codes as its layouts use them (the table's names do not matter here).
TablaCampos tablaOrden()
{
    // The common table comes first and codes 1 to 49 are then assigned over it, so anything it
    // held under those codes is replaced. The first flag marks codes 4, 7 and 41 (registro gives 4
    // its value as a date); the second marks 17 to 25, the range the line fields are taken from.
    TablaCampos t = TablaComun(Clase::OrdenCompra, QStringLiteral("Orden"), QStringLiteral("Orden"));
    for (int c = 1; c <= 49; ++c)
        t.campos[c] = {QStringLiteral("Campo %1").arg(c), QStringLiteral("X10"), c == 4 || c == 7 || c == 41,
                       c >= 17 && c <= 25};
    // Code 18 is the one under which registro puts each line's description.
    t.codigoDescripcion = 18;
    return t;
}

// 40 entries: 30 of the page (fields, constants, line ends) and the block of 8 line fields.
QByteArray layout40()
{
    // The first and last strings enclose the 40 entries. Each numbered entry begins with a field
    // code, and the code has to exist both in tablaOrden and in registro for a value to reach the
    // page; entries under 99 carry their own text instead. The eight line fields, 17 to 21 and 23
    // to 25, stand together between the entries 77 and 88.
    const QStringList lineas = {
        QStringLiteral("LASER"),
        QStringLiteral("99, 30, ,\"ORDEN DE COMPRA\""),
        QStringLiteral("99, 58, ,\"Folio:\""),
        QStringLiteral("14, 65, ,\"##########\""),
        QStringLiteral("@"),
        QStringLiteral("99,  1, ,\"Fecha:\""),
        QStringLiteral("04, 14,7,\"\\         \\\""),
        QStringLiteral("99, 45, ,\"Solicitud:\""),
        QStringLiteral("06, 56, ,\"##########\""),
        QStringLiteral("@"),
        QStringLiteral("99,  1, ,\"Proveedor:\""),
        QStringLiteral("05, 14, ,\"\\                                                \\\""),
        QStringLiteral("@"),
        QStringLiteral("99,  1, ,\"Domicilio:\""),
        QStringLiteral("42, 14, ,\"\\                                                          \\\""),
        QStringLiteral("@"),
        QStringLiteral("99,  1, ,\"Para uso en:\""),
        QStringLiteral("08, 14, ,\"\\                                                \\\""),
        QStringLiteral("@"),
        QStringLiteral("52,   , ,\"\""),
        QStringLiteral("77, 40, ,\"\""),
        QStringLiteral("17,  1, ,\"\\         \\\""),
        QStringLiteral("18, 14, ,\"\\                                 \\\""),
        QStringLiteral("19, 52, ,\"######\""),
        QStringLiteral("20, 62, ,\"\\    \\\""),
        QStringLiteral("21, 72, ,\"\\                  \\\""),
        QStringLiteral("23, 96, ,\"###,###,###.##\""),
        QStringLiteral("24,112, ,\"###,###,###.##\""),
        QStringLiteral("25,128, ,\"#####\""),
        QStringLiteral("88,   , ,\"\""),
        QStringLiteral("50,   , ,\"\""),
        QStringLiteral("99, 45, ,\"Subtotal:\""),
        QStringLiteral("11, 60, ,\"###,###,###.##\""),
        QStringLiteral("@"),
        QStringLiteral("99, 45, ,\"Impuesto:\""),
        QStringLiteral("12, 60, ,\"###,###,###.##\""),
        QStringLiteral("@"),
        QStringLiteral("99, 45, ,\"Total:\""),
        QStringLiteral("13, 60, ,\"###,###,###.##\""),
        QStringLiteral("@"),
        QStringLiteral("36,  1, ,\"\\                                                                         \\\""),
        QStringLiteral("/*"),
    };
    // The reader gets bytes as a layout file would hold them: Windows-1252 text, with a carriage
    // return and line feed after every line, the last included.
    QByteArray out;
    for (const QString& l : lineas)
        out += cp1252::encode(l) + "\r\n";
    return out;
}

// One detail line, shared by both measures: registro files its members under field codes, and
// directo passes them in the same order as arguments of the mask.
struct Linea {
    QString codigo, descripcion, unidad, marca;
    int cantidad;
    Decimal precio, importe;
    int partida;
};

QList<Linea> lineas()
{
    QList<Linea> out;
    for (int i = 1; i <= kLineas; ++i) {
        // The remainder plus one runs from 1 to 97, so no price is zero and the highest is
        // 1,197.95; with at most 50 units the amount stays within the layout's ###,###,###.##
        // mask.
        const Decimal precio = Decimal(i % 97 + 1) * *Decimal::parse(u"12.35");
        out.append({QStringLiteral("ART-%1").arg(i), QStringLiteral("Artículo de papelería número %1").arg(i),
                    QStringLiteral("PZA"), QStringLiteral("MARCA %1").arg(i % 13), i % 50 + 1, precio,
                    precio * Decimal(i % 50 + 1), 2110 + i % 7});
    }
    return out;
}

// Builds what Imprime takes: page values by code, dates apart, and one map of codes for each line.
// The totals are constants that agree with each other (1,500,000 + 240,000 = 1,740,000) but are
// not the sum of the lines, so changing lineas does not change them.
RegistroImpresion registro(const QList<Linea>& ls)
{
    RegistroImpresion r;
    r.valores.insert(14, 4521);
    r.valores.insert(6, 1187);
    r.valores.insert(5, QStringLiteral("PAPELERÍA DEL CENTRO SA DE CV"));
    r.valores.insert(42, QStringLiteral("AV. HIDALGO 120 COL. CENTRO"));
    r.valores.insert(8, QStringLiteral("ALMACÉN GENERAL"));
    r.valores.insert(11, *Decimal::parse(u"1500000"));
    r.valores.insert(12, *Decimal::parse(u"240000"));
    r.valores.insert(13, *Decimal::parse(u"1740000"));
    r.valores.insert(36, QStringLiteral("UN MILLÓN SETECIENTOS CUARENTA MIL PESOS 00/100 M.N."));
    // Codes 11 and 36 get the kContinua text here and 12 and 13 an empty optional. An empty
    // optional is still an entry in the map, which is different from leaving the code out.
    r.hastaUltimo.insert(11, PrintValue(QString::fromLatin1(kContinua)));
    r.hastaUltimo.insert(12, std::nullopt);
    r.hastaUltimo.insert(13, std::nullopt);
    r.hastaUltimo.insert(36, PrintValue(QString::fromLatin1(kContinua)));
    r.fechas.insert(4, QDate(2024, 3, 15));
    // Code 22 is skipped because the layout has no entry for it, although tablaOrden flags it with
    // the other line codes.
    for (const Linea& l : ls)
        r.renglones.append({{17, l.codigo},
                            {18, l.descripcion},
                            {19, l.cantidad},
                            {20, l.unidad},
                            {21, l.marca},
                            {23, l.precio},
                            {24, l.importe},
                            {25, l.partida}});
    return r;
}

// Table, parsed layout and record are statics built on the first call, before the clock starts, so
// the time covers printing alone and not the reading of the layout or the making of the data.
double porFormato(benchmark::State& state)
{
    static const TablaCampos tabla = tablaOrden();
    static const TablaImpresion layout = LeeTablaTexto(layout40(), Clase::OrdenCompra);
    static const RegistroImpresion r = registro(lineas());
    return bench::cronometra([&] {
        // A new printer for each run makes the page count below that of this run only.
        PrinterControl p;
        // The pages are looked at only when Imprime reports success. Without this check a print
        // cut short would pass for a fast one. SkipWithError marks the run as failed but does not
        // leave the block.
        if (Imprime(tabla, layout, r, QStringLiteral("MUNICIPIO DE PRUEBA"), QStringLiteral("MPR010101AAA"), p) !=
                Resultado::Impreso ||
            p.trabajo().pages.size() != kLineas / 40) {
            state.SkipWithError("the order did not print on its 50 pages");
        }
    });
}

// The same lines, each one ImprimeUsing with the block's fields as one mask.
double directo(benchmark::State&)
{
    // These are the masks of the layout's eight line fields joined into one, so the arguments
    // below must keep the order 17 to 21, then 23 to 25.
    const QString mascara = QStringLiteral("\\         \\   \\                                 \\  ###### "
                                           "   \\    \\    \\                  \\    ###,###,###.## "
                                           " ###,###,###.##  #####");
    static const QList<Linea> ls = lineas();
    return bench::cronometra([&] {
        // The report is opened and its mode set before the first line, and FinReporte closes it
        // before the pages are counted. All of it is inside the clock, as it is for the layout,
        // whose Imprime call covers the whole document.
        PrinterControl p;
        p.IniciaReporte(QStringLiteral("MUNICIPIO DE PRUEBA"), QStringLiteral("MPR010101AAA"));
        p.EncabezadoEstandar(false, false, false);
        p.ModoForma(true);
        p.Atributo(2);
        for (const Linea& l : ls)
            p.ImprimeUsing(mascara, l.codigo, l.descripcion, l.cantidad, l.unidad, l.marca, l.precio, l.importe,
                           l.partida);
        p.FinReporte();
        // Using the page count keeps the compiler from treating the printed result as unused.
        benchmark::DoNotOptimize(p.trabajo().pages.size());
    });
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    benchmark::Initialize(&argc, argv);
    // The names given here are the keys by which sobrePiso finds the times after the run, so a
    // renamed measure has to be renamed in both places.
    bench::enRondas(7, {{"directo", directo}, {"formato", porFormato}}, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("formato", "directo", "2,000-line order through its layout / ImprimeUsing directly", 3);
    return 0;
}
