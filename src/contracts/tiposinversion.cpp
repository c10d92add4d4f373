/*
 * Keeps one investment type in pantalla and moves it to and from COM_Corvi_TipoInversionFondo,
 * where row 0 of a key holds the type and the other rows its funds. CargarDatos fills pantalla,
 * AgregaFondo and EliminaFondo change it in memory, and Grabar rewrites the key's rows from it.
 * The steps touch no widget: the caller copies its boxes into pantalla before a step, shows
 * pantalla afterwards and moves the focus to the control named in foco.
 */
#include "contracts/tiposinversion.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"

#include <exception>

namespace talvero::Obras {

void TiposInversion::Abre()
{
    CargarDatos(1);
    // Set after CargarDatos, which leaves a focus choice of its own in foco.
    foco = QStringLiteral("txtClaveInversion");
}

bool TiposInversion::CargarDatos(int clave)
{
    if (clave <= 0) return false;
    db::Recordset tipo = cnn_.execute(
        QStringLiteral("SELECT TII_Clave, TII_TipoDescripcion FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = ? "
                       "AND TII_Renglon = 0"),
        {clave});
    // The funds are emptied before the type is tested, so an unknown key doesn't keep the previous
    // type's funds. Its typed key stays in pantalla, ready for a new type.
    pantalla.fondos.clear();
    if (tipo.eof()) {
        pantalla.descripcion.clear();
        foco = QStringLiteral("txtNombreInversion");
        return false;
    }
    // The key is written back from the stored number, so a typed "007" shows as "7".
    pantalla.clave = QString::number(MenuModulo::NzLargo(tipo.value(0)));
    pantalla.descripcion = MenuModulo::NzTexto(tipo.value(1));
    db::Recordset fondos = cnn_.execute(
        QStringLiteral("SELECT TII_Renglon, TII_FondoDescripcion FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = ? "
                       "AND TII_Renglon <> 0 ORDER BY TII_Renglon"),
        {clave});
    for (; !fondos.eof(); fondos.moveNext())
        pantalla.fondos.append({MenuModulo::NzLargo(fondos.value(0)), MenuModulo::NzTexto(fondos.value(1))});
    if (!pantalla.fondos.isEmpty()) foco = QStringLiteral("TxtFondo");
    return true;
}

void TiposInversion::AceptaClave()
{
    CargarDatos(pantalla.clave.trimmed().toInt());
    foco = pantalla.descripcion.isEmpty() ? QStringLiteral("txtClaveInversion") : QStringLiteral("TxtFondo");
}

void TiposInversion::AgregaFondo()
{
    foco = QStringLiteral("TxtFondo");
    if (pantalla.fondoNuevo.trimmed().isEmpty()) return;
    // The next number follows the last fund's, not the count: after 1, 2 and 4 comes 5.
    const int numero = pantalla.fondos.isEmpty() ? 1 : pantalla.fondos.last().numero + 1;
    pantalla.fondos.append({numero, pantalla.fondoNuevo});
    pantalla.fondoNuevo.clear();
}

bool TiposInversion::EliminaFondo(int indice)
{
    if (indice < 0 || indice >= pantalla.fondos.size()) return false;
    const QString pregunta = QStringLiteral("Seguro de Eliminar FONDO [ ") + pantalla.fondos[indice].descripcion +
                             QStringLiteral(" ] Puede haber registros con este FONDO");
    if (MsgBox(pregunta, vbYesNo + vbQuestion, kTitulo) != vbYes) return false;
    // Deleting the first of 1-A, 2-B, 3-C gives 1-B, 2-C, 3-C, and dropping the last row leaves
    // 1-B, 2-C.
    for (int i = indice; i + 1 < pantalla.fondos.size(); ++i)
        pantalla.fondos[i].descripcion = pantalla.fondos[i + 1].descripcion;
    pantalla.fondos.removeLast();
    return true;
}

bool TiposInversion::Grabar()
{
    const int clave = pantalla.clave.trimmed().toInt();
    if (clave <= 0) return false;
    const QString inserta = QStringLiteral("INSERT INTO COM_Corvi_TipoInversionFondo (TII_Clave, TII_TipoDescripcion, "
                                           "TII_FondoDescripcion, TII_Renglon) VALUES (?, ?, ?, ?)");
    try {
        // The old rows go before the new ones are written, so both must share the transaction: a
        // failed insert would otherwise leave the key without its rows.
        db::Transaccion transaccion(cnn_);
        cnn_.execute(QStringLiteral("DELETE FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = ?"), {clave});
        // Row 0 is written even without funds, since CargarDatos finds the type by it.
        cnn_.execute(inserta, {clave, pantalla.descripcion, QString(), 0});
        for (const FondoInversion& f : pantalla.fondos)
            cnn_.execute(inserta, {clave, pantalla.descripcion, f.descripcion, f.numero});
        transaccion.commit();
        return true;
    } catch (const std::exception&) {
        MsgBox(kFalloGrabar, vbCritical, kTitulo);
        return false;
    }
}

} // namespace talvero::Obras
