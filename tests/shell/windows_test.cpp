/*
 * Checks the small shell windows and two text helpers. The About box shows the program version and
 * an OK-only message when its system-information callback fails. The splash shows the same version
 * text, and the convert window has one label and a close button. Pipe-separated file filters
 * become Qt's notation, and carriage returns become newlines.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "core/settings.h"
#include "document/ui/file_chooser.h"
#include "document/ui/file_convert_window.h"
#include "shell/ui/about_box.h"
#include "shell/ui/splash_window.h"
#include "shell/version_text.h"
#include "shell_fixture.h"

namespace velsora::testing {
namespace {

TEST(AboutBox, VersionAndMissingSystemInformation) {
    RecordingPresenter presenter;
    const Settings settings = defaultSettings();
    bool tried = false;
    // The callback records that it ran and returns false; the test expects exactly one OK message
    // after the click.
    AboutBox about(nullptr, settings, presenter, [&tried] {
        tried = true;
        return false;
    });
    EXPECT_EQ(about.windowTitle(), "ﾊﾞｰｼﾞｮﾝ情報 ");
    EXPECT_EQ(about.versionLabel()->text().toStdString(), versionText(programVersion()));
    EXPECT_TRUE(about.productNameLabel()->text().isEmpty());
    EXPECT_EQ(about.systemInfoButton()->text(), "System(&S)...");

    about.systemInfoButton()->click();
    EXPECT_TRUE(tried);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].text, "現時点ではｼｽﾃﾑ情報を使用できません");
    EXPECT_EQ(presenter.shown[0].buttons, MessageButtons::Ok);
}

TEST(SplashWindow, ShowsTheVersion) {
    SplashWindow splash;
    EXPECT_EQ(splash.versionLabel()->text().toStdString(), versionText(programVersion()));
}

TEST(FileConvertWindow, UnderConstruction) {
    FileConvertWindow window;
    const auto labels = window.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), "ただいま工事中");
    auto* close = window.findChild<QPushButton*>("closeButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "閉じる");
}

TEST(FileChooser, FiltersInQtNotation) {
    EXPECT_EQ(qtFileFilter("Harmony file (*.hm)|*.hm"), "Harmony file (*.hm)");
    EXPECT_EQ(qtFileFilter("Harmony File(*.hm)|*.hm"), "Harmony File(*.hm)");
    // A description without parentheses gets its pattern appended, while "(*.hm)" descriptions are
    // kept as they are. Several pairs are joined with ";;", and the default suffix comes from the
    // first pattern.
    EXPECT_EQ(qtFileFilter("Bitmap|*.bmp"), "Bitmap (*.bmp)");
    EXPECT_EQ(defaultSuffixOf("Harmony file (*.hm)|*.hm"), "hm");
    const std::string bitmaps = "ビットマップ (*.bmp)|*.bmp|すべてのファイル|*.*";
    EXPECT_EQ(qtFileFilter(bitmaps), "ビットマップ (*.bmp);;すべてのファイル (*.*)");
    EXPECT_EQ(defaultSuffixOf(bitmaps), "bmp");
}

TEST(MessageLineEnds, CarriageReturnsBecomeNewLines) {
    // "\r\n" counts as one line end, so the result has no blank line.
    EXPECT_EQ(displayLineEnds("a\rb\r\nc\nd"), "a\nb\nc\nd");
}

} // namespace
} // namespace velsora::testing
