/*
 * Turns a window's picture or table into the bytes of a file and saves them. Exportar asks for a
 * path with a filter built from what the Exportable offers, chooses the format from the path's
 * extension and builds the bytes. Pictures go through ImagenExportada; tables go through TablaCsv,
 * or TablaTxt converted to Windows-1252. The bytes are passed to GuardarFichero, which tells the
 * user the outcome. BotonExportar connects a button to this path.
 */
#include "shell/exportar.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTableWidget>

#include "shell/cp1252.h"
#include "shell/dialogos.h"

namespace {

const QStringList TiposImagen = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};
const QStringList TiposTabla = {QStringLiteral("csv"), QStringLiteral("txt")};

QStringList Tipos(const Exportable& que) {
    // Picture types come before table types, so a window with both lists png, svg, pdf, csv, txt
    // in that order.
    return (que.Imagen ? TiposImagen : QStringList()) + (que.Tabla ? TiposTabla : QStringList());
}

void PintarEn(QPaintDevice& dispositivo, QWidget* imagen) {
    QPainter pintor(&dispositivo);
    imagen->render(&pintor, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

std::string Bytes(const QByteArray& datos) { return std::string(datos.constData(), size_t(datos.size())); }

}  // namespace

QByteArray ImagenExportada(QWidget* imagen, const QString& extension) {
    const QString tipo = extension.toLower();
    const QSize tamano = imagen->size();
    const int dpi = imagen->logicalDpiX();
    QByteArray bytes;
    QBuffer salida(&bytes);
    salida.open(QIODevice::WriteOnly);
    if (tipo == u"png") {
        // The image has twice the widget's pixels and a device pixel ratio of 2, so the widget
        // paints at its usual size and comes out twice as sharp; a 400×300 widget gives an 800×600
        // PNG. The white fill covers any pixel the widget leaves unpainted.
        QImage png(tamano * 2, QImage::Format_ARGB32_Premultiplied);
        png.setDevicePixelRatio(2);
        png.fill(Qt::white);
        PintarEn(png, imagen);
        png.setDevicePixelRatio(1);
        png.save(&salida, "PNG");
    } else if (tipo == u"svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&salida);
        svg.setSize(tamano);
        svg.setViewBox(QRect(QPoint(), tamano));
        svg.setResolution(dpi);
        svg.setTitle(imagen->accessibleName());
        PintarEn(svg, imagen);
    } else if (tipo == u"pdf") {
        QPdfWriter pdf(&salida);
        pdf.setResolution(dpi);
        pdf.setPageMargins(QMarginsF());
        // The page size is in points, pixels × 72 / dpi; a 960 px width at 96 dpi gives 720 pt.
        // ExactMatch keeps that size instead of a standard paper size, and with zero margins and
        // the widget's dpi, one widget pixel maps to one page pixel.
        pdf.setPageSize(
            QPageSize(QSizeF(tamano) * 72.0 / dpi, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setTitle(imagen->accessibleName());
        PintarEn(pdf, imagen);
    }
    return bytes;
}

FilasTabla FilasRejilla(const QTableWidget& rejilla) {
    FilasTabla filas;
    for (int f = 0; f < rejilla.rowCount(); ++f) {
        // Hidden rows and columns are skipped, so the file holds only what the grid shows.
        if (rejilla.isRowHidden(f)) continue;
        std::vector<std::string> fila;
        for (int c = 0; c < rejilla.columnCount(); ++c) {
            if (rejilla.isColumnHidden(c)) continue;
            const QTableWidgetItem* celda = rejilla.item(f, c);
            // A heading written on two lines in the grid is one line in a file.
            const QString texto = celda ? celda->text().simplified() : QString();
            fila.push_back(texto.toStdString());
        }
        filas.push_back(fila);
    }
    return filas;
}

QString FiltroExportar(const Exportable& que) {
    const QString nombre = que.Imagen && que.Tabla ? QStringLiteral("Imagen o tabla")
                           : que.Imagen            ? QStringLiteral("Imagen")
                                                   : QStringLiteral("Tabla");
    QStringList patrones;
    for (const QString& tipo : Tipos(que)) patrones << QStringLiteral("*.") + tipo;
    // With both a picture and a table this gives "Imagen o tabla  (*.png *.svg *.pdf *.csv *.txt)
    // |*.png;*.svg;*.pdf;*.csv;*.txt".
    return nombre + QStringLiteral("  (") + patrones.join(u' ') + QStringLiteral(") |") + patrones.join(u';');
}

void Exportar(QWidget* padre, const Exportable& que) {
    const QString ruta = PedirFicheroGuardar(padre, FiltroExportar(que), QStringLiteral("Guardar como"));
    if (ruta.isEmpty()) return;
    const QString tipo = QFileInfo(ruta).suffix().toLower();
    // The extension is compared in lower case. A name with no extension, or with one the window
    // cannot export, gets a message listing the accepted ones (such as ".png, .svg, .pdf") and
    // nothing is written.
    if (!Tipos(que).contains(tipo)) {
        MostrarMensaje(padre, QStringLiteral("Indique el tipo de fichero con su extensión: .") +
                                  Tipos(que).join(QStringLiteral(", .")));
        return;
    }
    std::string bytes;
    if (tipo == u"csv")
        bytes = TablaCsv(que.Tabla());
    else if (tipo == u"txt")
        bytes = Utf8ACp1252(TablaTxt(que.Tabla()));
    else
        bytes = Bytes(ImagenExportada(que.Imagen(), tipo));
    GuardarFichero(padre, ruta, bytes);
}

QPushButton* BotonExportar(QWidget* padre, const Exportable& que) {
    auto* boton = new QPushButton(QStringLiteral("E&xportar…"), padre);
    boton->setObjectName(QStringLiteral("exportar"));
    boton->setAccessibleName(QStringLiteral("Exportar"));
    // The lambda holds its own copy of `que`, so the functions outlive the caller's Exportable.
    // The window is looked up at click time.
    QObject::connect(boton, &QPushButton::clicked, boton, [boton, que] { Exportar(boton->window(), que); });
    return boton;
}
