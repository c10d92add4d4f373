// The recalculation of a cancelled document's products.
#include "inventory/globales_recalculo.h"

#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "inventory/existencias.h"
#include "inventory/reproceso.h"

#include <QStringList>
#include <algorithm>
#include <functional>

namespace talvero::GLOBALES {

namespace {

// The names that differ from one stock document to another. They are spliced into the SQL text,
// since placeholders cannot stand for names, so they come from this fixed table alone while the
// keys are bound as values.
struct TablasDocumento {
    const char* cuerpo;
    const char* detalle;
    const char* folio;
    const char* forClave;
    const char* estatus;
};

const TablasDocumento* tablasDe(int tipo)
{
    static const TablasDocumento tablas[] = {
        {"INV_CuerpoEntradaCompra", "INV_DetalleEntradaCompra", "CEC_Folio", "CEC_ForClave", "CEC_Estatus"},
        {"INV_CuerpoEntradaSalida", "INV_DetalleEntradaSalida", "CES_Folio", "FOR_Clave", "CES_Estatus"},
        {"INV_CuerpoRequisicion", "INV_DetalleRequisicion", "CRQ_Folio", "FOR_Clave", "CRQ_Estatus"},
        {"INV_CuerpoDEVREQUISICION", "INV_DetalleDEVREQUISICION", "CRQ_Folio", "FOR_Clave", "CRQ_Estatus"},
    };
    // Position in the table is the kind less one, so kind 3 reads tablas[2], the requisition; the
    // rows must keep the order of documento_stock. Kinds such as 0 or 5 give nullptr.
    return tipo >= 1 && tipo <= 4 ? &tablas[tipo - 1] : nullptr;
}

void avisaFallo(const QString& detalle)
{
    MsgBox(QStringLiteral("No se pudo recalcular la existencia de los productos, no se realizó ningún cambio.\n") +
               detalle,
           vbCritical, QStringLiteral("Error"));
}

// May run several times under enTransaccion, so it keeps its product list local and rebuilds it on
// every run.
void recalcula(db::Connection& cnn, int empresa, int forClave, int folio, int tipo)
{
    const TablasDocumento* t = tablasDe(tipo);
    if (!t) throw db::DbError(db::native::Other, QStringLiteral("Tipo de documento desconocido: %1").arg(tipo));
    const QString cuerpo = QString::fromLatin1(t->cuerpo), detalle = QString::fromLatin1(t->detalle);
    const QString colFolio = QString::fromLatin1(t->folio), colFor = QString::fromLatin1(t->forClave);

    // The products of its lines and of its kardex lines (a line changed after posting counts).
    QStringList productos;
    // Read before the DELETE below, which would remove one of the two sources: a product now found
    // only in the kardex would then never be replayed.
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT PRD_Codigo FROM %1 WHERE EMP_Clave = ? AND %2 = ? AND %3 = ? "
                       "UNION SELECT PRD_Codigo FROM INV_Kardex WHERE EMP_Clave = ? AND KAR_TipoDocumento = ? AND "
                       "KAR_ForClave = ? AND KAR_Folio = ?")
            .arg(detalle, colFor, colFolio),
        {empresa, forClave, folio, empresa, tipo, forClave, folio});
    for (; !rs.eof(); rs.moveNext()) {
        const QString codigo = Inventario::NormalizaCodigo(rs.value(0).toString());
        // UNION removes repeated raw codes, but two spellings can normalise to the same code,
        // hence the second check; blank and "0" codes are left out.
        if (!codigo.isEmpty() && codigo != u"0" && !productos.contains(codigo)) productos << codigo;
    }
    // UNION promises no order, so sorting gives overlapping recalculations the same sequence of
    // products.
    std::sort(productos.begin(), productos.end());
    Inventario::BloqueaProductos(cnn, productos);

    rs = cnn.execute(QStringLiteral("SELECT %1 FROM %2 WHERE EMP_Clave = ? AND %3 = ? AND %4 = ?")
                         .arg(QString::fromLatin1(t->estatus), cuerpo, colFor, colFolio),
                     {empresa, forClave, folio});
    const bool procesado = !rs.eof() && rs.value(0).toString().trimmed() == u"A";
    if (!procesado)
        cnn.execute(QStringLiteral("DELETE FROM INV_Kardex WHERE EMP_Clave = ? AND KAR_TipoDocumento = ? AND "
                                   "KAR_ForClave = ? AND KAR_Folio = ?"),
                    {empresa, tipo, forClave, folio});
    // After the DELETE, so the replay no longer sees the cancelled document's movements.
    for (const QString& p : productos)
        Inventario::ReprocesaProducto(cnn, empresa, p);
}

// Runs trabajo in a transaction of its own, retried when another workstation collides with it
// (inside the caller's, a failure spoils the caller's transaction as a whole); a failure is
// shown and answers false.
bool enTransaccion(db::Connection& cnn, const std::function<void()>& trabajo)
{
    try {
        Inventario::TransaccionConReintento(cnn, trabajo);
        return true;
    } catch (const std::exception& e) {
        const auto* dbe = dynamic_cast<const db::DbError*>(&e);
        // The exception ends here, so false is all the caller learns; the text shown is the
        // database description when there is one, what() otherwise.
        avisaFallo(dbe ? dbe->description() : QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace

bool RecalculaDocumento(int empresa, int forClave, int folio, int tipo)
{
    return RecalculaDocumento(gCnn, empresa, forClave, folio, tipo);
}

bool RecalculaDocumento(db::Connection& cnn, int empresa, int forClave, int folio, int tipo)
{
    return enTransaccion(cnn, [&] { recalcula(cnn, empresa, forClave, folio, tipo); });
}

bool RecalculaExistencias(QString& codigo)
{
    codigo = Inventario::NormalizaCodigo(codigo);
    // The caller's variable is already normalised at this point, so it keeps the new form even
    // when the replay fails.
    const QString producto = codigo;
    return enTransaccion(gCnn, [&] { Inventario::ReprocesaProducto(gCnn, gEmpClave, producto); });
}

} // namespace talvero::GLOBALES
