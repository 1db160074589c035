/*
 * A modal dialog lists the model comparison in a read-only table, one row per entry, in the order
 * given. It emits ModeloElegido with the chosen row's model number. The constructor copies the
 * list, fills the cells and selects the first row. Ver reads the current row from that same copy,
 * so rows and models stay paired.
 */
#include "demand/comparacion_demanda.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rotulos.h"

ComparacionDemanda::ComparacionDemanda(QWidget* padre, const std::vector<ComparacionModelo>& lista)
    : QWidget(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lista_(lista) {
    // Qt deletes the dialog after it closes. The deletion is deferred, so Ver can still emit after
    // calling close().
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the parent window hierarchy is blocked.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("COMPARACIÓN DE LAS FUNCIONES DE DEMANDA"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    Rotulo(this,
           QStringLiteral("Ajuste de cada función a las observaciones, de mejor a peor (R2 de la línea de "
                          "coeficientes; error estándar de la estimación en unidades de demanda)"),
           120, 60, 8760, 450)
        ->setWordWrap(true);
    tabla_ = Colocar(new QTableWidget(int(lista_.size()), 3, this), 120, 570, 8760, 3000);
    tabla_->setAccessibleName(QStringLiteral("Comparación de modelos"));
    tabla_->setHorizontalHeaderLabels(
        {QStringLiteral("Función"), QStringLiteral("R2"), QStringLiteral("Error estándar")});
    tabla_->verticalHeader()->hide();
    // Fixed row height so the eight rows fit the fixed table height.
    tabla_->verticalHeader()->setDefaultSectionSize(Pixeles(300));  // all eight rows in view
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons instead of moving across cells.
    tabla_->setTabKeyNavigation(false);
    // The system separators are read once and used for every number in the table.
    const Separadores sep = SeparadoresSistema();
    for (int f = 0; f < int(lista_.size()); ++f) {
        const ComparacionModelo& c = lista_[size_t(f)];
        // The lambda captures f by reference, so each cell lands in the row being filled.
        const auto celda = [&](int col, const std::string& texto, Qt::Alignment alineacion) {
            auto* item = new QTableWidgetItem(DeUtf8(texto));
            item->setTextAlignment(alineacion | Qt::AlignVCenter);
            tabla_->setItem(f, col, item);
        };
        celda(0, NombreModelo(c.Modelo), Qt::AlignLeft);
        if (c.Aplicable) {
            celda(1, Formato(c.R2, "0.000000", sep), Qt::AlignRight);
            // An em dash stands in for the error when there are no more observations than
            // parameters. The error uses thousands separators; R2 does not.
            celda(2, c.ConError ? Formato(c.ErrorEstandar, "#,##0.000000", sep) : "—", Qt::AlignRight);
        } else {
            celda(1, "No aplicable: " + c.Motivo, Qt::AlignLeft);
            // The refusal reason spans the R2 and error columns.
            tabla_->setSpan(f, 1, 1, 2);
        }
    }
    tabla_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tabla_->horizontalHeader()->setStretchLastSection(true);
    tabla_->setColumnWidth(1, Pixeles(1500));
    // The first row starts selected, so Enter or "&Ver modelo" works at once. With an empty list,
    // currentRow stays −1 and Ver does nothing.
    tabla_->selectRow(0);
    ver_ = Colocar(new QPushButton(QStringLiteral("&Ver modelo"), this), 5160, 3690, 1740, 375);
    cerrar_ = Colocar(new QPushButton(QStringLiteral("&Cerrar"), this), 7140, 3690, 1740, 375);
    connect(ver_, &QPushButton::clicked, this, &ComparacionDemanda::Ver);
    connect(cerrar_, &QPushButton::clicked, this, &QWidget::close);
    // Qt allows connecting this two-argument signal to the argument-less Ver.
    connect(tabla_, &QTableWidget::cellDoubleClicked, this, &ComparacionDemanda::Ver);
    TeclasVentana(this, ver_, cerrar_);
    setFixedSize(Pixeles(9000), Pixeles(4200));
    CentrarFormulario(this);
    tabla_->setFocus();
}

void ComparacionDemanda::Ver() {
    const int fila = tabla_->currentRow();
    if (fila < 0) return;
    // The model is read before close(), while the list is still in hand.
    const int modelo = lista_[size_t(fila)].Modelo;
    close();
    emit ModeloElegido(modelo);
}
