#include "application.h"

#include "model/module1.h"

#include <QApplication>
#include <QLabel>

// Placeholder shell until the main window lands.
int runapplication(int argc, char* argv[])
{
    QApplication app(argc, argv);
    resetmodel();
    QLabel window(QStringLiteral("Vemra"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
