#include "ui/charts/chart_image.h"

#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>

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

bool writeSvg(QChartView* view, QSaveFile& file, const QString& title) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(view->size());
    generator.setViewBox(QRect(QPoint(0, 0), view->size()));
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    // Drawn as lines and text, so that it scales without blur.
    view->render(&painter);
    return painter.end();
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const bool written = QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) == 0
                             ? writeSvg(view, file, name)
                             : view->grab().toImage().save(&file, "PNG");
    return written && file.commit();
}
