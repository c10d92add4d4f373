// The supplier's tax id (R.F.C.) check: form, the date inside it, the check digit and the
// inconvenient first words, each doubt asked of the user.
#include "catalogs/proveedores.h"

#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"

namespace talvero {

namespace {

// The words a tax id must not begin with, four letters each.
const char kPalabras[] =
    "BUEI BUEY CACA CACO CAGA CAGO CAKA CAKO COGE COGI COJA COJE COJI COJO COLA CULO FALO FETO GETA "
    "GUEI GUEY JETA JOTO KACA KACO KAGA KAGO KAKA KAKO KOGE KOGI KOJA KOJE KOJI KOJO KOLA KULO LILO "
    "LOCA LOCO LOKA LOKO MAME MAMO MEAR MEAS MEON MIAR MION MOCO MOKO MULA MULO NACA NACO PEDA PEDO "
    "PENE PIPI PITO POPO PUTA PUTO QULO RATA ROBA ROBE ROBO RUIN SENO TETA VUEI VUEY WUEI WUEY ";

// The value of a character for the check digit.
int valorDigito(QChar c)
{
    // The values follow one another without gaps: digits 0 to 9, A to N 10 to 23, the ampersand
    // 24, O to Z 25 to 36 and the blank 37. Because the ampersand sits between N and O, letters
    // from O on need their own offset: N gives 23, O gives 25.
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'N') return u - 'A' + 10;
    if (u == '&') return 24;
    if (u >= 'O' && u <= 'Z') return u - 'O' + 25;
    if (u == ' ') return 37;
    return 0;
}

bool esLetra(QChar c)
{
    return c.unicode() >= 'A' && c.unicode() <= 'Z';
}
bool esDigito(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// True means the user keeps the id in spite of the doubt. No is the default button, so a hasty
// Enter refuses it.
bool preguntaError()
{
    return MsgBox(QStringLiteral("Error al Capturar el RFC, ¿Desea dejarlo así?"),
                  vbYesNo + vbCritical + vbDefaultButton2, QStringLiteral("ERROR")) == vbYes;
}

} // namespace

// Trims the caller's string in place and wants exactly six digits' room, AAMMDD. With only two
// digits of year, every multiple of 4 is a leap year, 00 included: 000229 passes, 990229 does not.
bool Proveedores::FechaRFCValida(QString& fecha)
{
    fecha = fecha.trimmed();
    if (fecha.size() != 6) return false;
    const int anio = int(rGenerales::Val(fecha.mid(0, 2)));
    const int mes = int(rGenerales::Val(fecha.mid(2, 2)));
    const int dia = int(rGenerales::Val(fecha.mid(4, 2)));
    if (mes < 1 || mes > 12 || dia < 1 || dia > 31) return false;
    if (mes == 2) return dia <= (anio % 4 == 0 ? 29 : 28);
    if (mes == 4 || mes == 6 || mes == 9 || mes == 11) return dia <= 30;
    return true;
}

// Rewrites the caller's string: upper case, no hyphens and, for twelve characters, a leading
// blank. A doubt about the form that the user accepts ends the check there with true.
bool Proveedores::VerificaRFC(QString& rfc)
{
    rfc = rfc.toUpper().remove(u'-');
    // The blank brings both lengths to the same layout: date at indexes 4 to 9, check digit at 12.
    // It also counts in the sum below.
    if (rfc.size() == 12) rfc.prepend(u' ');
    if (rfc.size() != 13) return preguntaError();

    QString fecha = rfc.mid(4, 6);
    // A wrong date is refused outright; the user is not offered to keep it.
    if (!FechaRFCValida(fecha)) {
        MsgBox(QStringLiteral("Error en Fecha de nacimiento AAMMDD: Posiciones 5-10, verifique..."), vbCritical,
               QStringLiteral("ERROR"));
        return false;
    }
    for (int i = 0; i < 13; ++i) {
        const QChar c = rfc.at(i);
        if (i == 0 && c == u' ') continue;
        if (!esLetra(c) && !esDigito(c)) return preguntaError();
        if (i < 4 && !esLetra(c)) return preguntaError();
        if (i >= 4 && i < 10 && !esDigito(c)) return preguntaError();
    }

    int suma = 0;
    // The weights run from 13 for the first character down to 2 for the twelfth; the check digit
    // itself stays out.
    for (int i = 0; i < 12; ++i)
        suma += valorDigito(rfc.at(i)) * (13 - i);
    const int residuo = suma % 11;
    // A remainder of 4 expects 7 (11 - 4). Remainders 0 and 1 would give 11 and 10, which are not
    // one digit, so they have their own characters.
    const QChar esperado = residuo == 0 ? u'0' : residuo == 1 ? u'A' : QChar(u'0' + (11 - residuo));
    if (rfc.at(12) != esperado && MsgBox(QStringLiteral("ERROR en Dígito Verificador, ¿Desea dejarlo así?"),
                                         vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("ERROR")) == vbNo)
        return false;

    const QString palabras = QString::fromLatin1(kPalabras);
    const QString inicio = rfc.left(4);
    // Each entry takes five characters, the word and its blank, so the blank after the last word
    // must stay for the count to come out right.
    for (int n = 0; n < palabras.size() / 5; ++n) {
        if (palabras.mid(qsizetype(n) * 5, 4) != inicio) continue;
        QString sugerida = inicio;
        // Only the text shown gets the X (LOCO is suggested as LXCO); the id itself is not
        // changed.
        sugerida[1] = u'X';
        return MsgBox(QStringLiteral("CORREGIR la palabra inconveniente a ") + sugerida +
                          QStringLiteral(", ¿Desea dejarlo así? "),
                      vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("ADVERTENCIA")) == vbYes;
    }
    return true;
}

} // namespace talvero
