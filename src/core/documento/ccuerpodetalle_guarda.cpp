// The document engine's save and cancel. A save is one transaction that writes the whole
// document (header, then its lines deleted and inserted again) or nothing; a retry after an
// error starts it again from the beginning. A new document is always inserted, never written
// over a stored one: when its folio was taken meanwhile it moves to the next free folio.
#include "core/documento/ccuerpodetalle.h"

#include "core/documento/ccuerpodetalle_valores.h"
#include "core/db/dberror.h"
#include "core/db/trozos.h"
#include "core/db/transaccion.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

namespace talvero {
namespace {

// How many times a new document may move to another folio in one save before it gives up
// (only a burst of other workstations saving the same kind would need more than one).
constexpr int kCambiosDeFolio = 20;

const QString kTituloAcceso = QStringLiteral("Error de Acceso a la Base de Datos");

} // namespace

// Numbers, dates and texts of every field become what the columns take; the fields keep the
// converted values (a number typed "1,234.50" is the number 1234.50 from here on). The lines'
// values are gathered in the same pass, each statement's together: a long document's fields
// are gone over once.
void cCuerpoDetalle::preparaValores()
{
    auto prepara = [](Campos& campos, const QList<db::ColumnInfo>& columnas, QVariantList* valores) {
        for (qsizetype j = 0; j < columnas.size(); ++j) {
            cCampo* campo = campos.buscaEn(j, columnas.at(j).name);
            if (campo && !documento::listoParaGuardar(*campo, columnas.at(j).type))
                campo->ValorActual = documento::valorParaGuardar(*campo, columnas.at(j).type);
            if (valores) *valores << (campo ? campo->ValorActual : QVariant());
        }
    };
    prepara(cuerpo_, columnasCuerpo_, nullptr);
    // The lines belong to the header: its key columns are theirs.
    const QVariantList llave = valoresLlaveEnDetalle();
    QList<qsizetype> posiciones; // of the key columns among the line's columns
    for (const QString& columna : llaveEnDetalle_) {
        qsizetype j = columnasDetalle_.size() - 1;
        while (j >= 0 && columnasDetalle_.at(j).name != columna)
            --j;
        posiciones << j;
    }
    valoresTrozos_.clear();
    size_t desde = 0;
    for (int n : db::Trozos(*cnn_, qsizetype(renglones_.size()))) {
        QVariantList valores;
        valores.reserve(n * columnasDetalle_.size());
        for (size_t k = desde; k < desde + size_t(n); ++k) {
            Campos& campos = renglones_[k]->campos;
            for (int i = 0; i < llaveEnDetalle_.size(); ++i)
                if (cCampo* campo = campos.buscaEn(posiciones.at(i), llaveEnDetalle_.at(i)))
                    campo->ValorActual = llave.at(i);
            prepara(campos, columnasDetalle_, &valores);
        }
        valoresTrozos_.push_back({n, std::move(valores)});
        desde += size_t(n);
    }
}

QVariantList cCuerpoDetalle::valoresDe(const Campos& campos, const QList<db::ColumnInfo>& columnas) const
{
    QVariantList valores;
    valores.reserve(columnas.size());
    for (qsizetype j = 0; j < columnas.size(); ++j) {
        const cCampo* campo = campos.buscaEn(j, columnas.at(j).name);
        valores << (campo ? campo->ValorActual : QVariant());
    }
    return valores;
}

cCuerpoDetalle::Resultado cCuerpoDetalle::guardaUnaVez()
{
    const QVariantList llave = valoresLlave();
    const QVariantList valoresCuerpo = valoresDe(cuerpo_, columnasCuerpo_);
    bool nuevo = !(guardado_ && llave == llaveGuardada_);
    if (!nuevo) {
        const db::Recordset rs = cnn_->execute(sqlActualiza_, valoresCuerpo + llave);
        nuevo = rs.recordsAffected() == 0; // the stored document is gone: it goes in again
    }
    if (nuevo) {
        try {
            cnn_->execute(sqlInsertaCuerpo_, valoresCuerpo);
        } catch (const db::DbError& e) {
            if (e.nativeNumber() == db::native::DuplicateKey && esLlaveCuerpo(CampoFOLIOCuerpo))
                return Resultado::FolioOcupado;
            throw;
        }
    }
    cnn_->execute(QStringLiteral("DELETE FROM ") + TablaDetalle + QStringLiteral(" WHERE ") +
                      condicionLlave(llaveEnDetalle_),
                  valoresLlaveEnDetalle());
    // The lines in as few statements as the engine takes well, as preparaValores gathered them.
    for (const Trozo& trozo : valoresTrozos_)
        cnn_->execute(sentenciaInsertaDetalle(trozo.filas), trozo.valores);
    return Resultado::Guardado;
}

// The next free folio for a new document whose folio another workstation stored first: the
// highest folio under the document's other key columns, plus one. The user is told.
bool cCuerpoDetalle::cambiaAFolioLibre()
{
    cCampo* folio = cuerpo_.busca(CampoFOLIOCuerpo);
    if (!folio) return false;
    QStringList otras;
    QVariantList valores;
    const QVariantList llave = valoresLlave();
    for (int i = 0; i < llaveCuerpo_.size(); ++i) {
        if (llaveCuerpo_.at(i).compare(CampoFOLIOCuerpo, Qt::CaseInsensitive) == 0) continue;
        otras << llaveCuerpo_.at(i);
        valores << llave.at(i);
    }
    QString sql = QStringLiteral("SELECT MAX(") + CampoFOLIOCuerpo + QStringLiteral(") AS FOLIO FROM ") + TablaCuerpo;
    if (!otras.isEmpty()) sql += QStringLiteral(" WHERE ") + condicionLlave(otras);
    const db::Recordset rs = cnn_->execute(sql, valores);
    const qlonglong anterior = documento::comoNumero(folio->ValorActual, true).toLongLong();
    qlonglong nuevo = rs.eof() ? 0 : documento::comoNumero(rs.value(0), true).toLongLong() + 1;
    if (nuevo <= anterior) nuevo = anterior + 1;
    folio->ValorActual = nuevo;
    emit FolioCambiado(anterior, nuevo);
    if (TextoFolioCambiado) {
        const QString texto = TextoFolioCambiado(anterior, nuevo);
        if (!texto.isEmpty()) MsgBox(texto);
    }
    return true;
}

// The messages of a failed save, in the original's order: the failure itself, then each error
// the server gave; a refused reference ends there. terminar: do not go on to the handler.
void cCuerpoDetalle::muestraFalloDeGuardado(const std::exception& e, bool& reintentar, bool& terminar)
{
    const GLOBALES::ErrorEjecucion ejecucion = GLOBALES::errorDeEjecucion(e);
    MsgBox(QStringLiteral("Error número: %1, %2").arg(ejecucion.numero).arg(ejecucion.descripcion), vbOKOnly,
           kTituloAcceso);
    const auto* dbError = dynamic_cast<const db::DbError*>(&e);
    if (dbError) {
        for (const db::ErrorInfo& error : dbError->errors()) {
            if (error.nativeNumber == db::native::ReferenceViolated) {
                MsgBox(QStringLiteral("La clave del Formato seleccionado no puede ser eliminado/cambiado ya que tiene "
                                      "movimientos registrados (Facturas, Pedidos, Cotizaciones y/o Documentos de "
                                      "Crédito.)"),
                       vbOKOnly, QStringLiteral("BORRAR / CAMBIAR"));
                terminar = true;
                return;
            }
            if (error.nativeNumber == db::native::StatementTerminated)
                MsgBox(QStringLiteral("Operacion cancelada, el registro no sera actualizado"), vbOKOnly, kTituloAcceso);
            else
                MsgBox(QStringLiteral("Error número: %1, %2").arg(error.nativeNumber).arg(error.description), vbOKOnly,
                       kTituloAcceso);
        }
        // The handler reads the document's connection: the errors of this failure.
        cnn_->setErrors(dbError->errors());
    }
    int codigo = 0;
    GLOBALES::ManejaErrorADO(*cnn_, reintentar, codigo, ejecucion);
}

bool cCuerpoDetalle::ActualizaDocumento()
{
    if (!cnn_) return false;
    int cambiosDeFolio = 0;
    for (int intento = 1;;) {
        try {
            try {
                preparaValores();
            } catch (const GLOBALES::FalloEjecucion& e) {
                // A value typed that the column cannot take: nothing was written, nothing is lost.
                MsgBox(e.error().descripcion, vbExclamation, QStringLiteral("GUARDAR"));
                return false;
            }
            db::Transaccion transaccion(*cnn_);
            const Resultado resultado = guardaUnaVez();
            if (resultado == Resultado::FolioOcupado) {
                transaccion.rollback();
                if (++cambiosDeFolio > kCambiosDeFolio || !cambiaAFolioLibre()) {
                    MsgBox(QStringLiteral("No se llevó a cabo la inserción, favor de verificar"), vbOKOnly,
                           kTituloAcceso);
                    return false;
                }
                continue;
            }
            transaccion.commit();
            guardado_ = true;
            llaveGuardada_ = valoresLlave();
            return true;
        } catch (const std::exception& e) {
            bool reintentar = false;
            bool terminar = false;
            muestraFalloDeGuardado(e, reintentar, terminar);
            if (terminar || !reintentar || intento >= GLOBALES::kIntentosComando) return false;
            ++intento; // the whole save again, from its first step
        }
    }
}

void cCuerpoDetalle::GuardaEnTransaccion()
{
    if (!cnn_) throw GLOBALES::FalloEjecucion(GLOBALES::ejecucion::SinObjeto, QStringLiteral("Documento sin conexión"));
    preparaValores();
    if (guardaUnaVez() == Resultado::FolioOcupado)
        throw db::DbError(
            db::native::DuplicateKey,
            QStringLiteral("El folio %1 ya existe en %2")
                .arg(documento::comoNumero(Campo(CampoFOLIOCuerpo).ValorActual, true).toString(), TablaCuerpo));
}

void cCuerpoDetalle::DocumentoConfirmado()
{
    guardado_ = true;
    llaveGuardada_ = valoresLlave();
}

bool cCuerpoDetalle::Eliminar(const QString& CampoEstatus)
{
    if (!cnn_ || !DocumentoGuardado()) return false;
    bool marcado = false;
    const bool ejecutado = documento::conReintentos([&] {
        cCampo& estatus = Campo(CampoEstatus);
        db::Transaccion transaccion(*cnn_);
        const db::Recordset rs =
            cnn_->execute(QStringLiteral("UPDATE ") + TablaCuerpo + QStringLiteral(" SET ") + estatus.Nombre +
                              QStringLiteral(" = 'B' WHERE ") + condicionLlave(llaveCuerpo_),
                          llaveGuardada_);
        transaccion.commit();
        marcado = rs.recordsAffected() > 0;
        if (marcado) estatus.ValorActual = QStringLiteral("B");
    });
    return ejecutado && marcado;
}

} // namespace talvero
