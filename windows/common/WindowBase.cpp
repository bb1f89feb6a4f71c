/*
 * Sets up every window as a QMainWindow with the shared menu actions and a white, fixed-size
 * content widget. The window's size adds the menu bar's height to the content size. Activation,
 * Return/Enter and close events are routed to the subclass hook, the default button and the closed
 * flag. windowInstance depends on m_closed together with WA_DeleteOnClose to replace a closed
 * window with a new one.
 */
#include "windows/common/WindowBase.h"

#include "windows/common/MenuBar1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

WindowBase::WindowBase(const QString& title, int width, int height)
    : m_content(new QWidget(this))
{
    // Closing deletes the window, so QPointer holders such as windowInstance see null once it is
    // gone.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    // Every window shows the application's one menu bar: its menus are shared, not copied.
    auto* bar = new QMenuBar(this);
    // The same QAction objects are added to each window's bar, so a change to a menu action shows
    // in every window.
    for (QAction* menu : MenuBar1::instance()->actions())
        bar->addAction(menu);
    setMenuBar(bar);

    m_content->setObjectName(QStringLiteral("content"));
    m_content->setAutoFillBackground(true);
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_content->setPalette(palette);
    m_content->setFixedSize(width, height);
    setCentralWidget(m_content);

    // Equal minimum and maximum sizes fix the window's size. For example, content of 475 x 640
    // with a 21-pixel menu bar gives a window of 475 x 661.
    const QSize design(width, height + menuHeight());
    setMinimumSize(design);
    setMaximumSize(design);
    resize(design);
}

int WindowBase::menuHeight() const
{
    return menuBar()->sizeHint().height();
}

void WindowBase::setHeightRange(int minimumHeight, int maximumHeight)
{
    m_content->setMinimumHeight(minimumHeight);
    m_content->setMaximumHeight(maximumHeight);
    // The window's limits cover the whole window, while the caller gives content heights, so the
    // menu height is added to both bounds.
    setMinimumHeight(minimumHeight + menuHeight());
    setMaximumHeight(maximumHeight + menuHeight());
}

bool WindowBase::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QMainWindow::event(event);
}

void WindowBase::keyPressEvent(QKeyEvent* event)
{
    // The button is pressed only while it is visible and enabled; otherwise the key goes to the
    // base handler. The QPointer becomes null if the button is deleted.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_defaultButton
        && m_defaultButton->isVisible() && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void WindowBase::closeEvent(QCloseEvent* event)
{
    // m_closed is set only when the close was accepted, so a window whose close is ignored stays
    // reusable.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        m_closed = true;
}

void showWindow(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}
