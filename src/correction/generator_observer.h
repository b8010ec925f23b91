#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velsora {

// What the generator panel shows and asks while a run works. The runs call these in the order of
// their phases; every method has a default that shows nothing and never stops the run, so a
// caller without a window (the command line) only overrides what it needs.
class GeneratorObserver {
public:
    virtual ~GeneratorObserver() = default;

    // The phase text and the phase's progress (0..100).
    virtual void phaseProgress(std::string_view /*text*/, double /*percent*/) {}
    // Progress within one step; stepFinished hides it.
    virtual void stepProgress(double /*percent*/) {}
    virtual void stepFinished() {}
    // The whole-number percentage of the connection step, each time it grows.
    virtual void indicator(int /*percent*/) {}
    // Progress over the chord sequences once the user chose to continue.
    virtual void sequenceProgress(double /*percent*/) {}
    // Called after progress updates, where the window processes pending events; true when the
    // cancel button was pressed. Only the voicing run asks.
    virtual bool cancelRequested() { return false; }
    // The yes/no question after the first chord sequence; false ends the run.
    virtual bool continueWithRemaining(std::int64_t /*remaining*/, std::string_view /*question*/) {
        return true;
    }
    // A plain message box.
    virtual void message(std::string_view /*text*/) {}
};

// Passes every report and question on to another observer; a wrapper overrides only what it
// answers differently.
class ForwardingObserver : public GeneratorObserver {
public:
    explicit ForwardingObserver(GeneratorObserver& outer) : m_outer(&outer) {}
    void phaseProgress(std::string_view text, double percent) override {
        m_outer->phaseProgress(text, percent);
    }
    void stepProgress(double percent) override { m_outer->stepProgress(percent); }
    void stepFinished() override { m_outer->stepFinished(); }
    void indicator(int percent) override { m_outer->indicator(percent); }
    void sequenceProgress(double percent) override { m_outer->sequenceProgress(percent); }
    bool cancelRequested() override { return m_outer->cancelRequested(); }
    bool continueWithRemaining(std::int64_t remaining, std::string_view question) override {
        return m_outer->continueWithRemaining(remaining, question);
    }
    void message(std::string_view text) override { m_outer->message(text); }

private:
    GeneratorObserver* m_outer;
};

// Texts of the generator panel.
inline constexpr std::string_view kBuildingDataText = "データを構築しています。";
inline constexpr std::string_view kCheckingDataText = "データを検証しています。";
inline constexpr std::string_view kSavingFileText = "ファイルを保存しています。";
inline constexpr std::string_view kWorkEndsText = "作業を終了します。";

// "データを構築しています。 33.3333333333333 %終了": the chord run's candidate phase shows the
// percentage with its fraction.
std::string candidateProgressText(double percent);
// A phase text followed by the whole-number percentage and "% 終了".
std::string wholePercentText(std::string_view phase, double percent);
// "12 件の候補がありました。データを保存します。"
std::string sequencesFoundText(std::uint64_t count);
// "和音データがあと 5 件あります。続行しますか？"
std::string remainingSequencesQuestion(std::int64_t remaining);
// "3 件の解答を保存しました。"
std::string answersSavedText(int files);

} // namespace velsora
