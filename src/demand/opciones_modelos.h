#pragma once

class QRadioButton;
class QWidget;

// The option of one of the eight demand models, placed in twips as wide as its caption, with the
// formula's raised parts (exponents) in small labels right after it.
QRadioButton* OpcionModelo(QWidget* marco, int modelo, int x, int y, int alto);
