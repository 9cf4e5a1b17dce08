#include "ui/widgets/window_conventions.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/widgets/input_events.h"

namespace {

bool isInputBox(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        // The edit part of a list counts as the list.
        return !line->isReadOnly() && qobject_cast<QComboBox*>(line->parentWidget()) == nullptr;
    }
    return qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

class WindowConventions : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return pressAsSpace(watched, static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn:
                showFocus(watched);
                break;
            case QEvent::Show:
                onFirstShow(watched);
                break;
            default:
                break;
        }
        return false;
    }

private:
    static bool pressAsSpace(QObject* watched, const QKeyEvent* key) {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !isEnterKey(key) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        // Space's own handling: down on the press, a click on the release of that press only,
        // so the Enter that brought the focus here from a box does not click on its release.
        QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                        key->isAutoRepeat());
        QCoreApplication::sendEvent(button, &space);
        return true;
    }

    static void showFocus(QObject* watched) {
        // Styles draw a button's focus frame only after keyboard use; here it always shows.
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
    }

    static void onFirstShow(QObject* watched) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !window->isWindow() ||
            window->property(StartedProperty).toBool() ||
            (window->windowFlags() & Qt::Popup) == Qt::Popup) {
            return;
        }
        window->setProperty(StartedProperty, true);
        fitOnScreen(window);
        if (window->focusWidget() == nullptr) {
            focusFirstInputBox(window);
        }
        // The focus set before the window showed comes in as the window's activation, which
        // selects nothing: the first box shows its text selected, as the first key replaces it.
        if (auto* box = qobject_cast<QLineEdit*>(window->focusWidget());
            box != nullptr && isInputBox(box)) {
            box->selectAll();
        }
    }

    static void fitOnScreen(QWidget* window) {
        const QSize room = windowRoom(window);
        // A size the window did not choose itself is the toolkit's, at most two thirds of the
        // screen: the contents may have the whole screen instead.
        const QSize wanted =
            window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
        const QSize fitting = wanted.boundedTo(room).expandedTo(window->minimumSizeHint());
        if (fitting != window->size()) {
            window->resize(fitting);
        }
    }

    static constexpr const char* StartedProperty = "fennimarShownOnce";
};

}  // namespace

QSize windowRoom(const QWidget* window) {
    // Before the window is first mapped its frame is not known yet: room for a title bar then.
    const QSize frame = window->frameGeometry().size() - window->size();
    const int titleBar = 2 * window->fontMetrics().height();
    const QSize decoration(frame.width(),
                           frame.height() >= titleBar ? frame.height() : frame.height() + titleBar);
    return window->screen()->availableGeometry().size() - decoration;
}

void installWindowConventions() {
    const QString name = QStringLiteral("WindowConventions");
    if (qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* conventions = new WindowConventions(qApp);
        conventions->setObjectName(name);
        qApp->installEventFilter(conventions);
    }
}

bool focusFirstInputBox(QWidget* area) {
    for (QWidget* widget = area->nextInFocusChain(); widget != area;
         widget = widget->nextInFocusChain()) {
        if (isInputBox(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(area->window()) && area->isAncestorOf(widget)) {
            widget->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void setTabOrderOf(const QList<QWidget*>& widgets) {
    for (int i = 0; i + 1 < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i], widgets[i + 1]);
    }
}
