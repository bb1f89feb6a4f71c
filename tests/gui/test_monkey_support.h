#pragma once
// What both parts of the monkey test share: the windows on screen, the check that no window
// shows a failure as a number, the judge that times each action and runs the check after it,
// and entering a text into a field as a user does.
#include "GuiTestSupport.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

namespace MonkeyTest {

// Aborts the process when one action runs far past its bound: a hang is reported as such
// instead of waiting for the test driver's time-out.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] { run(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void arm(qint64 limitMs, QByteArray what)
    {
        std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        m_what = std::move(what);
        m_armed = true;
    }
    void disarm()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (m_armed && std::chrono::steady_clock::now() > m_deadline) {
                std::fprintf(stderr, "monkey: hang in %s\n", m_what.constData());
                std::fflush(stderr);
                std::abort();
            }
        }
    }
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_armed = false;
    std::chrono::steady_clock::time_point m_deadline;
    QByteArray m_what;
    std::thread m_thread;
};

inline bool isChooserSide(QWidget* w)
{
    const QByteArray name = w->metaObject()->className();
    return name == "Start1Window" || name == "Start2Window" || name == "Start3Window" || name == "BulkComp";
}

// Every window on screen.
inline QList<WindowBase*> shownWindows()
{
    QList<WindowBase*> result;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<WindowBase*>(widget))
            if (window->isVisible() && !window->isClosed())
                result << window;
    return result;
}

// The procedure windows the user can act on now: every open window but the start,
// composition and chooser windows.
inline QList<WindowBase*> openWindows()
{
    QList<WindowBase*> result;
    for (WindowBase* window : shownWindows())
        if (!isChooserSide(window))
            result << window;
    return result;
}

template <class T>
QList<T*> usable(QWidget* window)
{
    QList<T*> result;
    for (T* child : window->findChildren<T*>())
        if (child->isVisibleTo(window) && child->isEnabled())
            result << child;
    return result;
}

// "nan", "NaN", "inf", "-Inf", "infinity" as words ("information" is not one).
inline const QRegularExpression NotANumber(QStringLiteral("(?<![A-Za-z])(nan|inf)(inity)?(?![A-Za-z])"),
                                    QRegularExpression::CaseInsensitiveOption);

// The values that routines return in place of a result they could not form (a zero pivot,
// a diverged step), as the number text writes them.
inline const QRegularExpression GuardValue(QStringLiteral("(?<![\\d.])-?1e(\\+30|-30|\\+300)(?!\\d)"));

// What the user typed last into a list cell or a field, and the size of every number typed
// (a window may show back what was typed, 1e+300 included).
using CellKey = std::tuple<const ListBox*, int, int>;
struct Typed {
    std::map<CellKey, QString> cells;
    std::map<const QLineEdit*, QString> fields;
    std::set<double> numbers;
    void field(const QLineEdit* f, const QString& text)
    {
        fields[f] = text;
        numbers.insert(std::fabs(numberValue(text)));
    }
    void cell(const CellKey& key, const QString& text)
    {
        cells[key] = text;
        numbers.insert(std::fabs(numberValue(text)));
    }
};

// True when a text the window wrote shows NaN, Inf or a guard value that the user did not
// type.
inline bool failureText(const QString& text, const Typed& typed)
{
    if (text.contains(NotANumber))
        return true;
    for (auto match = GuardValue.globalMatch(text); match.hasNext();)
        if (!typed.numbers.count(std::fabs(numberValue(match.next().captured()))))
            return true;
    return false;
}

// Every result text of the window that shows a failure as a number. What the user typed is
// no result: it stays in its field or list cell as typed. A text the window wrote (into any
// label, caption, field or cell) is.
inline QStringList shownFailures(WindowBase* window, const Typed& typed)
{
    QStringList found;
    const QString title = window->windowTitle() + QLatin1String(": ");
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && failureText(label->text(), typed))
            found << title + QLatin1String("label ") + label->objectName() + QLatin1String(" = ") + label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && failureText(button->text(), typed))
            found << title + QLatin1String("caption ") + button->objectName() + QLatin1String(" = ") + button->text();
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisibleTo(window) && failureText(field->text(), typed)) {
            const auto entry = typed.fields.find(field);
            if (entry != typed.fields.end() && entry->second == field->text())
                continue;  // the user's own text
            if (qobject_cast<ListBox*>(field->parentWidget() ? field->parentWidget()->parentWidget() : nullptr))
                continue;  // a list cell's editor: what the user types
            found << title + QLatin1String("field ") + field->objectName() + QLatin1String(" = ") + field->text();
        }
    for (ListBox* list : window->findChildren<ListBox*>()) {
        if (!list->isVisibleTo(window))
            continue;
        for (int r = 0; r < list->rowCount(); ++r)
            for (int c = 0; c < list->columnCount(); ++c) {
                if (list->indexWidget(list->model()->index(r, c)))
                    continue;  // an open editor: what the user types
                const auto entry = typed.cells.find(CellKey{list, r, c});
                if (entry != typed.cells.end() && entry->second == list->cell(r, c))
                    continue;  // the user's own text
                if (failureText(list->cell(r, c), typed))
                    found << title + QStringLiteral("list %1 row %2 column %3 = ").arg(list->objectName()).arg(r).arg(c)
                                 + list->cell(r, c);
            }
    }
    return found;
}

// Times each action, aborts the process on a hang, and after each action looks at every
// window on screen. Collects the faults, each with the action that led to it; full() after
// five, so one run reports several without running on for long.
class Judge {
public:
    explicit Judge(const Typed& typed)
        : m_typed(typed)
    {
    }

    template <class Action>
    void run(const QString& where, Action action)
    {
        QElapsedTimer clock;
        clock.start();
        m_watchdog.arm(Bound * 20, where.toUtf8());
        const QString what = action();
        m_watchdog.disarm();
        const qint64 took = clock.elapsed();
        if (Trace)
            qInfo("%s %s (%lld ms)", qPrintable(where), qPrintable(what), took);
        const QString context = where + QStringLiteral(" [") + what + QStringLiteral("]: ");
        if (took > Bound)
            m_faults << context + QStringLiteral("took %1 ms").arg(took);
        for (WindowBase* window : shownWindows())
            for (const QString& failure : shownFailures(window, m_typed))
                m_faults << context + QStringLiteral("shows ") + failure;
    }

    void fault(const QString& what) { m_faults << what; }
    bool full() const { return m_faults.size() >= 5; }
    QString faults() const { return m_faults.join(QLatin1Char('\n')); }

    // TAVRIN_MONKEY_TRACE lists the actions.
    static inline const bool Trace = qEnvironmentVariableIsSet("TAVRIN_MONKEY_TRACE");

private:
    static constexpr qint64 Bound = Gui::SecondInThisBuild * 3;
    Watchdog m_watchdog;
    const Typed& m_typed;
    QStringList m_faults;
};

// Replaces the text of a field (or of a list cell's editor) as a user does who pastes it:
// select all, paste (or delete).
inline void paste(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Replaces the text of a field by typing it key by key, or by pasting a text that has no
// keys of its own (full-width digits).
inline void enter(QLineEdit* field, const QString& text)
{
    bool keys = true;
    for (QChar c : text)
        keys = keys && c.unicode() < 128;
    if (keys)
        Gui::type(field, text);
    else
        paste(field, text);
}

}  // namespace MonkeyTest
