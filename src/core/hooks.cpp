/*
 * Keeps the callbacks for messages, canvas size and repaints as shared state, along with the count
 * that makes message() hold its text. Deferred text waits in messagelater() for a zero timer,
 * which hands it back to message(); if a hold is still alive by then, the text is queued again.
 */
#include "core/hooks.h"

#include "core/module1.h"

#include <QDebug>
#include <QStringList>
#include <QTimer>

namespace {
hooks::MessageHandler messageHandler;
hooks::CanvasSize canvasSizeFn;
hooks::Repaint repaintFn;
int held = 0; // HeldMessages alive
}

namespace hooks {

MessageHandler setMessageHandler(MessageHandler handler)
{
    // After the swap the parameter holds the previous handler, which the caller can keep and put
    // back later.
    std::swap(messageHandler, handler);
    return handler;
}

void message(const QString& text)
{
    if (held > 0)
        messagelater(text);
    else if (messageHandler)
        messageHandler(text);
    else
        qWarning().noquote() << text;
}

void messagelater(const QString& text)
{
    static QStringList waiting;
    if (waiting.contains(text))
        return;
    waiting << text;
    if (waiting.size() == 1)
        QTimer::singleShot(0, [] {
            // The list is emptied before anything is shown, so a text raised while the handler
            // runs starts a new list with its own timer.
            const QStringList texts = std::exchange(waiting, {});
            for (const QString& t : texts)
                message(t);
        });
}

void correctionsoff(int series, const QString& text)
{
    static QList<int> waiting;
    // A series already waiting returns before its text is queued, so a second, different text for
    // it is dropped.
    if (waiting.contains(series))
        return;
    waiting << series;
    messagelater(text);
    if (waiting.size() == 1)
        QTimer::singleShot(0, [] {
            for (const int s : std::exchange(waiting, {}))
                if (s >= 0 && s <= maxseries)
                    M.activity(s) = 0;
            repaint();
        });
}

HeldMessages::HeldMessages()
{
    ++held;
}

HeldMessages::~HeldMessages()
{
    --held;
}

CanvasSize setCanvasSize(CanvasSize fn)
{
    std::swap(canvasSizeFn, fn);
    return fn;
}

bool canvasSize(int& width, int& height)
{
    if (!canvasSizeFn)
        return false;
    canvasSizeFn(width, height);
    return true;
}

Repaint setRepaint(Repaint fn)
{
    std::swap(repaintFn, fn);
    return fn;
}

void repaint()
{
    if (repaintFn)
        repaintFn();
}

} // namespace hooks

void trace(const QString& what)
{
    if (M.tracking)
        qDebug().noquote() << QStringLiteral("Tracking on: ") + what;
}
