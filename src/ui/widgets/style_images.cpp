#include "ui/widgets/style_images.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace {

// A standard icon of `style`, asked for when first drawn or measured.
class IconOnFirstDraw : public QIconEngine {
public:
    IconOnFirstDraw(const QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("IconOnFirstDraw"); }
    QIconEngine* clone() const override { return new IconOnFirstDraw(m_style, m_which); }

private:
    const QIcon& icon() {
        if (!m_read) {
            m_icon = m_style->standardIcon(m_which);
            m_read = true;
        }
        return m_icon;
    }

    const QStyle* m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_read = false;
};

// The Fusion style's group box frame, read as a PNG image.
QPixmap groupBoxFrame() {
    QImageReader image(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    image.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(image.read());
}

// The application's own style, but for how its images are read.
class StyleImagesWithoutPlugins : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // One drawn for a widget or an option may differ (right to left, its state): at once.
        if (option != nullptr || (widget != nullptr && widget->isRightToLeft())) {
            return QProxyStyle::standardIcon(which, option, widget);
        }
        return QIcon(new IconOnFirstDraw(baseStyle(), which));
    }

    // The frame as Fusion draws it, from the same image.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox ||
            baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) != 0) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        static const QPixmap frame = groupBoxFrame();
        constexpr int FusionTopMargin = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top = box != nullptr && !box->isCheckable() && box->title().isEmpty()
                            ? FusionTopMargin
                            : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                       option->fontMetrics.height()) +
                                  FusionTopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          frame);
    }
};

}  // namespace

void installStyleImagesWithoutPlugins() {
    const QString name = QStringLiteral("StyleImagesWithoutPlugins");
    if (QApplication::style()->objectName() != name) {
        auto* style = new StyleImagesWithoutPlugins(QApplication::style()->name());
        style->setObjectName(name);
        QApplication::setStyle(style);
    }
}
