#pragma once
// The main of a benchmark of windows: Qt on the offscreen platform unless another is asked for,
// and the settings (window geometry) of this run only, never the user's own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

inline int UruchomBenchmarkiQt(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ustawienia;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ustawienia.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
