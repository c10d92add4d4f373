// SQL: range conditions from the short lists that report windows let the user type
// ("1,3,5-9", "010124-150124"). The condition text goes into a report's statement, so the builder
// writes every value itself: numbers are parsed and written back as numbers, texts are quoted
// with their apostrophes doubled, dates are read and written as date literals. Nothing the user
// types can change what the statement does.
#pragma once

#include <QString>
#include <QVariantList>

namespace talvero::SQL {

// Appends to `condicion` a term on `columna` (a column or expression of the program, never user
// text) per item of the list, joined with " OR " inside parentheses and after " AND " when the
// condition was not empty:  (LIN_Clave = 1 OR LIN_Clave BETWEEN 5 AND 9).
// An item is a value or two values joined by "-" (in either order). With entrecomillado false
// every value is read as a number (the leading-number reading; 0 when none); with it true the
// values are texts. Returns the list in normalised form for the window to show; an empty list
// leaves the condition alone and returns the empty text.
QString CondicionRangos(QString& condicion, const QString& columna, const QString& lista, bool entrecomillado);
// The same with "?" marks in the terms and the values appended to `valores` in their order
// (numbers bound as numbers, texts as texts), for a statement that binds them.
QString CondicionRangos(QString& condicion, QVariantList& valores, const QString& columna, const QString& lista,
                        bool entrecomillado);

// True for a list with text but no value in it: only commas, hyphens and blanks ("," or " - , ").
// The routines above read its empty items as 0 or as an empty text and make a condition of
// them; a window for which such a list means nothing refuses it before it asks for a condition.
bool ListaSinValores(const QString& lista);

// The same for dates typed as ddmmyy, ddmmyyyy or dd/mm/yy(yy). Items whose dates cannot be
// read are left out. The dates go into the condition as 'YYYY-MM-DD 00:00:00', the literal
// both database engines compare with a date column; the list comes back as ddmmyy texts
// (ddmmyyyy for a year outside 1930-2029, which ddmmyy would read in another century).
QString CondicionRangosFecha(QString& condicion, const QString& columna, const QString& lista);

} // namespace talvero::SQL
