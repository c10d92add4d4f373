// The grid catalog's editing: what each grid event does — the commit of a cell with its checks
// and the write of a complete row, the row-change check, leaving a column or a row, and the keys.
#include "catalogs/catalogorejilla.h"

#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"

namespace talvero {

namespace {

constexpr int kEnter = 13, kEsc = 27, kIzquierda = 37, kArriba = 38, kDerecha = 39, kAbajo = 40, kSupr = 46;
constexpr int kRetroceso = 8;
constexpr int kF3 = 114;
constexpr int kSinTecla = 48; // UltimaTecla when no arrow was handled

} // namespace

// ---- Moves -----------------------------------------------------------------------------------

// The next visible column after `desde` going `paso` (+1 or -1); -1 when there is none.
int CatalogoRejilla::columnaVisible(int desde, int paso) const
{
    for (int c = desde + paso; c >= 0 && c < def_.columnas.size(); c += paso)
        if (def_.columnas.at(c).ancho > 0) return c;
    return -1;
}

bool CatalogoRejilla::MueveComoUsuario(int r, int c)
{
    rehusada_ = false;
    rejilla_.TerminaEdicion();
    if (std::exchange(rehusada_, false)) return false; // a refused commit keeps the user in the cell
    const int r0 = rejilla_.Renglon();
    const int c0 = rejilla_.Columna();
    if (r != r0) {
        bool cancelar = false;
        AntesDeCambiarRenglon(r, cancelar);
        if (cancelar) return false;
    }
    rejilla_.Coloca(r, c);
    if (c != c0) AlDejarColumna(c0);
    if (r != r0) AlDejarRenglon(r0);
    return true;
}

// Past the last column: the first column of the next row.
void CatalogoRejilla::celdaSiguiente()
{
    const int r = rejilla_.Renglon();
    int c = columnaVisible(rejilla_.Columna(), +1);
    int destino = r;
    if (c < 0) {
        c = columnaVisible(-1, +1);
        destino = r + 1;
        if (destino >= rejilla_.Renglones()) {
            rejilla_.TerminaEdicion();
            return;
        }
    }
    MueveComoUsuario(destino, c);
}

// Before the first column: the last column of the previous row.
void CatalogoRejilla::celdaAnterior()
{
    const int r = rejilla_.Renglon();
    int c = columnaVisible(rejilla_.Columna(), -1);
    int destino = r;
    if (c < 0) {
        c = columnaVisible(def_.columnas.size(), -1);
        destino = r - 1;
        if (destino < 0) {
            rejilla_.TerminaEdicion();
            return;
        }
    }
    MueveComoUsuario(destino, c);
}

// ---- Edit start and end ------------------------------------------------------------------------

void CatalogoRejilla::AlIniciarEdicion(int r, int c)
{
    enEdicion_ = true;
    rehusada_ = false;
    // A written row remembers its key before it is changed; a new row has none to remember (the
    // key it was proposed is no row of the table, and must never stand for one).
    if (c == colClave_ && colGuardada_ >= 0 && !EsNuevo(r))
        rejilla_.FijaTexto(r, colGuardada_, QString::number(ClaveDe(r)));
}

void CatalogoRejilla::AlTerminarEdicion()
{
    enEdicion_ = false;
}

// ---- Commit of a cell ---------------------------------------------------------------------------

// A refused commit: the cell keeps its value, the cursor stays in it, and the editor opens
// again on what was typed, selected, to be corrected or replaced at once.
bool CatalogoRejilla::rehusa(bool& cancelar, const QString& tecleado)
{
    cancelar = true;
    rehusada_ = true;
    tecleo_ = false;
    ventana_.FocoARejilla();
    rejilla_.ReabreEdicion(tecleado);
    return true;
}

void CatalogoRejilla::AlConfirmarCelda(int r, int c, bool& cancelar)
{
    const ColumnaCatalogo& col = def_.columnas.at(c);
    const int actual = rejilla_.Renglon();
    const QString tecleado = textoForzado_ ? *textoForzado_ : rejilla_.TextoEdicion();
    QString valor = tecleado;
    ponValoresFijos(r);

    if (c == colClave_) {
        const int k = int(rGenerales::Val(valor));
        if (k > def_.limiteClave && def_.refusaSobreLimite) {
            MsgBox(def_.textoLimite, def_.estiloLimite, def_.tituloLimite);
            rehusa(cancelar, tecleado);
            return;
        }
        if (k < 1) {
            // A described row keeps its key without a word; the column change that follows
            // brings the cursor back to the key (UltimaTecla 39).
            if (!descripcion(actual).isEmpty()) {
                tecleo_ = false;
                ultimaTecla_ = kDerecha;
                cancelar = true;
                rejilla_.Redibuja();
                ventana_.FocoARejilla();
            }
            return;
        }
        const bool sinDuplicados = def_.duplicadoConOmiteAviso && omiteAviso_;
        for (int i = 0; !sinDuplicados && i <= registros_ && i < rejilla_.Renglones(); ++i) {
            if (i == actual || ClaveDe(i) != k) continue;
            MsgBox(def_.duplicado.texto + QString::number(k) + QStringLiteral(" anteriormente, Verifique..."),
                   def_.duplicado.estilo, def_.duplicado.titulo);
            rehusa(cancelar, tecleado);
            return;
        }
    } else if (c == colDesc_) {
        valor = valor.trimmed();
        if (valor.isEmpty()) {
            if (omiteAviso_) {
                omiteAviso_ = false;
            } else {
                AvisaFaltaDescripcion();
                omiteAviso_ = false;
                rehusa(cancelar, tecleado);
                return;
            }
        }
    } else if (!col.falta.texto.isEmpty() && valor.trimmed().isEmpty()) {
        AvisaFalta(c);
        rehusa(cancelar, tecleado);
        return;
    }
    if (col.valida && !col.valida(*this, r, valor)) {
        rehusa(cancelar, tecleado);
        return;
    }

    if (!enEdicion_) return;
    enEdicion_ = false;
    // A written row is written again by every commit of one of its cells.
    if (!RenglonCompleto(r, c, valor)) return;
    if (col.confirma && !col.confirma(*this, r, valor)) {
        cancelar = true;
        return;
    }
    if (col.tipo == TipoColumna::Activo) {
        if (EsNuevo(r)) return; // the cell takes the click; the row goes with the rest of it
        // The cell still shows the value before the click: the save sends its inverse.
        columnaInvertida_ = c;
        GuardaCatalogo(r, 3, 0);
        return;
    }
    if (col.tipo == TipoColumna::Texto) valor = valor.trimmed();
    rejilla_.FijaTexto(r, c, valor);
    cancelar = true; // the cell holds what was written
    // A new row is written as a whole, once the clerk leaves it (EscribeNuevo).
    if (EsNuevo(r)) return;
    GuardaCatalogo(r, 3, 0);
    if (c == colClave_) {
        if (errorGuardar_) {
            errorGuardar_ = false;
            if (colGuardada_ >= 0) rejilla_.FijaTexto(r, c, texto(r, colGuardada_));
            ventana_.FocoARejilla();
        }
    } else if (col.formato && !errorGuardar_) {
        rejilla_.FijaTexto(r, c, col.formato(valor));
    }
}

// ---- Moving between rows -------------------------------------------------------------------------

void CatalogoRejilla::AntesDeCambiarRenglon(int destino, bool& cancelar)
{
    const int actual = rejilla_.Renglon();
    // Leaving a new row the clerk completed writes it; one the table refuses keeps him there.
    if (actual != destino && !EscribeNuevo(actual)) {
        cancelar = true;
        return;
    }
    if (ClaveDe(destino) == 0 && descripcion(destino).isEmpty()) return;
    if (!llenando_) {
        const bool completo = ClaveDe(actual) > 0 && !descripcion(actual).isEmpty();
        // A blank row has nothing to lose: the cursor may always leave it (it waits on the
        // blank new-row position after the load, and a click on a record must reach it).
        const bool enBlanco = ClaveDe(actual) == 0 && descripcion(actual).isEmpty();
        if (!completo && !enBlanco && !(registros_ == 0 && rejilla_.Renglones() == 0)) {
            cancelar = true;
            return;
        }
    }
    cambioRenglon_ = true;
    if (barraNavegando()) ventana_.HabilitaBarra(false);
}

void CatalogoRejilla::AlPulsarCelda(int r, int, bool& cancelar)
{
    if (r < registros_) return;
    cancelar = true;
    MueveComoUsuario(registros_, colClave_);
}

// The hint of the current column; on the key column of a row without key (outside a row change)
// a new row starts. On the active column its cell turns white: the text after a column change,
// the background after a row change.
void CatalogoRejilla::pistaDeColumna(bool porRenglon)
{
    const int r = rejilla_.Renglon();
    const int c = rejilla_.Columna();
    if (c < 0 || c >= def_.columnas.size()) return;
    const ColumnaCatalogo& col = def_.columnas.at(c);
    const bool propias = porRenglon && !col.pistaRenglon.isEmpty();
    const QString& plana = propias ? col.pistaRenglon : col.pista;
    const QString& conValor = propias ? col.pistaRenglonConValor : col.pistaConValor;
    switch (col.tipo) {
    case TipoColumna::Clave:
        if (ClaveDe(r) > 0) {
            ventana_.Pista(conValor);
        } else {
            ventana_.Pista(plana);
            if (!cambioRenglon_) Alta();
        }
        break;
    case TipoColumna::Activo:
        ventana_.Pista(col.pista);
        if (porRenglon)
            rejilla_.FijaColorFondo(r, c, colores::kBlanco);
        else
            rejilla_.FijaColorTexto(r, c, colores::kBlanco);
        break;
    default:
        ventana_.Pista(texto(r, c).trimmed().isEmpty() || conValor.isEmpty() ? plana : conValor);
        break;
    }
}

bool CatalogoRejilla::faltaEn(int r, int c) const
{
    if (c == colDesc_) return descripcion(r).isEmpty();
    return c >= 0 && c < def_.columnas.size() && !def_.columnas.at(c).falta.texto.isEmpty() &&
           texto(r, c).trimmed().isEmpty();
}

void CatalogoRejilla::quitaRenglonIncompleto(int r)
{
    borrando_ = true;
    rejilla_.QuitaRenglon(r);
    borrando_ = false;
    cambioRenglon_ = false;
    tecleo_ = false;
}

void CatalogoRejilla::AlDejarColumna(int dejada)
{
    AjustaRenglones();
    const int r = rejilla_.Renglon();
    // A number shows its format again once the cursor leaves it (a value typed and not saved too).
    if (const ColumnaCatalogo& dejadaCol = def_.columnas.value(dejada);
        !enAlta_ && dejadaCol.tipo == TipoColumna::Numero && dejadaCol.formato && !texto(r, dejada).trimmed().isEmpty())
        rejilla_.FijaTexto(r, dejada, dejadaCol.formato(texto(r, dejada)));
    if (colActivo_ >= 0) rejilla_.FijaColorFondo(r, colActivo_, def_.colorActivo);
    pistaDeColumna(false);
    if (tecleo_) {
        tecleo_ = false;
        rejilla_.FijaColorTexto(r, dejada, colores::kAzul);
        rejilla_.FijaColorFondo(r, dejada, colores::kCian);
    }
    const int actual = rejilla_.Renglon();
    if (rejilla_.Columna() == colDesc_ && ultimaTecla_ == kDerecha) {
        ultimaTecla_ = kSinTecla;
        rejilla_.Coloca(actual, colClave_);
        return;
    }
    if (!enAlta_ && dejada == colClave_ && ClaveDe(actual) == 0 && registros_ > 0) {
        if (actual == registros_) {
            rejilla_.Coloca(actual, colClave_);
            rejilla_.FijaColorCursor(colores::kCianClaro);
            rejilla_.Redibuja();
            ventana_.FocoABarra();
        } else {
            quitaRenglonIncompleto(actual);
            AjustaRenglones();
        }
        return;
    }
    if (!barraNavegando() && !descripcion(actual).isEmpty()) ventana_.HabilitaBarra(true);
}

void CatalogoRejilla::AlDejarRenglon(int dejado)
{
    if (colActivo_ >= 0) rejilla_.FijaColorFondo(dejado, colActivo_, def_.colorActivo);
    pistaDeColumna(true);
    if (rejilla_.Renglon() >= registros_) {
        rejilla_.Coloca(registros_, colClave_);
        ventana_.FocoARejilla();
        return;
    }
    AjustaRenglones();
    if (tecleo_) {
        tecleo_ = false;
        rejilla_.FijaColorTexto(dejado, rejilla_.Columna(), colores::kAzul);
        rejilla_.FijaColorFondo(dejado, rejilla_.Columna(), colores::kCian);
    }
    if (descripcion(dejado).isEmpty() || ClaveDe(dejado) == 0) {
        quitaRenglonIncompleto(dejado);
        if (dejado == rejilla_.Renglones()) rejilla_.AgregaRenglon();
        AjustaRenglones();
    }
    if (!barraNavegando() && !descripcion(rejilla_.Renglon()).isEmpty()) ventana_.HabilitaBarra(true);
}

void CatalogoRejilla::AntesDeBorrarRenglon(int, bool& cancelar)
{
    if (borrando_) return;
    cancelar = true;
    Baja();
}

// ---- Keys ------------------------------------------------------------------------------------

void CatalogoRejilla::TeclaEnEdicion(int& tecla)
{
    if (tecla == kF3 && !def_.columnas.value(rejilla_.Columna()).busquedaF3.DabaseName.isEmpty()) {
        tecla = 0;
        rejilla_.CancelaEdicion();
        BuscaEnColumna();
        return;
    }
    if (tecla != kEnter) return;
    tecla = 0;
    celdaSiguiente();
}

void CatalogoRejilla::CaracterEnEdicion(int& caracter)
{
    const int c = rejilla_.Columna();
    const ColumnaCatalogo col = def_.columnas.value(c);
    const TipoColumna tipo = col.tipo;
    if (caracter == kEnter) {
        caracter = 0; // Enter was handled as the key went down
        return;
    }
    if (tipo == TipoColumna::Clave) {
        if (caracter == kRetroceso || (caracter >= '0' && caracter <= '9')) {
            tecleo_ = true;
        } else {
            tecleo_ = false;
            caracter = 0;
        }
    } else if (tipo == TipoColumna::Numero) {
        const QString permitidos = col.caracteres.isEmpty() ? QStringLiteral("0123456789.,") : col.caracteres;
        if (caracter == kRetroceso || permitidos.contains(QChar(caracter))) {
            tecleo_ = col.marcaTecleo;
        } else {
            tecleo_ = false;
            caracter = 0;
        }
    } else if (col.marcaTecleo) {
        tecleo_ = true;
    }
    if (tecleo_ && barraNavegando()) ventana_.HabilitaBarra(false);
}

void CatalogoRejilla::TeclaEnRejilla(int& tecla)
{
    ultimaTecla_ = kSinTecla;
    const int r = rejilla_.Renglon();
    const int c = rejilla_.Columna();
    // The arrows wrap between rows: Right on the last column to the key of the next row, Left
    // on the key to the last column of the previous one. The key is consumed, so the grid
    // makes no move of its own after the wrap.
    if (tecla == kDerecha && c == columnaVisible(def_.columnas.size(), -1)) {
        tecla = 0;
        celdaSiguiente();
        return;
    }
    if (tecla == kIzquierda && c == colClave_) {
        tecla = 0;
        if (def_.columnaIzquierda >= 0 && r > 0)
            MueveComoUsuario(r - 1, def_.columnaIzquierda);
        else
            celdaAnterior();
        return;
    }
    if (tecla == kF3) {
        if (!def_.columnas.value(c).busquedaF3.DabaseName.isEmpty()) {
            tecla = 0;
            BuscaEnColumna();
        }
        return;
    }
    if (tecla == kAbajo && r != registros_ && ClaveDe(r + 1) == 0) {
        tecla = 0;
        MueveComoUsuario(registros_, colClave_);
        ventana_.FocoARejilla();
        return;
    }
    // Up or Down leave the new-row position: a row that holds only a key goes, with no call.
    if ((tecla == kArriba || tecla == kAbajo) && r == registros_ && descripcion(r).isEmpty() && ClaveDe(r) != 0) {
        quitaRenglonIncompleto(r);
        AjustaRenglones();
        return;
    }
    if ((!def_.teclasConTextoEdicion && !rejilla_.TextoEdicion().isEmpty()) || tecla == kSupr) return;
    if ((tecla == kEnter || tecla == kDerecha) && faltaEn(r, c)) {
        // The cursor stays on the empty cell.
        tecla = 0;
        AvisaFalta(c);
        ventana_.FocoARejilla();
        return;
    }
    if ((tecla == kEsc || tecla == kIzquierda || tecla == kArriba || tecla == kAbajo) &&
        (descripcion(r).isEmpty() || ClaveDe(r) == 0)) {
        ventana_.FocoARejilla();
        quitaRenglonIncompleto(r);
        AjustaRenglones();
    }
}

void CatalogoRejilla::CaracterEnRejilla(int& caracter)
{
    if (caracter == kEnter) {
        caracter = 0;
        if (!(registros_ == 0 && ClaveDe(rejilla_.Renglon()) == 0)) celdaSiguiente();
        return;
    }
    if (caracter != kEsc) return;
    caracter = 0;
    // Esc outside a cell's edit closes the window from any cell, as from every window's first
    // field; the unload asks first when a row typed and not written would be lost, or when the
    // catalog is empty.
    ventana_.Cierra();
}

void CatalogoRejilla::BuscaEnColumna()
{
    const int r = rejilla_.Renglon();
    const int c = rejilla_.Columna();
    const LocalizarCampos campos = def_.columnas.value(c).busquedaF3;
    if (campos.DabaseName.isEmpty()) return;
    const QString codigo = ventana_.LocalizaTexto(campos, QString()).trimmed();
    if (codigo.isEmpty() || codigo == QStringLiteral("0")) return;
    // As if typed: the edit starts, the commit checks and writes, and the cell takes the code
    // unless the commit refused it.
    AlIniciarEdicion(r, c);
    textoForzado_ = codigo;
    bool cancelar = false;
    AlConfirmarCelda(r, c, cancelar);
    textoForzado_.reset();
    if (!cancelar) rejilla_.FijaTexto(r, c, codigo);
    AlTerminarEdicion();
    ventana_.FocoARejilla();
}

void CatalogoRejilla::AlRecibirFoco()
{
    ventana_.Pista(def_.pistasFoco.value(rejilla_.Columna()));
}

void CatalogoRejilla::AlPerderFoco()
{
    ventana_.Pista(QString());
}

} // namespace talvero
