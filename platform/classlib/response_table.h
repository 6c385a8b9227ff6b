// Response tables: each class maps command ids, control notifications and messages to its
// member handlers, and command ids to its command enablers. A table also searches the table of
// its base class.
//
//   class kulmoApp : public TApplication {
//       void CmFileNew();
//       void CeFileNew(TCommandEnabler& ce);
//       void EvInitMenu(HMENU menu);
//       DECLARE_RESPONSE_TABLE(kulmoApp);
//   };
//   DEFINE_RESPONSE_TABLE1(kulmoApp, TApplication)
//       EV_COMMAND(24331, CmFileNew),
//       EV_COMMAND_ENABLE(24331, CeFileNew),
//       EV_WM_INITMENU,
//   END_RESPONSE_TABLE;
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/classlib/command_enabler.h"
#include "platform/winapi/messages.h"
#include "platform/winapi/types.h"

class TEventHandler;

struct TResponseEntry {
    enum class Kind { Command, CommandEnable, Notify, Message };
    Kind kind = Kind::Command;
    UINT id = 0;    // command or control id; message number for Kind::Message
    UINT code = 0;  // notification code for Kind::Notify
    void (*command)(TEventHandler&) = nullptr;
    void (*enable)(TEventHandler&, TCommandEnabler&) = nullptr;
    LRESULT (*message)(TEventHandler&, WPARAM, LPARAM) = nullptr;
};

class TResponseTable {
  public:
    TResponseTable(const TResponseTable* base, std::initializer_list<TResponseEntry> entries)
        : base_(base), entries_(entries) {}
    // The first entry of this kind and id (and code), here or in the base tables; null if none.
    const TResponseEntry* Find(TResponseEntry::Kind kind, UINT id, UINT code = 0) const;

  private:
    const TResponseTable* base_;
    std::vector<TResponseEntry> entries_;
};

// Anything with a response table: windows and the application.
class TEventHandler {
  public:
    virtual ~TEventHandler() = default;
    static const TResponseTable* ResponseTable();  // the empty root table
    virtual const TResponseTable* GetResponseTable() const { return ResponseTable(); }

    // Each answers whether the table had an entry (and ran it).
    bool DispatchCommand(UINT id);
    bool DispatchCommandEnable(TCommandEnabler& ce);
    bool DispatchNotify(UINT id, UINT code);
    bool DispatchMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool HasCommandHandler(UINT id) const;
};

#define DECLARE_RESPONSE_TABLE(cls)                 \
  public:                                           \
    static const ::TResponseTable* ResponseTable(); \
    const ::TResponseTable* GetResponseTable() const override { return cls::ResponseTable(); }

#define DEFINE_RESPONSE_TABLE1(cls, base)          \
    const ::TResponseTable* cls::ResponseTable() { \
        using ThisClass = cls;                     \
        static const ::TResponseTable table(base::ResponseTable(), {
#define END_RESPONSE_TABLE \
    ::TResponseEntry {}    \
    });                    \
    return &table;         \
    }                      \
    static_assert(true)

// Handler: void method().
#define EV_COMMAND(id, method)                                                                \
    ::TResponseEntry {                                                                        \
        ::TResponseEntry::Kind::Command, UINT(id), 0,                                         \
            [](::TEventHandler& h) { static_cast<ThisClass&>(h).method(); }, nullptr, nullptr \
    }
// Enabler: void method(TCommandEnabler&).
#define EV_COMMAND_ENABLE(id, method)                                \
    ::TResponseEntry {                                               \
        ::TResponseEntry::Kind::CommandEnable, UINT(id), 0, nullptr, \
            [](::TEventHandler& h, ::TCommandEnabler& ce) {          \
                static_cast<ThisClass&>(h).method(ce);               \
            },                                                       \
            nullptr                                                  \
    }
// A control's notification (WM_COMMAND from control id with code): void method().
#define EV_CHILD_NOTIFY(id, code, method)                                                     \
    ::TResponseEntry {                                                                        \
        ::TResponseEntry::Kind::Notify, UINT(id), UINT(code),                                 \
            [](::TEventHandler& h) { static_cast<ThisClass&>(h).method(); }, nullptr, nullptr \
    }
#define EV_BN_CLICKED(id, method) EV_CHILD_NOTIFY(id, 0, method)
// Any message: LRESULT method(WPARAM, LPARAM).
#define EV_MESSAGE(msg, method)                                          \
    ::TResponseEntry {                                                   \
        ::TResponseEntry::Kind::Message, UINT(msg), 0, nullptr, nullptr, \
            [](::TEventHandler& h, WPARAM w, LPARAM l) -> LRESULT {      \
                return static_cast<ThisClass&>(h).method(w, l);          \
            }                                                            \
    }
// Menu initialisation: void EvInitMenu(HMENU menu).
#define EV_WM_INITMENU                                                             \
    ::TResponseEntry {                                                             \
        ::TResponseEntry::Kind::Message, WM_INITMENU, 0, nullptr, nullptr,         \
            [](::TEventHandler& h, WPARAM w, LPARAM) -> LRESULT {                  \
                static_cast<ThisClass&>(h).EvInitMenu(reinterpret_cast<HMENU>(w)); \
                return 0;                                                          \
            }                                                                      \
    }
