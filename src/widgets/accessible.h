#pragma once

#include <QString>

class QLabel;
class QObject;
class QWidget;

// What assistive technology (a screen reader through AT-SPI) is told about this layer's own
// controls, which Qt knows nothing of:
// - TSpeedButton: a button named by its caption, or by its hint where the face is a picture,
//   described by its hint. A toggle (setToggle) is a toggle button whose checked state is Down. Its
//   press action runs what a left click runs; a button with a right-button action
//   (setRightPressAction) offers that as a second action.
// - TUpDown: a spin box with its position as value, and actions stepping it as its arrows do.
// - Read-outs (markReadout): labels with a fixed name whose text is their content.
// - Panes (markPane): the window's areas, named groups of their controls.
// The interfaces are registered once, when the first such control is made.
void registerAccessibleControls();

// Names the label for assistive technology while its text stays readable as its content.
void markReadout(QLabel* label, const QString& name);
// Makes a pane of the window (a container of one area's controls) a named group.
void markPane(QWidget* pane, const QString& name);
// Sets a read-out's text and tells assistive technology of the change.
void setReadoutText(QLabel* label, const QString& text);

// Tell assistive technology that a toggle's checked state, or a control's value, changed.
void announceChecked(QObject* control);
void announceValue(QObject* control, int value);
