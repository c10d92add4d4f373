// FrmEmpresas ("Seleccione la empresa"): the companies of the companies file, each with its
// picture, in one of three views. Double click or Enter on a company opens the login; behind
// the passcode dialog a company is added or removed from the list; pictures dragged from the
// icon chooser change a company's picture; the last company and view are remembered.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class QAbstractItemView;
class QListView;
class QModelIndex;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;

namespace talvero {

class FrmInicioSesion;
class FrmCambiaIcono;
class chameleonButton;

class FrmEmpresas : public QDialog {
    Q_OBJECT
public:
    explicit FrmEmpresas(FrmInicioSesion* inicio);
    ~FrmEmpresas() override;

    // What opening a company does (the login) and what ending the program does.
    std::function<void()> alAbrirEmpresa;
    std::function<void()> alSalir;
    // The passcode dialog that guards adding and deleting (answers whether it was accepted).
    std::function<bool()> pideClave;

    // Public members of the original.
    void MuestraFrmCambiaIcono(chameleonButton* boton);
    void GrabaVista();
    void ObtenVista();
    void GrabaEmpresa();
    void ObtenEmpresa();

    // The list's state, for the windows around it and the tests.
    int vista() const { return vista_; }
    int cuenta() const;
    QString textoElemento(int fila) const;
    QString subElemento(int fila) const;
    QString seleccionado() const; // the short name of the selected company, empty when none
    void selecciona(const QString& nombreCorto);
    chameleonButton* boton(int indice) const;
    QAbstractItemView* vistaActiva() const;
    FrmCambiaIcono* iconos() const { return iconos_; }

    // The actions of the buttons and keys.
    void Abre(); // Enter / double click on the selected company
    void Agrega();
    void Elimina();
    void CambiaVista(); // next view, remembered
    void CambiaIcono(const QString& nombreCorto, const QString& llaveImagen);
    void Carga(); // reads the companies file again and fills the list
    // Centres the list on the start-up window, below its lines (done at the first activation).
    void CentraEnInicio();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cargaImagenes();
    void llenaLista();
    void aplicaVista();
    void habilitaBotones();
    void clicBoton(int indice);
    bool mueveConFlecha(int tecla);
    void panel(const QString& texto);
    QString nombreEn(const QModelIndex& index) const;
    QIcon icono(const QString& llave) const;

    FrmInicioSesion* inicio_;
    QStandardItemModel* modelo_;
    QListView* lista_;
    QTreeView* detalle_;
    QStackedWidget* vistas_;
    QList<chameleonButton*> botones_;
    QPointer<FrmCambiaIcono> iconos_;
    QHash<QString, QIcon> imagenes_; // key: the file name in lower case
    QStringList llavesImagenes_;     // in the order the folder lists them
    int vista_ = 0;
    bool activada_ = false;
};

// FrmCambiaIcono ("Iconos"): the pictures of the program folder, to be dragged onto a company.
class FrmCambiaIcono : public QDialog {
    Q_OBJECT
public:
    FrmCambiaIcono(FrmEmpresas* empresas, FrmInicioSesion* inicio, const QList<QPair<QString, QIcon>>& imagenes);
    ~FrmCambiaIcono() override;
    QAbstractItemView* lista() const { return lista_; }
    QString llaveSeleccionada() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FrmInicioSesion* inicio_;
    QAbstractItemView* lista_;
};

} // namespace talvero
