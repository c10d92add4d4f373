// GLOBALES: segmented product codes. The company's mask (EMP_SegmentoProducto, e.g.
// "999 99 XXXX") sets the levels of every product code; these routines split the mask, fit and
// check typed codes, and lay bare codes into the mask's shape.
//
// Level mask characters: "9" a digit, "A" a capital letter, "X" a capital letter or a digit,
// "Z" a digit of a level that may not be zero and is shown without leading zeros; any other
// character accepts anything. A stored code is the fitted form: each level exactly as long as
// its mask, joined by one blank.
#pragma once

#include <QString>
#include <QStringList>

namespace talvero::GLOBALES {

// Splits the mask, without the blanks around it, into its level masks (level 1 first): each
// blank closes a level, two blanks in a row give an empty level. Returns the number of levels
// (0 for an empty mask). The login fills gSegmentosProducto with it.
int SeparaSegmentos(const QString& mascara, QStringList& niveles);

// Fits a typed or stored code to the levels, in place (upper case, each level padded or cut to
// its mask), and checks it: modo becomes 0 when every level is valid and 1 when some level
// breaks its mask. Returns modo == 0. Without levels (no mask set) the code is only trimmed and
// upper-cased and counts as valid.
bool ValidaCodigoNiveles(QString& codigo, int& modo, const QStringList& niveles);
// The same with the session's levels, gSegmentosProducto.
bool ValidaCodigoNiveles(QString& codigo, int& modo);

// Lays a bare code into the mask's shape (the mask without the blanks around it): "999 99" and
// "12345" give "123 45".
QString AplicaMascaraCodigo(const QString& mascara, const QString& codigo);

// Pads each item of a range list ("12,5-7") to the number of non-blank characters of the mask,
// with blanks (blancos true) or zeros on the left; the separators stay, blanks inside an item
// go, and an empty item stays empty.
QString FormateaSegmentos(const QString& mascara, const QString& lista, bool blancos);

} // namespace talvero::GLOBALES
