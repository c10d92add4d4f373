// The procedures of the product catalog, registered by name: groupers and units (the genres'
// shape), the four levels of the classification tree, and GEN_SP_Producto.
//
// A level of the tree lists, writes and deletes only under its parent keys. A save that changes
// a row's key carries the new key to every row that names the old one (lower levels, products,
// whatever the schema says refers to them); a delete takes the lower levels' rows with it. The
// callers run saves and deletes inside their transaction, so a change reaches everything or
// nothing, and a row still named elsewhere refuses with 547 at the commit.
#include "catalogs/procedures.h"

#include "core/db/connection.h"
#include "core/db/referencias.h"
#include "core/base/decimal.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace talvero {

namespace {

QVariant argumento(const QVariantList& args, int i)
{
    return i < args.size() ? args.at(i) : QVariant();
}
qint32 entero(const QVariantList& args, int i)
{
    return MenuModulo::NzLargo(argumento(args, i));
}
// A text argument cut to its column; never Null (the text columns are NOT NULL, '' when blank).
QString texto(const QVariantList& args, int i, int largo)
{
    const QString t = MenuModulo::NzTexto(argumento(args, i)).left(largo);
    return t.isNull() ? QStringLiteral("") : t;
}

// ---- The classification tree -------------------------------------------------------------------

// Arguments: Accion, key, old key, the parent keys nearest first, description, in-use flag,
// orden.
db::Procedure procedimientoNivel(TablaNivel t)
{
    return [t = std::move(t)](db::Connection& cnn, const QVariantList& args) -> db::Recordset {
        const int np = int(t.padres.size());
        const int argDescripcion = 3 + np, argActivo = 4 + np, argOrden = 5 + np;
        const QString clave = t.prefijo + QStringLiteral("_Clave");
        QList<db::ValorColumna> padres;
        for (int i = 0; i < np; ++i)
            padres << db::ValorColumna{t.padres.at(i), entero(args, 3 + np - 1 - i)};
        QStringList condicion;
        QVariantList valoresPadres;
        for (const db::ValorColumna& p : padres) {
            condicion << p.columna + QStringLiteral(" = ?");
            valoresPadres << p.valor;
        }
        const QString bajoPadres =
            condicion.isEmpty() ? QString() : condicion.join(QStringLiteral(" AND ")) + QStringLiteral(" AND ");

        switch (entero(args, 0)) {
        case 0:
        case 10: {
            const bool porDescripcion = entero(args, 0) == 10 && entero(args, argOrden) == 1;
            return cnn.execute(
                QStringLiteral("SELECT %1_Clave, %1_Descripcion, %1_Activo FROM %2 WHERE %3%1_Clave <> 0 ORDER BY %4")
                    .arg(t.prefijo, t.tabla, bajoPadres,
                         porDescripcion ? t.prefijo + QStringLiteral("_Descripcion") : clave),
                valoresPadres);
        }
        case 3: {
            const qint32 nueva = entero(args, 1), anterior = entero(args, 2);
            const QVariant descripcion = texto(args, argDescripcion, 50);
            const int activo = MenuModulo::NzBooleano(argumento(args, argActivo)) ? 1 : 0;
            const bool existe =
                !cnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2%3 = ?").arg(t.tabla, bajoPadres, clave),
                             valoresPadres + QVariantList{anterior})
                     .eof();
            if (!existe) {
                QStringList columnas = t.padres;
                columnas << clave << t.prefijo + QStringLiteral("_Descripcion")
                         << t.prefijo + QStringLiteral("_Activo");
                cnn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(t.tabla, columnas.join(QStringLiteral(", ")),
                                     QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                            valoresPadres + QVariantList{nueva, descripcion, activo});
                return {};
            }
            cnn.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3_Descripcion = ?, %3_Activo = ? WHERE %4%2 = ?")
                            .arg(t.tabla, clave, t.prefijo, bajoPadres),
                        QVariantList{nueva, descripcion, activo} + valoresPadres + QVariantList{anterior});
            if (nueva != anterior)
                db::PropagaCambioDeClave(cnn, t.tabla, padres, {db::CambioColumna{clave, anterior, nueva}});
            return {};
        }
        case 4: {
            const QVariantList valores = valoresPadres + QVariantList{entero(args, 1)};
            for (const QString& inferior : t.inferiores)
                cnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2%3 = ?").arg(inferior, bajoPadres, clave), valores);
            cnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2%3 = ?").arg(t.tabla, bajoPadres, clave), valores);
            return {};
        }
        default:
            return {};
        }
    };
}

// ---- GEN_SP_Producto ------------------------------------------------------------------------------

// Positions of the 44 arguments (the window's parameter order).
enum ArgProducto {
    pAccion,
    pFolio,
    pClave,
    pTipo,
    pImpuesto,
    pUsaTipo,
    pUnidadCompra,
    pUnidadVenta,
    pCodigo,
    pDescripcion,
    pObservaciones,
    pUsaLinea,
    pUsaSLinea,
    pUsaSSLinea,
    pUsaSSSLinea,
    pLinea,
    pSLinea,
    pSSLinea,
    pSSSLinea,
    pAtributo,
    pActivo,
    pCodigoAlterno,
    pUsaSerie,
    pUsaLote,
    pFactor,
    pOperacion,
    pEsProducto,
    pFechaAlta,
    pKit,
    pSustituto,
    pCodigoProveedor,
    pUsaFechaCad,
    pMoneda,
    pTipoCosteo,
    pImpuesto2,
    pAgrupador,
    pUnidadEXC,
    pUbicacion,
    pMaximo,
    pMinimo,
    pReorden,
    pCodigoAnterior,
    pProveedor,
    pCuentaContab
};

// The row the window loads: the product's columns with the descriptions of what it names.
const char* const kRenglonProducto =
    "SELECT P.*, TIP.TIP_Descripcion, TII.TII_Descripcion, TII2.TII_Descripcion AS TII_Descripcion2, "
    "UC.UNI_Descripcion AS UnidadCompra, UV.UNI_Descripcion AS UnidadVenta, LIN.LIN_Descripcion, "
    "SLI.SLI_Descripcion, SSL.SSL_Descripcion, SSS.SSS_Descripcion, TIM.TIM_Descripcion, AGP.AGP_Descripcion, "
    "PRO.PRO_Nombre "
    "FROM GEN_Producto P "
    "LEFT JOIN GEN_TipoProducto TIP ON TIP.TIP_Clave = P.TIP_Clave "
    "LEFT JOIN GEN_TipoImpuesto TII ON TII.TII_Clave = P.TII_Clave "
    "LEFT JOIN GEN_TipoImpuesto TII2 ON TII2.TII_Clave = P.TII_Clave2 "
    "LEFT JOIN GEN_Unidad UC ON UC.UNI_Clave = P.PRD_UnidadCompra "
    "LEFT JOIN GEN_Unidad UV ON UV.UNI_Clave = P.PRD_UnidadVenta "
    "LEFT JOIN GEN_Linea LIN ON LIN.LIN_Clave = P.LIN_Clave "
    "LEFT JOIN GEN_SubLinea SLI ON SLI.LIN_Clave = P.LIN_Clave AND SLI.SLI_Clave = P.SLI_Clave "
    "LEFT JOIN GEN_SubSubLinea SSL ON SSL.LIN_Clave = P.LIN_Clave AND SSL.SLI_Clave = P.SLI_Clave "
    "     AND SSL.SSL_Clave = P.SSL_Clave "
    "LEFT JOIN GEN_SubSubSubLinea SSS ON SSS.LIN_Clave = P.LIN_Clave AND SSS.SLI_Clave = P.SLI_Clave "
    "     AND SSS.SSL_Clave = P.SSL_Clave AND SSS.SSS_Clave = P.SSS_Clave "
    "LEFT JOIN GEN_TipoMoneda TIM ON TIM.TIM_Clave = P.TIM_Clave "
    "LEFT JOIN GEN_AgrupadorProducto AGP ON AGP.AGP_Clave = P.AGP_Clave "
    "LEFT JOIN GEN_Proveedor PRO ON PRO.PRO_Clave = P.PRO_Clave ";

db::Recordset productoDonde(db::Connection& cnn, const QString& donde, const QVariantList& valores)
{
    return cnn.execute(QString::fromLatin1(kRenglonProducto) + QStringLiteral("WHERE ") + donde, valores);
}

// The code a new product is offered: the highest code's digits + 1 (codes are stored with each
// segment fitted to its mask, so the highest text is the highest number); Null when the codes
// are not numbers or the next one would not fit.
QVariant codigoPropuesto(db::Connection& cnn)
{
    const QString mayor = MenuModulo::NzTexto(
        cnn.execute(QStringLiteral("SELECT MAX(PRD_Codigo) FROM GEN_Producto WHERE PRD_Codigo <> '0'")).value(0));
    QString digitos = mayor;
    digitos.remove(u' ');
    if (digitos.isEmpty()) return 1;
    bool numero = false;
    const qlonglong valor = digitos.toLongLong(&numero);
    if (!numero || valor < 0 || valor >= 2147483647) return {};
    return qint32(valor + 1);
}

// A level's key as the schema keeps it: Null where the product does not use the level (level 1
// keeps 0, its "none" row).
QVariant nivel(const QVariantList& args, int usa, int clave, bool primero = false)
{
    const qint32 valor = entero(args, clave);
    if (MenuModulo::NzBooleano(argumento(args, usa)) && valor > 0) return valor;
    return primero ? QVariant(0) : QVariant();
}

QVariant fecha(const QVariant& texto)
{
    const QDate d = QDate::fromString(MenuModulo::NzTexto(texto), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

QVariant importe(const QVariant& v)
{
    return QVariant::fromValue(MenuModulo::NzDecimal(v));
}
int sino(const QVariantList& args, int i)
{
    return MenuModulo::NzBooleano(argumento(args, i)) ? 1 : 0;
}

void guardaProducto(db::Connection& cnn, const QVariantList& args)
{
    const QString codigo = MenuModulo::NzTexto(argumento(args, pCodigo));
    QString anterior = MenuModulo::NzTexto(argumento(args, pCodigoAnterior));
    if (anterior.isEmpty()) anterior = codigo;
    const QStringList columnas = {
        QStringLiteral("PRD_Codigo"),          QStringLiteral("PRD_Descripcion"),   QStringLiteral("PRD_Observaciones"),
        QStringLiteral("PRD_EsProducto"),      QStringLiteral("PRD_Activo"),        QStringLiteral("PRD_FechaAlta"),
        QStringLiteral("PRD_UsaTipo"),         QStringLiteral("TIP_Clave"),         QStringLiteral("PRD_UsaLinea"),
        QStringLiteral("PRD_UsaSLinea"),       QStringLiteral("PRD_UsaSSLinea"),    QStringLiteral("PRD_UsaSSSLinea"),
        QStringLiteral("LIN_Clave"),           QStringLiteral("SLI_Clave"),         QStringLiteral("SSL_Clave"),
        QStringLiteral("SSS_Clave"),           QStringLiteral("TII_Clave"),         QStringLiteral("TII_Clave2"),
        QStringLiteral("TIM_Clave"),           QStringLiteral("PRD_UnidadCompra"),  QStringLiteral("PRD_UnidadVenta"),
        QStringLiteral("PRD_UnidadEXC"),       QStringLiteral("PRD_Factor"),        QStringLiteral("PRD_Operacion"),
        QStringLiteral("PRD_TipoCosteo"),      QStringLiteral("AGP_Clave"),         QStringLiteral("PRO_Clave"),
        QStringLiteral("PRD_CodigoProveedor"), QStringLiteral("PRD_CodigoAlterno"), QStringLiteral("PRD_Ubicacion"),
        QStringLiteral("PRD_Maximo"),          QStringLiteral("PRD_Reorden"),       QStringLiteral("PRD_Minimo"),
        QStringLiteral("PRD_CuentaContab"),    QStringLiteral("PRD_Atributo"),      QStringLiteral("PRD_UsaSerie"),
        QStringLiteral("PRD_UsaLote"),         QStringLiteral("PRD_KIT"),           QStringLiteral("PRD_Sustituto"),
        QStringLiteral("PRD_UsaFechaCad"),
    };
    const bool usaTipo = MenuModulo::NzBooleano(argumento(args, pUsaTipo));
    const QVariantList valores = {
        codigo,
        texto(args, pDescripcion, 100),
        texto(args, pObservaciones, 250),
        sino(args, pEsProducto),
        sino(args, pActivo),
        fecha(argumento(args, pFechaAlta)),
        usaTipo ? 1 : 0,
        usaTipo ? entero(args, pTipo) : 0,
        sino(args, pUsaLinea),
        sino(args, pUsaSLinea),
        sino(args, pUsaSSLinea),
        sino(args, pUsaSSSLinea),
        nivel(args, pUsaLinea, pLinea, true),
        nivel(args, pUsaSLinea, pSLinea),
        nivel(args, pUsaSSLinea, pSSLinea),
        nivel(args, pUsaSSSLinea, pSSSLinea),
        entero(args, pImpuesto),
        entero(args, pImpuesto2),
        entero(args, pMoneda),
        entero(args, pUnidadCompra),
        entero(args, pUnidadVenta),
        importe(argumento(args, pUnidadEXC)),
        importe(argumento(args, pFactor)),
        entero(args, pOperacion),
        entero(args, pTipoCosteo),
        entero(args, pAgrupador),
        entero(args, pProveedor),
        texto(args, pCodigoProveedor, 30),
        texto(args, pCodigoAlterno, 50),
        texto(args, pUbicacion, 10),
        importe(argumento(args, pMaximo)),
        importe(argumento(args, pReorden)),
        importe(argumento(args, pMinimo)),
        texto(args, pCuentaContab, 30),
        sino(args, pAtributo),
        sino(args, pUsaSerie),
        sino(args, pUsaLote),
        sino(args, pKit),
        sino(args, pSustituto),
        sino(args, pUsaFechaCad),
    };
    const bool existe =
        !cnn.execute(QStringLiteral("SELECT PRD_Clave FROM GEN_Producto WHERE PRD_Codigo = ?"), {anterior}).eof();
    if (!existe) {
        // A new product takes the next internal key.
        const qint32 clave =
            MenuModulo::NzLargo(cnn.execute(QStringLiteral("SELECT MAX(PRD_Clave) FROM GEN_Producto")).value(0)) + 1;
        cnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, %1) VALUES (?, %2)")
                        .arg(columnas.join(QStringLiteral(", ")),
                             QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                    QVariantList{clave} + valores);
        return;
    }
    QStringList asignaciones;
    for (const QString& c : columnas)
        asignaciones << c + QStringLiteral(" = ?");
    cnn.execute(
        QStringLiteral("UPDATE GEN_Producto SET %1 WHERE PRD_Codigo = ?").arg(asignaciones.join(QStringLiteral(", "))),
        valores + QVariantList{anterior});
    // A changed code reaches every row that names the product, wherever the schema says.
    if (codigo != anterior)
        db::PropagaCambioDeClave(cnn, QStringLiteral("GEN_Producto"), {},
                                 {db::CambioColumna{QStringLiteral("PRD_Codigo"), anterior, codigo}});
}

// Accion 1 reads the product of the code (argument 9), 3 writes it (inserting it when no product
// has the old code, argument 42), 5 proposes a code for a new product (a one-row result with the
// field Folio, Null when it proposes none), 6 and 9 give the first and last product, 7 and 8 the
// one before and after the code, by code.
db::Recordset producto(db::Connection& cnn, const QVariantList& args)
{
    const QString codigo = MenuModulo::NzTexto(argumento(args, pCodigo));
    switch (entero(args, pAccion)) {
    case 1:
        return productoDonde(cnn, QStringLiteral("P.PRD_Codigo = ?"), {codigo});
    case 3:
        guardaProducto(cnn, args);
        return {};
    case 5:
        return db::Recordset({QStringLiteral("Folio")}, {{codigoPropuesto(cnn)}});
    case 6:
        return productoDonde(
            cnn, QStringLiteral("P.PRD_Codigo = (SELECT MIN(PRD_Codigo) FROM GEN_Producto WHERE PRD_Codigo <> '0')"),
            {});
    case 7:
        return productoDonde(
            cnn,
            QStringLiteral(
                "P.PRD_Codigo = (SELECT MAX(PRD_Codigo) FROM GEN_Producto WHERE PRD_Codigo < ? AND PRD_Codigo <> '0')"),
            {codigo});
    case 8:
        return productoDonde(
            cnn, QStringLiteral("P.PRD_Codigo = (SELECT MIN(PRD_Codigo) FROM GEN_Producto WHERE PRD_Codigo > ?)"),
            {codigo});
    case 9:
        return productoDonde(cnn, QStringLiteral("P.PRD_Codigo = (SELECT MAX(PRD_Codigo) FROM GEN_Producto)"), {});
    default:
        return {};
    }
}

TablaProcedimiento codigos(const QString& tabla, const QString& prefijo)
{
    TablaProcedimiento t;
    t.tabla = tabla;
    t.clave = prefijo + QStringLiteral("_Clave");
    t.descripcion = prefijo + QStringLiteral("_Descripcion");
    t.valores = {{prefijo + QStringLiteral("_Descripcion"), 3, false}, {prefijo + QStringLiteral("_Activo"), 4, true}};
    return t;
}

} // namespace

void registraProcedimientosProductos()
{
    // Groupers and units: Accion, key, old key, description, in-use flag, orden.
    db::registerProcedure(
        QStringLiteral("GEN_SP_AgrupadorProducto"),
        ProcedimientoCatalogo(codigos(QStringLiteral("GEN_AgrupadorProducto"), QStringLiteral("AGP"))));
    db::registerProcedure(QStringLiteral("GEN_SP_unidad"),
                          ProcedimientoCatalogo(codigos(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"))));

    const QString lin = QStringLiteral("LIN_Clave"), sli = QStringLiteral("SLI_Clave"),
                  ssl = QStringLiteral("SSL_Clave");
    const QString t2 = QStringLiteral("GEN_SubLinea"), t3 = QStringLiteral("GEN_SubSubLinea"),
                  t4 = QStringLiteral("GEN_SubSubSubLinea");
    db::registerProcedure(QStringLiteral("GEN_SP_Linea"),
                          procedimientoNivel({QStringLiteral("GEN_Linea"), QStringLiteral("LIN"), {}, {t4, t3, t2}}));
    db::registerProcedure(QStringLiteral("GEN_SP_SLinea"),
                          procedimientoNivel({t2, QStringLiteral("SLI"), {lin}, {t4, t3}}));
    db::registerProcedure(QStringLiteral("GEN_SP_SSLinea"),
                          procedimientoNivel({t3, QStringLiteral("SSL"), {lin, sli}, {t4}}));
    db::registerProcedure(QStringLiteral("GEN_SP_SSSLinea"),
                          procedimientoNivel({t4, QStringLiteral("SSS"), {lin, sli, ssl}, {}}));
    db::registerProcedure(QStringLiteral("GEN_SP_Producto"), producto);
}

db::Procedure ProcedimientoNivel(TablaNivel tabla)
{
    return procedimientoNivel(std::move(tabla));
}

} // namespace talvero
