// The classification tree's windows, one per level: frmLINEA (menu LINSUB1), frmSLINEA,
// frmSSLinea and frmSSSLinea. Each is the grid catalog of its level (Catalogos::NivelLinea)
// with the parent rows it lists under shown above the grid, a button back to the level above
// and one (or a double click on a row) to the level below.
//
// Moving down hides the window and hands the current row to the window of the level below
// (lee_LINEA, lee_SLINEA, lee_SSLINEA), which lists that parent's rows before anything can be
// saved: a window that is already open is listed afresh for the parent it receives. A row not
// yet written opens nothing. Going back shows the window above (the lines listed afresh).
// Closing the sub-line window closes the hidden line window too; closing an empty third or
// fourth level with Yes closes the hidden levels above it.
#pragma once

#include "catalogs/ui/ventanacatalogorejilla.h"

#include <QList>
#include <QPair>

class QLabel;
class QPushButton;

namespace talvero {

// How the windows of a tree of catalogs (a level and the level below it) stand together: a new
// window sits where the one that opened it sits (the main window's MDI area, or on its own),
// and a window is shown, hidden or closed with its frame.
namespace VentanasArbol {
void colocaJunto(QWidget* de, QWidget* nueva);
void muestra(QWidget* w);
void oculta(QWidget* w);
bool cierra(QWidget* w);
} // namespace VentanasArbol

class VentanaNivelLinea : public VentanaCatalogoRejilla {
    Q_OBJECT

public:
    VentanaNivelLinea(int nivel, QWidget* parent = nullptr);
    ~VentanaNivelLinea() override;

    int nivel() const { return nivel_; }
    // The window of a level that is open now (hidden or not), or null.
    static VentanaNivelLinea* Abierta(int nivel);

    // The parents handed over by the level above, farthest first: key and description.
    void RecibePadres(const QList<QPair<int, QString>>& padres);
    // The next-level button and the grid's double click: opens the level below for the
    // current row.
    void AbreSiguienteNivel();
    // A back button: closes this window and shows the level `destino` above it.
    void Regresa(int destino);
    // Lists the rows again as a load does.
    void Recarga();

    // Controls, named as the windows name them (levels without them keep them null).
    QPushButton* btnSiguiente = nullptr; // btnSublineas / btnSSublineas / btnSSSublineas
    QPushButton* btnAtras = nullptr;     // btnlineas / btnSublineas / btnSSublineas
    QPushButton* btnLineas = nullptr;    // level 4: back to the lines
    QList<QLabel*> lblNombres;           // lblLIN, lblSLI, lblSSL
    QList<QLabel*> lblClaves;            // lblLINEA, lblSLINEA, lblSSLinea
    QList<QLabel*> lblDescripciones;     // lblLDescripcion, lblSLDescripcion, lblSSLDescripcion

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void colocaExtras(int x0, int yArriba, int yCuenta) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool siguienteHabilitado() const;

    int nivel_;
    bool mostrada_ = false;
    bool regresando_ = false;
};

class frmLINEA : public VentanaNivelLinea {
    Q_OBJECT
public:
    explicit frmLINEA(QWidget* parent = nullptr) : VentanaNivelLinea(1, parent) {}
};

class frmSLINEA : public VentanaNivelLinea {
    Q_OBJECT
public:
    explicit frmSLINEA(QWidget* parent = nullptr) : VentanaNivelLinea(2, parent) {}
    void lee_LINEA(int linea, const QString& descripcion) { RecibePadres({{linea, descripcion}}); }
};

class frmSSLinea : public VentanaNivelLinea {
    Q_OBJECT
public:
    explicit frmSSLinea(QWidget* parent = nullptr) : VentanaNivelLinea(3, parent) {}
    void lee_SLINEA(int linea, const QString& descLinea, int sublinea, const QString& descSublinea)
    {
        RecibePadres({{linea, descLinea}, {sublinea, descSublinea}});
    }
};

class frmSSSLinea : public VentanaNivelLinea {
    Q_OBJECT
public:
    explicit frmSSSLinea(QWidget* parent = nullptr) : VentanaNivelLinea(4, parent) {}
    void lee_SSLINEA(int linea, const QString& descLinea, int sublinea, const QString& descSublinea, int subsublinea,
                     const QString& descSubsublinea)
    {
        RecibePadres({{linea, descLinea}, {sublinea, descSublinea}, {subsublinea, descSubsublinea}});
    }
};

} // namespace talvero
