// The supplier window's logic: load, field checks, the record routine, the toolbar.
#include "catalogs/proveedores.h"
#include "catalogs/proveedores_columnas.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/db/dberror.h"
#include "core/globales.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/platform/vbkeys.h"

#include <QDate>

namespace talvero {

namespace {

using namespace cajaProveedor;

// Used both for today's date on a new supplier and for the stored date, so the box shows one form
// in either case.
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

// The terms of RtxtBox2: credit days, delivery time, then the six discounts in the order of
// their boxes 2, 3, 6, 4, 5, 7.
struct Termino {
    // caja is the index in pantalla.caja2, not the position in the table: the fifth entry,
    // PRO_Descuento3, goes to box 6. Moving entries is harmless, but changing an index shows a
    // term in another's box.
    const char* columna;
    int caja;
    bool entero;
};
const Termino kTerminos[] = {
    {"PRO_DiasCredito", 0, true}, {"PRO_TiempoEntrega", 1, true}, {"PRO_Descuento1", 2, false},
    {"PRO_Descuento2", 3, false}, {"PRO_Descuento3", 6, false},   {"PRO_Descuento4", 4, false},
    {"PRO_Descuento5", 5, false}, {"PRO_Descuento6", 7, false},
};

// Boxes LimpiaPantalla empties.
const int kLimpias[] = {1, 2, 3, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33};

// A number as the boxes show it: its shortest exact form ("5", "12.5").
QString numeroTexto(const QVariant& valor)
{
    // A NULL leaves the box empty, which keeps it apart from a stored 0.
    if (!valor.isValid() || valor.isNull()) return QString();
    return MenuModulo::NzDecimal(valor).toString();
}

} // namespace

int Proveedores::NumeroClave() const
{
    return MenuModulo::ValLargo(pantalla.caja.at(Clave));
}

// Gives the account from wherever the window keeps it: joined from the segment boxes with the
// accounting link, or the single text box without it.
QString Proveedores::Cuenta() const
{
    if (!conEnlace) return pantalla.cuentaTexto;
    return ModContabilidad::CodigoDeSegmentos(pantalla.segmentos, ModContabilidad::tipoCuenta).trimmed();
}

// estado counts from 1 in the list that Abre loads in ESA_Clave order, so 26 reads estados.at(25).
// Zero, or a number beyond the list, gives an empty name.
QString Proveedores::nombreEstado() const
{
    return pantalla.estado >= 1 && pantalla.estado <= estados.size() ? estados.at(pantalla.estado - 1) : QString();
}

// ---- Window life -----------------------------------------------------------------------------

bool Proveedores::Abre()
{
    cambios = false;
    pantalla.totalReg = QStringLiteral("0");
    pantalla.barra.viCancelar = false;
    pantalla.barra.guardar = false;
    pantalla.caja[FechaAlta] = QDate::currentDate().toString(kFormatoFecha);
    estados.clear();
    monedas.clear();
    // A database error is reported and the opening goes on with what was read so far. If no
    // currency was loaded, Activa later says so and asks for the window to be closed.
    try {
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT ESA_Clave, ESA_Descripcion FROM GEN_Estado ORDER BY ESA_Clave"));
        for (; !rs.eof(); rs.moveNext())
            estados << MenuModulo::NzTexto(rs.value(1));
        rs = gCnn.execute(QStringLiteral(
            "SELECT TIM_Clave, TIM_Descripcion FROM GEN_TipoMoneda WHERE TIM_Clave <> 0 ORDER BY TIM_Clave"));
        for (; !rs.eof(); rs.moveNext())
            monedas << MonedaLista{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1))};
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    conEnlace = Parametros.EMP_EnlaceContable;
    if (conEnlace) {
        mascaraCuenta = ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta);
        if (mascaraCuenta.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"));
            return false;
        }
        // One empty segment per level of the mask. CambiaSegmento ignores a segment number outside
        // this size.
        pantalla.segmentos = QStringList(ModContabilidad::NivelesDeMascara(mascaraCuenta.trimmed()).size());
    }
    EjecutaProveedor(9);
    // The window opens on the key of the last supplier: another key shows that one, Tab goes into
    // the one shown, Esc closes the window.
    if (!pantalla.mensajeAlta) pantalla.foco = Clave;
    // No supplier was loaded, so the lists get starting values. label3 repeats the state's number
    // and has to be set with it.
    if (pantalla.mensajeAlta) {
        pantalla.tipo = 1;
        pantalla.grupo = 1;
        pantalla.estado = 26;
        pantalla.label3 = QStringLiteral("26");
        proponeMoneda();
    }
    cerrando = false;
    return true;
}

void Proveedores::Activa()
{
    // While a supplier is being added, the record routine runs again on each activation: with 9 if
    // no key is typed, otherwise with 1 for the key in the box.
    if (dandoAltaProv) {
        EjecutaProveedor(NumeroClave() < 1 ? 9 : 1);
        if (pantalla.mensajeAlta) pantalla.foco = Nombre;
    }
    // A supplier requires a currency from the catalog, so with an empty list no capture could be
    // completed and the window closes.
    if (monedas.isEmpty()) {
        MsgBox(QStringLiteral("NO Existen Tipos de Moneda, Verifique en Catálogos-Tipos de Moneda"), vbCritical,
               QStringLiteral("ERROR"));
        pantalla.cerrar = true;
    }
}

// ---- Fields ----------------------------------------------------------------------------------

bool Proveedores::ValidaCaja(int i, int ultimaTecla)
{
    // Esc leaves without checks, and with no supplier key the other boxes are not held either. In
    // the Clave case below, the test for less than 1 therefore meets only negative keys.
    if (ultimaTecla == vbKeyEscape || NumeroClave() == 0) return true;
    const QString texto = pantalla.caja.value(i).trimmed();
    // Returns false itself, so that a case can show its message and refuse in one statement.
    const auto requerido = [&](const char* mensaje) {
        MsgBox(QString::fromUtf8(mensaje), vbInformation, kTitulo);
        pantalla.foco = i;
        return false;
    };
    // A typed code's description into its label; a code the table lacks is refused.
    const auto descripcion = [&](const QString& sql, const QString& noExiste, QString& etiqueta) {
        db::Recordset rs = gCnn.execute(sql, {MenuModulo::ValLargo(texto)});
        if (rs.eof()) {
            MsgBox(noExiste, vbCritical, QStringLiteral("ERROR"));
            pantalla.foco = i;
            return false;
        }
        // The label is written only once a row is found, so a refused code leaves the former
        // description in place.
        etiqueta = MenuModulo::NzTexto(rs.value(0));
        return true;
    };
    try {
        switch (i) {
        case Clave:
            // While the window is closing, the key is accepted without reading its supplier.
            if (cerrando) return true;
            if (NumeroClave() < 1) {
                botonPendiente = true;
                return requerido("La clave del Proveedor NO es VALIDA...");
            }
            // The key of the supplier shown, left as it is, reloads nothing: the clerk goes on
            // into its boxes.
            if (claveMostrada.EsLaMostrada(QString::number(NumeroClave())) && !pantalla.mensajeAlta) return true;
            // Raised before the read, because MuestraProveedor turns it into the toolbar's default
            // button and lowers it again.
            botonPendiente = true;
            EjecutaProveedor(1);
            return true;
        case Nombre:
            if (texto.isEmpty()) return requerido("El nombre es dato requerido. Favor de verificar su captura...");
            return true;
        case Ciudad:
            if (texto.isEmpty()) return requerido("La Ciudad es dato requerido. Favor de verificar su captura...");
            return true;
        case Calle:
            if (texto.isEmpty()) return requerido("El campo calle es dato requerido. Favor de verificar su captura...");
            return true;
        case Telefono:
            if (texto.isEmpty())
                return requerido("El campo teléfono es dato requerido. Favor de verificar su captura...");
            return true;
        case Fax:
            if (texto.isEmpty()) return requerido("El campo fax es dato requerido. Favor de verificar su captura...");
            return true;
        case NumExterior:
            // Accepts a number above zero or S/N in capitals or small letters, so "s/n" passes
            // while "0" and an empty box do not.
            if (MenuModulo::ValLargo(texto) <= 0 && texto.toUpper() != QLatin1String("S/N"))
                return requerido("El campo número exterior es dato requerido. Favor de verificar su captura...");
            return true;
        case RFC: {
            // The RFC is checked only when the parameter asks for it. The braces around this case
            // are required because it declares a variable that the later cases would otherwise
            // jump over.
            if (!Parametros.PAR_RFCProveedor) return true;
            if (texto.isEmpty()) return requerido("El campo RFC es dato requerido. Favor de verificar su captura...");
            QString rfc = pantalla.caja.at(RFC);
            if (VerificaRFC(rfc)) return true;
            pantalla.foco = RFC;
            return false;
        }
        case Moneda:
            if (MenuModulo::ValLargo(texto) == 0)
                return requerido("El Tipo de Moneda es dato requerido. Favor de verificar su captura...");
            return descripcion(QStringLiteral("SELECT TIM_Descripcion FROM GEN_TipoMoneda WHERE TIM_Clave = ?"),
                               QStringLiteral("NO Existe el Tipo de Moneda"), pantalla.label2);
        case Retencion:
            return descripcion(QStringLiteral("SELECT TII_Descripcion FROM GEN_TipoImpuesto WHERE TII_Clave = ?"),
                               QStringLiteral("NO Existe el Tipo de Impuesto"), pantalla.label10);
        default:
            return true;
        }
    } catch (const std::exception& e) {
        // After a database error the box is let go, so that the clerk is not held in it by a check
        // that could not be made.
        GLOBALES::ManejaErrorADO(e);
        return true;
    }
}

// Checks the lists that have no empty choice to save: 0 is the type, 1 the group and 2 the state.
// A value of 0 or less means nothing is chosen. The focus code is kLista plus the same number.
bool Proveedores::ValidaLista(int i)
{
    const int elegido = i == 0 ? pantalla.tipo : i == 1 ? pantalla.grupo : pantalla.estado;
    if (elegido > 0) return true;
    static const char* const mensajes[] = {"El campo tipo es dato requerido. Favor de verificar su captura...",
                                           "El campo grupo es dato requerido. Favor de verificar su captura...",
                                           "El campo estado es dato requerido. Favor de verificar su captura..."};
    MsgBox(QString::fromUtf8(mensajes[std::clamp(i, 0, 2)]), vbInformation, kTitulo);
    pantalla.foco = PantallaProveedor::kLista + i;
    return false;
}

void Proveedores::navegacion(bool activa)
{
    // Switches the moves, the search and the buttons that start an addition, a change or a
    // deletion together. Guardar, Otro and Cancelar are left to the callers.
    PantallaProveedor::Barra& b = pantalla.barra;
    b.alta = b.anterior = b.baja = b.buscar = b.cambio = b.fin = b.inicio = b.siguiente = activa;
}

// The editing state: Cancelar shown, the moves off, Otro only for a new supplier.
void Proveedores::edicion()
{
    cambios = true;
    pantalla.barra.viCancelar = true;
    navegacion(false);
    pantalla.barra.otro = pantalla.mensajeAlta;
}

void Proveedores::Cambia()
{
    edicion();
}

void Proveedores::CambiaEstado()
{
    pantalla.label3 = pantalla.estado > 0 ? QString::number(pantalla.estado) : QString();
}

// Runs when segment n of the account changes: clears the deeper segments, fills this one to its
// width, then checks the account and shows its name. The width must be complete before the
// segments are joined into a code.
void Proveedores::CambiaSegmento(int n)
{
    edicion();
    QStringList& s = pantalla.segmentos;
    if (n < 0 || n >= s.size()) return;
    // The deeper segments belonged to the former value of this one, so they would name an account
    // under the wrong parent.
    for (int i = n + 1; i < s.size(); ++i)
        s[i].clear();
    const int ancho = n < gNivelesCuenta.size() ? gNivelesCuenta.at(n) : 0;
    // In a level 4 characters wide, "12" is passed to RellenaCeros, while a segment already 4
    // wide, empty or zero stays as typed. A level without a known width gets 0 and is not filled.
    if (MenuModulo::ValLargo(s.at(n)) > 0 && s.at(n).trimmed().size() < ancho)
        s[n] = GLOBALES::RellenaCeros(s.at(n).trimmed(), ancho);
    // Without a first segment there is no account to look up: the name is cleared and no message
    // appears.
    if (s.at(0).trimmed().isEmpty()) {
        pantalla.lblCuenta.clear();
        return;
    }
    const QString codigo = ModContabilidad::CodigoDeSegmentos(s, ModContabilidad::tipoCuenta).trimmed();
    const QString noExiste = QStringLiteral("La cuenta especificada no existe");
    const int nivel = ModContabilidad::NivelMaximo(codigo, ModContabilidad::tipoCuenta);
    if (nivel == 0) {
        MsgBox(noExiste, vbInformation);
        pantalla.foco = PantallaProveedor::kCuenta;
        return;
    }
    // Segment n needs level n + 1. If n is 2 and only level 2 is reached, the third segment is
    // emptied and the focus goes back to the second.
    if (nivel < n + 1) {
        s[n].clear();
        pantalla.foco = PantallaProveedor::kCuenta + std::max(n - 1, 0);
        return;
    }
    pantalla.lblCuenta = ModContabilidad::NombreCuenta(codigo);
    // An account without a name is treated as one that does not exist: the segments are emptied
    // and capture starts again at the first.
    if (pantalla.lblCuenta.isEmpty()) {
        MsgBox(noExiste, vbInformation);
        for (QString& segmento : s)
            segmento.clear();
        pantalla.foco = PantallaProveedor::kCuenta;
    }
}

// Shows the account picked in a search, in segments or as plain text depending on the link. Blank
// or "0" means nothing was picked and does not start an edit.
void Proveedores::CuentaElegida(const QString& codigo)
{
    if (codigo.trimmed().isEmpty() || codigo.trimmed() == QLatin1String("0")) return;
    if (conEnlace) {
        pantalla.segmentos = ModContabilidad::SegmentosDeCodigo(codigo.trimmed(), ModContabilidad::tipoCuenta);
        pantalla.lblCuenta = ModContabilidad::NombreCuenta(Cuenta());
    } else {
        pantalla.cuentaTexto = codigo.trimmed();
    }
    edicion();
    pantalla.foco = PantallaProveedor::kCuenta;
}

// A key of 0 or less means the search ended without a choice. The key must be in its box and
// botonPendiente raised before the record routine runs, as both are read during the load.
void Proveedores::ProveedorBuscado(int clave)
{
    if (clave <= 0) return;
    pantalla.caja[Clave] = QString::number(clave);
    pantalla.foco = Clave;
    botonPendiente = true;
    EjecutaProveedor(1);
}

// ---- The load of a supplier ----------------------------------------------------------------------

void Proveedores::MuestraProveedor(const db::Recordset& rs)
{
    const auto campo = [&rs](const char* nombre) { return rs.value(QString::fromLatin1(nombre)); };
    const auto texto = [&](const char* nombre) { return MenuModulo::NzTexto(campo(nombre)); };
    origen = MenuModulo::NzLargo(campo("PRO_TipoProveedor"));
    // The screen takes 1 to 3 and shows anything else as 0, while origen keeps the value as it was
    // stored.
    pantalla.origen = origen >= 1 && origen <= 3 ? origen : 0;
    pantalla.caja[Clave] = texto("PRO_Clave");
    for (const TextoColumna& t : kTextos)
        pantalla.caja[t.caja] = texto(t.columna);
    pantalla.caja[Moneda] = texto("PRO_TipoMoneda");
    db::Recordset moneda =
        gCnn.execute(QStringLiteral("SELECT TIM_Descripcion FROM GEN_TipoMoneda WHERE TIM_Clave = ?"),
                     {MenuModulo::ValLargo(pantalla.caja.at(Moneda))});
    // A stored code missing from the catalog does not stop the load; the label says so instead.
    pantalla.label2 = moneda.eof() ? QStringLiteral("NO EXISTE") : MenuModulo::NzTexto(moneda.value(0));
    const QDateTime alta = MenuModulo::NzFecha(campo("PRO_FechaAlta"));
    pantalla.caja[FechaAlta] = alta.isValid() ? alta.date().toString(kFormatoFecha) : QString();
    const QString cuentaGuardada = texto("PRO_CuentaContab");
    if (conEnlace) {
        pantalla.segmentos = ModContabilidad::SegmentosDeCodigo(cuentaGuardada, ModContabilidad::tipoCuenta);
        pantalla.lblCuenta = cuentaGuardada.isEmpty() ? QString() : ModContabilidad::NombreCuenta(Cuenta());
    } else {
        pantalla.cuentaTexto = cuentaGuardada;
        pantalla.lblCuenta.clear();
    }
    pantalla.tipo = MenuModulo::NzLargo(campo("PRO_Tipo"));
    pantalla.grupo = MenuModulo::NzLargo(campo("PRO_Grupo"));
    pantalla.estado = MenuModulo::NzLargo(campo("PRO_EntidadFed"));
    pantalla.label3 = texto("PRO_EntidadFed");
    for (const Termino& t : kTerminos)
        pantalla.caja2[t.caja] = numeroTexto(campo(t.columna));
    // Any value other than 0 in PRO_TipoPago shows as credit.
    pantalla.credito = MenuModulo::NzLargo(campo("PRO_TipoPago")) != 0;
    const int retencion = MenuModulo::NzLargo(campo("PRO_Retencion"));
    pantalla.caja[Retencion] = QString::number(retencion);
    pantalla.label10.clear();
    // 0 means no retention, so its label stays empty and no query is made.
    if (retencion > 0) {
        db::Recordset r = gCnn.execute(
            QStringLiteral("SELECT TII_Descripcion FROM GEN_TipoImpuesto WHERE TII_Clave = ?"), {retencion});
        pantalla.label10 = r.eof() ? QStringLiteral("NO EXISTE") : MenuModulo::NzTexto(r.value(0));
    }
    // Used up by this load, so that a later one does not change the default button unless it is
    // raised again.
    if (botonPendiente) {
        pantalla.barra.btnDefault = 9;
        botonPendiente = false;
    }
    // Taken once the key box is filled, and in the same numeric form that ValidaCaja compares
    // with. Leaving the key untouched then reloads nothing.
    claveMostrada.Muestra(QString::number(NumeroClave()));
    pantalla.foco = PantallaProveedor::kBarra;
}

// Empties the boxes for another capture. mensajeAlta ends lowered, so a caller starting a new
// supplier must raise it after this call.
void Proveedores::LimpiaPantalla()
{
    // With no key remembered, typing the former one again reads its supplier instead of being
    // taken as already shown.
    claveMostrada.Olvida();
    for (int i : kLimpias)
        pantalla.caja[i].clear();
    pantalla.label10.clear();
    for (QString& t : pantalla.caja2)
        t.clear();
    pantalla.lblCuenta.clear();
    // The segments are emptied but not removed, so their number keeps matching the levels of the
    // account mask.
    for (QString& s : pantalla.segmentos)
        s.clear();
    pantalla.cuentaTexto.clear();
    pantalla.mensajeAlta = false;
    pantalla.caja[FechaAlta] = QDate::currentDate().toString(kFormatoFecha);
    proponeMoneda();
}

// A new supplier starts with the currency last shown when it is one of the catalog's, else with
// the catalog's first: a supplier stored without one never leaves its "0" for the next to inherit.
void Proveedores::proponeMoneda()
{
    const qint32 actual = MenuModulo::ValLargo(pantalla.caja.at(Moneda));
    // Abre leaves key 0 out of this list, so a currency of "0" matches nothing here and gives way
    // to the first one.
    for (const MonedaLista& m : monedas)
        if (m.clave == actual) return;
    if (monedas.isEmpty()) return;
    // The key and its description are replaced together, so the label keeps describing the code in
    // the box.
    pantalla.caja[Moneda] = QString::number(monedas.first().clave);
    pantalla.label2 = monedas.first().descripcion;
}

} // namespace talvero
