// The windows of the debts of earlier years (budget/adefas.h):
//   frmADEFAS_Configuracion: the earlier year's database (year, server, user, password never
//     shown, database), with a test of the connection;
//   frmADEFAS_Cuentas: the supplier accounts and the accounts their earlier-year documents are
//     carried over with, a grid saved whole;
//   frmADEFAS_Documentos: the unpaid orders and official receipts of the year on that database,
//     ticked and carried over into this company's tables.
#pragma once

#include "budget/adefas.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace talvero {

class chameleonButton;
class FlexGrid;
class sText;

class frmADEFAS_Configuracion : public QWidget {
    Q_OBJECT
public:
    explicit frmADEFAS_Configuracion(QWidget* parent = nullptr);

    sText* txtAnio = nullptr;
    sText* txtServidor = nullptr;
    sText* txtUsuario = nullptr;
    QLineEdit* txtClave = nullptr;
    sText* txtBaseDatos = nullptr;
    chameleonButton* btnProbar = nullptr;
    chameleonButton* btnGuardar = nullptr;
    chameleonButton* btnCerrar = nullptr;

    // True when the connection opened (said either way).
    bool btnProbar_Click();
    // True when saved.
    bool btnGuardar_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ADEFAS::Configuracion leida() const;
    bool cargada_ = false;
    bool claveGuardada_ = false;
};

class frmADEFAS_Cuentas : public QWidget {
    Q_OBJECT
public:
    explicit frmADEFAS_Cuentas(QWidget* parent = nullptr);

    FlexGrid* fg = nullptr;
    chameleonButton* btnGuardar = nullptr;
    chameleonButton* btnCerrar = nullptr;

    bool btnGuardar_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void carga();
    // Enter on the last row's last cell opens a new row; Supr removes the row.
    void teclaRejilla(int& codigo, int shift);
    bool cargada_ = false;
};

class frmADEFAS_Documentos : public QWidget {
    Q_OBJECT
public:
    explicit frmADEFAS_Documentos(QWidget* parent = nullptr);

    sText* txtAnio = nullptr;
    QLabel* lblOrigen = nullptr;
    QLabel* lblTotal = nullptr;
    FlexGrid* fg = nullptr;
    chameleonButton* btnConsultar = nullptr;
    chameleonButton* btnTraspasar = nullptr;
    chameleonButton* btnCerrar = nullptr;

    // The documents of the year still to be carried over; false when the database did not open.
    bool btnConsultar_Click();
    // Carries the ticked rows over; the documents carried (0 when refused or nothing ticked).
    int btnTraspasar_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The configured database opened; a failure is told, for a transfer as one that did not happen.
    bool abreOrigen(db::Connection& origen, bool traspaso = false);
    void muestraTotal();
    bool cargada_ = false;
    int anioListado_ = 0;
    QList<ADEFAS::Documento> listados_;
};

} // namespace talvero
