// frmMAIN: the one multiple-document main window. Document, catalog and report windows open
// inside it; its status bar's first panel carries the field hints of every capture window; it
// owns the printing control all reports go through. Closing it ends the user's session and
// shows the company list again.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>

class QLabel;
class QMdiArea;
class QProgressBar;
class QStatusBar;
class QTimer;

namespace talvero {

class ActiveBar;
class PrinterControl;

class frmMAIN : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMAIN(QWidget* parent = nullptr);
    ~frmMAIN() override;

    // Builds the menu bar with the session user's rights, showing its progress on `progreso`
    // (Menus.xml is imported first into a company without menu). A company left without any
    // menu ends the session: the window closes as soon as it can.
    void MostrarMenuInicial(QProgressBar* progreso);

    // The menu bar and quick-launch bars; a click on a tool goes to the option dispatcher.
    ActiveBar* Menu = nullptr;

    QMdiArea* mdiArea() const { return mdi_; }
    QStatusBar* sbStatusBar() const;
    QString panel1() const;
    void setPanel1(const QString& text);
    // The lookup catalogues given to the data control at load (sAdo1).
    const QStringList& catalogosSAdo1() const { return catalogos_; }
    PrinterControl& sPrinter1() const { return *printer_; }

    // Shows, once, the warning the administrator left for this workstation (every 30 seconds).
    void RevisaMensajes();
    static constexpr int kRevisaMensajesMs = 30000;

    // What happens once the window has closed (the company list shows again).
    std::function<void()> alCerrar;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void creaMenu();
    // Closes the windows inside and the windows it owns; false when one of them stays open.
    bool cierraVentanasHijas();

    QMdiArea* mdi_;
    QLabel* panel1_;
    QStringList catalogos_;
    PrinterControl* printer_;
    QTimer* revisaMensajes_ = nullptr;
};

} // namespace talvero
