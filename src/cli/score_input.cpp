/*
 * Loads the chord and message catalogues by fixed names from the application folder and opens an
 * exercise into a score model, reporting any failure with its path through failBadInput.
 */
#include "score_input.h"

#include "commands.h"
#include "core/app_folder.h"
#include "document/exercise_loader.h"
#include "editor/score_rebuild.h"

namespace velsora::cli {

ChordCatalogue loadChordCatalogue() {
    const std::string path = appFolder() + "Chord2.crd";
    Result<ChordCatalogue> catalogue = ChordCatalogue::load(path);
    if (!catalogue) {
        failBadInput("cannot read the chord catalogue " + path + ": " + catalogue.error().message);
    }
    return std::move(catalogue).value();
}

TextCatalogue loadMessages() {
    const std::string path = appFolder() + "Message1.mgt";
    Result<TextCatalogue> messages = TextCatalogue::load(path);
    if (!messages) {
        failBadInput("cannot read the message catalogue " + path + ": " + messages.error().message);
    }
    return std::move(messages).value();
}

void openIntoScore(const std::string& path, const ChordCatalogue& catalogue, ScoreModel& model) {
    LoadContext context;
    // The loader is given the catalogue's definition count before it reads the file.
    context.chordDefinitionCount = catalogue.definitionCount();
    Result<LoadedExercise> loaded = loadExercise(path, context);
    if (!loaded) {
        failBadInput("cannot open " + path + ": " + loaded.error().message);
    }
    // The score keeps the catalogue's address, so the caller must keep it alive while the model is
    // used; the loaded document then replaces the score's own before the rebuild.
    model.score().setCatalogue(&catalogue);
    model.score().document() = std::move(loaded->document);
    openDocumentIntoScore(model);
}

} // namespace velsora::cli
