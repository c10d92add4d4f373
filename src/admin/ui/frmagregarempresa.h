// frmAgregarEmpresa, "Instalación de EMPRESA": a new company installed from the companies list
// before any login (admin/agregarempresa.h does the work). The clerk names the server (a folder
// of database files, or a PostgreSQL host[:port]) with its login, the database (a new one, or
// one of the server's listed when the server box is left), the company and its short name, the
// accounting link (always on, in the link frame the settings window shares) and the warehouse
// supervisor's first passcode. The companies list opens it modally by name.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace talvero {

class MarcoEnlaceContable;
class sText;

class frmAgregarEmpresa : public QDialog {
    Q_OBJECT

public:
    explicit frmAgregarEmpresa(QWidget* parent = nullptr);

    sText* txtUsuario = nullptr;
    QLineEdit* txtContrasena = nullptr;
    sText* RTxtServerNAME = nullptr;
    QComboBox* CmBBD = nullptr;
    sText* RtxtNombreEMPRESA = nullptr;
    sText* RtxtNombreCORTO = nullptr;
    QLineEdit* txtClaveSupervisor = nullptr;
    QLineEdit* txtConfirmaClave = nullptr;
    MarcoEnlaceContable* enlace = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LblMENSAJE = nullptr;
    QPushButton* Generar = nullptr;
    QPushButton* Cancelar = nullptr;

    // The server's databases into the database list (leaving the server box).
    void RevisaServidor();
    // An existing database chosen: its company's name, short name and link shown.
    void RevisaBaseDatos();
    // The path of a database-file link left: a file that is not there is told once (false); the
    // same path left again goes on.
    bool RevisaArchivo();
    // "Generar": the checks, then the creation; true when the company was installed.
    bool Genera();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The marks of the window's leave checks, told by where the focus goes: the way out
    // (Cancelar) skips every check; the file chooser (Buscar) skips the server check, and with
    // the path box it skips the short-name check, which the clerk leaves for the link.
    bool haciaCancelar() const;
    bool haciaBuscar() const;
    // The server's databases were listed: the database-name check runs only then.
    bool servidorConectado_ = false;
    // The missing database file just told: leaving the path box with it again goes on.
    QString archivoAvisado_;
    Qt::FocusReason razonSalidaRuta_ = Qt::OtherFocusReason; // how the path box was last left
};

} // namespace talvero
