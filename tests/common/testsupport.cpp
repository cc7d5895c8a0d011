#include "testsupport.h"

#include "core/module1.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// What a paint or an Apply finds is said, and acted on, once control is back
// in the event loop. A test that ends before that leaves it waiting: it is
// run here, where it can reach neither the next test's model nor its
// messages.
void finishdeferred()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

void ModelTest::SetUp()
{
    const hooks::MessageHandler outer = hooks::setMessageHandler([](const QString&) {});
    finishdeferred();
    hooks::setMessageHandler(outer);
    resetmodel();
    m_previous = hooks::setMessageHandler([this](const QString& text) { messages << text; });
}

void ModelTest::TearDown()
{
    finishdeferred();
    hooks::setMessageHandler(m_previous);
}

CommaDecimals::CommaDecimals()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

CommaDecimals::~CommaDecimals()
{
    QLocale::setDefault(m_saved);
}

QString testOutputDir()
{
    const QString dir = QStringLiteral(VEMRA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}
