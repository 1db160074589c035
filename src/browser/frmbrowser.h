#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "browser/marcadores.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;
class QUrl;
class QWebEngineDownloadRequest;
class QWebEngineView;

// The market-and-environment browser: a web view with navigation buttons, the bookmark list, the
// address box, which follows the page shown, and a status line with the progress of each load.
// Links that ask for a new window open in this one; downloads are saved where the student says.
// It keeps nothing between openings.
class frmBrowser : public QWidget {
    Q_OBJECT
public:
    // The toolbar buttons by key, in their order on the toolbar.
    static inline const char* const Claves[7] = {"Back", "Forward", "Stop", "Refresh",
                                                 "Home", "Search",  "Exit"};

    // Loads the window: fills the bookmark lists, opens the first bookmark and then
    // `startingAddress`, and takes the keyboard in the address box. `restaurarMenu` (if any) is run
    // when the user leaves it by "Salir" (also Esc) or the close box.
    frmBrowser(const QString& startingAddress, const std::vector<Marcador>& marcadores,
               std::function<void()> restaurarMenu);

    QString StartingAddress() const { return startingAddress_; }

    QWidget* tbToolBar() const { return tbToolBar_; }
    QToolButton* Boton(const QString& clave) const;
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    QComboBox* cboAddress() const { return cboAddress_; }
    QWidget* picAddress() const { return picAddress_; }
    QWebEngineView* brwWebBrowser() const { return brwWebBrowser_; }
    QTimer* timTimer() const { return timTimer_; }
    QLabel* lblEstado() const { return lblEstado_; }
    QProgressBar* prgCarga() const { return prgCarga_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CrearBarra();
    void CrearDirecciones();
    void CrearEstado();
    void CrearVista();
    void AplicarTamano();
    void ElegirMarcador(int indice);
    void AbrirDireccion();
    void Navegar(const QString& direccion);
    void Cargar(const QUrl& direccion);
    void SeguirPagina(const QUrl& direccion);
    void Empezada();
    void Terminada(bool bien);
    void Descargar(QWebEngineDownloadRequest* descarga);
    void DescargaCambiada(QWebEngineDownloadRequest* descarga, const QString& ruta);
    void Pedir();
    bool Ocupado() const;
    void PulsarBoton(const QString& clave);
    void Tick();
    void MostrarTitulo();

    QString startingAddress_, buscador_;
    std::function<void()> restaurarMenu_;
    // Busy from a request until the engine reports the load finished; a request that the engine
    // does not start within two seconds counts no longer.
    bool cargando_ = false, pedido_ = false;
    bool descarga_ = false;  // the current load turned into a download
    QElapsedTimer peticion_;
    QWidget* tbToolBar_;
    QWidget *salida_, *sitio_;
    QComboBox *combo1_, *combo2_, *cboAddress_;
    QWidget *picAddress_, *estado_;
    QLabel* lblEstado_;
    QProgressBar* prgCarga_;
    QWebEngineView* brwWebBrowser_;
    QTimer* timTimer_;
};
