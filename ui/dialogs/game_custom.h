// The game options window "Game Option": lives, points for a bonus life, speed
// and starting level. It shows the engine's settings when it opens and writes
// all four back on OK. Modeless; it deletes itself when closed.
// A plain widget rather than a dialog class: Esc and Enter then have no window
// meaning at all, as neither button is a default or cancel button.
#pragma once

#include <QWidget>

#include "snake_engine.h"

class QLabel;
class QLineEdit;
class QSlider;
class QStyle;
class UpDown;

class Game_Custom : public QWidget {
    Q_OBJECT

  public:
    explicit Game_Custom(SnakeEngine& engine, QWidget* parent = nullptr);

  private slots:
    void Slider1_Change(int value);
    void Slider2_Change(int value);
    void Slider3_Change(int value);
    void UpDown1_Change(int value);
    void Command1_Click();
    void Command2_Click();

  private:
    // The load step: builds the window and presets the four controls.
    void Form_Load();
    QSlider* addSlider(const char* name, int top);
    QLabel* addValueLabel(const char* name, int left, int top);
    void addCaption(const char* name, const char* caption, int top, int width, int height, QWidget* buddy);

    SnakeEngine& engine_;
    QWidget* frame_ = nullptr;
    // One style serves the three sliders.
    QStyle* tickMarks_ = nullptr;
    QSlider* Slider1 = nullptr;
    QSlider* Slider2 = nullptr;
    QSlider* Slider3 = nullptr;
    UpDown* UpDown1 = nullptr;
    QLineEdit* PointLiveLabel = nullptr;
    QLabel* LiveLabel = nullptr;
    QLabel* SpeedLabel = nullptr;
    QLabel* LevelLabel = nullptr;
};
