#pragma once

namespace velsora {

// Why an exercise could not be opened. Values other than these are error numbers
// (file_error_numbers.h); 0 means nothing to report.
inline constexpr int kReportNone = 0;
inline constexpr int kReportNotExerciseFile = 1;
inline constexpr int kReportOldFormat = 2;
inline constexpr int kReportNewerChordsNeeded = 3;
inline constexpr int kReportFileNotFound = 4;

} // namespace velsora
