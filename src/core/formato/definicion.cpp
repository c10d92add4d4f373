// The kinds' field tables, made from their definitions.
#include "core/formato/definicion.h"

#include <mutex>
#include <optional>

namespace talvero::Formato {

namespace {

void pon(TablaCampos& t, int codigo, const QString& nombre, const char* mascara, TipoCampo tipo)
{
    CampoFormato& c = t.campos.at(std::size_t(codigo));
    c.nombre = nombre;
    c.mascara = QString::fromUtf8(mascara);
    c.detalle = tipo == TipoCampo::Renglon;
    c.fecha = tipo == TipoCampo::Fecha;
}

// One table per kind, up to the last of Clase.
constexpr int kClases = int(Clase::ReciboOficial) + 1;

} // namespace

TablaCampos Construye(const DefinicionFormato& d)
{
    // The shared codes go in first, so a definition's field on the same code replaces the shared
    // entry.
    TablaCampos t = TablaComun(d.clase, QString::fromUtf8(d.titulo), QString::fromUtf8(d.formatoInicial));
    for (const DefinicionCampo& c : d.campos) {
        if (c.desde == 0) {
            pon(t, c.codigo, QString::fromUtf8(c.nombre), c.mascara, c.tipo);
            continue;
        }
        // A series from 2 to 10 with code 40 fills codes 40 to 48: number 2 on 40, number 10 on
        // 48.
        for (int k = c.desde; k <= c.hasta; ++k)
            pon(t, c.codigo + k - c.desde, QString::fromUtf8(c.nombre).arg(k), c.mascara, c.tipo);
    }
    if (d.codigoLogotipo >= 0)
        pon(t, d.codigoLogotipo, QStringLiteral("Logotipo de la Empresa"), "X10", TipoCampo::Pagina);
    t.codigoLogotipo = d.codigoLogotipo;
    t.codigoDescripcion = d.codigoDescripcion;
    t.unBlancoMas = QList<int>(d.unBlancoMas.begin(), d.unBlancoMas.end());
    return t;
}

const TablaCampos& Tabla(const DefinicionFormato& d)
{
    static std::mutex candado;
    static std::array<std::optional<TablaCampos>, kClases> tablas;
    // The lock covers the building too, so two threads never build one kind at once. The reference
    // stays good after it is released because a filled entry is not replaced; a second definition
    // of the same kind would get the first one's table.
    const std::lock_guard<std::mutex> guarda(candado);
    std::optional<TablaCampos>& t = tablas.at(std::size_t(d.clase));
    if (!t) t = Construye(d);
    return *t;
}

QList<int> CodigosPorPartes(int primero, int segundo, int ultimo)
{
    // With 12, 40 and 42 the result is 12, 40, 41, 42; if ultimo is below segundo, only the first
    // code remains.
    QList<int> codigos{primero};
    for (int c = segundo; c <= ultimo; ++c)
        codigos.append(c);
    return codigos;
}

} // namespace talvero::Formato
