/*
 * Shows a small fixed-size notice in place of a conversion: the under-construction text from
 * fixed_texts, centred above one close button.
 */
#include "file_convert_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/fixed_texts.h"

namespace velsora {

FileConvertWindow::FileConvertWindow(QWidget* owner) : QDialog(owner) {
    setObjectName("fileConvertWindow");
    setWindowTitle(QString());
    auto* label = new QLabel(QString::fromUtf8(fixed_texts::kUnderConstruction), this);
    label->setAlignment(Qt::AlignCenter);
    auto* close = new QPushButton(kCloseCaption, this);
    close->setObjectName("closeButton");
    close->setDefault(true);
    // As the default button it also answers Enter, and it accepts rather than rejects, so the
    // caller sees an accepted dialog when it is used.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(close, 0, Qt::AlignCenter);
    resize(300, 120);
}

} // namespace velsora
