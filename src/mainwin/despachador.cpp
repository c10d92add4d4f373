// The option dispatcher: the decision a click comes to, and the openers that carry it out.
#include "mainwin/despachador.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/servicios/globales_comandos.h"
#include "core/sesion/parametros.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

#include <QHash>
#include <optional>
#include <utility>

namespace talvero::Despachador {

namespace {

// The openers by the window's name in capitals, each with the name as it was registered.
struct Registro {
    // Keeps the spelling used at registration for VentanasConAbridor to list, since the hash key
    // is in capitals.
    QString ventana;
    Abridor abridor;
};
// A static inside the function is built on the first call, so openers can be registered at any
// moment of start-up without depending on the order of initialization.
QHash<QString, Registro>& abridores()
{
    static QHash<QString, Registro> lista;
    return lista;
}

// Empty until FijaCierrePrincipal is called; EjecutaOpcion tests it first because calling an empty
// std::function throws.
std::function<void()>& cierrePrincipal()
{
    static std::function<void()> cerrar;
    return cerrar;
}

// Built once, with pointers to the rows of Tabla(), so those rows must stay in place for the life
// of the program. Rows added after the first lookup would not be found.
const QHash<QString, const Opcion*>& indice()
{
    static const QHash<QString, const Opcion*> porClave = [] {
        QHash<QString, const Opcion*> h;
        for (const Opcion& o : Tabla())
            if (!h.contains(o.clave.toUpper())) h.insert(o.clave.toUpper(), &o); // the first row decides
        return h;
    }();
    return porClave;
}

Decision mensaje(const QString& texto, int estilo, const QString& titulo)
{
    Decision d;
    d.tipo = Decision::Tipo::Mensaje;
    d.mensaje = texto;
    d.estilo = estilo;
    d.titulo = titulo;
    return d;
}

// The gate's refusal, or nullopt when the option may go on.
std::optional<Decision> compuertaCerrada(Compuerta compuerta, const Contexto& c)
{
    switch (compuerta) {
    case Compuerta::A:
        if (!c.baseContable) return mensaje(MensajeBrelith1(), vbInformation, kTituloBrelith);
        break;
    case Compuerta::A2:
        if (!c.baseContable) return mensaje(MensajeBrelith2(), vbInformation, kTituloBrelith);
        break;
    // Milder than A and A2: a missing accounting database matters only to a company that uses the
    // link. With both flags false the option goes on.
    case Compuerta::L:
        if (!c.baseContable && c.enlaceContable) return mensaje(MensajeBrelith1(), vbInformation, kTituloBrelith);
        break;
    case Compuerta::Ninguna:
        break;
    }
    return std::nullopt;
}

// Matches any of the texts as a case-sensitive part of the name; an empty list matches nothing,
// which leads NombreEmpresa to the alternate window.
bool contieneAlguno(const QString& nombre, const QStringList& textos)
{
    for (const QString& t : textos)
        if (nombre.contains(t, Qt::CaseSensitive)) return true;
    return false;
}

// The window the option opens in this context; empty when it opens none.
QString ventanaElegida(const Opcion& o, const Contexto& c)
{
    switch (o.eleccion) {
    case Eleccion::Fija:
    // Needs no test here, because Decide has already refused the option when lines are not in use.
    case Eleccion::Lineas:
        return o.ventana;
    case Eleccion::NombreEmpresa:
        return contieneAlguno(c.nombreEmpresa, o.textos) ? o.ventana : o.alterna;
    case Eleccion::SinContabilidad:
        return c.baseContable ? o.ventana : o.alterna;
    case Eleccion::SoloConContabilidad:
        return c.baseContable ? o.ventana : QString();
    case Eleccion::Ninguna:
    case Eleccion::CierraPrincipal:
        break;
    }
    return {};
}

} // namespace

QString MensajeBrelith1()
{
    return ModContabilidad::MensajeSinEnlace();
}

QString MensajeBrelith2()
{
    return ModContabilidad::MensajeSinEnlace(ModContabilidad::FormaSinEnlace::Segunda);
}

QString MensajeLineas()
{
    return QStringLiteral("No se ha registrado el uso de Líneas para ser asigandas a los producto. Para tener acceso a "
                          "esta opción favor de llavar a cabo el registro en la opción del Menú: ") +
           QStringLiteral("\r\n") + QStringLiteral("Datos Generales-Empresas-Parametros Generales... ");
}

const Opcion* BuscaOpcion(const QString& clave)
{
    // Keys are compared trimmed and in capitals, so " abc " finds "ABC"; an unknown key gives
    // null.
    return indice().value(clave.trimmed().toUpper(), nullptr);
}

// Copies the session's values into one object, so the conditions Decide weighs are handed to it
// rather than read from the globals.
Contexto Contexto::Sesion()
{
    Contexto c;
    c.baseContable = gBaseContableDisponible;
    c.enlaceContable = Parametros.EMP_EnlaceContable;
    c.lineas = Parametros.EMP_Linea;
    c.nombreEmpresa = GLOBALES::NombreEmpresa();
    return c;
}

Decision Decide(const QString& clave, const Contexto& contexto)
{
    const Opcion* o = BuscaOpcion(clave);
    if (!o) return {};
    // The gate comes before every other test: an option closed by its gate and also lacking lines
    // shows the accounting message, not the one about lines.
    if (auto refusal = compuertaCerrada(o->compuerta, contexto)) return *refusal;
    if (o->eleccion == Eleccion::CierraPrincipal) {
        Decision d;
        d.tipo = Decision::Tipo::CierraPrincipal;
        return d;
    }
    if (o->eleccion == Eleccion::Lineas && !contexto.lineas)
        return mensaje(MensajeLineas(), vbCritical, QStringLiteral("ERROR"));
    const QString ventana = ventanaElegida(*o, contexto);
    // No window for this context, as with SoloConContabilidad without the accounting database,
    // ends in a default Decision and no message.
    if (ventana.isEmpty()) return {};
    Decision d;
    d.tipo = Decision::Tipo::Abre;
    d.ventana = ventana;
    d.valores = o->valores;
    d.modo = o->modo;
    d.modoCompras = o->modoCompras;
    return d;
}

void RegistraAbridor(const QString& ventana, const Abridor& abridor)
{
    // Registering the same window again, in whatever letter case, replaces the earlier opener.
    abridores().insert(ventana.toUpper(), {ventana, abridor});
}

bool HayAbridor(const QString& ventana)
{
    return abridores().contains(ventana.toUpper());
}

QStringList VentanasConAbridor()
{
    QStringList nombres;
    // as_const keeps the loop from detaching the shared hash. The names are sorted afterwards
    // because a QHash has no fixed order.
    for (const Registro& r : std::as_const(abridores()))
        nombres << r.ventana;
    nombres.sort(Qt::CaseInsensitive);
    return nombres;
}

void QuitaAbridores()
{
    abridores().clear();
}

bool AbreVentana(const QString& ventana, const QList<Valor>& valores, Modo modo)
{
    // A window not registered yields a default Registro with an empty opener. The opener is copied
    // out, so it stays valid even if the registry changes while it runs.
    const Abridor abridor = abridores().value(ventana.toUpper()).abridor;
    if (!abridor) {
        MsgBox(kNoDisponible, vbInformation);
        return false;
    }
    try {
        // The option key is empty because this opening does not come from an option.
        abridor(Apertura{QString(), ventana, valores, modo});
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbCritical);
        return false;
    }
    return true;
}

void FijaCierrePrincipal(std::function<void()> cerrar)
{
    cierrePrincipal() = std::move(cerrar);
}

QString VentanaDeItemPrincipal(const QString& clave)
{
    // The cheque stages of the orders, under the purchasing reports.
    static const QHash<QString, QString> items{
        {QStringLiteral("REPORTEETAPASCHEQUE"), QStringLiteral("SRepEstadChequeOC")},
        {QStringLiteral("REPORTESOLCHEQUES"), QStringLiteral("SRepSolChequeOC")}};
    return items.value(clave.trimmed().toUpper());
}

// Maps each window that has an opener to the keys that can lead to it. A row with both a main and
// an alternate window adds its key under both; repeated keys are dropped at the end.
std::map<QString, QStringList> VentanasDeOpciones(const QStringList& clavesDelMenu)
{
    std::map<QString, QStringList> claves;
    for (const Opcion& o : Tabla())
        for (const QString& v : {o.ventana, o.alterna})
            if (!v.isEmpty() && HayAbridor(v)) claves[v].append(o.clave);
    for (const QString& clave : clavesDelMenu)
        if (const QString v = VentanaDeItemPrincipal(clave); !v.isEmpty() && HayAbridor(v)) claves[v].append(clave);
    for (auto& [ventana, suyas] : claves)
        suyas.removeDuplicates();
    return claves;
}

// The windows of VentanaDeItemPrincipal come first and bypass the table with its gates. The
// returned Decision tells what was decided, not whether the window opened: it is still Abre when
// the opener is missing or throws.
Decision EjecutaOpcion(const QString& clave)
{
    const QString propia = VentanaDeItemPrincipal(clave);
    if (!propia.isEmpty()) {
        Decision d;
        d.tipo = Decision::Tipo::Abre;
        d.ventana = propia;
        d.modo = Modo::AlFrente;
        AbreVentana(propia, {}, d.modo);
        return d;
    }
    const Decision d = Decide(clave, Contexto::Sesion());
    switch (d.tipo) {
    case Decision::Tipo::Nada:
        break;
    case Decision::Tipo::Mensaje:
        MsgBox(d.mensaje, d.estilo, d.titulo);
        break;
    case Decision::Tipo::CierraPrincipal:
        if (cierrePrincipal()) cierrePrincipal()();
        break;
    case Decision::Tipo::Abre: {
        const Abridor abridor = abridores().value(d.ventana.toUpper()).abridor;
        if (!abridor) {
            MsgBox(kNoDisponible, vbInformation);
            break;
        }
        // Set before the opener runs so that the window can read it while opening. 1 gives true, 0
        // gives false, and a negative value leaves the current mode alone.
        if (d.modoCompras >= 0) gModoCompras = d.modoCompras == 1;
        try {
            abridor(Apertura{clave, d.ventana, d.valores, d.modo});
        } catch (const std::exception& e) {
            // A window that cannot open says why; the main window and the session stay as they are.
            MsgBox(QString::fromUtf8(e.what()), vbCritical);
        }
        break;
    }
    }
    return d;
}

} // namespace talvero::Despachador
