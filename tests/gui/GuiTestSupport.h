#pragma once
// Helpers for driving the real windows as a user would: find controls by name, type into
// fields, click buttons, press Return, read texts.
#include "model/Globals.h"
#include "windows/common/ListBox.h"
#include "windows/common/NumberText.h"

#include "windows/common/WindowBase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace Gui {

// One second of wall time, in milliseconds; the sanitizers slow the code down several times.
#ifdef TAVRIN_SANITIZED_BUILD
inline constexpr qint64 SecondInThisBuild = 10000;
#else
inline constexpr qint64 SecondInThisBuild = 1000;
#endif

// The control of that name in a window; fails the test (returns null) when it is missing.
template <class T>
T* control(QWidget* window, const char* name)
{
    T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning("control %s not found", name);
    return found;
}

// Replaces the text of a field by typing, as a user would (select all, type).
inline void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Clicks a radio button on its indicator, which a user can hit also when the caption is empty.
inline void clickIndicator(QRadioButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

inline void pressReturn(QWidget* window)
{
    QTest::keyClick(window, Qt::Key_Return);
}

inline QString text(QWidget* window, const char* name)
{
    if (auto* label = window->findChild<QLabel*>(QLatin1String(name)))
        return label->text();
    if (auto* field = window->findChild<QLineEdit*>(QLatin1String(name)))
        return field->text();
    if (auto* button = window->findChild<QAbstractButton*>(QLatin1String(name)))
        return button->text();
    qWarning("control %s not found", name);
    return QString();
}

inline double number(QWidget* window, const char* name)
{
    return numberValue(text(window, name));
}

// Sends the window an activation, as the platform does when it comes to the front.
inline void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(window, &event);
}

// The window as the procedure chooser opens it: instance, shown, activated.
template <class W>
W* open()
{
    W* window = W::instance();
    showWindow(window);
    activate(window);
    return window;
}

// Closes a window as the user does and lets it go.
inline void close(QWidget* window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes every window of the program.
inline void closeAll()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<WindowBase*>(widget))
            widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sets the accepted bulk composition directly, as the composition window's "next" leaves it.
inline void setFluid(const MoleFractions& x, double salinity = 0)
{
    Globals::fraction = x;
    Globals::massNaCl = salinity;
}

inline MoleFractions pure(Species s)
{
    MoleFractions x{};
    x[Globals::index(s)] = 1.0;
    return x;
}

}  // namespace Gui
