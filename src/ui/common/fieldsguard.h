#pragma once

// The fields-ready guard. Code that fills a dialog's fields (opening,
// retrieve, clear, the examples, copying into a companion) holds one of
// these: it clears M.fieldsready, so the change handlers that the filling
// raises record what they must but do not apply the dialog. When the
// outermost guard ends it sets M.fieldsready again; a guard inside another
// leaves that to the outer one, so a nested fill never releases a caller's
// guard early.
class FieldsGuard {
public:
    FieldsGuard();
    ~FieldsGuard();
    FieldsGuard(const FieldsGuard&) = delete;
    FieldsGuard& operator=(const FieldsGuard&) = delete;

private:
    static int s_depth;
};
