#pragma once

#include <functional>

class QPrinter;

// The two printer dialogs of the print command, which tests answer the way
// userio's answerer answers the message and file dialogs: each function
// receives the printer, may change it as the user would, and returns true
// for OK and false for Cancel. While none is installed the real dialogs run.
namespace plotoutput {

struct PrinterDialogs {
    std::function<bool(QPrinter&)> pageSetup;
    std::function<bool(QPrinter&)> print;
};

// Returns the dialogs it replaces.
PrinterDialogs setPrinterDialogs(PrinterDialogs dialogs);

} // namespace plotoutput
