#pragma once
// Which section of the guide tells of what the user is in: a field, a group, a button, a
// dialog, a menu command or a diagnosis. The guide's sections carry these names as
// labels in every language (docs/guide/LANG/*.rst), and a test holds the two together.
#include "link/Diagnosis.h"

#include <QString>
#include <QStringList>

class QAction;
class QObject;

namespace rtw::ui {

// The section of an object of the window or of one of its dialogs, found by its object
// name or that of the nearest parent that has a section; "window" where none has one.
[[nodiscard]] QString guideSection(const QObject* object);
// The section of a menu command, by its name or that of its menu.
[[nodiscard]] QString guideSectionOfAction(const QAction& action);
// The troubleshooting section of a diagnosis: "problem-" and the diagnosis' code name.
[[nodiscard]] QString guideSectionOfProblem(link::ProblemCode code);
// Every section the window links to, for the test that finds them all in the guide.
[[nodiscard]] QStringList guideSectionsNamed();

} // namespace rtw::ui
