#pragma once
// Runs an entry that shows a modal dialog and, once the dialog is up, a step on it.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

namespace kalvar::test {

inline int modalnie(const std::function<int()>& wejscie, const std::function<void(QWidget&)>& krok) {
    QTimer::singleShot(0, [krok] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no modal dialog is shown";
            return;
        }
        krok(*w);
    });
    return wejscie();
}

}  // namespace kalvar::test
