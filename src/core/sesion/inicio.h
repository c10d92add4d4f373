// Start-up of the program (ModMain): the regional check that refuses a workstation whose
// number formatting is not the Mexican one, the splash texts and their short random pauses,
// and the texts of the start-up window, the about box and the company list's remembered
// choices. The windows that show them live in mainwin/ui.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvero {

namespace ModMain {

inline constexpr const char* kTituloRegional = "Talvero - Error en configuración regional";
inline constexpr const char* kAvisoFecha =
    "Revisar configuración regional sea ESPAÑOL(México), formato de fecha 'DD/MM/YYYY'";
inline constexpr const char* kAvisoNumeros =
    "Revisar configuración regional sea ESPAÑOL(México), símbolo decimal (PUNTO)  y símbolo de "
    "separación de miles (COMA) , corrija y vuelva a intentar entrar al sistema";

// The form in which the program writes dates on its screens.
inline constexpr const char* kFormatoFecha = "dd/MM/yyyy";

// The locale the program formats numbers with (Spanish of Mexico: "." decimal symbol, ","
// thousands separator, whatever the workstation is set to). main() makes it Qt's default, so
// every widget that shows or reads a number uses it too.
QLocale LocalePrograma();

// 123456.12 with "###,###.##" in the given locale: "123,456.12" in the program's.
QString NumeroDePrueba(const QLocale& numeros);

// The regional check. `numeros` is the locale numbers are written with and `formatoFechaCorta`
// the pattern of the short date; the program passes its own (QLocale() and kFormatoFecha), so
// the check tests the formatting the program really uses. Warns about the date (and goes on),
// refuses other number symbols with its message: false means the process must end.
bool RevisaConfiguracionRegional(const QLocale& numeros, const QString& formatoFechaCorta);
bool RevisaConfiguracionRegional();

// 100 to 299 milliseconds.
int PausaAleatoria();

// The four progress texts of the splash, in order.
QStringList TextosSplash();
// The splash sequence: a pause, then each text followed by a pause. `muestra` writes a text
// into the splash and lets pending events run; `pausa` waits that many milliseconds.
void SecuenciaSplash(const std::function<void(const QString&)>& muestra, const std::function<void(int)>& pausa);

} // namespace ModMain

// The program folder: TALVERO_DIR when set, else the executable's folder; without a trailing
// separator (gRutaApp) and with one (gDirectorioPrograma).
QString CarpetaPrograma();
QString DirectorioPrograma();
// Sets gRutaApp and gDirectorioPrograma from CarpetaPrograma().
void FijaCarpetaPrograma();

// "Ver." and the program's three version numbers.
QString TextoVersion();
// The start-up window's update note: "Actualización: " and the first line of versión.dat of
// the folder; empty when the file is absent.
QString NotaActualizacion(const QString& carpeta);

// The product names.
inline constexpr const char* kNombreProducto = "Talvero: ZEZURID OVUVUVADODED, IVADORO Z ODORAZUZOVO 2022";
inline constexpr const char* kFabricante = "Vaxilon Quenmar";
inline constexpr const char* kTituloSistema = "Talvero 2022";

// About box: the last-update label (from version.dat) and the credits (from distribu.ido, or
// the built-in text when the file cannot be read; *leidos tells which).
QString EtiquetaUltimaActualizacion(const QString& carpeta);
QString CreditosAcercaDe(const QString& carpeta, bool* leidos = nullptr);

// The company list's remembered choices (section "Preferencias"): the view 0 large icons,
// 1 list, 2 details; the short name of the company last opened.
int VistaSiguiente(int vista, bool avanza);
int ObtenVista();
void GrabaVista(int vista);
QString ObtenEmpresa();
void GrabaEmpresa(const QString& nombreCorto);

} // namespace talvero
