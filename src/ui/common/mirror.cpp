#include "ui/common/mirror.h"

#include "ui/common/dialogwindow.h"
#include "ui/common/fieldsguard.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <map>
#include <vector>

namespace mirror {

namespace {

    struct Member {
        QPointer<QLineEdit> field;
        Copy copy;
        Form form;

        // The field stands for the group's quantity now, in an open dialog
        // (a dialog being built or already closed takes no copies).
        bool present() const
        {
            if (!field)
                return false;
            const auto* dialog = qobject_cast<const DialogWindow*>(field->window());
            if (dialog && !dialog->isopen())
                return false;
            return !form.member || form.member();
        }

        void put(const QString& text) const
        {
            if (form.put)
                form.put(field, text);
            else if (field->text() != text)
                field->setText(text);
        }
    };

    std::map<Group, std::vector<Member>>& groups()
    {
        static std::map<Group, std::vector<Member>> all;
        return all;
    }

    // The fields that take a copy from `from`, in the order they were
    // declared. A copy of the list: the fields' handlers may run copies of
    // their own meanwhile.
    std::vector<Member> receivers(Group group, const QLineEdit* from, bool liveonly)
    {
        const std::vector<Member>& all = groups()[group];
        const auto sender = std::find_if(
            all.begin(), all.end(), [from](const Member& m) { return m.field == from; });
        if (sender != all.end() && !sender->present())
            return {};
        std::vector<Member> out;
        for (const Member& m : all)
            if (m.field != from && (!liveonly || m.copy == Copy::Live) && m.present())
                out.push_back(m);
        return out;
    }

} // namespace

void declare(Group group, QLineEdit* field, Copy copy, Form form)
{
    auto& fields = groups()[group];
    std::erase_if(fields, [](const Member& m) { return m.field.isNull(); });
    const auto known = std::find_if(
        fields.begin(), fields.end(), [field](const Member& m) { return m.field == field; });
    if (known == fields.end())
        fields.push_back({ field, copy, std::move(form) });
}

void show(Group group, const QString& text, const QLineEdit* from)
{
    FieldsGuard guard;
    for (const Member& m : receivers(group, from, false))
        if (m.field)
            m.put(text);
}

void live(Group group, const QString& text, const QLineEdit* from)
{
    for (const Member& m : receivers(group, from, true))
        if (m.field)
            m.put(text);
}

} // namespace mirror
