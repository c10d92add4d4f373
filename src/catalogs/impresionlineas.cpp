/*
 * Prints the classification tree as an indented list, with the rows of the ticked lower levels
 * under their line. Imprime takes the level-1 statement from Consulta, reads the lines, then loads
 * each ticked lower level into a hash keyed by the parents' keys. A recursive walk looks the rows
 * up in those hashes and adds to the totals as it prints, so a row whose parent is not printed is
 * neither shown nor counted. The tables of keys, prefixes, table names and masks share one order,
 * level n at index n - 1.
 */
#include "catalogs/impresionlineas.h"

#include "catalogs/impresioncatalogo.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QHash>

namespace talvero {

namespace {

const char* const kClaves[] = {"LIN_Clave", "SLI_Clave", "SSL_Clave", "SSS_Clave"};
const char* const kPrefijos[] = {"LIN", "SLI", "SSL", "SSS"};
const char* const kTablas[] = {"GEN_Linea", "GEN_SubLinea", "GEN_SubSubLinea", "GEN_SubSubSubLinea"};

// The page's masks, each after the margin: key, description and in-use text of one level.
const QString& mascara(int n)
{
    // Each mask is 67 characters wide and puts the in-use text at offset 63, so that column lines
    // up at all depths and the rule of 67 dashes covers the row. Level 2 adds up as 5 + 5 + 2 + 40
    // + 11 = 63, plus 4 for the flag.
    static const QString mascaras[] = {
        QStringLiteral("####") + Espacios(3) + u'\\' + Espacios(39) + u'\\' + Espacios(15) + QStringLiteral("\\  \\"),
        Espacios(5) + QStringLiteral("#####") + Espacios(2) + u'\\' + Espacios(38) + u'\\' + Espacios(11) +
            QStringLiteral("\\  \\"),
        Espacios(10) + QStringLiteral("#####") + Espacios(2) + u'\\' + Espacios(37) + u'\\' + Espacios(7) +
            QStringLiteral("\\  \\"),
        Espacios(15) + QStringLiteral("#####") + Espacios(1) + u'\\' + Espacios(38) + u'\\' + Espacios(2) +
            QStringLiteral("\\  \\"),
    };
    return mascaras[n - 1];
}

constexpr int kMargen = 34;

// One row of a level: its key, description and in-use flag.
struct Renglon {
    int clave = 0;
    QString descripcion;
    bool activo = false;
};

// The rows of level n (2 to 4) under their parents, keyed by the parents' keys.
using Hijos = QHash<QString, QList<Renglon>>;

QString llave(const QList<int>& padres)
{
    QStringList partes;
    for (int p : padres)
        partes << QString::number(p);
    // The separator keeps different paths apart: {1, 23} gives "1|23" and {12, 3} gives "12|3",
    // where plain joining would make both "123". leeNivel and the walk in Imprime must both list
    // the parents from level 1 down.
    return partes.join(u'|');
}

// Reads a whole level, n from 2 to 4, and files its rows under their parents. Rows are appended as
// they arrive, so a group's list keeps the statement's order and the walk needs no sorting.
Hijos leeNivel(int n, const QString& condicion, bool numerico)
{
    const QString p = QString::fromLatin1(kPrefijos[n - 1]);
    QStringList padres;
    for (int i = 1; i < n; ++i)
        padres << QString::fromLatin1(kClaves[i - 1]);
    const QString sql =
        QStringLiteral("SELECT %1, %2_Clave, %2_Descripcion, %2_Activo FROM %3 WHERE %2_Clave <> 0%4 ORDER BY %1, %5")
            .arg(padres.join(QStringLiteral(", ")), p, QString::fromLatin1(kTablas[n - 1]),
                 condicion.isEmpty() ? QString() : QStringLiteral(" AND ") + condicion,
                 numerico ? p + QStringLiteral("_Clave") : p + QStringLiteral("_Descripcion"));
    Hijos hijos;
    for (db::Recordset rs = gCnn.execute(sql); !rs.eof(); rs.moveNext()) {
        QList<int> claves;
        for (int i = 0; i < n - 1; ++i)
            claves << MenuModulo::NzLargo(rs.value(i));
        // Columns are read by position: parents at 0 to n - 2, then key, description and flag at n
        // - 1, n and n + 1. A change to the SELECT list has to be matched here.
        hijos[llave(claves)].append(Renglon{MenuModulo::NzLargo(rs.value(n - 1)), MenuModulo::NzTexto(rs.value(n)),
                                            MenuModulo::NzBooleano(rs.value(n + 1))});
    }
    return hijos;
}

QString vigente(bool activo)
{
    return activo ? QStringLiteral("SI") : QStringLiteral("NO");
}

} // namespace

QString ImpresionLineas::Consulta(const OpcionesCatalogoLineas& o, std::array<QString, 4>* listas)
{
    QString c1;
    std::array<QString, 4> limpias;
    for (int n = 1; n <= 4; ++n) {
        QString c;
        // CondicionRangos returns the cleaned list and writes the SQL condition into c. The
        // statement uses level 1's condition alone; the other levels pass through here for their
        // cleaned lists, and Imprime builds their conditions itself.
        limpias[n - 1] = SQL::CondicionRangos(c, QString::fromLatin1(kClaves[n - 1]), o.listas[n - 1], false);
        if (n == 1) c1 = c;
    }
    if (listas) *listas = limpias;
    return QStringLiteral("SELECT * FROM GEN_Linea ") + (c1.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c1) +
           (o.numerico ? QStringLiteral(" ORDER BY LIN_Clave") : QStringLiteral(" ORDER BY LIN_Descripcion"));
}

QString ImpresionLineas::Titulo(const OpcionesCatalogoLineas& o, const QDate& hoy)
{
    const auto conjuncion = [](const QString& x) {
        return x.trimmed().toUpper().startsWith(u'I') ? QStringLiteral(" e ") : QStringLiteral(" y ");
    };
    const QString n1 = Parametros.NombreNivelProducto(1).trimmed(), n2 = Parametros.NombreNivelProducto(2).trimmed(),
                  n3 = Parametros.NombreNivelProducto(3).trimmed(), n4 = Parametros.NombreNivelProducto(4).trimmed();
    QString t = QStringLiteral("CATALOGO DE ");
    if (!n1.isEmpty()) t += n1;
    if (o.sublineas && !n2.isEmpty()) {
        // A blank name ends the list of names at that level, even with deeper levels ticked. Three
        // ticked levels named LINEA, FAMILIA and MARCA give "LINEA,FAMILIA y MARCA".
        if (!o.subsublineas || n3.isEmpty())
            t += conjuncion(n2) + n2;
        else if (!o.subsubsublineas || n4.isEmpty())
            t += u',' + n2 + conjuncion(n3) + n3;
        else
            t += u',' + n2 + u',' + n3 + conjuncion(n4) + n4;
    }
    return t + QStringLiteral(" al ") + ImpresionCatalogo::FechaTitulo(hoy);
}

ImpresionLineas::Resultado ImpresionLineas::Imprime(const OpcionesCatalogoLineas& o, PrinterControl& impresora,
                                                    const QDate& hoy) const
{
    Resultado r;
    r.sql = Consulta(o, &r.listas);
    std::array<QString, 4> condiciones;
    for (int n = 2; n <= 4; ++n)
        SQL::CondicionRangos(condiciones[n - 1], QString::fromLatin1(kClaves[n - 1]), o.listas[n - 1], false);

    // The rows are read before the job starts: a selection without lines leaves no job open.
    QList<Renglon> lineas;
    for (db::Recordset rs = gCnn.execute(r.sql); !rs.eof(); rs.moveNext()) {
        const Renglon linea{MenuModulo::NzLargo(rs.value(QStringLiteral("LIN_Clave"))),
                            MenuModulo::NzTexto(rs.value(QStringLiteral("LIN_Descripcion"))),
                            MenuModulo::NzBooleano(rs.value(QStringLiteral("LIN_Activo")))};
        if (linea.clave != 0) lineas << linea; // key 0 is no line
    }
    if (lineas.isEmpty()) {
        MsgBox(QStringLiteral("Aviso: No se encontraron registros por mostrar"), vbInformation, kTituloVentana);
        return r;
    }
    // Indexed by level number, with slot 0 as filler. A level needs those above it ticked too,
    // because its rows are reached through their parents.
    const bool con[5] = {true, true, o.sublineas, o.sublineas && o.subsublineas,
                         o.sublineas && o.subsublineas && o.subsubsublineas};
    Hijos hijos[5];
    for (int n = 2; n <= 4; ++n)
        if (con[n]) hijos[n] = leeNivel(n, condiciones[n - 1], o.numerico);

    const QString margen = Espacios(kMargen);
    impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.EncabezadoEstandar();
    impresora.Titulo(Titulo(o, hoy), 2);
    impresora.AgregaEncabezado(margen + Parametros.NombreNivelProducto(1) +
                               QStringLiteral("            D e s c r i p c i ó n                       Vigente"));
    impresora.AgregaEncabezado(margen + QString(67, u'-'));

    const auto imprime = [&](int n, const Renglon& renglon) {
        impresora.ImprimeUsingValores(margen + mascara(n), {PrintValue(renglon.clave), PrintValue(renglon.descripcion),
                                                            PrintValue(vigente(renglon.activo))});
        ++r.totales[n - 1];
    };
    // The rows of level n under `padres`, each followed by the rows under it, then the group's
    // count when it holds more than one row.
    std::function<void(int, const QList<int>&)> nivel = [&](int n, const QList<int>& padres) {
        // Stops below level 4 or at a level not ticked. The test on n comes first because con has
        // no element 5.
        if (n > 4 || !con[n]) return;
        int grupo = 0;
        // A parent without rows gives an empty list, so nothing prints under it.
        for (const Renglon& renglon : hijos[n].value(llave(padres))) {
            imprime(n, renglon);
            nivel(n + 1, padres + QList<int>{renglon.clave});
            ++grupo;
        }
        // The count starts three columns right of the level's key field: at level 2, column 42
        // against 34 + 5 = 39.
        if (grupo > 1)
            impresora.ImprimeLinea(Espacios(32 + 5 * n) + Parametros.NombreNivelProducto(n).toUpper() +
                                   QStringLiteral(": ") + QString::number(grupo));
    };
    for (const Renglon& linea : lineas) {
        // Cancellation is checked between lines, so a line already begun prints with its whole
        // subtree. The totals and the page feed are then skipped, but FinReporte still runs.
        if (impresora.Cancelado()) {
            r.cancelado = true;
            impresora.ImprimeCancelacion();
            break;
        }
        imprime(1, linea);
        nivel(2, {linea.clave});
    }
    if (!r.cancelado) {
        impresora.ImprimeLinea(QStringLiteral(" "));
        for (int n = 1; n <= 4; ++n)
            if (r.totales[n - 1] > 0)
                impresora.ImprimeLinea(margen + QStringLiteral("REGISTROS DE ") +
                                       Parametros.NombreNivelProducto(n).toUpper() + QStringLiteral(": ") +
                                       QString::number(r.totales[n - 1]));
        impresora.SaltoPagina();
    }
    impresora.FinReporte();
    // Also set after a cancellation; cancelado tells the two endings apart.
    r.impreso = true;
    return r;
}

} // namespace talvero
