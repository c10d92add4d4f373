// Spanish month and weekday texts of report headings and date ranges.
#include "core/servicios/rgenerales.h"

#include "core/platform/ui.h"

namespace talvero::rGenerales {

QString Mes2Letra(int mes, int forma)
{
    // Each name padded to ten characters; the forms cut or trim the same slice.
    static const QString meses = QStringLiteral("Enero     Febrero   Marzo     Abril     Mayo      Junio     "
                                                "Julio     Agosto    SeptiembreOctubre   Noviembre Diciembre ");
    QString nombre;
    if (mes >= 1 && mes <= 12) {
        nombre = meses.mid(10 * mes - 10, 10);
    } else {
        MsgBox(QStringLiteral("Error En fecha {Funcion Mes2Letra} Mes=") + QString::number(mes), vbOKOnly);
    }
    if (forma == 1) return nombre.left(3);
    if (forma == 2) return nombre.trimmed();
    return nombre;
}

QString DiaSemana(const QDate& fecha)
{
    static const char* const dias[] = {"Dom", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab"};
    // dayOfWeek: Monday 1 ... Sunday 7; the texts count from Sunday.
    return fecha.isValid() ? QString::fromLatin1(dias[fecha.dayOfWeek() % 7]) : QString();
}

} // namespace talvero::rGenerales
