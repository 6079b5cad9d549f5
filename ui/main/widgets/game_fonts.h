// The fonts of the game's texts. Each asks for the designed family
// first and falls back to the free fonts the set-up installs: Lato Black for
// Arial Black, Liberation Sans for Arial and for the dialog font.
#pragma once

#include <QFont>

// The food digit: Arial Black 6 pt.
QFont numberFont();
// The message title: Arial Black 48 pt.
QFont captionFont();
// The message's instruction lines: Arial 9.75 pt bold.
QFont instructionFont();
// The text of the dialogs, the About box and the status bar: MS Sans Serif 8 pt,
// the font their twip layout is drawn for.
QFont dialogFont();
