#pragma once
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <utility>

class QWidget;
class QPainter;
class QPrinter;

// The things a test cannot click go through these seams: message boxes, open/save dialogs and
// the printer. In capture mode (tests) messages are recorded instead of shown and file dialogs
// take their answers from a queue.

// A message box with one OK button.
void MostrarMensaje(QWidget* padre, const QString& texto,
                    const QString& titulo = QStringLiteral("MARKETING: Talvera"));

// A question with the buttons Sí, No and Cancelar (Esc answers Cancelar).
enum class Respuesta { Si, No, Cancelar };
Respuesta Preguntar(QWidget* padre, const QString& texto,
                    const QString& titulo = QStringLiteral("MARKETING: Talvera"));

// Open and save dialogs with the system's one-entry filter ("Demanda  (*.dda) |*.dda").
// They add no extension; an empty result means the user cancelled. A save dialog may have its own
// caption and start at a proposed path (folder and name).
QString PedirFicheroAbrir(QWidget* padre, const QString& filtro);
QString PedirFicheroGuardar(QWidget* padre, const QString& filtro, const QString& titulo = QString(),
                            const QString& propuesta = QString());

// Saves `bytes` (GuardarAtomico) and tells the user: "Fichero guardado como: " and the path, or
// why nothing was saved, the previous file being left as it was. True when saved.
bool GuardarFichero(QWidget* padre, const QString& ruta, const std::string& bytes);
// What the user is told when saving to `ruta` failed with `error` (an errno from GuardarAtomico).
QString MensajeNoGuardado(const QString& ruta, int error);

// The Qt form of a one-entry filter: the text before the bar ("Demanda  (*.dda)").
QString FiltroQt(const QString& filtro);

// A document for the default printer. With no printer installed it goes to a PDF file that
// the user names in a save dialog; if that dialog is cancelled nothing is printed and every
// call is ignored. Printer errors are ignored too: a window never stops because of them.
// Positions are in twips from the top-left corner of the printable area.
class Documento {
public:
    explicit Documento(QWidget* padre, QPageLayout::Orientation orientacion = QPageLayout::Portrait);
    ~Documento();  // ends the document if Fin was not called
    Documento(const Documento&) = delete;
    Documento& operator=(const Documento&) = delete;

    // Size of the printable area, in twips.
    int AnchoTwips() const;
    int AltoTwips() const;

    // Origin shift: text lines start at this left margin and, on every page, at this top.
    void Margenes(int izquierdaTwips, int arribaTwips);
    void Fuente(const QFont& fuente);
    // One line of text at the current position; a line that does not fit starts a new page.
    void Linea(const QString& texto = QString());
    // Lines of text, each in its font, every one whole on the page: when the widest would pass the
    // right edge, the page turns to landscape (if nothing was printed yet) and, if it still would,
    // every font shrinks by one factor, so that columns stay aligned.
    void Lineas(const QList<std::pair<QString, QFont>>& lineas);
    // An image at its natural size (one screen pixel = 15 twips), its top-left corner at (x, y);
    // one larger than the page is shrunk to fit it.
    void Imagen(const QImage& imagen, int xTwips, int yTwips);
    void NuevaPagina();
    // Ends the document, which sends it to the printer.
    void Fin();

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// The page of that PDF file: A4 in the given orientation, all of it printable.
QPageLayout PaginaPdf(QPageLayout::Orientation orientacion);

// The filter of the PDF file asked for when there is no printer.
inline const QString FiltroPdf = QStringLiteral("Documento PDF  (*.pdf) |*.pdf");

namespace Dialogos {

// Capture mode, for tests: messages are recorded, file dialogs answer from the queue.
void Capturar();
// In capture mode, also show each message box for real, modal, waiting for its answer (a key), and
// before each file dialog's answer a modal stand-in that takes the keyboard and closes by itself:
// a test then sees where the keyboard goes while and after they are shown.
void Mostrar(bool mostrar = true);
// Texts of the messages shown since the last Limpiar.
QStringList Mensajes();
// Texts of the questions asked since the last Limpiar, and the answer of the next one. With an
// empty queue a question in capture mode is answered No, so windows close as they always did.
QStringList Preguntas();
void SiguienteRespuesta(Respuesta respuesta);
// Forgets recorded messages, questions, queued answers and recorded documents.
void Limpiar();
// The answer of the next open/save dialog (an empty path = cancel). With an empty queue a
// dialog in capture mode is cancelled.
void SiguienteFichero(const QString& ruta);
// Filters of the dialogs asked for so far (to check that a window used the right one).
QStringList FiltrosPedidos();
// Captions and proposed paths of the save dialogs asked for so far (empty when a dialog had none).
QStringList TitulosPedidos();
QStringList PropuestasPedidas();

// What a printed document contained.
struct DocumentoImpreso {
    QPageLayout::Orientation Orientacion = QPageLayout::Portrait;
    QStringList Lineas;  // text lines in order; a new page adds the line "\f"
    QList<QImage> Imagenes;
    QList<QPoint> PosicionesImagenes;  // in twips
    QList<QFont> Fuentes;              // font of each text line
};
// Makes the program behave as if a default printer were installed that records every document
// in Impresiones() (no PDF dialog). Without it, capture mode follows the no-printer policy.
void SimularImpresora(bool simular = true);
// Documents printed so far (to the simulated printer or to a PDF), since the last Limpiar.
QList<DocumentoImpreso> Impresiones();

}  // namespace Dialogos
