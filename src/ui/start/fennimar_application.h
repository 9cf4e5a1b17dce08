#pragma once

#include <QApplication>
#include <QTimer>

// The program's application object. An event whose handling runs out of memory is ended there
// and told once it has unwound; the program goes on. Any action with a trap of its own has kept
// its state; this one catches what is left (painting, layout, the toolkit's own work).
class FennimarApplication : public QApplication {
    Q_OBJECT
public:
    // Throws std::bad_alloc when the program has not the memory to start.
    FennimarApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTimer m_tellOutOfMemory;
};
