// libFuzzer harness: any bytes through both exchange-line readers, as they are and converted to
// columns of every kind (and back through the writer),
// and through the fixed-width cutters. A crash, a sanitizer report or a broken promise aborts.
#include "exchange/intercambio_formato.h"
#include "exchange/traspasos.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

using namespace talvero;

// AddressSanitizer's settings for this harness, where every input makes a few hundred short
// allocations: no 4 KB fill of each new block and no stack kept per allocation (a report still
// shows where the fault happened; rerun its input with ASAN_OPTIONS=malloc_context_size=30 to see
// where the block came from), and a 64 MB quarantine of freed blocks, so a use after free is
// still caught. With the defaults the sanitizer's own bookkeeping took most of each run.
// ASAN_OPTIONS given on the command line still win.
extern "C" const char* __asan_default_options()
{
    return "max_malloc_fill_size=0:malloc_context_size=0:quarantine_size_mb=64";
}

namespace {

// Every kind of column in turn along each type's fields, so the conversions to the columns'
// kinds are fuzzed too (built once, outside the runs).
const intercambio::Destinos& DestinosMezclados()
{
    static const intercambio::Destinos destinos = [] {
        intercambio::Destinos d;
        for (intercambio::Archivo archivo : {intercambio::Archivo::Sitio, intercambio::Archivo::Oficina})
            for (const intercambio::TipoRegistro& t : intercambio::TiposRegistro(archivo))
                for (size_t i = 0; i < t.campos.size(); ++i)
                    d[t.tipo].push_back(intercambio::Destino((i + size_t(t.tipo)) % 4));
        return d;
    }();
    return destinos;
}

void Revisa(const intercambio::LecturaRegistro& r)
{
    if (r.registro.has_value() == !r.error.isEmpty()) std::abort();
    if (r.registro && r.registro->tipo) {
        if (r.registro->valores.size() != int(r.registro->tipo->campos.size())) std::abort();
        (void)intercambio::EscribeRegistro(*r.registro->tipo, r.registro->valores);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QVariantList libre;
    for (const intercambio::Linea& linea : intercambio::SeparaLineas(bytes)) {
        if (linea.bytes.isEmpty() || linea.bytes.contains('\r')) std::abort();
        for (intercambio::Archivo archivo : {intercambio::Archivo::Sitio, intercambio::Archivo::Oficina}) {
            Revisa(intercambio::LeeRegistro(archivo, linea.bytes));
            intercambio::LecturaRegistro r =
                intercambio::LeeRegistro(archivo, linea.bytes, &DestinosMezclados(), std::move(libre));
            Revisa(r);
            if (r.registro) libre = std::move(r.registro->valores);
        }
    }
    static const QStringList segmentos{QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("99")};
    for (const QString& linea : traspasos::Lineas(bytes)) {
        (void)traspasos::CortaLinea(linea);
        (void)traspasos::CortaProducto(linea, segmentos);
        (void)traspasos::CortaProveedor(linea);
        (void)traspasos::RevisaPersonal(traspasos::CortaPersonal(linea));
        if (traspasos::CortaActivo(linea).size() != 14) std::abort();
        (void)traspasos::CortaAsignacion(linea);
    }
    return 0;
}
