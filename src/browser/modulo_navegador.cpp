#include <QObject>

#include "browser/frmbrowser.h"
#include "browser/interfaz_navegador.h"

// The plugin that the program loads the first time the browser is opened.
class ModuloNavegador : public QObject, public InterfazNavegador {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID InterfazNavegador_iid)
    Q_INTERFACES(InterfazNavegador)
public:
    QWidget* AbrirFrmBrowser(const QString& startingAddress, const std::vector<Marcador>& marcadores,
                             std::function<void()> restaurarMenu) override {
        return new frmBrowser(startingAddress, marcadores, std::move(restaurarMenu));
    }
};

#include "modulo_navegador.moc"
