#include "testsupport.h"

#include "core/module1.h"

#include <QDir>

void ModelTest::SetUp()
{
    resetmodel();
    m_previous = hooks::setMessageHandler([this](const QString& text) { messages << text; });
}

void ModelTest::TearDown()
{
    hooks::setMessageHandler(m_previous);
}

QString testOutputDir()
{
    const QString dir = QStringLiteral(VEMRA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}
