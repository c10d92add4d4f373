// INV_SP_ReprocesoKardex and the procedures of the physical-inventory differences.
#include "inventory/procedures.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_datos.h"
#include "inventory/existencias.h"
#include "inventory/inventariofisico.h"

#include "inventory/reproceso.h"

namespace talvero {

namespace {

int entero(const QVariantList& args, int i, int defecto = 0)
{
    return i < args.size() && args.at(i).isValid() && !args.at(i).isNull() ? int(args.at(i).toLongLong()) : defecto;
}

// Empresa, Codigo, Almacen, Fecha_INI, Fecha_FIN: the product is replayed whole, from its
// first line (the warehouse and the dates of the original call are read and not needed).
db::Recordset reprocesoKardex(db::Connection& cnn, const QVariantList& args)
{
    const int empresa = entero(args, 0);
    const QString codigo = args.value(1).toString();
    Inventario::TransaccionConReintento(cnn, [&] { Inventario::ReprocesaProducto(cnn, empresa, codigo); });
    return db::Recordset::affected(0);
}

// The receipt's folio (and the company, the session's when not given): its order's remaining
// quantities recomputed from the order's receipts that are not cancelled.
db::Recordset actualizaRestantesOC(db::Connection& cnn, const QVariantList& args)
{
    const int folio = entero(args, 0);
    const int empresa = entero(args, 1, gEmpClave);
    Inventario::TransaccionConReintento(cnn, [&] {
        db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT COC_Folio FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ? "
                                       "AND CEC_ForClave = ? AND EMP_Clave = ?"),
                        {folio, Inventario::kFormaEntradaCompra, empresa});
        if (!rs.eof()) Inventario::ActualizaRestantesOrden(cnn, int(rs.value(0).toLongLong()));
    });
    return db::Recordset::affected(0);
}

} // namespace

void registerInventoryProcedures()
{
    db::registerProcedure(QStringLiteral("INV_SP_ReprocesoKardex"), reprocesoKardex);
    // The procedures of the physical-inventory differences.
    Inventario::registraProcedimientosInventarioFisico();
    db::registerProcedure(QStringLiteral("INV_ActualizaRestantesOC"), actualizaRestantesOC);
}

} // namespace talvero
