/*
 * Presents NewExerciseForm as widgets and keeps m_form in step with the mode and chord-family
 * choices. The constructor seeds m_form from the current header, fills the widgets from it and
 * switches to Major. OK copies m_form, lays the widget values over the copy and hands it to
 * acceptNewExercise. It then keeps the returned choice, or reports the error and focuses the field
 * the error names.
 */
#include "new_exercise_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/message_presenter.h"
#include "dialog_fields.h"

namespace velsora {

namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QComboBox* keyList(const std::array<std::string_view, 14>& names, const char* name,
                   QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (std::string_view key : names) {
        list->addItem(qt(key));
    }
    return list;
}

QLineEdit* numberBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaximumWidth(60);
    return box;
}

} // namespace

NewExerciseDialog::NewExerciseDialog(const ExerciseHeader& current, int maxChordCount,
                                     MessagePresenter& messages, QWidget* owner)
    : QDialog(owner), m_messages(messages), m_maxChordCount(maxChordCount),
      m_form(newExerciseFormFor(current)) {
    setObjectName("newExerciseDialog");
    setWindowTitle(kCaption);

    m_bars = numberBox("barCount", this);
    m_beatsPerBar = numberBox("beatsPerBar", this);
    m_beatUnit = new QComboBox(this);
    m_beatUnit->setObjectName("beatUnit");
    for (int unit : kBeatUnits) {
        m_beatUnit->addItem(QString::number(unit));
    }
    m_major = new QRadioButton("Major", this);
    m_major->setObjectName("major");
    m_minor = new QRadioButton("Minor", this);
    m_minor->setObjectName("minor");
    m_majorKey = keyList(kMajorKeyNames, "majorKey", this);
    m_minorKey = keyList(kMinorKeyNames, "minorKey", this);
    m_chordFamily = new QComboBox(this);
    m_chordFamily->setObjectName("chordFamily");
    m_chordCount = numberBox("chordCount", this);

    QDialogButtonBox* buttons = okCancelButtons(*this, ButtonFocus::Never);

    auto* metre = new QHBoxLayout;
    metre->addWidget(m_beatsPerBar);
    metre->addWidget(new QLabel("/", this));
    metre->addWidget(m_beatUnit);
    metre->addStretch();
    auto* mode = new QHBoxLayout;
    mode->addWidget(m_major);
    mode->addWidget(m_minor);
    mode->addWidget(m_majorKey);
    mode->addWidget(m_minorKey);
    mode->addStretch();
    auto* form = new QFormLayout;
    form->addRow("小節数", m_bars);
    form->addRow("拍子", metre);
    form->addRow("調", mode);
    form->addRow("和音", m_chordFamily);
    form->addRow("有効和音数", m_chordCount);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    m_bars->setText(qt(m_form.bars));
    m_beatsPerBar->setText(qt(m_form.beatsPerBar));
    m_beatUnit->setCurrentIndex(m_form.beatUnitIndex);
    // This also fills the chord-family list and chord count for Major before any signal is
    // connected.
    chooseMode(false);

    connect(m_major, &QRadioButton::clicked, this, [this] { chooseMode(false); });
    connect(m_minor, &QRadioButton::clicked, this, [this] { chooseMode(true); });
    // activated fires only on a user choice, not on the clear and setCurrentIndex done by
    // fillChordFamilies, so refilling the list does not feed back into m_form.
    connect(m_chordFamily, &QComboBox::activated, this, [this](int index) {
        chooseChordFamily(m_form, index);
        m_chordCount->setText(qt(m_form.chordCount));
    });
    for (QLineEdit* box : {m_bars, m_beatsPerBar, m_chordCount}) {
        guardNumber(*box);
    }
}

// The three callbacks select the whole text, accept it only when dialogNumber parses it, and
// otherwise show kNotANumberText; when each runs is up to setFieldBehaviour.
void NewExerciseDialog::guardNumber(QLineEdit& field) {
    setFieldBehaviour(
        field, {[](QLineEdit& f) { f.selectAll(); },
                [](QLineEdit& f) { return dialogNumber(f.text().toStdString()).has_value(); },
                [this] { m_messages.inform(kNotANumberText); }});
}

void NewExerciseDialog::chooseMode(bool minor) {
    // Qualified because the member of the same name hides the free function inside the class.
    velsora::chooseMode(m_form, minor);
    (minor ? m_minor : m_major)->setChecked(true);
    // Only the key list of the current mode is visible, and it is the one readForm reads keyIndex
    // from.
    m_majorKey->setVisible(!minor);
    m_minorKey->setVisible(minor);
    (minor ? m_minorKey : m_majorKey)->setCurrentIndex(m_form.keyIndex);
    fillChordFamilies();
    m_chordCount->setText(qt(m_form.chordCount));
}

void NewExerciseDialog::fillChordFamilies() {
    m_chordFamily->clear();
    for (const ChordFamily& family : chordFamiliesFor(m_form.minor)) {
        m_chordFamily->addItem(qt(family.caption));
    }
    m_chordFamily->setCurrentIndex(m_form.familyIndex);
}

NewExerciseForm NewExerciseDialog::readForm() const {
    // Starting from a copy keeps minor and familyIndex as chooseMode and chooseChordFamily left
    // them; only the typed texts and list positions are read from the widgets.
    NewExerciseForm form = m_form;
    form.bars = m_bars->text().toStdString();
    form.beatsPerBar = m_beatsPerBar->text().toStdString();
    form.beatUnitIndex = m_beatUnit->currentIndex();
    form.keyIndex = (form.minor ? m_minorKey : m_majorKey)->currentIndex();
    form.chordCount = m_chordCount->text().toStdString();
    return form;
}

void NewExerciseDialog::accept() {
    Result<NewExerciseChoice> result = acceptNewExercise(readForm(), m_maxChordCount);
    if (!result) {
        // The error code carries the offending field; any field other than the three text boxes
        // sends focus to the chord-family list.
        const auto field = static_cast<NewExerciseField>(result.error().code);
        const std::string& text = result.error().message;
        // The two beat-count messages are recognised by their text and get an exclamation icon;
        // other errors are shown without one.
        const bool beatCount = text == kTooManySlotsText || text == kNoBeatsText;
        m_messages.inform(text, beatCount ? MessageIcon::Exclamation : MessageIcon::None);
        QWidget* focus = m_chordFamily;
        if (field == NewExerciseField::Bars) {
            focus = m_bars;
        } else if (field == NewExerciseField::BeatsPerBar) {
            focus = m_beatsPerBar;
        } else if (field == NewExerciseField::ChordCount) {
            focus = m_chordCount;
        }
        focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    // m_choice is set only here, so choice() stays empty after Cancel or a failed OK.
    m_choice = *result;
    QDialog::accept();
}

void NewExerciseDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set after the base show on every showing, so the bar count is ready to be typed
    // over.
    m_bars->setFocus(Qt::OtherFocusReason);
    m_bars->selectAll();
}

} // namespace velsora
