// The game's window icon as a QIcon that draws the bull's-eye for whatever size
// it is asked for, so that a picture of it is sharp at every device pixel ratio.
// The design's 16 and 32 pixel icons are its two sizes; any other size is drawn
// afresh rather than scaled from one of them.
#pragma once

#include <QIcon>

QIcon bullseyeWindowIcon();
