// The classification tree's grid catalogs (line, sub-line, sub-sub-line, sub-sub-sub-line) as
// differences from the genres: each level lists the rows under the parent keys it receives,
// words its texts with the company's level names, asks before a key change that lower levels
// or products carry, and before deleting a row with the rows under it. The procedures carry a
// changed key to every row that names it, in the save's transaction (procedimientos_productos.cpp).
#include "catalogs/catalogos_definiciones.h"

#include "core/db/referencias.h"
#include "core/platform/ui.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::Catalogos {

namespace {

struct Nivel {
    QString prefijo; // "SLI"
    QString tabla;   // "GEN_SubLinea"
    QString ventana; // "frmSLINEA"
    QString procedimiento;
    int limite;     // highest key typed
    int largoClave; // characters of the key cell
};

const Nivel& nivel(int n)
{
    static const Nivel niveles[] = {
        {QStringLiteral("LIN"), QStringLiteral("GEN_Linea"), QStringLiteral("frmLINEA"), QStringLiteral("GEN_SP_Linea"),
         9999, 4},
        {QStringLiteral("SLI"), QStringLiteral("GEN_SubLinea"), QStringLiteral("frmSLINEA"),
         QStringLiteral("GEN_SP_SLinea"), 99999, 5},
        {QStringLiteral("SSL"), QStringLiteral("GEN_SubSubLinea"), QStringLiteral("frmSSLinea"),
         QStringLiteral("GEN_SP_SSLinea"), 9999, 4},
        {QStringLiteral("SSS"), QStringLiteral("GEN_SubSubSubLinea"), QStringLiteral("frmSSSLinea"),
         QStringLiteral("GEN_SP_SSSLinea"), 9999, 4},
    };
    return niveles[std::clamp(n, 1, 4) - 1];
}

// The key columns of the levels above n, farthest first, with the window's parent values.
QList<db::ValorColumna> padresDe(int n, const CatalogoRejilla& cat)
{
    QList<db::ValorColumna> lista;
    for (int i = 1; i < n; ++i)
        lista << db::ValorColumna{nivel(i).prefijo + QStringLiteral("_Clave"), cat.Padres().value(i - 1)};
    return lista;
}

QString condicion(const QList<db::ValorColumna>& columnas, QVariantList& valores)
{
    QStringList partes;
    for (const db::ValorColumna& c : columnas) {
        partes << c.columna + QStringLiteral(" = ?");
        valores << c.valor;
    }
    return partes.join(QStringLiteral(" AND "));
}

bool hayRenglon(const QString& tabla, const QList<db::ValorColumna>& clave)
{
    QVariantList valores;
    const QString donde = condicion(clave, valores);
    return !gCnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(tabla, donde), valores).eof();
}

// The names of the levels below n, as the key-change and delete questions list them.
QString nombresDebajo(int n)
{
    QStringList nombres;
    for (int i = n + 1; i <= 4; ++i)
        nombres << NombreNivelArbol(i);
    return nombres.join(QStringLiteral(", "));
}

// A changed key of a written row that lower levels or products carry needs the user's word:
// the procedure then carries it to all of them, in the save's transaction.
bool confirmaCambioDeClave(int n, CatalogoRejilla& cat, int r)
{
    const int anterior = cat.ClaveGuardadaDe(r);
    const int clave = cat.ClaveDe(r);
    if (anterior == 0 || anterior == clave) return true;
    QList<db::ValorColumna> fila = padresDe(n, cat);
    fila << db::ValorColumna{nivel(n).prefijo + QStringLiteral("_Clave"), anterior};
    if (!hayRenglon(nivel(n).tabla, fila) || !db::TieneReferencias(gCnn, nivel(n).tabla, fila)) return true;
    const QString relacionados =
        n == 4 ? QStringLiteral("Productos") : nombresDebajo(n) + QStringLiteral(" y Productos");
    const QString pregunta = QStringLiteral("La clave ") + QString::number(anterior) +
                             QStringLiteral(" sera cambiada por la clave ") + QString::number(clave) +
                             QStringLiteral(" y todos los datos que se relacionen con dicha clave (") + relacionados +
                             QStringLiteral("). ¿DESEA REALIZAR EL CAMBIO? ");
    if (MsgBox(pregunta, vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("CAMBIO")) != vbYes) return false;
    // A sub-line is the budget item of its products: renumbering one they carry changes their
    // item, which the company may reserve to the warehouse supervisor (as the product window does).
    if (n == 2 && Parametros.EMP_CambiarPartida && hayRenglon(QStringLiteral("GEN_Producto"), fila)) {
        MsgBox(QStringLiteral("Para modificar la PARTIDA debe ingresar la contraseña del Supervisor de Almacenes"),
               vbInformation);
        return GLOBALES::ClaveSupervisorOK();
    }
    return true;
}

// The products message of a delete, worded per level.
QString mensajeProductos(int n)
{
    const QString x = NombreNivelArbol(n);
    if (n == 1 || n == 2)
        return QStringLiteral("La ") + x +
               QStringLiteral(" seleccionada no puede ser eliminada ya que existen productos registrados bajo esta ") +
               x +
               (n == 1 ? QStringLiteral(". Si desea eliminar la ")
                       : QStringLiteral(". Si desea eliminar el registro de ")) +
               x + QStringLiteral(", tendra que cambiar o quitar la ") + x +
               QStringLiteral(" de los productos relacionados.");
    // Levels 3 and 4 word it alike up to what is to be changed in the products.
    const QString registro =
        QStringLiteral("El registro de ") + x +
        QStringLiteral(" seleccionado no puede ser eliminado ya que existen productos registrados bajo este(a) ") + x +
        QStringLiteral(". Si desea eliminar el registro de ") + x + QStringLiteral(", tendra que cambiar o quitar ");
    if (n == 3) return registro + QStringLiteral("el(la) ") + x + QStringLiteral(" de los productos relacionados.");
    return registro + QStringLiteral("le registro de ") + x + QStringLiteral(" en los productos relacionados.");
}

// A row that products carry is not deleted; a row of levels 1 to 3 goes with the rows below it
// once the user confirms a second time.
bool confirmaBaja(int n, CatalogoRejilla& cat, int r)
{
    QList<db::ValorColumna> fila = padresDe(n, cat);
    const int clave = n == 4 ? cat.ClaveGuardadaDe(r) : cat.ClaveDe(r);
    fila << db::ValorColumna{nivel(n).prefijo + QStringLiteral("_Clave"), clave};
    if (hayRenglon(QStringLiteral("GEN_Producto"), fila)) {
        MsgBox(mensajeProductos(n), vbInformation, QString());
        return false;
    }
    if (n == 4) return true;
    const QString debajo = n == 3 ? NombreNivelArbol(4) : nombresDebajo(n);
    const QString pregunta =
        QStringLiteral("La clave ") + QString::number(cat.ClaveGuardadaDe(r) ? cat.ClaveGuardadaDe(r) : clave) +
        QStringLiteral(" va a ser eliminada incluyendo los datos que se relacionan con dicha clave (") + debajo +
        QStringLiteral("). ¿DESEA ELIMINAR EL REGISTRO? ");
    const QString titulo = n == 2 ? QStringLiteral("MENSAJE DEL SISTEMA") : QStringLiteral("BORRAR");
    return MsgBox(pregunta, vbYesNo + vbQuestion + vbDefaultButton2, titulo) == vbYes;
}

} // namespace

QString NombreNivelArbol(int n)
{
    switch (n) {
    case 1:
        return gNombreLinea;
    case 2:
        return gNombreSLinea;
    case 3:
        return gNombreSSLinea;
    default:
        return gNombreSSSLinea;
    }
}

DefinicionCatalogo NivelLinea(int n)
{
    n = std::clamp(n, 1, 4);
    const Nivel& v = nivel(n);
    const QString x = NombreNivelArbol(n);
    DefinicionCatalogo d;
    d.ventana = v.ventana;
    d.titulo = QStringLiteral("Mantenimiento de ") + x;
    d.temaAyuda = n <= 2 ? 3550 : 0;
    d.tabla = v.tabla;
    d.procedimiento = v.procedimiento;
    TablaCodigos t{v.prefijo, {}, v.largoClave, 50, n == 1 ? 5970 : 6060, 50, {}};
    for (int i = 1; i < n; ++i)
        t.padres << nivel(i).prefijo + QStringLiteral("_Clave");
    ColumnasCodigos(d, t);

    const QString limite = QString::number(v.limite);
    const QString conF2 = QStringLiteral(" o <F2>Para modificar el contenido de la celda.");
    d.columnas[0].pista = QStringLiteral("Clave de 1 a ") + limite + u'.';
    d.columnas[0].pistaConValor = QStringLiteral("Clave de 1 a ") + limite + conF2;
    d.columnas[1].pista = QStringLiteral("Descripción: de 1 a 50 caracteres.");
    d.columnas[1].pistaConValor = QStringLiteral("Descripción: de 1 a 50 caracteres") + conF2;
    d.columnas[2].pista =
        QStringLiteral("Indique si el registro de ") + x + QStringLiteral(" se encuentra activo dentro del sistema.");
    d.pistasFoco = {
        QStringLiteral("Clave de 1 a ") + limite + u'.', QStringLiteral("Descripción: de 1 a 50 caracteres"),
        QStringLiteral("Indique si es el registro de ") + x + QStringLiteral(" se encuentra activo en el sistema")};

    d.limiteClave = v.limite;
    d.textoLimite = QStringLiteral("La clave no debe de excederse de ") + limite + QStringLiteral(", Verifique...");
    d.estiloLimite = vbInformation;
    d.tituloLimite.clear();
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO el registro de ") + x + QStringLiteral(" con clave "),
                          vbInformation, QString());
    d.faltaDescripcion = Mensaje(QString(38, u' ') + QStringLiteral("\r\nDebe teclear descripción, verifique..."),
                                 vbInformation, QString());
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR el registro de ") + x + QStringLiteral(" con clave  ");
    d.tituloBaja = n == 2 ? QString() : QStringLiteral("BORRAR");
    d.bajaSinDatos.estilo = n == 4 ? vbQuestion : vbInformation;
    d.preguntaSalir.titulo = n == 3 ? QString() : QStringLiteral("SALIR");
    if (n != 2)
        d.preguntaSalirVacio =
            QStringLiteral("No se registraron ") + x + QStringLiteral(", desea SALIR del programa ?");
    d.tituloSalirVacio = n == 1 ? QString() : QStringLiteral("SALIR");
    d.salirVacioSoloVisible = n == 1 || n == 3;
    d.duplicadoConOmiteAviso = n >= 3;
    d.teclasConTextoEdicion = n >= 3;

    // Errors: a delete that lower rows still refer to names them; the other messages follow.
    d.referencia = Mensaje(
        n == 4 ? QStringLiteral("El registro de ") + x +
                     QStringLiteral(" seleccionado no puede ser eliminado ya que tiene Productos registrados. Si desea "
                                    "eliminar el registro de ") +
                     x + QStringLiteral(", tendra que eliminar primero los registros de los Productos relacionados.")
               : QStringLiteral("El registro de ") + x +
                     (n == 2 ? QStringLiteral(" seleccionada no puede ser eliminada ya que tiene ")
                             : QStringLiteral(" seleccionado no puede ser eliminado ya que tiene ")) +
                     NombreNivelArbol(n + 1) + QStringLiteral(" registrados(as). Si desea eliminar el registro de ") +
                     x + QStringLiteral(", tendra que eliminar primero los registros de ") + NombreNivelArbol(n + 1) +
                     QStringLiteral(" relacionados."),
        vbInformation, QString());
    d.errores.referenciaEnGuardado = false;
    d.errores.referenciaTermina = false;
    d.errores.cancelado =
        Mensaje(QStringLiteral("Operacion cancelada, el registro no sera actualizado"), vbInformation, QString());
    d.errores.estiloOtro = n <= 2 ? vbInformation : vbCritical;
    d.errores.tituloOtro = QStringLiteral("ERROR DESCONOCIDO DE BASE DE DATOS");
    d.errores.tituloEjecucion = QStringLiteral("ERROR DESCONOCIDO DE APLICACION");

    d.busqueda.FldEnca = QStringLiteral("Catálogo de ") + x;
    static const char* const tablasBusqueda[] = {"GEN_Linea", "GEN_Sublinea", "GEN_SubSublinea", "GEN_SubSubSublinea"};
    d.busqueda.DabaseName = QString::fromLatin1(tablasBusqueda[n - 1]);
    d.busqueda.FldName = v.prefijo + QStringLiteral("_Descripcion");
    d.busqueda.FldCve = v.prefijo + QStringLiteral("_Clave");
    d.busqueda.FldCveMaxLen = 3;
    d.busqueda.TipoFldCve = 1;
    d.busqueda.FldFind = n;
    if (n >= 2) d.busqueda.FldSCve = QStringLiteral("LIN_Clave");
    if (n >= 3) d.busqueda.FldSSCve = QStringLiteral("SLI_Clave");
    if (n >= 4) d.busqueda.FldSSSCve = QStringLiteral("SSL_Clave");
    d.busquedaSinFocoPrevio = true;

    // The count under the parents, which the engine binds in order.
    const QString clave = v.prefijo + QStringLiteral("_CLAVE");
    QString donde;
    for (int i = 1; i < n; ++i)
        donde += nivel(i).prefijo + QStringLiteral("_Clave = ? AND ");
    d.consultaConteo = QStringLiteral("SELECT COUNT(%1) AS REGISTROS, MAX(%1) as ULTCLAVE FROM %2 WHERE %3%1 <> 0")
                           .arg(clave, v.tabla, donde);
    d.recuerdaUltimaClave = true;
    // A refused key change or Baja counts as a failed write: the stored key shows again and the
    // row stays.
    d.antesDeEscribir = [n](CatalogoRejilla& cat, int r, int accion) {
        const bool sigue = accion == 4 ? confirmaBaja(n, cat, r) : confirmaCambioDeClave(n, cat, r);
        if (!sigue) cat.MarcaErrorGuardar();
        return sigue;
    };
    d.ventanaImpresion = QStringLiteral("frmCatLinea");
    d.opcionImpresion = QStringLiteral("LINSUB2");
    return d;
}

} // namespace talvero::Catalogos
