#pragma once
// Radio-button chores shared by the windows.
#include <QList>
#include <QRadioButton>

// Deselects every button of an exclusive group: exclusivity must be off while unchecking.
void deselectAll(const QList<QRadioButton*>& buttons);
// Empties the captions of the given buttons.
void clearCaptions(const QList<QRadioButton*>& buttons);
