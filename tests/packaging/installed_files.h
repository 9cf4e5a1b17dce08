#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What an installation holds, relative to its prefix, and what each file must be.
struct InstalledFile {
    enum Kind { Program, Module, Text, Manual, Svg, Png };  // a module is a library: not executable
    QString path;
    Kind kind = Text;
    int pixels = 0;  // a PNG's width and height
};

// The parts of the program loaded when first used, by name.
inline const QStringList& moduleNames() {
    static const QStringList names{"charts", "printing", "svg"};
    return names;
}

inline QList<InstalledFile> installedFiles() {
    const QString id = QStringLiteral(FENNIMAR_APP_ID);
    QList<InstalledFile> files{
        {"bin/fennimar", InstalledFile::Program},
        {"share/fennimar/DtaSampl.TQD", InstalledFile::Text},
        {"share/applications/" + id + ".desktop", InstalledFile::Text},
        {"share/metainfo/" + id + ".metainfo.xml", InstalledFile::Text},
        {"share/mime/packages/" + id + ".xml", InstalledFile::Text},
        {"share/man/man1/fennimar.1", InstalledFile::Manual},
    };
    for (const QString& module : moduleNames()) {
        files.append({QStringLiteral(FENNIMAR_MODULE_DIR "/fennimar_%1.so").arg(module),
                      InstalledFile::Module});
    }
    // The program's icon, and that of its database files.
    for (const QString& icon :
         {"apps/" + id, QStringLiteral("mimetypes/application-x-fennimar-tqd")}) {
        const QString context = icon.section('/', 0, 0);
        const QString name = icon.section('/', 1);
        files.append({"share/icons/hicolor/scalable/" + icon + ".svg", InstalledFile::Svg});
        for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString size = QString("%1x%1").arg(pixels);
            files.append(
                {"share/icons/hicolor/" + size + "/" + icon + ".png", InstalledFile::Png, pixels});
        }
    }
    return files;
}
