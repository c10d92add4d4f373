// The asset record (frmActivo) without its widgets: the next key and custody number, the
// save of a new asset and of a change (each one transaction: row, picture, warehouse row,
// holders and log line), the load by key or inventory number (which writes nothing), the
// holders of an asset and of a custody record, the delete, the picture file and the label.
// Messages and questions go through the Ui port in the window's words.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvero::Activos {

// One asset as the window shows it. Keys 0 stand for an empty box (stored as NULL).
struct DatosActivo {
    qint32 clave = 0;
    QString inventario;
    QDate fecha;
    QString descripcion, marca, modelo, serie, tipo;
    qint32 grupo = 0, subgrupo = 0, clasificacion = 0, ubicacion = 0, unidad = 0, proveedor = 0;
    qint32 resguardo = 0;
    bool conjunto = false;
    qint32 piezas = 0;
    QString importe; // as typed ("1,250.50")
    QString cuenta;  // the account code as the boxes join it, or the free text
    QString factura, ordenCompra, color, placas, aseguradora, poliza, cobertura, telefono;
    bool garantia = false;
    QDate vigencia; // null: none
    QString observacion;
    QString uso; // as stored (kept by a change)
};

// A holder of the custodian grid: key, name, directorate and department names.
struct Responsable {
    qint32 clave = 0;
    QString nombre, direccion, departamento;
};

// The box a refused save sends the focus to.
enum class Campo {
    Ninguno,
    Clave,
    Fecha,
    Descripcion,
    Grupo,
    SubGrupo,
    Vigencia,
    Serie,
    Inventario,
    Resguardo,
    Imagen
};

// "´" in place of every apostrophe, as the named text boxes store it.
QString SinApostrofe(const QString& texto);

// Highest key + 1 (deleted assets count), 1 for an empty register. Throws on a database failure.
qint32 SiguienteClave();
// Highest custody number + 1, 1 when there is none.
qint32 SiguienteResguardo();

// The duplicate-serial question: true stops the save (the user said No). An empty serial is
// never compared.
bool ValidaSerieDuplicada(const DatosActivo& activo);

// The asset's warehouse row, inside the caller's transaction: without holders it is inserted
// (today, now) unless it is there, and the answer is true; with holders it is deleted, false.
bool ActualizaAlmacen(qint32 clave, bool conResponsables);
// The custody part of a save, inside the caller's transaction: ActualizaAlmacen first; then
// every holder of the list not yet assigned the asset gets its INV_Asigna row and its line of
// custody record `resguardo` (a line already there is kept). Throws on a database failure.
void GuardaResguardo(qint32 clave, qint32 resguardo, const QList<Responsable>& responsables);

struct ResultadoGuardado {
    bool guardado = false;
    Campo foco = Campo::Ninguno;
    qint32 clave = 0; // the key the asset was stored under
};
// The save of a new asset (cambio false) or of the change of a stored one, with the holders of
// the grid and the picture file (empty: none). Checks in order: custody
// number with holders, required data, warranty, serial; then one transaction. A refused
// statement or an unreadable picture writes nothing and says so. A new asset whose key was
// taken meanwhile takes the next free key (said to the user).
ResultadoGuardado Guarda(const DatosActivo& activo, const QList<Responsable>& responsables,
                         const QString& archivoImagen, bool cambio);

enum class EstadoCarga { Cargado, NoEncontrado, Eliminado, EnBodega, InventarioNuevo };
struct ResultadoCarga {
    EstadoCarga estado = EstadoCarga::NoEncontrado;
    DatosActivo activo;
    QList<Responsable> responsables;
    QString archivoImagen; // the picture written into the program folder; empty: none
    bool clasificacionHabilitada = false;
    QString restriccionClasificacion; // the classification box's lookup filter
    bool edicionLimitada = false;     // account, amount and date locked (captured another day)
    qint32 resguardoPropuesto = 0;    // InventarioNuevo refused: the next custody number
};
// The load: by inventory number when it is neither empty nor "0", else by key (the new-record
// key loads nothing). Shows the window's messages and questions; writes nothing but the
// picture file.
ResultadoCarga CargaActivo(qint32 clave, const QString& inventario, qint32 claveNueva);

// The holders of an asset (those without a department row are not listed).
QList<Responsable> CargaResponsables(qint32 clave);
// The holders that custody record `numero` has through assets other than `clave` (key and
// name only).
QList<Responsable> ResponsablesDelResguardo(qint32 numero, qint32 clave);

// True (after its message) when the asset has holders: it cannot be deleted.
bool TieneResponsables(qint32 clave);

// Delete: refused while the asset has holders, asked, then marked deleted with today's date
// and logged. True when deleted.
bool Elimina(const DatosActivo& activo);

// The stored extension of a picture file: what follows the first point of its name, letters,
// digits and inner points only, at most 10 characters; empty when nothing is left.
QString ExtensionImagen(const QString& archivo);
// "Imagen <key>.<ext>" in the program folder; empty when the extension is not a clean one.
QString ArchivoImagen(qint32 clave, const QString& extension);
// Stores the asset's picture: the bytes read from the file the clerk chose (`archivo`) and its
// extension; no file chosen takes the stored picture away. Inside the save's transaction.
void GuardaImagen(qint32 clave, const QString& archivo, const QByteArray& bytes, const QString& extension);
// Writes the stored picture of the asset to its file in the program folder, replacing it
// atomically; the path written, empty when there is no picture or its stored extension is not
// a clean one.
QString ExtraeImagen(qint32 clave);

// The seven lines of the label, each preceded by the company's blanks.
QStringList LineasEtiqueta(const DatosActivo& activo);
// The label as one job of the printing control for `impresora` (a device name, or the print
// preview): the seven lines from the top of the page, then the bar-code picture `archivoCodigo`
// (its size in centimetres) 700 twips from the left, under the seventh line.
void ImprimeEtiqueta(const DatosActivo& activo, const QString& archivoCodigo, double anchoCm, double altoCm,
                     const QString& impresora);

// The asset search: the rows (key, inventory number, custody number, description) for a text,
// by key when exactly one asset has it, else by inventory number containing the first nine
// characters, else by description containing the whole text.
struct ResultadoBusqueda {
    QList<QStringList> renglones;
    QString textoCaja; // what the search box shows afterwards
};
ResultadoBusqueda BuscaActivos(const QString& texto);

} // namespace talvero::Activos
