/*
 * Builds a catalog's SELECT from its definition and prints the rows as masked lines through the
 * printer control. Imprime turns a typed key list and an order into a statement and hands it to
 * ImprimeConsulta, which runs it and drives the whole job; a caller with its own statement enters
 * there directly. The methods are const and share just the definition, so the outcome of a run
 * travels in the returned Resultado.
 */
#include "catalogs/impresioncatalogo.h"
#include <algorithm>

#include "core/sesion/parametros.h"

#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/session.h"

#include <utility>

namespace talvero {

QString Espacios(int n)
{
    return QString(std::max(0, n), u' ');
}

ImpresionCatalogo::ImpresionCatalogo(DefinicionImpresion definicion) : def_(std::move(definicion)) {}

QString ImpresionCatalogo::FechaTitulo(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd")) + u'/' + rGenerales::Mes2Letra(fecha.month(), 1) + u'/' +
           fecha.toString(QStringLiteral("yyyy"));
}

QString ImpresionCatalogo::Consulta(const QString& lista, bool numerico, QString* listaLimpia) const
{
    // Works on a copy, so the ranges of one printout do not stay in the definition for the next.
    QString condicion = def_.condicionInicial;
    const QString limpia = SQL::CondicionRangos(condicion, def_.columnaClave, lista, false);
    if (listaLimpia) *listaLimpia = limpia;
    const QString orden = QStringLiteral(" ORDER BY ") + (numerico ? def_.columnaClave : def_.columnaDescripcion);
    return QStringLiteral("SELECT * FROM ") + def_.tabla + QStringLiteral(" ") + QStringLiteral(" WHERE ") + condicion +
           orden;
}

QString ImpresionCatalogo::ConsultaOrdenada(const QString& columnaOrden) const
{
    QString sql = QStringLiteral("SELECT * FROM ") + def_.tabla;
    // With no starting condition the word WHERE must go too, or the SQL would be invalid.
    if (!def_.condicionInicial.isEmpty()) sql += QStringLiteral(" WHERE ") + def_.condicionInicial;
    return sql + QStringLiteral(" ORDER BY ") + columnaOrden;
}

ImpresionCatalogo::Resultado ImpresionCatalogo::Imprime(const QString& lista, bool numerico, PrinterControl& impresora,
                                                        const QDate& hoy) const
{
    QString limpia;
    const QString sql = Consulta(lista, numerico, &limpia);
    Resultado resultado = ImprimeConsulta(sql, {}, impresora, hoy);
    // Filled in here because ImprimeConsulta knows nothing of the key list; it is returned even
    // when no rows were found.
    resultado.lista = limpia;
    return resultado;
}

ImpresionCatalogo::Resultado ImpresionCatalogo::ImprimeConsulta(const QString& sql, const QVariantList& valoresSql,
                                                                PrinterControl& impresora, const QDate& hoy) const
{
    Resultado resultado;
    resultado.sql = sql;
    // The rows are read before the job starts, so a printout that finds none never leaves a
    // job open behind it.
    db::Recordset rs = gCnn.execute(resultado.sql, valoresSql);
    // With ImprimeTotal an empty result goes on: the loop is skipped and the total reads 0. The
    // other two choices return with impreso false.
    if (rs.recordCount() == 0 && def_.sinRenglones != SinRenglones::ImprimeTotal) {
        if (def_.sinRenglones == SinRenglones::Aviso) MsgBox(def_.textoSinRenglones, vbInformation, def_.titulo);
        return resultado;
    }

    const QString margen(def_.margen, u' ');
    // Any count other than four values leaves the control's own page set-up.
    if (def_.pagina.size() == 4)
        impresora.ConfiguraPagina(def_.pagina.at(0), def_.pagina.at(1), def_.pagina.at(2), def_.pagina.at(3));
    impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.EncabezadoEstandar();
    impresora.Titulo(def_.tituloReporte + (def_.fechaEnTitulo ? FechaTitulo(hoy) : QString()), 2);
    impresora.AgregaEncabezado(margen + def_.encabezado);
    impresora.AgregaEncabezado(margen + def_.raya);
    for (; !rs.eof(); rs.moveNext()) {
        // Asked before each row is printed, so a cancel seen at the fourth row leaves registros at
        // 3.
        if (impresora.Cancelado()) {
            resultado.cancelado = true;
            if (def_.totalTrasCancelar)
                impresora.ImprimeLinea(margen + QString::fromLatin1(kImpresionCancelada));
            else
                impresora.ImprimeCancelacion();
            break;
        }
        PrintValues valores;
        if (def_.valores) {
            valores = def_.valores(rs);
        } else {
            // These three values must keep the order of the fields in the mask.
            const bool activo = MenuModulo::NzBooleano(rs.value(def_.columnaActivo));
            valores = {PrintValue(rs.value(def_.columnaClave)), PrintValue(rs.value(def_.columnaDescripcion)),
                       PrintValue(activo ? QStringLiteral("SI") : QStringLiteral("NO"))};
        }
        impresora.ImprimeUsingValores(margen + (def_.mascaraDe ? def_.mascaraDe(rs) : def_.mascara), valores);
        ++resultado.registros;
    }
    // A plain cancel skips the total and the page feed, but FinReporte still closes the job, so
    // impreso and cancelado can both be true.
    if (!resultado.cancelado || def_.totalTrasCancelar) {
        impresora.ImprimeLinea(QStringLiteral(" "));
        // A margenTotal of 0 is a real setting, no blanks; a negative one falls back to margen.
        impresora.ImprimeLinea(Espacios(def_.margenTotal < 0 ? def_.margen : def_.margenTotal) +
                               QStringLiteral("TOTAL DE REGISTROS: ") + QString::number(resultado.registros));
        impresora.SaltoPagina();
    }
    impresora.FinReporte();
    resultado.impreso = true;
    return resultado;
}

} // namespace talvero
