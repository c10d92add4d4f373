// libFuzzer harness: any bytes through both exchange-line readers (and back through the writer),
// and through the fixed-width cutters. A crash, a sanitizer report or a broken promise aborts.
#include "exchange/intercambio_formato.h"
#include "exchange/traspasos.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

using namespace talvero;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const intercambio::Linea& linea : intercambio::SeparaLineas(bytes)) {
        if (linea.bytes.isEmpty() || linea.bytes.contains('\r')) std::abort();
        for (intercambio::Archivo archivo : {intercambio::Archivo::Sitio, intercambio::Archivo::Oficina}) {
            const intercambio::LecturaRegistro r = intercambio::LeeRegistro(archivo, linea.bytes);
            if (r.registro.has_value() == !r.error.isEmpty()) std::abort();
            if (r.registro && r.registro->tipo) {
                if (r.registro->valores.size() != int(r.registro->tipo->campos.size())) std::abort();
                (void)intercambio::EscribeRegistro(*r.registro->tipo, r.registro->valores);
            }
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
