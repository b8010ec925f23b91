#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "about_box.h"
#include "application.h"
#include "core/app_folder.h"
#include "core/midi/midi_open.h"
#include "core/ui/animation_pacer.h"
#include "core/ui/message_presenter.h"
#include "document/ui/file_chooser.h"
#include "document/ui/file_convert_window.h"
#include "main_frame.h"
#include "shell/app_state.h"
#include "shell/version_text.h"
#include "shell_services.h"

namespace {

using namespace velsora;

MidiStartup openMidiOutputFor(const std::string& wavPath, const std::string& advice1,
                              const std::string& advice2) {
    MidiOpenOptions options = midiOpenOptionsFromEnvironment();
    if (!wavPath.empty()) {
        options.wavPath = wavPath;
    }
    options.openErrorAdvice1 = advice1;
    options.openErrorAdvice2 = advice2;
    MidiOpenResult result = openMidiOutput(options);
    return MidiStartup{std::move(result.output), std::move(result.warning)};
}

// --screenshot: once start-up has settled, the frame is saved as a picture and closed.
void scheduleScreenshot(MainFrame& frame, const std::string& path) {
    QTimer::singleShot(800, &frame, [&frame, path] {
        if (!frame.grab().save(QString::fromStdString(path))) {
            std::cerr << "velsora: cannot write " << path << "\n";
        }
        frame.close();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velsora");

    std::vector<std::string> arguments;
    const QStringList qtArguments = QApplication::arguments();
    for (qsizetype i = 1; i < qtArguments.size(); ++i) {
        arguments.push_back(qtArguments[i].toStdString());
    }
    auto options = parseCommandLine(arguments);
    if (!options) {
        std::cerr << "velsora: " << options.error().message << "\n"
                  << "usage: velsora [--author] [--midi-wav PATH] [--screenshot PATH] "
                     "[EXERCISE.hm]\n";
        return 2;
    }

    AppState state;
    state.options = *options;
    state.appFolder = appFolder();

    MainFrame* frame = nullptr;
    QtMessagePresenter presenter([&frame]() -> QWidget* { return frame; }, kApplicationTitle);
    QtFileChooser files;
    AnimationPacer pacer;
    const std::string wavPath = state.options.midiWavPath;
    ShellServices services{presenter, files, pacer};
    services.openMidi = [wavPath](const std::string& advice1, const std::string& advice2) {
        return openMidiOutputFor(wavPath, advice1, advice2);
    };
    services.runConversionWindow = [](QWidget* owner) {
        FileConvertWindow window(owner);
        window.exec();
    };
    services.startSystemInfo = startInstalledSystemInfo;

    Application application(state, services);
    if (!application.start()) {
        return application.exitCode();
    }
    frame = &application.frame();
    files.setOwner(frame);
    if (!state.options.screenshotPath.empty()) {
        scheduleScreenshot(*frame, state.options.screenshotPath);
    }
    return QApplication::exec();
}
