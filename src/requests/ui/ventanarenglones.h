// The lines grid's events as the request window (Solmaterial) and the fuel order window
// (frmOrdenEnergeticos) forward them to their logic: written once for both, over the grid engine
// they share (requests/rejilla_renglones.h). `Base` is the document window the window is built
// on; `Logica` its logic, which answers each event under the routine's name.
#pragma once

#include <memory>

namespace talvero {

template <class Base, class Logica> class VentanaRenglonesDe : public Base {
public:
    using Base::Base;

protected:
    void RejillaRecibeFoco() override { logica_->RejillaRecibeFoco(); }
    void ClickEnRejilla() override { logica_->ClickRejilla(); }
    void AntesDeEditar(int r, int c, bool& cancelar) override { logica_->AntesDeEditar(r, c, cancelar); }
    void ValidaEdicion(int r, int c, bool& cancelar) override { logica_->ValidaCelda(r, c, cancelar); }
    void DespuesDeEditar(int r, int c) override { logica_->ValidaRenglon(r, c); }
    void FinDeEdicion() override { logica_->TerminoEdicion(); }
    void TeclaEnEdicion(int& tecla) override { logica_->TeclaEnEdicion(tecla); }
    void TeclaEnRejilla(int& tecla) override { logica_->TeclaEnRejilla(tecla); }

    std::unique_ptr<Logica> logica_;
};

} // namespace talvero
