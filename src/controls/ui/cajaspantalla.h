// A window's text boxes mirror its logic's copy of the screen: each box is read as typed before
// a step of the logic and shown again after it. A box is given its text only when it differs, so
// its cursor and selection stay where the clerk left them.
#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>

#include <utility>

namespace talvero {

// `caja` shows `texto`, left alone when it already does.
void PonTexto(QLineEdit* caja, const QString& texto);

// A window's boxes, each with the field of the screen copy `Pantalla` it shows.
template <class Pantalla> using CajasDe = QList<std::pair<QLineEdit*, QString Pantalla::*>>;

template <class Pantalla> void LeeCajas(const CajasDe<Pantalla>& cajas, Pantalla& pantalla)
{
    for (const auto& [caja, campo] : cajas)
        pantalla.*campo = caja->text();
}

template <class Pantalla> void MuestraCajas(const CajasDe<Pantalla>& cajas, const Pantalla& pantalla)
{
    for (const auto& [caja, campo] : cajas)
        PonTexto(caja, pantalla.*campo);
}

} // namespace talvero
