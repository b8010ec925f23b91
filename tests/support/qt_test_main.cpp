#include <gtest/gtest.h>

#include <QApplication>

#include "shell/ui/web_engine_environment.h"

// Widget tests need a QApplication; they run without a display unless one is asked for. The
// browser engine is prepared as the program prepares it, for the tests that show the pane.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    velsora::prepareWebEngineEnvironment();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
