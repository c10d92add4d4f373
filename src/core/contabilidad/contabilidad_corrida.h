// A run over the accounting database (a posting, a batch of markings) keeps gCnnContable open
// from its start to its end, so the routines it calls per document, which open and close the
// connection around each use, leave it open; the keep-open flag goes back to what it was, and
// the connection closes, on every way out.
#pragma once

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/sesion/session.h"

namespace talvero::ModContabilidad {

class ConexionDeCorrida {
public:
    ConexionDeCorrida() : antes_(gConexionContablePermanente)
    {
        gConexionContablePermanente = true;
        AbreConexionContable();
    }
    ~ConexionDeCorrida()
    {
        gConexionContablePermanente = antes_;
        CierraConexionContable();
    }
    ConexionDeCorrida(const ConexionDeCorrida&) = delete;
    ConexionDeCorrida& operator=(const ConexionDeCorrida&) = delete;
    bool abierta() const { return gCnnContable.isOpen(); }

private:
    bool antes_;
};

} // namespace talvero::ModContabilidad
