// The general catalogs' printouts: four members of the catalog printout pattern (warehouses,
// origins and destinations, taxes, currencies) and the movement types' own printout, which
// lists entry types and exit types in two runs with their totals.
#include "catalogs/catalogos_generales.h"
#include "catalogs/definiciones_inicio.h"

#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/session.h"

namespace talvero::Catalogos {

namespace {

// A text field of `ancho` characters in a print mask, both backslashes included.
QString campo(int ancho)
{
    // The two backslashes count towards the width, so campo(5) gives a backslash, three blanks and
    // a backslash. `ancho` must be at least 2; below that the field would come out wider than
    // asked, and the columns after it would shift.
    return u'\\' + QString(ancho - 2, u' ') + u'\\';
}

// The word for false is a parameter because the printouts differ: warehouses, origins and
// currencies print "No", taxes print "NO".
QString siNo(const QVariant& valor, const QString& no)
{
    return MenuModulo::NzBooleano(valor) ? QStringLiteral("SI") : no;
}

// Warehouses and origins and destinations: key, name, location and in use, after 10 blanks.
void lugares(DefinicionImpresion& d, const char* clave, const char* nombre, const char* ubicacion, const char* activo)
{
    d.margen = 10;
    // Heading, mask and rule share one layout and must change together. The mask adds up to 4 + 8
    // + 44 + 1 + 44 + 4 + 5 + 4 = 114 characters, the length of the rule, and the name starts at
    // column 12 in both heading and mask.
    d.encabezado = QStringLiteral(
        "Clave       N  o  m  b  r  e                             U  b  i  c  a  c  i  ó  n                      Activo    ");
    d.mascara = QStringLiteral("####") + QString(8, u' ') + campo(44) + u' ' + campo(44) + QString(4, u' ') + campo(5) +
                QString(4, u' ');
    d.raya = QString(114, u'-');
    d.relojDeArena = true;
    // The column names become QStrings here so that the lambda below can own them. It is kept in
    // the definition and runs after this function has returned, so it captures copies; references
    // to these locals would dangle.
    const QString c = QString::fromLatin1(clave), n = QString::fromLatin1(nombre), u = QString::fromLatin1(ubicacion),
                  a = QString::fromLatin1(activo);
    d.valores = [c, n, u, a](const db::Recordset& rs) {
        // The values follow the order of the mask's fields: key, name, location, in use. Nothing
        // ties a value to its field but its position.
        return PrintValues{PrintValue(rs.value(c)), PrintValue(rs.value(n)), PrintValue(rs.value(u)),
                           PrintValue(siNo(rs.value(a), QStringLiteral("No")))};
    };
}

// Takes the description column before the key column, while CamposBusqueda is given the key first.
// Both are plain strings, so the compiler does not notice a swapped pair.
LocalizarCampos busqueda(const QString& encabezado, const char* tabla, const char* descripcion, const char* clave)
{
    LocalizarCampos b = CamposBusqueda(encabezado, QString::fromLatin1(tabla), QString::fromLatin1(clave),
                                       QString::fromLatin1(descripcion), 3);
    b.TipoFldCve = 1;
    return b;
}

} // namespace

// InicioImpresion fills the definition first and the lines after it set what is particular to
// warehouses; the layout and the row values come from lugares, shared with origins and
// destinations.
DefinicionImpresion CatAlmacen()
{
    DefinicionImpresion d;
    InicioImpresion(d, "frmCatAlmacen", QStringLiteral("Catálogo de ALMACENES"), 8025, "RTxtALM",
                    QStringLiteral("Almacenes:"), "INV_Almacen", "ALM", "Nombre");
    d.tituloReporte = QStringLiteral("CATALOGO DE ALMACENES al ");
    lugares(d, "ALM_Clave", "ALM_Nombre", "ALM_Ubicacion", "ALM_Activo");
    d.sinRenglones = SinRenglones::Aviso;
    d.busqueda = busqueda(QStringLiteral("Catálogo de ALMACENES"), "INV_Almacen", "ALM_Nombre", "ALM_Clave");
    d.botonBusqueda = QStringLiteral("btnBuscaALM");
    d.busquedaConTeclas = true;
    return d;
}

// Same layout as the warehouses, with the description in the place of the name. It differs in
// using Silencio instead of Aviso when no rows are found, and it does not set busquedaConTeclas.
DefinicionImpresion CatTipoOrigenDestino()
{
    DefinicionImpresion d;
    InicioImpresion(d, "frmCatTipoOrigenDestino", QStringLiteral("Catálogo de Tipos de ORIGENES/DESTINOS"), 8075,
                    "RTxtTOD", QStringLiteral("Origenes/Destinos:"), "INV_TipoOrigenDestino", "TOD", "Descripcion");
    d.tituloReporte = QStringLiteral("CATALOGO DE ORIGENES/DESTINOS al ");
    lugares(d, "TOD_Clave", "TOD_Descripcion", "TOD_Ubicacion", "TOD_Activo");
    d.sinRenglones = SinRenglones::Silencio;
    d.busqueda = busqueda(QStringLiteral("Catálogo de Tipos de ORIGENES/DESTINOS"), "INV_TipoOrigenDestino",
                          "TOD_Descripcion", "TOD_Clave");
    d.botonBusqueda = QStringLiteral("btnBuscaTOD");
    return d;
}

// Builds its own layout instead of using lugares, as it prints a percentage and no location. No
// search is set here, unlike in the warehouses' and origins' printouts.
DefinicionImpresion CatTipoImpuesto()
{
    DefinicionImpresion d;
    InicioImpresion(d, "frmCatTipoImpuesto", QStringLiteral("Catálogo de TIPOS de IMPUESTOS"), 1350, "RtxtTII",
                    QStringLiteral("Tipos de Impuestos:"), "GEN_TipoImpuesto", "TII", "Descripcion");
    d.tituloReporte = QStringLiteral("CATALOGO DE TIPOS DE IMPUESTOS al ");
    d.relojDeArena = true;
    d.sinRenglones = SinRenglones::Aviso;
    d.textoSinRenglones = QStringLiteral("Aviso: No se encontraron registros por mostrar");
    d.margen = 30;
    d.encabezado = QStringLiteral("Clave       D e s c r i p c i ó n       Porcentaje            Vigente ");
    // Widths: 4 + 8 + 23 + 7 + 6 + 16 + 5 + 1 = 70, the length of the rule below. A changed field
    // width has to be made up in the blanks beside it, in the heading or in the rule.
    d.mascara = QStringLiteral("####") + QString(8, u' ') + campo(23) + QString(7, u' ') + QStringLiteral("#0.00%") +
                QString(16, u' ') + campo(5) + u' ';
    d.raya = QString(70, u'-');
    // The table keeps the percentage itself (16 for 16 %); the mask's "%" field multiplies by
    // 100, so it receives the fraction.
    d.valores = [](const db::Recordset& rs) {
        return PrintValues{PrintValue(rs.value(QStringLiteral("TII_Clave"))),
                           PrintValue(rs.value(QStringLiteral("TII_Descripcion"))),
                           PrintValue(MenuModulo::NzDecimal(rs.value(QStringLiteral("TII_Porcentaje"))) / Decimal(100)),
                           PrintValue(siNo(rs.value(QStringLiteral("TII_Activo")), QStringLiteral("NO")))};
    };
    return d;
}

DefinicionImpresion CatTipoMoneda()
{
    DefinicionImpresion d;
    InicioImpresion(d, "frmCatTipoMoneda", QStringLiteral("Catálogo de TIPOS DE MONEDAS"), 1200, "RtxtTIM",
                    QStringLiteral("Tipos de Moneda:"), "GEN_TipoMoneda", "TIM", "Descripcion");
    d.tituloReporte = QStringLiteral("CATALOGO DE TIPOS DE MONEDAS al ");
    d.relojDeArena = true;
    d.sinRenglones = SinRenglones::Aviso;
    d.textoSinRenglones = QStringLiteral("Aviso: No se encotraron registros por mostrar");
    d.margen = 30;
    d.encabezado = QStringLiteral("Clave       D e s c r i p c i ó n        T.Cambio        Moneda Base ");
    // Widths: 4 + 8 + 23 + 5 + 8 + 12 + 5 + 4 = 69, again the length of the rule.
    d.mascara = QStringLiteral("####") + QString(8, u' ') + campo(23) + QString(5, u' ') + QStringLiteral("#,###.#0") +
                QString(12, u' ') + campo(5) + QString(4, u' ');
    d.raya = QString(69, u'-');
    // TIM_Activo is what prints under the heading "Moneda Base", so in this printout the flag
    // reads as the base-currency mark and not as "in use". TIM_Paridad goes to the mask as stored,
    // without the scaling the tax percentage needs.
    d.valores = [](const db::Recordset& rs) {
        return PrintValues{PrintValue(rs.value(QStringLiteral("TIM_Clave"))),
                           PrintValue(rs.value(QStringLiteral("TIM_Descripcion"))),
                           PrintValue(rs.value(QStringLiteral("TIM_Paridad"))),
                           PrintValue(siNo(rs.value(QStringLiteral("TIM_Activo")), QStringLiteral("No")))};
    };
    return d;
}

// ---- Movement types --------------------------------------------------------------------------

// The listed types of each kind; both lists empty: every type. Key 0 is never printed, of
// either kind: the condition on the key stands outside the kinds' terms.
QString ConsultaTiposEntradaSalida(const QString& entradas, const QString& salidas, bool numerico,
                                   QString* entradasLimpia, QString* salidasLimpia)
{
    QStringList terminos;
    // Adds one parenthesised term for a kind whose list has text. A blank list adds none, so when
    // just one list is filled the other kind is left out altogether: entries listed and exits
    // blank prints entries only.
    const auto porTipo = [&terminos](const QString& lista, const char* tipo, QString* limpia) {
        if (lista.trimmed().isEmpty()) {
            // A blank list is handed back unchanged. The output pointers may be null, as they are
            // by default.
            if (limpia) *limpia = lista;
            return;
        }
        QString condicion;
        // CondicionRangos answers twice: the SQL condition through its first argument and the
        // normalized list as its result.
        const QString normalizada = SQL::CondicionRangos(condicion, QStringLiteral("TES_Clave"), lista, false);
        if (limpia) *limpia = normalizada;
        terminos << u'(' + condicion + QStringLiteral(" AND TES_Tipo = '") + QString::fromLatin1(tipo) +
                        QStringLiteral("')");
    };
    porTipo(entradas, "E", entradasLimpia);
    porTipo(salidas, "S", salidasLimpia);
    // The parentheses around the joined terms matter: AND binds tighter than OR, so without them
    // the key 0 condition would apply to the last kind alone.
    const QString donde = terminos.isEmpty() ? QStringLiteral(" WHERE TES_Clave <> 0")
                                             : QStringLiteral(" WHERE (") + terminos.join(QStringLiteral(" or ")) +
                                                   QStringLiteral(") AND TES_Clave <> 0");
    // TES_Tipo leads both orders, and `numerico` only chooses between key and description within a
    // kind. The printing loop starts a new heading whenever the kind changes, so without that
    // leading column a kind could appear in several runs, each with a partial total.
    return QStringLiteral("SELECT * FROM INV_TipoEntradaSalida ") + donde +
           (numerico ? QStringLiteral(" ORDER BY TES_Tipo, TES_Clave")
                     : QStringLiteral(" ORDER BY TES_Tipo, TES_Descripcion"));
}

ImpresionTiposEntradaSalida ImprimeTiposEntradaSalida(const QString& entradas, const QString& salidas, bool numerico,
                                                      PrinterControl& impresora, const QDate& hoy)
{
    ImpresionTiposEntradaSalida r;
    // The cleaned lists land in the result before the rows are known, so the caller gets them even
    // when nothing is printed.
    r.sql = ConsultaTiposEntradaSalida(entradas, salidas, numerico, &r.entradas, &r.salidas);
    // The rows are read before any job starts: a printout without rows leaves no job behind.
    db::Recordset rs = gCnn.execute(r.sql);
    if (rs.eof()) {
        MsgBox(QStringLiteral("Aviso: no se encontraron registros por mostrar"), vbInformation,
               QStringLiteral("Catálogo Tipos  otras  Entradas/Salidas"));
        // Here `impreso` is still false and `registros` 0, while `sql` and the lists are filled.
        return r;
    }
    const QString margen(33, u' ');
    // Without the margin the mask measures 8 + 21 + 5 + 5 + 12 + 5 + 8 + 4 + 2 = 70, matching the
    // rule of 70 dashes. The margin is written into each string here, as no printout definition
    // adds it.
    const QString mascara = margen + QStringLiteral("####    ") + campo(21) + QString(5, u' ') + campo(5) +
                            QString(12, u' ') + campo(5) + QString(8, u' ') + campo(4) + QStringLiteral("  ");
    // The rows print in compact type (attribute 2 after each kind's heading): the job's
    // headings too, so that the columns stand under their titles.
    impresora.ConfiguraPagina(-1, -1, 2);
    impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.EncabezadoEstandar();
    impresora.Titulo(
        QStringLiteral("CATALOGO DE TIPOS DE OTRAS ENTRADAS/SALIDAS al ") + ImpresionCatalogo::FechaTitulo(hoy), 2);
    impresora.AgregaEncabezado(
        margen + QStringLiteral("Clave   Descripción           Captura Costo  Actualiza Costo  Activo  "));
    impresora.AgregaEncabezado(margen + QString(70, u'-'));
    const auto siNoTipo = [](const QVariant& v) {
        return MenuModulo::NzBooleano(v) ? QStringLiteral("SI") : QStringLiteral("No");
    };
    // One pass prints one kind. Rows E, E, S give two passes with totals 2 and 1, and `registros`
    // ends at 3.
    while (!rs.eof() && !r.cancelado) {
        const QString tipo = MenuModulo::NzTexto(rs.value(QStringLiteral("TES_Tipo")));
        // Whatever is not "E" takes the exits' heading and total text.
        const bool entrada = tipo == QLatin1String("E");
        impresora.ImprimeLinea(QStringLiteral(" "));
        impresora.Atributo(11);
        impresora.Atributo(1);
        impresora.ImprimeLinea(QString(28, u' ') + (entrada ? QStringLiteral("Entradas") : QStringLiteral("Salidas")));
        impresora.ImprimeLinea(QString());
        impresora.Atributo(12);
        impresora.Atributo(2);
        int cuenta = 0;
        // This loop is the one that moves the recordset. Its first row always matches, as `tipo`
        // was read from it, so each outer pass advances. The end is tested before the value is
        // read.
        for (; !rs.eof() && MenuModulo::NzTexto(rs.value(QStringLiteral("TES_Tipo"))) == tipo; rs.moveNext()) {
            impresora.ImprimeUsing(mascara, rs.value(QStringLiteral("TES_Clave")),
                                   rs.value(QStringLiteral("TES_Descripcion")),
                                   siNoTipo(rs.value(QStringLiteral("TES_CapturaCosto"))),
                                   siNoTipo(rs.value(QStringLiteral("TES_ActualizaCosto"))),
                                   siNoTipo(rs.value(QStringLiteral("TES_Activo"))));
            ++cuenta;
        }
        impresora.ImprimeLinea(
            QString(35, u' ') +
            (entrada ? QStringLiteral("TOTAL POR ENTRADAS: ") : QStringLiteral("TOTAL POR SALIDAS: ")) +
            QString::number(cuenta));
        impresora.ImprimeLinea(QStringLiteral(" "));
        r.registros += cuenta;
        // Cancelling is looked at between kinds, not between rows: a run already started prints to
        // its end with its total, and the next kind is skipped.
        if (impresora.Cancelado()) {
            r.cancelado = true;
            impresora.ImprimeLinea(margen + QString::fromLatin1(kImpresionCancelada));
        }
    }
    impresora.ImprimeLinea(QStringLiteral(" "));
    // A cancelled job also comes through here and is closed in the normal way. Its total counts
    // the rows actually printed, and the result then has both `impreso` and `cancelado` true.
    impresora.ImprimeLinea(margen + QStringLiteral("TOTAL DE REGISTROS: ") + QString::number(r.registros));
    impresora.SaltoPagina();
    impresora.FinReporte();
    r.impreso = true;
    return r;
}

} // namespace talvero::Catalogos
