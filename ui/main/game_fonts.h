// The fonts of the main window's texts. Each asks for the designed family
// first and falls back to the free fonts the set-up installs: Lato Black for
// Arial Black, Liberation Sans for Arial.
#pragma once

#include <QFont>

// The food digit: Arial Black 6 pt.
QFont NumberFont();
// The message title: Arial Black 48 pt.
QFont CaptionFont();
// The message's instruction lines: Arial 9.75 pt bold.
QFont InstructionFont();
