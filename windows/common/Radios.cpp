/*
 * Resets radio buttons: unchecks each button with auto-exclusivity briefly switched off, and
 * blanks their captions.
 */
#include "windows/common/Radios.h"

void deselectAll(const QList<QRadioButton*>& buttons)
{
    for (QRadioButton* button : buttons) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void clearCaptions(const QList<QRadioButton*>& buttons)
{
    for (QRadioButton* button : buttons)
        button->setText(QString());
}
