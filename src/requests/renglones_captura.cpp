// The line rules the request and the fuel order share (renglones_captura.h).
#include "requests/renglones_captura.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"

#include <QVarLengthArray>

namespace talvero::RenglonesCaptura {

namespace {

// Grid widths are in twips. At 180 per digit a four-digit level is 720 wide, the same width
// PreparaRejilla gives a level when the accounting link is off.
constexpr int kTwipsPorCaracter = 180;

// A level of one or two digits makes a column of at most 360 twips, so it gets the short heading:
// level 3 reads "N3" with two digits and "Niv 3" with three.
QString encabezadoNivel(int nivel, int digitos)
{
    return digitos > 2 ? QStringLiteral("Niv %1").arg(nivel) : QStringLiteral("N%1").arg(nivel);
}

// A level of the proposed account padded to its digits.
QString segmentoDeNivel(const QVariant& valor, int nivel)
{
    // Levels count from 1 and the list from 0. A level outside the list gives 0 digits, and the
    // text then comes back unpadded instead of the list being read past its ends.
    const int digitos = nivel >= 1 && nivel <= gNivelesCuenta.size() ? gNivelesCuenta.at(nivel - 1) : 0;
    const QString texto = MenuModulo::NzTexto(valor);
    return digitos > 0 ? GLOBALES::RellenaCeros(texto, digitos) : texto;
}

// The answer is only whether at least one row came back; the values travel bound, apart from the
// statement's text.
bool hayFilaContable(const QString& sql, const QVariantList& valores)
{
    return ModContabilidad::EnConexionContable([&] { return !gCnnContable.execute(sql, valores).eof(); }, false);
}

} // namespace

// ---- The grid -------------------------------------------------------------------------------------

void PreparaRejilla(RejillaDocumento& FG, ColumnasSolicitud& col, const QString& tituloCodigo, int renglonesMinimos)
{
    const bool enlace = Parametros.EMP_EnlaceContable;
    // Goals hang from the accounting link: with the link off their columns are not laid out, even
    // if the company uses goals.
    const bool metas = enlace && Parametros.EMP_UsaMetas;
    const int A = col.nivelesCuenta;
    const int C = col.nivelesCCosto;
    col.cuenta = 1;
    // -1 marks a column that is not there. CodigoRenglon, MuestraCodigoRenglon and
    // CentroDelRenglon test for it before touching the grid.
    col.ccosto = C > 0 ? A + 1 : -1;
    // Column 0 is the product code, and the numbering depends on the level counts. With 4 account
    // levels, 2 cost centre levels and goals, the account takes 1 to 4, the centre 5 and 6, goal
    // and activity 7 and 8, the description 9 and the status 16, 17 columns in all. Without goals
    // the description moves to 7 and the total is 15.
    int siguiente = A + C + 1;
    if (metas) {
        col.meta = siguiente++;
        col.actividad = siguiente++;
    } else {
        // AgrupaRenglones and LineasAGuardar look for this -1 to leave goal and activity out.
        col.meta = col.actividad = -1;
    }
    col.descripcion = siguiente++;
    col.cantidad = siguiente++;
    col.precio = siguiente++;
    col.importe = siguiente++;
    col.impuesto = siguiente++;
    col.esprse = siguiente++;
    col.unidad = siguiente++;
    col.estatus = siguiente++;
    // The counter already stands one past the last index, so it is the number of columns.
    col.total = siguiente;

    FG.setCols(col.total);
    // Row 0 holds the headings, hence the extra one. Taking the larger count means that laying out
    // the grid again does not drop rows it already has.
    FG.setRows(std::max(FG.Rows(), renglonesMinimos + 1));
    auto encabezado = [&FG](int k, const QString& texto, int ancho, bool oculta) {
        FG.setTextMatrix(0, k, texto);
        FG.setColWidth(k, ancho);
        FG.setColHidden(k, oculta);
    };
    // The code column widens with its title: a title of 6 letters gives (6 + 2) * 120 + 300 = 1260
    // twips.
    encabezado(0, tituloCodigo, (int(tituloCodigo.size()) + 2) * 120 + 300, false);
    FG.setColMaxLength(0, 24);
    int suma = 0; // the widths of the segment and goal columns that show
    // The cost centre columns show only with the link on and neither of these two modes set.
    // Hidden ones still exist, and CodigoRenglon reads them like the others.
    const bool ccOcultas = !enlace || Parametros.EMP_PttosValidarSoloCuenta || Parametros.EMP_PttosValidarCuentayCCosto;
    for (int i = 0; i < A; ++i) {
        // Without the link the level columns stay in the grid, hidden, with a nominal four digits,
        // so the column numbers do not depend on the link being on.
        const int digitos = enlace ? gNivelesCuenta.value(i) : 4;
        const int ancho = enlace ? kTwipsPorCaracter * digitos : 720;
        encabezado(col.cuenta + i, encabezadoNivel(i + 1, digitos), ancho, !enlace);
        FG.setColMaxLength(col.cuenta + i, digitos);
        // Only columns that show count, since suma is what gets taken from the room left for the
        // amounts.
        if (enlace) suma += ancho;
    }
    for (int i = 0; i < C; ++i) {
        const int digitos = enlace ? gNivelesCCosto.value(i) : 4;
        const int ancho = enlace ? kTwipsPorCaracter * digitos : 720;
        encabezado(col.ccosto + i, encabezadoNivel(i + 1, digitos), ancho, ccOcultas);
        FG.setColMaxLength(col.ccosto + i, digitos);
        if (!ccOcultas) suma += ancho;
    }
    if (metas) {
        encabezado(col.meta, QStringLiteral("Meta"), 540, false);
        encabezado(col.actividad, QStringLiteral("Act."), 540, false);
        suma += 1080;
    }
    const int descripcion = enlace ? 4500 : 6500;
    // What the segments, the description and the fixed 1505 leave is split in four. With 15000
    // twips, 2000 of segments and 4500 of description, 6995 / 4 gives 1748. On a narrow grid the
    // difference can go negative, and the floor of 600 keeps the columns usable.
    const int W = std::max(600, (FG.AnchoTwips() - 1505 - suma - descripcion) / 4);
    encabezado(col.descripcion, QStringLiteral("Descripción del Producto"), descripcion, false);
    FG.setColMaxLength(col.descripcion, 250);
    encabezado(col.cantidad, QStringLiteral("Cantidad"), W, false);
    FG.setColMaxLength(col.cantidad, 12);
    encabezado(col.precio, QStringLiteral("Prec.Unit."), W, false);
    encabezado(col.importe, QStringLiteral("Importe"), W, false);
    // Hidden but in use: CalculaTotales leaves each row's tax here and LineasAGuardar reads it
    // back.
    encabezado(col.impuesto, QStringLiteral("Impuesto"), W, true);
    // Hidden too: MuestraProducto writes "True" or "False" here, and AgrupaRenglones folds only
    // the rows marked "True".
    encabezado(col.esprse, QStringLiteral("EsPRSE"), W, true);
    encabezado(col.unidad, QStringLiteral("Unidad"), 1500, false);
    encabezado(col.estatus, QStringLiteral("Estatus"), W, true);
    for (int k = 0; k < col.total; ++k) {
        FG.setCellBold(0, k, true);
        FG.setCellForeColor(0, k, kAzulMarino);
    }
}

// Sets the level counts from which PreparaRejilla works out its columns, so it has to run first.
// It returns false, with a message, when the accounting database is not open, and throws when the
// account has no levels.
bool LeeEstructuraContable(ColumnasSolicitud& col, int& cajasCentro,
                           const std::function<int(const QString&)>& creaCajas)
{
    ModContabilidad::AbreConexionContable();
    if (!gCnnContable.isOpen()) {
        // Without its accounting database the window cannot lay its grid out: it closes.
        MsgBox(QStringLiteral("NO EXISTE el registro de CONTABILIDAD o no se ha definido la BASE DE DATOS de "
                              "Brelith, entre a DATOS GENERALES - EMPRESA y registre la base de datos..."),
               vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCCosto);
    // An empty mask means there are no cost centres: creaCajas is not called, both counts are 0,
    // and PreparaRejilla then sets the cost centre column to -1.
    cajasCentro = mascara.isEmpty() ? 0 : creaCajas(mascara);
    col.nivelesCCosto = mascara.isEmpty() ? 0 : int(gNivelesCCosto.size());
    col.nivelesCuenta = int(gNivelesCuenta.size());
    ModContabilidad::CierraConexionContable();
    // Every line is charged to an account, so a structure without levels stops here. The
    // accounting connection has been closed by now, so the throw does not leave it open.
    if (col.nivelesCuenta == 0)
        throw GLOBALES::FalloEjecucion(GLOBALES::ejecucion::SubindiceFueraDeIntervalo,
                                       QStringLiteral("La estructura de la cuenta no tiene niveles"));
    return true;
}

// Fills the type flag and the unit of a row from the product's record. An unknown code returns
// false before anything is written, so the row keeps what it had.
bool MuestraProducto(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, const QString& codigo)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT PRD_EsPRODUCTO, PRD_UnidadCompra FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
    if (rs.eof()) return false;
    FG.setTextMatrix(renglon, col.esprse,
                     MenuModulo::NzBooleano(rs.value(0)) ? QStringLiteral("True") : QStringLiteral("False"));
    // Cleared before the lookup, so a product without a unit, or with a unit key that is not in
    // the table, does not keep the unit of the product that was there before.
    FG.setTextMatrix(renglon, col.unidad, QString());
    if (const qlonglong unidad = MenuModulo::NzLargo(rs.value(1)); unidad > 0) {
        const db::Recordset u =
            gCnn.execute(QStringLiteral("SELECT UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = ?"), {unidad});
        // The unit is cut to its first 8 characters.
        if (!u.eof()) FG.setTextMatrix(renglon, col.unidad, MenuModulo::NzTexto(u.value(0)).left(8));
    }
    return true;
}

// Quantity, price and account segments stay. With column 0 empty the row is passed over by the
// totals, the folding and the save.
void QuitaProducto(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon)
{
    for (int k : {0, col.esprse, col.unidad})
        if (k >= 0) FG.setTextMatrix(renglon, k, QString());
}

// Tells whether the row's account and cost centre satisfy every validation mode switched on. The
// modes add up, and with none of them on the row passes.
bool DatosContablesCompletos(const RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon)
{
    const QString cuenta = CodigoRenglon(FG, col, renglon, ModContabilidad::tipoCuenta);
    const bool ultimo = ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta);
    // A lambda, so the cost centre's name is looked up only when a mode asks for it and the
    // account has already passed.
    auto centroConNombre = [&] {
        return !ModContabilidad::NombreCCosto(CodigoRenglon(FG, col, renglon, ModContabilidad::tipoCCosto))
                    .trimmed()
                    .isEmpty();
    };
    // Each mode the company has switched on asks its part.
    bool completos = true;
    if (Parametros.EMP_PttosValidarSoloCuenta) completos = ultimo;
    if (Parametros.EMP_PttosValidarCuentayCCosto) completos = completos && ultimo && centroConNombre();
    // The mixed mode asks for a named cost centre only when the account uses one; an account that
    // does not passes on being of the last level alone.
    if (Parametros.EMP_PttosValidarMixto)
        completos = completos && ultimo && (!ModContabilidad::CuentaUsaCCosto(cuenta) || centroConNombre());
    return completos;
}

// Only ever sets cancelar to true. When the data are complete or the link is off the caller's
// value stands, so it must arrive already set.
void ExigeDatosContables(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, bool& cancelar)
{
    if (!Parametros.EMP_EnlaceContable) return;
    try {
        if (DatosContablesCompletos(FG, col, renglon)) return;
        MsgBox(
            QStringLiteral("Los datos contables capturados no corresponden a Cuenta o Centro de Costo de Ultimo Nivel"),
            vbCritical, QStringLiteral("ERROR"));
        cancelar = true;
        // Puts the cursor on the row's first account level, where the correction starts.
        FG.Select(renglon, col.cuenta);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        // A check that could not be carried out counts as failed: the error is shown and the row
        // is not let through.
        cancelar = true;
    }
}

// Translates a grid column into what to look up: 0 for the product code, the account level counted
// from 1, or -1 where there is no lookup. PreparaRejilla puts the account at column 1, so column 3
// gives level 3, if the account reaches that far. Columns past the fifth give -1.
int NivelDeBusqueda(const ColumnasSolicitud& col, int columna)
{
    if (columna == 0) return 0;
    if (Parametros.EMP_EnlaceContable && columna >= col.cuenta && columna <= std::min(col.ultimaCuenta(), 5))
        return columna - col.cuenta + 1;
    return -1;
}

// The second button, No, is the default, so a stray Enter keeps the row.
bool ConfirmaBorrarRenglon()
{
    return MsgBox(QStringLiteral("Desea eliminar el renglón ?..."), vbYesNo + vbDefaultButton2 + vbQuestion,
                  QStringLiteral("Borrar")) == vbYes;
}

// Any answer but No goes ahead, whereas ConfirmaBorrarRenglon goes ahead only on Yes.
bool ConfirmaCambioCentroCosto(const QString& anterior, const QString& nuevo)
{
    return MsgBox(QStringLiteral("Se cambio el Centro de Costo del [") + anterior + QStringLiteral("] al [") + nuevo +
                      QStringLiteral("] y ya tiene capturados productos  y/o servicios\nEstos se cambiaran al nuevo "
                                     "centro de costos, Continuamos  "),
                  vbYesNo, QStringLiteral("Validación de Centros de costo")) != vbNo;
}

// Joins a row's level columns into one code, the reverse of MuestraCodigoRenglon. It is empty when
// the link is off or there are no cost centre columns. Any type other than tipoCCosto is read as
// the account.
QString CodigoRenglon(const RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, int tipo)
{
    if (!Parametros.EMP_EnlaceContable) return {};
    const int desde = tipo == ModContabilidad::tipoCCosto ? col.ccosto : col.cuenta;
    const int niveles = tipo == ModContabilidad::tipoCCosto ? col.nivelesCCosto : col.nivelesCuenta;
    if (desde < 0) return {};
    QStringList segmentos;
    for (int i = 0; i < niveles; ++i)
        segmentos << FG.TextMatrix(renglon, desde + i);
    return ModContabilidad::CodigoDeSegmentos(segmentos, tipo, true);
}

// Spreads a code over the level columns of its type, and does nothing when those columns do not
// exist.
void MuestraCodigoRenglon(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, const QString& codigo,
                          int tipo)
{
    const int desde = tipo == ModContabilidad::tipoCCosto ? col.ccosto : col.cuenta;
    const int niveles = tipo == ModContabilidad::tipoCCosto ? col.nivelesCCosto : col.nivelesCuenta;
    if (desde < 0) return;
    const QStringList segmentos = ModContabilidad::SegmentosDeCodigo(codigo, tipo);
    // value(i) gives an empty text past the end of the list, so a code with fewer segments than
    // levels blanks the remaining columns instead of leaving old digits there.
    for (int i = 0; i < niveles; ++i)
        FG.setTextMatrix(renglon, desde + i, segmentos.value(i));
}

// ---- Lookups --------------------------------------------------------------------------------------

LocalizarCampos BusquedaCuenta(const RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, int nivel)
{
    // Only the levels above the one sought are gathered: for level 3, the first two account
    // columns.
    QStringList arriba;
    for (int i = 0; i < nivel - 1; ++i)
        arriba << FG.TextMatrix(renglon, col.cuenta + i).trimmed();
    return BusquedaCuenta(nivel, arriba);
}

// Builds the lookup of one account level, narrowed to the accounts under the levels above it. A
// level outside the structure returns the fields as they are created, with no catalogue set.
LocalizarCampos BusquedaCuenta(int nivel, const QStringList& arriba)
{
    LocalizarCampos campos;
    if (nivel < 1 || nivel > gNivelesCuenta.size()) return campos;
    // SUBSTR counts from 1, and each earlier level takes its digits plus one separator. With
    // levels of 4, 3 and 3 digits, level 3 starts at 1 + 5 + 4 = 10 and is 3 wide.
    int posicion = 1;
    for (int i = 1; i < nivel; ++i)
        posicion += gNivelesCuenta.at(i - 1) + 1;
    const int ancho = gNivelesCuenta.at(nivel - 1);
    campos =
        CamposBusqueda(QStringLiteral("Catálogo de CUENTAS"), QStringLiteral("CUENTAS"),
                       QStringLiteral("SUBSTR(CCTAS, %1, %2)").arg(posicion).arg(ancho), QStringLiteral("CNOM"), ancho);
    campos.BDConta = 1;
    campos.TipoBD = Parametros.EMP_DBaseContableCta.startsWith(u'1') ? 1 : 0;
    campos.TipoFldCve = 0;
    // The segment alone would also be found in the deeper accounts, so the lookup is held to the
    // rows of exactly this level.
    campos.FldFiltro = QStringLiteral("NIVEL = ?");
    campos.FldFiltroValores = {nivel};
    // The accounts under the upper levels: their segments as typed, bound.
    if (nivel > 1) {
        // Joined with the space that separates segments in CCTAS: "5000" and "210" give "5000
        // 210", compared with the first 8 characters of the account. Segments beyond the levels
        // above are ignored.
        const QString prefijo = arriba.mid(0, nivel - 1).join(u' ');
        campos.FldFind = 2;
        campos.FldSCve = QStringLiteral("SUBSTR(CCTAS, 1, %1)").arg(prefijo.size());
        campos.FldSVal = QStringLiteral("'") + prefijo + QStringLiteral("'");
    }
    return campos;
}

// Takes the texts just as the grid shows them, formats included, so the printed line repeats the
// screen.
ImpresionSolicitud::TextosRenglon TextosDe(const RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon)
{
    ImpresionSolicitud::TextosRenglon t;
    t.codigo = FG.TextMatrix(renglon, 0);
    t.unidad = FG.TextMatrix(renglon, col.unidad);
    t.cantidad = FG.TextMatrix(renglon, col.cantidad);
    t.precio = FG.TextMatrix(renglon, col.precio);
    t.importe = FG.TextMatrix(renglon, col.importe);
    t.descripcion = FG.TextMatrix(renglon, col.descripcion);
    return t;
}

// ---- The header's cost centre -------------------------------------------------------------------

QString CentroCostoDeCajas(const ControlesDocumento& c, int cajas)
{
    // The same joining as CodigoRenglon, but from the header's boxes, one per level, the highest
    // first.
    QStringList segmentos;
    for (int i = 0; i < cajas; ++i)
        segmentos << c.Texto(rcap::txtCentroCOSTO(i));
    return ModContabilidad::CodigoDeSegmentos(segmentos, ModContabilidad::tipoCCosto);
}

// Each box is remembered under its own key, with its number in two digits: box 3 is stored as
// "03NivCCto".
void RecuerdaCentroCosto(const QString& ventana, const ControlesDocumento& c, int i)
{
    GLOBALES::RecuerdaValor(ventana, QStringLiteral("%1NivCCto").arg(i, 2, 10, QLatin1Char('0')), 1,
                            c.Texto(rcap::txtCentroCOSTO(i)));
}

// Checks the header's cost centre when box i is left. The code is made from all the boxes, not
// only this one, so it can be a partial code while the lower levels are still empty.
void SaleDeCentroCosto(ControlesDocumento& c, int i, int cajas, const QString& ventana)
{
    const QString caja = rcap::txtCentroCOSTO(i);
    const QString primera = rcap::txtCentroCOSTO(0);
    const QString codigo = CentroCostoDeCajas(c, cajas);
    // Nothing typed yet: nothing to name.
    if (codigo.isEmpty() && c.Texto(caja).trimmed().isEmpty()) return;
    const QString nombre = ModContabilidad::NombreCCosto(codigo);
    // A blank name is how an unknown cost centre is recognised. Only the box just left is cleared,
    // while the focus goes back to the first.
    if (nombre.trimmed().isEmpty()) {
        c.FijaTexto(rcap::lblNOMCTAS, QString());
        MsgBox(QStringLiteral("Centro de Costos no existe"), vbInformation, QStringLiteral("Válida Centros de Costos"));
        c.FijaTexto(caja, QString());
        c.Foco(primera);
        return;
    }
    c.FijaTexto(rcap::lblNOMCTAS, nombre);
    // Comes after the name was found, so an unknown segment is not remembered for the next time.
    RecuerdaCentroCosto(ventana, c, i);
    // Permission is asked only for a complete code, since the user's list is compared with whole
    // codes. The order of the two conditions matters: CentroCostoDelUsuario shows its own message
    // when it refuses, which must not appear while the code is still partial.
    if (ModContabilidad::EsUltimoNivel(codigo, ModContabilidad::tipoCCosto) && !CentroCostoDelUsuario(codigo))
        c.Foco(primera);
}

// ---- The user's cost centres --------------------------------------------------------------------

bool CentroCostoDelUsuario(const QString& codigo)
{
    const QString titulo = QStringLiteral("Válida Centros de Costos");
    // An empty list means no cost centre is allowed, not that all are.
    if (gCCostosUsuario.isEmpty()) {
        MsgBox(QStringLiteral("El Usuario no tiene registrado Centros de Costo autorizados, \nFavor de cominicarse con "
                              "su departamento de sistemas paa que le habilite cuando menos un centro de costos"),
               vbCritical, titulo);
        return false;
    }
    for (const QString& permitido : gCCostosUsuario) {
        const QString p = permitido.trimmed();
        // The codes must be equal once trimmed; a permitted upper level does not open the ones
        // below it.
        if (p == codigo.trimmed()) return true;
        // "00" opens every cost centre, but only to the login without a user of the users table.
        if (p == QLatin1String("00") && gUsuarioID == 0) return true;
    }
    // Both refusals are announced in this function, so a caller only has to act on the false.
    MsgBox(QStringLiteral("Centro de Costos no válido para este Usuario"), vbCritical, titulo);
    return false;
}

// Returns the message for the first thing missing, or an empty text when goal and activity both
// exist. It shows nothing itself, and the row number serves only for the message.
QString FaltaMetaActividad(const QString& centro, int renglon, qlonglong meta, qlonglong actividad)
{
    if (gCnn.execute(QStringLiteral("SELECT MET_Clave FROM PPT_Metas WHERE MET_CCostos = ? AND MET_Clave = ?"),
                     {centro, meta})
            .eof())
        return QStringLiteral("La META del renglón %1 no existe para el Centro de costos %2, Verifique!! ")
            .arg(renglon)
            .arg(centro);
    // An activity is known by cost centre, goal and its own key together, so it is sought only
    // after the goal has been found.
    if (gCnn.execute(QStringLiteral("SELECT ACT_Clave FROM PPT_Actividades WHERE ACT_CCostos = ? AND ACT_Meta = ? "
                                    "AND ACT_Clave = ?"),
                     {centro, meta, actividad})
            .eof())
        return QStringLiteral(
                   "La ACTIVIDAD del renglón %1 no existe para el Centro de costos %2 y META %3, Verifique!! ")
            .arg(renglon)
            .arg(centro)
            .arg(meta);
    return {};
}

// ---- The account a product proposes ----------------------------------------------------------------

QMap<int, QString> CuentaPropuesta(const db::Recordset& producto, const std::optional<QString>& departamento)
{
    // Maps account level, from 1, to the segment proposed for it. Levels without an entry have no
    // proposal.
    QMap<int, QString> cuenta;
    if (GLOBALES::NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive)) {
        // For this company the proposal is a single empty level 1; neither the product nor the
        // level parameters are looked at.
        cuenta.insert(1, QString());
        return cuenta;
    }
    // The order counts: EMP_PttosNivelPartidaenCuenta below picks one of these four by its
    // position. The product's query has to bring the four fields.
    const QList<QPair<int, QString>> niveles{
        {Parametros.EMP_PttosNivelLineaenCuenta, QStringLiteral("LIN_Clave")},
        {Parametros.EMP_PttosNivelSubLineaenCuenta, QStringLiteral("SLI_Clave")},
        {Parametros.EMP_PttosNivelSubSubLineaenCuenta, QStringLiteral("SSL_Clave")},
        {Parametros.EMP_PttosNivelSubSubSubLineaenCuenta, QStringLiteral("SSS_Clave")}};
    // Level 0 means the field takes no part in the account. When two fields are sent to the same
    // level, the later one replaces the earlier.
    for (const auto& [nivel, campo] : niveles)
        if (nivel > 0) cuenta.insert(nivel, segmentoDeNivel(producto.value(campo), nivel));
    // Goes after the product's fields, so on a shared level the department wins. Without a
    // department nothing is added.
    if (departamento && Parametros.EMP_PttosNivelDeptoenCuenta > 0)
        cuenta.insert(Parametros.EMP_PttosNivelDeptoenCuenta,
                      segmentoDeNivel(departamento->trimmed(), Parametros.EMP_PttosNivelDeptoenCuenta));
    QString partida;
    const int clasificacion = Parametros.EMP_PttosNivelPartidaenCuenta;
    // A value of 2 takes SLI_Clave, padded to the digits of the level that field is assigned to.
    // Outside 1 to 4 the partida stays empty.
    if (clasificacion >= 1 && clasificacion <= 4) {
        const auto& [nivel, campo] = niveles.at(clasificacion - 1);
        partida = segmentoDeNivel(producto.value(campo), nivel);
    }
    // Inserted last, so level 1 comes from the partida even if a field or the department had been
    // assigned to it.
    cuenta.insert(1, ModContabilidad::PrimerSegmentoDePartida(partida));
    return cuenta;
}

// ---- Budget -----------------------------------------------------------------------------------------

Presupuesto RevisaPresupuesto(const QString& cuenta, const QString& centro, bool& vaciaCentro)
{
    // Reset at the start, and set only when the mixed mode meets an account that uses no cost
    // centre. The checks run in order, and the first that fails decides the result, so at most one
    // message is shown.
    vaciaCentro = false;
    // The budget rows of the account itself (its code and whatever hangs below it).
    auto deCuenta = [&] {
        return hayFilaContable(QStringLiteral("SELECT PCTAS FROM \"Presupuestos\" WHERE PCTAS LIKE ? ESCAPE '\\' AND "
                                              "PPREG = 'S'"),
                               {sms::PatronInicio(cuenta)});
    };
    // The account matches by its beginning, as in deCuenta, but the cost centre has to be equal.
    auto deCuentaYCentro = [&] {
        return hayFilaContable(
            QStringLiteral("SELECT PCTAS FROM \"Presupuestos Adicionales\" WHERE PCTAS LIKE ? ESCAPE "
                           "'\\' AND PCONTAD = ? AND PPREG = 'S'"),
            {sms::PatronInicio(cuenta), centro});
    };
    // With this parameter on, a missing budget counts as Hay and no message appears, though the
    // budget queries still run.
    const bool sinPresupuesto = Parametros.EMP_CapturarSolicitudesSinPresupuesto;
    auto faltaCuenta = [&] {
        if (sinPresupuesto) return Presupuesto::Hay;
        MsgBox(QStringLiteral("NO EXISTE PRESUPUESTO para la cuenta ") + cuenta, vbExclamation,
               QStringLiteral("PRESUPUESTO"));
        return Presupuesto::FaltaCuenta;
    };
    auto faltaCentro = [&] {
        if (sinPresupuesto) return Presupuesto::Hay;
        MsgBox(QStringLiteral("No existe presupuesto para el CENTRO DE COSTO ") + centro +
                   QStringLiteral(" y la CUENTA ") + cuenta + QStringLiteral(", Verifique..."),
               vbCritical, QStringLiteral("CENTRO DE COSTO"));
        return Presupuesto::FaltaCentro;
    };
    if (Parametros.EMP_PttosValidarSoloCuenta && !deCuenta()) return faltaCuenta();
    // A row without a cost centre is not checked here; an empty centre is not treated as a missing
    // budget.
    if (Parametros.EMP_PttosValidarCuentayCCosto && !centro.isEmpty() && !deCuentaYCentro()) return faltaCentro();
    if (Parametros.EMP_PttosValidarMixto) {
        if (ModContabilidad::CuentaUsaCCosto(cuenta)) {
            if (!centro.isEmpty() && !deCuentaYCentro()) return faltaCentro();
        } else {
            // Set before the budget is looked at, so the caller learns that the centre should go
            // even when the result is FaltaCuenta.
            vaciaCentro = true;
            if (!deCuenta()) return faltaCuenta();
        }
    }
    return Presupuesto::Hay;
}

// True when exactly one account begins with this code. An account with one other below it counts 2
// and gives false, and so does a code that matches none.
bool CuentaUnica(const QString& cuenta)
{
    return ModContabilidad::EnConexionContable(
        [&] {
            const db::Recordset rs = gCnnContable.execute(
                QStringLiteral("SELECT COUNT(*) AS Cuantos FROM CUENTAS WHERE CCTAS LIKE ? ESCAPE '\\'"),
                {sms::PatronInicio(cuenta)});
            return !rs.eof() && rs.value(0).toLongLong() == 1;
        },
        false);
}

// Not only a check: when the account uses no cost centre, the row's centre segments are blanked
// and the row passes. When it does use one, the row is left alone and passes only with a centre of
// the last level.
bool CentroDelRenglon(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon)
{
    if (ModContabilidad::CuentaUsaCCosto(CodigoRenglon(FG, col, renglon, ModContabilidad::tipoCuenta)))
        return ModContabilidad::EsUltimoNivel(CodigoRenglon(FG, col, renglon, ModContabilidad::tipoCCosto),
                                              ModContabilidad::tipoCCosto);
    // The test on col.ccosto sits in the loop's condition, so without cost centre columns nothing
    // is written.
    for (int i = 0; col.ccosto >= 0 && i < col.nivelesCCosto; ++i)
        FG.setTextMatrix(renglon, col.ccosto + i, QString());
    return true;
}

// ---- Goal progress and process date ------------------------------------------------------------------

bool AvanceTrimestralPendiente(const QDate& fecha, const QString& centro, const QString& titulo)
{
    // True means the document must wait. Only a PAR_TrimBlock of 2 to 4 blocks anything, because
    // the progress asked for is that of the quarter before it.
    const int bloqueo = Parametros.PAR_TrimBlock;
    if (!Parametros.EMP_UsaMetas || bloqueo < 2 || bloqueo > 4 || !fecha.isValid()) return false;
    // The month gives its quarter by whole division: May is (5 + 2) / 3 = 2, December 14 / 3 = 4.
    // A date in any other quarter than the blocked one passes.
    if ((fecha.month() + 2) / 3 != bloqueo) return false;
    // A column name cannot be bound, so its number goes into the text; the range check above holds
    // it to 1, 2 or 3. Blocking quarter 3 looks for a 0 in MET_AvanceTrim2, and one such goal is
    // enough.
    const bool pendiente =
        !gCnn.execute(QStringLiteral("SELECT MET_Clave FROM PPT_Metas WHERE MET_CCostos = ? AND MET_AvanceTrim%1 = 0")
                          .arg(bloqueo - 1),
                      {centro.trimmed()})
             .eof();
    if (pendiente)
        MsgBox(QStringLiteral("Es necesario capturar el avance trimestral de las metas de este centro de costos para "
                              "poder continuar con el proceso de requisiciones."),
               vbInformation, titulo);
    return pendiente;
}

// True, with a message, when the document is dated before the process date. The same day passes,
// and an invalid date gives false without a message.
bool FechaAntesDeProceso(const QDate& fecha)
{
    if (!fecha.isValid() || gFechaProceso.date() <= fecha) return false;
    MsgBox(QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. "), vbQuestion);
    return true;
}

// ---- Totals -------------------------------------------------------------------------------------------

Decimal TasaImpuesto(const QString& codigo)
{
    // The rate is a percentage, 16 for 16%. The inner join gives no row for an unknown product or
    // one without a tax kind, and both end as 0.
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT I.TII_Porcentaje FROM GEN_Producto P INNER JOIN GEN_TipoImpuesto I ON I.TII_Clave = "
                       "P.TII_Clave WHERE P.PRD_Codigo = ?"),
        {codigo});
    return rs.eof() ? Decimal(0) : rGenerales::ValDecimal(rs.value(0));
}

// The tax rates of many products at once (0 for a code without one), in a few statements of
// bound codes: a long document's totals read their rates together, not one statement a line.
// The products give their tax keys; the few tax kinds their rates, read once. The codes go as
// a list of rows joined to the products, each looked up in their index in turn: an IN list
// would first be sorted into a table of its own, a third of the statement's work.
QHash<QString, Decimal> TasasImpuesto(const QStringList& codigos)
{
    // A power of two, so a full batch needs no filling. Lists run from 8 to 512 marks, which makes
    // seven statement texts at most.
    constexpr qsizetype kPorConsulta = 512;
    QHash<QString, Decimal> tasas;
    tasas.reserve(codigos.size());
    // Every code asked for gets its 0 beforehand, so the queries only have to overwrite those with
    // a rate. Repeated codes collapse into one entry.
    for (const QString& codigo : codigos)
        tasas.insert(codigo, Decimal(0));
    if (tasas.isEmpty()) return tasas;
    QHash<qlonglong, Decimal> porClave;
    const db::Recordset clases = gCnn.execute(QStringLiteral("SELECT TII_Clave, TII_Porcentaje FROM GEN_TipoImpuesto"));
    for (const QVariantList& fila : clases.rows())
        porClave.insert(fila.at(0).toLongLong(), rGenerales::ValDecimal(fila.at(1)));
    const QStringList unicos = tasas.keys();
    for (qsizetype desde = 0; desde < unicos.size(); desde += kPorConsulta) {
        const qsizetype n = std::min(kPorConsulta, unicos.size() - desde);
        // The list filled up to a power of two with Nulls, which match no product: a few
        // statement texts serve every document and stay prepared.
        qsizetype marcasDeLista = 8;
        // 600 different codes go as one batch of 512 and one of 88, the second filled up to 128.
        while (marcasDeLista < n)
            marcasDeLista *= 2;
        QString marcas;
        // Each further mark, ", (?)", takes five characters.
        marcas.reserve(marcasDeLista * 5);
        QVariantList valores;
        valores.reserve(marcasDeLista);
        for (qsizetype i = 0; i < marcasDeLista; ++i) {
            marcas += i > 0 ? QStringLiteral(", (?)") : QStringLiteral("(?)");
            valores << (i < n ? QVariant(unicos.at(desde + i)) : QVariant());
        }
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT P.PRD_Codigo, P.TII_Clave FROM (VALUES %1) AS L CROSS JOIN GEN_Producto P "
                           "WHERE P.PRD_Codigo = L.column1")
                .arg(marcas),
            valores);
        for (const QVariantList& fila : rs.rows()) {
            if (fila.at(1).isNull()) continue; // no tax kind: no rate, as the join found none
            const auto tasa = porClave.constFind(fila.at(1).toLongLong());
            // A tax key that is not among the kinds leaves the 0 in place, as TasaImpuesto would
            // answer.
            if (tasa != porClave.constEnd()) tasas.insert(MenuModulo::NzTexto(fila.at(0)), *tasa);
        }
    }
    return tasas;
}

// Moves the tax by one cent when that makes the sum round: 86.21 + 13.80 = 100.01 lowers the tax
// to 13.79, and 86.20 + 13.79 = 99.99 raises it to 13.80. The base is not changed, and a sum
// without tax is left as it is.
void AjustaCentavo(Decimal& base, Decimal& impuesto)
{
    if (impuesto.isZero()) return;
    const int c = sms::centavos(base + impuesto);
    static const Decimal centavo = *Decimal::parse(u"0.01");
    if (c == 1) impuesto -= centavo;
    if (c == 99) impuesto += centavo;
}

// Recalculates every row with a product, writes the results back to the grid and the header, and
// returns the totals. LineasAGuardar reads the tax and amount columns written here, so this has to
// run after the last change to a quantity or price.
Totales CalculaTotales(RejillaDocumento& FG, ControlesDocumento& c, const ColumnasSolicitud& col, bool ajustaRenglones,
                       const char* mascaraPrecio, const ImpuestoFijo& impuestoFijo, const char* mascaraTotales)
{
    Decimal subtotal, impuestos;
    // Each product's rate read once per recalculation, all of them together; the rows with a
    // product noted on the way.
    QStringList codigos;
    QList<int> renglones;
    for (int r = 1; r < FG.Rows(); ++r)
        if (const QString codigo = FG.TextMatrix(r, 0).trimmed(); !codigo.isEmpty()) {
            codigos << codigo;
            renglones << r;
        }
    // A code without a rate is in the table with 0, so the lookups below need no case for it.
    const QHash<QString, Decimal> tasas = TasasImpuesto(codigos);
    for (qsizetype i = 0; i < renglones.size(); ++i) {
        const int r = renglones.at(i);
        const QString& codigo = codigos.at(i);
        const Decimal cantidad = sms::Importe(FG.TextMatrix(r, col.cantidad));
        const Decimal precio = sms::Importe(FG.TextMatrix(r, col.precio));
        const Decimal importe = cantidad * precio;
        // A fixed tax replaces the rate even when it is 0; only an empty answer, or no function at
        // all, falls back on the product's rate.
        const std::optional<Decimal> fijo = impuestoFijo ? impuestoFijo(r) : std::nullopt;
        const Decimal tasa = fijo ? Decimal(0) : tasas.value(codigo);
        Decimal impuesto = fijo                ? *fijo
                           : tasa > Decimal(0) ? rGenerales::Redondea2(importe * tasa / Decimal(100))
                                               : Decimal(0);
        // The amount was worked out from the quantity and price as read, before these formats
        // round what the grid holds.
        FG.setTextMatrix(r, col.cantidad, sms::formato(cantidad, "#,##0.00"));
        FG.setTextMatrix(r, col.precio, sms::formato(precio, mascaraPrecio));
        Decimal base = importe;
        // Here the amount is split into base and tax, the tax adjusted and the two joined again.
        // At 16%, 100.01 gives a tax of 16.00 and a base of 84.01; their sum ends in 01, so the
        // tax drops to 15.99 and the row shows 100.00.
        if (ajustaRenglones) {
            impuesto = rGenerales::Redondea2(impuesto);
            base = rGenerales::Redondea2(importe - impuesto);
            AjustaCentavo(base, impuesto);
            base = base + impuesto;
        }
        FG.setTextMatrix(r, col.impuesto, impuesto.toString(2));
        FG.setTextMatrix(r, col.importe, sms::formato(base, "#,##0.00"));
        // Read back from the grid, so the subtotal is the sum of the amounts the user sees and not
        // of their hidden decimals.
        subtotal += sms::Importe(FG.TextMatrix(r, col.importe));
        impuestos += impuesto;
    }
    Totales t{rGenerales::Redondea2(subtotal), rGenerales::Redondea2(impuestos)};
    // The document's total gets its own adjustment, so the header's tax can differ by a cent from
    // the sum of the rows. Following the row above, 100.00 + 15.99 ends in 99 and the tax goes
    // back to 16.00.
    AjustaCentavo(t.subtotal, t.impuesto);
    c.FijaTexto(rcap::lblSUBTOTAL, sms::formato(t.subtotal, mascaraTotales));
    c.FijaTexto(rcap::lblIMPUESTO, sms::formato(t.impuesto, mascaraTotales));
    c.FijaTexto(rcap::lblTOTAL, sms::formato(t.subtotal + t.impuesto, mascaraTotales));
    return t;
}

// ---- Folding at save ------------------------------------------------------------------------------------

void AgrupaRenglones(RejillaDocumento& FG, const ColumnasSolicitud& col, int& capturados, int renglonesMinimos)
{
    // Rows charged alike share one key: product, goal, activity, the account's and cost centre's
    // segments and the price. The first row of a key takes the quantities of the later ones,
    // which go; one pass, so a long document folds as fast as a short one.
    struct Suma {
        Decimal leida; // the first row's quantity as the grid holds it
        Decimal total;
    };
    // From each key to the row where it first appears; cantidades is then indexed by that row.
    QHash<QString, int> primera;
    primera.reserve(FG.Rows());
    QList<int> quitar;
    QHash<int, Suma> cantidades;
    cantidades.reserve(FG.Rows());
    // A control character that is not typed in a cell keeps neighbouring segments apart: without
    // it "1" and "23" would make the same key as "12" and "3".
    const QChar separador(0x1f);
    // Each key laid out on the stack and made a string once.
    QVarLengthArray<QChar, 128> partes;
    auto agrega = [&partes](QStringView texto) { partes.append(texto.constData(), texto.size()); };
    for (int r = 1; r < FG.Rows(); ++r) {
        const QString codigo = FG.TextMatrix(r, 0).trimmed();
        // Rows not marked "True" by MuestraProducto stay separate, however alike they are.
        if (codigo.isEmpty() || FG.TextMatrix(r, col.esprse) != QLatin1String("True")) continue;
        partes.clear();
        agrega(codigo);
        for (int k : {col.meta, col.actividad})
            if (k >= 0) {
                partes.append(separador);
                agrega(QStringView(FG.TextMatrix(r, k)).trimmed());
            }
        // Segments are compared as text, so "01" and "1" are different accounts here.
        for (int k = col.cuenta; k <= col.ultimoCCosto(); ++k) {
            partes.append(separador);
            agrega(QStringView(FG.TextMatrix(r, k)).trimmed());
        }
        // The price by its exact value: the eight 16-bit pieces of its count of units, after the
        // last separator (a fixed width, so no text before it can pass for it).
        const Decimal::Raw precio = sms::Importe(FG.TextMatrix(r, col.precio)).raw();
        partes.append(separador);
        for (int i = 0; i < 8; ++i)
            partes.append(QChar(char16_t(static_cast<unsigned __int128>(precio) >> (16 * i))));
        const QString llave(partes.constData(), partes.size());
        const Decimal cantidad = sms::Importe(FG.TextMatrix(r, col.cantidad));
        const auto p = primera.constFind(llave);
        if (p == primera.cend()) {
            primera.insert(llave, r);
            cantidades.insert(r, {cantidad, cantidad});
        } else {
            cantidades[*p].total += cantidad;
            quitar << r;
        }
    }
    // With nothing to fold the grid is left untouched, its quantity texts included.
    if (quitar.isEmpty()) return;
    // Done before any row is removed, while the row numbers noted still hold. Only the quantity
    // changes; the amount and tax of the row stay as they were until CalculaTotales runs again.
    for (auto it = cantidades.cbegin(); it != cantidades.cend(); ++it)
        if (it.value().total != it.value().leida) FG.setTextMatrix(it.key(), col.cantidad, it.value().total.toString());
    const int antes = capturados;
    // From the bottom up, so each removal leaves the numbers still to come valid: taking row 3 out
    // first would turn row 5 into row 4.
    for (auto r = quitar.crbegin(); r != quitar.crend(); ++r) {
        FG.RemoveItem(*r);
        // Only rows within the count of captured rows, as it was before the removals, lower it.
        if (*r <= antes) --capturados;
    }
    // Blank rows make up for the removed ones, so the grid does not fall below its minimum plus
    // the heading.
    while (FG.Rows() < renglonesMinimos + 1)
        FG.AddItem();
}

// Turns the grid into the lines to save. Rows without a code or with a quantity of 0 or less are
// left out, and each line keeps its grid row in renglon, so those numbers can have gaps.
QList<LineaCapturada> LineasAGuardar(const RejillaDocumento& FG, const ColumnasSolicitud& col)
{
    const bool enlace = Parametros.EMP_EnlaceContable;
    QList<LineaCapturada> lineas;
    lineas.reserve(FG.Rows());
    for (int r = 1; r < FG.Rows(); ++r) {
        QString codigo = FG.TextMatrix(r, 0).trimmed();
        const Decimal cantidad = sms::Importe(FG.TextMatrix(r, col.cantidad));
        if (codigo.isEmpty() || cantidad <= Decimal(0)) continue;
        int modo = 0;
        // The code is copied into the line only after this call, so the line carries it as the
        // call leaves it.
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        LineaCapturada l;
        l.renglon = r;
        l.codigo = codigo;
        l.descripcion = FG.TextMatrix(r, col.descripcion).trimmed();
        l.unidad = FG.TextMatrix(r, col.unidad);
        // Without the link CodigoRenglon would return an empty text; account and cost centre are
        // saved as "SC" instead.
        l.cuenta = enlace ? CodigoRenglon(FG, col, r, ModContabilidad::tipoCuenta) : QStringLiteral("SC");
        l.centro = enlace ? CodigoRenglon(FG, col, r, ModContabilidad::tipoCCosto) : QStringLiteral("SC");
        l.cantidad = cantidad;
        l.precio = sms::Importe(FG.TextMatrix(r, col.precio));
        // Quantity by price, without the adjustment of cents. The total below starts from the
        // amount column instead, so the two can differ by the cent that CalculaTotales moved.
        l.importe = cantidad * l.precio;
        l.impuesto = sms::Importe(FG.TextMatrix(r, col.impuesto));
        l.total = sms::Importe(FG.TextMatrix(r, col.importe)) + l.impuesto;
        // Without goal columns these fields keep the value the line was created with.
        if (col.meta >= 0) l.meta = GLOBALES::ValorMoneda(FG.TextMatrix(r, col.meta)).toLongLong();
        if (col.actividad >= 0) l.actividad = GLOBALES::ValorMoneda(FG.TextMatrix(r, col.actividad)).toLongLong();
        lineas << std::move(l);
    }
    return lineas;
}

// The text names the new number first, so the arguments go in the opposite order to the
// parameters.
QString MensajeFolioCambiado(qint32 anterior, qint32 nuevo)
{
    return QStringLiteral("Este Documento se registrará con el folio [ %1 ] debido a que el folio Anterior [ %2 ] ya "
                          "fue utilizado por otro usuario")
        .arg(nuevo)
        .arg(anterior);
}

// Runs paso up to twice and stops at the first success. After a second failure it returns
// normally, without passing the exception on, so a caller that needs the outcome must have paso
// record it.
void ValidaConReintento(const std::function<void()>& paso, const std::function<void()>& alFallar)
{
    for (int intento = 1; intento <= 2; ++intento) {
        try {
            paso();
            return;
        } catch (const std::exception& e) {
            // Called after each failure, the second included, and before the error is shown. It
            // has to leave things ready for paso to start again from the beginning.
            alFallar();
            const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
            bool reintentar = false;
            int codigo = 0;
            // Errors noted by the accounting connection are reported through it; otherwise the
            // exception itself is.
            if (!gCnnContable.errors().isEmpty())
                GLOBALES::ManejaErrorADO(gCnnContable, reintentar, codigo, error);
            else
                GLOBALES::ManejaErrorADO(e, reintentar, codigo);
            // Emptied so that the second attempt does not report the errors of the first.
            gCnnContable.clearErrors();
        }
    }
}

} // namespace talvero::RenglonesCaptura
