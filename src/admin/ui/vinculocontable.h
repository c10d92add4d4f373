// The frame "Enlace a Brelith": where the company's accounting database is, as a file or on a
// server, typed in one widget that the settings window and the new-company window share. It
// shows a stored link text (admin/enlace.h) and composes it again, enables its boxes by the
// link switch and the kind, lists a server's databases ("Conectar") and chooses a database file
// ("Buscar"). Every change the user makes is told by cambio().
#pragma once

#include "admin/enlace.h"

#include <QGroupBox>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace talvero {

class sText;

class MarcoEnlaceContable : public QGroupBox {
    Q_OBJECT

public:
    // `nombreRuta`: the object name of the path box ("RtxtDatosEMPRESA(14)" on the settings
    // window, "Rtxt(1)" on the new-company window).
    explicit MarcoEnlaceContable(const QString& nombreRuta, QWidget* parent = nullptr);

    QCheckBox* chkEnlaceContable = nullptr;
    QCheckBox* chkSQL = nullptr;
    sText* txtRuta = nullptr;
    QPushButton* Buscar0 = nullptr;
    QLineEdit* txtServidorConta = nullptr;
    QLineEdit* txtUsuarioServidorConta = nullptr;
    QLineEdit* txtPasswordServidorConta = nullptr;
    QComboBox* txtBaseDatosServidorConta = nullptr;
    QPushButton* cmdConectar = nullptr;

    // The title of the frame's messages (the window's caption).
    void setTitulo(const QString& titulo) { titulo_ = titulo; }
    // Asked before the file chooser opens; false keeps it closed (the settings window requires
    // the company's name first).
    std::function<bool()> antesDeBuscar;

    // Shows a stored link and the switch, then applies the switch's rule, as the load does.
    void Muestra(const QString& texto, bool enlaceActivo);
    // The link text of the boxes (the server kind with its credentials enciphered).
    QString Texto() const;
    EnlaceContable::Campos Campos() const;
    bool EnlaceActivo() const;
    // The switch always on and fixed (the new-company window: a new company posts).
    void FijaEnlaceSiempre();

    // The switch's rule: off disables every box; on enables the kind box and applies its rule.
    void AplicaEnlace();
    // The kind's rule: the path and its chooser for a file, the four server boxes for a server.
    void AplicaTipo();
    // "Conectar": the server's databases into the database box's list.
    void Conectar();
    // "Buscar": a database file into the path box (cancelling keeps the path).
    void BuscarArchivo();

signals:
    void cambio();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString titulo_;
    bool cargando_ = false;
};

} // namespace talvero
