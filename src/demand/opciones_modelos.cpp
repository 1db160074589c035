/*
 * Creates the radio button of each demand model from a table indexed by model number. The button
 * shows the plain part of the formula, and each raised part becomes its own label. These labels
 * are placed by measuring the caption as the button's style lays it out. The button must already
 * be in place when the labels are positioned, because they are placed from its coordinates.
 */
#include "demand/opciones_modelos.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <vector>

#include "demand/estimacion.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"

namespace {

// A piece of a model's formula after its option caption: raised `nivel` steps (0: on the line).
struct Exponente {
    const char* Texto;
    int Nivel;
};

// Option captions with their small raised labels, in the order of the models.
struct CaptionModelo {
    const char* Caption;
    std::vector<Exponente> Exponentes;
};

// Entries follow the ModeloDemanda order, and each caption stops where its first raised part
// begins.
const CaptionModelo Captions[NumModelos] = {
    {"Lineal: Q = a + bX", {}},
    {"Cuadrática: Q = a + bX + cX^", {{"2", 1}}},
    {"Logarítmica: Q = a + bLnX", {}},
    {"De potencia: Q = aX^", {{"b", 1}}},
    {"Exponencial: Q = ae^", {{"bX", 1}}},
    {"Exponencial modificada: Q = a(1 - e^", {{"-bX", 1}, {")", 0}}},
    {"Logística: Q = P/(1 + e^", {{"-(a + bX)", 1}, {")", 0}}},
    {"De Gompertz: Q = P^", {{"a^", 1}, {"b^", 2}, {"X", 3}}},
};

// Places the raised labels right after the option's caption.
void ColocarExponentes(QRadioButton* opcion, const std::vector<Exponente>& exponentes) {
    QStyleOptionButton estilo;
    estilo.initFrom(opcion);
    estilo.text = opcion->text();
    const QRect contenido = opcion->style()->subElementRect(QStyle::SE_RadioButtonContents, &estilo, opcion);
    // Starts at the contents box plus the caption's measured width plus 1 pixel; each label then
    // moves x on by its own width.
    int x = opcion->x() + contenido.left() + opcion->fontMetrics().horizontalAdvance(opcion->text()) + 1;
    QFont pequena = opcion->font();
    pequena.setPointSizeF(opcion->font().pointSizeF() * 0.75);
    for (const Exponente& e : exponentes) {
        auto* l = new QLabel(DeUtf8(e.Texto), opcion->parentWidget());
        l->setFont(e.Nivel ? pequena : opcion->font());
        l->adjustSize();
        // Each label is centred vertically on the option and raised 4 pixels per level, so
        // Gompertz's level-3 "X" rises 12 pixels.
        const int base = opcion->y() + (opcion->height() - l->height()) / 2;
        l->move(x, base - e.Nivel * 4);
        x += l->width();
    }
}

}  // namespace

QRadioButton* OpcionModelo(QWidget* marco, int modelo, int x, int y, int alto) {
    // modelo must lie in 0..NumModelos − 1, since it indexes Captions directly.
    auto* opcion = new QRadioButton(DeUtf8(Captions[modelo].Caption), marco);
    opcion->adjustSize();
    // Positioned before the labels are placed, since ColocarExponentes reads the option's x, y and
    // height.
    Colocar(opcion, x, y, Twips(opcion->width()), alto);
    ColocarExponentes(opcion, Captions[modelo].Exponentes);
    return opcion;
}
