// Response-table lookups.
#include "platform/classlib/response_table.h"

// Finds the handler for a command, notification or message and runs it on the object that asked.
// Find searches one class's entries in the order listed, then those of its base classes, so an
// entry in a derived class hides one with the same key further up. The Dispatch methods begin at
// the virtual GetResponseTable, so the search starts with the object's own class, and they answer
// false when nothing matches, so that the caller can try elsewhere.
const TResponseEntry* TResponseTable::Find(TResponseEntry::Kind kind, UINT id, UINT code) const {
    for (const TResponseTable* t = this; t; t = t->base_) {
        for (const TResponseEntry& e : t->entries_) {
            if (e.kind != kind || e.id != id) continue;
            if (kind == TResponseEntry::Kind::Notify && e.code != code) continue;
            // END_RESPONSE_TABLE closes each list with a blank entry of kind Command and id 0.
            // Without this test, looking up command 0 would return it and DispatchCommand would
            // call a null pointer.
            if (!e.command && !e.enable && !e.message) continue;
            return &e;
        }
    }
    return nullptr;
}

const TResponseTable* TEventHandler::ResponseTable() {
    // Derived tables call this while they are being built; a local static exists from the first
    // call, whatever the order. Its null base ends the loop in Find.
    static const TResponseTable root(nullptr, {});
    return &root;
}

bool TEventHandler::DispatchCommand(UINT id) {
    const TResponseEntry* e = GetResponseTable()->Find(TResponseEntry::Kind::Command, id);
    if (!e) return false;
    e->command(*this);
    return true;
}

bool TEventHandler::DispatchCommandEnable(TCommandEnabler& ce) {
    const TResponseEntry* e =
        GetResponseTable()->Find(TResponseEntry::Kind::CommandEnable, ce.GetId());
    if (!e) return false;
    e->enable(*this, ce);
    return true;
}

bool TEventHandler::DispatchNotify(UINT id, UINT code) {
    const TResponseEntry* e = GetResponseTable()->Find(TResponseEntry::Kind::Notify, id, code);
    if (!e) return false;
    e->command(*this);
    return true;
}

bool TEventHandler::DispatchMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const TResponseEntry* e = GetResponseTable()->Find(TResponseEntry::Kind::Message, msg);
    if (!e) return false;
    // Written only when an entry matched; on false the caller's result is unchanged.
    result = e->message(*this, wParam, lParam);
    return true;
}

bool TEventHandler::HasCommandHandler(UINT id) const {
    return GetResponseTable()->Find(TResponseEntry::Kind::Command, id) != nullptr;
}
