#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a printed PDF holds, as the poppler tools read it. Coordinates are points from the top left
// corner of the page.
struct PrintedWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PrintedPage {
    double width = 0, height = 0;
    QList<PrintedWord> words;  // in reading order
};

class PrintedPdf {
public:
    // Reads `path` with pdftotext, pdffonts and pdfinfo; false with a reason in error() when a
    // tool fails.
    bool read(const QString& path);

    QList<PrintedPage> pages() const { return m_pages; }
    QString layoutText() const { return m_layoutText; }  // pdftotext -layout
    QStringList fontNames() const { return m_fontNames; }
    int pageCount() const { return m_pageCount; }  // as pdfinfo counts them
    QString error() const { return m_error; }

private:
    bool run(const QString& program, const QStringList& arguments, QString* output);
    bool readWordBoxes(const QString& xhtml);

    QList<PrintedPage> m_pages;
    QString m_layoutText;
    QStringList m_fontNames;
    int m_pageCount = 0;
    QString m_error;
};
