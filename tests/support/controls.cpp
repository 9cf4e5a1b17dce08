#include "controls.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

QString focusedControlName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return QString();
    }
    // An editable list may take the focus into its edit part.
    if (qobject_cast<QComboBox*>(focus->parentWidget()) != nullptr) {
        focus = focus->parentWidget();
    }
    return focus->objectName();
}

QStringList tabRound() {
    QStringList round{focusedControlName()};
    // Far more stops than any window has, so a round that never closes still ends.
    for (int stop = 0; stop < 60; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focusedControlName() == round.first()) {
            break;
        }
        round << focusedControlName();
    }
    return round;
}
