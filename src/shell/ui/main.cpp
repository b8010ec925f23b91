/*
 * Starts the program: it builds the Qt application, parses the arguments after the program name,
 * loads the user's options and wires the shell's services into ShellServices before Application
 * starts. The services are the message boxes, the file chooser, animation pacing, MIDI opening,
 * port listing, the conversion window and system info. The MIDI opener captures the state by
 * reference, so each call reads the preferences as they stand at that moment. Once the frame
 * exists, the message presenter and file chooser take it as their owner, and an optional
 * screenshot run is queued before the event loop starts.
 */
#include <iostream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "about_box.h"
#include "application.h"
#include "core/app_folder.h"
#include "core/midi/midi_open.h"
#include "core/midi/midi_voice.h"
#include "core/ui/animation_pacer.h"
#include "core/ui/message_presenter.h"
#include "document/ui/file_chooser.h"
#include "document/ui/file_convert_window.h"
#include "main_frame.h"
#include "qt_translations.h"
#include "shell/app_state.h"
#include "shell/version_text.h"
#include "shell_services.h"
#include "web_engine_environment.h"

namespace {

using namespace velsora;

// The device chosen in the options, unless the command line or the environment names a WAV file.
MidiStartup openMidiOutputFor(const Preferences& preferences, const std::string& wavPath,
                              const std::string& advice1, const std::string& advice2) {
    // The options' choice is the starting point; midiOpenOptionsFromEnvironment may then change it
    // from the environment.
    MidiOpenOptions base;
    base.preferred = preferences.midiOutput;
    base.preferredPort = preferences.alsaPort;
    // The saved WAV path is passed on only while WAV output is the chosen device, so a path kept
    // from an earlier choice is not carried along.
    if (preferences.midiOutput == MidiOutputChoice::WavFile) {
        base.wavPath = preferences.wavPath;
    }
    MidiOpenOptions options = midiOpenOptionsFromEnvironment(base);
    // A --midi-wav path from the command line wins over both the options and the environment.
    if (!wavPath.empty()) {
        options.wavPath = wavPath;
    }
    options.openErrorAdvice1 = advice1;
    options.openErrorAdvice2 = advice2;
    MidiOpenResult result = openMidiOutput(options);
    // Only when a device opened are the chosen instrument and volume sent at once; with no output
    // only the warning is passed on.
    if (result.output) {
        for (MidiShortMessage message :
             playbackVoiceMessages(preferences.instrument, preferences.volume)) {
            result.output->sendShortMessage(message);
        }
    }
    return MidiStartup{std::move(result.output), std::move(result.warning)};
}

// The options beyond the settings record; a damaged file gives way to the defaults.
void loadUserPreferences(AppState& state) {
    const std::string folder = userConfigFolder();
    // With no config folder nothing is loaded and preferencesPath is left untouched.
    if (folder.empty()) {
        return;
    }
    state.preferencesPath = folder + kPreferencesFileName;
    // On a load error the message goes to stderr and state.preferences keeps its defaults.
    if (auto preferences = loadPreferences(state.preferencesPath)) {
        state.preferences = std::move(*preferences);
    } else {
        std::cerr << "velsora: " << preferences.error().message << "\n";
    }
}

void savePicture(QWidget& widget, const QString& path) {
    // grab renders the widget into a pixmap; a failed save is reported but does not stop the run.
    if (!widget.grab().save(path)) {
        std::cerr << "velsora: cannot write " << path.toStdString() << "\n";
    }
}

// --screenshot: once start-up has settled, the frame is saved as a picture, and each menu of the
// menu bar opened beside it ("shot.png" gives "shot-FileMenu.png" ...); then the frame closes.
void scheduleScreenshot(MainFrame& frame, const std::string& path) {
    // The 800 ms delay lets start-up finish first; path is captured by value so the lambda keeps
    // its own copy of the name.
    QTimer::singleShot(800, &frame, [&frame, path] {
        const QString picture = QString::fromStdString(path);
        savePicture(frame, picture);
        const QFileInfo info(picture);
        for (QAction* action : frame.menuBar()->actions()) {
            QMenu* menu = action->menu();
            // Only visible entries that open a menu are shot; plain actions are skipped.
            if (!menu || !action->isVisible()) {
                continue;
            }
            // popup followed by processEvents lets the menu lay itself out and paint before it is
            // grabbed.
            menu->popup(frame.mapToGlobal(QPoint(0, 0)));
            QApplication::processEvents();
            // Example: "/tmp/shot.png" and a menu action named "FileMenu" give
            // "/tmp/shot-FileMenu.png".
            savePicture(*menu, info.path() + "/" + info.completeBaseName() + "-" +
                                   action->objectName() + "." + info.suffix());
            menu->hide();
        }
        // The close goes through MainFrame::closeEvent, so its close handlers run as for any other
        // close.
        frame.close();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    prepareWebEngineEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velsora");

    std::vector<std::string> arguments;
    const QStringList qtArguments = QApplication::arguments();
    // Index 0 is the program name, so only the arguments after it are parsed.
    for (qsizetype i = 1; i < qtArguments.size(); ++i) {
        arguments.push_back(qtArguments[i].toStdString());
    }
    auto options = parseCommandLine(arguments);
    if (!options) {
        std::cerr << "velsora: " << options.error().message << "\n"
                  << "usage: velsora [--author] [--midi-wav PATH] [--screenshot PATH] "
                     "[EXERCISE.hm]\n";
        // Exit code 2 marks a usage error.
        return 2;
    }

    AppState state;
    state.options = *options;
    state.appFolder = appFolder();
    // Preferences are in place before Application starts, which may open MIDI from them.
    loadUserPreferences(state);
    installQtTranslations(app);

    MainFrame* frame = nullptr;
    // frame is still null here; the presenter asks the lambda for its owner each time, so message
    // boxes get the frame as owner once it is set below.
    QtMessagePresenter presenter([&frame]() -> QWidget* { return frame; }, kApplicationTitle);
    QtFileChooser files;
    AnimationPacer pacer;
    const std::string wavPath = state.options.midiWavPath;
    ShellServices services{presenter, files, pacer};
    // state is captured by reference, so each call uses the current preferences, including those
    // changed later in the options dialog.
    services.openMidi = [&state, wavPath](const std::string& advice1, const std::string& advice2) {
        return openMidiOutputFor(state.preferences, wavPath, advice1, advice2);
    };
    services.listMidiPorts = listMidiPorts;
    // The conversion window runs modally and is destroyed when the lambda returns.
    services.runConversionWindow = [](QWidget* owner) {
        FileConvertWindow window(owner);
        window.exec();
    };
    services.startSystemInfo = startInstalledSystemInfo;

    Application application(state, services);
    // When start fails, the application's exit code is returned without entering the event loop.
    if (!application.start()) {
        return application.exitCode();
    }
    frame = &application.frame();
    // From here on the file chooser's dialogs get the frame as owner.
    files.setOwner(frame);
    if (!state.options.screenshotPath.empty()) {
        scheduleScreenshot(*frame, state.options.screenshotPath);
    }
    return QApplication::exec();
}
