#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Every message box, question and file dialog of the program goes through
// here, so that tests can answer them without skipping the code path.
namespace userio {

struct Request {
    enum class Kind { Message, Question, SaveFile };
    Kind kind = Kind::Message;
    QString text; // message text, or the save dialog's caption
    QString explanation; // question: the secondary text
    QStringList buttons; // question: action, alternate, cancel captions (empty = hidden)
    QString filter; // save dialog: the file type's name, such as "image/png"
    QString defaultname; // save dialog: the proposed file name
};

struct Answer {
    int button = 0; // question: 1 action, 2 alternate, 3 cancel, 0 closed otherwise
    QString path; // save dialog: the chosen path, empty when cancelled
};

// While an answerer is installed no box is shown: it receives each request
// and returns the user's answer. Returns the answerer it replaces.
using Answerer = std::function<Answer(const Request&)>;
Answerer setAnswerer(Answerer answerer);

// A modal box with one text and an OK button.
void showmessage(const QString& text);

// Runs work with every message told at most once: one Apply runs several
// dialogs, each refusing its own copy of a mirrored field, and the user is
// told once. A run inside another shares the outer one's record.
void tellonce(const std::function<void()>& work);

// A save dialog; the chosen path, or empty when cancelled. filter names the
// file type ("image/png", "pdf", "txt"), defaultname the proposed name.
QString savefilename(const QString& filter, const QString& defaultname);

} // namespace userio

// The three-button caution box: 1 action, 2 alternate, 3 cancel, 0 closed
// without any of them. An empty alternate or cancel caption hides that button.
int askuser(const QString& message, const QString& explanation, const QString& actioncaption,
    const QString& alternatecaption, const QString& cancelcaption);
