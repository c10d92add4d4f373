// ListadoTomaInvFisico: the count sheets, each product with its theoretical stock at the date
// and a rule on which the counter writes the physical count, with group totals.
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

// Prints the sheets for a physical count: each product with its theoretical stock at the cut-off
// date and a blank rule for the counted figure. ImprimeFilas feeds the rows to renglon, which
// first closes and opens groups and then prints the product and adds its stock to every running
// sum. Grouping follows one of two paths, a single key closed by cierraGrupo or up to four nested
// product levels closed by cierraNiveles. final closes whatever is still open and prints the
// general total. This constant is the ten-blank left margin shared by most lines.
const QString k10(10, u' ');

class ListadoToma : ImpresionReporte {
public:
    explicit ListadoToma(FiltrosReporte& f) : ImpresionReporte(f) {}

    bool imprime()
    {
        if (!ValidaAlmacenes(f_.almacenes)) return false;
        // The extra condition filters on the current-stock column, following the stock choice in
        // the filters.
        db::Recordset rs =
            ConsultaExistenciaAFecha(f_, FiltroProveedor::CodigoDelProveedor, {},
                                     CondicionExistencia(f_, QStringLiteral("INV_Kardex.EXI_ExistenciaActual")));
        return ImprimeFilas(
            rs,
            {QString::fromUtf8(kSinRegistros) + u'.', vbInformation,
             QStringLiteral("Listado para la toma de INVENTARIO FISICO")},
            [&] {
                IniciaImpresion(
                    QStringLiteral("Listado para la toma de Inventario Físico al ") +
                        GLOBALES::PeriodoEnLetra(f_.fechaCorte, QDate()),
                    {k10 +
                         QStringLiteral(
                             "------------------------------------- P R O D U C T O --------------------------------- ----- Existencia ----- "),
                     k10 +
                         QStringLiteral(
                             "Código        D e s c r i p c i ó n                                                       Teórica      Física  "),
                     k10 + QString(111, u'-')});
            },
            [this](const db::Recordset& r) { renglon(r); }, [this] { final(); });
    }

private:
    // Sum of the open single-key group, and sum of the whole listing, which is never reset.
    Decimal grupoT_, general_;
    // One sum for each product level, index 0 being the outermost.
    std::array<Decimal, 4> nivelT_{};

    bool esNivel() const { return GruposAbiertos::EsNivel(f_.agrupacion); }

    // Prints the sum under its label and sets the caller's variable back to zero, ready for the
    // next group. A zero sum prints no line, which covers both a group not yet started and one
    // whose stocks cancel out, such as 5 and -5.
    void total(const QString& etiqueta, Decimal& t)
    {
        if (!t.isZero()) {
            p_.ImprimeLinea(QString());
            p_.ImprimeUsing(
                k10 +
                    (EsEntero(t)
                         ? QStringLiteral(
                               "                                                      \\                               \\ ##,###,###             ")
                         : QStringLiteral(
                               "                                                      \\                               \\ ##,###.###             ")),
                etiqueta, t);
        }
        t = Decimal();
    }

    void encabezado(const QString& t)
    {
        p_.SaltaLineas(1);
        p_.ImprimeLinea(t);
        p_.SaltaLineas(1);
    }

    // The first level takes the name configured in the parameters; the empty first entry of the
    // table only keeps the indexes aligned with the levels.
    QString etiquetaNivel(int n) const
    {
        static const char* const e[4] = {"", "Total SubLinea ", "Total SubSubLinea ", "Total SubSubSubLinea "};
        return n == 0 ? QStringLiteral("Total ") + Parametros.NombreNivelProducto(1) : QString::fromLatin1(e[n]);
    }

    // Index of the deepest level in use, from 0 to 3. It is 0 when no level beyond the first is
    // used, so the first level is always handled.
    int ultimoNivel() const
    {
        int n = 0;
        for (int i = 1; i < 4; ++i)
            if (UsaNivel(i + 1)) n = i;
        return n;
    }

    // Closes from the innermost level outward, so that subtotals print before the total that
    // contains them. With three levels in use and a change in the second (hasta = 1), it closes
    // indexes 2 and 1 and leaves the sum of index 0 running. Each closed level then takes the key
    // of the incoming row.
    void cierraNiveles(int hasta, const ClavesNivel& fila)
    {
        for (int n = ultimoNivel(); n >= hasta; --n) {
            if (n > 0 && !UsaNivel(n + 1)) continue;
            total(etiquetaNivel(n), nivelT_[size_t(n)]);
            g_.niveles[size_t(n)] = fila[size_t(n)];
        }
    }

    // Opens levels in the opposite direction, outermost first. It must follow cierraNiveles, or
    // the new headings would print above the totals of the old groups.
    void encabezadosNivel(int desde, const ClavesNivel& k)
    {
        for (int n = desde; n <= ultimoNivel(); ++n) {
            if (n > 0 && !UsaNivel(n + 1)) continue;
            // The lookup takes the keys of all four levels, not just the one being printed. It
            // yields an empty result when the catalog has no entry, and the heading then shows a
            // notice with the key.
            const auto d = cat_.Nivel(n + 1, k[0], k[1], k[2], k[3]);
            const QString clave = QString::number(k[size_t(n)]);
            switch (n) {
            case 0:
                p_.SaltaLineas(1);
                p_.ImprimeLinea(k10 + (d ? Parametros.NombreNivelProducto(1) + QStringLiteral(": ") + clave + u' ' + *d
                                         : QStringLiteral("** No Existe ") + Parametros.NombreNivelProducto(1) +
                                               QStringLiteral(" ** ") + clave));
                break;
            case 1:
                p_.ImprimeLinea(QString(15, u' ') + (d ? QStringLiteral("SubLINEA: ") + clave + u' ' + *d
                                                       : QStringLiteral("** No Existe SubLinea ** ") + clave));
                p_.SaltaLineas(1);
                break;
            case 2:
                // The two deepest levels print only the description when it exists; their key
                // appears only in the notice for a missing entry.
                encabezado(k10 + d.value_or(QStringLiteral("** No Existe SubsubLinea ** ") + clave));
                break;
            default:
                encabezado(QString(15, u' ') + d.value_or(QStringLiteral("** No Existe SubsubsubLinea ** ") + clave));
                break;
            }
        }
    }

    // Breaks come before the sums on purpose: the stock of the row that opens a group must count
    // in the new group, not in the total that closes the old one.
    void renglon(const db::Recordset& rs)
    {
        if (qlonglong* actual = g_.Clave(f_.agrupacion)) {
            const qlonglong k = GruposAbiertos::ClaveDeFila(rs, f_.agrupacion);
            if (k != *actual) {
                // Closes with the old sum before the new key is stored and its heading printed.
                cierraGrupo();
                *actual = k;
                encabezado(cat_.Grupo(f_.agrupacion, k));
            }
        } else if (esNivel()) {
            const ClavesNivel fila = LeeNiveles(rs);
            const int rompe = NivelQueRompe(fila, g_.niveles);
            if (rompe >= 0) {
                // On the first row the level sums are still zero, so this prints no totals and
                // only records the keys.
                cierraNiveles(rompe, fila);
                encabezadosNivel(rompe, fila);
            }
        }
        const Decimal existencia = MenuModulo::NzDecimal(rs.value(QStringLiteral("EXI_ExistenciaActual")));
        p_.ImprimeUsing(
            k10 +
                (EsEntero(existencia)
                     ? QStringLiteral(
                           "\\                                                                                     \\ ##,###,###  __________ ")
                     : QStringLiteral(
                           "\\                                                                                     \\ ##,###.###  __________ ")),
            rs.value(QStringLiteral("PRD_Codigo")).toString().trimmed() + u' ' +
                rs.value(QStringLiteral("PRD_Descripcion")).toString(),
            existencia);
        // Every sum grows on every row, whatever the grouping; the ones the chosen grouping does
        // not use are simply not printed. A stock of 12 adds 12 to the group, the general sum and
        // all four levels, and each is later cleared at its own break.
        for (Decimal* t : {&grupoT_, &general_, &nivelT_[0], &nivelT_[1], &nivelT_[2], &nivelT_[3]})
            *t += existencia;
    }

    // Does nothing unless the grouping has a single key, so final can call it in all cases.
    void cierraGrupo()
    {
        if (g_.Clave(f_.agrupacion)) total(GruposAbiertos::EtiquetaTotal(f_.agrupacion), grupoT_);
    }

    // Without this step the last group would have no total, since the other closings are triggered
    // by a following row.
    void final()
    {
        cierraGrupo();
        // Starting at 0 closes every level in use. The open keys are passed as the row, so storing
        // them again changes nothing.
        if (esNivel()) cierraNiveles(0, g_.niveles);
        p_.ImprimeLinea(QString());
        // Does not go through total, and so leaves general_ as it is; a zero sum prints no line
        // here either.
        if (!general_.isZero())
            p_.ImprimeUsing(
                k10 +
                    (EsEntero(general_)
                         ? QStringLiteral(
                               "                                                      \\                               \\ ##,###,###             ")
                         : QStringLiteral(
                               "                                                      \\                               \\ ##,###.###             ")),
                QStringLiteral("Total General "), general_);
    }
};

} // namespace

// Builds a new listing for each call, so sums and open groups do not carry over from an earlier
// printout. Returns false when the warehouse box is refused.
bool ImprimeListadoTomaInventario(FiltrosReporte& filtros)
{
    return ListadoToma(filtros).imprime();
}

} // namespace talvero::Inventario
