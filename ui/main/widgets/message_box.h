// The game's message boxes: a title, an icon, a text and a single plain OK
// button, modal over the window they speak for.
#pragma once

#include <QMessageBox>
#include <QString>

// Shows the box over owner and waits until it is closed; owner then has the
// focus again, whatever window the window manager would have chosen. Each line
// of the text stays whole wherever the screen is wide enough for it.
void showOkMessage(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text);
