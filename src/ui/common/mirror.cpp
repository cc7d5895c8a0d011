#include "ui/common/mirror.h"

#include "ui/common/fieldsguard.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <map>
#include <vector>

namespace mirror {

namespace {
    std::map<Group, std::vector<QPointer<QLineEdit>>>& groups()
    {
        static std::map<Group, std::vector<QPointer<QLineEdit>>> all;
        return all;
    }
} // namespace

void declare(Group group, QLineEdit* field)
{
    auto& fields = groups()[group];
    std::erase_if(fields, [](const QPointer<QLineEdit>& f) { return f.isNull(); });
    if (std::find(fields.begin(), fields.end(), field) == fields.end())
        fields.emplace_back(field);
}

void show(Group group, const QString& text, const QLineEdit* from)
{
    FieldsGuard guard;
    for (const QPointer<QLineEdit>& field : groups()[group]) {
        if (field && field != from && field->text() != text)
            field->setText(text);
    }
}

} // namespace mirror
