#include "ui/widgets/report_menu.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

#include "ui/widgets/dialogs.h"
#include "ui/widgets/save_file_dialog.h"

namespace {

const SavedFileKind TextFile = {QStringLiteral("TextFileDialog"), QStringLiteral("Save as text"),
                                QStringLiteral("Text files (*.txt)"), QStringLiteral("txt")};
const SavedFileKind CsvFile = {QStringLiteral("CsvFileDialog"), QStringLiteral("Export as CSV"),
                               QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")};

void saveFile(QWidget* workWindow, const SavedFileKind& kind, const QByteArray& bytes) {
    const QString path =
        askSavePath(workWindow, kind, proposedFileName(reportSubject(workWindow), kind.suffix));
    if (!path.isEmpty()) {
        writeAndTell(workWindow, path, bytes);
    }
}

}  // namespace

QByteArray shownReportText(const QPlainTextEdit& box) {
    QString text = box.toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    if (!text.isEmpty() && !text.endsWith(u'\n')) {
        text += u'\n';
    }
    return text.toUtf8();
}

void attachReportMenu(QPlainTextEdit* box, QWidget* scope, Message emptyMessage,
                      const ReportPrinting& printing, ReportCsv csv) {
    QList<QAction*> actions;
    const auto addAction = [&](const char* name, const QString& text, const QKeySequence& keys,
                               std::function<void(QWidget*)> run) {
        auto* action = new QAction(text, box);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        scope->addAction(action);
        QObject::connect(action, &QAction::triggered, box, [box, emptyMessage, run] {
            if (box->toPlainText().isEmpty()) {
                showMessage(emptyMessage, box->window());
            } else {
                run(box->window());
            }
        });
        actions << action;
        return action;
    };
    addAction("ReportPrint", QStringLiteral("&Print…"), QKeySequence::Print,
              [box, printing](QWidget* window) { printing.print(window, box->toPlainText()); });
    addAction("ReportPreview", QStringLiteral("Print pre&view…"), QKeySequence(),
              [box, printing](QWidget* window) { printing.preview(window, box->toPlainText()); });
    addAction("ReportSavePdf", QStringLiteral("Save as P&DF…"), QKeySequence("Ctrl+Shift+S"),
              [box, printing](QWidget* window) { printing.savePdf(window, box->toPlainText()); });
    addAction("ReportSaveText", QStringLiteral("Save as &text…"), QKeySequence("Ctrl+Shift+T"),
              [box](QWidget* window) { saveFile(window, TextFile, shownReportText(*box)); });
    QAction* exportCsv = nullptr;
    if (csv) {
        exportCsv = addAction("ReportExportCsv", QStringLiteral("&Export as CSV…"),
                              QKeySequence("Ctrl+Shift+E"), [csv](QWidget* window) {
                                  const QString table = csv();
                                  if (table.isEmpty()) {
                                      showMessage(Message::NoTableToExport, window);
                                  } else {
                                      saveFile(window, CsvFile, table.toUtf8());
                                  }
                              });
    }

    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box,
                     [box, actions, exportCsv, csv](const QPoint& position) {
                         std::unique_ptr<QMenu> menu(box->createStandardContextMenu(position));
                         menu->setObjectName("ReportMenu");
                         menu->addSeparator();
                         const bool shown = !box->toPlainText().isEmpty();
                         for (QAction* action : actions) {
                             action->setEnabled(shown && (action != exportCsv || !csv().isEmpty()));
                             menu->addAction(action);
                         }
                         menu->exec(box->viewport()->mapToGlobal(position));
                         for (QAction* action : actions) {
                             action->setEnabled(true);
                         }
                     });
}
