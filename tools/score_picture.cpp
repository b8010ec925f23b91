// velsora-score-picture: draws a score written in the compose text format into a PNG picture
// with the program's own score painter, for the pages of the course. With --mark the answer is
// corrected first, so that the faults appear in red as the student would see them.
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/app_folder.h"
#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "correction/correct_command.h"
#include "editor/compose_source.h"
#include "editor/exercise_composer.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"
#include "editor/ui/score_painter.h"

namespace {

int fail(const std::string& message) {
    std::cerr << "velsora-score-picture: " << message << '\n';
    return 2;
}

// The painted score ends at the last bar line; the surface itself is wider.
int usedWidth(const velsora::ScoreModel& model) {
    const auto& header = model.score().header();
    const int slotCount = header.barCount * header.beatsPerBar;
    return 110 + 50 * slotCount + 12;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::cerr << "usage: velsora-score-picture SOURCE.txt OUTPUT.png [--mark]\n";
        return 2;
    }
    const std::string sourcePath = args[1].toStdString();
    const QString outputPath = args[2];
    const bool mark = args.contains(QStringLiteral("--mark"));

    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        return fail("cannot read " + sourcePath);
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto source = velsora::parseComposeSource(text.str());
    if (!source) {
        return fail(sourcePath + ": " + source.error().message);
    }
    const std::string folder = velsora::appFolder();
    auto catalogue = velsora::ChordCatalogue::load(folder + "Chord2.crd");
    if (!catalogue) {
        return fail(catalogue.error().message);
    }
    auto content = velsora::composeExercise(*source, *catalogue);
    if (!content) {
        return fail(sourcePath + ": " + content.error().message);
    }

    velsora::ScoreModel model;
    model.score().setCatalogue(&*catalogue);
    model.score().document().fileHeader = content->fileHeader;
    model.score().document().header = content->header;
    model.score().document().noteRecords = content->noteRecords;
    velsora::openDocumentIntoScore(model);
    if (mark) {
        auto messages = velsora::TextCatalogue::load(folder + "Message1.mgt");
        if (!messages) {
            return fail(messages.error().message);
        }
        velsora::CorrectPreparation prepared = velsora::prepareCorrection(model, *messages);
        if (prepared.stage == velsora::CorrectStage::Prepared) {
            auto run = velsora::correctPreparedAnswer(model, prepared.table, *catalogue, *messages);
            if (!run) {
                return fail(sourcePath + ": " + run.error().message);
            }
        }
    }

    // Twice the screen size, so that the picture stays sharp on dense screens and in print; the
    // empty band above the highest stems is left out.
    constexpr int kScale = 2;
    constexpr int kTopMargin = 24;
    const int width = usedWidth(model);
    const int height = velsora::kSurfaceHeight - kTopMargin;
    QImage image(width * kScale, height * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        painter.translate(0, -kTopMargin);
        velsora::paintSurface(painter, model, 0);
    }
    if (!image.save(outputPath, "PNG")) {
        return fail("cannot write " + outputPath.toStdString());
    }
    return 0;
}
