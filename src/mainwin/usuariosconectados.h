// The connected-users window (frmUsuariosConectados) apart from its widgets: the sessions that
// logins registered in AU_Usuario_Hostname, and the removal of a workstation's registration
// when that workstation has no session left on the database server.
#pragma once

#include <QList>
#include <QString>

namespace talvero {

namespace db {
class Connection;
}

class UsuariosConectados {
public:
    struct Sesion {
        QString usuario;
        QString computadora;
    };

    QList<Sesion> sesiones; // fgDatos, one row per registered session of an existing user
    qint64 total = 0;

    // Reads the list again; the count is the rows read, so label and list always agree.
    void CargarDatos();
    // "Total de usuarios conectados: " and the count.
    QString Etiqueta() const;
    // Removes every registration of the workstation when it has no session on the server (and
    // is not this one), and reads the list again; otherwise "No se puede desconetar.".
    bool Desconecta(const QString& computadora);

    // A warning for a workstation (the administrator is about to restore or delete the
    // database): kept in its session rows of the database `cnn` is open on, where the
    // workstation's main window finds it.
    static void EnviaMensaje(db::Connection& cnn, const QString& computadora, const QString& mensaje);
    // The warning left for this workstation, cleared as it is taken so it shows once; empty
    // when there is none.
    static QString TomaMensaje(db::Connection& cnn, const QString& computadora);

    static inline const QString kTitulo = QStringLiteral("Usuarios conectados");
};

} // namespace talvero
