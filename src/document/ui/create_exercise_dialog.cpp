/*
 * Builds the authoring dialog from authoringFormFor(header), gives its boxes focus behaviour
 * through dialog_fields, and lays out the controls. readForm copies every control into a fresh
 * AuthoringForm, and both the Add button and OK work on that copy. accept runs checkAuthoringForm:
 * it either informs the user and keeps the dialog open, or stores the form in m_accepted and
 * closes. The MessagePresenter is held by reference, so it must outlive the dialog.
 */
#include "create_exercise_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/message_presenter.h"
#include "dialog_fields.h"

namespace velsora {

CreateExerciseDialog::CreateExerciseDialog(const ExerciseHeader& header, MessagePresenter& messages,
                                           QWidget* owner)
    : QDialog(owner), m_messages(messages) {
    setObjectName("createExerciseDialog");
    setWindowTitle(kCaption);
    const AuthoringForm form = authoringFormFor(header);

    m_exerciseId = textBox("exerciseId", form.exerciseId);
    m_exerciseName = textBox("exerciseName", form.exerciseName);
    m_exerciseText = textBox("exerciseText", form.exerciseText);
    m_advice = textBox("advice", form.adviceText);
    m_homePage = textBox("homePageAddress", form.homePageAddress);
    m_mailAddress = textBox("correctionMailAddress", form.correctionMailAddress);
    m_soprano = new QCheckBox("ソプラノ課題", this);
    m_soprano->setObjectName("sopranoExercise");
    m_soprano->setChecked(form.sopranoExercise);
    m_practice = new QCheckBox("練習課題", this);
    m_practice->setObjectName("practiceExercise");
    m_practice->setChecked(form.practice);
    m_halfCadence = textBox("halfCadence", form.pendingHalfCadence);
    m_halfCadence->setMaximumWidth(60);
    auto* add = new QPushButton("Add", this);
    add->setObjectName("addHalfCadence");
    m_halfCadenceList = textBox("halfCadenceList", form.halfCadenceList);
    m_requiredChords = textBox("requiredChordCount", form.requiredChordCount);
    m_requiredChords->setMaximumWidth(60);
    auto* fileVersion = new QLabel(kAuthoringFileVersion, this);
    fileVersion->setObjectName("fileVersion");

    // The code goes in with the caret at its end; the name offers the code to start from.
    setFieldBehaviour(*m_exerciseId, {[](QLineEdit& f) { f.end(false); }, nullptr, nullptr});
    setFieldBehaviour(*m_exerciseName, {[this](QLineEdit& f) { f.setText(m_exerciseId->text()); },
                                        nullptr, nullptr});
    selectAllOnEnter(*m_advice);
    // Both number boxes select their text on entry. When the user tabs or clicks away with text
    // that isAuthoringNumber rejects, they show kInvalidNumberText and take the focus back.
    for (QLineEdit* box : {m_halfCadence, m_requiredChords}) {
        setFieldBehaviour(*box,
                          {[](QLineEdit& f) { f.selectAll(); },
                           [](QLineEdit& f) { return isAuthoringNumber(f.text().toStdString()); },
                           [this] { m_messages.inform(kInvalidNumberText); }});
    }
    connect(add, &QPushButton::clicked, this, [this] {
        // The whole form is read so addHalfCadence sees both the pending entry and the list. Only
        // on success does the list box get the new list and the entry box get cleared.
        AuthoringForm adding = readForm();
        if (addHalfCadence(adding)) {
            m_halfCadenceList->setText(QString::fromStdString(adding.halfCadenceList));
            m_halfCadence->clear();
        }
    });

    // With ButtonFocus::Never a click on OK or Cancel does not take the focus from a number box,
    // so that box's leave check does not run; accept checks every box itself.
    QDialogButtonBox* buttons = okCancelButtons(*this, ButtonFocus::Never);
    // Add takes no focus for the same reason. A click on it leaves the focus in the half-cadence
    // box and skips that box's number check.
    add->setFocusPolicy(Qt::NoFocus);

    auto* halfCadence = new QHBoxLayout;
    halfCadence->addWidget(m_halfCadence);
    halfCadence->addWidget(add);
    halfCadence->addWidget(m_halfCadenceList, 1);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_soprano);
    kinds->addWidget(m_practice);
    kinds->addStretch();
    auto* fields = new QFormLayout;
    fields->addRow("分類コード", m_exerciseId);
    fields->addRow("課題名", m_exerciseName);
    fields->addRow("出題テキスト", m_exerciseText);
    fields->addRow("アドバイス", m_advice);
    fields->addRow("ホームページアドレス（頭に４桁のVersion No.を入れること）", m_homePage);
    fields->addRow("添削先メールアドレス（頭に４桁のVersion No.を入れること）", m_mailAddress);
    fields->addRow(kinds);
    fields->addRow("半終止", halfCadence);
    fields->addRow("不可欠和音数", m_requiredChords);
    fields->addRow("ファイルバージョン", fileVersion);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    resize(620, 360);
}

QLineEdit* CreateExerciseDialog::textBox(const char* name, const std::string& text) {
    // Each box is parented to the dialog, so Qt deletes it with the dialog.
    auto* box = new QLineEdit(QString::fromStdString(text), this);
    box->setObjectName(name);
    return box;
}

// Texts are copied exactly as typed, with no trimming; checking them is left to the authoring
// rules.
AuthoringForm CreateExerciseDialog::readForm() const {
    AuthoringForm form;
    form.exerciseId = m_exerciseId->text().toStdString();
    form.exerciseName = m_exerciseName->text().toStdString();
    form.exerciseText = m_exerciseText->text().toStdString();
    form.adviceText = m_advice->text().toStdString();
    form.homePageAddress = m_homePage->text().toStdString();
    form.correctionMailAddress = m_mailAddress->text().toStdString();
    form.sopranoExercise = m_soprano->isChecked();
    form.practice = m_practice->isChecked();
    form.pendingHalfCadence = m_halfCadence->text().toStdString();
    form.halfCadenceList = m_halfCadenceList->text().toStdString();
    form.requiredChordCount = m_requiredChords->text().toStdString();
    return form;
}

void CreateExerciseDialog::accept() {
    AuthoringForm form = readForm();
    switch (checkAuthoringForm(form)) {
    case AuthoringCheck::MissingRequired:
        // A missing required field only informs the user. The dialog stays open and the focus
        // stays where it was.
        m_messages.inform(kAuthoringRequiredText, MessageIcon::Exclamation);
        return;
    case AuthoringCheck::InvalidNumber:
        m_messages.inform(kInvalidNumberText);
        // The focus goes to the required-chord-count box. Its onEnter still runs on this focus
        // change, so its text gets selected.
        m_requiredChords->setFocus(Qt::OtherFocusReason);
        return;
    case AuthoringCheck::AskDiscardHalfCadence:
        // An entry typed but not added is discarded only after OK. Cancel keeps the dialog open
        // with the entry untouched.
        if (m_messages.show(
                {kDiscardHalfCadenceText, MessageIcon::Question, MessageButtons::OkCancel, {}}) !=
            MessageAnswer::Ok) {
            return;
        }
        m_halfCadence->clear();
        // The form copy is cleared as well, so the stored form carries no pending half cadence.
        form.pendingHalfCadence.clear();
        break;
    case AuthoringCheck::Accept:
        break;
    }
    // The form is stored before QDialog::accept, so form() already holds it when exec() returns
    // Accepted.
    m_accepted = std::move(form);
    QDialog::accept();
}

} // namespace velsora
