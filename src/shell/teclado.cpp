#include "shell/teclado.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusFrame>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

namespace {

constexpr int Margen = 4;  // pixels of the mark outside the control: 2 dark, then 2 yellow

// The mark's own style: its margin, and its place above the control's neighbours (in the window
// or in the scrolled area that holds the control), so no frame or panel clips it.
class EstiloMarco : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metrica, const QStyleOption* opcion, const QWidget* control) const override {
        if (metrica == PM_FocusFrameHMargin || metrica == PM_FocusFrameVMargin) return Margen;
        return QProxyStyle::pixelMetric(metrica, opcion, control);
    }
    int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* control,
                  QStyleHintReturn* respuesta) const override {
        if (pista == SH_FocusFrame_AboveWidget) return 1;
        return QProxyStyle::styleHint(pista, opcion, control, respuesta);
    }
};

class MarcoFoco : public QFocusFrame {
public:
    explicit MarcoFoco(QStyle* estilo) { setStyle(estilo); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!widget()) return;
        QPainter pintor(this);
        PintarMarcaFoco(pintor, rect(), Margen / 2);
    }
};

QPointer<MarcoFoco> marco;

// Views that mark their current item themselves (MarcarElementoActual) get no frame around them.
const char* const MarcaPropia = "talveraMarcaPropia";

void MarcarFoco(QWidget* control) {
    static auto* estilo = [] {
        auto* e = new EstiloMarco;
        e->setParent(qApp);
        return e;
    }();
    // The mark lives inside a window and goes with it when that window is deleted.
    if (!marco) marco = new MarcoFoco(estilo);
    marco->setWidget(control && control->property(MarcaPropia).toBool() ? nullptr : control);
}

// Which window was active when each window was shown, and in what order windows were shown.
class RetornoFoco : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if ((tipo != QEvent::Show && tipo != QEvent::Hide) || !objeto->isWidgetType()) return false;
        auto* ventana = static_cast<QWidget*>(objeto);
        if (!ventana->isWindow() || ventana->windowType() == Qt::Popup ||
            ventana->windowType() == Qt::ToolTip)
            return false;
        if (tipo == QEvent::Show)
            Anotar(ventana);
        else
            Devolver(ventana);
        return false;
    }

private:
    struct Apertura {
        QObject* Abridor;  // compared only, never used: it may be gone
        QPointer<QWidget> AbridorVivo;
        quint64 Orden;
    };

    void Anotar(QWidget* ventana) {
        if (!aperturas_.contains(ventana))
            connect(ventana, &QObject::destroyed, this, [this](QObject* ido) { Olvidar(ido); });
        // Right after a modal dialog closes no window may be active yet (a bare display): a box
        // shown then counts as opened by its parent's window.
        QWidget* activa = QApplication::activeWindow();
        if (!activa && ventana->parentWidget()) activa = ventana->parentWidget()->window();
        Apertura& a = aperturas_[ventana];
        if (activa && activa != ventana) {
            a.Abridor = activa;
            a.AbridorVivo = activa;
        }
        a.Orden = ++orden_;
    }

    // The windows that a deleted window opened now count as opened by the one that opened it.
    void Olvidar(QObject* ido) {
        const Apertura heredada = aperturas_.take(ido);
        for (Apertura& a : aperturas_)
            if (a.Abridor == ido) a = {heredada.Abridor, heredada.AbridorVivo, a.Orden};
    }

    // The window that held the keyboard (or left none active behind it) hands it on: to the last
    // window it opened that is still visible (it closed to leave its place to that one), otherwise
    // to its opener. A window activated meanwhile keeps the keyboard.
    void Devolver(QWidget* ventana) {
        if (QWidget* activa = QApplication::activeWindow(); activa && activa != ventana) return;
        QPointer<QWidget> destino = Sucesor(ventana);
        if (!destino) destino = AbridorVisible(ventana);
        if (!destino) return;
        QTimer::singleShot(0, destino, [destino] {
            QWidget* activa = QApplication::activeWindow();
            if (!destino || !destino->isVisible() || (activa && activa != destino && activa->isVisible()))
                return;
            // A modal box shown meanwhile (a message after a file dialog) keeps the keyboard and
            // stays on top; it hands the keyboard back itself when it closes.
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != destino) return;
            destino->raise();
            destino->activateWindow();
        });
    }

    QWidget* Sucesor(QWidget* ventana) const {
        QWidget* ultimo = nullptr;
        quint64 orden = 0;
        for (auto it = aperturas_.cbegin(); it != aperturas_.cend(); ++it) {
            auto* otra = static_cast<QWidget*>(it.key());
            if (it->Abridor == ventana && it->Orden > orden && otra->isVisible()) {
                ultimo = otra;
                orden = it->Orden;
            }
        }
        return ultimo;
    }

    QWidget* AbridorVisible(QWidget* ventana) const {
        QWidget* abridor = aperturas_.value(ventana).AbridorVivo;
        for (int pasos = 0; abridor && !abridor->isVisible() && pasos < aperturas_.size(); ++pasos)
            abridor = aperturas_.value(abridor).AbridorVivo;
        return abridor && abridor->isVisible() ? abridor : nullptr;
    }

    QHash<QObject*, Apertura> aperturas_;
    quint64 orden_ = 0;
};

}  // namespace

void PintarMarcaFoco(QPainter& pintor, const QRect& rectangulo, int grosor) {
    pintor.setBrush(Qt::NoBrush);
    const QRectF r(rectangulo);
    const double g = grosor, m = g / 2;
    pintor.setPen(QPen(QColor(0, 0, 0), g, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor.drawRect(r.adjusted(m, m, -m, -m));
    pintor.setPen(QPen(QColor(255, 220, 0), g, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor.drawRect(r.adjusted(g + m, g + m, -g - m, -g - m));
}

void DelegadoMarca::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                          const QModelIndex& indice) const {
    QStyleOptionViewItem sinFoco(opcion);
    sinFoco.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(pintor, sinFoco, indice);
    if (!(opcion.state & QStyle::State_HasFocus)) return;
    pintor->save();
    PintarMarcaFoco(*pintor, opcion.rect, 1);
    pintor->restore();
}

void MarcarElementoActual(QAbstractItemView* vista) {
    vista->setProperty(MarcaPropia, true);
    vista->setItemDelegate(new DelegadoMarca(vista));
    if (vista->hasFocus()) MarcarFoco(vista);
}

void AplicarReglasTeclado() {
    static QPointer<RetornoFoco> retorno;
    if (retorno) return;
    retorno = new RetornoFoco(qApp);
    qApp->installEventFilter(retorno);
    QObject::connect(qApp, &QApplication::focusChanged, retorno,
                     [](QWidget*, QWidget* ahora) { MarcarFoco(ahora); });
    MarcarFoco(QApplication::focusWidget());
}

QWidget* ControlMarcado() {
    QWidget* foco = QApplication::focusWidget();
    if (foco && foco->property(MarcaPropia).toBool()) return foco;
    return marco && marco->isVisible() ? marco->widget() : nullptr;
}
