#pragma once
// The application object: title "Kalvar", and the error box for every error that an event
// handler lets through, so that no error ends the program unseen.

#include <QApplication>

namespace kalvar {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kalvar
