#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What every calculator tab shares, told once per tab, so that a behaviour all tabs have is
// tested as one table with a row per tab. A new tab gets a line here and every shared test.
struct TabBehaviour {
    QString name;  // the row's name
    int index;     // on SSTab1
    QString prefix;
    // From the first control, Enter moves along these to "&Calculate".
    QStringList enterChain;
    // The boxes whose first key empties a finished report.
    QStringList firstKeyEmpties;

    QString calculate() const { return prefix + "Calculate"; }
    QString print() const { return prefix + "Print"; }
    QString help() const { return prefix + "Help"; }
    // The figure and text boxes of the chain, without its lists and the button.
    QStringList boxes() const;
};

const QList<TabBehaviour>& tabBehaviours();
