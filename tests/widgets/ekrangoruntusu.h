#pragma once
// Saves a picture of a widget under $TARVEX_ARTIFACTS (when set) for a person to look at.
#include <QDir>
#include <QWidget>

inline void ekranGoruntusuKaydet(QWidget& w, const QString& ad) {
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (klasor.isEmpty()) return;
    QDir().mkpath(klasor);
    w.grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
}
