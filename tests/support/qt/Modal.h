#pragma once
// Runs an entry that shows a modal dialog and, once the dialog is up, a step on it.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

namespace kalvar::test {

inline int runModal(const std::function<int()>& entry, const std::function<void(QWidget&)>& step) {
    QTimer::singleShot(0, [step] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no modal dialog is shown";
            return;
        }
        QPointer<QWidget> shown(w);
        step(*w);
        // A step that failed half-way leaves its dialog open: close it, or the test would hang.
        if (::testing::Test::HasFailure() && shown && shown->isVisible()) shown->close();
    });
    return entry();
}

}  // namespace kalvar::test
