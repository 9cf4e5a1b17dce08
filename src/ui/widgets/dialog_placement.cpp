#include "ui/widgets/dialog_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "state/program_state.h"

QPoint dialogOffsetTwips(PlacedDialog dialog, int dialogAnchor) {
    switch (dialog) {
        case PlacedDialog::Message:
            return dialogAnchor == 1 ? QPoint(5550, 2500) : QPoint(3550, 3400);
        case PlacedDialog::Question:
            return QPoint(3550, 3400);
        case PlacedDialog::LineInput:
            return QPoint(3400, 3500);
        case PlacedDialog::RecordNumberInput:
            return QPoint(3600, 3500);
    }
    return QPoint();
}

QPoint keepOnScreen(QPoint wanted, QSize frame, const QRect& screen) {
    // The left and top edges win when the dialog is larger than the screen, so its caption and
    // text stay reachable.
    const int x = std::max(screen.left(), std::min(wanted.x(), screen.right() + 1 - frame.width()));
    const int y =
        std::max(screen.top(), std::min(wanted.y(), screen.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

void placeOverWorkWindow(QWidget* dialog, const QWidget* workWindow, PlacedDialog kind) {
    if (workWindow == nullptr) {
        return;
    }
    const QScreen* screen = workWindow->screen();
    const QPoint twips = dialogOffsetTwips(kind, programState().dialogs.dialogAnchor);
    const QPoint offset(qRound(twips.x() * screen->logicalDotsPerInchX() / 1440.0),
                        qRound(twips.y() * screen->logicalDotsPerInchY() / 1440.0));
    const QPoint wanted = workWindow->frameGeometry().topLeft() + offset;
    dialog->move(keepOnScreen(wanted, dialog->frameGeometry().size(), screen->availableGeometry()));
}

void growToShowNotice(QWidget* dialog) {
    dialog->resize(dialog->width(),
                   std::max(dialog->height(), dialog->heightForWidth(dialog->width())));
}
