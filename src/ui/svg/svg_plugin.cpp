// The SVG module: drawings as SVG documents, for the windows through ui/deferred/svg_drawing.h.

#include <QBuffer>
#include <QObject>
#include <QPainter>
#include <QSvgGenerator>

#include "ui/deferred/svg_drawing.h"

class SvgPlugin : public QObject, public SvgModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FENNIMAR_SVG_IID)
    Q_INTERFACES(SvgModule)

public:
    QByteArray drawing(QSize size, const QString& title,
                       const std::function<void(QPainter&)>& draw) override {
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(title);
        QPainter painter;
        if (!painter.begin(&generator)) {
            return QByteArray();
        }
        draw(painter);
        return painter.end() ? svg.data() : QByteArray();
    }
};

#include "svg_plugin.moc"
