#include "qt_warnings.h"

#include <QtGlobal>
#include <mutex>

namespace {

std::mutex lock;
QStringList kept;
QtMessageHandler previous = nullptr;

// What the machine rather than the program is short of: the offscreen platform that the tests run
// on cannot raise a window, grab the keyboard or pass on size limits, and a font that the font
// fallback looks at may not shape every script typed. These are neither counted nor shown.
bool machineOnly(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support ")) ||
           message.trimmed().startsWith(QLatin1String("OpenType support missing for "));
}

void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        if (machineOnly(message)) {
            return;
        }
        const std::lock_guard guard(lock);
        kept << message;
    }
    previous(type, context, message);
}

}  // namespace

void QtWarnings::install() {
    if (previous == nullptr) {
        previous = qInstallMessageHandler(keepWarning);
    }
}

QStringList QtWarnings::taken() {
    const std::lock_guard guard(lock);
    return std::exchange(kept, {});
}
