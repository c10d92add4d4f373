// The steps every listing of the stock documents takes alike.
#include "inventory/listado_almacen_p.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_p.h"

namespace talvero::Inventario {

// Supplies the fixed sequence of a stock-document listing and the printing steps its derived
// classes share. Imprime calls the derived steps in order: conditions, query, headings, rows and
// close. The conditions step can use rangos and fechas, which leave heading lines in titulos_ and
// dates in del_ and al_ for encabezadosDeFiltro and periodo to print later. While rows are read,
// amounts gather by key in lineas_ until resumenPorLinea prints and empties them. titulos_ and
// cancelado_ are not reset here, so an object serves one listing.
ListadoAlmacen::ListadoAlmacen(FiltrosListado& filtros, bool muestraDescripcion)
    : filtros_(filtros), p_(sPrinter()), reintento_(muestraDescripcion), agrupador_(rqa::EmpresaContiene("ZORUMAS"))
{
}

ResultadoListado ListadoAlmacen::Imprime()
{
    return ImprimeListado<ResultadoListado>(
        [this] {
            // The conditions run before the query and the headings, so a refusal returns its own
            // result without having printed a heading.
            if (const ResultadoListado rechazo = condiciones(); rechazo != ResultadoListado::Impreso) return rechazo;
            // Set before the headings and rows so that those steps can consult it. Choice 4 and
            // values outside 0 to 5, such as -1, leave the listing ungrouped.
            agrupa_ = filtros_.agrupacion >= 0 && filtros_.agrupacion <= 5 && filtros_.agrupacion != 4;
            db::Recordset rs = reintento_.Paso<db::Recordset>([this] { return consulta(); });
            encabezados();
            lee(rs);
            cierre();
            return ResultadoListado::Impreso;
        },
        ResultadoListado::Impreso);
}

// Changes the caller's text: each box that is filled in is replaced by the form CondicionRangos
// returns, while the condition itself comes back in rango.
void ListadoAlmacen::rangos(const QList<Caja>& cajas, QString& condicion, QString* condicionProducto)
{
    for (const Caja& k : cajas) {
        if (!k.texto->trimmed().isEmpty()) {
            QString rango;
            *k.texto = SQL::CondicionRangos(rango, QString::fromLatin1(k.columna), *k.texto,
                                            k.producto && !Parametros.EMP_TipoCodigoProducto);
            (k.producto && condicionProducto ? *condicionProducto : condicion) += QStringLiteral(" AND ") + rango;
        }
        if (!k.titulo.isEmpty())
            titulos_ << k.titulo + (k.texto->trimmed().isEmpty() ? QString::fromLatin1(k.vacio) : k.texto->left(25));
    }
}

// Must run before periodo, which prints del_ and al_. The start date is checked first, so with
// both boxes wrong only its message appears.
ResultadoListado ListadoAlmacen::fechas()
{
    del_ = rqa::fechaDeTexto(filtros_.fechaDel);
    al_ = rqa::fechaDeTexto(filtros_.fechaAl);
    if (!del_.isValid()) {
        MsgBox(QStringLiteral("La fecha de inicio de período es dato requerido.  Favor de verificar su captura..."),
               vbCritical, QStringLiteral("ERROR"));
        return ResultadoListado::SinFechaInicio;
    }
    if (!al_.isValid()) {
        MsgBox(QStringLiteral("La fecha de fin de período es dato requerido.  Favor de verificar su captura..."),
               vbCritical, QStringLiteral("ERROR"));
        return ResultadoListado::SinFechaFin;
    }
    return ResultadoListado::Impreso;
}

QString ListadoAlmacen::estatus() const
{
    return filtros_.estatus == 0   ? QStringLiteral("A")
           : filtros_.estatus == 1 ? QStringLiteral("B")
                                   : QStringLiteral("");
}

// When no moment was set, each call reads the clock, so two calls in one listing may give
// different seconds.
QString ListadoAlmacen::cuando() const
{
    const QDateTime momento = filtros_.impresion.isValid() ? filtros_.impresion : QDateTime::currentDateTime();
    return FechaReporte(momento.date()) + momento.toString(QStringLiteral(" HH:mm:ss"));
}

QString ListadoAlmacen::periodo() const
{
    return QStringLiteral("DEL ") + FechaReporte(del_) + QStringLiteral(" AL ") + FechaReporte(al_);
}

void ListadoAlmacen::encabezadosDeFiltro(const QString& regla)
{
    p_.AgregaEncabezado(QStringLiteral(" "));
    for (const QString& t : std::as_const(titulos_))
        p_.AgregaEncabezado(t);
    p_.AgregaEncabezado(regla);
}

void ListadoAlmacen::tituloGrupo(const QString& texto)
{
    p_.ImprimeLinea(QStringLiteral(" "));
    p_.Atributo(11);
    p_.Atributo(1);
    p_.ImprimeTexto(texto);
    p_.Atributo(12);
    p_.Atributo(2);
    p_.ImprimeLinea(QStringLiteral(" "));
}

// Blanks around the stored value are ignored, and any value other than A or B reads as
// unprocessed.
QString ListadoAlmacen::marca(const QString& estatus)
{
    const QString e = estatus.trimmed();
    return e == QLatin1String("A")   ? QStringLiteral("Proc.")
           : e == QLatin1String("B") ? QStringLiteral("Baja")
                                     : QStringLiteral("S/Pr.");
}

// Only reports and records the cancellation; the caller has to leave its row loop when this
// returns true.
bool ListadoAlmacen::cancelado()
{
    if (!p_.Cancelado()) return false;
    p_.ImprimeCancelacion();
    cancelado_ = true;
    return true;
}

void ListadoAlmacen::totales(const QString& regla, int columnaRegla, const QString& texto, int columnaTexto,
                             const QList<Cifra>& cifras, int columnaReglaProducto)
{
    // Printed as text, without ending the line, so that the main rule that follows lands on the
    // same line.
    if (columnaReglaProducto > 0) p_.ImprimeTexto(QStringLiteral("============"), 0, columnaReglaProducto);
    p_.ImprimeLinea(regla, 0, columnaRegla);
    p_.ImprimeTexto(texto, 0, columnaTexto);
    for (const Cifra& c : cifras) {
        p_.Columna(c.columna);
        p_.ValorMascara(QString::fromLatin1(c.mascara), c.valor);
    }
    p_.ImprimeLinea(QString());
}

QString ListadoAlmacen::tituloResumen() const
{
    return agrupador_ ? QStringLiteral("R E S U M E N   P O R   A G R U P A D O R")
                      : QStringLiteral("R E S U M E N   P O R   L I N E A");
}

// Lists the sums in ascending key order, as QMap iterates.
void ListadoAlmacen::resumenPorLinea(const FormaResumen& forma)
{
    const QString antes(forma.sangria, u' '), despues(forma.relleno, u' ');
    auto blanco = [&] {
        if (forma.blancoImpreso)
            p_.ImprimeLinea(QString());
        else
            p_.SaltaLineas(1);
    };
    p_.Atributo(11);
    p_.ImprimeLinea(forma.titulo);
    p_.Atributo(12);
    blanco();
    p_.ImprimeLinea(antes + forma.columnas + despues);
    p_.ImprimeLinea(antes + QString(50, u'-') + despues);
    Decimal total;
    const Decimal minimo = *Decimal::parse(u"0.001");
    // Every key counts, 0 and those of 1000 or more too (the key's field is wide enough for
    // them): the total is the listing's.
    for (auto it = lineas_.cbegin(); it != lineas_.cend(); ++it) {
        // The absolute value keeps negative amounts in the summary: -5.00 prints and lowers the
        // total, while 0.001 or -0.001 is skipped and stays out of the total too.
        if (it.value().abs() <= minimo) continue;
        const qlonglong clave = it.key();
        const QString nombre = reintento_.Paso<QString>([&] { return NombreLineaResumen(agrupador_, clave); });
        p_.ImprimeUsing(antes + QLatin1String(forma.clave) + CampoMascara(29) + QStringLiteral(" ##,###,###.#0") +
                            despues,
                        Decimal(clave), nombre, it.value());
        total += it.value();
    }
    blanco();
    // The 37 blanks plus the 13 characters of the figure make 50, so the total ends where the
    // 50-dash rule ends.
    p_.ImprimeUsing(antes + QString(37, u' ') + QStringLiteral("##,###,###.#0") + despues, total);
    // Emptied so that a later summary starts from zero instead of repeating these amounts.
    lineas_.clear();
}

} // namespace talvero::Inventario
