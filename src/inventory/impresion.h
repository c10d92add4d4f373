// Small helpers of the stock area's printouts: the report date form, the test of a whole
// quantity that picks between a report's whole and fractional masks, a printout's close when
// the user cancelled it, and what the document listings share (the retried step, the names of
// the summary by line).
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace talvero::Inventario {

// A text field of a print mask, `ancho` characters wide: a backslash, blanks and a backslash.
inline QString CampoMascara(int ancho)
{
    return u'\\' + QString(ancho - 2, u' ') + u'\\';
}

// A printed document's heading label: a blank, the label `ancho` characters wide and ": ".
inline QString Rotulo(const QString& etiqueta, int ancho)
{
    return u' ' + etiqueta.leftJustified(ancho) + QStringLiteral(": ");
}

// "DD/MMM/YYYY" with the month's three Spanish letters: 05/Mar/2024; empty for no date.
QString FechaReporte(const QDate& fecha);

// Whether a quantity prints through a report's whole-number mask.
inline bool EsEntero(const Decimal& cantidad)
{
    return cantidad.truncated(0) == cantidad;
}

// True (after printing the cancellation line) when the user cancelled the printout; the
// caller then ends the job as it stands.
bool ImpresionCancelada();

// The steps of one listing under the error handler: a failure is reported (with its own text
// first when `muestraDescripcion`), and one the user retries runs the step again; after ten
// retries in the whole listing "ERROR DE CONEXION" is shown and the failure goes on.
class ReintentoListado {
public:
    explicit ReintentoListado(bool muestraDescripcion = true) : muestraDescripcion_(muestraDescripcion) {}
    template <typename T> T Paso(const std::function<T()>& paso)
    {
        std::optional<T> resultado;
        ejecuta([&] { resultado.emplace(paso()); });
        return std::move(*resultado);
    }

private:
    void ejecuta(const std::function<void()>& paso);
    bool muestraDescripcion_;
    int reintentos_ = 0;
};

// The name of a key of the summary by line: the product grouper's (the "ZORUMAS" customers'
// summary) or the product line's; "** NO EXISTE **" for a key without one.
QString NombreLineaResumen(bool agrupador, qlonglong clave);

// Closes the printing job as it stands, if one is open.
void CierraTrabajoAbierto();

// Runs a listing; when it fails (the error handler has reported it) the printing job it had
// started is closed as it stands, and `impreso` comes back.
template <typename R> R ImprimeListado(const std::function<R()>& listado, R impreso)
{
    try {
        return listado();
    } catch (const std::exception&) {
        CierraTrabajoAbierto();
        return impreso;
    }
}

} // namespace talvero::Inventario
