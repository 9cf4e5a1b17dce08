#include "ui/widgets/standard_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QWidget>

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

// The application's own style, but for when its standard icons are read.
class StandardIconsOnFirstDraw : public QProxyStyle {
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
};

}  // namespace

void installStandardIconsOnFirstDraw() {
    const QString name = QStringLiteral("StandardIconsOnFirstDraw");
    if (QApplication::style()->objectName() != name) {
        auto* style = new StandardIconsOnFirstDraw(QApplication::style()->name());
        style->setObjectName(name);
        QApplication::setStyle(style);
    }
}
