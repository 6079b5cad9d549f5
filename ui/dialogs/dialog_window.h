// What the two settings dialogs share as windows: a fixed-size tool window laid
// out in twips, and controls placed at their designed twip rectangles.
#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Turns a top-level widget into the dialogs' kind of window: a tool window with
// a thin title bar and a close box only, a fixed client area, the dialog font,
// deleted when closed.
void makeToolWindow(QWidget& window, const QString& caption, int clientWidthTwips, int clientHeightTwips);

// Places a control at its designed rectangle.
void placeInTwips(QWidget& control, int left, int top, int width, int height);

// Places a caption label at its designed rectangle, widened or heightened to its
// text when the font needs more room, so no caption is ever cut off.
void placeLabelInTwips(QLabel& label, int left, int top, int width, int height);

// A dialog button of the designed size (1215 x 375 twips) at its place. It is
// neither the default nor an auto-default button: Enter does nothing special.
QPushButton* addDialogButton(QWidget& dialog, const char* name, const QString& caption, int left, int top);
