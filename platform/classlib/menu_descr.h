// TMenuDescr: a menu built from a menu resource whose top-level separators mark the menu groups.
// The separators are dropped; the popups between them are counted per group.
#pragma once

#include "platform/classlib/module.h"
#include "platform/winapi/types.h"

class TMenuDescr {
  public:
    enum TGroup {
        FileGroup,
        EditGroup,
        ContainerGroup,
        ObjectGroup,
        WindowGroup,
        HelpGroup,
        NumGroups
    };

    TMenuDescr() = default;
    // Loads the menu; an unknown resource gives an empty menu.
    explicit TMenuDescr(TResId id, TModule* module = nullptr);
    TMenuDescr(const TMenuDescr& other);
    TMenuDescr& operator=(const TMenuDescr& other);
    ~TMenuDescr();

    HMENU GetHandle() const { return menu_; }  // owned by the descriptor
    HMENU CopyMenu() const;                    // a new menu, owned by the caller
    int GetGroupCount(int group) const {
        return group >= 0 && group < NumGroups ? groups_[group] : 0;
    }
    TResId GetId() const { return id_; }

  private:
    HMENU menu_ = nullptr;
    TResId id_;
    int groups_[NumGroups] = {};
};

// A deep copy of a menu.
HMENU CopyMenuHandle(HMENU menu);
