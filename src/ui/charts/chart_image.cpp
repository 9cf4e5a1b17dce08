#include "ui/charts/chart_image.h"

#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QStandardPaths>

#include "core/safe_file.h"
#include "ui/deferred/svg_drawing.h"

namespace {

const QString PngFilter = QStringLiteral("PNG image (*.png)");
const QString SvgFilter = QStringLiteral("SVG drawing (*.svg)");

QString& lastFolder() {
    static QString folder;
    return folder;
}

QString startFolder() {
    if (!lastFolder().isEmpty()) {
        return lastFolder();
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString askFileName(QWidget* parent, const QString& name) {
    // Qt's own dialog, as the database files use.
    QFileDialog dialog(parent, "Save image as", startFolder());
    dialog.setObjectName("SaveImageDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({PngFilter, SvgFilter});
    dialog.setDefaultSuffix("png");
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f == SvgFilter ? "svg" : "png");
    });
    dialog.selectFile(name + ".png");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    const QString path = dialog.selectedFiles().constFirst();
    lastFolder() = QFileInfo(path).absolutePath();
    return path;
}

// The chart as drawn in the window, as an SVG drawing of lines and text that scales without blur,
// or as a PNG image; empty when it cannot be made.
QByteArray imageBytes(QChartView* view, bool svg, const QString& title) {
    if (svg) {
        SvgModule* drawing = svgModule(view->window());
        return drawing == nullptr
                   ? QByteArray()
                   : drawing->drawing(view->size(), title,
                                      [view](QPainter& painter) { view->render(&painter); });
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    return view->grab().toImage().save(&png, "PNG") ? png.data() : QByteArray();
}

}  // namespace

void copyChartImage(QChartView* view) {
    QGuiApplication::clipboard()->setImage(view->grab().toImage());
}

bool saveChartImage(QChartView* view, const QString& name) {
    const QString path = askFileName(view->window(), name);
    if (path.isEmpty()) {
        return true;
    }
    const bool svg = QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) == 0;
    const QByteArray bytes = imageBytes(view, svg, name);
    return !bytes.isEmpty() && replaceFileWith(path, bytes);
}
