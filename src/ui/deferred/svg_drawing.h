#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QtPlugin>
#include <functional>

class QPainter;

// Drawing as SVG, with Qt Svg behind it, loaded when first used. A function of its own is added
// here and in ui/svg/svg_plugin.cpp.
class SvgModule {
public:
    virtual ~SvgModule() = default;

    // The SVG document of what `draw` paints on a `size` canvas, titled `title`; empty when
    // drawing fails.
    virtual QByteArray drawing(QSize size, const QString& title,
                               const std::function<void(QPainter&)>& draw) = 0;
};

#define FENNIMAR_SVG_IID "org.fennimar.Fennimar.Svg/1"
Q_DECLARE_INTERFACE(SvgModule, FENNIMAR_SVG_IID)

// The SVG module, loaded on first use; null after its message when it cannot be.
SvgModule* svgModule(QWidget* workWindow);
