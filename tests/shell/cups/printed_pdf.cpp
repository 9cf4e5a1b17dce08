/*
 * Runs pdftotext, pdffonts and pdfinfo on one PDF and turns their output into pages of word boxes,
 * font names and a page count. read() starts the tools in turn through run(), and readWordBoxes()
 * parses the XHTML of the -bbox call. The first step that fails stops the chain and leaves its
 * reason in m_error.
 */
#include "printed_pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

bool PrintedPdf::read(const QString& path) {
    QString boxes, fonts, info;
    if (!run(QStringLiteral(FENNIMAR_PDFTOTEXT), {"-layout", path, "-"}, &m_layoutText) ||
        !run(QStringLiteral(FENNIMAR_PDFTOTEXT), {"-bbox", path, "-"}, &boxes) ||
        !readWordBoxes(boxes) || !run(QStringLiteral(FENNIMAR_PDFFONTS), {path}, &fonts) ||
        !run(QStringLiteral(FENNIMAR_PDFINFO), {path}, &info)) {
        return false;
    }
    // pdffonts prints two heading lines, then one font a line, its name first.
    for (const QString& line : fonts.split('\n', Qt::SkipEmptyParts).mid(2)) {
        m_fontNames.append(line.section(' ', 0, 0));
    }
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    // -1 tells a missing "Pages:" line from a real count; "Pages:   3" gives 3.
    m_pageCount = pages.hasMatch() ? pages.captured(1).toInt() : -1;
    return true;
}

bool PrintedPdf::readWordBoxes(const QString& xhtml) {
    QXmlStreamReader reader(xhtml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto number = [&](const char* name) { return attributes.value(name).toDouble(); };
        if (reader.name() == QLatin1String("page")) {
            m_pages.append({number("width"), number("height"), {}});
        } else if (reader.name() == QLatin1String("word") && !m_pages.isEmpty()) {
            const PrintedWord word{"", number("xMin"), number("yMin"), number("xMax"),
                                   number("yMax")};
            m_pages.last().words.append(word);
            // readElementText() moves the reader on to the word's end tag, so the box attributes
            // are taken before it.
            m_pages.last().words.last().text = reader.readElementText();
        }
    }
    if (reader.hasError()) {
        m_error = "pdftotext -bbox output unreadable: " + reader.errorString();
        return false;
    }
    return true;
}

bool PrintedPdf::run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess tool;
    tool.start(program, arguments);
    // waitForFinished() is also false when the program could not be started or still runs after 30
    // seconds; the kill and the short wait end it before `tool` is destroyed.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        tool.kill();
        tool.waitForFinished(1000);
        m_error = program + " failed: " + QString::fromUtf8(tool.readAllStandardError()) +
                  tool.errorString();
        return false;
    }
    *output = QString::fromUtf8(tool.readAllStandardOutput());
    return true;
}
