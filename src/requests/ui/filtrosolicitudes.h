// The filter panel the purchasing windows share ("Seleccione OPCIONES"): the organisational
// unit (directorate, sub-directorate and department key boxes with their names), the request
// types, the situations, the range of dates and hours, and, as a window asks, the acceptance
// boxes, the attending person, a request number and the report options. Each window says which
// parts it shows and how its situation boxes map to situations; the panel keeps the rules they
// all follow: the boxes' catalogues and restrictions, the focus moves between the unit boxes,
// the check boxes' colours, Enter and Esc as Tab and Shift+Tab, and the empty from-date or
// from-hour clearing its to-box.
#pragma once

#include "requests/autorizacion.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace talvero {

class sText;

class FiltroSolicitudes : public QWidget {
    Q_OBJECT

public:
    struct Situacion {
        int indice = 0; // Check2(indice)
        int valor = 0;  // the situation it stands for
        QString texto;
    };
    struct Config {
        QString titulo = QStringLiteral("Seleccione OPCIONES");
        bool solicitud = false; // TxtSolicitud: one request number
        QString etiquetaSolicitud = QStringLiteral("No.Solicitud de MyS");
        bool direccion = true; // the directorate box (and with it the unit boxes)
        QString etiquetaDireccion = QStringLiteral("Dirección Solicitante");
        QString etiquetaSubDireccion = QStringLiteral("SubDirección Solicitante");
        QString etiquetaDepartamento = QStringLiteral("Departamento");
        QString pistaDepartamento =
            QStringLiteral("Clave del departamento, de 1 a 9999,  0/Nada y Enter = Todos los departamentos.");
        bool subDireccion = true;
        bool departamento = true;
        QString pistaDireccion = QStringLiteral("Clave de la dirección de área, de 1 a 9999.");
        QString pistaSubDireccion = QStringLiteral("Clave de la SubDirección de área, de 1 a 9999.");
        bool tipos = true;
        bool nombresEmpresa = false; // the company's captions on the unit labels and type boxes
        QList<Situacion> situaciones;
        // The box of situation 5 is shown only for a directorate with sub-directorates, and
        // ticked when shown.
        bool situacion5PorDireccion = false;
        bool fechas = true;
        QString etiquetaFechas = QStringLiteral("Fecha...");
        QString etiquetaDel = QStringLiteral("del");
        QString etiquetaAl = QStringLiteral("al");
        // Leaving the from-date with no date (before 2000) empties the to-date.
        bool vaciaFinSinInicio = true;
        bool horas = true;
        bool aceptacion = false; // Check3 / Check4
        QString textoCheck3 = QStringLiteral("Sin Aceptar");
        QString textoCheck4 = QStringLiteral("Aceptadas");
        bool persona = false;
        QString etiquetaPersona = QStringLiteral("Sólo las que está atendiendo..");
        bool opcionesGestiones = false; // Check5 / Check6
        bool agrupador = false;
    };

    explicit FiltroSolicitudes(Config config, QWidget* parent = nullptr);

    // The five situation boxes of the directorate and purchasing lists and the steps report:
    // Check2(1) to Check2(5) for situations 1 to 5, the fifth shown only for a directorate with
    // sub-directorates (without it, the first four).
    static QList<Situacion> CincoSituaciones(bool conSubDireccion = true);

    // ---- The controls, named as the windows name them ----
    sText* TxtSolicitud = nullptr;
    sText* txtClaveDire = nullptr;
    QLabel* lblNomTitDire = nullptr;
    sText* txtClaveSubDire = nullptr;
    QLabel* lblNomTitSubDire = nullptr;
    sText* txtClaveDepa = nullptr;
    QLabel* lblNomTitDepa = nullptr;
    QMap<int, QCheckBox*> Check1; // 1 to 5
    QMap<int, QCheckBox*> Check2; // by box index
    sText* txtFechaINI = nullptr;
    sText* txtFechaFIN = nullptr;
    sText* txtHoraINI = nullptr;
    sText* txtHoraFIN = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    sText* txtClavePERSONA = nullptr;
    QLabel* lblPERSONA = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    sText* txtAgrupador = nullptr;
    QLabel* lblNomAgrupador = nullptr;

    // ---- What the panel holds ----
    qint32 Direccion() const;
    qint32 SubDireccion() const;
    qint64 Departamento() const;
    qint32 Solicitud() const;
    qint32 Agrupador() const;
    QList<int> Tipos() const;
    QList<int> Situaciones() const; // by value, in box order
    QDate Desde() const;
    QDate Hasta() const;
    QString HoraDesde() const;
    QString HoraHasta() const;
    QString Persona() const;            // the name the person box shows
    bool SubDireccionesVisible() const; // the box of situation 5 is shown

    // A search's filter record filled from the panel: each field the record has that the panel
    // holds, a part the window does not show giving its empty value (0, no dates, no marks).
    template <class Filtro> void Llena(Filtro& f) const
    {
        f.direccion = Direccion();
        f.subDireccion = SubDireccion();
        f.departamento = Departamento();
        f.desde = Desde();
        f.hasta = Hasta();
        if constexpr (requires { f.solicitud; }) f.solicitud = Solicitud();
        if constexpr (requires { f.tipos; }) f.tipos = Tipos();
        if constexpr (requires { f.situaciones; }) f.situaciones = Situaciones();
        if constexpr (requires { f.subDireccionesVisible; }) f.subDireccionesVisible = SubDireccionesVisible();
        if constexpr (requires { f.horaDesde; }) {
            f.horaDesde = HoraDesde();
            f.horaHasta = HoraHasta();
        }
        if constexpr (requires { f.persona; }) f.persona = Persona();
        if constexpr (requires { f.agrupador; }) f.agrupador = Agrupador();
    }

    // Today's dates and the preset hours ("7", "23:59"); the types' and situations' preset ticks.
    void Inicializa(const QList<int>& tiposMarcados, const QList<int>& casillasMarcadas);
    // Applies the company's names to the unit labels and the type boxes (when set to).
    void AplicaNombresEmpresa();
    // The situation box that stands for `valor` (nullptr when none).
    QCheckBox* CasillaDeSituacion(int valor) const;
    // Recomputes the situation boxes' colours (after a window ticks one itself).
    void RepintaCasillas();

signals:
    // The directorate key was changed (the box left with another key): whether it has
    // sub-directorates. The panel has already enabled the unit boxes and restricted the
    // sub-directorate box's catalogue.
    void DireccionCambiada(qint32 direccion, bool tieneSubdirecciones);
    // The directorate box was left (after any change was handled).
    void DireccionDejada();
    // Esc in the directorate or sub-directorate box: the window closes.
    void CierrePedido();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construyeUnidad(QGroupBox* marco, QVBoxLayout* todo);
    void construyeCasillas(QGroupBox* marco, QHBoxLayout* casillas);
    void construyeDerecha(QGroupBox* marco, QHBoxLayout* casillas);
    void conecta();
    void dejaDireccion();
    void dejaSubDireccion();
    void entraDepartamento();
    void pintaGrupo(const QList<QCheckBox*>& grupo);
    QList<QCheckBox*> grupoDe(QCheckBox* casilla) const;

    Config config_;
    qint32 ultimaDireccion_ = 0;
    bool departamentoEntrado_ = false;
    QList<QList<QCheckBox*>> grupos_;
};

// A filter box: its name, length and help text (shown as its tip too), as wide as its longest text.
sText* CajaFiltro(QWidget* padre, const QString& nombre, int largo, const QString& pista);

// The background colours of the filter check boxes: green with the focus, yellow ticked, and
// the normal colour (&HFDF9F3) otherwise.
void PintaCasilla(QCheckBox* casilla, bool conFoco);

} // namespace talvero
