#pragma once

#include <string>

namespace velsora {

struct AppState;
struct ShellServices;
class CourseProgress;
class MainFrame;

// Connects the browser pane to the rest of the program: exercise links go through the offer to
// save changes to the score window, keys pressed in the page go to the score, the Home button and
// the View menu's home page show the course's about page, and clean corrections mark the course
// exercise. The pane shows the marks of course.
void connectBrowserPane(MainFrame& frame, AppState& state, ShellServices& services,
                        CourseProgress& course);

// The maker's home page: the about page of the content folder (the program works offline).
std::string makerHomePage(const AppState& state);

} // namespace velsora
