// The grid catalog's data side: the procedure call of one row (list, save, delete), the count
// that follows every call, filling the grid, and the window's life (load, activation, unload).
#include "catalogs/catalogorejilla.h"

#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/globales.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

#include <QHash>
#include <algorithm>
#include <utility>

namespace talvero {

namespace {

const QString kSalto = QStringLiteral("\r\n");
const QString kTituloAcceso = QStringLiteral("Error de Acceso a la Base de Datos");

int comoEntero(const QString& texto)
{
    return int(rGenerales::Val(texto));
}

// The highest keys that outlive their windows, by window and parent.
QHash<QString, int>& ultimasClaves()
{
    static QHash<QString, int> claves;
    return claves;
}

} // namespace

int DefinicionCatalogo::columnaDe(TipoColumna tipo) const
{
    for (int c = 0; c < columnas.size(); ++c)
        if (columnas.at(c).tipo == tipo) return c;
    return -1;
}

ColumnaCatalogo Columna(TipoColumna tipo, const QString& campo, const QString& encabezado, int ancho, int largo,
                        bool requerida)
{
    ColumnaCatalogo c;
    c.tipo = tipo;
    c.campo = campo;
    c.encabezado = encabezado;
    c.ancho = ancho;
    c.largo = largo;
    c.requerida = requerida;
    return c;
}

int DefinicionCatalogo::columnaDescripcion() const
{
    for (int c = 0; c < columnas.size(); ++c)
        if (columnas.at(c).tipo == TipoColumna::Texto && columnas.at(c).requerida) return c;
    return -1;
}

QString DefinicionCatalogo::consultaConteoEfectiva() const
{
    if (!consultaConteo.isEmpty()) return consultaConteo;
    const QString clave = columnas.value(columnaDe(TipoColumna::Clave)).campo.toUpper();
    return QStringLiteral("SELECT COUNT(%1) AS REGISTROS, MAX(%1) as ULTCLAVE FROM %2 WHERE %1 <> 0").arg(clave, tabla);
}

CatalogoRejilla::CatalogoRejilla(DefinicionCatalogo definicion, RejillaCatalogo& rejilla, VentanaCatalogo& ventana)
    : def_(std::move(definicion)), rejilla_(rejilla), ventana_(ventana)
{
    colClave_ = def_.columnaDe(TipoColumna::Clave);
    colDesc_ = def_.columnaDescripcion();
    colActivo_ = def_.columnaDe(TipoColumna::Activo);
    colGuardada_ = def_.columnaDe(TipoColumna::ClaveGuardada);
    minRenglones_ = def_.minRenglones;
    Inicializa();
}

int CatalogoRejilla::ClaveDe(int r) const
{
    return comoEntero(texto(r, colClave_));
}

int CatalogoRejilla::ClaveGuardadaDe(int r) const
{
    return colGuardada_ < 0 ? 0 : comoEntero(texto(r, colGuardada_));
}

QString CatalogoRejilla::llaveRecuerdo() const
{
    QStringList partes{def_.ventana};
    for (const QVariant& p : padres_)
        partes << p.toString();
    return partes.join(u'|');
}

void CatalogoRejilla::OlvidaUltimasClaves()
{
    ultimasClaves().clear();
}

void CatalogoRejilla::FijaPadres(const QVariantList& padres)
{
    padres_ = padres;
    if (def_.recuerdaUltimaClave) ultimaClave_ = ultimasClaves().value(llaveRecuerdo());
}

QString CatalogoRejilla::descripcion(int r) const
{
    return colDesc_ < 0 ? QString() : texto(r, colDesc_).trimmed();
}

bool CatalogoRejilla::EsNuevo(int r) const
{
    return colGuardada_ >= 0 ? ClaveGuardadaDe(r) == 0 : r >= registros_;
}

bool CatalogoRejilla::EscribeNuevo(int r)
{
    if (llenando_ || r < 0 || r >= rejilla_.Renglones() || !EsNuevo(r) || !RenglonCompleto(r)) return true;
    GuardaCatalogo(r, 3, 0);
    if (!std::exchange(errorGuardar_, false)) return true;
    ventana_.FocoARejilla();
    return false;
}

bool CatalogoRejilla::HayNuevoSinEscribir() const
{
    const int r = registros_;
    if (r >= rejilla_.Renglones() || !EsNuevo(r)) return false;
    for (int c = 0; c < def_.columnas.size(); ++c) {
        const ColumnaCatalogo& col = def_.columnas.at(c);
        if ((col.tipo == TipoColumna::Texto || col.tipo == TipoColumna::Numero) && col.valorFijo.isEmpty() &&
            !texto(r, c).trimmed().isEmpty())
            return true;
    }
    return false;
}

// The table already holds the row's key (another workstation wrote it since the grid was read,
// or the grid shows only some of its rows): a new row, or a key changed, must not take it.
bool CatalogoRejilla::claveOcupada(int clave) const
{
    const QString campo = def_.columnas.at(colClave_).campo;
    db::Recordset rs = gCnn.execute(def_.consultaConteoEfectiva() + QStringLiteral(" AND %1 = ?").arg(campo),
                                    def_.valoresConteo + padres_ + QVariantList{clave});
    return !rs.eof() && MenuModulo::NzLargo(rs.value(QStringLiteral("Registros"))) > 0;
}

bool CatalogoRejilla::RenglonCompleto(int r, int columnaNueva, const QString& valorNuevo) const
{
    const auto valor = [&](int c) { return c == columnaNueva ? valorNuevo : texto(r, c); };
    if (comoEntero(valor(colClave_)) <= 0) return false;
    for (int c = 0; c < def_.columnas.size(); ++c)
        if (def_.columnas.at(c).requerida && valor(c).trimmed().isEmpty()) return false;
    return true;
}

// ---- The procedure ---------------------------------------------------------------------------

QVariant CatalogoRejilla::valorParametro(const ParametroCatalogo& p, int r, int accion, int orden, int invertida) const
{
    switch (p.fuente) {
    case FuenteParametro::Accion:
        return accion;
    case FuenteParametro::Clave:
        return ClaveDe(r);
    case FuenteParametro::ClaveAnterior: {
        const int guardada = colGuardada_ < 0 ? 0 : comoEntero(texto(r, colGuardada_));
        return guardada == 0 ? ClaveDe(r) : guardada;
    }
    case FuenteParametro::Columna: {
        const QString valor = texto(r, p.columna);
        if (def_.columnas.value(p.columna).tipo == TipoColumna::Numero)
            return QVariant::fromValue(rGenerales::QuitaComas(valor));
        return p.largo > 0 ? valor.left(p.largo) : valor;
    }
    case FuenteParametro::Activo: {
        const int columna = p.columna >= 0 ? p.columna : colActivo_;
        const bool activo = columna >= 0 && comoEntero(texto(r, columna)) != 0;
        return invertida >= 0 && invertida == columna ? !activo : activo;
    }
    case FuenteParametro::Empresa:
        return gEmpClave;
    case FuenteParametro::Orden:
        return orden;
    case FuenteParametro::Padre:
        return padres_.value(p.columna);
    case FuenteParametro::Constante:
        return p.valor;
    }
    return {};
}

void CatalogoRejilla::GuardaCatalogo(int renglon, int accion, int orden)
{
    GLOBALES::LiberaRecordset();
    const bool escritura = accion == 3 || accion == 4;
    // A failure belongs to the call that had it: a later save that succeeds never reads an
    // earlier one's (which would put a stale key back into the grid).
    if (escritura) errorGuardar_ = false;
    const int invierte = std::exchange(columnaInvertida_, -1);
    // A window's own check may stop the call (it has said why; it marks the save as failed when
    // the grid must show the stored values again).
    if (escritura && def_.antesDeEscribir && !def_.antesDeEscribir(*this, renglon, accion)) return;
    QVariantList valores;
    for (const ParametroCatalogo& p : def_.parametros)
        valores << valorParametro(p, renglon, accion, orden, invierte);
    llamadas_ << Llamada{accion, valores};

    try {
        if (escritura) {
            db::Transaccion transaccion(gCnn);
            // The save of a key the row did not have writes a row of its own: it never takes
            // over another row of that key (the procedure would overwrite it). Without a
            // stored-key column only a new row brings a key of its own; a written row is
            // rewritten under the key it holds.
            const bool claveNueva = colGuardada_ >= 0 ? ClaveDe(renglon) != ClaveGuardadaDe(renglon) : EsNuevo(renglon);
            if (accion == 3 && claveNueva && claveOcupada(ClaveDe(renglon))) {
                transaccion.rollback();
                errorGuardar_ = true;
                tecleo_ = false;
                MsgBox(def_.duplicado.texto + QString::number(ClaveDe(renglon)) +
                           QStringLiteral(" anteriormente, Verifique..."),
                       def_.duplicado.estilo, def_.duplicado.titulo);
                return;
            }
            gCnn.callProcedure(def_.procedimiento, valores);
            transaccion.commit();
            if (colGuardada_ >= 0) rejilla_.FijaTexto(renglon, colGuardada_, QString::number(ClaveDe(renglon)));
            if (def_.despuesDeEscribir) def_.despuesDeEscribir(*this, renglon, accion, valores);
        } else {
            lista_ = gCnn.callProcedure(def_.procedimiento, valores);
        }
        leeConteo();
    } catch (const std::exception& fallo) {
        if (escritura) errorGuardar_ = true;
        reportaError(fallo, accion);
    }
}

void CatalogoRejilla::leeConteo()
{
    db::Recordset rs = gCnn.execute(def_.consultaConteoEfectiva(), def_.valoresConteo + padres_);
    if (rs.eof()) return;
    registros_ = MenuModulo::NzLargo(rs.value(QStringLiteral("Registros")));
    ventana_.MuestraTotal(registros_);
    const QVariant ultima = rs.value(QStringLiteral("ULTCLAVE"));
    if (!def_.recuerdaUltimaClave) {
        ultimaClave_ = MenuModulo::NzLargo(ultima);
    } else if (registros_ > 0 && !ultima.isNull()) {
        // A count without rows keeps the highest key seen under this parent.
        ultimaClave_ = MenuModulo::NzLargo(ultima);
        ultimasClaves().insert(llaveRecuerdo(), ultimaClave_);
    }
    // Rows are never taken away here.
    if (registros_ < minRenglones_) {
        if (rejilla_.Renglones() < minRenglones_) rejilla_.FijaRenglones(minRenglones_);
    } else if (rejilla_.Renglones() < registros_) {
        rejilla_.FijaRenglones(registros_);
    }
    rs.close();
}

// The window's own report of a failed call: each error of the statement by its number (a
// reference ends the report), then a failure that is not the data layer's. A data-layer error
// is reported once, from its own list, not a second time as a run-time error.
void CatalogoRejilla::reportaError(const std::exception& fallo, int accion)
{
    const ErroresCatalogo& e = def_.errores;
    const auto* errorDb = dynamic_cast<const db::DbError*>(&fallo);
    const QList<db::ErrorInfo> errores = errorDb ? errorDb->errors() : QList<db::ErrorInfo>{};
    for (const db::ErrorInfo& error : errores) {
        if (error.nativeNumber == db::native::ReferenceViolated && (accion == 4 || e.referenciaEnGuardado)) {
            tecleo_ = false;
            MsgBox(def_.referencia.texto, def_.referencia.estilo, def_.referencia.titulo);
            if (e.referenciaTermina) return;
            continue;
        }
        if (error.nativeNumber == db::native::StatementTerminated)
            MsgBox(e.cancelado.texto, e.cancelado.estilo, e.cancelado.titulo);
        else
            MsgBox(QStringLiteral("Error número: ") + QString::number(error.nativeNumber) + QStringLiteral(", ") +
                       error.description,
                   e.estiloOtro, e.tituloOtro);
    }
    const GLOBALES::ErrorEjecucion ejecucion = GLOBALES::errorDeEjecucion(fallo);
    if (GLOBALES::esErrorDeDatos(ejecucion.numero)) return;
    MsgBox(QStringLiteral("Error número: ") + QString::number(ejecucion.numero) + QStringLiteral(", ") +
               ejecucion.descripcion,
           vbCritical, e.tituloEjecucion);
}

void CatalogoRejilla::LlenaRejilla()
{
    llenando_ = true;
    int i = 0;
    for (lista_.moveFirst(); lista_.isOpen() && !lista_.eof(); lista_.moveNext()) {
        const int clave = MenuModulo::NzLargo(lista_.value(def_.columnas.at(colClave_).campo));
        if (clave == 0) continue;
        while (rejilla_.Renglones() <= i)
            rejilla_.AgregaRenglon();
        for (int c = 0; c < def_.columnas.size(); ++c) {
            const ColumnaCatalogo& col = def_.columnas.at(c);
            QString valor;
            switch (col.tipo) {
            case TipoColumna::Clave:
            case TipoColumna::ClaveGuardada:
                valor = QString::number(clave);
                break;
            case TipoColumna::Activo:
                valor = MenuModulo::NzBooleano(lista_.value(col.campo)) ? QStringLiteral("1") : QStringLiteral("0");
                break;
            case TipoColumna::Texto:
            case TipoColumna::Numero:
                if (!col.valorFijo.isEmpty()) {
                    valor = col.valorFijo;
                    break;
                }
                valor = MenuModulo::NzTexto(lista_.value(col.campo));
                if (col.formato) valor = col.formato(valor);
                break;
            }
            rejilla_.FijaTexto(i, c, valor);
        }
        ++i;
    }
    GLOBALES::LiberaRecordset();
    lista_ = db::Recordset();
    rejilla_.Coloca(i > 0 ? i - 1 : 0, rejilla_.Columna());
    llenando_ = false;
    if (def_.despuesDeLlenar) def_.despuesDeLlenar(*this);
}

void CatalogoRejilla::LimpiaDesde(int r)
{
    for (int i = std::max(r, 0); i < rejilla_.Renglones(); ++i)
        for (int c = 0; c < def_.columnas.size(); ++c)
            if (!texto(i, c).isEmpty()) rejilla_.FijaTexto(i, c, QString());
}

void CatalogoRejilla::ponValoresFijos(int r)
{
    for (int c = 0; c < def_.columnas.size(); ++c)
        if (!def_.columnas.at(c).valorFijo.isEmpty()) rejilla_.FijaTexto(r, c, def_.columnas.at(c).valorFijo);
}

void CatalogoRejilla::AjustaRenglones()
{
    if (rejilla_.Renglones() < minRenglones_)
        rejilla_.FijaRenglones(minRenglones_);
    else if (registros_ > rejilla_.Renglones())
        rejilla_.FijaRenglones(registros_);
    if (colActivo_ < 0) return;
    for (int r = 0; r <= 20 && r < rejilla_.Renglones(); ++r)
        rejilla_.FijaColorFondo(r, colActivo_, def_.colorActivo);
}

void CatalogoRejilla::AvisaFaltaDescripcion()
{
    AvisaFalta(colDesc_);
}

void CatalogoRejilla::AvisaFalta(int c)
{
    const MensajeCatalogo& m = c == colDesc_ ? def_.faltaDescripcion : def_.columnas.at(c).falta;
    tecleo_ = false;
    omiteAviso_ = true;
    MsgBox(m.texto, m.estilo, m.titulo);
}

int CatalogoRejilla::LocalizaClave(const QString& texto)
{
    if (!def_.busquedaSinFocoPrevio) ventana_.FocoARejilla();
    LocalizarCampos campos = def_.busqueda;
    if (campos.FldFind > 1) {
        // The rows under the window's parents only.
        campos.FldSVal = padres_.value(0);
        campos.FldSSVal = padres_.value(1);
        campos.FldSSSVal = padres_.value(2);
    } else {
        campos.FldSCve.clear();
        campos.FldFind = 1;
    }
    const int codigo = ventana_.Localiza(campos, texto);
    GLOBALES::LiberaRecordset();
    return codigo;
}

// ---- The window's life -------------------------------------------------------------------------

void CatalogoRejilla::Inicializa()
{
    errorGuardar_ = false;
    borrando_ = false;
    enAlta_ = false;
}

void CatalogoRejilla::Carga()
{
    minRenglones_ = def_.minRenglones;
    ordenElegido_ = 0;
    if (def_.recuerdaUltimaClave) ultimaClave_ = ultimasClaves().value(llaveRecuerdo());
    AjustaRenglones();
    rejilla_.Coloca(0, 0);
    GuardaCatalogo(0, 0, 0);
    cambioRenglon_ = true;
    LlenaRejilla();
    cargaFinal();
}

// A window that lists at every activation shows the table as it is now: a row typed and not
// saved is dropped, and no row of an earlier list stays below the records.
void CatalogoRejilla::Activa()
{
    if (!def_.leeAlActivar) return;
    Inicializa();
    Carga();
    LimpiaDesde(registros_);
}

// With records the cursor waits on the new-row position and the focus on the toolbar, whose
// default button Otro starts a new row on Enter; without records the grid takes the focus.
void CatalogoRejilla::cargaFinal()
{
    if (registros_ > 0) {
        while (rejilla_.Renglones() <= registros_)
            rejilla_.AgregaRenglon();
        rejilla_.Coloca(registros_, colClave_);
        rejilla_.FijaColorCursor(colores::kCianClaro);
        rejilla_.Redibuja();
        rejilla_.CancelaEdicion();
        cambioRenglon_ = false;
        ventana_.FocoABarra();
    } else {
        cambioRenglon_ = false;
        ventana_.FocoARejilla();
    }
}

bool CatalogoRejilla::PuedeCerrar(bool visible)
{
    ventana_.Pista(QString());
    // A new row typed and not written goes with the window: the clerk is asked first.
    if (visible && registros_ > 0 && HayNuevoSinEscribir() &&
        MsgBox(def_.preguntaSalir.texto, def_.preguntaSalir.estilo, def_.preguntaSalir.titulo) != vbYes) {
        ventana_.FocoARejilla();
        return false;
    }
    if (registros_ == 0 && !def_.preguntaSalirVacio.isEmpty() && (visible || !def_.salirVacioSoloVisible)) {
        ventana_.FocoARejilla();
        if (MsgBox(def_.preguntaSalirVacio, def_.estiloSalirVacio, def_.tituloSalirVacio) == vbNo) {
            rejilla_.Coloca(0, 0);
            ventana_.FocoARejilla();
            return false;
        }
    } else if (def_.puedeCerrar && !def_.puedeCerrar(*this)) {
        return false;
    }
    GLOBALES::LiberaRecordset();
    return true;
}

void CatalogoRejilla::OrdenaPorClave()
{
    OrdenaPor(0);
}

void CatalogoRejilla::OrdenaPorDescripcion()
{
    OrdenaPor(1);
}

void CatalogoRejilla::OrdenaPor(int orden)
{
    if (!escribeNuevoAntes()) return;
    ordenElegido_ = orden;
    GuardaCatalogo(0, 10, orden);
    LlenaRejilla();
    ventana_.FocoARejilla();
}

} // namespace talvero
