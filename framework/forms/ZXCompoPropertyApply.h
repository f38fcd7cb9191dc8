#pragma once

// The installation's per-screen adjustments of framework edits (the component
// properties of the environment settings), applied when a screen is shown.
//
// A framework edit is a control whose class chain holds TZXCustomEdit; it shows its
// caption through the property ZXCaption and its caption label's font through
// ZXLabelFont. Other controls are never touched.

#include <QString>

class QWidget;
class TZXCompoProperty;
class TZXKankyoSet;

// Applies every property that applies to this screen of the module for the
// organisation and staff member: one without a component name to every framework edit
// of the screen, one with a name to the screen's control of that name. Answers how
// many edits were adjusted.
int ApplyCompoProperties(const TZXKankyoSet& ASettings, QWidget& AForm, const QString& AModuleName, int AKikanCD,
                         int ASyokuinCD);

// Applies one property to one control, when it is a framework edit: font size and face
// (of the edit and of its caption label), position, and the caption (replaced whole, or
// only where it holds the target caption when one is given). Empty values change
// nothing. False for a control that is no framework edit.
bool ApplyCompoProperty(const TZXCompoProperty& AProperty, QWidget& AEdit);
