#pragma once
#include <QPixmap>

// The pictures of the segmentation title screen, drawn at the given size: a market of consumers of
// four kinds, mixed or gathered into four segments, and the magnifying glass that travels between.
QPixmap DibujoMercado(QSize tamano, bool segmentado);
QPixmap DibujoLupa(QSize tamano);
