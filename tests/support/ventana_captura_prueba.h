// The window calls every line-capturing logic makes, recorded: the material request, the fuel
// order and the stock documents ask these of their window alike. No test framework here: the
// workstations run in processes of their own use it too.
#pragma once

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/localizar_busqueda.h"

#include <QHash>
#include <QVariantList>

namespace talvero::test {

// The window calls every line-capturing logic makes, recorded; a lookup answers as the test says.
template <class Interfaz> class VentanaCapturaPrueba : public Interfaz {
public:
    EstadoBarra barra;
    int focoBarra = 0, focoRejilla = 0;
    bool cerrada = false;
    QString pista;
    QHash<QString, QVariantList> filtros;
    QString elegidoEnBusqueda;
    LocalizarCampos ultimaBusqueda;

    void AplicaBarra(const EstadoBarra& b) override { barra = b; }
    void FocoABarra() override { ++focoBarra; }
    void FocoARejilla() override { ++focoRejilla; }
    void Pista(const QString& texto) override { pista = texto; }
    void Cierra() override { cerrada = true; }
    void Ocupado(bool) override {}
    int CreaCajasCentroCosto(const QString& mascara) override
    {
        return int(ModContabilidad::NivelesDeMascara(mascara).size());
    }
    QString Localiza(const LocalizarCampos& campos) override
    {
        ultimaBusqueda = campos;
        return elegidoEnBusqueda;
    }
    void FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores) override
    {
        filtros.insert(control, QVariantList{filtro} + valores);
    }
};

} // namespace talvero::test
