#pragma once

#include <QDialog>

namespace velsora {

// The conversion window offered for an exercise of the old format. The
// conversion is not available: the window says so and closes.
class FileConvertWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCloseCaption = "閉じる";

    explicit FileConvertWindow(QWidget* owner = nullptr);
};

} // namespace velsora
