#include "ui/widgets/modal_close_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class ModalCloseGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return false;
        }
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == watched) {
            return false;
        }
        event->ignore();
        return true;
    }
};

}  // namespace

void keepOpenUnderModalDialogs(QWidget* window) {
    window->installEventFilter(new ModalCloseGuard(window));
}
