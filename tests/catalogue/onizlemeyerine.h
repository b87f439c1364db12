#pragma once
// The print preview as a requesting window sees it: a registered window with the entry point "iste", noting the
// report kinds asked for.
#include <QStringList>
#include <QWidget>

class OnizlemeYerine : public QWidget {
    Q_OBJECT
public:
    QStringList istenenler;
    Q_INVOKABLE void iste(const QString& tur) { istenenler << tur; }
};
