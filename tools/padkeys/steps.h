#pragma once

#include <QString>

class TForm1;
class WindowDriver;

// The steps of the Scratchpad's script language that act on the window as a user does, one
// table for padkeys and the tests: type TEXT, caret N, select START LEN, key SEQ, menu NAME,
// click NAME, color NAME, size TEXT, sizekey Up|Down|Return, and those of the find and replace
// windows (find.text, replace.with, find.case, replace.all...). The steps that answer dialogs,
// end the program or check the result belong to whoever runs the script.
namespace padscript {

enum class StepResult {
    Done,
    BadText, // the step is known, but its TEXT does not fit it; nothing was done
    Unknown, // no such step
};

StepResult runWindowStep(TForm1& form, WindowDriver& driver, const QString& name,
                         const QString& text);

} // namespace padscript
