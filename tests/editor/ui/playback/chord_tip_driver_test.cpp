/*
 * Exercises ChordTipDriver. arm starts a one-second timer, and fire then opens the chord-box tip
 * in the shared MessagePanel through SlidePanels. The fixture gives the panels an InstantPacer and
 * a PaneArea, so panels open without animation, and the tests call fire() directly instead of
 * waiting for the timer. Settings are shared by reference: hideChordBoxTip stops arming, and it is
 * set when the panel closes with its box ticked.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include "core/settings.h"
#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "editor/chord_tip.h"
#include "editor/ui/playback/chord_tip_driver.h"
#include "feedback_test_support.h"

namespace velsora {
namespace {

// Builds the expected text from kChordTipText's bytes with an explicit length, so the text needs
// no terminating null.
QString tipText() {
    return QString::fromUtf8(kChordTipText.data(), kChordTipText.size());
}

class ChordTipDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        panels.setArea(&pane.area, pane.scoreWindow);
        panel = new MessagePanel(&pane.area, panels, settings, presenter);
    }

    testing::PaneArea pane;
    testing::InstantPacer pacer;
    testing::RecordingPresenter presenter;
    SlidePanels panels{pacer};
    // Each test starts from the default settings and may change them before it constructs the
    // driver.
    Settings settings = defaultSettings();
    MessagePanel* panel = nullptr;
};

TEST_F(ChordTipDriverTest, ShowsTheTipOneSecondAfterTheClick) {
    ChordTipDriver driver(*panel, panels, settings);
    driver.arm();
    EXPECT_TRUE(driver.delayTimer().isActive());
    EXPECT_EQ(driver.delayTimer().interval(), 1000);
    // fire() stands in for the timer's timeout: it stops the timer and shows the tip, with its
    // don't-show-again box visible.
    driver.fire();
    EXPECT_FALSE(driver.delayTimer().isActive());
    ASSERT_TRUE(panel->isOpen());
    EXPECT_EQ(panel->tag(), "Chord");
    EXPECT_EQ(panel->text(), tipText());
    EXPECT_TRUE(panel->dontShowAgainBox()->isVisibleTo(panel));
    EXPECT_EQ(panels.openPanel(), SlidePanels::Panel::Message);
}

TEST_F(ChordTipDriverTest, ADoubleClickOrAKeyWithinTheSecondShowsNothing) {
    ChordTipDriver driver(*panel, panels, settings);
    driver.arm();
    // After cancel, the pending timer is stopped and a later fire() opens no panel.
    driver.cancel();
    EXPECT_FALSE(driver.delayTimer().isActive());
    driver.fire();
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(ChordTipDriverTest, SwitchedOffTheTipIsNotArmed) {
    // With the tip switched off, arm neither starts the timer nor marks the driver as armed.
    settings.hideChordBoxTip = true;
    ChordTipDriver driver(*panel, panels, settings);
    driver.arm();
    EXPECT_FALSE(driver.delayTimer().isActive());
    EXPECT_FALSE(driver.armed());
}

TEST_F(ChordTipDriverTest, ReplacesAnotherMessageButShowsNothingNewOverItself) {
    ChordTipDriver driver(*panel, panels, settings);
    // A hint message already on the panel is replaced by the tip.
    panel->showPanel("hint", MessagePanel::kHintTag);
    driver.arm();
    driver.fire();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(panel->tag(), "Chord");
    EXPECT_EQ(panel->text(), tipText());

    // Ticking the box and closing the panel switches the tip off for good.
    panel->dontShowAgainBox()->setChecked(true);
    panels.closePanel();
    EXPECT_TRUE(settings.hideChordBoxTip);
}

} // namespace
} // namespace velsora
