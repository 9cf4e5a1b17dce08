// The chart module's entry: what the windows call through ui/deferred/charts.h.

#include <QObject>

#include "ui/charts/tq_graph.h"
#include "ui/deferred/charts.h"

class ChartsPlugin : public QObject, public ChartsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FENNIMAR_CHARTS_IID)
    Q_INTERFACES(ChartsModule)

public:
    void openChartWindow(QWidget* workWindow) override { ::openChartWindow(workWindow); }
};

#include "charts_plugin.moc"
