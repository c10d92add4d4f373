// The document engine's loading: the document a condition selects, moving by folio, the most
// recent document, and the catalogue descriptions of related fields. Every load either puts a
// whole document in place (header and that header's own lines) and raises DatosNuevos, or
// leaves what the engine held untouched.
#include "core/documento/ccuerpodetalle.h"

#include "core/documento/ccuerpodetalle_valores.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/rgenerales.h"

namespace talvero {
namespace {

QString textoDeOrden(const QVariant& valor)
{
    if (valor.metaType() == QMetaType::fromType<Decimal>()) return valor.value<Decimal>().toString();
    return valor.toString().trimmed();
}

} // namespace

QString cCuerpoDetalle::dondeFiltro(const QString& FiltroSQL, const QString& condicionPropia) const
{
    const QString filtro = FiltroSQL.trimmed();
    if (filtro.isEmpty()) return condicionPropia.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicionPropia;
    if (condicionPropia.isEmpty()) return QStringLiteral(" WHERE (") + filtro + QStringLiteral(")");
    return QStringLiteral(" WHERE (") + filtro + QStringLiteral(") AND ") + condicionPropia;
}

QString cCuerpoDetalle::condicionLlave(const QStringList& columnas) const
{
    QStringList terminos;
    for (const QString& c : columnas)
        terminos << c + QStringLiteral(" = ?");
    return terminos.join(QStringLiteral(" AND "));
}

QVariantList cCuerpoDetalle::valoresLlave() const
{
    QVariantList valores;
    for (const QString& c : llaveCuerpo_) {
        const cCampo* campo = cuerpo_.busca(c);
        const std::optional<QVariant> v = documento::valorDeLlave(*campo);
        valores << (v ? *v : campo->ValorActual);
    }
    return valores;
}

QVariantList cCuerpoDetalle::valoresLlaveEnDetalle() const
{
    QVariantList valores;
    const QVariantList todos = valoresLlave();
    for (const QString& c : origenLlaveEnDetalle_)
        valores << todos.at(llaveCuerpo_.indexOf(c));
    return valores;
}

// ---- Loading ----------------------------------------------------------------------------------

void cCuerpoDetalle::cargaDocumento(const QString& sql, const QVariantList& valores, int siNoHay)
{
    if (!cnn_) return;
    // What the engine held, put back when the load fails halfway.
    QVariantList valoresAntes, descripcionesAntes, descripciones2Antes;
    for (const auto& campo : cuerpo_.lista) {
        valoresAntes << campo->ValorActual;
        descripcionesAntes << campo->Descripcion;
        descripciones2Antes << campo->Descripcion2;
    }
    std::vector<std::unique_ptr<Renglon>> renglonesAntes = std::move(renglones_);
    QHash<QString, Renglon*> indiceAntes = indiceRenglones_;
    quitaTodosLosRenglones();

    bool encontrado = false;
    const bool cargado = documento::conReintentos([&] {
        quitaTodosLosRenglones();
        descripcionesCargadas_.clear();
        cargando_ = true;
        db::Recordset rs = cnn_->execute(sql, valores);
        encontrado = !rs.eof();
        if (encontrado) {
            cargaCampos(cuerpo_, rs);
            buscaDescripciones(cuerpo_);
            cargaRenglones();
        }
        cargando_ = false;
    });
    cargando_ = false;
    descripcionesCargadas_.clear();

    if (!cargado || !encontrado) {
        for (size_t i = 0; i < cuerpo_.lista.size(); ++i) {
            cuerpo_.lista[i]->ValorActual = valoresAntes.at(int(i));
            cuerpo_.lista[i]->Descripcion = descripcionesAntes.at(int(i)).toString();
            cuerpo_.lista[i]->Descripcion2 = descripciones2Antes.at(int(i)).toString();
        }
        olvidaUltimoRenglon();
        renglones_ = std::move(renglonesAntes);
        indiceRenglones_ = indiceAntes;
        if (cargado) avisa(siNoHay); // on a failure no event is raised
        return;
    }
    guardado_ = true;
    llaveGuardada_ = valoresLlave();
    avisa(1);
}

// The values of a record into fields of the same name (a Null stays Null).
void cCuerpoDetalle::cargaCampos(Campos& campos, const db::Recordset& rs)
{
    for (int i = 0; i < rs.fieldCount(); ++i)
        if (cCampo* campo = campos.busca(rs.fieldName(i))) campo->ValorActual = rs.value(i);
}

// Descriptions are read once every value is in place, so a catalogue keyed by several columns
// sees the new document's values in all of them.
void cCuerpoDetalle::buscaDescripciones(Campos& campos)
{
    for (const auto& campo : campos.lista)
        if (campo->FK && !campo->CampoRef.isEmpty()) buscaDescripcion(*campo, campos);
}

// The lines of the header just loaded, and only of that header: the detail table repeats the
// header's key columns.
void cCuerpoDetalle::cargaRenglones()
{
    if (llaveEnDetalle_.isEmpty())
        throw GLOBALES::FalloEjecucion(
            GLOBALES::ejecucion::ErrorInterno,
            QStringLiteral("La tabla %1 no repite la llave de %2").arg(TablaDetalle, TablaCuerpo));
    QString sql =
        QStringLiteral("SELECT * FROM ") + TablaDetalle + QStringLiteral(" WHERE ") + condicionLlave(llaveEnDetalle_);
    if (!CampoORDENDetalle.isEmpty()) sql += QStringLiteral(" ORDER BY ") + CampoORDENDetalle;
    db::Recordset rs = cnn_->execute(sql, valoresLlaveEnDetalle());
    const int columnaOrden = CampoORDENDetalle.isEmpty() ? -1 : rs.fieldIndex(CampoORDENDetalle);
    int posicion = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++posicion) {
        const QString clave = QStringLiteral("ROW") +
                              (columnaOrden >= 0 ? textoDeOrden(rs.value(columnaOrden)) : QString::number(posicion));
        AgregaDetalle(clave); // records with the same order value share one row
        Renglon* r = renglon(clave);
        cargaCampos(r->campos, rs);
        r->intacto = false; // its descriptions are looked up
        buscaDescripciones(r->campos);
    }
}

void cCuerpoDetalle::buscaDescripcion(cCampo& campo, const Campos& coleccion)
{
    if (!cnn_ || campo.TablaRef.isEmpty() || campo.CampoRef.isEmpty()) return;
    auto llave = llavesCatalogo_.constFind(campo.TablaRef.toLower());
    if (llave == llavesCatalogo_.constEnd())
        llave = llavesCatalogo_.insert(campo.TablaRef.toLower(), cnn_->primaryKey(campo.TablaRef));
    // The catalogue row is named by the document's fields of the same names as its key; a
    // catalogue whose key the document does not fully hold has no row to name.
    if (llave->isEmpty()) return;
    QStringList terminos;
    QVariantList valores;
    for (const QString& columna : *llave) {
        const cCampo* parte = coleccion.busca(columna);
        if (!parte) return;
        const std::optional<QVariant> v = documento::valorDeLlave(*parte);
        if (!v) continue;
        terminos << parte->Nombre + QStringLiteral(" = ?");
        valores << *v;
    }
    QString sql = QStringLiteral("SELECT ") + campo.Nombre + QStringLiteral(", ") + campo.CampoRef;
    if (!campo.CampoRef2.isEmpty()) sql += QStringLiteral(", ") + campo.CampoRef2;
    sql +=
        QStringLiteral(" FROM ") + campo.TablaRef + QStringLiteral(" WHERE ") + terminos.join(QStringLiteral(" AND "));

    QString memoria;
    if (cargando_) {
        memoria = sql;
        for (const QVariant& v : valores)
            memoria += u'\x1f' + v.toString();
        if (const auto it = descripcionesCargadas_.constFind(memoria); it != descripcionesCargadas_.constEnd()) {
            campo.Descripcion = it->first;
            if (!campo.CampoRef2.isEmpty()) campo.Descripcion2 = it->second;
            return;
        }
    }
    db::Recordset rs = cnn_->execute(sql, valores);
    if (rs.eof()) return; // no catalogue row: the descriptions stay as they were
    campo.Descripcion = rs.value(1).toString().trimmed();
    if (!campo.CampoRef2.isEmpty()) campo.Descripcion2 = rs.value(2).toString().trimmed();
    if (cargando_) descripcionesCargadas_.insert(memoria, {campo.Descripcion, campo.Descripcion2});
}

void cCuerpoDetalle::avisa(int msg)
{
    // The window's handler runs inside the load; what it raises is reported like a failure of
    // the load itself.
    try {
        emit DatosNuevos(msg);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
}

// ---- Navigation --------------------------------------------------------------------------------

void cCuerpoDetalle::Buscar(const QString& FiltroSQL, const QVariantList& valores)
{
    cargaDocumento(QStringLiteral("SELECT * FROM ") + TablaCuerpo + QStringLiteral(" WHERE ") + FiltroSQL, valores, 0);
}

void cCuerpoDetalle::Inicio(const QString& FiltroSQL, const QVariantList& valores)
{
    cargaDocumento(QStringLiteral("SELECT * FROM ") + TablaCuerpo + dondeFiltro(FiltroSQL) +
                       QStringLiteral(" ORDER BY ") + CampoFOLIOCuerpo + QStringLiteral(" LIMIT 1"),
                   valores, 0);
}

void cCuerpoDetalle::Fin(const QString& FiltroSQL, const QVariantList& valores)
{
    cargaDocumento(QStringLiteral("SELECT * FROM ") + TablaCuerpo + dondeFiltro(FiltroSQL) +
                       QStringLiteral(" ORDER BY ") + CampoFOLIOCuerpo + QStringLiteral(" DESC LIMIT 1"),
                   valores, 4);
}

namespace {

// The folio held, as a number (0 for a blank document).
QVariant folioActual(const cCampo* campo)
{
    if (!campo || !campo->ValorActual.isValid() || campo->ValorActual.isNull()) return qlonglong(0);
    const QVariant numero = documento::comoNumero(campo->ValorActual, false);
    const Decimal d = numero.value<Decimal>();
    if (d.truncated(0) == d) return qlonglong(d.toLongLong());
    return numero;
}

} // namespace

void cCuerpoDetalle::Siguiente(const QString& FiltroSQL, const QVariantList& valores)
{
    cargaDocumento(QStringLiteral("SELECT * FROM ") + TablaCuerpo +
                       dondeFiltro(FiltroSQL, CampoFOLIOCuerpo + QStringLiteral(" > ?")) +
                       QStringLiteral(" ORDER BY ") + CampoFOLIOCuerpo + QStringLiteral(" LIMIT 1"),
                   valores + QVariantList{folioActual(cuerpo_.busca(CampoFOLIOCuerpo))}, 4);
}

void cCuerpoDetalle::Anterior(const QString& FiltroSQL, const QVariantList& valores)
{
    cargaDocumento(QStringLiteral("SELECT * FROM ") + TablaCuerpo +
                       dondeFiltro(FiltroSQL, CampoFOLIOCuerpo + QStringLiteral(" < ?")) +
                       QStringLiteral(" ORDER BY ") + CampoFOLIOCuerpo + QStringLiteral(" DESC LIMIT 1"),
                   valores + QVariantList{folioActual(cuerpo_.busca(CampoFOLIOCuerpo))}, 2);
}

void cCuerpoDetalle::UltimoDocumento(const QString& FiltroSQL, const QString& CampoFecha, const QString& CampoFormato,
                                     const QVariantList& valores)
{
    Q_UNUSED(CampoFormato);
    // One query: the latest date wins; among documents of that date, the highest folio.
    cargaDocumento(QStringLiteral("SELECT * FROM ") + TablaCuerpo + dondeFiltro(FiltroSQL) +
                       QStringLiteral(" ORDER BY ") + CampoFecha + QStringLiteral(" DESC, ") + CampoFOLIOCuerpo +
                       QStringLiteral(" DESC LIMIT 1"),
                   valores, 3);
}

} // namespace talvero
