// The product record window (frmPRODUCTO, "Mantenimiento a PRODUCTOS") apart from its widgets:
// what the window shows of one product, its edit states, the checks of its fields and of a
// save, the product's account, and the one data routine EjecutaProducto over GEN_SP_Producto.
// The window copies its boxes into `pantalla` before each call and shows `pantalla` again after
// it, then moves the focus to `foco` when the call names a box.
//
// Safety and integrity: every typed code and key reaches SQL as a bound value; a key box whose
// text is no number ("1A") is not found and gets its field's message. A change of the product's
// code is saved in the same transaction as the rest of the product, and reaches every row that
// names the old code; a save the database refuses (547 included) fails with a message and
// leaves the product modified on the screen, so a move still asks to save it.
#pragma once

#include "catalogs/clavemostrada.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace talvero {

namespace db {
class Recordset;
}

// The record toolbar's buttons as the window keeps them.
struct BarraProducto {
    bool alta = true, baja = true, cambio = true, inicio = true, anterior = true, siguiente = true, fin = true,
         buscar = true, otro = true, guardar = true;
    bool cancelar = false; // viCANCELAR: Cancelar shown (and Guardar enabled) instead of Cerrar
    int defecto = 9;       // btnDEFAULT: 1 Alta, 4 Inicio, 5 Anterior, 6 Siguiente, 7 Fin, 9 Otro
};

// The boxes of the window: texts as the boxes hold them, and which of them are enabled.
struct PantallaProducto {
    QString codigo;      // RtxtPRD_Codigo
    QString codigoOld;   // rtxtPRD_CodigoOLD (hidden)
    QString clave;       // RtxtPRD_Clave (hidden): the internal key
    QString descripcion; // RtxtPRD_Descripcion
    QString observaciones, lblObservaciones;
    bool esProducto = true; // OptEsProducto(0) "Producto"; false: "Servicio"
    bool activo = true;     // chkACTIVO
    bool usaTipo = false;   // chkPRD_UsaTipo
    QString tipo, tipoDescripcion;
    std::array<bool, 4> usaNivel{};     // chkPRD_UsaLINEA ... chkPRD_UsaSSSLinea
    std::array<bool, 4> nivelVisible{}; // the levels the company uses
    std::array<bool, 4> casillaNivelHabilitada{};
    std::array<bool, 4> nivelHabilitado{}; // the level key boxes
    std::array<QString, 4> nivel, nivelDescripcion;
    bool tipoHabilitado = false;
    QString unidadCompra, unidadCompraDescripcion, unidadVenta, unidadVentaDescripcion;
    QString unidadEXC, factor;
    int operacion = 3;                // 1 "Dividirá", 2 "Multiplicará", 3 "NADA", 0 none chosen
    bool opcionesHabilitadas = true;  // the three factor options and their caption
    bool unidadesHabilitadas = false; // units of entries and exits and the factor
    bool extrasHabilitados = false;   // units per purchase, supplier's code, location
    std::array<QString, 2> impuesto, impuestoDescripcion;
    QString moneda, monedaDescripcion;
    int costeo = 1;      // the item the costing box shows (1 "Promedio", 5 "Sin costeo")
    QString costeoTexto; // its text ("0" after a blank, empty for a service)
    QString agrupador, agrupadorDescripcion;
    QString proveedor, proveedorNombre;
    QString codigoProveedor, codigoAlterno, ubicacion;
    QString fechaAlta; // "DD/MM/YYYY"
    QString maximo, reorden, minimo;
    // The account: with the accounting link one text per segment box, else box 0 alone.
    QStringList cuenta;
    QString cuentaNombre;     // lblCuenta
    bool mensajeAlta = false; // MensajeALTA "* ALTA DE PRODUCTO *" visible
    QString totalReg;         // TotalREG
    BarraProducto barra;
};

class Producto {
public:
    PantallaProducto pantalla;
    // The box the window puts the focus in after a call (its control name, "RtxtPRD_Codigo",
    // "txtCuentaContable(2)", "BtnBarra1"); empty: the focus stays.
    QString foco;
    bool cerrar = false; // the window closes (missing code mask, Esc in the code box)

    // ---- Window life --------------------------------------------------------------------------
    // Steps of the load after the window has built its controls: conEnlace tells whether the
    // account boxes could be built (with the link and a readable mask); false leaves the window
    // without a product.
    void Abre(bool cuentasListas = true);
    static inline const QString kSinMascaraContable =
        QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta");

    // ---- The data routine ---------------------------------------------------------------------
    // 1 read the code box's product (or start a new one with that code), 3 save, 5 blank new
    // product, 6 first, 7 previous, 8 next, 9 last.
    void EjecutaProducto(int accion);
    bool Fallo() const { return fallo_; }
    bool Modificado() const { return modificado_; }
    bool ModoCambio() const { return modoCambio_; }
    bool Silencio() const { return silencio_; }
    QString SublineaRecordada() const { return sublinea_; }

    // ---- The code box -----------------------------------------------------------------------
    void CodigoEnfocado();                       // its hint, or the missing-mask message and close
    bool TeclaEnCodigo(int& caracter);           // the typing filter; Esc closes (false: dropped)
    bool ValidaCodigo();                         // empty or "0": refused with a beep
    void SaleDeCodigo();                         // the leave step: formats, reads or tests the code
    void ProductoElegido(const QString& codigo); // the answer of the product lookup (F2/F3)
    // The purchase receipt's hand-over: the code it writes into the code box.
    void RecibeCodigo(const QString& codigo);

    // ---- Field checks (true: the focus may leave) ---------------------------------------------
    bool ValidaDescripcion();
    void TeclaEnDescripcion(int tecla); // Esc and Up set the quiet flag
    void SaleDeDescripcion();
    bool ValidaTipo();
    bool SaleDeNivel1();
    bool ValidaNivel(int nivel); // levels 2 to 4
    bool ValidaImpuesto(int i);  // 0 first, 1 second
    bool SaleDeMoneda();
    bool SaleDeUnidadCompra();
    bool ValidaUnidadVenta();
    bool SaleDeAgrupador();
    bool ValidaProveedor();
    bool ValidaMaxReoMin(int i); // 0 maximum, 1 reorder point, 2 minimum
    void SaleDeFactor(bool conEsc);
    void EntraAUnidadVenta();
    void EntraAUnidadEXC();
    // The hint of a field when it gets the focus (control name); empty when it has none.
    QString Pista(const QString& control) const;

    // ---- Clicks and changes ------------------------------------------------------------------
    void ClickTipo();                    // after the window set pantalla.usaTipo
    void ClickNivel(int nivel);          // after the window set pantalla.usaNivel[nivel - 1]
    void ClickProductoServicio();        // after the window set pantalla.esProducto
    void ClickOpcion();                  // a factor option, or the active box
    void Cambio(const QString& control); // a box's text changed by the user (its modified event)
    void CambioMaxReoMin();
    void CambioClaveInterna();

    // ---- The account ---------------------------------------------------------------------------
    bool ConEnlace() const;
    // The account code read from the boxes, as stored.
    QString CuentaDePantalla() const;
    // Box i was left after the user changed it: the segment is completed and checked.
    void RevisaSegmento(int i);
    // The account lookup's answer (F3 in an account box, with the link).
    void CuentaElegida(const QString& codigo);
    // A stored account on the screen: over the segment boxes with its name (with the link), or
    // in box 0 as it stands.
    void MuestraCuenta(const QString& codigo);

    // ---- The toolbar ---------------------------------------------------------------------------
    void Alta();
    void Anterior();
    void Siguiente();
    void Inicio();
    void Fin();
    void Baja();
    void Cambio();
    bool Guardar(); // false when the save failed or was refused
    void Otro();
    void Cancelar();
    bool Cerrar(); // true: the window may close
    void BarraConRaton() { barraConRaton_ = true; }

    static inline const QString kMensajeAlta = QStringLiteral("* ALTA DE PRODUCTO *");

private:
    friend class ProductoPrueba;
    QVariantList parametros(int accion) const;
    void ejecutaAccion(int accion);
    bool confirmaCambioDeCodigo();
    void guardaProducto(const QVariantList& valores);
    void nuevoProducto(const QVariantList& valores);
    void buscaCodigo(const QVariantList& valores);
    void muestraRenglon(const db::Recordset& rs, bool porCodigo);
    void preparaPrimerProducto(bool vaciaImpuesto2, bool conservaActivo);
    void limpiaParaAlta();
    void marcaModificado();
    void marcaNoModificado();
    void habilitaNavegacion();
    void reglaAlta();
    bool preguntaGuardar(const QString& titulo);
    void navega(int accion, int boton, const QString& titulo);
    void cuentaRegistros();
    void registraBitacora(int accion, bool descripcionRecortada);
    void reportaError(const std::exception& fallo, int accion);
    void aplicaProductoServicio();
    void vaciaNivelesDesde(int nivel);
    bool saltaSalida();
    bool describeCodigo(const QString& sql, const QString& noExiste, QString& codigo, QString& descripcion,
                        const QString& caja);
    QString formatea(const QString& codigo) const;
    bool codigoNumerico() const;

    bool modificado_ = false;
    bool modoCambio_ = false;
    bool fallo_ = false;
    bool declinado_ = false; // the last save stopped at the user's No to a change of code
    bool silencio_ = false;
    bool barraConRaton_ = false;
    QString sublinea_;             // the sub-line of the row last loaded
    ClaveMostrada codigoMostrado_; // the stored product shown
};

} // namespace talvero
