#pragma once
// What every window of the program shares: the menu bar, a white content area on which
// controls sit at fixed design positions, a fixed (or height-only) size, the default
// button pressed by Return, the activation handler and single-instance access.
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

class WindowBase : public QMainWindow {
    Q_OBJECT
public:
    // width x height is the design size of the content area, in device-independent pixels.
    WindowBase(const QString& title, int width, int height);

    // The area the controls are placed on; design positions are relative to it.
    QWidget* content() const { return m_content; }

    // True once the user has closed the window (it is then deleted later).
    bool isClosed() const { return m_closed; }

protected:
    // Return and Enter press this button, wherever the focus is in the window.
    void setDefaultButton(QPushButton* button) { m_defaultButton = button; }
    // Height-resizable windows: fixed width, height between minimum and maximum content height.
    void setHeightRange(int minimumHeight, int maximumHeight);
    // Runs each time the window becomes the active window.
    virtual void Event_Activate() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int menuHeight() const;

    QWidget* m_content;
    QPointer<QPushButton> m_defaultButton;
    bool m_closed = false;
};

// Makes a window visible, brings it to the front and activates it.
void showWindow(QWidget* window);

// Single-instance access: the open window of class W, or a new one in its design state.
// Windows are visible from their creation unless W::createdHidden says otherwise.
template <class W>
W* windowInstance()
{
    static QPointer<W> instance;
    if (!instance || instance->isClosed()) {
        instance = new W();
        if constexpr (!requires { W::createdHidden; })
            instance->show();
        else if (!W::createdHidden)
            instance->show();
    }
    return instance;
}
