// The exchange files against the company database: the export writes every row of the file's
// tables; the import reads a file in one transaction, all or nothing. The four windows that run
// them share one table of captions and default files.
#pragma once

#include "exchange/intercambio_formato.h"

#include <QString>
#include <functional>

namespace talvero::db {
class Connection;
}

namespace talvero::intercambio {

// Progress of a run: the window's own bar, or the Ui port's when none is given.
class Avance {
public:
    virtual ~Avance() = default;
    virtual void Inicia(int maximo) = 0;
    virtual void Paso(int valor, const QString& leyenda) = 0;
    virtual void Termina() {}
};

// An import's input file read whole; false with what the clerk is told when it is missing or
// cannot be read (nothing runs then); ArchivoVacio is what a file with nothing to import tells.
bool LeeEntrada(const QString& ruta, QByteArray& contenido, QString& error);
QString ArchivoVacio(const QString& ruta);

// The four exchange windows.
enum class Ventana { ExportaSitio, ImportaSitio, ExportaOficina, ImportaOficina };
struct DatosVentana {
    QString nombre; // as the dispatcher's table names it
    QString caption;
    Archivo archivo;
    bool escribe;
    QString caja;     // the file-name box
    QString etiqueta; // its label
    QString dialogo;
};
const DatosVentana& Datos(Ventana ventana);
// The default file of a window: the program folder and the file's name.
QString ArchivoPredeterminado(Ventana ventana, const QString& carpetaPrograma);

struct Resultado {
    bool ok = false;
    QString error;                // what stopped the run, in the clerk's words
    int registros = 0;            // records written or read
    int documentosExistentes = 0; // office import: documents already present, left as they were
};

// Writes the file under a temporary name and puts it in place when whole; on failure the file
// that was there stays.
Resultado Exporta(db::Connection& cnn, Archivo archivo, const QString& ruta, Avance* avance = nullptr);
// Reads the file in one transaction; a malformed line or a refused statement undoes everything.
Resultado Importa(db::Connection& cnn, Archivo archivo, const QString& ruta, Avance* avance = nullptr);

// The run behind a window's "Procesar": export or import on gCnn, then its closing message
// (or what went wrong) through the Ui port, titled with the window's caption. True on success.
// `antesDelMensaje` runs when the work is over, before the message shows (the window's pointer).
bool Procesa(Ventana ventana, const QString& ruta, Avance* avance = nullptr,
             const std::function<void()>& antesDelMensaje = {});

} // namespace talvero::intercambio
