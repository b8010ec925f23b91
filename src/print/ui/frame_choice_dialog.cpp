/*
 * Modal dialog asking which of two windows to print, with the first option checked at start. The
 * design is laid out in twips and converted by px, each position chained from the one above:
 * option 1 under option 0, the buttons under option 1, the dialog's height from the buttons.
 * choose() clears the answer, runs the dialog and returns what the button handlers left: an index
 * from OK, empty from Cancel or from any other way of closing.
 */
#include "frame_choice_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace velsora {
namespace {

// The design in twips, shown at one pixel per 15 twips.
constexpr int px(int twips) {
    // Integer division drops the remainder: 255 twips give 17 pixels, 2055 give 137.
    return twips / 15;
}
constexpr int kOptionLeft = 1200;
constexpr int kOptionTop = 600;
constexpr int kOptionWidth = 2055;
constexpr int kOptionHeight = 255;
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 375;
constexpr int kDialogWidth = 4000;

} // namespace

FrameChoiceDialog::FrameChoiceDialog(QWidget* owner) : QDialog(owner) {
    setObjectName("frameChoiceDialog");
    setWindowTitle("印刷");
    m_prompt = new QLabel("印刷するウィンドウを選択してください｡", this);
    m_prompt->setObjectName("prompt");
    m_prompt->move(px(480), px(240));
    m_prompt->adjustSize();

    m_option0 = new QRadioButton("解説", this);
    m_option0->setObjectName("optSelect0");
    m_option0->setGeometry(px(kOptionLeft), px(kOptionTop), px(kOptionWidth), px(kOptionHeight));
    // Option 1 stands one option height and 100 twips below option 0.
    const int option1Top = kOptionTop + kOptionHeight + 100;
    m_option1 = new QRadioButton("課題", this);
    m_option1->setObjectName("optSelect1");
    m_option1->setGeometry(px(kOptionLeft), px(option1Top), px(kOptionWidth), px(kOptionHeight));
    m_option0->setChecked(true);

    // 955 + 255 + 300 = 1510 twips, so the buttons stand at 100 pixels.
    const int buttonTop = option1Top + kOptionHeight + 300;
    m_okButton = new QPushButton("OK(&O)", this);
    m_okButton->setObjectName("okButton");
    m_okButton->setGeometry(px(1080), px(buttonTop), px(kButtonWidth), px(kButtonHeight));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton("ｷｬﾝｾﾙ(&C)", this);
    m_cancelButton->setObjectName("cancelButton");
    m_cancelButton->setGeometry(px(2640), px(buttonTop), px(kButtonWidth), px(kButtonHeight));
    // A prompt whose right edge plus 480 twips passes 4000 twips widens the dialog; the height is
    // 2510 twips, 167 pixels.
    setFixedSize(std::max(px(kDialogWidth), m_prompt->geometry().right() + px(480)),
                 px(buttonTop + 1000));

    connect(m_okButton, &QPushButton::clicked, this, [this] {
        // The first chosen option; 0 when none is.
        m_choice = m_option1->isChecked() && !m_option0->isChecked() ? 1 : 0;
        accept();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        m_choice.reset();
        reject();
    });
}

std::optional<int> FrameChoiceDialog::choose() {
    // Cleared first so that an answer from an earlier run is not returned when the dialog is
    // closed without either button.
    m_choice.reset();
    exec();
    return m_choice;
}

} // namespace velsora
