// ReporteInventarios: "Relación de Existencias" at the stock date.
#include "inventory/reportes.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/existenciafecha.h"
#include "inventory/impresion.h"

#include <array>

namespace talvero::Inventario {

namespace {

// Left margin of the report without cost, whose lines are 102 columns wide against the 135 of the
// valued one. mascaras() puts it in prefijo, and encabezados() adds it to the headings by hand.
const QString k15(15, u' ');

// The masks of the valued report (four or two decimals of cost) and of the one without cost.
struct Mascaras {
    // mascaras() fills these by position. All six are QString, so a changed order still compiles
    // and prints quantities with the wrong mask.
    QString enteros, decimales, totalEnteros, totalDecimales, separador, prefijo;
};

// Each pair of backslashes bounds a text field. claves holds four such pairs, which take the first
// four values renglon() passes: two blanks, code with description, unit and Partida.
Mascaras mascaras(bool sinCosto)
{
    // The product's key, name, unit and sub-line, then the quantity.
    const QString claves = QStringLiteral(
        "\\\\\\                                                                       \\\\      \\\\     \\ ");
    if (sinCosto)
        return {
            claves + QStringLiteral("##,###,##0 "),
            claves + QStringLiteral("##,##0.000 "),
            QStringLiteral(
                "                                            \\                             \\               ###,###,##0 "),
            QStringLiteral(
                "                                            \\                             \\               ###,##0.000 "),
            QStringLiteral(
                "                                                                                           ========== "),
            k15};
    // Valued: the cost with four decimals or two, in a field of one width.
    const QString costo =
        Parametros.PAR_DecimalesRedondeo == 4 ? QStringLiteral("#,###,##0.0000") : QStringLiteral("  #,###,##0.00");
    // Both cost fields are 14 characters wide, "  #,###,##0.00" being padded with two blanks, so
    // the headings and total masks serve either rounding. The empty prefijo starts these lines at
    // the left edge.
    return {
        claves + QStringLiteral("##,###,##0 ") + costo + QStringLiteral(" ###,###,##0.00"),
        claves + QStringLiteral("##,##0.000 ") + costo + QStringLiteral(" ###,###,##0.00"),
        QStringLiteral(
            "                                            \\                             \\               ###,###,##0              ###,###,##0.00 "),
        QStringLiteral(
            "                                            \\                             \\               ###,##0.000              ###,###,##0.00 "),
        QStringLiteral(
            "                                                                                           ==========              ============== "),
        QString()};
}

const QString kMascaraAlmacen =
    QStringLiteral("ALMACEN:####  ---  \\                                                                  \\");

// Running quantity and amount of one total. Assigning Suma() is how a total starts again after it
// prints.
struct Suma {
    Decimal cantidad, importe;
    void agrega(Decimal q, Decimal a) { cantidad += q, importe += a; }
};

// One run of the report. imprime() builds the query and hands ImprimeFilas three callbacks:
// encabezados() for the headings, renglon() for a row and final() for the closing totals. The keys
// of the open groups live in g_, and the sums here grow with each product line until their own
// break prints and clears them.
class Relacion : ImpresionReporte {
public:
    explicit Relacion(FiltrosReporte& f) : ImpresionReporte(f), sinCosto_(f.valuacion == 0), m_(mascaras(sinCosto_)) {}

    bool imprime()
    {
        if (!ValidaAlmacenes(f_.almacenes)) return false;
        // A list of products prints them whatever their stock.
        if (f_.productos.trimmed().size() > 2) f_.conExistencia = f_.sinExistencia = f_.negativos = true;

        // The alias Partida is the name renglon() reads the sub-line key by, so both have to
        // change together.
        db::Recordset rs = ConsultaExistenciaAFecha(
            f_, FiltroProveedor::DelProducto, QStringLiteral("GEN_Producto.SLI_Clave AS Partida"),
            CondicionExistencia(f_, QStringLiteral("INV_Kardex.EXI_ExistenciaActual")));
        return ImprimeFilas(
            rs, {QString::fromUtf8(kSinRegistros), vbInformation, QStringLiteral("Relación de Existencias")},
            [this] { encabezados(); }, [this](const db::Recordset& r) { renglon(r); }, [this] { final(); });
    }

private:
    // Declared before m_ because members are initialised in declaration order and
    // mascaras(sinCosto_) reads it.
    bool sinCosto_;
    Mascaras m_;

    // Zero means that no warehouse has been met yet.
    qlonglong almacen_ = 0;
    QString producto_;
    Suma grupoS_, general_, almacenS_;
    std::array<Suma, 4> nivelS_{};
    int productos_ = 0;

    bool esNivel() const { return GruposAbiertos::EsNivel(f_.agrupacion); }

    void encabezados()
    {
        QString almacenes;
        // A dash or a comma marks a range or a list: "5" prints as ALMACEN:5 with its name, while
        // "3-7" and "1,4" print as typed after RANGO DE ALMACENES. An empty filter also takes the
        // range branch. A single key not found in the catalogue leaves the text blank.
        if (!f_.almacenes.isEmpty() && !f_.almacenes.contains(u'-') && !f_.almacenes.contains(u',')) {
            const qlonglong clave = f_.almacenes.toLongLong();
            if (const auto nombre = cat_.Almacen(clave))
                almacenes = QStringLiteral("ALMACEN:%1, OBRA:%2").arg(clave).arg(*nombre);
        } else {
            almacenes = QStringLiteral("RANGO DE ALMACENES: ") + f_.almacenes;
        }
        const QStringList lineas =
            sinCosto_
                ? QStringList{k15 +
                                  QStringLiteral(
                                      "  ---------------------------------- P R O D U C T O -------------------------------------            "),
                              k15 +
                                  QStringLiteral(
                                      "  Código    D e s c r i p c i ó n                                          Unidad  Partida Existencia "),
                              k15 + QString(102, u'-')}
                : QStringList{
                      QStringLiteral(
                          "  ---------------------------------- P R O D U C T O -------------------------------------                 Costo                 "),
                      QStringLiteral(
                          "  Código    D e s c r i p c i ó n                                          Unidad  Partida Existencia    Promedio         Total  "),
                      QString(135, u'-')};
        IniciaImpresion(QStringLiteral("Relación de Existencias al ") +
                            GLOBALES::PeriodoEnLetra(f_.fechaCorte, QDate()),
                        QStringList{almacenes + QString(40, u' ')} + lineas);
    }

    void linea(const QString& t) { p_.ImprimeLinea(m_.prefijo + t); }

    // Prints a group's total under its rule and restarts it. A quantity of zero prints nothing,
    // which also keeps the break on the very first row silent, since nothing has been added by
    // then.
    void total(const QString& etiqueta, Suma& s)
    {
        if (s.cantidad.isZero()) {
            s = Suma();
            return;
        }
        linea(m_.separador);
        p_.ImprimeUsing(m_.prefijo + (EsEntero(s.cantidad) ? m_.totalEnteros : m_.totalDecimales), etiqueta, s.cantidad,
                        s.importe);
        s = Suma();
    }

    void encabezadoGrupo(const QString& t)
    {
        linea(t);
        p_.SaltaLineas(1);
    }

    // Unlike total(), it prints even when the quantity is zero, and without the rule above it.
    void totalAlmacen()
    {
        p_.SaltaLineas(1);
        p_.ImprimeUsing(m_.prefijo + (EsEntero(almacenS_.cantidad) ? m_.totalEnteros : m_.totalDecimales),
                        QStringLiteral("TOTAL ALMACEN"), almacenS_.cantidad, almacenS_.importe);
        p_.SaltaLineas(2);
        almacenS_ = Suma();
    }

    // The warehouse heading leaves out prefijo, so it starts at the left edge in both layouts.
    void encabezadoAlmacen(qlonglong clave, const QString& nombre)
    {
        p_.Atributo(11);
        p_.ImprimeUsing(kMascaraAlmacen, clave, nombre);
        p_.Atributo(12);
    }

    // nivel indexes the array unchecked and has to be 0 to 3; cierraNiveles() keeps to that by
    // counting down from nivelesEnUso() - 1.
    static QString etiquetaNivel(int nivel)
    {
        static const char* const e[4] = {"Total Linea ", "Total SubLinea ", "Total SubSubLinea ",
                                         "Total SubSubSubLinea "};
        return QString::fromLatin1(e[nivel]);
    }

    // Indents five blanks per level, so level 2 starts after ten.
    QString textoNivel(int nivel, const ClavesNivel& k)
    {
        return QString(size_t(nivel) * 5, u' ') + cat_.TextoNivel(nivel, k);
    }

    // Gives 1 to 4. The first level always counts, and counting stops at the first one UsaNivel
    // refuses, so a deeper level is not used without those above it.
    int nivelesEnUso() const
    {
        int n = 1;
        while (n < 4 && UsaNivel(n + 1))
            ++n;
        return n;
    }

    // Closes the levels from the deepest in use up to `hasta` (each key takes the row's).
    void cierraNiveles(int hasta, const ClavesNivel& fila)
    {
        for (int n = nivelesEnUso() - 1; n >= hasta; --n) {
            total(etiquetaNivel(n), nivelS_[size_t(n)]);
            g_.niveles[size_t(n)] = fila[size_t(n)];
        }
    }

    // Handles one row in a fixed order: warehouse break, group break, product line, sums. The sums
    // come last so that a row counts in the groups it opens and not in those it closes. Breaks
    // compare with the previous row only, so rows have to arrive sorted by warehouse, then group,
    // then product, or headings and totals would repeat.
    void renglon(const db::Recordset& rs)
    {
        const qlonglong alm = rs.value(QStringLiteral("ALM_Clave")).toLongLong();
        const ClavesNivel niveles = LeeNiveles(rs);
        // Warehouse.
        if (almacen_ == 0) {
            almacen_ = alm;
            if (alm != 0)
                if (const auto nombre = cat_.Almacen(alm)) encabezadoAlmacen(alm, *nombre);
        } else if (alm != 0 && alm != almacen_) {
            // Forgetting the product lets the same code print again as the first line of the next
            // warehouse.
            producto_.clear();
            almacen_ = alm;
            // Every open group closes with its warehouse and heads again in the next one.
            if (const auto nombre = cat_.Almacen(alm)) {
                // Group totals go above the total of the warehouse that contains them, and the new
                // heading follows both.
                cierraGrupos();
                totalAlmacen();
                encabezadoAlmacen(alm, *nombre);
            }
        }
        const Decimal q = MenuModulo::NzDecimal(rs.value(QStringLiteral("EXI_ExistenciaActual")));
        const Decimal c = MenuModulo::NzDecimal(rs.value(QStringLiteral("EXI_CostoActual")));
        // The amount is computed here, not read from the row: 3 units at 12.50 add 37.50 to the
        // sums.
        const Decimal importe = c * q;

        // Group breaks.
        qlonglong* actual = g_.Clave(f_.agrupacion);
        const qlonglong clave = GruposAbiertos::ClaveDeFila(rs, f_.agrupacion);
        // actual is null when the grouping has no single key, and control then goes on to the
        // level grouping.
        if (actual && clave != *actual) {
            cierraGrupo();
            *actual = clave;
            encabezadoGrupo(cat_.Grupo(f_.agrupacion, clave));
        } else if (esNivel()) {
            const int rompe = NivelQueRompe(niveles, g_.niveles);
            // A break at one level also closes and reopens those below it. With three levels in
            // use and level 1 changed, the totals print for 2 and then 1, and the headings for 1
            // and then 2. A negative result means that no level changed.
            if (rompe >= 0) {
                cierraNiveles(rompe, niveles);
                for (int n = rompe; n < nivelesEnUso(); ++n) {
                    if (n == 1) p_.SaltaLineas(1);
                    encabezadoGrupo(textoNivel(n, niveles));
                }
            }
        }

        // The product line, once per product and warehouse.
        const QString codigo = rs.value(QStringLiteral("PRD_Codigo")).toString();
        // A further row of the same product adds neither a line nor anything to the sums.
        if (codigo == producto_) return;
        producto_ = codigo;
        const QString mascara = EsEntero(q) ? m_.enteros : m_.decimales;
        const PrintValue partida(rs.value(QStringLiteral("Partida")));
        // The masks without cost have no field for the last two values, cost and amount.
        p_.ImprimeUsing(m_.prefijo + mascara, QStringLiteral("  "),
                        codigo.trimmed() + u' ' + rs.value(QStringLiteral("PRD_Descripcion")).toString(),
                        rs.value(QStringLiteral("UNI_Descripcion")).toString().trimmed(), partida.text().trimmed(), q,
                        c, importe);
        // Every sum grows whatever the grouping; those of groupings not in force are never
        // printed.
        for (Suma* s : {&grupoS_, &general_, &almacenS_, &nivelS_[0], &nivelS_[1], &nivelS_[2], &nivelS_[3]})
            s->agrega(q, importe);
        // Counts printed lines, so a product held in two warehouses counts twice.
        ++productos_;
    }

    // The total of the grouper, genre or supplier group in force.
    void cierraGrupo()
    {
        if (g_.Clave(f_.agrupacion)) total(GruposAbiertos::EtiquetaTotal(f_.agrupacion), grupoS_);
    }

    // Closes the groups of the grouping in force; their keys start again.
    void cierraGrupos()
    {
        cierraGrupo();
        if (esNivel()) cierraNiveles(0, kNivelesIniciales);
        // With the keys back at their initial values, the next row breaks again and prints its
        // headings under the new warehouse.
        g_ = GruposAbiertos();
        for (Suma& s : nivelS_)
            s = Suma();
    }

    // The last groups have no following row to close them, so they close here. The warehouse and
    // general totals need a general quantity other than zero; the product count prints regardless.
    void final()
    {
        cierraGrupos();
        if (!general_.cantidad.isZero()) {
            totalAlmacen();
            linea(m_.separador);
            p_.ImprimeUsing(m_.prefijo + (EsEntero(general_.cantidad) ? m_.totalEnteros : m_.totalDecimales),
                            QStringLiteral("Total General "), general_.cantidad, general_.importe);
        }
        p_.ImprimeLinea(QStringLiteral(" "));
        p_.ImprimeLinea(QStringLiteral(" "));
        linea(QStringLiteral("Productos : ") + QString::number(productos_));
    }
};

} // namespace

bool ImprimeRelacionExistencias(FiltrosReporte& filtros)
{
    // A new Relacion per call starts with empty sums, keys and product count.
    return Relacion(filtros).imprime();
}

} // namespace talvero::Inventario
