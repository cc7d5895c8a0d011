#include "ui/common/fieldnumbers.h"

#include "core/numtext.h"

#include <QLineEdit>

#include <cmath>

bool finitesingle(const QLineEdit* field, float& out)
{
    const float v = float(val(field->text()));
    if (!std::isfinite(v))
        return false;
    out = v;
    return true;
}

void storesingle(const QLineEdit* field, float& target)
{
    float v = 0.0f;
    if (finitesingle(field, v))
        target = v;
}

void storedouble(const QLineEdit* field, double& target)
{
    const double v = val(field->text());
    if (std::isfinite(v))
        target = v;
}

bool concentrationmissing(float stored, const QLineEdit* field)
{
    float unused = 0.0f;
    return (stored <= 0.0f || !finitesingle(field, unused)) && field->isVisibleTo(field->window());
}
