#include "ui/deferred/deferred_module.h"

#include <QDir>
#include <QHash>
#include <QPluginLoader>

#include "core/program_folder.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"

QObject* loadDeferredModule(const char* name, const char* iid, QWidget* workWindow) {
    static QHash<QByteArray, QPluginLoader*> loaders;
    const QString path =
        QDir(moduleFolder())
            .filePath(QStringLiteral("fennimar_%1.so").arg(QLatin1StringView(name)));
    QPluginLoader*& loader = loaders[name];
    if (loader == nullptr) {
        loader = new QPluginLoader(path);
        // A symbol missing from the program is told at once rather than ending it on first call.
        loader->setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    }
    QObject* root = nullptr;
    {
        BusyPointer busy;
        root = loader->instance();
    }
    if (root != nullptr && root->qt_metacast(iid) != nullptr) {
        return root;
    }
    const QString reason = root == nullptr
                               ? loader->errorString()
                               : QStringLiteral("it is of another version of the program");
    showMessage(Message::ModuleNotLoaded, workWindow, {QDir::toNativeSeparators(path), reason});
    return nullptr;
}
