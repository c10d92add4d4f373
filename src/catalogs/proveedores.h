// The suppliers (GEN_Proveedor) apart from their window MantProveedores: what the window shows
// for a supplier, the checks made when a field is left and when Guardar is pressed, the one
// routine that finds, numbers, saves, moves through and deletes suppliers (EjecutaProveedor),
// the toolbar's steps, and the tax-id check (VerificaRFC).
//
// The window copies its controls into `pantalla` before each step and shows `pantalla` after
// it (the boxes by the original's indexes: rtxtbox1(0) the key ... rtxtbox1(33) the
// withholding; RtxtBox2(0..7) the terms). Messages go through the Ui port.
//
// Safety: every value reaches SQL as a bound parameter. A save decides between INSERT and
// UPDATE by the key's existence in the same transaction; a new supplier whose key another
// workstation took meanwhile is saved under the next free key, and the user is told.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <exception>

namespace talvero {

namespace db {
class Recordset;
}

// The boxes of rtxtbox1 by index.
namespace cajaProveedor {
enum : int {
    Clave = 0,
    Nombre = 1,
    Clabe = 2,
    Colonia = 3,
    Ciudad = 4,
    Municipio = 5,
    Calle = 6,
    Pais = 7,
    Web = 8,
    Telefono = 9,
    RFC = 10,
    Fax = 11,
    CodigoPostal = 12,
    Correo = 13,
    Moneda = 14,
    ContactoNombre = 15,
    ContactoDomicilio = 16,
    ContactoColonia = 17,
    ContactoCiudad = 18,
    ContactoMunicipio = 19,
    ContactoEstado = 20,
    ContactoPais = 21,
    ContactoTel = 22,
    ContactoRFC = 23,
    ContactoFax = 24,
    ContactoCodigoP = 25,
    ContactoCorreo = 26,
    FechaAlta = 27,
    NumExterior = 28,
    NumInterior = 29,
    CURP = 30,
    Banco = 31,
    Sucursal = 32,
    Retencion = 33,
    Cajas = 34
};
}

// What the window shows and which control takes the focus after a step.
struct PantallaProveedor {
    // The focus: a box of rtxtbox1 (its index), of RtxtBox2 (kCaja2 + index), a list
    // (kLista + index), the toolbar, the origin option "Local" or the first account box.
    static constexpr int kSinFoco = -1, kCaja2 = 100, kLista = 200, kBarra = 300, kLocal = 301, kCuenta = 400;

    QStringList caja = QStringList(cajaProveedor::Cajas); // rtxtbox1
    QStringList caja2 = QStringList(8);                   // RtxtBox2: credit days, delivery, discounts
    int origen = 0;                                       // Option1: 1 Local, 2 Nacional, 3 Extranjero; 0 none chosen
    bool credito = false;                                 // Option3 "Crédito" chosen (else Option2 "Contado")
    int tipo = 0;                                         // combo1(0): 1 "PERSONA", 2 "EMPRESA"; 0 none chosen
    int grupo = 0;                      // combo1(1): 1 "Prov. de BIENES", 2 "Prov. de SERVICIOS", 3 "Varios"
    int estado = 0;                     // combo1(2): the state's ESA_Clave (its place in the list from 1)
    QString label3;                     // the state number the save writes
    QStringList segmentos;              // the account's segment boxes (with the accounting link)
    QString cuentaTexto;                // txtCuentaContable(0) (without it)
    QString lblCuenta, label2, label10; // account, currency and withholding names
    QString totalReg = QStringLiteral("0");
    bool mensajeAlta = false; // "* ALTA de PROVEEDOR *"
    int pagina = 0;           // BTNX: 0 supplier data, 1 terms, 2 product families
    struct Barra {
        bool alta = true, anterior = true, baja = true, buscar = true, cambio = true, fin = true, inicio = true,
             siguiente = true, otro = true, guardar = true, cerrar = true;
        bool viCancelar = false;
        int btnDefault = 9;
    } barra;
    int foco = kSinFoco;
    bool cerrar = false; // the window is to close
};

class Proveedores {
public:
    PantallaProveedor pantalla;

    // Window state.
    bool cambios = false;           // unsaved changes (mirrored in viCANCELAR)
    bool cerrando = false;          // Esc in the key box or Cerrar: the key is not checked
    bool botonPendiente = false;    // the key was checked: the load makes Otro the default
    bool focoCampoRehusado = false; // Guardar refused a missing text field
    bool falloOperacion = false;    // EjecutaProveedor failed
    bool guardadoRehusado = false;  // Guardar refused or its save failed
    bool guardarYNuevo = false;     // Otro asked for the save
    bool tablaVacia = false;        // Fin (code 9) found no supplier
    qint32 claveMostrada = 0;       // the key of the stored supplier shown (0: none)
    bool dandoAltaProv = false;     // the quotation request hands a key over (SGenSolCOT.SWDandoAltaProv)
    int origen = 1;                 // the origin last loaded or saved
    bool conEnlace = false;         // the company posts to the accounting database
    QString mascaraCuenta;          // the account mask the segment boxes follow
    QStringList estados;            // the state list, ESA_Clave order
    struct MonedaLista {
        int clave = 0;
        QString descripcion;
    };
    QList<MonedaLista> monedas; // read at load

    static inline const QString kTitulo = QStringLiteral("Mantenimiento a PROVEEDORES");
    static inline const QStringList kTipos{QStringLiteral("PERSONA"), QStringLiteral("EMPRESA")};
    static inline const QStringList kGrupos{QStringLiteral("Prov. de BIENES"), QStringLiteral("Prov. de SERVICIOS"),
                                            QStringLiteral("Varios")};

    // ---- Window life --------------------------------------------------------------------------
    // The load: lists, currencies, the account mask (false, after its message, when the link
    // has none: the window stays without a supplier), then the last supplier or a new one.
    bool Abre();
    // Each activation: the key handed over by the quotation request, and the window closes
    // (pantalla.cerrar) when there is no currency.
    void Activa();

    // ---- Fields ---------------------------------------------------------------------------------
    // Leaving box i of rtxtbox1 (the key last pressed in it): false keeps the focus there.
    // Leaving the key box with a number loads that supplier, or prepares a new one with it.
    bool ValidaCaja(int i, int ultimaTecla);
    // Leaving list i without an item: false keeps the focus there.
    bool ValidaLista(int i);
    // The user changed a data field, a list, the payment options or the account.
    void Cambia();
    // The state list's choice changed (or Enter in it): its number goes to Label3.
    void CambiaEstado();
    // Segment box n (from 0) was left after a change: completed with zeros, checked against the
    // chart, the account's name shown.
    void CambiaSegmento(int n);
    // An account chosen in the chart (F3).
    void CuentaElegida(const QString& cuenta);
    // The supplier chosen in the lookup (BuscaProveedor); 0 when none.
    void ProveedorBuscado(int clave);

    // ---- Record routine and toolbar -------------------------------------------------------------
    // 1 find the key box's supplier (any code not below), 3 save, 4 delete, 5 propose a new key,
    // 6 first, 7 previous, 8 next, 9 last; a count follows each.
    void EjecutaProveedor(int accion);
    void Guardar(); // the checks, then the save (code 3) when something changed
    void Alta();
    void Anterior();
    void Siguiente();
    void Inicio();
    void Fin();
    void Baja();
    void Cambio();
    void Localizar();
    void Otro();
    void Cancelar();
    bool Cerrar(); // true when the window may close
    void EscEnBarra();
    void BarraConFoco();

    // Shows the current row of a supplier query.
    void MuestraProveedor(const db::Recordset& rs);
    // Empties the supplier's own data (keeps the key, city, municipality, country, currency,
    // the contact's place, the lists and options); today's registration date.
    void LimpiaPantalla();
    void proponeMoneda();
    int NumeroClave() const;
    // The account as the save writes it.
    QString Cuenta() const;

    // The tax id checks: VerificaRFC normalises rfc (capitals, no "-", a leading blank for 12
    // characters) and answers whether it may stay, asking the user about each doubt;
    // FechaRFCValida tells whether a YYMMDD date (trimmed in place) is a date.
    static bool VerificaRFC(QString& rfc);
    static bool FechaRFCValida(QString& fecha);

private:
    bool preguntaGuardar();
    void navegacion(bool activa);
    void edicion();
    bool posiciona(const QString& sql, const QVariantList& valores);
    void cuenta();
    void guarda(int& accionBitacora);
    void reportaError(const std::exception& e, int accion);
    bool refusa(const QString& mensaje, int foco, bool campoDeTexto);
    QString nombreEstado() const;
};

} // namespace talvero
