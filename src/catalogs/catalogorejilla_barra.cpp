// The grid catalog's toolbar: new row, delete, the moves, the search and the cursor colour.
#include "catalogs/catalogorejilla.h"

#include "core/platform/ui.h"

namespace talvero {

// A new row the clerk completed is written before a toolbar action moves away from it; false
// when the table refused it (the action does nothing, the cursor stays on the row).
bool CatalogoRejilla::escribeNuevoAntes()
{
    return registros_ >= rejilla_.Renglones() || EscribeNuevo(registros_);
}

void CatalogoRejilla::Alta()
{
    if (!escribeNuevoAntes()) return;
    enAlta_ = true;
    if (rejilla_.Renglones() == 0 || rejilla_.Renglones() == registros_) {
        rejilla_.AgregaRenglon();
        rejilla_.Coloca(rejilla_.Renglones() - 1, rejilla_.Columna());
    }
    while (rejilla_.Renglones() <= registros_)
        rejilla_.AgregaRenglon();
    rejilla_.Coloca(registros_, colClave_);
    // A key is proposed only below the limit; at the limit the user types a free one.
    const int tope = def_.limitePropuesta > 0 ? def_.limitePropuesta : def_.limiteClave;
    if (ultimaClave_ < tope) rejilla_.FijaTexto(registros_, colClave_, QString::number(ultimaClave_ + 1));
    ponValoresFijos(registros_);
    rejilla_.FijaColorCursor(colores::kBlanco);
    rejilla_.Redibuja();
    ventana_.FocoARejilla();
    enAlta_ = false;
}

void CatalogoRejilla::Baja()
{
    const int r = rejilla_.Renglon();
    const bool sinDatos = def_.avisaBajaEnNuevo ? r >= registros_ : r == rejilla_.Renglones();
    if (sinDatos && ClaveDe(r) == 0) {
        MsgBox(def_.bajaSinDatos.texto, def_.bajaSinDatos.estilo, def_.bajaSinDatos.titulo);
        return;
    }
    borrando_ = false;
    if (registros_ == 0) return;
    borrando_ = true;
    // A row without key or description, or one never written, leaves the grid with no question
    // and no call.
    if (ClaveDe(r) > 0 && !descripcion(r).isEmpty() && !EsNuevo(r)) {
        const QString pregunta = def_.preguntaBaja + QString::number(ClaveDe(r)) + QStringLiteral(" ?\r\n    \r\n") +
                                 QStringLiteral("Una vez eliminado el registro no se podrá recuperar ");
        if (MsgBox(pregunta, vbYesNo + vbQuestion + vbDefaultButton2, def_.tituloBaja) == vbNo) {
            ventana_.FocoARejilla();
            borrando_ = false;
            return;
        }
        GuardaCatalogo(r, 4, 0);
    }
    if (errorGuardar_) {
        errorGuardar_ = false;
        borrando_ = false;
        return;
    }
    rejilla_.QuitaRenglon(r);
    cambioRenglon_ = false;
    tecleo_ = false;
    AjustaRenglones();
    borrando_ = false;
    rejilla_.Coloca(rejilla_.Renglon(), colClave_);
    ventana_.FocoARejilla();
}

void CatalogoRejilla::navega(int r)
{
    if (r < 0 || r >= rejilla_.Renglones()) return;
    rejilla_.Coloca(r, colDesc_);
    celdaAnterior(); // leaves the cursor on the row's key
    ventana_.FocoARejilla();
}

void CatalogoRejilla::Inicio()
{
    if (!escribeNuevoAntes()) return;
    navega(0);
}

void CatalogoRejilla::Fin()
{
    if (!escribeNuevoAntes()) return;
    if (registros_ > 0) navega(registros_ - 1);
}

void CatalogoRejilla::Anterior()
{
    if (!escribeNuevoAntes()) return;
    const int columna = rejilla_.Columna();
    rejilla_.Coloca(rejilla_.Renglon(), colClave_);
    celdaAnterior();
    rejilla_.Coloca(rejilla_.Renglon(), columna);
    ventana_.FocoARejilla();
}

void CatalogoRejilla::Siguiente()
{
    if (!escribeNuevoAntes()) return;
    if (ClaveDe(rejilla_.Renglon()) == 0) return;
    const int columna = rejilla_.Columna();
    rejilla_.Coloca(rejilla_.Renglon(), columnaVisible(def_.columnas.size(), -1));
    celdaSiguiente();
    rejilla_.Coloca(rejilla_.Renglon(), columna);
    ventana_.FocoARejilla();
}

void CatalogoRejilla::Cambio()
{
    if (!escribeNuevoAntes()) return;
    omiteAviso_ = true;
    if (registros_ > 0) rejilla_.Coloca(registros_ - 1, colClave_);
    rejilla_.FijaColorCursor(colores::kBlanco);
    rejilla_.Redibuja();
    omiteAviso_ = false;
}

void CatalogoRejilla::Localizar()
{
    if (!escribeNuevoAntes()) return;
    const int codigo = LocalizaClave(QString());
    if (codigo <= 0) return;
    for (int i = 0; i < registros_ && i < rejilla_.Renglones(); ++i) {
        if (ClaveDe(i) != codigo) continue;
        navega(i);
        return;
    }
}

void CatalogoRejilla::BarraPierdeFoco()
{
    rejilla_.FijaColorCursor(colores::kBlanco);
}

} // namespace talvero
