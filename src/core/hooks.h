#pragma once

#include <QString>

#include <functional>

// The model never shows a window. Where a calculator has something to tell
// the user it calls message(), which the application routes to a modal box
// and tests route to a recorder.
namespace hooks {

using MessageHandler = std::function<void(const QString&)>;

// Installs the handler; returns the one it replaces. An empty handler
// writes the text to the debug log.
MessageHandler setMessageHandler(MessageHandler handler);
void message(const QString& text);
// The same message, shown once the current event (a paint, a print, a
// save) is over; a text already waiting is not added again.
void messagelater(const QString& text);

// While one of these lives, message() holds its text for messagelater
// instead of showing it. A paint holds its messages: a modal box opened in
// the middle of a paint runs a nested event loop there, which can start
// another paint of the same widget (Qt refuses it) or change the model the
// paint is reading. Nests; the texts wait for the event loop either way.
class HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
};

// What a paint found and could not act on, as it reads the model only: the
// series asked for activity corrections with a charge beyond the table. Once
// the paint is over the message is shown and the series' corrections are
// switched off (as the calculators do outside a paint), then the plot is
// drawn again. Asked again for the same series before then, it does nothing.
void correctionsoff(int series, const QString& text);

// The size of the main window's plot canvas, for setgeometry(). Installed by
// the shell; without it the last known size is kept.
using CanvasSize = std::function<void(int& width, int& height)>;
CanvasSize setCanvasSize(CanvasSize fn);
bool canvasSize(int& width, int& height);

// Asks the main window for a deferred repaint (no-op until the shell is up).
using Repaint = std::function<void()>;
Repaint setRepaint(Repaint fn);
void repaint();

} // namespace hooks

// "Tracking on: " + what, to the debug log, while M.tracking is on.
void trace(const QString& what);
