#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "core/hooks.h"

// Every test that touches the shared model starts from a fresh run: zero
// values, then the start values. Messages the model would show are recorded
// instead of opening boxes.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QStringList messages;

private:
    hooks::MessageHandler m_previous;
};

// While it lives, the desktop writes decimals with a comma (German).
class CommaDecimals {
public:
    CommaDecimals();
    ~CommaDecimals();
    CommaDecimals(const CommaDecimals&) = delete;
    CommaDecimals& operator=(const CommaDecimals&) = delete;

private:
    QLocale m_saved;
};

// Folder under the build tree for pictures a person may want to look at.
QString testOutputDir();
